// The nine lines of "UserCfg.txt" kept in the browser's storage, and beside them a picture of
// the controls last drawn, which the page's first script draws before the engine arrives. The
// lines are the visitor's data: they are read by the engine, and written only when the engine's
// lines for the inputs differ from those it read, so that a visit that changes nothing leaves
// them as they were, damaged ones included. The picture names the lines it was taken of and the
// build that took it. A page gets no reliable close event, so both are written after every
// change; storage that refuses (private modes, quota) only loses the memory of the inputs. The
// picture is of the page in its language, and is drawn only in that language.
import { pageFacts } from "./page-facts.js";

const { build, keys } = pageFacts();

export function readSettings() {
  try {
    return localStorage.getItem(keys.settings);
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

// `read`: the lines found in storage (null: none); `engineLines`: the engine's lines for the
// inputs it made of them. Returns save(settings, state), called after every change with the
// engine's lines and its state of the controls (a focus move is not part of what is drawn).
export function settingsKeeper(read, engineLines) {
  let stored = read;
  let unchanged = engineLines;
  let picture = null;
  return (settings, { focus, ...state }) => {
    if (settings !== unchanged) {
      store(keys.settings, (stored = unchanged = settings));
    }
    if (stored === null) return;
    // Only a picture for the next visit: taken once the keys typed in a row are handled.
    if (picture === null) {
      setTimeout(() => {
        store(keys.drawn, JSON.stringify(picture));
        picture = null;
      });
    }
    picture = { build, language: document.documentElement.lang, lines: stored, state };
  };
}
