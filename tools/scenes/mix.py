#!/usr/bin/env python3
"""Writes the mixing and oven scenes of the unicorn, frozen, superhero and
berry lines into content/scenes/. Standard library only, deterministic.

  python3 tools/scenes/mix.py

World units: the camera sees 6 x 9 (x -3..3, y -4.5..4.5); the banner strip
takes the bottom 0.63 and the pause button the top-left corner. Sorting
orders: table -50, bowl 10..25 (back, layers, batter, front), streams 29,
ingredients 30..45, oven 5..12, bars 60..61, recipe 150..160, dimmer 200.
"""
import math

from common import box, camera, press, pulse, spr, touch, write
from common import obj as plain_obj

BOWL_AT = (-0.95, -0.55)
BOWL_MOUTH = (-0.9, -0.05)  # where streams aim
OFF_RIGHT = 4.3
STREAM_ORDER = 29  # every stream: one mask state, so they batch
# Containers wait far to the right: a mask waiting on the table reaches about
# 4 units past its carton and must not uncover a waiting carton's stream.
WAIT_X = 12
SOUND_CLIPS = ["chime_1", "chime_2", "chime_3", "sparkle", "pop", "celebrate_1"]


# ---------------------------------------------------------------- helpers
def obj(name, pos=None, *args, **kw):
    """common.obj with the position rounded: pour frames and bowls are placed by computation."""
    return plain_obj(name, None if pos is None else [round(v, 4) for v in pos], *args, **kw)


def audio(clip, loop=False, volume=1.0):
    c = {"type": "AudioSource", "clip": clip, "volume": volume}
    if loop:
        c["loop"] = True
    return c


def particles(color, preset="stream", count=24, loop=False, duration=1.0, size=0.1, order=50):
    return {"type": "ParticleEmitter", "preset": preset, "color": color, "count": count,
            "loop": loop, "duration": duration, "size": size, "sortingOrder": order}


def bob(dy=0.18, duration=0.6):
    return {"type": "TweenAnimation", "kind": "moveY", "value": dy, "relative": True,
            "duration": duration, "loops": -1, "loopType": "yoyo", "ease": "InOutSine"}


def rotate(v, deg):
    a = math.radians(deg)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


def frame_stream(name_mask, axis, mask_to, spout, P, R, stream_sprite, order, aim=BOWL_MOUTH, scale=1.0):
    """The stream of a pour and the mask that uncovers it, in a frame that
    turns with the body so the mask's slide runs from the spout to the bowl.
    `axis` "x": the mask slides to local x `mask_to` (< 0); "y": local y."""
    sx, sy = rotate((spout[0] * scale, spout[1] * scale), R)
    wx, wy = P[0] + sx, P[1] + sy
    dx, dy = aim[0] - wx, aim[1] - wy
    L = math.hypot(dx, dy) / scale + 0.1
    ang = math.degrees(math.atan2(dy, dx))
    m = abs(mask_to)
    W = 2 * m + 0.1
    if axis == "x":
        phi = ang + 180 - R
        stream = obj("Stream", (-L / 2, 0, 0), [spr(stream_sprite, (round(L, 4), 0.26), order, mask=1)])
        mask = obj(name_mask, (W / 2, 0, 0), [mask_comp((W, 0.7), order)])
    else:
        phi = ang + 90 - R
        stream = obj("Stream", (0, -L / 2, 0), [spr(stream_sprite, (round(L, 4), 0.26), order, mask=1)], rot=90)
        mask = obj(name_mask, (0, W / 2, 0), [mask_comp((0.7, W), order)])
    return obj("PourFrame", (spout[0], spout[1], 0), children=[mask, stream], rot=phi)


def mask_comp(size, order):
    return {"type": "SpriteMask", "size": [round(v, 4) for v in size], "customRange": True,
            "backSortingOrder": order, "frontSortingOrder": order}


