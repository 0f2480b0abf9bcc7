#!/usr/bin/env bash
# Builds the Windows libraries the game links from Debian's source packages, once, into a prefix:
#   tools/windows/deps.sh PREFIX_PARENT
# Each library is rebuilt only when its Debian version changes (a stamp file per library keeps it).
set -euo pipefail
shopt -s inherit_errexit
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
CACHE=$(mkdir -p "$1" && cd "$1" && pwd)
PREFIX=$CACHE/prefix
SOURCES=$CACHE/src
HOST=x86_64-w64-mingw32
JOBS=${LOOTLINE_JOBS:-8}
TOOLCHAIN=$ROOT/cmake/mingw-w64.cmake
export LOOTLINE_WINDOWS_PREFIX=$PREFIX
mkdir -p "$PREFIX/include" "$PREFIX/lib" "$PREFIX/bin" "$SOURCES"
export CC=$HOST-gcc-posix CXX=$HOST-g++-posix AR=$HOST-gcc-ar-posix RANLIB=$HOST-gcc-ranlib-posix
export PKG_CONFIG_LIBDIR=$PREFIX/lib/pkgconfig PKG_CONFIG_PATH=

version_of() { apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1; }

# unpack SOURCE_PACKAGE -> prints the unpacked folder (fresh each time the version changes)
unpack() {
  local package=$1 version folder
  version=$(version_of "$package")
  folder=$SOURCES/$package-${version#*:}
  if [ ! -d "$folder" ]; then
    local work
    work=$(mktemp -d "$SOURCES/.get-XXXXXX")
    (cd "$work" && apt-get source -qq --only-source "$package=$version" >/dev/null 2>&1) ||
      { echo "windows: apt-get source $package failed (is there a deb-src entry?)" >&2; return 1; }
    mv "$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -1)" "$folder"
    rm -rf "$work"
  fi
  echo "$folder"
}

# What a stamp holds: the Debian version, and the recipe's revision when the way it is built changed.
stamp_text() { echo "$(version_of "$1")${2:+ recipe $2}"; }
# fresh PACKAGE [REVISION] -> true when the stamp says this version is already built this way
fresh() { [ -f "$CACHE/stamps/$1" ] && [ "$(cat "$CACHE/stamps/$1")" = "$(stamp_text "$1" "${2:-}")" ]; }
stamp() { mkdir -p "$CACHE/stamps" && stamp_text "$1" "${2:-}" >"$CACHE/stamps/$1"; }

cmake_build() {  # cmake_build SOURCE_FOLDER NAME [cmake options]
  local source=$1 name=$2
  shift 2
  rm -rf "$CACHE/build-$name"
  cmake -S "$source" -B "$CACHE/build-$name" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DLOOTLINE_WINDOWS_PREFIX="$PREFIX" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" "$@" >/dev/null
  cmake --build "$CACHE/build-$name" -j "$JOBS" >/dev/null
  cmake --install "$CACHE/build-$name" >/dev/null
}

step() { echo "windows: building $1 $(version_of "$1")" >&2; }

if ! fresh zlib; then
  step zlib; src=$(unpack zlib)
  # A handful of C files: compiled straight into a static library.
  rm -rf "$CACHE/build-zlib" && mkdir -p "$CACHE/build-zlib"
  for file in "$src"/*.c; do "$CC" -O2 -c "$file" -o "$CACHE/build-zlib/$(basename "$file" .c).o"; done
  rm -f "$PREFIX/lib/libz.a" && "$AR" rcs "$PREFIX/lib/libz.a" "$CACHE"/build-zlib/*.o
  cp "$src/zlib.h" "$src/zconf.h" "$PREFIX/include/"
  mkdir -p "$PREFIX/lib/pkgconfig"
  printf 'prefix=%s\nName: zlib\nDescription: zlib compression library\nVersion: %s\nLibs: -L${prefix}/lib -lz\nCflags: -I${prefix}/include\n' \
    "$PREFIX" "$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$src/zlib.h")" >"$PREFIX/lib/pkgconfig/zlib.pc"
  stamp zlib
fi
if ! fresh libpng1.6; then
  step libpng1.6; src=$(unpack libpng1.6)
  cmake_build "$src" libpng -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include"
  stamp libpng1.6
fi
if ! fresh freetype; then
  step freetype; src=$(unpack freetype)
  cmake_build "$src" freetype -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_ZLIB=ON
  stamp freetype
fi
if ! fresh libsdl2; then
  step libsdl2; src=$(unpack libsdl2)
  cmake_build "$src" sdl2 -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
  stamp libsdl2
fi
if ! fresh libsdl2-image; then
  step libsdl2-image; src=$(unpack libsdl2-image)
  cmake_build "$src" sdl2-image -DBUILD_SHARED_LIBS=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SHARED=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include"
  stamp libsdl2-image
fi
if ! fresh libsdl2-ttf; then
  step libsdl2-ttf; src=$(unpack libsdl2-ttf)
  cmake_build "$src" sdl2-ttf -DBUILD_SHARED_LIBS=ON -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  stamp libsdl2-ttf
fi
if ! fresh libsdl2-mixer; then
  step libsdl2-mixer; src=$(unpack libsdl2-mixer)
  # The game's sounds are WAV, which the mixer reads itself.
  cmake_build "$src" sdl2-mixer -DBUILD_SHARED_LIBS=ON -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON
  stamp libsdl2-mixer
fi
if ! fresh gmp; then
  step gmp; src=$(unpack gmp)
  # Debian's source leaves out the manual; its folder gets a Makefile that does nothing.
  if [ ! -f "$src/doc/Makefile.in" ]; then
    mkdir -p "$src/doc"
    printf 'all install install-data install-exec uninstall clean distclean check installcheck mostlyclean maintainer-clean:\n\t@:\n' >"$src/doc/Makefile.in"
  fi
  rm -rf "$CACHE/build-gmp" && mkdir -p "$CACHE/build-gmp"
  (cd "$CACHE/build-gmp" && "$src/configure" --host=$HOST --prefix="$PREFIX" --enable-cxx --disable-shared \
    --enable-static >/dev/null && make -j "$JOBS" >/dev/null && make install >/dev/null)
  stamp gmp
fi
# Only its digests are used. It loads no configuration file, engine or module: their compiled-in
# folders would be this machine's, and on Windows any user may create such a folder on C:.
if ! fresh openssl 2; then
  step openssl; src=$(unpack openssl)
  rm -rf "$CACHE/build-openssl" && mkdir -p "$CACHE/build-openssl"
  (cd "$CACHE/build-openssl" && CC=gcc-posix AR=gcc-ar-posix RANLIB=gcc-ranlib-posix "$src/Configure" mingw64 \
    no-shared no-tests no-dso no-engine no-autoload-config --cross-compile-prefix=$HOST- --prefix="$PREFIX" \
    --libdir=lib >/dev/null && make -j "$JOBS" build_libs >/dev/null && make install_dev >/dev/null)
  stamp openssl 2
fi
# Header-only libraries: Debian's own headers serve every target.
for folder in nlohmann tweeny date; do
  rm -rf "${PREFIX:?}/include/$folder" && cp -r "/usr/include/$folder" "$PREFIX/include/"
done
mkdir -p "$PREFIX/share/cmake" && rm -rf "$PREFIX/share/cmake/nlohmann_json"
cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"
echo "windows: libraries ready in $PREFIX" >&2
