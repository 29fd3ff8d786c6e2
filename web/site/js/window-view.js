// Takes over the window that the site's build wrote into the page: the lists become combo boxes
// and every control forwards the user's actions to the engine. Element ids are the controls'
// names.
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

// What the visitor typed or chose before the engine arrived, as the actions that redo it, in
// the page's order: [action name, ...arguments]. `state` is the engine's state of the controls.
export function typedBefore(root, state) {
  const radios = [...root.querySelectorAll("input[type=radio]")];
  const redo = [];
  for (const input of root.querySelectorAll("input")) {
    const list = state.lists[input.id];
    if (input.type === "radio") {
      const index = radios.indexOf(input);
      if (input.checked && index !== state.radio) redo.push(["chooseRadio", index]);
    } else if (list) {
      if (input.value !== list.before + list.highlighted + list.after) redo.push(["edit", input.id, input.value, ""]);
    } else if (input.id in state.edits && input.value !== state.edits[input.id]) {
      redo.push(["editText", input.id, input.value]);
    }
  }
  return redo;
}
