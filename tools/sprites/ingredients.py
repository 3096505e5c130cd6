"""The shared ingredients and toppings: eggs, milk, flour, sugar, butter and
oil, the cake layer and base, cream, cherry, sprinkles, candy, wafer,
strawberry, chocolate chip and cookie."""
import math
import random

from sprites.shapes import cherry_shape, cookie_shape, strawberry_shape
from sprites.style import *  # noqa: F401,F403  (the house vocabulary)


def egg_d(cx, cy, rx, ry):
    return (f"M{f(cx)},{f(cy - ry)} C{f(cx + rx * 0.75)},{f(cy - ry)} {f(cx + rx)},{f(cy + ry * 0.1)} {f(cx + rx)},{f(cy + ry * 0.3)} "
            f"C{f(cx + rx)},{f(cy + ry * 0.8)} {f(cx + rx * 0.5)},{f(cy + ry)} {f(cx)},{f(cy + ry)} "
            f"C{f(cx - rx * 0.5)},{f(cy + ry)} {f(cx - rx)},{f(cy + ry * 0.8)} {f(cx - rx)},{f(cy + ry * 0.3)} "
            f"C{f(cx - rx)},{f(cy + ry * 0.1)} {f(cx - rx * 0.75)},{f(cy - ry)} {f(cx)},{f(cy - ry)} Z")


EGG = "#fff4e2"


@sprite("kitchen", "egg", 80, 100, sw=5)
def egg(c):
    c.path(egg_d(40, 52, 34, 44), fill=EGG)
    c.shine(26, 30, 6, 11, rot=20, op=0.9)
    c.face(40, 62, 0.62)


@sprite("kitchen", "egg_cracked", 170, 130, sw=5)
def egg_cracked(c):
    # two shell halves pulled apart with the yolk dropping out
    c.path("M85,64 C70,64 66,84 72,96 C78,108 92,108 98,96 C104,84 100,64 85,64 Z", fill=WHITE, sw=4)
    c.circle(85, 92, 14, fill=BUTTER_D, sw=4)
    c.shine(80, 87, 4, 2.5, op=0.9)
    with c.group("rotate(-28 44 56)"):
        c.path("M8,56 C8,82 24,100 44,100 C64,100 80,82 80,56 L70,48 L60,58 L50,46 L40,58 L30,46 L20,58 Z",
               fill=EGG)
        c.path("M14,58 L20,60 L30,50 L40,62 L50,50 L60,62 L70,52 L76,58", fill=None, stroke=BUTTER_L, sw=3)
    with c.group("rotate(30 126 58)"):
        c.path("M90,58 C90,30 106,12 126,12 C146,12 162,30 162,58 L152,66 L142,56 L132,68 L122,56 L112,68 L102,56 Z",
               fill=EGG)
        c.shine(110, 30, 5, 9, rot=20, op=0.9)
    for x, y in ((64, 22), (104, 112)):
        c.path(twinkle_d(x, y, 8), fill=BUTTER, sw=3)


@sprite("kitchen", "milk_carton", 120, 200, sw=5)
def milk_carton(c):
    c.path("M14,62 L60,22 L106,62 Z", fill=SKY)
    c.rect(44, 8, 32, 18, rx=4, fill=WHITE)
    c.rect(14, 62, 92, 130, rx=10, fill=WHITE)
    c.path("M14,62 L60,22 L106,62", fill=None)
    c.rect(14, 140, 92, 52, rx=10, fill=SKY)
    c.rect(14, 140, 92, 14, fill=SKY, stroke=None)
    c.line(14, 140, 106, 140)
    # cow spots and a milk drop badge
    c.ellipse(30, 84, 9, 7, fill=INK, stroke=None, opacity=0.85)
    c.ellipse(92, 118, 7, 9, fill=INK, stroke=None, opacity=0.85)
    c.path("M60,150 C52,160 50,166 50,170 C50,176 55,180 60,180 C65,180 70,176 70,170 C70,166 68,160 60,150 Z",
           fill=WHITE, sw=4)
    c.face(60, 104, 0.75)
    c.shine(26, 72, 4, 10, rot=0, op=0.9)


@sprite("kitchen", "flour_bag", 150, 190)
def flour_bag(c):
    c.path("M20,44 L130,44 L138,168 C138,180 130,184 120,184 L30,184 C20,184 12,180 12,168 Z", fill=CREAM)
    c.path("M20,44 L34,14 L52,30 L75,10 L98,30 L116,14 L130,44 Z", fill=PEACH_L)
    c.rect(18, 40, 114, 14, rx=6, fill=PEACH)
    c.ellipse(75, 130, 44, 34, fill=PEACH_L, sw=4)
    # wheat ear on the label
    c.line(75, 152, 75, 108, sw=4)
    for i, y in enumerate((114, 126, 138)):
        for sx in (-1, 1):
            c.el("ellipse", BUTTER, cx=75 + sx * 8, cy=y, rx=5, ry=9, sw=3,
                 transform=f"rotate({sx * 30} {75 + sx * 8} {y})")
    c.face(75, 80, 0.85)
    c.shine(30, 70, 5, 16, rot=-5, op=0.9)
    for x, y, r in ((110, 20, 8), (126, 30, 5), (36, 24, 6)):
        c.circle(x, y - 4, r, fill=WHITE, sw=3)


