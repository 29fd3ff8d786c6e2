// The page's planning part against calvora-calc: commands entered through its fields give the
// console's texts, input the console refuses is refused in French at its field, the chart is
// inline SVG, the camera starts from the calculator and follows it, and the part is usable by
// keyboard, by screen reader and at phone width.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { axeViolations, chooseEntry, desktopPlanning, replaceText, siteInBrowser, waitForResults } from "./harness.mjs";

const openPage = siteInBrowser();

async function freshPage(options) {
  const page = await openPage(options);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await waitForResults(page);
  await page.waitForSelector("#planning");
  return page;
}

const TOOL_FIELDS = { table: ["aperture", "distance"], plan: ["near", "far"], bracket: ["aperture", "near"], chart: ["aperture", "from", "to"] };

// Replaces a field's whole text as a user would, emptying it for "".
async function setText(page, id, text) {
  if (text) return replaceText(page, id, text);
  await page.focus(`#${id}`);
  await page.$eval(`#${id}`, (e) => e.select());
  await page.keyboard.press("Backspace");
}

// Enters calvora-calc's words (the command, then its options; --size takes two values, a
// repeated option's values go into one field separated by blanks) into the planning part, every
// field of an option left out emptied, and presses the tool's Calculer button.
async function enterCommand(page, [tool, ...words]) {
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
  await page.click(`#planning-${tool}-run`);
}

// The result table of a tool: its column headers and its rows as { header: text }.
function shownTable(page, tool) {
  return page.$eval(`#planning-${tool}-result`, (result) => {
    const table = result.querySelector("table");
    if (!table) return null;
    const names = [...table.querySelectorAll("thead th")].map((th) => th.textContent);
    const rows = [...table.querySelectorAll("tbody tr")].map((tr) => Object.fromEntries([...tr.cells].map((td, i) => [names[i], td.textContent])));
    return { names, rows };
  });
}

