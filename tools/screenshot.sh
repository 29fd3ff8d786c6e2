#!/usr/bin/env bash
# Starts the real program on a virtual X display, takes PNG pictures of the main window and of
# the help window (opened with Alt+A), and writes them to docs/.
# Usage: tools/screenshot.sh [path/to/calvora]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh xvfb xdotool imagemagick

program="$(realpath "${1:-build/dev/app/calvora}")"
out="$(pwd)/docs"
mkdir -p "$out"

display=":$((90 + RANDOM % 100))"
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
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# A fresh current directory: the program starts from the defaults and saves nothing of ours.
(cd "$work" && LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb exec "$program") 2>/dev/null &
app_pid=$!

main_id="$(xdotool search --sync --onlyvisible --name '^Profondeur de champ')"
sleep 0.5
import -window "$main_id" "$out/screenshot-main.png"
echo "wrote docs/screenshot-main.png"

xdotool windowfocus --sync "$main_id"
xdotool key alt+a
help_id="$(xdotool search --sync --onlyvisible --name '^Aide$')"
sleep 0.5
import -window "$help_id" "$out/screenshot-help.png"
echo "wrote docs/screenshot-help.png"
