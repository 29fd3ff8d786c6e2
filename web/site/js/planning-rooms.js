// The room each planning table needs to lay its rows across, written on its frame for style.css,
// which stacks the rows of a table in a results' box narrower than that.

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
