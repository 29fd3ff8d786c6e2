// calvora-calc through the built executable: its input syntax, output lines, state carried from
// line to line, options, errors with their exit status, and its help, version and manual page,
// in French and in English.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/option_table.h"
#include "tests/support/scratch_folder.h"
#include "window_model/controls.h"

namespace {

// What one run left behind: its exit status, or -1 when it did not end by exiting (killed by a
// signal, for instance), and all it wrote to each stream.
struct Outcome {
  int status;
  std::string out, err;
};

std::string Slurp(const std::string& path) {
  // Binary mode keeps each byte as written, so a stray CR shows up in a comparison. A file that
  // cannot be opened reads as an empty text.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The environments of a French and of an English run: the language variables a run sees are
// these alone.
const std::string kFrench = "LANG=C.UTF-8";
const std::string kEnglish = "LANGUAGE=en";

// The files of this process's runs; ctest may run the cases in parallel, each in its own process.
std::string Scratch(const char* name) {
  // The folder is made at the first call and shared by all later runs of the process. The same
  // name gives the same path, so a run's files must be read before the next run overwrites them.
  static const calvora::ScratchFolder folder;
  return (folder.path() / name).string();
}

// `args` is passed to the shell as written; `languageVariables` are set, the others unset (the
// region's LC_MEASUREMENT too).
Outcome RunCalc(const std::string& args, const std::string& input,
                const std::string& languageVariables = kEnglish) {
  const std::string in = Scratch("calc_in"), out = Scratch("calc_out"), err = Scratch("calc_err");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the shell opens it.
  std::ofstream(in, std::ios::binary) << input;
  // The language variables stay unquoted so that one string can set several, as "LANGUAGE=de
  // LANG=de_DE.UTF-8". The arguments stay unquoted too, so a case does its own quoting, as in
  // --separator ''. The paths stand in single quotes and therefore must not contain one.
  const std::string command =
      "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_MEASUREMENT -u LANG " + languageVariables +
      " '" + CALVORA_CALC_EXE + "' " + args + " <'" + in + "' >'" + out + "' 2>'" + err + "'";
  const int raw = std::system(command.c_str());
  // std::system gives a wait status, not an exit status, so the code has to be unpacked. The files
  // are read after the call returns, when the run has finished writing.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
}

// One output line from the ten box texts, in the printed order, and the tinted boxes.
std::string Line(const std::string (&texts)[calvora::kBoxCount], const std::string& tint) {
  std::string line;
  for (std::size_t k = 0; k < calvora::kBoxCount; ++k) {
    // The names come from kBoxes, so the texts must be given in that table's order. Each box ends
    // with a tab, which puts "tint=" last on the line whatever the boxes hold.
    line.append(calvora::kBoxes[k].name).append("=").append(texts[k]).append("\t");
  }
  return line + "tint=" + tint + "\n";
}

// Written out in full rather than built by Line, so the box names and their order are held against
// fixed text and not against the table the program may share. The distance of 15 m lies beyond the
// hyperfocal 14,880 m, hence the infinite far limit and depth.
const std::string kExample =
    "FocEquival=50 mm\tVitesseMin=1/55 s\tCercleConf=0,0300 mm\tHyperFoc=14,880 m\t"
    "DistMin=7,483 m\tDistMax=Infini\tCalvora=Infinie\tGr=0,003344\tChObjH=10,76 m\t"
    "ChObjV=7,176 m\ttint=\n";
// The start state, focused at 10 m; setting Distance=10 after a failure must lead back to this
// same line. The depth is the difference of the limits, 30,180 - 5,993 = 24,187 m, shown with four
// significant digits as 24,190 m.
const std::string kDefaults = Line({"50 mm", "1/55 s", "0,0300 mm", "14,880 m", "5,993 m",
                                    "30,180 m", "24,190 m", "0,005025", "7,164 m", "4,776 m"},
                                   "");
// The order in which the tint field lists the boxes, which is not the order of the boxes on the
// line. FocEquival, VitesseMin and CercleConf are not in it, even in cases where their texts are
// empty.
const std::string kAllTinted = "Gr,ChObjH,ChObjV,HyperFoc,DistMin,DistMax,Calvora";
// Any failure of the outer region before FocEquival is written: no box keeps a text of the
// start state's inputs.
const std::string kOuterAtStart = Line({"", "", "", "", "", "", "", "", "", ""}, kAllTinted);

// One run expected to succeed: the arguments as the shell reads them, the standard input and the
// whole standard output. GoogleTest prints a parameter through PrintTo, so a failure shows the
// case's name. That name also becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct Case {
  friend void PrintTo(const Case& row, std::ostream* os) { *os << row.name; }
  const char* name;
  std::string args, input, out;
};

// An unusable value is no error here: the run exits with 0, empties the boxes that depend on the
// value and tints them. How far the emptying goes tells where the computation stopped. A bad
// distance keeps the first four boxes, a bad aperture three, a bad circle two, a bad focal length
// or format none. Literals are split after escapes such as \xB7 because a hexadecimal escape would
// swallow the digits, or the D of Distance, that follow. In the bracket case the step is 2146 mm
// although the printed distances differ by 2147 mm, so it does not come from the rounded texts.
const Case kCases[] = {
    {"ExampleLine", "", "Distance=15\n", kExample},
    {"EmptyInputPrintsNothing", "", "", ""},
    {"EmptyLineShowsTheStartState", "", "\n", kDefaults},
    {"LastLineWithoutLineFeed", "", "Distance=15", kExample},
    {"CarriageReturnBeforeLineFeedDropped", "", "Distance=15\r\n", kExample},
    // Only a CR before an LF is a line end; at the very end it belongs to the value.
    {"CarriageReturnAtEndOfInputKept", "", "Distance=15\r",
     Line({"50 mm", "1/55 s", "0,0300 mm", "14,880 m", "", "", "", "", "", ""},
          "Gr,ChObjH,ChObjV,DistMin,DistMax,Calvora")},
    {"StateCarriesOver", "", "Distance=15\n\n", kExample + kExample},
    {"BlanksKeptInTheValue", "", "Distance= 15 \n", kExample},
    {"SplitAtTheFirstEquals", "", "Distance=15=\n",
     Line({"50 mm", "1/55 s", "0,0300 mm", "14,880 m", "", "", "", "", "", ""},
          "Gr,ChObjH,ChObjV,DistMin,DistMax,Calvora")},
    {"AssignmentsApplyInOrder", "", "Distance=3\tDistance=15\n", kExample},
    // Were handlers run, the pass of FocDiff=100 would leave "100 mm" for the failing one to keep.
    {"AssignmentsRunNoHandler", "", "Focale=21\tFocDiff=100\tFocDiff=x\n", kOuterAtStart},
    {"LeadingZerosInIndices", "", "Focale=0014\tOuverture=002\tDistance=166\n",
     Line({"100 mm", "1/110 s", "0,0300 mm", "166,700 m", "83,190 m", "3,609E4 m", "3,6E4 m",
           "0,0006028", "59,72 m", "39,82 m"},
          "")},
    {"FocalZeroIsUnusable", "", "Focale=21\tFocDiff=0\n", kOuterAtStart},
    {"FocalNegativeIsUnusable", "", "Focale=21\tFocDiff=-50\n", kOuterAtStart},
    {"OtherFormatSideZeroIsUnusable", "", "Format=12\tFrmH=36\tFrmV=0\n", kOuterAtStart},
    {"CircleZeroIsUnusable", "", "CalculCoC=1\tCConf=0\n",
     Line({"50 mm", "1/55 s", "", "", "", "", "", "", "", ""}, kAllTinted)},
    {"CircleNegativeIsUnusable", "", "CalculCoC=1\tCConf=-0,02\n",
     Line({"50 mm", "1/55 s", "", "", "", "", "", "", "", ""}, kAllTinted)},
    // The magnification of the 10 m of the start is not shown as that of 2 m.
    {"OuterFailureLeavesNoEarlierField", "", "Ouverture=-1\nDistance=2\n",
     Line({"50 mm", "1/55 s", "0,0300 mm", "", "", "", "", "", "", ""}, kAllTinted) +
         Line({"50 mm", "1/55 s", "0,0300 mm", "", "", "", "", "", "", ""}, kAllTinted)},
    {"ByteOrderMarkAtTheStart", "",
     "\xEF\xBB\xBF"
     "Distance=15\n",
     kExample},
    {"IndexPastTheEndLeavesNoSelection", "", "Format=99\n", kOuterAtStart},
    {"IndexMinusOne", "", "Format=-1\n", kOuterAtStart},
    {"IndexAtInt32Limits", "", "Format=2147483647\nFormat=-2147483648\n",
     kOuterAtStart + kOuterAtStart},
    {"RadioClampsFiveToImposed", "", "CalculCoC=5\tCConf=150\n",
     Line({"50 mm", "1/55 s", "1,5E2 mm", "0,003 m", "0,003 m", "Infini", "Infinie", "0,005025",
           "7,164 m", "4,776 m"},
          "")},
    {"RadioClampsMinusThreeToComputed", "", "CConf=150\tCalculCoC=-3\n", kDefaults},
    {"FailureThenRecovery", "", "Distance=-5\nDistance=10\n",
     Line({"50 mm", "1/55 s", "0,0300 mm", "14,880 m", "", "", "", "", "", ""},
          "Gr,ChObjH,ChObjV,DistMin,DistMax,Calvora") +
         kDefaults},
    {"InputsListedWithTheirEntryCounts", "--inputs", "",
     "list\tFormat\t13\nlist\tFocale\t22\nlist\tOuverture\t11\nradio\tCalculCoC\t2\n"
     "edit\tFocDiff\nedit\tFrmH\nedit\tFrmV\nedit\tCConf\nedit\tDistance\n"},
    {"PointSeparator", "--separator .", "Distance=1.5e1\n",
     "FocEquival=50 mm\tVitesseMin=1/55 s\tCercleConf=0.0300 mm\tHyperFoc=14.880 m\t"
     "DistMin=7.483 m\tDistMax=Infini\tCalvora=Infinie\tGr=0.003344\tChObjH=10.76 m\t"
     "ChObjV=7.176 m\ttint=\n"},
    {"CommaUnusableWithPointSeparator", "--separator .", "Distance=15,0\n",
     Line({"50 mm", "1/55 s", "0.0300 mm", "14.880 m", "", "", "", "", "", ""},
          "Gr,ChObjH,ChObjV,DistMin,DistMax,Calvora")},
    {"TwoByteSeparator", "--separator '\xC2\xB7'", "Distance=15\n",
     "FocEquival=50 mm\tVitesseMin=1/55 s\tCercleConf=0\xC2\xB7"
     "0300 mm\tHyperFoc=14\xC2\xB7"
     "880 m\tDistMin=7\xC2\xB7"
     "483 m\tDistMax=Infini\tCalvora=Infinie\tGr=0\xC2\xB7"
     "003344\t"
     "ChObjH=10\xC2\xB7"
     "76 m\tChObjV=7\xC2\xB7"
     "176 m\ttint=\n"},
    // A planning command as the first argument runs it instead of reading lines.
    {"PlanningCommand", "plan --format 8 --focal 50 --near 3", "Distance=15\n",
     "Distance=6,000 m\tN=14\tOuverture=F/16\tHyperFoc=5,208 m\tDistMin=2,801 m\t"
     "DistMax=Infini\tProfondeur=Infinie\tNd=22,4\tAvertissement=\n"},
    {"BlurCommand",
     "blur --format 8 --focal 85 --aperture 8 --distance 2 --background inf --pixels 7360", "",
     "N=8\tDistance=2,000 m\tPlan=Infini\tFlou=0,472 mm\tFlouFormat=1,31 %\t"
     "FlouCercles=48,2\tZone=Hors de la profondeur de champ : au-delà de sa limite éloignée "
     "(2,042 m).\tCercleConf=0,0098 mm : 2 pixels de 4,9 µm\n"},
    {"BracketBetweenTwoLimitsCsv",
     "bracket --format 8 --focal 50 --aperture 8 --near 2 --far 5 --csv", "",
     "Vue;Distance;DistMin;DistMax;Pas\n1;2,463 m;2,000 m;3,206 m;\n"
     "2;4,610 m;3,206 m;8,198 m;2146 mm\n"},
};

// Holds nothing itself; it gives the parameterised tests their suite name and GetParam().
class CalvoraCalc : public testing::TestWithParam<Case> {};

// What scripts read is the same in both languages.
TEST_P(CalvoraCalc, PrintsTheResults) {
  const Case& c = GetParam();
  // Each case runs twice, so output translated by mistake fails under one of the two languages.
  for (const std::string& language : {kFrench, kEnglish}) {
    const Outcome r = RunCalc(c.args, c.input, language);
    EXPECT_EQ(r.status, 0) << language << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << language;
    // A successful run must also stay silent on standard error.
    EXPECT_EQ(r.err, "") << language;
  }
}

// The case's name replaces the running number, giving names such as
// Contract/CalvoraCalc.PrintsTheResults/ExampleLine, which can be picked out with a filter.
INSTANTIATE_TEST_SUITE_P(Contract, CalvoraCalc, testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// One run expected to be refused. The message is checked for a part only, since its whole wording
// is held by kMessages.
struct BadCase {
  friend void PrintTo(const BadCase& row, std::ostream* os) { *os << row.name; }
  const char* name;
  std::string args, input;
  std::string out;    // lines printed before the bad one
  std::string names;  // the message names this (a line number or the option)
};

const BadCase kBad[] = {
    {"UnknownName", "", "Distance=15\nFoo=1\n", kExample, "line 2"},
    {"NamesAreCaseSensitive", "", "distance=15\n", "", "line 1"},
    {"AssignmentWithoutEquals", "", "\n\nDistance\n", kDefaults + kDefaults, "line 3"},
    {"TrailingTabMakesAnEmptyAssignment", "", "Distance=15\t\n", "", "line 1"},
    {"BadLineStopsBeforeItsOwnOutput", "", "Distance=15\tFormat=x\nDistance=3\n", "", "line 1"},
    {"IndexWithDecimals", "", "Format=1.5\n", "", "line 1"},
    {"IndexWithPlusSign", "", "Format=+1\n", "", "line 1"},
    {"IndexEmpty", "", "Focale=\n", "", "line 1"},
    {"IndexLoneMinus", "", "Ouverture=-\n", "", "line 1"},
    {"IndexWithBlank", "", "CalculCoC= 1\n", "", "line 1"},
    {"IndexAboveInt32", "", "Format=2147483648\n", "", "line 1"},
    {"IndexBelowInt32", "", "CalculCoC=-2147483649\n", "", "line 1"},
    {"IndexHugeWithLeadingZeros", "", "Format=000000000099999999999\n", "", "line 1"},
    {"LineNumbersCountCrLfLines", "", "Distance=15\r\nDistance=15\r\nX\r\n", kExample + kExample,
     "line 3"},
    {"UnknownOption", "--sep ,", "", "", "--sep"},
    {"PositionalArgument", "input.txt", "", "", "input.txt"},
    {"SeparatorMissing", "--separator", "", "", "--separator"},
    {"SeparatorTwoCharacters", "--separator ab", "", "", "--separator"},
    {"SeparatorEmpty", "--separator ''", "", "", "--separator"},
    {"SeparatorInvalidUtf8", "--separator '\xC2'", "", "", "--separator"},
    // A separator that a number can hold otherwise would make "2,000" read as 20000.
    {"SeparatorDigit", "--separator 0", "", "", "--separator: \"0\" would make numbers ambiguous"},
    {"SeparatorMinus", "--separator -", "", "", "--separator"},
    {"SeparatorPlus", "--separator +", "", "", "--separator"},
    {"SeparatorSmallE", "--separator e", "", "", "--separator"},
    {"SeparatorCapitalE", "--separator E", "", "", "--separator"},
    {"SeparatorBlank", "--separator ' '", "", "", "--separator"},
    {"ByteOrderMarkOnlyAtTheStart", "",
     "Distance=15\n\xEF\xBB\xBF"
     "Distance=15\n",
     kExample, "line 2"},
    {"PlanningCommandRefusal", "bracket --format 8 --focal 50 --aperture 8", "", "", "--near"},
    {"PlanningCommandOnlyFirst", "--separator , plan", "", "", "plan"},
    {"BlurBackgroundAtTheFocus",
     "blur --format 8 --focal 85 --aperture 8 --distance 2 --background 2", "", "",
     "--background: must differ from the focus distance, 2,000 m"},
    {"EquivalentPrintOfZero",
     "equivalent --format 8 --focal 50 --aperture 2 --distance 2 --format-b 7 --print 0 25", "", "",
     "--print: \"0\" is not above 0"},
};

class CalvoraCalcErrors : public testing::TestWithParam<BadCase> {};

TEST_P(CalvoraCalcErrors, ExitWithStatusTwo) {
  const BadCase& c = GetParam();
  const Outcome r = RunCalc(c.args, c.input);
  EXPECT_EQ(r.status, 2);
  // Output printed before the fault must be there, and nothing from the bad line or after it.
  EXPECT_EQ(r.out, c.out);
  EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Contract, CalvoraCalcErrors, testing::ValuesIn(kBad),
                         [](const auto& row) { return std::string(row.param.name); });

// Each kind of message in both languages, whole, with the status and output the English checks
// above hold for every case.
struct MessageCase {
  // One refused run with its whole standard error in each language.
  friend void PrintTo(const MessageCase& row, std::ostream* os) { *os << row.name; }
  const char* name;
  std::string args, input, french, english;
};

// The second line is indented by eight blanks, against seven in English, because "usage : " has a
// blank before the colon. Both usage texts must stay defined above kMessages: these strings are
// initialised in the order of their definitions, and the table copies them.
const std::string kUsageFrench =
    "usage : calvora-calc [--separator C]\n        calvora-calc --inputs\n"
    "(calvora-calc --help en dit plus)\n";
const std::string kUsageEnglish =
    "usage: calvora-calc [--separator C]\n       calvora-calc --inputs\n"
    "(calvora-calc --help tells more)\n";

// A fault in the options is followed by the usage text, while a fault in an input line gives its
// line number and no usage. A refused planning command puts its own name in the prefix and shows
// the usage of that command alone. Bad text is quoted in guillemets in French and in straight
// quotes in English.
const MessageCase kMessages[] = {
    {"UnknownOption", "--sep ,", "", "calvora-calc: option inconnue « --sep »\n" + kUsageFrench,
     "calvora-calc: unknown option \"--sep\"\n" + kUsageEnglish},
    {"SeparatorMissing", "--separator", "",
     "calvora-calc: --separator attend un caractère\n" + kUsageFrench,
     "calvora-calc: --separator needs a character\n" + kUsageEnglish},
    {"SeparatorAmbiguous", "--separator 0", "",
     "calvora-calc: --separator : « 0 » rendrait les nombres ambigus : ni un chiffre, ni un signe, "
     "ni e, E, ni un blanc\n" +
         kUsageFrench,
     "calvora-calc: --separator: \"0\" would make numbers ambiguous: not a digit, a sign, e, E or "
     "a blank\n" +
         kUsageEnglish},
    {"UnknownName", "", "Distance=15\nFoo=1\n", "calvora-calc: ligne 2 : nom inconnu « Foo »\n",
     "calvora-calc: line 2: unknown name \"Foo\"\n"},
    {"AssignmentWithoutEquals", "", "Distance\n",
     "calvora-calc: ligne 1 : affectation sans « = » : « Distance »\n",
     "calvora-calc: line 1: assignment without '=': \"Distance\"\n"},
    {"NotAnIndex", "", "Format=x\n",
     "calvora-calc: ligne 1 : pas un entier décimal signé de 32 bits pour « Format » : « x »\n",
     "calvora-calc: line 1: not a decimal integer in the signed 32-bit range for \"Format\": "
     "\"x\"\n"},
    {"PlanningRefusal", "bracket --format 8 --focal 50 --aperture 8", "",
     "calvora-calc bracket: --near : manquante\n"
     "usage : calvora-calc bracket (--format I | --size L H) --focal F [--coc C] --aperture N "
     "--near p\n                             [--separator C] [--csv | --json]\n",
     "calvora-calc bracket: --near: missing\n"
     "usage: calvora-calc bracket (--format I | --size L H) --focal F [--coc C] --aperture N "
     "--near p\n                            [--separator C] [--csv | --json]\n"},
};

// French unless English comes first among the preferences; German alone is French.
const std::string kFrenchEnvironments[] = {"",
                                           "LANG=C",
                                           "LANG=POSIX",
                                           "LC_ALL=fr_FR.UTF-8",
                                           "LANGUAGE=de LANG=de_DE.UTF-8",
                                           "LANGUAGE=fr:en LANG=en_US.UTF-8"};
// In the second one German comes first but has no messages, so the next preference, English, is
// taken. In the third LC_MESSAGES outranks LANG. The French list holds the reverse:
// "LANGUAGE=fr:en" wins over an English LANG.
const std::string kEnglishEnvironments[] = {"LANG=en_US.UTF-8", "LANGUAGE=de:en LANG=de_DE.UTF-8",
                                            "LC_MESSAGES=en_GB.UTF-8 LANG=fr_FR.UTF-8"};

class CalvoraCalcMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(CalvoraCalcMessages, InTheLanguageOfTheEnvironment) {
  const MessageCase& c = GetParam();
  // Each message is produced once under each environment of both lists, so a wrong order of
  // precedence shows up as text in the other language. The environment is printed on failure
  // because the case's name does not tell which one it was.
  for (const std::string& environment : kFrenchEnvironments) {
    const Outcome r = RunCalc(c.args, c.input, environment);
    EXPECT_EQ(r.status, 2) << environment;
    EXPECT_EQ(r.err, c.french) << environment;
  }
  for (const std::string& environment : kEnglishEnvironments) {
    const Outcome r = RunCalc(c.args, c.input, environment);
    EXPECT_EQ(r.status, 2) << environment;
    EXPECT_EQ(r.err, c.english) << environment;
  }
}

// Test names take the form
// Languages/CalvoraCalcMessages.InTheLanguageOfTheEnvironment/UnknownOption.
INSTANTIATE_TEST_SUITE_P(Languages, CalvoraCalcMessages, testing::ValuesIn(kMessages),
                         [](const auto& row) { return std::string(row.param.name); });

// The NAMEs a text documents: "NAME=INDEX" or "NAME=TEXT" (in French "NAME=INDICE",
// "NAME=TEXTE") after `prefix` at a line's start.
std::set<std::string> DocumentedNames(const std::string& text, const std::string& prefix) {
  // A set, so the comparisons between help and manuals ignore the order of the names and any
  // repetition.
  std::set<std::string> names;
  // The prefix becomes part of the expression, so a caller must escape special characters, as in
  // "\.BI ". The optional blank after "=" serves the manual pages, where .BI sets its words in
  // alternating fonts and joins them: ".BI Format= INDEX" is shown as Format=INDEX.
  const std::regex entry("^" + prefix + "([A-Za-z]+)= ?(INDEX|TEXT|INDICE|TEXTE)");
  std::istringstream lines(text);
  // Each line is searched on its own, so "^" means the start of that line.
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, entry)) names.insert(m[1]);
  }
  return names;
}

