// Results at first paint: the page as built holds the engine's first results, byte for byte;
// without scripts it shows them, and the engine takes the window over without a visible
// change; a returning visitor's last results, or a point-writing language's, are drawn before
// the engine arrives, and what is typed meanwhile is not lost, nor a link waiting for the
// engine's tools.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { ROOT, desktopCalc, emulateLanguage, listField, newPageIn, pageResults, parseResultLine, replaceText, servedSite, waitForResults } from "./harness.mjs";

const served = servedSite();

const unescape = (text) => text.replace(/&(amp|lt|gt|quot);/g, (_, e) => ({ amp: "&", lt: "<", gt: ">", quot: '"' })[e]);

// The result boxes of the page's HTML as written, in calvora-calc's shape.
function resultsInHtml(html) {
  const boxes = {};
  const tint = [];
  for (const [input] of html.matchAll(/<input [^>]*class="result[^>]*>/g)) {
    const attribute = (name) => unescape(new RegExp(` ${name}="([^"]*)"`).exec(input)?.[1] ?? "");
    boxes[attribute("id")] = attribute("value");
    if (attribute("aria-invalid") === "true") tint.push(attribute("id"));
  }
  return { boxes, tint };
}

// The engine's two modules, as the page asks for them.
const CALCULATOR = "calvora-calculator.mjs";
const TOOLS = "calvora-tools.mjs";

// A page in a context of its own (fresh storage, no service worker), at the site's address with
// `hash`, with the requests for the engine's module named `hold` held until `release()`.
async function visit(context, { language = "fr-FR", hold = null, javascript = true, hash = "" } = {}) {
  const page = await newPageIn(context);
  await page.setViewport({ width: 1100, height: 800 });
  await emulateLanguage(page, language);
  await page.setJavaScriptEnabled(javascript);
  const held = [];
  if (hold) {
    await page.setBypassServiceWorker(true);
    await page.setRequestInterception(true);
    page.on("request", (r) => (r.url().endsWith(hold) ? held.push(r) : r.continue()));
  }
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  // The page is read and drawn, its modules (the engine's among them) may still be on their way.
  const loaded = page.goto(served.site.url + hash);
  await page.waitForFunction(() => document.readyState !== "loading");
  page.release = async () => {
    await Promise.all(held.map((r) => r.continue()));
    await loaded;
  };
  if (!hold) await loaded;
  page.busy = () => page.$eval("#window", (w) => w.hasAttribute("aria-busy"));
  return page;
}

// Everything drawn of the window's controls, for comparing two pages.
const drawn = (page) =>
  page.$$eval("#window *", (all) =>
    all.map((e) => [e.id, e.className, e.hidden, e.disabled, e.value, e.checked, e.getAttribute("aria-selected"), e.getAttribute("aria-invalid")].join("|")),
  );

describe("first visit", () => {
  it("the page as built holds the engine's first results, byte for byte, in both writings of decimals", async () => {
    const html = await (await fetch(served.site.url)).text();
    assert.deepEqual(resultsInHtml(html), parseResultLine(desktopCalc("\n", ",")));
    // The same in both languages: the first results hold no word.
    const points = JSON.parse(/<script type="application\/json" id="point-state">(.*?)<\/script>/s.exec(html)[1]);
    for (const point of [points.fr, points.en]) {
      const boxes = Object.fromEntries(Object.entries(point.boxes).map(([name, b]) => [name, b.text]));
      const tint = Object.entries(point.boxes).filter(([, b]) => b.tint).map(([name]) => name);
      assert.deepEqual({ boxes, tint }, parseResultLine(desktopCalc("\n", ".")));
    }
  });

  it("shows them without scripts, and the engine takes the window over without a visible change", async () => {
    const context = await served.browser.createBrowserContext();
    const bare = await visit(context, { javascript: false });
    assert.deepEqual(await pageResults(bare), parseResultLine(desktopCalc("\n")));
    const picture = Buffer.from(await (await bare.$("#window")).screenshot());
    const controls = await drawn(bare);
    const live = await visit(context);
    await waitForResults(live);
    assert.deepEqual(await drawn(live), controls);
    assert.ok(picture.equals(Buffer.from(await (await live.$("#window")).screenshot())), "the window's picture changed");
    assert.deepEqual(live.errors, []);
    await context.close();
  });

  // The engine's window is then made at the first action: the keeper of the inputs must still
  // start from the lines the engine read, or that first change would go unstored.
  for (const [language, separator] of [["fr-FR", ","], ["en-US", "."]]) {
    it(`goes live on the window as the build wrote it, nothing stored until the first change, made at once and stored (${language})`, async () => {
      const context = await served.browser.createBrowserContext();
      const page = await visit(context, { language });
      await waitForResults(page);
      const storedLines = () => page.evaluate(() => localStorage.getItem("calvora/UserCfg.txt"));
      assert.equal(await storedLines(), null);
      await replaceText(page, "Distance", `2${separator}5`);
      const lastLine = (input) => parseResultLine(desktopCalc(input, separator).trimEnd().split("\n").at(-1));
      assert.deepEqual(await pageResults(page), lastLine(`Distance=2${separator}5\n`));
      assert.equal((await storedLines())?.split("\r\n")[7], `2${separator}5`);
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }

  // en-US's separator is one the page knows, en-AU's one it asks the browser's number formats for.
  for (const language of ["en-US", "en-AU"]) {
    it(`in a language writing decimals with a point (${language}), the first results are so written before the engine arrives`, async () => {
      const context = await served.browser.createBrowserContext();
      const page = await visit(context, { language, hold: CALCULATOR });
      const expected = parseResultLine(desktopCalc("\n", "."));
      assert.deepEqual(await pageResults(page), expected);
      assert.equal(await page.busy(), true);
      await page.release();
      await waitForResults(page);
      assert.deepEqual(await pageResults(page), expected);
      await context.close();
    });
  }

  it("knows the separators of its commonest languages as the browser's number formats give them", async () => {
    const source = readFileSync(join(ROOT, "web/site/js/separator.js"), "utf8");
    const { knownSeparators } = await import(`data:text/javascript,${encodeURIComponent(source)}`);
    const page = await served.browser.newPage();
    const given = await page.evaluate(
      (tags) => tags.map((tag) => new Intl.NumberFormat(tag).formatToParts(1.5).find((p) => p.type === "decimal").value),
      Object.keys(knownSeparators),
    );
    assert.deepEqual(given, Object.values(knownSeparators));
    await page.close();
  });
});

describe("returning visit", () => {
  it("draws the last results before the engine arrives, and keeps what is typed meanwhile", async () => {
    const context = await served.browser.createBrowserContext();
    const first = await visit(context);
    await waitForResults(first);
    await replaceText(first, "Distance", "3");
    await first.click("#CalculCoC-1");
    await replaceText(first, "CConf", "0,05");
    await first.close();

    const page = await visit(context, { hold: CALCULATOR });
    assert.equal(await page.busy(), true);
    const lastLine = (input) => parseResultLine(desktopCalc(input).trimEnd().split("\n").at(-1));
    assert.deepEqual(await pageResults(page), lastLine("Distance=3\nCalculCoC=1\tCConf=0,05\n"));
    assert.equal(await page.$eval("#CalculCoC-1", (e) => e.checked), true);
    // Typed while the engine is on its way.
    await replaceText(page, "Distance", "5");
    await page.release();
    await waitForResults(page);
    assert.equal(await page.$eval("#Distance", (e) => e.value), "5");
    assert.deepEqual(await pageResults(page), lastLine("Distance=3\nCalculCoC=1\tCConf=0,05\nDistance=5\n"));
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe("the stored inputs are the visitor's data", () => {
  // 24 x 36, 85 mm, F/5,6 at 3 m, as the page writes them; and the same for calvora-calc.
  const LINES = "8\r\n13\r\n5\r\n\r\n\r\n\r\n\r\n3\r\n0\r\n";
  const LINES_INPUT = "Format=8\tFocale=13\tOuverture=5\tDistance=3\n";
  const lastLine = (input) => parseResultLine(desktopCalc(input).trimEnd().split("\n").at(-1));

  // Writes the store as a visitor's browser might hold it, on the site's origin, before the
  // page is opened.
  async function stored(context, entries) {
    const page = await newPageIn(context);
    await page.goto(`${served.site.url}calvora.svg`);
    await page.evaluate((entries) => {
      localStorage.clear();
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    }, entries);
    await page.close();
  }
  const facts = async () => {
    const html = await (await fetch(served.site.url)).text();
    return JSON.parse(/<script type="application\/json" id="page-facts">(.*?)<\/script>/s.exec(html)[1]);
  };
  const storeOf = (page, key) => page.evaluate((key) => localStorage.getItem(key), key);

  // A picture this build took of other inputs: 50 mm at 7 m.
  async function pictureOfOtherInputs(context) {
    const page = await visit(context);
    await waitForResults(page);
    await replaceText(page, "Distance", "7");
    const { keys } = await facts();
    await page.waitForFunction((key) => JSON.parse(localStorage.getItem(key) ?? "null")?.state.edits.Distance === "7", {}, keys.drawn);
    const picture = JSON.parse(await storeOf(page, keys.drawn));
    await page.close();
    return picture;
  }

  const pictures = [
    { name: "no picture", picture: () => null },
    { name: "a picture of other inputs", picture: (other) => JSON.stringify(other) },
    { name: "a picture of another build", picture: (other, { build }) => JSON.stringify({ ...other, build: `x${build}`, lines: LINES }) },
    { name: "a damaged picture", picture: (other) => JSON.stringify(other).slice(0, 40) },
    { name: "a foreign picture", picture: () => '{"theme":"dark"}' },
    {
      name: "a picture of an unknown format entry",
      picture: (other) => {
        const state = structuredClone(other.state);
        state.lists.Format = { index: 99 };
        return JSON.stringify({ ...other, lines: LINES, state });
      },
    },
  ];
  for (const p of pictures) {
    it(`with ${p.name}, the engine reads the stored lines and leaves them as they were`, async () => {
      const context = await served.browser.createBrowserContext();
      const other = await pictureOfOtherInputs(context);
      const { keys, build } = await facts();
      const picture = p.picture(other, { build });
      await stored(context, picture === null ? { [keys.settings]: LINES } : { [keys.settings]: LINES, [keys.drawn]: picture });

      const page = await visit(context, { hold: CALCULATOR });
      // Before the engine: the page's own first results, never another's picture, never NaN.
      assert.deepEqual(await pageResults(page), parseResultLine(desktopCalc("\n")));
      assert.equal((await listField(page, "Format")).text, "24 x 36 mm [35 mm]");
      assert.equal(await storeOf(page, keys.settings), LINES);
      await page.release();
      await waitForResults(page);
      assert.equal((await listField(page, "Focale")).text, "85 mm");
      assert.equal(await page.$eval("#Distance", (e) => e.value), "3");
      assert.deepEqual(await pageResults(page), lastLine(LINES_INPUT));
      assert.equal(await storeOf(page, keys.settings), LINES);
      assert.deepEqual(page.errors, []);
      // The next visit draws the engine's picture of those very lines at once.
      await page.close();
      const again = await visit(context, { hold: CALCULATOR });
      assert.deepEqual(await pageResults(again), lastLine(LINES_INPUT));
      await again.release();
      await context.close();
    });
  }

  it("damaged lines give the defaults with every result shown, and stay stored until an input changes", async () => {
    const context = await served.browser.createBrowserContext();
    const { keys } = await facts();
    await stored(context, { [keys.settings]: "8\r\nx\r\n" });
    const page = await visit(context);
    await waitForResults(page);
    assert.deepEqual(await pageResults(page), parseResultLine(desktopCalc("\n")));
    assert.equal(await storeOf(page, keys.settings), "8\r\nx\r\n");
    await replaceText(page, "Distance", "4");
    assert.equal(await storeOf(page, keys.settings), "8\r\n11\r\n5\r\n\r\n\r\n\r\n\r\n4\r\n0\r\n");
    await context.close();
  });

  it("keys and clicks made before the engine arrives are redone by its rules: completion, arrows, option", async () => {
    const context = await served.browser.createBrowserContext();
    const { keys } = await facts();
    await stored(context, { [keys.settings]: LINES });
    const page = await visit(context, { hold: CALCULATOR });
    // "8" then "5" over the whole field: the list completes to its entry, as with the engine.
    await replaceText(page, "Focale", "13");
    await page.focus("#Ouverture");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    await page.click("#CalculCoC-1");
    await replaceText(page, "Distance", "4");
    await page.release();
    await waitForResults(page);
    assert.equal((await listField(page, "Focale")).text, "135 mm");
    assert.equal((await listField(page, "Ouverture")).text, "F/11");
    assert.equal(await page.$eval("#CalculCoC-1", (e) => e.checked), true);
    assert.deepEqual(await pageResults(page), lastLine(`${LINES_INPUT}Focale=15\tOuverture=7\tCalculCoC=1\tDistance=4\n`));
    assert.equal(await storeOf(page, keys.settings), "8\r\n15\r\n7\r\n\r\n\r\n\r\n\r\n4\r\n1\r\n");
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  it("a link to a planning tool waits for the engine's tools: the window live meanwhile, nothing typed or linked lost", async () => {
    const context = await served.browser.createBrowserContext();
    const { keys } = await facts();
    const hash = `#v=1&calc=${encodeURIComponent(LINES)}&outil=hyper&planning-hyper-focal=35&planning-hyper-aperture=8`;
    const page = await visit(context, { hold: TOOLS, hash });
    await waitForResults(page);
    // The link's inputs, and the window the engine's: typed into, and the help asked for.
    assert.equal((await listField(page, "Focale")).text, "85 mm");
    await replaceText(page, "Distance", "4");
    await page.click("#Aide");
    assert.deepEqual(await pageResults(page), lastLine(`${LINES_INPUT}Distance=4\n`));
    assert.equal(await page.$("#planning-hyper"), null);
    await page.release();
    await page.waitForSelector("#planning-hyper-result table");
    await page.waitForSelector("#help[open] #help-text h1");
    assert.equal(await page.$eval("#planning-hyper-focal", (e) => e.value), "35");
    assert.equal(await page.$eval("#planning-hyper-aperture", (e) => e.value), "8");
    assert.equal(await page.$eval("#planning-link-note", (e) => e.textContent), "");
    const lines = "8\r\n13\r\n5\r\n\r\n\r\n\r\n\r\n4\r\n0\r\n";
    assert.equal(await storeOf(page, keys.settings), lines);
    const address = new URLSearchParams(new URL(page.url()).hash.slice(1));
    assert.deepEqual([address.get("calc"), address.get("outil"), address.get("planning-hyper-focal")], [lines, "hyper", "35"]);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});
