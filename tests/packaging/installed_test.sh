#!/usr/bin/env bash
# The program as a user gets it: installed into a scratch prefix with `cmake --install`, or from the
# .deb unpacked into a scratch root. Checks every installed file is in its place, the desktop entry
# and metainfo validate, and the installed program (run from elsewhere) finds its own assets and help
# page and runs a headless minute.
#   installed_test.sh BUILD_DIR SCRATCH_DIR install|deb
set -euo pipefail
build=$1 scratch=$2 mode=$3
id=org.chakraroom.ChakraRoom
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch"
case $mode in
  install)
    cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log"
    prefix=$scratch/prefix
    ;;
  deb)
    (cd "$build" && cpack -G DEB -B "$scratch/pkg" >"$scratch/cpack.log")
    # The program, and its data (the same on every architecture) in a package of their own.
    deb=$(ls "$scratch"/pkg/chakra-room_*_"$(dpkg --print-architecture)".deb)
    data=$(ls "$scratch"/pkg/chakra-room-data_*_all.deb)
    depends=$(dpkg-deb -f "$deb" Depends)
    for need in libsdl2 libsdl2-mixer libsndfile1 libpng16 libgl1 libegl1 fonts-lato \
                "chakra-room-data (= $(dpkg-deb -f "$deb" Version))"; do
      [[ $depends == *"$need"* ]] || fail "the package does not depend on $need: $depends"
    done
    for package in "$deb" "$data"; do
      # What a distribution's checker says of the package: no error and no warning.
      if command -v lintian >/dev/null; then
        lintian --fail-on error,warning "$package" >"$scratch/lintian.txt" 2>&1 ||
          { grep -v 'root privileges' "$scratch/lintian.txt" >&2; fail "lintian reports errors or warnings"; }
      fi
      # The changelog is a Debian changelog of this very version.
      name=$(dpkg-deb -f "$package" Package)
      logged=$(dpkg-deb --fsys-tarfile "$package" | tar -xO "./usr/share/doc/$name/changelog.gz" | gzip -d |
        dpkg-parsechangelog -l - -S Version)
      [[ $logged == "$(dpkg-deb -f "$package" Version)" ]] || fail "$name's changelog's last version is $logged"
      dpkg-deb -x "$package" "$scratch/root"
    done
    command -v lintian >/dev/null || echo "lintian is not installed: the packages' lintian check is left out"
    [[ -z $(dpkg-deb -c "$deb" | grep '/assets/') ]] || fail "the program's package holds assets"
    prefix=$scratch/root/usr
    ;;
  *) fail "unknown mode $mode" ;;
esac

exe=$prefix/bin/chakra-room
for f in bin/chakra-room share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/man/man1/chakra-room.1.gz share/doc/chakra-room/copyright share/doc/chakra-room/changelog.gz \
         share/chakra-room/assets/sprites/icon.png share/chakra-room/assets/help/tessaloom.html \
         share/chakra-room/assets/audio/bowl1.flac share/chakra-room/assets/sprites/c1.png; do
  [[ -f $prefix/$f ]] || fail "$f is not installed"
done
for size in 32 48 64 128 256 512; do
  [[ -f $prefix/share/icons/hicolor/${size}x$size/apps/$id.png ]] || fail "no $size px icon"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$scratch/appstream.log" ||
  { cat "$scratch/appstream.log" >&2; fail "the metainfo does not validate"; }
zgrep -q '^\.BI \\-\\-script' "$prefix/share/man/man1/chakra-room.1.gz" || fail "the manual page lists no options"

"$exe" --version | grep -q '^chakra-room [0-9]' || fail "--version"
# Linked as Debian links: relocations read-only and bound at start-up (the compiler's hardening
# flags are checked by default_route_test.sh).
elf=$(readelf -d -l -W "$exe")
for mark in GNU_RELRO BIND_NOW; do
  [[ $elf == *"$mark"* ]] || fail "the program is not hardened: no $mark"
done
# Started from elsewhere, as a desktop would: it finds the assets beside its own install prefix.
cd /
printf '1 press BtnStart\n2 press BtnExplain\n59.5 quit\n' >"$scratch/script.txt"
"$exe" --headless --seconds 60 --seed 1 --script "$scratch/script.txt" --log "$scratch/run.log" \
  --trace "$scratch/run.trace"
if grep -E "missing or unreadable|no help page" "$scratch/run.log"; then fail "the installed program lacks a file"; fi
assets=$(cd "$prefix/share/chakra-room/assets" && pwd)
grep -q "\"ev\":\"openUrl\",\"url\":\"file://$assets/help/tessaloom.html#" "$scratch/run.trace" ||
  fail "the help button does not open the installed page"
grep -q '"ev":"play"' "$scratch/run.trace" || fail "nothing played"
grep -q '"u":59.5.*"ev":"input","verb":"quit"' "$scratch/run.trace" || fail "the run did not last a minute"
echo "installed ($mode) program ran a headless minute with its own assets and help page"
