#!/usr/bin/env python3
"""Draws and writes the Room, a child's bedroom: its scenery (wallpaper, windows onto a moving
view, floorboards, a rug, blocking areas and the floor zone), the things the bird plays with,
their sounds, and the scene content/scenes/Room.json.

Writes content/skeletons/room/, content/art/room/, content/sounds/room/, content/prefabs/room/
and the scene. Standard library only, and seeded, so running it again writes the same files.
World units: +y up, the origin of a thing where it meets the floor, facing right. The drawing
helpers (baked skeleton parts, feedback pieces) are those of the Park's generators.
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
icon, icon_trigger, effect = p3.icon, p3.icon_trigger, p3.effect
DARK, WHITE, SHADOW = p1.DARK, p1.WHITE, p1.SHADOW

# --- palette: soft lilac, pastel blue, buttery yellow, warm wood -----------------------------

LILAC, LILAC_LIGHT, LILAC_DARK = "#D9CCF5", "#E9E0FA", "#B7A3E6"
BLUE, BLUE_LIGHT, BLUE_DARK = "#AFD8F7", "#D3EAFB", "#7FB6E6"
BUTTER, BUTTER_DARK, BUTTER_LIGHT = "#FFE38A", "#F5C94E", "#FFF1C2"
WOOD, WOOD_DARK, WOOD_LIGHT = "#D9A066", "#B57B45", "#EBBE8A"
PINK, RED, ORANGE, GREEN, TEAL = "#FF9EBB", "#FF6F7D", "#FFA552", "#7ED37A", "#5CC9B5"
NAVY = "#5B5F9E"

FRONT_Y = -4.2   # the front row of toys stands on the rug
BACK_Y = -1.0    # furniture against the wall
WALL_FOOT = -0.75
LEFT, RIGHT = -19.7, 16.3        # what the camera may show
BOTTOM, TOP = -5.75, 4.25
FLY_TOP = 1.8                    # the bird flies no higher


def skel(name):
    s = p3.BakedSkeleton(name)
    s.folder = "room"
    return s


part = p3.part
CUES = {}


def settle(s, anim, idle):
    """Ends every timeline of a one-shot where the idle that follows starts, so the hand-over
    does not jump."""
    class Slots:
        slots = [dict({"name": e["name"], "attachment": next(iter(e["attachments"])) if e["setup"] == "first" else e["setup"]},
                      **({"color": e["color"]} if e["color"] else {})) for e in s.queue]
    p1.hold_like(anim, idle, anim.duration, Slots)


def cue(skeleton, animation, events):
    CUES.setdefault("skeletons/room/%s.json" % skeleton, {})[animation] = events


def apply_cues():
    for rel, animations in CUES.items():
        path = os.path.join(ROOT, rel)
        with open(path) as f:
            original = f.read()
        skeleton = json.loads(original)
        for name, events in animations.items():
            skeleton["animations"][name]["events"] = [
                {"time": t, "name": s.split("/")[-1], "sound": "sounds/%s.wav" % s, "volume": v} for t, s, v in sorted(events)]
        with open(path, "w") as f:
            f.write(sound_cues.insert_events(original, skeleton))


def write_json(rel, value):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(json.dumps(value, indent=1, separators=(",", ": ")) + "\n")
    return rel


def prefab(name, root, stickers=None):
    if stickers:
        root["components"].append(collectible_table.component(stickers, root["id"]))
    return write_json("prefabs/room/objects/%s.json" % name, root)


def sound(watched, clip, volume=0.6):
    return p3.sound(watched, clip, volume)


def animator(skeleton, order, animation="idle", **more):
    fields = {"skeleton": "skeletons/room/%s.json" % skeleton, "animation": animation, "sortingOrder": order}
    fields.update(more)
    return {"type": "SkeletonAnimator", "fields": fields}


def ref(skeleton, animation):
    if skeleton == "bird":
        return "skeletons/bird/bird.json#" + animation
    return "skeletons/room/%s.json#%s" % (skeleton, animation)


def audio(volume=0.8):
    return {"type": "AudioSource", "fields": {"playOnAwake": False, "volume": volume, "mixerGroup": "Master"}}


def box(size, offset):
    return {"type": "BoxCollider2D", "fields": {"size": size, "offset": offset, "isTrigger": True}}


def point(pid, name, x, y):
    return {"id": pid, "name": name, "position": [num(x), num(y), 0]}


def feedback(oid, stage, trigger_size, trigger_offset, icon_y, fx_y, shape, colors, clip="room/hello", burst=10, **fx):
    return [icon_trigger(oid, stage, trigger_size, trigger_offset), *icon(icon_y),
            effect(oid, fx_y, shape, colors, burst, False, **fx), sound(oid, clip)]


def spin_keys(duration, turns_at, offset, fn, steps=48):
    """Keys for a part that goes round and round: turns_at(t) is how far it has turned (in
    turns); fn(s) gives the value at s in 0..1 of a turn. Where a turn completes two keys at one
    time make the jump."""
    out = []
    prev = None
    for i in range(steps + 1):
        t = duration * i / steps
        u = turns_at(t) + offset
        if prev is not None and math.floor(u) > math.floor(prev[1]):
            k = math.floor(u)
            tw = prev[0] + (t - prev[0]) * (k - prev[1]) / (u - prev[1])
            out.append((tw,) + tuple(fn(1.0)))
            out.append((tw,) + tuple(fn(0.0)))
        out.append((t,) + tuple(fn(u % 1.0)))
        prev = (t, u)
    return out


# --- wardrobe: opens, and the bird changes its clothes inside ---------------------------------

def make_wardrobe():
    s = skel("wardrobe")
    s.bone("root")
    s.bone("body", "root")
    s.bone("clothes", "body", 0, 2.85)
    s.bone("doorL", "body", -1.08, 1.75)
    s.bone("doorR", "body", 1.08, 1.75)
    s.slot("shadow", "root", {"shadow": ellipse(2.8, 0.2, 0, 0.02, 0, SHADOW)})
    for x in (-0.9, 0.9):
        part(s, "foot%d" % (x > 0), "body", rrect(0.28, 0.3, 0.08, x, 0.15, 0, WOOD_DARK))
    part(s, "crown", "body", rrect(2.6, 0.34, 0.12, 0, 3.42, 0, WOOD_DARK))
    part(s, "cabinet", "body", rrect(2.4, 3.2, 0.14, 0, 1.8, 0, WOOD))
    part(s, "inside", "body", rrect(2.08, 2.78, 0.08, 0, 1.77, 0, "#6E5A8F"))
    part(s, "drawer", "body", rrect(2.2, 0.4, 0.08, 0, 0.5, 0, WOOD_LIGHT))
    s.slot("drawerKnob", "body", {"drawerKnob": circle(0.14, 0, 0.5, BUTTER_DARK)})
    part(s, "heart", "body", polygon([(-0.14, 0.04), (0.14, 0.04), (0, -0.14)], 0, 3.42, 0, PINK), False)
    part(s, "rod", "clothes", rrect(1.9, 0.06, 0.03, 0, 0, 0, "#C9C3D9"), False)
    for i, (x, c) in enumerate(((-0.6, PINK), (-0.05, BUTTER), (0.55, TEAL))):
        pts = [(-0.12, -0.05), (-0.32, -0.22), (-0.24, -0.4), (-0.18, -0.34), (-0.18, -1.1), (0.18, -1.1),
               (0.18, -0.34), (0.24, -0.4), (0.32, -0.22), (0.12, -0.05)]
        part(s, "shirt%d" % i, "clothes", polygon(pts, x, 0, 0, c))
    for side, sign in (("doorL", 1), ("doorR", -1)):
        part(s, side, side, rrect(1.06, 2.8, 0.08, sign * 0.53, 0, 0, WOOD_LIGHT))
        part(s, side + "Panel", side, rrect(0.74, 1.1, 0.08, sign * 0.53, 0.6, 0, LILAC), False)
        part(s, side + "Panel2", side, rrect(0.74, 0.9, 0.08, sign * 0.53, -0.6, 0, LILAC), False)
        part(s, side + "Star", side, polygon(p1.star_points(0.2, 0.09), sign * 0.53, 0.6, 0, BUTTER), False)
        part(s, side + "Knob", side, circle(0.14, sign * 0.92, 0, BUTTER_DARK))
    idle = s.animation("idle", 4)
    idle.rotate("doorR", [(0, 0), (2.8, 0), (3.0, -3, "e"), (3.2, 0), (3.35, -2, "e"), (3.5, 0), (4, 0)])
    idle.rotate("clothes", [(0, 0)])
    idle.scale("doorL", [(0, 1, 1)])
    idle.scale("doorR", [(0, 1, 1)])
    idle.scale("body", [(0, 1, 1)])
    o = s.animation("open", 1.5)
    o.scale("doorL", [(0, 1, 1), (0.45, -0.32, 1, "e"), (1.5, -0.32, 1)])
    o.scale("doorR", [(0, 1, 1), (0.5, -0.32, 1, "e"), (1.5, -0.32, 1)])
    o.rotate("clothes", [(0, 0), (0.5, 4, "e"), (0.9, -3, "e"), (1.3, 0)])
    ch = s.animation("change", 3.0)
    ch.scale("doorL", [(0, -0.32, 1), (0.35, 1, 1, "e"), (1.85, 1, 1), (2.2, -0.32, 1, "e"), (2.6, -0.32, 1),
                       (3.0, 1, 1, "e")])
    ch.scale("doorR", [(0, -0.32, 1), (0.3, 1, 1, "e"), (1.9, 1, 1), (2.25, -0.32, 1, "e"), (2.6, -0.32, 1),
                       (3.0, 1, 1, "e")])
    ch.scale("body", [(0, 1, 1), (0.4, 1, 1), (0.55, 1.04, 0.97, "e"), (0.75, 0.97, 1.03, "e"), (0.95, 1.04, 0.97, "e"),
                      (1.15, 0.97, 1.03, "e"), (1.35, 1.03, 0.98, "e"), (1.6, 1, 1), (3.0, 1, 1)])
    ch.rotate("body", [(0, 0), (0.5, 0), (0.7, 2, "e"), (0.9, -2, "e"), (1.1, 2, "e"), (1.3, -1.5, "e"), (1.55, 0),
                       (3.0, 0)])
    ch.rotate("clothes", [(0, 0), (0.5, 6, "e"), (1.0, -6, "e"), (1.5, 4, "e"), (2.4, 0)])
    settle(s, ch, idle)
    s.write()
    cue("wardrobe", "open", [(0.05, "creak", 0.5)])
    cue("wardrobe", "change", [(0.35, "thump", 0.5), (0.6, "swish", 0.6), (1.2, "swish", 0.6), (2.0, "creak", 0.5),
                               (2.25, "tada", 0.8)])


def wardrobe():
    return prefab("Wardrobe", {
        "id": "wardrobe", "name": "Wardrobe", "layer": "Interactive",
        "components": [
            animator("wardrobe", 22), audio(),
            {"type": "AudioHandler", "fields": {"_audioSource": "wardrobe", "_audio": "sounds/room/knock.wav"}},
            box([2.6, 3.0], [0, 1.3]),
            {"type": "DropInputComplicatedInteractive", "fields": {
                "_zoomValue": 3.4, "_lookAtPosition": "mirror", "_collider": "wardrobe", "_interactivePosition": "front",
                "_firstAnimation": ["wardrobe#AnimationFolderWithPlayerInteractive"],
                "_secondAnimation": ["wardrobe#AnimationFolderWithFinalIdle", "wardrobe#SkinChangerAnimationFolder",
                                     "wardrobe#ChangeLayerAnimation", "wardrobe#InteractiveFolderOnlyPlayer"],
                "_audioHandler": "wardrobe"}},
            {"type": "AnimationFolderWithPlayerInteractive", "fields": {
                "_skeletonAnimator": "wardrobe", "_playerAnimation": ref("bird", "wave"),
                "_animationReference": ref("wardrobe", "open"), "_animationScale": 1}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "wardrobe", "_animationReference": ref("wardrobe", "change"),
                "_idle": ref("wardrobe", "idle")}},
            {"type": "SkinChangerAnimationFolder", "fields": {"_startDelay": 1.2}},
            {"type": "ChangeLayerAnimation", "fields": {"_startDelay": 0.3, "_layerAmnimations": [{"layer": 20, "time": 1.8}]}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": ref("bird", "spin")}}],
        "children": [point("front", "Front", 0, 0.05), point("mirror", "Mirror", 1, 0.5),
                     *feedback("wardrobe", "Wardrobe", [4.0, 4.0], [0, 1.7], 3.95, 2.2, "Square",
                               ["#FF9EBB", "#FFE38AA0"], "room/hello", 18, gravity=[0, -2.2], spinMax=360, startSize=0.16,
                               endSize=0.12, emitterRadius=0.5)]},
        ["room_sock", "room_shirt"])


# --- bed: the bird has a nap ------------------------------------------------------------------

def make_bed():
    s = skel("bed")
    s.bone("root")
    s.bone("frame", "root")
    s.bone("blanket", "frame", 0.55, 0.8)
    s.bone("pillow", "frame", -1.3, 1.05)
    for i in range(3):
        s.bone("z%d" % i, "root", -0.9, 1.5)
    s.slot("shadow", "root", {"shadow": ellipse(4.4, 0.22, 0, 0.02, 0, SHADOW)})
    for x in (-1.85, 1.85):
        part(s, "leg%d" % (x > 0), "frame", rrect(0.2, 0.35, 0.06, x, 0.17, 0, WOOD_DARK))
    part(s, "headboard", "frame", rrect(0.36, 1.9, 0.16, -2.0, 1.0, 0, WOOD))
    part(s, "headTop", "frame", circle(0.6, -2.0, 1.95, WOOD))
    part(s, "headStar", "frame", polygon(p1.star_points(0.18, 0.08), -2.0, 1.95, 0, BUTTER), False)
    part(s, "base", "frame", rrect(3.9, 0.42, 0.1, 0, 0.5, 0, WOOD_LIGHT))
    part(s, "mattress", "frame", rrect(3.7, 0.32, 0.12, -0.05, 0.82, 0, WHITE))
    part(s, "footboard", "frame", rrect(0.32, 1.25, 0.14, 1.95, 0.7, 0, WOOD))
    part(s, "pillow", "pillow", ellipse(0.95, 0.42, 0, 0, 0, BLUE_LIGHT))
    part(s, "blanket", "blanket", rrect(2.7, 0.5, 0.2, 0, 0, 0, BLUE))
    for i, x in enumerate((-0.9, -0.3, 0.3, 0.9)):
        part(s, "dot%d" % i, "blanket", polygon(p1.star_points(0.11, 0.05), x, 0.05 * (i % 2), 0, WHITE), False)
    part(s, "hem", "blanket", rrect(2.7, 0.1, 0.05, 0, 0.2, 0, BLUE_DARK), False)
    for i in range(3):
        z = "z%d" % i
        sz = 0.18 + 0.06 * i
        a, th, d = sz / 2, 0.05, 0.09
        pts = [(-a, a), (a, a), (a, a - th), (-a + d, -a + th), (a, -a + th), (a, -a), (-a, -a), (-a, -a + th),
               (a - d, a - th), (-a, a - th)]
        s.slot(z, z, {z: polygon(pts, 0, 0, 0, NAVY)}, color="#FFFFFF00")
    idle = s.animation("idle", 3)
    idle.scale("blanket", [(0, 1, 1, "e"), (1.5, 1.01, 1.04, "e"), (3, 1, 1)])
    idle.scale("pillow", [(0, 1, 1)])
    for i in range(3):
        idle.translate("z%d" % i, [(0, 0, 0)])
        idle.color("z%d" % i, [(0, "#FFFFFF00")])
    nap = s.animation("nap", 5)
    nap.scale("pillow", [(0, 1, 1), (0.3, 1.08, 0.8, "e"), (0.6, 1.02, 0.9, "e"), (4.6, 1.02, 0.9), (5, 1, 1, "e")])
    nap.scale("blanket", [(t, 1 + 0.3 * (v - 1), v) for t, v in p1.wave(5, 0.08, 3, base=1.0)])
    for i in range(3):
        t0 = 0.8 + 1.1 * i
        nap.translate("z%d" % i, [(0, 0, 0), (t0, 0, 0), (t0 + 1.6, 0.5 + 0.2 * i, 1.2, "e"), (5, 0.5 + 0.2 * i, 1.2)])
        nap.color("z%d" % i, [(0, "#FFFFFF00"), (t0, "#FFFFFF00"), (t0 + 0.3, "#FFFFFFFF"), (t0 + 1.3, "#FFFFFFFF"),
                              (t0 + 1.6, "#FFFFFF00")])
    settle(s, nap, idle)
    s.write()
    cue("bed", "nap", [(0.2, "room/flump", 0.6), (1.0, "room/snore", 0.5), (2.6, "room/snore", 0.5)])


def bed():
    return prefab("Bed", {
        "id": "bed", "name": "Bed", "layer": "Interactive",
        "components": [
            animator("bed", 24), audio(),
            box([4.4, 2.4], [0, 1.0]),
            {"type": "DropInputMultipleAnimationWithLookPosition", "fields": {
                "_zoomValue": 3.6, "_interactivePosition": "pillowSpot", "_position": "feet",
                "_animationFolder": ["bed#AnimationFolderWithPlayerInteractiveAndIdle"]}},
            {"type": "AnimationFolderWithPlayerInteractiveAndIdle", "fields": {
                "_skeletonAnimator": "bed", "_playerAnimation": ref("bird", "rest"), "_animationReference": ref("bed", "nap"),
                "_idle": ref("bed", "idle"), "_animationScale": 1}}],
        "children": [point("pillowSpot", "Pillow Spot", -1.05, 0.9), point("feet", "Feet", 1, 0.9),
                     *feedback("bed", "Bed", [6.0, 3.8], [0, 1.0], 2.75, 1.6, "Star", ["#FFF1C2", "#B7A3E680"], "room/hello",
                               8, gravity=[0, -0.3], speedMin=0.4, speedMax=1.0, emissionRate=5)]},
        ["room_moon", "room_pillow", "room_star"])


# --- floor lamp: the bird pulls its cord and the light comes on --------------------------------

def make_lamp():
    s = skel("lamp")
    s.bone("root")
    s.bone("pole", "root")
    s.bone("shade", "pole", 0, 2.45)
    s.bone("cord", "shade", 0.35, -0.25)
    s.slot("shadow", "root", {"shadow": ellipse(1.0, 0.14, 0, 0.02, 0, SHADOW)})
    s.slot("glow", "shade", {"glow": polygon([(-0.45, -0.2), (0.45, -0.2), (1.3, -2.45), (-1.3, -2.45)], 0, 0, 0,
                                              "#FFF1C2")}, color="#FFFFFF00")
    s.slot("halo", "shade", {"halo": circle(1.6, 0, 0.05, "#FFE38A")}, color="#FFFFFF00")
    part(s, "foot", "pole", ellipse(0.8, 0.2, 0, 0.1, 0, WOOD_DARK))
    part(s, "stick", "pole", rrect(0.12, 2.3, 0.06, 0, 1.3, 0, WOOD))
    part(s, "cordLine", "cord", rrect(0.03, 0.75, 0.015, 0, -0.37, 0, "#8E86A8"), False)
    part(s, "cordBead", "cord", circle(0.14, 0, -0.78, BUTTER_DARK))
    part(s, "shade", "shade", polygon([(-0.5, -0.2), (0.5, -0.2), (0.32, 0.42), (-0.32, 0.42)], 0, 0, 0, PINK))
    part(s, "shadeBand", "shade", rrect(1.0, 0.08, 0.04, 0, -0.16, 0, "#F27CA0"), False)
    s.slot("bulb", "shade", {"bulb": circle(0.24, 0, -0.24, "#F2EEE0"), "bulbOn": circle(0.26, 0, -0.24, BUTTER_LIGHT)})
    idle = s.animation("idle", 4)
    idle.rotate("shade", [(0, 0, "e"), (2, 1.5, "e"), (4, 0)])
    idle.rotate("cord", [(0, 2, "e"), (2, -2, "e"), (4, 2)])
    idle.translate("cord", [(0, 0, 0)])
    idle.color("glow", [(0, "#FFFFFF00")])
    idle.color("halo", [(0, "#FFFFFF00")])
    idle.attach("bulb", [(0, "bulb")])
    on = s.animation("switch", 2.5)
    on.translate("cord", [(0, 0, 0), (0.35, 0, -0.22, "e"), (0.55, 0, 0, "e"), (1.85, 0, 0), (2.0, 0, -0.2, "e"),
                          (2.2, 0, 0)])
    on.rotate("cord", [(0, 0), (0.6, 12, "e"), (0.9, -8, "e"), (1.2, 4, "e"), (1.5, 0)])
    on.rotate("shade", [(0, 0), (0.5, -6, "e"), (0.8, 4, "e"), (1.1, -2, "e"), (1.4, 0)])
    on.color("glow", [(0, "#FFFFFF00"), (0.4, "#FFFFFF00"), (0.55, "#FFFFFF99"), (1.95, "#FFFFFF99"), (2.3, "#FFFFFF00")])
    on.color("halo", [(0, "#FFFFFF00"), (0.4, "#FFFFFF00"), (0.55, "#FFFFFF80"), (1.95, "#FFFFFF80"), (2.3, "#FFFFFF00")])
    on.attach("bulb", [(0, "bulb"), (0.45, "bulbOn"), (2.05, "bulb")])
    settle(s, on, idle)
    s.write()
    cue("lamp", "switch", [(0.4, "room/click", 0.7), (0.5, "chime", 0.4), (2.0, "room/click", 0.6)])


def lamp():
    return prefab("Lamp", {
        "id": "lamp", "name": "Lamp", "layer": "Interactive",
        "components": [
            animator("lamp", 26), audio(),
            box([1.8, 3.0], [0, 1.3]),
            {"type": "DropInputMultipleAnimation", "fields": {
                "_zoomValue": 3.4, "_interactivePosition": "cordSpot",
                "_animationFolder": ["lamp#AnimationFolderWithPlayerInteractiveAndIdle"]}},
            {"type": "AnimationFolderWithPlayerInteractiveAndIdle", "fields": {
                "_skeletonAnimator": "lamp", "_playerAnimation": ref("bird", "pull"), "_animationReference": ref("lamp", "switch"),
                "_idle": ref("lamp", "idle"), "_animationScale": 1}}],
        "children": [point("cordSpot", "Cord Spot", 0.1, 0.15),
                     *feedback("lamp", "Lamp", [3.6, 4.6], [0, 1.5], 3.35, 2.2, "Star", ["#FFFFFF", "#FFE38A00"],
                               "room/hello", 12, gravity=[0, -0.4])]},
        ["room_bulb", "room_moon"])


# --- piano: three places on the keys, three tunes ----------------------------------------------

KEYS = 9


def make_piano():
    s = skel("piano")
    s.bone("root")
    s.bone("body", "root")
    s.bone("lid", "body", -1.35, 2.05)
    for i in range(3):
        s.bone("note%d" % i, "root", -0.8 + 0.8 * i, 1.7)
    s.slot("shadow", "root", {"shadow": ellipse(3.0, 0.2, 0, 0.02, 0, SHADOW)})
    for x in (-1.2, 1.2):
        part(s, "leg%d" % (x > 0), "body", rrect(0.22, 0.9, 0.06, x, 0.45, 0, WOOD_DARK))
    part(s, "case", "body", rrect(2.9, 1.3, 0.14, 0, 1.4, 0, NAVY))
    part(s, "front", "body", rrect(2.6, 0.7, 0.1, 0, 1.55, 0, "#7479B8"))
    part(s, "music", "body", rrect(0.8, 0.5, 0.06, 0, 1.6, 0, WHITE), False)
    part(s, "musicLine", "body", rrect(0.6, 0.04, 0.02, 0, 1.62, 0, "#C9BFA8"), False)
    part(s, "shelf", "body", rrect(3.0, 0.2, 0.08, 0, 0.85, 0, "#474A80"))
    w = 2.6 / KEYS
    for i in range(KEYS):
        name = "key%d" % i
        s.slot(name, "body", {name: rrect(w - 0.03, 0.24, 0.04, -1.3 + w * (i + 0.5), 1.02, 0, WHITE)})
    for i in (0, 1, 3, 4, 5, 7):
        part(s, "black%d" % i, "body", rrect(0.12, 0.14, 0.03, -1.3 + w * (i + 1), 1.07, 0, DARK), False)
    part(s, "lid", "lid", rrect(2.95, 0.14, 0.06, 1.35, 0.05, 0, "#474A80"))
    colors = [PINK, BUTTER, TEAL]
    for i in range(3):
        n = "note%d" % i
        s.slot(n + "Stem", n, {n + "Stem": rrect(0.05, 0.36, 0.02, 0.1, 0.16, 0, DARK)}, color="#FFFFFF00")
        s.slot(n, n, {n: ellipse(0.24, 0.18, 0, 0, -20, colors[i])}, color="#FFFFFF00")
    idle = s.animation("idle", 3)
    idle.rotate("lid", [(0, 0, "e"), (1.5, 1, "e"), (3, 0)])
    for i in range(3):
        idle.color("note%d" % i, [(0, "#FFFFFF00")])
        idle.color("note%dStem" % i, [(0, "#FFFFFF00")])
        idle.translate("note%d" % i, [(0, 0, 0)])
    for k in range(KEYS):
        idle.color("key%d" % k, [(0, "#FFFFFFFF")])
    for a, (name, first) in enumerate((("low", 0), ("middle", 3), ("high", 6))):
        an = s.animation(name, 1.6)
        an.rotate("lid", [(0, 0), (0.2, 6, "e"), (0.5, 0, "e"), (0.8, 4, "e"), (1.1, 0)])
        for j in range(3):
            k = first + j
            t0 = 0.1 + 0.3 * j
            an.color("key%d" % k, [(0, "#FFFFFFFF"), (t0, "#D9CCF5FF"), (t0 + 0.25, "#FFFFFFFF")])
        n = "note%d" % a
        an.translate(n, [(0, 0, 0), (1.4, 0.3, 1.0, "e"), (1.6, 0.3, 1.0)])
        an.rotate(n, p1.wave(1.6, 12, 2))
        for slot in (n, n + "Stem"):
            an.color(slot, [(0, "#FFFFFF00"), (0.15, "#FFFFFFFF"), (1.1, "#FFFFFFFF"), (1.5, "#FFFFFF00")])
        settle(s, an, idle)
    s.write()


def piano():
    handlers = [{"type": "AudioHandler", "id": n, "fields": {"_audioSource": "piano", "_audio": "sounds/room/piano_%s.wav" % n}}
                for n in ("low", "middle", "high")]
    return prefab("Piano", {
        "id": "piano", "name": "Piano", "layer": "Interactive",
        "components": [
            animator("piano", 24), audio(0.9), *handlers,
            box([3.0, 2.6], [0, 1.1]),
            {"type": "DropInputWithMultiplePosition", "fields": {
                "_zoomValue": 3.2, "_position": ["keysLow", "keysMiddle", "keysHigh"],
                "_animationFolder": ["piano#AnimationFolderWithCircleAnimationAndAudio"]}},
            {"type": "AnimationFolderWithCircleAnimationAndAudio", "fields": {
                "_skeletonAnimator": "piano",
                "_animationCells": [
                    {"AnimationRef": ref("piano", "low"), "PlayerAnimation": ref("bird", "jump")},
                    {"AnimationRef": ref("piano", "middle"), "PlayerAnimation": ref("bird", "clap")},
                    {"AnimationRef": ref("piano", "high"), "PlayerAnimation": ref("bird", "wave")}],
                "_audioHandlers": ["piano#low", "piano#middle", "piano#high"]}}],
        "children": [point("keysLow", "Keys Low", -0.85, 1.0), point("keysMiddle", "Keys Middle", 0, 1.0),
                     point("keysHigh", "Keys High", 0.85, 1.0),
                     *feedback("piano", "Piano", [4.4, 4.0], [0, 1.1], 3.0, 2.2, "Star", ["#FF9EBB", "#AFD8F700"],
                               "room/hello", 10)]},
        ["room_note", "room_star"])


# --- globe: the bird spins it -----------------------------------------------------------------

GLOBE_R = 0.58
GLOBE_Y = 1.35
LANDS = [(0.0, 0.22, 0.42, 0.3), (0.35, -0.18, 0.34, 0.26), (0.62, 0.05, 0.28, 0.34), (0.82, -0.3, 0.22, 0.16)]


def make_globe():
    s = skel("globe")
    s.bone("root")
    s.bone("ball", "root", 0, GLOBE_Y)
    for i in range(len(LANDS)):
        s.bone("land%d" % i, "ball")
    s.slot("shadow", "root", {"shadow": ellipse(1.2, 0.16, 0, 0.02, 0, SHADOW)})
    part(s, "base", "root", ellipse(0.9, 0.26, 0, 0.13, 0, WOOD_DARK))
    part(s, "stem", "root", rrect(0.14, 0.6, 0.06, 0, 0.5, 0, WOOD))
    part(s, "arc", "root", polygon(p1.arc_band(0, GLOBE_Y, GLOBE_R + 0.12, 0.07, 120, 290, 14), 0, 0, 0, BUTTER_DARK))
    part(s, "sea", "ball", circle(2 * GLOBE_R, 0, 0, "#7CC3F2"))
    for i, (_, y, w, h) in enumerate(LANDS):
        s.slot("land%d" % i, "land%d" % i, {"land%d" % i: ellipse(w, h, 0, y, 0, GREEN)})
    s.slot("ice", "ball", {"ice": ellipse(0.5, 0.14, 0, GLOBE_R - 0.08, 0, WHITE)})
    s.slot("shine", "ball", {"shine": ellipse(0.26, 0.12, -0.25, 0.3, 40, "#FFFFFF99")})
    s.slot("pin", "root", {"pin": circle(0.1, 0, GLOBE_Y + GLOBE_R + 0.1, BUTTER_DARK)})

    def across(u):
        a = math.pi * (u - 0.5)
        return (GLOBE_R * 0.9 * math.sin(a),)

    def squash(u):
        return (max(0.05, math.cos(math.pi * (u - 0.5))), 1)

    def spin(anim, duration, turns_at):
        for i, (off, _, _, _) in enumerate(LANDS):
            keys = spin_keys(duration, turns_at, off, lambda u: across(u) + (0,), 64)
            anim.translate("land%d" % i, keys)
            anim.scale("land%d" % i, spin_keys(duration, turns_at, off, squash, 64))

    idle = s.animation("idle", 8)
    spin(idle, 8, lambda t: t / 8)
    idle.rotate("ball", [(0, 0)])
    fast = s.animation("spin", 2.6)
    spin(fast, 2.6, lambda t: 1 + 3.0 * (1 - (1 - t / 2.6) ** 2))
    fast.rotate("ball", [(0, 0), (0.2, -8, "e"), (0.6, 5, "e"), (1.2, -2, "e"), (1.8, 0)])
    settle(s, fast, idle)
    s.write()
    cue("globe", "spin", [(0.05, "whoosh", 0.6), (1.9, "ding", 0.5)])


def globe():
    return prefab("Globe", {
        "id": "globe", "name": "Globe", "layer": "Interactive",
        "components": [
            animator("globe", 26), audio(),
            box([2.2, 2.4], [0, 1.0]),
            {"type": "DropInputMultipleAnimationWithLookPosition", "fields": {
                "_zoomValue": 3.0, "_interactivePosition": "pushSpot", "_position": "ballCentre",
                "_animationFolder": ["globe#AnimationFolderWithPlayerInteractiveAndIdle"]}},
            {"type": "AnimationFolderWithPlayerInteractiveAndIdle", "fields": {
                "_skeletonAnimator": "globe", "_playerAnimation": ref("bird", "spin"), "_animationReference": ref("globe", "spin"),
                "_idle": ref("globe", "idle"), "_animationScale": 1}}],
        "children": [point("pushSpot", "Push Spot", -0.95, 0.05), point("ballCentre", "Ball Centre", 0, 1.0),
                     *feedback("globe", "Globe", [3.4, 3.8], [0, 1.2], 2.6, GLOBE_Y, "Circle", ["#7CC3F2", "#7ED37A00"],
                               "room/hello", 10, emitterRadius=0.5)]},
        ["room_globe", "room_planet"])


# --- goldfish bowl on a little cupboard --------------------------------------------------------

BOWL_Y = 1.55


def make_fishbowl():
    s = skel("fishbowl")
    s.bone("root")
    s.bone("cupboard", "root")
    s.bone("water", "root", 0, BOWL_Y)
    s.bone("fish", "water", 0, -0.05)
    s.bone("tail", "fish", 0.16, 0)
    for i in range(3):
        s.bone("bubble%d" % i, "water", -0.1 + 0.1 * i, -0.1)
    s.slot("shadow", "root", {"shadow": ellipse(1.8, 0.18, 0, 0.02, 0, SHADOW)})
    part(s, "cupboard", "cupboard", rrect(1.6, 0.95, 0.1, 0, 0.5, 0, WOOD))
    part(s, "door", "cupboard", rrect(1.3, 0.66, 0.08, 0, 0.48, 0, WOOD_LIGHT), False)
    part(s, "knob", "cupboard", circle(0.12, 0.45, 0.48, BUTTER_DARK), False)
    part(s, "top", "cupboard", rrect(1.8, 0.14, 0.06, 0, 1.0, 0, WOOD_DARK))
    part(s, "glass", "water", circle(1.15, 0, 0, "#E4F3FCCC"))
    water = [(0.52 * math.cos(math.radians(a)), 0.52 * math.sin(math.radians(a))) for a in range(17, -198, -15)]
    part(s, "waterBody", "water", polygon(water, 0, 0, 0, "#9FD4F5"), False)
    part(s, "pebbles", "water", ellipse(0.7, 0.16, 0, -0.46, 0, "#F5C4D6"), False)
    part(s, "weed", "water", ellipse(0.1, 0.5, -0.3, -0.25, 10, GREEN), False)
    for i in range(3):
        b = "bubble%d" % i
        s.slot(b, b, {b: circle(0.08 + 0.03 * i, 0, 0, "#FFFFFFDD")}, color="#FFFFFF00")
    s.slot("tail", "tail", {"tail": polygon([(0, 0), (0.18, 0.12), (0.18, -0.12)], 0, 0, 0, ORANGE)})
    s.slot("fish", "fish", {"fish": ellipse(0.36, 0.24, 0, 0, 0, ORANGE)})
    s.slot("fin", "fish", {"fin": polygon([(-0.02, 0.1), (0.1, 0.2), (0.12, 0.08)], 0, 0, 0, "#FF8A3D")})
    s.slot("fishEye", "fish", {"fishEye": circle(0.06, -0.09, 0.03, DARK)})
    part(s, "rim", "water", rrect(0.72, 0.08, 0.04, 0, 0.52, 0, "#CFE9F7"), False)
    s.slot("glint", "water", {"glint": ellipse(0.14, 0.3, -0.34, 0.12, 20, "#FFFFFFAA")})
    idle = s.animation("idle", 4)
    idle.translate("fish", [(0, -0.2, -0.05, "e"), (1.8, 0.2, 0.02, "e"), (2.0, 0.2, 0.02, "e"), (3.8, -0.2, -0.05, "e"),
                            (4, -0.2, -0.05)])
    idle.scale("fish", [(0, -1, 1), (1.85, -1, 1, "e"), (2.0, 1, 1), (3.85, 1, 1, "e"), (4, -1, 1)])
    idle.rotate("tail", p1.wave(4, 18, 8))
    idle.rotate("fish", [(0, 0)])
    for i in range(3):
        b = "bubble%d" % i
        t0 = 0.9 * i
        idle.translate(b, [(0, 0, 0), (t0, 0, 0), (t0 + 1.2, 0.05, 0.42), (t0 + 1.25, 0, 0), (4, 0, 0)])
        idle.color(b, [(0, "#FFFFFF00"), (t0, "#FFFFFF00"), (t0 + 0.2, "#FFFFFFFF"), (t0 + 1.0, "#FFFFFFFF"),
                       (t0 + 1.2, "#FFFFFF00")])
    jump = s.animation("jump", 2.4)
    jump.translate("fish", [(0, -0.2, -0.05), (0.4, 0, -0.15, "e"), (0.9, 0.15, 0.95, "e"), (1.4, 0.3, -0.05, "e"),
                            (1.8, 0.1, 0.0, "e"), (2.4, -0.2, -0.05)])
    jump.rotate("fish", [(0, 0), (0.5, -40, "e"), (0.9, 0), (1.35, 60, "e"), (1.7, 0), (2.4, 0)])
    jump.scale("fish", [(0, -1, 1), (0.3, -1, 1), (2.4, -1, 1)])
    jump.rotate("tail", p1.wave(2.4, 30, 10))
    for i in range(3):
        b = "bubble%d" % i
        t0 = 1.4 + 0.1 * i
        jump.translate(b, [(0, 0, 0), (t0, 0.25 - 0.1 * i, 0), (t0 + 0.7, 0.3 - 0.15 * i, 0.5), (2.4, 0.3, 0.5)])
        jump.color(b, [(0, "#FFFFFF00"), (t0, "#FFFFFFFF"), (t0 + 0.7, "#FFFFFF00")])
    settle(s, jump, idle)
    s.write()
    cue("fishbowl", "jump", [(0.85, "plop", 0.5), (1.4, "splash_small", 0.7)])


def fishbowl():
    return prefab("FishBowl", {
        "id": "fishBowl", "name": "Fish Bowl", "layer": "Interactive",
        "components": [
            animator("fishbowl", 26), audio(),
            box([1.8, 2.6], [0, 1.1]),
            {"type": "DropInputMultipleAnimationWithLookPosition", "fields": {
                "_zoomValue": 2.8, "_interactivePosition": "watchSpot", "_position": "bowl",
                "_animationFolder": ["fishBowl#AnimationFolderWithPlayerInteractiveAndIdle"]}},
            {"type": "AnimationFolderWithPlayerInteractiveAndIdle", "fields": {
                "_skeletonAnimator": "fishBowl", "_playerAnimation": ref("bird", "wave"),
                "_animationReference": ref("fishbowl", "jump"), "_idle": ref("fishbowl", "idle"), "_animationScale": 1}}],
        "children": [point("watchSpot", "Watch Spot", -1.2, 0.05), point("bowl", "Bowl", 0, BOWL_Y),
                     *feedback("fishBowl", "Fish Bowl", [3.4, 4.0], [0, 1.2], 2.7, BOWL_Y, "Circle",
                               ["#E8F8FFC0", "#BFE9FF00"], "room/hello", 8, gravity=[0, 0.4], speedMin=0.3, speedMax=0.8,
                               startSize=0.12, endSize=0.26, emitterRadius=0.4)]},
        ["room_goldfish", "room_shell"])


# --- toy box: something different pops out each time -------------------------------------------

JACK_DOWN = -0.75


def spring_for(jack_y):
    """The spring's height scale that reaches from the box's floor to the clown's chin."""
    return (0.55 + jack_y + 0.53 - 0.1) / 0.6


