// Starts the page: takes over the window the page already shows at once, keeping what the
// visitor does until the engine's calculator arrives (fetched meanwhile, beside these modules);
// then creates the engine's window from the stored inputs (a first visit's, of the defaults, when
// first needed), redoes what the visitor did, and forwards every user action to the engine,
// drawing its state back and keeping the inputs and the state drawn after each change; then
// fetches the engine's tools and fills the planning part, whose camera follows the window's, and
// opens the help, when asked for meanwhile, once they are there. The language switch works from
// the start, and so does printing a clean page.
import { pageLanguage, pageTexts, setUpLanguageSwitch } from "./language.js";
import { decimalSeparator } from "./separator.js";
import { readSettings, settingsKeeper } from "./settings-store.js";
import { adoptWindow } from "./window-view.js";
import { earlyActions } from "./early-actions.js";
import { render } from "./render.js";
import { linkFragment, readLink } from "./planning-link.js";
import { pageFacts } from "./page-facts.js";
import { setUpPrinting } from "./page-print.js";
import { loadTools } from "./tools.js";

const root = document.getElementById("window");
// Started by the first script; imported here only when that script did not run.
const calculatorLoading = self.calvoraCalculatorLoading ?? import("./calculator.js").then(({ loadCalculator }) => loadCalculator());
const { actions, goLive } = earlyActions();
setUpLanguageSwitch();
setUpPrinting();
const view = adoptWindow(root, actions);
let taken = false;  // whether the engine has taken the window over

// Registered once the engine has taken over, so that its copying of the site does not compete
// with the first load.
function registerWorker() {
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
}

