"""The mixing kitchen and the oven: what lies in the bowl, the streams that
pour into it, the batter being mixed, the egg crack, the mixers, the recipe
scroll and the oven's knob, glow and bar. Collection "mixing".

Bowl contents share the kitchen bowl's 300x200 canvas (draw them between
kitchen/bowl_back and kitchen/bowl)."""
from sprites.bowl import RIM_CX, RIM_CY, pool
from sprites.ingredients import EGG
from sprites.style import *  # noqa: F401,F403
from sprites.utensils import mixer_beater, mixer_body


def mound(c, cx, cy, w, h, fill, dots=None, rng=None):
    c.path(f"M{f(cx - w / 2)},{f(cy)} C{f(cx - w / 3)},{f(cy - h)} {f(cx + w / 3)},{f(cy - h)} {f(cx + w / 2)},{f(cy)} "
           f"Q{f(cx)},{f(cy + h * 0.25)} {f(cx - w / 2)},{f(cy)} Z", fill=fill, sw=4)
    if dots:
        for _ in range(9):
            c.circle(rng.uniform(cx - w / 3, cx + w / 3), rng.uniform(cy - h * 0.6, cy - 4), 3, fill=dots, stroke=None)


@sprite("mixing", "layer_milk", 300, 200)
def layer_milk(c):
    pool(c, "#f4f8ff", WHITE, depth=22)
    c.shine(RIM_CX + 40, RIM_CY + 34, 30, 5, rot=4, op=0.8)


@sprite("mixing", "layer_oil", 300, 200)
def layer_oil(c):
    c.ellipse(RIM_CX + 36, RIM_CY + 32, 52, 12, fill=BUTTER, sw=4)
    c.shine(RIM_CX + 28, RIM_CY + 29, 18, 3, rot=0, op=0.9)


@sprite("mixing", "layer_flour", 300, 200)
def layer_flour(c):
    mound(c, RIM_CX - 30, RIM_CY + 40, 150, 44, CREAM)
    c.shine(RIM_CX - 50, RIM_CY + 22, 18, 5, rot=-10, op=0.9)


@sprite("mixing", "layer_powder", 300, 200)
def layer_powder(c):
    mound(c, RIM_CX + 50, RIM_CY + 38, 90, 30, WHITE, dots=SKY_L, rng=random.Random(3))


@sprite("mixing", "layer_sugar", 300, 200)
def layer_sugar(c):
    mound(c, RIM_CX + 10, RIM_CY + 30, 110, 34, "#f7fbff")
    for x, y in ((-20, 18), (6, 10), (30, 16), (-4, 24), (20, 24)):
        c.rect(RIM_CX + x - 5, RIM_CY + y - 5, 10, 10, rx=2, fill=WHITE, sw=2.5)


@sprite("mixing", "layer_butter", 300, 200)
def layer_butter(c):
    c.path(f"M{RIM_CX - 70},{RIM_CY + 20} L{RIM_CX - 20},{RIM_CY + 20} L{RIM_CX - 6},{RIM_CY + 10} "
           f"L{RIM_CX - 56},{RIM_CY + 10} Z", fill=BUTTER_L, sw=4)
    c.rect(RIM_CX - 70, RIM_CY + 20, 50, 26, rx=4, fill=BUTTER, sw=4)
    c.path(f"M{RIM_CX - 20},{RIM_CY + 20} L{RIM_CX - 6},{RIM_CY + 10} L{RIM_CX - 6},{RIM_CY + 34} "
           f"L{RIM_CX - 20},{RIM_CY + 46} Z", fill=BUTTER_D, sw=4)


def yolk(c, cx, cy):
    c.ellipse(cx, cy, 30, 13, fill=WHITE, sw=4)
    c.circle(cx + 2, cy - 3, 11, fill=BUTTER_D, sw=4)
    c.shine(cx - 2, cy - 7, 4, 2, op=0.9)


@sprite("mixing", "layer_yolk_a", 300, 200)
def layer_yolk_a(c):
    yolk(c, RIM_CX - 42, RIM_CY + 26)


@sprite("mixing", "layer_yolk_b", 300, 200)
def layer_yolk_b(c):
    yolk(c, RIM_CX + 40, RIM_CY + 30)


