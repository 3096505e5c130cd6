#!/usr/bin/env python3
"""Writes the finishing scenes (the making scenes and the end screens) into
content/scenes/. Standard library only, deterministic.

  python3 tools/scenes/finish.py
"""
import os
import sys
from functools import partial

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import common  # noqa: E402
from common import (EAT_BANNER, EAT_BANNER_X, EAT_FONT, EAT_PROMPT, FINISH, album_camera, box, camera, hint, next_button, no_hint,  # noqa: E402
                    overlays, press, pulse, table, write)
from cream import kept  # noqa: E402
from sprites.finish_shapes import PARTS, bounds, part_path, resample  # noqa: E402
from sprites.style import BUTTER, CHOC_L, LAV, MINT, PINK, RED, SKY, WHITE  # noqa: E402

EAT_AGAIN_AT = table("end_screen")["eatAgainAt"]  # where the end screens bring it in to, from above
# Sorting layers: the plate stays whole under bites, everything from DESSERT
# to EDGE is eaten, the flying copies and buttons sit above.
PLATE, DESSERT, PARTS_AT, TOPPINGS, EDGE, BUTTONS = -5, 5, 20, 30, 41, 60
# The cream each bag pipes: the bag's own fill (tools/sprites/finish.py).
CREAM_COL = {"pink": PINK, "lav": LAV, "sky": SKY, "mint": MINT, "butter": BUTTER, "red": RED,
             "white": WHITE, "choc": CHOC_L}


# These files put an object's flags after its contents.
obj = partial(common.obj, layout=FINISH)


def spr(sprite, size, order, mask=0, color=None, enabled=True):
    c = {"type": "SpriteRenderer", "sprite": sprite, "size": size, "sortingOrder": order}
    if mask:
        c["maskInteraction"] = mask
    if color:
        c["color"] = color
    if not enabled:
        c["enabled"] = False
    return c


def box3(size):
    return {"type": "BoxCollider3D", "size": [size[0], size[1], 1]}


def ui_button(name, pos, sprite, size, target, handler, arg=None, children=None):
    return obj(name, pos, [{"type": "UIImage", "sprite": sprite, "size": size, "sortingOrder": 3},
                           box(size), press(target, handler, arg)], children)


def kitchen(bg_name="Background", eat_area=None, spots=()):
    comps = [spr("backgrounds/bg_kitchen", [6, 9], -100)]
    if eat_area:
        # A 3D box: the piping checks count (and switch off) every 2D box the bag's tip meets.
        comps.append({"type": "BoxCollider3D", "size": [eat_area[1][0], eat_area[1][1], 1],
                      "center": [eat_area[0][0], eat_area[0][1], 0]})
        # Where the bot takes its bites (no collider: the press lands on "bg").
    spots = [obj(f"BiteSpot{i + 1}", [x, y, 0]) for i, (x, y) in enumerate(spots)]
    return [obj(bg_name, [0, 0, 1], comps, spots),
            obj("Table", [0, -3.25, 0.5], [spr("kitchen/table", [6, 3], -90)])]


def bite_shape(sprite, size):
    """The outline of a piece of the dessert for the bitten edge: the edge shows
    only inside these, so a bite near the rim never draws over the plate or the wall."""
    return obj("BiteShape", [0, 0, 0], [{"type": "SpriteMask", "sprite": sprite, "size": size, "customRange": True,
                                         "backSortingOrder": EDGE, "frontSortingOrder": EDGE}])


def eating_pieces():
    """The bite, the crumbs and the sound that FinalScene copies and plays. The
    hole cuts the dessert's orders below EDGE; its edge shows inside the dessert's
    BiteShape outlines."""
    return [
        obj("DepthMask", [-20, 0, 0],
            [{"type": "SpriteMask", "sprite": "finish/bite", "size": [1.2, 1.2], "customRange": True,
              "backSortingOrder": 0, "frontSortingOrder": EDGE - 1, "baked": True}],
            [obj("Edge", [0, 0, 0], [spr("finish/bite_edge", [1.5, 1.5], EDGE, mask=1)])]),
        obj("Particle", [-20, 0, 0],
            [{"type": "ParticleEmitter", "preset": "crumbs", "color": "#f6d29a", "duration": 0.35, "count": 12,
              "speed": 2.2, "size": 0.14, "sortingOrder": 55}]),
        obj("eat", comps=[{"type": "AudioSource", "clip": "bite"}]),
        obj("ToppingParentEat"),
    ]


