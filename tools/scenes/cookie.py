#!/usr/bin/env python3
"""Writes the cookie line's scenes (content/scenes/Cookies1..4.json).

Standard library only and deterministic: rerunning writes the same files.
World units: the camera sees x -3..3 and y -4.5..4.5; the pause button sits
at the top left and the banner strip takes y below about -3.85, so nothing a
child must reach goes there.

  python3 tools/scenes/cookie.py
"""
import os
import sys
from functools import partial

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mixing_bowl  # noqa: E402  (the mixing kitchen's pieces)
import common  # noqa: E402
from common import album_camera, bob, box, camera, hint, next_button, obj, overlays, press, pulse, spr, table, touch, write  # noqa: E402


INSIDE, OUTSIDE = 1, 2  # sprite mask interactions
# The tray's scale, where the spoon and the cream bowl come back to, and
# where eat-again comes in to: the scripts build from the same tables.
SPOTS = table("cookie")
EAT_AGAIN_AT = table("end_screen")["eatAgainAt"]


# ---------------------------------------------------------------- building blocks
# Every sound here states whether it loops and starts on its own.
audio = partial(common.audio, loop=False, play=False)


def particles(preset, color, count=24, loop=False, duration=1.0, order=50, speed=2.0, size=0.12):
    return {"type": "ParticleEmitter", "preset": preset, "color": color, "count": count, "loop": loop,
            "duration": duration, "sortingOrder": order, "speed": speed, "size": size}


def hint_hand(name, pos, active=True):
    x, y = pos
    return obj(name, (x, y, -0.5), [spr("ui/hint_hand", (0.9, 1.12), 60), bob(y - 0.25)], active=active)


def camera_and_room(table_y=-2.6, bg="backgrounds/bg_kitchen"):
    return [
        camera(),
        obj("Background", (0, 0, 1), [spr(bg, (6, 9), -100)]),
        obj("Table", (0, table_y, 0.9), [spr("kitchen/table", (6.4, 3.2), -90)]),
    ]


# The next button waits off the right edge (x 4.6); the step slides it in to x 2.2.
NEXT_AT = (4.6, -2.95, -1)
NEXT = dict(look=spr("ui/btn_next", (1.35, 1.35), 80), collider=box((1.35, 1.35)), beat=pulse())


END_ROW_Y = 3.92  # the end screens' home/replay/rate row (tools/scenes/finish.py)


# ---------------------------------------------------------------- Cookies3: the tray in the oven
def cookies3():
    oven_at = (-0.45, 1.2)
    objects = camera_and_room()
    objects += [
        obj("Oven", (oven_at[0], oven_at[1], 0), [
            spr("cookies/oven", (4, 4.2), 2), box((3.6, 3.8)),
            press("Baking", "DoorBtn", script="CookingBaking")], children=[
            obj("OvenDoor", (0, 0, -0.01), [spr("cookies/oven_door", (4, 4.2), 1)]),
        ]),
        obj("Tray", (-5, -2.2, -0.2), [
            spr("kitchen/cookie_tray", (2.3, 1.45), 6), box((2.3, 1.45)),
            press("Baking", "PotBtn", enabled=False, script="CookingBaking")],
            scale=(SPOTS["trayScale"], SPOTS["trayScale"], 1), children=[
            obj("shape-1", (0, 0.02, -0.01), [spr("cookies/tray_cookies_raw", (1.9, 0.95), 7)]),
        ]),
        hint_hand("HandDoor", (0.4, 0.3)),
        hint_hand("HandTray", (0.1, -3.0), active=False),
        obj("bar", (0, 3.0, -0.5), active=False, children=[
            obj("BarBack", (0, 0, 0), [spr("ui/loading_bar_bg", (3.8, 0.5), 30)]),
            obj("BarFill", (0, 0, -0.01), [spr("ui/loading_bar_fill", (3.8, 0.5), 31, mask=OUTSIDE)]),
            obj("BarMask", (0, 0, -0.02), [{"type": "SpriteMask", "size": [3.9, 0.8], "customRange": True,
                                            "backSortingOrder": 31, "frontSortingOrder": 31}]),
        ]),
        obj("Heat", (oven_at[0], 0.6, -0.6), [particles("stream", [1, 0.7, 0.4, 1], loop=True, duration=5,
                                                       count=30, speed=1.2), audio("oven_tick", loop=True)]),
        obj("Burst", (0, -1.6, -0.6), [particles("confetti", [1, 0.85, 0.5, 1], count=40), audio("oven_ding")]),
        obj("Baking", comps=[{
            "type": "CookingBaking",
            "Doors": ["cookies/oven_door_open", "cookies/oven_door"],
            "DoorObj": "Oven", "POTOBJ": "Tray", "bar": "bar",
            "Hands": ["HandDoor", "HandTray"],
            "PotChange": ["cookies/tray_cookies_baked"],
            "Effects": ["Heat", "Burst"]}]),
        next_button("Baking", "Next1", NEXT_AT, **NEXT),
    ]
    write("Cookies3", objects + overlays(),
          "cookie line: tap the oven door, tap the tray in, it bakes and comes out baked")