def make_toybox():
    s = skel("toybox")
    s.bone("root")
    s.bone("box", "root")
    s.bone("spring", "box", -0.25, 0.1)
    s.bone("jack", "box", -0.25, 0.55)
    s.bone("ball", "box", 0.35, 0.6)
    s.bone("lid", "box", -1.0, 1.1)
    s.slot("shadow", "root", {"shadow": ellipse(2.3, 0.2, 0, 0.02, 0, SHADOW)})
    part(s, "back", "box", rrect(1.9, 0.3, 0.06, 0, 1.0, 0, "#9F86DB"))
    s.slot("spring", "spring", {"spring": polygon([(-0.08, 0), (0.08, 0), (0.08, 0.6), (-0.08, 0.6)], 0, 0, 0, "#C9C3D9")})
    s.slot("head", "jack", {"head": circle(0.5, 0, 0.78, "#FFE0C2")})
    s.slot("hat", "jack", {"hat": polygon([(-0.24, 0.98), (0.24, 0.98), (0, 1.38)], 0, 0, 0, RED)})
    s.slot("nose", "jack", {"nose": circle(0.12, 0, 0.74, RED)})
    s.slot("eyes", "jack", {"eyes": polygon([(-0.14, 0.86), (-0.08, 0.86), (-0.08, 0.92), (-0.14, 0.92)], 0, 0, 0, DARK)})
    s.slot("eyes2", "jack", {"eyes2": polygon([(0.08, 0.86), (0.14, 0.86), (0.14, 0.92), (0.08, 0.92)], 0, 0, 0, DARK)})
    s.slot("ball", "ball", {"ball": circle(0.44, 0, 0, BUTTER)})
    s.slot("ballBand", "ball", {"ballBand": rrect(0.44, 0.1, 0.05, 0, 0, 0, PINK)})
    part(s, "front", "box", rrect(2.0, 1.0, 0.1, 0, 0.55, 0, LILAC))
    part(s, "band", "box", rrect(2.0, 0.16, 0.06, 0, 0.85, 0, LILAC_DARK), False)
    for i, (x, c) in enumerate(((-0.55, PINK), (0, BUTTER), (0.55, TEAL))):
        part(s, "starF%d" % i, "box", polygon(p1.star_points(0.16, 0.07), x, 0.45, 0, c), False)
    part(s, "lid", "lid", rrect(2.1, 0.2, 0.08, 1.0, 0.05, 0, LILAC_DARK))
    part(s, "lidKnob", "lid", rrect(0.3, 0.1, 0.04, 1.0, 0.18, 0, BUTTER_DARK), False)
    idle = s.animation("idle", 3)
    idle.rotate("lid", [(0, 0), (2.2, 0), (2.35, 4, "e"), (2.5, 0), (2.6, 2, "e"), (2.7, 0), (3, 0)])
    idle.translate("jack", [(0, 0, JACK_DOWN)])
    idle.scale("spring", [(0, 1, spring_for(JACK_DOWN))])
    idle.translate("ball", [(0, 0, -0.3)])
    idle.rotate("jack", [(0, 0)])
    jack = s.animation("jack", 2.4)
    jack.rotate("lid", [(0, 0), (0.25, 70, "e"), (1.9, 70), (2.3, 0, "e"), (2.4, 0)])
    up = [(0, 0, JACK_DOWN), (0.2, 0, JACK_DOWN), (0.4, 0, 0.35, "e"), (0.55, 0, 0.2, "e"), (0.7, 0, 0.3, "e"),
          (1.7, 0, 0.3), (2.05, 0, JACK_DOWN, "e"), (2.4, 0, JACK_DOWN)]
    jack.translate("jack", up)
    jack.scale("spring", [(k[0], 1, spring_for(k[2])) + tuple(k[3:]) for k in up])
    jack.rotate("jack", [(0, 0), (0.5, 0), (0.7, 12, "e"), (0.95, -10, "e"), (1.2, 6, "e"), (1.45, 0)])
    jack.translate("ball", [(0, 0, -0.3)])
    ball = s.animation("ball", 2.4)
    ball.rotate("lid", [(0, 0), (0.25, 70, "e"), (1.9, 70), (2.3, 0, "e"), (2.4, 0)])
    ball.translate("ball", [(0, 0, -0.3), (0.25, 0, -0.3), (0.6, 0.2, 1.3, "e"), (0.95, 0.4, 0.55, "e"),
                            (1.25, 0.15, 1.0, "e"), (1.6, 0, 0.4, "e"), (1.9, 0, -0.3, "e"), (2.4, 0, -0.3)])
    ball.translate("jack", [(0, 0, JACK_DOWN)])
    ball.scale("spring", [(0, 1, spring_for(JACK_DOWN))])
    settle(s, jack, idle)
    settle(s, ball, idle)
    s.write()
    cue("toybox", "jack", [(0.15, "creak", 0.5), (0.4, "boing", 0.8), (2.1, "thump", 0.5)])
    cue("toybox", "ball", [(0.15, "creak", 0.5), (0.95, "room/knock", 0.6), (1.6, "room/knock", 0.5),
                           (2.1, "thump", 0.5)])


