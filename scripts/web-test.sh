#!/usr/bin/env bash
# The browser check: builds the browser game and the browser build of the
# headless runner (scripts/web.sh), serves them on 127.0.0.1 and drives
# Debian's headless Chromium:
#  1. the runner in the page verifies the golden replays against their check
#     files and prints the digest every 300 frames: the lines must equal the
#     native runner's, frame for frame, with the same end frame and score;
#  2. the game page falls idle on the title into the demonstration and
#     prints its digests: they must equal the native runner's on the same
#     replay at the same frames; the sound it mixed must not be silence;
#  3. the game page watches a replay given to it (a link to the golden
#     stage-3 clear) and prints its digests: the same check;
#  4. the player's folder survives a reload (the second visit finds the
#     files the first one wrote);
#  5. pictures of the title and of a frame of play, into build-web/check/.
# Heavy (it builds SDL2 once, and the game plays in real time); not part of
# scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"
PORT="${QX_WEB_TEST_PORT:-8025}"
OUT="$ROOT/build-web/check"
# Frames of each game-page case checked: the page plays in real time, and
# headless Chromium draws WebGL in software (about 16 frames a second on two
# shared cores).
PLAY_FRAMES="${QX_WEB_PLAY_FRAMES:-900}"
mkdir -p "$OUT"

bash scripts/web-packages.sh --browser
QX_WEB_TARGETS=quillex-sim bash scripts/web.sh --no-serve
nice -n 15 ninja -C build -j2 quillex-sim >/dev/null

# Replays for the game page to watch, served beside it.
mkdir -p build-web/game/bin/check
cp tests/replays/*.rpy tests/replays/*.chk build-web/game/bin/check/

python3 -m http.server "$PORT" --bind 127.0.0.1 --directory build-web/game/bin >"$OUT/server.log" 2>&1 &
SERVER=$!
BROWSER=""
cleanup() {
  [ -n "$BROWSER" ] && kill "$BROWSER" 2>/dev/null || true
  kill "$SERVER" 2>/dev/null || true
}
trap cleanup EXIT
sleep 1
URL="http://127.0.0.1:$PORT"
CHROMIUM=(chromium --headless=new --no-sandbox --enable-unsafe-swiftshader --enable-logging=stderr
  --autoplay-policy=no-user-gesture-required --window-size=1100,900 --user-data-dir="$OUT/profile")

# Console lines of the page only, as the page printed them.
consoleLines() {
  sed -n 's/.*CONSOLE[:(][0-9]*)*\] "\(.*\)", source: .*/\1/p' "$1"
}

# Opens $1 in headless Chromium until the console shows a line matching $2
# or $3 seconds pass; the console goes to $4. A fresh browser profile unless
# QX_KEEP_PROFILE is set.
openPage() {
  local url="$1" until="$2" limit="$3" log="$4"
  [ -n "${QX_KEEP_PROFILE:-}" ] || rm -rf "$OUT/profile"
  "${CHROMIUM[@]}" "$url" 2>"$log" &
  BROWSER=$!
  local waited=0
  while [ "$waited" -lt "$limit" ]; do
    if consoleLines "$log" | grep -qE "$until"; then break; fi
    sleep 2
    waited=$((waited + 2))
  done
  kill "$BROWSER" 2>/dev/null || true
  wait "$BROWSER" 2>/dev/null || true
  BROWSER=""
  echo "  ($waited s in the browser)"
}

failures=0
compare() { # name native-file browser-file
  if diff -u "$2" "$3" >"$OUT/$1.diff"; then
    echo "web-test: $1: $(grep -c . "$2") lines equal"
  else
    echo "web-test: $1: DIFFERS (see $OUT/$1.diff)"
    failures=$((failures + 1))
  fi
}

