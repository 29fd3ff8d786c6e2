#include "calc/planning/depth_samples.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/optics.h"
#include "calc/planning/limit_texts.h"
#include "calc/planning/log_scale.h"
#include "calc/planning/planning_error.h"

namespace calvora {

namespace {

constexpr int kSamples = 200;  // focus distances per band

// A focus distance the bands are sampled at, with its logarithm: the same for every band.
struct Focus {
  Extended s;
  double log;
};

// The focus distances from `from` to `to`, evenly spread on the logarithmic scale lo..hi, beyond
// the focal length `f`; one beyond the range of Extended is left out.
std::vector<Focus> FocusDistances(double lo, double hi, Extended from, Extended to, Extended f) {
  std::vector<Focus> distances;
  distances.reserve(kSamples + 1);
  for (int k = 0; k <= kSamples; ++k) {
    try {
      const Extended s = k == 0          ? from
                         : k == kSamples ? to
                                         : PowerOfTen(lo + (hi - lo) * k / kSamples);
      if (s > f) distances.push_back({s, Log10(s)});
    } catch (const CalcFault&) {
    }
  }
  return distances;
}

DepthBand BandFor(const Camera& camera, Extended N, const std::vector<Focus>& distances, Extended f,
                  std::string_view separator) {
  DepthBand band{"F/" + FormatGeneral(N, 3, separator), std::nullopt, {}};
  try {
    band.Hf = Hyperfocal(camera.F, N, CircleOf(camera));
  } catch (const CalcFault&) {
    return band;
  }
  band.samples.reserve(distances.size());
  for (const Focus& focus : distances) {
    try {
      const Sharpness limits = SharpnessAt(*band.Hf, focus.s, f);
      if (!(limits.near > 0)) continue;
      band.samples.push_back(
          {focus.log, Log10(limits.near),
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
  const Extended f = Metres(camera.F);
  const std::vector<Focus> distances = FocusDistances(samples.lo, samples.hi, from, to, f);
  for (const Extended N : apertures) {
    samples.bands.push_back(BandFor(camera, N, distances, f, separator));
    for (const DepthSample& p : samples.bands.back().samples) {
      samples.nearest = std::min(samples.nearest, p.near);
    }
  }
  return samples;
}

}  // namespace calvora
