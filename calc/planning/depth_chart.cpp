// The depth-of-field chart as SVG, drawn from the sampled limits.
#include "calc/planning/depth_chart.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/planning/depth_samples.h"
#include "calc/planning/limit_texts.h"
#include "calc/planning/log_scale.h"
#include "text/catalogue.h"
#include "text/markup_escape.h"

namespace calvora {

namespace {

// The legend goes below the plot, so that the picture stays narrow enough for its texts to be
// read when a phone's screen shows it whole; its height grows with the number of bands.
constexpr int kWidth = 590;
constexpr double kLeft = 90, kRight = 560, kTop = 70, kBottom = 480;  // the plot's frame
constexpr double kLegend = kLeft, kLegendTop = kBottom + 72;
constexpr double kBandRow = 24, kMarksGap = 36, kMarkRow = 24;  // the legend's rows

// The legend's header, a row per band, then the two marks' rows and a margin.
int Height(std::size_t bands) {
  return static_cast<int>(kLegendTop + kBandRow * static_cast<double>(bands) + kMarksGap +
                          kMarkRow + 20);
}
constexpr std::string_view kColours[] = {"#1c7ed6", "#e8590c", "#2f9e44",
                                         "#ae3ec9", "#c92a2a", "#0c8599"};

// A logarithmic axis: decimal logarithms lo..hi drawn from pixel `from` to pixel `to`.
struct Axis {
  double lo, hi, from, to;
  double At(double log) const { return from + (log - lo) / (hi - lo) * (to - from); }
};

// A coordinate with one decimal, written without the C library so no locale can change it.
// Appended to `out`: a band's hundreds of coordinates are written without a string each.
void AppendCoord(std::string& out, double v) {
  const long long tenths = std::llround(v * 10);
  const long long whole = tenths / 10;
  if (tenths < 0 && whole == 0) out += '-';
  std::array<char, 24> digits;
  out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), whole).ptr);
  out += '.';
  out += static_cast<char>('0' + std::llabs(tenths % 10));
}

std::string Coord(double v) {
  std::string text;
  AppendCoord(text, v);
  return text;
}

// "x,y " appended to `out`.
void AppendPoint(std::string& out, double x, double y) {
  AppendCoord(out, x);
  out += ',';
  AppendCoord(out, y);
  out += ' ';
}

// Round values 1, 2 and 5 times a power of ten within lo..hi (logarithms), fewer when the
// range spans many decades; each with its logarithm and its text.
std::vector<std::pair<double, std::string>> Ticks(double lo, double hi,
                                                  std::string_view separator) {
  std::vector<std::pair<double, std::string>> ticks;
  const double span = hi - lo;
  const std::vector<int> multiples = span <= 4 ? std::vector<int>{1, 2, 5} : std::vector<int>{1};
  // Every decade up to 8 of them, else every 2, 5, 10, 20... decades from a multiple of that;
  // Extended spans fewer than 10000 decades.
  constexpr long long kSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000};
  long long step = kSteps[std::size(kSteps) - 1];
  for (const long long candidate : kSteps) {
    if (span / static_cast<double>(candidate) <= 8) {
      step = candidate;
      break;
    }
  }
  const double first =
      std::floor(std::floor(lo) / static_cast<double>(step)) * static_cast<double>(step);
  for (long long decade = std::llround(first); static_cast<double>(decade) <= std::ceil(hi);
       decade += step) {
    for (int m : multiples) {
      const double log = static_cast<double>(decade) + std::log10(m);
      if (log < lo - 1e-9 || log > hi + 1e-9) continue;
      try {
        ticks.emplace_back(log, FormatGeneral(DecimalValue(m, decade), 4, separator));
      } catch (const CalcFault&) {
      }
    }
  }
  return ticks;
}

std::string Text(double x, double y, std::string_view anchor, std::string_view text,
                 std::string_view extra = {}) {
  return "<text x=\"" + Coord(x) + "\" y=\"" + Coord(y) + "\" text-anchor=\"" +
         std::string(anchor) + "\"" + std::string(extra) + ">" + MarkupEscaped(text) + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, std::string_view style) {
  return "<line x1=\"" + Coord(x1) + "\" y1=\"" + Coord(y1) + "\" x2=\"" + Coord(x2) + "\" y2=\"" +
         Coord(y2) + "\" " + std::string(style) + "/>\n";
}

