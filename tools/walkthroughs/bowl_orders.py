#!/usr/bin/env python3
"""Writes the berry cream-bowl walkthroughs: the three bowls of
"3.BFCreamMixing" poured in each of the six orders a child can pick (the
filling "bowl2", the frosting "bowl3", and the topping "bowl" with its two
piping passes and its refill), each ending with every bowl used, the cake
stacked and Next taking the child on.

  python3 tools/walkthroughs/bowl_orders.py
"""
import itertools
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DIR = os.path.join(ROOT, "content", "walkthroughs")

SHORT = {"bowl2": "filling", "bowl3": "frosting", "bowl": "topping"}
# A poured bowl leaves to world x 8 at the height it poured from.
GONE = {"bowl2": [8, 3.2], "bowl3": [8, 3.2]}


def pour(bowl):
    if bowl in GONE:
        return [
            {"do": "drag", "object": bowl, "to": "Cake1", "seconds": 0.8},
            {"do": "waitAt", "object": bowl, "position": GONE[bowl], "tolerance": 0.05, "timeout": 8,
             "comment": "poured and gone: the cake took it"},
        ]
    return [
        {"do": "drag", "object": "bowl", "to": "Cake1", "seconds": 0.8},
        {"do": "waitAt", "object": "LineDrawer", "position": [0, 0], "timeout": 10},
        {"do": "trace", "object": "PipingBag", "via": "Tip", "group": "Guide1", "seconds": 2.5},
        {"do": "waitActive", "object": "Guide1", "active": False, "self": True},
        {"do": "waitAt", "object": "bowl1", "position": [1.77, 2.33]},
        {"do": "drag", "object": "bowl1", "to": "Cake1", "seconds": 0.8},
        {"do": "waitAt", "object": "LineDrawer", "position": [0, 0], "timeout": 10},
        {"do": "wait", "seconds": 0.5},
        {"do": "trace", "object": "PipingBag", "via": "Tip", "group": "ColliderAll", "seconds": 2.5},
        {"do": "waitActive", "object": "LineDraw", "active": False, "self": True},
    ]


def main():
    names = []
    for order in itertools.permutations(["bowl2", "bowl3", "bowl"]):
        name = "berry-bowls-" + "-".join(SHORT[b] for b in order)
        steps = [{"do": "wait", "seconds": 0.3}]
        for i, bowl in enumerate(order):
            steps += pour(bowl)
            if i < 2:
                steps.append({"do": "screenshot", "name": f"{name}-{i + 1}"})
        steps += [
            {"do": "waitAt", "object": "Next", "position": [2.2, -2.75], "timeout": 6},
            {"do": "expectActive", "object": "Cake1/FillStream", "active": False},
            {"do": "waitAt", "object": "bowl2", "position": GONE["bowl2"], "timeout": 0.1},
            {"do": "waitAt", "object": "bowl3", "position": GONE["bowl3"], "timeout": 0.1,
             "comment": "a poured bowl stays gone"},
            {"do": "expectSprite", "object": "bowl1", "sprite": "cream/bowl_empty"},
            {"do": "wait", "seconds": 1.5, "comment": "the cherry and the last praise"},
            {"do": "screenshot", "name": name + "-done"},
            {"do": "tap", "object": "Next"},
            {"do": "waitScene", "scene": "5.BFFinal"},
        ]
        doc = {
            "version": 1,
            "name": name,
            "line": "berry-bowls",
            "scene": "3.BFCreamMixing",
            "settings": "memory",
            "comment": "written by tools/walkthroughs/bowl_orders.py: the cream bowls in the order "
                       + ", ".join(f"{b} ({SHORT[b]})" for b in order),
            "steps": steps,
        }
        with open(os.path.join(DIR, name + ".json"), "w", encoding="utf-8") as fh:
            json.dump(doc, fh, indent=1)
            fh.write("\n")
        names.append(name)
    print("walkthroughs:", ", ".join(names))


if __name__ == "__main__":
    main()
