// What a planning tool computes: named fields and rows of their texts, ready to be written as
// NAME=VALUE lines, CSV or JSON. An empty text is a field that could not be computed.
#pragma once

#include <string>
#include <vector>

namespace calvora {

struct Report {
  std::vector<std::string> fields;
  std::vector<std::vector<std::string>> rows;  // each as long as `fields`
};

}  // namespace calvora
