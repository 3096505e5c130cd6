"""The finishing scenes' sprites (collection "finish"): the character cakes
and their cream parts, piping bags in every cream colour, toppings for each
line and the end-screen pieces (the bites are in bites.py).
"""
import math
import random

from sprites.finish_shapes import CREAM_W, PARTS, PX, bounds, part_path, resample
from sprites.style import *  # noqa: F401,F403

CREAMS = {
    "pink": (PINK, PINK_D), "lav": (LAV, LAV_D), "sky": (SKY, SKY_D), "mint": (MINT, MINT_D),
    "butter": (BUTTER, BUTTER_D), "red": (RED, RED_D), "white": (WHITE, STEEL_D),
    "choc": (CHOC_L, CHOC),
}


# ---------------------------------------------------------------- cakes
def cake_body(c, w, h, body, body_d, top, top_d, face=True):
    cx = w / 2
    c.rect(14, 60, w - 28, h - 80, rx=30, fill=body)
    c.rect(14, h - 70, w - 28, 40, rx=18, fill=body_d, stroke=None, opacity=0.35)
    c.rect(14, 60, w - 28, h - 80, rx=30, fill=None)
    frosting_top(c, cx, 52, w - 20, 34, top, n=6)
    c.shine(48, 110, 10, 28, rot=10, op=0.6)
    if face:
        c.face(cx, h * 0.62, 1.6)


@sprite("finish", "cake_unicorn", 340, 300)
def cake_unicorn(c):
    cake_body(c, 340, 300, WHITE, LAV_L, PINK_L, PINK)


@sprite("finish", "cake_superhero", 340, 300)
def cake_superhero(c):
    cake_body(c, 340, 300, SKY, SKY_D, RED, RED_D, face=False)
    c.poly(star_pts(170, 150, 44, 19), fill=BUTTER)
    c.face(170, 232, 1.3)


@sprite("finish", "cake_captain", 340, 300)
def cake_captain(c):
    cake_body(c, 340, 300, "#5b7fd6", "#3e5fb0", WHITE, STEEL_D, face=False)
    c.circle(170, 150, 46, fill=WHITE)
    c.poly(star_pts(170, 150, 36, 15), fill=RED)
    c.face(170, 236, 1.3)


@sprite("finish", "cake_captain_foot", 340, 600)
def cake_captain_foot(c):
    # The same cake in the top half of its canvas: its pivot is its foot, so
    # scaling it grows the cake upwards from its stand.
    cake_captain(c)


@sprite("finish", "cake_berry", 340, 300)
def cake_berry(c):
    cake_body(c, 340, 300, PINK_L, PINK, LAV, LAV_D)


@sprite("finish", "layer_cut", 340, 300)
def layer_cut(c):
    # The captain cake after the mould: a round layer cake showing its layers.
    c.rect(20, 70, 300, 200, rx=34, fill=SPONGE)
    for y in (125, 185):
        c.rect(20, y, 300, 18, fill=WHITE, stroke=None)
        c.line(22, y, 318, y, sw=3)
        c.line(22, y + 18, 318, y + 18, sw=3)
    c.rect(20, 70, 300, 200, rx=34, fill=None)
    c.ellipse(170, 72, 150, 30, fill="#ffe7b0")
    c.face(170, 230, 1.3)


