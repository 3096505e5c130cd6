"""The line selection screen: its background and one icon card per line
(the house ads reuse the icons)."""
import random

from sprites.shapes import cherry_shape, cookie_shape, strawberry_shape
from sprites.style import *  # noqa: F401,F403  (the house vocabulary)


@sprite("backgrounds", "bg_selection", 600, 900)
def bg_selection(c):
    rng = random.Random(23)
    c.rect(0, 0, 600, 900, fill=LAV_L, stroke=None)
    with c.group("rotate(-30 300 450)"):
        for x in range(-600, 1200, 80):
            c.rect(x, -400, 40, 1700, fill=WHITE, stroke=None, opacity=0.55)
    with c.group(opacity=0.75):
        for _ in range(95):
            x, y = rng.uniform(0, 600), rng.uniform(80, 900)
            sprinkle(c, x, y, rng.uniform(0, 180), rng.choice(SPRINKLE_COLS[:-1]), 18, 7)
    for _ in range(12):
        x, y = rng.uniform(20, 580), rng.uniform(140, 880)
        c.circle(x, y, rng.uniform(5, 9), fill=WHITE, stroke=None, opacity=0.8)
    # icing dripping from the top edge, squashed to stay behind the title bar
    with c.group("scale(1 0.8)"):
        c.path("M-10,-10 L610,-10 L610,70 "
               "Q590,70 585,92 Q578,126 560,120 Q548,116 546,90 Q540,64 510,70 "
               "Q480,74 476,110 Q470,150 446,146 Q426,140 428,100 Q428,72 400,72 "
               "Q372,72 368,92 Q362,118 342,116 Q326,112 326,88 Q322,66 290,70 "
               "Q258,74 254,118 Q248,164 224,160 Q204,154 206,112 Q206,76 178,74 "
               "Q150,72 146,96 Q140,124 120,122 Q102,118 104,92 Q104,70 76,70 "
               "Q48,72 44,104 Q40,138 20,134 Q2,130 0,100 L-10,100 Z", fill=PINK)
    c.path("M40,30 Q150,22 260,30", fill=None, stroke=WHITE, sw=6, opacity=0.6)
    c.path("M360,34 Q430,28 500,34", fill=None, stroke=WHITE, sw=6, opacity=0.6)


def card(c, base, light, dark):
    c.rect(10, 18, 220, 214, rx=40, fill=dark)
    c.rect(10, 8, 220, 214, rx=40, fill=light)
    c.circle(120, 122, 82, fill=WHITE, stroke=None, opacity=0.55)
    c.rect(24, 22, 192, 186, rx=30, fill=None, stroke=WHITE, sw=5, opacity=0.8)
    c.shine(58, 34, 24, 7, rot=-8, op=0.9)
    c.ellipse(120, 196, 78, 12, fill=base, stroke=None, opacity=0.55)


def layered_cake(c, cx, base, w, h, sponge, icing, drip_col=None, tiers=1, rng=None, face=True):
    """Round cake seen from the front; base = y of its bottom."""
    ry = w * 0.14
    top = base - h
    cylinder(c, cx, top, w, h, ry, sponge, sponge)
    # filling stripe
    c.path(f"M{f(cx - w / 2)},{f(top + h * 0.55)} A{f(w / 2)},{f(ry)} 0 0 0 {f(cx + w / 2)},{f(top + h * 0.55)}",
           fill=None, stroke=WHITE, sw=6)
    # icing cap with drips
    dr = drip_col or icing
    x0, x1 = cx - w / 2 - 2, cx + w / 2 + 2
    n = 5
    seg = (x1 - x0) / n
    d = f"M{f(x0)},{f(top)} "
    for i in range(n):
        a = x0 + i * seg
        dep = h * (0.22 + 0.16 * ((i * 3) % 4) / 3)
        d += (f"L{f(a)},{f(top + ry * 0.6)} Q{f(a + seg * 0.02)},{f(top + ry + dep)} {f(a + seg * 0.35)},{f(top + ry + dep)} "
              f"Q{f(a + seg * 0.55)},{f(top + ry + dep)} {f(a + seg * 0.6)},{f(top + ry * 1.2)} ")
    d += f"L{f(x1)},{f(top + ry * 0.6)} L{f(x1)},{f(top)} A{f(w / 2 + 2)},{f(ry)} 0 0 0 {f(x0)},{f(top)} Z"
    c.path(d, fill=dr)
    c.ellipse(cx, top, w / 2 + 2, ry, fill=icing)
    c.shine(cx - w * 0.24, top - ry * 0.2, w * 0.12, ry * 0.35, rot=-4, op=0.7)
    if face:
        c.face(cx, top + h * 0.62, w / 140)


