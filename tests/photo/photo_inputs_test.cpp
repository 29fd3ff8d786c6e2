// The rules from tags to inputs, on tags given as plain data: each input's source and precedence,
// the makers' distances, and bad values counted as missing with a note.
#include "photo/photo_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calc/extended/checked_arith.h"
#include "photo/power_of_two.h"
#include "testing/french_words.h"

namespace {

using calvora::Extended;
using calvora::FormatSource;
using calvora::PhotoInputs;
using calvora::PhotoTags;
using calvora::Tag;
using calvora::TagNumber;
using calvora::TagType;

using calvora::operator""_ext;

// Near enough for the comparisons here, in the hardware and the software Extended alike.
double D(Extended x) {
  // The value goes through its printed text, so all this needs of Extended is its output operator.
  // 21 significant digits are more than a double can hold, so the precision lost is that of the
  // double std::stod returns.
  std::ostringstream text;
  text.precision(21);
  text << x;
  return std::stod(text.str());
}

class TableBodies : public calvora::CameraBodies {
 public:
  // The key is make, a bar and model, compared exactly, with no folding of case or blanks. Tags
  // without make or model give the key "|", which is not in the map, so the rules move on to the
  // next source of the format.
  std::optional<Extended> CropOfRecorded(std::string_view make,
                                         std::string_view model) const override {
    const auto found = crops_.find(std::string(make) + "|" + std::string(model));
    if (found == crops_.end()) return std::nullopt;
    return found->second;
  }
  // A body named by the user reaches InputsOf as a ready crop, the third argument, so no test here
  // needs a name looked up.
  std::optional<Extended> CropOfNamed(std::string_view) const override { return std::nullopt; }

