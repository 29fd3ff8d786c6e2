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

// The modules the page needs before the engine takes the window over: the engine's, then those
// the page's main module imports, and theirs; each asked for in the page's head, so that they
// all come side by side rather than each found in the one before it.
function imported(module, found = new Set()) {
  for (const [, name] of readFileSync(join(site, module), "utf8").matchAll(/^import [^;]*?from "\.\/([\w-]+\.js)";$/gm)) {
    const path = `js/${name}`;
    if (!found.has(path)) imported(path, found.add(path));
  }
  return found;
}
const preloads = ["calvora-engine.mjs", "js/engine.js", ...[...imported("js/main.js")].sort()]
  .map((module) => `  <link rel="modulepreload" href="${module}">\n`)
  .join("");

const index = join(site, "index.html");
const marks = { "@WINDOW@": html, "@POINT_STATE@": pointState, "@PAGE_FACTS@": facts, "@MODULE_PRELOADS@\n": preloads };
let page = readFileSync(index, "utf8");
for (const [mark, text] of Object.entries(marks)) {
  if (page.split(mark).length !== 2) throw new Error(`${index}: ${mark} should stand once`);
  page = page.replace(mark, () => text);
}
writeFileSync(index, page);
writeFileSync(join(site, "style.css"), readFileSync(join(site, "style.css"), "utf8") + "\n/* Each control's designed rectangle. */\n" + css);
