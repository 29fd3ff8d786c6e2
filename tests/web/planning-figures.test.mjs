// The same figures on the page as on the console: calvora-calc's worked examples (those its help
// gives, and more) and a table of generated cases, typed into the planning part, every cell the
// page shows compared with calvora-calc's JSON output, each warning with its sentence, every
// refusal with the console's; the chart's texts and its table of figures likewise.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { desktopPlanning, waitForResults } from "./harness.mjs";
import { TOOLS, enterCommand, inPageWords, planningSite, shownFigures } from "./planning-driver.mjs";

const freshPage = planningSite();

// The example that closes each command's help (in either language), its lines joined, a
// redirection left out.
function helpExample(tool) {
  const help = desktopPlanning([tool, "--help"]).out;
  const heading = help.match(/\n(?:Example:|Exemple :)\n {2}calvora-calc /);
  const example = help.slice(heading.index + heading[0].length);
  const words = example.split(/\s+/).filter((w) => w && w !== "\\");
  return words.slice(0, words.includes(">") ? words.indexOf(">") : words.length).filter((w) => w !== "--csv" && w !== "--json");
}

const WORKED = [
  ...TOOLS.map(helpExample),
  ["plan", "--format", "8", "--focal", "50", "--near", "3"],
  ["plan", "--format", "4", "--focal", "7", "--near", "0,5"],
  ["plan", "--format", "8", "--focal", "50", "--near", "0,3", "--far", "0,31"],
  ["table", "--size", "36", "24", "--focal", "50", "--coc", "0,02", "--aperture", "11", "--distance", "0,04", "--distance", "3"],
  ["bracket", "--format", "8", "--focal", "50", "--aperture", "8", "--near", "0,06"],
];

// A small deterministic generator (mulberry32), so that every run types the same cases.
function generator(seed) {
  let a = seed;
  return () => {
    a = (a + 0x6d2b79f5) | 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function generatedCases(count) {
  const random = generator(29);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const some = (list, most) => Array.from({ length: 1 + Math.floor(random() * most) }, () => pick(list));
  const N = ["1,4", "2", "2,8", "4", "5,6", "8", "11", "16", "22", "32", "45", "6,3"];
  const D = ["0,3", "0,5", "0,8", "1", "1,5", "2", "3,5", "7", "15", "100", "0,12"];
  const cases = [];
  for (let k = 0; k < count; ++k) {
    const tool = TOOLS[k % TOOLS.length];
    const camera = random() < 0.25 ? ["--size", pick(["36", "24", "13,2", "56", "6,17"]), pick(["24", "16", "8,8", "45", "4,55"])] : ["--format", String(Math.floor(random() * 12))];
    if (tool !== "hyper") camera.push("--focal", pick(["7", "18", "24", "35", "50", "85", "100", "135", "300", "12,5"]));
    if (random() < 0.3) camera.push("--coc", pick(["0,02", "0,015", "0,05"]));
    const own = {
      table: () => [...some(N, 3).flatMap((n) => ["--aperture", n]), ...some(D, 4).flatMap((d) => ["--distance", d])],
      plan: () => {
        const near = pick(["0,4", "1", "2", "3", "5", "10"]);
        return ["--near", near, ...(random() < 0.7 ? ["--far", String(Number(near.replace(",", ".")) * pick([1.5, 2, 4, 20])).replace(".", ",")] : [])];
      },
      bracket: () => ["--aperture", pick(N), "--near", pick(["1", "2", "3", "5", "10"])],
      chart: () => {
        const from = pick(["0,3", "0,5", "1", "2"]);
        return [...some(N, 5).flatMap((n) => ["--aperture", n]), "--from", from, "--to", pick(["5", "10", "30", "100"])];
      },
      hyper: () => [...some(["14", "24", "35", "50", "85", "200"], 3).flatMap((f) => ["--focal", f]), ...some(N, 4).flatMap((n) => ["--aperture", n])],
    }[tool]();
    cases.push([tool, ...camera, ...own]);
  }
  return cases;
}

// The chart's texts in the console's SVG, its markup's escapes undone.
const svgTexts = (svg) =>
  [...svg.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((m) =>
    m[1].replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"').replace(/&#39;/g, "'").replace(/&amp;/g, "&"));

// Types `command` into the page and compares what it shows with calvora-calc's output.
async function compare(page, command, separator) {
  const tool = command[0];
  await enterCommand(page, command);
  const console = desktopPlanning([...command, "--separator", separator, ...(tool === "chart" ? [] : ["--json"])]);
  const name = command.join(" ");
  if (console.status !== 0) {
    const stripped = await page.$eval(`#planning-${tool}-result`, (r) => r.querySelector("table, svg") === null);
    assert.ok(stripped, `${name}: refused by the console, not by the page`);
    assert.ok(await page.$("#planning [aria-invalid=true]"), `${name}: no field marked`);
    return;
  }
  const shown = await shownFigures(page, tool);
  assert.ok(shown, `${name}: no figures`);
  if (tool !== "chart") {
    assert.deepEqual(shown, inPageWords(tool, JSON.parse(console.out)), name);
    return;
  }
  const texts = await page.$$eval(`#planning-chart-result svg text`, (t) => t.map((x) => x.textContent));
  assert.deepEqual(texts, svgTexts(console.out), name);
  // The chart's table: the console's table at the distances it shows.
  const distances = [...new Set(shown.rows.map((r) => r["Mise au point à"]))].map((d) => d.replace(/ m$/, ""));
  const apertures = command.flatMap((w, k) => (command[k - 1] === "--aperture" ? [w] : []));
  const camera = command.slice(1, command.indexOf("--aperture"));
  const rows = desktopPlanning(["table", ...camera, ...apertures.flatMap((n) => ["--aperture", n]), ...distances.flatMap((d) => ["--distance", d]), "--separator", separator, "--json"]);
  assert.equal(rows.status, 0, rows.err);
  assert.deepEqual(shown, inPageWords("chart", JSON.parse(rows.out)), `${name}: its table`);
}

describe("the same figures as calvora-calc", () => {
  it("the worked examples", async () => {
    const page = await freshPage();
    for (const command of WORKED) await compare(page, command, ",");
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it("generated cases", async () => {
    const page = await freshPage();
    for (const command of generatedCases(40)) await compare(page, command, ",");
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it("with a decimal point in a browser that writes one", async () => {
    // An American browser, the page's switch on French.
    const page = await freshPage({ language: "en-US" });
    await page.evaluate(() => localStorage.setItem(JSON.parse(document.getElementById("page-facts").textContent).keys.language, "fr"));
    await page.reload();
    await waitForResults(page);
    await page.waitForSelector("#planning-chart-result");
    // These figures are the console's in metres.
    await page.select("#planning-units", "m");
    for (const command of [...WORKED.slice(0, 4), ...generatedCases(8)]) {
      await compare(page, command.map((w) => (w.startsWith("--") ? w : w.replace(",", "."))), ".");
    }
    await page.close();
  });
});
