"""Sprites of the plain cake line ("plain" and the mixing frames "plainmix"):
the extra ingredients and their bowl layers, the hand mixer and spatula, the
oven with its door glass and bake bar, the cake to cut with its cut marks,
and the seven-piece cake to colour."""
import math
import random

from sprites import buttons, utensils
from sprites.style import *  # noqa: F401,F403  (the house vocabulary)

# ---------------------------------------------------------------- scene 1: ingredients
@sprite("plain", "choco", 120, 130)
def choco(c):
    c.path("M18,30 L92,16 L104,110 L30,122 Z", fill=CHOC)
    for i in range(3):
        for j in range(2):
            x, y = 30 + j * 34 + i * 2, 34 + i * 26 - j * 6
            c.rect(x, y, 26, 20, rx=5, fill=CHOC_L, sw=3.5)
    c.path("M26,70 L98,58 L104,110 L30,122 Z", fill=PINK)
    c.path("M26,70 L98,58", fill=None, stroke=WHITE, sw=4)
    c.face(66, 94, 0.7)
    c.shine(38, 44, 5, 10, rot=-10, op=0.6)


@sprite("plain", "salt", 90, 140)
def salt(c):
    c.path("M22,48 L68,48 L74,128 L16,128 Z", fill=WHITE)
    c.rect(18, 22, 54, 28, rx=12, fill=STEEL)
    for x in (32, 45, 58):
        c.circle(x, 32, 3, fill=INK, stroke=None)
    c.rect(24, 86, 42, 14, rx=7, fill=SKY, sw=4)
    c.face(45, 70, 0.6)
    c.shine(28, 100, 4, 14, rot=5, op=0.8)


@sprite("plain", "water", 100, 140)
def water(c):
    c.path("M16,20 L84,20 L74,130 L26,130 Z", fill=SKY_L)
    c.path("M20,54 L80,54 L74,130 L26,130 Z", fill=SKY, stroke=None)
    c.path("M20,54 Q35,46 50,54 Q65,62 80,54", fill=None, stroke=WHITE, sw=4)
    c.path("M16,20 L84,20 L74,130 L26,130 Z", fill=None)
    c.face(50, 92, 0.65)
    c.shine(30, 40, 4, 12, rot=8, op=0.9)


# Bowl layers: drawn on the bowl's 300x200 canvas, inside the rim.
RIM = (150, 62, 140, 34)


def layer_blob(c, cx, cy, rx, ry, fill, dots=None, rng_seed=0):
    c.ellipse(cx, cy, rx, ry, fill=fill, sw=4)
    if dots:
        rng = random.Random(rng_seed)
        for _ in range(14):
            a, r = rng.uniform(0, 2 * math.pi), rng.uniform(0, 0.8)
            c.circle(cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r, 3, fill=dots, stroke=None)
    c.shine(cx - rx * 0.45, cy - ry * 0.3, rx * 0.22, ry * 0.22, rot=-10, op=0.5)


def yolk(c, cx, cy):
    c.ellipse(cx, cy, 34, 16, fill=WHITE, sw=4)
    c.ellipse(cx + 4, cy - 1, 14, 9, fill=BUTTER_D, sw=4)
    c.shine(cx, cy - 4, 4, 2, op=0.8)


LAYERS = {
    "layer_choco": lambda c: layer_blob(c, 112, 74, 40, 14, CHOC, CHOC_D, 1),
    "layer_egg": lambda c: yolk(c, 100, 68),
    "layer_egg1": lambda c: yolk(c, 196, 70),
    "layer_egg2": lambda c: yolk(c, 150, 82),
    "layer_salt": lambda c: layer_blob(c, 190, 80, 26, 10, WHITE, STEEL_D, 2),
    "layer_water": lambda c: layer_blob(c, 150, 70, 110, 22, SKY_L),
    "layer_flour": lambda c: layer_blob(c, 160, 66, 60, 18, CREAM, WOOD_L, 3),
    "layer_milk": lambda c: layer_blob(c, 140, 76, 90, 16, WHITE),
    "layer_sugar": lambda c: layer_blob(c, 120, 84, 44, 12, PINK_L, WHITE, 4),
}
for _name, _fn in LAYERS.items():
    sprite("plain", _name, 300, 200, sw=5)(_fn)


