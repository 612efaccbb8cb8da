#!/usr/bin/env python3
"""Draws and animates the Museum's exhibits and writes their prefabs: a telescope, a dinosaur
whose bones fall apart and assemble again, a painting whose boat sails, a suit of armour that
waves, a gong, a portrait of a duchess cat, a high-wheeled bicycle that carries the bird, an
orrery, a dinosaur egg that hatches once, crystals that sparkle while the bird is near, an
atlas whose pages turn, and the carpet the bird walks on.

Writes content/skeletons/museum/<name>.json, the SVG parts under content/art/museum/<name>/
and content/prefabs/museum/objects/<Name>.json. Standard library only, and seeded, so running
it again writes the same files. World units: +y up, the origin where the thing meets the
floor, facing right. Drawing helpers, the baked skeleton and the feedback pieces are those of
the Park's generators.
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

import collectible_table  # noqa: E402
import sound_cues  # noqa: E402

ROOT = p1.ROOT
num = p1.num
circle, ellipse, rrect, polygon = p1.circle, p1.ellipse, p1.rrect, p1.polygon
DARK, WHITE, SHADOW = p1.DARK, p1.WHITE, p1.SHADOW
part = p3.part

# The Museum's palette: warm marble, teal, gold and deep red.
MARBLE, MARBLE_DARK, MARBLE_LIGHT = "#F3E3CC", "#D9C2A3", "#FFF6E8"
TEAL, TEAL_DARK, TEAL_LIGHT = "#2BA39B", "#1C7873", "#7FD6CC"
GOLD, GOLD_DARK, GOLD_LIGHT = "#F2B632", "#C98A12", "#FFE08A"
RED, RED_DARK, RED_LIGHT = "#C23B48", "#8E2430", "#E87A82"
BONE, BONE_DARK = "#FBF1DC", "#E2D2B0"
STEEL, STEEL_DARK, STEEL_LIGHT = "#B9C6D3", "#8A9BAD", "#E4ECF3"
WOOD, WOOD_DARK = p1.WOOD, p1.WOOD_DARK
SKY, SEA, HILL = "#9EDCF2", "#3FA9D6", "#7BCB6A"
CRYSTAL = ["#9B7BF7", "#5EC8E5", "#FF8FAB"]

FOLDER = "museum"


def skel(name):
    s = p3.BakedSkeleton(name)
    s.folder = FOLDER
    s.bone("root")
    return s


def cue(rel, cues):
    """Sound keys on a written skeleton: {animation: [(time, sound under sounds/, volume)]}."""
    path = os.path.join(ROOT, rel)
    with open(path) as f:
        original = f.read()
    skeleton = json.loads(original)
    for name, keys in cues.items():
        skeleton["animations"][name]["events"] = [
            {"time": t, "name": os.path.basename(sound), "sound": "sounds/%s.wav" % sound, "volume": v}
            for t, sound, v in sorted(keys)]
    text = sound_cues.insert_events(original, skeleton)
    json.loads(text)
    with open(path, "w") as f:
        f.write(text)
    return rel


def write_prefab(name, prefab):
    rel = "prefabs/museum/objects/%s.json" % name
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(json.dumps(prefab, indent=1, separators=(",", ": ")) + "\n")
    return rel


def sk(name, animation=None):
    path = "skeletons/museum/%s.json" % name
    return path + "#" + animation if animation else path


BIRD = "skeletons/bird/bird.json#"
START = "museum/start"


def animator(name, order, animation="idle", **more):
    fields = {"skeleton": sk(name), "sortingOrder": order}
    if animation:
        fields["animation"] = animation
    fields.update(more)
    return {"type": "SkeletonAnimator", "fields": fields}


def audio_source(volume=0.8):
    return {"type": "AudioSource", "fields": {"playOnAwake": False, "volume": volume, "mixerGroup": "Master"}}


def trigger(size, offset):
    return {"type": "BoxCollider2D", "fields": {"size": size, "offset": offset, "isTrigger": True}}


def point(id_, name, x, y):
    return {"id": id_, "name": name, "position": [num(x), num(y), 0]}


def feedback(watched, stage, box, icon_y, fx):
    """Icon trigger, icon, particles and start sound; `box` is the icon trigger's (size, offset)."""
    return [p3.icon_trigger(watched, stage, box[0], box[1]), *p3.icon(icon_y), fx, p3.sound(watched, START)]


def collect(stickers, watched):
    return collectible_table.component(["museum_" + n for n in stickers], watched)


# --- telescope ---------------------------------------------------------------------------

def make_telescope():
    s = skel("telescope")
    s.bone("tube", "root", 0.1, 1.55, 18)
    for i in range(5):
        s.bone("star%d" % i, "tube", 1.1, 0)
    s.slot("shadow", "root", {"shadow": ellipse(1.6, 0.14, 0, 0.02, 0, SHADOW)})
    for x0, x1 in ((-0.55, 0.0), (0.6, 0.1), (0.05, 0.1)):
        part(s, "leg%d" % len(s.queue), "root", polygon([(x0 - 0.05, 0), (x0 + 0.05, 0), (x1 + 0.04, 1.5),
                                                          (x1 - 0.04, 1.5)], 0, 0, 0, WOOD_DARK))
    part(s, "hub", "root", circle(0.24, 0.1, 1.52, GOLD_DARK))
    part(s, "tube", "tube", rrect(1.7, 0.34, 0.1, 0.15, 0, 0, GOLD))
    part(s, "band0", "tube", rrect(0.1, 0.4, 0.04, -0.4, 0, 0, GOLD_DARK))
    part(s, "band1", "tube", rrect(0.1, 0.4, 0.04, 0.55, 0, 0, GOLD_DARK))
    part(s, "lens", "tube", rrect(0.22, 0.46, 0.08, 1.05, 0, 0, GOLD_DARK))
    part(s, "eyepiece", "tube", rrect(0.3, 0.18, 0.05, -0.78, 0, 0, TEAL_DARK))
    s.slot("shine", "tube", {"shine": rrect(1.2, 0.06, 0.03, 0.1, 0.08, 0, GOLD_LIGHT)})
    for i in range(5):
        s.slot("star%d" % i, "star%d" % i, {"star%d" % i: polygon(p1.star_points(0.2, 0.09), 0, 0, 0, GOLD_LIGHT)},
               setup=None)
    idle = s.animation("idle", 4)
    idle.rotate("tube", [(0, 0, "e"), (2, 3, "e"), (4, 0)])
    look = s.animation("look", 3.2)
    look.rotate("tube", [(0, 0), (0.5, 14, "e"), (1.3, -6, "e"), (2.1, 10, "e"), (2.8, 0, "e"), (3.2, 0)])
    rng = random.Random(5)
    for i in range(5):
        t0 = 0.5 + 0.35 * i
        dx, dy = 1.0 + rng.uniform(0, 0.8), rng.uniform(-0.6, 1.2)
        look.attach("star%d" % i, [(0, None), (t0, "star%d" % i), (t0 + 1.1, None)])
        look.translate("star%d" % i, [(0, 0, 0), (t0, 0, 0), (t0 + 1.1, dx, dy, "e"), (3.2, dx, dy)])
        look.scale("star%d" % i, [(0, 0.3, 0.3), (t0, 0.3, 0.3), (t0 + 0.4, 1.3, 1.3, "e"), (t0 + 1.1, 0.6, 0.6),
                                  (3.2, 1, 1)])
        look.rotate("star%d" % i, [(0, 0), (t0, 0), (t0 + 1.1, 200)])
    s.write()
    return cue(sk("telescope"), {"look": [(0.6, "museum/sparkle", 0.7)]})


def telescope():
    return write_prefab("Telescope", {
        "id": "telescope", "name": "Telescope", "layer": "Interactive",
        "components": [
            animator("telescope", 24), audio_source(),
            trigger([2.0, 1.6], [0, 0.7]),
            {"type": "DropInputMultipleAnimationWithLookPosition", "fields": {
                "_zoomValue": 3.4, "_interactivePosition": "eyepiece", "_position": "sky",
                "_animationFolder": ["telescope#AnimationFolderWithPlayerInteractiveAndIdle"]}},
            {"type": "AnimationFolderWithPlayerInteractiveAndIdle", "fields": {
                "_skeletonAnimator": "telescope", "_playerAnimation": BIRD + "sniff",
                "_animationReference": sk("telescope", "look"), "_idle": sk("telescope", "idle"),
                "_animationScale": 1}},
            collect(["telescope", "star"], "telescope")],
        "children": [point("eyepiece", "Eyepiece", -1.0, 0), point("sky", "Sky", 2, 2)] + feedback(
            "telescope", "Telescope", ([3.0, 3.0], [0, 1.0]), 2.85,
            p3.effect("telescope", 2.0, "Star", [GOLD_LIGHT, "#FFFFFF00"], 8, False))})


