// The calculator module's page window as a class (appended to the module's code, inside it):
// its methods call page_binding.cpp's plain exports. A text crosses as its UTF-8 bytes and
// their count, put in the module's memory for the call and freed after it; a text returned is
// read at once, the module keeping only the last.
{
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  // Calls `f` with the page's window, if given, then each of `texts` as a pointer and a byte
  // count (null as no pointer), then `numbers`.
  const call = (f, page, texts, ...numbers) => {
    const held = [];
    try {
      const params = page === null ? [] : [page];
      for (const text of texts) {
        if (text === null) {
          params.push(0, 0);
          continue;
        }
        const bytes = encoder.encode(String(text));
        const pointer = _malloc(Math.max(bytes.length, 1));
        held.push(pointer);
        HEAPU8.set(bytes, pointer);
        params.push(pointer, bytes.length);
      }
      return f(...params, ...numbers);
    } finally {
      for (const pointer of held) _free(pointer);
    }
  };
  const reply = (pointer) => decoder.decode(HEAPU8.subarray(pointer, pointer + _calvora_reply_size()));

  class Page {
    // `saved`: the settings file's lines kept (anything else than a text: none); `language`:
    // "fr" or "en".
    constructor(separator, saved, language) {
      this.self = call(_calvora_page_new, null, [separator, typeof saved === "string" ? saved : null, language]);
    }
    delete() {
      _calvora_page_delete(this.self);
      this.self = 0;
    }
    // Everything the page draws, as one JSON text.
    state() {
      return reply(_calvora_page_state(this.self));
    }
    settings() {
      return reply(_calvora_page_settings(this.self));
    }
    // The format, focal length and circle of confusion the planning tools start from.
    camera() {
      return JSON.parse(reply(_calvora_page_camera(this.self)));
    }
    setSeparator(separator) {
      call(_calvora_page_set_separator, this.self, [separator]);
    }
    chooseEntry(list, index) {
      call(_calvora_page_choose_entry, this.self, [list], Number(index));
    }
    typeInList(list, before, highlighted, after, typed) {
      call(_calvora_page_type_in_list, this.self, [list, before, highlighted, after, typed]);
    }
    eraseInList(list, before, highlighted, after) {
      call(_calvora_page_erase_in_list, this.self, [list, before, highlighted, after]);
    }
    editList(list, before, after) {
      call(_calvora_page_edit_list, this.self, [list, before, after]);
    }
    editText(edit, text) {
      call(_calvora_page_edit_text, this.self, [edit, text]);
    }
    chooseRadio(index) {
      _calvora_page_choose_radio(this.self, Number(index));
    }
    // The button's role ("close", "help", "defaults"; empty for no button).
    press(button) {
      return reply(call(_calvora_page_press, this.self, [button]));
    }
  }
  Module["Page"] = Page;
  // Where the browser's storage keeps the inputs, the picture of the controls and the language.
  Module["storageKeys"] = () => JSON.parse(reply(_calvora_storage_keys()));
}
