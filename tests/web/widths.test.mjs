// The page at every width from a small phone to a wide desktop, every 40 pixels, in French and in
// English: no sideways scrolling, every control, label and heading of the window and of the
// planning part (with its tools' results) inside the browser's window, each control inside its
// group, and each button's caption on one line inside it.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser, openWindow, siteInBrowser } from "./harness.mjs";

const openPage = siteInBrowser();

const WIDTHS = [];
for (let w = 320; w <= 1920; w += 40) WIDTHS.push(w);

// What lies out of place at the page's present width, one line per fault.
function faults() {
  const width = document.documentElement.clientWidth;
  const found = [];
  if (document.documentElement.scrollWidth > width) found.push(`page ${document.documentElement.scrollWidth} px wide`);
  const shown = (e) => e.getClientRects().length > 0;
  const name = (e) => e.id || `${e.tagName.toLowerCase()}.${e.className}` || e.tagName;
  const slack = 0.5;
  const parts = document.querySelectorAll("h1, .languages, #window, #window *, #planning, #planning *");
  for (const e of parts) {
    // A list's entries drop over the page; a table, and the chart whose texts keep their size
    // on a phone, scroll sideways in their own frame.
    if (!shown(e) || e.closest("svg:not(.planning-chart)") || e.closest("[role=listbox]") || e.parentElement?.closest(".planning-scroll, .planning-figure")) continue;
    const r = e.getBoundingClientRect();
    if (r.left < -slack || r.right > width + slack) found.push(`${name(e)} at ${r.left.toFixed(1)}..${r.right.toFixed(1)}`);
    const group = e.parentElement?.closest(".group, .radio, .planning-camera, .planning-tool");
    if (group && e.matches("input, button, .label, .combo, legend, label")) {
      const g = group.getBoundingClientRect();
      if (r.left < g.left - slack || r.right > g.right + slack) found.push(`${name(e)} outside ${name(group)}`);
    }
  }
  // A label or heading whose text runs past its own box is cut or overlaps its neighbour.
  for (const e of document.querySelectorAll("#window .label, .group-caption, legend, h1, #planning h2, #planning h3")) {
    if (shown(e) && e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).display !== "inline") found.push(`${name(e)} text cut`);
  }
  // A button's caption stands on one line, inside the button.
  for (const caption of document.querySelectorAll("#window .button > span")) {
    if (!shown(caption)) continue;
    const lines = new Set([...caption.getClientRects()].map((r) => Math.round(r.top)));
    const r = caption.getBoundingClientRect(), b = caption.parentElement.getBoundingClientRect();
    if (lines.size > 1) found.push(`${name(caption.parentElement)} caption on ${lines.size} lines`);
    if (r.left < b.left - slack || r.right > b.right + slack) found.push(`${name(caption.parentElement)} caption outside its button`);
  }
  return found;
}

// Where the calculator lies past main's content box, into its margins, at the page's width.
function outOfMain() {
  const main = document.querySelector("main");
  const m = main.getBoundingClientRect(), c = document.querySelector(".calculator").getBoundingClientRect();
  const style = getComputedStyle(main);
  const [left, right] = [m.left + parseFloat(style.paddingLeft), m.right - parseFloat(style.paddingRight)];
  return c.left < left - 0.5 || c.right > right + 0.5 ? [`calculator at ${c.left.toFixed(1)}..${c.right.toFixed(1)}, main's content ${left}..${right}`] : [];
}

// What `checks` find at every width, once the planning part shows the results of its four tools
// (which it does from the start), one line per fault.
async function sweep(page, ...checks) {
  for (const tool of ["table", "plan", "bracket", "chart"]) await page.waitForSelector(`#planning-${tool}-result > *`);
  const all = [];
  for (const width of WIDTHS) {
    await page.setViewport({ width, height: 900 });
    for (const check of checks) for (const f of await page.evaluate(check)) all.push(`${width} px: ${f}`);
  }
  return all;
}

describe("every width", () => {
  for (const language of ["fr-FR", "en-US"]) {
    it(`from 320 to 1920 pixels, nothing lies outside the browser's window or its group (${language})`, async () => {
      const page = await openPage({ width: 1920, height: 900, language });
      assert.deepEqual(await sweep(page, faults), []);
      await page.close();
    });
  }

  it("with a scroll bar that takes room, as a desktop's does, nothing lies outside the browser's window either, nor the calculator outside main's margins", async () => {
    const browser = await launchBrowser("fr-FR", { scrollBars: true });
    try {
      const page = await openWindow(browser, openPage.site().url, { width: 1920, height: 900 });
      assert.ok(await page.evaluate(() => innerWidth > document.documentElement.clientWidth), "the scroll bar takes room");
      assert.deepEqual(await sweep(page, faults, outOfMain), []);
    } finally {
      await browser.close();
    }
  });

  it("the designed window keeps its arrangement down to 700 pixels, scaled to fit", async () => {
    const page = await openPage({ width: 1920, height: 900 });
    const geometry = (width) =>
      page.setViewport({ width, height: 900 }).then(() =>
        page.evaluate(() => {
          const r = (id) => document.getElementById(id).getBoundingClientRect();
          return { window: r("window").width, distance: r("Distance").right, hyper: r("HyperFoc").left };
        }),
      );
    const wide = await geometry(1920);
    for (const width of [700, 800, 960]) {
      const g = await geometry(width);
      assert.ok(g.hyper > g.distance, `${width} px: results beside the inputs`);
      assert.ok(g.window <= width && g.window < wide.window + 0.5, `${width} px: window ${g.window} px wide`);
    }
    await page.close();
  });
});
