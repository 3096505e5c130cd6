"""The house style every sprite shares: palette, the SVG canvas, the sprite
registry and small shapes. Each line or scene draws its own sprites in a
module of this folder that imports this one.

Standard library only. The engine rasterises these with SDL2_image's built-in
SVG reader, which is small: stick to rect/circle/ellipse/path/polygon/line,
plain fills and strokes, transforms on <g>, and no text, filters, masks,
clip paths or stylesheets.

Sizes are the on-screen pixel size on the 600x900 portrait layout
(100 px = 1 world unit). Output is deterministic, so rerunning is safe.
"""
import math
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_DIR = os.path.join(ROOT, "content", "sprites")

# ---------------------------------------------------------------- palette
INK = "#3b2a3a"  # every outline, eye and smile
WHITE = "#ffffff"
CREAM = "#fff6ea"
PINK, PINK_D, PINK_L = "#ff9ec7", "#f0709f", "#ffd3e6"
MINT, MINT_D, MINT_L = "#9fe6c8", "#5fc79d", "#d4f7e8"
BUTTER, BUTTER_D, BUTTER_L = "#ffe38a", "#f2bd4c", "#fff3c4"
SKY, SKY_D, SKY_L = "#9fd6ff", "#63b2ec", "#d6eeff"
LAV, LAV_D, LAV_L = "#c9b3ff", "#9d84e6", "#e8ddff"
PEACH, PEACH_D, PEACH_L = "#ffc3a0", "#f79a6e", "#ffe2d0"
RED, RED_D = "#ff6b7f", "#e0485f"
GREEN, GREEN_D = "#86dc7a", "#55b64b"
CHOC, CHOC_D, CHOC_L = "#9a6448", "#6f4331", "#c18a66"
WOOD, WOOD_D, WOOD_L = "#e3ad7c", "#c1885a", "#f3cfa5"
SPONGE, SPONGE_D = "#ffd98e", "#eeb564"
STEEL, STEEL_D, STEEL_L = "#d5dfea", "#a7b5c6", "#f1f5fa"
CHEEK = "#ff8fb0"
SPRINKLE_COLS = [PINK_D, SKY_D, BUTTER_D, MINT_D, LAV_D, PEACH_D, WHITE]


