// Starts the page's engine: creates the window from the saved inputs (or the defaults), takes
// over the window the page already shows, redoes what the visitor typed before the engine
// arrived, and forwards every user action to the engine, drawing its state back and keeping
// the inputs and the state drawn after each change; then fills the planning part, whose
// camera follows the window's.
import { loadEngine } from "./engine.js";
import { decimalSeparator } from "./separator.js";
import { loadSaved, save } from "./settings-store.js";
import { adoptWindow, typedBefore } from "./window-view.js";
import { render } from "./render.js";
import { setUpHelp } from "./help.js";
import { buildPlanning } from "./planning.js";

const root = document.getElementById("window");

// Registered once the engine has taken over, so that its copying of the site does not compete
// with the first load.
function registerWorker() {
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
}

async function start() {
  const engine = await loadEngine();
  let separator = decimalSeparator();
  const page = new engine.Page(separator, loadSaved());
  let planning = null;
  const stateOf = () => JSON.parse(page.state());
  const refresh = (state = stateOf()) => {
    render(view, state);
    save(page.settings(), state);
    planning?.follow();
  };
  const openHelp = setUpHelp(engine);
  const act = (f) => (...args) => {
    f(...args);
    refresh();
  };
  const actions = {
    type: act((list, before, highlighted, after, ch) => page.typeInList(list, before, highlighted, after, ch)),
    erase: act((list, before, highlighted, after) => page.eraseInList(list, before, highlighted, after)),
    edit: act((list, before, after) => page.editList(list, before, after)),
    choose: act((list, index) => page.chooseEntry(list, index)),
    editText: act((edit, text) => page.editText(edit, text)),
    chooseRadio: act((index) => page.chooseRadio(index)),
    press: (name) => (name === "Aide" ? openHelp() : act(() => page.pressDefaults())()),
  };
  const view = adoptWindow(root, actions);
  const first = stateOf();
  const redo = typedBefore(root, first);
  if (redo.length) for (const [action, ...args] of redo) actions[action](...args);
  else refresh(first);
  addEventListener("languagechange", act(() => page.setSeparator((separator = decimalSeparator()))));
  root.removeAttribute("aria-busy");
  planning = buildPlanning(document.getElementById("planning"), {
    table: engine.planningTable(),
    run: (command, words) => engine.planning(command, words),
    formats: view.lists.find((l) => l.name === "Format").options.map((o) => o.textContent),
    separator: () => separator,
    camera: () => page.camera(),
  });
  registerWorker();
}

start().catch((error) => {
  // The window written into the page would look alive without the engine: it goes.
  root.replaceChildren();
  root.removeAttribute("aria-busy");
  const failure = document.getElementById("failure");
  failure.textContent = `Calvora n'a pas pu démarrer : ${error?.message ?? error}`;
  failure.hidden = false;
});
