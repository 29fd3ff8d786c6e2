// The planning tools' figures on the page, as the engine gives them (columns with their French
// headings, rows of cells, each row's warning as a sentence): a table headed in words, which on
// a narrow screen stacks each row's cells under one another, each after its heading; a single
// row reads down, a heading before each cell.

// An element with its properties and children, as every part of the planning page builds them.
export function element(tag, properties = {}, ...children) {
  const e = Object.assign(document.createElement(tag), properties);
  e.append(...children);
  return e;
}

const ESCAPED = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" };
const escaped = (text) => String(text).replace(/[&<>"]/g, (c) => ESCAPED[c]);

// Written as markup and read at once: a long table comes several times quicker than element by
// element. Roles kept by hand: a narrow screen lays the table's parts out as blocks, which would
// otherwise lose them for screen readers.
function across(caption, { columns, rows }) {
  const headings = columns.map((c) => escaped(c.heading));
  const head = headings.map((h) => `<th scope="col" role="columnheader">${h}</th>`).join("");
  const body = rows.map((cells) =>
    `<tr role="row">${cells.map((text, k) => `<td role="cell" data-label="${headings[k]}">${escaped(text)}</td>`).join("")}</tr>`).join("");
  const template = document.createElement("template");
  template.innerHTML = `<table class="planning-rows across" role="table"><caption>${escaped(caption)}</caption>` +
    `<thead role="rowgroup"><tr role="row">${head}</tr></thead><tbody role="rowgroup">${body}</tbody></table>`;
  return document.adoptNode(template.content.firstElementChild);
}

function down(caption, { columns, rows: [cells] }) {
  return element("table", { className: "planning-rows down" }, element("caption", {}, caption),
    element("tbody", {}, ...columns.map((c, k) => element("tr", {}, element("th", { scope: "row" }, c.heading), element("td", {}, cells[k])))));
}

// The rooms (in em of the results' box) below which a table stacks its rows, as style.css lays
// them out; a table wider across than the last always stacks.
const ROOMS = [36, 48, 64, 80, 100, 125, 150, 175, 200];

// Gives each table in `box` the room it needs to lay its rows across, measured as drawn
// across: the cells keep to one line, so a table with many columns or long sentences stacks
// at widths where a small one still fits. A table laid across already is measured as it
// stands; one in a closed disclosure is measured when it opens. The room is written only when
// it changes, so that a table redrawn with its room is laid out once.
function measureRooms(box) {
  const frames = [...box.querySelectorAll(".planning-scroll")].filter((frame) =>
    frame.querySelector(".planning-rows.across") && !frame.closest("details:not([open])"));
  if (!frames.length) return;
  const em = parseFloat(getComputedStyle(box).fontSize);
  for (const frame of frames) {
    const table = frame.querySelector(".planning-rows.across");
    if (!(frame.dataset.room && getComputedStyle(frame).getPropertyValue("--stacked").trim() !== "yes")) {
      frame.dataset.room = "measured";
    }
    const across = table.scrollWidth;
    const room = across === 0 ? undefined : String(ROOMS.find((r) => r * em >= across) ?? "always");
    if (room === undefined) delete frame.dataset.room;
    else if (frame.dataset.room !== room) frame.dataset.room = room;
  }
}

// A results' box narrower than the smallest room stacks every table, whatever its room: there
// the rooms are measured only once the box is laid out wider (a phone turned, a window widened),
// before that is drawn, since measuring a stacked table lays it out across and back. Each box's
// width in em is the last one laid out.
const widths = new WeakMap();
const watched = new WeakSet();
const waiting = new WeakSet();
const NARROW = ROOMS[0] - 0.1;  // in em, with a margin for the rounding of widths
const resized = new ResizeObserver((entries) => {
  for (const { target: box, contentRect } of entries) {
    const width = contentRect.width / parseFloat(getComputedStyle(box).fontSize);
    widths.set(box, width);
    if (waiting.has(box) && !(width < NARROW)) {
      waiting.delete(box);
      measureRooms(box);
    }
  }
});

// Settles the rooms of the tables in `part` (a tool's results, or a part of them).
export function settleRooms(part) {
  const box = part.closest(".planning-result") ?? part;
  if (!watched.has(box)) {
    watched.add(box);
    resized.observe(box);
  }
  if (widths.get(box) < NARROW) waiting.add(box);
  else measureRooms(part);
}

// The table of `figures` with its caption, and the rows' warnings as sentences after it.
export function figuresTable(caption, figures) {
  const table = figures.rows.length === 1 ? down(caption, figures) : across(caption, figures);
  const frame = element("div", { className: "planning-scroll" }, table);
  const notes = [...new Set(figures.notes.filter(Boolean))].map((note) => element("p", { className: "planning-note" }, note));
  return [frame, ...notes];
}
