// calvora-calc: the calculator without its window. Starts as the main window does after a first
// start without settings, then for each line of standard input applies its assignments, runs
// Calcul once and prints the ten result boxes and the tinted ones.
#include <iostream>
#include <string>
#include <string_view>

#include "calc/base.h"
#include "calc/memory_controls.h"
#include "calc_line.h"

namespace {

using calvora::Box;

constexpr std::string_view kUsage = "usage: calvora-calc [--separator C]";

struct Shown {
  Box box;
  std::string_view name;
};

// The order here is the order of the fields on each output line.
constexpr Shown kPrinted[] = {
    {Box::FocEquival, "FocEquival"}, {Box::VitesseMin, "VitesseMin"},
    {Box::CercleConf, "CercleConf"}, {Box::HyperFoc, "HyperFoc"},
    {Box::DistMin, "DistMin"},       {Box::DistMax, "DistMax"},
    {Box::Calvora, "Calvora"},       {Box::Gr, "Gr"},
    {Box::ChObjH, "ChObjH"},         {Box::ChObjV, "ChObjV"},
};
// A separate table because the names after "tint=" follow their own order, Gr first, and three of
// the printed boxes are not looked at for a tint.
constexpr Shown kTintable[] = {
    {Box::Gr, "Gr"},           {Box::ChObjH, "ChObjH"},
    {Box::ChObjV, "ChObjV"},   {Box::HyperFoc, "HyperFoc"},
    {Box::DistMin, "DistMin"}, {Box::DistMax, "DistMax"},
    {Box::Calvora, "Calvora"},
};

// Exactly one well-formed UTF-8 encoded character (overlong forms and surrogates refused).
bool IsOneCharacter(std::string_view s) {
  if (s.empty()) return false;
  const auto b0 = static_cast<unsigned char>(s[0]);
  std::size_t length;
  char32_t cp;
  if (b0 < 0x80) {
    length = 1, cp = b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    length = 2, cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, cp = b0 & 0x07;
  } else {
    return false;
  }
  // Equality refuses both a cut character and anything after it, and keeps the loop below inside
  // the text.
  if (s.size() != length) return false;
  for (std::size_t k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(s[k]);
    if ((b & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (b & 0x3F);
  }
  // The smallest value each length may hold, indexed by length: the bytes C0 80 decode to 0, below
  // 0x80, and are refused as overlong.
  constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  return cp >= kMin[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

// Each box is followed by a tab, the last one too, so "tint=" is a field of its own, present even
// when no box is tinted.
std::string ResultLine(const calvora::MemoryControls& c) {
  std::string line;
  for (const Shown& s : kPrinted) {
    line.append(s.name).append("=").append(c.boxText(s.box)).append("\t");
  }
  line.append("tint=");
  bool first = true;
  for (const Shown& s : kTintable) {
    if (c.boxColour(s.box) != calvora::BoxColour::Tint) continue;
    if (!first) line.append(",");
    line.append(s.name);
    first = false;
  }
  return line.append("\n");
}

int Usage(std::string_view problem) {
  std::cerr << "calvora-calc: " << problem << "\n" << kUsage << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::string separator = ",";
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    if (arg != "--separator") return Usage("unknown option \"" + std::string(arg) + "\"");
    // Tested before ++k below, which would otherwise step to argv[argc], a null pointer.
    if (k + 1 == argc) return Usage("--separator needs a character");
    separator = argv[++k];
    if (!IsOneCharacter(separator)) {
      return Usage("--separator: \"" + separator + "\" is not one character");
    }
  }

  calvora::MemoryControls controls;
  calvora::TBase base(controls, separator);
  // The events are connected before FormCreate, so that the start can run with base's handlers in
  // place.
  controls.setEvents(&base);
  base.FormCreate([](calvora::TBase& b) { b.InitValDef(); });
  // From here the inputs change as code would change them, but no handler runs.
  controls.setEvents(nullptr);

  std::string line;
  for (long number = 1; std::getline(std::cin, line); ++number) {
    // A CR is dropped only as part of a CR LF ending. A last line without LF sets eof, and a CR at
    // its end is kept.
    if (!std::cin.eof() && !line.empty() && line.back() == '\r') line.pop_back();
    const calvora::ParsedLine parsed = calvora::ParseLine(line);
    if (!parsed.error.empty()) {
      // Puts out the results of the earlier lines before the message; std::cout is buffered and
      // std::cerr is not.
      std::cout.flush();
      std::cerr << "calvora-calc: line " << number << ": " << parsed.error << "\n";
      return 2;
    }
    // The same controls and base serve every line, so each line starts from the state the previous
    // one left.
    calvora::Apply(parsed.assignments, controls);
    base.Calcul();
    std::cout << ResultLine(controls);
  }
  return 0;
}
