#!/usr/bin/env python3
"""Builds the Museum around its exhibits (scripts/make-museum-objects.py writes those): the hall
(content/prefabs/museum/Scenery.json: a teal wall of arched windows with the town and the sky
behind, marble floor, a red carpet, chandeliers, velvet ropes in front), its drifting clouds
(content/prefabs/museum/Ambient.json), the scene (content/scenes/Museum.json), the Museum's
sounds (content/sounds/museum/) and its stickers (content/art/collectibles/museum_*.svg and
content/sounds/collectibles/sticker_museum_*.wav, in scripts/collectibles_museum.py's order).

Standard library only, and seeded, so running it again writes the same files. World units,
+y up; SVG art at 100 pixels a unit, so a sprite's natural size is its size in the world.
Run scripts/make-collectible-assets.py afterwards for the stickers' data assets.
"""

import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from script_modules import load  # noqa: E402

objects = load("make-museum-objects.py")
st = load("make-stickers.py")
snd = st.snd
p1 = objects.p1

import collectibles_museum  # noqa: E402

ROOT = objects.ROOT
num = p1.num
Svg, P = p1.Svg, p1.P
DARK, WHITE = p1.DARK, p1.WHITE
MARBLE, MARBLE_DARK, MARBLE_LIGHT = objects.MARBLE, objects.MARBLE_DARK, objects.MARBLE_LIGHT
TEAL, TEAL_DARK, TEAL_LIGHT = objects.TEAL, objects.TEAL_DARK, objects.TEAL_LIGHT
GOLD, GOLD_DARK, GOLD_LIGHT = objects.GOLD, objects.GOLD_DARK, objects.GOLD_LIGHT
RED, RED_DARK, RED_LIGHT = objects.RED, objects.RED_DARK, objects.RED_LIGHT
ART = "art/museum/hall"

# The hall: the floor meets the wall at WALL_Y; the bird walks between the ends and up to
# REACH_Y (taps above that do not move it).
WALL_Y, CEILING_Y, REACH_Y, FLOOR_BOTTOM = -0.6, 6.4, 2.0, -5.8
WEST_END, EAST_END = objects.WALK_X0, objects.WALK_X1
PANEL_W = 5.0
PANELS_X = [-37.5 + PANEL_W * i for i in range(17)]
ORDER = {"sky": 0, "cloud": 1, "town": 2, "wall": 4, "ceiling": 5, "chandelier": 6, "floor": 7, "tiles": 8,
         "carpet": 9, "carpetEdge": 10, "ropes": 62}


def write(rel, text):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)
    return rel


def shape(id_, name, x, y, w, h, color, order):
    return {"id": id_, "name": name, "position": [num(x), num(y), 0], "components": [
        {"type": "ShapeRenderer", "fields": {"shape": "Rectangle", "size": [num(w), num(h)], "color": color,
                                             "sortingOrder": order}}]}