# ---------------------------------------------------------------- ingredients
# name: sprite, size, spout (local), drag class, pour sound, stream sprite, effect colour
KINDS = {
    "Floor": ("kitchen/flour_bag", (1.05, 1.33), (-0.3, 0.6), "stream_powder", "pour_powder", "#fff6ea"),
    "Milk": ("kitchen/milk_carton", (0.84, 1.4), (0, 0.62), "stream_milk", "pour_liquid", "#ffffff"),
    "Milk1": ("kitchen/milk_carton", (0.84, 1.4), (0, 0.62), "stream_milk", "pour_liquid", "#ffffff"),
    "BakingPowder": ("mixing/powder_tin", (0.9, 1.12), (0, 0.45), "stream_powder", "pour_powder", "#ffffff"),
    "BakingPowder1": ("mixing/powder_tin", (0.9, 1.12), (0, 0.45), "stream_powder", "pour_powder", "#ffffff"),
    "Sugar": ("kitchen/sugar_jar", (0.98, 1.28), (-0.2, 0.55), "stream_sugar", "pour_powder", "#ffffff"),
    "SugarC": ("kitchen/sugar_jar", (0.98, 1.28), (-0.2, 0.55), "stream_sugar", "pour_powder", "#ffffff"),
    "Oil": ("kitchen/oil_bottle", (0.64, 1.56), (0, 0.75), None, "pour_oil", "#ffe38a"),
    "Oil1": ("kitchen/oil_bottle", (0.64, 1.56), (0, 0.75), None, "pour_oil", "#ffe38a"),
    "Vanila": ("mixing/vanilla_bottle", (0.56, 1.2), (0, 0.55), None, "pour_liquid", "#c18a66"),
    "Salt": ("mixing/salt_shaker", (0.66, 1.1), (0, 0.5), None, "shake_salt", "#ffffff"),
    "Butter": ("kitchen/butter", (1.2, 0.77), (0, 0), None, None, "#ffe38a"),
    "Butter1": ("kitchen/butter", (1.2, 0.77), (0, 0), None, None, "#ffe38a"),
}
# The pour rows the scripts use (position P, tilt R, mask, axis, target).
ROWS = {
    "Floor": ((0.85, 1.55), 53.949, "MaskFloor", "x", -1.82),
    "Milk": ((0.85, 1.55), 52.5, "MaskMilk", "x", -1.67),
    "Milk1": ((0.85, 1.55), 52.5, "MaskMilk", "x", -1.67),
    "BakingPowder": ((0.85, 1.55), 53.949, "MaskPowder", "x", -1.82),
    "BakingPowder1": ((0.85, 1.55), 53.949, "MaskPowder1", "x", -1.82),
    "Sugar": ((0.6, 1.06), 53.35, "MaskSugar", "y", -1.47),
    "SugarC": ((0.6, 1.06), 53.35, "MaskSugar", "y", -1.47),
}
BF_DRAG = {"Floor", "BakingPowder1", "BakingPowder2", "Butter1", "Sugar", "SugarC", "Oil", "Oil1",
           "Sugar1", "Salt", "BowlBaking"}


def drag_of(name, line_bf):
    if not line_bf:
        return "Drag"
    return "BFDrag" if name in BF_DRAG else "Drag"


def ingredient(name, at, line_bf, active=True):
    sprite, size, spout, stream, sound, col = KINDS[name]
    # Sprites batch by atlas: kitchen pieces draw at 34, this line's own at 36.
    order = 34 if sprite.startswith("kitchen/") else 36
    kids = [obj("Label")]  # child 0
    if name == "Vanila":
        kids = [obj("Cap", comps=[spr("mixing/vanilla_cap", size, order + 1)])]
    if name == "Salt":
        kids = [obj("Shake", (0, 0.5, 0), [particles(col, "stream", 30, duration=0.8), audio(sound or "pop")])]
    kids.append(obj("Pour", (spout[0], spout[1], 0),
                    [particles(col, "stream", 26, duration=2.5)] + ([audio(sound)] if sound else [])))
    kids.append(obj("Spare2"))
    kids.append(obj("Scoop", comps=[spr("mixing/sugar_scoop", size, 37)]) if name in ("Sugar", "SugarC")
                else obj("Spare3"))
    if name in ROWS and stream:
        P, R, mask, axis, to = ROWS[name]
        kids.append(frame_stream(mask, axis, to, spout, P, R, "mixing/" + stream, STREAM_ORDER))
    comps = [spr(sprite, size, order), box(touch([size[0] * 0.9, size[1] * 0.9])),
             {"type": drag_of(name, line_bf)}]
    return obj(name, (at[0], at[1], 0), comps, kids, active=active)


