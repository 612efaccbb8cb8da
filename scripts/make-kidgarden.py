#!/usr/bin/env python3
"""Writes the KidGarden: its room (a pale wall with windows onto a garden, a wooden floor, a rug
the bird walks along), its skeletons and art (content/skeletons/kidgarden/,
content/art/kidgarden/), its own sounds (content/sounds/kidgarden/), the object prefabs
(content/prefabs/kidgarden/) and the scene content/scenes/KidGarden.json.

The drawing helpers are those of the Park (make-park-objects-1.py and -3.py): parts are shapes
on a dark outline, and the still ones are baked into SVG sprites. World units: +y up, the
origin of an object where it meets the floor, facing right. Standard library only, seeded, so
running it again writes the same files.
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
FOLDER = "kidgarden"
num = p1.num
circle, ellipse, rrect, polygon = p1.circle, p1.ellipse, p1.rrect, p1.polygon
part = p3.part
DARK, WHITE, SHADOW, LINE = p1.DARK, p1.WHITE, p1.SHADOW, p1.LINE

# Bright primaries, softened, on a pale wall.
SUNNY, SUNNY_DARK, SUNNY_LIGHT = "#FFD54A", "#F2B82E", "#FFE89A"
TOMATO, TOMATO_DARK, TOMATO_LIGHT = "#FF6F59", "#E0523F", "#FF9A88"
SKYBLUE, SKYBLUE_DARK, SKYBLUE_LIGHT = "#6EC6FF", "#3FA2E6", "#B5E2FF"
GRASS, GRASS_DARK, GRASS_LIGHT = "#7CCF6B", "#57AD4A", "#B2E8A4"
PLUM = "#A98BF0"
WALL, WALL_SHADE, WAINSCOT, RAIL = "#FFF5DE", "#F7E7C4", "#D7EEF9", "#A9D8F0"
FLOOR, FLOOR_LINE, FLOOR_DARK = "#F1D3A0", "#E3BF86", "#D9B072"
WOOD, WOOD_DARK, WOOD_LIGHT = "#D9A066", "#B07A45", "#EDBE87"
SAND, SAND_DARK = "#F6DC9A", "#E3C272"
PAPER, CREAM = "#FFFDF6", "#FFF4DC"
HIDDEN = "#FFFFFF00"  # a slot colour: its part is not drawn

WEST_END, EAST_END = -26.0, 27.0  # the room's side walls
WALK_TOP = 1.2   # taps above this (the upper wall) do not move the bird
FLOOR_TOP = -0.9  # where the wall meets the floor
BOTTOM = -5.8    # below the walk
RUG_Y = -3.6     # the middle of the rug the bird walks along
BIRD_START = (-21.2, -3.9)

rng = random.Random(20261226)


def write_text(rel, text):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)


# Each thing is drawn at a handy size and shown larger, readable under a child's finger: its
# skeleton's root bone and everything its prefab places (colliders, points, feedback) scale alike.
SIZE = {"easel": 1.3, "xylophone": 1.5, "horse": 1.25, "blocks": 1.35, "sandbox": 1.2, "ballpit": 1.2, "train": 1.4,
        "goldfish": 1.25, "napmats": 1.35, "chest": 1.3, "jack": 1.5, "colourwheel_stand": 1.3, "colourwheel": 1.3,
        "balloon": 1.2}


def skeleton(name):
    s = p3.BakedSkeleton(name)
    s.folder = FOLDER
    size = SIZE.get(name, 1)
    plain = s.bone

    def bone(bone_name, parent="root", x=0, y=0, rotation=0, sx=1, sy=1):
        if bone_name == "root":
            sx, sy = sx * size, sy * size
        return plain(bone_name, parent, x, y, rotation, sx, sy)

    s.bone = bone
    return s


def scaled(obj, k):
    """The prefab's own placements, `k` times as far apart and as large (its icon stays as it is)."""
    if "position" in obj and obj is not scaled.root:
        x, y, z = obj["position"]
        obj["position"] = [num(x * k), num(y * k), z]
    for c in obj.get("components", []):
        f = c.get("fields", {})
        if c["type"] in ("BoxCollider2D", "CircleCollider2D", "PolygonCollider2D"):
            for key in ("size", "offset"):
                if key in f:
                    f[key] = [num(v * k) for v in f[key]]
            if "radius" in f:
                f["radius"] = num(f["radius"] * k)
        if c["type"] == "ShapeRenderer" and "size" in f:
            f["size"] = [num(v * k) for v in f["size"]]
    for child in obj.get("children", []):
        scaled(child, k)
    return obj


def skel(name):
    return "skeletons/%s/%s.json" % (FOLDER, name)


# --- sounds of the room ------------------------------------------------------------------------

tone, mix, at, faded, envelope, smooth = snd.tone, snd.mix, snd.at, snd.faded, snd.envelope, snd.smooth


def bar(f, length=0.32):
    """One wooden bar: the note and its bright fourth partial, dying fast."""
    return mix(tone(length, lambda t: f, lambda t: envelope(t, length, 0.002, 0.08) * math.exp(-t * 9)),
               tone(length, lambda t: 3.9 * f, lambda t: 0.18 * envelope(t, length, 0.002, 0.04) * math.exp(-t * 28)))


SCALE = [392.0, 440.0, 493.88, 523.25, 587.33, 659.25]  # the xylophone's six bars, G4 to E5


def xylo_up():
    return faded(mix(*[at(0.1 * i, bar(f)) for i, f in enumerate(SCALE)]), 0.003, 0.1)


def xylo_down():
    return faded(mix(*[at(0.1 * i, bar(f)) for i, f in enumerate(reversed(SCALE))]), 0.003, 0.1)


def xylo_tune():
    notes = [3, 3, 4, 2, 5, 3]
    return faded(mix(*[at(0.14 * i, bar(SCALE[n])) for i, n in enumerate(notes)]), 0.003, 0.1)


def clack():
    # Two wooden blocks knocked together, then one set down.
    r = random.Random(5)
    hit = lambda f: mix(tone(0.12, lambda t: f, lambda t: envelope(t, 0.12, 0.002, 0.05) * math.exp(-t * 40)),
                        snd.bandpass(snd.noise(0.06, r), lambda t: 2200, 1.2))
    return faded(mix(hit(720), at(0.16, hit(640)), at(0.34, hit(560))), 0.002, 0.05)


def tumble():
    # A tower coming down: knocks falling over one another and lower each time.
    r = random.Random(9)
    tracks = []
    for i in range(6):
        f = 700 - 60 * i + r.uniform(-30, 30)
        tracks.append(at(0.07 * i + r.uniform(0, 0.03),
                         tone(0.14, lambda t, f=f: f, lambda t: 0.8 * envelope(t, 0.14, 0.002, 0.06) * math.exp(-t * 35))))
    return faded(mix(*tracks), 0.002, 0.08)


def rattle():
    # Soft plastic balls tumbling over each other.
    r = random.Random(13)
    tracks = []
    for i in range(16):
        f = r.uniform(500, 1100)
        tracks.append(at(r.uniform(0, 0.55), tone(0.07, lambda t, f=f: f * (1 - 0.3 * t / 0.07),
                                                  lambda t: 0.6 * envelope(t, 0.07, 0.003, 0.04))))
    return faded(mix(*tracks), 0.004, 0.1)


def toot():
    # A toy train's two-note whistle, sliding up into each note.
    tracks = []
    for start, f in [(0.0, 587.33), (0.3, 739.99)]:
        n = 0.28
        tracks.append(at(start, mix(*[tone(n, lambda t, f=f, k=k: k * f * (0.94 + 0.06 * smooth(t / 0.05)),
                                           lambda t, a=a: a * envelope(t, n, 0.02, 0.08)) for k, a in [(1, 1), (2, 0.3), (3, 0.15)]])))
    return faded(mix(*tracks), 0.005, 0.08)


def chug():
    # Chuff-chuff: soft bursts of breath noise, quicker and quicker.
    r = random.Random(17)
    tracks, t0 = [], 0.0
    for i in range(6):
        tracks.append(at(t0, [s * envelope(k / snd.RATE, 0.1, 0.01, 0.07) for k, s in
                              enumerate(snd.lowpass(snd.noise(0.1, r), lambda t: 1400))]))
        t0 += 0.2 - 0.02 * i
    return faded(mix(*tracks), 0.004, 0.06)


def spring():
    # The clown's spring: a wobbling rise.
    n = 0.5
    return tone(n, lambda t: 300 + 500 * smooth(t / 0.2) + 60 * math.sin(2 * math.pi * 14 * t) * math.exp(-t * 4),
                lambda t: envelope(t, n, 0.004, 0.2) * math.exp(-t * 3))


def lullaby():
    # Three sleepy bell notes, falling.
    tracks = []
    for i, f in enumerate((659.25, 523.25, 392.0)):
        n = 0.6
        tracks.append(at(0.32 * i, mix(tone(n, lambda t, f=f: f, lambda t: envelope(t, n, 0.01, 0.3) * math.exp(-t * 4)),
                                       tone(n, lambda t, f=f: 2 * f, lambda t: 0.2 * envelope(t, n, 0.01, 0.2) * math.exp(-t * 7)))))
    return faded(mix(*tracks), 0.01, 0.2)


def bubble():
    # A goldfish's bubble: a quick rising blip, twice.
    def blip(f0):
        n = 0.1
        return tone(n, lambda t: f0 + 900 * t / n, lambda t: envelope(t, n, 0.005, 0.04))
    return faded(mix(blip(380), at(0.15, blip(480))), 0.003, 0.04)


def creak_soft():
    # The lid of the toy chest: a low wooden groan with a rising pitch.
    r = random.Random(23)
    n = 0.6
    body = tone(n, lambda t: 140 + 120 * t / n + 8 * math.sin(2 * math.pi * 30 * t),
                lambda t: envelope(t, n, 0.05, 0.15) * (0.6 + 0.4 * math.sin(2 * math.pi * 11 * t) ** 2))
    grit = snd.bandpass(snd.noise(n, r), lambda t: 900, 2.0)
    return faded(mix(body, [0.15 * g for g in grit]), 0.02, 0.12)


SOUNDS = [("xylo_up", xylo_up), ("xylo_down", xylo_down), ("xylo_tune", xylo_tune), ("clack", clack),
          ("tumble", tumble), ("rattle", rattle), ("toot", toot), ("chug", chug), ("spring", spring),
          ("lullaby", lullaby), ("bubble", bubble), ("creak", creak_soft)]


def make_sounds():
    out = snd.OUT
    snd.OUT = os.path.join(out, FOLDER)
    os.makedirs(snd.OUT, exist_ok=True)
    try:
        for name, make in SOUNDS:
            snd.write(name, make())
    finally:
        snd.OUT = out


def kg(sound):
    return "sounds/%s/%s.wav" % (FOLDER, sound)


# Sound cues: (time, sound, volume); a sound is the room's own ("kidgarden/...") or the game's.
CUES = {
    "easel": {"sun": [(0.3, "swish", 0.6)], "house": [(0.3, "swish", 0.6)], "flower": [(0.3, "swish", 0.6)]},
    "horse": {"rock": [(0.2, "kidgarden/creak", 0.4), (1.7, "kidgarden/creak", 0.4)]},
    "blocks": {"stack": [(0.25, "kidgarden/clack", 0.7)], "topple": [(0.3, "kidgarden/tumble", 0.8)],
               "spin": [(0.2, "twinkle", 0.5)]},
    "sandbox": {"dig": [(0.1, "scrape", 0.7)], "build": [(0.3, "pop", 0.5)], "flag": [(0.2, "twinkle", 0.7)]},
    "ballpit": {"splash": [(0.25, "kidgarden/rattle", 0.8)], "settle": [(0.1, "pop", 0.4)]},
    "train": {"chug": [(0.0, "kidgarden/chug", 0.6), (0.6, "kidgarden/toot", 0.6)]},
    "goldfish": {"swim": [(0.2, "kidgarden/bubble", 0.6)], "bubbles": [(0.1, "kidgarden/bubble", 0.7)],
                 "jump": [(0.35, "plop", 0.6)]},
    "napmats": {"sleep": [(0.3, "kidgarden/lullaby", 0.6)]},
    "chest": {"open": [(0.0, "kidgarden/creak", 0.7), (0.9, "tada", 0.7)]},
    "jack": {"pop": [(0.45, "kidgarden/spring", 0.7), (0.5, "boing", 0.5)]},
}


