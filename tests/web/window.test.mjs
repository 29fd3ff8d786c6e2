// The page's window against the desktop's rules: first state, completion while typing in a
// list, enabling and focus moves, the circle-of-confusion mode, the defaults button, tints,
// and the inputs kept across a reload.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { chooseEntry, desktopCalc, focused, listField, pageResults, parseResultLine, replaceText, siteInBrowser, stateOf, waitForResults } from "./harness.mjs";

const openPage = siteInBrowser();

// Each test starts from a fresh origin storage, in French.
async function freshWindow(options) {
  const page = await openPage(options);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await waitForResults(page);
  return page;
}

const OTHER_FORMAT = ["FrmDiff", "FrmH", "FrmV"];
const OTHER_FOCAL = ["AutreFoc", "FocDiff"];
const enabledOf = async (page, names) =>
  Object.fromEntries(Object.entries(await stateOf(page, names)).map(([n, s]) => [n, s.enabled]));
const all = (names, value) => Object.fromEntries(names.map((n) => [n, value]));

describe("first state", () => {
  it("shows the desktop's first window: default inputs and the results calvora-calc prints", async () => {
    const page = await freshWindow();
    assert.equal(await page.evaluate(() => navigator.language), "fr-FR");
    assert.deepEqual(await listField(page, "Format"), { text: "24 x 36 mm [35 mm]", highlighted: "", index: 8 });
    assert.equal((await listField(page, "Focale")).text, "50 mm");
    assert.equal((await listField(page, "Ouverture")).text, "F/5,6");
    assert.equal(await page.$eval("#Distance", (e) => e.value), "10");
    assert.equal(await page.$eval("#CalculCoC-0", (e) => e.checked), true);
    // The default distance ran FormatChange (other format off); nothing ran FocaleChange.
    assert.deepEqual(await enabledOf(page, [...OTHER_FORMAT, ...OTHER_FOCAL]), all([...OTHER_FORMAT, ...OTHER_FOCAL], false));
    const visible = await stateOf(page, ["CConf", "Label9", "CercleConf"]);
    assert.deepEqual([visible.CConf.visible, visible.Label9.visible, visible.CercleConf.visible], [false, true, true]);
    assert.deepEqual(await pageResults(page), parseResultLine(desktopCalc("\n")));
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe("completion while typing in a list", () => {
  // The worked examples: each row types into the field as the previous row left it.
  const rows = [
    { list: "Focale", start: true, keys: "1", text: "10 mm", highlighted: "0 mm", index: 3 },
    { list: "Focale", keys: "0", text: "10 mm", highlighted: " mm", index: 3 },
    { list: "Focale", keys: "0", text: "100 mm", highlighted: " mm", index: 14 },
    { list: "Focale", start: true, keys: "7", text: "7 mm", highlighted: " mm", index: 2 },
    { list: "Focale", keys: "5", text: "75", highlighted: "", index: -1 },
    { list: "Focale", keys: "Backspace", text: "7", highlighted: "", index: -1 },
    // The field keeps the letters as typed and adds the rest of the entry.
    { list: "Ouverture", start: true, keys: "f/1", text: "f/1", highlighted: "", index: 0 },
    { list: "Ouverture", keys: ",", text: "f/1,4", highlighted: "4", index: 1 },
    { list: "Format", start: true, keys: "6 x 9", text: "6 x 9 cm", highlighted: " cm", index: 11 },
  ];
  it("follows the list rule key by key, and the results follow the selection", async () => {
    const page = await freshWindow();
    for (const row of rows) {
      if (row.start) {
        // As after tabbing into the list: its whole text highlighted.
        await page.focus(`#${row.list}`);
        await page.$eval(`#${row.list}`, (e) => e.select());
      }
      if (row.keys === "Backspace") await page.keyboard.press("Backspace");
      else await page.keyboard.type(row.keys);
      const { list, keys, start, ...expected } = row;
      assert.deepEqual(await listField(page, list), expected, `${list} after "${keys}"`);
    }
    // The desktop gets the same selections in the same order; its last line is the page's state.
    const history = rows.map((r) => `${r.list}=${r.index}\n`).join("");
    const desktop = parseResultLine(desktopCalc(history).trimEnd().split("\n").at(-1));
    assert.deepEqual(await pageResults(page), desktop);
    await page.close();
  });
});

describe("other format and other focal length", () => {
  it("choosing the last entry enables its fields and moves the focus there, whole text highlighted", async () => {
    const page = await freshWindow();
    await chooseEntry(page, "Format", "Autre Format (mm)");
    assert.deepEqual(await enabledOf(page, OTHER_FORMAT), all(OTHER_FORMAT, true));
    assert.equal(await focused(page), "FrmH");
    await page.keyboard.type("36");
    await page.keyboard.press("Tab");
    await page.$eval("#FrmV", (e) => e.focus());
    await page.keyboard.type("24");
    const desktop = parseResultLine(desktopCalc("FrmH=36\tFrmV=24\tFormat=12\n"));
    assert.deepEqual(await pageResults(page), desktop);

    // Another aperture by arrow key, Format still on its last entry: the focus stays in the
    // aperture list, so a second key steps on, and typing there leaves the width alone.
    await page.focus("#Ouverture");
    await page.keyboard.press("ArrowDown");
    assert.equal((await listField(page, "Ouverture")).text, "F/8");
    assert.equal(await focused(page), "Ouverture");
    await page.keyboard.press("ArrowDown");
    assert.equal((await listField(page, "Ouverture")).text, "F/11");
    await page.$eval("#Ouverture", (e) => e.select());
    await page.keyboard.type("F/2,8");
    assert.equal((await listField(page, "Ouverture")).text, "F/2,8");
    assert.equal(await focused(page), "Ouverture");
    assert.equal(await page.$eval("#FrmH", (e) => e.value), "36");

    // Typing in Distance leaves the focus there.
    await page.focus("#Distance");
    await page.keyboard.type("5");
    assert.equal(await focused(page), "Distance");

    // Another format disables the three and keeps their texts.
    await chooseEntry(page, "Format", "6 x 6 cm");
    assert.deepEqual(await enabledOf(page, OTHER_FORMAT), all(OTHER_FORMAT, false));
    assert.deepEqual(await page.$$eval("#FrmH, #FrmV", (e) => e.map((x) => x.value)), ["36", "24"]);
    await page.close();
  });

  it("the other focal length enables and focuses FocDiff; another focal length disables it", async () => {
    const page = await freshWindow();
    await chooseEntry(page, "Focale", "Autre focale");
    assert.deepEqual(await enabledOf(page, OTHER_FOCAL), all(OTHER_FOCAL, true));
    assert.equal(await focused(page), "FocDiff");
    await page.keyboard.type("90");
    assert.deepEqual(await pageResults(page), parseResultLine(desktopCalc("Focale=21\tFocDiff=90\n")));
    await chooseEntry(page, "Focale", "35 mm");
    assert.deepEqual(await enabledOf(page, OTHER_FOCAL), all(OTHER_FOCAL, false));
    assert.equal(await page.$eval("#FocDiff", (e) => e.value), "90");
    await page.close();
  });

  it("a text that begins no entry leaves the list without selection and disables its fields", async () => {
    const page = await freshWindow();
    await chooseEntry(page, "Format", "Autre Format (mm)");
    await page.focus("#Format");
    await page.$eval("#Format", (e) => e.select());
    await page.keyboard.type("z");
    assert.deepEqual(await listField(page, "Format"), { text: "z", highlighted: "", index: -1 });
    assert.deepEqual(await enabledOf(page, OTHER_FORMAT), all(OTHER_FORMAT, false));
    await page.close();
  });
});

describe("circle of confusion mode", () => {
  it("Imposé shows CConf and hides the computed row; Calculé does the reverse", async () => {
    const page = await freshWindow();
    await page.click("#CalculCoC-1");
    let v = await stateOf(page, ["CConf", "Label9", "CercleConf"]);
    assert.deepEqual([v.CConf.visible, v.Label9.visible, v.CercleConf.visible], [true, false, false]);
    await page.type("#CConf", "0,05");
    assert.deepEqual(await pageResults(page), parseResultLine(desktopCalc("CalculCoC=1\tCConf=0,05\n")));
    await page.click("#CalculCoC-0");
    v = await stateOf(page, ["CConf", "Label9", "CercleConf"]);
    assert.deepEqual([v.CConf.visible, v.Label9.visible, v.CercleConf.visible], [false, true, true]);
    assert.deepEqual(await pageResults(page), parseResultLine(desktopCalc("\n")));
    await page.close();
  });
});

describe("defaults button", () => {
  it("puts the default inputs back, disables the other focal length and keeps its text", async () => {
    const page = await freshWindow();
    await chooseEntry(page, "Focale", "Autre focale");
    await page.keyboard.type("120");
    await chooseEntry(page, "Format", "6 x 9 cm");
    await page.click("#CalculCoC-1");
    await replaceText(page, "Distance", "3,5");
    await page.click("#ValDef");
    assert.equal((await listField(page, "Format")).text, "24 x 36 mm [35 mm]");
    assert.equal((await listField(page, "Focale")).text, "50 mm");
    assert.equal(await page.$eval("#Distance", (e) => e.value), "10");
    assert.equal(await page.$eval("#CalculCoC-0", (e) => e.checked), true);
    assert.deepEqual(await enabledOf(page, OTHER_FOCAL), all(OTHER_FOCAL, false));
    assert.equal(await page.$eval("#FocDiff", (e) => e.value), "120");
    assert.deepEqual(await pageResults(page), parseResultLine(desktopCalc("\n")));
    await page.close();
  });
});

describe("tints", () => {
  const cases = [
    { name: "a distance that is no number", edits: { Distance: "abc" }, line: "Distance=abc" },
    { name: "a distance shorter than the focal length", edits: { Distance: "0,01" }, line: "Distance=0,01" },
    { name: "an imposed circle of zero", radio: 1, edits: { CConf: "0" }, line: "CalculCoC=1\tCConf=0" },
    // No whole number of millimetres within 32 bits, then none below one.
    { name: "a focal length of 1E15 mm", other: true, edits: { FocDiff: "1E15" }, line: "Focale=21\tFocDiff=1E15" },
    { name: "a focal length of 0,001 mm", other: true, edits: { FocDiff: "0,001" }, line: "Focale=21\tFocDiff=0,001" },
  ];
  for (const c of cases) {
    it(`${c.name}: the same boxes emptied and tinted as the desktop, aria-invalid on each`, async () => {
      const page = await freshWindow();
      if (c.radio) await page.click(`#CalculCoC-${c.radio}`);
      if (c.other) await chooseEntry(page, "Focale", "Autre focale");
      for (const [edit, text] of Object.entries(c.edits)) await replaceText(page, edit, text);
      const desktop = parseResultLine(desktopCalc(`${c.line}\n`));
      assert.ok(desktop.tint.length > 0);
      if (c.other) assert.deepEqual([desktop.boxes.FocEquival, desktop.boxes.VitesseMin, desktop.tint.slice(-2)], ["", "", ["FocEquival", "VitesseMin"]]);
      assert.deepEqual(await pageResults(page), desktop);
      await page.close();
    });
  }
});

describe("inputs kept by the browser", () => {
  it("a reload restores the inputs from the nine lines kept in storage", async () => {
    const page = await freshWindow();
    await chooseEntry(page, "Format", "4,5 x 6 cm");
    await page.click("#CalculCoC-1");
    await page.type("#CConf", "0,02");
    await replaceText(page, "Distance", "7,5");
    const before = await pageResults(page);
    assert.equal(await page.evaluate(() => localStorage.getItem("calvora/UserCfg.txt")),
      "9\r\n11\r\n5\r\n\r\n\r\n\r\n0,02\r\n7,5\r\n1\r\n");
    await page.reload();
    await waitForResults(page);
    assert.equal((await listField(page, "Format")).text, "4,5 x 6 cm");
    assert.equal(await page.$eval("#CConf", (e) => e.value), "0,02");
    assert.equal(await page.$eval("#CalculCoC-1", (e) => e.checked), true);
    assert.equal((await stateOf(page, ["CConf"])).CConf.visible, true);
    assert.deepEqual(await pageResults(page), before);
    await page.close();
  });

  const damaged = [
    { name: "a foreign value", stored: '{"theme":"dark"}' },
    { name: "a truncated file", stored: "3\r\n4\r\n" },
    { name: "an index line that is no integer", stored: "x\r\n11\r\n5\r\n\r\n\r\n\r\n\r\n10\r\n0\r\n" },
  ];
  for (const d of damaged) {
    it(`${d.name} falls back to the defaults`, async () => {
      const page = await freshWindow();
      await page.evaluate((v) => localStorage.setItem("calvora/UserCfg.txt", v), d.stored);
      await page.reload();
      await waitForResults(page);
      assert.equal((await listField(page, "Format")).text, "24 x 36 mm [35 mm]");
      assert.deepEqual(await pageResults(page), parseResultLine(desktopCalc("\n")));
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});
