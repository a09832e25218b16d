#!/usr/bin/env python3
"""How heavy the build is for the compiler: how many lines each source of src/ hands it after the
preprocessor, and how many objects a change to each of our headers rebuilds.

    bench/build_weight.py [--build build] [--top 15] [--source PATH ...]

Reads the build's compile_commands.json and runs each src/ source's own command with `-E` (no
object is written), without the precompiled header the build may force in. Prints the median, quartiles and largest preprocessed size in lines (as
`wc -l` counts them, the preprocessor's line markers included) and, of the median's lines, how
many come from our own files under src/. `--source` prints the same for the sources named, with
the system and our headers they bring, heaviest first.

Then, from `ninja -t deps` (the headers each object was last compiled with; build first), for each
header under src/ the share of all the build's C++ objects that depend on it, heaviest first, and
the heaviest outside src/platform.
"""
import argparse
import json
import os
import re
import shlex
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

MARKER = re.compile(r'^# \d+ "([^"]+)"')


def preprocess(entry):
    """Lines of the source's preprocessed text, and how many of them each file contributes."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD", "-Winvalid-pch"):
            continue
        if out and out[-1] == "-include" and a.endswith("cmake_pch.hxx"):  # not the source's own
            out.pop()
            continue
        out.append(a)
    out += ["-E", "-o", "-"]
    text = subprocess.run(out, cwd=entry["directory"], capture_output=True, text=True, check=True).stdout
    per_file = {}
    current = entry["file"]
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for line in lines:
        m = MARKER.match(line)
        if m:
            current = m.group(1)
        per_file[current] = per_file.get(current, 0) + 1
    return len(lines), per_file


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default="build")
    p.add_argument("--top", type=int, default=15)
    p.add_argument("--jobs", type=int, default=2)
    p.add_argument("--source", nargs="*", default=[])
    a = p.parse_args()

    build = os.path.abspath(a.build)
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
    with open(os.path.join(build, "CMakeCache.txt")) as f:  # the sources this build was made from
        for line in f:
            if line.startswith("CMAKE_HOME_DIRECTORY:"):
                root = line.split("=", 1)[1].strip()
    src = os.path.join(os.path.realpath(root), "src") + os.sep
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = [e for e in json.load(f) if os.path.realpath(e["file"]).startswith(src)
                   and e["file"].endswith(".cpp")]

    def ours(path):
        return os.path.realpath(os.path.join(build, path)).startswith(src)

    with ThreadPoolExecutor(a.jobs) as pool:
        results = list(pool.map(preprocess, entries))
    sizes = sorted(n for n, _ in results)
    median = statistics.median(sizes)
    q = statistics.quantiles(sizes, n=4)
    print(f"preprocessed lines of {len(sizes)} sources under src/: median {median:,.0f}, "
          f"quartiles {q[0]:,.0f} / {q[2]:,.0f}, smallest {sizes[0]:,}, largest {sizes[-1]:,}")
    own = sorted(sum(c for f, c in per.items() if ours(f)) for _, per in results)
    print(f"  of which from our own files under src/: median {statistics.median(own):,.0f}")

    for want in a.source:
        want = os.path.realpath(want)
        for e, (n, per) in zip(entries, results):
            if os.path.realpath(e["file"]) != want:
                continue
            mine = sum(c for f, c in per.items() if ours(f))
            print(f"\n{os.path.relpath(want, root)}: {n:,} lines, {mine:,} of them ours")
            for f, c in sorted(per.items(), key=lambda kv: -kv[1])[:a.top]:
                print(f"  {c:>7,}  {f}")

    # Header fan-in from the dependency log of the last build.
    deps = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True,
                          check=True).stdout
    objects = {}
    current = None
    for line in deps.split("\n"):
        if line and not line.startswith(" "):
            name = line.split(":")[0]
            current = name if name.endswith(".o") and ".cpp." in name else None
            if current:
                objects[current] = set()
        elif current and line.strip():
            dep = line.strip()
            path = os.path.realpath(dep if os.path.isabs(dep) else os.path.join(build, dep))
            if path.startswith(src) and path.endswith(".h"):
                objects[current].add(os.path.relpath(path, src))
    total = len(objects)
    count = {}
    for hs in objects.values():
        for h in hs:
            count[h] = count.get(h, 0) + 1
    ranked = sorted(count.items(), key=lambda kv: -kv[1])
    print(f"\nheaders under src/ by the share of the {total} C++ objects that depend on them:")
    for h, c in ranked[:a.top]:
        print(f"  {100.0 * c / total:5.1f} %  {c:>4}  {h}")
    outside = [(h, c) for h, c in ranked if not h.startswith("platform" + os.sep)]
    if outside:
        h, c = outside[0]
        print(f"heaviest outside src/platform: {h}, {c} objects ({100.0 * c / total:.1f} %)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
