#!/usr/bin/env bash
# calvora-calc photo against exiv2 -pa over the same folder of photos: COUNT photos written by
# calvora_photo_corpus (several bodies, makers' notes, missing and absurd values, a few unreadable
# files), the last RAWS of them TIFFs carrying RAW_MB megabytes of image data, as raw files do.
# Each program reads the whole folder in one run; the median of ROUNDS runs of each is compared.
# Usage: bench/photo_bench.sh [build-dir] [rounds] [count] [raws] [raw-mb]
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath "${1:-build/dev}")"
rounds="${2:-11}"
count="${3:-500}"
raws="${4:-25}"
raw_mb="${5:-25}"
export LC_ALL=C

command -v exiv2 >/dev/null || { echo "photo_bench.sh needs exiv2 (Debian's exiv2)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/testing/calvora_photo_corpus" "$work" "$count" "$raws" $((raw_mb * 1000000))
files=("$work"/photo_*)
echo "$count photos, $raws of them of $raw_mb MB: $(du -sh "$work" | cut -f1)"

# The median wall time of `rounds` runs of the command, in ms.
median_ms() {
  local times=()
  for ((r = 0; r < rounds; r++)); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{t[NR] = $1} END {printf "%.1f", t[int((NR + 1) / 2)] / 1000}'
}

# One run of each first, so that both read from the page cache alike.
"$build/console/calvora-calc" photo "${files[@]}" >/dev/null || true
exiv2 -pa "${files[@]}" >/dev/null 2>&1 || true
calc_ms="$(median_ms "$build/console/calvora-calc" photo "${files[@]}")"
exiv2_ms="$(median_ms exiv2 -pa "${files[@]}")"
echo "calvora-calc photo: $calc_ms ms   exiv2 -pa: $exiv2_ms ms   (median of $rounds runs)"
awk -v c="$calc_ms" -v e="$exiv2_ms" 'BEGIN {printf "ratio: %.2f (target: at most 1.20)\n", c / e}'
