#!/usr/bin/env python3
"""Start-up as a user sees it: the full demo (tool web views included), laid
out as scripts/demo.sh lays it out, against a bare engine window showing the
demo's start page (bench/bare_view, 900 x 640), measured in the same run,
alternating.

For the demo:
- P1b, the first skinned frame: the time until a few pixels of the skin's
  corners, read back from the X server, show the skin's own colours;
- P1, the main page loaded: the trace's "loaded" line of "Main Web";
- P9, every page loaded: the main view's and every tool web view's;
- the PSS of the whole process tree at P9;
- the processor time the whole process tree has used at P1 and at P9.
For the bare window: T, the time to its page loaded, its PSS and processor
time then. The browser makes two choices for the engine that the bare window,
with Qt's defaults, does not: it draws its views in software where the display
renders OpenGL only in software (as Xvfb does), and it starts the engine
without Chromium's second, unsandboxed zygote. So the bare window is also run
with both (QT_QUICK_BACKEND=software, QTWEBENGINE_CHROMIUM_FLAGS=
--no-unsandboxed-zygote), and the demo's figures are given against it too:
what the skin costs beside the same choices. Prints the medians, their ratios
against T and the memory against the target (bare + 10 MiB + 9 MiB per tool
web view), with the load average.
The processor times show how much of a wait is work: on a machine of n
cores, a page cannot load sooner than the work done before it divided by n,
unless that work itself shrinks.

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/firstframe.py build [pairs] [before]

A second build (a change's before, say) is run in the same rounds.

Needs python3-xlib (Debian's, in /usr/lib/python3/dist-packages).
"""
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time

try:
    from Xlib import X, display
except ImportError:  # a Python of its own (pyenv, venv) does not see Debian's packages
    sys.path.append("/usr/lib/python3/dist-packages")
    from Xlib import X, display

from make_design import ROOT, copy_program
from startup import cpu_ms, pss_kib, tree

# Where the demo puts its window (its main dialog's Left and Top) and the
# points read from the screen: in the skin's corners, which nine-slice
# stretching keeps as they are, where no control covers the skin (point in
# the skin's image, point in the window).
WINDOW_AT = (120, 60)
SKIN_POINTS = [((44, 28), (44, 28)), ((52, 40), (52, 40)), ((380, 28), (780, 28)),
               ((452, 88), (852, 88)), ((4, 316), (4, 596)), ((472, 356), (872, 636))]
TIMEOUT = 60.0
# The choices the browser makes for the engine on this machine (see above).
BROWSERS_CHOICES = {"QT_QUICK_BACKEND": "software",
                    "QTWEBENGINE_CHROMIUM_FLAGS": "--no-unsandboxed-zygote"}


def bmp_pixel(path, x, y):
    """The RGB of one pixel of an uncompressed 24-bit, bottom-up BMP."""
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 24 or height <= 0:
        raise RuntimeError(f"{path}: not a bottom-up 24-bit BMP")
    stride = (width * 3 + 3) & ~3
    at = offset + (height - 1 - y) * stride + x * 3
    b, g, r = data[at:at + 3]
    return r, g, b


class Screen:
    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root

    def pixel(self, x, y):
        image = self.root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
        b, g, r = image.data[0], image.data[1], image.data[2]
        return r, g, b

    def shows(self, points):
        return all(self.pixel(x, y) == colour for (x, y), colour in points)


def lines_of(process, seen, start):
    """Records when each trace line arrived, on a thread of its own."""
    for line in process.stderr:
        seen.append((time.monotonic() - start, line))


def wait_for(seen, count_of, wanted, deadline):
    while time.monotonic() < deadline:
        if count_of(seen) >= wanted:
            return
        time.sleep(0.002)
    raise RuntimeError(f"timed out waiting for {wanted} lines: {[l for _, l in seen][-5:]}")


def loaded_lines(seen, browser=None):
    out = []
    for at, line in list(seen):
        if not line.startswith("veneer: loaded "):
            continue
        if " ok=1" not in line:
            raise RuntimeError("page did not load: " + line.strip())
        if browser is None or f" browser={browser} " in line:
            out.append(at)
    return out


def settle_and_measure(process):
    time.sleep(0.3)  # let the helpers settle before counting memory
    return pss_kib(tree(process.pid))


def start_traced(command, cwd, extra_env=None):
    """Starts command with the trace on; its lines are gathered, with their
    times, into the list returned beside the process and its start."""
    env = dict(os.environ, VENEER_TRACE="1", **(extra_env or {}))
    start = time.monotonic()
    process = subprocess.Popen(command, cwd=cwd, env=env, stderr=subprocess.PIPE,
                               stdout=subprocess.DEVNULL, text=True)
    seen = []
    threading.Thread(target=lines_of, args=(process, seen, start), daemon=True).start()
    return process, seen, start


def run_bare(command, cwd, extra_env=None):
    process, seen, start = start_traced(command, cwd, extra_env)
    try:
        wait_for(seen, lambda s: len(loaded_lines(s)), 1, start + TIMEOUT)
        cpu = cpu_ms(tree(process.pid))
        return {"T": loaded_lines(seen)[0], "cpu": cpu, "pss": settle_and_measure(process)}
    finally:
        process.kill()
        process.wait()


