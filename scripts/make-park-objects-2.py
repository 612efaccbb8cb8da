#!/usr/bin/env python3
"""Writes six Park object skeletons and their SVG parts: the nest tree, the kite, the beach
ball, the sandpit, the flower bed with its butterfly and the dress-up booth.

Output: content/skeletons/park/<name>.json and content/art/park/<name>/*.svg.
Standard library only, and seeded, so running it again writes the same files.

Parts are drawn in the space of the bone they hang on (world units, +y up); `Art.sprite`
turns such a drawing into an SVG file and the attachment that places it back on the bone.
Motions that follow a path (the kite, the butterfly) are sampled into linear keys.
"""

import json

import sound_cues
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "content"))

# Palette.
SKY, SKY_LIGHT = "#9AD7F5", "#BDE6FA"
GRASS, GRASS_MID, GRASS_DARK = "#7ED06B", "#58B05A", "#4A9A4C"
PATH = "#F4D58D"
WOOD, WOOD_DARK = "#C98B52", "#9C6B3F"
WATER, WATER_DARK = "#5EC8E5", "#3FA9D6"
RED, PINK, YELLOW, ORANGE, PURPLE, WHITE = "#FF6B6B", "#FF8FAB", "#FFD93D", "#FF9F43", "#9B7BF7", "#FFFFFF"
DARK = "#3D3B5C"
LINE = 0.045  # outline width


def r4(v):
    v = round(float(v), 4)
    return 0.0 if v == 0 else v


def fmt(v):
    """A number for SVG text: short, no trailing zeros."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# ---- SVG drawing, in bone space (units, y up)

class Art:
    """Collects SVG parts for one object under content/art/park/<object>/."""

    def __init__(self, obj):
        self.obj = obj
        self.files = {}

    def sprite(self, name, bounds, body, **place):
        """Writes `body` (SVG elements in bone units, y up) clipped to `bounds` (x0, y0, x1, y1)
        and answers the sprite attachment that puts it back where it was drawn."""
        x0, y0, x1, y1 = bounds
        w, h = x1 - x0, y1 - y0
        px, py = round(w * 100), round(h * 100)
        text = (
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<g transform="matrix(100 0 0 -100 %s %s)" stroke-linejoin="round" stroke-linecap="round">\n%s</g>\n</svg>\n'
            % (px, py, px, py, fmt(-100 * x0), fmt(100 * y1), "\n".join(body))
        )
        rel = "art/park/%s/%s.svg" % (self.obj, name)
        self.files[rel] = text
        att = {"type": "sprite", "path": rel, "size": [r4(w), r4(h)], "x": r4((x0 + x1) / 2), "y": r4((y0 + y1) / 2)}
        att.update(place)
        return att

    def write(self):
        folder = os.path.join(CONTENT, "art", "park", self.obj)
        os.makedirs(folder, exist_ok=True)
        for old in os.listdir(folder):
            if old.endswith(".svg") and "art/park/%s/%s" % (self.obj, old) not in self.files:
                os.remove(os.path.join(folder, old))
        for rel, text in self.files.items():
            with open(os.path.join(CONTENT, rel), "w") as f:
                f.write(text)


def paint(fill=None, stroke=None, width=LINE, opacity=None):
    out = ' fill="%s"' % (fill or "none")
    if stroke:
        out += ' stroke="%s" stroke-width="%s"' % (stroke, fmt3(width))
    if opacity is not None:
        out += ' opacity="%s"' % fmt3(opacity)
    return out


def fmt3(v):
    s = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def circle(cx, cy, r, fill=None, stroke=None, width=LINE, opacity=None):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (fmt3(cx), fmt3(cy), fmt3(r), paint(fill, stroke, width, opacity))


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, width=LINE, opacity=None, angle=0):
    rot = ' transform="rotate(%s %s %s)"' % (fmt3(angle), fmt3(cx), fmt3(cy)) if angle else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s%s/>' % (
        fmt3(cx), fmt3(cy), fmt3(rx), fmt3(ry), rot, paint(fill, stroke, width, opacity))


def rect(x, y, w, h, r=0, fill=None, stroke=None, width=LINE, opacity=None):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (
        fmt3(x), fmt3(y), fmt3(w), fmt3(h), fmt3(r), paint(fill, stroke, width, opacity))


def poly(points, fill=None, stroke=None, width=LINE, opacity=None, closed=True):
    d = "M" + " L".join("%s %s" % (fmt3(x), fmt3(y)) for x, y in points) + (" Z" if closed else "")
    return '<path d="%s"%s/>' % (d, paint(fill, stroke, width, opacity))


def path(d, fill=None, stroke=None, width=LINE, opacity=None):
    return '<path d="%s"%s/>' % (d, paint(fill, stroke, width, opacity))


def line(points, stroke, width):
    return poly(points, None, stroke, width, closed=False)


def quad(p0, c, p1, n=12):
    """Points along a quadratic curve, p0 excluded."""
    out = []
    for i in range(1, n + 1):
        t = i / n
        out.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p1[0],
                    (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * c[1] + t * t * p1[1]))
    return out


def arc(cx, cy, rx, ry, a0, a1, n=16):
    """Points along an ellipse from angle a0 to a1 (degrees), both included."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def star(cx, cy, r_out, r_in, n=5, turn=90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def blob(cx, cy, rx, ry, bumps, depth, phase=0.0, n=None):
    """A puffy outline: an ellipse whose edge bulges `bumps` times (leaves, fluff, clouds)."""
    n = n or bumps * 8
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        bulge = 1 - depth + depth * abs(math.sin(bumps * a / 2 + phase))
        pts.append((cx + rx * bulge * math.cos(a), cy + ry * bulge * math.sin(a)))
    return pts


def eye(cx, cy, r, shine=True):
    out = [circle(cx, cy, r, DARK)]
    if shine:
        out.append(circle(cx + r * 0.35, cy + r * 0.38, r * 0.38, WHITE))
    return out


# ---- skeletons

class Skeleton:
    def __init__(self, name):
        self.name = name
        self.bones, self.slots = [], []
        self.skin = {}
        self.skins = {}
        self.anims = {}

    def bone(self, name, parent=None, x=0, y=0, rotation=0, sx=1, sy=1):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        for key, value, default in (("x", x, 0), ("y", y, 0), ("rotation", rotation, 0), ("scaleX", sx, 1), ("scaleY", sy, 1)):
            if value != default:
                b[key] = r4(value)
        self.bones.append(b)
        return name

    def slot(self, name, bone, attachments, shown=True, color=None):
        """A slot and its attachments ({name: attachment}); the first is worn in the setup pose
        unless `shown` is False (or names which one)."""
        s = {"name": name, "bone": bone}
        first = next(iter(attachments), None)
        if isinstance(shown, str):
            s["attachment"] = shown
        elif shown and first:
            s["attachment"] = first
        if color:
            s["color"] = color
        self.slots.append(s)
        self.skin[name] = attachments
        return name

    def anim(self, name, duration):
        a = Animation(duration)
        self.anims[name] = a
        return a

    def data(self):
        skins = {"default": {"attachments": self.skin}}
        skins.update(self.skins)
        return {"bones": self.bones, "slots": self.slots, "skins": skins,
                "animations": {k: a.data() for k, a in self.anims.items()}}

    def write(self):
        folder = os.path.join(CONTENT, "skeletons", "park")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, self.name + ".json"), "w") as f:
            f.write(dump(self.data()) + "\n")


def key(t, curve=None, **values):
    k = {"time": r4(t)}
    for name, v in values.items():
        k[name] = r4(v) if isinstance(v, (int, float)) else v
    if curve and curve != "linear":
        k["curve"] = curve
    return k


E, L, S = "easeInOut", "linear", "stepped"


class Animation:
    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.slots = {}

    def _bone(self, bone, prop, keys):
        self.bones.setdefault(bone, {})[prop] = keys

    def rotate(self, bone, *keys):
        """keys: (time, angle[, curve])"""
        self._bone(bone, "rotate", [key(k[0], k[2] if len(k) > 2 else E, angle=k[1]) for k in keys])

    def translate(self, bone, *keys):
        """keys: (time, x, y[, curve])"""
        self._bone(bone, "translate", [key(k[0], k[3] if len(k) > 3 else E, x=k[1], y=k[2]) for k in keys])

    def scale(self, bone, *keys):
        """keys: (time, sx, sy[, curve])"""
        self._bone(bone, "scale", [key(k[0], k[3] if len(k) > 3 else E, x=k[1], y=k[2]) for k in keys])

    def show(self, slot, *keys):
        """keys: (time, attachment name or None)"""
        self.slots.setdefault(slot, {})["attachment"] = [{"time": r4(t), "name": n} for t, n in keys]

    def color(self, slot, *keys):
        """keys: (time, "#RRGGBBAA"[, curve])"""
        self.slots.setdefault(slot, {})["color"] = [key(k[0], k[2] if len(k) > 2 else E, color=k[1]) for k in keys]

    def sampled(self, bone, prop, f, t0, t1, step=1 / 15):
        """Linear keys of f(t) from t0 to t1: f answers an angle, or an (x, y) pair."""
        n = max(1, round((t1 - t0) / step))
        keys = []
        for i in range(n + 1):
            t = t0 + (t1 - t0) * i / n
            v = f(t)
            if prop == "rotate":
                keys.append(key(t, L, angle=v))
            else:
                keys.append(key(t, L, x=v[0], y=v[1]))
        self._bone(bone, prop, keys)

    def data(self):
        d = {"duration": r4(self.duration)}
        if self.bones:
            d["bones"] = self.bones
        if self.slots:
            d["slots"] = self.slots
        return d


