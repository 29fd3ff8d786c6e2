// The planning commands from their argument lists, as calvora-calc runs them: the worked
// examples, faults that empty fields, the three output forms, the circle's rules, refused input
// and the help.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "commands/planning.h"
#include "tests/support/row_name.h"

namespace {

using Args = std::vector<std::string>;

// The English console, whose words these checks were written in; the French one is checked in
// tests/console/.
calvora::PlanningRun Plan(const Args& args) {
  return calvora::RunPlanning(args, calvora::Language::English);
}

struct Case {
  friend void PrintTo(const Case& row, std::ostream* stream) { *stream << row.name; }
  const char* name;
  Args args;
  std::string out;
};

const std::string kPlanTwoToFive =
    "Distance=2,857 m\tN=12,7\tOuverture=F/16\tHyperFoc=5,208 m\tDistMin=1,857 m\t"
    "DistMax=6,197 m\tProfondeur=4,341 m\tNd=22,4\tAvertissement=\n";
const std::string kPlanThreeToInfinity =
    "Distance=6,000 m\tN=14\tOuverture=F/16\tHyperFoc=5,208 m\tDistMin=2,801 m\t"
    "DistMax=Infini\tProfondeur=Infinie\tNd=22,4\tAvertissement=\n";

const Case kCases[] = {
    // The worked examples (24 x 36, computed circle of confusion 0,0300 mm).
    {"PlanNearAndFar",
     {"plan", "--format", "8", "--focal", "50", "--near", "2", "--far", "5"},
     kPlanTwoToFive},
    {"PlanToInfinity",
     {"plan", "--format", "8", "--focal", "50", "--near", "3"},
     kPlanThreeToInfinity},
    {"PlanFarInfIsToInfinity",
     {"plan", "--format", "8", "--focal", "50", "--near", "3", "--far", "inf"},
     kPlanThreeToInfinity},
    {"PlanFarNoneIsToInfinity",
     {"plan", "--format", "8", "--focal", "50", "--near", "3", "--far", "none"},
     kPlanThreeToInfinity},
    {"PlanSmallSensorWarnsOfDiffraction",
     {"plan", "--format", "4", "--focal", "7", "--near", "0,5"},
     "Distance=1,000 m\tN=8,9\tOuverture=F/11\tHyperFoc=0,8031 m\tDistMin=0,4471 m\t"
     "DistMax=Infini\tProfondeur=Infinie\tNd=4,13\tAvertissement=diffraction\n"},
    {"BracketHundredMillimetres",
     {"bracket", "--format", "8", "--focal", "100", "--aperture", "8", "--near", "2"},
     "Vue=1\tDistance=41,770 m\tDistMin=20,880 m\tDistMax=Infini\n"
     "Vue=2\tDistance=13,940 m\tDistMin=10,470 m\tDistMax=20,880 m\n"
     "Vue=3\tDistance=8,385 m\tDistMin=6,995 m\tDistMax=10,470 m\n"
     "Vue=4\tDistance=6,004 m\tDistMin=5,258 m\tDistMax=6,995 m\n"
     "Vue=5\tDistance=4,680 m\tDistMin=4,217 m\tDistMax=5,258 m\n"
     "Vue=6\tDistance=3,839 m\tDistMin=3,522 m\tDistMax=4,217 m\n"
     "Vue=7\tDistance=3,256 m\tDistMin=3,026 m\tDistMax=3,522 m\n"
     "Vue=8\tDistance=2,828 m\tDistMin=2,654 m\tDistMax=3,026 m\n"
     "Vue=9\tDistance=2,501 m\tDistMin=2,365 m\tDistMax=2,654 m\n"
     "Vue=10\tDistance=2,243 m\tDistMin=2,134 m\tDistMax=2,365 m\n"
     "Vue=11\tDistance=2,035 m\tDistMin=1,944 m\tDistMax=2,134 m\n"},

    // The table gives the window's own figures: its defaults (F/5,6 at 10 m), a distance beyond
    // the hyperfocal distance, and 400 mm at F/1 and 0,5 m with its depth under 1 mm.
    {"TableMatchesTheWindow",
     {"table", "--format", "8", "--focal", "50", "--aperture", "5,6", "--distance", "10",
      "--distance", "15"},
     "N=5,6\tDistance=10,000 m\tHyperFoc=14,880 m\tDistMin=5,993 m\tDistMax=30,180 m\t"
     "Profondeur=24,190 m\n"
     "N=5,6\tDistance=15,000 m\tHyperFoc=14,880 m\tDistMin=7,483 m\tDistMax=Infini\t"
     "Profondeur=Infinie\n"},
    {"TableDepthUnderOneMillimetre",
     {"table", "--format", "8", "--focal", "400", "--aperture", "1", "--distance", "0,5"},
     "N=1\tDistance=0,5000 m\tHyperFoc=5333,000 m\tDistMin=0,5000 m\tDistMax=0,5000 m\t"
     "Profondeur=< 1 mm\n"},
    {"TableRowsByApertureThenDistance",
     {"table", "--format", "8", "--focal", "50", "--distance", "2", "--aperture", "8", "--distance",
      "0,05", "--aperture", "16"},
     "N=8\tDistance=2,000 m\tHyperFoc=10,420 m\tDistMin=1,685 m\tDistMax=2,461 m\t"
     "Profondeur=0,7760 m\n"
     "N=8\tDistance=0,05000 m\tHyperFoc=10,420 m\tDistMin=\tDistMax=\tProfondeur=\n"
     "N=16\tDistance=2,000 m\tHyperFoc=5,208 m\tDistMin=1,455 m\tDistMax=3,197 m\t"
     "Profondeur=1,742 m\n"
     "N=16\tDistance=0,05000 m\tHyperFoc=5,208 m\tDistMin=\tDistMax=\tProfondeur=\n"},
    {"TablePointSeparator",
     {"table", "--separator", ".", "--size", "36", "24", "--focal", "50", "--aperture", "5.6",
      "--distance", "1e1"},
     "N=5.6\tDistance=10.000 m\tHyperFoc=14.880 m\tDistMin=5.993 m\tDistMax=30.180 m\t"
     "Profondeur=24.190 m\n"},
    {"TableOverflowEmptiesWhatItReaches",
     {"table", "--format", "8", "--focal", "1E3000", "--aperture", "8", "--distance", "2"},
     "N=8\tDistance=2,000 m\tHyperFoc=\tDistMin=\tDistMax=\tProfondeur=\n"},

    // Other formats, imposed circles, and what a fault reaches.
    {"PlanSidesOfTheReferenceFormat",
     {"plan", "--size", "36", "24", "--focal", "50", "--near", "2", "--far", "5"},
     kPlanTwoToFive},
    {"PlanImposedCircle",
     {"plan", "--format", "0", "--coc", "0,03", "--focal", "50", "--near", "3"},
     kPlanThreeToInfinity},
    {"PlanDiagonalOverflowLeavesTheDistance",
     {"plan", "--size", "1E3000", "1", "--focal", "50", "--near", "2"},
     "Distance=4,000 m\tN=\tOuverture=\tHyperFoc=\tDistMin=\tDistMax=\tProfondeur=\tNd=\t"
     "Avertissement=\n"},
    {"PlanImposedCircleNeedsNoDiagonal",
     {"plan", "--size", "1E3000", "1", "--coc", "0,03", "--focal", "50", "--near", "3"},
     kPlanThreeToInfinity},
    {"PlanNoApertureIsEnough",
     {"plan", "--format", "8", "--focal", "50", "--near", "0,1"},
     "Distance=0,2000 m\tN=556\tOuverture=\tHyperFoc=\tDistMin=\tDistMax=\tProfondeur=\t"
     "Nd=22,4\tAvertissement=aucune-ouverture\n"},
    {"PlanWideOpenIsTheFirstEntry",
     {"plan", "--format", "8", "--focal", "50", "--near", "10", "--far", "11"},
     "Distance=10,480 m\tN=0,381\tOuverture=F/1\tHyperFoc=83,330 m\tDistMin=9,311 m\t"
     "DistMax=11,970 m\tProfondeur=2,663 m\tNd=22,4\tAvertissement=\n"},
    {"BracketNearWithinTheFirstShot",
     {"bracket", "--format", "8", "--focal", "100", "--aperture", "8", "--near", "30"},
     "Vue=1\tDistance=41,770 m\tDistMin=20,880 m\tDistMax=Infini\n"},
    {"BracketCircleFaultEndsTheStack",
     {"bracket", "--size", "1E3000", "1", "--focal", "50", "--aperture", "8", "--near", "2"},
     "Vue=1\tDistance=\tDistMin=\tDistMax=\n"},

    // A stack between two limits: shot 1's near limit is p, each next shot's near limit the
    // previous far limit, the last reaches P; each with its step from the previous focus.
    {"BracketBetweenTwoLimits",
     {"bracket", "--format", "8", "--focal", "50", "--aperture", "8", "--near", "2", "--far", "5"},
     "Vue=1\tDistance=2,463 m\tDistMin=2,000 m\tDistMax=3,206 m\tPas=\n"
     "Vue=2\tDistance=4,610 m\tDistMin=3,206 m\tDistMax=8,198 m\tPas=2146 mm\n"},
    {"BracketBetweenTwoLimitsEndsAtInfinity",
     {"bracket", "--format", "8", "--focal", "50", "--aperture", "8", "--near", "2", "--far", "50",
      "--json"},
     "[\n"
     "  {\"Vue\": \"1\", \"Distance\": \"2,463 m\", \"DistMin\": \"2,000 m\", \"DistMax\": "
     "\"3,206 m\", \"Pas\": \"\"},\n"
     "  {\"Vue\": \"2\", \"Distance\": \"4,610 m\", \"DistMin\": \"3,206 m\", \"DistMax\": "
     "\"8,198 m\", \"Pas\": \"2146 mm\"},\n"
     "  {\"Vue\": \"3\", \"Distance\": \"10,470 m\", \"DistMin\": \"5,233 m\", \"DistMax\": "
     "\"Infini\", \"Pas\": \"5857 mm\"}\n"
     "]\n"},
    {"BracketMacroStepsUnderOneMillimetre",
     {"bracket", "--format", "8", "--focal", "50", "--aperture", "8", "--near", "0,1", "--far",
      "0,1015", "--csv"},
     "Vue;Distance;DistMin;DistMax;Pas\n"
     "1;0,1005 m;0,1000 m;0,1010 m;\n"
     "2;0,1015 m;0,1010 m;0,1020 m;0,9883 mm\n"},
    {"BracketFarInfIsTheStackFromInfinity",
     {"bracket", "--format", "8", "--focal", "100", "--aperture", "8", "--near", "15", "--far",
      "inf"},
     "Vue=1\tDistance=41,770 m\tDistMin=20,880 m\tDistMax=Infini\n"
     "Vue=2\tDistance=13,940 m\tDistMin=10,470 m\tDistMax=20,880 m\n"},

    // The circle from a print or from pixels ends each row with the circle and its rule; the
    // chart below, blur and equivalent always show it.
    {"TableCircleFromAPrint",
     {"table", "--format", "8", "--focal", "50", "--aperture", "8", "--distance", "3", "--print",
      "30", "50", "--csv"},
     "N;Distance;HyperFoc;DistMin;DistMax;Profondeur;CercleConf\n"
     "8;3,000 m;6,510 m;2,065 m;5,486 m;3,421 m;0,0480 mm : tirage de 30 cm vu à 50 cm\n"},
    {"TableCircleFromPixelsSingularBelowTwo",
     {"table", "--format", "8", "--focal", "50", "--aperture", "8", "--distance", "3", "--pixels",
      "7360", "--pixel-k", "1,5"},
     "N=8\tDistance=3,000 m\tHyperFoc=42,590 m\tDistMin=2,806 m\tDistMax=3,223 m\t"
     "Profondeur=0,4176 m\tCercleConf=0,0073 mm : 1,5 pixel de 4,9 µm\n"},
    {"PlanCircleFromPixelsTwoByDefault",
     {"plan", "--format", "8", "--focal", "50", "--near", "3", "--pixels", "7360"},
     "Distance=6,000 m\tN=43\tOuverture=\tHyperFoc=\tDistMin=\tDistMax=\tProfondeur=\t"
     "Nd=7,29\tAvertissement=aucune-ouverture\tCercleConf=0,0098 mm : 2 pixels de 4,9 µm\n"},

    // Background blur: behind, at infinity and just in front, one row each; the same figure as a
    // share of the format and of the circle, and where it lies in a sentence.
    {"BlurPortrait",
     {"blur", "--format", "8", "--focal", "85", "--aperture", "1,8", "--distance", "2",
      "--background", "5", "--background", "inf", "--background", "1,99"},
     "N=1,8\tDistance=2,000 m\tPlan=5,000 m\tFlou=1,26 mm\tFlouFormat=3,49 %\t"
     "FlouCercles=41,9\tZone=Hors de la profondeur de champ : au-delà de sa limite éloignée "
     "(2,029 m).\tCercleConf=0,0300 mm : d'après la diagonale du format\n"
     "N=1,8\tDistance=2,000 m\tPlan=Infini\tFlou=2,1 mm\tFlouFormat=5,82 %\t"
     "FlouCercles=69,9\tZone=Hors de la profondeur de champ : au-delà de sa limite éloignée "
     "(2,029 m).\tCercleConf=0,0300 mm : d'après la diagonale du format\n"
     "N=1,8\tDistance=2,000 m\tPlan=1,990 m\tFlou=0,0105 mm\tFlouFormat=0,0293 %\t"
     "FlouCercles=0,351\tZone=Dans la profondeur de champ (de 1,972 m à 2,029 m).\t"
     "CercleConf=0,0300 mm : d'après la diagonale du format\n"},
    {"BlurForegroundFromAPrintWithAPoint",
     {"blur", "--separator", ".", "--size", "36", "24", "--focal", "50", "--aperture", "8",
      "--distance", "3", "--background", "1.5", "--print", "30", "25", "--json"},
     "[\n  {\"N\": \"8\", \"Distance\": \"3.000 m\", \"Plan\": \"1.500 m\", \"Flou\": "
     "\"0.106 mm\", \"FlouFormat\": \"0.294 %\", \"FlouCercles\": \"4.41\", \"Zone\": \"Hors "
     "de la profondeur de champ : en deçà de sa limite proche (2.446 m).\", \"CercleConf\": "
     "\"0.0240 mm : tirage de 30 cm vu à 25 cm\"}\n]\n"},

    // The same picture on APS-C: the focal length and f-number scaled by the diagonals, then the
    // lists' nearest entries and what they change.
    {"EquivalentFullFrameToApsc",
     {"equivalent", "--format", "8", "--focal", "50", "--aperture", "2,8", "--distance", "3",
      "--format-b", "7", "--background", "10", "--csv"},
     "Appareil;Format;Focale;N;Distance;CercleConf;HyperFoc;DistMin;DistMax;Profondeur;Flou;"
     "FlouFormat;Remarque\n"
     "A;24 x 36 mm [35 mm];50 mm;2,8;3,000 m;0,0300 mm : d'après la diagonale du format;"
     "29,760 m;2,729 m;3,330 m;0,6006 m;0,212 mm;0,589 %;\n"
     "B;15,1 x 22,7 [APS];31,51 mm;1,76;3,000 m;0,0190 mm : d'après la diagonale du format;"
     "29,760 m;2,728 m;3,332 m;0,6045 m;0,133 mm;0,584 %;\n"
     "B (listes);15,1 x 22,7 [APS];35 mm;2;3,000 m;0,0190 mm : d'après la diagonale du format;"
     "32,400 m;2,748 m;3,302 m;0,5537 m;0,145 mm;0,637 %;\"Avec les listes : 35 mm au lieu de "
     "31,51 mm (cadrage plus serré) et F/2 au lieu de F/1,76 ; profondeur de champ 0,5537 m au "
     "lieu de 0,6045 m, flou 0,637 % au lieu de 0,584 % du grand côté.\"\n"},
    {"EquivalentOnTheSameSidesChangesNothing",
     {"equivalent", "--format", "8", "--focal", "50", "--aperture", "8", "--distance", "5",
      "--size-b", "36", "24", "--coc", "0,02"},
     "Appareil=A\tFormat=24 x 36 mm [35 mm]\tFocale=50 mm\tN=8\tDistance=5,000 m\t"
     "CercleConf=0,0200 mm : imposé\tHyperFoc=15,630 m\tDistMin=3,797 m\tDistMax=7,319 m\t"
     "Profondeur=3,521 m\tFlou=0,0631 mm\tFlouFormat=0,175 %\tRemarque=\n"
     "Appareil=B\tFormat=36 x 24 mm\tFocale=50 mm\tN=8\tDistance=5,000 m\t"
     "CercleConf=0,0200 mm : imposé\tHyperFoc=15,630 m\tDistMin=3,797 m\tDistMax=7,319 m\t"
     "Profondeur=3,521 m\tFlou=0,0631 mm\tFlouFormat=0,175 %\tRemarque=\n"
     "Appareil=B (listes)\tFormat=36 x 24 mm\tFocale=50 mm\tN=8\tDistance=5,000 m\t"
     "CercleConf=0,0200 mm : imposé\tHyperFoc=15,630 m\tDistMin=3,797 m\tDistMax=7,319 m\t"
     "Profondeur=3,521 m\tFlou=0,0631 mm\tFlouFormat=0,175 %\tRemarque=Avec les listes : "
     "50 mm (même cadrage) et F/8 ; profondeur de champ 3,521 m (la même), flou 0,175 % (le "
     "même) du grand côté.\n"},

    // The other output forms: ';' between fields when the decimal separator is ',', else ',';
    // a field holding the field separator, a quote or a line break is quoted; JSON escapes its
    // quotes.
    {"CsvWithDecimalComma",
     {"plan", "--format", "8", "--focal", "50", "--near", "2", "--far", "5", "--csv"},
     "Distance;N;Ouverture;HyperFoc;DistMin;DistMax;Profondeur;Nd;Avertissement\n"
     "2,857 m;12,7;F/16;5,208 m;1,857 m;6,197 m;4,341 m;22,4;\n"},
    {"CsvWithDecimalPointQuotesListTexts",
     {"plan", "--separator", ".", "--format", "8", "--focal", "50", "--near", "2", "--far", "2.5",
      "--csv"},
     "Distance,N,Ouverture,HyperFoc,DistMin,DistMax,Profondeur,Nd,Avertissement\n"
     "2.222 m,4.26,\"F/5,6\",14.880 m,1.939 m,2.602 m,0.6629 m,22.4,\n"},
    {"CsvQuoteSeparatorDoubled",
     {"table", "--separator", "\"", "--format", "8", "--focal", "50", "--aperture", "8",
      "--distance", "15", "--csv"},
     "N,Distance,HyperFoc,DistMin,DistMax,Profondeur\n"
     "8,\"15\"\"000 m\",\"10\"\"420 m\",\"6\"\"160 m\",Infini,Infinie\n"},
    {"CsvLineBreakQuoted",
     {"table", "--separator", "\n", "--format", "8", "--focal", "50", "--aperture", "8",
      "--distance", "15", "--csv"},
     "N,Distance,HyperFoc,DistMin,DistMax,Profondeur\n"
     "8,\"15\n000 m\",\"10\n420 m\",\"6\n160 m\",Infini,Infinie\n"},
    {"Json",
     {"bracket", "--format", "8", "--focal", "100", "--aperture", "8", "--near", "15", "--json"},
     "[\n"
     "  {\"Vue\": \"1\", \"Distance\": \"41,770 m\", \"DistMin\": \"20,880 m\", \"DistMax\": "
     "\"Infini\"},\n"
     "  {\"Vue\": \"2\", \"Distance\": \"13,940 m\", \"DistMin\": \"10,470 m\", \"DistMax\": "
     "\"20,880 m\"}\n"
     "]\n"},
    {"JsonEscapesQuotes",
     {"table", "--separator", "\"", "--format", "8", "--focal", "50", "--aperture", "8",
      "--distance", "15", "--json"},
     "[\n  {\"N\": \"8\", \"Distance\": \"15\\\"000 m\", \"HyperFoc\": \"10\\\"420 m\", "
     "\"DistMin\": \"6\\\"160 m\", \"DistMax\": \"Infini\", \"Profondeur\": \"Infinie\"}\n]\n"},
};

class PlanningCommands : public testing::TestWithParam<Case> {};

TEST_P(PlanningCommands, PrintTheFigures) {
  const Case& c = GetParam();
  const calvora::PlanningRun r = Plan(c.args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, c.out);
  EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Planning, PlanningCommands, testing::ValuesIn(kCases), calvora::RowName());

struct BadCase {
  friend void PrintTo(const BadCase& row, std::ostream* stream) { *stream << row.name; }
  const char* name;
  Args args;
  std::string option;  // the message names it
  std::string key;     // the option a form marks, empty for a word the command does not take
};

const BadCase kBad[] = {
    {"FocalMissing", {"plan", "--format", "8", "--near", "2"}, "--focal", "focal"},
    {"FocalZero", {"plan", "--format", "8", "--focal", "0", "--near", "2"}, "--focal", "focal"},
    {"FocalNegative",
     {"plan", "--format", "8", "--focal", "-50", "--near", "2"},
     "--focal",
     "focal"},
    {"FocalWithThePointOfAnotherSeparator",
     {"plan", "--format", "8", "--focal", "50.5", "--near", "2"},
     "--focal",
     "focal"},
    {"FocalTwice",
     {"plan", "--format", "8", "--focal", "50", "--focal", "35", "--near", "2"},
     "--focal",
     "focal"},
    {"FormatPastTheFixedEntries",
     {"plan", "--format", "12", "--focal", "50", "--near", "2"},
     "--format",
     "format"},
    {"FormatNegative",
     {"plan", "--format", "-1", "--focal", "50", "--near", "2"},
     "--format",
     "format"},
    {"FormatNotAnInteger",
     {"plan", "--format", "8,0", "--focal", "50", "--near", "2"},
     "--format",
     "format"},
    {"NoFormat", {"plan", "--focal", "50", "--near", "2"}, "--format", "format"},
    {"FormatAndSize",
     {"plan", "--format", "8", "--size", "36", "24", "--focal", "50", "--near", "2"},
     "--format",
     "format"},
    {"SizeWithOneSide", {"plan", "--focal", "50", "--near", "2", "--size", "36"}, "--size", "size"},
    {"SizeZero", {"plan", "--size", "36", "0", "--focal", "50", "--near", "2"}, "--size", "size"},
    {"CircleZero",
     {"plan", "--format", "8", "--coc", "0", "--focal", "50", "--near", "2"},
     "--coc",
     "coc"},
    {"SeparatorTwoCharacters",
     {"plan", "--separator", "ab", "--format", "8", "--focal", "50", "--near", "2"},
     "--separator",
     "separator"},
    {"SeparatorDigit",
     {"plan", "--separator", "0", "--format", "8", "--focal", "50", "--near", "2"},
     "--separator",
     "separator"},
    {"SeparatorSign",
     {"table", "--separator", "-", "--format", "8", "--focal", "50", "--aperture", "8",
      "--distance", "2"},
     "--separator",
     "separator"},
    {"SeparatorExponent",
     {"bracket", "--separator", "e", "--format", "8", "--focal", "50", "--aperture", "8", "--near",
      "2"},
     "--separator",
     "separator"},
    {"SeparatorBlank",
     {"plan", "--separator", " ", "--format", "8", "--focal", "50", "--near", "2"},
     "--separator",
     "separator"},
    {"UnknownOption",
     {"plan", "--format", "8", "--focal", "50", "--near", "2", "--foo"},
     "--foo",
     ""},
    {"CsvAndJson",
     {"plan", "--format", "8", "--focal", "50", "--near", "2", "--csv", "--json"},
     "--json",
     "json"},
    {"ValueMissingAtTheEnd",
     {"plan", "--format", "8", "--focal", "50", "--near"},
     "--near",
     "near"},
    {"PlanNearMissing", {"plan", "--format", "8", "--focal", "50"}, "--near", "near"},
    {"PlanNearAtTheFocalLength",
     {"plan", "--format", "8", "--focal", "50", "--near", "0,05"},
     "--near",
     "near"},
    {"PlanFarAtTheNear",
     {"plan", "--format", "8", "--focal", "50", "--near", "2", "--far", "2"},
     "--far",
     "far"},
    {"PlanFarNotANumber",
     {"plan", "--format", "8", "--focal", "50", "--near", "2", "--far", "Infini"},
     "--far",
     "far"},
    {"TableWithoutAperture",
     {"table", "--format", "8", "--focal", "50", "--distance", "2"},
     "--aperture",
     "aperture"},
    {"TableWithoutDistance",
     {"table", "--format", "8", "--focal", "50", "--aperture", "8"},
     "--distance",
     "distance"},
    {"TableDistanceZero",
     {"table", "--format", "8", "--focal", "50", "--aperture", "8", "--distance", "0"},
     "--distance",
     "distance"},
    {"BracketApertureTwice",
     {"bracket", "--format", "8", "--focal", "50", "--aperture", "8", "--aperture", "11", "--near",
      "2"},
     "--aperture",
     "aperture"},
    {"BracketHyperfocalNotBeyondTheFocalLength",
     {"bracket", "--format", "8", "--focal", "50", "--aperture", "5000", "--near", "1"},
     "--aperture",
     "aperture"},
    {"BracketOverAThousandShots",
     {"bracket", "--format", "8", "--focal", "50", "--aperture", "1", "--near", "0,06"},
     "--near",
     "near"},
    {"BracketNearAtTheFocalLength",
     {"bracket", "--format", "8", "--focal", "50", "--aperture", "8", "--near", "0,05"},
     "--near",
     "near"},
    {"ChartToBeforeFrom",
     {"chart", "--format", "8", "--focal", "50", "--aperture", "8", "--from", "5", "--to", "5"},
     "--to",
     "to"},
    {"BracketFarAtTheNear",
     {"bracket", "--format", "8", "--focal", "50", "--aperture", "8", "--near", "2", "--far", "2"},
     "--far",
     "far"},
    {"BracketBetweenOverAThousandShots",
     {"bracket", "--format", "8", "--focal", "50", "--aperture", "1", "--near", "0,06", "--far",
      "10"},
     "--far",
     "far"},
    {"PrintWithOneValue",
     {"table", "--format", "8", "--focal", "50", "--aperture", "8", "--distance", "2", "--print",
      "30"},
     "--print",
     "print"},
    {"PrintOfZero",
     {"plan", "--format", "8", "--focal", "50", "--near", "2", "--print", "0", "25"},
     "--print",
     "print"},
    {"PrintSeenFromZero",
     {"plan", "--format", "8", "--focal", "50", "--near", "2", "--print", "30", "0"},
     "--print",
     "print"},
    {"PixelCountOfZero",
     {"plan", "--format", "8", "--focal", "50", "--near", "2", "--pixels", "0"},
     "--pixels",
     "pixels"},
    {"PixelsPerCircleZero",
     {"plan", "--format", "8", "--focal", "50", "--near", "2", "--pixels", "6000", "--pixel-k",
      "0"},
     "--pixel-k",
     "pixel-k"},
    {"PixelsPerCircleWithoutPixels",
     {"plan", "--format", "8", "--focal", "50", "--near", "2", "--pixel-k", "2"},
     "--pixel-k",
     "pixel-k"},
    {"ImposedCircleAndPrint",
     {"plan", "--format", "8", "--focal", "50", "--near", "2", "--coc", "0,03", "--print", "30",
      "25"},
     "--print",
     "print"},
    {"PrintAndPixels",
     {"chart", "--format", "8", "--focal", "50", "--aperture", "8", "--from", "1", "--to", "5",
      "--pixels", "6000", "--print", "30", "25"},
     "--pixels",
     "pixels"},
    {"BlurFocusAtTheFocalLength",
     {"blur", "--format", "8", "--focal", "85", "--aperture", "2", "--distance", "0,085",
      "--background", "5"},
     "--distance",
     "distance"},
    {"BlurBackgroundAtTheFocusDistance",
     {"blur", "--format", "8", "--focal", "85", "--aperture", "2", "--distance", "2",
      "--background", "5", "--background", "2"},
     "--background",
     "background"},
    {"BlurBackgroundAtTheFocalLength",
     {"blur", "--format", "8", "--focal", "85", "--aperture", "2", "--distance", "2",
      "--background", "0,085"},
     "--background",
     "background"},
    {"BlurBackgroundMissing",
     {"blur", "--format", "8", "--focal", "85", "--aperture", "2", "--distance", "2"},
     "--background",
     "background"},
    {"BlurBackgroundInfini",
     {"blur", "--format", "8", "--focal", "85", "--aperture", "2", "--distance", "2",
      "--background", "Infini"},
     "--background",
     "background"},
    {"EquivalentWithoutFormatB",
     {"equivalent", "--format", "8", "--focal", "50", "--aperture", "2", "--distance", "2"},
     "--format-b",
     "format-b"},
    {"EquivalentFormatBAndSizeB",
     {"equivalent", "--format", "8", "--focal", "50", "--aperture", "2", "--distance", "2",
      "--format-b", "7", "--size-b", "36", "24"},
     "--format-b",
     "format-b"},
    {"EquivalentFormatBPastTheFixedEntries",
     {"equivalent", "--format", "8", "--focal", "50", "--aperture", "2", "--distance", "2",
      "--format-b", "12"},
     "--format-b",
     "format-b"},
    {"EquivalentSideBZero",
     {"equivalent", "--format", "8", "--focal", "50", "--aperture", "2", "--distance", "2",
      "--size-b", "36", "0"},
     "--size-b",
     "size-b"},
    {"EquivalentDistanceWithinFormatBFocalLength",
     {"equivalent", "--format", "4", "--focal", "7", "--aperture", "2", "--distance", "0,03",
      "--format-b", "8"},
     "--distance",
     "distance"},
    {"EquivalentBackgroundAtTheFocusDistance",
     {"equivalent", "--format", "8", "--focal", "50", "--aperture", "2", "--distance", "2",
      "--format-b", "7", "--background", "2"},
     "--background",
     "background"},
    {"ChartWritesNoRows",
     {"chart", "--format", "8", "--focal", "50", "--aperture", "8", "--from", "1", "--to", "5",
      "--csv"},
     "--csv",
     ""},
};

class PlanningRefusals : public testing::TestWithParam<BadCase> {};

TEST_P(PlanningRefusals, StatusTwoNamingTheOption) {
  const BadCase& c = GetParam();
  const calvora::PlanningRun r = Plan(c.args);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("calvora-calc " + c.args.front() + ": " + c.option + ": ", 0), 0u) << r.err;
  EXPECT_EQ(r.refused.option, c.key);
  EXPECT_FALSE(r.refused.message.empty());
  // Only the word given for an option the command does not take is quoted as it is.
  EXPECT_EQ(r.refused.message.find("--") == std::string::npos, !c.key.empty()) << r.refused.message;
}