# ---------------------------------------------------------------- Cookies1: mixing the cookie dough
# The unicorn kitchen's mixing scene with the cookie dough: the same bowl
# script, drags and mixer, so it is built with the mixing generator's pieces.
def cookies1():
    k = mixing_bowl.unicorn_kitchen()
    # a child may come from another line: the mixer must take the cookie path
    extra = k["extra"] + [obj("Line", comps=[{"type": "CookieLine"}])]
    mixing_bowl.mixing_scene("Cookies1", "UnicornCol", False, "cookies/batter_cookie", k["layers"], k["movingbj"],
                             k["psts"], k["items"], extra, k["icons"], controller="cookies_mixing",
                             comment="cookie line: pour the ingredients into the bowl, crack the eggs, choose a "
                                     "mixer and mix the chocolate-chip cookie dough")


# ---------------------------------------------------------------- Cookies2: flour, dough, rolling pin, cutter
DOUGH_AT = (0, -1.6)


def cookies2():
    dx, dy = DOUGH_AT
    objects = camera_and_room(table_y=-1.9)
    objects += [
        obj("flour-on-table", (dx, dy, 0.5), [spr("cookies/flour_table", (4.6, 2.6), -80, color=[1, 1, 1, 0])]),
        obj("Floor", (-1.3, -1.15, 0.4), [spr("cookies/flour_heap", (2.0, 1.2), -70),
                                           {"type": "Animator", "controller": "cookies_flour"},
                                           {"type": "StopAni"}]),
        obj("Dough", (dx, dy, 0.3), [spr("cookies/dough_ball", (1.7, 1.3), -60),
                                       {"type": "Animator", "controller": "cookies_dough", "enabled": False},
                                       {"type": "StopAni"}], active=False),
        obj("DoughSheet", (dx, dy, 0.3), [spr("cookies/dough_sheet", (3.6, 2.25), -60)], active=False),
        obj("CutCookie", (dx, dy, 0.2), [spr("cookies/cookie_star_raw", (1.5, 1.5), -50, enabled=False)]),
        obj("CutterGroup", active=False, children=[
            obj("Cutter", (dx, dy + 0.05, 0), [spr("cookies/cutter", (1.8, 1.8), 20), box((1.8, 1.8)),
                                               press("Moulding", "MouldBtn")]),
            hint_hand("HandCutter", (dx + 0.6, dy - 1.3)),
        ]),
        obj("rolling-pil", (-5, dy, -0.2), [spr("kitchen/rolling_pin", (3.2, 0.8), 30), box((3.2, 0.9)), {
            "type": "Drag", "mix3": "Dough", "Bar": "LoadingBar", "Part": "RollFx", "MixerSp": []}]),
        obj("RollFx", (dx, dy, -0.5), [particles("stream", [1, 1, 1, 1], count=18, loop=True, speed=1.0),
                                       audio("squish", loop=True)]),
        obj("LoadingBar", (0, 3.0, -0.5), [{"type": "Animator", "controller": "cookies_bar", "enabled": False}],
            active=False, children=[
                obj("BarBack", (0, 0, 0), [spr("ui/loading_bar_bg", (3.8, 0.5), 30)]),
                obj("BarFill", (0, 0, -0.01), [spr("ui/loading_bar_fill", (3.8, 0.5), 31, mask=INSIDE)]),
                obj("FillMask", (-3.9, 0, -0.02), [{"type": "SpriteMask", "size": [3.9, 0.8], "customRange": True,
                                                    "backSortingOrder": 31, "frontSortingOrder": 31}]),
            ]),
        obj("Moulding", comps=[{"type": "CookiesMoulding", "PortionI": ["Dough", "DoughSheet", "CutterGroup"],
                                "Items": ["CutterGroup/Cutter", "CutCookie"]}]),
        next_button("Moulding", "Next", NEXT_AT, **NEXT),
    ]
    write("Cookies2", objects + overlays(),
          "cookie line: the flour spreads, roll the dough flat with the pin, press the cutter once")


