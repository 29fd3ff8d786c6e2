// The optical formulas shared by the window's calculation and the planning tools.
#include "calc/optics.h"

#include "calc/extended/checked_arith.h"

namespace calvora {

// Turns format sides, focal length, aperture and subject distance into a diagonal, a circle of
// confusion, a hyperfocal distance and the limits of sharpness. Hyperfocal's result feeds
// SharpnessAt, with lengths in metres.
Extended Diagonal(Extended larg, Extended haut) {
  return Sqrt(Add(Mul(larg, larg), Mul(haut, haut)));
}

Extended ComputedCoC(Extended diag, Extended diag2436) {
  return Div(Mul(diag, kCoC2436), diag2436);
}

Extended Hyperfocal(Extended F, Extended N, Extended c) {
  return Div(Mul(F, F), Mul(Mul(N, kMmPerM), c));
}

Extended Metres(Extended F) {
  return Div(F, kMmPerM);
}

Sharpness SharpnessAt(Extended Hf, Extended s, Extended f) {
  const Extended product = Mul(Hf, s);
  const Extended denominator = Add(Sub(Hf, s), f);
  // With Hf = 10, s = 4 and f = 0.05, far is 40 / 6.05, about 6.61.
  const bool bounded = denominator > 0.0_ext;
  const Extended far = bounded ? Div(product, denominator) : 0.0_ext;
  const Extended near = Div(product, Sub(Add(Hf, s), f));
  return {near, far, bounded};
}

}  // namespace calvora
