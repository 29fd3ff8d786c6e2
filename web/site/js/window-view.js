// Builds the main window's controls from the designed layout: each control placed by its
// designed rectangle, grouped in rows (the controls that share a line of their group) so that
// narrow screens can stack the rows in one column. Element ids are the controls' names.
import { ComboBox } from "./combobox.js";
import { glyphs } from "./glyphs.js";

// The close button closes a desktop window; a page is closed by the browser itself.
const NOT_ON_A_PAGE = new Set(["BitBtn2"]);

function place(element, c) {
  element.classList.add("placed");
  element.style.setProperty("--l", c.left);
  element.style.setProperty("--t", c.top);
  element.style.setProperty("--w", c.width);
  element.style.setProperty("--h", c.height);
}

// Controls whose vertical middles lie within a few pixels share a row, rows top to bottom,
// controls in a row left to right.
function rows(children) {
  const middle = (c) => c.top + c.height / 2;
  const sorted = [...children].sort((a, b) => middle(a) - middle(b));
  const result = [];
  for (const c of sorted) {
    const row = result.at(-1);
    if (row && Math.abs(middle(c) - middle(row[0])) <= 8) row.push(c);
    else result.push([c]);
  }
  for (const row of result) row.sort((a, b) => a.left - b.left);
  return result;
}

// "&Aide": the letter after '&' underlined and given as the access key.
function caption(button, text) {
  const at = text.indexOf("&");
  if (at < 0 || at + 1 >= text.length) {
    const words = document.createElement("span");
    words.textContent = text;
    button.append(words);
    return;
  }
  const words = document.createElement("span");
  const key = document.createElement("u");
  key.textContent = text[at + 1];
  words.append(text.slice(0, at), key, text.slice(at + 2));
  button.append(words);
  button.accessKey = text[at + 1].toLowerCase();
}

export function buildWindow(layout, root, actions) {
  const view = { lists: {}, edits: {}, boxes: {}, radios: [], anchors: {}, byName: {} };
  const byParent = new Map();
  for (const c of layout.controls) {
    if (NOT_ON_A_PAGE.has(c.name)) continue;
    if (!byParent.has(c.parent)) byParent.set(c.parent, []);
    byParent.get(c.parent).push(c);
  }

  const create = (c) => {
    let element;
    switch (c.kind) {
      case "group": {
        element = document.createElement("section");
        element.className = "group";
        const title = document.createElement("span");
        title.className = "group-caption";
        title.id = `${c.name}-caption`;
        title.textContent = c.caption;
        element.setAttribute("aria-labelledby", title.id);
        element.append(title);
        fill(element, c.name);
        break;
      }
      case "label":
        element = document.createElement("span");
        element.className = "label";
        element.textContent = c.anchors.length ? c.caption.slice(0, c.caption.indexOf(c.anchors[0].part)).trimEnd() : c.caption;
        if (c.hotLight) element.classList.add("hot");
        break;
      case "list": {
        const box = new ComboBox(c, actions);
        view.lists[c.name] = box;
        element = box.element;
        element.id = `${c.name}-combo`;
        break;
      }
      case "edit":
      case "result":
        element = document.createElement("input");
        element.type = "text";
        element.className = c.kind;
        element.setAttribute("aria-label", c.accessibleName);
        element.autocomplete = "off";
        element.spellcheck = false;
        if (c.kind === "result") {
          element.readOnly = true;
          element.setAttribute("aria-invalid", "false");
          view.boxes[c.name] = element;
        } else {
          element.inputMode = "decimal";
          element.addEventListener("input", () => actions.editText(c.name, element.value));
          view.edits[c.name] = element;
        }
        break;
      case "radio": {
        element = document.createElement("fieldset");
        element.className = "radio";
        const legend = document.createElement("legend");
        legend.textContent = c.caption;
        const options = document.createElement("div");
        options.className = "options";
        c.items.forEach((text, i) => {
          const label = document.createElement("label");
          const input = document.createElement("input");
          input.type = "radio";
          input.name = c.name;
          input.id = `${c.name}-${i}`;
          input.addEventListener("change", () => input.checked && actions.chooseRadio(i));
          label.append(input, text);
          options.append(label);
          view.radios.push(input);
        });
        element.append(legend, options);
        break;
      }
      case "button":
        element = document.createElement("button");
        element.type = "button";
        element.className = "button";
        if (glyphs[c.glyph]) element.insertAdjacentHTML("afterbegin", glyphs[c.glyph]);
        caption(element, c.caption);
        element.addEventListener("click", () => actions.press(c.name));
        break;
    }
    element.id ||= c.name;
    if (c.kind !== "label") place(element, c);
    else {
      element.classList.add("placed");
      element.style.setProperty("--l", c.left);
      element.style.setProperty("--t", c.top);
    }
    if (!c.visible) element.hidden = true;
    if (!c.enabled) setEnabled(element, false);
    view.byName[c.name] = element;
    return element;
  };

  // A label naming two edits ("... L = ... H ="): each part stands just left of its edit,
  // `right` designed pixels from the label's left edge.
  const anchorParts = (label, row) => {
    const parts = [];
    for (const a of label.anchors) {
      const span = document.createElement("span");
      span.className = "anchor";
      span.textContent = a.part;
      span.setAttribute("aria-hidden", "true");
      span.style.left = `calc(${label.left + a.right} * var(--u))`;
      span.style.top = `calc(${label.top} * var(--u))`;
      const edit = row.find((c) => c.kind === "edit" && c.left >= label.left + a.right && !parts.some((p) => p.edit === c));
      parts.push({ span, edit });
    }
    (view.anchors[label.name] = parts.map((p) => p.span)).forEach((s) => !label.enabled && s.classList.add("disabled"));
    return parts;
  };

  const fill = (container, parentName) => {
    for (const row of rows(byParent.get(parentName) ?? [])) {
      const line = document.createElement("div");
      line.className = "row";
      const parts = row.flatMap((c) => (c.kind === "label" && c.anchors.length ? anchorParts(c, row) : []));
      for (const c of row) {
        const part = parts.find((p) => p.edit === c);
        if (part) line.append(part.span);
        line.append(create(c));
      }
      container.append(line);
    }
  };

  fill(root, "");
  return view;
}

export function setEnabled(element, enabled) {
  if (element instanceof HTMLInputElement || element instanceof HTMLButtonElement) {
    element.disabled = !enabled;
  } else {
    element.classList.toggle("disabled", !enabled);
  }
}
