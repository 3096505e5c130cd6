"""Scenes of the creaming step of each dessert line (standard library only,
deterministic). Run from the repository root: python3 tools/scenes/cream.py

Every creaming scene has the same parts: a cake on a plate, one or two
piping bags (holder with the touch box and DragDrop2D, its picture and its
tip with the completion check), check groups laid along dotted guides, the
finished cream parts (hidden inside no mask until revealed), the line
template drawn inside the cake's mask, the cream sound and a Next button."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from common import camera, press, pulse, write as write_scene  # noqa: E402
from sprites.style import BUTTER, CHOC_L, LAV, MINT, PEACH, PINK, SKY  # noqa: E402

BOX = 0.46     # a check box: wide enough for a child's wobbly stroke
SPACING = 0.34  # between boxes along a guide
LINE_ORDER = 20
PART_ORDER = 24  # cream parts sit over the line once revealed
BAG_ORDER = 40
# The cream each bag pipes: the colour of the cream showing at the bag's top
# (tools/sprites/cream.py), so the line is the bag's colour.
CREAM_COL = {"white": "#f3e2cc", "pink": PINK, "blue": SKY, "mint": MINT, "lav": LAV,
             "butter": BUTTER, "choc": CHOC_L, "peach": PEACH}


def r(v):
    return round(v, 3)


def sprite(name, spr, pos, size=None, order=0, **extra):
    c = {"type": "SpriteRenderer", "sprite": spr, "sortingOrder": order}
    if size:
        c["size"] = [r(size[0]), r(size[1])]
    c.update(extra)
    return {"name": name, "position": [r(p) for p in pos], "components": [c]}


def camera_and_room():
    return [
        camera(),
        sprite("Background", "backgrounds/bg_kitchen", (0, 0, 1), (6, 9), -100),
        sprite("Table", "kitchen/table", (0, -3.2, 0.9), (6, 3), -90),
    ]


def along(points, spacing=SPACING):
    """Even points along a polyline, its ends included."""
    out = [points[0]]
    carry = 0.0
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        d = spacing - carry
        while d <= seg + 1e-6:
            t = d / seg
            out.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
            d += spacing
        carry = seg - (d - spacing)
    if math.hypot(out[-1][0] - points[-1][0], out[-1][1] - points[-1][1]) > spacing * 0.4:
        out.append(points[-1])
    return out


def wave(x0, x1, y, amp=0.1, waves=2.0, n=12):
    return [(x0 + (x1 - x0) * i / n, y + amp * math.sin(2 * math.pi * waves * i / n)) for i in range(n + 1)]


BAG_REST = (1.45, -3.0)


def guide(name, points, active=True):
    """A check group: one trigger box per dot along the guide, starting at the
    end nearest the bag's rest, so a stroke begins where the bag comes from."""
    ends = [points[0], points[-1]]
    if math.hypot(ends[1][0] - BAG_REST[0], ends[1][1] - BAG_REST[1]) < \
            math.hypot(ends[0][0] - BAG_REST[0], ends[0][1] - BAG_REST[1]):
        points = list(reversed(points))
    kids = []
    for i, (x, y) in enumerate(along(points)):
        kids.append({"name": f"{name} ({i})", "position": [r(x), r(y), 0],
                     "components": [{"type": "BoxCollider2D", "size": [BOX, BOX]},
                                    {"type": "SpriteRenderer", "sprite": "cream/guide_dot",
                                     "size": [0.2, 0.2], "sortingOrder": 30}]})
    g = {"name": name, "children": kids}
    if not active:
        g["active"] = False
    return g


def cream_part(name, spr, pos, size, active=True):
    o = sprite(name, spr, pos[:3], size, PART_ORDER, maskInteraction=1)
    if len(pos) > 3:
        o["rotation"] = [0, 0, pos[3]]
    if not active:
        o["active"] = False
    return o


