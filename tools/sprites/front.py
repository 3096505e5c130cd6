"""Sprites of the front screens and the shared kitchen pieces (ui, backgrounds,
line icons, the basic kitchen set)."""
import math
import random

from sprites.style import *  # noqa: F401,F403  (the house vocabulary)

# ---------------------------------------------------------------- ui
def round_button(c, base, dark, icon):
    s = c.w
    cx, cy, r = s / 2, s / 2 - 4, s / 2 - c.sw - 5
    c.circle(cx, cy + 8, r, fill=dark)
    c.circle(cx, cy, r, fill=base)
    c.circle(cx, cy, r * 0.8, fill=None, stroke=WHITE, sw=c.sw * 0.7, opacity=0.35)
    c.shine(cx - r * 0.42, cy - r * 0.5, r * 0.32, r * 0.13, rot=-35, op=0.7)
    c.circle(cx + r * 0.62, cy - r * 0.28, r * 0.06, fill=WHITE, stroke=None, opacity=0.7)
    icon(c, cx, cy + 2, r)


def icon_play(c, cx, cy, r):
    c.poly([(cx - r * 0.3, cy - r * 0.42), (cx + r * 0.46, cy), (cx - r * 0.3, cy + r * 0.42)],
           fill=WHITE, sw=c.sw * 0.9)


def icon_shield(c, cx, cy, r):
    t, b, w = cy - r * 0.5, cy + r * 0.52, r * 0.42
    c.path(f"M{f(cx)},{f(t)} Q{f(cx + w * 0.6)},{f(t + r * 0.12)} {f(cx + w)},{f(t + r * 0.08)} "
           f"Q{f(cx + w * 1.05)},{f(cy + r * 0.25)} {f(cx)},{f(b)} "
           f"Q{f(cx - w * 1.05)},{f(cy + r * 0.25)} {f(cx - w)},{f(t + r * 0.08)} "
           f"Q{f(cx - w * 0.6)},{f(t + r * 0.12)} {f(cx)},{f(t)} Z", fill=WHITE, sw=c.sw * 0.9)
    c.path(f"M{f(cx - r * 0.18)},{f(cy)} l{f(r * 0.13)},{f(r * 0.13)} l{f(r * 0.24)},{f(-r * 0.26)}",
           fill=None, stroke=MINT_D, sw=c.sw * 1.1)


def icon_grid(c, cx, cy, r):
    g = r * 0.27
    for dx in (-1, 1):
        for dy in (-1, 1):
            c.rect(cx + dx * g * 0.62 - g / 2, cy + dy * g * 0.62 - g / 2, g, g, rx=g * 0.3,
                   fill=WHITE, sw=c.sw * 0.75)


def icon_arrow(c, cx, cy, r):
    c.poly([(cx - r * 0.45, cy - r * 0.14), (cx + r * 0.02, cy - r * 0.14), (cx + r * 0.02, cy - r * 0.38),
            (cx + r * 0.48, cy), (cx + r * 0.02, cy + r * 0.38), (cx + r * 0.02, cy + r * 0.14),
            (cx - r * 0.45, cy + r * 0.14)], fill=WHITE, sw=c.sw * 0.9)


def icon_house(c, cx, cy, r):
    c.poly([(cx - r * 0.38, cy - r * 0.02), (cx - r * 0.38, cy + r * 0.42), (cx + r * 0.38, cy + r * 0.42),
            (cx + r * 0.38, cy - r * 0.02)], fill=WHITE, sw=c.sw * 0.9)
    c.poly([(cx - r * 0.55, cy + r * 0.02), (cx, cy - r * 0.48), (cx + r * 0.55, cy + r * 0.02)],
           fill=WHITE, sw=c.sw * 0.9)
    c.rect(cx - r * 0.11, cy + r * 0.14, r * 0.22, r * 0.28, rx=r * 0.08, fill=PEACH_D, sw=c.sw * 0.6)


def icon_replay(c, cx, cy, r):
    rr = r * 0.34
    a0, a1 = math.radians(125), math.radians(20)  # clockwise from lower left round to the right
    x0, y0 = cx + rr * math.cos(a0), cy + rr * math.sin(a0)
    x1, y1 = cx + rr * math.cos(a1), cy + rr * math.sin(a1)
    outlined_stroke(c, f"M{f(x0)},{f(y0)} A{f(rr)},{f(rr)} 0 1 1 {f(x1)},{f(y1)}", r * 0.17,
                    ink_extra=c.sw * 1.6)
    tx, ty = -math.sin(a1), math.cos(a1)  # direction of travel at the end
    nx, ny = math.cos(a1), math.sin(a1)
    L, W = r * 0.27, r * 0.27
    c.poly([(x1 + tx * L, y1 + ty * L), (x1 + nx * W - tx * 4, y1 + ny * W - ty * 4),
            (x1 - nx * W - tx * 4, y1 - ny * W - ty * 4)], fill=WHITE, sw=c.sw * 0.85)


