// What the page shares with the desktop comes from the C++ alone: the page's sources hold no copy
// of it, and the built page shows what the engine holds (sizes, colours, caption, the help's
// title, rights notice and messages, the buttons' pictures, the contrast rule, the format list,
// the buttons' roles, the storage keys) and leaves no global behind.
import { before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { ROOT, SITE, nodeEngine, siteInBrowser } from "./harness.mjs";

const openPage = siteInBrowser();
let engine;
before(async () => {
  engine = await nodeEngine();
});

const source = (path) => readFileSync(join(ROOT, path), "utf8");
const rgb = (hex) => `rgb(${[1, 3, 5].map((k) => parseInt(hex.slice(k, k + 2), 16)).join(", ")})`;

describe("one source for what the page shares with the desktop", () => {
  it("the page's own files repeat none of it", () => {
    const layout = engine.layout("fr");
    const help = engine.helpWindow("fr");
    const css = source("web/site/style.css");
    for (const colour of Object.values(layout.boxColours)) assert.ok(!css.toLowerCase().includes(colour), `style.css repeats ${colour}`);
    for (const size of [layout.width, layout.height, help.width, help.height]) {
      assert.ok(!new RegExp(`\\b${size}\\b`).test(css), `style.css repeats ${size}`);
    }
    const html = source("web/site/index.html");
    assert.ok(!html.includes(layout.caption) && !html.includes(help.notice), "index.html repeats a text of the desktop's");
    const scripts = [
      ...readdirSync(join(ROOT, "web/site/js")).map((f) => `web/site/js/${f}`),
      ...readdirSync(join(ROOT, "web")).filter((f) => /\.m?js$/.test(f)).map((f) => `web/${f}`),
    ];
    for (const file of scripts) {
      const text = source(file);
      for (const key of Object.values(engine.storageKeys())) assert.ok(!text.includes(key), `${file} names the storage key ${key}`);
      assert.ok(!/<(path|circle|rect|polygon)\b/.test(text), `${file} draws a picture of its own`);
      assert.ok(!/luminance|0\.0392|0\.04045/i.test(text), `${file} has a contrast rule of its own`);
      assert.ok(!text.includes(help.missing) && !text.includes(help.unreadable), `${file} words the help's messages`);
    }
  });

  it("the built page has the engine's sizes, colours and texts", async () => {
    const layout = engine.layout("fr");
    const help = engine.helpWindow("fr");
    const page = await openPage();
    const shown = await page.evaluate(() => {
      const root = getComputedStyle(document.documentElement);
      const property = (name) => root.getPropertyValue(name).trim();
      const box = document.getElementById("HyperFoc");
      const normal = getComputedStyle(box).backgroundColor;
      box.setAttribute("aria-invalid", "true");
      const tinted = getComputedStyle(box).backgroundColor;
      const { width, height } = document.getElementById("window").getBoundingClientRect();
      // The page's scale, --u, as the window's container resolves it.
      const probe = document.createElement("div");
      probe.style.width = "calc(1000 * var(--u))";
      document.querySelector(".calculator").append(probe);
      const u = probe.getBoundingClientRect().width / 1000;
      probe.remove();
      return {
        sizes: ["--window-width", "--window-height", "--help-width", "--help-height"].map((n) => Number(property(n))),
        window: [Math.round(width / u), Math.round(height / u)],
        normal,
        tinted,
        title: document.title,
        caption: document.getElementById("caption").textContent,
        notice: document.querySelector(".help-notice").textContent,
        helpTitle: [document.getElementById("help-title").textContent, document.getElementById("help-text").getAttribute("aria-label")],
      };
    });
    assert.deepEqual(shown.sizes, [layout.width, layout.height, help.width, help.height]);
    assert.deepEqual(shown.window, [layout.width, layout.height], "the window at its designed size in the page's pixels");
    assert.equal(shown.normal, rgb(layout.boxColours.info));
    assert.equal(shown.tinted, rgb(layout.boxColours.tint));
    assert.equal(shown.title, layout.caption.replace(/\s+/g, " "), "a title's blanks collapsed");
    assert.equal(shown.caption, layout.caption);
    assert.equal(shown.notice, help.notice);
    assert.deepEqual(shown.helpTitle, [help.title, help.title]);
    await page.close();
  });

  it("each button shows the desktop's picture, shape by shape", async () => {
    const page = await openPage();
    const buttons = engine.layout("fr").controls.filter((c) => c.kind === "button" && c.glyph && c.name !== "BitBtn2");
    assert.ok(buttons.length > 0);
    const files = Object.fromEntries(buttons.map((b) => [b.name, source(`resources/pictures/${b.glyph}.svg`)]));
    const drawn = await page.evaluate((files) => {
      // Each drawn element by its name and attributes, the ids the page gives them aside.
      const shapes = (svg) =>
        [...svg.querySelectorAll("*")].map((e) =>
          [e.localName, ...[...e.attributes].filter((a) => !["id", "clip-path"].includes(a.name)).map((a) => `${a.name}=${a.value}`).sort()].join(" "));
      return Object.entries(files).map(([id, file]) => {
        const onPage = document.querySelector(`#${id} svg`);
        return [id, onPage ? shapes(onPage) : null, shapes(new DOMParser().parseFromString(file, "image/svg+xml").documentElement)];
      });
    }, files);
    for (const [id, onPage, desktop] of drawn) {
      assert.ok(desktop.length > 0, `${id}'s picture read`);
      assert.deepEqual(onPage, desktop, `${id} drawn as on the desktop`);
    }
    await page.close();
  });

  it("the help's colours follow the engine's contrast rule, the desktop's", async () => {
    // Rows of the desktop's own table (tests/colour/contrast_test.cpp): the engine the page runs
    // mixes as the desktop does.
    for (const [ground, text, expected] of [
      [[53, 53, 53], [0, 0, 255], [147, 147, 255]],
      [[255, 255, 220], [255, 255, 255], [116, 116, 116]],
      [[128, 128, 128], [120, 120, 120], [23, 23, 23]],
      [[255, 255, 225], [255, 128, 64], [183, 92, 46]],
      [[255, 255, 255], [0, 0, 255], [0, 0, 255]],
    ]) {
      assert.deepEqual(engine.readableOn(ground, text), expected, `${text} on ${ground}`);
    }
    // Every colour of the document, shown on the help's ground as the rule makes it.
    const info = engine.layout("fr").boxColours.info;
    const ground = [1, 3, 5].map((k) => parseInt(info.slice(k, k + 2), 16));
    const html = engine.helpHtml(new Uint8Array(readFileSync(join(SITE, "aide.rtf"))));
    const documentColours = [...new Set([...html.matchAll(/color: ?#([0-9a-f]{6})/gi)].map((m) => `#${m[1].toLowerCase()}`))];
    assert.ok(documentColours.length > 0, "the document has colours");
    const expected = new Set(documentColours.map((hex) => `rgb(${engine.readableOn(ground, rgb(hex).match(/\d+/g).map(Number)).join(", ")})`));
    const page = await openPage();
    await page.click("#Aide");
    await page.waitForSelector("#help[open] #help-text h1");
    const shown = await page.$$eval("#help-text [style*='color']", (es) => [...new Set(es.map((e) => getComputedStyle(e).color))]);
    assert.deepEqual(new Set(shown), expected);
    await page.close();
  });

  it("the planning part lists the engine's formats, the window's list", async () => {
    const page = await openPage();
    await page.waitForSelector("#planning-format option");
    const [planning, window] = await page.evaluate(() => [
      [...document.querySelectorAll("#planning-format option")].map((o) => o.textContent),
      [...document.querySelectorAll("#Format-list [role=option]")].map((o) => o.textContent),
    ]);
    assert.deepEqual(planning, engine.planningFormats("fr"));
    assert.deepEqual(window, engine.planningFormats("fr"));
    await page.close();
  });

  it("a text crosses to the engine and back whole, a NUL and accents among it", () => {
    const window = new engine.Page(",", null, "fr");
    for (const text of ["3\u00007", "é1,5", "", "x".repeat(5000)]) {
      window.editText("Distance", text);
      assert.equal(JSON.parse(window.state()).edits.Distance, text);
    }
    window.delete();
  });

  it("a button's role comes from its control name, not its caption", () => {
    const window = new engine.Page(",", null, "fr");
    const start = window.state();
    window.editText("Distance", "7");
    const edited = window.state();
    assert.notEqual(edited, start);
    assert.equal(window.press("Aide"), "help");
    assert.equal(window.press("Défaut"), "", "no button of that name");
    assert.equal(window.press("Valeurs par défaut"), "", "a caption names no button");
    assert.equal(window.state(), edited, "nothing done by a name that is no button's");
    assert.equal(window.press("ValDef"), "defaults");
    assert.equal(JSON.parse(window.state()).edits.Distance, JSON.parse(start).edits.Distance, "defaults put back");
    window.delete();
  });

  it("the page's modules leave no global behind", async () => {
    const page = await openPage();
    await page.waitForSelector("#planning-format option");
    // A page of the same origin without the site's scripts has the browser's own globals.
    const blank = await page.browser().newPage();
    await blank.setRequestInterception(true);
    blank.on("request", (r) => r.respond({ status: 200, contentType: "text/html", body: "<!doctype html><title>-</title>" }));
    await blank.goto(openPage.site().url);
    const names = (p) => p.evaluate(() => Object.getOwnPropertyNames(window).sort());
    const [live, none] = [await names(page), await names(blank)];
    // Puppeteer's own bindings, which its waiting for selectors installs.
    const ours = live.filter((n) => !none.includes(n) && !/ariaQuerySelector/.test(n));
    assert.deepEqual(ours, []);
    await blank.close();
    await page.close();
  });
});
