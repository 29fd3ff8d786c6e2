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