def icon_star(c, cx, cy, r):
    c.poly(star_pts(cx, cy + r * 0.02, r * 0.5, r * 0.23), fill=BUTTER, sw=c.sw * 0.85)
    c.shine(cx - r * 0.12, cy - r * 0.14, r * 0.09, r * 0.05, op=0.8)


def icon_heart(c, cx, cy, r):
    c.path(heart_d(cx, cy + r * 0.02, r * 0.44), fill=WHITE, sw=c.sw * 0.85)
    c.shine(cx - r * 0.2, cy - r * 0.14, r * 0.08, r * 0.05, rot=-40, op=0.8)


def icon_x(c, cx, cy, r, col=WHITE):
    k = r * 0.3
    bars = (f"M{f(cx - k)},{f(cy - k)} L{f(cx + k)},{f(cy + k)}", f"M{f(cx + k)},{f(cy - k)} L{f(cx - k)},{f(cy + k)}")
    # both inks first, so neither bar's outline cuts across the other bar
    for d in bars:
        c.path(d, fill=None, stroke=INK, sw=r * 0.2 + c.sw * 1.6)
    for d in bars:
        c.path(d, fill=None, stroke=col, sw=r * 0.2)


def icon_tick(c, cx, cy, r, col=WHITE):
    d = f"M{f(cx - r * 0.36)},{f(cy + r * 0.02)} L{f(cx - r * 0.1)},{f(cy + r * 0.28)} L{f(cx + r * 0.38)},{f(cy - r * 0.26)}"
    outlined_stroke(c, d, r * 0.2, col, ink_extra=c.sw * 1.6)


def icon_pause(c, cx, cy, r):
    for dx in (-1, 1):
        c.rect(cx + dx * r * 0.17 - r * 0.11, cy - r * 0.36, r * 0.22, r * 0.72, rx=r * 0.09,
               fill=WHITE, sw=c.sw * 0.85)


def icon_camera(c, cx, cy, r):
    w, h = r * 1.1, r * 0.72
    c.rect(cx - r * 0.22, cy - h / 2 - r * 0.16, r * 0.44, r * 0.22, rx=r * 0.06, fill=WHITE, sw=c.sw * 0.75)
    c.rect(cx - w / 2, cy - h / 2, w, h, rx=r * 0.16, fill=WHITE, sw=c.sw * 0.85)
    c.circle(cx, cy + r * 0.02, r * 0.24, fill=SKY, sw=c.sw * 0.75)
    c.circle(cx - r * 0.06, cy - r * 0.05, r * 0.07, fill=WHITE, stroke=None, opacity=0.8)
    c.circle(cx + w * 0.34, cy - h * 0.26, r * 0.06, fill=PINK_D, stroke=None)


def icon_bin(c, cx, cy, r):
    c.rect(cx - r * 0.42, cy - r * 0.36, r * 0.84, r * 0.14, rx=r * 0.06, fill=WHITE, sw=c.sw * 0.75)
    c.rect(cx - r * 0.14, cy - r * 0.48, r * 0.28, r * 0.14, rx=r * 0.05, fill=WHITE, sw=c.sw * 0.7)
    c.path(f"M{f(cx - r * 0.33)},{f(cy - r * 0.18)} L{f(cx - r * 0.25)},{f(cy + r * 0.46)} "
           f"L{f(cx + r * 0.25)},{f(cy + r * 0.46)} L{f(cx + r * 0.33)},{f(cy - r * 0.18)} Z",
           fill=WHITE, sw=c.sw * 0.8)
    for dx in (-0.12, 0.12):
        c.line(cx + r * dx, cy - r * 0.05, cx + r * dx, cy + r * 0.33, sw=c.sw * 0.6)


def icon_back(c, cx, cy, r):
    with c.group(transform=f"translate({f(2 * cx)} 0) scale(-1 1)"):
        icon_arrow(c, cx, cy, r)


for _name, _size, _base, _dark, _icon in [
    ("btn_play", 200, PINK, PINK_D, icon_play),
    ("btn_privacy", 110, MINT, MINT_D, icon_shield),
    ("btn_more", 110, SKY, SKY_D, icon_grid),
    ("btn_next", 120, MINT, MINT_D, icon_arrow),
    ("btn_home", 110, PEACH, PEACH_D, icon_house),
    ("btn_replay", 110, BUTTER, BUTTER_D, icon_replay),
    ("btn_rate", 110, LAV, LAV_D, icon_star),
    ("btn_heart", 110, PINK, PINK_D, icon_heart),
    ("btn_close", 84, RED, RED_D, icon_x),
    ("btn_yes", 120, GREEN, GREEN_D, icon_tick),
    ("btn_no", 120, RED, RED_D, icon_x),
    ("btn_pause", 96, SKY, SKY_D, icon_pause),
    ("btn_resume", 120, MINT, MINT_D, icon_play),
    ("btn_camera", 120, PINK, PINK_D, icon_camera),
    ("btn_bin", 110, RED, RED_D, icon_bin),
    ("btn_back", 120, SKY, SKY_D, icon_back),
]:
    sprite("ui", _name, _size, _size, sw=6 if _size >= 110 else 5)(
        lambda c, b=_base, d=_dark, i=_icon: round_button(c, b, d, i))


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


