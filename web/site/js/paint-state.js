// Draws a state of the window's controls, as the engine gives it, onto the controls found by
// their ids: the lists' texts and chosen entries, the edits, the option chosen, the results and
// their tints, what is enabled and shown. What is already drawn is left alone, since the engine
// draws through it at every key. The page's first script is built from this file too
// (first_paint.js), so that a stored state is drawn the same way before the engine arrives.
export function paintState(state) {
  const byId = (id) => document.getElementById(id);
  const setAttribute = (element, name, value) => element.getAttribute(name) !== value && element.setAttribute(name, value);
  for (const [name, field] of Object.entries(state.lists)) {
    const text = field.before + field.highlighted + field.after;
    if (byId(name).value !== text) byId(name).value = text;
    const chosen = byId(`${name}-option-${field.index}`);
    const was = byId(`${name}-list`).querySelector("[aria-selected=true]");
    if (was !== chosen) {
      was?.setAttribute("aria-selected", "false");
      chosen?.setAttribute("aria-selected", "true");
    }
  }
  for (const [name, text] of Object.entries(state.edits)) if (byId(name).value !== text) byId(name).value = text;
  document.querySelectorAll("#window [type=radio]").forEach((input, i) => input.checked !== (state.radio === i) && (input.checked = state.radio === i));
  for (const [name, box] of Object.entries(state.boxes)) {
    if (byId(name).value !== box.text) byId(name).value = box.text;
    setAttribute(byId(name), "aria-invalid", String(box.tint));
  }
  // A list is drawn by its frame; an input or a button is disabled, anything else greyed.
  const control = (name) => byId(`${name}-combo`) ?? byId(name);
  for (const [name, enabled] of Object.entries(state.enabled)) {
    const element = control(name);
    if (!(element instanceof HTMLInputElement || element instanceof HTMLButtonElement)) element.classList.toggle("disabled", !enabled);
    else if (element.disabled === enabled) element.disabled = !enabled;
  }
  // The parts of a label that stand beside its edits follow the label.
  for (const part of document.querySelectorAll("#window [data-for]")) {
    if (part.dataset.for in state.enabled) part.classList.toggle("disabled", !state.enabled[part.dataset.for]);
  }
  for (const [name, visible] of Object.entries(state.visible)) {
    const element = control(name);
    if (element.hidden === visible) element.hidden = !visible;
  }
}