def toybox():
    return prefab("ToyBox", {
        "id": "toyBox", "name": "Toy Box", "layer": "Interactive",
        "components": [
            animator("toybox", 28), audio(),
            box([2.4, 2.0], [0, 0.8]),
            {"type": "DropInputMultipleAnimation", "fields": {
                "_zoomValue": 3.0, "_interactivePosition": "lidSpot",
                "_animationFolder": ["toyBox#AnimationFolderWithRandomAnimationAndIdle", "toyBox#InteractiveFolderOnlyPlayer"]}},
            {"type": "AnimationFolderWithRandomAnimationAndIdle", "fields": {
                "_idle": ref("toybox", "idle"), "_skeletonAnimator": "toyBox",
                "_animationRefs": [ref("toybox", "jack"), ref("toybox", "ball")]}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": ref("bird", "jump")}}],
        "children": [point("lidSpot", "Lid Spot", 1.35, 0.05),
                     *feedback("toyBox", "Toy Box", [3.8, 3.4], [0, 0.8], 2.6, 1.2, "Square", ["#FF9EBB", "#FFE38AA0"],
                               "room/hello", 20, gravity=[0, -2.6], spinMax=360, startSize=0.16, endSize=0.12)]},
        ["room_jack", "room_abc"])


# --- toy train: carries the bird along the rug, there and back --------------------------------

def make_train():
    s = skel("train")
    s.bone("root")
    s.bone("body", "root", 0, 0.02)
    for i, x in enumerate((-1.1, -0.6, 0.15, 0.7)):
        s.bone("wheel%d" % i, "root", x, 0.17)
    for i in range(3):
        s.bone("puff%d" % i, "body", 0.75, 1.05)
    s.slot("shadow", "root", {"shadow": ellipse(2.5, 0.16, -0.2, 0.02, 0, SHADOW)})
    part(s, "wagon", "body", rrect(0.9, 0.45, 0.08, -0.85, 0.45, 0, BUTTER))
    part(s, "wagonRim", "body", rrect(0.98, 0.1, 0.04, -0.85, 0.7, 0, BUTTER_DARK))
    part(s, "link", "body", rrect(0.3, 0.06, 0.03, -0.3, 0.3, 0, DARK), False)
    part(s, "boiler", "body", rrect(0.95, 0.5, 0.2, 0.55, 0.5, 0, RED))
    part(s, "cab", "body", rrect(0.55, 0.8, 0.08, 0.05, 0.65, 0, BLUE))
    part(s, "window", "body", rrect(0.32, 0.28, 0.06, 0.05, 0.82, 0, BLUE_LIGHT), False)
    part(s, "roof", "body", rrect(0.7, 0.12, 0.05, 0.05, 1.1, 0, NAVY))
    part(s, "chimney", "body", rrect(0.2, 0.3, 0.05, 0.75, 0.85, 0, NAVY))
    part(s, "lamp", "body", circle(0.14, 1.04, 0.55, BUTTER), False)
    for i in range(4):
        w = "wheel%d" % i
        part(s, w, w, circle(0.3, 0, 0, NAVY))
        part(s, w + "Hub", w, rrect(0.22, 0.06, 0.03, 0, 0, 0, BUTTER), False)
    for i in range(3):
        p = "puff%d" % i
        s.slot(p, p, {p: circle(0.22 + 0.06 * i, 0, 0, WHITE)}, color="#FFFFFF00")
    idle = s.animation("idle", 3)
    idle.translate("body", [(0, 0, 0, "e"), (1.5, 0, 0.015, "e"), (3, 0, 0)])
    for i in range(4):
        idle.rotate("wheel%d" % i, [(0, 0)])
    for i in range(3):
        idle.color("puff%d" % i, [(0, "#FFFFFF00")])
        idle.translate("puff%d" % i, [(0, 0, 0)])
    chug = s.animation("chug", 2.4)
    chug.translate("body", p1.sample(2.4, lambda t: (0, 0.03 * abs(math.sin(2 * math.pi * 2.5 * t / 1.0))), 24))
    for i in range(4):
        chug.rotate("wheel%d" % i, [(0, 0), (2.4, -720)])
    for i in range(3):
        p = "puff%d" % i
        keys_t, keys_c = [(0, 0, 0)], [(0, "#FFFFFF00")]
        for k in range(3):
            t0 = 0.75 * k + 0.2 * i
            if t0 + 0.7 > 2.35:
                break
            keys_t += [(t0, 0, 0), (t0 + 0.7, -0.3, 0.6, "e")]
            keys_c += [(t0, "#FFFFFF00"), (t0 + 0.1, "#FFFFFFE0"), (t0 + 0.7, "#FFFFFF00")]
        chug.translate(p, keys_t + [(2.4, 0, 0)])
        chug.color(p, keys_c + [(2.4, "#FFFFFF00")])
    settle(s, chug, idle)
    s.write()
    cue("train", "chug", [(0.05, "room/toot", 0.7), (0.8, "room/chuff", 0.5), (1.6, "room/chuff", 0.5)])


def train():
    return prefab("Train", {
        "id": "train", "name": "Toy Train", "layer": "Interactive",
        "components": [
            animator("train", 44), audio(),
            box([2.4, 1.5], [-0.2, 0.6]),
            {"type": "ConnectingPlayerDropInput", "fields": {
                "_zoomValue": 3.4, "_interactPosition": "seat",
                "_animationFolders": ["train#MoveAnimationFolder", "train#InteractiveFolderWithIdle",
                                      "train#InteractiveFolderOnlyPlayer"]}},
            {"type": "MoveAnimationFolder", "enabled": False, "fields": {"_time": 2.4, "_speed": 0.75, "_timeScale": [1, 1.5]}},
            {"type": "InteractiveFolderWithIdle", "fields": {
                "_skeletonAnimator": "train", "_indle": ref("train", "idle"), "_interactive": ref("train", "chug")}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": ref("bird", "happy")}}],
        "children": [point("seat", "Seat", -0.85, 0.45),
                     *feedback("train", "Toy Train", [3.8, 2.4], [-0.2, 0.5], 1.9, 1.0, "Circle", ["#FFFFFFD0", "#D9CCF500"],
                               "room/hello", 8, gravity=[0, 0.5], speedMin=0.3, speedMax=0.8, startSize=0.2, endSize=0.4)]},
        ["room_engine", "room_planet"])


# --- a tower of blocks: kicked over, it builds itself again --------------------------------------

BLOCKS = [(-0.05, 0.3, RED, "A"), (0.05, 0.9, BUTTER, "B"), (-0.02, 1.5, TEAL, "C"), (0.06, 2.1, PINK, "D")]


def make_blocks():
    s = skel("blocks")
    s.bone("root")
    for i, (x, y, _, _) in enumerate(BLOCKS):
        s.bone("block%d" % i, "root", x, y)
    s.slot("shadow", "root", {"shadow": ellipse(1.5, 0.16, 0, 0.02, 0, SHADOW)})
    for i, (_, _, c, letter) in enumerate(BLOCKS):
        b = "block%d" % i
        part(s, b, b, rrect(0.6, 0.6, 0.08, 0, 0, 0, c))
        part(s, b + "Face", b, rrect(0.42, 0.42, 0.06, 0, 0, 0, WHITE), False)
        if i % 2 == 0:
            part(s, b + "Mark", b, polygon(p1.star_points(0.15, 0.07), 0, 0, 0, c), False)
        else:
            part(s, b + "Mark", b, circle(0.24, 0, 0, c), False)
    idle = s.animation("idle", 3)
    idle.rotate("block3", [(0, 0, "e"), (1.5, 3, "e"), (3, 0)])
    idle.rotate("block2", [(0, 0, "e"), (1.5, -1.5, "e"), (3, 0)])
    for i in range(4):
        idle.translate("block%d" % i, [(0, 0, 0)])
        if i < 2:
            idle.rotate("block%d" % i, [(0, 0)])
    tumble = s.animation("tumble", 3.2)
    # Away from the kick, each landing on the floor.
    falls = [(0.45, 0, -90), (1.15, 0.3 - BLOCKS[1][1], 180), (1.85, 0.3 - BLOCKS[2][1], 90), (2.55, 0.3 - BLOCKS[3][1], -180)]
    for i, (dx, dy, rot) in enumerate(falls):
        b = "block%d" % i
        t0 = 0.3 + 0.08 * (3 - i)
        back = 1.7 + 0.3 * i
        tumble.translate(b, [(0, 0, 0), (t0, 0, 0), (t0 + 0.45, dx, dy + 0.25, "e"), (t0 + 0.6, dx, dy),
                             (back, dx, dy), (back + 0.2, dx / 2, 0.5, "e"), (back + 0.4, 0, 0, "e"), (3.2, 0, 0)])
        tumble.rotate(b, [(0, 0), (t0, 0), (t0 + 0.6, rot, "e"), (back, rot), (back + 0.4, 0, "e"), (3.2, 0)])
    settle(s, tumble, idle)
    s.write()
    cue("blocks", "tumble", [(0.5, "room/knock", 0.7), (0.7, "room/knock", 0.6), (0.85, "thump", 0.5),
                             (2.1, "pop", 0.5), (2.4, "pop", 0.5), (2.7, "pop", 0.5), (3.0, "twinkle", 0.6)])


def blocks():
    return prefab("Blocks", {
        "id": "blocks", "name": "Blocks", "layer": "Interactive",
        "components": [
            animator("blocks", 44), audio(),
            box([1.8, 1.6], [0, 0.7]),
            {"type": "DropInputMultipleAnimation", "fields": {
                "_zoomValue": 3.2, "_interactivePosition": "kickSpot",
                "_animationFolder": ["blocks#AnimationFolderWithFinalIdle", "blocks#InteractiveFolderOnlyPlayer"]}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "blocks", "_animationReference": ref("blocks", "tumble"), "_idle": ref("blocks", "idle")}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": ref("bird", "kick")}}],
        "children": [point("kickSpot", "Kick Spot", -0.6, 0.0),
                     *feedback("blocks", "Blocks", [3.2, 3.0], [0, 1.1], 2.85, 1.0, "Square", ["#FF6F7D", "#5CC9B580"],
                               "room/hello", 14, gravity=[0, -2.6], spinMax=300, startSize=0.18, endSize=0.12)]},
        ["room_abc", "room_jack"])


# --- drum: beaten faster each time ------------------------------------------------------------

def make_drum():
    s = skel("drum")
    s.bone("root")
    s.bone("drum", "root")
    s.bone("skin", "drum", 0, 0.75)
    s.bone("stickL", "root", -0.55, 0.95, 30)
    s.bone("stickR", "root", 0.55, 0.95, -30)
    s.slot("shadow", "root", {"shadow": ellipse(1.4, 0.16, 0, 0.02, 0, SHADOW)})
    part(s, "shell", "drum", rrect(1.2, 0.75, 0.12, 0, 0.38, 0, RED))
    zig = []
    for i in range(7):
        x = -0.5 + i * (1.0 / 6)
        zig.append((x, 0.62 if i % 2 == 0 else 0.14))
    for i in range(6):
        (ax, ay), (bx, by) = zig[i], zig[i + 1]
        ang = math.degrees(math.atan2(by - ay, bx - ax))
        part(s, "rope%d" % i, "drum", rrect(math.hypot(bx - ax, by - ay), 0.05, 0.025, (ax + bx) / 2, (ay + by) / 2, ang,
                                           BUTTER), False)
    part(s, "rimLow", "drum", rrect(1.26, 0.1, 0.05, 0, 0.06, 0, WHITE))
    part(s, "rimTop", "drum", rrect(1.26, 0.1, 0.05, 0, 0.7, 0, WHITE))
    part(s, "skin", "skin", ellipse(1.2, 0.26, 0, 0.04, 0, "#FFF8E7"))
    for side in ("stickL", "stickR"):
        part(s, side, side, rrect(0.06, 0.6, 0.03, 0, 0.3, 0, WOOD))
        part(s, side + "Tip", side, circle(0.14, 0, 0.6, PINK))
    idle = s.animation("idle", 2)
    idle.rotate("stickL", [(0, 0, "e"), (1, 4, "e"), (2, 0)])
    idle.rotate("stickR", [(0, 0, "e"), (1, -4, "e"), (2, 0)])
    idle.scale("drum", [(0, 1, 1)])
    idle.scale("skin", [(0, 1, 1)])
    beat = s.animation("beat", 0.6)
    beat.rotate("stickL", [(0, 0), (0.12, 95, "e"), (0.2, 40, "e"), (0.6, 0)])
    beat.rotate("stickR", [(0, 0), (0.3, 0), (0.42, -95, "e"), (0.5, -40, "e"), (0.6, 0)])
    beat.scale("drum", [(0, 1, 1), (0.12, 1.05, 0.93, "e"), (0.25, 1, 1, "e"), (0.42, 1.05, 0.93, "e"), (0.55, 1, 1, "e"),
                        (0.6, 1, 1)])
    beat.scale("skin", [(0, 1, 1), (0.12, 1, 0.6), (0.25, 1, 1), (0.42, 1, 0.6), (0.55, 1, 1), (0.6, 1, 1)])
    s.write()


def drum():
    handlers = [{"type": "AudioHandler", "id": n, "fields": {"_audioSource": "drum", "_audio": "sounds/room/drum_%s.wav" % n}}
                for n in ("slow", "quick", "roll")]
    return prefab("Drum", {
        "id": "drum", "name": "Drum", "layer": "Interactive",
        "components": [
            animator("drum", 44), audio(0.9), *handlers,
            box([1.8, 1.4], [0, 0.6]),
            {"type": "DropInputMultipleAnimation", "fields": {
                "_zoomValue": 3.0, "_interactivePosition": "beatSpot",
                "_animationFolder": ["drum#LoopAnimationFolderWithIdleAndSacle", "drum#InteractiveFolderOnlyPlayer"]}},
            {"type": "LoopAnimationFolderWithIdleAndSacle", "fields": {
                "_skeletonAnimator": "drum", "_idleAnimation": ref("drum", "idle"), "_interactiveAnimation": ref("drum", "beat"),
                "_audioHandlers": ["drum#slow", "drum#quick", "drum#roll"], "_time": 2.4, "_timeScales": [1, 1.5, 2]}},
            {"type": "InteractiveFolderOnlyPlayer", "fields": {"_animationRef": ref("bird", "clap")}}],
        "children": [point("beatSpot", "Beat Spot", -0.6, 0.0),
                     *feedback("drum", "Drum", [3.2, 2.8], [0, 0.9], 2.15, 0.9, "Star", ["#FFE38A", "#FF9EBB80"], "room/hello", 12)]},
        ["room_note", "room_engine"])


# --- teddy: turns to the bird and waves (by itself) --------------------------------------------

def make_teddy():
    s = skel("teddy")
    s.bone("root")
    s.bone("body", "root", 0, 0.45)
    s.bone("head", "body", 0, 0.55)
    s.bone("armL", "body", -0.3, 0.2)
    s.bone("armR", "body", 0.3, 0.2)
    brown, light = "#C98B52", "#EBC69A"
    s.slot("shadow", "root", {"shadow": ellipse(1.1, 0.14, 0, 0.02, 0, SHADOW)})
    for x in (-0.25, 0.25):
        part(s, "leg%d" % (x > 0), "body", ellipse(0.36, 0.3, x, -0.32, 0, brown))
        part(s, "pad%d" % (x > 0), "body", ellipse(0.18, 0.16, x, -0.34, 0, light), False)
    part(s, "belly", "body", ellipse(0.72, 0.78, 0, 0, 0, brown))
    part(s, "tummy", "body", ellipse(0.42, 0.46, 0, -0.04, 0, light), False)
    part(s, "bow", "body", polygon([(-0.18, 0.42), (0, 0.34), (0.18, 0.42), (0.18, 0.24), (0, 0.32), (-0.18, 0.24)],
                                   0, 0, 0, LILAC_DARK), False)
    part(s, "armL", "armL", ellipse(0.22, 0.46, -0.05, -0.15, -20, brown))
    part(s, "armR", "armR", ellipse(0.22, 0.46, 0.05, -0.15, 20, brown))
    for x in (-0.22, 0.22):
        part(s, "ear%d" % (x > 0), "head", circle(0.24, x, 0.22, brown))
    part(s, "head", "head", circle(0.6, 0, 0, brown))
    part(s, "snout", "head", ellipse(0.28, 0.2, 0.05, -0.08, 0, light), False)
    part(s, "nose", "head", ellipse(0.1, 0.07, 0.07, -0.04, 0, DARK), False)
    s.slot("eyes", "head", {"eyes": polygon([(-0.14, 0.06), (-0.08, 0.06), (-0.08, 0.14), (-0.14, 0.14)], 0, 0, 0, DARK),
                            "eyesShut": polygon([(-0.16, 0.09), (-0.06, 0.09), (-0.06, 0.11), (-0.16, 0.11)], 0, 0, 0,
                                                DARK)})
    s.slot("eyes2", "head", {"eyes2": polygon([(0.14, 0.06), (0.2, 0.06), (0.2, 0.14), (0.14, 0.14)], 0, 0, 0, DARK),
                             "eyes2Shut": polygon([(0.12, 0.09), (0.22, 0.09), (0.22, 0.11), (0.12, 0.11)], 0, 0, 0, DARK)})
    idle = s.animation("idle", 3.5)
    idle.rotate("head", [(0, 0, "e"), (1.75, 4, "e"), (3.5, 0)])
    idle.attach("eyes", [(0, "eyes"), (2.6, "eyesShut"), (2.75, "eyes")])
    idle.attach("eyes2", [(0, "eyes2"), (2.6, "eyes2Shut"), (2.75, "eyes2")])
    idle.rotate("armR", [(0, 0)])
    idle.rotate("armL", [(0, 0)])
    idle.translate("body", [(0, 0, 0)])
    wave = s.animation("wave", 2.2)
    wave.rotate("armR", [(0, 0), (0.3, 140, "e"), (0.55, 110, "e"), (0.8, 140, "e"), (1.05, 110, "e"), (1.3, 140, "e"),
                         (1.7, 0, "e"), (2.2, 0)])
    wave.rotate("armL", [(0, 0), (1.7, 0), (1.9, -30, "e"), (2.2, 0)])
    wave.translate("body", [(0, 0, 0), (1.6, 0, 0), (1.8, 0, 0.25, "e"), (2.0, 0, 0, "e"), (2.2, 0, 0)])
    wave.rotate("head", [(0, 0), (0.4, 10, "e"), (1.2, -6, "e"), (1.8, 0)])
    wave.attach("eyes", [(0, "eyesShut"), (1.5, "eyes")])
    wave.attach("eyes2", [(0, "eyes2Shut"), (1.5, "eyes2")])
    settle(s, wave, idle)
    s.write()
    cue("teddy", "wave", [(0.1, "room/squeak", 0.6), (1.8, "boing", 0.5)])


def teddy():
    return prefab("Teddy", {
        "id": "teddy", "name": "Teddy", "layer": "Interactive",
        "components": [
            animator("teddy", 46), audio(),
            box([1.2, 1.5], [0, 0.7]),
            {"type": "SimpleAnimationWithRotate", "fields": {
                "_animationFolder": "teddy#AnimationFolderWithFinalIdle", "_isCurrentAnimationStartByRighteSidePlayer": True}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "teddy", "_animationReference": ref("teddy", "wave"), "_idle": ref("teddy", "idle")}}],
        "children": [
            icon_trigger("teddy", "Teddy", [2.4, 2.4], [0, 0.8]), *icon(1.95),
            effect("teddy", 0.8, "Star", ["#FFFFFF", "#FF9EBB00"], 10, False), sound("teddy", "room/hello")]},
        ["room_pillow", "room_star"])


# --- picture book on a footstool: pages turn by themselves -------------------------------------

PAGE_W = 0.5


def make_book():
    s = skel("book")
    s.bone("root")
    s.slot("shadow", "root", {"shadow": ellipse(1.3, 0.12, 0, 0.02, 0, SHADOW)})
    for x in (-0.45, 0.45):
        part(s, "stoolLeg%d" % (x > 0), "root", rrect(0.12, 0.45, 0.05, x, 0.22, 0, WOOD_DARK))
    part(s, "stool", "root", rrect(1.3, 0.16, 0.06, 0, 0.5, 0, WOOD))
    part(s, "cover", "root", rrect(2 * PAGE_W + 0.12, 0.62, 0.05, 0, 0.92, 0, LILAC_DARK))
    part(s, "leftPage", "root", rrect(PAGE_W, 0.54, 0.03, -PAGE_W / 2, 0.92, 0, "#FFF8E7"))
    part(s, "rightPage", "root", rrect(PAGE_W, 0.54, 0.03, PAGE_W / 2, 0.92, 0, "#FFF8E7"))
    for i in range(3):
        y = 1.08 - 0.1 * i
        s.slot("textL%d" % i, "root", {"textL%d" % i: rrect(0.34, 0.03, 0.015, -0.26, y, 0, "#C9BFA8")})
    s.slot("spine", "root", {"spine": rrect(0.03, 0.56, 0.015, 0, 0.92, 0, NAVY)})
    s.animation("idle", 1)
    s.write()
    pictures = [
        lambda p: [("pic", circle(0.24, PAGE_W / 2, 0.04, BUTTER)), ("pic2", polygon(p1.star_points(0.1, 0.05), PAGE_W / 2, 0.04, 0, ORANGE))],
        lambda p: [("pic", ellipse(0.28, 0.16, PAGE_W / 2, 0.04, 0, ORANGE)),
                   ("pic2", polygon([(0, 0), (0.1, 0.07), (0.1, -0.07)], PAGE_W / 2 + 0.13, 0.04, 0, ORANGE))],
        lambda p: [("pic", polygon(p1.star_points(0.16, 0.07), PAGE_W / 2, 0.04, 0, PINK))],
    ]
    for i, draw in enumerate(pictures):
        q = skel("book_page%d" % i)
        q.bone("root")
        q.slot("pageLine", "root", {"pageLine": rrect(PAGE_W + 0.03, 0.57, 0.04, PAGE_W / 2, 0, 0, "#B8AE96")})
        q.slot("page", "root", {"page": rrect(PAGE_W, 0.54, 0.03, PAGE_W / 2, 0, 0, WHITE)})
        for name, att in draw(q):
            q.slot(name, "root", {name: att})
        q.slot("text", "root", {"text": rrect(0.3, 0.03, 0.015, PAGE_W / 2, -0.18, 0, "#C9BFA8")})
        q.animation("idle", 1)
        q.write()


def book():
    pages, books = [], []
    for i in range(3):
        y = 0.92 + 0.004 * (2 - i)
        pages.append({"id": "page%d" % i, "name": "Page %d" % i, "position": [0, num(y), 0], "components": [
            animator("book_page%d" % i, 47 - i),
            {"type": "BookMovement", "fields": {"_position": [[0, num(y), 0], [0, num(y + 0.012 * i), 0]],
                                                "_rotations": [[0, 0, 0], [0, 180, 0]]}}]})
        books.append("page%d" % i)
    return prefab("Book", {
        "id": "book", "name": "Picture Book", "layer": "Interactive",
        "components": [
            animator("book", 43),
            box([1.3, 1.3], [0, 0.65]),
            {"type": "BookInteractiveFolder", "fields": {"_bookMovements": books, "_timeForOneBook": 0.4}}],
        "children": pages + [effect("book", 1.2, "Star", ["#FFFFFF", "#B7A3E600"], 8, True), sound("book", "swish", 0.5)]},
        ["room_book", "room_moon"])


# --- balloon: floats up to the ceiling, once ---------------------------------------------------

def make_balloon():
    s = skel("balloon")
    s.bone("root")
    s.bone("string", "root", 0, 0.25)
    s.bone("balloon", "string", 0, 1.75)
    part(s, "weight", "root", rrect(0.36, 0.26, 0.06, 0, 0.13, 0, NAVY))
    s.slot("string", "string", {"string": rrect(0.03, 1.5, 0.015, 0, 0.75, 0, "#8E86A8")})
    s.slot("knot", "balloon", {"knot": polygon([(-0.07, -0.45), (0.07, -0.45), (0, -0.36)], 0, 0, 0, PINK)})
    s.slot("balloon", "balloon", {"balloon": ellipse(0.72, 0.86, 0, 0, 0, PINK)})
    s.slot("shine", "balloon", {"shine": ellipse(0.14, 0.22, -0.16, 0.16, 20, "#FFFFFFAA")})
    idle = s.animation("idle", 3)
    idle.rotate("string", [(0, -4, "e"), (1.5, 4, "e"), (3, -4)])
    idle.translate("balloon", [(0, 0, 0, "e"), (1.5, 0, 0.08, "e"), (3, 0, 0)])
    fly = s.animation("fly", 3)
    fly.translate("string", [(0, 0, 0), (0.3, 0, 0.2, "e"), (3, 0.6, 5.5, "e")])
    fly.rotate("string", [(0, 0), (0.8, 10, "e"), (1.6, -8, "e"), (2.4, 6, "e"), (3, 0)])
    for slot in ("string", "knot", "balloon", "shine"):
        fly.color(slot, [(0, "#FFFFFFFF"), (2.3, "#FFFFFFFF"), (3, "#FFFFFF00")])
    gone = s.animation("gone", 1)
    for slot in ("string", "knot", "balloon", "shine"):
        gone.attach(slot, [(0, None)])
    s.write()
    cue("balloon", "fly", [(0.05, "room/squeak", 0.5), (0.3, "whoosh", 0.5), (1.2, "twinkle", 0.5)])


def balloon():
    return write_json("prefabs/room/objects/Balloon.json", {
        "id": "balloon", "name": "Balloon", "layer": "Interactive",
        "components": [
            animator("balloon", 45), audio(),
            {"type": "CircleCollider2D", "fields": {"radius": 0.45, "offset": [0, 2.0], "isTrigger": True}},
            {"type": "SimpleOneTimeInteractiveWithFolder", "fields": {
                "_animationFolders": ["balloon#AnimationFolderWithFinalIdle"]}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "balloon", "_animationReference": ref("balloon", "fly"), "_idle": ref("balloon", "gone")}}]})


# --- scenery -------------------------------------------------------------------------------

def shape(oid, kind, color, order, position=None, **more):
    fields = {"shape": kind, "color": color, "sortingOrder": order}
    fields.update(more)
    o = {"id": oid, "name": oid[0].upper() + oid[1:], "components": [{"type": "ShapeRenderer", "fields": fields}]}
    if position:
        o["position"] = [num(position[0]), num(position[1]), 0]
    return o


def rect(oid, x0, y0, x1, y1, color, order):
    return shape(oid, "Rectangle", color, order, ((x0 + x1) / 2, (y0 + y1) / 2), size=[num(x1 - x0), num(y1 - y0)])


CENTRES = {}  # an SVG's box centre in its own units: sprites are drawn about their centre


def sprite(oid, path, x, y, order, scale=None):
    """A sprite whose drawing's origin stands at (x, y)."""
    cx, cy = CENTRES.get(path, (0, 0))
    k = scale or 1
    o = {"id": oid, "name": oid[0].upper() + oid[1:], "position": [num(x + k * cx), num(y + k * cy), 0],
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": path, "sortingOrder": order}}]}
    if scale:
        o["scale"] = [num(scale), num(scale), 1]
    return o


def write_svg(name, svg):
    rel = "art/room/scenery/%s.svg" % name
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(svg.text())
    x0, y0, x1, y1 = svg.box
    CENTRES[rel] = ((x0 + x1) / 2, (y0 + y1) / 2)
    return rel


WINDOWS = [(-1.0, 1.25, 3.0, 2.3), (9.0, 1.0, 2.6, 2.6)]  # centre x, sill y, width, height
WALL_X0, WALL_X1, CEIL = -21.0, 21.0, 4.6


def art_window(w, h):
    """The frame, its cross bars and the sill: the panes stay open for the view behind."""
    s = p1.Svg(-w / 2 - 0.25, -0.25, w / 2 + 0.25, h + 0.25)
    t = 0.14
    for x0, y0, x1, y1 in ((-w / 2 - 0.12, -0.14, w / 2 + 0.12, 0.1), (-w / 2 - 0.12, h - 0.1, w / 2 + 0.12, h + 0.12),
                           (-w / 2 - 0.12, -0.14, -w / 2 + 0.08, h + 0.12), (w / 2 - 0.08, -0.14, w / 2 + 0.12, h + 0.12),
                           (-t / 2, 0.1, t / 2, h - 0.1), (-w / 2 + 0.08, h / 2 - t / 2, w / 2 - 0.08, h / 2 + t / 2)):
        s.rect(x0, y0, x1 - x0, y1 - y0, WHITE, 0.04, DARK, 0.035)
    s.rect(-w / 2 - 0.25, -0.22, w + 0.5, 0.16, WOOD_LIGHT, 0.05, DARK, 0.035)
    return s


def art_star_dot():
    s = p1.Svg(-0.16, -0.16, 0.16, 0.16)
    s.poly(p1.star_points(0.14, 0.06), "#F7F1FF")
    return s


def art_frame(kind):
    s = p1.Svg(-0.7, -0.6, 0.7, 0.6)
    s.rect(-0.65, -0.55, 1.3, 1.1, WOOD, 0.08, DARK, 0.04)
    s.rect(-0.5, -0.4, 1.0, 0.8, "#FFFDF5", 0.04)
    if kind == 0:  # a rainbow
        for i, c in enumerate((RED, BUTTER, TEAL, BLUE_DARK)):
            r = 0.36 - 0.07 * i
            s.path(p1.P("M", (-r, -0.25), "A", (r, r), "0 0 1", (r, -0.25)), None, c, 0.06)
    else:  # the bird's portrait: a round yellow bird
        s.circle(0, -0.05, 0.26, BUTTER, DARK, 0.03)
        s.circle(0.08, 0.02, 0.04, DARK)
        s.poly([(0.22, -0.04), (0.34, -0.08), (0.22, -0.12)], ORANGE)
        s.circle(-0.1, -0.12, 0.06, PINK, None, None, 0.7)
    return s


def art_shelf():
    s = p1.Svg(-1.5, -0.2, 1.5, 1.2)
    s.rect(-1.45, -0.15, 2.9, 0.18, WOOD, 0.05, DARK, 0.04)
    for i, (x, h, c) in enumerate(((-1.2, 0.75, RED), (-1.0, 0.85, TEAL), (-0.8, 0.7, BUTTER), (-0.62, 0.8, LILAC_DARK))):
        s.rect(x - 0.09, 0.03, 0.18, h, c, 0.03, DARK, 0.03)
    s.circle(0.1, 0.33, 0.28, "#FFB3C6", DARK, 0.03)  # a piggy bank
    s.circle(0.02, 0.4, 0.03, DARK)
    s.ellipse(0.3, 0.3, 0.07, 0.06, "#FF8FAB", DARK, 0.02)
    s.poly(p1.star_points(0.3, 0.13, 5, 90), BUTTER, DARK, 0.03)
    s.items[-1] = s.items[-1].replace("<polygon", '<polygon transform="translate(0.95 0.4)"')
    return s


def art_bunting(width):
    s = p1.Svg(-width / 2, -0.6, width / 2, 0.1)
    n = int(width / 0.6)
    pts = [(-width / 2 + i * width / n, -0.12 * math.sin(math.pi * i / n)) for i in range(n + 1)]
    s.path(p1.smooth_open(pts), None, "#8E86A8", 0.03)
    colors = [PINK, BUTTER, BLUE, TEAL, LILAC_DARK]
    for i in range(n):
        (ax, ay), (bx, by) = pts[i], pts[i + 1]
        s.poly([(ax + 0.04, ay), (bx - 0.04, by), ((ax + bx) / 2, (ay + by) / 2 - 0.42)], colors[i % len(colors)],
               DARK, 0.025)
    return s


def art_outside(width):
    s = p1.Svg(-width / 2, -1.5, width / 2, 2.5)
    rng = random.Random(77)
    pts = [(-width / 2, -1.5)] + [(-width / 2 + width * i / 40, 0.2 + 0.35 * math.sin(i * 0.7) + 0.2 * math.sin(i * 1.9))
                                  for i in range(41)] + [(width / 2, -1.5)]
    s.poly(pts, "#BDE8C0")
    x = -width / 2 + 0.5
    while x < width / 2 - 0.8:
        w, h = rng.uniform(0.7, 1.1), rng.uniform(0.8, 1.5)
        c = rng.choice(["#FFD0DC", "#FFF1C2", "#D3EAFB", "#E9E0FA"])
        s.rect(x, -0.6, w, h, c, 0.05)
        s.poly([(x - 0.08, h - 0.6), (x + w / 2, h - 0.15), (x + w + 0.08, h - 0.6)], rng.choice(["#F08FA8", "#9F86DB", "#7FB6E6"]))
        for wy in (-0.3 + 0.35 * k for k in range(int(h / 0.4))):
            s.rect(x + w / 2 - 0.1, wy, 0.2, 0.18, "#FFFFFF", 0.03)
        x += w + rng.uniform(0.4, 1.4)
    pts2 = [(-width / 2, -1.5)] + [(-width / 2 + width * i / 30, -0.55 + 0.25 * math.sin(i * 1.3 + 1)) for i in range(31)] \
        + [(width / 2, -1.5)]
    s.poly(pts2, "#9EDB9A")
    return s


def art_foreground(kind):
    if kind == "plant":
        s = p1.Svg(-0.8, 0, 0.8, 2.2)
        for a, c in ((-35, "#6CC551"), (35, "#6CC551"), (-12, "#86D86B"), (14, "#86D86B"), (0, "#5DB246")):
            s.ellipse(math.sin(math.radians(a)) * 0.45, 1.2 + math.cos(math.radians(a)) * 0.35, 0.16, 0.62, c, DARK, 0.04,
                      None, a)
        s.poly([(-0.45, 0.85), (0.45, 0.85), (0.32, 0.05), (-0.32, 0.05)], "#FF9EBB", DARK, 0.05)
        s.rect(-0.5, 0.75, 1.0, 0.16, "#F27CA0", 0.05, DARK, 0.04)
        return s
    s = p1.Svg(-0.7, 0, 0.7, 1.2)  # a big floor cushion
    s.ellipse(0, 0.5, 0.65, 0.42, BLUE, DARK, 0.05)
    s.ellipse(0, 0.5, 0.1, 0.07, BLUE_DARK)
    for a in range(0, 360, 60):
        s.circle(0.38 * math.cos(math.radians(a)), 0.5 + 0.22 * math.sin(math.radians(a)), 0.05, WHITE, None, None, 0.8)
    return s


def art_door():
    s = p1.Svg(-1.1, 0, 1.1, 3.5)
    s.rect(-1.05, 0, 2.1, 3.45, WHITE, 0.08, DARK, 0.04)
    s.rect(-0.85, 0, 1.7, 3.25, WOOD, 0.06, DARK, 0.04)
    s.rect(-0.65, 1.8, 1.3, 1.2, WOOD_LIGHT, 0.06)
    s.rect(-0.65, 0.3, 1.3, 1.2, WOOD_LIGHT, 0.06)
    s.circle(0.62, 1.6, 0.1, BUTTER_DARK, DARK, 0.03)
    s.circle(0, 2.4, 0.25, "#FFF8E7", DARK, 0.03)  # a name plate
    s.poly(p1.star_points(0.14, 0.06), PINK)
    s.items[-1] = s.items[-1].replace("<polygon", '<polygon transform="translate(0 2.4)"')
    return s


def art_clock():
    s = p1.Svg(-0.55, -0.55, 0.55, 0.7)
    s.circle(-0.32, 0.42, 0.16, BUTTER_DARK, DARK, 0.03)
    s.circle(0.32, 0.42, 0.16, BUTTER_DARK, DARK, 0.03)
    s.circle(0, 0, 0.48, TEAL, DARK, 0.04)
    s.circle(0, 0, 0.38, WHITE)
    for k in range(12):
        a = math.radians(30 * k)
        s.circle(0.3 * math.cos(a), 0.3 * math.sin(a), 0.025, DARK)
    return s


def wall_pieces():
    """The wall around the windows, as rectangles: the view shows through the holes."""
    out = []
    xs = [WALL_X0]
    for cx, sill, w, h in WINDOWS:
        xs += [cx - w / 2, cx + w / 2]
    xs.append(WALL_X1)
    k = 0
    for i in range(0, len(xs), 2):
        out.append(rect("wall%d" % k, xs[i], WALL_FOOT, xs[i + 1], CEIL, LILAC, 5))
        k += 1
    for cx, sill, w, h in WINDOWS:
        out.append(rect("wall%d" % k, cx - w / 2, WALL_FOOT, cx + w / 2, sill, LILAC, 5))
        out.append(rect("wall%d" % (k + 1), cx - w / 2, sill + h, cx + w / 2, CEIL, LILAC, 5))
        k += 2
    return out


def curtain_skeleton():
    s = skel("curtain")
    s.bone("root")
    s.bone("left", "root", -0.15, 0)
    s.bone("right", "root", 0.15, 0)
    part(s, "rod", "root", rrect(3.9, 0.1, 0.05, 0, 0.05, 0, WOOD_DARK))
    for side, sign in (("left", -1), ("right", 1)):
        pts = [(0, 0), (sign * 0.75, 0), (sign * 0.6, -1.4), (sign * 0.8, -2.7), (sign * 0.1, -2.7), (sign * 0.3, -1.5)]
        part(s, side + "Cloth", side, polygon([(x + sign * 1.6 - sign * 0.8, y) for x, y in pts], 0, 0, 0, BUTTER))
        part(s, side + "Tie", side, rrect(0.5, 0.12, 0.05, sign * 1.25, -1.5, 0, PINK), False)
    idle = s.animation("idle", 5)
    idle.rotate("left", [(0, 0, "e"), (2.5, -1.2, "e"), (5, 0)])
    idle.rotate("right", [(0, 0, "e"), (2.2, 1.2, "e"), (5, 0)])
    idle.scale("left", [(0, 1, 1, "e"), (2.5, 1.03, 1, "e"), (5, 1, 1)])
    s.write()


def mobile_skeleton():
    s = skel("mobile")
    s.bone("root")
    s.bone("bar", "root", 0, -0.8)
    for i in range(3):
        s.bone("hang%d" % i, "bar", -0.7 + 0.7 * i, 0)
    part(s, "cord", "root", rrect(0.03, 0.8, 0.015, 0, -0.4, 0, "#8E86A8"), False)
    part(s, "bar", "bar", rrect(1.6, 0.06, 0.03, 0, 0, 0, WOOD))
    for i, c in enumerate((BUTTER, PINK, BLUE)):
        h = "hang%d" % i
        part(s, h + "Line", h, rrect(0.02, 0.5 + 0.15 * (i % 2), 0.01, 0, -0.25 - 0.07 * (i % 2), 0, "#8E86A8"), False)
        if i == 1:
            part(s, h + "Moon", h, polygon(p1.arc_band(0, -0.75, 0.15, 0.12, 60, 300, 10), 0, 0, 0, c))
        else:
            part(s, h + "Star", h, polygon(p1.star_points(0.2, 0.09), 0, -0.6, 0, c))
    idle = s.animation("idle", 6)
    idle.rotate("bar", [(0, -5, "e"), (3, 5, "e"), (6, -5)])
    idle.scale("bar", [(0, 1, 1, "e"), (1.5, 0.6, 1, "e"), (3, 1, 1, "e"), (4.5, 0.6, 1, "e"), (6, 1, 1)])
    for i in range(3):
        idle.rotate("hang%d" % i, [(0, 4 * (-1) ** i, "e"), (3, -4 * (-1) ** i, "e"), (6, 4 * (-1) ** i)])
    s.write()


def scenery():
    kids = []
    # The view out of the windows: a sky behind everything, then a strip of hills and houses
    # that drifts with the camera (Ambient) and the wall in front with holes.
    kids.append(rect("sky", -40, WALL_FOOT, 40, CEIL, "#CDEBFF", 0))
    kids += wall_pieces()
    kids.append(rect("dado", WALL_X0, WALL_FOOT, WALL_X1, 0.55, BLUE_LIGHT, 6))
    kids.append(rect("dadoRail", WALL_X0, 0.5, WALL_X1, 0.64, WHITE, 6))
    kids.append(rect("ceiling", WALL_X0, 3.9, WALL_X1, CEIL + 0.5, "#F7F1FF", 7))
    kids.append(rect("cornice", WALL_X0, 3.86, WALL_X1, 3.96, LILAC_DARK, 7))
    star = write_svg("star_dot", art_star_dot())
    rng = random.Random(4)
    n = 0
    for row, y in enumerate((1.2, 2.1, 3.0)):
        x = WALL_X0 + 0.6 + 0.8 * row
        while x < WALL_X1:
            inside = any(cx - w / 2 - 0.3 < x < cx + w / 2 + 0.3 and sill - 0.3 < y < sill + h + 0.3 for cx, sill, w, h in WINDOWS)
            if not inside:
                kids.append(sprite("wallStar%d" % n, star, x, y + rng.uniform(-0.1, 0.1), 6))
                n += 1
            x += 2.4
    for i, (cx, sill, w, h) in enumerate(WINDOWS):
        kids.append(sprite("window%d" % i, write_svg("window%d" % i, art_window(w, h)), cx, sill, 8))
        kids.append({"id": "curtain%d" % i, "name": "Curtain %d" % i, "position": [num(cx), num(sill + h + 0.1), 0],
                     "scale": [num(w / 3.0 * 1.05), 1, 1],
                     "components": [animator("curtain", 9, timeScale=num(0.8 + 0.3 * i))]})
    kids.append(sprite("door", write_svg("door", art_door()), -18.2, WALL_FOOT, 7))
    kids.append(sprite("frame0", write_svg("frame0", art_frame(0)), -12.0, 2.9, 8))
    kids.append(sprite("frame1", write_svg("frame1", art_frame(1)), 4.6, 2.6, 8))
    kids.append(sprite("shelf", write_svg("shelf", art_shelf()), 14.4, 1.7, 8))
    kids.append(sprite("clock", write_svg("clock", art_clock()), -5.6, 3.1, 8))
    kids.append(sprite("bunting0", write_svg("bunting", art_bunting(9.0)), -7.5, 3.8, 8))
    kids.append(sprite("bunting1", "art/room/scenery/bunting.svg", 14.5, 3.8, 8))
    kids.append({"id": "mobile", "name": "Mobile", "position": [-9.0, 3.9, 0], "components": [animator("mobile", 9)]})
    # The floor: boards, the skirting, and the rug the toys stand on.
    kids.append(rect("floor", WALL_X0, -7, WALL_X1, WALL_FOOT, WOOD, 6))
    for i, y in enumerate((-1.45, -2.25, -3.1, -4.0, -4.95, -5.6)):
        kids.append(rect("board%d" % i, WALL_X0, y - 0.03, WALL_X1, y + 0.03, WOOD_DARK, 7))
    kids.append(rect("skirting", WALL_X0, WALL_FOOT - 0.08, WALL_X1, WALL_FOOT + 0.14, WHITE, 7))
    mid, span = (LEFT + RIGHT) / 2, RIGHT - LEFT - 2.4
    kids.append(shape("rugEdge", "RoundedRectangle", BUTTER_DARK, 8, (mid, FRONT_Y - 0.05), size=[num(span + 0.4), 1.9],
                      cornerRadius=0.5))
    kids.append(shape("rug", "RoundedRectangle", BUTTER, 8, (mid, FRONT_Y - 0.05), size=[num(span), 1.6], cornerRadius=0.4))
    kids.append(shape("rugStripe", "RoundedRectangle", BUTTER_LIGHT, 8, (mid, FRONT_Y - 0.05), size=[num(span - 1), 0.5],
                      cornerRadius=0.25))
    # Where a touch cannot send the bird: over its head, past the walls, below the floor.
    for oid, cx, cy, w, h in (("ceilingBand", 0, FLY_TOP + 20, 120, 40), ("westEdge", LEFT - 0.05 - 15, 0, 30, 80),
                              ("eastEdge", RIGHT + 0.05 + 15, 0, 30, 80), ("bottomEdge", 0, BOTTOM - 0.05 - 15, 120, 30)):
        kids.append({"id": oid, "name": oid, "layer": "Blocking", "position": [num(cx), num(cy), 0],
                     "components": [{"type": "BoxCollider2D", "fields": {"size": [w, h], "isTrigger": True}}]})
    # The rug is where the bird walks.
    band, lift = 0.1, 0.6
    x0, x1 = LEFT + 1.4, RIGHT - 1.4
    pts = [[num(x), num(FRONT_Y + lift + band)] for x in (x0, x1)] + [[num(x), num(FRONT_Y + lift - band)] for x in (x1, x0)]
    kids.append({"id": "rugFloor", "name": "Rug Floor", "components": [
        {"type": "PolygonCollider2D", "fields": {"points": pts, "isTrigger": True}}, {"type": "Floor"}]})
    return write_json("prefabs/room/Scenery.json", {"id": "scenery", "name": "Room Scenery", "children": kids})


OUTSIDE_CELL = 14.0  # one drawing of hills and houses, repeated: it drifts a long way behind the windows


def ambient():
    outside = write_svg("outside", art_outside(OUTSIDE_CELL))
    cloud = "art/city/parallax/cloud.svg"
    clouds = [{"id": "roomCloudWrapPoint", "name": "Cloud Wrap Point", "position": [-24, 0, 0]},
              {"id": "roomCloudEdge", "name": "Cloud Edge", "position": [24, 2.5, 0], "components": [
                  {"type": "BoxCollider2D", "fields": {"size": [0.5, 5], "isTrigger": True}},
                  {"type": "Move.CloudTrigger", "fields": {"_teleportPoint": "roomCloudWrapPoint"}}]}]
    for i, (x, y, sc) in enumerate(((-20, 3.1, 0.8), (-9, 2.6, 0.6), (0.5, 3.2, 0.7), (8.5, 2.8, 0.55), (15, 3.3, 0.75),
                                    (-2.5, 2.2, 0.5))):
        clouds.append({"id": "roomCloud%d" % i, "name": "Cloud %d" % i, "position": [x, y, 0], "scale": [sc, sc, 1],
                       "components": [{"type": "SpriteRenderer", "fields": {"sprite": cloud, "sortingOrder": 2}},
                                      {"type": "Move.Cloud", "fields": {"_minSpeed": 0.2, "_maxSpeed": 0.4}},
                                      {"type": "CircleCollider2D", "fields": {"radius": 0.4, "isTrigger": True}},
                                      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]})
    plant = write_svg("plant", art_foreground("plant"))
    cushion = write_svg("cushion", art_foreground("cushion"))
    near = [sprite("nearPlant0", plant, -15.5, -6.6, 62, 1.1), sprite("nearCushion0", cushion, -4.0, -6.35, 62, 1.2),
            sprite("nearPlant1", plant, 7.5, -6.7, 62, 1.0), sprite("nearCushion1", cushion, 15.5, -6.4, 62, 1.3)]
    dust = {"id": "dust", "name": "Dust In The Light", "position": [9.0, 1.4, 0], "components": [
        {"type": "ParticleSystem", "fields": {
            "sortingOrder": 10, "playOnAwake": True, "loop": True, "shape": "Circle", "emissionRate": 3, "maxParticles": 20,
            "lifetimeMin": 3, "lifetimeMax": 5, "speedMin": 0.05, "speedMax": 0.2, "direction": -60, "spread": 120,
            "emitterRadius": 1.2, "gravity": [0, -0.02], "startSize": 0.07, "endSize": 0.04,
            "startColor": "#FFF8D8C0", "endColor": "#FFF8D800"}}]}
    return write_json("prefabs/room/Ambient.json", {"id": "ambient", "name": "Room Ambient Motion", "children": [
        {"id": "outsideView", "name": "Outside View", "position": [0, 1.2, 0],
         "components": [{"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxHills"}}],
         "children": [sprite("outside%d" % i, outside, OUTSIDE_CELL * (i - 2), 0, 1) for i in range(5)]},
        {"id": "roomClouds", "name": "Drifting Clouds", "components": [
            {"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxClouds"}}], "children": clouds},
        {"id": "nearLayer", "name": "Near Layer", "components": [
            {"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxBushes"}}], "children": near},
        dust]})


# --- the scene -------------------------------------------------------------------------------

PLACES = [("Wardrobe", "wardrobe", -14.5, BACK_Y), ("Bed", "bed", -9.4, BACK_Y), ("Lamp", "lamp", -4.9, BACK_Y),
          ("Piano", "piano", -1.0, BACK_Y), ("Globe", "globe", 3.0, BACK_Y), ("FishBowl", "fishBowl", 6.8, BACK_Y),
          ("ToyBox", "toyBox", 12.4, BACK_Y),
          ("Train", "train", -14.2, FRONT_Y), ("Blocks", "blocks", -9.0, FRONT_Y), ("Teddy", "teddy", -4.6, FRONT_Y),
          ("Drum", "drum", 0.4, FRONT_Y), ("Book", "book", 4.6, FRONT_Y), ("Balloon", "balloon", 8.8, FRONT_Y)]


def scene():
    objects = [
        {"id": "camera", "name": "Main Camera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": "#E9E0FA"}}]},
        {"prefab": "room/Scenery", "id": "scenery"},
        {"prefab": "room/Ambient", "id": "ambient"},
        {"prefab": "Gameplay", "id": "gameplay", "overrides": {
            "bird": {"position": [-15.6, -2.4, 0]},
            "followCamera": {"components": {"VirtualCamera": {"bounds": {
                "enabled": True, "min": [LEFT, BOTTOM], "max": [RIGHT, TOP]}}}}}},
        {"prefab": "LocationExit", "id": "exit", "position": [-17.6, -2.5, 0]},
        {"prefab": "CollectiblesOverlay", "id": "collectibles"}]
    for name, oid, x, y in PLACES:
        objects.append({"prefab": "room/objects/%s" % name, "id": oid, "position": [num(x), num(y), 0]})
    lines = ['{', '  "objects": [']
    lines.append(",\n".join("    " + json.dumps(o, separators=(", ", ": ")) for o in objects))
    lines += ["  ]", "}", ""]
    with open(os.path.join(ROOT, "scenes", "Room.json"), "w") as f:
        f.write("\n".join(lines))
    return "scenes/Room.json"


