#!/usr/bin/env bash
# The menu entry, started as a desktop starts it (GLib's launcher), runs calvora in
# ${XDG_CONFIG_HOME:-$HOME/.config}/calvora, created when missing; when that folder cannot be made
# it still starts calvora. Its action "Planification" runs calvora --planification there; photos
# opened with it reach calvora as they are named, blanks and dollars included. A stand-in
# calvora on PATH reports the folder it was started in and its arguments.
# Usage: check_launcher.sh DESKTOP_FILE (skipped without gio, failed in CI)
set -euo pipefail
# shellcheck source=../support/missing.sh
source "$(dirname "$0")/../support/missing.sh"
entry="$(realpath "$1")"
command -v gio >/dev/null || missing "gio is not installed"
/usr/bin/python3 -c "import gi" 2>/dev/null || missing "python3-gi is not installed"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/bin" "$scratch/start"
cat >"$scratch/bin/calvora" <<'STANDIN'
#!/bin/sh
{ pwd; echo "$*"; } >"$CALVORA_REPORT.tmp" && mv "$CALVORA_REPORT.tmp" "$CALVORA_REPORT"
STANDIN
chmod +x "$scratch/bin/calvora"
: >"$scratch/not-a-folder"

failures=0
photos=()
# Launches the entry's action $ACTION (none: the entry itself, with the files in `photos`) as a
# desktop does.
launch() {
  if [ -z "${ACTION:-}" ]; then
    gio launch "$entry" "${photos[@]}"
  else
    /usr/bin/python3 -c 'import sys, gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
Gio.DesktopAppInfo.new_from_filename(sys.argv[1]).launch_action(sys.argv[2], None)' \
      "$entry" "$ACTION"
  fi
}

# check NAME EXPECTED_FOLDER EXPECTED_ARGUMENTS ENV...: launches with ENV and compares the
# folder and the arguments calvora was started with.
check() {
  local name="$1" expected="$2" arguments="$3" report="$scratch/report-$1"
  shift 3
  (cd "$scratch/start" && unset XDG_CONFIG_HOME ACTION &&
    export PATH="$scratch/bin:$PATH" CALVORA_REPORT="$report" "$@" && launch)
  for _ in $(seq 50); do [ -e "$report" ] && break; sleep 0.1; done
  local got
  got="$(cat "$report" 2>/dev/null || echo "(calvora did not start)")"
  if [ "$got" = "$(printf '%s\n%s' "$expected" "$arguments")" ] && [ -d "$expected" ]; then
    echo "ok   $name"
  else
    echo "FAIL $name: started in $got, expected $expected"
    failures=$((failures + 1))
  fi
}

check ConfigHomeWithBlankAndDollar "$scratch/cfg a\$b/calvora" "" \
  HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/cfg a\$b"
check ConfigHomeUnset "$scratch/home/.config/calvora" "" HOME="$scratch/home"
check ConfigHomeEmpty "$scratch/home2/.config/calvora" "" HOME="$scratch/home2" XDG_CONFIG_HOME=
check FolderAlreadyThere "$scratch/home/.config/calvora" "" HOME="$scratch/home"
check FolderCannotBeMade "$scratch/start" "" HOME="$scratch/not-a-folder"
check PlanningAction "$scratch/home3/.config/calvora" "--planification" HOME="$scratch/home3" \
  ACTION=planification
check PlanningActionWithBlank "$scratch/cfg b c/calvora" "--planification" HOME="$scratch/home" \
  XDG_CONFIG_HOME="$scratch/cfg b c" ACTION=planification
mkdir -p "$scratch/photos"
photos=("$scratch/photos/a b.jpg" "$scratch/photos/c\$d.CR2")
touch "${photos[@]}"
check OpenedWithIt "$scratch/home4/.config/calvora" "${photos[*]}" HOME="$scratch/home4"
[ "$failures" -eq 0 ]
