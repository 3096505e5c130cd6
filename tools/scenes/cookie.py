#!/usr/bin/env python3
"""Writes the cookie line's scenes (content/scenes/Cookies1..4.json).

Standard library only and deterministic: rerunning writes the same files.
World units: the camera sees x -3..3 and y -4.5..4.5; the pause button sits
at the top left and the banner strip takes y below about -3.85, so nothing a
child must reach goes there.

  python3 tools/scenes/cookie.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "content", "scenes")

INSIDE, OUTSIDE = 1, 2  # sprite mask interactions


# ---------------------------------------------------------------- building blocks
def obj(name, pos=None, comps=None, children=None, active=None, tag=None, scale=None, rot=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = list(pos)
    if rot is not None:
        o["rotation"] = list(rot)
    if scale is not None:
        o["scale"] = list(scale)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def sr(sprite, size=None, order=0, color=None, mask=None, enabled=None):
    c = {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}
    if size:
        c["size"] = list(size)
    if color:
        c["color"] = color
    if mask is not None:
        c["maskInteraction"] = mask
    if enabled is not None:
        c["enabled"] = enabled
    return c


def box(size, offset=None, enabled=None):
    c = {"type": "BoxCollider2D", "size": list(size)}
    if offset:
        c["offset"] = list(offset)
    if enabled is not None:
        c["enabled"] = enabled
    return c


def button(target, handler, arg=None, enabled=None, script=None):
    on = {"target": target, "handler": handler}
    if arg is not None:
        on["arg"] = arg
    if script:
        on["script"] = script
    c = {"type": "ToolkitButton", "onPress": on}
    if enabled is not None:
        c["enabled"] = enabled
    return c


def audio(clip, loop=False, play=False):
    return {"type": "AudioSource", "clip": clip, "loop": loop, "playOnAwake": play}


def particles(preset, color, count=24, loop=False, duration=1.0, order=50, speed=2.0, size=0.12):
    return {"type": "ParticleEmitter", "preset": preset, "color": color, "count": count, "loop": loop,
            "duration": duration, "sortingOrder": order, "speed": speed, "size": size}


def pulse(value=1.08, duration=0.8):
    return {"type": "TweenAnimation", "kind": "scale", "uniform": True, "value": value, "duration": duration,
            "loops": -1, "loopType": "yoyo", "ease": "InOutSine"}


def bob(y, duration=0.6):
    return {"type": "TweenAnimation", "kind": "moveY", "value": y, "duration": duration, "loops": -1,
            "loopType": "yoyo", "ease": "InOutSine"}


def hint_hand(name, pos, active=True):
    x, y = pos
    return obj(name, (x, y, -0.5), [sr("ui/hint_hand", (0.9, 1.12), 60), bob(y - 0.25)], active=active)


def camera_and_room(table_y=-2.6):
    return [
        obj("Main Camera", (0, 0, -10), [{"type": "Camera", "orthographicSize": 4.5}], tag="MainCamera"),
        obj("Background", (0, 0, 1), [sr("backgrounds/bg_kitchen", (6, 9), -100)]),
        obj("Table", (0, table_y, 0.9), [sr("kitchen/table", (6.4, 3.2), -90)]),
    ]


def next_button(target, handler, y=-2.95, name="Next"):
    """A next button waiting off the right edge; the step slides it in to x 2.2."""
    return obj(name, (4.6, y, -1), [sr("ui/btn_next", (1.35, 1.35), 80), box((1.35, 1.35)),
                                    button(target, handler), pulse()])


def common_tail():
    return [{"prefab": "PausePanel"}, {"prefab": "Feedback"}]


def write(name, objects, comment):
    scene = {"version": 1, "comment": comment, "objects": objects}
    with open(os.path.join(SCENES, name + ".json"), "w", encoding="utf-8") as fh:
        json.dump(scene, fh, indent=1)
        fh.write("\n")


# ---------------------------------------------------------------- Cookies3: the tray in the oven
def cookies3():
    oven_at = (-0.45, 1.2)
    objects = camera_and_room()
    objects += [
        obj("Oven", (oven_at[0], oven_at[1], 0), [
            sr("kitchen/oven", (4, 4.2), 2), box((3.6, 3.8)),
            button("Baking", "DoorBtn", script="CookingBaking")], children=[
            obj("OvenDoor", (0, 0, -0.01), [sr("kitchen/oven_door", (4, 4.2), 1)]),
        ]),
        obj("Tray", (-5, -2.2, -0.2), [
            sr("kitchen/cookie_tray", (2.3, 1.45), 6), box((2.3, 1.45)),
            button("Baking", "PotBtn", enabled=False, script="CookingBaking")],
            scale=(1.233906, 1.233906, 1), children=[
            obj("shape-1", (0, 0.02, -0.01), [sr("cookies/tray_cookies_raw", (1.9, 0.95), 7)]),
        ]),
        hint_hand("HandDoor", (0.4, 0.3)),
        hint_hand("HandTray", (0.1, -3.0), active=False),
        obj("bar", (0, 3.0, -0.5), active=False, children=[
            obj("BarBack", (0, 0, 0), [sr("ui/loading_bar_bg", (3.8, 0.5), 30)]),
            obj("BarFill", (0, 0, -0.01), [sr("ui/loading_bar_fill", (3.8, 0.5), 31, mask=OUTSIDE)]),
            obj("BarMask", (0, 0, -0.02), [{"type": "SpriteMask", "size": [3.9, 0.8], "customRange": True,
                                            "backSortingOrder": 31, "frontSortingOrder": 31}]),
        ]),
        obj("Heat", (oven_at[0], 0.6, -0.6), [particles("stream", [1, 0.7, 0.4, 1], loop=True, duration=5,
                                                       count=30, speed=1.2), audio("oven_tick", loop=True)]),
        obj("Burst", (0, -1.6, -0.6), [particles("confetti", [1, 0.85, 0.5, 1], count=40), audio("oven_ding")]),
        obj("Baking", comps=[{
            "type": "CookingBaking",
            "Doors": ["cookies/oven_door_open", "kitchen/oven_door"],
            "DoorObj": "Oven", "POTOBJ": "Tray", "bar": "bar",
            "Hands": ["HandDoor", "HandTray"],
            "PotChange": ["cookies/tray_cookies_baked"],
            "Effects": ["Heat", "Burst"]}]),
        next_button("Baking", "Next1"),
    ]
    write("Cookies3", objects + common_tail(),
          "cookie line: tap the oven door, tap the tray in, it bakes and comes out baked")


if __name__ == "__main__":
    cookies3()
    print("cookie scenes written")
