#!/usr/bin/env bash
# The Windows build under Wine, beside the Linux build: tools/windows/check.sh EXE LINUX_GAME KILLTEST
# One line per check; exits 1 when any fails.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
EXE=$(realpath "$1") LINUX=$(realpath "$2") KILLTEST=$(realpath "$3")
export WINEPREFIX=${WINEPREFIX:-$ROOT/build/wine-prefix} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LANG=C.UTF-8  # Wine reads the arguments in the locale's encoding
WINE=$(command -v wine64 || echo /usr/lib/wine/wine64)
work=$(mktemp -d)
# Wine's server of this prefix goes too, so nothing still writes into the folder being removed.
trap 'kill -9 $(jobs -p) 2>/dev/null; "${WINE%64}server" -k 2>/dev/null; rm -rf "$work"' EXIT
failed=0
report() {  # report NAME OK DETAIL
  if [ "$2" = 0 ]; then echo "ok   $1${3:+: $3}"; else echo "FAIL $1${3:+: $3}"; failed=1; fi
}
win() { "$WINE" "$EXE" "$@"; }
winpath() { echo "Z:$(realpath "$1" | sed 's|/|\\|g')"; }

# A first start makes the Wine prefix; it is kept under build/ for the next run.
[ -d "$WINEPREFIX" ] || "$WINE" wineboot --init >/dev/null 2>&1

out=$(win --version 2>&1 | tr -d '\r')
want=$("$LINUX" --version)
[ "$out" = "$want" ]
report "--version" $? "$out"

seed=1234567890123
out=$(win --verify-crash $seed 2>&1 | tr -d '\r')
want=$("$LINUX" --verify-crash $seed)
[ -n "$out" ] && [ "$out" = "$want" ]
report "--verify-crash $seed" $? "$(echo "$out" | tail -1)"

# The headless tour on both, same seed and clock: the same tree, pictures equal within a tolerance.
tour() {  # tour RUNNER FOLDER DATA
  mkdir -p "$2/out/demo" "$3"
  (cd "$2" && "$1" --headless --data-dir "$3" --seed 7 --now "2026-12-23 12:00:00" \
    --script "$ROOT/tools/demo.script" >"$2/log" 2>&1)
}
tour "$LINUX" "$work/linux" "$work/linux-data"
(mkdir -p "$work/windows/out/demo" "$work/windows-data" && cd "$work/windows" &&
  win --headless --data-dir "$(winpath "$work/windows-data")" --seed 7 --now "2026-12-23 12:00:00" \
    --script "$(winpath "$ROOT/tools/demo.script")" >"$work/windows/log" 2>&1)
