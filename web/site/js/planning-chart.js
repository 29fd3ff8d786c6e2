// The chart on the page: the engine's SVG as a node of the page, its bands drawn so that each
// place shows the colour the legend gives one aperture, with a title and a description for
// screen readers, and its figures as a table for whoever cannot see it.
import { element, figuresTable, settleRooms } from "./planning-output.js";

const SVG_NS = "http://www.w3.org/2000/svg";

// The colour `hex` drawn at `opacity` over white, as an opaque colour.
function overWhite(hex, opacity) {
  const mix = (k) => Math.round(255 - opacity * (255 - parseInt(hex.slice(k, k + 2), 16)));
  return `rgb(${mix(1)}, ${mix(3)}, ${mix(5)})`;
}

function area(polygon) {
  const points = polygon.getAttribute("points").trim().split(/\s+/).map((p) => p.split(",").map(Number));
  let twice = 0;
  points.forEach(([x, y], k) => {
    const [x2, y2] = points[(k + 1) % points.length];
    twice += x * y2 - x2 * y;
  });
  return Math.abs(twice) / 2;
}

// Each aperture's band lies inside those of the apertures after it in N: translucent, they
// would mix into colours the legend does not give. Opaque, widest first and under the grid, each
// place shows the band of the widest aperture sharp there.
function drawBandsApart(svg) {
  for (const shape of svg.querySelectorAll("[fill-opacity]")) {
    shape.setAttribute("fill", overWhite(shape.getAttribute("fill"), Number(shape.getAttribute("fill-opacity"))));
    shape.removeAttribute("fill-opacity");
  }
  const bands = [...svg.querySelectorAll("polygon")].sort((a, b) => area(b) - area(a));
  const background = svg.querySelector("rect");
  background.after(...bands);
}

// What the picture shows, in words: its axes and each band with its hyperfocal distance, from
// the chart's figures (columns N, Distance, HyperFoc...).
function description({ columns, rows }) {
  const at = (field) => columns.findIndex((c) => c.field === field);
  const [n, s, h] = [at("N"), at("Distance"), at("HyperFoc")];
  const bands = [...new Map(rows.map((r) => [r[n], r[h]])).entries()]
    .map(([N, Hf]) => (Hf ? `F/${N}, hyperfocale ${Hf}` : `F/${N}`));
  return `Deux axes logarithmiques : en abscisse la distance de mise au point, de ${rows[0][s]} à ${rows.at(-1)[s]}, ` +
    `en ordonnée les limites de netteté. Une bande colorée par ouverture va de la limite proche à la limite éloignée : ` +
    `${bands.join(" ; ")}. Le tableau qui suit le graphique en donne les valeurs.`;
}

// The figure: the picture, its caption and its figures' table, folded.
export function chartFigure(id, caption, figures) {
  const parsed = new DOMParser().parseFromString(figures.picture, "image/svg+xml");
  const svg = parsed.documentElement;
  if (svg.namespaceURI !== SVG_NS || svg.localName !== "svg") throw new Error("Graphique illisible");
  const picture = document.importNode(svg, true);
  const width = Number(picture.getAttribute("width"));
  if (width > 0) picture.style.setProperty("--chart-width", `${width}px`);
  picture.removeAttribute("width");
  picture.removeAttribute("height");
  drawBandsApart(picture);
  const title = picture.querySelector("title");
  title.id = `${id}-title-svg`;
  const desc = document.createElementNS(SVG_NS, "desc");
  desc.id = `${id}-desc`;
  desc.textContent = description(figures);
  title.after(desc);
  picture.setAttribute("role", "img");
  picture.setAttribute("aria-labelledby", title.id);
  picture.setAttribute("aria-describedby", desc.id);
  picture.classList.add("planning-chart");
  const frame = element("figure", { className: "planning-figure", tabIndex: 0 }, picture, element("figcaption", {}, caption));
  frame.setAttribute("aria-label", caption);
  const values = element("details", { className: "planning-values" },
    element("summary", {}, "Les valeurs du graphique"), ...figuresTable(`Limites de netteté : ${caption}`, figures));
  values.addEventListener("toggle", () => settleRooms(values));
  return [frame, values];
}
