#!/usr/bin/env python3
"""Draws the Park's small self-acting things and writes their prefabs: a flower patch whose
daisies spin and whose bush swells while the bird is near, a pinwheel, a storybook on a stand
whose pages turn, apples that drop from the apple tree into a basket or onto the path, a
hedgehog, a rabbit, a dandelion that blows away once, and the floor along the sandy path.

Writes content/skeletons/park/<name>.json and content/prefabs/park/objects/<Name>.json.
Standard library only, and seeded, so running it again writes the same files. World units:
+y up, +x right, the origin where the thing meets the ground, facing right unless said. The
drawing helpers and palette are those of make-park-objects-1.py; parts are shapes, drawn into SVG
parts (content/art/park/<name>/) wherever they do not move apart.
"""

import importlib.util
import json
import math
import os
import random
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("park_objects_1", os.path.join(HERE, "make-park-objects-1.py"))
p1 = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(p1)

import collectible_table  # noqa: E402
import sound_cues  # noqa: E402

ROOT = p1.ROOT
Skeleton, num = p1.Skeleton, p1.num
circle, ellipse, rrect, polygon = p1.circle, p1.ellipse, p1.rrect, p1.polygon
DARK, LINE, WHITE, SHADOW = p1.DARK, p1.LINE, p1.WHITE, p1.SHADOW
GREEN, GREEN_DARK, GREEN_LIGHT = "#6CC551", "#4E9E3A", "#9BE07E"
BROWN, BROWN_LIGHT = "#9C6B3F", "#C98B52"


def _fill(color):
    """An SVG fill and its opacity from #RRGGBB or #RRGGBBAA."""
    if len(color) == 9:
        return color[:7], int(color[7:9], 16) / 255.0
    return color, None


def _extent(att):
    """The points that bound a shape attachment, in its bone's frame."""
    x, y, r = att.get("x", 0), att.get("y", 0), math.radians(att.get("rotation", 0))
    if att["type"] == "polygon":
        pts = att["points"]
    else:
        w, h = att["size"]
        pts = [(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)]
    return [(x + px * math.cos(r) - py * math.sin(r), y + px * math.sin(r) + py * math.cos(r)) for px, py in pts]


def grown(att, by=LINE):
    """The same shape a line wider all round, in the outline colour."""
    a = json.loads(json.dumps(att))
    a["color"] = DARK
    if "size" in a:
        a["size"] = [num(a["size"][0] + 2 * by), num(a["size"][1] + 2 * by)]
        if "cornerRadius" in a:
            a["cornerRadius"] = num(a["cornerRadius"] + by)
    elif "points" in a:
        cx = sum(p[0] for p in a["points"]) / len(a["points"])
        cy = sum(p[1] for p in a["points"]) / len(a["points"])
        out = []
        for x, y in a["points"]:
            d = math.hypot(x - cx, y - cy) or 1
            out.append([num(x + (x - cx) / d * by), num(y + (y - cy) / d * by)])
        a["points"] = out
    return a


def _draw(svg, att, line):
    """One part; with `line`, on its outline: the same shape grown by a line, in the dark."""
    if line:
        _draw(svg, grown(att), False)
    fill, opacity = _fill(att.get("color", WHITE))
    stroke, width = None, None
    x, y, rot = att.get("x", 0), att.get("y", 0), att.get("rotation", 0)
    kind = att["type"]
    if kind == "circle":
        svg.circle(x, y, att["size"][0] / 2, fill, stroke, width, opacity)
    elif kind == "ellipse":
        svg.ellipse(x, y, att["size"][0] / 2, att["size"][1] / 2, fill, stroke, width, opacity, rot)
    elif kind == "roundedRect":
        w, h = att["size"]
        svg.rect(x - w / 2, y - h / 2, w, h, fill, att.get("cornerRadius", 0), stroke, width, opacity, rot)
    else:
        svg.poly(_extent(att), fill, stroke, width, opacity)


class BakedSkeleton(Skeleton):
    """A skeleton whose still parts are drawn into SVG sprites, one per run of parts on a bone:
    a textured quad draws far cheaper than a pile of shapes. Slots an animation keys, or with
    more than one attachment, stay shapes of their own."""

    def __init__(self, name):
        super().__init__(name)
        self.queue = []

    def slot(self, name, bone, attachments, setup="first", color=None):
        self.queue.append({"name": name, "bone": bone, "attachments": attachments, "setup": setup, "color": color,
                           "line": False})
        return name

    def shape(self, name, bone, att, line):
        self.queue.append({"name": name, "bone": bone, "attachments": {name: att}, "setup": "first", "color": None,
                           "line": line})

    def _bake(self, run):
        pts = [p for e in run for p in _extent(next(iter(e["attachments"].values())))]
        pad = LINE + 0.02
        svg = p1.Svg(min(p[0] for p in pts) - pad, min(p[1] for p in pts) - pad,
                     max(p[0] for p in pts) + pad, max(p[1] for p in pts) + pad)
        for e in run:
            _draw(svg, next(iter(e["attachments"].values())), e["line"])
        name = run[0]["name"]
        Skeleton.slot(self, name, run[0]["bone"], {name: self.svg(name, svg)})
        run.clear()

    def write(self):
        live = set()
        for animation in self.animations.values():
            live |= set(animation.slots)
        run = []
        for e in self.queue:
            still = e["name"] not in live and len(e["attachments"]) == 1 and e["setup"] == "first" and not e["color"]
            if run and (not still or run[-1]["bone"] != e["bone"]):
                self._bake(run)
            if still:
                run.append(e)
            else:
                Skeleton.slot(self, e["name"], e["bone"], e["attachments"], e["setup"], e["color"])
        if run:
            self._bake(run)
        return super().write()