code=$?
cmp -s "$work/linux/out/demo/tree.json" "$work/windows/out/demo/tree.json"
report "tour: same tree dump" $? "exit $code, $(wc -c <"$work/windows/out/demo/tree.json" 2>/dev/null || echo no) bytes"
for picture in "$work"/linux/out/demo/*.png; do
  name=$(basename "$picture")
  if [ -f "$work/windows/out/demo/$name" ]; then
    detail=$(python3 "$ROOT/tools/windows/compare_png.py" "$picture" "$work/windows/out/demo/$name")
    report "tour: $name" $? "$detail"
  else
    report "tour: $name" 1 "no picture from Windows"
  fi
done

# Without --data-dir the game keeps its data in %APPDATA%\Lootline.
appdata=$("$WINE" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
home="$WINEPREFIX/drive_c/$(echo "${appdata#C:\\}" | sed 's|\\|/|g')/Lootline"
rm -rf "$home"
win --headless --frames 30 >/dev/null 2>&1
[ -f "$home/save.json" ]
report "data folder %APPDATA%\\Lootline" $? "$appdata\\Lootline"

# A non-ASCII data folder holds a save.
folder="$work/Spieler Ünïcødé データ"
mkdir -p "$folder"
win --headless --data-dir "$(winpath "$folder")" --frames 30 >/dev/null 2>&1
[ -f "$folder/save.json" ]
report "save in a non-ASCII folder" $? "$(ls "$folder" | tr '\n' ' ')"

# The bounded reader refuses what is not a regular file at once: a folder, and the NUL device.
refusals=""
for source in "$(winpath "$work")" NUL; do
  message=$(win --data-dir "$(winpath "$folder")" --import-save "$source" 2>&1 | tr -d '\r')
  code=$?
  [ $code = 1 ] && [[ $message == *"not a regular file"* ]] || refusals+="$source: exit $code: $message; "
done
[ -z "$refusals" ]
report "import of a folder and of NUL refused" $? "${refusals:-both: not a regular file}"

# A save exported to a non-ASCII file name and imported back from it.
copy="$folder/Kopie Ünï データ.json"
win --data-dir "$(winpath "$folder")" --export-save "$(winpath "$folder")\\Kopie Ünï データ.json" >/dev/null 2>&1 &&
  win --data-dir "$(winpath "$work/imported")" --import-save "$(winpath "$folder")\\Kopie Ünï データ.json" >/dev/null 2>&1
code=$?
[ $code = 0 ] && cmp -s "$copy" "$work/imported/save.json"
report "export and import through a non-ASCII file name" $? "exit $code"

# Ctrl+C typed into the console the game was started from is the quit notice: it ends with status 0
# and the save written.
quit="$work/ctrl-c"
mkdir -p "$quit"
status=$(python3 - "$WINE" "$EXE" "$(winpath "$quit")" <<'PY'
import os, pty, select, sys, time
pid, fd = pty.fork()
if pid == 0:
    os.execv(sys.argv[1], [sys.argv[1], sys.argv[2], "--headless", "--data-dir", sys.argv[3]])
def drain(seconds):
    end = time.time() + seconds
    while time.time() < end:
        if select.select([fd], [], [], 0.2)[0]:
            try:
                os.read(fd, 4096)
            except OSError:
                return
drain(6)
os.write(fd, b"\x03")
for _ in range(75):
    done, status = os.waitpid(pid, os.WNOHANG)
    if done:
        print(os.waitstatus_to_exitcode(status))
        sys.exit(0)
    drain(0.2)
os.kill(pid, 9)
print("still running")
PY
)
[ "$status" = 0 ] && [ -f "$quit/save.json" ]
report "Ctrl+C in the console" $? "exit $status, $(ls "$quit" | tr '\n' ' ')"

# A large save, killed while the game writes it over and over, must read back whole each time.
kills="$work/kills"
"$KILLTEST" "$LINUX" 0 "$kills" 1 >/dev/null
# A write needs a change: each pause notice follows a change of avatar.
{
  printf 'frames 2\ntap Game/Windows/HomeWindow/Navigation/ProfileNav\nwait 0.6\n'
  for i in $(seq 1 2500); do
    printf 'tap-text Change\nwait 0.4\ntap Game/Windows/ProfileWindow/AvatarSelectWindow/Avatars/Content/Avatar%d\n' $((i % 2))
    printf 'wait 0.4\npause\n'
  done
} >"$work/writes.script"
for i in $(seq 1 20000); do echo pause; done >"$work/pauses.script"
# At least four kills, and on until one of them caught a write under way (twelve at the most).
midWrite=0 whole=0 runs=0
while [ $runs -lt 4 ] || { [ $midWrite -eq 0 ] && [ $runs -lt 12 ]; }; do
  runs=$((runs + 1)) run=$runs
  rm -f "$kills"/save.json.tmp-*
  # Started straight, not through a function, so that $! is the game itself.
  "$WINE" "$EXE" --headless --data-dir "$(winpath "$kills")" --script "$(winpath "$work/writes.script")" \
    >/dev/null 2>&1 &
  game=$!
  # Killed the moment a write's temporary file shows (every other run a little later, or at once).
  for _ in $(seq 1 2000); do
    compgen -G "$kills/save.json.tmp-*" >/dev/null && break
    sleep 0.01
  done
  [ $((run % 2)) = 0 ] && sleep "0.0$((run % 7))"
  kill -9 $game 2>/dev/null
  wait $game 2>/dev/null
  ls "$kills"/save.json.tmp-* >/dev/null 2>&1 && midWrite=$((midWrite + 1))
  rm -f "$work/back.json"
  win --data-dir "$(winpath "$kills")" --export-save "$(winpath "$work")\\back.json" >/dev/null 2>&1 &&
    python3 - "$work/back.json" <<'PY' && whole=$((whole + 1))
import json, sys
save = json.load(open(sys.argv[1], encoding="utf-8"))
sys.exit(0 if save["Money"] == 4321.25 and save["Nickname"] == "Survivor" and len(save["Weapons"]) == 6000 else 1)
PY
done
[ $whole = $runs ] && [ $midWrite -gt 0 ]
report "save killed while written, read back" $? "$whole of $runs whole, $midWrite killed with a write under way"

# A second game on a held folder is refused (exit 3) and leaves the first one running.
held="$work/held"
mkdir -p "$held"
"$WINE" "$EXE" --headless --data-dir "$(winpath "$held")" --script "$(winpath "$work/pauses.script")" >/dev/null 2>&1 &
first=$!
for _ in $(seq 1 100); do [ -f "$held/save.json" ] && break; sleep 0.1; done
message=$(win --headless --data-dir "$(winpath "$held")" --frames 10 2>&1 | tr -d '\r')
code=$?
kill -0 $first 2>/dev/null
alive=$?
kill -9 $first 2>/dev/null
wait $first 2>/dev/null
[ $code = 3 ] && [ $alive = 0 ]
report "second game on the same folder refused" $? "exit $code: $message"

exit $failed
