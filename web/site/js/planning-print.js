// A tool's ways out of the page: "Copier en CSV" (its rows as calvora-calc writes them with
// --csv --numbers, for a spreadsheet), and for the tools that print, "Imprimer" on A4 or on a
// wallet card of 85 x 55 mm folded in two. The print style sheet shows the chosen tool's
// heading and tables alone, on the chosen paper.
import { element } from "./planning-output.js";

export function printButtons(tool, id, csv) {
  const said = element("span", { className: "planning-hint", id: `${id}-copied` });
  said.setAttribute("aria-live", "polite");
  const copy = element("button", { type: "button", id: `${id}-csv`, className: "planning-button" }, "Copier en CSV");
  copy.addEventListener("click", async () => {
    const text = csv();
    try {
      await navigator.clipboard.writeText(text);
      said.textContent = text ? "Copié." : "Rien à copier.";
    } catch {
      said.textContent = "Le navigateur n'a pas permis de copier.";
    }
  });
  const actions = element("div", { className: "planning-actions" }, copy);
  if (tool.options.some((o) => o.key === "pdf")) {
    const paper = element("select", { id: `${id}-paper` },
      element("option", { value: "a4" }, "A4"), element("option", { value: "card" }, "Carte 85 × 55 mm pliée"));
    paper.setAttribute("aria-label", "Papier");
    const print = element("button", { type: "button", id: `${id}-print`, className: "planning-button" }, "Imprimer");
    print.addEventListener("click", () => printTool(id, paper.value));
    actions.append(paper, print);
  }
  actions.append(said);
  return actions;
}

// Prints the tool `id` on `paper`: the style sheet reads both from the body's data.
export function printTool(id, paper) {
  document.body.dataset.print = id;
  document.body.dataset.paper = paper;
  addEventListener("afterprint", () => {
    delete document.body.dataset.print;
    delete document.body.dataset.paper;
  }, { once: true });
  window.print();
}
