// The printed table and card from the page: "Imprimer" on A4 and on the wallet card folded in
// two, printed by Chromium's printToPDF with the page's print style sheet and read back by
// poppler (pdftotext, pdftoppm). Each sheet is its paper's size and holds, face for face, the
// words calvora-calc --pdf puts there; every word lies inside its face's margins and nothing is
// drawn in them; every row the page shows is printed, each cell beside its row's others; the
// heading names the tool, the camera and the circle; no control prints; black on white.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chooseEntry, desktopPlanning, pageResults, replaceText } from "./harness.mjs";
import { enterCommand, fieldRefusal, planningSite, printedPdf, shownFigures } from "./planning-driver.mjs";

const freshPage = planningSite();

// Each paper's sheet and the faces it folds into, one above the other, with their margins: points.
const PAPERS = {
  a4: { width: 595.28, height: 841.89, faces: 1, margin: 40 },
  card: { width: 240.94, height: 311.81, faces: 2, margin: (3 * 72) / 25.4 },
};

const repeated = (option, values) => values.flatMap((v) => [option, v]);
// The table has rows for a second A4 page and several cards, the card for its second face.
const TABLE = ["table", "--format", "8", "--focal", "50", ...repeated("--aperture", ["4", "5,6", "8", "11", "16", "22"]),
  ...repeated("--distance", ["1", "1,5", "2", "3", "4", "5", "7", "10", "15", "30"])];
const HYPER = ["hyper", "--format", "8", ...repeated("--focal", ["16", "24", "35", "50", "85", "135", "200"]),
  ...repeated("--aperture", ["4", "5,6", "8", "11", "16", "22"])];
// Printed by "Imprimer", or from the browser's menu with the tool open (its fields typed in).
const CASES = [
  { words: TABLE, paper: "a4", goesOn: true, by: "button" },
  { words: TABLE, paper: "card", goesOn: true, by: "button" },
  { words: HYPER, paper: "a4", goesOn: false, by: "button" },
  { words: HYPER, paper: "card", goesOn: true, by: "button" },
  { words: [...HYPER, "--units", "ft"], paper: "card", goesOn: true, by: "button" },
  { words: TABLE, paper: "a4", goesOn: true, by: "menu" },
  { words: HYPER, paper: "card", goesOn: true, by: "menu" },
];

const ENTITIES = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };
const decoded = (text) => text.replace(/&(\w+);/g, (all, name) => ENTITIES[name] ?? all);

// A PPM picture's pixels as [r, g, b].
function pixels(file) {
  const data = readFileSync(file);
  const [header, w, h] = data.toString("latin1", 0, 40).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  const start = header.length;
  return { width: Number(w), height: Number(h), at: (x, y) => [...data.subarray(start + 3 * (y * w + x), start + 3 * (y * w + x) + 3)] };
}

// The PDF's pages as poppler reads them: each page's size and words with their boxes (points
// from the top left), the words of each of its `faces` in the order they were drawn, and its
// pixels at 72 dpi.
function readPdf(pdf, faces) {
  const work = mkdtempSync(join(tmpdir(), "calvora-printed-"));
  try {
    return readPdfIn(pdf, faces, work);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

function readPdfIn(pdf, faces, work) {
  const file = join(work, "printed.pdf");
  writeFileSync(file, pdf);
  const run = (program, ...args) => execFileSync(program, args.map(String)).toString();
  execFileSync("pdftoppm", ["-r", "72", file, join(work, "sheet")]);
  const pictures = readdirSync(work).filter((n) => n.endsWith(".ppm")).sort();
  const pageBoxes = [...run("pdftotext", "-bbox", file, "-").matchAll(/<page width="([\d.]+)" height="([\d.]+)">([\s\S]*?)<\/page>/g)];
  return pageBoxes.map(([, w, h, body], k) => {
    const [width, height] = [Number(w), Number(h)];
    const words = [...body.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)<\/word>/g)]
      .map(([, x0, y0, x1, y1, text]) => ({ x0: Number(x0), y0: Number(y0), x1: Number(x1), y1: Number(y1), text: decoded(text) }));
    const faceWords = Array.from({ length: faces }, (_, f) => run("pdftotext", "-raw", "-f", k + 1, "-l", k + 1, "-x", 0,
      "-y", Math.round((f * height) / faces), "-W", Math.ceil(width), "-H", Math.round(height / faces), file, "-")
      .split(/\s+/).filter(Boolean).join(" "));
    return { width, height, words, faceWords, picture: pixels(join(work, pictures[k])) };
  });
}

