#!/usr/bin/env python3
"""Writes the Park's scenery: the SVG art, the prefabs, the sun, cloud and balloon skeletons
and content/prefabs/park/Scenery.json, the whole backdrop as one prefab that the hand-written
content/scenes/Park.json places (the camera stays in the scene). Seeded and standard library
only, so running it again gives
the same files.

Run from anywhere: python3 scripts/make-park-scenery.py
"""

import json
import math
import os
import random
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART_DIR = "art/park/scenery"
PX = 100  # drawing units of the art per world unit
# The art's own raster is smaller than its drawing (an SVG's width and height against its
# viewBox): the engine rasterises every SVG at that size when it loads, then again at the
# size it is drawn at, so a natural size near the size on a 720-pixel-high screen keeps
# loading cheap. Every sprite object makes up for it with a scale of 1 / ART_DENSITY.
ART_DENSITY = 0.8  # drawn at up to 1.1 times, art still fits the first raster on a 720p screen

rng = random.Random(20240611)

# Palette
SKY = "#9AD7F5"
SKY_LOW = "#BDE6FA"
GRASS = "#7ED06B"
GRASS_MID = "#58B05A"
GRASS_DARK = "#4A9A4C"
SAND = "#F4D58D"
SAND_EDGE = "#E2BC6C"
WOOD = "#C98B52"
WOOD_DARK = "#9C6B3F"
WATER = "#5EC8E5"
WATER_DEEP = "#3FA9D6"
RED = "#FF6B6B"
PINK = "#FF8FAB"
YELLOW = "#FFD93D"
ORANGE = "#FF9F43"
PURPLE = "#9B7BF7"
WHITE = "#FFFFFF"
DARK = "#3D3B5C"

# Draw order of the scenery (objects use 20..45, the bird 50).
ORDER = {
    "sky": 0, "sun": 1, "cloud": 2, "farHills": 3, "town": 4, "midHills": 5, "farTrees": 6,
    "field": 7, "fieldBands": 8, "specks": 9, "pathEdge": 10, "path": 11, "pond": 12,
    "trees": 13, "bushes": 14, "posts": 15, "fence": 16, "gate": 17, "meadow": 18, "endHedge": 19,
    "front": 60, "frontBush": 61,
}

# Where the interactive objects stand (bottom centre) and the ground patch under each, from
# its left to its right edge relative to that point.
SPOTS = [
    # name, x, y, patch from, patch to
    ("NestTree", -22.0, -1.2, -2.2, 2.2),
    ("Swing", -17.5, -1.8, -1.9, 1.9),
    ("Slide", -13.5, -2.2, -0.9, 4.5),  # slides down to the right
    ("Sandpit", -8.5, -3.2, -1.9, 1.9),
    ("Fountain", -4.0, -2.0, -2.0, 2.0),
    ("FlowerBed", 0.5, -3.3, -1.7, 1.7),
    ("Bench", 4.5, -1.6, -1.8, 1.8),
    ("Ball", 18.5, -3.0, -1.1, 1.1),
    ("Kite", 22.0, -1.6, -1.0, 1.0),
    ("Booth", 26.0, -2.0, -1.4, 1.4),
]

POND = (12.0, -3.2)  # centre
SKY_BOTTOM = 1.5  # taps above this do not move the bird
LAMPS = [(-19.8, -0.9), (-6.3, -1.1), (2.4, -1.2), (16.9, -1.0)]
WEST_END, EAST_END = -26.5, 30.5
LEFT, RIGHT, BOTTOM, TOP = -40.0, 44.0, -11.5, 10.5  # a margin around what the camera can show


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def r(v, n=3):
    v = round(v, n)
    return 0 if v == 0 else v


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def svg(w, h, body):
    nw, nh = w * ART_DENSITY, h * ART_DENSITY
    assert nw == int(nw) and nh == int(nh), f"art of {w} x {h} has no whole natural size"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{int(nw)}" height="{int(nh)}" '
            f'viewBox="0 0 {w} {h}">\n'
            + body + "</svg>\n")


def circle(cx, cy, rad, fill, extra=""):
    return f'  <circle cx="{r(cx, 1)}" cy="{r(cy, 1)}" r="{r(rad, 1)}" fill="{fill}"{extra}/>\n'


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'  <ellipse cx="{r(cx, 1)}" cy="{r(cy, 1)}" rx="{r(rx, 1)}" ry="{r(ry, 1)}" fill="{fill}"{extra}/>\n'


def rect(x, y, w, h, fill, rx=0, extra=""):
    return (f'  <rect x="{r(x, 1)}" y="{r(y, 1)}" width="{r(w, 1)}" height="{r(h, 1)}" rx="{r(rx, 1)}" '
            f'fill="{fill}"{extra}/>\n')


def path(d, fill, extra=""):
    return f'  <path d="{d}" fill="{fill}"{extra}/>\n'


def stroke(d, color, width, extra=""):
    return (f'  <path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"{extra}/>\n')


def poly_d(points):
    return "M" + " L".join(f"{r(x, 1)} {r(y, 1)}" for x, y in points) + " Z"


def clockwise(points):
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))
    return points if area > 0 else points[::-1]  # y runs down: positive is clockwise on screen