# ---------------------------------------------------------------- Cookies4: icing, knife, decorating, eating
TOWER_X = -0.84
BASE_AT = (TOWER_X, -1.55)
# The pieces wait on a cooling rack at the right (RACK_AT, its shelves drawn
# at 0.7, 1.32 and 2.5 units below its top), the round one on the counter
# in front of it: none hides another or a tool, and the spoon reaches all.
RACK_AT, RACK_SIZE = (1.72, 0.33), (2.5, 3.75)
# piece: sprite stem, size, work spot (the first nearest the spoon)
PIECES = [
    ("bar_long", (2.0, 0.56), (1.72, 1.78), "white"),
    ("bar_short", (1.7, 0.56), (1.72, 1.16), "white"),
    ("heart", (1.3, 1.1), (1.12, 0.25), "pink"),
    ("round", (1.4, 1.4), (1.72, -1.15), "pink"),
    ("star", (1.1, 1.1), (2.37, 0.25), "blue"),
]
B0_AT = (-2.35, -2.95)  # the red-coated cookie, beside the board
SPOON_REST = (SPOTS["spoonRestX"], 0.3)  # local to "Parent", which sits at (0, 3)
PARENT_AT = (0, 3.0)
TIP = (0, 0.74)  # the spoon's bowl, local to the spoon (turned bowl-down)
BOX = 0.26


def guide(kind, size, name, active=True):
    """A check group: small trigger boxes along the piece, in tracing order."""
    w, h = size
    pts = []
    if kind.startswith("bar"):
        n = 6
        pts = [(-w * 0.4 + i * (w * 0.8) / (n - 1), 0) for i in range(n)]
    else:
        import math
        r = min(w, h) * 0.28
        n = 7
        pts = [(r * math.cos(math.pi / 2 - 2 * math.pi * i / n), r * math.sin(math.pi / 2 - 2 * math.pi * i / n))
               for i in range(n)]
    kids = [obj(f"g{i}", (round(x, 3), round(y, 3), 0), [box((BOX, BOX))]) for i, (x, y) in enumerate(pts)]
    return obj(name, (0, 0, 0), children=kids, active=active)


def piece(k, kind, size, colour, pos, order, check):
    icing = obj(f"Icing{k}", (0, 0, -0.01), [spr(f"cookies/icing_{kind}_{colour}", size, order + 1, mask=INSIDE)])
    return obj(f"Piece{k}", (round(pos[0], 4), round(pos[1], 4), 0), [spr(f"cookies/piece_{kind}", size, order)],
               children=[icing, check])


BITE_EDGE = 45  # above every cookie and its decorations, below the cream line, tools and buttons


def piece_path(k):
    """Where icing piece K sits: the fourth under the base (it must outlive "cake")."""
    return "cake-base/Piece3" if k == 3 else f"cake/Piece{k}"


def cookie_board():
    """The loose cookies ("cake") and the board ("cake-base") with the fourth
    cookie, the red one for the knife (B0) and the decorations it shows."""
    bx, by = BASE_AT
    pieces_loose = []
    piece3 = None
    for k, (kind, size, spot, colour) in enumerate(PIECES):
        check = guide(kind, size, f"Check{k}")
        p = piece(k, kind, size, colour, spot, 10 + 2 * k, check)
        if k == 3:
            p["position"] = [round(spot[0] - bx, 4), round(spot[1] - by, 4), 0]
            piece3 = p
        else:
            pieces_loose.append(p)
    b0 = obj("B0", (round(B0_AT[0] - bx, 4), round(B0_AT[1] - by, 4), 0),
             [spr("cookies/sign_red", (1.1, 1.1), 31), box((0.9, 0.9))], tag="B0", children=[
                 obj("SignCookie", (0, 0, 0.01), [spr("cookies/sign_cookie", (1.1, 1.1), 30, color=[1, 1, 1, 0])]),
                 obj("Redin1", (0, 0, -0.01), [spr("cookies/red_sugar", (1.25, 1.25), 32)]),
                 obj("Icing5", (0, 0, -0.02), [spr("cookies/icing_sign_blue", (1.1, 1.1), 33, mask=INSIDE)]),
                 guide("round", (1.1, 1.1), "Check5", active=False),
             ])
    deco = [obj(n, (0, round(-by, 4), -0.05), [spr(s, (2.4, 4.2), o, enabled=False)])
            for n, s, o in (("BlackDecoObj", "cookies/deco_black_face", 41), ("white-cake", "cookies/deco_white_pearls", 42),
                            ("RedChange", "cookies/deco_red_hearts", 43))]
    base = obj("cake-base", (bx, by, 0), [spr("cookies/board", (2.8, 0.84), 5)], children=[piece3, b0] + deco)
    return obj("cake", children=pieces_loose), base


