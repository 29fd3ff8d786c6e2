// The page in French or in English: the first of the browser's languages that is one of them, or
// French; the switch, whose choice the storage keeps; and in English the window, the results'
// words, the help, the page's own texts, its lang attribute, title, description and manifest.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { replaceText, servedSite, emulateLanguage, waitForResults } from "./harness.mjs";
import { frenchWordsIn } from "./french-words.mjs";

const served = servedSite();

// A page in a fresh context (its own storage) for a browser preferring `languages`.
async function visit(languages) {
  const context = await served.browser.createBrowserContext();
  const page = await context.newPage();
  await emulateLanguage(page, languages);
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.errors = errors;
  await page.goto(served.site.url);
  await waitForResults(page);
  page.closeAll = () => context.close();
  return page;
}

const speaking = (page) =>
  page.evaluate(() => ({
    lang: document.documentElement.lang,
    title: document.title,
    group: document.getElementById("GroupBox1-caption").textContent,
    description: document.querySelector("meta[name=description]").content,
    manifest: document.querySelector("link[rel=manifest]").getAttribute("href"),
    pressed: [...document.querySelectorAll("[data-language]")].filter((b) => b.getAttribute("aria-pressed") === "true").map((b) => b.dataset.language),
  }));

const FRENCH = {
  lang: "fr",
  title: "Profondeur de champ. Ver 1.5",
  group: " Données de départ ",
  description: "Calvora : profondeur de champ, hyperfocale, zone de netteté et champ objet.",
  manifest: "manifest.webmanifest",
  pressed: ["fr"],
};
const ENGLISH = {
  lang: "en",
  title: "Depth of field. Ver 1.5",
  group: " Starting data ",
  description: "Calvora: depth of field, hyperfocal distance, sharp zone and object field.",
  manifest: "manifest-en.webmanifest",
  pressed: ["en"],
};

describe("the page's language", () => {
  for (const [name, languages, expected] of [
    ["French", ["fr-FR"], FRENCH],
    ["English", ["en-US"], ENGLISH],
    ["German alone gives French", ["de-DE"], FRENCH],
    ["German then English gives English", ["de-DE", "en-GB"], ENGLISH],
    ["French before English", ["de", "fr-CA", "en"], FRENCH],
  ]) {
    it(`follows the browser's languages: ${name}`, async () => {
      const page = await visit(languages);
      assert.deepEqual(await speaking(page), expected);
      assert.deepEqual(page.errors, []);
      await page.closeAll();
    });
  }

  it("the switch changes it, and the storage keeps the choice for the next visit", async () => {
    const page = await visit(["fr-FR"]);
    await Promise.all([page.waitForNavigation(), page.click("[data-language=en]")]);
    await waitForResults(page);
    assert.deepEqual(await speaking(page), ENGLISH);
    await page.reload();
    await waitForResults(page);
    assert.deepEqual(await speaking(page), ENGLISH);
    await Promise.all([page.waitForNavigation(), page.click("[data-language=fr]")]);
    await waitForResults(page);
    assert.deepEqual(await speaking(page), FRENCH);
    await page.closeAll();
  });
});

