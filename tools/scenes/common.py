"""Pieces every scene generator shares, each once: where scenes go, how a
scene file is written, the shared number tables, a scene object (in each
family's key order), the camera, the common components (sprite, 2D box,
button press, sound, hint), the looping pulse and bob the kitchen's buttons
and hands use, the next button and the overlays every kitchen scene ends with."""
import json
import os
from collections import namedtuple

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "scenes")
TABLES = os.path.join(ROOT, "tools", "tables")


def table(name):
    """tools/tables/NAME.json: numbers the step scripts build from too
    (tools/gen_tables.py writes their side), so a scene reads them, never copies."""
    with open(os.path.join(TABLES, name + ".json"), encoding="utf-8") as fh:
        return json.load(fh)


# Every end screen's prompt and its banner: one wording, small enough to sit
# inside the banner, and the banner right of the wall's clock.
EAT_PROMPT, EAT_FONT, EAT_BANNER, EAT_BANNER_X = "eat.prompt", 0.3, (3.9, 0.8), 0.4


# The order a scene object's keys are written in, and how its position is
# rounded, as each family of scene files was first written: the loader does
# not mind, but a regenerated file must not change a byte. HOUSE is the
# default; a family binds its own with functools.partial(obj, layout=...).
# `spelt_out`: the position is always written, and `active` whenever given.
Layout = namedtuple("Layout", "order digits spelt_out")
HOUSE = Layout(("name", "tag", "active", "position", "rotation", "scale", "mirror", "components", "children"), None,
               False)
ROUNDED = HOUSE._replace(digits=4)  # positions placed by computation (the mixing kitchen)
PLAIN = Layout(("name", "position", "tag", "active", "rotation", "scale", "mirror", "components", "children"), None,
               True)
FINISH = Layout(("name", "position", "active", "mirror", "components", "children", "tag", "scale", "rotation"), 3,
                False)


def obj(name, pos=None, comps=None, children=None, active=None, tag=None, scale=None, rot=None, mirror=None,
        layout=HOUSE):
    """One scene object; keys at their defaults are left out (`active` None
    is active). `rot` is the turn about z in degrees. `mirror` False keeps a
    UI canvas of the kitchen play as it is in right-to-left languages; True
    mirrors a world-space button."""
    if pos is None and layout.spelt_out:
        pos = (0, 0, 0)
    keys = {"name": name}
    if tag:
        keys["tag"] = tag
    if active is False or (active is not None and layout.spelt_out):
        keys["active"] = bool(active)
    if pos is not None:
        keys["position"] = list(pos) if layout.digits is None else [round(v, layout.digits) for v in pos]
    if rot is not None:
        keys["rotation"] = [0, 0, round(rot, 3)]
    if scale is not None:
        keys["scale"] = list(scale)
    if mirror is not None:
        keys["mirror"] = mirror
    if comps:
        keys["components"] = list(comps)
    if children:
        keys["children"] = list(children)
    return {k: keys[k] for k in layout.order if k in keys}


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


def camera(layout=HOUSE):
    return obj("Main Camera", (0, 0, -10), [{"type": "Camera", "orthographicSize": 4.5}], tag="MainCamera",
               layout=layout)


def audio(clip, loop=None, volume=None, play=None):
    """An AudioSource; what is left None is left out (the engine's defaults:
    full volume, no loop, not on awake)."""
    c = {"type": "AudioSource", "clip": clip}
    for key, value in (("volume", volume), ("loop", loop), ("playOnAwake", play)):
        if value is not None:
            c[key] = value
    return c


def bob(value, relative=False, duration=0.6):
    """A hint hand's bob for ever: up and down to y VALUE (or by it, `relative`)."""
    b = {"type": "TweenAnimation", "kind": "moveY", "value": value}
    if relative:
        b["relative"] = True
    b.update({"duration": duration, "loops": -1, "loopType": "yoyo", "ease": "InOutSine"})
    return b


def next_button(target, handler, at, look, collider, beat, name="Next", layout=HOUSE):
    """The step's next button at AT (most steps park it off the right edge and
    slide it in): LOOK, its sprite, with COLLIDER and a press calling HANDLER
    on TARGET, beating with BEAT."""
    return obj(name, at, [dict(look), dict(collider), press(target, handler), dict(beat)], mirror=True,
               layout=layout)


def overlays(pause_first=True):
    """The pause panel and the feedback layer every kitchen scene ends with
    (the order each family's files were first written in)."""
    pause, feedback = {"prefab": "PausePanel"}, {"prefab": "Feedback"}
    return [pause, feedback] if pause_first else [feedback, pause]


def no_hint(o):
    """O, a button the idle hint never points at (rating leads out of play)."""
    o["components"].append(hint(skip=True))
    return o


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
