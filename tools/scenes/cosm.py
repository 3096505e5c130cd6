#!/usr/bin/env python3
"""Writes the cosmetics line's scenes (content/scenes/Lipstick.json,
NailPolish.json, Moulding.json, CosmeticsEnd.json). Standard library only and
deterministic: rerun after a change and commit what it wrote.

World: the camera sees x -3..3, y -4.5..4.5. The pause button sits top left,
the banner strip along the bottom (y below -3.7), so nothing a child needs
goes there."""
from common import audio, bob, box, camera, hint, obj, overlays, press, pulse, spr, write

C = "cosmetics/"
SHADES = ["pink", "red", "lav", "peach"]
STROKE = {"pink": "#ff9ec7", "red": "#ff6b7f", "lav": "#c9b3ff", "peach": "#ffc3a0"}
# The brush (1.05 x 2.31, a 150 x 330 canvas) and its tip: the tip sprite is
# the canvas's top 84 px, so its centre, where the strokes start and the
# check touches, is (165 - 42) px above the brush's centre.
TIP_SIZE = (1.05, round(2.31 * 84 / 330, 3))
TIP_Y = round(2.31 * (165 - 42) / 330, 3)


def box3d(size, center=None, enabled=True):
    c = {"type": "BoxCollider3D", "size": list(size)}
    if center:
        c["center"] = list(center)
    if not enabled:
        c["enabled"] = False
    return c


def button(name, pos, sprite, target, handler, arg=None, size=1.3, active=True, enabled=True,
           canvas_order=3, mirror=None):
    return obj(name, pos, [
        {"type": "UIImage", "sprite": sprite, "size": [size, size], "sortingOrder": canvas_order},
        box((size, size)), press(target, handler, arg, enabled)], active=active, mirror=mirror)


def background(extra=None):
    return obj("Background", (0, 0, 1), [spr("backgrounds/bg_kitchen", (6, 9), -100)],
               children=extra)


HAND_Y = 0.15  # the hint hands bob to this height and back


def hint_hand(name, pos, enabled=True):
    c = spr("ui/hint_hand", (0.9, 1.12), 90, enabled=enabled)
    return obj(name, pos, [c, bob(HAND_Y)])


def sounds():
    clips = ["pop", "sparkle", "squish", "pop", "sparkle", "whoosh"]
    return obj("Sounds", children=[obj(f"Sound{i}", comps=[audio(c)]) for i, c in enumerate(clips)])


def scene(objects, comment):
    """A scene's objects with the pause panel and feedback, and its comment line."""
    return objects + overlays(), comment


def placeholders(prefix, n, comps=None):
    return [obj(f"{prefix}{i}", comps=comps, active=False) for i in range(n)]


# ---------------------------------------------------------------- Lipstick
LIP = "Masking"  # the lipstick scene's script object
LIP_AT, LIP_K = (-0.45, -0.3), 1.15  # where the lipstick stands; its canvas is 2 x 4.2 units at scale 1
LIP_SIZE = (2 * LIP_K, 4.2 * LIP_K)


def lip_px(x, y):
    """A point of the 200 x 420 px lipstick canvas, local to the lipstick
    (the bullet spans px x 52..148, y 40..250)."""
    return ((x - 100) / 100 * LIP_K, (210 - y) / 100 * LIP_K)


def lip_layers():
    """The nine colour layers the script swaps: 5 is the bare bullet, 6 the
    first paint; the rest wait hidden."""
    layers = []
    for i in range(9):
        if i == 5:
            layers.append(obj("Layer5", comps=[spr(C + "lip_base", LIP_SIZE, 6, mask=1)]))
        elif i == 6:
            layers.append(obj("Layer6", comps=[spr(C + "lip_bullet_pink", LIP_SIZE, 7, enabled=False,
                                                   mask=1)]))
        else:
            layers.append(obj(f"Layer{i}", active=False, comps=[spr(C + "lip_base", LIP_SIZE, 1, enabled=False)]))
    return layers


def lip_mask(name, back, front, active=True):
    return obj(name, active=active, comps=[{"type": "SpriteMask", "sprite": C + "lip_mask", "size": list(LIP_SIZE),
                                            "customRange": True, "backSortingOrder": back,
                                            "frontSortingOrder": front}])


