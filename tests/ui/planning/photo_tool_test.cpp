// The Photo tool as a user meets it, on photos the tests write: files dropped on either window
// or named at start-up show as calvora-calc photo's rows, a photo that cannot be read says so in
// its own row, and the button sets the calculator's inputs from the chosen row.
#include "ui/planning/photo_tool.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <algorithm>
#include <fstream>
#include <regex>

#include "photo/reader/native_photos.h"
#include "testing/photo_files.h"
#include "tests/ui/planning/console_run.h"
#include "tests/ui/planning/planning_fixture.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/list_box.h"
#include "ui/planning/units_choice.h"
#include "ui/window_language.h"

namespace calvora {
namespace {

using testing::kD750Shot;
using testing::TagSetting;

// The rows of calvora-calc photo's NAME=VALUE lines, each as its fields' texts in order, as the
// window shows them: where no option can be given, an unknown format is said without naming one.
std::vector<std::vector<std::string>> ConsoleRows(std::vector<std::string> args) {
  args.insert(args.begin(), "photo");
  std::vector<std::vector<std::string>> rows;
  const QString lines = QString::fromUtf8(RunConsole(args).out)
                            .replace(QStringLiteral("Format inconnu : donner --format ou --size."),
                                     QStringLiteral("Format inconnu : ni l'appareil ni la photo ne "
                                                    "donnent la taille du capteur."));
  for (const QString& line : lines.split(u'\n')) {
    if (line.isEmpty()) continue;
    std::vector<std::string> row;
    for (const QString& field : line.split(u'\t')) {
      row.push_back(field.mid(field.indexOf(u'=') + 1).toStdString());
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::vector<std::string>> ShownRows(const PhotoTool& tool) {
  std::vector<std::vector<std::string>> rows;
  const QTableWidget* t = tool.table();
  for (int r = 0; r < t->rowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < t->columnCount(); ++c) row.push_back(t->item(r, c)->text().toStdString());
    rows.push_back(row);
  }
  return rows;
}

// Files dropped on `target` as a file manager drops them.
void Drop(QWidget* target, const QStringList& files) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& f : files) urls << QUrl::fromLocalFile(f);
  data.setUrls(urls);
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  EXPECT_TRUE(drop.isAccepted());
}

// 6000 x 4000 pixels over 2,35 x 1,56 cm: 23,5 x 15,6 mm, no entry of the list.
const std::vector<TagSetting> kFocalPlane = {
    {"Exif.Photo.FocalPlaneXResolution", "Rational", "600000/235"},
    {"Exif.Photo.FocalPlaneYResolution", "Rational", "400000/156"},
    {"Exif.Photo.FocalPlaneResolutionUnit", "Short", "3"},
    {"Exif.Photo.FocalLength", "Rational", "185/10"},
    {"Exif.Photo.FNumber", "Rational", "4/1"},
    {"Exif.Photo.SubjectDistance", "Rational", "5/2"},
};
// Only a focal length and an aperture: the format and the distance are unknown.
const std::vector<TagSetting> kNoDistance = {
    {"Exif.Photo.FocalLength", "Rational", "35/1"},
    {"Exif.Photo.FNumber", "Rational", "11/1"},
};

class PhotoToolTest : public PlanningTest {
 protected:
  QString jpeg(const QString& name, int width, int height, const std::vector<TagSetting>& tags) {
    const QString file = path(name);
    testing::WriteJpeg(file.toStdString(), width, height, tags);
    return file;
  }
  QString broken(const QString& name) {
    const QString file = path(name);
    std::ofstream(file.toStdString()) << "\xFF\xD8 not quite a photo";
    return file;
  }
  PhotoTool& tool() { return *planning().photos(); }
  std::vector<std::string> consoleArgs(const QStringList& files) {
    std::vector<std::string> args = planning().camera()->words(Command::Photo);
    args.emplace_back("--");
    for (const QString& f : files) args.push_back(f.toStdString());
    return args;
  }
};

TEST_F(PhotoToolTest, DroppedOnEitherWindowTheRowsAreTheConsoles) {
  const QStringList files = {jpeg("d750.jpg", 6016, 4016, kD750Shot), broken("broken.jpg"),
                             jpeg("aps.jpg", 6000, 4000, kFocalPlane),
                             jpeg("nodistance.jpg", 640, 480, kNoDistance)};
  Windows& w = start();
  // On the main window's distance field, which would take a dropped text: the files go to the
  // tool, the field keeps its text.
  const QString distance = w.Base.Distance->text();
  Drop(w.Base.Distance, files.mid(0, 2));
  EXPECT_EQ(w.Base.Distance->text(), distance);
  PlanningWindow& p = planning();
  EXPECT_TRUE(p.isVisible());
  EXPECT_EQ(p.tabs()->currentWidget(), p.photosPage());
  Drop(&p, files.mid(2));
  Drop(&p, files.mid(0, 1));  // already shown: not twice
  EXPECT_EQ(ShownRows(tool()), ConsoleRows(consoleArgs(files)));
  ASSERT_EQ(tool().table()->rowCount(), 4);
  // The unreadable photo says why in its own row; the others have their figures.
  const std::string warning =
      tool().table()->item(1, tool().table()->columnCount() - 1)->text().toStdString();
  EXPECT_EQ(warning.rfind("Photo illisible : ", 0), 0u) << warning;
  EXPECT_EQ(tool().table()->item(0, 1)->text(), "NIKON CORPORATION NIKON D750");
}

// Feet chosen reach the photos' rows too, in feet and inches as the other tools show them.
TEST_F(PhotoToolTest, InFeetItsDistancesAreInFeetAndInches) {
  const QString file = jpeg("d750.jpg", 6016, 4016, kD750Shot);
  start();
  Choose(planning().units()->list(), 1);
  Drop(&planning(), {file});
  ASSERT_EQ(tool().table()->rowCount(), 1);
  std::vector<std::string> row = ShownRows(tool())[0];
  // 3 m: 118,1 in.
  EXPECT_NE(std::find(row.begin(), row.end(), "9 ft 10 in"), row.end());
  for (const std::string& cell : row) {
    EXPECT_FALSE(std::regex_search(cell, std::regex("[0-9] m\\b"))) << cell;
  }
}

// A drop of anything but files stays the widgets': a text dropped on a field goes into it.
TEST_F(PhotoToolTest, ADropOfTextIsTheFieldsOwn) {
  Windows& w = start();
  QMimeData data;
  data.setText(QStringLiteral("12"));
  const QPoint at = w.Base.Distance->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.Base.Distance, &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.Base.Distance, &drop);
  EXPECT_TRUE(w.Base.Distance->text().contains(QStringLiteral("12")));
  EXPECT_FALSE(w.Planning.hasWindow());
}

TEST_F(PhotoToolTest, NamedAtStartUpTheyOpenAboveTheMainWindow) {
  const QString a = jpeg("a.jpg", 6016, 4016, kD750Shot);
  const QString b = jpeg("b.jpg", 640, 480, kNoDistance);
  Windows& w = start({QStringLiteral("calvora"), a, QStringLiteral("--"), b});
  ASSERT_TRUE(w.Planning.hasWindow());
  PlanningWindow& p = w.Planning.window();
  EXPECT_TRUE(p.isVisible());
  EXPECT_TRUE(w.Base.isVisible());
  EXPECT_EQ(p.tabs()->currentWidget(), p.photosPage());
  EXPECT_EQ(p.photos()->files(), (std::vector<std::string>{a.toStdString(), b.toStdString()}));
  EXPECT_EQ(ShownRows(*p.photos()), ConsoleRows(consoleArgs({a, b})));
}

// Opened photos take the keys: Enter on the chosen row sets the calculator as the button does.
TEST_F(PhotoToolTest, EnterOnARowSetsTheCalculator) {
  const QString a = jpeg("a.jpg", 640, 480, kNoDistance);
  const QString b = jpeg("b.jpg", 6000, 4000, kFocalPlane);
  Windows& w = start({QStringLiteral("calvora"), a, b});
  PhotoTool& t = *w.Planning.window().photos();
  ASSERT_TRUE(Activate(w.Planning.window()));
  EXPECT_EQ(QApplication::focusWidget(), t.table());
  QTest::keyClick(t.table(), Qt::Key_Down);
  QTest::keyClick(t.table(), Qt::Key_Return);
  EXPECT_EQ(w.Base.Focale->currentText(), "Autre focale");
  EXPECT_EQ(w.Base.FocDiff->text(), "18,5");
}

TEST_F(PhotoToolTest, EveryFieldAndResultHasAName) {
  jpeg("a.jpg", 6016, 4016, kD750Shot);
  tool().addFiles({path("a.jpg")});
  EXPECT_FALSE(tool().table()->accessibleName().isEmpty());
  EXPECT_FALSE(tool().applyButton()->accessibleName().isEmpty());
  EXPECT_FALSE(tool().said()->accessibleName().isEmpty());
  EXPECT_EQ(tool().table()->item(0, 0)->data(Qt::AccessibleTextRole).toString(),
            "Photo : " + path("a.jpg"));
}

// What the calculator shows after the button, for the photo in the row.
struct Applied {
  const char* name;
  std::vector<TagSetting> tags;
  int width, height;
  std::string format, frmH, frmV, focale, focDiff, ouverture, distance;
  std::vector<std::string> said;  // after the line naming the photo
};

void PrintTo(const Applied& c, std::ostream* out) {
  *out << c.name;
}

const std::vector<Applied> kApplied = {
    {"FormatWithinOnePercentAndTheNearestAperture",
     kD750Shot,
     6016,
     4016,
     "24 x 36 mm [35 mm]",
     "",
     "",
     "50 mm",
     "",
     "F/8",
     "3",
     {"F/7,1 lue : F/8, la plus proche de la liste"}},
    {"OtherFormatAndOtherFocal",
     kFocalPlane,
     6000,
     4000,
     "Autre Format (mm)",
     "23,5",
     "15,6",
     "Autre focale",
     "18,5",
     "F/4",
     "2,5",
     {}},
    {"UnknownFormatAndDistanceKeepTheCalculators",
     kNoDistance,
     640,
     480,
     "24 x 36 mm [35 mm]",
     "",
     "",
     "35 mm",
     "",
     "F/11",
     "10",
     {"Format inconnu : le calculateur garde le sien.",
      "Distance inconnue : le calculateur garde la sienne."}},
};

class PhotoApply : public PhotoToolTest, public ::testing::WithParamInterface<Applied> {};

TEST_P(PhotoApply, TheButtonSetsTheCalculator) {
  const Applied& c = GetParam();
  Windows& w = start();
  const QString photo = jpeg("photo.jpg", c.width, c.height, c.tags);
  PhotoTool& t = tool();
  t.addFiles({photo});
  ASSERT_TRUE(t.applyButton()->isEnabled());
  QTest::mouseClick(t.applyButton(), Qt::LeftButton);
  EXPECT_EQ(w.Base.Format->currentText().toStdString(), c.format);
  EXPECT_EQ(w.Base.Focale->currentText().toStdString(), c.focale);
  EXPECT_EQ(w.Base.Ouverture->currentText().toStdString(), c.ouverture);
  EXPECT_EQ(w.Base.Distance->text().toStdString(), c.distance);
  if (!c.frmH.empty()) {
    EXPECT_EQ(w.Base.FrmH->text().toStdString(), c.frmH);
    EXPECT_EQ(w.Base.FrmV->text().toStdString(), c.frmV);
    EXPECT_TRUE(w.Base.FrmH->isEnabled());
  }
  if (!c.focDiff.empty()) {
    EXPECT_EQ(w.Base.FocDiff->text().toStdString(), c.focDiff);
    EXPECT_TRUE(w.Base.FocDiff->isEnabled());
  }
  // The calculator computed its figures from them, and the camera here followed.
  EXPECT_FALSE(w.Base.HyperFoc->text().isEmpty());
  EXPECT_EQ(planning().camera()->field("format")->list()->currentIndex(),
            w.Base.Format->currentIndex());
  QStringList said{"Reporté dans le calculateur : " + photo + "."};
  for (const std::string& s : c.said) said << QString::fromStdString(s);
  EXPECT_EQ(t.said()->text().toStdString(), said.join(u'\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Photos, PhotoApply, ::testing::ValuesIn(kApplied),
                         [](const auto& row) { return std::string(row.param.name); });

// In English, the tool's own words and the calculator's sentences are the catalogue's.
TEST_F(PhotoToolTest, InEnglishItsWordsAreTheCatalogues) {
  UseLanguage(Language::English);
  const std::unique_ptr<PhotoSource> photos = MakeNativePhotos();
  PhotoTool t(QStringLiteral("."));
  t.setSource(photos.get());
  WindowChoice applied;
  t.setApply([&applied](const WindowChoice& choice) { applied = choice; });
  const QString photo = jpeg("a.jpg", 6016, 4016, kD750Shot);
  t.addFiles({photo});
  t.applyRow(0);
  UseLanguage(Language::French);
  EXPECT_EQ(t.applyButton()->text(), "Set the calculator");
  EXPECT_EQ(t.table()->accessibleName(), "Photos read");
  EXPECT_EQ(t.said()->text().toStdString(), "Set in the calculator: " + photo.toStdString() +
                                                ".\nF/7.1 read: F/8, the nearest in the list");
  EXPECT_EQ(applied.distance, "3");
}

TEST_F(PhotoToolTest, AnUnreadablePhotoSetsNothing) {
  Windows& w = start();
  const QString distance = w.Base.Distance->text();
  PhotoTool& t = tool();
  t.addFiles({broken("broken.jpg"), path("missing.jpg")});
  ASSERT_EQ(t.table()->rowCount(), 2);
  for (int r = 0; r < 2; ++r) {
    t.table()->selectRow(r);
    EXPECT_FALSE(t.applyButton()->isEnabled());
  }
  t.applyRow(0);
  EXPECT_EQ(w.Base.Distance->text(), distance);
  EXPECT_TRUE(t.said()->isHidden());
}

}  // namespace
}  // namespace calvora