def bag(group, holder, tip, rest, colour, check, area, lines, first_event, first_group, script,
        active=True, k=1.0):
    """A bag group: holder (touch box + DragDrop2D) with its picture and its tip;
    `k` scales the bag about its tip."""
    g = {"name": group, "children": [{
        "name": holder, "position": [r(rest[0]), r(rest[1]), 0],
        "components": [
            {"type": "BoxCollider2D", "size": [r(1.3 * k), r(2.1 * k)], "offset": [r(0.7 * k), r(1.4 * k)]},
            # The cream is the bag's colour, and carrying the bag to the guide pipes nothing.
            {"type": "DragDrop2D", "line": f"{lines}Template", "lineParent": f"{group}/{lines}",
             "startingPoint": f"{group}/{holder}/{tip}", "startWidth": 0.32, "endWidth": 0.32,
             "threshold": 0.001, "lineDrawArea": "DrawArea", "color": CREAM_COL[colour],
             "startOnGuide": True}],
        "children": [
            {"name": f"{holder}Picture", "position": [r(0.68 * k), r(1.45 * k), 0],
             "components": [{"type": "SpriteRenderer", "sprite": f"cream/bag_{colour}",
                             "sortingOrder": BAG_ORDER, **({"size": [r(1.7 * k), r(3.0 * k)]} if k != 1 else {})}]},
            {"name": tip, "position": [0, 0, 0.1],
             "components": [{"type": "BoxCollider2D", "size": [0.22, 0.22]},
                            {"type": check, "nextObj": script, "nextEvent": first_event,
                             "completeCheckGO": first_group}]}]},
        {"name": lines}]}
    if not active:
        g["active"] = False
    return g


def line_template(lines, colour):
    """The line copied per stroke; the copies go under the bag group's `lines`
    object, so a bag put away after the last pass takes its lines with it."""
    return [
        {"name": f"{lines}Template", "components": [
            {"type": "LineRenderer", "startWidth": 0.32, "endWidth": 0.32, "color": CREAM_COL[colour],
             "sprite": "cream/line_profile", "sortingOrder": LINE_ORDER, "maskInteraction": 1}]},
    ]


def draw_area(bl, tr):
    return {"name": "DrawArea", "children": [{"name": "BL", "position": [bl[0], bl[1], 0]},
                                             {"name": "TR", "position": [tr[0], tr[1], 0]}]}


def cake_mask(centre, size):
    return {"name": "CakeMask", "position": [r(centre[0]), r(centre[1]), 0],
            "components": [{"type": "SpriteMask", "sprite": "cream/mask_round", "size": list(size),
                            "customRange": True, "backSortingOrder": LINE_ORDER - 1,
                            "frontSortingOrder": LINE_ORDER + 1}]}


def next_button(script, y=-2.75):
    return {"name": "Next", "position": [4.6, y, -1], "mirror": True,
            "components": [{"type": "SpriteRenderer", "sprite": "ui/btn_next", "size": [1.3, 1.3],
                            "sortingOrder": 60},
                           {"type": "BoxCollider3D", "size": [1.3, 1.3, 0.2]},
                           press(script, "Next"), pulse(1.08, 0.7)]}


def common_tail():
    return [
        {"name": "cream_s", "components": [{"type": "AudioSource", "clip": "squish", "loop": True}]},
        {"prefab": "Feedback"},
        {"prefab": "PausePanel"},
    ]


# ------------------------------------------------------------ the kept cake
# What each line's cake shows when its creaming ends: the next scene of the
# line starts from it. The CakeKeeper of the scene records it as it really is
# (layers that jumped, parts revealed, the colours they came out in); KEPT is
# that record for the usual play, the look a later scene shows when it is
# opened on its own. Piece: (kind, sprite, colour, offset from the base,
# size, turn); kinds as KeptPiece::Kind: 0 base, 1 layer, 2 cream.
KEPT = {}
# Where the creaming scripts jump each layer (their cake-jump steps).
JUMPS = {
    "unicorn": {"Cake2": (-0.62, -0.16)},
    "berry": {"Cake2": (-0.59, 0.29)},
    "captain": {"Cake2": (-0.75, -0.62), "superman": (-0.71, -0.31)},
    "superhero": {"Cake2": (-0.75, -0.2)},
    "superman": {"Cake2": (-0.75, -0.4), "Cake3": (-0.75, 0.27), "superman": (-0.69, -0.9)},
    "frozen": {"Cake2": (-1.06, 0.66), "Cake3": (-1.06, 1.25), "Cake4": (-1.06, 1.87), "Cake5": (-1.06, 2.49)},
}

