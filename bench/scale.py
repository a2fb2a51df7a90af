#!/usr/bin/env python3
"""Scale of the browser on generated designs, measured whole-process against
a floor in the same run:

- start-up to the shown window on a design of 1,000 buttons and 50 states
  of 100 button records, against the demo (alternating pairs, medians);
- reading designs of 5,000, 10,000 and 20,000 bitmap entries with
  `keltool check`, less the same run on none, per entry; once with the
  bitmaps' folder missing and once with it present and empty.

    xvfb-run -a python3 bench/scale.py build [pairs]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from make_design import ROOT, copy_program, without_tool_webs
from startup import demo_lines

DEMO = os.path.join(ROOT, "demo")


def package(build, folder, *design_args):
    """A folder laid out as an installed package, with a generated design
    (or the demo's when no arguments are given)."""
    if design_args:
        subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_design.py"), folder,
                        *design_args], check=True)
    else:
        # The demo's own, less its tool web views, which load pages of their
        # own (bench/toolweb.py measures them).
        shutil.copytree(DEMO, folder)
        with open(os.path.join(folder, "Config.KEL"), "w", newline="\n") as f:
            f.write("\n".join(without_tool_webs(demo_lines())))
    copy_program(build, folder)
    return folder


def at_window(folder, measure):
    """Starts the program in folder and returns measure(process, seconds) at
    the trace's "window" line, which its first frame sends."""
    env = dict(os.environ, VENEER_TRACE="1")
    start = time.monotonic()
    process = subprocess.Popen([os.path.join(folder, "veneer")], cwd=folder, env=env,
                               stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    try:
        for line in process.stderr:
            if line.startswith("veneer: window "):
                return measure(process, time.monotonic() - start)
        raise RuntimeError(f"no window in {folder}")
    finally:
        process.kill()
        process.wait()


def time_to_window(folder):
    return at_window(folder, lambda process, seconds: seconds)


def check_seconds(build, folder):
    start = time.monotonic()
    subprocess.run([os.path.join(build, "keltool"), "check", "Config.KEL"], cwd=folder,
                   check=True, stdout=subprocess.DEVNULL)
    return time.monotonic() - start


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    work = tempfile.mkdtemp(prefix="veneer-scale-")
    try:
        demo = package(build, os.path.join(work, "demo"))
        # Both without the demo's tool web views: one page each.
        big = package(build, os.path.join(work, "big"), "--buttons", "1000", "--states", "50",
                      "--records", "100", "--no-tool-webs")
        time_to_window(demo)
        time_to_window(big)  # the file cache warm for both
        times = {"demo": [], "big": []}
        for _ in range(pairs):  # alternating, so that load on the machine hits both
            times["demo"].append(time_to_window(demo))
            times["big"].append(time_to_window(big))
        t_demo = statistics.median(times["demo"])
        t_big = statistics.median(times["big"])
        print(f"start-up to the window, {pairs} pairs: demo {t_demo * 1000:.0f} ms, "
              f"1,000 buttons and 50 states {t_big * 1000:.0f} ms, ratio {t_big / t_demo:.3f}")

        for where in ("missing", "Pictures"):
            none = package(build, os.path.join(work, f"none-{where}"), "--bitmaps", "0")
            floor = statistics.median(check_seconds(build, none) for _ in range(7))
            seconds_at = {}
            for count in (5000, 10000, 20000):
                folder = os.path.join(work, f"bitmaps-{where}-{count}")
                subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_design.py"),
                                folder, "--bitmaps", str(count), "--bitmap-folder", where],
                               check=True)
                seconds = statistics.median(check_seconds(build, folder) for _ in range(7))
                seconds_at[count] = seconds
                print(f"bitmap entries, folder {where}: {count}: {seconds * 1000:.0f} ms, "
                      f"{(seconds - floor) / count * 1e6:.1f} us per entry "
                      f"(floor {floor * 1000:.0f} ms)")
            # Linear growth: the step from 5,000 to 20,000 costs the same per entry.
            step = (seconds_at[20000] - seconds_at[5000]) / 15000
            print(f"bitmap entries, folder {where}: 5,000 to 20,000: {step * 1e6:.1f} us per entry")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
