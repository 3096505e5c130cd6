"""Sprites of the cookie line (collection "cookies"): flour and dough, the
cutter and the cut cookie, the oven door and the tray, the cookie tower
pieces with their icings, spoons and bowls per icing colour, the red sugar
layer, decorations, tabs and the bite, and the chocolate-chip dough being
mixed in the kitchen bowl."""
import math
import random

from sprites.bowl import BOWL_RIM, pool
from sprites.style import *  # noqa: F401,F403  (the house vocabulary)
from sprites.utensils import OVEN_MOUTH_WIDE, oven_body, oven_door_shape

DOUGH, DOUGH_D, DOUGH_L = "#f6d6a8", "#d9a86c", "#fff0d8"
BAKED, BAKED_D = "#e3a35f", "#b8733a"
ICING = {"white": (WHITE, "#e9e3f2"), "pink": (PINK, PINK_D), "blue": (SKY, SKY_D)}
COOKIE = "cookies"


# ---------------------------------------------------------------- shapes
def blob_d(cx, cy, rx, ry, n=12, wobble=0.06, seed=1):
    rng = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rng.uniform(-wobble, wobble)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = f"M{f((pts[0][0] + pts[1][0]) / 2)},{f((pts[0][1] + pts[1][1]) / 2)} "
    for i in range(n):
        x1, y1 = pts[(i + 1) % n]
        x2, y2 = pts[(i + 2) % n]
        d += f"Q{f(x1)},{f(y1)} {f((x1 + x2) / 2)},{f((y1 + y2) / 2)} "
    return d + "Z"


def star_d(cx, cy, r_out, r_in, n=5):
    pts = star_pts(cx, cy, r_out, r_in, n)
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"


def rounded_star(c, cx, cy, r, fill, sw=None):
    c.path(star_d(cx, cy, r, r * 0.55), fill=fill, sw=sw)


def crumbs(c, rng, x0, y0, x1, y1, n, col):
    for _ in range(n):
        c.circle(rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(1.8, 3.2), fill=col, stroke=None,
                 opacity=0.7)


# ---------------------------------------------------------------- dough scene
@sprite(COOKIE, "flour_heap", 200, 120)
def flour_heap(c):
    c.path("M14,104 Q30,30 100,14 Q170,30 186,104 Z", fill=WHITE)
    c.path("M40,104 Q60,60 100,46", fill=None, stroke="#ece6f3", sw=5)
    c.shine(78, 40, 18, 6, rot=-25, op=0.9)
    c.face(100, 76, 0.7)


@sprite(COOKIE, "flour_table", 460, 260, sw=0)
def flour_table(c):
    rng = random.Random(7)
    for _ in range(26):
        c.el("ellipse", WHITE, stroke=None, cx=rng.uniform(60, 400), cy=rng.uniform(50, 210),
             rx=rng.uniform(22, 60), ry=rng.uniform(12, 30), opacity=0.45)
    for _ in range(60):
        c.circle(rng.uniform(20, 440), rng.uniform(20, 240), rng.uniform(2, 5), fill=WHITE, stroke=None,
                 opacity=0.8)


@sprite(COOKIE, "dough_ball", 170, 130)
def dough_ball(c):
    c.ellipse(85, 112, 66, 10, fill=DOUGH_D, stroke=None, opacity=0.5)
    c.path(blob_d(85, 70, 70, 52, seed=3), fill=DOUGH)
    c.shine(56, 44, 18, 8, rot=-30, op=0.8)
    c.face(85, 76, 0.8)


@sprite(COOKIE, "dough_sheet", 400, 250)
def dough_sheet(c):
    c.path(blob_d(200, 130, 186, 108, n=16, wobble=0.04, seed=5), fill=DOUGH_D)
    c.path(blob_d(200, 122, 186, 108, n=16, wobble=0.04, seed=5), fill=DOUGH)
    c.path(blob_d(200, 122, 150, 80, n=14, wobble=0.05, seed=8), fill=DOUGH_L, stroke=None, opacity=0.5)
    rng = random.Random(4)
    crumbs(c, rng, 60, 60, 340, 190, 18, DOUGH_D)
    c.shine(110, 60, 40, 9, rot=-12, op=0.7)


