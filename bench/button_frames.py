#!/usr/bin/env python3
"""First pixels on screen of designs with many buttons, as the user sees
them: designs of 10, 1,000 and 5,000 buttons in rows on the demo's skin
(bench/make_design.py, without the demo's tool web views), each started as a
whole process, alternating, until the screen, read back from the X server,
shows the skin's corners, the first button and the last one in their own
colours. Prints the medians and each design's ratio against the 10-button
design of the same build, with the load average.

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/button_frames.py build [rounds] [before]

A second build (a change's before, say) is run in the same rounds. What Qt
alone costs for as many buttons is measured in the same rounds too:
bench/plain_buttons, a plain window with as many plain child widgets cut to
the button image's shape, placed alike, and nothing else.

Needs python3-xlib (Debian's, in /usr/lib/python3/dist-packages).
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from firstframe import SKIN_POINTS, WINDOW_AT, Screen, bmp_pixel
from make_design import ROOT, copy_program, placed_at

COUNTS = (10, 1000, 5000)
TIMEOUT = 60.0
# Points of the button image, inside its shape, in two of its colours.
BUTTON_POINTS = [(12, 12), (4, 12)]
BUTTON_IMAGE = os.path.join("Graphics", "btn-home-normal.bmp")


def watched_buttons(count):
    """The first button made and the last one made off the first row: the
    demo's own toolbar buttons, made after them, lie over the first row, and
    every later row lies over the web view, which lies below the buttons."""
    last = count - 1
    first_row_top = placed_at(0)[1]
    return [0] + ([last] if placed_at(last)[1] > first_row_top else [])


def points_for(folder, count):
    """Screen points and the colours they show once the design's first frame
    is on screen: the skin's corners that no button covers, and the watched
    buttons."""
    skin = os.path.join(folder, "Graphics", "skin-normal.bmp")
    image = os.path.join(folder, BUTTON_IMAGE)
    width, height = 26, 26  # the button image's size

    def covered(x, y):
        return any(left <= x < left + width and top <= y < top + height
                   for left, top in (placed_at(i) for i in range(min(count, 800))))

    points = [((WINDOW_AT[0] + wx, WINDOW_AT[1] + wy), bmp_pixel(skin, sx, sy))
              for (sx, sy), (wx, wy) in SKIN_POINTS if not covered(wx, wy)]
    for left, top in (placed_at(i) for i in watched_buttons(count)):
        points += [((WINDOW_AT[0] + left + bx, WINDOW_AT[1] + top + by),
                    bmp_pixel(image, bx, by)) for bx, by in BUTTON_POINTS]
    return points


PLAIN_FILL = (0x40, 0x60, 0x80)  # bench/plain_buttons' window
PLAIN_POINTS = [(5, 5), (880, 30), (894, 634)]  # in its window, off its buttons


def plain_points(folder, count):
    """Screen points of bench/plain_buttons' first frame: its window's fill
    off the buttons, and the watched buttons."""
    image = os.path.join(folder, BUTTON_IMAGE)
    points = [((WINDOW_AT[0] + x, WINDOW_AT[1] + y), PLAIN_FILL) for x, y in PLAIN_POINTS]
    for left, top in (placed_at(i) for i in watched_buttons(count)):
        points += [((WINDOW_AT[0] + left + bx, WINDOW_AT[1] + top + by),
                    bmp_pixel(image, bx, by)) for bx, by in BUTTON_POINTS]
    return points


def first_pixels(command, folder, screen, points):
    start = time.monotonic()
    process = subprocess.Popen(command, cwd=folder,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while not screen.shows(points):
            if time.monotonic() - start > TIMEOUT:
                raise RuntimeError(f"{folder}: the design never showed")
        return time.monotonic() - start
    finally:
        process.kill()
        process.wait()
        # The screen must show none of it before the next run looks.
        while screen.shows(points):
            time.sleep(0.01)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    builds = [build] + [os.path.abspath(other) for other in sys.argv[3:]]
    work = tempfile.mkdtemp(prefix="veneer-buttons-")
    try:
        runs = []  # (what, count, command, folder, points, times)
        plain = os.path.join(build, "bench", "plain_buttons")
        for b, program in enumerate(builds):
            for count in COUNTS:
                folder = os.path.join(work, f"b{b}-{count}")
                subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_design.py"),
                                folder, "--buttons", str(count), "--no-tool-webs"], check=True)
                copy_program(program, folder)
                runs.append((program, count, [os.path.join(folder, "veneer")], folder,
                             points_for(folder, count), []))
                if b == 0:
                    runs.append(("Qt's plain widgets", count,
                                 [plain, os.path.join(folder, BUTTON_IMAGE), str(count)],
                                 folder, plain_points(folder, count), []))
        screen = Screen()
        loads = [os.getloadavg()[0]]
        for _, _, command, folder, points, _ in runs:  # the file cache warm for all
            first_pixels(command, folder, screen, points)
        for _ in range(rounds):
            for _, _, command, folder, points, times in runs:
                times.append(first_pixels(command, folder, screen, points))
            loads.append(os.getloadavg()[0])
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"rounds: {rounds}, load average (1 min) {min(loads):.1f} to {max(loads):.1f}")
    for what in builds + ["Qt's plain widgets"]:
        medians = {count: statistics.median(times)
                   for w, count, _, _, _, times in runs if w == what}
        floor = medians[COUNTS[0]]
        print(f"{what}:")
        for count, seconds in medians.items():
            each = (seconds - floor) / (count - COUNTS[0]) * 1e6 if count > COUNTS[0] else 0
            print(f"  {count} buttons: first pixels {seconds * 1000:.0f} ms = "
                  f"{seconds / floor:.3f} x the {COUNTS[0]}-button run's"
                  + (f", {each:.1f} us a button more" if each else ""))


if __name__ == "__main__":
    main()
