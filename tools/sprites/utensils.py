"""The shared kitchen tools: table, mixer, spoon and whisk, the oven and its
door, the baking tin, piping bag, rolling pin, knife, cookie tray and plate."""
from sprites.shapes import spoon_shape, whisk_shape
from sprites.style import *  # noqa: F401,F403  (the house vocabulary)


@sprite("kitchen", "table", 600, 300)
def table(c):
    for x in (40, 540):
        c.rect(x, 150, 26, 146, rx=10, fill=WOOD_D)
    c.rect(6, 24, 588, 76, rx=18, fill=WOOD)  # table top
    c.rect(6, 24, 588, 20, rx=10, fill=WOOD_L, stroke=None)
    c.rect(6, 24, 588, 76, rx=18, fill=None)
    # gingham cloth hanging over the front edge with a scalloped hem
    hem = "M0,70 L600,70 L600,150 " + " ".join(
        f"A25,22 0 0 1 {f(600 - (i + 1) * 50)},150" for i in range(12)) + " Z"
    c.path(hem, fill=WHITE)
    for x in range(0, 600, 40):
        c.rect(x + 4, 74, 20, 86, fill=PINK_L, stroke=None, opacity=0.9)
    for y in (90, 126):
        c.rect(2, y, 596, 16, fill=PINK_L, stroke=None, opacity=0.7)
    c.path(hem, fill=None)
    c.line(6, 72, 594, 72, stroke=PINK, sw=5)


def mixer_beater(c, x):
    """A still beater whose stem hangs at x under the mixer body (240 x 220 canvas)."""
    outlined_stroke(c, f"M{x},{176} C{x - 22},{180} {x - 20},{212} {x},{212} C{x + 20},{212} {x + 22},{180} {x},{176}",
                    5, STEEL, ink_extra=6)
    outlined_stroke(c, f"M{x},{176} L{x},{212}", 5, STEEL, ink_extra=6)


def mixer_body(c, body):
    """The hand mixer's body with its loop handle, cream panel and button."""
    c.path("M24,112 C14,84 30,52 62,50 L70,28 C76,10 96,6 112,6 L176,6 C204,6 214,24 206,44 L196,70 "
           "C222,78 230,108 212,124 C196,138 60,140 40,132 C30,128 26,120 24,112 Z", fill=body)
    c.path("M96,30 L170,30 C184,30 188,40 182,50 L176,60 L90,60 Z", fill=CREAM)
    c.circle(200, 100, 10, fill=BUTTER, sw=4)


@sprite("kitchen", "mixer", 240, 220)
def mixer(c):
    for x in (96, 136):
        c.rect(x - 5, 118, 10, 62, rx=4, fill=STEEL_D)
        mixer_beater(c, x)
    mixer_body(c, PINK)
    c.rect(150, 78, 34, 14, rx=7, fill=MINT, sw=4)
    c.shine(50, 82, 12, 6, rot=-40, op=0.7)
    c.shine(110, 16, 20, 4, rot=0, op=0.6)
    c.face(118, 100, 0.9)


@sprite("kitchen", "spoon", 60, 220, sw=5)
def spoon(c):
    spoon_shape(c, 30, 4, 1.0)


@sprite("kitchen", "whisk", 90, 240, sw=5)
def whisk(c):
    whisk_shape(c, 45, 6, 1.0)


# x, y, w, h of an oven's mouth on its canvas. The sliding-door ovens' is
# narrow enough that the door, slid open to the left (local x -4.22 on an
# oven at the centre), leaves the screen whole; the cookie oven's door folds
# down instead, so its mouth takes a whole tray.
OVEN_MOUTH = (100, 168, 200, 204)


OVEN_MOUTH_WIDE = (40, 170, 320, 200)


# A sliding door sits this far right on its own canvas: shut, its object is
# at local x -0.16, so the panel lines up with the mouth.
DOOR_SHIFT = 16


def rrect_d(x, y, w, h, r):
    return (f"M{f(x + r)},{f(y)} H{f(x + w - r)} A{f(r)},{f(r)} 0 0 1 {f(x + w)},{f(y + r)} V{f(y + h - r)} "
            f"A{f(r)},{f(r)} 0 0 1 {f(x + w - r)},{f(y + h)} H{f(x + r)} A{f(r)},{f(r)} 0 0 1 {f(x)},{f(y + h - r)} "
            f"V{f(y + r)} A{f(r)},{f(r)} 0 0 1 {f(x + r)},{f(y)} Z")