def sprite(id_, name, x, y, path, order, scale=None):
    o = {"id": id_, "name": name, "position": [num(x), num(y), 0], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": path, "sortingOrder": order}}]}
    if scale:
        o["scale"] = [num(scale[0]), num(scale[1]), 1]
    return o


# --- hall art -------------------------------------------------------------------------------

ARCH_W, ARCH_BOTTOM, ARCH_TOP = 2.4, 0.9, 4.5


def arch_points(cx, w, bottom, top, steps=16):
    r = w / 2
    spring = top - r
    pts = [(cx - r, bottom), (cx + r, bottom)]
    for i in range(steps + 1):
        a = math.pi * i / steps
        pts.append((cx + r * math.cos(a), spring + r * math.sin(a)))
    return pts


def panel(window):
    """One stretch of wall, PANEL_W wide from the floor to the ceiling, half a pilaster at each
    side; with `window` an arched hole (the town shows through) with white glazing bars."""
    h = CEILING_Y - WALL_Y
    svg = Svg(-PANEL_W / 2, 0, PANEL_W / 2, h)
    outer = "M %s %s L %s %s L %s %s L %s %s Z" % (p1.fmt(-PANEL_W / 2), 0, p1.fmt(PANEL_W / 2), 0,
                                                    p1.fmt(PANEL_W / 2), p1.fmt(h), p1.fmt(-PANEL_W / 2), p1.fmt(h))
    hole = ""
    if window:
        pts = arch_points(0, ARCH_W, ARCH_BOTTOM - WALL_Y, ARCH_TOP - WALL_Y)
        hole = " M " + " L ".join("%s %s" % (p1.fmt(x), p1.fmt(y)) for x, y in [pts[0]] + pts[2:][::-1] + [pts[1]]) \
            + " Z"
    svg.add('<path d="%s%s" fill="%s" fill-rule="evenodd"/>' % (outer, hole, TEAL))
    # Dado: a darker band along the floor under a gold rail.
    svg.rect(-PANEL_W / 2, 0, PANEL_W, 0.95, TEAL_DARK)
    svg.rect(-PANEL_W / 2, 0.95, PANEL_W, 0.1, GOLD)
    svg.rect(-PANEL_W / 2, 0, PANEL_W, 0.18, "#15524F")
    # Frieze under the ceiling.
    svg.rect(-PANEL_W / 2, h - 0.7, PANEL_W, 0.7, MARBLE)
    svg.rect(-PANEL_W / 2, h - 0.78, PANEL_W, 0.1, GOLD)
    for i in range(5):
        svg.circle(-PANEL_W / 2 + 0.5 + i, h - 0.35, 0.12, GOLD_DARK)
    # Half pilasters at both edges, so the panels join into whole ones.
    for side in (-1, 1):
        x = side * PANEL_W / 2
        svg.rect(x - 0.3, 0.18, 0.6, h - 0.96, MARBLE)
        for k in range(3):
            svg.rect(x - 0.2 + 0.16 * k, 1.3, 0.06, h - 2.5, MARBLE_DARK)
        svg.rect(x - 0.42, h - 1.1, 0.84, 0.3, MARBLE_DARK)
        svg.rect(x - 0.42, 0.18, 0.84, 0.3, MARBLE_DARK)
    if window:
        pts = arch_points(0, ARCH_W + 0.3, ARCH_BOTTOM - WALL_Y - 0.15, ARCH_TOP - WALL_Y + 0.15)
        frame = "M " + " L ".join("%s %s" % (p1.fmt(x), p1.fmt(y)) for x, y in [pts[0]] + pts[2:][::-1] + [pts[1]])
        inner = arch_points(0, ARCH_W, ARCH_BOTTOM - WALL_Y, ARCH_TOP - WALL_Y)
        frame += " Z M " + " L ".join("%s %s" % (p1.fmt(x), p1.fmt(y))
                                      for x, y in [inner[0]] + inner[2:][::-1] + [inner[1]]) + " Z"
        svg.add('<path d="%s" fill="%s" fill-rule="evenodd"/>' % (frame, MARBLE_LIGHT))
        b, t = ARCH_BOTTOM - WALL_Y, ARCH_TOP - WALL_Y
        svg.rect(-0.04, b, 0.08, t - b - 0.05, WHITE, opacity=0.9)
        svg.rect(-ARCH_W / 2, b + 1.3, ARCH_W, 0.08, WHITE, opacity=0.9)
        svg.rect(-ARCH_W / 2 - 0.25, b - 0.25, ARCH_W + 0.5, 0.14, MARBLE_DARK)
        svg.circle(0, t + 0.4, 0.16, GOLD)
    else:
        # A recessed frame for a picture to hang in.
        svg.rect(-1.85, 1.35, 3.7, 3.9, None, 0.06, TEAL_DARK, 0.08)
        svg.rect(-1.7, 1.5, 3.4, 3.6, None, 0.04, TEAL_LIGHT, 0.03, opacity=0.6)
    return svg.text()


def town():
    """Rooftops, a dome and trees seen through the windows."""
    svg = Svg(-6, 0, 6, 3.2)
    rng = random.Random(4)
    x = -6.0
    colors = ["#F7C8A0", "#F3A6A0", "#CDE7B0", "#F9E0A0", "#C8D8F0"]
    while x < 6:
        w, h = rng.uniform(0.9, 1.6), rng.uniform(1.0, 2.2)
        c = rng.choice(colors)
        svg.rect(x, 0, w, h, c)
        svg.poly([(x - 0.05, h), (x + w + 0.05, h), (x + w / 2, h + 0.45)], rng.choice(["#D96C5F", "#B8575A", "#E08A5A"]))
        for k in range(int(w / 0.4)):
            svg.rect(x + 0.15 + 0.4 * k, h * 0.55, 0.18, 0.26, "#FFFFFF", opacity=0.7)
        x += w + rng.uniform(0.05, 0.3)
    svg.circle(1.5, 2.4, 0.7, "#F2D27A")
    svg.rect(0.8, 0, 1.4, 2.4, "#F3E3CC")
    for k in range(4):
        svg.circle(-4.5 + 3 * k, 0.5, 0.55, "#7BCB6A")
    return svg.text()


def tiles():
    """A band of floor with diamond inlays, one PANEL_W long."""
    svg = Svg(-PANEL_W / 2, -0.5, PANEL_W / 2, 0.5)
    for i in range(5):
        cx = -PANEL_W / 2 + 0.5 + i
        svg.poly([(cx - 0.4, 0), (cx, 0.32), (cx + 0.4, 0), (cx, -0.32)], MARBLE_DARK if i % 2 else "#E9CFA9")
        svg.poly([(cx - 0.18, 0), (cx, 0.14), (cx + 0.18, 0), (cx, -0.14)], TEAL_LIGHT if i % 2 else GOLD_LIGHT)
    return svg.text()


def ropes():
    """Two gold posts and a red velvet rope between them."""
    svg = Svg(-1.9, 0, 1.9, 1.2)
    pts = [(-1.6 + 3.2 * i / 16, 0.95 - 0.35 * math.sin(math.pi * i / 16)) for i in range(17)]
    band = pts + [(x, y - 0.12) for x, y in pts[::-1]]
    svg.poly(band, RED)
    svg.poly(pts[3:8] + [(x, y - 0.04) for x, y in pts[3:8][::-1]], RED_LIGHT)
    for x in (-1.6, 1.6):
        svg.rect(x - 0.07, 0.1, 0.14, 0.9, GOLD_DARK)
        svg.circle(x, 1.05, 0.13, GOLD)
        svg.poly([(x - 0.3, 0), (x + 0.3, 0), (x + 0.15, 0.14), (x - 0.15, 0.14)], GOLD)
    return svg.text()


def make_chandelier():
    s = objects.skel("chandelier")
    s.bone("swing", "root")
    p3 = objects.p3
    p3.part(s, "chain", "swing", p1.rrect(0.06, 1.2, 0.03, 0, -0.6, 0, GOLD_DARK), False)
    p3.part(s, "bowl", "swing", p1.ellipse(1.2, 0.4, 0, -1.3, 0, GOLD))
    p3.part(s, "arms", "swing", p1.polygon(p1.arc_band(0, -1.15, 0.75, 0.07, 190, 350, 10), 0, 0, 0, GOLD_DARK))
    for i, x in enumerate((-0.72, -0.3, 0.3, 0.72)):
        p3.part(s, "candle%d" % i, "swing", p1.rrect(0.1, 0.3, 0.04, x, -1.05 + (0.12 if abs(x) > 0.5 else -0.12),
                                                     0, MARBLE_LIGHT))
    for i, x in enumerate((-0.72, -0.3, 0.3, 0.72)):
        y = -0.82 + (0.12 if abs(x) > 0.5 else -0.12)
        s.slot("flame%d" % i, "swing", {"flame%d" % i: p1.ellipse(0.1, 0.16, x, y, 0, "#FFD35C")})
    s.slot("glow", "swing", {"glow": p1.circle(0.9, 0, -1.2, "#FFE08A33")})
    idle = s.animation("idle", 6)
    idle.rotate("swing", [(0, -2, "e"), (3, 2, "e"), (6, -2)])
    for i in range(4):
        idle.color("flame%d" % i, [(0, "#FFFFFFFF", "e"), (0.6 + 0.3 * i, "#FFFFFFB0", "e"), (6, "#FFFFFFFF")])
    return s.write()


def build_scenery():
    write(ART + "/panel_window.svg", panel(True))
    write(ART + "/panel_plain.svg", panel(False))
    write(ART + "/town.svg", town())
    write(ART + "/tiles.svg", tiles())
    write(ART + "/ropes.svg", ropes())
    make_chandelier()
    hung = set(round(x) for x in (PAINTING_X, PORTRAIT_X))
    kids = [shape("sky", "Sky", 2.5, 6, 90, 16, "#BFE8F7", ORDER["sky"]),
            shape("skyHigh", "High Sky", 2.5, 3.6, 90, 1.6, "#A9DDF3", ORDER["sky"])]
    town_layer = {"id": "town", "name": "Town Outside", "components": [
        {"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxRooftops"}}], "children": []}
    for i, x in enumerate(range(-42, 48, 12)):
        town_layer["children"].append(sprite("town%d" % i, "Town %d" % i, x, WALL_Y + 0.2 + 1.6, ART + "/town.svg",
                                             ORDER["town"]))
    kids.append(town_layer)
    for i, x in enumerate(PANELS_X):
        kind = "plain" if round(x) in hung else "window"
        kids.append(sprite("wall%d" % i, "Wall %d" % i, x, WALL_Y + (CEILING_Y - WALL_Y) / 2,
                           "%s/panel_%s.svg" % (ART, kind), ORDER["wall"]))
    kids.append(shape("ceiling", "Ceiling", 2.5, CEILING_Y + 4, 90, 8, MARBLE_DARK, ORDER["ceiling"]))
    kids.append(shape("ceilingTrim", "Ceiling Trim", 2.5, CEILING_Y + 0.06, 90, 0.12, GOLD_DARK, ORDER["ceiling"]))
    for i, x in enumerate(range(-20, 30, 10)):
        kids.append({"id": "chandelier%d" % i, "name": "Chandelier %d" % i, "position": [x + 2.5, CEILING_Y, 0],
                     "components": [{"type": "SkeletonAnimator", "fields": {
                         "skeleton": "skeletons/museum/chandelier.json", "animation": "idle",
                         "sortingOrder": ORDER["chandelier"], "timeScale": num(0.8 + 0.1 * (i % 3))}}]})
    kids.append(shape("floor", "Floor", 2.5, (WALL_Y + FLOOR_BOTTOM - 8) / 2, 90, WALL_Y - FLOOR_BOTTOM + 8, MARBLE,
                      ORDER["floor"]))
    kids.append(shape("floorEdge", "Floor Edge", 2.5, WALL_Y - 0.05, 90, 0.1, MARBLE_DARK, ORDER["floor"]))
    n = 0
    for y in (-1.6, -5.0):
        for x in PANELS_X:
            kids.append(sprite("tiles%d" % n, "Floor Inlay %d" % n, x, y, ART + "/tiles.svg", ORDER["tiles"]))
            n += 1
    cy, ch = objects.CARPET_Y, objects.CARPET_H
    kids.append(shape("carpet", "Carpet", 2.5, cy, 90, ch, RED, ORDER["carpet"]))
    for i, dy in enumerate((ch / 2 - 0.12, -ch / 2 + 0.12)):
        kids.append(shape("carpetEdge%d" % i, "Carpet Edge %d" % i, 2.5, cy + dy, 90, 0.08, GOLD,
                          ORDER["carpetEdge"]))
    front = {"id": "ropes", "name": "Velvet Ropes", "components": [
        {"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxBushes"}}], "children": []}
    for i, x in enumerate(range(-40, 46, 6)):
        front["children"].append(sprite("rope%d" % i, "Rope %d" % i, x, FLOOR_BOTTOM + 0.45, ART + "/ropes.svg",
                                        ORDER["ropes"]))
    kids.append(front)

    def box(id_, name, x0, x1, y0, y1):
        kids.append({"id": id_, "name": name, "layer": "Blocking", "position": [num((x0 + x1) / 2), num((y0 + y1) / 2), 0],
                     "components": [{"type": "BoxCollider2D", "fields": {"size": [num(x1 - x0), num(y1 - y0)],
                                                                         "isTrigger": True}}]})
    # Taps here do not move the bird: high on the wall, beyond both ends, below the floor.
    box("wallBand", "Wall Band", -60, 64, REACH_Y, 40)
    box("westEdge", "West Edge", -60, WEST_END, -40, 40)
    box("eastEdge", "East Edge", EAST_END, 64, -40, 40)
    box("bottomEdge", "Bottom Edge", -60, 64, -40, FLOOR_BOTTOM)
    lines = ['{\n  "id": "scenery", "name": "Museum Hall",\n  "children": [\n']
    for i, o in enumerate(kids):
        lines.append("    " + json.dumps(o, separators=(", ", ": ")) + ("," if i + 1 < len(kids) else "") + "\n")
    lines.append("  ]\n}\n")
    return write("prefabs/museum/Scenery.json", "".join(lines))