# --- sounds ------------------------------------------------------------------------------

tone, mix, at, faded, envelope, smooth, noise = snd.tone, snd.mix, snd.at, snd.faded, snd.envelope, snd.smooth, snd.noise
RATE = snd.RATE


def key(f, n=0.5, level=1.0):
    """A toy piano's struck note: a few partials, the upper ones dying fast."""
    tracks = [tone(n, lambda t, k=k: k * f, lambda t, a=a, d=d: level * a * smooth(t / 0.004) * math.exp(-t * d)
                   * envelope(t, n, 0.003, 0.12))
              for k, a, d in ((1, 1.0, 5.0), (2, 0.35, 9.0), (3, 0.12, 14.0), (4.2, 0.05, 22.0))]
    return mix(*tracks)


def tune(notes, step):
    return faded(mix(*[at(step * i, key(f, 0.55)) for i, f in enumerate(notes)]), 0.002, 0.12)


def thud(f, n, level=1.0):
    return tone(n, lambda t: f * (1 + 0.6 * math.exp(-t * 40)), lambda t: level * envelope(t, n, 0.006, 0.08)
                * math.exp(-t * 16))


def drum_hits(times, levels):
    rng = random.Random(31)
    tracks = []
    for t, lv in zip(times, levels):
        tracks.append(at(t, thud(140, 0.25, lv)))
        tracks.append(at(t, faded([s * 0.25 * lv * math.exp(-i / RATE * 40) for i, s in enumerate(noise(0.08, rng))],
                                  0.006, 0.04)))
    return faded(mix(*tracks), 0.002, 0.08)


