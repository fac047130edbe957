#!/usr/bin/env python3
"""Draws the upgrade icons (data/textures/upgrades/*.png): a clock face with what each upgrade makes
stronger picked out. Pure Python (zlib + struct), 4x4 supersampled. Run from anywhere; it writes
into the data folder next to this tree's tools/."""
import math
import os
import struct
import zlib

SIZE = 128
SAMPLES = 4
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "data", "textures", "upgrades")

RIM = (40, 52, 96)
FACE = (250, 246, 232)
TICK = (120, 128, 160)
GOLD = (255, 196, 32)
CYAN = (40, 190, 255)
HUB = (40, 52, 96)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def hand(angle_deg, length, width, color):
    """A hand from the centre; 0 degrees points up, clockwise."""
    a = math.radians(angle_deg)
    bx, by = 64 + length * math.sin(a), 64 - length * math.cos(a)
    return lambda x, y: color if segment_distance(x, y, 64, 64, bx, by) <= width / 2 else None


def disc(cx, cy, r, color):
    return lambda x, y: color if math.hypot(x - cx, y - cy) <= r else None


def face():
    shapes = [disc(64, 64, 60, RIM), disc(64, 64, 52, FACE)]
    for i in range(12):
        a = math.radians(i * 30)
        ax, ay = 64 + 44 * math.sin(a), 64 - 44 * math.cos(a)
        bx, by = 64 + 49 * math.sin(a), 64 - 49 * math.cos(a)
        shapes.append(lambda x, y, ax=ax, ay=ay, bx=bx, by=by: TICK if segment_distance(x, y, ax, ay, bx, by) <= 2 else None)
    return shapes


ICONS = {
    "hour_hand": face() + [hand(60, 22, 6, TICK), hand(-60, 30, 13, GOLD), disc(64, 64, 7, HUB)],
    "minute_hand": face() + [hand(-60, 20, 7, TICK), hand(40, 44, 7, CYAN), disc(64, 64, 6, HUB)],
    "pin_power": face() + [disc(64 + 44 * math.sin(math.radians(a)), 64 - 44 * math.cos(math.radians(a)),
                                13 if a == 0 else 7, GOLD if a == 0 else RIM) for a in (0, 90, 180, 270)]
                 + [hand(150, 30, 6, TICK), disc(64, 64, 6, HUB)],
    "minute_hands": face() + [hand(a, 44, 6, CYAN) for a in (-36, 0, 36)] + [disc(64, 64, 6, HUB)],
}


def render(shapes):
    rows = []
    for y in range(SIZE):
        row = bytearray([0])  # filter: none
        for x in range(SIZE):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    px, py = x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES
                    color = None
                    for shape in shapes:  # later shapes draw over earlier ones
                        c = shape(px, py)
                        if c:
                            color = c
                    if color:
                        r, g, b, a = r + color[0], g + color[1], b + color[2], a + 1
            n = SAMPLES * SAMPLES
            row += bytes([int(r / a) if a else 0, int(g / a) if a else 0, int(b / a) if a else 0, int(255 * a / n)])
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, shapes in ICONS.items():
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(png(render(shapes)))
        print("wrote", name + ".png")
