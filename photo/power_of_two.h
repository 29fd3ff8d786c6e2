// 2^x with the engine's checked arithmetic alone, so that the software and the hardware Extended
// give the same bits (the APEX aperture value and Nikon's lens-data distance are exponents).
#pragma once

#include "calc/extended/extended.h"

namespace calvora {

// 2^x for |x| up to 64, within an ulp or two; CalcFault beyond, and for a value that is not a
// number.
Extended PowerOfTwo(Extended x);

inline constexpr Extended kLog2Of10 = 3.32192809488736234787031942948939018_ext;

}  // namespace calvora
