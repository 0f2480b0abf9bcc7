#!/usr/bin/env bash
# Plays the game installed under a prefix, from a folder away from the source tree, and shows that the
# installed assets are the ones it reads.
# usage: play_installed.sh PREFIX BIN/lootline DATADIR APP_ID VERSION
set -euo pipefail
prefix=$1 program=$1/$2 share=$1/$3 id=$4 version=$5
assets=$share/lootline

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for file in "$program" "$assets/data/Config.json" "$share/applications/$id.desktop" \
  "$share/icons/hicolor/scalable/apps/$id.svg" "$share/metainfo/$id.metainfo.xml"; do
  [ -e "$file" ] || fail "not installed: ${file#"$prefix"/}"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

[ "$("$program" --version)" = "lootline $version" ] || fail "--version printed '$("$program" --version)'"

cat >play.script <<SCRIPT
frames 30
screenshot $work/home.png
tap Game/Windows/HomeWindow/Content/CaseList/Content/CaseTile0
wait 0.6
screenshot $work/case.png
quit
SCRIPT
"$program" --headless --data-dir "$work/data" --seed 7 --script play.script || fail "the script run exited $?"
for shot in home case; do
  [ "$(head -c 8 "$shot.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "no picture in $shot.png"
done
[ -n "$(ls -A "$work/data")" ] || fail "the run left no save in its data folder"

# A copy whose installed assets are spoilt must fail on them, naming the installed file, not fall back.
cp -a "$prefix" "$work/copy"
spoilt=$work/copy/${assets#"$prefix"/}/settings/Deployment.json
echo '{' >"$spoilt"
copy=$work/copy/${program#"$prefix"/}
if "$copy" --headless --frames 1 --data-dir "$work/data2" 2>err.txt; then fail "ran on spoilt assets"; fi
grep -qF "$spoilt" err.txt || fail "the failure did not name $spoilt: $(cat err.txt)"

# --assets overrides the installed folder; a folder without assets is a faulty option.
"$copy" --assets "$assets" --headless --frames 1 --data-dir "$work/data3" || fail "--assets run exited $?"
status=0
"$copy" --assets "$work" --headless --frames 1 --data-dir "$work/data4" 2>err.txt || status=$?
[ "$status" = 2 ] || fail "--assets on a folder without assets exited $status"
grep -q -- "--assets needs a folder holding the game's assets" err.txt || fail "unclear --assets message: $(cat err.txt)"
echo "the installed game plays from $prefix"
