#!/usr/bin/env bash
# Start-up time and memory of Calvora against a bare Qt window of the same size, side by side in
# one run: the time from the launch to the main window's first exposure and the resident memory
# at that moment, on a virtual X display (Xvfb) when it is installed, else on Qt's offscreen
# platform. Then the time from a key typed into Distance to the new results.
# Usage: bench/startup.sh [build-dir] [rounds] [desktop]
# With "desktop", the programs run in a D-Bus session with the accessibility bus, as on a desktop.
# Without a session every Qt program starts dbus-launch at its first control, which adds 10 to
# 40 ms of noise to each of them alike.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath "${1:-build/dev}")"
rounds="${2:-30}"
session="${3:-}"
export LC_ALL=C  # a '.' in the launch times

xvfb_pid=""
bus_pid=""
work="$(mktemp -d)"
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ "$session" = desktop ]; then
  for tool in dbus-launch /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "a desktop session needs $tool" >&2; exit 1; }
  done
  eval "$(dbus-launch --sh-syntax)"
  bus_pid="$DBUS_SESSION_BUS_PID"
  # It ends with the session's bus.
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
fi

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

# One launch: "ms KiB", the time from the shell's clock before exec to the first exposure and
# the resident memory then.
launch() { (cd "$work" && exec "$1" "$EPOCHREALTIME" "${@:2}" 2>/dev/null); }

# The median of the given column of "ms KiB" lines.
median() { awk -v c="$1" '{ print $c }' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

launch "$build/bench/calvora_bare_window" >/dev/null  # warm the file cache
launch "$build/bench/calvora_startup_probe" >/dev/null
: >"$work/bare" && : >"$work/text" && : >"$work/calvora"
for _ in $(seq "$rounds"); do
  launch "$build/bench/calvora_bare_window" >>"$work/bare"
  launch "$build/bench/calvora_bare_window" text >>"$work/text"
  launch "$build/bench/calvora_startup_probe" >>"$work/calvora"
done
for name in bare text calvora; do
  declare "${name}_ms=$(median 1 <"$work/$name")" "${name}_kib=$(median 2 <"$work/$name")"
done
echo "start-up to first exposure, and resident memory then ($platform${session:+, $session session}, medians of $rounds):"
awk -v b="$bare_ms" -v t="$text_ms" -v c="$calvora_ms" \
    -v bm="$bare_kib" -v tm="$text_kib" -v cm="$calvora_kib" 'BEGIN {
  printf "  bare Qt window               %6.1f ms  %5.1f MiB\n", b, bm / 1024
  printf "  same with one line of text   %6.1f ms  %5.1f MiB\n", t, tm / 1024
  printf "  Calvora                      %6.1f ms  %5.1f MiB\n", c, cm / 1024
  printf "  Calvora / bare               %6.2f     %5.2f   (memory: at most 1.2)\n", c / b, cm / bm
  printf "  Calvora / text               %6.2f     %5.2f   (time: at most 1.05)\n", c / t, cm / tm
}'

echo "key typed into Distance to new results (offscreen):"
QT_QPA_PLATFORM=offscreen "$build/bench/calvora_keystroke_bench" --benchmark_min_time=1 \
  2>/dev/null | awk '/^KeyToResults/ { printf "  %s %s per key (target under 2 ms)\n", $2, $3 }'