def part(s, name, bone, att, line=True):
    """A part with a dark outline (a stroke once baked)."""
    s.shape(name, bone, att, line)


def write_prefab(name, prefab):
    rel = "prefabs/park/objects/%s.json" % name
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    prefab = collectible_table.add_to(name, prefab)
    text = json.dumps(prefab, indent=1, separators=(",", ": "))
    with open(full, "w") as f:
        f.write(text + "\n")
    return rel


# --- feedback pieces (as the Park's other objects carry them) -----------------------------

def icon(local_y):
    return [
        {"id": "icon", "name": "Icon", "position": [0, num(local_y), 0], "components": [
            {"type": "InteractiveIcon", "fields": {"_startScaleTime": 0.25, "_scaleTime": 0.5, "_scaleValue": 1.15,
                                                   "_rotationSpeed": 120, "_flower": "flower"}},
            {"type": "SpriteRenderer", "fields": {"sprite": "art/feedback/marker.svg", "sortingOrder": 60}}],
         "children": [{"id": "flower", "name": "Flower", "position": [0, 0.1, 0], "components": [
             {"type": "SpriteRenderer", "fields": {"sprite": "art/feedback/flower.svg", "sortingOrder": 61}}]}]}]


def icon_trigger(watched, stage, size, offset):
    return {"id": "iconTrigger", "name": "Icon Trigger", "layer": "Interactive", "components": [
        {"type": "BoxCollider2D", "fields": {"size": size, "offset": offset, "isTrigger": True}},
        {"type": "InteractiveIconCollider", "fields": {"_interactiveIcon": "icon", "_interactiveBase": watched,
                                                       "Name": stage}}]}


def effect(watched, y, shape, colors, burst, once, **more):
    """Particles for each start; `once`: a short burst that stops by itself, for things whose
    interaction is never announced as ended."""
    fields = {"sortingOrder": 55, "playOnAwake": False, "shape": shape, "emissionRate": 0 if once else 8,
              "burstCount": burst, "maxParticles": 40, "lifetimeMin": 0.6, "lifetimeMax": 1.1, "speedMin": 1.0,
              "speedMax": 2.0, "direction": 90, "spread": 160, "gravity": [0, -1.2], "spinMax": 180,
              "startSize": 0.22, "endSize": 0.08, "startColor": colors[0], "endColor": colors[1]}
    if once:
        fields.update({"loop": False, "duration": 0.2})
    fields.update(more)
    return {"id": "effect", "name": "Effect", "position": [0, num(y), 0], "components": [
        {"type": "ParticleSystem", "fields": fields},
        {"type": "ParticleInteractive", "fields": {"_particleSystem": "effect", "_iInteractiveBase": watched}}]}


def sound(watched, clip, volume=0.6):
    return {"id": "feedbackSound", "name": "Feedback Sound", "components": [
        {"type": "AudioSource", "fields": {"playOnAwake": False, "volume": volume, "mixerGroup": "Master"}},
        {"type": "InteractiveAudio", "fields": {"_audioSource": "feedbackSound", "_audio": "sounds/%s.wav" % clip,
                                                "_component": watched}}]}


# --- flower patch: spinning daisies and a swelling bush ------------------------------------

PETALS = ["#FFFFFF", "#FFD93D", "#FF8FAB"]


def make_daisy_head():
    s = BakedSkeleton("daisy_head")
    s.bone("root")
    for i in range(8):
        a = i * 45
        x, y = 0.17 * math.cos(math.radians(a)), 0.17 * math.sin(math.radians(a))
        part(s, "petal%d" % i, "root", ellipse(0.2, 0.11, x, y, a, WHITE))
    part(s, "centre", "root", circle(0.17, 0, 0, p1.YELLOW))
    s.slot("eyeL", "root", {"eyeL": circle(0.035, -0.03, 0.015, DARK)})
    s.slot("eyeR", "root", {"eyeR": circle(0.035, 0.03, 0.015, DARK)})
    s.slot("smile", "root", {"smile": polygon(p1.arc_band(0, 0, 0.035, 0.016, 200, 340, 6), 0, -0.005, 0, DARK)})
    s.animation("idle", 1)
    return s.write()


