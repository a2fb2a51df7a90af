#!/usr/bin/env python3
"""The hostile designs, images and files the browser must survive, each run
in the real program under /usr/bin/time -v: prints how each run ended, how
long it took and its peak memory (the program's maximum resident set).

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/hostile.py build [2,3]

The second argument runs only the numbered groups it lists.
"""
import os
import re
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import zlib
import time

from make_design import ROOT

MAIN = ["Object=MainDialog", "Width=400", "Height=300", "NormalState=Normal", "end"]


def button(folder, name, top, target, command, parameter, left="0"):
    # A button's image is found from the program's folder, so it is named
    # in full.
    return ["Object=Button", f"Name={name}", "Parent=Main Dialog",
            f"Mask={os.path.join(folder, 'Graphics', 'b.bmp')}",
            "Alignment=left,top", f"Left={left}", f"Top={top}", "ZOrder=99", "Sound=<NoSound>",
            "Object=Action", f"Target={target}", f"Command={command}",
            f"Parameter={parameter}", "end", "end"]


def placed(name, top, left="0"):
    """A state's record of a button: a button takes its image and size when
    a state places it."""
    return ["Object=Button", f"Name={name}", f"Left={left}", f"Top={top}", "end"]


def bmp(width, height, rows=b""):
    return (b"BM" + struct.pack("<IHHI", 54 + len(rows), 0, 0, 54) +
            struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0,
                        0) + rows)


def jpeg_claiming(folder, width, height):
    small = os.path.join(folder, "small.jpg")
    subprocess.run(["convert", "-size", "8x8", "xc:#102030", small], check=True)
    data = bytearray(open(small, "rb").read())
    frame = data.index(b"\xff\xc0")
    data[frame + 5:frame + 9] = struct.pack(">HH", height, width)
    return bytes(data)


def jpeg_of_scans(folder, size, total):
    """A progressive JPEG of size x size whose last scan is repeated until
    the file holds `total` bytes: a few bytes a scan, each a pass over the
    whole image."""
    plain = os.path.join(folder, "progressive.jpg")
    subprocess.run(["convert", "-size", f"{size}x{size}", "xc:#102030", "-interlace", "JPEG",
                    plain], check=True)
    data = open(plain, "rb").read()
    last, end = data.rindex(b"\xff\xda"), data.rindex(b"\xff\xd9")
    scan = data[last:end]
    repeats = max(0, (total - len(data)) // len(scan))
    return data[:end] + scan * repeats + data[end:], repeats


def jpeg_progressive_claiming(folder, width, height):
    """A progressive JPEG of 8 x 8 whose header claims width x height: the
    decoder sets up the coefficients of the whole image before the data
    runs out."""
    small = os.path.join(folder, "small-progressive.jpg")
    subprocess.run(["convert", "-size", "8x8", "xc:#102030", "-interlace", "JPEG", small],
                   check=True)
    data = bytearray(open(small, "rb").read())
    frame = data.index(b"\xff\xc2")
    data[frame + 5:frame + 9] = struct.pack(">HH", height, width)
    return bytes(data)


def png_of(width, height, pixel=b"\x10\x20\x30\xff"):
    """A real RGBA PNG of one colour: small on disk, width x height decoded."""
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    packer = zlib.compressobj(9)
    row = b"\0" + pixel * width
    data = b"".join(packer.compress(row) for _ in range(height)) + packer.flush()
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0,
                                                                0, 0)) +
            chunk(b"IDAT", data) + chunk(b"IEND", b""))


def bmp_rle8(width, height):
    """A real run-length BMP of 8 bits: runs of 255 pixels, so a few bytes a
    row."""
    row = bytearray()
    left = width
    while left > 0:
        run = min(255, left)
        row += bytes((run, 1))
        left -= run
    rows = (bytes(row) + b"\0\0") * height + b"\0\1"
    palette = b"\x40\x30\x20\0" + b"\0" * 4 * 255
    offset = 54 + len(palette)
    return (b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset) +
            struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 1, len(rows), 2835, 2835, 256,
                        0) + palette + rows)


