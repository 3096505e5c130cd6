#!/usr/bin/env python3
"""Writes the whole-line walkthroughs: a first launch (consent, play) and then
each line's scene walkthroughs one after another, as a child plays the line
from the main menu to its end screen and home.

  python3 tools/walkthroughs/chain.py

The parts stay the walkthroughs of record for their scenes; rerun this after
changing one. After each loading screen the child closes the ad it showed,
so the kitchen behind it is what the screenshots see.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DIR = os.path.join(ROOT, "content", "walkthroughs")

LINES = {
    "unicorn": ["unicorn-kitchen", "unicorn-creaming", "unicorn-finish"],
    "frozen": ["frozen-kitchen", "frozen-creaming", "frozen-finish"],
    "superhero": ["superhero-kitchen", "superhero-creaming", "superman-creaming", "superhero-finish"],
    "captain": ["captain-kitchen", "captain-finish"],
    "berry": ["berry-kitchen", "berry-creaming", "berry-finish"],
}

FIRST_LAUNCH = [
    {"do": "wait", "seconds": 0.5},
    {"do": "tap", "object": "AcceptBtn"},
    {"do": "waitActive", "object": "ConsentPopup", "active": False, "timeout": 2},
    {"do": "tap", "object": "PlayBtn"},
    {"do": "waitScene", "scene": "SelectionScreen", "timeout": 3},
]


# A grown-up says "no thanks" to the ads: the same line plays to its end and
# the ad service is never called (nor the cross-promotion shown).
NO_THANKS_LINE = "unicorn"
NO_THANKS_LAUNCH = [
    {"do": "wait", "seconds": 0.5},
    {"do": "screenshot", "name": "consent-popup"},
    {"do": "tap", "object": "NoThanksBtn"},
    {"do": "waitActive", "object": "ConsentPopup", "active": False, "timeout": 2},
    {"do": "expectLog", "text": "ads: the grown-ups said no thanks; no ad service"},
    {"do": "tap", "object": "PlayBtn"},
    {"do": "waitScene", "scene": "SelectionScreen", "timeout": 3},
]
NO_THANKS_END = [
    {"do": "expectLog", "text": "loading screen: no house ad (the grown-ups' choice)"},
    {"do": "expectNoService", "service": "ads"},
    {"do": "expectNoService", "service": "crossPromotion", "call": "Show"},
]


def steps_of(name):
    with open(os.path.join(DIR, name + ".json"), encoding="utf-8") as fh:
        return json.load(fh)["steps"]


def with_ads_closed(steps):
    """A closeAd after every scene reached through the loading screen."""
    out, after_loading, first = [], False, True
    for s in steps:
        out.append(s)
        if s.get("do") != "waitScene":
            continue
        if s["scene"] == "LoadingScene":
            after_loading = True
        elif after_loading:
            # The first visit always shows an interstitial; later ones show
            # one, the cross-promotion or nothing, by the ads' own rules.
            out.append({"do": "closeAd"} if first else {"do": "closeAd", "ifShowing": True})
            after_loading, first = False, False
    return out


def main():
    for line, parts in LINES.items():
        steps = list(FIRST_LAUNCH)
        for part in parts:
            steps += steps_of(part)
        doc = {
            "version": 1,
            "name": line,
            "line": line,
            "settings": "fresh",
            "scene": "MainMenu",
            "comment": "written by tools/walkthroughs/chain.py from " + ", ".join(parts),
            "steps": with_ads_closed(steps),
        }
        with open(os.path.join(DIR, line + ".json"), "w", encoding="utf-8") as fh:
            json.dump(doc, fh, indent=1)
            fh.write("\n")
    parts = LINES[NO_THANKS_LINE]
    steps = list(NO_THANKS_LAUNCH)
    for part in parts:
        steps += steps_of(part)
    doc = {
        "version": 1,
        "name": "consent-no",
        "line": "front",
        "settings": "fresh",
        "scene": "MainMenu",
        "comment": "written by tools/walkthroughs/chain.py: \"no thanks\" to the ads, then "
                   + ", ".join(parts) + " with no ad service call at all",
        "steps": steps + NO_THANKS_END,
    }
    with open(os.path.join(DIR, "consent-no.json"), "w", encoding="utf-8") as fh:
        json.dump(doc, fh, indent=1)
        fh.write("\n")
    print("walkthroughs:", ", ".join(LINES), "and consent-no")


if __name__ == "__main__":
    main()