def make_daisy_stem():
    s = BakedSkeleton("daisy_stem")
    s.bone("root")
    s.bone("stem", "root")
    s.slot("shadow", "root", {"shadow": ellipse(0.32, 0.07, 0, 0.01, 0, SHADOW)})
    part(s, "stalk", "stem", rrect(0.05, 0.62, 0.025, 0, 0.31, 0, GREEN_DARK))
    part(s, "leafL", "stem", ellipse(0.2, 0.09, -0.1, 0.22, 30, GREEN))
    part(s, "leafR", "stem", ellipse(0.18, 0.08, 0.09, 0.32, -30, GREEN))
    a = s.animation("idle", 3)
    a.rotate("stem", [(0, -3, "e"), (1.5, 3, "e"), (3, -3)])
    return s.write()


def make_round_bush():
    s = BakedSkeleton("round_bush")
    s.bone("root")
    s.slot("shadow", "root", {"shadow": ellipse(1.1, 0.12, 0, 0.02, 0, SHADOW)})
    blobs = [(-0.3, 0.3, 0.5), (0.3, 0.3, 0.5), (0, 0.5, 0.62), (-0.15, 0.22, 0.5), (0.18, 0.24, 0.5)]
    s.slot("bushLine", "root", {"bushLine": circle(0.66, 0, 0.5, DARK)})
    for i, (x, y, d) in enumerate(blobs):
        s.slot("blobLine%d" % i, "root", {"blobLine%d" % i: circle(d + 2 * LINE, x, y, DARK)})
    for i, (x, y, d) in enumerate(blobs):
        s.slot("blob%d" % i, "root", {"blob%d" % i: circle(d, x, y, GREEN)})
    for i, (x, y) in enumerate([(-0.12, 0.62), (0.14, 0.52), (-0.28, 0.36), (0.3, 0.32), (0.02, 0.3)]):
        s.slot("berry%d" % i, "root", {"berry%d" % i: circle(0.09, x, y, p1.RED)})
    s.slot("shine", "root", {"shine": ellipse(0.18, 0.08, -0.12, 0.72, 20, GREEN_LIGHT)})
    s.animation("idle", 1)
    return s.write()


def flower_patch():
    kids, listed = [], []
    for i, (x, h) in enumerate([(-0.95, 1.0), (-0.45, 1.12), (0.95, 0.96)]):
        kids.append({"id": "daisy%d" % i, "name": "Daisy %d" % i, "position": [num(x), 0, 0], "components": [
            {"type": "SkeletonAnimator", "fields": {"skeleton": "skeletons/park/daisy_stem.json", "animation": "idle",
                                                    "sortingOrder": 45, "timeScale": num(0.8 + 0.15 * i)}}],
                     "children": [{"id": "head%d" % i, "name": "Head", "position": [0, num(0.62 * h), 0],
                                   "scale": [num(h), num(h), 1], "components": [
                         {"type": "SkeletonAnimator", "fields": {"skeleton": "skeletons/park/daisy_head.json",
                                                                 "sortingOrder": 46, "color": PETALS[i]}},
                         {"type": "InfinityRotation", "enabled": False,
                          "fields": {"_rotateSpeed": num((-1) ** i * (150 + 40 * i))}}]}]})
        listed.append("head%d#InfinityRotation" % i)
    kids.insert(2, {"id": "bush", "name": "Berry Bush", "position": [0.25, -0.05, 0], "components": [
        {"type": "SkeletonAnimator", "fields": {"skeleton": "skeletons/park/round_bush.json", "sortingOrder": 44}},
        {"type": "BounceSimpleInteractivecs", "fields": {"_maxScale": 1.25, "_duration": 0.45}}]})
    listed.append("bush#BounceSimpleInteractivecs")
    return write_prefab("FlowerPatch", {
        "id": "flowerPatch", "name": "Flower Patch", "layer": "Interactive",
        "components": [
            {"type": "BoxCollider2D", "fields": {"size": [3.4, 1.5], "offset": [0, 0.6], "isTrigger": True}},
            {"type": "AreaInteractive", "fields": {"_component": listed}}],
        "children": kids})


# --- pinwheel -----------------------------------------------------------------------------

BLADES = [p1.RED, p1.YELLOW, p1.BLUE, p1.PURPLE]


def make_pinwheel():
    s = BakedSkeleton("pinwheel")
    s.bone("root")
    s.slot("shadow", "root", {"shadow": ellipse(0.4, 0.08, 0, 0.01, 0, SHADOW)})
    part(s, "stick", "root", rrect(0.08, 1.3, 0.04, 0, 0.65, 0, p1.WOOD))
    s.animation("idle", 1)
    s.write()
    w = BakedSkeleton("pinwheel_wheel")
    w.bone("root")
    for i, color in enumerate(BLADES):
        a = math.radians(90 * i)
        pts = [(0, 0), (0.46, 0.05), (0.32, 0.36)]
        rot = [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)) for x, y in pts]
        part(w, "blade%d" % i, "root", polygon(rot, 0, 0, 0, color))
    part(w, "pin", "root", circle(0.12, 0, 0, p1.YELLOW_DARK))
    w.animation("idle", 1)
    return w.write()


