// NAME=VALUE lines, CSV and JSON.
#include "commands/planning_output.h"

#include <cstddef>
#include <cstdio>

namespace calvora {

namespace {

std::string Lines(const Report& report) {
  std::string out;
  for (const auto& row : report.rows) {
    for (std::size_t k = 0; k < row.size(); ++k) {
      out.append(k ? "\t" : "").append(report.fields[k]).append("=").append(row[k]);
    }
    out += "\n";
  }
  return out;
}

// Quoted, its quotes doubled, when it holds the field separator, a quote or a line break.
std::string CsvField(std::string_view text, char fieldSeparator) {
  if (text.find_first_of(std::string{fieldSeparator, '"', '\r', '\n'}) == std::string::npos) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (char ch : text) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return quoted + "\"";
}

std::string Csv(const Report& report, std::string_view separator) {
  const char fieldSeparator = separator == "," ? ';' : ',';
  const auto line = [fieldSeparator](const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t k = 0; k < fields.size(); ++k) {
      if (k) out += fieldSeparator;
      out += CsvField(fields[k], fieldSeparator);
    }
    return out + "\n";
  };
  std::string out = line(report.fields);
  for (const auto& row : report.rows) out += line(row);
  return out;
}

std::string Json(const Report& report) {
  std::string out = "[";
  for (std::size_t r = 0; r < report.rows.size(); ++r) {
    out += r ? ",\n  {" : "\n  {";
    for (std::size_t k = 0; k < report.fields.size(); ++k) {
      out += (k ? ", " : "") + JsonString(report.fields[k]) + ": " + JsonString(report.rows[r][k]);
    }
    out += "}";
  }
  return out + (report.rows.empty() ? "]\n" : "\n]\n");
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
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

std::string WriteReport(const Report& report, OutputMode mode, std::string_view separator) {
  switch (mode) {
    case OutputMode::Lines:
      return Lines(report);
    case OutputMode::Csv:
      return Csv(report, separator);
    case OutputMode::Json:
      return Json(report);
  }
  return {};
}

Report WithCircle(Report report, const CommonInputs& in) {
  if (ShowsItsRule(in.camera.rule)) {
    report.fields.push_back("CercleConf");
    const std::string circle = CircleAndRule(in.camera, in.separator);
    for (std::vector<std::string>& row : report.rows) row.push_back(circle);
  }
  return report;
}

}  // namespace calvora
