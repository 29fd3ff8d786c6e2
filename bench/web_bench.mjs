// Benchmark of the web edition (not a test): the page to its first results against the same
// page without the engine module, alternating in one run; the bytes the site transfers; and a
// key in Distance to the new results. Needs the built site and tests/web's node modules.
// usage: node bench/web_bench.mjs [RUNS]
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { SITE, launchBrowser, serveSite } from "../tests/web/harness.mjs";

const runs = Number(process.argv[2] ?? 15);
const site = await serveSite();
const browser = await launchBrowser();

// Milliseconds from the start of navigation to the moment the window is drawn (the page drops
// aria-busy once its first results are in place, or at once without the engine).
async function timeToReady(query) {
  const context = await browser.createBrowserContext();  // cold: no cache, no service worker
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    new MutationObserver((_, observer) => {
      const w = document.getElementById("window");
      if (w && !w.hasAttribute("aria-busy")) {
        window.__ready = performance.now();
        observer.disconnect();
      }
    }).observe(document, { subtree: true, attributes: true, childList: true });
  });
  await page.goto(site.url + query);
  await page.waitForFunction(() => window.__ready !== undefined);
  const ms = await page.evaluate(() => window.__ready);
  await context.close();
  return ms;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const p95 = (xs) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * 0.95))];

const full = [], bare = [];
await timeToReady("");  // warm the server and the browser's own start-up
for (let k = 0; k < runs; ++k) {
  bare.push(await timeToReady("?noengine"));
  full.push(await timeToReady(""));
}

// Bytes of one cold load of the full page up to its first results; the service worker then
// copies the whole site for offline use (its size is reported apart).
site.served.length = 0;
await timeToReady("");
const end = site.served.findIndex((s) => s.path === "/sw.js");
const firstLoad = end < 0 ? site.served : site.served.slice(0, end);
const siteBytes = readdirSync(SITE, { recursive: true })
  .map((f) => statSync(join(SITE, f)))
  .filter((s) => s.isFile())
  .reduce((a, s) => a + s.size, 0);
const bytes = {};
for (const { path, bytes: n } of firstLoad) {
  const kind = path.endsWith("/") ? ".html" : path.slice(path.lastIndexOf("."));
  bytes[kind] = (bytes[kind] ?? 0) + n;
}

// A key in Distance to the results written back: from the key's keydown to the end of the
// page's own input handler (a listener added after it runs once the new results are in).
const page = await browser.newPage();
await page.goto(site.url);
await page.waitForFunction(() => !document.getElementById("window").hasAttribute("aria-busy"));
await page.evaluate(() => {
  const d = document.getElementById("Distance");
  window.__keys = [];
  d.addEventListener("keydown", () => (window.__t0 = performance.now()), { capture: true });
  d.addEventListener("input", () => window.__keys.push(performance.now() - window.__t0));
});
await page.focus("#Distance");
for (let k = 0; k < 200; ++k) await page.keyboard.press(k % 2 ? "Backspace" : String(k % 10));
const keys = await page.evaluate(() => window.__keys);

await browser.close();
await site.close();

const f = (x) => x.toFixed(1);
console.log(`Page to first results (${runs} cold loads each, alternating, median / p95 ms):`);
console.log(`  with the engine:    ${f(median(full))} / ${f(p95(full))}`);
console.log(`  without the engine: ${f(median(bare))} / ${f(p95(bare))}`);
console.log(`  ratio of medians:   ${(median(full) / median(bare)).toFixed(2)}x`);
const total = Object.values(bytes).reduce((a, b) => a + b, 0);
console.log(`Bytes of one cold load, to the first results: ${total}`);
for (const [kind, n] of Object.entries(bytes).sort((a, b) => b[1] - a[1])) {
  console.log(`  ${kind.padEnd(6)} ${String(n).padStart(7)}  ${((100 * n) / total).toFixed(0)}%`);
}
console.log(`The whole site, which the service worker keeps for offline use: ${siteBytes} bytes`);
console.log(`Key in Distance to new results (${keys.length} keys): median ${keys.length ? median(keys).toFixed(3) : "-"} ms, p95 ${keys.length ? p95(keys).toFixed(3) : "-"} ms`);