def pinwheel():
    return write_prefab("Pinwheel", {
        "id": "pinwheel", "name": "Pinwheel",
        "components": [{"type": "SkeletonAnimator", "fields": {"skeleton": "skeletons/park/pinwheel.json",
                                                                "sortingOrder": 45}}],
        "children": [
            {"id": "wheel", "name": "Wheel", "layer": "Interactive", "position": [0, 1.3, 0], "components": [
                {"type": "SkeletonAnimator", "fields": {"skeleton": "skeletons/park/pinwheel_wheel.json",
                                                        "sortingOrder": 46}},
                {"type": "CircleCollider2D", "fields": {"radius": 0.5, "isTrigger": True}},
                {"type": "RotateInteractuve", "enabled": False, "fields": {"_time": 2.5, "_rotatePower": -420}}]},
            effect("wheel", 1.3, "Star", ["#FFF3A0", "#FFD35C00"], 10, True),
            sound("wheel", "wind", 0.5)]})


# --- storybook on a stand -----------------------------------------------------------------

PAGE_W = 0.5


def make_storybook():
    s = BakedSkeleton("storybook")
    s.bone("root")
    s.slot("shadow", "root", {"shadow": ellipse(0.9, 0.1, 0, 0.01, 0, SHADOW)})
    part(s, "post", "root", rrect(0.12, 0.75, 0.05, 0, 0.38, 0, p1.WOOD))
    part(s, "foot", "root", rrect(0.5, 0.1, 0.05, 0, 0.05, 0, p1.WOOD_DARK))
    part(s, "board", "root", rrect(1.25, 0.1, 0.05, 0, 0.78, 0, p1.WOOD_DARK))
    part(s, "cover", "root", rrect(2 * PAGE_W + 0.12, 0.62, 0.05, 0, 1.12, 0, p1.RED_DARK))
    part(s, "leftPage", "root", rrect(PAGE_W, 0.54, 0.03, -PAGE_W / 2, 1.12, 0, "#FFF8E7"))
    part(s, "rightPage", "root", rrect(PAGE_W, 0.54, 0.03, PAGE_W / 2, 1.12, 0, "#FFF8E7"))
    for i in range(4):
        y = 1.3 - 0.1 * i
        s.slot("textL%d" % i, "root", {"textL%d" % i: rrect(0.34, 0.03, 0.015, -0.26, y, 0, "#C9BFA8")})
    s.slot("spine", "root", {"spine": rrect(0.03, 0.56, 0.015, 0, 1.12, 0, p1.RED)})
    s.animation("idle", 1)
    s.write()


def _picture(s, i):
    """A little picture on page i, drawn to the right of the spine."""
    cx, cy = PAGE_W * 0.5, 0.04
    if i == 0:  # a sun
        s.slot("pic", "root", {"pic": circle(0.2, cx, cy, p1.YELLOW)})
        s.slot("pic2", "root", {"pic2": polygon(p1.star_points(0.16, 0.11, 8), cx, cy, 0, p1.ORANGE)})
    elif i == 1:  # a fish
        s.slot("pic", "root", {"pic": ellipse(0.26, 0.14, cx - 0.02, cy, 0, p1.BLUE)})
        s.slot("pic2", "root", {"pic2": polygon([(0, 0), (0.1, 0.07), (0.1, -0.07)], cx + 0.1, cy, 0, p1.BLUE_DARK)})
    elif i == 2:  # a tree
        s.slot("pic", "root", {"pic": rrect(0.05, 0.14, 0.02, cx, cy - 0.08, 0, BROWN)})
        s.slot("pic2", "root", {"pic2": circle(0.22, cx, cy + 0.06, GREEN)})
    else:  # a heart
        s.slot("pic", "root", {"pic": circle(0.12, cx - 0.05, cy + 0.03, p1.PINK)})
        s.slot("pic2", "root", {"pic2": polygon([(-0.105, 0.02), (0.105, 0.02), (0, -0.11)], cx, cy, 0, p1.PINK)})
        s.slot("pic3", "root", {"pic3": circle(0.12, cx + 0.05, cy + 0.03, p1.PINK)})


def make_pages():
    for i in range(4):
        s = BakedSkeleton("storybook_page%d" % i)
        s.bone("root")
        s.slot("pageLine", "root", {"pageLine": rrect(PAGE_W + 0.03, 0.57, 0.04, PAGE_W / 2, 0, 0, "#B8AE96")})
        s.slot("page", "root", {"page": rrect(PAGE_W, 0.54, 0.03, PAGE_W / 2, 0, 0, WHITE)})
        _picture(s, i)
        s.slot("text", "root", {"text": rrect(0.3, 0.03, 0.015, PAGE_W / 2, -0.18, 0, "#C9BFA8")})
        s.animation("idle", 1)
        s.write()


def storybook():
    pages, books = [], []
    for i in range(4):
        y = 1.12 + 0.004 * (3 - i)
        pages.append({"id": "page%d" % i, "name": "Page %d" % i, "position": [0, num(y), 0], "components": [
            {"type": "SkeletonAnimator", "fields": {"skeleton": "skeletons/park/storybook_page%d.json" % i,
                                                    "sortingOrder": 48 - i}},
            {"type": "BookMovement", "fields": {"_position": [[0, num(y), 0], [0, num(y + 0.012 * i), 0]],
                                                "_rotations": [[0, 0, 0], [0, 180, 0]]}}]})
        books.append("page%d" % i)
    return write_prefab("Storybook", {
        "id": "storybook", "name": "Storybook", "layer": "Interactive",
        "components": [
            {"type": "SkeletonAnimator", "fields": {"skeleton": "skeletons/park/storybook.json", "sortingOrder": 43}},
            {"type": "BoxCollider2D", "fields": {"size": [1.3, 1.5], "offset": [0, 0.75], "isTrigger": True}},
            {"type": "BookInteractiveFolder", "fields": {"_bookMovements": books, "_timeForOneBook": 0.35}}],
        "children": pages + [
            effect("storybook", 1.4, "Star", ["#FFFFFF", "#9B7BF700"], 8, True),
            sound("storybook", "swish", 0.5)]})