@sprite("ui", "photo_frame", 550, 550)
def photo_frame(c):
    """A soft white card under the album's photo."""
    c.rect(14, 22, 526, 522, rx=36, fill=PINK_L, stroke=None)
    c.rect(8, 8, 526, 522, rx=36, fill=WHITE)


@sprite("ui", "btn_accept", 220, 92)
def btn_accept(c):
    c.rect(8, 14, 204, 72, rx=36, fill=GREEN_D)
    c.rect(8, 6, 204, 72, rx=36, fill=GREEN)
    c.rect(22, 16, 176, 52, rx=26, fill=None, stroke=WHITE, sw=4, opacity=0.35)
    c.shine(52, 22, 26, 7, rot=-8, op=0.7)
    icon_tick(c, 110, 44, 64)


@sprite("ui", "hint_hand", 120, 150)
def hint_hand(c):
    # glove-like cartoon hand pointing up; the fingertip (x=50, y=6) is the hot spot
    c.rect(30, 114, 70, 30, rx=12, fill=SKY)
    c.rect(42, 117, 9, 24, rx=4, fill=SKY_L, stroke=None)
    c.path("M36,118 C28,104 24,92 26,78 C22,70 26,60 36,60 L37,20 C37,2 63,2 63,20 L63,56 "
           "C68,48 82,48 84,58 C90,50 104,54 102,66 C110,66 114,74 110,86 C108,100 102,110 96,118 Z",
           fill=WHITE)
    c.path("M63,58 L63,74 M84,60 L84,76 M102,66 L101,80", fill=None, sw=4.5)
    c.path("M37,60 C37,70 38,78 44,82", fill=None, sw=4.5)
    c.shine(46, 22, 4.5, 11, rot=0, op=0.9)
    c.el("ellipse", PINK_L, stroke=None, cx=50, cy=12, rx=6, ry=3.5, opacity=0.9)


@sprite("ui", "popup_panel", 460, 360)
def popup_panel(c):
    c.rect(10, 52, 440, 300, rx=38, fill=PINK_D)
    c.rect(10, 44, 440, 300, rx=38, fill=CREAM)
    c.rect(26, 62, 408, 266, rx=28, fill=None, stroke=PINK_L, sw=5)
    c.path("M26,290 Q120,320 230,300 T434,292 L434,300 Q434,328 406,328 L54,328 Q26,328 26,300 Z",
           fill=PINK_L, stroke=None, opacity=0.6)
    for x, y in ((44, 80), (416, 80), (44, 310), (416, 310)):
        c.circle(x, y, 5, fill=PINK, stroke=None)
    # ribbon header
    for sx in (-1, 1):
        x = 230 + sx * 150
        c.poly([(x, 30), (x + sx * 60, 30), (x + sx * 42, 54), (x + sx * 60, 78), (x, 78)], fill=PINK_D)
        c.poly([(x, 78), (x - sx * 22, 66), (x - sx * 22, 78)], fill=PINK_D)
    c.path("M90,14 Q230,0 370,14 L370,66 Q230,52 90,66 Z", fill=PINK)
    c.path("M104,22 Q230,10 356,22", fill=None, stroke=WHITE, sw=4, opacity=0.6)
    for x in (120, 340):
        c.circle(x, 40, 5, fill=WHITE, stroke=None, opacity=0.8)


@sprite("ui", "panel_small", 300, 200, sw=5)
def panel_small(c):
    c.rect(8, 16, 284, 178, rx=30, fill=LAV_D)
    c.rect(8, 8, 284, 178, rx=30, fill=CREAM)
    c.rect(22, 22, 256, 150, rx=20, fill=None, stroke=LAV_L, sw=5)
    c.shine(60, 30, 26, 6, rot=-5, op=0.9)


@sprite("ui", "loading_bar_bg", 420, 48, sw=5)
def loading_bar_bg(c):
    c.rect(3, 3, 414, 42, rx=21, fill=WHITE)
    c.rect(9, 9, 402, 30, rx=15, fill=LAV_L, stroke=None)
    c.rect(20, 12, 380, 5, rx=2.5, fill="#d7c8f2", stroke=None)


@sprite("ui", "loading_bar_fill", 420, 48)
def loading_bar_fill(c):
    # same canvas as loading_bar_bg; flat all the way along so it can be cut at any width
    c.rect(9, 9, 402, 30, rx=15, fill=PINK, stroke=None)
    c.rect(9, 29, 402, 10, rx=5, fill=PINK_D, stroke=None, opacity=0.45)
    c.rect(18, 13, 384, 6, rx=3, fill=WHITE, stroke=None, opacity=0.55)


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