// Scripts read the same figures everywhere: the planning tools' distances stay in metres in
// every region (the United States included), and only --units gives feet.
TEST(CalvoraCalcUnits, MetresWhateverTheRegionFeetOnlyWithUnits) {
  const std::string hyper = "hyper --format 8 --focal 50 --aperture 8";
  // The feet are not converted from the written metres: 10,420 m divided by 0,3048 would be
  // written 34,190 ft. The unrounded distance, 50 x 50 / (8 x 0,03) = 10416,7 mm, gives 34,18 ft.
  const std::string feet = "Focale=50 mm\tN=8\tHyperFoc=34,180 ft\tDistMin=17,130 ft\n";
  const std::string metres = "Focale=50 mm\tN=8\tHyperFoc=10,420 m\tDistMin=5,221 m\n";
  // The units begin with a blank because they are appended directly to the command. The expected
  // output is a reference to one of the two strings above, which must outlive the table.
  const struct {
    const char* environment;
    const char* units;
    const std::string& out;
  } kEnvironments[] = {
      {"LANG=en_US.UTF-8", "", metres},
      {"LC_ALL=en_US.UTF-8 LANG=fr_FR.UTF-8", "", metres},
      {"LANG=en_US.UTF-8", " --units ft", feet},
      {"LANG=en_US.UTF-8", " --units m", metres},
      {"LANG=C.UTF-8", " --units ft", feet},
      {"LANG=C.UTF-8", "", metres},
  };
  for (const auto& c : kEnvironments) {
    const Outcome r = RunCalc(hyper + c.units, "", c.environment);
    EXPECT_EQ(r.status, 0) << c.environment << r.err;
    EXPECT_EQ(r.out, c.out) << c.environment << c.units;
  }
}

