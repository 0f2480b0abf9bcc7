#!/usr/bin/env bash
# play_script.sh GAME SCRIPT WORK: plays SCRIPT headless in a fresh WORK folder (its pictures land there).
set -euo pipefail
game=$1 script=$2 work=$3
rm -rf "$work"
mkdir -p "$work/data" "$work/out/demo"
save="${script%.script}-save.json"
[ -f "$save" ] && cp "$save" "$work/data/save.json"
cd "$work"
exec "$game" --headless --data-dir "$work/data" --seed 7 --now "2026-12-23 12:00:00" --script "$script"
