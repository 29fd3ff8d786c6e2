// The words of a refused planning input: the console's English line as calvora-calc has always
// written it, and the French sentence the page and the desktop window show at the field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/planning/input_error.h"

namespace calvora {

// A message's two wordings; "{0}", "{1}" stand for its values.
struct MessageWording {
  MessageId id;
  std::string_view console;  // after "--near: "
  std::string_view french;   // after "Limite proche : ", or the whole sentence without an option
};
const MessageWording& WordingOf(MessageId id);

// "--near: must be beyond the focal length, 0,050 m"
std::string ConsoleText(const InputError& error);
// "Limite proche : doit être au-delà de la focale (0,050 m)."
std::string FrenchText(const InputError& error);

}  // namespace calvora