def cupcake(c, cx, cy, s, rng):
    """Cupcake centred on (cx, cy), about 150*s wide."""
    # wrapper
    c.path(f"M{f(cx - 62 * s)},{f(cy + 10 * s)} L{f(cx - 46 * s)},{f(cy + 88 * s)} "
           f"Q{f(cx)},{f(cy + 98 * s)} {f(cx + 46 * s)},{f(cy + 88 * s)} L{f(cx + 62 * s)},{f(cy + 10 * s)} Z",
           fill=PEACH)
    for i in range(1, 6):
        x = cx - 62 * s + i * 124 * s / 6
        xb = cx - 46 * s + i * 92 * s / 6
        c.line(x, cy + 16 * s, xb, cy + 86 * s, stroke=PEACH_D, sw=4 * s)
    c.face(cx, cy + 50 * s, 0.95 * s)
    # frosting swirl: three stacked puffy tiers
    c.path(f"M{f(cx - 72 * s)},{f(cy + 14 * s)} Q{f(cx - 84 * s)},{f(cy - 12 * s)} {f(cx - 54 * s)},{f(cy - 18 * s)} "
           f"L{f(cx + 54 * s)},{f(cy - 18 * s)} Q{f(cx + 84 * s)},{f(cy - 12 * s)} {f(cx + 72 * s)},{f(cy + 14 * s)} "
           f"Q{f(cx)},{f(cy + 26 * s)} {f(cx - 72 * s)},{f(cy + 14 * s)} Z", fill=PINK)
    c.path(f"M{f(cx - 54 * s)},{f(cy - 14 * s)} Q{f(cx - 64 * s)},{f(cy - 40 * s)} {f(cx - 36 * s)},{f(cy - 44 * s)} "
           f"L{f(cx + 36 * s)},{f(cy - 44 * s)} Q{f(cx + 64 * s)},{f(cy - 40 * s)} {f(cx + 54 * s)},{f(cy - 14 * s)} "
           f"Q{f(cx)},{f(cy - 2 * s)} {f(cx - 54 * s)},{f(cy - 14 * s)} Z", fill=PINK)
    c.path(f"M{f(cx - 34 * s)},{f(cy - 40 * s)} Q{f(cx - 40 * s)},{f(cy - 66 * s)} {f(cx)},{f(cy - 72 * s)} "
           f"Q{f(cx + 40 * s)},{f(cy - 66 * s)} {f(cx + 34 * s)},{f(cy - 40 * s)} "
           f"Q{f(cx)},{f(cy - 30 * s)} {f(cx - 34 * s)},{f(cy - 40 * s)} Z", fill=PINK)
    c.shine(cx - 40 * s, cy - 6 * s, 12 * s, 5 * s, rot=-10)
    c.shine(cx - 18 * s, cy - 56 * s, 9 * s, 4 * s, rot=-20)
    for _ in range(9):
        sprinkle(c, cx + rng.uniform(-55, 55) * s, cy + rng.uniform(-38, 8) * s, rng.uniform(0, 180),
                 rng.choice([SKY_D, BUTTER_D, MINT_D, WHITE, LAV_D]), 11 * s, 4.5 * s)
    cherry_shape(c, cx + 4 * s, cy - 84 * s, s * 0.9)


def cherry_shape(c, cx, cy, s=1.0):
    c.path(f"M{f(cx)},{f(cy - 6 * s)} Q{f(cx + 4 * s)},{f(cy - 26 * s)} {f(cx + 18 * s)},{f(cy - 34 * s)}",
           fill=None, stroke=INK, sw=c.sw * s + 3)
    c.path(f"M{f(cx)},{f(cy - 6 * s)} Q{f(cx + 4 * s)},{f(cy - 26 * s)} {f(cx + 18 * s)},{f(cy - 34 * s)}",
           fill=None, stroke=GREEN_D, sw=3)
    c.circle(cx, cy + 8 * s, 17 * s, fill=RED)
    c.shine(cx - 6 * s, cy + 2 * s, 5 * s, 3 * s, rot=-40, op=0.8)


def whisk_shape(c, cx, top, s=1.0):
    """Vertical whisk, wires on top, handle below; about 70*s wide, 230*s tall."""
    hw, wl = 34 * s, 150 * s
    base = top + wl
    for k in (1.0, 0.6, 0.22):
        c.path(f"M{f(cx - 8 * s)},{f(base)} C{f(cx - hw * k * 1.4)},{f(top + wl * 0.45)} {f(cx - hw * k)},{f(top)} {f(cx)},{f(top)} "
               f"C{f(cx + hw * k)},{f(top)} {f(cx + hw * k * 1.4)},{f(top + wl * 0.45)} {f(cx + 8 * s)},{f(base)}",
               fill=None, stroke=INK, sw=4.5 * s + 3)
        c.path(f"M{f(cx - 8 * s)},{f(base)} C{f(cx - hw * k * 1.4)},{f(top + wl * 0.45)} {f(cx - hw * k)},{f(top)} {f(cx)},{f(top)} "
               f"C{f(cx + hw * k)},{f(top)} {f(cx + hw * k * 1.4)},{f(top + wl * 0.45)} {f(cx + 8 * s)},{f(base)}",
               fill=None, stroke=STEEL, sw=4.5 * s)
    c.rect(cx - 12 * s, base - 6 * s, 24 * s, 16 * s, rx=5 * s, fill=STEEL_D)
    c.rect(cx - 13 * s, base + 8 * s, 26 * s, 72 * s, rx=13 * s, fill=MINT)
    c.shine(cx - 5 * s, base + 30 * s, 3.5 * s, 16 * s, rot=0, op=0.7)


