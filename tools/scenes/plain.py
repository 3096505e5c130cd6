#!/usr/bin/env python3
"""Writes the plain cake line's scenes, content/scenes/Scene1.json .. Scene5.json.

Standard library only and deterministic: rerun after changing a layout and
commit what it writes. World units: the camera sees x -3..3, y -4.5..4.5; the
pause button sits top left and the banner strip takes the bottom 0.63.
"""
import math
from functools import partial

import common
from common import EAT_BANNER, EAT_BANNER_X, EAT_FONT, EAT_PROMPT, PLAIN, album_camera, audio, camera, hint, next_button, no_hint, overlays, pulse, table, write

# Where the scripts put the pot in the oven and the piping bag between pieces,
# the height the spatula slides along, and where eat-again comes in to.
SPOTS = table("plain")
IN_OVEN, PIPE_HOME, SPATULA_Y = SPOTS["inOven"], SPOTS["pipeHome"], SPOTS["spatulaY"]
EAT_AGAIN_AT = table("end_screen")["eatAgainAt"]


# ---------------------------------------------------------------- pieces
# This line's files spell out every position.
obj = partial(common.obj, layout=PLAIN)


def sprite(s, order=0, **kw):
    return dict({"type": "SpriteRenderer", "sprite": s, "sortingOrder": order}, **kw)


def tk(collection, name, order=0, **kw):
    return dict({"type": "ToolkitSprite", "collection": collection, "spriteName": name,
                 "sortingOrder": order}, **kw)


def box3(w, h, center=(0, 0, 0), **kw):
    return dict({"type": "BoxCollider3D", "size": [w, h, 0.2], "center": list(center)}, **kw)


def sound(name, clip, loop=None):
    """An object that only holds a sound."""
    return obj(name, comps=[audio(clip, loop=loop)])


def sparks(name, pos, preset="burst", **kw):
    return obj(name, pos, comps=[dict({"type": "ParticleEmitter", "preset": preset}, **kw)])


def press(target, handler, **kw):
    return dict({"target": target, "handler": handler}, **kw)


def background(name="Background", extra=()):
    return obj(name, (0, 0, 1), [sprite("backgrounds/bg_kitchen", -100, size=[6, 9]), *extra])


# Each scene's next button waits off to the right until its step is done.
NEXT_AT = (10, -3.15, -1)
NEXT = dict(look=sprite("ui/btn_next", 30, size=[1.2, 1.2]), collider=box3(1.2, 1.2), beat=pulse(1.08, 0.7),
            name="Button", layout=PLAIN)


def hand(pos, order=40, alpha=1.0, name="hand", rot=0):
    return obj(name, pos, [sprite("ui/hint_hand", order, color=[1, 1, 1, alpha])], rot=rot)


def wobble():
    return {"type": "Rotstion"}


# ---------------------------------------------------------------- Scene1
BOWL_AT = (-0.2, -1.55, 0)
INGREDIENTS = [  # tag, name, collection, sprite, size
    ("1", "Choco", "plain", "choco", (1.1, 1.2)),
    ("2", "Egg", "kitchen", "egg", (0.8, 1.0)),
    ("3", "Salt", "plain", "salt", (0.8, 1.25)),
    ("4", "Water", "plain", "water", (0.9, 1.25)),
    ("5", "Flour", "kitchen", "flour_bag", (1.2, 1.5)),
    ("6", "Milk", "kitchen", "milk_carton", (0.9, 1.5)),
    ("7", "Sugar", "kitchen", "sugar_jar", (1.05, 1.35)),
    ("8", "Egg2", "kitchen", "egg", (0.8, 1.0)),
    ("9", "Egg1", "kitchen", "egg", (0.8, 1.0)),
]
LAYERS = ["choco", "egg", "salt", "water", "flour", "milk", "sugar", "egg2", "egg1"]


