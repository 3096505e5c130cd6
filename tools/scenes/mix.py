#!/usr/bin/env python3
"""Writes the mixing and oven scenes of the unicorn, frozen, superhero and
berry lines into content/scenes/. Standard library only, deterministic.

  python3 tools/scenes/mix.py

The kitchen's pieces (containers, bowl, mixers, recipe page) are in
mixing_bowl.py, shared with the cookie line.
"""
import math

from common import bob, box, overlays, press, pulse, spr, write
from mixing_bowl import (EGGS, OFF_RIGHT, POUR, WAIT_X, audio, eggs, ingredient, mask_comp,
                         mixing_scene, obj, off, particles, room, rotate, unicorn_kitchen)

HAND_BOB = 0.18  # how far the hint hands bob, up from where they stand


def unicorn_like(name, frozen):
    if frozen:
        layers = [("LayerMilk", "milk"), ("Spare1", None), ("Spare2", None), ("Spare3", None), ("LayerSugar", "sugar"),
                  ("LayerVanilla", "vanilla"), ("Spare6", None), ("Spare7", None)]
        extra = [ingredient("Milk", off(-1.77), False),
                 ingredient("Sugar", off(-1.77), False),
                 ingredient("Vanila", off(-1.6), False),
                 ingredient("Salt", off(-1.02), False)]
        items = ["Spoons", "Sugar", "Spoons", "Spoons", "Spoons", "Vanila", "Salt", "MixerChoice"]
        movingbj, psts = ["Milk", "Spoons"], [[2.1, -1.77], [-2.25, -2.3]]
        icons = [["Milk"], ["Sugar"], ["Vanila"], ["Salt"]]
        batter = "frozen"
    else:
        k = unicorn_kitchen()
        layers, extra, items, movingbj, psts = k["layers"], k["extra"], k["items"], k["movingbj"], k["psts"]
        icons = k["icons"]
        batter = "unicorn"
    mixing_scene(name, "UnicornCol", False, batter, layers, movingbj, psts, items, extra, icons)


def berry_mixing(name):
    spare = lambda n: (n, None)  # noqa: E731
    if name == "0.BFMixing":
        layers = [spare("L0"), spare("L1"), ("Floorlayer", "flour"), ("BakigpwderLayer1", "powder"), spare("L4"),
                  ("LayerOil", "oil"), ("LayerSugar", "sugar"), spare("L7"), spare("L8")]
        extra = [ingredient("Floor", off(-2.05), True), ingredient("BakingPowder1", off(-2.05), True),
                 ingredient("SugarC", off(-1.6), True), ingredient("Oil1", off(-1.6), True)]
        items = ["BakingPowder1", "Spoons", "SugarC", "Spoons", "Oil1", "MixerChoice"]
        movingbj = ["Floor", "Spoons"]
        icons = [["Floor"], ["BakingPowder1"], ["SugarC"], ["Oil1"]]
        batter = "berry"
    elif name == "0.BFMixing1":
        layers = [("LayerMilk", "milk"), ("LayerOil", "oil"), ("LayerYolkA", "yolk_a"), ("LayerYolkB", "yolk_b"), spare("L4"),
                  ("LayerVanilla", "vanilla"), spare("L6"), spare("L7"), spare("L8")]
        extra = [ingredient("Milk", off(-2.05), True), eggs((-7.89, 9.5), True),
                 ingredient("Oil", off(-1.82), True), ingredient("Vanila", off(-1.6), True),
                 ingredient("Salt", off(-1.02), True)]
        items = ["EggHolder", "Spoons", "Spoons", "Spoons", "Vanila", "MixerChoice", "Salt"]
        movingbj = ["Milk", "Spoons"]
        icons = [["Milk"], EGGS, ["Oil"], ["Vanila"], ["Salt"]]
        batter = "berry"
    else:  # 2.BFMixing: the cream for the cake
        layers = [("LayerMilk", "milk"), ("LayerSugar", "sugar"), spare("L2"), spare("L3"), spare("L4"), spare("L5"),
                  spare("L6"), ("LayerButter", "butter"), spare("L8")]
        jar = obj("SugarJar", (WAIT_X, -1.75, 0), [spr("kitchen/sugar_jar", (0.98, 1.28), 33)], [
            # The spoon's grab box (in its own turned frame) reaches down over the
            # jar: a child drags the jar she sees and the spoon comes out of it.
            # It stops short of the jar's left edge, which the overshoot of the
            # jar's jump in brings within 0.1 of the bowl's box.
            obj("Sugar1", (0.3, 0.55, -0.1), [spr("kitchen/spoon", (0.35, 1.25), 36),
                                              box([0.95, 1.65], offset=[-0.225, -0.275]),
                                              {"type": "BFDrag"}], [
                obj("Heap", (0, 0.5, 0), [spr("mixing/layer_sugar", (0.9, 0.6), 37, color="#ffffff00")]),
                obj("Pour", (0, 0.55, 0), [particles("#ffffff", "stream", 26, duration=2.5), audio("pour_powder")])],
                rot=20)])
        extra = [ingredient("Butter1", off(-2.05), True), jar, ingredient("Milk1", off(-1.6), True),
                 ingredient("Salt", off(-1.6), True)]
        items = ["Salt", "Spoons", "Spoons", "SugarJar", "Milk1", "MixerChoice"]
        movingbj = ["Butter1", "Spoons"]
        icons = [["Butter1"], ["SugarJar/Sugar1"], ["Milk1"], ["Salt"]]
        batter = "cream"
    mixing_scene(name, "BFCol", True, batter, layers, movingbj, [[1.95, -2.05], [-2.25, -2.3]], items, extra,
                 icons)