# The mixing frames "0".."7": lumpy layers turning into smooth batter.
def mix_frame(c, k):
    cx, cy, rx, ry = RIM
    t = k / 7
    col = ["#f4d9a8", "#f1cf95", "#efc888", "#f0c67e", "#f2c879", "#f5cd7c", "#f8d482", "#ffe08f"][k]
    c.ellipse(cx, cy + 14, rx - 16, ry - 8, fill=col, sw=4)
    rng = random.Random(k + 20)
    lumps = int(10 * (1 - t))
    for _ in range(lumps):
        a, r = rng.uniform(0, 2 * math.pi), rng.uniform(0.1, 0.75)
        x, y = cx + math.cos(a) * (rx - 30) * r, cy + 14 + math.sin(a) * (ry - 14) * r
        c.ellipse(x, y, 10, 5, fill=rng.choice([CHOC_L, WHITE, BUTTER_D, PINK_L]), stroke=None)
    # the swirl grows as the batter gets smooth
    turns = 0.6 + 1.8 * t
    pts = []
    for i in range(40):
        u = i / 39
        a = u * turns * 2 * math.pi + k
        pts.append((cx + math.cos(a) * (rx - 40) * u, cy + 14 + math.sin(a) * (ry - 16) * u))
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)
    c.path(d, fill=None, stroke=WHITE, sw=5, opacity=0.5 + 0.4 * t)
    if k == 7:
        c.face(cx, cy + 16, 0.7)


for _k in range(8):
    sprite("plainmix", str(_k), 300, 200, sw=5)(lambda c, k=_k: mix_frame(c, k))


@sprite("plain", "spatula", 90, 260, sw=5)
def spatula(c):
    c.rect(37, 8, 16, 150, rx=8, fill=WOOD)
    c.rect(33, 8, 24, 40, rx=10, fill=MINT)
    c.path("M20,158 L70,158 C74,200 66,246 45,250 C24,246 16,200 20,158 Z", fill=PINK_L)
    c.path("M30,172 L60,172", fill=None, stroke=WHITE, sw=4)
    c.face(45, 212, 0.5)


@sprite("plain", "chef_hat", 150, 130)
def chef_hat(c):
    c.rect(34, 84, 82, 36, rx=10, fill=WHITE)
    c.path("M34,90 C8,86 8,40 36,44 C36,16 74,8 80,30 C92,6 132,16 122,46 C146,48 140,90 116,90 Z", fill=WHITE)
    c.line(54, 88, 58, 116, stroke=STEEL_D, sw=4)
    c.line(96, 88, 92, 116, stroke=STEEL_D, sw=4)
    c.face(75, 104, 0.6)
    c.shine(50, 40, 12, 6, rot=-20, op=0.9)


# ---------------------------------------------------------------- scene 3: oven
OVEN = 360


@sprite("plain", "oven", OVEN, OVEN)
def oven(c):
    for x in (40, 300):
        c.rect(x, 336, 22, 20, rx=6, fill=PEACH_D)
    c.rect(10, 10, 340, 330, rx=30, fill=PEACH)
    c.rect(10, 10, 340, 40, rx=20, fill=PEACH_L, stroke=None)
    c.line(10, 50, 350, 50)
    c.circle(300, 30, 8, fill=RED, sw=4)
    # the chamber behind the door
    c.rect(40, 64, 280, 184, rx=22, fill="#7a4a3e")
    c.rect(52, 76, 256, 160, rx=16, fill="#ffb877", stroke=None)
    c.rect(52, 76, 256, 40, rx=16, fill="#ffd29a", stroke=None)
    c.line(60, 200, 300, 200, stroke="#ea8a55", sw=6)
    # controls
    c.rect(10, 258, 340, 82, rx=0, fill=PEACH_L, stroke=None)
    c.line(10, 258, 350, 258)
    c.rect(10, 10, 340, 330, rx=30, fill=None)
    for x in (60, 300):
        c.circle(x, 298, 22, fill=WHITE)
        c.line(x, 298, x, 282, stroke=PINK_D, sw=6)
    c.face(180, 300, 0.9)


def oven_frame(c):
    d = ("M30,52 H330 V256 H30 Z "
         "M62,80 H298 A12,12 0 0 1 310,92 V222 A12,12 0 0 1 298,234 H62 A12,12 0 0 1 50,222 V92 A12,12 0 0 1 62,80 Z")
    c.path(d, fill=PEACH_L, extra={"fill-rule": "evenodd"})