def eggs(holder_start, line_bf):
    kids = [obj("Plate", (9.95, -2.28, 0), [spr("mixing/egg_plate", (1.8, 0.57), 33)])]
    for i, x in enumerate((9.6, 10.3)):
        name = f"egg{i}"
        kids.append(obj(name, (x, -1.98, 0), [
            spr("kitchen/egg", (0.55, 0.69), 34), box(touch([0.5, 0.62])), {"type": "Drag"},
            {"type": "Animator", "controller": "mix-egg", "enabled": False}, {"type": "StopAni"}], [
            obj("Top", comps=[spr("mixing/egg_top", (0.55, 0.69), 36)], active=False),
            obj("Bottom", comps=[spr("mixing/egg_bottom", (0.55, 0.69), 36)], active=False),
            obj("Yolk", comps=[spr("mixing/yolk", (0.5, 0.5), 37)], active=False)]))
    return obj("EggHolder", (holder_start[0], holder_start[1], 0), children=kids)


def sounds():
    return obj("Sounds", children=[obj(f"Yay{i}", comps=[audio(c, volume=0.8)]) for i, c in enumerate(SOUND_CLIPS)])


def common(bg="backgrounds/bg_kitchen"):
    return [
        camera(),
        obj("Background", (0, 0, 1), [spr(bg, (6, 9), -100)]),
        obj("Table", (0, -2.75, 0.5), [spr("kitchen/table", (6, 3), -50)]),
        sounds(),
    ]


def tail():
    return [{"prefab": "Feedback"}, {"prefab": "PausePanel"}]


# ---------------------------------------------------------------- mixing scenes
LAYER_SPRITES = {
    "milk": "layer_milk", "butter": "layer_butter", "yolk_a": "layer_yolk_a", "yolk_b": "layer_yolk_b",
    "sugar": "layer_sugar", "vanilla": "layer_vanilla", "flour": "layer_flour", "powder": "layer_powder",
    "oil": "layer_oil",
}


def layer(name, kind, order):
    """How a layer waits for its pour: faded out, switched off, or shrunk."""
    s = "mixing/" + LAYER_SPRITES[kind] if kind else None
    if kind is None:
        return obj(name)
    if kind in ("butter", "yolk_a", "yolk_b"):
        return obj(name, comps=[spr(s, (3, 2), order)], active=False)
    if kind == "vanilla":
        return obj(name, comps=[spr(s, (3, 2), order, enabled=False)], scale=[0, 0, 1])
    return obj(name, comps=[spr(s, (3, 2), order, color="#ffffff00")])


def batter_sprite(batter):
    """A line's batter by key, or any sprite named in full ("cookies/...")."""
    return batter if "/" in batter else "mixing/batter_" + batter


def bowl(col_class, layers, batter, line_bf, controller="mix-batter"):
    """layers: list of (name, kind) for BowlInItems in order, plus named extras."""
    kids = [obj("BowlBack", comps=[spr("kitchen/bowl_back", (3, 2), 10)])]
    names = []
    for i, (name, kind) in enumerate(layers):
        kids.append(layer(name, kind, 11 + i))
        names.append("bowl/" + name)
    mix = obj("MixingAni", comps=[
        spr(batter_sprite(batter), (3, 2), 20, enabled=False),
        {"type": "Animator", "controller": controller, "enabled": False},
        {"type": "StopAni", "NextBtn": "NextBtn"}], children=[
        obj("Lumps", comps=[spr("mixing/lumps", (3, 2), 21, color="#ffffff00")]),
        obj("SwirlFlat", (0, 0.28, 0), scale=[1, 0.3, 1], children=[
            obj("Swirl", comps=[spr("mixing/swirl", (1.7, 1.7), 22, color="#ffffff00")])])],
        scale=[0, 0, 1] if line_bf else None)
    kids.append(mix)
    kids.append(obj("BowlFront", comps=[spr("kitchen/bowl", (3, 2), 25)]))
    comps = [box([2.5, 1.1], [0, 0.25]),
             {"type": col_class, "BowlInItems": names, "Items": None, "Sounds": "Sounds"}]
    return obj("bowl", (BOWL_AT[0], BOWL_AT[1], 0), comps, kids), comps[1]


