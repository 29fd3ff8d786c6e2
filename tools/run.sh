#!/usr/bin/env bash
# Builds Calvora (incrementally; the program alone, without the tests and benchmarks) and starts
# it in the folder the command was given from, where it keeps UserCfg.txt.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"

(
  cd "$source_dir"
  bash tools/deps.sh build-essential cmake ninja-build qt6-base-dev fonts-wine librsvg2-bin \
    dpkg-dev
  cmake --preset release >/dev/null
  cmake --build --preset release --target calvora
)
exec "$source_dir/build/release/app/calvora" "$@"
