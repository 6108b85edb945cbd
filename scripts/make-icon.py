#!/usr/bin/env python3
"""Draws Plochar's icon - a pale polygon with its outline and vertex marks - as PNG and SVG."""
import struct
import sys
import zlib

VERTICES = [(0.16, 0.78), (0.42, 0.90), (0.86, 0.70), (0.78, 0.22), (0.38, 0.12), (0.22, 0.40)]
FILL, LINE, MARK, BACKGROUND = (198, 222, 247, 255), (20, 50, 110, 255), (255, 255, 255, 255), (0, 0, 0, 0)


def inside(x, y, pts):
    hit = False
    for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def distance_to_segment(x, y, a, b):
    (x1, y1), (x2, y2) = a, b
    dx, dy = x2 - x1, y2 - y1
    t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
    return ((x - x1 - t * dx) ** 2 + (y - y1 - t * dy) ** 2) ** 0.5


def render(size):
    pts = [(vx * size, vy * size) for vx, vy in VERTICES]
    edges = list(zip(pts, pts[1:] + pts[:1]))
    line, mark = max(1.5, size / 40), max(2.5, size / 18)
    rows = []
    for j in range(size):
        row = bytearray([0])
        for i in range(size):
            x, y = i + 0.5, j + 0.5
            colour = FILL if inside(x, y, pts) else BACKGROUND
            if min(distance_to_segment(x, y, a, b) for a, b in edges) <= line / 2:
                colour = LINE
            for px, py in pts:
                d = ((x - px) ** 2 + (y - py) ** 2) ** 0.5
                if d <= mark:
                    colour = LINE if d > mark - line else MARK
            row += bytes(colour)
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg():
    points = " ".join(f"{x * 256:.1f},{y * 256:.1f}" for x, y in VERTICES)
    marks = "".join(f'<circle cx="{x * 256:.1f}" cy="{y * 256:.1f}" r="12" fill="#fff" stroke="#14326e" stroke-width="6"/>'
                    for x, y in VERTICES)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">'
            f'<polygon points="{points}" fill="#c6def7" stroke="#14326e" stroke-width="6.4" stroke-linejoin="round"/>'
            f'{marks}</svg>\n')


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "assets"
    for size in (16, 32, 48, 64, 128, 256):
        with open(f"{out}/plochar-{size}.png", "wb") as f:
            f.write(render(size))
    with open(f"{out}/plochar.svg", "w") as f:
        f.write(svg())
