// The page's language, as its first script chose it and wrote it on the page, the page's own
// texts in it, and the switch that changes it: the choice is kept in the storage and the page is
// read again in the other language.
import { pageFacts } from "./page-facts.js";

export function pageLanguage() {
  return document.documentElement.lang === "en" ? "en" : "fr";
}

export function pageTexts() {
  return pageFacts().texts[pageLanguage()];
}

// `pattern`, a text of the catalogue, with "%1" ... "%9" replaced by `values` in order, in one
// pass (a value holding "%2" stays as it is).
export function filled(pattern, ...values) {
  return pattern.replace(/%([1-9])/g, (place, digit) => (Number(digit) <= values.length ? String(values[digit - 1]) : place));
}

export function setUpLanguageSwitch() {
  for (const button of document.querySelectorAll("[data-language]")) {
    button.addEventListener("click", () => {
      if (button.dataset.language === pageLanguage()) return;
      try {
        localStorage.setItem(pageFacts().keys.language, button.dataset.language);
      } catch {
        return;  // without storage the choice could not outlive the reading again
      }
      location.reload();
    });
  }
}
