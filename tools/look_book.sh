#!/usr/bin/env bash
# The look book: renders the frames that matter with the desktop program under a virtual display and
# puts them together, labelled, in one contact sheet.
#
#   tools/look_book.sh [BUILD_DIR] [OUT_DIR]      (defaults: build, BUILD_DIR/look_book)
#
# Every frame is a run of `chakra-room --script ... --screenshot ...` with a fixed seed and fixed
# steps of program time (--fps 30), so the same build gives the same frames: the pages
# (start, introduction, information panel, options, exit, the practice journal empty and after a
# month of practice), the practice (a question, follow mode, the direction buttons, sway), centres
# 1, 4 and 7, a tour and a tour at its brightest, each activity, Sit / Stand into standing and
# lying, no figure, the seven centres in follow mode under a night sky and under a day sky, and the
# two figures together in every activity and in Sit / Stand. OUT_DIR keeps each frame (NN-name.png,
# full size) beside the sheet (look_book.png). Needs xvfb-run and ImageMagick (montage, convert);
# sound goes to SDL's dummy driver, and each run remembers its settings and keeps its journal in
# folders of its own, so no frame inherits another's (nor the user's) choices, and the user's journal
# gains nothing. The month of practice ends on the day the book is made, so the journal page's dates
# follow it. Runs three frames at a time (JOBS=N to change); a frame that fails is left out and
# named, and the command then exits with status 1. Each frame is drawn at the window's full size, as
# for any screenshot; LIVE=1 takes the frames as the window shows them instead (on a
# software renderer, the smaller scene scaled up).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
out=${2:-$build/look_book}
exe=$build/chakra-room
assets=$build/assets
jobs=${JOBS:-3}
live=()
[ "${LIVE:-0}" = 1 ] && live=(--screenshot-live)
# The labels' font: Lato, which the setup installs; ImageMagick is given its file, not a font name.
font=/usr/share/fonts/truetype/lato/Lato-Regular.ttf
for tool in xvfb-run montage convert; do
  command -v "$tool" >/dev/null || { echo "look_book: $tool is needed" >&2; exit 2; }
done
[ -x "$exe" ] || { echo "look_book: no program at $exe (build it first)" >&2; exit 2; }
[ -f "$font" ] || { echo "look_book: no font at $font (scripts/setup.sh installs fonts-lato)" >&2; exit 2; }
assetArgs=()
[ -d "$assets" ] && assetArgs=(--assets "$assets")
mkdir -p "$out"
rm -f "$out"/[0-9][0-9]-*.png "$out"/look_book.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Script lines are "SECONDS VERB ARGS", separated by ';'. The start page gives way at 1 s, the heart
# centre is chosen at 3 s and its information panel stepped through by 8 s; the practice then asks
# from 14 s, follows from 50 s, offers the directions from 86 s and sways from 122 s.
into4="1 press BtnStart; 3 press btnC4; 6 press BtnNext; 8 press BtnNext"
both="$into4; 9 press BtnPerson; 9.5 press BtnPerson"  # the woman and the man
act="10 press BtnAct; 11 press"                         # then the activity button's name
# The sky a script shows is drawn when its centre is chosen; "Next Sky" in the options steps
# through the seven the program puts up ("02".."08", after "08" comes "02"). toSky SCRIPT MATERIAL
# prints the presses, from 12 s, that bring the sky of SCRIPT to MATERIAL: the sky it shows is read
# from a headless run of the same script, which draws the same numbers.
toSky() {  # script material
  local shown steps t=12.4 out="12 press BtnOptions"
  tr ';' '\n' <<<"$1" | sed 's/^ *//' | grep -v '^$' >"$work/sky.txt"
  shown=$("$exe" "${assetArgs[@]}" --headless --seed 1 --fps 30 --script "$work/sky.txt" --seconds 11.5 --trace - \
            2>/dev/null | grep '"ev":"sky"' | tail -n 1 | sed 's/.*"material":"0\([1-8]\)".*/\1/')
  [ -n "$shown" ] || shown=2
  steps=$(( ($2 - shown + 7) % 7 ))
  for ((k = 0; k < steps; ++k)); do
    out="$out; $t press BtnSkybox"
    t=$(awk "BEGIN { print $t + 0.4 }")
  done
  echo "$out; $t press BtnOptions"
}
centre() { echo "1 press BtnStart; 3 press btnC$1; 6 press BtnNext; 8 press BtnNext"; }
skyFrames=()
for sky in "3 night" "5 day"; do
  read -r material when <<<"$sky"
  for c in 1 2 3 4 5 6 7; do
    skyFrames+=("follow mode, centre $c, $when sky|$(centre "$c"); $(toSky "$(centre "$c")" "$material")|55")
  done