def apply_cues():
    for name, animations in CUES.items():
        rel = skel(name)
        path = os.path.join(ROOT, rel)
        with open(path) as f:
            original = f.read()
        data = json.loads(original)
        for anim, cues in animations.items():
            data["animations"][anim]["events"] = [
                {"time": t, "name": s.split("/")[-1], "sound": "sounds/%s.wav" % s, "volume": v} for t, s, v in sorted(cues)]
        write_text(rel, sound_cues.insert_events(original, data))


# --- feedback and prefabs ------------------------------------------------------------------

STICKERS = {
    "easel": ["kidgarden_crayons", "kidgarden_paintbrush", "kidgarden_palette"],
    "xylophone": ["kidgarden_note", "kidgarden_rainbow"],
    "horse": ["kidgarden_horse", "kidgarden_paperplane"],
    "blocks": ["kidgarden_abc", "kidgarden_puzzle"],
    "sandbox": ["kidgarden_bucket", "kidgarden_spade"],
    "ballpit": ["kidgarden_puzzle", "kidgarden_paperplane", "kidgarden_rainbow"],
    "train": ["kidgarden_backpack", "kidgarden_abc"],
    "goldfish": ["kidgarden_goldfish", "kidgarden_note"],
    "napmats": ["kidgarden_pillow", "kidgarden_moon"],
    "chest": ["kidgarden_rainbow", "kidgarden_puzzle", "kidgarden_horse"],
    "jack": ["kidgarden_paintbrush", "kidgarden_goldfish", "kidgarden_backpack"],
}


def write_prefab(name, prefab, stickers=None, size=None):
    rel = "prefabs/%s/%s.json" % (FOLDER, name)
    k = SIZE.get(size or stickers, 1)
    if k != 1:
        scaled.root = prefab
        scaled(prefab, k)
    if stickers:
        prefab["components"].append(collectible_table.component(STICKERS[stickers], prefab["id"]))
    write_text(rel, json.dumps(prefab, indent=1, separators=(",", ": ")) + "\n")
    return rel


def animator(name, order, animation="idle", **more):
    fields = {"skeleton": skel(name), "sortingOrder": order}
    if animation:
        fields["animation"] = animation
    fields.update(more)
    return {"type": "SkeletonAnimator", "fields": fields}


def audio(volume=0.8):
    return {"type": "AudioSource", "fields": {"playOnAwake": False, "volume": volume, "mixerGroup": "Master"}}


def box(size, offset):
    return {"type": "BoxCollider2D", "fields": {"size": [num(size[0]), num(size[1])],
                                                "offset": [num(offset[0]), num(offset[1])], "isTrigger": True}}


def point(id_, name, x, y):
    return {"id": id_, "name": name, "position": [num(x), num(y), 0]}


def feedback(watched, stage, trigger_size, trigger_offset, icon_y, effect_y, shape, colors, **more):
    """The icon, its trigger, a shower for each play and the start sound, as every Park object has."""
    return [p3.icon_trigger(watched, stage, [num(v) for v in trigger_size], [num(v) for v in trigger_offset]),
            *p3.icon(icon_y),
            p3.effect(watched, effect_y, shape, colors, 10, False, **more),
            p3.sound(watched, "bling")]


def ref(name, anim):
    return "%s#%s" % (skel(name), anim)


BIRD = "skeletons/bird/bird.json#"


# --- easel ---------------------------------------------------------------------------------

def make_easel():
    s = skeleton("easel")
    s.bone("root")
    s.bone("board", "root", 0, 1.55)
    s.slot("shadow", "root", {"shadow": ellipse(1.5, 0.14, 0, 0.02, 0, SHADOW)})
    part(s, "legBack", "root", rrect(0.1, 2.1, 0.05, 0, 1.05, 0, WOOD_DARK))
    part(s, "legL", "root", rrect(0.12, 2.2, 0.05, -0.45, 1.05, 8, WOOD))
    part(s, "legR", "root", rrect(0.12, 2.2, 0.05, 0.45, 1.05, -8, WOOD))
    part(s, "tray", "root", rrect(1.3, 0.12, 0.05, 0, 0.78, 0, WOOD_DARK))
    for i, c in enumerate((TOMATO, SUNNY, SKYBLUE, GRASS)):
        part(s, "crayon%d" % i, "root", rrect(0.22, 0.08, 0.04, -0.42 + 0.28 * i, 0.88, 0, c))
    part(s, "frame", "board", rrect(1.42, 1.12, 0.06, 0, 0, 0, WOOD))
    part(s, "paper", "board", rrect(1.26, 0.96, 0.03, 0, 0, 0, PAPER), False)
    s.slot("clip", "board", {"clip": rrect(0.3, 0.1, 0.04, 0, 0.5, 0, TOMATO)})
    # Three pictures the bird paints, shown one at a time.
    s.slot("sunRays", "board", {"sunRays": polygon(p1.star_points(0.34, 0.2, 10), 0.2, 0.1, 0, "#FFC34D")}, color=HIDDEN)
    s.slot("sun", "board", {"sun": circle(0.38, 0.2, 0.1, "#FFD54A")}, color=HIDDEN)
    s.slot("houseWall", "board", {"houseWall": rrect(0.56, 0.4, 0.03, 0, -0.18, 0, "#FF6F59")}, color=HIDDEN)
    s.slot("houseRoof", "board", {"houseRoof": polygon([(-0.38, 0.02), (0.38, 0.02), (0, 0.34)], 0, 0, 0, "#6EC6FF")}, color=HIDDEN)
    s.slot("houseDoor", "board", {"houseDoor": rrect(0.14, 0.22, 0.03, 0.08, -0.27, 0, "#FFD54A")}, color=HIDDEN)
    s.slot("stem", "board", {"stem": rrect(0.05, 0.5, 0.02, -0.05, -0.2, 0, "#7CCF6B")}, color=HIDDEN)
    s.slot("bloom", "board", {"bloom": polygon(p1.star_points(0.22, 0.12, 6), -0.05, 0.12, 0, "#A98BF0")}, color=HIDDEN)
    s.slot("bloomEye", "board", {"bloomEye": circle(0.12, -0.05, 0.12, "#FFD54A")}, color=HIDDEN)
    s.animation("idle", 1)
    pictures = {"sun": ["sunRays", "sun"], "house": ["houseWall", "houseRoof", "houseDoor"],
                "flower": ["stem", "bloom", "bloomEye"]}
    colors = {slot: "#FFFFFF" for slot in ("sunRays", "sun", "houseWall", "houseRoof", "houseDoor", "stem", "bloom",
                                           "bloomEye")}
    for name, shown in pictures.items():
        a = s.animation(name, 1.6)
        a.rotate("board", [(0, 0), (0.2, -3, "e"), (0.6, 2, "e"), (1.0, -1, "e"), (1.4, 0)])
        for slot, c in colors.items():
            if slot in shown:
                a.color(slot, [(0, c + "00"), (0.3, c + "00"), (1.2, c + "FF")])
            else:
                a.color(slot, [(0, c + "00")])
    return s.write()


def easel():
    return write_prefab("Easel", {
        "id": "easel", "name": "Easel", "layer": "Interactive",
        "components": [
            animator("easel", 30), audio(),
            box([1.8, 2.6], [0, 1.3]),
            {"type": "DropInputMultipleAnimationWithLookPosition", "fields": {
                "_zoomValue": 3.2, "_interactivePosition": "paintSpot", "_position": "board",
                "_animationFolder": ["easel#AnimationFolderPlayerWithCircleAnimation"]}},
            {"type": "AnimationFolderPlayerWithCircleAnimation", "fields": {"_skeletonAnimator": "easel", "_animationCells": [
                {"AnimationRef": ref("easel", "sun"), "PlayerAnimation": BIRD + "wave"},
                {"AnimationRef": ref("easel", "house"), "PlayerAnimation": BIRD + "clap"},
                {"AnimationRef": ref("easel", "flower"), "PlayerAnimation": BIRD + "sniff"}]}}],
        "children": [point("paintSpot", "Paint Spot", -1.25, 0), point("board", "Board", 0, 1.5),
                     *feedback("easel", "Easel", [3.4, 4.2], [0, 1.4], 3.0, 1.6, "Star", [SUNNY, TOMATO + "00"])]},
        "easel")


# --- xylophone -----------------------------------------------------------------------------

BAR_COLORS = [TOMATO, "#FF9F43", SUNNY, GRASS, SKYBLUE, PLUM]


def make_xylophone():
    s = skeleton("xylophone")
    s.bone("root")
    s.slot("shadow", "root", {"shadow": ellipse(2.3, 0.16, 0, 0.02, 0, SHADOW)})
    for i, x in enumerate((-0.85, 0.85)):
        part(s, "wheel%d" % i, "root", circle(0.22, x, 0.12, TOMATO_DARK))
    part(s, "railBack", "root", rrect(2.1, 0.1, 0.05, 0.05, 0.52, 4, WOOD_DARK))
    for i, c in enumerate(BAR_COLORS):
        x = -0.8 + 0.32 * i
        h = 0.62 - 0.06 * i
        s.bone("bar%d" % i, "root", x, 0.42)
        part(s, "bar%d" % i, "bar%d" % i, rrect(0.26, h, 0.06, 0, 0, 0, c))
        s.slot("nail%d" % i, "bar%d" % i, {"nail%d" % i: circle(0.05, 0, h / 2 - 0.08, "#E9E3F5")})
    part(s, "railFront", "root", rrect(2.1, 0.1, 0.05, -0.05, 0.3, -4, WOOD))
    s.bone("mallet", "root", 1.25, 0.15, 25)
    part(s, "stick", "mallet", rrect(0.06, 0.7, 0.03, 0, 0.35, 0, WOOD_DARK))
    part(s, "head", "mallet", circle(0.18, 0, 0.72, TOMATO))
    s.animation("idle", 1)

    def strike(a, order, step):
        for k, i in enumerate(order):
            t = 0.15 + step * k
            a.translate("bar%d" % i, [(0, 0, 0), (t, 0, 0), (t + 0.06, 0, -0.06, "e"), (t + 0.25, 0, 0)])
            a.scale("bar%d" % i, [(0, 1, 1), (t, 1, 1), (t + 0.06, 1.08, 0.95, "e"), (t + 0.3, 1, 1)])
        end = 0.15 + step * len(order) + 0.35
        a.rotate("mallet", [(0, 0), (0.1, 35, "e"), (end - 0.25, 35, "e"), (end, 0)])  # from its resting tilt
        a.translate("mallet", [(0, 0, 0), (0.1, -0.2, 0.3, "e"), (end - 0.25, -0.2, 0.3, "e"), (end, 0, 0)])
        return end

    a = s.animation("up", 1.2)
    a.duration = strike(a, list(range(6)), 0.1)
    a = s.animation("down", 1.2)
    a.duration = strike(a, list(reversed(range(6))), 0.1)
    a = s.animation("tune", 1.4)
    a.duration = strike(a, [3, 3, 4, 2, 5, 3], 0.14)
    return s.write()


def xylophone():
    handlers = [{"type": "AudioHandler", "id": n, "fields": {"_audioSource": "xylophone", "_audio": kg("xylo_" + n)}}
                for n in ("up", "down", "tune")]
    return write_prefab("Xylophone", {
        "id": "xylophone", "name": "Xylophone", "layer": "Interactive",
        "components": [
            animator("xylophone", 32), audio(0.9), *handlers,
            box([2.6, 1.3], [0, 0.55]),
            {"type": "DropInputWithMultiplePosition", "fields": {
                "_zoomValue": 3.0, "_position": ["left", "right", "behind"],
                "_animationFolder": ["xylophone#AnimationFolderWithCircleAnimationAndAudio"]}},
            {"type": "AnimationFolderWithCircleAnimationAndAudio", "fields": {"_skeletonAnimator": "xylophone", "_animationCells": [
                {"AnimationRef": ref("xylophone", "up"), "PlayerAnimation": BIRD + "jump"},
                {"AnimationRef": ref("xylophone", "down"), "PlayerAnimation": BIRD + "clap"},
                {"AnimationRef": ref("xylophone", "tune"), "PlayerAnimation": BIRD + "headbutt"}],
                "_audioHandlers": ["xylophone#up", "xylophone#down", "xylophone#tune"]}}],
        "children": [point("left", "Left", -1.55, 0), point("right", "Right", 1.6, 0), point("behind", "Behind", -0.2, 0.75),
                     *feedback("xylophone", "Xylophone", [4.0, 2.8], [0, 0.7], 1.9, 0.8, "Star", ["#FFFFFF", PLUM + "00"])]},
        "xylophone")