def mixers(drag):
    out = []
    for slot, (body, snd) in enumerate((("pink", "mixer"), ("mint", "mixer2"))):
        m = obj("Mixer-1", (OFF_RIGHT, -1.02, -0.2), [
            spr(f"mixing/mixer_{body}", (1.44, 1.32), 40), box([1.3, 1.2]),
            {"type": drag, "mix3": "bowl/MixingAni", "Bar": "LoadingBar", "Part": "ParticleSystem111",
             "MixerSp": [f"mixing/mixer_{body}", f"mixing/mixer_{body}_on"]},
            {"type": "Animator", "controller": "mix-mixer", "enabled": False}], active=False)
        out.append(obj(f"MixerSlot{slot + 1}", children=[m]))
    return out


MIXER_CHOICE_AT = (0.35, 2.2)  # the bubbles (grown to scale 2) stay clear of the wall clock
MIXER_CHOICE_SCALE = 2


def mixer_choice():
    # A shade over the kitchen grows with the bubbles, so the choice reads as
    # a question; as a child of the choice it goes again with the bubbles.
    k = MIXER_CHOICE_SCALE
    kids = [obj("Shade", (-MIXER_CHOICE_AT[0] / k, -MIXER_CHOICE_AT[1] / k, 0.05),
                [spr("ui/shade", (7.0 / k, 10.0 / k), 46, color="#3b2a3a8c")])]
    for i, body in enumerate(("pink", "mint")):
        kids.append(obj(f"Choice{i + 1}", ((-0.45 if i == 0 else 0.45), 0, -0.1), [
            spr("mixing/choice_bubble", (0.8, 0.8), 47), box([0.8, 0.8]),
            press("Mixing", "SelectMixer", i + 1)], [
            obj("Icon", comps=[spr(f"mixing/mixer_{body}", (0.6, 0.55), 48)])]))
    return obj("MixerChoice", (MIXER_CHOICE_AT[0], MIXER_CHOICE_AT[1], -0.5), children=kids, scale=[0, 0, 1])


# What a recipe line calls a container, by its object name.
# (catalogue keys: the line types out the name in the game's language)
RECIPE_NAMES = {"Floor": "recipe.flour", "Milk": "recipe.milk", "Milk1": "recipe.milk",
                "BakingPowder": "recipe.baking_powder", "BakingPowder1": "recipe.baking_powder",
                "Butter": "recipe.butter", "Butter1": "recipe.butter", "Sugar": "recipe.sugar",
                "SugarC": "recipe.sugar", "Sugar1": "recipe.sugar", "Oil": "recipe.oil", "Oil1": "recipe.oil",
                "Vanila": "recipe.vanilla", "Salt": "recipe.salt", "egg0": "recipe.eggs"}
EGG = ("kitchen/egg", (0.55, 0.69))
JAR = ("kitchen/sugar_jar", (0.98, 1.28))  # the sugar spoon comes out of its jar
COVER_W, COVERS_AT = 3.0, -0.6  # each cover slides 3.27 to the right from here
LABEL_X = -1.05
# The name is all typed once the cover's left edge is this far past the
# label's start: before the cover stops, so the last line is whole when the
# cross comes.
TYPE_SPAN = 1.5


