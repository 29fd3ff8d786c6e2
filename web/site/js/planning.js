// The page's "Planification" part: calvora-calc's four planning tools (table, plan, bracket,
// chart) run by the engine from the same argument lists as on the console, their rows shown as
// tables headed by the console's field names, the chart drawn inline. Its camera (format, focal
// length, circle of confusion) follows the calculator until the user edits it here.
import { chartPicture, element, namedOption, rowsTable } from "./planning-output.js";

// Each tool: its command, title, what it answers, and its fields (option, label, starting
// value, hint). A field that takes several values repeats its option before each; a field left
// empty passes no option, as on the console where the option is left out.
const TOOLS = [
  {
    command: "table",
    title: "Table de profondeur de champ",
    about: "La zone de netteté pour chaque ouverture, puis chaque distance de mise au point.",
    fields: [
      { option: "--aperture", label: "Ouvertures N", value: () => "8 11 16", several: true },
      { option: "--distance", label: "Distances de mise au point (m)", value: () => "1 2 5 10", several: true },
    ],
  },
  {
    command: "plan",
    title: "Mise au point et ouverture",
    about: "Où mettre au point et quelle ouverture choisir pour que la netteté aille de p à P.",
    fields: [
      { option: "--near", label: "Limite proche p (m)", value: () => "2" },
      { option: "--far", label: "Limite éloignée P (m)", value: () => "5", hint: "Vide : jusqu'à l'infini." },
    ],
  },
  {
    command: "bracket",
    title: "Série pour l'empilement de mises au point",
    about: "Les vues qui, ensemble, sont nettes de l'infini jusqu'à p.",
    fields: [
      { option: "--aperture", label: "Ouverture N", value: () => "8" },
      { option: "--near", label: "Limite proche p (m)", value: () => "2" },
    ],
  },
  {
    command: "chart",
    title: "Graphique des limites de netteté",
    about: "Les limites de netteté selon la distance de mise au point, de D1 à D2.",
    picture: true,
    fields: [
      { option: "--aperture", label: "Ouvertures N", value: () => "4 8 16", several: true },
      { option: "--from", label: "De D1 (m)", value: (separator) => `0${separator}5` },
      { option: "--to", label: "À D2 (m)", value: () => "50" },
    ],
  },
];

const SEVERAL_HINT = "Une ou plusieurs valeurs, séparées par des espaces.";

// A labelled text input with the console option it stands for and an optional hint; returns
// the field's block and the input.
function textField(id, label, option, hint, inputMode = "decimal") {
  const input = element("input", { type: "text", id, autocomplete: "off", spellcheck: false });
  input.inputMode = inputMode;
  const block = element("div", { className: "planning-field" },
    element("label", { htmlFor: id }, `${label} `, element("code", {}, option)), input);
  if (hint) {
    const note = element("span", { className: "planning-hint", id: `${id}-hint` }, hint);
    input.setAttribute("aria-describedby", note.id);
    block.append(note);
  }
  return [block, input];
}

// The option repeated before each value typed, the values separated by blanks.
function repeated(option, text) {
  return text.split(/\s+/).filter(Boolean).flatMap((value) => [option, value]);
}

