// The decimal separator of the browser's language, as the desktop takes the regional one.
export function decimalSeparator(language = navigator.language) {
  try {
    const parts = new Intl.NumberFormat(language).formatToParts(1.5);
    return parts.find((p) => p.type === "decimal")?.value ?? ".";
  } catch {
    return ".";
  }
}