describe("in English", () => {
  it("the window, its lists and the words of its results are English, its numbers as the region writes them", async () => {
    const page = await visit(["en-GB"]);
    await replaceText(page, "Distance", "1000");
    const shown = await page.evaluate(() => ({
      far: document.getElementById("DistMax").value,
      depth: document.getElementById("Calvora").value,
      hyperfocal: document.getElementById("HyperFoc").value,
      lastFormat: [...document.querySelectorAll("#Format-list li")].at(-1).textContent,
      labels: [...document.querySelectorAll("#window label, #window .label, #window .group-caption, #window legend, #window button")].map((e) => e.textContent).join("|"),
      names: [...document.querySelectorAll("#window [aria-label]")].map((e) => e.getAttribute("aria-label")).join("|"),
    }));
    assert.equal(shown.far, "Infinity");
    assert.equal(shown.depth, "Infinite");
    assert.equal(shown.hyperfocal, "14.880 m");
    assert.equal(shown.lastFormat, "Other format (mm)");
    // No French word: none of its accented letters or commonest words.
    for (const text of [shown.labels, shown.names]) assert.doesNotMatch(text, /[éèàùç]|\b(de|du|des|la|le|les|Autre|Aide|Fermer)\b/, text);
    await page.closeAll();
  });

  it("the help is the English document, its dialog and notice in English", async () => {
    const page = await visit(["en-US"]);
    await page.click("#Aide");
    await page.waitForFunction(() => document.getElementById("help").open);
    const help = await page.evaluate(() => ({
      title: document.getElementById("help-title").textContent,
      close: document.getElementById("help-close").textContent,
      first: document.getElementById("help-text").textContent.trim().slice(0, 14),
      notice: document.getElementById("help-notice").textContent,
    }));
    assert.deepEqual(help, {
      title: "Help",
      close: "Close",
      first: "Depth of field",
      notice: "Calvora  -  © 2026 the Calvora authors  -  free software, licence GNU GPL 3 or later",
    });
    await page.closeAll();
  });

  it("the manifest names the app in English", async () => {
    const page = await visit(["en-US"]);
    const manifest = await page.evaluate(async () => (await fetch(document.querySelector("link[rel=manifest]").href)).json());
    assert.equal(manifest.lang, "en");
    assert.equal(manifest.name, "Calvora: depth of field");
    await page.closeAll();
  });
});

describe("the planning part in English", () => {
  // Every text of the planning part: its words, the choices of its lists, the names and
  // descriptions screen readers get, and the chart's picture.
  const planningTexts = (page) =>
    page.evaluate(() => {
      const part = document.getElementById("planning");
      const texts = [part.innerText];
      for (const e of part.querySelectorAll("*")) {
        for (const name of ["aria-label", "title", "placeholder"]) if (e.getAttribute(name)) texts.push(e.getAttribute(name));
        if (e.localName === "option" || e.localName === "summary" || e.localName === "title" || e.localName === "desc" || e.localName === "text") texts.push(e.textContent);
      }
      return texts;
    });
  const expectEnglish = (texts, when) => {
    for (const text of texts) assert.deepEqual(frenchWordsIn(text), [], `${when}: ${text}`);
  };

  it("every tool with results, the chart's figures open, and every field refused, has no French word", async () => {
    const page = await visit(["en-US"]);
    await page.waitForSelector("#planning-chart-result svg");
    await page.evaluate(() => document.querySelectorAll("#planning details").forEach((d) => (d.open = true)));
    await replaceText(page, "planning-plan-far", "1000");
    await replaceText(page, "planning-table-distance", "2 100");
    const shown = await planningTexts(page);
    assert.ok(shown.some((t) => t.includes("Sharp from")), "the table's headings");
    expectEnglish(shown, "with results");

    for (const id of await page.$$eval("#planning input[type=text], #planning input[inputmode]", (inputs) => inputs.filter((i) => !i.closest("[hidden]")).map((i) => i.id))) {
      await replaceText(page, id, "5x");
    }
    await page.focus("#planning-units");
    await page.waitForFunction(() => document.querySelectorAll("#planning [aria-invalid=true]").length > 0);
    await new Promise((resolve) => setTimeout(resolve, 1200));  // the pause after which refusals are said
    const refused = await planningTexts(page);
    assert.ok(refused.some((t) => t.includes("is not a number")), "the refusals' sentences");
    expectEnglish(refused, "refused");
    assert.deepEqual(page.errors, []);
    await page.closeAll();
  });

  it("a damaged link is said in English", async () => {
    const context = await served.browser.createBrowserContext();
    const page = await context.newPage();
    await emulateLanguage(page, ["en-GB"]);
    await page.goto(`${served.site.url}#v=0&nothing=1&planning-nowhere=2`);
    await waitForResults(page);
    await page.waitForFunction(() => document.getElementById("planning-link-note")?.textContent);
    const note = await page.$eval("#planning-link-note", (e) => e.textContent);
    assert.match(note, /^This link could not open everything again: /);
    expectEnglish([note], "link");
    await context.close();
  });
});
