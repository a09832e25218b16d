#!/usr/bin/env bash
# Launch to first frame: chakra-room headless (one frame), chakra-room in a window (the first frame
# written as a screenshot, then quit) and a bare SDL + GL + ImGui program presenting one frame, each
# started RUNS times in one run under a virtual display. Prints the median of each and the ratio.
#   bench/launch.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build="${1:-build}"
runs="${2:-9}"
export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$build" "$runs"
fi

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
timeit() {
  for _ in $(seq "$runs"); do
    local t0 t1
    t0=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s.%N)
    echo "$t1 - $t0" | bc -l
  done | median
}

shot=$(mktemp --suffix=.png)
h=$(timeit "$build/chakra-room" --headless --frames 1 --seed 1)
d=$(timeit "$build/chakra-room" --seed 1 --screenshot "$shot" --screenshot-at 0)
b=$(timeit "$build/src/runtime/bare_window")
rm -f "$shot"
printf 'headless launch to first frame: %.3f s\n' "$h"
printf 'desktop launch to first frame:  %.3f s\n' "$d"
printf 'bare SDL + GL + ImGui window:   %.3f s\n' "$b"
printf 'desktop / bare:                 %.2f x\n' "$(echo "$d / $b" | bc -l)"
