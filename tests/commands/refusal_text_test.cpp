// The message catalogue: each refusal worded for the console exactly as calvora-calc has always
// written it, and in French for the page and the window, with its values in place.
#include "commands/refusal_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/row_name.h"

namespace {

using calvora::InputError;
using calvora::MessageId;
using calvora::OptionId;
using calvora::PrintTo;

// One refusal with its two expected wordings. The rows are aggregates, so the order of the members
// is the order of the values in the table.
struct Case {
  const char* name;
  // The option, the message and the values to put into it. The option may be nullopt, as for an
  // unknown word that matches no option, and the values are left out when the wording takes none.
  InputError error;
  // Both are complete texts compared by equality. The console one starts at the option's flag,
  // without the program and command name that stand before it in a run's error output, and has no
  // line break.
  std::string console, french;
};

// The values are given in the order of their placeholders, and the two wordings need not use the
// same ones. NotAFormat takes the refused entry and then the highest one, so "12" and "11" read
// "from 0 to 11" in both. NotBeyondNear is given "2,000 m", which the French sentence shows while
// the console line only names --near. The last row holds braces in its value: a second pass of
// substitution over the result would alter them, so it fails if values are ever expanded again.
const Case kCases[] = {
    {"UnknownOptionNamesTheWord",
     {std::nullopt, MessageId::UnknownOption, {"--foo"}},
     "--foo: unknown option",
     "Option inconnue : « --foo »."},
    {"GivenTwice",
     {OptionId::Focal, MessageId::GivenTwice},
     "--focal: given more than once",
     "Focale : à ne donner qu'une fois."},
    {"NeedsOneValue",
     {OptionId::Near, MessageId::NeedsOneValue},
     "--near: needs 1 value",
     "Limite proche : une valeur est attendue."},
    {"NeedsTwoValues",
     {OptionId::Size, MessageId::NeedsTwoValues},
     "--size: needs 2 values",
     "Côtés du format : deux valeurs sont attendues."},
    {"Missing",
     {OptionId::Aperture, MessageId::Missing},
     "--aperture: missing",
     "Ouverture : une valeur est attendue."},
    {"NotANumber",
     {OptionId::Distance, MessageId::NotANumber, {"abc"}},
     "--distance: \"abc\" is not a number",
     "Distance de mise au point : « abc » n'est pas un nombre."},
    {"NotAboveZero",
     {OptionId::Coc, MessageId::NotAboveZero, {"0"}},
     "--coc: \"0\" is not above 0",
     "Cercle de confusion : doit être un nombre supérieur à 0, pas « 0 »."},
    {"NotAFormatGivesTheRange",
     {OptionId::Format, MessageId::NotAFormat, {"12", "11"}},
     "--format: \"12\" is not an entry from 0 to 11",
     "Format : « 12 » n'est pas un format de la liste (de 0 à 11)."},
    {"NotOneCharacter",
     {OptionId::Separator, MessageId::NotOneCharacter, {"ab"}},
     "--separator: \"ab\" is not one character",
     "Séparateur décimal : doit être un seul caractère, pas « ab »."},
    {"FormatOrSize",
     {OptionId::Format, MessageId::FormatOrSize},
     "--format: give either --format or --size",
     "Format : choisir un format de la liste ou donner ses deux côtés, l'un ou l'autre."},
    {"CsvWithJson",
     {OptionId::Json, MessageId::CsvWithJson},
     "--json: cannot be given with --csv",
     "JSON : ne se demande pas avec CSV."},
    {"NotBeyondFocalLength",
     {OptionId::Near, MessageId::NotBeyondFocalLength, {"0,050 m"}},
     "--near: must be beyond the focal length, 0,050 m",
     "Limite proche : doit être au-delà de la focale (0,050 m)."},
    {"NotBeyondNearGivesTheNearOnlyInFrench",
     {OptionId::Far, MessageId::NotBeyondNear, {"2,000 m"}},
     "--far: must be beyond --near",
     "Limite éloignée : doit être au-delà de la limite proche (2,000 m)."},
    {"NotBeyondFrom",
     {OptionId::To, MessageId::NotBeyondFrom, {"5,000 m"}},
     "--to: must be beyond --from",
     "Distance finale : doit être au-delà de la distance de départ (5,000 m)."},
    {"HyperfocalNotBeyondFocalLength",
     {OptionId::Aperture, MessageId::HyperfocalNotBeyondFocalLength, {"0,017 m"}},
     "--aperture: the hyperfocal distance 0,017 m is not beyond the focal length",
     "Ouverture : l'hyperfocale (0,017 m) n'est pas au-delà de la focale : choisir un nombre N "
     "plus petit."},
    {"TooManyShots",
     {OptionId::Near, MessageId::TooManyShots, {"1000"}},
     "--near: the stack would take more than 1000 shots",
     "Limite proche : la série prendrait plus de 1000 vues : choisir une limite proche plus "
     "éloignée."},
    {"TooManyShotsBetween",
     {OptionId::Far, MessageId::TooManyShotsBetween, {"1000"}},
     "--far: the stack would take more than 1000 shots",
     "Limite éloignée : la série prendrait plus de 1000 vues : choisir des limites plus proches "
     "l'une de l'autre."},
    {"OneCircleRule",
     {OptionId::Pixels, MessageId::OneCircleRule},
     "--pixels: give only one of --coc, --print and --pixels",
     "Pixels du grand côté : le cercle de confusion se choisit d'une seule façon : imposé, "
     "d'après un tirage ou d'après les pixels."},
    {"PixelKWithoutPixels",
     {OptionId::PixelK, MessageId::PixelKWithoutPixels},
     "--pixel-k: only with --pixels",
     "Pixels par cercle : ne se donne qu'avec le nombre de pixels du grand côté."},
    {"FormatBOrSizeB",
     {OptionId::FormatB, MessageId::FormatBOrSizeB},
     "--format-b: give either --format-b or --size-b",
     "Format B : choisir le format B dans la liste ou donner ses deux côtés, l'un ou l'autre."},
    {"AtFocusDistance",
     {OptionId::Background, MessageId::AtFocusDistance, {"2,000 m"}},
     "--background: must differ from the focus distance, 2,000 m",
     "Distance de l'arrière-plan : doit différer de la distance de mise au point (2,000 m)."},
    {"NotBeyondFocalLengthB",
     {OptionId::Distance, MessageId::NotBeyondFocalLengthB, {"0,03786 m"}},
     "--distance: must be beyond the focal length on format B, 0,03786 m",
     "Distance de mise au point : doit être au-delà de la focale sur le format B (0,03786 m)."},
    // A value is put in as it is, even when it looks like a placeholder.
    {"ValueKeptVerbatim",
     {OptionId::Focal, MessageId::NotANumber, {"{1}{0}"}},
     "--focal: \"{1}{0}\" is not a number",
     "Focale : « {1}{0} » n'est pas un nombre."},
};

// Holds no state of its own; TEST_P needs the class to hand each row to the test through GetParam.
class RefusalText : public testing::TestWithParam<Case> {};

// Both wordings are made from the same InputError, so a row also shows that the option is named by
// its flag on the console and by its French label in the sentence: --near against "Limite proche".
TEST_P(RefusalText, WordsTheConsoleLineAndTheFrenchSentence) {
  const Case& c = GetParam();
  // The language is passed explicitly because the console has French lines too; RefusalSentence
  // takes no language.
  EXPECT_EQ(calvora::ConsoleText(c.error, calvora::Language::English), c.console);
  EXPECT_EQ(calvora::RefusalSentence(c.error), c.french);
}

// Makes a separate test of each row, so one wrong wording does not hide the others. GoogleTest
// requires the names made by the last argument to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Catalogue, RefusalText, testing::ValuesIn(kCases), calvora::RowName());

// At a field, a text that is not a number is followed by what the field takes, an empty one is
// missing, and the other sentences stay as they are.
TEST(FieldSentence, SaysWhatTheFieldAccepts) {
  using calvora::FieldSentence;
  using calvora::Kind;
  // The refusal comes first, unchanged, and the hint is added after its full stop. The hint
  // depends on the Kind passed in, not on the option.
  EXPECT_EQ(FieldSentence({OptionId::Focal, MessageId::NotANumber, {"5x"}}, Kind::Number),
            "Focale : « 5x » n'est pas un nombre. Attendu : un nombre supérieur à 0.");
  // A field that takes a list gets the plural hint and is told the separator, though the refusal
  // quotes only the one word that failed.
  EXPECT_EQ(
      FieldSentence({OptionId::Aperture, MessageId::NotANumber, {"8x"}}, Kind::Numbers),
      "Ouverture : « 8x » n'est pas un nombre. Attendu : un ou plusieurs nombres supérieurs à "
      "0, séparés par des espaces.");
  // Here the hint must also say that the field may be left empty, which stands for infinity.
  EXPECT_EQ(
      FieldSentence({OptionId::Far, MessageId::NotANumber, {"x"}}, Kind::NumberOrInf),
      "Limite éloignée : « x » n'est pas un nombre. Attendu : un nombre supérieur à 0, ou rien "
      "pour l'infini.");
  // The error is still NotANumber, but with an empty text; quoting nothing would make no sense, so
  // the sentence becomes the one for a missing value and the hint for two sides is left out.
  EXPECT_EQ(FieldSentence({OptionId::Size, MessageId::NotANumber, {""}}, Kind::Sides),
            "Côtés du format : une valeur est attendue.");
  // Same Kind as the first case but no hint: the sentence already says that the number must be
  // above 0, and a hint would say it twice.
  EXPECT_EQ(FieldSentence({OptionId::Coc, MessageId::NotAboveZero, {"0"}}, Kind::Number),
            "Cercle de confusion : doit être un nombre supérieur à 0, pas « 0 ».");
}

// Every message has its own row with both wordings; the French one never shows a console flag.
TEST(RefusalCatalogue, EveryMessageHasBothWordings) {
  // Walks the catalogue by number, so it relies on the MessageId values running from 0 to
  // kMessageIdCount - 1 without gaps. It also reaches messages that have no row in kCases, though
  // it checks only the form of their wording, not the words.
  for (int k = 0; k < calvora::kMessageIdCount; ++k) {
    const auto id = static_cast<MessageId>(k);
    const calvora::MessageWording& w = calvora::WordingOf(id);
    // Catches a row that is out of step with the enumeration: with two rows swapped, both texts
    // would still be present but would belong to the wrong refusals.
    EXPECT_EQ(w.id, id) << k;
    EXPECT_FALSE(w.console.empty()) << k;
    EXPECT_FALSE(w.french.empty()) << k;
    // Searches for the two hyphens anywhere in the sentence, since a flag could stand in the
    // middle of it; a single hyphen, as in "au-delà", passes.
    EXPECT_EQ(w.french.find("--"), std::string_view::npos) << w.french;
    // The full stop matters beyond style: FieldSentence may put its "Attendu" sentence straight
    // after this one.
    EXPECT_EQ(w.french.back(), '.') << w.french;
  }
}

}  // namespace