# --- apples, their basket and the path they land on ----------------------------------------

def make_apple():
    s = BakedSkeleton("apple")
    s.bone("root")
    part(s, "stem", "root", rrect(0.03, 0.1, 0.015, 0.01, 0.13, -10, BROWN))
    part(s, "leaf", "root", ellipse(0.12, 0.06, 0.08, 0.15, 25, GREEN))
    part(s, "body", "root", circle(0.3, 0, 0, p1.RED))
    s.slot("shine", "root", {"shine": ellipse(0.08, 0.05, -0.06, 0.06, 30, p1.RED_LIGHT)})
    a = s.animation("idle", 2.4)
    a.rotate("root", [(0, -4, "e"), (1.2, 4, "e"), (2.4, -4)])
    return s.write()


def make_basket():
    s = BakedSkeleton("basket")
    s.bone("root")
    s.slot("shadow", "root", {"shadow": ellipse(0.85, 0.1, 0, 0.01, 0, SHADOW)})
    part(s, "back", "root", rrect(0.72, 0.12, 0.06, 0, 0.42, 0, p1.WOOD_DARK))
    for i, x in enumerate((-0.16, 0.02, 0.18)):
        s.slot("apple%d" % i, "root", {"apple%d" % i: circle(0.24, x, 0.45 + 0.03 * (i % 2), p1.RED)})
    part(s, "body", "root", polygon([(-0.38, 0.44), (0.38, 0.44), (0.28, 0.04), (-0.28, 0.04)], 0, 0, 0, p1.WOOD))
    for i in range(3):
        y = 0.12 + 0.1 * i
        s.slot("band%d" % i, "root", {"band%d" % i: rrect(0.6 - 0.05 * (2 - i), 0.03, 0.015, 0, y, 0, p1.WOOD_DARK)})
    part(s, "handle", "root", polygon(p1.arc_band(0, 0.44, 0.3, 0.05, 15, 165, 10), 0, 0, 0, p1.WOOD_DARK), False)
    s.animation("idle", 1)
    return s.write()


APPLES = [(-1.05, 1.72), (0.05, 2.02), (1.15, 1.85)]  # from the scenery tree's trunk


def apple_tree():
    kids = []
    for i, (x, y) in enumerate(APPLES):
        kids.append({"id": "apple%d" % i, "name": "Apple %d" % i, "layer": "Interactive",
                     "position": [num(x), num(y), 0], "components": [
            {"type": "SkeletonAnimator", "fields": {"skeleton": "skeletons/park/apple.json", "animation": "idle",
                                                    "sortingOrder": 47, "timeScale": num(0.9 + 0.1 * i)}},
            # About a unit of mass, which the fall's push is sized for.
            {"type": "CircleCollider2D", "fields": {"radius": 0.24, "isTrigger": True, "density": 5.5}},
            {"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic", "gravityScale": 0}},
            {"type": "FallInteractive", "enabled": False, "fields": {"_rigidbody": "apple%d" % i,
                                                                      "_rotateValue": 300}}],
            "children": [
                dict(effect("apple%d" % i, 0.1, "Circle", ["#9BE07E", "#6CC55100"], 6, True, gravity=[0, -2.5]),
                     id="leaves%d" % i),
                dict(sound("apple%d" % i, "pop", 0.5), id="appleSound%d" % i)]})
        for c in kids[-1]["children"]:
            for comp in c["components"]:
                f = comp["fields"]
                for key in ("_particleSystem", "_audioSource"):
                    if key in f:
                        f[key] = c["id"]
    basket_x = APPLES[2][0]
    kids.append({"id": "basket", "name": "Basket", "position": [num(basket_x), -1.15, 0], "components": [
        {"type": "SkeletonAnimator", "fields": {"skeleton": "skeletons/park/basket.json", "sortingOrder": 42}},
        {"type": "BoxCollider2D", "fields": {"size": [0.6, 0.2], "offset": [0, 0.42], "isTrigger": True}},
        {"type": "FallInteractiveDestroyer"}]})
    kids.append({"id": "ground", "name": "Path Under The Tree", "position": [-0.5, -1.85, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"size": [2.4, 0.3], "isTrigger": True}},
        {"type": "DestroybleFallItems"}]})
    return write_prefab("AppleTree", {"id": "appleTree", "name": "Apple Tree Apples", "children": kids})


# --- hedgehog (faces left in the scene) ---------------------------------------------------

