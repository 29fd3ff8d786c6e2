// The help: the program's own rich-text document, turned into HTML by the engine's reader the
// first time it is opened, shown in a modal dialog over the window.
const dialog = () => document.getElementById("help");
let loaded = false;

// Relative luminance and contrast ratio as WCAG defines them.
function luminance([r, g, b]) {
  const linear = (c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
  return 0.2126 * linear(r / 255) + 0.7152 * linear(g / 255) + 0.0722 * linear(b / 255);
}
const contrast = (a, b) => (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);

// The document's pure red on the viewer's pale yellow is too faint to read comfortably (under
// 4.5:1): such a colour is darkened, keeping its hue, until it reads.
function keepReadable(container) {
  const background = luminance(getComputedStyle(container).backgroundColor.match(/\d+/g).slice(0, 3).map(Number));
  for (const element of container.querySelectorAll("[style*='color']")) {
    let rgb = getComputedStyle(element).color.match(/\d+/g).slice(0, 3).map(Number);
    while (contrast(luminance(rgb), background) < 4.5) rgb = rgb.map((c) => Math.floor(c * 0.9));
    element.style.color = `rgb(${rgb.join(",")})`;
  }
}

async function load(engine) {
  const text = document.getElementById("help-text");
  try {
    const response = await fetch("aide.rtf");
    if (!response.ok) throw new Error(response.statusText);
    const html = engine.helpHtml(new Uint8Array(await response.arrayBuffer()));
    if (!html) throw new Error("Erreur au chargement du flux");
    // The engine escapes every text of the document: its HTML holds only its own markup. The
    // page's policy refuses style attributes in markup, so the runs' styles are set through
    // the elements' style objects, which it allows.
    text.innerHTML = html.replaceAll(' style="', ' data-style="');
    for (const element of text.querySelectorAll("[data-style]")) {
      element.style.cssText = element.dataset.style;
      delete element.dataset.style;
    }
    keepReadable(text);
    loaded = true;
  } catch {
    text.textContent = "Ressource Aide non trouvée.";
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
