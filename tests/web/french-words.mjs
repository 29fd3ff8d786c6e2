// What of a text meant to be English is left French, as testing/french_words.h says it for the
// C++ tests: accented letters, French quotes, and every word only the catalogue's French texts
// use, read from translations/calvora_en.ts.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { ROOT } from "./harness.mjs";

// Words of the French texts that English writes alike, though the English texts happen not to.
const ALSO_ENGLISH = ["image", "point", "plus"];

const unescaped = (text) =>
  text.replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, "&");
// Letters: ASCII ones and the Latin letters from À to ſ but × and ÷.
const words = (text) => (text.match(/[A-Za-z\u00C0-\u00D6\u00D8-\u00F6\u00F8-\u017F]+/g) ?? []).map((w) => w.toLowerCase());

function frenchOnly() {
  const catalogue = readFileSync(join(ROOT, "translations/calvora_en.ts"), "utf8");
  const french = new Set(), english = new Set(ALSO_ENGLISH);
  for (const [, context, messages] of catalogue.matchAll(/<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)) {
    // The console's English names its French fields and values as scripts read them: its texts
    // are left out on both sides.
    if (context === "console") continue;
    for (const [, source, translation] of messages.matchAll(/<source>([^<]*)<\/source>\s*<translation>([^<]*)<\/translation>/g)) {
      for (const w of words(unescaped(source))) french.add(w);
      for (const w of words(unescaped(translation))) english.add(w);
    }
  }
  return new Set([...french].filter((w) => !english.has(w)));
}
let only = null;

// The French words of `text` ("focale", "éloignée", "«"), in their order; none for English.
export function frenchWordsIn(text) {
  only ??= frenchOnly();
  const quotes = ["«", "»"].filter((q) => text.includes(q));
  return [...quotes, ...words(text).filter((w) => /[^a-z]/.test(w) || only.has(w))];
}