@sprite("finish", "sponge_captain", 300, 190)
def sponge_captain(c):
    # The sponge the child slides up to the captain cake: a tall round cake
    # with a jam and cream filling, so it reads as cake, not as a plate.
    rng = random.Random(21)
    cx, top, w, h, ry = 150, 46, 268, 104, 32
    cylinder(c, cx, top, w, h, ry, SPONGE, "#ffe7b0")
    x0, x1 = cx - w / 2 + 3, cx + w / 2 - 3
    for y, col in ((top + 44, RED), (top + 56, WHITE)):
        c.path(f"M{f(x0)},{f(y)} A{f(w / 2 - 3)},{ry} 0 0 0 {f(x1)},{f(y)} L{f(x1)},{f(y + 12)} "
               f"A{f(w / 2 - 3)},{ry} 0 0 1 {f(x0)},{f(y + 12)} Z", fill=col, stroke=None)
    c.path(f"M{f(x0)},{f(top + 44)} A{f(w / 2 - 3)},{ry} 0 0 0 {f(x1)},{f(top + 44)}", fill=None, sw=3)
    c.path(f"M{f(x0)},{f(top + 68)} A{f(w / 2 - 3)},{ry} 0 0 0 {f(x1)},{f(top + 68)}", fill=None, sw=3)
    c.path(f"M{f(cx - w / 2)},{f(top)} L{f(cx - w / 2)},{f(top + h)} A{f(w / 2)},{ry} 0 0 0 "
           f"{f(cx + w / 2)},{f(top + h)} L{f(cx + w / 2)},{f(top)}", fill=None)
    c.ellipse(cx, top, w / 2, ry, fill="#ffe7b0")
    for _ in range(18):
        a = rng.uniform(0, 2 * math.pi)
        rr = rng.uniform(0.2, 0.85)
        c.circle(cx + math.cos(a) * rr * (w / 2 - 14), top + math.sin(a) * rr * (ry - 8), 3, fill=SPONGE_D,
                 stroke=None)
    c.shine(cx - 86, top - 8, 26, 6, rot=-4, op=0.7)
    c.shine(40, top + 60, 7, 20, rot=8, op=0.5)
    c.face(cx, top + h + 6, 1.1)


@sprite("finish", "circle_mold", 360, 360, sw=7)
def circle_mold(c):
    c.el("path", STEEL, d="M180,20 A160,160 0 1 0 180.1,20 Z M180,56 A124,124 0 1 1 179.9,56 Z",
         extra={"fill-rule": "evenodd"})
    c.circle(180, 180, 142, fill=None, stroke=STEEL_L, sw=8)
    c.rect(150, 4, 60, 30, rx=12, fill=RED)
    c.shine(90, 90, 12, 30, rot=40, op=0.8)


@sprite("finish", "cake_stand", 420, 110)
def cake_stand(c):
    c.rect(180, 66, 60, 34, rx=10, fill=STEEL_D)
    c.ellipse(210, 56, 200, 30, fill=WHITE)
    c.ellipse(210, 56, 200, 30, fill=None, stroke=PINK_L, sw=10)
    c.ellipse(210, 56, 200, 30, fill=None)
    c.shine(110, 48, 34, 6, rot=-4, op=0.9)


@sprite("finish", "sundae_cup", 300, 220)
def sundae_cup(c):
    c.path("M20,20 L280,20 L220,190 L80,190 Z", fill=SKY_L)
    for i in range(6):
        c.line(40 + i * 44, 24, 92 + i * 24, 186, stroke=SKY, sw=6)
    c.path("M20,20 L280,20 L220,190 L80,190 Z", fill=None)
    c.rect(10, 10, 280, 24, rx=12, fill=SKY)
    c.face(150, 120, 1.3)


def scoop(c, fill, dark):
    c.path("M30,120 C10,60 70,14 150,14 C230,14 290,60 270,120 "
           "C250,140 230,118 210,140 C190,160 170,128 150,146 C130,160 110,128 90,146 "
           "C70,160 50,130 30,120 Z", fill=fill)
    c.path("M70,60 Q150,30 230,60", fill=None, stroke=WHITE, sw=6, opacity=0.6)
    c.ellipse(110, 110, 10, 6, fill=dark, stroke=None, opacity=0.5)


for _name, (_f, _d) in {"vanilla": (CREAM, BUTTER_D), "strawberry": (PINK_L, PINK_D), "mint": (MINT_L, MINT_D),
                        "choc": (CHOC_L, CHOC)}.items():
    sprite("finish", "scoop_" + _name, 300, 170)(lambda c, fl=_f, dk=_d: scoop(c, fl, dk))


