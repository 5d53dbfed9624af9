#!/usr/bin/env bash
# Installs the Debian 12 packages the browser build needs, and enables
# Debian's source lines (deb-src) beside the binary ones so that
# scripts/web-deps.sh can take SDL2 and its libraries with `apt-get source`.
# With --browser also Debian's chromium, which the browser check drives.
set -euo pipefail

PACKAGES=(emscripten dpkg-dev cmake ninja-build python3)
[ "${1:-}" = "--browser" ] && PACKAGES+=(chromium)

SUDO=""
if [ "$(id -u)" != 0 ]; then
  if command -v sudo >/dev/null; then SUDO=sudo; else
    echo "need root (or sudo) to install packages and enable Debian's source lines" >&2
    exit 1
  fi
fi

changed=0
# deb822 files: a Debian entry offering only binaries offers sources too.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  if grep -q '^URIs:.*debian' "$f" && grep -q '^Types: deb$' "$f"; then
    $SUDO sed -i 's/^Types: deb$/Types: deb deb-src/' "$f"
    changed=1
  fi
done
# One-line files: a deb-src line beside each Debian deb line that has none.
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  while IFS= read -r line; do
    src="deb-src${line#deb}"
    if ! grep -qxF "$src" "$f"; then
      echo "$src" | $SUDO tee -a "$f" >/dev/null
      changed=1
    fi
  done < <(grep -E '^deb [^#]*debian' "$f" || true)
done

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "$changed" = 1 ] || [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
fi
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
