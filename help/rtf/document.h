// The plain document model the rich-text reader produces: paragraphs with their layout, made of
// runs of text that share one character format. Text is UTF-8; lengths are in twips.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calvora::rtf {

// A tab is '\t'; a line break inside a paragraph is U+2028.

struct Colour {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Colour&) const = default;
};

enum class VerticalAlign { Normal, Superscript, Subscript };

struct CharFormat {
  std::string fontFamily;  // empty: the document's default font
  int halfPoints = 24;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  VerticalAlign verticalAlign = VerticalAlign::Normal;
  std::optional<Colour> colour;  // none: the automatic colour (the viewer's text colour)
  bool operator==(const CharFormat&) const = default;
};

enum class Alignment { Left, Centre, Right, Justify };

struct ParagraphFormat {
  Alignment alignment = Alignment::Left;
  int leftIndent = 0;
  int firstLineIndent = 0;  // relative to leftIndent; negative for a hanging indent
  int rightIndent = 0;
  int spaceBefore = 0;
  int spaceAfter = 0;
  std::vector<int> tabStops;  // from the text area's left edge, where a zero indent starts
  bool bullet = false;        // belongs to a bullet list
  bool operator==(const ParagraphFormat&) const = default;
};

struct Run {
  std::string text;
  CharFormat format;
  bool operator==(const Run&) const = default;
};

struct Paragraph {
  ParagraphFormat format;
  // The list marker shown before the text, tab included ("•\t"); empty outside lists.
  std::string marker;
  // The format of an empty paragraph's line, and of the marker.
  CharFormat endFormat;
  std::vector<Run> runs;

  std::string text() const;  // the runs' texts joined
};

struct Document {
  std::vector<Paragraph> paragraphs;
  int defaultTabWidth = 720;
};

}  // namespace calvora::rtf
