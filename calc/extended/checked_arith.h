// Extended operations that report the faults the calculation relies on (division by zero,
// invalid operations, overflow) by throwing CalcFault. Underflow and inexact results are not
// faults.
#pragma once

#include <cstdint>
#include <exception>

#include "calc/extended/extended.h"

namespace calvora {

// A failure of a calculation region: a fault of the arithmetic, an unusable number text,
// or a lookup outside a table.
struct CalcFault : std::exception {
  const char* what() const noexcept override { return ""; }
};

Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
Extended Sqrt(Extended a);
// Nearest integer, ties to even; a value outside the signed 64-bit range is a fault.
std::int64_t Round(Extended a);

}  // namespace calvora
