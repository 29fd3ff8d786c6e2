// The optical formulas the window's calculation and the planning tools share, each computed as
// the window computes it: one checked Extended operation at a time, in the order written.
#pragma once

#include "calc/extended/extended.h"

namespace calvora {

inline constexpr Extended kMmPerM = 1000.0_ext;
inline constexpr Extended kCoC2436 = 0.03_ext;  // mm, the circle of confusion of 24 x 36

// √((a × a) + (b × b)): a format's diagonal from its two sides, mm.
Extended Diagonal(Extended larg, Extended haut);
// (diag × 0.03) / diag2436: the circle of confusion scaled from the 24 x 36 format's, mm.
Extended ComputedCoC(Extended diag, Extended diag2436);
// (F × F) / ((N × 1000) × c): the hyperfocal distance in metres, F and c in mm.
Extended Hyperfocal(Extended F, Extended N, Extended c);
// F / 1000: a focal length in metres.
Extended Metres(Extended F);

// The limits of sharpness at a subject distance s, in metres.
struct Sharpness {
  Extended near, far;  // p and P
  bool bounded;        // (Hf − s) + f > 0; otherwise the far limit is infinite and `far` is 0
};

// Far limit P := (Hf × s) / ((Hf − s) + f), infinite when that denominator is zero or less (it
// is then not divided by), then near limit p := (Hf × s) / ((Hf + s) − f). The caller checks
// s > f first.
Sharpness SharpnessAt(Extended Hf, Extended s, Extended f);

}  // namespace calvora