@sprite(COOKIE, "cutter", 220, 220)
def cutter(c):
    rounded_star(c, 110, 116, 98, STEEL_D, sw=c.sw)
    rounded_star(c, 110, 110, 98, STEEL)
    rounded_star(c, 110, 110, 74, None, sw=c.sw * 0.8)
    c.rect(84, 88, 52, 44, rx=18, fill=PINK)
    c.rect(92, 94, 20, 8, rx=4, fill=WHITE, stroke=None, opacity=0.7)
    c.shine(70, 60, 14, 5, rot=-40, op=0.9)


def star_cookie(c, cx, cy, r, body, edge, face=True):
    rounded_star(c, cx, cy + 6, r, edge)
    rounded_star(c, cx, cy, r, body)
    c.shine(cx - r * 0.3, cy - r * 0.35, r * 0.16, r * 0.07, rot=-35, op=0.7)
    if face:
        c.face(cx, cy + r * 0.08, r / 80)


@sprite(COOKIE, "cookie_star_raw", 180, 180)
def cookie_star_raw(c):
    star_cookie(c, 90, 88, 82, DOUGH, DOUGH_D)


# The tray holds the very pieces the child ices and stacks afterwards: the
# two bars, the heart, the round one and the star the cutter made.
TRAY_SPOTS = {"bar_long": (84, 36, 0.62), "bar_short": (224, 36, 0.62), "heart": (58, 104, 0.62),
              "round": (150, 102, 0.58), "star": (242, 104, 0.72)}


def tray_pieces(c, fill, edge):
    for kind, (x, y, s) in TRAY_SPOTS.items():
        w, h = TOWER[kind]
        saved = c.w, c.h, c.sw
        with c.group(f"translate({f(x - w * s / 2)} {f(y - h * s / 2)}) scale({f(s)})"):
            c.w, c.h, c.sw = w, h, saved[2] / s
            piece_shape(c, kind, fill, edge)
        c.w, c.h, c.sw = saved


@sprite(COOKIE, "tray_cookies_raw", 300, 150, sw=5)
def tray_cookies_raw(c):
    tray_pieces(c, DOUGH, DOUGH_D)


@sprite(COOKIE, "tray_cookies_baked", 300, 150, sw=5)
def tray_cookies_baked(c):
    tray_pieces(c, BAKED, BAKED_D)


@sprite(COOKIE, "oven", 400, 420)
def oven(c):
    oven_body(c, OVEN_MOUTH_WIDE)  # a whole tray goes in


@sprite(COOKIE, "oven_door", 400, 420)
def oven_door(c):
    oven_door_shape(c, 0.2, OVEN_MOUTH_WIDE)


@sprite(COOKIE, "oven_door_open", 400, 420)
def oven_door_open(c):
    # the door folded down from the oven's mouth: a slanted panel with its handle
    x0 = OVEN_MOUTH_WIDE[0]
    x1 = x0 + OVEN_MOUTH_WIDE[2]
    c.poly([(x0, 350), (x1, 350), (x1 + 28, 408), (x0 - 28, 408)], fill=STEEL)
    c.poly([(x0 + 24, 360), (x1 - 24, 360), (x1 - 4, 396), (x0 + 4, 396)], fill=SKY_L, sw=4)
    c.rect((x0 + x1) / 2 - 50, 398, 100, 14, rx=7, fill=PINK_D)
    c.shine(x0 + 30, 368, 40, 3, rot=0, op=0.9)


# ---------------------------------------------------------------- icing scene
TOWER = {  # piece: (w, h) in px, bottom to top
    "bar_long": (200, 56),
    "bar_short": (170, 56),
    "heart": (130, 110),
    "round": (140, 140),
    "star": (110, 110),
}


