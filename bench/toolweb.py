#!/usr/bin/env python3
"""What tool web views cost at start-up: the demo design with three more
tool web views on the main window, each showing a small local page, against
the same design with no tool web views at all, measured in the same run,
alternating.

For each run: the time from starting the process until every browser of the
design has loaded its page ("veneer: loaded" lines: one without tool web
views, four with), and the PSS of the whole process tree then. Prints the
medians, the time ratio and the memory difference per tool web view.

    xvfb-run -a python3 bench/toolweb.py build [pairs]
"""
import os
import shutil
import statistics
import sys

from startup import ROOT, demo_lines, design_folder, run, without_tool_webs

VIEWS = 3


def with_tool_webs(lines):
    """The design with VIEWS tool web views in a row along the top of the
    browsing area, placed by the normal state."""
    records, placed = [], []
    for i in range(VIEWS):
        name = f"Tool{i}"
        records += ["Object=Toolweb", f"Name={name}", "Parent=Main Dialog",
                    f"Startpage=<_currentdir_>\\pages\\tool{i}.html", "end"]
        placed += ["Object=Toolweb", f"Name={name}", "Alignment=left,top", f"Left={30 + 150 * i}",
                   "Top=100", "Width=140", "Height=60", "end"]
    first_state = lines.index("Object=State")
    normal_end = lines.index("endState", lines.index("Name=Normal"))
    return (lines[:first_state] + records + lines[first_state:normal_end] + placed
            + lines[normal_end:])


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    plain = without_tool_webs(demo_lines())
    pages = [(f"tool{i}.html", f"<!DOCTYPE html><title>Tool {i}</title><p>Tool web view {i}</p>")
             for i in range(VIEWS)]
    folders = {"without": design_folder(plain), "with": design_folder(with_tool_webs(plain), pages)}
    loads = {"without": 1, "with": 1 + VIEWS}
    veneer = [os.path.join(build, "veneer")]
    results = {"without": [], "with": []}
    try:
        run(veneer, folders["without"])  # warm the file cache
        for _ in range(pairs):
            for kind in ("without", "with"):
                results[kind].append(run(veneer, folders[kind], loads=loads[kind]))
    finally:
        for folder in folders.values():
            shutil.rmtree(folder, ignore_errors=True)
    t = {k: statistics.median(r[0] for r in v) for k, v in results.items()}
    m = {k: statistics.median(r[1] for r in v) for k, v in results.items()}
    n = {k: statistics.median(r[2] for r in v) for k, v in results.items()}
    print(f"pairs: {pairs}")
    for kind in ("without", "with"):
        print(f"{kind} tool web views: {t[kind] * 1000:.0f} ms, {m[kind] / 1024:.1f} MiB PSS,"
              f" {n[kind]:.0f} processes")
    print(f"time ratio with / without = {t['with'] / t['without']:.3f}")
    print(f"memory per tool web view = {(m['with'] - m['without']) / 1024 / VIEWS:.1f} MiB")


if __name__ == "__main__":
    main()
