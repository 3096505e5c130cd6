"""House ads: the built-in ad provider's banners and interstitials, one pair
per line of the game (and one for the cross-promotion panel). The words are
drawn by the engine over the white plates left here, at the places
src/platform/gl/Overlays.cpp names (kInter*, kBanner*)."""
import random

from sprites.selection import (line_cookies, line_cosmetics, line_frozen_dessert, line_superhero_cake,
                               line_unicorn_cake)
from sprites.style import *  # noqa: F401,F403  (the house vocabulary)

ADS = "ads"
ICON = 240  # the line icons' canvas

# line, hero colour, card colour, card shade, icon
LINES = [
    ("unicorn", LAV, LAV_L, LAV_D, line_unicorn_cake),
    ("cookies", BUTTER, BUTTER_L, BUTTER_D, line_cookies),
    ("frozen", SKY, SKY_L, SKY_D, line_frozen_dessert),
    ("cosmetics", PINK, PINK_L, PINK_D, line_cosmetics),
    ("superhero", RED, "#ffd0d6", RED_D, line_superhero_cake),
]


def icon_at(c, icon, cx, cy, size, outline):
    """A line icon `size` px wide centred on (cx, cy), its outlines `outline` px on screen."""
    s = size / ICON
    keep = c.sw
    c.sw = outline / s
    with c.group(f"translate({f(cx - size / 2)} {f(cy - size / 2)}) scale({f(s)})"):
        icon(c)
    c.sw = keep


def confetti(c, rng, x0, y0, x1, y1, keep_out, n=26):
    """Sprinkles and sparkles around the hero, none inside the keep-out circle."""
    kx, ky, kr = keep_out
    sprinkle_field(c, rng, x0, y0, x1, y1, n, ln=16, wd=6,
                   avoid=lambda x, y: (x - kx) ** 2 + (y - ky) ** 2 < kr * kr)


# ---------------------------------------------------------------- interstitials (504 x 540)
def inter_card(c, base, light, dark):
    c.rect(6, 16, 492, 518, rx=46, fill=dark)
    c.rect(6, 6, 492, 518, rx=46, fill=light)
    # the hero's window, with a glow behind the dessert
    c.rect(26, 26, 452, 296, rx=32, fill=base)
    c.circle(252, 174, 134, fill=WHITE, stroke=None, opacity=0.22)
    c.circle(252, 174, 104, fill=WHITE, stroke=None, opacity=0.3)


def inter_words(c, light):
    # headline plate, and a ribbon for the smaller line below it
    c.rect(36, 342, 432, 88, rx=44, fill=WHITE)
    c.shine(96, 356, 26, 6, rot=-4, op=0.9)
    c.rect(56, 446, 392, 54, rx=27, fill=BUTTER_L)
    c.path(heart_d(474, 470, 12), fill=PINK, sw=3.5)
    c.path(twinkle_d(30, 474, 10), fill=WHITE, sw=3.5)


def make_inter(name, base, light, dark, icon):
    @sprite(ADS, f"inter_{name}", 504, 540)
    def draw(c):
        rng = random.Random(name)
        inter_card(c, base, light, dark)
        confetti(c, rng, 50, 44, 454, 304, (252, 174, 150))
        for x, y, r in ((84, 92, 16), (424, 252, 13), (420, 70, 10), (76, 262, 9)):
            c.path(twinkle_d(x, y, r), fill=WHITE, sw=3.5)
        icon_at(c, icon, 252, 176, 250, 6)
        inter_words(c, light)
    return draw


for _line in LINES:
    make_inter(_line[0], *_line[1:])


@sprite(ADS, "inter_kitchens", 504, 540)
def inter_kitchens(c):
    rng = random.Random("kitchens")
    inter_card(c, PEACH, PEACH_L, PEACH_D)
    confetti(c, rng, 50, 44, 454, 304, (252, 190, 170), n=18)
    icon_at(c, line_cookies, 112, 200, 150, 5)
    icon_at(c, line_frozen_dessert, 392, 200, 150, 5)
    icon_at(c, line_unicorn_cake, 252, 160, 190, 6)
    c.path(twinkle_d(70, 70, 14), fill=WHITE, sw=3.5)
    c.path(twinkle_d(434, 66, 12), fill=WHITE, sw=3.5)
    inter_words(c, PEACH_L)


# ---------------------------------------------------------------- banners (600 x 63)
def make_banner(name, base, light, dark, icon):
    @sprite(ADS, f"banner_{name}", 600, 63, sw=4)
    def draw(c):
        # a candy strip: the ink edge shows whichever side faces the game
        c.rect(-6, 2, 612, 59, fill=light)
        for x in range(-20, 620, 44):
            c.poly([(x, 4), (x + 18, 4), (x + 2, 59), (x - 16, 59)], fill=base, stroke=None, opacity=0.45)
        c.rect(-6, 2, 612, 59, fill=None)
        # the "Ad" tag's place stays clear; the dessert, the plate, a friend
        c.circle(100, 32, 27, fill=WHITE, stroke=None, opacity=0.7)
        icon_at(c, icon, 100, 32, 58, 3.5)
        c.rect(146, 10, 336, 44, rx=22, fill=WHITE)
        c.shine(180, 17, 14, 3.5, rot=-4, op=0.9)
        c.circle(540, 32, 21, fill=BUTTER)
        c.shine(532, 22, 6, 3, op=0.8)
        c.face(540, 34, 0.42)
        c.path(twinkle_d(503, 18, 8), fill=WHITE, sw=3)
        c.path(heart_d(580, 46, 8), fill=PINK, sw=3)
        c.el("ellipse", dark, stroke=None, cx=300, cy=58, rx=300, ry=1.5, opacity=0.35)
    return draw


for _line in LINES:
    make_banner(_line[0], *_line[1:])
