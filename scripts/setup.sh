#!/usr/bin/env bash
# Installs what the build and the tests need (Debian packages, only the missing ones), then
# configures and builds. Used by run.sh and test.sh; safe to run again: a second run is incremental.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsndfile1-dev libpng-dev libfreetype-dev
  libsdl2-dev libsdl2-mixer-dev libimgui-dev libepoxy-dev libgl1-mesa-dri
  fonts-lato flite flite1-dev festival festvox-us-slt-hts
  pocketsphinx pocketsphinx-en-us
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick xdotool
  clang-14 libclang-rt-14-dev
  dpkg-dev desktop-file-utils appstream lintian debootstrap x11-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Two parallel jobs by default: the build must fit a two-core machine.
JOBS="${JOBS:-$(( $(nproc) < 4 ? 2 : $(nproc) / 2 ))}"
export JOBS

preset="${1:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$JOBS"
