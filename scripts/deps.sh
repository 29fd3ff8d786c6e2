#!/usr/bin/env bash
# Installs the Debian packages of the groups given as arguments (scripts/packages.txt) when any
# of them is missing; with --list, prints them instead, one a line.
# Usage: scripts/deps.sh [--list] GROUP...
set -euo pipefail
list="$(dirname "$0")/packages.txt"
print=""
if [ "${1:-}" = --list ]; then
  print=1
  shift
fi

packages=()
for group in "$@"; do
  line=""
  [[ "$group" =~ ^[a-z]+$ ]] && line="$(grep -E "^$group:" "$list" || true)"
  if [ -z "$line" ]; then
    echo "deps.sh: no group '$group' in $list" >&2
    exit 2
  fi
  read -r -a named <<<"${line#*:}"
  packages+=("${named[@]}")
done
if [ -n "$print" ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for pkg in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
