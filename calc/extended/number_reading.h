// Reading a number typed by the user, with the regional decimal separator.
//
// A text is a number when it is: blanks (space only), an optional sign, digits, optionally the
// separator and digits (at least one digit or the separator in all), optionally E or e with an
// optional sign and digits (none means 0; reading stops once the exponent reaches 500),
// blanks, and nothing else. The digits form one integer built in Extended (times ten plus the
// digit, each step rounded), then scaled by ten to the power k = exponent - fraction digits,
// as up to three factors 10^(q mod 32), 10^(32*((q div 32) mod 16)), 10^(512*(q div 512)),
// each the nearest Extended, multiplied for k > 0 and divided for k < 0; sign last.
// A digit integer beyond the Extended range is an overflow: the text is unusable. A division by
// more than 10^4608 (thousands of fraction digits) divides by 10^4608 as often as needed, then
// by the remaining multiple of 10^512, so it never divides by an infinity.
//
// Examples with ',' as separator:
//   "10", " 10 ", "+10", "1E1" -> 10      ",5" -> 0.5      "5," -> 5
//   "1,5e-3" -> 0.0015                     "1E" -> 1        "," -> 0
//   unusable: "", "   ", "10.5", "1 000", "E5", "--1", "1E5000", "1E4999"
#pragma once

#include <optional>
#include <string_view>

#include "calc/extended/extended.h"

namespace calvora {

// The value of `text`, or nothing when it is not a number (too large for Extended included).
// `separator` is one character, UTF-8 encoded; an empty one matches nothing.
std::optional<Extended> ReadNumber(std::string_view text, std::string_view separator);

}  // namespace calvora
