#!/usr/bin/env python3
"""Writes a generated design into a folder laid out as an installed package
(the demo's images, sounds, pages and placeholder copied beside it), for the
scale benchmarks, the soak run and the reproducers of hostile designs.

    python3 bench/make_design.py FOLDER [--buttons N] [--states S]
        [--records R] [--wide-states W] [--bitmaps B] [--bitmap-folder NAME] [--unplaced]
        [--no-tool-webs]

Buttons sit in rows on the demo's skin and show the demo's button images:
the demo's normal state places them (holds a record of each), as a design
tool writes it; with --unplaced no state does, so they keep the size of a
control that has no image yet.
State i (named "S<i>") holds R button records that move buttons, and wide
state i (named "W<i>") a record of every button; the normal state is the
demo's, and a state "Empty" holds no records. The bitmap block names B files that do not exist, in a
folder NAME that does (created empty) or not (when NAME is "missing").
With --no-tool-webs the demo's tool web views are left out, at load and in
its states, so that the design loads one page as the demo less its tool web
views does.
"""
import argparse
import os
import shutil

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEMO = os.path.join(ROOT, "demo")


def copy_program(build, folder):
    """The build's program with its modules beside it, as an installed package has them.
    A module the build has not (an older build) is left out."""
    for part in ["veneer", "libveneercore.so", "libveneersound.so", "libveneerengine.so"]:
        if os.path.exists(os.path.join(build, part)):
            shutil.copy(os.path.join(build, part), folder)


def without_tool_webs(lines):
    """A design's lines without its tool web records, at load and in states."""
    kept, skipping = [], False
    for line in lines:
        if line == "Object=Toolweb":
            skipping = True
        elif skipping and line == "end":
            skipping = False
        elif not skipping:
            kept.append(line)
    return kept


def placed_at(i):
    """Where the normal state places generated button i: rows of 40 on the
    skin, 20 rows, then round again over the first."""
    return 20 + (i % 40) * 20, 40 + (i // 40) % 20 * 20


def button(i, out):
    left, top = placed_at(i)
    out += [
        "Object=Button",
        f"Name=B{i}",
        "Parent=Main Dialog",
        "Mask=Graphics\\btn-home-normal.bmp",
        "Touched=Graphics\\btn-home-over.bmp",
        "Pressed=Graphics\\btn-home-pressed.bmp",
        "Disabled=Graphics\\btn-home-disabled.bmp",
        "Alignment=left,top",
        "InvisibleColor=16711935",
        f"Left={left}",
        f"Top={top}",
        "Sound=<NoSound>",
        "Object=Action",
        "Target=Main Web",
        "Command=Navigate to Target",
        "Parameter=<_currentdir_>\\pages\\start.html",
        "end",
        "end",
    ]


def placed(buttons):
    """Records of the normal state that place every generated button."""
    out = []
    for i in range(buttons):
        left, top = placed_at(i)
        out += ["Object=Button", f"Name=B{i}", f"Left={left}", f"Top={top}", "Visible=1", "end"]
    return out


def state(s, records, buttons, out, prefix="S"):
    out += ["Object=State", f"Name={prefix}{s}"]
    for r in range(records):
        b = (s * records + r) % max(buttons, 1)
        out += ["Object=Button", f"Name=B{b}", f"Left={20 + (r + s) % 40 * 20}",
                f"Top={40 + r // 40 * 20}", "Visible=1", "end"]
    out += ["endState"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--buttons", type=int, default=0)
    parser.add_argument("--states", type=int, default=0)
    parser.add_argument("--records", type=int, default=0)
    parser.add_argument("--wide-states", type=int, default=0)
    parser.add_argument("--bitmaps", type=int, default=0)
    parser.add_argument("--bitmap-folder", default="missing")
    parser.add_argument("--unplaced", action="store_true")
    parser.add_argument("--no-tool-webs", action="store_true")
    args = parser.parse_args()

    os.makedirs(args.folder, exist_ok=True)
    for part in ("Graphics", "Data", "Sounds", "pages"):
        target = os.path.join(args.folder, part)
        if not os.path.exists(target):
            shutil.copytree(os.path.join(DEMO, part), target)
    with open(os.path.join(DEMO, "Config.KEL"), encoding="cp1252") as f:
        demo = f.read().splitlines()
    if args.no_tool_webs:
        demo = without_tool_webs(demo)

    out = []
    if args.bitmaps:
        if args.bitmap_folder != "missing":
            os.makedirs(os.path.join(args.folder, args.bitmap_folder), exist_ok=True)
        out += ["Object=Bitmaps"]
        out += [f"{args.bitmap_folder}\\image{i}.bmp" for i in range(args.bitmaps)]
        out += ["end"]
    for i in range(args.buttons):
        button(i, out)
    for s in range(args.states):
        state(s, args.records, args.buttons, out)
    for s in range(args.wide_states):
        state(s, args.buttons, args.buttons, out, "W")
    out += ["Object=State", "Name=Empty", "endState"]
    if not args.unplaced:
        normal = demo.index("Name=Normal") + 1
        demo[normal:normal] = placed(args.buttons)
    # The demo's own records after line 1, then the generated ones.
    lines = demo[:2] + out + demo[2:]
    with open(os.path.join(args.folder, "Config.KEL"), "w", encoding="cp1252", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