# Pieces the scripts scale up on the way (the captain grows as he lands).
GROWN = {("captain", "superman"): 1.4}


def _find(objs, path):
    """The object at PATH ("Cake1/Filling") and its world position."""
    x = y = 0.0
    o = None
    for part in path.split("/"):
        o = next(c for c in objs if c.get("name") == part)
        x += o.get("position", [0, 0])[0]
        y += o.get("position", [0, 0])[1]
        objs = o.get("children", [])
    return o, (x, y)


def kept_slots(key, first_order):
    """Stand-ins under the base for the cake an earlier scene of the line left
    (its pieces but the base, which the scene's own base takes over)."""
    out = []
    for i, (kind, spr_name, colour, off, size, turn) in enumerate(kept(key)[1:]):
        o = sprite(f"Kept{i}", spr_name, (off[0], off[1], -0.001 * (i + 1)), size, first_order + i)
        if colour != "#ffffff":
            o["components"][0]["color"] = colour
        if turn:
            o["rotation"] = [0, 0, turn]
        out.append((kind, o))
    return out


def keeper(line, objs, layers, creams, base="Cake1", shown=(), key=None, slots=()):
    """The scene's CakeKeeper, and KEPT[line] for the usual ending: every layer
    on the cake, every cream part revealed, the SHOWN extras as they end."""
    pieces = [(2.5, kind, o["components"][0]["sprite"], o["components"][0].get("color", "#ffffff"),
               tuple(o["position"][:2]), o["components"][0]["size"], o.get("rotation", [0, 0, 0])[2])
              for kind, o in slots]
    _, (bx, by) = _find(objs, base)
    for kind, names in ((0, [base]), (1, layers), (2, creams)):
        for n in names:
            o, (x, y) = _find(objs, n)
            if n in JUMPS[key or line]:
                x, y = JUMPS[key or line][n]
            c = o["components"][0]
            hidden = o.get("active") is False or c.get("color", "").endswith("00") or \
                o.get("scale", [1])[0] == 0
            if kind == 2 and hidden and n not in shown:
                continue
            turn = o.get("rotation", [0, 0, 0])[2]
            colour = c.get("color", "#ffffff")
            if n in shown and len(colour) == 9:
                colour = colour[:7]
            grow = GROWN.get((key or line, n), 1)
            pieces.append((c["sortingOrder"], kind, c["sprite"], colour, (r(x - bx), r(y - by)),
                           [r(v * grow) for v in c.get("size", [0, 0])], turn))
    pieces.sort(key=lambda p: p[0])
    KEPT[key or line] = [p[1:] for p in pieces]
    return {"name": "CakeKeeper", "components": [{
        "type": "CakeKeeper", "line": line, "Anchor": base, "Base": base, "Layers": list(layers),
        "Creams": list(creams), "Slots": [f"{base}/{o['name']}" for _, o in slots],
        "SlotKinds": [k for k, _ in slots]}]}


_DRY = []  # non-empty while a scene is built only for its KEPT entry


def write(name, objs, comment):
    if not _DRY:
        write_scene(name, objs, comment)


def kept(line):
    """KEPT[line]: the scene is built (not written) to find it."""
    if line not in KEPT:
        _DRY.append(line)
        try:
            {"unicorn": unicorn, "berry": berry, "captain": captain, "superhero": superhero,
             "superman": superman, "frozen": frozen}[line]()
        finally:
            _DRY.pop()
    return KEPT[line]


