// What a screen reader learns of the main window through Qt's accessibility interface: the
// name of each input and result, and whether a result can be computed.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QSet>
#include <algorithm>

#include "help/page_aide.h"
#include "tests/ui/window_fixture.h"
#include "ui/window_look.h"
#include "window_model/window_layout.h"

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
    EXPECT_EQ(face->text(QAccessible::Name), name) << row.row;
    if (face->role() != QAccessible::ComboBox) continue;
    // The label stays related to its list, and the list's text field carries its name too.
    const auto labels = face->relations(QAccessible::Label);
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const auto& label) {
      return label.first->text(QAccessible::Name) == name + " :";
    })) << row.row;
    EXPECT_EQ(AccessibleText(static_cast<ListBox*>(row.control)->lineEdit(), QAccessible::Name),
              name)
        << row.row;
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

// The main window is a frame; the help window's viewer is named after the window.
TEST_F(AccessibilityTest, WindowIsAFrameAndTheHelpViewerIsNamed) {
  BaseWindow& w = create();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&w)->role(), QAccessible::Window);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&w)->text(QAccessible::Name),
            QString::fromUtf8(kWindowCaption.data(), kWindowCaption.size()));
  TPageAide page;
  EXPECT_EQ(AccessibleText(page.InfoAide, QAccessible::Name), "Aide");
}

// The names of the entries of `list` that its drop-down list marks as selected, as a screen
// reader finds them among the list's children.
QStringList SelectedEntries(ListBox* list) {
  QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(list)->child(0);
  QStringList selected;
  for (int i = 0; entries != nullptr && i < entries->childCount(); ++i) {
    QAccessibleInterface* entry = entries->child(i);
    if (entry->state().selected) selected.append(entry->text(QAccessible::Name));
  }
  return selected;
}

// A list's value is its field's text and its chosen entry is the one selected, however the
// choice was made: by the settings, by the user, or none after typing a text that begins no
// entry.
TEST_F(AccessibilityTest, ListValueAndSelectedEntryFollowTheChoice) {
  BaseWindow& w = createShown();
  QAccessibleInterface* focale = QAccessible::queryAccessibleInterface(w.Focale);
  EXPECT_EQ(focale->text(QAccessible::Value), "50 mm");
  EXPECT_EQ(SelectedEntries(w.Focale), QStringList{"50 mm"});
  EXPECT_EQ(SelectedEntries(w.Ouverture), QStringList{"F/5,6"});

  w.Focale->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.Focale, Qt::Key_Down);
  EXPECT_EQ(focale->text(QAccessible::Value), w.Focale->currentText());
  EXPECT_EQ(SelectedEntries(w.Focale), QStringList{w.Focale->currentText()});

  w.Focale->lineEdit()->selectAll();
  QTest::keyClicks(w.Focale, "99");  // no entry begins with it
  ASSERT_EQ(w.Focale->itemIndex(), -1);
  EXPECT_EQ(focale->text(QAccessible::Value), "99");
  EXPECT_EQ(SelectedEntries(w.Focale), QStringList{});
}

// A result box can be read, selected and copied, never edited.
TEST_F(AccessibilityTest, ResultBoxesAreReadOnlyText) {
  BaseWindow& w = create();
  for (QLineEdit* box : ResultBoxes(w)) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    const std::string name = box->accessibleName().toStdString();
    EXPECT_TRUE(face->state().readOnly) << name;
    EXPECT_FALSE(face->state().editable) << name;
    EXPECT_EQ(face->editableTextInterface(), nullptr) << name;
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr) << name;
    EXPECT_EQ(text->text(0, text->characterCount()), box->text()) << name;
  }
  QAccessibleTextInterface* hyperfocal =
      QAccessible::queryAccessibleInterface(w.HyperFoc)->textInterface();
  hyperfocal->setSelection(0, 0, 6);
  EXPECT_EQ(w.HyperFoc->selectedText(), "14,880");
  EXPECT_EQ(w.HyperFoc->text(), "14,880 m");
}

// Each keystroke recomputes every result. A box whose text stays the same is not written again:
// a screen reader is not told its unchanged text once more, and whatever the user selected in
// it to copy stays selected. A new distance leaves the results that need no distance as they
// were.
TEST_F(AccessibilityTest, ResultsUnchangedByAKeystrokeAreNotRewritten) {
  BaseWindow& w = createShown();
  const QList<QLineEdit*> unchanged = {w.HyperFoc, w.CercleConf, w.FocEquival, w.VitesseMin};
  for (QLineEdit* box : unchanged) box->setSelection(0, 3);
  const QString nearLimit = w.DistMin->text();
  w.DistMin->setSelection(0, 3);

  w.Distance->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.Distance, Qt::Key_5);

  for (QLineEdit* box : unchanged) {
    EXPECT_EQ(box->selectionLength(), 3) << box->accessibleName().toStdString();
  }
  ASSERT_NE(w.DistMin->text(), nearLimit);
  EXPECT_EQ(w.DistMin->selectionLength(), 0) << "a new text replaces the old one whole";
}

}  // namespace
}  // namespace calvora
