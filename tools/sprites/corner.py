"""Sprites of the grown-ups' corner: its menu button (a padlock), the consent
popup's "no thanks" button, the sliders' knob and the break screen's moon."""
from sprites.buttons import icon_x, pill_button, round_button
from sprites.style import *  # noqa: F401,F403  (the house vocabulary)


def icon_padlock(c, cx, cy, r):
    # shackle first so the body covers its feet
    w, top = r * 0.26, cy - r * 0.5
    outlined_stroke(c, f"M{f(cx - w)},{f(cy)} L{f(cx - w)},{f(top + w)} "
                       f"A{f(w)},{f(w)} 0 0 1 {f(cx + w)},{f(top + w)} L{f(cx + w)},{f(cy)}",
                    r * 0.13, ink_extra=c.sw * 1.4)
    c.rect(cx - r * 0.42, cy - r * 0.08, r * 0.84, r * 0.62, rx=r * 0.14, fill=WHITE, sw=c.sw * 0.9)
    c.circle(cx, cy + r * 0.18, r * 0.09, fill=LAV_D, stroke=None)
    c.rect(cx - r * 0.035, cy + r * 0.2, r * 0.07, r * 0.16, rx=r * 0.03, fill=LAV_D, stroke=None)


sprite("ui", "btn_grownups", 110, 110, sw=6)(lambda c: round_button(c, LAV, LAV_D, icon_padlock))


@sprite("ui", "btn_nothanks", 220, 92)
def btn_nothanks(c):
    # the same pill as the tick, in a calm colour: saying no is as easy as yes
    pill_button(c, STEEL, STEEL_D, icon_x, 42, 60)


@sprite("ui", "slider_knob", 80, 80, sw=5)
def slider_knob(c):
    c.circle(40, 44, 32, fill=PINK_D)
    c.circle(40, 38, 32, fill=WHITE)
    c.circle(40, 38, 18, fill=PINK, stroke=None)
    c.shine(30, 26, 8, 4, rot=-30, op=0.9)


@sprite("ui", "break_moon", 200, 200)
def break_moon(c):
    # a sleepy crescent with a smile and two twinkles: rest, not a telling-off
    c.path("M120,24 A80,80 0 1 0 178,142 A64,64 0 1 1 120,24 Z", fill=BUTTER)
    c.path("M70,118 Q80,128 92,118", fill=None, sw=5)
    c.path("M62,96 Q70,102 78,96", fill=None, sw=5)
    c.circle(58, 116, 8, fill=CHEEK, stroke=None, opacity=0.7)
    for x, y, r in ((150, 50, 14), (172, 92, 9)):
        c.path(twinkle_d(x, y, r), fill=WHITE, sw=4)