def write(folder, lines=None, files=None):
    os.makedirs(os.path.join(folder, "Graphics"), exist_ok=True)
    # A 26 x 26 button image and a 400 x 300 skin.
    with open(os.path.join(folder, "Graphics", "b.bmp"), "wb") as f:
        f.write(bmp(26, 26, b"\x80" * (26 * 3 + 2) * 26))
    with open(os.path.join(folder, "Graphics", "skin.bmp"), "wb") as f:
        f.write(bmp(400, 300, b"\x40" * 1200 * 300))
    for name, data in (files or {}).items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    if lines is not None:
        with open(os.path.join(folder, "Config.KEL"), "wb") as f:
            f.write("\r\n".join(["h", ""] + lines).encode("cp1252") + b"\r\n")


BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
GROUPS = sys.argv[2].split(",") if len(sys.argv) > 2 else None
# A design that cannot be read is reported on this line (and in a message
# box that waits for the user).
REPORTED = "Config.KEL:"


def program_pid(timer_pid):
    """The browser's process id under /usr/bin/time."""
    return subprocess.run(["pgrep", "-P", str(timer_pid), "-x", "veneer"], capture_output=True,
                          text=True).stdout.split()[0]


def run(name, folder, until, clicks=(), count=1, seconds=120, linger=0, keys=(), after=None):
    """Runs the browser in folder until `count` lines of its standard error
    start with `until` (and `linger` seconds more, for the windows to be
    shown and painted), clicking the buttons at the given tops and then
    pressing the keys (xdotool key names, a second apart) once the window
    is shown, or once a line starts with `after`."""
    if GROUPS is not None and name.split()[0] not in GROUPS:
        return None
    env = dict(os.environ, VENEER_TRACE="1", HOME=folder, XDG_DATA_HOME=folder,
               XDG_CONFIG_HOME=os.path.join(folder, ".config"))
    start = time.monotonic()
    timed = subprocess.Popen(["/usr/bin/time", "-v", os.path.join(BUILD, "veneer")],
                             cwd=folder, env=env, stderr=subprocess.PIPE, text=True,
                             errors="replace")
    lines, seen, window, matched, ready = [], [0], [], [], []

    def read():
        for line in timed.stderr:
            lines.append(line)
            if after and line.startswith(after):
                ready.append(line)
            if line.startswith("veneer: window ") and not window:
                fields = dict(f.split("=", 1) for f in line.split()[2:])
                window.append((int(fields["x"]), int(fields["y"])))
            if line.startswith(until):
                seen[0] += 1
                matched.append(line.strip())

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    ended = "ended by itself"
    try:
        if clicks or keys:
            while (not window or (after and not ready)) and \
                    time.monotonic() - start < seconds and timed.poll() is None:
                time.sleep(0.05)
            time.sleep(1)
            for top in clicks:
                x, y = window[0]
                subprocess.run(["xdotool", "mousemove", str(x + 13), str(y + top + 13), "click",
                                "1"], check=True)
                time.sleep(1)
            for key in keys:
                # To the program's newest window (a dialog), as the desktop
                # would give it the focus.
                shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                        program_pid(timed.pid)], capture_output=True,
                                       text=True).stdout.split()
                if shown:
                    subprocess.run(["xdotool", "windowfocus", max(shown, key=int)])
                subprocess.run(["xdotool", "key", *key.split()], check=True)
                time.sleep(1)
        while seen[0] < count and timed.poll() is None:
            if time.monotonic() - start > seconds:
                ended = "timed out"
                break
            time.sleep(0.05)
        elapsed = time.monotonic() - start
        if seen[0] >= count:
            ended = f"reached '{until.strip()}'"
            time.sleep(linger)
    finally:
        children = subprocess.run(["pgrep", "-P", str(timed.pid)], capture_output=True,
                                  text=True).stdout.split()
        for pid in children:
            subprocess.run(["kill", pid])
        timed.wait()
        reader.join(5)
    run.elapsed = elapsed
    text = "".join(lines)
    peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1))
    message = [l.strip() for l in lines if "Config.KEL" in l and not l.startswith("veneer:")]
    print(f"{name}: {ended} after {elapsed:.1f} s, peak {peak / 1024:.0f} MiB"
          + (f"; message of {len(message[0])} characters: {message[0][:90]}" if message else ""))
    if until.startswith("veneer: print"):
        for line in matched:
            print("   ", line[:60] + " ... " + line[-30:])
    errors = [l for l in lines if l.startswith("veneer: error where=memory")]
    if errors:
        print(f"    {len(errors)} memory refusals, the first: {errors[0].strip()[:110]}")
    return peak / 1024


