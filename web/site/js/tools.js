// Loads the engine's tools module once, when first asked for: the help's reader and the planning
// tools, which the page fetches only once its window is live, so that nothing of theirs stands
// in the way of the calculator's taking over.
let loading = null;

export function loadTools() {
  loading ??= import("../calvora-tools.mjs").then(({ default: CalvoraTools }) => CalvoraTools());
  return loading;
}