@sprite("kitchen", "sugar_jar", 130, 170)
def sugar_jar(c):
    c.rect(12, 40, 106, 124, rx=26, fill="#eef7ff")
    for x, y in ((34, 136), (60, 138), (86, 136), (46, 112), (74, 112), (60, 88), (94, 110)):
        c.rect(x - 11, y - 11, 22, 22, rx=5, fill=WHITE, sw=3.5)
    c.rect(12, 40, 106, 124, rx=26, fill=None)
    c.rect(18, 22, 94, 24, rx=10, fill=LAV)
    c.circle(65, 16, 10, fill=LAV)
    c.rect(30, 56, 70, 36, rx=14, fill=LAV_L, sw=4)
    c.face(65, 74, 0.7)
    c.shine(26, 110, 4, 22, rot=0, op=0.9)
    c.shine(40, 28, 10, 3, rot=0, op=0.7)


@sprite("kitchen", "butter", 140, 90, sw=5)
def butter(c):
    c.ellipse(70, 70, 66, 16, fill=SKY_L)
    c.path("M22,34 L96,34 L118,22 L44,22 Z", fill=BUTTER_L)
    c.path("M96,34 L118,22 L118,60 L96,72 Z", fill=BUTTER_D)
    c.rect(22, 34, 74, 38, rx=4, fill=BUTTER)
    c.path("M22,50 L96,50 L96,72 L22,72 Z", fill=WHITE, sw=4)
    c.path("M22,50 L96,50", fill=None, stroke=SKY_D, sw=3, opacity=0.6)
    c.face(59, 44, 0.55, smile=True)
    c.shine(40, 27, 10, 2.5, rot=-8, op=0.9)


@sprite("kitchen", "oil_bottle", 90, 220, sw=5)
def oil_bottle(c):
    body = "M32,52 L32,74 C14,86 10,100 10,120 L10,196 C10,208 18,214 30,214 L60,214 C72,214 80,208 80,196 L80,120 C80,100 76,86 58,74 L58,52 Z"
    c.path(body, fill="#fff1b8")
    c.path("M12,130 L78,130 L78,196 C78,206 72,212 60,212 L30,212 C18,212 12,206 12,196 Z", fill=BUTTER, stroke=None)
    c.path(body, fill=None)
    c.rect(28, 12, 34, 42, rx=8, fill=MINT)
    c.rect(24, 40, 42, 14, rx=6, fill=MINT_D)
    c.rect(18, 140, 54, 46, rx=12, fill=WHITE, sw=4)
    c.el("ellipse", GREEN, cx=45, cy=163, rx=8, ry=13, sw=3.5, transform="rotate(30 45 163)")
    c.face(45, 106, 0.62)
    c.shine(22, 124, 4, 16, rot=0, op=0.9)


@sprite("kitchen", "cake_layer", 280, 100)
def cake_layer(c):
    rng = random.Random(8)
    cx, top, w, h, ry = 140, 36, 260, 40, 28
    cylinder(c, cx, top, w, h, ry, SPONGE, "#ffe7b0")
    c.path(f"M{cx - w / 2},{top + 8} A{w / 2},{ry} 0 0 0 {cx + w / 2},{top + 8}", fill=None, stroke=SPONGE_D, sw=4,
           opacity=0.6)
    for _ in range(16):
        a = rng.uniform(0, 2 * math.pi)
        rr = rng.uniform(0.2, 0.85)
        c.circle(cx + math.cos(a) * rr * (w / 2 - 10), top + math.sin(a) * rr * (ry - 6), 2.5, fill=SPONGE_D,
                 stroke=None)
    c.shine(cx - 80, top - 6, 24, 5, rot=-4, op=0.6)


@sprite("kitchen", "cake_base", 320, 160)
def cake_base(c):
    # serving board plus the bottom sponge; decorations stack on top of it
    c.ellipse(160, 130, 154, 24, fill=WHITE)
    c.path("M6,130 A154,24 0 0 0 314,130 L314,138 A154,24 0 0 1 6,138 Z", fill=PINK_L, stroke=None)
    c.ellipse(160, 130, 154, 24, fill=None)
    cx, top, w, h, ry = 160, 50, 260, 74, 28
    cylinder(c, cx, top, w, h, ry, SPONGE, "#ffe7b0")
    c.path(f"M{cx - w / 2},{top + 34} A{w / 2},{ry} 0 0 0 {cx + w / 2},{top + 34}", fill=None, stroke=WHITE, sw=8)
    c.face(cx, top + 56, 1.1)
    c.shine(cx - 84, top + 30, 6, 16, rot=10, op=0.7)


