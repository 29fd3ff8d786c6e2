// Takes over the window that the site's build wrote into the page: the lists become combo boxes
// and every control forwards the user's actions (to the engine, or kept until it arrives).
// Element ids are the controls' names.
import { ComboBox } from "./combobox.js";

export function adoptWindow(root, actions) {
  const lists = [...root.querySelectorAll(".combo")].map((frame) => new ComboBox(frame, actions));
  for (const input of root.querySelectorAll("input.edit")) {
    input.addEventListener("input", () => actions.editText(input.id, input.value));
  }
  root.querySelectorAll("input[type=radio]").forEach((input, i) =>
    input.addEventListener("change", () => input.checked && actions.chooseRadio(i)));
  for (const button of root.querySelectorAll("button.button")) {
    button.addEventListener("click", () => actions.press(button.id));
  }
  return { lists };
}