// Whether the page still holds printed sheets, and still prints them alone.
const printedAfter = (page) => page.evaluate(() => [!!document.getElementById("planning-printed"), "print" in document.body.dataset]);

// A printed PDF as pdftotext lays it out, each line's blanks as one, with its count of pages and
// its first page's pixels; `menuPrinted`, the page printed from the browser's menu.
const menuPrinted = async (page) => pdfLaidOut(await page.pdf({ preferCSSPageSize: true, printBackground: true }));

async function pdfLaidOut(pdf) {
  const work = mkdtempSync(join(tmpdir(), "calvora-menu-"));
  try {
    const file = join(work, "printed.pdf");
    writeFileSync(file, pdf);
    execFileSync("pdftoppm", ["-r", "72", "-singlefile", file, join(work, "page")]);
    const lines = execFileSync("pdftotext", ["-layout", file, "-"]).toString().split("\n").map((l) => l.replace(/\s+/g, " ").trim()).filter(Boolean);
    const info = execFileSync("pdfinfo", [file]).toString();
    return { lines, pages: Number(info.match(/Pages:\s+(\d+)/)[1]), picture: pixels(join(work, "page.ppm")) };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// The console's words for a tool's rows: "--units ft" is the page's choice of unit.
const consoleWords = (words, work, paper) => [...words, "--pdf", join(work, "console.pdf"), "--paper", paper];

describe("printing", () => {
  for (const { words, paper, goesOn, by } of CASES) {
    const tool = words[0];
    const feet = words.includes("ft");
    it(`${tool} on ${paper}${feet ? " in feet" : ""} by ${by}: the console's sheets, face for face, nothing cut off`, async () => {
      const sheet = PAPERS[paper];
      const page = await freshPage();
      await enterCommand(page, words);
      if (feet) await page.select("#planning-units", "ft");
      await page.waitForSelector(`#planning-${tool}-result table`);
      const shown = await shownFigures(page, tool);
      const title = await page.$eval(`#planning-${tool}-title`, (h) => h.textContent);
      const format = await page.$eval("#planning-format", (s) => s.selectedOptions[0].textContent);
      const work = mkdtempSync(join(tmpdir(), "calvora-print-"));
      try {
        const printed = readPdf(await printedPdf(page, tool, paper, by), sheet.faces);
        assert.deepEqual(await printedAfter(page), [false, false], "the page is given back after printing");
        const consoleRun = desktopPlanning(consoleWords(words, work, paper));
        assert.equal(consoleRun.status, 0, consoleRun.err);
        const expected = readPdf(readFileSync(join(work, "console.pdf")), sheet.faces);
        assert.deepEqual(printed.map((p) => p.faceWords), expected.map((p) => p.faceWords), "the faces hold what calvora-calc --pdf puts on them");
        assert.equal(printed.flatMap((p) => p.faceWords).filter(Boolean).length > 1, goesOn, "the rows go on to a second face or page");

        for (const [k, { width, height, words: boxes, picture }] of printed.entries()) {
          const where = `${tool} on ${paper}, sheet ${k + 1}`;
          assert.ok(Math.abs(width - sheet.width) < 1 && Math.abs(height - sheet.height) < 1, `${where}: ${width} x ${height}`);
          const face = height / sheet.faces;
          for (const b of boxes) {
            const f = Math.floor(b.y0 / face);
            const inside = b.x0 >= sheet.margin - 0.5 && b.x1 <= width - sheet.margin + 0.5 &&
              b.y0 >= f * face + sheet.margin - 0.5 && b.y1 <= (f + 1) * face - sheet.margin + 0.5;
            assert.ok(inside, `${where}: "${b.text}" at ${b.x0}-${b.x1}, ${b.y0}-${b.y1} is not inside its face's margins`);
          }
          // No ink in the margins but the fold, a pixel short of them for the glyphs' smoothing;
          // grey alone, on white.
          const band = Math.floor(sheet.margin) - 2;
          for (let y = 0; y < picture.height; ++y) {
            const inFace = y % (picture.height / sheet.faces);
            const fold = sheet.faces > 1 && Math.abs(y - picture.height / 2) < 1.5;
            for (let x = 0; x < picture.width; ++x) {
              const [r, g, b] = picture.at(x, y);
              assert.ok(Math.abs(r - g) <= 8 && Math.abs(g - b) <= 8, `${where}: colour ${r},${g},${b} at ${x}, ${y}`);
              const margin = x < band || x >= picture.width - band || inFace < band || inFace >= picture.height / sheet.faces - band;
              if (margin && !fold) assert.ok(Math.min(r, g, b) > 128, `${where}: drawn at ${x}, ${y}, in the margin`);
            }
          }
          assert.deepEqual(picture.at(0, 0), [255, 255, 255], `${where}: not on white`);
        }

        // Every row the page shows, its cells side by side as drawn: the table's across, the
        // card's by focal length, each cell's hyperfocal distance over its near limit.
        const all = printed.flatMap((p) => p.faceWords).join(" ");
        const lines = tool === "table"
          ? shown.rows.map((row) => shown.headings.map((h) => row[h]))
          : [...new Set(shown.rows.map((row) => row.Focale))].map((focal) => [focal,
            ...shown.rows.filter((row) => row.Focale === focal).flatMap((row) => [row.Hyperfocale, row["Net de"]])]);
        assert.ok(lines.length > 5);
        for (const cells of lines) {
          const line = cells.filter(Boolean).join(" ");
          assert.ok(all.includes(line), `${tool} on ${paper}: the row "${line}" is not printed`);
        }
        if (tool === "hyper") {
          const apertures = [...new Set(shown.rows.map((row) => `F/${row["Ouverture N"]}`))];
          assert.ok(all.includes(`Focale ${apertures.join(" ")}`), `${tool} on ${paper}: the apertures across`);
        }
        const heading = printed[0].faceWords[0];
        assert.ok(heading.startsWith(`${title} ${format}`), `${tool} on ${paper}: the heading is ${heading.slice(0, 80)}`);
        assert.match(heading, /Cercle de confusion \d,\d+ mm/);
        for (const control of ["Imprimer", "Copier", "Reprendre", "Distances en"]) assert.ok(!all.includes(control), `${tool} on ${paper}: ${control} prints`);
      } finally {
        rmSync(work, { recursive: true, force: true });
      }
      await page.close();
    });
  }

  it("prints nothing for refused inputs and says so, and the last figures after a change", async () => {
    const page = await freshPage();
    await page.evaluate(() => (window.print = () => {}));
    await enterCommand(page, ["hyper", "--format", "8", "--focal", "24", "--aperture", "8"]);
    await page.click("#planning-hyper-print");
    await enterCommand(page, ["hyper", "--format", "8", "--focal", "24", "--aperture", "huit"]);
    // The refusal's sentence comes after a pause, moving the button down: clicked once it has.
    await page.waitForFunction(() => document.getElementById("planning-hyper-aperture-error")?.textContent);
    await page.click("#planning-hyper-print");
    assert.equal(await page.$eval("#planning-hyper-copied", (e) => e.textContent), "Rien à imprimer.");
    assert.equal(await page.$("#planning-printed"), null, "the sheets printed before are gone");
    await enterCommand(page, ["hyper", "--format", "8", "--focal", "35", "--aperture", "11"]);
    await page.click("#planning-hyper-print");
    assert.equal(await page.$eval("#planning-hyper-copied", (e) => e.textContent), "");
    const printed = await page.$$eval("#planning-printed text", (texts) => texts.map((t) => t.textContent));
    assert.ok(printed.includes("35 mm") && printed.includes("F/11") && !printed.includes("24 mm"), printed.join("|"));
    await page.close();
  });

  // Where no tool that prints is open, the calculator's figures print as the window shows them,
  // its greyed rows and its controls left out; the choice among the circle's options as chosen.
  for (const open of ["", "planning-plan-near"]) {
    it(`from the browser's menu with ${open ? "a tool that does not print" : "no tool"} open: the calculator's figures`, async () => {
      const page = await freshPage();
      await chooseEntry(page, "Focale", "85 mm");
      await replaceText(page, "Distance", "3");
      await page.click("#CalculCoC-1");
      await replaceText(page, "CConf", "0,02");
      if (open) await page.focus(`#${open}`);
      const { boxes } = await pageResults(page);
      const { lines, pages, picture } = await menuPrinted(page);
      assert.equal(pages, 1);
      assert.deepEqual(await printedAfter(page), [false, false], "the page is given back after printing");
      for (const line of ["Profondeur de champ. Ver 1.5", "Données de départ", "Format du capteur : 24 x 36 mm [35 mm]",
        "Longueur focale de l'objectif : 85 mm", "Ouverture sélectionnée : F/5,6", "Distance du sujet (mètres) : 3",
        "Cercle de confusion (mm) Imposé 0,02", "Données calculées", `Hyperfocale * : ${boxes.HyperFoc}`,
        `Champ Objet : ${boxes.ChObjH} x ${boxes.ChObjV}`, `Zone de netteté : ${boxes.DistMin} à ${boxes.DistMax}`,
        `Profondeur de champ : ${boxes.Calvora}`,
        "* plan net le plus proche pour une mise au point à l'infini."]) {
        assert.ok(lines.includes(line), `"${line}" is not printed in\n${lines.join("\n")}`);
      }
      for (const control of ["Autre", "Calculé", "Aide", "Valeurs par défaut", "Planification", "Imprimer", "▼", "FR"]) {
        assert.ok(!lines.some((l) => l.includes(control)), `${control} prints`);
      }
      for (let y = 0; y < picture.height; ++y) {
        for (let x = 0; x < picture.width; ++x) {
          const [r, g, b] = picture.at(x, y);
          assert.ok(Math.abs(r - g) <= 8 && Math.abs(g - b) <= 8, `colour ${r},${g},${b} at ${x}, ${y}`);
        }
      }
      await page.close();
    });
  }

  // The part last worked in prints, by a click as well as a field focused: a tool that prints
  // gives what its "Imprimer" gives; the calculator, once the user is back in it, its figures.
  const LAST_WORKED_IN = [
    { name: "a click on the table's results", prints: "table", work: (page) => page.click("#planning-table-result") },
    {
      name: "the calculator after the card", prints: "calculator",
      work: async (page) => {
        await enterCommand(page, HYPER);
        await page.click("#Distance");
      },
    },
    {
      name: "the card's title after the calculator", prints: "hyper",
      work: async (page) => {
        await enterCommand(page, HYPER);
        await page.click("#Distance");
        await page.click("#planning-hyper-title");
      },
    },
  ];
  for (const { name, prints, work } of LAST_WORKED_IN) {
    it(`from the browser's menu after ${name}: the ${prints === "calculator" ? "calculator's figures" : "tool's own sheets"}`, async () => {
      const page = await freshPage();
      await page.waitForSelector("#planning-table-result table");
      await work(page);
      const menu = await menuPrinted(page);
      assert.deepEqual(await printedAfter(page), [false, false], "the page is given back after printing");
      if (prints === "calculator") {
        assert.deepEqual(menu.lines.slice(0, 2), ["Profondeur de champ. Ver 1.5", "Données de départ"], menu.lines.join("\n"));
        assert.ok(menu.lines.includes("Données calculées"), menu.lines.join("\n"));
      } else {
        const title = await page.$eval(`#planning-${prints}-title`, (h) => h.textContent);
        assert.ok(menu.lines[0].startsWith(title), `${menu.lines[0]} is not the ${prints}'s heading`);
        const button = await pdfLaidOut(await printedPdf(page, prints, "a4", "button"));
        assert.deepEqual(menu.lines, button.lines, "the menu prints what Imprimer prints");
        assert.equal(menu.pages, button.pages);
      }
      await page.close();
    });
  }

  it("from the browser's menu with the card open on refused inputs: its title, and why nothing prints", async () => {
    const page = await freshPage();
    await enterCommand(page, ["hyper", "--format", "8", "--focal", "24", "--aperture", "huit"]);
    await page.waitForFunction(() => document.getElementById("planning-hyper-aperture-error")?.textContent);
    const [refusal] = (await fieldRefusal(page, "planning-hyper-aperture")).said;
    assert.ok(refusal);
    const { lines, pages } = await menuPrinted(page);
    assert.equal(pages, 1);
    assert.deepEqual(lines.slice(0, 2), ["Carte hyperfocale", "Rien à imprimer."]);
    assert.equal(lines.slice(2).join(" "), refusal);
    assert.deepEqual(await printedAfter(page), [false, false]);
    await page.close();
  });
});
