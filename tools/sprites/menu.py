"""The main menu: its sweet-shop background (wallpaper, shelves of sweets,
awning), the title badge and the album shelf."""
import math
import random

from sprites.shapes import candy_jar, cupcake, spoon_shape, whisk_shape
from sprites.style import *  # noqa: F401,F403  (the house vocabulary)


@sprite("ui", "shelf_album", 170, 150)
def shelf_album(c):
    """The menu's shelf with the photo album standing on it."""
    c.rect(12, 112, 146, 20, rx=8, fill=WOOD)
    c.rect(18, 130, 16, 14, rx=4, fill=WOOD_D)
    c.rect(136, 130, 16, 14, rx=4, fill=WOOD_D)
    c.rect(40, 20, 90, 96, rx=12, fill=PINK_D)
    c.rect(46, 14, 90, 96, rx=12, fill=PINK)
    c.rect(60, 30, 62, 50, rx=6, fill=WHITE, sw=c.sw * 0.8)
    c.poly([(66, 74), (82, 52), (94, 66), (102, 58), (116, 74)], fill=MINT, sw=c.sw * 0.6)
    c.circle(106, 42, 6, fill=BUTTER, sw=c.sw * 0.6)
    c.path("M91,98 c-6,-7 -14,-2 -9,5 l9,8 l9,-8 c5,-7 -3,-12 -9,-5 Z", fill=RED, sw=c.sw * 0.6)
    c.shine(62, 24, 10, 4, rot=-10, op=0.6)


@sprite("ui", "title_logo", 420, 220)
def title_logo(c):
    rng = random.Random(7)
    # scalloped cloud badge
    cx, cy, rx, ry = 210, 112, 172, 70
    bumps = []
    for i in range(18):
        a = 2 * math.pi * i / 18
        bumps.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    for x, y in bumps:
        c.circle(x, y + 6, 27, fill=SKY_D)
    c.ellipse(cx, cy + 6, rx, ry, fill=SKY_D)
    for x, y in bumps:
        c.circle(x, y, 27, fill=SKY)
    c.ellipse(cx, cy, rx, ry, fill=SKY, stroke=None)
    for x, y in bumps:  # hide the seams: inner fill over the bump outlines
        c.circle(x, y, 27 - c.sw / 2 - 0.5, fill=SKY, stroke=None)
    c.ellipse(cx, cy, rx, ry, fill=SKY, stroke=None)
    c.ellipse(cx, cy, rx - 22, ry - 18, fill=None, stroke=WHITE, sw=5, opacity=0.45)
    sprinkle_field(c, rng, 60, 64, 360, 168, 26, ln=12, wd=5,
                   avoid=lambda x, y: abs(x - 210) < 95)
    # whisk leaning behind
    with c.group("rotate(30 298 108)"):
        whisk_shape(c, 298, 22, 0.78)
    # spoon on the other side
    with c.group("rotate(-30 122 108)"):
        spoon_shape(c, 122, 30, 0.74)
    # the cupcake
    cupcake(c, 210, 116, 0.92, rng)
    for x, y, r in ((62, 44, 14), (360, 40, 12), (392, 160, 10), (30, 146, 10)):
        c.path(twinkle_d(x, y, r), fill=BUTTER, sw=4)


def bunting(c, x0, x1, y, sag, n, cols):
    # string as a quadratic curve; flags hang at points on it
    mx = (x0 + x1) / 2
    c.path(f"M{f(x0)},{f(y)} Q{f(mx)},{f(y + sag * 2)} {f(x1)},{f(y)}", fill=None, sw=4)
    for i in range(n):
        t = (i + 0.5) / n
        px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        slope = math.degrees(math.atan2(2 * (1 - t) * (sag * 2) + 2 * t * (-sag * 2), (x1 - x0)))
        with c.group(f"rotate({f(slope)} {f(px)} {f(py)})"):
            c.path(f"M{f(px - 24)},{f(py)} L{f(px + 24)},{f(py)} L{f(px)},{f(py + 46)} Z",
                   fill=cols[i % len(cols)], sw=4)
            c.circle(px, py + 16, 4.5, fill=WHITE, stroke=None, opacity=0.8)


