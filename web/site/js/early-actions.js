// The user's actions on the window, taken from the first moment the page's modules run: before
// the engine arrives they are kept, in order, while the page shows them as the browser does; once
// it has arrived they go straight to it. Keys typed in a row into a list go on from the field as
// the engine left it, as they would have if the engine had been there (its completion
// included); the first of a row starts from the field the visitor saw.
export const ACTIONS = ["type", "erase", "edit", "choose", "editText", "chooseRadio", "press"];
const ROW = new Set(["type", "erase"]);

export function earlyActions() {
  const kept = [];
  let live = null;
  // Each action returns whether the engine took it (false: kept for later).
  const actions = Object.fromEntries(
    ACTIONS.map((name) => [
      name,
      (...args) => {
        if (live) live[name](...args);
        else kept.push([name, ...args]);
        return live !== null;
      },
    ]),
  );
  // `engineActions`: the same actions run by the engine; `fieldOf(list)`: the engine's
  // { before, highlighted, after } of a list's field.
  const goLive = (engineActions, fieldOf) => {
    let previous = null;
    for (const [name, ...args] of kept) {
      if (ROW.has(name) && previous && ROW.has(previous[0]) && previous[1] === args[0]) {
        const { before, highlighted, after } = fieldOf(args[0]);
        args.splice(1, 3, before, highlighted, after);
      }
      engineActions[name](...args);
      previous = [name, args[0]];
    }
    kept.length = 0;
    live = engineActions;
  };
  return { actions, goLive };
}
