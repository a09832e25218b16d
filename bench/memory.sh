#!/usr/bin/env bash
# Resident memory of a ten-minute desktop run under a virtual display: the program goes through
# the start screen, every centre (each chosen after a Restart, as a user does), an exercise chosen
# in the options menu, two tours, pauses and the exit panel, and its
# VmRSS is read every 30 seconds; the peak (VmHWM) is printed at the end.
#   bench/memory.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build="${1:-build}"
seconds="${2:-600}"
source "$(dirname "$0")/display.sh" "$build" "$seconds"

script=$(mktemp --suffix=.txt)
trap 'rm -f "$script"' EXIT
cat >"$script" <<'SCRIPT'
5 press BtnStart
15 press btnC3
18 press BtnNext
21 press BtnNext
60 press BtnRestart
62 press btnC1
100 press BtnRestart
102 press btnC2
140 press BtnRestart
142 press btnC4
180 press BtnRestart
182 press btnC5
220 press BtnRestart
222 press btnC6
260 press BtnRestart
262 press btnC7
300 press BtnOptions
301 select DdownPosture 3
303 press BtnOptions
330 press BtnRestart
340 press btnCTour
450 press BtnPause
460 press BtnPause
480 press BtnRestart
490 press btnCTourL
560 key Escape
565 press btnResume
570 press BtnRestart
575 press btnC4
SCRIPT

"$build/chakra-room" --seed 1 --no-settings --no-journal --script "$script" --seconds "$seconds" >/dev/null 2>&1 &
pid=$!
printf '%6s  %s\n' "second" "VmRSS (MB)"
for ((t = 30; t <= seconds; t += 30)); do
  sleep 30
  kb=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null) || break
  printf '%6d  %d\n' "$t" $((kb / 1024))
  peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
done
wait "$pid" || true
printf 'peak    %d MB\n' $((${peak:-0} / 1024))
