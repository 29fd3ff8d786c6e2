#!/usr/bin/env bash
# The Planification window's printed pages as PNG pictures in docs/: the hyperfocal card on the
# wallet card (the folded sheet, both faces) and the depth-of-field table on A4, in feet and in
# metres, each exported as the window's "Exporter en PDF…" does (the printed pages' probe fills
# the window's fields with the words given) and rendered by pdftoppm.
# Usage: scripts/printed_pictures.sh [build folder, build/dev by default]
set -euo pipefail
build="$(realpath -m "${1:-$(dirname "$0")/../build/dev}")"
probe="$build/tests/ui/planning/calvora_print_probe"
if [ ! -x "$probe" ]; then
  echo "printed_pictures.sh: no probe at $probe (build it first: cmake --build --preset dev)" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
out="$(pwd)/docs"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# picture NAME DPI WORDS...: the page of WORDS rendered at DPI as docs/NAME.png (its first sheet).
picture() {
  local name="$1" dpi="$2"
  shift 2
  QT_QPA_PLATFORM=offscreen "$probe" "$@" --pdf "$work/$name.pdf" 2>/dev/null
  pdftoppm -r "$dpi" -png -singlefile "$work/$name.pdf" "$out/$name"
}

picture printed-card-desktop 150 hyper --format 8 --focal 24 --focal 35 --focal 50 \
  --focal 85 --aperture 8 --aperture 11 --aperture 16 --units ft --paper card
picture printed-a4-desktop 60 table --format 8 --focal 50 --aperture 5,6 --aperture 8 \
  --aperture 11 --distance 2 --distance 3 --distance 5 --distance 10 --paper a4
