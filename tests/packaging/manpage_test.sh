#!/usr/bin/env bash
# The manual page says what a user looks for and what the program does: a date, the options with the
# testing ones apart, the settings file, the environment, the exit status as the program gives it
# (an unwritable trace is a bad command line: 2), where to look further, and the same limits on a
# user's own recordings and pictures as the README.
#   manpage_test.sh MANPAGE-TOOL SCRATCH README
set -euo pipefail
tool=$1 scratch=$2 readme=$3
mkdir -p "$scratch"
page=$scratch/chakra-room.1
"$tool" 1.2.3 "$page"
fail() { echo "manual page: $*" >&2; exit 1; }
grep -Eq '^\.TH CHAKRA\\-ROOM 1 "[0-9]{4}-[0-9]{2}-[0-9]{2}" "chakra\\-room 1\.2\.3"' "$page" || fail "no date in .TH"
for section in OPTIONS "OPTIONS FOR TESTING" FILES ENVIRONMENT "EXIT STATUS" "SEE ALSO"; do
  grep -qx "\.SH $section" "$page" || fail "no $section section"
done
sed -n '/^\.SH OPTIONS FOR TESTING/,/^\.SH FILES/p' "$page" | grep -q '\\-\\-platform' || fail "--platform not among the testing options"
sed -n '/^\.SH FILES/,/^\.SH ENVIRONMENT/p' "$page" | grep -q 'settings\.ini' || fail "the settings file is not in FILES"
sed -n '/^\.SH ENVIRONMENT/,/^\.SH EXIT/p' "$page" | grep -q 'XDG_CONFIG_HOME' || fail "XDG_CONFIG_HOME not in ENVIRONMENT"
sed -n '/^\.B 2$/,/^\.SH/p' "$page" | grep -q 'trace or log that cannot be written' || fail "status 2 does not name an unwritable trace"
grep -q '^\.B \\-h, \\-\\-help' "$page" || fail "-h is not listed"
for limit in 'a recording of up to [0-9]+ minutes' 'of up to [0-9]+ pixels a side'; do
  said=$(tr '\n' ' ' <"$page" | grep -Eo "$limit" | head -1)
  [ -n "$said" ] || fail "no limit like \"$limit\""
  tr '\n' ' ' <"$readme" | grep -q "$said" || fail "the README does not say \"$said\""
done
SOURCE_DATE_EPOCH=0 "$tool" 1.2.3 "$page"
grep -q '^\.TH CHAKRA\\-ROOM 1 "1970-01-01"' "$page" || fail "SOURCE_DATE_EPOCH is not the date"
if command -v man >/dev/null; then
  MANWIDTH=80 man -l "$page" > "$scratch/rendered.txt" 2> "$scratch/warnings.txt" || fail "man cannot render it"
  [ ! -s "$scratch/warnings.txt" ] || fail "man warns: $(head -3 "$scratch/warnings.txt")"
fi
echo "the manual page has its date, sections and exit status"
