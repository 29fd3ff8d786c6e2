// The nine lines of "UserCfg.txt" kept in the browser's storage, and beside them the state of
// the controls last drawn, which the page's first script draws before the engine arrives. A
// page gets no reliable close event, so they are written after every change; storage that
// refuses (private modes, quota) only loses the memory of the inputs, never the page.
const KEY = "calvora/UserCfg.txt";
const DRAWN = "calvora/drawn";

export function loadSaved() {
  try {
    return localStorage.getItem(KEY);
  } catch {
    return null;
  }
}

function store(key, content) {
  try {
    localStorage.setItem(key, content);
  } catch {
    // Nothing to do: the inputs stay on screen.
  }
}

let savedSettings = null;
let drawnLater = null;

// `state` is the engine's state of the controls; a focus move is not part of what is drawn. The
// inputs are written at once; the state drawn, only a picture for the next visit's first
// drawing, once the keys typed in a row are handled.
export function save(settings, { focus, ...state }) {
  if (settings !== savedSettings) store(KEY, (savedSettings = settings));
  if (drawnLater === null) {
    setTimeout(() => {
      store(DRAWN, JSON.stringify(drawnLater));
      drawnLater = null;
    });
  }
  drawnLater = state;
}
