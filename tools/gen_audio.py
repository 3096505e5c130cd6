#!/usr/bin/env python3
"""Builds every sound the game ships into content/audio/ and rewrites its
clips.json: the praise voices (tools/audio/praise.py), the effects
(recipes.py) and the jingles and music loops (music.py), all rendered by
tools/audio/render.py.

Deterministic: sox runs with -R and the scattered grains come from one seeded
sequence, so a rerun writes the same files. Everything is built in a temp
folder that then replaces the whole set, so a failed run leaves the old set
alone and a clip dropped from the recipes also drops out of the manifest.

  python3 tools/gen_audio.py     (bash tools/gen_audio.sh does the same)
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from audio import music, praise, recipes  # noqa: E402
from audio.render import TOOLS, Renderer  # noqa: E402

DEST = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "content", "audio")
INSTALL = "apt-get install -y sox libsox-fmt-all festival festvox-us-slt-hts espeak-ng"


def manifest(out):
    """The engine's headless audio model reads only this, so list every file."""
    rows = []
    for path in sorted(glob.glob(os.path.join(out, "*.wav"))) + sorted(glob.glob(os.path.join(out, "*.ogg"))):
        base = os.path.basename(path)
        seconds = subprocess.run(["soxi", "-D", path], check=True, capture_output=True, text=True).stdout.strip()
        rows.append(f'\n  "{base.rsplit(".", 1)[0]}":{{"file":"{base}","seconds":{seconds}}}')
    with open(os.path.join(out, "clips.json"), "w", encoding="utf-8") as fh:
        fh.write('{"version":1,"clips":{' + ",".join(rows) + "\n}}\n")


def build(tmp, out):
    r = Renderer(tmp, out)
    r.beds()
    for name, lines in praise.PRAISE.items():
        r.say(name, lines["en"])
    for code, voice in praise.VOICES.items():
        for name, lines in praise.PRAISE.items():
            r.say_in(code, voice, name, lines[code])
    ext = "ogg" if r.can_write_ogg() else "wav"  # else the music ships as .wav and the manifest follows
    for sound in recipes.CLICKS + recipes.EFFECTS + music.JINGLES + music.SONGS + recipes.MIXING:
        r.sound(sound, ext)
    manifest(out)


def main():
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing:
        sys.exit(f"missing {' '.join(missing)} ({INSTALL})")
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out")
        os.makedirs(out)
        build(tmp, out)
        os.makedirs(DEST, exist_ok=True)
        for old in glob.glob(os.path.join(DEST, "*.wav")) + glob.glob(os.path.join(DEST, "*.ogg")) + \
                glob.glob(os.path.join(DEST, "clips.json")):
            os.remove(old)
        names = sorted(os.listdir(out))
        for name in names:
            shutil.move(os.path.join(out, name), os.path.join(DEST, name))
    size = sum(os.path.getsize(os.path.join(DEST, n)) for n in names)
    print(f"audio: {len(names)} files, {size / 1e6:.1f} MB")


if __name__ == "__main__":
    main()