def build_ambient():
    clouds = []
    for i, (x, y, s, lo, hi) in enumerate(((-15, 2.9, 0.9, 0.25, 0.45), (-6, 3.5, 0.7, 0.35, 0.6),
                                          (3, 2.6, 1.0, 0.2, 0.4), (12, 3.3, 0.8, 0.3, 0.5))):
        clouds.append({"id": "museumCloud%d" % i, "name": "Cloud %d" % i, "position": [x, y, 0], "scale": [s, s, 1],
                       "components": [
                           {"type": "SpriteRenderer", "fields": {"sprite": "art/city/parallax/cloud.svg",
                                                                 "sortingOrder": ORDER["cloud"]}},
                           {"type": "Move.Cloud", "fields": {"_minSpeed": lo, "_maxSpeed": hi}},
                           {"type": "CircleCollider2D", "fields": {"radius": 0.4, "isTrigger": True}},
                           {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]})
    prefab = {"id": "ambient", "name": "Ambient Motion", "children": [
        {"id": "museumClouds", "name": "Drifting Clouds", "position": [0, 0, 0],
         "components": [{"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxClouds"}}],
         "children": [
             {"id": "museumCloudWrapPoint", "name": "Cloud Wrap Point", "position": [-20, 0, 0]},
             {"id": "museumCloudEdge", "name": "Cloud Edge", "position": [20, 3, 0], "components": [
                 {"type": "BoxCollider2D", "fields": {"size": [0.5, 5], "isTrigger": True}},
                 {"type": "Move.CloudTrigger", "fields": {"_teleportPoint": "museumCloudWrapPoint"}}]}] + clouds}]}
    lines = [json.dumps(prefab, separators=(", ", ": "))]
    return write("prefabs/museum/Ambient.json", "\n".join(lines) + "\n")


