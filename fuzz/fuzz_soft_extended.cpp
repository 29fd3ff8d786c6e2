// libFuzzer target: SoftExtended against the x87 long double. The first byte picks the
// operation, the next twenty bytes are two operands as raw 80-bit patterns (or the rest is a
// literal text); every result must match the hardware bit for bit (any NaN matching any NaN).
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/extended/soft_extended.h"
#include "testing/hardware_extended.h"

namespace {

using calvora::SoftExtended;
using calvora::testing::FromHardware;
using calvora::testing::SameResult;
using calvora::testing::ToHardware;

// Runs one operation per input in software and in hardware, and aborts at the first difference so
// that the fuzzer keeps the input. Operand decodes the raw bits, ToHardware carries the same
// values over, and the first byte picks the check. The hardware is the reference, so the build
// stops here if long double has another format.
static_assert(calvora::testing::kLongDoubleIsX87, "the differential target needs x87 long double");

// Reads ten bytes: the significand, then sign and exponent together. A top of 0xBFFF with only the
// significand's highest bit set is -1. Patterns that no computation yields are passed on too.
SoftExtended Operand(const std::uint8_t* bytes) {
  std::uint64_t significand = 0;
  std::uint16_t top = 0;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&top, bytes + 8, 2);
  return SoftExtended::FromBits((top & 0x8000) != 0, top & 0x7FFF, significand);
}

// Unlike assert, this still stops the run when NDEBUG is defined.
void Check(bool same) {
  if (!same) std::abort();
}

// Packs the six answers into bits 0 to 5, so one comparison checks them all: a below b gives 2 + 4
// + 8 = 14, equal values 1 + 8 + 32 = 41.
int Comparisons(SoftExtended a, SoftExtended b) {
  return (a == b) | (a != b) << 1 | (a < b) << 2 | (a <= b) << 3 | (a > b) << 4 | (a >= b) << 5;
}

// Must keep the bit order of the overload above. A NaN on either side gives 2, as only != holds.
int Comparisons(long double a, long double b) {
  return (a == b) | (a != b) << 1 | (a < b) << 2 | (a <= b) << 3 | (a > b) << 4 | (a >= b) << 5;
}

void CheckToChars(SoftExtended a, int precision) {
  char soft[64], hardware[64];
  const char* softEnd =
      to_chars(soft, soft + sizeof soft, a, std::chars_format::scientific, precision).ptr;
  const char* hardwareEnd = std::to_chars(hardware, hardware + sizeof hardware, ToHardware(a),
                                          std::chars_format::scientific, precision)
                                .ptr;
  // to_chars writes no terminating zero, so the lengths come from the end pointers.
  Check(std::string_view(soft, softEnd - soft) ==
        std::string_view(hardware, hardwareEnd - hardware));
}

// Literal texts the software conversion accepts must read the same with strtold, whole.
void CheckLiteralText(std::string_view text) {
  SoftExtended soft;
  try {
    soft = SoftExtended::FromLiteralText(text);
  } catch (const std::invalid_argument&) {
    // A refused text ends the check; strtold may accept more.
    return;
  }
  // strtold needs a terminating zero, which the view lacks.
  const std::string copy(text);
  char* end = nullptr;
  const long double hardware = std::strtold(copy.c_str(), &end);
  Check(end == copy.c_str() + copy.size() && SameResult(soft, hardware));
}

void CheckFromDecimal(std::uint64_t mantissa, int exponent10) {
  char text[48];
  // At most 20 digits, the e and a five-character exponent, well within 48 bytes.
  std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(mantissa),
                exponent10);
  Check(SameResult(SoftExtended::FromDecimal(mantissa, exponent10), std::strtold(text, nullptr)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Short inputs are padded with zeros, so an empty one adds zero to zero.
  std::uint8_t bytes[21] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  const SoftExtended a = Operand(bytes + 1);
  const SoftExtended b = Operand(bytes + 11);
  const long double ha = ToHardware(a);
  const long double hb = ToHardware(b);
  switch (bytes[0] % 11) {
    case 0:
      Check(SameResult(a + b, ha + hb));
      break;
    case 1:
      Check(SameResult(a - b, ha - hb));
      break;
    case 2:
      Check(SameResult(a * b, ha * hb));
      break;
    case 3:
      Check(SameResult(a / b, ha / hb));
      break;
    case 4:
      Check(SameResult(sqrt(a), std::sqrt(ha)));
      break;
    case 5:
      Check(SameResult(nearbyint(a), std::nearbyint(ha)));
      break;
    case 6:
      Check(Comparisons(a, b) == Comparisons(ha, hb));
      break;
    case 7:
      // Converting a NaN or an out-of-range long double to an integer is undefined, so those
      // values are skipped.
      if (isfinite(a) && a > INT64_MIN && a < INT64_MAX) {
        Check(static_cast<std::int64_t>(a) == static_cast<std::int64_t>(ha));
      }
      break;
    case 8:
      // Precision 0 to 18, from a byte of the otherwise unused b.
      CheckToChars(a, bytes[11] % 19);
      break;
    case 9:
      // Exponents run from -4990 to 4969, far enough to reach both underflow and overflow.
      CheckFromDecimal(a.Significand(), static_cast<int>(b.Significand() % 9960) - 4990);
      break;
    default:  // the bytes after the first as a literal text
      // Uses data, since the text may exceed the 21-byte copy. Only a first byte of remainder 10
      // leads here, so the input is not empty and substr(1) cannot throw.
      CheckLiteralText(std::string_view(reinterpret_cast<const char*>(data), size).substr(1));
      break;
  }
  return 0;
}
