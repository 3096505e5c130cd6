#!/usr/bin/env python3
"""The doors between the game folders.

Reads every `#include "folder/..."` under SRC and fails on an include from one
game folder into another's insides unless README (src/README.md) lists it in
its "Doors" section with a reason. Also draws the include graph of the
top-level folders and counts the includes that run back up (from a lower
folder to a higher one); none may run between kitchen folders.

  tools/check-doors.py [--src DIR] [--readme FILE] [--graph]
"""
import argparse
import os
import re
import sys
from collections import Counter

# Lowest first: a folder may include the ones before it.
ORDER = ["platform", "game", "feedback", "ads", "core", "ingredients", "baking",
         "cream", "decorating", "eating", "cosmetics", "app"]
KITCHEN = {"ingredients", "baking", "cream", "decorating", "eating", "cosmetics"}
# Open to every folder: the engine and the shared game layer.
SHARED = {"platform", "game"}
# The entry program wires every folder together.
WIRING = {"app"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]+)"')
# - `from` -> `to/Header.hpp`: why     (`*` as `from`: any game folder)
DOOR = re.compile(r"^\s*-\s+`([a-z_*]+)`\s*(?:->|→)\s*`([a-z_]+/[^`]+)`\s*[:—-]\s*(\S.*)$")


def includes(src):
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".hpp", ".inl", ".h")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src)
            folder = rel.split(os.sep)[0]
            if folder == rel:
                continue
            with open(path, encoding="utf-8") as f:
                for n, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m and os.path.isdir(os.path.join(src, m.group(1))):
                        yield rel, n, folder, m.group(1), m.group(1) + "/" + m.group(2)


def doors(readme):
    """The listed doors: (from folder or '*', header) -> reason."""
    found = {}
    in_section = False
    with open(readme, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                in_section = line.lstrip("#").strip().lower().startswith("doors")
                continue
            m = in_section and DOOR.match(line)
            if m:
                found[(m.group(1), m.group(2))] = m.group(3).strip()
    return found


def rank(folder):
    return ORDER.index(folder) if folder in ORDER else len(ORDER)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", default=os.path.join(here, "..", "src"))
    ap.add_argument("--readme")
    ap.add_argument("--graph", action="store_true", help="print the folder graph")
    args = ap.parse_args()
    readme = args.readme or os.path.join(args.src, "README.md")
    listed = doors(readme)

    faults, up, edges, used = [], [], Counter(), set()
    for rel, n, src, dst, header in includes(args.src):
        if src == dst:
            continue
        edges[(src, dst)] += 1
        if rank(src) < rank(dst):
            up.append((rel, n, header))
            if src in KITCHEN and dst in KITCHEN:
                faults.append(f"{rel}:{n}: kitchen folder {src}/ includes {header}, "
                              f"which runs back up")
        if src in SHARED or src in WIRING or dst in SHARED:
            continue
        if (src, header) in listed or ("*", header) in listed:
            used.add((src, header) if (src, header) in listed else ("*", header))
            continue
        faults.append(f"{rel}:{n}: {src}/ includes {header}, the inside of {dst}/ "
                      f"(list it under \"Doors\" in {os.path.basename(readme)} with its "
                      f"reason, or go through an interface in game/)")

    for src, header in sorted(set(listed) - used):
        faults.append(f"{os.path.basename(readme)}: the door `{src}` -> `{header}` is listed "
                      f"but nothing goes through it; drop it from the list")

    if args.graph:
        for (a, b), count in sorted(edges.items(), key=lambda e: (rank(e[0][0]), e[0][1])):
            arrow = "  ^ back up" if rank(a) < rank(b) else ""
            print(f"{a:>12} -> {b:<12} {count:3}{arrow}")
    print(f"{len(up)} include(s) run back up:")
    for rel, n, header in up:
        print(f"  {rel}:{n} -> {header}")
    for fault in faults:
        print(fault, file=sys.stderr)
    if len(up) > 2:
        print(f"{len(up)} includes run back up; two at most", file=sys.stderr)
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