async function start() {
  const calculator = await calculatorLoading;
  let separator = decimalSeparator();
  // A link's settings come before the stored ones, and are stored at once; a reload is of the
  // page as stored, whatever its address still says.
  const reloaded = performance.getEntriesByType("navigation")[0]?.type === "reload";
  const link = readLink(reloaded ? "" : location.hash);
  const stored = readSettings();
  // The engine's window of those inputs, and the keeper of what it reads. A first visit's window
  // already shows the engine's own first state, written into the page by the site's build (or,
  // with a decimal point, drawn so by the first script): there the engine's window is made at the
  // first action, or as soon as the page is live, and the page goes live without waiting for it.
  let made = null;
  let keep = null;
  const page = () => {
    if (made === null) {
      made = new calculator.Page(separator, link.calc ?? stored, pageLanguage());
      keep = settingsKeeper(stored, link.calc === null ? made.settings() : null);
    }
    return made;
  };
  const firstDrawn = link.calc === null && stored === null && (separator === "," || (separator === "." && self.calvoraCalculatorLoading !== undefined));
  // Told with the link's other problems, whatever the visitor types before they are told.
  const calcRefused = link.calc !== null && page().settings() !== link.calc;
  let planning = null;
  const stateOf = () => JSON.parse(page().state());
  // The address keeps the settings as the user types, for "Copier le lien".
  const writeLink = () => {
    const fragment = linkFragment({ calc: page().settings(), tool: planning?.tool() ?? "", fields: planning?.fields() ?? {} });
    if (fragment !== location.hash) history.replaceState(null, "", fragment);
  };
  const refresh = (state = stateOf()) => {
    render(view, state);
    keep(page().settings(), state);
    planning?.follow();
    if (planning) writeLink();
  };
  // The help and the planning part are loaded once the window is live.
  let help = null;
  const openHelp = () => {
    help ??= Promise.all([loadTools(), import("./help.js")]).then(([tools, { setUpHelp }]) => setUpHelp(tools));
    help.then((open) => open());
  };
  const act = (f) => (...args) => {
    f(...args);
    refresh();
  };
  if (!firstDrawn) refresh();
  goLive(
    {
      type: act((list, before, highlighted, after, ch) => page().typeInList(list, before, highlighted, after, ch)),
      erase: act((list, before, highlighted, after) => page().eraseInList(list, before, highlighted, after)),
      edit: act((list, before, after) => page().editList(list, before, after)),
      choose: act((list, index) => page().chooseEntry(list, index)),
      editText: act((edit, text) => page().editText(edit, text)),
      chooseRadio: act((index) => page().chooseRadio(index)),
      // The engine's window does what the button's name says; the help is the page's to show.
      press: (name) => {
        const role = page().press(name);
        if (role === "help") openHelp();
        else if (role) refresh();
      },
    },
    (list) => stateOf().lists[list],
  );
  addEventListener("languagechange", act(() => page().setSeparator((separator = decimalSeparator()))));
  root.removeAttribute("aria-busy");
  taken = true;
  setTimeout(page);
  const [tools, { buildPlanning }, { linkBar }] = await Promise.all([loadTools(), import("./planning.js"), import("./planning-link-bar.js")]);
  const section = document.getElementById("planning");
  const unitsKey = `${pageFacts().keys.settings}-unites`;
  const language = pageLanguage();
  const words = tools.planningWords(language);
  // The table of bodies, fetched once for the body field and the Photo tool.
  let bodiesFetched = null;
  const loadBodies = () =>
    (bodiesFetched ??= fetch("camera-bodies.txt")
      .then((response) => (response.ok ? response.text() : Promise.reject(new Error(response.statusText))))
      .then((table) => tools.loadCameraBodies(table))
      .catch((error) => {
        bodiesFetched = null;  // asked again next time
        throw error;
      }));
  planning = buildPlanning(section, {
    table: tools.planningTable(language),
    run: (command, args) => tools.planning(command, args, language),
    text: (command, args) => tools.planningText(command, args),
    printed: (command, args, paper) => tools.printedSheets(command, args, paper, language),
    formats: tools.planningFormats(language),
    texts: { ...words, ...pageTexts() },
    caption: (title, format, focal, coc) => tools.planningCaption(title, format, focal, coc, language),
    valuesCaption: (caption) => tools.chartValuesCaption(caption, language),
    separator: () => separator,
    camera: () => page().camera(),
    units: {
      // The unit kept, else feet in English where the browser's languages name the United
      // States (the engine's rule, the desktop's too).
      read: () => {
        try {
          const kept = localStorage.getItem(unitsKey);
          if (kept === "ft" || kept === "m") return kept;
        } catch {
          // Storage refused: the default holds.
        }
        return tools.feetByDefault(pageLanguage(), [...(navigator.languages ?? [navigator.language])].map(String)) ? "ft" : "m";
      },
      keep: (value) => {
        try {
          localStorage.setItem(unitsKey, value);
        } catch {
          // The choice holds for this visit only.
        }
      },
    },
    // The table of bodies is fetched when the body field is first used or a photo first read.
    bodies: {
      words: tools.cameraWords(language),
      load: () => loadBodies().then(() => ({ names: tools.cameraNames(), sides: (name) => tools.cameraSides(name, separator) })),
    },
    changed: () => planning && writeLink(),
    photo: {
      words: tools.photoWords(language),
      // A photo's body is looked up in the same table; without it, the other rules still apply.
      bodies: () => loadBodies().catch(() => {}),
      rows: (photos, units) => tools.photoRows(photos, separator, language, units),
      csv: (photos, units) => tools.photoCsv(photos, separator, units),
    },
  });
  const bar = linkBar(section, { ...words, ...pageTexts() });
  const problems = [...link.problems, ...planning.restore(link)];
  if (calcRefused) problems.push(pageTexts().calcNotRestored);
  bar.say(problems);
  writeLink();
  registerWorker();
}

start().catch((error) => {
  // The window written into the page would look alive without the engine: it goes.
  if (!taken) root.replaceChildren();
  root.removeAttribute("aria-busy");
  const failure = document.getElementById("failure");
  failure.textContent = pageTexts().failed.replace("%1", error?.message ?? error);
  failure.hidden = false;
});
