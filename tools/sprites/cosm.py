"""Sprites of the cosmetics line: the lipstick to paint, the nail polish kit,
the little moulded soaps and lip balms, and the end screen."""
import random

from sprites.bites import scallop_d
from sprites.style import *  # noqa: F401,F403  (the house vocabulary)

# Colour index -> (base, dark, light); the content's colour buttons pass the index.
SHADES = [("pink", PINK, PINK_D, PINK_L), ("red", RED, RED_D, "#ffc2cb"),
          ("lav", LAV, LAV_D, LAV_L), ("peach", PEACH, PEACH_D, PEACH_L)]
GOLD, GOLD_D = "#ffd86b", "#e0a93a"


# ---------------------------------------------------------------- lipstick
# The lipstick pieces share one 200x420 canvas: bullet on top, ring, case.
LW, LH = 200, 420


def bullet_path(c):
    return ("M52,250 L52,118 Q52,96 70,84 L132,42 Q148,34 148,52 L148,250 Z")


def lip_bullet(c, fill, dark, light, glossy=True):
    c.path(bullet_path(c), fill=fill)
    c.path("M62,246 L62,120 Q62,104 76,94 L96,80 L96,246 Z", fill=light, stroke=None, opacity=0.55)
    if glossy:
        c.shine(82, 150, 9, 40, rot=0, op=0.75)
        c.circle(126, 90, 6, fill=WHITE, stroke=None, opacity=0.7)
    c.path("M52,236 L148,236", fill=None, stroke=dark, sw=5, opacity=0.5)


@sprite("cosmetics", "lip_base", LW, LH)
def _lip_base(c):
    lip_bullet(c, "#fbe6ee", "#e7b9c9", WHITE, glossy=False)
    for i, (x, y) in enumerate([(80, 130), (112, 170), (90, 210), (126, 110), (70, 190)]):
        c.circle(x, y, 4 + i % 2, fill=WHITE, stroke=None, opacity=0.9)


for _n, _b, _d, _l in SHADES:
    @sprite("cosmetics", f"lip_bullet_{_n}", LW, LH)
    def _bullet(c, b=_b, d=_d, l=_l):
        lip_bullet(c, b, d, l)


@sprite("cosmetics", "lip_mask", LW, LH)
def _lip_mask(c):
    c.path(bullet_path(c), fill=WHITE, stroke=None)


@sprite("cosmetics", "lip_guide", LW, LH)
def _lip_guide(c):
    c.path(bullet_path(c), fill=WHITE, stroke="#d9a9bd", sw=5)
    for y in (120, 170, 220):
        c.path(f"M70,{y} Q100,{y - 14} 130,{y}", fill=None, stroke="#efd2de", sw=5)


@sprite("cosmetics", "lip_case", LW, LH)
def _lip_case(c):
    c.rect(40, 262, 120, 140, rx=22, fill=LAV_L)
    c.rect(40, 262, 120, 24, rx=10, fill=LAV)
    c.face(100, 342, 0.9)
    c.shine(62, 320, 7, 26, rot=0)


@sprite("cosmetics", "lip_ring", LW, LH)
def _lip_ring(c):
    c.rect(34, 244, 132, 34, rx=14, fill=GOLD)
    c.rect(46, 252, 60, 8, rx=4, fill=WHITE, stroke=None, opacity=0.6)
    for x in (70, 100, 130):
        c.circle(x, 269, 4, fill=GOLD_D, stroke=None)


@sprite("cosmetics", "lip_cap", LW, LH)
def _lip_cap(c):
    c.rect(44, 368, 112, 46, rx=16, fill=GOLD)
    c.poly(star_pts(100, 391, 16, 7), fill=WHITE, sw=3)


@sprite("cosmetics", "lip_jewel", LW, LH)
def _lip_jewel(c):
    c.path(heart_d(100, 300, 22), fill=RED, sw=4)
    c.shine(92, 292, 5, 3, op=0.8)


def piece_icon(folder, name, draw):
    @sprite(folder, name, 130, 130, sw=5)
    def _icon(c):
        c.circle(65, 65, 58, fill=CREAM, sw=4)
        draw(c)


piece_icon("cosmetics", "piece_ring", lambda c: (
    c.rect(20, 50, 90, 30, rx=12, fill=GOLD), [c.circle(x, 65, 4, fill=GOLD_D, stroke=None) for x in (40, 65, 90)]))