def spoon_shape(c, cx, top, s=1.0, bowl_fill=STEEL):
    """Vertical wooden-ish spoon, bowl on top; about 60*s wide, 220*s tall."""
    c.rect(cx - 9 * s, top + 62 * s, 18 * s, 150 * s, rx=9 * s, fill=WOOD)
    c.ellipse(cx, top + 38 * s, 28 * s, 40 * s, fill=WOOD)
    c.ellipse(cx, top + 36 * s, 18 * s, 28 * s, fill=WOOD_D, stroke=None, opacity=0.45)
    c.shine(cx - 9 * s, top + 24 * s, 5 * s, 11 * s, rot=15, op=0.7)
    c.shine(cx - 3 * s, top + 120 * s, 2.5 * s, 22 * s, rot=0, op=0.5)


@sprite("ui", "star", 64, 64, sw=4.5)
def ui_star(c):
    c.poly(star_pts(32, 35, 28, 13), fill=BUTTER)
    c.shine(24, 26, 5, 3, op=0.8)


@sprite("ui", "sparkle", 48, 48, sw=3.5)
def ui_sparkle(c):
    c.path(twinkle_d(24, 24, 21), fill=BUTTER_L)
    c.circle(24, 24, 3.5, fill=WHITE, stroke=None)


@sprite("ui", "heart", 64, 64, sw=4.5)
def ui_heart(c):
    c.path(heart_d(32, 32, 26), fill=PINK)
    c.shine(20, 22, 6, 3.5, rot=-40, op=0.8)


@sprite("ui", "shade", 60, 90)
def ui_shade(c):
    # a plain sheet, tinted by whoever dims the screen with it
    c.rect(0, 0, 60, 90, fill=WHITE, stroke=None)


@sprite("ui", "ad_label_bg", 120, 40, sw=3.5)
def ad_label_bg(c):
    c.rect(3, 3, 114, 34, rx=17, fill=BUTTER_L)
    c.rect(12, 8, 50, 5, rx=2.5, fill=WHITE, stroke=None, opacity=0.8)


# ---------------------------------------------------------------- backgrounds
def cloud(c, cx, cy, s=1.0, fill=WHITE, shade=SKY_L):
    puffs = [(-50, 8, 30), (-18, -14, 38), (22, -20, 34), (52, 4, 28), (0, 10, 36)]
    base = (cx - 80 * s, cy + 2 * s, 160 * s, 36 * s, 18 * s)
    # outline pass, then fill pass on top so the puffs merge into one shape
    c.rect(*base[:4], rx=base[4], fill=fill)
    for dx, dy, r in puffs:
        c.circle(cx + dx * s, cy + dy * s, r * s, fill=fill)
    c.rect(base[0] + 3, base[1] + 3, base[2] - 6, base[3] - 6, rx=base[4] - 3, fill=fill, stroke=None)
    for dx, dy, r in puffs:
        c.circle(cx + dx * s, cy + dy * s, r * s - c.sw / 2 - 0.5, fill=fill, stroke=None)
    c.ellipse(cx + 4 * s, cy + 24 * s, 62 * s, 8 * s, fill=shade, stroke=None)
    c.shine(cx - 22 * s, cy - 26 * s, 14 * s, 6 * s, rot=-15, op=0.9)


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


def candy_jar(c, cx, base, s, candy_cols, rng, lid=PINK):
    w, h = 64 * s, 80 * s
    c.rect(cx - w / 2, base - h, w, h, rx=18 * s, fill=SKY_L)
    for _ in range(int(14 * s + 4)):
        x = cx + rng.uniform(-w / 2 + 12 * s, w / 2 - 12 * s)
        y = base - rng.uniform(10 * s, h * 0.62)
        c.circle(x, y, 7 * s, fill=rng.choice(candy_cols), sw=3)
    c.rect(cx - w / 2, base - h, w, h, rx=18 * s, fill=None)
    c.rect(cx - w * 0.42, base - h - 12 * s, w * 0.84, 16 * s, rx=6 * s, fill=lid, sw=4)
    c.circle(cx, base - h - 16 * s, 6 * s, fill=lid, sw=4)
    c.shine(cx - w * 0.28, base - h * 0.6, 4 * s, 16 * s, rot=0, op=0.8)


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


