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
  # The two builds run side by side, one core each.
  tmp_a="$(mktemp)"
  ASAN_OPTIONS=detect_leaks=0 "$A/bin/quillex-sim" "${args[@]}" > "$tmp_a" &
  out_b="$(ASAN_OPTIONS=detect_leaks=0 "$B/bin/quillex-sim" "${args[@]}")"
  wait $!
  out_a="$(cat "$tmp_a")"
  rm -f "$tmp_a"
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
# Two at a time: the machine has two cores and nothing else runs now.
verify_one() {
  if ASAN_OPTIONS=detect_leaks=0 "$2/bin/quillex-sim" --verify "$1" --content "$3"; then
    echo "replay matches its check file in $2: $1"
  else
    echo "DIFFERENT: $1 in $2" >&2
    return 1
  fi
}
export -f verify_one
# The long run is the stage clears end to end: each of them plays here on
# its own, and the whole run at -O0 with the sanitizers would take minutes.
ls content/demo/*.rpy tests/replays/*.rpy 2>/dev/null | grep -v '/long_run\.rpy$' |
  xargs -r -P 2 -I{} bash -c 'verify_one "$@"' _ {} "$B" "$CONTENT" || status=1
exit $status
