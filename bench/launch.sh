#!/usr/bin/env bash
# Launch to first frame under a virtual display, each program started RUNS times in one run:
#  - chakra-room headless, one frame (launch to exit);
#  - chakra-room in a window: from starting the process to its log line "first frame shown"
#    (the first frame of the scene and the UI on screen), and to its exit after that frame;
#  - a bare SDL + GL + ImGui program that opens a window and presents one frame, to its line
#    "first frame shown" and to its exit.
# Prints the median of each and the ratios.
#   bench/launch.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build="${1:-build}"
runs="${2:-9}"
source "$(dirname "$0")/display.sh" "$build" "$runs"

python3 - "$build" "$runs" <<'PY'
import statistics, subprocess, sys, time

build, runs = sys.argv[1], int(sys.argv[2])

def run(cmd, marker=None):
    """Seconds from starting cmd to the first output line holding marker, and to its exit."""
    t0 = time.perf_counter()
    p = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    seen = None
    for line in p.stdout:
        if marker and seen is None and marker in line:
            seen = time.perf_counter() - t0
    p.wait()
    return seen, time.perf_counter() - t0

def median(cmd, marker=None):
    shown, done = zip(*(run(cmd, marker) for _ in range(runs)))
    return (statistics.median(shown) if marker else None), statistics.median(done)

room = f"{build}/chakra-room"
_, headless = median([room, "--headless", "--frames", "1", "--seed", "1"])
desk_shown, desk_done = median([room, "--frames", "1", "--seed", "1", "--no-settings", "--log", "-"], "first frame shown")
bare_shown, bare_done = median([f"{build}/src/runtime/bare_window"], "first frame shown")
print(f"headless launch to first frame:         {headless:.3f} s")
print(f"desktop launch to first frame on screen: {desk_shown:.3f} s (exit {desk_done:.3f} s)")
print(f"bare SDL + GL + ImGui window:            {bare_shown:.3f} s (exit {bare_done:.3f} s)")
print(f"desktop / bare, first frame:             {desk_shown / bare_shown:.2f} x")
print(f"desktop / bare, to exit:                 {desk_done / bare_done:.2f} x")
PY