describe("the tools give calvora-calc's texts", () => {
  // Each command as typed on the console; `rows` are texts stated for it (row index: fields),
  // every field of every row is also compared with the console's own output.
  const EXAMPLES = [
    {
      command: ["plan", "--format", "8", "--focal", "50", "--near", "2", "--far", "5"],
      rows: { 0: { Distance: "2,857 m", N: "12,7", Ouverture: "F/16", HyperFoc: "5,208 m", DistMin: "1,857 m", DistMax: "6,197 m", Nd: "22,4", Avertissement: "" } },
    },
    {
      command: ["plan", "--format", "8", "--focal", "50", "--near", "3"],
      rows: { 0: { Distance: "6,000 m", N: "14", Ouverture: "F/16", DistMin: "2,801 m", DistMax: "Infini" } },
    },
    {
      command: ["plan", "--format", "4", "--focal", "7", "--near", "0,5"],
      rows: { 0: { N: "8,9", Ouverture: "F/11", Nd: "4,13", Avertissement: "diffraction" } },
    },
    {
      command: ["bracket", "--format", "8", "--focal", "100", "--aperture", "8", "--near", "2"],
      count: 11,
      rows: {
        0: { Vue: "1", Distance: "41,770 m", DistMin: "20,880 m", DistMax: "Infini" },
        1: { Vue: "2", Distance: "13,940 m", DistMin: "10,470 m", DistMax: "20,880 m" },
        2: { Vue: "3", Distance: "8,385 m", DistMin: "6,995 m", DistMax: "10,470 m" },
        10: { Vue: "11", Distance: "2,035 m", DistMin: "1,944 m", DistMax: "2,134 m" },
      },
    },
    {
      command: ["table", "--format", "8", "--focal", "50", "--aperture", "8", "--aperture", "16", "--distance", "2", "--distance", "5"],
      count: 4,
      rows: { 3: { N: "16", Distance: "5,000 m" } },
    },
    {
      // Typed sides, an imposed circle, and a distance not beyond the focal length.
      command: ["table", "--size", "36", "24", "--focal", "50", "--coc", "0,02", "--aperture", "11", "--distance", "0,04", "--distance", "3"],
      count: 2,
      rows: { 0: { Distance: "0,04000 m", HyperFoc: "11,360 m", DistMin: "", DistMax: "", Profondeur: "" }, 1: { DistMin: "2,382 m" } },
    },
    {
      language: "en-US",
      command: ["plan", "--format", "8", "--focal", "50", "--near", "2", "--far", "5"],
      rows: { 0: { Distance: "2.857 m", N: "12.7", HyperFoc: "5.208 m", Nd: "22.4" } },
    },
  ];

  for (const { language = "fr-FR", command, count = 1, rows } of EXAMPLES) {
    it(`${command.join(" ")} (${language})`, async () => {
      const page = await freshPage({ language });
      await enterCommand(page, command);
      const shown = await shownTable(page, command[0]);
      const console = desktopPlanning([...command, "--separator", language === "en-US" ? "." : ",", "--json"]);
      assert.equal(console.status, 0, console.err);
      const expected = JSON.parse(console.out);
      assert.deepEqual(shown.names, Object.keys(expected[0]));
      assert.deepEqual(shown.rows, expected);
      assert.equal(shown.rows.length, count);
      for (const [index, fields] of Object.entries(rows)) {
        for (const [name, text] of Object.entries(fields)) assert.equal(shown.rows[index][name], text, `row ${index}, ${name}`);
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});

describe("refused input", () => {
  // Each command the console refuses, the French sentence the page shows, and the fields it
  // marks invalid.
  const REFUSED = [
    {
      command: ["plan", "--format", "8", "--focal", "50", "--near", "0"],
      message: "Limite proche : doit être un nombre supérieur à 0, pas « 0 ».",
      invalid: ["planning-plan-near"],
    },
    {
      command: ["plan", "--format", "8", "--focal", "50", "--near", "3", "--far", "2"],
      message: "Limite éloignée : doit être au-delà de la limite proche (3,000 m).",
      invalid: ["planning-plan-far"],
    },
    {
      command: ["table", "--format", "8", "--aperture", "8", "--distance", "2"],
      message: "Focale : une valeur est attendue.",
      invalid: ["planning-focal"],
    },
    {
      command: ["table", "--size", "36", "x", "--focal", "50", "--aperture", "8", "--distance", "2"],
      message: "Côtés du format : « x » n'est pas un nombre.",
      invalid: ["planning-larg", "planning-haut"],
    },
    {
      command: ["bracket", "--format", "8", "--focal", "50", "--near", "2"],
      message: "Ouverture : une valeur est attendue.",
      invalid: ["planning-bracket-aperture"],
    },
    {
      command: ["chart", "--format", "8", "--focal", "50", "--aperture", "8", "--from", "5", "--to", "2"],
      message: "Distance finale : doit être au-delà de la distance de départ (5,000 m).",
      invalid: ["planning-chart-to"],
    },
  ];

  it("shows the French message in the tool, marks the field it names, and clears both once corrected", async () => {
    const page = await freshPage();
    for (const { command, message, invalid } of REFUSED) {
      await enterCommand(page, command);
      const console = desktopPlanning(command);
      assert.equal(console.status, 2);
      const tool = command[0];
      const shown = await page.$eval(`#planning-${tool}-result`, (r) => ({ error: r.querySelector(".planning-error")?.textContent, table: !!r.querySelector("table, svg") }));
      assert.deepEqual(shown, { error: message, table: false }, command.join(" "));
      const marked = await page.$$eval("#planning [aria-invalid=true]", (e) => e.map((x) => [x.id, x.getAttribute("aria-describedby").split(" ").at(-1)]));
      assert.deepEqual(marked, invalid.map((id) => [id, `planning-${tool}-error`]), command.join(" "));
      await enterCommand(page, [tool, "--format", "8", "--focal", "50", ...{ table: ["--aperture", "8", "--distance", "2"], plan: ["--near", "2"], bracket: ["--aperture", "8", "--near", "5"], chart: ["--aperture", "8", "--from", "1", "--to", "10"] }[tool]]);
      assert.equal(await page.$$eval(`#planning-${tool}-result .planning-error, #planning [aria-invalid=true]`, (e) => e.length), 0);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe("chart", () => {
  // The chart's texts in the console's SVG, its markup's escapes undone.
  const consoleTexts = (svg) =>
    [...svg.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((m) =>
      m[1].replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"').replace(/&#39;/g, "'").replace(/&amp;/g, "&"));

  for (const [language, apertures, from] of [["fr-FR", ["4", "8", "16"], "0,5"], ["en-US", ["11"], "0.5"]]) {
    it(`is inline SVG with one band per aperture and the console's texts (${apertures.length} apertures, ${language})`, async () => {
      const page = await freshPage({ language });
      const command = ["chart", "--format", "8", "--focal", "50", ...apertures.flatMap((n) => ["--aperture", n]), "--from", from, "--to", "50"];
      await enterCommand(page, command);
      const shown = await page.$eval("#planning-chart-result", (r) => {
        const svg = r.querySelector("svg");
        return {
          namespace: svg?.namespaceURI,
          isSvg: svg instanceof SVGSVGElement,
          bands: svg?.querySelectorAll("polygon").length,
          texts: [...(svg?.querySelectorAll("text") ?? [])].map((t) => t.textContent),
          label: svg?.getAttribute("aria-label"),
          width: svg?.getBoundingClientRect().width,
          room: r.getBoundingClientRect().width,
        };
      });
      const console = desktopPlanning([...command, "--separator", language === "en-US" ? "." : ","]);
      assert.equal(shown.namespace, "http://www.w3.org/2000/svg");
      assert.equal(shown.isSvg, true);
      assert.equal(shown.bands, apertures.length);
      assert.deepEqual(shown.texts, consoleTexts(console.out));
      assert.equal(shown.label, "Limites de netteté selon la distance de mise au point");
      assert.ok(shown.width > 0 && shown.width <= shown.room + 1, `chart ${shown.width} px in ${shown.room} px`);
      await page.close();
    });
  }
});

describe("chart on a phone", () => {
  it("keeps its texts at their designed size at 390 pixels, scrolling sideways inside the page", async () => {
    const page = await freshPage({ width: 390, height: 900 });
    await enterCommand(page, ["chart", "--format", "8", "--focal", "50", "--aperture", "4", "--aperture", "8", "--from", "0,5", "--to", "50"]);
    const shown = await page.$eval("#planning-chart-result", (r) => {
      const svg = r.querySelector("svg");
      const sizes = [...svg.querySelectorAll("text")].map((t) => Number(getComputedStyle(t).fontSize.replace("px", "")) * (svg.getBoundingClientRect().width / svg.viewBox.baseVal.width));
      const figure = r.querySelector("figure");
      return { smallest: Math.min(...sizes), scrolls: figure.scrollWidth > figure.clientWidth, page: document.documentElement.scrollWidth };
    });
    assert.ok(shown.smallest >= 11.9, `texts ${shown.smallest} px high`);
    assert.equal(shown.scrolls, true);
    assert.ok(shown.page <= 390, `page ${shown.page} px wide`);
    await page.close();
  });
});

describe("camera", () => {
  const cameraShown = (page) =>
    page.evaluate(() => {
      const value = (id) => document.getElementById(id).value;
      return {
        format: value("planning-format"),
        sides: document.getElementById("planning-larg").closest(".planning-field").hidden ? null : [value("planning-larg"), value("planning-haut")],
        focal: value("planning-focal"),
        coc: value("planning-coc"),
      };
    });

  // Steps in the calculator, then the camera the planning part shows.
  const STARTS = [
    { name: "the calculator's defaults", steps: [], camera: { format: "8", sides: null, focal: "50", coc: "" } },
    {
      name: "a format and a focal length chosen from the lists",
      steps: [["choose", "Format", "6 x 6 cm"], ["choose", "Focale", "100 mm"]],
      camera: { format: "10", sides: null, focal: "100", coc: "" },
    },
    {
      name: "the other format, the other focal length and an imposed circle",
      steps: [
        ["choose", "Format", "Autre Format (mm)"], ["type", "FrmH", "30"], ["type", "FrmV", "20"],
        ["choose", "Focale", "Autre focale"], ["type", "FocDiff", "42"], ["click", "CalculCoC-1"], ["type", "CConf", "0,025"],
      ],
      camera: { format: "12", sides: ["30", "20"], focal: "42", coc: "0,025" },
    },
  ];

  const perform = async (page, [kind, name, text]) => {
    if (kind === "choose") await chooseEntry(page, name, text);
    else if (kind === "type") await replaceText(page, name, text);
    else await page.click(`#${name}`);
  };

  for (const { name, steps, camera } of STARTS) {
    it(`starts from and follows the calculator: ${name}`, async () => {
      const page = await freshPage();
      for (const step of steps) await perform(page, step);
      assert.deepEqual(await cameraShown(page), camera);
      await page.close();
    });
  }

  it("stops following once edited here, until Reprendre les valeurs du calculateur", async () => {
    const page = await freshPage();
    await replaceText(page, "planning-focal", "85");
    await chooseEntry(page, "Focale", "100 mm");
    await chooseEntry(page, "Format", "6 x 6 cm");
    assert.deepEqual(await cameraShown(page), { format: "8", sides: null, focal: "85", coc: "" });
    assert.match(await page.$eval("#planning-follow-note", (e) => e.textContent), /ne suivent plus/);
    await page.click("#planning-follow");
    assert.deepEqual(await cameraShown(page), { format: "10", sides: null, focal: "100", coc: "" });
    await chooseEntry(page, "Focale", "35 mm");
    assert.equal((await cameraShown(page)).focal, "35");
    await page.close();
  });
});

describe("keyboard, screen readers and widths", () => {
  it("Tab reaches the part after the calculator, Enter in a field computes, results land in a live region", async () => {
    const page = await freshPage();
    await page.focus("#ValDef");
    const reached = [];
    for (let k = 0; k < 6; ++k) {
      await page.keyboard.press("Tab");
      reached.push(await page.evaluate(() => document.activeElement?.id));
    }
    assert.deepEqual(reached, ["planning-format", "planning-focal", "planning-coc", "planning-follow", "planning-table-aperture", "planning-table-distance"]);
    await page.focus("#planning-plan-far");
    await page.keyboard.press("Enter");
    assert.equal((await shownTable(page, "plan")).rows[0].Ouverture, "F/16");
    assert.equal(await page.$eval("#planning-plan-result", (r) => r.getAttribute("aria-live")), "polite");
    await page.close();
  });

  for (const [width, label] of [[1100, "wide"], [390, "narrow"]]) {
    it(`axe-core finds no violation with every tool's result and an error shown, ${label} screen`, async () => {
      const page = await freshPage({ width, height: 900 });
      for (const tool of ["table", "bracket", "chart"]) await page.click(`#planning-${tool}-run`);
      await enterCommand(page, ["plan", "--format", "8", "--focal", "50", "--near", "0"]);
      assert.deepEqual(await axeViolations(page), []);
      await page.close();
    });
  }

  // Where the part stands for each width: beside the window, or below it and no wider.
  const PLACES = [
    [1700, "beside"],
    [1100, "below"],
    [390, "below"],
  ];
  for (const [width, place] of PLACES) {
    it(`stands ${place} the calculator at ${width} pixels, the page never wider than the screen`, async () => {
      const page = await freshPage({ width, height: 900 });
      for (const tool of ["table", "plan", "bracket", "chart"]) await page.click(`#planning-${tool}-run`);
      const geometry = await page.evaluate(() => {
        const box = (id) => document.getElementById(id).getBoundingClientRect();
        const [calculator, planning] = [box("window"), box("planning")];
        return {
          beside: planning.left >= calculator.right && planning.top < calculator.bottom,
          below: planning.top >= calculator.bottom && planning.width <= calculator.width + 1,
          scroll: document.documentElement.scrollWidth,
        };
      });
      assert.equal(geometry[place], true, JSON.stringify(geometry));
      assert.ok(geometry.scroll <= width, `page ${geometry.scroll} px wide`);
      await page.close();
    });
  }
});
