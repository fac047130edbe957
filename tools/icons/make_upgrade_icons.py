#!/usr/bin/env python3
"""Draws the upgrade icons (data/textures/upgrades/*.png): a clock face with what each upgrade makes
stronger picked out; the upgrade demo's vehicle upgrades (upgrades/demo/) on a plain face; and the
demo's gem (gem.png), the currency it pays in. Pure Python (zlib + struct), 4x4 supersampled. Run
from anywhere; it writes into the data folder next to this tree's tools/."""
import math
import os
import struct
import zlib

SIZE = 128
SAMPLES = 4
HERE = os.path.dirname(os.path.abspath(__file__))
TEXTURES = os.path.join(HERE, "..", "..", "data", "textures")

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


def line(ax, ay, bx, by, width, color):
    return lambda x, y: color if segment_distance(x, y, ax, ay, bx, by) <= width / 2 else None


def polygon(points, color):
    """Even-odd fill, so any simple outline works whichever way it winds."""
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return color if hit else None
    return inside


def arc(radius, width, start_deg, end_deg, color):
    """A ring's stretch from start to end, clockwise from the top."""
    def inside(x, y):
        if abs(math.hypot(x - 64, y - 64) - radius) > width / 2:
            return None
        angle = math.degrees(math.atan2(x - 64, 64 - y)) % 360
        return color if (angle - start_deg) % 360 <= (end_deg - start_deg) % 360 else None
    return inside


def arrow_head(tip, direction, length, half_width, color):
    (tx, ty), (dx, dy) = tip, direction
    norm = math.hypot(dx, dy)
    dx, dy = dx / norm, dy / norm
    bx, by = tx - dx * length, ty - dy * length
    return polygon([(tx, ty), (bx - dy * half_width, by + dx * half_width),
                    (bx + dy * half_width, by - dx * half_width)], color)


def plain_face():
    return [disc(64, 64, 60, RIM), disc(64, 64, 52, FACE)]


def turning():
    """An arrow bending round the centre: the vehicle turns faster."""
    end = math.radians(90)
    along = (math.cos(end), math.sin(end))  # clockwise along the ring where the arc ends
    tip = (64 + 30 * math.sin(end) + 18 * along[0], 64 - 30 * math.cos(end) + 18 * along[1])
    return plain_face() + [arc(30, 10, 220, 90, GOLD), arrow_head(tip, along, 22, 14, GOLD),
                           disc(64, 64, 7, HUB)]


def size():
    """A body with arrows pushing out to the corners: the vehicle grows."""
    shapes = plain_face() + [polygon([(52, 52), (76, 52), (76, 76), (52, 76)], TICK)]
    for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        tip = (64 + 34 * sx, 64 + 34 * sy)
        shapes += [line(64 + 16 * sx, 64 + 16 * sy, 64 + 26 * sx, 64 + 26 * sy, 6, CYAN),
                   arrow_head(tip, (sx, sy), 14, 9, CYAN)]
    return shapes


def speed():
    """Two chevrons running right: the vehicle drives faster."""
    shapes = plain_face()
    for x in (44, 70):
        shapes += [line(x, 38, x + 20, 64, 11, GOLD), line(x + 20, 64, x, 90, 11, GOLD)]
    return shapes


GEM_OUTLINE = (20, 60, 130)


def gem():
    """A cut stone, crown above the girdle and pavilion below, lit from the top left."""
    outline = [(38, 24), (90, 24), (118, 52), (64, 114), (10, 52)]
    cx, cy = 64, 60
    return [polygon([(cx + (x - cx) * 1.1, cy + (y - cy) * 1.1) for x, y in outline], GEM_OUTLINE),
            polygon([(38, 24), (90, 24), (118, 52), (10, 52)], (150, 228, 255)),
            polygon([(52, 24), (76, 24), (86, 52), (42, 52)], (215, 246, 255)),
            polygon([(10, 52), (64, 52), (64, 114)], (70, 175, 245)),
            polygon([(64, 52), (118, 52), (64, 114)], (35, 125, 215)),
            polygon([(42, 52), (86, 52), (64, 114)], (55, 150, 232))]


def face():
    shapes = [disc(64, 64, 60, RIM), disc(64, 64, 52, FACE)]
    for i in range(12):
        a = math.radians(i * 30)
        ax, ay = 64 + 44 * math.sin(a), 64 - 44 * math.cos(a)
        bx, by = 64 + 49 * math.sin(a), 64 - 49 * math.cos(a)
        shapes.append(lambda x, y, ax=ax, ay=ay, bx=bx, by=by: TICK if segment_distance(x, y, ax, ay, bx, by) <= 2 else None)
    return shapes


ICONS = {  # file under data/textures: its shapes
    "upgrades/hour_hand.png": face() + [hand(60, 22, 6, TICK), hand(-60, 30, 13, GOLD), disc(64, 64, 7, HUB)],
    "upgrades/minute_hand.png": face() + [hand(-60, 20, 7, TICK), hand(40, 44, 7, CYAN), disc(64, 64, 6, HUB)],
    "upgrades/pin_power.png": face() + [disc(64 + 44 * math.sin(math.radians(a)), 64 - 44 * math.cos(math.radians(a)),
                                13 if a == 0 else 7, GOLD if a == 0 else RIM) for a in (0, 90, 180, 270)]
                 + [hand(150, 30, 6, TICK), disc(64, 64, 6, HUB)],
    "upgrades/minute_hands.png": face() + [hand(a, 44, 6, CYAN) for a in (-36, 0, 36)] + [disc(64, 64, 6, HUB)],
    "upgrades/demo/turning.png": turning(),
    "upgrades/demo/size.png": size(),
    "upgrades/demo/speed.png": speed(),
    "gem.png": gem(),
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
    for name, shapes in ICONS.items():
        path = os.path.join(TEXTURES, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png(render(shapes)))
        print("wrote", name)