std::string BandPolygon(const DepthBand& band, const Axis& x, const Axis& y,
                        std::string_view colour) {
  if (band.samples.size() < 2) return {};
  std::string points;
  points.reserve(band.samples.size() * 2 * 14);  // "xxx.x,yyy.y " twice a sample
  for (const DepthSample& p : band.samples) AppendPoint(points, x.At(p.s), y.At(p.near));
  for (auto p = band.samples.rbegin(); p != band.samples.rend(); ++p) {
    AppendPoint(points, x.At(p->s), y.At(std::min(p->far, y.hi)));
  }
  points.pop_back();
  return "<polygon points=\"" + points + "\" fill=\"" + std::string(colour) +
         "\" fill-opacity=\"0.22\" stroke=\"" + std::string(colour) +
         "\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n";
}

// The picture's opening, its title and the camera it was drawn for.
std::string_view Words(std::string_view french, Language language) {
  return Translated(language, "planning", french);
}

std::string Heading(const Camera& camera, std::size_t bandCount, std::string_view separator,
                    Language language) {
  const std::string title(Words(
      CALVORA_TEXT("planning", "Limites de netteté selon la distance de mise au point"), language));
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      std::to_string(kWidth) + "\" height=\"" + std::to_string(Height(bandCount)) +
      "\" viewBox=\"0 0 " + std::to_string(kWidth) + " " + std::to_string(Height(bandCount)) +
      "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"12\">\n"
      "<title>" +
      MarkupEscaped(title) +
      "</title>\n"
      "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += Text(kWidth / 2.0, 28, "middle", title, " font-size=\"16\" font-weight=\"bold\"");
  const std::string focal = FormatGeneral(camera.F, 4, separator);
  std::string subtitle =
      WithValues(Words(CALVORA_TEXT("planning", "Focale %1 mm"), language), {focal});
  if (camera.c) {
    subtitle = WithValues(
        Words(CALVORA_TEXT("planning", "Focale %1 mm, cercle de confusion %2"), language),
        {focal, ShowsItsRule(camera.rule) ? CircleAndRule(camera, separator, language)
                                          : FormatFixed(*camera.c, 2, 4, separator) + " mm"});
  }
  svg += Text(kWidth / 2.0, 50, "middle", subtitle);
  return svg;
}

