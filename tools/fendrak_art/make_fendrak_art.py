#!/usr/bin/env python3
"""Writes assets/Fendrak.rlib: the classes chapter's art and sounds.

Run from the repository root: python3 tools/fendrak_art/make_fendrak_art.py
The library is written in the canonical layout of tools/rlib_format, so it reads and diffs by hand.
Every scene is drawn for the 1280 x 720 stage at (0, 0). The top left corner (to 130, 130) belongs to the
hub's home button, the top centre (480 to 800, down to 90) to the banner and the top right (740 to 1280,
down to 190) to the hint button and its open panel: nothing the player taps lies there.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "rlib_format"))
import rlib_format  # noqa: E402

SYMBOLS = {}
SOUNDS = {}

INK = "#2b2118"
# FENDRAK_PREVIEW=1 leaves the go overlay hidden, so a preview shows the scene under it.
PREVIEW_HIDES = {"visible": False} if os.environ.get("FENDRAK_PREVIEW") else {}


def sym(name, body):
    assert name not in SYMBOLS, name
    SYMBOLS[name] = body
    return name


def use(symbol, x=0, y=0, **kw):
    p = {"use": symbol}
    if x:
        p["x"] = x
    if y:
        p["y"] = y
    p.update(kw)
    return p


def text(t, box, size=30, color=INK, align="center", bold=True, name=None, **kw):
    p = {"text": t, "box": box, "font": "DejaVu Sans", "size": size, "color": color, "align": align,
         "bold": bold}
    if name:
        p["name"] = name
    p.update(kw)
    return p


def clip(frames, layers, labels=None, stops=None):
    c = {"frames": frames}
    if labels:
        c["labels"] = labels
    if stops:
        c["stops"] = stops
    c["layers"] = layers
    return c


def track(keys, name=None, end=None):
    """A layer of keyframes: keys are (frame, placement or list or None). A placement tweens to the next
    key when that key holds the same symbol under the same name. end: a blank keyframe there."""
    out = []
    for i, (frame, place) in enumerate(keys):
        k = {"frame": frame}
        if place is not None:
            if isinstance(place, dict) and i + 1 < len(keys):
                nxt = keys[i + 1][1]
                if isinstance(nxt, dict) and nxt.get("use") == place.get("use") and \
                        nxt.get("name") == place.get("name") and "use" in place and not place.get("still"):
                    place = dict(place, tween=True)
            place = {k2: v for k2, v in place.items() if k2 != "still"} if isinstance(place, dict) else place
            k["place"] = place
        out.append(k)
    if end:
        out.append({"frame": end})
    return {"name": name, "keys": out} if name else out


def still(place):
    return dict(place, still=True) if isinstance(place, dict) else place


# ---------------------------------------------------------------- people

SKINS = {"light": "#f6cfa8", "tan": "#e0a878", "brown": "#a86b45", "dark": "#7a4a2e"}


def person(skin, hair, top, bottom, style="short", arms="down", mouth="smile", legs="stand", eyes="open",
           build="slim", extra=None):
    """A person standing on (0, 0), about 220 high, facing the viewer."""
    s = SKINS[skin]
    w = 30 if build == "slim" else 40
    hip = -92
    parts = []
    # legs
    if legs == "stand":
        parts += [{"rect": [-18, hip, 15, 88], "fill": bottom, "stroke": INK, "strokeWidth": 2},
                  {"rect": [3, hip, 15, 88], "fill": bottom, "stroke": INK, "strokeWidth": 2},
                  {"ellipse": [-24, -8, 22, 10], "fill": INK}, {"ellipse": [2, -8, 22, 10], "fill": INK}]
    elif legs == "run":
        parts += [{"path": "M -8 %d L -30 -46 L -40 -4" % hip, "stroke": bottom, "strokeWidth": 15},
                  {"path": "M 8 %d L 22 -46 L 14 -2" % hip, "stroke": bottom, "strokeWidth": 15},
                  {"ellipse": [-52, -8, 22, 10], "fill": INK}, {"ellipse": [6, -8, 22, 10], "fill": INK}]
    elif legs == "sit":
        parts += [{"rect": [-18, hip, 50, 15], "fill": bottom, "stroke": INK, "strokeWidth": 2},
                  {"rect": [-18, hip + 12, 50, 15], "fill": bottom, "stroke": INK, "strokeWidth": 2},
                  {"rect": [20, hip, 14, 88], "fill": bottom, "stroke": INK, "strokeWidth": 2},
                  {"ellipse": [16, -8, 28, 10], "fill": INK}]
    elif legs == "tutu":
        parts += [{"rect": [-12, hip, 9, 88], "fill": "#ffe0ec", "stroke": INK, "strokeWidth": 2},
                  {"rect": [3, hip, 9, 88], "fill": "#ffe0ec", "stroke": INK, "strokeWidth": 2},
                  {"ellipse": [-16, -7, 16, 8], "fill": "#ff8fb8"}, {"ellipse": [0, -7, 16, 8], "fill": "#ff8fb8"},
                  {"ellipse": [-46, hip - 18, 92, 30], "fill": "#ffb3d1", "stroke": INK, "strokeWidth": 2}]
    # arms (behind the body when down)
    sh = -160
    ax = w - 4
    arm_paths = {
        "down": ["M -%d %d L -%d -96" % (ax, sh, ax + 10), "M %d %d L %d -96" % (ax, sh, ax + 10)],
        "up": ["M -%d %d L -%d -226" % (ax, sh, ax + 26), "M %d %d L %d -226" % (ax, sh, ax + 26)],
        "hips": ["M -%d %d L -%d -130 L -%d -104" % (ax, sh, ax + 18, ax - 4),
                 "M %d %d L %d -130 L %d -104" % (ax, sh, ax + 18, ax - 4)],
        "phone": ["M -%d %d L -%d -96" % (ax, sh, ax + 10), "M %d %d L %d -128 L 20 -196" % (ax, sh, ax + 14)],
        "forward": ["M -%d %d L -%d -96" % (ax, sh, ax + 10), "M %d %d L %d -140" % (ax, sh, ax + 46)],
        "flex": ["M -%d %d L -%d -150 L -%d -200" % (ax, sh, ax + 34, ax + 26),
                 "M %d %d L %d -150 L %d -200" % (ax, sh, ax + 34, ax + 26)],
        "point": ["M -%d %d L -%d -96" % (ax, sh, ax + 10), "M %d %d L %d -176" % (ax, sh, ax + 50)],
    }[arms]
    ends = {
        "down": [(-ax - 10, -96), (ax + 10, -96)], "up": [(-ax - 26, -226), (ax + 26, -226)],
        "hips": [(-ax + 4, -104), (ax - 4, -104)], "phone": [(-ax - 10, -96), (20, -196)],
        "forward": [(-ax - 10, -96), (ax + 46, -140)], "flex": [(-ax - 26, -200), (ax + 26, -200)],
        "point": [(-ax - 10, -96), (ax + 50, -176)],
    }[arms]
    arm_w = 11 if build == "slim" else 17
    for p in arm_paths:
        parts.append({"path": p, "stroke": INK, "strokeWidth": arm_w + 4})
        parts.append({"path": p, "stroke": s, "strokeWidth": arm_w})
    for (hx, hy) in ends:
        parts.append({"circle": [hx, hy, 7 if build == "slim" else 9], "fill": s, "stroke": INK, "strokeWidth": 2})
    # body
    if build == "muscle":
        parts.append({"polygon": [-w - 8, -170, w + 8, -170, w - 6, hip + 4, -w + 6, hip + 4], "fill": top,
                      "stroke": INK, "strokeWidth": 3})
        parts.append({"path": "M -16 -150 Q 0 -140 16 -150 M -14 -120 L 14 -120", "stroke": "#00000040",
                      "strokeWidth": 3})
    else:
        parts.append({"rect": [-w + 4, -172, 2 * w - 8, 84], "fill": top, "radius": 12, "stroke": INK,
                      "strokeWidth": 3})
    parts.append({"rect": [-7, -184, 14, 14], "fill": s})
    # head and hair
    hy = -206
    if style == "long":
        parts.insert(0, {"path": "M -26 %d Q -36 -150 -20 -140 L 20 -140 Q 36 -150 26 %d Z" % (hy, hy),
                         "fill": hair, "stroke": INK, "strokeWidth": 2})
    if style == "ponytail":
        parts.append({"ellipse": [22, hy - 20, 20, 46], "fill": hair, "stroke": INK, "strokeWidth": 2})
    if style == "bun":
        parts.append({"circle": [0, hy - 32, 14], "fill": hair, "stroke": INK, "strokeWidth": 2})
    parts.append({"circle": [0, hy, 27], "fill": s, "stroke": INK, "strokeWidth": 3})
    hair_caps = {
        "short": "M -27 %d Q -26 -244 0 -238 Q 26 -244 27 %d Q 10 -226 -27 %d Z",
        "ponytail": "M -28 %d Q -24 -246 0 -238 Q 26 -246 28 %d Q 4 -228 -28 %d Z",
        "long": "M -28 %d Q -24 -246 0 -238 Q 26 -246 28 %d Q 4 -228 -28 %d Z",
        "bun": "M -27 %d Q -26 -242 0 -236 Q 26 -242 27 %d Q 0 -224 -27 %d Z",
        "bob": "M -30 %d Q -30 -248 0 -240 Q 30 -248 30 %d L 26 -196 Q 22 -222 0 -222 Q -22 -222 -26 -196 Z",
        "spiky": "M -27 %d L -24 -240 L -12 -232 L -4 -248 L 6 -234 L 18 -246 L 27 %d Q 0 -224 -27 %d Z",
        "bald": None,
    }
    cap = hair_caps.get(style)
    if cap:
        n = cap.count("%d")
        parts.append({"path": cap % ((hy,) * n), "fill": hair, "stroke": INK, "strokeWidth": 2})
    if style == "bald":
        parts.append({"path": "M -27 -200 Q -30 -222 -20 -222 M 27 -200 Q 30 -222 20 -222", "stroke": hair,
                      "strokeWidth": 6})
    # face
    if eyes == "open":
        parts += [{"circle": [-10, hy - 2, 3.5], "fill": INK}, {"circle": [10, hy - 2, 3.5], "fill": INK}]
    elif eyes == "shut":
        parts.append({"path": "M -15 %d Q -10 %d -5 %d M 5 %d Q 10 %d 15 %d" % (
            hy - 1, hy - 6, hy - 1, hy - 1, hy - 6, hy - 1), "stroke": INK, "strokeWidth": 2.5})
    elif eyes == "wide":
        parts += [{"circle": [-10, hy - 3, 6], "fill": "#ffffff", "stroke": INK, "strokeWidth": 2},
                  {"circle": [10, hy - 3, 6], "fill": "#ffffff", "stroke": INK, "strokeWidth": 2},
                  {"circle": [-10, hy - 3, 2.5], "fill": INK}, {"circle": [10, hy - 3, 2.5], "fill": INK}]
    elif eyes == "up":
        parts += [{"circle": [-10, hy - 6, 3.5], "fill": INK}, {"circle": [10, hy - 6, 3.5], "fill": INK}]
    parts.append({"circle": [-17, hy + 7, 4], "fill": "#ff8a8040"})
    parts.append({"circle": [17, hy + 7, 4], "fill": "#ff8a8040"})
    if mouth == "smile":
        parts.append({"path": "M -9 %d Q 0 %d 9 %d" % (hy + 10, hy + 18, hy + 10), "stroke": INK, "strokeWidth": 2.5})
    elif mouth == "o":
        parts.append({"ellipse": [-6, hy + 8, 12, 14], "fill": "#7a1f1f", "stroke": INK, "strokeWidth": 2})
    elif mouth == "laugh":
        parts.append({"path": "M -12 %d Q 0 %d 12 %d Z" % (hy + 8, hy + 26, hy + 8), "fill": "#7a1f1f",
                      "stroke": INK, "strokeWidth": 2})
    elif mouth == "frown":
        parts.append({"path": "M -9 %d Q 0 %d 9 %d" % (hy + 16, hy + 8, hy + 16), "stroke": INK, "strokeWidth": 2.5})
    if extra:
        parts += extra
    return parts


def phone():
    return [{"rect": [12, -214, 12, 24], "fill": "#222233", "radius": 3, "stroke": "#8899aa", "strokeWidth": 1.5}]


def whistle():
    return [{"path": "M -6 -178 L 0 -150", "stroke": "#d32f2f", "strokeWidth": 2},
            {"circle": [0, -146, 5], "fill": "#bdbdbd", "stroke": INK, "strokeWidth": 1.5}]


def headset():
    return [{"path": "M -27 -214 Q 0 -246 27 -214", "stroke": "#333333", "strokeWidth": 4},
            {"path": "M -26 -200 Q -22 -186 -8 -186", "stroke": "#333333", "strokeWidth": 3},
            {"circle": [-7, -186, 3], "fill": "#333333"}]


def cap(colour):
    return [{"path": "M -28 -220 Q 0 -252 28 -220 Z", "fill": colour, "stroke": INK, "strokeWidth": 2},
            {"path": "M 10 -222 L 46 -218 L 26 -214 Z", "fill": colour, "stroke": INK, "strokeWidth": 2}]


def drips():
    return [{"path": "M -30 -240 Q -40 -200 -30 -160 M 30 -236 Q 40 -200 32 -150", "stroke": "#4fc3f7",
             "strokeWidth": 4},
            {"circle": [-34, -140, 5], "fill": "#4fc3f7"}, {"circle": [36, -128, 5], "fill": "#4fc3f7"},
            {"circle": [-20, -60, 4], "fill": "#4fc3f7"}, {"circle": [22, -40, 4], "fill": "#4fc3f7"},
            {"ellipse": [-40, -6, 80, 10], "fill": "#4fc3f780"}]


def people(prefix, base, poses):
    for pose, kw in poses.items():
        args = dict(base)
        args.update(kw)
        sym("%s_%s" % (prefix, pose), person(**args))


POSES = {
    "stand": {}, "shock": {"arms": "up", "mouth": "o", "eyes": "wide"},
    "laugh": {"arms": "hips", "mouth": "laugh", "eyes": "shut"}, "run": {"legs": "run", "arms": "up", "mouth": "o",
                                                                         "eyes": "wide"},
    "point": {"arms": "point", "mouth": "laugh"}, "hold": {"arms": "forward"},
}


def cast():
    people("Prankster", {"skin": "tan", "hair": "#3b2a1a", "top": "#43a047", "bottom": "#37474f", "style": "spiky",
                         "extra": cap("#e53935")}, POSES)
    people("Dancer", {"skin": "light", "hair": "#f4c542", "top": "#ff7043", "bottom": "#5c6bc0",
                      "style": "ponytail"}, dict(POSES, wet={"arms": "up", "mouth": "o", "eyes": "wide",
                                                              "extra": drips()},
                                                 sit={"legs": "sit", "arms": "up", "mouth": "o", "eyes": "wide"}))
    people("Choreo", {"skin": "brown", "hair": "#1a1a1a", "top": "#ab47bc", "bottom": "#212121", "style": "bun",
                      "extra": headset()}, POSES)
    people("Instructor", {"skin": "light", "hair": "#6d4c41", "top": "#1e88e5", "bottom": "#0d47a1",
                          "style": "short", "extra": whistle()}, POSES)
    people("Ballerina", {"skin": "light", "hair": "#8d5524", "top": "#ff80ab", "bottom": "#ffb3d1", "style": "bun",
                         "legs": "tutu"}, dict(POSES, up={"arms": "up", "mouth": "smile"}))
    people("Visitor", {"skin": "dark", "hair": "#1a1a1a", "top": "#26c6da", "bottom": "#6d4c41", "style": "bob"},
           dict(POSES, wet={"arms": "up", "mouth": "o", "eyes": "wide", "extra": drips()},
                sit={"legs": "sit", "arms": "up", "mouth": "o", "eyes": "wide"}))
    # the gym
    people("GymGirl", {"skin": "light", "hair": "#d84315", "top": "#ec407a", "bottom": "#263238",
                       "style": "ponytail"}, POSES)
    people("Boxer", {"skin": "tan", "hair": "#212121", "top": "#fdd835", "bottom": "#263238", "style": "ponytail"},
           dict(POSES, punch={"arms": "forward", "mouth": "frown"}))
    people("Lifter", {"skin": "brown", "hair": "#212121", "top": "#90a4ae", "bottom": "#37474f", "style": "short"},
           POSES)
    people("Builder", {"skin": "tan", "hair": "#4e342e", "top": "#e53935", "bottom": "#212121", "style": "bald",
                       "build": "muscle"}, dict(POSES, flex={"arms": "flex", "mouth": "smile"},
                                               sit={"legs": "sit", "arms": "up", "mouth": "smile"}))
    people("Builder2", {"skin": "dark", "hair": "#212121", "top": "#1565c0", "bottom": "#212121", "style": "short",
                        "build": "muscle"}, dict(POSES, flex={"arms": "flex", "mouth": "smile"},
                                                sit={"legs": "sit", "arms": "up", "mouth": "smile"},
                                                sitshock={"legs": "sit", "arms": "up", "mouth": "o", "eyes": "wide"}))
    people("Fan1", {"skin": "light", "hair": "#fbc02d", "top": "#7e57c2", "bottom": "#455a64", "style": "long"},
           {"idle": {}, "laugh": {"arms": "hips", "mouth": "laugh", "eyes": "shut"}})
    people("Fan2", {"skin": "brown", "hair": "#212121", "top": "#26a69a", "bottom": "#455a64", "style": "short"},
           {"idle": {}, "laugh": {"arms": "point", "mouth": "laugh", "eyes": "shut"}})
    # the stage photo
    people("Girl1", {"skin": "light", "hair": "#6d4c41", "top": "#f06292", "bottom": "#3949ab", "style": "long"},
           dict(POSES, phone={"arms": "phone", "extra": phone()},
                phoneup={"arms": "phone", "eyes": "up", "mouth": "o", "extra": phone()},
                sit={"legs": "sit", "arms": "down"}, stuck={"legs": "sit", "arms": "up", "mouth": "o", "eyes": "wide"},
                wet={"arms": "up", "mouth": "o", "eyes": "wide", "extra": drips()}))
    people("Girl2", {"skin": "tan", "hair": "#212121", "top": "#43a047", "bottom": "#5d4037", "style": "bob"},
           dict(POSES, jump={"arms": "up", "mouth": "o", "eyes": "wide", "legs": "run"}))
    people("Girl3", {"skin": "light", "hair": "#f4c542", "top": "#8e24aa", "bottom": "#263238",
                     "style": "ponytail"}, POSES)
    people("Boy", {"skin": "brown", "hair": "#212121", "top": "#1e88e5", "bottom": "#455a64", "style": "short"},
           POSES)
    people("Principal", {"skin": "light", "hair": "#9e9e9e", "top": "#4e342e", "bottom": "#3e2723", "style": "bald",
                         "extra": [{"path": "M -4 -184 L 0 -120 L 4 -184 Z", "fill": "#c62828"},
                                   {"path": "M -18 -208 L -3 -208 M 3 -208 L 18 -208", "stroke": INK,
                                    "strokeWidth": 2}]},
           {"stand": {}, "shock": {"arms": "up", "mouth": "o", "eyes": "wide"},
            "angry": {"arms": "hips", "mouth": "frown"}})
    people("Cameraman", {"skin": "tan", "hair": "#5d4037", "top": "#fb8c00", "bottom": "#37474f", "style": "short",
                         "extra": cap("#455a64")}, dict(POSES, shoot={"arms": "forward", "eyes": "shut"}))


# ---------------------------------------------------------------- props and effects

def glow(w, h, cx=0, cy=0):
    return {"ellipse": [cx - w / 2, cy - h / 2, w, h], "fill": {"radial": [[0, "#fff59dc0"], [1, "#fff59d00"]],
                                                             "center": [cx, cy], "radius": max(w, h) / 2},
            "stroke": "#ffd600", "strokeWidth": 4}


def props():
    sym("SodaCan", [{"rect": [-13, -44, 26, 44], "fill": {"linear": ["#e0e0e0", "#ffffff", "#9e9e9e"],
                                                          "from": [-13, 0], "to": [13, 0]}, "radius": 5,
                     "stroke": INK, "strokeWidth": 2},
                    {"rect": [-13, -34, 26, 22], "fill": "#e53935"},
                    text("DIET", [-13, -32, 26, 16], size=9, color="#ffffff"),
                    {"ellipse": [-11, -48, 22, 8], "fill": "#bdbdbd", "stroke": INK, "strokeWidth": 1.5}])
    # the shaken soda bursting out of its can: brown jets capped with foam
    sym("Spray", [{"path": "M 0 0 Q -30 -50 -56 -74 M 0 0 Q 0 -60 -6 -100 M 0 0 Q 30 -50 52 -80", "stroke": "#8d5524",
                   "strokeWidth": 9},
                  {"circle": [-56, -78, 16], "fill": "#fff8e1", "stroke": "#bcaaa4", "strokeWidth": 2},
                  {"circle": [-6, -106, 18], "fill": "#fff8e1", "stroke": "#bcaaa4", "strokeWidth": 2},
                  {"circle": [52, -86, 15], "fill": "#fff8e1", "stroke": "#bcaaa4", "strokeWidth": 2},
                  {"circle": [-30, -96, 9], "fill": "#fff8e1"}, {"circle": [26, -104, 9], "fill": "#fff8e1"},
                  {"circle": [-70, -40, 5], "fill": "#8d5524"}, {"circle": [64, -46, 5], "fill": "#8d5524"}])
    sym("Spider", [{"path": "M -6 0 L -26 -12 L -34 4 M -6 4 L -28 4 L -34 18 M 6 0 L 26 -12 L 34 4 "
                            "M 6 4 L 28 4 L 34 18 M -4 8 L -18 22 M 4 8 L 18 22 M -4 -4 L -20 -22 M 4 -4 L 20 -22",
                    "stroke": "#111111", "strokeWidth": 4},
                   {"ellipse": [-13, -10, 26, 24], "fill": "#212121", "stroke": "#000000", "strokeWidth": 2},
                   {"circle": [0, -14, 8], "fill": "#424242"},
                   {"circle": [-3, -16, 2.5], "fill": "#ff1744"}, {"circle": [3, -16, 2.5], "fill": "#ff1744"}])
    sym("BugSpot", clip(2, [track([(1, use("Spider")), (2, None)])], stops=[1, 2]))
    sym("Chair", [{"rect": [-26, -120, 8, 120], "fill": "#8d6e63", "stroke": INK, "strokeWidth": 2},
                  {"rect": [-26, -120, 52, 12], "fill": "#a1887f", "stroke": INK, "strokeWidth": 2},
                  {"rect": [-30, -62, 60, 10], "fill": "#a1887f", "stroke": INK, "strokeWidth": 2},
                  {"rect": [18, -54, 8, 54], "fill": "#8d6e63", "stroke": INK, "strokeWidth": 2},
                  {"rect": [-26, -54, 8, 54], "fill": "#8d6e63", "stroke": INK, "strokeWidth": 2}])
    sym("ChairSpot", clip(2, [track([(1, use("Chair")), (2, [glow(110, 150, 0, -60), use("Chair")])])],
                          stops=[1, 2]))
    sym("Door", [{"rect": [-62, -270, 124, 270], "fill": "#8d6e63", "stroke": INK, "strokeWidth": 3},
                 {"rect": [-52, -260, 104, 260], "fill": "#bcaaa4", "stroke": INK, "strokeWidth": 2},
                 {"rect": [-40, -240, 80, 90], "fill": "#d7ccc8", "stroke": INK, "strokeWidth": 2},
                 {"rect": [-30, -232, 60, 34], "fill": "#1e88e5", "radius": 6},
                 text("WC", [-30, -230, 60, 30], size=22, color="#ffffff"),
                 {"circle": [38, -130, 7], "fill": "#ffd54f", "stroke": INK, "strokeWidth": 2}])
    sym("DoorOpen", [{"rect": [-62, -270, 124, 270], "fill": "#3e2723", "stroke": INK, "strokeWidth": 3},
                     {"polygon": [-62, -270, -100, -282, -100, 12, -62, 0], "fill": "#bcaaa4", "stroke": INK,
                      "strokeWidth": 2}])
    sym("DoorSpot", clip(2, [track([(1, use("Door")), (2, [glow(180, 320, 0, -135), use("Door")])])],
                         stops=[1, 2]))
    sym("Bucket", [{"polygon": [-28, -50, 28, -50, 20, 0, -20, 0], "fill": "#90a4ae", "stroke": INK,
                    "strokeWidth": 3},
                   {"ellipse": [-28, -56, 56, 12], "fill": "#4fc3f7", "stroke": INK, "strokeWidth": 2},
                   {"path": "M -26 -50 Q 0 -92 26 -50", "stroke": INK, "strokeWidth": 3}])
    sym("Splash", [{"path": "M -60 0 Q -40 -60 -10 -30 Q 0 -80 20 -30 Q 50 -70 60 0 Z", "fill": "#4fc3f7c0",
                    "stroke": "#0288d1", "strokeWidth": 3},
                   {"circle": [-50, -70, 8], "fill": "#4fc3f7"}, {"circle": [48, -80, 7], "fill": "#4fc3f7"},
                   {"circle": [0, -96, 6], "fill": "#4fc3f7"}])
    sym("Water", [{"polygon": [-30, 0, 30, 0, 50, 200, -50, 200], "fill": "#4fc3f7a0"},
                  {"path": "M -20 20 L -30 180 M 0 20 L 0 190 M 20 20 L 30 180", "stroke": "#0288d1",
                   "strokeWidth": 3}])
    sym("Stars", [{"polygon": [-30, -10, -26, -3, -18, -3, -24, 2, -22, 10, -30, 5, -38, 10, -36, 2, -42, -3, -34,
                               -3], "fill": "#ffeb3b", "stroke": INK, "strokeWidth": 1.5},
                  {"polygon": [30, -16, 34, -9, 42, -9, 36, -4, 38, 4, 30, -1, 22, 4, 24, -4, 18, -9, 26, -9],
                   "fill": "#ffeb3b", "stroke": INK, "strokeWidth": 1.5},
                  {"ellipse": [-40, -10, 80, 20], "stroke": "#ffeb3b", "strokeWidth": 2}])
    sym("HaHa", [{"ellipse": [-80, -34, 160, 64], "fill": "#ffffff", "stroke": INK, "strokeWidth": 3},
                 {"polygon": [-20, 24, -36, 52, 0, 28], "fill": "#ffffff", "stroke": INK, "strokeWidth": 3},
                 text("HA HA!", [-76, -20, 152, 40], size=30, color="#e53935")])
    sym("Ouch", [{"polygon": [0, -50, 14, -16, 50, -20, 22, 6, 34, 44, 0, 20, -34, 44, -22, 6, -50, -20, -14, -16],
                  "fill": "#ffeb3b", "stroke": "#ff6f00", "strokeWidth": 3},
                 text("OW!", [-40, -16, 80, 30], size=22, color="#d50000")])
    sym("Boom", [{"polygon": [0, -90, 24, -30, 90, -40, 40, 10, 70, 80, 0, 36, -70, 80, -40, 10, -90, -40, -24, -30],
                  "fill": "#ff9800", "stroke": "#d50000", "strokeWidth": 4},
                 {"polygon": [0, -50, 14, -16, 50, -20, 22, 6, 34, 44, 0, 20, -34, 44, -22, 6, -50, -20, -14, -16],
                  "fill": "#ffeb3b"},
                 text("BOOM!", [-70, -16, 140, 36], size=30, color="#d50000")])
    sym("Scream", [{"polygon": [0, -46, 12, -14, 46, -18, 20, 6, 30, 40, 0, 18, -30, 40, -20, 6, -46, -18, -12,
                                -14], "fill": "#ffffff", "stroke": "#d50000", "strokeWidth": 3},
                   text("EEK!", [-40, -16, 80, 30], size=20, color="#d50000")])
    sym("Cheese", [{"rect": [-80, -30, 160, 56], "fill": "#ffffff", "radius": 24, "stroke": INK, "strokeWidth": 3},
                   text("Say cheese!", [-78, -20, 156, 36], size=20)])
    # the gym
    sym("Treadmill", [{"polygon": [-110, -10, 100, -10, 110, 0, -110, 0], "fill": "#37474f", "stroke": INK,
                       "strokeWidth": 2},
                      {"rect": [-110, -30, 220, 22], "fill": "#263238", "radius": 8, "stroke": INK, "strokeWidth": 2},
                      {"path": "M -90 -19 L 90 -19", "stroke": "#78909c", "strokeWidth": 3},
                      {"rect": [78, -150, 10, 122], "fill": "#546e7a", "stroke": INK, "strokeWidth": 2},
                      {"rect": [60, -170, 60, 34], "fill": "#455a64", "radius": 6, "stroke": INK, "strokeWidth": 2},
                      {"rect": [68, -164, 30, 14], "fill": "#76ff03"},
                      {"path": "M 80 -126 L 10 -120", "stroke": "#546e7a", "strokeWidth": 6}])
    sym("TreadmillSpot", clip(2, [track([(1, use("Treadmill")), (2, [glow(270, 220, 0, -80), use("Treadmill")])])],
                              stops=[1, 2]))
    sym("Speed", [{"path": "M -30 -10 L 30 -10 M -40 6 L 20 6 M -20 22 L 40 22", "stroke": "#ffffff",
                   "strokeWidth": 4}, text(">>>", [-40, -60, 80, 30], size=26, color="#76ff03")])
    sym("BenchPress", [{"rect": [-90, -60, 170, 18], "fill": "#5d4037", "radius": 6, "stroke": INK, "strokeWidth": 2},
                       {"rect": [-70, -44, 12, 44], "fill": "#424242"}, {"rect": [50, -44, 12, 44], "fill": "#424242"},
                       {"rect": [-100, -150, 10, 150], "fill": "#616161", "stroke": INK, "strokeWidth": 2},
                       {"rect": [74, -150, 10, 150], "fill": "#616161", "stroke": INK, "strokeWidth": 2}])
    sym("Barbell", [{"rect": [-120, -4, 240, 8], "fill": "#9e9e9e", "stroke": INK, "strokeWidth": 1.5},
                    {"rect": [-112, -26, 16, 52], "fill": "#212121", "radius": 3},
                    {"rect": [96, -26, 16, 52], "fill": "#212121", "radius": 3}])
    sym("Plate", [{"rect": [-9, -34, 18, 68], "fill": "#d32f2f", "radius": 4, "stroke": INK, "strokeWidth": 2},
                  text("50", [-9, -10, 18, 20], size=9, color="#ffffff")])
    sym("DumbbellRack", [{"rect": [-60, -70, 120, 12], "fill": "#616161", "stroke": INK, "strokeWidth": 2},
                         {"rect": [-56, -58, 8, 58], "fill": "#424242"}, {"rect": [48, -58, 8, 58], "fill": "#424242"},
                         {"rect": [-60, -34, 120, 10], "fill": "#616161", "stroke": INK, "strokeWidth": 2}])
    sym("Dumbbell", [{"rect": [-20, -3, 40, 6], "fill": "#9e9e9e"},
                     {"rect": [-28, -12, 12, 24], "fill": "#212121", "radius": 3},
                     {"rect": [16, -12, 12, 24], "fill": "#212121", "radius": 3}])
    sym("BagStand", [{"rect": [-6, -300, 12, 300], "fill": "#455a64", "stroke": INK, "strokeWidth": 2},
                     {"rect": [-6, -300, 90, 10], "fill": "#455a64", "stroke": INK, "strokeWidth": 2},
                     {"ellipse": [-40, -8, 80, 12], "fill": "#37474f"}])
    sym("PunchBag", [{"path": "M 0 0 L 0 40", "stroke": "#9e9e9e", "strokeWidth": 4},
                     {"rect": [-32, 40, 64, 170], "fill": "#c62828", "radius": 26, "stroke": INK, "strokeWidth": 3},
                     {"rect": [-32, 70, 64, 12], "fill": "#212121"}, {"rect": [-32, 170, 64, 12], "fill": "#212121"}])
    sym("ShoulderPress", [{"rect": [-50, -150, 12, 150], "fill": "#546e7a", "stroke": INK, "strokeWidth": 2},
                          {"rect": [-62, -180, 36, 60], "fill": "#37474f", "radius": 4, "stroke": INK,
                           "strokeWidth": 2},
                          {"rect": [-58, -176, 28, 8], "fill": "#9e9e9e"}, {"rect": [-58, -160, 28, 8], "fill": "#9e9e9e"},
                          {"rect": [-58, -144, 28, 8], "fill": "#9e9e9e"},
                          {"rect": [-36, -72, 70, 14], "fill": "#1565c0", "radius": 5, "stroke": INK, "strokeWidth": 2},
                          {"rect": [-36, -150, 14, 80], "fill": "#1565c0", "radius": 5, "stroke": INK, "strokeWidth": 2},
                          {"rect": [-4, -58, 8, 58], "fill": "#546e7a"},
                          {"path": "M -40 -150 L 40 -210 M 40 -210 L 60 -210", "stroke": "#546e7a", "strokeWidth": 6},
                          text("PRESS", [-70, -30, 60, 20], size=11, color="#ffffff")])
    # the stage
    sym("GlueBottle", [{"rect": [-16, -50, 32, 50], "fill": "#ffffff", "radius": 8, "stroke": INK, "strokeWidth": 2},
                       {"polygon": [-8, -50, 8, -50, 3, -72, -3, -72], "fill": "#ff7043", "stroke": INK,
                        "strokeWidth": 2},
                       {"rect": [-16, -36, 32, 18], "fill": "#ffca28"}, text("GLUE", [-16, -36, 32, 18], size=9)])
    sym("Glue", clip(2, [track([(1, use("GlueBottle")), (2, [glow(80, 110, 0, -36), use("GlueBottle", 0, -10)])])],
                     stops=[1, 2]))
    sym("GlueDrops", [{"ellipse": [-60, -8, 40, 10], "fill": "#fff9c4", "stroke": "#fbc02d", "strokeWidth": 2},
                      {"ellipse": [-10, -8, 40, 10], "fill": "#fff9c4", "stroke": "#fbc02d", "strokeWidth": 2},
                      {"ellipse": [40, -8, 30, 10], "fill": "#fff9c4", "stroke": "#fbc02d", "strokeWidth": 2}])
    sym("StageBench", [{"rect": [-90, -40, 12, 40], "fill": "#6e4220"}, {"rect": [78, -40, 12, 40], "fill": "#6e4220"},
                       {"rect": [-84, -42, 168, 26], "fill": "#8a5530", "stroke": INK, "strokeWidth": 2},
                       {"rect": [-100, -56, 200, 16], "fill": "#a1662f", "radius": 4, "stroke": INK, "strokeWidth": 2}])
    sym("BenchShine", [glow(240, 80, 0, -48)])
    sym("CameraTripod", [{"path": "M 0 -110 L -40 0 M 0 -110 L 40 0 M 0 -110 L 0 0", "stroke": "#424242",
                          "strokeWidth": 5},
                         {"rect": [-9, -112, 18, 50], "fill": "#616161", "radius": 4, "stroke": INK,
                          "strokeWidth": 2},
                         {"rect": [-40, -160, 80, 52], "fill": "#263238", "radius": 8, "stroke": INK, "strokeWidth": 2},
                         {"circle": [-30, -138, 18], "fill": "#90caf9", "stroke": "#111111", "strokeWidth": 5},
                         {"rect": [8, -172, 22, 12], "fill": "#37474f"}, {"circle": [24, -150, 5], "fill": "#ff5252"}])
    sym("Camera", clip(2, [track([(1, use("CameraTripod")), (2, [glow(150, 220, 0, -90), use("CameraTripod")])])],
                       stops=[1, 2]))
    sym("BirdBody", [{"ellipse": [-24, -18, 48, 34], "fill": "#29b6f6", "stroke": INK, "strokeWidth": 2},
                     {"circle": [18, -20, 13], "fill": "#29b6f6", "stroke": INK, "strokeWidth": 2},
                     {"circle": [22, -23, 3], "fill": INK},
                     {"polygon": [30, -20, 44, -16, 30, -12], "fill": "#ffb300", "stroke": INK, "strokeWidth": 1.5},
                     {"polygon": [-22, -8, -44, -16, -40, 4], "fill": "#0288d1", "stroke": INK, "strokeWidth": 1.5}])
    sym("BirdWingUp", [{"use": "BirdBody"}, {"polygon": [-6, -14, -20, -58, 10, -20], "fill": "#4fc3f7", "stroke": INK,
                                             "strokeWidth": 2}])
    sym("BirdWingDown", [{"use": "BirdBody"}, {"polygon": [-6, -6, -16, 30, 10, -4], "fill": "#4fc3f7", "stroke": INK,
                                               "strokeWidth": 2}])
    sym("BirdFlap", clip(6, [track([(1, use("BirdWingUp")), (4, use("BirdWingDown"))])]))
    sym("Perch", [{"rect": [-4, 0, 8, 220], "fill": "#5d4037"}, {"rect": [-50, -4, 100, 10], "fill": "#6d4c41",
                                                                  "radius": 4}])
    sym("Poop", [{"path": "M -8 0 Q -10 -10 0 -12 Q 10 -10 8 0 Q 12 8 0 10 Q -12 8 -8 0 Z", "fill": "#f5f5f5",
                  "stroke": "#9e9e9e", "strokeWidth": 2}])
    sym("PoopSplat", [{"polygon": [-24, 0, -12, -6, -8, -18, 2, -8, 18, -12, 12, 2, 22, 12, 4, 8, -4, 18, -8, 6],
                       "fill": "#fafafa", "stroke": "#9e9e9e", "strokeWidth": 2}])
    sym("Amp", [{"rect": [-50, -70, 100, 70], "fill": "#212121", "radius": 6, "stroke": "#000000", "strokeWidth": 2},
                {"rect": [-42, -62, 84, 22], "fill": "#424242"},
                {"circle": [-26, -51, 7], "fill": "#ffd54f"}, {"circle": [0, -51, 7], "fill": "#ffd54f"},
                {"circle": [26, -51, 7], "fill": "#ffd54f"},
                {"rect": [-42, -34, 84, 28], "fill": "#616161"}, text("AMP", [-42, -34, 84, 28], size=16,
                                                                       color="#ffffff")])
    sym("Amplifier", clip(2, [track([(1, use("Amp")), (2, [glow(150, 120, 0, -36), use("Amp")])])], stops=[1, 2]))
    sym("SpeakerBox", [{"rect": [-40, -170, 80, 170], "fill": "#212121", "radius": 6, "stroke": "#000000",
                        "strokeWidth": 2},
                       {"circle": [0, -126, 22], "fill": "#424242", "stroke": "#9e9e9e", "strokeWidth": 3},
                       {"circle": [0, -56, 30], "fill": "#424242", "stroke": "#9e9e9e", "strokeWidth": 3},
                       {"circle": [0, -56, 10], "fill": "#9e9e9e"}])
    sym("Waves", [{"path": "M 50 -140 Q 70 -100 50 -60 M 70 -160 Q 100 -100 70 -40 M 90 -180 Q 130 -100 90 -20",
                   "stroke": "#ffeb3b", "strokeWidth": 5}])
    sym("Speaker", clip(2, [track([(1, use("SpeakerBox")), (2, [use("SpeakerBox", scale=1.08), use("Waves"),
                                                                use("Waves", scaleX=-1)])])],
                        labels={"normal": 1}, stops=[1, 2]))
    sym("CrackerBox", [{"rect": [-30, -62, 64, 34], "fill": "#b71c1c"},
                       {"rect": [-36, -30, 72, 30], "fill": "#ffca28", "stroke": INK, "strokeWidth": 2},
                       {"rect": [-28, -64, 12, 36], "fill": "#d50000", "stroke": INK, "strokeWidth": 1.5},
                       {"rect": [-12, -70, 12, 42], "fill": "#d50000", "stroke": INK, "strokeWidth": 1.5},
                       {"rect": [4, -64, 12, 36], "fill": "#d50000", "stroke": INK, "strokeWidth": 1.5},
                       {"rect": [20, -60, 12, 32], "fill": "#d50000", "stroke": INK, "strokeWidth": 1.5},
                       {"path": "M -6 -70 Q -2 -84 8 -88", "stroke": "#5d4037", "strokeWidth": 2},
                       text("BANG", [-36, -26, 72, 22], size=13, color="#d50000")])
    sym("Crackers", clip(2, [track([(1, use("CrackerBox")), (2, [glow(120, 120, 0, -36), use("CrackerBox")])])],
                         stops=[1, 2]))
    sym("Fuse", [{"path": "M 0 0 L 10 -16", "stroke": "#5d4037", "strokeWidth": 2},
                 {"circle": [10, -18, 6], "fill": "#ffeb3b", "stroke": "#ff6f00", "strokeWidth": 2}])
    sym("Smoke", [{"circle": [-30, 0, 30], "fill": "#9e9e9ec0"}, {"circle": [10, -20, 36], "fill": "#bdbdbdc0"},
                  {"circle": [44, 4, 28], "fill": "#9e9e9ec0"}])
    sym("Flash", [{"rect": [0, 0, 1280, 720], "fill": "#ffffff"}])
    sym("Photo", [{"rect": [-170, -130, 340, 270], "fill": "#ffffff", "stroke": INK, "strokeWidth": 3},
                  {"rect": [-150, -110, 300, 200], "fill": "#b71c1c"},
                  {"rect": [-150, 40, 300, 50], "fill": "#8d6e63"},
                  {"use": "Girl1_wet", "x": 0, "y": 86, "scale": 0.8},
                  text("CLASS PHOTO", [-150, 100, 300, 30], size=18)])


# ---------------------------------------------------------------- HUD of a level

def hud():
    sym("Clock", [{"rect": [0, 0, 150, 54], "fill": "#ffffff", "radius": 14, "stroke": INK, "strokeWidth": 3},
                  {"circle": [28, 27, 16], "fill": "#ffe27a", "stroke": INK, "strokeWidth": 2},
                  {"path": "M 28 27 L 28 16 M 28 27 L 36 31", "stroke": INK, "strokeWidth": 3},
                  text("4:00", [48, 8, 96, 40], size=28, align="left", name="timer_txt")])
    sym("HintLabel", [text("HINTS", [0, 10, 130, 40], size=24, color="#ffffff", name="hint_txt")])
    sym("PanelSpark", clip(12, [track([(1, use("Sparkle", 20, 20, name="s", scale=0.3)),
                                       (11, use("Sparkle", 20, 20, name="s", scale=1.2, alpha=0, rotation=180))],
                                      end=12)], stops=[12]))
    sym("Sparkle", [{"polygon": [0, -20, 6, -6, 20, 0, 6, 6, 0, 20, -6, 6, -20, 0, -6, -6], "fill": "#ffd23f",
                     "stroke": "#7a5c00", "strokeWidth": 2}])
    # one frame per prank of the chapter; the number in the corner says which
    keys = []
    for f in range(1, 16):
        keys.append((f, still(text(str((f - 1) % 5 + 1) + "/5", [280, 60, 50, 24], size=16, color="#8d6e63"))))
    sym("HintPanel", clip(15, [
        [{"frame": 1, "place": [{"rect": [0, 0, 340, 92], "fill": "#fff6d6", "radius": 18, "stroke": INK,
                                 "strokeWidth": 3},
                                text("", [14, 12, 312, 68], size=24, multiline=True, name="hint_txt"),
                                use("PanelSpark", 300, 12, name="mc", noInput=True)]}],
        track(keys)]))
    sym("HintButton", [{"rect": [0, 0, 130, 60], "fill": "#ff0167", "radius": 16, "stroke": INK, "strokeWidth": 3},
                       use("HintLabel", name="mc", noInput=True), use("HintPanel", 300, 70, name="panel")])
    sym("GoButton", [{"circle": [0, 0, 80], "fill": "#33cc66", "stroke": "#ffffff", "strokeWidth": 8},
                     text("GO!", [-70, -30, 140, 60], size=48, color="#ffffff")])
    sym("LetsStart", [{"rect": [0, 0, 1280, 720], "fill": "#00000088", "noInput": True},
                      text("Tap GO to start the pranks", [240, 200, 800, 60], size=40, color="#ffffff",
                           noInput=True),
                      use("GoButton", 640, 420, name="goButton")])
    sym("LosePop", [{"rect": [0, 0, 1280, 720], "fill": "#00000099"},
                    {"rect": [390, 230, 500, 260], "fill": "#ffffff", "radius": 30, "stroke": "#ff0167",
                     "strokeWidth": 8},
                    text("TIME'S UP!", [390, 290, 500, 80], size=60, color="#ff0167"),
                    text("The pranks stay a secret...", [390, 380, 500, 50], size=28)])
    sym("Ring", [{"circle": [0, 0, 30], "fill": "#ffee5588", "stroke": "#ffaa00", "strokeWidth": 6}])
    sym("FX_1", clip(10, [track([(1, None), (2, use("Ring", name="b", scale=0.3)),
                                 (9, use("Ring", name="b", scale=1.5, alpha=0.2))], end=10)], stops=[1, 10]))


def hud_layers():
    """The HUD over a level, top of the list last."""
    return [
        [{"frame": 1, "place": [use("Clock", 150, 22, name="a_mc", noInput=True),
                                use("HintButton", 1120, 10, name="hint_btn")]}],
        [{"frame": 1, "place": use("LetsStart", name="lets_Start", **PREVIEW_HIDES)}],
        [{"frame": 1, "place": use("LosePop", name="lose_pop_mc", noInput=True, visible=False)}],
        [{"frame": 1, "place": use("FX_1", name="effect_mc", noInput=True)}],
    ]


def hit(name, x, y, w, h):
    """The tap area of an object drawn inside a prank clip: it lies over the drawing and shows nothing."""
    return {"rect": [x, y, w, h], "fill": "#ffffff", "alpha": 0, "name": name}


def hit_clip():
    sym("TapArea", [{"rect": [0, 0, 100, 100], "fill": "#ffffff"}])


def area(name, x, y, w, h):
    return use("TapArea", x, y, name=name, scaleX=w / 100, scaleY=h / 100, alpha=0)


# ---------------------------------------------------------------- level 1: the dance class

DANCE_FLOOR = 680
BACK_ROW = 560
BACK = 0.85


def dance_class():
    sym("DanceRoom", [
        {"rect": [0, 0, 1280, 470], "fill": {"linear": ["#e1d0f5", "#cdb6ea"], "from": [0, 0], "to": [0, 470]}},
        {"rect": [0, 460, 1280, 260], "fill": {"linear": ["#d7a86e", "#b07a45"], "from": [0, 460], "to": [0, 720]}},
        {"path": "M 0 560 L 1280 560 M 0 640 L 1280 640", "stroke": "#9c6b3c", "strokeWidth": 2},
        {"rect": [150, 160, 900, 280], "fill": {"linear": ["#e3f2fd", "#bbdefb", "#e3f2fd"], "from": [150, 160],
                                                "to": [1050, 440]}, "stroke": "#8d6e63", "strokeWidth": 8},
        {"path": "M 450 160 L 450 440 M 750 160 L 750 440", "stroke": "#8d6e63", "strokeWidth": 5},
        {"path": "M 230 200 L 300 270 M 560 190 L 640 280 M 850 200 L 910 260", "stroke": "#ffffff",
         "strokeWidth": 6},
        {"rect": [140, 380, 920, 10], "fill": "#6d4c41", "radius": 5},
        {"rect": [190, 390, 8, 70], "fill": "#6d4c41"}, {"rect": [1000, 390, 8, 70], "fill": "#6d4c41"},
        {"rect": [0, 455, 1280, 12], "fill": "#8d6e63"},
        {"rect": [160, 96, 300, 50], "fill": "#7e57c2", "radius": 12, "stroke": INK, "strokeWidth": 3},
        text("DANCE CLASS", [160, 104, 300, 36], size=28, color="#ffffff"),
        {"path": "M 1120 200 L 1120 232", "stroke": "#424242", "strokeWidth": 2},
        {"circle": [1120, 246, 16], "fill": "#e0e0e0", "stroke": "#9e9e9e", "strokeWidth": 2},
    ])
    # Prank 1: the soda can, shaken and handed to the dancer, sprays over her.
    can_from = (250, DANCE_FLOOR)
    sym("Level01_event01_22", clip(211, [
        track([(1, use("Dancer_stand", 330, DANCE_FLOOR)), (70, use("Dancer_hold", 330, DANCE_FLOOR)),
               (91, use("Dancer_shock", 330, DANCE_FLOOR)), (145, use("Dancer_wet", 330, DANCE_FLOOR))]),
        track([(1, None), (3, use("SodaCan", *can_from, name="can")),
               (12, use("SodaCan", 230, 610, name="can", rotation=-25)),
               (22, use("SodaCan", 255, 600, name="can", rotation=25)),
               (32, use("SodaCan", 230, 600, name="can", rotation=-25)),
               (42, use("SodaCan", 255, 600, name="can", rotation=25)),
               (52, use("SodaCan", 240, 600, name="can")),
               (70, use("SodaCan", 400, 556, name="can")),
               (88, use("SodaCan", 400, 556, name="can")),
               (91, use("SodaCan", 392, 470, name="can", rotation=-30))], end=150),
        track([(1, None), (91, use("Spray", 384, 440, name="spray", scale=0.4)),
               (110, use("Spray", 384, 440, name="spray", scale=1.3, rotation=-20)), (140, None)]),
        track([(1, None), (166, use("HaHa", 150, 380))]),
    ], labels={"event1_click2": 3}))
    # Prank 2: the spider crawls up the choreographer, who jumps and falls over.
    cx, cy = 470, BACK_ROW
    sym("level01_event02_50", clip(299, [
        track([(1, use("Choreo_stand", cx, cy, scale=BACK)), (124, use("Choreo_shock", cx, cy, scale=BACK,
                                                                          name="c")),
               (132, use("Choreo_shock", cx, cy - 50, scale=BACK, name="c")),
               (140, use("Choreo_shock", cx, cy, scale=BACK, name="c")),
               (148, use("Choreo_shock", cx + 10, cy - 50, scale=BACK, name="c")),
               (156, use("Choreo_shock", cx + 20, cy, scale=BACK, name="c")),
               (175, use("Choreo_shock", cx + 60, cy + 20, scale=BACK, name="c", rotation=80))]),
        track([(1, use("BugSpot", cx + 40, cy + 4, name="bug")), (3, use("BugSpot", cx + 40, cy + 4, name="bug")),
               (40, use("BugSpot", cx + 10, cy - 80, name="bug", rotation=-80)),
               (100, use("BugSpot", cx + 6, cy - 140, name="bug", rotation=-90)),
               (124, use("BugSpot", cx, cy - 190, name="bug")), (132, use("BugSpot", cx, cy - 240, name="bug")),
               (140, use("BugSpot", cx, cy - 190, name="bug")), (148, use("BugSpot", cx + 10, cy - 240, name="bug")),
               (156, use("BugSpot", cx + 20, cy - 190, name="bug")),
               (175, use("BugSpot", cx + 200, cy - 10, name="bug"))]),
        track([(1, None), (124, use("Scream", cx + 80, cy - 230)), (175, None)]),
        track([(1, None), (162, use("HaHa", 170, 380))]),
    ], labels={"event2_click2": 3}, stops=[1, 299]))
    # Prank 3: the instructor's whistle makes the ballerina spin faster and faster into the mirror.
    bx, by = 790, BACK_ROW
    spin = [(3 + i * 7, use("Ballerina_up", bx, by, name="b", scale=BACK * (1 if i % 2 == 0 else -1)))
            for i in range(14)]
    sym("Level01_event03_76", clip(252, [
        track([(1, use("BallerinaGlow", bx, by, name="ballerina"))], end=3),
        track([(1, None)] + spin + [
            (100, use("Ballerina_up", bx, by, name="b", scale=BACK)),
            (120, use("Ballerina_up", 960, by - 60, name="b", scale=BACK, rotation=40)),
            (143, use("Ballerina_shock", 1020, by - 20, name="b", scale=BACK, rotation=70)),
            (150, use("Ballerina_shock", 1000, by + 20, name="b", scale=BACK, rotation=90))]),
        track([(1, None), (100, use("Whistle", 700, 360)), (140, None)]),
        track([(1, None), (143, use("Ouch", 1040, 380)), (160, use("Stars", 1000, 500))]),
        track([(1, None), (167, use("HaHa", 620, 380))]),
    ], labels={"event3_click1": 3}))
    sym("Whistle", [text("TWEET!", [-70, -20, 140, 40], size=26, color="#1e88e5"),
                    {"path": "M -60 24 L 60 24", "stroke": "#1e88e5", "strokeWidth": 3}])
    sym("BallerinaGlow", clip(2, [track([(1, None), (2, glow(120, 240, 0, -100))])], stops=[1, 2]))
    # Prank 4: the chair is pulled away as the dancer sits down.
    chx = 960
    sym("level01_event_04_92", clip(389, [
        track([(1, use("ChairSpot", chx, DANCE_FLOOR, name="chair")), (262, use("ChairSpot", chx, DANCE_FLOOR,
                                                                                    name="chair")),
               (270, use("ChairSpot", chx - 70, DANCE_FLOOR, name="chair"))]),
        track([(1, None), (3, use("Visitor_stand", 1240, DANCE_FLOOR, name="v")),
               (20, use("Visitor_stand", 1220, DANCE_FLOOR - 8, name="v")),
               (40, use("Visitor_stand", 1180, DANCE_FLOOR, name="v")),
               (60, use("Visitor_stand", 1150, DANCE_FLOOR - 8, name="v")),
               (80, use("Visitor_stand", 1110, DANCE_FLOOR, name="v")),
               (100, use("Visitor_stand", 1080, DANCE_FLOOR - 8, name="v")),
               (120, use("Visitor_stand", 1040, DANCE_FLOOR, name="v")),
               (140, use("Visitor_stand", 1010, DANCE_FLOOR - 8, name="v")),
               (160, use("Visitor_stand", 990, DANCE_FLOOR, name="v")),
               (250, use("Visitor_sit", 960, DANCE_FLOOR - 30, name="s")),
               (265, use("Visitor_sit", 960, DANCE_FLOOR - 20, name="s")),
               (273, use("Visitor_sit", 960, DANCE_FLOOR + 56, name="s", rotation=-12))]),
        track([(1, None), (273, use("Ouch", 1040, 560)), (300, use("Stars", 960, 450))]),
        track([(1, None), (275, use("HaHa", 780, 380))]),
    ], labels={"event4_click1": 3}))
    # Prank 5: a bucket of water over the bathroom door falls on whoever comes out.
    dx, dy = 1180, BACK_ROW
    sym("level01_event05_113", clip(478, [
        track([(1, use("DoorSpot", dx, dy, name="_door"))], end=294),
        track([(1, None), (294, use("DoorOpen", dx, dy))]),
        track([(1, None), (294, use("Visitor_wet", dx, dy + 4, scale=BACK))]),
        track([(1, None), (3, use("Bucket", 1090, BACK_ROW - 60, name="bk")),
               (120, use("Bucket", dx - 30, dy - 270, name="bk")), (294, use("Bucket", dx - 30, dy - 270, name="bk")),
               (304, use("Bucket", dx, dy - 170, name="bk", rotation=160)), (330, use("Bucket", dx + 20, dy - 10,
                                                                                     name="bk", rotation=180))]),
        track([(1, None), (296, use("Water", dx, dy - 260, scaleY=0.5)), (300, use("Water", dx, dy - 240)),
               (320, use("Splash", dx, dy))], end=360),
        track([(1, None), (438, use("HaHa", 1020, 300))]),
    ], labels={"event5_click1": 3}))

    # The level: frame 1 waits for go, event1 to event5 on frames 2 to 6.
    layers = [
        [{"frame": 1, "place": use("DanceRoom", noInput=True)}],
        # the choreographer stands here until her prank's clip takes over
        track([(1, use("Choreo_stand", cx, cy, scale=BACK, noInput=True)), (3, None)]),
        track([(1, use("Level01_event01_22", name="event1_mc", noInput=True))]),
        track([(1, None), (3, use("level01_event02_50", name="event2_mc", noInput=True))]),
        track([(1, use("Level01_event03_76", name="event3_mc", noInput=True))]),
        track([(1, use("level01_event_04_92", name="event4_mc", noInput=True))]),
        track([(1, use("level01_event05_113", name="event5_mc", noInput=True))]),
        # the objects the pranks arm, drawn where the player taps them
        track([(1, still(use("Instructor_stand", 660, BACK_ROW, scale=BACK, name="_instructor")))]),
        track([(1, still(use("Ballerina_stand", bx, by, scale=BACK, name="_ballerina")))]),
        track([(1, still(use("SodaCan", *can_from, name="_dietCola", scale=1.3)))]),
        track([(1, still(use("Spider", 400, 676, name="_cocroach", scale=1.4)))]),
        track([(1, still(use("Prankster_stand", 160, DANCE_FLOOR, name="_prankster"))),
               (3, still(use("Prankster_laugh", 160, DANCE_FLOOR, noInput=True))),
               (5, still(use("Prankster_stand", 850, DANCE_FLOOR, name="_prankster4"))),
               (6, still(use("Prankster_stand", 1040, BACK_ROW, scale=BACK, name="_prankster5")))]),
        # tap areas over the drawings inside the clips
        track([(1, None), (3, area("_choreographer", cx - 45, cy - 205, 90, 205))]),
        track([(1, area("_chair", chx - 40, DANCE_FLOOR - 125, 80, 125))]),
        track([(1, area("_bDoor", dx - 62, dy - 270, 124, 270))]),
    ] + hud_layers()
    sym("Level0", clip(6, layers, labels={"event%d" % k: k + 1 for k in range(1, 6)}))


# ---------------------------------------------------------------- level 2: the gym

GYM_FLOOR = 690
GYM_BACK = 500
GB = 0.8


def gym():
    sym("GymRoom", [
        {"rect": [0, 0, 1280, 440], "fill": {"linear": ["#cfd8dc", "#b0bec5"], "from": [0, 0], "to": [0, 440]}},
        {"rect": [0, 430, 1280, 290], "fill": {"linear": ["#546e7a", "#37474f"], "from": [0, 430], "to": [0, 720]}},
        {"rect": [0, 424, 1280, 12], "fill": "#263238"},
        {"rect": [520, 150, 220, 130], "fill": "#e1f5fe", "stroke": "#78909c", "strokeWidth": 8},
        {"path": "M 630 150 L 630 280", "stroke": "#78909c", "strokeWidth": 6},
        {"rect": [160, 96, 220, 50], "fill": "#ff7043", "radius": 12, "stroke": INK, "strokeWidth": 3},
        text("GYM", [160, 104, 220, 36], size=30, color="#ffffff"),
        {"rect": [800, 230, 120, 40], "fill": "#263238", "radius": 8},
        text("NO PAIN NO GAIN", [800, 238, 120, 24], size=11, color="#ffeb3b"),
        {"path": "M 0 520 L 1280 520", "stroke": "#455a64", "strokeWidth": 2},
    ])
    # Prank 1: the girl on the treadmill, the speed turned up; she flies off the back.
    gx = 100
    tx = 280
    run = [(8 + i * 6, use("GymGirl_run", tx, GYM_FLOOR - 30 - (6 if i % 2 else 0), name="g")) for i in range(9)]
    sym("YKW_level01_155", clip(190, [
        track([(1, use("TreadmillSpot", tx, GYM_FLOOR, name="mission"))]),
        track([(1, use("GymGirl_stand", gx, GYM_FLOOR, name="g")), (2, use("GymGirl_stand", gx, GYM_FLOOR, name="g")),
               (7, use("GymGirl_stand", tx, GYM_FLOOR - 30, name="g"))] + run +
              [(64, use("GymGirl_run", tx, GYM_FLOOR - 30, name="g")),
               (70, use("GymGirl_shock", tx - 40, GYM_FLOOR - 60, name="s", rotation=-30)),
               (80, use("GymGirl_shock", gx + 20, GYM_FLOOR + 10, name="s", rotation=-90))]),
        track([(1, None), (64, use("Speed", tx - 30, GYM_FLOOR - 40))], end=90),
        track([(1, None), (80, use("Stars", gx + 100, GYM_FLOOR - 40))]),
    ], labels={"event1_click2": 8, "event1_over": 150}))
    # Prank 2: extra plates on the bar pin the lifter to the bench.
    bpx = 620
    sym("QZ_Level01_event02_184", clip(185, [
        track([(1, use("BenchPress", bpx, GYM_FLOOR))]),
        track([(1, use("LifterLying", bpx, GYM_FLOOR - 60))]),
        track([(1, use("Barbell", bpx - 10, GYM_FLOOR - 150, name="bar")),
               (31, use("Barbell", bpx - 10, GYM_FLOOR - 150, name="bar")),
               (45, use("Barbell", bpx - 10, GYM_FLOOR - 96, name="bar"))]),
        track([(1, None), (8, use("Plate", bpx - 130, GYM_FLOOR - 150, name="p")),
               (24, use("Plate", bpx - 130, GYM_FLOOR - 150, name="p")),
               (45, use("Plate", bpx - 130, GYM_FLOOR - 96, name="p"))]),
        track([(1, None), (8, use("Plate", bpx + 110, GYM_FLOOR - 150, name="p")),
               (24, use("Plate", bpx + 110, GYM_FLOOR - 150, name="p")),
               (45, use("Plate", bpx + 110, GYM_FLOOR - 96, name="p"))]),
        track([(1, use("GymGirl_stand", 450, GYM_FLOOR, name="g")), (2, use("GymGirl_stand", 450, GYM_FLOOR, name="g")),
               (7, use("GymGirl_hold", 480, GYM_FLOOR, name="h")), (31, use("GymGirl_laugh", 470, GYM_FLOOR))]),
        track([(1, None), (45, use("Ouch", bpx + 60, GYM_FLOOR - 190))]),
    ], labels={"event2_click2": 8, "event2_over": 150}, stops=[1, 7, 185]))
    sym("LifterLying", [{"use": "Lifter_shock", "rotation": 90, "x": -110, "y": 0}])
    # Prank 3: the body builder's dumbbell lands on his foot; he hops about.
    b3x = 460
    rx = 590
    hop = [(120 + i * 10, use("Builder_shock", b3x + (i % 3) * 10, GYM_BACK - (30 if i % 2 else 0), name="h",
                              scale=GB)) for i in range(13)]
    sym("event_03_205", clip(286, [
        track([(1, use("DumbbellRack", rx, GYM_BACK, scale=GB))]),
        track([(1, use("Builder_stand", b3x, GYM_BACK, scale=GB, name="b")),
               (2, use("Builder_flex", b3x, GYM_BACK, scale=GB)), (10, use("Builder_hold", b3x, GYM_BACK, scale=GB)),
               (60, use("Builder_flex", b3x, GYM_BACK, scale=GB))] + hop),
        track([(1, use("Dumbbell", rx - 20, GYM_BACK - 52, name="d")), (10, use("Dumbbell", rx - 20, GYM_BACK - 52,
                                                                                 name="d")),
               (40, use("Dumbbell", b3x + 40, GYM_BACK - 120, name="d")),
               (60, use("Dumbbell", b3x + 24, GYM_BACK - 168, name="d")),
               (110, use("Dumbbell", b3x + 24, GYM_BACK - 168, name="d")),
               (120, use("Dumbbell", b3x + 20, GYM_BACK - 6, name="d"))]),
        track([(1, None), (120, use("Ouch", b3x + 70, GYM_BACK - 200))], end=200),
    ], labels={"event3_click2": 10, "event3_over": 250}))
    # Prank 4: the punching bag swings back and knocks the girl over.
    bagx = 1000
    sym("level_event4_219", clip(185, [
        track([(1, use("BagStand", bagx - 80, GYM_FLOOR))]),
        track([(1, use("PunchBag", bagx, GYM_FLOOR - 290, name="bag")),
               (2, use("PunchBag", bagx, GYM_FLOOR - 290, name="bag")),
               (5, use("PunchBag", bagx, GYM_FLOOR - 290, name="bag", rotation=10)),
               (9, use("PunchBag", bagx, GYM_FLOOR - 290, name="bag", rotation=-6)),
               (10, use("PunchBag", bagx, GYM_FLOOR - 290, name="bag")),
               (40, use("PunchBag", bagx, GYM_FLOOR - 290, name="bag", rotation=-8)),
               (56, use("PunchBag", bagx, GYM_FLOOR - 290, name="bag", rotation=35)),
               (66, use("PunchBag", bagx, GYM_FLOOR - 290, name="bag", rotation=-45)),
               (90, use("PunchBag", bagx, GYM_FLOOR - 290, name="bag", rotation=15)),
               (110, use("PunchBag", bagx, GYM_FLOOR - 290, name="bag"))]),
        track([(1, use("Boxer_stand", 1130, GYM_FLOOR)), (10, use("Boxer_punch", 1090, GYM_FLOOR, scaleX=-1)),
               (66, use("Boxer_shock", 1140, GYM_FLOOR - 40, name="f", rotation=30)),
               (72, use("Boxer_shock", 1200, GYM_FLOOR + 10, name="f", rotation=90))]),
        track([(1, None), (66, use("Ouch", 1120, GYM_FLOOR - 220))], end=120),
        track([(1, None), (80, use("Stars", 1180, GYM_FLOOR - 60))]),
    ], labels={"event4_click2": 10, "event4_over": 160}))
    # Prank 5: the shoulder press launches the body builder up; he crashes down.
    mx = 840
    sym("level01_event5_229", clip(192, [
        track([(1, use("ShoulderPress", mx, GYM_BACK, scale=GB))]),
        track([(1, use("Builder2_stand", 720, GYM_BACK, scale=GB, name="b")),
               (2, use("Builder2_stand", 720, GYM_BACK, scale=GB, name="b")),
               (10, use("Builder2_sit", mx - 10, GYM_BACK, scale=GB, name="s")),
               (84, use("Builder2_sit", mx - 10, GYM_BACK, scale=GB, name="s")),
               (85, use("Builder2_sitshock", mx - 10, GYM_BACK, scale=GB, name="x")),
               (100, use("Builder2_sitshock", mx - 10, GYM_BACK - 200, scale=GB, name="x", rotation=20)),
               (132, use("Builder2_sitshock", mx + 60, GYM_BACK + 20, scale=GB, name="x", rotation=100))]),
        track([(1, None), (85, use("Boom", mx, GYM_BACK - 150, scale=0.6)), (100, None), (132, use("Ouch", mx + 80,
                                                                                                   GYM_BACK - 80))]),
    ], labels={"event5_click2": 11, "event5_over": 170}, stops=[1, 10, 192]))

    sym("Onlooker1", clip(2, [track([(1, use("Fan1_idle")), (2, use("Fan1_laugh"))])],
                          labels={"idle": 1, "laugh": 2}, stops=[1, 2]))
    sym("Onlooker2", clip(2, [track([(1, use("Fan2_idle")), (2, use("Fan2_laugh"))])],
                          labels={"idle": 1, "laugh": 2}, stops=[1, 2]))
    layers = [
        [{"frame": 1, "place": use("GymRoom", noInput=True)}],
        [{"frame": 1, "place": [use("Onlooker1", 190, GYM_BACK, scale=GB, name="char_1", noInput=True),
                                use("Onlooker2", 300, GYM_BACK, scale=GB, name="char_2", noInput=True)]}],
        [{"frame": 1, "place": [use("event_03_205", name="event3_mc", noInput=True),
                                use("level01_event5_229", name="event5_mc", noInput=True)]}],
        [{"frame": 1, "place": [use("YKW_level01_155", name="event1_mc", noInput=True),
                                use("QZ_Level01_event02_184", name="event2_mc", noInput=True),
                                use("level_event4_219", name="event4_mc", noInput=True)]}],
        [{"frame": 1, "place": [
            area("event1_boy", gx - 35, GYM_FLOOR - 235, 70, 235),
            area("event1_threadmill", tx - 110, GYM_FLOOR - 170, 220, 170),
            area("event2_boy", 415, GYM_FLOOR - 235, 70, 235),
            area("event2_weights", bpx - 135, GYM_FLOOR - 185, 240, 185),
            area("event3_boy", b3x - 35, GYM_BACK - 195, 70, 195),
            area("event3_rack", rx - 50, GYM_BACK - 70, 100, 70),
            area("event4_boy", bagx - 35, GYM_FLOOR - 250, 70, 175),
            area("event4_bag", 1095, GYM_FLOOR - 235, 70, 235),
            area("event5_boy", 720 - 35, GYM_BACK - 195, 70, 195),
            area("event5_machine", mx - 55, GYM_BACK - 150, 110, 150),
        ]}],
    ] + hud_layers()
    sym("Level1", clip(5, layers, labels={"event%d" % k: k for k in range(1, 6)}))


# ---------------------------------------------------------------- level 3: the stage photo

STAGE_Y = 600


def state_clip(name, states, first=None, frame_one_stops=True):
    """A character clip: frame 1 shows first (or nothing), then one frame per state label, each holding the
    state's animation or still pose as its child mc."""
    keys = [(1, use(first, name="mc") if first else None)]
    labels = {}
    for i, (label, content) in enumerate(states):
        f = i + 2
        labels[label] = f
        keys.append((f, still(use(content, name="mc"))))
    sym(name, clip(len(states) + 1, [track(keys)], labels=labels, stops=[1]))