# The peak resident memory that no design within the limits may pass.
TARGET_MIB = 600 * 1000 ** 2 / 1024 ** 2
# Seconds after the window line, for every window to be shown and painted
# (back buffers, the window system's buffers) before the peak is read.
LINGER = 3


def everywhere(big, panels=3, buttons=4, keyed=False):
    """A design showing the image `big` (or, for a list, each in turn) as the
    main skin, the skins of `panels` panels and the four images of each of
    `buttons` buttons; with `keyed`, each its own colour key, so that no two
    share a keyed copy."""
    images = big if isinstance(big, list) else [big]
    pick = lambda index: images[index % len(images)]
    key = lambda index: [f"InvisibleColor={index * 4099 + 1}"] if keyed else []
    lines = []
    for index in range(panels):
        lines += ["Object=Panel", f"Name=P{index}", "Style=Free", f"Bitmap={pick(index + 1)}",
                  *key(index + 1), "Visible=1", "end"]
    for index in range(buttons):
        name = pick(index + panels + 1)
        lines += ["Object=Button", f"Name=B{index}", "Parent=Main Dialog", f"Mask={name}",
                  f"Touched={name}", f"Pressed={name}", f"Disabled={name}",
                  *key(index + panels + 1), "end"]
    return (["Object=MainDialog", "Width=400", "Height=300", "NormalState=Normal", *key(0),
             "end"] + lines +
            ["Object=State", "Normal", "Object=MainDialog", f"Bitmap={pick(0)}", "end",
             "endState"])