def scene1():
    items = []
    for i, (tag, name, coll, spr, (w, h)) in enumerate(INGREDIENTS):
        x = [-1.95, 0, 1.95][i % 3]
        y = [2.75, 1.45, 0.2][i // 3]
        items.append(obj(name, (x, y, 0), [tk(coll, spr, 6, size=[w, h]), box3(w, h),
                                          {"type": "FancyDrag"}, wobble()], tag=tag))
    layers = [obj(n, (0, 0, 0), [sprite("plain/layer_" + n, 3)], scale=[0, 0, 0]) for n in LAYERS]
    bowl = obj("Bowl", BOWL_AT, children=[
        obj("BowlBack", comps=[sprite("kitchen/bowl_back", 2)]),
        *layers,
        obj("Mix", comps=[tk("plainmix", "0", 4),
                          {"type": "ToolkitSpriteAnimator",
                           "frames": [str(k) for k in range(8)], "fps": 2, "loop": False}],
            scale=[0, 0, 0]),
        obj("BowlFront", comps=[sprite("kitchen/bowl", 8)]),
    ])
    beater = obj("B", (17, -0.3, 0), [box3(2.3, 1.8, (-1.9, 0.0, 0)), {"type": "FancyDrag"}],
                 children=[obj("Mixer", (-1.9, -0.05, 0), [sprite("kitchen/mixer", 7)])])
    spatula = obj("S", (17, SPATULA_Y, 0),
                  [box3(0.9, 2.4, (0, 2.2, 0)), {"type": "FancyDrag"},
                   {"type": "Animator", "controller": "plain-spatula", "enabled": False}],
                  children=[obj("Blade", (0, 1.9, 0), [sprite("plain/spatula", 7)])])
    scene = obj("Scene_1", (2.3, 3.75, 0),
                [{"type": "SceneOne"}, sprite("plain/chef_hat", 10, size=[1.05, 0.91]),
                 {"type": "Animator", "controller": "plain-hat"}], scale=[0, 0, 1])
    return [
        camera(PLAIN), background(),
        obj("Table", (0, -3.2, 0.5), [sprite("kitchen/table", -50)]),
        *items, bowl, beater, spatula, scene,
        hand((0.55, 0.45, -0.5)),
        next_button("Scene_1", "Next", NEXT_AT, **NEXT),
        sound("Click", "click_05"), sound("Put", "pour_powder"), sound("e", "crack"),
        sound("el", "mixer", loop=True), sound("sp", "squish", loop=True),
        sound("Comp", "celebrate_1"),
        sparks("P", (-0.75, -1.2, -1), "confetti", count=40),
        sparks("P1", (-0.2, -1.2, -1), "burst", color=[1, 1, 1, 1]),
        *overlays(pause_first=False),
    ]


# ---------------------------------------------------------------- Scene2
def scene2():
    tin = obj("Tin", (0.68, 1.75, 0), [sprite("kitchen/pot", 2)],
              children=[obj("s1", comps=[sprite("kitchen/pot_batter", 3)], scale=[0, 0, 0])])
    bowl = obj("BatterBowl", (-1.1, -1.7, 0), [box3(2.6, 1.8), {"type": "FancyDrag1"}, wobble()],
               tag="1", children=[
                   obj("BowlBack", comps=[sprite("kitchen/bowl_back", 4)]),
                   obj("Batter", comps=[sprite("kitchen/batter_fill", 5)]),
                   obj("BowlFront", comps=[sprite("kitchen/bowl", 6)])])
    return [
        camera(PLAIN), background(),
        obj("Table", (0, -3.2, 0.5), [sprite("kitchen/table", -50)]),
        obj("Stand", (0.68, 1.2, 0.1), [sprite("kitchen/plate", 1)]),
        tin, bowl,
        obj("Scene_2", comps=[{"type": "SceneTwo"}]),
        hand((0.7, -0.5, -0.5)),
        next_button("Scene_2", "Next", NEXT_AT, **NEXT),
        sound("Click", "click_05"), sound("Put", "pour_liquid"),
        obj("P", (0.68, 1.9, -1), [{"type": "ParticleEmitter", "preset": "confetti", "count": 40},
                                   {"type": "AudioSource", "clip": "celebrate_2"}]),
        *overlays(pause_first=False),
    ]


# ---------------------------------------------------------------- Scene3
OVEN_AT = (0, 2.66, 0)


def scene3():
    bar = obj("LoadingBar", (10, 0.3, -0.5), children=[
        obj("Track", comps=[sprite("plain/bar_fill", 20),
                            {"type": "SpriteMask", "sprite": "plain/bar_fill", "customRange": True,
                             "frontSortingOrder": 23, "backSortingOrder": 21}],
            children=[obj("Marker", comps=[sprite("plain/bar_cover", 22,
                                                  maskInteraction=1)],
                          children=[sparks("Sparks", (-1.86, 0, -0.1), "stream", loop=True,
                                           duration=7, count=30, speed=1.2)])]),
        obj("Frame", comps=[sprite("plain/bar_frame", 24)]),
    ])
    tin = obj("Bowl", (0, -2.0, 0), [sprite("kitchen/pot", 5), box3(2.4, 1.5, enabled=False),
                                     {"type": "FancyDrag1"}], tag="2",
              children=[obj("Layer", comps=[tk("plain", "tin_batter", 6)],
                            children=[sparks("Steam", (0, 0.5, -0.1), "burst",
                                             color=[1, 1, 1, 1])])])
    return [
        camera(PLAIN), background(),
        obj("Table", (0, -3.2, 0.5), [sprite("kitchen/table", -50)]),
        obj("Oven", OVEN_AT, [sprite("plain/oven", 0)]),
        obj("Glass", OVEN_AT, [sprite("plain/oven_glass_closed", 1), box3(3.0, 2.4, (0, 0.3, 0)),
                               {"type": "ToolkitButton", "onPress": press("Scene_3", "Open")}]),
        tin, bar,
        obj("Scene_3", comps=[{"type": "SceneThree",
                               "Change": ["plain/oven_glass_open", "plain/oven_glass_closed"]}]),
        hand((1.3, 1.6, -0.5)),
        obj("hand1", (0.9, -2.3, -0.5), [sprite("ui/hint_hand", 40, color=[1, 1, 1, 0]),
                                        {"type": "TweenAnimation", "kind": "moveY", "value": 0.6,
                                         "relative": True, "duration": 0.8, "loops": -1,
                                         "loopType": "restart"}]),
        next_button("Scene_3", "Next", NEXT_AT, **NEXT),
        sound("touch", "click_07"), sound("t", "whoosh"), sound("Tick", "oven_timer"),
        sound("Comp", "oven_ding"),
        sparks("effectsPartical", (IN_OVEN[0], IN_OVEN[1], -1), "confetti", count=50),
        obj("P", (0, -1.6, -1), [{"type": "ParticleEmitter", "preset": "burst", "count": 40},
                                 {"type": "AudioSource", "clip": "celebrate_3"}]),
        *overlays(pause_first=False),
    ]


# ---------------------------------------------------------------- Scene4
HEART_SCALE, HEART_AT = 0.095, (-0.05, -0.45)
MARKERS = 31


def heart_points(n, t0=2.0, samples=2000):
    """n points evenly spaced along the heart's outline (by length, so the
    markers never overlap), the first at parameter t0."""
    def at(t):
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        return HEART_AT[0] + x * HEART_SCALE, HEART_AT[1] + y * HEART_SCALE
    dense = [at(t0 + 2 * math.pi * i / samples) for i in range(samples + 1)]
    lengths = [0.0]
    for (x0, y0), (x1, y1) in zip(dense, dense[1:]):
        lengths.append(lengths[-1] + math.hypot(x1 - x0, y1 - y0))
    step, pts, j = lengths[-1] / n, [], 0
    for i in range(n):
        while lengths[j] < i * step:
            j += 1
        pts.append((round(dense[j][0], 3), round(dense[j][1], 3)))
    return pts, step


def scene4():
    points, spacing = heart_points(MARKERS)
    box = round(spacing * 0.8, 2)  # apart from each other, so one ray takes one marker
    markers = [obj(f"Mark{i + 1}", (x, y, 0), [sprite("plain/cut_dot", 4, size=[0.26, 0.26]),
                                               box3(box, box)], tag="bee")
               for i, (x, y) in enumerate(points)]
    cake = obj("CakeCream", (0, -0.58, 0), [box3(4.4, 4.0), {"type": "RaycastCheck6", "enabled": False}],
               children=[obj("Cutt2", comps=[sprite("plain/slab", 2)]),
                         obj("Cutt3", (7, 0, 0), [sprite("plain/heart_cake", 3)])])
    knife = obj("Knif", (1.7, 1.9, -1), [tk("plain", "knife", 3), box3(2.4, 0.6),
                                         {"type": "FancyDrag1"},
                                         {"type": "FollowMouse", "enabled": False}],
                rot=-30)
    return [
        camera(PLAIN), background(),
        obj("Table", (0, -3.2, 0.5), [sprite("kitchen/table", -50)]),
        cake,
        obj("ColliderContainer", (0, 0, -0.5), [{"type": "RayCastCount", "enabled": False}],
            children=markers),
        obj("Knif1", (1.7, 3.2, 0), [tk("plain", "knife_spot", 2)]),
        knife,
        obj("DPM", (20, 0, 0), [sprite("plain/cut_stamp", 3, size=[0.16, 0.16])]),
        obj("Holder"),
        obj("Scene_4", comps=[{"type": "SceneFour"}]),
        hand((2.0, 0.2, -1.5)),
        next_button("Scene_4", "Next", NEXT_AT, **NEXT),
        sound("Click", "click_05"), sound("see", "cutting"), sound("Come", "celebrate_1"),
        obj("P1", (0, -0.6, -1), [{"type": "ParticleEmitter", "preset": "confetti", "count": 50},
                                  {"type": "AudioSource", "clip": "sparkle"}]),
        *overlays(pause_first=False),
    ]


# ---------------------------------------------------------------- Scene5
CAKE_AT = (0, 0.3, 0)
PANELS = {  # panel name: toppings (kitchen sprites)
    "Candies": ["candy", "cherry", "strawberry", "candy", "cherry", "strawberry"],
    "Sprinkles": ["sprinkles", "chocolate_chip", "sprinkles", "chocolate_chip", "sprinkles",
                  "chocolate_chip"],
    "Wafers": ["wafer", "cream_swirl", "cream_blob", "wafer", "cream_swirl", "cream_blob"],
}
TABS = [("CandyTab", "Candy", "kitchen/candy"), ("SprinklesTab", "Sprinkles", "kitchen/sprinkles"),
        ("WafersTab", "Wafers", "kitchen/wafer")]


def ui_button(name, pos, spr, size, target, handler, order=2, children=()):
    return obj(name, pos, [{"type": "UIImage", "sprite": spr, "size": list(size), "sortingOrder": order},
                           {"type": "UIButton", "size": list(size),
                            "onClick": press(target, handler)}], children=children)


BITE_EDGE = 21  # above the cake's pieces and the thrown candies (20): a bite cuts both


def scene5():
    pieces = [obj(str(k), (0, 0, -0.01 * k), [sprite(f"plain/cake5_p{k}", 3 + k, color=[1, 1, 1, 0],
                                                    maskInteraction=2)])
              for k in range(1, 8)]
    cake = obj("Cake", CAKE_AT, children=[
        obj("Plate", (0, -1.45, 0.05), [sprite("kitchen/plate", 1, size=[4.4, 1.2])]),
        obj("CakeBase", comps=[sprite("plain/cake5_base", 2, maskInteraction=2)],
            # The bitten edge shows only inside the cake's outline, never over the plate.
            children=[obj("BiteShape", comps=[{"type": "SpriteMask", "sprite": "plain/cake5_base",
                                               "customRange": True, "backSortingOrder": BITE_EDGE,
                                               "frontSortingOrder": BITE_EDGE}])]),
        *pieces])
    panels = []
    for pi, (pname, tops) in enumerate(PANELS.items()):
        buttons = [ui_button(f"{pname}{i + 1}", (-2.1 + i * 1.4, 0, -0.01), "kitchen/" + t, (1.0, 1.0),
                             "Scene_5", "ToppingSelect", order=4) for i, t in enumerate(tops)]
        panels.append(obj(pname, (0, 0, 0), children=buttons, active=(pi == 0)))
    canvas = obj("ToppingCanvas", (0, 0, -3), [{"type": "UICanvas", "sortingOrder": 110}], mirror=False, children=[
        *[ui_button(n, (-1.7 + i * 1.7, -2.2, 0), "plain/tab", (1.3, 0.9), "Scene_5", h, order=2,
                    children=[obj("Icon", (0, 0.05, -0.01), [{"type": "UIImage", "sprite": s,
                                                            "size": [0.6, 0.6], "sortingOrder": 3}])])
          for i, (n, h, s) in enumerate(TABS)],
        obj("PanelBack", (0, -3.2, 0.01), [{"type": "UIImage", "sprite": "ui/panel_small",
                                            "size": [5.9, 1.25], "sortingOrder": 1}]),
        obj("Panel1", (0, -3.2, 0),
            [{"type": "UIScrollView", "vertical": False, "normalizedPosition": 1,
              "viewSize": [5.6, 1.3], "contentSize": [8.4, 1.3]},
             {"type": "ScrollPanel", "content": "ToppingCanvas/Panel1/Content"}],
            children=[obj("Content", (0, 0, 0), children=panels)]),
    ])
    end = obj("EndCanvas", (0, 0, -3), [{"type": "UICanvas", "sortingOrder": 115}], children=[
        ui_button("hoome", (-1.1, 6, 0), "ui/btn_home", (0.95, 0.95), "Scene_5", "home",
                  children=[ui_button("ReplayBtn", (1.1, 0, 0), "ui/btn_replay", (0.95, 0.95),
                                      "Scene_5", "replay")]),
        no_hint(ui_button("rateus", (1.1, 6, 0), "ui/btn_rate", (0.95, 0.95), "Scene_5", "rate")),
        # The same prompt and banner as every other line's end screen.
        obj("text", (EAT_BANNER_X, 6, 0), [{"type": "UIText", "key": EAT_PROMPT,
                                            "fontSize": EAT_FONT, "sortingOrder": 3, "color": "#3b2a3a"}],
            children=[obj("TextBack", (0, 0, 0.01), [{"type": "UIImage", "sprite": "ui/panel_small",
                                                     "size": list(EAT_BANNER), "sortingOrder": 2}])]),
        ui_button("eatagain", (-10, EAT_AGAIN_AT[1], 0), "plain/eat_again", (1.0, 1.0), "Scene_5", "EatAgain"),
        *album_camera("EndCanvas", "plain-cake", ["Cake", "Holder"]),
    ])
    fields = {"type": "SceneFive", "Enable": "ToppingCanvas",
              "Pannel": ["ToppingCanvas/Panel1/Content/" + p for p in PANELS]}
    return [
        camera(PLAIN), background("bg", [box3(6, 9), hint(at="Cake")]),  # a bite anywhere eats the cake
        cake,
        obj("Pipe", (PIPE_HOME[0], PIPE_HOME[1], -1), [sprite("kitchen/piping_bag", 30, size=[1.12, 1.84]),
                                       box3(1.2, 1.9), {"type": "FancyDrag1"}], rot=25),
        hand((2.05, 1.3, -1.5)),
        obj("a", (0, -4.9, -0.5), [tk("kitchen", "candy", 20, size=[1.2, 1.2]), box3(0.8, 0.8),
                                   {"type": "FancyDrag2"}]),
        obj("Holder", (0, 0, -0.5)),
        canvas, end,
        obj("Scene_5", comps=[fields]),
        next_button("Scene_5", "Next1", (10, 3.3, -1), **NEXT),
        # The bite: a hole through the cake (the plate, below its range, stays whole) and its
        # rim, which shows only inside the cake's outline.
        obj("DepthMask", (20, 0, 0), [{"type": "SpriteMask", "sprite": "plain/bite", "size": [1.1, 1.1],
                                       "customRange": True, "backSortingOrder": 2,
                                       "frontSortingOrder": BITE_EDGE - 1, "baked": True}],
            children=[obj("Edge", comps=[sprite("plain/bite_edge", BITE_EDGE, maskInteraction=1,
                                                size=[1.375, 1.375])])]),
        sparks("Particle", (20, 0, -1), "crumbs", duration=0.5, count=12),
        obj("ToppingParentEat"),
        sound("eat", "bite"), sound("well", "sparkle"), sound("Come", "celebrate_2"),
        sound("Click", "click_05"), sound("top", "pop"), sound("cream_s", "squish"),
        *overlays(pause_first=False),
    ]


def main():
    write("Scene1", scene1())
    write("Scene2", scene2())
    write("Scene3", scene3())
    write("Scene4", scene4())
    write("Scene5", scene5())
    print("plain scenes: 5 files")


if __name__ == "__main__":
    main()