def cake_stand(c, cx, base, s, cake=PINK, rng=None):
    c.path(f"M{f(cx - 14 * s)},{f(base)} L{f(cx - 6 * s)},{f(base - 22 * s)} L{f(cx + 6 * s)},{f(base - 22 * s)} "
           f"L{f(cx + 14 * s)},{f(base)} Z", fill=WHITE, sw=4)
    c.rect(cx - 48 * s, base - 30 * s, 96 * s, 10 * s, rx=5 * s, fill=WHITE, sw=4)
    c.rect(cx - 36 * s, base - 82 * s, 72 * s, 54 * s, rx=10 * s, fill=SPONGE, sw=4)
    frosting_top(c, cx, base - 84 * s, 74 * s, 12 * s, cake, n=4)
    c.circle(cx, base - 92 * s, 9 * s, fill=RED, sw=4)


@sprite("backgrounds", "bg_menu", 600, 900)
def bg_menu(c):
    rng = random.Random(11)
    # striped wallpaper
    c.rect(0, 0, 600, 900, fill=CREAM, stroke=None)
    for x in range(0, 600, 60):
        c.rect(x, 0, 30, 900, fill=PINK_L, stroke=None, opacity=0.7)
    for x in range(45, 600, 60):
        for y in range(40, 700, 90):
            c.circle(x, y + (x // 60 % 2) * 45, 3, fill=WHITE, stroke=None, opacity=0.9)
    # wainscot (beadboard) and floor
    c.rect(-10, 640, 620, 280, fill=MINT)
    for x in range(15, 600, 30):
        c.line(x, 652, x, 816, stroke=MINT_D, sw=3, opacity=0.5)
    c.rect(-10, 628, 620, 22, rx=0, fill=MINT_L)
    # the "more games" shelf: the privacy and more buttons (x 125 and 475)
    # stand on it, with sweets between them
    for bx in (60, 190, 410, 540):
        c.path(f"M{bx},792 l0,22 l{12 if bx < 300 else -12},-22", fill=WOOD_D, sw=4)
    candy_jar(c, 222, 780, 0.62, [PINK, BUTTER, SKY, LAV], rng, lid=MINT_D)
    candy_jar(c, 378, 780, 0.62, [MINT, PEACH, PINK, BUTTER], rng, lid=PINK)
    cupcake(c, 300, 728, 0.5, rng)
    c.rect(-10, 776, 620, 18, rx=6, fill=WOOD)
    c.line(6, 781, 594, 781, stroke=WOOD_L, sw=4, opacity=0.8)
    for i, x in enumerate(range(0, 600, 50)):
        c.rect(x, 820, 50, 80, fill=CREAM if i % 2 else PEACH_L, stroke=None)
    c.line(0, 820, 600, 820, sw=6)
    # side shelves with sweets
    for sx, x0 in ((1, 0), (-1, 470)):
        c.rect(x0 - 10, 452, 140, 18, rx=6, fill=WOOD)
        bx = x0 + (30 if sx > 0 else 100)  # little bracket under the shelf
        c.path(f"M{bx},470 l0,22 l{sx * 26},-22", fill=WOOD_D, sw=4)
    candy_jar(c, 56, 452, 0.9, [PINK, BUTTER, MINT, SKY, LAV], rng, lid=LAV)
    cake_stand(c, 540, 452, 0.95, cake=MINT)
    # awning with scallops
    stripe = 50
    for i, x in enumerate(range(0, 600, stripe)):
        col = PINK if i % 2 == 0 else WHITE
        c.rect(x, 0, stripe, 96, fill=col, stroke=None)
        c.circle(x + stripe / 2, 96, stripe / 2, fill=col, stroke=None)
    c.path("M0,96 " + " ".join(f"A25,25 0 0 0 {x + 50},96" for x in range(0, 600, 50)), fill=None, sw=6)
    c.rect(-10, -10, 620, 34, fill=PINK_D)
    bunting(c, -10, 610, 150, 34, 12, [BUTTER, SKY, MINT, LAV, PEACH, PINK])
    bunting(c, -10, 610, 250, 26, 11, [MINT, PINK, BUTTER, SKY, LAV, PEACH])
