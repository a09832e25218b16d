#!/usr/bin/env bash
# ./run.sh where there is no display: it says so, runs a short headless check and sums it up in a few
# lines (rather than printing the whole trace). Run on a scratch copy of the script whose setup step
# does nothing and whose program is the build's.
#   run_script_test.sh SOURCE_DIR PROGRAM SCRATCH_DIR
set -euo pipefail
src=$1 exe=$(realpath "$2") scratch=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$scratch"
mkdir -p "$scratch/scripts" "$scratch/build"
cp "$src/run.sh" "$scratch/run.sh"
printf '#!/bin/sh\nexit 0\n' >"$scratch/scripts/setup.sh"
chmod +x "$scratch/scripts/setup.sh"
ln -s "$exe" "$scratch/build/chakra-room"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$scratch/cfg" XDG_DATA_HOME="$scratch/data" \
  "$scratch/run.sh" --seed 1 >"$scratch/out.txt" 2>"$scratch/err.txt" || status=$?
cat "$scratch/out.txt"
[[ $status == 0 ]] || { cat "$scratch/err.txt" >&2; fail "run.sh exited with $status"; }
lines=$(wc -l <"$scratch/out.txt")
((lines <= 8)) || fail "run.sh printed $lines lines"
[[ ! -s $scratch/err.txt ]] || { cat "$scratch/err.txt" >&2; fail "run.sh printed on standard error"; }
grep -q "No display found" "$scratch/out.txt" || fail "run.sh does not say that there is no display"
grep -q -- "--headless" "$scratch/out.txt" || fail "run.sh does not name --headless"
grep -Eq "headless check passed: [0-9]+ events traced, [1-9][0-9]* sounds played" "$scratch/out.txt" ||
  fail "run.sh gives no summary of its check"
rm -rf "$scratch"
