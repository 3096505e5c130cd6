"""The loading screen: its sky background (clouds, twinkles, lollipop hills)
and the bar (a back, and a fill that is cut to the progress)."""
import random

from sprites.shapes import cloud
from sprites.style import *  # noqa: F401,F403  (the house vocabulary)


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
