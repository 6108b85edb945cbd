#!/usr/bin/env python3
"""Writes the benchmark input files - vertex files, "[x;y]" and CR LF a line - into a directory.

Every file comes from its own fixed seed, so two runs write the same bytes:
  random-N.txt      N vertices scattered at random (N = 1e3 ... 1e6; the 1e6 file is about 17 MB)
  convex-N.txt      a strictly convex polygon whose boundary the four-group ordering follows
  nonconvex-N.txt   the same polygon, scaled by 4, with one vertex pushed inward into a notch
  convex-8816-x127.txt  the 8,816-vertex convex polygon scaled by 127: a span just beyond 2^24
  convex-1000000.txt    a strictly convex polygon of a million vertices, its span far beyond 2^24
  preview-N.txt     N vertices inside a 1280 x 720 picture, for the drawing benchmarks
  star-1000000.txt  a simple star-shaped polygon entered along its boundary: evenly spaced angles,
                    random radii (its automatic order crosses itself)
  parabola-N.txt    the points (x, x^2), x = 1 ... N, beyond 2^24 from x = 4097 on
  collinear-N.txt   N vertices on one line at 10 distinct points
  identical-N.txt   N times the vertex [7;7]
  alternating-N.txt two points in turn, N lines
  realistic-100mb.txt  about 100 MB of random vertices of one to seven digits, as surveys give
  empty-100mb.txt   20,971,520 lines "[;]": the shortest line a file can hold, 100 MiB
  long-line-30mb.txt  three ordinary lines around one whose X has 30,000,000 digits

Usage: make-bench-inputs.py DIRECTORY
"""
import math
import os
import random
import sys

RANDOM_SIZES = (1_000, 10_000, 100_000, 1_000_000)
POLYGON_SIZES = (100, 1_000, 2_000, 10_000, 100_000)
PREVIEW_SIZES = (100_000,)
PREVIEW_WIDTH, PREVIEW_HEIGHT = 1280, 720


def write(directory, name, points):
    path = os.path.join(directory, name)
    with open(path + ".part", "wb") as out:
        out.write("".join(f"[{x};{y}]\r\n" for x, y in points).encode("ascii"))
    os.replace(path + ".part", path)


def write_bytes(directory, name, data):
    path = os.path.join(directory, name)
    if os.path.exists(path) and os.path.getsize(path) == len(data):
        return
    with open(path + ".part", "wb") as out:
        out.write(data)
    os.replace(path + ".part", path)


def realistic_bytes(size, seed):
    rng = random.Random(seed)
    lines = []
    total = 0
    while total < size:
        line = f"[{rng.randint(-999_999, 9_999_999)};{rng.randint(-999_999, 9_999_999)}]\r\n"
        lines.append(line)
        total += len(line)
    return "".join(lines).encode("ascii")


def random_points(n, seed):
    # Mostly six-digit coordinates with a few negative ones, so the translation has work to do.
    rng = random.Random(seed)
    return [(rng.randint(-99_999, 999_999), rng.randint(-99_999, 999_999)) for _ in range(n)]


def quadrant_steps(count):
    """`count` primitive steps (a, b), a, b > 0, closed under swapping a and b, shortest first."""
    steps = [] if count % 2 == 0 else [(1, 1)]
    m = 1
    while len(steps) < count:
        m += 1
        # Pairs (a, b), (b, a) with max(a, b) == m, in a fixed order.
        for a in range(1, m):
            if len(steps) >= count:
                break
            if math.gcd(a, m) == 1:
                steps += [(a, m), (m, a)]
    return steps


