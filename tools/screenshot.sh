#!/usr/bin/env bash
# Starts the real program on a virtual X display, takes PNG pictures of the main window and of
# the help window (opened with Alt+A), and writes them to docs/.
# Usage: tools/screenshot.sh [path/to/calvora]   (default: build/dev/app/calvora)
set -euo pipefail
# A program given as argument is named from the caller's folder.
program="$(realpath -m "${1:-$(dirname "$0")/../build/dev/app/calvora}")"
if [ ! -x "$program" ]; then
  echo "screenshot.sh: no program at $program (build it first: cmake --build --preset dev)" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
bash tools/deps.sh xvfb xdotool imagemagick

out="$(pwd)/docs"
mkdir -p "$out"

# Every wait is bounded: a window that never appears ends the script instead of hanging it.
limit=30
free_display() {
  for n in $(seq 90 199); do
    [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] || { echo ":$n"; return 0; }
  done
  echo "screenshot.sh: no free X display between :90 and :199" >&2
  return 1
}
display="$(free_display)"
work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset: the server must outlive its first client, or the next one cannot connect.
Xvfb "$display" -noreset -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
ready=""
for _ in $(seq 50); do
  xdotool getmouselocation >/dev/null 2>&1 && { ready=1; break; }
  sleep 0.1
done
if [ -z "$ready" ]; then
  echo "screenshot.sh: Xvfb did not start on $display" >&2
  exit 1
fi

# A fresh current directory: the program starts from the defaults and saves nothing of ours.
(cd "$work" && LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb exec "$program") 2>/dev/null &
app_pid=$!

main_id="$(timeout "$limit" xdotool search --sync --onlyvisible --name '^Profondeur de champ')" ||
  { echo "screenshot.sh: the main window did not appear within ${limit} s" >&2; exit 1; }
sleep 0.5
timeout "$limit" import -window "$main_id" "$out/screenshot-main.png"
echo "wrote docs/screenshot-main.png"

timeout "$limit" xdotool windowfocus --sync "$main_id"
xdotool key alt+a
help_id="$(timeout "$limit" xdotool search --sync --onlyvisible --name '^Aide$')" ||
  { echo "screenshot.sh: the help window did not appear within ${limit} s" >&2; exit 1; }
sleep 0.5
timeout "$limit" import -window "$help_id" "$out/screenshot-help.png"
echo "wrote docs/screenshot-help.png"
