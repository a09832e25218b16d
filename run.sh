#!/usr/bin/env bash
# Sets everything up on a fresh machine, builds, and starts Chakra Room. Extra arguments go to the
# program (for example: ./run.sh --fullscreen).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh default
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running headless for a minute and printing the trace."
  exec ./build/chakra-room --headless --seconds 60 --trace - "$@"
fi
exec ./build/chakra-room "$@"