@sprite("kitchen", "cream_blob", 90, 70, sw=5)
def cream_blob(c):
    c.path("M8,56 C4,40 18,32 28,34 C26,20 40,12 52,18 C58,6 80,10 74,26 C86,30 88,48 80,56 C60,66 28,66 8,56 Z",
           fill=WHITE)
    c.path("M30,36 C40,30 50,32 54,40 M56,22 C62,26 62,32 58,36", fill=None, stroke=PINK_L, sw=4)
    c.shine(24, 44, 7, 4, rot=-20, op=0.9)


@sprite("kitchen", "cream_swirl", 100, 120, sw=5)
def cream_swirl(c):
    tiers = [(50, 98, 44, 16), (50, 74, 34, 14), (50, 52, 24, 12)]
    for cx, cy, rx, ry in tiers:
        c.path(f"M{cx - rx},{cy} C{cx - rx - 4},{cy - ry * 1.6} {cx + rx + 4},{cy - ry * 1.6} {cx + rx},{cy} "
               f"C{cx + rx * 0.6},{cy + ry * 0.9} {cx - rx * 0.6},{cy + ry * 0.9} {cx - rx},{cy} Z", fill=PINK_L)
        c.path(f"M{cx - rx * 0.6},{cy - ry * 0.4} Q{cx},{cy + ry * 0.2} {cx + rx * 0.6},{cy - ry * 0.5}", fill=None,
               stroke=WHITE, sw=4, opacity=0.8)
    c.path("M38,42 C40,20 56,16 58,6 C66,16 66,32 62,42 Z", fill=PINK_L)
    c.shine(38, 88, 8, 3.5, rot=-10, op=0.9)


@sprite("kitchen", "cherry", 56, 76, sw=5)
def cherry(c):
    cherry_shape(c, 24, 44, 1.3)


@sprite("kitchen", "sprinkles", 90, 90, sw=3)
def sprinkles(c):
    rng = random.Random(12)
    pts = []
    for _ in range(400):
        x, y = rng.uniform(12, 78), rng.uniform(12, 78)
        if (x - 45) ** 2 + (y - 45) ** 2 < 34 ** 2 and all((x - a) ** 2 + (y - b) ** 2 > 15 ** 2 for a, b in pts):
            pts.append((x, y))
        if len(pts) == 11:
            break
    for i, (x, y) in enumerate(pts):
        with c.group(f"rotate({f(rng.uniform(0, 180))} {f(x)} {f(y)})"):
            c.rect(x - 11, y - 4, 22, 8, rx=4, fill=SPRINKLE_COLS[i % 6])


@sprite("kitchen", "candy", 90, 56, sw=4.5)
def candy(c):
    for sx in (-1, 1):
        x = 45 + sx * 22
        c.path(f"M{x},{28} L{x + sx * 20},{10} Q{x + sx * 14},{28} {x + sx * 20},{46} Z", fill=MINT)
    c.circle(45, 28, 22, fill=WHITE)
    for a in range(0, 360, 60):
        with c.group(f"rotate({a} 45 28)"):
            c.path("M45,28 Q52,14 45,8 Q60,12 58,24 Z", fill=PINK, stroke=None)
    c.circle(45, 28, 22, fill=None)
    c.shine(37, 19, 6, 3, rot=-30, op=0.9)


@sprite("kitchen", "wafer", 56, 120, sw=5)
def wafer(c):
    c.rect(6, 6, 44, 108, rx=8, fill=WOOD_L)
    for y in range(20, 110, 16):
        c.line(9, y, 47, y, stroke=WOOD_D, sw=3)
    for x in (17, 28, 39):
        c.line(x, 9, x, 111, stroke=WOOD_D, sw=3)
    c.rect(6, 6, 44, 108, rx=8, fill=None)
    c.shine(14, 30, 3, 12, rot=0, op=0.7)


@sprite("kitchen", "strawberry", 70, 84, sw=5)
def strawberry(c):
    strawberry_shape(c, 35, 46, 1.15, face=True)


@sprite("kitchen", "chocolate_chip", 36, 36, sw=3.5)
def chocolate_chip(c):
    c.path("M18,4 C22,12 32,18 32,26 C32,31 26,33 18,33 C10,33 4,31 4,26 C4,18 14,12 18,4 Z", fill=CHOC)
    c.shine(12, 22, 3, 2, rot=-30, op=0.6)


@sprite("kitchen", "cookie", 100, 100, sw=5)
def cookie(c):
    cookie_shape(c, 50, 50, 42, random.Random(2), face=True)
