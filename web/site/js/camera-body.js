// The planning camera's body chosen by its name: a text field with a list of the bodies whose
// names hold what is typed, drawn as an ARIA combobox (list autocomplete, the suggestion reached
// with the arrow keys announced through aria-activedescendant). The table of bodies is fetched
// when the field is first used, never at the page's start. Choosing a body gives its format's
// sides to `chosen({larg, haut})`; what happened is said in the field's live status.
import { element } from "./planning-output.js";

const SHOWN = 12;  // suggestions at most

// Blanks as one and none at the ends, lower case: how a typed text is looked for in a name.
const folded = (text) => text.trim().replace(/\s+/g, " ").toLowerCase();

// `words`: the field's texts ({label, hint, chosen, unknown, loading, unavailable});
// `load()`: a promise of the bodies ({names, sides(name)}), asked for once.
export function bodyField({ id, words, load, chosen }) {
  const listId = `${id}-list`;
  const input = element("input", { type: "text", id, autocomplete: "off", spellcheck: false });
  for (const [name, value] of [["role", "combobox"], ["aria-autocomplete", "list"], ["aria-expanded", "false"], ["aria-controls", listId]]) {
    input.setAttribute(name, value);
  }
  const list = element("ul", { id: listId, className: "planning-suggestions", hidden: true });
  list.setAttribute("role", "listbox");
  list.setAttribute("aria-label", words.label);
  const hint = element("span", { className: "planning-hint", id: `${id}-hint` }, words.hint);
  const status = element("p", { className: "planning-hint", id: `${id}-status` });
  status.setAttribute("aria-live", "polite");
  input.setAttribute("aria-describedby", `${hint.id} ${status.id}`);
  const block = element("div", { className: "planning-field planning-body" },
    element("label", { htmlFor: id }, words.label), input, list, hint, status);

  let bodies = null;
  let taken = "";  // the name last chosen
  let loading = null;
  let shown = [];
  let active = -1;
  const ready = () => {
    loading ??= load().then(
      (b) => {
        bodies = b;
        if (status.textContent === words.loading) status.textContent = "";
        return b;
      },
      () => {
        status.textContent = words.unavailable;
        return null;
      },
    );
    if (!bodies) status.textContent ||= words.loading;
    return loading;
  };

  const markActive = () => {
    [...list.children].forEach((li, k) => li.setAttribute("aria-selected", String(k === active)));
    const li = list.children[active];
    if (li && !list.hidden) {
      input.setAttribute("aria-activedescendant", li.id);
      li.scrollIntoView({ block: "nearest" });
    } else {
      input.removeAttribute("aria-activedescendant");
    }
  };
  const close = () => {
    list.hidden = true;
    input.setAttribute("aria-expanded", "false");
    active = -1;
    markActive();
  };
  // The names holding the typed text, those that begin with it first.
  const suggest = () => {
    const typed = folded(input.value);
    if (!bodies || !typed) return close();
    const starting = [];
    const holding = [];
    for (const name of bodies.names) {
      const f = folded(name);
      if (f.startsWith(typed)) starting.push(name);
      else if (f.includes(typed)) holding.push(name);
      if (starting.length >= SHOWN) break;
    }
    shown = [...starting, ...holding].slice(0, SHOWN);
    list.replaceChildren(...shown.map((name, k) => {
      const li = element("li", { id: `${id}-option-${k}` }, name);
      li.setAttribute("role", "option");
      li.addEventListener("mousedown", (e) => e.preventDefault());
      li.addEventListener("click", () => choose(name));
      return li;
    }));
    active = -1;
    list.hidden = shown.length === 0;
    input.setAttribute("aria-expanded", String(!list.hidden));
    markActive();
  };
  // The body named: its sides to the camera, or why there are none.
  const choose = (name) => {
    close();
    input.value = taken = name;
    const sides = bodies?.sides(name);
    if (!sides) {
      status.textContent = words.unknown.replace("%1", name.trim());
      return;
    }
    status.textContent = words.chosen.replace("%1", name).replace("%2", sides.larg).replace("%3", sides.haut);
    chosen(sides);
  };

  input.addEventListener("focus", () => ready());
  input.addEventListener("input", () => {
    status.textContent = bodies || !loading ? "" : status.textContent;
    ready().then(suggest);
  });
  input.addEventListener("keydown", (e) => {
    if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      e.preventDefault();
      if (list.hidden) return suggest();
      const step = e.key === "ArrowDown" ? 1 : -1;
      active = Math.min(shown.length - 1, Math.max(0, active < 0 ? (step > 0 ? 0 : shown.length - 1) : active + step));
      markActive();
    } else if (e.key === "Enter") {
      e.preventDefault();
      const name = active >= 0 && !list.hidden ? shown[active] : input.value;
      if (folded(name)) ready().then(() => choose(name));
    } else if (e.key === "Escape" && !list.hidden) {
      e.preventDefault();
      close();
    }
  });
  // Leaving the field with a name typed whole takes that body.
  input.addEventListener("change", () => {
    if (folded(input.value) && bodies && input.value !== taken) {
      const sides = bodies.sides(input.value);
      if (sides) choose(input.value);
      else status.textContent = words.unknown.replace("%1", input.value.trim());
    }
  });
  input.addEventListener("blur", () => close());

  return {
    block,
    input,
    // The camera follows the calculator again: no body of its own.
    clear() {
      input.value = taken = "";
      status.textContent = "";
      close();
    },
  };
}
