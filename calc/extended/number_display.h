// Writing numbers for the result boxes, with the regional decimal separator (one character,
// UTF-8 encoded).
//
// The value is first taken to 18 significant digits, rounded to nearest; every rounding to
// fewer digits works on that form, half away from zero. A value that rounds to zero has no sign.
// Precisions are taken between 1 and 18; a value that is not finite gives the empty text.
//
// FormatFixed(v, P, D): rounded to D decimals or P significant digits, whichever is coarser,
// written with exactly D decimals (and no separator when D is 0); a rounded magnitude of 10^P or
// more is written FormatGeneral(v, P) instead.
//   (4,3): 14.8809 -> "14,880"  1234.5 -> "1235,000"  9999.7 -> "1E4"  12345.678 -> "1,235E4"
//          0.0005 -> "0,001"  -0.0004 -> "0,000"  -0.0006 -> "-0,001"
//   (2,4): 0.03 -> "0,0300"  0.00391 -> "0,0039"  12.34 -> "12,0000"  99.6 -> "1E2"  150 -> "1,5E2"
//
// FormatGeneral(v, P): rounded to P significant digits, trailing zeros dropped; scientific form
// when the rounded magnitude is 10^P or more or below 0.0001.
//   (4): 0.0050251 -> "0,005025"  4 -> "4"  7200 -> "7200"  10000 -> "1E4"  72000 -> "7,2E4"
//        0.0001 -> "0,0001"  0.00009999 -> "9,999E-5"  0.0000000000015 -> "1,5E-12"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/extended/extended.h"

namespace calvora {

std::string FormatFixed(Extended value, int precision, int decimals, std::string_view separator);
std::string FormatGeneral(Extended value, int precision, std::string_view separator);
// Decimal digits with a leading '-' when negative; no grouping, no leading zeros.
std::string IntegerText(std::int64_t value);

}  // namespace calvora