# --- the scene ------------------------------------------------------------------------------

EXIT_X, BIRD_START = -19.5, (-16.5, -2.6)
BACK_Y = -1.3   # where the exhibits along the wall stand
FRONT_Y = -4.9  # the row in front of the carpet
PAINTING_X, PORTRAIT_X = -2.5, 12.5
EXHIBITS = [  # prefab, id, x, y[, scale]
    ("Telescope", "telescope", -14.5, BACK_Y),
    ("Dino", "dino", -9.5, BACK_Y),
    ("Painting", "painting", PAINTING_X, BACK_Y),
    ("Armour", "armour", -5.0, FRONT_Y),
    ("Gong", "gong", 6.0, BACK_Y),
    ("Portrait", "portrait", PORTRAIT_X, BACK_Y),
    ("Bicycle", "bicycle", 16.0, BACK_Y),
    ("Orrery", "orrery", 21.5, BACK_Y),
    ("Egg", "egg", 25.6, BACK_Y, 1.4),
    ("Crystals", "crystals", -11.5, FRONT_Y, 1.2),
    ("Atlas", "atlas", 3.5, FRONT_Y, 1.3),
]


def build_scene():
    lines = ['{', '  "objects": [',
             '    {"id": "camera", "name": "Main Camera", "position": [0, 0, -10],',
             '     "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": "%s"}}]},'
             % TEAL_DARK,
             '    {"prefab": "museum/Scenery", "id": "scenery"},',
             '    {"prefab": "museum/Ambient", "id": "ambient"},',
             '    {"prefab": "Gameplay", "id": "gameplay", "overrides": {"bird": {"position": [%s, %s, 0]},'
             % (num(BIRD_START[0]), num(BIRD_START[1])),
             '     "followCamera": {"components": {"VirtualCamera": {"bounds": {"enabled": true, "min": [%s, %s], '
             '"max": [%s, 40]}}}}}},' % (num(WEST_END + 0.05), num(FLOOR_BOTTOM + 0.05), num(EAST_END - 0.05)),
             '',
             '    {"prefab": "LocationExit", "id": "exit", "position": [%s, -2.3, 0]},' % num(EXIT_X),
             '    {"prefab": "CollectiblesOverlay", "id": "collectibles"},', '']
    rows = []
    for prefab, id_, x, y, *scale in EXHIBITS:
        extra = ', "scale": [%s, %s, 1]' % (num(scale[0]), num(scale[0])) if scale else ""
        rows.append('    {"prefab": "museum/objects/%s", "id": "%s", "position": [%s, %s, 0]%s}'
                    % (prefab, id_, num(x), num(y), extra))
    rows.append('    {"prefab": "museum/objects/CarpetFloor", "id": "carpetFloor"}')
    lines.append(",\n".join(rows))
    lines += ['  ]', '}', '']
    return write("scenes/Museum.json", "\n".join(lines))


