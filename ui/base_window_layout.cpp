// The main window's controls in their designed places, captions, accessible names, entries,
// states and tab order. Every figure is the designed one (96 dpi, text height 13), scaled to the
// font.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "calc/tables.h"
#include "ui/accessible_names.h"
#include "ui/anchored_label.h"
#include "ui/base_window.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/glyph_button.h"
#include "ui/controls/list_box.h"
#include "ui/controls/mnemonics.h"
#include "ui/controls/radio_group.h"
#include "ui/layout_scale.h"
#include "ui/pictures.h"
#include "ui/window_look.h"

namespace calvora {
namespace {

// A label sizes itself to its caption, so its designed width is the one the font gives.
QLabel* MakeLabel(QWidget* parent, const LayoutScale& s, int left, int top, const char* caption) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(QString::fromUtf8(caption));
  const QFontMetrics metrics(label->font());
  label->setGeometry(s(left), s(top), metrics.horizontalAdvance(label->text()), metrics.height());
  return label;
}

ListBox* MakeList(QWidget* parent, const LayoutScale& s, List list, int left, int top, int width,
                  int dropDownCount, int itemIndex) {
  auto* box = new ListBox(parent);
  for (const std::string& entry : ListEntries(list)) box->addItem(QString::fromStdString(entry));
  box->setMaxVisibleItems(dropDownCount);
  box->setItemIndex(itemIndex);
  box->setGeometry(s.field(left, top, width));
  return box;
}

EditBox* MakeEdit(QWidget* parent, const LayoutScale& s, int left, int top, int width) {
  auto* edit = new EditBox(parent);
  edit->setGeometry(s.field(left, top, width));
  return edit;
}

// A result box: read-only, so its text can be selected and copied but not changed.
QLineEdit* MakeResult(QWidget* parent, const LayoutScale& s, int left, int top, int width) {
  auto* box = new QLineEdit(parent);
  box->setReadOnly(true);
  SetFieldColour(box, InfoBackground());
  box->setGeometry(s.field(left, top, width));
  return box;
}

QGroupBox* MakeGroup(QWidget* parent, const LayoutScale& s, const char* caption, QRect designed) {
  auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
  group->setGeometry(s.rect(designed.x(), designed.y(), designed.width(), designed.height()));
  return group;
}

}  // namespace

