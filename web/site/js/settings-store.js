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

let written = { settings: null, drawn: null };

// `state` is the engine's state of the controls; a focus move is not part of what is drawn.
export function save(settings, { focus, ...state }) {
  const drawn = JSON.stringify(state);
  try {
    if (settings !== written.settings) localStorage.setItem(KEY, settings);
    if (drawn !== written.drawn) localStorage.setItem(DRAWN, drawn);
    written = { settings, drawn };
  } catch {
    // Nothing to do: the inputs stay on screen.
  }
}
