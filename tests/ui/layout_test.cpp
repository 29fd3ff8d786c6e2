// The designed layout: every control's parent, place, size and caption at text height 13, the
// same scaled for a larger font, the tab order, and the designed look of the controls.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <cmath>

#include "tests/ui/window_fixture.h"
#include "ui/window_look.h"

namespace calvora {
namespace {

enum class Parent { Window, Inputs, Results };

struct Placed {
  const char* name;
  QWidget* (*control)(BaseWindow&);
  Parent parent;
  QRect rect;
  const char* caption;  // nullptr: none to check
};

#define CONTROL(member) #member, [](BaseWindow & w) -> QWidget* { return w.member; }

const Placed kLayout[] = {
    {CONTROL(BitBtn2), Parent::Window, {240, 267, 75, 25}, "&Fermer"},
    {CONTROL(GroupBox1), Parent::Window, {10, 10, 306, 246}, " Données de départ "},
    {CONTROL(GroupBox2), Parent::Window, {330, 10, 341, 276}, " Données calculées "},
    {CONTROL(Aide), Parent::Window, {10, 267, 75, 25}, "&Aide"},
    {CONTROL(ValDef), Parent::Window, {100, 267, 121, 25}, "Valeurs par défaut"},
    {CONTROL(Label1), Parent::Inputs, {15, 25, 92, 13}, "Format du capteur :"},
    {CONTROL(FrmDiff),
     Parent::Inputs,
     {15, 55, 219, 13},
     "Autre Format  (mm) :          L =                     H ="},
    {CONTROL(Label2), Parent::Inputs, {15, 85, 139, 13}, "Longueur focale de l'objectif :"},
    {CONTROL(AutreFoc), Parent::Inputs, {15, 115, 88, 13}, "Autre focale (mm) :"},
    {CONTROL(Label3), Parent::Inputs, {15, 145, 116, 13}, "Ouverture sélectionnée :"},
    {CONTROL(Label4), Parent::Inputs, {15, 175, 128, 13}, "Distance du sujet (mètres) :"},
    {CONTROL(Format), Parent::Inputs, {160, 21, 131, 21}, nullptr},
    {CONTROL(Focale), Parent::Inputs, {161, 81, 130, 21}, nullptr},
    {CONTROL(Ouverture), Parent::Inputs, {161, 141, 130, 21}, nullptr},
    {CONTROL(Distance), Parent::Inputs, {210, 171, 81, 21}, nullptr},
    {CONTROL(CalculCoC), Parent::Inputs, {15, 200, 156, 36}, " Cercle de confusion  (mm) "},
    {CONTROL(CConf), Parent::Inputs, {210, 210, 81, 21}, nullptr},
    {CONTROL(FocDiff), Parent::Inputs, {160, 110, 81, 21}, nullptr},
    {CONTROL(FrmH), Parent::Inputs, {160, 51, 51, 21}, nullptr},
    {CONTROL(FrmV), Parent::Inputs, {240, 51, 51, 21}, nullptr},
    {CONTROL(Label5), Parent::Results, {20, 25, 70, 13}, "Hyperfocale * :"},
    {CONTROL(Label13), Parent::Results, {20, 55, 76, 13}, "Grandissement :"},
    {CONTROL(Label14), Parent::Results, {20, 85, 67, 13}, "Champ Objet :"},
    {CONTROL(Label15), Parent::Results, {225, 85, 5, 13}, "x"},
    {CONTROL(Label6), Parent::Results, {20, 115, 82, 13}, "Zone de netteté :"},
    {CONTROL(Label7), Parent::Results, {225, 115, 6, 13}, "à"},
    {CONTROL(Label8), Parent::Results, {19, 145, 108, 13}, "Profondeur de champ :"},
    {CONTROL(Label9), Parent::Results, {20, 175, 100, 13}, "Cercle de confusion :"},
    {CONTROL(Label10), Parent::Results, {20, 205, 143, 13}, "Focale équivalente en 24/36 :"},
    {CONTROL(Label11), Parent::Results, {20, 235, 143, 13}, "Vitesse min pour éviter le flou :"},
    {CONTROL(Label12),
     Parent::Results,
     {15, 255, 264, 13},
     "* plan net le plus proche pour une mise au point à l'infini."},
    {CONTROL(DistMax), Parent::Results, {240, 111, 81, 21}, nullptr},
    {CONTROL(HyperFoc), Parent::Results, {135, 21, 81, 21}, nullptr},
    {CONTROL(DistMin), Parent::Results, {135, 111, 81, 21}, nullptr},
    {CONTROL(Calvora), Parent::Results, {135, 141, 81, 21}, nullptr},
    {CONTROL(CercleConf), Parent::Results, {135, 171, 81, 21}, nullptr},
    {CONTROL(FocEquival), Parent::Results, {180, 201, 76, 21}, nullptr},
    {CONTROL(VitesseMin), Parent::Results, {180, 231, 76, 21}, nullptr},
    {CONTROL(Gr), Parent::Results, {135, 51, 81, 21}, nullptr},
    {CONTROL(ChObjH), Parent::Results, {135, 81, 81, 21}, nullptr},
    {CONTROL(ChObjV), Parent::Results, {240, 81, 81, 21}, nullptr},
};

#undef CONTROL

QWidget* ParentOf(BaseWindow& w, Parent parent) {
  switch (parent) {
    case Parent::Window:
      return &w;
    case Parent::Inputs:
      return w.GroupBox1;
    case Parent::Results:
      return w.GroupBox2;
  }
  return nullptr;
}

QString Caption(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  return {};
}

bool IsLabel(QWidget* control) {
  return qobject_cast<QLabel*>(control) != nullptr;
}
bool IsField(QWidget* control) {
  return qobject_cast<QLineEdit*>(control) != nullptr || qobject_cast<ListBox*>(control) != nullptr;
}

using LayoutTest = WindowTest;

TEST_F(LayoutTest, EveryControlStandsInItsDesignedPlaceWithItsCaption) {
  BaseWindow& w = create();
  ASSERT_EQ(TextHeight(w.font()), 13) << "the designed font is missing";
  EXPECT_EQ(w.size(), QSize(681, 297));
  for (const Placed& row : kLayout) {
    QWidget* control = row.control(w);
    EXPECT_EQ(control->parentWidget(), ParentOf(w, row.parent)) << row.name;
    EXPECT_EQ(control->geometry(), row.rect) << row.name;
    if (row.caption != nullptr) {
      EXPECT_EQ(Caption(control), QString::fromUtf8(row.caption));
    }
  }
}

TEST_F(LayoutTest, OptionButtonsStandSideBySideInTheirFrame) {
  BaseWindow& w = createShown();
  const auto options = w.CalculCoC->findChildren<QRadioButton*>();
  ASSERT_EQ(options.size(), 2);
  EXPECT_EQ(options[0]->text(), QString::fromUtf8("Calculé"));
  EXPECT_EQ(options[0]->geometry(), QRect(8, 14, 73, 18));
  EXPECT_EQ(options[1]->text(), QString::fromUtf8("Imposé"));
  EXPECT_EQ(options[1]->geometry(), QRect(81, 14, 73, 18));
}

// A larger text height scales every place and size, except the lists' and edits' heights,
// which follow the font, and the labels, which size themselves to their captions.
TEST_F(LayoutTest, ALargerTextHeightScalesTheWholeLayout) {
  // The designed font has a single size; a scalable sans serif stands for a denser screen.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(20);
  window_ = std::make_unique<BaseWindow>(font);
  BaseWindow& w = *window_;
  const int height = TextHeight(font);
  ASSERT_GT(height, 13);
  const auto scaled = [height](int v) {
    return static_cast<int>(std::lround(static_cast<double>(v) * height / 13));
  };
  EXPECT_EQ(w.size(), QSize(scaled(681), scaled(297)));
  for (const Placed& row : kLayout) {
    QWidget* control = row.control(w);
    const QRect r = row.rect;
    QRect expected(scaled(r.x()), scaled(r.y()), scaled(r.width()), scaled(r.height()));
    if (IsField(control)) expected.setHeight(height + 8);
    if (control == w.FrmDiff) expected.setHeight(height);
    if (IsLabel(control) && control != w.FrmDiff) {
      const QFontMetrics metrics(control->font());
      expected.setSize({metrics.horizontalAdvance(Caption(control)), height});
    }
    EXPECT_EQ(control->geometry(), expected) << row.name;
  }
}

class OtherFormatCaptionTest : public WindowTest,
                               public ::testing::WithParamInterface<const char*> {};

// "L =" is drawn just left of FrmH, and "H =" after it, just left of FrmV, whatever the font:
// FrmH stands over blank label, and the caption's ink ends before FrmV.
TEST_P(OtherFormatCaptionTest, NamesBothEditsFromTheBlanksBetweenThem) {
  QFont font = WindowFont();
  if (std::string(GetParam()) != "designed") {
    font = QFont(QString::fromUtf8(GetParam()));
    font.setPixelSize(std::string(GetParam()) == "DejaVu Sans" ? 20 : 11);
  }
  window_ = std::make_unique<BaseWindow>(font);
  BaseWindow& w = *window_;
  w.FrmDiff->setEnabled(true);
  const QImage image = w.FrmDiff->grab().toImage();
  const QRgb ground = w.FrmDiff->palette().color(QPalette::Window).rgb();
  const auto inked = [&](int parentX) {
    const int x = parentX - w.FrmDiff->x();
    if (x < 0 || x >= image.width()) return false;
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixel(x, y) != ground) return true;
    }
    return false;
  };
  const auto inkIn = [&](int from, int to) {
    for (int x = from; x < to; ++x) {
      if (inked(x)) return true;
    }
    return false;
  };
  const int gap = 12 * TextHeight(font) / 13;  // twice the designed 6 pixels, scaled
  EXPECT_TRUE(inkIn(w.FrmH->x() - 2 * gap, w.FrmH->x())) << "L = left of FrmH";
  EXPECT_FALSE(inkIn(w.FrmH->x(), w.FrmH->geometry().right() + 1)) << "FrmH over blanks";
  EXPECT_TRUE(inkIn(w.FrmV->x() - 2 * gap, w.FrmV->x())) << "H = left of FrmV";
  EXPECT_FALSE(inkIn(w.FrmV->x(), w.FrmDiff->geometry().right() + 8)) << "nothing under FrmV";
}

