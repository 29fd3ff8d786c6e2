// The failure of a settings save, carrying the message the application's error box shows.
#pragma once

#include <stdexcept>

namespace calvora {

// what() is the message without a closing full stop; the error box adds it.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace calvora
