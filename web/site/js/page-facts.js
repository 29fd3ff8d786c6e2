// What the site's build wrote into the page about itself: its build (a digest of the engine and
// the page's files) and the keys of the browser's storage, named by the engine.
let facts = null;

export function pageFacts() {
  facts ??= JSON.parse(document.getElementById("page-facts").textContent);
  return facts;
}
