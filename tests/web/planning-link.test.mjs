// Links that open the same settings: every input of the calculator and of each planning tool
// through a link and back; damaged, foreign and other-build links restore what they can and say
// the rest.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { replaceText, waitForResults } from "./harness.mjs";
import { addressOf, openAt, planningSite, setText } from "./planning-driver.mjs";

const freshPage = planningSite();

// Every field of the planning part with its value.
const fieldValues = (page) =>
  page.$$eval("#planning input[id^=planning-], #planning select[id^=planning-]", (controls) => Object.fromEntries(controls.map((c) => [c.id, c.value])));

describe("links", () => {
  it("carry every input of the calculator and of each tool, and open them again before the stored ones", async () => {
    const page = await freshPage();
    // The calculator's inputs, then every planning field changed from its start.
    await replaceText(page, "Distance", "3,5");
    await page.click("#CalculCoC-1");
    await replaceText(page, "CConf", "0,021");
    const controls = await page.$$eval("#planning input[id^=planning-], #planning select[id^=planning-]", (cs) => cs.map((c) => ({ id: c.id, select: c.tagName === "SELECT", options: c.tagName === "SELECT" ? [...c.options].map((o) => o.value) : [] })));
    const values = {
      "planning-larg": "30", "planning-haut": "20", "planning-focal": "85", "planning-coc": "0,025",
      "planning-table-aperture": "4 11", "planning-table-distance": "1,5 7", "planning-plan-near": "2,5", "planning-plan-far": "9",
      "planning-bracket-aperture": "11", "planning-bracket-near": "3", "planning-chart-aperture": "2 16", "planning-chart-from": "1",
      "planning-chart-to": "40", "planning-hyper-focal": "28 105", "planning-hyper-aperture": "5,6 22",
    };
    for (const { id, select, options } of controls) {
      if (select) {
        await page.select(`#${id}`, options.at(id === "planning-format" ? -1 : 1));
      } else {
        await setText(page, id, values[id] ?? "7");
      }
    }
    const shown = await fieldValues(page);
    const url = await addressOf(page);
    assert.match(url, /#v=1&calc=/);
    const other = await freshPage();
    // Other settings stored: the link's win.
    await replaceText(other, "Distance", "12");
    await openAt(other, url);
    assert.deepEqual(await fieldValues(other), shown);
    assert.equal(await other.$eval("#Distance", (e) => e.value), "3,5");
    assert.equal(await other.$eval("#CConf", (e) => e.value), "0,021");
    assert.equal(other.url(), url);
    assert.equal(await other.$eval("#planning-link-note", (e) => e.textContent), "");
    assert.deepEqual([...page.errors, ...other.errors], []);
    await Promise.all([page.close(), other.close()]);
  });

  it("damaged, foreign or from another build: what can be read is restored, the rest is said", async () => {
    const page = await freshPage();
    const base = page.url().replace(/#.*/, "");
    const cases = [
      { hash: "#v=9&planning-table-aperture=5,6&planning-nope=1", restored: { "planning-table-aperture": "5,6" }, said: ["autre version", "planning-nope"] },
      { hash: "#v=1&planning-format=99&outil=zzz&planning-hyper-focal=35", restored: { "planning-hyper-focal": "35" }, said: ["« 99 »", "zzz"] },
      { hash: "#v=1&calc=%FF%00garbage%0Aline&planning-plan-near=4", restored: { "planning-plan-near": "4" }, said: ["calculateur"] },
      { hash: "#%%%&&&==", restored: {}, said: ["version"] },
      { hash: "#utm=x&foo", restored: {}, said: ["« utm »"] },
    ];
    for (const { hash, restored, said } of cases) {
      await openAt(page, base + hash);
      const values = await fieldValues(page);
      for (const [id, value] of Object.entries(restored)) assert.equal(values[id], value, hash);
      const note = await page.$eval("#planning-link-note", (e) => e.textContent);
      for (const words of said) assert.ok(note.includes(words), `${hash}: ${note}`);
      // The page works on: its tools show figures.
      assert.ok(await page.$("#planning-hyper-result table"), hash);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it("metres or feet, the choice kept", async () => {
    const page = await freshPage();
    const label = () => page.$eval("label[for=planning-table-distance]", (e) => e.textContent);
    assert.match(await label(), /\(m\)$/);
    await page.select("#planning-units", "ft");
    const cell = await page.$eval("#planning-hyper-result td:nth-child(3)", (e) => e.textContent);
    assert.match(cell, /^\d+ ft \d+ in$/);
    // The fields' labels follow, and a refusal names its distance in feet too.
    assert.match(await label(), /\(ft\)$/);
    await setText(page, "planning-plan-near", "0,1");
    await page.waitForFunction(() => document.getElementById("planning-plan-near-error").textContent.includes("(2,0 in)"));
    await page.reload();
    await waitForResults(page);
    await page.waitForSelector("#planning-hyper-result table");
    assert.equal(await page.$eval("#planning-units", (e) => e.value), "ft");
    await page.close();
  });

  it("feet at first in English where the browser's languages name the United States", async () => {
    const cases = [
      { languages: ["en-US", "en"], units: "ft" },
      { languages: ["en", "en-US"], units: "ft" },
      { languages: ["en-GB"], units: "m" },
      { languages: ["fr-FR", "en-US"], units: "m" },
      { languages: ["de-DE", "en-US"], units: "m" },
    ];
    for (const { languages, units } of cases) {
      const page = await freshPage({ language: languages });
      assert.equal(await page.$eval("#planning-units", (e) => e.value), units, languages.join(", "));
      await page.close();
    }
    // A unit chosen is kept against the default.
    const page = await freshPage({ language: ["en-US"] });
    await page.select("#planning-units", "m");
    await page.reload();
    await waitForResults(page);
    await page.waitForSelector("#planning-hyper-result table");
    assert.equal(await page.$eval("#planning-units", (e) => e.value), "m");
    await page.close();
  });
});
