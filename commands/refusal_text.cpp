// The message catalogue of refused planning input.
#include "commands/refusal_text.h"

#include <cstddef>

namespace calvora {

namespace {

constexpr MessageWording kWordings[] = {
    {MessageId::UnknownOption, "unknown option", "Option inconnue : « {0} »."},
    {MessageId::GivenTwice, "given more than once", "à ne donner qu'une fois."},
    {MessageId::NeedsOneValue, "needs 1 value", "une valeur est attendue."},
    {MessageId::NeedsTwoValues, "needs 2 values", "deux valeurs sont attendues."},
    {MessageId::Missing, "missing", "une valeur est attendue."},
    {MessageId::NotANumber, "\"{0}\" is not a number", "« {0} » n'est pas un nombre."},
    {MessageId::NotAboveZero, "\"{0}\" is not above 0",
     "doit être un nombre supérieur à 0, pas « {0} »."},
    {MessageId::NotAFormat, "\"{0}\" is not an entry from 0 to {1}",
     "« {0} » n'est pas un format de la liste (de 0 à {1})."},
    {MessageId::NotOneCharacter, "\"{0}\" is not one character",
     "doit être un seul caractère, pas « {0} »."},
    {MessageId::AmbiguousSeparator,
     "\"{0}\" would make numbers ambiguous: not a digit, a sign, e, E or a blank",
     "« {0} » rendrait les nombres ambigus : ni un chiffre, ni un signe, ni e, E, ni un blanc."},
    {MessageId::FormatOrSize, "give either --format or --size",
     "choisir un format de la liste ou donner ses deux côtés, l'un ou l'autre."},
    {MessageId::CsvWithJson, "cannot be given with --csv", "ne se demande pas avec CSV."},
    {MessageId::NotBeyondFocalLength, "must be beyond the focal length, {0}",
     "doit être au-delà de la focale ({0})."},
    {MessageId::NotBeyondNear, "must be beyond --near",
     "doit être au-delà de la limite proche ({0})."},
    {MessageId::NotBeyondFrom, "must be beyond --from",
     "doit être au-delà de la distance de départ ({0})."},
    {MessageId::HyperfocalNotBeyondFocalLength,
     "the hyperfocal distance {0} is not beyond the focal length",
     "l'hyperfocale ({0}) n'est pas au-delà de la focale : choisir un nombre N plus petit."},
    {MessageId::TooManyShots, "the stack would take more than {0} shots",
     "la série prendrait plus de {0} vues : choisir une limite proche plus éloignée."},
    {MessageId::TooManyShotsBetween, "the stack would take more than {0} shots",
     "la série prendrait plus de {0} vues : choisir des limites plus proches l'une de l'autre."},
    {MessageId::OneCircleRule, "give only one of --coc, --print and --pixels",
     "le cercle de confusion se choisit d'une seule façon : imposé, d'après un tirage ou d'après "
     "les pixels."},
    {MessageId::PixelKWithoutPixels, "only with --pixels",
     "ne se donne qu'avec le nombre de pixels du grand côté."},
    {MessageId::FormatBOrSizeB, "give either --format-b or --size-b",
     "choisir le format B dans la liste ou donner ses deux côtés, l'un ou l'autre."},
    {MessageId::AtFocusDistance, "must differ from the focus distance, {0}",
     "doit différer de la distance de mise au point ({0})."},
    {MessageId::NotBeyondFocalLengthB, "must be beyond the focal length on format B, {0}",
     "doit être au-delà de la focale sur le format B ({0})."},
};

// `text` with each "{k}" replaced by values[k].
std::string Filled(std::string_view text, const std::vector<std::string>& values) {
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const bool slot = text[k] == '{' && k + 2 < text.size() && text[k + 2] == '}' &&
                      text[k + 1] >= '0' && text[k + 1] <= '9';
    const auto index = slot ? static_cast<std::size_t>(text[k + 1] - '0') : values.size();
    if (index < values.size()) {
      out += values[index];
      k += 2;
    } else {
      out += text[k];
    }
  }
  return out;
}

std::string_view Accepted(Kind kind) {
  switch (kind) {
    case Kind::Numbers:
      return "Attendu : un ou plusieurs nombres supérieurs à 0, séparés par des espaces.";
    case Kind::NumberOrInf:
      return "Attendu : un nombre supérieur à 0, ou rien pour l'infini.";
    case Kind::NumbersOrInf:
      return "Attendu : un ou plusieurs nombres supérieurs à 0 ou « inf » pour l'infini, séparés "
             "par des espaces.";
    case Kind::Print:
      return "Attendu : deux nombres supérieurs à 0, le grand côté du tirage et la distance de "
             "vue, en cm.";
    case Kind::Pixels:
      return "Attendu : un nombre de pixels supérieur à 0.";
    case Kind::Index:
    case Kind::Sides:
    case Kind::Number:
    case Kind::Character:
    case Kind::Flag:
      break;
  }
  return "Attendu : un nombre supérieur à 0.";
}

}  // namespace

const MessageWording& WordingOf(MessageId id) {
  for (const MessageWording& w : kWordings) {
    if (w.id == id) return w;
  }
  return kWordings[0];  // every id has its wording: the catalogue's test checks it
}

std::string ConsoleText(const InputError& error) {
  const std::string subject = error.option
                                  ? std::string(OptionOf(*error.option).name)
                                  : (error.values.empty() ? std::string() : error.values.front());
  return subject + ": " + Filled(WordingOf(error.message).console, error.values);
}

std::string FrenchText(const InputError& error) {
  const std::string sentence = Filled(WordingOf(error.message).french, error.values);
  if (!error.option) return sentence;
  return std::string(OptionOf(*error.option).word) + " : " + sentence;
}

std::string FieldSentence(const InputError& error, Kind kind) {
  if (error.message != MessageId::NotANumber) return FrenchText(error);
  if (error.values.empty() || error.values.front().empty()) {
    return FrenchText(InputError(error.option, MessageId::Missing));
  }
  return FrenchText(error) + " " + std::string(Accepted(kind));
}

}  // namespace calvora