def end_ui(script, next_name, line, subjects):
    """The end screen's buttons, waiting above the screen until they slide in;
    the camera takes LINE's dessert (SUBJECTS) for the album."""
    return [
        obj("EndCanvas", [0, 0, -3], [{"type": "UICanvas", "sortingOrder": 110}], [
            # Right of the wall's clock; the words sit inside the banner with a margin.
            obj("text", [EAT_BANNER_X, 7.2, 0], [{"type": "UIText", "key": EAT_PROMPT,
                                                  "fontSize": EAT_FONT, "sortingOrder": 2, "color": "#3b2a3a"}],
                [obj("Plate", [0, 0, 0.01], [{"type": "UIImage", "sprite": "ui/panel_small",
                                              "size": list(EAT_BANNER), "sortingOrder": 1}])]),
            obj("hoome", [0.45, 7.6, 0], children=[
                ui_button("HomeBtn", [-0.6, -0.3, 0], "ui/btn_home", [0.95, 0.95], script, "home"),
                ui_button("ReplayBtn", [0.6, -0.3, 0], "ui/btn_replay", [0.95, 0.95], script, "replay")]),
            obj("rateus", [2.25, 7.6, 0], children=[
                no_hint(ui_button("RateBtn", [0, -0.3, 0], "ui/btn_rate", [0.95, 0.95], script, "rate"))]),
            ui_button("eatagain", [EAT_AGAIN_AT[0], 7.6, 0], "finish/btn_eatagain", [1.25, 1.25], script, "EatAgain"),
            *album_camera("EndCanvas", line, subjects),
        ]),
        obj("End", comps=[{"type": "LastScene"}]),
        obj("RateDialog", [0, 0, -4], [{"type": "UICanvas", "sortingOrder": 120},
                                       {"type": "AudioSource", "clip": "pop"},
                                       {"type": "RateUSDailouge", "CallOut": "RateDialog/CallOut",
                                        "aSrc": "RateDialog"}], [
            obj("CallOut", [0, 0, 0], children=[
                obj("Shade", [0, 0, 0.05], [{"type": "UIImage", "size": [6, 9], "sortingOrder": 0,
                                             "color": [0.23, 0.16, 0.23, 0.55]}, box([6, 9])]),
                obj("Card", [0, 0.4, 0],
                    [{"type": "UIImage", "sprite": "ui/popup_panel", "size": [5, 3.9], "sortingOrder": 1}]),
                obj("Ask", [0, 1.3, -0.01], [{"type": "UIText", "key": "rate.ask", "fontSize": 0.3,
                                              "maxWidth": 4.6, "sortingOrder": 3, "color": "#3b2a3a"}]),
                no_hint(ui_button("RateYes", [-0.9, -0.2, -0.1], "ui/btn_rate", [1.2, 1.2], "RateDialog",
                                  "RateUs")),
                ui_button("RateLater", [0.9, -0.2, -0.1], "ui/btn_close", [1.2, 1.2], "RateDialog",
                          "CloseCallOut"),
            ]),
        ]),
    ]


# ---------------------------------------------------------------- the kept cake
# Where each line's kept cake stands on its dessert object (the base's
# centre, local) and how big: the same in the making and the end scene, so
# the cake the child made in the creaming scene stays the one decorated and eaten.
KEPT_AT = {"unicorn": ((0, -0.37), 1.15), "captain": ((0, -0.69), 0.95), "superman": ((0, -0.4), 1.0), "berry": ((0, -0.5), 1.0),
           "frozen": ((0, -1.28), 0.75), "frozen-end": ((0, -1.48), 0.75)}
SPARE_SLOTS = 2  # room for a cake with a piece more than the usual one


def kept_cake(key, line, dessert, at_key=None, mask=0, record=True, bite=False):
    """The stand-ins of the kept cake under DESSERT (a path) and their keeper.
    They show the usual ending of the line's creaming until the keeper dresses
    them from what the child really made. On an end screen (`bite`) each carries
    the outline its bitten edge shows in, which the keeper dresses along."""
    (ax, ay), scale = KEPT_AT[at_key or key]
    pieces = kept(key)
    slots = []
    for i in range(len(pieces) + SPARE_SLOTS):
        kind, sprite, colour, off, size, turn = pieces[min(i, len(pieces) - 1)]
        c = spr(sprite, size, DESSERT + i, mask=mask, color=None if colour == "#ffffff" else colour)
        slots.append(obj(f"Kept{i}", [off[0], off[1], -0.001 * i], [c],
                         [bite_shape(sprite, size)] if bite else [], active=i < len(pieces),
                         rot=turn))
    holder = obj("Kept", [ax, ay, -0.01], children=slots, scale=[scale, scale, 1])
    keeper = obj("CakeKeeper", comps=[{
        "type": "CakeKeeper", "line": line, "Anchor": f"{dessert}/Kept",
        "Slots": [f"{dessert}/Kept/Kept{i}" for i in range(len(slots))],
        "SlotKinds": [pieces[min(i, len(pieces) - 1)][0] for i in range(len(slots))], "record": record}])
    return holder, keeper