def recipe_line(i, y, step, items):
    """One line: the container's picture, its name typed in, a tick box."""
    key = items[0].split("/")[-1]
    sprite, size = EGG if key == "egg0" else JAR if key == "Sugar1" else KINDS[key][:2]
    k = min(0.62 / size[0], step * 0.82 / size[1])
    label = obj("Label", (LABEL_X, 0, 0), [{"type": "UIText", "text": "", "fontSize": 0.27, "align": "left",
                                          "sortingOrder": 1, "color": "#3b2a3a"}])
    return obj(f"Line{i + 1}", (0, y, 0), [{
        "type": "RecipeRow", "Items": items, "Tick": f"RecipePage/Text/Line{i + 1}/Box/Tick",
        "Label": f"RecipePage/Text/Line{i + 1}/Label", "Name": RECIPE_NAMES[key],
        "Cover": f"RecipePage/Text/LineCovers/LineCover{i + 1}", "Span": TYPE_SPAN}], [
        obj("Icon", (-1.6, 0, 0), comps=[spr(sprite, (round(size[0] * k, 3), round(size[1] * k, 3)), 155)]),
        label,
        obj("Box", (1.68, 0, 0), [spr("mixing/recipe_box", (0.48, 0.48), 157)], [
            obj("Tick", (0.06, 0.06, 0), [spr("mixing/recipe_tick", (0.62, 0.62), 158)], active=False)])])


def recipe(lines):
    """The recipe page; `lines` lists, per line, the paths of the containers it asks for."""
    n = len(lines)
    step = round(min(0.9, 4.5 / max(1, n - 1)), 3)
    line_objs, masks = [], []
    for i, items in enumerate(lines):
        y = round(1.75 - i * step, 3)
        line_objs.append(recipe_line(i, y, step, items))
        # A strip of paper over each line's picture slides off it to the right
        # as the name types in; one clip keeps the strips on the page. They
        # live under Text, so nothing of them shows while the page unrolls.
        masks.append(obj(f"LineCover{i + 1}", (0, y, -0.01),
                         [spr("mixing/recipe_cover", (COVER_W, round(step, 3)), 156, mask=1)]))
    page = obj("RecipePage", (12, 0.6, -2), [spr("mixing/recipe_page", (4.6, 6.4), 150, mask=2), box([4.6, 6.4])], [
        obj("Mask", comps=[mask_comp((4.8, 6.6), 150)], children=[
            obj("Roll", (0, 3.3, 0), [spr("mixing/recipe_roll", (5.0, 0.7), 152)])]),
        obj("Text", active=False, children=line_objs + [obj("LineCovers", (COVERS_AT, 0, 0), children=masks)]),
        obj("PageClip", comps=[mask_comp((4.4, 6.2), 156)]),
        obj("Cross", (1.72, 2.56, -0.1), [spr("ui/btn_close", (0.85, 0.85), 160), box([0.85, 0.85]),
                                         press("Mixing", "CrossBtn")], active=False)])
    return page, ["RecipePage/Text/LineCovers/" + m["name"] for m in masks]