def convex_boundary(n):
    """A strictly convex polygon of n vertices (n divisible by 4), anticlockwise from its lowest vertex.

    Its edges are distinct primitive lattice steps sorted by angle, so no three vertices are collinear
    and the coordinates stay small (exact in single precision). The steps of each quadrant are those of
    the first turned by 90 degrees and swapping a and b maps the set onto itself, so the box centre is the
    polygon's centre of symmetry: the lowest and highest vertices lie on x = cx, the leftmost and
    rightmost on y = cy, and along each quarter x runs strictly one way - which is exactly the order the
    four groups sort into.
    """
    assert n % 4 == 0
    steps = sorted(quadrant_steps(n // 4), key=lambda s: math.atan2(s[1], s[0]))
    turns = [lambda a, b: (a, b), lambda a, b: (-b, a), lambda a, b: (-a, -b), lambda a, b: (b, -a)]
    x = y = 0
    points = []
    for turn in turns:
        for a, b in steps:
            points.append((x, y))
            dx, dy = turn(a, b)
            x, y = x + dx, y + dy
    assert (x, y) == (0, 0)
    shift = -min(px for px, _ in points)
    return [(px + shift, py) for px, py in points]


def centre(points):
    def axis(values):
        lo, hi = min(values), max(0, max(values))
        return (hi - lo) // 2 + lo
    return axis([p[0] for p in points]), axis([p[1] for p in points])


def four_group_order(points):
    """The program's vertex order, for checking the generated polygons before they are written."""
    cx, cy = centre(points)
    groups = [
        sorted((p for p in points if p[0] > cx and p[1] <= cy), key=lambda p: (p[0], p[1])),
        sorted((p for p in points if p[0] > cx and p[1] > cy), key=lambda p: (-p[0], p[1])),
        sorted((p for p in points if p[0] <= cx and p[1] > cy), key=lambda p: (-p[0], -p[1])),
        sorted((p for p in points if p[0] <= cx and p[1] <= cy), key=lambda p: (p[0], -p[1])),
    ]
    return [p for g in groups for p in g]


def turns(boundary):
    n = len(boundary)
    for i in range(n):
        (ax, ay), (bx, by), (cx, cy) = boundary[i - 1], boundary[i], boundary[(i + 1) % n]
        yield (bx - ax) * (cy - by) - (by - ay) * (cx - bx)


def same_cycle(a, b):
    return len(a) == len(b) and a[0] in b and (lambda k: b[k:] + b[:k])(b.index(a[0])) == a


def convex_polygon(n, seed):
    boundary = convex_boundary(n)
    assert all(t > 0 for t in turns(boundary)), "not strictly convex"
    assert same_cycle(four_group_order(boundary), boundary), "the ordering does not follow the boundary"
    shuffled = boundary[:]
    random.Random(seed).shuffle(shuffled)
    return shuffled


def nonconvex_polygon(n, seed):
    # Scaled by 4, every edge spans at least 4 in x, so a notch at the midpoint of a vertex's neighbours,
    # moved one unit up and left, keeps its place in the x order of the right-lower quarter.
    boundary = [(4 * x, 4 * y) for x, y in convex_boundary(n)]
    j = n // 8
    (ax, ay), (bx, by) = boundary[j - 1], boundary[j + 1]
    boundary[j] = ((ax + bx) // 2 - 1, (ay + by) // 2 + 1)
    assert sum(1 for t in turns(boundary) if t < 0) == 1, "not exactly one notch"
    assert same_cycle(four_group_order(boundary), boundary), "the ordering does not follow the boundary"
    shuffled = boundary[:]
    random.Random(seed).shuffle(shuffled)
    return shuffled


def star_polygon(n, seed):
    """A star-shaped simple polygon in boundary order: evenly spaced angles, random radii."""
    rng = random.Random(seed)
    points = []
    for i in range(n):
        t, r = 2 * math.pi * i / n, rng.uniform(5e8, 1e9)
        points.append((round(1e9 + r * math.cos(t)), round(1e9 + r * math.sin(t))))
    assert len(set(points)) == n, "a repeated vertex"
    return points


def preview_points(n, seed):
    rng = random.Random(seed)
    return [(rng.randrange(PREVIEW_WIDTH), rng.randrange(PREVIEW_HEIGHT)) for _ in range(n)]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    directory = sys.argv[1]
    os.makedirs(directory, exist_ok=True)
    for n in RANDOM_SIZES:
        write(directory, f"random-{n}.txt", random_points(n, seed=n))
    for n in POLYGON_SIZES:
        write(directory, f"convex-{n}.txt", convex_polygon(n, seed=n + 1))
        write(directory, f"nonconvex-{n}.txt", nonconvex_polygon(n, seed=n + 2))
    for n in PREVIEW_SIZES:
        write(directory, f"preview-{n}.txt", preview_points(n, seed=n + 3))
    write(directory, "star-1000000.txt", star_polygon(1_000_000, seed=5))
    write(directory, "convex-8816-x127.txt", [(127 * x, 127 * y) for x, y in convex_polygon(8816, seed=8817)])
    write(directory, "convex-1000000.txt", convex_polygon(1_000_000, seed=1_000_001))
    write(directory, "parabola-10000.txt", [(x, x * x) for x in range(1, 10_001)])
    write(directory, "collinear-50000.txt", [(3 * (i % 10), 2 * (i % 10) + 5) for i in range(50_000)])
    write(directory, "identical-1000000.txt", [(7, 7)] * 1_000_000)
    write(directory, "alternating-200000.txt", [(3, 9) if i % 2 == 0 else (40, -2) for i in range(200_000)])
    if not os.path.exists(os.path.join(directory, "realistic-100mb.txt")):
        write_bytes(directory, "realistic-100mb.txt", realistic_bytes(100 << 20, seed=100))
    write_bytes(directory, "empty-100mb.txt", b"[;]\r\n" * ((100 << 20) // 5))
    write_bytes(directory, "long-line-30mb.txt", b"[1;1]\r\n[" + b"7" * 30_000_000 + b";1]\r\n[2;2]\r\n[3;1]\r\n")


if __name__ == "__main__":
    main()
