"""The effect recipes: button clicks and the kitchens' sounds, made from sox
tones and grains of filtered noise (render.py says what each layer kind does).
Sounds whose grains are scattered draw from one shared seeded sequence, so
they keep their order here."""
from audio.render import Sound, calc, mix, noise, scatter, take, tone

# Eighteen taps for buttons and picking things up. Everything is low-passed
# and short-decayed so repeated tapping never gets shrill.
_CLICKS = {
    "01": ("0.06 sine 1000/420", "fade l 0 0.06 0.055"),
    "02": ("0.08 sine 380/1050", "fade q 0.003 0.08 0.05"),
    "03": ("0.12 pluck C6", "lowpass 5000 fade l 0 0.12 0.1"),
    "04": ("0.10 pluck G5", "lowpass 4000 fade l 0 0.10 0.09"),
    "05": ("0.07 sine 1900 sine mix 760", "lowpass 4000 fade l 0 0.07 0.065"),
    "07": ("0.09 triangle 640:300", "lowpass 2500 fade q 0.002 0.09 0.06"),
    "08": ("0.10 sine 300+1250", "fade h 0.005 0.10 0.05"),
    "09": ("0.15 sine 2092 sine mix 523", "fade l 0 0.15 0.14"),
    "10": ("0.05 sine 1500/650", "fade l 0 0.05 0.045"),
    "11": ("0.07 square 440", "lowpass 1100 lowpass 1100 fade l 0.002 0.07 0.06"),
    "12": ("0.13 pluck E6", "lowpass 6000 fade l 0 0.13 0.12"),
    "14": ("0.06 sine 1900/700", "fade q 0.002 0.06 0.05"),
    "15": ("0.09 sine 1150 sine mix 460", "lowpass 3000 fade l 0 0.09 0.085"),
    "17": ("0.15 sine 3136 sine mix 1568", "lowpass 5000 fade l 0 0.15 0.14"),
    "18": ("0.12 triangle 260/560", "lowpass 1800 fade h 0.004 0.12 0.07"),
}
CLICKS = [Sound(f"click_{nn}", tone(*layers), peak=-4) for nn, layers in _CLICKS.items()] + [
    Sound("click_06", tone("0.04 sine 2600", "fade l 0 0.04 0.038"),
          noise("white", 0.3, 0.02, "bandpass 3200 1.2q fade l 0 0.02 0.018"), peak=-6),
    Sound("click_13", tone("0.05 sine 880", "fade q 0.002 0.05 0.02"),
          tone("0.06 sine 1320", "fade q 0.002 0.06 0.04"), then=True, peak=-5),
    Sound("click_16", tone("0.03 sine 2100", "fade l 0 0.03 0.028"),
          noise("pink", 1.1, 0.03, "bandpass 2000 2q fade l 0 0.03 0.028"), peak=-6),
]


# ---------------------------------------------------------------- scattered grains
def _bubbles(rnd):
    """pour_liquid: random rising bubble bloops."""
    for _ in range(16):
        f = 280 + rnd(420)
        d = f"0.0{4 + rnd(5)}"
        yield tone(f"{d} sine {f}/{f * 2 + 200}", f"fade h 0.005 {d} 0.02", at=0.05 + rnd(1400) / 1000)


def _crumbs(rnd):
    """crunch: a burst of dry crumbly grains."""
    for _ in range(22):
        start, band = f"2.{rnd(900) + 100}", 1200 + rnd(2600)
        yield noise("white", start, 0.012, f"bandpass {band} 1q fade l 0 0.012 0.011", at=rnd(300) / 1000)


def _bite_tail(rnd):
    for _ in range(8):
        start, band = f"4.{rnd(800) + 100}", 1500 + rnd(2000)
        yield noise("white", start, 0.01, f"bandpass {band} 1q fade l 0 0.01 0.009", at=0.06 + rnd(140) / 1000)


_PENTATONIC = ["%22", "%24", "%27", "%29", "%31", "%34", "%36", "%39", "%27", "%31"]


def _pings(rnd):
    """sparkle: high pentatonic bell pings."""
    for i in range(10):
        yield tone(f"0.35 sine {_PENTATONIC[rnd(10)]}", "fade l 0.002 0.35 0.34", at=i * 0.07 + rnd(40) / 1000)


def _taps(rnd):
    """typing: a few uneven soft key taps."""
    t = "0"
    for i in range(7):
        key = tone(f"0.025 sine {1500 + rnd(400)}", "fade l 0 0.025 0.023 vol 0.5")
        yield mix(key, noise("white", f"5.{i + 2}", 0.015, "bandpass 3000 1.5q fade l 0 0.015 0.014"), at=t)
        t = calc(float(t) + 0.07 + rnd(60) / 1000)


