#!/usr/bin/env python3
"""Builds the Cafe: its room (back wall with windows onto the street, a tiled floor, a runner
the bird walks on), the things to play with, their sounds, and content/scenes/Cafe.json.

Writes content/prefabs/cafe/**, content/art/cafe/**, content/skeletons/cafe/**,
content/sounds/cafe/** and the scene. Standard library only, and seeded, so running it again
writes the same files. World units: +y up, +x right, an object's origin where it meets the
floor. The drawing helpers are the Park's (make-park-objects-1.py and -3.py): still parts are
baked into one SVG per bone, parts an animation keys stay shapes.
"""

import json
import math
import os
import random
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from script_modules import load  # noqa: E402

p1 = load("make-park-objects-1.py")
p3 = load("make-park-objects-3.py")
snd = load("make-sounds.py")

import collectible_table  # noqa: E402
import sound_cues  # noqa: E402

ROOT = p1.ROOT
num = p1.num
circle, ellipse, rrect, polygon = p1.circle, p1.ellipse, p1.rrect, p1.polygon
rgba, wave, sample = p1.rgba, p1.wave, p1.sample
DARK, WHITE, SHADOW = p1.DARK, p1.WHITE, p1.SHADOW
BIRD = "skeletons/bird/bird.json#"

# --- palette: warm cream, peach, mint and chocolate --------------------------------------

CREAM, CREAM_DEEP = "#FFF4DC", "#EBCFA4"
PEACH, PEACH_LIGHT, PEACH_DARK = "#FFB997", "#FFD9C4", "#F2906B"
MINT, MINT_LIGHT, MINT_DARK = "#8FE3C8", "#C9F4E5", "#57C2A2"
CHOC, CHOC_LIGHT, CHOC_DARK = "#7A4A33", "#A26A48", "#5A3324"
CARAMEL, CARAMEL_LIGHT = "#D99A5E", "#EDBB84"
BERRY, BERRY_LIGHT = "#FF6F91", "#FFA3B9"
LEMON = "#FFE27A"
CHROME, CHROME_DARK = "#DDE5EE", "#A5B2C3"
COFFEE = "#8A5236"
TEA = "#C97B3D"


# --- writing ------------------------------------------------------------------------------

def skeleton(name):
    s = p3.BakedSkeleton(name)
    s.folder = "cafe"
    s.bone("root")
    return s


part = p3.part


def hold_like(anim, idle, at, s):
    """The Park's hand-over to the idle, for a skeleton whose slots still wait to be baked."""
    slots = []
    for e in s.queue:
        d = {"name": e["name"]}
        if e["attachments"] and e["setup"] == "first":
            d["attachment"] = next(iter(e["attachments"]))
        if e["color"]:
            d["color"] = e["color"]
        slots.append(d)
    p1.hold_like(anim, idle, at, type("Slots", (), {"slots": slots})())


def write_json(rel, value, indent=None):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    if indent is None:
        text = json.dumps(value, separators=(", ", ": "))
    else:
        text = json.dumps(value, indent=indent, separators=(",", ": "))
    with open(full, "w") as f:
        f.write(text + "\n")
    return rel


def write_prefab(name, prefab):
    return write_json("prefabs/cafe/%s.json" % name, prefab, indent=1)


def shape(id_, position, kind, color, order, **fields):
    f = {"shape": kind, "color": color, "sortingOrder": order}
    f.update(fields)
    o = {"id": id_, "components": [{"type": "ShapeRenderer", "fields": f}]}
    if position is not None:
        o["position"] = [num(position[0]), num(position[1]), 0]
    return o