def rounded_poly(points, fill, radius, extra=""):
    """A convex polygon grown by `radius` with round corners (the shape a round stroke of
    twice that width would give, at a fraction of the rasteriser's cost)."""
    pts = clockwise(points)
    n = len(pts)
    normals = []
    for i in range(n):
        (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
        length = math.hypot(x1 - x0, y1 - y0) or 1
        normals.append(((y1 - y0) / length, -(x1 - x0) / length))  # outward
    d = ""
    for i in range(n):
        (x, y), n_in, n_out = pts[i], normals[i - 1], normals[i]
        a = (x + n_in[0] * radius, y + n_in[1] * radius)
        b = (x + n_out[0] * radius, y + n_out[1] * radius)
        d += ("M" if i == 0 else "L") + f"{r(a[0], 1)} {r(a[1], 1)}"
        d += f"A{radius} {radius} 0 0 1 {r(b[0], 1)} {r(b[1], 1)}"
    bb = " ".join(str(r(v, 1)) for v in (min(x for x, _ in pts) - radius, min(y for _, y in pts) - radius,
                                           max(x for x, _ in pts) + radius, max(y for _, y in pts) + radius))
    return f'  <path d="{d}Z" fill="{fill}" bb="{bb}"{extra}/>\n'


# ----------------------------------------------------------------------------- art

ART = {}  # file name -> (width px, height px)


def art(name, w, h, body):
    ART[name] = (w, h)
    write(f"content/{ART_DIR}/{name}", svg(w, h, merge_fills(body)))


ELEMENT = re.compile(r'^  <(circle|ellipse|rect|path) (.*)/>$')
ATTR = re.compile(r'([a-z-]+)="([^"]*)"')


def subpath(kind, a):
    """The element as path data, clockwise on screen like every shape written here."""
    f = lambda k: float(a.get(k, 0))
    if kind == "circle":
        cx, cy, rx = f("cx"), f("cy"), f("r")
        ry = rx
    elif kind == "ellipse":
        cx, cy, rx, ry = f("cx"), f("cy"), f("rx"), f("ry")
    elif kind == "rect":
        x, y, w, h, rr = f("x"), f("y"), f("width"), f("height"), min(f("rx"), f("width") / 2, f("height") / 2)
        if rr <= 0:
            return f"M{r(x, 1)} {r(y, 1)}h{r(w, 1)}v{r(h, 1)}h{r(-w, 1)}Z"
        return (f"M{r(x + rr, 1)} {r(y, 1)}h{r(w - 2 * rr, 1)}a{r(rr, 1)} {r(rr, 1)} 0 0 1 {r(rr, 1)} {r(rr, 1)}"
                f"v{r(h - 2 * rr, 1)}a{r(rr, 1)} {r(rr, 1)} 0 0 1 {r(-rr, 1)} {r(rr, 1)}h{r(-(w - 2 * rr), 1)}"
                f"a{r(rr, 1)} {r(rr, 1)} 0 0 1 {r(-rr, 1)} {r(-rr, 1)}v{r(-(h - 2 * rr), 1)}"
                f"a{r(rr, 1)} {r(rr, 1)} 0 0 1 {r(rr, 1)} {r(-rr, 1)}Z")
    else:
        return a["d"]
    return (f"M{r(cx - rx, 1)} {r(cy, 1)}a{r(rx, 1)} {r(ry, 1)} 0 1 1 {r(2 * rx, 1)} 0"
            f"a{r(rx, 1)} {r(ry, 1)} 0 1 1 {r(-2 * rx, 1)} 0Z")


def bounds(kind, a):
    f = lambda k: float(a.get(k, 0))
    if kind == "circle":
        return f("cx") - f("r"), f("cy") - f("r"), f("cx") + f("r"), f("cy") + f("r")
    if kind == "ellipse":
        return f("cx") - f("rx"), f("cy") - f("ry"), f("cx") + f("rx"), f("cy") + f("ry")
    if kind == "rect":
        return f("x"), f("y"), f("x") + f("width"), f("y") + f("height")
    return tuple(float(v) for v in a["bb"].split())


def area(b):
    return max(b[2] - b[0], 1) * max(b[3] - b[1], 1)


def merge_fills(body):
    """Runs of plain filled shapes of one look that lie close together become one path.
    The rasteriser clears a whole image row per shape and row, and fills each row from a
    shape's leftmost to its rightmost edge: few shapes are cheap, but only if a merged
    shape does not stretch across empty space. Same-colour shapes drawn one after another
    look the same either way."""
    out, run = [], []
    run_key, run_box, run_area = None, None, 0.0

    def flush():
        if run:
            fill, opacity = run_key
            extra = f' opacity="{opacity}"' if opacity else ""
            out.append(f'  <path d="{"".join(run)}" fill="{fill}"{extra}/>\n')
            run.clear()

    for line in body.splitlines():
        m = ELEMENT.match(line)
        a = dict(ATTR.findall(m.group(2))) if m else {}
        plain = m and set(a) <= {"cx", "cy", "r", "rx", "ry", "x", "y", "width", "height", "d", "fill", "opacity", "bb"} \
            and a.get("fill", "none") != "none" and (m.group(1) != "path" or "bb" in a)
        if not plain:
            flush()
            run_key = None
            out.append(re.sub(r' bb="[^"]*"', "", line) + "\n")
            continue
        key = (a["fill"], a.get("opacity"))
        box = bounds(m.group(1), a)
        if key == run_key:
            grown = (min(run_box[0], box[0]), min(run_box[1], box[1]), max(run_box[2], box[2]), max(run_box[3], box[3]))
            if area(grown) > 3 * (run_area + area(box)):
                flush()
                run_box, run_area = box, area(box)
            else:
                run_box, run_area = grown, run_area + area(box)
        else:
            flush()
            run_key, run_box, run_area = key, box, area(box)
        run.append(subpath(m.group(1), a))
    flush()
    return "".join(out)


def blob(circles, fill, dy=0, dx=0, grow=0):
    return "".join(circle(x + dx, y + dy, rad + grow, fill) for x, y, rad in circles)


def leafy_crown(circles, base, dark, light, shine=None):
    """A crown of overlapping circles: a darker rim below, the crown, lighter lumps above left."""
    out = blob(circles, dark, dy=10, grow=2)
    out += blob(circles, base)
    lumps = [(x - rad * 0.22, y - rad * 0.28, rad * 0.55) for x, y, rad in circles if y < 200]
    out += blob(lumps, light)
    if shine:
        out += shine
    return out


def trunk(cx, top, bottom, w_top, w_bottom, fork=True):
    d = (f"M{cx - w_bottom / 2} {bottom} C{cx - w_top / 2} {bottom - 40} {cx - w_top / 2} {top + 30} "
         f"{cx - w_top / 2} {top} L{cx + w_top / 2} {top} C{cx + w_top / 2} {top + 30} {cx + w_top / 2} "
         f"{bottom - 40} {cx + w_bottom / 2} {bottom} Z")
    out = path(d, WOOD_DARK)
    out += rect(cx - w_top * 0.1, top + 20, w_top * 0.25, bottom - top - 40, WOOD, rx=w_top * 0.12)
    if fork:
        out += stroke(f"M{cx} {top + 60} Q{cx - 30} {top + 30} {cx - 48} {top - 6}", WOOD_DARK, 14)
        out += stroke(f"M{cx + 2} {top + 44} Q{cx + 26} {top + 20} {cx + 40} {top - 10}", WOOD_DARK, 12)
    return out


def make_trees():
    # Round leafy tree: 3.2 x 4.0
    crown = [(160, 140, 92), (88, 178, 66), (232, 178, 66), (112, 96, 62), (206, 98, 60), (160, 214, 58),
             (60, 130, 44), (262, 132, 42)]
    body = trunk(160, 200, 400, 34, 60)
    body += leafy_crown(crown, GRASS_MID, GRASS_DARK, GRASS)
    for x, y in [(118, 178), (200, 150), (150, 230), (238, 196), (84, 140)]:
        body += ellipse(x, y, 9, 6, GRASS_DARK, ' opacity="0.6"')
    art("tree_round.svg", 320, 400, body)

    # Apple tree: the round one, fruit on it
    body = trunk(160, 200, 400, 34, 60)
    body += leafy_crown(crown, GRASS_MID, GRASS_DARK, GRASS)
    for x, y in [(110, 170), (196, 130), (150, 222), (236, 196), (78, 126), (214, 216), (140, 92)]:
        body += circle(x, y, 13, RED)
        body += circle(x - 4, y - 4, 4, WHITE, ' opacity="0.7"')
        body += stroke(f"M{x} {y - 12} q2 -7 7 -9", WOOD_DARK, 3)
    art("tree_apple.svg", 320, 400, body)

    # Pine: 2.2 x 4.4, three tiers, lit on the left
    body = rect(96, 350, 28, 90, WOOD_DARK, rx=8)
    tiers = [(392, 96, 190), (300, 80, 110), (206, 62, 34)]
    for base, half, tip in tiers:
        body += rounded_poly([(110 - half, base), (110 + half, base), (110, tip)], GRASS_DARK, 14)
        body += rounded_poly([(110 - half + 4, base - 2), (110, base - 2), (110, tip + 8)], GRASS_MID, 10)
    art("tree_pine.svg", 220, 440, body)

    # Blossom tree: 3.2 x 3.8, pink crown with little flowers
    crown_b = [(160, 138, 88), (90, 176, 62), (230, 176, 62), (114, 98, 58), (204, 100, 58), (160, 206, 54),
               (62, 132, 40), (258, 134, 40)]
    body = trunk(160, 196, 380, 32, 56)
    body += leafy_crown(crown_b, PINK, "#E8708F", "#FFB3C6")
    for _ in range(16):
        x, y, _rad = crown_b[rng.randrange(len(crown_b))]
        a = rng.uniform(0, math.tau)
        d = rng.uniform(0, 40)
        fx, fy = x + math.cos(a) * d, y + math.sin(a) * d
        for k in range(5):
            pa = k * math.tau / 5
            body += circle(fx + math.cos(pa) * 6, fy + math.sin(pa) * 6, 5, WHITE)
        body += circle(fx, fy, 4, YELLOW)
    art("tree_blossom.svg", 320, 380, body)

    # A far cluster of small lollipop trees, soft and pale: 2.4 x 1.4
    body = ""
    for x, h, rad in [(50, 90, 34), (120, 120, 44), (190, 80, 30)]:
        body += rect(x - 5, 140 - h + rad * 0.6, 10, h - rad * 0.6, "#8FB98A", rx=5)
        body += circle(x, 140 - h, rad, "#86CC86")
        body += circle(x - rad * 0.3, 140 - h - rad * 0.3, rad * 0.45, "#9ED89A")
    art("trees_far.svg", 240, 140, body)


def make_bushes():
    bumps = [(40, 70, 36), (84, 52, 44), (132, 56, 42), (168, 76, 30), (100, 84, 40)]
    body = blob(bumps, GRASS_DARK, dy=6, grow=2)
    body += blob(bumps, GRASS_MID)
    body += blob([(x - rad * 0.2, y - rad * 0.3, rad * 0.5) for x, y, rad in bumps], GRASS)
    body += rect(12, 104, 176, 16, GRASS_DARK, rx=8)
    art("bush.svg", 200, 120, body)

    body = blob(bumps, GRASS_DARK, dy=6, grow=2)
    body += blob(bumps, GRASS_MID)
    body += blob([(x - rad * 0.2, y - rad * 0.3, rad * 0.5) for x, y, rad in bumps], GRASS)
    body += rect(12, 104, 176, 16, GRASS_DARK, rx=8)
    colors = [PINK, YELLOW, WHITE, RED, PINK, WHITE, YELLOW, PURPLE]
    for i, (x, y) in enumerate([(40, 60), (76, 34), (120, 40), (156, 66), (96, 72), (60, 88), (140, 90), (110, 20)]):
        c = colors[i % len(colors)]
        for k in range(5):
            pa = k * math.tau / 5 + i
            body += circle(x + math.cos(pa) * 6, y + math.sin(pa) * 6, 5.5, c)
        body += circle(x, y, 4, ORANGE if c == YELLOW else YELLOW)
    art("bush_flowers.svg", 200, 120, body)

    # A long clipped hedge: 3.2 x 1.6
    bumps = [(30 + i * 37, 52 + (i % 2) * 8, 34) for i in range(8)]
    body = rect(6, 50, 308, 108, GRASS_DARK, rx=30)
    body += blob(bumps, GRASS_DARK, dy=4, grow=3)
    body += rect(10, 46, 300, 100, GRASS_MID, rx=28)
    body += blob(bumps, GRASS_MID)
    body += blob([(x - 8, y - 10, 15) for x, y, _ in bumps], GRASS)
    for x, y in [(50, 110), (120, 96), (190, 118), (260, 100), (86, 132), (230, 136)]:
        body += ellipse(x, y, 10, 6, GRASS_DARK, ' opacity="0.55"')
    art("hedge.svg", 320, 160, body)

    # A piece of a hedge running toward the viewer; stacked, each nearer piece a little
    # bigger and over the one before, they close an end of the park: 3.6 x 4.0
    W, H = 360, 400
    cx, top_half, bottom_half = W / 2, 118, 132

    def half_at(y):
        return top_half + (bottom_half - top_half) * y / H

    outline = [(cx - half_at(y), y) for y in (60, H - 20)] + [(cx + half_at(y), y) for y in (H - 20, 60)]
    side = []
    for k, y in enumerate([96, 164, 232, 300]):
        side += [(cx - half_at(y) + 4 + (k % 2) * 5, y, 42), (cx + half_at(y) - 4 - (k % 2) * 5, y + 30, 42)]
    top = [(cx - 84, 70, 46), (cx - 28, 54, 54), (cx + 34, 56, 52), (cx + 88, 74, 44)]
    body = rounded_poly(outline, GRASS_DARK, 18)
    body += blob(side + top, GRASS_DARK, dy=6, grow=3)
    body += rounded_poly([(x + (4 if x < cx else -4), y + 4) for x, y in outline], GRASS_MID, 16)
    body += blob(side + top, GRASS_MID)
    body += blob([(x - 10, y - 14, rad * 0.42) for x, y, rad in side + top], GRASS)
    for _ in range(12):
        y = rng.uniform(120, H - 40)
        x = cx + rng.uniform(-1, 1) * (half_at(y) - 50)
        body += ellipse(x, y, 9, 6, GRASS_DARK, ' opacity="0.45"')
    art("hedge_side.svg", W, H, body)


def make_sky():
    # Clouds: white lumps on a flat bottom, a soft blue shade under them
    lumps = [(70, 96, 44), (130, 70, 58), (196, 82, 48), (244, 104, 34)]
    body = rect(30, 96, 240, 40, "#DDF1FB", rx=20)
    body += blob(lumps, "#DDF1FB", dy=6)
    body += rect(30, 90, 240, 40, WHITE, rx=20)
    body += blob(lumps, WHITE)
    art("cloud.svg", 300, 140, body)

    lumps = [(54, 62, 30), (100, 44, 38), (148, 60, 30)]
    body = rect(24, 62, 156, 30, "#DDF1FB", rx=15)
    body += blob(lumps, "#DDF1FB", dy=5)
    body += rect(24, 58, 156, 30, WHITE, rx=15)
    body += blob(lumps, WHITE)
    art("cloud_small.svg", 200, 100, body)

    # Sun rays (12 of them, so a turn of 30 degrees loops) and its face
    body = ""
    for k in range(12):
        a = k * math.tau / 12
        c, s = math.cos(a), math.sin(a)
        wide = 0.17
        pts = [(150 + math.cos(a - wide) * 92, 150 + math.sin(a - wide) * 92),
               (150 + c * 146, 150 + s * 146),
               (150 + math.cos(a + wide) * 92, 150 + math.sin(a + wide) * 92)]
        body += rounded_poly(pts, "#FFE98A" if k % 2 else YELLOW, 8)
    art("sun_rays.svg", 300, 300, body)

    body = circle(100, 100, 96, "#FFC93D")
    body += circle(100, 96, 92, YELLOW)
    body += circle(70, 62, 22, "#FFF3B0", ' opacity="0.8"')
    body += ellipse(54, 116, 16, 10, "#FF9FAE", ' opacity="0.8"')
    body += ellipse(146, 116, 16, 10, "#FF9FAE", ' opacity="0.8"')
    body += path("M76 124 Q100 150 124 124 Q100 136 76 124 Z", "#E8574F")
    body += stroke("M76 124 Q100 150 124 124", DARK, 6)
    art("sun_face.svg", 200, 200, body)

    # A hot-air balloon far up: striped envelope, ropes, a little basket; 1.2 x 1.8
    cx = 60
    body = path(f"M{cx - 26} 118 L{cx + 26} 118 L{cx + 14} 132 L{cx - 14} 132 Z", "#E0524F")
    body += ellipse(cx, 64, 56, 62, RED)
    body += ellipse(cx, 64, 36, 62, YELLOW)
    body += ellipse(cx, 64, 14, 62, RED)
    body += ellipse(cx - 24, 40, 10, 18, WHITE, ' opacity="0.45"')
    body += stroke(f"M{cx - 13} 132 L{cx - 10} 152 M{cx + 13} 132 L{cx + 10} 152", WOOD_DARK, 3)
    body += rect(cx - 14, 150, 28, 24, WOOD, rx=5)
    body += rect(cx - 14, 150, 28, 6, WOOD_DARK, rx=3)
    art("balloon.svg", 120, 180, body)


def make_town():
    # A far town: houses, towers, a dome and a big wheel, one soft colour with lighter windows
    W, H = 1000, 330
    town, win = "#B1BDEC", "#D0D9F8"
    body = ""
    # the big wheel stands on its own (art of its own, placed once or twice)
    wheel = ""
    wx, wy, wr = 120, 120, 100
    spokes = ""
    for k in range(8):
        a = k * math.tau / 8
        spokes += f"M{wx} {wy} L{r(wx + math.cos(a) * wr, 1)} {r(wy + math.sin(a) * wr, 1)} "
    wheel += stroke(spokes.strip(), town, 6)
    wheel += circle(wx, wy, wr, "none", f' stroke="{town}" stroke-width="12"')
    for k in range(8):
        a = k * math.tau / 8
        wheel += circle(wx + math.cos(a) * wr, wy + math.sin(a) * wr, 14, town)
    wheel += rounded_poly([(wx - 56, 300), (wx, wy), (wx + 56, 300)], town, 4)
    wheel += rect(wx - 70, 290, 140, 14, town, rx=7)
    art("town_wheel.svg", 240, 310, wheel)
    x = 0
    houses = []
    while x < W:
        w = rng.randint(70, 130)
        # lower toward both ends, so a piece of town fades into the hills
        h = int(rng.randint(90, 170) * min(1.0, 0.3 + 0.7 * min(x + w / 2, W - x - w / 2) / 300))
        houses.append((x, w, h))
        x += w - rng.randint(0, 12)
    for i, (x0, w, h) in enumerate(houses):
        top = H - h
        kind = i % 5
        if kind == 2:  # tower with a pointed roof and a clock
            tw = min(w, 70)
            tx = x0 + (w - tw) / 2
            th = h + 70
            body += rect(tx, H - th, tw, th, town, rx=6)
            body += rounded_poly([(tx - 8, H - th + 4), (tx + tw + 8, H - th + 4), (tx + tw / 2, H - th - 70)], town, 5)
            body += circle(tx + tw / 2, H - th + 40, 18, win)
            body += stroke(f"M{tx + tw / 2} {H - th + 40} l0 -11 M{tx + tw / 2} {H - th + 40} l8 0", town, 4)
        elif kind == 4:  # a dome
            body += rect(x0, top, w, h, town, rx=6)
            body += ellipse(x0 + w / 2, top + 4, w * 0.42, w * 0.4, town)
            body += rect(x0 + w / 2 - 3, top - w * 0.4 - 26, 6, 30, town)
            body += circle(x0 + w / 2, top - w * 0.4 - 28, 7, town)
        else:  # a house with a gabled roof
            body += rect(x0, top, w, h, town, rx=6)
            body += rounded_poly([(x0 - 6, top + 6), (x0 + w + 6, top + 6), (x0 + w / 2, top - w * 0.45)], town, 5)
        # windows
        rows = min(2, max(1, (h - 40) // 46))
        cols = max(1, (w - 24) // 34)
        for ry in range(rows):
            for cx in range(cols):
                if rng.random() < 0.75:
                    wxp = x0 + 16 + cx * ((w - 32) / max(1, cols - 1) if cols > 1 else 0) + (w / 2 - 16 - 8 if cols == 1 else 0)
                    body += rect(wxp, top + 26 + ry * 46, 16, 22, win, rx=8)
    # round trees between houses
    for tx in range(60, W, 300):
        tx += rng.randint(-30, 30)
        body += circle(tx, H - 50, 42, "#A7B7E6")
        body += rect(tx - 5, H - 40, 10, 40, "#A7B7E6")
    art("town.svg", W, H, body)


def letter_paths(text, x0, y0, size, gap):
    """Chunky letters as round strokes (the rasteriser has no text)."""
    out = []
    x = x0
    h = size
    w = size * 0.62
    for ch in text:
        if ch == "P":
            out.append(f"M{x} {y0 + h} L{x} {y0} L{x + w * 0.5} {y0} Q{x + w} {y0} {x + w} {y0 + h * 0.27} "
                       f"Q{x + w} {y0 + h * 0.54} {x + w * 0.5} {y0 + h * 0.54} L{x} {y0 + h * 0.54}")
        elif ch == "A":
            out.append(f"M{x} {y0 + h} L{x + w / 2} {y0} L{x + w} {y0 + h} M{x + w * 0.2} {y0 + h * 0.64} "
                       f"L{x + w * 0.8} {y0 + h * 0.64}")
        elif ch == "R":
            out.append(f"M{x} {y0 + h} L{x} {y0} L{x + w * 0.5} {y0} Q{x + w} {y0} {x + w} {y0 + h * 0.27} "
                       f"Q{x + w} {y0 + h * 0.54} {x + w * 0.5} {y0 + h * 0.54} L{x} {y0 + h * 0.54} "
                       f"M{x + w * 0.45} {y0 + h * 0.54} L{x + w} {y0 + h}")
        elif ch == "K":
            out.append(f"M{x} {y0} L{x} {y0 + h} M{x + w} {y0} L{x + w * 0.08} {y0 + h * 0.58} "
                       f"M{x + w * 0.34} {y0 + h * 0.42} L{x + w} {y0 + h}")
        x += w + gap
    return " ".join(out)


def make_structures():
    # Lamp post: 0.8 x 3.0, a warm lantern on a slim post
    body = circle(40, 40, 36, "#FFF3B0", ' opacity="0.45"')
    body += rect(34, 70, 12, 200, DARK, rx=6)
    body += rect(22, 262, 36, 38, DARK, rx=10)
    body += rect(28, 150, 24, 10, DARK, rx=5)
    body += rounded_poly([(20, 66), (60, 66), (54, 30), (26, 30)], "#FFE98A", 4)
    body += rect(30, 36, 20, 26, WHITE, rx=6, extra=' opacity="0.6"')
    body += rounded_poly([(14, 30), (66, 30), (40, 10)], DARK, 5)
    body += circle(40, 8, 6, DARK)
    body += rect(16, 64, 48, 10, DARK, rx=5)
    art("lamp_post.svg", 80, 300, body)

    # Picket fence: 2.4 x 1.1, six pickets on two rails
    body = ""
    for y in (44, 86):
        body += rect(0, y, 240, 14, "#E6DFF0", rx=7)
        body += rect(0, y - 2, 240, 12, WHITE, rx=6)
    for k in range(6):
        x = 8 + k * 40
        pts = [(x, 108), (x, 20), (x + 12, 6), (x + 24, 20), (x + 24, 108)]
        body += rounded_poly(pts, "#E6DFF0", 5)
        body += rounded_poly([(p[0] - (2 if p[0] > x + 12 else 0), p[1]) for p in pts], WHITE, 4)
    art("fence.svg", 240, 110, body)

    # The gate: two pillars and a round-topped sign saying PARK, 4.6 x 4.0
    W, H = 460, 400
    body = ""
    for px in (30, 370):
        body += rect(px, 120, 60, 280, WOOD_DARK, rx=10)
        body += rect(px + 8, 124, 44, 276, WOOD, rx=8)
        body += rect(px - 8, 108, 76, 24, WOOD_DARK, rx=10)
        body += circle(px + 30, 92, 22, YELLOW)
        body += circle(px + 24, 86, 7, WHITE, ' opacity="0.7"')
        for y in (180, 250, 320):
            body += rect(px + 12, y, 36, 6, WOOD_DARK, rx=3, extra=' opacity="0.5"')
    # the arch between the pillars
    body += stroke("M60 150 Q230 30 400 150", WOOD_DARK, 22)
    body += stroke("M60 150 Q230 30 400 150", WOOD, 12)
    # the sign board
    body += rect(110, 40, 240, 104, "#E0524F", rx=34)
    body += rect(114, 36, 232, 100, RED, rx=32)
    body += rect(128, 48, 204, 76, "none", rx=24, extra=f' stroke="{WHITE}" stroke-width="5" stroke-opacity="0.55"')
    body += stroke(letter_paths("PARK", 160, 62, 48, 17), WHITE, 13)
    # leaves and flowers on the board's top
    for x, y in [(128, 44), (336, 44), (232, 34)]:
        body += ellipse(x - 12, y, 14, 8, GRASS_MID, f' transform="rotate(-20 {x - 12} {y})"')
        body += ellipse(x + 12, y, 14, 8, GRASS_MID, f' transform="rotate(20 {x + 12} {y})"')
    for x, y, c in [(128, 38, PINK), (336, 38, YELLOW), (232, 26, WHITE)]:
        for k in range(5):
            pa = k * math.tau / 5
            body += circle(x + math.cos(pa) * 8, y + math.sin(pa) * 8, 7, c)
        body += circle(x, y, 6, ORANGE)
    art("gate.svg", W, H, body)


def flower(x, y, color, size=1.0, stem=30, lean=0):
    out = stroke(f"M{x} {y} q{lean} {-stem * 0.5} {lean * 0.5} {-stem}", GRASS_DARK, 4 * size)
    fx, fy = x + lean * 0.5, y - stem
    out += ellipse(x + lean * 0.3 + 7 * size, y - stem * 0.4, 8 * size, 4 * size, GRASS_MID,
                   f' transform="rotate(-30 {r(x + lean * 0.3 + 7 * size, 1)} {r(y - stem * 0.4, 1)})"')
    for k in range(5):
        pa = k * math.tau / 5 - math.pi / 2
        out += circle(fx + math.cos(pa) * 7 * size, fy + math.sin(pa) * 7 * size, 6 * size, color)
    out += circle(fx, fy, 5 * size, YELLOW if color not in (YELLOW, ORANGE) else ORANGE)
    return out


def tuft(x, y, h, color, blades=5, spread=28):
    out = ""
    for k in range(blades):
        t = (k / (blades - 1)) - 0.5
        bx = x + t * spread
        tip_x = bx + t * spread * 0.9
        tip_y = y - h * (1 - abs(t) * 0.7)
        out += path(f"M{r(bx - 5, 1)} {y} Q{r(bx, 1)} {r(y - h * 0.5, 1)} {r(tip_x, 1)} {r(tip_y, 1)} "
                    f"Q{r(bx + 2, 1)} {r(y - h * 0.4, 1)} {r(bx + 6, 1)} {y} Z", color,
                    f' bb="{r(min(bx - 5, tip_x), 1)} {r(tip_y, 1)} {r(max(bx + 6, tip_x), 1)} {y}"')
    return out


def make_ground_art():
    # A few grass tufts and dots, scattered over the field so it does not look bare: 2.0 x 0.7.
    # Small on purpose: a quad costs its whole area to draw, however much of it is clear.
    W, H = 200, 70
    body = ""
    for x, y, h in [(24, 40, 16), (70, 62, 20), (118, 30, 14), (150, 60, 18), (184, 44, 15)]:
        body += tuft(x, y, h, rng.choice(["#6CC25E", "#68BE5A", "#92DA80"]), 3, 14)
    for x, y in [(46, 20), (136, 52)]:
        body += circle(x, y, 3.5, rng.choice([WHITE, "#FFF3B0"]), ' opacity="0.85"')
    art("grass_tufts.svg", W, H, body)

    # Meadow patches: a few flowers in a little tuft bed, 1.6 x 0.8
    colors_a = [RED, YELLOW, PINK]
    colors_b = [WHITE, PURPLE, WHITE]
    for name, colors in (("meadow_a.svg", colors_a), ("meadow_b.svg", colors_b)):
        body = ellipse(80, 72, 70, 8, "#6CC25E")
        body += tuft(30, 76, 22, GRASS_MID, 4, 20)
        body += tuft(130, 76, 26, GRASS_MID, 5, 24)
        for i, (x, stem, lean) in enumerate([(52, 44, -6), (82, 56, 4), (112, 40, 8)]):
            body += flower(x, 76, colors[i], 0.9, stem, lean)
        body += tuft(82, 78, 18, "#6CC25E", 4, 26)
        art(name, 160, 80, body)

    # Pebbles and a mushroom family for the open grass
    body = ""
    for x, y, rx, ry, c in [(34, 40, 26, 16, "#C9C6DA"), (72, 46, 18, 11, "#BDB9D2"), (56, 52, 12, 8, "#D4D1E3")]:
        body += ellipse(x, y + 4, rx, ry, "#9E9AB8")
        body += ellipse(x, y, rx, ry, c)
        body += ellipse(x - rx * 0.3, y - ry * 0.4, rx * 0.35, ry * 0.3, WHITE, ' opacity="0.5"')
    body += tuft(96, 58, 18, GRASS_MID, 3, 12)
    art("pebbles.svg", 110, 60, body)

    body = ""
    for x, h, s in [(40, 46, 1.0), (78, 30, 0.7)]:
        body += rect(x - 9 * s, 80 - h, 18 * s, h, "#FFF1DC", rx=8 * s)
        body += path(f"M{x - 30 * s} {80 - h + 4} Q{x - 28 * s} {80 - h - 34 * s} {x} {80 - h - 36 * s} "
                     f"Q{x + 28 * s} {80 - h - 34 * s} {x + 30 * s} {80 - h + 4} Z", RED)
        for dx, dy, rr in [(-14, -14, 6), (6, -24, 5), (16, -8, 5), (-2, -6, 4)]:
            body += circle(x + dx * s, 80 - h + dy * s, rr * s, WHITE)
    body += tuft(20, 82, 16, GRASS_MID, 3, 12)
    body += tuft(98, 82, 18, GRASS_MID, 4, 16)
    art("mushrooms.svg", 110, 85, body)

    # Foreground grass: taller blades, darker, with a flower or two; 1.4 x 0.9
    body = tuft(40, 90, 64, GRASS_DARK, 5, 40)
    body += tuft(100, 90, 78, GRASS_MID, 6, 44)
    body += flower(70, 90, RED, 1.2, 62, -6)
    body += tuft(70, 92, 40, "#3F8C44", 5, 50)
    art("grass_front.svg", 140, 90, body)

    body = tuft(50, 70, 54, GRASS_DARK, 5, 40)
    body += tuft(94, 70, 44, GRASS_MID, 4, 30)
    body += tuft(72, 72, 30, "#3F8C44", 5, 46)
    art("tuft_front.svg", 140, 70, body)


def make_pond():
    # The pond seen a little from above: a rim of stones, water, light on it, lily pads at the ends
    W, H = 1040, 360
    cx, cy = W / 2, H / 2
    rx, ry = 450, 130  # the water: 9 x 2.6 units
    # the bank and the water are shapes in the scene (see build_pond); the art lies over them
    body = ""
    # stones around the edge
    n = 44
    stones = []
    for k in range(n):
        a = k * math.tau / n + rng.uniform(-0.03, 0.03)
        sx = cx + math.cos(a) * (rx + 24)
        sy = cy + math.sin(a) * (ry + 16)
        srx = rng.uniform(26, 34)
        sry = rng.uniform(15, 20)
        stones.append((sx, sy, srx, sry))
    for sx, sy, srx, sry in stones:
        body += ellipse(sx, sy + 4, srx, sry, "#9E9AB8")
    # one colour after another, so each colour's stones go out as a few shapes
    tones = [rng.choice(["#C9C6DA", "#BDB9D2", "#D4D1E3"]) for _ in stones]
    for tone in sorted(set(tones)):
        for (sx, sy, srx, sry), t in zip(stones, tones):
            if t == tone:
                body += ellipse(sx, sy, srx, sry, tone)
    for sx, sy, srx, sry in stones:
        body += ellipse(sx - srx * 0.25, sy - sry * 0.35, srx * 0.4, sry * 0.3, WHITE, ' opacity="0.45"')
    for x, y, w in [(cx - 250, cy + 30, 70), (cx - 40, cy + 70, 110), (cx + 190, cy + 40, 80), (cx + 90, cy - 20, 50),
                    (cx - 170, cy - 30, 40)]:
        body += stroke(f"M{r(x - w / 2, 1)} {r(y, 1)} L{r(x + w / 2, 1)} {r(y, 1)}", WHITE, 8, ' stroke-opacity="0.55"')
    # lily pads at both ends, clear of the boat and the duck
    for x, y, s, turn in [(cx - 372, cy + 6, 1.0, 0.3), (cx - 318, cy + 66, 0.75, 2.2), (cx + 372, cy + 34, 0.85, 3.6)]:
        prx, pry = 36 * s, 17 * s
        a0, a1 = turn - 0.32, turn + 0.32
        body += ellipse(x, y + 4, prx, pry, WATER_DEEP, ' opacity="0.6"')
        body += path(f"M{x} {y} L{r(x + prx * math.cos(a0), 1)} {r(y + pry * math.sin(a0), 1)} A{r(prx, 1)} {r(pry, 1)} 0 1 0 "
                     f"{r(x + prx * math.cos(a1), 1)} {r(y + pry * math.sin(a1), 1)} Z", GRASS)
        body += stroke(f"M{x} {y} L{r(x - prx * 0.6 * math.cos(turn), 1)} {r(y - pry * 0.6 * math.sin(turn), 1)}", GRASS_MID, 3)
    body += flower(cx - 380, cy + 2, PINK, 0.9, 0, 0)
    # reeds on the right bank
    for x, h in [(cx + 420, 90), (cx + 438, 120), (cx + 456, 80)]:
        body += stroke(f"M{x} {cy + 40} L{x - 6} {cy + 40 - h}", GRASS_DARK, 5)
        body += rect(x - 14, cy + 40 - h - 8, 14, 34, WOOD_DARK, rx=7)
    art("pond.svg", W, H, body)


# ----------------------------------------------------------------------------- prefabs


def sprite_size(name, scale=1.0):
    w, h = ART[name]
    return w / PX * scale, h / PX * scale


def sprite_prefab(prefab, name, sprite, order, sink=0.0):
    """A prefab whose root stands where the art touches the ground; the art sits above it."""
    _, h = sprite_size(sprite)
    data = {
        "name": name,
        "children": [
            {"id": "art", "name": "Art", "position": [0, r(h / 2 - sink), 0], "scale": [UP, UP, 1],
             "components": [{"type": "SpriteRenderer", "fields": {"sprite": f"{ART_DIR}/{sprite}", "sortingOrder": order}}]}
        ],
    }
    write(f"content/prefabs/park/{prefab}.json", json.dumps(data, indent=2) + "\n")


def make_prefabs():
    sprite_prefab("TreeRound", "Tree", "tree_round.svg", ORDER["trees"], 0.05)
    sprite_prefab("TreeApple", "Apple Tree", "tree_apple.svg", ORDER["trees"], 0.05)
    sprite_prefab("TreePine", "Pine", "tree_pine.svg", ORDER["trees"], 0.05)
    sprite_prefab("TreeBlossom", "Blossom Tree", "tree_blossom.svg", ORDER["trees"], 0.05)
    sprite_prefab("Bush", "Bush", "bush.svg", ORDER["bushes"], 0.05)
    sprite_prefab("BushFlowers", "Flower Bush", "bush_flowers.svg", ORDER["bushes"], 0.05)
    sprite_prefab("Hedge", "Hedge", "hedge.svg", ORDER["bushes"], 0.05)
    sprite_prefab("LampPost", "Lamp Post", "lamp_post.svg", ORDER["posts"])
    sprite_prefab("Fence", "Fence", "fence.svg", ORDER["fence"], 0.04)
    sprite_prefab("Gate", "Gate", "gate.svg", ORDER["gate"])
    cloud = {
        "name": "Cloud",
        "components": [{"type": "SkeletonAnimator", "fields": {
            "skeleton": "skeletons/park/cloud.json", "animation": "idle", "sortingOrder": ORDER["cloud"]}}],
    }
    write("content/prefabs/park/Cloud.json", json.dumps(cloud, indent=2) + "\n")


# ----------------------------------------------------------------------------- skeletons


def key(time, curve="easeInOut", **values):
    k = {"time": r(time)}
    k.update({n: r(v) for n, v in values.items()})
    if curve != "linear":
        k["curve"] = curve
    return k


def make_skeletons():
    cw, ch = sprite_size("cloud.svg")
    sw, sh = sprite_size("cloud_small.svg")
    cloud = {
        "bones": [{"name": "root"}, {"name": "puff", "parent": "root"}],
        "slots": [{"name": "cloud", "bone": "puff", "attachment": "cloud"}],
        "skins": {
            "default": {"attachments": {"cloud": {"cloud": {
                "type": "sprite", "path": f"{ART_DIR}/cloud.svg", "size": [r(cw), r(ch)], "y": r(ch / 2)}}}},
            "Small": {"attachments": {"cloud": {"cloud": {
                "type": "sprite", "path": f"{ART_DIR}/cloud_small.svg", "size": [r(sw), r(sh)], "y": r(sh / 2)}}}},
        },
        "animations": {
            # a slow drift there and back with a little breath
            "idle": {"duration": 24, "bones": {"puff": {
                "translate": [key(0, x=0, y=0), key(12, x=1.2, y=0.1), key(24, x=0, y=0)],
                "scale": [key(0, x=1, y=1), key(6, x=1.03, y=0.97), key(12, x=1, y=1), key(18, x=1.03, y=0.97),
                          key(24, x=1, y=1)]}}},
        },
    }
    write("content/skeletons/park/cloud.json", json.dumps(cloud, indent=1) + "\n")

    rw, _ = sprite_size("sun_rays.svg")
    fw, _ = sprite_size("sun_face.svg")
    eye = {"type": "ellipse", "size": [0.16, 0.22], "color": DARK}
    shine = {"type": "circle", "size": [0.07, 0.07], "x": 0.03, "y": 0.05, "color": WHITE}
    sun = {
        "bones": [
            {"name": "root"},
            {"name": "body", "parent": "root", "y": 1.5},
            {"name": "rays", "parent": "body"},
            {"name": "face", "parent": "body"},
            {"name": "eyeL", "parent": "face", "x": -0.32, "y": 0.12},
            {"name": "eyeR", "parent": "face", "x": 0.32, "y": 0.12},
        ],
        "slots": [
            {"name": "rays", "bone": "rays", "attachment": "rays"},
            {"name": "face", "bone": "face", "attachment": "face"},
            {"name": "eyeL", "bone": "eyeL", "attachment": "eye"},
            {"name": "eyeR", "bone": "eyeR", "attachment": "eye"},
            {"name": "shineL", "bone": "eyeL", "attachment": "shine"},
            {"name": "shineR", "bone": "eyeR", "attachment": "shine"},
        ],
        "skins": {"default": {"attachments": {
            "rays": {"rays": {"type": "sprite", "path": f"{ART_DIR}/sun_rays.svg", "size": [r(rw), r(rw)]}},
            "face": {"face": {"type": "sprite", "path": f"{ART_DIR}/sun_face.svg", "size": [r(fw), r(fw)]}},
            "eyeL": {"eye": eye}, "eyeR": {"eye": eye},
            "shineL": {"shine": shine}, "shineR": {"shine": shine},
        }}},
        "animations": {
            # the rays turn one ray's width per loop, the face bobs and blinks once
            "idle": {"duration": 4, "bones": {
                "rays": {"rotate": [key(0, "linear", angle=0), key(4, "linear", angle=-30)],
                         "scale": [key(0, x=1, y=1), key(2, x=1.06, y=1.06), key(4, x=1, y=1)]},
                "face": {"translate": [key(0, x=0, y=0), key(2, x=0, y=0.06), key(4, x=0, y=0)]},
                "eyeL": {"scale": [key(0, "stepped", x=1, y=1), key(3.2, "linear", x=1, y=1), key(3.3, "linear", x=1.1, y=0.1),
                                   key(3.42, "linear", x=1, y=1)]},
                "eyeR": {"scale": [key(0, "stepped", x=1, y=1), key(3.2, "linear", x=1, y=1), key(3.3, "linear", x=1.1, y=0.1),
                                   key(3.42, "linear", x=1, y=1)]},
            }},
        },
    }
    write("content/skeletons/park/sun.json", json.dumps(sun, indent=1) + "\n")

    bw, bh = sprite_size("balloon.svg")
    balloon = {
        "bones": [{"name": "root"}, {"name": "float", "parent": "root", "y": r(bh / 2)}],
        "slots": [{"name": "balloon", "bone": "float", "attachment": "balloon"}],
        "skins": {"default": {"attachments": {"balloon": {"balloon": {
            "type": "sprite", "path": f"{ART_DIR}/balloon.svg", "size": [r(bw), r(bh)]}}}}},
        "animations": {
            # rises and sinks a little, swaying, and drifts along
            "idle": {"duration": 8, "bones": {"float": {
                "translate": [key(0, x=0, y=0), key(2, x=0.15, y=0.22), key(4, x=0.3, y=0), key(6, x=0.15, y=-0.15),
                              key(8, x=0, y=0)],
                "rotate": [key(0, angle=0), key(2, angle=3), key(4, angle=0), key(6, angle=-3), key(8, angle=0)]}}},
        },
    }
    write("content/skeletons/park/balloon.json", json.dumps(balloon, indent=1) + "\n")


# ----------------------------------------------------------------------------- scene


class Scene:
    def __init__(self):
        self.objects = []
        self.ids = set()

    def uid(self, base):
        n = 1
        name = base
        while name in self.ids:
            n += 1
            name = f"{base}{n}"
        self.ids.add(name)
        return name

    def add(self, obj):
        self.objects.append(obj)
        return obj


def shape(kind, order, color, **fields):
    f = {"shape": kind, "color": color, "sortingOrder": order}
    for k, v in fields.items():
        f[k] = v
    return {"type": "ShapeRenderer", "fields": f}


def pts(points):
    return [[r(x), r(y)] for x, y in points]


def smooth(xs, ys, flat):
    """Cubic Hermite through (xs, ys); flat points get a level tangent, others Catmull-Rom."""
    tangents = []
    for i in range(len(xs)):
        if flat[i] or i == 0 or i == len(xs) - 1:
            tangents.append(0.0)
        else:
            tangents.append((ys[i + 1] - ys[i - 1]) / (xs[i + 1] - xs[i - 1]))

    def at(x):
        for i in range(len(xs) - 1):
            if xs[i] <= x <= xs[i + 1]:
                h = xs[i + 1] - xs[i]
                t = (x - xs[i]) / h
                h00 = 2 * t ** 3 - 3 * t ** 2 + 1
                h10 = t ** 3 - 2 * t ** 2 + t
                h01 = -2 * t ** 3 + 3 * t ** 2
                h11 = t ** 3 - t ** 2
                return h00 * ys[i] + h10 * h * tangents[i] + h01 * ys[i + 1] + h11 * h * tangents[i + 1]
        return ys[0] if x < xs[0] else ys[-1]
    return at


def hill_line(x0, x1, base, peaks, step=0.5):
    """A soft rolling top edge: sum of wide bumps."""
    out = []
    x = x0
    while x <= x1 + 1e-6:
        y = base
        for px, ph, pw in peaks:
            y += ph * math.exp(-((x - px) / pw) ** 2)
        out.append((x, y))
        x += step
    return out


def build_scene():
    sc = Scene()
    O = sc.add

    O({"id": "camera", "name": "Main Camera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": SKY}}]})

    # Sky: bands that brighten toward the horizon
    steps = 10
    bands = []
    for i in range(steps):
        y0 = 1.2 + i * 0.7
        bands.append((0.2 if i == 0 else y0, TOP if i == steps - 1 else y0 + 0.7, mix(SKY_LOW, SKY, i / (steps - 1))))
    for i, (y0, y1, color) in enumerate(bands):
        O({"id": f"sky{i}", "name": f"Sky {i}", "position": [r((LEFT + RIGHT) / 2), r((y0 + y1) / 2), 0],
           "components": [shape("Rectangle", ORDER["sky"], color, size=[r(RIGHT - LEFT), r(y1 - y0)])]})

    O({"id": "sun", "name": "Sun", "position": [-3.0, 2.9, 0],
       "components": [{"type": "SkeletonAnimator", "fields": {
           "skeleton": "skeletons/park/sun.json", "animation": "idle", "sortingOrder": ORDER["sun"]}}]})

    for i, (x, y, s) in enumerate([(17.5, 5.6, 1.0), (-23.5, 6.6, 0.7)]):
        O({"id": f"balloon{i}", "name": f"Balloon {i}", "position": [x, y, 0], "scale": [s, s, 1],
           "components": [{"type": "SkeletonAnimator", "fields": {
               "skeleton": "skeletons/park/balloon.json", "animation": "idle", "sortingOrder": ORDER["sun"],
               "timeScale": r(0.8 + 0.3 * i, 2)}}]})

    clouds = [(-34, 6.2, 1.0, ""), (-27.5, 4.6, 0.8, "Small"), (-20, 6.8, 1.1, ""), (-13, 5.0, 0.9, "Small"),
              (-9, 7.4, 0.8, ""), (3.5, 6.6, 1.0, ""), (8.5, 4.8, 0.9, "Small"), (15, 7.0, 1.2, ""),
              (21.5, 5.4, 0.8, "Small"), (28, 6.6, 1.0, ""), (35, 4.9, 0.9, "Small"), (39, 7.6, 0.8, ""),
              (-17, 2.4, 0.7, "Small"), (12.5, 2.2, 0.8, ""), (31, 2.6, 0.7, "Small")]
    for i, (x, y, s, skin) in enumerate(clouds):
        inst = {"prefab": "park/Cloud", "id": f"cloud{i}", "name": f"Cloud {i}", "position": [x, y, 0],
                "scale": [s, s, 1]}
        fields = {"timeScale": r(0.7 + 0.6 * rng.random(), 2)}
        if skin:
            fields["skin"] = skin
        inst["overrides"] = {"": {"components": {"SkeletonAnimator": fields}}}
        O(inst)

    # Far hills, the town on them, nearer hills
    far = hill_line(LEFT, RIGHT, 0.9, [(-33, 1.6, 5), (-21, 2.2, 6), (-6, 1.5, 5), (6, 2.3, 7), (20, 1.7, 5),
                                       (33, 2.2, 6), (42, 1.4, 4)])
    for k, (x0, x1) in enumerate([(LEFT, -12), (-12, 16), (16, RIGHT)]):
        piece = [(x, y) for x, y in far if x0 <= x <= x1]
        O({"id": f"farHills{k}", "name": f"Far Hills {k}",
           "components": [shape("Polygon", ORDER["farHills"], "#B7E5B4", points=pts(piece + [(x1, 0.2), (x0, 0.2)]))]})
    tw, th = sprite_size("town.svg")
    for i, (x, base, s, flip) in enumerate([(-29, 1.0, 0.9, 1), (-16, 1.1, 0.8, -1), (1, 1.1, 1.0, -1), (15.5, 1.0, 0.85, 1),
                                            (31, 1.0, 0.9, -1)]):
        O({"id": f"town{i}", "name": f"Town {i}", "position": [x, r(base + th * s / 2), 0], "scale": [r(s * flip), s, 1],
           "components": [{"type": "SpriteRenderer", "fields": {"sprite": f"{ART_DIR}/town.svg", "sortingOrder": ORDER["town"]}}]})
    ww, wh = sprite_size("town_wheel.svg")
    for i, (x, base) in enumerate([(-11.6, 1.3), (24.5, 1.2)]):
        O({"id": f"townWheel{i}", "name": f"Big Wheel {i}", "position": [x, r(base + wh / 2), 0],
           "components": [{"type": "SpriteRenderer", "fields": {"sprite": f"{ART_DIR}/town_wheel.svg", "sortingOrder": ORDER["town"]}}]})
    mid = hill_line(LEFT, RIGHT, 0.35, [(-36, 1.0, 4), (-25, 1.3, 5), (-14, 0.9, 4), (-2, 1.2, 5), (13, 1.4, 6),
                                        (25, 1.0, 4), (37, 1.3, 5)])
    O({"id": "midHills", "name": "Near Hills",
       "components": [shape("Polygon", ORDER["midHills"], "#9BD98D", points=pts(mid + [(RIGHT, 0.2), (LEFT, 0.2)]))]})
    fw, fh = sprite_size("trees_far.svg")
    mid_at = dict(((round(x * 2) / 2), y) for x, y in mid)
    for i, x in enumerate([-34.5, -24.5, -15, -3, 9, 15.5, 24, 36]):
        s = 0.75 + 0.2 * rng.random()
        y = mid_at[round(x * 2) / 2] - 0.15
        O({"id": f"farTrees{i}", "name": f"Far Trees {i}", "position": [x, r(y + fh * s / 2), 0],
           "scale": [r(s * (1 if i % 2 else -1)), r(s), 1],
           "components": [{"type": "SpriteRenderer", "fields": {"sprite": f"{ART_DIR}/trees_far.svg", "sortingOrder": ORDER["farTrees"]}}]})

    # The field, darker bands toward the front: plain rectangles, each band's wavy top a thin
    # strip of its own. Long polygons cost the software renderer dearly (it scans every
    # triangle's bounding box and ear clipping makes long slivers), rectangles do not.
    xs = frange(LEFT, RIGHT, 0.5)
    bands = [(-6.4, 0.25, "#76CA63"), (-8.6, 0.3, "#6DC15C")]
    tops = [0.5] + [base - amp - 0.1 for base, amp, _ in bands] + [BOTTOM]
    colors = [GRASS] + [c for _, _, c in bands]
    for i, color in enumerate(colors):
        O({"id": "field" if i == 0 else f"fieldBand{i - 1}", "name": "Field" if i == 0 else f"Field Band {i - 1}",
           "position": [r((LEFT + RIGHT) / 2), r((tops[i] + tops[i + 1]) / 2), 0],
           "components": [shape("Rectangle", ORDER["field"] if i == 0 else ORDER["fieldBands"], color,
                                size=[r(RIGHT - LEFT), r(tops[i] - tops[i + 1] + (0.05 if i < 2 else 0))])]})
    for i, (base, amp, color) in enumerate(bands):
        for k, (x0, x1) in enumerate([(LEFT, -19), (-19, 2), (2, 23), (23, RIGHT)]):
            edge = [(x, base + amp * math.sin(x * 0.35 + i * 2)) for x in frange(x0, x1, 0.5)]
            flat = [(x1, tops[i + 1] - 0.02), (x0, tops[i + 1] - 0.02)]
            O({"id": f"fieldEdge{i}{k}", "name": f"Field Band {i} Edge {k}",
               "components": [shape("Polygon", ORDER["fieldBands"], color, points=pts(edge + flat))]})

    build_paths(sc)
    build_tufts(sc)

    # The pond: a grassy bank, deep water under the far bank, lighter in front, then the
    # stones, light and lily pads of the art (all one order, drawn in this order)
    pond = ORDER["pond"]
    O({"id": "pond", "name": "Pond Water", "position": [POND[0], POND[1], 0],
       "components": [shape("Ellipse", pond, "#6CC25E", size=[10.5, 3.7])],
       "children": [
           {"id": "pondDeep", "name": "Deep Water", "position": [0, 0.08, 0],
            "components": [shape("Ellipse", pond, WATER_DEEP, size=[9.0, 2.6])]},
           {"id": "pondWater", "name": "Water", "position": [0, -0.08, 0],
            "components": [shape("Ellipse", pond, WATER, size=[8.72, 2.28])]},
           {"id": "pondStones", "name": "Stones", "position": [0, 0, 0],
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": f"{ART_DIR}/pond.svg", "sortingOrder": pond}}]}]})

    build_back_row(sc)
    build_ends(sc)
    build_meadow(sc)
    build_blocking(sc)
    return sc


def frange(a, b, step):
    out = []
    x = a
    while x <= b + 1e-9:
        out.append(x)
        x += step
    return out


def build_paths(sc):
    # The path's centre line: level through every spot (their feet stand on it), S-bends between,
    # below the pond, out through the gate in the west and past the fence in the east.
    ctrl = [(LEFT, -1.95, True), (-28.6, -1.95, True)]
    for name, x, y, left, right in SPOTS:
        ctrl.append((x + (left + right) / 2, y - 0.2, True))
        if name == "Bench":
            ctrl += [(7.2, -4.35, False), (POND[0], -5.25, True), (16.6, -4.4, False)]
    ctrl += [(EAST_END - 0.6, -2.2, True), (RIGHT, -2.2, True)]
    ctrl.sort()
    at = smooth([c[0] for c in ctrl], [c[1] for c in ctrl], [c[2] for c in ctrl])
    sc.path_at = at

    half = 0.5
    edge = 0.07
    pieces = [(LEFT, -26), (-26, -14), (-14, -2), (-2, 9), (9, 20), (20, EAST_END - 0.9)]
    for i, (x0, x1) in enumerate(pieces):
        xs = frange(x0 - 0.05, x1 + 0.05, 0.25)
        if xs[-1] < x1 + 0.05:
            xs.append(x1 + 0.05)
        for kind, grow, color, order in (("Edge", edge, SAND_EDGE, ORDER["pathEdge"]), ("", 0, SAND, ORDER["path"])):
            top, bottom = [], []
            for x in xs:
                y = at(x)
                slope = (at(x + 0.05) - at(x - 0.05)) / 0.1
                h = (half + grow) * math.sqrt(1 + slope * slope)  # keeps the width across a slope
                top.append((x, y + h))
                bottom.append((x, y - h))
            sc.add({"id": f"path{i}{kind.lower()}", "name": f"Path {i}{(' ' + kind) if kind else ''}",
                    "components": [shape("Polygon", order, color, points=pts(top + bottom[::-1]))]})

    # A wider patch of ground under each spot
    # and the round end of the path in the east
    patches = [(x + (left + right) / 2, y - 0.15, right - left) for _, x, y, left, right in SPOTS] + [(-28.6, -2.0, 4.2), (EAST_END - 1.1, -2.25, 2.4)]
    for i, (x, y, w) in enumerate(patches):
        for kind, grow, color, order in (("Edge", edge, SAND_EDGE, ORDER["pathEdge"]), ("", 0, SAND, ORDER["path"])):
            sc.add({"id": f"patch{i}{kind.lower()}", "name": f"Patch {i}{(' ' + kind) if kind else ''}",
                    "position": [r(x), r(y), 0],
                    "components": [shape("Ellipse", order, color, size=[r(w + 2 * grow), r(1.25 + 2 * grow)])]})


def build_tufts(sc):
    at = sc.path_at
    _, th = sprite_size("grass_tufts.svg")
    keep_out = [(POND[0] - 5.6, POND[0] + 5.6, POND[1] - 2.0, POND[1] + 2.0)]
    spots = scatter(52, LEFT + 1, RIGHT - 1, BOTTOM + 1, -0.4, 2.3, keep_out, [])
    spots = [(x, y) for x, y in spots if abs(y - at(x)) > 0.8 or x > EAST_END - 0.5]
    for n, (x, y) in enumerate(sorted(spots, key=lambda p: -p[1])):
        sc.add({"id": f"tufts{n}", "name": f"Grass Tufts {n}", "position": [r(x), r(y + th / 2), 0],
                "scale": [1 if n % 2 else -1, 1, 1],
                "components": [{"type": "SpriteRenderer", "fields": {"sprite": f"{ART_DIR}/grass_tufts.svg", "sortingOrder": ORDER["specks"]}}]})


def place(sc, prefab, name, x, y, s=1.0, flip=False, order=None):
    inst = {"prefab": f"park/{prefab}", "id": sc.uid(name[0].lower() + name[1:].replace(" ", "")), "name": name,
            "position": [r(x), r(y), 0]}
    if s != 1.0 or flip:
        inst["scale"] = [r(-s if flip else s), r(s), 1]
    if order is not None:
        inst["overrides"] = {"art": {"components": {"SpriteRenderer": {"sortingOrder": order}}}}
    sc.add(inst)


def build_back_row(sc):
    # Trees stand in the gaps between the spots, bushes tuck in at their feet.
    trees = [
        ("TreePine", -15.1, 0.15, 0.85), ("TreeRound", -8.3, 0.05, 1.0), ("TreeBlossom", -0.7, 0.1, 1.0),
        ("TreeApple", 5.4, -0.05, 1.05), ("TreePine", 7.9, 0.3, 0.8), ("TreeRound", 10.6, 0.25, 0.9),
        ("TreeBlossom", 14.6, 0.15, 0.95), ("TreePine", 17.4, 0.2, 0.9), ("TreeRound", 28.4, 0.0, 1.0),
    ]
    for i, (kind, x, y, s) in enumerate(trees):
        place(sc, kind, "Tree", x, y, s, flip=(i % 2 == 1))
    bushes = [
        ("Bush", -24.6, 0.0, 1.0), ("BushFlowers", -20.9, 0.1, 0.9), ("Bush", -18.9, 0.2, 0.8), ("Bush", -16.3, 0.0, 0.8),
        ("BushFlowers", -12.2, 0.15, 1.0), ("Bush", -10.2, 0.1, 0.9), ("Bush", -5.9, -0.05, 0.9),
        ("BushFlowers", -2.4, 0.05, 0.85), ("Bush", 1.6, 0.0, 1.0), ("BushFlowers", 3.4, -0.1, 0.8),
        ("Bush", 9.2, 0.1, 0.8), ("BushFlowers", 12.7, 0.15, 1.0), ("Bush", 16.2, 0.05, 0.9),
        ("BushFlowers", 19.6, 0.0, 0.9), ("Bush", 21.4, 0.1, 0.8), ("BushFlowers", 23.8, 0.0, 1.0),
        ("Bush", 26.2, 0.1, 0.9), ("Bush", 29.6, -0.1, 1.0),
    ]
    for i, (kind, x, y, s) in enumerate(bushes):
        place(sc, kind, "Bush", x, y, s, flip=(i % 3 == 0))
    for x, y in LAMPS:
        place(sc, "LampPost", "Lamp Post", x, y)


def build_ends(sc):
    # West: the gate the path leaves by, a fence and hedges beyond it
    place(sc, "Gate", "Park Gate", -28.6, -1.6)
    for x in frange(-36.8, -31.4, 2.3):
        place(sc, "Fence", "Fence", x, -1.3)
    for x, y, s in [(-37.5, -0.2, 1.1), (-34.3, -0.1, 1.0), (-31.4, -0.15, 1.0)]:
        place(sc, "Hedge", "Hedge", x, y, s)
    place(sc, "TreeRound", "Tree", -35.6, 0.4, 1.1)
    place(sc, "TreePine", "Tree", -32.4, 0.5, 1.0)
    # East: the fence closes the park, hedges and trees behind
    for x in frange(32.6, 41.8, 2.3):
        place(sc, "Fence", "Fence", x, -1.3)
    for x, y, s in [(34.9, -0.1, 1.1), (38.1, -0.2, 1.0), (41.3, -0.1, 1.0)]:
        place(sc, "Hedge", "Hedge", x, y, s)
    place(sc, "TreeApple", "Tree", 33.6, 0.45, 1.1)
    place(sc, "TreePine", "Tree", 36.4, 0.5, 1.0)
    place(sc, "TreeBlossom", "Tree", 39.6, 0.4, 1.05)
    place(sc, "LampPost", "Lamp Post", 29.6, -0.9)
    # Hedges running toward the viewer close both ends (in the west below the gate's path)
    _, ph = sprite_size("hedge_side.svg")
    for end, name, x, top in (("west", "West Hedge", -28.5, -2.55), ("east", "East Hedge", 32.3, -0.7)):
        y, s = top + 0.45, 1.0
        for k in range(3):
            sc.add({"id": f"{end}Hedge{k}", "name": f"{name} {k}", "position": [x, r(y - ph * s / 2), 0], "scale": [r(s), r(s), 1],
                    "components": [{"type": "SpriteRenderer", "fields": {"sprite": f"{ART_DIR}/hedge_side.svg", "sortingOrder": ORDER["endHedge"]}}]})
            y -= (ph - 0.75) * s
            s *= 1.08
    # and big bushes in front, beyond them
    for i, (x, y, s) in enumerate([(-31.0, -3.6, 1.6), (-34.4, -4.6, 1.9), (-37.6, -3.4, 1.6), (-31.6, -7.6, 2.2),
                                   (-35.8, -8.4, 2.4), (35.0, -3.6, 1.6), (38.4, -4.6, 1.9), (41.6, -3.4, 1.6),
                                   (35.6, -7.6, 2.2), (39.8, -8.4, 2.4)]):
        place(sc, "BushFlowers" if i % 3 == 1 else "Bush", "Front Bush", x, y, s, flip=i % 2 == 0, order=ORDER["frontBush"])


def free_spot(x, y, keep_out):
    return all(not (x0 <= x <= x1 and y0 <= y <= y1) for x0, x1, y0, y1 in keep_out)


def scatter(count, x0, x1, y0, y1, min_gap, keep_out, taken):
    """Points spread at random but never closer than min_gap (tried a fixed number of times)."""
    out = []
    for _ in range(count * 40):
        if len(out) == count:
            break
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if not free_spot(x, y, keep_out):
            continue
        if any((x - px) ** 2 + ((y - py) * 1.6) ** 2 < min_gap ** 2 for px, py in taken + out):
            continue
        out.append((x, y))
    return out


def build_meadow(sc):
    # Flowers, pebbles and mushrooms in the grass, clear of the path, the pond and the spots
    at = sc.path_at
    keep_out = [(POND[0] - 5.2, POND[0] + 5.2, POND[1] - 1.8, POND[1] + 1.8)]
    for _, x, y, left, right in SPOTS:
        keep_out.append((x + left - 0.4, x + right + 0.4, y - 0.9, y + 3.0))
    for x, y in LAMPS:
        keep_out.append((x - 1.0, x + 1.0, y - 0.5, y + 0.6))
    taken = []
    upper = scatter(14, -26.0, 29.6, -1.35, -0.7, 2.6, keep_out, taken)
    taken += upper
    lower = scatter(40, -26.4, 29.8, -10.2, -3.4, 2.8, keep_out, taken)
    lower = [(x, y) for x, y in lower if abs(y - at(x)) > 0.95]
    sprites = ["meadow_a.svg", "meadow_b.svg"] * 3 + ["pebbles.svg", "mushrooms.svg"]
    for i, (x, y) in enumerate(sorted(upper + lower, key=lambda p: -p[1])):
        sprite = sprites[rng.randrange(len(sprites))]
        s = rng.uniform(0.75, 1.0)
        _, h = sprite_size(sprite, s)
        sc.add({"id": f"meadow{i}", "name": f"Meadow {i}", "position": [r(x), r(y + h / 2), 0],
                "scale": [r(s if rng.random() < 0.5 else -s), r(s), 1],
                "components": [{"type": "SpriteRenderer", "fields": {"sprite": f"{ART_DIR}/{sprite}", "sortingOrder": ORDER["meadow"]}}]})
    # In front of everything, below where the bird can walk
    rows = [(x, "tuft_front.svg", -6.9, -7.3) for x in frange(-26, 27.5, 3.6)]
    rows += [(x + 1.5, "grass_front.svg", -10.4, -10.6) for x in frange(-26, 27.5, 4.4)]
    for n, (x, sprite, y0, y1) in enumerate(rows):
        y = rng.uniform(y1, y0)
        s = rng.uniform(0.85, 1.15)
        _, h = sprite_size(sprite, s)
        sc.add({"id": f"front{n}", "name": f"Front Grass {n}", "position": [r(x + rng.uniform(-0.7, 0.7)), r(y + h / 2), 0],
                "scale": [r(s if n % 2 else -s), r(s), 1],
                "components": [{"type": "SpriteRenderer", "fields": {"sprite": f"{ART_DIR}/{sprite}", "sortingOrder": ORDER["front"]}}]})


def build_blocking(sc):
    # Taps here do not move the bird: the sky, beyond both ends, below the walk.
    def box(id_, name, x0, x1, y0, y1):
        sc.add({"id": id_, "name": name, "layer": "Blocking", "position": [r((x0 + x1) / 2), r((y0 + y1) / 2), 0],
                "components": [{"type": "BoxCollider2D", "fields": {"size": [r(x1 - x0), r(y1 - y0)], "isTrigger": True}}]})
    # Low enough that the sky a child sees over the hills is sky: the bird stays under it.
    box("skyBand", "Sky Band", -60, 64, SKY_BOTTOM, 40)
    box("westEdge", "West Edge", -60, WEST_END, -40, 40)
    box("eastEdge", "East Edge", EAST_END, 64, -40, 40)
    box("bottomEdge", "Bottom Edge", -60, 64, -40, -5.8)


UP = round(1 / ART_DENSITY, 5)


def compensate(obj):
    """Sprite objects of the scene draw the art at its designed size."""
    if any(c["type"] == "SpriteRenderer" for c in obj.get("components", [])):
        sx, sy, sz = obj.get("scale", [1, 1, 1])
        obj["scale"] = [r(sx * UP, 5), r(sy * UP, 5), sz]
    for child in obj.get("children", []):
        compensate(child)


def dump_scenery(sc):
    # One object a line keeps the file readable and its diffs small.
    objects = [o for o in sc.objects if o.get("id") != "camera"]
    lines = ['{\n  "id": "scenery", "name": "Park Scenery",\n  "children": [\n']
    for i, obj in enumerate(objects):
        lines.append("    " + json.dumps(obj, separators=(", ", ": ")) + ("," if i + 1 < len(objects) else "") + "\n")
    lines.append("  ]\n}\n")
    return "".join(lines)


def main():
    make_trees()
    make_bushes()
    make_sky()
    make_town()
    make_structures()
    make_ground_art()
    make_pond()
    make_prefabs()
    make_skeletons()
    sc = build_scene()
    for obj in sc.objects:
        compensate(obj)
    write("content/prefabs/park/Scenery.json", dump_scenery(sc))


if __name__ == "__main__":
    main()
