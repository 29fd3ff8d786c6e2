// The planning commands' output on the page: rows of the console's JSON as a table headed by
// its field names, and the chart's SVG as a node of the page.

const SVG_NS = "http://www.w3.org/2000/svg";

// An element with its properties and children, as every part of the planning page builds them.
export function element(tag, properties = {}, ...children) {
  const e = Object.assign(document.createElement(tag), properties);
  e.append(...children);
  return e;
}

// The rows of a JSON output as a table headed by the console's field names.
export function rowsTable(caption, rows) {
  const names = rows.length ? Object.keys(rows[0]) : [];
  return element("table", { className: "planning-rows" },
    element("caption", {}, caption),
    element("thead", {}, element("tr", {}, ...names.map((n) => element("th", { scope: "col" }, n)))),
    element("tbody", {}, ...rows.map((row) => element("tr", {}, ...names.map((n) => element("td", {}, row[n]))))));
}

// The engine's SVG as a node of this document: parsed as SVG, never as HTML, and sized by the
// space it is given; its own width is kept for narrow screens, where it is not shrunk further.
export function chartPicture(svgText) {
  const parsed = new DOMParser().parseFromString(svgText, "image/svg+xml");
  const svg = parsed.documentElement;
  if (svg.namespaceURI !== SVG_NS || svg.localName !== "svg") throw new Error("Graphique illisible");
  const picture = document.importNode(svg, true);
  const width = Number(picture.getAttribute("width"));
  if (width > 0) picture.style.setProperty("--chart-width", `${width}px`);
  picture.removeAttribute("width");
  picture.removeAttribute("height");
  picture.setAttribute("role", "img");
  picture.setAttribute("aria-label", picture.querySelector("title")?.textContent ?? "Graphique");
  picture.classList.add("planning-chart");
  return picture;
}