# ---------------------------------------------------------------- toppings
THEME_CAKE = {"unicorn": "finish/cake_unicorn", "superhero": "finish/cake_superhero",
              "captain": "finish/layer_cut"}


def topping_sprites(theme):
    return {
        "Shape1": [f"finish/{theme}_sprinkles_{i}" for i in range(3)],
        "Shape2": [f"finish/{theme}_drizzle_{i}" for i in range(3)],
        "Shape3": [f"finish/{theme}_row_{i}" for i in range(3)],
        "Shape3B": [f"finish/{theme}_topper_{i}" for i in range(3)],
        "Shape4": [f"finish/{theme}_sprinkles_{i}" for i in (2, 0)],
    }


SLOT_SIZE = {"Shape1": [2.8, 0.7], "Shape2": [3.0, 0.7], "Shape3": [2.8, 0.64], "Shape3B": [1.2, 1.28],
             "Shape4": [2.8, 0.7]}
ICON = [0.86, 0.79]  # a button's picture (icons are 120 x 110)
TAB_ICON = [0.62, 0.57]


def icon_of(sprite):
    """A topping's button picture: the strips lie on a cake and have an icon of
    their own; scoops and toppers are their own icon."""
    for kind in ("sprinkles", "drizzle", "row"):
        if f"_{kind}_" in sprite:
            return sprite.replace(f"_{kind}_", f"_icon_{kind}_")
    return sprite


def icon_size(sprite, size):
    """Inside a button's picture box, keeping the sprite's shape."""
    if icon_of(sprite) != sprite:
        return size
    if "scoop" in sprite:  # 300 x 170
        return [size[0], round(size[0] * 0.567, 3)]
    return [round(size[1] * 0.94, 3), size[1]]  # toppers, 120 x 128


def panels(script, shapes):
    """Four panels of topping buttons in the scroll view, one per tab."""
    rows = [[("Shape1Deco", "Shape1", i) for i in range(3)] + [("Shape4Deco", "Shape4", 0)],
            [("Shape2Deco", "Shape2", i) for i in range(3)] + [("Shape4Deco", "Shape4", 1)],
            [("Shape3Deco", "Shape3", i) for i in range(3)],
            [("Shape3DecoB", "Shape3B", i) for i in range(3)]]
    out = []
    for k, row in enumerate(rows):
        btns = []
        n = len(row)
        for j, (handler, field, i) in enumerate(row):
            x = -2.1 + 4.2 * j / max(1, n - 1) if n > 1 else 0
            btns.append(obj(f"Topping{k}_{j}", [x, 0, -0.1],
                            [{"type": "UIImage", "sprite": "finish/tab", "size": [1.3, 1.05], "sortingOrder": 2},
                             box([1.3, 1.2]), press(script, handler, i), pulse(1.04)],
                            [obj("Icon", [0, 0.08, -0.01], [{"type": "UIImage", "sprite": icon_of(shapes[field][i]),
                                                              "size": icon_size(shapes[field][i], ICON),
                                                              "sortingOrder": 3}])]))
        out.append(obj(f"Pannel{k}", [0, 0, 0], children=btns, active=(k == 0)))
    return out


def tabs(script, shapes):
    icons = [(h, shapes[f][0], icon_size(shapes[f][0], TAB_ICON))
             for h, f in (("Select", "Shape1"), ("Select1", "Shape2"), ("Select2", "Shape3"), ("Select3", "Shape3B"))]
    out = []
    for k, (handler, icon, size) in enumerate(icons):
        name = "eyes-icon" if k == 0 else f"eyes-icon ({k})"
        out.append(obj(name, [-2.1 + 1.4 * k, -1.2, -3],
                       [{"type": "UICanvas", "sortingOrder": 105},
                        {"type": "UIImage", "sprite": "finish/tab", "size": [1.1, 0.8], "sortingOrder": 1},
                        box([1.2, 0.8]), press(script, handler)],
                       [obj("Icon", [0, 0.06, -0.01], [{"type": "UIImage", "sprite": icon_of(icon),
                                                         "size": size, "sortingOrder": 2}])],
                       mirror=False))
    return out