# --- dinosaur: falls apart, assembles, roars -----------------------------------------------

DINO_BONES = [  # name and place of each bone, all on the root so that each can fall alone
    ("legB", -0.55, 0.0), ("legF", 0.55, 0.0), ("tail3", -2.15, 1.1), ("tail2", -1.6, 1.4), ("tail1", -1.0, 1.65),
    ("hips", -0.45, 1.75), ("ribs", 0.35, 1.75), ("neck", 1.1, 2.05), ("head", 1.45, 2.6),
]
RIB_X = [-0.2, 0.05, 0.3, 0.55, 0.8]


def make_dino():
    s = skel("dino")
    for name, x, y in DINO_BONES:
        s.bone(name, "root", x, y)
    s.bone("jaw", "head", -0.05, -0.1)
    s.slot("shadow", "root", {"shadow": ellipse(4.4, 0.22, -0.3, 0.02, 0, SHADOW)})
    part(s, "plinth", "root", rrect(3.8, 0.28, 0.08, -0.3, 0.14, 0, MARBLE_DARK))
    part(s, "post", "root", rrect(0.1, 1.55, 0.04, -0.05, 1.0, 0, GOLD_DARK))
    for leg in ("legB", "legF"):
        part(s, leg + "Up", leg, rrect(0.3, 0.85, 0.14, 0, 1.3, 8, BONE))
        part(s, leg + "Low", leg, rrect(0.22, 0.8, 0.1, 0.06, 0.65, -10, BONE))
        part(s, leg + "Foot", leg, ellipse(0.5, 0.16, 0.16, 0.3, 0, BONE))
    part(s, "tail3", "tail3", polygon([(-0.6, -0.22), (0.35, 0.14), (0.3, -0.1)], 0, 0, 0, BONE))
    part(s, "tail2", "tail2", ellipse(0.8, 0.26, 0, 0, 28, BONE))
    part(s, "tail1", "tail1", ellipse(0.85, 0.32, 0, 0, 15, BONE))
    part(s, "hips", "hips", ellipse(0.75, 0.5, 0, 0, 0, BONE))
    part(s, "spine", "ribs", rrect(1.3, 0.16, 0.08, 0.3, 0.22, 8, BONE))
    for i, x in enumerate(RIB_X):
        part(s, "rib%d" % i, "ribs", polygon(p1.arc_band(x, 0.1, 0.3 - 0.02 * i, 0.07, 190, 350, 8), 0, 0, 0,
                                             BONE))
    part(s, "arm", "ribs", rrect(0.1, 0.45, 0.05, 0.75, -0.25, 30, BONE))
    part(s, "neck", "neck", rrect(0.22, 0.85, 0.1, 0, 0, -32, BONE))
    part(s, "skull", "head", polygon([(-0.35, -0.05), (-0.2, 0.3), (0.35, 0.3), (0.65, 0.1), (0.6, -0.1),
                                      (-0.2, -0.2)], 0, 0, 0, BONE))
    s.slot("eyeHole", "head", {"eyeHole": circle(0.16, 0.05, 0.12, BONE_DARK)})
    s.slot("eye", "head", {"eye": circle(0.08, 0.07, 0.12, DARK)})
    part(s, "jaw", "jaw", polygon([(-0.3, 0), (0.55, -0.05), (0.45, -0.2), (-0.2, -0.15)], 0, 0, 0, BONE))
    for i in range(3):
        s.slot("tooth%d" % i, "jaw", {"tooth%d" % i: polygon([(0, 0), (0.06, 0), (0.03, 0.08)],
                                                             0.1 + 0.13 * i, -0.04, 0, WHITE)})
    idle = s.animation("idle", 4)
    idle.translate("ribs", [(0, 0, 0, "e"), (2, 0, 0.03, "e"), (4, 0, 0)])
    for i, name in enumerate(("tail1", "tail2", "tail3")):
        idle.rotate(name, [(0, 0, "e"), (2, 3 + 2 * i, "e"), (4, 0)])
    idle.rotate("head", [(0, 0, "e"), (2, -3, "e"), (4, 0)])
    # The bones drop to the plinth one after another, lie there, then fly back in turn.
    fall = s.animation("assemble", 3.2)
    rng = random.Random(9)
    for i, (name, x, y) in enumerate(DINO_BONES):
        if name.startswith("leg"):
            continue
        dx, dy = rng.uniform(-0.5, 0.5), 0.45 - y
        spin = rng.choice((-1, 1)) * rng.uniform(60, 120)
        t0, t1 = 0.05 * i, 1.5 + 0.1 * i
        fall.translate(name, [(0, 0, 0), (t0, 0, 0), (t0 + 0.45, dx, dy, "e"), (t1, dx, dy), (t1 + 0.55, 0, 0.25, "e"),
                              (t1 + 0.75, 0, 0, "e"), (3.2, 0, 0)])
        fall.rotate(name, [(0, 0), (t0, 0), (t0 + 0.45, spin, "e"), (t1, spin), (t1 + 0.55, 0, "e"), (3.2, 0)])
    for leg in ("legB", "legF"):
        fall.scale(leg, [(0, 1, 1), (0.4, 1.08, 0.7, "e"), (1.6, 1.08, 0.7), (2.1, 1, 1.06, "e"), (2.4, 1, 1)])
    roar = s.animation("roar", 2.2)
    roar.rotate("head", [(0, 0), (0.3, 18, "e"), (1.5, 18), (1.8, -4, "e"), (2.2, 0)])
    roar.rotate("jaw", [(0, 0), (0.35, -28, "e"), (0.55, -22, "e"), (0.75, -30, "e"), (1.4, -26), (1.7, 0, "e"),
                        (2.2, 0)])
    roar.rotate("neck", [(0, 0), (0.3, 8, "e"), (1.5, 8), (2.0, 0, "e"), (2.2, 0)])
    for i, name in enumerate(("tail1", "tail2", "tail3")):
        roar.rotate(name, p1.wave(2.2, 10 + 5 * i, 3))
    s.write()
    return cue(sk("dino"), {"assemble": [(0.3, "museum/rattle", 0.6), (2.0, "museum/rattle", 0.7)]})