def mixing_scene(name, col_class, line_bf, batter, layers, movingbj, psts, items, extra, recipe_lines,
                 controller="mix-batter", comment=None):
    drag = "BFDrag" if line_bf else "Drag"
    objs = common()
    bowl_obj, bowl_script = bowl(col_class, layers, batter, line_bf, controller)
    bowl_script["Items"] = items
    objs.append(bowl_obj)
    objs.extend(extra)
    objs.append(obj("Spoons", (-2.25, 6, 0), [spr("kitchen/whisk", (0.6, 1.6), 34)], rot=-15))
    objs.append(mixer_choice())
    objs.extend(mixers(drag))
    objs.append(obj("ParticleSystem111", (BOWL_AT[0], -0.1, 0), [
        particles("#ffd3e6", "burst", 30, loop=True, duration=0.6, size=0.09), audio("mixer", loop=True)]))
    objs.append(obj("LoadingBar", (0, 3.55, 0), [{"type": "Animator", "controller": "mix-bar", "enabled": False}], [
        obj("Back", comps=[spr("ui/loading_bar_bg", (3.3, 0.42), 60)]),
        obj("FillPivot", (-1.6, 0, -0.01), scale=[0, 1, 1], children=[
            obj("Fill", (1.6, 0, 0), [spr("ui/loading_bar_fill", (3.2, 0.4), 61)])])], active=False))
    objs.append(obj("NextBtn", (OFF_RIGHT + 0.5, -3.0, -1), [spr("ui/btn_next", (1.3, 1.3), 70), box([1.3, 1.3]),
                                                             press("Mixing", "Next"), pulse()], mirror=True))
    objs.append(obj("Egg drop", comps=[audio("crack")]))
    page, mask_all = recipe(recipe_lines)
    objs.append(page)
    objs.append(obj("RecipeBtn", (2.35, 3.85, -1), [spr("mixing/recipe_book", (0.95, 0.95), 69), box([0.95, 0.95]),
                                                    press("Mixing", "PageMove"), pulse(1.06, 1.0)]))
    objs.append(obj("Typing", comps=[audio("typing", loop=True)]))
    objs.append(obj("Black", (0, 0, -3), [spr("ui/popup_panel", (7, 10), 200, color="#3b2a3aa0")]))
    objs.append(obj("Mixing", comps=[{
        "type": "UnicornMixing", "Movingbj": movingbj, "PSTS": psts,
        "Page": "RecipePage", "Mask": "RecipePage/Mask", "MaskAll": mask_all, "Text": "RecipePage/Text",
        "Items": [], "Cross": "RecipePage/Cross", "Black": "Black", "KeyBoard": "Typing",
        "RecipeBtn": "RecipeBtn", "Mixer": ["MixerSlot1/Mixer-1", "MixerSlot2/Mixer-1"],
        "Main": "MixerChoice", "MixerSounds": ["mixer", "mixer2"], "Mixingani": "bowl/MixingAni",
        "CalloutObj": None}]))
    objs.extend(tail())
    write(name, objs, comment or f"{name}: pour each ingredient into the bowl, crack the eggs, choose a mixer and mix")


EGGS = ["EggHolder/egg0", "EggHolder/egg1"]
# The unicorn kitchen's containers, in the order the bowl brings them in.
UNICORN_RECIPE = [["Floor"], ["Milk"], ["BakingPowder"], ["Butter"], EGGS, ["Sugar"], ["Vanila"], ["Salt"]]


def off(y):
    return (WAIT_X, y)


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
        layers = [("LayerMilk", "milk"), ("LayerButter", "butter"), ("LayerYolkA", "yolk_a"), ("LayerYolkB", "yolk_b"),
                  ("LayerSugar", "sugar"), ("LayerVanilla", "vanilla"), ("Floorlayer", "flour"),
                  ("BakigpwderLayer", "powder")]
        extra = [ingredient("Floor", off(-2.05), False),
                 ingredient("Milk", off(-2.05), False),
                 ingredient("BakingPowder", off(-1.77), False),
                 ingredient("Butter", off(-2.05), False),
                 eggs((-7.89, 9.5), False),
                 ingredient("Sugar", off(-1.82), False),
                 ingredient("Vanila", off(-1.6), False),
                 ingredient("Salt", off(-1.02), False)]
        items = ["Milk", "BakingPowder", "Butter", "EggHolder", "Spoons", "Vanila", "Salt", "MixerChoice"]
        movingbj, psts = ["Floor", "Spoons"], [[1.95, -2.05], [-2.25, -2.3]]
        icons = UNICORN_RECIPE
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
    # The mask waits where a first pour (to 0.69) leaves it, showing none of the
    # stream (the spray does that work); a pour to 3.14 uncovers it from the rim out.
    P, R = (-1.6, 0.83), -72.27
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
        obj("Mask", (0.69, 0, 0), [mask_comp((W, 0.8), 22)]),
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
        obj("HandDoor", (0.3, -1.6, -0.4), [spr("ui/hint_hand", (0.8, 1.0), 80), bob()]),
        obj("HandKnob", (knob_at[0] + 0.15, knob_at[1] - 0.75, -0.4), [spr("ui/hint_hand", (0.8, 1.0), 80), bob()],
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
    objs = common("backgrounds/bg_kitchen_shelf")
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
    objs.append(obj("HandPot", (hand_at[0], hand_at[1], -0.5), [spr("ui/hint_hand", (0.8, 1.0), 80), bob()],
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
    objs.extend(tail())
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
