#!/usr/bin/env python3
"""Idle: the processor time the shipped demo's process tree (the program and
the engine's helpers) uses while nothing happens, as a share of one core:
with its window shown, and minimised (its pages then frozen). The floor, in
the same run: the bare engine window (bench/bare_view) showing the demo's
start page, shown. Each figure is measured over the given seconds after the
pages have loaded and settled. Needs a window manager (minimising is the
manager's):

    xvfb-run -a -s "-screen 0 1280x1024x24" tests/support/with-window-manager.sh \\
        python3 bench/idle.py build [seconds]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from firstframe import TIMEOUT, lay_out, loaded_lines, start_traced, tool_views, wait_for
from startup import cpu_ms, tree

SETTLE = 10  # seconds after the last page loaded


def share(process, seconds):
    """The share of a core the process tree uses over the next seconds."""
    before = cpu_ms(tree(process.pid))
    time.sleep(seconds)
    return (cpu_ms(tree(process.pid)) - before) / 1000 / seconds


def minimise(process):
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid),
                              "--name", ""], capture_output=True, text=True).stdout.split()
    for window in windows:
        subprocess.run(["xdotool", "windowminimize", window], stderr=subprocess.DEVNULL)


def measure(command, cwd, loads, seconds, minimised):
    process, seen, start = start_traced(command, cwd)
    try:
        wait_for(seen, lambda s: len(loaded_lines(s)), loads, start + TIMEOUT)
        time.sleep(SETTLE)
        shown = share(process, seconds)
        if not minimised:
            return shown, None
        minimise(process)
        time.sleep(SETTLE)
        frozen = [line for _, line in seen if line.startswith("veneer: page-sight ")]
        return shown, (share(process, seconds), len(frozen))
    finally:
        process.kill()
        process.wait()


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    work = tempfile.mkdtemp()
    try:
        folder = lay_out(build, work, "demo")
        views = tool_views(os.path.join(folder, "Config.KEL"))
        bare = [os.path.join(build, "bench", "bare_view"),
                os.path.join(folder, "pages", "start.html")]
        load = os.getloadavg()[0]
        floor, _ = measure(bare, folder, 1, seconds, False)
        shown, (minimised, frozen) = measure([os.path.join(folder, "veneer")], folder,
                                             1 + views, seconds, True)
        print(f"idle over {seconds} s each, load average {load:.2f} at the start, "
              f"{os.cpu_count()} cores")
        print(f"  bare window, shown (floor): {floor * 100:.2f} % of a core")
        print(f"  demo, shown:     {shown * 100:.2f} % of a core (target <= 1 %), "
              f"{shown / max(floor, 1e-4):.1f} x the floor")
        print(f"  demo, minimised: {minimised * 100:.2f} % of a core (target <= 0.1 %), "
              f"{frozen} pages frozen")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