def dino():
    return write_prefab("Dino", {
        "id": "dino", "name": "Dinosaur", "layer": "Interactive",
        "components": [
            animator("dino", 22), audio_source(0.9),
            {"type": "AudioHandler", "fields": {"_audioSource": "dino", "_audio": "sounds/museum/roar.wav"}},
            trigger([2.4, 1.6], [1.4, 0.7]),
            {"type": "DropInputComplicatedInteractive", "fields": {
                "_zoomValue": 4.2, "_lookAtPosition": "skull", "_collider": "dino", "_interactivePosition": "front",
                "_firstAnimation": ["dino#AnimationFolderWithPlayerInteractive"],
                "_secondAnimation": ["dino#InteractiveFolderOnlyPlayer", "dino#AnimationFolderWithFinalIdle"],
                "_audioHandler": "dino"}},
            {"type": "AnimationFolderWithPlayerInteractive", "fields": {
                "_skeletonAnimator": "dino", "_playerAnimation": BIRD + "clap",
                "_animationReference": sk("dino", "assemble"), "_animationScale": 1}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": BIRD + "jump"}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "dino", "_animationReference": sk("dino", "roar"), "_idle": sk("dino", "idle")}},
            collect(["dino", "bone", "ammonite"], "dino")],
        "children": [point("front", "In Front", 2.4, 0), point("skull", "Skull", 1.5, 2.6)] + feedback(
            "dino", "Dinosaur", ([3.4, 3.4], [1.2, 1.2]), 3.6,
            p3.effect("dino", 1.2, "Circle", [BONE, "#E2D2B000"], 12, False))})


# --- painting: a boat sails, a fish jumps, the sun smiles ----------------------------------

PAINT_W, PAINT_H, PAINT_Y = 2.8, 1.9, 3.35


def make_painting():
    s = skel("painting")
    s.bone("art", "root", 0, PAINT_Y)
    s.bone("sun", "art", 0.85, 0.45)
    s.bone("boat", "art", -0.7, -0.25)
    s.bone("fish", "art", 0.4, -0.7)
    s.bone("cloud", "art", -0.5, 0.55)
    w, h = PAINT_W, PAINT_H
    part(s, "frame", "art", rrect(w + 0.4, h + 0.4, 0.12, 0, 0, 0, GOLD))
    part(s, "frameIn", "art", rrect(w + 0.12, h + 0.12, 0.06, 0, 0, 0, GOLD_DARK), False)
    part(s, "sky", "art", rrect(w, h, 0.03, 0, 0, 0, SKY), False)
    part(s, "hill", "art", ellipse(1.8, 0.9, -0.7, -0.25, 0, HILL), False)
    part(s, "sea", "art", rrect(w, 0.7, 0.03, 0, -h / 2 + 0.35, 0, SEA), False)
    part(s, "wave", "art", rrect(w - 0.2, 0.05, 0.025, 0, -0.45, 0, "#BDEBF7"), False)
    for i, (x, y) in enumerate(((-w / 2, h / 2), (w / 2, h / 2), (-w / 2, -h / 2), (w / 2, -h / 2))):
        part(s, "knob%d" % i, "art", circle(0.2, x * 1.07, y * 1.1, GOLD_LIGHT))
    for i in range(8):
        a = math.radians(45 * i)
        s.slot("ray%d" % i, "sun", {"ray%d" % i: rrect(0.14, 0.05, 0.025, 0.3 * math.cos(a), 0.3 * math.sin(a),
                                                       45 * i, "#FFB020")})
    s.slot("sunFace", "sun", {"sunFace": circle(0.38, 0, 0, p1.YELLOW)})
    s.slot("sunSmile", "sun", {"sunSmile": polygon(p1.arc_band(0, 0.02, 0.08, 0.025, 200, 340, 6), 0, -0.03, 0,
                                                   DARK),
                               "sunGrin": ellipse(0.14, 0.1, 0, -0.06, 0, RED_DARK)})
    s.slot("cloud", "cloud", {"cloud": ellipse(0.5, 0.2, 0, 0, 0, WHITE)})
    s.slot("cloud2", "cloud", {"cloud2": circle(0.24, 0.06, 0.08, WHITE)})
    s.slot("hull", "boat", {"hull": polygon([(-0.3, 0), (0.3, 0), (0.22, -0.12), (-0.22, -0.12)], 0, 0, 0, RED)})
    s.slot("mast", "boat", {"mast": rrect(0.03, 0.45, 0.015, 0, 0.22, 0, WOOD_DARK)})
    s.slot("sail", "boat", {"sail": polygon([(0.03, 0.42), (0.03, 0.04), (0.26, 0.06)], 0, 0, 0, WHITE)})
    s.slot("fish", "fish", {"fish": ellipse(0.24, 0.12, 0, 0, 0, "#FF9F43")})
    s.slot("fishTail", "fish", {"fishTail": polygon([(-0.1, 0), (-0.2, 0.07), (-0.2, -0.07)], 0, 0, 0, "#FF9F43")})
    idle = s.animation("idle", 4)
    idle.rotate("sun", [(0, 0, "e"), (2, 12, "e"), (4, 0)])
    idle.translate("boat", [(0, 0, 0, "e"), (2, 0, 0.03, "e"), (4, 0, 0)])
    idle.rotate("boat", [(0, 0, "e"), (1, 4, "e"), (3, -4, "e"), (4, 0)])
    idle.translate("cloud", [(0, 0, 0, "e"), (2, 0.12, 0, "e"), (4, 0, 0)])
    idle.attach("fish", [(0, None)])
    idle.attach("fishTail", [(0, None)])
    play = s.animation("play", 3.6)
    play.translate("boat", [(0, 0, 0), (1.6, 1.45, 0.02, "e"), (3.2, 0, 0, "e"), (3.6, 0, 0)])
    play.rotate("boat", p1.wave(3.6, 7, 4))
    play.scale("boat", [(0, 1, 1), (1.5, 1, 1), (1.7, -1, 1), (3.1, -1, 1), (3.3, 1, 1), (3.6, 1, 1)])
    play.rotate("sun", [(0, 0), (3.6, 360)])
    play.scale("sun", [(0, 1, 1), (0.5, 1.25, 1.25, "e"), (3.0, 1.25, 1.25, "e"), (3.6, 1, 1)])
    play.attach("sunSmile", [(0, "sunGrin"), (3.3, "sunSmile")])
    play.attach("fish", [(0, None), (0.8, "fish"), (2.0, None)])
    play.attach("fishTail", [(0, None), (0.8, "fishTail"), (2.0, None)])
    play.translate("fish", p1.sample(1.2, lambda t: (0.6 * t / 1.2 - 0.3, 0.75 * math.sin(math.pi * t / 1.2)), 8))
    play.rotate("fish", [(0, 0), (0.8, 60), (1.4, 0), (2.0, -60), (3.6, -60)])
    # The fish's keys start at 0.8: shift them.
    fish = play.bones["fish"]["translate"]
    for k in fish:
        k["time"] = num(k["time"] + 0.8)
    fish.insert(0, {"time": 0, "x": -0.3, "y": 0})
    play.translate("cloud", [(0, 0, 0), (1.8, -0.25, 0, "e"), (3.6, 0, 0, "e")])
    s.write()
    return cue(sk("painting"), {"play": [(0.9, "museum/plip", 0.6), (1.95, "museum/plip", 0.5)]})


def painting():
    return write_prefab("Painting", {
        "id": "painting", "name": "Painting", "layer": "Interactive",
        "components": [
            animator("painting", 21), audio_source(),
            # Up the wall to where the bird can fly, so a touch of the picture itself plays.
            trigger([2.2, 3.4], [0, 1.7]),
            {"type": "DropInputMultipleAnimationWithLookPosition", "fields": {
                "_zoomValue": 3.6, "_interactivePosition": "spot", "_position": "picture",
                "_animationFolder": ["painting#AnimationFolderWithPlayerInteractiveAndIdle"]}},
            {"type": "AnimationFolderWithPlayerInteractiveAndIdle", "fields": {
                "_skeletonAnimator": "painting", "_playerAnimation": BIRD + "happy",
                "_animationReference": sk("painting", "play"), "_idle": sk("painting", "idle"),
                "_animationScale": 1}},
            collect(["palette", "vase"], "painting")],
        "children": [point("spot", "Spot", -0.6, 0), point("picture", "Picture", 0.4, PAINT_Y)] + feedback(
            "painting", "Painting", ([3.0, 4.6], [0, 1.9]), 1.2,
            p3.effect("painting", PAINT_Y, "Star", [p1.YELLOW, "#5EC8E500"], 10, False, emitterRadius=1.0))})


# --- suit of armour: waves when the bird comes by ------------------------------------------

def make_armour():
    s = skel("armour")
    s.bone("body", "root", 0, 0.35)
    s.bone("head", "body", 0, 1.75)
    s.bone("visor", "head", 0.0, 0.12)
    s.bone("armR", "body", 0.42, 1.4, -10)
    s.bone("hand", "armR", 0, -0.75)
    s.bone("armL", "body", -0.42, 1.4, 10)
    s.slot("shadow", "root", {"shadow": ellipse(1.5, 0.14, 0, 0.02, 0, SHADOW)})
    part(s, "plinth", "root", rrect(1.3, 0.35, 0.08, 0, 0.17, 0, MARBLE_DARK))
    for x in (-0.2, 0.2):
        part(s, "leg%d" % (x > 0), "body", rrect(0.26, 0.9, 0.1, x, 0.45, 0, STEEL))
        part(s, "boot%d" % (x > 0), "body", ellipse(0.4, 0.18, x + 0.05 * (1 if x > 0 else -1), 0.05, 0, STEEL_DARK))
    part(s, "armL", "armL", rrect(0.22, 0.85, 0.1, 0, -0.38, 0, STEEL))
    part(s, "shield", "armL", polygon([(-0.35, 0.1), (0.35, 0.1), (0.35, -0.35), (0, -0.75), (-0.35, -0.35)], 0,
                                      -0.55, 0, RED))
    part(s, "shieldBand", "armL", rrect(0.1, 0.7, 0.04, 0, -0.8, 0, GOLD))
    part(s, "belt", "body", rrect(0.75, 0.14, 0.06, 0, 0.95, 0, GOLD_DARK))
    part(s, "chest", "body", polygon([(-0.4, 1.0), (0.4, 1.0), (0.48, 1.55), (-0.48, 1.55)], 0, 0, 0, STEEL))
    s.slot("chestShine", "body", {"chestShine": rrect(0.08, 0.4, 0.04, -0.2, 1.27, 0, STEEL_LIGHT)})
    part(s, "helmet", "head", rrect(0.62, 0.62, 0.28, 0, 0.1, 0, STEEL))
    part(s, "plume", "head", ellipse(0.2, 0.5, -0.05, 0.55, 20, RED))
    s.slot("eyes", "head", {"eyes": rrect(0.32, 0.06, 0.03, 0.04, 0.12, 0, DARK),
                            "eyesOpen": circle(0.09, 0.0, 0.12, DARK)})
    s.slot("eyes2", "head", {"eyes2": circle(0.09, 0.16, 0.12, DARK)}, setup=None)
    s.slot("visor", "visor", {"visor": rrect(0.5, 0.24, 0.08, 0.05, 0, 0, STEEL_DARK)})
    part(s, "armR", "armR", rrect(0.22, 0.85, 0.1, 0, -0.38, 0, STEEL))
    part(s, "hand", "hand", circle(0.24, 0, 0, STEEL_DARK))
    idle = s.animation("idle", 3)
    idle.rotate("head", [(0, 0, "e"), (1.5, 3, "e"), (3, 0)])
    idle.rotate("armR", [(0, 0, "e"), (1.5, 2, "e"), (3, 0)])
    wave = s.animation("wave", 2.6)
    wave.rotate("armR", [(0, 0), (0.35, 150, "e"), (0.65, 125, "e"), (0.95, 160, "e"), (1.25, 125, "e"),
                         (1.55, 160, "e"), (2.1, 0, "e"), (2.6, 0)])
    wave.rotate("hand", [(0, 0), (0.35, 0), (0.65, -20, "e"), (0.95, 20, "e"), (1.25, -20, "e"), (1.55, 0), (2.6, 0)])
    wave.translate("visor", [(0, 0, 0), (0.25, 0, 0.3, "e"), (1.9, 0, 0.3), (2.1, 0, 0, "e"), (2.6, 0, 0)])
    wave.attach("eyes", [(0, "eyesOpen"), (2.05, "eyes")])
    wave.attach("eyes2", [(0, "eyes2"), (2.05, None)])
    wave.rotate("head", [(0, 0), (0.4, 8, "e"), (1.6, -6, "e"), (2.6, 0)])
    wave.scale("body", [(0, 1, 1), (0.15, 1.04, 0.96, "e"), (0.35, 1, 1.02, "e"), (0.6, 1, 1), (2.6, 1, 1)])
    s.write()
    return cue(sk("armour"), {"wave": [(0.25, "museum/clank", 0.7), (2.1, "museum/clank", 0.5)]})


def armour():
    return write_prefab("Armour", {
        "id": "armour", "name": "Suit of Armour", "layer": "Interactive",
        "components": [
            animator("armour", 23), audio_source(),
            trigger([1.4, 1.6], [0, 0.7]),
            {"type": "SimpleSkeletonAnimator", "fields": {"_animationFolder": "armour#AnimationFolderWithFinalIdle"}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "armour", "_animationReference": sk("armour", "wave"),
                "_idle": sk("armour", "idle")}},
            collect(["helmet", "shield"], "armour")],
        "children": feedback("armour", "Suit of Armour", ([2.4, 3.0], [0, 1.2]), 3.3,
                             p3.effect("armour", 2.0, "Star", [STEEL_LIGHT, "#FFE08A00"], 10, False))})


