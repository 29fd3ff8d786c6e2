// Links that open the same settings: the calculator's nine lines, the planning part's fields
// and the open tool, kept in the address's fragment (never sent to a server) as the user types.
// A link is read field by field: what this page cannot take (a field it does not have, a value
// its list lacks, a link of another version) is left out and said, never thrown.
import { filled, pageTexts } from "./language.js";

const VERSION = "1";

// The fragment for `state`: {calc: the calculator's lines, tool, fields: {id: value}}.
export function linkFragment({ calc, tool, fields }) {
  const params = new URLSearchParams({ v: VERSION });
  if (calc !== null) params.set("calc", calc);
  if (tool) params.set("outil", tool);
  for (const [id, value] of Object.entries(fields)) params.set(id, value);
  return `#${params}`;
}

// What `hash` holds, and the problems met reading it (French, one a problem).
export function readLink(hash) {
  const link = { calc: null, tool: "", fields: {}, problems: [], given: false };
  if (!hash || hash.length < 2) return link;
  let params;
  try {
    params = new URLSearchParams(hash.slice(1));
  } catch {
    link.problems.push("le lien est illisible");
    return link;
  }
  link.given = true;
  for (const [key, value] of params) {
    if (key === "v") {
      if (value !== VERSION) link.problems.push(filled(pageTexts().otherVersion, value));
    } else if (key === "calc") {
      link.calc = value;
    } else if (key === "outil") {
      link.tool = value;
    } else if (key.startsWith("planning-")) {
      link.fields[key] = value;
    } else {
      link.problems.push(filled(pageTexts().unknownSetting, key));
    }
  }
  if (!params.has("v")) link.problems.push(pageTexts().noVersion);
  return link;
}
