"""The plates that hold words or pictures: the pop-up and small panels, the
album's photo card and the little label behind an ad."""
from sprites.style import *  # noqa: F401,F403  (the house vocabulary)


@sprite("ui", "photo_frame", 550, 550)
def photo_frame(c):
    """A soft white card under the album's photo."""
    c.rect(14, 22, 526, 522, rx=36, fill=PINK_L, stroke=None)
    c.rect(8, 8, 526, 522, rx=36, fill=WHITE)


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


@sprite("ui", "ad_label_bg", 120, 40, sw=3.5)
def ad_label_bg(c):
    c.rect(3, 3, 114, 34, rx=17, fill=BUTTER_L)
    c.rect(12, 8, 50, 5, rx=2.5, fill=WHITE, stroke=None, opacity=0.8)
