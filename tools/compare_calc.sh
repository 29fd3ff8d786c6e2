#!/usr/bin/env bash
# Runs two builds of calvora-calc on the same generated corpus, once with each decimal separator,
# and fails at the first difference in their output (used to compare the long double and the
# software Extended).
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

python3 tools/calc_corpus.py "$first" "$lines" > "$work/corpus"
for separator in , .; do
  "$first" --separator "$separator" < "$work/corpus" > "$work/first"
  "$second" --separator "$separator" < "$work/corpus" > "$work/second"
  if ! cmp -s "$work/first" "$work/second"; then
    echo "calvora-calc outputs differ (separator '$separator'), first differing lines:"
    diff "$work/first" "$work/second" | head -n 20
    exit 1
  fi
  echo "separator '$separator': $(wc -l < "$work/corpus") lines, identical output"
done
