// Loads the WebAssembly engine once, from the moment this module is read: the page reads it as
// soon as it arrives, while the rest of the page is still on its way. The designed layout, the
// page's window, the help writer and calvora-calc's evaluation all come from it.
import CalvoraEngine from "../calvora-engine.mjs";

let loading = null;

export function loadEngine() {
  loading ??= CalvoraEngine();
  return loading;
}

// A failure is reported by the page's start, which awaits the same promise.
loadEngine().catch(() => {});
