// Takes the README's pictures of the web edition, in French: the calculator at a desktop and a
// phone width, the planning part beside it on a wide screen, and the planning part alone at a
// phone's width, its results shown as they follow the inputs; the calculator and the planning
// part in English (a British visitor's); the background blur and the equivalence alone; and the
// Photo tool with three photos that calvora_photo_corpus writes, under a camera's own names.
// usage (after scripts/web.sh build, npm ci in tests/web and the dev preset's
// calvora_photo_corpus): node scripts/web_screenshots.mjs
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { ROOT, launchBrowser, openWindow, serveSite } from "../tests/web/harness.mjs";

const corpus = mkdtempSync(join(tmpdir(), "calvora-pictures-"));
execFileSync(join(ROOT, "build/dev/testing/calvora_photo_corpus"), [corpus, "20", "0", "0"]);
// A Nikon focused at a third of a metre, a Canon whose maker's note gives the distance, an
// Olympus focused at infinity.
const photos = [["photo_1000.jpg", "DSC_0042.JPG"], ["photo_1013.jpg", "IMG_1207.JPG"], ["photo_1016.jpg", "P1010033.JPG"]]
  .map(([made, shown]) => {
    copyFileSync(join(corpus, made), join(corpus, shown));
    return join(corpus, shown);
  });

const site = await serveSite();
const browser = await launchBrowser();
try {
  const pictures = [
    { name: "desktop", width: 1100, height: 560, scale: 1 },
    { name: "phone", width: 390, height: 844, scale: 2, calculatorOnly: true },
    { name: "planning", width: 1700, height: 900, scale: 1, fullPage: true },
    // From the part's heading down, at most 1500 pixels: the camera and the first tools.
    { name: "planning-phone", width: 390, height: 844, scale: 2, part: ["#planning", "#planning-plan"] },
    { name: "desktop-en", width: 1100, height: 560, scale: 1, language: "en-GB" },
    { name: "planning-en", width: 1700, height: 900, scale: 1, fullPage: true, language: "en-GB" },
    { name: "planning-phone-en", width: 390, height: 844, scale: 2, part: ["#planning", "#planning-plan"], language: "en-GB" },
    // The background blur and the equivalence, each tool alone at a desktop's width.
    { name: "planning-blur", width: 1100, height: 900, scale: 1, part: ["#planning-blur", "#planning-blur"] },
    { name: "planning-equivalent", width: 1100, height: 900, scale: 1, part: ["#planning-equivalent", "#planning-equivalent"] },
    { name: "planning-photos", width: 1100, height: 900, scale: 1, part: ["#planning-photo", "#planning-photo"], photos },
  ];
  for (const { name, width, height, scale, calculatorOnly = false, fullPage = false, part, language, photos: chosen } of pictures) {
    const page = await openWindow(browser, site.url, { width, height, language });
    await page.setViewport({ width, height, deviceScaleFactor: scale });
    await page.reload();
    await page.waitForFunction(() => !document.getElementById("window").hasAttribute("aria-busy"));
    await page.waitForSelector("#planning-chart-result svg");
    if (chosen) {
      await (await page.$("#photo-files")).uploadFile(...chosen);
      await page.waitForFunction((n) => document.querySelectorAll("#planning-photo-result tbody tr").length === n, {}, chosen.length);
    }
    const path = join(ROOT, `docs/screenshot-web-${name}.png`);
    if (calculatorOnly) {
      // The whole page's width down to the calculator's end and the page's margin under it.
      const bottom = await page.$eval(".calculator", (c) => c.getBoundingClientRect().bottom + parseFloat(getComputedStyle(c.parentElement).paddingBottom));
      await page.screenshot({ path, clip: { x: 0, y: 0, width, height: Math.ceil(bottom) } });
    } else if (part) {
      const clip = await page.evaluate(([from, to]) => {
        const [top, bottom] = [document.querySelector(from), document.querySelector(to)].map((e) => e.getBoundingClientRect());
        return { x: top.left, y: top.top + scrollY, width: top.width, height: Math.min(bottom.bottom - top.top, 1500) };
      }, part);
      await page.screenshot({ path, clip, captureBeyondViewport: true });
    } else {
      await page.screenshot({ path, fullPage });
    }
    await page.close();
  }
} finally {
  await browser.close();
  await site.close();
  rmSync(corpus, { recursive: true, force: true });
}
