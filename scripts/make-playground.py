#!/usr/bin/env python3
"""Draws the Playground and writes its scene: a rubber-tiled play area under a peach-and-mint
sky with bold orange, turquoise and purple equipment. Writes the skeletons
(content/skeletons/playground/), their SVG parts and the backdrop (content/art/playground/),
the prefabs (content/prefabs/playground/), the sounds (content/sounds/playground/) and
content/scenes/Playground.json.

Standard library only, and seeded, so running it again writes the same files. World units:
+y up, +x right, an object's origin where it meets the ground. The drawing helpers are those of
the Park's generators (make-park-objects-1.py, -3.py); still parts on one bone are baked into
one SVG sprite.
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

# --- palette ------------------------------------------------------------------------------

ORANGE, ORANGE_DARK, ORANGE_LIGHT = "#FF8C2B", "#E06A12", "#FFB870"
TURQ, TURQ_DARK, TURQ_LIGHT = "#1FC8B8", "#12A394", "#8FEADF"
PURPLE, PURPLE_DARK, PURPLE_LIGHT = "#8E5BE8", "#6C3FC4", "#C3A6FF"
YELLOW, PINK, RED = "#FFD93D", "#FF6FA8", "#FF6B6B"
TYRE, TYRE_LIGHT = "#4A4766", "#6E6A8F"
METAL = "#B8C2D6"
TILE_A, TILE_B, SEAM = "#A3B3F8", "#93A4F2", "#7E8FE0"
PATH, PATH_EDGE = "#FFD58A", "#F2B95E"
SKY_LOW, SKY_HIGH = "#FFE0C4", "#C9F1EC"
LEAF_COLORS = ["#FF8C2B", "#FFB020", "#E8553B", "#FFC94D"]

FOLDER = "playground"


def skel(name):
    s = p3.BakedSkeleton(name)
    s.folder = FOLDER
    return s


def bar(x0, y0, x1, y1, w, color, round_=True):
    """A straight bar from one point to another."""
    length = math.hypot(x1 - x0, y1 - y0)
    angle = math.degrees(math.atan2(y1 - y0, x1 - x0)) - 90
    return rrect(w, length, w / 2 if round_ else 0.02, (x0 + x1) / 2, (y0 + y1) / 2, angle, color)


def write(rel, text):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)
    return rel


def write_prefab(name, prefab, sub="objects/"):
    for target, stickers in REWARDS.get(name, []):
        found = [False]

        def walk(o):
            if o.get("id") == target:
                o["components"] = [c for c in o.get("components", []) if c["type"] != "InteractCollectible"]
                o["components"].append(collectible_table.component(stickers, target))
                found[0] = True
            for c in o.get("children", []):
                walk(c)

        walk(prefab)
        if not found[0]:
            raise SystemExit("%s: no object '%s' to hand out stickers" % (name, target))
    return write("prefabs/playground/%s%s.json" % (sub, name), json.dumps(prefab, indent=1) + "\n")


def ref(name, anim):
    return "skeletons/playground/%s.json#%s" % (name, anim)


def bird(anim):
    return "skeletons/bird/bird.json#" + anim


def animator(name, order, anim="idle", **more):
    f = {"skeleton": "skeletons/playground/%s.json" % name, "animation": anim, "sortingOrder": order}
    f.update(more)
    return {"type": "SkeletonAnimator", "fields": f}


def source(volume=0.8):
    return {"type": "AudioSource", "fields": {"playOnAwake": False, "volume": volume, "mixerGroup": "Master"}}


def box(size, offset):
    return {"type": "BoxCollider2D", "fields": {"size": [num(v) for v in size], "offset": [num(v) for v in offset],
                                                "isTrigger": True}}


def point(id_, name, x, y):
    return {"id": id_, "name": name, "position": [num(x), num(y), 0]}


def feedback(watched, stage, trigger_size, trigger_offset, icon_y, effect_y, shape, colors, burst=12):
    return [p3.icon_trigger(watched, stage, [num(v) for v in trigger_size], [num(v) for v in trigger_offset]),
            *p3.icon(icon_y),
            p3.effect(watched, effect_y, shape, colors, burst, False),
            p3.sound(watched, "playground/start", 0.6)]


def handler(id_, owner, clip):
    return {"type": "AudioHandler", "id": id_, "fields": {"_audioSource": owner, "_audio": "sounds/playground/%s.wav" % clip}}


# Which stickers each object hands out (prefab name: [(object id, stickers)]).
REWARDS = {
    "TyreSwing": [("tyreSwing", ["playground_sneaker", "playground_cap"])],
    "Roundabout": [("roundabout", ["playground_medal", "playground_whistle", "playground_lollipop"])],
    "Seesaw": [("seesaw", ["playground_bouncyball", "playground_icecream"])],
    "ClimbingFrame": [("climbingFrame", ["playground_skippingrope", "playground_medal", "playground_cap"])],
    "Trampoline": [("trampoline", ["playground_bouncyball", "playground_sneaker", "playground_whistle"])],
    "ZipLine": [("trolley", ["playground_balloon", "playground_lollipop"])],
    "Hoop": [("hoop", ["playground_bouncyball", "playground_bucket", "playground_whistle"])],
    "SpringWhale": [("springWhale", ["playground_icecream", "playground_acorn"])],
    "Chimes": [("chimes", ["playground_bucket", "playground_leaf", "playground_acorn"])],
}


# --- tyre swing ---------------------------------------------------------------------------

def make_tyreswing():
    s = skel("tyreswing")
    s.bone("root")
    s.bone("shadow", "root", 0, 0.02)
    s.bone("frame", "root")
    s.bone("hang", "root", 0, 3.0)
    s.slot("shadow", "shadow", {"shadow": ellipse(1.3, 0.16, 0, 0, 0, SHADOW)})
    part(s, "legL", "frame", bar(-1.55, 0, -1.15, 3.15, 0.2, PURPLE))
    part(s, "legR", "frame", bar(1.55, 0, 1.15, 3.15, 0.2, PURPLE))
    part(s, "footL", "frame", rrect(0.46, 0.14, 0.06, -1.55, 0.07, 0, ORANGE))
    part(s, "footR", "frame", rrect(0.46, 0.14, 0.06, 1.55, 0.07, 0, ORANGE))
    part(s, "top", "frame", rrect(2.8, 0.24, 0.12, 0, 3.12, 0, ORANGE))
    part(s, "capL", "frame", circle(0.3, -1.4, 3.12, TURQ))
    part(s, "capR", "frame", circle(0.3, 1.4, 3.12, TURQ))
    part(s, "ring", "hang", circle(0.2, 0, 0, METAL))
    for i, dx in enumerate((-0.42, 0, 0.42)):
        part(s, "chain%d" % i, "hang", bar(0, 0, dx, -1.95, 0.05, METAL))
    part(s, "tyre", "hang", ellipse(1.15, 0.55, 0, -2.12, 0, TYRE))
    part(s, "tyreIn", "hang", ellipse(0.6, 0.22, 0, -2.05, 0, "#2E2C45"), False)
    part(s, "tyreShine", "hang", p1.polygon(p1.arc_band(0, -2.12, 0.42, 0.06, 200, 250, 6), 0, 0, 0, TYRE_LIGHT), False)
    idle = s.animation("idle", 3)
    idle.rotate("hang", p1.wave(3, 3, 1))
    sw = s.animation("swing", 3)
    keys = [(0, 0, "e"), (0.5, 24, "e"), (1, -24, "e"), (1.5, 24, "e"), (2, -24, "e"), (2.5, 24, "e"), (3, 0, "e")]
    sw.rotate("hang", keys)
    sw.translate("shadow", [(t, -3.0 * math.sin(math.radians(a)), 0, c) for t, a, c in keys])
    return s.write()


def tyre_swing():
    return write_prefab("TyreSwing", {
        "id": "tyreSwing", "name": "Tyre Swing", "layer": "Interactive",
        "components": [
            animator("tyreswing", 26),
            source(0.7),
            box([2.4, 3.0], [0, 1.5]),
            {"type": "DropInputMultipleAnimationWithLookPosition", "fields": {
                "_zoomValue": 3.6, "_interactivePosition": "seat", "_position": "ahead",
                "_animationFolder": ["tyreSwing#AnimationFolderWithPlayerInteractiveAndIdle"]}},
            {"type": "AnimationFolderWithPlayerInteractiveAndIdle", "fields": {
                "_skeletonAnimator": "tyreSwing", "_playerAnimation": bird("swing"),
                "_animationReference": ref("tyreswing", "swing"), "_idle": ref("tyreswing", "idle"),
                "_animationScale": 1}}],
        "children": [point("seat", "Seat", 0, 0.9), point("ahead", "Ahead", 1, 0.9),
                     *feedback("tyreSwing", "Tyre Swing", [4.4, 5.0], [0, 1.4], 3.7, 1.4, "Star",
                               ["#FFE066", "#FF8C2B80"])]})


# --- roundabout ---------------------------------------------------------------------------

HANDLES = 4


def make_roundabout():
    s = skel("roundabout")
    s.bone("root")
    s.bone("disc", "root", 0, 0.32)
    s.slot("shadow", "root", {"shadow": ellipse(3.4, 0.3, 0, 0.04, 0, SHADOW)})
    part(s, "base", "root", rrect(0.7, 0.32, 0.08, 0, 0.16, 0, PURPLE_DARK))
    part(s, "rim", "disc", ellipse(3.1, 0.72, 0, 0, 0, ORANGE))
    part(s, "top", "disc", ellipse(2.8, 0.5, 0, 0.08, 0, TURQ), False)
    for i in range(6):
        a0 = i * 60
        pts = [(0, 0.08)] + [(1.4 * math.cos(math.radians(a)), 0.08 + 0.25 * math.sin(math.radians(a)))
                             for a in range(a0, a0 + 31, 6)]
        part(s, "wedge%d" % i, "disc", polygon(pts, 0, 0, 0, TURQ_LIGHT), False)
    part(s, "pole", "disc", rrect(0.16, 1.3, 0.06, 0, 0.7, 0, PURPLE))
    part(s, "hub", "disc", circle(0.5, 0, 1.35, PURPLE))
    part(s, "hubDot", "disc", circle(0.2, 0, 1.35, YELLOW), False)
    colors = [ORANGE, PURPLE, YELLOW, PINK]
    for i in range(HANDLES):
        name = "handle%d" % i
        s.bone(name, "disc")
        s.slot(name + "L", name, {name + "L": rrect(0.08, 0.72, 0.04, -0.18, 0.36, 0, colors[i])})
        s.slot(name + "R", name, {name + "R": rrect(0.08, 0.72, 0.04, 0.18, 0.36, 0, colors[i])})
        s.slot(name + "T", name, {name + "T": rrect(0.46, 0.1, 0.05, 0, 0.72, 0, colors[i])})

    def spin(anim, duration, turns, ease):
        for i in range(HANDLES):
            def at(t, i=i):
                s_ = t / duration
                f = (3 * s_ * s_ - 2 * s_ ** 3) if ease else s_
                a = 2 * math.pi * (turns * f + i / HANDLES)
                return (1.15 * math.cos(a), 0.08 + 0.22 * math.sin(a))

            anim.translate("handle%d" % i, p1.sample(duration, at, int(16 * max(turns, 1))))
            anim.scale("handle%d" % i, [(t, 1, 1 - 0.15 * math.sin(2 * math.pi * (turns * t / duration + i / HANDLES)))
                                        for t in [duration * k / 16 for k in range(17)]])

    idle = s.animation("idle", 8)
    spin(idle, 8, 1, False)
    play = s.animation("spin", 2.4)
    spin(play, 2.4, 2, True)
    play.rotate("disc", [(0, 0), (0.6, -3, "e"), (1.2, 3, "e"), (1.8, -3, "e"), (2.4, 0)])
    return s.write()


def roundabout():
    return write_prefab("Roundabout", {
        "id": "roundabout", "name": "Roundabout", "layer": "Interactive",
        "components": [
            animator("roundabout", 34),
            source(0.8),
            box([3.2, 1.6], [0, 0.7]),
            {"type": "DropInputMultipleAnimationWithLookPosition", "fields": {
                "_zoomValue": 3.4, "_interactivePosition": "standSpot", "_position": "hubSpot",
                "_animationFolder": ["roundabout#AnimationFolderWithPlayerInteractiveAndIdle"]}},
            {"type": "AnimationFolderWithPlayerInteractiveAndIdle", "fields": {
                "_skeletonAnimator": "roundabout", "_playerAnimation": bird("spin"),
                "_animationReference": ref("roundabout", "spin"), "_idle": ref("roundabout", "idle"),
                "_animationScale": 1}}],
        "children": [point("standSpot", "Stand Spot", 0.75, 0.45), point("hubSpot", "Hub", 0, 0.45),
                     *feedback("roundabout", "Roundabout", [4.6, 3.4], [0, 0.9], 2.3, 0.9, "Star",
                               ["#8FEADF", "#8E5BE880"])]})


# --- seesaw -------------------------------------------------------------------------------

def make_seesaw():
    s = skel("seesaw")
    s.bone("root")
    s.bone("beam", "root", 0, 0.62)
    s.slot("shadow", "root", {"shadow": ellipse(3.8, 0.22, 0, 0.03, 0, SHADOW)})
    part(s, "stand", "root", polygon([(-0.45, 0), (0.45, 0), (0.12, 0.62), (-0.12, 0.62)], 0, 0, 0, PURPLE))
    part(s, "plank", "beam", rrect(4.1, 0.2, 0.1, 0, 0, 0, ORANGE))
    for side in (-1, 1):
        n = "L" if side < 0 else "R"
        part(s, "seat" + n, "beam", rrect(0.7, 0.14, 0.06, side * 1.7, 0.16, 0, TURQ))
        part(s, "grip" + n, "beam", rrect(0.08, 0.55, 0.04, side * 1.3, 0.36, 0, PURPLE_DARK))
        part(s, "knob" + n, "beam", rrect(0.36, 0.1, 0.05, side * 1.3, 0.62, 0, YELLOW))
    part(s, "pin", "beam", circle(0.2, 0, 0, PURPLE_DARK))
    idle = s.animation("idle", 4)
    idle.rotate("beam", p1.wave(4, 1.5, 1))
    for name, side in (("hopLeft", 1), ("hopRight", -1)):
        # The bird's end pushes down, flies up, lands and rocks back to level.
        a = s.animation(name, 1.5)
        a.rotate("beam", [(0, 0), (0.12, 9 * side, "e"), (0.32, -12 * side, "e"), (0.52, 9 * side, "e"),
                          (0.82, -12 * side, "e"), (1.02, 7 * side, "e"), (1.3, -2 * side, "e"), (1.5, 0)])
    return s.write()


def seesaw():
    return write_prefab("Seesaw", {
        "id": "seesaw", "name": "Seesaw", "layer": "Interactive",
        "components": [
            animator("seesaw", 28),
            source(0.8),
            handler("hopL", "seesaw", "sproing"),
            handler("hopR", "seesaw", "sproing"),
            box([4.4, 1.6], [0, 0.7]),
            {"type": "DropInputWithMultiplePosition", "fields": {
                "_zoomValue": 3.4, "_position": ["leftSeat", "rightSeat"],
                "_animationFolder": ["seesaw#AnimationFolderWithCircleAnimationAndAudio"]}},
            {"type": "AnimationFolderWithCircleAnimationAndAudio", "fields": {
                "_skeletonAnimator": "seesaw",
                "_animationCells": [{"AnimationRef": ref("seesaw", "hopLeft"), "PlayerAnimation": bird("happy")},
                                    {"AnimationRef": ref("seesaw", "hopRight"), "PlayerAnimation": bird("happy")}],
                "_audioHandlers": ["seesaw#hopL", "seesaw#hopR"]}}],
        "children": [point("leftSeat", "Left Seat", -1.7, 0.8), point("rightSeat", "Right Seat", 1.7, 0.8),
                     *feedback("seesaw", "Seesaw", [5.6, 3.0], [0, 0.9], 2.2, 0.9, "Circle",
                               ["#FFD93D", "#FF8C2B80"])]})


# --- climbing frame: three perches --------------------------------------------------------

FRAME_W, FRAME_H = 2.4, 2.9
PERCHES = [(-0.75, 0.95), (0.75, 1.9), (0, 2.95)]


def make_climbingframe():
    s = skel("climbingframe")
    s.bone("root")
    s.bone("frame", "root")
    s.bone("flag", "root", 0.9, 3.55)
    s.slot("shadow", "root", {"shadow": ellipse(3.0, 0.22, 0, 0.03, 0, SHADOW)})
    hw = FRAME_W / 2
    for i, x in enumerate((-hw, -hw / 3, hw / 3, hw)):
        part(s, "post%d" % i, "frame", rrect(0.16, FRAME_H + 0.1, 0.07, x, (FRAME_H + 0.1) / 2, 0,
                                             PURPLE if i in (0, 3) else PURPLE_LIGHT))
    for j, y in enumerate((0.95, 1.9, FRAME_H)):
        part(s, "rung%d" % j, "frame", rrect(FRAME_W + 0.2, 0.14, 0.07, 0, y, 0, ORANGE if j != 1 else TURQ))
    part(s, "deck", "frame", rrect(FRAME_W + 0.4, 0.18, 0.08, 0, FRAME_H + 0.02, 0, TURQ))
    part(s, "flagpole", "frame", rrect(0.08, 0.9, 0.04, 0.9, FRAME_H + 0.5, 0, DARK), False)
    s.slot("flagCloth", "flag", {"flagCloth": polygon([(0, 0), (0.6, -0.15), (0, -0.32)], 0, 0, 0, WHITE)},
           color=ORANGE + "FF")
    idle = s.animation("idle", 2)
    idle.scale("flag", [(t, 1 + 0.12 * math.sin(math.pi * t), 1) for t in (0, 0.5, 1, 1.5, 2)])
    for n, (name, dur) in enumerate((("perchLow", 1.2), ("perchMid", 1.5), ("perchTop", 1.5))):
        a = s.animation(name, dur)
        a.translate("frame", [(0, 0, 0), (0.15, 0, -0.04, "e"), (0.35, 0, 0.02, "e"), (0.55, 0, 0)] +
                    [(dur, 0, 0)])
        a.scale("flag", [(dur * k / 12, 1 + (0.3 + 0.15 * n) * math.sin(2 * math.pi * k / 6), 1) for k in range(13)])
        a.color("flagCloth", [(0, "#FF8C2BFF"), (dur / 2, ["#FFD93DFF", "#1FC8B8FF", "#FF6FA8FF"][n]),
                              (dur, "#FF8C2BFF")])
    return s.write()


def climbing_frame():
    return write_prefab("ClimbingFrame", {
        "id": "climbingFrame", "name": "Climbing Frame", "layer": "Interactive",
        "components": [
            animator("climbingframe", 24),
            source(0.8),
            handler("clinkLow", "climbingFrame", "clink"),
            handler("clinkMid", "climbingFrame", "clink"),
            handler("clinkTop", "climbingFrame", "tada"),
            box([3.0, 3.6], [0, 1.8]),
            {"type": "DropInputWithMultiplePosition", "fields": {
                "_zoomValue": 3.8, "_position": ["perchLow", "perchMid", "perchTop"],
                "_animationFolder": ["climbingFrame#AnimationFolderWithCircleAnimationAndAudio"]}},
            {"type": "AnimationFolderWithCircleAnimationAndAudio", "fields": {
                "_skeletonAnimator": "climbingFrame",
                "_animationCells": [{"AnimationRef": ref("climbingframe", "perchLow"), "PlayerAnimation": bird("jump")},
                                    {"AnimationRef": ref("climbingframe", "perchMid"), "PlayerAnimation": bird("clap")},
                                    {"AnimationRef": ref("climbingframe", "perchTop"), "PlayerAnimation": bird("wave")}],
                "_audioHandlers": ["climbingFrame#clinkLow", "climbingFrame#clinkMid", "climbingFrame#clinkTop"]}}],
        "children": [point("perchLow", "Low Perch", *PERCHES[0]), point("perchMid", "Middle Perch", *PERCHES[1]),
                     point("perchTop", "Top Perch", *PERCHES[2]),
                     *feedback("climbingFrame", "Climbing Frame", [4.2, 5.2], [0, 1.9], 4.3, 1.8, "Star",
                               ["#C3A6FF", "#1FC8B880"])]})


# --- trampoline: a hop, then a big bounce -------------------------------------------------

def make_trampoline():
    s = skel("trampoline")
    s.bone("root")
    s.bone("mat", "root", 0, 0.55)
    s.bone("spring", "root", 0, 0.55)
    s.slot("shadow", "root", {"shadow": ellipse(2.8, 0.26, 0, 0.04, 0, SHADOW)})
    for x in (-1.05, -0.35, 0.35, 1.05):
        part(s, "leg%.0f" % (x * 100), "root", rrect(0.14, 0.55, 0.06, x, 0.27, 0, PURPLE_DARK))
    part(s, "padBack", "root", ellipse(2.7, 0.5, 0, 0.62, 0, ORANGE))
    s.slot("matTop", "mat", {"matTop": ellipse(2.3, 0.34, 0, 0.07, 0, "#3D3B5C")})
    part(s, "padFront", "root", rrect(2.75, 0.26, 0.13, 0, 0.5, 0, ORANGE))
    part(s, "padStripe", "root", rrect(2.4, 0.07, 0.03, 0, 0.5, 0, YELLOW), False)
    for i in range(6):
        s.slot("spring%d" % i, "spring", {"spring%d" % i: rrect(0.05, 0.12, 0.02, -1.0 + 0.4 * i, -0.08, 0, METAL)})
    idle = s.animation("idle", 2)
    idle.scale("mat", [(0, 1, 1), (1, 1, 1), (2, 1, 1)])
    hop = s.animation("hop", 1.0)
    # Matches the bird's jump: down as it pushes off, up as it leaves, down again as it lands.
    hop.scale("mat", [(0, 1, 1), (0.12, 1, 0.4, "e"), (0.24, 1, 1.3, "e"), (0.4, 1, 1, "e"), (0.7, 1, 1),
                      (0.78, 1, 0.5, "e"), (0.9, 1, 1.1, "e"), (1.0, 1, 1)])
    hop.translate("mat", [(0, 0, 0), (0.12, 0, -0.12, "e"), (0.24, 0, 0.04, "e"), (0.4, 0, 0), (0.7, 0, 0),
                          (0.78, 0, -0.1, "e"), (0.9, 0, 0, "e"), (1.0, 0, 0)])
    big = s.animation("bounce", 1.0)
    big.scale("mat", [(0, 1, 1), (0.12, 1, 0.2, "e"), (0.28, 1, 1.5, "e"), (0.45, 1, 1, "e"), (0.7, 1, 1),
                      (0.78, 1, 0.3, "e"), (0.92, 1, 1.2, "e"), (1.0, 1, 1)])
    big.translate("mat", [(0, 0, 0), (0.12, 0, -0.18, "e"), (0.28, 0, 0.06, "e"), (0.45, 0, 0), (0.7, 0, 0),
                          (0.78, 0, -0.14, "e"), (0.92, 0, 0, "e"), (1.0, 0, 0)])
    big.scale("spring", [(0, 1, 1), (0.12, 1, 1.8, "e"), (0.3, 1, 0.8, "e"), (0.45, 1, 1)])
    return s.write()


def trampoline():
    return write_prefab("Trampoline", {
        "id": "trampoline", "name": "Trampoline", "layer": "Interactive",
        "components": [
            animator("trampoline", 36),
            source(0.8),
            handler("boing", "trampoline", "sproing"),
            box([2.8, 1.4], [0, 0.6]),
            {"type": "DropInputComplicatedInteractive", "fields": {
                "_zoomValue": 3.6, "_lookAtPosition": "lookAhead", "_collider": "trampoline",
                "_interactivePosition": "matSpot",
                "_firstAnimation": ["trampoline#AnimationFolderWithPlayerInteractive"],
                "_secondAnimation": ["trampoline#InteractiveFolderOnlyPlayer", "trampoline#AnimationFolderWithFinalIdle"],
                "_audioHandler": "trampoline#boing"}},
            {"type": "AnimationFolderWithPlayerInteractive", "fields": {
                "_skeletonAnimator": "trampoline", "_playerAnimation": bird("jump"),
                "_animationReference": ref("trampoline", "hop"), "_animationScale": 1}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": bird("jump")}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "trampoline", "_animationReference": ref("trampoline", "bounce"),
                "_idle": ref("trampoline", "idle")}}],
        "children": [point("matSpot", "Mat", 0, 0.62), point("lookAhead", "Ahead", 1, 0.62),
                     *feedback("trampoline", "Trampoline", [4.0, 3.4], [0, 1.2], 2.9, 0.9, "Star",
                               ["#FFFFFF", "#FFD93D80"], 16)]})


# --- zip line: the seat carries the bird along the cable ----------------------------------

ZIP_SPAN = 6.2     # between the posts
ZIP_TOP = 3.2      # the cable's height
ZIP_START = 0.9    # the trolley's place at rest, from the left post
ZIP_SPEED, ZIP_TIME = 1.7, 2.5


def make_zipline():
    s = skel("zipline")
    s.bone("root")
    s.slot("shadowL", "root", {"shadowL": ellipse(0.9, 0.14, 0, 0.02, 0, SHADOW)})
    s.slot("shadowR", "root", {"shadowR": ellipse(0.9, 0.14, ZIP_SPAN, 0.02, 0, SHADOW)})
    part(s, "postL", "root", rrect(0.24, ZIP_TOP + 0.3, 0.1, 0, (ZIP_TOP + 0.3) / 2, 0, PURPLE))
    part(s, "postR", "root", rrect(0.24, ZIP_TOP + 0.3, 0.1, ZIP_SPAN, (ZIP_TOP + 0.3) / 2, 0, PURPLE))
    part(s, "capL", "root", circle(0.36, 0, ZIP_TOP + 0.3, ORANGE))
    part(s, "capR", "root", circle(0.36, ZIP_SPAN, ZIP_TOP + 0.3, ORANGE))
    part(s, "cable", "root", rrect(ZIP_SPAN, 0.05, 0.02, ZIP_SPAN / 2, ZIP_TOP, 0, DARK), False)
    part(s, "stopL", "root", rrect(0.14, 0.24, 0.05, 0.35, ZIP_TOP, 0, TURQ))
    part(s, "stopR", "root", rrect(0.14, 0.24, 0.05, ZIP_SPAN - 0.35, ZIP_TOP, 0, TURQ))
    s.animation("idle", 1)
    s.write()
    t = skel("zipline_trolley")
    t.bone("root")
    t.bone("pulley", "root", 0, ZIP_TOP)
    t.bone("rope", "root", 0, ZIP_TOP - 0.1)
    t.slot("shadow", "root", {"shadow": ellipse(0.9, 0.14, 0, 0.02, 0, SHADOW)})
    part(t, "wheel", "pulley", circle(0.3, 0, 0, ORANGE))
    part(t, "wheelSpoke", "pulley", rrect(0.26, 0.05, 0.02, 0, 0, 0, DARK), False)
    part(t, "hanger", "rope", rrect(0.22, 0.2, 0.05, 0, -0.05, 0, PURPLE))
    part(t, "line", "rope", rrect(0.06, ZIP_TOP - 0.95, 0.03, 0, -(ZIP_TOP - 0.95) / 2 - 0.1, 0, "#F4D58D"))
    part(t, "seat", "rope", ellipse(0.8, 0.26, 0, -(ZIP_TOP - 0.95) - 0.12, 0, TURQ))
    part(t, "seatDot", "rope", circle(0.14, 0, -(ZIP_TOP - 0.95) - 0.08, YELLOW), False)
    idle = t.animation("idle", 3)
    idle.rotate("rope", p1.wave(3, 2, 1))
    ride = t.animation("ride", ZIP_TIME)
    ride.rotate("rope", [(0, 0), (0.25, -10, "e"), (0.9, 4, "e"), (1.6, -3, "e"), (ZIP_TIME - 0.3, 0, "e"),
                         (ZIP_TIME - 0.1, 9, "e"), (ZIP_TIME, 0)])
    ride.rotate("pulley", [(0, 0), (ZIP_TIME / 2, -360), (ZIP_TIME, -720)])
    return t.write()


def zip_line():
    seat_y = 0.83  # the top of the seat, where the rope leaves it
    trolley = {
        "id": "trolley", "name": "Zip Line Seat", "layer": "Interactive", "position": [ZIP_START, 0, 0],
        "components": [
            animator("zipline_trolley", 38),
            source(0.8),
            box([1.4, 1.5], [0, 0.75]),
            {"type": "ConnectingPlayerDropInput", "fields": {
                "_zoomValue": 4.6, "_interactPosition": "seatSpot",
                "_animationFolders": ["trolley#MoveAnimationFolder", "trolley#InteractiveFolderWithIdle",
                                      "trolley#InteractiveFolderOnlyPlayer"]}},
            {"type": "MoveAnimationFolder", "enabled": False,
             "fields": {"_time": ZIP_TIME, "_speed": ZIP_SPEED, "_timeScale": [1]}},
            {"type": "InteractiveFolderWithIdle", "fields": {
                "_skeletonAnimator": "trolley", "_indle": ref("zipline_trolley", "idle"),
                "_interactive": ref("zipline_trolley", "ride")}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": bird("happy")}}],
        "children": [point("seatSpot", "Seat Spot", 0, num(seat_y)),
                     *feedback("trolley", "Zip Line", [2.6, 3.2], [0, 1.3], 2.55, 1.0, "Star",
                               ["#FFFFFF", "#1FC8B880"])]}
    return write_prefab("ZipLine", {
        "id": "zipLine", "name": "Zip Line", "components": [animator("zipline", 22)], "children": [trolley]})


# --- basketball hoop ----------------------------------------------------------------------

def make_hoop():
    s = skel("hoop")
    s.bone("root")
    s.bone("rim", "root", 0.55, 2.75)
    s.bone("net", "rim", 0, 0)
    s.bone("ball", "root", -0.35, 0.26)
    s.slot("shadow", "root", {"shadow": ellipse(1.2, 0.16, 0.3, 0.02, 0, SHADOW)})
    s.slot("ballShadow", "root", {"ballShadow": ellipse(0.5, 0.1, -0.35, 0.02, 0, SHADOW)})
    part(s, "pole", "root", rrect(0.2, 3.3, 0.08, 1.05, 1.65, 0, PURPLE))
    part(s, "foot", "root", rrect(0.7, 0.16, 0.07, 1.05, 0.08, 0, PURPLE_DARK))
    part(s, "board", "root", rrect(0.2, 1.2, 0.06, 0.95, 3.05, 0, WHITE))
    part(s, "boardMark", "root", rrect(0.08, 0.5, 0.03, 0.86, 2.95, 0, ORANGE), False)
    part(s, "netBody", "net", polygon([(-0.32, 0), (0.32, 0), (0.2, -0.5), (-0.2, -0.5)], 0, 0, 0, "#FFFFFFCC"))
    part(s, "netLines", "net", polygon([(-0.05, 0), (0.05, 0), (0.02, -0.5), (-0.02, -0.5)], 0, 0, 0, METAL), False)
    part(s, "rimBar", "rim", rrect(0.76, 0.09, 0.04, 0, 0, 0, ORANGE))
    part(s, "ballBody", "ball", circle(0.5, 0, 0, ORANGE))
    part(s, "ballSeam", "ball", rrect(0.5, 0.04, 0.02, 0, 0, 0, DARK), False)
    part(s, "ballSeam2", "ball", rrect(0.04, 0.5, 0.02, 0, 0, 0, DARK), False)
    idle = s.animation("idle", 2)
    idle.translate("ball", [(0, 0, 0), (1, 0, 0.02, "e"), (2, 0, 0)])
    shoot = s.animation("shoot", 1.6)
    # A nod sends the ball up in an arc, through the net, and bouncing back to the bird.
    shoot.translate("ball", [(0, 0, 0), (0.35, 0, 0), (0.6, 0.35, 2.3, "e"), (0.8, 0.85, 2.9), (0.95, 0.9, 2.3),
                             (1.15, 0.85, 0), (1.35, 0.4, 0.45, "e"), (1.6, 0, 0)])
    shoot.rotate("ball", [(0, 0), (1.6, -720)])
    shoot.scale("net", [(0, 1, 1), (0.85, 1, 1), (0.95, 0.85, 1.3, "e"), (1.15, 1, 1)])
    bounce = s.animation("bounce", 1.6)
    bounce.translate("ball", [(0, 0, 0), (0.3, 0, 0), (0.5, 0.3, 1.2, "e"), (0.7, 0.5, 0), (0.9, 0.3, 0.8, "e"),
                              (1.1, 0.15, 0), (1.3, 0.05, 0.35, "e"), (1.6, 0, 0)])
    bounce.rotate("ball", [(0, 0), (1.6, 360)])
    bounce.rotate("rim", [(0, 0), (0.5, 0), (0.6, -6, "e"), (0.8, 4, "e"), (1.0, 0)])
    return s.write()


def hoop():
    return write_prefab("Hoop", {
        "id": "hoop", "name": "Basketball Hoop", "layer": "Interactive",
        "components": [
            animator("hoop", 30),
            source(0.9),
            handler("swish", "hoop", "net"),
            handler("bump", "hoop", "bump"),
            box([2.2, 2.2], [0.2, 1.1]),
            {"type": "DropInputMultipleAnimation", "fields": {
                "_zoomValue": 4.0, "_interactivePosition": "throwSpot",
                "_animationFolder": ["hoop#AnimationFolderWithRandomPlayerAnimation", "hoop#BounceAnimationFolder"]}},
            {"type": "AnimationFolderWithRandomPlayerAnimation", "fields": {
                "_skeletonAnimator": "hoop",
                "_animationCells": [{"AnimationRef": ref("hoop", "shoot"), "PlayerAnimation": bird("headbutt")},
                                    {"AnimationRef": ref("hoop", "bounce"), "PlayerAnimation": bird("kick")}],
                "_audioHandlers": ["hoop#swish", "hoop#bump"]}},
            {"type": "BounceAnimationFolder", "fields": {"_duration": 0.5, "_vibrato": 4, "_scale": 0.06}}],
        "children": [point("throwSpot", "Throw Spot", -0.95, 0),
                     *feedback("hoop", "Basketball Hoop", [3.8, 4.8], [0.2, 1.7], 4.2, 2.6, "Circle",
                               ["#FF8C2B", "#FFD93D80"])]})


# --- chimes: three tubes on a frame, each with its note ---------------------------------

TUBES = [(-0.45, 1.25, ORANGE), (0.05, 1.0, TURQ), (0.55, 0.78, YELLOW)]  # x, length, colour
CHIME_TOP = 2.3


def make_chimes():
    s = skel("chimes")
    s.bone("root")
    s.slot("shadow", "root", {"shadow": ellipse(2.0, 0.18, 0.05, 0.02, 0, SHADOW)})
    part(s, "legL", "root", rrect(0.16, CHIME_TOP + 0.1, 0.07, -0.85, (CHIME_TOP + 0.1) / 2, 0, PURPLE))
    part(s, "legR", "root", rrect(0.16, CHIME_TOP + 0.1, 0.07, 0.95, (CHIME_TOP + 0.1) / 2, 0, PURPLE))
    part(s, "beam", "root", rrect(2.1, 0.2, 0.1, 0.05, CHIME_TOP, 0, ORANGE))
    for x in (-0.85, 0.95):
        part(s, "foot%.0f" % (x * 100), "root", rrect(0.4, 0.12, 0.05, x, 0.06, 0, PURPLE_DARK))
    for i, (x, length, color) in enumerate(TUBES):
        name = "tube%d" % i
        s.bone(name, "root", x, CHIME_TOP - 0.1)
        part(s, name + "Cord", name, rrect(0.03, 0.2, 0.015, 0, -0.1, 0, DARK), False)
        part(s, name, name, rrect(0.22, length, 0.1, 0, -0.2 - length / 2, 0, color))
        s.slot(name + "Shine", name, {name + "Shine": rrect(0.06, length * 0.7, 0.03, -0.05, -0.2 - length / 2, 0,
                                                             "#FFFFFF")}, color="#FFFFFF66")
    idle = s.animation("idle", 4)
    for i in range(len(TUBES)):
        idle.rotate("tube%d" % i, p1.wave(4, 1.2, 1, i / 3))
    for i in range(len(TUBES)):
        # The struck tube swings and flashes; its neighbours sway a little.
        a = s.animation("ring%d" % i, 1.5)
        for j in range(len(TUBES)):
            amp = 14 if j == i else 3
            base = p1.wave(4, 1.2, 1, j / 3)[0][1]
            a.rotate("tube%d" % j, [(0, base), (0.15, base + amp, "e"), (0.45, base - 0.8 * amp, "e"),
                                    (0.75, base + 0.5 * amp, "e"), (1.05, base - 0.25 * amp, "e"), (1.5, base, "e")])
        a.color("tube%dShine" % i, [(0, "#FFFFFF66"), (0.15, "#FFFFFFFF"), (0.9, "#FFFFFF66")])
    return s.write()


def chimes():
    cells = [("ring0", "headbutt"), ("ring1", "clap"), ("ring2", "jump")]
    return write_prefab("Chimes", {
        "id": "chimes", "name": "Chimes", "layer": "Interactive",
        "components": [
            animator("chimes", 40),
            source(0.8),
            *[handler("note%d" % i, "chimes", "chime%d" % i) for i in range(3)],
            box([2.4, 2.4], [0.05, 1.2]),
            {"type": "DropInputMultipleAnimation", "fields": {
                "_zoomValue": 3.4, "_interactivePosition": "standSpot",
                "_animationFolder": ["chimes#AnimationFolderWithCircleAnimationAndAudio"]}},
            {"type": "AnimationFolderWithCircleAnimationAndAudio", "fields": {
                "_skeletonAnimator": "chimes",
                "_animationCells": [{"AnimationRef": ref("chimes", a), "PlayerAnimation": bird(b)} for a, b in cells],
                "_audioHandlers": ["chimes#note%d" % i for i in range(3)]}}],
        "children": [point("standSpot", "Stand Spot", -0.3, 0.05),
                     *feedback("chimes", "Chimes", [3.6, 3.6], [0.05, 1.3], 2.95, 1.2, "Star",
                               ["#FFD93D", "#1FC8B880"])]})


# --- spring whale: rocks by itself when touched -------------------------------------------

def make_springwhale():
    s = skel("springwhale")
    s.bone("root")
    s.bone("spring", "root", 0, 0.1)
    s.bone("body", "root", 0, 0.62)
    s.bone("spout", "body", 0.25, 0.4)
    s.slot("shadow", "root", {"shadow": ellipse(1.2, 0.14, 0, 0.02, 0, SHADOW)})
    part(s, "baseplate", "root", rrect(0.7, 0.1, 0.05, 0, 0.05, 0, PURPLE_DARK))
    for i in range(4):
        part(s, "coil%d" % i, "spring", ellipse(0.36, 0.1, 0, 0.07 + 0.11 * i, 0, METAL))
    part(s, "tail", "body", polygon([(-0.5, 0.05), (-0.85, 0.35), (-0.8, -0.05), (-0.9, -0.3)], 0, 0, 0, TURQ_DARK))
    part(s, "whale", "body", ellipse(1.2, 0.72, 0, 0.05, 0, TURQ))
    part(s, "belly", "body", ellipse(0.9, 0.3, 0.05, -0.15, 0, TURQ_LIGHT), False)
    part(s, "seatPad", "body", rrect(0.5, 0.12, 0.06, -0.08, 0.42, 0, ORANGE))
    part(s, "handle", "body", rrect(0.28, 0.08, 0.04, 0.32, 0.42, 0, ORANGE_DARK))
    s.slot("eye", "body", {"eye": circle(0.1, 0.35, 0.12, DARK), "eyeHappy": polygon(
        p1.arc_band(0.35, 0.08, 0.05, 0.03, 20, 160, 6), 0, 0, 0, DARK)})
    s.slot("cheek", "body", {"cheek": ellipse(0.14, 0.08, 0.4, -0.02, 0, "#FF9A9A99")})
    s.slot("spoutWater", "spout", {"spoutWater": polygon([(-0.05, 0), (0.05, 0), (0.2, 0.3), (0, 0.22), (-0.2, 0.3)],
                                                         0, 0, 0, "#8FD3FFCC")})
    idle = s.animation("idle", 3)
    idle.rotate("body", p1.wave(3, 3, 1))
    idle.scale("spout", [(0, 0.01, 0.01), (3, 0.01, 0.01)])
    rock = s.animation("rock", 2.2)
    rock.rotate("body", [(0, 0), (0.25, 18, "e"), (0.6, -16, "e"), (0.95, 12, "e"), (1.3, -8, "e"),
                         (1.7, 4, "e"), (2.2, 0, "e")])
    rock.translate("body", [(0, 0, 0), (0.25, 0, -0.08, "e"), (0.6, 0, 0.05, "e"), (0.95, 0, -0.05, "e"),
                            (1.3, 0, 0.02, "e"), (2.2, 0, 0)])
    rock.scale("spring", [(0, 1, 1), (0.25, 1, 0.75, "e"), (0.6, 1, 1.1, "e"), (0.95, 1, 0.85, "e"), (1.3, 1, 1)])
    rock.scale("spout", [(0, 0.01, 0.01), (0.5, 0.01, 0.01), (0.8, 1.2, 1.3, "e"), (1.6, 1, 1), (2.0, 0.01, 0.01)])
    rock.attach("eye", [(0, "eyeHappy"), (2.1, "eye")])
    return s.write()


def spring_whale():
    return write_prefab("SpringWhale", {
        "id": "springWhale", "name": "Spring Whale", "layer": "Interactive",
        "components": [
            animator("springwhale", 44),
            source(0.8),
            box([1.4, 1.4], [0, 0.7]),
            {"type": "SimpleAnimationWithRotate", "fields": {
                "_animationFolder": "springWhale#AnimationFolderWithFinalIdle",
                "_isCurrentAnimationStartByRighteSidePlayer": True}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "springWhale", "_animationReference": ref("springwhale", "rock"),
                "_idle": ref("springwhale", "idle")}}],
        "children": [p3.icon_trigger("springWhale", "Spring Whale", [2.4, 2.4], [0, 0.8]),
                     *p3.icon(1.9),
                     p3.effect("springWhale", 1.1, "Circle", ["#8FD3FF", "#1FC8B800"], 12, False),
                     p3.sound("springWhale", "playground/sproing")]})


# --- autumn tree: its leaves drop when touched ----------------------------------------------

LEAVES = [(-1.0, 1.55), (-0.2, 1.95), (0.75, 1.7), (1.35, 1.25)]


def make_autumn_tree():
    s = skel("autumntree")
    s.bone("root")
    s.bone("crown", "root", 0, 2.2)
    s.slot("shadow", "root", {"shadow": ellipse(1.8, 0.18, 0, 0.02, 0, SHADOW)})
    part(s, "trunk", "root", polygon([(-0.22, 0), (0.22, 0), (0.16, 2.0), (-0.16, 2.0)], 0, 0, 0, "#A8693D"))
    part(s, "branch", "root", bar(0.05, 1.3, 0.6, 1.85, 0.12, "#A8693D"))
    for i, (x, y, d, c) in enumerate([(-0.8, -0.1, 1.4, "#F2A03D"), (0.8, 0, 1.4, "#E8553B"), (0, 0.45, 1.7, "#FF8C2B"),
                                      (-0.35, -0.35, 1.2, "#FFB020"), (0.45, -0.4, 1.2, "#F2A03D")]):
        part(s, "blob%d" % i, "crown", circle(d, x, y, c))
    idle = s.animation("idle", 4)
    idle.rotate("crown", p1.wave(4, 1.5, 1))
    s.write()
    l = skel("leaf")
    l.bone("root")
    l.bone("leaf", "root")
    part(l, "stem", "leaf", rrect(0.04, 0.16, 0.02, 0, 0.2, 0, "#A8693D"), False)
    blade = [(0.2 * math.sin(math.radians(a)) * (1 - 0.35 * (i % 2)), 0.2 * math.cos(math.radians(a)) - 0.04)
             for i, a in enumerate(range(0, 360, 30))]
    part(l, "blade", "leaf", polygon(blade, 0, 0, 0, WHITE))
    part(l, "vein", "leaf", rrect(0.03, 0.3, 0.015, 0, -0.05, 0, "#00000033"), False)
    idle = l.animation("idle", 2)
    idle.rotate("leaf", p1.wave(2, 10, 1))
    return l.write()


def autumn_tree():
    kids = [{"id": "treeCrown", "name": "Autumn Tree", "components": [animator("autumntree", 14)]}]
    for i, (x, y) in enumerate(LEAVES):
        lid = "leaf%d" % i
        kids.append({"id": lid, "name": "Leaf %d" % i, "layer": "Interactive", "position": [num(x), num(y), 0],
                     "scale": [1.5, 1.5, 1], "components": [
            animator("leaf", 16, timeScale=num(0.8 + 0.15 * i), color=LEAF_COLORS[i]),
            {"type": "CircleCollider2D", "fields": {"radius": 0.22, "isTrigger": True, "density": 6.5}},
            {"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic", "gravityScale": 0}},
            {"type": "FallInteractive", "enabled": False, "fields": {"_rigidbody": lid, "_rotateValue": 420}}],
            "children": [
                dict(p3.effect(lid, 0, "Circle", [LEAF_COLORS[i], LEAF_COLORS[i] + "00"], 6, True,
                               gravity=[0, -2.0]), id="sparks%d" % i),
                dict(p3.sound(lid, "playground/rustle", 0.5), id="leafSound%d" % i)]})
        for c in kids[-1]["children"]:
            for comp in c["components"]:
                f = comp["fields"]
                for key in ("_particleSystem", "_audioSource"):
                    if key in f:
                        f[key] = c["id"]
    kids.append({"id": "leafPile", "name": "Leaf Pile", "position": [-1.0, -0.15, 0], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "art/playground/scenery/leaf_pile.svg", "sortingOrder": 15}},
        {"type": "BoxCollider2D", "fields": {"size": [1.0, 0.2], "offset": [0, 0.05], "isTrigger": True}},
        {"type": "FallInteractiveDestroyer"}]})
    kids.append({"id": "leafGround", "name": "Tiles Under The Tree", "position": [0.3, -0.3, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"size": [3.4, 0.3], "isTrigger": True}},
        {"type": "DestroybleFallItems"}]})
    return write_prefab("AutumnTree", {"id": "autumnTree", "name": "Autumn Tree", "children": kids})


# --- balloon tied to a post: floats away once -----------------------------------------------

def make_balloon():
    s = skel("balloon")
    s.bone("root")
    s.bone("float", "root", 0, 1.7)
    s.slot("shadow", "root", {"shadow": ellipse(0.5, 0.1, 0, 0.02, 0, SHADOW)})
    part(s, "post", "root", rrect(0.16, 0.8, 0.06, 0, 0.4, 0, PURPLE))
    part(s, "postCap", "root", circle(0.26, 0, 0.8, ORANGE))
    s.slot("string", "float", {"string": rrect(0.03, 0.9, 0.015, 0, -0.5, 0, DARK)})
    s.slot("balloonLine", "float", {"balloonLine": ellipse(0.7 + 2 * LINE, 0.85 + 2 * LINE, 0, 0.35, 0, DARK)})
    s.slot("balloonBody", "float", {"balloonBody": ellipse(0.7, 0.85, 0, 0.35, 0, PINK)})
    s.slot("balloonKnot", "float", {"balloonKnot": polygon([(-0.08, -0.12), (0.08, -0.12), (0, -0.04)], 0, 0, 0,
                                                           "#E04F8A")})
    s.slot("balloonShine", "float", {"balloonShine": ellipse(0.14, 0.24, -0.15, 0.5, 20, "#FFFFFFAA")})
    idle = s.animation("idle", 3)
    idle.rotate("float", p1.wave(3, 5, 1))
    idle.translate("float", [(t, 0, 0.05 * math.sin(2 * math.pi * t / 3)) for t in [0.375 * k for k in range(9)]])
    away = s.animation("away", 3.0)
    away.translate("float", [(0, 0, 0), (0.2, 0, -0.1, "e"), (1.2, 0.6, 2.5, "e"), (2.2, -0.3, 5.0, "e"),
                             (3.0, 0.4, 7.5)])
    away.rotate("float", [(0, 0), (0.6, 12, "e"), (1.4, -10, "e"), (2.2, 8, "e"), (3.0, 0)])
    for slot in ("string", "balloonLine", "balloonBody", "balloonKnot", "balloonShine"):
        away.color(slot, [(0, "#FFFFFFFF"), (2.3, "#FFFFFFFF"), (3.0, "#FFFFFF00")])
    gone = s.animation("gone", 1)
    for slot in ("string", "balloonLine", "balloonBody", "balloonKnot", "balloonShine"):
        gone.attach(slot, [(0, None)])
    return s.write()


def balloon():
    return write_prefab("Balloon", {
        "id": "balloon", "name": "Balloon", "layer": "Interactive",
        "components": [
            animator("balloon", 46),
            source(0.8),
            {"type": "CircleCollider2D", "fields": {"radius": 0.45, "offset": [0, 2.05], "isTrigger": True}},
            {"type": "SimpleOneTimeInteractiveWithFolder", "fields": {
                "_animationFolders": ["balloon#AnimationFolderWithFinalIdle"]}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "balloon", "_animationReference": ref("balloon", "away"),
                "_idle": ref("balloon", "gone")}}]})


# --- spinner panel: whirls when touched ---------------------------------------------------

def make_spinner():
    s = skel("spinner")
    s.bone("root")
    s.slot("shadow", "root", {"shadow": ellipse(0.9, 0.12, 0, 0.02, 0, SHADOW)})
    part(s, "post", "root", rrect(0.16, 1.25, 0.06, 0, 0.62, 0, PURPLE))
    part(s, "panel", "root", rrect(1.3, 1.3, 0.22, 0, 1.3, 0, PURPLE_LIGHT))
    s.animation("idle", 1)
    s.write()
    w = skel("spinner_wheel")
    w.bone("root")
    colors = [ORANGE, TURQ, YELLOW, PINK, PURPLE, TURQ_LIGHT]
    for i, c in enumerate(colors):
        pts = [(0, 0)] + [(0.52 * math.cos(math.radians(a)), 0.52 * math.sin(math.radians(a)))
                          for a in range(i * 60, i * 60 + 61, 10)]
        part(w, "wedge%d" % i, "root", polygon(pts, 0, 0, 0, c), i == 0)
    part(w, "rimLine", "root", polygon(p1.arc_band(0, 0, 0.52, 0.05, 0, 360, 36), 0, 0, 0, DARK), False)
    part(w, "pin", "root", circle(0.16, 0, 0, WHITE))
    w.animation("idle", 1)
    return w.write()


def spinner():
    return write_prefab("Spinner", {
        "id": "spinner", "name": "Spinner Panel",
        "components": [animator("spinner", 42)],
        "children": [
            {"id": "spinnerWheel", "name": "Spinner Wheel", "layer": "Interactive", "position": [0, 1.3, 0],
             "components": [
                 animator("spinner_wheel", 43),
                 {"type": "CircleCollider2D", "fields": {"radius": 0.55, "isTrigger": True}},
                 {"type": "RotateInteractuve", "enabled": False, "fields": {"_time": 2.5, "_rotatePower": -480}}]},
            p3.effect("spinnerWheel", 1.3, "Star", ["#FFF3A0", "#FF8C2B00"], 10, True),
            p3.sound("spinnerWheel", "playground/whirr", 0.5)]})


# --- hopscotch: its squares swell while the bird is on them ---------------------------------

HOP = [(-1.2, 0, 0), (-0.4, 0, 1), (0.4, 0.35, 2), (0.4, -0.35, 3), (1.2, 0, 4)]


def hop_square_svg(i, color):
    svg = p1.Svg(-0.42, -0.3, 0.42, 0.3)
    svg.rect(-0.38, -0.26, 0.76, 0.52, DARK, 0.08)
    svg.rect(-0.34, -0.22, 0.68, 0.44, color, 0.06)
    for k in range(i + 1):
        a = 2 * math.pi * k / (i + 1)
        r = 0 if i == 0 else 0.12
        svg.circle(r * math.cos(a), 0.7 * r * math.sin(a), 0.05, WHITE)
    rel = "art/playground/hopscotch/square%d.svg" % i
    write(rel, svg.text())
    return rel


def hopscotch():
    colors = [ORANGE, TURQ, PURPLE, YELLOW, PINK]
    kids, listed = [], []
    for x, y, i in HOP:
        rel = hop_square_svg(i, colors[i])
        sid = "hop%d" % i
        kids.append({"id": sid, "name": "Square %d" % (i + 1), "position": [num(x), num(y), 0], "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": rel, "sortingOrder": 13}},
            {"type": "BounceSimpleInteractivecs", "fields": {"_maxScale": 1.2, "_duration": 0.35}}]})
        listed.append(sid + "#BounceSimpleInteractivecs")
    return write_prefab("Hopscotch", {
        "id": "hopscotch", "name": "Hopscotch", "layer": "Interactive",
        "components": [box([3.2, 1.3], [0, 0]), {"type": "AreaInteractive", "fields": {"_component": listed}}],
        "children": kids})


# --- backdrop -----------------------------------------------------------------------------

WALK_X0, WALK_X1 = -23.5, 23.5   # where the bird can go, left to right
SKY_Y = 1.5                      # the sky above is out of reach
GROUND_TOP = 0.25                # where the tiles meet the fence
FLOOR_Y = -3.75                  # the middle of the sandy path across the tiles
WIDE = 100


def scenery_art():
    out = {}
    # Rubber tiles, in a checker with soft seams.
    w, h, t = 12, 6.5, 1.0
    svg = p1.Svg(0, -h, w, 0)
    svg.rect(0, -h, w, h, TILE_A)
    for i in range(int(w / t)):
        for j in range(int(h / t) + 1):
            if (i + j) % 2:
                svg.rect(i * t, -j * t - t, t, t, TILE_B)
    for i in range(int(w / t) + 1):
        svg.rect(i * t - 0.02, -h, 0.04, h, SEAM)
    for j in range(int(h / t) + 1):
        svg.rect(0, -j * t - 0.02, w, 0.04, SEAM)
    out["tiles"] = write("art/playground/scenery/tiles.svg", svg.text())
    # The fence: purple posts, orange and turquoise rails.
    fw = 6
    svg = p1.Svg(0, 0, fw, 1.1)
    for k, c in ((0.35, ORANGE), (0.8, TURQ)):
        svg.rect(0, k - 0.07, fw, 0.14, DARK, 0.07)
        svg.rect(0, k - 0.05, fw, 0.1, c, 0.05)
    for i in range(int(fw / 0.5)):
        x = i * 0.5 + 0.25
        svg.rect(x - 0.08, 0, 0.16, 1.0, DARK, 0.08)
        svg.rect(x - 0.06, 0.02, 0.12, 0.96, PURPLE, 0.06)
        svg.circle(x, 1.0, 0.08, PURPLE_LIGHT)
    out["fence"] = write("art/playground/scenery/fence.svg", svg.text())
    # Round trees behind the fence.
    rng = random.Random(21)
    tw = 10
    svg = p1.Svg(0, 0, tw, 2.6)
    x = 0.6
    while x < tw - 0.5:
        d = rng.uniform(1.1, 1.6)
        svg.rect(x - 0.08, 0, 0.16, 0.8, "#6B8F71")
        c = rng.choice(["#5CC9A7", "#4DB89A", "#7AD6B3"])
        svg.circle(x, 0.8 + d / 2, d / 2, c)
        svg.circle(x - 0.15, 0.95 + d / 2, d / 5, "#FFFFFF33")
        x += rng.uniform(1.1, 1.7)
    out["trees"] = write("art/playground/scenery/trees.svg", svg.text())
    # A pastel skyline far away.
    sw = 16
    svg = p1.Svg(0, 0, sw, 3.4)
    x = 0
    while x < sw:
        bw = rng.uniform(1.0, 2.0)
        bh = rng.uniform(1.2, 3.2)
        c = rng.choice(["#F7C6D9", "#E5D4FF", "#FFD8B5", "#CDE8F6"])
        svg.rect(x, 0, bw - 0.08, bh, c, 0.06)
        for wy in [0.4 + 0.55 * k for k in range(int((bh - 0.4) / 0.55))]:
            for wx in [x + 0.25 + 0.45 * k for k in range(int((bw - 0.4) / 0.45))]:
                svg.rect(wx, wy, 0.2, 0.26, "#FFFFFF88", 0.04)
        x += bw
    out["skyline"] = write("art/playground/scenery/skyline.svg", svg.text())
    # A pile of fallen leaves.
    svg = p1.Svg(-0.7, -0.05, 0.7, 0.45)
    for i in range(9):
        a = rng.uniform(-0.55, 0.55)
        svg.ellipse(a, 0.12 + 0.18 * (1 - abs(a) / 0.6) * rng.uniform(0.5, 1), 0.2, 0.1,
                    LEAF_COLORS[i % 4], rotation=rng.uniform(-40, 40))
    out["pile"] = write("art/playground/scenery/leaf_pile.svg", svg.text())
    # The sun: a face and its rays apart, so the rays can turn.
    svg = p1.Svg(-0.8, -0.8, 0.8, 0.8)
    svg.circle(0, 0, 0.62, "#FFE066")
    svg.circle(-0.2, 0.1, 0.06, DARK)
    svg.circle(0.2, 0.1, 0.06, DARK)
    svg.path(p1.P("M", (-0.22, -0.12), "Q", (0, -0.32), (0.22, -0.12)), None, DARK, 0.05)
    svg.ellipse(-0.35, -0.08, 0.1, 0.06, "#FF9A9A")
    svg.ellipse(0.35, -0.08, 0.1, 0.06, "#FF9A9A")
    out["sun"] = write("art/playground/scenery/sun.svg", svg.text())
    svg = p1.Svg(-1.2, -1.2, 1.2, 1.2)
    for i in range(12):
        a = math.radians(i * 30)
        c, s_ = math.cos(a), math.sin(a)
        pts = [(0.8 * c - 0.1 * s_, 0.8 * s_ + 0.1 * c), (1.1 * c, 1.1 * s_), (0.8 * c + 0.1 * s_, 0.8 * s_ - 0.1 * c)]
        svg.poly(pts, "#FFC94D")
    out["rays"] = write("art/playground/scenery/sun_rays.svg", svg.text())
    # White dashes down the middle of the path.
    svg = p1.Svg(0, -0.06, 12, 0.06)
    for i in range(12):
        svg.rect(i + 0.2, -0.05, 0.6, 0.1, "#FFFFFF", 0.05)
    out["dashes"] = write("art/playground/scenery/path_dashes.svg", svg.text())
    # A bench and a bin at the east end.
    svg = p1.Svg(-1.1, 0, 1.1, 1.0)
    for x in (-0.8, 0.8):
        svg.rect(x - 0.07, 0, 0.14, 0.5, DARK, 0.05)
    svg.rect(-1.05, 0.42, 2.1, 0.16, DARK, 0.06)
    svg.rect(-1.02, 0.45, 2.04, 0.1, ORANGE, 0.05)
    svg.rect(-1.05, 0.66, 2.1, 0.3, DARK, 0.08)
    svg.rect(-1.02, 0.69, 2.04, 0.24, TURQ, 0.07)
    out["bench"] = write("art/playground/scenery/bench.svg", svg.text())
    svg = p1.Svg(-0.36, 0, 0.36, 0.95)
    svg.rect(-0.3, 0, 0.6, 0.8, DARK, 0.1)
    svg.rect(-0.26, 0.03, 0.52, 0.74, PURPLE, 0.08)
    svg.rect(-0.34, 0.74, 0.68, 0.16, DARK, 0.06)
    svg.rect(-0.31, 0.77, 0.62, 0.1, ORANGE, 0.05)
    svg.rect(-0.06, 0.2, 0.12, 0.4, PURPLE_LIGHT, 0.05)
    out["bin"] = write("art/playground/scenery/bin.svg", svg.text())
    # Bunting over the fence (one flag; the string is a shape).
    for i, c in enumerate([ORANGE, TURQ, PURPLE, YELLOW]):
        svg = p1.Svg(-0.22, -0.42, 0.22, 0.02)
        svg.poly([(-0.2, 0), (0.2, 0), (0, -0.4)], c)
        out["flag%d" % i] = write("art/playground/scenery/flag%d.svg" % i, svg.text())
    return out


def rect(id_, name, x, y, w, h, color, order):
    return {"id": id_, "name": name, "position": [num(x), num(y), 0], "components": [
        {"type": "ShapeRenderer", "fields": {"shape": "Rectangle", "color": color, "sortingOrder": order,
                                             "size": [num(w), num(h)]}}]}


def sprite(id_, name, x, y, path, order, **more):
    o = {"id": id_, "name": name, "position": [num(x), num(y), 0], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": path, "sortingOrder": order}}]}
    o.update(more)
    return o


def blocking(id_, name, x, y, w, h):
    return {"id": id_, "name": name, "layer": "Blocking", "position": [num(x), num(y), 0], "components": [
        {"type": "BoxCollider2D", "fields": {"size": [num(w), num(h)], "isTrigger": True}}]}


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(int(round(x + (y - x) * t)) for x, y in zip(ca, cb))


def scenery(art):
    kids = []
    # Sky in bands from the horizon up.
    y = GROUND_TOP
    for i in range(9):
        hgt = 0.9 if i < 8 else 8
        kids.append(rect("sky%d" % i, "Sky %d" % i, 0, y + hgt / 2, WIDE, hgt + 0.02, mix(SKY_LOW, SKY_HIGH, i / 8), 0))
        y += hgt
    kids.append(sprite("sunRays", "Sun Rays", -6, 4.2, art["rays"], 1, components=[
        {"type": "SpriteRenderer", "fields": {"sprite": art["rays"], "sortingOrder": 1}},
        {"type": "InfinityRotation", "fields": {"_rotateSpeed": 12}}]))
    kids.append(sprite("sun", "Sun", -6, 4.2, art["sun"], 2))
    skyline = {"id": "skyline", "name": "Far Skyline", "position": [0, 0, 0],
               "components": [{"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxHills"}}],
               "children": [sprite("skyline%d" % i, "Skyline %d" % i, -48 + 16 * i + 8, GROUND_TOP + 0.55 + 1.7,
                                   art["skyline"], 3) for i in range(6)]}
    kids.append(skyline)
    trees = {"id": "treeRow", "name": "Trees Behind The Fence", "position": [0, 0, 0],
             "components": [{"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxRooftops"}}],
             "children": [sprite("trees%d" % i, "Trees %d" % i, -40 + 10 * i + 5, GROUND_TOP + 0.25 + 1.3,
                                 art["trees"], 4) for i in range(8)]}
    kids.append(trees)
    kids.append(rect("verge", "Verge", 0, GROUND_TOP + 0.25, WIDE, 0.5, "#7AD6B3", 5))
    for i in range(9):
        kids.append(sprite("fence%d" % i, "Fence %d" % i, -27 + 6 * i + 3, GROUND_TOP + 0.55, art["fence"], 6))
    # Bunting strung along the fence tops.
    for i in range(0, 54):
        x = -27 + i
        kids.append(sprite("flag%d" % i, "Bunting %d" % i, x, GROUND_TOP + 1.15 - 0.06 * math.sin(math.pi * (i % 6) / 6),
                           art["flag%d" % (i % 4)], 7))
    # The tiles: a base under everything and the checker on it.
    kids.append(rect("tileBase", "Tile Base", 0, GROUND_TOP - 10, WIDE, 20, TILE_A, 8))
    kids.append(rect("kerb", "Kerb", 0, GROUND_TOP - 0.05, WIDE, 0.2, PURPLE_DARK, 10))
    for i in range(7):
        kids.append(sprite("tiles%d" % i, "Tiles %d" % i, -42 + 12 * i + 6, GROUND_TOP - 0.15 - 3.25, art["tiles"], 9))
    kids.append(rect("pathEdge", "Path Edge", 0, FLOOR_Y, WIDE, 1.3, PATH_EDGE, 11))
    kids.append(rect("path", "Path", 0, FLOOR_Y, WIDE, 1.1, PATH, 12))
    for i in range(7):
        kids.append(sprite("dashes%d" % i, "Path Dashes %d" % i, -42 + 12 * i + 6, FLOOR_Y, art["dashes"], 13))
    kids.append(sprite("bench", "Bench", 22.4, -0.9, art["bench"], 20))
    kids.append(sprite("bin", "Bin", -19.0, -0.6, art["bin"], 20))
    kids.append(sprite("bin2", "Bin", 24.6, -0.7, art["bin"], 20))
    # Out of reach: the sky, past both ends, below the walk.
    kids.append(blocking("skyBand", "Sky Band", 0, SKY_Y + 19.25, 124, 38.5))
    kids.append(blocking("westEdge", "West Edge", WALK_X0 - 16.75, 0, 33.5, 80))
    kids.append(blocking("eastEdge", "East Edge", WALK_X1 + 16.75, 0, 33.5, 80))
    kids.append(blocking("bottomEdge", "Bottom Edge", 0, -22.9, 124, 34.2))
    return write("prefabs/playground/Scenery.json", json.dumps(
        {"id": "scenery", "name": "Playground Scenery", "children": kids}, indent=1) + "\n")


def ambient():
    clouds = [{"id": "pgCloudWrapPoint", "name": "Cloud Wrap Point", "position": [-22, 0, 0]},
              {"id": "pgCloudEdge", "name": "Cloud Edge", "position": [22, 5, 0], "components": [
                  {"type": "BoxCollider2D", "fields": {"size": [0.5, 5], "isTrigger": True}},
                  {"type": "Move.CloudTrigger", "fields": {"_teleportPoint": "pgCloudWrapPoint"}}]}]
    for i, (x, y, sc, lo, hi) in enumerate([(-16, 4.0, 1.1, 0.25, 0.45), (-5, 4.8, 0.85, 0.35, 0.6),
                                            (4, 3.9, 1.2, 0.2, 0.4), (13, 4.6, 0.95, 0.3, 0.5)]):
        clouds.append({"id": "pgCloud%d" % i, "name": "Cloud %d" % i, "position": [x, y, 0], "scale": [sc, sc, 1],
                       "components": [
                           {"type": "SpriteRenderer", "fields": {"sprite": "art/city/parallax/cloud.svg", "sortingOrder": 2}},
                           {"type": "Move.Cloud", "fields": {"_minSpeed": lo, "_maxSpeed": hi}},
                           {"type": "CircleCollider2D", "fields": {"radius": 0.4, "isTrigger": True}},
                           {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]})
    return write("prefabs/playground/Ambient.json", json.dumps({"id": "ambient", "name": "Ambient Motion", "children": [
        {"id": "pgClouds", "name": "Drifting Clouds", "components": [
            {"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxClouds"}}], "children": clouds}]},
        indent=1) + "\n")


def floor():
    x0, x1, band, lift = WALK_X0 - 0.5, WALK_X1 + 0.5, 0.1, 0.6
    y = FLOOR_Y + lift
    return write_prefab("PathFloor", {"id": "pathFloor", "name": "Path Floor", "components": [
        {"type": "PolygonCollider2D", "fields": {"points": [[x0, num(y + band)], [x1, num(y + band)],
                                                            [x1, num(y - band)], [x0, num(y - band)]],
                                                 "isTrigger": True}},
        {"type": "Floor"}]})


# --- the scene ----------------------------------------------------------------------------

PLACES = [
    ("TyreSwing", "tyreSwing", -16.5, -1.3),
    ("SpringWhale", "springWhale", -13.6, -4.9),
    ("Roundabout", "roundabout", -11.2, -3.3),
    ("AutumnTree", "autumnTree", -7.8, -0.8),
    ("Seesaw", "seesaw", -4.6, -1.5),
    ("Hopscotch", "hopscotch", -3.0, -4.85),
    ("ClimbingFrame", "climbingFrame", 0.9, -1.2),
    ("Balloon", "balloon", 2.6, -5.15),
    ("Trampoline", "trampoline", 5.4, -3.3),
    ("ZipLine", "zipLine", 8.3, -1.3),
    ("Spinner", "spinner", 11.4, -5.1),
    ("Chimes", "chimes", 16.0, -5.0),
    ("Hoop", "hoop", 19.6, -1.4),
]


def scene():
    lines = [
        '{"id": "camera", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", '
        '"fields": {"orthographicSize": 5, "backgroundColor": "%s"}}]}' % SKY_HIGH,
        '{"prefab": "playground/Scenery", "id": "scenery"}',
        '{"prefab": "playground/Ambient", "id": "ambient"}',
        '{"prefab": "Gameplay", "id": "gameplay", "overrides": {"bird": {"position": [-19.2, -2.6, 0]}, '
        '"followCamera": {"components": {"VirtualCamera": {"bounds": {"enabled": true, "min": [%s, -5.75], '
        '"max": [%s, 40]}}}}}}' % (num(WALK_X0 + 0.05), num(WALK_X1 - 0.05)),
        '{"prefab": "LocationExit", "id": "exit", "position": [-21.6, -2.3, 0]}',
        '{"prefab": "CollectiblesOverlay", "id": "collectibles"}',
        '{"prefab": "playground/objects/PathFloor", "id": "pathFloor"}']
    for name, id_, x, y in PLACES:
        lines.append('{"prefab": "playground/objects/%s", "id": "%s", "position": [%s, %s, 0]}' % (name, id_, num(x), num(y)))
    return write("scenes/Playground.json", '{\n  "objects": [\n    ' + ",\n    ".join(lines) + "\n  ]\n}\n")


# --- sounds -------------------------------------------------------------------------------

def sounds():
    tone, mix_, at, faded, env, smooth = snd.tone, snd.mix, snd.at, snd.faded, snd.envelope, snd.smooth
    rng = random.Random(77)
    out = {}
    # The start of a play: a marimba-like hop up a fifth and an octave.
    out["start"] = faded(mix_(*[at(t0, tone(0.35, lambda t, f=f: f, lambda t: math.exp(-t * 9) * smooth(t / 0.004)))
                                for t0, f in ((0, 523.3), (0.09, 784.0), (0.18, 1046.5))]), 0.003, 0.12)
    # A spring stretching: a wobbling glide up and down.
    n = 0.55
    out["sproing"] = faded(tone(n, lambda t: 220 + 380 * math.sin(math.pi * t / n) * (1 + 0.15 * math.sin(2 * math.pi * 14 * t)),
                                lambda t: env(t, n, 0.01, 0.2)), 0.003, 0.1)
    # The roundabout's hum, rising and settling, with a rattle.
    n = 1.2
    hum = tone(n, lambda t: 120 + 90 * math.sin(math.pi * t / n), lambda t: 0.6 * env(t, n, 0.2, 0.4))
    rattle = snd.bandpass(snd.noise(n, rng), lambda t: 1800, 2.0)
    rattle = [r * 0.5 * env(i / snd.RATE, n, 0.2, 0.4) * (0.5 + 0.5 * math.sin(2 * math.pi * 9 * i / snd.RATE))
              for i, r in enumerate(rattle)]
    out["whirr"] = faded(mix_(hum, rattle), 0.01, 0.2)
    # A metal bar tapped.
    out["clink"] = faded(mix_(*[tone(0.45, lambda t, k=k: 740 * k,
                                     lambda t, a=a, k=k: a * math.exp(-t * (6 + 4 * k)) * smooth(t / 0.004))
                                for k, a in ((1, 1.0), (2.76, 0.3), (5.4, 0.1))]), 0.002, 0.1)
    # The ball through the net: a soft swish.
    n = 0.45
    out["net"] = faded(snd.bandpass(snd.noise(n, rng), lambda t: 1200 + 1600 * t / n, 1.2), 0.05, 0.2)
    out["net"] = [s * env(i / snd.RATE, n, 0.08, 0.25) for i, s in enumerate(out["net"])]
    # The ball on the tiles: a round thud.
    out["bump"] = faded(tone(0.3, lambda t: 140 - 60 * t, lambda t: math.exp(-t * 14) * smooth(t / 0.003)), 0.002, 0.1)
    # Leaves let go: a dry rustle.
    n = 0.5
    rustle = snd.bandpass(snd.noise(n, rng), lambda t: 3000, 0.8)
    out["rustle"] = [r * env(i / snd.RATE, n, 0.05, 0.3) * (0.4 + 0.6 * abs(math.sin(2 * math.pi * 7 * i / snd.RATE)))
                     for i, r in enumerate(rustle)]
    # The zip line running along its cable.
    n = 1.4
    zz = snd.bandpass(snd.noise(n, rng), lambda t: 600 + 500 * math.sin(math.pi * t / n), 3.0)
    out["zip"] = [z * env(i / snd.RATE, n, 0.15, 0.4) for i, z in enumerate(zz)]
    # The chimes: three soft bell notes, a triad.
    for i, f in enumerate((392.0, 493.9, 587.3)):
        out["chime%d" % i] = faded(mix_(*[tone(1.0, lambda t, k=k, f=f: k * f,
                                               lambda t, a=a, d=d: a * math.exp(-t * d) * smooth(t / 0.004))
                                          for k, a, d in ((1, 1.0, 3.5), (2.0, 0.25, 6), (3.0, 0.1, 9))]), 0.003, 0.3)
    # Top of the frame: three bright steps up.
    out["tada"] = faded(mix_(*[at(t0, tone(0.4, lambda t, f=f: f, lambda t: 0.8 * math.exp(-t * 6) * smooth(t / 0.005)))
                               for t0, f in ((0, 392.0), (0.12, 523.3), (0.24, 659.3))]), 0.003, 0.15)
    os.makedirs(os.path.join(snd.OUT, FOLDER), exist_ok=True)
    for name, samples in out.items():
        snd.write("%s/%s" % (FOLDER, name), samples)


CUES = {
    "skeletons/playground/tyreswing.json": {"swing": [(0.5, "playground/clink", 0.3), (1.5, "playground/clink", 0.3),
                                                      (2.5, "playground/clink", 0.3)]},
    "skeletons/playground/roundabout.json": {"spin": [(0.0, "playground/whirr", 0.8)]},
    "skeletons/playground/zipline_trolley.json": {"ride": [(0.0, "playground/zip", 0.8)]},
    "skeletons/playground/trampoline.json": {"hop": [(0.1, "playground/sproing", 0.5)]},
    "skeletons/playground/springwhale.json": {"rock": [(0.6, "splash_small", 0.5)]},
    "skeletons/playground/balloon.json": {"away": [(0.1, "whoosh", 0.6)]},
    "skeletons/playground/hoop.json": {"shoot": [(1.15, "playground/bump", 0.7)], "bounce": [(0.7, "playground/bump", 0.7)]},
}


SKELETONS = ("tyreswing", "roundabout", "seesaw", "climbingframe", "trampoline", "zipline", "zipline_trolley", "hoop",
             "chimes", "springwhale", "autumntree", "leaf", "balloon", "spinner", "spinner_wheel")


def main():
    random.seed(20261226)
    for name in SKELETONS:
        shutil.rmtree(os.path.join(ROOT, "art", FOLDER, name), ignore_errors=True)
    sounds()
    art = scenery_art()
    print("wrote", scenery(art))
    print("wrote", ambient())
    for make in (make_tyreswing, tyre_swing, make_roundabout, roundabout, make_seesaw, seesaw, make_climbingframe,
                 climbing_frame, make_trampoline, trampoline, make_zipline, zip_line, make_hoop, hoop, make_chimes,
                 chimes, make_springwhale, spring_whale, make_autumn_tree, autumn_tree, make_balloon, balloon,
                 make_spinner, spinner, hopscotch, floor, scene):
        written = make()
        if written:
            print("wrote", written)
    for rel, cues in CUES.items():
        sound_cues.CUES[rel] = cues
        sound_cues.apply(rel)


if __name__ == "__main__":
    main()
