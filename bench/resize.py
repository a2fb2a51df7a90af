#!/usr/bin/env python3
"""Resizing by the grip as a user sees it: the demo's window (the real
program, its pages loaded) sized by its grip under a window manager, the
pointer dragged by synthetic motion (XTest) at 191 px/s, one 1-px step at a
time (right and down, then back, twice), against a plain unskinned Qt window
of the same size and place (bench/plain_window) dragged the same way in the
same run, alternating.

For each drag, from another connection to the X server:
- the sizes that reached the screen: a size the window was configured to
  counts once its pixels were drawn at that size (a Damage event whose
  drawable has that size and whose area reaches its right or bottom edge)
  and, for the skinned window, its shape was set after the size came;
- the UI thread's processor time (its /proc schedstat), per size on screen;
- the program's memory (PSS, the program alone) a second after the drag,
  against before it: what the drag leaves held.
Prints medians per build, the rate in sizes a second and the ratios
against the plain window, with the load average.

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/resize.py build [rounds] [other-build]

Starts openbox where no window manager runs. Needs python3-xlib (Debian's).
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

try:
    from Xlib import X, display
    from Xlib.ext import damage, shape, xtest
except ImportError:  # a Python of its own (pyenv, venv) does not see Debian's packages
    sys.path.append("/usr/lib/python3/dist-packages")
    from Xlib import X, display
    from Xlib.ext import damage, shape, xtest

from firstframe import lay_out, loaded_lines, start_traced, tool_views, wait_for
from startup import pss_kib

RATE = 191.0  # pointer steps (pixels) a second
STEPS = 191  # one way: a second out, a second back
LAPS = 2
# The demo's grip (its Resize button, anchored right and bottom) from the
# window's bottom-right corner; the plain window takes a press anywhere.
GRIP_FROM_CORNER = (21, 17)
TIMEOUT = 60.0
QUIET = 0.4  # no new size for this long: the drag's work is done


def ui_thread_ns(pid):
    """The processor time the process's main thread has used, in ns."""
    with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
        return int(f.read().split()[0])


def window_of(d, pid):
    """The process's largest viewable top-level window (the panels that
    travel with the main window are smaller)."""
    pid_atom = d.intern_atom("_NET_WM_PID")
    found, frontier = [], [d.screen().root]
    while frontier:
        window = frontier.pop()
        for child in window.query_tree().children:
            frontier.append(child)
            prop = child.get_full_property(pid_atom, X.AnyPropertyType)
            if prop and prop.value[0] == pid and \
                    child.get_attributes().map_state == X.IsViewable:
                g = child.get_geometry()
                found.append((g.width * g.height, child))
    return max(found, key=lambda f: f[0])[1] if found else None


class Watcher(threading.Thread):
    """Gathers the window's configures, shape changes and drawing, in the
    order the X server did them, on a connection of its own."""

    def __init__(self, window_id):
        super().__init__(daemon=True)
        self.d = display.Display()
        self.d.damage_query_version()
        self.window = self.d.create_resource_object("window", window_id)
        self.window.change_attributes(event_mask=X.StructureNotifyMask)
        self.window.shape_select_input(1)
        self.damage = self.window.damage_create(damage.DamageReportRawRectangles)
        self.d.sync()
        self.events = []  # (time, kind, size)
        self.stop = False

    def run(self):
        configure = X.ConfigureNotify
        shaped = self.d.extension_event.ShapeNotify
        drawn = self.d.extension_event.DamageNotify
        while not self.stop:
            while self.d.pending_events():
                e = self.d.next_event()
                now = time.monotonic()
                if e.type == configure:
                    self.events.append((now, "size", (e.width, e.height)))
                elif e.type == shaped and e.shape_kind == shape.SK.Bounding:
                    self.events.append((now, "shape", None))
                elif e.type == drawn:
                    g, a = e.drawable_geometry, e.area
                    if a.x + a.width >= g.width or a.y + a.height >= g.height:
                        self.events.append((now, "drawn", (g.width, g.height)))
            time.sleep(0.0005)


def sizes_on_screen(events, shaped):
    """How many of the sizes the window went through reached the screen
    whole: drawn at that size and, for a shaped window, cut, after the size
    came and before the next one. The drag passes each size more than once;
    each pass counts."""
    count, current, cut, shown = 0, None, False, False
    for _, kind, size in events:
        if kind == "size":
            if size != current:
                current, cut, shown = size, False, False
        elif kind == "shape":
            cut = True
        elif kind == "drawn" and size == current and (cut or not shaped) and not shown:
            shown = True
            count += 1
    return count


def size_changes(events):
    sizes = [size for _, kind, size in events if kind == "size"]
    return sum(1 for a, b in zip([None] + sizes, sizes) if a != b)


