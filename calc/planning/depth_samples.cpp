#include "calc/planning/depth_samples.h"

#include <algorithm>
#include <limits>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/planning/limit_texts.h"
#include "calc/planning/log_scale.h"
#include "calc/planning/planning_error.h"

namespace calvora {

namespace {

constexpr int kSamples = 200;  // focus distances per band

DepthBand BandFor(const Camera& camera, Extended N, double lo, double hi, Extended from,
                  Extended to, std::string_view separator) {
  DepthBand band{"F/" + FormatGeneral(N, 3, separator), std::nullopt, {}};
  const Extended f = Metres(camera.F);
  try {
    band.Hf = Hyperfocal(camera.F, N, CircleOf(camera));
  } catch (const CalcFault&) {
    return band;
  }
  for (int k = 0; k <= kSamples; ++k) {
    try {
      const Extended s = k == 0          ? from
                         : k == kSamples ? to
                                         : PowerOfTen(lo + (hi - lo) * k / kSamples);
      if (!(s > f)) continue;
      const Sharpness limits = SharpnessAt(*band.Hf, s, f);
      if (!(limits.near > 0)) continue;
      band.samples.push_back(
          {Log10(s), Log10(limits.near),
           limits.bounded ? Log10(limits.far) : std::numeric_limits<double>::infinity()});
    } catch (const CalcFault&) {
    }
  }
  return band;
}

}  // namespace

DepthSamples SampleDepth(const Camera& camera, const std::vector<Extended>& apertures,
                         Extended from, Extended to, std::string_view separator) {
  if (!(to > from)) {
    throw PlanningError(PlanningInput::To, PlanningProblem::NotBeyondFrom,
                        {PlanningDistanceText(from, separator)}, from);
  }
  // Distances too close for a double to tell apart still get an axis to draw on.
  const double lo = Log10(from);
  DepthSamples samples{lo, std::max(Log10(to), lo + 1e-6), lo, {}};
  for (const Extended N : apertures) {
    samples.bands.push_back(BandFor(camera, N, samples.lo, samples.hi, from, to, separator));
    for (const DepthSample& p : samples.bands.back().samples) {
      samples.nearest = std::min(samples.nearest, p.near);
    }
  }
  return samples;
}

}  // namespace calvora