def sprite(id_, position, path, order, scale=None):
    o = {"id": id_, "position": [num(position[0]), num(position[1]), 0],
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": path, "sortingOrder": order}}]}
    if scale:
        o["scale"] = [num(scale), num(scale), 1]
    return o


def svg_file(rel, svg):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(svg.text())
    return rel


# --- the room -----------------------------------------------------------------------------

WEST, EAST = -18.0, 18.0        # the walls the bird cannot pass
BOTTOM = -5.75                  # the floor's front edge, the view's lowest line
CEILING = 1.2                   # the bird flies below this
WALL_FOOT = -0.3                # where the back wall meets the floor
VIEW_TOP = BOTTOM + 10          # the camera's size is 5
WINDOWS = [-12.0, -4.0, 4.0, 12.0]
WINDOW_W, WINDOW_LO, WINDOW_HI = 3.4, 1.45, 3.55
RUNNER_Y = -2.6                 # the middle of the runner the bird walks along


def window_frame():
    w = p1.Svg(-WINDOW_W / 2 - 0.2, -0.25, WINDOW_W / 2 + 0.2, WINDOW_HI - WINDOW_LO + 0.45)
    h = WINDOW_HI - WINDOW_LO
    x0, x1 = -WINDOW_W / 2, WINDOW_W / 2
    # frame: four bars and a cross, with a sill below and an awning of stripes above
    for (ax, ay, bw, bh) in [(x0 - 0.12, -0.05, 0.16, h + 0.1), (x1 - 0.04, -0.05, 0.16, h + 0.1),
                             (x0 - 0.12, h - 0.06, WINDOW_W + 0.24, 0.14), (-0.06, 0, 0.12, h),
                             (x0, h * 0.5 - 0.05, WINDOW_W, 0.1)]:
        w.rect(ax, ay, bw, bh, WHITE, 0.04, DARK, p1.LINE)
    w.rect(x0 - 0.2, -0.22, WINDOW_W + 0.4, 0.2, CREAM_DEEP, 0.06, DARK, p1.LINE)
    # the awning
    n = 8
    for i in range(n):
        ax = x0 - 0.1 + (WINDOW_W + 0.2) * i / n
        bw = (WINDOW_W + 0.2) / n
        col = PEACH_DARK if i % 2 == 0 else WHITE
        w.path(p1.P("M", (ax, h + 0.08), "L", (ax + bw, h + 0.08), "L", (ax + bw, h + 0.3), "L", (ax, h + 0.3), "Z"),
               col, DARK, 0.03)
        w.path(p1.P("M", (ax, h + 0.08), "Q", (ax + bw / 2, h - 0.12), (ax + bw, h + 0.08), "Z"), col, DARK, 0.03)
    # two flower pots on the sill
    for px, col in ((x0 + 0.45, BERRY), (x1 - 0.45, LEMON)):
        w.path(p1.P("M", (px - 0.16, -0.02), "L", (px + 0.16, -0.02), "L", (px + 0.12, 0.22), "L", (px - 0.12, 0.22),
                    "Z"), CARAMEL, DARK, 0.03)
        w.circle(px - 0.08, 0.32, 0.07, "#6CC551", DARK, 0.02)
        w.circle(px + 0.09, 0.34, 0.07, "#6CC551", DARK, 0.02)
        w.circle(px, 0.4, 0.1, col, DARK, 0.025)
        w.circle(px, 0.4, 0.035, WHITE)
    return svg_file("art/cafe/scenery/window.svg", w)


def rooftops():
    """The street outside: a row of houses seen through the windows."""
    w = p1.Svg(-10, 0, 10, 2.4)
    rng = random.Random(7)
    x = -10.0
    colors = ["#F7C9A9", "#BFE8DA", "#F3D9EC", "#FFE7B0", "#CFE0F7"]
    i = 0
    while x < 10:
        bw = rng.uniform(1.4, 2.2)
        bh = rng.uniform(1.1, 1.9)
        col = colors[i % len(colors)]
        w.rect(x, 0, bw, bh, col, 0.04, "#B79A8C", 0.03)
        w.path(p1.P("M", (x - 0.08, bh), "L", (x + bw / 2, bh + 0.45), "L", (x + bw + 0.08, bh), "Z"),
               "#E89A7F" if i % 2 == 0 else "#B58E7C", "#B79A8C", 0.03)
        for wy in (0.35, 0.85):
            if wy + 0.3 < bh:
                for k in range(2):
                    w.rect(x + 0.25 + k * (bw - 0.75), wy, 0.25, 0.3, "#FFFFFF", 0.03)
        x += bw + rng.uniform(0.1, 0.4)
        i += 1
    return svg_file("art/cafe/scenery/street.svg", w)


def shelf(name, items):
    """A little wall shelf with jars and cups."""
    w = p1.Svg(-1.2, -0.2, 1.2, 0.75)
    w.rect(-1.1, -0.1, 2.2, 0.12, CHOC_LIGHT, 0.04, DARK, p1.LINE)
    w.path(p1.P("M", (-0.8, -0.1), "L", (-0.8, -0.18), "L", (-0.6, -0.1), "Z"), CHOC, DARK, 0.02)
    w.path(p1.P("M", (0.8, -0.1), "L", (0.8, -0.18), "L", (0.6, -0.1), "Z"), CHOC, DARK, 0.02)
    x = -0.85
    for kind, col in items:
        if kind == "jar":
            w.rect(x - 0.16, 0.02, 0.32, 0.42, "#FFFFFF", 0.08, DARK, p1.LINE, opacity=None)
            w.rect(x - 0.13, 0.04, 0.26, 0.28, col, 0.06)
            w.rect(x - 0.18, 0.42, 0.36, 0.1, CHOC, 0.03, DARK, 0.03)
        elif kind == "cup":
            w.path(p1.P("M", (x - 0.17, 0.3), "L", (x + 0.17, 0.3), "Q", (x + 0.15, 0.02), (x, 0.02),
                        "Q", (x - 0.15, 0.02), (x - 0.17, 0.3), "Z"), col, DARK, p1.LINE)
            w.path(p1.P("M", (x + 0.15, 0.24), "Q", (x + 0.3, 0.22), (x + 0.14, 0.1)), None, DARK, 0.05)
            w.path(p1.P("M", (x + 0.15, 0.24), "Q", (x + 0.3, 0.22), (x + 0.14, 0.1)), None, col, 0.025)
        else:  # a plant
            w.path(p1.P("M", (x - 0.14, 0.02), "L", (x + 0.14, 0.02), "L", (x + 0.17, 0.24), "L", (x - 0.17, 0.24),
                        "Z"), PEACH_DARK, DARK, p1.LINE)
            for a in (-40, 0, 40):
                r = math.radians(90 + a)
                w.ellipse(x + 0.2 * math.cos(r), 0.26 + 0.2 * math.sin(r), 0.07, 0.16, "#6CC551", DARK, 0.025,
                          rotation=-a)
        x += 0.56
    return svg_file("art/cafe/scenery/%s.svg" % name, w)


def menu_board():
    w = p1.Svg(-1.05, -0.1, 1.05, 1.5)
    w.rect(-1.0, 0, 2.0, 1.4, CHOC_DARK, 0.1, CHOC_LIGHT, 0.1)
    w.rect(-0.88, 0.1, 1.76, 1.2, "#3E4A45", 0.06)
    # chalk: a cup, a cake slice and lines of "writing"
    w.path(p1.P("M", (-0.7, 0.95), "L", (-0.3, 0.95), "Q", (-0.32, 0.62), (-0.5, 0.62), "Q", (-0.68, 0.62),
                (-0.7, 0.95), "Z"), None, WHITE, 0.04)
    w.path(p1.P("M", (-0.55, 1.02), "Q", (-0.5, 1.12), (-0.55, 1.2)), None, WHITE, 0.03)
    w.path(p1.P("M", (-0.45, 1.02), "Q", (-0.4, 1.12), (-0.45, 1.2)), None, WHITE, 0.03)
    w.path(p1.P("M", (0.2, 0.65), "L", (0.7, 0.65), "L", (0.7, 0.95), "Z"), None, BERRY_LIGHT, 0.04)
    w.circle(0.66, 1.02, 0.05, BERRY_LIGHT)
    for i, (x0, x1) in enumerate([(-0.7, 0.55), (-0.7, 0.2), (-0.7, 0.4)]):
        y = 0.45 - 0.13 * i
        w.path(p1.P("M", (x0, y), "L", (x1, y)), None, "#DDEFEA", 0.035)
    return svg_file("art/cafe/scenery/menu_board.svg", w)


def plant_front():
    """A big potted plant at the front of the picture."""
    w = p1.Svg(-0.9, -0.1, 0.9, 1.9)
    for a, length in ((-50, 1.2), (-25, 1.5), (0, 1.7), (25, 1.45), (50, 1.15)):
        r = math.radians(90 + a)
        tip = (0.9 * length * math.cos(r) * 0.6, 0.5 + length * math.sin(r))
        w.path(p1.P("M", (0, 0.5), "Q", (tip[0] * 0.3 - 0.25, (tip[1] + 0.5) / 2), tip, "Q",
                    (tip[0] * 0.3 + 0.25, (tip[1] + 0.5) / 2), (0, 0.5), "Z"), "#5FBF6A", DARK, p1.LINE)
        w.path(p1.P("M", (0, 0.5), "Q", (tip[0] * 0.3, (tip[1] + 0.5) / 2), tip), None, "#8ED88F", 0.03)
    w.path(p1.P("M", (-0.5, 0), "L", (0.5, 0), "L", (0.62, 0.62), "L", (-0.62, 0.62), "Z"), PEACH_DARK, DARK, p1.LINE)
    w.rect(-0.68, 0.52, 1.36, 0.16, PEACH, 0.06, DARK, p1.LINE)
    return svg_file("art/cafe/scenery/plant_front.svg", w)


def make_lamp():
    s = skeleton("lamp")
    s.bone("cord", "root", 0, 0)
    part(s, "cord", "cord", rrect(0.05, 1.0, 0.02, 0, -0.5, 0, DARK), False)
    part(s, "shade", "cord", polygon([(-0.5, -1.35), (0.5, -1.35), (0.22, -0.95), (-0.22, -0.95)], 0, 0, 0, MINT))
    part(s, "band", "cord", rrect(0.9, 0.08, 0.04, 0, -1.3, 0, MINT_DARK), False)
    s.slot("glow", "cord", {"glow": ellipse(0.7, 0.3, 0, -1.42, 0, "#FFF3B0")})
    idle = s.animation("idle", 4.0)
    idle.rotate("cord", wave(4.0, 2.5, steps_per_cycle=16))
    idle.color("glow", [(0, "#FFF3B0FF", "e"), (2.0, "#FFF3B0B0", "e"), (4.0, "#FFF3B0FF")])
    return s.write()


def make_clock():
    s = skeleton("clock")
    s.bone("pendulum", "root", 0, -0.2)
    s.bone("hand", "root", 0, 0.35)
    part(s, "box", "root", rrect(0.7, 1.35, 0.2, 0, -0.05, 0, CHOC_LIGHT))
    s.slot("pendulumRod", "pendulum", {"pendulumRod": rrect(0.04, 0.55, 0.02, 0, -0.28, 0, LEMON)})
    s.slot("pendulumBob", "pendulum", {"pendulumBob": circle(0.16, 0, -0.58, LEMON)})
    part(s, "face", "root", circle(0.56, 0, 0.35, CREAM), True)
    for i in range(12):
        a = math.radians(90 - 30 * i)
        s.slot("tick%d" % i, "root", {"tick%d" % i: circle(0.04, 0.22 * math.cos(a), 0.35 + 0.22 * math.sin(a), DARK)})
    s.slot("hour", "root", {"hour": rrect(0.04, 0.14, 0.02, 0.05, 0.4, -60, DARK)})
    s.slot("minute", "hand", {"minute": rrect(0.03, 0.2, 0.015, 0, 0.1, 0, BERRY)})
    s.slot("pin", "root", {"pin": circle(0.05, 0, 0.35, DARK)})
    idle = s.animation("idle", 2.0)
    idle.rotate("pendulum", [(0, 14, "e"), (1.0, -14, "e"), (2.0, 14)])
    return s.write()


def make_steam():
    """Steam curling up from the cake counter's urn, for ambience."""
    s = skeleton("urn")
    part(s, "legs", "root", rrect(0.6, 0.1, 0.04, 0, 0.05, 0, CHROME_DARK))
    part(s, "body", "root", rrect(0.6, 0.8, 0.16, 0, 0.5, 0, CHROME))
    part(s, "lid", "root", ellipse(0.66, 0.16, 0, 0.92, 0, CHROME_DARK))
    part(s, "knob", "root", circle(0.12, 0, 1.0, BERRY))
    part(s, "tap", "root", rrect(0.18, 0.07, 0.03, 0.36, 0.3, 0, CHOC))
    idle = s.animation("idle", 3.0)
    for i in range(3):
        name = "steam%d" % i
        s.bone(name, "root", -0.1 + 0.1 * i, 1.05)
        s.slot(name, name, {name: circle(0.22 - 0.03 * i, 0, 0, WHITE)}, color=rgba(WHITE, 0))
        # each puff starts over as it fades out
        idle.translate(name, p1.cycle(3.0, i / 3, lambda q: (0.15 * math.sin(2 * math.pi * q), 1.0 * q), 6))
        idle.scale(name, p1.cycle(3.0, i / 3, lambda q: (0.6 + 0.8 * q, 0.6 + 0.8 * q), 6))
        idle.color(name, p1.cycle(3.0, i / 3, lambda q: rgba(WHITE, 0.75 * math.sin(math.pi * q)), 6))
    return s.write()


def blocking(id_, x, y, w, h):
    return {"id": id_, "layer": "Blocking", "position": [num(x), num(y), 0],
            "components": [{"type": "BoxCollider2D", "fields": {"size": [num(w), num(h)], "isTrigger": True}}]}


def scenery():
    win = window_frame()
    street = rooftops()
    board = menu_board()
    shelves = [shelf("shelf_jars", [("jar", LEMON), ("jar", BERRY_LIGHT), ("cup", MINT), ("plant", None)]),
               shelf("shelf_cups", [("cup", PEACH), ("cup", WHITE), ("jar", "#C98B52"), ("cup", BERRY_LIGHT)])]
    plant_front()
    kids = []
    width, mid = 44.0, 0.0
    # outside: sky behind the windows
    kids.append(shape("sky", (mid, (WINDOW_LO + WINDOW_HI) / 2), "Rectangle", "#BFE7FB", 0,
                      size=[width, num(WINDOW_HI - WINDOW_LO + 0.2)]))
    # the back wall, cut around the windows
    wall_lo, wall_hi = WALL_FOOT, VIEW_TOP + 1.0
    kids.append(shape("wallLow", (mid, (wall_lo + WINDOW_LO) / 2), "Rectangle", CREAM, 3,
                      size=[width, num(WINDOW_LO - wall_lo)]))
    kids.append(shape("wallHigh", (mid, (WINDOW_HI + wall_hi) / 2), "Rectangle", CREAM, 3,
                      size=[width, num(wall_hi - WINDOW_HI)]))
    edges = [-width / 2] + [e for x in WINDOWS for e in (x - WINDOW_W / 2, x + WINDOW_W / 2)] + [width / 2]
    for i in range(0, len(edges), 2):
        x0, x1 = edges[i], edges[i + 1]
        kids.append(shape("wallPier%d" % (i // 2), ((x0 + x1) / 2, (WINDOW_LO + WINDOW_HI) / 2), "Rectangle", CREAM, 3,
                          size=[num(x1 - x0), num(WINDOW_HI - WINDOW_LO)]))
    # wallpaper stripes above the panelling
    for i in range(int(width / 1.2)):
        x = -width / 2 + 0.6 + 1.2 * i
        if any(abs(x - wx) < WINDOW_W / 2 + 0.25 for wx in WINDOWS):
            continue
        kids.append(shape("stripe%d" % i, (x, (0.9 + VIEW_TOP) / 2), "Rectangle", "#FBE6CF", 4,
                          size=[0.45, num(VIEW_TOP - 0.9)]))
    # mint panelling below a chocolate rail, and the skirting
    kids.append(shape("panelling", (mid, (wall_lo + 0.85) / 2), "Rectangle", MINT_LIGHT, 5,
                      size=[width, num(0.85 - wall_lo)]))
    for i in range(int(width / 1.6)):
        x = -width / 2 + 0.8 + 1.6 * i
        kids.append(shape("panel%d" % i, (x, (wall_lo + 0.85) / 2 + 0.02), "RoundedRectangle", MINT, 5,
                          size=[1.2, num(0.85 - wall_lo - 0.35)], cornerRadius=0.08))
    kids.append(shape("rail", (mid, 0.9), "Rectangle", CHOC_LIGHT, 6, size=[width, 0.14]))
    kids.append(shape("beam", (mid, VIEW_TOP - 0.1), "Rectangle", CHOC_LIGHT, 6, size=[width, 0.5]))
    kids.append(shape("skirting", (mid, wall_lo + 0.08), "Rectangle", CHOC, 6, size=[width, 0.22]))
    # the floor: bands of warm tiles, darker to the front, and the runner
    bands = [("#F7D9B8", WALL_FOOT, -1.6), ("#F2CDA8", -1.6, -3.6), ("#EDC39B", -3.6, BOTTOM - 1.0)]
    for i, (col, hi, lo) in enumerate(bands):
        kids.append(shape("floor%d" % i, (mid, (hi + lo) / 2), "Rectangle", col, 1, size=[width, num(hi - lo)]))
    for i in range(int(width / 1.1)):
        x = -width / 2 + 1.1 * i
        kids.append(shape("tileLine%d" % i, (x, (WALL_FOOT + BOTTOM) / 2 - 0.5), "Rectangle", "#E6B98E", 2,
                          size=[0.05, num(WALL_FOOT - BOTTOM + 1.0)]))
    for i, y in enumerate((-1.0, -1.6, -2.3, -3.0, -3.6, -4.3, -5.0)):
        kids.append(shape("tileRow%d" % i, (mid, y), "Rectangle", "#E6B98E", 2, size=[width, 0.05]))
    kids.append(shape("runnerEdge", (mid, RUNNER_Y), "RoundedRectangle", PEACH_DARK, 6,
                      size=[num(EAST - WEST - 1.0), 1.05], cornerRadius=0.2))
    kids.append(shape("runner", (mid, RUNNER_Y), "RoundedRectangle", PEACH, 7,
                      size=[num(EAST - WEST - 1.3), 0.8], cornerRadius=0.16))
    kids.append(shape("runnerStripe", (mid, RUNNER_Y), "Rectangle", PEACH_LIGHT, 7,
                      size=[num(EAST - WEST - 2.0), 0.16]))
    # windows, the street behind them, shelves, the menu board
    for i, x in enumerate(WINDOWS):
        kids.append(sprite("window%d" % i, (x, WINDOW_LO - 0.25 + (WINDOW_HI - WINDOW_LO + 0.7) / 2), win, 8))
    kids.append({"id": "street", "name": "Street Outside",
                 "components": [{"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxRooftops"}}],
                 "children": [sprite("street%d" % i, (x, WINDOW_LO + 1.2 - 0.15), street, 1)
                              for i, x in enumerate((-30.0, -10.0, 10.0, 30.0))]})
    for i, x in enumerate((-8.0, 8.0)):
        kids.append(sprite("shelf%d" % i, (x, 2.6), shelves[i], 8))
    kids.append(sprite("menuBoard", (0, 1.9), board, 8))
    kids.append(shape("urnShelf", (-16.4, 0.9), "RoundedRectangle", CHOC_LIGHT, 8, size=[1.3, 0.14], cornerRadius=0.05,
                      outlineWidth=0.045, outlineColor=DARK))
    kids.append(sprite("bigPlant", (15.6, -3.55), "art/cafe/scenery/plant_front.svg", 40, 1.25))
    # blocked: above the reach, past both walls, below the floor's front edge
    kids.append(blocking("ceilingBand", mid, CEILING + 20, 124, 40))
    kids.append(blocking("westEdge", WEST - 16.75, 0, 33.5, 80))
    kids.append(blocking("eastEdge", EAST + 16.75, 0, 33.5, 80))
    kids.append(blocking("bottomEdge", mid, BOTTOM - 17.1, 124, 34.2))
    write_prefab("Scenery", {"id": "scenery", "name": "Cafe Room", "children": kids})


def ambient():
    lamp, clock, urn = make_lamp(), make_clock(), make_steam()
    kids = []
    for i, x in enumerate((-14.0, -8.0, 0.0, 8.0, 14.0)):
        kids.append({"id": "lamp%d" % i, "name": "Lamp %d" % i, "position": [num(x), num(VIEW_TOP), 0],
                     "components": [{"type": "SkeletonAnimator", "fields": {
                         "skeleton": lamp, "animation": "idle", "sortingOrder": 9, "timeScale": num(0.8 + 0.1 * i)}}]})
    kids.append({"id": "clock", "name": "Wall Clock", "position": [16.2, 2.55, 0],
                 "components": [{"type": "SkeletonAnimator", "fields": {"skeleton": clock, "animation": "idle",
                                                                         "sortingOrder": 9}}]})
    kids.append({"id": "urn", "name": "Tea Urn", "position": [-16.4, 0.97, 0],
                 "components": [{"type": "SkeletonAnimator", "fields": {"skeleton": urn, "animation": "idle",
                                                                         "sortingOrder": 9}}]})
    clouds = [{"id": "cafeCloudWrapPoint", "name": "Cloud Wrap Point", "position": [-24, 0, 0]},
              {"id": "cafeCloudEdge", "name": "Cloud Edge", "position": [24, 2.5, 0], "components": [
                  {"type": "BoxCollider2D", "fields": {"size": [0.5, 5], "isTrigger": True}},
                  {"type": "Move.CloudTrigger", "fields": {"_teleportPoint": "cafeCloudWrapPoint"}}]}]
    for i, (x, y, sc, lo, hi) in enumerate([(-16, 3.0, 0.8, 0.25, 0.45), (-5, 3.2, 0.65, 0.35, 0.6),
                                           (4, 2.9, 0.9, 0.2, 0.4), (14, 3.15, 0.7, 0.3, 0.5)]):
        clouds.append({"id": "cafeCloud%d" % i, "name": "Cloud %d" % i, "position": [x, y, 0], "scale": [sc, sc, 1],
                       "components": [
                           {"type": "SpriteRenderer", "fields": {"sprite": "art/city/parallax/cloud.svg",
                                                                 "sortingOrder": 2}},
                           {"type": "Move.Cloud", "fields": {"_minSpeed": lo, "_maxSpeed": hi}},
                           {"type": "CircleCollider2D", "fields": {"radius": 0.4, "isTrigger": True}},
                           {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]})
    kids.append({"id": "cafeClouds", "name": "Drifting Clouds",
                 "components": [{"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxClouds"}}],
                 "children": clouds})
    plants = [sprite("frontPlant%d" % i, (x, BOTTOM + 0.12), "art/cafe/scenery/plant_front.svg", 62, 0.7)
              for i, x in enumerate((-19.0, -9.5, 1.0, 11.5, 21.0))]
    kids.append({"id": "frontLayer", "name": "Front Plants",
                 "components": [{"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxBushes"}}],
                 "children": plants})
    write_prefab("Ambient", {"id": "ambient", "name": "Cafe Ambient Motion", "children": kids})


def runner_floor():
    """The runner the bird walks along: one zone over its middle, lifted to the bird's body."""
    lift, band = 0.6, 0.12
    x0, x1 = WEST + 0.8, EAST - 0.8
    y = RUNNER_Y + lift
    pts = [[num(x0), num(y + band)], [num(x1), num(y + band)], [num(x1), num(y - band)], [num(x0), num(y - band)]]
    write_prefab("RunnerFloor", {"id": "runnerFloor", "name": "Runner Floor", "components": [
        {"type": "PolygonCollider2D", "fields": {"points": pts, "isTrigger": True}},
        {"type": "Floor"}]})


# --- feedback and the shape of an object's prefab ----------------------------------------

icon, icon_trigger, effect = p3.icon, p3.icon_trigger, p3.effect


def sound(watched, clip, volume=0.6):
    return p3.sound(watched, "cafe/" + clip, volume)


def audio(owner, id_, clip):
    return {"type": "AudioHandler", "id": id_, "fields": {"_audioSource": owner, "_audio": "sounds/cafe/%s.wav" % clip}}


def point(id_, name, x, y):
    return {"id": id_, "name": name, "position": [num(x), num(y), 0]}


