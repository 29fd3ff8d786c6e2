#!/usr/bin/env bash
# A manual page passes man's own checks (the ones lintian runs): groff prints no warning.
# Usage: check_manual_page.sh PAGE.1
set -euo pipefail
warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null)"
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
