#!/usr/bin/env bash
# Resident memory of a desktop run that plays a user's own long recording as the heart's
# soundscape: a tone of MINUTES minutes (44.1 kHz stereo FLAC, made here with sox) in place of
# audio/jg04.flac in a scratch copy of the assets, the sound written by SDL's disk driver to
# /dev/null in real time. The heart is chosen five seconds in; the peak (VmHWM) is printed at the end.
#   bench/long_clip.sh [BUILD_DIR] [MINUTES] [PROGRAM]
set -euo pipefail
build="${1:-build}"
minutes="${2:-60}"
program="${3:-$build/chakra-room}"
seconds=40
source "$(dirname "$0")/display.sh" "$@"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -rs "$(realpath "$build/assets")" "$work/assets"
rm -f "$work"/assets/audio/jg04.*
sox -n -r 44100 -c 2 -b 16 "$work/assets/audio/jg04.flac" synth $((minutes * 60)) sine 220 vol 0.1
printf 'recording: %d minutes, %d MB on disk\n' "$minutes" $(($(stat -c %s "$work/assets/audio/jg04.flac") >> 20))
cat >"$work/script.txt" <<'SCRIPT'
3 press BtnStart
5 press btnC4
SCRIPT

"$program" --seed 1 --no-settings --no-journal --assets "$work/assets" --script "$work/script.txt" \
  --seconds "$seconds" --log "$work/log.txt" >/dev/null 2>&1 &
pid=$!
peak=0
while kill -0 "$pid" 2>/dev/null; do
  kb=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  [ -n "$kb" ] && peak=$kb
  sleep 1
done
wait "$pid" || true
grep -i "jg04" "$work/log.txt" || true
printf 'peak    %d MB\n' $((peak / 1024))