// The names are read out of the English help and then held against the French help, the program
// itself and both manual pages, so a name added in one place alone fails.
TEST(CalvoraCalcHelp, EveryNameItListsIsAcceptedAndTheManualPageListsTheSame) {
  const Outcome help = RunCalc("--help", "");
  ASSERT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  const std::set<std::string> names = DocumentedNames(help.out, "  ");
  // Nine is what --inputs lists as well: three lists, one radio group and five edits. The count
  // also catches an expression that no longer matches anything, which would leave the loop below
  // empty.
  EXPECT_EQ(names.size(), 9u) << help.out;
  EXPECT_EQ(DocumentedNames(RunCalc("--help", "", kFrench).out, "  "), names);
  for (const std::string& name : names) {
    // The value 1 is a valid index and also a usable text, so the same assignment serves for all
    // nine. An unknown name would exit with 2.
    const Outcome r = RunCalc("", name + "=1\n");
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
  }
  EXPECT_EQ(DocumentedNames(Slurp(CALVORA_CALC_MANUAL), R"(\.BI )"), names);
  EXPECT_EQ(DocumentedNames(Slurp(CALVORA_CALC_FRENCH_MANUAL), R"(\.BI )"), names);
}

// Compares the options named in one section of a manual with the option table. It returns void
// because ASSERT_NE leaves the function with a plain return.
void ManualNamesThePlanningOptions(const char* path, const std::string& heading) {
  const std::string manual = Slurp(path);
  const std::size_t start = manual.find(heading);
  ASSERT_NE(start, std::string::npos) << path;
  // The section ends before the next heading. For the last section find gives npos, and substr
  // then takes all that is left.
  const std::string section = manual.substr(start, manual.find("\n.SH ", start + 1) - start);
  std::set<std::string> named, declared;
  // "\-\-pixel\-k" is --pixel-k.
  const std::regex option(R"(\\-\\-([a-z]+(\\-[a-z]+)*))");
  // The iterator keeps references to the section and the expression, so both must be named objects
  // that outlive the loop. A default-constructed iterator marks the end.
  for (auto m = std::sregex_iterator(section.begin(), section.end(), option);
       m != std::sregex_iterator(); ++m) {
    // Group 1 starts after the two leading dashes, so they are put back, and the backslashes roff
    // needs before inner dashes are removed.
    named.insert("--" + std::regex_replace((*m)[1].str(), std::regex(R"(\\)"), ""));
  }
  for (const calvora::Option& o : calvora::Options()) declared.insert(std::string(o.name));
  // Equality of the sets works both ways: an undocumented option fails, and so does a documented
  // one that the table lacks.
  EXPECT_EQ(named, declared) << path;
}

