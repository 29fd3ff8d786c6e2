// An input the planning tools refuse before computing anything; its message names the option.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace calvora {

struct InputError : std::runtime_error {
  InputError(std::string_view option, const std::string& problem)
      : std::runtime_error(std::string(option) + ": " + problem) {}
};

}  // namespace calvora
