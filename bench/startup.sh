#!/usr/bin/env bash
# Start-up time of Calvora against a bare Qt window of the same size, side by side in one run:
# from the launch to the main window's first exposure, on a virtual X display (Xvfb) when it is
# installed, else on Qt's offscreen platform. Then the time from a key typed into Distance to
# the new results. Usage: bench/startup.sh [build-dir] [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath "${1:-build/dev}")"
rounds="${2:-30}"
export LC_ALL=C  # a '.' in the launch times

xvfb_pid=""
work="$(mktemp -d)"
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if command -v Xvfb >/dev/null; then
  display=":$((90 + RANDOM % 100))"
  # -noreset: the server must outlive each measured program.
  Xvfb "$display" -noreset -screen 0 1024x768x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$display" QT_QPA_PLATFORM=xcb
  sleep 1
  platform="Xvfb"
else
  export QT_QPA_PLATFORM=offscreen
  platform="offscreen"
fi

# One launch: the time from the shell's clock before exec to the first exposure, in ms.
launch() { (cd "$work" && exec "$1" "$EPOCHREALTIME" "${@:2}" 2>/dev/null); }

median() { sort -n | awk '{ v[NR] = $1 } END { m = int((NR + 1) / 2); print v[m] }'; }

launch "$build/bench/calvora_bare_window" >/dev/null  # warm the file cache
launch "$build/bench/calvora_startup_probe" >/dev/null
bare=()
text=()
calvora=()
for _ in $(seq "$rounds"); do
  bare+=("$(launch "$build/bench/calvora_bare_window")")
  text+=("$(launch "$build/bench/calvora_bare_window" text)")
  calvora+=("$(launch "$build/bench/calvora_startup_probe")")
done
bare_ms="$(printf '%s\n' "${bare[@]}" | median)"
text_ms="$(printf '%s\n' "${text[@]}" | median)"
calvora_ms="$(printf '%s\n' "${calvora[@]}" | median)"
echo "start-up to first exposure ($platform, median of $rounds):"
echo "  bare Qt window             ${bare_ms} ms"
echo "  same with one line of text ${text_ms} ms"
echo "  Calvora                    ${calvora_ms} ms"
awk -v c="$calvora_ms" -v b="$bare_ms" -v t="$text_ms" 'BEGIN {
  printf "  Calvora / bare             %.2f (target at most 1.25)\n", c / b
  printf "  Calvora / text             %.2f\n", c / t
}'

echo "key typed into Distance to new results (offscreen):"
QT_QPA_PLATFORM=offscreen "$build/bench/calvora_keystroke_bench" --benchmark_min_time=1 \
  2>/dev/null | awk '/^KeyToResults/ { printf "  %s %s per key (target under 2 ms)\n", $2, $3 }'
