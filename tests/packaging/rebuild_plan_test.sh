#!/usr/bin/env bash
# The asset rebuild the benchmarks use (delete build/assets and build/tools, build `assets`) works
# from any state of the build folder: every generated input has a rule. Checked on a scratch
# configure, leaving the real build folder alone: one clip is spoken again, which writes every
# clip's one-line script again as well (the rest is left unmade, to keep the test short).
#   rebuild_plan_test.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
src=$1 scratch=$2
rm -rf "$scratch"
cmake -S "$src" -B "$scratch" -G Ninja -DCHAKRA_DESKTOP=OFF -DBUILD_TESTING=OFF -DCHAKRA_BENCH=OFF \
  -DCHAKRA_UNIT_TESTS=OFF >"$scratch.configure.log"
rm -rf "$scratch/assets" "$scratch/tools"
if ! cmake --build "$scratch" --target assets/audio/centerTailbone.flac >"$scratch.clip.log" 2>&1; then
  tail -n 5 "$scratch.clip.log" >&2
  echo "FAIL: the assets cannot be rebuilt after deleting build/assets and build/tools" >&2
  exit 1
fi
clips=$(grep -c -E $'^[A-Za-z0-9_-]+\t' "$src/assets/narration/script.tsv")
made=$(ls "$scratch/tools/clips" | wc -l)
[[ $made == "$clips" ]] || { echo "FAIL: $made of $clips clip scripts written again" >&2; exit 1; }
[[ -s $scratch/assets/audio/centerTailbone.flac ]] || { echo "FAIL: the clip was not spoken" >&2; exit 1; }
rm -rf "$scratch" "$scratch".*.log
echo "the asset rebuild works after deleting build/assets and build/tools"
