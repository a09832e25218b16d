#!/usr/bin/env bash
# The program in a real window, used with the keyboard alone through the X server (xdotool types
# into it as a user would): open the practice journal from the start page and close it, start,
# choose a centre, walk the information panel, open the options, pick an activity, set a sleep
# timer, pause and resume with Space, open the journal from the options, and leave through the exit
# panel, which adds the practice to the journal (kept in the scratch folder). Each step waits on the trace for what it should bring about, within a bound, so a slow
# software renderer only makes it slower. Also: a held arrow key moves the selection once, not
# once for every repeat of the keyboard.
# Run on a display (xvfb-run). Arguments: the program, its assets, a scratch folder.
set -euo pipefail
exe=$1 assets=$2 dir=$3
command -v xdotool >/dev/null || { echo "xdotool is not installed"; exit 1; }
rm -rf "$dir"
mkdir -p "$dir"
trace=$dir/trace.jsonl log=$dir/log.txt journal=$dir/journal.tsv
: >"$trace"

"$exe" --no-settings --window 1280x720 --seed 5 --assets "$assets" --trace "$trace" --log "$log" \
  --journal "$journal" --seconds 900 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
limit=$((SECONDS + 600))  # the whole walk, however slow the renderer

fail() {
  echo "FAIL: $*"
  echo "-- the trace's last lines:"
  tail -n 8 "$trace" | cut -c1-200
  echo "-- the log:"
  tail -n 20 "$log" 2>/dev/null || true
  exit 1
}
# Each step starts a mark: what it waits for must come after it in the trace.
from=0
step() {
  echo "== $*"
  from=$(wc -l <"$trace")
}
count() { tail -n +$((from + 1)) "$trace" | grep -c -- "$1" || true; }
# Waits until the trace has more than $2 lines with the text $1 since the step began (at most $3
# seconds, default 60).
more_than() {
  local until=$((SECONDS + ${3:-60}))
  while (($(count "$1") <= $2)); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $1"
    ((SECONDS < until && SECONDS < limit)) || fail "no $1 in the trace"
    sleep 0.1
  done
}
wait_for() { more_than "$1" 0 "${2:-60}"; }
selected() { grep '"ev":"select"' "$trace" | tail -n 1 | sed 's/.*"node":"\([^"]*\)".*/\1/'; }
press() { xdotool key --clearmodifiers "$1"; }
# Presses a key and waits for the selection to move.
move() {
  local before
  before=$(count '"ev":"select"')
  press "$1"
  more_than '"ev":"select"' "$before" 10
}
# Tab until the control named $1 is selected.
tab_to() {
  for _ in $(seq 60); do
    [ "$(selected)" = "$1" ] && return 0
    move Tab
  done
  fail "Tab does not reach $1 (it is on $(selected))"
}
# Presses $1 until the trace has more than $3 (default 0) lines with the text $2 since the step
# began: a press while a page still fades in may find nothing to press. Five seconds apart, so a
# slow frame is not taken for a press that did nothing.
press_until() {
  local before=${3:-0}
  for _ in $(seq 6); do
    press "$1"
    local until=$((SECONDS + 5))
    while ((SECONDS < until)); do
      (($(count "$2") > before)) && return 0
      kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $2"
      sleep 0.1
    done
  done
  fail "pressing $1 brought no $2"
}
# A dropdown's list, opened with Enter: Down $1 times, Enter picks.
pick_down() {
  press Return
  for _ in $(seq "$1"); do press Down; done
  press Return
}

step "the window opens"
until window=$(xdotool search --name '^Chakra Room$' 2>/dev/null | head -n 1) && [ -n "$window" ]; do
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window opened"
  ((SECONDS < limit)) || fail "no window"
  sleep 0.2
done
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
from=0
wait_for '"node":"btnC4","value":true'  # the start page is up, the introduction under it

