"""Shapes the finishing scenes share between their sprites and their scene
files: the cream parts of each making scene as paths in world units, and
the samples along them (the dotted guide, the check boxes).

No sprites are drawn here; tools/sprites/finish.py draws them and
tools/scenes/finish.py places them.
"""
import math

PX = 100  # pixels per world unit


def smooth(points, per_seg=12):
    """Catmull-Rom through the control points (ends repeated)."""
    pts = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for k in range(per_seg):
            t = k / per_seg
            t2, t3 = t * t, t * t * t
            out.append(tuple(
                0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2 +
                       (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in range(2)))
    out.append(points[-1])
    return out


def resample(path, step):
    """Points every `step` units along a polyline, both ends included."""
    out = [path[0]]
    left = step
    for a, b in zip(path, path[1:]):
        seg = math.dist(a, b)
        pos = 0.0
        while seg - pos >= left:
            pos += left
            t = pos / seg
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
            left = step
        left -= seg - pos
    if math.dist(out[-1], path[-1]) > step * 0.3:
        out.append(path[-1])
    return out


def bounds(path, pad):
    xs = [p[0] for p in path]
    ys = [p[1] for p in path]
    return min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad


def wave(x0, x1, y, amp, n):
    return [(x0 + (x1 - x0) * i / n, y + (amp if i % 2 else -amp) * (0 if i in (0, n) else 1)) for i in range(n + 1)]


# The cream parts of each making scene: (name, colour key, control points in
# world units). The part width is CREAM_W.
CREAM_W = 0.34
PARTS = {
    "unicorn": [
        ("mane_top", "butter", wave(-1.35, 1.35, 1.25, 0.12, 6)),
        ("mane_left", "lav", [(-1.45, 1.05), (-1.65, 0.55), (-1.45, 0.05), (-1.6, -0.45)]),
        ("mane_right", "sky", [(1.45, 1.05), (1.65, 0.55), (1.45, 0.05), (1.6, -0.45)]),
        ("border", "mint", wave(-1.45, 1.45, -1.0, 0.1, 6)),
    ],
    "frozen": [
        ("swirl_low", "sky", wave(-1.2, 1.2, 0.55, 0.1, 5)),
        ("swirl_mid", "pink", wave(-0.95, 0.95, 1.05, 0.1, 4)),
        ("swirl_top", "lav", wave(-0.6, 0.6, 1.5, 0.08, 3)),
        ("cone_band", "butter", wave(-1.0, 1.0, -0.4, 0.08, 4)),
        ("cherry_ring", "red", [(-0.25, 1.95), (0.0, 2.05), (0.25, 1.95)]),
    ],
    "captain": [
        ("rim_top", "sky", wave(-1.4, 1.4, 1.05, 0.1, 6)),
        ("star_left", "butter", [(-0.95, 0.2), (-0.6, -0.15), (-0.95, -0.5)]),
        ("star_right", "butter", [(0.95, 0.2), (0.6, -0.15), (0.95, -0.5)]),
        ("stripe", "red", wave(-1.3, 1.3, 0.55, 0.08, 6)),
        ("rim_low", "white", wave(-1.45, 1.45, -1.05, 0.1, 6)),
    ],
    "berry": [
        ("berry_top", "pink", wave(-1.35, 1.35, 0.95, 0.12, 6)),
        ("berry_mid", "lav", wave(-1.4, 1.4, 0.1, 0.1, 6)),
        ("berry_low", "red", wave(-1.45, 1.45, -0.75, 0.1, 6)),
    ],
}


def part_path(points):
    return smooth(points) if len(points) > 2 else list(points)
