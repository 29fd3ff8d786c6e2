#!/usr/bin/env bash
# Browser tests of the web edition: builds the site (tools/web.sh build), installs the pinned
# test tools (npm ci), builds the desktop calvora-calc the page is compared with, and runs the
# Node tests, which drive Debian's Chromium headless on a loopback server.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh chromium python3
command -v node >/dev/null || bash tools/deps.sh nodejs npm
bash tools/web.sh build
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
cmake --preset dev >/dev/null
cmake --build --preset dev --target calvora-calc
node --test --test-concurrency=1 tests/web/*.test.mjs
