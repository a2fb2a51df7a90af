#!/usr/bin/env python3
"""Soak: the real browser under an X server, driven by clicks on its
buttons: 10,000 state switches (two buttons that change between two states
of 100 button records each) and 1,000 navigations (two buttons that open
one of two local pages), ten switches to a navigation. Prints the memory of
the process tree (PSS, the program and the engine's helpers) and of the
program alone at the start, after 10 %, at the middle and at the end, and
the growth from 10 % to the end (target < 5 %).

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/soak.py build
"""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from make_design import ROOT, copy_program
from startup import pss_kib, tree

SWITCHES = 10000
NAVIGATIONS = 1000
STEPS = 100  # clicks and navigations advance together, a hundredth at a time

PAGE = """<!DOCTYPE html><html><head><meta charset="utf-8"><title>{title}</title></head>
<body><h1>{title}</h1><p>{text}</p></body></html>"""

# The control buttons: name, top, target, command, parameter.
CONTROLS = (("SoakA", 100, "Main Dialog", "Change State", "S0"),
            ("SoakB", 150, "Main Dialog", "Change State", "S1"),
            ("GoOne", 200, "Main Web", "Navigate to Target", "<_currentdir_>\\pages\\start.html"),
            ("GoTwo", 250, "Main Web", "Navigate to Target", "<_currentdir_>\\pages\\two.html"))


def control(name, top, target, command, parameter):
    return ["Object=Button", f"Name={name}", "Parent=Main Dialog",
            "Mask=Graphics\\btn-home-normal.bmp", "Touched=Graphics\\btn-home-over.bmp",
            "Pressed=Graphics\\btn-home-pressed.bmp", "Alignment=left,top",
            "InvisibleColor=16711935", "Left=0", f"Top={top}", "ZOrder=99", "Sound=<NoSound>",
            "Object=Action", f"Target={target}", f"Command={command}",
            f"Parameter={parameter}", "end", "end"]


def make_folder(build, folder):
    subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_design.py"), folder,
                    "--buttons", "200", "--states", "2", "--records", "100"], check=True)
    copy_program(build, folder)
    pages = os.path.join(folder, "pages")
    for name in ("start.html", "two.html"):
        with open(os.path.join(pages, name), "w") as f:
            f.write(PAGE.format(title=name, text="soak " * 200))
    design = os.path.join(folder, "Config.KEL")
    with open(design, encoding="cp1252", newline="") as f:
        lines = f.read().split("\r\n")
    lines[2:2] = [line for c in CONTROLS for line in control(*c)]
    normal = lines.index("Name=Normal") + 1
    for name, top, *_ in CONTROLS:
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
            elif line.startswith('veneer: loaded browser="Main Web" '):  # not the tool web views' pages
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
        started = time.monotonic()
        loaded_at_start = trace.loaded
        memory = {"start": (pss_kib(tree(process.pid)), pss_kib([process.pid]))}

        def click(top):
            subprocess.run(["xdotool", "mousemove", str(x + 13), str(y + top + 13), "click",
                            "1"], check=True)

        navigations = 0
        for step in range(1, STEPS + 1):
            for i in range(SWITCHES // STEPS):
                if i % (SWITCHES // NAVIGATIONS) == 0:
                    click(200 if navigations % 2 == 0 else 250)
                    navigations += 1
                    wait_for(lambda: trace.loaded - loaded_at_start >= navigations, 60,
                             f"navigation {navigations}")
                switches = (step - 1) * SWITCHES // STEPS + i + 1
                click(100 if switches % 2 else 150)
                wait_for(lambda: trace.states - states_at_start >= switches, 60,
                         f"state switch {switches}")
            if step in (10, 50, 100):
                memory[f"{step} %"] = (pss_kib(tree(process.pid)), pss_kib([process.pid]))
            if step % 10 == 0:
                print(f"{step} %: {time.monotonic() - started:.0f} s", flush=True)
        elapsed = time.monotonic() - started
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(work, ignore_errors=True)
    print(f"{trace.states - states_at_start} state switches, "
          f"{trace.loaded - loaded_at_start} navigations in {elapsed:.0f} s; "
          f"{len(trace.errors)} error lines")
    for point, (whole, program) in memory.items():
        print(f"PSS at {point}: {whole / 1024:.1f} MiB (the program alone {program / 1024:.1f} MiB)")
    for which, index in (("process tree", 0), ("program alone", 1)):
        growth = (memory["100 %"][index] - memory["10 %"][index]) / memory["10 %"][index] * 100
        print(f"growth from 10 % to the end, {which}: {growth:+.2f} % (target < 5 %)")


if __name__ == "__main__":
    main()