@sprite("backgrounds", "bg_loading", 600, 900)
def bg_loading(c):
    rng = random.Random(5)
    c.parts.append('<defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">'
                   f'<stop offset="0%" stop-color="{SKY}"/><stop offset="60%" stop-color="{SKY_L}"/>'
                   f'<stop offset="100%" stop-color="{PINK_L}"/></linearGradient></defs>')
    c.parts.append('<rect x="0" y="0" width="600" height="900" fill="url(#sky)"/>')
    for _ in range(26):
        x, y = rng.uniform(10, 590), rng.uniform(20, 560)
        if rng.random() < 0.5:
            c.path(twinkle_d(x, y, rng.uniform(6, 11)), fill=WHITE, stroke=None, opacity=0.9)
        else:
            c.circle(x, y, rng.uniform(2.5, 4.5), fill=WHITE, stroke=None, opacity=0.8)
    cloud(c, 120, 140, 1.1)
    cloud(c, 470, 250, 0.9)
    cloud(c, 90, 420, 0.75)
    cloud(c, 500, 520, 1.0)
    cloud(c, 300, 640, 0.6)
    # lollipops planted in candy hills (sticks end under the hill)
    for x, y, col in ((90, 636, PINK), (400, 700, BUTTER), (530, 626, LAV)):
        c.line(x, y, x, y + 110, sw=10)
        c.line(x, y, x, y + 110, stroke=WHITE, sw=4)
        c.circle(x, y, 26, fill=col)
        c.path(f"M{x},{y} m-14,0 a14,14 0 0 1 14,-14 a10,10 0 0 1 10,10 a6,6 0 0 1 -6,6",
               fill=None, stroke=WHITE, sw=4, opacity=0.9)
    c.path("M-10,760 Q120,660 260,740 Q380,800 460,730 Q540,670 610,720 L610,910 L-10,910 Z", fill=MINT)
    c.path("M-10,830 Q150,760 320,820 Q470,870 610,800 L610,910 L-10,910 Z", fill=MINT_D)
    for i in range(12):
        x = 30 + i * 50 + rng.uniform(-10, 10)
        c.circle(x, 880 + rng.uniform(-18, 0), 5, fill=WHITE, stroke=None, opacity=0.6)


@sprite("backgrounds", "bg_kitchen", 600, 900)
def bg_kitchen(c):
    kitchen_room(c, pan_shelf=False)


# The oven scenes park a poured pan high on the right: there a shelf takes
# it and the utensils hang from hooks under the shelf.
@sprite("backgrounds", "bg_kitchen_shelf", 600, 900)
def bg_kitchen_shelf(c):
    kitchen_room(c, pan_shelf=True)


# The cookie decorating scene waits its pieces on a rack by the wall, where
# the utensils would hang.
@sprite("backgrounds", "bg_kitchen_bare", 600, 900)
def bg_kitchen_bare(c):
    kitchen_room(c, pan_shelf=False, utensils=False)