# ---------------------------------------------------------------- oven scenes
BATTER_BOWL_AT = (-0.9, 1.55)
BATTER_SCALE = 0.85


def batter_bowl(drag, batter_color):
    # The mask waits where a first pour leaves it, showing none of the stream
    # (the spray does that work); the last pour uncovers it from the rim out.
    P, R = tuple(POUR["pot"]["at"]), POUR["pot"]["tilt"]
    rim = (1.12, 0.36)
    aim = (-0.25, -1.85)
    rx, ry = rotate((rim[0] * BATTER_SCALE, rim[1] * BATTER_SCALE), R)
    wx, wy = P[0] + rx, P[1] + ry
    ang = math.degrees(math.atan2(aim[1] - wy, aim[0] - wx))
    phi = ang - R
    W, s0 = 2.6, 1.99
    L = 2.45
    ux, uy = math.cos(math.radians(phi)), math.sin(math.radians(phi))
    origin = (rim[0] - s0 * ux, rim[1] - s0 * uy)
    frame = obj("PourFrame", (origin[0], origin[1], 0), rot=phi, children=[
        obj("Mask", (POUR["pot"]["firstMaskTo"], 0, 0), [mask_comp((W, 0.8), 22)]),
        obj("Stream", (s0 + L / 2, 0, 0), [spr("mixing/stream_batter", (L, 0.3), 22, color=batter_color, mask=1)])])
    kids = [obj("BBack", comps=[spr("kitchen/bowl_back", (3, 2), 20)]),
            obj("Batter", comps=[spr("kitchen/batter_fill", (3, 2), 21, color=batter_color)]),
            obj("PourFx", (rim[0], rim[1], 0), [particles("#ffe6a8", "stream", 30, duration=3), audio("pour_batter")]),
            obj("BFront", comps=[spr("kitchen/bowl", (3, 2), 23)]),
            frame]
    return obj("BowlBaking", (BATTER_BOWL_AT[0], BATTER_BOWL_AT[1], 0),
               [box([2.4, 1.5], [0, 0.1], enabled=False), {"type": drag}], kids,
               scale=[BATTER_SCALE, BATTER_SCALE, 1])


def pot(name, at, col_class, handler, potin, button3d, enabled=False):
    comps = [spr("kitchen/pot", (2.0, 1.23), 7), box([1.7, 0.9], [0, 0.1])]
    if button3d:  # the first pour destroys the trigger; the button keeps its own box
        comps.append({"type": "BoxCollider3D", "size": [1.8, 1.2, 1]})
    comps += [press("Baking", handler, enabled=enabled),
              {"type": col_class, "BowlInItems": [], "Items": [], "Sounds": "Sounds"}]
    return obj(name, (at[0], at[1], 0), comps, [obj(potin, comps=[spr("kitchen/pot_batter", (2.0, 1.23), 8,
                                                                            color="#ffffff00")])])


def oven(play_handler):
    knob_at = (1.3, 1.32)
    return obj("oven", (8, 1.2, 0.2), [spr("kitchen/oven", (4, 4.2), 5), box([4, 4.2]),
                                       press("Baking", "DoorBtn")], [
        obj("Door", (-0.16, 0, -0.05), [spr("kitchen/oven_door", (4, 4.2), 12)]),
        obj("Rack"),
        obj("Glow", (0, -0.6, 0), [spr("mixing/oven_glow", (2.2, 1.9), 6)], scale=[0, 0, 0]),
        obj("KnobOff", (knob_at[0], knob_at[1], -0.05), [spr("mixing/knob_off", (0.6, 0.6), 13)]),
        obj("KnobOn", (knob_at[0], knob_at[1], -0.05), [spr("mixing/knob_on", (0.6, 0.6), 13)], active=False),
        obj("KnobBtn", (knob_at[0], knob_at[1], -0.3), [box([0.8, 0.8], enabled=False),
                                                       press("Baking", play_handler)], [
            obj("Dial", comps=[spr("mixing/knob_dial", (0.6, 0.6), 14)])]),
        obj("HandDoor", (0.3, -1.6, -0.4), [spr("ui/hint_hand", (0.8, 1.0), 80), bob(HAND_BOB, relative=True)]),
        obj("HandKnob", (knob_at[0] + 0.15, knob_at[1] - 0.75, -0.4), [spr("ui/hint_hand", (0.8, 1.0), 80), bob(HAND_BOB, relative=True)],
            active=False),
        obj("Heat", (0, -0.3, 0), [particles("#ffb36b", "stream", 30, loop=True, duration=1.2, order=15),
                                   audio("oven_tick", loop=True)]),
        obj("Done", (0, -0.3, -0.5), [particles("#ffe38a", "confetti", 40, duration=1.2, order=90), audio("oven_ding")]),
        obj("Done2", (0, 0.6, -0.5), [particles("#ffd3e6", "burst", 30, duration=1.0, order=90), audio("sparkle")])])


