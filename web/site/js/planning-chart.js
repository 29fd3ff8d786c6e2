// The chart on the page: the engine's SVG as a node of the page (its bands drawn apart by the
// engine, so that each place shows the colour the legend gives one aperture), with a title and a
// description for screen readers, and its figures as a table for whoever cannot see it.
import { element, figuresTable, settleRooms } from "./planning-output.js";

const SVG_NS = "http://www.w3.org/2000/svg";

// The figure: the picture, its caption and its figures' table, folded (`valuesName` names it and
// `valuesCaption` heads it); the picture's description is the engine's, in words.
export function chartFigure(id, caption, figures, { valuesName, valuesCaption, unreadable }) {
  // Read as the page's own markup reads an inline picture: several times quicker than an XML
  // document imported, and a template's content runs nothing.
  const template = document.createElement("template");
  template.innerHTML = figures.picture.replace(/^<\?xml[^>]*>\s*/, "");
  const picture = template.content.firstElementChild;
  if (picture?.namespaceURI !== SVG_NS || picture.localName !== "svg") throw new Error(unreadable);
  document.adoptNode(picture);
  const width = Number(picture.getAttribute("width"));
  if (width > 0) picture.style.setProperty("--chart-width", `${width}px`);
  picture.removeAttribute("width");
  picture.removeAttribute("height");
  const title = picture.querySelector("title");
  title.id = `${id}-title-svg`;
  const desc = document.createElementNS(SVG_NS, "desc");
  desc.id = `${id}-desc`;
  desc.textContent = figures.description;
  title.after(desc);
  picture.setAttribute("role", "img");
  picture.setAttribute("aria-labelledby", title.id);
  picture.setAttribute("aria-describedby", desc.id);
  picture.classList.add("planning-chart");
  const frame = element("figure", { className: "planning-figure", tabIndex: 0 }, picture, element("figcaption", {}, caption));
  frame.setAttribute("aria-label", caption);
  const values = element("details", { className: "planning-values" },
    element("summary", {}, valuesName), ...figuresTable(valuesCaption, figures));
  values.addEventListener("toggle", () => settleRooms(values));
  return [frame, values];
}
