#!/usr/bin/env python3
"""Builds the Toy Shop: its backdrop (striped wallpaper, royal blue shelves that glide behind at
their own pace, bunting, a mint tiled floor with a yellow rug the bird walks on), its toys (each
a skeleton with its prefab: feedback, zoom, drop-input kind, folders and stickers), its own
sounds, and the scene file content/scenes/ToyShop.json.

Writes content/art/toyshop/, content/skeletons/toyshop/, content/sounds/toyshop/,
content/prefabs/toyshop/ and the scene. Standard library only, and seeded, so running it again
writes the same files. World units: +y up, the origin of a toy where it meets the floor. The
drawing and prefab helpers are the Park's (make-park-objects-1.py and -3.py), the sound
helpers those of make-sounds.py.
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
DARK, LINE, WHITE, SHADOW = p1.DARK, p1.LINE, p1.WHITE, p1.SHADOW
part = p3.part

# --- palette: candy red, sunshine yellow, royal blue shelves, mint ---------------------------

RED, RED_DARK, RED_LIGHT = "#FF4D6D", "#D93657", "#FF8FA3"
YELLOW, YELLOW_DARK = "#FFD23F", "#F0B01E"
BLUE, BLUE_DARK, BLUE_LIGHT = "#3A5BD9", "#2A44A8", "#7F9BFF"
MINT, MINT_DARK, MINT_LIGHT = "#7FE0B8", "#54C79A", "#C4F5DF"
CREAM, PAPER = "#FFF3D6", "#FFE4E4"
ORANGE, PURPLE, PINK = "#FF9F43", "#9B7BF7", "#FF8FC8"
WOOD, WOOD_DARK = "#E2A868", "#B67A45"
GREY = "#C9D1DE"

FOLDER = "toyshop"
FLOOR_TOP = -0.9      # where the wall meets the floor
WEST, EAST = -20.5, 20.5  # the walls at the shop's ends
SKY_LINE = 1.5        # above this the bird does not fly (as in the Park)
RUG_Y = -4.7


def skeleton(name):
    s = p3.BakedSkeleton(name)
    s.folder = FOLDER
    s.bone("root")
    return s


def cues(rel, table):
    """Sound events on the skeleton at `rel`: {animation: [(time, sound, volume)]}; sound names
    without a folder are the game's shared ones."""
    path = os.path.join(ROOT, rel)
    with open(path) as f:
        text = f.read()
    data = json.loads(text)
    for name, keys in table.items():
        data["animations"][name]["events"] = [
            {"time": t, "name": s.split("/")[-1], "sound": "sounds/%s.wav" % s, "volume": v} for t, s, v in sorted(keys)]
    out = sound_cues.insert_events(text, data)
    with open(path, "w") as f:
        f.write(out)


def write_json(rel, obj):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(json.dumps(obj, indent=1, separators=(",", ": ")) + "\n")
    return rel


def write_text(rel, text):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)
    return rel


def prefab(name, obj):
    """A toy's prefab, with its stickers from collectibles_toyshop.OBJECTS."""
    import collectibles_toyshop
    for target, stickers in collectibles_toyshop.OBJECTS.get(name, []):
        def walk(o):
            if o.get("id") == target:
                o.setdefault("components", []).append(collectible_table.component(stickers, target))
                return True
            return any(walk(c) for c in o.get("children", []))
        if not walk(obj):
            raise SystemExit("%s: no object '%s' to hand out stickers" % (name, target))
    return write_json("prefabs/toyshop/%s.json" % name, obj)


def animator(skel, order, animation="idle", **more):
    fields = {"skeleton": "skeletons/toyshop/%s.json" % skel, "sortingOrder": order}
    if animation:
        fields["animation"] = animation
    fields.update(more)
    return {"type": "SkeletonAnimator", "fields": fields}


def audio_source(volume=0.8):
    return {"type": "AudioSource", "fields": {"playOnAwake": False, "volume": volume, "mixerGroup": "Master"}}


def box(size, offset):
    return {"type": "BoxCollider2D", "fields": {"size": size, "offset": offset, "isTrigger": True}}


def ref(skel, anim):
    return "skeletons/toyshop/%s.json#%s" % (skel, anim)


def bird(anim):
    return "skeletons/bird/bird.json#" + anim


def point(pid, name, x, y):
    return {"id": pid, "name": name, "position": [num(x), num(y), 0]}


def feedback(watched, stage, trigger_size, trigger_offset, icon_y, fx_y, shape, colors, sound="toyshop/ting", **fx):
    """Icon trigger, icon, a themed effect and the start sound, as every Park toy carries them."""
    return [p3.icon_trigger(watched, stage, trigger_size, trigger_offset), *p3.icon(icon_y),
            p3.effect(watched, fx_y, shape, colors, 10, False, **fx), p3.sound(watched, sound)]


# === sounds ==================================================================================

tone, mix, at, faded, envelope, smooth = snd.tone, snd.mix, snd.at, snd.faded, snd.envelope, snd.smooth
noise, bandpass, lowpass = snd.noise, snd.bandpass, snd.lowpass


def bell(start, f, length, level=0.6, decay=7.0):
    return [at(start, tone(length - start, lambda t, k=k: k * f,
                           lambda t, a=a, d=d: level * a * smooth(t / 0.004) * math.exp(-t * d)))
            for k, a, d in [(1, 1.0, decay), (2.76, 0.2, decay * 2), (5.4, 0.05, decay * 3)]]


def s_ting():
    # The shop's "look here": a wooden knock and a music-box run up three notes.
    length = 0.7
    rng = random.Random(601)
    knock = faded(bandpass(noise(0.06, rng), lambda t: 900, 2.5), 0.002, 0.04)
    tracks = [knock]
    for i, f in enumerate((784.0, 987.8, 1174.7)):
        tracks += bell(0.05 + 0.1 * i, f, length, 0.5)
    return faded(mix(*tracks), 0.003, 0.15)


def s_chuff():
    # A toy steam engine: four soft chuffs.
    rng = random.Random(607)
    tracks = []
    for i in range(4):
        n = 0.13
        tracks.append(at(0.2 * i, [s * envelope(j / snd.RATE, n, 0.01, 0.09) * (1 - 0.15 * i)
                                   for j, s in enumerate(bandpass(noise(n, rng), lambda t: 1100, 0.9))]))
    return faded(mix(*tracks), 0.004, 0.1)


def s_toot():
    # The engine's little whistle, two notes gliding down a touch.
    n = 0.55
    tracks = []
    for f in (523.3, 659.3, 784.0):
        tracks.append(tone(n, lambda t, f=f: f * (1 - 0.04 * smooth(t / n)), lambda t: 0.3 * envelope(t, n, 0.04, 0.15)))
    rng = random.Random(613)
    air = bandpass(noise(n, rng), lambda t: 700, 2.0)
    tracks.append([0.2 * s * envelope(i / snd.RATE, n, 0.04, 0.15) for i, s in enumerate(air)])
    return mix(*tracks)


def s_crank():
    # The jack-in-the-box's handle: clicking ratchet, then "pop!" with a spring.
    rng = random.Random(619)
    tracks = []
    for i in range(5):
        tracks.append(at(0.1 * i, faded(bandpass(noise(0.025, rng), lambda t: 2500, 3), 0.001, 0.015)))
    pop = tone(0.5, lambda t: 180 + 420 * math.exp(-t * 9) + 40 * math.sin(2 * math.pi * 11 * t),
               lambda t: 0.8 * envelope(t, 0.5, 0.004, 0.3))
    tracks.append(at(0.55, pop))
    return faded(mix(*tracks), 0.002, 0.1)


def s_kaching():
    # The till: a drawer's rattle and a bright bell.
    rng = random.Random(631)
    rattle = [s * envelope(i / snd.RATE, 0.18, 0.005, 0.1) for i, s in
              enumerate(bandpass(noise(0.18, rng), lambda t: 1800, 1.5))]
    tracks = [rattle] + bell(0.14, 1046.5, 0.8, 0.7, 5.0) + bell(0.16, 1318.5, 0.8, 0.4, 5.0)
    return faded(mix(*tracks), 0.003, 0.2)


def s_blast():
    # Lift-off: a rumble that rises into a whoosh.
    rng = random.Random(641)
    n = 1.4
    roar = bandpass(noise(n, rng), lambda t: 250 + 1500 * smooth(t / n), 0.8)
    roar = [s * envelope(i / snd.RATE, n, 0.15, 0.5) for i, s in enumerate(roar)]
    hum = tone(n, lambda t: 90 + 260 * smooth(t / n), lambda t: 0.3 * envelope(t, n, 0.2, 0.5))
    return mix(roar, hum)


def s_squeak():
    # A squeaky toy, squeezed twice.
    tracks = []
    for start, f0 in ((0.0, 700), (0.22, 820)):
        n = 0.16
        tracks.append(at(start, tone(n, lambda t, f0=f0: f0 + 500 * math.sin(math.pi * t / n),
                                     lambda t: 0.5 * envelope(t, n, 0.01, 0.06))))
    return faded(mix(*tracks), 0.002, 0.05)


def s_drumroll():
    # A toy drum: a quick roll and a thump.
    tracks = []
    rng = random.Random(653)
    for i in range(7):
        n = 0.12
        body = tone(n, lambda t: 150 + 90 * math.exp(-t * 30), lambda t: 0.6 * math.exp(-t * 25) * smooth(t / 0.003))
        snap = [0.25 * s * math.exp(-j / snd.RATE * 40) for j, s in enumerate(bandpass(noise(n, rng), lambda t: 2000, 1))]
        tracks.append(at(0.06 * i, mix(body, snap)))
    tracks.append(at(0.5, tone(0.35, lambda t: 110 + 60 * math.exp(-t * 20),
                               lambda t: math.exp(-t * 9) * smooth(t / 0.003))))
    return faded(mix(*tracks), 0.002, 0.1)


def s_creak():
    # The rocking horse's rocker on the floorboards, twice.
    rng = random.Random(661)
    tracks = []
    for start in (0.0, 0.45):
        n = 0.3
        grain = bandpass(noise(n, rng), lambda t: 500 + 300 * t / n, 6)
        tracks.append(at(start, [s * envelope(i / snd.RATE, n, 0.05, 0.12) *
                                 (0.6 + 0.4 * math.sin(2 * math.pi * 35 * i / snd.RATE)) for i, s in enumerate(grain)]))
    return faded(mix(*tracks), 0.004, 0.08)