# --- sounds ---------------------------------------------------------------------------------

tone, mix, at, faded, envelope = snd.tone, snd.mix, snd.at, snd.faded, snd.envelope
noise, lowpass, bandpass, smooth = snd.noise, snd.lowpass, snd.bandpass, snd.smooth
RATE = snd.RATE


def bell(freq, length, decay=4.0, parts=((1, 1.0), (2.76, 0.3), (5.4, 0.1))):
    return mix(*[tone(length, lambda t, v=freq * k: v, lambda t, a=a, k=k: a * math.exp(-t * decay * (1 + k / 3))
                      * envelope(t, length, 0.003, 0.15)) for k, a in parts])


def start():
    # A soft three-note chime, the museum's "look here".
    return mix(*[at(0.09 * i, bell(f, 0.6, 5.0)) for i, f in enumerate((784, 988, 1175))])


def rattle():
    # Dry bone clicks, tumbling.
    rng = random.Random(3)
    tracks = []
    t = 0.01
    for i in range(9):
        n = 0.05
        f = rng.uniform(700, 1300)
        tracks.append(at(t, tone(n, lambda u, f=f: f * (1 - 2 * u), lambda u: envelope(u, n, 0.004, 0.04)
                                 * math.exp(-u * 60))))
        t += rng.uniform(0.03, 0.08)
    return mix(*tracks)


def roar(n=0.9):
    # A small friendly roar: a growl gliding up and down.
    return snd.voice(n, lambda t: 140 + 90 * math.sin(math.pi * t / n), lambda t: [(500, 120, 1.0), (1100, 160, 0.5),
                                                                                   (2400, 240, 0.15)],
                     lambda t: envelope(t, n, 0.08, 0.3) * (0.8 + 0.2 * math.sin(2 * math.pi * 22 * t)))


def gong_sound():
    # A low bronze hum with a shimmer on top.
    n = 1.6
    parts = [(110, 1.0, 1.6), (110 * 2.02, 0.5, 2.2), (110 * 2.97, 0.3, 3.0), (110 * 4.3, 0.15, 4.0)]
    return mix(*[tone(n, lambda t, f=f: f * (1 + 0.004 * math.sin(2 * math.pi * 5 * t)),
                      lambda t, a=a, d=d: a * math.exp(-t * d) * envelope(t, n, 0.01, 0.3)) for f, a, d in parts])


def clank():
    # Two metal knocks: bright partials that die fast.
    return mix(*[at(s, bell(f, 0.25, 18.0, ((1, 1.0), (2.4, 0.5), (3.9, 0.3)))) for s, f in ((0, 520), (0.09, 610))])


def flip():
    # Paper flicks: short bands of noise.
    rng = random.Random(8)
    out = []
    for i in range(3):
        n = 0.07
        track = bandpass(noise(n, rng), lambda t: 2500, 1.2)
        out.append(at(0.1 * i, [s * envelope(k / RATE, n, 0.005, 0.05) for k, s in enumerate(track)]))
    return mix(*out)


def sparkle():
    # Rising glassy pings.
    return mix(*[at(0.07 * i, bell(f, 0.4, 7.0)) for i, f in enumerate((1047, 1319, 1568, 1760))])


def plip():
    # A bright drop.
    n = 0.22
    return tone(n, lambda t: 500 + 900 * (t / n), lambda t: envelope(t, n, 0.004, 0.1) * math.exp(-t * 10))