// Fills the part's section, which the page holds with its heading (so that its place is kept
// while the engine loads), and returns `follow()`, which the page calls after each change of
// the calculator. `run(args)` runs a planning command and gives {status, out, err}; `formats`
// are the format list's entries, the last one taking typed sides; `separator()` is the page's
// decimal separator; `camera()` gives the calculator's {format, larg, haut, focal, coc} as texts.
export function buildPlanning(section, { run, formats, separator, camera }) {

  // The camera, shared by the four tools.
  const otherFormat = formats.length - 1;
  const format = element("select", { id: "planning-format" },
    ...formats.map((text, index) => element("option", { value: String(index) }, text)));
  const formatBlock = element("div", { className: "planning-field" },
    element("label", { htmlFor: format.id }, "Format ", element("code", {}, "--format")), format);
  const [largBlock, larg] = textField("planning-larg", "Largeur L (mm)", "--size");
  const [hautBlock, haut] = textField("planning-haut", "Hauteur H (mm)", "--size");
  const [focalBlock, focal] = textField("planning-focal", "Focale (mm)", "--focal");
  const [cocBlock, coc] = textField("planning-coc", "Cercle de confusion (mm)", "--coc",
    "Vide : calculé d'après la diagonale du format.");
  const other = () => Number(format.value) === otherFormat;
  const showSides = () => (largBlock.hidden = hautBlock.hidden = !other());
  format.addEventListener("change", showSides);

  const followNote = element("p", { className: "planning-hint", id: "planning-follow-note" });
  const followButton = element("button", { type: "button", id: "planning-follow", className: "planning-button" },
    "Reprendre les valeurs du calculateur");
  followButton.setAttribute("aria-describedby", followNote.id);
  section.append(element("fieldset", { className: "planning-camera" },
    element("legend", {}, "Format, focale et cercle de confusion"),
    formatBlock, largBlock, hautBlock, focalBlock, cocBlock, followButton, followNote));

  // The camera takes the calculator's values while the user has not edited it here; a format
  // the calculator has not chosen leaves this one as it is.
  let following = true;
  const setFollowing = (on) => {
    following = on;
    followNote.textContent = on
      ? "Ces valeurs suivent celles du calculateur."
      : "Modifiées ici, ces valeurs ne suivent plus le calculateur.";
  };
  const follow = () => {
    if (!following) return;
    const c = camera();
    if (c.format >= 0) format.value = String(c.format);
    if (other()) {
      larg.value = c.larg;
      haut.value = c.haut;
    }
    focal.value = c.focal;
    coc.value = c.coc;
    showSides();
  };
  for (const input of [format, larg, haut, focal, coc]) input.addEventListener("input", () => setFollowing(false));
  followButton.addEventListener("click", () => {
    setFollowing(true);
    follow();
  });
  setFollowing(true);

  const cameraInputs = { "--format": [format], "--size": [larg, haut], "--focal": [focal], "--coc": [coc] };
  const cameraArgs = () => [
    "--separator", separator(),
    ...(other() ? ["--size", larg.value.trim(), haut.value.trim()] : ["--format", format.value]),
    ...(focal.value.trim() ? ["--focal", focal.value.trim()] : []),
    ...(coc.value.trim() ? ["--coc", coc.value.trim()] : []),
  ];
  // What the results were computed for, since the camera may follow the calculator after.
  const cameraSummary = () => {
    const name = other() ? `${larg.value.trim()} x ${haut.value.trim()} mm` : formats[Number(format.value)];
    const circle = coc.value.trim() ? `, cercle de confusion ${coc.value.trim()} mm` : "";
    return `${name}, focale ${focal.value.trim()} mm${circle}`;
  };

  for (const tool of TOOLS) {
    const id = `planning-${tool.command}`;
    const form = element("form", { className: "planning-tool", id, noValidate: true });
    form.setAttribute("aria-labelledby", `${id}-title`);
    form.append(element("h3", { id: `${id}-title` }, tool.title), element("p", { className: "planning-about" }, tool.about));
    const inputs = tool.fields.map((f) => {
      // Several values need the blank, which a decimal keypad lacks.
      const [block, input] = f.several
        ? textField(`${id}-${f.option.slice(2)}`, f.label, f.option, SEVERAL_HINT, "text")
        : textField(`${id}-${f.option.slice(2)}`, f.label, f.option, f.hint);
      input.value = f.value(separator());
      form.append(block);
      return [f, input];
    });
    const result = element("div", { className: "planning-result", id: `${id}-result` });
    result.setAttribute("aria-live", "polite");
    form.append(element("button", { type: "submit", className: "planning-button", id: `${id}-run` }, "Calculer"), result);

    const invalid = [];
    form.addEventListener("submit", (event) => {
      event.preventDefault();
      const args = [tool.command, ...cameraArgs()];
      for (const [f, input] of inputs) {
        const text = input.value.trim();
        if (f.several) args.push(...repeated(f.option, text));
        else if (text) args.push(f.option, text);
      }
      if (!tool.picture) args.push("--json");
      try {
        show(run(args));
      } catch (error) {
        // A fault of the engine or of its output: said in the tool, the page goes on.
        showError(`Calcul impossible : ${error?.message ?? error}`);
      }
    });

    const errorId = `${id}-error`;
    const showError = (message) => result.replaceChildren(element("p", { className: "planning-error", id: errorId }, message));
    // A field the message names is marked invalid and described by the message too.
    const described = (input, withError) => {
      const ids = (input.getAttribute("aria-describedby") ?? "").split(" ").filter((d) => d && d !== errorId);
      if (withError) ids.push(errorId);
      if (ids.length) input.setAttribute("aria-describedby", ids.join(" "));
      else input.removeAttribute("aria-describedby");
    };
    const show = (output) => {
      for (const input of invalid.splice(0)) {
        input.removeAttribute("aria-invalid");
        described(input, false);
      }
      if (output.status !== 0) {
        const message = output.err.split("\n")[0];
        const option = namedOption(message);
        for (const input of [...(cameraInputs[option] ?? []), ...inputs.filter(([f]) => f.option === option).map(([, i]) => i)]) {
          input.setAttribute("aria-invalid", "true");
          described(input, true);
          invalid.push(input);
        }
        showError(message);
        return;
      }
      const caption = `${tool.title} : ${cameraSummary()}`;
      if (tool.picture) {
        result.replaceChildren(element("figure", { className: "planning-figure" },
          chartPicture(output.out), element("figcaption", {}, caption)));
      } else {
        const scroller = element("div", { className: "planning-scroll", tabIndex: 0 }, rowsTable(caption, JSON.parse(output.out)));
        scroller.setAttribute("role", "group");
        scroller.setAttribute("aria-label", tool.title);
        result.replaceChildren(scroller);
      }
    };
    section.append(form);
  }

  follow();
  return { follow };
}