# ---------------------------------------------------------------- cream parts
def cream_path_d(path, ox, oy):
    return " ".join(("M" if i == 0 else "L") + f"{f((x - ox) * PX)},{f((oy - y) * PX)}"
                    for i, (x, y) in enumerate(path))


def register_part(line, name, col, ctrl):
    path = part_path(ctrl)
    x0, y0, x1, y1 = bounds(path, CREAM_W)
    w, h = int((x1 - x0) * PX + 0.5), int((y1 - y0) * PX + 0.5)
    fill, dark = CREAMS[col]

    def draw(c):
        d = cream_path_d(path, x0, y1)
        outlined_stroke(c, d, CREAM_W * PX * 0.78, fill, ink_extra=10)
        for x, y in resample(path, 0.2)[1:-1]:
            c.circle((x - x0) * PX, (y1 - y) * PX, CREAM_W * PX * 0.16, fill=WHITE, stroke=None, opacity=0.55)
        c.path(d, fill=None, stroke=dark, sw=3, opacity=0.35)

    def dots(c):
        for x, y in resample(path, 0.2):
            c.circle((x - x0) * PX, (y1 - y) * PX, CREAM_W * PX * 0.3, fill=WHITE, stroke=None)

    sprite("finish", f"{line}_{name}", w, h, sw=5)(draw)
    sprite("finish", f"{line}_{name}_guide", w, h)(dots)


for _line, _parts in PARTS.items():
    for _n, _col, _ctrl in _parts:
        register_part(_line, _n, _col, _ctrl)


# ---------------------------------------------------------------- bags
def bag(c, fill, dark):
    c.path("M64,200 C60,214 70,224 78,214 C84,206 80,200 76,200 Z", fill=fill, sw=4)
    c.path("M58,176 L82,176 L76,204 L64,204 Z", fill=STEEL)
    c.path("M20,46 L120,46 L84,180 L56,180 Z", fill=WHITE)
    for i in range(5):
        c.line(30 + i * 20, 50, 60 + i * 5, 176, stroke=fill, sw=7)
    c.path("M20,46 L120,46 L84,180 L56,180 Z", fill=None)
    c.path("M24,48 C20,20 48,30 60,14 C70,26 98,14 116,48 Z", fill=fill)
    c.rect(46, 40, 48, 14, rx=7, fill=dark, sw=4)
    c.face(70, 92, 0.75)


for _col, (_f, _d) in CREAMS.items():
    sprite("finish", "bag_" + _col, 140, 230)(lambda c, fl=_f, dk=_d: bag(c, fl, dk))


# ---------------------------------------------------------------- unicorn pieces
@sprite("finish", "unicorn_ears", 300, 110)
def unicorn_ears(c):
    for cx, flip in ((60, 1), (240, -1)):
        c.path(f"M{cx - 40},100 Q{cx - 30 * flip},10 {cx + 10 * flip},8 Q{cx + 40 * flip},50 {cx + 40},100 Z",
               fill=WHITE)
        c.path(f"M{cx - 22},92 Q{cx - 14 * flip},36 {cx + 8 * flip},30 Q{cx + 22 * flip},60 {cx + 22},92 Z",
               fill=PINK_L, sw=4)


@sprite("finish", "unicorn_horn", 100, 170)
def unicorn_horn(c):
    c.path("M50,6 L86,160 Q50,172 14,160 Z", fill=BUTTER)
    for y in (50, 90, 130):
        c.path(f"M{30 - (y - 50) * 0.05},{y + 14} L{70 + (y - 50) * 0.05},{y - 6}", fill=None, stroke=BUTTER_D, sw=6)
    c.path("M50,6 L86,160 Q50,172 14,160 Z", fill=None)
    c.shine(40, 80, 5, 20, rot=-12, op=0.8)


