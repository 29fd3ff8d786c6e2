// The table of camera bodies on a small table written here: Lensfun's search of a make and
// model, the console's of a name, the names offered, the sides of a named body, and lines that
// are not the table's left out.
#include "photo/table_bodies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

using calvora::Extended;
using calvora::TableBodies;
using calvora::operator""_ext;

// Converts through the printed text, with more digits than a double holds, so the 1e-12 tolerances
// below are far wider than the rounding.
double D(Extended x) {
  std::ostringstream text;
  text.precision(21);
  text << x;
  return std::stod(text.str());
}

// As body_table.py writes it, with a few lines it never writes.
constexpr std::string_view kTable =
    "# a comment\n"
    "@Canon\n"
    "1\tCanon EOS 5D Mark III\tEOS 5D Mark III\n"
    "1.613\tCanon EOS 7D\tEOS 7D\n"
    "@KMZ\t\t\xD0\x9A\xD0\x9C\xD0\x97\n"
    "1\tZenit 122\t\t\xD0\x97\xD0\xB5\xD0\xBD\xD0\xB8\xD1\x82 122\n"
    "@NIKON CORPORATION\tNikon\n"
    "1\tNIKON D750\tD750\n"
    "@OLYMPUS IMAGING CORP.\tOlympus\n"
    "2 4:3\tE-M5\n"
    "x\tNo crop\n"
    "2 4:9:3\tBad ratio\n"
    "3\t\n"
    "@\n"
    "3\tNo maker\n";

// A recorded make and model must match the first spelling in the table, blanks and letter case
// aside. The short names after the tabs do not count here, and the beginning of a model is not
// enough.
TEST(TableBodies, FindsRecordedBodiesAsLensfunDoes) {
  const TableBodies bodies(kTable);
  // Two bodies under the first maker and one under each of the next three. The lines with an
  // unreadable crop, a malformed ratio, an empty model or an empty maker are left out.
  EXPECT_EQ(bodies.size(), 5u);
  const struct {
    const char *make, *model;
    std::optional<Extended> crop;
  } cases[] = {
      {"NIKON CORPORATION", "NIKON D750", 1.0_ext},
      {"  nikon   corporation ", "nikon d750  ", 1.0_ext},  // blanks and letter case aside
      {"Canon", "Canon EOS 7D", 1.613_ext},
      {"", "Canon EOS 7D", 1.613_ext},  // no make: the model alone
      {"Nikon", "D750", std::nullopt},  // only Lensfun's own spellings
      {"KMZ", "ZENIT 122", 1.0_ext},
      {"Canon", "", std::nullopt},
      {"Canon", "Canon EOS 7", std::nullopt},
      {"\xFF\xFE", "\xC3", std::nullopt},  // not UTF-8
  };
  for (const auto& c : cases) {
    // The crops are compared exactly: 1.613 read from the table must be the same Extended as the
    // literal. An empty optional differs from every crop.
    EXPECT_EQ(bodies.CropOfRecorded(c.make, c.model), c.crop) << c.make << " / " << c.model;
  }
}

// The search by name is wider than the one by recorded tags: it takes the short names, the model
// without its maker, and the names in the maker's own script.
TEST(TableBodies, FindsNamedBodiesAndOffersTheirNames) {
  const TableBodies bodies(kTable);
  EXPECT_EQ(bodies.CropOfNamed("Nikon D750"), 1.0_ext);
  EXPECT_EQ(bodies.CropOfNamed("  canon   eos 7d "), 1.613_ext);
  EXPECT_EQ(bodies.CropOfNamed("EOS 7D"), 1.613_ext);
  EXPECT_EQ(
      bodies.CropOfNamed("\xD0\x9A\xD0\x9C\xD0\x97 \xD0\x97\xD0\xB5\xD0\xBD\xD0\xB8\xD1\x82 122"),
      1.0_ext);
  EXPECT_EQ(bodies.CropOfNamed("Olympus E-M5"), 2.0_ext);
  // A maker alone names no body.
  EXPECT_EQ(bodies.CropOfNamed("Canon"), std::nullopt);
  EXPECT_EQ(bodies.CropOfNamed("No crop"), std::nullopt);
  EXPECT_EQ(bodies.CropOfNamed(""), std::nullopt);
  // Each offered name is the maker and the model, in their short forms where the table has them.
  // The comparison includes the order.
  const std::vector<std::string> names = {"Canon EOS 5D Mark III", "Canon EOS 7D", "KMZ Zenit 122",
                                          "Nikon D750", "Olympus E-M5"};
  EXPECT_EQ(bodies.Names(), names);
  // Whatever is offered must be found again when it is typed back.
  for (const std::string& name : names) EXPECT_TRUE(bodies.CropOfNamed(name)) << name;
}

// The diagonal is 43.27 mm over the crop. Without a ratio in the table it is shared out as 3:2,
// which gives about 36 x 24 mm for crop 1. The "2 4:3" line gives 21.635 mm, of which 4/5 and 3/5
// are 17.308 and 12.981 mm.
TEST(TableBodies, GivesANamedBodysSidesInItsAspectRatio) {
  const TableBodies bodies(kTable);
  const struct {
    const char* name;
    double larg, haut;
  } cases[] = {
      {"Nikon D750", 43.27 * 3 / std::sqrt(13.0), 43.27 * 2 / std::sqrt(13.0)},
      {"Olympus E-M5", 43.27 / 2 * 0.8, 43.27 / 2 * 0.6},
      {"Canon EOS 7D", 43.27 / 1.613 * 3 / std::sqrt(13.0), 43.27 / 1.613 * 2 / std::sqrt(13.0)},
  };
  for (const auto& c : cases) {
    const auto format = bodies.FormatOfNamed(c.name);
    // Fatal, because the lines below read the format.
    ASSERT_TRUE(format) << c.name;
    EXPECT_NEAR(D(format->larg), c.larg, 1e-12) << c.name;
    EXPECT_NEAR(D(format->haut), c.haut, 1e-12) << c.name;
    EXPECT_EQ(format->source, calvora::FormatSource::Lensfun);
  }
  // One character short of a known name is no match.
  EXPECT_FALSE(bodies.FormatOfNamed("Nikon D75"));
}

TEST(TableBodies, AnEmptyOrForeignTableHasNoBodies) {
  // An empty text, a line of another format, and a maker line with an empty name followed by a
  // crop without a model. The 7 is the length of that last text in bytes.
  for (const std::string_view text : {std::string_view(), std::string_view("<lensdatabase>\n"),
                                      std::string_view("\n\n@\t\n1\n", 7)}) {
    const TableBodies bodies(text);
    EXPECT_EQ(bodies.size(), 0u);
    EXPECT_TRUE(bodies.Names().empty());
    EXPECT_EQ(bodies.CropOfRecorded("Canon", "Canon EOS 7D"), std::nullopt);
    EXPECT_EQ(bodies.CropOfNamed("Canon EOS 7D"), std::nullopt);
  }
}

}  // namespace
