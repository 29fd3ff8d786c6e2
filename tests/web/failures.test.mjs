// What the page says when a part of it cannot be fetched, and how it follows a change of the
// browser's language once started. Each page opens without the service worker, so that every
// request reaches the network, where a test may refuse it.
import { describe, it, before, after } from "node:test";
import assert from "node:assert/strict";
import { desktopCalc, launchBrowser, pageResults, parseResultLine, replaceText, serveSite, waitForResults } from "./harness.mjs";

let site, browser;
before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

// A page whose requests ending with one of `refused` get a 404; its language can be changed
// later through window.calvoraLanguage.
async function openPage({ refused = [], language = "fr-FR" } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1100, height: 800 });
  await page.setBypassServiceWorker(true);
  await page.evaluateOnNewDocument((lang) => {
    window.calvoraLanguage = lang;
    Object.defineProperty(navigator, "language", { get: () => window.calvoraLanguage });
    Object.defineProperty(navigator, "languages", { get: () => [window.calvoraLanguage] });
    localStorage.clear();
  }, language);
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    if (refused.some((end) => new URL(request.url()).pathname.endsWith(end))) request.respond({ status: 404, body: "" });
    else request.continue();
  });
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  await page.goto(site.url);
  return page;
}

describe("failures", () => {
  it("help that cannot be fetched: the help says its document was not found", async () => {
    const page = await openPage({ refused: ["aide.rtf"] });
    await waitForResults(page);
    await page.click("#Aide");
    await page.waitForSelector("#help[open]");
    assert.equal(await page.$eval("#help-text", (e) => e.textContent), "Ressource Aide non trouvée.");
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it("an engine that cannot start: the page says so and draws no window", async () => {
    const page = await openPage({ refused: [".wasm"] });
    await page.waitForSelector("#failure:not([hidden])");
    const text = await page.$eval("#failure", (e) => e.textContent);
    assert.match(text, /^Calvora n'a pas pu démarrer : ./);
    assert.equal(await page.$("#HyperFoc"), null);
    await page.close();
  });
});

describe("language change", () => {
  it("the results and the typed numbers follow the browser's new separator", async () => {
    const page = await openPage({ language: "en-US" });
    await waitForResults(page);
    assert.match(await page.$eval("#HyperFoc", (e) => e.value), /^\d+\.\d+ m$/);
    await page.evaluate(() => {
      window.calvoraLanguage = "fr-FR";
      dispatchEvent(new Event("languagechange"));
    });
    await page.waitForFunction(() => document.getElementById("HyperFoc").value.includes(","));
    await replaceText(page, "Distance", "7,5");
    assert.deepEqual(await pageResults(page), parseResultLine(desktopCalc("Distance=7,5\n", ",")));
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
