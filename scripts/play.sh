#!/usr/bin/env bash
# Fresh Debian 12: installs what is needed, builds everything, starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh build
exec ./build/bin/quillex
