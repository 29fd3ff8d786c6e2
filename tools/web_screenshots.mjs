// Takes the README's pictures of the web edition, in French, at a desktop and a phone width.
// usage (after tools/web.sh build and npm ci in tests/web): node tools/web_screenshots.mjs
import { join } from "node:path";
import { ROOT, launchBrowser, openWindow, serveSite } from "../tests/web/harness.mjs";

const site = await serveSite();
const browser = await launchBrowser();
try {
  for (const [name, width, height, scale] of [["desktop", 1100, 560, 1], ["phone", 390, 844, 2]]) {
    const page = await openWindow(browser, site.url, { width, height });
    await page.setViewport({ width, height, deviceScaleFactor: scale });
    await page.reload();
    await page.waitForFunction(() => !document.getElementById("window").hasAttribute("aria-busy"));
    await page.screenshot({ path: join(ROOT, `docs/screenshot-web-${name}.png`), fullPage: name === "phone" });
    await page.close();
  }
} finally {
  await browser.close();
  await site.close();
}
