#!/usr/bin/env bash
# scripts/compare_calc.sh on stand-ins that wrap one real calvora-calc: the same program twice
# passes; a planning command that crashes in both, or whose exit status alone differs, fails.
# Usage: compare_calc_test.sh SOURCE_DIR CALVORA_CALC
set -uo pipefail
source_dir="$1"
calc="$(realpath "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# standin NAME BODY: a calvora-calc that runs BODY when its first word is "chart", and the real
# program otherwise.
standin() {
  cat >"$work/$1" <<STANDIN
#!/usr/bin/env bash
if [ "\${1:-}" = chart ]; then $2; fi
exec "$calc" "\$@"
STANDIN
  chmod +x "$work/$1"
}
standin crashes 'kill -SEGV $$'
standin refuses '"'"$calc"'" "$@"; exit 3'
standin plain ':'

failures=0
# check NAME EXPECTED_STATUS EXPECTED_TEXT A B
check() {
  local output status=0
  output="$(bash "$source_dir/scripts/compare_calc.sh" "$4" "$5" 40 2>&1)" || status=$?
  if { [ "$2" = 0 ] && [ "$status" -ne 0 ]; } || { [ "$2" != 0 ] && [ "$status" -eq 0 ]; } ||
    ! grep -q -- "$3" <<<"$output"; then
    echo "FAIL $1: status $status, output:"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok   $1"
  fi
}

check SameProgramPasses 0 "identical output and exit status" "$work/plain" "$calc"
check CrashInBothFails 1 "crashed" "$work/crashes" "$work/crashes"
check StatusAloneDiffersFails 1 "exit status 0 and 3" "$calc" "$work/refuses"
[ "$failures" -eq 0 ]
