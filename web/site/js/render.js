// Draws the engine's state of the controls onto the page: list fields, edit texts, the chosen
// option, results with their tints, enabled and visible states, and the focus moves the
// handlers asked for (which highlight the whole text, as on the desktop).
import { setEnabled } from "./window-view.js";

export function render(view, state) {
  for (const [name, box] of Object.entries(view.lists)) box.render(state.lists[name]);
  for (const [name, input] of Object.entries(view.edits)) {
    if (input.value !== state.edits[name]) input.value = state.edits[name];
  }
  view.radios.forEach((input, i) => (input.checked = state.radio === i));
  for (const [name, input] of Object.entries(view.boxes)) {
    const box = state.boxes[name];
    if (input.value !== box.text) input.value = box.text;
    input.setAttribute("aria-invalid", String(box.tint));
  }
  for (const [name, enabled] of Object.entries(state.enabled)) {
    const element = view.byName[name];
    setEnabled(element, enabled);
    for (const part of view.anchors[name] ?? []) part.classList.toggle("disabled", !enabled);
  }
  for (const [name, visible] of Object.entries(state.visible)) view.byName[name].hidden = !visible;
  if (state.focus) {
    const target = view.byName[state.focus];
    target.focus();
    target.select?.();
  }
}
