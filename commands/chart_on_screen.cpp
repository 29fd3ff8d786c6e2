// Opaque fills and the bands' order, on the chart's SVG text line by line.
#include "commands/chart_on_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace calvora {

namespace {

// The value of `name`="..." in `line`, or nothing.
std::string_view Attribute(std::string_view line, std::string_view name) {
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t at = line.find(key);
  if (at == std::string_view::npos) return {};
  const std::size_t start = at + key.size();
  const std::size_t end = line.find('"', start);
  return end == std::string_view::npos ? std::string_view() : line.substr(start, end - start);
}

int Channel(std::string_view hex, std::size_t k) {
  return static_cast<int>(std::strtol(std::string(hex.substr(k, 2)).c_str(), nullptr, 16));
}

// `line` with its fill="#rrggbb" fill-opacity="a" made the opaque colour it gives over white.
std::string Opaque(std::string line) {
  const std::string_view fill = Attribute(line, "fill");
  const std::string_view opacity = Attribute(line, "fill-opacity");
  if (fill.size() != 7 || fill[0] != '#' || opacity.empty()) return line;
  const double a = std::strtod(std::string(opacity).c_str(), nullptr);
  auto mix = [&](std::size_t k) {
    return std::to_string(static_cast<int>(std::lround(255 - a * (255 - Channel(fill, k)))));
  };
  const std::string rgb = "rgb(" + mix(1) + ", " + mix(3) + ", " + mix(5) + ")";
  const std::string oldFill = " fill=\"" + std::string(fill) + "\"";
  const std::string oldOpacity = " fill-opacity=\"" + std::string(opacity) + "\"";
  line.replace(line.find(oldFill), oldFill.size(), " fill=\"" + rgb + "\"");
  line.erase(line.find(oldOpacity), oldOpacity.size());
  return line;
}

// A coordinate as the chart writes it, an optional '-', digits, '.' and one digit: read from its
// tenths, the same double strtod gives (a correctly rounded quotient of exact integers), without
// the C library's general reading. Anything else is read by strtod.
double Coordinate(const char* p, const char** end) {
  const char* q = p;
  const bool negative = *q == '-';
  if (negative) ++q;
  long long tenths = 0;
  int digits = 0;
  for (; *q >= '0' && *q <= '9' && digits < 15; ++q, ++digits) tenths = tenths * 10 + (*q - '0');
  if (digits == 0 || digits == 15 || q[0] != '.' || q[1] < '0' || q[1] > '9' ||
      (q[2] >= '0' && q[2] <= '9') || q[2] == 'e' || q[2] == 'E') {
    char* stop = nullptr;
    const double value = std::strtod(p, &stop);
    *end = stop;
    return value;
  }
  tenths = tenths * 10 + (q[1] - '0');
  *end = q + 2;
  const double value = static_cast<double>(tenths) / 10;
  return negative ? -value : value;
}

// The area of a polygon's points="x,y x,y ...", by the shoelace formula.
double Area(std::string_view points) {
  std::vector<std::pair<double, double>> xy;
  const std::string text(points);
  const char* p = text.c_str();
  while (*p != '\0') {
    const char* end = nullptr;
    const double x = Coordinate(p, &end);
    if (end == p || *end != ',') break;
    const double y = Coordinate(end + 1, &end);
    xy.emplace_back(x, y);
    p = end;
    while (*p == ' ') ++p;
  }
  double twice = 0;
  for (std::size_t k = 0; k < xy.size(); ++k) {
    const auto& [x, y] = xy[k];
    const auto& [x2, y2] = xy[(k + 1) % xy.size()];
    twice += x * y2 - x2 * y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

std::string ChartOnScreen(std::string_view svg) {
  std::vector<std::string> lines, bands;
  std::size_t start = 0;
  while (start < svg.size()) {
    std::size_t end = svg.find('\n', start);
    if (end == std::string_view::npos) end = svg.size();
    std::string line = Opaque(std::string(svg.substr(start, end - start)));
    if (line.rfind("<polygon ", 0) == 0) {
      bands.push_back(std::move(line));
    } else {
      lines.push_back(std::move(line));
    }
    start = end + 1;
  }
  // Each band's area computed once, the bands then sorted with them.
  std::vector<std::pair<double, std::string>> sized;
  sized.reserve(bands.size());
  for (std::string& band : bands) {
    const double area = Area(Attribute(band, "points"));
    sized.emplace_back(area, std::move(band));
  }
  std::stable_sort(sized.begin(), sized.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t k = 0; k < sized.size(); ++k) bands[k] = std::move(sized[k].second);
  const auto background = std::find_if(
      lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("<rect ", 0) == 0; });
  const auto at = background == lines.end() ? lines.end() : background + 1;
  lines.insert(at, bands.begin(), bands.end());
  std::string out;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    out += lines[k];
    if (k + 1 < lines.size() || (!svg.empty() && svg.back() == '\n')) out += '\n';
  }
  return out;
}

}  // namespace calvora
