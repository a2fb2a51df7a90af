#!/usr/bin/env python3
"""Soak: the real browser under an X server, driven for 10,000 state
switches (clicks on two buttons that change between two states of 100
button records each) and 1,000 navigations (two local pages that send the
browser to each other). Prints the memory of the process tree (PSS, the
program and the engine's helpers) at the start, after 10 %, at the middle
and at the end, and the growth from 10 % to the end (target < 5 %).

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/soak.py build
"""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from make_design import ROOT
from startup import pss_kib, tree

SWITCHES = 10000
NAVIGATIONS = 1000
STEPS = 100  # clicks and navigations advance together, a hundredth at a time

PAGE = """<!DOCTYPE html><html><head><meta charset="utf-8"><title>{title}</title>
<meta http-equiv="refresh" content="0.05;url={next}"></head>
<body><h1>{title}</h1><p>{text}</p></body></html>"""


def control(name, top, state):
    return ["Object=Button", f"Name={name}", "Parent=Main Dialog",
            "Mask=Graphics\\btn-home-normal.bmp", "Touched=Graphics\\btn-home-over.bmp",
            "Pressed=Graphics\\btn-home-pressed.bmp", "Alignment=left,top",
            "InvisibleColor=16711935", "Left=0", f"Top={top}", "ZOrder=99", "Sound=<NoSound>",
            "Object=Action", "Target=Main Dialog", "Command=Change State",
            f"Parameter={state}", "end", "end"]


def make_folder(build, folder):
    subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_design.py"), folder,
                    "--buttons", "200", "--states", "2", "--records", "100"], check=True)
    shutil.copy(os.path.join(build, "veneer"), folder)
    pages = os.path.join(folder, "pages")
    for name, other in (("start.html", "two.html"), ("two.html", "start.html")):
        with open(os.path.join(pages, name), "w") as f:
            f.write(PAGE.format(title=name, next=other, text="soak " * 200))
    design = os.path.join(folder, "Config.KEL")
    with open(design, encoding="cp1252", newline="") as f:
        lines = f.read().split("\r\n")
    lines[2:2] = control("SoakA", 100, "S0") + control("SoakB", 150, "S1")
    normal = lines.index("Name=Normal") + 1
    for name, top in (("SoakA", 100), ("SoakB", 150)):
        lines[normal:normal] = ["Object=Button", f"Name={name}", "Left=0", f"Top={top}",
                                "Visible=1", "end"]
    with open(design, "w", encoding="cp1252", newline="") as f:
        f.write("\r\n".join(lines))


class Trace:
    """Counts the trace lines of a running browser."""

    def __init__(self, process):
        self.states = 0
        self.loaded = 0
        self.window = None
        self.errors = []
        threading.Thread(target=self.read, args=(process,), daemon=True).start()

    def read(self, process):
        for line in process.stderr:
            if line.startswith("veneer: state ") and "found=1" in line:
                self.states += 1
            elif line.startswith("veneer: loaded "):
                self.loaded += 1
            elif line.startswith("veneer: window ") and self.window is None:
                fields = dict(f.split("=") for f in line.split()[2:])
                self.window = (int(fields["x"]), int(fields["y"]))
            elif line.startswith("veneer: error "):
                self.errors.append(line.strip())


def wait_for(condition, seconds, what):
    end = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > end:
            raise RuntimeError("timed out waiting for " + what)
        time.sleep(0.02)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    work = tempfile.mkdtemp(prefix="veneer-soak-")
    folder = os.path.join(work, "package")
    make_folder(build, folder)
    env = dict(os.environ, VENEER_TRACE="1")
    process = subprocess.Popen([os.path.join(folder, "veneer")], cwd=folder, env=env,
                               stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    trace = Trace(process)
    try:
        wait_for(lambda: trace.window and trace.loaded > 0, 60, "the window and a page")
        x, y = trace.window
        states_at_start = trace.states
        memory = {"start": pss_kib(tree(process.pid))}
        started = time.monotonic()
        for step in range(1, STEPS + 1):
            clicks = []
            for i in range(SWITCHES // STEPS):
                top = 100 if i % 2 == 0 else 150
                clicks += ["mousemove", str(x + 13), str(y + top + 13), "click", "1"]
            subprocess.run(["xdotool", *clicks], check=True)
            wait_for(lambda: trace.states - states_at_start >= step * SWITCHES // STEPS, 120,
                     f"state switches of step {step}")
            wait_for(lambda: trace.loaded >= step * NAVIGATIONS // STEPS, 120,
                     f"navigations of step {step}")
            if step in (10, 50, 100):
                memory[f"{step} %"] = pss_kib(tree(process.pid))
        elapsed = time.monotonic() - started
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(work, ignore_errors=True)
    print(f"{trace.states - states_at_start} state switches, {trace.loaded} pages loaded "
          f"in {elapsed:.0f} s; {len(trace.errors)} error lines")
    for point, kib in memory.items():
        print(f"PSS at {point}: {kib / 1024:.1f} MiB")
    growth = (memory["100 %"] - memory["10 %"]) / memory["10 %"] * 100
    print(f"growth from 10 % to the end: {growth:+.2f} % (target < 5 %)")


if __name__ == "__main__":
    main()