def displays(shapes, frozen=False):
    """The slot display objects on the dessert (hidden until a topping lands)."""
    at = {"Pattern": [0, 1.1, 0], "Pattern1": [0, 0.45, 0], "Pattern2": [0, -1.18, 0],
          "Pattern3": [0, 1.75, 0]}
    fields = {"Pattern": "Shape1", "Pattern1": "Shape2", "Pattern2": "Shape3", "Pattern3": "Shape3B"}
    orders = {"Pattern": TOPPINGS + 1, "Pattern1": TOPPINGS, "Pattern2": TOPPINGS + 2, "Pattern3": TOPPINGS + 3}
    return [obj(n, at[n], [spr(shapes[fields[n]][0], SLOT_SIZE[fields[n]], orders[n], mask=2, enabled=False)])
            for n in ("Pattern", "Pattern1", "Pattern2", "Pattern3")]


def topping_common(script, shapes, extra_fields=None):
    fields = {"type": script, "TemplateMain": "TemplateMain", "Pannels": [f"Canvas/Panel (1)/Pannel{k}"
                                                                          for k in range(4)]}
    fields.update(shapes)
    fields.update(extra_fields or {})
    return [
        obj("Toppings", comps=[fields]),
        obj("TemplateMain", [-20, 0, 0], [spr(shapes["Shape1"][0], [0, 0], TOPPINGS + 10)]),
        obj("ToppingParent"),
        obj("ButtonNext", [10, 3.0, -2], [spr("ui/btn_next", [0.85, 0.85], BUTTONS), box([0.85, 0.85]),
                                          press("Toppings", "Next1"), pulse(1.06)], mirror=True),
        obj("Next", [10, 2.05, -2], [spr("finish/sticker_star", [0.8, 0.8], BUTTONS)]),
        obj("Canvas", [0, 0, -3], [{"type": "UICanvas", "sortingOrder": 100}], mirror=False, children=[
            obj("Strip", [0, -2.7, 0.05], [{"type": "UIImage", "sprite": "finish/panel_strip", "size": [6, 2.2],
                                             "sortingOrder": 1}]),
            obj("Panel (1)", [0, -2.7, 0], [{"type": "UIScrollView", "vertical": False, "normalizedPosition": 1,
                                             "viewSize": [5.6, 1.8], "contentSize": [5.6, 1.8]}],
                panels("Toppings", shapes)),
        ]),
        obj("Effects", children=[
            obj("particles22", [-1.5, 1.5, -1], [{"type": "ParticleEmitter", "preset": "burst", "sortingOrder": 56}]),
            obj("particles23", [1.5, 1.5, -1], [{"type": "ParticleEmitter", "preset": "burst", "sortingOrder": 56}]),
            obj("P2", comps=[{"type": "AudioSource", "clip": "sparkle"}]),
        ]),
    ] + tabs("Toppings", shapes)


TOPPED = ["cake-base", "ToppingParent"]  # the dessert joins its stand at the end


def cake_topping_scene(name, theme, extras, comment, keep=None):
    shapes = topping_sprites(theme)
    look = [spr(THEME_CAKE[theme], [3.4, 3.0], DESSERT, mask=2)]
    kids, keeper = extras + displays(shapes) + [bite_shape(THEME_CAKE[theme], [3.4, 3.0])], []
    if keep:
        # The cake the child made, not the theme's own: its sprite stays, unseen.
        look[0]["enabled"] = False
        holder, k = kept_cake(keep[0], keep[1], "Cake2", mask=2, record=False, bite=True)
        kids, keeper = [holder] + extras + displays(shapes), [k]
    objects = [camera(FINISH)] + kitchen("bg", ([0, -0.45], [3.8, 3.6]), [(-0.8, 0.3), (0.6, 0.5), (0.7, -0.8)]) + [
        obj("cake-base", [0, -0.45, 0], [spr("finish/cake_stand", [4.2, 1.1], PLATE)]),
        obj("Cake2", [0, 0.95, 0], look, kids),
    ] + keeper + topping_common("ToppingScript", shapes) + eating_pieces() + end_ui(
        "Toppings", "ButtonNext", theme + "-cake", TOPPED) + overlays()
    write(name, objects, comment)


def static_parts(line, origin):
    out = []
    for i, (pname, col, ctrl) in enumerate(PARTS[line]):
        path = part_path(ctrl)
        x0, y0, x1, y1 = bounds(path, 0.34)
        out.append(obj(f"Made{i}", [(x0 + x1) / 2 - origin[0], (y0 + y1) / 2 - origin[1], 0],
                       [spr(f"finish/{line}_{pname}", [x1 - x0, y1 - y0], PARTS_AT + i, mask=2)]))
    return out


SCOOP_TOP = 1.6