# ---------------------------------------------------------------- toppings
def sprinkles_band(c, w, h, cols, seed):
    rng = random.Random(seed)
    sprinkle_field(c, rng, 16, 14, w - 16, h - 14, 34, ln=18, wd=7, cols=cols)


def drizzle_band(c, w, h, fill):
    d = f"M10,10 L{w - 10},10 L{w - 10},24 "
    n = 7
    for i in range(n, 0, -1):
        x = 10 + (w - 20) * i / n
        xm = x - (w - 20) / n / 2
        depth = 34 + (i * 13) % 22
        d += f"Q{f(x)},{f(depth)} {f(xm)},{f(depth)} Q{f(xm - (w - 20) / n / 2)},{f(depth)} {f(x - (w - 20) / n)},24 "
    d += "Z"
    c.path(d, fill=fill)
    c.path(f"M24,16 L{w - 24},16", fill=None, stroke=WHITE, sw=4, opacity=0.6)


def row_shape(c, kind, cx, cy, s, col, sw=4):
    """One piece of a row topping, about 2s across."""
    if kind == "heart":
        c.path(heart_d(cx, cy, s), fill=col, sw=sw)
    elif kind == "star":
        c.poly(star_pts(cx, cy, s * 1.1, s * 0.5), fill=col, sw=sw)
    elif kind == "bolt":
        c.poly([(cx + s * 0.2, cy - s), (cx - s * 0.6, cy + s * 0.15), (cx, cy + s * 0.15),
                (cx - s * 0.3, cy + s), (cx + s * 0.6, cy - s * 0.2), (cx, cy - s * 0.2)], fill=col, sw=sw)
    elif kind == "anchor":
        c.circle(cx, cy - s * 0.7, s * 0.25, fill=None, stroke=col, sw=s * 0.3)
        c.line(cx, cy - s * 0.45, cx, cy + s * 0.8, stroke=col, sw=s * 0.34)
        c.path(f"M{f(cx - s * 0.7)},{f(cy + s * 0.3)} Q{f(cx)},{f(cy + s * 1.3)} {f(cx + s * 0.7)},{f(cy + s * 0.3)}",
               fill=None, stroke=col, sw=s * 0.34)
    else:  # candy dots
        c.circle(cx, cy, s * 0.8, fill=col, sw=sw)
        c.shine(cx - s * 0.3, cy - s * 0.3, s * 0.2, s * 0.12, op=0.9)


def shape_row(c, w, h, kind, cols):
    n = 5
    for i in range(n):
        row_shape(c, kind, 30 + (w - 60) * i / (n - 1), h / 2, h * 0.36, cols[i % len(cols)])


def topper(c, kind, col):
    cx, cy = 60, 64
    if kind == "cherry":
        c.path("M60,40 Q66,14 86,8", fill=None, stroke=GREEN_D, sw=6)
        c.circle(cx, 74, 32, fill=RED)
        c.shine(48, 62, 8, 5, op=0.9)
    elif kind == "star":
        c.poly(star_pts(cx, cy, 52, 24), fill=col)
        c.face(cx, cy + 6, 0.6)
    elif kind == "heart":
        c.path(heart_d(cx, cy, 46), fill=col)
        c.face(cx, cy, 0.6)
    elif kind == "bolt":
        c.poly([(70, 6), (24, 70), (56, 70), (40, 118), (96, 48), (64, 48)], fill=col)
    elif kind == "wheel":
        for k in range(8):
            a = k * math.pi / 4
            c.line(cx + 20 * math.cos(a), cy + 20 * math.sin(a), cx + 54 * math.cos(a), cy + 54 * math.sin(a),
                   stroke=WOOD_D, sw=9)
        c.circle(cx, cy, 40, fill=None, stroke=WOOD, sw=12)
        c.circle(cx, cy, 14, fill=col)
    elif kind == "wafer":
        c.rect(44, 10, 32, 104, rx=8, fill=WOOD_L)
        for y in range(24, 110, 18):
            c.line(46, y, 74, y - 8, stroke=WOOD_D, sw=3)
    elif kind == "rainbow":
        for i, col2 in enumerate((RED, BUTTER, MINT, SKY)):
            r = 52 - i * 10
            c.path(f"M{cx - r},{cy + 30} A{r},{r} 0 0 1 {cx + r},{cy + 30}", fill=None, stroke=col2, sw=10)
        c.ellipse(cx - 44, cy + 32, 16, 10, fill=WHITE)
        c.ellipse(cx + 44, cy + 32, 16, 10, fill=WHITE)