def piece_shape(c, kind, fill, edge, inset=0):
    w, h = c.w, c.h
    k = inset
    if kind.startswith("bar"):
        c.rect(6 + k, 10 + k, w - 12 - 2 * k, h - 16 - 2 * k, rx=(h - 16) / 2 - k, fill=edge if not k else fill)
        if not k:
            c.rect(6, 4, w - 12, h - 16, rx=(h - 16) / 2, fill=fill)
    elif kind == "heart":
        s = (w - 16) / 2 - k
        if not k:
            c.path(heart_d(w / 2, h / 2 + 4, s), fill=edge)
        c.path(heart_d(w / 2, h / 2, s), fill=fill)
    elif kind == "round":
        r = w / 2 - 8 - k
        if not k:
            c.circle(w / 2, h / 2 + 4, r, fill=edge)
        c.circle(w / 2, h / 2, r, fill=fill)
    else:
        r = w / 2 - 6 - k
        if not k:
            rounded_star(c, w / 2, h / 2 + 4, r, edge)
        rounded_star(c, w / 2, h / 2, r, fill)


def piece_sprite(kind):
    w, h = TOWER[kind]

    @sprite(COOKIE, f"piece_{kind}", w, h, sw=5)
    def draw(c):
        piece_shape(c, kind, BAKED, BAKED_D)
        crumbs(c, random.Random(len(kind)), w * 0.25, h * 0.25, w * 0.75, h * 0.7, 5, BAKED_D)
        c.shine(w * 0.3, h * 0.28, w * 0.1, h * 0.05, rot=-25, op=0.6)


def icing_sprite(kind, colour):
    w, h = TOWER[kind]
    fill, edge = ICING[colour]

    @sprite(COOKIE, f"icing_{kind}_{colour}", w, h, sw=4)
    def draw(c):
        piece_shape(c, kind, fill, edge, inset=10)
        c.shine(w * 0.34, h * 0.32, w * 0.09, h * 0.045, rot=-25, op=0.9)
        if kind == "round":
            c.face(w / 2, h / 2 + 6, 0.9)


for kind in TOWER:
    piece_sprite(kind)
for kind, colour in [("bar_long", "white"), ("bar_short", "white"), ("heart", "pink"), ("round", "pink"),
                     ("star", "blue")]:
    icing_sprite(kind, colour)


@sprite(COOKIE, "sign_cookie", 150, 150, sw=5)
def sign_cookie(c):
    c.circle(75, 80, 64, fill=BAKED_D)
    c.circle(75, 75, 64, fill=BAKED)
    crumbs(c, random.Random(11), 40, 40, 110, 110, 8, BAKED_D)
    c.shine(50, 44, 14, 6, rot=-30, op=0.6)


@sprite(COOKIE, "sign_red", 150, 150, sw=5)
def sign_red(c):
    c.circle(75, 80, 64, fill=RED_D)
    c.circle(75, 75, 64, fill=RED)
    rng = random.Random(12)
    for _ in range(26):
        a, r = rng.uniform(0, 2 * math.pi), rng.uniform(0, 54)
        c.circle(75 + r * math.cos(a), 75 + r * math.sin(a), 3, fill=WHITE, stroke=None, opacity=0.55)
    c.shine(50, 44, 14, 6, rot=-30, op=0.8)


@sprite(COOKIE, "red_sugar", 170, 170, sw=0)
def red_sugar(c):
    rng = random.Random(13)
    for _ in range(40):
        a, r = rng.uniform(0, 2 * math.pi), rng.uniform(0, 72)
        c.circle(85 + r * math.cos(a), 85 + r * math.sin(a), rng.uniform(3, 6), fill=RED_D, stroke=None)


@sprite(COOKIE, "icing_sign_blue", 150, 150, sw=4)
def icing_sign_blue(c):
    fill, edge = ICING["blue"]
    c.circle(75, 75, 50, fill=fill)
    c.path(heart_d(75, 78, 18), fill=WHITE, sw=3)
    c.shine(56, 52, 10, 4, rot=-30, op=0.9)


