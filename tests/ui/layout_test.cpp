// The designed layout: every control's parent and caption, the places and sizes of a few
// controls written out at text heights 13 and 20, the tab order, the designed look of the
// controls, and the window in English.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <map>
#include <tuple>

#include "tests/ui/window_fixture.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"
#include "ui/window_look.h"
#include "window_model/window_layout.h"

namespace calvora {
namespace {

QWidget* Control(BaseWindow& w, std::string_view name) {
  return w.findChild<QWidget*>(FromUtf8(name));
}

QWidget* ParentOf(BaseWindow& w, const LaidOutControl& c) {
  return c.parent.empty() ? &w : Control(w, c.parent);
}

QString Caption(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  return {};
}

using LayoutTest = WindowTest;

TEST_F(LayoutTest, EveryControlHasItsParentAndCaption) {
  BaseWindow& w = create();
  for (const LaidOutControl& row : kWindowLayout) {
    QWidget* control = Control(w, row.name);
    ASSERT_NE(control, nullptr) << row.name;
    EXPECT_EQ(control->parentWidget(), ParentOf(w, row)) << row.name;
    EXPECT_EQ(Caption(control), FromUtf8(row.caption)) << row.name;
  }
}

// Places and sizes as the window was designed (text height 13), and with a 20-pixel DejaVu Sans,
// whose text height is 24: places and sizes times 24/13, but a list's or an edit's height is the
// text's plus 8, and a label takes its caption's width and the text's height.
struct Placed {
  const char* name;
  QRect at13;
  QRect at20;
};

constexpr Placed kPlaced[] = {
    {"GroupBox1", {10, 10, 306, 246}, {18, 18, 565, 454}},
    {"Label1", {15, 25, 92, 13}, {28, 46, 199, 24}},
    {"Format", {160, 21, 131, 21}, {295, 39, 242, 32}},
    {"Distance", {210, 171, 81, 21}, {388, 316, 150, 32}},
    {"CalculCoC", {15, 200, 156, 36}, {28, 369, 288, 66}},
    {"Gr", {135, 51, 81, 21}, {249, 94, 150, 32}},
    {"Aide", {10, 267, 75, 25}, {18, 493, 138, 46}},
    {"BitBtn2", {240, 267, 75, 25}, {443, 493, 138, 46}},
};

TEST_F(LayoutTest, ControlsStandAtTheirDesignedPlacesAtTextHeight13) {
  BaseWindow& w = create();
  ASSERT_EQ(TextHeight(w.font()), 13) << "the designed font is missing";
  EXPECT_EQ(w.size(), QSize(681, 297));
  for (const Placed& row : kPlaced) {
    EXPECT_EQ(Control(w, row.name)->geometry(), row.at13) << row.name;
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

TEST_F(LayoutTest, ALargerTextHeightScalesTheLayout) {
  // The designed font has a single size; a scalable sans serif stands for a denser screen.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(20);
  window_ = std::make_unique<BaseWindow>(font);
  BaseWindow& w = *window_;
  ASSERT_EQ(TextHeight(font), 24) << "DejaVu Sans is missing";
  EXPECT_EQ(w.size(), QSize(1257, 548));
  for (const Placed& row : kPlaced) {
    EXPECT_EQ(Control(w, row.name)->geometry(), row.at20) << row.name;
  }
}

class OtherFormatCaptionTest
    : public WindowTest,
      public ::testing::WithParamInterface<std::tuple<const char*, Language>> {
 protected:
  void TearDown() override {
    WindowTest::TearDown();
    UseLanguage(Language::French);
  }
};

// "L =" is drawn just left of FrmH, and "H =" after it, just left of FrmV, whatever the font:
// FrmH stands over blank label, and the caption's ink ends before FrmV.
TEST_P(OtherFormatCaptionTest, NamesBothEditsFromTheBlanksBetweenThem) {
  const std::string family = std::get<0>(GetParam());
  UseLanguage(std::get<1>(GetParam()));
  QFont font = WindowFont();
  if (family != "designed") {
    font = QFont(QString::fromStdString(family));
    font.setPixelSize(family == "DejaVu Sans" ? 20 : 11);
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

INSTANTIATE_TEST_SUITE_P(FontsAndLanguages, OtherFormatCaptionTest,
                         ::testing::Combine(::testing::Values("designed", "DejaVu Sans",
                                                              "Nimbus Sans"),
                                            ::testing::Values(Language::French, Language::English)),
                         [](const auto& row) {
                           std::string name = std::get<0>(row.param);
                           std::erase(name, ' ');
                           return name + (std::get<1>(row.param) == Language::English ? "English"
                                                                                      : "French");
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

// Every text of the window, by where it is shown.
std::map<std::string, QString> TextsOf(BaseWindow& w) {
  std::map<std::string, QString> texts{{"title", w.windowTitle()}};
  // Both windows are built alike: the k-th child of one is the k-th child of the other.
  const QList<QWidget*> controls = w.findChildren<QWidget*>();
  for (qsizetype k = 0; k < controls.size(); ++k) {
    QWidget* control = controls[k];
    const std::string name = control->objectName().toStdString() + "#" + std::to_string(k);
    if (!Caption(control).isEmpty()) texts[name + " caption"] = Caption(control);
    if (!control->accessibleName().isEmpty()) texts[name + " name"] = control->accessibleName();
    if (auto* list = qobject_cast<QComboBox*>(control)) {
      for (int entry = 0; entry < list->count(); ++entry) {
        texts[name + " entry " + std::to_string(entry)] = list->itemText(entry);
      }
    }
  }
  const QList<QRadioButton*> options = w.CalculCoC->findChildren<QRadioButton*>();
  for (qsizetype k = 0; k < options.size(); ++k) {
    texts["option " + std::to_string(k)] = options[k]->text();
  }
  w.controls().setText(Edit::Distance, "1000");
  texts["far limit to infinity"] = w.DistMax->text();
  texts["depth to infinity"] = w.Calvora->text();
  w.controls().setText(Edit::Distance, "x");
  texts["uncomputable"] = w.DistMin->accessibleDescription();
  return texts;
}

// The English window shows an English text wherever the French one shows words: a text the two
// share holds no word (numbers, units and signs: "F/5,6", "x", "24 x 36 mm [35 mm]").
TEST_F(LayoutTest, TheEnglishWindowKeepsNoFrenchWords) {
  const std::map<std::string, QString> french = TextsOf(create());
  window_.reset();
  UseLanguage(Language::English);
  const std::map<std::string, QString> english = TextsOf(create());
  window_.reset();
  UseLanguage(Language::French);
  ASSERT_EQ(english.size(), french.size());
  const QRegularExpression word(QStringLiteral("[[:alpha:]]{3,}"));
  for (const auto& [where, text] : english) {
    ASSERT_TRUE(french.contains(where)) << where;
    const QString& source = french.at(where);
    if (text != source) continue;
    QString words = source;
    words.remove(QStringLiteral("APS"));
    EXPECT_FALSE(words.contains(word)) << where << ": " << text.toStdString();
  }
}

}  // namespace
}  // namespace calvora
