// Writes the main window into the staged site's page, so that a first visit draws the default
// inputs and results before any script runs: the engine itself, run here under node, gives the
// designed layout and the window's first state. The page gets the window in the French
// writing of decimals (the page's language) and, for a browser writing them with a point, the
// same state so written, which the page's first script draws; the stylesheet gets the rules
// that place each control.
// usage: node prerender.mjs <site directory holding calvora-engine.mjs and .wasm> <build>
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { windowMarkup } from "./window_markup.mjs";

const [site, build] = process.argv.slice(2);
const { default: CalvoraEngine } = await import(pathToFileURL(join(site, "calvora-engine.mjs")).href);
const engine = await CalvoraEngine({ wasmBinary: readFileSync(join(site, "calvora-engine.wasm")) });

// The state a first visit starts from, with the separator given.
function firstState(separator) {
  const page = new engine.Page(separator, null);
  const { focus, ...state } = JSON.parse(page.state());
  page.delete();
  return state;
}

const { html, css } = windowMarkup(engine.layout(), firstState(","));
// In a script element's text "</" could end the element early.
const pointState = JSON.stringify(firstState(".")).replaceAll("</", "<\\/");

// What the page's scripts need to know of the site: its build, and where the storage keeps the
// inputs and the picture of the controls.
const facts = JSON.stringify({ build, keys: engine.storageKeys() }).replaceAll("</", "<\\/");

const index = join(site, "index.html");
const marks = { "@WINDOW@": html, "@POINT_STATE@": pointState, "@PAGE_FACTS@": facts };
let page = readFileSync(index, "utf8");
for (const [mark, text] of Object.entries(marks)) {
  if (page.split(mark).length !== 2) throw new Error(`${index}: ${mark} should stand once`);
  page = page.replace(mark, () => text);
}
writeFileSync(index, page);
writeFileSync(join(site, "style.css"), readFileSync(join(site, "style.css"), "utf8") + "\n/* Each control's designed rectangle. */\n" + css);