def walk(symbol, points, name="w", **kw):
    """Keys walking a pose through (frame, x, y) points, bobbing on the way."""
    return [(f, use(symbol, x, y, name=name, **kw)) for (f, x, y) in points]


def chain(name, frames, layers, labels=None, stops=None):
    sym(name, clip(frames, layers, labels=labels, stops=stops))


def stage_photo():
    sym("StageHall", [
        {"rect": [0, 0, 1280, 720], "fill": {"linear": ["#4a148c", "#311b92"], "from": [0, 0], "to": [0, 720]}},
        {"path": "M 0 0 Q 60 300 0 600 Z M 1280 0 Q 1220 300 1280 600 Z", "fill": "#b71c1c"},
        {"rect": [140, 0, 1000, 40], "fill": "#b71c1c"},
        {"path": "M 140 40 Q 240 80 340 40 Q 440 80 540 40 Q 640 80 740 40 Q 840 80 940 40 Q 1040 80 1140 40",
         "fill": "#c62828", "stroke": "#8e0000", "strokeWidth": 2},
        {"rect": [360, 180, 560, 70], "fill": "#ffd54f", "radius": 16, "stroke": INK, "strokeWidth": 3},
        text("CLASS PHOTO DAY", [360, 192, 560, 46], size=38, color="#6a1b9a"),
        {"ellipse": [200, 300, 880, 200], "fill": "#ffffff18"},
    ])
    sym("StageFloor", [{"rect": [0, STAGE_Y, 1280, 120], "fill": {"linear": ["#a1662f", "#6e4220"],
                                                                 "from": [0, STAGE_Y], "to": [0, 720]}},
                       {"path": "M 0 630 L 1280 630 M 0 670 L 1280 670", "stroke": "#5d3a1a", "strokeWidth": 2},
                       {"rect": [0, STAGE_Y - 4, 1280, 8], "fill": "#4e2f16"}])
    sym("StageBroken", [{"rect": [0, STAGE_Y, 1280, 120], "fill": "#3e2723"},
                        {"polygon": [0, STAGE_Y, 420, STAGE_Y, 380, 660, 300, 640, 200, 720, 0, 720], "fill": "#8d5a2b",
                         "stroke": INK, "strokeWidth": 2},
                        {"polygon": [980, STAGE_Y, 1280, STAGE_Y, 1280, 720, 1060, 720, 1010, 650], "fill": "#8d5a2b",
                         "stroke": INK, "strokeWidth": 2},
                        {"polygon": [500, 640, 640, 600, 760, 690, 620, 720], "fill": "#a1662f", "stroke": INK,
                         "strokeWidth": 2},
                        {"path": "M 430 610 L 480 700 M 900 610 L 860 700", "stroke": INK, "strokeWidth": 3}])
    sym("StageMC", clip(2, [track([(1, use("StageFloor")), (2, use("StageBroken"))])], labels={"broke": 2},
                        stops=[1, 2]))

    # where everyone stands, feet on the stage
    g1x, g2x, g3x, boyx, prx, cmx = 600, 820, 330, 940, 1060, 1160
    bench1x, bench2x = 600, 830
    gluex, ampx, crackx, bucketx, camx = 180, 140, 980, 1200, 1100
    feet = STAGE_Y + 10

    # girl1, the girl on the phone, in her own coordinates (feet at 0, 0)
    g1 = "Girl1"
    chain("level2_girl01_sits_on_chair_pp_313", 246, [
        track(walk(g1 + "_stand", [(1, 0, 0), (60, 0, 0)]) +
              [(90, use(g1 + "_sit", 0, 30, name="s")), (163, use(g1 + "_stuck", 0, 30, name="t")),
               (175, use(g1 + "_stuck", 0, 10, name="t")), (185, use(g1 + "_stuck", 0, 30, name="t")),
               (195, use(g1 + "_stuck", 0, 10, name="t")), (205, use(g1 + "_stuck", 0, 30, name="t"))]),
        track([(1, None), (163, use("StuckText", 0, -300))]),
    ], labels={"event1over": 246}, stops=[246])
    sym("StuckText", [{"rect": [-70, -24, 140, 44], "fill": "#ffffff", "radius": 16, "stroke": INK,
                       "strokeWidth": 3}, text("STUCK!", [-68, -18, 136, 32], size=24, color="#d50000")])
    chain("level2_girl01_cloths_transparent_pp_316", 140, [
        track([(1, use(g1 + "_shock")), (20, use(g1 + "_wet"))]),
        track([(1, use("Bucket", 0, -300, name="b", rotation=120)), (6, use("Bucket", 0, -290, name="b",
                                                                            rotation=160))], end=30),
        track([(1, None), (3, use("Water", 0, -280, scaleY=0.4)), (6, use("Water", 0, -270)), (20, None)]),
        track([(1, None), (20, use("Splash", 0, 0))], end=80),
    ], stops=[140])
    chain("level2_girl01_blur_E3_328", 8, [track([(1, use(g1 + "_stand"))])])
    chain("girl01_Talkin_mobile_look_up_Bird_322", 180, [
        track([(1, use(g1 + "_phone")), (10, use(g1 + "_phoneup")), (26, use(g1 + "_shock"))]),
        track([(1, use("Poop", 0, -330, name="p")), (24, use("Poop", 0, -250, name="p"))], end=26),
        track([(1, None), (26, use("PoopSplat", 0, -240))]),
        track([(1, None), (32, use("Scream", 60, -280))], end=120),
    ], labels={"event3over": 180}, stops=[180])
    chain("level2_girl01_blur_E4_329", 8, [track([(1, use(g1 + "_stand"))])])
    chain("level2_girl01_blur_E5_330", 8, [track([(1, use(g1 + "_stand"))])])
    state_clip("Girl1MC", [
        ("tripevent1", "level2_girl01_sits_on_chair_pp_313"), ("zoopEvent2", g1 + "_Still_stuck"),
        ("tripevent2", "level2_girl01_cloths_transparent_pp_316"), ("zoopEvent3", "level2_girl01_blur_E3_328"),
        ("idleevent3", g1 + "_Still_phone"), ("tripevent3", "girl01_Talkin_mobile_look_up_Bird_322"),
        ("zoopEvent4", "level2_girl01_blur_E4_329"), ("idleevent4", g1 + "_Still_wet"),
        ("reactevent4", g1 + "_Still_laugh"), ("zoopEvent5", "level2_girl01_blur_E5_330"),
        ("idleevent5", g1 + "_Still_stand")], first=g1 + "_Still_stand")
    sym(g1 + "_Still_stand", [use(g1 + "_stand")])
    sym(g1 + "_Still_stuck", [use(g1 + "_stuck", 0, 30)])
    sym(g1 + "_Still_phone", [use(g1 + "_phone")])
    sym(g1 + "_Still_wet", [use(g1 + "_wet")])
    sym(g1 + "_Still_laugh", [use(g1 + "_laugh")])

    # girl2, in the green top
    g2 = "Girl2"
    chain("Girl02_posing_blur_E2_274", 8, [track([(1, use(g2 + "_stand"))])])
    chain("Girl02_reaction_before_jump_268", 70, [
        track([(1, use(g2 + "_shock", name="j")), (10, use(g2 + "_jump", 0, -160, name="k")),
               (24, use(g2 + "_jump", 80, -60, name="k", rotation=30)),
               (32, use(g2 + "_shock", 120, 20, name="f", rotation=80))]),
        track([(1, None), (4, use("Scream", 40, -300))], end=40),
        track([(1, None), (34, use("Stars", 120, -60))]),
    ], labels={"event4over": 60}, stops=[70])
    sym("Girl2Idle4", clip(2, [track([(1, use(g2 + "_stand")), (2, [glow(120, 260, 0, -110), use(g2 + "_stand")])])],
                           stops=[1, 2]))
    sym(g2 + "_Still_stand", [use(g2 + "_stand")])
    sym(g2 + "_Still_laugh", [use(g2 + "_laugh")])
    sym(g2 + "_Still_shock", [use(g2 + "_shock")])
    state_clip("Level2Girl2MC_263", [
        ("reactevent1", g2 + "_Still_laugh"), ("zoopEvent2", "Girl02_posing_blur_E2_274"),
        ("idleevent2", g2 + "_Still_stand"), ("idleevent1", g2 + "_Still_stand"),
        ("reactevent3", g2 + "_Still_laugh"), ("idleevent4", "Girl2Idle4"),
        ("tripevent4", "Girl02_reaction_before_jump_268"), ("zoopEvent5", "Girl02_posing_blur_E4_276"),
        ("idleevent5", g2 + "_Still_stand")], first=g2 + "_Still_stand")
    chain("Girl02_posing_blur_E4_276", 6, [track([(1, use(g2 + "_stand"))])])

    # girl3, who plays the pranks; positions relative to her own place
    g3 = "Girl3"
    to_glue = gluex + 50 - g3x
    to_bench1 = bench1x - 60 - g3x
    to_amp = ampx + 60 - g3x
    to_cracker = crackx - 60 - g3x
    to_bench2 = bench2x - 110 - g3x
    chain("level2_girl03_blure_walk_pick_282", 59, [
        track(walk(g3 + "_stand", [(1, 0, 0), (10, to_glue * 0.3, -8), (20, to_glue * 0.6, 0), (30, to_glue * 0.9, -8),
                                   (38, to_glue, 0)]) + [(40, use(g3 + "_hold", to_glue, 0, name="h"))]),
    ])
    chain("level2_girl03_blure_keep_glue_286", 116, [
        track(walk(g3 + "_hold", [(1, to_glue, 0), (15, to_glue * 0.5, -8), (30, 0, 0), (45, to_bench1 * 0.5, -8),
                                  (60, to_bench1, 0), (90, to_bench1, 0)]) +
              walk(g3 + "_laugh", [(91, to_bench1, 0), (115, 0, 0)], name="l")),
        track([(1, use("GlueBottle", to_glue + 36, -150, name="gb")), (15, use("GlueBottle", to_glue * 0.5 + 36, -150,
                                                                               name="gb")),
               (30, use("GlueBottle", 36, -150, name="gb")), (45, use("GlueBottle", to_bench1 * 0.5 + 36, -150,
                                                                      name="gb")),
               (60, use("GlueBottle", to_bench1 + 36, -150, name="gb")),
               (70, use("GlueBottle", to_bench1 + 80, -80, name="gb", rotation=150)),
               (88, use("GlueBottle", to_bench1 + 140, -80, name="gb", rotation=150))], end=91),
        track([(1, None), (72, use("GlueDrops", to_bench1 + 60, -46, scaleX=0.3)),
               (88, use("GlueDrops", to_bench1 + 60, -46))]),
    ], stops=[116])
    chain("girl03_raisevolume_294", 55, [
        track(walk(g3 + "_stand", [(1, 0, 0), (10, to_amp * 0.5, -8), (20, to_amp, 0)]) +
              [(22, use(g3 + "_hold", to_amp, 0, name="h", scaleX=-1)),
               (40, use(g3 + "_laugh", to_amp, 0, name="l")), (54, use(g3 + "_laugh", 0, 0, name="l"))]),
        track([(1, None), (26, use("VolumeUp", to_amp - 20, -130))], end=50),
    ], stops=[55])
    sym("VolumeUp", [text("VOLUME +", [-70, -16, 140, 32], size=20, color="#ffeb3b")])
    chain("girl03_blurpikup_firecrackers_level2_297", 58, [
        track(walk(g3 + "_stand", [(1, 0, 0), (7, to_cracker * 0.25, -8), (14, to_cracker * 0.5, 0),
                                   (21, to_cracker * 0.75, -8), (28, to_cracker, 0)]) +
              [(29, use(g3 + "_hold", to_cracker, 0, name="h"))]),
        track([(1, None), (29, use("CrackerBox", to_cracker + 50, -110, scale=0.7))]),
    ])
    chain("girl03_blurpikup_placecraker_301", 172, [
        track(walk(g3 + "_hold", [(1, to_cracker, 0), (14, to_bench2, 0)]) +
              walk(g3 + "_run", [(16, to_bench2, 0), (40, 0, 0)], name="r") +
              [(42, use(g3 + "_laugh", 0, 0, name="l"))]),
        track([(1, use("CrackerBox", to_cracker + 50, -110, scale=0.7, name="c")),
               (14, use("CrackerBox", to_bench2 + 60, -110, scale=0.7, name="c")),
               (16, use("CrackerBox", to_bench2 + 110, -4, scale=0.7, name="c"))], end=45),
        track([(1, None), (16, use("Fuse", to_bench2 + 110, -52))], end=45),
        track([(1, None), (45, use("Boom", to_bench2 + 110, -80, scale=1.6)), (60, use("Smoke", to_bench2 + 110, -60,
                                                                                       scale=2))], end=140),
        track([(1, None), (80, use("HaHa", 40, -300))]),
    ], labels={"event5over": 172}, stops=[172])
    for pose in ("stand", "laugh"):
        sym(g3 + "_Still_" + pose, [use(g3 + "_" + pose)])
    state_clip("Girl3MC", [
        ("pickglue", "level2_girl03_blure_walk_pick_282"), ("applyglue", "level2_girl03_blure_keep_glue_286"),
        ("idleevent1", g3 + "_Still_stand"), ("reactevent1", g3 + "_Still_laugh"),
        ("reactevent2", g3 + "_Still_laugh"), ("reactevent3", g3 + "_Still_laugh"),
        ("zoopEvent4", g3 + "_Still_stand"), ("raisevolume", "girl03_raisevolume_294"),
        ("idleevent4", g3 + "_Still_stand"), ("reactevent4", g3 + "_Still_laugh"),
        ("pickcracker", "girl03_blurpikup_firecrackers_level2_297"),
        ("placecracker", "girl03_blurpikup_placecraker_301")], first=g3 + "_Still_stand")

    # the boy
    chain("Boy_zoop_e01_334", 8, [track([(1, use("Boy_stand"))])])
    chain("Boy_zoop_02_e01_v01_336", 8, [track([(1, use("Boy_stand"))])])
    for pose in ("stand", "laugh", "shock"):
        sym("Boy_Still_" + pose, [use("Boy_" + pose)])
    state_clip("BoyMC", [
        ("reactevent1", "Boy_Still_shock"), ("zoopEvent2", "Boy_zoop_e01_334"), ("idleevent2", "Boy_Still_stand"),
        ("reactevent2", "Boy_Still_laugh"), ("zoopEvent4", "Boy_zoop_02_e01_v01_336"),
        ("idleevent4", "Boy_Still_stand"), ("idleevent1", "Boy_Still_stand")], first="Boy_Still_stand")

    # the principal walks in from the right at prank 4
    chain("principal_enter_366", 12, [track(walk("Principal_stand", [(1, 220, 0), (6, 110, -8), (12, 0, 0)]))])
    sym("Principal_Still_stand", [use("Principal_stand")])
    sym("Principal_Still_angry", [use("Principal_angry"), use("AngryText", 0, -280)])
    sym("AngryText", [{"rect": [-80, -22, 160, 42], "fill": "#ffffff", "radius": 14, "stroke": INK, "strokeWidth": 3},
                      text("DETENTION!", [-78, -16, 156, 30], size=18, color="#d50000")])
    state_clip("PrincipalMC", [("enter", "principal_enter_366"), ("idleevent4", "Principal_Still_stand"),
                               ("reactevent4", "Principal_Still_angry")])

    # the cameraman: away at first, in behind his camera to take the photo
    chain("photographer_enter_361", 50, [
        track(walk("Cameraman_stand", [(1, 200, 0), (10, 150, -8), (20, 100, 0), (30, 50, -8), (40, 0, 0)]) +
              [(41, use("Cameraman_shoot", 0, 0, name="s", scaleX=-1))]),
        track([(1, None), (41, use("Cheese", -40, -280))]),
    ], stops=[50])
    chain("photographer_moveout_364", 11, [track(walk("Cameraman_stand", [(1, 0, 0), (6, 40, -8), (11, 80, 0)]))])
    sym("Cameraman_Still_aside", [use("Cameraman_laugh", 80, 0)])
    sym("Cameraman_Still_shoot", [use("Cameraman_shoot", 0, 0, scaleX=-1)])
    state_clip("CameramanMC", [("enter", "photographer_enter_361"), ("moveout", "photographer_moveout_364"),
                               ("idle1", "Cameraman_Still_aside"), ("enter1", "Cameraman_Still_shoot")])

    # the bird: perched, glowing, then flying its loop over the stage
    over_girl1 = (g1x - 240 + 10, -40)   # above girl1's head, in the bird's coordinates (bird at 240, 330)
    loop = [(20, 60, -120), (40, 380, -180), (60, 700, -150), (80, 560, -60), (96, over_girl1[0] + 40, -70),
            (104, over_girl1[0], over_girl1[1]), (110, 60, -120)]
    chain("Level2BirdFly_259", 110, [
        track([(1, use("BirdFlap", 0, 0, name="f")), (20, use("BirdFlap", 60, -120, name="f"))] +
              [(f, use("BirdFlap", x, y, name="f")) for (f, x, y) in loop[1:]]),
    ], labels={"rotate": 20})
    sym("BirdMC", clip(3, [track([(1, still(use("BirdBody", name="mc"))),
                                  (2, still(use("BirdGlow", name="mc"))),
                                  (3, still(use("Level2BirdFly_259", name="mc")))])],
                       labels={"glow": 2, "fly": 3}, stops=[1]))
    sym("BirdGlow", [glow(110, 90, 0, -10), use("BirdBody")])

    # the bucket: on the floor, glowing, then hung over girl1's place
    top = ((g1x - bucketx) / 1.2, (300 - (feet + 90)) / 1.2)
    sym("BucketMC", clip(3, [track([(1, still(use("Bucket"))), (2, still([glow(110, 110, 0, -30), use("Bucket")])),
                                    (3, still([{"path": "M %d %d L %d -720" % (top[0], top[1] - 40, top[0]),
                                                "stroke": "#9e9e9e", "strokeWidth": 3},
                                               use("Bucket", top[0], top[1], rotation=10)]))])],
                         labels={"glow": 2, "top": 3}, stops=[1]))

    sym("PhotoMC", clip(80, [
        track([(1, None), (2, use("Flash", name="fl", alpha=1)), (12, use("Flash", name="fl", alpha=0))], end=13),
        track([(1, None), (14, use("Photo", 640, 380, name="ph", scale=0.3, rotation=-20)),
               (30, use("Photo", 640, 380, name="ph", scale=1, rotation=-4)),
               (62, use("Photo", 640, 380, name="ph", scale=1, rotation=-4)),
               (78, use("Photo", 640, 380, name="ph", scale=1, rotation=-4, alpha=0))], end=79),
    ], labels={"event2over": 60}, stops=[1, 80]))

    layers = [
        [{"frame": 1, "place": use("StageHall", noInput=True)}],
        [{"frame": 1, "place": use("StageMC", name="mc_stage", noInput=True)}],
        [{"frame": 1, "place": [use("Perch", 240, 340, noInput=True),
                                use("Speaker", 60, feet, name="speaker1", noInput=True),
                                use("Speaker", 1220, feet, name="speaker2", noInput=True, scaleX=-1)]}],
        [{"frame": 1, "place": [
            use("PrincipalMC", prx, feet, name="principal", noInput=True),
            use("CameramanMC", cmx, feet, name="cameraman", noInput=True),
            use("Girl3MC", g3x, feet, name="girl3", noInput=True),
            use("BoyMC", boyx, feet, name="boy", noInput=True),
            use("Girl1MC", g1x, feet, name="girl1"),
            use("Level2Girl2MC_263", g2x, feet, name="girl2"),
        ]}],
        [{"frame": 1, "place": [
            use("StageBench", bench1x, feet + 40, name="chair", scale=1.1),
            use("BenchShine", bench1x, feet + 40, name="bench_mc", noInput=True, visible=False),
            use("StageBench", bench2x, feet + 60, name="chair2", scale=1.1),
            use("Glue", gluex, feet + 30, name="glue", scale=1.3),
            use("Amplifier", ampx, feet + 100, name="sound"),
            use("Crackers", crackx, feet + 100, name="cracker", scale=1.2),
            use("Camera", camx, feet + 100, name="camera"),
            use("BucketMC", bucketx, feet + 90, name="bucket", scale=1.2),
            use("BirdMC", 240, 330, name="bird"),
        ]}],
        [{"frame": 1, "place": use("PhotoMC", name="mcPhotoNm", noInput=True)}],
    ] + hud_layers()
    sym("Level2", clip(5, layers, labels={"event%d" % k: k for k in range(1, 6)}))


