#!/usr/bin/env bash
# The Debian package passes lintian at its most demanding (-I --pedantic) with no error and no
# warning. Usage: check_lintian.sh PACKAGE.deb (skipped where the package was not built or
# lintian is not installed, failed there in CI: tests/support/missing.sh).
set -euo pipefail
# shellcheck source=../support/missing.sh
source "$(dirname "$0")/../support/missing.sh"
deb="$1"
[ -f "$deb" ] || missing "no package at $deb: build the release preset and run cpack"
command -v lintian >/dev/null || missing "lintian is not installed"

# lintian leaves its cache files in TMPDIR: a folder of this check's own, removed after.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
report="$(TMPDIR="$work" lintian -I --pedantic --fail-on none "$deb")"
echo "lintian -I --pedantic $(basename "$deb"):"
echo "${report:-(nothing to report)}"
! grep -q '^[EW]:' <<<"$report"