# --- gong ---------------------------------------------------------------------------------

GONG_Y = 1.55


def make_gong():
    s = skel("gong")
    s.bone("disc", "root", 0, 2.35)
    for i in range(3):
        s.bone("ring%d" % i, "root", 0, GONG_Y)
    s.slot("shadow", "root", {"shadow": ellipse(2.2, 0.16, 0, 0.02, 0, SHADOW)})
    for x in (-0.95, 0.95):
        part(s, "post%d" % (x > 0), "root", rrect(0.18, 2.6, 0.06, x, 1.3, 0, RED_DARK))
        part(s, "foot%d" % (x > 0), "root", rrect(0.55, 0.16, 0.06, x, 0.08, 0, RED_DARK))
    part(s, "bar", "root", rrect(2.3, 0.2, 0.08, 0, 2.55, 0, RED))
    for x in (-1.15, 1.15):
        part(s, "cap%d" % (x > 0), "root", circle(0.26, x, 2.55, GOLD))
    for i in range(3):
        s.slot("ring%d" % i, "ring%d" % i, {"ring%d" % i: polygon(p1.arc_band(0, 0, 0.7, 0.05, 0, 360, 24), 0, 0, 0,
                                                                  GOLD_LIGHT)}, setup=None)
    for x in (-0.35, 0.35):
        s.slot("cord%d" % (x > 0), "disc", {"cord%d" % (x > 0): rrect(0.04, 0.3, 0.02, x, -0.1, 0, WOOD_DARK)})
    s.slot("rim", "disc", {"rim": circle(1.38, 0, -0.8, GOLD_DARK)})
    s.slot("face", "disc", {"face": circle(1.22, 0, -0.8, GOLD)})
    s.slot("boss", "disc", {"boss": circle(0.42, 0, -0.8, GOLD_LIGHT)})
    s.slot("shine", "disc", {"shine": ellipse(0.3, 0.12, -0.28, -0.45, 35, "#FFF6D0")})
    idle = s.animation("idle", 4)
    idle.rotate("disc", [(0, 0, "e"), (1, 1.5, "e"), (3, -1.5, "e"), (4, 0)])
    ring = s.animation("ring", 2.6)
    ring.rotate("disc", [(0, 0), (0.25, 14, "e"), (0.7, -11, "e"), (1.15, 8, "e"), (1.6, -5, "e"), (2.0, 2, "e"),
                         (2.6, 0, "e")])
    ring.scale("disc", [(0, 1, 1), (0.2, 1.06, 1.06, "e"), (0.4, 0.97, 0.97, "e"), (0.6, 1.03, 1.03, "e"),
                        (0.9, 1, 1), (2.6, 1, 1)])
    ring.color("face", [(0, "#FFFFFFFF"), (0.2, "#FFF1C2FF", "e"), (1.4, "#FFFFFFFF")])
    for i in range(3):
        t0 = 0.2 + 0.35 * i
        ring.attach("ring%d" % i, [(0, None), (t0, "ring%d" % i), (t0 + 1.0, None)])
        ring.scale("ring%d" % i, [(0, 1, 1), (t0, 1, 1), (t0 + 1.0, 2.2, 2.2)])
        ring.color("ring%d" % i, [(0, "#FFFFFFFF"), (t0, "#FFFFFFFF"), (t0 + 1.0, "#FFFFFF00")])
    s.write()
    return cue(sk("gong"), {"ring": [(0.2, "museum/gong", 0.9)]})


def gong():
    return write_prefab("Gong", {
        "id": "gong", "name": "Gong", "layer": "Interactive",
        "components": [
            animator("gong", 24), audio_source(0.9),
            trigger([3.0, 1.6], [0, 0.7]),
            {"type": "DropInputMultipleAnimation", "fields": {
                "_zoomValue": 3.6, "_interactivePosition": "mallet",
                "_animationFolder": ["gong#AnimationFolderWithPlayerInteractiveAndIdle", "gong#BounceAnimationFolder"]}},
            {"type": "AnimationFolderWithPlayerInteractiveAndIdle", "fields": {
                "_skeletonAnimator": "gong", "_playerAnimation": BIRD + "headbutt",
                "_animationReference": sk("gong", "ring"), "_idle": sk("gong", "idle"), "_animationScale": 1}},
            {"type": "BounceAnimationFolder", "fields": {"_duration": 0.6, "_vibrato": 4, "_scale": 0.05}},
            collect(["coin", "shield"], "gong")],
        "children": [point("mallet", "Mallet Spot", -1.4, 0)] + feedback(
            "gong", "Gong", ([3.8, 3.2], [0, 1.2]), 3.25,
            p3.effect("gong", GONG_Y, "Star", [GOLD_LIGHT, "#F2B63200"], 12, False))})


