"""The round candy buttons of every screen (play, next, home, close, ...):
one shape in a table of colours and icons, plus the wide accept button.
Other lines reuse round_button and the icons for their own buttons."""
import math

from sprites.style import *  # noqa: F401,F403  (the house vocabulary)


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


def pill_button(c, base, dark, icon, icon_y, icon_size):
    """A 220 × 92 pill with a ring and a shine, `icon` drawn at its middle."""
    c.rect(8, 14, 204, 72, rx=36, fill=dark)
    c.rect(8, 6, 204, 72, rx=36, fill=base)
    c.rect(22, 16, 176, 52, rx=26, fill=None, stroke=WHITE, sw=4, opacity=0.35)
    c.shine(52, 22, 26, 7, rot=-8, op=0.7)
    icon(c, 110, icon_y, icon_size)


@sprite("ui", "btn_accept", 220, 92)
def btn_accept(c):
    pill_button(c, GREEN, GREEN_D, icon_tick, 44, 64)