def kitchen_room(c, pan_shelf, utensils=True):
    rng = random.Random(3)
    c.rect(0, 0, 600, 620, fill=SKY_L, stroke=None)
    for iy, y in enumerate(range(0, 620, 60)):
        for ix, x in enumerate(range(0, 600, 60)):
            if (ix + iy) % 2 == 0:
                c.rect(x + 3, y + 3, 54, 54, rx=8, fill=WHITE, stroke=None, opacity=0.55)
    for y in range(0, 620, 60):
        c.line(0, y, 600, y, stroke="#b9dcf5", sw=3)
    for x in range(0, 601, 60):
        c.line(x, 0, x, 620, stroke="#b9dcf5", sw=3)
    # top trim
    c.rect(-10, -10, 620, 46, fill=PEACH)
    for x in range(0, 620, 40):
        c.circle(x + 20, 36, 20, fill=PEACH)
    c.rect(-10, -10, 620, 46, fill=PEACH, stroke=None)
    # window with curtains
    c.rect(200, 90, 200, 170, rx=18, fill=SKY)
    cloud(c, 260, 150, 0.45)
    c.line(300, 90, 300, 260, sw=6)
    c.line(200, 175, 400, 175, sw=6)
    c.rect(200, 90, 200, 170, rx=18, fill=None, sw=7)
    for sx in (-1, 1):
        x = 300 + sx * 100
        c.path(f"M{x - sx * 4},{78} L{x + sx * 36},{78} Q{x + sx * 20},{170} {x + sx * 40},{272} "
               f"L{x - sx * 6},{272} Q{x - sx * 28},{160} {x - sx * 4},{78} Z", fill=PINK)
        c.path(f"M{x + sx * 10},{96} Q{x + sx * 2},{170} {x + sx * 14},{256}", fill=None, stroke=WHITE,
               sw=4, opacity=0.6)
    c.rect(180, 68, 240, 16, rx=8, fill=WOOD)
    c.rect(186, 262, 228, 14, rx=6, fill=WHITE)
    # shelf left with jars, utensils hanging right
    c.rect(24, 300, 150, 16, rx=6, fill=WOOD)
    candy_jar(c, 66, 300, 0.6, [PINK, BUTTER, MINT], rng, lid=SKY)
    candy_jar(c, 128, 300, 0.5, [LAV, PEACH, SKY], rng, lid=PINK)
    rail = 348 if pan_shelf else 300
    if not utensils:
        pass
    elif pan_shelf:
        c.rect(432, 334, 160, 16, rx=6, fill=WOOD)
    else:
        c.rect(440, 300, 140, 10, rx=5, fill=STEEL_D)
    for i, x in enumerate((470, 510, 550) if utensils else ()):
        c.line(x, rail, x, rail + 20, sw=4)
        with c.group(f"rotate({(-6, 4, -3)[i]} {x} {rail + 20})"):
            if i == 1:
                whisk_shape(c, x, rail + 20, 0.42)
            else:
                spoon_shape(c, x, rail + 22, 0.48)
    # wall clock
    c.circle(90, 170, 44, fill=WHITE)
    c.circle(90, 170, 34, fill=None, stroke=PINK_L, sw=5)
    c.line(90, 170, 90, 146, sw=6)
    c.line(90, 170, 108, 178, sw=6)
    c.circle(90, 170, 5, fill=INK, stroke=None)
    # counter: top slab over cabinets, bottom third of the screen
    c.rect(-10, 620, 620, 290, fill=MINT)
    for x in (10, 210, 410):
        c.rect(x, 670, 180, 200, rx=16, fill=MINT_L, stroke=INK, sw=5)
        c.rect(x + 18, 688, 144, 164, rx=10, fill=None, stroke=MINT_D, sw=4)
        c.rect(x + 70, 690, 40, 12, rx=6, fill=BUTTER, sw=4)
    c.rect(-10, 596, 620, 44, rx=10, fill=WOOD)
    c.rect(-10, 596, 620, 12, fill=WOOD_L, stroke=None)
    c.rect(-10, 596, 620, 44, rx=10, fill=None)
    c.rect(-10, 884, 620, 30, fill=MINT_D)


# ---------------------------------------------------------------- icons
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


def strawberry_shape(c, cx, cy, s=1.0, rot=0, face=False):
    with c.group(f"rotate({f(rot)} {f(cx)} {f(cy)})"):
        c.path(f"M{f(cx)},{f(cy + 34 * s)} C{f(cx - 30 * s)},{f(cy + 20 * s)} {f(cx - 30 * s)},{f(cy - 20 * s)} {f(cx - 14 * s)},{f(cy - 22 * s)} "
               f"Q{f(cx)},{f(cy - 26 * s)} {f(cx + 14 * s)},{f(cy - 22 * s)} C{f(cx + 30 * s)},{f(cy - 20 * s)} {f(cx + 30 * s)},{f(cy + 20 * s)} {f(cx)},{f(cy + 34 * s)} Z",
               fill=RED)
        for dx, dy in ((-12, -6), (0, -10), (12, -6), (-8, 6), (8, 6), (0, 18), (-16, 8), (16, 8)):
            c.el("ellipse", BUTTER_L, stroke=None, cx=cx + dx * s, cy=cy + dy * s, rx=1.8 * s + 0.4, ry=2.6 * s + 0.4)
        c.path(f"M{f(cx - 18 * s)},{f(cy - 20 * s)} L{f(cx - 8 * s)},{f(cy - 30 * s)} L{f(cx)},{f(cy - 22 * s)} "
               f"L{f(cx + 8 * s)},{f(cy - 30 * s)} L{f(cx + 18 * s)},{f(cy - 20 * s)} L{f(cx)},{f(cy - 14 * s)} Z",
               fill=GREEN, sw=max(3, c.sw * s * 0.8))
        c.shine(cx - 11 * s, cy - 6 * s, 4 * s, 7 * s, rot=20, op=0.6)
        if face:
            c.face(cx, cy + 8 * s, 0.55 * s)


@sprite("icons", "line_cookies", 240, 240)
def line_cookies(c):
    card(c, BUTTER, BUTTER_L, BUTTER_D)
    rng = random.Random(4)
    cookie_shape(c, 84, 146, 44, rng, face=False)
    cookie_shape(c, 156, 146, 44, rng, face=False)
    cookie_shape(c, 120, 100, 52, rng, face=True)
    c.path(heart_d(196, 58, 12), fill=PINK, sw=4)
    c.path(twinkle_d(44, 64, 10), fill=WHITE, sw=3.5)


