#!/usr/bin/env bash
# Calvora in the browser: installs what it needs (Debian's emscripten, binaryen's wasm-opt for
# the engine's size, Chromium for the browser tests, rsvg-convert for the icons; the test tools
# from npm, pinned by tests/web's lock file, and the page's EXIF reader, by web's),
# builds the site into build/web/site/ and serves it on http://127.0.0.1:8080/ (this machine
# only). `scripts/web.sh build` only builds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh tools web
command -v npm >/dev/null || bash scripts/deps.sh node
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
# What the site ships from npm (the Photo tool's EXIF reader), pinned by web's lock file.
(cd web && npm ci --no-audit --no-fund --loglevel=error)
# Debian's emscripten finds its JavaScript parser among Debian's node modules.
export NODE_PATH=/usr/share/nodejs

# emcmake gives CMake emscripten's toolchain file, wherever it is installed.
emcmake cmake --preset web >/dev/null
# CALVORA_JOBS caps the build where other builds share the machine.
cmake --build --preset web -j "${CALVORA_JOBS:-$(nproc)}"
echo "Site built in build/web/site/"

[ "${1:-}" = build ] && exit 0
echo "Serving http://127.0.0.1:8080/ (Ctrl+C to stop)"
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build/web/site
