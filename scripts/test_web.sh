#!/usr/bin/env bash
# Browser tests of the web edition: builds the site and installs the test tools (scripts/web.sh
# build), builds the desktop calvora-calc the page is compared with (in the dev preset, whose
# configure needs the suite's tools), and runs the Node tests, which drive Debian's Chromium
# headless on a loopback server.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/web.sh build
bash scripts/deps.sh native fonts suite
cmake --preset dev >/dev/null
cmake --build --preset dev --target calvora-calc calvora_photo_corpus
node --test --test-concurrency=1 tests/web/*.test.mjs
