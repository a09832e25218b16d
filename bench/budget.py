#!/usr/bin/env python3
"""What a user pays for the desktop program: the whole process's CPU seconds per wall second (every
thread, the GL driver's workers among them, as /proc/PID/stat counts them), in follow mode and in a
tour, beside an empty SDL + GL + ImGui loop paced as the run loop is (bare_window --seconds), each
in its own window on its own virtual display (Xvfb) of the window's size, on the cores given.

    bench/budget.py [--build build] [--seconds 30] [--sizes 1280x720,1920x1080]
                    [--cores 11-14] [--two 11,12] [--runs 1] [--phases follow,tour]
                    [--env NAME=VALUE ...]

Each program runs once per size, core set and run; its CPU is read over `--seconds` of wall time
after it has settled (the empty loop after 3 s, a tour 10 s after it began, follow mode from 52 s,
two seconds after it begins). The ratio is the program's CPU per wall second over the empty
loop's, measured the same way on the same cores. Goals: at most 3 x in follow mode and in a tour at
1280 x 720, 3.5 x at 1920 x 1080, 4 x on two cores. Sound goes to SDL's dummy driver; the
renderer is Mesa's software one (LIBGL_ALWAYS_SOFTWARE=1), as on a machine without a GPU.
"""
import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")
# Script lines: the start page at 1 s, the heart centre at 3 s, its panel stepped through by 8 s;
# follow mode begins at 50 s. A tour is chosen at 3 s.
PHASES = {
    "follow": ("1 press BtnStart\n3 press btnC4\n6 press BtnNext\n8 press BtnNext\n", 52.0),
    "tour": ("1 press BtnStart\n3 press btnCTour\n", 13.0),
}
BARE_WARM = 3.0


def cpu_seconds(pid):
    """utime + stime of the whole process (all its threads), in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


class Display:
    """An Xvfb server of its own, on the given cores, for one program's run."""

    def __init__(self, size, cores):
        for n in range(140, 240):
            if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
                break
        self.name = f":{n}"
        self.proc = subprocess.Popen(
            ["taskset", "-c", cores, "Xvfb", self.name, "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return
            time.sleep(0.05)
        raise RuntimeError(f"Xvfb did not start on {self.name}")

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def measure(cmd, size, cores, warm, seconds, env):
    """CPU seconds per wall second of `cmd`, read over `seconds` after `warm` seconds."""
    display = Display(size, cores)
    try:
        e = dict(env, DISPLAY=display.name)
        proc = subprocess.Popen(["taskset", "-c", cores] + cmd, env=e,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        start = time.monotonic()
        time.sleep(max(0.0, start + warm - time.monotonic()))
        if proc.poll() is not None:
            raise RuntimeError(f"{cmd[0]} ended early: {proc.stderr.read().strip()}")
        c0, t0 = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(seconds)
        c1, t1 = cpu_seconds(proc.pid), time.monotonic()
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=20)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
        return (c1 - c0) / (t1 - t0)
    finally:
        display.close()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default="build")
    ap.add_argument("--seconds", type=float, default=30.0)
    ap.add_argument("--sizes", default="1280x720,1920x1080")
    ap.add_argument("--cores", default="11-14", help="the cores for the full measurement")
    ap.add_argument("--two", default="11,12", help="two cores, for the measurement on two")
    ap.add_argument("--runs", type=int, default=1)
    ap.add_argument("--room", help="the program to measure (BUILD/chakra-room)")
    ap.add_argument("--phases", default="follow,tour")
    ap.add_argument("--env", action="append", default=[], metavar="NAME=VALUE",
                    help="set for the program only, not for the empty loop (to try a setting)")
    a = ap.parse_args()

    room = a.room or os.path.join(a.build, "chakra-room")
    bare = os.path.join(a.build, "src", "runtime", "bare_window")
    assets = os.path.join(a.build, "assets")
    for exe in (room, bare):
        if not os.access(exe, os.X_OK):
            sys.exit(f"budget: no program at {exe} (build it first)")
    work = tempfile.mkdtemp(prefix="budget-")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", LIBGL_ALWAYS_SOFTWARE="1",
               XDG_CONFIG_HOME=os.path.join(work, "cfg"), XDG_DATA_HOME=os.path.join(work, "data"))
    own = dict(kv.split("=", 1) for kv in a.env)
    goals = {("all", "1280x720"): 3.0, ("all", "1920x1080"): 3.5}
    rows = []
    for label, cores in (("all", a.cores), ("two", a.two)):
        if not cores:
            continue
        for size in a.sizes.split(","):
            w, h = size.split("x")
            for run in range(a.runs):
                empty = measure([bare, "--seconds", str(BARE_WARM + a.seconds + 5), "--window", size],
                                size, cores, BARE_WARM, a.seconds, env)
                for phase in a.phases.split(","):
                    script, warm = PHASES[phase]
                    path = os.path.join(work, f"{phase}.txt")
                    with open(path, "w") as f:
                        f.write(script)
                    cmd = [room, "--no-settings", "--seed", "1", "--window", size, "--script", path,
                           "--seconds", str(warm + a.seconds + 5)]
                    if os.path.isdir(assets):
                        cmd += ["--assets", assets]
                    cps = measure(cmd, size, cores, warm, a.seconds, dict(env, **own))
                    goal = goals.get((label, size), 4.0)
                    rows.append((label, cores, size, phase, cps, empty, cps / empty, goal))
                    print(f"{label:>4} cores ({cores}) {size:>9} {phase:>6}: {cps:.3f} CPU s / s, "
                          f"empty loop {empty:.3f}: {cps / empty:.2f} x (goal {goal} x)", flush=True)
    print()
    print("| cores | window | phase | program, CPU s / s | empty loop | ratio | goal |")
    print("|---|---|---|---|---|---|---|")
    for label, cores, size, phase, cps, empty, ratio, goal in rows:
        mark = "" if ratio <= goal else " (over)"
        print(f"| {cores} | {size} | {phase} | {cps:.3f} | {empty:.3f} | {ratio:.2f} x{mark} | {goal} x |")


if __name__ == "__main__":
    main()