@sprite("mixing", "layer_vanilla", 300, 200)
def layer_vanilla(c):
    c.ellipse(RIM_CX + 4, RIM_CY + 28, 26, 9, fill=CHOC_L, sw=4)
    c.shine(RIM_CX - 2, RIM_CY + 25, 8, 2, rot=0, op=0.8)


BATTERS = {
    "unicorn": (PINK_L, PINK, "#ffc4dd"),
    "frozen": (MINT_L, MINT, SKY_L),
    "berry": (LAV_L, LAV, "#f3c2e8"),
    "cream": (CREAM, BUTTER_L, WHITE),
}

for _key, (_top, _deep, _streak) in BATTERS.items():
    def _draw(c, top=_top, deep=_deep, streak=_streak):
        pool(c, deep, top, depth=6)
        cy = RIM_CY + 20
        for i, (dx, w) in enumerate(((-70, 60), (-10, 70), (40, 56))):
            c.path(f"M{RIM_CX + dx - w / 2},{cy + (i % 2) * 6} q{w / 4},-9 {w / 2},0 q{w / 4},9 {w / 2},0",
                   fill=None, stroke=streak, sw=6, opacity=0.9)
    sprite("mixing", f"batter_{_key}", 300, 200)(_draw)


@sprite("mixing", "swirl", 200, 200, sw=5)
def swirl(c):
    pts = []
    for i in range(120):
        a = i * 0.16
        r = 6 + i * 0.72
        pts.append((100 + r * math.cos(a), 100 + r * math.sin(a)))
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)
    c.path(d, fill=None, stroke=WHITE, sw=9, opacity=0.85)


@sprite("mixing", "lumps", 300, 200)
def lumps(c):
    # what is left of the layers while the mixer starts: blobs of each
    for (dx, dy, r, col) in ((-60, 22, 16, CREAM), (-20, 30, 12, BUTTER_D), (24, 20, 14, WHITE),
                             (60, 30, 12, BUTTER), (0, 14, 10, CHOC_L)):
        c.ellipse(RIM_CX + dx, RIM_CY + dy, r * 1.5, r * 0.8, fill=col, sw=4)