# ------------------------------------------------------------ 2.Creaming
def unicorn():
    cx = -0.62
    objs = camera_and_room()
    objs += [
        sprite("Plate", "kitchen/plate", (cx, -1.55, 0.5), (4.2, 1.4), 0),
        sprite("Cake1", "kitchen/cake_base", (cx, -0.85, 0.4), (3.4, 1.7), 2),
        sprite("Cake2", "kitchen/cake_layer", (-4.8, 3.2, 0.3), (3.0, 1.07), 3),
        cake_mask((cx, -0.55), (3.5, 2.4)),
        guide("Guide1", wave(cx - 1.45, cx + 1.45, -0.95, 0.08)),
        guide("ColliderAll", wave(cx - 1.3, cx + 1.3, -0.12, 0.08)),
        cream_part("CreamSp0", "cream/band_pink", (cx, -0.8, 0), (3.4, 0.75)),
        cream_part("CreamSp1", "cream/swirls_lav", (cx, 0.3, 0), (3.0, 0.75)),
    ]
    objs += line_template("Lines", "pink")
    objs.append(draw_area((-2.7, -1.7), (1.5, 0.9)))
    objs.append(bag("LineDraw", "PipingBag", "Tip", (1.35, -2.9), "pink", "CompleteCheck",
                    "DrawArea", "Lines", "Done1", "Guide1", "Creaming"))
    objs.append({"name": "Creaming", "components": [{
        "type": "Creaming", "Lineparent": "LineDraw/Lines", "LineDraw": "LineDraw",
        "ColliderAll": "ColliderAll", "CreamSp": ["CreamSp0", "CreamSp1"]}]})
    objs.append(next_button("Creaming"))
    objs.append(keeper("unicorn", objs, ["Cake2"], ["CreamSp0", "CreamSp1"]))
    objs += common_tail()
    write("2.Creaming", objs, "unicorn cake: two passes with one bag (made by tools/scenes/cream.py)")


def hero_button(script, pos, spr, active=True):
    o = {"name": "superman", "position": [r(pos[0]), r(pos[1]), -0.5],
         "components": [{"type": "SpriteRenderer", "sprite": spr, "size": [1.2, 1.72], "sortingOrder": 45},
                        {"type": "BoxCollider3D", "size": [1.2, 1.7, 0.2]},
                        press(script, "SuperMan"),
                        {"type": "TweenAnimation", "kind": "moveY", "value": 0.12, "relative": True,
                         "duration": 0.8, "loops": -1, "loopType": "yoyo", "ease": "InOutSine"}]}
    if not active:
        o["active"] = False
    return o


def two_bag_scene(name, script, cx, base_y, layers, guides, parts, bowl_pos, colours, reloads,
                  area, mask, line, never=(), key=None, dress_from=None, hero=None,
                  checks=("CompleteCheck", "CompleteCheck1"), second_first=("Done4", "Guide3"), comment=""):
    """A scene with two bags: bag 0 pipes until the member swaps, bag 1 after.
    DRESS_FROM: the line's earlier creaming, whose cake this one starts from."""
    objs = camera_and_room()
    objs.append(sprite("Plate", "kitchen/plate", (cx, base_y - 0.75, 0.5), (4.2, 1.4), 0))
    slots = kept_slots(dress_from, 3) if dress_from else []
    cake1 = sprite("Cake1", "kitchen/cake_base", (cx, base_y, 0.4), (3.4, 1.7), 2)
    if slots:
        cake1["children"] = [o for _, o in slots]
    objs.append(cake1)
    for i, (lname, start, tint) in enumerate(layers):
        o = sprite(lname, "kitchen/cake_layer", (start[0], start[1], 0.3 - 0.01 * i), (3.0, 1.07),
                   3 + len(slots) + i, color=tint)
        objs.append(o)
    objs.append(cake_mask(*mask))
    for gname, pts in guides:
        objs.append(guide(gname, pts))
    for pname, spr, pos, size, active in parts:
        objs.append(cream_part(pname, spr, pos, size, active))
    objs.append(sprite("CreamBowl", "kitchen/bowl", (bowl_pos[0], bowl_pos[1], 0.2), (1.9, 1.27), 5))
    objs += line_template("Lines", colours[0]) + line_template("Lines2", colours[1])
    objs.append(draw_area(*area))
    objs.append(bag("LineDraw", "PipingBag", "Tip", (1.45, -3.0), colours[0], checks[0], "DrawArea",
                    "Lines", "Done1", "Guide1", script))
    objs.append(bag("LineDraw2", "PipingBag2", "Tip2", (1.45, -3.0), colours[1], checks[1], "DrawArea",
                    "Lines2", second_first[0], second_first[1], script, active=False))
    if hero:
        objs.append(hero)
    objs.append({"name": script, "components": [{
        "type": script, "Lineparent": ["LineDraw/Lines", "LineDraw2/Lines2"], "LineDraw": ["LineDraw", "LineDraw2"],
        "ColliderAll": [g for g, _ in guides[1:]], "CreamSp": [p[0] for p in parts],
        "CreamBowl": "CreamBowl", "PipingBags": [f"cream/bag_{c}" for c in reloads],
        "CreamColors": [CREAM_COL[c] for c in reloads]}]})
    objs.append(next_button(script))
    # The parts the passes reveal, and the hero once he has flown onto the cake.
    creams = [p[0] for p in parts if p[0] not in never] + (["superman"] if hero else [])
    objs.append(keeper(line, objs, [n for n, _, _ in layers], creams, shown=creams, key=key, slots=slots))
    objs += common_tail()
    write(name, objs, comment)


