// The photo command on photos the test writes: each row's fields by the table's formulas and
// texts, the format from the photo or the options, missing values and unreadable files, and the
// exit statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "commands/planning.h"
#include "photo/body_sides.h"
#include "photo/embedded_bodies.h"
#include "photo/reader/native_photos.h"
#include "photo/table_bodies.h"
#include "testing/photo_files.h"
#include "tests/photo/photo_folder.h"

namespace {

using calvora::testing::kD750Shot;
using calvora::testing::TagSetting;
using Row = std::map<std::string, std::string>;

// The rows of NAME=VALUE lines.
std::vector<Row> Parsed(const std::string& out) {
  // Starts with one open row; each newline opens another, and the one after the last newline is
  // dropped at the end. "A=1\tB=2\n" gives one row of two fields, and empty text gives no rows.
  // The text has to end in a newline, since that is what closes its last field.
  std::vector<Row> rows(1);
  std::size_t at = 0;
  while (at < out.size()) {
    const std::size_t end = out.find_first_of("\t\n", at);
    const std::string field = out.substr(at, end - at);
    // The split is at the first =, so a value may hold more of them. Without one, find gives npos,
    // npos + 1 wraps to 0, and the whole field becomes both name and value.
    rows.back()[field.substr(0, field.find('='))] = field.substr(field.find('=') + 1);
    if (out[end] == '\n') rows.emplace_back();
    at = end + 1;
  }
  rows.pop_back();
  return rows;
}

class PhotoCommand : public calvora::testing::PhotoFolder {
 protected:
  std::string Jpeg(const std::string& name, int width, int height,
                   const std::vector<TagSetting>& tags) const {
    const std::string path = Path(name);
    calvora::testing::WriteJpeg(path, width, height, tags);
    return path;
  }

  calvora::PlanningRun Run(std::vector<std::string> args) const {
    args.insert(args.begin(), "photo");
    return calvora::RunPlanning(args, calvora::Language::French, photos_.get());
  }

  // Only the output is kept. A refused command writes none and gives no rows, which is why the
  // tests check the count before they index.
  std::vector<Row> Rows(const std::vector<std::string>& args) const {
    return Parsed(Run(args).out);
  }

  std::unique_ptr<calvora::PhotoSource> photos_ = calvora::MakeNativePhotos();
};

// The fields table writes for the same camera, aperture and distance.
Row TableRow(const std::vector<std::string>& options) {
  std::vector<std::string> args{"table"};
  args.insert(args.end(), options.begin(), options.end());
  // at(0) throws when table refuses its options, so the test fails there instead of comparing
  // against blanks.
  return Parsed(calvora::RunPlanning(args).out).at(0);
}

TEST_F(PhotoCommand, ALensfunBodyGivesTheWholeRow) {
  const std::string photo = Jpeg("d750.jpg", 6016, 4016, kD750Shot);
  const std::vector<Row> rows = Rows({photo});
  ASSERT_EQ(rows.size(), 1u);
  // 43,27 mm over 6016 x 4016 pixels: 35,99 x 24,02 mm.
  const Row expected = {{"Fichier", photo},
                        {"Appareil", "NIKON CORPORATION NIKON D750"},
                        {"Largeur", "35,99 mm"},
                        {"Hauteur", "24,02 mm"},
                        {"SourceFormat", "lensfun"},
                        {"Focale", "50 mm"},
                        {"N", "7,1"},
                        {"Distance", "3,000 m"},
                        {"SourceDistance", "SubjectDistance"},
                        {"CercleConf", "0,0300 mm : d'après la diagonale du format"},
                        {"HyperFoc", "11,740 m"},
                        {"DistMin", "2,397 m"},
                        {"DistMax", "4,007 m"},
                        {"Profondeur", "1,610 m"},
                        {"Avertissement", ""}};
  // Comparing whole maps also catches a field that is added or missing. The depth is the
  // difference of the two limits: 4,007 - 2,397 = 1,610 m.
  EXPECT_EQ(rows[0], expected);
}

// With the user's format, the figures are table's for the same inputs, exactly.
TEST_F(PhotoCommand, TheOptionsFormatGivesTheTablesFigures) {
  const std::string photo = Jpeg("bare.jpg", 4000, 3000,
                                 {{"Exif.Photo.FocalLength", "Rational", "1234/10"},
                                  {"Exif.Photo.ApertureValue", "Rational", "6/1"},
                                  {"Exif.Photo.SubjectDistance", "Rational", "123/10"}});
  // Both ways of giving a format go through the same checks; the photo names no body, so the
  // format can come from nowhere else.
  for (const std::vector<std::string>& format :
       {std::vector<std::string>{"--format", "7"}, {"--size", "36", "24"}}) {
    std::vector<std::string> args = format;
    args.push_back(photo);
    const std::vector<Row> rows = Rows(args);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("SourceFormat"), "option");
    std::vector<std::string> table = format;
    // These repeat the tags as a person would type them: 1234/10 is 123,4 and 123/10 is 12,3.
    // ApertureValue is on the APEX scale, where N is the square root of 2 to that power, so 6
    // gives 8.
    table.insert(table.end(), {"--focal", "123,4", "--aperture", "8", "--distance", "12,3"});
    const Row same = TableRow(table);
    for (const char* field : {"N", "Distance", "HyperFoc", "DistMin", "DistMax", "Profondeur"}) {
      EXPECT_EQ(rows[0].at(field), same.at(field)) << field;
    }
    EXPECT_EQ(rows[0].at("Avertissement"), "");
  }
}

