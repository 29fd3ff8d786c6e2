// The chart on the page: the engine's SVG as a node of the page (its bands drawn apart by the
// engine, so that each place shows the colour the legend gives one aperture), with a title and a
// description for screen readers, and its figures as a table for whoever cannot see it.
import { element, showFigures } from "./planning-output.js";
import { patchChildren } from "./planning-patch.js";
import { settleRooms } from "./planning-rooms.js";

const SVG_NS = "http://www.w3.org/2000/svg";

// The engine's picture, labelled by its title and described by the engine's description in words.
function picture(id, figures, unreadable) {
  // Read as the page's own markup reads an inline picture: several times quicker than an XML
  // document imported, and a template's content runs nothing.
  const template = document.createElement("template");
  template.innerHTML = figures.picture.replace(/^<\?xml[^>]*>\s*/, "");
  const svg = template.content.firstElementChild;
  if (svg?.namespaceURI !== SVG_NS || svg.localName !== "svg") throw new Error(unreadable);
  document.adoptNode(svg);
  const width = Number(svg.getAttribute("width"));
  if (width > 0) svg.style.setProperty("--chart-width", `${width}px`);
  svg.removeAttribute("width");
  svg.removeAttribute("height");
  const title = svg.querySelector("title");
  title.id = `${id}-title-svg`;
  const desc = document.createElementNS(SVG_NS, "desc");
  desc.id = `${id}-desc`;
  desc.textContent = figures.description;
  title.after(desc);
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-labelledby", title.id);
  svg.setAttribute("aria-describedby", desc.id);
  svg.classList.add("planning-chart");
  return svg;
}

// Shows the chart of `figures` in `result`, over the one shown: the picture with its caption, and
// its figures' table folded (`valuesName` names it and `valuesCaption` heads it).
export function showChart(result, id, caption, figures, { valuesName, valuesCaption, unreadable }) {
  let [frame, values] = result.children;
  if (frame?.localName !== "figure" || values?.localName !== "details") {
    frame = element("figure", { className: "planning-figure", tabIndex: 0 });
    values = element("details", { className: "planning-values" }, element("summary", {}, valuesName));
    values.addEventListener("toggle", () => settleRooms(values));
    result.replaceChildren(frame, values);
  }
  patchChildren(frame, [picture(id, figures, unreadable), element("figcaption", {}, caption)]);
  frame.setAttribute("aria-label", caption);
  showFigures(values, valuesCaption, figures, 1);
}
