"""Sprites of the creaming scenes: piping bags in each cream colour (nozzle at
the bottom-left, where the bag's tip sits), the cream line's cross-section,
guide dots, finished cream bands and swirls, cake masks, the hero figure."""
import math

from sprites.style import *  # noqa: F401,F403  (the house vocabulary)

BAG_COLS = {
    "pink": (PINK_L, PINK, PINK_D),
    "blue": (SKY_L, SKY, SKY_D),
    "mint": (MINT_L, MINT, MINT_D),
    "lav": (LAV_L, LAV, LAV_D),
    "butter": (BUTTER_L, BUTTER, BUTTER_D),
    "peach": (PEACH_L, PEACH, PEACH_D),
}

CREAM_COLS = {
    "white": (CREAM, "#f3e2cc"),
    "pink": (PINK_L, PINK),
    "blue": (SKY_L, SKY),
    "mint": (MINT_L, MINT),
    "lav": (LAV_L, LAV),
    "butter": (BUTTER_L, BUTTER),
    "choc": (CHOC_L, CHOC),
    "peach": (PEACH_L, PEACH),
}


def bag(c, light, mid, dark):
    # The nozzle tip is at (17, 295): the bag holder's origin in the scene.
    with c.group(transform="rotate(30 17 295)"):
        c.path("M7,292 L27,292 L22,262 L12,262 Z", fill=STEEL, sw=4)
        c.path("M-36,52 L70,52 L26,262 L8,262 Z", fill=light)
        for i in range(5):
            x0 = -26 + i * 22
            c.line(x0, 58, 10 + i * 4, 258, stroke=mid, sw=7)
        c.path("M-36,52 L70,52 L26,262 L8,262 Z", fill=None)
        c.path("M-32,54 C-36,22 -4,32 17,12 C34,30 64,20 66,54 Z", fill=mid)
        c.rect(-8, 44, 50, 16, rx=8, fill=dark, sw=4)
        c.face(17, 118, 0.8)
        c.shine(-14, 90, 5, 20, rot=-12, op=0.9)


for _name, (_l, _m, _d) in BAG_COLS.items():
    sprite("cream", f"bag_{_name}", 170, 300)(lambda c, l=_l, m=_m, d=_d: bag(c, l, m, d))


@sprite("cream", "line_profile", 8, 64, sw=0)
def line_profile(c):
    # Across the cream line: soft shadowed edges, a bright ridge a little above centre.
    bands = [(0, 6, "#d9cfc4"), (6, 12, "#ebe4dc"), (12, 22, "#f8f4ef"), (22, 30, WHITE),
             (30, 44, "#fbf8f4"), (44, 54, "#eee7df"), (54, 64, "#d6ccc0")]
    for y0, y1, col in bands:
        c.rect(0, y0, 8, y1 - y0, fill=col, stroke=None)


@sprite("cream", "guide_dot", 28, 28, sw=3)
def guide_dot(c):
    c.circle(14, 14, 9, fill=WHITE, opacity=0.85)
    c.circle(14, 14, 3.5, fill=LAV_D, stroke=None)


def band(c, light, mid, wavy=True):
    w, h = c.w, c.h
    n = 7
    step = (w - 24) / n
    top = [f"M12,{h * 0.55}"]
    for i in range(n):
        x = 12 + step * i
        top.append(f"C{f(x + step * 0.2)},{f(h * 0.05)} {f(x + step * 0.8)},{f(h * 0.05)} {f(x + step)},{f(h * 0.45)}")
    body = " ".join(top) + f" L{w - 12},{h * 0.72}"
    for i in range(n):
        x = w - 12 - step * i
        body += f" C{f(x - step * 0.3)},{f(h * 0.98)} {f(x - step * 0.7)},{f(h * 0.98)} {f(x - step)},{f(h * 0.72)}"
    body += " Z"
    c.path(body, fill=light)
    for i in range(n):
        x = 12 + step * (i + 0.5)
        c.path(f"M{f(x - step * 0.25)},{f(h * 0.42)} q{f(step * 0.25)},{f(-h * 0.18)} {f(step * 0.5)},0",
               fill=None, stroke=mid, sw=4)
        c.shine(x - step * 0.12, h * 0.3, step * 0.12, h * 0.06, rot=-10, op=0.8)


for _name, (_l, _m) in CREAM_COLS.items():
    sprite("cream", f"band_{_name}", 420, 90)(lambda c, l=_l, m=_m: band(c, l, m))


def swirl_top(c, light, mid):
    w, h = c.w, c.h
    n = 5
    for i in range(n):
        cx = 40 + (w - 80) * i / (n - 1)
        c.path(f"M{f(cx - 30)},{h - 14} C{f(cx - 34)},{h - 50} {f(cx - 6)},{h - 58} {f(cx)},{h - 88} "
               f"C{f(cx + 6)},{h - 58} {f(cx + 34)},{h - 50} {f(cx + 30)},{h - 14} Z", fill=light)
        c.path(f"M{f(cx - 20)},{h - 34} q20,-14 40,0", fill=None, stroke=mid, sw=4)
        c.shine(cx - 8, h - 56, 5, 10, rot=-20, op=0.85)


for _name, (_l, _m) in CREAM_COLS.items():
    sprite("cream", f"swirls_{_name}", 420, 100)(lambda c, l=_l, m=_m: swirl_top(c, l, m))


@sprite("cream", "mask_round", 200, 200, sw=0)
def mask_round(c):
    c.rect(0, 0, 200, 200, rx=60, fill=WHITE, stroke=None)


@sprite("cream", "coat_white", 240, 300)
def coat_white(c):
    # The scraped, smooth cream coat of the frozen tower.
    c.rect(14, 20, 212, 266, rx=40, fill=CREAM)
    for y in (80, 140, 200):
        c.path(f"M30,{y} q45,-14 90,0 t90,0", fill=None, stroke="#f0dfca", sw=5)
    c.shine(60, 60, 30, 8, rot=-8, op=0.8)


@sprite("cream", "cup", 300, 140)
def cup(c):
    c.path("M20,20 L280,20 L240,128 L60,128 Z", fill=SKY_L)
    c.rect(10, 8, 280, 26, rx=13, fill=SKY)
    c.face(150, 80, 0.9)
    c.shine(60, 50, 10, 22, rot=-20, op=0.7)


def hero(c, cape, suit, mask_col):
    w = c.w
    cx = w / 2
    c.path(f"M{cx - 46},84 C{cx - 80},170 {cx - 70},200 {cx - 58},214 L{cx + 58},214 "
           f"C{cx + 70},200 {cx + 80},170 {cx + 46},84 Z", fill=cape)
    c.rect(cx - 40, 96, 80, 96, rx=30, fill=suit)
    c.poly([(cx - 16, 120), (cx + 16, 120), (cx, 146)], fill=BUTTER, sw=4)
    c.circle(cx, 62, 46, fill=PEACH_L)
    c.path(f"M{cx - 44},48 C{cx - 30},16 {cx + 30},16 {cx + 44},48 Z", fill=CHOC)
    c.rect(cx - 40, 50, 80, 18, rx=9, fill=mask_col, sw=4)
    c.face(cx, 66, 0.85)
    for sx in (-1, 1):
        c.rect(cx + sx * 26 - 11, 186, 22, 30, rx=10, fill=suit, sw=5)


@sprite("cream", "hero_super", 160, 230)
def hero_super(c):
    hero(c, RED, SKY_D, RED_D)


@sprite("cream", "hero_captain", 160, 230)
def hero_captain(c):
    hero(c, SKY_D, RED, STEEL)
