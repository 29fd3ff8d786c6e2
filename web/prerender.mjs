// Writes the main window into the staged site's page, so that a first visit draws the default
// inputs and results before any script runs: the engine itself, run here under node, gives the
// designed layout and the window's first state. The page gets the window in French with the
// French writing of decimals and, for a browser writing them with a point, the same state so
// written, which the page's first script draws; the English window and the page's texts in
// English beside them, which that script puts in place for a visitor who reads English; the
// window's caption and the help's title and rights notice, and the buttons their pictures, the
// desktop's own; and the web app's manifest in each language. The stylesheet
// gets the designed sizes and the result boxes' colours, as the engine holds them, and the rules
// that place each control.
// usage: node prerender.mjs <site directory holding the engine's modules> <build>
//        <folder of the buttons' pictures>
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { nodeEngine } from "./node_engine.mjs";
import { escape, inlineGlyph, windowMarkup } from "./window_markup.mjs";

const [site, build, pictures] = process.argv.slice(2);
const engine = await nodeEngine(site);

const languages = ["fr", "en"];
const byLanguage = (make) => Object.fromEntries(languages.map((language) => [language, make(language)]));

// The state a first visit starts from, with the separator given.
function firstState(separator, language) {
  const page = new engine.Page(separator, null, language);
  const { focus, ...state } = JSON.parse(page.state());
  page.delete();
  return state;
}

const layouts = byLanguage((language) => engine.layout(language));
const helps = byLanguage((language) => engine.helpWindow(language));
const texts = byLanguage((language) => engine.pageTexts(language));
const layout = layouts.fr;
const help = helps.fr;
const glyphs = Object.fromEntries(
  [...new Set(layout.controls.map((c) => c.glyph).filter(Boolean))].map((name) => [
    name,
    inlineGlyph(name, readFileSync(join(pictures, `${name}.svg`), "utf8")),
  ]),
);
const { html, css } = windowMarkup(layout, firstState(",", "fr"), glyphs, texts.fr);
const english = windowMarkup(layouts.en, firstState(",", "en"), glyphs, texts.en).html;
const shared = `:root{--window-width:${layout.width};--window-height:${layout.height};` +
  `--help-width:${help.width};--help-height:${help.height};` +
  `--info:${layout.boxColours.info};--tint:${layout.boxColours.tint}}\n`;
// In a script element's text "</" could end the element early.
const pointState = JSON.stringify(byLanguage((language) => firstState(".", language))).replaceAll("</", "<\\/");

// What the page's scripts need to know of the site: its build, where the storage keeps the
// inputs, the picture of the controls and the language chosen, and the page's texts, caption
// and help's title and rights notice in each language.
const facts = JSON.stringify({
  build,
  keys: engine.storageKeys(),
  texts,
  captions: byLanguage((language) => layouts[language].caption),
  helps: byLanguage((language) => ({ title: helps[language].title, notice: helps[language].notice })),
}).replaceAll("</", "<\\/");

// The modules the page needs before the engine takes the window over: the calculator's, then those
// the page's main module imports, and theirs; each asked for in the page's head, so that they
// all come side by side rather than each found in the one before it.
function imported(module, found = new Set()) {
  for (const [, name] of readFileSync(join(site, module), "utf8").matchAll(/^import (?:[^;]*?from )?"\.\/([\w-]+\.js)";$/gm)) {
    const path = `js/${name}`;
    if (!found.has(path)) imported(path, found.add(path));
  }
  return found;
}
const preloads = ["calvora-calculator.mjs", "js/calculator.js", ...[...imported("js/main.js")].sort()]
  .map((module) => `  <link rel="modulepreload" href="${module}">\n`)
  .join("");

const index = join(site, "index.html");
// Each mark with its text and how often it stands.
const marks = {
  "@CAPTION@": [escape(layout.caption), 2],
  "@HELP_TITLE@": [escape(help.title), 2],
  "@RIGHTS_NOTICE@": [escape(help.notice), 1],
  "@WINDOW@": [html, 1],
  "@WINDOW_EN@": [english, 1],
  "@POINT_STATE@": [pointState, 1],
  "@PAGE_FACTS@": [facts, 1],
  "@MODULE_PRELOADS@\n": [preloads, 1],
};
// The page's own French texts, each "@TEXT:key@" standing for the text of that key.
const withTexts = (file, words, escaped) => file.replace(/@TEXT:(\w+)@/g, (_, key) => {
  if (!(key in words)) throw new Error(`no page text ${key}`);
  return escaped(words[key]);
});
let page = readFileSync(index, "utf8");
for (const [mark, [text, times]] of Object.entries(marks)) {
  if (page.split(mark).length !== times + 1) throw new Error(`${index}: ${mark} should stand ${times} times`);
  page = page.replaceAll(mark, () => text);
}
writeFileSync(index, withTexts(page, texts.fr, escape));
const manifest = readFileSync(join(site, "manifest.webmanifest"), "utf8");
const inJson = (text) => JSON.stringify(text).slice(1, -1);
writeFileSync(join(site, "manifest.webmanifest"), withTexts(manifest, texts.fr, inJson).replace("@LANG@", "fr"));
writeFileSync(join(site, "manifest-en.webmanifest"), withTexts(manifest, texts.en, inJson).replace("@LANG@", "en"));
writeFileSync(join(site, "style.css"), readFileSync(join(site, "style.css"), "utf8") +
  "\n/* What the page shares with the desktop. */\n" + shared + "\n/* Each control's designed rectangle. */\n" + css);
