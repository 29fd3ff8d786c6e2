#!/usr/bin/env bash
# Runs two builds of calvora-calc on the same generated corpus, once with each decimal separator,
# and the planning commands over a range of inputs, and fails at the first difference in their
# output or exit status, or when either build crashes (status above 125: killed by a signal, or
# not run at all), even if both do (used to compare the long double and the software Extended).
# usage: compare_calc.sh CALVORA_CALC_A CALVORA_CALC_B [LINES]
set -euo pipefail

usage="usage: compare_calc.sh CALVORA_CALC_A CALVORA_CALC_B [LINES]"
if [ "$#" -lt 2 ] || [ "$#" -gt 3 ]; then
  echo "$usage" >&2
  exit 2
fi
# The programs are named from the caller's folder, before the script moves to the project's.
first="$(realpath -e -- "$1")"
second="$(realpath -e -- "$2")"
lines="${3:-3000}"
cd "$(dirname "$0")/.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# run NAME PROGRAM ARGS...: runs PROGRAM (stdin passed on) with its output and errors in
# $work/NAME and its exit status in $work/NAME.status.
run() {
  local name="$1" status=0
  shift
  "$@" >"$work/$name" 2>&1 || status=$?
  echo "$status" >"$work/$name.status"
}

# same WHAT: the two runs ended alike, without a crash, and wrote the same output.
same() {
  local a b
  a="$(cat "$work/first.status")"
  b="$(cat "$work/second.status")"
  if [ "$a" -gt 125 ] || [ "$b" -gt 125 ]; then
    echo "calvora-calc $1: crashed (exit status $a and $b)"
    return 1
  fi
  if [ "$a" != "$b" ]; then
    echo "calvora-calc $1: exit status $a and $b"
    return 1
  fi
  if ! cmp -s "$work/first" "$work/second"; then
    echo "calvora-calc $1: outputs differ, first differing lines:"
    diff "$work/first" "$work/second" | head -n 20
    return 1
  fi
}

python3 scripts/calc_corpus.py "$first" "$lines" > "$work/corpus"
for separator in , .; do
  run first "$first" --separator "$separator" < "$work/corpus"
  run second "$second" --separator "$separator" < "$work/corpus"
  same "on the corpus (separator '$separator')" || exit 1
  echo "separator '$separator': $(wc -l < "$work/corpus") lines, identical output and exit status"
done

# The planning commands over a range of their inputs; the web page computes them in software.
apertures="$(printf -- '--aperture %s ' 1 1,4 2 2,8 4 5,6 8 11 16 22 32)"
planning=(
  "table --format 8 --focal 50 $apertures $(printf -- '--distance %s ' 0,05 0,3 1 2,5 7 15 40 200)"
  "table --size 13,2 8,8 --focal 9 $apertures --distance 0,4 --distance 3 --separator ."
  "bracket --format 8 --focal 50 --aperture 1 --near 0,1"
  "bracket --format 0 --focal 3 --aperture 2,8 --near 0,02 --csv"
  "chart --format 8 --focal 50 $apertures --from 0,1 --to 1000"
  "bracket --format 8 --focal 50 --aperture 8 --near 0,1 --far 0,12"
  "bracket --size 13,2 8,8 --focal 9 --aperture 4 --near 0,2 --far 30 --pixels 5472 --json"
  "table --format 8 --focal 50 $apertures --distance 3 --print 30 50"
  "plan --format 8 --focal 50 --near 2 --far 5 --pixels 7360 --pixel-k 1,5 --csv"
  "blur --format 8 --focal 85 $apertures --distance 2 $(printf -- '--background %s ' 0,5 1,9 2,1 5 inf)"
  "blur --size 13,2 8,8 --focal 9 --aperture 2,8 --distance 0,4 --background 3 --print 20 40 --csv"
)
for format in 0 1 2 3 4 5 6 7 8 9 10 11; do
  planning+=("equivalent --format 8 --focal 50 --aperture 2,8 --distance 3 --format-b $format")
  planning+=("equivalent --format $format --focal 35 --aperture 4 --distance 1,5 --size-b 36 24 --background 10 --pixels 6000 --json")
done
for near in 0,3 1 2 5 20; do
  for far in 0,4 3 10 100 inf; do
    planning+=("plan --format 8 --focal 50 --near $near --far $far --json")
    planning+=("plan --format 4 --focal 7 --near $near --far $far")
  done
done
for command in "${planning[@]}"; do
  # Each command is a list of words.
  # shellcheck disable=SC2086
  run first "$first" $command
  # shellcheck disable=SC2086
  run second "$second" $command
  same "$command" || exit 1
done
echo "planning commands: ${#planning[@]} commands, identical output and exit status"