def run_demo(command, cwd, screen, points, views):
    process, seen, start = start_traced(command, cwd)
    try:
        frame = None
        while frame is None:
            if screen.shows(points):
                frame = time.monotonic() - start
            elif time.monotonic() - start > TIMEOUT:
                raise RuntimeError("the skin never showed")
        wait_for(seen, lambda s: len(loaded_lines(s, '"Main Web"')), 1, start + TIMEOUT)
        cpu_p1 = cpu_ms(tree(process.pid))
        wait_for(seen, lambda s: len(loaded_lines(s)), 1 + views, start + TIMEOUT)
        cpu_p9 = cpu_ms(tree(process.pid))
        main = loaded_lines(seen, '"Main Web"')
        window = [at for at, line in seen if line.startswith("veneer: window ")]
        return {"P1b": frame, "P1": main[0], "P9": max(loaded_lines(seen)),
                "window": window[-1] if window else float("nan"),
                "cpu P1": cpu_p1, "cpu P9": cpu_p9,
                "pss": settle_and_measure(process)}
    finally:
        process.kill()
        process.wait()
        # The screen must show no skin before the next run looks for it.
        while screen.shows(points):
            time.sleep(0.01)


def tool_views(design):
    """The tool web views the design makes at load (not the records of its states)."""
    with open(design) as f:
        lines = f.read().split("\n")
    first_state = lines.index("Object=State") if "Object=State" in lines else len(lines)
    return sum(1 for line in lines[:first_state] if line == "Object=Toolweb")


def median(runs, key):
    return statistics.median(r[key] for r in runs)


def lay_out(build, work, name):
    """The demo laid out as scripts/demo.sh lays it out, with build's program."""
    folder = os.path.join(work, name)
    shutil.copytree(os.path.join(ROOT, "demo"), folder)
    copy_program(build, folder)
    return folder


def report(name, runs, t, m_bare, cpu_bare, views, alike):
    m_demo = median(runs, "pss") / 1024
    print(f"{name}:")
    for key, what, target in (("P1b", "first skinned frame", 0.25),
                              ("P1", "main page loaded", 1.05),
                              ("P9", "every page loaded", 1.3), ("window", "trace line", None)):
        value = median(runs, key)
        goal = f" (target <= {target})" if target else ""
        print(f"  {key} {what}: {value * 1000:.0f} ms = {value / t:.3f} x T{goal}")
    limit = m_bare + 10 + 9 * views
    print(f"  memory at P9: {m_demo:.1f} MiB PSS, bare + {m_demo - m_bare:.1f} MiB "
          f"(target <= bare + {10 + 9 * views} MiB = {limit:.1f} MiB)")
    cores = len(os.sched_getaffinity(0))
    for key in ("P1", "P9"):
        cpu = median(runs, f"cpu {key}")
        print(f"  processor time at {key}: {cpu:.0f} ms = {cpu / cpu_bare:.2f} x the bare "
              f"window's; on {cores} cores at least {cpu / cores / 1000 / t:.2f} x T of work")
    t_alike, m_alike = median(alike, "T"), median(alike, "pss") / 1024
    print(f"  against the bare window with the browser's choices: "
          f"P1 {median(runs, 'P1') / t_alike:.3f}, P9 {median(runs, 'P9') / t_alike:.3f} x its T; "
          f"memory its + {m_demo - m_alike:.1f} MiB")


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 12
    builds = [build] + [os.path.abspath(other) for other in sys.argv[3:]]
    work = tempfile.mkdtemp(prefix="veneer-firstframe-")
    try:
        folders = [lay_out(b, work, f"demo{i}") for i, b in enumerate(builds)]
        views = tool_views(os.path.join(folders[0], "Config.KEL"))
        skin = os.path.join(folders[0], "Graphics", "skin-normal.bmp")
        points = [((WINDOW_AT[0] + wx, WINDOW_AT[1] + wy), bmp_pixel(skin, sx, sy))
                  for (sx, sy), (wx, wy) in SKIN_POINTS]
        screen = Screen()
        if screen.shows(points):
            raise RuntimeError("the screen shows the skin's colours before the run")
        bare = [os.path.join(build, "bench", "bare_view"),
                os.path.join(folders[0], "pages", "start.html")]
        loads = [os.getloadavg()[0]]
        run_bare(bare, folders[0])  # warm the file cache for all
        for folder in folders:
            run_demo([os.path.join(folder, "veneer")], folder, screen, points, views)
        results = {"bare": [], "bare alike": [], "demo": [[] for _ in folders]}
        for _ in range(pairs):
            results["bare"].append(run_bare(bare, folders[0]))
            results["bare alike"].append(run_bare(bare, folders[0], BROWSERS_CHOICES))
            for runs, folder in zip(results["demo"], folders):
                runs.append(run_demo([os.path.join(folder, "veneer")], folder, screen, points,
                                     views))
            loads.append(os.getloadavg()[0])
    finally:
        shutil.rmtree(work, ignore_errors=True)
    t = median(results["bare"], "T")
    m_bare = median(results["bare"], "pss") / 1024
    print(f"rounds: {pairs}, tool web views: {views}, load average (1 min) "
          f"{min(loads):.1f} to {max(loads):.1f}")
    cpu_bare = median(results["bare"], "cpu")
    print(f"bare engine window: T = {t * 1000:.0f} ms, {m_bare:.1f} MiB PSS, "
          f"processor time {cpu_bare:.0f} ms")
    alike = results["bare alike"]
    print(f"bare engine window with the browser's choices: "
          f"T = {median(alike, 'T') * 1000:.0f} ms, "
          f"{median(alike, 'pss') / 1024:.1f} MiB PSS, "
          f"processor time {median(alike, 'cpu'):.0f} ms")
    for name, runs in zip(builds, results["demo"]):
        report(name, runs, t, m_bare, cpu_bare, views, alike)


if __name__ == "__main__":
    main()
