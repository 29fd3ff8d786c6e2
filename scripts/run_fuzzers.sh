#!/usr/bin/env bash
# Runs every fuzz target of a build for a bounded time, each from a temporary copy of its
# committed seeds. A passing target shows its closing figures; a failing one shows its whole output
# and its reproducers (path and base64, since the temporary folder goes at exit), and the
# script fails once every target has run.
# Usage: scripts/run_fuzzers.sh BUILD_DIR SECONDS [LIBFUZZER_OPTION...]  (BUILD_DIR from the root)
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1"
seconds="$2"
shift 2

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failed=()
targets=0
for target in "$build"/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  targets=$((targets + 1))
  name="$(basename "$target")"
  seeds="fuzz/corpus/${name#fuzz_}"
  run="$work/$name"
  mkdir -p "$run/corpus" "$run/artifacts"
  echo "-- $name"
  if [ ! -d "$seeds" ]; then
    echo "no seeds in $seeds"
    failed+=("$name")
    continue
  fi
  cp -r "$seeds/." "$run/corpus/"
  if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$run/artifacts/" "$@" "$run/corpus" >"$run/log" 2>&1; then
    # The edges reached and the number of runs, which libFuzzer prints before its dictionary.
    grep -E '^#[0-9]+[[:space:]]+DONE|^Done [0-9]+ runs' "$run/log" || tail -n 2 "$run/log"
  else
    cat "$run/log"
    for reproducer in "$run/artifacts"/*; do
      [ -f "$reproducer" ] || continue
      echo "Reproducer $reproducer; to run it again:"
      echo "  echo $(base64 -w0 "$reproducer") | base64 -d >repro && $target repro"
    done
    failed+=("$name")
  fi
done

if [ "$targets" -eq 0 ]; then
  echo "no fuzz target in $build/fuzz"
  exit 1
fi
if [ "${#failed[@]}" -gt 0 ]; then
  echo "Fuzz targets that failed: ${failed[*]}"
  exit 1
fi