# ---------------------------------------------------------------- kitchen sounds
EFFECTS = [
    # hit: soft rubbery thud with a little boing on top
    Sound("hit", tone("0.30 sine 170/55", "fade l 0 0.30 0.28"),
          tone("0.25 sine 160:290", "tremolo 18 40 lowpass 900 fade l 0.004 0.25 0.22 vol 0.5"),
          noise("brown", 0.5, 0.06, "lowpass 500 fade l 0 0.06 0.055"), peak=-2),
    # pour_liquid: low gurgle bed plus rising bubble bloops
    Sound("pour_liquid", noise("brown", 1.0, 1.6, "lowpass 700 tremolo 7 60 fade h 0.15 1.6 0.3"),
          scatter(_bubbles), post="trim 0 1.6 fade h 0.05 1.6 0.25", peak=-3),
    # pour_powder: soft sandy hiss that swells and tails off
    Sound("pour_powder", noise("pink", 2.0, 1.4, "highpass 1800 lowpass 6500 tremolo 13 25 fade h 0.2 1.4 0.5"),
          noise("white", 3.0, 1.4, "bandpass 4500 0.8q tremolo 23 40 fade h 0.3 1.4 0.6 vol 0.5"), peak=-6),
    # crack: three dry shell snaps and a tiny hollow tok
    Sound("crack", *(noise("white", f"0.{i * 2}", 0.018, f"bandpass {2200 + i * 500} 1.5q fade l 0 0.018 0.016",
                           at=f"0.0{i * 3}") for i in (1, 2, 3)),
          tone("0.06 sine 900/500", "fade l 0 0.06 0.055 vol 0.7", at="0.01"), peak=-2),
    # mixer: 2 s whirr loop. 110 Hz and the 10 Hz wobble finish whole cycles in
    # 2 s; the cut starts 0.1 s in to skip filter start-up.
    Sound("mixer", tone("2.3 sawtooth 110", "lowpass 700 lowpass 900 tremolo 10 35"),
          tone("2.3 sine 220", "tremolo 10 50 vol 0.5"), noise("pink", 0.0, 2.3, "bandpass 1200 1q vol 0.35"),
          loop=(0.1, 2.0)),
    # oven_tick: a clockwork tick-tock a second long, which the ovens loop while
    # they bake (a lone tick looped back to back would buzz)
    Sound("oven_tick",
          mix(tone("0.035 sine 3000", "fade l 0 0.035 0.033"),
              noise("white", 4.0, 0.012, "bandpass 4000 2q fade l 0 0.012 0.011"), after="pad 0 1"),
          mix(tone("0.035 sine 2300", "fade l 0 0.035 0.033"),
              noise("white", 4.3, 0.012, "bandpass 3000 2q fade l 0 0.012 0.011"), at="0.5"),
          post="trim 0 1", keep="tick_tock", peak=-6),
    # oven_timer: seven seconds of it, for the plain cake's oven, which plays
    # its tick once for the whole bake
    Sound("oven_timer", *[take("tick_tock")] * 7, then=True, peak=-6),
    # oven_ding: a bell - slightly inharmonic upper partials die away first
    Sound("oven_ding", tone("1.6 sine 1318", "fade t 0.002 1.6 1.58"),
          tone("0.7 sine 5270 sine mix 3960 sine mix 2650", "fade l 0 0.7 0.69"), peak=-2),
    # cutting: three knife chops on a board
    Sound("cutting", *(mix(tone("0.08 sine 240/90", "fade l 0 0.08 0.075"),
                           noise("white", f"1.{i}", 0.03, "bandpass 1800 1q fade l 0 0.03 0.028"),
                           at=f"0.{i * 22}") for i in range(3)), peak=-2),
    Sound("crunch", scatter(_crumbs), noise("brown", 3.3, 0.1, "lowpass 400 fade l 0 0.1 0.09"), peak=-2),
    # bite: a quick chomp - soft thump, then a short crumbly tail
    Sound("bite", tone("0.1 sine 200/80", "fade l 0 0.1 0.09"),
          noise("white", 5.0, 0.07, "bandpass 1400 0.8q fade l 0.005 0.07 0.06"), scatter(_bite_tail), peak=-2),
    # sparkle: scattered pings with a light echo
    Sound("sparkle", scatter(_pings), post="echo 0.8 0.7 90 0.35 trim 0 1.2 fade l 0 1.2 0.3", peak=-3),
    # whoosh: dark noise that brightens as it passes
    Sound("whoosh", noise("pink", 1.5, 0.6, "lowpass 700 fade h 0.1 0.6 0.4"),
          noise("pink", 2.5, 0.6, "bandpass 2500 0.7q fade h 0.35 0.6 0.25"), peak=-4),
    Sound("typing", scatter(_taps), peak=-5),
    # pop: cork-ish bloop
    Sound("pop", tone("0.09 sine 500/1500", "fade q 0.002 0.09 0.07"),
          noise("white", 0.9, 0.01, "lowpass 3000 fade l 0 0.01 0.009"), peak=-3),
    # squish: wet wobbly cream. 1 s loop; 6 Hz wobble and 90 Hz tone are whole
    # cycles so it repeats cleanly while the piping bag is squeezed.
    Sound("squish", noise("brown", 0.2, 1.3, "lowpass 600 tremolo 6 70"), tone("1.3 sine 90", "tremolo 6 80 vol 0.5"),
          loop=(0.1, 1.0)),
]