def thing(name, id_, skel, order, box, kind, folders, points, icon_y, trigger, fx, clip, stickers, handlers=(),
          title=None):
    """A thing the bird walks up to: skeleton, trigger, its kind and folders, the points it
    names, and the four pieces of feedback; it hands out `stickers`."""
    comps = [{"type": "SkeletonAnimator", "fields": {"skeleton": skel, "animation": "idle", "sortingOrder": order}},
             {"type": "AudioSource", "fields": {"playOnAwake": False, "volume": 0.8, "mixerGroup": "Master"}}]
    comps += list(handlers)
    comps.append({"type": "BoxCollider2D", "fields": {"size": box[0], "offset": box[1], "isTrigger": True}})
    comps.append(kind)
    comps += folders
    comps.append(collectible_table.component(["cafe_" + s for s in stickers], id_))
    stage = title or name
    children = list(points) + [icon_trigger(id_, stage, trigger[0], trigger[1]), *icon(icon_y),
                               effect(id_, fx[0], fx[1], fx[2], 12, False, **(fx[3] if len(fx) > 3 else {})),
                               sound(id_, clip)]
    return write_prefab(name, {"id": id_, "name": stage, "layer": "Interactive", "components": comps,
                               "children": children})


def idle_breath(anim, bone, amount=0.02, length=None):
    length = length or anim.duration
    anim.scale(bone, [(0, 1, 1, "e"), (length / 2, 1 + amount * 0.5, 1 + amount, "e"), (length, 1, 1)])


# --- the fridge: the door swings open, a treat hops, the door closes ----------------------

def make_fridge():
    s = skeleton("fridge")
    s.bone("body", "root")
    s.bone("door", "body", -0.8, 0.1)
    s.bone("milk", "body", -0.35, 1.55)
    s.bone("tub", "body", 0.3, 1.55)
    s.bone("cake", "body", 0, 0.62)
    s.bone("magnet", "door", 0.95, 1.75)
    s.slot("shadow", "root", {"shadow": ellipse(2.0, 0.18, 0, 0.02, 0, SHADOW)})
    part(s, "cabinet", "body", rrect(1.7, 2.65, 0.22, 0, 1.37, 0, MINT_DARK))
    part(s, "inside", "body", rrect(1.42, 2.38, 0.12, 0, 1.38, 0, "#F4FFFB"), False)
    for i, y in enumerate((0.95, 1.5, 2.05)):
        part(s, "shelf%d" % i, "body", rrect(1.38, 0.06, 0.03, 0, y - 0.45, 0, CHROME_DARK), False)
    part(s, "milkBottle", "milk", rrect(0.28, 0.5, 0.1, 0, 0.22, 0, WHITE))
    part(s, "milkCap", "milk", rrect(0.2, 0.08, 0.03, 0, 0.5, 0, MINT))
    part(s, "tubBody", "tub", polygon([(-0.26, 0), (0.26, 0), (0.3, 0.3), (-0.3, 0.3)], 0, 0, 0, BERRY_LIGHT))
    part(s, "tubTop", "tub", ellipse(0.5, 0.26, 0, 0.38, 0, "#FFF0F5"))
    part(s, "tubCherry", "tub", circle(0.14, 0, 0.52, BERRY))
    part(s, "cakeSlice", "cake", polygon([(-0.45, 0), (0.45, 0), (0.45, 0.34), (-0.45, 0.12)], 0, 0, 0, CARAMEL_LIGHT))
    part(s, "cakeIcing", "cake", polygon([(-0.47, 0.12), (0.47, 0.34), (0.47, 0.42), (-0.47, 0.2)], 0, 0, 0, WHITE))
    part(s, "jelly", "cake", rrect(0.3, 0.22, 0.06, -0.05, -0.05 + 0.52, 0, "#A6E86B"), False)
    part(s, "door", "door", rrect(1.62, 2.56, 0.2, 0.81, 1.27, 0, MINT))
    part(s, "doorLine", "door", rrect(1.5, 0.05, 0.02, 0.81, 1.85, 0, MINT_DARK), False)
    part(s, "handle", "door", rrect(0.1, 0.6, 0.05, 1.45, 1.3, 0, CHROME))
    part(s, "handleTop", "door", rrect(0.1, 0.3, 0.05, 1.45, 2.15, 0, CHROME))
    part(s, "shine", "door", rrect(0.1, 1.6, 0.05, 0.25, 1.0, 0, MINT_LIGHT), False)
    part(s, "heart", "magnet", polygon([(0, -0.12), (0.14, 0.02), (0.1, 0.12), (0, 0.07), (-0.1, 0.12), (-0.14, 0.02)],
                                       0, 0, 0, BERRY))
    part(s, "star", "door", polygon(p1.star_points(0.12, 0.05), 0.5, 2.15, 0, LEMON))
    s.slot("eyeL", "door", {"eyeL": ellipse(0.09, 0.13, 0.62, 1.05, 0, DARK),
                            "eyeLShut": rrect(0.11, 0.03, 0.015, 0.62, 1.04, 0, DARK)})
    s.slot("eyeR", "door", {"eyeR": ellipse(0.09, 0.13, 0.98, 1.05, 0, DARK),
                            "eyeRShut": rrect(0.11, 0.03, 0.015, 0.98, 1.04, 0, DARK)})
    s.slot("smile", "door", {"smile": polygon(p1.arc_band(0.8, 0.95, 0.12, 0.035, 200, 340, 8), 0, 0, 0, DARK)})
    idle = s.animation("idle", 3.0)
    idle_breath(idle, "body", 0.012)
    idle.rotate("magnet", [(0, -6, "e"), (1.5, 6, "e"), (3.0, -6)])
    idle.attach("eyeL", [(0, "eyeL"), (2.2, "eyeLShut"), (2.34, "eyeL")])
    idle.attach("eyeR", [(0, "eyeR"), (2.2, "eyeRShut"), (2.34, "eyeR")])
    op = s.animation("open", 1.3)
    op.scale("door", [(0, 1, 1), (0.12, 1.04, 1, "e"), (0.55, 0.16, 1, "e"), (1.3, 0.16, 1)])
    op.rotate("magnet", [(0, -6), (1.3, -6)])
    op.translate("tub", [(0, 0, 0), (0.5, 0, 0), (0.75, 0, 0.35, "e"), (1.0, 0, 0, "e"), (1.15, 0, 0.08, "e"),
                         (1.3, 0, 0)])
    op.rotate("tub", [(0, 0), (0.5, 0), (0.75, 12, "e"), (1.0, 0)])
    op.scale("milk", [(0, 1, 1), (0.6, 1, 1), (0.8, 1.12, 0.9, "e"), (1.0, 1, 1)])
    op.scale("cake", [(0, 1, 1), (0.7, 1, 1), (0.9, 1.1, 1.12, "e"), (1.1, 1, 1)])
    cl = s.animation("close", 1.0)
    cl.scale("door", [(0, 0.16, 1), (0.35, 1.06, 1, "e"), (0.5, 0.97, 1, "e"), (0.65, 1, 1)])
    cl.scale("body", [(0, 1, 1), (0.35, 1, 1), (0.45, 1.03, 0.97, "e"), (0.65, 1, 1)])
    cl.attach("eyeL", [(0, "eyeL"), (0.3, "eyeLShut"), (0.7, "eyeL")])
    cl.attach("eyeR", [(0, "eyeR"), (0.3, "eyeRShut"), (0.7, "eyeR")])
    hold_like(cl, idle, 1.0, s)
    return s.write()


