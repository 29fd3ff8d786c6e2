// Benchmark of the web edition (not a test): the page to its first results drawn, for a first
// visit (cold: fresh context, no cache, no service worker) and a returning one, against the same
// page's HTML and CSS with scripts disabled, alternating in one run; the bytes a cold load
// transfers, raw and gzip-compressed; and a key in Distance to the new results. Needs the built
// site (CALVORA_SITE to measure another) and tests/web's node modules. LANGUAGE is the browser's
// language the page reads (headless Chromium's own is en-US whatever it is told): fr-FR measures
// the page in its own language, en-US with its English window put in place.
// usage: node bench/web_bench.mjs [RUNS] [LANGUAGE]
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { SITE, emulateLanguage, launchBrowser, newPageIn, serveSite } from "../tests/web/harness.mjs";

const runs = Number(process.argv[2] ?? 15);
const language = process.argv[3] ?? "en-US";
const site = await serveSite();
const browser = await launchBrowser();

// Marks the first frame at which the result boxes hold texts: a frame drawn after they are
// in place, whoever wrote them (the HTML, the stored results, the engine); and the first
// contentful paint, seen from inside the page so that no question from outside runs on the
// page's thread while it loads.
function markResults() {
  new PerformanceObserver((list) => {
    const paint = list.getEntriesByName("first-contentful-paint")[0];
    if (paint) window.__paint = paint.startTime;
  }).observe({ type: "paint", buffered: true });
  const check = () => {
    const root = document.getElementById("window");
    if (window.__engine === undefined && root && !root.hasAttribute("aria-busy")) window.__engine = performance.now();
    if (window.__present || !document.getElementById("HyperFoc")?.value) return;
    window.__present = performance.now();
    requestAnimationFrame(() => (window.__results = performance.now()));
  };
  new MutationObserver(check).observe(document, { subtree: true, attributes: true, childList: true });
  document.addEventListener("DOMContentLoaded", check);
}

// The first contentful paint, asked from outside the page once it is loaded (its own observers
// do not run with its scripts disabled).
async function paintTime(page) {
  for (let tries = 0; tries < 500; ++tries) {
    const ms = await page.evaluate(() => performance.getEntriesByName("first-contentful-paint")[0]?.startTime);
    if (ms !== undefined) return ms;
    await new Promise((done) => setTimeout(done, 10));
  }
  throw new Error("no first contentful paint");
}

// Milliseconds from the start of navigation to the first results on screen (the first
// contentful paint, or the first frame with results if they come later) and to the engine's
// taking the window over.
async function firstResults(page) {
  await page.evaluateOnNewDocument(markResults);
  await emulateLanguage(page, language);
  await page.goto(site.url);
  await page.waitForFunction(() => window.__paint !== undefined && window.__results !== undefined && window.__engine !== undefined);
  const { paint, results, engine } = await page.evaluate(() => ({ paint: window.__paint, results: window.__results, engine: window.__engine }));
  return { drawn: Math.max(paint, results), engine };
}

// A fresh context (no cache, no service worker, no storage). Chromium now and then refuses the
// request while it is still closing the previous one: asked again a moment later.
async function freshContext() {
  try {
    return await browser.createBrowserContext();
  } catch {
    await new Promise((done) => setTimeout(done, 500));
    return browser.createBrowserContext();
  }
}

async function coldVisit() {
  const context = await freshContext();
  const ms = await firstResults(await newPageIn(context));
  await context.close();
  return ms;
}

// A second visit in a context whose first visit left its service worker and stored inputs.
async function returningVisit() {
  const context = await freshContext();
  const first = await newPageIn(context);
  await emulateLanguage(first, language);
  await first.goto(site.url);
  await first.waitForFunction(() => !document.getElementById("window").hasAttribute("aria-busy"));
  await first.evaluate(async () => {
    await navigator.serviceWorker.ready;
    // Another distance, so that the stored results are not the defaults.
    const d = document.getElementById("Distance");
    d.value = "3";
    d.dispatchEvent(new Event("input", { bubbles: true }));
  });
  await first.close();
  const ms = await firstResults(await newPageIn(context));
  await context.close();
  return ms;
}

// The page's HTML and CSS alone: no script runs, first contentful paint and the end of its
// load.
async function scriptFree() {
  const context = await freshContext();
  const page = await newPageIn(context);
  await page.setJavaScriptEnabled(false);
  await page.goto(site.url, { waitUntil: "load" });
  const ms = await paintTime(page);
  const loaded = await page.evaluate(() => performance.getEntriesByType("navigation")[0].loadEventEnd);
  await context.close();
  return { drawn: ms, loaded };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const p95 = (xs) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * 0.95))];

