// The page's content security policy: only the site's own scripts, styles and engine, nothing
// inline; no violation reported while the window, its lists, the help and every planning tool
// are used, at a wide and a narrow width.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { chooseEntry, replaceText, siteInBrowser } from "./harness.mjs";

const openPage = siteInBrowser();

// Violations as the page reports them, gathered from its first script on.
async function watchViolations(page) {
  await page.evaluateOnNewDocument(() => {
    window.__violations = [];
    document.addEventListener("securitypolicyviolation", (e) =>
      window.__violations.push(`${e.violatedDirective} ${e.blockedURI} ${e.sourceFile}:${e.lineNumber}`));
  });
  const console = [];
  page.on("console", (m) => /Content Security Policy/i.test(m.text()) && console.push(m.text()));
  return async () => [...(await page.evaluate(() => window.__violations)), ...console];
}

describe("content security policy", () => {
  it("allows only the site's own files and the engine's compilation, nothing inline", async () => {
    const page = await openPage();
    const policy = await page.$eval("meta[http-equiv=Content-Security-Policy]", (m) => m.content);
    const directives = Object.fromEntries(policy.split(";").map((d) => d.trim().split(/\s+/)).map(([name, ...values]) => [name, values]));
    assert.deepEqual(directives["default-src"], ["'self'"]);
    assert.deepEqual(directives["script-src"], ["'self'", "'wasm-unsafe-eval'"]);
    assert.deepEqual(directives["style-src"], ["'self'"]);
    assert.deepEqual(directives["object-src"], ["'none'"]);
    await page.close();
  });

  for (const width of [1100, 390]) {
    it(`reports no violation in any state of the page, ${width} px wide`, async () => {
      const page = await openPage({ width, height: 900 });
      const violations = await watchViolations(page);
      await page.reload();
      await page.waitForFunction(() => !document.getElementById("window").hasAttribute("aria-busy"));

      await chooseEntry(page, "Format", "Autre Format (mm)");
      await page.keyboard.type("36");
      await replaceText(page, "Focale", "8");
      await page.click("#CalculCoC-1");
      await page.click("#ValDef");
      await page.click("#Aide");
      await page.waitForSelector("#help[open] #help-text h1");
      await page.keyboard.press("Escape");

      // Each planning tool's results, then one refused input said at its field.
      for (const tool of ["table", "plan", "bracket", "chart"]) await page.waitForSelector(`#planning-${tool}-result > *`);
      await page.waitForSelector("#planning-chart-result svg");
      await replaceText(page, "planning-plan-near", "abc");
      await page.keyboard.press("Tab");
      await page.waitForFunction(() => document.getElementById("planning-plan-near-error")?.textContent);

      assert.deepEqual(await violations(), []);
      await page.close();
    });
  }
});