# ---------------------------------------------------------------- screens

def button(fill, label_shapes, r=46):
    return [{"circle": [4, 6, r], "fill": "#00000050"},
            {"circle": [0, 0, r], "fill": {"radial": [fill, "#1b1b2f"], "center": [-10, -14], "radius": r * 1.8},
             "stroke": "#1b1b2f", "strokeWidth": 5},
            {"circle": [-12, -18, r * 0.35], "fill": "#ffffff40"}] + label_shapes


def screens():
    sym("ScreenBack", [
        {"rect": [0, 0, 1280, 720], "fill": {"linear": ["#7e57c2", "#4527a0"], "from": [0, 0], "to": [0, 720]}},
        {"circle": [1100, 620, 260], "fill": "#ffffff10"}, {"circle": [160, 140, 200], "fill": "#ffffff10"},
        {"rect": [0, 640, 1280, 80], "fill": "#311b92"},
    ])
    sym("PlayButton", [{"rect": [-150, -50, 300, 100], "fill": "#ff0167", "radius": 40, "stroke": "#1b1b2f",
                        "strokeWidth": 6},
                       text("PLAY", [-140, -32, 280, 64], size=48, color="#ffffff", name="play_txt")])
    sym("StartScreenUI", [
        use("ScreenBack", noInput=True),
        text("PRANK CLASS", [240, 130, 800, 100], size=86, color="#ffd43b", noInput=True),
        text("Dance class  -  Gym  -  Stage photo", [240, 240, 800, 50], size=30, color="#ffffff", noInput=True),
        use("Prankster_laugh", 250, 640, scale=1.4, noInput=True),
        use("Ballerina_up", 1030, 640, scale=1.2, noInput=True),
        use("Builder_flex", 880, 640, scale=1.1, noInput=True),
        use("PlayButton", 640, 470, name="play_btn"),
    ])
    for i, (title, icon) in enumerate([("Dance Class", "Ballerina_up"), ("Gym", "Builder_flex"),
                                       ("Stage Photo", "CameraTripod")]):
        card = [{"rect": [-110, -130, 220, 260], "fill": "#fff8e1", "radius": 24, "stroke": "#1b1b2f",
                 "strokeWidth": 5},
                use(icon, 0, 60, scale=0.6 if icon != "CameraTripod" else 0.9),
                {"circle": [-78, -98, 24], "fill": "#ff0167", "stroke": "#1b1b2f", "strokeWidth": 3},
                text(str(i + 1), [-100, -116, 44, 36], size=28, color="#ffffff"),
                text(title, [-110, 80, 220, 40], size=26)]
        locked = [{"rect": [-110, -130, 220, 260], "fill": "#9e9e9e", "radius": 24, "stroke": "#1b1b2f",
                   "strokeWidth": 5},
                  {"rect": [-40, -20, 80, 64], "fill": "#616161", "radius": 8, "stroke": "#1b1b2f", "strokeWidth": 3},
                  {"path": "M -24 -20 L -24 -44 Q 0 -74 24 -44 L 24 -20", "stroke": "#1b1b2f", "strokeWidth": 8},
                  {"circle": [0, 10, 8], "fill": "#1b1b2f"},
                  text(title, [-110, 80, 220, 40], size=26, color="#424242")]
        sym("LevelCard_%d" % i, clip(2, [track([(1, card), (2, locked)])], stops=[1, 2]))
    sym("SelectionScreenUI", [
        use("ScreenBack", noInput=True),
        {"rect": [290, 110, 700, 90], "fill": "#1b1b2fc0", "radius": 24, "noInput": True},
        text("LEVEL SELECT", [290, 126, 700, 60], size=50, color="#ffd43b", name="select_txt"),
        use("LevelCard_0", 340, 420, name="level_0"), use("LevelCard_1", 640, 420, name="level_1"),
        use("LevelCard_2", 940, 420, name="level_2"),
    ])
    sym("StartButton", button("#2f9e44", [{"polygon": [-14, -24, 22, 0, -14, 24], "fill": "#ffffff"}], r=56))
    sym("HintPicture", [{"rect": [-60, -26, 120, 52], "fill": "#ff0167", "radius": 14, "stroke": INK,
                         "strokeWidth": 3}, text("?", [-60, -22, 120, 44], size=34, color="#ffffff")])
    sym("InstructionScreenUI", [
        use("ScreenBack", noInput=True),
        {"rect": [170, 110, 940, 460], "fill": "#fff9dbf0", "stroke": "#1b1b2f", "strokeWidth": 6, "radius": 30,
         "noInput": True},
        text("INSTRUCTIONS", [170, 130, 940, 64], size=52, color="#e8590c", name="inst_title_txt"),
        use("HintPicture", 290, 262, noInput=True),
        text("Hints", [400, 236, 180, 44], size=30, color="#e8590c", align="left", name="inst_hint"),
        text("", [400, 236, 680, 100], size=30, align="left", bold=False, multiline=True, name="inst_0"),
        use("Spider", 290, 390, scale=2, noInput=True),
        text("", [400, 366, 680, 50], size=30, align="left", bold=False, name="inst_1"),
        use("Clock", 215, 462, noInput=True),
        text("", [400, 466, 680, 50], size=30, align="left", bold=False, name="inst_2"),
        use("StartButton", 640, 630, name="start_btn"),
    ])
    sym("PlayAgainButton", button("#2f9e44", [
        {"path": "M 20 -4 Q 18 -26 0 -26 Q -24 -26 -24 0 Q -24 24 0 24 Q 14 24 20 14", "stroke": "#ffffff",
         "strokeWidth": 9}, {"polygon": [12, -10, 30, -12, 24, 6], "fill": "#ffffff"}]))
    sym("SelectButton", button("#1c7ed6", [
        {"rect": [-24, -24, 20, 20], "fill": "#ffffff", "radius": 4}, {"rect": [4, -24, 20, 20], "fill": "#ffffff",
                                                                        "radius": 4},
        {"rect": [-24, 4, 20, 20], "fill": "#ffffff", "radius": 4}, {"rect": [4, 4, 20, 20], "fill": "#ffffff",
                                                                      "radius": 4}]))
    sym("NextButton", button("#f76707", [{"polygon": [-14, -24, 22, 0, -14, 24], "fill": "#ffffff"}], r=60))
    sym("MoreGamesButton", button("#7048e8", [
        {"rect": [-28, -14, 56, 30], "fill": "#ffffff", "radius": 12},
        {"path": "M -16 1 L -4 1 M -10 -5 L -10 7", "stroke": "#7048e8", "strokeWidth": 4},
        {"circle": [10, -2, 4], "fill": "#e03131"}, {"circle": [18, 6, 4], "fill": "#2f9e44"}]))
    sym("AchievementsButton", button("#fab005", [
        {"polygon": [-20, -24, 20, -24, 16, 0, 4, 8, 4, 16, 14, 24, -14, 24, -4, 16, -4, 8, -16, 0],
         "fill": "#ffffff"}]))
    star = []
    for i in range(10):
        a = math.pi * i / 5 - math.pi / 2
        r = 68 if i % 2 == 0 else 30
        star += [round(r * math.cos(a), 1), round(r * math.sin(a), 1)]
    sym("RateUsButton", [{"polygon": star, "fill": "#ffd43b", "stroke": "#1b1b2f", "strokeWidth": 5},
                         text("", [-48, -26, 96, 56], size=17, multiline=True, name="ru_txt")])
    end_buttons = [use("PlayAgainButton", 420, 590, name="playagain_btn"),
                   use("SelectButton", 860, 590, name="select_btn"),
                   use("RateUsButton", 160, 590, name="rateus_btn"),
                   use("MoreGamesButton", 1030, 620, name="moregames_btn"),
                   use("AchievementsButton", 1150, 620, name="ach_btn")]
    sym("WinScreenUI", [
        use("ScreenBack", noInput=True),
        {"rect": [240, 110, 800, 100], "fill": "#1b1b2fd0", "radius": 30, "noInput": True},
        text("LEVEL COMPLETE", [240, 124, 800, 74], size=60, color="#ffd43b", name="go_txt"),
        use("Prankster_laugh", 640, 480, scale=1.1, noInput=True),
        use("HaHa", 780, 280, noInput=True),
        use("NextButton", 640, 580, name="next_btn"),
    ] + end_buttons)
    sym("LoseScreenUI", [
        use("ScreenBack", noInput=True),
        {"rect": [240, 110, 800, 100], "fill": "#1b1b2fd0", "radius": 30, "noInput": True},
        text("GAME OVER", [240, 124, 800, 74], size=60, color="#ff6b6b", name="go_txt"),
        use("Prankster_shock", 640, 500, scale=1.1, noInput=True),
    ] + end_buttons)


