"""Kitchen shapes drawn by several families: the cupcake, cherry, whisk and
spoon, clouds, candy jars, the strawberry and the cookie. Each draws at a
given centre and scale onto any canvas."""
import math

from sprites.style import *  # noqa: F401,F403  (the house vocabulary)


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