def make_hedgehog():
    s = BakedSkeleton("hedgehog")
    s.bone("root")
    s.bone("body", "root", 0, 0.3)
    s.bone("head", "body", -0.32, -0.04)
    s.slot("shadow", "root", {"shadow": ellipse(0.9, 0.1, 0, 0.01, 0, SHADOW)})
    spikes = []
    for i in range(11):
        a = math.radians(200 - i * 20)
        r0, r1 = 0.3, 0.46 + 0.04 * (i % 2)
        spikes += [(r0 * math.cos(a - 0.16) + 0.05, r0 * math.sin(a - 0.16) * 0.85),
                   (r1 * math.cos(a) + 0.05, r1 * math.sin(a) * 0.85)]
    part(s, "spikes", "body", polygon(spikes + [(0.3, -0.15), (-0.25, -0.2)], 0, 0, 0, BROWN))
    part(s, "belly", "body", ellipse(0.62, 0.42, 0, -0.04, 0, "#E8C39E"))
    part(s, "face", "head", ellipse(0.3, 0.24, 0, 0, -15, "#F2D3B1"))
    s.slot("nose", "head", {"nose": circle(0.08, -0.15, -0.04, DARK)})
    s.slot("eye", "head", {"eye": ellipse(0.05, 0.065, -0.02, 0.04, 0, DARK),
                           "eyeShut": rrect(0.06, 0.02, 0.01, -0.02, 0.04, 0, DARK)})
    s.slot("cheek", "head", {"cheek": ellipse(0.07, 0.045, 0.03, -0.05, 0, "#FF9A9A99")})
    for i, x in enumerate((-0.18, 0.16)):
        part(s, "foot%d" % i, "root", ellipse(0.14, 0.08, x, 0.04, 0, "#E0B48C"))
    idle = s.animation("idle", 2.4)
    idle.scale("body", [(0, 1, 1, "e"), (1.2, 1.03, 0.97, "e"), (2.4, 1, 1)])
    idle.attach("eye", [(0, "eye"), (1.6, "eyeShut"), (1.72, "eye")])
    play = s.animation("play", 2.2)
    # Curls up, rolls a little way and back, pops open.
    play.scale("body", [(0, 1, 1, "e"), (0.25, 0.85, 0.8, "e"), (1.8, 0.85, 0.8, "e"), (2.0, 1.08, 1.1, "e"),
                        (2.2, 1, 1)])
    play.rotate("body", [(0, 0), (0.25, 0, "e"), (0.95, 360, "e"), (1.7, 0), (2.2, 0)])
    play.translate("body", [(0, 0, 0), (0.25, 0, -0.04, "e"), (0.95, -0.45, -0.04, "e"), (1.7, 0, -0.04, "e"),
                            (2.0, 0, 0.12, "e"), (2.2, 0, 0)])
    play.translate("head", [(0, 0, 0, "e"), (0.25, 0.16, -0.02, "e"), (1.8, 0.16, -0.02, "e"), (2.0, 0, 0)])
    play.attach("eye", [(0, "eye"), (0.2, "eyeShut"), (1.85, "eye")])
    return s.write()


def hedgehog():
    return write_prefab("Hedgehog", {
        "id": "hedgehog", "name": "Hedgehog", "layer": "Interactive",
        "components": [
            {"type": "SkeletonAnimator", "fields": {"skeleton": "skeletons/park/hedgehog.json", "animation": "idle",
                                                    "sortingOrder": 46}},
            {"type": "AudioSource", "fields": {"playOnAwake": False, "volume": 0.8, "mixerGroup": "Master"}},
            {"type": "BoxCollider2D", "fields": {"size": [1.0, 0.8], "offset": [0, 0.4], "isTrigger": True}},
            {"type": "SimpleAnimationWithRotate", "fields": {
                "_animationFolder": "hedgehog#AnimationFolderWithFinalIdle",
                "_isCurrentAnimationStartByRighteSidePlayer": True}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "hedgehog", "_animationReference": "skeletons/park/hedgehog.json#play",
                "_idle": "skeletons/park/hedgehog.json#idle"}}],
        "children": [
            icon_trigger("hedgehog", "Hedgehog", [2.2, 1.9], [0, 0.6]),
            *icon(1.25),
            effect("hedgehog", 0.4, "Circle", ["#FFD35C", "#FF9F4300"], 10, False),
            sound("hedgehog", "boing")]})


# --- rabbit (faces right) -----------------------------------------------------------------