const cold = [], back = [], bare = [], bareLoaded = [], engine = [];
await coldVisit();  // warm the server and the browser's own start-up
// The script-free page and the cold visit side by side in each round, the one first in a round
// and the other in the next, so that the machine's load changing falls on both alike; each
// round's own ratios are kept beside the ratios of the medians. The returning visits follow.
for (let k = 0; k < runs; ++k) {
  let free, first;
  if (k % 2) {
    first = await coldVisit();
    free = await scriptFree();
  } else {
    free = await scriptFree();
    first = await coldVisit();
  }
  bare.push(free.drawn);
  bareLoaded.push(free.loaded);
  cold.push(first.drawn);
  engine.push(first.engine);
}
// Apart from the cold loads: a returning visit's service worker copies the whole site once the
// engine has taken over, which would fall on the next round's loads.
for (let k = 0; k < runs; ++k) back.push((await returningVisit()).drawn);
const paired = (xs, ys) => median(xs.map((x, k) => x / ys[k])).toFixed(2);

// Bytes of one cold load up to the engine's taking over, after which it fetches its tools and
// the service worker copies the whole site for offline use (its size is reported apart).
site.served.length = 0;
await coldVisit();
const end = site.served.findIndex((s) => s.path === "/calvora-tools.mjs");
const firstLoad = end < 0 ? site.served : site.served.slice(0, end);
const files = readdirSync(SITE, { recursive: true }).filter((f) => statSync(join(SITE, f)).isFile());
const sizes = (file) => {
  const body = readFileSync(join(SITE, file));
  return [body.length, gzipSync(body, { level: 9 }).length];
};
const bytes = {};
for (const { path } of firstLoad) {
  const [raw, gz] = sizes(path.endsWith("/") ? join(path, "index.html") : path);
  const kind = path.endsWith("/") ? ".html" : path.slice(path.lastIndexOf("."));
  const [r, g] = bytes[kind] ?? [0, 0];
  bytes[kind] = [r + raw, g + gz];
}
const siteBytes = files.map(sizes).reduce(([a, b], [r, g]) => [a + r, b + g], [0, 0]);

// A key in Distance to the results written back: from the key's keydown to the end of the
// page's own input handler (a listener added after it runs once the new results are in).
const page = await browser.newPage();
await emulateLanguage(page, language);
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
console.log(`The page read in ${language}.`);
console.log(`Page to first results drawn (${runs} loads each, alternating, median / p95 ms; "by round": the median of each round's ratio):`);
console.log(`  scripts disabled (HTML and CSS):    ${f(median(bare))} / ${f(p95(bare))}`);
console.log(`  first visit (cold):                 ${f(median(cold))} / ${f(p95(cold))}  ratio ${(median(cold) / median(bare)).toFixed(2)}x, by round ${paired(cold, bare)}x`);
console.log(`  returning visit (stored inputs, SW): ${f(median(back))} / ${f(p95(back))}  ratio ${(median(back) / median(bare)).toFixed(2)}x`);
console.log(`Page to the engine's taking over, first visit (cold), against the end of the script-free page's load:`);
console.log(`  script-free page loaded:            ${f(median(bareLoaded))} / ${f(p95(bareLoaded))}`);
console.log(`  engine taking over:                 ${f(median(engine))} / ${f(p95(engine))}  ratio ${(median(engine) / median(bareLoaded)).toFixed(2)}x, by round ${paired(engine, bareLoaded)}x`);
const total = Object.values(bytes).reduce(([a, b], [r, g]) => [a + r, b + g], [0, 0]);
console.log(`Bytes of one cold load, until the engine takes over: ${total[0]} raw, ${total[1]} gzip`);
for (const [kind, [r, g]] of Object.entries(bytes).sort((a, b) => b[1][0] - a[1][0])) {
  console.log(`  ${kind.padEnd(6)} ${String(r).padStart(7)} raw ${String(g).padStart(7)} gzip`);
}
for (const file of ["calvora-calculator.wasm", "calvora-calculator.mjs", "calvora-tools.wasm", "calvora-tools.mjs"]) {
  const [r, g] = sizes(file);
  console.log(`  ${file}: ${r} raw, ${g} gzip`);
}
console.log(`The whole site, which the service worker keeps for offline use: ${siteBytes[0]} raw, ${siteBytes[1]} gzip`);
console.log(`Key in Distance to new results (${keys.length} keys): median ${keys.length ? median(keys).toFixed(3) : "-"} ms, p95 ${keys.length ? p95(keys).toFixed(3) : "-"} ms`);
