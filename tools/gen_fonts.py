#!/usr/bin/env python3
"""Cuts the Chinese label font down to the characters the game writes.

WenQuanYi Micro Hei (Debian's fonts-wqy-microhei) holds some 21,000 glyphs,
5 MB that the web page would download; the game draws a few dozen of them.
This keeps the glyphs of every text in content/lang/zh-Hans.json plus printable
ASCII and the CJK punctuation, as content/fonts/wqy-microhei-zh.ttf. Rerun it
(tools/check-generated.sh does) when the Chinese texts change.
"""
import json
import logging
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SOURCE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"  # fonts-wqy-microhei
OUT = os.path.join(ROOT, "content", "fonts", "wqy-microhei-zh.ttf")


def main():
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # tables it drops, such as FFTM
    if not os.path.exists(SOURCE):
        sys.exit(f"missing {SOURCE} (apt-get install -y fonts-wqy-microhei python3-fonttools)")
    with open(os.path.join(ROOT, "content", "lang", "zh-Hans.json"), encoding="utf-8") as f:
        texts = json.load(f).values()
    chars = {chr(c) for c in range(0x20, 0x7F)} | set("、。，：！？（）《》……“”·")
    for t in texts:
        chars |= set(t)
    chars.discard("\n")
    font = TTCollection(SOURCE).fonts[0]
    font.recalcTimestamp = False  # the same bytes on every run
    opts = subset.Options()
    opts.name_IDs = ["*"]  # keep the names and the licence notice
    opts.name_languages = ["*"]
    opts.notdef_outline = True
    opts.recalc_timestamp = False
    sub = subset.Subsetter(opts)
    sub.populate(unicodes=sorted(ord(c) for c in chars))
    sub.subset(font)
    font.save(OUT)
    print(f"fonts: content/fonts/wqy-microhei-zh.ttf ({os.path.getsize(OUT)} bytes, {len(chars)} characters)")


if __name__ == "__main__":
    main()
