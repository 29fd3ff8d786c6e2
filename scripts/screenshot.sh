#!/usr/bin/env bash
# Starts the real program on virtual X displays and writes PNG pictures to docs/: the main window
# at 1x and 2x (a display of 96 and of 192 dpi, as Xft.dpi tells Qt), with the light palette and
# with GNOME's dark theme as Qt meets it (its GTK platform theme, Adwaita:dark), and the help
# window (opened with Alt+A) at 1x, both in French and in English (LANGUAGE=en, with a British
# region's decimal point); then the Planification window (calvora --planification, its
# inputs from a Planification.txt written for the picture) at 1x and 2x, light and dark, with one
# refusal, and on the background blur and the equivalence, and in English with and without a
# refusal; its Photo tool with three photos the
# script writes (grey JPEGs, their tags set by the exiv2 command), opened as `calvora FILE...`.
# Usage: scripts/screenshot.sh [path/to/calvora]
set -euo pipefail
# A program given as argument is named from the caller's folder.
program="$(realpath -m "${1:-$(dirname "$0")/../build/dev/app/calvora}")"
if [ ! -x "$program" ]; then
  echo "screenshot.sh: no program at $program (build it first: cmake --build --preset dev)" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
bash scripts/deps.sh screenshot

out="$(pwd)/docs"
mkdir -p "$out"

xvfb_pid=""
app_pid=""
work=""
stop() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; fi
  if [ -n "$work" ]; then rm -rf "$work"; fi
  app_pid="" xvfb_pid="" work=""
}
trap stop EXIT

# start_display DPI: a fresh virtual display whose Xft.dpi is DPI.
start_display() {
  local n
  for n in $(seq 90 199); do
    [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] || break
  done
  export DISPLAY=":$n"
  # -noreset: the server must outlive its first client, or the next one cannot connect.
  Xvfb "$DISPLAY" -noreset -screen 0 1600x1200x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  local ready=""
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && { ready=1; break; }; sleep 0.1; done
  if [ -z "$ready" ]; then
    echo "screenshot.sh: Xvfb did not start on $DISPLAY" >&2
    exit 1
  fi
  echo "Xft.dpi: $1" | xrdb -merge
}

# start_program [VAR=VALUE...]: the program from the defaults, in a fresh current directory.
start_program() {
  work="$(mktemp -d)"
  (cd "$work" && exec env LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb "$@" "$program") 2>/dev/null &
  app_pid=$!
  main_id="$(timeout 30 xdotool search --sync --onlyvisible --name '^(Profondeur de champ|Depth of field)')"
  sleep 1
}

# shoot NAME DPI [VAR=VALUE...]: the main window on its own display.
shoot() {
  local name="$1" dpi="$2"
  shift 2
  start_display "$dpi"
  start_program "$@"
  import -window "$main_id" "$out/$name"
  echo "wrote docs/$name ($(identify -format '%wx%h' "$out/$name"))"
  stop
}

# shoot_planning NAME DPI SETTINGS [VAR=VALUE...]: the Planification window on its own display,
# started with SETTINGS as its Planification.txt.
shoot_planning() {
  local name="$1" dpi="$2" settings="$3" id
  shift 3
  start_display "$dpi"
  work="$(mktemp -d)"
  printf '%s' "$settings" >"$work/Planification.txt"
  (cd "$work" && exec env LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb "$@" "$program" --planification) \
    2>/dev/null &
  app_pid=$!
  id="$(timeout 30 xdotool search --sync --onlyvisible --name '^(Planification|Planning)$')"
  sleep 2  # a refusal's sentence waits for its pause
  import -window "$id" "$out/$name"
  echo "wrote docs/$name ($(identify -format '%wx%h' "$out/$name"))"
  stop
}

dark=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
shoot screenshot-main.png 96
shoot screenshot-main@2x.png 192
shoot screenshot-main-dark.png 96 "${dark[@]}"
shoot screenshot-main-dark@2x.png 192 "${dark[@]}"

english=(LC_ALL=en_GB.UTF-8 LANGUAGE=en)
shoot screenshot-main-en.png 96 "${english[@]}"

# shoot_help NAME MNEMONIC TITLE [VAR=VALUE...]: the help window, opened by its button's key.
shoot_help() {
  local name="$1" key="$2" title="$3" help_id
  shift 3
  start_display 96
  start_program "$@"
  timeout 30 xdotool windowfocus --sync "$main_id"
  xdotool key "alt+$key"
  help_id="$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$")"
  sleep 1
  import -window "$help_id" "$out/$name"
  echo "wrote docs/$name"
  stop
}
shoot_help screenshot-help.png a Aide
shoot_help screenshot-help-en.png h Help "${english[@]}"

# The table with 3 apertures x 4 distances, as the window starts; one refusal at its field.
shoot_planning screenshot-planning.png 96 ""
shoot_planning screenshot-planning@2x.png 192 ""
shoot_planning screenshot-planning-dark.png 96 "" "${dark[@]}"
shoot_planning screenshot-planning-dark@2x.png 192 "" "${dark[@]}"
shoot_planning screenshot-planning-refusal.png 96 $'table.aperture=8 1x\n'
shoot_planning screenshot-planning-blur.png 96 $'outil=blur\nblur.background=5 inf\n'
shoot_planning screenshot-planning-equivalent.png 96 $'outil=equivalent\n'
shoot_planning screenshot-planning-en.png 96 "" "${english[@]}"
shoot_planning screenshot-planning-refusal-en.png 96 $'table.aperture=8 1x\n' "${english[@]}"

# photo FILE WIDTH HEIGHT MAKE MODEL FOCAL FNUMBER DISTANCE: a grey JPEG of that size in pixels
# with its camera, focal length (mm), f-number and subject distance (m) as Exif tags.
photo() {
  convert -size "$2x$3" xc:gray60 "$1"
  exiv2 -M"set Exif.Image.Make Ascii $4" -M"set Exif.Image.Model Ascii $5" \
    -M"set Exif.Photo.FocalLength Rational $6" -M"set Exif.Photo.FNumber Rational $7" \
    -M"set Exif.Photo.SubjectDistance Rational $8" "$1"
}
start_display 96
photos="$(mktemp -d)"
photo "$photos/DSC_0042.JPG" 600 400 "NIKON CORPORATION" "NIKON D750" 50/1 71/10 3/1
photo "$photos/IMG_1207.JPG" 600 400 Canon "Canon EOS 80D" 24/1 4/1 3/2
photo "$photos/P1010033.JPG" 400 300 "OLYMPUS IMAGING CORP." "E-M10" 25/1 28/10 12/1
work="$(mktemp -d)"
(cd "$work" && exec env LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb "$program" "$photos"/*.JPG) \
  2>/dev/null &
app_pid=$!
id="$(timeout 30 xdotool search --sync --onlyvisible --name '^Planification$')"
sleep 2
# Enter on the first photo, which has the keys: the calculator takes it, the tool says how.
xdotool key --window "$id" Return
sleep 1
import -window "$id" "$out/screenshot-planning-photos.png"
echo "wrote docs/screenshot-planning-photos.png"
stop
rm -rf "$photos"