def s_click():
    return mix(tone(0.04, lambda t: 1800, lambda t: envelope(t, 0.04, 0.006, 0.03) * math.exp(-t * 60)),
               at(0.03, tone(0.1, lambda t: 700, lambda t: 0.7 * envelope(t, 0.1, 0.006, 0.06) * math.exp(-t * 40))))


def s_hello():
    # "Something to play with": two music-box notes, a fifth apart, the higher last.
    return faded(mix(key(784.0, 0.6, 0.8), at(0.12, key(1174.7, 0.5, 0.7))), 0.002, 0.15)


def s_knock():
    return mix(thud(520, 0.12), at(0.11, thud(600, 0.12, 0.8)))


def s_toot():
    n = 0.5
    return faded(mix(*[tone(n, lambda t, k=k: k * 392 * (1 + 0.02 * smooth(t / 0.06)),
                            lambda t, a=a: a * envelope(t, n, 0.03, 0.15)) for k, a in ((1, 1.0), (2, 0.4), (3, 0.2))],
                     *[tone(n, lambda t, k=k: k * 494, lambda t, a=a: 0.6 * a * envelope(t, n, 0.03, 0.15))
                       for k, a in ((1, 1.0), (2, 0.3))]), 0.02, 0.1)


def s_chuff():
    rng = random.Random(33)
    out = []
    for i in range(2):
        burst = snd.lowpass(noise(0.14, rng), lambda t: 1200)
        out.append(at(0.17 * i, faded(burst, 0.01, 0.1)))
    return mix(*out)


