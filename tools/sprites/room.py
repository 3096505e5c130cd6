"""The kitchen room behind every kitchen scene, in three versions: with the
utensils hung on the wall, with a pan shelf above them, and bare."""
import random

from sprites.shapes import candy_jar, cloud, spoon_shape, whisk_shape
from sprites.style import *  # noqa: F401,F403  (the house vocabulary)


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
