#!/usr/bin/env bash
# scripts/run_fuzzers.sh on stand-in targets, one passing and one crashing: the crash's whole
# report and its reproducer are shown, the script fails, and nothing is left behind: no
# temporary folder, no reproducer in the current folder, no new file among the seeds.
# Usage: run_fuzzers_test.sh SOURCE_DIR
set -uo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build/fuzz" "$work/tmp" "$work/cwd"

# Passes after a long output, of which only the closing figures are to be shown.
cat >"$work/build/fuzz/fuzz_rtf" <<'TARGET'
#!/usr/bin/env bash
for i in $(seq 1 50); do echo "early line $i"; done
echo "#9	DONE   cov: 3 ft: 4"
echo "Done 9 runs in 1 second(s)"
echo "###### Recommended dictionary. ######"
TARGET
# Crashes: a long report whose first line must be shown, a reproducer in the artifact folder,
# and a new input in its corpus.
cat >"$work/build/fuzz/fuzz_settings" <<'TARGET'
#!/usr/bin/env bash
for a; do case $a in -artifact_prefix=*) prefix=${a#-artifact_prefix=} ;; esac; done
corpus="${*: -1}"
[ -f "$corpus/defaults.txt" ] || echo "seeds missing from the corpus"
printf 'new' >"$corpus/found"
printf 'bad\0\r\nbytes' >"${prefix}crash-1"
echo "==1==ERROR: first line of the report"
for i in $(seq 1 50); do echo "report line $i"; done
exit 1
TARGET
chmod +x "$work/build/fuzz/"fuzz_*

seeds_before="$(ls "$source_dir/fuzz/corpus/settings")"
output="$(cd "$work/cwd" && TMPDIR="$work/tmp" bash "$source_dir/scripts/run_fuzzers.sh" \
  "$work/build" 1 2>&1)"
status=$?

fail() {
  echo "FAILED: $1"
  echo "---- output"
  echo "$output"
  exit 1
}
[ "$status" -ne 0 ] || fail "the script succeeded"
grep -q "first line of the report" <<<"$output" || fail "the report's start is missing"
grep -q "report line 50" <<<"$output" || fail "the report's end is missing"
grep -q "seeds missing" <<<"$output" && fail "the target did not get its seeds"
grep -q "early line" <<<"$output" && fail "a passing target showed its whole output"
grep -q "DONE   cov: 3" <<<"$output" || fail "a passing target's edges are missing"
grep -q "Done 9 runs" <<<"$output" || fail "a passing target's runs are missing"
grep -q "dictionary" <<<"$output" && fail "a passing target showed its dictionary"
recreate="$(grep -A1 '^Reproducer' <<<"$output" | tail -n 1 | sed 's/ && .*//')"
(cd "$work/cwd" && eval "$recreate") || fail "the reproducer cannot be recreated"
cmp -s "$work/cwd/repro" <(printf 'bad\0\r\nbytes') || fail "the recreated reproducer differs"
rm "$work/cwd/repro"
[ -z "$(ls -A "$work/tmp")" ] || fail "temporary files remain: $(ls -A "$work/tmp")"
[ -z "$(ls -A "$work/cwd")" ] || fail "files in the current folder: $(ls -A "$work/cwd")"
[ "$(ls "$source_dir/fuzz/corpus/settings")" = "$seeds_before" ] || fail "the seeds changed"
echo "passed"