# --- rocking horse (the bird rides on its back) --------------------------------------------

def make_horse():
    s = skeleton("horse")
    s.bone("root")
    s.bone("rocker", "root")
    s.bone("head", "rocker", 0.55, 1.25)
    s.bone("tail", "rocker", -0.65, 1.05)
    s.slot("shadow", "root", {"shadow": ellipse(2.0, 0.16, 0, 0.02, 0, SHADOW)})
    part(s, "runner", "rocker", polygon(p1.arc_band(0, 1.5, 1.45, 0.14, 235, 305, 14), 0, 0, 0, TOMATO))
    part(s, "legL", "rocker", rrect(0.14, 0.75, 0.05, -0.45, 0.5, -12, WOOD_DARK))
    part(s, "legR", "rocker", rrect(0.14, 0.75, 0.05, 0.45, 0.5, 12, WOOD_DARK))
    part(s, "tailHair", "tail", polygon([(0, 0.1), (-0.35, -0.1), (-0.4, -0.55), (-0.1, -0.25), (0.05, -0.05)], 0, 0, 0, TOMATO))
    part(s, "body", "rocker", ellipse(1.5, 0.62, 0, 1.0, 0, SUNNY))
    part(s, "saddle", "rocker", rrect(0.56, 0.2, 0.08, -0.05, 1.3, 0, SKYBLUE))
    part(s, "neck", "head", rrect(0.34, 0.78, 0.16, 0.1, 0.22, -22, SUNNY))
    part(s, "face", "head", rrect(0.55, 0.32, 0.14, 0.35, 0.6, -20, SUNNY))
    part(s, "ear", "head", polygon([(0.0, 0.72), (0.1, 0.98), (0.2, 0.74)], 0, 0, 0, SUNNY_DARK))
    part(s, "mane", "head", polygon([(-0.18, -0.05), (0.02, 0.72), (-0.14, 0.62), (-0.3, 0.2)], 0, 0, 0, TOMATO))
    part(s, "handle", "head", rrect(0.46, 0.08, 0.04, 0.12, 0.35, 0, SKYBLUE_DARK))
    s.slot("eye", "head", {"eye": ellipse(0.07, 0.09, 0.3, 0.7, 0, DARK),
                           "eyeShut": rrect(0.09, 0.025, 0.01, 0.3, 0.69, 0, DARK)})
    s.slot("nostril", "head", {"nostril": circle(0.05, 0.58, 0.5, SUNNY_DARK)})
    idle = s.animation("idle", 3)
    idle.rotate("rocker", [(0, 0), (0.75, 1, "e"), (2.25, -1, "e"), (3, 0)])
    idle.attach("eye", [(0, "eye"), (2.2, "eyeShut"), (2.34, "eye")])
    rock = s.animation("rock", 3)
    rock.rotate("rocker", p1.wave(3, 9, 3))
    rock.rotate("head", [(0, 0), (0.5, 8, "e"), (1.0, -4, "e"), (1.5, 8, "e"), (2.0, -4, "e"), (2.5, 8, "e"), (3, 0)])
    rock.rotate("tail", p1.wave(3, 18, 3))
    rock.attach("eye", [(0, "eyeShut"), (2.8, "eye")])
    return s.write()


def horse():
    return write_prefab("RockingHorse", {
        "id": "horse", "name": "Rocking Horse", "layer": "Interactive",
        "components": [
            animator("horse", 30), audio(0.7),
            box([2.4, 2.0], [0, 0.9]),
            {"type": "DropInputMultipleAnimationWithLookPosition", "fields": {
                "_zoomValue": 3.4, "_interactivePosition": "saddle", "_position": "ahead",
                "_animationFolder": ["horse#AnimationFolderWithPlayerInteractiveAndIdle"]}},
            {"type": "AnimationFolderWithPlayerInteractiveAndIdle", "fields": {
                "_skeletonAnimator": "horse", "_playerAnimation": BIRD + "happy",
                "_animationReference": ref("horse", "rock"), "_idle": ref("horse", "idle"), "_animationScale": 1}}],
        "children": [point("saddle", "Saddle", -0.1, 0.78), point("ahead", "Ahead", 1.2, 0.78),
                     *feedback("horse", "Rocking Horse", [4.0, 3.4], [0, 1.0], 2.75, 1.4, "Star", [SUNNY_LIGHT, TOMATO + "00"])]},
        "horse")


# --- alphabet blocks -------------------------------------------------------------------------

BLOCKS = [(-0.4, 0.28, TOMATO, "A"), (0.4, 0.28, SKYBLUE, "B"), (0.0, 0.84, GRASS, "C"), (0.05, 1.4, SUNNY, "D")]


def letter(s, name, bone, ch, x, y):
    w = 0.07
    pieces = {
        "A": [((-0.12, -0.16), (0, 0.16)), ((0, 0.16), (0.12, -0.16)), ((-0.07, -0.03), (0.07, -0.03))],
        "B": [((-0.09, -0.16), (-0.09, 0.16)), ((-0.09, 0.16), (0.08, 0.1)), ((0.08, 0.1), (-0.09, 0.0)),
              ((-0.09, 0.0), (0.1, -0.07)), ((0.1, -0.07), (-0.09, -0.16))],
        "C": [((0.1, 0.13), (-0.04, 0.16)), ((-0.04, 0.16), (-0.12, 0.0)), ((-0.12, 0.0), (-0.04, -0.16)),
              ((-0.04, -0.16), (0.1, -0.13))],
        "D": [((-0.09, -0.16), (-0.09, 0.16)), ((-0.09, 0.16), (0.12, 0.06)), ((0.12, 0.06), (0.12, -0.06)),
              ((0.12, -0.06), (-0.09, -0.16))],
    }[ch]
    for k, ((ax, ay), (bx, by)) in enumerate(pieces):
        length = math.hypot(bx - ax, by - ay)
        angle = math.degrees(math.atan2(by - ay, bx - ax))
        s.slot("%s%d" % (name, k), bone, {"%s%d" % (name, k): rrect(length + w, w, w / 2, x + (ax + bx) / 2,
                                                                    y + (ay + by) / 2, angle, WHITE)})


def make_blocks():
    s = skeleton("blocks")
    s.bone("root")
    s.slot("shadow", "root", {"shadow": ellipse(1.8, 0.14, 0, 0.02, 0, SHADOW)})
    for i, (x, y, c, ch) in enumerate(BLOCKS):
        b = "block%d" % i
        s.bone(b, "root", x, y)
        part(s, b, b, rrect(0.56, 0.56, 0.08, 0, 0, 0, c))
        part(s, b + "Face", b, rrect(0.42, 0.42, 0.05, 0, 0, 0, p1.rgba(WHITE, 0.25)), False)
    for i, (x, y, c, ch) in enumerate(BLOCKS):
        letter(s, "letter%d" % i, "block%d" % i, ch, 0, 0)
    s.animation("idle", 1)
    stack = s.animation("stack", 1.3)
    for i in range(4):
        t = 0.1 + 0.22 * i
        stack.translate("block%d" % i, [(0, 0, 1.2 + 0.3 * i), (t, 0, 1.2 + 0.3 * i), (t + 0.2, 0, 0, "e"),
                                        (t + 0.3, 0, 0.06, "e"), (t + 0.38, 0, 0)])
        stack.scale("block%d" % i, [(0, 1, 1), (t + 0.2, 1, 1), (t + 0.24, 1.1, 0.88, "e"), (t + 0.36, 1, 1)])
    topple = s.animation("topple", 2.0)
    falls = [(-0.5, 0, -40), (0.6, 0, 30), (-1.0, -0.56, -95), (1.1, -1.12, 120)]
    for i, (dx, dy, rot) in enumerate(falls):
        t0 = 0.15 + 0.08 * (3 - i)
        topple.translate("block%d" % i, [(0, 0, 0), (t0, 0, 0), (t0 + 0.45, dx, dy, "e"), (1.3, dx, dy),
                                         (1.7, 0, 0.3, "e"), (2.0, 0, 0)])
        topple.rotate("block%d" % i, [(0, 0), (t0, 0), (t0 + 0.45, rot, "e"), (1.3, rot), (1.7, 0, "e"), (2.0, 0)])
    spin = s.animation("spin", 1.4)
    spin.translate("block3", [(0, 0, 0), (0.2, 0, 0.5, "e"), (1.1, 0, 0.5, "e"), (1.3, 0, 0)])
    spin.rotate("block3", [(0, 0), (0.2, 0), (1.1, 720, "e"), (1.4, 720)])
    spin.scale("block2", [(0, 1, 1), (1.25, 1, 1), (1.3, 1.1, 0.9, "e"), (1.4, 1, 1)])
    return s.write()


def blocks():
    handlers = [{"type": "AudioHandler", "id": n, "fields": {"_audioSource": "blocks", "_audio": "sounds/%s.wav" % n}}
                for n in ("pop", "boing", "chime")]
    return write_prefab("Blocks", {
        "id": "blocks", "name": "Alphabet Blocks", "layer": "Interactive",
        "components": [
            animator("blocks", 34), audio(0.8), *handlers,
            box([1.8, 2.0], [0, 0.9]),
            {"type": "DropInputMultipleAnimation", "fields": {
                "_zoomValue": 3.0, "_interactivePosition": "buildSpot",
                "_animationFolder": ["blocks#AnimationFolderWithCircleAnimationAndAudio", "blocks#BounceAnimationFolder"]}},
            {"type": "AnimationFolderWithCircleAnimationAndAudio", "fields": {"_skeletonAnimator": "blocks", "_animationCells": [
                {"AnimationRef": ref("blocks", "topple"), "PlayerAnimation": BIRD + "headbutt"},
                {"AnimationRef": ref("blocks", "stack"), "PlayerAnimation": BIRD + "clap"},
                {"AnimationRef": ref("blocks", "spin"), "PlayerAnimation": BIRD + "jump"}],
                "_audioHandlers": ["blocks#pop", "blocks#boing", "blocks#chime"]}},
            {"type": "BounceAnimationFolder", "fields": {"_duration": 0.5, "_vibrato": 4, "_scale": 0.1}}],
        "children": [point("buildSpot", "Build Spot", -1.15, 0),
                     *feedback("blocks", "Alphabet Blocks", [3.2, 3.0], [0, 1.0], 2.45, 1.0, "Square", [SKYBLUE, TOMATO + "00"])]},
        "blocks")


# --- sandbox ---------------------------------------------------------------------------------