TEST_F(PhotoCommand, InfinityMakersDistancesAndWhatIsMissing) {
  std::vector<TagSetting> infinity = kD750Shot;
  // The distance is the last tag of kD750Shot, so this relies on the order of that list.
  infinity.back().value = "4294967295/1";
  const std::string far = Jpeg("far.jpg", 6016, 4016, infinity);
  const std::string canon = Jpeg("canon.jpg", 5472, 3648,
                                 {{"Exif.Image.Make", "Ascii", "Canon"},
                                  {"Exif.Image.Model", "Ascii", "Canon EOS 5D Mark III"},
                                  {"Exif.Photo.FocalLength", "Rational", "85/1"},
                                  {"Exif.Photo.FNumber", "Rational", "2/1"},
                                  {"Exif.CanonSi.SubjectDistance", "Short", "250"}});
  const std::string nothing = Jpeg("nothing.jpg", 640, 480, {});
  const std::vector<Row> rows = Rows({far, canon, nothing});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].at("Distance"), "Infini");
  // As the distance grows, the near limit tends to the hyperfocal distance, so the two fields must
  // be the same text.
  EXPECT_EQ(rows[0].at("DistMin"), rows[0].at("HyperFoc"));
  EXPECT_EQ(rows[0].at("DistMax"), "Infini");
  EXPECT_EQ(rows[0].at("Profondeur"), "Infinie");

  // This tag counts in centimetres: 250 is 2,500 m.
  EXPECT_EQ(rows[1].at("Distance"), "2,500 m");
  EXPECT_EQ(rows[1].at("SourceDistance"), "Exif.CanonSi.SubjectDistance");
  EXPECT_NE(rows[1].at("Avertissement").find("approximative"), std::string::npos);
  EXPECT_EQ(rows[1].at("Largeur"), "36 mm");

  // A photo without tags is still read and gets its row: these fields blank, and all the reasons
  // together in the warning.
  for (const char* empty : {"Largeur", "Hauteur", "SourceFormat", "Focale", "N", "Distance",
                            "CercleConf", "HyperFoc", "DistMin", "DistMax", "Profondeur"}) {
    EXPECT_EQ(rows[2].at(empty), "") << empty;
  }
  for (const char* why : {"Focale inconnue.", "Ouverture inconnue.",
                          "Distance de mise au point inconnue.", "Format inconnu"}) {
    EXPECT_NE(rows[2].at("Avertissement").find(why), std::string::npos) << why;
  }
}

TEST_F(PhotoCommand, AnImposedCircleNeedsNoFormatAndANamedBodyReplacesTheRecordedOne) {
  const std::string photo = Jpeg("d750.jpg", 6016, 4016, kD750Shot);
  const std::string bare = Jpeg(
      "bare.jpg", 6000, 4000,
      {{"Exif.Photo.FocalLength", "Rational", "50/1"}, {"Exif.Photo.FNumber", "Rational", "8/1"}});
  // bare.jpg records no make or model, so the format stays unknown, yet the circle, focal length
  // and aperture are enough for the hyperfocal distance.
  const std::vector<Row> imposed = Rows({"--coc", "0,02", bare});
  ASSERT_EQ(imposed.size(), 1u);
  EXPECT_EQ(imposed[0].at("CercleConf"), "0,0200 mm : imposé");
  EXPECT_EQ(imposed[0].at("HyperFoc"), "15,630 m");  // 2500 / (8 x 1000 x 0,02)
  EXPECT_EQ(imposed[0].at("Largeur"), "");
  const std::vector<Row> named = Rows({"--camera", "Fujifilm X-T3", photo, bare});
  ASSERT_EQ(named.size(), 2u);
  // 43,27 / 1,534 over each photo's pixels.
  EXPECT_EQ(named[0].at("Largeur"), "23,46 mm");
  EXPECT_EQ(named[1].at("Largeur"), "23,47 mm");
  for (const Row& row : named) EXPECT_EQ(row.at("SourceFormat"), "lensfun");
}