def lip_shapes():
    """The four shapes the script can show; only the lipstick (the third) is
    drawn: case, guide, colour layers, the pieces it gets, the stroke masks."""
    children = [
        obj("Case", comps=[spr(C + "lip_case", LIP_SIZE, 5)]),
        obj("Guide", comps=[spr(C + "lip_guide", LIP_SIZE, 5)]),
        *lip_layers(),
        obj("BottoMain", comps=[spr(C + "lip_cap", LIP_SIZE, 9, enabled=False)]),
        obj("Mid", comps=[spr(C + "lip_ring", LIP_SIZE, 9, enabled=False)]),
        obj("Top", comps=[spr(C + "lip_jewel", LIP_SIZE, 9, enabled=False)]),
        lip_mask("StrokeMask", 60, 60),
        lip_mask("CandyMask", 10, 59, active=False),
    ]
    cx, cy = lip_px(100, 150)

    def unused(name):
        return obj(name, active=False, comps=[box3d((1, 1, 1), enabled=False), {"type": "EatRect", "enabled": False}])

    lipstick = obj("LipstickShape", (LIP_AT[0], LIP_AT[1], 0), active=False, children=children,
                   comps=[box3d((1.3, 2.6, 1), center=(round(cx, 3), round(cy, 3), 0), enabled=False),
                          {"type": "EatRect", "enabled": False}])
    return [unused("Shape0"), unused("Shape1"), lipstick, unused("Shape3")]


def lip_check_boxes():
    """The check groups, one per shape pass; Group4 is a 4 x 3 grid over the
    bullet that the brush's tip must touch."""
    bx0, by0 = lip_px(60, 230)
    bx1, by1 = lip_px(140, 70)
    grid = []
    for r in range(4):
        for cidx in range(3):
            x = bx0 + (bx1 - bx0) * (cidx + 0.5) / 3
            y = by0 + (by1 - by0) * (r + 0.5) / 4
            grid.append(obj(f"Box{r}{cidx}", (round(x, 3), round(y, 3), 0), [box((0.28, 0.28))]))
    groups = []
    for g in range(7):
        if g == 4:
            groups.append(obj("Group4", (LIP_AT[0], LIP_AT[1], 0), children=grid, active=False))
        else:
            groups.append(obj(f"Group{g}", children=[obj("Box", comps=[box((0.2, 0.2))])], active=False))
    return groups


def lip_brush():
    """The brush the child paints with (waiting off the right edge), its tip
    carrying the check, the area it draws in and the stroke it leaves."""
    tool = obj("ToolParent", (7, -1.3, 0), [
        spr(C + "brush", (1.05, 2.31), 50),
        box((0.9, 2.0), enabled=False),
        {"type": "DragDrop2D", "line": "StrokeTemplate", "lineParent": "Lineparent",
         "startingPoint": "ToolParent/Tip", "startWidth": 0.38, "endWidth": 0.38, "threshold": 0.02,
         "lineDrawArea": "DrawArea"}],
        children=[obj("Tip", (0, TIP_Y, 0), [spr(C + "tip_pink", TIP_SIZE, 51), box((0.3, 0.3)),
                                        {"type": "CompleteCheck", "nextObj": LIP, "nextEvent": "EnablePatternShape3",
                                         "completeCheckGO": "Allcolliders/Group4"}])])
    # The tool is inside the area while its tip can reach the bullet (the
    # bullet's top is 1.63 up, the tip TIP_Y above the tool).
    area = obj("DrawArea", children=[obj("BL", (-2.2, -2.9, 0)), obj("TR", (1.4, 0.95, 0))])
    template = obj("StrokeTemplate", (0, 0, 0), [
        {"type": "LineRenderer", "color": "#ffffff", "sortingOrder": 60, "startWidth": 0.38,
         "endWidth": 0.38, "maskInteraction": 1}])
    return [obj("Lineparent"), area, template, tool]


def lip_piece(name, tag, sprite, pos):
    """A lip piece (cap, ring, jewel) the child drags onto the lipstick."""
    return obj(name, pos, [spr(C + sprite, (1.05, 1.05), 70), box((0.9, 0.9)), {"type": "Drag"}], tag=tag)


def lip_pieces_panel(name, tint):
    """A row of the lip pieces above the lipstick, clear of the band the
    tool's tip sweeps through when it leaves; its close button with it."""
    return obj(name, (1.3, 2.75, 0), active=False, children=[
        obj("Back", (0, 0, 0.1), [spr("ui/panel_small", (3.4, 1.35), 60, color=tint)]),
        lip_piece("Cap", "Lip", "piece_cap", (-1.05, 0, 0)),
        lip_piece("Ring", "Lip1", "piece_ring", (0, 0, 0)),
        lip_piece("Jewel", "Lip2", "piece_jewel", (1.05, 0, 0)),
        obj("Close", (1.3, 0.62, -0.1), [spr("ui/btn_close", (0.7, 0.7), 72), box((0.7, 0.7)),
                                          press(LIP, "CrossBtn", 0)]),
    ])


