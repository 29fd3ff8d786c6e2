#!/usr/bin/env bash
# What a screen reader meets, through the real AT-SPI stack: a virtual X display, a D-Bus
# session and the accessibility bus, all started here and ended with the check. Skipped
# where the AT-SPI pieces are not installed (failed there in CI).
# Usage: atspi_check.sh PATH/TO/calvora
set -euo pipefail
# shellcheck source=../support/missing.sh
source "$(dirname "$0")/../support/missing.sh"
here="$(dirname "$(realpath "$0")")"
program="$(realpath "$1")"

for tool in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || missing "$tool is not installed"
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || missing "python3-pyatspi is not installed"

# -noreset: the server outlives its first client.
exec timeout 120 xvfb-run -a -s "-noreset -screen 0 1024x768x24" \
  dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" "$program"