INSTANTIATE_TEST_SUITE_P(Planning, PlanningRefusals, testing::ValuesIn(kBad), calvora::RowName());

// Each command's help names its options and every field it writes, and wins over any other
// option.
TEST(PlanningHelp, EachCommandDescribesItsOptionsAndFields) {
  const struct {
    std::string command;
    std::vector<std::string> mentions;
  } kHelps[] = {
      {"table",
       {"--aperture", "--distance", "--csv", "--json", "N ", "Distance", "HyperFoc", "DistMin",
        "DistMax", "Profondeur"}},
      {"plan",
       {"--near", "--far", "--csv", "Distance", "N ", "Ouverture", "HyperFoc", "DistMin", "DistMax",
        "Profondeur", "Nd ", "Avertissement", "aucune-ouverture", "diffraction"}},
      {"bracket", {"--aperture", "--near", "--json", "Vue", "Distance", "DistMin", "DistMax"}},
      {"chart", {"--aperture", "--from", "--to", "SVG"}},
      {"blur",
       {"--aperture", "--distance", "--background", "--csv", "N ", "Distance", "Plan", "Flou ",
        "FlouFormat", "FlouCercles", "Zone", "CercleConf"}},
      {"equivalent",
       {"--format-b", "--size-b", "--aperture", "--distance", "--background", "--json", "Appareil",
        "Format ", "Focale", "CercleConf", "HyperFoc", "DistMin", "DistMax", "Profondeur", "Flou ",
        "FlouFormat", "Remarque"}},
      {"hyper", {"--focal", "--aperture", "--csv", "Focale", "N ", "HyperFoc", "DistMin"}},
  };
  for (const auto& h : kHelps) {
    const calvora::PlanningRun r = Plan({h.command, "--bogus", "--help"});
    EXPECT_EQ(r.status, 0) << h.command;
    EXPECT_EQ(r.err, "") << h.command;
    EXPECT_EQ(r.out.rfind("usage: calvora-calc " + h.command + " ", 0), 0u) << r.out;
    for (const std::string& m : h.mentions) {
      EXPECT_NE(r.out.find(m), std::string::npos) << h.command << " help lacks " << m;
    }
    for (const char* common : {"--format", "--size", "--focal", "--coc", "--print", "--pixels",
                               "--pixel-k", "--separator", "24 x 36 mm [35 mm]", "6 x 9 cm"}) {
      EXPECT_NE(r.out.find(common), std::string::npos) << h.command << " help lacks " << common;
    }
  }
}