def make_sandbox():
    s = skeleton("sandbox")
    s.bone("root")
    s.bone("castle", "root", 0.35, 0.42)
    s.bone("flag", "castle", 0, 0.62)
    s.bone("bucket", "root", -0.9, 0.52)
    s.bone("heap", "root", -0.2, 0.45)
    s.slot("shadow", "root", {"shadow": ellipse(3.0, 0.2, 0, 0.02, 0, SHADOW)})
    part(s, "frameBack", "root", rrect(2.8, 0.22, 0.06, 0, 0.62, 0, GRASS_DARK))
    part(s, "sand", "root", rrect(2.7, 0.46, 0.12, 0, 0.4, 0, SAND), False)
    part(s, "frameFront", "root", rrect(2.9, 0.3, 0.08, 0, 0.15, 0, GRASS))
    for i, x in enumerate((-1.2, 1.2)):
        part(s, "corner%d" % i, "root", rrect(0.3, 0.36, 0.08, x, 0.2, 0, SUNNY))
    part(s, "heap", "heap", ellipse(0.6, 0.26, 0, 0, 0, SAND_DARK))
    # The flag stands behind the tower until it is raised.
    part(s, "pole", "flag", rrect(0.03, 0.4, 0.015, 0, 0.2, 0, DARK), False)
    part(s, "pennant", "flag", polygon([(0.02, 0.4), (0.3, 0.32), (0.02, 0.24)], 0, 0, 0, TOMATO))
    part(s, "tower", "castle", rrect(0.5, 0.5, 0.04, 0, 0.25, 0, SAND_DARK))
    for i in range(3):
        part(s, "crenel%d" % i, "castle", rrect(0.12, 0.12, 0.02, -0.19 + 0.19 * i, 0.54, 0, SAND_DARK))
    s.slot("door", "castle", {"door": rrect(0.14, 0.2, 0.06, 0, 0.1, 0, "#C9A055")})
    part(s, "bucketBody", "bucket", polygon([(-0.2, 0.2), (0.2, 0.2), (0.15, -0.18), (-0.15, -0.18)], 0, 0, 0, SKYBLUE))
    part(s, "bucketRim", "bucket", rrect(0.46, 0.07, 0.03, 0, 0.2, 0, SKYBLUE_DARK))
    s.bone("spade", "root", 1.05, 0.5, -30)
    part(s, "spadeStick", "spade", rrect(0.05, 0.5, 0.02, 0, 0.3, 0, TOMATO))
    part(s, "spadeHead", "spade", polygon([(-0.1, 0.06), (0.1, 0.06), (0.0, -0.16)], 0, 0, 0, SUNNY))
    idle = s.animation("idle", 2)
    idle.scale("castle", [(0, 0, 0)])
    idle.rotate("spade", [(0, 0), (1, 4, "e"), (2, 0)])  # from its tilt
    dig = s.animation("dig", 1.2)
    dig.scale("castle", [(0, 0, 0)])
    dig.translate("flag", [(0, 0, -0.4)])
    dig.scale("heap", [(0, 0.6, 0.6), (0.3, 0.9, 1.1, "e"), (0.6, 0.8, 0.9, "e"), (0.9, 1.1, 1.3, "e"), (1.2, 1.2, 1.4)])
    dig.rotate("spade", [(0, 0), (0.25, 40, "e"), (0.5, -10, "e"), (0.75, 40, "e"), (1.0, -10, "e"), (1.2, 0)])
    build = s.animation("build", 1.3)
    build.scale("heap", [(0, 1.2, 1.4), (0.4, 0.3, 0.3, "e"), (1.3, 0.3, 0.3)])
    build.translate("bucket", [(0, 0, 0), (0.3, 1.2, 0.6, "e"), (0.55, 1.25, 0.15, "e"), (1.0, 1.2, 0.6, "e"), (1.3, 0, 0, "e")])
    build.rotate("bucket", [(0, 0), (0.3, 180, "e"), (0.9, 180), (1.1, 0, "e")])
    build.scale("castle", [(0, 0, 0), (0.55, 0, 0), (0.8, 1.15, 0.9, "e"), (1.0, 1, 1)])
    build.translate("flag", [(0, 0, -0.4)])  # still inside the tower: the next part raises it
    flag = s.animation("flag", 1.2)
    flag.scale("heap", [(0, 0.3, 0.3)])
    flag.translate("flag", [(0, 0, -0.4), (0.2, 0, -0.4), (0.5, 0, 0.05, "e"), (0.65, 0, 0)])
    flag.rotate("flag", [(0, 0), (0.5, 0), (0.7, 8, "e"), (0.9, -6, "e"), (1.2, 0)])
    flag.scale("castle", [(0, 1, 1), (0.5, 1, 1), (0.6, 1.08, 0.94, "e"), (0.8, 1, 1)])
    return s.write()


