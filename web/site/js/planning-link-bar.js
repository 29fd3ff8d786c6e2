// "Copier le lien", and what a link opened could not restore.
import { element } from "./planning-output.js";

export function linkBar(section) {
  const note = element("p", { className: "planning-hint", id: "planning-link-note" });
  note.setAttribute("role", "status");
  const copy = element("button", { type: "button", id: "planning-link", className: "planning-button" }, "Copier le lien");
  copy.addEventListener("click", async () => {
    try {
      await navigator.clipboard.writeText(location.href);
      note.textContent = "Lien copié : il rouvre ces réglages.";
    } catch {
      note.textContent = "Le navigateur n'a pas permis de copier ; le lien est dans la barre d'adresse.";
    }
  });
  section.append(element("div", { className: "planning-actions" }, copy, note));
  return {
    // Says the problems a link met (none: nothing).
    say(problems) {
      if (problems.length) note.textContent = `Ce lien n'a pas pu tout rouvrir : ${problems.join(" ; ")}.`;
    },
  };
}