def make_rabbit():
    s = BakedSkeleton("rabbit")
    s.bone("root")
    s.bone("body", "root", 0, 0.28)
    s.bone("head", "body", 0.18, 0.3)
    s.bone("earL", "head", -0.05, 0.14, 8)
    s.bone("earR", "head", 0.07, 0.14, -8)
    s.slot("shadow", "root", {"shadow": ellipse(0.75, 0.09, 0, 0.01, 0, SHADOW)})
    grey, pink = "#EDE7F6", "#FFB3C6"
    part(s, "tail", "body", circle(0.16, -0.3, -0.02, WHITE))
    part(s, "body", "body", ellipse(0.58, 0.48, 0, 0, 0, grey))
    part(s, "foot", "root", ellipse(0.24, 0.09, 0.08, 0.05, 0, grey))
    for ear in ("earL", "earR"):
        part(s, ear, ear, ellipse(0.11, 0.36, 0, 0.17, 0, grey))
        s.slot(ear + "In", ear, {ear + "In": ellipse(0.05, 0.25, 0, 0.17, 0, pink)})
    part(s, "head", "head", ellipse(0.36, 0.32, 0, 0, 0, grey))
    s.slot("eye", "head", {"eye": ellipse(0.05, 0.065, 0.07, 0.03, 0, DARK),
                           "eyeHappy": polygon(p1.arc_band(0.07, 0.01, 0.03, 0.018, 20, 160, 6), 0, 0, 0, DARK)})
    s.slot("nose", "head", {"nose": ellipse(0.05, 0.035, 0.16, -0.03, 0, pink)})
    s.slot("cheek", "head", {"cheek": ellipse(0.07, 0.045, 0.06, -0.07, 0, "#FF9A9A99")})
    idle = s.animation("idle", 3)
    idle.rotate("earL", [(0, 0, "e"), (1.5, 6, "e"), (3, 0)])
    idle.rotate("earR", [(0, 0, "e"), (1.8, -8, "e"), (3, 0)])
    idle.translate("head", [(0, 0, 0, "e"), (1.5, 0, -0.015, "e"), (3, 0, 0)])
    hop = s.animation("hop", 2.0)
    hop.translate("body", [(0, 0, 0), (0.15, 0, -0.06, "e"), (0.45, 0, 0.55, "e"), (0.75, 0, -0.06, "e"),
                           (0.9, 0, 0, "e"), (1.05, 0, -0.05, "e"), (1.35, 0, 0.4, "e"), (1.65, 0, -0.05, "e"),
                           (2.0, 0, 0)])
    hop.rotate("body", [(0, 0), (0.45, 8, "e"), (0.75, 0), (1.35, -8, "e"), (1.65, 0), (2.0, 0)])
    hop.rotate("earL", [(0, 0), (0.3, 25, "e"), (0.6, -15, "e"), (1.2, 25, "e"), (1.5, -15, "e"), (2.0, 0)])
    hop.rotate("earR", [(0, 0), (0.3, -25, "e"), (0.6, 15, "e"), (1.2, -25, "e"), (1.5, 15, "e"), (2.0, 0)])
    hop.attach("eye", [(0, "eyeHappy"), (1.9, "eye")])
    return s.write()


def rabbit():
    return write_prefab("Rabbit", {
        "id": "rabbit", "name": "Rabbit", "layer": "Interactive",
        "components": [
            {"type": "SkeletonAnimator", "fields": {"skeleton": "skeletons/park/rabbit.json", "animation": "idle",
                                                    "sortingOrder": 46}},
            {"type": "AudioSource", "fields": {"playOnAwake": False, "volume": 0.8, "mixerGroup": "Master"}},
            {"type": "BoxCollider2D", "fields": {"size": [0.9, 1.1], "offset": [0, 0.55], "isTrigger": True}},
            {"type": "SimpleSkeletonAnimator", "fields": {"_animationFolder": "rabbit#AnimationFolderWithFinalIdle"}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "rabbit", "_animationReference": "skeletons/park/rabbit.json#hop",
                "_idle": "skeletons/park/rabbit.json#idle"}}],
        "children": [
            icon_trigger("rabbit", "Rabbit", [2.1, 2.2], [0, 0.7]),
            *icon(1.55),
            effect("rabbit", 0.3, "Star", ["#FFFFFF", "#FF8FAB00"], 10, False),
            sound("rabbit", "bling")]})


# --- dandelion: blown away once -----------------------------------------------------------

def make_dandelion():
    s = BakedSkeleton("dandelion")
    s.bone("root")
    s.bone("stem", "root")
    s.bone("top", "stem", 0, 0.78)
    s.slot("shadow", "root", {"shadow": ellipse(0.36, 0.07, 0, 0.01, 0, SHADOW)})
    part(s, "leafL", "root", ellipse(0.32, 0.08, -0.14, 0.09, 25, GREEN))
    part(s, "leafR", "root", ellipse(0.28, 0.07, 0.13, 0.1, -30, GREEN))
    part(s, "stalk", "stem", rrect(0.04, 0.8, 0.02, 0, 0.39, 0, GREEN_DARK))
    s.slot("puff", "top", {"puff": circle(0.5, 0, 0, "#FFFFFF66")})
    rng = random.Random(13)
    seeds = []
    for i in range(14):
        a = i * 360 / 14 + rng.uniform(-8, 8)
        name = "seed%d" % i
        s.bone(name, "top", 0, 0, a)
        s.slot(name + "Stick", name, {name + "Stick": rrect(0.2, 0.012, 0.006, 0.1, 0, 0, "#D9D4C7")})
        s.slot(name, name, {name: circle(0.07, 0.21, 0, WHITE)})
        seeds.append((name, a))
    part(s, "heart", "top", circle(0.07, 0, 0, "#C9B98F"))
    idle = s.animation("idle", 3)
    idle.rotate("stem", [(0, -2, "e"), (1.5, 2, "e"), (3, -2)])
    blow = s.animation("blow", 2.2)
    blow.rotate("stem", [(0, 0), (0.15, -10, "e"), (0.5, 6, "e"), (1.0, -3, "e"), (1.6, 0)])
    blow.color("puff", [(0, "#FFFFFF66"), (0.4, "#FFFFFF00")])
    for i, (name, a) in enumerate(seeds):
        t0 = 0.1 + 0.05 * i
        dx, dy = 1.4 + rng.uniform(0, 1.2), 0.6 + rng.uniform(0, 1.2)
        blow.translate(name, [(0, 0, 0), (t0, 0, 0), (t0 + 1.3, dx, dy, "e"), (2.2, dx, dy)])
        blow.rotate(name, [(0, 0), (t0, 0), (t0 + 1.3, -a + 40 * (1 if i % 2 else -1))])
        for slot in (name, name + "Stick"):
            blow.color(slot, [(0, "#FFFFFFFF"), (t0 + 0.8, "#FFFFFFFF"), (t0 + 1.3, "#FFFFFF00")])
    bald = s.animation("bald", 3)
    bald.rotate("stem", [(0, -2, "e"), (1.5, 2, "e"), (3, -2)])
    bald.color("puff", [(0, "#FFFFFF00")])
    for name, _ in seeds:
        bald.attach(name, [(0, None)])
        bald.attach(name + "Stick", [(0, None)])
    return s.write()