def captain():
    cx, base = -0.75, -1.35
    two_bag_scene(
        "2.CaptainCreaming 1", "CaptainCreaming", cx, base,
        [("Cake2", (-4.8, 3.0), "#ffffff")],
        [("Guide1", wave(cx - 1.45, cx + 1.45, base - 0.15, 0.08)),
         ("Guide2", wave(cx - 1.3, cx + 1.3, -0.68, 0.08)),
         ("Guide3", wave(cx - 1.2, cx + 1.2, -0.1, 0.1, 2.5)),
         ("Guide4", wave(cx - 0.9, cx + 0.9, 0.55, 0.12, 1.5))],
        [("CreamSp0", "cream/band_white", (cx, base, 0), (3.4, 0.75), True),
         ("CreamSp1", "cream/band_blue", (cx, -0.6, 0), (3.0, 0.7), True),
         ("CreamSp2", "cream/swirls_white", (cx, 0.1, 0), (2.8, 0.7), False),
         ("CreamSp3", "cream/swirls_blue", (cx, 0.7, 0), (2.2, 0.55), False)],
        (1.95, 2.75), ("white", "blue"), ("blue", "peach"),
        ((-2.8, -2.3), (1.3, 1.2)), ((cx, -0.45), (3.9, 3.2)), "captain",
        hero=hero_button("CaptainCreaming", (2.1, 0.7), "cream/hero_captain"),
        comment="captain cake: two passes per bag; the captain can fly onto the cake "
                "(made by tools/scenes/cream.py)")


def superman():
    cx, base = -0.75, -1.2
    two_bag_scene(
        "2.SuperMAnCreaming", "SuperManCreaming", cx, base,
        [("Cake2", (-4.8, 3.0), "#ffe0ec"), ("Cake3", (-4.8, 3.8), "#e0f0ff")],
        [("Guide1", wave(cx - 1.45, cx + 1.45, base - 0.15, 0.08)),
         ("Guide2", wave(cx - 1.3, cx + 1.3, -0.45, 0.08)),
         ("Guide3", wave(cx - 1.25, cx + 1.25, 0.22, 0.08)),
         ("Guide4", wave(cx - 1.0, cx + 1.0, 0.85, 0.12, 1.5))],
        [("CreamSp0", "cream/band_white", (cx, base, 0), (3.4, 0.75), True),
         ("CreamSp1", "cream/band_pink", (cx, -0.4, 0), (3.0, 0.7), True),
         ("CreamSp2", "cream/band_blue", (cx, 0.27, 0), (3.0, 0.7), True),
         ("CreamSp3", "cream/swirls_butter", (cx, 0.95, 0), (2.4, 0.6), False)],
        (1.95, 2.75), ("white", "butter"), ("pink", "blue"),
        ((-2.8, -2.2), (1.3, 1.5)), ((cx, -0.25), (3.9, 3.5)), "superhero", key="superman",
        dress_from="superhero",
        hero=hero_button("SuperManCreaming", (4.6, -2.24), "cream/hero_super"),
        checks=("CompleteCheck", "CompleteCheck1"), second_first=("Done5", "Guide4"),
        comment="superhero cake, second creaming: the hero flies in at the end "
                "(made by tools/scenes/cream.py)")


