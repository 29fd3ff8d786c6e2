// New results written over the ones shown: the nodes built for them (not yet in the page) are
// compared with the page's, and only what differs is changed, so that a keystroke that alters a
// few cells of a long table makes the browser lay out those cells, not the whole table again.
// The attributes the page sets on the results once they are shown (a table's measured room, an
// opened disclosure) are the page's, kept as they are.
const KEPT = new Set(["data-room", "open"]);
const SVG_NS = "http://www.w3.org/2000/svg";

function sameKind(have, want) {
  if (have.nodeType !== want.nodeType) return false;
  if (have.nodeType !== Node.ELEMENT_NODE) return true;
  return have.namespaceURI === want.namespaceURI && have.localName === want.localName;
}

function patchNode(have, want) {
  // Most rows of a table redrawn are as they were: compared whole, natively.
  if (have.isEqualNode(want)) return;
  // A picture redrawn moves most of its elements, a row that differs has most of its cells
  // changed: either is put in whole, quicker than compared part by part.
  if ((have.namespaceURI === SVG_NS && have.localName === "svg") || have.localName === "tr") {
    have.replaceWith(want);
    return;
  }
  if (have.nodeType !== Node.ELEMENT_NODE) {
    if (have.nodeValue !== want.nodeValue) have.nodeValue = want.nodeValue;
    return;
  }
  for (const { namespaceURI, localName, name, value } of want.attributes) {
    if (have.getAttributeNS(namespaceURI, localName) !== value) have.setAttributeNS(namespaceURI, name, value);
  }
  for (const attribute of [...have.attributes]) {
    if (!KEPT.has(attribute.name) && !want.hasAttributeNS(attribute.namespaceURI, attribute.localName)) {
      have.removeAttributeNode(attribute);
    }
  }
  patchChildren(have, [...want.childNodes]);
}

// Makes `live`'s children after its first `kept` ones the nodes `wanted`, reusing each child of
// the same kind in its place.
export function patchChildren(live, wanted, kept = 0) {
  const old = [...live.childNodes].slice(kept);
  wanted.forEach((node, k) => {
    const have = old[k];
    if (!have) live.append(node);
    else if (sameKind(have, node)) patchNode(have, node);
    else live.replaceChild(node, have);
  });
  for (const extra of old.slice(wanted.length)) extra.remove();
}
