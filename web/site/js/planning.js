// The page's "Planification" part: calvora-calc's four planning tools (table, plan, bracket,
// chart) run by the engine from the same argument lists as on the console, their rows shown as
// tables headed by the console's field names, the chart drawn inline. Its forms are built from
// the engine's option table; its camera (format, focal length, circle of confusion: the options
// every tool shares) follows the calculator until the user edits it here.
import { chartPicture, element, rowsTable } from "./planning-output.js";

// A labelled field with the console option it stands for and the option's hint (none when
// empty); returns the field's block.
function field(control, label, option, hint) {
  const block = element("div", { className: "planning-field" },
    element("label", { htmlFor: control.id }, `${label} `, element("code", {}, option)), control);
  if (hint) {
    const note = element("span", { className: "planning-hint", id: `${control.id}-hint` }, hint);
    control.setAttribute("aria-describedby", note.id);
    block.append(note);
  }
  return block;
}

function textInput(id, inputMode = "decimal") {
  const input = element("input", { type: "text", id, autocomplete: "off", spellcheck: false });
  input.inputMode = inputMode;
  return input;
}

// The option repeated before each value typed, the values separated by blanks.
function repeated(option, text) {
  return text.split(/\s+/).filter(Boolean).flatMap((value) => [option, value]);
}

// The kinds of option the camera fieldset shows; the others are the tools' own, the decimal
// separator (the page's) and the flags.
const CAMERA_KINDS = ["index", "sides", "number"];