def superhero():
    cx, base = -0.75, -1.25
    top = -0.2
    two_bag_scene(
        "2.SCreaming", "SCreaming", cx, base,
        [("Cake2", (-4.8, 3.0), "#ffd6d6")],
        [("Guide1", wave(cx - 1.45, cx + 1.45, base - 0.2, 0.08)),
         ("Guide2", wave(cx - 1.3, cx + 1.3, top - 0.1, 0.08)),
         ("Guide3", wave(cx - 1.2, cx + 1.2, 0.42, 0.08, 2.5)),
         ("Guide4", wave(cx - 1.5, cx + 1.5, base - 0.85, 0.06, 2.5)),
         ("Guide5", wave(cx - 0.6, cx + 0.6, 1.02, 0.08, 1)),
         ("Guide6", [(cx - 1.55, top - 0.35), (cx - 1.45, -0.95), (cx - 1.6, base - 0.4)]),
         ("Guide7", [(cx + 1.55, top - 0.35), (cx + 1.45, -0.95), (cx + 1.6, base - 0.4)])],
        [("CreamSp0", "cream/band_white", (cx, base - 0.1, 0), (3.4, 0.75), True),
         ("CreamSp1", "cream/band_pink", (cx, top, 0), (3.0, 0.7), True),
         ("CreamSp2", "cream/swirls_white", (cx, 0.55, 0), (2.8, 0.66), False),
         ("CreamSp3", "cream/band_blue", (cx, base - 0.8, 0), (3.4, 0.55), False),
         ("CreamSp4", "cream/swirls_pink", (cx, 1.1, 0), (1.4, 0.5), False),
         ("CreamSp5", "cream/band_butter", (cx - 1.52, -0.95, 0, 90), (1.5, 0.42), False),
         ("CreamSp6", "cream/band_mint", (cx + 1.52, -0.95, 0, 90), (1.5, 0.42), False),
         ("CreamSp7", "cream/swirls_butter", (cx, 1.45, 0), (0.7, 0.3), False)],
        (1.95, 2.9), ("white", "blue"), ("pink", "butter", "mint", "lav"),
        ((-2.9, -2.6), (1.3, 1.8)), ((cx, -0.6), (4.2, 3.9)), "superhero", never=("CreamSp7",),
        comment="superhero cake, first creaming: seven passes, the second bag reloaded in a new "
                "colour after each (made by tools/scenes/cream.py)")


# The frozen stack: where FCreaming lands each layer (FROZEN_LAYERS), low
# enough that the bag piping the top pass stays inside the view.
FROZEN_LAYERS = [0.2, 0.68, 1.16, 1.64]
FROZEN_BAG = 0.85