def spoon_sprite(colour):
    fill, edge = ICING[colour]

    @sprite(COOKIE, f"spoon_{colour}", 80, 240, sw=5)
    def draw(c):
        c.rect(32, 80, 16, 150, rx=8, fill=STEEL)
        c.ellipse(40, 46, 30, 40, fill=STEEL)
        c.path("M14,40 Q40,96 66,40 Q66,70 40,84 Q14,70 14,40 Z", fill=fill, sw=4)
        c.shine(30, 26, 8, 4, rot=-30, op=0.9)


def bowl_sprite(colour):
    fill, edge = ICING[colour]

    @sprite(COOKIE, f"bowl_{colour}", 220, 150)
    def draw(c):
        c.ellipse(110, 46, 100, 26, fill=edge)
        c.path(blob_d(110, 44, 86, 18, seed=2), fill=fill, sw=4)
        c.path("M10,46 Q14,140 110,142 Q206,140 210,46 Q180,70 110,70 Q40,70 10,46 Z", fill=LAV)
        c.path("M40,96 Q110,116 180,96", fill=None, stroke=WHITE, sw=5, opacity=0.5)
        c.face(110, 104, 0.8)


for colour in ICING:
    spoon_sprite(colour)
    bowl_sprite(colour)


@sprite(COOKIE, "cooling_rack", 250, 375, sw=5)
def cooling_rack(c):
    # A wire rack standing on the counter: a shelf under each waiting piece.
    for x in (22, 228):
        c.rect(x - 9, 14, 18, 346, rx=9, fill=STEEL)
        c.circle(x, 14, 12, fill=PINK)
    for y in COOLING_SHELVES:
        c.rect(14, y - 9, 222, 18, rx=9, fill=STEEL_L)
        for x in range(44, 220, 26):
            c.line(x, y - 6, x, y + 6, stroke=STEEL_D, sw=3)
    for x in (22, 228):
        c.rect(x - 16, 352, 32, 16, rx=8, fill=STEEL_D)
    c.shine(22, 120, 3, 40, rot=0, op=0.8)


# The rack's shelves, in its pixels (100 px = 1 unit; tools/scenes/cookie.py
# stands the pieces on them).
COOLING_SHELVES = (70, 132, 250)


@sprite(COOKIE, "board", 300, 90)
def board(c):
    c.rect(10, 22, 280, 60, rx=26, fill=WOOD_D)
    c.rect(10, 12, 280, 58, rx=26, fill=WOOD)
    for x in (70, 150, 230):
        c.line(x - 20, 40, x + 20, 40, stroke=WOOD_D, sw=3)
    c.shine(70, 24, 40, 4, rot=0, op=0.8)


# decorations: overlays sized to the whole tower (240 x 420 px, its centre at the middle)
DECO_W, DECO_H = 240, 420
# piece centres on the overlay (px), bottom to top, matching the tower's layout
PIECE_AT = {"bar_long": (120, 320), "bar_short": (120, 281), "heart": (120, 222), "round": (120, 116),
            "star": (120, 40)}


@sprite(COOKIE, "deco_black_face", DECO_W, DECO_H, sw=4)
def deco_black_face(c):
    x, y = PIECE_AT["round"]
    for sx in (-1, 1):
        c.circle(x + sx * 20, y - 10, 9, fill=INK, stroke=None)
        c.circle(x + sx * 20 + 3, y - 13, 3, fill=WHITE, stroke=None)
    c.path(f"M{x - 18},{y + 16} Q{x},{y + 34} {x + 18},{y + 16}", fill=None, stroke=INK, sw=6)