@sprite("icons", "line_plain_cake", 240, 240)
def line_plain_cake(c):
    card(c, PEACH, PEACH_L, PEACH_D)
    c.ellipse(120, 192, 84, 16, fill=WHITE)
    layered_cake(c, 120, 186, 140, 86, SPONGE, CREAM)
    cherry_shape(c, 120, 78, 1.0)


@sprite("icons", "line_unicorn_cake", 240, 240)
def line_unicorn_cake(c):
    card(c, LAV, LAV_L, LAV_D)
    c.ellipse(120, 194, 78, 14, fill=WHITE)
    cx, base, w, h = 120, 188, 116, 104
    cylinder(c, cx, base - h, w, h, w * 0.13, WHITE, WHITE)
    c.shine(cx - 40, base - 60, 6, 20, rot=0, op=0.9)
    # ears
    for sx in (-1, 1):
        c.path(f"M{cx + sx * 26},{base - h - 6} L{cx + sx * 44},{base - h - 40} L{cx + sx * 52},{base - h + 2} Z", fill=WHITE)
        c.path(f"M{cx + sx * 33},{base - h - 6} L{cx + sx * 43},{base - h - 26} L{cx + sx * 46},{base - h - 2} Z",
               fill=PINK_L, stroke=None)
    # horn
    c.path(f"M{cx - 14},{base - h - 4} L{cx},{base - h - 62} L{cx + 14},{base - h - 4} Z", fill=BUTTER)
    for k in (18, 32, 46):
        c.line(cx - 12 + k * 0.2, base - h - 4 - k * 0.9 + 8, cx + 12 - k * 0.22, base - h - k * 0.9 - 4,
               stroke=BUTTER_D, sw=3.5)
    # mane: rainbow puffs along the top and right
    for i, (dx, dy, col) in enumerate([(-44, -6, PINK), (-24, -20, LAV), (24, -20, SKY), (44, -6, MINT),
                                       (58, 16, BUTTER), (60, 44, PINK), (56, 70, LAV)]):
        c.circle(cx + dx, base - h + dy, 17, fill=col)
        c.shine(cx + dx - 5, base - h + dy - 6, 5, 3, op=0.8)
    # sleepy lashes face
    for sx in (-1, 1):
        ex = cx + sx * 20 - 6
        c.path(f"M{ex - 10},{base - 58} q10,10 20,0", fill=None, sw=4)
        c.path(f"M{ex - 9},{base - 55} l-5,5 M{ex},{base - 52} l0,6 M{ex + 9},{base - 55} l5,5", fill=None, sw=3)
    for sx in (-1, 1):
        c.el("ellipse", CHEEK, stroke=None, cx=cx + sx * 34 - 6, cy=base - 38, rx=9, ry=5.5, opacity=0.8)
    c.path(f"M{cx - 14},{base - 36} q8,7 16,0", fill=None, sw=4)


