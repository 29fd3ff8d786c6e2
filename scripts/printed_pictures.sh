#!/usr/bin/env bash
# The printed pages as PNG pictures in docs/, from the desktop and from the page: the hyperfocal
# card in feet on the wallet card (the folded sheet, both faces) and the depth-of-field table on
# A4, each printed from the same words: exported as the Planification window's "Exporter en
# PDF…" does (the printed pages' probe fills the window's fields with them), and printed with
# the page's "Imprimer" by Chromium (scripts/web_printed_pdf.mjs types them into the planning
# part), then rendered by pdftoppm.
# Usage: scripts/printed_pictures.sh [build folder, build/dev by default]
# (after cmake --build --preset dev and scripts/web.sh build)
set -euo pipefail
build="$(realpath -m "${1:-$(dirname "$0")/../build/dev}")"
probe="$build/tests/ui/planning/calvora_print_probe"
if [ ! -x "$probe" ]; then
  echo "printed_pictures.sh: no probe at $probe (build it first: cmake --build --preset dev)" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
if [ ! -f build/web/site/index.html ]; then
  echo "printed_pictures.sh: no site in build/web/site (build it first: scripts/web.sh build)" >&2
  exit 2
fi
out="$(pwd)/docs"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# picture NAME DPI WORDS...: the first sheet of WORDS printed, rendered at DPI, from the desktop
# as docs/NAME-desktop.png and from the page as docs/NAME-web.png.
picture() {
  local name="$1" dpi="$2"
  shift 2
  QT_QPA_PLATFORM=offscreen "$probe" "$@" --pdf "$work/$name-desktop.pdf" 2>/dev/null
  node scripts/web_printed_pdf.mjs "$work/$name-web.pdf" "$@"
  for from in desktop web; do
    pdftoppm -r "$dpi" -png -singlefile "$work/$name-$from.pdf" "$out/$name-$from"
    echo "wrote docs/$name-$from.png"
  done
}

picture printed-card 150 hyper --format 8 --focal 16 --focal 20 --focal 24 --focal 28 \
  --focal 35 --focal 50 --focal 85 --focal 135 --aperture 8 --aperture 11 --aperture 16 \
  --units ft --paper card
picture printed-a4 60 table --format 8 --focal 50 --aperture 5,6 --aperture 8 \
  --aperture 11 --distance 2 --distance 3 --distance 5 --distance 10 --paper a4
