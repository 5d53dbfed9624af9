#!/usr/bin/env bash
# Fresh Debian 12: installs what is needed, builds everything and runs every
# test: the optimised build's tests, then the sanitizer build's unit tests
# and a short headless run, then the same run compared across the two builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

bash scripts/build.sh build
(cd build && ctest --output-on-failure -j2)

# AddressSanitizer + UndefinedBehaviorSanitizer at -O0. It reuses the content
# pack of the optimised build rather than forging it again, and builds only
# what it runs: the unit tests and the headless runner. Without debug
# information, to keep the command short: a report still names the
# functions; rebuild with -g for its lines.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQX_SANITIZE=ON \
  -DQX_BUILD_CONTENT=OFF -DQX_BUILD_BENCH=OFF -DQX_CONTENT_DIR="$PWD/build/share/quillex" \
  -DCMAKE_CXX_FLAGS_DEBUG=-g0 >/dev/null
ninja -C build-asan unit_tests
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j2 -L unit)

bash scripts/compare-builds.sh build build-asan