@sprite("icons", "line_frozen_dessert", 240, 240)
def line_frozen_dessert(c):
    card(c, SKY, SKY_L, SKY_D)
    cx = 120
    # cone
    c.path(f"M{cx - 44},{112} L{cx},{206} L{cx + 44},{112} Z", fill=WOOD)
    for k in range(-2, 3):
        c.line(cx - 36 + (k + 2) * 14, 118, cx - 6 + (k + 2) * 4, 190, stroke=WOOD_D, sw=3.5)
        c.line(cx + 36 - (k + 2) * 14, 118, cx + 6 - (k + 2) * 4, 190, stroke=WOOD_D, sw=3.5)
    c.path(f"M{cx - 44},{112} L{cx},{206} L{cx + 44},{112} Z", fill=None)
    # scoops
    c.circle(cx - 24, 100, 32, fill=MINT)
    c.circle(cx + 24, 100, 32, fill=PINK)
    c.path(f"M{cx - 56},{108} q10,14 20,2 q8,14 20,0 q10,14 20,0 q10,14 20,0 q10,14 20,2 L{cx + 56},{96} L{cx - 56},{96} Z",
           fill=PINK, stroke=None)
    c.circle(cx, 66, 34, fill=BUTTER)
    c.face(cx, 70, 0.8)
    c.shine(cx - 14, 50, 9, 5)
    c.shine(cx - 36, 90, 7, 4)
    cherry_shape(c, cx + 6, 24, 0.7)
    for x, y, col in ((cx + 30, 96, WHITE), (cx + 16, 112, SKY_D), (cx - 30, 110, PINK_D), (cx - 14, 92, BUTTER_D)):
        sprinkle(c, x, y, (x * 7) % 180, col, 11, 4)
    c.path(twinkle_d(196, 60, 11), fill=WHITE, sw=3.5)
    c.path(twinkle_d(46, 150, 8), fill=WHITE, sw=3.5)


@sprite("icons", "line_superhero_cake", 240, 240)
def line_superhero_cake(c):
    card(c, RED, "#ffd0d6", RED_D)
    cx = 120
    # cape behind the cake
    c.path(f"M{cx - 50},{100} Q{cx - 80},{160} {cx - 70},{200} L{cx + 70},{200} Q{cx + 80},{160} {cx + 50},{100} Z",
           fill=RED)
    c.ellipse(120, 196, 80, 14, fill=WHITE)
    layered_cake(c, cx, 190, 124, 94, SPONGE, SKY, face=False)
    # mask
    c.path(f"M{cx - 50},{132} Q{cx - 30},{118} {cx},{130} Q{cx + 30},{118} {cx + 50},{132} "
           f"Q{cx + 46},{156} {cx + 22},{152} Q{cx + 8},{150} {cx},{142} Q{cx - 8},{150} {cx - 22},{152} "
           f"Q{cx - 46},{156} {cx - 50},{132} Z", fill=RED_D)
    for sx in (-1, 1):
        c.ellipse(cx + sx * 22, 138, 9, 7, fill=WHITE, sw=3)
        c.circle(cx + sx * 21, 139, 3.6, fill=INK, stroke=None)
    c.path(f"M{cx - 10},{166} q10,9 20,0", fill=None, sw=4)
    # star emblem on top
    c.poly(star_pts(cx, 58, 30, 13), fill=BUTTER)
    c.shine(cx - 8, 50, 6, 3, op=0.8)
    for x, y in ((40, 60), (200, 70)):
        c.path(f"M{x},{y - 14} l-8,16 h10 l-6,14 l16,-20 h-10 l6,-10 Z", fill=BUTTER, sw=3.5)


