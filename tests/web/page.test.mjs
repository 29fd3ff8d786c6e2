// The page as a whole: the help document, accessibility at both widths, the narrow
// arrangement, working offline after a first visit and after a new build replaced the cache, and
// the separator of the browser's language.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  SITE, axeViolations, desktopCalc, launchBrowser, openWindow, pageResults, parseResultLine, replaceText, serveSite, siteInBrowser,
  waitForResults,
} from "./harness.mjs";

const openPage = siteInBrowser();


describe("help", () => {
  it("opens modally over the window and shows the document's title and section headings", async () => {
    const page = await openPage();
    await page.click("#Aide");
    await page.waitForSelector("#help[open] #help-text h1");
    const outline = await page.$$eval("#help-text h1, #help-text h2", (h) => h.map((e) => `${e.tagName} ${e.textContent}`));
    assert.deepEqual(outline, [
      "H1 Profondeur de champ", "H2 Cercle de confusion :", "H2 Formules :", "H2 Installation :",
      "H2 Désinstallation :", "H2 Utilisation :", "H2 Planification :", "H2 Révisions :",
    ]);
    assert.equal(await page.evaluate(() => document.activeElement.id), "help-text");
    // The desktop help's notice: free software under the GPL.
    assert.equal(await page.$eval(".help-notice", (p) => p.textContent),
      "Calvora  -  © 2026 les auteurs de Calvora  -  logiciel libre, licence GNU GPL 3 ou ultérieure");
    await page.keyboard.press("Escape");
    assert.equal(await page.$eval("#help", (d) => d.open), false);
    await page.close();
  });
});

describe("accessibility", () => {
  for (const [width, label] of [[1100, "wide"], [390, "narrow"]]) {
    it(`axe-core finds no violation, ${label} screen, help closed and open`, async () => {
      const page = await openPage({ width, height: 900 });
      assert.deepEqual(await axeViolations(page), []);
      await page.click("#Aide");
      await page.waitForSelector("#help[open] #help-text h1");
      assert.deepEqual(await axeViolations(page), []);
      await page.close();
    });
  }

  it("every control can be reached with the keyboard", async () => {
    const page = await openPage();
    const reached = new Set();
    for (let k = 0; k < 40; ++k) {
      await page.keyboard.press("Tab");
      reached.add(await page.evaluate(() => document.activeElement?.id));
    }
    for (const id of ["Format", "Focale", "Ouverture", "Distance", "CalculCoC-0", "HyperFoc", "ChObjV", "Aide", "ValDef"]) {
      assert.ok(reached.has(id), `${id} reached by Tab`);
    }
    await page.close();
  });
});

describe("layout", () => {
  it("stacks the controls in one column under 700 pixels, without sideways scrolling", async () => {
    const page = await openPage({ width: 390, height: 900 });
    const geometry = await page.evaluate(() => {
      const box = (id) => {
        const { left, right, top, bottom } = document.getElementById(id).getBoundingClientRect();
        return { left, right, top, bottom };
      };
      return { scroll: document.documentElement.scrollWidth, format: box("Format"), distance: box("Distance"), hyper: box("HyperFoc") };
    });
    assert.ok(geometry.scroll <= 390, `page ${geometry.scroll} px wide`);
    assert.equal(Math.round(geometry.format.left), Math.round(geometry.distance.left));
    assert.ok(geometry.hyper.top > geometry.distance.bottom, "results under the inputs");
    await page.setViewport({ width: 1100, height: 800 });
    const [distanceRight, hyperLeft] = await page.evaluate(() => [
      document.getElementById("Distance").getBoundingClientRect().right,
      document.getElementById("HyperFoc").getBoundingClientRect().left,
    ]);
    assert.ok(hyperLeft > distanceRight, "results beside the inputs");
    await page.close();
  });
});

