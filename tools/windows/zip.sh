#!/usr/bin/env bash
# Lays out the Windows game and zips it: tools/windows/zip.sh EXE PREFIX OUT_FOLDER VERSION
# lootline.exe, the DLLs it loads (found by walking the imports), the assets, the DejaVu fonts with
# their licence, the licence, the built-in libraries' licences and a README.txt.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
EXE=$1 PREFIX=$2 OUT=$3 VERSION=$4
NAME=lootline-$VERSION-win64
STAGE=$OUT/$NAME
OBJDUMP=x86_64-w64-mingw32-objdump
SEARCH=("$PREFIX/bin" /usr/x86_64-w64-mingw32/lib /usr/lib/gcc/x86_64-w64-mingw32/12-posix)
rm -rf "$STAGE" "$OUT/$NAME.zip"
mkdir -p "$STAGE/fonts"
cp "$EXE" "$STAGE/lootline.exe"
x86_64-w64-mingw32-strip "$STAGE/lootline.exe"

# SDL_image and SDL_mixer are loaded by name when first needed, so no import names them.
pending=("$STAGE/lootline.exe")
for dll in SDL2_image.dll SDL2_mixer.dll; do
  cp "$PREFIX/bin/$dll" "$STAGE/$dll"
  x86_64-w64-mingw32-strip "$STAGE/$dll" 2>/dev/null || true
  pending+=("$STAGE/$dll")
done
# Every DLL those import that is not Windows' own, and the ones those import.
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  for dll in $("$OBJDUMP" -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    [ -f "$STAGE/$dll" ] && continue
    for folder in "${SEARCH[@]}"; do
      if [ -f "$folder/$dll" ]; then
        cp "$folder/$dll" "$STAGE/$dll"
        x86_64-w64-mingw32-strip "$STAGE/$dll" 2>/dev/null || true
        pending+=("$STAGE/$dll")
        break
      fi
    done
  done
done

cp -r "$ROOT/assets" "$STAGE/assets"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$STAGE/fonts/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$STAGE/fonts/LICENSE"
cp "$ROOT/LICENSE" "$STAGE/LICENSE.txt"
# The libraries built in carry their own licences: each Debian source package's copyright file.
mkdir -p "$STAGE/licenses"
for source in "$PREFIX"/../src/*/; do
  [ -f "$source/debian/copyright" ] || continue
  name=$(basename "$source")
  cp "$source/debian/copyright" "$STAGE/licenses/${name%%-[0-9]*}.txt"
done
sed "s/@VERSION@/$VERSION/" "$ROOT/tools/windows/README.txt" | sed 's/$/\r/' >"$STAGE/README.txt"
(cd "$OUT" && rm -f "$NAME.zip" && zip -qr -X "$NAME.zip" "$NAME")
echo "$OUT/$NAME.zip"
