// The page's "Planification" part: the four planning tools (a depth-of-field table, the focus
// and aperture for wanted limits, a focus stack, the chart) with their results following the
// inputs at every keystroke. The forms are built from the engine's option table, in its French
// labels and help; the engine gives the figures as data with French headings, or a refusal in
// French, shown at the field it is about. The camera (format, focal length, circle of confusion:
// what every tool shares) follows the calculator until the user edits it here.
import { element, showFigures } from "./planning-output.js";
import { settleRooms } from "./planning-rooms.js";
import { showChart } from "./planning-chart.js";
import { field, refusalMark, textInput } from "./planning-fields.js";
import { bodyField } from "./camera-body.js";
import { printButtons, toolPrint } from "./planning-print.js";
import { printOpenTool } from "./page-print.js";
import { photoTool } from "./planning-photo.js";
import { filled } from "./language.js";

// The option repeated before each value typed, the values separated by blanks.
function repeated(option, text) {
  return text.split(/\s+/).filter(Boolean).flatMap((value) => [option, value]);
}

// The kinds of option the camera fieldset shows; the others are the tools' own, the decimal
// separator (the page's) and the output flags.
const CAMERA_KINDS = ["index", "sides", "number"];
// The kinds of a tool's option typed as several values separated by blanks.
const SEVERAL = ["numbers", "numbers-or-inf", "sides"];

