"""Small marks laid over any screen: the hint hand, the star, sparkle and heart
bursts and the soft shade under a dragged piece."""
from sprites.style import *  # noqa: F401,F403  (the house vocabulary)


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
