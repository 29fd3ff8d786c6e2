#!/usr/bin/env bash
# The menu entry, started as a desktop starts it (GLib's launcher), runs calvora in
# ${XDG_CONFIG_HOME:-$HOME/.config}/calvora, created when missing; when that folder cannot be made
# it still starts calvora. A stand-in calvora on PATH reports the folder it was started in.
# Usage: check_launcher.sh DESKTOP_FILE (skipped without gio, failed in CI)
set -euo pipefail
# shellcheck source=../support/missing.sh
source "$(dirname "$0")/../support/missing.sh"
entry="$(realpath "$1")"
command -v gio >/dev/null || missing "gio is not installed"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/bin" "$scratch/start"
cat >"$scratch/bin/calvora" <<'STANDIN'
#!/bin/sh
pwd >"$CALVORA_REPORT.tmp" && mv "$CALVORA_REPORT.tmp" "$CALVORA_REPORT"
STANDIN
chmod +x "$scratch/bin/calvora"
: >"$scratch/not-a-folder"

failures=0
# check NAME EXPECTED_FOLDER ENV...: launches the entry with ENV and compares the folder.
check() {
  local name="$1" expected="$2" report="$scratch/report-$1"
  shift 2
  (cd "$scratch/start" && env -u XDG_CONFIG_HOME PATH="$scratch/bin:$PATH" \
    CALVORA_REPORT="$report" "$@" gio launch "$entry")
  for _ in $(seq 50); do [ -e "$report" ] && break; sleep 0.1; done
  local got
  got="$(cat "$report" 2>/dev/null || echo "(calvora did not start)")"
  if [ "$got" = "$expected" ] && [ -d "$expected" ]; then
    echo "ok   $name"
  else
    echo "FAIL $name: started in $got, expected $expected"
    failures=$((failures + 1))
  fi
}

check ConfigHomeWithBlankAndDollar "$scratch/cfg a\$b/calvora" \
  HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/cfg a\$b"
check ConfigHomeUnset "$scratch/home/.config/calvora" HOME="$scratch/home"
check ConfigHomeEmpty "$scratch/home2/.config/calvora" HOME="$scratch/home2" XDG_CONFIG_HOME=
check FolderAlreadyThere "$scratch/home/.config/calvora" HOME="$scratch/home"
check FolderCannotBeMade "$scratch/start" HOME="$scratch/not-a-folder"
[ "$failures" -eq 0 ]