@sprite("icons", "line_captain_cake", 240, 240)
def line_captain_cake(c):
    card(c, SKY_D, SKY_L, "#3f8fca")
    cx = 120
    c.ellipse(120, 196, 80, 14, fill=WHITE)
    layered_cake(c, cx, 190, 128, 86, SPONGE, WHITE, drip_col=WHITE)
    # captain's hat on top
    c.path(f"M{cx - 58},{96} Q{cx - 66},{54} {cx - 20},{44} Q{cx},{36} {cx + 20},{44} Q{cx + 66},{54} {cx + 58},{96} Z",
           fill=WHITE)
    c.rect(cx - 60, 90, 120, 22, rx=10, fill="#4d6fb3")
    c.path(f"M{cx - 48},{110} Q{cx},{134} {cx + 48},{110} Z", fill="#34508c")
    c.rect(cx - 56, 94, 112, 5, rx=2.5, fill=BUTTER, stroke=None)
    # anchor badge
    c.circle(cx, 68, 16, fill=BUTTER)
    c.path(f"M{cx},{58} L{cx},{78} M{cx - 8},{63} L{cx + 8},{63} M{cx - 9},{72} Q{cx},{84} {cx + 9},{72}",
           fill=None, sw=3.5)
    c.shine(cx - 34, 60, 9, 4, rot=-20, op=0.8)
    # little waves
    for x in (32, 176):
        c.path(f"M{x},{172} q8,-10 16,0 q8,-10 16,0", fill=None, stroke=WHITE, sw=5)


@sprite("icons", "line_berry_cake", 240, 240)
def line_berry_cake(c):
    card(c, PINK, PINK_L, PINK_D)
    cx = 120
    c.ellipse(120, 196, 84, 15, fill=WHITE)
    layered_cake(c, cx, 190, 140, 84, PINK_L, PINK, drip_col=PINK)
    strawberry_shape(c, cx - 32, 82, 0.75, rot=-18)
    strawberry_shape(c, cx + 34, 84, 0.75, rot=16)
    strawberry_shape(c, cx, 68, 0.85)
    for x, y, col in ((cx - 56, 100, LAV_D), (cx + 58, 100, LAV_D), (cx - 12, 104, SKY_D), (cx + 14, 104, LAV_D)):
        c.circle(x, y, 8, fill=col, sw=3.5)
        c.circle(x - 2, y - 2, 2, fill=WHITE, stroke=None)


@sprite("icons", "line_cookies", 240, 240)
def line_cookies(c):
    card(c, BUTTER, BUTTER_L, BUTTER_D)
    rng = random.Random(4)
    cookie_shape(c, 84, 146, 44, rng, face=False)
    cookie_shape(c, 156, 146, 44, rng, face=False)
    cookie_shape(c, 120, 100, 52, rng, face=True)
    c.path(heart_d(196, 58, 12), fill=PINK, sw=4)
    c.path(twinkle_d(44, 64, 10), fill=WHITE, sw=3.5)


@sprite("icons", "line_cosmetics", 240, 240)
def line_cosmetics(c):
    card(c, LAV, "#f4e3ff", LAV_D)
    # candy lipstick
    with c.group("rotate(-14 84 130)"):
        c.rect(60, 120, 48, 70, rx=10, fill=LAV)
        c.rect(60, 120, 48, 16, rx=6, fill=BUTTER)
        c.path("M66,120 L66,78 Q66,60 102,50 L102,120 Z", fill=PINK)
        c.shine(76, 88, 4, 14, rot=10, op=0.8)
        c.face(84, 160, 0.55)
    # blush compact with a mirror lid
    c.ellipse(160, 110, 50, 26, fill=STEEL_L)
    c.ellipse(160, 106, 40, 18, fill=SKY_L)
    c.shine(146, 100, 14, 5, rot=-8, op=0.9)
    c.path("M110,160 A50,26 0 0 0 210,160 L210,150 L110,150 Z", fill=PINK_L)
    c.ellipse(160, 150, 50, 26, fill=PINK_L)
    c.ellipse(160, 150, 38, 17, fill=PINK)
    c.path(heart_d(160, 150, 11), fill=PINK_D, stroke=None)
    c.shine(146, 144, 8, 3, op=0.7)
    c.path(twinkle_d(196, 48, 12), fill=BUTTER, sw=3.5)
    c.path(twinkle_d(40, 56, 8), fill=WHITE, sw=3.5)