// Every body the planning fields offer, named with --camera on a photo of the body's aspect
// ratio: the sides the console writes are those the page and the Planification window set.
TEST_F(PhotoCommand, EveryBodyOfThePlanningFieldsGetsTheirSidesFromTheConsole) {
  const calvora::TableBodies bodies(calvora::EmbeddedBodyTable());
  // The photos have no tags: the body comes from --camera, and only the ratio of the pixels
  // matters.
  const std::map<std::string, std::string> photos = {{"3:2", Jpeg("3x2.jpg", 6000, 4000, {})},
                                                     {"4:3", Jpeg("4x3.jpg", 4000, 3000, {})},
                                                     {"1:1", Jpeg("1x1.jpg", 3000, 3000, {})}};
  std::size_t compared = 0;
  for (const std::string& name : bodies.Names()) {
    const auto sides = calvora::SidesOfBody(bodies, name, ".");
    ASSERT_TRUE(sides) << name;
    // stod stops at a comma in the C locale, hence the "." asked of both SidesOfBody and the
    // command.
    const double ratio = std::stod(sides->larg) / std::stod(sides->haut);
    // The cuts lie between the ratios 1.5, 1.33 and 1, so sides rounded for display still fall on
    // the right one.
    const std::string shape = ratio > 1.4 ? "3:2" : ratio > 1.2 ? "4:3" : "1:1";
    const std::vector<Row> rows = Rows({"--camera", name, "--separator", ".", photos.at(shape)});
    ASSERT_EQ(rows.size(), 1u) << name;
    EXPECT_EQ(rows[0].at("Largeur"), sides->larg + " mm") << name;
    EXPECT_EQ(rows[0].at("Hauteur"), sides->haut + " mm") << name;
    ++compared;
  }
  EXPECT_GT(compared, 800u);
}

TEST_F(PhotoCommand, StatusesAndUnreadableFiles) {
  const std::string good = Jpeg("good.jpg", 6016, 4016, kD750Shot);
  const std::string text = Path("text.jpg");
  std::ofstream(text) << "no photo\n";
  EXPECT_EQ(Run({good}).status, 0);
  const calvora::PlanningRun some = Run({"--csv", good, text, Path("none.jpg")});
  // One bad file gives status 1 but doesn't stop the others' rows.
  EXPECT_EQ(some.status, 1);
  // Fifteen fields make fourteen separators: the path, thirteen blanks and the warning. The
  // leading newline pins the match to the start of a row.
  EXPECT_NE(
      some.out.find("\n" + text + ";;;;;;;;;;;;;;Photo illisible : type de fichier inconnu\n"),
      std::string::npos)
      << some.out;
  // The header line and one row for each of the three files.
  EXPECT_EQ(std::count(some.out.begin(), some.out.end(), '\n'), 4);
  // Every word after -- is a file.
  EXPECT_EQ(Run({"--", "--csv"}).status, 1);
  for (const std::vector<std::string>& refused : {std::vector<std::string>{},
                                                  {"--camera", "No Such Body", good},
                                                  {"--format", "8", "--size", "36", "24", good},
                                                  {"--focal", "50", good},
                                                  {"--coc", "0", good}}) {
    // Each list breaks a different rule: no file, an unknown body, two formats at once, an option
    // photo doesn't have, a circle of zero. The usage goes to err, so out stays empty.
    const calvora::PlanningRun run = Run(refused);
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("calvora-calc photo [--coc C]"), std::string::npos) << run.err;
  }
}

// The console reads photos through Exiv2 itself: its rows, and its status 1 after an unreadable
// file, whose reason its row says in French in either language, as the rows' other warnings.
TEST_F(PhotoCommand, TheConsoleReadsThePhotosItIsGiven) {
  const std::string photo = Jpeg("d750.jpg", 6016, 4016, kD750Shot);
  const std::string out = Path("out.txt");
  // The quotes keep paths with spaces whole. English is asked for so that the French reason below
  // shows it doesn't follow the language.
  const std::string command = std::string("LANGUAGE=en '") + CALVORA_CALC_EXE + "' photo --csv '" +
                              photo + "' '" + Path("none.jpg") + "' >'" + out + "' 2>/dev/null";
  const int raw = std::system(command.c_str());
  // system returns a wait status, not the exit code, so it must be checked for a normal exit
  // before WEXITSTATUS means anything.
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find(";NIKON CORPORATION NIKON D750;35,99 mm;24,02 mm;lensfun;50 mm;7,1;"),
            std::string::npos)
      << text.str();
  EXPECT_NE(text.str().find("none.jpg;;;;;;;;;;;;;;Photo illisible : fichier introuvable\n"),
            std::string::npos)
      << text.str();
}

}  // namespace