// Fills the part's section, which the page holds with its heading (so that its place is kept
// while the engine loads), and returns `follow()`, which the page calls after each change of
// the calculator. `table` is the engine's planning table: each command with its French title
// and question and its options (key, console name, kind, whether every command shares it,
// French label, second label, hint, starting value); `run(args)` runs a planning command and
// gives {status, out, err, option, message}, a refusal naming the key of the option at fault and
// saying what is wrong in French; `formats` are the format list's entries, the last one taking
// typed sides; `separator()` is the page's decimal separator; `camera()` gives the calculator's
// {format, larg, haut, focal, coc} as texts, its number fields named by their options' keys.
export function buildPlanning(section, { table, run, formats, separator, camera }) {

  // The camera, shared by the four tools; `cameraInputs` by option key.
  const shared = table[0].options.filter((o) => o.shared);
  const cameraOptions = shared.filter((o) => CAMERA_KINDS.includes(o.kind));
  const separatorOption = shared.find((o) => o.kind === "character");
  const otherFormat = formats.length - 1;
  const format = element("select", {}, ...formats.map((text, index) => element("option", { value: String(index) }, text)));
  const [larg, haut] = [textInput("planning-larg"), textInput("planning-haut")];
  const cameraInputs = {};
  const sideBlocks = [];
  const cameraBlocks = cameraOptions.flatMap((o) => {
    if (o.kind === "index") {
      format.id = `planning-${o.key}`;
      cameraInputs[o.key] = [format];
      return [field(format, o.label, o.name, o.hint)];
    }
    if (o.kind === "sides") {
      cameraInputs[o.key] = [larg, haut];
      sideBlocks.push(field(larg, o.label, o.name, ""), field(haut, o.label2, o.name, o.hint));
      return sideBlocks;
    }
    const input = textInput(`planning-${o.key}`);
    cameraInputs[o.key] = [input];
    return [field(input, o.label, o.name, o.hint)];
  });
  const numberOptions = cameraOptions.filter((o) => o.kind === "number");
  const text = (key) => cameraInputs[key][0].value.trim();
  const other = () => Number(format.value) === otherFormat;
  const showSides = () => sideBlocks.forEach((block) => (block.hidden = !other()));
  format.addEventListener("change", showSides);

  const followNote = element("p", { className: "planning-hint", id: "planning-follow-note" });
  const followButton = element("button", { type: "button", id: "planning-follow", className: "planning-button" },
    "Reprendre les valeurs du calculateur");
  followButton.setAttribute("aria-describedby", followNote.id);
  section.append(element("fieldset", { className: "planning-camera" },
    element("legend", {}, "Format, focale et cercle de confusion"),
    ...cameraBlocks, followButton, followNote));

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
    for (const o of numberOptions) cameraInputs[o.key][0].value = c[o.key];
    showSides();
  };
  for (const input of Object.values(cameraInputs).flat()) input.addEventListener("input", () => setFollowing(false));
  followButton.addEventListener("click", () => {
    setFollowing(true);
    follow();
  });
  setFollowing(true);

  // The format by its entry, or the other format by its sides; a number left empty is left out.
  const cameraArgs = () => [
    separatorOption.name, separator(),
    ...cameraOptions.flatMap((o) => {
      if (o.kind === "index") return other() ? [] : [o.name, format.value];
      if (o.kind === "sides") return other() ? [o.name, larg.value.trim(), haut.value.trim()] : [];
      return text(o.key) ? [o.name, text(o.key)] : [];
    }),
  ];
  // What the results were computed for, since the camera may follow the calculator after.
  const cameraSummary = () => {
    const name = other() ? `${larg.value.trim()} x ${haut.value.trim()} mm` : formats[Number(format.value)];
    const circle = text("coc") ? `, cercle de confusion ${text("coc")} mm` : "";
    return `${name}, focale ${text("focal")} mm${circle}`;
  };

  for (const tool of table) {
    const id = `planning-${tool.command}`;
    // A tool whose output is rows asks for them in JSON; the chart's output is its picture.
    const json = tool.options.find((o) => o.key === "json");
    const form = element("form", { className: "planning-tool", id, noValidate: true });
    form.setAttribute("aria-labelledby", `${id}-title`);
    form.append(element("h3", { id: `${id}-title` }, tool.title), element("p", { className: "planning-about" }, tool.about));
    const inputs = tool.options.filter((o) => !o.shared).map((o) => {
      // Several values need the blank, which a decimal keypad lacks.
      const input = textInput(`${id}-${o.key}`, o.kind === "numbers" ? "text" : "decimal");
      input.value = o.start.replaceAll(",", separator());
      form.append(field(input, o.label, o.name, o.hint));
      return [o, input];
    });
    const result = element("div", { className: "planning-result", id: `${id}-result` });
    result.setAttribute("aria-live", "polite");
    form.append(element("button", { type: "submit", className: "planning-button", id: `${id}-run` }, "Calculer"), result);

    const invalid = [];
    form.addEventListener("submit", (event) => {
      event.preventDefault();
      const args = [tool.command, ...cameraArgs()];
      for (const [o, input] of inputs) {
        const value = input.value.trim();
        if (o.kind === "numbers") args.push(...repeated(o.name, value));
        else if (value) args.push(o.name, value);
      }
      if (json) args.push(json.name);
      try {
        show(run(args));
      } catch (error) {
        // A fault of the engine or of its output: said in the tool, the page goes on.
        showError(`Calcul impossible : ${error?.message ?? error}`);
      }
    });

    const errorId = `${id}-error`;
    const showError = (message) => result.replaceChildren(element("p", { className: "planning-error", id: errorId }, message));
    // The field of the option a refusal is about is marked invalid and described by the message
    // too.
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
        const fields = [...(cameraInputs[output.option] ?? []), ...inputs.filter(([o]) => o.key === output.option).map(([, i]) => i)];
        for (const input of fields) {
          input.setAttribute("aria-invalid", "true");
          described(input, true);
          invalid.push(input);
        }
        showError(output.message);
        return;
      }
      const caption = `${tool.title} : ${cameraSummary()}`;
      if (!json) {
        // Focusable, so that the keyboard can scroll it where it is wider than the screen.
        result.replaceChildren(element("figure", { className: "planning-figure", tabIndex: 0 },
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
