// The Planification window's "Exporter en PDF…" for a console command typed into its fields:
//   calvora_print_probe COMMAND OPTION... --pdf FILE --paper a4|card
// takes the same words as calvora-calc, fills the tool's fields and the camera's with them
// (every other field emptied), chooses the paper and exports, so that the printed pages' check
// reads the desktop's pages as it reads the console's; --units ft chooses feet in the window. Exit
// status 0 when the file is written.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/application.h"
#include "commands/option_table.h"
#include "tests/support/scratch_folder.h"
#include "ui/planning/camera_group.h"
#include "ui/planning/option_field.h"
#include "ui/planning/planning_window.h"
#include "ui/planning/print_bar.h"
#include "ui/planning/tool_form.h"
#include "ui/planning/units_choice.h"

namespace calvora {
namespace {

using Values = std::map<std::string, QStringList>;

// The fields' states: the values given (one box takes them all, blank-separated), else empty;
// the format list at its last entry when the sides are typed.
std::map<std::string, QStringList> States(const std::vector<OptionField*>& fields,
                                          const Values& given, std::string_view format,
                                          std::string_view sides) {
  std::map<std::string, QStringList> states;
  for (const OptionField* f : fields) {
    const auto found = given.find(std::string(f->key()));
    QStringList& state = states[std::string(f->key())];
    if (f->list() != nullptr) {
      const bool typed = given.count(std::string(sides)) != 0;
      state << (typed && f->key() == format ? QString::number(f->list()->count() - 1)
                : found != given.end()      ? found->second.value(0)
                                            : QStringLiteral("0"));
    } else if (found == given.end()) {
      for (std::size_t b = 0; b < f->boxes().size(); ++b) state << QString();
    } else if (f->boxes().size() == 1) {
      state << found->second.join(u' ');
    } else {
      state = found->second;
    }
  }
  return states;
}

int Probe(const QStringList& args) {
  if (args.size() < 2) return 2;
  // The window's settings in a folder of its own; the file named from where it started.
  const QString start = QDir::currentPath();
  QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  Windows windows;
  StartWindows(windows, {QStringLiteral("calvora")});
  PlanningWindow& w = windows.Planning.window();
  ToolForm* tool = w.tool(args[1].toStdString());
  if (tool == nullptr || w.printBar(tool) == nullptr) return 2;
  QString pdf, paper = QStringLiteral("a4");
  Values own, camera;
  for (qsizetype k = 2; k < args.size(); ++k) {
    const std::string key = args[k].mid(2).toStdString();
    if (key == "units") {
      w.units()->setFeet(args.value(++k) == QStringLiteral("ft"));
      continue;
    }
    if (key == "pdf" || key == "paper") {
      (key == "pdf" ? pdf : paper) = args.value(++k);
      if (key == "pdf") pdf = QDir(start).absoluteFilePath(pdf);
      continue;
    }
    OptionField* f = tool->field(key) != nullptr ? tool->field(key) : w.camera()->field(key);
    if (f == nullptr) {
      std::fprintf(stderr, "no field for %s\n", qPrintable(args[k]));
      return 2;
    }
    QStringList& values = (tool->field(key) != nullptr ? own : camera)[key];
    for (int v = 0; v < ValueCount(f->use().kind); ++v) values << args.value(++k);
  }
  w.camera()->setState(States(w.camera()->fields(), camera, "format", "size"));
  tool->setState(States(tool->fields(), own, "format-b", "size-b"));
  PrintBar* bar = w.printBar(tool);
  bar->paperList()->setCurrentIndex(paper == QStringLiteral("card") ? 1 : 0);
  return !pdf.isEmpty() && bar->exportPdf(pdf) ? 0 : 1;
}

}  // namespace
}  // namespace calvora

int main(int argc, char** argv) {
  // The words are written with the console's decimal comma: the window reads them so in French.
  qputenv("LC_ALL", "fr_FR.UTF-8");
  const calvora::RuntimeFolder runtime;
  QApplication app(argc, argv);
  return calvora::Probe(QApplication::arguments());
}