def lip_decorations():
    return [obj("Decoration0", active=False), obj("Decoration1", active=False),
            lip_pieces_panel("PiecesPanelA", "#ffd3e6"), lip_pieces_panel("PiecesPanelB", "#e8ddff"),
            obj("Decoration4", active=False)]


def lip_canvas():
    """The buttons: the colour pots, the lipstick choice, the candies, next,
    eat and on to the nails."""
    pots = [button(f"Color{i}", (-2.1 + i * 1.4, -2.75, -0.1), C + f"pot_{s}", LIP, "SelectColors", i, size=1.15)
            for i, s in enumerate(SHADES)]
    return obj("Canvas", comps=[{"type": "UICanvas", "sortingOrder": 100}], mirror=False, children=[
        obj("ConePanel", children=pots),
        obj("LipstickSelection", active=False, children=[
            obj("Card", (0, -2.55, 0), [{"type": "UIImage", "sprite": "ui/panel_small", "size": [4.6, 1.7],
                                         "sortingOrder": 1}]),
            button("ChoiceA", (-1.0, -2.55, -0.1), C + "piece_jewel", LIP, "SelectionLipstick", 0, size=1.25),
            button("ChoiceB", (1.0, -2.55, -0.1), C + "piece_cap", LIP, "SelectionLipstick", 1, size=1.25),
        ]),
        obj("CandiesPanel", active=False, children=[
            button(f"Candy{i}", (-1.4 + i * 1.4, -2.75, -0.1), C + g, LIP, "Candiesss", i, size=1.1)
            for i, g in enumerate(["gem_heart", "gem_star", "gem_dot"])]),
        button("NextBtn", (2.15, -2.75, -0.1), "ui/btn_next", LIP, "Next", size=1.2, mirror=True),
        button("Next1", (7, -1.3, -0.1), "ui/btn_play", LIP, "NextEat", size=1.2),
        button("ToNailsBtn", (7, -2.75, -0.1), "ui/btn_next", "Flow", "Next", size=1.25, mirror=True),
    ])


def lip_masking(deco):
    """The Masking script's fields: what it swaps, shows and checks."""
    tips = [C + f"tip_{s}" for s in SHADES]
    bullets = [C + f"lip_bullet_{s}" for s in SHADES]
    return {"type": "Masking",
            "ChangeSps": [f"Shapes/LipstickShape/Layer{i}" for i in range(9)],
            "Lineparent": "Lineparent", "ToolParent": "ToolParent",
            "Allcolliders": [f"Allcolliders/Group{g}" for g in range(7)],
            "Coness": tips + tips[:3] + [C + "tip_pattern"],
            "ConePanel": "Canvas/ConePanel",
            "creams": bullets,
            "PipingBeg": "ToolParent",
            "RoundShape": [],
            "Lipstick": bullets,
            "NailPaint": bullets,
            "AllShapes": ["Shapes/Shape0", "Shapes/Shape1", "Shapes/LipstickShape", "Shapes/Shape3"],
            "outlines": ["Outlines/Outline0", "Outlines/Outline1", "Outlines/Outline2"],
            "DecorationPanels": [f"Decorations/{d['name']}" for d in deco],
            "LipstickSelection": "Canvas/LipstickSelection",
            "Tafian": [C + "gem_heart", C + "gem_star", C + "gem_dot"],
            "NextBtn": "Canvas/NextBtn", "CandiesPanel": "Canvas/CandiesPanel",
            "AllMasks": ["Masks/Mask0", "Masks/Mask1", "Shapes/LipstickShape/CandyMask", "Masks/Mask3"],
            "strokeColors": [STROKE[s] for s in SHADES]}