def f(v):
    """Compact number formatting for attributes."""
    if isinstance(v, str):
        return v
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Canvas:
    def __init__(self, w, h, sw):
        self.w, self.h, self.sw = w, h, sw
        self.parts = []

    # -- raw element
    def el(self, tag, fill=None, stroke=INK, sw=None, extra=None, **attrs):
        a = dict(attrs)
        a["fill"] = fill if fill else "none"
        if stroke:
            a["stroke"] = stroke
            a["stroke-width"] = self.sw if sw is None else sw
            a["stroke-linejoin"] = "round"
            a["stroke-linecap"] = "round"
        if extra:
            a.update(extra)
        body = " ".join(f'{k.replace("_", "-")}="{f(v)}"' for k, v in a.items())
        self.parts.append(f"<{tag} {body}/>")

    def rect(self, x, y, w, h, rx=0, fill=WHITE, **k):
        self.el("rect", fill, x=x, y=y, width=w, height=h, rx=rx, ry=rx, **k)

    def circle(self, cx, cy, r, fill=WHITE, **k):
        self.el("circle", fill, cx=cx, cy=cy, r=r, **k)

    def ellipse(self, cx, cy, rx, ry, fill=WHITE, **k):
        self.el("ellipse", fill, cx=cx, cy=cy, rx=rx, ry=ry, **k)

    def path(self, d, fill=WHITE, **k):
        self.el("path", fill, d=d, **k)

    def poly(self, pts, fill=WHITE, **k):
        self.el("polygon", fill, points=" ".join(f"{f(x)},{f(y)}" for x, y in pts), **k)

    def line(self, x1, y1, x2, y2, stroke=INK, sw=None, **k):
        self.el("line", None, stroke=stroke, sw=sw, x1=x1, y1=y1, x2=x2, y2=y2, **k)

    def group(self, transform=None, opacity=None):
        c = self
        attrs = []
        if transform:
            attrs.append(f'transform="{transform}"')
        if opacity is not None:
            attrs.append(f'opacity="{f(opacity)}"')

        class _G:
            def __enter__(self_):
                c.parts.append(f"<g {' '.join(attrs)}>")
                return c

            def __exit__(self_, *a):
                c.parts.append("</g>")

        return _G()

    # -- house-style pieces
    def shine(self, cx, cy, rx, ry, rot=-30, op=0.6):
        """Soft white highlight blob."""
        self.el("ellipse", WHITE, stroke=None, cx=cx, cy=cy, rx=rx, ry=ry,
                opacity=op, transform=f"rotate({f(rot)} {f(cx)} {f(cy)})")

    def face(self, cx, cy, s=1.0, smile=True, cheeks=True, wink=False):
        """Dot eyes, rosy cheeks, small smile. s=1 is a face ~60px wide."""
        ex, ey, er = 15 * s, -4 * s, 5.2 * s
        if cheeks:
            for sx in (-1, 1):
                self.el("ellipse", CHEEK, stroke=None, cx=cx + sx * 25 * s, cy=cy + 7 * s,
                        rx=7.5 * s, ry=4.8 * s, opacity=0.75)
        for sx in (-1, 1):
            if wink and sx == 1:
                self.path(f"M{f(cx + ex - 6 * s)},{f(cy + ey)} q{f(6 * s)},{f(-6 * s)} {f(12 * s)},0",
                          fill=None, sw=max(2.5, 3.2 * s))
                continue
            self.el("ellipse", INK, stroke=None, cx=cx + sx * ex, cy=cy + ey, rx=er * 0.9, ry=er * 1.15)
            self.el("circle", WHITE, stroke=None, cx=cx + sx * ex + 1.6 * s, cy=cy + ey - 2.2 * s,
                    r=1.7 * s)
        if smile:
            self.path(f"M{f(cx - 8 * s)},{f(cy + 5 * s)} q{f(8 * s)},{f(8 * s)} {f(16 * s)},0",
                      fill=None, sw=max(2.5, 3.4 * s))

    def svg(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">')
        return head + "\n" + "\n".join(self.parts) + "\n</svg>\n"


SPRITES = []


def sprite(folder, name, w, h, sw=6):
    def deco(fn):
        SPRITES.append((folder, name, w, h, sw, fn))
        return fn
    return deco


# ---------------------------------------------------------------- shapes
def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_d(cx, cy, s):
    """Heart about 2s wide, point at the bottom."""
    return (f"M{f(cx)},{f(cy + s * 0.95)} "
            f"C{f(cx - s * 0.2)},{f(cy + s * 0.75)} {f(cx - s)},{f(cy + s * 0.25)} {f(cx - s)},{f(cy - s * 0.25)} "
            f"C{f(cx - s)},{f(cy - s * 0.8)} {f(cx - s * 0.25)},{f(cy - s * 0.95)} {f(cx)},{f(cy - s * 0.45)} "
            f"C{f(cx + s * 0.25)},{f(cy - s * 0.95)} {f(cx + s)},{f(cy - s * 0.8)} {f(cx + s)},{f(cy - s * 0.25)} "
            f"C{f(cx + s)},{f(cy + s * 0.25)} {f(cx + s * 0.2)},{f(cy + s * 0.75)} {f(cx)},{f(cy + s * 0.95)} Z")


def twinkle_d(cx, cy, r, waist=0.28):
    """Four-point sparkle with curved sides."""
    w = r * waist
    return (f"M{f(cx)},{f(cy - r)} Q{f(cx + w)},{f(cy - w)} {f(cx + r)},{f(cy)} "
            f"Q{f(cx + w)},{f(cy + w)} {f(cx)},{f(cy + r)} Q{f(cx - w)},{f(cy + w)} {f(cx - r)},{f(cy)} "
            f"Q{f(cx - w)},{f(cy - w)} {f(cx)},{f(cy - r)} Z")


def outlined_stroke(c, d, width, color=WHITE, ink_extra=None):
    """A thick coloured stroke with a dark outline (stroke drawn twice)."""
    ink = c.sw * 2 if ink_extra is None else ink_extra
    c.path(d, fill=None, stroke=INK, sw=width + ink)
    c.path(d, fill=None, stroke=color, sw=width)


def cylinder(c, cx, top, w, h, ry, body, top_fill, rim=None):
    """Side view of a round thing: elliptical top at y=top, body height h."""
    x0, x1 = cx - w / 2, cx + w / 2
    c.path(f"M{f(x0)},{f(top)} L{f(x0)},{f(top + h)} A{f(w / 2)},{f(ry)} 0 0 0 {f(x1)},{f(top + h)} "
           f"L{f(x1)},{f(top)} Z", fill=body)
    c.ellipse(cx, top, w / 2, ry, fill=top_fill, stroke=rim or INK)


def sprinkle(c, x, y, ang, col, ln=12, wd=5):
    with c.group(f"rotate({f(ang)} {f(x)} {f(y)})"):
        c.rect(x - ln / 2, y - wd / 2, ln, wd, rx=wd / 2, fill=col, stroke=None)


def sprinkle_field(c, rng, x0, y0, x1, y1, n, ln=14, wd=5, cols=None, avoid=None):
    cols = cols or SPRINKLE_COLS
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if avoid and avoid(x, y):
            continue
        sprinkle(c, x, y, rng.uniform(0, 180), rng.choice(cols), ln, wd)


def frosting_top(c, cx, y, w, drip, fill, rng=None, n=5):
    """Icing cap with rounded drips, top edge at y."""
    x0, x1 = cx - w / 2, cx + w / 2
    seg = w / n
    d = f"M{f(x0)},{f(y)} L{f(x0)},{f(y + drip * 0.5)} "
    for i in range(n):
        a = x0 + i * seg
        depth = drip * (0.7 + 0.6 * ((i * 37) % 5) / 4)
        d += (f"Q{f(a)},{f(y + depth + seg * 0.35)} {f(a + seg / 2)},{f(y + depth + seg * 0.3)} "
              f"Q{f(a + seg)},{f(y + depth + seg * 0.25)} {f(a + seg)},{f(y + drip * 0.5)} ")
    d += f"L{f(x1)},{f(y)} Z"
    c.path(d, fill=fill)
