// The page's first script, run while the page is read, before it is first drawn; the site's
// build wraps it with paintState (site/js/paint-state.js) into js/first-paint.js. A returning
// visitor sees the results they last saw: the picture of the controls kept beside their inputs
// is drawn, but only when it was taken of exactly the inputs now stored and by this very build;
// anything else (another tab's inputs, an older build, a damaged or foreign picture) is left
// for the engine, which reads the stored inputs themselves. In a language writing decimals with
// a point, the page's first results are drawn so written.
const facts = JSON.parse(document.getElementById("page-facts").textContent);
const pointState = JSON.parse(document.getElementById("point-state").textContent);

// A state has the page's own first state's shape: the same names holding values of the same
// kinds, and each list on one of its entries or none.
function sameShape(state, model) {
  if (typeof model !== "object" || model === null) return typeof state === typeof model;
  if (typeof state !== "object" || state === null) return false;
  const names = Object.keys(model);
  return Object.keys(state).length === names.length && names.every((name) => sameShape(state[name], model[name]));
}
const entriesKnown = (state) =>
  Object.entries(state.lists).every(([name, { index }]) => index === -1 || document.getElementById(`${name}-option-${index}`));

let drawn = false;
try {
  const lines = localStorage.getItem(facts.keys.settings);
  const picture = JSON.parse(localStorage.getItem(facts.keys.drawn));
  if (lines !== null && picture?.build === facts.build && picture.lines === lines &&
      sameShape(picture.state, pointState) && entriesKnown(picture.state)) {
    paintState(picture.state);
    drawn = true;
  }
} catch {
  // Storage refused or its content unusable: the engine reads what there is.
}
if (!drawn && (1.5).toLocaleString(navigator.language) === "1.5") paintState(pointState);
