#!/usr/bin/env python3
"""Writes the album screen (content/scenes/Album.json): the photos a child took
on the end screens, one big at a time, swiped through; a grown-up deletes one
through the parental gate. Standard library only, deterministic.

  python3 tools/scenes/album.py
"""
from common import box, camera, hint, obj, press, write

INK = "#3b2a3a"
SCRIPT = "Photo"  # the photo takes the swipes, so the album's script sits on it


def label(name, pos, key, size, order=3, max_width=None):
    """A label worded from the catalogue (`key`), or one the album writes itself
    (no key); `max_width`: a longer language is drawn smaller to fit."""
    words = {"key": key} if key else {"text": ""}
    fit = {"maxWidth": max_width} if max_width else {}
    return obj(name, pos, [{"type": "UIText", **words, "fontSize": size, **fit, "sortingOrder": order,
                            "color": INK}])


def button(name, pos, sprite, size, handler, extra=()):
    return obj(name, pos, [{"type": "UIImage", "sprite": sprite, "size": [size, size], "sortingOrder": 3},
                           box([size, size]), press(SCRIPT, handler), *extra])


def main():
    photo = obj("Photo", [0, 0.75, 0], [
        {"type": "SpriteRenderer", "sprite": "ui/photo_frame", "size": [5, 5], "sortingOrder": 2},
        box([5, 5]),
        {"type": "PhotoAlbum", "photo": "Photo", "caption": "AlbumCanvas/Browse/Caption",
         "counter": "AlbumCanvas/Browse/Counter", "browse": "AlbumCanvas/Browse", "empty": "AlbumCanvas/Empty",
         "deleteButton": "AlbumCanvas/DeletePhoto",
         "previousButton": "AlbumCanvas/Browse/PrevPhoto", "nextButton": "AlbumCanvas/Browse/NextPhoto", "frame": [5, 5]},
        hint(skip=True)])
    canvas = obj("AlbumCanvas", [0, 0, -3], [{"type": "UICanvas", "sortingOrder": 100}], [
        obj("TitleBack", [0, 3.85, 0.01], [{"type": "UIImage", "sprite": "ui/panel_small", "size": [3.6, 0.8],
                                            "sortingOrder": 1}]),
        label("Title", [0, 3.85, 0], "album.title", 0.4, max_width=3.3),
        # The idle hand shows the way to the next photo, not out of the album.
        button("AlbumHome", [-2.35, 3.85, 0], "ui/btn_home", 0.95, "Home", [hint(skip=True)]),
        button("DeletePhoto", [2.35, 3.85, 0], "ui/btn_bin", 0.95, "Delete", [hint(skip=True)]),
        obj("Browse", [0, 0, 0], children=[
            obj("CaptionBack", [0, -2.25, 0.01], [{"type": "UIImage", "sprite": "ui/panel_small",
                                                   "size": [5.6, 0.7], "sortingOrder": 1}]),
            label("Caption", [0, -2.25, 0], "", 0.26, max_width=5.1),
            button("PrevPhoto", [-2.2, -3.05, 0], "ui/btn_back", 1.0, "Previous", [hint(skip=True)]),
            obj("CounterBack", [0, -3.05, 0.01], [{"type": "UIImage", "sprite": "ui/panel_small",
                                                   "size": [1.9, 0.7], "sortingOrder": 1}]),
            label("Counter", [0, -3.05, 0], "", 0.34),
            button("NextPhoto", [2.2, -3.05, 0], "ui/btn_next", 1.0, "Next"),
        ]),
        obj("Empty", [0, 0.75, -0.05], [{"type": "UIImage", "sprite": "ui/popup_panel", "size": [5, 3.9],
                                          "sortingOrder": 4}], [
            obj("EmptyIcon", [0, 0.7, -0.01], [{"type": "UIImage", "sprite": "ui/btn_camera", "size": [1.3, 1.3],
                                                "sortingOrder": 5}]),
            label("EmptyText", [0, -0.6, -0.01], "album.empty", 0.28, 6),
        ], active=False),
    ])
    objects = [
        camera(),
        obj("Background", [0, 0, 1], [{"type": "SpriteRenderer", "sprite": "backgrounds/bg_menu", "size": [6, 9],
                                       "sortingOrder": -100}]),
        obj("Frame", [0, 0.75, 0.1], [{"type": "SpriteRenderer", "sprite": "ui/photo_frame", "size": [5.5, 5.5],
                                       "sortingOrder": 1}]),
        photo,
        canvas,
        {"prefab": "Feedback"},
    ]
    write("Album", objects, "The photo album: the desserts a child took on the end screens, newest first")


if __name__ == "__main__":
    main()