def lipstick():
    deco = lip_decorations()
    objs = [
        camera(), background([obj("Mat", (0, 0.1, -0.5), [spr(C + "vanity_mat", (5.6, 6.4), -90)])]),
        obj(LIP, comps=[lip_masking(deco)]),
        obj("Flow", comps=[{"type": "CosmeticsFlow", "NextBtn": "Canvas/ToNailsBtn", "waitGone": "Canvas/Next1",
                            "nextX": 2.15, "delay": 3}]),
        obj("Shapes", children=lip_shapes()),
        obj("Masks", children=placeholders("Mask", 4)),
        obj("Allcolliders", children=lip_check_boxes()),
        obj("Outlines", children=placeholders("Outline", 3)),
        obj("Decorations", children=deco),
        *lip_brush(),
        obj("TemplateMain", (-20, 0, 0), [spr(C + "gem_heart", (0.5, 0.5), 11, mask=1)]),
        obj("DepthMask", (-20, 2, 0), [spr(C + "bite", (1.0, 1.0), 80)]),  # 0.8 hole, rim round it
        obj("ContainerA"), obj("ContainerB"),
        obj("click_5", comps=[audio("click_05")]),
        obj("effectsPartical", (LIP_AT[0], 0.6, -0.5), [{"type": "ParticleEmitter", "preset": "confetti"}]),
        obj("Creaming", comps=[audio("squish", loop=True)]),
        obj("cream_s", comps=[audio("squish", loop=True)]),
        lip_canvas(),
    ]
    return scene(objs, "lipstick: two painted passes, the lip pieces, candies, eating (generated by tools/scenes/cosm.py)")


# ---------------------------------------------------------------- NailPolish
def nail_polish():
    N = "NailPolish"
    markers = [obj(f"Marker{i}", (round(-1.6 + i * 0.457, 3), 0, 0), [box3d((0.3, 0.3, 1))], tag="Lip")
               for i in range(8)]
    # The cover hides the sticker sheet; cutting along its dotted line takes it off.
    sheet = obj("Sheet", (0, 0.6, 0), active=False, children=[
        obj("Top", (0, 0, 0), [spr(C + "sheet_cover", (4.4, 3.2), 12)]),
        obj("Dotted", (0, 0, 0), [spr(C + "dotted", (4.2, 0.24), 13)]),
        obj("Coliiders", (0, 0, 0), children=markers),
        obj("Cutter", (-1.9, -2.0, -0.1), [spr(C + "scissors", (1.7, 1.2), 20), box((1.5, 1.1)),
                                           box3d((0.5, 0.5, 1), center=(0.3, 0, 0)), {"type": "Drag"},
                                           {"type": "NailCol", "triggeredObjs": 1, "Coliiders": "Sheet/Coliiders"}]),
    ])
    topmain = obj("Topmain", (0, 0.6, 0), active=False, children=[
        obj("Stickers", (0, 0, 0), [spr(C + "sticker_sheet", (4.2, 3.0), 8)]),
        obj("CenterNaill", (-0.4, 0, -0.05), [spr(C + "nail_plain", (1.1, 1.5), 10), box((1.1, 1.5)),
                                             box3d((1.1, 1.5, 1), enabled=False),
                                             press(N, "NailChange", enabled=False)]),
    ])
    finished = obj("Finished", active=False, children=[
        obj("Backdrop", (0, 0.1, -0.2), [spr(C + "vanity_mat", (5.6, 6.4), 9)]),
        obj("HandNails", (0, 0.6, -0.3), [spr(C + "hand_nails", (3.6, 3.8), 10)]),
        obj("Stars", (0, 0.6, -0.5), [{"type": "ParticleEmitter", "preset": "confetti", "playOnAwake": True}]),
        obj("NextBtn", (2.15, -2.75, -0.4), [spr("ui/btn_next", (1.25, 1.25), 95), box((1.25, 1.25)),
                                            press("Flow", "Next"), pulse()], mirror=True),
    ])
    objs = [
        camera(), background([obj("Mat", (0, 0.1, -0.5), [spr(C + "vanity_mat", (5.6, 6.4), -90)])]),
        obj(N, comps=[{"type": "NailPolishMaking", "BaseMain": "PolishBase",
                       "ChangeSp": [C + "polish_shaken", C + "polish_open", C + "nail_polished"],
                       "MainNail": "Topmain/CenterNaill", "PortionI": ["Sheet", "Topmain"],
                       "PortionII": "Finished"}]),
        obj("Flow", comps=[{"type": "CosmeticsFlow", "NextBtn": "Finished/NextBtn"}]),
        obj("PolishBase", (0, 0.5, 0), [spr(C + "polish_closed", (2.2, 2.8), 10), box((2.0, 2.6)),
                                        press(N, "BaseClick")]),
        hint_hand("Hand", (0.9, -1.3, -0.2)),
        obj("effectsPartical", (0, 0.5, -0.5), [{"type": "ParticleEmitter", "preset": "confetti"}]),
        sheet, topmain, finished,
    ]
    return scene(objs, "nail polish: tap the base three times, cut along the dots, tap the nail (generated by tools/scenes/cosm.py)")