def frozen_topping_scene():
    shapes = {
        "Shape1": [f"finish/scoop_{k}" for k in ("strawberry", "mint", "choc")],
        "Shape2": [f"finish/frozen_drizzle_{i}" for i in range(3)],
        "Shape3": [f"finish/frozen_row_{i}" for i in range(3)],
        "Shape3B": [f"finish/frozen_topper_{i}" for i in range(3)],
        "Shape4": ["finish/scoop_vanilla", "finish/frozen_sprinkles_0"],
    }
    # "Pattern" shows the chosen scoop, on top of the dessert the child layered
    # and swirled (the kept cake); children 1, 2 (plain dollops) go when a
    # flavour lands, 3, 4 (the plain wafer and the cherry) when a topper lands.
    # The cup and the plain pieces stay as objects but show nothing of their own.
    top = SCOOP_TOP  # the scoop's height over where the dessert's middle was
    holder, keeper = kept_cake("frozen", "frozen", "Pattern", at_key="frozen-end", mask=2, record=False,
                                bite=True)
    holder["position"][1] = round(holder["position"][1] - top, 3)
    made = static_parts("frozen", (0, 0.2 + top))[:4]
    pattern = obj("Pattern", [0, 0.85 + top, 0], [spr("finish/scoop_vanilla", [1.9, 1.1], TOPPINGS - 1, mask=2,
                                                      enabled=False)], [
        obj("Cup", [0, -1.45 - top, 0], [spr("finish/sundae_cup", [3.0, 2.2], DESSERT, mask=2, enabled=False)]),
        obj("Dollop", [-0.7, 0.55 - top, 0], [spr("kitchen/cream_blob", [0.7, 0.55], DESSERT + 3, mask=2,
                                                  enabled=False)]),
        obj("Dollop (1)", [0.7, 0.55 - top, 0], [spr("kitchen/cream_blob", [0.7, 0.55], DESSERT + 3, mask=2,
                                                      enabled=False)]),
        obj("Wafer", [0.6, 0.95 - top, 0], [spr("kitchen/wafer", [0.5, 1.1], DESSERT + 4, mask=2, enabled=False)]),
        # The making scene's cherry, over a scoop once one lands.
        obj("Cherry", [0, 0.15, 0], [spr("kitchen/cherry", [0.6, 0.82], TOPPINGS + 1, mask=2)]),
        obj("Pattern1", [0, 0.05 - top, 0], [spr(shapes["Shape2"][0], [2.7, 0.6], TOPPINGS, mask=2,
                                                 enabled=False)]),
        obj("Pattern2", [0, 0.45 - top, 0], [spr(shapes["Shape3"][0], [2.4, 0.55], TOPPINGS + 2, mask=2,
                                                 enabled=False)]),
        obj("Pattern3", [0.1, 0.25, 0], [spr(shapes["Shape3B"][0], [1.0, 1.06], TOPPINGS + 3, mask=2,
                                             enabled=False)]),
        holder] + made)
    objects = [camera(FINISH)] + kitchen("bg", ([0, -1.1], [3.6, 3.8]), [(-0.6, -0.5), (0.5, -0.2), (0.3, -1.6)]) + [
        obj("cake-base", [0, -1.3, 0], [spr("finish/cake_stand", [4.2, 1.1], PLATE)]),
        obj("Cake2", [-20, 0, 0]),
        pattern, keeper,
    ] + topping_common("FToppingScr", shapes) + eating_pieces() + end_ui(
        "Toppings", "ButtonNext", "frozen-dessert", TOPPED) + overlays()
    write("4.FTopping", objects, "the frozen dessert's end scene: scoop, sauce, sprinkles and a topper, then eat it")


# ---------------------------------------------------------------- making
BAG_HOME = (0.68, 1.45)
TIP = (0.0, -1.0)


def part_objects(line, origin, first_active=True):
    out, guides = [], []
    for i, (pname, col, ctrl) in enumerate(PARTS[line]):
        path = part_path(ctrl)
        x0, y0, x1, y1 = bounds(path, 0.34)
        center = ((x0 + x1) / 2, (y0 + y1) / 2)
        size = [round(x1 - x0, 3), round(y1 - y0, 3)]
        order = PARTS_AT + i
        out.append(obj(f"Part{i}", [center[0] - origin[0], center[1] - origin[1], 0],
                       [spr(f"finish/{line}_{pname}", size, order, mask=1)],
                       [obj("Guide", [0, 0, 0], [{"type": "SpriteMask", "sprite": f"finish/{line}_{pname}_guide",
                                                  "size": size, "customRange": True, "backSortingOrder": order,
                                                  "frontSortingOrder": order}])],
                       active=(i == 0 and first_active)))
        pts = resample(path, 0.3)
        guides.append([(p[0], p[1]) for p in pts])
    return out, guides


