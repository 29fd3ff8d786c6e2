// What a planning tool computes: named fields and rows of their texts, ready to be written as
// NAME=VALUE lines, CSV or JSON. An empty text is a field that could not be computed. Beside
// each text, what it stands for (a Figure), so that a front end can write it as a plain number or
// with its distances in feet.
#pragma once

#include <string>
#include <vector>

#include "calc/extended/extended.h"

namespace calvora {

struct Figure {
  enum class Kind {
    Text,      // a word, a name or a sentence without distances: written as it stands
    Number,    // `value`: an f-number, a count, a ratio, millimetres or a percentage
    Length,    // `value` metres, with `digits` significant digits below 1 m
    Depth,     // a depth of field of `value` metres: "< 1 mm" below 1 mm
    Infinite,  // a limit or a depth at infinity: the text is its word ("Infini", "Infinie")
    Sentence,  // `pattern`, in which {0}, {1}... stand for the lengths `parts`
  };
  Kind kind = Kind::Text;
  Extended value{};
  int digits = 4;
  std::string pattern;
  std::vector<Figure> parts;
};

inline Figure NumberFigure(Extended value) {
  return {Figure::Kind::Number, value, 4, {}, {}};
}
inline Figure LengthFigure(Extended metres, int digits = 4) {
  return {Figure::Kind::Length, metres, digits, {}, {}};
}

struct Report {
  std::vector<std::string> fields;
  std::vector<std::vector<std::string>> rows;  // each as long as `fields`
  // Each row's figures, as long as its texts; a row without them, or a text without its figure,
  // is taken as text.
  std::vector<std::vector<Figure>> figures = {};
};

}  // namespace calvora
