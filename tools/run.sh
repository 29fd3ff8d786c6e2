#!/usr/bin/env bash
# Builds Calvora (incrementally) and starts it in the folder the command was given from, where
# it keeps UserCfg.txt.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"

(
  cd "$source_dir"
  bash tools/deps.sh build-essential cmake ninja-build qt6-base-dev fonts-wine \
    libgtest-dev libgmock-dev libbenchmark-dev
  cmake --preset dev >/dev/null
  cmake --build --preset dev --target calvora
)
exec "$source_dir/build/dev/app/calvora" "$@"
