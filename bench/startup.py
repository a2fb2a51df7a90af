#!/usr/bin/env python3
"""Whole-process start-up of the browser on the demo design against a bare
engine window showing the same page, measured in the same run, alternating.

For each run: the time from starting the process to its "veneer: loaded"
trace line, and the memory of the whole process tree (PSS, summed over the
program and the engine's helper processes) at that moment. Run under an X
server (xvfb-run); prints the medians and their ratios.

    xvfb-run -a python3 bench/startup.py build [pairs]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from make_design import ROOT, without_tool_webs


def tree(pid):
    """The process and all its descendants."""
    pids, frontier = [pid], [pid]
    while frontier:
        parent = frontier.pop()
        try:
            with open(f"/proc/{parent}/task/{parent}/children") as f:
                children = [int(c) for c in f.read().split()]
        except OSError:
            children = []
        pids += children
        frontier += children
    return pids


def cpu_ms(pids):
    """The processor time (user and system) the processes have used so far."""
    ticks = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            ticks += int(fields[11]) + int(fields[12])  # utime, stime
        except (OSError, IndexError, ValueError):
            pass
    return ticks * 1000 / os.sysconf("SC_CLK_TCK")


def pss_kib(pids):
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/smaps_rollup") as f:
                for line in f:
                    if line.startswith("Pss:"):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total


def run(command, cwd, loads=1):
    """Starts the command and waits for loads of its "veneer: loaded" lines;
    gives the time to the last of them, and the PSS and the number of
    processes of the process tree then."""
    env = dict(os.environ, VENEER_TRACE="1")
    start = time.monotonic()
    process = subprocess.Popen(command, cwd=cwd, env=env, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    try:
        seen = 0
        for line in process.stderr:
            if line.startswith("veneer: loaded "):
                if " ok=1" not in line:
                    raise RuntimeError("page did not load: " + line.strip())
                seen += 1
                if seen < loads:
                    continue
                elapsed = time.monotonic() - start
                time.sleep(0.3)  # let the helpers settle before counting memory
                pids = tree(process.pid)
                return elapsed, pss_kib(pids), len(pids)
        raise RuntimeError(f"{command[0]} ended without loading")
    finally:
        process.kill()
        process.wait()


def design_folder(lines, pages=()):
    """A copy of the demo folder with the given design lines and extra
    (name, html) pages; the caller removes it."""
    folder = tempfile.mkdtemp(prefix="veneer-bench-")
    shutil.rmtree(folder)
    shutil.copytree(os.path.join(ROOT, "demo"), folder)
    with open(os.path.join(folder, "Config.KEL"), "w", newline="\n") as f:
        f.write("\n".join(lines))
    for name, html in pages:
        with open(os.path.join(folder, "pages", name), "w") as f:
            f.write(html)
    return folder


def demo_lines():
    with open(os.path.join(ROOT, "demo", "Config.KEL")) as f:
        return f.read().split("\n")


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    # One page against one page: the demo's tool web views load pages of
    # their own, which bench/toolweb.py measures.
    demo = design_folder(without_tool_webs(demo_lines()))
    page = os.path.join(demo, "pages", "start.html")
    veneer = [os.path.join(build, "veneer")]
    bare = [os.path.join(build, "bench", "bare_view"), page]
    results = {"veneer": [], "bare": []}
    try:
        run(bare, demo)  # warm the file cache for both
        for _ in range(pairs):
            results["bare"].append(run(bare, demo))
            results["veneer"].append(run(veneer, demo))
    finally:
        shutil.rmtree(demo, ignore_errors=True)
    t_bare = statistics.median(r[0] for r in results["bare"])
    t_veneer = statistics.median(r[0] for r in results["veneer"])
    m_bare = statistics.median(r[1] for r in results["bare"])
    m_veneer = statistics.median(r[1] for r in results["veneer"])
    print(f"pairs: {pairs}")
    print(f"bare engine window: {t_bare * 1000:.0f} ms, {m_bare / 1024:.1f} MiB PSS")
    print(f"veneer on the demo: {t_veneer * 1000:.0f} ms, {m_veneer / 1024:.1f} MiB PSS")
    print(f"time ratio veneer / bare = {t_veneer / t_bare:.3f}")
    print(f"memory difference veneer - bare = {(m_veneer - m_bare) / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