MIXING = [
    # pour_oil: slow glugs, each a falling hollow bloop over a soft trickle
    Sound("pour_oil", noise("brown", 6.0, 1.6, "lowpass 500 tremolo 4 50 fade h 0.2 1.6 0.4 vol 0.6"),
          *(tone(f"0.16 sine {360 - i * 20}/{170 - i * 10}", "tremolo 30 40 fade h 0.01 0.16 0.08", at=0.1 + i * 0.3)
            for i in range(5)), peak=-3),
    # shake_salt: four quick rattles of grains
    Sound("shake_salt", *(noise("white", f"7.{i}", 0.12, "bandpass 6000 1q tremolo 40 80 fade h 0.01 0.12 0.06",
                                at=i * 0.25) for i in range(4)), peak=-5),
    # pour_batter: a thick, slow gloop: low wobbling tone over a soft smear
    Sound("pour_batter", tone("2.6 sine 95", "tremolo 3 60 lowpass 400 fade h 0.3 2.6 0.6"),
          noise("brown", 8.0, 2.6, "lowpass 600 tremolo 5 40 fade h 0.3 2.6 0.6 vol 0.6"), peak=-4),
    # mixer2: the second mixer hums higher and buzzier; a 2 s loop like mixer
    Sound("mixer2", tone("2.3 square 150", "lowpass 900 tremolo 12 30"), tone("2.3 sine 300", "tremolo 12 40 vol 0.5"),
          noise("pink", 9.0, 2.3, "bandpass 1800 1q vol 0.3"), loop=(0.1, 2.0)),
    # chime_1..3: the bowl's little "done!" notes after each pour, three bright
    # major arpeggios at different heights
    *(Sound(f"chime_{n}", *(tone(f"0.4 sine {calc(f)} sine mix {calc(f * 2)}", "fade l 0.002 0.4 0.38", at=k * 0.09)
                            for k, f in enumerate((base, base * 1.25, base * 1.75))), peak=-3)
      for n, base in ((1, 660), (2, 784), (3, 880))),
    # idle_hint: a hushed two-note "look here" - soft attacks, low-passed, well
    # under the clicks, so a child who is waiting is invited, not startled
    Sound("idle_hint", tone("0.32 sine 587 sine mix 1174", "lowpass 2500 fade q 0.03 0.32 0.26 vol 0.8"),
          tone("0.45 sine 880 sine mix 1760", "lowpass 2500 fade q 0.03 0.45 0.4", at="0.2"), peak=-9),
    # colour_pick: a wet little dab of paint - a rising plip on a tiny smear
    Sound("colour_pick", tone("0.11 sine 620/1240", "fade q 0.004 0.11 0.07"),
          noise("brown", 8.5, 0.08, "lowpass 900 fade l 0.004 0.08 0.07 vol 0.6"), peak=-8),
    # ad_close: the ad folds away - a soft falling swish and a low tap
    Sound("ad_close", noise("pink", 9.5, 0.22, "bandpass 1400 0.8q fade h 0.02 0.22 0.16"),
          tone("0.16 sine 820/360", "lowpass 2000 fade q 0.004 0.16 0.12"), peak=-7),
    # shutter: the album's camera - a soft two-part click (the shutter opening
    # and closing) on a short breath of noise, no harsh top end
    Sound("shutter", noise("white", 10.5, 0.05, "bandpass 2600 1.2q fade l 0.001 0.05 0.045"),
          tone("0.04 square 1800/700", "lowpass 3200 fade l 0 0.04 0.035 vol 0.5"),
          noise("white", 11.5, 0.06, "bandpass 1900 1.2q fade l 0.001 0.06 0.055", at="0.09"), peak=-6),
]