void BaseWindow::buildLayout(const QFont& font) {
  setFont(font);
  const LayoutScale s(TextHeight(font));
  setWindowTitle(QString::fromUtf8(kCaption));
  setFixedSize(s(681), s(297));

  BitBtn2 = new GlyphButton(QStringLiteral("&Fermer"), GlyphPixmap(Glyph::Close), this);
  BitBtn2->setGeometry(s.rect(240, 267, 75, 25));

  GroupBox1 = MakeGroup(this, s, " Données de départ ", QRect(10, 10, 306, 246));
  Label1 = MakeLabel(GroupBox1, s, 15, 25, "Format du capteur :");
  // One caption names both edits of the other format: "L =" and "H =" end 6 pixels left of
  // FrmH and FrmV, as the designed font's blanks place them, whatever font the window has.
  auto* otherFormat = new AnchoredLabel(
      QString::fromUtf8("Autre Format  (mm) :          L =                     H ="), GroupBox1);
  otherFormat->setTextFormat(Qt::PlainText);
  otherFormat->setGeometry(s(15), s(55), s(219), TextHeight(font));
  otherFormat->anchor(QStringLiteral("L ="), s(160 - 6 - 15));
  otherFormat->anchor(QStringLiteral("H ="), s(240 - 6 - 15));
  FrmDiff = otherFormat;
  Label2 = MakeLabel(GroupBox1, s, 15, 85, "Longueur focale de l'objectif :");
  AutreFoc = MakeLabel(GroupBox1, s, 15, 115, "Autre focale (mm) :");
  Label3 = MakeLabel(GroupBox1, s, 15, 145, "Ouverture sélectionnée :");
  Label4 = MakeLabel(GroupBox1, s, 15, 175, "Distance du sujet (mètres) :");

  Format = MakeList(GroupBox1, s, List::Format, 160, 21, 131, 9, -1);
  Format->setEditText(Format->itemText(6));  // the designed text, with no entry selected
  Focale = MakeList(GroupBox1, s, List::Focale, 161, 81, 130, 12, 6);
  Ouverture = MakeList(GroupBox1, s, List::Ouverture, 161, 141, 130, 11, 5);
  Distance = MakeEdit(GroupBox1, s, 210, 171, 81);
  CalculCoC =
      new RadioGroup(QString::fromUtf8(" Cercle de confusion  (mm) "),
                     {QString::fromUtf8("Calculé"), QString::fromUtf8("Imposé")}, 2, GroupBox1);
  CalculCoC->setGeometry(s.rect(15, 200, 156, 36));
  CalculCoC->setItemIndex(0);
  CConf = MakeEdit(GroupBox1, s, 210, 210, 81);
  FocDiff = MakeEdit(GroupBox1, s, 160, 110, 81);
  FrmH = MakeEdit(GroupBox1, s, 160, 51, 51);
  FrmV = MakeEdit(GroupBox1, s, 240, 51, 51);

  GroupBox2 = MakeGroup(this, s, " Données calculées ", QRect(330, 10, 341, 276));
  Label5 = MakeLabel(GroupBox2, s, 20, 25, "Hyperfocale * :");
  Label13 = MakeLabel(GroupBox2, s, 20, 55, "Grandissement :");
  Label14 = MakeLabel(GroupBox2, s, 20, 85, "Champ Objet :");
  Label15 = MakeLabel(GroupBox2, s, 225, 85, "x");
  Label6 = MakeLabel(GroupBox2, s, 20, 115, "Zone de netteté :");
  Label7 = MakeLabel(GroupBox2, s, 225, 115, "à");
  Label8 = MakeLabel(GroupBox2, s, 19, 145, "Profondeur de champ :");
  Label9 = MakeLabel(GroupBox2, s, 20, 175, "Cercle de confusion :");
  Label10 = MakeLabel(GroupBox2, s, 20, 205, "Focale équivalente en 24/36 :");
  Label11 = MakeLabel(GroupBox2, s, 20, 235, "Vitesse min pour éviter le flou :");
  Label12 = MakeLabel(GroupBox2, s, 15, 255,
                      "* plan net le plus proche pour une mise au point à l'infini.");
  QPalette footnote = Label12->palette();
  footnote.setColor(QPalette::WindowText, HotLight());
  Label12->setPalette(footnote);

  DistMax = MakeResult(GroupBox2, s, 240, 111, 81);
  HyperFoc = MakeResult(GroupBox2, s, 135, 21, 81);
  DistMin = MakeResult(GroupBox2, s, 135, 111, 81);
  Calvora = MakeResult(GroupBox2, s, 135, 141, 81);
  CercleConf = MakeResult(GroupBox2, s, 135, 171, 81);
  FocEquival = MakeResult(GroupBox2, s, 180, 201, 76);
  VitesseMin = MakeResult(GroupBox2, s, 180, 231, 76);
  Gr = MakeResult(GroupBox2, s, 135, 51, 81);
  ChObjH = MakeResult(GroupBox2, s, 135, 81, 81);
  ChObjV = MakeResult(GroupBox2, s, 240, 81, 81);

  Aide = new GlyphButton(QStringLiteral("&Aide"), GlyphPixmap(Glyph::Help), this);
  Aide->setGeometry(s.rect(10, 267, 75, 25));
  ValDef =
      new GlyphButton(QString::fromUtf8("Valeurs par défaut"), GlyphPixmap(Glyph::Defaults), this);
  ValDef->setGeometry(s.rect(100, 267, 121, 25));

  // Designed states that the handlers change at run time.
  FrmDiff->setEnabled(false);
  AutreFoc->setEnabled(false);
  FocDiff->setEnabled(false);
  CConf->setVisible(false);

  // Tab order: the close button, the input group, the results group (far limit first, as
  // designed, not in screen order), then Help and Defaults.
  QWidget* const tabOrder[] = {BitBtn2, Format,  Focale,     Ouverture,  Distance,   CalculCoC,
                               CConf,   FocDiff, FrmH,       FrmV,       DistMax,    HyperFoc,
                               DistMin, Calvora, CercleConf, FocEquival, VitesseMin, Gr,
                               ChObjH,  ChObjV,  Aide,       ValDef};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
    setTabOrder(tabOrder[i - 1], tabOrder[i]);
  }
  SetAccessibleNames(*this);
  InstallMnemonics(this);
  BitBtn2->setFocus();
}

}  // namespace calvora
