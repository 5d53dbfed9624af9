#!/usr/bin/env bash
# Fresh Debian 12: installs what the browser build needs (Debian's emscripten,
# the Debian source packages of SDL2 and the libraries it uses), builds the
# game for the browser into build-web/ and serves it on http://127.0.0.1.
#   bash scripts/web.sh             build, then serve (Ctrl-C stops)
#   bash scripts/web.sh --no-serve  build only
# The content pack comes from the native build in build/ (only the forge and
# the pack are built there). Nothing is fetched but Debian packages.
set -euo pipefail
cd "$(dirname "$0")/.."
SERVE=1
[ "${1:-}" = "--no-serve" ] && SERVE=0
PORT="${QX_WEB_PORT:-8024}"
JOBS="${QX_WEB_JOBS:-2}"
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

bash scripts/deps.sh
bash scripts/web-packages.sh

# The content pack, forged natively.
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
nice -n 15 ninja -C build -j"$JOBS" content demo_replay

bash scripts/web-deps.sh

if [ ! -f build-web/game/build.ninja ]; then
  nice -n 15 emcmake cmake -S . -B build-web/game -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQX_WEB_DEPS="$PWD/build-web/deps/prefix" -DQX_WEB_CONTENT="$PWD/build/share/quillex" >/dev/null
fi
nice -n 15 ninja -C build-web/game -j"$JOBS" quillex ${QX_WEB_TARGETS:-}

SERVE_CMD="python3 -m http.server $PORT --bind 127.0.0.1 --directory $PWD/build-web/game/bin"
echo
echo "Built: build-web/game/bin/quillex.html ($(du -ch build-web/game/bin/quillex.{html,js,wasm,data} | tail -n1 | cut -f1) to download)."
echo "Serve it again with:  $SERVE_CMD"
echo "then open http://127.0.0.1:$PORT/quillex.html in Chromium or Firefox."
[ "$SERVE" = 1 ] && exec $SERVE_CMD
exit 0