@sprite(COOKIE, "deco_black_chips", DECO_W, DECO_H, sw=3)
def deco_black_chips(c):
    rng = random.Random(21)
    for kind in ("bar_long", "bar_short", "heart"):
        x, y = PIECE_AT[kind]
        for i in range(4 if kind != "heart" else 3):
            cx, cy = x - 55 + i * 36 + rng.uniform(-4, 4), y + rng.uniform(-6, 6)
            if kind == "heart":
                cx, cy = x - 30 + i * 30, y - 6 + (i % 2) * 14
            c.path(f"M{f(cx)},{f(cy - 9)} C{f(cx + 4)},{f(cy - 2)} {f(cx + 9)},{f(cy + 2)} {f(cx + 8)},{f(cy + 6)} "
                   f"C{f(cx + 6)},{f(cy + 10)} {f(cx - 6)},{f(cy + 10)} {f(cx - 8)},{f(cy + 6)} "
                   f"C{f(cx - 9)},{f(cy + 2)} {f(cx - 4)},{f(cy - 2)} {f(cx)},{f(cy - 9)} Z", fill=CHOC_D)


@sprite(COOKIE, "deco_white_pearls", DECO_W, DECO_H, sw=3)
def deco_white_pearls(c):
    for kind in ("bar_long", "bar_short"):
        x, y = PIECE_AT[kind]
        n = 7 if kind == "bar_long" else 6
        for i in range(n):
            c.circle(x - (n - 1) * 12 + i * 24, y, 7, fill=WHITE)
    x, y = PIECE_AT["star"]
    c.circle(x, y, 9, fill=WHITE)


@sprite(COOKIE, "deco_white_snow", DECO_W, DECO_H, sw=3)
def deco_white_snow(c):
    rng = random.Random(22)
    for kind in TOWER:
        x, y = PIECE_AT[kind]
        for _ in range(4):
            cx, cy = x + rng.uniform(-40, 40), y + rng.uniform(-10, 10)
            c.path(twinkle_d(cx, cy, 9), fill=WHITE)


@sprite(COOKIE, "deco_red_hearts", DECO_W, DECO_H, sw=3)
def deco_red_hearts(c):
    x, y = PIECE_AT["heart"]
    c.path(heart_d(x, y, 16), fill=RED)
    for sx in (-1, 1):
        x2, y2 = PIECE_AT["round"]
        c.path(heart_d(x2 + sx * 44, y2 - 40, 9), fill=RED)
    x3, y3 = PIECE_AT["bar_long"]
    for i in (-2, 2):
        c.path(heart_d(x3 + i * 30, y3, 8), fill=RED)


@sprite(COOKIE, "deco_red_cherry", DECO_W, DECO_H, sw=3)
def deco_red_cherry(c):
    x, y = PIECE_AT["star"]
    c.path(f"M{x},{y - 6} Q{x + 6},{y - 30} {x + 20},{y - 34}", fill=None, stroke=GREEN_D, sw=5)
    c.circle(x, y + 2, 14, fill=RED)
    c.shine(x - 5, y - 4, 4, 2, op=0.9)
    x2, y2 = PIECE_AT["round"]
    for sx in (-1, 1):
        c.ellipse(x2 + sx * 36, y2 + 14, 10, 6, fill=RED, stroke=None, opacity=0.8)


def tab_sprite(name, swatch, dark):
    @sprite(COOKIE, name, 120, 120, sw=5)
    def draw(c):
        c.circle(60, 66, 50, fill=LAV_D)
        c.circle(60, 60, 50, fill=LAV_L)
        c.circle(60, 60, 30, fill=swatch)
        c.circle(60, 60, 30, fill=None, stroke=dark, sw=4)
        c.shine(44, 40, 10, 4, rot=-35, op=0.9)


tab_sprite("tab_black", CHOC_D, INK)
tab_sprite("tab_white", WHITE, INK)
tab_sprite("tab_red", RED, INK)


def choice_sprite(name, draw_icon):
    @sprite(COOKIE, name, 110, 110, sw=4)
    def draw(c):
        c.rect(6, 10, 98, 94, rx=24, fill=PEACH_D)
        c.rect(6, 6, 98, 94, rx=24, fill=CREAM)
        draw_icon(c)


choice_sprite("pick_black_face", lambda c: (c.circle(38, 46, 8, fill=INK, stroke=None),
                                            c.circle(72, 46, 8, fill=INK, stroke=None),
                                            c.path("M38,66 Q55,82 72,66", fill=None, stroke=INK, sw=6)))