done
# label | script | seconds | journal (empty, or "month": four weeks of practice up to today)
frames=(
  "start page||0.8"
  "journal, empty|0.5 press BtnJournal|1.2"
  "journal, a month|0.5 press BtnJournal|1.2|month"
  "introduction|1 press BtnStart|2.5"
  "information panel|1 press BtnStart; 3 press btnC4|5"
  "a question|$into4|17"
  "follow mode|$into4|55"
  "direction buttons|$into4|92"
  "sway|$into4|127"
  "centre 1, root|1 press BtnStart; 3 press btnC1; 6 press BtnNext; 8 press BtnNext|16"
  "centre 4, heart|$into4|22"
  "centre 7, crown|1 press BtnStart; 3 press btnC7; 6 press BtnNext; 8 press BtnNext|16"
  "a tour|1 press BtnStart; 3 press btnCTour|30"
  "a tour at its brightest|1 press BtnStart; 3 press btnCTour|108"  # the hazy day sky, its tint at rest
  "options menu|$into4; 12 press BtnOptions|13.5"
  "exit panel|$into4; 12 key Escape|13.5"
  "seated gestures|$into4; $act BtnActSit|30"
  "standing|$into4; $act BtnStand|16"
  "walking|$into4; $act BtnWalk|15.7"
  "walking backwards|$into4; $act BtnWalkBk|15.1"
  "praying|$into4; $act BtnPray|16"
  "yoga: tree|$into4; $act BtnYoga|18"
  "yoga: warrior|$into4; $act BtnYoga|31"
  "yoga: on all fours|$into4; $act BtnYoga|44"
  "tai chi|$into4; $act BtnTaiChi|17"
  "qi gong|$into4; $act BtnQiGong|20"
  "Sit / Stand: standing|$into4; $act BtnActSit; 14 press BtnSit|21"
  "Sit / Stand: lying|$into4; $act BtnActSit; 14 press BtnSit; 19 press BtnSit|27"
  "no figure|$into4; 9 press BtnPerson; 9.5 press BtnPerson; 10 press BtnPerson|16"
  "${skyFrames[@]}"
  "two figures seated|$both|16"
  "two figures: seated gestures|$both; $act BtnActSit|30"
  "two figures: standing|$both; $act BtnStand|16"
  "two figures: walking|$both; $act BtnWalk|15.7"
  "two figures: walking backwards|$both; $act BtnWalkBk|15.1"
  "two figures: praying|$both; $act BtnPray|16"
  "two figures: tree|$both; $act BtnYoga|18"
  "two figures: warrior|$both; $act BtnYoga|31"
  "two figures: on all fours|$both; $act BtnYoga|44"
  "two figures: tai chi|$both; $act BtnTaiChi|20"
  "two figures: qi gong|$both; $act BtnQiGong|20"
  "two figures: Sit / Stand standing|$both; $act BtnActSit; 14 press BtnSit|21"
  "two figures: Sit / Stand lying|$both; $act BtnActSit; 14 press BtnSit; 19 press BtnSit|27"
)

# Four weeks of practice up to today: most mornings, a few evenings, the seven centres in turn.
month_journal() {
  local minutes=(12 20 0 15 30 0 25 10 18 0 40 22 15 0 20 35 0 12 28 16 0 45 20 14 0 30 18 24)
  printf 'start\tminutes\tcentres\ttours\troutines\tactivity\tsleep-timer\n'
  for back in $(seq 27 -1 0); do
    local m=${minutes[$((27 - back))]}
    [ "$m" -gt 0 ] || continue
    printf '%sT07:30:00+00:00\t%s\t%s %s\t\t\tsit\tno\n' "$(date -d "-$back days" +%F)" "$m" \
      $((back % 7 + 1)) $(((back + 3) % 7 + 1))
  done
}

render() {  # index
  local i=$1 label script at journal
  IFS='|' read -r label script at journal <<<"${frames[$i]}"
  local name
  name=$(printf '%02d-%s' "$((i + 1))" "$(tr -c 'a-zA-Z0-9\n' '-' <<<"$label" | tr -s '-' | tr 'A-Z' 'a-z')")
  name=${name%-}
  tr ';' '\n' <<<"$script" | sed 's/^ *//' | grep -v '^$' >"$work/$i.txt" || true
  # Each frame starts from the defaults: a settings folder of its own, which the run may write.
  mkdir -p "$work/$i.config" "$work/$i.data/chakra-room"
  [ "$journal" = month ] && month_journal >"$work/$i.data/chakra-room/journal.tsv"
  if XDG_CONFIG_HOME="$work/$i.config" XDG_DATA_HOME="$work/$i.data" SDL_AUDIODRIVER=dummy timeout 400 xvfb-run -a -s "-screen 0 1280x720x24" \
      "$exe" "${assetArgs[@]}" --seed 1 --fps 30 --window 1280x720 --script "$work/$i.txt" \
      --screenshot "$out/$name.png" --screenshot-at "$at" "${live[@]}" >/dev/null 2>"$work/$i.log" && [ -s "$out/$name.png" ]; then
    :
  else
    echo "look_book: no frame for \"$label\"" >&2
    tail -n 5 "$work/$i.log" >&2 || true
    rm -f "$out/$name.png"
  fi
}
for i in "${!frames[@]}"; do
  render "$i" &
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
done
wait

tiles=()
missing=0
for i in "${!frames[@]}"; do
  IFS='|' read -r label _ _ <<<"${frames[$i]}"
  shot=$(ls "$out"/"$(printf '%02d' "$((i + 1))")"-*.png 2>/dev/null | head -n 1 || true)
  if [ -z "$shot" ]; then
    missing=$((missing + 1))
    continue
  fi
  tiles+=(-label "$label" "$shot")
done
[ ${#tiles[@]} -gt 0 ] || { echo "look_book: no frames were made" >&2; exit 1; }
montage "${tiles[@]}" -font "$font" -tile 4x -geometry 480x270+8+8 -background '#1d1f27' -fill '#e8e4f0' \
  -pointsize 18 -title "Chakra Room: the look book" -depth 8 "$out/look_book.png"
echo "look_book: $out/look_book.png (frames beside it)"
[ "$missing" -eq 0 ] || { echo "look_book: $missing frame(s) missing" >&2; exit 1; }
