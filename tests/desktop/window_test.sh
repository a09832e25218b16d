#!/usr/bin/env bash
# The window as a desktop sees it, and what the program prints while it runs: the window's class is
# the desktop entry's StartupWMClass and it carries the program's icon (_NET_WM_ICON); standard error
# stays quiet, also where the machine has no sound card (libasound's lines go to the log). Run under
# a virtual display (xvfb-run), with no audio driver forced, so the program looks for a sound card
# as it does on a user's machine. A window made larger than the display takes (no window manager
# here keeps to the window's size hints) goes back to the largest it takes, with one line, and its
# memory stays small.
#   window_test.sh PROGRAM ASSETS_DIR DESKTOP_ENTRY SCRATCH_DIR
set -euo pipefail
exe=$1 assets=$2 entry=$3 scratch=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$scratch"
mkdir -p "$scratch/cfg" "$scratch/data"
unset SDL_AUDIODRIVER SDL_VIDEO_X11_WMCLASS

XDG_CONFIG_HOME=$scratch/cfg XDG_DATA_HOME=$scratch/data "$exe" --assets "$assets" --window 640x360 \
  --seconds 30 --log "$scratch/run.log" >"$scratch/stdout.txt" 2>"$scratch/stderr.txt" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) ||
  fail "no window appeared"
# The sound device is looked for once the window is up, before the renderer's line is logged.
for _ in $(seq 200); do grep -Eq "Desktop: (software|GPU) renderer" "$scratch/run.log" 2>/dev/null && break; sleep 0.1; done
grep -Eq "Desktop: (software|GPU) renderer" "$scratch/run.log" || fail "the window never started its renderer"
class=$(xprop -id "$window" WM_CLASS)
icon=$(xprop -id "$window" _NET_WM_ICON)
icon=${icon:0:200}
rss_before=$(ps -o rss= -p "$pid")
xdotool windowsize "$window" 30000 30000
size=""
for _ in $(seq 100); do
  size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  [[ $size != 30000x30000 ]] && break
  sleep 0.1
done
sleep 2  # a few frames at the size it went back to
size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
rss_after=$(ps -o rss= -p "$pid")
kill -TERM "$pid"
wait "$pid" || true
trap - EXIT

wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $wanted ]] || fail "the desktop entry has no StartupWMClass"
[[ $class == *"\"$wanted\", \"$wanted\""* ]] || fail "the window's class is not the entry's $wanted: $class"
[[ $icon == *"Icon (128 x 128)"* ]] || fail "the window has no 128 px icon: $icon"
screen=$(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*x[0-9]*\).*/\1/p')
[[ $size == "$screen" ]] || fail "a window made 30000x30000 is $size, not the screen's $screen"
((rss_after < rss_before + 200000)) || fail "the window grown past the screen took $(((rss_after - rss_before) / 1024)) MB"
grep -q "the window was made 30000x30000, larger than this display and driver take" "$scratch/stderr.txt" ||
  fail "nothing said that the window was too large"
grep -v "the window was made 30000x30000" "$scratch/stderr.txt" >"$scratch/stderr-else.txt" || true
if [[ -s $scratch/stderr-else.txt ]]; then
  head -n 10 "$scratch/stderr-else.txt" >&2
  fail "the program printed $(wc -l <"$scratch/stderr-else.txt") other lines on standard error"
fi
if grep -q "no sound device" "$scratch/run.log"; then
  echo "no sound card here: the program said so in its log only"
fi
echo "the window has the class $wanted and the program's icon; made 30000x30000 it went back to $size" \
  "($(((rss_after - rss_before) / 1024)) MB more); nothing else was printed on standard error"
