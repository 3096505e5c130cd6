"""The kitchen bowl, drawn in two halves (back and front) so that what lies
in it sits between them, and the flat pool a bowl's contents are drawn with."""
from sprites.style import *  # noqa: F401,F403  (the house vocabulary)


BOWL_RIM = (150, 62, 140, 34)  # cx, cy, rx, ry shared by bowl, bowl_back, batter_fill
RIM_CX, RIM_CY, RIM_RX, RIM_RY = BOWL_RIM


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


def pool(c, fill, top_fill, depth=0, shrink=0):
    """A flat layer filling the bowl up to a level (depth 0 = near the rim)."""
    cy = RIM_CY + 14 + depth
    rx = RIM_RX - 16 - shrink
    c.path(f"M{f(RIM_CX - rx)},{f(cy)} C{f(RIM_CX - rx)},{f(cy + 60 - depth)} {f(RIM_CX - 50)},{f(RIM_CY + 112)} "
           f"{RIM_CX},{RIM_CY + 112} C{f(RIM_CX + 50)},{f(RIM_CY + 112)} {f(RIM_CX + rx)},{f(cy + 60 - depth)} "
           f"{f(RIM_CX + rx)},{f(cy)} Z", fill=fill, stroke=None)
    c.ellipse(RIM_CX, cy, rx, RIM_RY - 12, fill=top_fill, sw=4)
