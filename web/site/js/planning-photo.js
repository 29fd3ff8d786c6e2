// The planning part's Photo tool: photos dropped on it or chosen with its file input (which the
// keyboard reaches like any field) are read in the browser by photo-reader.js, fetched with the
// EXIF reader at the first photo, and never sent anywhere; the engine runs calvora-calc photo's
// rules on their tags and gives one row per photo, its fields and texts the console's. A photo
// that cannot be read says why in its row; the others are not affected.
import { element, figuresTable } from "./planning-output.js";
import { settleRooms } from "./planning-rooms.js";
import { printButtons } from "./planning-print.js";

// The file input takes what Exiv2 reads on the desktop: images, and the raw types by their
// extensions, which browsers give no image type.
const ACCEPT = "image/*,.cr2,.cr3,.crw,.nef,.nrw,.arw,.srf,.sr2,.orf,.rw2,.raf,.pef,.dng,.srw,.mrw,.3fr,.heic,.heif,.avif";

// `words`: the tool's texts ({title, about, drop, choose, clear, tableName, reading, read,
// readerFailed}); `rows(photos, units)` the engine's rows for the photos read ({columns, rows})
// with their distances in `units` ("m", "ft"); `csv(photos, units)` what calvora-calc photo --csv
// writes for them; `units()` the planning part's unit; `bodies()` a promise of the camera bodies'
// table, which the rows' rule by body reads; `texts` the planning part's words for its copy button. `show()` shows the rows again.
export function photoTool(section, { words, rows, csv, units, bodies }, texts) {
  const id = "planning-photo";
  const form = element("form", { className: "planning-tool", id, noValidate: true });
  form.setAttribute("aria-labelledby", `${id}-title`);
  form.addEventListener("submit", (event) => event.preventDefault());
  // Not "planning-" as the fields a link keeps: a file input has no value to restore.
  const input = element("input", { type: "file", id: "photo-files", multiple: true, accept: ACCEPT });
  const hint = element("p", { className: "planning-hint", id: "photo-files-hint" }, words.drop);
  input.setAttribute("aria-describedby", hint.id);
  const drop = element("div", { className: "photo-drop", id: `${id}-drop` },
    element("label", { htmlFor: input.id }, words.choose), input, hint);
  const clear = element("button", { type: "button", id: `${id}-clear`, className: "planning-button" }, words.clear);
  const status = element("p", { className: "planning-hint", id: `${id}-status` });
  status.setAttribute("role", "status");
  const result = element("div", { className: "planning-result", id: `${id}-result` });
  form.append(element("h3", { id: `${id}-title` }, words.title), element("p", { className: "planning-about" }, words.about),
    drop, clear, status, result);

  // The photos read so far, in the order given, as the engine takes them.
  const photos = [];
  const show = () => {
    clear.disabled = photos.length === 0;
    if (photos.length === 0) {
      result.replaceChildren();
      return;
    }
    const figures = rows(photos, units());
    if (figures.message !== undefined) {
      result.replaceChildren(element("p", { className: "planning-error" }, figures.message));
      return;
    }
    result.replaceChildren(...figuresTable(words.tableName, { ...figures, notes: [] }));
    settleRooms(result);
  };
  let reader = null;
  const add = async (files) => {
    if (files.length === 0) return;
    status.textContent = words.reading.replace("%1", files.length);
    try {
      reader ??= import("./photo-reader.js");
      const { readPhoto } = await reader;
      // One after the other, so that many large photos do not all fill the memory at once.
      for (const file of files) photos.push(await readPhoto(file));
      await bodies();
      status.textContent = words.read.replace("%1", files.length);
    } catch {
      reader = null;
      status.textContent = words.readerFailed;
    }
    show();
  };
  input.addEventListener("change", () => {
    const files = [...input.files];
    input.value = "";  // the same photo may be chosen again
    add(files);
  });
  // Dropped photos; anything else dropped (a text, a link) is left alone.
  drop.addEventListener("dragover", (event) => {
    if (!event.dataTransfer.types.includes("Files")) return;
    event.preventDefault();
    drop.classList.add("photo-drop-over");
  });
  drop.addEventListener("dragleave", () => drop.classList.remove("photo-drop-over"));
  drop.addEventListener("drop", (event) => {
    drop.classList.remove("photo-drop-over");
    if (!event.dataTransfer.types.includes("Files")) return;
    event.preventDefault();
    add([...event.dataTransfer.files]);
  });
  clear.addEventListener("click", () => {
    photos.length = 0;
    status.textContent = "";
    show();
  });
  form.append(printButtons({ options: [] }, id, () => (photos.length ? csv(photos, units()) : ""), null, null, texts));
  section.append(form);
  show();
  return { add, show };
}
