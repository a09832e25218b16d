#!/usr/bin/env bash
# Sets everything up on a fresh machine, builds, and runs every test: the unit and scenario tests,
# the generated-asset checks, the desktop smoke test under a virtual display, the unit tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer, and a one-minute run of the session,
# damaged-asset and text fuzzers.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh default
./scripts/setup.sh asan
./scripts/setup.sh fuzz

status=0
echo "== sanitizer build: unit tests =="
ctest --preset asan -j "${JOBS:-2}" --label-regex unit || status=1
echo "== session, asset and text fuzzing (one minute, side by side) =="
ctest --preset fuzz -j 3 --label-regex fuzz || status=1
echo "== tests =="
ctest --preset default -j "${JOBS:-2}" || status=1
exit $status