// The example that closes each help page runs as shown (its lines joined, a redirection left to
// the shell).
TEST(PlanningHelp, EachExampleRuns) {
  for (const std::string command :
       {"table", "plan", "bracket", "chart", "blur", "equivalent", "hyper"}) {
    const std::string help = Plan({command, "--help"}).out;
    const std::size_t at = help.find("\nExample:\n  calvora-calc ");
    ASSERT_NE(at, std::string::npos) << command;
    std::istringstream words(help.substr(at + std::string("\nExample:\n  calvora-calc ").size()));
    Args args;
    for (std::string word; words >> word && word != ">";) {
      if (word != "\\") args.push_back(word);
    }
    EXPECT_EQ(args.front(), command);
    const calvora::PlanningRun r = Plan(args);
    EXPECT_EQ(r.status, 0) << command << ": " << r.err;
    EXPECT_FALSE(r.out.empty()) << command;
  }
}

// A macro stack: no two neighbouring shots read alike, in any column, down to the last.
TEST(PlanningBracket, MacroStackShotsAllDiffer) {
  for (const char* near : {"0,06", "0,0501"}) {
    const calvora::PlanningRun run = Plan(Args{"bracket", "--format", "8", "--focal", "50",
                                               "--aperture", "8", "--near", near, "--csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::vector<std::string>> rows;
    std::size_t start = run.out.find('\n') + 1;
    for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
      std::vector<std::string> fields;
      std::size_t from = start;
      for (std::size_t semi; (semi = run.out.find(';', from)) < end; from = semi + 1) {
        fields.push_back(run.out.substr(from, semi - from));
      }
      fields.push_back(run.out.substr(from, end - from));
      rows.push_back(fields);
    }
    ASSERT_GT(rows.size(), 100u) << near;
    for (std::size_t k = 1; k < rows.size(); ++k) {
      for (std::size_t field = 1; field < 4; ++field) {
        EXPECT_NE(rows[k][field], rows[k - 1][field]) << near << " shot " << k + 1;
      }
    }
  }
}

}  // namespace

