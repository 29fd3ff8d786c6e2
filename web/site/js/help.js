// The help: the program's own rich-text document in the page's language, turned into HTML by the
// engine's reader the first time it is opened, shown in a modal dialog over the window.
import { pageLanguage } from "./language.js";

const dialog = () => document.getElementById("help");
let loaded = false;

// A computed colour's red, green and blue.
const channels = (colour) => colour.match(/\d+/g).slice(0, 3).map(Number);

// The document's pure red on the viewer's pale yellow is too faint to read comfortably: each
// colour of the document is shown as the desktop's help shows it, by the engine's contrast rule.
function keepReadable(engine, container) {
  const background = channels(getComputedStyle(container).backgroundColor);
  for (const element of container.querySelectorAll("[style*='color']")) {
    const rgb = engine.readableOn(background, channels(getComputedStyle(element).color));
    element.style.color = `rgb(${rgb.join(",")})`;
  }
}

async function load(engine) {
  const text = document.getElementById("help-text");
  try {
    const response = await fetch(pageLanguage() === "en" ? "help_en.rtf" : "aide.rtf");
    if (!response.ok) throw new Error(response.statusText);
    const html = engine.helpHtml(new Uint8Array(await response.arrayBuffer()));
    if (!html) throw new Error(engine.helpWindow(pageLanguage()).unreadable);
    // The engine escapes every text of the document: its HTML holds only its own markup. The
    // page's policy refuses style attributes in markup, so the runs' styles are set through
    // the elements' style objects, which it allows.
    text.innerHTML = html.replaceAll(' style="', ' data-style="');
    for (const element of text.querySelectorAll("[data-style]")) {
      element.style.cssText = element.dataset.style;
      delete element.dataset.style;
    }
    keepReadable(engine, text);
    loaded = true;
  } catch {
    // The desktop's sentence, with the full stop its error box adds.
    text.textContent = `${engine.helpWindow(pageLanguage()).missing}.`;
  }
}

export function setUpHelp(engine) {
  document.getElementById("help-close").addEventListener("click", () => dialog().close());
  return async function openHelp() {
    if (!loaded) await load(engine);
    dialog().showModal();
    document.getElementById("help-text").focus();
  };
}
