// Loads the WebAssembly engine once: the designed layout, the page's window, the help writer
// and calvora-calc's evaluation all come from it.
import CalvoraEngine from "../calvora-engine.mjs";

let loading = null;

export function loadEngine() {
  loading ??= CalvoraEngine();
  return loading;
}