def oven_door_shape(c, glass_opacity, mouth, shift=0):
    x, y, w, h = mouth
    x += shift
    # the frame has a real hole where the glass is
    c.path(rrect_d(x, y, w, h, 20) + " " + rrect_d(x + 40, y + 48, w - 80, h - 80, 20), fill=PEACH_L,
           extra={"fill-rule": "evenodd"})
    c.rect(x + 40, y + 48, w - 80, h - 80, rx=20, fill="#e4f4ff", opacity=glass_opacity, stroke=None)
    c.rect(x + 40, y + 48, w - 80, h - 80, rx=20, fill=None)
    c.path(f"M{x + 60},{y + 120} L{x + 100},{y + 64} M{x + 80},{y + 132} L{x + 130},{y + 66}", fill=None,
           stroke=WHITE, sw=6, opacity=0.45)
    c.rect(x + 50, y + 14, w - 100, 18, rx=9, fill=STEEL)
    c.shine(x + 90, y + 19, 40, 3, rot=0, op=0.9)


def oven_body(c, mouth):
    for x in (50, 330):
        c.rect(x, 388, 22, 26, rx=6, fill=PEACH_D)
    c.rect(14, 14, 372, 384, rx=34, fill=PEACH)
    c.rect(14, 14, 372, 130, rx=34, fill=PEACH_L, stroke=None)
    c.rect(14, 110, 372, 34, fill=PEACH_L, stroke=None)
    c.line(14, 144, 386, 144)
    c.rect(14, 14, 372, 384, rx=34, fill=None)
    # controls: two dials and a round timer window
    for x in (70, 330):
        c.circle(x, 78, 26, fill=WHITE)
        c.line(x, 78, x, 60, stroke=PINK_D, sw=6)
    c.circle(200, 78, 42, fill=WHITE)
    c.circle(200, 78, 32, fill=None, stroke=PINK_L, sw=6)
    c.line(200, 78, 200, 54, sw=6)
    c.circle(200, 78, 5, fill=INK, stroke=None)
    c.face(134, 84, 0.7, smile=True, cheeks=True)
    c.circle(264, 62, 7, fill=RED, sw=4)
    c.circle(264, 94, 7, fill=MINT, sw=4)
    # the open mouth: a warm, dim inside with a rack, seen when the door
    # is open and, through the glass, when it is shut (baking lights it)
    x, y, w, h = mouth
    c.rect(x, y, w, h, rx=20, fill="#9c6a55")
    c.rect(x + 10, y + 10, w - 20, 44, rx=14, fill="#b98068", stroke=None)
    c.line(x + 14, y + h - 64, x + w - 14, y + h - 64, stroke=STEEL, sw=6)
    for k in range(1, 6):
        c.line(x + w * k / 6, y + h - 70, x + w * k / 6, y + h - 58, stroke=STEEL, sw=4)
    c.rect(x, y, w, h, rx=20, fill=None)


@sprite("kitchen", "oven", 400, 420)
def oven(c):
    oven_body(c, OVEN_MOUTH)


@sprite("kitchen", "oven_door", 400, 420)
def oven_door(c):
    # same canvas as the oven; see-through glass so a cake drawn between shows
    oven_door_shape(c, 0.2, OVEN_MOUTH, DOOR_SHIFT)


TIN = (130, 72, 240, 50, 28)  # cx, top, w, h, ry shared by pot, pot_batter, pot_baked


def tin(c, inside):
    cx, top, w, h, ry = TIN
    c.path(f"M{cx - w / 2},{top} L{cx - w / 2 + 8},{top + h} A{w / 2 - 8},{ry} 0 0 0 {cx + w / 2 - 8},{top + h} "
           f"L{cx + w / 2},{top} Z", fill=PINK)
    c.path(f"M{cx - w / 2 + 6},{top + h * 0.55} A{w / 2 - 6},{ry} 0 0 0 {cx + w / 2 - 6},{top + h * 0.55}",
           fill=None, stroke=WHITE, sw=6, opacity=0.6)
    c.ellipse(cx, top, w / 2, ry, fill=STEEL_D)
    c.ellipse(cx, top + 6, w / 2 - 14, ry - 10, fill=STEEL, stroke=None)
    inside(c, cx, top, w, ry)
    c.path(f"M{cx - w / 2},{top} A{w / 2},{ry} 0 0 0 {cx + w / 2},{top}", fill=None, stroke=INK, sw=16)
    c.path(f"M{cx - w / 2},{top} A{w / 2},{ry} 0 0 0 {cx + w / 2},{top}", fill=None, stroke=PINK_L, sw=6)
    c.shine(cx - w / 2 + 26, top + h * 0.5, 6, 14, rot=15, op=0.7)


@sprite("kitchen", "pot", 260, 160)
def pot(c):
    tin(c, lambda c, cx, top, w, ry: c.shine(cx + 40, top + 2, 30, 6, rot=5, op=0.6))


@sprite("kitchen", "pot_batter", 260, 160)
def pot_batter(c):
    def inside(c, cx, top, w, ry):
        c.ellipse(cx, top + 4, w / 2 - 8, ry - 5, fill="#ffe6a8", sw=4)
        c.path(f"M{cx - 50},{top + 4} q25,-10 50,0 q25,10 50,0", fill=None, stroke=WHITE, sw=5, opacity=0.7)
    tin(c, inside)