# --- portrait of a duchess cat: three tricks in turn ---------------------------------------

PORTRAIT_Y = 3.35


def make_portrait():
    s = skel("portrait")
    s.bone("art", "root", 0, PORTRAIT_Y)
    s.bone("head", "art", 0, 0.15)
    s.bone("earL", "head", -0.22, 0.22, 15)
    s.bone("earR", "head", 0.22, 0.22, -15)
    s.bone("hat", "head", 0.05, 0.3)
    s.bone("feather", "hat", 0.2, 0.1, -20)
    s.bone("paw", "art", 0.35, -0.55)
    s.bone("fan", "paw", 0, 0.1)
    part(s, "frame", "art", ellipse(2.0, 2.5, 0, 0, 0, GOLD))
    part(s, "frameIn", "art", ellipse(1.72, 2.22, 0, 0, 0, GOLD_DARK), False)
    part(s, "back", "art", ellipse(1.6, 2.1, 0, 0, 0, TEAL_DARK), False)
    part(s, "dress", "art", ellipse(1.3, 0.9, 0, -0.75, 0, RED), False)
    part(s, "collar", "art", ellipse(0.7, 0.22, 0, -0.32, 0, WHITE), False)
    part(s, "bow", "art", polygon([(-0.16, 0.08), (0.16, -0.08), (0.16, 0.08), (-0.16, -0.08)], 0, -0.32, 0, GOLD))
    grey = "#C9B8A6"
    s.slot("earL", "earL", {"earL": polygon([(-0.12, 0), (0.12, 0), (0, 0.28)], 0, 0, 0, grey)})
    s.slot("earR", "earR", {"earR": polygon([(-0.12, 0), (0.12, 0), (0, 0.28)], 0, 0, 0, grey)})
    s.slot("face", "head", {"face": ellipse(0.72, 0.6, 0, 0, 0, grey)})
    s.slot("muzzle", "head", {"muzzle": ellipse(0.32, 0.18, 0, -0.12, 0, "#F4EADF")})
    s.slot("nose", "head", {"nose": polygon([(-0.04, 0), (0.04, 0), (0, -0.04)], 0, -0.05, 0, "#FF8FAB")})
    for side, x in (("L", -0.15), ("R", 0.15)):
        s.slot("eye" + side, "head", {"eye" + side: ellipse(0.09, 0.12, x, 0.06, 0, DARK),
                                      "eye" + side + "Shut": polygon(p1.arc_band(x, 0.03, 0.05, 0.025, 20, 160, 6),
                                                                     0, 0, 0, DARK)})
    s.slot("tongue", "head", {"tongue": ellipse(0.08, 0.1, 0, -0.22, 0, "#FF8FAB")}, setup=None)
    s.slot("hat", "hat", {"hat": ellipse(0.6, 0.14, 0, 0, 0, DARK)})
    s.slot("hatTop", "hat", {"hatTop": rrect(0.32, 0.16, 0.06, 0, 0.08, 0, DARK)})
    s.slot("feather", "feather", {"feather": ellipse(0.12, 0.42, 0, 0.2, 0, GOLD_LIGHT)})
    s.slot("fan", "fan", {"fan": polygon(p1.arc_band(0, 0, 0.16, 0.3, 40, 140, 8), 0, 0, 0, "#FF8FAB")})
    s.slot("paw", "paw", {"paw": circle(0.18, 0, 0, grey)})
    idle = s.animation("idle", 4)
    idle.rotate("head", [(0, -2, "e"), (2, 2, "e"), (4, -2)])
    idle.rotate("feather", [(0, 0, "e"), (2, 8, "e"), (4, 0)])
    idle.rotate("fan", [(0, 0, "e"), (1, 12, "e"), (2, 0, "e"), (3, 12, "e"), (4, 0)])
    for name, dur, build in (("wink", 1.6, "wink"), ("fan", 1.6, "fan"), ("hat", 1.6, "hat")):
        a = s.animation(name, dur)
        if build == "wink":
            a.attach("eyeR", [(0, "eyeR"), (0.3, "eyeRShut"), (1.1, "eyeR")])
            a.attach("tongue", [(0, None), (0.3, "tongue"), (1.1, None)])
            a.rotate("head", [(0, 0), (0.3, -10, "e"), (1.1, -10), (1.4, 0, "e"), (1.6, 0)])
        elif build == "fan":
            a.rotate("fan", [(0, 0), (0.2, 35, "e"), (0.4, -10, "e"), (0.6, 35, "e"), (0.8, -10, "e"), (1.0, 35, "e"),
                             (1.3, 0, "e"), (1.6, 0)])
            a.translate("paw", [(0, 0, 0), (0.2, -0.05, 0.25, "e"), (1.2, -0.05, 0.25), (1.5, 0, 0, "e"), (1.6, 0, 0)])
            a.attach("eyeL", [(0, "eyeL"), (0.5, "eyeLShut"), (0.65, "eyeL")])
            a.attach("eyeR", [(0, "eyeR"), (0.5, "eyeRShut"), (0.65, "eyeR")])
        else:
            a.translate("hat", [(0, 0, 0), (0.3, 0, 0.35, "e"), (1.1, 0, 0.35), (1.4, 0, 0, "e"), (1.6, 0, 0)])
            a.rotate("hat", [(0, 0), (0.3, -15, "e"), (0.7, 15, "e"), (1.1, 0, "e"), (1.6, 0)])
            a.rotate("feather", [(0, 0), (0.3, 25, "e"), (0.6, -20, "e"), (0.9, 15, "e"), (1.4, 0, "e"), (1.6, 0)])
            a.rotate("earL", [(0, 0), (0.35, 12, "e"), (1.1, 12), (1.4, 0)])
            a.rotate("earR", [(0, 0), (0.35, -12, "e"), (1.1, -12), (1.4, 0)])
    s.write()
    return cue(sk("portrait"), {"wink": [(0.3, "museum/meow", 0.7)], "hat": [(0.3, "museum/meow", 0.6)]})


def portrait():
    return write_prefab("Portrait", {
        "id": "portrait", "name": "Portrait", "layer": "Interactive",
        "components": [
            animator("portrait", 21), audio_source(0.9),
            {"type": "AudioHandler", "id": "chimeA", "fields": {"_audioSource": "portrait", "_audio": "sounds/museum/plip.wav"}},
            {"type": "AudioHandler", "id": "chimeB", "fields": {"_audioSource": "portrait", "_audio": "sounds/museum/sparkle.wav"}},
            {"type": "AudioHandler", "id": "chimeC", "fields": {"_audioSource": "portrait", "_audio": "sounds/museum/plip.wav"}},
            trigger([2.0, 3.4], [0, 1.7]),
            {"type": "DropInputWithMultiplePosition", "fields": {
                "_zoomValue": 3.4, "_position": ["left", "right", "middle"],
                "_animationFolder": ["portrait#AnimationFolderWithCircleAnimationAndAudio"]}},
            {"type": "AnimationFolderWithCircleAnimationAndAudio", "fields": {
                "_skeletonAnimator": "portrait",
                "_animationCells": [
                    {"AnimationRef": sk("portrait", "wink"), "PlayerAnimation": BIRD + "wave"},
                    {"AnimationRef": sk("portrait", "fan"), "PlayerAnimation": BIRD + "clap"},
                    {"AnimationRef": sk("portrait", "hat"), "PlayerAnimation": BIRD + "jump"}],
                "_audioHandlers": ["portrait#chimeA", "portrait#chimeB", "portrait#chimeC"]}},
            collect(["crown", "vase"], "portrait")],
        "children": [point("left", "Left", -0.7, 0), point("right", "Right", 0.7, 0),
                     point("middle", "Middle", 0, 0.2)] + feedback(
            "portrait", "Portrait", ([3.0, 4.6], [0, 1.9]), 1.2,
            p3.effect("portrait", PORTRAIT_Y, "Circle", ["#FF8FAB", "#FFE08A00"], 10, False, emitterRadius=0.8))})


