// Starts the page: loads the engine, creates the window from the saved inputs (or the
// defaults), builds the controls from the designed layout, and forwards every user action to
// the engine, drawing its state back and keeping the inputs after each change; then adds the
// planning part, whose camera follows the window's.
import { loadEngine } from "./engine.js";
import { decimalSeparator } from "./separator.js";
import { loadSaved, save } from "./settings-store.js";
import { buildWindow } from "./window-view.js";
import { render } from "./render.js";
import { setUpHelp } from "./help.js";
import { buildPlanning } from "./planning.js";

const root = document.getElementById("window");

// Registered once the window is drawn, so that its copying of the site does not compete with
// the first load.
function registerWorker() {
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
}

async function start() {
  // The page without its engine, for measuring what the engine adds.
  if (new URLSearchParams(location.search).has("noengine")) {
    root.removeAttribute("aria-busy");
    registerWorker();
    return;
  }
  const engine = await loadEngine();
  let separator = decimalSeparator();
  const page = new engine.Page(separator, loadSaved());
  let saved = null;
  let view = null;
  let planning = null;
  const refresh = () => {
    render(view, page.state());
    const settings = page.settings();
    if (settings !== saved) save((saved = settings));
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
  const layout = engine.layout();
  view = buildWindow(layout, root, actions);
  addEventListener("languagechange", act(() => page.setSeparator((separator = decimalSeparator()))));
  refresh();
  root.removeAttribute("aria-busy");
  planning = buildPlanning({
    table: engine.planningTable(),
    run: (args) => engine.planning(args),
    formats: layout.controls.find((c) => c.name === "Format").items,
    separator: () => separator,
    camera: () => page.camera(),
  });
  root.closest("main").append(planning.element);
  registerWorker();
}

start().catch((error) => {
  const failure = document.getElementById("failure");
  failure.textContent = `Calvora n'a pas pu démarrer : ${error?.message ?? error}`;
  failure.hidden = false;
});
