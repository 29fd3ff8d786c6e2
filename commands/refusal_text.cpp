// The message catalogue of refused planning input.
#include "commands/refusal_text.h"

#include "text/catalogue.h"
#include "text/slots.h"

namespace calvora {

namespace {

// Turns an InputError into text, from a table holding two French wordings per message: a terse
// fragment for the console and a sentence for a field. WordingOf picks the entry, Filled puts the
// error's values into its {0} and {1}, and the option's name or word goes in front. The French
// text is also what Translated looks up, under the same context, "console" or "planning", as the
// CALVORA_TEXT around it. FieldSentence builds on RefusalSentence and adds a hint from Accepted.
constexpr MessageWording kWordings[] = {
    {MessageId::UnknownOption, CALVORA_TEXT("console", "option inconnue"),
     CALVORA_TEXT("planning", "Option inconnue : « {0} ».")},
    {MessageId::GivenTwice, CALVORA_TEXT("console", "donnée plus d'une fois"),
     CALVORA_TEXT("planning", "à ne donner qu'une fois.")},
    {MessageId::NeedsOneValue, CALVORA_TEXT("console", "attend 1 valeur"),
     CALVORA_TEXT("planning", "une valeur est attendue.")},
    {MessageId::NeedsTwoValues, CALVORA_TEXT("console", "attend 2 valeurs"),
     CALVORA_TEXT("planning", "deux valeurs sont attendues.")},
    {MessageId::Missing, CALVORA_TEXT("console", "manquante"),
     CALVORA_TEXT("planning", "une valeur est attendue.")},
    {MessageId::NotANumber, CALVORA_TEXT("console", "« {0} » n'est pas un nombre"),
     CALVORA_TEXT("planning", "« {0} » n'est pas un nombre.")},
    {MessageId::NotAboveZero, CALVORA_TEXT("console", "« {0} » n'est pas supérieur à 0"),
     CALVORA_TEXT("planning", "doit être un nombre supérieur à 0, pas « {0} ».")},
    {MessageId::NotAFormat, CALVORA_TEXT("console", "« {0} » n'est pas une entrée de 0 à {1}"),
     CALVORA_TEXT("planning", "« {0} » n'est pas un format de la liste (de 0 à {1}).")},
    {MessageId::NotOneCharacter, CALVORA_TEXT("console", "« {0} » n'est pas un seul caractère"),
     CALVORA_TEXT("planning", "doit être un seul caractère, pas « {0} ».")},
    {MessageId::AmbiguousSeparator,
     CALVORA_TEXT(
         "console",
         "« {0} » rendrait les nombres ambigus : ni un chiffre, ni un signe, ni e, E, ni un blanc"),
     CALVORA_TEXT("planning",
                  "« {0} » rendrait les nombres ambigus : ni un chiffre, ni un signe, ni e, E, ni "
                  "un blanc.")},
    {MessageId::FormatOrSize, CALVORA_TEXT("console", "donner --format ou --size, l'un ou l'autre"),
     CALVORA_TEXT("planning",
                  "choisir un format de la liste ou donner ses deux côtés, l'un ou l'autre.")},
    {MessageId::CsvWithJson, CALVORA_TEXT("console", "ne se donne pas avec --csv"),
     CALVORA_TEXT("planning", "ne se demande pas avec CSV.")},
    {MessageId::NotBeyondFocalLength,
     CALVORA_TEXT("console", "doit être au-delà de la focale, {0}"),
     CALVORA_TEXT("planning", "doit être au-delà de la focale ({0}).")},
    {MessageId::NotBeyondNear, CALVORA_TEXT("console", "doit être au-delà de --near"),
     CALVORA_TEXT("planning", "doit être au-delà de la limite proche ({0}).")},
    {MessageId::NotBeyondFrom, CALVORA_TEXT("console", "doit être au-delà de --from"),
     CALVORA_TEXT("planning", "doit être au-delà de la distance de départ ({0}).")},
    {MessageId::HyperfocalNotBeyondFocalLength,
     CALVORA_TEXT("console", "l'hyperfocale {0} n'est pas au-delà de la focale"),
     CALVORA_TEXT(
         "planning",
         "l'hyperfocale ({0}) n'est pas au-delà de la focale : choisir un nombre N plus petit.")},
    {MessageId::TooManyShots, CALVORA_TEXT("console", "la série prendrait plus de {0} vues"),
     CALVORA_TEXT(
         "planning",
         "la série prendrait plus de {0} vues : choisir une limite proche plus éloignée.")},
    {MessageId::TooManyShotsBetween, CALVORA_TEXT("console", "la série prendrait plus de {0} vues"),
     CALVORA_TEXT("planning",
                  "la série prendrait plus de {0} vues : choisir des limites plus proches l'une de "
                  "l'autre.")},
    {MessageId::OneCircleRule,
     CALVORA_TEXT("console", "ne donner qu'une de --coc, --print et --pixels"),
     CALVORA_TEXT("planning",
                  "le cercle de confusion se choisit d'une seule façon : imposé, d'après un tirage "
                  "ou d'après "
                  "les pixels.")},
    {MessageId::PixelKWithoutPixels, CALVORA_TEXT("console", "seulement avec --pixels"),
     CALVORA_TEXT("planning", "ne se donne qu'avec le nombre de pixels du grand côté.")},
    {MessageId::FormatBOrSizeB,
     CALVORA_TEXT("console", "donner --format-b ou --size-b, l'un ou l'autre"),
     CALVORA_TEXT("planning",
                  "choisir le format B dans la liste ou donner ses deux côtés, l'un ou l'autre.")},
    {MessageId::AtFocusDistance,
     CALVORA_TEXT("console", "doit différer de la distance de mise au point, {0}"),
     CALVORA_TEXT("planning", "doit différer de la distance de mise au point ({0}).")},
    {MessageId::NotBeyondFocalLengthB,
     CALVORA_TEXT("console", "doit être au-delà de la focale sur le format B, {0}"),
     CALVORA_TEXT("planning", "doit être au-delà de la focale sur le format B ({0}).")},
    {MessageId::NotAUnit, CALVORA_TEXT("console", "« {0} » n'est ni m ni ft"),
     CALVORA_TEXT("planning", "« {0} » n'est pas une unité : m ou ft.")},
    {MessageId::UnknownCamera,
     CALVORA_TEXT("console", "« {0} » n'est pas un appareil de la base Lensfun"),
     CALVORA_TEXT("planning", "« {0} » n'est pas un appareil de la base Lensfun.")},
    {MessageId::NoFiles, CALVORA_TEXT("console", "aucune photo n'est donnée"),
     CALVORA_TEXT("planning", "Aucune photo n'est donnée.")},
    {MessageId::NotAPaper, CALVORA_TEXT("console", "« {0} » n'est ni a4 ni card"),
     CALVORA_TEXT("planning", "« {0} » n'est pas un papier : a4 ou card.")},
    {MessageId::PaperWithoutPdf, CALVORA_TEXT("console", "seulement avec --pdf"),
     CALVORA_TEXT("planning", "ne se donne qu'avec un fichier PDF.")},
};

// Says what a field takes, in French that the caller still has to translate. FieldSentence asks
// for it only when a non-empty text was refused as not a number. Kinds without a sentence of their
// own share the last one.
std::string_view Accepted(Kind kind) {
  switch (kind) {
    case Kind::Numbers:
      return CALVORA_TEXT(
          "planning", "Attendu : un ou plusieurs nombres supérieurs à 0, séparés par des espaces.");
    case Kind::NumberOrInf:
      return CALVORA_TEXT("planning", "Attendu : un nombre supérieur à 0, ou rien pour l'infini.");
    case Kind::NumbersOrInf:
      // A list needs the word inf for infinity, where a single number is simply left blank: among
      // values separated by spaces, an empty one could not be seen.
      return CALVORA_TEXT(
          "planning",
          "Attendu : un ou plusieurs nombres supérieurs à 0 ou « inf » pour l'infini, séparés "
          "par des espaces.");
    case Kind::Print:
      return CALVORA_TEXT(
          "planning",
          "Attendu : deux nombres supérieurs à 0, le grand côté du tirage et la distance de "
          "vue, en cm.");
    case Kind::Pixels:
      return CALVORA_TEXT("planning", "Attendu : un nombre de pixels supérieur à 0.");
    // Naming these kinds instead of writing a default label lets a compiler that warns of
    // unhandled enumerators point at a new Kind.
    case Kind::Index:
    case Kind::Sides:
    case Kind::Number:
    case Kind::Character:
    case Kind::Word:
    case Kind::Text:
    case Kind::Flag:
      break;
  }
  return CALVORA_TEXT("planning", "Attendu : un nombre supérieur à 0.");
}

}  // namespace

// Searches from the top and returns a reference into the constant table, valid for the whole run.
// An id without an entry would come out as the first one, UnknownOption, so the place of that
// entry matters.
const MessageWording& WordingOf(MessageId id) {
  for (const MessageWording& w : kWordings) {
    if (w.id == id) return w;
  }
  return kWordings[0];  // every id has its wording: the catalogue's test checks it
}

// Joins a subject and a fragment. Without an option the first value is the subject: UnknownOption
// with the value --foo gives "--foo : option inconnue", so that console wording needs no {0}. With
// neither option nor value the subject is empty.
std::string ConsoleText(const InputError& error, Language language) {
  const std::string subject = error.option
                                  ? std::string(OptionOf(*error.option).name)
                                  : (error.values.empty() ? std::string() : error.values.front());
  // Two slot styles are in use: Filled takes {0} and {1}, counted from zero, and WithValues takes
  // %1 and %2, counted from one. NotAFormat with the values 99 and 30 gives "« 99 » n'est pas une
  // entrée de 0 à 30".
  const std::string said =
      Filled(Translated(language, "console", WordingOf(error.message).console), error.values);
  return WithValues(Translated(language, "console", CALVORA_TEXT("console", "%1 : %2")),
                    {subject, said});
}

// Fills the planning wording and, if the error names an option, puts that option's translated word
// in front. Wordings meant to follow a word therefore start in lower case, while UnknownOption and
// NoFiles read as full sentences and start with a capital.
std::string RefusalSentence(const InputError& error, Language language) {
  const std::string sentence =
      Filled(Translated(language, "planning", WordingOf(error.message).french), error.values);
  if (!error.option) return sentence;
  return WithValues(Translated(language, "planning", CALVORA_TEXT("planning", "%1 : %2")),
                    {Translated(language, "planning", OptionOf(*error.option).word), sentence});
}

// There are three outcomes: a message other than NotANumber passes through as RefusalSentence
// words it, an empty text is reworded as Missing, and the rest get the hint from Accepted.
std::string FieldSentence(const InputError& error, Kind kind, Language language) {
  if (error.message != MessageId::NotANumber) return RefusalSentence(error, language);
  // The list is tested before its first value, since front() on an empty vector is undefined.
  if (error.values.empty() || error.values.front().empty()) {
    // Keeping the option lets the field's word still lead: "Focale : une valeur est attendue." No
    // values are passed, as this wording has no slot.
    return RefusalSentence(InputError(error.option, MessageId::Missing), language);
  }
  return RefusalSentence(error, language) + " " +
         std::string(Translated(language, "planning", Accepted(kind)));
}

}  // namespace calvora