piece_icon("cosmetics", "piece_cap", lambda c: (
    c.rect(25, 44, 80, 42, rx=14, fill=GOLD), c.poly(star_pts(65, 65, 15, 6.5), fill=WHITE, sw=3)))
piece_icon("cosmetics", "piece_jewel", lambda c: (
    c.path(heart_d(65, 62, 30), fill=RED, sw=4), c.shine(55, 52, 7, 4, op=0.8)))


@sprite("cosmetics", "brush", 150, 330)
def _brush(c):
    c.rect(60, 90, 30, 220, rx=14, fill=LAV)
    c.rect(52, 70, 46, 40, rx=10, fill=STEEL)
    c.shine(68, 200, 4, 60, rot=0, op=0.5)


def brush_tip(c, fill, dark):
    c.path("M56,72 Q52,30 75,6 Q98,30 94,72 Z", fill=fill)
    c.path("M66,66 Q64,36 75,18", fill=None, stroke=WHITE, sw=4, opacity=0.6)


# The tip sprites hold the top 84 px of the brush's canvas only, so the tip
# object sits where the bristles are drawn and paints from there.
TIP_H = 84

for _i, (_n, _b, _d, _l) in enumerate(SHADES):
    @sprite("cosmetics", f"tip_{_n}", 150, TIP_H)
    def _tip(c, b=_b, d=_d):
        brush_tip(c, b, d)


@sprite("cosmetics", "tip_pattern", 150, TIP_H)
def _tip_pattern(c):
    brush_tip(c, WHITE, STEEL_D)
    c.circle(75, 40, 5, fill=SKY, stroke=None)


for _n, _b, _d, _l in SHADES:
    @sprite("cosmetics", f"pot_{_n}", 120, 120, sw=5)
    def _pot(c, b=_b, d=_d, l=_l):
        c.ellipse(60, 84, 46, 24, fill=d)
        c.rect(14, 44, 92, 40, rx=8, fill=b)
        c.ellipse(60, 44, 46, 20, fill=l)
        c.ellipse(60, 44, 30, 11, fill=b, stroke=None)
        c.shine(34, 66, 5, 11, rot=0)


@sprite("cosmetics", "vanity_mat", 560, 640)
def _vanity(c):
    c.rect(14, 14, 532, 612, rx=60, fill=PINK_L)
    c.rect(40, 40, 480, 560, rx=44, fill="#fff0f6", stroke=None)
    for x, y in [(80, 80), (480, 90), (90, 560), (470, 550)]:
        c.path(heart_d(x, y, 14), fill=PINK, sw=3)


@sprite("cosmetics", "bite", 150, 150, sw=4)
def _bite(c):
    # The candy lipstick's bite: the hole drawn in the mat's colour (the mat
    # is the only thing behind), ringed by a crumbly candy rim like the
    # cakes' bites. A later bite covers an earlier one's rim, as bites do.
    outer, inner = scallop_d(75, 75, 60, bump=0.12), scallop_d(75, 75, 46)
    c.path(outer, fill=RED, stroke=None)
    c.path(inner, fill="#fff0f6", sw=4)
    rng = random.Random(11)
    for _ in range(14):
        a = rng.uniform(0, 2 * math.pi)
        rr = rng.uniform(52, 60)
        c.circle(75 + rr * math.cos(a), 75 + rr * math.sin(a), rng.uniform(2, 3.5), fill=RED_D, stroke=None)


for _n, _draw in [("gem_heart", lambda c: c.path(heart_d(30, 30, 24), fill=RED, sw=4)),
                  ("gem_star", lambda c: c.poly(star_pts(30, 31, 27, 12), fill=BUTTER, sw=4)),
                  ("gem_dot", lambda c: c.circle(30, 30, 22, fill=SKY, sw=4))]:
    @sprite("cosmetics", _n, 60, 60, sw=4)
    def _gem(c, draw=_draw):
        draw(c)
        c.shine(22, 20, 6, 3, op=0.85)