 private:
  // A crop divides the 43.27 mm diagonal: 1.5 leaves 28.847 mm and 1.0 leaves it whole.
  std::map<std::string, Extended> crops_ = {{"NIKON CORPORATION|NIKON D7500", 1.5_ext},
                                            {"Canon|Canon EOS 5D", 1.0_ext}};
};

// One tag in short form. With the defaults, a key, a type and 50 mean the single value 50/1.
struct Setting {
  std::string key;
  TagType type;
  // Signed and 64 bits wide, so that a row can hold -8 as well as 4294967295.
  std::int64_t num, den = 1;
  std::uint64_t count = 1;
};

// Builds a photo's tags from the rows. Each photo starts with 6000 x 4000 pixels, a 3:2 image; a
// test that needs another size or none changes imageSize afterwards. A key given twice keeps its
// last row.
PhotoTags TagsOf(const std::vector<Setting>& settings, std::string make = "",
                 std::string model = "") {
  PhotoTags tags;
  tags.make = std::move(make);
  tags.model = std::move(model);
  tags.imageSize = calvora::PixelSize{6000, 4000};
  for (const Setting& s : settings) {
    // The number is repeated count times, so the declared count and the values held agree. A count
    // of 2 therefore tests the rule on the count, not a mismatch between the two.
    tags.tags[s.key] = Tag{s.type, s.count, std::vector<TagNumber>(s.count, {s.num, s.den})};
  }
  return tags;
}

// Runs the rules under test on the small table. An empty namedCrop means that no body was named,
// and the recorded make and model are looked up.
PhotoInputs Inputs(const PhotoTags& tags, std::optional<Extended> namedCrop = std::nullopt) {
  return calvora::InputsOf(tags, TableBodies(), namedCrop);
}

// True when at least one note contains the part. The notes are read in NoteText's default
// language, French, so the parts given must be French too.
bool Noted(const PhotoInputs& in, const std::string& part) {
  for (const calvora::PhotoNote& note : in.notes) {
    if (calvora::NoteText(note).find(part) != std::string::npos) return true;
  }
  return false;
}

// The real focal length that the equivalent one is divided by: 100 over 50 is a crop of 2.
const Setting kFocal50{"Exif.Photo.FocalLength", TagType::Rational, 50};
constexpr TagType R = TagType::Rational;

// FNumber is taken first; failing that, an ApertureValue A gives N = 2^(A/2), so 6 gives 8, 4
// gives 4 and 1 gives the root of 2. The first row holds both tags: 7.1 shows that FNumber won,
// since the other would give 8. A rejected FNumber leaves its note even when the fallback
// succeeds.
TEST(PhotoAperture, FNumberElseApertureValueInApex) {
  struct Case {
    const char* name;
    std::vector<Setting> tags;
    double N;  // 0: none
    // Part of a note that must be there. An empty string leaves the notes unchecked; it does not
    // say that there are none.
    const char* note;
  } const cases[] = {
      {"FNumber", {{"Exif.Photo.FNumber", R, 71, 10}, {"Exif.Photo.ApertureValue", R, 6}}, 7.1, ""},
      {"ApexSixIsEight", {{"Exif.Photo.ApertureValue", R, 6}}, 8, ""},
      {"ApexOddIsRootTwo", {{"Exif.Photo.ApertureValue", R, 1}}, std::sqrt(2.0), ""},
      {"FNumberZeroFallsBackWithANote",
       {{"Exif.Photo.FNumber", R, 0}, {"Exif.Photo.ApertureValue", R, 4}},
       4,
       "FNumber : valeur hors limites"},
      {"DenominatorZero", {{"Exif.Photo.FNumber", R, 8, 0}}, 0, "FNumber : valeur hors limites"},
      {"AbsurdlyLarge", {{"Exif.Photo.FNumber", R, 4000000000}}, 0, "FNumber : valeur hors"},
      {"ApexBeyondAnyLens", {{"Exif.Photo.ApertureValue", R, 1000}}, 0, "ApertureValue : valeur"},
      {"WrongType", {{"Exif.Photo.FNumber", TagType::Short, 8}}, 0, "FNumber : type ou nombre"},
      {"WrongCount", {{"Exif.Photo.FNumber", R, 8, 1, 2}}, 0, "FNumber : type ou nombre"},
      {"SignedNegative", {{"Exif.Photo.FNumber", TagType::SRational, -8}}, 0, "type ou nombre"},
      {"None", {}, 0, "Ouverture inconnue."},
  };
  for (const Case& c : cases) {
    const PhotoInputs in = Inputs(TagsOf(c.tags));
    // Fatal on purpose: a mismatch ends the test here, so the rows after it are not run. The row's
    // name in the message tells which one failed.
    ASSERT_EQ(in.aperture.has_value(), c.N != 0) << c.name;
    if (in.aperture) {
      EXPECT_NEAR(D(*in.aperture), c.N, 1e-12) << c.name;
    }
    if (*c.note) {
      EXPECT_TRUE(Noted(in, c.note)) << c.name;
    }
  }
}

// The subject distance comes first, and a maker's tag is used when it is absent or zero. The
// makers' units differ: the Short 250 is in centimetres and gives 2.5 m, the Byte 100 gives 0.01 x
// 10^(100/40) = 3.16 m, the Long 1500 is in millimetres and gives 1.5 m. In 25000/10 the numerator
// alone counts, as millimetres, so the result is 25 m and not 2.5.
TEST(PhotoDistance, SubjectDistanceThenTheMakersCoarseOnes) {
  // The largest 32-bit unsigned value, which as a numerator stands for infinity and not for a
  // length.
  constexpr std::int64_t kAllOnes = 4294967295;
  struct Case {
    const char* name;
    std::vector<Setting> tags;
    double metres;  // 0: none, -1: infinity
    // The tag the distance must be credited to: the bare name for the standard tag, the full key
    // for a maker's.
    const char* tag;
    bool coarse;
  } const cases[] = {
      {"Subject", {{"Exif.Photo.SubjectDistance", R, 37, 10}}, 3.7, "SubjectDistance", false},
      {"SubjectAllOnesIsInfinity",
       {{"Exif.Photo.SubjectDistance", R, kAllOnes, 1}},
       -1,
       "SubjectDistance",
       false},
      {"SubjectZeroIsUnknownSoTheMaker",
       {{"Exif.Photo.SubjectDistance", R, 0},
        {"Exif.CanonSi.SubjectDistance", TagType::Short, 250}},
       2.5,
       "Exif.CanonSi.SubjectDistance",
       true},
      {"CanonInfinity",
       {{"Exif.CanonSi.SubjectDistance", TagType::Short, 65535}},
       -1,
       "Exif.CanonSi.SubjectDistance",
       true},
      {"NikonLensData",
       {{"Exif.NikonLd3.FocusDistance", TagType::Byte, 100}},
       0.01 * std::pow(10.0, 2.5),
       "Exif.NikonLd3.FocusDistance",
       true},
      {"NikonManual",
       {{"Exif.Nikon3.FocusDistance", R, 25, 10}},
       2.5,
       "Exif.Nikon3.FocusDistance",
       true},
      {"OlympusNumeratorInMm",
       {{"Exif.OlympusFi.FocusDistance", R, 25000, 10}},
       25,
       "Exif.OlympusFi.FocusDistance",
       true},
      {"OlympusInfinity",
       {{"Exif.OlympusFi.FocusDistance", R, kAllOnes, 1}},
       -1,
       "Exif.OlympusFi.FocusDistance",
       true},
      {"CasioMm",
       {{"Exif.Casio2.ObjectDistance", TagType::Long, 1500}},
       1.5,
       "Exif.Casio2.ObjectDistance",
       true},
      // Beyond a byte, as a reader other than Exiv2 could give it: 10^2500 m is no distance.
      {"NikonLensDataBeyondAByte",
       {{"Exif.NikonLd3.FocusDistance", TagType::Byte, 100000}},
       0,
       "",
       false},
      {"MakerZeroIsUnknown", {{"Exif.Casio2.ObjectDistance", TagType::Long, 0}}, 0, "", false},
      {"AbsurdSubjectThenNothing",
       {{"Exif.Photo.SubjectDistance", R, 4000000000, 1}},
       0,
       "",
       false},
  };
  for (const Case& c : cases) {
    const PhotoInputs in = Inputs(TagsOf(c.tags));
    ASSERT_EQ(in.distance.has_value(), c.metres != 0) << c.name;
    // Without a distance the general note must say so, and the row ends here because the checks
    // below read the distance.
    if (!in.distance) {
      EXPECT_TRUE(Noted(in, "Distance de mise au point inconnue.")) << c.name;
      continue;
    }
    EXPECT_EQ(in.distance->infinite, c.metres < 0) << c.name;
    // An infinite distance is recognised by its flag alone; its metres are not looked at.
    if (c.metres > 0) {
      EXPECT_NEAR(D(in.distance->metres), c.metres, 1e-9) << c.name;
    }
    EXPECT_EQ(in.distance->tag, c.tag) << c.name;
    EXPECT_EQ(in.distance->coarse, c.coarse) << c.name;
    // Comparing the two booleans checks both directions: a coarse distance must have the note, and
    // an exact one must not.
    EXPECT_EQ(Noted(in, "approximative"), c.coarse) << c.name;
  }
}

// The rows for the better sources also carry the tags of the lesser ones, so they test the order
// as well as the values. A crop gives the diagonal, 43.27 mm divided by it, which is then shared
// out in the ratio of the pixels: crop 2 gives 21.635 mm, hence sides of about 18 and 12 mm.
TEST(PhotoFormat, BodyThenFocalPlaneThenEquivalentFocalLength) {
  // 6000 pixels at 6000000/23500 per inch make 23.5 inches, or 596.9 mm. No unit tag goes with it
  // in the inch row, so the inch is also what a missing unit means.
  const Setting x{"Exif.Photo.FocalPlaneXResolution", R, 6000000, 23500};  // px per inch
  const Setting y{"Exif.Photo.FocalPlaneYResolution", R, 4000000, 15600};
  // Unit 3 is the centimetre: 6000 pixels at 2500 per cm make 2.4 cm, the 24 mm expected.
  const Setting cm{"Exif.Photo.FocalPlaneResolutionUnit", TagType::Short, 3};
  const Setting f35{"Exif.Photo.FocalLengthIn35mmFilm", TagType::Short, 100};
  struct Case {
    const char* name;
    PhotoTags tags;
    double larg, haut;  // 0: none
    // Not compared in the rows without a format, where the value only fills the field.
    FormatSource source;
  } const cases[] = {
      // 43,27 / 1,5 over 6000 x 4000 px.
      {"LensfunBody", TagsOf({x, y, f35, kFocal50}, "NIKON CORPORATION", "NIKON D7500"),
       28.84666666666667 * 6000 / std::hypot(6000.0, 4000.0),
       28.84666666666667 * 4000 / std::hypot(6000.0, 4000.0), FormatSource::Lensfun},
      {"FocalPlaneInInches", TagsOf({x, y, f35, kFocal50}, "Unknown", "Body"), 23.5 * 25.4,
       15.6 * 25.4, FormatSource::FocalPlane},
      {"FocalPlaneInCm",
       TagsOf({{"Exif.Photo.FocalPlaneXResolution", R, 2500},
               {"Exif.Photo.FocalPlaneYResolution", R, 2500},
               cm}),
       24, 16, FormatSource::FocalPlane},
      {"EquivalentIsCropTwo", TagsOf({f35, kFocal50}),
       43.27 * 6000 / 2 / std::hypot(6000.0, 4000.0), 43.27 * 4000 / 2 / std::hypot(6000.0, 4000.0),
       FormatSource::Equivalent24x36},
      {"UnitWithoutAbsoluteMeaningIgnored",
       TagsOf({x, y, {"Exif.Photo.FocalPlaneResolutionUnit", TagType::Short, 1}}), 0, 0,
       FormatSource::Option},
      {"EquivalentZeroIsUnknown", TagsOf({{f35.key, TagType::Short, 0}, kFocal50}), 0, 0,
       FormatSource::Option},
  };
  for (const Case& c : cases) {
    const PhotoInputs in = Inputs(c.tags);
    ASSERT_EQ(in.format.has_value(), c.larg != 0) << c.name;
    if (!in.format) continue;
    EXPECT_EQ(in.format->source, c.source) << c.name;
    EXPECT_NEAR(D(in.format->larg), c.larg, 1e-9) << c.name;
    EXPECT_NEAR(D(in.format->haut), c.haut, 1e-9) << c.name;
  }
}

// The pixels are 2000 wide and 3000 high, yet larg is the long side: with crop 1, about 36 mm, and
// haut about 24.
TEST(PhotoFormat, PortraitPixelsGiveTheLongSideFirstAndTheExifSizeWins) {
  PhotoTags tags = TagsOf({{"Exif.Photo.PixelXDimension", TagType::Long, 2000},
                           {"Exif.Photo.PixelYDimension", TagType::Short, 3000}},
                          "Canon", "Canon EOS 5D");
  const PhotoInputs in = Inputs(tags);
  ASSERT_TRUE(in.format);
  EXPECT_NEAR(D(in.format->larg), 43.27 * 3 / std::sqrt(13.0), 1e-12);
  EXPECT_NEAR(D(in.format->haut), 43.27 * 2 / std::sqrt(13.0), 1e-12);
  // Make and model are joined with a blank as they stand, even when the model repeats the make.
  EXPECT_EQ(in.camera, "Canon Canon EOS 5D");
}

// The recorded body alone would give crop 1 and a long side of about 36 mm; the named crop of 2
// must halve it to 18.
TEST(PhotoFormat, TheNamedBodyReplacesTheRecordedOne) {
  const PhotoInputs in = Inputs(TagsOf({}, "Canon", "Canon EOS 5D"), 2.0_ext);
  ASSERT_TRUE(in.format);
  EXPECT_EQ(in.format->source, FormatSource::Lensfun);
  EXPECT_NEAR(D(in.format->larg), 43.27 * 6000 / 2 / std::hypot(6000.0, 4000.0), 1e-12);
}

// 75 over 50 would give a crop of 1.5, but a diagonal without the ratio of the pixels gives no
// sides.
TEST(PhotoFormat, WithoutPixelsThereIsNone) {
  PhotoTags tags = TagsOf({kFocal50, {"Exif.Photo.FocalLengthIn35mmFilm", TagType::Short, 75}});
  tags.imageSize.reset();
  const PhotoInputs in = Inputs(tags);
  EXPECT_FALSE(in.format);
  EXPECT_TRUE(Noted(in, "Taille de l'image en pixels inconnue"));
  // A size with a negative side must count as no size at all.
  tags.imageSize = calvora::PixelSize{-5, 4000};
  EXPECT_FALSE(Inputs(tags).format);
}

// At a thousandth of a pixel per inch, 6000 pixels would span six million inches. No body or
// equivalent focal length is there to fall back on, so the format stays empty.
TEST(PhotoFormat, AbsurdSidesAreNoFormat) {
  const PhotoInputs in = Inputs(TagsOf({{"Exif.Photo.FocalPlaneXResolution", R, 1, 1000},
                                        {"Exif.Photo.FocalPlaneYResolution", R, 1, 1000}}));
  EXPECT_FALSE(in.format);
  EXPECT_TRUE(Noted(in, "FocalPlaneXResolution : valeur hors limites"));
}

TEST(PhotoFocal, OutOfRangeIsMissing) {
  // Both values are spelled as int64_t because a braced list in a range loop needs a single type.
  for (const std::int64_t num : {std::int64_t{0}, std::int64_t{4000000000}}) {
    const PhotoInputs in = Inputs(TagsOf({{"Exif.Photo.FocalLength", R, num}}));
    EXPECT_FALSE(in.focal) << num;
    EXPECT_TRUE(Noted(in, "FocalLength : valeur hors limites")) << num;
    EXPECT_TRUE(Noted(in, "Focale inconnue.")) << num;
  }
  const PhotoInputs in = Inputs(TagsOf({{"Exif.Photo.FocalLength", R, 185, 10}}));
  ASSERT_TRUE(in.focal);
  // 18.5 is exact in binary, so 185/10 can be compared without a tolerance.
  EXPECT_EQ(*in.focal, 18.5_ext);
}

TEST(PowerOfTwo, ExactForIntegersAndNearTheLibraryBetween) {
  EXPECT_EQ(calvora::PowerOfTwo(3.0_ext), 8.0_ext);
  EXPECT_EQ(calvora::PowerOfTwo(-2.0_ext), 0.25_ext);
  // The difference is taken in Extended and only then turned into a double. Converted first, both
  // numbers would be rounded at about 1e-16, and a bound of 1e-18 would test nothing.
  const Extended root = calvora::Sqrt(2.0_ext);
  EXPECT_LE(D(calvora::Sub(calvora::PowerOfTwo(0.5_ext), root)), 1e-18);
  EXPECT_GE(D(calvora::Sub(calvora::PowerOfTwo(0.5_ext), root)), -1e-18);
  for (const Extended x : {-10.25_ext, -0.3_ext, 0.3_ext, 3.5_ext, 21.0_ext, 63.9_ext}) {
    const double expected = std::exp2(D(x));
    // The tolerance is relative, since the results run from below 0.001 to nearly 2^64.
    EXPECT_NEAR(D(calvora::PowerOfTwo(x)), expected, expected * 1e-15) << D(x);
  }
  // An exponent of 65 must throw a CalcFault, not return a number.
  EXPECT_THROW(calvora::PowerOfTwo(65.0_ext), calvora::CalcFault);
}

}  // namespace