INSTANTIATE_TEST_SUITE_P(Fonts, OtherFormatCaptionTest,
                         ::testing::Values("designed", "DejaVu Sans", "Nimbus Sans"),
                         [](const auto& row) {
                           std::string name = row.param;
                           std::erase(name, ' ');
                           return name;
                         });

// Tab from the close button through the whole window, as a user would with the designed
// states of a first start (CConf hidden; FocDiff, FrmH, FrmV disabled).
TEST_F(LayoutTest, TabVisitsTheResultsFarLimitFirst) {
  BaseWindow& w = createShown();
  const std::vector<std::pair<const char*, QWidget*>> expected = {
      {"Format", w.Format},
      {"Focale", w.Focale},
      {"Ouverture", w.Ouverture},
      {"Distance", w.Distance},
      {"CalculCoC", w.CalculCoC},
      {"DistMax", w.DistMax},
      {"HyperFoc", w.HyperFoc},
      {"DistMin", w.DistMin},
      {"Calvora", w.Calvora},
      {"CercleConf", w.CercleConf},
      {"FocEquival", w.FocEquival},
      {"VitesseMin", w.VitesseMin},
      {"Gr", w.Gr},
      {"ChObjH", w.ChObjH},
      {"ChObjV", w.ChObjV},
      {"Aide", w.Aide},
      {"ValDef", w.ValDef},
      {"BitBtn2", w.BitBtn2},
  };
  ASSERT_EQ(QApplication::focusWidget(), w.BitBtn2);
  for (const auto& [name, control] : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    // The radio group takes the focus on its chosen option button.
    EXPECT_TRUE(focus == control || control->isAncestorOf(focus)) << name;
  }
}

TEST_F(LayoutTest, ListsHoldTheirEntriesAndShowTheirDesignedDropDownCounts) {
  BaseWindow& w = create();
  const struct {
    ListBox* list;
    int count;
    int dropDown;
    const char* last;
  } lists[] = {{w.Format, 13, 9, "Autre Format (mm)"},
               {w.Focale, 22, 12, "Autre focale"},
               {w.Ouverture, 11, 11, "F/32"}};
  for (const auto& row : lists) {
    EXPECT_EQ(row.list->count(), row.count) << row.last;
    EXPECT_EQ(row.list->maxVisibleItems(), row.dropDown) << row.last;
    EXPECT_EQ(row.list->itemText(row.count - 1), row.last);
    EXPECT_TRUE(row.list->isEditable()) << row.last;
  }
}

TEST_F(LayoutTest, FootnoteUsesTheHotLightColour) {
  BaseWindow& w = create();
  EXPECT_EQ(w.Label12->palette().color(QPalette::WindowText), HotLight());
}

}  // namespace
}  // namespace calvora
