// The planning tools' figures on the page, as the engine gives them (columns with their French
// headings, rows of cells, each row's warning as a sentence): a table headed in words, which on
// a narrow screen stacks each row's cells under one another, each after its heading; a single
// row reads down, a heading before each cell.
import { patchChildren } from "./planning-patch.js";

// An element with its properties and children, as every part of the planning page builds them.
export function element(tag, properties = {}, ...children) {
  const e = Object.assign(document.createElement(tag), properties);
  e.append(...children);
  return e;
}

const ESCAPED = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" };
const escaped = (text) => String(text).replace(/[&<>"]/g, (c) => ESCAPED[c]);

// Markup read at once: a long table comes several times quicker than element by element, and a
// template's content runs nothing.
function parsed(markup) {
  const template = document.createElement("template");
  template.innerHTML = markup;
  return document.adoptNode(template.content);
}

// The figures each table laid across shows, so that new ones are written over them row by row.
const drawn = new WeakMap();

// A row of a table laid across, each cell labelled with its heading for when the rows stack.
const rowMarkup = (headings, cells) =>
  `<tr role="row">${cells.map((text, k) => `<td role="cell" data-label="${headings[k]}">${escaped(text)}</td>`).join("")}</tr>`;

// Roles kept by hand: a narrow screen lays the table's parts out as blocks, which would
// otherwise lose them for screen readers.
function across(caption, figures) {
  const headings = figures.columns.map((c) => escaped(c.heading));
  const head = headings.map((h) => `<th scope="col" role="columnheader">${h}</th>`).join("");
  const body = figures.rows.map((cells) => rowMarkup(headings, cells)).join("");
  const table = parsed(`<table class="planning-rows across" role="table"><caption>${escaped(caption)}</caption>` +
    `<thead role="rowgroup"><tr role="row">${head}</tr></thead><tbody role="rowgroup">${body}</tbody></table>`).firstElementChild;
  drawn.set(table, { caption, ...figures });
  return table;
}

function down(caption, { columns, rows: [cells] }) {
  return element("table", { className: "planning-rows down" }, element("caption", {}, caption),
    element("tbody", {}, ...columns.map((c, k) => element("tr", {}, element("th", { scope: "row" }, c.heading), element("td", {}, cells[k])))));
}

const notes = (figures) => [...new Set(figures.notes.filter(Boolean))].map((note) => element("p", { className: "planning-note" }, note));

// The table of `figures` with its caption, and the rows' warnings as sentences after it.
export function figuresTable(caption, figures) {
  const table = figures.rows.length === 1 ? down(caption, figures) : across(caption, figures);
  return [element("div", { className: "planning-scroll" }, table), ...notes(figures)];
}

const sameCells = (a, b) => a !== undefined && a.length === b.length && a.every((text, k) => text === b[k]);

// Writes `figures` over the table laid across in `frame`, when it has their headings: only the
// caption and the rows that differ are put in. False when the table cannot take them.
function rewritten(frame, caption, figures) {
  const table = frame?.firstElementChild;
  const shown = table && drawn.get(table);
  if (!shown || figures.rows.length === 1 || !sameCells(shown.columns.map((c) => c.heading), figures.columns.map((c) => c.heading))) {
    return false;
  }
  if (caption !== shown.caption) table.caption.textContent = caption;
  const headings = figures.columns.map((c) => escaped(c.heading));
  const changed = figures.rows.flatMap((cells, k) => (sameCells(shown.rows[k], cells) ? [] : [k]));
  const rows = [...parsed(changed.map((k) => rowMarkup(headings, figures.rows[k])).join("")).children];
  const body = table.tBodies[0];
  changed.forEach((k, n) => (k < body.rows.length ? body.rows[k].replaceWith(rows[n]) : body.append(rows[n])));
  while (body.rows.length > figures.rows.length) body.lastElementChild.remove();
  drawn.set(table, { caption, ...figures });
  return true;
}

// Shows `figures` in `box` after its first `lead` children, over the figures shown there: a
// table laid across with the same headings is written over row by row, anything else is
// patched (planning-patch.js).
export function showFigures(box, caption, figures, lead = 0) {
  const frame = box.children[lead];
  if (rewritten(frame, caption, figures)) {
    patchChildren(box, notes(figures), lead + 1);
    return;
  }
  const wanted = figuresTable(caption, figures);
  patchChildren(box, wanted, lead);
  // The table patched holds the new figures now.
  const [shown, live] = [wanted[0].firstElementChild, box.children[lead].firstElementChild];
  if (live !== shown) {
    if (drawn.has(shown)) drawn.set(live, drawn.get(shown));
    else drawn.delete(live);
  }
}