def bell_ring():
    # A bicycle bell: ting-ting.
    return mix(at(0, bell(1400, 0.35, 8.0)), at(0.16, bell(1400, 0.45, 7.0)))


def whirr(n=1.2):
    # Gears turning: a soft buzz swelling and fading.
    return mix(tone(n, lambda t: 180 + 60 * t, lambda t: 0.6 * math.sin(math.pi * t / n) ** 2
                    * (0.7 + 0.3 * math.sin(2 * math.pi * 30 * t))),
               tone(n, lambda t: 360 + 120 * t, lambda t: 0.25 * math.sin(math.pi * t / n) ** 2))


def crack():
    rng = random.Random(5)
    n = 0.12
    track = lowpass(noise(n, rng), lambda t: 3000)
    return at(0.01, [s * envelope(k / RATE, n, 0.004, 0.06) * math.exp(-k / RATE * 30) for k, s in enumerate(track)])


def peep():
    # The baby dinosaur's first squeak.
    n = 0.3
    return tone(n, lambda t: 900 + 300 * math.sin(math.pi * t / n), lambda t: envelope(t, n, 0.02, 0.1))


def meow():
    n = 0.5
    return snd.voice(n, lambda t: 420 + 180 * math.sin(math.pi * t / n), lambda t: [
        (600 + 500 * min(t / 0.2, 1), 120, 1.0), (1700, 160, 0.5), (2900, 240, 0.2)],
        lambda t: envelope(t, n, 0.03, 0.2))


SOUNDS = {"start": start, "rattle": rattle, "roar": roar, "gong": gong_sound, "clank": clank, "flip": flip,
          "sparkle": sparkle, "plip": plip, "bell": bell_ring, "whirr": whirr, "crack": crack, "peep": peep,
          "meow": meow}


def build_sounds():
    os.makedirs(os.path.join(snd.OUT, "museum"), exist_ok=True)
    for name, make in SOUNDS.items():
        snd.write("museum/" + name, make())


# --- stickers -------------------------------------------------------------------------------

eye, smile, cheeks, shine = st.eye, st.smile, st.cheeks, st.shine


def museum_dino(s):
    s.ellipse(-0.1, -0.2, 0.62, 0.45, TEAL)
    s.path(P("M", (-0.6, -0.3), "Q", (-1.1, -0.3), (-1.05, 0.15), "Q", (-0.8, -0.05), (-0.5, 0.0), "Z"), TEAL)
    s.rect(0.15, -0.2, 0.32, 0.95, TEAL, 0.16)
    s.ellipse(0.45, 0.75, 0.42, 0.3, TEAL)
    s.rect(-0.45, -0.9, 0.24, 0.4, TEAL, 0.1)
    s.rect(0.1, -0.9, 0.24, 0.4, TEAL, 0.1)
    for i, (x, y) in enumerate(((-0.55, 0.15), (-0.25, 0.25), (0.05, 0.22))):
        s.poly([(x - 0.12, y - 0.05), (x + 0.12, y - 0.05), (x, y + 0.22)], GOLD)
    s.details()
    s.ellipse(-0.1, -0.35, 0.35, 0.2, TEAL_LIGHT)
    eye(s, 0.55, 0.82, 0.1)
    smile(s, 0.6, 0.62, 0.25)
    shine(s, -0.3, -0.05, 0.15, 0.07, 30)


def museum_bone(s):
    s.turned(30)
    s.rect(-0.7, -0.16, 1.4, 0.32, st.CREAM, 0.1)
    for x in (-0.75, 0.75):
        s.circle(x, 0.16, 0.24, st.CREAM)
        s.circle(x, -0.16, 0.24, st.CREAM)
    s.end()
    s.details()
    s.turned(30)
    s.rect(-0.6, 0.02, 1.2, 0.07, WHITE, 0.035, opacity=0.8)
    s.end()


def museum_ammonite(s):
    s.circle(0, 0, 0.9, GOLD)
    s.details()
    pts = [(0.85 * math.exp(-0.18 * a) * math.cos(a), 0.85 * math.exp(-0.18 * a) * math.sin(a))
           for a in [i * 0.2 for i in range(60)]]
    s.path(P("M", *[q for p in pts for q in ("L", p)][1:]), None, GOLD_DARK, 0.09)
    for i in range(12):
        a = i * math.pi / 6
        s.path(P("M", (0.55 * math.cos(a), 0.55 * math.sin(a)), "L", (0.86 * math.cos(a), 0.86 * math.sin(a))), None,
               GOLD_DARK, 0.05)
    shine(s, -0.35, 0.4, 0.2, 0.09, 40)


