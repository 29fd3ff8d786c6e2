// An editable drop-down list drawn as an ARIA combobox. It keeps no rule of its own: every
// typed character, Backspace, other edit and choice goes to the engine's list rules, and the
// field is drawn back from the engine's state (text, highlight, selection). Before the engine
// has arrived, the field shows what the browser makes of the keys, and a chosen entry its text.
export class ComboBox {
  // frame: the list's frame as the page holds it (its field, drop button and list of entries);
  // actions: { type, erase, edit, choose }, each returning whether the engine took it.
  constructor(frame, actions) {
    const input = (this.input = frame.querySelector("input"));
    const drop = (this.drop = frame.querySelector(".drop"));
    const list = (this.list = frame.querySelector("[role=listbox]"));
    this.name = input.id;
    this.actions = actions;
    this.options = [...list.children];
    this.index = this.options.findIndex((li) => li.getAttribute("aria-selected") === "true");
    this.maxShown = Number(list.dataset.shown);
    this.echoing = false;
    this.options.forEach((li, i) => {
      li.addEventListener("mousedown", (e) => e.preventDefault());
      li.addEventListener("click", () => {
        this.choose(i);
        this.close();
      });
    });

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
    let taken = null;
    if (e.inputType === "insertText" && e.data) {
      // One character at a time, each from the field the previous one left.
      taken = true;
      for (const ch of e.data) taken = this.actions.type(this.name, ...this.parts(), ch) && taken;
    } else if (e.inputType === "deleteContentBackward") {
      taken = this.actions.erase(this.name, ...this.parts());
    }
    if (taken) e.preventDefault();
    // Kept for the engine: the browser edits the field, and that edit is no other one.
    this.echoing = taken === false;
  }

  // Every other edit (Delete, cut, paste, undo) has changed the field itself.
  edited(e) {
    if (this.echoing) this.echoing = false;
    else if (!e.isComposing) this.editedWhole();
  }

  // An entry chosen in the open list or reached with the arrow keys.
  choose(index) {
    if (this.actions.choose(this.name, index)) return;
    this.input.value = this.options[index].textContent;
    this.options[this.index]?.setAttribute("aria-selected", "false");
    this.options[index].setAttribute("aria-selected", "true");
    this.index = index;
    this.markActive();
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
      const last = this.options.length - 1;
      const next = this.index < 0 ? 0 : Math.min(last, Math.max(0, this.index + step));
      // On the first or last entry the arrow changes nothing.
      if (next !== this.index) this.choose(next);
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

  // The field and its entries drawn with the engine's state { index, before, highlighted,
  // after }: the highlight where the user types, the entry announced while the list is open.
  drawn(field) {
    if (document.activeElement === this.input) {
      const start = field.before.length;
      this.input.setSelectionRange(start, start + field.highlighted.length);
    }
    this.index = field.index;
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
