// "Copier le lien", and what a link opened could not restore.
import { element } from "./planning-output.js";
import { filled } from "./language.js";

// `texts`: the page's words (copyLink, linkCopied, linkRefused, linkProblems, andThen).
export function linkBar(section, texts) {
  const note = element("p", { className: "planning-hint", id: "planning-link-note" });
  note.setAttribute("role", "status");
  const copy = element("button", { type: "button", id: "planning-link", className: "planning-button" }, texts.copyLink);
  copy.addEventListener("click", async () => {
    try {
      await navigator.clipboard.writeText(location.href);
      note.textContent = texts.linkCopied;
    } catch {
      note.textContent = texts.linkRefused;
    }
  });
  section.append(element("div", { className: "planning-actions" }, copy, note));
  return {
    // Says the problems a link met (none: nothing).
    say(problems) {
      if (problems.length) note.textContent = filled(texts.linkProblems, problems.reduce((said, problem) => filled(texts.andThen, said, problem)));
    },
  };
}
