#!/usr/bin/env bash
# Runs the golden scripts through two builds' headless runners (say -O2 and
# -O0 with sanitizers) and fails unless every digest is the same; then plays
# the recorded replays in the second build against their check files.
set -euo pipefail
cd "$(dirname "$0")/.."
A="$1"
B="$2"
CONTENT="$PWD/$A/share/quillex"
status=0
for script in tests/replays/*.script; do
  [ -e "$script" ] || continue
  frames="$(sed -n 's/^# digest-every //p' "$script" | head -1)"
  frames="${frames:-60}"
  stage="$(sed -n 's/^# stage //p' "$script" | head -1)"
  stage="${stage:-1}"
  args=(--script "$script" --digest-every "$frames" --stage "$stage" --content "$CONTENT")
  out_a="$(ASAN_OPTIONS=detect_leaks=0 "$A/bin/quillex-sim" "${args[@]}")"
  out_b="$(ASAN_OPTIONS=detect_leaks=0 "$B/bin/quillex-sim" "${args[@]}")"
  if [ "$out_a" != "$out_b" ]; then
    echo "DIFFERENT: $script" >&2
    diff <(echo "$out_a") <(echo "$out_b") >&2 || true
    status=1
  else
    echo "same digests in $A and $B: $script"
  fi
done
# The recorded pilot runs must play back to their check files in the second
# build as well (the first build's tests already verify them).
for replay in content/demo/*.rpy tests/replays/*.rpy; do
  [ -e "$replay" ] || continue
  if ASAN_OPTIONS=detect_leaks=0 "$B/bin/quillex-sim" --verify "$replay" --content "$CONTENT"; then
    echo "replay matches its check file in $B: $replay"
  else
    echo "DIFFERENT: $replay in $B" >&2
    status=1
  fi
done
exit $status
