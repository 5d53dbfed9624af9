#!/usr/bin/env bash
# How fast the headless runner plays a recorded run: each way (--replay,
# --verify) five times, the median wall and CPU time and the frames a second
# they give. On a shared machine the CPU figure is the steadier one.
#   scripts/sim-speed.sh [BUILD_DIR] [REPLAY] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
REPLAY="${2:-tests/replays/full_run.rpy}"
RUNS="${3:-5}"
SIM="$BUILD/bin/quillex-sim"
CONTENT="$BUILD/share/quillex"
export ASAN_OPTIONS=detect_leaks=0

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for mode in --replay --verify; do
  walls=() cpus=() frames=0
  for _ in $(seq "$RUNS"); do
    timing="$(mktemp)"
    out="$(/usr/bin/time -f "%e %U %S" -o "$timing" "$SIM" "$mode" "$REPLAY" --content "$CONTENT")" || {
      echo "$SIM $mode $REPLAY failed:" >&2
      echo "$out" >&2
      exit 1
    }
    frames="$(sed -n 's/^end frame \([0-9]*\).*/\1/p' <<<"$out")"
    read -r wall user sys <"$timing"
    rm -f "$timing"
    walls+=("$wall")
    cpus+=("$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')")
  done
  wall="$(printf '%s\n' "${walls[@]}" | median)"
  cpu="$(printf '%s\n' "${cpus[@]}" | median)"
  awk -v m="$mode" -v f="$frames" -v w="$wall" -v c="$cpu" -v r="$RUNS" 'BEGIN {
    printf "%-8s %d frames, median of %d: wall %.2f s (%.0f frames/s), cpu %.2f s (%.0f frames/s)\n",
           m, f, r, w, (w > 0 ? f / w : 0), c, (c > 0 ? f / c : 0) }'
done