@sprite("kitchen", "pot_baked", 260, 160)
def pot_baked(c):
    def inside(c, cx, top, w, ry):
        c.path(f"M{cx - w / 2 + 8},{top + 2} C{cx - w / 2 + 10},{top - 70} {cx + w / 2 - 10},{top - 70} {cx + w / 2 - 8},{top + 2} "
               f"A{w / 2 - 8},{ry - 4} 0 0 1 {cx - w / 2 + 8},{top + 2} Z", fill=SPONGE_D)
        c.path(f"M{cx - w / 2 + 30},{top - 22} C{cx - 40},{top - 54} {cx + 40},{top - 54} {cx + w / 2 - 30},{top - 22}",
               fill=None, stroke="#d99a4e", sw=5, opacity=0.7)
        c.shine(cx - 40, top - 32, 24, 6, rot=-12, op=0.6)
        for dx, dy in ((-60, -10), (30, -30), (70, -8), (-10, -14), (-30, -40)):
            c.circle(cx + dx, top + dy, 3, fill="#d99a4e", stroke=None)
        c.face(cx, top - 16, 0.8)
    tin(c, inside)


@sprite("kitchen", "piping_bag", 140, 230)
def piping_bag(c):
    c.path("M64,200 C60,214 70,224 78,214 C84,206 80,200 76,200 Z", fill=WHITE, sw=4)
    c.path("M58,176 L82,176 L76,204 L64,204 Z", fill=STEEL)
    c.path("M20,46 L120,46 L84,180 L56,180 Z", fill=PINK_L)
    for i in range(5):
        x0 = 30 + i * 20
        c.line(x0, 50, 60 + i * 5, 176, stroke=PINK, sw=7)
    c.path("M20,46 L120,46 L84,180 L56,180 Z", fill=None)
    c.path("M24,48 C20,20 48,30 60,14 C70,26 98,14 116,48 Z", fill=PINK)
    c.rect(46, 40, 48, 14, rx=7, fill=LAV, sw=4)
    c.face(70, 92, 0.75)
    c.shine(38, 70, 4, 16, rot=-15, op=0.9)


@sprite("kitchen", "rolling_pin", 280, 70)
def rolling_pin(c):
    for x in (8, 226):
        c.rect(x, 24, 46, 22, rx=11, fill=WOOD_D)
    c.rect(46, 28, 12, 14, rx=3, fill=WOOD_D)
    c.rect(222, 28, 12, 14, rx=3, fill=WOOD_D)
    c.rect(56, 8, 168, 54, rx=22, fill=WOOD)
    c.rect(70, 16, 140, 10, rx=5, fill=WOOD_L, stroke=None)
    for x in (100, 140, 180):
        c.line(x, 40, x + 12, 40, stroke=WOOD_D, sw=3)
    c.rect(56, 8, 168, 54, rx=22, fill=None)


@sprite("kitchen", "knife", 240, 60, sw=5)
def knife(c):
    c.path("M80,16 L200,16 C226,16 234,30 230,40 C228,46 220,46 210,46 L80,46 Z", fill=STEEL)
    c.path("M90,40 L214,40", fill=None, stroke=STEEL_D, sw=3)
    c.rect(8, 14, 80, 34, rx=16, fill=LAV)
    c.rect(74, 12, 14, 38, rx=5, fill=LAV_D)
    for x in (28, 48):
        c.circle(x, 31, 4, fill=WHITE, stroke=None)
    c.shine(150, 22, 40, 2.5, rot=0, op=0.9)


@sprite("kitchen", "cookie_tray", 380, 240)
def cookie_tray(c):
    c.rect(8, 16, 364, 216, rx=26, fill=STEEL_D)
    c.rect(8, 8, 364, 216, rx=26, fill=STEEL)
    c.rect(30, 28, 320, 176, rx=14, fill=CREAM, sw=4)
    for x in range(46, 340, 26):
        c.line(x, 34, x, 198, stroke=PEACH_L, sw=2)
    for sx in (0, 1):
        x = 22 + sx * 336
        c.rect(x - 10, 96, 20, 40, rx=10, fill=STEEL_L, sw=4)
    c.shine(80, 16, 50, 3, rot=0, op=0.9)


@sprite("kitchen", "plate", 300, 110)
def plate(c):
    c.ellipse(150, 88, 70, 14, fill=PINK_D)
    c.ellipse(150, 56, 144, 40, fill=WHITE)
    c.ellipse(150, 56, 144, 40, fill=None, stroke=PINK_L, sw=10)
    c.ellipse(150, 56, 144, 40, fill=None)
    c.ellipse(150, 56, 100, 24, fill=None, stroke=PINK_L, sw=3)
    c.shine(70, 44, 26, 5, rot=-8, op=0.9)
