// What a screen reader learns of the main window through Qt's accessibility interface: the
// name of each input and result, and whether a result can be computed.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QSet>
#include <algorithm>

#include "tests/ui/window_fixture.h"
#include "ui/window_look.h"

namespace calvora {
namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face == nullptr ? QStringLiteral("<no interface>") : face->text(text);
}

// The window's inputs and results: its edit boxes (those inside a list belong to the list),
// its lists and its radio group.
QList<QWidget*> InputsAndResults(BaseWindow& w) {
  QList<QWidget*> controls = {w.CalculCoC};
  for (QLineEdit* edit : w.findChildren<QLineEdit*>()) {
    if (qobject_cast<QComboBox*>(edit->parentWidget()) == nullptr) controls.append(edit);
  }
  for (ListBox* list : w.findChildren<ListBox*>()) controls.append(list);
  return controls;
}

QList<QLineEdit*> ResultBoxes(BaseWindow& w) {
  return {w.FocEquival, w.VitesseMin, w.CercleConf, w.HyperFoc, w.DistMin,
          w.DistMax,    w.Calvora,    w.Gr,         w.ChObjH,   w.ChObjV};
}

using AccessibilityTest = WindowTest;

TEST_F(AccessibilityTest, ControlsAreNamedAfterTheirLabels) {
  BaseWindow& w = create();
  const struct {
    const char* row;
    QWidget* control;
    const char* name;
  } rows[] = {
      {"FormatList", w.Format, "Format du capteur"},
      {"OtherFormatLongSide", w.FrmH, "Autre format, L (mm)"},
      {"OtherFormatShortSide", w.FrmV, "Autre format, H (mm)"},
      {"FocalList", w.Focale, "Longueur focale de l'objectif"},
      {"OtherFocal", w.FocDiff, "Autre focale (mm)"},
      {"ApertureList", w.Ouverture, "Ouverture sélectionnée"},
      {"Distance", w.Distance, "Distance du sujet (mètres)"},
      {"CircleChoice", w.CalculCoC, "Cercle de confusion (mm)"},
      {"ImposedCircle", w.CConf, "Cercle de confusion imposé (mm)"},
      {"HyperfocalWithoutFootnoteMark", w.HyperFoc, "Hyperfocale"},
      {"Magnification", w.Gr, "Grandissement"},
      {"ObjectFieldWidth", w.ChObjH, "Champ objet, largeur"},
      {"ObjectFieldHeight", w.ChObjV, "Champ objet, hauteur"},
      {"NearLimit", w.DistMin, "Zone de netteté, début"},
      {"FarLimit", w.DistMax, "Zone de netteté, fin"},
      {"DepthOfField", w.Calvora, "Profondeur de champ"},
      {"CircleInUse", w.CercleConf, "Cercle de confusion"},
      {"EquivalentFocal", w.FocEquival, "Focale équivalente en 24/36"},
      {"ShutterSpeed", w.VitesseMin, "Vitesse min pour éviter le flou"},
  };
  for (const auto& row : rows) {
    const QString name = QString::fromUtf8(row.name);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(row.control);
    ASSERT_NE(face, nullptr) << row.row;
    if (face->role() != QAccessible::ComboBox) {
      EXPECT_EQ(face->text(QAccessible::Name), name) << row.row;
      continue;
    }
    // A list's name is its text on Linux; a screen reader there names it by its label.
    EXPECT_EQ(row.control->accessibleName(), name) << row.row;
    const auto labels = face->relations(QAccessible::Label);
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const auto& label) {
      return label.first->text(QAccessible::Name) == name + " :";
    })) << row.row;
  }
}

// A control added to the window later must get a name too, and no two may sound alike.
TEST_F(AccessibilityTest, EveryInputAndResultHasANameOfItsOwn) {
  BaseWindow& w = create();
  const QList<QWidget*> controls = InputsAndResults(w);
  ASSERT_EQ(controls.size(), 19);  // 3 lists, 5 edits, the radio group, 10 results
  QSet<QString> names;
  for (QWidget* control : controls) {
    const QString name = control->accessibleName();
    EXPECT_FALSE(name.isEmpty()) << control->metaObject()->className();
    EXPECT_FALSE(names.contains(name)) << name.toStdString() << " twice";
    names.insert(name);
  }
}

// Whatever the calculation tints is described as not computable, and nothing else is.
void ExpectDescriptionsFollowTheTint(BaseWindow& w) {
  for (QLineEdit* box : ResultBoxes(w)) {
    const bool tinted = box->palette().color(QPalette::Base) == TintColour();
    EXPECT_EQ(AccessibleText(box, QAccessible::Description),
              tinted ? QStringLiteral("Valeur non calculable") : QString())
        << box->accessibleName().toStdString();
  }
}

TEST_F(AccessibilityTest, TintedResultsAreDescribedAsNotComputable) {
  BaseWindow& w = createShown();
  ExpectDescriptionsFollowTheTint(w);
  EXPECT_EQ(AccessibleText(w.Gr, QAccessible::Description), "");

  w.Distance->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(w.Distance, "10.5");  // the point is no separator here
  ASSERT_EQ(w.Gr->palette().color(QPalette::Base), TintColour());
  ExpectDescriptionsFollowTheTint(w);
  EXPECT_EQ(AccessibleText(w.Gr, QAccessible::Description), "Valeur non calculable");
  EXPECT_EQ(AccessibleText(w.HyperFoc, QAccessible::Description), "");  // needs no distance

  w.Distance->selectAll();
  QTest::keyClicks(w.Distance, "3");
  ASSERT_EQ(w.Gr->palette().color(QPalette::Base), InfoBackground());
  ExpectDescriptionsFollowTheTint(w);
  EXPECT_EQ(AccessibleText(w.Gr, QAccessible::Description), "");
}

}  // namespace
}  // namespace calvora
