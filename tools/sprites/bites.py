"""The bites: for every eatable line a mask shape (the hole) and the bitten
rim that rides with it, drawn by one routine from a table of crumb colours."""
import math
import random

from sprites.style import *  # noqa: F401,F403

# folder: (crumb, crumb dot, seed). The rim is the crumb colour of that line's dessert.
BITES = {
    "finish": ("#f6d29a", "#d9a866", 3),
    "plain": ("#fff3d6", "#e8c48f", 5),
    "cookies": ("#e3a35f", "#b8733a", 7),
}


def scallop_d(cx, cy, r, n=9, bump=0.16):
    """A bite outline: a circle whose edge is a ring of tooth bumps."""
    d = ""
    for i in range(n * 4 + 1):
        a = 2 * math.pi * i / (n * 4)
        rr = r * (1 + bump * abs(math.sin(a * n / 2)))
        x, y = cx + rr * math.cos(a), cy + rr * math.sin(a)
        d += ("M" if i == 0 else "L") + f"{f(x)},{f(y)} "
    return d + "Z"


def hole(c):
    # Opaque where the dessert is hidden; only its alpha matters to the mask.
    c.path(scallop_d(60, 60, 46), fill=WHITE, stroke=None)


def rim(crumb, crumb_d, seed):
    def draw(c):
        # The bitten rim just outside the hole: crumbly sponge with a dark line.
        outer, inner = scallop_d(75, 75, 60, bump=0.12), scallop_d(75, 75, 46)
        c.el("path", crumb, stroke=None, d=outer + " " + inner, extra={"fill-rule": "evenodd"})
        c.path(inner, fill=None, sw=4)
        rng = random.Random(seed)
        for _ in range(14):
            a = rng.uniform(0, 2 * math.pi)
            rr = rng.uniform(52, 60)
            c.circle(75 + rr * math.cos(a), 75 + rr * math.sin(a), rng.uniform(2, 3.5), fill=crumb_d, stroke=None)
    return draw


for _folder, (_crumb, _dot, _seed) in BITES.items():
    sprite(_folder, "bite", 120, 120)(hole)
    sprite(_folder, "bite_edge", 150, 150, sw=4)(rim(_crumb, _dot, _seed))