def memory_group(work, folder):
    """Group 8: the worst inputs within the limits, each against the 600 MB
    target and against the demo in the same run."""
    floor_folder = os.path.join(work, "demo")
    shutil.copytree(os.path.join(ROOT, "demo"), floor_folder)
    floor = run("8 the demo (the floor)", floor_folder, "veneer: window ", linger=LINGER)
    if floor is None:
        return
    peaks = []

    f = folder("extent")
    hi, lo = "2000000000", "-2000000000"
    sized = lambda kind, extra=(): (["Object=" + kind, *extra, f"Left={lo}", f"Top={lo}",
                                     f"Width={hi}", f"Height={hi}", "end"])
    write(f, ["Object=MainDialog", f"Width={hi}", f"Height={hi}",
              f"NormalState=Normal,{hi},{hi}", f"PoppedState=Compact,{hi},{hi}", "end"] +
          sized("Web") +
          sum((sized("Toolweb", [f"Name=T{i}", "Parent=Main Dialog", "Startpage=about:blank"])
               for i in range(3)), []) +
          sized("Edit", ["Name=E", "Parent=Main Dialog"]) +
          sized("Label", ["Name=L", "Parent=Main Dialog", "Style=Custom Text", "Text=x"]) +
          ["Object=State", "Normal", "Object=MainDialog", "Bitmap=Graphics\\skin.bmp",
           f"ILeft={lo}", f"ITop={lo}", f"IRight={hi}", f"IBottom={hi}", "end", "endState",
           "Object=State", "Compact", "Object=MainDialog", "Bitmap=Graphics\\skin.bmp", "end",
           "endState"])
    peaks.append(("every kind that sizes a window at the extent bound",
                  run("8 every kind that sizes a window at the extent bound", f,
                      "veneer: window ", linger=LINGER)))

    images = (("a JPEG declaring 8192 x 4096", "jpg", jpeg_claiming(work, 8192, 4096)),
              ("a JPEG declaring 16384 x 2048", "jpg", jpeg_claiming(work, 16384, 2048)),
              ("a progressive JPEG declaring 8192 x 4096", "jpg",
               jpeg_progressive_claiming(work, 8192, 4096)),
              ("a PNG of 8192 x 4096", "png", png_of(8192, 4096)),
              ("a run-length BMP of 8192 x 4096", "bmp", bmp_rle8(8192, 4096)))
    for index, (what, extension, data) in enumerate(images):
        f = folder(f"everywhere{index}")
        name = f"Graphics\\big.{extension}"
        write(f, everywhere(name), {f"Graphics/big.{extension}": data})
        label = (f"{what} ({len(data)} bytes) as the skin, 3 panels' skins and the images "
                 "of 4 buttons")
        peaks.append((label, run("8 " + label, f, "veneer: window ", linger=LINGER)))

    f = folder("many-panels")
    write(f, everywhere("Graphics\\big.jpg", panels=40, buttons=0, keyed=True),
          {"Graphics/big.jpg": jpeg_claiming(work, 8192, 4096)})
    label = "40 panels and the skin, one JPEG declaring 8192 x 4096, each its own colour key"
    peaks.append((label, run("8 " + label, f, "veneer: window ", linger=LINGER)))

    f = folder("many-images")
    files = {f"Graphics/big{i}.jpg": jpeg_claiming(work, 8192 - i, 4096) for i in range(6)}
    write(f, everywhere([f"Graphics\\big{i}.jpg" for i in range(6)], panels=8, buttons=8,
                        keyed=True), files)
    label = "6 JPEGs declaring 8192 x 4096 over the skin, 8 panels and 8 buttons, each keyed"
    peaks.append((label, run("8 " + label, f, "veneer: window ", linger=LINGER)))

    f = folder("many-keyed")
    colours = [(16 + 8 * i, 32, 48) for i in range(6)]
    files = {f"Graphics/big{i}.png": png_of(8192, 4096, bytes(c) + b"\xff")
             for i, c in enumerate(colours)}
    lines = everywhere([f"Graphics\\big{i}.png" for i in range(6)], panels=8, buttons=8)
    # Each record keyed by the colour its image is made of: every keyed copy
    # differs from its image.
    keyed, index = [], 0
    for line in lines:
        keyed.append(line)
        if line == "Object=MainDialog" or line == "Object=Panel" or line == "Object=Button":
            r, g, b = colours[index % 6]
            keyed.append(f"InvisibleColor={b << 16 | g << 8 | r}")
            index += 1
    write(f, keyed, files)
    label = "6 PNGs of 8192 x 4096 over the skin, 8 panels and 8 buttons, each keyed by its colour"
    peaks.append((label, run("8 " + label, f, "veneer: window ", linger=LINGER)))

    print(f"\ngroup 8 against the target ({TARGET_MIB:.0f} MiB) and the demo ({floor:.0f} MiB):")
    for label, peak in peaks:
        print(f"  {peak:6.0f} MiB  {peak / floor:5.2f}x the demo  "
              f"{'within' if peak <= TARGET_MIB else 'OVER'}  {label}")


def settings_file(folder, group, count, length):
    """The settings store of a browser that remembers `count` texts of
    `length` characters, as keys of `group` ("General" the old keys)."""
    store = os.path.join(folder, ".config", "Quorix")
    os.makedirs(store, exist_ok=True)
    with open(os.path.join(store, "veneer.conf"), "w") as f:
        f.write(f"[{group}]\n")
        for index in range(count):
            f.write(f"E{index}={'t' * length}\n")


def remembered_group(folder, rounds=5):
    """The first start after an upgrade: 300 remembered texts of 32,000
    characters (a settings file of 9.8 MB) under the old keys, against the
    same texts already in their group (the floor); alternating rounds, each
    from a fresh settings file, medians of the time to the window."""
    if GROUPS is not None and "10" not in GROUPS:
        return
    edits = []
    for index in range(300):
        edits += ["Object=Edit", f"Name=E{index}", "Style=Registry Buffered", "end"]
    times = {"in their group": [], "under the old keys": []}
    for round_ in range(rounds):
        for group, label in (("Remembered%20Texts", "in their group"),
                             ("General", "under the old keys")):
            f = folder(f"remembered-{round_}-{group[:7]}")
            write(f, MAIN + edits + ["Object=State", "Normal", "endState"])
            settings_file(f, group, 300, 32000)
            run(f"10 300 remembered texts of 32,000 characters {label}", f, "veneer: window ")
            times[label].append(run.elapsed)
    floor, old = (statistics.median(times[k]) for k in ("in their group", "under the old keys"))
    print(f"    medians of {rounds}: {old:.2f} s under the old keys, {floor:.2f} s in their group: "
          f"{old / floor:.2f}x (target <= 1.1x)")