def guide_groups(guides, origin, all_active=False, extra_empty=False):
    groups = []
    for i, pts in enumerate(guides):
        boxes = [obj(f"G{i} ({k})", [x, y, 0], [box([0.32, 0.32])]) for k, (x, y) in enumerate(pts)]
        groups.append(obj(f"G{i}", [origin[0], origin[1], 0], children=boxes, active=(i == 0 or all_active)))
    if extra_empty:
        groups.append(obj(f"G{len(guides)}", [origin[0], origin[1], 0], active=False))
    return obj("Guides", children=groups)


def draw_area(line, origin):
    """The holder positions that put the tip over the cream parts, a little wider."""
    pts = [p for _, _, ctrl in PARTS[line] for p in part_path(ctrl)]
    x0, y0, x1, y1 = bounds(pts, 0.3)
    dx, dy = BAG_HOME[0] + TIP[0], BAG_HOME[1] + TIP[1]
    return [x0 + origin[0] - dx, y0 + origin[1] - dy], [x1 + origin[0] - dx, y1 + origin[1] - dy]


def bag_group(first_bag, area, active=True):
    """The bag (first look `first_bag`), its line template and drawing area. The
    cream is the bag's colour and sits under the parts, so a revealed part
    covers the strokes piped along it."""
    bl, tr = area
    return [
        obj("Line", [-20, 0, 0], [{"type": "LineRenderer", "startWidth": 0.26, "endWidth": 0.26,
                                   "color": cream_of(first_bag), "sortingOrder": PARTS_AT - 3}]),
        obj("Lines"),
        obj("Area", children=[obj("BL", [bl[0], bl[1], 0]), obj("TR", [tr[0], tr[1], 0])]),
        obj("LineDraw", [0, 0, -1], children=[
            obj("Holder", [-2.0, -2.6, 0],
                # The grab box is where the bag is drawn, not at the holder's origin.
                [box([1.2, 2.0], offset=BAG_HOME),
                 {"type": "DragDrop2D", "line": "Line", "lineParent": "Lines",
                  "startingPoint": "LineDraw/Holder/Picture/Tip", "startWidth": 0.26, "endWidth": 0.26,
                  "lineDrawArea": "Area", "color": cream_of(first_bag), "startOnGuide": True}],
                [obj("Picture", [BAG_HOME[0], BAG_HOME[1], 0], [spr(first_bag, [1.2, 1.97], BUTTONS - 2)], [
                    # A hair behind the holder, so a finger on the tip grabs the bag.
                    obj("Tip", [TIP[0], TIP[1], 0.01], [box([0.2, 0.2]),
                                                     {"type": "CompleteCheck", "nextObj": "Making",
                                                      "nextEvent": "Done1", "completeCheckGO": "Guides/G0"}])])]),
        ], active=active),
        obj("cream_s", comps=[{"type": "AudioSource", "clip": "squish", "loop": True}]),
    ]


# The next button waits off to the right until the step is done.
NEXT_AT = (10, -3.1, -2)
NEXT = dict(look=spr("ui/btn_next", [1.0, 1.0], BUTTONS), collider=box([1.0, 1.0]), beat=pulse(1.06), layout=FINISH)


def bags(line, start):
    return [f"finish/bag_{col}" for _, col, _ in PARTS[line][start:]]


def cream_of(bag):
    """The cream a bag look pipes."""
    return CREAM_COL[bag.rsplit("bag_", 1)[1]]


def reloads(looks):
    """The PipingBags of a making script and the cream each of them pipes."""
    return {"PipingBags": looks, "CreamColors": [cream_of(b) for b in looks]}


# Where the making script jumps the ears into view (they wait right of it, at
# its height) and lands them on the head.
MAKING = table("making")
EAR_IN_VIEW, ON_HEAD = MAKING["earInView"], MAKING["onHead"]


