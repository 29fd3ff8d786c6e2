#!/usr/bin/env bash
# Builds and runs every test: the sanitizer build of the core, each fuzz target for a bounded
# time from its committed corpus, the engine with Extended in software (its tests, and
# calvora-calc's output compared with the long double build's), the core with clang and libc++,
# the Debian package, the web edition in a browser, then the whole suite, lintian's check of
# that package included (its CTest summary is printed last).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh tools native fonts suite toolchains

fuzz_seconds="${CALVORA_FUZZ_SECONDS:-60}"
# Every build of the tests treats a compiler warning as an error.
werror=(-DCALVORA_WERROR=ON)
jobs="${CALVORA_JOBS:-$(nproc)}"

# CTest counts a skipped test as a success; in CI (CI set, as .ci/run does) a check that did not
# run fails the run, elsewhere the reasons the skipped checks gave are shown.
run_ctest() {
  local log status=0 skipped
  log="$(mktemp)"
  ctest "$@" 2>&1 | tee "$log" || status=$?
  skipped="$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (\(Skipped\|Not Run\|Disabled\))$/\1/p' "$log" |
    paste -sd '|')"
  rm -f "$log"
  if [ -n "$skipped" ]; then
    ctest "$@" -R "^($skipped)\$" -V 2>&1 | grep -E "SKIPPED:|Skipped" || true
    if [ -n "${CI:-}" ]; then
      echo "Tests did not run ($skipped): in CI every test must run."
      status=1
    fi
  fi
  return "$status"
}

echo "== Core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan "${werror[@]}" >/dev/null
cmake --build --preset asan -j "$jobs"
run_ctest --preset asan -j "$jobs"

echo "== Fuzz targets, ${fuzz_seconds} s each"
cmake --preset fuzz "${werror[@]}" >/dev/null
cmake --build --preset fuzz -j "$jobs"
bash scripts/run_fuzzers.sh build/fuzz "$fuzz_seconds"

echo "== Engine tests with Extended in software, and the same figures in both modes"
cmake --preset soft "${werror[@]}" >/dev/null
cmake --build --preset soft -j "$jobs"
run_ctest --preset soft -j "$jobs"
cmake --preset dev "${werror[@]}" >/dev/null
cmake --build --preset dev -j "$jobs" --target calvora-calc
bash scripts/compare_calc.sh build/dev/console/calvora-calc build/soft/console/calvora-calc

echo "== Core tests with clang and libc++, the toolchain of the WebAssembly build"
cmake --preset libcxx >/dev/null
cmake --build --preset libcxx -j "$jobs"
run_ctest --preset libcxx -j "$jobs"

echo "== The Debian package"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
cpack --preset release >/dev/null

echo "== The web edition in a browser, and the corpus against the desktop calvora-calc"
bash scripts/test_web.sh

echo "== All tests"
cmake --preset dev "${werror[@]}" >/dev/null
cmake --build --preset dev -j "$jobs"
run_ctest --preset dev -j "$jobs"
