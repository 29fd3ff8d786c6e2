// Driving the page's planning part as a user does, for the planning tests: calvora-calc's words
// entered into its fields, and its results read back as the page shows them.
import { replaceText, siteInBrowser, waitForResults } from "./harness.mjs";

export const TOOLS = ["table", "plan", "bracket", "chart", "hyper"];
export const TOOL_FIELDS = { table: ["aperture", "distance"], plan: ["near", "far"], bracket: ["aperture", "near"], chart: ["aperture", "from", "to"], hyper: ["focal", "aperture"] };

// The page's column headings and the console's fields they stand for.
export const HEADINGS = {
  table: { "Ouverture N": "N", "Mise au point à": "Distance", Hyperfocale: "HyperFoc", "Net de": "DistMin", "à": "DistMax", Profondeur: "Profondeur" },
  plan: {
    "Mettre au point à": "Distance", "Ouverture exacte N": "N", "Ouverture à choisir": "Ouverture", Hyperfocale: "HyperFoc", "Net de": "DistMin",
    "à": "DistMax", Profondeur: "Profondeur", "Diffraction visible à partir de F/…": "Nd",
  },
  bracket: { Vue: "Vue", "Mise au point à": "Distance", "Net de": "DistMin", "à": "DistMax" },
  hyper: { Focale: "Focale", "Ouverture N": "N", Hyperfocale: "HyperFoc", "Net de": "DistMin" },
};
HEADINGS.chart = HEADINGS.table;

// The console's warnings as the page says them.
export const WARNINGS = {
  diffraction: "À cette ouverture, la diffraction coûte déjà de la netteté : la zone de netteté est tenue, mais les détails seront moins fins.",
  "aucune-ouverture": "Aucune ouverture de la liste ne suffit : rapprocher la limite éloignée ou éloigner la limite proche.",
};

// A page on the site with nothing stored, the planning part built.
export function planningSite() {
  const open = siteInBrowser();
  const fresh = async (options) => {
    const page = await open(options);
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await waitForResults(page);
    await page.waitForSelector("#planning-chart-result");
    return page;
  };
  fresh.open = open;
  return fresh;
}

// Loads `url` afresh in `page`: a link that differs only in its fragment would not reload it.
export async function openAt(page, url) {
  await page.goto("about:blank");
  await page.goto(url);
  await waitForResults(page);
  await page.waitForSelector("#planning-hyper-result");
}

// The page's address as the page last wrote it: puppeteer's own copy, page.url(), follows the
// page's writes a moment later, so that read just after a key it may still be the one before.
export const addressOf = (page) => page.evaluate(() => location.href);

// Replaces a field's whole text as a user would, emptying it for "".
export async function setText(page, id, text) {
  if (text) return replaceText(page, id, text);
  await page.focus(`#${id}`);
  await page.$eval(`#${id}`, (e) => e.select());
  await page.keyboard.press("Backspace");
}

// calvora-calc's words (the command, then its options; --size takes two values, a repeated
// option's values go into one field separated by blanks) typed into the planning part, every
// field of an option left out emptied.
export async function enterCommand(page, [tool, ...words]) {
  const given = {};
  for (let k = 0; k < words.length; ) {
    const name = words[k].slice(2);
    const count = name === "size" ? 2 : 1;
    (given[name] ??= []).push(...words.slice(k + 1, k + 1 + count));
    k += 1 + count;
  }
  await page.select("#planning-format", given.size ? "12" : given.format[0]);
  if (given.size) {
    await setText(page, "planning-larg", given.size[0]);
    await setText(page, "planning-haut", given.size[1]);
  }
  await setText(page, "planning-focal", given.focal?.[0] ?? "");
  await setText(page, "planning-coc", given.coc?.[0] ?? "");
  for (const field of TOOL_FIELDS[tool]) await setText(page, `planning-${tool}-${field}`, (given[field] ?? []).join(" "));
}

// A tool's figures as the page shows them: its first table's rows as { heading: cell } and the
// sentences after it; null when it shows none.
export function shownFigures(page, tool) {
  return page.$eval(`#planning-${tool}-result`, (result) => {
    const table = result.querySelector("table");
    if (!table) return null;
    const notes = [...result.querySelectorAll(".planning-note")].map((p) => p.textContent);
    if (table.classList.contains("down")) {
      const row = Object.fromEntries([...table.rows].map((tr) => [tr.cells[0].textContent, tr.cells[1].textContent]));
      return { headings: Object.keys(row), rows: [row], notes };
    }
    const headings = [...table.querySelectorAll("thead th")].map((th) => th.textContent);
    const rows = [...table.querySelectorAll("tbody tr")].map((tr) => Object.fromEntries([...tr.cells].map((td, i) => [headings[i], td.textContent])));
    return { headings, rows, notes };
  });
}

// The console's JSON rows in the page's shape: headed in words, the warning as a sentence.
export function inPageWords(tool, consoleRows) {
  const fields = Object.entries(HEADINGS[tool]);
  return {
    headings: fields.filter(([, f]) => f in consoleRows[0]).map(([h]) => h),
    rows: consoleRows.map((row) => Object.fromEntries(fields.filter(([, f]) => f in row).map(([h, f]) => [h, row[f]]))),
    notes: [...new Set(consoleRows.map((row) => row.Avertissement).filter(Boolean))].map((w) => WARNINGS[w]),
  };
}

// The refusal at a field: whether it is marked, and the sentences tied to it by
// aria-describedby that are on screen.
export function fieldRefusal(page, id) {
  return page.$eval(`#${id}`, (input) => ({
    invalid: input.getAttribute("aria-invalid") === "true",
    said: (input.getAttribute("aria-describedby") ?? "").split(" ").filter(Boolean).map((d) => document.getElementById(d))
      .filter((e) => e.classList.contains("planning-error") && e.offsetHeight > 0).map((e) => e.textContent),
  }));
}

// What prints for a tool on "a4" or "card", as a PDF from Chromium's printToPDF with the page's
// print style sheet: by "Imprimer" (whose print dialog, which would wait for a person, is not
// opened), or by "menu", printing as the browser's menu and Ctrl+P do: printToPDF alone, which
// fires beforeprint and afterprint as they do.
export async function printedPdf(page, tool, paper, by = "button") {
  await page.select(`#planning-${tool}-paper`, paper);
  if (by === "button") {
    await page.evaluate(() => (window.print = () => {}));
    await page.click(`#planning-${tool}-print`);
  }
  return page.pdf({ preferCSSPageSize: true, printBackground: true });
}
