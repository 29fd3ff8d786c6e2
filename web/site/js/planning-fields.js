// The planning part's fields: a labelled input with its short help, and the French sentence of a
// refusal tied to it. A refused field is marked at once; its sentence waits for a pause in the
// typing or for the field to be left, so that it does not flash at every character.
import { element } from "./planning-output.js";

const PAUSE_MS = 700;

// A field left by pressing a button (the press takes the focus) writes its waiting sentence once
// the press is over: written at once, it would move the button from under the pointer between
// the press and the release, and the click would be lost.
let pressed = false;
const afterPress = [];
addEventListener("pointerdown", () => (pressed = true), true);
for (const end of ["pointerup", "pointercancel"]) {
  addEventListener(end, () => {
    pressed = false;
    // After the click the release makes.
    setTimeout(() => afterPress.splice(0).forEach((f) => f()));
  }, true);
}
const whenReleased = (f) => (pressed ? afterPress.push(f) : f());

export function textInput(id, inputMode = "decimal") {
  const input = element("input", { type: "text", id, autocomplete: "off", spellcheck: false });
  input.inputMode = inputMode;
  return input;
}

// A block with the label, the control and the hint (none when empty).
export function field(control, label, hint) {
  const block = element("div", { className: "planning-field" }, element("label", { htmlFor: control.id }, label), control);
  if (hint) block.append(element("span", { className: "planning-hint", id: `${control.id}-hint` }, hint));
  return block;
}

// The refusal of `controls` (the two sides of a format share one), its sentence written in a
// live region at the end of `block`. `refuse(message)` marks or, with "", clears them; leaving a
// control writes a sentence still waiting.
export function refusalMark(controls, block) {
  const id = `${controls.at(-1).id}-error`;
  const error = element("p", { className: "planning-error", id });
  error.setAttribute("aria-live", "polite");
  block.append(error);
  const hints = controls.map((c) => block.querySelector(`#${c.id}-hint`)?.id ?? "");
  let wanted = "";
  let pending = 0;
  const write = () => {
    clearTimeout(pending);
    pending = 0;
    error.textContent = wanted;
    controls.forEach((control, k) => {
      const ids = [hints[k], wanted ? id : ""].filter(Boolean);
      if (ids.length) control.setAttribute("aria-describedby", ids.join(" "));
      else control.removeAttribute("aria-describedby");
    });
  };
  write();
  for (const control of controls) control.addEventListener("change", () => pending && whenReleased(() => pending && write()));
  return {
    refuse(message) {
      for (const control of controls) {
        if (message) control.setAttribute("aria-invalid", "true");
        else control.removeAttribute("aria-invalid");
      }
      if (message === wanted) return;
      wanted = message;
      if (!message) return write();
      // Another sentence: the one shown goes at once, the new one after the pause.
      error.textContent = "";
      clearTimeout(pending);
      pending = setTimeout(write, PAUSE_MS);
    },
  };
}