def museum_egg(s):
    s.ellipse(0, 0.05, 0.65, 0.85, MARBLE_LIGHT)
    s.details()
    for x, y, r in ((-0.25, 0.35, 0.13), (0.2, 0.05, 0.11), (-0.1, -0.4, 0.12), (0.3, 0.5, 0.08)):
        s.circle(x, y, r, TEAL_LIGHT)
    s.poly([(-0.62, 0.1), (-0.35, 0.25), (-0.15, 0.05), (0.1, 0.28), (0.35, 0.05), (0.63, 0.15), (0.63, 0.08),
            (0.35, -0.02), (0.1, 0.2), (-0.15, -0.03), (-0.35, 0.17), (-0.62, 0.03)], DARK)
    shine(s, -0.3, 0.55, 0.14, 0.08, 40)


def museum_palette(s):
    s.path(P("M", (0.85, 0.1), "C", (0.85, 0.8), (-0.2, 0.95), (-0.7, 0.5), "C", (-1.1, 0.1), (-0.8, -0.8),
             (0.0, -0.75), "C", (0.4, -0.72), (0.2, -0.35), (0.5, -0.3), "C", (0.8, -0.25), (0.85, -0.2), (0.85, 0.1),
             "Z"), "#E3B57E")
    s.rect(0.3, -0.95, 0.1, 0.75, p1.WOOD_DARK, 0.05, rotation=-35)
    s.details()
    s.circle(0.3, -0.05, 0.14, "#D9A066")
    for x, y, c in ((-0.45, 0.35, RED), (-0.05, 0.55, p1.YELLOW), (0.4, 0.45, TEAL), (-0.55, -0.15, "#9B7BF7"),
                    (-0.15, -0.45, p1.BLUE)):
        s.circle(x, y, 0.14, c)


def museum_vase(s):
    s.path(P("M", (-0.3, 0.9), "L", (0.3, 0.9), "L", (0.2, 0.55), "C", (0.8, 0.3), (0.7, -0.6), (0.3, -0.85), "L",
             (-0.3, -0.85), "C", (-0.7, -0.6), (-0.8, 0.3), (-0.2, 0.55), "Z"), "#E0804A")
    s.details()
    s.rect(-0.6, -0.1, 1.2, 0.16, DARK, 0.04)
    s.rect(-0.55, 0.15, 1.1, 0.06, DARK, 0.03)
    s.rect(-0.32, 0.82, 0.64, 0.1, DARK, 0.04)
    shine(s, -0.3, 0.2, 0.08, 0.22, 10)


def museum_telescope(s):
    s.path(P("M", (-0.1, -0.1), "L", (-0.55, -0.95)), None, p1.WOOD_DARK, 0.12)
    s.path(P("M", (-0.1, -0.1), "L", (0.35, -0.95)), None, p1.WOOD_DARK, 0.12)
    s.turned(30)
    s.rect(-0.85, -0.2, 1.5, 0.4, GOLD, 0.12)
    s.rect(0.6, -0.27, 0.25, 0.54, GOLD_DARK, 0.08)
    s.rect(-1.0, -0.12, 0.2, 0.24, TEAL_DARK, 0.05)
    s.end()
    s.details()
    s.turned(30)
    s.rect(-0.7, 0.05, 1.2, 0.07, GOLD_LIGHT, 0.035)
    s.end()
    s.poly(p1.star_points(0.2, 0.09), "#FFF3A0")


def museum_star(s):
    s.poly(p1.star_points(0.95, 0.45), GOLD)
    s.details()
    eye(s, -0.18, 0.1, 0.1)
    eye(s, 0.18, 0.1, 0.1)
    smile(s, 0, -0.12, 0.25)
    cheeks(s, 0.33, -0.1, 0.06)


def museum_planet(s):
    s.circle(0, 0, 0.6, "#9B7BF7")
    s.ellipse(0, 0, 1.05, 0.25, GOLD, rotation=-20)
    s.details()
    s.path(P("M", (-0.55, 0.1), "Q", (0, 0.35), (0.55, 0.0)), None, "#7D5CE0", 0.08)
    shine(s, -0.25, 0.35, 0.16, 0.08, 30)


def museum_helmet(s):
    s.path(P("M", (-0.65, -0.7), "L", (-0.65, 0.2), "C", (-0.65, 0.9), (0.65, 0.9), (0.65, 0.2), "L", (0.65, -0.7),
             "Z"), objects.STEEL)
    s.ellipse(-0.1, 0.78, 0.12, 0.25, RED, rotation=25)
    s.details()
    s.rect(-0.5, 0.0, 1.0, 0.12, DARK, 0.05)
    s.rect(-0.5, -0.25, 1.0, 0.07, DARK, 0.03)
    s.rect(-0.05, -0.65, 0.1, 0.55, objects.STEEL_DARK, 0.04)
    shine(s, -0.35, 0.45, 0.1, 0.2, 20)


def museum_shield(s):
    s.path(P("M", (-0.75, 0.8), "L", (0.75, 0.8), "L", (0.75, 0.0), "C", (0.75, -0.5), (0.3, -0.8), (0, -0.95), "C",
             (-0.3, -0.8), (-0.75, -0.5), (-0.75, 0.0), "Z"), RED)
    s.details()
    s.rect(-0.1, -0.85, 0.2, 1.6, GOLD, 0.05)
    s.rect(-0.7, 0.2, 1.4, 0.2, GOLD, 0.05)
    s.circle(0, 0.3, 0.2, GOLD_LIGHT)