step "the journal page from the start page, and back"
tab_to BtnJournal
press_until Return '"node":"JournalPage","value":true'
wait_for '"ev":"select","node":"BtnJournalClose"'
wait_for '"value":"Your practices will gather here, one by one."'
press Tab  # the page's only stop: the selection stays
sleep 1
[ "$(selected)" = BtnJournalClose ] || fail "Tab left the journal page for $(selected)"
press Escape
wait_for '"node":"JournalPage","value":false'
wait_for '"ev":"select","node":"BtnJournal"'

step "start"
tab_to BtnStart
press_until Return '"node":"BtnStart","value":false'
started=$SECONDS

step "choose a centre"
tab_to btnC4
press_until Return '"node":"BtnNext","value":true'
wait_for '"ev":"select","node":"BtnNext"'

step "walk the information panel"
for _ in $(seq 6); do
  (($(count '"node":"BtnNext","value":false') > 0)) && break
  press_until Return '"ev":"active"' "$(count '"ev":"active"')"  # the next page
done
wait_for '"node":"BtnNext","value":false'
wait_for '"node":"BtnPause","value":true'

step "a held arrow moves the selection once"
tab_to BtnAct
before=$(count '"ev":"select"')
xdotool keydown Right
sleep 1.5
xdotool keyup Right
sleep 1
moves=$(($(count '"ev":"select"') - before))
[ "$moves" -eq 1 ] || fail "holding Right moved the selection $moves times"

step "open the options"
tab_to BtnOptions
press Return
wait_for '"node":"OptionsCard","value":true'

step "pick an activity"
tab_to DdownPosture
pick_down 1
wait_for 'DdownPosture.value='

step "set a sleep timer"
tab_to BtnSleepTimer
press Return
wait_for '"node":"DdownMins","value":true'
tab_to DdownMins
pick_down 1
tab_to BtnStartRoutine
press Return
wait_for '"line":"secsLeft='
wait_for '"value":"Sleep in '

step "pause and resume with Space"
press space
wait_for '"node":"BtnPauseLabel","value":"Resume"'
press space
wait_for '"node":"BtnPauseLabel","value":"Pause"'

step "the shortcuts card, with ? and Escape"
press question
wait_for '"node":"ShortcutsCard","value":true'
press Escape
wait_for '"node":"ShortcutsCard","value":false'

step "the journal page from the options"
tab_to BtnOptions
press Return
wait_for '"node":"OptionsCard","value":true'
tab_to BtnOptionsJournal
press_until Return '"node":"JournalPage","value":true'
press Return  # its Close button
wait_for '"node":"JournalPage","value":false'
wait_for '"ev":"select","node":"BtnOptionsJournal"'
tab_to BtnOptions
press Return
wait_for '"node":"OptionsCard","value":false'
# A practice of a minute or more goes to the journal: the walk may have been quicker.
while ((SECONDS - started < 75)); do sleep 1; done

step "quit through the exit panel"
# The panel's focus starts on Resume, so Enter by habit keeps the practice going; Left reaches Exit.
before=$(count '"ev":"select","node":"btnResume"')
press Escape
more_than '"ev":"select","node":"btnResume"' "$before"
before=$(count '"ev":"select","node":"btnExit"')
press Left
more_than '"ev":"select","node":"btnExit"' "$before"
press Return
until ! kill -0 "$pid" 2>/dev/null; do
  ((SECONDS < limit)) || fail "the program did not quit"
  sleep 0.2
done
trap - EXIT
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program exited with $status"
grep -q '"ev":"quit"' "$trace" || fail "no quit in the trace"
# The practice ran for minutes of the sleep timer's and the walk's time: one whole line after the
# header.
[ "$(head -n 1 "$journal")" = "$(printf 'start\tminutes\tcentres\ttours\troutines\tactivity\tsleep-timer')" ] ||
  fail "the journal has no header"
[ "$(wc -l <"$journal")" -eq 2 ] || fail "the journal has $(($(wc -l <"$journal") - 1)) practices, not 1"
grep -qP '^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d\t\d+\t4[ 0-9]*\t' "$journal" || fail "the practice's line: $(tail -n 1 "$journal")"
echo "1 passed, 0 failed"
