// The main window as the page's HTML, written when the site is built: each control from the
// designed layout, grouped in rows (the controls that share a line of their group) so that
// narrow screens can stack the rows in one column, drawn in the state the engine gives; and
// the style rules that place each control by its designed rectangle. Element ids are the
// controls' names.

// The close button closes a desktop window; a page is closed by the browser itself.
const NOT_ON_A_PAGE = new Set(["BitBtn2"]);

// A button's picture, the desktop's own drawing (resources/pictures/<glyph>.svg) written into
// the page: decorative (the caption names the button), sized by the style sheet, its ids made
// the page's own.
export function inlineGlyph(name, svg) {
  const own = (id) => `glyph-${name}-${id}`;
  return svg
    .trim()
    .replace(/^<svg\b[^>]*>/, (start) => start.replace(/\s(?:width|height)="[^"]*"/g, "").replace(/>$/, ' aria-hidden="true" focusable="false">'))
    .replace(/\bid="([^"]+)"/g, (_, id) => `id="${own(id)}"`)
    .replace(/url\(#([^)]+)\)/g, (_, id) => `url(#${own(id)})`)
    .replace(/>\s+</g, "><");
}

export const escape = (text) =>
  String(text).replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);

// An element's start tag: attributes given as [name, value] (true: no value; false, null or
// undefined: left out).
function tag(name, attributes) {
  const written = attributes
    .filter(([, value]) => value !== false && value !== null && value !== undefined)
    .map(([key, value]) => (value === true ? ` ${key}` : ` ${key}="${escape(value)}"`));
  return `<${name}${written.join("")}>`;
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
function caption(text) {
  const at = text.indexOf("&");
  if (at < 0 || at + 1 >= text.length) return { html: `<span>${escape(text)}</span>`, key: null };
  const html = `<span>${escape(text.slice(0, at))}<u>${escape(text[at + 1])}</u>${escape(text.slice(at + 2))}</span>`;
  return { html, key: text[at + 1].toLowerCase() };
}

// `layout` is the engine's designed window, `state` the engine's state of its controls, `glyphs`
// the buttons' pictures by glyph name, `texts` the page's texts in the window's language.
export function windowMarkup(layout, state, glyphs, texts) {
  const byParent = new Map();
  for (const c of layout.controls) {
    if (NOT_ON_A_PAGE.has(c.name)) continue;
    if (!byParent.has(c.parent)) byParent.set(c.parent, []);
    byParent.get(c.parent).push(c);
  }
  const rules = [];
  const place = (id, properties) =>
    rules.push(`#${id}{${Object.entries(properties).map(([k, v]) => `${k}:${v}`).join(";")}}`);
  const designed = (c) => ({ "--l": c.left, "--t": c.top, "--w": c.width, "--h": c.height });
  const enabled = (c) => state.enabled[c.name] ?? c.enabled;
  const hidden = (c) => !(state.visible[c.name] ?? c.visible);

  const create = (c) => {
    // Inputs and buttons are disabled; other controls are drawn greyed.
    const off = !enabled(c);
    const classes = (base) => `${base} placed${off && !["edit", "result", "button"].includes(c.kind) ? " disabled" : ""}`;
    switch (c.kind) {
      case "group":
        place(c.name, designed(c));
        return `${tag("section", [["class", classes("group")], ["id", c.name], ["aria-labelledby", `${c.name}-caption`], ["hidden", hidden(c)]])}` +
          `<span class="group-caption" id="${c.name}-caption">${escape(c.caption)}</span>${fill(c.name)}</section>`;
      case "label": {
        place(c.name, { "--l": c.left, "--t": c.top });
        const text = c.anchors.length ? c.caption.slice(0, c.caption.indexOf(c.anchors[0].part)).trimEnd() : c.caption;
        return `${tag("span", [["class", classes(c.hotLight ? "label hot" : "label")], ["id", c.name], ["hidden", hidden(c)]])}${escape(text)}</span>`;
      }
      case "list": {
        place(`${c.name}-combo`, designed(c));
        const field = state.lists[c.name];
        const list = `${c.name}-list`;
        const options = c.items
          .map((text, i) => `<li id="${c.name}-option-${i}" role="option" aria-selected="${i === field.index}">${escape(text)}</li>`)
          .join("");
        return `${tag("div", [["class", classes("combo")], ["id", `${c.name}-combo`], ["hidden", hidden(c)]])}` +
          tag("input", [["id", c.name], ["type", "text"], ["role", "combobox"], ["aria-autocomplete", "inline"],
            ["aria-expanded", "false"], ["aria-controls", list], ["aria-label", c.accessibleName], ["autocomplete", "off"],
            ["spellcheck", "false"], ["value", field.before + field.highlighted + field.after]]) +
          tag("button", [["type", "button"], ["class", "drop"], ["tabindex", "-1"], ["aria-label", texts.showList.replace("%1", c.accessibleName)],
            ["aria-controls", list], ["aria-expanded", "false"]]) + "▼</button>" +
          tag("ul", [["id", list], ["role", "listbox"], ["aria-label", c.accessibleName], ["data-shown", Math.max(1, c.dropDownCount || 8)], ["hidden", true]]) +
          `${options}</ul></div>`;
      }
      case "edit":
      case "result": {
        place(c.name, designed(c));
        const result = c.kind === "result";
        const box = result ? state.boxes[c.name] : null;
        return tag("input", [["type", "text"], ["class", classes(c.kind)], ["id", c.name], ["aria-label", c.accessibleName],
          ["autocomplete", "off"], ["spellcheck", "false"], ["inputmode", result ? null : "decimal"], ["readonly", result],
          ["aria-invalid", result ? String(box.tint) : null], ["value", result ? box.text : state.edits[c.name]],
          ["disabled", off], ["hidden", hidden(c)]]);
      }
      case "radio": {
        place(c.name, designed(c));
        const options = c.items
          .map((text, i) => `<label>${tag("input", [["type", "radio"], ["name", c.name], ["id", `${c.name}-${i}`], ["checked", state.radio === i]])}${escape(text)}</label>`)
          .join("");
        return `${tag("fieldset", [["class", classes("radio")], ["id", c.name], ["hidden", hidden(c)]])}<legend>${escape(c.caption)}</legend><div class="options">${options}</div></fieldset>`;
      }
      case "button": {
        place(c.name, designed(c));
        const { html, key } = caption(c.caption);
        return `${tag("button", [["type", "button"], ["class", classes("button")], ["id", c.name], ["accesskey", key], ["disabled", off], ["hidden", hidden(c)]])}${glyphs[c.glyph] ?? ""}${html}</button>`;
      }
    }
    throw new Error(`unknown control kind ${c.kind}`);
  };

  // A label naming two edits ("... L = ... H ="): each part stands just left of its edit,
  // `right` designed pixels from the label's left edge.
  const anchorParts = (label, row) => {
    const parts = [];
    label.anchors.forEach((a, k) => {
      const id = `${label.name}-part-${k}`;
      place(id, { left: `calc(${label.left + a.right} * var(--u))`, top: `calc(${label.top} * var(--u))` });
      const span = `<span class="anchor${enabled(label) ? "" : " disabled"}" id="${id}" data-for="${label.name}" aria-hidden="true">${escape(a.part)}</span>`;
      const edit = row.find((c) => c.kind === "edit" && c.left >= label.left + a.right && !parts.some((p) => p.edit === c));
      parts.push({ span, edit });
    });
    return parts;
  };

  const fill = (parentName) =>
    rows(byParent.get(parentName) ?? [])
      .map((row) => {
        const parts = row.flatMap((c) => (c.kind === "label" && c.anchors.length ? anchorParts(c, row) : []));
        const line = row.map((c) => (parts.find((p) => p.edit === c)?.span ?? "") + create(c));
        return `<div class="row">${line.join("")}</div>`;
      })
      .join("");

  const html = fill("");
  return { html, css: `${rules.join("\n")}\n` };
}