def stream(c, col, dots=None):
    w, h = c.w, c.h
    c.rect(4, h / 2 - 9, w - 8, 18, rx=9, fill=col, sw=4)
    c.rect(12, h / 2 - 5, w - 40, 4, rx=2, fill=WHITE, stroke=None, opacity=0.6)
    if dots:
        for x in range(20, w - 20, 26):
            c.circle(x, h / 2 + (6 if (x // 26) % 2 else -6), 4, fill=dots, stroke=None)


@sprite("mixing", "stream_milk", 300, 40, sw=4)
def stream_milk(c):
    stream(c, "#f4f8ff")


@sprite("mixing", "stream_powder", 300, 40, sw=4)
def stream_powder(c):
    for x in range(12, 290, 18):
        c.circle(x, 20 + (5 if (x // 18) % 2 else -5), 6, fill=CREAM, sw=3)


@sprite("mixing", "stream_sugar", 300, 40, sw=3)
def stream_sugar(c):
    for x in range(12, 290, 16):
        c.rect(x - 4, 16 + (6 if (x // 16) % 2 else -4), 8, 8, rx=2, fill=WHITE, sw=2.5)


@sprite("mixing", "stream_batter", 300, 40, sw=4)
def stream_batter(c):
    stream(c, "#ffe6a8")


@sprite("mixing", "vanilla_bottle", 80, 170, sw=5)
def vanilla_bottle(c):
    c.rect(10, 60, 60, 104, rx=16, fill=CHOC_L)
    c.rect(18, 92, 44, 44, rx=10, fill=CREAM, sw=4)
    c.el("ellipse", CHOC, cx=40, cy=114, rx=6, ry=14, sw=3, transform="rotate(25 40 114)")
    c.rect(26, 30, 28, 34, rx=6, fill=CHOC_L)
    c.rect(20, 8, 40, 26, rx=8, fill=PINK)
    c.face(40, 76, 0.5)
    c.shine(20, 120, 3, 14, rot=0, op=0.8)


@sprite("mixing", "vanilla_cap", 80, 170, sw=5)
def vanilla_cap(c):
    c.rect(20, 8, 40, 26, rx=8, fill=PINK)
    c.shine(32, 15, 8, 3, rot=0, op=0.8)


@sprite("mixing", "salt_shaker", 90, 150, sw=5)
def salt_shaker(c):
    c.path("M14,50 C14,30 76,30 76,50 L80,132 C80,142 72,146 62,146 L28,146 C18,146 10,142 10,132 Z", fill=WHITE)
    c.path("M16,40 C20,10 70,10 74,40 Z", fill=STEEL)
    for x, y in ((34, 26), (45, 20), (56, 26)):
        c.circle(x, y, 3, fill=INK, stroke=None)
    c.rect(22, 96, 46, 30, rx=10, fill=SKY_L, sw=4)
    c.face(45, 72, 0.6)
    c.shine(20, 100, 3, 14, rot=0, op=0.8)


@sprite("mixing", "powder_tin", 120, 150)
def powder_tin(c):
    cylinder(c, 60, 34, 100, 104, 14, SKY, SKY_L)
    c.rect(22, 66, 76, 48, rx=12, fill=WHITE, sw=4)
    c.circle(60, 90, 12, fill=BUTTER, sw=3.5)
    c.face(60, 54, 0.55)
    c.shine(22, 96, 4, 16, rot=0, op=0.8)


@sprite("mixing", "sugar_scoop", 130, 170, sw=5)
def sugar_scoop(c):
    # the scoop that sticks out of the sugar jar; hidden once it pours
    c.rect(84, 0, 14, 50, rx=6, fill=WOOD)
    c.ellipse(91, 56, 20, 12, fill=WOOD_L)


def egg_half(c, top):
    if top:
        c.path("M10,60 C10,22 26,6 40,6 C54,6 70,22 70,60 L60,52 L50,62 L40,52 L30,62 L20,52 Z", fill=EGG)
        c.shine(26, 24, 5, 9, rot=20, op=0.9)
    else:
        c.path("M10,40 C10,78 26,96 40,96 C54,96 70,78 70,40 L60,48 L50,38 L40,48 L30,38 L20,48 Z", fill=EGG)


@sprite("mixing", "egg_top", 80, 100, sw=5)
def egg_top(c):
    egg_half(c, True)


@sprite("mixing", "egg_bottom", 80, 100, sw=5)
def egg_bottom(c):
    egg_half(c, False)


@sprite("mixing", "yolk", 80, 80, sw=4)
def yolk_drop(c):
    c.path("M40,8 C52,24 66,38 66,52 C66,66 54,74 40,74 C26,74 14,66 14,52 C14,38 28,24 40,8 Z", fill=WHITE)
    c.circle(40, 54, 14, fill=BUTTER_D)
    c.shine(35, 49, 4, 2.5, op=0.9)


def hand_mixer(c, body, beaters_blur):
    for x in (96, 136):
        c.rect(x - 5, 118, 10, 62, rx=4, fill=STEEL_D)
        if beaters_blur:
            c.ellipse(x, 196, 28, 18, fill=STEEL_L, sw=4, opacity=0.85)
            c.path(f"M{x - 20},{190} q20,12 40,0 M{x - 18},{202} q18,-10 36,0", fill=None, stroke=STEEL_D, sw=3)
        else:
            mixer_beater(c, x)
    mixer_body(c, body)
    c.shine(50, 82, 12, 6, rot=-40, op=0.7)
    c.face(118, 100, 0.9, wink=beaters_blur)
    if beaters_blur:
        for x, y in ((30, 170), (206, 164)):
            c.path(f"M{x},{y} l-10,6 M{x},{y + 12} l-12,0", fill=None, sw=4)


@sprite("mixing", "mixer_pink", 240, 220)
def mixer_pink(c):
    hand_mixer(c, PINK, False)


@sprite("mixing", "mixer_pink_on", 240, 220)
def mixer_pink_on(c):
    hand_mixer(c, PINK, True)


@sprite("mixing", "mixer_mint", 240, 220)
def mixer_mint(c):
    hand_mixer(c, MINT, False)


@sprite("mixing", "mixer_mint_on", 240, 220)
def mixer_mint_on(c):
    hand_mixer(c, MINT, True)


@sprite("mixing", "choice_bubble", 140, 140, sw=5)
def choice_bubble(c):
    c.circle(70, 70, 62, fill=WHITE)
    c.circle(70, 70, 52, fill=None, stroke=LAV_L, sw=8)


@sprite("mixing", "recipe_page", 500, 700)
def recipe_page(c):
    # Plain paper below the header: each line brings its own picture, name
    # and tick box, so the page fits four lines or eight.
    c.rect(10, 10, 480, 680, rx=26, fill=CREAM)
    # The header leaves the right of its row to the close button.
    c.rect(40, 30, 330, 80, rx=24, fill=PINK_L, sw=5)
    c.path(heart_d(205, 70, 22), fill=PINK, sw=4)
    for x in (95, 315):
        c.path(twinkle_d(x, 70, 16), fill=BUTTER, sw=3.5)


@sprite("mixing", "recipe_cover", 320, 85, sw=0)
def recipe_cover(c):
    c.rect(0, 0, 320, 85, fill=CREAM, stroke=None)


@sprite("mixing", "recipe_roll", 560, 80)
def recipe_roll(c):
    c.rect(20, 14, 520, 52, rx=26, fill=PEACH_L)
    for x in (20, 540):
        c.circle(x, 40, 22, fill=PINK)
        c.circle(x, 40, 8, fill=PINK_D, stroke=None)
    c.shine(200, 26, 120, 5, rot=0, op=0.7)


@sprite("mixing", "recipe_box", 60, 60, sw=5)
def recipe_box(c):
    c.rect(8, 8, 44, 44, rx=12, fill=WHITE)
    c.rect(15, 15, 30, 30, rx=8, fill=None, stroke=PEACH_L, sw=4)


@sprite("mixing", "recipe_tick", 70, 70)
def recipe_tick(c):
    # A fat green tick that spills over its box, as a grown-up would tick it.
    d = "M14,36 L29,52 L58,16"
    c.path(d, fill=None, stroke=INK, sw=22)
    c.path(d, fill=None, stroke=GREEN, sw=12)
    c.path("M17,34 L28,45", fill=None, stroke=WHITE, sw=3.5)


@sprite("mixing", "recipe_book", 110, 110, sw=5)
def recipe_book(c):
    c.rect(12, 14, 86, 84, rx=14, fill=PINK)
    c.rect(24, 14, 74, 74, rx=10, fill=CREAM)
    c.rect(12, 14, 18, 84, rx=8, fill=PINK_D)
    c.path(heart_d(62, 46, 14), fill=PINK, sw=3.5)
    c.line(40, 72, 86, 72, stroke=PEACH, sw=5)


@sprite("mixing", "hint_arrow", 300, 120, sw=5)
def hint_arrow(c):
    for i, x in enumerate(range(20, 230, 42)):
        c.circle(x, 70 - i * 8, 10, fill=BUTTER_L)
    c.poly([(236, 10), (290, 20), (252, 62)], fill=BUTTER)


@sprite("mixing", "oven_glow", 260, 140, sw=0)
def oven_glow(c):
    for r, op in ((1.0, 0.35), (0.75, 0.4), (0.5, 0.5)):
        c.el("ellipse", "#ffb36b", stroke=None, cx=130, cy=70, rx=125 * r, ry=66 * r, opacity=op)


def knob(c, on):
    c.circle(50, 50, 44, fill=WHITE)
    c.circle(50, 50, 34, fill=RED if on else STEEL_L, sw=5)
    c.circle(84, 14, 9, fill=RED if on else STEEL, sw=4)


@sprite("mixing", "knob_off", 100, 100, sw=5)
def knob_off(c):
    knob(c, False)


@sprite("mixing", "knob_on", 100, 100, sw=5)
def knob_on(c):
    knob(c, True)


@sprite("mixing", "knob_dial", 100, 100, sw=5)
def knob_dial(c):
    c.rect(44, 14, 12, 40, rx=6, fill=INK, stroke=None)
    c.circle(50, 50, 9, fill=INK, stroke=None)


@sprite("mixing", "egg_plate", 220, 70, sw=5)
def egg_plate(c):
    c.ellipse(110, 40, 100, 22, fill=WHITE)
    c.ellipse(110, 36, 74, 12, fill=SKY_L, stroke=None)