// The axes with their ticks and grid, the bands, the line limit = focus distance and each
// band's hyperfocal distance.
std::string Plot(const std::vector<DepthBand>& bands, const Axis& x, const Axis& y,
                 std::string_view separator, Units units, Language language) {
  const double lo = x.lo, hi = x.hi;
  std::string svg;
  const std::string grid = "stroke=\"#dee2e6\" stroke-width=\"1\"";
  // The ticks at round values of the axes' unit: a length in feet is log10(0.3048) above its
  // value in metres on a logarithmic axis.
  const double shift = units == Units::Metres ? 0 : Log10(kMetresPerFoot);
  for (const auto& [log, label] : Ticks(x.lo - shift, x.hi - shift, separator)) {
    svg += Line(x.At(log + shift), kTop, x.At(log + shift), kBottom, grid);
    svg += Text(x.At(log + shift), kBottom + 18, "middle", label);
  }
  for (const auto& [log, label] : Ticks(y.lo - shift, y.hi - shift, separator)) {
    svg += Line(kLeft, y.At(log + shift), kRight, y.At(log + shift), grid);
    svg += Text(kLeft - 8, y.At(log + shift) + 4, "end", label);
  }

  for (std::size_t k = 0; k < bands.size(); ++k) {
    svg += BandPolygon(bands[k], x, y, kColours[k % std::size(kColours)]);
  }
  svg += Line(x.At(lo), y.At(lo), x.At(hi), y.At(hi), "stroke=\"#212529\" stroke-width=\"1.5\"");
  for (std::size_t k = 0; k < bands.size(); ++k) {
    if (!bands[k].Hf) continue;
    const double h = Log10(*bands[k].Hf);
    if (h < lo || h > hi) continue;
    svg += Line(x.At(h), kTop, x.At(h), kBottom,
                "stroke=\"" + std::string(kColours[k % std::size(kColours)]) +
                    "\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"");
  }
  svg += "<rect x=\"" + Coord(kLeft) + "\" y=\"" + Coord(kTop) + "\" width=\"" +
         Coord(kRight - kLeft) + "\" height=\"" + Coord(kBottom - kTop) +
         "\" fill=\"none\" stroke=\"#495057\"/>\n";
  const bool metres = units == Units::Metres;
  svg += Text((kLeft + kRight) / 2, kBottom + 42, "middle",
              Words(metres ? CALVORA_TEXT("planning", "Distance de mise au point (m)")
                           : CALVORA_TEXT("planning", "Distance de mise au point (ft)"),
                    language));
  svg += Text(24, (kTop + kBottom) / 2, "middle",
              Words(metres ? CALVORA_TEXT("planning", "Limites de netteté (m)")
                           : CALVORA_TEXT("planning", "Limites de netteté (ft)"),
                    language),
              " transform=\"rotate(-90 24 " + Coord((kTop + kBottom) / 2) + ")\"");
  return svg;
}

// Below the plot: a row per band with its hyperfocal distance, then the two lines' meanings.
std::string Legend(const std::vector<DepthBand>& bands, std::string_view separator, Units units,
                   Language language) {
  std::string svg;
  double row = kLegendTop;
  svg += Text(kLegend, row, "start",
              Words(CALVORA_TEXT("planning", "Zone nette, par ouverture :"), language),
              " font-weight=\"bold\"");
  for (std::size_t k = 0; k < bands.size(); ++k) {
    row += kBandRow;
    const std::string colour(kColours[k % std::size(kColours)]);
    svg += "<rect x=\"" + Coord(kLegend) + "\" y=\"" + Coord(row - 11) +
           "\" width=\"18\" height=\"14\" fill=\"" + colour + "\" fill-opacity=\"0.22\" stroke=\"" +
           colour + "\"/>\n";
    std::string label = bands[k].label;
    if (bands[k].Hf) {
      label = WithValues(Words(CALVORA_TEXT("planning", "%1 : hyperfocale %2"), language),
                         {label, LengthText(*bands[k].Hf, units, separator, 4)});
    }
    svg += Text(kLegend + 26, row, "start", label);
  }
  row += kMarksGap;
  svg += Line(kLegend, row - 4, kLegend + 18, row - 4,
              "stroke=\"#495057\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"");
  svg += Text(kLegend + 26, row, "start",
              Words(CALVORA_TEXT("planning", "distance hyperfocale"), language));
  row += kMarkRow;
  svg += Line(kLegend, row - 4, kLegend + 18, row - 4, "stroke=\"#212529\" stroke-width=\"1.5\"");
  svg += Text(kLegend + 26, row, "start",
              Words(CALVORA_TEXT("planning", "limite = distance de mise au point"), language));
  return svg;
}

}  // namespace

std::string DepthChart(const Camera& camera, const std::vector<Extended>& apertures, Extended from,
                       Extended to, std::string_view separator, Units units, Language language) {
  const DepthSamples samples = SampleDepth(camera, apertures, from, to, separator);
  const double lo = samples.lo, hi = samples.hi;
  // The limits axis reaches as far below the first focus distance as its nearest limit, and as
  // far above the last one, so the line limit = focus distance crosses the plot corner to corner.
  const Axis x{lo, hi, kLeft, kRight};
  const Axis y{samples.nearest, hi + (lo - samples.nearest), kBottom, kTop};
  const std::vector<DepthBand>& bands = samples.bands;
  return Heading(camera, bands.size(), separator, language) +
         Plot(bands, x, y, separator, units, language) + Legend(bands, separator, units, language) +
         "</svg>\n";
}

}  // namespace calvora
