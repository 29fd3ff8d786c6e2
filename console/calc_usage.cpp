// calvora-calc's --help and --version pages.
#include "console/calc_usage.h"

#include <string>
#include <vector>

#include "calc/tables.h"

namespace calvora {

namespace {

// The entries of a list, one a line, each with the index that selects it.
std::string IndexedEntries(List list, std::string_view lastMeans) {
  const std::vector<std::string> entries = ListEntries(list);
  std::string text;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const std::string index = std::to_string(k);
    text.append(22 - index.size(), ' ').append(index).append("  ").append(entries[k]);
    if (k + 1 == entries.size() && !lastMeans.empty()) text.append(lastMeans);
    text.append("\n");
  }
  return text;
}

}  // namespace

std::string CalcHelpText() {
  std::string text;
  text.append(kCalcUsageLine).append(R"(
       calvora-calc --help | --version
       calvora-calc table | plan | bracket | chart | blur | equivalent OPTION...

Computes depth of field as Calvora's window does, without the window. The inputs
start at their defaults (24 x 36 mm [35 mm], 50 mm, F/5,6, distance 10, circle of
confusion computed). Each line of standard input assigns new values to some of the
inputs, which keep them for the lines that follow; then one line of results is
printed.

Options:
  --separator C  the decimal separator of every number read and written: one
                 character, "," when not given; not a digit, a sign, e, E or a
                 blank
  --help         print this page and exit
  --version      print the version and exit

Input: NAME=VALUE assignments separated by TABs, applied from left to right; an
empty line changes nothing; a byte order mark at the start of the input is
skipped. The NAMEs, case-sensitive:
  Format=INDEX    the sensor or film format; INDEX selects one of these entries:
)");
  text.append(IndexedEntries(List::Format, ": long side FrmH, short side FrmV"));
  text.append("  Focale=INDEX    the focal length; INDEX selects one of these entries:\n");
  text.append(IndexedEntries(List::Focale, ": the focal length in FocDiff"));
  text.append("  Ouverture=INDEX the aperture; INDEX selects one of these entries:\n");
  text.append(IndexedEntries(List::Ouverture, {}));
  text.append(R"(                  Any other index of these three lists, -1 included, selects
                  no entry: the results that depend on it cannot be computed.
  CalculCoC=INDEX the circle of confusion: 0 computed from the format's diagonal,
                  1 imposed (the value in CConf); below -1 counts as -1, which
                  selects neither and computes it, above 1 counts as 1.
  FocDiff=TEXT    the other focal length, in mm
  FrmH=TEXT       the other format's long side L, in mm
  FrmV=TEXT       the other format's short side H, in mm
  CConf=TEXT      the imposed circle of confusion, in mm
  Distance=TEXT   the subject distance, in m
An INDEX is a decimal integer (a leading '-' allowed) in the signed 32-bit range.
A TEXT is taken as it is, up to the next TAB, and read as a number written with
the decimal separator (an exponent such as 1,5E1 allowed); a text that is no
usable number, or a focal length, side or circle of confusion of zero or less,
leaves the results that depend on it empty.

Output: for each input line, the ten results as NAME=TEXT separated by TABs, each
text as the window shows it, with its unit:
  FocEquival  the focal length that gives the same field in 24 x 36
  VitesseMin  the slowest shutter speed for a hand-held shot
  CercleConf  the circle of confusion
  HyperFoc    the hyperfocal distance
  DistMin     the near limit of sharpness
  DistMax     the far limit of sharpness
  Calvora     the depth of field
  Gr          the magnification
  ChObjH      the object field's width
  ChObjV      the object field's height
then tint= and the names, separated by commas, of the results that could not be
computed (the window tints their boxes).

Example: a 100 mm lens at F/8, subject at 3,5 m:
  printf 'Focale=14\tOuverture=6\tDistance=3,5\n' | calvora-calc

Exit status: 0 when every line was read; 2 for a bad option, or for a bad input
line, named by its number on standard error after the results of the lines
before it.

Planning commands, each with its own --help: table (depth of field over apertures
and distances), plan (focus distance and aperture for wanted limits), bracket (a
focus stack from infinity down to a near limit, or between two limits), chart
(the limits against the focus distance as an SVG picture), blur (the blur of a
background or foreground), equivalent (the same picture on another format). Each
takes the circle of confusion from the format, imposed (--coc), from a print
(--print) or from the pixels (--pixels).
)");
  return text;
}

std::string CalcVersionText() {
  return "calvora-calc " CALVORA_VERSION R"(
Copyright (C) 2026 The Calvora authors
License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)";
}

}  // namespace calvora