def museum_crown(s):
    s.poly([(-0.8, -0.5), (0.8, -0.5), (0.9, 0.55), (0.45, 0.1), (0, 0.7), (-0.45, 0.1), (-0.9, 0.55)], GOLD)
    s.details()
    s.rect(-0.8, -0.5, 1.6, 0.25, GOLD_DARK, 0.06)
    for x, c in ((-0.45, RED), (0, TEAL), (0.45, RED)):
        s.circle(x, -0.37, 0.09, c)
    for x, y in ((-0.9, 0.55), (0, 0.7), (0.9, 0.55)):
        s.circle(x, y, 0.1, WHITE)


def museum_gem(s):
    s.poly([(-0.75, 0.35), (-0.4, 0.75), (0.4, 0.75), (0.75, 0.35), (0, -0.85)], "#5EC8E5")
    s.details()
    s.poly([(-0.75, 0.35), (0.75, 0.35), (0.4, 0.75), (-0.4, 0.75)], "#A6E6F5")
    s.poly([(-0.25, 0.35), (0.25, 0.35), (0, -0.85)], "#3FA9D6")
    shine(s, -0.3, 0.55, 0.12, 0.06, 0, 0.8)


def museum_coin(s):
    s.circle(0, 0, 0.85, GOLD)
    s.details()
    s.circle(0, 0, 0.68, None, GOLD_DARK, 0.06)
    s.poly(p1.star_points(0.38, 0.18), GOLD_DARK)
    shine(s, -0.35, 0.4, 0.18, 0.08, 40)


def museum_bicycle(s):
    for x, r in ((0.35, 0.55), (-0.7, 0.25)):
        s.circle(x, -0.3 + r - 0.55, r, None, DARK, 0.12)
    s.path(P("M", (-0.7, -0.6), "Q", (-0.5, 0.45), (0.35, 0.55), "L", (0.35, -0.3)), None, RED, 0.1)
    s.ellipse(-0.05, 0.62, 0.22, 0.08, p1.WOOD_DARK)
    s.circle(0.55, 0.6, 0.09, GOLD)
    s.details()
    s.circle(0.35, -0.3, 0.07, GOLD)


def museum_mask(s):
    s.path(P("M", (-0.8, 0.6), "C", (-0.8, -0.4), (-0.3, -0.85), (0, -0.85), "C", (0.3, -0.85), (0.8, -0.4),
             (0.8, 0.6), "C", (0.3, 0.8), (-0.3, 0.8), (-0.8, 0.6), "Z"), GOLD)
    s.details()
    s.ellipse(-0.32, 0.2, 0.17, 0.11, DARK)
    s.ellipse(0.32, 0.2, 0.17, 0.11, DARK)
    smile(s, 0, -0.3, 0.6, 0.35, 0.09)
    cheeks(s, 0.45, -0.1, 0.08)


DRAW = {name: globals()[name] for name in collectibles_museum.STICKERS}


def s_notes(freqs, gap=0.1, length=0.35, decay=6.0):
    return mix(*[at(gap * i, bell(f, length, decay)) for i, f in enumerate(freqs)])


STICKER_SOUNDS = {
    "museum_dino": lambda: mix(roar(0.6), at(0.45, peep())),
    "museum_bone": rattle,
    "museum_ammonite": lambda: s_notes((523, 659, 784, 1047), 0.08),
    "museum_egg": lambda: mix(crack(), at(0.15, crack()), at(0.3, peep())),
    "museum_palette": lambda: mix(plip(), at(0.15, plip())),
    "museum_vase": lambda: s_notes((392, 330), 0.18, 0.6, 3.0),
    "museum_telescope": sparkle,
    "museum_star": lambda: s_notes((1175, 1568), 0.1, 0.5, 5.0),
    "museum_planet": lambda: whirr(0.8),
    "museum_helmet": clank,
    "museum_shield": lambda: mix(clank(), at(0.2, clank())),
    "museum_crown": lambda: s_notes((523, 659, 784), 0.12, 0.6, 3.0),
    "museum_gem": lambda: s_notes((1319, 1760), 0.06, 0.5, 6.0),
    "museum_coin": lambda: s_notes((988, 1319), 0.08, 0.4, 8.0),
    "museum_bicycle": bell_ring,
    "museum_mask": lambda: mix(meow(), at(0.3, plip())),
}


def build_stickers():
    os.makedirs(os.path.join(ROOT, "art", "collectibles"), exist_ok=True)
    os.makedirs(os.path.join(snd.OUT, "collectibles"), exist_ok=True)
    for name in collectibles_museum.STICKERS:
        write("art/collectibles/%s.svg" % name, st.sticker_svg(DRAW[name]))
        snd.write("collectibles/sticker_" + name, STICKER_SOUNDS[name]())


def main():
    random.seed(20261226)
    objects.main()
    build_sounds()
    build_stickers()
    for make in (build_scenery, build_ambient, build_scene):
        print("wrote", make())


if __name__ == "__main__":
    main()
