// The page's first script, run while the page is read, before it is first drawn; the site's
// build wraps it with paintState (site/js/paint-state.js) and decimalSeparator
// (site/js/separator.js) into js/first-paint.js. A returning
// visitor sees the results they last saw: the picture of the controls kept beside their inputs
// is drawn, but only when it was taken of exactly the inputs now stored and by this very build;
// anything else (another tab's inputs, an older build, a damaged or foreign picture) is left
// for the engine, which reads the stored inputs themselves. In a language writing decimals with
// a point, the page's first results are drawn so written.
//
// First of all it starts the engine's calculator: its module compiled beside the page's thread
// while the page is laid out, and its page module read as soon as the page is, so that the
// calculator is ready when the page's modules are (the browser runs a page's async scripts only
// once the page is read and drawn). calculator.js takes the compiled module from here, main.js
// the calculator.
//
// Then the page takes its language: the one the visitor chose with its switch, kept in
// the storage, or else the first of the browser's languages that is French or English, or else
// French, the page's own. In English the English window the site's build wrote beside the French
// one takes its place, and the page's own texts, caption, description and manifest follow.
if (typeof WebAssembly === "object" && WebAssembly.compileStreaming) {
  self.calvoraCalculatorCompiled = WebAssembly.compileStreaming(fetch("calvora-calculator.wasm"));
  // A failure here is the calculator's own to meet (calculator.js loads the module itself).
  self.calvoraCalculatorCompiled.catch(() => {});
}
self.calvoraCalculatorLoading = import(new URL("calculator.js", document.currentScript.src)).then(({ loadCalculator }) => loadCalculator());
// Reported by the page's start, which awaits the same promise.
self.calvoraCalculatorLoading.catch(() => {});

const facts = JSON.parse(document.getElementById("page-facts").textContent);

function chosenLanguage() {
  try {
    const chosen = localStorage.getItem(facts.keys.language);
    if (chosen === "fr" || chosen === "en") return chosen;
  } catch {
    // Storage refused: the browser's languages decide.
  }
  for (const tag of navigator.languages ?? [navigator.language]) {
    const language = String(tag).split(/[-_.@]/)[0].toLowerCase();
    if (language === "fr" || language === "en") return language;
  }
  return "fr";
}

const language = chosenLanguage();
const texts = facts.texts[language];
// The page's texts that the markup names: data-page-text an element's text, data-page-label its
// label.
function nameTexts() {
  for (const element of document.querySelectorAll("[data-page-text]")) element.textContent = texts[element.dataset.pageText];
  for (const element of document.querySelectorAll("[data-page-label]")) element.setAttribute("aria-label", texts[element.dataset.pageLabel]);
  for (const button of document.querySelectorAll("[data-language]")) {
    button.setAttribute("aria-pressed", String(button.dataset.language === language));
  }
  const help = facts.helps[language];
  if (!document.getElementById("help")) return;
  document.getElementById("help-title").textContent = help.title;
  document.getElementById("help-text").setAttribute("aria-label", help.title);
  document.getElementById("help-notice").textContent = help.notice;
}
if (language === "en") {
  document.documentElement.lang = "en";
  document.title = facts.captions.en;
  document.getElementById("caption").textContent = facts.captions.en;
  document.querySelector("meta[name=description]").setAttribute("content", texts.description);
  document.querySelector("link[rel=manifest]").setAttribute("href", "manifest-en.webmanifest");
  // Moved rather than copied: nothing reads the English window again.
  document.getElementById("window").replaceChildren(document.getElementById("window-en").content);
  nameTexts();
  // The texts further down the page, once it is read.
  document.addEventListener("DOMContentLoaded", nameTexts);
}
const pointState = JSON.parse(document.getElementById("point-state").textContent)[language];

// A state has the page's own first state's shape: the same names holding values of the same
// kinds, and each list on one of its entries or none.
function sameShape(state, model) {
  if (typeof model !== "object" || model === null) return typeof state === typeof model;
  if (typeof state !== "object" || state === null) return false;
  const names = Object.keys(model);
  return Object.keys(state).length === names.length && names.every((name) => sameShape(state[name], model[name]));
}
const entriesKnown = (state) =>
  Object.entries(state.lists).every(([name, { index }]) => index === -1 || document.getElementById(`${name}-option-${index}`));

let drawn = false;
try {
  const lines = localStorage.getItem(facts.keys.settings);
  const picture = JSON.parse(localStorage.getItem(facts.keys.drawn));
  if (lines !== null && picture?.build === facts.build && picture.language === language && picture.lines === lines &&
      sameShape(picture.state, pointState) && entriesKnown(picture.state)) {
    paintState(picture.state);
    drawn = true;
  }
} catch {
  // Storage refused or its content unusable: the engine reads what there is.
}
if (!drawn && decimalSeparator() === ".") paintState(pointState);
