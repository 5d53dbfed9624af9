#!/usr/bin/env bash
# Plays whole runs on each difficulty with a pilot that plays like a person
# and prints what each stage cost: lives lost, bombs used, cleared or not.
# A stage is met with what the stages before it left, as a player meets it.
#   bash scripts/pilot-table.sh [skill] [seeds] [jobs]
# e.g. bash scripts/pilot-table.sh middling "1 2 3 4 5" 2
# Needs a built tree (bash scripts/build.sh). With RUNS=DIR the runs' output
# is kept there and a run already finished in it is not played again, so an
# interrupted table can be completed. With STAGE=N each run is a practice of
# stage N alone (with the practice loadout of stages beyond the run).
set -euo pipefail
cd "$(dirname "$0")/.."
SKILL="${1:-middling}"
SEEDS="${2:-1 2 3 4 5}"
JOBS="${3:-2}"
STAGE="${STAGE:-1}"
SIM=build/bin/quillex-sim
CONTENT=build/share/quillex
if [ -n "${RUNS:-}" ]; then
  OUT="$RUNS"
  mkdir -p "$OUT"
else
  OUT=$(mktemp -d)
  trap 'rm -rf "$OUT"' EXIT
fi

for difficulty in 0 1 2 3; do
  for seed in $SEEDS; do
    grep -qs '^end frame' "$OUT/run-$difficulty-$seed.txt" || echo "$difficulty $seed"
  done
done | xargs -r -P "$JOBS" -L 1 sh -c '
  "$0" --pilot --pilot-skill "$1" --pilot-seed "$6" --stage "$4" --difficulty "$5" \
       --content "$2" > "$3/run-$5-$6.txt" 2>&1 || true
' "$SIM" "$SKILL" "$CONTENT" "$OUT" "$STAGE"

names=(EASY NORMAL HARD INSANE)
printf '| stage | difficulty | runs met it | cleared | lives lost (each run) | bombs used (each run) |\n'
printf '|---|---|---|---|---|---|\n'
if [ "$STAGE" = 1 ]; then stages="1 2"; else stages="$STAGE"; fi
for stage in $stages; do
  for difficulty in 0 1 2 3; do
    met=0 cleared=0 lost="" bombs=""
    for seed in $SEEDS; do
      f="$OUT/run-$difficulty-$seed.txt"
      [ -f "$f" ] || continue
      reached=$(awk '$1 == "pilot" && $2 == "stage" { print $3 }' "$f")
      [ -n "$reached" ] && [ "$reached" -ge "$stage" ] || continue
      met=$((met + 1))
      if [ "$reached" -gt "$stage" ] || grep -q ' cleared yes' "$f"; then cleared=$((cleared + 1)); fi
      l=$(awk -v s="$stage" '$1 == "pilot" && $2 == "in-stage" && $3 == s { print $5 }' "$f")
      b=$(awk -v s="$stage" '$1 == "pilot" && $2 == "in-stage" && $3 == s { print $7 }' "$f")
      lost="$lost ${l:-0}" bombs="$bombs ${b:-0}"
    done
    printf '| %s | %s | %d | %d |%s |%s |\n' "$stage" "${names[$difficulty]}" "$met" "$cleared" "$lost" "$bombs"
  done
done
printf '\nruns (difficulty seed: end line, then where each life was lost and the likeliest killer)\n'
for f in "$OUT"/run-*.txt; do
  printf '%s: %s\n' "$(basename "$f" .txt)" "$(grep '^end frame' "$f")"
  grep '^boss fight' "$f" | sed 's/^/    /' || true
  grep '^pilot death' "$f" | sed 's/^pilot death /    /' || true
done
