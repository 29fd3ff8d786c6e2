// What the paper gets however printing starts (the page's "Imprimer", the browser's menu or
// Ctrl+P): never the page with its controls. The planning tool last worked in, if it prints,
// gives its sheets on its chosen paper, or says why it has none; otherwise, or once the user is
// back in the calculator, the calculator's figures print, as the window shows them, black on
// white. The browser takes its picture of the page for printing right after `beforeprint` (or
// the print media's change, where only that comes), so what prints is drawn at once;
// `afterprint` gives the page back as it was.
import { element } from "./planning-output.js";

// What the tool in `form` prints (the planning part's choice where `form` is null):
// {content: [nodes], paper: "a4", "card" or "page"}, or null for the calculator; set by the
// planning part once it is built.
let openToolPrint = () => null;

// The part last worked in, by a click or a control focused: the calculator's window or a
// planning tool's form; null until then. The camera and the page's other choices serve every
// tool and leave it as it was.
let workedIn = null;
const partOf = (event) => {
  workedIn = event.target.closest?.("#window, form.planning-tool") ?? workedIn;
};

export function printOpenTool(printed) {
  openToolPrint = printed;
}

// The page as it was before a print: no printed sheets, nothing printed alone.
export function clearPrinted() {
  document.getElementById("planning-printed")?.remove();
  delete document.body.dataset.print;
}

// Shows `content` alone when printing, on `paper`: the print style sheet hides everything else
// while the body says so.
export function showPrinted(content, paper) {
  clearPrinted();
  const printed = element("div", { id: "planning-printed", className: "planning-printed" }, ...content);
  printed.dataset.paper = paper;
  document.body.append(printed);
  document.body.dataset.print = paper;
}

const words = (text) => text.replace(/\s+/g, " ").trim();

// The calculator's figures as a photographer reads them off the window: its caption, then each
// group's caption and its rows, a row's first label beside what follows it (values, labels
// between them, the choice made among options); a row the window greys out is left out.
function calculatorFigures() {
  const rows = [];
  for (const group of document.querySelectorAll("#window .group")) {
    const body = element("tbody");
    for (const row of group.querySelectorAll(":scope > .row")) {
      if (row.querySelector(".disabled")) continue;
      const parts = [...row.querySelectorAll(".label, .anchor, input.edit, input.result, .combo > input, .radio")]
        .filter((e) => !e.hidden)
        .flatMap((e) => (e.matches(".radio")
          ? [e.querySelector("legend").textContent, e.querySelector("label:has(:checked)")?.textContent ?? ""]
          : [e.value ?? e.textContent]))
        .map(words)
        .filter(Boolean);
      if (parts.length === 0) continue;
      const [first, ...rest] = parts;
      body.append(element("tr", {}, element("th", { scope: "row", colSpan: rest.length ? 1 : 2 }, first),
        ...(rest.length ? [element("td", {}, rest.join(" "))] : [])));
    }
    const caption = group.querySelector(".group-caption")?.textContent ?? "";
    rows.push(element("table", {}, element("caption", {}, words(caption)), body));
  }
  return element("div", { className: "printed-calculator" },
    element("h1", {}, words(document.getElementById("caption")?.textContent ?? "")), ...rows);
}

// Draws what prints, unless "Imprimer" has just drawn it.
function preparePrint() {
  if (document.body.dataset.print) return;
  const open = workedIn?.id === "window" ? null : openToolPrint(workedIn);
  if (open) showPrinted(open.content, open.paper);
  else showPrinted([calculatorFigures()], "page");
}

export function setUpPrinting() {
  addEventListener("pointerdown", partOf, true);
  addEventListener("focusin", partOf, true);
  addEventListener("beforeprint", preparePrint);
  addEventListener("afterprint", clearPrinted);
  matchMedia("print").addEventListener("change", (event) => (event.matches ? preparePrint() : clearPrinted()));
}