def oven_bar():
    return obj("OvenBar", (0, 3.55, 0), children=[
        obj("BarBack", comps=[spr("ui/loading_bar_bg", (3.3, 0.42), 60)]),
        obj("BarFill", (0, 0, -0.01), [spr("ui/loading_bar_fill", (3.2, 0.4), 61, mask=2)]),
        obj("BarMask", (0, 0, 0), [mask_comp((3.3, 0.6), 61)])], active=False)


def baking_scene(name, col_class, two_pots, batter_color, leave):
    drag = "BFDrag" if col_class == "BFCol" else "Drag"
    objs = room("backgrounds/bg_kitchen_shelf")
    if two_pots:
        objs.append(pot("Pot", (-0.25, -1.95), "BFCol", "PotBtn1", "Potin", True))
        objs.append(pot("Pot1", (6, -2.05), "BFCol", "PotBtn1", "Potin1", True))
    else:
        objs.append(pot("Pot", (-0.25, -1.95), "UnicornCol", "PotBtn", "Potin", False))
    objs.append(batter_bowl(drag, batter_color))
    objs.append(obj("bar", (-0.2, -0.35, 0), [spr("mixing/hint_arrow", (1.6, 0.64), 15)], rot=-70))
    objs.append(obj("hand-in", (-0.7, 1.1, -0.5), [
        spr("ui/hint_hand", (0.8, 1.0), 80, enabled=False),
        {"type": "TweenAnimation", "kind": "move", "to": [-0.25, -1.7, -0.5], "duration": 1.4, "loops": -1,
         "loopType": "restart", "ease": "InOutSine"}]))
    objs.append(oven("BTNPlay" if two_pots else "BTNPlay1"))
    # The hand's fingertip (0.46 above its centre) touches the pot the child
    # taps next; with two pots that is "Pot" where the pour left it, and the
    # hand moves on to "Pot1" after the first tap.
    hand_at = (1.41, -2.61) if two_pots else (0.35, -3.1)
    objs.append(obj("HandPot", (hand_at[0], hand_at[1], -0.5), [spr("ui/hint_hand", (0.8, 1.0), 80), bob(HAND_BOB, relative=True)],
                    active=False))
    objs.append(oven_bar())
    handler, code = leave
    objs.append(obj("Next", (OFF_RIGHT + 0.5, -3.0, -1), [spr("ui/btn_next", (1.3, 1.3), 70), box([1.3, 1.3]),
                                                          press("Baking", handler), pulse()], mirror=True))
    objs.append(obj("Baking", comps=[{
        "type": "Baking", "Doors": [], "DoorObj": "oven", "POTOBJ": "Pot", "POTOBJ1": "Pot1" if two_pots else None,
        "bar": "OvenBar", "Hands": ["oven/HandDoor", "HandPot", "oven/HandKnob"], "PotChange": "kitchen/pot_baked",
        "Effects": ["oven/Heat", "oven/Done", "oven/Done2"], "Lipstickobj": [], "Lipstickchange": "",
        "Levelnumber": code, "CalloutObj": None, "OvenBtns": ["oven/KnobOff", "oven/KnobOn", "oven/KnobBtn"]}]))
    objs.extend(overlays(pause_first=False))
    write(name, objs, f"{name}: pour the batter into the pot{'s' if two_pots else ''}, then bake it in the oven")


# ---------------------------------------------------------------- output
def main():
    unicorn_like("0.Mixing", frozen=False)
    unicorn_like("0.FMixing", frozen=True)
    berry_mixing("0.BFMixing")
    berry_mixing("0.BFMixing1")
    berry_mixing("2.BFMixing")
    baking_scene("1.Baking", "UnicornCol", False, "#ffd3e6", ("Next", 7))
    baking_scene("1.FBaking", "UnicornCol", False, "#d4f7e8", ("Next", 10))
    baking_scene("1.SBaking", "UnicornCol", False, "#d6eeff", ("Next1", 0))
    baking_scene("1.BFBaking", "BFCol", True, "#e8ddff", ("Next1", 0))


if __name__ == "__main__":
    main()
