// The page's planning part as a user meets it: results that follow every keystroke, refusals in
// French at their field (marked at once, worded after a pause), the camera that follows the
// calculator, the chart with its words for screen readers and its colours as the legend names
// them, and the part read by keyboard and by axe-core.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { inflateSync } from "node:zlib";
import { axeViolations, chooseEntry, desktopPlanning, replaceText } from "./harness.mjs";
import { TOOLS, TOOL_FIELDS, addressOf, enterCommand, fieldRefusal, openAt, planningSite, setText, shownFigures } from "./planning-driver.mjs";

const freshPage = planningSite();
const PAUSE_MS = 700;
const rowCount = async (page, tool) => (await shownFigures(page, tool))?.rows.length ?? 0;

describe("live results", () => {
  it("every tool shows its results from the start, with no button to press for them", async () => {
    const page = await freshPage();
    for (const tool of TOOLS) assert.ok(await page.$(`#planning-${tool}-result table`), tool);
    assert.equal(await page.$("#planning-chart-result svg") !== null, true);
    // The buttons take the figures elsewhere: none computes them.
    const buttons = await page.$$eval("#planning button", (b) => b.map((x) => x.textContent));
    assert.deepEqual([...new Set(buttons)].sort(), ["Copier en CSV", "Copier le lien", "Imprimer", "Reprendre les valeurs du calculateur", "Vider la liste"]);
    await page.close();
  });

  it("follow each keystroke; text not yet a number empties the tool and marks its field, its sentence after a pause", async () => {
    const page = await freshPage();
    await setText(page, "planning-table-distance", "2");
    await page.focus("#planning-table-aperture");
    await page.$eval("#planning-table-aperture", (e) => e.select());
    // The apertures typed one key at a time: rows follow each key.
    const steps = [["8", 1], [" ", 1], ["1", 2], ["6", 2], [" ", 2], ["x", 0], ["Backspace", 2], ["4", 3]];
    for (const [key, rows] of steps) {
      if (key.length > 1) await page.keyboard.press(key);
      else await page.keyboard.type(key);
      assert.equal(await rowCount(page, "table"), rows, `after ${key}`);
      const refusal = await fieldRefusal(page, "planning-table-aperture");
      assert.equal(refusal.invalid, rows === 0, `after ${key}`);
      // No sentence flashes while typing.
      assert.deepEqual(refusal.said, [], `after ${key}`);
    }
    assert.deepEqual((await shownFigures(page, "table")).rows.map((r) => r["Ouverture N"]), ["8", "16", "4"]);

    await page.keyboard.type("x");
    await new Promise((done) => setTimeout(done, PAUSE_MS + 200));
    assert.deepEqual(await fieldRefusal(page, "planning-table-aperture"), {
      invalid: true,
      said: ["Ouverture : « 4x » n'est pas un nombre. Attendu : un ou plusieurs nombres supérieurs à 0, séparés par des espaces."],
    });
    assert.equal(await page.$("#planning-table-result table"), null);
    // The other tools are untouched.
    for (const tool of ["plan", "bracket", "chart"]) assert.ok(await page.$(`#planning-${tool}-result table`), tool);
    await page.keyboard.press("Backspace");
    assert.deepEqual(await fieldRefusal(page, "planning-table-aperture"), { invalid: false, said: [] });
    assert.equal(await rowCount(page, "table"), 3);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it("written over the results shown, are the ones a page opened afresh on the same inputs draws", async () => {
    const page = await freshPage();
    const fresh = await freshPage.open();
    const results = (p) => p.$$eval(".planning-result", (boxes) => boxes.map((box) => box.outerHTML));
    // Rows changed, added and taken away; one row read down and back; a refusal; the headings
    // in feet; the chart redrawn.
    const steps = [
      ["planning-table-aperture", "2 4 8 11 16"], ["planning-table-distance", "1 2 3 4 5 7 10 20 30 500"], ["planning-table-distance", "1 2 3"],
      ["planning-table-aperture", "8"], ["planning-table-distance", "3"], ["planning-table-aperture", "2 32"], ["planning-table-distance", "0,3 x"],
      ["planning-table-distance", "0,3 100 200"], ["planning-chart-to", "500"], ["planning-chart-aperture", "2 4 8 11 16"], ["planning-focal", "85"],
    ];
    for (const [id, text] of steps) {
      await setText(page, id, text);
      await openAt(fresh, await addressOf(page));
      assert.deepEqual(await results(page), await results(fresh), `${id}: ${text}`);
    }
    await page.select("#planning-units", "ft");
    await openAt(fresh, await addressOf(page));
    assert.deepEqual(await results(page), await results(fresh), "in feet");
    assert.deepEqual([...page.errors, ...fresh.errors], []);
    await Promise.all([page.close(), fresh.close()]);
  });

  it("leaving a refused field says why at once; a camera field refused empties every tool", async () => {
    const page = await freshPage();
    await setText(page, "planning-focal", "5o");
    // The hyperfocal card takes its own focal lengths.
    for (const tool of TOOLS.filter((t) => t !== "hyper")) assert.equal(await page.$(`#planning-${tool}-result table`), null, tool);
    await page.keyboard.press("Tab");
    assert.deepEqual(await fieldRefusal(page, "planning-focal"), {
      invalid: true,
      said: ["Focale : « 5o » n'est pas un nombre. Attendu : un nombre supérieur à 0."],
    });
    await setText(page, "planning-focal", "50");
    for (const tool of TOOLS) assert.ok(await page.$(`#planning-${tool}-result table`), tool);
    assert.deepEqual(await fieldRefusal(page, "planning-focal"), { invalid: false, said: [] });
    await page.close();
  });
});

describe("refused input", () => {
  // Each command the console refuses, the French sentence the page says at the field it names.
  const REFUSED = [
    [["plan", "--format", "8", "--focal", "50", "--near", "0"], "Limite proche : doit être un nombre supérieur à 0, pas « 0 ».", ["planning-plan-near"]],
    [["plan", "--format", "8", "--focal", "50", "--near", "3", "--far", "2"], "Limite éloignée : doit être au-delà de la limite proche (3,000 m).", ["planning-plan-far"]],
    [["plan", "--format", "8", "--focal", "50", "--near", "0,04"], "Limite proche : doit être au-delà de la focale (0,05000 m).", ["planning-plan-near"]],
    [["table", "--format", "8", "--aperture", "8", "--distance", "2"], "Focale : une valeur est attendue.", ["planning-focal"]],
    [["table", "--format", "8", "--focal", "50", "--coc", "-1", "--aperture", "8", "--distance", "2"], "Cercle de confusion : doit être un nombre supérieur à 0, pas « -1 ».", ["planning-coc"]],
    [["table", "--size", "36", "x", "--focal", "50", "--aperture", "8", "--distance", "2"], "Côtés du format : « x » n'est pas un nombre. Attendu : un nombre supérieur à 0.", ["planning-larg", "planning-haut"]],
    [["table", "--format", "8", "--focal", "50", "--aperture", "8"], "Distance de mise au point : une valeur est attendue.", ["planning-table-distance"]],
    [["bracket", "--format", "8", "--focal", "50", "--near", "2"], "Ouverture : une valeur est attendue.", ["planning-bracket-aperture"]],
    [["bracket", "--format", "8", "--focal", "50", "--aperture", "8", "--near", "0,0500001"], "Limite proche : la série prendrait plus de 1000 vues : choisir une limite proche plus éloignée.", ["planning-bracket-near"]],
    [["chart", "--format", "8", "--focal", "50", "--aperture", "8", "--from", "5", "--to", "2"], "Distance finale : doit être au-delà de la distance de départ (5,000 m).", ["planning-chart-to"]],
  ];

  it("says the French sentence at the field named, tied to it, the tool's results emptied; cleared once corrected", async () => {
    const page = await freshPage();
    for (const [command, message, fields] of REFUSED) {
      await enterCommand(page, command);
      await page.keyboard.press("Tab");
      const tool = command[0];
      assert.equal(desktopPlanning(command).status, 2, command.join(" "));
      assert.equal(await page.$(`#planning-${tool}-result table, #planning-${tool}-result svg`), null, command.join(" "));
      const marked = await page.$$eval("#planning [aria-invalid=true]", (e) => e.map((x) => x.id));
      assert.deepEqual(marked, fields, command.join(" "));
      for (const id of fields) assert.deepEqual(await fieldRefusal(page, id), { invalid: true, said: [message] }, `${command.join(" ")}: ${id}`);
      await enterCommand(page, [tool, "--format", "8", "--focal", "50", ...{ table: ["--aperture", "8", "--distance", "2"], plan: ["--near", "2"], bracket: ["--aperture", "8", "--near", "5"], chart: ["--aperture", "8", "--from", "1", "--to", "10"] }[tool]]);
      assert.equal(await page.$$eval("#planning [aria-invalid=true]", (e) => e.length), 0, command.join(" "));
      assert.equal(await page.$$eval("#planning .planning-error", (e) => e.map((x) => x.textContent).join("")), "", command.join(" "));
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

// What a phone or a screen reader meets on the whole page: no console flag, no program name, no
// field name of the console's output and no English word, in texts or in accessible names.
const CONSOLE_WORDS = /--[a-z]|calvora-calc|\b(DistMin|DistMax|HyperFoc|Nd|Avertissement|aucune-ouverture|Calculer|the|of|and|is|not|must|missing|given|beyond|needs|value|aperture|near|far|from|focus|focal|chart|bracket|shot|rows?|depth|limit|unknown|usage|help|sharp|stack|error|number|width|height)\b/;

function pageWords() {
  const texts = [document.title];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node; (node = walker.nextNode()); ) if (!node.parentElement.closest("script, style, noscript")) texts.push(node.textContent);
  for (const e of document.querySelectorAll("[aria-label], [title], [placeholder], [alt]")) {
    for (const a of ["aria-label", "title", "placeholder", "alt"]) if (e.hasAttribute(a)) texts.push(e.getAttribute(a));
  }
  for (const e of document.querySelectorAll("[data-label]")) texts.push(e.dataset.label);
  return texts.join("\n");
}

describe("words on the page", () => {
  it("are French, with every tool's results shown and with refusals said", async () => {
    const page = await freshPage();
    await setText(page, "planning-plan-near", "0,4");
    await setText(page, "planning-plan-far", "");
    const shown = await page.evaluate(pageWords);
    assert.equal(shown.match(CONSOLE_WORDS)?.[0], undefined);
    assert.match(shown, /Aucune ouverture de la liste/);
    for (const [id, text] of [["planning-table-aperture", "a"], ["planning-plan-far", "0,2"], ["planning-bracket-near", "b"], ["planning-chart-to", "c"]]) {
      await setText(page, id, text);
      await page.keyboard.press("Tab");
    }
    const refused = await page.evaluate(pageWords);
    assert.match(refused, /doit être au-delà de la limite proche/);
    assert.equal(refused.match(CONSOLE_WORDS)?.[0], undefined);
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
    it(`starts from and follows the calculator, the results with it: ${name}`, async () => {
      const page = await freshPage();
      for (const step of steps) await perform(page, step);
      assert.deepEqual(await cameraShown(page), camera);
      const caption = await page.$eval("#planning-plan-result caption", (c) => c.textContent);
      assert.ok(caption.includes(`focale ${camera.focal} mm`), caption);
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

// The colour of one pixel of the page's picture (page coordinates), from a PNG of a few pixels
// there: whatever the row's filter, its first pixel is stored as it is.
async function pixel(page, [x, y]) {
  const png = Buffer.from(await page.screenshot({ clip: { x, y, width: 2, height: 2 } }));
  const chunks = [];
  for (let at = 8; at < png.length; ) {
    const length = png.readUInt32BE(at);
    const type = png.toString("ascii", at + 4, at + 8);
    if (type === "IDAT") chunks.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const [, r, g, b] = inflateSync(Buffer.concat(chunks));
  return [r, g, b];
}

describe("chart", () => {
  it("is inline SVG with a title and a description, the console's texts, and its figures as a table", async () => {
    const page = await freshPage();
    const command = ["chart", "--format", "8", "--focal", "50", "--aperture", "4", "--aperture", "8", "--aperture", "16", "--from", "0,5", "--to", "50"];
    await enterCommand(page, command);
    const shown = await page.$eval("#planning-chart-result", (r) => {
      const svg = r.querySelector("svg");
      const label = (attr) => svg.getAttribute(attr).split(" ").map((id) => document.getElementById(id).textContent).join(" ");
      return {
        isSvg: svg instanceof SVGSVGElement,
        role: svg.getAttribute("role"),
        title: label("aria-labelledby"),
        desc: label("aria-describedby"),
        bands: svg.querySelectorAll("polygon").length,
        texts: [...svg.querySelectorAll("text")].map((t) => t.textContent),
        table: !!r.querySelector("details table"),
      };
    });
    const console = desktopPlanning(command);
    const texts = [...console.out.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((m) => m[1].replace(/&amp;/g, "&"));
    assert.equal(shown.isSvg, true);
    assert.equal(shown.role, "img");
    assert.equal(shown.title, "Limites de netteté selon la distance de mise au point");
    assert.match(shown.desc, /de 0,5000 m à 50,000 m.*F\/4, hyperfocale \d+,\d+ m ; F\/8, hyperfocale .* ; F\/16, hyperfocale /);
    assert.equal(shown.bands, 3);
    assert.deepEqual(shown.texts, texts);
    assert.equal(shown.table, true);
    await page.close();
  });

  it("where bands overlap, shows the colour the legend gives the aperture sharp there", async () => {
    const page = await freshPage({ width: 1100, height: 900 });
    await enterCommand(page, ["chart", "--format", "8", "--focal", "50", "--aperture", "4", "--aperture", "16", "--from", "1", "--to", "10"]);
    // Points on the line limit = focus distance, sharp at every aperture, and the legend's swatches.
    const spots = await page.$eval("#planning-chart-result svg", (svg) => {
      const matrix = svg.getScreenCTM();
      const at = (x, y) => {
        const p = new DOMPoint(x, y).matrixTransform(matrix);
        return [Math.round(p.x + scrollX), Math.round(p.y + scrollY)];
      };
      const line = [...svg.querySelectorAll("line")].find((l) => l.getAttribute("stroke") === "#212529" && l.getAttribute("x1") !== l.getAttribute("x2"));
      const [x1, y1, x2, y2] = ["x1", "y1", "x2", "y2"].map((a) => Number(line.getAttribute(a)));
      const swatches = [...svg.querySelectorAll("rect[width='18']")].map((r) => at(Number(r.getAttribute("x")) + 9, Number(r.getAttribute("y")) + 7));
      // Just under the line, at 4 m, away from the grid: sharp at both apertures.
      return { inside: at(x1 + (x2 - x1) * 0.6, y1 + (y2 - y1) * 0.6 + 12), swatches };
    });
    const [f4, f16] = [await pixel(page, spots.swatches[0]), await pixel(page, spots.swatches[1])];
    assert.notDeepEqual(f4, f16);
    assert.deepEqual(await pixel(page, spots.inside), f4);
    await page.close();
  });

  it("keeps its texts at their designed size on a phone, scrolling sideways inside its frame", async () => {
    const page = await freshPage({ width: 390, height: 900 });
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

describe("keyboard and screen readers", () => {
  it("Tab reaches the part after the calculator, field after field", async () => {
    const page = await freshPage();
    await page.focus("#ValDef");
    const reached = [];
    for (let k = 0; k < 7; ++k) {
      await page.keyboard.press("Tab");
      reached.push(await page.evaluate(() => document.activeElement?.id));
    }
    assert.deepEqual(reached, ["planning-body", "planning-format", "planning-focal", "planning-coc", "planning-follow", "planning-table-aperture", "planning-table-distance"]);
    await page.close();
  });

  for (const [width, label] of [[1100, "wide"], [390, "narrow"]]) {
    it(`axe-core finds no violation with every tool's results, then with each field refused, ${label} screen`, async () => {
      const page = await freshPage({ width, height: 900 });
      await page.$eval("#planning-chart-result details", (d) => (d.open = true));
      assert.deepEqual(await axeViolations(page), [], "results");
      const fields = ["planning-focal", "planning-coc", ...TOOLS.flatMap((tool) => TOOL_FIELDS[tool].map((f) => `planning-${tool}-${f}`))];
      for (const id of fields) {
        const before = await page.$eval(`#${id}`, (e) => e.value);
        await setText(page, id, "?");
        await page.keyboard.press("Tab");
        assert.equal((await fieldRefusal(page, id)).said.length, 1, id);
        assert.deepEqual(await axeViolations(page), [], id);
        await setText(page, id, before);
      }
      await page.close();
    });
  }
});