# --- high-wheeled bicycle: carries the bird there and back ---------------------------------

BIG_R, SMALL_R = 0.85, 0.32
SEAT = (0.05, 2.05)


def wheel(s, bone, r, spokes):
    s.slot(bone + "Tyre", bone, {bone + "Tyre": circle(2 * r, 0, 0, DARK)})
    s.slot(bone + "Rim", bone, {bone + "Rim": circle(2 * r - 0.12, 0, 0, MARBLE_LIGHT)})
    for i in range(spokes):
        s.slot("%sSpoke%d" % (bone, i), bone, {"%sSpoke%d" % (bone, i): rrect(2 * r - 0.14, 0.03, 0.015, 0, 0,
                                                                              180 * i / spokes, STEEL_DARK)})
    s.slot(bone + "Hub", bone, {bone + "Hub": circle(0.16, 0, 0, RED)})


def make_bicycle():
    s = skel("bicycle")
    s.bone("frame", "root")
    s.bone("big", "frame", 0.35, BIG_R)
    s.bone("small", "frame", -0.95, SMALL_R)
    s.bone("bell", "frame", 0.55, 2.12)
    s.slot("shadow", "root", {"shadow": ellipse(2.4, 0.16, -0.2, 0.02, 0, SHADOW)})
    wheel(s, "small", SMALL_R, 4)
    s.slot("spine", "frame", {"spine": polygon(p1.arc_band(0.35, BIG_R, 0.95, 0.1, 100, 200, 10), 0, 0, 0, RED)})
    wheel(s, "big", BIG_R, 6)
    s.slot("fork", "frame", {"fork": rrect(0.08, 1.2, 0.04, 0.35, BIG_R + 0.55, -6, RED_DARK)})
    s.slot("bars", "frame", {"bars": rrect(0.6, 0.08, 0.04, 0.45, 2.02, 0, STEEL_DARK)})
    s.slot("grip", "frame", {"grip": circle(0.12, 0.75, 2.02, DARK)})
    s.slot("seat", "frame", {"seat": ellipse(0.5, 0.16, SEAT[0], SEAT[1] - 0.08, 0, WOOD_DARK)})
    s.slot("bell", "bell", {"bell": circle(0.16, 0, 0, GOLD)})
    idle = s.animation("idle", 3)
    idle.rotate("big", [(0, 0, "e"), (1.5, -4, "e"), (3, 0)])
    idle.rotate("small", [(0, 0, "e"), (1.5, -10, "e"), (3, 0)])
    ride = s.animation("ride", 2.4)
    # Whole turns, so the wheels hand over to the idle without a jump.
    ride.rotate("big", [(0, 0), (2.4, -2 * 360)])
    ride.rotate("small", [(0, 0), (2.4, -5 * 360)])
    ride.translate("frame", p1.sample(2.4, lambda t: (0, 0.04 * abs(math.sin(6 * math.pi * t / 2.4))), 24))
    ride.scale("bell", [(0, 1, 1), (0.2, 1.4, 1.4, "e"), (0.4, 1, 1), (2.0, 1, 1), (2.2, 1.4, 1.4, "e"), (2.4, 1, 1)])
    s.write()
    return cue(sk("bicycle"), {"ride": [(0.15, "museum/bell", 0.6), (2.15, "museum/bell", 0.5)]})