def sandbox():
    return write_prefab("Sandbox", {
        "id": "sandbox", "name": "Sandbox", "layer": "Interactive",
        "components": [
            animator("sandbox", 36), audio(0.8),
            box([3.0, 1.4], [0, 0.5]),
            {"type": "DropInputMultipleAnimation", "fields": {
                "_zoomValue": 3.2, "_interactivePosition": "digSpot",
                "_animationFolder": ["sandbox#InteractiveFolderOnlyPlayer", "sandbox#AnimationFolderWithMultipleAnimation"]}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": BIRD + "dig"}},
            {"type": "AnimationFolderWithMultipleAnimation", "fields": {"_skeletonAnimator": "sandbox", "_animationRefs": [
                ref("sandbox", "dig"), ref("sandbox", "build"), ref("sandbox", "flag")]}}],
        "children": [point("digSpot", "Dig Spot", -0.55, 0.35),
                     *feedback("sandbox", "Sandbox", [4.4, 2.8], [0, 0.6], 2.0, 0.55, "Circle", [SAND, SAND_DARK + "00"],
                               gravity=[0, -3])]},
        "sandbox")


# --- ball pit: the bird jumps in, then pops up again ---------------------------------------

BALLS = [TOMATO, SUNNY, SKYBLUE, GRASS, PLUM]


def make_ballpit():
    s = skeleton("ballpit")
    s.bone("root")
    s.slot("shadow", "root", {"shadow": ellipse(2.8, 0.2, 0, 0.02, 0, SHADOW)})
    part(s, "back", "root", rrect(2.6, 0.9, 0.3, 0, 0.6, 0, SKYBLUE_DARK))
    r = random.Random(3)
    flying = []
    for i in range(14):
        x, y = -1.05 + 0.16 * i + r.uniform(-0.04, 0.04), 0.95 + r.uniform(-0.08, 0.1)
        b = "ball%d" % i
        s.bone(b, "root", x, y)
        s.slot(b, b, {b: circle(0.3, 0, 0, BALLS[i % 5])})
        flying.append((b, x))
    part(s, "wall", "root", rrect(2.7, 0.8, 0.3, 0, 0.42, 0, SKYBLUE))
    part(s, "band", "root", rrect(2.5, 0.12, 0.06, 0, 0.6, 0, WHITE), False)
    for i in range(5):
        part(s, "dot%d" % i, "root", circle(0.14, -0.9 + 0.45 * i, 0.3, BALLS[i]), False)
    s.animation("idle", 1)
    splash = s.animation("splash", 1.4)
    settle = s.animation("settle", 1.0)
    for i, (b, x) in enumerate(flying):
        up = 0.9 + r.uniform(0, 0.9)
        dx = (x * 0.5) + r.uniform(-0.3, 0.3)
        t0 = 0.1 + r.uniform(0, 0.15)
        splash.translate(b, [(0, 0, 0), (t0, 0, 0), (t0 + 0.35, dx / 2, up, "e"), (t0 + 0.8, dx, 0), (1.4, dx, 0)])
        splash.rotate(b, [(0, 0), (1.0, 180 * (1 if i % 2 else -1))])
        settle.translate(b, [(0, dx, 0), (0.5, 0, 0.06, "e"), (0.8, 0, 0)])
        settle.rotate(b, [(0, 180 * (1 if i % 2 else -1)), (0.8, 0)])
    return s.write()


def ballpit():
    return write_prefab("BallPit", {
        "id": "ballpit", "name": "Ball Pit", "layer": "Interactive",
        "components": [
            animator("ballpit", 33), audio(0.8),
            {"type": "AudioHandler", "fields": {"_audioSource": "ballpit", "_audio": kg("rattle")}},
            box([2.8, 1.6], [0, 0.6]),
            {"type": "DropInputComplicatedInteractive", "fields": {
                "_zoomValue": 3.4, "_lookAtPosition": "middle", "_collider": "ballpit", "_interactivePosition": "rim",
                "_firstAnimation": ["ballpit#AnimationFolderWithPlayerInteractive"],
                "_secondAnimation": ["ballpit#InteractiveFolderOnlyPlayer", "ballpit#AnimationFolderWithFinalIdle"],
                "_audioHandler": "ballpit"}},
            {"type": "AnimationFolderWithPlayerInteractive", "fields": {
                "_skeletonAnimator": "ballpit", "_playerAnimation": BIRD + "jump", "_animationReference": ref("ballpit", "splash"),
                "_animationScale": 1}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": BIRD + "happy"}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "ballpit", "_animationReference": ref("ballpit", "settle"), "_idle": ref("ballpit", "idle")}}],
        "children": [point("rim", "Rim", -0.3, 0.55), point("middle", "Middle", 0.8, 0.9),
                     *feedback("ballpit", "Ball Pit", [4.2, 3.0], [0, 0.8], 2.4, 1.0, "Circle", [TOMATO, SKYBLUE + "00"])]},
        "ballpit")


# --- toy train: carries the bird along the rug and back -------------------------------------

TRAIN_TRAVEL = (2.4, 1.0)  # seconds, units a second


def make_train():
    s = skeleton("train")
    s.bone("root")
    s.bone("body", "root", 0, 0.2)
    s.bone("smoke", "body", 0.62, 1.05)
    s.slot("shadow", "root", {"shadow": ellipse(2.1, 0.14, 0, 0.02, 0, SHADOW)})
    part(s, "wagon", "body", rrect(0.8, 0.42, 0.08, -0.55, 0.32, 0, SKYBLUE))
    part(s, "coupling", "body", rrect(0.3, 0.07, 0.03, -0.08, 0.2, 0, DARK), False)
    part(s, "cab", "body", rrect(0.5, 0.62, 0.08, 0.2, 0.48, 0, TOMATO))
    part(s, "roof", "body", rrect(0.62, 0.1, 0.04, 0.2, 0.82, 0, TOMATO_DARK))
    part(s, "window", "body", rrect(0.26, 0.2, 0.05, 0.2, 0.56, 0, SKYBLUE_LIGHT), False)
    part(s, "boiler", "body", rrect(0.55, 0.36, 0.16, 0.68, 0.35, 0, SUNNY))
    part(s, "chimney", "body", rrect(0.14, 0.26, 0.04, 0.78, 0.64, 0, DARK))
    part(s, "nose", "body", circle(0.1, 0.97, 0.35, TOMATO))
    for i, x in enumerate((-0.75, -0.35, 0.15, 0.65)):
        w = "wheel%d" % i
        s.bone(w, "root", x, 0.15)
        part(s, w, w, circle(0.26, 0, 0, DARK), False)
        part(s, w + "Hub", w, circle(0.12, 0, 0, SUNNY), False)
        s.slot(w + "Spoke", w, {w + "Spoke": rrect(0.2, 0.04, 0.02, 0, 0, 0, SUNNY)})
    for i in range(3):
        p = "puff%d" % i
        s.bone(p, "smoke")
        s.slot(p, p, {p: circle(0.22, 0, 0, WHITE)}, color=HIDDEN)
    idle = s.animation("idle", 2)
    idle.translate("body", [(0, 0, 0), (1, 0, 0.015, "e"), (2, 0, 0)])
    chug = s.animation("chug", TRAIN_TRAVEL[0])
    n = TRAIN_TRAVEL[0]
    for i in range(4):
        chug.rotate("wheel%d" % i, [(0, 0), (n, -360 * 3)])
    chug.translate("body", p1.sample(n, lambda t: (0, 0.03 * abs(math.sin(2 * math.pi * 3 * t / n))), 24))
    for i in range(3):
        p = "puff%d" % i
        keys, colors = [], []
        for k in range(3):
            t0 = (i + 3 * k) * n / 9
            keys += [(t0, 0, 0), (min(n, t0 + 0.7), -0.4, 0.6)]
            colors += [(t0, "#FFFFFFE0"), (min(n, t0 + 0.7), "#FFFFFF00")]
        chug.translate(p, sorted(set(keys)))
        chug.color(p, sorted(set(colors)))
    return s.write()


def train():
    time, speed = TRAIN_TRAVEL
    return write_prefab("Train", {
        "id": "train", "name": "Toy Train", "layer": "Interactive",
        "components": [
            animator("train", 37), audio(0.8),
            box([2.0, 1.2], [0, 0.5]),
            {"type": "ConnectingPlayerDropInput", "fields": {
                "_zoomValue": 3.6, "_interactPosition": "seat",
                "_animationFolders": ["train#MoveAnimationFolder", "train#InteractiveFolderWithIdle", "train#InteractiveFolderOnlyPlayer"]}},
            {"type": "MoveAnimationFolder", "enabled": False, "fields": {"_time": time, "_speed": speed, "_timeScale": [1, 1.5]}},
            {"type": "InteractiveFolderWithIdle", "fields": {
                "_skeletonAnimator": "train", "_indle": ref("train", "idle"), "_interactive": ref("train", "chug")}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": BIRD + "happy"}}],
        "children": [point("seat", "Seat", -0.55, 0.45),
                     *feedback("train", "Toy Train", [4.0, 2.6], [0.2, 0.6], 2.0, 1.2, "Circle", ["#FFFFFFC0", "#FFFFFF00"],
                               gravity=[0, 0.4], direction=120, spread=40)]},
        "train")


# --- goldfish bowl on a little table -----------------------------------------------------------

def make_goldfish():
    s = skeleton("goldfish")
    s.bone("root")
    s.bone("fish", "root", 0, 1.45)
    s.bone("tail", "fish", -0.16, 0)
    s.slot("shadow", "root", {"shadow": ellipse(1.2, 0.12, 0, 0.02, 0, SHADOW)})
    for i, x in enumerate((-0.42, 0.42)):
        part(s, "leg%d" % i, "root", rrect(0.1, 0.9, 0.04, x, 0.45, 0, WOOD_DARK))
    part(s, "top", "root", rrect(1.3, 0.14, 0.06, 0, 0.92, 0, WOOD))
    s.slot("bowlLine", "root", {"bowlLine": circle(1.06 + 2 * LINE, 0, 1.5, DARK)})
    s.slot("bowl", "root", {"bowl": circle(1.06, 0, 1.5, "#DDF3FFE6")})
    s.slot("water", "root", {"water": ellipse(0.96, 0.64, 0, 1.38, 0, "#9ED7F5")})
    s.slot("pebbles", "root", {"pebbles": ellipse(0.6, 0.14, 0, 1.08, 0, "#C9B8E8")})
    s.slot("weed", "root", {"weed": ellipse(0.1, 0.4, 0.22, 1.28, 10, GRASS)})
    s.slot("tailFin", "tail", {"tailFin": polygon([(0, 0), (-0.2, 0.13), (-0.2, -0.13)], 0, 0, 0, "#FF9F43")})
    s.slot("fishBody", "fish", {"fishBody": ellipse(0.34, 0.22, 0, 0, 0, "#FF9F43")})
    s.slot("fishEye", "fish", {"fishEye": circle(0.06, 0.08, 0.03, DARK)})
    s.slot("rim", "root", {"rim": ellipse(0.6, 0.1, 0, 2.02, 0, "#BDE6FA")})
    s.slot("shine", "root", {"shine": ellipse(0.16, 0.3, -0.3, 1.7, 25, "#FFFFFFB0")})
    for i in range(3):
        b = "bubble%d" % i
        s.bone(b, "fish", 0.2, 0.05)
        s.slot(b, b, {b: circle(0.07, 0, 0, WHITE)}, color=HIDDEN)
    idle = s.animation("idle", 4)
    idle.translate("fish", p1.sample(4, lambda t: (0.22 * math.sin(2 * math.pi * t / 4), 0.04 * math.sin(4 * math.pi * t / 4)), 16))
    idle.scale("fish", [(0, 1, 1), (0.95, 1, 1), (1.05, -1, 1), (2.95, -1, 1), (3.05, 1, 1), (4, 1, 1)])
    idle.rotate("tail", p1.wave(4, 20, 8))
    swim = s.animation("swim", 2.0)
    swim.translate("fish", p1.sample(2, lambda t: (0.3 * math.sin(2 * math.pi * t / 2), 0.12 * math.sin(4 * math.pi * t / 2)), 16))
    swim.scale("fish", [(0, 1, 1), (0.45, 1, 1), (0.55, -1, 1), (1.45, -1, 1), (1.55, 1, 1), (2, 1, 1)])
    swim.rotate("tail", p1.wave(2, 30, 8))
    bub = s.animation("bubbles", 1.8)
    bub.rotate("tail", p1.wave(1.8, 25, 6))
    for i in range(3):
        b = "bubble%d" % i
        t0 = 0.2 + 0.3 * i
        bub.translate(b, [(0, 0, 0), (t0, 0, 0), (t0 + 0.8, 0.05 * (i - 1), 0.5, "e"), (1.8, 0.05 * (i - 1), 0.5)])
        bub.color(b, [(0, "#FFFFFF00"), (t0, "#FFFFFFE0"), (t0 + 0.7, "#FFFFFFC0"), (t0 + 0.8, "#FFFFFF00")])
    jump = s.animation("jump", 1.6)
    jump.translate("fish", [(0, 0, 0), (0.3, 0, -0.1, "e"), (0.7, 0.05, 0.75, "e"), (1.1, 0, -0.05, "e"), (1.4, 0, 0.03, "e"), (1.6, 0, 0)])
    jump.rotate("fish", [(0, 0), (0.5, 30, "e"), (0.75, 0, "e"), (1.1, -30, "e"), (1.6, 0)])
    jump.rotate("tail", p1.wave(1.6, 30, 6))
    return s.write()


def goldfish():
    return write_prefab("Goldfish", {
        "id": "goldfish", "name": "Goldfish Bowl", "layer": "Interactive",
        "components": [
            animator("goldfish", 31), audio(0.8),
            box([1.4, 2.2], [0, 1.0]),
            {"type": "DropInputMultipleAnimation", "fields": {
                "_zoomValue": 2.8, "_interactivePosition": "watchSpot",
                "_animationFolder": ["goldfish#SkeletonAnimatorWithRandomAnimationAndPlayerAnimation"]}},
            {"type": "SkeletonAnimatorWithRandomAnimationAndPlayerAnimation", "fields": {
                "_playerAnimation": BIRD + "wave", "_skeletonAnimator": "goldfish",
                "_animationRefs": [ref("goldfish", "swim"), ref("goldfish", "bubbles"), ref("goldfish", "jump")]}}],
        "children": [point("watchSpot", "Watch Spot", -1.0, 0),
                     *feedback("goldfish", "Goldfish", [3.0, 3.6], [0, 1.2], 3.0, 1.9, "Circle", ["#E8F8FFC0", "#BFE9FF00"],
                               gravity=[0, 0.5], startSize=0.14, endSize=0.26)]},
        "goldfish")


# --- nap mats: the bird lies down for a nap ---------------------------------------------------

def make_napmats():
    s = skeleton("napmats")
    s.bone("root")
    s.bone("blanket", "root", 0.3, 0.3)
    s.bone("lamp", "root", 1.35, 0)
    s.slot("shadow", "root", {"shadow": ellipse(3.2, 0.18, 0, 0.02, 0, SHADOW)})
    for i, (x, c) in enumerate(((-0.85, GRASS), (0.35, SKYBLUE))):
        part(s, "mat%d" % i, "root", rrect(1.25, 0.26, 0.1, x, 0.15, 0, c))
        part(s, "matStripe%d" % i, "root", rrect(1.05, 0.06, 0.03, x, 0.2, 0, WHITE), False)
    part(s, "pillow", "root", ellipse(0.55, 0.3, -0.4, 0.42, 0, PAPER))
    part(s, "blanket", "blanket", rrect(0.9, 0.28, 0.12, 0, 0.08, 0, SUNNY))
    for i in range(3):
        part(s, "blanketDot%d" % i, "blanket", circle(0.09, -0.28 + 0.28 * i, 0.1, TOMATO_LIGHT), False)
    part(s, "lampFoot", "lamp", rrect(0.34, 0.1, 0.04, 0, 0.05, 0, PLUM))
    s.slot("glow", "lamp", {"glow": circle(0.9, 0, 0.45, "#FFE89A")}, color=HIDDEN)
    part(s, "lampMoon", "lamp", polygon(p1.arc_band(0, 0.45, 0.2, 0.1, 100, 320, 10), 0, 0, 0, SUNNY))
    for i in range(3):
        z = "z%d" % i
        s.bone(z, "root", 0.0, 0.7)
        s.slot(z, z, {z: polygon([(-0.09, 0.09), (0.09, 0.09), (0.09, 0.05), (-0.03, -0.05), (0.09, -0.05), (0.09, -0.09),
                                     (-0.09, -0.09), (-0.09, -0.05), (0.03, 0.05), (-0.09, 0.05)], 0, 0, 0, "#6C7BD9")}, color=HIDDEN)
    idle = s.animation("idle", 3)
    idle.scale("blanket", [(0, 1, 1, "e"), (1.5, 1.02, 1.06, "e"), (3, 1, 1)])
    sleep = s.animation("sleep", 5.0)
    sleep.scale("blanket", p1.sample(5, lambda t: (1 + 0.03 * math.sin(2 * math.pi * t / 1.25) ** 2,
                                                   1 + 0.15 * math.sin(2 * math.pi * t / 1.25) ** 2), 20))
    sleep.translate("blanket", [(0, 0, 0), (0.3, -0.15, 0.1, "e"), (4.7, -0.15, 0.1), (5, 0, 0, "e")])
    sleep.color("glow", [(0, HIDDEN), (0.6, "#FFFFFF99", "e"), (2.5, "#FFFFFF66", "e"), (4.4, "#FFFFFF99", "e"),
                         (5, HIDDEN)])
    for i in range(3):
        z = "z%d" % i
        t0 = 0.6 + 1.1 * i
        sleep.translate(z, [(0, 0, 0), (t0, 0, 0), (t0 + 1.4, 0.45 + 0.1 * i, 0.9, "e"), (5, 0.45 + 0.1 * i, 0.9)])
        sleep.scale(z, [(0, 0.6, 0.6), (t0, 0.6, 0.6), (t0 + 1.4, 1.4, 1.4)])
        sleep.color(z, [(0, HIDDEN), (t0, HIDDEN), (t0 + 0.2, WHITE + "FF"), (t0 + 1.2, WHITE + "FF"), (t0 + 1.4, HIDDEN)])
    return s.write()


def napmats():
    return write_prefab("NapMats", {
        "id": "napmats", "name": "Nap Mats", "layer": "Interactive",
        "components": [
            animator("napmats", 35),
            box([3.2, 1.2], [0, 0.4]),
            {"type": "DropInputMultipleAnimation", "fields": {
                "_zoomValue": 3.0, "_interactivePosition": "pillowSpot",
                "_animationFolder": ["napmats#AnimationFolderWithPlayerInteractiveAndIdle", "napmats#RezoomAnimationFolder"]}},
            {"type": "AnimationFolderWithPlayerInteractiveAndIdle", "fields": {
                "_skeletonAnimator": "napmats", "_playerAnimation": BIRD + "rest",
                "_animationReference": ref("napmats", "sleep"), "_idle": ref("napmats", "idle"), "_animationScale": 1}},
            {"type": "RezoomAnimationFolder", "fields": {"_time": 3.5}}],
        "children": [point("pillowSpot", "Pillow Spot", -0.35, 0.2),
                     *feedback("napmats", "Nap Mats", [4.6, 2.6], [0, 0.6], 1.9, 1.0, "Star", ["#FFF3A0", "#A98BF000"],
                               emissionRate=3)]},
        "napmats")


# --- toy chest: opens once ---------------------------------------------------------------------

def make_chest():
    s = skeleton("chest")
    s.bone("root")
    s.bone("lid", "root", -0.8, 0.95)
    s.slot("shadow", "root", {"shadow": ellipse(2.0, 0.16, 0, 0.02, 0, SHADOW)})
    s.bone("toys", "root", 0, 0.7)
    for name, att in [("teddyHead", circle(0.42, -0.3, 0.2, "#C98B52")), ("teddyEarL", circle(0.16, -0.46, 0.4, "#C98B52")),
                      ("teddyEarR", circle(0.16, -0.14, 0.4, "#C98B52")), ("ball", circle(0.4, 0.3, 0.15, TOMATO)),
                      ("ballBand", rrect(0.4, 0.08, 0.04, 0.3, 0.15, 20, WHITE)), ("star", polygon(p1.star_points(0.2, 0.09), 0.0, 0.45, 0, SUNNY))]:
        part(s, name, "toys", att)
    part(s, "box", "root", rrect(1.7, 0.9, 0.1, 0, 0.5, 0, TOMATO))
    part(s, "band", "root", rrect(1.72, 0.14, 0.05, 0, 0.72, 0, SUNNY), False)
    part(s, "lock", "root", rrect(0.22, 0.24, 0.06, 0, 0.72, 0, SKYBLUE))
    for i, x in enumerate((-0.6, 0.6)):
        part(s, "heart%d" % i, "root", circle(0.2, x, 0.4, TOMATO_LIGHT), False)
    part(s, "lid", "lid", rrect(1.78, 0.32, 0.12, 0.8, 0.14, 0, TOMATO_DARK))
    part(s, "lidBand", "lid", rrect(1.78, 0.1, 0.04, 0.8, 0.1, 0, SUNNY), False)
    idle = s.animation("idle", 3)
    idle.translate("toys", [(0, 0, -0.5)])
    idle.rotate("lid", [(0, 0), (2.4, 0), (2.55, 6, "e"), (2.7, 0), (3, 0)])
    opened = s.animation("open", 2.0)
    opened.rotate("lid", [(0, 0), (0.25, -8, "e"), (0.7, 105, "e"), (0.85, 95, "e"), (2.0, 100)])
    opened.translate("toys", [(0, 0, -0.5), (0.6, 0, -0.5), (0.95, 0, 0.45, "e"), (1.2, 0, 0.3, "e"), (2.0, 0, 0.32)])
    opened.scale("toys", [(0, 1, 1), (0.95, 0.9, 1.15, "e"), (1.2, 1.05, 0.95, "e"), (1.5, 1, 1)])
    opened_idle = s.animation("openIdle", 3)
    opened_idle.rotate("lid", [(0, 100)])
    opened_idle.translate("toys", [(0, 0, 0.32), (1.5, 0, 0.38, "e"), (3, 0, 0.32)])
    return s.write()


def chest():
    return write_prefab("ToyChest", {
        "id": "chest", "name": "Toy Chest", "layer": "Interactive",
        "components": [
            animator("chest", 30), audio(0.8),
            box([2.0, 1.6], [0, 0.7]),
            {"type": "OneTimeInteractive", "fields": {
                "_zoomValue": 3.0, "_collider": "chest", "_point": "openSpot",
                "_animationFolder": ["chest#AnimationFolderWithFinalIdle", "chest#InteractiveFolderOnlyPlayer"]}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "chest", "_animationReference": ref("chest", "open"), "_idle": ref("chest", "openIdle")}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": BIRD + "wave"}}],
        "children": [point("openSpot", "Open Spot", -1.35, 0),
                     *feedback("chest", "Toy Chest", [3.2, 2.8], [0, 0.8], 2.2, 1.3, "Star", [SUNNY, TOMATO + "00"])]},
        "chest")


# --- simple things: a jack-in-the-box, a colour wheel, balloons ------------------------------

def make_jack():
    s = skeleton("jack")
    s.bone("root")
    s.bone("lid", "root", -0.35, 0.7)
    s.bone("clown", "root", 0, 0.35)
    s.bone("head", "clown", 0, 0.55)
    s.slot("shadow", "root", {"shadow": ellipse(0.9, 0.1, 0, 0.02, 0, SHADOW)})
    part(s, "spring", "clown", rrect(0.16, 0.5, 0.06, 0, 0.25, 0, "#D0D6E2"))
    part(s, "face", "head", circle(0.42, 0, 0.1, PAPER))
    part(s, "hat", "head", polygon([(-0.2, 0.24), (0.2, 0.24), (0.0, 0.62)], 0, 0, 0, SKYBLUE))
    part(s, "pompom", "head", circle(0.12, 0, 0.62, SUNNY))
    s.slot("nose", "head", {"nose": circle(0.12, 0, 0.07, TOMATO)})
    s.slot("eyes", "head", {"eyes": rrect(0.2, 0.05, 0.025, 0, 0.17, 0, DARK)})
    part(s, "box", "root", rrect(0.7, 0.7, 0.06, 0, 0.35, 0, SUNNY))
    part(s, "boxStar", "root", polygon(p1.star_points(0.18, 0.08), 0, 0.35, 0, TOMATO), False)
    part(s, "crank", "root", rrect(0.24, 0.06, 0.03, 0.45, 0.4, 0, DARK), False)
    part(s, "lid", "lid", rrect(0.74, 0.1, 0.04, 0.35, 0.02, 0, TOMATO))
    idle = s.animation("idle", 2)
    idle.translate("clown", [(0, 0, -0.6)])
    idle.scale("clown", [(0, 1, 0.2)])
    pop = s.animation("pop", 1.8)
    pop.rotate("lid", [(0, 0), (0.4, 0), (0.5, 120, "e"), (1.4, 120), (1.7, 0, "e")])
    pop.translate("clown", [(0, 0, -0.6), (0.45, 0, -0.6), (0.65, 0, 0.2, "e"), (0.8, 0, 0.05, "e"), (0.95, 0, 0.12, "e"),
                            (1.4, 0, 0.1), (1.65, 0, -0.6, "e")])
    pop.scale("clown", [(0, 1, 0.2), (0.45, 1, 0.2), (0.65, 1, 1.2, "e"), (0.8, 1, 0.9, "e"), (0.95, 1, 1.05), (1.4, 1, 1),
                        (1.65, 1, 0.2, "e")])
    pop.rotate("head", [(0, 0), (0.65, 0), (0.85, 15, "e"), (1.05, -15, "e"), (1.25, 8, "e"), (1.4, 0)])
    return s.write()


def jack():
    return write_prefab("JackInTheBox", {
        "id": "jack", "name": "Jack In The Box", "layer": "Interactive",
        "components": [
            animator("jack", 46), audio(0.8),
            box([0.9, 1.1], [0, 0.55]),
            {"type": "SimpleSkeletonAnimator", "fields": {"_animationFolder": "jack#AnimationFolderWithFinalIdle"}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "jack", "_animationReference": ref("jack", "pop"), "_idle": ref("jack", "idle")}}],
        "children": feedback("jack", "Jack In The Box", [2.2, 2.2], [0, 0.7], 1.6, 1.0, "Star", ["#FFFFFF", SUNNY + "00"])},
        "jack")


WHEEL = [TOMATO, "#FF9F43", SUNNY, GRASS, SKYBLUE, PLUM]


def make_colourwheel():
    s = skeleton("colourwheel_stand")
    s.bone("root")
    s.slot("shadow", "root", {"shadow": ellipse(0.7, 0.1, 0, 0.02, 0, SHADOW)})
    part(s, "pot", "root", polygon([(-0.3, 0.45), (0.3, 0.45), (0.22, 0.0), (-0.22, 0.0)], 0, 0, 0, TOMATO))
    part(s, "potRim", "root", rrect(0.7, 0.12, 0.05, 0, 0.45, 0, TOMATO_DARK))
    part(s, "stick", "root", rrect(0.08, 1.1, 0.04, 0, 1.0, 0, WOOD))
    s.animation("idle", 1)
    s.write()
    w = skeleton("colourwheel")
    w.bone("root")
    for i, c in enumerate(WHEEL):
        a0, a1 = 60 * i, 60 * (i + 1)
        pts = [(0, 0)] + [(0.5 * math.cos(math.radians(a0 + (a1 - a0) * k / 6)), 0.5 * math.sin(math.radians(a0 + (a1 - a0) * k / 6)))
                          for k in range(7)]
        part(w, "segment%d" % i, "root", polygon(pts, 0, 0, 0, c))
    part(w, "hub", "root", circle(0.16, 0, 0, WHITE))
    w.animation("idle", 1)
    return w.write()


def colourwheel():
    return write_prefab("ColourWheel", {
        "id": "colourwheel", "name": "Colour Wheel",
        "components": [animator("colourwheel_stand", 45)],
        "children": [
            {"id": "wheel", "name": "Wheel", "layer": "Interactive", "position": [0, 1.55, 0], "components": [
                animator("colourwheel", 46, None),
                {"type": "CircleCollider2D", "fields": {"radius": 0.55, "isTrigger": True}},
                {"type": "RotateInteractuve", "enabled": False, "fields": {"_time": 2.5, "_rotatePower": -480}}]},
            p3.effect("wheel", 1.55, "Star", [SUNNY_LIGHT, PLUM + "00"], 10, True),
            p3.sound("wheel", "wind", 0.5)]}, size="colourwheel")


def make_balloon():
    s = skeleton("balloon")
    s.bone("root")
    s.bone("balloon", "root", 0, 1.3)
    part(s, "string", "root", rrect(0.025, 1.3, 0.012, 0, 0.65, 0, "#8E9AAF"), False)
    part(s, "body", "balloon", ellipse(0.6, 0.72, 0, 0.3, 0, WHITE))
    part(s, "knot", "balloon", polygon([(-0.06, -0.1), (0.06, -0.1), (0, 0)], 0, 0, 0, WHITE))
    s.slot("shine", "balloon", {"shine": ellipse(0.12, 0.2, -0.14, 0.42, 20, "#FFFFFF99")})
    idle = s.animation("idle", 3)
    idle.rotate("balloon", [(0, -4, "e"), (1.5, 4, "e"), (3, -4)])
    return s.write()


def balloons():
    kids, listed = [], []
    for i, (x, h, c) in enumerate([(-0.45, 0.8, TOMATO), (0.05, 1.0, SKYBLUE), (0.5, 0.75, SUNNY)]):
        kids.append({"id": "balloon%d" % i, "name": "Balloon %d" % i, "position": [num(x), 0.25, 0],
                     "scale": [1, num(h), 1], "components": [
            animator("balloon", 44 + i, color=c, timeScale=num(0.8 + 0.15 * i)),
            {"type": "BounceSimpleInteractivecs", "fields": {"_maxScale": 1.2, "_duration": 0.4}}]})
        listed.append("balloon%d#BounceSimpleInteractivecs" % i)
    kids.append({"id": "weight", "name": "Balloon Weight", "components": [
        {"type": "ShapeRenderer", "fields": {"shape": "RoundedRectangle", "size": [0.8, 0.3], "cornerRadius": 0.1,
                                             "color": PLUM, "sortingOrder": 47}}], "position": [0, 0.15, 0]})
    return write_prefab("Balloons", {
        "id": "balloons", "name": "Balloons", "layer": "Interactive",
        "components": [box([1.8, 1.9], [0, 0.95]), {"type": "AreaInteractive", "fields": {"_component": listed}}],
        "children": kids}, size="balloon")


# --- the room: wall, windows onto the garden, floor, rug -------------------------------------

ORDER = {"outside": 0, "outsideHills": 1, "outsideTrees": 2, "cloud": 3, "wall": 5, "wallDeco": 6, "frame": 7,
         "floor": 8, "floorLine": 9, "rug": 10, "rugInner": 11, "front": 62}
WINDOWS = [(-15.6, 4.2), (-2.2, 4.2), (10.4, 4.2), (22.4, 3.4)]  # centre x, width
WIN_Y0, WIN_Y1 = 1.9, 4.9


def shape(id_, name, kind, order, color, position=None, **fields):
    f = {"shape": kind, "color": color, "sortingOrder": order}
    for k, v in fields.items():
        if isinstance(v, list) and v and isinstance(v[0], (list, tuple)):
            f[k] = [[num(a), num(b)] for a, b in v]
        elif isinstance(v, list):
            f[k] = [num(x) for x in v]
        else:
            f[k] = num(v)
    o = {"id": id_, "name": name, "components": [{"type": "ShapeRenderer", "fields": f}]}
    if position:
        o["position"] = [num(position[0]), num(position[1]), 0]
    return o


def rect_shape(id_, name, order, color, x0, x1, y0, y1):
    return shape(id_, name, "Rectangle", order, color, ((x0 + x1) / 2, (y0 + y1) / 2), size=[x1 - x0, y1 - y0])


def sprite(id_, name, path, order, x, y, sx=1.0, sy=1.0):
    o = {"id": id_, "name": name, "position": [num(x), num(y), 0],
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": path, "sortingOrder": order}}]}
    if sx != 1 or sy != 1:
        o["scale"] = [num(sx), num(sy), 1]
    return o


def art(name, svg):
    rel = "art/%s/room/%s.svg" % (FOLDER, name)
    write_text(rel, svg.text())
    return rel


def draw_tree():
    s = p1.Svg(-1.1, 0, 1.1, 2.6)
    s.rect(-0.12, 0, 0.24, 1.2, WOOD_DARK, 0.06)
    for x, y, r, c in [(-0.45, 1.35, 0.55, GRASS_DARK), (0.45, 1.4, 0.55, GRASS_DARK), (0, 1.9, 0.65, GRASS),
                       (-0.35, 1.6, 0.5, GRASS), (0.35, 1.65, 0.5, GRASS)]:
        s.circle(x, y, r, c)
    s.circle(-0.2, 2.1, 0.18, GRASS_LIGHT)
    return art("tree", s)


def draw_window(w):
    h = WIN_Y1 - WIN_Y0
    s = p1.Svg(-w / 2 - 0.5, -0.35, w / 2 + 0.5, h + 0.35)
    frame = 0.16
    for x0, y0, ww, hh in [(-w / 2 - frame, -frame, w + 2 * frame, frame * 1.3), (-w / 2 - frame, h - 0.02, w + 2 * frame, frame),
                           (-w / 2 - frame, 0, frame, h), (w / 2, 0, frame, h), (-0.06, 0, 0.12, h), (-w / 2, h * 0.55, w, 0.1)]:
        s.rect(x0, y0, ww, hh, WHITE, 0.04, DARK, 0.03)
    s.rect(-w / 2 - 0.35, -0.32, w + 0.7, 0.22, WOOD_LIGHT, 0.06, DARK, 0.03)  # sill
    # Curtains, tied back at each side.
    for k in (-1, 1):
        x = k * (w / 2 + 0.05)
        pts = [(x - 0.32 * k, h + 0.25), (x + 0.42 * k, h + 0.25), (x + 0.18 * k, h * 0.45), (x + 0.35 * k, 0.05),
               (x - 0.3 * k, 0.05)]
        s.poly(pts, TOMATO_LIGHT, DARK, 0.03)
        s.rect(x - 0.05 * k - 0.18, h * 0.42, 0.36, 0.1, SUNNY, 0.04)
    s.rect(-w / 2 - 0.45, h + 0.18, w + 0.9, 0.12, WOOD_DARK, 0.06)
    return art("window_%d" % int(round(w * 10)), s)


def draw_bunting():
    s = p1.Svg(-4.1, -0.7, 4.1, 0.15)
    pts = [(x / 10.0, -0.25 * math.cos(math.pi * x / 40.0)) for x in range(-40, 41, 4)]
    pts = [(x, y + 0.0) for x, y in pts]
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        s.poly([(ax, ay + 0.02), (bx, by + 0.02), (bx, by - 0.02), (ax, ay - 0.02)], "#8E9AAF")
    colors = [TOMATO, SUNNY, SKYBLUE, GRASS, PLUM]
    for i, (x, y) in enumerate(pts[:-1]):
        if i % 1 == 0:
            nx, ny = pts[i + 1]
            cx = (x + nx) / 2
            cy = (y + ny) / 2
            s.poly([(cx - 0.17, cy), (cx + 0.17, cy), (cx, cy - 0.38)], colors[i % 5], DARK, 0.025)
    return art("bunting", s)


def draw_drawing(i):
    s = p1.Svg(-0.5, -0.62, 0.5, 0.62)
    s.rect(-0.45, -0.58, 0.9, 1.12, PAPER, 0.03, DARK, 0.025)
    s.circle(0, 0.5, 0.05, [TOMATO, SKYBLUE, GRASS][i % 3])
    if i == 0:  # a smiling sun
        s.circle(0, 0.05, 0.25, SUNNY)
        for k in range(8):
            a = math.radians(45 * k)
            s.rect(0.33 * math.cos(a) - 0.04, 0.05 + 0.33 * math.sin(a) - 0.04, 0.08, 0.08, "#FFB13B", 0.04)
    elif i == 1:  # a house with a tree
        s.rect(-0.3, -0.45, 0.36, 0.35, TOMATO)
        s.poly([(-0.36, -0.1), (0.12, -0.1), (-0.12, 0.15)], SKYBLUE)
        s.rect(0.2, -0.45, 0.06, 0.25, WOOD_DARK)
        s.circle(0.23, -0.1, 0.14, GRASS)
        s.circle(-0.3, 0.3, 0.09, SUNNY)
    elif i == 2:  # a cat
        s.ellipse(0, -0.2, 0.25, 0.2, "#FF9F43")
        s.circle(0, 0.12, 0.16, "#FF9F43")
        s.poly([(-0.15, 0.18), (-0.1, 0.35), (-0.03, 0.22)], "#FF9F43")
        s.poly([(0.15, 0.18), (0.1, 0.35), (0.03, 0.22)], "#FF9F43")
        s.circle(-0.06, 0.13, 0.025, DARK)
        s.circle(0.06, 0.13, 0.025, DARK)
    else:  # a rainbow
        for r, c in [(0.36, TOMATO), (0.29, SUNNY), (0.22, GRASS), (0.15, SKYBLUE)]:
            s.poly(p1.arc_band(0, -0.25, r - 0.035, 0.07, 0, 180, 12), c)
    return art("drawing_%d" % i, s)


def draw_shelf():
    s = p1.Svg(-1.3, -0.1, 1.3, 1.2)
    s.rect(-1.2, 0, 2.4, 0.12, WOOD, 0.04, DARK, 0.03)
    for k, (x, c) in enumerate([(-0.85, TOMATO), (-0.55, SKYBLUE), (-0.3, SUNNY)]):
        s.rect(x - 0.11, 0.12, 0.22, 0.7 - 0.08 * k, c, 0.04, DARK, 0.03)
    s.poly([(0.15, 0.12), (0.55, 0.12), (0.5, 0.45), (0.2, 0.45)], "#FF9F43", DARK, 0.03)
    for x, y, r in [(0.25, 0.6, 0.14), (0.45, 0.65, 0.14), (0.35, 0.8, 0.16)]:
        s.circle(x, y, r, GRASS, DARK, 0.03)
    s.circle(0.9, 0.32, 0.2, SKYBLUE_LIGHT, DARK, 0.03)
    s.rect(0.75, 0.12, 0.3, 0.08, WOOD_DARK, 0.03)
    return art("shelf", s)


def draw_letters():
    s = p1.Svg(-2.4, -0.32, 2.4, 0.32)
    colors = [TOMATO, SUNNY, SKYBLUE, GRASS, PLUM, "#FF9F43"]
    for i in range(8):
        x = -2.1 + 0.6 * i
        s.rect(x - 0.26, -0.26, 0.52, 0.52, colors[i % 6], 0.08, DARK, 0.03)
        s.circle(x, 0, 0.12, WHITE, opacity=0.85)
    return art("letter_strip", s)


def draw_clock():
    s = p1.Svg(-0.6, -0.6, 0.6, 0.6)
    s.circle(0, 0, 0.55, SKYBLUE, DARK, 0.04)
    s.circle(0, 0, 0.44, PAPER)
    for k in range(12):
        a = math.radians(30 * k)
        s.circle(0.36 * math.cos(a), 0.36 * math.sin(a), 0.03 if k % 3 else 0.05, DARK)
    return art("clock", s)


def make_clock_hands():
    s = skeleton("clock_hands")
    s.bone("root")
    s.bone("hour", "root", 0, 0, 60)
    s.bone("minute", "root", 0, 0, -30)
    s.slot("hour", "hour", {"hour": rrect(0.2, 0.06, 0.03, 0.09, 0, 0, DARK)})
    s.slot("minute", "minute", {"minute": rrect(0.32, 0.04, 0.02, 0.15, 0, 0, TOMATO)})
    s.slot("pin", "root", {"pin": circle(0.07, 0, 0, DARK)})
    idle = s.animation("idle", 60)
    # A playful clock: whole turns of both hands, so the loop never jumps.
    idle.rotate("minute", [(0, 0), (60, -1440)])
    idle.rotate("hour", [(0, 0), (60, -360)])
    return s.write()


def make_mobile():
    s = skeleton("mobile")
    s.bone("root")
    s.bone("bar", "root", 0, -0.7)
    part(s, "thread", "root", rrect(0.02, 0.7, 0.01, 0, -0.35, 0, "#8E9AAF"), False)
    part(s, "bar", "bar", rrect(1.6, 0.06, 0.03, 0, 0, 0, WOOD))
    for i, (x, c, kind) in enumerate([(-0.75, SUNNY, "star"), (0, SKYBLUE, "moon"), (0.75, TOMATO, "star")]):
        b = "hang%d" % i
        s.bone(b, "bar", x, 0)
        part(s, b + "Thread", b, rrect(0.02, 0.5, 0.01, 0, -0.25, 0, "#8E9AAF"), False)
        if kind == "star":
            part(s, b + "Star", b, polygon(p1.star_points(0.24, 0.11), 0, -0.65, 0, c))
        else:
            part(s, b + "Moon", b, polygon(p1.arc_band(0, -0.65, 0.16, 0.1, 100, 320, 10), 0, 0, 0, c))
    idle = s.animation("idle", 6)
    idle.rotate("bar", p1.wave(6, 5, 1))
    for i in range(3):
        idle.rotate("hang%d" % i, p1.wave(6, 8, 2, 0.2 * i))
    return s.write()


def make_outside_cloud():
    s = p1.Svg(-1.0, -0.35, 1.0, 0.45)
    for x, y, r in [(-0.55, -0.05, 0.3), (0, 0.05, 0.4), (0.5, -0.05, 0.3)]:
        s.circle(x, y, r, WHITE)
    s.rect(-0.8, -0.3, 1.6, 0.3, WHITE, 0.15)
    return art("cloud", s)


def draw_front(i):
    s = p1.Svg(-1.0, 0, 1.0, 1.9)
    if i % 2 == 0:  # a potted plant
        s.poly([(-0.45, 0.8), (0.45, 0.8), (0.35, 0), (-0.35, 0)], TOMATO, DARK, 0.04)
        for x, y, rx, ry, a in [(-0.35, 1.2, 0.16, 0.45, 30), (0.35, 1.2, 0.16, 0.45, -30), (0, 1.4, 0.18, 0.5, 0),
                                (-0.2, 1.05, 0.14, 0.35, 50), (0.2, 1.05, 0.14, 0.35, -50)]:
            s.ellipse(x, y, rx, ry, GRASS, DARK, 0.04, rotation=a)
    else:  # cushions
        s.rect(-0.85, 0.0, 1.7, 0.55, SKYBLUE, 0.25, DARK, 0.04)
        s.rect(-0.7, 0.5, 1.4, 0.5, SUNNY, 0.22, DARK, 0.04)
        s.circle(0, 0.75, 0.1, TOMATO_LIGHT)
    return art("front_%d" % (i % 2), s)


def draw_floor_toy(i):
    s = p1.Svg(-0.7, -0.05, 0.7, 0.75)
    if i == 0:  # a toy car
        s.rect(-0.55, 0.12, 1.1, 0.3, SKYBLUE, 0.12, DARK, 0.035)
        s.rect(-0.3, 0.38, 0.55, 0.26, SKYBLUE, 0.1, DARK, 0.035)
        s.rect(-0.2, 0.44, 0.16, 0.14, SKYBLUE_LIGHT, 0.03)
        s.rect(0.02, 0.44, 0.16, 0.14, SKYBLUE_LIGHT, 0.03)
        for x in (-0.3, 0.3):
            s.circle(x, 0.12, 0.12, DARK)
            s.circle(x, 0.12, 0.05, SUNNY)
    elif i == 1:  # a ball
        s.circle(0, 0.3, 0.3, TOMATO, DARK, 0.035)
        s.rect(-0.3, 0.26, 0.6, 0.08, WHITE, 0.04)
        s.ellipse(-0.1, 0.44, 0.08, 0.05, WHITE, opacity=0.6)
    elif i == 2:  # two crayons
        s.rect(-0.5, 0.05, 0.8, 0.14, SUNNY, 0.05, DARK, 0.03, rotation=8)
        s.rect(-0.3, 0.2, 0.8, 0.14, GRASS, 0.05, DARK, 0.03, rotation=-6)
    else:  # a picture book
        s.rect(-0.5, 0.04, 1.0, 0.14, PAPER, 0.03, DARK, 0.03)
        s.rect(-0.5, 0.16, 1.0, 0.12, PLUM, 0.04, DARK, 0.035)
        s.circle(0, 0.22, 0.04, SUNNY)
    return art("floor_toy_%d" % i, s)


def scenery():
    objs = []
    L, R = WEST_END - 17, EAST_END + 17
    # The garden outside, behind the windows, on a layer that moves at half the camera's pace.
    out = []
    out.append(rect_shape("gardenSky", "Garden Sky", ORDER["outside"], "#BFE6FA", L - 10, R + 10, 1.5, 7.0))
    hill = [(L - 10, 1.5)] + [(x, 2.4 + 0.35 * math.sin(x / 3.1) + 0.2 * math.sin(x / 1.7)) for x in
                              [L - 10 + 1.0 * k for k in range(int(R - L + 21))]] + [(R + 10, 1.5)]
    out.append(shape("gardenHills", "Garden Hills", "Polygon", ORDER["outsideHills"], "#9BD98D", points=hill))
    out.append(rect_shape("gardenLawn", "Garden Lawn", ORDER["outsideHills"], "#8ACF78", L - 10, R + 10, 1.5, 2.3))
    tree = draw_tree()
    for k, x in enumerate(range(int(L) - 8, int(R) + 8, 3)):
        objs_x = x + rng.uniform(-0.8, 0.8)
        sc = rng.uniform(0.7, 1.0)
        out.append(sprite("gardenTree%d" % k, "Garden Tree", tree, ORDER["outsideTrees"], objs_x, 2.0 + 1.3 * sc, sc, sc))
    objs.append({"id": "garden", "name": "Garden Outside", "components": [
        {"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxHills"}}], "children": out})
    # The wall, with openings where the windows are.
    objs.append(rect_shape("wallLow", "Wall Low", ORDER["wall"], WALL, L, R, FLOOR_TOP, WIN_Y0))
    objs.append(rect_shape("wallHigh", "Wall High", ORDER["wall"], WALL, L, R, WIN_Y1, 7.6))
    edges = [L] + [v for x, w in WINDOWS for v in (x - w / 2, x + w / 2)] + [R]
    for k in range(0, len(edges), 2):
        objs.append(rect_shape("wallPier%d" % (k // 2), "Wall Pier", ORDER["wall"], WALL, edges[k], edges[k + 1], WIN_Y0 - 0.01, WIN_Y1 + 0.01))
    objs.append(rect_shape("ceiling", "Ceiling", ORDER["wall"], "#FFFBEF", L, R, 7.6, 14))
    objs.append(rect_shape("cornice", "Cornice", ORDER["wallDeco"], SUNNY_LIGHT, L, R, 7.45, 7.7))
    objs.append(rect_shape("wainscot", "Wainscot", ORDER["wall"] + 1, WAINSCOT, L, R, FLOOR_TOP, 0.35))
    objs.append(rect_shape("rail", "Rail", ORDER["wallDeco"], RAIL, L, R, 0.3, 0.42))
    objs.append(rect_shape("baseboard", "Baseboard", ORDER["wallDeco"], WHITE, L, R, FLOOR_TOP - 0.05, FLOOR_TOP + 0.12))
    # Side walls close the room at both ends.
    for end, x0, x1 in (("west", L, WEST_END), ("east", EAST_END, R)):
        objs.append(rect_shape(end + "Wall", end.title() + " Wall", ORDER["rugInner"] + 2, "#F6E2B8", x0, x1, -14, 14))
        edge = WEST_END if end == "west" else EAST_END
        objs.append(rect_shape(end + "Trim", end.title() + " Wall Trim", ORDER["rugInner"] + 3, SUNNY, edge - 0.12, edge + 0.12, -14, 14))
    for x, w in WINDOWS:
        objs.append(sprite("window%d" % int(x * 10), "Window", draw_window(w), ORDER["frame"], x, (WIN_Y0 + WIN_Y1) / 2))
    bunting = draw_bunting()
    for k, x in enumerate(range(int(WEST_END) + 4, int(EAST_END) - 2, 8)):
        objs.append(sprite("bunting%d" % k, "Bunting", bunting, ORDER["wallDeco"], x, 6.8))
    for k, x in enumerate((-21.5, -8.9, 4.1, 16.6)):
        objs.append(sprite("drawing%d" % k, "Drawing", draw_drawing(k), ORDER["wallDeco"], x - 0.7, 3.2 + 0.2 * (k % 2)))
        objs.append(sprite("drawingB%d" % k, "Drawing", draw_drawing((k + 2) % 4), ORDER["wallDeco"], x + 0.7, 3.0 - 0.2 * (k % 2)))
    objs.append(sprite("letters", "Letter Strip", draw_letters(), ORDER["wallDeco"], 4.1, 5.6))
    objs.append(sprite("lettersB", "Letter Strip", "art/%s/room/letter_strip.svg" % FOLDER, ORDER["wallDeco"], -21.5, 5.6))
    shelf = draw_shelf()
    for k, x in enumerate((-8.9, 16.6)):
        objs.append(sprite("shelf%d" % k, "Shelf", shelf, ORDER["wallDeco"], x, 1.05))
    objs.append(sprite("clock", "Clock", draw_clock(), ORDER["wallDeco"], -8.9, 5.6))
    objs.append({"id": "clockHands", "name": "Clock Hands", "position": [-8.9, 5.6, 0],
                 "components": [animator("clock_hands", ORDER["wallDeco"] + 1)]})
    for k, x in enumerate((-15.6, 10.4)):
        objs.append({"id": "mobile%d" % k, "name": "Mobile", "position": [x, 7.45, 0],
                     "components": [animator("mobile", ORDER["frame"] + 1, timeScale=num(0.9 + 0.2 * k))]})
    # The floor: boards, the rug the bird walks along.
    objs.append(rect_shape("floor", "Floor", ORDER["floor"], FLOOR, L, R, -14, FLOOR_TOP))
    for k, y in enumerate((-1.45, -2.15, -3.0, -4.05, -5.3)):
        objs.append(rect_shape("board%d" % k, "Floor Board Line", ORDER["floorLine"], FLOOR_LINE, L, R, y - 0.025, y + 0.025))
    objs.append(shape("rug", "Rug", "RoundedRectangle", ORDER["rug"], SUNNY, ((WEST_END + EAST_END) / 2, RUG_Y), size=[EAST_END - WEST_END - 3.0, 1.1],
                      cornerRadius=0.3))
    objs.append(shape("rugInner", "Rug Inner", "RoundedRectangle", ORDER["rugInner"], GRASS_LIGHT, ((WEST_END + EAST_END) / 2, RUG_Y),
                      size=[EAST_END - WEST_END - 3.4, 0.8], cornerRadius=0.22))
    for k, (x, y) in enumerate([(-17.8, -4.95), (-8.2, -5.2), (0.6, -4.9), (5.4, -5.25), (20.9, -5.0), (25.0, -4.8)]):
        objs.append(sprite("floorToy%d" % k, "Floor Toy", draw_floor_toy(k % 4), ORDER["rugInner"] + 1, x, y))
    # In front: plants and cushions sliding past faster than the room.
    front = []
    for k, x in enumerate(range(int(WEST_END) - 4, int(EAST_END) + 8, 7)):
        front.append(sprite("front%d" % k, "Front", draw_front(k), ORDER["front"], x + rng.uniform(-1, 1), -6.3))
    objs.append({"id": "foreground", "name": "Foreground", "components": [
        {"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxBushes"}}], "children": front})
    # Taps here do not move the bird: the upper wall, beyond both side walls, below the walk.
    for id_, name, x0, x1, y0, y1 in [("upperWall", "Upper Wall", -60, 64, WALK_TOP, 40),
                                       ("westEdge", "West Edge", -60, WEST_END, -40, 40),
                                       ("eastEdge", "East Edge", EAST_END, 64, -40, 40),
                                       ("bottomEdge", "Bottom Edge", -60, 64, -40, BOTTOM)]:
        objs.append({"id": id_, "name": name, "layer": "Blocking", "position": [num((x0 + x1) / 2), num((y0 + y1) / 2), 0],
                     "components": [{"type": "BoxCollider2D", "fields": {"size": [num(x1 - x0), num(y1 - y0)], "isTrigger": True}}]})
    # The rug: the bird walks while its body is over it.
    y = RUG_Y + 0.6
    pts = [[num(WEST_END + 0.5), num(y + 0.12)], [num(EAST_END - 0.5), num(y + 0.12)],
           [num(EAST_END - 0.5), num(y - 0.12)], [num(WEST_END + 0.5), num(y - 0.12)]]
    objs.append({"id": "rugFloor", "name": "Rug Floor", "components": [
        {"type": "PolygonCollider2D", "fields": {"points": pts, "isTrigger": True}}, {"type": "Floor"}]})
    lines = ['{\n  "id": "scenery", "name": "KidGarden Room",\n  "children": [\n']
    for i, obj in enumerate(objs):
        lines.append("    " + json.dumps(obj, separators=(", ", ": ")) + ("," if i + 1 < len(objs) else "") + "\n")
    lines.append("  ]\n}\n")
    write_text("prefabs/%s/Room.json" % FOLDER, "".join(lines))
    return "prefabs/%s/Room.json" % FOLDER


def ambient():
    cloud = "art/%s/room/cloud.svg" % FOLDER
    kids = [{"id": "kgCloudWrap", "name": "Cloud Wrap Point", "position": [-30, 0, 0]},
            {"id": "kgCloudEdge", "name": "Cloud Edge", "position": [30, 4, 0], "components": [
                {"type": "BoxCollider2D", "fields": {"size": [0.5, 6], "isTrigger": True}},
                {"type": "Move.CloudTrigger", "fields": {"_teleportPoint": "kgCloudWrap"}}]}]
    for i, (x, y, sc, lo, hi) in enumerate([(-24, 4.2, 1.0, 0.25, 0.4), (-12, 3.6, 0.8, 0.3, 0.5), (-2, 4.4, 1.1, 0.2, 0.35),
                                            (9, 3.8, 0.9, 0.3, 0.45), (19, 4.3, 1.0, 0.25, 0.4)]):
        kids.append({"id": "kgCloud%d" % i, "name": "Cloud %d" % i, "position": [x, y, 0], "scale": [num(sc), num(sc), 1],
                     "components": [{"type": "SpriteRenderer", "fields": {"sprite": cloud, "sortingOrder": ORDER["cloud"]}},
                                    {"type": "Move.Cloud", "fields": {"_minSpeed": lo, "_maxSpeed": hi}},
                                    {"type": "CircleCollider2D", "fields": {"radius": 0.4, "isTrigger": True}},
                                    {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]})
    prefab = {"id": "ambient", "name": "Ambient Motion", "children": [
        {"id": "kgClouds", "name": "Drifting Clouds", "components": [
            {"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxClouds"}}], "children": kids}]}
    write_text("prefabs/%s/Ambient.json" % FOLDER, json.dumps(prefab, separators=(", ", ": ")) + "\n")


# --- the scene -------------------------------------------------------------------------------------

PLACES = [
    ("Easel", "easel", -20.2, -1.6), ("Xylophone", "xylophone", -15.65, -2.5), ("RockingHorse", "horse", -10.8, -1.8),
    ("Blocks", "blocks", -6.65, -2.3), ("Sandbox", "sandbox", -2.2, -2.2), ("BallPit", "ballpit", 2.7, -2.0),
    ("Train", "train", 7.2, -2.6), ("Goldfish", "goldfish", 13.3, -1.5), ("NapMats", "napmats", 17.8, -2.3),
    ("ToyChest", "chest", 22.8, -1.8),
    ("JackInTheBox", "jack", -12.6, -4.9), ("ColourWheel", "colourwheel", -4.4, -5.2), ("Balloons", "balloons", 15.3, -5.3),
]


def scene():
    objects = [
        {"id": "camera", "name": "Main Camera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": WALL}}]},
        {"prefab": "%s/Room" % FOLDER, "id": "scenery"},
        {"prefab": "%s/Ambient" % FOLDER, "id": "ambient"},
        {"prefab": "Gameplay", "id": "gameplay", "overrides": {
            "bird": {"position": [BIRD_START[0], BIRD_START[1], 0]},
            "followCamera": {"components": {"VirtualCamera": {"bounds": {
                "enabled": True, "min": [num(WEST_END + 0.05), num(BOTTOM + 0.05)], "max": [num(EAST_END - 0.05), 40]}}}}}},
        {"prefab": "LocationExit", "id": "exit", "position": [-24.3, -2.2, 0]},
        {"prefab": "CollectiblesOverlay", "id": "collectibles"},
    ]
    for prefab, id_, x, y in PLACES:
        objects.append({"prefab": "%s/%s" % (FOLDER, prefab), "id": id_ + "Place", "position": [num(x), num(y), 0]})
    lines = ["{", '  "objects": [']
    lines.append(",\n".join("    " + json.dumps(o, separators=(", ", ": ")) for o in objects))
    lines += ["  ]", "}", ""]
    write_text("scenes/KidGarden.json", "\n".join(lines))


SKELETONS = ("easel", "xylophone", "horse", "blocks", "sandbox", "ballpit", "train", "goldfish", "napmats", "chest", "jack",
             "colourwheel_stand", "colourwheel", "balloon", "clock_hands", "mobile")


def main():
    random.seed(20261226)
    for name in SKELETONS + ("room",):
        shutil.rmtree(os.path.join(ROOT, "art", FOLDER, name), ignore_errors=True)
    make_sounds()
    for make in (make_easel, easel, make_xylophone, xylophone, make_horse, horse, make_blocks, blocks, make_sandbox,
                 sandbox, make_ballpit, ballpit, make_train, train, make_goldfish, goldfish, make_napmats, napmats,
                 make_chest, chest, make_jack, jack, make_colourwheel, colourwheel, make_balloon, balloons,
                 make_clock_hands, make_mobile, make_outside_cloud, scenery, ambient, scene):
        written = make()
        if written and written.startswith("prefabs"):
            print("wrote", written)
    apply_cues()


if __name__ == "__main__":
    main()
