#!/usr/bin/env bash
# Browser tests of the web edition: builds the site and installs the test tools (scripts/web.sh
# build), builds the desktop calvora-calc the page is compared with, and runs the Node tests,
# which drive Debian's Chromium headless on a loopback server.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/web.sh build
cmake --preset dev >/dev/null
cmake --build --preset dev --target calvora-calc
node --test --test-concurrency=1 tests/web/*.test.mjs
