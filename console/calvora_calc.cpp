// calvora-calc: the calculator without its window. Starts as the main window does after a first
// start without settings, then for each line of standard input applies its assignments, runs
// Calcul once and prints the ten result boxes and the tinted ones. With --inputs it lists the
// names it reads instead. Its messages and help follow the environment's language (French
// unless English comes first); what it prints on standard output for scripts does not: the
// planning tools' distances stay in metres whatever the region, unless --units says feet.
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/calc_input.h"
#include "commands/input_error.h"
#include "commands/planning.h"
#include "commands/planning_options.h"
#include "commands/refusal_text.h"
#include "console/calc_usage.h"
#include "photo/reader/native_photos.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "window_model/memory_controls.h"

namespace {

// The names an input line may assign, one a line with its kind and, for a list or the radio
// group, its number of entries: what a generator of input lines needs.
int PrintInputs() {
  const calvora::MemoryControls controls;
  for (const auto& list : calvora::kLists) {
    std::cout << "list\t" << list.name << "\t" << controls.itemCount(list.id) << "\n";
  }
  std::cout << "radio\t" << calvora::kRadioName << "\t" << calvora::kRadioCount << "\n";
  for (const auto& edit : calvora::kEdits) std::cout << "edit\t" << edit.name << "\n";
  return 0;
}

int Usage(calvora::Language language, std::string_view problem) {
  std::cerr << "calvora-calc: " << problem << "\n" << calvora::CalcUsageText(language);
  return 2;
}

std::string Console(calvora::Language language, std::string_view french, std::string_view value) {
  return calvora::WithValues(calvora::Translated(language, "console", french), {value});
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const calvora::Language language = calvora::EnvironmentLanguage();
  if (argc > 1 && calvora::IsPlanningCommand(argv[1])) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto photos = calvora::MakeNativePhotos();
    const calvora::PlanningRun run = calvora::RunPlanning(args, language, photos.get());
    if (!run.file.empty()) {
      std::ofstream file(run.file, std::ios::binary | std::ios::trunc);
      file << run.fileBytes;
      if (!file.flush()) {
        std::cerr << "calvora-calc: "
                  << Console(language, CALVORA_TEXT("console", "impossible d'écrire « %1 »"),
                             run.file)
                  << "\n";
        return 2;
      }
    }
    std::cout << run.out << std::flush;
    std::cerr << run.err;
    return run.status;
  }
  std::string separator = ",";
  if (argc == 2 && std::string_view(argv[1]) == "--inputs") return PrintInputs();
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    if (arg == "--help" || arg == "--version") {
      std::cout << (arg == "--help" ? calvora::CalcHelpText(language)
                                    : calvora::CalcVersionText(language));
      return 0;
    }
    if (arg != "--separator") {
      return Usage(language,
                   Console(language, CALVORA_TEXT("console", "option inconnue « %1 »"), arg));
    }
    if (k + 1 == argc) {
      return Usage(language,
                   Console(language, CALVORA_TEXT("console", "%1 attend un caractère"), arg));
    }
    separator = argv[++k];
    if (const auto problem = calvora::SeparatorProblem(separator)) {
      using calvora::InputError, calvora::OptionId;
      return Usage(language, calvora::ConsoleText(
                                 InputError(OptionId::Separator, *problem, {separator}), language));
    }
  }

  calvora::CalcLines lines(separator, language);
  std::string line;
  while (std::getline(std::cin, line)) {
    const calvora::CalcLines::Outcome outcome = lines.take(std::move(line), !std::cin.eof());
    if (!outcome.error.empty()) {
      std::cout.flush();
      std::cerr << outcome.error << "\n";
      return 2;
    }
    std::cout << outcome.output;
  }
  return 0;
}