# ---------------------------------------------------------------- Moulding
SOAPS = ["heart", "star", "flower", "heart", "star", "flower"]


def moulding():
    M = "Moulding"
    sheet_y = -0.2
    spots = []
    for i, shape in enumerate(SOAPS):
        x, y = -1.5 + (i % 3) * 1.5, 0.75 if i < 3 else -0.75
        layers = [obj("Base", comps=[spr(C + f"fill_{shape}_pink", (1.1, 1.1), 8, color=[1, 1, 1, 0])]),
                  obj("Cream", comps=[spr(C + f"fill_{shape}_pink", (1.1, 1.1), 9, color=[1, 1, 1, 0])])]
        soap = obj("Soap", comps=[spr(C + f"soap_{shape}", (1.25, 1.25), 7, enabled=False), box3d((1.1, 1.1, 1)),
                                  {"type": "PipingBegCol", "Colors": [C + f"fill_{shape}_{s}" for s in SHADES]}],
                   children=layers)
        spots.append(obj(f"Spot{i}", (x, y, 0), [spr(C + f"imprint_{shape}", (1.25, 1.25), 6, enabled=False)],
                         children=[soap]))
    spot0 = (-1.5, sheet_y + 0.75, 0)
    mould = obj("Mould", spot0, active=False, comps=[box((1.5, 1.9), offset=(0, 0.6)), press(M, "MouldBtn")],
                children=[obj("MouldArt", (0, 0.6, -0.1), [spr(C + "mould_press", (1.7, 2.0), 20)])])
    bar = obj("LoadingBar", (0, 3.0, -0.2), active=False, comps=[
        {"type": "Animator", "controller": "cosm_RollBar", "enabled": False},
        {"type": "StopAni", "NextBtn": None}], children=[
        obj("BarBack", comps=[spr("ui/loading_bar_bg", (3.4, 0.4), 30)]),
        obj("Fill", (-1.7, 0, -0.01), scale=(0, 1), comps=[spr("ui/loading_bar_fill", (3.4, 0.4), 31)])])
    panel = obj("Panel", active=False, children=[
        button(f"Color{i}", (-2.1 + i * 1.4, -2.75, -0.1), C + f"pot_{s}", M, "ColorChange", i, size=1.15)
        for i, s in enumerate(SHADES)])
    objs = [
        camera(), background([obj("Mat", (0, 0.1, -0.5), [spr(C + "vanity_mat", (5.6, 6.4), -90)])]),
        obj(M, comps=[{"type": "Moulding", "Floor": "Floor", "FloorTable": "FlourTable", "Mould": "Mould",
                       "moulditms": [f"Dough1/Spot{i}" for i in range(6)],
                       "Pipingbeg": [C + f"bag_{s}" for s in SHADES], "pipe": "PipingBeg",
                       "PortionII": ["Dough", "Flour"], "PortionIII": ["Dough1", "Mould"], "Panel": "Canvas/Panel"}]),
        obj("Flow", comps=[{"type": "CosmeticsFlow", "NextBtn": "HandOver/NextBtn", "waitGone": "Canvas",
                            "nextX": 2.15, "delay": 2}]),
        obj("Floor"), obj("FlourTable"),
        obj("Flour", (0, -0.3, 0.2), [spr(C + "dough_sheet", (5.0, 3.6), -20, color=[1, 1, 1, 0.35])]),
        obj("Dough", (0, 0, 0), [spr(C + "dough_ball", (2.6, 2.0), 5),
                                 {"type": "Animator", "controller": "cosm_DoughRoll", "enabled": False}]),
        obj("rolling-pil", (0, 1.6, -0.2), [spr("kitchen/rolling_pin", (3.4, 0.85), 25), box((3.2, 0.8)),
                                            {"type": "Drag", "mix3": "Dough", "Bar": "LoadingBar", "Part": "RollFx"}],
            children=[hint_hand("Hand", (0.9, -0.9, -0.1))]),
        obj("RollFx", (0, 0.2, -0.5), [{"type": "ParticleEmitter", "preset": "crumbs", "loop": True},
                                       audio("squish", loop=True)]),
        bar,
        obj("Dough1", (0, sheet_y, 0), active=False, comps=[spr(C + "dough_sheet", (5.2, 3.9), 4)], children=spots),
        mould,
        obj("PipingBeg", (7, 2.45, -0.3), [spr(C + "bag_pink", (1.4, 2.3), 40), box((1.2, 2.0)), {"type": "Drag"}],
            children=[obj("PipeChild", (0, -1.05, 0), [box3d((0.35, 0.35, 1)), box((0.2, 0.2), enabled=False)])]),
        obj("Creaming", comps=[audio("squish", loop=True)]),
        obj("WaterDrip", comps=[audio("pop")]),
        sounds(),
        obj("Canvas", comps=[{"type": "UICanvas", "sortingOrder": 100}], children=[panel], mirror=False),
        obj("HandOver", comps=[{"type": "UICanvas", "sortingOrder": 100}], mirror=False, children=[
            button("NextBtn", (7, -2.75, -0.1), "ui/btn_next", "Flow", "Next", size=1.25, mirror=True)]),
    ]
    return scene(objs, "six little soaps: roll the dough, press the mould six times, fill them with colour "
                       "(generated by tools/scenes/cosm.py)")


