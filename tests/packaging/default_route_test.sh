#!/usr/bin/env bash
# `cmake -S . -B build && cmake --build build` as a newcomer types it: CMake's default generator
# (Unix Makefiles, which, unlike Ninja, makes no folder for a command's output) and no build type.
# Checked on a scratch configure of the source tree: the build type is Release, the program's code
# is compiled optimised and hardened, and the manual page, the changelog and the icons are written.
# (The program and its voices are left unbuilt, to keep the test short.)
#   default_route_test.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
src=$1 scratch=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$scratch"
unset CMAKE_GENERATOR CMAKE_BUILD_TYPE
cmake -S "$src" -B "$scratch" -DCHAKRA_DESKTOP=OFF -DBUILD_TESTING=OFF -DCHAKRA_BENCH=OFF \
  -DCHAKRA_UNIT_TESTS=OFF >"$scratch.configure.log" 2>&1 || { tail -n 5 "$scratch.configure.log" >&2; fail "configure"; }
grep -q '^CMAKE_GENERATOR:INTERNAL=Unix Makefiles$' "$scratch/CMakeCache.txt" || fail "not configured for Unix Makefiles"
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$scratch/CMakeCache.txt" || fail "the build type is not Release"
command=$(grep -m1 '"command": .*-c [^ ]*/src/platform/' "$scratch/compile_commands.json") ||
  fail "no compile command for the program's code"
for flag in -O3 -DNDEBUG -D_FORTIFY_SOURCE=2 -fstack-protector-strong; do
  [[ $command == *" $flag "* ]] || fail "the program's code is compiled without $flag: $command"
done
link=$(cat "$scratch/CMakeFiles/chakra-room.dir/link.txt")
[[ $link == *"-z,now"* && $link == *"-z,relro"* ]] || fail "the program is linked without -z now and -z relro: $link"
if ! cmake --build "$scratch" --target desktop_files -j 2 >"$scratch.build.log" 2>&1; then
  tail -n 5 "$scratch.build.log" >&2
  fail "the manual page, changelog and icons cannot be built with Unix Makefiles"
fi
for f in man/chakra-room.1.gz doc/changelog.gz icons/hicolor/48x48/apps/org.chakraroom.ChakraRoom.png \
         assets/sprites/icon.png; do
  [[ -s $scratch/$f ]] || fail "$f was not written"
done
rm -rf "$scratch" "$scratch".*.log
echo "the default CMake route configures a Release build and writes the desktop files with Unix Makefiles"