// Fills the part's section, which the page holds with its heading (so that its place is kept
// while the engine loads), and returns `follow()`, which the page calls after each change of
// the calculator. `table` is the engine's planning table: each command with its French title
// and question and its options (key, console name, kind, whether every command shares it,
// French label, second label, hint, starting value); `run(command, words)` runs a command on its
// console words and gives its figures ({columns: [{field, heading}], rows, notes, picture}) or
// its refusal ({option, message}); `formats` are the format list's entries, the last one taking
// typed sides; `texts` are the forms' own words, shared with the desktop ({cameraLegend,
// followButton, following, notFollowing, chartValues}); `caption(title, format, focal, coc)`
// says what results were computed for and `valuesCaption(caption)` heads the chart's figures;
// `separator()` is the page's decimal separator; `camera()` gives the calculator's
// {format, larg, haut, focal, coc} as texts, its number fields named by their options' keys;
// `text(command, words)` is what calvora-calc writes for them (for "Copier en CSV");
// `printed(command, words, paper)` their printed sheets on "a4" or "card" (for "Imprimer");
// `units` keeps the choice of metres or feet; `bodies` are the camera bodies chosen by name
// ({words, load}, camera-body.js); `changed()` is called after each change here; `photo` is
// what the Photo tool reads photos with (planning-photo.js).
export function buildPlanning(section, { table, run, text: consoleText, printed, formats, texts, caption, valuesCaption, separator, camera, units, bodies, changed, photo }) {
  const shared = table[0].options.filter((o) => o.shared);
  const cameraOptions = shared.filter((o) => CAMERA_KINDS.includes(o.kind));
  const separatorOption = shared.find((o) => o.kind === "character");
  const otherFormat = formats.length - 1;

  // The camera, shared by the four tools: its controls and refusal marks by option key.
  const format = element("select", { id: "planning-format" }, ...formats.map((text, index) => element("option", { value: String(index) }, text)));
  const [larg, haut] = [textInput("planning-larg"), textInput("planning-haut")];
  const cameraInputs = {};
  const marks = {};
  const cameraBlocks = cameraOptions.flatMap((o) => {
    if (o.kind === "index") {
      cameraInputs[o.key] = [format];
      const block = field(format, o.label, o.hint);
      block.classList.add("planning-format");
      return [block];
    }
    if (o.kind === "sides") {
      cameraInputs[o.key] = [larg, haut];
      const blocks = [field(larg, o.label, ""), field(haut, o.label2, o.hint)];
      blocks.forEach((b) => b.classList.add("planning-side"));
      marks[o.key] = refusalMark([larg, haut], blocks[1]);
      return blocks;
    }
    const input = textInput(`planning-${o.key}`);
    cameraInputs[o.key] = [input];
    const block = field(input, o.label, o.hint);
    marks[o.key] = refusalMark([input], block);
    return [block];
  });
  const sideBlocks = cameraBlocks.filter((b) => b.classList.contains("planning-side"));
  const numberOptions = cameraOptions.filter((o) => o.kind === "number");
  const text = (key) => cameraInputs[key][0].value.trim();
  const other = () => Number(format.value) === otherFormat;
  const showSides = () => sideBlocks.forEach((block) => (block.hidden = !other()));

  const followNote = element("p", { className: "planning-hint", id: "planning-follow-note" });
  const followButton = element("button", { type: "button", id: "planning-follow", className: "planning-button" },
    texts.followButton);
  followButton.setAttribute("aria-describedby", followNote.id);
  // Distances in metres or in feet, for every tool.
  const unitChoice = element("select", { id: "planning-units" },
    element("option", { value: "m" }, texts.metres), element("option", { value: "ft" }, texts.feet));
  unitChoice.value = units.read();
  // A body chosen by name sets the other format's sides, as if they had been typed.
  const body = bodyField({
    id: "planning-body",
    words: bodies.words,
    load: bodies.load,
    chosen: (sides) => {
      format.value = String(otherFormat);
      larg.value = sides.larg;
      haut.value = sides.haut;
      setFollowing(false);
      showSides();
      updateAll();
    },
  });
  section.append(element("fieldset", { className: "planning-camera" },
    element("legend", {}, texts.cameraLegend),
    body.block, ...cameraBlocks, followButton, followNote));

  // The format by its entry, or the other format by its sides; a number left empty is left out.
  // A tool that takes a camera option as its own (the card's several focal lengths) gets its own.
  const cameraWords = (tool) => [
    separatorOption.name, separator(),
    ...(unitChoice.value === "ft" && tool.options.some((o) => o.key === "units") ? ["--units", "ft"] : []),
    ...cameraOptions.filter((o) => tool.options.some((t) => t.key === o.key && t.shared)).flatMap((o) => {
      if (o.kind === "index") return other() ? [] : [o.name, format.value];
      if (o.kind === "sides") return other() ? [o.name, larg.value.trim(), haut.value.trim()] : [];
      return text(o.key) ? [o.name, text(o.key)] : [];
    }),
  ];
  // What the results were computed for, since the camera may follow the calculator after.
  const cameraCaption = (title) => {
    const name = other() ? `${larg.value.trim()} x ${haut.value.trim()} mm` : formats[Number(format.value)];
    return caption(title, name, text("focal"), text("coc"));
  };

  // Each tool: its form, its own fields' marks, and `update()`, which runs it on its inputs and
  // shows its figures, or empties them and gives the refusal to the field it names.
  const refusals = new Map();
  let openTool = "";
  const tools = table.map((tool) => {
    const id = `planning-${tool.command}`;
    const form = element("form", { className: "planning-tool", id, noValidate: true });
    form.setAttribute("aria-labelledby", `${id}-title`);
    form.addEventListener("submit", (event) => event.preventDefault());
    form.append(element("h3", { id: `${id}-title` }, tool.title), element("p", { className: "planning-about" }, tool.about));
    const inputs = tool.options.filter((o) => !o.shared).map((o) => {
      // A second format is chosen from the same list; several values need the blank, which a
      // decimal keypad lacks.
      const input = o.kind === "index"
        ? element("select", { id: `${id}-${o.key}` }, ...formats.map((text, index) => element("option", { value: String(index) }, text)))
        : textInput(`${id}-${o.key}`, SEVERAL.includes(o.kind) ? "text" : "decimal");
      input.value = o.start.replaceAll(",", separator());
      const block = field(input, o.label, o.hint);
      marks[`${tool.command}-${o.key}`] = refusalMark([input], block);
      form.append(block);
      return [o, input];
    });
    const result = element("div", { className: "planning-result", id: `${id}-result` });
    form.append(result);
    section.append(form);
    form.addEventListener("focusin", () => (openTool = tool.command));

    const words = () => [
      ...cameraWords(tool),
      ...inputs.flatMap(([o, input]) => {
        const value = input.value.trim();
        if (o.kind === "numbers" || o.kind === "numbers-or-inf") return repeated(o.name, value);
        if (o.kind === "sides") return value ? [o.name, ...value.split(/\s+/)] : [];
        // The other format's entry stands for the sides typed beside it.
        if (o.kind === "index") return value === "" || Number(value) === otherFormat ? [] : [o.name, value];
        return value ? [o.name, value] : [];
      }),
    ];
    const update = () => {
      const figures = run(tool.command, words());
      if (figures.message !== undefined) {
        refusals.set(tool.command, figures);
        // A refusal that no field of the page could cause is said in the tool.
        const known = marks[`${tool.command}-${figures.option}`] ?? marks[figures.option];
        result.replaceChildren(...(known ? [] : [element("p", { className: "planning-error" }, figures.message)]));
        return;
      }
      refusals.delete(tool.command);
      const shown = cameraCaption(tool.title);
      if (figures.picture) {
        showChart(result, id, shown, figures, { valuesName: texts.chartValues, valuesCaption: valuesCaption(shown), unreadable: texts.chartUnreadable });
      } else {
        showFigures(result, shown, figures);
      }
      settleRooms(result);
    };
    for (const [, input] of inputs) {
      // The link first, while the page's layout is still clean: writing it makes the browser
      // save its scroll state, which would otherwise lay out the new results there and then.
      input.addEventListener("input", () => {
        changed();
        update();
        markRefused();
      });
    }
    if (tool.options.some((o) => o.key === "csv")) {
      form.append(printButtons(tool, id, () => consoleText(tool.command, [...words(), "--csv", "--numbers"]),
        (paper) => printed(tool.command, words(), paper), () => refusals.get(tool.command)?.message ?? "", texts));
    }
    return { command: tool.command, update };
  });

  // Printing however it starts gives the sheets of the tool last worked in, if it prints, or
  // before any, of the tool a link opened.
  printOpenTool((form) => toolPrint(form?.id ?? `planning-${openTool}`));

  // Every field a tool's refusal names is marked with its sentence (the camera's may be named
  // by all the tools that share it), every other field cleared.
  const markRefused = () => {
    const named = new Map();
    for (const [command, { option, message }] of refusals) {
      named.set(marks[`${command}-${option}`] ? `${command}-${option}` : option, message);
    }
    for (const [key, mark] of Object.entries(marks)) mark.refuse(named.get(key) ?? "");
  };
  // The distances' labels in the unit chosen: "(m)" or "(ft)".
  const distanceLabels = [...section.querySelectorAll("label")]
    .filter((label) => label.textContent.includes("(m)"))
    .map((label) => [label, label.textContent]);
  const relabel = () => {
    for (const [label, metres] of distanceLabels) label.textContent = unitChoice.value === "ft" ? metres.replace("(m)", "(ft)") : metres;
  };
  const updateAll = () => {
    relabel();
    changed();
    for (const tool of tools) tool.update();
    markRefused();
  };
  // The photos after the tools that compute from typed values: theirs come from the photos.
  const photos = photoTool(section, { ...photo, units: () => unitChoice.value }, texts);
  // The unit after the tools, where the page's other choices are.
  section.append(element("div", { className: "planning-options" },
    field(unitChoice, texts.unitsLabel, texts.unitsHint)));
  // A choice that changes no figure (the paper) is kept in the link too.
  section.addEventListener("change", () => changed());
  unitChoice.addEventListener("change", () => {
    units.keep(unitChoice.value);
    updateAll();
    photos.show();
  });

  // The camera takes the calculator's values while the user has not edited it here; a format
  // the calculator has not chosen leaves this one as it is.
  let following = true;
  const setFollowing = (on) => {
    following = on;
    followNote.textContent = on ? texts.following : texts.notFollowing;
  };
  const cameraState = () => JSON.stringify([format.value, larg.value, haut.value, ...numberOptions.map((o) => text(o.key))]);
  const follow = () => {
    if (!following) return;
    const before = cameraState();
    const c = camera();
    if (c.format >= 0) format.value = String(c.format);
    if (other()) {
      larg.value = c.larg;
      haut.value = c.haut;
    }
    for (const o of numberOptions) cameraInputs[o.key][0].value = c[o.key];
    showSides();
    if (cameraState() !== before) updateAll();
  };
  for (const input of Object.values(cameraInputs).flat()) {
    input.addEventListener(input === format ? "change" : "input", () => {
      setFollowing(false);
      showSides();
      updateAll();
    });
  }
  followButton.addEventListener("click", () => {
    body.clear();
    setFollowing(true);
    follow();
  });
  setFollowing(true);
  follow();
  showSides();
  updateAll();

  // Every field by its id, with whether the camera follows the calculator, for a link.
  const fields = () => {
    const values = { "planning-suivi": following ? "1" : "0" };
    for (const control of section.querySelectorAll("input[id^=planning-], select[id^=planning-]")) {
      if (following && Object.values(cameraInputs).flat().includes(control)) continue;
      values[control.id] = control.value;
    }
    return values;
  };
  // Sets the fields a link gives, and says what it could not take.
  const restore = (link) => {
    const problems = [];
    for (const [id, value] of Object.entries(link.fields)) {
      if (id === "planning-suivi") {
        if (value === "0") setFollowing(false);
        continue;
      }
      const control = section.querySelector(`#${CSS.escape(id)}`);
      if (!control) {
        problems.push(filled(texts.unknownField, id));
      } else if (control.tagName === "SELECT" && ![...control.options].some((o) => o.value === value)) {
        problems.push(filled(texts.notAChoice, value, id));
      } else {
        control.value = value;
      }
    }
    if (link.tool && !tools.some((t) => t.command === link.tool)) problems.push(filled(texts.unknownTool, link.tool));
    else if (link.tool) openTool = link.tool;
    if (unitChoice.value !== units.read()) units.keep(unitChoice.value);
    follow();
    showSides();
    updateAll();
    return problems;
  };
  return { follow, fields, restore, tool: () => openTool };
}
