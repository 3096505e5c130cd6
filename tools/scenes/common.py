"""Pieces every scene generator shares: where scenes go, how a scene file is
written, a plain scene object, the common components (sprite, 2D box, button
press) and the looping pulse the kitchen's buttons and hints use."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "scenes")

# Every end screen's prompt and its banner: one wording, small enough to sit
# inside the banner, and the banner right of the wall's clock.
EAT_PROMPT, EAT_FONT, EAT_BANNER, EAT_BANNER_X = "eat.prompt", 0.3, (3.9, 0.8), 0.4


def obj(name, pos=None, comps=None, children=None, active=True, tag=None, scale=None, rot=None,
        mirror=None):
    """One scene object; keys at their defaults are left out. `rot` is the turn
    about z in degrees. `mirror` False keeps a UI canvas of the kitchen play as
    it is in right-to-left languages (True mirrors a world-space button)."""
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = list(pos)
    if rot is not None:
        o["rotation"] = [0, 0, round(rot, 3)]
    if scale is not None:
        o["scale"] = list(scale)
    if mirror is not None:
        o["mirror"] = mirror
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def spr(sprite, size=None, order=0, color=None, enabled=True, mask=None):
    """A SpriteRenderer; `mask` is the mask interaction (1 inside, 2 outside)."""
    c = {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}
    if size:
        c["size"] = list(size)
    if color:
        c["color"] = color
    if not enabled:
        c["enabled"] = False
    if mask:
        c["maskInteraction"] = mask
    return c


# A child's fingertip: every box a child presses or drags is at least this on
# its shorter side (the content lint holds it to 0.7; a little more here).
MIN_TOUCH = 0.8


def touch(size):
    """A touch box SIZE grown to at least MIN_TOUCH on each side."""
    return [max(size[0], MIN_TOUCH), max(size[1], MIN_TOUCH)]


def box(size, offset=None, enabled=True):
    """A BoxCollider2D."""
    c = {"type": "BoxCollider2D", "size": list(size)}
    if offset:
        c["offset"] = list(offset)
    if not enabled:
        c["enabled"] = False
    return c


def press(target, handler, arg=None, enabled=True, script=None):
    """A ToolkitButton calling HANDLER on TARGET's script (or on its SCRIPT)."""
    on = {"target": target, "handler": handler}
    if arg is not None:
        on["arg"] = arg
    if script:
        on["script"] = script
    c = {"type": "ToolkitButton", "onPress": on}
    if not enabled:
        c["enabled"] = False
    return c


def album_camera(canvas, line, subjects, shown_at=(2.32, 1.37, 0)):
    """The end screen's camera button and its flash, for the end canvas named
    CANVAS: a photo of SUBJECTS (the dessert and its plate) for the album."""
    cam = obj("AlbumCam", [shown_at[0], 7.6, 0], [
        {"type": "UIImage", "sprite": "ui/btn_camera", "size": [1.25, 1.25], "sortingOrder": 3},
        box([1.25, 1.25]), press(f"{canvas}/AlbumCam", "TakePhoto"),
        {"type": "AudioSource", "clip": "shutter"},
        {"type": "AlbumCamera", "line": line, "subjects": list(subjects), "flash": f"{canvas}/AlbumFlash",
         "shownAt": list(shown_at)},
        hint(skip=True)])
    flash = obj("AlbumFlash", [0, 0, -0.2], [
        {"type": "UIImage", "size": [6, 9], "sortingOrder": 40, "color": [1, 1, 1, 0]}])
    return [cam, flash]


def camera():
    return obj("Main Camera", (0, 0, -10), [{"type": "Camera", "orthographicSize": 4.5}], tag="MainCamera")


def write(name, objects, comment=None):
    """Writes content/scenes/NAME.json, a scene of OBJECTS, as the loader reads it
    (indent 1, newline at the end); the comment line is left out when there is none."""
    scene = {"version": 1}
    if comment is not None:
        scene["comment"] = comment
    scene["objects"] = objects
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as fh:
        json.dump(scene, fh, indent=1)
        fh.write("\n")


def pulse(value=1.08, duration=0.8):
    """A scale that breathes in and out for ever, to say "press me"."""
    return {"type": "TweenAnimation", "kind": "scale", "uniform": True, "value": value,
            "duration": duration, "loops": -1, "loopType": "yoyo", "ease": "InOutSine"}


def hint(to=None, trace=None, at=None, skip=False):
    """What the idle hint cannot find by its own rule (the HintTo component):
    where a drag leads (`to`), the guide it traces (`trace`), what a tap's
    hand points at (`at`), or that the object is never hinted (`skip`)."""
    h = {"type": "HintTo"}
    for key, value in (("to", to), ("trace", trace), ("at", at)):
        if value:
            h[key] = value
    if skip:
        h["skip"] = True
    return h
