#!/usr/bin/env bash
# What a screen reader meets, through the real AT-SPI stack: a virtual X display, a D-Bus
# session and the accessibility bus, all started here and ended with the check. Exit 77
# (skipped) where the AT-SPI pieces are not installed.
# Usage: atspi_check.sh PATH/TO/calvora
set -euo pipefail
here="$(dirname "$(realpath "$0")")"
program="$(realpath "$1")"

for tool in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "python3-pyatspi is not installed"; exit 77; }

# -noreset: the server outlives its first client.
exec timeout 120 xvfb-run -a -s "-noreset -screen 0 1024x768x24" \
  dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" "$program"