def frozen():
    cx = -1.06
    objs = camera_and_room()
    objs.append(sprite("Plate", "kitchen/plate", (cx, -1.35, 0.5), (3.2, 1.1), 0))
    objs.append(sprite("Cake1", "cream/cup", (cx, -0.75, 0.4), (2.4, 1.12), 2))
    tints = ["#d4f7e8", "#ffd3e6", "#fff3c4", "#e8ddff"]
    for i, y in enumerate(FROZEN_LAYERS):
        objs.append(sprite(f"Cake{i + 2}", "kitchen/cake_layer", (-4.8, 3.0 + 0.3 * i, 0.3 - 0.01 * i),
                           (2.2, 0.64), 3 + i, color=tints[i]))
    objs.append(cake_mask((cx, 0.7), (2.45, 3.3)))
    rows = [-0.28] + [y + 0.02 for y in FROZEN_LAYERS[:3]] + [FROZEN_LAYERS[3] + 0.06]
    names = ["Guide1", "Guide2", "Guide3", "Guide4", "Guide5"]
    for g, y in zip(names, rows):
        objs.append(guide(g, wave(cx - 0.95, cx + 0.95, y, 0.05, 1.5, 8)))
    bands = ["band_mint", "band_pink", "band_butter", "band_lav"]
    for i, (b, y) in enumerate(zip(bands, rows)):
        objs.append(cream_part(f"CreamSp{i}", f"cream/{b}", (cx, y + 0.04, 0), (2.3, 0.44)))
    objs.append(cream_part("CreamSp4", "cream/swirls_white", (cx, rows[4] + 0.24, 0), (2.0, 0.46)))
    # The knife's step: the smooth coat fades in where the knife scrapes.
    objs.append({"name": "Scrape", "position": [cx, 0.62, 0],
                 "components": [{"type": "SpriteRenderer", "sprite": "cream/coat_white",
                                 "size": [2.3, 2.1], "sortingOrder": 26, "color": "#ffffff00"},
                                {"type": "BoxCollider3D", "size": [2.3, 2.0, 1]},
                                {"type": "Detection", "Cake1": "CreamSp0", "Cake2": "CreamSp1",
                                 "Cake3": "CreamSp2", "Main": "Scrape/Sparkles",
                                 "Main1": "Scrape/Sparkles"}],
                 "children": [{"name": "Sparkles", "components": [
                     {"type": "ParticleEmitter", "preset": "stream", "color": [1, 1, 1, 1], "loop": True},
                     {"type": "AudioSource", "clip": "cutting"}]}]})
    objs.append({"name": "knife2", "position": [5, -1.6, -0.2], "rotation": [0, 0, 20],
                 "components": [{"type": "SpriteRenderer", "sprite": "kitchen/knife", "size": [2.2, 0.55],
                                 "sortingOrder": 50},
                                {"type": "BoxCollider3D", "size": [2.2, 0.6, 1]},
                                {"type": "Drag"}]})
    objs.append(sprite("CreamBowl", "kitchen/bowl", (1.95, 2.75, 0.2), (1.9, 1.27), 5))
    objs += line_template("Lines", "mint")
    objs.append(draw_area((-2.6, -1.0), (0.6, 2.6)))
    objs.append(bag("LineDraw", "PipingBag", "Tip", BAG_REST, "mint", "CompleteCheck", "DrawArea",
                    "Lines", "Done1", "Guide1", "FCreaming", k=FROZEN_BAG))
    objs.append({"name": "FCreaming", "components": [{
        "type": "FCreaming", "Lineparent": "LineDraw/Lines", "LineDraw": "LineDraw",
        "ColliderAll": names[1:], "CreamSp": [f"CreamSp{i}" for i in range(5)],
        "CreamBowl": "CreamBowl"}]})
    objs.append(next_button("FCreaming"))
    objs.append(keeper("frozen", objs, [f"Cake{i + 2}" for i in range(4)],
                       [f"CreamSp{i}" for i in range(5)] + ["Scrape"], shown=("Scrape",)))
    objs += common_tail()
    write("2.FCreaming", objs, "frozen dessert: four layers, one pass each, the knife smooths the "
                               "coat, a last pass on top (made by tools/scenes/cream.py)")


def cream_bowl(name, pos, particles, look="kitchen/bowl"):
    pour = {"name": "Pour", "position": [0.4, -0.3, 0],
            "components": [{"type": "AudioSource", "clip": "pour_liquid"}]}
    if particles:
        pour["components"].append({"type": "ParticleEmitter", "preset": "stream", "color": [1, 0.95, 0.9, 1]})
    return {"name": name, "position": [r(pos[0]), r(pos[1]), 0],
            "components": [{"type": "SpriteRenderer", "sprite": look, "size": [1.8, 1.2],
                            "sortingOrder": 12},
                           {"type": "BoxCollider3D", "size": [1.6, 1.1, 1]},
                           {"type": "BFDrag"}],
            "children": [pour, {"name": "Rim"}, {"name": "Shadow"},
                         sprite("Cream", "kitchen/cream_blob", (0, 0.25, 0), (1.1, 0.7), 11)
                         if particles else {"name": "Cream"}]}


