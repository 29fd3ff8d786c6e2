// The table read once; the searches as the console's (photo/reader/lensfun_bodies.cpp) and
// Lensfun's own make them.
#include "photo/table_bodies.h"

#include <algorithm>
#include <cstdint>

#include "calc/extended/number_reading.h"

namespace calvora {

namespace {

std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> out;
  for (std::size_t at = 0;;) {
    const std::size_t tab = line.find('\t', at);
    out.emplace_back(line.substr(at, tab == std::string_view::npos ? tab : tab - at));
    if (tab == std::string_view::npos) return out;
    at = tab + 1;
  }
}

// "3:2", "4:3", "1:1".
std::optional<PixelSize> Ratio(std::string_view text) {
  const std::size_t colon = text.find(':');
  const auto digit = [](char c) { return c >= '1' && c <= '9'; };
  if (text.size() != 3 || colon != 1 || !digit(text[0]) || !digit(text[2])) return std::nullopt;
  return PixelSize{text[0] - '0', text[2] - '0'};
}

// The console's spelling rule: ASCII blanks as one, none at the ends, ASCII lower case.
std::string Normalised(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    if (ch == ' ' || (ch >= '\t' && ch <= '\r')) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Lensfun's: the text as code points, Unicode blanks as one and none at the ends, each letter in
// lower case (the alphabets of the database's names and their neighbours: Latin, Greek,
// Cyrillic).
bool IsBlank(char32_t c) {
  return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

char32_t Lower(char32_t c) {
  if (c == 0x130) return U'i';
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
      c != 0x17F) {
    // Latin Extended-A pairs a capital with the small letter after it, even first up to U+0137,
    // odd first from U+0139 to U+0148 and from U+0179.
    const bool oddFirst = (c >= 0x139 && c <= 0x148) || c >= 0x179;
    if (c == 0x178) return 0xFF;
    return (c % 2 == 1) == oddFirst ? c + 1 : c;
  }
  if ((c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

std::u32string Folded(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    char32_t c = extra ? byte & (0x3F >> extra) : byte;
    std::size_t k = 1;
    for (; k <= static_cast<std::size_t>(extra) && i + k < text.size() &&
           (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
         ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    i += k;
    if (IsBlank(c)) {
      if (!out.empty() && out.back() != U' ') out += U' ';
    } else {
      out += Lower(c);
    }
  }
  if (!out.empty() && out.back() == U' ') out.pop_back();
  return out;
}

// Lensfun's comparison of a body with the one searched: the makers when both are given, then
// the models when both are.
int Compare(const std::u32string* maker, const std::u32string& model, const std::u32string* m,
            const std::u32string& d) {
  if (maker && m) {
    if (const int c = maker->compare(*m)) return c;
  }
  return model.compare(d);
}

}  // namespace

TableBodies::TableBodies(std::string_view table) {
  bool inMaker = false;
  while (!table.empty()) {
    const std::size_t end = table.find('\n');
    const std::string_view line = table.substr(0, end);
    table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields = Fields(line);
    if (line[0] == '@') {
      fields[0].erase(0, 1);
      inMaker = !fields[0].empty();
      if (inMaker) makers_.push_back(std::move(fields));
      continue;
    }
    if (!inMaker || fields.size() < 2 || fields[1].empty()) continue;
    const std::string& figure = fields[0];
    const std::size_t blank = figure.find(' ');
    const std::optional<Extended> crop = ReadNumber(figure.substr(0, blank), ".");
    const std::optional<PixelSize> shape =
        blank == std::string::npos ? PixelSize{3, 2} : Ratio(figure.substr(blank + 1));
    if (!crop || !shape) continue;
    fields.erase(fields.begin());
    bodies_.push_back({makers_.size() - 1, std::move(fields), *crop, *shape});
  }
  // A maker's English spelling, else its own; the model's after it unless it names the maker.
  for (const Body& body : bodies_) {
    const std::vector<std::string>& maker = makers_[body.maker];
    const std::string& by = maker.size() > 1 && !maker[1].empty() ? maker[1] : maker[0];
    const std::string& model =
        body.models.size() > 1 && !body.models[1].empty() ? body.models[1] : body.models[0];
    const std::string folded = Normalised(model), byFolded = Normalised(by);
    const bool named = folded.compare(0, byFolded.size() + 1, byFolded + " ") == 0;
    names_.push_back(named ? model : by + " " + model);
  }
  std::sort(names_.begin(), names_.end(), [](const std::string& a, const std::string& b) {
    const std::string x = Normalised(a), y = Normalised(b);
    return x != y ? x < y : a < b;
  });
  names_.erase(std::unique(names_.begin(), names_.end(),
                           [](const std::string& a, const std::string& b) {
                             return Normalised(a) == Normalised(b);
                           }),
               names_.end());
}

std::optional<Extended> TableBodies::CropOfRecorded(std::string_view make,
                                                    std::string_view model) const {
  if (model.empty() || bodies_.empty()) return std::nullopt;
  const std::u32string wantedMaker = Folded(make), wantedModel = Folded(model);
  const std::u32string* wanted = make.empty() ? nullptr : &wantedMaker;
  const auto compare = [&](const Body& body) {
    const std::u32string maker = Folded(makers_[body.maker][0]);
    return Compare(&maker, Folded(body.models[0]), wanted, wantedModel);
  };
  // Lensfun's binary search, then the first of the equal bodies before the one it lands on.
  std::int64_t l = 0, r = static_cast<std::int64_t>(bodies_.size()) - 1;
  while (l <= r) {
    const std::int64_t m = (l + r) / 2;
    const int c = compare(bodies_[static_cast<std::size_t>(m)]);
    if (c == 0) {
      std::size_t first = static_cast<std::size_t>(m);
      while (first > 0 && compare(bodies_[first - 1]) == 0) --first;
      return bodies_[first].crop;
    }
    if (c < 0) {
      l = m + 1;
    } else {
      r = m - 1;
    }
  }
  return std::nullopt;
}

const TableBodies::Body* TableBodies::Named(std::string_view name) const {
  const std::string wanted = Normalised(name);
  if (wanted.empty()) return nullptr;
  for (const Body& body : bodies_) {
    for (const std::string& model : body.models) {
      if (model.empty()) continue;
      if (Normalised(model) == wanted) return &body;
      for (const std::string& maker : makers_[body.maker]) {
        if (!maker.empty() && Normalised(maker + " " + model) == wanted) return &body;
      }
    }
  }
  return nullptr;
}

std::optional<Extended> TableBodies::CropOfNamed(std::string_view name) const {
  const Body* body = Named(name);
  if (!body) return std::nullopt;
  return body->crop;
}

std::optional<PhotoFormat> TableBodies::FormatOfNamed(std::string_view name) const {
  const Body* body = Named(name);
  if (!body) return std::nullopt;
  PhotoNotes notes;
  return FormatOfCrop(body->crop, body->shape, FormatSource::Lensfun, "Lensfun", notes);
}

}  // namespace calvora
