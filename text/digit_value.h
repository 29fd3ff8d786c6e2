// The value of one digit character in a base up to 16, shared by every reader of numbers
// (literals, settings indexes, rich-text escapes).
#pragma once

namespace calvora {

// '0'-'9', then 'a'-'f' or 'A'-'F' for 10 to 15; -1 when `c` is no digit of `base`.
constexpr int DigitValue(char c, int base) {
  int value = 16;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

}  // namespace calvora
