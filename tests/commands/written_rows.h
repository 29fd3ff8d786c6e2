// Reading back what the planning commands write, for tests that check it against their own
// computation: NAME=VALUE lines as cells, and a written distance as its value and how far the
// text may be from it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace calvora::testing_rows {

// Each line's values, in the order of its fields.
inline std::vector<std::vector<std::string>> Cells(const std::string& lines) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) {
      cells.push_back(field.substr(field.find('=') + 1));
    }
    rows.push_back(cells);
  }
  return rows;
}

struct Written {
  double value, tolerance;  // tolerance: half a unit of its last significant digit
};

// A number written with a decimal comma, with four significant digits and the zeros after them
// written to fill the decimals ("13,710", "0,6061"), or more digits ("0,060120").
inline Written ReadWritten(std::string text) {
  const std::size_t comma = text.find(',');
  const std::size_t decimals = comma == std::string::npos ? 0 : text.size() - comma - 1;
  if (comma != std::string::npos) text[comma] = '.';
  const double value = std::stod(text);
  const double lastDigit = std::pow(10.0, std::floor(std::log10(value)) - 3);
  return {value, 0.5 * std::max(lastDigit, std::pow(10.0, -static_cast<double>(decimals)))};
}

// A distance "<number> <unit>" ("10,420 m", "34,180 ft"); `unit` empty when the text is none.
inline Written ReadDistance(const std::string& text, std::string* unit) {
  const std::size_t blank = text.find(' ');
  *unit = blank == std::string::npos ? "" : text.substr(blank + 1);
  return ReadWritten(text.substr(0, blank));
}

}  // namespace calvora::testing_rows