# ---------------------------------------------------------------- sounds

def tone(pitch, ms, wave="sine", gain=0.5, start=0, **kw):
    p = {"kind": "tone", "pitch": pitch, "durationMs": ms, "waveform": wave, "gain": gain}
    if start:
        p["startMs"] = start
    p.update(kw)
    return p


def noise(ms, lowpass=3000, gain=0.6, start=0, **kw):
    p = {"kind": "noise", "durationMs": ms, "lowpassHz": lowpass, "gain": gain}
    if start:
        p["startMs"] = start
    p.update(kw)
    return p


def tune(notes, tempo, wave, gain, beats=0.5):
    seq = [{"pitch": n, "at": i * beats, "beats": beats, "gain": 1} for i, n in enumerate(notes) if n]
    return {"parts": [{"kind": "sequence", "tempo": tempo, "loopBeats": len(notes) * beats, "waveform": wave,
                       "gain": gain, "notes": seq}]}


def sounds():
    SOUNDS["IntroSound"] = tune(["C5", "E5", "G5", "E5", "A5", "G5", "E5", "C5", "D5", "F5", "A5", "F5", "G5", None,
                                 "G4", None], 140, "square", 0.12)
    SOUNDS["LevelSnd_0"] = tune(["E4", "G4", "B4", "G4", "A4", "C5", "E5", "C5", "D4", "F4", "A4", "F4", "G4", "B4",
                                 "D5", "B4"], 124, "triangle", 0.14)
    SOUNDS["LevelSnd_1"] = tune(["A3", "A3", "E4", "A3", "G3", "G3", "D4", "G3", "F3", "F3", "C4", "F3", "E3", "E3",
                                 "B3", "E4"], 132, "saw", 0.08)
    SOUNDS["LevelSnd_2"] = tune(["G4", "B4", "D5", "B4", "C5", "E5", "G5", "E5", "A4", "C5", "E5", "C5", "D5", None,
                                 "D4", None], 116, "square", 0.1)
    SOUNDS["tap_snd"] = {"parts": [tone(880, 70, slide=1.5, envelope={"attackMs": 2, "releaseMs": 40})]}
    SOUNDS["Laugh"] = {"parts": [tone(420, 900, "saw", 0.35, slide=0.7, pulseHz=7, pulseDepth=0.9)]}
    fizz = noise(700, 6000, 0.6, slide=0.3, envelope={"attackMs": 20, "decayMs": 200, "sustain": 0.5,
                                                      "releaseMs": 300})
    splash = noise(500, 2500, 0.8, envelope={"attackMs": 2, "decayMs": 150, "sustain": 0.3, "releaseMs": 250})
    thud = tone(90, 250, "sine", 0.9, slide=0.5)
    crash = noise(400, 1500, 0.9, envelope={"attackMs": 2, "decayMs": 120, "sustain": 0.2, "releaseMs": 200})
    SOUNDS["level_1_1"] = {"parts": [fizz]}
    SOUNDS["level_1_11"] = {"parts": [splash]}
    SOUNDS["level_1_2"] = {"parts": [tone(900, 600, "square", 0.3, slide=1.6, vibratoHz=12, vibratoDepth=0.08)]}
    SOUNDS["level_1_3"] = {"parts": [crash, tone(660, 300, "triangle", 0.3, 150, slide=0.5)]}
    SOUNDS["level_1_4"] = {"parts": [tone(300, 200, "saw", 0.3, slide=0.6), dict(thud, startMs=180)]}
    SOUNDS["level_1_5"] = {"parts": [tone(200, 300, "saw", 0.2, slide=1.4), dict(splash, startMs=250)]}
    SOUNDS["level_2_1"] = {"parts": [tone(200, 700, "saw", 0.3, slide=3, vibratoHz=14, vibratoDepth=0.1)]}
    SOUNDS["level_2_2"] = {"parts": [dict(crash, lowpassHz=900), tone(140, 400, "square", 0.2, 100, slide=0.6)]}
    SOUNDS["level_2_3"] = {"parts": [thud, tone(700, 300, "square", 0.25, 200, slide=1.4)]}
    SOUNDS["level_2_31"] = {"parts": [tone(600, 160, "square", 0.25, slide=1.3, repeat=2, everyMs=220)]}
    SOUNDS["level_2_32"] = {"parts": [tone(500, 160, "square", 0.25, slide=1.3, repeat=3, everyMs=200)]}
    SOUNDS["level_2_4"] = {"parts": [dict(thud, pitch=120), dict(crash, startMs=120)]}
    SOUNDS["level_2_5"] = {"parts": [noise(300, 4000, 0.7, slide=3), tone(300, 500, "saw", 0.3, 150, slide=2.5)]}
    SOUNDS["level_2_51"] = {"parts": [crash, dict(thud, startMs=60)]}
    SOUNDS["level_3_1"] = {"parts": [tone(500, 500, "triangle", 0.4, slide=0.4),
                                     tone(300, 300, "square", 0.2, 450, slide=0.8)]}
    SOUNDS["level_3_2"] = {"parts": [tone(700, 200, "saw", 0.3, slide=1.3), dict(splash, startMs=180)]}
    SOUNDS["level_3_3"] = {"parts": [tone(1800, 90, "sine", 0.4, repeat=4, everyMs=130),
                                     tone(1000, 400, "triangle", 0.3, 520, slide=0.5)]}
    SOUNDS["level_3_4"] = {"parts": [tone(110, 1200, "square", 0.35, pulseHz=10, pulseDepth=0.5),
                                     noise(600, 800, 0.4, 200)]}
    SOUNDS["level_3_5"] = {"parts": [noise(400, 6000, 0.4, slide=0.5), noise(900, 700, 1, 380, envelope={
        "attackMs": 2, "decayMs": 300, "sustain": 0.3, "releaseMs": 500}), dict(thud, pitch=60, startMs=380)]}


# ---------------------------------------------------------------- writing

def tidy(v):
    if isinstance(v, float):
        r = round(v, 2)
        return int(r) if r == int(r) else r
    if isinstance(v, list):
        return [tidy(x) for x in v]
    if isinstance(v, dict):
        return {k: tidy(x) for k, x in v.items()}
    return v


def write(path):
    header = [
        "// Fendrak: the classes chapter. Level0 the dance class, Level1 the gym with its laughing crowd, Level2",
        "// the stage group photo with its characters' states and chains; the screens, the hint panel, the tap",
        "// effect and synthesized sounds. Written by tools/fendrak_art/make_fendrak_art.py: change that, not this.",
        "// Objects drawn inside a prank clip take their taps on an invisible area of the level's over them.",
    ]
    body = json.dumps(tidy({"symbols": SYMBOLS, "sounds": SOUNDS}), ensure_ascii=False)
    with open(path, "w", encoding="utf-8") as f:
        f.write(rlib_format.format_text("\n".join(header) + "\n" + body, path))


def main():
    cast()
    props()
    hud()
    hit_clip()
    dance_class()
    gym()
    stage_photo()
    screens()
    sounds()
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("assets", "Fendrak.rlib")
    write(out)


if __name__ == "__main__":
    main()
