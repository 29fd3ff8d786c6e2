// An editable drop-down list drawn as an ARIA combobox. It keeps no rule of its own: every
// typed character, Backspace, other edit and choice goes to the engine's list rules, and the
// field is drawn back from the engine's state (text, highlight, selection).
export class ComboBox {
  // control: the layout row; actions: { type, erase, edit, choose } each returning nothing.
  constructor(control, actions) {
    this.name = control.name;
    this.actions = actions;
    this.items = control.items;
    this.index = -1;
    this.maxShown = Math.max(1, control.dropDownCount || 8);

    this.element = document.createElement("div");
    this.element.className = "combo";
    const input = (this.input = document.createElement("input"));
    input.id = control.name;
    input.type = "text";
    input.setAttribute("role", "combobox");
    input.setAttribute("aria-autocomplete", "inline");
    input.setAttribute("aria-expanded", "false");
    input.setAttribute("aria-controls", `${control.name}-list`);
    input.setAttribute("aria-label", control.accessibleName);
    input.autocomplete = "off";
    input.spellcheck = false;

    const drop = (this.drop = document.createElement("button"));
    drop.type = "button";
    drop.className = "drop";
    drop.tabIndex = -1;
    drop.setAttribute("aria-label", `${control.accessibleName} : afficher la liste`);
    drop.setAttribute("aria-controls", `${control.name}-list`);
    drop.setAttribute("aria-expanded", "false");
    drop.textContent = "▼";

    const list = (this.list = document.createElement("ul"));
    list.id = `${control.name}-list`;
    list.setAttribute("role", "listbox");
    list.setAttribute("aria-label", control.accessibleName);
    list.hidden = true;
    this.options = control.items.map((text, i) => {
      const li = document.createElement("li");
      li.id = `${control.name}-option-${i}`;
      li.setAttribute("role", "option");
      li.setAttribute("aria-selected", "false");
      li.textContent = text;
      li.addEventListener("mousedown", (e) => e.preventDefault());
      li.addEventListener("click", () => {
        this.actions.choose(this.name, i);
        this.close();
      });
      return li;
    });
    list.append(...this.options);
    this.element.append(input, drop, list);

    drop.addEventListener("mousedown", (e) => e.preventDefault());
    drop.addEventListener("click", () => {
      this.input.focus();
      this.list.hidden ? this.open() : this.close();
    });
    input.addEventListener("beforeinput", (e) => this.beforeInput(e));
    input.addEventListener("input", (e) => this.edited(e));
    input.addEventListener("compositionend", () => this.editedWhole());
    input.addEventListener("keydown", (e) => this.keyDown(e));
    input.addEventListener("blur", () => this.close());
  }

  // The field as the user sees it: before the highlight, the highlight, after it.
  parts() {
    const { value, selectionStart: start, selectionEnd: end } = this.input;
    return [value.slice(0, start), value.slice(start, end), value.slice(end)];
  }

  beforeInput(e) {
    if (e.isComposing) return;
    if (e.inputType === "insertText" && e.data) {
      e.preventDefault();
      // One character at a time, each from the field the previous one left.
      for (const ch of e.data) this.actions.type(this.name, ...this.parts(), ch);
    } else if (e.inputType === "deleteContentBackward") {
      e.preventDefault();
      this.actions.erase(this.name, ...this.parts());
    }
  }

  // Every other edit (Delete, cut, paste, undo) has changed the field itself.
  edited(e) {
    if (!e.isComposing) this.editedWhole();
  }

  editedWhole() {
    const caret = this.input.selectionEnd;
    const value = this.input.value;
    this.actions.edit(this.name, value.slice(0, caret), value.slice(caret));
  }

  keyDown(e) {
    const step = { ArrowDown: 1, ArrowUp: -1, PageDown: this.maxShown, PageUp: -this.maxShown }[e.key];
    if ((e.altKey && (e.key === "ArrowDown" || e.key === "ArrowUp")) || e.key === "F4") {
      e.preventDefault();
      this.list.hidden ? this.open() : this.close();
    } else if (step && !e.altKey && !e.ctrlKey && !e.metaKey) {
      e.preventDefault();
      const last = this.items.length - 1;
      const next = this.index < 0 ? 0 : Math.min(last, Math.max(0, this.index + step));
      // On the first or last entry the arrow changes nothing.
      if (next !== this.index) this.actions.choose(this.name, next);
    } else if ((e.key === "Escape" || e.key === "Enter") && !this.list.hidden) {
      e.preventDefault();
      this.close();
    }
  }

  open() {
    this.list.hidden = false;
    this.input.setAttribute("aria-expanded", "true");
    this.drop.setAttribute("aria-expanded", "true");
    const row = this.options[0]?.getBoundingClientRect().height || 16;
    this.list.style.maxHeight = `${row * this.maxShown + 2}px`;
    this.markActive();
  }

  close() {
    this.list.hidden = true;
    this.input.setAttribute("aria-expanded", "false");
    this.drop.setAttribute("aria-expanded", "false");
    this.markActive();
  }

  // state: { index, before, highlighted, after } from the engine.
  render(state) {
    const text = state.before + state.highlighted + state.after;
    if (this.input.value !== text) this.input.value = text;
    const start = state.before.length;
    const end = start + state.highlighted.length;
    if (document.activeElement === this.input) this.input.setSelectionRange(start, end);
    if (state.index !== this.index) {
      this.options[this.index]?.setAttribute("aria-selected", "false");
      this.index = state.index;
    }
    const selected = this.options[this.index];
    selected?.setAttribute("aria-selected", "true");
    this.markActive();
  }

  // The selected option is announced only while the list is open.
  markActive() {
    const selected = this.list.hidden ? null : this.options[this.index];
    if (selected) {
      this.input.setAttribute("aria-activedescendant", selected.id);
      selected.scrollIntoView({ block: "nearest" });
    } else {
      this.input.removeAttribute("aria-activedescendant");
    }
  }
}
