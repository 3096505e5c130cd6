"""The mixing kitchen's pieces: the containers and how they pour (the pour
rows of tools/tables/pour.json), the eggs, the bowl and its layers, the
mixers, the recipe page, and the whole mixing scene they make. The cake
lines' mixing scenes (mix.py) and the cookie line's (cookie.py) are built
from them; this module writes nothing itself.

World units: the camera sees 6 x 9 (x -3..3, y -4.5..4.5); the banner strip
takes the bottom 0.63 and the pause button the top-left corner. Sorting
orders: table -50, bowl 10..25 (back, layers, batter, front), streams 29,
ingredients 30..45, oven (mix.py) 5..12, bars 60..61, recipe 150..160, dimmer 200.
"""
import math
from functools import partial

import common
from common import ROUNDED, box, camera, overlays, press, pulse, spr, table, touch, write

BOWL_AT = (-0.95, -0.55)
BOWL_MOUTH = (-0.9, -0.05)  # where streams aim
OFF_RIGHT = 4.3
STREAM_ORDER = 29  # every stream: one mask state, so they batch
# Containers wait far to the right: a mask waiting on the table reaches about
# 4 units past its carton and must not uncover a waiting carton's stream.
WAIT_X = 12
SOUND_CLIPS = ["chime_1", "chime_2", "chime_3", "sparkle", "pop", "celebrate_1"]


# ---------------------------------------------------------------- helpers
# Pour frames and bowls are placed by computation: positions rounded. Every
# sound here states its volume.
obj = partial(common.obj, layout=ROUNDED)
audio = partial(common.audio, volume=1.0)


def particles(color, preset="stream", count=24, loop=False, duration=1.0, size=0.1, order=50):
    return {"type": "ParticleEmitter", "preset": preset, "color": color, "count": count,
            "loop": loop, "duration": duration, "size": size, "sortingOrder": order}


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
# The pour rows of each line's bowl script that uncover a stream: name ->
# (position P, tilt R, mask, axis, target).
POUR = table("pour")
ROWS = {line: {r["name"]: (tuple(r["P"]), r["R"], r["mask"], "y" if r.get("maskOnY") else "x", r["maskTo"])
               for r in POUR[line] if "mask" in r}
        for line in ("BFCol", "UnicornCol")}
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
    rows = ROWS["BFCol" if line_bf else "UnicornCol"]
    if name in rows and stream:
        P, R, mask, axis, to = rows[name]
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


def room(bg="backgrounds/bg_kitchen"):
    return [
        camera(),
        obj("Background", (0, 0, 1), [spr(bg, (6, 9), -100)]),
        obj("Table", (0, -2.75, 0.5), [spr("kitchen/table", (6, 3), -50)]),
        sounds(),
    ]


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
    objs = room()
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
    objs.extend(overlays(pause_first=False))
    write(name, objs, comment or f"{name}: pour each ingredient into the bowl, crack the eggs, choose a mixer and mix")


EGGS = ["EggHolder/egg0", "EggHolder/egg1"]
# The unicorn kitchen's containers, in the order the bowl brings them in.
UNICORN_RECIPE = [["Floor"], ["Milk"], ["BakingPowder"], ["Butter"], EGGS, ["Sugar"], ["Vanila"], ["Salt"]]


def off(y):
    return (WAIT_X, y)


def unicorn_kitchen():
    """The unicorn kitchen's bowl: its layers, the containers waiting right of
    the table at the height each is jumped in at (brought in the order the
    bowl asks for them: flour first, then each pour brings the next; the eggs
    bring the sugar), what each pour brings in, the first container and the
    spoons with where they go, and the recipe page's rows."""
    return dict(
        layers=[("LayerMilk", "milk"), ("LayerButter", "butter"), ("LayerYolkA", "yolk_a"), ("LayerYolkB", "yolk_b"),
                ("LayerSugar", "sugar"), ("LayerVanilla", "vanilla"), ("Floorlayer", "flour"),
                ("BakigpwderLayer", "powder")],
        extra=[ingredient("Floor", off(-2.05), False),
               ingredient("Milk", off(-2.05), False),
               ingredient("BakingPowder", off(-1.77), False),
               ingredient("Butter", off(-2.05), False),
               eggs((-7.89, 9.5), False),
               ingredient("Sugar", off(-1.82), False),
               ingredient("Vanila", off(-1.6), False),
               ingredient("Salt", off(-1.02), False)],
        items=["Milk", "BakingPowder", "Butter", "EggHolder", "Spoons", "Vanila", "Salt", "MixerChoice"],
        movingbj=["Floor", "Spoons"], psts=[[1.95, -2.05], [-2.25, -2.3]], icons=UNICORN_RECIPE)