choice_sprite("pick_black_chips", lambda c: [c.circle(x, y, 9, fill=CHOC_D) for x, y in
                                             ((34, 38), (70, 34), (52, 62), (30, 76), (76, 72))])
choice_sprite("pick_white_pearls", lambda c: [c.circle(x, y, 9, fill=WHITE) for x, y in
                                              ((30, 52), (55, 52), (80, 52), (42, 76), (68, 76))])
choice_sprite("pick_white_snow", lambda c: [c.path(twinkle_d(x, y, 14), fill=WHITE) for x, y in
                                            ((36, 40), (72, 48), (50, 76))])
choice_sprite("pick_red_hearts", lambda c: c.path(heart_d(55, 54, 28), fill=RED))
choice_sprite("pick_red_cherry", lambda c: (c.path("M55,40 Q60,20 76,16", fill=None, stroke=GREEN_D, sw=5),
                                            c.circle(55, 60, 22, fill=RED)))


@sprite(COOKIE, "crumbs", 120, 60, sw=0)
def crumbs_sprite(c):
    crumbs(c, random.Random(32), 10, 10, 110, 50, 16, BAKED)


@sprite(COOKIE, "btn_eatagain", 150, 150)
def btn_eatagain(c):
    c.circle(75, 82, 64, fill=PEACH_D)
    c.circle(75, 74, 64, fill=PEACH)
    star_cookie(c, 75, 74, 42, BAKED, BAKED_D, face=True)
    c.shine(46, 40, 14, 5, rot=-35, op=0.8)


# ---------------------------------------------------------------- mixing scene
# Both share the kitchen bowl's 300x200 canvas (drawn between its back and front).
def chips(c, rng, cx, cy, rx, ry, n):
    for _ in range(n):
        a, k = rng.uniform(0, 2 * math.pi), rng.uniform(0.1, 0.9)
        x, y = cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)
        c.path(f"M{f(x - 6)},{f(y + 4)} Q{f(x)},{f(y - 9)} {f(x + 6)},{f(y + 4)} Z", fill=CHOC_D, sw=2.5)


@sprite(COOKIE, "batter_cookie", 300, 200)
def batter_cookie(c):
    # the dough while the mixer runs: streaks of butter and flour still in it
    rim_cx, rim_cy, _, _ = BOWL_RIM
    pool(c, DOUGH_D, DOUGH, depth=6)
    cy = rim_cy + 20
    for i, (dx, w) in enumerate(((-70, 60), (-10, 70), (40, 56))):
        c.path(f"M{rim_cx + dx - w / 2},{cy + (i % 2) * 6} q{w / 4},-9 {w / 2},0 q{w / 4},9 {w / 2},0",
               fill=None, stroke=DOUGH_L, sw=6, opacity=0.9)
    chips(c, random.Random(41), rim_cx, rim_cy + 22, 90, 14, 9)


@sprite(COOKIE, "dough_bowl", 300, 200)
def dough_bowl(c):
    # mixed: one round chocolate-chip dough ball sitting in the bowl, its
    # chips round the edge so the face stays clear
    rim_cx, rim_cy, _, _ = BOWL_RIM
    c.path(blob_d(rim_cx, rim_cy + 4, 78, 44, seed=9), fill=DOUGH)
    c.path(blob_d(rim_cx + 8, rim_cy + 14, 56, 26, seed=11), fill=DOUGH_L, stroke=None, opacity=0.5)
    for dx, dy in ((-56, -6), (-38, -26), (-12, -34), (18, -32), (44, -22), (60, -2), (-50, 18), (52, 20)):
        x, y = rim_cx + dx, rim_cy + dy
        c.path(f"M{f(x - 6)},{f(y + 4)} Q{f(x)},{f(y - 9)} {f(x + 6)},{f(y + 4)} Z", fill=CHOC_D, sw=2.5)
    c.shine(rim_cx - 30, rim_cy - 16, 12, 5, rot=-30, op=0.85)
    c.face(rim_cx + 2, rim_cy + 4, 0.75)