def icing_spoon():
    """The icing spoon the child draws with: its frame ("Parent") takes the
    drag, the tip carries the check."""
    tip = obj("Tip", (TIP[0], TIP[1], 0), [box((0.22, 0.22)), {
        "type": "CompleteCheck", "nextObj": "CookieCreaming", "nextEvent": "Done1",
        "completeCheckGO": "cake/Piece0/Check0"}])
    spoon = obj("Spoon", (SPOON_REST[0], SPOON_REST[1], 0), [spr("cookies/spoon_white", (0.8, 2.4), 70)],
                rot=180, children=[tip])
    return obj("Parent", (PARENT_AT[0], PARENT_AT[1], -0.3), [
        box((1.0, 2.4), offset=SPOON_REST), {
            "type": "DragDrop2D", "line": "Line", "lineParent": "Lines", "startingPoint": "Parent/Spoon/Tip",
            "startWidth": 0.2, "endWidth": 0.2, "threshold": 0.001, "lineDrawArea": "DrawArea"}],
        children=[spoon])


def decoration_panels():
    """The three colour tabs down the left and, on the right, the two
    decorations of the chosen colour."""
    def tab(i, sprite, y):
        return obj(f"Tab{i}", (-2.35, y, -0.1), [
            {"type": "UIImage", "sprite": sprite, "size": [1.0, 1.0], "sortingOrder": 2},
            box((1.0, 1.0)), press("CookieCreaming", "EnablePanels", arg=i)])

    def choice(method, i, sprite, y):
        return obj(f"{method}{i}", (2.35, y, -0.1), [
            {"type": "UIImage", "sprite": sprite, "size": [1.1, 1.1], "sortingOrder": 3},
            box((1.1, 1.1)), press("CookieCreaming", method, arg=i)])

    panels = [
        obj("PanelBlack", children=[choice("Blackmethod", 0, "cookies/pick_black_face", 0.9),
                                    choice("Blackmethod", 1, "cookies/pick_black_chips", -0.4)]),
        obj("PanelWhite", active=False, children=[choice("whitemethod", 0, "cookies/pick_white_pearls", 0.9),
                                                  choice("whitemethod", 1, "cookies/pick_white_snow", -0.4)]),
        obj("PanelRed", active=False, children=[choice("Redmethod", 0, "cookies/pick_red_hearts", 0.9),
                                                choice("Redmethod", 1, "cookies/pick_red_cherry", -0.4)]),
    ]
    return obj("BtnPanel", active=False, children=[
        tab(0, "cookies/tab_black", 1.3), tab(1, "cookies/tab_white", 0.15), tab(2, "cookies/tab_red", -1.0)] + panels)


def eat_row():
    """The eating step: the area a bite lands in and the end row (home,
    replay, rate), where every line has it, along the top right of the pause
    button: clear of the cookies, the Next arrow and the banner."""
    def end_button(name, sprite, handler, x, no_hint=False):
        comps = [spr(sprite, (0.95, 0.95), 85), box((0.95, 0.95)), press("CookieCreaming", handler), pulse()]
        return obj(name, (x, END_ROW_Y, -1), comps + ([hint(skip=True)] if no_hint else []))

    return obj("Eat", active=False, children=[
        obj("EatArea", (-0.45, -0.55, -0.5), [box((3.5, 5.9)), {"type": "EatScript1"}, hint(at="cake")]),
        end_button("hoome", "ui/btn_home", "home", -0.15),
        end_button("replay", "ui/btn_replay", "replay", 1.05),
        end_button("rateus", "ui/btn_rate", "rate", 2.25, no_hint=True),
    ])


