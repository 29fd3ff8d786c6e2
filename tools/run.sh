#!/usr/bin/env bash
# Builds Calvora (incrementally) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh build-essential cmake ninja-build qt6-base-dev fonts-wine \
  libgtest-dev libgmock-dev libbenchmark-dev
cmake --preset dev >/dev/null
cmake --build --preset dev --target calvora
exec build/dev/app/calvora "$@"