# ---------------------------------------------------------------- CosmeticsEnd
def cosmetics_end():
    F = "Flow"
    k = 0.55
    kit = [obj("KitBox", (0, -0.3, 0), [spr(C + "kit_box", (5.2, 3.0), 2)])]
    lip = obj("FinishedLipstick", (-1.6, 0.6, 0), rot=-8, children=[
        obj(n, comps=[spr(C + sp, (2 * k * 2, 4.2 * k * 2), o)]) for n, sp, o in
        [("Case", "lip_case", 5), ("Base", "lip_base", 6), ("Bullet", "lip_bullet_red", 7),
         ("Cap", "lip_cap", 8), ("Ring", "lip_ring", 8), ("Jewel", "lip_jewel", 8)]])
    soaps = [obj(f"Soap{i}", (0.3 + (i % 3) * 0.95, 0.15 - (i // 3) * 0.95, 0), children=[
        obj("Shape", comps=[spr(C + f"soap_{sh}", (0.9, 0.9), 5)]),
        obj("Fill", comps=[spr(C + f"fill_{sh}_{SHADES[i % 4]}", (0.8, 0.8), 6)])])
        for i, sh in enumerate(SOAPS)]
    canvas = obj("Canvas", comps=[{"type": "UICanvas", "sortingOrder": 100}], children=[
        obj("Title", (0, 2.7, -0.01), [{"type": "UIText", "key": "cosmetics.end", "fontSize": 0.42,
                                        "sortingOrder": 2, "color": "#3b2a3a"}]),
        button("HomeBtn", (-1.6, -2.6, -0.1), "ui/btn_home", F, "home", size=1.3),
        button("ReplayBtn", (0, -2.6, -0.1), "ui/btn_replay", F, "replay", size=1.3),
        button("RateBtn", (1.6, -2.6, -0.1), "ui/btn_rate", F, "rate", size=1.3),
    ])
    for b in canvas["children"][1:]:
        b["components"].append(pulse())
    canvas["children"][-1]["components"].append(hint(skip=True))  # rating leads out of play
    objs = [
        camera(), background([obj("Mat", (0, 0.1, -0.5), [spr(C + "vanity_mat", (5.6, 6.4), -90)])]),
        obj(F, comps=[{"type": "CosmeticsFlow"}]),
        obj("Kit", children=kit + [lip, obj("HandNails", (1.55, 1.75, 0), scale=(0.45, 0.45, 1),
                                            comps=[spr(C + "hand_nails", (3.6, 3.8), 4)])] + soaps),
        obj("Confetti", (0, 2.5, -0.5), [{"type": "ParticleEmitter", "preset": "confetti", "playOnAwake": True,
                                          "loop": True}]),
        canvas,
    ]
    return scene(objs, "the cosmetics line's end screen: the finished kit, home, replay and rate "
                       "(generated by tools/scenes/cosm.py)")


def main():
    out = {"Lipstick": lipstick(), "NailPolish": nail_polish(), "Moulding": moulding(),
           "CosmeticsEnd": cosmetics_end()}
    for name, (objects, comment) in out.items():
        write(name, objects, comment)
    print("scenes:", ", ".join(out))


if __name__ == "__main__":
    main()
