// The accessible names of the main window's inputs and results, in one table.
#include "ui/accessible_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <utility>

#include "ui/base_window.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/list_box.h"
#include "ui/controls/radio_group.h"

namespace calvora {

void SetAccessibleNames(BaseWindow& w) {
  // The labels' texts without their colon and footnote mark; a screen reader reads a name
  // alone, so it says the unit wherever the label does.
  const std::pair<QWidget*, const char*> names[] = {
      {w.Format, "Format du capteur"},
      {w.FrmH, "Autre format, L (mm)"},
      {w.FrmV, "Autre format, H (mm)"},
      {w.Focale, "Longueur focale de l'objectif"},
      {w.FocDiff, "Autre focale (mm)"},
      {w.Ouverture, "Ouverture sélectionnée"},
      {w.Distance, "Distance du sujet (mètres)"},
      {w.CalculCoC, "Cercle de confusion (mm)"},
      {w.CConf, "Cercle de confusion imposé (mm)"},
      {w.HyperFoc, "Hyperfocale"},
      {w.Gr, "Grandissement"},
      {w.ChObjH, "Champ objet, largeur"},
      {w.ChObjV, "Champ objet, hauteur"},
      {w.DistMin, "Zone de netteté, début"},
      {w.DistMax, "Zone de netteté, fin"},
      {w.Calvora, "Profondeur de champ"},
      {w.CercleConf, "Cercle de confusion"},
      {w.FocEquival, "Focale équivalente en 24/36"},
      {w.VitesseMin, "Vitesse min pour éviter le flou"},
  };
  for (const auto& [widget, name] : names) widget->setAccessibleName(QString::fromUtf8(name));
  // On Linux Qt gives an editable list's text as its name and leaves the name to the label
  // that the list is related to, its buddy.
  const std::pair<QLabel*, QWidget*> buddies[] = {
      {w.Label1, w.Format}, {w.Label2, w.Focale}, {w.Label3, w.Ouverture}};
  for (const auto& [label, list] : buddies) label->setBuddy(list);
}

// Every calculation pass sets every box's colour, and Qt announces each description it is given:
// only a change is passed on, so that a screen reader is not told of seven at each keystroke.
void SetUncomputableDescription(QWidget* box, bool uncomputable) {
  const QString description = uncomputable ? QStringLiteral("Valeur non calculable") : QString();
  if (box->accessibleDescription() != description) box->setAccessibleDescription(description);
}

}  // namespace calvora