def alert_group(folder):
    """A page that calls alert() again on every dismissal: the user takes the
    choice offered with the second dialog (Shift+Tab to it, Space, Enter),
    and the page's loop goes on with no dialogs; then a window closed by its
    skin's Exit button while an alert waits."""
    page = (b"<title>alerts</title><script>let n = 0; function again() { alert('again ' + n++); "
            b"setTimeout(again, 0); } setTimeout(again, 500);</script>")
    f = folder("alerts")
    write(f, MAIN + ["Object=Web", f"Startpage={f}/alerts.html", "end"] +
          ["Object=State", "Normal", "Object=Web", "Left=0", "Top=40", "Width=400",
           "Height=260", "end", "endState"], {"alerts.html": page})
    run("11 an alert loop left by the offered choice", f, "veneer: page-dialog ", count=2,
        keys=("Return", "shift+Tab", "space", "Return"), after="veneer: loaded ", linger=5)
    f = folder("alerts-exit")
    write(f, MAIN + ["Object=Web", f"Startpage={f}/alerts.html", "end"] +
          button(f, "X", 0, "Main Dialog", "Exit", "") +
          ["Object=State", "Normal", "Object=Web", "Left=0", "Top=40", "Width=400",
           "Height=260", "end"] + placed("X", 0) + ["endState"], {"alerts.html": page})
    run("11 an alert loop, the window closed by its Exit button", f, "veneer: never",
        clicks=(0,), after="veneer: loaded ", seconds=30)


