// A tool's ways out of the page: "Copier en CSV" (its rows as calvora-calc writes them with
// --csv --numbers, for a spreadsheet), and for the tools that print, "Imprimer" on A4 or on a
// wallet card of 85 x 55 mm folded in two. The printed sheets are those the desktop prints and
// calvora-calc --pdf writes, laid out by the engine: the page draws them as pictures, each text
// where the layout put it, and the print style sheet shows them alone, on their paper, whether
// "Imprimer" or the browser's own printing starts it (page-print.js).
import { element } from "./planning-output.js";
import { clearPrinted, showPrinted } from "./page-print.js";

// What each tool that prints gives the paper, by its form's id: its sheets on its chosen paper,
// or for refused inputs its title and why nothing prints.
const toolPrints = new Map();

export function toolPrint(formId) {
  return toolPrints.get(formId)?.() ?? null;
}

// `csv()` gives the tool's rows for "Copier en CSV"; `sheets(paper)` its printed sheets on
// "a4" or "card", or null when its inputs are refused; `refusal()` the sentence refusing them;
// `texts` the page's words (copyCsv, copied, nothingCopied, copyRefused, paper, a4, card, print,
// nothingPrinted).
export function printButtons(tool, id, csv, sheets, refusal, texts) {
  const said = element("span", { className: "planning-hint", id: `${id}-copied` });
  said.setAttribute("aria-live", "polite");
  const copy = element("button", { type: "button", id: `${id}-csv`, className: "planning-button" }, texts.copyCsv);
  copy.addEventListener("click", async () => {
    const text = csv();
    try {
      await navigator.clipboard.writeText(text);
      said.textContent = text ? texts.copied : texts.nothingCopied;
    } catch {
      said.textContent = texts.copyRefused;
    }
  });
  const actions = element("div", { className: "planning-actions" }, copy);
  if (tool.options.some((o) => o.key === "pdf")) {
    const paper = element("select", { id: `${id}-paper` },
      element("option", { value: "a4" }, texts.a4), element("option", { value: "card" }, texts.card));
    paper.setAttribute("aria-label", texts.paper);
    const print = element("button", { type: "button", id: `${id}-print`, className: "planning-button" }, texts.print);
    const { nothingPrinted } = texts;
    const laidOut = () => sheets(paper.value)?.map(sheetPicture) ?? null;
    toolPrints.set(id, () => {
      const content = laidOut();
      return content
        ? { content, paper: paper.value }
        : { content: [element("h1", {}, tool.title), element("p", {}, nothingPrinted), element("p", {}, refusal())], paper: "page" };
    });
    print.addEventListener("click", () => {
      const content = laidOut();
      said.textContent = content ? "" : nothingPrinted;
      if (content) {
        showPrinted(content, paper.value);
        window.print();
      } else {
        clearPrinted();
      }
    });
    actions.append(paper, print);
  }
  actions.append(said);
  return actions;
}

const SVG = "http://www.w3.org/2000/svg";

function drawn(tag, attributes) {
  const e = document.createElementNS(SVG, tag);
  for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, String(value));
  return e;
}

// A sheet as a picture of its paper's size: the engine's points from the bottom left corner,
// drawn from the top left; each text fitted to the width the layout gave it, whatever font
// the browser has for Helvetica.
function sheetPicture({ width, height, marks }) {
  const picture = drawn("svg", { class: "planning-sheet", viewBox: `0 0 ${width} ${height}`, width: `${width}pt`, height: `${height}pt` });
  for (const m of marks) {
    if (m.text === undefined) {
      picture.append(drawn("line", {
        x1: m.x, y1: height - m.y, x2: m.x2, y2: height - m.y2, "stroke-width": m.width,
        ...(m.dash ? { "stroke-dasharray": `${m.dash} ${m.dash}` } : {}),
      }));
      continue;
    }
    const text = drawn("text", {
      x: m.x, y: height - m.y, "font-size": m.size, "font-weight": m.bold ? "bold" : "normal",
      ...(m.advance > 0 ? { textLength: m.advance, lengthAdjust: "spacingAndGlyphs" } : {}),
    });
    text.textContent = m.text;
    picture.append(text);
  }
  return picture;
}