def unicorn_making():
    origin = (0, 0.75)
    parts, guides = part_objects("unicorn", (0, 0))
    making = {"type": "UnicornMaking", "Lineparent": "Lines", "LineDraw": "LineDraw",
              "ColliderAll": [f"Guides/G{i}" for i in range(1, 4)],
              "CreamSp": [f"Cake/Part{i}" for i in range(4)], **reloads(bags("unicorn", 1)),
              "Parts": ["Cake/Ears", "Cake/Horn"], "Levelnumber": 8}
    ears = obj("Ears", [4.5, EAR_IN_VIEW[1], 0], [spr("finish/unicorn_ears", [3.0, 1.1], PARTS_AT - 2), box3([3.0, 1.1]),
                                         press("Making", "Ear"),
                                         {"type": "TweenAnimation", "kind": "punchScale", "to": [0.08, 0.08, 0],
                                          "duration": 1.2, "loops": -1}])
    horn = obj("Horn", [4.5, -2.45, 0], [spr("finish/unicorn_horn", [0.8, 1.36], PARTS_AT - 1), box3([0.9, 1.4]),
                                         press("Making", "Horn"),
                                         {"type": "TweenAnimation", "kind": "punchScale", "to": [0.08, 0.08, 0],
                                          "duration": 1.2, "loops": -1}])
    holder, keeper = kept_cake("unicorn", "unicorn", "Cake")
    objects = [camera(FINISH)] + kitchen() + [
        obj("cake-base", [0, -0.75, 0], [spr("finish/cake_stand", [4.2, 1.1], PLATE)]),
        obj("Cake", [origin[0], origin[1], 0], [spr("finish/cake_unicorn", [3.4, 3.0], DESSERT, enabled=False)],
            [holder] + parts + [ears, horn]),
        keeper,
        guide_groups(guides, origin),
        obj("Making", comps=[making]),
        next_button("Making", "Next", NEXT_AT, **NEXT),
    ] + bag_group(f"finish/bag_{PARTS['unicorn'][0][1]}", draw_area("unicorn", origin)) + overlays()
    write("3.Making", objects, "the unicorn cake's making scene: pipe four cream parts, then ears and horn")


def frozen_making():
    origin = (0, 0.2)
    parts, guides = part_objects("frozen", (0, 0))
    parts[4] = obj("Part4", [0, 1.95, 0], [spr("kitchen/cherry", [0.6, 0.82], PARTS_AT + 6)], active=False)
    guides = guides[:4]
    making = {"type": "FrozenMaking", "Lineparent": "Lines", "LineDraw": "LineDraw",
              "ColliderAll": [f"Guides/G{i}" for i in range(1, 5)],
              "CreamSp": [f"Dessert/Part{i}" for i in range(5)], **reloads(bags("frozen", 1)[:3] + ["finish/bag_red"]),
              "Levelnumber": 11}
    holder, keeper = kept_cake("frozen", "frozen", "Dessert")
    objects = [camera(FINISH)] + kitchen() + [
        obj("cake-base", [0, -1.75, 0], [spr("finish/cake_stand", [4.2, 1.1], PLATE)]),
        obj("Dessert", [origin[0], origin[1], 0], [spr("finish/scoop_vanilla", [2.6, 1.5], DESSERT + 1,
                                                       enabled=False)], [
            obj("Cup", [0, -1.15, 0], [spr("finish/sundae_cup", [3.0, 2.2], DESSERT, enabled=False)]),
            holder] + parts),
        keeper,
        guide_groups(guides, origin, extra_empty=True),
        obj("Making", comps=[making]),
        next_button("Making", "Next", NEXT_AT, **NEXT),
    ] + bag_group("finish/bag_sky", draw_area("frozen", origin)) + overlays()
    write("3.FMaking", objects, "the frozen dessert's making scene: four swirls of cream, and a cherry on top")


# Where the captain cake stands, and how big it starts: big enough that its
# badge reads, small enough that the sponge has a cake to grow.
CAPTAIN_START = 0.45
CAPTAIN_FOOT = 0.6 - 1.5  # grown, the cake is centred on the mould's place


