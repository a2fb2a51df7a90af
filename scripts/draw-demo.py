#!/usr/bin/env python3
"""Draws the demo design's skins, placeholder image and sounds.

Pure Python (no imaging library): the skins are 24-bit Windows bitmaps whose
invisible colour is magenta (255, 0, 255); the sounds are 16-bit mono waves.
Every skin, button and panel image also comes as NAME@2x.bmp, drawn at twice
the resolution for Hi-DPI screens: the pictures are functions of the point
in design pixels, asked at each device pixel's centre.
Run from anywhere: writes into demo/.
"""
import math
import os
import struct
import wave

DEMO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo")
KEY = (255, 0, 255)


def write_bmp(path, width, height, pixel, scale=1):
    """A width x height picture (design pixels) at scale device pixels to a
    design pixel; pixel(x, y) gives the colour at a point in design pixels."""
    width, height = width * scale, height * scale
    row_bytes = (width * 3 + 3) // 4 * 4
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel((x + 0.5) / scale, (y + 0.5) / scale)
            row += bytes((b, g, r))
        row += b"\0" * (row_bytes - len(row))
        data += row
    header = b"BM" + struct.pack("<IHHI", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def write_both(path, width, height, pixel):
    """The image and its @2x sibling."""
    write_bmp(path, width, height, pixel)
    stem, extension = os.path.splitext(path)
    write_bmp(stem + "@2x" + extension, width, height, pixel, 2)


def in_round_rect(x, y, left, top, right, bottom, radius):
    """Whether the point (x, y) lies inside the rounded rectangle (left, right) x (top, bottom)."""
    if x <= left or x >= right or y <= top or y >= bottom:
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def skin(width, height, theme):
    """A skin with a tab on its top edge, rounded corners, a title band that
    shades from top to bottom, a flat middle that stretches, and a framed
    well for the browsing area."""
    tab = theme["tab"]
    well = theme["well"]
    title_bottom = theme["title_bottom"]

    def pixel(x, y):
        body = in_round_rect(x, y, 0, tab[3] - 6, width, height, theme["radius"])
        in_tab = in_round_rect(x, y, tab[0], tab[1], tab[2], tab[3] + 12, 10)
        if not (body or in_tab):
            return KEY
        if in_tab and not body:
            # The tab: the accent colour with a lighter rim along its top.
            return mix(theme["accent"], (255, 255, 255), 0.35) if y < tab[1] + 3 else theme["accent"]
        if well[0] < x < well[2] and well[1] < y < well[3]:
            inner = well[0] + 2 < x < well[2] - 2 and well[1] + 2 < y < well[3] - 2
            return theme["well_fill"] if inner else theme["well_rim"]
        if y < title_bottom:
            t = (y - 0.5 - (tab[3] - 6)) / max(1, title_bottom - (tab[3] - 6))
            colour = mix(theme["title_top"], theme["title_end"], max(0.0, min(1.0, t)))
            if math.floor(y) == tab[3] - 5:
                colour = mix(colour, (255, 255, 255), 0.4)  # a highlight along the top edge
            return colour
        if y > height - theme["foot"]:
            return theme["foot_colour"]
        return theme["frame"]

    return pixel


NORMAL = {
    "radius": 18, "tab": (24, 0, 230, 34), "title_bottom": 60, "well": (20, 60, 480, 340), "foot": 16,
    "accent": (230, 57, 70), "title_top": (69, 123, 157), "title_end": (29, 53, 87),
    "frame": (29, 53, 87), "foot_colour": (22, 42, 70), "well_rim": (168, 218, 220), "well_fill": (15, 34, 54),
}
COMPACT = {
    "radius": 14, "tab": (16, 4, 196, 30), "title_bottom": 52, "well": (12, 52, 368, 248), "foot": 10,
    "accent": (244, 162, 97), "title_top": (42, 157, 143), "title_end": (38, 70, 83),
    "frame": (38, 70, 83), "foot_colour": (30, 56, 66), "well_rim": (233, 196, 106), "well_fill": (20, 36, 44),
}


def tone(path, notes, rate=22050):
    """Short notes, each (frequency, seconds), with soft edges."""
    frames = bytearray()
    for frequency, seconds in notes:
        count = int(rate * seconds)
        for i in range(count):
            t = i / rate
            envelope = min(1.0, i / (0.01 * rate), (count - i) / (0.04 * rate))
            sample = 0.35 * envelope * (math.sin(2 * math.pi * frequency * t) + 0.3 * math.sin(4 * math.pi * frequency * t))
            frames += struct.pack("<h", int(max(-1.0, min(1.0, sample)) * 32767))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


# Button glyphs on [-1, 1] x [-1, 1]: whether a point belongs to the glyph.
def glyph_back(u, v):
    return -0.42 <= u <= 0.38 and abs(v) <= (u + 0.42) * 0.62


def glyph_forward(u, v):
    return glyph_back(-u, v)


def glyph_reload(u, v):
    r = math.hypot(u, v)
    angle = math.atan2(-v, u)
    ring = 0.28 <= r <= 0.46 and not (0.0 < angle < 1.3)
    head = 0.05 <= u <= 0.5 and -0.55 <= v <= -0.05 and (u - 0.05) >= (v + 0.55) * 0.0 and u + v <= 0.2 and u - v >= 0.35
    return ring or head


def glyph_home(u, v):
    roof = v <= -0.05 and v >= -0.55 and abs(u) <= (v + 0.55) * 1.1
    body = -0.32 <= u <= 0.32 and -0.05 <= v <= 0.45 and not (-0.1 <= u <= 0.1 and v >= 0.15)
    return roof or body


def glyph_plus(u, v):
    return (abs(u) <= 0.42 and abs(v) <= 0.09) or (abs(v) <= 0.42 and abs(u) <= 0.09)


def glyph_minus(u, v):
    return abs(u) <= 0.42 and abs(v) <= 0.09


def glyph_minimize(u, v):
    return abs(u) <= 0.4 and 0.22 <= v <= 0.38


def glyph_maximize(u, v):
    inside = abs(u) <= 0.38 and abs(v) <= 0.38
    hole = abs(u) <= 0.24 and -0.2 <= v <= 0.24
    return inside and not hole


def glyph_close(u, v):
    return (abs(u - v) <= 0.13 or abs(u + v) <= 0.13) and abs(u) <= 0.42 and abs(v) <= 0.42


def glyph_resize(u, v):
    return u + v >= 0.1 and (round((u + v) * 4) % 2 == 0) and abs(u) <= 0.42 and abs(v) <= 0.42


def glyph_compact(u, v):
    outer = abs(u) <= 0.42 and abs(v) <= 0.34 and not (abs(u) <= 0.3 and abs(v) <= 0.22)
    inner = -0.1 <= u <= 0.2 and -0.1 <= v <= 0.14
    return outer or inner


def glyph_menu(u, v):
    return abs(u) <= 0.42 and any(abs(v - row) <= 0.08 for row in (-0.28, 0.0, 0.28))


def glyph_star(u, v):
    r = math.hypot(u, v)
    angle = math.atan2(v, u) + math.pi / 2
    points = 0.5 + 0.5 * math.cos(5 * angle)
    return r <= 0.2 + 0.26 * points


def panel(width, height, face, rim):
    """A panel window: a rounded plate with a light rim."""

    def pixel(x, y):
        if not in_round_rect(x, y, 0, 0, width, height, 10):
            return KEY
        if not in_round_rect(x, y, 2, 2, width - 2, height - 2, 8):
            return rim
        return face

    return pixel


def glyph_search(u, v):
    ring = 0.2 <= math.hypot(u + 0.12, v + 0.12) <= 0.36
    handle = abs((u - 0.25) - (v - 0.25)) <= 0.14 and 0.12 <= u <= 0.45 and 0.12 <= v <= 0.45
    return ring or handle


STATES = {
    # face, rim, glyph
    "normal": ((52, 92, 130), (120, 170, 200), (241, 250, 238)),
    "over": ((72, 128, 170), (168, 218, 220), (255, 255, 255)),
    "pressed": ((30, 58, 88), (90, 130, 160), (200, 225, 235)),
    "disabled": ((70, 80, 92), (95, 105, 115), (130, 140, 150)),
}


def round_button(size, glyph, colours, pressed):
    face, rim, ink = colours
    shift = 1 if pressed else 0

    def pixel(x, y):
        cx = cy = size / 2.0
        r = math.hypot(x - cx, y - cy)
        if r > size / 2.0 - 0.5:
            return KEY
        if r > size / 2.0 - 2.0:
            return rim
        u = (x - cx - shift) / (size / 2.0)
        v = (y - cy - shift) / (size / 2.0)
        return ink if glyph(u, v) else face

    return pixel


def grip(width, height, colours, pressed):
    """The move handle on the tab: a rounded bar with a row of dots."""
    face, rim, ink = colours

    def pixel(x, y):
        if not in_round_rect(x, y, 0, 0, width, height, height / 2.0):
            return KEY
        if not in_round_rect(x, y, 1, 1, width - 1, height - 1, height / 2.0 - 1):
            return rim
        shift = 1 if pressed else 0
        if (x - 14 - shift) % 8 < 3 and abs(y - height / 2.0 - shift) < 1.6 and 10.5 < x < width - 9.5:
            return ink
        return face

    return pixel


BUTTONS = {
    "back": glyph_back, "forward": glyph_forward, "reload": glyph_reload, "home": glyph_home,
    "zoomin": glyph_plus, "zoomout": glyph_minus, "minimize": glyph_minimize,
    "maximize": glyph_maximize, "close": glyph_close, "compact": glyph_compact, "resize": glyph_resize,
    "search": glyph_search, "menu": glyph_menu, "star": glyph_star,
}


def main():
    graphics = os.path.join(DEMO, "Graphics")
    sounds = os.path.join(DEMO, "Sounds")
    data = os.path.join(DEMO, "Data")
    for folder in (graphics, sounds, data):
        os.makedirs(folder, exist_ok=True)
    write_both(os.path.join(graphics, "skin-normal.bmp"), 500, 360, skin(500, 360, NORMAL))
    write_both(os.path.join(graphics, "skin-compact.bmp"), 380, 260, skin(380, 260, COMPACT))
    write_bmp(os.path.join(data, "noimage.bmp"), 16, 16,
              lambda x, y: (200, 200, 200) if (x // 4 + y // 4) % 2 else (120, 120, 120))
    for name, glyph in BUTTONS.items():
        for state, colours in STATES.items():
            write_both(os.path.join(graphics, f"btn-{name}-{state}.bmp"), 26, 26,
                      round_button(26, glyph, colours, state == "pressed"))
    for state, colours in STATES.items():
        write_both(os.path.join(graphics, f"grip-{state}.bmp"), 170, 20, grip(170, 20, colours, state == "pressed"))
    for name, (w, h) in {"side": (44, 120), "menu": (150, 76), "palette": (130, 90),
                         "links": (200, 260)}.items():
        write_both(os.path.join(graphics, f"panel-{name}.bmp"), w, h,
                  panel(w, h, (29, 53, 87), (168, 218, 220)))
    tone(os.path.join(sounds, "start.wav"), [(660, 0.12), (880, 0.18)])
    tone(os.path.join(sounds, "click.wav"), [(1320, 0.03)])
    tone(os.path.join(sounds, "exit.wav"), [(880, 0.1), (587, 0.16)])


if __name__ == "__main__":
    main()