def cookie_creaming():
    """The CookieCreaming script's fields: the checks and icings of each
    cookie, the bowl and spoon looks, the decorations and their panels."""
    return obj("CookieCreaming", comps=[{
        "type": "CookieCreaming", "Parent": "Parent", "Lineparent": "Lines",
        "ColliderAll": [piece_path(1) + "/Check1", piece_path(2) + "/Check2", piece_path(3) + "/Check3",
                        piece_path(4) + "/Check4", "cake-base/B0/Check5"],
        "CreamSp": [piece_path(k) + f"/Icing{k}" for k in range(5)] + ["cake-base/B0/Icing5"],
        "INObjs": [piece_path(k) for k in range(5)],
        "ChangeBowls": ["cookies/bowl_pink", "cookies/spoon_pink", "cookies/bowl_blue", "cookies/spoon_blue"],
        "BlackDeco": ["cookies/deco_black_face", "cookies/deco_black_chips"],
        "WhiteDeco": ["cookies/deco_white_pearls", "cookies/deco_white_snow"],
        "redDeco": ["cookies/deco_red_hearts", "cookies/deco_red_cherry"],
        "AllPanels": ["Canvas/BtnPanel/PanelBlack", "Canvas/BtnPanel/PanelWhite", "Canvas/BtnPanel/PanelRed"],
        "BtnPanel": "Canvas/BtnPanel", "Eat": "Eat"}])


def cookies4():
    cookies, board = cookie_board()
    objects = camera_and_room(table_y=-3.0, bg="backgrounds/bg_kitchen_bare")
    objects += [
        obj("DrawArea", (0, 0, 0), children=[obj("BL", (-5.0, -4.0, 0)), obj("TR", (1.4, 2.5, 0))]),
        obj("Line", (0, 0, 0), [{"type": "LineRenderer", "startWidth": 0.2, "endWidth": 0.2,
                                 "color": [1, 0.98, 0.94, 1], "sortingOrder": 60}]),
        obj("Lines"),
        obj("Rack", (RACK_AT[0], RACK_AT[1], 0.5), [spr("cookies/cooling_rack", RACK_SIZE, 4)]),
        cookies,
        board,
        obj("cream-bowl", (SPOTS["creamBowlX"], 3.1, 0), [spr("cookies/bowl_white", (1.6, 1.1), 65)]),
        icing_spoon(),
        obj("knifeCookies", (6.5, 1.0, -0.4), [spr("kitchen/knife", (2.4, 0.6), 75), box(touch((1.6, 0.35)), offset=(0.3, 0)),
                                                {"type": "KnifeCol"}] + KNIFE_DRAG,
            children=[obj("Blade", (0.35, 0, 0))]),
        obj("KnifePart", (B0_AT[0], B0_AT[1], -0.6), [particles("crumbs", [0.88, 0.28, 0.37, 1], count=20, loop=True),
                                                      audio("cutting", loop=True)]),
        obj("Red", (B0_AT[0], B0_AT[1], -0.05), [spr("cookies/red_sugar", (1.1, 1.1), 34)]),
        obj("btn_NEXT", (4.6, -2.8, -1), [spr("ui/btn_next", (0.9, 0.9), 80), box((0.9, 0.9)),
                                          press("CookieCreaming", "EatingMethod"), pulse()], mirror=True),
        obj("eatagain", (-4.6, EAT_AGAIN_AT[1], -1), [spr("cookies/btn_eatagain", (1.3, 1.3), 85), box((1.3, 1.3)),
                                                      press("CookieCreaming", "EatAgain"), pulse()], mirror=True),
        obj("Canvas", comps=[{"type": "UICanvas", "sortingOrder": 100}], children=[decoration_panels()], mirror=False),
        eat_row(),
        obj("AlbumCanvas", (0, 0, -3), [{"type": "UICanvas", "sortingOrder": 105}],
            children=album_camera("AlbumCanvas", "cookies", ["cake", "cake-base"])),
        # The bite: a hole through the cookies (the board, below its range, stays whole) and its rim.
        obj("DepthMask", (-20, 0, 0), [{"type": "SpriteMask", "sprite": "cookies/bite", "size": [0.9, 0.9],
                                        "customRange": True, "backSortingOrder": 6, "frontSortingOrder": BITE_EDGE,
                                        "baked": True}],
            children=[obj("Edge", (0, 0, 0), [spr("cookies/bite_edge", (1.125, 1.125), BITE_EDGE, mask=OUTSIDE)])]),
        obj("ContainerB"),
        obj("ToppingParentEat"),
        obj("cream_s", comps=[audio("squish", loop=True)]),
        cookie_creaming(),
    ]
    write("Cookies4", objects + overlays(),
          "cookie line: ice six parts with the spoon, scrape the red cookie with the knife, decorate, eat")


# the knife follows the finger and returns to where it was picked up
KNIFE_DRAG = [{"type": "Drag"}]


if __name__ == "__main__":
    cookies1()
    cookies2()
    cookies3()
    cookies4()
    print("cookie scenes written")