# ---- the buttons' icons: what a topping is, drawn big enough to read on a
# button (the strips themselves are long and thin, made to lie on a cake).
ICON_W, ICON_H = 120, 110


def cream_dome(c, fill=CREAM):
    """A round swirl of cream on a little cake, the base the icons decorate."""
    c.rect(18, 70, 84, 30, rx=12, fill=SPONGE)
    c.path("M12,76 Q10,26 60,22 Q110,26 108,76 Q84,86 60,80 Q36,86 12,76 Z", fill=fill)
    c.shine(36, 42, 10, 6, rot=-30, op=0.8)


def icon_sprinkles(c, cols, seed):
    cream_dome(c)
    rng = random.Random(seed)
    spots = [(32, 54), (56, 36), (84, 50), (44, 68), (72, 64), (58, 54)]
    for i, (x, y) in enumerate(spots):
        with c.group(f"rotate({rng.randint(0, 179)} {x} {y})"):
            c.rect(x - 13, y - 5, 26, 10, rx=5, fill=cols[i % len(cols)], sw=3)


def icon_drizzle(c, fill):
    cream_dome(c, WHITE)
    c.path("M16,60 Q14,24 60,22 Q106,24 104,60 Q98,76 92,60 Q84,50 78,70 Q72,88 64,68 Q58,52 50,62 "
           "Q42,80 34,62 Q26,52 20,66 Q14,72 16,60 Z", fill=fill)
    c.shine(40, 36, 12, 5, rot=-20, op=0.7)


def icon_row(c, kind, cols):
    for i, (x, y) in enumerate(((34, 70), (86, 70), (60, 36))):
        row_shape(c, kind, x, y, 24, cols[i % len(cols)], sw=5)


THEMES = {
    "unicorn": dict(sprinkles=[[PINK_D, LAV_D, SKY_D, WHITE], [MINT_D, BUTTER_D, PINK], [LAV_D, WHITE, SKY]],
                    drizzle=[PINK, LAV, MINT], rows=[("heart", [PINK_D, LAV_D]), ("star", [BUTTER, SKY]),
                                                     ("dot", [MINT, PINK, LAV])],
                    toppers=[("rainbow", SKY), ("heart", PINK), ("star", BUTTER)]),
    "superhero": dict(sprinkles=[[RED, SKY_D, BUTTER_D], [RED_D, WHITE], [SKY_D, BUTTER]],
                      drizzle=[RED, SKY_D, BUTTER_D], rows=[("bolt", [BUTTER, BUTTER_D]), ("star", [RED, SKY_D]),
                                                            ("dot", [RED, BUTTER, SKY])],
                      toppers=[("bolt", BUTTER), ("star", RED), ("heart", SKY_D)]),
    "captain": dict(sprinkles=[[RED, WHITE, SKY_D], [BUTTER_D, WHITE], [SKY_D, RED_D]],
                    drizzle=[WHITE, RED, BUTTER], rows=[("anchor", [INK, SKY_D]), ("star", [BUTTER, RED]),
                                                        ("dot", [RED, WHITE, SKY_D])],
                    toppers=[("wheel", RED), ("star", BUTTER), ("bolt", SKY_D)]),
    "frozen": dict(sprinkles=[[PINK_D, SKY_D, BUTTER_D, MINT_D], [CHOC, CHOC_D], [WHITE, LAV_D]],
                   drizzle=[CHOC, PINK_D, BUTTER_D], rows=[("dot", [RED, PINK]), ("heart", [PINK_D, LAV]),
                                                           ("star", [BUTTER, SKY])],
                   toppers=[("cherry", RED), ("wafer", WOOD), ("star", BUTTER)]),
}