def main():
    work = tempfile.mkdtemp(prefix="veneer-hostile-")
    try:
        def folder(name):
            path = os.path.join(work, name)
            os.makedirs(path)
            return path

        f = folder("print")
        title = "\u6f22" * 130
        write(f, MAIN + ["Object=Web", f"Startpage={f}/long.html", "Left=40", "Top=0",
                         "Width=300", "Height=200", "end"] +
              button(f, "P", 100, "Main Web", "Print", "") +
              ["Object=State", "Normal"] + placed("P", 100) + ["endState"],
              {"long.html": f"<html><head><title>{title}</title></head><body>x</body></html>"
               .encode()})
        run("1 second print of a long CJK title", f, "veneer: print ", clicks=(100, 100),
            count=2)

        for index, (name, data) in enumerate((("2 JPEG claiming 16000 x 16000 as the skin",
                            jpeg_claiming(work, 16000, 16000)),
                           ("2 JPEG claiming 65500 x 65500 as the skin",
                            jpeg_claiming(work, 65500, 65500)),
                           ("2 BMP 1 x 33554432 as the skin", bmp(1, 33554432, b"\0" * 6)))):
            f = folder(f"image{index}")
            extension = "jpg" if data.startswith(b"\xff\xd8") else "bmp"
            write(f, ["Object=Bitmaps", f"Graphics\\hostile.{extension}", "end"] + MAIN +
                  ["Object=State", "Normal", "Object=MainDialog",
                   f"Bitmap=Graphics\\hostile.{extension}", "end", "endState"],
                  {f"Graphics/hostile.{extension}": data})
            run(name + f" ({len(data)} bytes)", f, "veneer: window ")

        for index, total in enumerate((0, 50 * 1024, 200 * 1024)):
            data, repeats = jpeg_of_scans(work, 1024, total)
            f = folder(f"scans{index}")
            write(f, MAIN + ["Object=State", "Normal", "Object=MainDialog",
                             "Bitmap=Graphics\\hostile.jpg", "end", "endState"],
                  {"Graphics/hostile.jpg": data})
            run(f"2 progressive JPEG 1024 x 1024 with {repeats} more scans as the skin "
                f"({len(data)} bytes)", f, "veneer: window ")

        f = folder("sizes")
        lo, hi = "-2147483648", "2147483647"
        write(f, ["Object=MainDialog", "Width=2000000000", "Height=2000000000",
                  "NormalState=Normal,2000000000,2000000000", "end",
                  "Object=Web", f"Left={lo}", f"Top={hi}", f"Width={hi}", f"Height={hi}", "end"] +
              button(f, "B", 0, "Main Web", "Back", "", left=hi) +
              ["Object=State", "Normal", "Object=MainDialog", "Bitmap=Graphics\\skin.bmp",
               f"ILeft={lo}", f"ITop={lo}", f"IRight={hi}", f"IBottom={hi}", "end", "endState"])
        run("3 sizes at the integer limits", f, "veneer: window ")

        f = folder("large-everywhere")
        data = jpeg_claiming(work, 8192, 4096)
        big = "Graphics\\big.jpg"
        buttons = []
        for index in range(4):
            buttons += ["Object=Button", f"Name=B{index}", "Parent=Main Dialog", f"Mask={big}",
                        f"Touched={big}", f"Pressed={big}", f"Disabled={big}", "end"]
        panels = []
        for index in range(3):
            panels += ["Object=Panel", f"Name=P{index}", "Style=Free", f"Bitmap={big}",
                       "Visible=1", "end"]
        write(f, MAIN + panels + buttons +
              ["Object=State", "Normal", "Object=MainDialog", f"Bitmap={big}", "end",
               "endState"], {"Graphics/big.jpg": data})
        run(f"3 a JPEG of {len(data)} bytes declaring 8192 x 4096 as the skin, 3 panels' skins "
            "and the images of 4 buttons", f, "veneer: window ")

        f = folder("expand")
        state = "s" * (1024 * 1024)
        write(f, ["Object=MainDialog", "Width=400", "Height=300", f"NormalState={state}", "end"] +
              button(f, "E", 100, "Main Web", "Navigate to Target", "<_state_>" * 1000) +
              ["Object=State", state] + placed("E", 100) + ["endState"])
        run("4 a 1 MB state name expanded 1,000 times", f, "veneer: error where=expand",
            clicks=(100,))

        f = folder("fifo")
        os.mkfifo(os.path.join(f, "Config.KEL"))
        run("5 a FIFO named Config.KEL", f, REPORTED, seconds=30)
        f = folder("huge")
        with open(os.path.join(f, "Config.KEL"), "wb") as big:
            big.truncate(2 * 1024 ** 3)
        run("5 a sparse design of 2 GiB", f, REPORTED, seconds=30)
        f = folder("proc")
        os.symlink("/proc/self/status", os.path.join(f, "Config.KEL"))
        run("5 a design the system reports as 0 bytes (/proc)", f, "veneer: window ")

        for name, args in (("6 20,000 bitmap entries, folder present",
                            ["--bitmaps", "20000", "--bitmap-folder", "Pictures"]),
                           ("6 20,000 bitmap entries, folder missing", ["--bitmaps", "20000"]),
                           ("6 8,000 buttons, placed by the normal state",
                            ["--buttons", "8000"]),
                           ("6 8,000 buttons that no state places", ["--buttons", "8000",
                                                                     "--unplaced"])):
            f = os.path.join(work, name[2:].replace(" ", "-").replace(",", ""))
            subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_design.py"), f,
                            *args], check=True)
            run(name, f, "veneer: window ", seconds=300)

        f = folder("message")
        write(f, ["Object=MainDialog", "Width=7" + "x" * (10 * 1024 * 1024), "end"])
        run("7 a 10 MB bad value", f, REPORTED, seconds=60)

        f = folder("huge-views")
        huge = ["Left=0", "Top=0", f"Width={hi}", f"Height={hi}", "end"]
        write(f, MAIN + ["Object=Web", f"Startpage={f}/page.html", "end", "Object=Toolweb",
                         "Name=T", "Parent=Main Dialog", f"Startpage={f}/page.html", "end",
                         "Object=State", "Normal", "Object=Web"] + huge +
              ["Object=Toolweb", "Name=T", "Alignment=left,top"] + huge + ["endState"],
              {"page.html": b"<title>huge</title>"
                            b"<body style='background:linear-gradient(red,blue)'>x</body>"})
        run("9 a main web view and a tool web view of 2,147,483,647 x 2,147,483,647 in a state, "
            "their pages loaded", f, "veneer: loaded browser=T", linger=8)

        remembered_group(folder)
        alert_group(folder)
        memory_group(work, folder)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
