// The planning part from a small phone to a wide desktop: the page never scrolls sideways, the
// Format choice shows every entry whole, captions and tables stay inside their tool's box (on a
// phone each row's cells stacked after their headings), the chart alone scrolling in its frame.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { planningSite, setText } from "./planning-driver.mjs";

const freshPage = planningSite();
const WIDTHS = [320, 340, 360, 390, 414, 480, 560, 640, 700, 760, 820, 960, 1100, 1280, 1440, 1700, 1920];

// What lies out of place at the present width, one line per fault.
function faults() {
  const found = [];
  const width = document.documentElement.clientWidth;
  if (document.documentElement.scrollWidth > width) found.push(`page ${document.documentElement.scrollWidth} px wide`);
  const inside = (e, box, what) => {
    const [r, b] = [e.getBoundingClientRect(), box.getBoundingClientRect()];
    if (r.left < b.left - 0.5 || r.right > b.right + 0.5) found.push(`${what} at ${r.left.toFixed(1)}..${r.right.toFixed(1)} in ${b.left.toFixed(1)}..${b.right.toFixed(1)}`);
  };
  for (const result of document.querySelectorAll(".planning-result")) {
    for (const caption of result.querySelectorAll(".planning-rows caption")) inside(caption, result, `${result.id} caption`);
    for (const table of result.querySelectorAll(".planning-rows")) {
      if (table.closest("details") && !table.closest("details").open) continue;
      inside(table, result, `${result.id} table`);
    }
  }
  // Every format entry, chosen, fits in the field beside the arrow.
  const select = document.getElementById("planning-format");
  const style = getComputedStyle(select);
  const context = document.createElement("canvas").getContext("2d");
  context.font = `${style.fontSize} ${style.fontFamily}`;
  const room = select.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 20;
  for (const option of select.options) {
    const needed = context.measureText(option.textContent).width;
    if (needed > room) found.push(`format "${option.textContent}" needs ${needed.toFixed(1)} px of ${room.toFixed(1)}`);
  }
  return found;
}

describe("planning part at every width", () => {
  it("from 320 to 1920 pixels, with every tool's results and the chart's table open", async () => {
    const page = await freshPage({ width: 1920, height: 900 });
    await page.$eval("#planning-chart-result details", (d) => (d.open = true));
    const all = [];
    for (const width of WIDTHS) {
      await page.setViewport({ width, height: 900 });
      for (const f of await page.evaluate(faults)) all.push(`${width} px: ${f}`);
    }
    assert.deepEqual(all, []);
    await page.close();
  });

  // Whether the table's first row has its cells one under the other, and the heading before each,
  // once two frames are drawn: the page measures a table's room when its box is resized, which is
  // seen at the next frame and drawn at the one after.
  const layout = (page) =>
    page.$eval("#planning-table-result table", async (table) => {
      for (let frame = 0; frame < 2; ++frame) await new Promise(requestAnimationFrame);
      const row = table.tBodies[0].rows[0];
      const [first, second] = [row.cells[0].getBoundingClientRect(), row.cells[1].getBoundingClientRect()];
      const label = getComputedStyle(row.cells[2], "::before").content;
      return { stacked: second.top >= first.bottom - 0.5, label: label !== "none" && label !== "normal" };
    });

  it("stacks a table's rows on a phone, each cell after its heading, and lays them across on a desktop", async () => {
    const page = await freshPage({ width: 360, height: 900 });
    assert.deepEqual(await layout(page), { stacked: true, label: true });
    await page.setViewport({ width: 1100, height: 900 });
    assert.equal((await layout(page)).stacked, false);
    await page.close();
  });

  it("lays a table typed on a phone out by its new rows once the screen is wider", async () => {
    // At 680 px the results' box is 38 em wide: the table of these distances fits across
    // (35 em), the table of 1 and 2 m does not (37 em).
    const page = await freshPage({ width: 390, height: 900 });
    for (const [distances, stacked] of [["100 200", false], ["1 2", true], ["100 200", false]]) {
      await setText(page, "planning-table-distance", distances);
      assert.equal((await layout(page)).stacked, true, `${distances} on a phone`);
      await page.setViewport({ width: 680, height: 900 });
      assert.equal((await layout(page)).stacked, stacked, `${distances} at 680 px`);
      await page.setViewport({ width: 390, height: 900 });
    }
    await page.close();
  });
});
