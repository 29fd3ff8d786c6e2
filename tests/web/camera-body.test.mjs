// The planning camera's body chosen by name: suggestions as one types, read as an ARIA combobox
// and chosen with the keyboard or the mouse; the body's sides set in the other format's fields,
// giving calvora-calc's rows for those sides; the table of bodies fetched only once the field is
// used; an unknown name said, the format kept.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { axeViolations, desktopPlanning } from "./harness.mjs";
import { enterCommand, inPageWords, planningSite, setText, shownFigures } from "./planning-driver.mjs";

const freshPage = planningSite();

// Bodies of Lensfun's database with their crop factors and aspect ratios: 43,27 mm / crop as
// the diagonal, the sides in that ratio, to 4 significant digits.
const BODIES = [
  ["Nikon D750", 1, 3, 2],
  ["Canon EOS 7D", 1.62, 3, 2],
  ["Olympus E-M5", 2, 4, 3],
];
const sidesOf = (crop, a, b) => {
  const diagonal = 43.27 / crop;
  const figure = (x) => String(Number(x.toPrecision(4))).replace(".", ",");
  return [figure((diagonal * a) / Math.hypot(a, b)), figure((diagonal * b) / Math.hypot(a, b))];
};

const combobox = (page) =>
  page.$eval("#planning-body", (input) => {
    const list = document.getElementById(input.getAttribute("aria-controls"));
    const active = input.getAttribute("aria-activedescendant");
    return {
      role: input.getAttribute("role"),
      expanded: input.getAttribute("aria-expanded"),
      listRole: list.getAttribute("role"),
      options: list.hidden ? [] : [...list.children].map((li) => li.textContent),
      active: active ? document.getElementById(active).textContent : null,
      status: document.getElementById("planning-body-status").textContent,
    };
  });

async function typeName(page, text) {
  await setText(page, "planning-body", "");
  await page.keyboard.type(text);
  await page.waitForFunction(() => document.getElementById("planning-body").getAttribute("aria-expanded") === "true");
}

describe("a camera body chosen by name", () => {
  it("is fetched only once the field is used, then suggested as one types and chosen with the keys", async () => {
    const page = await freshPage.open();
    const asked = [];
    page.on("request", (request) => asked.push(new URL(request.url()).pathname));
    await page.reload();
    await page.waitForSelector("#planning-chart-result");
    assert.ok(!asked.some((p) => p.endsWith("camera-bodies.txt")), "fetched at the start");
    await page.focus("#planning-body");
    await typeName(page, "nikon d75");
    assert.ok(asked.some((p) => p.endsWith("camera-bodies.txt")));
    const open = await combobox(page);
    assert.equal(open.role, "combobox");
    assert.equal(open.listRole, "listbox");
    assert.equal(open.options[0], "Nikon D750");
    assert.ok(open.options.every((name) => name.toLowerCase().includes("nikon d75")), open.options.join(" | "));
    await page.keyboard.press("ArrowDown");
    assert.equal((await combobox(page)).active, "Nikon D750");
    await page.keyboard.press("Enter");
    const chosen = await combobox(page);
    assert.equal(chosen.expanded, "false");
    assert.deepEqual(chosen.options, []);
    assert.equal(chosen.status, "Format de l'appareil Nikon D750 : 36 x 24 mm.");
    assert.equal(await page.$eval("#planning-format", (s) => s.value), "12");
    assert.deepEqual(await page.$$eval("#planning-larg, #planning-haut", (e) => e.map((x) => x.value)), ["36", "24"]);
    assert.equal(await page.$eval("#planning-follow-note", (p) => p.textContent), "Modifiées ici, ces valeurs ne suivent plus le calculateur.");
    // Escape closes the suggestions, a click chooses one.
    await typeName(page, "E-M5");
    await page.keyboard.press("Escape");
    assert.equal((await combobox(page)).expanded, "false");
    await typeName(page, "Olympus E-M5");
    await page.click("#planning-body-option-0");
    assert.deepEqual(await page.$$eval("#planning-larg, #planning-haut", (e) => e.map((x) => x.value)), sidesOf(2, 4, 3));
    // Taking the calculator's values again leaves no body behind.
    await page.click("#planning-follow");
    assert.equal(await page.$eval("#planning-body", (i) => i.value), "");
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it("gives calvora-calc's rows for the body's sides", async () => {
    const page = await freshPage();
    for (const [name, crop, a, b] of BODIES) {
      await enterCommand(page, ["table", "--format", "8", "--focal", "50", "--aperture", "5,6", "--aperture", "11", "--distance", "2", "--distance", "10"]);
      await typeName(page, name);
      await page.keyboard.press("Enter");
      const sides = sidesOf(crop, a, b);
      assert.deepEqual(await page.$$eval("#planning-larg, #planning-haut", (e) => e.map((x) => x.value)), sides, name);
      const console = desktopPlanning(["table", "--size", ...sides, "--focal", "50", "--aperture", "5,6", "--aperture", "11", "--distance", "2", "--distance", "10", "--json"]);
      assert.equal(console.status, 0, console.err);
      assert.deepEqual(await shownFigures(page, "table"), inPageWords("table", JSON.parse(console.out)), name);
    }
    await page.close();
  });

  it("says an unknown name and keeps the format; axe-core finds nothing wrong with the suggestions open", async () => {
    const page = await freshPage();
    const before = await page.$$eval("#planning-format, #planning-larg, #planning-haut", (e) => e.map((x) => x.value));
    await page.focus("#planning-body");
    await page.keyboard.type("Zorglub 3000");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("planning-body-status").textContent.includes("Zorglub"));
    assert.equal((await combobox(page)).status, "« Zorglub 3000 » n'est pas un appareil connu : le format reste le même.");
    assert.deepEqual(await page.$$eval("#planning-format, #planning-larg, #planning-haut", (e) => e.map((x) => x.value)), before);
    assert.equal(await page.$eval("#planning-follow-note", (p) => p.textContent), "Ces valeurs suivent celles du calculateur.");
    await typeName(page, "canon eos");
    await page.keyboard.press("ArrowDown");
    assert.deepEqual(await axeViolations(page), []);
    await page.close();
  });
});