def s_unwrap():
    # A gift opening: paper rustle and a "ta-da" of two notes.
    rng = random.Random(673)
    n = 0.35
    rustle = [s * envelope(i / snd.RATE, n, 0.02, 0.15) for i, s in
              enumerate(bandpass(noise(n, rng), lambda t: 3000 - 1500 * t / n, 1.2))]
    tracks = [rustle] + bell(0.3, 659.3, 1.0, 0.5, 4.0) + bell(0.45, 987.8, 1.0, 0.5, 4.0)
    return faded(mix(*tracks), 0.003, 0.2)


def s_whirr():
    # A whirligig spinning up and down.
    n = 0.9
    rng = random.Random(683)
    air = bandpass(noise(n, rng), lambda t: 600 + 700 * math.sin(math.pi * t / n), 1.5)
    return [s * envelope(i / snd.RATE, n, 0.2, 0.4) * (0.7 + 0.3 * math.sin(2 * math.pi * 18 * i / snd.RATE))
            for i, s in enumerate(air)]


SOUNDS = {"ting": s_ting, "chuff": s_chuff, "toot": s_toot, "crank": s_crank, "kaching": s_kaching,
          "blast": s_blast, "squeak": s_squeak, "drumroll": s_drumroll, "creak": s_creak, "unwrap": s_unwrap,
          "whirr": s_whirr}


def make_sounds():
    os.makedirs(os.path.join(snd.OUT, FOLDER), exist_ok=True)
    for name, make in SOUNDS.items():
        snd.write("%s/%s" % (FOLDER, name), make())


# === backdrop ================================================================================

def svg_box(x0, y0, x1, y1):
    return p1.Svg(x0, y0, x1, y1)


def save_svg(name, svg):
    return write_text("art/toyshop/scenery/%s.svg" % name, svg.text())


def wallpaper():
    s = svg_box(0, 0, 4, 6)
    s.rect(0, 0, 4, 6, CREAM)
    for i in range(4):
        s.rect(i + 0.3, 0, 0.4, 6, PAPER)
    for i in range(4):
        for j in range(3):
            x, y = i + 0.0, 1 + 2 * j + (0.5 if i % 2 else 0)
            s.poly([(x + 0.1 * math.cos(math.radians(90 + 72 * k)), y + 0.1 * math.sin(math.radians(90 + 72 * k)))
                    for k in range(5)], "#FFD9A0")
    return save_svg("wallpaper", s)


def shelf_unit(seed):
    """A royal blue shelf with toys on it, for the back wall."""
    rng = random.Random(seed)
    s = svg_box(0, 0, 6, 3.2)
    s.rect(0.05, 0.05, 5.9, 3.1, BLUE_DARK, 0.12)
    s.rect(0.2, 0.2, 5.6, 2.8, "#5B78E8", 0.08)
    for y in (0.25, 1.65):
        s.rect(0.1, y - 0.12, 5.8, 0.18, BLUE, 0.05)
        x = 0.4
        while x < 5.4:
            kind = rng.randrange(5)
            c = rng.choice([RED, YELLOW, MINT, ORANGE, PURPLE, PINK, WHITE])
            base = y + 0.06
            if kind == 0:  # a block with a letter-ish dot
                w = rng.uniform(0.45, 0.6)
                s.rect(x, base, w, w, c, 0.06, DARK, 0.04)
                s.circle(x + w / 2, base + w / 2, w * 0.22, WHITE)
                x += w + 0.2
            elif kind == 1:  # a ball
                r = rng.uniform(0.25, 0.35)
                s.circle(x + r, base + r, r, c, DARK, 0.04)
                s.ellipse(x + r * 0.7, base + r * 1.35, r * 0.3, r * 0.16, WHITE, opacity=0.7)
                x += 2 * r + 0.2
            elif kind == 2:  # a boxed doll
                s.rect(x, base, 0.55, 1.0, c, 0.06, DARK, 0.04)
                s.rect(x + 0.09, base + 0.1, 0.37, 0.7, "#E8F4FF", 0.04)
                s.circle(x + 0.275, base + 0.6, 0.12, "#FFD7B5")
                s.rect(x + 0.18, base + 0.2, 0.19, 0.3, RED_LIGHT, 0.05)
                x += 0.75
            elif kind == 3:  # a stack of rings
                for k in range(4):
                    w = 0.6 - 0.1 * k
                    s.rect(x + 0.05 * k, base + 0.16 * k, w, 0.15, [RED, YELLOW, MINT, BLUE_LIGHT][k], 0.07, DARK, 0.03)
                s.circle(x + 0.3, base + 0.72, 0.08, RED)
                x += 0.8
            else:  # a little car
                s.rect(x, base + 0.12, 0.8, 0.28, c, 0.1, DARK, 0.04)
                s.rect(x + 0.2, base + 0.38, 0.42, 0.22, c, 0.08, DARK, 0.04)
                for wx in (x + 0.18, x + 0.62):
                    s.circle(wx, base + 0.12, 0.1, DARK)
                x += 1.0
    return save_svg("shelf%d" % seed, s)


def bunting():
    s = svg_box(0, -1.0, 8, 0.2)
    s.path(p1.P("M", (0, 0), "Q", (4, -0.5), (8, 0)), None, DARK, 0.04)
    colors = [RED, YELLOW, BLUE, MINT]
    for i in range(8):
        x = 0.5 + i
        y = -0.25 * math.sin(math.pi * x / 8)
        s.poly([(x - 0.35, y), (x + 0.35, y), (x, y - 0.6)], colors[i % 4], DARK, 0.035)
    return save_svg("bunting", s)


def floor_tiles():
    s = svg_box(0, 0, 4, 5)
    s.rect(0, 0, 4, 5, MINT)
    for i in range(4):
        for j in range(5):
            if (i + j) % 2 == 0:
                s.rect(i, j, 1, 1, MINT_LIGHT)
    return save_svg("floor", s)


def track():
    """The toy train's oval track on the floor, seen from a little above."""
    s = svg_box(-0.6, -0.55, 7.6, 1.4)
    cx, cy, rx, ry = 3.5, 0.42, 3.85, 0.72
    for i in range(36):
        a = 2 * math.pi * i / 36
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        s.rect(x - 0.05, y - 0.14, 0.1, 0.28, WOOD_DARK, 0.03, rotation=-math.degrees(a) + 90)
    for d in (-0.09, 0.09):
        s.ellipse(cx, cy, rx + d, ry + d * 0.6, None, "#8E9AAF", 0.05)
    s.rect(cx - 0.35, cy + ry + 0.05, 0.7, 0.45, RED, 0.08, DARK, 0.04)  # a little station hut at the back
    s.poly([(cx - 0.45, cy + ry + 0.5), (cx + 0.45, cy + ry + 0.5), (cx, cy + ry + 0.8)], YELLOW, DARK, 0.04)
    return save_svg("track", s)