// Each manual's section on the planning commands names every option of the option table, and no
// other.
TEST(CalvoraCalcHelp, TheManualPagesNameThePlanningOptions) {
  ManualNamesThePlanningOptions(CALVORA_CALC_MANUAL, ".SH PLANNING COMMANDS");
  ManualNamesThePlanningOptions(CALVORA_CALC_FRENCH_MANUAL, ".SH COMMANDES DE PLANIFICATION");
}

// Each list's entries come with the index that selects them, the last ones, in the window's words,
// saying where their value comes from.
TEST(CalvoraCalcHelp, ListsTheEntriesWithTheirIndices) {
  // Entries whose words differ between the languages. Each text starts and ends with a line feed,
  // so it must match a whole line, with the blanks that align the index to the right.
  const struct {
    std::string language;
    std::vector<std::string> entries;
  } kHelps[] = {
      {kFrench,
       {"\n                    12  Autre Format (mm) : grand côté FrmH, petit côté FrmV\n",
        "\n                    21  Autre focale : la focale dans FocDiff\n"}},
      {kEnglish,
       {"\n                    12  Other format (mm): long side FrmH, short side FrmV\n",
        "\n                    21  Other focal length: the focal length in FocDiff\n"}},
  };
  for (const auto& h : kHelps) {
    const std::string help = RunCalc("--help", "", h.language).out;
    std::vector<std::string> entries = h.entries;
    // These lines hold sizes and numbers, not words, so both languages must show them alike,
    // decimal comma included.
    for (const char* same :
         {"\n                     0  3,4 x 4,5 mm (1/3,2 \"]\n",
          "\n                     8  24 x 36 mm [35 mm]\n", "\n                    14  100 mm\n",
          "\n                    10  F/32\n"}) {
      entries.emplace_back(same);
    }
    for (const std::string& entry : entries) {
      EXPECT_NE(help.find(entry), std::string::npos) << h.language << ":" << entry;
    }
  }
}

