#!/usr/bin/env bash
# Runs the program natively on Wayland: a headless weston compositor, the window probe started
# with QT_QPA_PLATFORM=wayland in an empty folder. Passes when the window comes up at its
# designed logical size, the close request saves "UserCfg.txt" (nine lines) and the program
# ends with status 0. Skipped where weston or Qt's Wayland plugin is not installed (failed
# there in CI).
# Usage: wayland_check.sh PATH/TO/desktop_window_probe
set -euo pipefail
# shellcheck source=../support/missing.sh
source "$(dirname "$0")/../support/missing.sh"
probe="$(realpath "$1")"

command -v weston >/dev/null || missing "weston is not installed"
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  missing "qt6-wayland is not installed"

runtime="$(mktemp -d)"
work="$(mktemp -d)"
chmod 700 "$runtime"
weston_pid=""
cleanup() {
  if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null || true; fi
  rm -rf "$runtime" "$work"
}
trap cleanup EXIT

socket="calvora-check"
XDG_RUNTIME_DIR="$runtime" timeout 120 weston --backend=headless-backend.so --socket="$socket" \
  --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
[ -S "$runtime/$socket" ] || { echo "weston did not start"; cat "$runtime/weston.log"; exit 1; }

status=0
output="$(cd "$work" && XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
  QT_QPA_PLATFORM=wayland timeout 60 "$probe" 2>"$work/stderr")" || status=$?
echo "$output"

fail() { echo "FAIL: $*"; cat "$work/stderr"; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status"
[[ "$output" == *"platform wayland "* ]] || fail "not on Wayland"
[[ "$output" == *" size 681x297 "* ]] || fail "not at the designed logical size"
[ -f "$work/UserCfg.txt" ] || fail "UserCfg.txt not saved"
[ "$(wc -l <"$work/UserCfg.txt")" -eq 9 ] || fail "UserCfg.txt has not nine lines"
echo "PASS"
