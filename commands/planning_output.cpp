// NAME=VALUE lines, CSV and JSON.
#include "commands/planning_output.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "calc/extended/checked_arith.h"
#include "calc/extended/number_display.h"
#include "calc/planning/length_units.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// A cell as it is written: its text, in the chosen unit; with --numbers, its figure's number
// when it has one, `number` set.
struct Cell {
  std::string text;
  bool number = false;  // a plain number, or `text` empty where there is none (JSON's null)
};

// Looks the cell's figure up within bounds, as `figures` may have fewer rows or columns than
// `rows`; a missing one becomes a default Figure. The text has no such check, so each row must
// hold a text for every field. `separator` comes apart from `in` because JSON may need another
// one.
Cell CellOf(const Report& report, std::size_t r, std::size_t k, const CommonInputs& in,
            std::string_view separator) {
  const std::string& text = report.rows[r][k];
  const Figure figure =
      r < report.figures.size() && k < report.figures[r].size() ? report.figures[r][k] : Figure{};
  if (!in.numbers) return {FigureText(figure, text, in.units, separator)};
  // An empty text counts as Infinite whatever its figure says, so that it leaves as an empty
  // number: nothing in a line or a CSV field, null in JSON.
  switch (text.empty() ? Figure::Kind::Infinite : figure.kind) {
    case Figure::Kind::Number:
      return {FormatGeneral(figure.value, 18, separator), true};
    case Figure::Kind::Length:
    case Figure::Kind::Depth:
      try {
        // A CalcFault here empties this one cell and lets the rest of the report be written.
        return {FormatGeneral(InUnits(figure.value, in.units), 18, separator), true};
      } catch (const CalcFault&) {
        return {"", true};
      }
    case Figure::Kind::Infinite:
      // JSON has no literal for infinity, so the cell is left empty and Json writes null; the
      // other modes write inf.
      return {text.empty() || in.mode == OutputMode::Json ? "" : "inf", true};
    case Figure::Kind::Text:
    case Figure::Kind::Sentence:
      break;
  }
  // Words reach this point even with --numbers; `number` stays false, so Json quotes them.
  return {FigureText(figure, text, in.units, separator)};
}

std::string Lines(const Report& report, const CommonInputs& in) {
  std::string out;
  for (std::size_t r = 0; r < report.rows.size(); ++r) {
    for (std::size_t k = 0; k < report.fields.size(); ++k) {
      out.append(k ? "\t" : "")
          .append(report.fields[k])
          .append("=")
          .append(CellOf(report, r, k, in, in.separator).text);
    }
    out += "\n";
  }
  return out;
}

// Quoted, its quotes doubled, when it holds the field separator, a quote or a line break.
std::string CsvField(std::string_view text, char fieldSeparator) {
  // The separator in use is part of the set: with ';' between fields, 2,5 stays bare, while with
  // ',' it would be quoted.
  if (text.find_first_of(std::string{fieldSeparator, '"', '\r', '\n'}) == std::string::npos) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (char ch : text) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return quoted + "\"";
}

std::string Csv(const Report& report, const CommonInputs& in) {
  // A decimal comma would be taken for the end of a field, so the fields are then parted by ';'.
  const char fieldSeparator = in.separator == "," ? ';' : ',';
  std::string out;
  for (std::size_t k = 0; k < report.fields.size(); ++k) {
    out += (k ? std::string(1, fieldSeparator) : "") + CsvField(report.fields[k], fieldSeparator);
  }
  out += "\n";
  for (std::size_t r = 0; r < report.rows.size(); ++r) {
    for (std::size_t k = 0; k < report.fields.size(); ++k) {
      if (k) out += fieldSeparator;
      out += CsvField(CellOf(report, r, k, in, in.separator).text, fieldSeparator);
    }
    out += "\n";
  }
  return out;
}