# ---------------------------------------------------------------- nail polish
def bottle(c, cap_open=False, tilt=False):
    c.rect(40, 110, 140, 150, rx=40, fill=PINK)
    c.rect(54, 150, 112, 96, rx=28, fill=PINK_L, stroke=None, opacity=0.7)
    c.face(110, 190, 1.0)
    c.shine(66, 150, 8, 28, rot=0)
    if cap_open:
        c.rect(98, 60, 24, 54, rx=8, fill=WHITE)
        with c.group("rotate(-25 160 40)"):
            c.rect(140, 0, 50, 80, rx=14, fill=LAV)
    else:
        c.rect(82, 30, 56, 86, rx=16, fill=LAV)
        c.shine(98, 60, 4, 16, rot=0)
    if tilt:
        for x, y in [(30, 90), (196, 96), (24, 200)]:
            c.path(twinkle_d(x, y, 12), fill=BUTTER, sw=3)


@sprite("cosmetics", "polish_closed", 220, 280)
def _polish(c):
    bottle(c)


@sprite("cosmetics", "polish_shaken", 220, 280)
def _polish_shaken(c):
    bottle(c, tilt=True)


@sprite("cosmetics", "polish_open", 220, 280)
def _polish_open(c):
    bottle(c, cap_open=True, tilt=True)


def nail_shape(c, cx, cy, w, h, fill):
    c.path(f"M{f(cx - w / 2)},{f(cy + h / 2)} L{f(cx - w / 2)},{f(cy - h / 4)} "
           f"Q{f(cx - w / 2)},{f(cy - h / 2)} {f(cx)},{f(cy - h / 2)} "
           f"Q{f(cx + w / 2)},{f(cy - h / 2)} {f(cx + w / 2)},{f(cy - h / 4)} "
           f"L{f(cx + w / 2)},{f(cy + h / 2)} Z", fill=fill)


@sprite("cosmetics", "sticker_sheet", 420, 300)
def _sheet(c):
    c.rect(10, 10, 400, 280, rx=30, fill=SKY_L)
    for i, x in enumerate((90, 210, 330)):
        nail_shape(c, x, 150, 70, 120, [PINK, LAV, PEACH][i])
        c.shine(x - 16, 120, 5, 18, rot=0)


@sprite("cosmetics", "sheet_cover", 440, 320)
def _cover(c):
    c.rect(10, 10, 420, 300, rx=30, fill=MINT)
    c.rect(30, 30, 380, 260, rx=22, fill=MINT_L, stroke=None, opacity=0.7)
    for x, y in [(90, 80), (220, 70), (350, 80), (90, 250), (220, 250), (350, 250)]:
        c.path(heart_d(x, y, 20), fill=WHITE, sw=3)


@sprite("cosmetics", "dotted", 420, 24, sw=0)
def _dotted(c):
    for i in range(14):
        c.rect(8 + i * 30, 6, 18, 12, rx=6, fill=INK, stroke=None)


@sprite("cosmetics", "scissors", 170, 120, sw=5)
def _scissors(c):
    c.poly([(80, 56), (166, 40), (90, 66)], fill=STEEL)
    c.poly([(80, 64), (166, 80), (90, 54)], fill=STEEL_L)
    c.circle(40, 34, 24, fill=RED)
    c.circle(40, 34, 11, fill=CREAM)
    c.circle(40, 86, 24, fill=RED)
    c.circle(40, 86, 11, fill=CREAM)
    c.circle(84, 60, 6, fill=INK, stroke=None)


@sprite("cosmetics", "nail_plain", 140, 190)
def _nail_plain(c):
    nail_shape(c, 70, 100, 110, 170, "#ffe9dd")
    c.shine(46, 70, 7, 26, rot=0)


for _n, _b, _d, _l in SHADES[:1]:
    @sprite("cosmetics", "nail_polished", 140, 190)
    def _nail_pol(c, b=_b, l=_l):
        nail_shape(c, 70, 100, 110, 170, b)
        c.poly(star_pts(70, 110, 24, 10), fill=WHITE, sw=3)
        c.shine(46, 70, 7, 26, rot=0)


@sprite("cosmetics", "hand_nails", 360, 380)
def _hand(c):
    with c.group("rotate(-35 300 250)"):
        c.rect(280, 170, 56, 120, rx=28, fill=PEACH_L)
        nail_shape(c, 308, 200, 34, 40, PINK)
    c.path("M70,370 L70,200 Q70,160 100,160 L260,160 Q300,160 300,200 L300,370 Z", fill=PEACH_L)
    for i, x in enumerate((95, 150, 205, 260)):
        top = 60 if i in (1, 2) else 90
        c.rect(x - 26, top, 52, 170 - top + 40, rx=26, fill=PEACH_L)
        nail_shape(c, x, top + 34, 36, 48, [PINK, LAV, RED, PEACH][i])
    c.face(185, 290, 1.2)