def captain_making():
    origin = (0.17, 0.6)
    parts, guides = part_objects("captain", (0, 0), first_active=False)
    making = {"type": "CaptainMaking", "Lineparent": "Lines", "LineDraw": "LineDraw",
              "ColliderAll": [f"Guides/G{i}" for i in range(1, 5)],
              "CreamSp": [f"layer-cut/Part{i}" for i in range(5)], **reloads(bags("captain", 0)),
              "Levelnumber": 20}
    # The cake that grows is the one the child creamed; the mould and the cut
    # layers keep their objects but show nothing of their own over it.
    holder, keeper = kept_cake("captain", "captain", "Cake2")
    holder["position"][1] = round(holder["position"][1] + 1.5, 3)  # Cake2 stands at its foot
    objects = [camera(FINISH)] + kitchen() + [
        # The small captain cake stands on its stand and grows upwards from
        # it: the object is at its foot (the picture fills its canvas's top half).
        obj("Stand", [origin[0], CAPTAIN_FOOT - 0.1, 0.2], [spr("finish/cake_stand", [3.6, 0.94], PLATE)]),
        obj("Cake2", [origin[0], CAPTAIN_FOOT, 0],
            [spr("finish/cake_captain_foot", [3.4, 6.0], DESSERT, enabled=False),
             {"type": "BoxCollider3D", "size": [3.4, 3.0, 1], "center": [0, 1.5, 0]},
             {"type": "Detection1", "enabled": False, "Main": "Sparkles", "Main1": "Sparkles",
              "x": CAPTAIN_START}], [holder],
            scale=[CAPTAIN_START, CAPTAIN_START, 0]),
        keeper,
        obj("Sparkles", [0.17, 0.6, -1], [{"type": "ParticleEmitter", "preset": "stream", "loop": True,
                                           "sortingOrder": 56}, {"type": "AudioSource", "clip": "sparkle"}]),
        obj("cake-base", [0.17, -1.9, -0.5], [spr("finish/sponge_captain", [2.6, 1.65], DESSERT + 2),
                                              box3([2.6, 1.5]), {"type": "FancyDrag3"}, hint(to="Cake2")]),
        obj("layer-cut", [origin[0], origin[1], 0], [spr("finish/layer_cut", [3.4, 3.0], DESSERT - 1,
                                                         color=[1, 1, 1, 0], enabled=False)], parts),
        obj("circle-mold", [10, origin[1], -1], [spr("finish/circle_mold", [3.6, 3.6], PARTS_AT + 10), box3([3.6, 3.6]),
                                                 press("Making", "Mold")]),
        guide_groups(guides, origin, all_active=True),
        obj("Making", comps=[making]),
        next_button("Making", "Next", NEXT_AT, **NEXT),
    ] + bag_group("finish/bag_sky", draw_area("captain", origin), active=False) + overlays()
    write("3.CaptainMaking", objects,
          "the captain cake's making scene: slide the base up until the cake is big, open the mould, pipe five parts")


def berry_final():
    origin = (0, 0.55)
    parts, guides = part_objects("berry", (0, 0))
    making = {"type": "BFMaking", "Lineparent": "Lines", "LineDraw": "LineDraw",
              "ColliderAll": [f"Guides/G{i}" for i in range(1, 3)],
              "CreamSp": [f"Cake1/Part{i}" for i in range(3)], **reloads(bags("berry", 1)),
              "Levelnumber": 0}
    holder, keeper = kept_cake("berry", "berry", "Cake1", mask=2, record=False, bite=True)
    objects = [camera(FINISH)] + kitchen("bg", ([0.2, -0.45], [3.8, 3.6]), [(-0.6, 0.3), (0.8, 0.5), (0.7, -0.8)]) + [
        obj("cake-base", [0, -0.95, 0], [spr("finish/cake_stand", [4.2, 1.1], PLATE)]),
        obj("Cake1", [origin[0], origin[1], 0], [spr("finish/cake_berry", [3.4, 3.0], DESSERT, mask=2, enabled=False),
                                                 box3([3.4, 3.0])], [holder] + parts),
        keeper,
        obj("bar", [0, 2.75, -1], [spr("finish/bar_hint", [3.2, 0.6], BUTTONS - 5)]),
        guide_groups(guides, origin),
        obj("Making", comps=[making]),
        next_button("Making", "Next2", NEXT_AT, **NEXT),
    ] + bag_group("finish/bag_pink", draw_area("berry", origin)) + eating_pieces() + end_ui("Making", "Next", "berry-cake", ["cake-base"]) + overlays()
    write("5.BFFinal", objects, "the berry cake's last scene: pipe three cream parts, then eat it")


def main():
    unicorn_made = static_parts("unicorn", (0, 0)) + [
        obj("Ears", [ON_HEAD[0], ON_HEAD[1], 0], [spr("finish/unicorn_ears", [3.0, 1.1], PARTS_AT - 2, mask=2)],
            [bite_shape("finish/unicorn_ears", [3.0, 1.1])]),
        obj("Horn", [0.08, 1.7, 0], [spr("finish/unicorn_horn", [0.8, 1.36], PARTS_AT - 1, mask=2)],
            [bite_shape("finish/unicorn_horn", [0.8, 1.36])])]
    cake_topping_scene("4.Topping", "unicorn", unicorn_made,
                       "the unicorn cake's end scene: sprinkles, sauce, candies and a topper, then eat it",
                       keep=("unicorn", "unicorn"))
    cake_topping_scene("4.STopping", "superhero", [],
                       "the superhero cake's end scene: toppings in hero colours, then eat it",
                       keep=("superman", "superhero"))
    cake_topping_scene("4.CTopping", "captain", static_parts("captain", (0, 0)),
                       "the captain cake's end scene: toppings for a captain, then eat it",
                       keep=("captain", "captain"))
    frozen_topping_scene()
    unicorn_making()
    frozen_making()
    captain_making()
    berry_final()


if __name__ == "__main__":
    main()
