#!/usr/bin/env python3
"""What the browser has loaded by its first frame: the demo, laid out as
scripts/demo.sh lays it out (the program and its sound module beside the
design), read at the trace's "window" line, which the first frame sends.
Prints, for each run, the time to that line, the shared objects mapped then
(/proc/PID/maps) and the resident memory (VmRSS), then the medians and the
shared objects of the first run. With a second build, the two alternate and
the shared objects only one of them has are listed.

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/loaded.py build [runs] [other-build]
"""
import os
import shutil
import statistics
import sys
import tempfile

from make_design import ROOT, copy_program
from scale import at_window


def lay_out(build, work, name):
    """A copy of the demo with the build's program and modules beside it."""
    folder = os.path.join(work, name)
    shutil.copytree(os.path.join(ROOT, "demo"), folder)
    copy_program(build, folder)
    return folder


def loaded(process, seconds):
    with open(f"/proc/{process.pid}/maps") as f:
        maps = f.read()
    with open(f"/proc/{process.pid}/status") as f:
        rss = next(int(line.split()[1]) for line in f if line.startswith("VmRSS"))
    libs = {os.path.basename(line.split()[-1]) for line in maps.splitlines()
            if ".so" in line.split()[-1]}
    return {"at": seconds, "libs": libs, "rss": rss}


def run(folder):
    return at_window(folder, loaded)


def main():
    builds = [os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    if len(sys.argv) > 3:
        builds.append(os.path.abspath(sys.argv[3]))
    work = tempfile.mkdtemp(prefix="veneer-loaded-")
    try:
        folders = [lay_out(b, work, f"demo{i}") for i, b in enumerate(builds)]
        for folder in folders:
            run(folder)  # warm the file cache
        results = [[] for _ in builds]
        loads = [os.getloadavg()[0]]
        for _ in range(runs):
            for folder, result in zip(folders, results):
                result.append(run(folder))
            loads.append(os.getloadavg()[0])
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"runs: {runs}, load average (1 min) {min(loads):.1f} to {max(loads):.1f}")
    for build, result in zip(builds, results):
        print(f"{build}: first frame {statistics.median(r['at'] for r in result) * 1000:.0f} ms, "
              f"{statistics.median(len(r['libs']) for r in result):.0f} shared objects, "
              f"VmRSS {statistics.median(r['rss'] for r in result) / 1024:.1f} MiB")
    if len(builds) == 2:
        first, second = results[0][0]["libs"], results[1][0]["libs"]
        print("only in the first:", " ".join(sorted(first - second)) or "-")
        print("only in the second:", " ".join(sorted(second - first)) or "-")
    else:
        print("\n".join(sorted(results[0][0]["libs"])))


if __name__ == "__main__":
    main()