def s_snore():
    n = 0.9
    return snd.voice(n, lambda t: 110 + 20 * math.sin(math.pi * t / n), lambda t: [(500, 120, 1.0), (1000, 150, 0.4)],
                     lambda t: 0.8 * envelope(t, n, 0.3, 0.35))


def s_flump():
    rng = random.Random(35)
    n = 0.35
    return faded(snd.lowpass([s * math.exp(-i / RATE * 9) for i, s in enumerate(noise(n, rng))], lambda t: 500), 0.01, 0.2)


def s_squeak():
    n = 0.25
    return tone(n, lambda t: 700 + 500 * math.sin(math.pi * t / n), lambda t: envelope(t, n, 0.02, 0.1))


ROOM_SOUNDS = {
    "piano_low": lambda: tune([261.6, 329.6, 392.0], 0.22),
    "piano_middle": lambda: tune([392.0, 440.0, 392.0, 523.3], 0.17),
    "piano_high": lambda: tune([523.3, 659.3, 784.0, 1046.5], 0.13),
    "drum_slow": lambda: drum_hits([0.0, 0.45, 0.9], [1.0, 0.8, 1.0]),
    "drum_quick": lambda: drum_hits([0.0, 0.2, 0.4, 0.6, 0.8], [1.0, 0.7, 0.9, 0.7, 1.0]),
    "drum_roll": lambda: drum_hits([0.1 * i for i in range(10)], [0.5 + 0.05 * i for i in range(10)]),
    "click": s_click, "knock": s_knock, "toot": s_toot, "chuff": s_chuff, "snore": s_snore, "flump": s_flump,
    "squeak": s_squeak, "hello": s_hello,
}


def sounds():
    os.makedirs(os.path.join(snd.OUT, "room"), exist_ok=True)
    for name, make in ROOM_SOUNDS.items():
        snd.write("room/" + name, make())


SKELETONS = ("wardrobe", "bed", "lamp", "piano", "globe", "fishbowl", "toybox", "train", "blocks", "drum", "teddy", "book",
             "book_page0", "book_page1", "book_page2", "balloon", "curtain", "mobile")


def main():
    random.seed(20261226)
    for name in SKELETONS + ("scenery",):
        shutil.rmtree(os.path.join(ROOT, "art", "room", name), ignore_errors=True)
    if "--no-sounds" not in sys.argv:
        sounds()
    for make in (make_wardrobe, wardrobe, make_bed, bed, make_lamp, lamp, make_piano, piano, make_globe, globe,
                 make_fishbowl, fishbowl, make_toybox, toybox, make_train, train, make_blocks, blocks, make_drum, drum,
                 make_teddy, teddy, make_book, book, make_balloon, balloon, curtain_skeleton, mobile_skeleton,
                 scenery, ambient, scene):
        written = make()
        if written:
            print("wrote", written)
    apply_cues()


if __name__ == "__main__":
    main()
