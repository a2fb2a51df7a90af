#!/usr/bin/env python3
"""Draws the installer's banner and the package icon as PNG files.

Plain Python (no imaging library). Run from anywhere: writes banner.png and
icon.png beside this script.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows += bytes(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def in_round_rect(x, y, left, top, right, bottom, radius):
    if x < left or x >= right or y < top or y >= bottom:
        return False
    cx = min(max(x + 0.5, left + radius), right - radius)
    cy = min(max(y + 0.5, top + radius), bottom - radius)
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius ** 2


def browser_window(x, y, left, top, right, bottom, scale):
    """A small skinned browser window: a rounded frame, a title strip, three
    buttons and page lines. Returns an RGBA colour or None outside it."""
    if not in_round_rect(x, y, left, top, right, bottom, 6 * scale):
        return None
    if not in_round_rect(x, y, left + 2 * scale, top + 2 * scale, right - 2 * scale,
                         bottom - 2 * scale, 5 * scale):
        return (32, 64, 120, 255)
    if y < top + 12 * scale:
        for i in range(3):
            cx = right - (10 + 9 * i) * scale
            if (x - cx) ** 2 + (y - (top + 7 * scale)) ** 2 <= (3 * scale) ** 2:
                return ((230, 90, 70, 255), (240, 190, 60, 255), (90, 190, 90, 255))[i]
        return mix((70, 120, 200), (40, 80, 160), (y - top) / (12 * scale)) + (255,)
    line = (y - top - 18 * scale) // (6 * scale)
    inside_line = (y - top - 18 * scale) % (6 * scale) < 3 * scale
    if 0 <= line < 5 and inside_line and left + 8 * scale <= x < right - (20 + 12 * line) * scale:
        return (170, 185, 210, 255)
    return (250, 252, 255, 255)


def banner(x, y):
    sky = mix((255, 255, 255), (200, 222, 250), (x / 199.0) * 0.8 + (y / 107.0) * 0.2)
    # Two sweeping bands, like lacquered strips of wood veneer.
    for offset, colour in ((0, (120, 160, 220)), (14, (170, 200, 240))):
        wave = 70 + offset - 22 * math.sin((x + 40) / 60.0) - 0.18 * x
        if wave <= y < wave + 8:
            sky = mix(sky, colour, 0.9)
    window = browser_window(x, y, 96, 14, 186, 82, 1)
    return window if window else sky + (255,)


def icon(x, y):
    window = browser_window(x, y, 2, 6, 46, 42, 1)
    return window if window else (0, 0, 0, 0)


if __name__ == "__main__":
    write_png(os.path.join(HERE, "banner.png"), 199, 107, banner)
    write_png(os.path.join(HERE, "icon.png"), 48, 48, icon)
