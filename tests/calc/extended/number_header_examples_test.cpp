// The examples written in the comments of number_reading.h and number_display.h are read from
// the headers themselves and checked, so the comments cannot drift from the code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "calc/extended/number_display.h"
#include "calc/extended/number_reading.h"
#include "tests/calc/extended/nearest_extended.h"

namespace calvora {
namespace {

// Turns header comments into test cases. Lines that begin with // in the first column are
// collected without the slashes, regular expressions pick out the examples, and these are run
// through the reader or the formatters with a comma as separator. An unreadable header fails here
// but does not stop the test; it then yields no lines, so the example counts at the end of each
// test fail as well.
std::vector<std::string> CommentLines(const std::string& header) {
  std::ifstream file(std::string(CALVORA_SOURCE_DIR) + "/calc/extended/" + header);
  EXPECT_TRUE(file.good()) << header;
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("//", 0) == 0) lines.push_back(line.substr(2));
  }
  return lines;
}

// Returns copies without the quotes, so the result may outlive the string searched. A backslash
// has no special meaning, and a text ends at the next quote.
std::vector<std::string> QuotedTexts(const std::string& s) {
  static const std::regex kQuoted("\"([^\"]*)\"");
  std::vector<std::string> texts;
  for (std::sregex_iterator it(s.begin(), s.end(), kQuoted), end; it != end; ++it) {
    texts.push_back((*it)[1]);
  }
  return texts;
}

// One value may follow several texts: a line holding "10", "+10" -> 10 checks both texts against
// 10. The value runs up to the next blank.
TEST(HeaderExamples, ReadingExamplesHold) {
  // "a", "b" -> value   or   unusable: "a", "b"
  static const std::regex kGroup("((?:\"[^\"]*\",? ?)+)-> (\\S+)");
  int usable = 0;
  int unusable = 0;
  for (const std::string& line : CommentLines("number_reading.h")) {
    // Such a line is used up here: every quoted text on it must read as nothing, and it is not
    // searched for value examples.
    if (line.find("unusable:") != std::string::npos) {
      for (const std::string& text : QuotedTexts(line)) {
        EXPECT_EQ(ReadNumber(text, ","), std::nullopt) << '"' << text << '"';
        ++unusable;
      }
      continue;
    }
    for (std::sregex_iterator it(line.begin(), line.end(), kGroup), end; it != end; ++it) {
      const Extended expected = NearestExtended((*it)[2]);
      for (const std::string& text : QuotedTexts((*it)[1])) {
        EXPECT_EQ(ReadNumber(text, ","), expected) << '"' << text << '"';
        ++usable;
      }
    }
  }
  // Without these counts a change in the headers' wording could leave the loops with nothing to
  // compare and the test would still pass.
  EXPECT_GT(usable, 0) << "no usable example found in number_reading.h";
  EXPECT_GT(unusable, 0) << "no unusable example found in number_reading.h";
}

TEST(HeaderExamples, DisplayExamplesHold) {
  // "(P,D):" starts fixed examples, "(P):" general ones; then value -> "text" pairs.
  static const std::regex kMode("\\((\\d+)(?:,(\\d+))?\\):");
  static const std::regex kPair("(-?[0-9.]+) -> \"([^\"]*)\"");
  // Kept across lines, so a notation holds for the examples on following lines until another one
  // is named.
  int precision = 0;
  int decimals = -1;
  int fixed = 0;
  int general = 0;
  for (const std::string& line : CommentLines("number_display.h")) {
    std::smatch mode;
    if (std::regex_search(line, mode, kMode)) {
      precision = std::stoi(mode[1]);
      // "(4,3):" sets decimals to 3; "(4):" leaves the second group unmatched and sets -1, which
      // selects FormatGeneral below.
      decimals = mode[2].matched ? std::stoi(mode[2]) : -1;
    }
    for (std::sregex_iterator it(line.begin(), line.end(), kPair), end; it != end; ++it) {
      // The precision is still 0 until a notation has been seen, so this stops the test at an
      // example that has none.
      ASSERT_GT(precision, 0) << "example before its notation: " << line;
      const Extended value = NearestExtended((*it)[1]);
      const std::string expected = (*it)[2];
      if (decimals >= 0) {
        EXPECT_EQ(FormatFixed(value, precision, decimals, ","), expected) << (*it)[1];
        ++fixed;
      } else {
        EXPECT_EQ(FormatGeneral(value, precision, ","), expected) << (*it)[1];
        ++general;
      }
    }
  }
  EXPECT_GT(fixed, 0) << "no fixed example found in number_display.h";
  EXPECT_GT(general, 0) << "no general example found in number_display.h";
}

}  // namespace
}  // namespace calvora