def scenery():
    wallpaper()
    for seed in (1, 2, 3):
        shelf_unit(seed)
    bunting()
    floor_tiles()
    track()
    kids = []
    width = EAST - WEST + 40
    cx = (EAST + WEST) / 2
    kids.append({"id": "wallBase", "name": "Wall", "position": [num(cx), 8.0, 0], "components": [
        {"type": "ShapeRenderer", "fields": {"shape": "Rectangle", "color": CREAM, "sortingOrder": 0,
                                             "size": [num(width), 20]}}]})
    x = WEST - 4
    i = 0
    while x < EAST + 4:
        for j, y in enumerate((2.1, 8.1)):
            kids.append({"id": "paper%d_%d" % (i, j), "name": "Wallpaper %d %d" % (i, j), "position": [num(x + 2), y, 0],
                         "components": [{"type": "SpriteRenderer", "fields": {
                             "sprite": "art/toyshop/scenery/wallpaper.svg", "sortingOrder": 1}}]})
        x += 4
        i += 1
    # Back shelves glide at their own pace: they read as further away than the floor.
    shelves = []
    for k, x in enumerate(range(-24, 28, 7)):
        shelves.append({"id": "shelf%d" % k, "name": "Shelf %d" % k, "position": [x, 2.6 + 0.25 * (k % 2), 0],
                        "components": [{"type": "SpriteRenderer", "fields": {
                            "sprite": "art/toyshop/scenery/shelf%d.svg" % (1 + k % 3), "sortingOrder": 3}}]})
    kids.append({"id": "backShelves", "name": "Back Shelves", "components": [
        {"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxRooftops"}}], "children": shelves})
    for k, x in enumerate(range(-26, 26, 8)):
        kids.append({"id": "bunting%d" % k, "name": "Bunting %d" % k, "position": [x + 4, 5.2, 0], "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "art/toyshop/scenery/bunting.svg", "sortingOrder": 5}}]})
    kids.append({"id": "skirting", "name": "Skirting Board", "position": [num(cx), num(FLOOR_TOP + 0.1), 0],
                 "components": [{"type": "ShapeRenderer", "fields": {"shape": "Rectangle", "color": RED,
                                                                     "sortingOrder": 8, "size": [num(width), 0.35]}}]})
    kids.append({"id": "floorBase", "name": "Floor", "position": [num(cx), -11, 0], "components": [
        {"type": "ShapeRenderer", "fields": {"shape": "Rectangle", "color": MINT, "sortingOrder": 6,
                                             "size": [num(width), num(2 * (FLOOR_TOP + 11))]}}]})
    x = WEST - 4
    i = 0
    while x < EAST + 4:
        kids.append({"id": "tiles%d" % i, "name": "Tiles %d" % i, "position": [num(x + 2), num(FLOOR_TOP - 2.5), 0],
                     "components": [{"type": "SpriteRenderer", "fields": {
                         "sprite": "art/toyshop/scenery/floor.svg", "sortingOrder": 7}}]})
        x += 4
        i += 1
    kids.append({"id": "rug", "name": "Rug", "position": [num(cx), RUG_Y, 0], "components": [
        {"type": "ShapeRenderer", "fields": {"shape": "RoundedRectangle", "color": YELLOW, "cornerRadius": 0.3,
                                             "outlineWidth": 0.08, "outlineColor": ORANGE, "sortingOrder": 9,
                                             "size": [num(EAST - WEST - 1), 1.1]}}]})
    kids.append({"id": "rugStripe", "name": "Rug Stripe", "position": [num(cx), RUG_Y, 0], "components": [
        {"type": "ShapeRenderer", "fields": {"shape": "Rectangle", "color": RED_LIGHT, "sortingOrder": 10,
                                             "size": [num(EAST - WEST - 2), 0.16]}}]})
    kids.append({"id": "track", "name": "Train Track", "position": [num(TRAIN[0] + 2.25), num(TRAIN[1] + 0.78), 0],
                 "components": [{"type": "SpriteRenderer", "fields": {
                     "sprite": "art/toyshop/scenery/track.svg", "sortingOrder": 11}}]})
    # Walls the bird cannot fly into: above the shelves' reach, past both ends and below the floor.
    for bid, name, pos, size in [("ceilingBand", "Ceiling", [0, SKY_LINE + 19.25, 0], [124, 38.5]),
                                 ("westEdge", "West Wall", [WEST - 16.75, 0, 0], [33.5, 80]),
                                 ("eastEdge", "East Wall", [EAST + 16.75, 0, 0], [33.5, 80]),
                                 ("bottomEdge", "Below The Floor", [0, -22.9, 0], [124, 34.2])]:
        kids.append({"id": bid, "name": name, "layer": "Blocking", "position": [num(v) for v in pos],
                     "components": [{"type": "BoxCollider2D", "fields": {"size": size, "isTrigger": True}}]})
    for side, x in (("West", WEST), ("East", EAST)):
        kids.append({"id": "wallEnd" + side, "name": side + " Wall Post", "position": [num(x + (0.3 if side == "West" else -0.3)), 2, 0],
                     "components": [{"type": "ShapeRenderer", "fields": {"shape": "Rectangle", "color": BLUE_DARK,
                                                                         "sortingOrder": 12, "size": [0.6, 20]}}]})
    write_json("prefabs/toyshop/Scenery.json", {"id": "scenery", "name": "Toy Shop Scenery", "children": kids})


# --- ambient: mobiles and balloons --------------------------------------------------------

def make_mobile():
    s = skeleton("mobile")
    s.bone("bar", "root", 0, 0)
    part(s, "string", "root", rrect(0.03, 0.9, 0.015, 0, 0.45, 0, DARK), False)
    part(s, "beam", "bar", rrect(1.8, 0.07, 0.035, 0, 0, 0, WOOD_DARK))
    for i, (x, c) in enumerate(((-0.85, RED), (0.85, BLUE), (0, YELLOW))):
        b = s.bone("hang%d" % i, "bar", x, 0)
        drop = 0.55 if i < 2 else 0.9
        part(s, "thread%d" % i, b, rrect(0.02, drop, 0.01, 0, -drop / 2, 0, DARK), False)
        if i == 2:
            part(s, "star", b, polygon(p1.star_points(0.28, 0.13), 0, -drop - 0.2, 0, c))
        else:
            part(s, "plane%d" % i, b, ellipse(0.55, 0.2, 0, -drop - 0.1, 0, c))
            part(s, "wing%d" % i, b, polygon([(-0.05, 0), (0.12, 0), (-0.1, -0.3)], 0, -drop - 0.1, 0, WHITE))
    a = s.animation("idle", 6)
    a.rotate("bar", p1.wave(6, 7, 1))
    for i in range(3):
        a.rotate("hang%d" % i, p1.wave(6, 10, 2, 0.25 * i))
    return s.write()


def make_balloons():
    s = skeleton("balloons")
    for i, (x, h, c) in enumerate(((-0.35, 1.7, RED), (0.3, 1.9, YELLOW), (0.0, 2.3, BLUE))):
        b = s.bone("b%d" % i, "root", 0, 0, 0)
        part(s, "str%d" % i, b, polygon([(0, 0), (0.015, 0), (x + 0.015, h), (x, h)], 0, 0, 0, DARK), False)
        part(s, "ball%d" % i, b, ellipse(0.62, 0.74, x, h + 0.33, 0, c))
        s.slot("shine%d" % i, b, {"shine%d" % i: ellipse(0.14, 0.2, x - 0.13, h + 0.45, 20, "#FFFFFFAA")})
    part(s, "weight", "root", rrect(0.3, 0.22, 0.06, 0, 0.11, 0, RED_DARK))
    a = s.animation("idle", 4)
    for i in range(3):
        a.rotate("b%d" % i, p1.wave(4, 4 + i, 1, 0.3 * i))
    return s.write()


def ambient():
    kids = []
    for i, (x, y) in enumerate(((-13, 4.6), (-1, 4.9), (11, 4.6))):
        kids.append({"id": "mobile%d" % i, "name": "Mobile %d" % i, "position": [x, y, 0], "components": [
            animator("mobile", 14, timeScale=num(0.85 + 0.12 * i))]})
    for i, x in enumerate((-17.5, 19.0)):
        kids.append({"id": "balloons%d" % i, "name": "Balloons %d" % i, "position": [x, FLOOR_TOP + 0.1, 0], "components": [
            animator("balloons", 13, timeScale=num(0.9 + 0.2 * i))]})
    write_json("prefabs/toyshop/Ambient.json", {"id": "ambient", "name": "Ambient Motion", "children": kids})


# === toys ====================================================================================
# Where each stands (x, floor y).

DOLLHOUSE = (-14.0, -1.9)
JACK = (-10.0, -2.0)
TRAIN = (-6.6, -3.25)
ROCKET = (1.6, -1.9)
TILL = (6.3, -1.9)
HORSE = (10.7, -2.0)
DRUM = (14.9, -2.2)
TEDDY = (18.3, -2.3)
TOPS = (-12.0, -5.3)
WHIRLIGIG = (-1.5, -5.2)
BALLS = (3.7, -0.65)
GIFT = (9.0, -5.25)
TRAIN_RIDE = (3.0, 1.5)  # seconds, units a second: 4.5 units each way


# --- doll's house: three places in turn, lights, doors, chimney ----------------------------

def make_dollhouse():
    s = skeleton("dollhouse")
    s.slot("shadow", "root", {"shadow": ellipse(3.4, 0.22, 0, 0.02, 0, SHADOW)})
    part(s, "wall", "root", rrect(2.8, 2.4, 0.08, 0, 1.2, 0, PINK))
    part(s, "roof", "root", polygon([(-1.65, 2.35), (1.65, 2.35), (0, 3.5)], 0, 0, 0, RED))
    s.bone("chimney", "root", 0.8, 2.8)
    part(s, "chimneyPot", "chimney", rrect(0.32, 0.6, 0.04, 0, 0.1, 0, RED_DARK))
    part(s, "floorLine", "root", rrect(2.8, 0.08, 0.03, 0, 1.25, 0, WOOD_DARK), False)
    windows = [(-0.7, 0.65), (0.75, 0.65), (-0.7, 1.85), (0.75, 1.85)]
    for i, (x, y) in enumerate(windows):
        s.slot("winLine%d" % i, "root", {"winLine%d" % i: rrect(0.74, 0.64, 0.08, x, y, 0, DARK)})
        s.slot("win%d" % i, "root", {"win%d" % i: rrect(0.64, 0.54, 0.06, x, y, 0, WHITE)}, color="#4A5A8AFF")
        s.slot("cross%d" % i, "root", {"cross%d" % i: rrect(0.05, 0.54, 0.02, x, y, 0, WHITE)})
    s.bone("door", "root", -0.08, 0.0)
    s.slot("doorway", "root", {"doorway": rrect(0.5, 0.82, 0.1, 0.17, 0.41, 0, "#5A3B2A")})
    s.slot("door", "door", {"door": rrect(0.5, 0.82, 0.1, 0.25, 0.41, 0, BLUE)})
    s.slot("knob", "door", {"knob": circle(0.08, 0.4, 0.4, YELLOW)})
    s.bone("puff0", "chimney", 0, 0.45)
    s.bone("puff1", "chimney", 0, 0.45)
    for i in range(2):
        s.slot("smoke%d" % i, "puff%d" % i, {"smoke%d" % i: circle(0.3, 0, 0, WHITE)}, color="#FFFFFF00")
    s.bone("flag", "root", 0, 3.5)
    part(s, "pole", "flag", rrect(0.04, 0.5, 0.02, 0, 0.25, 0, DARK), False)
    s.slot("pennant", "flag", {"pennant": polygon([(0.02, 0.5), (0.4, 0.4), (0.02, 0.3)], 0, 0, 0, YELLOW)})
    idle = s.animation("idle", 3)
    idle.rotate("flag", p1.wave(3, 4, 1))
    lights = s.animation("lights", 2.2)
    for i in range(4):
        t = 0.2 + 0.35 * i
        lights.color("win%d" % i, [(0, "#4A5A8AFF"), (t, "#4A5A8AFF"), (t + 0.1, "#FFE27AFF"), (2.2, "#FFE27AFF")])
    doors = s.animation("doors", 2.0)
    doors.scale("door", [(0, 1, 1), (0.3, -0.2, 1, "e"), (1.5, -0.2, 1, "e"), (1.9, 1, 1)])
    for i in range(4):
        doors.color("win%d" % i, [(0, "#FFE27AFF")])
    smoke = s.animation("smoke", 2.4)
    smoke.scale("chimney", [(0, 1, 1), (0.15, 1.15, 0.8, "e"), (0.35, 0.9, 1.2, "e"), (0.55, 1, 1)])
    for i in range(2):
        t0 = 0.3 + 0.6 * i
        smoke.translate("puff%d" % i, [(0, 0, 0), (t0, 0, 0), (t0 + 1.2, 0.5, 1.3, "e")])
        smoke.scale("puff%d" % i, [(0, 0.5, 0.5), (t0, 0.5, 0.5), (t0 + 1.2, 2.0, 2.0)])
        smoke.color("smoke%d" % i, [(0, "#FFFFFF00"), (t0, "#FFFFFF00"), (t0 + 0.15, "#FFFFFFEE"), (t0 + 1.2, "#FFFFFF00")])
    for i in range(4):
        t = 1.6 + 0.2 * i
        smoke.color("win%d" % i, [(0, "#FFE27AFF"), (t, "#FFE27AFF"), (t + 0.1, "#4A5A8AFF")])
    rel = s.write()
    cues(rel, {"lights": [(0.2, "toyshop/ting", 0.6)], "doors": [(0.3, "toyshop/squeak", 0.6)],
               "smoke": [(0.3, "toyshop/toot", 0.7)]})
    return rel


def dollhouse():
    return prefab("DollHouse", {
        "id": "dollhouse", "name": "Doll's House", "layer": "Interactive",
        "components": [
            animator("dollhouse", 30), audio_source(),
            {"type": "AudioHandler", "id": "ding", "fields": {"_audioSource": "dollhouse", "_audio": "sounds/ding.wav"}},
            {"type": "AudioHandler", "id": "pop", "fields": {"_audioSource": "dollhouse", "_audio": "sounds/pop.wav"}},
            {"type": "AudioHandler", "id": "chime", "fields": {"_audioSource": "dollhouse", "_audio": "sounds/chime.wav"}},
            box([3.2, 3.2], [0, 1.6]),
            {"type": "DropInputWithMultiplePosition", "fields": {
                "_zoomValue": 3.6, "_position": ["frontDoor", "upstairs", "garden"],
                "_animationFolder": ["dollhouse#AnimationFolderWithCircleAnimationAndAudio"]}},
            {"type": "AnimationFolderWithCircleAnimationAndAudio", "fields": {
                "_skeletonAnimator": "dollhouse",
                "_animationCells": [{"AnimationRef": ref("dollhouse", "lights"), "PlayerAnimation": bird("wave")},
                                    {"AnimationRef": ref("dollhouse", "doors"), "PlayerAnimation": bird("clap")},
                                    {"AnimationRef": ref("dollhouse", "smoke"), "PlayerAnimation": bird("jump")}],
                "_audioHandlers": ["dollhouse#ding", "dollhouse#pop", "dollhouse#chime"]}}],
        "children": [point("frontDoor", "Front Door", -0.3, 0.05), point("upstairs", "Upstairs", 0.75, 1.3),
                     point("garden", "Garden", 1.1, 0.05),
                     *feedback("dollhouse", "Doll House", [5.2, 5.0], [0, 1.6], 4.3, 1.8, "Star", ["#FFE27A", "#FF8FC800"])]})


# --- jack-in-the-box ----------------------------------------------------------------------

def make_jack():
    s = skeleton("jack")
    s.slot("shadow", "root", {"shadow": ellipse(1.5, 0.16, 0, 0.02, 0, SHADOW)})
    s.bone("spring", "root", 0, 0.9)
    s.bone("head", "spring", 0, 0)
    for i in range(5):
        part(s, "coil%d" % i, "spring", ellipse(0.5, 0.14, 0, 0.12 * i, 0, GREY))
    part(s, "collar", "head", polygon(p1.star_points(0.42, 0.22, 8), 0, 0.75, 0, YELLOW))
    part(s, "face", "head", circle(0.62, 0, 1.0, "#FFE0C2"))
    part(s, "hat", "head", polygon([(-0.3, 1.22), (0.3, 1.22), (0, 1.7)], 0, 0, 0, BLUE))
    part(s, "pom", "head", circle(0.14, 0, 1.72, RED))
    part(s, "nose", "head", circle(0.14, 0, 0.98, RED))
    s.slot("eyes", "head", {"eyes": rrect(0.3, 0.06, 0.03, 0, 1.08, 0, DARK),
                            "eyesOpen": ellipse(0.3, 0.1, 0, 1.08, 0, DARK)})
    s.slot("smile", "head", {"smile": polygon(p1.arc_band(0, 0.95, 0.15, 0.04, 200, 340, 6), 0, 0, 0, DARK)})
    s.bone("lid", "root", -0.55, 1.1)
    part(s, "box", "root", rrect(1.1, 1.1, 0.08, 0, 0.55, 0, RED))
    part(s, "boxStripe", "root", rrect(1.1, 0.18, 0.04, 0, 0.55, 0, YELLOW), False)
    s.slot("boxStar", "root", {"boxStar": polygon(p1.star_points(0.2, 0.09), 0, 0.55, 0, WHITE)})
    part(s, "lidPlate", "lid", rrect(1.16, 0.14, 0.05, 0.58, 0.05, 0, BLUE))
    s.bone("crank", "root", 0.6, 0.55)
    part(s, "crankArm", "crank", rrect(0.08, 0.36, 0.04, 0, 0.16, 0, DARK), False)
    part(s, "crankKnob", "crank", circle(0.13, 0, 0.34, YELLOW))
    idle = s.animation("idle", 2)
    idle.scale("spring", [(0, 1, 0.05)])
    idle.translate("head", [(0, 0, -0.85)])
    idle.rotate("lid", [(0, 0)])
    idle.attach("eyes", [(0, "eyes")])
    idle.rotate("crank", [(0, 0), (2, 0)])
    pop = s.animation("pop", 2.8)
    pop.rotate("crank", [(0, 0), (0.6, -720)])
    pop.rotate("lid", [(0, 0), (0.55, 0), (0.65, 110, "e"), (2.3, 110, "e"), (2.7, 0)])
    pop.scale("spring", [(0, 1, 0.05), (0.55, 1, 0.05), (0.75, 1, 1.3, "e"), (0.95, 1, 0.85, "e"), (1.15, 1, 1.1, "e"),
                         (1.35, 1, 1.0), (2.2, 1, 1.0, "e"), (2.6, 1, 0.05)])
    pop.translate("head", [(0, 0, -0.85), (0.55, 0, -0.85), (0.75, 0, 0.1, "e"), (0.95, 0, -0.1, "e"), (1.15, 0, 0, "e"),
                           (2.2, 0, 0, "e"), (2.6, 0, -0.85)])
    pop.rotate("head", [(0, 0), (0.9, 0), (1.2, 12, "e"), (1.5, -12, "e"), (1.8, 8, "e"), (2.1, 0)])
    pop.attach("eyes", [(0, "eyes"), (0.7, "eyesOpen"), (2.3, "eyes")])
    rel = s.write()
    cues(rel, {"pop": [(0.0, "toyshop/crank", 0.8)]})
    return rel


def jack():
    return prefab("JackInTheBox", {
        "id": "jack", "name": "Jack In The Box", "layer": "Interactive",
        "components": [
            animator("jack", 31), audio_source(0.9), box([1.6, 2.2], [0, 1.0]),
            {"type": "DropInputMultipleAnimationWithLookPosition", "fields": {
                "_zoomValue": 3.2, "_interactivePosition": "standHere", "_position": "lookHere",
                "_animationFolder": ["jack#AnimationFolderWithFinalIdle", "jack#InteractiveFolderOnlyPlayer"]}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "jack", "_animationReference": ref("jack", "pop"), "_idle": ref("jack", "idle")}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": bird("jump")}}],
        "children": [point("standHere", "Stand Here", -0.5, 0.0), point("lookHere", "Look Here", 0.5, 0.8),
                     *feedback("jack", "Jack In The Box", [3.0, 3.4], [0, 1.2], 2.6, 1.4, "Star", ["#FFD23F", "#FF4D6D00"],
                               sound="toyshop/ting")]})


# --- the toy train: carries the bird along its track, there and back -----------------------

def make_train():
    s = skeleton("train")
    s.slot("shadow", "root", {"shadow": ellipse(2.4, 0.16, 0, 0.02, 0, SHADOW)})
    s.bone("body", "root", 0, 0.22)
    part(s, "wagon", "body", rrect(0.9, 0.45, 0.08, -0.62, 0.28, 0, YELLOW))
    part(s, "link", "body", rrect(0.3, 0.06, 0.03, -0.07, 0.12, 0, DARK), False)
    part(s, "cab", "body", rrect(0.55, 0.75, 0.06, 0.25, 0.45, 0, RED))
    part(s, "cabRoof", "body", rrect(0.7, 0.12, 0.05, 0.25, 0.86, 0, BLUE))
    s.slot("cabWindow", "body", {"cabWindow": rrect(0.3, 0.25, 0.05, 0.25, 0.58, 0, "#BFE9FF")})
    part(s, "boiler", "body", rrect(0.6, 0.42, 0.15, 0.78, 0.3, 0, BLUE))
    part(s, "funnel", "body", polygon([(0.78, 0.5), (0.9, 0.5), (0.96, 0.82), (0.72, 0.82)], 0, 0, 0, DARK))
    part(s, "front", "body", polygon([(1.08, 0.1), (1.2, 0.1), (1.08, 0.3)], 0, 0, 0, RED_DARK))
    for i, x in enumerate((-0.85, -0.4, 0.25, 0.8)):
        b = s.bone("wheel%d" % i, "root", x, 0.14)
        part(s, "wheel%d" % i, b, circle(0.26, 0, 0, RED_DARK))
        s.slot("spoke%d" % i, b, {"spoke%d" % i: rrect(0.2, 0.04, 0.02, 0, 0, 0, YELLOW)})
    s.bone("steam", "root", 0.84, 0.95)
    s.slot("steam", "steam", {"steam": circle(0.3, 0, 0, WHITE)}, color="#FFFFFF00")
    idle = s.animation("idle", 2)
    idle.translate("body", [(0, 0, 0), (1, 0, 0.015, "e"), (2, 0, 0)])
    ride = s.animation("ride", 3)
    for i in range(4):
        ride.rotate("wheel%d" % i, [(0, 0), (3, -1080)])
    ride.translate("body", p1.sample(3, lambda t: (0, 0.03 * abs(math.sin(2 * math.pi * 2 * t))), 24))
    ride.translate("steam", [(0, 0, 0), (0.01, 0, 0), (0.75, 0.15, 0.8), (0.76, 0, 0), (1.5, 0.15, 0.8), (1.51, 0, 0),
                             (2.25, 0.15, 0.8), (2.26, 0, 0), (3, 0.15, 0.8)])
    puffs = []
    for k in range(4):
        t0 = 0.75 * k
        puffs += [(t0 + 0.01 * (k > 0), "#FFFFFF00"), (t0 + 0.12, "#FFFFFFEE"), (t0 + 0.75, "#FFFFFF00")]
    ride.color("steam", puffs)
    ride.scale("steam", [(0, 0.6, 0.6), (0.75, 1.6, 1.6), (0.76, 0.6, 0.6), (1.5, 1.6, 1.6), (1.51, 0.6, 0.6),
                         (2.25, 1.6, 1.6), (2.26, 0.6, 0.6), (3, 1.6, 1.6)])
    rel = s.write()
    cues(rel, {"ride": [(0.0, "toyshop/toot", 0.8), (0.7, "toyshop/chuff", 0.6), (1.7, "toyshop/chuff", 0.6)]})
    return rel


def train():
    time, speed = TRAIN_RIDE
    return prefab("Train", {
        "id": "train", "name": "Toy Train", "layer": "Interactive",
        "components": [
            animator("train", 34), audio_source(), box([2.4, 1.5], [0, 0.6]),
            {"type": "ConnectingPlayerDropInput", "fields": {
                "_zoomValue": 3.6, "_interactPosition": "wagonSeat",
                "_animationFolders": ["train#MoveAnimationFolder", "train#AnimationFolderWithFinalIdle",
                                      "train#InteractiveFolderOnlyPlayer"]}},
            {"type": "MoveAnimationFolder", "enabled": False, "fields": {"_time": time, "_speed": speed, "_timeScale": [1]}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "train", "_animationReference": ref("train", "ride"), "_idle": ref("train", "idle")}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": bird("happy")}}],
        "children": [point("wagonSeat", "Wagon Seat", -0.62, 0.72), *train_feedback()]})


def train_feedback():
    parts = feedback("train", "Toy Train", [3.6, 2.4], [0, 0.7], 2.3, 1.1, "Circle", ["#FFFFFF", "#C9D1DE00"],
                     gravity=[0, 0.6], startSize=0.3, endSize=0.5, spread=40)
    parts[-2]["position"][0] = 0.85  # the puffs rise from the funnel, ahead of the rider
    return parts


# --- rocket: a countdown with the bird, then lift-off and a landing -------------------------

def make_rocket():
    s = skeleton("rocket")
    s.slot("shadow", "root", {"shadow": ellipse(1.8, 0.18, 0, 0.02, 0, SHADOW)})
    part(s, "pad", "root", rrect(1.6, 0.22, 0.08, 0, 0.11, 0, GREY))
    part(s, "tower", "root", rrect(0.12, 2.6, 0.05, -0.95, 1.3, 0, BLUE_DARK))
    for i in range(3):
        s.slot("lamp%d" % i, "root", {"lamp%d" % i: circle(0.2, -0.95, 1.4 + 0.45 * i, WHITE)}, color="#8E9AAFFF")
    s.bone("ship", "root", 0, 0.22)
    s.bone("flame", "ship", 0, 0.05)
    s.slot("flame", "flame", {"flame": polygon([(-0.22, 0), (0.22, 0), (0, -0.7)], 0, 0, 0, ORANGE)})
    s.slot("flameIn", "flame", {"flameIn": polygon([(-0.12, 0), (0.12, 0), (0, -0.4)], 0, 0, 0, YELLOW)})
    part(s, "finL", "ship", polygon([(-0.3, 0.2), (-0.62, 0.0), (-0.55, 0.55), (-0.3, 0.8)], 0, 0, 0, RED))
    part(s, "finR", "ship", polygon([(0.3, 0.2), (0.62, 0.0), (0.55, 0.55), (0.3, 0.8)], 0, 0, 0, RED))
    part(s, "hull", "ship", polygon([(-0.34, 0.1), (0.34, 0.1), (0.4, 1.1), (0.25, 1.7), (0, 2.05), (-0.25, 1.7),
                                     (-0.4, 1.1)], 0, 0, 0, WHITE))
    part(s, "nose", "ship", polygon([(-0.25, 1.7), (0.25, 1.7), (0, 2.05)], 0, 0, 0, RED))
    part(s, "window", "ship", circle(0.36, 0, 1.15, BLUE))
    s.slot("glass", "ship", {"glass": circle(0.24, 0, 1.15, "#BFE9FF")})
    part(s, "band", "ship", rrect(0.72, 0.1, 0.04, 0, 0.5, 0, YELLOW), False)
    idle = s.animation("idle", 2)
    idle.scale("flame", [(0, 0, 0)])
    count = s.animation("countdown", 1.2)
    count.scale("flame", [(0, 0, 0)])
    for i in range(3):
        t = 0.2 + 0.35 * i
        count.color("lamp%d" % i, [(0, "#8E9AAFFF"), (t, "#8E9AAFFF"), (t + 0.05, "#FF4D6DFF" if i < 2 else "#7FE0B8FF")])
    count.translate("ship", p1.sample(1.2, lambda t: (0.02 * math.sin(40 * t) * math.sin(math.pi * t / 1.2), 0), 24))
    launch = s.animation("launch", 4.0)
    launch.scale("flame", [(0, 0, 0), (0.15, 0.6, 0.8), (0.3, 1.0, 1.3), (1.9, 1.2, 1.6), (2.4, 0.4, 0.5), (3.3, 0.5, 0.6),
                           (3.7, 0, 0)])
    launch.translate("ship", [(0, 0, 0), (0.3, 0, 0, "e"), (1.8, 0, 7.5, "e"), (2.4, 0, 7.5, "e"), (3.7, 0, 0, "e"),
                              (3.85, 0, -0.05), (4.0, 0, 0)])
    launch.rotate("ship", [(0, 0), (1.8, 0), (2.1, 8, "e"), (2.6, -6, "e"), (3.2, 3, "e"), (3.7, 0)])
    for i in range(3):
        lit = "#FF4D6DFF" if i < 2 else "#7FE0B8FF"
        launch.color("lamp%d" % i, [(0, lit), (0.3, "#7FE0B8FF"), (3.6, "#7FE0B8FF"), (4.0, "#8E9AAFFF")])
    rel = s.write()
    cues(rel, {"countdown": [(0.2, "pop", 0.4), (0.55, "pop", 0.4), (0.9, "ding", 0.5)],
               "launch": [(3.7, "thump", 0.6)]})
    return rel


def rocket():
    return prefab("Rocket", {
        "id": "rocket", "name": "Rocket", "layer": "Interactive",
        "components": [
            animator("rocket", 33), audio_source(0.9),
            {"type": "AudioHandler", "fields": {"_audioSource": "rocket", "_audio": "sounds/toyshop/blast.wav"}},
            box([1.8, 2.6], [0, 1.2]),
            {"type": "DropInputComplicatedInteractive", "fields": {
                "_zoomValue": 3.8, "_lookAtPosition": "padCentre", "_collider": "rocket", "_interactivePosition": "padSide",
                "_firstAnimation": ["rocket#AnimationFolderWithPlayerInteractive"],
                "_secondAnimation": ["rocket#AnimationFolderWithFinalIdle", "rocket#InteractiveFolderOnlyPlayer"],
                "_audioHandler": "rocket"}},
            {"type": "AnimationFolderWithPlayerInteractive", "fields": {
                "_skeletonAnimator": "rocket", "_playerAnimation": bird("clap"),
                "_animationReference": ref("rocket", "countdown"), "_animationScale": 1}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "rocket", "_animationReference": ref("rocket", "launch"), "_idle": ref("rocket", "idle")}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": bird("wave")}}],
        "children": [point("padSide", "Pad Side", -1.5, 0.0), point("padCentre", "Pad Centre", 0.5, 1.0),
                     *feedback("rocket", "Rocket", [3.2, 3.8], [0, 1.3], 2.9, 0.2, "Circle", ["#FFD23F", "#FF4D6D00"],
                               direction=-90, gravity=[0, 1.0])]})


# --- till on its counter: three tricks in turn ---------------------------------------------

def make_till():
    s = skeleton("till")
    s.slot("shadow", "root", {"shadow": ellipse(2.8, 0.2, 0, 0.02, 0, SHADOW)})
    part(s, "counter", "root", rrect(2.4, 1.2, 0.1, 0, 0.6, 0, WOOD))
    part(s, "counterTop", "root", rrect(2.6, 0.16, 0.06, 0, 1.2, 0, RED))
    part(s, "panel", "root", rrect(1.8, 0.7, 0.08, 0, 0.6, 0, WOOD_DARK), False)
    s.slot("panelStar", "root", {"panelStar": polygon(p1.star_points(0.22, 0.1), 0, 0.6, 0, YELLOW)})
    s.bone("drawer", "root", 0.1, 1.38)
    part(s, "drawerBox", "drawer", rrect(1.3, 0.2, 0.05, 0, 0, 0, YELLOW_DARK))
    s.slot("coins", "drawer", {"coins": rrect(0.8, 0.08, 0.04, 0, 0.06, 0, "#FFE27A")})
    s.bone("body", "root", 0.1, 1.5)
    part(s, "tillBody", "body", polygon([(-0.65, 0), (0.65, 0), (0.5, 0.7), (-0.5, 0.7)], 0, 0, 0, MINT_DARK))
    part(s, "screen", "body", rrect(0.6, 0.26, 0.05, 0, 0.88, 0, BLUE))
    s.slot("screenGlow", "body", {"screenGlow": rrect(0.48, 0.16, 0.04, 0, 0.88, 0, WHITE)}, color="#9FE8FFFF")
    for i in range(3):
        for j in range(2):
            part(s, "key%d%d" % (i, j), "body", rrect(0.22, 0.12, 0.04, -0.3 + 0.3 * i, 0.2 + 0.2 * j, 0,
                                                    [RED, YELLOW, WHITE][i]), False)
    s.bone("receipt", "body", 0.0, 1.0)
    s.slot("paper", "receipt", {"paper": rrect(0.36, 0.5, 0.03, 0, -0.25, 0, WHITE)})
    s.bone("bell", "root", 1.05, 1.28)
    part(s, "bellBase", "bell", rrect(0.36, 0.06, 0.03, 0, 0.03, 0, DARK), False)
    part(s, "bellDome", "bell", ellipse(0.3, 0.26, 0, 0.15, 0, YELLOW))
    idle = s.animation("idle", 2)
    idle.translate("drawer", [(0, 0, 0)])
    idle.scale("receipt", [(0, 1, 0.0)])
    idle.color("screenGlow", [(0, "#9FE8FFFF"), (1, "#C8F3FFFF", "e"), (2, "#9FE8FFFF")])
    ring = s.animation("ring", 1.6)
    ring.translate("drawer", [(0, 0, 0), (0.15, 0.6, 0, "e"), (1.2, 0.6, 0, "e"), (1.5, 0, 0)])
    ring.translate("body", [(0, 0, 0), (0.08, 0, 0.06), (0.18, 0, 0)])
    ring.scale("receipt", [(0, 1, 0)])
    ring.color("screenGlow", [(0, "#9FE8FFFF"), (0.1, "#FFE27AFF"), (1.4, "#FFE27AFF"), (1.6, "#9FE8FFFF")])
    printing = s.animation("print", 1.8)
    printing.scale("receipt", [(0, 1, 0), (1.0, 1, 1.8, "e"), (1.4, 1, 1.8), (1.8, 1, 0)])
    printing.rotate("receipt", [(0, 0), (1.0, 0), (1.2, 8, "e"), (1.4, -6, "e"), (1.6, 0)])
    bell = s.animation("bell", 1.4)
    bell.scale("receipt", [(0, 1, 0)])
    bell.scale("bell", [(0, 1, 1), (0.1, 1.2, 0.7, "e"), (0.25, 0.9, 1.2, "e"), (0.45, 1, 1)])
    bell.rotate("bell", [(0, 0), (0.3, 0), (0.45, 10), (0.6, -10), (0.75, 6), (0.9, 0)])
    rel = s.write()
    return rel


def till():
    return prefab("Till", {
        "id": "till", "name": "Till", "layer": "Interactive",
        "components": [
            animator("till", 32), audio_source(0.9),
            {"type": "AudioHandler", "id": "kaching", "fields": {"_audioSource": "till", "_audio": "sounds/toyshop/kaching.wav"}},
            {"type": "AudioHandler", "id": "print", "fields": {"_audioSource": "till", "_audio": "sounds/scrape.wav"}},
            {"type": "AudioHandler", "id": "bell", "fields": {"_audioSource": "till", "_audio": "sounds/ding.wav"}},
            box([2.6, 2.4], [0, 1.2]),
            {"type": "DropInputMultipleAnimation", "fields": {
                "_zoomValue": 3.4, "_interactivePosition": "counterTop",
                "_animationFolder": ["till#AnimationFolderWithCircleAnimationAndAudio"]}},
            {"type": "AnimationFolderWithCircleAnimationAndAudio", "fields": {
                "_skeletonAnimator": "till",
                "_animationCells": [{"AnimationRef": ref("till", "ring"), "PlayerAnimation": bird("clap")},
                                    {"AnimationRef": ref("till", "print"), "PlayerAnimation": bird("happy")},
                                    {"AnimationRef": ref("till", "bell"), "PlayerAnimation": bird("headbutt")}],
                "_audioHandlers": ["till#kaching", "till#print", "till#bell"]}}],
        "children": [point("counterTop", "Counter Top", -1.0, 1.28),
                     *feedback("till", "Till", [4.2, 3.8], [0, 1.4], 3.5, 2.2, "Circle", ["#FFE27A", "#F0B01E00"],
                               gravity=[0, -3.0])]})


# --- rocking horse: the bird rides it for a while, faster each time -----------------------

def make_horse():
    s = skeleton("horse")
    s.slot("shadow", "root", {"shadow": ellipse(2.2, 0.18, 0, 0.02, 0, SHADOW)})
    # The rock turns about the saddle, so the rider stays put while the rockers swing.
    s.bone("rock", "root", 0, 1.05)
    part(s, "rocker", "rock", polygon(p1.arc_band(0, 1.13, 2.1, 0.16, 235, 305, 12), 0, 0, 0, RED))
    for x in (-0.45, 0.45):
        part(s, "leg%d" % (x > 0), "rock", rrect(0.14, 0.62, 0.06, x, -0.55, 0, WOOD_DARK))
    part(s, "body", "rock", ellipse(1.25, 0.55, 0, -0.1, 0, WOOD))
    part(s, "tail", "rock", ellipse(0.2, 0.5, -0.7, -0.05, 30, "#8A5A3B"))
    part(s, "mane", "rock", polygon([(0.22, 0.12), (0.42, 0.82), (0.62, 0.88), (0.42, 0.05)], 0, 0, 0, "#8A5A3B"))
    part(s, "neck", "rock", polygon([(0.3, 0.1), (0.66, -0.08), (0.92, 0.55), (0.52, 0.78)], 0, 0, 0, WOOD))
    part(s, "ear", "rock", polygon([(0.6, 0.82), (0.66, 1.06), (0.76, 0.8)], 0, 0, 0, WOOD))
    part(s, "head", "rock", ellipse(0.62, 0.34, 0.85, 0.66, -30, WOOD))
    s.slot("eye", "rock", {"eye": circle(0.08, 0.8, 0.76, DARK)})
    s.slot("nostril", "rock", {"nostril": circle(0.05, 1.06, 0.5, DARK)})
    part(s, "saddle", "rock", rrect(0.55, 0.14, 0.06, -0.05, 0.16, 0, BLUE))
    part(s, "blanket", "rock", rrect(0.5, 0.3, 0.05, -0.05, 0.02, 0, YELLOW), False)
    idle = s.animation("idle", 3)
    idle.rotate("rock", p1.wave(3, 1.5, 1))
    rock = s.animation("rock", 1.0)
    rock.rotate("rock", [(0, 0), (0.25, 9, "e"), (0.75, -9, "e"), (1.0, 0)])
    return s.write()


def horse():
    return prefab("RockingHorse", {
        "id": "horse", "name": "Rocking Horse", "layer": "Interactive",
        "components": [
            animator("horse", 32), audio_source(0.8),
            {"type": "AudioHandler", "id": "slow", "fields": {"_audioSource": "horse", "_audio": "sounds/toyshop/creak.wav"}},
            {"type": "AudioHandler", "id": "quick", "fields": {"_audioSource": "horse", "_audio": "sounds/boing.wav"}},
            {"type": "AudioHandler", "id": "gallop", "fields": {"_audioSource": "horse", "_audio": "sounds/tada.wav"}},
            box([2.0, 2.0], [0, 0.9]),
            {"type": "DropInputMultipleAnimationWithLookPosition", "fields": {
                "_zoomValue": 3.2, "_interactivePosition": "saddle", "_position": "mane",
                "_animationFolder": ["horse#LoopAnimationFolderWithIdleAndSacle", "horse#InteractiveFolderOnlyPlayer"]}},
            {"type": "LoopAnimationFolderWithIdleAndSacle", "fields": {
                "_skeletonAnimator": "horse", "_idleAnimation": ref("horse", "idle"),
                "_interactiveAnimation": ref("horse", "rock"), "_audioHandlers": ["horse#slow", "horse#quick", "horse#gallop"],
                "_time": 3, "_timeScales": [1, 1.4, 1.8]}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": bird("happy")}}],
        "children": [point("saddle", "Saddle", -0.05, 1.27), point("mane", "Mane", 1.0, 1.3),
                     *feedback("horse", "Rocking Horse", [3.4, 3.4], [0, 1.1], 3.0, 1.4, "Star", ["#FFFFFF", "#FFD23F00"])]})


# --- drum: the bird plays it, a different way each time ------------------------------------

def make_drum():
    s = skeleton("drum")
    s.slot("shadow", "root", {"shadow": ellipse(1.5, 0.16, 0, 0.02, 0, SHADOW)})
    s.bone("drum", "root", 0, 0)
    part(s, "shell", "drum", rrect(1.2, 0.8, 0.1, 0, 0.45, 0, RED))
    for i in range(4):
        x = -0.45 + 0.3 * i
        part(s, "zig%d" % i, "drum", polygon([(x, 0.12), (x + 0.15, 0.78), (x + 0.3, 0.12)], 0, 0, 0, YELLOW), False)
    part(s, "rimLow", "drum", rrect(1.28, 0.12, 0.06, 0, 0.08, 0, BLUE))
    s.bone("skin", "drum", 0, 0.85)
    part(s, "rimTop", "skin", ellipse(1.3, 0.34, 0, 0, 0, BLUE))
    s.slot("skin", "skin", {"skin": ellipse(1.12, 0.24, 0, 0.01, 0, CREAM)})
    for i, (x, a) in enumerate(((-0.25, 35), (0.25, -35))):
        b = s.bone("stick%d" % i, "skin", x, 0.05, a)
        part(s, "stick%d" % i, b, rrect(0.06, 0.6, 0.03, 0, 0.3, 0, WOOD_DARK), False)
        part(s, "tip%d" % i, b, circle(0.12, 0, 0.6, WHITE))
    idle = s.animation("idle", 2)
    idle.scale("skin", [(0, 1, 1)])
    bang = s.animation("bang", 1.0)
    bang.scale("skin", [(0, 1, 1), (0.1, 1.05, 0.5, "e"), (0.3, 1, 1.1, "e"), (0.5, 1, 1)])
    bang.scale("drum", [(0, 1, 1), (0.1, 1.06, 0.92, "e"), (0.3, 0.98, 1.03, "e"), (0.5, 1, 1)])
    bang.translate("stick0", [(0, 0, 0), (0.1, 0, 0.5, "e"), (0.3, 0, 0)])
    roll = s.animation("roll", 1.2)
    roll.scale("skin", p1.sample(1.2, lambda t: (1, 1 - 0.25 * abs(math.sin(2 * math.pi * 5 * t))), 24))
    roll.rotate("stick0", p1.sample(1.2, lambda t: 15 * math.sin(2 * math.pi * 5 * t), 24))
    roll.rotate("stick1", p1.sample(1.2, lambda t: -15 * math.sin(2 * math.pi * 5 * t + math.pi), 24))
    hop = s.animation("hop", 1.0)
    hop.translate("drum", [(0, 0, 0), (0.2, 0, 0.35, "e"), (0.4, 0, 0, "e"), (0.5, 0, 0.1, "e"), (0.6, 0, 0)])
    hop.scale("drum", [(0, 1, 1), (0.4, 1, 1), (0.45, 1.1, 0.85), (0.6, 1, 1)])
    return s.write()


def drum():
    return prefab("Drum", {
        "id": "drum", "name": "Toy Drum", "layer": "Interactive",
        "components": [
            animator("drum", 32), audio_source(0.9),
            {"type": "AudioHandler", "id": "thump", "fields": {"_audioSource": "drum", "_audio": "sounds/thump.wav"}},
            {"type": "AudioHandler", "id": "roll", "fields": {"_audioSource": "drum", "_audio": "sounds/toyshop/drumroll.wav"}},
            {"type": "AudioHandler", "id": "boing", "fields": {"_audioSource": "drum", "_audio": "sounds/boing.wav"}},
            box([1.6, 1.6], [0, 0.7]),
            {"type": "DropInputMultipleAnimation", "fields": {
                "_zoomValue": 3.0, "_interactivePosition": "drummer",
                "_animationFolder": ["drum#AnimationFolderWithRandomPlayerAnimation"]}},
            {"type": "AnimationFolderWithRandomPlayerAnimation", "fields": {
                "_skeletonAnimator": "drum",
                "_animationCells": [{"AnimationRef": ref("drum", "bang"), "PlayerAnimation": bird("headbutt")},
                                    {"AnimationRef": ref("drum", "roll"), "PlayerAnimation": bird("clap")},
                                    {"AnimationRef": ref("drum", "hop"), "PlayerAnimation": bird("kick")}],
                "_audioHandlers": ["drum#thump", "drum#roll", "drum#boing"]}}],
        "children": [point("drummer", "Drummer", -0.95, 0.0),
                     *feedback("drum", "Toy Drum", [3.0, 2.8], [0, 0.8], 2.0, 1.0, "Square", ["#FF4D6D", "#3A5BD900"])]})


# --- teddy: turns to the bird and waves (acts by itself) ----------------------------------

def make_teddy():
    s = skeleton("teddy")
    s.slot("shadow", "root", {"shadow": ellipse(1.3, 0.14, 0, 0.02, 0, SHADOW)})
    s.bone("body", "root", 0, 0.5)
    s.bone("head", "body", 0.05, 0.62)
    s.bone("arm", "body", 0.32, 0.3)
    brown, light = "#B9784A", "#E8C39E"
    for x in (-0.25, 0.25):
        part(s, "foot%d" % (x > 0), "root", ellipse(0.36, 0.24, x, 0.12, 0, brown))
    part(s, "belly", "body", ellipse(0.8, 0.9, 0, 0.05, 0, brown))
    s.slot("tummy", "body", {"tummy": ellipse(0.46, 0.5, 0, 0.0, 0, light)})
    part(s, "armL", "body", ellipse(0.24, 0.5, -0.38, 0.15, -20, brown))
    part(s, "armR", "arm", ellipse(0.24, 0.5, 0.0, 0.15, 20, brown))
    for x in (-0.26, 0.26):
        part(s, "ear%d" % (x > 0), "head", circle(0.24, x, 0.28, brown))
    part(s, "face", "head", circle(0.7, 0, 0, brown))
    s.slot("muzzle", "head", {"muzzle": ellipse(0.32, 0.24, 0.04, -0.1, 0, light)})
    s.slot("nose", "head", {"nose": ellipse(0.12, 0.08, 0.05, -0.05, 0, DARK)})
    s.slot("eyes", "head", {"eyes": polygon([(-0.18, 0.1), (-0.1, 0.1), (-0.1, 0.16), (-0.18, 0.16)], 0, 0, 0, DARK),
                            "eyesHappy": polygon(p1.arc_band(-0.14, 0.08, 0.05, 0.025, 20, 160, 6), 0, 0, 0, DARK)})
    s.slot("eye2", "head", {"eye2": polygon([(0.16, 0.1), (0.24, 0.1), (0.24, 0.16), (0.16, 0.16)], 0, 0, 0, DARK)})
    s.slot("bow", "head", {"bow": polygon([(-0.15, -0.38), (0.15, -0.3), (0.15, -0.46), (-0.15, -0.38),
                                            (-0.45, -0.3), (-0.45, -0.46)], 0.15, 0, 0, RED)})
    idle = s.animation("idle", 3)
    idle.rotate("head", p1.wave(3, 3, 1))
    idle.scale("body", [(0, 1, 1, "e"), (1.5, 1.02, 0.98, "e"), (3, 1, 1)])
    wave = s.animation("wave", 2.4)
    wave.rotate("arm", [(0, 0), (0.3, 130, "e"), (0.6, 100, "e"), (0.9, 140, "e"), (1.2, 100, "e"), (1.5, 140, "e"),
                        (2.0, 0, "e")])
    wave.rotate("head", [(0, 0), (0.4, 10, "e"), (1.8, 10, "e"), (2.2, 0)])
    wave.translate("body", [(0, 0, 0), (0.2, 0, 0.15, "e"), (0.4, 0, 0, "e"), (1.9, 0, 0), (2.05, 0, 0.1, "e"),
                            (2.2, 0, 0)])
    wave.attach("eyes", [(0, "eyes"), (0.15, "eyesHappy"), (2.2, "eyes")])
    rel = s.write()
    cues(rel, {"wave": [(0.1, "toyshop/squeak", 0.7)]})
    return rel


def teddy():
    return prefab("Teddy", {
        "id": "teddy", "name": "Teddy", "layer": "Interactive",
        "components": [
            animator("teddy", 32), audio_source(0.8), box([1.1, 1.7], [0, 0.8]),
            {"type": "SimpleAnimationWithRotate", "fields": {
                "_animationFolder": "teddy#AnimationFolderWithFinalIdle", "_isCurrentAnimationStartByRighteSidePlayer": True}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "teddy", "_animationReference": ref("teddy", "wave"), "_idle": ref("teddy", "idle")}}],
        "children": [*feedback("teddy", "Teddy", [2.3, 2.6], [0, 0.9], 2.0, 1.0, "Circle", ["#FF8FC8", "#FF4D6D00"])]})


# --- spinning tops (act by themselves) ----------------------------------------------------

def make_tops():
    s = skeleton("tops")
    tops = [(-0.6, RED, YELLOW), (0.55, BLUE, MINT)]
    for i, (x, c, stripe) in enumerate(tops):
        s.slot("shadow%d" % i, "root", {"shadow%d" % i: ellipse(0.8, 0.12, x, 0.02, 0, SHADOW)})
        b = s.bone("top%d" % i, "root", x, 0.0)
        part(s, "handle%d" % i, b, rrect(0.1, 0.3, 0.04, 0, 0.95, 0, WOOD_DARK))
        part(s, "body%d" % i, b, polygon([(-0.45, 0.55), (0, 0.85), (0.45, 0.55), (0.08, 0.03), (-0.08, 0.03)], 0, 0, 0, c))
        s.bone("stripes%d" % i, b, 0, 0)
        for k in range(3):
            s.slot("stripe%d%d" % (i, k), "stripes%d" % i,
                   {"stripe%d%d" % (i, k): rrect(0.12, 0.14, 0.05, -0.28 + 0.28 * k, 0.52, 0, stripe)})
    idle = s.animation("idle", 2)
    for i in range(2):
        idle.rotate("top%d" % i, [(0, 0)])
    spin = s.animation("spin", 2.6)
    for i in range(2):
        sign = 1 if i else -1
        spin.rotate("top%d" % i, p1.sample(2.6, lambda t, i=i: 8 * math.sin(2 * math.pi * (1.5 * t + 0.3 * i)) *
                                           math.sin(math.pi * t / 2.6), 26))
        spin.translate("top%d" % i, p1.sample(2.6, lambda t, sign=sign: (sign * 0.25 * math.sin(math.pi * t / 2.6), 0), 13))
        spin.translate("stripes%d" % i, p1.cycle(0.26, 0, lambda u: (0.28 * u, 0), 4, 0, 2.6))
    rel = s.write()
    cues(rel, {"spin": [(0.0, "toyshop/whirr", 0.7)]})
    return rel


def tops():
    return prefab("Tops", {
        "id": "tops", "name": "Spinning Tops", "layer": "Interactive",
        "components": [
            animator("tops", 47), audio_source(0.8), box([2.0, 1.2], [0, 0.5]),
            {"type": "SimpleSkeletonAnimator", "fields": {"_animationFolder": "tops#AnimationFolderWithFinalIdle"}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "tops", "_animationReference": ref("tops", "spin"), "_idle": ref("tops", "idle")}}],
        "children": [*feedback("tops", "Spinning Tops", [2.8, 2.0], [0, 0.6], 1.5, 0.5, "Star", ["#FFD23F", "#9B7BF700"])]})


# --- whirligig: spins for a while when touched ---------------------------------------------

def make_whirligig():
    s = skeleton("whirligig_stick")
    s.slot("shadow", "root", {"shadow": ellipse(0.5, 0.08, 0, 0.01, 0, SHADOW)})
    part(s, "stick", "root", rrect(0.09, 1.3, 0.04, 0, 0.65, 0, WOOD_DARK))
    s.animation("idle", 1)
    s.write()
    w = skeleton("whirligig")
    for i, c in enumerate((RED, YELLOW, BLUE, MINT, ORANGE, PURPLE)):
        a = math.radians(60 * i)
        pts = [(0, 0), (0.5 * math.cos(a - 0.35), 0.5 * math.sin(a - 0.35)), (0.5 * math.cos(a + 0.2), 0.5 * math.sin(a + 0.2))]
        part(w, "vane%d" % i, "root", polygon(pts, 0, 0, 0, c))
    part(w, "hub", "root", circle(0.16, 0, 0, WHITE))
    w.animation("idle", 1)
    return w.write()


def whirligig():
    return prefab("Whirligig", {
        "id": "whirligig", "name": "Whirligig",
        "components": [animator("whirligig_stick", 45, None)],
        "children": [
            {"id": "wheel", "name": "Wheel", "layer": "Interactive", "position": [0, 1.3, 0], "components": [
                animator("whirligig", 46, None),
                {"type": "CircleCollider2D", "fields": {"radius": 0.55, "isTrigger": True}},
                {"type": "RotateInteractuve", "enabled": False, "fields": {"_time": 3.0, "_rotatePower": -480}}]},
            p3.effect("wheel", 1.3, "Star", ["#FFFFFF", "#FFD23F00"], 10, True),
            p3.sound("wheel", "toyshop/whirr", 0.5)]})


# --- bouncy balls on a low shelf: they drop into the toy box or onto the floor --------------

def make_ball():
    s = skeleton("ball")
    part(s, "ball", "root", circle(0.42, 0, 0, WHITE))
    s.slot("band", "root", {"band": rrect(0.42, 0.08, 0.04, 0, 0, 0, "#FFFFFF99")})
    s.slot("shine", "root", {"shine": ellipse(0.12, 0.07, -0.09, 0.1, 30, "#FFFFFFCC")})
    a = s.animation("idle", 2)
    a.rotate("root", [(0, -5, "e"), (1, 5, "e"), (2, -5)])
    return s.write()


def make_toybox():
    s = skeleton("toybox")
    s.slot("shadow", "root", {"shadow": ellipse(1.5, 0.14, 0, 0.02, 0, SHADOW)})
    part(s, "back", "root", rrect(1.3, 0.2, 0.06, 0, 0.8, 0, BLUE_DARK))
    part(s, "box", "root", rrect(1.3, 0.8, 0.08, 0, 0.4, 0, BLUE))
    part(s, "label", "root", rrect(0.7, 0.3, 0.06, 0, 0.42, 0, YELLOW))
    s.slot("star", "root", {"star": polygon(p1.star_points(0.12, 0.05), 0, 0.42, 0, RED)})
    s.animation("idle", 1)
    return s.write()


def make_lowshelf():
    s = skeleton("lowshelf")
    part(s, "plank", "root", rrect(2.4, 0.16, 0.05, 0, 0, 0, BLUE))
    for x in (-1.0, 1.0):
        part(s, "bracket%d" % (x > 0), "root", polygon([(x - 0.1, -0.06), (x + 0.1, -0.06), (x, -0.4)], 0, 0, 0, BLUE_DARK))
    s.animation("idle", 1)
    return s.write()


BALL_COLORS = [RED, YELLOW, BLUE_LIGHT]


def balls():
    kids = [{"id": "shelfBoard", "name": "Low Shelf", "position": [0, -0.1, 0], "components": [animator("lowshelf", 40, None)]}]
    for i, x in enumerate((-0.75, 0.0, 0.75)):
        kids.append({"id": "ball%d" % i, "name": "Ball %d" % i, "layer": "Interactive", "position": [num(x), 0.2, 0],
                     "components": [
                         animator("ball", 47, "idle", color=BALL_COLORS[i], timeScale=num(0.9 + 0.1 * i)),
                         {"type": "CircleCollider2D", "fields": {"radius": 0.25, "isTrigger": True, "density": 5.5}},
                         {"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic", "gravityScale": 0}},
                         {"type": "FallInteractive", "enabled": False, "fields": {"_rigidbody": "ball%d" % i,
                                                                                   "_rotateValue": 360}}],
                     "children": [
                         dict(p3.effect("ball%d" % i, 0, "Star", ["#FFFFFF", "#FFD23F00"], 6, True), id="sparks%d" % i),
                         dict(p3.sound("ball%d" % i, "boing", 0.5), id="ballSound%d" % i)]})
        for c in kids[-1]["children"]:
            for comp in c["components"]:
                for key in ("_particleSystem", "_audioSource"):
                    if key in comp["fields"]:
                        comp["fields"][key] = c["id"]
    kids.append({"id": "toybox", "name": "Toy Box", "position": [0.6, -2.75, 0], "components": [
        animator("toybox", 42, None), box([1.0, 0.3], [0, 0.75]), {"type": "FallInteractiveDestroyer"}]})
    kids.append({"id": "floorCatch", "name": "Floor Under The Shelf", "position": [-0.6, -2.8, 0], "components": [
        box([1.6, 0.3], [0, 0]), {"type": "DestroybleFallItems"}]})
    return prefab("Balls", {"id": "balls", "name": "Bouncy Balls", "children": kids})


# --- gift box: opens once, for the whole visit -------------------------------------------

def make_gift():
    s = skeleton("gift")
    s.slot("shadow", "root", {"shadow": ellipse(1.2, 0.14, 0, 0.02, 0, SHADOW)})
    part(s, "box", "root", rrect(0.9, 0.7, 0.06, 0, 0.35, 0, MINT))
    part(s, "ribbonV", "root", rrect(0.16, 0.7, 0.03, 0, 0.35, 0, RED), False)
    s.bone("lid", "root", 0, 0.72)
    part(s, "lidBox", "lid", rrect(1.0, 0.2, 0.06, 0, 0.0, 0, MINT_DARK))
    part(s, "lidRibbon", "lid", rrect(0.16, 0.2, 0.03, 0, 0, 0, RED), False)
    part(s, "bowL", "lid", ellipse(0.3, 0.18, -0.14, 0.16, 25, RED))
    part(s, "bowR", "lid", ellipse(0.3, 0.18, 0.14, 0.16, -25, RED))
    s.bone("surprise", "root", 0, 0.5)
    for i, (c, a) in enumerate(((YELLOW, -30), (BLUE, 0), (PINK, 30), (ORANGE, 60), (PURPLE, -60))):
        b = s.bone("streamer%d" % i, "surprise", 0, 0, a)
        s.slot("streamer%d" % i, b, {"streamer%d" % i: rrect(0.08, 0.5, 0.04, 0, 0.25, 0, c)}, setup=None)
    s.slot("starPop", "surprise", {"starPop": polygon(p1.star_points(0.3, 0.14), 0, 0.6, 0, YELLOW)}, setup=None)
    idle = s.animation("idle", 2)
    idle.scale("root", [(0, 1, 1, "e"), (1, 1.03, 0.97, "e"), (2, 1, 1)])
    opening = s.animation("open", 2.0)
    opening.scale("root", [(0, 1, 1), (0.15, 1.1, 0.85, "e"), (0.3, 0.95, 1.08, "e"), (0.45, 1, 1)])
    opening.translate("lid", [(0, 0, 0), (0.3, 0, 0), (0.6, 0.5, 0.9, "e"), (1.0, 0.9, -0.6, "e"), (2.0, 0.9, -0.6)])
    opening.rotate("lid", [(0, 0), (0.3, 0), (1.0, -100, "e")])
    for i in range(5):
        opening.attach("streamer%d" % i, [(0, None), (0.35, "streamer%d" % i)])
        opening.scale("streamer%d" % i, [(0, 1, 0), (0.35, 1, 0.1), (0.8, 1, 2.0, "e"), (2.0, 1, 1.6)])
    opening.attach("starPop", [(0, None), (0.4, "starPop")])
    opening.translate("surprise", [(0, 0, 0), (0.4, 0, 0), (0.8, 0, 0.4, "e"), (2.0, 0, 0.3)])
    opened = s.animation("opened", 3)
    opened.translate("lid", [(0, 0.9, -0.6)])
    opened.rotate("lid", [(0, -100)])
    for i in range(5):
        opened.attach("streamer%d" % i, [(0, "streamer%d" % i)])
        opened.scale("streamer%d" % i, [(0, 1, 1.6, "e"), (1.5, 1, 1.4, "e"), (3, 1, 1.6)])
    opened.attach("starPop", [(0, "starPop")])
    opened.translate("surprise", [(0, 0, 0.3)])
    opened.rotate("surprise", [(0, 0, "e"), (0.75, 5, "e"), (2.25, -5, "e"), (3, 0)])
    rel = s.write()
    cues(rel, {"open": [(0.05, "toyshop/unwrap", 0.8)]})
    return rel


def gift():
    return prefab("Gift", {
        "id": "gift", "name": "Gift Box", "layer": "Interactive",
        "components": [
            animator("gift", 46), audio_source(0.8),
            {"type": "CircleCollider2D", "fields": {"radius": 0.45, "offset": [0, 0.45], "isTrigger": True}},
            {"type": "SimpleOneTimeInteractiveWithFolder", "fields": {"_animationFolders": ["gift#AnimationFolderWithFinalIdle"]}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "gift", "_animationReference": ref("gift", "open"), "_idle": ref("gift", "opened")}}]})


# --- the rug: the bird walks on it -------------------------------------------------------

def rug_floor():
    x0, x1 = WEST + 0.8, EAST - 0.8
    lift, band = 0.6, 0.1
    y = RUG_Y + lift
    return write_json("prefabs/toyshop/RugFloor.json", {
        "id": "rugFloor", "name": "Rug Floor", "components": [
            {"type": "PolygonCollider2D", "fields": {"points": [[num(x0), num(y + band)], [num(x1), num(y + band)],
                                                                [num(x1), num(y - band)], [num(x0), num(y - band)]],
                                                     "isTrigger": True}},
            {"type": "Floor"}]})


# === the scene ================================================================================

PLACED = [("toyshop/DollHouse", "dollHouse", DOLLHOUSE), ("toyshop/JackInTheBox", "jackInTheBox", JACK),
          ("toyshop/Train", "train", TRAIN), ("toyshop/Rocket", "rocket", ROCKET), ("toyshop/Till", "till", TILL),
          ("toyshop/RockingHorse", "rockingHorse", HORSE), ("toyshop/Drum", "drum", DRUM),
          ("toyshop/Teddy", "teddy", TEDDY), ("toyshop/Tops", "tops", TOPS), ("toyshop/Whirligig", "whirligig", WHIRLIGIG),
          ("toyshop/Balls", "balls", BALLS), ("toyshop/Gift", "gift", GIFT, 1.4), ("toyshop/RugFloor", "rugFloor", None)]


def scene():
    lines = ['{', '  "objects": [',
             '    {"id": "camera", "name": "Main Camera", "position": [0, 0, -10],',
             '     "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": "%s"}}]},' % CREAM,
             '    {"prefab": "toyshop/Scenery", "id": "scenery"},',
             '    {"prefab": "toyshop/Ambient", "id": "ambient"},',
             '    {"prefab": "Gameplay", "id": "gameplay", "overrides": {"bird": {"position": [-16.6, -3.4, 0]},',
             '     "followCamera": {"components": {"VirtualCamera": {"bounds": {"enabled": true, "min": [%s, -5.75], '
             '"max": [%s, 40]}}}}}},' % (num(WEST + 0.05), num(EAST - 0.05)),
             '',
             '    {"prefab": "LocationExit", "id": "exit", "position": [-19.0, -2.3, 0]},',
             '    {"prefab": "CollectiblesOverlay", "id": "collectibles"},',
             '']
    body = []
    for name, pid, pos, *scale in PLACED:
        entry = {"prefab": name, "id": pid}
        if pos:
            entry["position"] = [num(pos[0]), num(pos[1]), 0]
        if scale:
            entry["scale"] = [num(scale[0]), num(scale[0]), 1]
        body.append("    " + json.dumps(entry, separators=(", ", ": ")))
    lines.append(",\n".join(body))
    lines += ["  ]", "}", ""]
    text = "\n".join(lines)
    json.loads(text)
    write_text("scenes/ToyShop.json", text)


SKELETONS = ("mobile", "balloons", "dollhouse", "jack", "train", "rocket", "till", "horse", "drum", "teddy", "tops",
             "whirligig", "whirligig_stick", "ball", "toybox", "lowshelf", "gift")


def main():
    random.seed(20261226)
    for name in SKELETONS:
        shutil.rmtree(os.path.join(ROOT, "art", FOLDER, name), ignore_errors=True)
    make_sounds()
    for make in (scenery, make_mobile, make_balloons, ambient, make_dollhouse, dollhouse, make_jack, jack, make_train,
                 train, make_rocket, rocket, make_till, till, make_horse, horse, make_drum, drum, make_teddy, teddy,
                 make_tops, tops, make_whirligig, whirligig, make_ball, make_toybox, make_lowshelf, balls, make_gift, gift,
                 rug_floor, scene):
        written = make()
        if written:
            print("wrote", written)


if __name__ == "__main__":
    main()