def drag(d, grip, steps, laps):
    """Presses at grip and moves 1 px right and down per step at RATE, then
    back, laps times; releases. Returns the drag's start and end."""
    x, y = grip
    xtest.fake_input(d, X.MotionNotify, x=x, y=y)
    d.sync()
    time.sleep(0.3)
    xtest.fake_input(d, X.ButtonPress, 1)
    d.sync()
    time.sleep(0.3)  # the window manager takes the drag over
    start = time.monotonic()
    n = 0
    for lap in range(2 * laps):
        direction = 1 if lap % 2 == 0 else -1
        for _ in range(steps):
            n += 1
            while time.monotonic() < start + n / RATE:
                time.sleep(0.0002)
            x += direction
            y += direction
            xtest.fake_input(d, X.MotionNotify, x=x, y=y)
            d.flush()
    end = time.monotonic()
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()
    return start, end


def run_one(command, cwd, views, shaped):
    process, seen, _ = start_traced(command, cwd)
    try:
        wait_for(seen, lambda s: sum(l.startswith("veneer: window ") for _, l in s), 1,
                 time.monotonic() + TIMEOUT)
        if views is not None:  # the program: its pages loaded, as the user has them
            wait_for(seen, lambda s: len(loaded_lines(s)), 1 + views,
                     time.monotonic() + TIMEOUT)
        time.sleep(1.0)
        d = display.Display()
        window = window_of(d, process.pid)
        if window is None:
            raise RuntimeError("no window of the process")
        g = window.get_geometry()
        corner = window.translate_coords(d.screen().root, 0, 0)
        left, top = -corner.x, -corner.y
        grip = (left + g.width - GRIP_FROM_CORNER[0], top + g.height - GRIP_FROM_CORNER[1])
        watcher = Watcher(window.id)
        watcher.start()
        memory = pss_kib([process.pid])
        before = ui_thread_ns(process.pid)
        start, end = drag(d, grip, STEPS, LAPS)
        # The work the drag queued ends when no new size comes any more.
        while True:
            last = watcher.events[-1][0] if watcher.events else end
            if time.monotonic() - max(last, end) > QUIET:
                break
            time.sleep(0.05)
        ui_ms = (ui_thread_ns(process.pid) - before) / 1e6
        watcher.stop = True
        watcher.join()
        time.sleep(1.0)
        held = (pss_kib([process.pid]) - memory) / 1024
        events = [e for e in watcher.events if e[0] <= end + QUIET]
        shown = sizes_on_screen(events, shaped)
        configured = size_changes(events)
        return {"rate": shown / (end - start), "shown": shown, "configured": configured,
                "ui per size": ui_ms / max(shown, 1), "ui": ui_ms, "seconds": end - start,
                "held": held}
    finally:
        process.kill()
        process.wait()


def ensure_window_manager():
    d = display.Display()
    check = d.intern_atom("_NET_SUPPORTING_WM_CHECK")
    if d.screen().root.get_full_property(check, X.AnyPropertyType):
        return None
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    for _ in range(100):
        if d.screen().root.get_full_property(check, X.AnyPropertyType):
            return wm
        time.sleep(0.1)
    raise RuntimeError("openbox did not start")


def report(name, runs, floor):
    rate = statistics.median(r["rate"] for r in runs)
    ui = statistics.median(r["ui per size"] for r in runs)
    shown = statistics.median(r["shown"] for r in runs)
    configured = statistics.median(r["configured"] for r in runs)
    held = statistics.median(r["held"] for r in runs)
    line = (f"{name}: {rate:.1f} sizes a second on screen (target >= 60), "
            f"{ui:.2f} ms UI thread per size (target <= 12); "
            f"{shown:.0f} sizes shown of {configured:.0f} configured, "
            f"{2 * LAPS * STEPS} pointer steps; memory after the drag {held:+.1f} MiB")
    if floor:
        f_rate = statistics.median(r["rate"] for r in floor)
        f_ui = statistics.median(r["ui per size"] for r in floor)
        line += f"; {rate / f_rate:.2f} x the plain window's rate, {ui / f_ui:.2f} x its time"
    print(line)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    builds = [build] + [os.path.abspath(other) for other in sys.argv[3:]]
    wm = ensure_window_manager()
    work = tempfile.mkdtemp(prefix="veneer-resize-")
    try:
        folders = [lay_out(b, work, f"demo{i}") for i, b in enumerate(builds)]
        views = tool_views(os.path.join(folders[0], "Config.KEL"))
        plain = [os.path.join(build, "bench", "plain_window")]
        loads = [os.getloadavg()[0]]
        floor, results = [], [[] for _ in folders]
        for _ in range(rounds):
            floor.append(run_one(plain, work, None, False))
            for runs, folder in zip(results, folders):
                runs.append(run_one([os.path.join(folder, "veneer")], folder, views, True))
            loads.append(os.getloadavg()[0])
    finally:
        shutil.rmtree(work, ignore_errors=True)
        if wm:
            wm.kill()
            wm.wait()
    print(f"rounds: {rounds}, load average (1 min) {min(loads):.1f} to {max(loads):.1f}, "
          f"{len(os.sched_getaffinity(0))} cores")
    report("plain window", floor, None)
    for name, runs in zip(builds, results):
        report(name, runs, floor)


if __name__ == "__main__":
    main()
