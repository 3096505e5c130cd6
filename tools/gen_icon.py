#!/usr/bin/env python3
"""Draws the application icon, data/org.example.dessertkitchen.svg: the title
cupcake on a peach card, in the sprites' house style (tools/sprites/), so
the menu entry looks like the game. Deterministic; rerunning is safe.

  python3 tools/gen_icon.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from sprites.selection import card  # noqa: E402
from sprites.shapes import cupcake  # noqa: E402
from sprites.style import PEACH, PEACH_D, PEACH_L, ROOT, Canvas  # noqa: E402

OUT = os.path.join(ROOT, "data", "org.example.dessertkitchen.svg")


def main():
    c = Canvas(240, 240, 6)
    card(c, PEACH, PEACH_L, PEACH_D)
    cupcake(c, 120, 128, 0.88, random.Random(7))
    with open(OUT, "w", encoding="utf-8") as fh:
        fh.write(c.svg())
    print("icon: " + os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
