#!/usr/bin/env bash
# Builds the libraries the browser game links (SDL2, libogg, libvorbis,
# SDL2_image, SDL2_mixer) from Debian's own source packages with Debian's
# emscripten, as static libraries into build-web/deps/prefix. Nothing is
# fetched but the Debian sources; emscripten's ports stay switched off.
# Each library is built once: a stamp file beside the prefix skips it later.
set -euo pipefail
cd "$(dirname "$0")/.."
DEPS="$PWD/build-web/deps"
PREFIX="$DEPS/prefix"
JOBS="${QX_WEB_JOBS:-2}"
mkdir -p "$DEPS/src" "$PREFIX"
# Debian's emscripten with Debian's python and node modules, whatever else
# the PATH holds (a node from elsewhere does not look where Debian keeps acorn).
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

sourceDir() { # the unpacked source tree of a Debian source package
  local pkg="$1"
  local dir
  dir=$(find "$DEPS/src" -maxdepth 1 -type d -name "$pkg-[0-9]*" | head -n1)
  if [ -z "$dir" ]; then
    (cd "$DEPS/src" && apt-get source -q "$pkg" >/dev/null)
    dir=$(find "$DEPS/src" -maxdepth 1 -type d -name "$pkg-[0-9]*" | head -n1)
  fi
  echo "$dir"
}

buildOne() { # name package [cmake options...]
  local name="$1" pkg="$2"
  shift 2
  local stamp="$DEPS/$name.done"
  [ -f "$stamp" ] && return 0
  local src
  src=$(sourceDir "$pkg")
  echo "web deps: building $name from $(basename "$src")"
  rm -rf "$DEPS/build-$name"
  nice -n 15 emcmake cmake -S "$src" -B "$DEPS/build-$name" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$PREFIX" "$@" >"$DEPS/$name.log" 2>&1 \
    || { tail -n 30 "$DEPS/$name.log"; exit 1; }
  nice -n 15 ninja -C "$DEPS/build-$name" -j"$JOBS" install >>"$DEPS/$name.log" 2>&1 \
    || { tail -n 30 "$DEPS/$name.log"; exit 1; }
  touch "$stamp"
}

buildOne sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# libogg's type-size checks cannot read emscripten's output; the sizes of
# wasm32 are given instead.
buildOne ogg libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF \
  -DHAVE_INT16_SIZE=TRUE -DINT16_SIZE=2 -DHAVE_UINT16_SIZE=TRUE -DUINT16_SIZE=2 \
  -DHAVE_INT32_SIZE=TRUE -DINT32_SIZE=4 -DHAVE_UINT32_SIZE=TRUE -DUINT32_SIZE=4 \
  -DHAVE_INT64_SIZE=TRUE -DINT64_SIZE=8 -DHAVE_SHORT_SIZE=TRUE -DSHORT_SIZE=2 \
  -DHAVE_INT_SIZE=TRUE -DINT_SIZE=4 -DHAVE_LONG_SIZE=TRUE -DLONG_SIZE=4 \
  -DHAVE_LONG_LONG_SIZE=TRUE -DLONG_LONG_SIZE=8
buildOne vorbis libvorbis -DBUILD_TESTING=OFF
# PNG through the bundled stb_image; the game loads nothing else.
buildOne sdl2_image libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# WAV effects and Ogg Vorbis music through libvorbisfile, as natively.
buildOne sdl2_mixer libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
echo "web deps: ready in $PREFIX"