// The example is run as the help shows it, with calvora-calc found on PATH.
void ExampleWorks(const std::string& help, const std::string& heading) {
  // Takes the first line indented by two blanks after the heading, without its indent, as the
  // command. Adding 3 skips the line feed and the two blanks.
  const std::size_t at = help.find(heading);
  ASSERT_NE(at, std::string::npos) << heading;
  const std::size_t start = help.find("\n  ", at) + 3;
  const std::string command = help.substr(start, help.find('\n', start) - start);
  const std::string exe = CALVORA_CALC_EXE;
  // The executable's folder goes first on PATH, so the bare name in the example finds the build
  // under test before an installed one.
  const std::string folder = exe.substr(0, exe.rfind('/'));
  const std::string out = Scratch("example");
  // PATH is set as a statement of its own, so it holds for all parts of the example even if it is
  // a pipeline. The added redirection then catches the output of the last part. The run keeps the
  // language of the test's own environment, which is harmless because the results read the same in
  // both.
  const int raw =
      std::system(("PATH='" + folder + "':\"$PATH\"; " + command + " >'" + out + "'").c_str());
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
  // The depth again is the difference of the limits: 3,811 - 3,236 = 0,575 m.
  EXPECT_EQ(Slurp(out), Line({"100 mm", "1/110 s", "0,0300 mm", "41,670 m", "3,236 m", "3,811 m",
                              "0,575 m", "0,02941", "1,224 m", "0,816 m"},
                             ""))
      << command;
}

TEST(CalvoraCalcHelp, ItsExampleWorks) {
  // Each help is read in its own language and its heading, with the blank before the French colon,
  // locates the example.
  for (const auto& [language, heading] :
       {std::pair{kFrench, "\nExemple :"}, std::pair{kEnglish, "\nExample:"}}) {
    ExampleWorks(RunCalc("--help", "", language).out, heading);
  }
}

TEST(CalvoraCalcHelp, VersionNamesTheReleaseAndTheLicence) {
  for (const auto& [language, licence] : {std::pair{kFrench, "Licence GPL-3.0-or-later"},
                                          std::pair{kEnglish, "License GPL-3.0-or-later"}}) {
    const Outcome r = RunCalc("--version", "", language);
    EXPECT_EQ(r.status, 0);
    // Only the first line is compared as a whole. CALVORA_VERSION must be a string literal, since
    // the compiler joins it to the text before it.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "calvora-calc " CALVORA_VERSION);
    EXPECT_NE(r.out.find(licence), std::string::npos) << language;
  }
}

}  // namespace
