// Between Extended values and their decimal logarithms, for drawing on logarithmic axes: the
// figures stay Extended, only the picture's coordinates are doubles.
#pragma once

#include "calc/extended/extended.h"

namespace calvora {

// log10 of a positive value, from its 18-digit decimal form, so that the whole range of
// Extended (beyond a double's) has a logarithm.
double Log10(Extended positive);

// mantissa × 10^exponent, read as the window reads a typed number. Throws CalcFault beyond the
// range of Extended.
Extended DecimalValue(long long mantissa, long long exponent);

// 10^x to 9 significant digits, read as the window reads a typed number. Throws CalcFault
// beyond the range of Extended.
Extended PowerOfTen(double x);

}  // namespace calvora
