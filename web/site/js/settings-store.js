// The nine lines of "UserCfg.txt" kept in the browser's storage. A page gets no reliable close
// event, so they are written after every change; storage that refuses (private modes, quota)
// only loses the memory of the inputs, never the page.
const KEY = "calvora/UserCfg.txt";

export function loadSaved() {
  try {
    return localStorage.getItem(KEY);
  } catch {
    return null;
  }
}

export function save(content) {
  try {
    localStorage.setItem(KEY, content);
  } catch {
    // Nothing to do: the inputs stay on screen.
  }
}
