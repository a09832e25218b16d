#!/usr/bin/env bash
# Sets everything up on a fresh machine, builds, and starts Chakra Room. Extra arguments go to the
# program (for example: ./run.sh --fullscreen).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh default
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No window can open: check the build with a minute of the program run headless and say how it went.
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset), so the window cannot open."
  echo "Checking the program instead: a minute of it run headless (--headless --seconds 60)..."
  trace=$(mktemp)
  trap 'rm -f "$trace"' EXIT
  status=0
  ./build/chakra-room --headless --seconds 60 --trace "$trace" "$@" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "The headless check failed (exit status $status)." >&2
    exit "$status"
  fi
  events=$(wc -l <"$trace")
  lines=$(grep -c '"ev":"play"' "$trace" || true)
  echo "The headless check passed: $events events traced, $lines sounds played."
  echo "Run the window on a machine with a display, or headless yourself:"
  echo "  ./build/chakra-room --headless --seconds 60 --trace -"
  exit 0
fi
exec ./build/chakra-room "$@"