// JSON's numbers have a decimal point, whatever the separator.
std::string Json(const Report& report, const CommonInputs& in) {
  std::string out = "[";
  for (std::size_t r = 0; r < report.rows.size(); ++r) {
    out += r ? ",\n  {" : "\n  {";
    for (std::size_t k = 0; k < report.fields.size(); ++k) {
      // With --numbers the '.' goes to every cell, words included; without it all cells are quoted
      // strings and can keep the inputs' separator.
      const Cell cell = CellOf(report, r, k, in, in.numbers ? "." : in.separator);
      // Three outcomes: words are quoted, a number without text is null, and a number with text is
      // written bare.
      const std::string value = !cell.number        ? JsonString(cell.text)
                                : cell.text.empty() ? "null"
                                                    : cell.text;
      out += (k ? ", " : "") + JsonString(report.fields[k]) + ": " + value;
    }
    out += "}";
  }
  // A report without rows gives [] on one line; otherwise the closing bracket has its own line.
  return out + (report.rows.empty() ? "]\n" : "\n]\n");
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    // Where char is signed, the bytes of an accented UTF-8 letter are negative and would pass for
    // control characters below; unsigned, they are copied as they are.
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string WriteReport(const Report& report, const CommonInputs& in) {
  switch (in.mode) {
    case OutputMode::Lines:
      return Lines(report, in);
    case OutputMode::Csv:
      return Csv(report, in);
    case OutputMode::Json:
      return Json(report, in);
  }
  return {};
}

Units ReadableUnits(const CommonInputs& in) {
  return in.units == Units::Feet ? Units::FeetAndInches : in.units;
}

void KeepApart(Report& report, const CommonInputs& in) {
  const Units units = ReadableUnits(in);
  // Only feet and inches need the extra digits; in other units the report is left untouched.
  if (units != Units::FeetAndInches) return;
  constexpr int kMostDigits = 18;
  // Null for a missing figure and for any kind but Length, so infinite limits and depths neither
  // trigger a raise nor receive one.
  const auto length = [&report](std::size_t r, std::size_t k) -> Figure* {
    if (r >= report.figures.size() || k >= report.figures[r].size()) return nullptr;
    Figure& figure = report.figures[r][k];
    return figure.kind == Figure::Kind::Length ? &figure : nullptr;
  };
  const auto alike = [&](std::size_t k, int more) {
    for (std::size_t r = 1; r < report.rows.size(); ++r) {
      const Figure *a = length(r - 1, k), *b = length(r, k);
      // A pair is passed over when one side is no length, when the values are equal, or when the
      // report's own texts are already equal: there is then no difference to preserve.
      if (!a || !b || a->value == b->value || report.rows[r - 1][k] == report.rows[r][k]) continue;
      if (LengthText(a->value, units, in.separator, std::min(kMostDigits, a->digits + more)) ==
          LengthText(b->value, units, in.separator, std::min(kMostDigits, b->digits + more))) {
        return true;
      }
    }
    return false;
  };
  for (std::size_t k = 0; k < report.fields.size(); ++k) {
    // The search stops at the first count of extra digits that parts every such pair, or at
    // kMostDigits, so it ends even when no count does.
    int more = 0;
    while (more < kMostDigits && alike(k, more)) ++more;
    if (more == 0) continue;
    // The whole column gets the same raise, not just the pair that read alike: with two more
    // digits, a figure of 4 goes to 6.
    for (std::size_t r = 0; r < report.rows.size(); ++r) {
      if (Figure* figure = length(r, k))
        figure->digits = std::min(kMostDigits, figure->digits + more);
    }
  }
}

std::string ReadableText(const Report& report, std::size_t row, std::size_t field,
                         const CommonInputs& in) {
  const Figure figure = row < report.figures.size() && field < report.figures[row].size()
                            ? report.figures[row][field]
                            : Figure{};
  const Units units = ReadableUnits(in);
  const std::string& text = report.rows[row][field];
  // The report's texts are the French ones, so French needs no lookup, and neither does an empty
  // cell.
  if (in.language == Language::French || text.empty()) {
    return FigureText(figure, text, units, in.separator);
  }
  switch (figure.kind) {
    case Figure::Kind::Infinite:
      // The words for infinity are looked up in the catalogue's context "results", the other texts
      // in "planning".
      return std::string(Translated(in.language, "results", text));
    case Figure::Kind::Sentence: {
      // The report is const, so the translated pattern goes into a copy, which keeps the
      // sentence's values.
      Figure translated = figure;
      translated.pattern = Translated(in.language, "planning", figure.pattern);
      return SentenceText(translated, units, in.separator);
    }
    case Figure::Kind::Text:
      return std::string(Translated(in.language, "planning", text));
    case Figure::Kind::Number:
    case Figure::Kind::Length:
    case Figure::Kind::Depth:
      break;
  }
  return FigureText(figure, text, units, in.separator);
}

Report WithCircle(Report report, const CommonInputs& in) {
  if (ShowsItsRule(in.camera.rule)) {
    report.fields.push_back("CercleConf");
    const std::string circle = CircleAndRule(in.camera, in.separator, in.language);
    for (std::vector<std::string>& row : report.rows) row.push_back(circle);
    for (std::vector<Figure>& row : report.figures) {
      // Pads or trims the row so that the new figure falls in CercleConf's column: with 6 fields
      // before and 4 figures, the row grows to 6 and the circle gets index 6.
      row.resize(report.fields.size() - 1);
      row.push_back(in.camera.c ? NumberFigure(*in.camera.c) : Figure{});
    }
  }
  return report;
}

}  // namespace calvora