echo "web-test: 1. the runner in the browser on the golden replays"
# Every golden run: each stage's clear, the final boss on INSANE and the run
# that goes all the way, so that every stage's arithmetic is checked in
# WebAssembly.
for rpy in tests/replays/*.rpy; do
  name=$(basename "$rpy" .rpy)
  args="--verify /replays/$name.rpy --content /content --digest-every 300"
  build/bin/quillex-sim --verify "$rpy" --content build/share/quillex --digest-every 300 \
    >"$OUT/$name.native" || true
  openPage "$URL/quillex-sim.html?args=${args// /%20}" "^quillex-sim: exit" 900 "$OUT/$name.console"
  consoleLines "$OUT/$name.console" | grep -v "^quillex-sim: exit" >"$OUT/$name.browser" || true
  compare "$name" "$OUT/$name.native" "$OUT/$name.browser"
done

# The game's lines up to a frame: the native runner's digests for the same
# frames of the same replay.
gameCase() { # name url replay
  local name="$1" url="$2" replay="$3"
  build/bin/quillex-sim --verify "$replay" --content build/share/quillex --digest-every 300 \
    --frames "$PLAY_FRAMES" | grep '^frame' >"$OUT/$name.native" || true
  openPage "$url" "^frame $PLAY_FRAMES digest" 600 "$OUT/$name.console"
  consoleLines "$OUT/$name.console" | grep '^frame' | awk -v last="$PLAY_FRAMES" '$2 <= last' >"$OUT/$name.browser"
  grep '^quillex: started' <(consoleLines "$OUT/$name.console") || true
  compare "$name" "$OUT/$name.native" "$OUT/$name.browser"
}

echo "web-test: 2. the game page's demonstration after the idle title, and its sound"
gameCase demo "$URL/quillex.html?digests=300&sound=300" content/demo/mihon.rpy
# The page reports every 300 frames how many samples reached the browser's
# audio output and the loudest of them: the title's music and the
# demonstration's shots must be heard.
consoleLines "$OUT/demo.console" | grep '^quillex-sound' >"$OUT/sound.txt" || true
read -r mixed loudest < <(awk '{ m = $5; if ($7 > p) p = $7 } END { print m + 0, p + 0 }' "$OUT/sound.txt")
echo "web-test: sound: $mixed samples mixed, loudest $loudest of 32767"
if [ "$mixed" -le 0 ] || [ "$loudest" -le 0 ]; then
  echo "web-test: the page played no sound"
  failures=$((failures + 1))
fi
echo "web-test: 3. the game page watching a replay it was given"
gameCase watch_stage03 "$URL/quillex.html?watch=check/stage03_clear.rpy&digests=300" tests/replays/stage03_clear.rpy

echo "web-test: 4. the player's folder after a reload"
openPage "$URL/quillex.html" "^quillex: first frame" 120 "$OUT/reload1.console"
sleep 3
QX_KEEP_PROFILE=1 openPage "$URL/quillex.html" "^quillex: first frame" 120 "$OUT/reload2.console"
first=$(consoleLines "$OUT/reload1.console" | sed -n "s/^quillex: the player's folder holds \([0-9]*\) files/\1/p")
second=$(consoleLines "$OUT/reload2.console" | sed -n "s/^quillex: the player's folder holds \([0-9]*\) files/\1/p")
echo "web-test: the player's folder held ${first:-?} files on the first visit, ${second:-?} after the reload"
if [ "${first:-}" != 0 ] || [ "${second:-0}" -lt 1 ]; then
  echo "web-test: the player's folder did not survive the reload"
  failures=$((failures + 1))
fi

echo "web-test: 5. pictures"
# The page prints its picture as a PNG data URL at the seconds asked for.
pictures() { # console-file prefix
  consoleLines "$1" | sed -n 's/^quillex-shot \([0-9]*\) data:image\/png;base64,\(.*\)/\1 \2/p' |
    while read -r secs data; do echo "$data" | base64 -d >"$OUT/$2-${secs}s.png"; done
}
openPage "$URL/quillex.html?shot=12,40" "^quillex-shot 40 " 150 "$OUT/title.console"
pictures "$OUT/title.console" title
openPage "$URL/quillex.html?watch=check/stage03_clear.rpy&shot=60" "^quillex-shot 60 " 150 "$OUT/play.console"
pictures "$OUT/play.console" play
ls "$OUT"/*.png

if [ "$failures" -gt 0 ]; then
  echo "web-test: $failures case(s) differ from the native game"
  exit 1
fi
echo "web-test: the browser game gives the native digests"