def dandelion():
    return write_prefab("Dandelion", {
        "id": "dandelion", "name": "Dandelion", "layer": "Interactive",
        "components": [
            {"type": "SkeletonAnimator", "fields": {"skeleton": "skeletons/park/dandelion.json", "animation": "idle",
                                                    "sortingOrder": 46}},
            {"type": "AudioSource", "fields": {"playOnAwake": False, "volume": 0.8, "mixerGroup": "Master"}},
            {"type": "CircleCollider2D", "fields": {"radius": 0.35, "offset": [0, 0.78], "isTrigger": True}},
            {"type": "SimpleOneTimeInteractiveWithFolder", "fields": {
                "_animationFolders": ["dandelion#AnimationFolderWithFinalIdle"]}},
            {"type": "AnimationFolderWithFinalIdle", "fields": {
                "_skeletonAnimator": "dandelion", "_animationReference": "skeletons/park/dandelion.json#blow",
                "_idle": "skeletons/park/dandelion.json#bald"}}]})


# --- the floor along the path -------------------------------------------------------------

def path_floor(x0=-26.3, x1=29.6, step=1.0, band=0.1, lift=0.6):
    """One zone over the middle of the sandy path, lifted to where the bird's body is when its
    feet are on it: the bird walks along the path and flies off it. One collider, so going
    from one piece of the path to the next is no new contact."""
    with open(os.path.join(ROOT, "prefabs", "park", "Scenery.json")) as f:
        scenery = json.load(f)
    pieces = []
    for child in scenery["children"]:
        if child.get("id", "").startswith("path") and not child["id"].endswith("edge"):
            pieces.append(child["components"][0]["fields"]["points"])

    def across(x):
        for pts in pieces:
            xs = [p[0] for p in pts]
            if not min(xs) <= x <= max(xs):
                continue
            ys = []
            for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
                if ax != bx and min(ax, bx) <= x <= max(ax, bx):
                    ys.append(ay + (by - ay) * (x - ax) / (bx - ax))
            if len(ys) >= 2:
                return min(ys), max(ys)
        return None

    top, bottom = [], []
    n = int(round((x1 - x0) / step))
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        lo, hi = across(x)
        mid = (lo + hi) / 2 + lift
        top.append([num(x), num(mid + band)])
        bottom.append([num(x), num(mid - band)])
    return write_prefab("PathFloor", {
        "id": "pathFloor", "name": "Path Floor", "components": [
            {"type": "PolygonCollider2D", "fields": {"points": top + bottom[::-1], "isTrigger": True}},
            {"type": "Floor"}]})


SKELETONS = ("daisy_head", "daisy_stem", "round_bush", "pinwheel", "pinwheel_wheel", "storybook", "storybook_page0",
             "storybook_page1", "storybook_page2", "storybook_page3", "apple", "basket", "hedgehog", "rabbit",
             "dandelion")


def main():
    random.seed(20261225)
    # Parts from an earlier run that are no longer drawn would linger otherwise.
    for name in SKELETONS:
        shutil.rmtree(os.path.join(ROOT, "art", "park", name), ignore_errors=True)
    for make in (make_daisy_head, make_daisy_stem, make_round_bush, flower_patch, make_pinwheel, pinwheel,
                 make_storybook, make_pages, storybook, make_apple, make_basket, apple_tree, make_hedgehog,
                 hedgehog, make_rabbit, rabbit, make_dandelion, dandelion, path_floor):
        written = make()
        if written:
            print("wrote", written)
    for rel in sound_cues.CUES:
        if any(rel.endswith("/%s.json" % n) for n in ("hedgehog", "rabbit", "dandelion")):
            sound_cues.apply(rel)


if __name__ == "__main__":
    main()