# ---------------------------------------------------------------- moulding
SOAP_SHAPES = ["heart", "star", "flower", "heart", "star", "flower"]


def soap_outline(c, shape, cx, cy, s, fill, sw=None, stroke=INK):
    if shape == "heart":
        c.path(heart_d(cx, cy, s), fill=fill, stroke=stroke, sw=sw)
    elif shape == "star":
        c.poly(star_pts(cx, cy + s * 0.06, s * 1.05, s * 0.55), fill=fill, stroke=stroke, sw=sw)
    else:
        for i in range(6):
            a = math.radians(i * 60)
            c.circle(cx + s * 0.52 * math.cos(a), cy + s * 0.52 * math.sin(a), s * 0.46, fill=fill,
                     stroke=stroke, sw=sw)
        c.circle(cx, cy, s * 0.5, fill=fill, stroke=None)


@sprite("cosmetics", "dough_sheet", 560, 420)
def _dough(c):
    c.rect(14, 14, 532, 392, rx=90, fill="#ffd6e4")
    for x, y in [(120, 90), (400, 120), (300, 300), (140, 320), (460, 330)]:
        c.circle(x, y, 6, fill="#f6b8cc", stroke=None)
    c.shine(120, 60, 40, 10, rot=-10, op=0.5)


@sprite("cosmetics", "dough_ball", 260, 200)
def _ball(c):
    c.ellipse(130, 110, 116, 80, fill="#ffd6e4")
    c.shine(86, 70, 30, 12, op=0.6)
    c.face(130, 115, 1.1)


for _s in ("heart", "star", "flower"):
    @sprite("cosmetics", f"imprint_{_s}", 130, 130, sw=4)
    def _imp(c, s=_s):
        soap_outline(c, s, 65, 65, 48, "#f7c1d4", stroke="#d88aa6")

    @sprite("cosmetics", f"soap_{_s}", 130, 130)
    def _soap(c, s=_s):
        soap_outline(c, s, 65, 65, 50, CREAM)

    for _n, _b, _d, _l in SHADES:
        @sprite("cosmetics", f"fill_{_s}_{_n}", 130, 130, sw=0)
        def _fill(c, s=_s, b=_b, l=_l):
            soap_outline(c, s, 65, 65, 44, b, stroke=None)
            c.shine(50, 48, 9, 5, op=0.75)


@sprite("cosmetics", "mould_press", 170, 200)
def _mould(c):
    c.rect(70, 10, 30, 90, rx=12, fill=WOOD)
    c.ellipse(85, 18, 38, 16, fill=LAV)
    c.rect(20, 96, 130, 40, rx=14, fill=LAV_D)
    soap_outline(c, "heart", 85, 160, 34, STEEL_L)
    c.face(85, 116, 0.6)


for _n, _b, _d, _l in SHADES:
    @sprite("cosmetics", f"bag_{_n}", 140, 230)
    def _bag(c, b=_b, d=_d, l=_l):
        c.path("M20,20 Q70,4 120,20 L80,190 L60,190 Z", fill=l)
        c.path("M30,40 Q70,28 110,40 L82,170 L58,170 Z", fill=b, stroke=None)
        c.rect(56, 186, 28, 34, rx=6, fill=STEEL)
        c.rect(14, 10, 112, 24, rx=12, fill=d)
        c.shine(50, 80, 6, 24, rot=-12)


# ---------------------------------------------------------------- end screen
@sprite("cosmetics", "kit_box", 520, 300)
def _kit(c):
    c.rect(14, 60, 492, 226, rx=40, fill=LAV)
    c.rect(34, 80, 452, 186, rx=30, fill=LAV_L, stroke=None)
    c.rect(24, 14, 472, 64, rx=26, fill=PINK)
    c.face(260, 46, 0.9)
    for x, y in [(90, 150), (430, 150)]:
        c.path(heart_d(x, y, 20), fill=PINK, sw=3)
