#!/usr/bin/env python3
"""How often the automatic order changes a polygon entered along its boundary.

Makes polygons with fixed seeds, writes each as a vertex file in its boundary order from a random
start and direction, and asks plochar-cli about it in both orders:
  convex   convex hulls of 5-60 random integer points, coordinates 0-100 and 0-10,000
  star     star-shaped simple polygons: 5-12 random points 0-100 sorted by angle around their mean
For each kind it counts the polygons whose automatic outline is another cycle than the one entered
(the order notice's rule), whose automatic outline is not simple (`plochar-cli simple`), and whose
area ("Obsah") differs from the entered polygon's.

Usage: measure-vertex-order.py PLOCHAR-CLI [COUNT]
"""
import math
import os
import random
import subprocess
import sys
import tempfile


def cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def hull(points):
    points = sorted(set(points))
    if len(points) < 3:
        return points
    lower, upper = [], []
    for p in points:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(points):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def convex(rng, top):
    while True:
        boundary = hull([(rng.randint(0, top), rng.randint(0, top)) for _ in range(rng.randint(5, 60))])
        if len(boundary) >= 3:
            return boundary


def star(rng):
    while True:
        points = list({(rng.randint(0, 100), rng.randint(0, 100)) for _ in range(rng.randint(5, 12))})
        mx = sum(p[0] for p in points) / len(points)
        my = sum(p[1] for p in points) / len(points)
        angles = [math.atan2(p[1] - my, p[0] - mx) for p in points]
        if len(set(angles)) != len(angles):
            continue
        boundary = [p for _, p in sorted(zip(angles, points))]
        if len(boundary) >= 3:
            return boundary


def entered(rng, boundary):
    start = rng.randrange(len(boundary))
    ring = boundary[start:] + boundary[:start]
    return ring if rng.random() < 0.5 else [ring[0]] + ring[1:][::-1]


def ask(cli, path, *args):
    return subprocess.run([cli, *args, path], check=True, capture_output=True, text=True).stdout.strip()


def same_cycle(a, b):
    if len(a) != len(b) or a[0] not in b:
        return False
    k = b.index(a[0])
    turned = b[k:] + b[:k]
    return turned == a or [turned[0]] + turned[1:][::-1] == a


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    cli, count = sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 200
    kinds = [("convex, 0-100", lambda rng: convex(rng, 100)), ("convex, 0-10,000", lambda rng: convex(rng, 10_000)),
             ("star-shaped, 0-100", star)]
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "polygon.txt")
        print("| polygons entered along their boundary | count | another cycle (notice) | automatic outline not simple | another area |")
        print("|---|---|---|---|---|")
        for seed, (name, make) in enumerate(kinds):
            rng = random.Random(seed)
            other = crossing = area = 0
            for _ in range(count):
                points = entered(rng, make(rng))
                with open(path, "w") as out:
                    out.write("".join(f"[{x};{y}]\r\n" for x, y in points))
                assert ask(cli, path, "--as-entered", "simple") == "true", "an entered polygon is not simple"
                ordered = [tuple(int(v) for v in line[1:-1].split(";")) for line in ask(cli, path, "order").splitlines()]
                other += not same_cycle(ordered, points)
                crossing += ask(cli, path, "simple") == "false"
                area += ask(cli, path, "area") != ask(cli, path, "--as-entered", "area")
            percent = lambda k: f"{k}/{count} ({100 * k / count:.0f} %)"
            print(f"| {name} | {count} | {percent(other)} | {percent(crossing)} | {percent(area)} |")


if __name__ == "__main__":
    main()