def cookie_shape(c, cx, cy, r, rng, face=True, dough=WOOD, chips=CHOC_D):
    pts = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        rr = r * (1 + 0.05 * math.sin(i * 2.7))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = f"M{f(pts[0][0])},{f(pts[0][1])} "
    for i in range(14):
        x1, y1 = pts[(i + 1) % 14]
        mx = (pts[i][0] + x1) / 2 + (pts[i][0] - cx + x1 - cx) * 0.04
        my = (pts[i][1] + y1) / 2 + (pts[i][1] - cy + y1 - cy) * 0.04
        d += f"Q{f(mx)},{f(my)} {f(x1)},{f(y1)} "
    c.path(d + "Z", fill=dough)
    c.circle(cx, cy, r * 0.8, fill=WOOD_L, stroke=None, opacity=0.45)
    spots = [(-0.5, -0.35), (0.45, -0.45), (-0.1, -0.6), (0.55, 0.25), (-0.55, 0.35), (0.05, 0.6), (0.3, 0.55)]
    if not face:
        spots += [(0, 0), (-0.2, 0.2)]
    for dx, dy in spots:
        c.el("ellipse", chips, stroke=None, cx=cx + dx * r, cy=cy + dy * r, rx=r * 0.1, ry=r * 0.08,
             transform=f"rotate({f(rng.uniform(0, 180))} {f(cx + dx * r)} {f(cy + dy * r)})")
    c.shine(cx - r * 0.45, cy - r * 0.55, r * 0.2, r * 0.09, rot=-35, op=0.6)
    if face:
        c.face(cx, cy + r * 0.05, r / 48)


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


# ---------------------------------------------------------------- kitchen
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


BOWL_RIM = (150, 62, 140, 34)  # cx, cy, rx, ry shared by bowl, bowl_back, batter_fill


@sprite("kitchen", "bowl_back", 300, 200)
def bowl_back(c):
    # the inside and far rim; draw it, then the contents, then "bowl" on top
    cx, cy, rx, ry = BOWL_RIM
    c.ellipse(cx, cy, rx, ry, fill="#cfe8fb", stroke=None)
    c.ellipse(cx, cy + 8, rx - 18, ry - 12, fill="#bcdcf3", stroke=None)
    c.shine(cx + 70, cy - 6, 26, 4, rot=8, op=0.5)
    bowl_rim(c, f"M{cx - rx},{cy} A{rx},{ry} 0 0 1 {cx + rx},{cy}")


def bowl_rim(c, d):
    """Thick rim lip. The back half lives in bowl_back, the front half in bowl;
    butt ends so the halves meet cleanly at the sides."""
    c.path(d, fill=None, stroke=INK, sw=18, extra={"stroke-linecap": "butt"})
    c.path(d, fill=None, stroke=SKY_L, sw=7, extra={"stroke-linecap": "butt"})


@sprite("kitchen", "bowl", 300, 200)
def bowl(c):
    cx, cy, rx, ry = BOWL_RIM
    c.ellipse(cx, 186, 50, 10, fill=SKY_D)
    body = (f"M{cx - rx},{cy} A{rx},{ry} 0 0 0 {cx + rx},{cy} "
            f"C{cx + rx},{cy + 84} {cx + 70},{cy + 122} {cx},{cy + 122} "
            f"C{cx - 70},{cy + 122} {cx - rx},{cy + 84} {cx - rx},{cy} Z")
    c.path(body, fill=SKY)
    c.path(f"M{cx - rx + 12},{cy + 42} Q{cx},{cy + 82} {cx + rx - 12},{cy + 42}", fill=None, stroke=WHITE, sw=10)
    c.path(f"M{cx - rx + 12},{cy + 42} Q{cx},{cy + 82} {cx + rx - 12},{cy + 42}", fill=None, stroke=SKY_D, sw=3,
           opacity=0.5)
    c.path(body, fill=None)
    bowl_rim(c, f"M{cx - rx},{cy} A{rx},{ry} 0 0 0 {cx + rx},{cy}")
    c.face(cx, cy + 84, 1.1)
    c.shine(cx - 96, cy + 44, 9, 22, rot=25, op=0.7)


@sprite("kitchen", "batter_fill", 300, 200)
def batter_fill(c):
    # same canvas as the bowl: sits between bowl_back and bowl
    cx, cy, rx, ry = BOWL_RIM
    sy = cy + 12
    c.path(f"M{cx - rx + 14},{sy} C{cx - rx + 10},{cy + 84} {cx - 60},{cy + 116} {cx},{cy + 116} "
           f"C{cx + 60},{cy + 116} {cx + rx - 10},{cy + 84} {cx + rx - 14},{sy} Z", fill=SPONGE_D, stroke=None)
    c.ellipse(cx, sy, rx - 14, ry - 10, fill="#ffe6a8", sw=4)
    c.path(f"M{cx - 60},{sy} q30,-12 60,0 q30,12 60,0", fill=None, stroke=WHITE, sw=5, opacity=0.7)
    c.path(f"M{cx - 30},{sy + 12} q20,-8 40,0", fill=None, stroke=SPONGE_D, sw=4, opacity=0.7)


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


@sprite("kitchen", "cookie", 100, 100, sw=5)
def cookie(c):
    cookie_shape(c, 50, 50, 42, random.Random(2), face=True)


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