def dump(value, indent=0):
    """JSON with one line per bone, slot, attachment and timeline."""
    pad = "  " * indent
    if isinstance(value, dict) and indent < 4 and not _flat(value):
        items = ["%s  %s: %s" % (pad, json.dumps(k), dump(v, indent + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list) and indent < 2 and value and isinstance(value[0], dict):
        items = ["%s  %s" % (pad, json.dumps(v, separators=(", ", ": "))) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, separators=(", ", ": "))


def _flat(d):
    return all(not isinstance(v, (dict, list)) or (isinstance(v, list) and all(not isinstance(x, (dict, list)) for x in v))
               for v in d.values())


def wave(t, period, phase=0.0):
    return math.sin(2 * math.pi * (t / period + phase))


def ease(x):
    x = min(max(x, 0.0), 1.0)
    return x * x * (3 - 2 * x)


def hexa(color, alpha):
    return color + "%02X" % round(alpha * 255)


def sway(anim, bone, period, amp, phase=0.0, base=0.0, n=4):
    """A smooth loop of rotation keys: base + amp * sin, `n` keys a period, ending where it began."""
    keys = []
    for i in range(n + 1):
        t = period * i / n
        keys.append((t, base + amp * math.sin(2 * math.pi * (i / n + phase)), E))
    anim.rotate(bone, *keys)


# ---- objects

def ball():
    sk = Skeleton("ball")
    art = Art("ball")
    R = 0.45
    sk.bone("root")
    sk.bone("hop", "root")
    sk.bone("squash", "hop")
    sk.bone("spin", "squash", y=R)
    sk.bone("shine", "squash", y=R)
    sk.bone("shadow", "root")
    sk.slot("shadow", "shadow", {"shadow": {"type": "ellipse", "size": [0.85, 0.16], "y": 0.0, "color": "#00000026"}})

    pole = (-0.06, 0.13)
    colours = [RED, WHITE, YELLOW, WHITE, WATER, WHITE]
    body = []
    n = len(colours)
    for i, c in enumerate(colours):
        a0 = 2 * math.pi * i / n + 1.9
        a1 = 2 * math.pi * (i + 1) / n + 1.9
        e0 = (R * math.cos(a0), R * math.sin(a0))
        e1 = (R * math.cos(a1), R * math.sin(a1))
        # The seams bow one way, as on a ball seen a little from above.
        def ctrl(e, a):
            mx, my = (pole[0] + e[0]) / 2, (pole[1] + e[1]) / 2
            return (mx + 0.09 * math.cos(a + math.pi / 2), my + 0.09 * math.sin(a + math.pi / 2))
        pts = [pole] + quad(pole, ctrl(e0, a0), e0)
        pts += arc(0, 0, R, R, math.degrees(a0), math.degrees(a1), 10)[1:]
        back = quad(e1, ctrl(e1, a1), pole)
        pts += back
        body.append(poly(pts, c))
    body.append(circle(pole[0], pole[1], 0.085, WHITE, DARK, 0.03))
    body.append(circle(0, 0, R, None, DARK, LINE))
    sk.slot("ball", "spin", {"ball": art.sprite("ball", (-0.48, -0.48, 0.48, 0.48), body)})
    sk.slot("shine", "shine", {"shine": {"type": "ellipse", "size": [0.22, 0.12], "x": -0.21, "y": 0.24, "rotation": 40,
                                         "color": "#FFFFFFE6"}})
    sk.slot("glint", "shine", {"glint": {"type": "circle", "size": [0.06, 0.06], "x": -0.08, "y": 0.31, "color": "#FFFFFFDD"}})

    idle = sk.anim("idle", 2.0)
    # Rocking rolls the ball a touch: the centre moves as much as the rim turns.
    roll = [(0, 0), (0.5, 5), (1.0, 0), (1.5, -5), (2.0, 0)]
    idle.rotate("spin", *[(t, -a) for t, a in roll])
    idle.translate("squash", *[(t, math.radians(a) * R, 0) for t, a in roll])
    idle.scale("shine", (0, 1, 1), (1.0, 1.08, 1.08), (2.0, 1, 1))
    idle.color("glint", (0, "#FFFFFF"), (0.8, "#FFFFFF00"), (1.0, "#FFFFFF"), (1.2, "#FFFFFF"), (2.0, "#FFFFFF"))

    # Two bounces: squash before the jump and on each landing, stretch in the air.
    b = sk.anim("bounce", 1.5)
    b.translate("hop", (0, 0, 0), (0.12, 0, 0, "linear"), (0.42, 0, 1.35, E), (0.72, 0, 0, "linear"),
                (0.8, 0, 0, "linear"), (1.02, 0, 0.6, E), (1.24, 0, 0, "linear"), (1.5, 0, 0))
    b.scale("squash", (0, 1, 1), (0.12, 1.22, 0.76), (0.22, 0.86, 1.18), (0.42, 1, 1), (0.66, 0.9, 1.12, "linear"),
            (0.72, 1.25, 0.74), (0.82, 0.92, 1.1), (1.02, 1, 1), (1.2, 0.95, 1.06, "linear"), (1.24, 1.14, 0.86),
            (1.36, 0.97, 1.03), (1.5, 1, 1))
    b.rotate("spin", (0, 0), (0.12, 0, "linear"), (0.72, -200, E), (1.24, -360, E), (1.5, -360))
    b.scale("shadow", (0, 1, 1), (0.42, 0.55, 0.55), (0.72, 1, 1), (1.02, 0.8, 0.8), (1.24, 1, 1))
    b.color("shadow", (0, "#FFFFFF"), (0.42, "#FFFFFF66"), (0.72, "#FFFFFF"), (1.02, "#FFFFFFAA"), (1.24, "#FFFFFF"))

    s = sk.anim("spin", 1.5)
    s.translate("hop", (0, 0, 0), (0.15, 0, 0, "linear"), (0.6, 0, 0.55, E), (1.05, 0, 0, "linear"), (1.5, 0, 0))
    s.scale("squash", (0, 1, 1), (0.15, 1.18, 0.8), (0.28, 0.9, 1.12), (0.6, 1, 1), (1.0, 0.94, 1.06, "linear"),
            (1.05, 1.2, 0.8), (1.2, 0.94, 1.06), (1.34, 1.03, 0.97), (1.5, 1, 1))
    s.rotate("spin", (0, 0), (0.15, 20, E), (1.1, -720, E), (1.3, -730, E), (1.5, -720))
    s.scale("shadow", (0, 1, 1), (0.6, 0.75, 0.75), (1.05, 1, 1))
    s.color("glint", (0, "#FFFFFF"), (0.4, "#FFFFFF00"), (0.8, "#FFFFFF"), (1.1, "#FFFFFF00"), (1.5, "#FFFFFF"))
    return sk, art



def union(circles, fill, stroke=None, width=LINE):
    """Overlapping circles as one shape: the outlines first, then the fills over their inner parts."""
    out = []
    if stroke:
        out += [circle(x, y, r, stroke, stroke, width * 2) for x, y, r in circles]
    out += [circle(x, y, r, fill) for x, y, r in circles]
    return out


def chick_parts(art, i, tint):
    """A fluffy chick seen from the front, its bone at its bottom; answers the attachments."""
    cy = 0.27
    fluff = blob(0, cy, 0.165, 0.16, 11, 0.08, 0.3)
    body = [path("M-0.03 %s Q-0.06 %s -0.015 %s Q0.0 %s 0.035 %s Z" % (fmt3(cy + 0.15), fmt3(cy + 0.22), fmt3(cy + 0.205),
                                                                   fmt3(cy + 0.24), fmt3(cy + 0.15)), tint, "#D99A1E", 0.02),
            poly(fluff, tint, DARK, 0.025),
            ellipse(0, cy - 0.06, 0.1, 0.075, "#FFF6CC"),
            ellipse(-0.1, cy - 0.015, 0.032, 0.02, PINK, opacity=0.85), ellipse(0.1, cy - 0.015, 0.032, 0.02, PINK, opacity=0.85)]
    body += eye(-0.058, cy + 0.04, 0.032) + eye(0.058, cy + 0.04, 0.032)
    a = {"body": art.sprite("chick%d" % i, (-0.2, 0.08, 0.2, 0.53), body)}
    by = cy - 0.015
    beak = {"closed": art.sprite("beak", (-0.06, by - 0.06, 0.06, by + 0.04),
                                 [poly([(-0.04, by + 0.005), (0.04, by + 0.005), (0, by - 0.04)], ORANGE, DARK, 0.02)]),
            "open": art.sprite("beakOpen", (-0.06, by - 0.08, 0.06, by + 0.06),
                               [poly([(-0.042, by), (0.042, by), (0.035, by - 0.045), (0, by - 0.06), (-0.035, by - 0.045)],
                                     "#E8505B", DARK, 0.02),
                                poly([(-0.045, by + 0.005), (0.045, by + 0.005), (0, by + 0.045)], ORANGE, DARK, 0.02),
                                poly([(-0.032, by - 0.038), (0.032, by - 0.038), (0, by - 0.062)], ORANGE, DARK, 0.018)])}
    wing = art.sprite("chickWing", (-0.07, -0.09, 0.07, 0.03), [ellipse(0, -0.03, 0.045, 0.05, "#F5B82E", DARK, 0.02)])
    return a, beak, wing


def nesttree():
    sk = Skeleton("nesttree")
    art = Art("nesttree")
    sk.bone("root")
    sk.bone("trunk", "root")
    sk.bone("crown", "trunk", y=2.6)
    sk.bone("crownTop", "crown", x=-0.75, y=1.55)
    for i, (x, y) in enumerate([(-1.2, 3.14), (-0.5, 4.12), (0.8, 4.18), (1.4, 3.38)]):
        sk.bone("apple%d" % i, "crown", x=x, y=y - 2.6)
    sk.bone("branch", "trunk", y=2.35)
    sk.bone("twig", "branch", x=1.62, y=0.2)
    sk.bone("nest", "branch", x=1.1, y=0.12)
    eggs = [(-0.27, 0.1), (0.0, 0.12), (0.27, 0.1)]
    for i, (x, y) in enumerate(eggs):
        sk.bone("egg%d" % i, "nest", x=x, y=y)
        sk.bone("chick%d" % i, "nest", x=x, y=y)
        sk.bone("chick%dWingL" % i, "chick%d" % i, x=-0.14, y=0.24, rotation=-25)
        sk.bone("chick%dWingR" % i, "chick%d" % i, x=0.14, y=0.24, rotation=25, sx=-1)
        sk.bone("cap%d" % i, "chick%d" % i, y=0.36)
    sk.bone("note0", "nest", x=-0.35, y=0.62)
    sk.bone("note1", "nest", x=0.32, y=0.68)

    # Shadow and trunk with a friendly face.
    sk.slot("shadow", "root", {"shadow": {"type": "ellipse", "size": [2.6, 0.3], "color": "#00000020"}})
    trunk = []
    left = [(-0.5, 0.0)] + quad((-0.5, 0.0), (-0.26, 0.08), (-0.27, 0.5)) + quad((-0.27, 0.5), (-0.3, 1.8), (-0.2, 3.0))
    right = [(0.2, 3.0)] + quad((0.2, 3.0), (0.3, 1.8), (0.27, 0.5)) + quad((0.27, 0.5), (0.26, 0.08), (0.5, 0.0))
    trunk.append(poly(left + right, WOOD, DARK, LINE))
    for pts in ([(-0.14, 0.35), (-0.17, 0.7)], [(0.15, 1.75), (0.12, 2.1)], [(-0.1, 2.2), (-0.13, 2.5)], [(0.16, 0.25), (0.18, 0.5)]):
        trunk.append(line(pts, WOOD_DARK, 0.04))
    trunk.append(ellipse(0.0, 0.0, 0.46, 0.05, WOOD_DARK, opacity=0.5))
    sk.slot("trunk", "trunk", {"trunk": art.sprite("trunk", (-0.55, -0.05, 0.55, 3.05), trunk)})
    face = [ellipse(-0.17, 1.17, 0.06, 0.035, PINK, opacity=0.9), ellipse(0.17, 1.17, 0.06, 0.035, PINK, opacity=0.9),
            path("M-0.08 1.15 Q0 1.06 0.08 1.15", None, DARK, 0.035)]
    grass = []
    for gx, flip in ((-0.52, 1), (0.5, -1), (0.3, 1)):
        blades = [(gx - 0.12, 0), (gx - 0.1 * flip, 0.2), (gx - 0.03, 0.06), (gx + 0.02 * flip, 0.26), (gx + 0.05, 0.05),
                  (gx + 0.14 * flip, 0.17), (gx + 0.13, 0)]
        grass.append(poly(blades, GRASS, GRASS_DARK, 0.03))
    sk.slot("grass", "trunk", {"grass": art.sprite("grass", (-0.72, -0.04, 0.7, 0.3), grass)})
    sk.slot("smile", "trunk", {"smile": art.sprite("smile", (-0.25, 1.05, 0.25, 1.22), face)})
    sk.slot("eyes", "trunk", {
        "open": art.sprite("eyes", (-0.18, 1.2, 0.18, 1.4), eye(-0.09, 1.3, 0.055) + eye(0.09, 1.3, 0.055)),
        "closed": art.sprite("eyesClosed", (-0.18, 1.2, 0.18, 1.4),
                             [path("M-0.14 1.3 Q-0.09 1.26 -0.04 1.3", None, DARK, 0.03), path("M0.04 1.3 Q0.09 1.26 0.14 1.3", None, DARK, 0.03)])})

    # The crown, drawn in root space and placed back on its bone.
    cy = 2.6
    puffs = [(0, 3.5, 1.0), (-0.9, 3.25, 0.85), (0.9, 3.25, 0.85), (-1.25, 2.78, 0.55), (1.25, 2.78, 0.55),
             (-0.6, 2.58, 0.62), (0.6, 2.58, 0.62), (0, 2.7, 0.7), (-0.4, 3.92, 0.58), (0.45, 3.95, 0.55)]
    crown = union([(x, y - cy, r) for x, y, r in puffs], GRASS_MID, GRASS_DARK, LINE)
    crown += [circle(x, y - cy, r, "#4A9A4C") for x, y, r in [(-0.62, 2.5, 0.45), (0.62, 2.5, 0.45), (0, 2.45, 0.4),
                                                            (-1.25, 2.7, 0.4), (1.25, 2.7, 0.4)]]
    crown += [circle(x, y - cy, r, GRASS) for x, y, r in [(-0.35, 3.95, 0.42), (-1.0, 3.4, 0.45), (0.75, 3.55, 0.4),
                                                         (0.15, 3.6, 0.5)]]
    crown += [circle(x, y - cy, r, "#A4E08F") for x, y, r in [(-0.5, 4.1, 0.16), (-1.12, 3.58, 0.14), (0.62, 3.75, 0.12)]]
    rng = random.Random(11)
    for _ in range(16):
        a, d = rng.uniform(0, 2 * math.pi), rng.uniform(0.25, 1.0)
        x, y = 1.35 * d * math.cos(a), 3.3 + 0.9 * d * math.sin(a)
        crown.append(ellipse(x, y - cy, 0.075, 0.035, "#A4E08F" if y > 3.4 else GRASS_DARK, angle=rng.uniform(-50, 50)))
    tuft = union([(-0.25, 0.05, 0.3), (0.15, 0.1, 0.28), (-0.02, 0.28, 0.28)], GRASS_MID, GRASS_DARK, LINE)
    tuft += [circle(-0.05, 0.3, 0.18, GRASS), circle(-0.1, 0.38, 0.07, "#A4E08F")]
    sk.slot("crownTop", "crownTop", {"tuft": art.sprite("tuft", (-0.6, -0.3, 0.5, 0.62), tuft)})
    sk.slot("crown", "crown", {"crown": art.sprite("crown", (-1.85, -0.72, 1.85, 1.95), crown)})
    apple = [path("M0 0 L0.02 -0.08", None, WOOD_DARK, 0.035),
             ellipse(0.07, -0.045, 0.06, 0.03, GRASS, GRASS_DARK, 0.02, angle=25),
             circle(0, -0.2, 0.13, RED, DARK, 0.04), ellipse(-0.05, -0.15, 0.035, 0.025, WHITE, opacity=0.85, angle=30)]
    apple_att = art.sprite("apple", (-0.16, -0.36, 0.16, 0.03), apple)
    for i in range(4):
        sk.slot("apple%d" % i, "apple%d" % i, {"apple": apple_att})

    # The branch: its top is flat at y 2.5 where the bird stands.
    by = 2.35
    # The trunk shows up to where it bends into the branch, in front of the crown.
    outline = [(-0.264, 1.9), (-0.24, 2.3)] + quad((-0.24, 2.3), (-0.3, 2.55), (-0.55, 2.8)) + [(-0.44, 2.92)]
    outline += quad((-0.44, 2.92), (-0.15, 2.55), (0.05, 2.5)) + [(1.4, 2.5)]
    outline += quad((1.4, 2.5), (1.6, 2.5), (1.8, 2.6)) + [(1.84, 2.52)] + quad((1.84, 2.52), (1.55, 2.38), (1.2, 2.38))
    outline += quad((1.2, 2.38), (0.35, 2.34), (0.25, 2.12)) + [(0.264, 1.9)]
    down = lambda pts: [(x, y - by) for x, y in pts]
    branch = [poly(down(outline), WOOD), line(down(outline), DARK, LINE),
              line(down([(0.55, 2.44), (0.9, 2.45)]), WOOD_DARK, 0.035), line(down([(-0.1, 2.05), (-0.12, 2.3)]), WOOD_DARK, 0.035)]
    branch += union([(x, y - by, r) for x, y, r in [(-0.62, 2.92, 0.2), (-0.42, 3.05, 0.2), (-0.7, 3.12, 0.16)]], GRASS, GRASS_DARK, LINE)
    branch += [circle(-0.5, 3.12 - by, 0.07, "#A4E08F")]
    sk.slot("branch", "branch", {"branch": art.sprite("branch", (-0.9, 1.85 - by, 1.9, 3.32 - by), branch)})
    leaf = lambda x, y, a: ellipse(x, y, 0.12, 0.055, GRASS, GRASS_DARK, 0.03, angle=a)
    sk.slot("twig", "twig", {"twig": art.sprite("twig", (-0.1, -0.1, 0.32, 0.28),
                                              [line([(0.0, 0.0), (0.12, 0.1)], WOOD_DARK, 0.04), leaf(0.17, 0.17, 50), leaf(0.2, 0.05, 10)])})

    # Nest: the back rim, chicks and eggs, the woven front.
    sk.slot("nestBack", "nest", {"back": art.sprite("nestBack", (-0.54, 0.12, 0.54, 0.42),
                                                   [ellipse(0, 0.27, 0.49, 0.12, WOOD_DARK, DARK, 0.04), ellipse(0, 0.25, 0.42, 0.08, "#6E4A2C")])})
    egg_tints = ["#CDEBFA", "#FFF6DE", "#FFE3EC"]
    chick_tints = [YELLOW, "#FFE066", "#FFCF4A"]
    order = [0, 2, 1]
    for i in order:
        body, beak, wing = chick_parts(art, i, chick_tints[i])
        sk.slot("chick%dWingL" % i, "chick%dWingL" % i, {"wing": wing}, shown=False)
        sk.slot("chick%dWingR" % i, "chick%dWingR" % i, {"wing": wing}, shown=False)
        sk.slot("chick%d" % i, "chick%d" % i, body, shown=False)
        sk.slot("chick%dBeak" % i, "chick%d" % i, beak, shown=False)
        tint = egg_tints[i]
        ex, ey = 0.12, 0.16
        shell = ellipse(0, ey, ex, ey, tint, DARK, 0.028)
        spot = "#9AD7F5" if i != 0 else "#7CC3E8"
        dots = [circle(-0.045, 0.22, 0.016, spot), circle(0.05, 0.13, 0.013, spot), circle(0.025, 0.26, 0.011, spot)]
        zig = [(-ex, ey), (-0.08, 0.21), (-0.04, 0.16), (0.0, 0.22), (0.04, 0.16), (0.08, 0.21), (ex, ey + 0.01)]
        crack = line(zig[1:-1], DARK, 0.022)
        sk.slot("egg%d" % i, "egg%d" % i, {
            "egg": art.sprite("egg%d" % i, (-0.15, -0.02, 0.15, 0.35), [shell] + dots),
            "cracked": art.sprite("egg%dCracked" % i, (-0.15, -0.02, 0.15, 0.35), [shell] + dots + [crack]),
        })
        # The cap is the shell's top, drawn with its zigzag at the cap bone.
        cap_pts = [(x, y - 0.17) for x, y in zig[::-1]] + [(x, y - 0.17) for x, y in arc(0, ey, ex, ey, 8, 172, 14)]
        sk.slot("cap%d" % i, "cap%d" % i, {"cap": art.sprite("cap%d" % i, (-0.15, -0.04, 0.15, 0.18),
                                                              [poly(cap_pts, tint, DARK, 0.028), circle(-0.035, 0.09, 0.013, spot)])},
                shown=False)
    weave = [poly([(-0.53, 0.3)] + quad((-0.53, 0.3), (-0.48, 0.0), (0, -0.01)) + quad((0, -0.01), (0.48, 0.0), (0.53, 0.3))
                  + quad((0.53, 0.3), (0, 0.2), (-0.53, 0.3)), WOOD, DARK, LINE)]
    rng = random.Random(5)
    for k in range(9):
        y = 0.05 + 0.2 * k / 8
        w = 0.38 + 0.1 * math.sin(k)
        weave.append(path("M%s %s Q0 %s %s %s" % (fmt3(-w), fmt3(y + 0.04), fmt3(y - 0.05), fmt3(w), fmt3(y + 0.03 + rng.uniform(-0.02, 0.02))),
                          None, WOOD_DARK, 0.028))
    for x in (-0.45, 0.47):
        weave.append(line([(x, 0.27), (x + 0.12 * (1 if x > 0 else -1), 0.34)], WOOD_DARK, 0.03))
    sk.slot("nestFront", "nest", {"front": art.sprite("nestFront", (-0.62, -0.05, 0.64, 0.38), weave)})
    note = [circle(-0.02, 0.0, 0.045, DARK), line([(0.02, 0.0), (0.02, 0.16), (0.08, 0.12)], DARK, 0.03)]
    note_att = art.sprite("note", (-0.08, -0.06, 0.11, 0.19), note)
    sk.slot("note0", "note0", {"note": note_att}, shown=False)
    sk.slot("note1", "note1", {"note": note_att}, shown=False)

    idle = sk.anim("idle", 3.0)
    sway(idle, "crown", 3.0, 1.2)
    sway(idle, "crownTop", 3.0, 4, phase=0.15)
    for i, ph in enumerate([0.0, 0.3, 0.55, 0.8]):
        sway(idle, "apple%d" % i, 1.5, 6, phase=ph)
    sway(idle, "twig", 1.5, 7, phase=0.2)
    idle.scale("crown", (0, 1, 1), (1.5, 1.015, 0.99), (3.0, 1, 1))
    # Each egg now and then gives a little wobble.
    for i, t0 in enumerate([0.3, 1.3, 2.1]):
        idle.rotate("egg%d" % i, (0, 0), (t0, 0), (t0 + 0.1, 6), (t0 + 0.22, -5), (t0 + 0.34, 3), (t0 + 0.46, 0), (3.0, 0))
    idle.show("eyes", (0, "open"), (2.45, "closed"), (2.6, "open"))

    h = sk.anim("hatch", 3.0)
    sway(h, "crown", 3.0, 1.2)
    sway(h, "crownTop", 3.0, 4, phase=0.15)
    for i, ph in enumerate([0.0, 0.3, 0.55, 0.8]):
        h.rotate("apple%d" % i, (0, 6 * math.sin(2 * math.pi * ph)), (1.2, 0), (1.45, 14 * (1 if i % 2 else -1)), (1.75, -6), (2.1, 3), (2.5, 0))
    pops = [1.3, 1.55, 1.8]
    cracks = [0.85, 1.0, 1.15]
    for i in range(3):
        e, c = "egg%d" % i, "chick%d" % i
        # Wobbles grow until the shell cracks, then a jolt.
        w = [(0, 0)]
        t, amp, k = 0.1 + 0.07 * i, 4.0, 0
        while t < pops[i] - 0.12:
            w.append((t, amp * (1 if k % 2 == 0 else -1)))
            t += 0.11
            amp = min(amp + 2.2, 15)
            k += 1
        w.append((pops[i] - 0.04, 0))
        h.rotate(e, *w)
        h.scale(e, (0, 1, 1), (pops[i] - 0.12, 1, 1), (pops[i] - 0.04, 1.12, 0.88), (pops[i] + 0.06, 0.94, 1.06), (pops[i] + 0.2, 1, 1))
        h.show("egg%d" % i, (0, "egg"), (cracks[i], "cracked"), (pops[i], None))
        p = pops[i]
        h.show(c, (0, None), (p, "body"))
        h.show(c + "WingL", (0, None), (p, "wing"))
        h.show(c + "WingR", (0, None), (p, "wing"))
        # Pops up out of its shell, stretches, settles.
        h.translate(c, (0, 0, -0.12), (p, 0, -0.12, L), (p + 0.12, 0, 0.06), (p + 0.24, 0, -0.02), (p + 0.34, 0, 0), (3.0, 0, 0))
        stretch = [(0, 0.8, 0.8), (p, 0.8, 0.8, L), (p + 0.12, 0.9, 1.15), (p + 0.24, 1.1, 0.9), (p + 0.36, 1, 1)]
        # Cheeps: the beak opens, the chick stretches, a note rises.
        cheeps = [p + 0.45 + 0.42 * n + 0.07 * i for n in range(3) if p + 0.45 + 0.42 * n + 0.07 * i < 2.7]
        beak = [(0, None), (p, "closed")]
        for t in cheeps:
            beak += [(t, "open"), (t + 0.16, "closed")]
        h.show(c + "Beak", *beak)
        wl, wr = [(0, 0)], [(0, 0)]
        for t in [p + 0.05] + cheeps:
            wl += [(t, 0), (t + 0.06, -45), (t + 0.12, 0), (t + 0.18, -35), (t + 0.24, 0)]
            wr += [(t, 0), (t + 0.06, 45), (t + 0.12, 0), (t + 0.18, 35), (t + 0.24, 0)]
        h.rotate(c + "WingL", *wl)
        h.rotate(c + "WingR", *wr)
        for t in cheeps:
            stretch += [(t, 1, 1), (t + 0.08, 0.94, 1.1), (t + 0.2, 1.02, 0.98), (t + 0.3, 1, 1)]
        h.scale(c, *(stretch + [(3.0, 1, 1)]))
        # Head tilts between cheeps make them look at one another.
        tilt = [(-8, 6), (6, -6), (8, -5)][i]
        h.rotate(c, (0, 0), (p + 0.4, 0), (p + 0.55, tilt[0]), (2.5, tilt[1]), (2.8, 0), (3.0, 0))
        h.show("cap%d" % i, (0, None), (p, "cap"))
        if i == 1:
            # The middle chick keeps its shell top as a hat.
            h.translate("cap1", (0, 0, -0.1), (p, 0, -0.1, L), (p + 0.15, 0.0, 0.25), (p + 0.33, 0.0, 0.06), (p + 0.42, 0, 0.1),
                        (p + 0.52, 0, 0.06), (3.0, 0, 0.06))
            h.rotate("cap1", (0, 0), (p, 0, L), (p + 0.15, 25), (p + 0.33, -12), (p + 0.45, 15), (p + 0.55, 12), (3.0, 12))
        else:
            side = -1 if i == 0 else 1
            h.translate("cap%d" % i, (0, 0, -0.1), (p, 0, -0.1, L), (p + 0.18, side * 0.2, 0.3, "linear"), (p + 0.45, side * 0.45, -0.05),
                        (p + 0.6, side * 0.5, -0.1))
            h.rotate("cap%d" % i, (0, 0), (p, 0, L), (p + 0.6, side * 300, L))
            h.color("cap%d" % i, (0, WHITE), (p + 0.35, WHITE), (p + 0.6, "#FFFFFF00"))
    for n, (t0, dx) in enumerate([(1.85, -0.1), (2.2, 0.12)]):
        b = "note%d" % n
        h.show(b, (0, None), (t0, "note"), (t0 + 0.7, None))
        h.translate(b, (0, 0, 0), (t0, 0, 0, L), (t0 + 0.7, dx, 0.45, L))
        h.rotate(b, (0, 0), (t0, -10), (t0 + 0.35, 12), (t0 + 0.7, -6))
        h.scale(b, (0, 0.4, 0.4), (t0, 0.4, 0.4), (t0 + 0.15, 1.15, 1.15), (t0 + 0.3, 1, 1))
        h.color(b, (0, WHITE), (t0 + 0.45, WHITE), (t0 + 0.7, "#FFFFFF00"))
    # The tree is glad too: a blink and a little hop of the crown.
    h.show("eyes", (0, "open"), (1.95, "closed"), (2.35, "open"))
    h.scale("crown", (0, 1, 1), (1.9, 1, 1), (2.05, 1.04, 0.97), (2.25, 0.98, 1.03), (2.45, 1, 1))
    return sk, art


def hermite(keys, t):
    """Smooth values through keys [(time, v0, v1, ...)], flat at both ends."""
    if t <= keys[0][0]:
        return list(keys[0][1:])
    if t >= keys[-1][0]:
        return list(keys[-1][1:])
    for i in range(len(keys) - 1):
        if keys[i][0] <= t <= keys[i + 1][0]:
            break
    def slope(j, c):
        if j == 0 or j == len(keys) - 1:
            return 0.0
        return (keys[j + 1][c] - keys[j - 1][c]) / (keys[j + 1][0] - keys[j - 1][0])
    t0, t1 = keys[i][0], keys[i + 1][0]
    h = t1 - t0
    u = (t - t0) / h
    h00, h10, h01, h11 = 2 * u ** 3 - 3 * u ** 2 + 1, u ** 3 - 2 * u ** 2 + u, -2 * u ** 3 + 3 * u ** 2, u ** 3 - u ** 2
    return [h00 * keys[i][c] + h10 * h * slope(i, c) + h01 * keys[i + 1][c] + h11 * h * slope(i + 1, c)
            for c in range(1, len(keys[0]))]


def kite():
    sk = Skeleton("kite")
    art = Art("kite")
    K0 = (1.6, 4.2)     # where the kite flies, at the crossing of its sticks
    TILT = -12          # leaning into the wind
    A = (0.06, 0.4)     # where the string leaves the reel
    SEGMENTS = 4
    TAIL, TAIL_LEN = 5, 0.25
    STEP = 1 / 15

    sk.bone("root")
    sk.bone("stake", "root")
    sk.bone("reel", "stake", x=0.0, y=0.3)
    for i in range(SEGMENTS):
        sk.bone("string%d" % i, "root")
    sk.bone("fly", "root", x=K0[0], y=K0[1])
    sk.bone("kite", "fly", rotation=TILT)
    sk.bone("tail0", "kite", y=-0.72)
    for i in range(1, TAIL):
        sk.bone("tail%d" % i, "tail%d" % (i - 1), x=TAIL_LEN)

    sk.slot("shadow", "root", {"shadow": {"type": "ellipse", "size": [0.5, 0.1], "color": "#00000022"}})
    stake = [poly([(-0.06, 0.0), (-0.055, 0.34), (0.055, 0.34), (0.06, 0.0)], WOOD, DARK, 0.035),
             ellipse(0, 0.34, 0.055, 0.02, WOOD_DARK),
             poly([(-0.16, 0.0), (-0.1, 0.06), (-0.05, 0.0)], GRASS, GRASS_DARK, 0.025),
             poly([(0.04, 0.0), (0.11, 0.09), (0.16, 0.0)], GRASS, GRASS_DARK, 0.025)]
    sk.slot("stake", "stake", {"stake": art.sprite("stake", (-0.2, -0.03, 0.2, 0.38), stake)})
    reel = [circle(0, 0, 0.15, RED, DARK, 0.035), circle(0, 0, 0.105, "#FFF1C9", DARK, 0.025),
            circle(0, 0, 0.075, "#F2E2B3"), circle(0, 0, 0.035, RED, DARK, 0.02),
            line([(0.0, 0.0), (0.12, -0.1)], DARK, 0.03), circle(0.12, -0.1, 0.035, YELLOW, DARK, 0.02)]
    sk.slot("reel", "reel", {"reel": art.sprite("reel", (-0.18, -0.18, 0.18, 0.18), reel)})
    for i in range(SEGMENTS):
        sk.slot("string%d" % i, "string%d" % i,
                {"string": {"type": "roundedRect", "size": [1.02, 0.03], "cornerRadius": 0.015, "x": 0.5, "color": DARK}})

    # Tail: ribbon pieces with a bow at the end of each.
    bows = [PINK, YELLOW, WATER, ORANGE, PURPLE]
    ribbon = {"type": "roundedRect", "size": [TAIL_LEN + 0.02, 0.035], "cornerRadius": 0.0175, "x": TAIL_LEN / 2, "color": DARK}
    for i in range(TAIL):
        bow = art.sprite("bow%d" % i, (-0.14, -0.1, 0.14, 0.1),
                         [poly([(0, 0), (-0.12, 0.08), (-0.12, -0.08)], bows[i], DARK, 0.03),
                          poly([(0, 0), (0.12, 0.08), (0.12, -0.08)], bows[i], DARK, 0.03), circle(0, 0, 0.032, bows[i], DARK, 0.025)],
                         x=TAIL_LEN, rotation=90)
        sk.slot("ribbon%d" % i, "tail%d" % i, {"ribbon": ribbon})
        sk.slot("bow%d" % i, "tail%d" % i, {"bow": bow})

    top, right, bottom, left = (0, 0.52), (0.45, 0.0), (0, -0.72), (-0.45, 0.0)
    body = [poly([top, (0, 0), left], RED), poly([top, right, (0, 0)], YELLOW),
            poly([left, (0, 0), bottom], WATER), poly([(0, 0), right, bottom], PURPLE),
            # The sticks stop short of the face.
            line([top, (0, 0.13)], WOOD_DARK, 0.035), line([(0, -0.22), bottom], WOOD_DARK, 0.035),
            line([left, (-0.27, 0)], WOOD_DARK, 0.035), line([(0.27, 0), right], WOOD_DARK, 0.035),
            poly([top, right, bottom, left], None, DARK, LINE),
            ellipse(-0.19, -0.1, 0.055, 0.032, PINK), ellipse(0.19, -0.1, 0.055, 0.032, "#FF7FA0"),
            path("M-0.08 -0.12 Q0 -0.2 0.08 -0.12", None, DARK, 0.035)]
    sk.slot("kite", "kite", {"kite": art.sprite("kite", (-0.5, -0.77, 0.5, 0.57), body)})
    sk.slot("eyes", "kite", {
        "open": art.sprite("eyes", (-0.2, -0.08, 0.2, 0.12), eye(-0.11, 0.02, 0.052) + eye(0.11, 0.02, 0.052)),
        "happy": art.sprite("eyesHappy", (-0.2, -0.08, 0.2, 0.12),
                            [path("M-0.16 0.0 Q-0.11 0.08 -0.06 0.0", None, DARK, 0.035), path("M0.06 0.0 Q0.11 0.08 0.16 0.0", None, DARK, 0.035)]),
        "closed": art.sprite("eyesClosed", (-0.2, -0.08, 0.2, 0.12),
                             [path("M-0.16 0.02 Q-0.11 -0.02 -0.06 0.02", None, DARK, 0.035), path("M0.06 0.02 Q0.11 -0.02 0.16 0.02", None, DARK, 0.035)])})

    def idle_motion(t):
        u = 2 * math.pi * t / 2.0
        return (0.14 * math.sin(u), 0.07 * math.sin(2 * u)), TILT - 6 * math.sin(u)

    def pose_of(motion, t, duration):
        """Bone values at t: kite offset and turn, string pieces, tail angles."""
        (dx, dy), turn = motion(t)
        dt = 0.02
        (ax, ay), _ = motion(max(t - dt, 0))
        (bx, by), _ = motion(min(t + dt, duration))
        vx, vy = (bx - ax) / (2 * dt), (by - ay) / (2 * dt)
        B = (K0[0] + dx, K0[1] + dy)
        # String: a curve from the reel to the kite, bowed by the wind, slack when the kite is near.
        L = math.hypot(B[0] - A[0], B[1] - A[1])
        L0 = math.hypot(K0[0] - A[0], K0[1] - A[1])
        sag = min(0.28 * (L0 / L) ** 2, 0.9) + 0.05 * math.sin(2 * math.pi * t)
        nx, ny = (B[1] - A[1]) / L, -(B[0] - A[0]) / L
        C = ((A[0] + B[0]) / 2 + nx * sag, (A[1] + B[1]) / 2 + ny * sag)
        pts = [A] + quad(A, C, B, SEGMENTS)
        pieces = []
        for i in range(SEGMENTS):
            p, q = pts[i], pts[i + 1]
            pieces.append((p[0], p[1], math.degrees(math.atan2(q[1] - p[1], q[0] - p[0])), math.hypot(q[0] - p[0], q[1] - p[1])))
        # Tail: streams with the wind and away from where the kite is going, waving along its length.
        world = []
        for i in range(TAIL):
            wx, wy = 0.45 - 0.35 * vx, -1.0 - 0.35 * vy
            base = math.degrees(math.atan2(wy, wx))
            world.append(base + 16 * math.sin(2 * math.pi * (t / 0.5 - 0.18 * i)) * (0.5 + 0.15 * i))
        return (dx, dy), turn, pieces, world

    idle_pose0 = pose_of(idle_motion, 0.0, 2.0)

    def unwrap(angles):
        out = [angles[0]]
        for a in angles[1:]:
            while a - out[-1] > 180:
                a -= 360
            while a - out[-1] < -180:
                a += 360
            out.append(a)
        return out

    def build(name, duration, motion, end_blend):
        a = sk.anim(name, duration)
        n = round(duration / STEP)
        times = [duration * i / n for i in range(n + 1)]
        poses = [pose_of(motion, t, duration) for t in times]
        if end_blend:
            # The tail and string settle into the idle's first pose.
            for k, t in enumerate(times):
                w = ease((t - (duration - end_blend)) / end_blend)
                off, turn, pieces, world = poses[k]
                _, _, p0, w0 = idle_pose0
                pieces = [tuple(x + (y - x) * w for x, y in zip(pc, pc0)) for pc, pc0 in zip(pieces, p0)]
                world = [x + (y - x) * w for x, y in zip(world, w0)]
                poses[k] = (off, turn, pieces, world)
        _, turn0, pieces0, world0 = idle_pose0
        a._bone("fly", "translate", [key(t, L, x=p[0][0], y=p[0][1]) for t, p in zip(times, poses)])
        a._bone("kite", "rotate", [key(t, L, angle=p[1] - TILT) for t, p in zip(times, poses)])
        for i in range(SEGMENTS):
            b = "string%d" % i
            ang = unwrap([p[2][i][2] for p in poses])
            a._bone(b, "translate", [key(t, L, x=p[2][i][0] - pieces0[i][0], y=p[2][i][1] - pieces0[i][1]) for t, p in zip(times, poses)])
            a._bone(b, "rotate", [key(t, L, angle=g - pieces0[i][2]) for t, g in zip(times, ang)])
            a._bone(b, "scale", [key(t, L, x=p[2][i][3] / pieces0[i][3], y=1) for t, p in zip(times, poses)])
        for i in range(TAIL):
            # Tail bones turn relative to their parent: the first to the kite, the rest to the one before.
            rel = []
            for p in poses:
                parent = p[1] if i == 0 else p[3][i - 1]
                rel.append(p[3][i] - parent)
            rel0 = world0[i] - (turn0 if i == 0 else world0[i - 1])
            rel = unwrap(rel)
            a._bone("tail%d" % i, "rotate", [key(t, L, angle=r - rel0) for t, r in zip(times, rel)])
        return a

    # Setup pose: the idle's first frame.
    _, turn0, pieces0, world0 = idle_pose0
    for b in sk.bones:
        if b["name"].startswith("string"):
            i = int(b["name"][6:])
            b.update({"x": r4(pieces0[i][0]), "y": r4(pieces0[i][1]), "rotation": r4(pieces0[i][2]), "scaleX": r4(pieces0[i][3])})
        elif b["name"].startswith("tail"):
            i = int(b["name"][4:])
            b["rotation"] = r4(world0[i] - (turn0 if i == 0 else world0[i - 1]))

    idle = build("idle", 2.0, idle_motion, 0)
    idle.show("eyes", (0, "open"), (1.3, "closed"), (1.42, "open"))

    def loop_motion(t):
        R = 0.75
        phi = 2 * math.pi * ease((t - 0.15) / 1.6)
        return (R * (1 - math.cos(phi)), R * math.sin(phi)), TILT - math.degrees(phi)
    lp = build("loop", 2.0, loop_motion, 0.3)

    zig_keys = [(0, 0, 0, 0), (0.35, 0.75, 0.35, -38), (0.72, -0.6, 0.65, 38), (1.1, 0.65, 0.85, -38), (1.45, -0.35, 0.45, 30),
                (1.8, 0, 0, 0), (2.0, 0, 0, 0)]
    def zig_motion(t):
        dx, dy, turn = hermite(zig_keys, t)
        return (dx, dy), TILT + turn
    zg = build("zigzag", 2.0, zig_motion, 0.3)

    dive_keys = [(0, 0, 0, 0), (0.2, 0.2, 0.22, -60), (0.4, 0.45, 0.05, -160), (0.75, 0.5, -1.6, -185), (0.95, 0.15, -2.3, -262),
                 (1.15, -0.35, -1.8, -330), (1.5, -0.3, -0.5, -360), (1.8, 0, 0, -360), (2.0, 0, 0, -360)]
    def dive_motion(t):
        dx, dy, turn = hermite(dive_keys, t)
        return (dx, dy), TILT + turn
    dv = build("dive", 2.0, dive_motion, 0.3)

    for a in (lp, zg, dv):
        a.show("eyes", (0, "open"), (0.2, "happy"), (1.75, "open"))
        a.rotate("reel", (0, 0), (0.2, 0, E), (1.8, -720, E), (2.0, -720))
    return sk, art


SAND, SAND_DARK, SAND_LIGHT = "#F4D58D", "#E2B866", "#FCE7B4"


def crenels(x0, x1, y, n, h):
    """The top edge of a castle wall: n teeth between x0 and x1, from right to left."""
    pts = []
    w = (x1 - x0) / (2 * n - 1)
    for k in range(2 * n - 1):
        xa, xb = x1 - k * w, x1 - (k + 1) * w
        top = y + (h if k % 2 == 0 else 0)
        pts += [(xa, top), (xb, top)]
    return pts


def sandpit():
    sk = Skeleton("sandpit")
    art = Art("sandpit")
    W = 3.0
    sk.bone("root")
    sk.bone("frame", "root")
    sk.bone("hole", "frame", x=-0.55, y=0.36)
    sk.bone("castle", "frame", x=0.3, y=0.28, sx=1.3, sy=1.3)
    sk.bone("towerL", "castle", x=-0.27, y=0.1)
    sk.bone("towerR", "castle", x=0.27, y=0.1)
    sk.bone("keep", "castle", y=0.14)
    sk.bone("flag", "keep", y=0.5)
    sk.bone("bucket", "frame", x=1.05, y=0.27)
    sk.bone("spade", "frame", x=-1.08, y=0.36, rotation=-18)
    for i in range(6):
        sk.bone("grain%d" % i, "hole")
    for i, (x, y) in enumerate([(-0.95, 0.42), (0.05, 0.45), (0.7, 0.38), (0.35, 1.05), (-0.05, 0.95), (0.75, 0.85)]):
        sk.bone("sparkle%d" % i, "frame", x=x, y=y)

    sk.slot("shadow", "root", {"shadow": {"type": "ellipse", "size": [W + 0.3, 0.22], "y": 0.02, "color": "#00000020"}})
    # Back board, sand, side boards.
    back = [rect(-1.46, 0.44, 2.92, 0.18, 0.06, WOOD_DARK, DARK, LINE), line([(-1.3, 0.56), (-0.4, 0.56)], "#86582F", 0.03),
            line([(0.3, 0.57), (1.2, 0.57)], "#86582F", 0.03)]
    sk.slot("back", "frame", {"back": art.sprite("back", (-1.5, 0.4, 1.5, 0.66), back)})
    sand_top = [(-1.42, 0.47)] + quad((-1.42, 0.47), (-1.0, 0.55), (-0.4, 0.5)) + quad((-0.4, 0.5), (0.3, 0.46), (0.8, 0.52)) \
        + quad((0.8, 0.52), (1.2, 0.56), (1.42, 0.48))
    sand = [poly(sand_top + [(1.42, 0.1), (-1.42, 0.1)], SAND), line(sand_top, SAND_DARK, 0.035)]
    rng = random.Random(3)
    for _ in range(30):
        x, y = rng.uniform(-1.35, 1.35), rng.uniform(0.24, 0.45)
        sand.append(circle(x, y, rng.uniform(0.01, 0.018), SAND_DARK))
    for x, y, r in [(-1.0, 0.45, 0.1), (0.85, 0.46, 0.09), (-0.1, 0.33, 0.12)]:
        sand.append(ellipse(x, y, r * 1.6, r * 0.35, SAND_LIGHT))
    sk.slot("sand", "frame", {"sand": art.sprite("sand", (-1.46, 0.06, 1.46, 0.6), sand)})
    hole = [ellipse(0, 0, 0.3, 0.085, "#C99A4A", DARK, 0.03), ellipse(0, -0.012, 0.24, 0.06, "#A97B35")]
    sk.slot("hole", "hole", {"hole": art.sprite("hole", (-0.33, -0.11, 0.33, 0.11), hole)}, shown=False)

    # The castle: each part hidden in the setup pose, grown by the animations.
    wall = dict(fill=SAND, stroke=DARK, width=0.035)
    flag = [line([(0, -0.3), (0, 0.22)], WOOD_DARK, 0.03), poly([(0.015, 0.22), (0.22, 0.15), (0.015, 0.08)], RED, DARK, 0.025),
            circle(0, 0.23, 0.022, YELLOW, DARK, 0.015)]
    sk.slot("flag", "flag", {"flag": art.sprite("flag", (-0.05, -0.33, 0.25, 0.27), flag)}, shown=False)
    keep = [poly([(-0.14, 0.0), (0.14, 0.0), (0.16, 0.5)] + crenels(-0.16, 0.16, 0.5, 3, 0.07) + [(-0.16, 0.5)], **wall),
            path("M-0.045 0.3 L-0.045 0.36 Q0 0.42 0.045 0.36 L0.045 0.3 Z", "#A97B35", DARK, 0.02),
            line([(-0.12, 0.18), (0.12, 0.18)], SAND_DARK, 0.025)]
    sk.slot("keep", "keep", {"keep": art.sprite("keep", (-0.2, -0.03, 0.2, 0.6), keep)}, shown=False)
    tower = lambda: [poly([(-0.1, 0.0), (0.1, 0.0), (0.11, 0.3)] + crenels(-0.11, 0.11, 0.3, 2, 0.06) + [(-0.11, 0.3)], **wall),
                     path("M-0.03 0.17 L-0.03 0.21 Q0 0.25 0.03 0.21 L0.03 0.17 Z", "#A97B35", DARK, 0.018)]
    sk.slot("towerL", "towerL", {"tower": art.sprite("towerL", (-0.15, -0.03, 0.15, 0.4), tower())}, shown=False)
    sk.slot("towerR", "towerR", {"tower": art.sprite("towerR", (-0.15, -0.03, 0.15, 0.4), tower())}, shown=False)
    base = [poly([(-0.38, 0.0), (0.38, 0.0), (0.38, 0.22)] + crenels(-0.38, 0.38, 0.22, 5, 0.05) + [(-0.38, 0.22)], **wall),
            path("M-0.07 0.0 L-0.07 0.1 Q0 0.18 0.07 0.1 L0.07 0.0 Z", "#A97B35", DARK, 0.025),
            line([(-0.34, 0.07), (-0.14, 0.07)], SAND_DARK, 0.025), line([(0.14, 0.09), (0.33, 0.09)], SAND_DARK, 0.025),
            circle(-0.24, 0.15, 0.02, "#FF8FAB"), circle(0.25, 0.15, 0.02, WATER)]
    sk.slot("base", "castle", {"base": art.sprite("base", (-0.42, -0.04, 0.42, 0.3), base)}, shown=False)

    # Bucket and spade.
    bucket = [path("M-0.16 0.34 Q0 0.58 0.16 0.34", None, DARK, 0.03),
              poly([(-0.13, 0.0), (0.13, 0.0), (0.18, 0.36), (-0.18, 0.36)], RED, DARK, LINE),
              poly([(-0.175, 0.3), (0.175, 0.3), (0.18, 0.36), (-0.18, 0.36)], YELLOW, DARK, 0.03),
              ellipse(0, 0.36, 0.18, 0.035, "#E8505B", DARK, 0.03),
              star(0.0, 0.15, 0.07, 0.03)]
    bucket[-1] = poly(bucket[-1], WHITE)
    sk.slot("bucket", "bucket", {"bucket": art.sprite("bucket", (-0.22, -0.04, 0.22, 0.52), bucket)})
    spade = [rect(-0.035, 0.12, 0.07, 0.5, 0.03, WATER, DARK, 0.035), rect(-0.09, 0.6, 0.18, 0.08, 0.04, YELLOW, DARK, 0.035),
             path("M-0.13 0.16 L0.13 0.16 L0.12 -0.06 Q0 -0.18 -0.12 -0.06 Z", YELLOW, DARK, 0.04),
             line([(0, 0.12), (0, -0.05)], "#E0B020", 0.03)]
    sk.slot("spade", "spade", {"spade": art.sprite("spade", (-0.16, -0.17, 0.16, 0.71), spade)})
    sk.slot("mound", "frame", {"mound": art.sprite("mound", (-1.38, 0.2, -0.82, 0.38), [
        ellipse(-1.1, 0.28, 0.24, 0.06, SAND, SAND_DARK, 0.03), ellipse(-1.16, 0.295, 0.09, 0.02, SAND_LIGHT)])})
    grain = art.sprite("grain", (-0.09, -0.07, 0.09, 0.07), [circle(-0.02, 0, 0.05, SAND, DARK, 0.022), circle(0.045, 0.015, 0.03, SAND, DARK, 0.02),
                                                         circle(0.0, -0.035, 0.022, SAND_DARK)])
    for i in range(6):
        sk.slot("grain%d" % i, "grain%d" % i, {"grain": grain}, shown=False)

    # Front board with corner posts.
    front = [rect(-1.5, 0.0, 3.0, 0.24, 0.07, WOOD, DARK, LINE), line([(-1.3, 0.12), (-0.5, 0.12)], WOOD_DARK, 0.03),
             line([(0.1, 0.1), (1.25, 0.1)], WOOD_DARK, 0.03)]
    for x in (-1.42, 1.42):
        front.append(rect(x - 0.1, -0.02, 0.2, 0.34, 0.07, WOOD_DARK, DARK, LINE))
        front.append(circle(x, 0.25, 0.025, "#86582F"))
    for x in (-0.7, 0.0, 0.7):
        front.append(circle(x, 0.17, 0.02, "#86582F"))
    sk.slot("front", "frame", {"front": art.sprite("front", (-1.56, -0.06, 1.56, 0.4), front)})
    twinkle = art.sprite("sparkle", (-0.1, -0.1, 0.1, 0.1), [poly(star(0, 0, 0.09, 0.03, 4), WHITE, "#FFD93D", 0.02)])
    for i in range(6):
        sk.slot("sparkle%d" % i, "sparkle%d" % i, {"sparkle": twinkle}, shown=False)

    def twinkles(a, items, duration):
        for name, t0, length in items:
            a.scale(name, (0, 0, 0), (t0, 0, 0), (t0 + length / 2, 1, 1), (t0 + length, 0, 0), (duration, 0, 0))
            a.rotate(name, (0, 0), (t0, 0), (t0 + length, 90, L), (duration, 90))

    idle = sk.anim("idle", 2.0)
    twinkles(idle, [("sparkle0", 0.1, 0.6), ("sparkle1", 0.8, 0.6), ("sparkle2", 1.3, 0.6)], 2.0)
    for i in range(3):
        idle.show("sparkle%d" % i, (0, "sparkle"))
    sway(idle, "spade", 2.0, 4)
    idle.rotate("bucket", (0, 0), (1.2, 0), (1.3, 4), (1.42, -3), (1.54, 1.5), (1.66, 0), (2.0, 0))

    # Dig: the spade hops to the hole and throws two scoops of sand; the hole grows.
    d = sk.anim("dig", 1.5)
    d.translate("spade", (0, 0, 0), (0.2, 0.25, 0.35), (0.32, 0.5, 0.05, L), (0.45, 0.52, 0.2), (0.65, 0.5, 0.1, L),
                (0.75, 0.52, 0.0, L), (0.9, 0.54, 0.2), (1.1, 0.3, 0.3), (1.3, 0.0, 0.0), (1.38, 0, -0.03), (1.5, 0, 0))
    d.rotate("spade", (0, 0), (0.2, -10), (0.32, 12), (0.45, 45), (0.55, 30), (0.75, 12), (0.9, 45), (1.1, 10), (1.3, 0), (1.5, 0))
    d.show("hole", (0, None), (0.32, "hole"))
    d.scale("hole", (0, 0.3, 0.3), (0.32, 0.35, 0.35), (0.45, 0.7, 0.7), (0.55, 0.62, 0.62), (0.8, 0.65, 0.65), (0.95, 1.05, 1.05),
            (1.1, 1, 1))
    d.scale("frame", (0, 1, 1), (0.32, 1, 1), (0.38, 1.01, 0.97), (0.48, 1, 1), (0.75, 1, 1), (0.81, 1.01, 0.97), (0.92, 1, 1))
    rng = random.Random(21)
    for i in range(6):
        t0 = 0.42 if i < 3 else 0.88
        side = -1 if i % 2 else 1
        dx, h = side * rng.uniform(0.3, 0.7), rng.uniform(0.45, 0.75)
        g = "grain%d" % i
        d.show(g, (0, None), (t0, "grain"), (t0 + 0.5, None))
        keys = [(0, 0, 0)]
        for k in range(6):
            u = k / 5
            keys.append((t0 + 0.5 * u, dx * u, 4 * h * u * (1 - u) + 0.05, L))
        d.translate(g, *keys)
        d.rotate(g, (0, 0), (t0, 0), (t0 + 0.5, side * -260, L))
        d.scale(g, (0, 1, 1), (t0, 0.6, 0.6), (t0 + 0.12, 1.3, 1.3), (t0 + 0.5, 0.8, 0.8))
    twinkles(d, [("sparkle0", 0.1, 0.5)], 1.5)
    d.show("sparkle0", (0, "sparkle"))

    # Build: the bucket pours, then the castle rises out of the sand part by part.
    b = sk.anim("build", 1.5)
    b.show("hole", (0, "hole"))
    b.rotate("bucket", (0, 0), (0.15, 12), (0.4, 28), (0.55, 28), (0.7, -6), (0.85, 3), (1.0, 0))
    b.translate("bucket", (0, 0, 0), (0.15, -0.05, 0.18), (0.4, -0.12, 0.25), (0.55, -0.12, 0.25), (0.7, 0, 0), (0.8, 0, 0.04),
                (0.9, 0, 0))
    for slot, name, t0, bone in (("base", "base", 0.1, "castle"), ("towerL", "tower", 0.45, "towerL"), ("towerR", "tower", 0.6, "towerR"),
                                 ("keep", "keep", 0.8, "keep")):
        b.show(slot, (0, None), (t0, name))
        b.scale(bone, (0, 0.3, 0.0), (t0, 0.3, 0.0, L), (t0 + 0.18, 1.12, 1.2), (t0 + 0.3, 0.95, 0.92), (t0 + 0.42, 1, 1))
    b.scale("frame", (0, 1, 1), (1.2, 1, 1), (1.28, 1.01, 0.98), (1.38, 1, 1))
    rng = random.Random(8)
    for i in range(6):
        t0 = 0.12 + 0.16 * i
        side = -1 if i % 2 else 1
        g = "grain%d" % i
        b.show(g, (0, None), (t0, "grain"), (t0 + 0.4, None))
        start = (0.83 + side * 0.3, -0.05)
        keys = [(0, start[0], start[1])]
        for k in range(5):
            u = k / 4
            keys.append((t0 + 0.4 * u, start[0] + side * 0.35 * u, start[1] + 1.2 * 0.25 * u * (1 - u) * 4 * 0.5, L))
        b.translate(g, *keys)
        b.scale(g, (0, 0.8, 0.8), (t0, 0.8, 0.8), (t0 + 0.4, 0.4, 0.4))

    # Flag: it pops out of the keep's top and waves; stars twinkle.
    f = sk.anim("flag", 1.0)
    for slot, name in (("hole", "hole"), ("base", "base"), ("towerL", "tower"), ("towerR", "tower"), ("keep", "keep")):
        f.show(slot, (0, name))
    f.show("flag", (0, None), (0.05, "flag"))
    f.translate("flag", (0, 0, -0.3), (0.05, 0, -0.3, L), (0.25, 0, 0.06), (0.36, 0, -0.02), (0.46, 0, 0))
    f.rotate("flag", (0, 0), (0.25, -8), (0.5, 6), (0.75, -3), (1.0, 0))
    f.scale("flag", (0, 1, 1), (0.5, 1, 1), (0.62, 0.8, 1), (0.74, 1.05, 1), (0.86, 0.9, 1), (1.0, 1, 1))
    f.scale("keep", (0, 1, 1), (0.2, 1.06, 0.94), (0.34, 0.97, 1.04), (0.46, 1, 1))
    for i, t0 in ((3, 0.25), (4, 0.4), (5, 0.5)):
        f.show("sparkle%d" % i, (0, None), (t0, "sparkle"), (t0 + 0.5, None))
    twinkles(f, [("sparkle3", 0.25, 0.5), ("sparkle4", 0.4, 0.5), ("sparkle5", 0.5, 0.5)], 1.0)
    return sk, art


SOIL, SOIL_LIGHT, SOIL_DARK = "#9C6B3F", "#B7844F", "#7A5230"

# x, stem length, petal colour, petal shape, petal count, centre colour, sway phase
FLOWERS = [(-1.0, 0.72, RED, "round", 5, YELLOW, 0.0),
           (-0.5, 0.98, YELLOW, "daisy", 12, ORANGE, 0.55),
           (0.0, 1.15, PURPLE, "pointed", 6, YELLOW, 0.25),
           (0.5, 0.9, PINK, "heart", 5, "#FFF1A8", 0.75),
           (1.0, 0.68, ORANGE, "round", 8, "#FFE066", 0.4)]
FLOWER_BASE = 0.2
IDLE_SWAY = 4.0


def petals(shape, n, colour, r):
    out = []
    light = {RED: "#FF9494", YELLOW: "#FFE98A", PURPLE: "#BBA4FA", PINK: "#FFB8CB", ORANGE: "#FFC07F"}[colour]
    for k in range(n):
        a = 90 + 360 * k / n
        c, sn = math.cos(math.radians(a)), math.sin(math.radians(a))
        if shape == "round":
            out.append(circle(r * 0.62 * c, r * 0.62 * sn, r * (0.5 if n == 5 else 0.36), colour, DARK, 0.03))
        elif shape == "daisy":
            out.append(ellipse(r * 0.6 * c, r * 0.6 * sn, r * 0.42, r * 0.13, colour, DARK, 0.025, angle=a))
        elif shape == "pointed":
            tip, side = (r * c, r * sn), r * 0.33
            pc, ps = math.cos(math.radians(a + 90)), math.sin(math.radians(a + 90))
            out.append(path("M0 0 Q%s %s %s %s Q%s %s 0 0 Z" % (
                fmt3(r * 0.55 * c + side * pc), fmt3(r * 0.55 * sn + side * ps), fmt3(tip[0]), fmt3(tip[1]),
                fmt3(r * 0.55 * c - side * pc), fmt3(r * 0.55 * sn - side * ps)), colour, DARK, 0.03))
        elif shape == "heart":
            for off in (-14, 14):
                b = math.radians(a + off)
                out.append(circle(r * 0.62 * math.cos(b), r * 0.62 * math.sin(b), r * 0.3, colour, DARK, 0.03))
    # Lighter inner parts, over the outlines where petals overlap.
    for k in range(n):
        a = math.radians(90 + 360 * k / n)
        if shape in ("round", "heart"):
            out.append(circle(r * 0.6 * math.cos(a), r * 0.6 * math.sin(a), r * 0.16, light))
        elif shape == "pointed":
            out.append(ellipse(r * 0.5 * math.cos(a), r * 0.5 * math.sin(a), r * 0.2, r * 0.08, light, angle=math.degrees(a)))
    return out


def flowerbed():
    sk = Skeleton("flowerbed")
    art = Art("flowerbed")
    sk.bone("root")
    sk.slot("shadow", "root", {"shadow": {"type": "ellipse", "size": [2.9, 0.3], "y": 0.04, "color": "#00000020"}})
    for i, (x, length, colour, shape, n, centre, ph) in enumerate(FLOWERS):
        lean = (x * 4)
        sk.bone("stem%d" % i, "root", x=x, y=FLOWER_BASE, rotation=-lean)
        sk.bone("head%d" % i, "stem%d" % i, y=length, rotation=lean)
        sk.bone("petals%d" % i, "head%d" % i)
        sk.bone("pollen%d" % i, "head%d" % i, y=0.15)
    soil = [path("M-1.35 0.08 Q-1.38 0.34 -0.9 0.4 Q0 0.5 0.9 0.4 Q1.38 0.34 1.35 0.08 Q0 -0.06 -1.35 0.08 Z", SOIL, DARK, LINE)]
    rng = random.Random(17)
    for _ in range(14):
        x, y = rng.uniform(-1.1, 1.1), rng.uniform(0.1, 0.34)
        soil.append(ellipse(x, y, rng.uniform(0.04, 0.07), rng.uniform(0.02, 0.03), rng.choice([SOIL_LIGHT, SOIL_DARK])))
    sk.slot("soilBack", "root", {"soil": art.sprite("soil", (-1.42, -0.05, 1.42, 0.5), soil)})
    for i, (x, length, colour, shape, n, centre, ph) in enumerate(FLOWERS):
        stem = [path("M0 -0.04 Q0.05 %s 0 %s" % (fmt3(length * 0.5), fmt3(length)), None, GRASS_DARK, 0.075),
                path("M0 -0.04 Q0.05 %s 0 %s" % (fmt3(length * 0.5), fmt3(length)), None, GRASS, 0.035)]
        leaf_y = length * 0.35
        stem += [path("M0.02 %s Q0.18 %s 0.3 %s Q0.2 %s 0.02 %s Z" % (fmt3(leaf_y), fmt3(leaf_y + 0.14), fmt3(leaf_y + 0.12),
                                                                      fmt3(leaf_y - 0.02), fmt3(leaf_y)), GRASS, GRASS_DARK, 0.03),
                 path("M0.0 %s Q-0.16 %s -0.26 %s Q-0.16 %s 0.0 %s Z" % (fmt3(leaf_y - 0.12), fmt3(leaf_y + 0.0), fmt3(leaf_y - 0.02),
                                                                          fmt3(leaf_y - 0.16), fmt3(leaf_y - 0.12)), GRASS, GRASS_DARK, 0.03)]
        sk.slot("stem%d" % i, "stem%d" % i, {"stem": art.sprite("stem%d" % i, (-0.3, -0.06, 0.34, length + 0.04), stem)})
        r = 0.27 if i != 2 else 0.31
        sk.slot("petals%d" % i, "petals%d" % i, {"petals": art.sprite("petals%d" % i, (-r - 0.03, -r - 0.03, r + 0.03, r + 0.03),
                                                                      petals(shape, n, colour, r))})
        cr = 0.13 if i != 2 else 0.14
        sk.slot("centre%d" % i, "head%d" % i, {"centre": art.sprite("centre%d" % i, (-cr - 0.02, -cr - 0.02, cr + 0.02, cr + 0.02),
                                                                    [circle(0, 0, cr, centre, DARK, 0.03),
                                                                     ellipse(-cr * 0.62, -cr * 0.28, 0.03, 0.018, PINK),
                                                                     ellipse(cr * 0.62, -cr * 0.28, 0.03, 0.018, PINK),
                                                                     path("M-0.035 -0.045 Q0 -0.08 0.035 -0.045", None, DARK, 0.022)])})
        sk.slot("face%d" % i, "head%d" % i, {
            "open": art.sprite("eyes%d" % i, (-0.09, -0.03, 0.09, 0.07), eye(-0.045, 0.02, 0.024) + eye(0.045, 0.02, 0.024)),
            "happy": art.sprite("eyesHappy%d" % i, (-0.09, -0.03, 0.09, 0.07),
                                [path("M-0.07 0.01 Q-0.045 0.05 -0.02 0.01", None, DARK, 0.02),
                                 path("M0.02 0.01 Q0.045 0.05 0.07 0.01", None, DARK, 0.02)])})
    # Front edge of the soil, over the stems' feet, with a few tufts.
    front = [path("M-1.35 0.08 Q-1.3 0.22 -0.9 0.24 Q0 0.3 0.9 0.24 Q1.3 0.22 1.35 0.08 Q0 -0.06 -1.35 0.08 Z", SOIL),
             path("M-1.35 0.08 Q0 -0.06 1.35 0.08", None, DARK, LINE)]
    for _ in range(10):
        x, y = rng.uniform(-1.15, 1.15), rng.uniform(0.06, 0.18)
        front.append(ellipse(x, y, rng.uniform(0.04, 0.07), rng.uniform(0.02, 0.03), rng.choice([SOIL_LIGHT, SOIL_DARK])))
    for gx in (-1.3, -0.25, 0.75, 1.28):
        front.append(poly([(gx - 0.09, 0.06), (gx - 0.07, 0.2), (gx - 0.02, 0.09), (gx + 0.02, 0.24), (gx + 0.05, 0.08), (gx + 0.1, 0.17),
                           (gx + 0.1, 0.05)], GRASS, GRASS_DARK, 0.025))
    sk.slot("soilFront", "root", {"soil": art.sprite("soilFront", (-1.42, -0.05, 1.42, 0.3), front)})
    puff = [circle(x, y, r, hexa(c, 0.95), None) for x, y, r, c in
            [(0, 0, 0.12, YELLOW), (-0.13, 0.05, 0.09, "#FFE98A"), (0.12, 0.07, 0.1, YELLOW), (0.02, 0.15, 0.09, "#FFE98A"),
             (-0.05, -0.1, 0.06, "#FFF3B0"), (0.14, -0.06, 0.05, "#FFF3B0")]]
    puff += [circle(x, y, 0.02, "#F2B51D") for x, y in [(-0.18, 0.16), (0.2, 0.2), (0.25, -0.05), (-0.22, -0.06), (0.0, 0.26)]]
    pollen = art.sprite("pollen", (-0.3, -0.2, 0.3, 0.3), puff)
    for i in range(len(FLOWERS)):
        sk.slot("pollen%d" % i, "pollen%d" % i, {"pollen": pollen}, shown=False)

    # Where the idle starts: the one-shots end there.
    def rest_angle(i):
        return IDLE_SWAY * math.sin(2 * math.pi * FLOWERS[i][6])

    def head_angle(i):
        return 3.0 * math.sin(2 * math.pi * (FLOWERS[i][6] + 0.5))

    idle = sk.anim("idle", 2.5)
    for i, f in enumerate(FLOWERS):
        sway(idle, "stem%d" % i, 2.5, IDLE_SWAY, phase=f[6])
        sway(idle, "head%d" % i, 2.5, 3.0, phase=f[6] + 0.5)
        idle.scale("petals%d" % i, (0, 1, 1), (1.25, 1.04, 1.04), (2.5, 1, 1))
    idle.show("face1", (0, "open"), (1.6, "happy"), (1.75, "open"))
    idle.show("face3", (0, "open"), (0.7, "happy"), (0.85, "open"))

    bl = sk.anim("bloom", 1.5)
    for i, f in enumerate(FLOWERS):
        t = 0.07 * i
        bl.scale("petals%d" % i, (0, 1, 1), (0.12 + t, 0.75, 0.75), (0.38 + t, 1.45, 1.45), (0.52 + t, 1.25, 1.25), (0.66 + t, 1.35, 1.35),
                 (1.1, 1.3, 1.3), (1.5, 1, 1))
        bl.rotate("petals%d" % i, (0, 0), (0.12 + t, -8), (0.6 + t, 25), (1.5, 0))
        bl.scale("head%d" % i, (0, 1, 1), (0.12 + t, 0.9, 0.9), (0.38 + t, 1.12, 1.12), (0.6 + t, 1.05, 1.05), (1.5, 1, 1))
        bl.rotate("stem%d" % i, (0, rest_angle(i)), (0.3 + t, rest_angle(i) * 0.3), (1.5, rest_angle(i)))
        bl.show("face%d" % i, (0, "open"), (0.3 + t, "happy"), (1.25, "open"))
        bl.rotate("head%d" % i, (0, head_angle(i)), (0.38 + t, -6), (0.7 + t, 4), (1.5, head_angle(i)))

    sw = sk.anim("sway", 1.5)
    for i, f in enumerate(FLOWERS):
        d = 1 if i % 2 == 0 else -1
        a0 = rest_angle(i)
        sw.rotate("stem%d" % i, (0, a0), (0.25, 14 * d), (0.5, -12 * d), (0.75, 14 * d), (1.0, -12 * d), (1.25, 6 * d), (1.5, a0))
        sw.rotate("head%d" % i, (0, head_angle(i)), (0.25, -10 * d), (0.5, 10 * d), (0.75, -10 * d), (1.0, 10 * d), (1.25, -4 * d),
                  (1.5, head_angle(i)))
        sw.scale("head%d" % i, (0, 1, 1), (0.125, 1.06, 0.94), (0.25, 1, 1), (0.375, 1.06, 0.94), (0.5, 1, 1), (0.625, 1.06, 0.94),
                 (0.75, 1, 1), (0.875, 1.06, 0.94), (1.0, 1, 1), (1.5, 1, 1))
        sw.show("face%d" % i, (0, "open"), (0.2, "happy"), (1.2, "open"))

    po = sk.anim("pollen", 1.5)
    for i, f in enumerate(FLOWERS):
        t = 0.05 * ((i * 3) % 5)
        po.scale("head%d" % i, (0, 1, 1), (0.15 + t, 1.12, 0.82), (0.3 + t, 0.92, 1.12), (0.45 + t, 1.03, 0.97), (0.6 + t, 1, 1))
        po.rotate("stem%d" % i, (0, rest_angle(i)), (0.15 + t, rest_angle(i)), (0.3 + t, rest_angle(i) - 5), (0.5 + t, rest_angle(i) + 3),
                  (1.5, rest_angle(i)))
        b = "pollen%d" % i
        po.show(b, (0, None), (0.27 + t, "pollen"), (1.3, None))
        po.scale(b, (0, 0.2, 0.2), (0.27 + t, 0.2, 0.2), (0.5 + t, 1.1, 1.1), (1.3, 1.6, 1.6))
        po.translate(b, (0, 0, 0), (0.27 + t, 0, 0), (1.3, 0.1 * (i - 2) * 0.5 + 0.08, 0.55))
        po.rotate(b, (0, 0), (0.27 + t, 0), (1.3, 25 * (1 if i % 2 else -1)))
        po.color(b, (0, WHITE), (0.8, WHITE), (1.3, "#FFFFFF00"))
        po.show("face%d" % i, (0, "open"), (0.15 + t, "happy"), (1.1, "open"))
        po.rotate("head%d" % i, (0, head_angle(i)), (0.3 + t, head_angle(i) + 6), (0.6 + t, head_angle(i) - 3), (1.5, head_angle(i)))
    return sk, art


# The butterfly rests on top of the middle flower.
BUTTERFLY_REST = (0.0, FLOWER_BASE + FLOWERS[2][1] + 0.3)


def butterfly():
    sk = Skeleton("butterfly")
    art = Art("butterfly")
    sk.bone("root")
    sk.bone("fly", "root")
    sk.bone("body", "fly", y=0.1)
    sk.bone("wingL", "body", x=-0.02, y=0.02)
    sk.bone("wingR", "body", x=0.02, y=0.02, sx=-1)
    sk.bone("antennae", "body", y=0.12)

    wing = [path("M0 0.02 Q-0.1 0.24 -0.22 0.2 Q-0.3 0.14 -0.2 0.02 Z", PINK, DARK, 0.03),
            path("M0 -0.0 Q-0.2 -0.02 -0.17 -0.12 Q-0.1 -0.2 0 -0.04 Z", PURPLE, DARK, 0.03),
            circle(-0.17, 0.14, 0.035, WHITE), circle(-0.1, 0.1, 0.02, YELLOW), circle(-0.11, -0.09, 0.022, YELLOW)]
    wing_att = art.sprite("wing", (-0.28, -0.19, 0.02, 0.26), wing)
    sk.slot("wingL", "wingL", {"wing": wing_att})
    sk.slot("wingR", "wingR", {"wing": wing_att})
    sk.slot("antennae", "antennae", {"antennae": art.sprite("antennae", (-0.1, -0.02, 0.1, 0.15), [
        path("M-0.015 0.0 Q-0.03 0.08 -0.07 0.1", None, DARK, 0.018), path("M0.015 0.0 Q0.03 0.08 0.07 0.1", None, DARK, 0.018),
        circle(-0.07, 0.1, 0.018, DARK), circle(0.07, 0.1, 0.018, DARK)])})
    body = [ellipse(0, -0.03, 0.035, 0.1, DARK), circle(0, 0.085, 0.05, "#5A5680", DARK, 0.02),
            ellipse(-0.025, 0.065, 0.012, 0.008, PINK), ellipse(0.025, 0.065, 0.012, 0.008, PINK)]
    body += eye(-0.018, 0.092, 0.011) + eye(0.018, 0.092, 0.011)
    sk.slot("body", "body", {"body": art.sprite("body", (-0.06, -0.14, 0.06, 0.14), body)})

    FOLD, OPEN, SHUT = 0.45, 1.0, 0.22
    HOVER = (0.05, 0.25)

    def flaps(t0, t1, half=0.08, end_open=False):
        """Wing beats between t0 and t1: open first, or, with end_open, open last (counted back from t1)."""
        n = int((t1 - t0) / half + 1e-6)
        if end_open:
            return [(t1 - half * k, OPEN if k % 2 == 0 else SHUT) for k in range(n, -1, -1)]
        return [(t0 + half * k, OPEN if k % 2 == 0 else SHUT) for k in range(n + 1)]

    def wings(a, keys):
        a.scale("wingL", *[(t, v, 1, E) for t, v in keys])
        a.scale("wingR", *[(t, v, 1, E) for t, v in keys])

    def along(a, keys, duration, tilt=12):
        a.sampled("fly", "translate", lambda t: hermite(keys, t)[:2], 0, duration)
        def lean(t):
            # Into the way it flies; upright where it takes off and where it hovers to land.
            dt = 0.03
            x0 = hermite(keys, max(t - dt, 0))[0]
            x1 = hermite(keys, min(t + dt, duration))[0]
            upright = ease(t / 0.15) * ease((duration - t) / 0.2)
            return max(-20, min(20, -(x1 - x0) / (2 * dt) * tilt)) * upright
        a.sampled("body", "rotate", lean, 0, duration)

    # Rest: comes down from a hover, folds its wings and holds.
    r = sk.anim("rest", 1.0)
    r.translate("fly", (0, HOVER[0], HOVER[1]), (0.55, 0.0, 0.02), (0.65, 0, -0.015), (0.8, 0, 0))
    keys = flaps(0, 0.56) + [(0.75, OPEN), (0.9, FOLD)]
    wings(r, keys)
    r.rotate("antennae", (0, 0), (0.7, 0), (0.8, 10), (0.9, -6), (1.0, 0))
    r.scale("body", (0, 1, 1), (0.55, 1, 1), (0.65, 1.1, 0.9), (0.8, 1, 1))

    fl = sk.anim("flutter", 2.0)
    path_keys = [(0, 0, 0), (0.25, 0.15, 0.35), (0.55, 0.75, 0.6), (0.85, 0.55, 1.05), (1.15, -0.2, 0.95), (1.45, -0.55, 0.55),
                 (1.75, -0.15, 0.3), (2.0, HOVER[0], HOVER[1])]
    along(fl, path_keys, 2.0)
    wings(fl, [(0, FOLD), (0.1, OPEN)] + flaps(0.18, 2.0, end_open=True))

    lo = sk.anim("loop", 2.0)
    loop_keys = [(0, 0, 0), (0.2, 0.1, 0.35)]
    for k in range(1, 8):
        th = math.radians(90 - 360 * k / 8)
        loop_keys.append((0.2 + 1.5 * k / 8, 1.6 * math.cos(th), -0.5 + 0.85 * math.sin(th)))
    loop_keys += [(1.85, 0.2, 0.42), (2.0, HOVER[0], HOVER[1])]
    along(lo, loop_keys, 2.0, tilt=6)
    wings(lo, [(0, FOLD), (0.1, OPEN)] + flaps(0.18, 2.0, end_open=True))
    lo.scale("body", (0, 1, 1), (0.95, 0.92, 0.92), (1.5, 1, 1))
    return sk, art


def booth():
    sk = Skeleton("booth")
    art = Art("booth")
    HALF = 0.9           # half the width
    RAIL = 1.78          # the curtain hangs from here
    OPEN = 0.26          # a gathered curtain's share of its closed width
    CURTAIN_W = 0.92     # each half, closed: they overlap in the middle
    sk.bone("root")
    sk.bone("booth", "root")
    sk.bone("curtainL", "booth", x=-0.87, y=RAIL, sx=OPEN)
    sk.bone("curtainR", "booth", x=0.87, y=RAIL, sx=-OPEN)
    sk.bone("topFlag", "booth", x=0.02, y=2.4)
    bunting = [(-0.62, 1.7), (-0.31, 1.63), (0.0, 1.61), (0.31, 1.63), (0.62, 1.7)]
    for i, (x, y) in enumerate(bunting):
        sk.bone("pennant%d" % i, "booth", x=x, y=y)
    for i in range(8):
        sk.bone("star%d" % i, "booth", y=1.0)
    for i, (x, y) in enumerate([(-0.45, 1.15), (0.4, 0.6), (0.15, 1.45), (-0.3, 0.35)]):
        sk.bone("sparkle%d" % i, "booth", x=x, y=y)

    sk.slot("shadow", "root", {"shadow": {"type": "ellipse", "size": [2.1, 0.26], "y": 0.0, "color": "#00000022"}})
    sk.slot("rug", "booth", {"rug": art.sprite("rug", (-0.72, -0.09, 0.72, 0.06), [
        ellipse(0, -0.02, 0.68, 0.05, "#FFB8CB", DARK, 0.03), ellipse(0, -0.02, 0.5, 0.028, "#FFD6E1")])})
    # Inside the top of the tent: only above the bird's head, so an open booth never hides it.
    sk.slot("inside", "booth", {"inside": art.sprite("inside", (-0.82, 1.42, 0.82, 1.82), [
        path("M-0.8 1.8 L0.8 1.8 L0.8 1.55 Q0 1.42 -0.8 1.55 Z", "#B04A6E")])})
    stripes_w = 0.05
    for side in (-1, 1):
        x0 = side * HALF
        x1 = side * (HALF - 0.16)
        lo, hi = min(x0, x1), max(x0, x1)
        panel = [rect(lo, -0.02, hi - lo, 1.86, 0.04, WHITE, DARK, 0.035)]
        n = 12
        for k in range(n):
            y = -0.02 + 1.86 * (k + 0.25) / n
            panel.append(poly([(lo + 0.018, y), (hi - 0.018, y + 0.06), (hi - 0.018, y + 0.12), (lo + 0.018, y + 0.06)], PINK))
        panel.append(rect(lo, -0.02, hi - lo, 1.86, 0.04, None, DARK, 0.035))
        name = "panelL" if side < 0 else "panelR"
        sk.slot(name, "booth", {"panel": art.sprite(name, (lo - 0.03, -0.05, hi + 0.03, 1.87), panel)})

    # A curtain half, drawn from its rail outwards (x 0 .. CURTAIN_W) and down.
    folds = 6
    hem = [(CURTAIN_W, -RAIL - 0.01)]
    for k in range(folds * 2 + 1):
        x = CURTAIN_W * (1 - k / (folds * 2))
        hem.append((x, -RAIL - (0.04 if k % 2 else 0.005)))
    curtain = [poly([(0, 0.02), (CURTAIN_W, 0.02)] + hem + [(0, -RAIL)], PURPLE)]
    for k in range(folds):
        x = CURTAIN_W * (k + 0.5) / folds
        curtain.append(path("M%s 0.0 Q%s %s %s %s" % (fmt3(x), fmt3(x + 0.03), fmt3(-RAIL / 2), fmt3(x), fmt3(-RAIL + 0.02)),
                            None, "#B9A3FA", 0.05))
        curtain.append(path("M%s 0.0 L%s %s" % (fmt3(x - 0.07), fmt3(x - 0.07), fmt3(-RAIL + 0.05)), None, "#8566E8", 0.025))
    curtain.append(rect(0, -RAIL + 0.06, CURTAIN_W, 0.07, 0, YELLOW))
    curtain.append(poly([(0, 0.02), (CURTAIN_W, 0.02)] + hem + [(0, -RAIL)], None, DARK, LINE))
    curtain_att = art.sprite("curtain", (-0.03, -RAIL - 0.07, CURTAIN_W + 0.03, 0.05), curtain)
    sk.slot("curtainL", "curtainL", {"curtain": curtain_att})
    sk.slot("curtainR", "curtainR", {"curtain": curtain_att})
    twinkle = art.sprite("sparkle", (-0.12, -0.12, 0.12, 0.12), [poly(star(0, 0, 0.11, 0.035, 4), WHITE, YELLOW, 0.025)])
    for i in range(4):
        sk.slot("sparkle%d" % i, "sparkle%d" % i, {"sparkle": twinkle}, shown=False)

    # Valance with scallops, then a striped dome with a knob and a little flag.
    val_top, val_bottom = 2.0, 1.76
    scallops = 7
    val = []
    w = 2 * (HALF + 0.06) / scallops
    for k in range(scallops):
        x0 = -(HALF + 0.06) + k * w
        colour = RED if k % 2 == 0 else WHITE
        val.append(path("M%s %s L%s %s L%s %s Q%s %s %s %s Z" % (
            fmt3(x0), fmt3(val_top), fmt3(x0 + w), fmt3(val_top), fmt3(x0 + w), fmt3(val_bottom + 0.04),
            fmt3(x0 + w / 2), fmt3(val_bottom - 0.1), fmt3(x0), fmt3(val_bottom + 0.04)), colour, DARK, 0.035))
    val.append(rect(-(HALF + 0.08), val_top - 0.06, 2 * (HALF + 0.08), 0.1, 0.04, YELLOW, DARK, 0.035))
    sk.slot("valance", "booth", {"valance": art.sprite("valance", (-HALF - 0.12, val_bottom - 0.1, HALF + 0.12, val_top + 0.07), val)})
    roof = []
    segs = 6
    peak = (0, 2.27)
    base_y = val_top + 0.02
    for k in range(segs):
        xa = -(HALF + 0.02) + 2 * (HALF + 0.02) * k / segs
        xb = -(HALF + 0.02) + 2 * (HALF + 0.02) * (k + 1) / segs
        pts = [(xa, base_y)]
        pts += quad((xa, base_y), (xa * 0.75, base_y + 0.28), peak, 8)
        pts += quad(peak, (xb * 0.75, base_y + 0.28), (xb, base_y), 8)
        roof.append(poly(pts, WHITE if k % 2 else RED))
    outline = [(-(HALF + 0.02), base_y)] + quad((-(HALF + 0.02), base_y), (-(HALF + 0.02) * 0.9, base_y + 0.3), peak, 12) \
        + quad(peak, ((HALF + 0.02) * 0.9, base_y + 0.3), (HALF + 0.02, base_y), 12)
    roof.append(poly(outline, None, DARK, LINE))
    roof += [line([(0.02, 2.26), (0.02, 2.44)], WOOD_DARK, 0.03), circle(0.0, 2.28, 0.055, YELLOW, DARK, 0.03)]
    sk.slot("roof", "booth", {"roof": art.sprite("roof", (-HALF - 0.06, base_y - 0.04, HALF + 0.06, 2.46), roof)})
    sk.slot("topFlag", "topFlag", {"flag": art.sprite("topFlag", (-0.02, -0.12, 0.26, 0.04),
                                                      [poly([(0.0, 0.02), (0.24, -0.04), (0.0, -0.1)], YELLOW, DARK, 0.025)])})
    # Bunting under the valance, well above the bird's head.
    string = [(-0.8, 1.76)]
    for x, y in bunting:
        string.append((x, y))
    string.append((0.8, 1.76))
    sk.slot("bunting", "booth", {"bunting": art.sprite("bunting", (-0.84, 1.56, 0.84, 1.8), [
        path("M-0.8 1.76 Q-0.4 1.6 0 1.6 Q0.4 1.6 0.8 1.76", None, DARK, 0.022)])})
    colours = [YELLOW, WATER, ORANGE, GRASS, PINK]
    for i, c in enumerate(colours):
        sk.slot("pennant%d" % i, "pennant%d" % i, {"pennant": art.sprite("pennant%d" % i, (-0.08, -0.17, 0.08, 0.02), [
            poly([(-0.065, 0.0), (0.065, 0.0), (0.0, -0.15)], c, DARK, 0.025)])})
    star_att = art.sprite("star", (-0.13, -0.13, 0.13, 0.13), [poly(star(0, 0, 0.12, 0.055, 5), YELLOW, DARK, 0.025),
                                                              circle(-0.02, 0.02, 0.02, WHITE)])
    for i in range(8):
        sk.slot("star%d" % i, "star%d" % i, {"star": star_att}, shown=False)

    def flags(a, duration, strength=1.0):
        for i in range(5):
            sway(a, "pennant%d" % i, duration / round(duration / 0.625), 9 * strength, phase=0.17 * i)
        n = round(duration / 0.25)
        keys = []
        for k in range(n + 1):
            t = duration * k / n
            keys.append((t, 1.0 if k % 2 == 0 else 0.8, 1.0))
        a.scale("topFlag", *keys)
        sway(a, "topFlag", duration / round(duration / 1.25), 6, phase=0.1)

    idle = sk.anim("idle", 2.5)
    flags(idle, 2.5)
    idle.scale("curtainL", (0, 1, 1), (1.25, 1.06, 1), (2.5, 1, 1))
    idle.scale("curtainR", (0, 1, 1), (1.25, 1.06, 1), (2.5, 1, 1))
    idle.show("sparkle2", (0, "sparkle"))
    idle.scale("sparkle2", (0, 0, 0), (0.8, 0, 0), (1.05, 0.8, 0.8), (1.3, 0, 0), (2.5, 0, 0))

    ch = sk.anim("change", 2.4)
    flags(ch, 2.4)
    closed = 1 / OPEN
    for c in ("curtainL", "curtainR"):
        # Shut by 0.35 s (a closed curtain covers the whole doorway), open from 1.9 s.
        ch.scale(c, (0, 1, 1), (0.28, closed * 1.04, 1), (0.35, closed, 1), (1.9, closed, 1), (2.13, 0.9, 1), (2.24, 1.04, 1),
                 (2.4, 1, 1))
    shake = [(0, 0), (0.35, 0, L)]
    t, k = 0.42, 0
    while t < 1.82:
        shake.append((t, 2.5 if k % 2 == 0 else -2.5))
        t += 0.1
        k += 1
    shake += [(1.88, 0), (2.4, 0)]
    ch.rotate("booth", *shake)
    ch.scale("booth", (0, 1, 1), (0.35, 1, 1), (0.42, 1.03, 0.97), (0.52, 1, 1), (1.15, 1, 1), (1.22, 1.06, 0.94), (1.32, 0.97, 1.04),
             (1.45, 1, 1), (1.86, 1, 1), (1.92, 1.04, 0.96), (2.05, 0.98, 1.03), (2.22, 1, 1), (2.4, 1, 1))
    for i, t0 in enumerate([0.45, 0.75, 1.05, 1.35]):
        b = "sparkle%d" % i
        ch.show(b, (0, None), (t0, "sparkle"), (t0 + 0.5, None))
        ch.scale(b, (0, 0, 0), (t0, 0, 0), (t0 + 0.25, 1.1, 1.1), (t0 + 0.5, 0, 0))
        ch.rotate(b, (0, 0), (t0, 0), (t0 + 0.5, 90, L))
    ch.show("sparkle2", (0, None), (1.05, "sparkle"), (1.55, None), (2.4, "sparkle"))
    # The burst as the curtain opens.
    for i in range(8):
        b = "star%d" % i
        ang = math.radians(90 + 45 * i + 12)
        dist = 0.95 + 0.15 * (i % 3)
        t0 = 1.92 + 0.02 * (i % 3)
        ch.show(b, (0, None), (t0, "star"), (2.38, None))
        ch.translate(b, (0, 0, 0), (t0, 0, 0, L), (t0 + 0.3, dist * math.cos(ang), dist * math.sin(ang) * 0.85), (2.38, dist * 1.1 * math.cos(ang),
                     dist * 1.1 * math.sin(ang) * 0.85 - 0.05))
        ch.scale(b, (0, 0.2, 0.2), (t0, 0.2, 0.2), (t0 + 0.15, 1.3, 1.3), (2.38, 0.5, 0.5))
        ch.rotate(b, (0, 0), (t0, 0), (2.38, 200 * (1 if i % 2 else -1), L))
        ch.color(b, (0, WHITE), (2.2, WHITE), (2.38, "#FFFFFF00"))
    return sk, art


OBJECTS = [nesttree, kite, ball, sandpit, flowerbed, butterfly, booth]


def main():
    random.seed(7)
    for make in OBJECTS:
        sk, art = make()
        art.write()
        sk.write()
    sound_cues.apply()  # the sounds keyed to moments of the animations


if __name__ == "__main__":
    main()
