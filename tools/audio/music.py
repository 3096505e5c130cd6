"""The jingles and the two music loops as note tracks (render.py's seq:
"NOTE:UNITS", R a rest, A+B+C a chord, a unit in samples at 22050 Hz)."""
from audio.render import Sound, seq, tone

JINGLES = [
    # celebrate_1: rising arpeggio into a held major chord
    Sound("celebrate_1", seq("C5:1 E5:1 G5:1 C6:1 R:8", 2205, "lead"), seq("R:4 C5+E5+G5+C6:8", 2205, "bell"),
          post="echo 0.8 0.6 60 0.25", peak=-2),
    # celebrate_2: bouncy "ta-da" jingle
    Sound("celebrate_2", seq("G5:1 G5:1 A5:1 B5:1 D6:2 R:1 B5:1 D6:4 R:2", 2756, "lead"),
          seq("G3+D4:2 G3+B3:2 D4+A4:2 G3+D4:2 G3+B3+D4:6", 2756, "pluck"), post="echo 0.8 0.6 70 0.2", peak=-2),
    # celebrate_3: "yay" - a happy upward swoop then sparkly bell chord
    Sound("celebrate_3", tone("0.35 sine 600/2100 triangle mix 300/1050", "fade h 0.02 0.35 0.1 vol 0.8",
                              after="pad 0 1.1"),
          seq("R:3 E6:1 G6:1 C7:1 E6+G6+C7:8", 2205, "bell"), post="echo 0.8 0.7 80 0.3", peak=-2),
]

# Two gentle C major loops: lead, soft bass and quiet plucked chords, each
# leaving at the same average level (render.py's song ending).

# menu: 8 bars of 4/4 at 100 bpm (eighth = 0.3 s), C Am F G twice
_MENU_CHORDS = " ".join(f"R:2 {ch}:2 R:2 {ch}:2" for ch in ["C4+E4+G4", "A3+C4+E4", "F3+A3+C4", "G3+B3+D4"] * 2)
_MENU = Sound(
    "music_menu",
    seq("E5:2 G5:2 C6:2 G5:2  A5:3 G5:1 E5:2 C5:2  F5:2 A5:2 C6:2 A5:2  G5:4 D5:2 B4:2 "
        "E5:1 F5:1 G5:2 E5:2 C5:2  A4:2 C5:2 E5:2 A5:2  A5:2 G5:2 F5:2 D5:2  B4:2 D5:2 G5:4",
        6615, "lead", after="vol 0.9"),
    seq("C3:4 G2:4 A2:4 E3:4 F2:4 C3:4 G2:4 D3:4 C3:4 G2:4 A2:4 E3:4 F2:4 C3:4 G2:4 B2:4", 6615, "bass"),
    seq(_MENU_CHORDS, 6615, "pluck", after="vol 0.5"),
    song=1.5)

# kitchen: bouncier, 12 bars of 4/4 at 120 bpm (eighth = 5512 samples),
# oom-pah bass; the last four bars reprise the opening and land on C
_OPENING = "C5:1 E5:1 G5:1 E5:1 C6:2 G5:2  A5:1 G5:1 F5:1 A5:1 C6:4  B5:1 A5:1 G5:1 F5:1 D5:2 G5:2"
_KITCHEN_BARS = [  # root, fifth, chord
    ("C3", "G2", "C4+E4+G4"), ("F2", "C3", "F3+A3+C4"), ("G2", "D3", "G3+B3+D4"), ("C3", "G2", "C4+E4+G4"),
    ("A2", "E3", "A3+C4+E4"), ("F2", "C3", "F3+A3+C4"), ("G2", "D3", "G3+B3+D4"), ("C3", "G2", "C4+E4+G4"),
    ("C3", "G2", "C4+E4+G4"), ("F2", "C3", "F3+A3+C4"), ("G2", "D3", "G3+B3+D4"), ("C3", "G2", "C4+E4+G4"),
]
_KITCHEN = Sound(
    "music_kitchen",
    seq(f"{_OPENING} E5:1 D5:1 C5:2 G4:2 R:2  A4:1 C5:1 E5:1 A5:1 G5:2 E5:2  F5:1 E5:1 D5:1 C5:1 A4:2 C5:2 "
        f"D5:1 E5:1 F5:1 G5:1 B5:2 D6:2  C6:3 G5:1 E5:2 R:2 {_OPENING} C6:4 C5:2 R:2", 5512, "mallet"),
    seq(" ".join(f"{root}:2 R:2 {fifth}:2 R:2" for root, fifth, _ in _KITCHEN_BARS), 5512, "bass"),
    seq(" ".join(f"R:2 {chord}:2 R:2 {chord}:2" for _, _, chord in _KITCHEN_BARS), 5512, "pluck", after="vol 0.35"),
    song=1.5)

SONGS = [_MENU, _KITCHEN]
