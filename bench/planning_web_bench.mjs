// Benchmark of the page's planning part (not a test): a key in a tool's field to its new results
// painted, for the table with 5 apertures x 10 distances and the chart with 5 apertures, on the
// page in French at a desktop's width and at a phone's (where the table's rows stack). Each key
// is timed from its keydown to the end of the page's input handlers, plus the browser's work on
// the frame that follows (the page's animation callbacks, style, layout and paint, from the
// frame's first animation callback to the first task after it): what the user waits for,
// without the idle wait for the screen's next refresh. Then the engine's share, the same runs
// alone. Needs the built site and tests/web's node modules.
// usage: node bench/planning_web_bench.mjs [KEYS]
import { emulateLanguage, launchBrowser, serveSite } from "../tests/web/harness.mjs";

const keys = Number(process.argv[2] ?? 200);
const site = await serveSite();
const browser = await launchBrowser();
const WIDTHS = [
  ["desktop's width", { width: 1100, height: 900 }],
  ["phone's width", { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }],
];

async function setField(page, id, text) {
  await page.$eval(`#${id}`, (e, t) => {
    e.value = t;
    e.dispatchEvent(new Event("input", { bubbles: true }));
  }, text);
}

// Milliseconds from keydown to the tool's results painted, for `keys` keys in the field `id`: a
// "0" typed at its end, then erased, over and over, each key once the last one's frame is done.
async function keyToResults(page, id) {
  await page.evaluate((id) => {
    const field = document.getElementById(id);
    window.__keys = [];
    let start = 0;
    let handled = 0;
    field.addEventListener("keydown", () => {
      start = performance.now();
      // Asked for before any the page's handlers ask for, so that the frame's work is counted
      // from its first animation callback.
      requestAnimationFrame(() => {
        const frame = performance.now();
        const after = new MessageChannel();
        after.port1.onmessage = () => window.__keys.push(handled + performance.now() - frame);
        after.port2.postMessage(0);
      });
    }, { capture: true });
    // Added after the page's own listener, so it runs after it.
    field.addEventListener("input", () => (handled = performance.now() - start));
  }, id);
  await page.focus(`#${id}`);
  await page.$eval(`#${id}`, (e) => e.setSelectionRange(e.value.length, e.value.length));
  for (let k = 0; k < keys; ++k) {
    await page.keyboard.press(k % 2 ? "Backspace" : "0");
    await page.waitForFunction((n) => window.__keys.length === n, { polling: "raf" }, k + 1);
  }
  return page.evaluate(() => window.__keys);
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const p90 = (xs) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * 0.9))];
const line = (name, xs, what = "keys") =>
  console.log(`  ${name}: median ${median(xs).toFixed(2)} ms, p90 ${p90(xs).toFixed(2)} ms, most ${Math.max(...xs).toFixed(2)} ms (${xs.length} ${what})`);

// The two tools' keys on a page of its own at `viewport`.
async function keysAt(viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await emulateLanguage(page, "fr-FR");
  await page.goto(site.url);
  await page.waitForSelector("#planning-chart-result svg");
  await setField(page, "planning-table-aperture", "2 4 8 11 16");
  await setField(page, "planning-table-distance", "1 2 3 4 5 7 10 20 30 50");
  const rows = await page.$$eval("#planning-table-result tbody tr", (r) => r.length);
  if (rows !== 50) throw new Error(`the table shows ${rows} rows, not 50`);
  const table = await keyToResults(page, "planning-table-distance");

  await setField(page, "planning-chart-aperture", "2 4 8 11 16");
  const bands = await page.$$eval("#planning-chart-result polygon", (p) => p.length);
  if (bands !== 5) throw new Error(`the chart shows ${bands} bands, not 5`);
  const chart = await keyToResults(page, "planning-chart-to");
  await page.close();
  return { table, chart };
}

const runs = [];
for (const [name, viewport] of WIDTHS) runs.push([name, await keysAt(viewport)]);

// The engine's share: the same two runs on an engine of its own in a page of the site, without
// the page's drawing.
const page = await browser.newPage();
await page.goto(site.url);
const engineRuns = await page.evaluate(async (runs) => {
  const { default: CalvoraTools } = await import("./calvora-tools.mjs");
  const engine = await CalvoraTools();
  const words = (values, option) => values.split(" ").flatMap((v) => [option, v]);
  const camera = ["--separator", ",", "--format", "8", "--focal", "50"];
  const apertures = words("2 4 8 11 16", "--aperture");
  const commands = {
    table: ["table", [...camera, ...apertures, ...words("1 2 3 4 5 7 10 20 30 50", "--distance")]],
    chart: ["chart", [...camera, ...apertures, "--from", "0,5", "--to", "50"]],
  };
  const times = {};
  for (const [name, [command, args]] of Object.entries(commands)) {
    times[name] = [];
    for (let k = 0; k < runs; ++k) {
      const t0 = performance.now();
      engine.planning(command, args, "fr");
      times[name].push(performance.now() - t0);
    }
  }
  return times;
}, keys / 2);

await browser.close();
await site.close();
for (const [name, { table, chart }] of runs) {
  console.log(`Key to new planning results painted, at a ${name}:`);
  line("table, 5 apertures x 10 distances", table);
  line("chart, 5 apertures", chart);
}
console.log("Of which the engine's run alone:");
line("table", engineRuns.table, "runs");
line("chart", engineRuns.chart, "runs");