def fridge():
    skel = make_fridge()
    ref = "skeletons/cafe/fridge.json#"
    return thing("Fridge", "fridge", skel, 30, ([1.9, 2.8], [0, 1.35]),
                 {"type": "DropInputComplicatedInteractive", "fields": {
                     "_zoomValue": 3.6, "_lookAtPosition": "fridgeFront", "_collider": "fridge",
                     "_interactivePosition": "fridgeSpot", "_firstAnimation": ["fridge#AnimationFolderWithPlayerInteractive"],
                     "_secondAnimation": ["fridge#InteractiveFolderOnlyPlayer", "fridge#AnimationFolderWithFinalIdle"],
                     "_audioHandler": "fridge#clink"}},
                 [{"type": "AnimationFolderWithPlayerInteractive", "fields": {
                     "_skeletonAnimator": "fridge", "_playerAnimation": BIRD + "sniff", "_animationReference": ref + "open",
                     "_animationScale": 1}},
                  {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": BIRD + "happy"}},
                  {"type": "AnimationFolderWithFinalIdle", "fields": {
                      "_skeletonAnimator": "fridge", "_animationReference": ref + "close", "_idle": ref + "idle"}}],
                 [point("fridgeSpot", "Fridge Spot", 1.35, 0), point("fridgeFront", "Fridge Front", 0, 1.0)],
                 3.1, ([3.8, 4.4], [0.2, 1.3]), (1.4, "Star", ["#FFFFFF", "#8FE3C800"], {"gravity": [0, -0.4]}),
                 "fridge_hum", ["icecream", "lemonade", "milkshake"], [audio("fridge", "clink", "clink")])


# --- the oven: bakes once; cookies come out onto the hob ---------------------------------

def make_oven():
    s = skeleton("oven")
    s.bone("body", "root")
    s.bone("door", "body", 0, 0.22)
    s.bone("tray", "body", 0, 0.55)
    s.bone("knob0", "body", -0.55, 1.3)
    s.bone("knob1", "body", 0.55, 1.3)
    s.slot("shadow", "root", {"shadow": ellipse(2.1, 0.18, 0, 0.02, 0, SHADOW)})
    part(s, "feet", "body", rrect(1.7, 0.14, 0.05, 0, 0.07, 0, CHOC_DARK))
    part(s, "box", "body", rrect(1.9, 1.38, 0.16, 0, 0.82, 0, PEACH))
    part(s, "hob", "body", rrect(2.0, 0.14, 0.06, 0, 1.56, 0, CHROME))
    part(s, "panel", "body", rrect(1.7, 0.28, 0.08, 0, 1.3, 0, PEACH_DARK))
    part(s, "clockFace", "body", circle(0.22, 0, 1.3, CREAM))
    for i in (0, 1):
        part(s, "knob%d" % i, "knob%d" % i, circle(0.2, 0, 0, CHOC))
        part(s, "knobMark%d" % i, "knob%d" % i, rrect(0.04, 0.1, 0.02, 0, 0.04, 0, WHITE), False)
    # the tray waits inside, behind the glass
    s.slot("tray", "tray", {"tray": rrect(1.1, 0.06, 0.03, 0, 0, 0, CHROME_DARK)}, color=rgba(WHITE, 0))
    for i, x in enumerate((-0.32, 0, 0.32)):
        s.slot("cookie%d" % i, "tray", {"cookie%d" % i: circle(0.26, x, 0.12, CARAMEL)}, color=rgba(WHITE, 0))
        s.slot("chips%d" % i, "tray", {"chips%d" % i: polygon([(-0.05, 0.02), (0.0, 0.06), (0.06, -0.01),
                                                               (0.02, -0.05)], x, 0.12, 0, CHOC_DARK)},
               color=rgba(WHITE, 0))
    part(s, "doorFrame", "door", rrect(1.5, 0.9, 0.12, 0, 0.4, 0, PEACH_DARK))
    s.slot("glass", "door", {"glass": rrect(1.2, 0.6, 0.1, 0, 0.42, 0, "#6A4436")}, color="#FFFFFFFF")
    s.slot("glow", "door", {"glow": rrect(1.1, 0.5, 0.08, 0, 0.42, 0, "#FFB347")}, color=rgba(WHITE, 0))
    s.slot("handle", "door", {"handle": rrect(1.0, 0.08, 0.04, 0, 0.8, 0, CHROME)})
    for i in range(3):
        name = "puff%d" % i
        s.bone(name, "body", -0.4 + 0.4 * i, 1.7)
        s.slot(name, name, {name: circle(0.3, 0, 0, WHITE)}, color=rgba(WHITE, 0))
    idle = s.animation("idle", 2.0)
    idle.rotate("knob0", [(0, 0, "e"), (1.0, -10, "e"), (2.0, 0)])
    idle.rotate("knob1", [(0, 0, "e"), (1.0, 10, "e"), (2.0, 0)])
    idle.color("glass", [(0, "#FFFFFFFF")])
    bake = s.animation("bake", 3.2)
    bake.rotate("knob0", [(0, 0), (0.3, -120, "e"), (2.8, -120, "e"), (3.1, 0)])
    bake.rotate("knob1", [(0, 0), (0.3, 90, "e"), (2.8, 90, "e"), (3.1, 0)])
    bake.color("glow", [(0, rgba(WHITE, 0)), (0.4, rgba(WHITE, 0.9), "e"), (0.7, rgba(WHITE, 0.6), "e"),
                        (1.0, rgba(WHITE, 1), "e"), (1.3, rgba(WHITE, 0.7)), (1.45, rgba(WHITE, 0))])
    bake.scale("door", [(0, 1, 1), (1.3, 1, 1), (1.55, 1, 0.18, "e"), (2.6, 1, 0.18, "e"), (2.9, 1, 1.05, "e"),
                        (3.05, 1, 1)])
    bake.scale("body", [(0, 1, 1), (0.4, 1, 1), (0.55, 1.02, 0.98, "e"), (0.7, 0.99, 1.01, "e"), (0.85, 1, 1)])
    # the tray comes forward, the cookies hop up onto the hob and stay there
    bake.translate("tray", [(0, 0, 0), (1.5, 0, 0), (1.8, 0, -0.3, "e"), (2.0, 0, -0.3), (2.45, 0, 1.12, "e"),
                            (2.6, 0, 1.05, "e"), (3.2, 0, 1.05)])
    bake.scale("tray", [(0, 0.8, 0.8), (1.5, 0.8, 0.8), (1.8, 1.1, 1.1, "e"), (2.45, 1, 1, "e"), (3.2, 1, 1)])
    show = [(0, rgba(WHITE, 0)), (1.5, rgba(WHITE, 0)), (1.6, rgba(WHITE, 1))]
    for slot in ["tray"] + ["cookie%d" % i for i in range(3)] + ["chips%d" % i for i in range(3)]:
        bake.color(slot, show)
    for i in range(3):
        t0 = 1.6 + 0.25 * i
        name = "puff%d" % i
        bake.translate(name, [(0, 0, 0), (t0, 0, 0), (t0 + 1.1, 0.15 * (i - 1), 1.1, "e")])
        bake.scale(name, [(0, 0.5, 0.5), (t0, 0.5, 0.5), (t0 + 1.1, 1.6, 1.6)])
        bake.color(name, [(0, rgba(WHITE, 0)), (t0, rgba(WHITE, 0)), (t0 + 0.2, rgba(WHITE, 0.85)),
                          (t0 + 1.1, rgba(WHITE, 0))])
    return s.write()


def oven():
    skel = make_oven()
    ref = "skeletons/cafe/oven.json#"
    return thing("Oven", "oven", skel, 30, ([2.0, 1.7], [0, 0.85]),
                 {"type": "OneTimeInteractive", "fields": {
                     "_zoomValue": 3.2, "_collider": "oven", "_point": "ovenSpot",
                     "_animationFolder": ["oven#SkeletonAnimatorFolder", "oven#InteractiveFolderOnlyPlayer"]}},
                 [{"type": "SkeletonAnimatorFolder", "fields": {"_skeletonAnimator": "oven", "_animationRef": ref + "bake"}},
                  {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": BIRD + "wave"}}],
                 [point("ovenSpot", "Oven Spot", -1.45, 0)],
                 2.35, ([4.0, 3.4], [-0.2, 0.9]), (1.2, "Circle", ["#FFE0A8", "#D99A5E00"], {"gravity": [0, 0.3]}),
                 "oven_ding", ["cookie", "muffin", "croissant"])


# --- the coffee machine on its cabinet: brews a cup, or froths milk -----------------------

def make_coffee():
    s = skeleton("coffee")
    s.bone("cabinet", "root")
    s.bone("machine", "cabinet", 0.5, 1.0)
    s.bone("stream", "machine", 0.0, 0.62)
    s.bone("level", "machine", 0, 0.07)
    s.bone("wand", "machine", 0.58, 0.75, -15)
    s.bone("needle", "machine", -0.36, 1.1)
    s.slot("shadow", "root", {"shadow": ellipse(2.5, 0.18, 0, 0.02, 0, SHADOW)})
    part(s, "cabinet", "cabinet", rrect(2.3, 1.0, 0.1, 0, 0.5, 0, CHOC_LIGHT))
    part(s, "top", "cabinet", rrect(2.4, 0.12, 0.05, 0, 1.0, 0, CHOC))
    part(s, "doorL", "cabinet", rrect(1.0, 0.7, 0.08, -0.55, 0.45, 0, CARAMEL))
    part(s, "doorR", "cabinet", rrect(1.0, 0.7, 0.08, 0.55, 0.45, 0, CARAMEL))
    part(s, "knobL", "cabinet", circle(0.08, -0.12, 0.5, CHOC_DARK), False)
    part(s, "knobR", "cabinet", circle(0.08, 0.12, 0.5, CHOC_DARK), False)
    part(s, "back", "machine", rrect(1.1, 1.2, 0.14, 0, 0.62, 0, BERRY_LIGHT))
    part(s, "head", "machine", rrect(1.2, 0.34, 0.1, 0, 1.1, 0, CHROME))
    part(s, "spout", "machine", rrect(0.3, 0.16, 0.05, 0, 0.86, 0, CHROME_DARK))
    part(s, "base", "machine", rrect(1.2, 0.1, 0.04, 0, 0.04, 0, CHROME_DARK))
    part(s, "gauge", "machine", circle(0.24, -0.36, 1.1, WHITE))
    s.slot("needle", "needle", {"needle": rrect(0.02, 0.09, 0.01, 0, 0.04, 0, BERRY)})
    s.slot("lightA", "machine", {"lightA": circle(0.09, 0.3, 1.1, MINT_DARK)}, color="#FFFFFFFF")
    s.slot("lightB", "machine", {"lightB": circle(0.09, 0.46, 1.1, LEMON)}, color="#FFFFFF66")
    s.slot("stream", "stream", {"stream": rrect(0.09, 0.4, 0.04, 0, -0.2, 0, COFFEE)}, color=rgba(WHITE, 0))
    part(s, "wand", "wand", rrect(0.06, 0.45, 0.03, 0, -0.22, 0, CHROME_DARK))
    # the cup, its coffee rising and a froth that comes with the second trick
    # a glass, so the coffee shows as it rises
    part(s, "cupBack", "machine", polygon([(-0.24, 0.42), (0.24, 0.42), (0.18, 0.1), (-0.18, 0.1)], 0, 0, 0, "#F2FAFF"))
    s.slot("coffee", "level", {"coffee": polygon([(-0.2, 0.32), (0.2, 0.32), (0.16, 0.04), (-0.16, 0.04)], 0, 0, 0,
                                                 COFFEE)})
    part(s, "cup", "machine", polygon([(-0.24, 0.42), (0.24, 0.42), (0.18, 0.1), (-0.18, 0.1)], 0, 0, 0, "#FFFFFF55"), False)
    part(s, "cupHandle", "machine", polygon(p1.arc_band(0.24, 0.28, 0.09, 0.05, -90, 90, 6), 0, 0, 0, WHITE), False)
    part(s, "cupBand", "machine", rrect(0.38, 0.05, 0.02, 0, 0.26, 0, MINT), False)
    s.slot("froth", "machine", {"froth": ellipse(0.46, 0.16, 0, 0.46, 0, CREAM)}, color=rgba(WHITE, 0))
    s.slot("heart", "machine", {"heart": polygon([(0, -0.05), (0.07, 0.01), (0.05, 0.05), (0, 0.03), (-0.05, 0.05),
                                                  (-0.07, 0.01)], 0, 0.47, 0, CHOC_LIGHT)}, color=rgba(WHITE, 0))
    for i in range(3):
        name = "steam%d" % i
        s.bone(name, "machine", -0.15 + 0.15 * i, 1.3)
        s.slot(name, name, {name: circle(0.22, 0, 0, WHITE)}, color=rgba(WHITE, 0))
    s.bone("wandPuff", "wand", 0, -0.5)
    s.slot("wandPuff", "wandPuff", {"wandPuff": circle(0.35, 0, 0, WHITE)}, color=rgba(WHITE, 0))
    idle = s.animation("idle", 2.0)
    idle.scale("level", [(0, 1, 0.25)])
    idle.color("lightB", [(0, "#FFFFFF66", "e"), (1.0, "#FFFFFFFF", "e"), (2.0, "#FFFFFF66")])
    idle.rotate("wand", [(0, 0, "e"), (1.0, 3, "e"), (2.0, 0)])
    brew = s.animation("brew", 2.4)
    brew.translate("machine", sample(2.4, lambda t: (0.025 * math.sin(2 * math.pi * 9 * t) * p1.window(t, 0.2, 1.9, 0.1), 0), 48))
    brew.color("stream", [(0, rgba(WHITE, 0)), (0.4, rgba(WHITE, 0)), (0.5, rgba(WHITE, 1)), (1.8, rgba(WHITE, 1)),
                          (1.9, rgba(WHITE, 0))])
    brew.scale("stream", [(0, 1, 0.2), (0.5, 1, 1, "e"), (1.8, 1, 1), (1.9, 1, 0.2)])
    brew.scale("level", [(0, 1, 0.25), (0.5, 1, 0.25), (1.9, 1, 1, "e"), (2.4, 1, 1)])
    brew.rotate("needle", [(0, 0), (0.4, -50, "e"), (1.9, -50), (2.3, 0, "e")])
    brew.color("lightA", [(0, "#FFFFFFFF"), (0.3, "#FFFFFF44"), (0.6, "#FFFFFFFF"), (0.9, "#FFFFFF44"),
                          (1.2, "#FFFFFFFF"), (1.5, "#FFFFFF44"), (1.8, "#FFFFFFFF")])
    for i in range(3):
        t0 = 0.6 + 0.4 * i
        name = "steam%d" % i
        brew.translate(name, [(0, 0, 0), (t0, 0, 0), (t0 + 1.0, 0.12 * (i - 1), 0.9, "e")])
        brew.scale(name, [(0, 0.5, 0.5), (t0, 0.5, 0.5), (t0 + 1.0, 1.5, 1.5)])
        brew.color(name, [(0, rgba(WHITE, 0)), (t0, rgba(WHITE, 0)), (t0 + 0.15, rgba(WHITE, 0.9)),
                          (t0 + 1.0, rgba(WHITE, 0))])
    brew.scale("machine", [(0, 1, 1), (2.0, 1, 1), (2.15, 1.04, 0.96, "e"), (2.4, 1, 1)])
    froth = s.animation("froth", 2.2)
    froth.rotate("wand", [(0, 0), (0.3, 20, "e"), (1.7, 20), (2.0, 0, "e")])
    froth.translate("wandPuff", [(0, 0, 0), (0.4, 0, 0), (1.6, 0.35, 0.6, "e")])
    froth.scale("wandPuff", [(0, 0.4, 0.4), (0.4, 0.4, 0.4), (0.7, 1.2, 1.2, "e"), (1.0, 0.9, 0.9, "e"),
                             (1.3, 1.4, 1.4, "e"), (1.6, 1.8, 1.8)])
    froth.color("wandPuff", [(0, rgba(WHITE, 0)), (0.4, rgba(WHITE, 0)), (0.5, rgba(WHITE, 0.95)),
                             (1.3, rgba(WHITE, 0.8)), (1.6, rgba(WHITE, 0))])
    froth.translate("machine", sample(2.2, lambda t: (0.02 * math.sin(2 * math.pi * 11 * t) * p1.window(t, 0.4, 1.6, 0.1), 0), 44))
    froth.color("froth", [(0, rgba(WHITE, 0)), (1.2, rgba(WHITE, 0)), (1.5, rgba(WHITE, 1)), (2.2, rgba(WHITE, 1))])
    froth.color("heart", [(0, rgba(WHITE, 0)), (1.6, rgba(WHITE, 0)), (1.8, rgba(WHITE, 1)), (2.2, rgba(WHITE, 1))])
    froth.scale("level", [(0, 1, 0.25), (1.2, 1, 0.25), (1.5, 1, 1, "e"), (2.2, 1, 1)])
    froth.rotate("needle", [(0, 0), (0.5, -60, "e"), (1.6, -60), (2.0, 0, "e")])
    return s.write()


def coffee():
    skel = make_coffee()
    ref = "skeletons/cafe/coffee.json#"
    return thing("CoffeeMachine", "coffee", skel, 30, ([2.3, 2.3], [0, 1.15]),
                 {"type": "DropInputMultipleAnimationWithLookPosition", "fields": {
                     "_zoomValue": 3.3, "_interactivePosition": "coffeeSpot", "_position": "coffeeCup",
                     "_animationFolder": ["coffee#AnimationFolderWithCircleAnimationAndAudio"]}},
                 [{"type": "AnimationFolderWithCircleAnimationAndAudio", "fields": {
                     "_skeletonAnimator": "coffee",
                     "_animationCells": [{"AnimationRef": ref + "brew", "PlayerAnimation": BIRD + "clap"},
                                         {"AnimationRef": ref + "froth", "PlayerAnimation": BIRD + "jump"}],
                     "_audioHandlers": ["coffee#gurgle", "coffee#hiss"]}}],
                 [point("coffeeSpot", "Coffee Spot", -0.62, 1.06), point("coffeeCup", "Coffee Cup", 0.5, 1.4)],
                 2.9, ([4.0, 4.0], [0, 1.3]), (1.9, "Circle", ["#FFFFFF", "#E9D2BE00"], {"gravity": [0, 0.6]}),
                 "coffee_hiss", ["coffee", "croissant"],
                 [audio("coffee", "gurgle", "gurgle"), audio("coffee", "hiss", "hiss")], "Coffee Machine")


# --- the till on its counter: a key rings the drawer open, or a receipt rolls out ---------

def make_till():
    s = skeleton("till")
    s.bone("counter", "root")
    s.bone("till", "counter", 0, 1.0)
    s.bone("drawer", "till", 0, 0.12)
    s.bone("sign", "till", -0.1, 0.95)
    s.bone("paper", "till", 0.38, 0.72)
    s.bone("key", "till", -0.1, 0.55)
    s.slot("shadow", "root", {"shadow": ellipse(2.0, 0.18, 0, 0.02, 0, SHADOW)})
    part(s, "counter", "counter", rrect(1.8, 1.0, 0.1, 0, 0.5, 0, MINT))
    part(s, "counterTop", "counter", rrect(1.95, 0.14, 0.05, 0, 1.0, 0, CHOC))
    for i in range(3):
        part(s, "counterPanel%d" % i, "counter", rrect(0.45, 0.6, 0.06, -0.55 + 0.55 * i, 0.47, 0, MINT_LIGHT), False)
    part(s, "sign", "sign", rrect(0.56, 0.3, 0.08, 0, 0, 0, LEMON))
    part(s, "signText", "sign", polygon(p1.star_points(0.09, 0.04), 0, 0, 0, BERRY), False)
    part(s, "paperRoll", "till", circle(0.2, 0.38, 0.72, WHITE))
    s.slot("receipt", "paper", {"receipt": rrect(0.2, 0.5, 0.02, 0, 0.25, 0, WHITE)}, color=rgba(WHITE, 0))
    part(s, "drawer", "drawer", rrect(1.2, 0.22, 0.05, 0, 0, 0, PEACH_DARK))
    part(s, "drawerKnob", "drawer", circle(0.08, 0, 0, CHOC_DARK), False)
    part(s, "body", "till", polygon([(-0.6, 0.22), (0.6, 0.22), (0.5, 0.8), (-0.6, 0.8)], 0, 0, 0, PEACH))
    part(s, "screen", "till", rrect(0.5, 0.2, 0.04, -0.22, 0.7, 0, "#3E4A45"), False)
    for r in range(2):
        for c in range(3):
            part(s, "key%d%d" % (r, c), "till", rrect(0.13, 0.09, 0.03, -0.32 + 0.16 * c, 0.44 - 0.12 * r, 0, CREAM),
                 False)
    part(s, "bigKey", "key", rrect(0.16, 0.12, 0.04, 0.25, 0, 0, BERRY))
    s.slot("digits", "till", {"digits": rrect(0.34, 0.06, 0.03, -0.22, 0.7, 0, MINT)}, color="#FFFFFF88")
    for i in range(4):
        name = "coin%d" % i
        s.bone(name, "drawer", -0.3 + 0.2 * i, 0.05)
        s.slot(name, name, {name: circle(0.14, 0, 0, LEMON)}, color=rgba(WHITE, 0))
    idle = s.animation("idle", 2.4)
    idle.rotate("sign", [(0, -4, "e"), (1.2, 4, "e"), (2.4, -4)])
    idle.color("digits", [(0, "#FFFFFF88", "e"), (1.2, "#FFFFFFFF", "e"), (2.4, "#FFFFFF88")])
    ring = s.animation("ring", 1.8)
    ring.translate("key", [(0, 0, 0), (0.25, 0, -0.05, "e"), (0.4, 0, 0, "e")])
    ring.translate("drawer", [(0, 0, 0), (0.3, 0, 0), (0.5, 0, -0.3, "e"), (1.4, 0, -0.3), (1.7, 0, 0, "e"),
                              (1.8, 0, 0)])
    ring.scale("drawer", [(0, 1, 1), (0.3, 1, 1), (0.5, 1.12, 1.12, "e"), (1.4, 1.12, 1.12), (1.7, 1, 1, "e")])
    ring.translate("sign", [(0, 0, 0), (0.3, 0, 0), (0.5, 0, 0.35, "e"), (0.65, 0, 0.28, "e"), (1.5, 0, 0.28),
                            (1.8, 0, 0, "e")])
    ring.rotate("sign", [(0, 0), (0.5, 0), (0.6, 10), (0.7, -10), (0.8, 8), (0.9, -6), (1.0, 0)])
    for i in range(4):
        name = "coin%d" % i
        t0 = 0.45 + 0.08 * i
        ring.translate(name, [(0, 0, 0), (t0, 0, 0), (t0 + 0.25, 0.05 * (i - 1.5), 0.45, "e"), (t0 + 0.5, 0, 0.02, "e")])
        ring.color(name, [(0, rgba(WHITE, 0)), (t0, rgba(WHITE, 1)), (1.4, rgba(WHITE, 1)), (1.55, rgba(WHITE, 0))])
    ring.color("digits", [(0, "#FFFFFFFF"), (0.5, "#FFFFFF44"), (0.7, "#FFFFFFFF"), (0.9, "#FFFFFF44"),
                          (1.1, "#FFFFFFFF")])
    hold_like(ring, idle, 1.8, s)
    rec = s.animation("receipt", 1.8)
    rec.color("receipt", [(0, rgba(WHITE, 0)), (0.2, rgba(WHITE, 1)), (1.5, rgba(WHITE, 1)), (1.7, rgba(WHITE, 0))])
    rec.scale("paper", [(0, 1, 0.05), (0.2, 1, 0.1), (0.9, 1, 1.2, "e"), (1.2, 1, 1.1, "e"), (1.5, 1, 1.2),
                        (1.7, 1, 0.05)])
    rec.rotate("paper", [(0, 0), (0.9, 0), (1.1, -10, "e"), (1.3, 8, "e"), (1.5, 0, "e")])
    rec.scale("till", [(0, 1, 1), (0.1, 1.04, 0.96, "e"), (0.3, 1, 1, "e"), (1.6, 1, 1), (1.7, 1.03, 0.97, "e"),
                       (1.8, 1, 1)])
    hold_like(rec, idle, 1.8, s)
    return s.write()


def till():
    skel = make_till()
    ref = "skeletons/cafe/till.json#"
    return thing("Till", "till", skel, 30, ([2.0, 2.0], [0, 1.0]),
                 {"type": "DropInputMultipleAnimation", "fields": {
                     "_zoomValue": 3.2, "_interactivePosition": "tillSpot",
                     "_animationFolder": ["till#AnimationFolderPlayerWithCircleAnimation", "till#BounceAnimationFolder"]}},
                 [{"type": "AnimationFolderPlayerWithCircleAnimation", "fields": {
                     "_skeletonAnimator": "till",
                     "_animationCells": [{"AnimationRef": ref + "ring", "PlayerAnimation": BIRD + "headbutt"},
                                         {"AnimationRef": ref + "receipt", "PlayerAnimation": BIRD + "wave"}]}},
                  {"type": "BounceAnimationFolder", "fields": {"_duration": 0.5, "_vibrato": 4, "_scale": 0.06}}],
                 [point("tillSpot", "Till Spot", -1.25, 0)],
                 2.7, ([4.0, 3.7], [-0.2, 1.1]), (1.6, "Circle", ["#FFE27A", "#F2B51D00"], {"gravity": [0, -2.0]}),
                 "till_ching", ["donut", "cookie"])


# --- the cake stand on its table: each side gives a different trick -----------------------

def make_cakestand():
    s = skeleton("cakestand")
    s.bone("table", "root")
    s.bone("stand", "table", 0, 0.95)
    s.bone("tier0", "stand", 0, 0.18)
    s.bone("tier1", "tier0", 0, 0.55)
    s.bone("cherry", "tier1", 0, 0.75)
    s.slot("shadow", "root", {"shadow": ellipse(1.9, 0.18, 0, 0.02, 0, SHADOW)})
    part(s, "leg", "table", rrect(0.16, 0.9, 0.06, 0, 0.48, 0, CHOC))
    part(s, "foot", "table", rrect(0.8, 0.1, 0.05, 0, 0.05, 0, CHOC_DARK))
    part(s, "cloth", "table", polygon([(-0.95, 0.95), (0.95, 0.95), (0.8, 0.62), (-0.8, 0.62)], 0, 0, 0, WHITE))
    for i in range(5):
        part(s, "clothDot%d" % i, "table", circle(0.1, -0.64 + 0.32 * i, 0.78, BERRY_LIGHT), False)
    part(s, "post", "stand", rrect(0.07, 1.15, 0.03, 0, 0.6, 0, CHROME_DARK))
    part(s, "plate0", "tier0", ellipse(1.5, 0.16, 0, 0, 0, WHITE))
    for i, (x, col) in enumerate(((-0.5, BERRY), (-0.17, MINT_DARK), (0.17, LEMON), (0.5, PEACH_DARK))):
        part(s, "case%d" % i, "tier0", polygon([(-0.13, 0.04), (0.13, 0.04), (0.15, 0.22), (-0.15, 0.22)], x, 0, 0,
                                               CARAMEL))
        part(s, "frost%d" % i, "tier0", ellipse(0.32, 0.22, x, 0.3, 0, col))
    part(s, "plate1", "tier1", ellipse(1.0, 0.13, 0, 0, 0, WHITE))
    part(s, "cake", "tier1", rrect(0.7, 0.42, 0.08, 0, 0.25, 0, PEACH_LIGHT))
    part(s, "cakeIcing", "tier1", polygon([(-0.37, 0.48), (0.37, 0.48), (0.37, 0.34), (0.25, 0.28), (0.12, 0.36),
                                           (0, 0.28), (-0.12, 0.36), (-0.25, 0.28), (-0.37, 0.34)], 0, 0, 0, WHITE))
    part(s, "cakeBand", "tier1", rrect(0.7, 0.06, 0.02, 0, 0.16, 0, MINT), False)
    part(s, "cream", "cherry", ellipse(0.26, 0.14, 0, -0.22, 0, WHITE))
    part(s, "berry", "cherry", circle(0.2, 0, -0.08, BERRY))
    part(s, "stalk", "cherry", rrect(0.025, 0.14, 0.012, 0.03, 0.06, -20, CHOC), False)
    idle = s.animation("idle", 3.0)
    idle.rotate("cherry", [(0, -5, "e"), (1.5, 5, "e"), (3.0, -5)])
    idle.scale("tier1", [(0, 1, 1, "e"), (1.5, 1.01, 1.03, "e"), (3.0, 1, 1)])
    wob = s.animation("wobble", 1.4)
    for bone, amp, lag in (("stand", 6, 0), ("tier0", 5, 0.08), ("tier1", 8, 0.16)):
        wob.rotate(bone, sample(1.4, lambda t, amp=amp, lag=lag: amp * math.sin(2 * math.pi * 2.5 * max(0, t - lag))
                                * math.exp(-2.2 * t) * min(1, (1.4 - t) / 0.2), 28))
    wob.scale("tier1", [(0, 1, 1), (0.2, 1.08, 0.92, "e"), (0.45, 0.96, 1.06, "e"), (0.7, 1, 1, "e")])
    hold_like(wob, idle, 1.4, s)
    hop = s.animation("hop", 1.4)
    hop.translate("cherry", [(0, 0, 0), (0.15, 0, -0.05, "e"), (0.55, 0, 0.9, "e"), (0.95, 0, 0, "e"),
                             (1.1, 0, 0.12, "e"), (1.25, 0, 0)])
    hop.rotate("cherry", [(0, 0), (0.15, 0), (0.95, 360, "e"), (1.4, 360)])
    hop.scale("tier1", [(0, 1, 1), (0.12, 1.08, 0.9, "e"), (0.3, 1, 1, "e"), (0.95, 1, 1), (1.05, 1.06, 0.92, "e"),
                        (1.25, 1, 1, "e")])
    hold_like(hop, idle, 1.4, s)
    return s.write()


def cakestand():
    skel = make_cakestand()
    ref = "skeletons/cafe/cakestand.json#"
    return thing("CakeStand", "cakeStand", skel, 30, ([1.9, 2.4], [0, 1.2]),
                 {"type": "DropInputWithMultiplePosition", "fields": {
                     "_zoomValue": 3.2, "_position": ["cakeLeft", "cakeRight"],
                     "_animationFolder": ["cakeStand#AnimationFolderWithRandomPlayerAnimation"]}},
                 [{"type": "AnimationFolderWithRandomPlayerAnimation", "fields": {
                     "_skeletonAnimator": "cakeStand",
                     "_animationCells": [{"AnimationRef": ref + "wobble", "PlayerAnimation": BIRD + "clap"},
                                         {"AnimationRef": ref + "hop", "PlayerAnimation": BIRD + "jump"}],
                     "_audioHandlers": ["cakeStand#wobble", "cakeStand#boing"]}}],
                 [point("cakeLeft", "Cake Left", -1.3, 0), point("cakeRight", "Cake Right", 1.3, 0)],
                 3.0, ([4.4, 4.0], [0, 1.3]), (2.0, "Star", ["#FFFFFF", "#FF6F9100"], {}),
                 "cake_sparkle", ["cupcake", "macaron", "muffin"],
                 [audio("cakeStand", "wobble", "wobble"), audio("cakeStand", "boing", "boing")], "Cake Stand")


# --- the blender: whirls faster every time ------------------------------------------------

def make_blender():
    s = skeleton("blender")
    s.bone("counter", "root")
    s.bone("jug", "counter", 0, 1.38)
    s.bone("lid", "jug", 0, 0.92)
    s.bone("swirl", "jug", 0, 0.42)
    s.slot("shadow", "root", {"shadow": ellipse(1.7, 0.18, 0, 0.02, 0, SHADOW)})
    part(s, "counter", "counter", rrect(1.5, 1.0, 0.1, 0, 0.5, 0, PEACH))
    part(s, "counterTop", "counter", rrect(1.65, 0.14, 0.05, 0, 1.0, 0, CHOC))
    part(s, "counterDoor", "counter", rrect(1.1, 0.65, 0.08, 0, 0.46, 0, PEACH_LIGHT), False)
    part(s, "counterKnob", "counter", circle(0.09, 0.38, 0.5, CHOC_DARK), False)
    part(s, "motor", "counter", rrect(0.8, 0.38, 0.1, 0, 1.25, 0, MINT_DARK))
    part(s, "button", "counter", circle(0.14, 0, 1.25, LEMON))
    part(s, "jugBack", "jug", polygon([(-0.32, 0), (0.32, 0), (0.42, 0.9), (-0.42, 0.9)], 0, 0, 0, "#E8F7FF"))
    part(s, "juice", "jug", polygon([(-0.3, 0.02), (0.3, 0.02), (0.37, 0.62), (-0.37, 0.62)], 0, 0, 0, "#FFB36B"), False)
    for i, (col, rad) in enumerate(((BERRY, 0.17), ("#8BD45B", 0.18), (LEMON, 0.17), (BERRY_LIGHT, 0.15))):
        name = "bit%d" % i
        s.bone(name, "swirl", 0, 0, 90 * i)
        s.slot(name, name, {name: circle(rad, 0.2, 0, col)})
    part(s, "jugShine", "lid", rrect(0.08, 0.55, 0.04, -0.25, -0.4, 4, WHITE), False)
    part(s, "lid", "lid", rrect(0.9, 0.14, 0.06, 0, 0, 0, MINT))
    part(s, "lidKnob", "lid", rrect(0.22, 0.12, 0.05, 0, 0.1, 0, MINT_DARK))
    part(s, "handle", "jug", polygon(p1.arc_band(0.42, 0.45, 0.2, 0.08, -80, 80, 8), 0, 0, 0, MINT_DARK))
    idle = s.animation("idle", 3.0)
    idle.rotate("swirl", [(0, 0, "e"), (1.5, 20, "e"), (3.0, 0)])
    idle.translate("lid", [(0, 0, 0)])
    whirl = s.animation("whirl", 0.6)
    whirl.rotate("swirl", [(0, 0), (0.15, -90), (0.3, -180), (0.45, -270), (0.6, -360)])
    whirl.translate("lid", [(0, 0, 0), (0.15, 0, 0.08), (0.3, 0, 0), (0.45, 0, 0.08), (0.6, 0, 0)])
    whirl.translate("jug", [(0, 0, 0), (0.075, 0.02, 0), (0.15, -0.02, 0), (0.225, 0.02, 0), (0.3, 0, 0),
                            (0.375, -0.02, 0), (0.45, 0.02, 0), (0.525, -0.02, 0), (0.6, 0, 0)])
    for i in range(4):
        whirl.translate("bit%d" % i, [(0, 0, 0), (0.3, 0, 0.12), (0.6, 0, 0)])
    return s.write()


def blender():
    skel = make_blender()
    ref = "skeletons/cafe/blender.json#"
    return thing("Blender", "blender", skel, 30, ([1.7, 2.4], [0, 1.2]),
                 {"type": "DropInputMultipleAnimation", "fields": {
                     "_zoomValue": 3.3, "_interactivePosition": "blenderSpot",
                     "_animationFolder": ["blender#LoopAnimationFolderWithIdleAndSacle",
                                          "blender#InteractiveFolderOnlyPlayer"]}},
                 [{"type": "LoopAnimationFolderWithIdleAndSacle", "fields": {
                     "_skeletonAnimator": "blender", "_idleAnimation": ref + "idle", "_interactiveAnimation": ref + "whirl",
                     "_audioHandlers": ["blender#whirrLow", "blender#whirr", "blender#whirrHigh"], "_time": 2.4,
                     "_timeScales": [1, 1.5, 2]}},
                  {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": BIRD + "spin"}}],
                 [point("blenderSpot", "Blender Spot", -1.2, 0)],
                 3.0, ([3.8, 4.0], [-0.2, 1.3]), (2.3, "Circle", ["#FFB36B", "#FF6F9100"], {"gravity": [0, -1.5]}),
                 "blender_whirr", ["lemonade", "pancakes"],
                 [audio("blender", "whirrLow", "whirr_low"), audio("blender", "whirr", "whirr"),
                  audio("blender", "whirrHigh", "whirr_high")])


# --- the teapot on a table: it tips and fills the cups -------------------------------------

def make_teapot():
    s = skeleton("teapot")
    s.bone("table", "root")
    s.bone("pot", "table", -0.3, 0.95)
    s.bone("lid", "pot", 0, 0.62)
    s.bone("stream", "pot", 0.62, 0.42)
    s.bone("cup0", "table", 0.55, 0.95)
    s.bone("tea0", "cup0", 0, 0.06)
    s.slot("shadow", "root", {"shadow": ellipse(2.0, 0.18, 0, 0.02, 0, SHADOW)})
    for x in (-0.7, 0.7):
        part(s, "leg%s" % ("L" if x < 0 else "R"), "table", rrect(0.12, 0.85, 0.05, x, 0.43, 0, CHOC_LIGHT))
    part(s, "top", "table", rrect(1.8, 0.14, 0.06, 0, 0.9, 0, CHOC))
    part(s, "cloth", "table", polygon([(-0.85, 0.95), (0.85, 0.95), (0.6, 0.7), (-0.6, 0.7)], 0, 0, 0, MINT_LIGHT))
    # the pot: round and peach, with white dots, its spout to the right
    part(s, "spout", "pot", polygon([(0.3, 0.15), (0.66, 0.46), (0.6, 0.52), (0.3, 0.35)], 0, 0, 0, PEACH_DARK))
    part(s, "handle", "pot", polygon(p1.arc_band(-0.38, 0.3, 0.17, 0.08, 90, 270, 8), 0, 0, 0, PEACH_DARK))
    part(s, "belly", "pot", ellipse(0.82, 0.62, 0, 0.3, 0, PEACH))
    for i, (x, y) in enumerate(((-0.2, 0.38), (0.05, 0.2), (0.2, 0.42), (-0.1, 0.12))):
        part(s, "dot%d" % i, "pot", circle(0.08, x, y, WHITE), False)
    part(s, "lid", "lid", ellipse(0.5, 0.14, 0, 0, 0, PEACH_DARK))
    part(s, "lidKnob", "lid", circle(0.13, 0, 0.1, MINT_DARK))
    s.slot("stream", "stream", {"stream": polygon([(-0.04, 0), (0.05, 0), (0.03, -0.36), (-0.05, -0.36)], 0, 0, 0, TEA)},
           color=rgba(WHITE, 0))
    s.slot("tea0", "tea0", {"tea0": rrect(0.3, 0.16, 0.04, 0, 0.08, 0, TEA)})
    part(s, "cup0", "cup0", polygon([(-0.2, 0.28), (0.2, 0.28), (0.14, 0.02), (-0.14, 0.02)], 0, 0, 0, WHITE))
    part(s, "cup0Handle", "cup0", polygon(p1.arc_band(0.2, 0.16, 0.08, 0.04, -90, 90, 6), 0, 0, 0, WHITE), False)
    part(s, "saucer", "cup0", ellipse(0.5, 0.08, 0, 0.02, 0, MINT))
    idle = s.animation("idle", 3.0)
    idle.translate("lid", [(0, 0, 0), (2.2, 0, 0), (2.35, 0, 0.06, "e"), (2.5, 0, 0, "e"), (3.0, 0, 0)])
    idle.scale("tea0", [(0, 1, 0.3)])
    pour = s.animation("pour", 2.5)
    pour.rotate("pot", [(0, 0), (0.5, -38, "e"), (1.9, -38), (2.3, 0, "e"), (2.5, 0)])
    pour.translate("pot", [(0, 0, 0), (0.5, 0.02, 0.42, "e"), (1.9, 0.02, 0.42), (2.3, 0, 0, "e")])
    pour.translate("lid", [(0, 0, 0), (0.6, 0, 0), (0.7, 0, 0.06), (0.8, 0, 0), (1.0, 0, 0.06), (1.1, 0, 0),
                           (1.3, 0, 0.06), (1.4, 0, 0)])
    pour.rotate("stream", [(0, 0), (0.5, 38, "e"), (1.9, 38), (2.3, 0, "e")])
    pour.color("stream", [(0, rgba(WHITE, 0)), (0.5, rgba(WHITE, 0)), (0.6, rgba(WHITE, 1)), (1.8, rgba(WHITE, 1)),
                          (1.9, rgba(WHITE, 0))])
    # full, then down in one gulp as the pot is set back
    pour.scale("tea0", [(0, 1, 0.3), (0.6, 1, 0.3), (1.8, 1, 1, "e"), (2.15, 1, 1), (2.5, 1, 0.3, "e")])
    pour.scale("cup0", [(0, 1, 1), (1.9, 1, 1), (2.05, 1.08, 0.94, "e"), (2.3, 1, 1, "e")])
    return s.write()


def teapot():
    skel = make_teapot()
    ref = "skeletons/cafe/teapot.json#"
    return thing("Teapot", "teapot", skel, 30, ([1.9, 2.0], [0, 1.0]),
                 {"type": "DropInputMultipleAnimationWithLookPosition", "fields": {
                     "_zoomValue": 3.1, "_interactivePosition": "teapotSpot", "_position": "teapotLook",
                     "_animationFolder": ["teapot#AnimationFolderWithPlayerInteractiveAndIdle"]}},
                 [{"type": "AnimationFolderWithPlayerInteractiveAndIdle", "fields": {
                     "_skeletonAnimator": "teapot", "_playerAnimation": BIRD + "pull", "_animationReference": ref + "pour",
                     "_idle": ref + "idle", "_animationScale": 1}}],
                 [point("teapotSpot", "Teapot Spot", -1.3, 0), point("teapotLook", "Teapot Look", 0, 1.2)],
                 2.6, ([4.0, 3.6], [-0.2, 1.1]), (1.6, "Circle", ["#FFFFFF", "#C97B3D00"], {"gravity": [0, 0.5]}),
                 "tea_pour", ["teapot", "macaron"])


# --- the bar stool: the bird sits on it and twirls -----------------------------------------

STOOL_SEAT = 1.15


def make_stool():
    s = skeleton("stool")
    s.bone("base", "root")
    s.bone("seat", "base", 0, STOOL_SEAT)
    s.slot("shadow", "root", {"shadow": ellipse(1.2, 0.14, 0, 0.02, 0, SHADOW)})
    part(s, "foot", "base", ellipse(0.8, 0.16, 0, 0.08, 0, CHROME_DARK))
    part(s, "pole", "base", rrect(0.12, STOOL_SEAT, 0.05, 0, STOOL_SEAT / 2, 0, CHROME))
    part(s, "ring", "base", ellipse(0.62, 0.1, 0, 0.45, 0, CHROME_DARK))
    part(s, "backPost", "seat", rrect(0.1, 0.75, 0.05, -0.4, 0.35, -6, CHROME))
    part(s, "backRest", "seat", rrect(0.22, 0.5, 0.1, -0.47, 0.72, -6, MINT))
    part(s, "seatBase", "seat", rrect(0.95, 0.14, 0.06, 0, -0.02, 0, CHOC))
    part(s, "cushion", "seat", ellipse(1.0, 0.32, 0, 0.08, 0, MINT))
    part(s, "button", "seat", circle(0.08, 0.18, 0.12, MINT_DARK), False)
    part(s, "shine", "seat", ellipse(0.3, 0.07, -0.22, 0.16, 0, MINT_LIGHT), False)
    idle = s.animation("idle", 3.0)
    idle.scale("seat", [(0, 1, 1, "e"), (1.5, 1.02, 0.97, "e"), (3.0, 1, 1)])
    tw = s.animation("twirl", 2.4)
    tw.scale("seat", [(0, 1, 1), (0.2, 1.05, 0.9, "e"), (0.5, -1, 1, "e"), (0.8, 1, 1, "e"), (1.1, -1, 1, "e"),
                      (1.4, 1, 1, "e"), (1.7, -1, 1, "e"), (2.0, 1, 1, "e"), (2.2, 1.04, 0.94, "e"), (2.4, 1, 1)])
    tw.translate("seat", [(0, 0, 0), (0.2, 0, -0.06, "e"), (0.6, 0, 0.12, "e"), (2.0, 0, 0.12), (2.3, 0, 0, "e")])
    hold_like(tw, idle, 2.4, s)
    return s.write()


def stool():
    skel = make_stool()
    ref = "skeletons/cafe/stool.json#"
    return thing("Stool", "stool", skel, 30, ([1.2, 1.5], [0, 0.75]),
                 {"type": "DropInputMultipleAnimationWithLookPosition", "fields": {
                     "_zoomValue": 3.0, "_interactivePosition": "stoolSeat", "_position": "stoolAhead",
                     "_animationFolder": ["stool#AnimationFolderWithPlayerInteractiveAndIdle"]}},
                 [{"type": "AnimationFolderWithPlayerInteractiveAndIdle", "fields": {
                     "_skeletonAnimator": "stool", "_playerAnimation": BIRD + "spin", "_animationReference": ref + "twirl",
                     "_idle": ref + "idle", "_animationScale": 1}}],
                 [point("stoolSeat", "Stool Seat", 0, STOOL_SEAT + 0.2), point("stoolAhead", "Stool Ahead", -1.0, 1.3)],
                 2.75, ([3.0, 3.7], [0, 1.25]), (1.6, "Star", ["#C9F4E5", "#57C2A200"], {}),
                 "stool_squeak", ["milkshake", "donut"])


# --- the dessert trolley: the bird rides it across and back --------------------------------

def make_trolley():
    s = skeleton("trolley")
    s.bone("cart", "root", 0, 0.3)
    s.bone("wheelL", "root", -0.6, 0.18)
    s.bone("wheelR", "root", 0.6, 0.18)
    s.bone("jelly", "cart", -0.4, 0.6)
    s.slot("shadow", "root", {"shadow": ellipse(1.9, 0.16, 0, 0.02, 0, SHADOW)})
    part(s, "frameL", "cart", rrect(0.08, 1.0, 0.04, -0.8, 0.45, 0, CHROME_DARK))
    part(s, "frameR", "cart", rrect(0.08, 1.0, 0.04, 0.8, 0.45, 0, CHROME_DARK))
    part(s, "handle", "cart", polygon(p1.arc_band(-0.9, 0.95, 0.16, 0.07, 90, 270, 8), 0, 0, 0, CHOC))
    part(s, "lower", "cart", rrect(1.8, 0.14, 0.06, 0, 0.05, 0, PEACH_DARK))
    for i, (x, col) in enumerate(((-0.45, BERRY_LIGHT), (0.0, LEMON), (0.45, MINT))):
        part(s, "bowl%d" % i, "cart", ellipse(0.36, 0.2, x, 0.2, 0, col))
    part(s, "upper", "cart", rrect(1.8, 0.14, 0.06, 0, 0.92, 0, PEACH_DARK))
    part(s, "rail", "cart", rrect(1.7, 0.05, 0.025, 0, 1.02, 0, CHOC), False)
    part(s, "pancakes", "cart", ellipse(0.55, 0.14, 0.45, 1.02, 0, CARAMEL))
    part(s, "pancakes2", "cart", ellipse(0.5, 0.13, 0.45, 1.1, 0, CARAMEL_LIGHT))
    part(s, "butter", "cart", rrect(0.16, 0.08, 0.02, 0.45, 1.18, 0, LEMON))
    part(s, "jellyBody", "jelly", polygon([(-0.2, 0), (0.2, 0), (0.15, 0.32), (-0.15, 0.32)], 0, 0, 0, "#FF8FAB"))
    part(s, "jellyTop", "jelly", ellipse(0.3, 0.08, 0, 0.32, 0, "#FFB8CB"), False)
    for w in ("wheelL", "wheelR"):
        part(s, w, w, circle(0.34, 0, 0, DARK), False)
        part(s, w + "Hub", w, circle(0.16, 0, 0, CHROME), False)
        part(s, w + "Spoke", w, rrect(0.04, 0.3, 0.02, 0, 0, 0, CHROME_DARK), False)
    idle = s.animation("idle", 2.0)
    idle.scale("jelly", [(0, 1, 1, "e"), (1.0, 1.06, 0.95, "e"), (2.0, 1, 1)])
    roll = s.animation("roll", 2.4)
    roll.rotate("wheelL", [(0, 0), (0.6, -180), (1.2, -360), (1.8, -540), (2.4, -720)])
    roll.rotate("wheelR", [(0, 0), (0.6, -180), (1.2, -360), (1.8, -540), (2.4, -720)])
    roll.translate("cart", [(0, 0, 0), (0.3, 0, 0.04), (0.6, 0, 0), (0.9, 0, 0.04), (1.2, 0, 0), (1.5, 0, 0.04),
                            (1.8, 0, 0), (2.1, 0, 0.04), (2.4, 0, 0)])
    roll.scale("jelly", sample(2.4, lambda t: (1 + 0.08 * math.sin(2 * math.pi * 3 * t / 2.4 * 2),
                                               1 - 0.08 * math.sin(2 * math.pi * 3 * t / 2.4 * 2)), 24))
    return s.write()


def trolley():
    skel = make_trolley()
    ref = "skeletons/cafe/trolley.json#"
    return thing("Trolley", "trolley", skel, 30, ([2.0, 1.6], [0, 0.75]),
                 {"type": "ConnectingPlayerDropInput", "fields": {
                     "_zoomValue": 3.6, "_interactPosition": "trolleyTop",
                     "_animationFolders": ["trolley#MoveAnimationFolder", "trolley#InteractiveFolderWithIdle",
                                           "trolley#InteractiveFolderOnlyPlayer"]}},
                 [{"type": "MoveAnimationFolder", "enabled": False, "fields": {"_time": 2.4, "_speed": 0.75,
                                                                              "_timeScale": [1, 1.5]}},
                  {"type": "InteractiveFolderWithIdle", "fields": {"_skeletonAnimator": "trolley", "_indle": ref + "idle",
                                                                  "_interactive": ref + "roll"}},
                  {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": BIRD + "happy"}}],
                 [point("trolleyTop", "Trolley Top", -0.2, 1.3)],
                 2.4, ([4.0, 3.2], [0, 0.9]), (1.0, "Circle", ["#FFD9C4", "#FF6F9100"], {}),
                 "trolley_rattle", ["pancakes", "cupcake"], (), "Dessert Trolley")


# --- things that act by themselves ---------------------------------------------------------

def make_mouse():
    s = skeleton("mouse")
    s.bone("body", "root", 0, 0.22)
    s.bone("head", "body", 0.22, 0.08)
    s.bone("tail", "body", -0.25, -0.1)
    s.bone("cheese", "root", 0.55, 0)
    grey, pink = "#C7C3D6", "#FFB3C6"
    s.slot("shadow", "root", {"shadow": ellipse(1.0, 0.1, 0.15, 0.01, 0, SHADOW)})
    part(s, "tail", "tail", polygon(p1.arc_band(-0.2, 0.0, 0.2, 0.05, 0, 180, 8), 0, 0, 0, pink), False)
    part(s, "body", "body", ellipse(0.52, 0.4, 0, 0, 0, grey))
    part(s, "foot", "root", ellipse(0.2, 0.07, 0.05, 0.04, 0, pink))
    part(s, "earBack", "head", circle(0.22, -0.05, 0.15, grey))
    part(s, "earBackIn", "head", circle(0.13, -0.05, 0.15, pink), False)
    part(s, "head", "head", ellipse(0.34, 0.28, 0.05, 0, -10, grey))
    part(s, "ear", "head", circle(0.2, 0.08, 0.17, grey))
    part(s, "earIn", "head", circle(0.12, 0.08, 0.17, pink), False)
    s.slot("eye", "head", {"eye": ellipse(0.05, 0.065, 0.1, 0.03, 0, DARK),
                           "eyeHappy": polygon(p1.arc_band(0.1, 0.01, 0.03, 0.018, 20, 160, 6), 0, 0, 0, DARK)})
    s.slot("nose", "head", {"nose": circle(0.06, 0.22, -0.02, pink)})
    part(s, "cheese", "cheese", polygon([(-0.2, 0), (0.22, 0), (0.22, 0.22), (-0.2, 0.08)], 0, 0, 0, LEMON))
    for i, (x, y, r) in enumerate(((-0.05, 0.07, 0.05), (0.1, 0.13, 0.04))):
        part(s, "hole%d" % i, "cheese", circle(r, x, y, "#F2C94C"), False)
    idle = s.animation("idle", 2.0)
    idle.rotate("head", [(0, 0, "e"), (0.25, -8, "e"), (0.5, 0, "e"), (0.75, -8, "e"), (1.0, 0, "e"), (2.0, 0)])
    idle.rotate("tail", [(0, 0, "e"), (1.0, 15, "e"), (2.0, 0)])
    play = s.animation("play", 2.0)
    play.translate("body", [(0, 0, 0), (0.15, 0, -0.05, "e"), (0.45, 0, 0.5, "e"), (0.75, 0, 0, "e"), (0.85, 0, -0.04),
                            (1.0, 0, 0, "e")])
    play.rotate("body", [(0, 0), (0.45, 0, "e"), (0.75, 360), (2.0, 360)])
    play.rotate("tail", [(0, 0), (0.3, 40, "e"), (0.6, -30, "e"), (0.9, 20, "e"), (1.2, 0)])
    play.attach("eye", [(0, "eyeHappy"), (1.8, "eye")])
    play.rotate("head", [(0, 0), (1.1, 0), (1.25, -12), (1.4, 0), (1.55, -12), (1.7, 0), (2.0, 0)])
    play.scale("cheese", [(0, 1, 1), (1.2, 1, 1), (1.35, 0.9, 0.9), (1.5, 1, 1), (1.65, 0.9, 0.9), (1.8, 1, 1)])
    return s.write()


def mouse():
    skel = make_mouse()
    ref = "skeletons/cafe/mouse.json#"
    return write_prefab("Mouse", {
        "id": "mouse", "name": "Mouse", "layer": "Interactive",
        "components": [
            {"type": "SkeletonAnimator", "fields": {"skeleton": skel, "animation": "idle", "sortingOrder": 46}},
            {"type": "AudioSource", "fields": {"playOnAwake": False, "volume": 0.8, "mixerGroup": "Master"}},
            {"type": "BoxCollider2D", "fields": {"size": [1.1, 0.8], "offset": [0.15, 0.35], "isTrigger": True}},
            {"type": "SimpleAnimationWithRotate", "fields": {
                "_animationFolder": "mouse#AnimationFolderWithFinalIdle",
                "_isCurrentAnimationStartByRighteSidePlayer": True}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "mouse", "_animationReference": ref + "play", "_idle": ref + "idle"}},
            collectible_table.component(["cafe_cookie", "cafe_croissant"], "mouse")],
        "children": [
            icon_trigger("mouse", "Mouse", [2.2, 1.9], [0.1, 0.6]),
            *icon(1.25),
            effect("mouse", 0.4, "Star", ["#FFE27A", "#FFB99700"], 10, False),
            sound("mouse", "squeak")]})


def make_jelly():
    s = skeleton("jelly")
    s.slot("shadow", "root", {"shadow": ellipse(0.9, 0.1, 0, 0.01, 0, SHADOW)})
    part(s, "plate", "root", ellipse(0.9, 0.14, 0, 0.06, 0, WHITE))
    part(s, "body", "root", polygon([(-0.34, 0.08), (0.34, 0.08), (0.26, 0.62), (-0.26, 0.62)], 0, 0, 0, "#7ED9A8"))
    part(s, "ridge", "root", rrect(0.5, 0.06, 0.03, 0, 0.35, 0, "#A8EBC6"), False)
    part(s, "top", "root", ellipse(0.52, 0.12, 0, 0.62, 0, "#A8EBC6"))
    part(s, "cherry", "root", circle(0.16, 0, 0.72, BERRY))
    s.slot("shine", "root", {"shine": ellipse(0.08, 0.24, -0.16, 0.34, 8, "#FFFFFFAA")})
    s.animation("idle", 1)
    return s.write()


def make_pudding():
    s = skeleton("pudding")
    s.slot("shadow", "root", {"shadow": ellipse(0.8, 0.1, 0, 0.01, 0, SHADOW)})
    part(s, "plate", "root", ellipse(0.8, 0.13, 0, 0.06, 0, MINT))
    part(s, "body", "root", polygon([(-0.3, 0.08), (0.3, 0.08), (0.2, 0.48), (-0.2, 0.48)], 0, 0, 0, LEMON))
    part(s, "caramel", "root", polygon([(-0.21, 0.44), (0.21, 0.44), (0.23, 0.52), (0.16, 0.4), (0.08, 0.5), (0, 0.38),
                                        (-0.08, 0.5), (-0.16, 0.4), (-0.23, 0.52)], 0, 0, 0, CHOC_LIGHT))
    part(s, "drop", "root", ellipse(0.4, 0.1, 0, 0.5, 0, CHOC_LIGHT), False)
    s.animation("idle", 1)
    return s.write()


def jellies():
    jelly, pudding = make_jelly(), make_pudding()
    kids = []
    for id_, name, skel, x, sc, order in (("jelly", "Jelly", jelly, -0.55, 1.25, 45),
                                          ("pudding", "Pudding", pudding, 0.6, 1.2, 44)):
        kids.append({"id": id_, "name": name, "position": [num(x), 0, 0], "scale": [num(sc), num(sc), 1],
                     "components": [
                         {"type": "SkeletonAnimator", "fields": {"skeleton": skel, "sortingOrder": order}},
                         {"type": "BounceSimpleInteractivecs", "fields": {"_maxScale": 1.3, "_duration": 0.4}}]})
    return write_prefab("Jellies", {
        "id": "jellies", "name": "Jellies", "layer": "Interactive",
        "components": [
            {"type": "BoxCollider2D", "fields": {"size": [2.2, 1.3], "offset": [0, 0.55], "isTrigger": True}},
            {"type": "AreaInteractive", "fields": {"_component": ["jelly#BounceSimpleInteractivecs",
                                                                 "pudding#BounceSimpleInteractivecs"]}}],
        "children": kids})


def make_turntable():
    s = skeleton("turntable")
    s.slot("shadow", "root", {"shadow": ellipse(1.0, 0.12, 0, 0.01, 0, SHADOW)})
    part(s, "foot", "root", ellipse(0.6, 0.12, 0, 0.06, 0, CHROME_DARK))
    part(s, "post", "root", rrect(0.12, 0.5, 0.05, 0, 0.3, 0, CHROME))
    part(s, "plate", "root", ellipse(1.1, 0.16, 0, 0.56, 0, WHITE))
    s.animation("idle", 1)
    s.write()
    c = skeleton("turntable_cake")
    # seen from above as a round cake, so it can spin in the picture's plane
    part(c, "base", "root", circle(0.9, 0, 0, "#F7C8D8"))
    for i in range(8):
        a = math.radians(45 * i)
        part(c, "swirl%d" % i, "root", circle(0.16, 0.33 * math.cos(a), 0.33 * math.sin(a), WHITE))
        part(c, "berry%d" % i, "root", circle(0.08, 0.33 * math.cos(a), 0.33 * math.sin(a) + 0.02, BERRY), False)
    part(c, "middle", "root", circle(0.3, 0, 0, CHOC_LIGHT))
    part(c, "star", "root", polygon(p1.star_points(0.13, 0.06), 0, 0, 0, LEMON), False)
    c.animation("idle", 1)
    return c.write()


def turntable():
    cake = make_turntable()
    return write_prefab("Turntable", {
        "id": "turntable", "name": "Cake Turntable",
        "components": [{"type": "SkeletonAnimator", "fields": {"skeleton": "skeletons/cafe/turntable.json",
                                                                "sortingOrder": 44}}],
        "children": [
            {"id": "turntableCake", "name": "Spinning Cake", "layer": "Interactive", "position": [0, 1.1, 0],
             "components": [
                 {"type": "SkeletonAnimator", "fields": {"skeleton": cake, "sortingOrder": 45}},
                 {"type": "CircleCollider2D", "fields": {"radius": 0.55, "isTrigger": True}},
                 {"type": "RotateInteractuve", "enabled": False, "fields": {"_time": 2.5, "_rotatePower": 360}}]},
            effect("turntableCake", 1.1, "Star", ["#FFFFFF", "#FF6F9100"], 10, True),
            sound("turntableCake", "spin", 0.5)]})


def make_popper():
    s = skeleton("popper")
    s.bone("tube", "root", 0, 0.06, -12)
    s.slot("shadow", "root", {"shadow": ellipse(0.6, 0.08, 0, 0.01, 0, SHADOW)})
    part(s, "stand", "root", ellipse(0.7, 0.18, 0, 0.08, 0, MINT_DARK))
    part(s, "tube", "tube", polygon([(-0.12, 0.05), (0.12, 0.05), (0.22, 0.75), (-0.22, 0.75)], 0, 0, 0, BERRY))
    for i in range(3):
        part(s, "stripe%d" % i, "tube", rrect(0.3 + 0.05 * i, 0.06, 0.03, 0, 0.22 + 0.2 * i, 0, LEMON), False)
    s.slot("cap", "tube", {"cap": ellipse(0.46, 0.14, 0, 0.76, 0, MINT)})
    s.slot("string", "root", {"string": rrect(0.02, 0.3, 0.01, -0.15, 0.2, 10, DARK)})
    rng = random.Random(31)
    colors = [BERRY, LEMON, MINT_DARK, PEACH_DARK, "#9B7BF7", "#4DA3FF"]
    bits = []
    for i in range(14):
        name = "bit%d" % i
        s.bone(name, "tube", 0, 0.78)
        w, h = rng.uniform(0.08, 0.13), rng.uniform(0.05, 0.09)
        s.slot(name, name, {name: rrect(w, h, 0.02, 0, 0, rng.uniform(0, 90), colors[i % len(colors)])},
               color=rgba(WHITE, 0))
        bits.append((name, rng.uniform(-1.4, 1.4), rng.uniform(1.0, 2.0), rng.uniform(-540, 540)))
    idle = s.animation("idle", 2.0)
    idle.scale("tube", [(0, 1, 1, "e"), (1.0, 1.03, 0.97, "e"), (2.0, 1, 1)])
    popped = s.animation("popped", 2.0)
    popped.attach("cap", [(0, None)])
    popped.attach("string", [(0, None)])
    popped.scale("tube", [(0, 1, 1, "e"), (1.0, 1.02, 0.98, "e"), (2.0, 1, 1)])
    pop = s.animation("pop", 2.0)
    pop.attach("cap", [(0, "cap"), (0.15, None)])
    pop.attach("string", [(0, "string"), (0.15, None)])
    pop.scale("tube", [(0, 1, 1), (0.1, 0.85, 1.15, "e"), (0.25, 1.1, 0.92, "e"), (0.45, 1, 1, "e"), (2.0, 1, 1)])
    for name, dx, dy, spin in bits:
        pop.translate(name, [(0, 0, 0), (0.15, 0, 0), (0.6, dx * 0.8, dy, "e"), (2.0, dx, dy - 1.8)])
        pop.rotate(name, [(0, 0), (0.15, 0), (2.0, spin)])
        pop.color(name, [(0, rgba(WHITE, 0)), (0.15, rgba(WHITE, 1)), (1.5, rgba(WHITE, 1)), (2.0, rgba(WHITE, 0))])
    return s.write()


def popper():
    skel = make_popper()
    ref = "skeletons/cafe/popper.json#"
    return write_prefab("Popper", {
        "id": "popper", "name": "Party Popper", "layer": "Interactive",
        "components": [
            {"type": "SkeletonAnimator", "fields": {"skeleton": skel, "animation": "idle", "sortingOrder": 46}},
            {"type": "CircleCollider2D", "fields": {"radius": 0.45, "offset": [0, 0.45], "isTrigger": True}},
            {"type": "SimpleOneTimeInteractiveWithFolder", "fields": {
                "_animationFolders": ["popper#AnimationFolderWithFinalIdle"]}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "popper", "_animationReference": ref + "pop", "_idle": ref + "popped"}},
            {"type": "AudioSource", "fields": {"playOnAwake": False, "volume": 0.8, "mixerGroup": "Master"}}]})


# --- sounds: our own, short, levelled like every other sound of the game ------------------

RATE = snd.RATE
tone, mix, at, faded, noise = snd.tone, snd.mix, snd.at, snd.faded, snd.noise
bandpass, envelope, smooth = snd.bandpass, snd.envelope, snd.smooth


def bell(length, f, decay, level=1.0, partials=((1, 1.0), (2.76, 0.25), (5.4, 0.08))):
    return mix(*[tone(length, lambda t, k=k: k * f,
                      lambda t, a=a, k=k: level * a * smooth(t / 0.003) * math.exp(-t * decay * (1 + k / 4)))
                 for k, a in partials])


def hissing(length, rng, centre, q, amp_at):
    return [v * amp_at(i / RATE) for i, v in enumerate(bandpass(noise(length, rng), lambda t: centre(t), q))]


def s_clink():
    # two glasses touching: short bright notes, the second a little lower
    return faded(mix(bell(0.6, 1180, 9), at(0.12, bell(0.48, 990, 10, 0.8))), 0.002, 0.12)


def s_fridge_hum():
    # the door unsticks with a soft pop, then a cool, friendly little chord
    popped = tone(0.12, lambda t: 180 + 260 * math.exp(-t * 30), lambda t: envelope(t, 0.12, 0.003, 0.05))
    chord = mix(*[at(0.08 + 0.06 * i, bell(0.6 - 0.06 * i, f, 6, 0.5)) for i, f in enumerate((523.25, 659.25, 783.99))])
    return faded(mix(popped, chord), 0.002, 0.15)


def s_gurgle():
    # coffee running into a cup: bubbles popping over a soft rush
    rng = random.Random(5)
    rush = hissing(1.2, rng, lambda t: 700, 1.2, lambda t: 0.25 * envelope(t, 1.2, 0.1, 0.3))
    bubbles = []
    for i in range(14):
        start = 0.05 + i * 0.075 + rng.uniform(0, 0.03)
        f0 = rng.uniform(260, 480)
        bubbles.append(at(start, tone(0.08, lambda t, f0=f0: f0 + 900 * t * 8,
                                      lambda t: 0.6 * envelope(t, 0.08, 0.004, 0.04))))
    return faded(mix(rush, *bubbles), 0.01, 0.2)


def s_hiss():
    # the steam wand: a hiss that swells and settles
    rng = random.Random(9)
    return faded(hissing(1.1, rng, lambda t: 2600 + 600 * math.sin(t * 7), 0.8,
                         lambda t: envelope(t, 1.1, 0.15, 0.4)), 0.01, 0.2)


def s_coffee_hiss():
    rng = random.Random(11)
    puff = hissing(0.35, rng, lambda t: 2200, 1.0, lambda t: 0.5 * envelope(t, 0.35, 0.03, 0.2))
    return faded(mix(puff, at(0.18, bell(0.5, 880, 7, 0.7))), 0.003, 0.15)


def s_oven_ding():
    # the kitchen timer's bell
    return faded(mix(bell(1.2, 987.77, 3.5), at(0.0, tone(0.05, lambda t: 2000, lambda t: 0.2 * envelope(t, 0.05, 0.002, 0.03)))),
                 0.002, 0.3)


def s_till_ching():
    # ka-ching: a key's click, the drawer's rattle and a bright bell that glides up a little
    rng = random.Random(13)
    click = hissing(0.04, rng, lambda t: 3000, 2.0, lambda t: envelope(t, 0.04, 0.002, 0.02))
    rattle = hissing(0.18, rng, lambda t: 1800, 3.0, lambda t: 0.4 * envelope(t, 0.18, 0.01, 0.08))
    ring = mix(*[tone(0.7, lambda t, k=k: k * (1046.5 + 60 * smooth(t / 0.05)),
                      lambda t, a=a: a * smooth(t / 0.003) * math.exp(-t * 6)) for k, a in ((1, 1.0), (2.0, 0.3))])
    return faded(mix(click, at(0.05, rattle), at(0.12, ring)), 0.002, 0.15)


def s_wobble():
    # a jelly-like wobble: a low note whose pitch shivers and dies away
    n = 0.9
    return faded(tone(n, lambda t: 220 * (1 + 0.12 * math.sin(2 * math.pi * 7 * t) * math.exp(-t * 3)),
                      lambda t: envelope(t, n, 0.01, 0.3) * math.exp(-t * 2)), 0.005, 0.2)


def s_boing():
    n = 0.6
    return faded(tone(n, lambda t: 300 + 500 * (1 - math.exp(-t * 9)) * (1 + 0.1 * math.sin(2 * math.pi * 12 * t)),
                      lambda t: envelope(t, n, 0.005, 0.25) * math.exp(-t * 3)), 0.003, 0.15)


def s_cake_sparkle():
    # a little run of notes up, like candles lit one after another
    notes = (659.25, 783.99, 987.77, 1318.51)
    return faded(mix(*[at(0.07 * i, bell(0.55, f, 8, 0.7)) for i, f in enumerate(notes)]), 0.002, 0.15)


def whirr(f0, seed, length=1.3):
    rng = random.Random(seed)
    motor = snd.voice(length, lambda t: f0 * (0.85 + 0.15 * smooth(t / 0.3)) + 4 * math.sin(2 * math.pi * 6 * t),
                      lambda t: [(500, 200, 1.0), (1200, 300, 0.4)], lambda t: envelope(t, length, 0.12, 0.3), top=3000)
    rush = hissing(length, rng, lambda t: 900, 0.9, lambda t: 0.2 * envelope(t, length, 0.2, 0.3))
    return faded(mix(motor, rush), 0.01, 0.25)


def s_whirr_low():
    return whirr(95, 21)


def s_whirr():
    return whirr(120, 22)


def s_whirr_high():
    return whirr(150, 23)


def s_blender_whirr():
    return whirr(130, 24, 0.7)


def s_tea_pour():
    # tea running into a cup: a trickle whose ring rises as the cup fills
    rng = random.Random(27)
    n = 1.3
    return faded(hissing(n, rng, lambda t: 500 + 700 * t / n, 4.0,
                         lambda t: envelope(t, n, 0.1, 0.3) * (0.8 + 0.2 * math.sin(2 * math.pi * 13 * t))), 0.01, 0.25)


def s_stool_squeak():
    n = 0.5
    return faded(tone(n, lambda t: 520 + 380 * math.sin(math.pi * t / n),
                      lambda t: envelope(t, n, 0.02, 0.15) * (0.7 + 0.3 * math.sin(2 * math.pi * 30 * t))), 0.005, 0.1)


def s_trolley_rattle():
    # little wheels over tiles, and cups chinking on the top shelf
    rng = random.Random(29)
    clicks = []
    for i in range(10):
        clicks.append(at(0.07 * i, hissing(0.05, rng, lambda t: 1500 + 400 * (i % 2), 3.0,
                                           lambda t: 0.8 * envelope(t, 0.05, 0.003, 0.03))))
    return faded(mix(*clicks, at(0.3, bell(0.5, 1174.66, 10, 0.5))), 0.002, 0.12)


def s_squeak():
    # a mouse's two squeaks
    def one(n, lo, hi):
        return tone(n, lambda t: lo + (hi - lo) * smooth(t / n), lambda t: envelope(t, n, 0.01, 0.04))
    return faded(mix(one(0.1, 900, 1300), at(0.16, one(0.12, 1000, 1400))), 0.003, 0.05)


def s_spin():
    rng = random.Random(33)
    n = 0.8
    return faded(hissing(n, rng, lambda t: 600 + 1400 * math.sin(math.pi * t / n), 2.0,
                         lambda t: envelope(t, n, 0.1, 0.3)), 0.01, 0.2)


def s_popper():
    # pop! and a shower of paper
    rng = random.Random(35)
    bang = mix(hissing(0.12, rng, lambda t: 1200, 0.7, lambda t: math.exp(-t * 30)),
               tone(0.15, lambda t: 140 * math.exp(-t * 6), lambda t: envelope(t, 0.15, 0.002, 0.08)))
    rustle = hissing(0.8, rng, lambda t: 4000, 1.0, lambda t: 0.15 * envelope(t, 0.8, 0.1, 0.4))
    return faded(mix(bang, at(0.08, rustle), at(0.1, bell(0.5, 1318.51, 8, 0.4))), 0.001, 0.2)


SOUNDS = ["clink", "fridge_hum", "gurgle", "hiss", "coffee_hiss", "oven_ding", "till_ching", "wobble", "boing",
          "cake_sparkle", "whirr_low", "whirr", "whirr_high", "blender_whirr", "tea_pour", "stool_squeak",
          "trolley_rattle", "squeak", "spin", "popper"]


def sounds():
    os.makedirs(os.path.join(snd.OUT, "cafe"), exist_ok=True)
    for name in SOUNDS:
        snd.write("cafe/" + name, globals()["s_" + name]())


# Sounds at moments of the skeletons' animations (time, sound, volume).
CUES = {
    "skeletons/cafe/oven.json": {"bake": [(1.4, "oven_ding", 0.7)]},
    "skeletons/cafe/popper.json": {"pop": [(0.1, "popper", 0.9)]},
    "skeletons/cafe/mouse.json": {"play": [(0.15, "squeak", 0.6)]},
    "skeletons/cafe/teapot.json": {"pour": [(0.55, "tea_pour", 0.7)]},
    "skeletons/cafe/stool.json": {"twirl": [(0.3, "stool_squeak", 0.5)]},
    "skeletons/cafe/trolley.json": {"roll": [(0.0, "trolley_rattle", 0.6)]},
    "skeletons/cafe/till.json": {"ring": [(0.3, "till_ching", 0.6)]},
}


def apply_cues():
    for rel, animations in CUES.items():
        path = os.path.join(ROOT, rel)
        with open(path) as f:
            original = f.read()
        data = json.loads(original)
        for name, cues in animations.items():
            data["animations"][name]["events"] = [
                {"time": t, "name": sound, "sound": "sounds/cafe/%s.wav" % sound, "volume": volume}
                for t, sound, volume in sorted(cues)]
        with open(path, "w") as f:
            f.write(sound_cues.insert_events(original, data))


# --- the scene ----------------------------------------------------------------------------

BACK, FRONT = -1.0, -4.4   # where the back row and the front row stand
PLACES = [("Fridge", "fridge", -13.0, BACK), ("Oven", "oven", -9.0, BACK), ("CoffeeMachine", "coffee", -5.0, BACK),
          ("Till", "till", -1.0, BACK), ("CakeStand", "cakeStand", 3.0, BACK), ("Blender", "blender", 7.0, BACK),
          ("Teapot", "teapot", 11.0, BACK), ("Stool", "stool", 14.8, BACK),
          ("Trolley", "trolley", -12.0, FRONT), ("Popper", "popper", -6.5, FRONT),
          ("Turntable", "turntable", -1.0, FRONT), ("Mouse", "mouse", 4.5, FRONT), ("Jellies", "jellies", 10.0, FRONT)]
SPAWN = (-14.4, -2.6)
SCALED = {"popper": 1.5, "turntable": 1.3, "mouse": 1.5}


def scene():
    objects = [
        {"id": "camera", "name": "Main Camera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": CREAM}}]},
        {"prefab": "cafe/Scenery", "id": "scenery"},
        {"prefab": "cafe/Ambient", "id": "ambient"},
        {"prefab": "Gameplay", "id": "gameplay", "overrides": {
            "bird": {"position": [num(SPAWN[0]), num(SPAWN[1]), 0]},
            "followCamera": {"components": {"VirtualCamera": {"bounds": {
                "enabled": True, "min": [num(WEST), num(BOTTOM)], "max": [num(EAST), num(VIEW_TOP)]}}}}}},
        {"prefab": "LocationExit", "id": "exit", "position": [-16.6, -2.7, 0]},
        {"prefab": "CollectiblesOverlay", "id": "collectibles"},
        {"prefab": "cafe/RunnerFloor", "id": "runnerFloor"}]
    for prefab, id_, x, y in PLACES:
        o = {"prefab": "cafe/" + prefab, "id": id_, "position": [num(x), num(y), 0]}
        if id_ in SCALED:
            o["scale"] = [SCALED[id_], SCALED[id_], 1]
        objects.append(o)
    lines = ",\n    ".join(json.dumps(o, separators=(", ", ": ")) for o in objects)
    with open(os.path.join(ROOT, "scenes", "Cafe.json"), "w") as f:
        f.write('{\n  "objects": [\n    ' + lines + "\n  ]\n}\n")


def main():
    random.seed(20261226)
    # parts from an earlier run that are no longer drawn would linger otherwise
    for folder in ("art/cafe", "skeletons/cafe", "prefabs/cafe"):
        shutil.rmtree(os.path.join(ROOT, folder), ignore_errors=True)
    scenery()
    ambient()
    runner_floor()
    for make in (fridge, oven, coffee, till, cakestand, blender, teapot, stool, trolley, mouse, jellies, turntable,
                 popper):
        make()
    apply_cues()
    if "--no-sounds" not in sys.argv:
        sounds()
    scene()


if __name__ == "__main__":
    main()