def berry():
    cx, cy = -0.45, -0.9
    objs = camera_and_room()
    objs.append(sprite("Plate", "kitchen/plate", (cx, cy - 0.75, 0.5), (4.2, 1.4), 0))
    cake = {"name": "Cake1", "position": [cx, cy, 0.4],
            "components": [{"type": "SpriteRenderer", "sprite": "kitchen/cake_base", "size": [3.4, 1.7],
                            "sortingOrder": 2},
                           {"type": "BoxCollider3D", "size": [3.4, 1.8, 2]},
                           {"type": "BFCol1"}],
            "children": [
                cream_part("Filling", "cream/band_pink", (0, -0.1, 0), (3.3, 0.6)),
                dict(sprite("FillStream", "kitchen/cream_blob", (0.9, 2.2, -0.01), (0.8, 0.6), 9), active=False),
                {"name": "Cherry", "position": [0, 1.55, -0.02], "scale": [0, 0, 0],
                 "components": [{"type": "SpriteRenderer", "sprite": "kitchen/strawberry",
                                 "size": [0.7, 0.7], "sortingOrder": 28}]},
                {"name": "Spare3"}, {"name": "Spare4"},
                sprite("Frosting", "cream/band_choc", (0, 0.55, -0.01), (3.2, 0.6), 7, color="#ffffff00")]}
    objs.append(cake)
    objs.append(sprite("Cake2", "kitchen/cake_layer", (-4.8, 3.0, 0.3), (3.0, 1.07), 8))
    objs.append({"name": "CreamTopBF", "position": [cx, cy + 0.75, 0.2], "scale": [0, 0, 0],
                 "components": [{"type": "SpriteRenderer", "sprite": "cream/band_white",
                                 "size": [3.2, 0.6], "sortingOrder": 9}]})
    objs.append({"name": "CreamTopBF1", "position": [-0.59, 0.55, 0.2], "scale": [0, 0, 0],
                 "components": [{"type": "SpriteRenderer", "sprite": "cream/band_pink",
                                 "size": [2.8, 0.55], "sortingOrder": 10}]})
    objs.append(cake_mask((cx, -0.4), (3.9, 2.6)))
    objs.append(guide("Guide1", wave(cx - 1.45, cx + 1.45, cy - 0.2, 0.08)))
    objs.append(guide("ColliderAll", wave(-0.59 - 1.3, -0.59 + 1.3, 0.25, 0.08)))
    objs.append(cream_part("CreamSp0", "cream/band_white", (cx, cy - 0.1, 0), (3.4, 0.75)))
    objs.append(cream_part("CreamSp1", "cream/swirls_pink", (-0.59, 0.7, 0), (2.8, 0.7)))
    # All three bowls wait on the shelf from the start: the child pours them
    # in any order.
    objs.append(cream_bowl("bowl2", (-1.95, 2.55), True))
    objs.append({"name": "Bowl3Slot", "position": [0, 2.55, 0],
                 "children": [cream_bowl("bowl3", (0, 0), True)]})
    objs.append(cream_bowl("bowl", (1.95, 2.55), False, "cream/bowl_full"))
    objs += line_template("Lines", "pink")
    objs.append(draw_area((-2.7, -1.8), (1.3, 1.1)))
    drawer = {"name": "LineDrawer", "position": [10, 0, 0],
              "components": [{"type": "TweenAnimation", "kind": "punchScale", "to": [0.15, 0.15, 0],
                              "duration": 0.6, "autoplay": False}],
              "children": [bag("LineDraw", "PipingBag", "Tip", BAG_REST, "pink", "CompleteCheck",
                               "DrawArea", "Lines", "Done1", "Guide1", "BFCreaming")]}
    # The holder's tip path goes through LineDrawer.
    drag = drawer["children"][0]["children"][0]["components"][1]
    drag["startingPoint"] = "LineDrawer/LineDraw/PipingBag/Tip"
    drag["lineParent"] = "LineDrawer/LineDraw/Lines"
    objs.append(drawer)
    objs.append({"name": "BFCreaming", "components": [{
        "type": "BFCreaming", "Lineparent": "LineDrawer/LineDraw/Lines", "LineDraw": "LineDrawer/LineDraw",
        "ColliderAll": "ColliderAll", "CreamSp": ["CreamSp0", "CreamSp1"],
        "Bowl": "cream/bowl_pink", "Bowl1": "cream/bowl_empty"}]})
    objs.append(next_button("BFCreaming"))
    objs.append(keeper("berry", objs, ["Cake2"],
                       ["Cake1/Filling", "Cake1/Cherry", "Cake1/Frosting", "CreamTopBF", "CreamTopBF1",
                        "CreamSp0", "CreamSp1"], shown=("Cake1/Cherry", "CreamTopBF", "CreamTopBF1")))
    objs += common_tail()
    write("3.BFCreamMixing", objs, "berry cake: two bowls fill and frost the cake, a third tops it, "
                                   "a pass, the bowl again, a pass (made by tools/scenes/cream.py)")


if __name__ == "__main__":
    berry()
    frozen()
    unicorn()
    captain()
    superman()
    superhero()
