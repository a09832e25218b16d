#!/usr/bin/env bash
# The .deb as a user of a fresh Debian gets it: installed with `apt-get install --no-install-recommends`
# into a clean root (debootstrap's minimal system), and the program opened there in a window on a
# virtual display, which runs outside the root so that nothing the display needs is installed in it.
# Checks that the window opens and draws the start page, and keeps the screenshot.
#   clean_root_test.sh BUILD_DIR SCRATCH_DIR
# Runs as root with debootstrap, chroot and Xvfb; skips (77) otherwise, and when Debian's archive
# cannot be reached. The base root and the downloaded packages are kept in CHAKRA_ROOT_CACHE
# (default /var/cache/chakra-room-test), so a second run installs without downloading.
set -euo pipefail
build=$(cd "$1" && pwd) scratch=$(realpath -m "$2")
cache=${CHAKRA_ROOT_CACHE:-/var/cache/chakra-room-test}
mirror=${CHAKRA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

[[ $(id -u) == 0 ]] || skip "needs root (debootstrap, chroot)"
for tool in debootstrap chroot Xvfb convert; do
  command -v "$tool" >/dev/null || skip "needs $tool"
done
. /etc/os-release
suite=${VERSION_CODENAME:-bookworm}

root=$scratch/root
mounts_under_root() { awk -v r="$root/" 'index($2, r) == 1 {print $2}' /proc/mounts | sort -r; }
# Unmounts whatever is mounted inside the root, then removes it; a root that still has a mount is
# left alone, so that nothing outside it is ever removed through one.
remove_root() {
  local m
  for m in $(mounts_under_root); do umount -l "$m" 2>/dev/null || true; done
  [[ -z $(mounts_under_root) ]] || { echo "FAIL: cannot unmount everything in $root" >&2; return 1; }
  rm -rf "$root"
}
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  remove_root
}
trap cleanup EXIT
remove_root
rm -rf "$scratch"
mkdir -p "$scratch" "$cache/archives"

# The packages (the program and its data), made as `cpack` makes them.
(cd "$build" && cpack -G DEB -B "$scratch/pkg" >"$scratch/cpack.log")

# The clean root: made once with debootstrap, then unpacked from the cache.
base=$cache/$suite-minbase.tar
if [[ ! -f $base ]]; then
  fresh=$scratch/debootstrap
  if ! debootstrap --variant=minbase "$suite" "$fresh" "$mirror" >"$scratch/debootstrap.log" 2>&1; then
    tail -n 3 "$scratch/debootstrap.log"
    skip "debootstrap cannot make a $suite root from $mirror"
  fi
  tar -C "$fresh" -cf "$base.part" . && mv "$base.part" "$base"
  rm -rf "$fresh"
fi
mkdir -p "$root"
tar -C "$root" -xf "$base"
bind() {
  mkdir -p "$root/$2"
  mount --bind "$1" "$root/$2"
  }
mount -t proc proc "$root/proc"
bind "$cache/archives" var/cache/apt/archives
cp "$scratch"/pkg/*.deb "$root/tmp/"
inroot() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }
if ! inroot apt-get update >"$scratch/apt-update.log" 2>&1; then
  tail -n 3 "$scratch/apt-update.log"
  skip "apt-get update cannot reach $mirror"
fi
inroot sh -c 'apt-get install -y --no-install-recommends /tmp/*.deb' >"$scratch/apt-install.log" 2>&1 ||
  { tail -n 20 "$scratch/apt-install.log" >&2; fail "the package does not install with --no-install-recommends"; }

# A virtual display outside the root; its socket is the only thing the root shares with it.
mkdir -p "$scratch/x"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$scratch/x/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do [[ -s $scratch/x/display ]] && break; sleep 0.1; done
display=$(cat "$scratch/x/display")
[[ -n $display ]] || fail "Xvfb did not start"
bind /tmp/.X11-unix tmp/.X11-unix

status=0
inroot env DISPLAY=":$display" XDG_CONFIG_HOME=/tmp/cfg XDG_DATA_HOME=/tmp/data \
  chakra-room --window 1280x720 --seed 1 --seconds 20 --screenshot /tmp/shot.png --screenshot-at 3 \
  --log /tmp/run.log >"$scratch/stdout.txt" 2>"$scratch/stderr.txt" || status=$?
cp "$root/tmp/run.log" "$scratch/run.log" 2>/dev/null || true
if [[ $status != 0 ]]; then
  cat "$scratch/stderr.txt" >&2
  fail "the installed program exited with $status in its window"
fi
[[ -s $root/tmp/shot.png ]] || fail "no screenshot"
cp "$root/tmp/shot.png" "$scratch/shot.png"
size=$(convert "$scratch/shot.png" -format '%wx%h' info:)
[[ $size == 1280x720 ]] || fail "the screenshot is $size, not 1280x720"
spread=$(convert "$scratch/shot.png" -colorspace Gray -format '%[fx:int(1000*standard_deviation)]' info:)
((spread > 20)) || fail "the screenshot is one flat colour (spread $spread)"
if grep -q "Resources: missing" "$scratch/run.log"; then fail "the installed program lacks a file"; fi
echo "the .deb installed with --no-install-recommends into a clean $suite root and opened its window" \
  "there (screenshot: $scratch/shot.png)"