describe("offline", () => {
  it("after a first visit the service worker serves the whole site without a network", async () => {
    const page = await openPage();
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });
    await page.reload();
    await waitForResults(page);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
    const site = openPage.site();
    try {
      site.offline = true;
      await page.setOfflineMode(true);
      await page.reload();
      await waitForResults(page);
      await replaceText(page, "Distance", "7,5");
      assert.deepEqual(await pageResults(page), parseResultLine(desktopCalc("Distance=7,5\n")));
      await page.click("#Aide");
      await page.waitForSelector("#help[open] #help-text h1");
      assert.deepEqual(page.errors, []);
    } finally {
      site.offline = false;
      await page.setOfflineMode(false);
      await page.close();
    }
  });

  it("a new build's service worker replaces the old cache with a complete new one", async () => {
    // A copy of the site that becomes the next build: another cache name, another page.
    const copy = mkdtempSync(join(tmpdir(), "calvora-site-"));
    cpSync(SITE, copy, { recursive: true });
    const server = await serveSite(copy);
    const browser = await launchBrowser();
    try {
      const page = await openWindow(browser, server.url);
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
      });
      const worker = readFileSync(join(copy, "sw.js"), "utf8");
      const old = /const CACHE = "([^"]+)"/.exec(worker)[1];
      assert.deepEqual(await page.evaluate(() => caches.keys()), [old]);

      const next = `${old}-next`;
      writeFileSync(join(copy, "sw.js"), worker.replace(`"${old}"`, `"${next}"`));
      const index = readFileSync(join(copy, "index.html"), "utf8");
      writeFileSync(join(copy, "index.html"), index.replace("</head>", '<meta name="build" content="next"></head>'));
      // The next worker takes over the page as it starts activating; its activation ends later.
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        const changed = new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, { once: true }));
        await registration.update();
        await changed;
        const worker = navigator.serviceWorker.controller;
        while (worker.state !== "activated") await new Promise((done) => worker.addEventListener("statechange", done, { once: true }));
      });
      assert.deepEqual(await page.evaluate(() => caches.keys()), [next]);

      // Every file of the next build is in its cache: the page works offline, as built.
      server.offline = true;
      await page.setOfflineMode(true);
      await page.reload();
      await waitForResults(page);
      assert.equal(await page.$eval("meta[name=build]", (m) => m.content), "next");
      await replaceText(page, "Distance", "7,5");
      assert.deepEqual(await pageResults(page), parseResultLine(desktopCalc("Distance=7,5\n")));
      await page.click("#Aide");
      await page.waitForSelector("#help[open] #help-text h1");
      assert.deepEqual(page.errors, []);
      await page.close();
    } finally {
      await browser.close();
      await server.close();
      rmSync(copy, { recursive: true, force: true });
    }
  });

  it("a visit after a new build gets the new build, which then works offline", async () => {
    const copy = mkdtempSync(join(tmpdir(), "calvora-site-"));
    cpSync(SITE, copy, { recursive: true });
    const site = await serveSite(copy);
    const browser = await launchBrowser();
    try {
      const caption = (page) => page.$eval("#caption", (h) => h.textContent);
      const page = await openWindow(browser, site.url);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const built = await caption(page);

      // Another build: another page and another service worker version.
      const edit = (file, from, to) => writeFileSync(join(copy, file), readFileSync(join(copy, file), "utf8").replace(from, to));
      edit("index.html", `<h1 id="caption">${built}`, `<h1 id="caption">${built} (nouvelle)`);
      edit("sw.js", /const CACHE = "calvora-(\w+)"/, 'const CACHE = "calvora-$1-next"');
      await page.reload();
      await waitForResults(page);
      assert.equal(await caption(page), `${built} (nouvelle)`);
      // The new worker keeps the new build alone.
      await page.waitForFunction(async () => {
        const kept = await caches.keys();
        return kept.length === 1 && kept[0].endsWith("-next");
      });

      site.offline = true;
      await page.setOfflineMode(true);
      await page.reload();
      await waitForResults(page);
      assert.equal(await caption(page), `${built} (nouvelle)`);
      await replaceText(page, "Distance", "7");
      assert.deepEqual(await pageResults(page), parseResultLine(desktopCalc("Distance=7\n")));
    } finally {
      await browser.close();
      await site.close();
      rmSync(copy, { recursive: true, force: true });
    }
  });

  it("the manifest names the app and its icon", async () => {
    const page = await openPage();
    const manifest = await page.evaluate(async () => (await fetch(document.querySelector("link[rel=manifest]").href)).json());
    assert.equal(manifest.short_name, "Calvora");
    assert.ok(manifest.icons.some((i) => i.sizes === "512x512"));
    await page.close();
  });
});

describe("decimal separator", () => {
  it("comes from the browser's language: '.' in English, ',' in French", async () => {
    for (const [language, separator, distance] of [["en-US", ".", "7.5"], ["fr-FR", ",", "7,5"]]) {
      const page = await openPage({ language });
      await page.evaluate(() => localStorage.clear());
      await page.reload();
      await waitForResults(page);
      await replaceText(page, "Distance", distance);
      assert.deepEqual(await pageResults(page), parseResultLine(desktopCalc(`Distance=${distance}\n`, separator)));
      await page.close();
    }
  });
});
