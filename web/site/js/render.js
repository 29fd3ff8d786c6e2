// Draws the engine's state of the controls onto the page (as the page's first script draws a
// stored state), then what only a live window has: the highlight in a focused list field, the
// entry announced in an open list, and the focus moves the handlers asked for (which highlight
// the whole text, as on the desktop).
import { paintState } from "./paint-state.js";

export function render(view, state) {
  paintState(state);
  for (const box of view.lists) box.drawn(state.lists[box.name]);
  if (state.focus) {
    const target = document.getElementById(state.focus);
    target.focus();
    target.select?.();
  }
}