// In French, each help page is the English one in French words: the same options and example,
// the same entries of the format list.
TEST(PlanningHelp, InFrenchTheSamePageInFrenchWords) {
  const auto lines = [](const std::string& text, const std::string& start) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      const std::string option = line.substr(0, line.find(' ', 3));
      const bool entry = line.size() > start.size() && std::isdigit(line[start.size()]);
      if (line.rfind(start, 0) == 0 && (start == "  --" || entry)) {
        found.push_back(start == "  --" ? option : line);
      }
    }
    return found;
  };
  const auto example = [](const std::string& help, const std::string& heading) {
    const std::size_t at = help.find(heading);
    return at == std::string::npos ? std::string() : help.substr(at + heading.size());
  };
  for (const std::string command :
       {"table", "plan", "bracket", "chart", "blur", "equivalent", "hyper", "photo"}) {
    const std::string english = Plan({command, "--help"}).out;
    const std::string french = calvora::RunPlanning(Args{command, "--help"}).out;
    EXPECT_EQ(french.rfind("usage : calvora-calc " + command + " ", 0), 0u) << french;
    EXPECT_NE(french.find("\nOptions :\n"), std::string::npos) << command;
    EXPECT_EQ(lines(french, "  --"), lines(english, "  --")) << command;
    EXPECT_EQ(lines(french, "                      "), lines(english, "                      "))
        << command;
    EXPECT_EQ(example(french, "\nExemple :\n"), example(english, "\nExample:\n")) << command;
    EXPECT_FALSE(example(french, "\nExemple :\n").empty()) << command;
  }
}