@sprite("plain", "oven_glass_closed", OVEN, OVEN)
def oven_glass_closed(c):
    oven_frame(c)
    c.rect(50, 80, 260, 154, rx=12, fill="#e4f4ff", stroke=None, opacity=0.28)
    c.rect(50, 80, 260, 154, rx=12, fill=None)
    c.path("M80,210 L130,100 M104,220 L160,104", fill=None, stroke=WHITE, sw=6, opacity=0.5)
    c.rect(110, 58, 140, 14, rx=7, fill=STEEL)


@sprite("plain", "oven_glass_open", OVEN, OVEN)
def oven_glass_open(c):
    # the door swung down: a slab below the chamber, seen edge-on
    c.path("M30,250 L330,250 L350,290 L10,290 Z", fill=PEACH_L)
    c.path("M60,258 L300,258 L312,282 L48,282 Z", fill="#e4f4ff", opacity=0.5)
    c.rect(120, 286, 120, 12, rx=6, fill=STEEL)


# Bake bar: 372 x 40, one canvas for track, fill and cover.
BAR_W, BAR_H = 372, 44


@sprite("plain", "bar_fill", BAR_W, BAR_H, sw=5)
def bar_fill(c):
    c.rect(4, 4, BAR_W - 8, BAR_H - 8, rx=18, fill=PEACH_D, stroke=None)
    c.rect(12, 9, BAR_W - 24, 8, rx=4, fill=WHITE, stroke=None, opacity=0.5)


@sprite("plain", "bar_cover", BAR_W, BAR_H, sw=5)
def bar_cover(c):
    c.rect(0, 0, BAR_W, BAR_H, fill=LAV_L, stroke=None)


@sprite("plain", "bar_frame", BAR_W + 12, BAR_H + 12, sw=5)
def bar_frame(c):
    c.rect(6, 6, BAR_W, BAR_H, rx=22, fill=None, sw=6)


@sprite("plain", "tin_batter", 260, 160)
def tin_batter(c):
    utensils.pot_batter(c)


@sprite("plain", "afterbaked", 260, 160)
def afterbaked(c):
    utensils.pot_baked(c)


# ---------------------------------------------------------------- scene 4: cutting
def heart_points(n, scale, cx, cy, t0=2.0):
    pts = []
    for i in range(n):
        t = t0 + 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * scale, cy + y * scale))
    return pts


def heart_path(scale, cx, cy):
    pts = heart_points(120, scale, cx, cy)
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"


SLAB_W, SLAB_H = 440, 400


@sprite("plain", "slab", SLAB_W, SLAB_H)
def slab(c):
    # The round cake out of the round tin, seen from above, ready for the heart.
    cx, cy, r = SLAB_W / 2, SLAB_H / 2 - 6, 188
    c.ellipse(cx, cy + 14, r, r - 4, fill=SPONGE)
    c.circle(cx, cy, r - 4, fill="#fff0d2")
    rng = random.Random(5)
    for _ in range(30):
        a, d = rng.uniform(0, 2 * math.pi), (r - 30) * math.sqrt(rng.random())
        c.circle(cx + d * math.cos(a), cy + d * math.sin(a), 3, fill=SPONGE_D, stroke=None)
    c.shine(cx - 110, cy - 120, 30, 8, rot=-35, op=0.6)


@sprite("plain", "heart_cake", SLAB_W, SLAB_H)
def heart_cake(c):
    # same canvas as the slab: the heart the knife cut out of it (y is down in SVG)
    # the markers' heart: 9.5 px a unit, centred 13 px above the slab's middle, 5 px left
    cx, cy = SLAB_W / 2 - 5, SLAB_H / 2 - 13
    c.path(heart_path(-9.5, cx, cy), fill="#fff0d2")
    c.path(heart_path(-8.0, cx, cy - 8), fill=None, stroke=PINK_L, sw=8)
    c.face(cx, cy + 30, 1.1)
    c.shine(cx - 85, cy - 95, 20, 9, rot=-30, op=0.7)


@sprite("plain", "cut_dot", 32, 32, sw=4)
def cut_dot(c):
    c.circle(16, 16, 9, fill=PINK_D, sw=4)


@sprite("plain", "cut_stamp", 20, 20, sw=3)
def cut_stamp(c):
    c.circle(10, 10, 7, fill=CHOC_D, stroke=None, opacity=0.7)