for _t, _s in THEMES.items():
    for _i, _cols in enumerate(_s["sprinkles"]):
        sprite("finish", f"{_t}_sprinkles_{_i}", 280, 70, sw=3)(
            lambda c, cl=_cols, sd=_i: sprinkles_band(c, 280, 70, cl, sd + 11))
    for _i, _fill in enumerate(_s["drizzle"]):
        sprite("finish", f"{_t}_drizzle_{_i}", 300, 70, sw=5)(lambda c, fl=_fill: drizzle_band(c, 300, 70, fl))
    for _i, (_k, _cols) in enumerate(_s["rows"]):
        sprite("finish", f"{_t}_row_{_i}", 280, 64, sw=4)(lambda c, k=_k, cl=_cols: shape_row(c, 280, 64, k, cl))
    for _i, (_k, _col) in enumerate(_s["toppers"]):
        sprite("finish", f"{_t}_topper_{_i}", 120, 128, sw=5)(lambda c, k=_k, cl=_col: topper(c, k, cl))
    for _i, _cols in enumerate(_s["sprinkles"]):
        sprite("finish", f"{_t}_icon_sprinkles_{_i}", ICON_W, ICON_H, sw=5)(
            lambda c, cl=_cols, sd=_i: icon_sprinkles(c, cl, sd + 31))
    for _i, _fill in enumerate(_s["drizzle"]):
        sprite("finish", f"{_t}_icon_drizzle_{_i}", ICON_W, ICON_H, sw=5)(lambda c, fl=_fill: icon_drizzle(c, fl))
    for _i, (_k, _cols) in enumerate(_s["rows"]):
        sprite("finish", f"{_t}_icon_row_{_i}", ICON_W, ICON_H, sw=5)(
            lambda c, k=_k, cl=_cols: icon_row(c, k, cl))


# ---------------------------------------------------------------- end screen
@sprite("finish", "btn_eatagain", 160, 160)
def btn_eatagain(c):
    c.circle(80, 80, 72, fill=MINT)
    c.rect(40, 74, 80, 44, rx=12, fill=SPONGE)
    frosting_top(c, 80, 66, 88, 14, PINK_L, n=4)
    c.circle(80, 50, 9, fill=RED, sw=4)
    c.path("M30,56 A52,52 0 0 1 120,36", fill=None, stroke=WHITE, sw=9)
    c.poly([(126, 22), (130, 50), (104, 42)], fill=WHITE, stroke=None)


@sprite("finish", "sticker_star", 130, 130)
def sticker_star(c):
    c.poly(star_pts(65, 68, 60, 28), fill=BUTTER)
    c.face(65, 74, 0.8)
    c.shine(46, 46, 8, 5, op=0.9)


@sprite("finish", "tab", 140, 110, sw=5)
def tab(c):
    c.rect(8, 8, 124, 94, rx=26, fill=WHITE)
    c.rect(16, 72, 108, 22, rx=11, fill=PINK_L, stroke=None)


@sprite("finish", "panel_strip", 600, 230, sw=6)
def panel_strip(c):
    c.rect(8, 8, 584, 214, rx=40, fill=LAV_L)
    c.rect(24, 24, 552, 182, rx=30, fill=WHITE, stroke=LAV, sw=4)


@sprite("finish", "bar_hint", 320, 60, sw=5)
def bar_hint(c):
    c.rect(8, 14, 304, 32, rx=16, fill=WHITE)
    for i in range(6):
        c.circle(40 + i * 48, 30, 8, fill=PINK, stroke=None)
