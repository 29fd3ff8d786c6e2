// The failure of a settings save, carrying the message the application's error box shows.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "text/catalogue.h"

namespace calvora {

// what() is the French message without a closing full stop (the error box adds it): `pattern`,
// a text of the catalogue's "errors" context, with its "%1" replaced by `argument`. A window
// in another language translates the pattern and puts the argument in again.
class SettingsError : public std::runtime_error {
 public:
  SettingsError(std::string_view pattern, std::string argument = {})
      : std::runtime_error(Filled(pattern, argument)),
        pattern_(pattern),
        argument_(std::move(argument)) {}

  std::string_view pattern() const { return pattern_; }
  const std::string& argument() const { return argument_; }

 private:
  static std::string Filled(std::string_view pattern, const std::string& argument) {
    std::string text(pattern);
    if (const std::size_t at = text.find("%1"); at != std::string::npos) {
      text.replace(at, 2, argument);
    }
    return text;
  }

  std::string_view pattern_;
  std::string argument_;
};

}  // namespace calvora
