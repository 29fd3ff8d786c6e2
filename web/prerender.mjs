// Writes the main window into the staged site's page, so that a first visit draws the default
// inputs and results before any script runs: the engine itself, run here under node, gives the
// designed layout and the window's first state. The page gets the window in the French
// writing of decimals (the page's language) and, for a browser writing them with a point, the
// same state so written, which the page's first script draws; it gets the window's caption and
// the help's title and rights notice, and the buttons their pictures, the desktop's own. The stylesheet
// gets the designed sizes and the result boxes' colours, as the engine holds them, and the rules
// that place each control.
// usage: node prerender.mjs <site directory holding calvora-engine.mjs and .wasm> <build>
//        <folder of the buttons' pictures>
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { escape, inlineGlyph, windowMarkup } from "./window_markup.mjs";

const [site, build, pictures] = process.argv.slice(2);
const { default: CalvoraEngine } = await import(pathToFileURL(join(site, "calvora-engine.mjs")).href);
const engine = await CalvoraEngine({ wasmBinary: readFileSync(join(site, "calvora-engine.wasm")) });

// The state a first visit starts from, with the separator given.
function firstState(separator) {
  const page = new engine.Page(separator, null);
  const { focus, ...state } = JSON.parse(page.state());
  page.delete();
  return state;
}

const layout = engine.layout();
const help = engine.helpWindow();
const glyphs = Object.fromEntries(
  [...new Set(layout.controls.map((c) => c.glyph).filter(Boolean))].map((name) => [
    name,
    inlineGlyph(name, readFileSync(join(pictures, `${name}.svg`), "utf8")),
  ]),
);
const { html, css } = windowMarkup(layout, firstState(","), glyphs);
const shared = `:root{--window-width:${layout.width};--window-height:${layout.height};` +
  `--help-width:${help.width};--help-height:${help.height};` +
  `--info:${layout.boxColours.info};--tint:${layout.boxColours.tint}}\n`;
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
// Each mark with its text and how often it stands.
const marks = {
  "@CAPTION@": [escape(layout.caption), 2],
  "@HELP_TITLE@": [escape(help.title), 2],
  "@RIGHTS_NOTICE@": [escape(help.notice), 1],
  "@WINDOW@": [html, 1],
  "@POINT_STATE@": [pointState, 1],
  "@PAGE_FACTS@": [facts, 1],
  "@MODULE_PRELOADS@\n": [preloads, 1],
};
let page = readFileSync(index, "utf8");
for (const [mark, [text, times]] of Object.entries(marks)) {
  if (page.split(mark).length !== times + 1) throw new Error(`${index}: ${mark} should stand ${times} times`);
  page = page.replaceAll(mark, () => text);
}
writeFileSync(index, page);
writeFileSync(join(site, "style.css"), readFileSync(join(site, "style.css"), "utf8") +
  "\n/* What the page shares with the desktop. */\n" + shared + "\n/* Each control's designed rectangle. */\n" + css);
