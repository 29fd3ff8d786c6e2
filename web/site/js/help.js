// The help: the program's own rich-text document, turned into HTML by the engine's reader the
// first time it is opened, shown in a modal dialog over the window.
const dialog = () => document.getElementById("help");
let loaded = false;

async function load(engine) {
  const text = document.getElementById("help-text");
  try {
    const response = await fetch("aide.rtf");
    if (!response.ok) throw new Error(response.statusText);
    const html = engine.helpHtml(new Uint8Array(await response.arrayBuffer()));
    if (!html) throw new Error("Erreur au chargement du flux");
    // The engine escapes every text of the document: its HTML holds only its own markup.
    text.innerHTML = html;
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
