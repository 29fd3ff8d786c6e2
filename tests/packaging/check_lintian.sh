#!/usr/bin/env bash
# The Debian package passes lintian at its most demanding (-I --pedantic) with no error and no
# warning. Usage: check_lintian.sh PACKAGE.deb (skipped, status 77, where the package was not
# built or lintian is not installed).
set -euo pipefail
deb="$1"
[ -f "$deb" ] || { echo "no package at $deb: build the release preset and run cpack"; exit 77; }
command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }

report="$(lintian -I --pedantic --fail-on none "$deb")"
echo "lintian -I --pedantic $(basename "$deb"):"
echo "${report:-(nothing to report)}"
! grep -q '^[EW]:' <<<"$report"
