"""Pieces every scene generator shares: where scenes go, how a scene file is
written, a plain scene object, and the looping pulse the kitchen's buttons
and hints use."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "scenes")


def obj(name, pos=None, comps=None, children=None, active=True, tag=None, scale=None, rot=None):
    """One scene object; keys at their defaults are left out."""
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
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


def write_json(name, data):
    """Writes content/scenes/NAME.json as the loader reads it (indent 1, newline at the end)."""
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as fh:
        json.dump(data, fh, indent=1)
        fh.write("\n")


def write(name, objects, comment=None):
    """Writes a scene of OBJECTS; the comment line is left out when there is none."""
    scene = {"version": 1}
    if comment is not None:
        scene["comment"] = comment
    scene["objects"] = objects
    write_json(name, scene)


def pulse(value=1.08, duration=0.8):
    """A scale that breathes in and out for ever, to say "press me"."""
    return {"type": "TweenAnimation", "kind": "scale", "uniform": True, "value": value,
            "duration": duration, "loops": -1, "loopType": "yoyo", "ease": "InOutSine"}