def bicycle():
    return write_prefab("Bicycle", {
        "id": "bicycle", "name": "Bicycle", "layer": "Interactive",
        "components": [
            animator("bicycle", 25), audio_source(),
            trigger([2.0, 1.6], [-0.2, 0.7]),
            {"type": "ConnectingPlayerDropInput", "fields": {
                "_zoomValue": 3.8, "_interactPosition": "seat",
                "_animationFolders": ["bicycle#MoveAnimationFolder", "bicycle#InteractiveFolderWithIdle",
                                      "bicycle#InteractiveFolderOnlyPlayer"]}},
            {"type": "MoveAnimationFolder", "enabled": False, "fields": {"_time": 2.4, "_speed": 0.75,
                                                                        "_timeScale": [1, 1.3]}},
            {"type": "InteractiveFolderWithIdle", "fields": {
                "_skeletonAnimator": "bicycle", "_indle": sk("bicycle", "idle"), "_interactive": sk("bicycle", "ride")}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": BIRD + "happy"}},
            collect(["bicycle", "coin"], "bicycle")],
        "children": [point("seat", "Seat", SEAT[0], SEAT[1] - 0.05)] + feedback(
            "bicycle", "Bicycle", ([3.0, 3.4], [-0.2, 1.3]), 3.55,
            p3.effect("bicycle", 0.3, "Circle", [MARBLE_LIGHT, "#D9C2A300"], 8, False, emitterRadius=0.6))})


# --- orrery: the planets go round ----------------------------------------------------------

ORRERY_Y = 2.1
PLANETS = [(0.6, 0.32, TEAL, 0), (0.95, 0.4, RED, 120), (1.3, 0.34, "#9B7BF7", 240)]


def make_orrery():
    s = skel("orrery")
    s.bone("sun", "root", 0, ORRERY_Y)
    for i, (r, d, c, a) in enumerate(PLANETS):
        s.bone("arm%d" % i, "root", 0, ORRERY_Y, a)
    s.slot("shadow", "root", {"shadow": ellipse(1.4, 0.14, 0, 0.02, 0, SHADOW)})
    part(s, "base", "root", rrect(1.3, 0.26, 0.08, 0, 0.13, 0, WOOD_DARK))
    part(s, "stem", "root", rrect(0.18, ORRERY_Y, 0.08, 0, ORRERY_Y / 2, 0, GOLD_DARK))
    for i, (r, d, c, a) in enumerate(PLANETS):
        s.slot("orbit%d" % i, "root", {"orbit%d" % i: polygon(p1.arc_band(0, ORRERY_Y, r, 0.05, 0, 360, 32), 0, 0,
                                                              0, "#FFE08AAA")})
    for i, (r, d, c, a) in enumerate(PLANETS):
        s.slot("rod%d" % i, "arm%d" % i, {"rod%d" % i: rrect(r, 0.06, 0.03, r / 2, 0, 0, GOLD_DARK)})
        s.slot("planet%d" % i, "arm%d" % i, {"planet%d" % i: circle(d, r, 0, c)})
    s.slot("ring", "arm1", {"ring": ellipse(0.7, 0.14, 0.95, 0, 20, GOLD_LIGHT)})
    s.slot("sunGlow", "sun", {"sunGlow": circle(0.85, 0, 0, "#FFE08A88")})
    s.slot("sunBall", "sun", {"sunBall": circle(0.6, 0, 0, "#FFB020")})
    s.slot("sunShine", "sun", {"sunShine": circle(0.18, -0.1, 0.1, p1.YELLOW)})
    idle = s.animation("idle", 12)
    for i in range(3):
        idle.rotate("arm%d" % i, [(0, 0), (12, 360 * (3 - i) / (1 if i else 1))])
    idle.scale("sun", [(0, 1, 1, "e"), (6, 1.06, 1.06, "e"), (12, 1, 1)])
    spin = s.animation("spin", 3.0)
    for i in range(3):
        spin.rotate("arm%d" % i, [(0, 0), (3.0, 360 * (3 - i), "e")])
    spin.scale("sun", [(0, 1, 1), (0.4, 1.35, 1.35, "e"), (2.4, 1.35, 1.35), (3.0, 1, 1, "e")])
    spin.color("sunGlow", [(0, "#FFFFFFFF"), (0.4, "#FFFFFF00", "e"), (0.8, "#FFFFFFFF", "e"), (1.2, "#FFFFFF00", "e"),
                           (1.6, "#FFFFFFFF", "e"), (3.0, "#FFFFFFFF")])
    s.write()
    return cue(sk("orrery"), {"spin": [(0.2, "museum/whirr", 0.6)]})


def orrery():
    return write_prefab("Orrery", {
        "id": "orrery", "name": "Orrery", "layer": "Interactive",
        "components": [
            animator("orrery", 24), audio_source(),
            trigger([2.4, 1.6], [0, 0.7]),
            {"type": "DropInputMultipleAnimation", "fields": {
                "_zoomValue": 3.6, "_interactivePosition": "stand",
                "_animationFolder": ["orrery#AnimationFolderWithPlayerInteractiveAndIdle"]}},
            {"type": "AnimationFolderWithPlayerInteractiveAndIdle", "fields": {
                "_skeletonAnimator": "orrery", "_playerAnimation": BIRD + "spin",
                "_animationReference": sk("orrery", "spin"), "_idle": sk("orrery", "idle"), "_animationScale": 1}},
            collect(["planet", "star"], "orrery")],
        "children": [point("stand", "Stand", -1.1, 0)] + feedback(
            "orrery", "Orrery", ([3.2, 3.2], [0, 1.2]), 3.85,
            p3.effect("orrery", ORRERY_Y, "Star", ["#FFE08A", "#9B7BF700"], 10, False, emitterRadius=0.9))})


# --- dinosaur egg: hatches once ------------------------------------------------------------

def make_egg():
    s = skel("egg")
    s.bone("egg", "root", 0, 0.45)
    s.bone("top", "egg", 0, 0.55)
    s.bone("baby", "egg", 0, 0.25)
    s.slot("shadow", "root", {"shadow": ellipse(1.4, 0.14, 0, 0.02, 0, SHADOW)})
    part(s, "nestBack", "root", ellipse(1.3, 0.4, 0, 0.45, 0, "#E2B65C"))
    s.slot("babyHead", "baby", {"babyHead": ellipse(0.5, 0.46, 0, 0, 0, TEAL_LIGHT)})
    s.slot("babyEyeL", "baby", {"babyEyeL": circle(0.08, -0.09, 0.05, DARK),
                                "babyEyeLShut": rrect(0.09, 0.025, 0.012, -0.09, 0.05, 0, DARK)})
    s.slot("babyEyeR", "baby", {"babyEyeR": circle(0.08, 0.09, 0.05, DARK)})
    s.slot("babySmile", "baby", {"babySmile": polygon(p1.arc_band(0, -0.06, 0.08, 0.025, 200, 340, 6), 0, 0, 0,
                                                      DARK)})
    s.slot("babySpike", "baby", {"babySpike": polygon([(-0.08, 0.2), (0.08, 0.2), (0, 0.32)], 0, 0, 0, TEAL)})
    s.slot("shell", "egg", {"shell": ellipse(0.82, 1.05, 0, 0.3, 0, MARBLE_LIGHT),
                            "shellOpen": polygon([(-0.41, 0.3), (-0.25, 0.42), (-0.1, 0.3), (0.05, 0.45), (0.2, 0.3),
                                                  (0.41, 0.32), (0.35, -0.05), (0.2, -0.2), (0, -0.23), (-0.2, -0.2),
                                                  (-0.35, -0.05)], 0, 0, 0, MARBLE_LIGHT)})
    for i, (x, y, d) in enumerate(((-0.18, 0.45, 0.14), (0.15, 0.2, 0.12), (-0.1, 0.0, 0.1), (0.2, 0.6, 0.09))):
        s.slot("spot%d" % i, "egg", {"spot%d" % i: circle(d, x, y, TEAL_LIGHT)})
    s.slot("crack", "egg", {"crack": polygon([(-0.3, 0.45), (-0.15, 0.35), (0, 0.48), (0.12, 0.36), (0.3, 0.46),
                                              (0.3, 0.42), (0.12, 0.32), (0, 0.44), (-0.15, 0.31), (-0.3, 0.41)],
                                             0, 0, 0, DARK)}, setup=None)
    s.slot("cap", "top", {"cap": polygon([(-0.36, -0.1), (-0.25, 0.0), (-0.1, -0.12), (0.05, 0.02), (0.2, -0.12),
                                          (0.36, -0.08), (0.2, 0.25), (0, 0.31), (-0.2, 0.25)], 0, 0, 0,
                                         MARBLE_LIGHT)}, setup=None)
    part(s, "nest", "root", polygon([(-0.75, 0.55), (0.75, 0.55), (0.55, 0.1), (-0.55, 0.1)], 0, 0, 0, "#E2B65C"))
    for i in range(4):
        s.slot("straw%d" % i, "root", {"straw%d" % i: rrect(0.5, 0.04, 0.02, -0.4 + 0.27 * i, 0.3 + 0.05 * (i % 2),
                                                            (-1) ** i * 15, "#C98A12")})
    idle = s.animation("idle", 3)
    idle.rotate("egg", [(0, 0), (2.2, 0), (2.35, 5), (2.5, -5), (2.65, 3), (2.8, 0), (3, 0)])
    idle.attach("babyHead", [(0, None)])
    for slot in ("babyEyeL", "babyEyeR", "babySmile", "babySpike"):
        idle.attach(slot, [(0, None)])
    hatch = s.animation("hatch", 3.0)
    hatch.rotate("egg", [(0, 0), (0.15, 8), (0.3, -8), (0.45, 8), (0.6, -8), (0.75, 6), (0.9, -6), (1.05, 0),
                         (3.0, 0)])
    hatch.attach("crack", [(0, None), (0.5, "crack"), (1.2, None)])
    hatch.attach("shell", [(0, "shell"), (1.2, "shellOpen")])
    hatch.attach("cap", [(0, None), (1.2, "cap")])
    hatch.translate("top", [(0, 0, 0), (1.2, 0, 0), (1.6, 0.55, 0.5, "e"), (2.0, 0.95, -0.55, "e"), (3.0, 0.95, -0.55)])
    hatch.rotate("top", [(0, 0), (1.2, 0), (2.0, -110, "e"), (3.0, -110)])
    for slot in ("babyHead", "babyEyeL", "babyEyeR", "babySmile", "babySpike"):
        hatch.attach(slot, [(0, None), (1.2, slot)])
    hatch.translate("baby", [(0, 0, -0.2), (1.2, 0, -0.2), (1.6, 0, 0.3, "e"), (1.8, 0, 0.22, "e"), (3.0, 0, 0.22)])
    hatch.attach("babyEyeL", [(0, None), (1.2, "babyEyeL"), (2.3, "babyEyeLShut"), (2.5, "babyEyeL")])
    s.write()
    return cue(sk("egg"), {"hatch": [(0.5, "museum/crack", 0.7), (1.2, "museum/crack", 0.8), (1.6, "museum/peep", 0.8)]})


def egg():
    return write_prefab("Egg", {
        "id": "egg", "name": "Dinosaur Egg", "layer": "Interactive",
        "components": [
            animator("egg", 25), audio_source(),
            trigger([1.8, 1.6], [0, 0.7]),
            {"type": "OneTimeInteractive", "fields": {
                "_zoomValue": 3.2, "_collider": "egg", "_point": "nestSide",
                "_animationFolder": ["egg#SkeletonAnimatorFolder", "egg#InteractiveFolderOnlyPlayer"]}},
            {"type": "SkeletonAnimatorFolder", "fields": {"_skeletonAnimator": "egg", "_animationRef": sk("egg", "hatch")}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": BIRD + "wave"}},
            collect(["egg", "dino"], "egg")],
        "children": [point("nestSide", "Nest Side", -1.0, 0)] + feedback(
            "egg", "Dinosaur Egg", ([2.8, 2.8], [0, 1.0]), 2.3,
            p3.effect("egg", 1.0, "Circle", [MARBLE_LIGHT, "#7FD6CC00"], 14, False))})


# --- crystals: sparkle and swell while the bird is near ------------------------------------

def make_crystal(name, color, h):
    s = skel(name)
    part(s, "body", "root", polygon([(-0.2, 0), (0.2, 0), (0.22, h * 0.8), (0, h), (-0.22, h * 0.8)], 0, 0, 0,
                                    color))
    s.slot("facet", "root", {"facet": polygon([(0, 0.05), (0.17, 0.05), (0.19, h * 0.78), (0, h * 0.95)], 0, 0, 0,
                                              "#FFFFFF55")})
    s.animation("idle", 1)
    return s.write()


def make_crystals():
    s = skel("crystal_rock")
    s.slot("shadow", "root", {"shadow": ellipse(1.8, 0.16, 0, 0.02, 0, SHADOW)})
    part(s, "rock", "root", polygon([(-0.85, 0), (0.85, 0), (0.7, 0.35), (0.2, 0.5), (-0.4, 0.45), (-0.75, 0.3)], 0,
                                    0, 0, "#A89A8C"))
    s.animation("idle", 1)
    s.write()
    g = skel("crystal_star")
    g.slot("star", "root", {"star": polygon(p1.star_points(0.22, 0.09, 4, 90), 0, 0, 0, WHITE)})
    g.animation("idle", 1)
    g.write()
    for i, (c, h) in enumerate(zip(CRYSTAL, (1.3, 0.9, 0.75))):
        make_crystal("crystal%d" % i, c, h)
    return sk("crystal_rock")


def crystals():
    kids, listed = [], []
    for i, (x, y, rot) in enumerate(((0, 0.3, 0), (-0.45, 0.25, 20), (0.45, 0.25, -22))):
        kids.append({"id": "crystal%d" % i, "name": "Crystal %d" % i, "position": [num(x), num(y), 0],
                     "rotation": [0, 0, rot], "components": [
            {"type": "SkeletonAnimator", "fields": {"skeleton": sk("crystal%d" % i), "sortingOrder": 44 - (i > 0)}},
            {"type": "BounceSimpleInteractivecs", "fields": {"_maxScale": 1.2 if i == 0 else 1.3,
                                                             "_duration": 0.4 + 0.1 * i}}]})
        listed.append("crystal%d#BounceSimpleInteractivecs" % i)
    for i, (x, y, spd) in enumerate(((-0.55, 1.25, 160), (0.6, 1.05, -200), (0.1, 1.55, 240))):
        kids.append({"id": "glint%d" % i, "name": "Glint %d" % i, "position": [num(x), num(y), 0], "components": [
            {"type": "SkeletonAnimator", "fields": {"skeleton": sk("crystal_star"), "sortingOrder": 46}},
            {"type": "InfinityRotation", "enabled": False, "fields": {"_rotateSpeed": spd}}]})
        listed.append("glint%d#InfinityRotation" % i)
    return write_prefab("Crystals", {
        "id": "crystals", "name": "Crystals", "layer": "Interactive",
        "components": [
            {"type": "SkeletonAnimator", "fields": {"skeleton": sk("crystal_rock"), "sortingOrder": 45}},
            trigger([2.0, 1.4], [0, 0.6]),
            {"type": "AreaInteractive", "fields": {"_component": listed}}],
        "children": kids})


# --- atlas on a lectern: its pages turn -----------------------------------------------------

PAGE_W = 0.62
MAPS = [(TEAL_LIGHT, HILL), ("#FFE08A", "#FF9F43"), (SKY, "#9B7BF7"), ("#FFD1DC", RED)]


def make_atlas():
    s = skel("atlas")
    s.slot("shadow", "root", {"shadow": ellipse(1.5, 0.14, 0, 0.02, 0, SHADOW)})
    part(s, "foot", "root", rrect(0.8, 0.14, 0.06, 0, 0.07, 0, WOOD_DARK))
    part(s, "post", "root", rrect(0.16, 0.9, 0.06, 0, 0.55, 0, WOOD))
    part(s, "desk", "root", polygon([(-0.85, 0.95), (0.85, 0.95), (0.75, 1.08), (-0.75, 1.08)], 0, 0, 0, WOOD_DARK))
    part(s, "cover", "root", rrect(2 * PAGE_W + 0.16, 0.78, 0.06, 0, 1.42, 0, RED_DARK))
    part(s, "leftPage", "root", rrect(PAGE_W, 0.68, 0.03, -PAGE_W / 2, 1.42, 0, "#FFF8E7"))
    part(s, "rightPage", "root", rrect(PAGE_W, 0.68, 0.03, PAGE_W / 2, 1.42, 0, "#FFF8E7"))
    part(s, "leftMap", "root", ellipse(0.38, 0.3, -PAGE_W / 2, 1.45, 0, GOLD_LIGHT), False)
    s.slot("spine", "root", {"spine": rrect(0.04, 0.7, 0.02, 0, 1.42, 0, GOLD)})
    s.animation("idle", 1)
    s.write()
    for i, (sea, land) in enumerate(MAPS):
        p = skel("atlas_page%d" % i)
        p.slot("line", "root", {"line": rrect(PAGE_W + 0.03, 0.71, 0.04, PAGE_W / 2, 0, 0, "#B8AE96")})
        p.slot("page", "root", {"page": rrect(PAGE_W, 0.68, 0.03, PAGE_W / 2, 0, 0, WHITE)})
        p.slot("sea", "root", {"sea": rrect(0.48, 0.44, 0.06, PAGE_W / 2, 0.04, 0, sea)})
        p.slot("land", "root", {"land": polygon([(-0.16, -0.1), (-0.05, 0.14), (0.1, 0.1), (0.17, -0.05), (0.02,
                                                                                                          -0.14)],
                                                PAGE_W / 2, 0.04, 30 * i, land)})
        p.slot("mark", "root", {"mark": polygon(p1.star_points(0.06, 0.03), PAGE_W / 2 + 0.05, 0.06, 0, RED)})
        p.slot("text", "root", {"text": rrect(0.36, 0.03, 0.015, PAGE_W / 2, -0.24, 0, "#C9BFA8")})
        p.animation("idle", 1)
        p.write()
    return sk("atlas")


def atlas():
    pages, books = [], []
    for i in range(4):
        y = 1.42 + 0.004 * (3 - i)
        pages.append({"id": "page%d" % i, "name": "Page %d" % i, "position": [0, num(y), 0], "components": [
            {"type": "SkeletonAnimator", "fields": {"skeleton": sk("atlas_page%d" % i), "sortingOrder": 48 - i}},
            {"type": "BookMovement", "fields": {"_position": [[0, num(y), 0], [0, num(y + 0.012 * i), 0]],
                                                "_rotations": [[0, 0, 0], [0, 180, 0]]}}]})
        books.append("page%d" % i)
    return write_prefab("Atlas", {
        "id": "atlas", "name": "Atlas", "layer": "Interactive",
        "components": [
            {"type": "SkeletonAnimator", "fields": {"skeleton": sk("atlas"), "sortingOrder": 43}},
            trigger([1.7, 1.8], [0, 0.9]),
            {"type": "BookInteractiveFolder", "fields": {"_bookMovements": books, "_timeForOneBook": 0.35}},
            collect(["gem", "mask", "ammonite"], "atlas")],
        "children": pages + [
            p3.effect("atlas", 1.7, "Star", [WHITE, "#F2B63200"], 8, True),
            p3.sound("atlas", "museum/flip", 0.5)]})


# --- the carpet the bird walks on ----------------------------------------------------------

CARPET_Y, CARPET_H = -3.3, 1.3
WALK_X0, WALK_X1 = -22.0, 27.5


def carpet_floor(lift=0.6, band=0.1):
    """One zone along the middle of the carpet, lifted to the bird's body: the bird walks on the
    carpet and flies off it."""
    y = CARPET_Y + lift
    return write_prefab("CarpetFloor", {
        "id": "carpetFloor", "name": "Carpet Floor", "position": [num((WALK_X0 + WALK_X1) / 2), num(y), 0],
        "components": [
            {"type": "BoxCollider2D", "fields": {"size": [num(WALK_X1 - WALK_X0), 2 * band], "isTrigger": True}},
            {"type": "Floor"}]})


SKELETONS = ("telescope", "dino", "painting", "armour", "gong", "portrait", "bicycle", "orrery", "egg",
             "crystal_rock", "crystal_star", "crystal0", "crystal1", "crystal2", "atlas", "atlas_page0",
             "atlas_page1", "atlas_page2", "atlas_page3")


def main():
    random.seed(20261226)
    for name in SKELETONS:
        shutil.rmtree(os.path.join(ROOT, "art", FOLDER, name), ignore_errors=True)
    for make in (make_telescope, telescope, make_dino, dino, make_painting, painting, make_armour, armour,
                 make_gong, gong, make_portrait, portrait, make_bicycle, bicycle, make_orrery, orrery, make_egg, egg,
                 make_crystals, crystals, make_atlas, atlas, carpet_floor):
        written = make()
        if written:
            print("wrote", written)


if __name__ == "__main__":
    main()