// In English every note is English: out-of-range and ill-typed tags, an unknown unit, no pixels,
// no focal length, aperture or distance, a maker's coarse distance.
TEST(PhotoNotes, InEnglishTheyHaveNoFrenchWord) {
  // The first photo has badly typed, negative, undivisible and unknown values; the second has no
  // tags at all.
  const std::vector<PhotoTags> photos = {
      TagsOf({{"Exif.Photo.FocalLength", TagType::Rational, -50},
              {"Exif.Photo.FNumber", TagType::Short, 8},
              {"Exif.Photo.FocalPlaneXResolution", TagType::Rational, 1, 0},
              {"Exif.Photo.FocalPlaneYResolution", TagType::Rational, 1000},
              {"Exif.Photo.FocalPlaneResolutionUnit", TagType::Short, 9}}),
      PhotoTags{},
  };
  std::size_t notes = 0;
  for (const PhotoTags& tags : photos) {
    for (const calvora::PhotoNote& note : Inputs(tags).notes) {
      const std::string english = calvora::NoteText(note, calvora::Language::English);
      // Without a language NoteText answers in French, so an equal text would be a note left
      // untranslated.
      EXPECT_NE(english, calvora::NoteText(note)) << english;
      EXPECT_EQ(calvora::FrenchWordsIn(english), std::vector<std::string>{}) << english;
      ++notes;
    }
  }
  // Guards against a loop that passes because there were hardly any notes to look at.
  EXPECT_GE(notes, 5u);
}
