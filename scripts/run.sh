#!/usr/bin/env bash
# Builds Calvora (incrementally; the program alone, without the tests and benchmarks) and starts
# it in the folder the command was given from, where it keeps UserCfg.txt. It also installs what
# the tests and benchmarks need, so that `cmake --workflow --preset dev` works next.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"

(
  cd "$source_dir"
  bash scripts/deps.sh build-essential cmake ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools \
    python3 fonts-wine librsvg2-bin \
    dpkg-dev libgtest-dev libgmock-dev libbenchmark-dev
  cmake --preset release >/dev/null
  cmake --build --preset release --target calvora
)
exec "$source_dir/build/release/app/calvora" "$@"