@sprite("plain", "knife", 240, 60, sw=5)
def knife(c):
    utensils.knife(c)


@sprite("plain", "knife_spot", 240, 60, sw=5)
def knife_spot(c):
    c.rect(8, 14, 224, 34, rx=16, fill=None, stroke=STEEL_D, sw=4,
           extra={"stroke-dasharray": "10 8"})


# ---------------------------------------------------------------- scene 5: colouring
# The heart the child cut in scene 4, now standing up as a layer cake: the
# same heart, its layers as bands across it (no clip paths in the renderer,
# so each band is the heart's outline cut to its rows here).
CAKE_W, CAKE_H = 420, 330
HEART_TOP, HEART_BOTTOM = 100, 314
_HSX = 10.6
_HSY = (HEART_BOTTOM - HEART_TOP) / 28.8
_HCY = HEART_TOP + 11.8 * _HSY


def heart5():
    return [(210 + x * _HSX, _HCY - y * _HSY) for x, y in
            ((16 * math.sin(t) ** 3, 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
             for t in (2 * math.pi * i / 160 for i in range(160)))]


def _cut(poly, y, keep_below):
    out = []
    for a, b in zip(poly, poly[1:] + poly[:1]):
        ina, inb = (a[1] >= y) == keep_below, (b[1] >= y) == keep_below
        if ina:
            out.append(a)
        if ina != inb:
            t = (y - a[1]) / (b[1] - a[1])
            out.append((a[0] + (b[0] - a[0]) * t, y))
    return out


def heart_band(y0, y1):
    """The heart's outline between rows y0 and y1 (SVG y, down)."""
    return _cut(_cut(heart5(), y0, True), y1, False)


def poly_d(pts):
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"


def heart_row(y):
    """Where row y crosses the heart: (left, right)."""
    xs = [x for x, _ in heart_band(y - 0.5, y + 0.5)]
    return min(xs), max(xs)


def cake_outline(c, fill, stroke=INK):
    c.path(poly_d(heart5()), fill=fill, stroke=stroke)


BANDS = {1: (250, HEART_BOTTOM, PEACH), 2: (226, 252, PINK_L), 3: (180, 228, BUTTER), 4: (156, 182, MINT_L),
         5: (128, 158, LAV_L), 6: (HEART_TOP - 2, 130, PINK)}


def piece(k):
    def draw(c):
        if k in BANDS:
            y0, y1, fill = BANDS[k]
            c.path(poly_d(heart_band(y0, y1)), fill=fill)
            if k == 6:  # the icing's drips over the top sponge
                for x in range(150, 290, 28):
                    c.circle(x, 132 + (x * 7) % 9, 9, fill=fill, stroke=None)
        elif k == 7:  # the face and a bow on the front
            c.face(210, 196, 1.6)
            c.path("M180,262 L210,274 L240,262 L240,284 L210,274 L180,284 Z", fill=RED)
            c.circle(210, 274, 7, fill=RED_D)
    return draw


@sprite("plain", "cake5_base", CAKE_W, CAKE_H)
def cake5_base(c):
    c.ellipse(210, 318, 120, 12, fill=STEEL_L)
    cake_outline(c, WHITE)
    for y in (130, 156, 180, 226, 250):
        x0, x1 = heart_row(y)
        c.line(x0 + 4, y, x1 - 4, y, stroke=STEEL_D, sw=3, opacity=0.6)


for _k in range(1, 8):
    sprite("plain", f"cake5_p{_k}", CAKE_W, CAKE_H)(piece(_k))


@sprite("plain", "tab", 150, 110)
def tab(c):
    c.rect(8, 14, 134, 86, rx=28, fill=LAV_D)
    c.rect(8, 6, 134, 86, rx=28, fill=LAV_L)
    c.shine(40, 22, 20, 5, rot=-5, op=0.8)


@sprite("plain", "eat_again", 120, 120)
def eat_again(c):
    buttons.round_button(c, MINT, MINT_D, lambda c, cx, cy, r: (
        c.rect(cx - r * 0.45, cy - r * 0.1, r * 0.9, r * 0.5, rx=6, fill=PEACH_L, sw=c.sw * 0.8),
        frosting_top(c, cx, cy - r * 0.18, r * 0.9, r * 0.16, PINK, n=4)))
