// The words of a refused planning input, in French or in their English from the catalogue: the
// console's terse line, and the sentence the page and the desktop window show at the field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/input_error.h"
#include "commands/option_table.h"
#include "text/language.h"

namespace calvora {

// A message's two wordings; "{0}", "{1}" stand for its values.
struct MessageWording {
  MessageId id;
  std::string_view console;  // after "--near : "; English after "--near: "
  std::string_view french;   // after "Limite proche : ", or the whole sentence without an option
};
const MessageWording& WordingOf(MessageId id);

// "--near : doit être au-delà de la focale, 0,050 m"; in English
// "--near: must be beyond the focal length, 0,050 m"
std::string ConsoleText(const InputError& error, Language language = Language::French);
// "Limite proche : doit être au-delà de la focale (0,050 m)."; in English
// "Near limit: must be beyond the focal length (0,050 m)."
std::string RefusalSentence(const InputError& error, Language language = Language::French);

// The sentence at a refused field that takes `kind`: RefusalSentence, followed by what the field
// accepts where the text does not say it. An empty text is said to be missing rather than not a
// number. "Focale : « 5x » n'est pas un nombre. Attendu : un nombre supérieur à 0."
std::string FieldSentence(const InputError& error, Kind kind, Language language = Language::French);

}  // namespace calvora
