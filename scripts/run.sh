#!/usr/bin/env bash
# Builds Calvora (incrementally; the program alone, without the tests and benchmarks) and starts
# it in the folder the command was given from, where it keeps UserCfg.txt. It also installs what
# the tests and benchmarks need, so that `cmake --workflow --preset dev` works next.
# Usage: scripts/run.sh [--build-only | PROGRAM_ARGUMENT...]  (--build-only: build, do not start)
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"

(
  cd "$source_dir"
  bash scripts/deps.sh tools native fonts suite
  cmake --preset release >/dev/null
  cmake --build --preset release --target calvora
)
[ "${1:-}" = --build-only ] && exit 0
exec "$source_dir/build/release/app/calvora" "$@"
