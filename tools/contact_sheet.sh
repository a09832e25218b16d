#!/usr/bin/env bash
# Renders both figures in every activity with the desktop program under a virtual display and puts
# the pictures together in one contact sheet.
#
#   tools/contact_sheet.sh [BUILD_DIR] [OUT.png]      (defaults: build, BUILD_DIR/contact_sheet.png)
#
# Each picture is a run of `chakra-room --script ... --screenshot ...`: the start screen is left,
# the heart centre chosen, the information panel stepped through, both figures brought in (the
# figure button twice: the woman and the man), the activity chosen from the activity panel, and the
# frame taken a few seconds into it. Needs xvfb-run and ImageMagick (montage); sound goes to SDL's
# dummy driver. Runs four pictures at a time; a picture that fails is left out and named.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
out=${2:-$build/contact_sheet.png}
exe=$build/chakra-room
assets=$build/assets
for tool in xvfb-run montage convert; do
  command -v "$tool" >/dev/null || { echo "contact_sheet: $tool is needed" >&2; exit 2; }
done
[ -x "$exe" ] || { echo "contact_sheet: no program at $exe (build it first)" >&2; exit 2; }
assetArgs=()
[ -d "$assets" ] && assetArgs=(--assets "$assets")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | what is pressed after both figures are in (space-separated, one a second) | seconds to wait
shots=(
  "seated: resting hands|BtnAct BtnActSit|4"
  "seated: first gestures|BtnAct BtnActSit|9"
  "seated: rising gestures|BtnAct BtnActSit|15"
  "seated: gesture above the head|BtnAct BtnActSit|27"
  "standing|BtnAct BtnStand|5"
  "walking in place|BtnAct BtnWalk|4.68"
  "walking backwards|BtnAct BtnWalkBk|4.05"
  "praying|BtnAct BtnPray|5"
  "yoga: tree, left|BtnAct BtnYoga|7"
  "yoga: tree, right|BtnAct BtnYoga|13.5"
  "yoga: warrior, left|BtnAct BtnYoga|20"
  "yoga: warrior, right|BtnAct BtnYoga|26.5"
  "yoga: hands and knees|BtnAct BtnYoga|33"
  "yoga: cat|BtnAct BtnYoga|39.5"
  "tai chi 1|BtnAct BtnTaiChi|3"
  "tai chi 2|BtnAct BtnTaiChi|6"
  "tai chi 3|BtnAct BtnTaiChi|9"
  "tai chi 4|BtnAct BtnTaiChi|12"
  "qi gong 1|BtnAct BtnQiGong|3"
  "qi gong 2|BtnAct BtnQiGong|6"
  "qi gong 3|BtnAct BtnQiGong|9"
  "qi gong 4|BtnAct BtnQiGong|13"
  "lying down (the man)|BtnAct BtnStand BtnSit|3"
  "lying (the man)|BtnAct BtnStand BtnSit|7"
)

render() {  # index
  local i=$1 name presses wait
  IFS='|' read -r name presses wait <<<"${shots[$i]}"
  local script=$work/$i.txt shot=$work/$i.png
  local at=10 t
  {
    printf '1.0 press BtnStart\n3.0 press btnC4\n6.0 press BtnNext\n8.0 press BtnNext\n'
    printf '9.0 press BtnPerson\n9.5 press BtnPerson\n'
    for b in $presses; do printf '%s press %s\n' "$at" "$b"; at=$((at + 1)); done
  } >"$script"
  t=$(awk -v a="$at" -v w="$wait" 'BEGIN { print a - 1 + w }')
  if SDL_AUDIODRIVER=dummy timeout 300 xvfb-run -a -s "-screen 0 1280x720x24" \
      "$exe" "${assetArgs[@]}" --seed 1 --window 1280x720 --script "$script" \
      --screenshot "$shot" --screenshot-at "$t" >/dev/null 2>"$work/$i.log" && [ -s "$shot" ]; then
    # The figures stand in the middle of the frame; keep them and a little of the room.
    convert "$shot" -crop 760x600+260+110 +repage -resize 380x300 "$work/$i.tile.png"
  else
    echo "contact_sheet: no picture for \"$name\" (see below)" >&2
    tail -n 5 "$work/$i.log" >&2 || true
  fi
}
for i in "${!shots[@]}"; do
  render "$i" &
  while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n || true; done
done
wait

tiles=()
for i in "${!shots[@]}"; do
  [ -s "$work/$i.tile.png" ] || continue
  IFS='|' read -r name _ _ <<<"${shots[$i]}"
  tiles+=(-label "$name" "$work/$i.tile.png")
done
[ ${#tiles[@]} -gt 0 ] || { echo "contact_sheet: no pictures were made" >&2; exit 1; }
montage "${tiles[@]}" -tile 5x -geometry +6+6 -background '#1d1f27' -fill '#e8e4f0' -pointsize 16 \
  -title "Chakra Room: the two figures in every activity" "$out"
echo "contact_sheet: $out"
