#!/usr/bin/env python3
"""Draws every game sprite as SVG into content/sprites/<collection>/<name>.svg.

The house style lives in tools/sprites/style.py and the kitchen shapes
several families draw in shapes.py; every other module in tools/sprites/
draws one family of sprites (a front screen, the shared kitchen set, a line
or scene). Standard library only; output is deterministic, so rerunning
is safe.

  python3 tools/gen_sprites.py            # everything
  python3 tools/gen_sprites.py kitchen    # one folder or sprite name
"""
import importlib
import os
import pkgutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sprites  # noqa: E402
from sprites.style import OUT_DIR, SPRITES, Canvas  # noqa: E402

for mod in sorted(m.name for m in pkgutil.iter_modules(sprites.__path__)):
    if mod != "style":
        importlib.import_module("sprites." + mod)


def main():
    only = set(sys.argv[1:])
    written = {}
    for folder, name, w, h, sw, fn in SPRITES:
        if only and name not in only and folder not in only:
            continue
        c = Canvas(w, h, sw)
        fn(c)
        d = os.path.join(OUT_DIR, folder)
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(c.svg())
        written.setdefault(folder, set()).add(name + ".svg")
    if not only:  # drop sprites that no longer exist in this script
        for folder, names in written.items():
            for fn_ in os.listdir(os.path.join(OUT_DIR, folder)):
                if fn_.endswith(".svg") and fn_ not in names:
                    os.remove(os.path.join(OUT_DIR, folder, fn_))
    print(f"sprites: {sum(len(v) for v in written.values())} files")


if __name__ == "__main__":
    main()
