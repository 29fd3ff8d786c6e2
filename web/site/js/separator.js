// The decimal separator of the browser's language, as the desktop takes the regional one. The
// number formats' first use costs the page's thread some twenty milliseconds (the browser builds
// its list of locales then), in the way of the engine's taking over: the separators of the
// page's own two languages, as browsers most often name them, are known without asking.
export const knownSeparators = { en: ".", "en-US": ".", "en-GB": ".", fr: ",", "fr-FR": "," };

export function decimalSeparator(language = navigator.language) {
  if (Object.hasOwn(knownSeparators, language)) return knownSeparators[language];
  try {
    const parts = new Intl.NumberFormat(language).formatToParts(1.5);
    return parts.find((p) => p.type === "decimal")?.value ?? ".";
  } catch {
    return ".";
  }
}
