#!/usr/bin/env python3
"""Draws the City's art: the seven entrance buildings (skeletons with an "idle" and an
"interactive" loop), the decorations, lights and enter-button art of each entrance, the menu
buttons, the panel and the transition covers, and the street prefab. Writes
content/skeletons/city/<name>.json, content/art/city/**, content/prefabs/city/Street.json and
content/art/city/MANIFEST.md (sizes and anchors of everything, for placing it).

Standard library only, and seeded, so running it again writes the same files.
World units: +y up, +x right. A building's origin is the middle of its front where it meets
the pavement. SVG parts are drawn in world units and wrapped so the file has y down at 100
pixels a unit (skeleton parts and decorations: natural size = size in the world). Street
scenery is written at 0.8 of its drawing size and scaled back by its objects, as the Park's.

Run from anywhere: python3 scripts/make-city.py
"""

import importlib.util
import json
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("park_objects_1", os.path.join(HERE, "make-park-objects-1.py"))
p1 = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(p1)

# The drawing and keying helpers the Park's objects use.
ROOT, PX = p1.ROOT, p1.PX
r4, num, fmt, rgba, P = p1.r4, p1.num, p1.fmt, p1.rgba, p1.P
_place, circle, ellipse, _curve = p1._place, p1.circle, p1.ellipse, p1._curve
Animation, sample = p1.Animation, p1.sample
ART_DENSITY = 0.8  # street scenery only; see make-park-scenery.py
UP = round(1 / ART_DENSITY, 5)

rng = random.Random(20261225)


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(int(round(x + (y - x) * t)) for x, y in zip(ca, cb))


def write_file(rel, text):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)


# --- palette shared by everything ----------------------------------------------------------

DARK = "#3D3B5C"
LINE = 0.05  # outline width of buildings
WHITE = "#FFFFFF"
SHADOW = "#3D3B5C2E"
GLASS = "#A9DDF5"
LIT = "#FFE08A"
RED, PINK, YELLOW, ORANGE = "#FF6B6B", "#FF8FAB", "#FFD93D", "#FF9F43"
BLUE, GREEN, PURPLE = "#4DA3FF", "#58C26B", "#9B7BF7"
LEAF, LEAF_DARK, LEAF_LIGHT = "#6CC35E", "#4A9A4C", "#8FDB7E"
WOOD, WOOD_DARK = "#C98B52", "#9C6B3F"


# --- SVG -------------------------------------------------------------------------------------

class Svg:
    """An SVG drawn in world units (y up) inside the box (x0, y0)-(x1, y1); `density` scales the
    file's natural size against its drawing."""

    def __init__(self, x0, y0, x1, y1, density=1.0):
        self.box = (x0, y0, x1, y1)
        self.density = density
        self.items = []

    def add(self, text):
        self.items.append(text)
        return self

    @staticmethod
    def style(fill, stroke=None, width=None, opacity=None, extra=""):
        s = ' fill="%s"' % fill if fill else ' fill="none"'
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, fmt(width))
        if opacity is not None:
            s += ' opacity="%s"' % fmt(opacity)
        return s + extra

    def path(self, d, fill, stroke=None, width=None, opacity=None):
        return self.add('<path d="%s"%s/>' % (d, self.style(fill, stroke, width, opacity)))

    def line(self, points, color, width, opacity=None):
        return self.path(P("M", *[q for p in points for q in (p, "L")][:-1]), None, color, width, opacity)

    def poly(self, points, fill, stroke=None, width=None, opacity=None):
        pts = " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)
        return self.add('<polygon points="%s"%s/>' % (pts, self.style(fill, stroke, width, opacity)))

    def circle(self, cx, cy, radius, fill, stroke=None, width=None, opacity=None):
        return self.add('<circle cx="%s" cy="%s" r="%s"%s/>' % (fmt(cx), fmt(cy), fmt(radius),
                                                               self.style(fill, stroke, width, opacity)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, width=None, opacity=None, rotation=0):
        extra = ' transform="rotate(%s %s %s)"' % (fmt(rotation), fmt(cx), fmt(cy)) if rotation else ""
        return self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
            fmt(cx), fmt(cy), fmt(rx), fmt(ry), self.style(fill, stroke, width, opacity, extra)))

    def rect(self, x, y, w, h, fill, rx=0, stroke=None, width=None, opacity=None, rotation=0):
        """A rectangle from its lower left corner (x, y)."""
        extra = ""
        if rotation:
            extra = ' transform="rotate(%s %s %s)"' % (fmt(rotation), fmt(x + w / 2), fmt(y + h / 2))
        return self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (
            fmt(x), fmt(y), fmt(w), fmt(h), fmt(rx), self.style(fill, stroke, width, opacity, extra)))

    def crect(self, cx, cy, w, h, fill, rx=0, stroke=None, width=None, opacity=None, rotation=0):
        return self.rect(cx - w / 2, cy - h / 2, w, h, fill, rx, stroke, width, opacity, rotation)

    def text(self):
        x0, y0, x1, y1 = self.box
        w, h = (x1 - x0) * PX, (y1 - y0) * PX
        dw, dh = math.ceil(w * self.density - 1e-6), math.ceil(h * self.density - 1e-6)
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s">\n' % (
            dw, dh, fmt(w), fmt(h))
        group = '<g transform="translate(%s %s) scale(%s %s)">\n' % (fmt(-x0 * PX), fmt(y1 * PX), PX, -PX)
        return head + group + "\n".join("  " + i for i in self.items) + "\n</g>\n</svg>\n"

    def size(self):
        x0, y0, x1, y1 = self.box
        return x1 - x0, y1 - y0

    def attachment(self, content_path):
        x0, y0, x1, y1 = self.box
        d = {"type": "sprite", "path": content_path, "size": [num(x1 - x0), num(y1 - y0)]}
        return _place(d, (x0 + x1) / 2, (y0 + y1) / 2, 0, None)


def star_points(outer, inner, n=5, turn=90, cx=0, cy=0):
    pts = []
    for i in range(2 * n):
        a = math.radians(turn + i * 180.0 / n)
        rad = outer if i % 2 == 0 else inner
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return pts


def arc_points(cx, cy, rx, ry, a0, a1, steps=12):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def smooth_closed(points):
    """A closed path through the midpoints of `points`, bending softly at each point."""
    n = len(points)
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
            for i in range(n)]
    parts = ["M", mids[-1]]
    for i in range(n):
        parts += ["Q", points[i], mids[i]]
    parts.append("Z")
    return P(*parts)


def cloud_path(cx, cy, w, h, bumps=5):
    """A flat cloud: a row of round bumps over a flat-ish bottom."""
    pts = []
    for i in range(bumps + 1):
        t = i / bumps
        x = cx - w / 2 + w * t
        lift = math.sin(math.pi * t) * h * 0.55 + h * 0.35
        pts.append((x, cy + lift))
        if i < bumps:
            pts.append((x + w / bumps / 2, cy + lift + h * 0.28))
    pts += [(cx + w / 2 + h * 0.1, cy), (cx + w / 2 - h * 0.2, cy - h * 0.45),
            (cx - w / 2 + h * 0.2, cy - h * 0.45), (cx - w / 2 - h * 0.1, cy)]
    return smooth_closed(pts)


# --- attachments -----------------------------------------------------------------------------

# --- skeletons -------------------------------------------------------------------------------

class Skeleton(p1.Skeleton):
    """The Park objects' skeleton writer, for content/art/city/ and content/skeletons/city/."""

    def __init__(self, name):
        super().__init__(name, folder="city")
        self.notes = {}  # for the manifest: what sits where

    def part(self, slot_name, bone, svg, color=None):
        """A slot showing one SVG part of the same name."""
        return self.slot(slot_name, bone, {slot_name: self.svg(slot_name, svg)}, color=color)


# --- key helpers -------------------------------------------------------------------------------

def wave(duration, amp, cycles=1, phase=0.0, base=0.0, steps_per_cycle=8):
    """A sine about `base` that loops over `duration` (phase in cycles)."""
    return sample(duration, lambda t: base + amp * math.sin(2 * math.pi * (cycles * t / duration + phase)),
                  int(steps_per_cycle * cycles))


def wave2(duration, ax, ay, cycles=1, phase=0.0, bx=0.0, by=0.0, steps_per_cycle=8):
    """Two sines in step (x and y), for translate and scale keys."""
    def fn(t):
        s = math.sin(2 * math.pi * (cycles * t / duration + phase))
        return bx + ax * s, by + ay * s
    return sample(duration, fn, int(steps_per_cycle * cycles))




def rise(duration, period, phase, height, drift, grow, steps=6):
    """A puff that rises, grows and fades once per `period` (a whole number of them fill
    `duration`), starting over at the bottom while clear: translate, scale and alpha keys.
    Two keys at one time make the jump back."""
    n = int(round(duration / period))
    shift = (phase % 1.0) * period
    wraps = [round(shift + k * period, 6) for k in range(-1, n + 1) if 0 <= shift + k * period <= duration]
    grid = [duration * k / (n * steps) for k in range(n * steps + 1)]
    times = sorted(set(round(t, 6) for t in grid + wraps))

    def at(s):
        alpha = math.sin(math.pi * s * 1.15) if s < 1 / 1.15 else 0.0
        return (drift * s, height * s), (0.5 + grow * s, 0.5 + grow * s), alpha

    tr, sc, al = [], [], []
    for t in times:
        values = []
        if t in wraps:
            if t > 0:
                values.append(at(1.0))
            if t < duration:
                values.append(at(0.0))
            if t == duration:  # the loop's end: the same as its start
                values.append(at(((0 - shift) / period) % 1.0))
        else:
            values.append(at(((t - shift) / period) % 1.0))
        for (x, y), (a, b), alpha in values:
            for keys, key in ((tr, (t, x, y)), (sc, (t, a, b)), (al, (t, alpha))):
                if not keys or keys[-1] != key:  # a jump in one timeline need not be one in all
                    keys.append(key)
    return tr, sc, al


# --- parts shared by the buildings -----------------------------------------------------------

IDLE, LIVELY = 4.0, 4.0  # loop lengths; every cycle inside divides them


def arch_d(w, h, y0=0.0, x0=0.0):
    """An upright round-topped shape, `w` wide and `h` high, standing on y0."""
    top = arc_points(x0, y0 + h - w / 2, w / 2, w / 2, 180, 0, 10)
    return P("M", (x0 - w / 2, y0), *[q for p in top for q in ("L", p)], "L", (x0 + w / 2, y0), "Z")


def window_pair(sk, key, w, h, frame, shape="rect", lit=LIT, cross=True):
    """A window pane, dark glass and lit, drawn centred: {"<key>": ..., "<key>Lit": ...}."""
    out = {}
    for name, glass in ((key, GLASS), (key + "Lit", lit)):
        s = Svg(-w / 2 - 0.06, -h / 2 - 0.06, w / 2 + 0.06, h / 2 + 0.06)
        if shape == "round":
            s.ellipse(0, 0, w / 2, h / 2, glass, frame, 0.09)
        elif shape == "arch":
            s.path(arch_d(w, h, -h / 2), glass, frame, 0.09)
        else:
            s.crect(0, 0, w, h, glass, 0.08, frame, 0.09)
        shine = WHITE if glass == GLASS else "#FFF6D0"
        s.poly([(-w * 0.38, -h * 0.05), (-w * 0.38, h * 0.3), (-w * 0.1, h * 0.38), (-w * 0.1, h * 0.02)]
               if shape == "rect" else [(-w * 0.3, -h * 0.1), (-w * 0.3, h * 0.22), (-w * 0.08, h * 0.3), (-w * 0.08, -h * 0.02)],
               shine, opacity=0.55)
        if cross:
            s.line([(0, -h / 2), (0, h / 2)], frame, 0.07)
            s.line([(-w / 2, 0), (w / 2, 0)], frame, 0.07)
        if glass != GLASS:
            # a warm lamp inside
            s.circle(w * 0.18, h * 0.12, min(w, h) * 0.12, "#FFF4C2", opacity=0.9)
        out[name] = sk.svg(name, s)
    return out


def at(att, x, y):
    d = dict(att)
    d["x"], d["y"] = num(x), num(y)
    if not d["x"]:
        del d["x"]
    if not d["y"]:
        del d["y"]
    return d


def windows(sk, bone, key, w, h, frame, spots, shape="rect", lit=LIT, cross=True):
    """Window slots named <key>0.. at `spots`; answers their slot names."""
    pair = window_pair(sk, key, w, h, frame, shape, lit, cross)
    names = []
    for i, (x, y) in enumerate(spots):
        n = "%s%d" % (key, i)
        sk.slot(n, bone, {n: at(pair[key], x, y), n + "Lit": at(pair[key + "Lit"], x, y)})
        names.append(n)
    return names


def light_up(anim, names, on=None, off=None):
    """Windows lit from `on` to `off`; with neither, lit throughout (a loop that is lit all
    along does not flicker at its seam)."""
    for n in names:
        if on is None:
            anim.attach(n, [(0, n + "Lit")])
            continue
        keys = [(0, n), (on, n + "Lit")]
        if off is not None:
            keys.append((off, n))
        anim.attach(n, keys)


def doorway(sk, parent, key, cx, w, h, y0=0.0, arch=False):
    """The inside behind a door: dark, or warm while the door is open (slot <key>Way)."""
    inside = {}
    for name, fill in ((key + "Way", "#5B3F52"), (key + "WayLit", "#FFD27A")):
        s = Svg(-w / 2, 0, w / 2, h)
        if arch:
            s.path(arch_d(w, h), fill)
        else:
            s.rect(-w / 2, 0, w, h, fill, 0.06)
        if fill != "#5B3F52":
            s.ellipse(0, 0.05, w * 0.42, 0.12, "#FFF1C4", opacity=0.8)
        inside[name] = at(sk.svg(name, s), cx, y0 + h / 2)
    sk.slot(key + "Way", parent, inside)


def leaf(sk, parent, key, cx, w, h, color, y0=0.0, hinge="left", arch=False, knob=YELLOW, panel=None):
    """A door leaf hung at its hinge on bone <key>: scale x to open it."""
    sign = 1 if hinge == "left" else -1
    b = sk.bone(key, parent, x=cx - sign * w / 2, y=y0)
    s = Svg(-w / 2, 0, w / 2, h)
    if arch:
        s.path(arch_d(w, h), color, DARK, LINE)
    else:
        s.rect(-w / 2, 0, w, h, color, 0.06, DARK, LINE)
    inner = panel or mix(color, WHITE, 0.25)
    s.crect(0, h * 0.32, w * 0.6, h * 0.34, inner, 0.05)
    s.crect(0, h * 0.72 - (w * 0.1 if arch else 0), w * 0.6, h * 0.26, inner, 0.05)
    s.circle(sign * w * 0.32, h * 0.48, 0.07, knob, DARK, 0.03)
    sk.slot(key, b, {key: at(sk.svg(key, s), sign * w / 2, h / 2)})
    return b


def door(sk, parent, key, cx, w, h, color, y0=0.0, hinge="left", arch=False, knob=YELLOW, panel=None):
    """A doorway and its door leaf: answers the leaf's bone."""
    doorway(sk, parent, key, cx, w, h, y0, arch)
    return leaf(sk, parent, key, cx, w, h, color, y0, hinge, arch, knob, panel)


DOOR_AJAR, DOOR_OPEN = 0.6, 0.16  # scale x of a door leaf: half open at the loop's seam, wide open between


def open_door(anim, bone, duration=LIVELY, wide=DOOR_OPEN):
    """Swings from ajar to wide open and back to ajar at the loop's end: the door never
    shuts while the bird is near, and the seam is a still pose."""
    anim.scale(bone, [(0, DOOR_AJAR, 1, "e"), (0.45, wide, 1, "e"), (duration - 0.45, wide, 1, "e"), (duration, DOOR_AJAR, 1)])


def way_lit(anim, key):
    anim.attach(key + "Way", [(0, key + "WayLit")])


def puffs(sk, parent, key, x, y, n=3, size=0.42, color="#FFFFFF"):
    names = []
    for i in range(n):
        b = sk.bone("%s%d" % (key, i), parent, x=x, y=y)
        sk.slot(b, b, {b: circle(size, color=color)}, color="#FFFFFF00")
        names.append(b)
    return names


def puff_keys(anim, names, duration, period, height=1.2, drift=0.35, grow=0.9, alpha=0.85):
    for i, n in enumerate(names):
        tr, sc, al = rise(duration, period, i / len(names), height, drift * (1 if i % 2 == 0 else 0.6), grow)
        anim.translate(n, tr)
        anim.scale(n, sc)
        anim.color(n, [(k[0], rgba(WHITE, k[1] * alpha)) for k in al])


def breathe(anim, bone, duration, cycles, amount):
    """A squash and stretch about the base: lively buildings bob."""
    anim.scale(bone, sample(duration, lambda t: (1 - amount * 0.5 * math.sin(2 * math.pi * cycles * t / duration) ** 2,
                                                 1 + amount * math.sin(2 * math.pi * cycles * t / duration) ** 2),
                            int(8 * cycles)))


def shadow(sk, w):
    sk.slot("shadow", "root", {"shadow": ellipse(w, 0.34, y=0.02, color=SHADOW)})


# --- the buildings -----------------------------------------------------------------------------
# Each answers its skeleton; sk.notes holds what the manifest says of it.

def make_cafe():
    sk = Skeleton("cafe")
    CREAM, CREAM_D, BROWN, BROWN_D, COCOA = "#FFF1D6", "#F1D9B0", "#8B5A3C", "#6E4630", "#C9773F"
    sk.bone("root")
    shadow(sk, 6.6)
    body = sk.bone("body")
    s = Svg(-3.15, -0.05, 3.15, 4.85)
    s.rect(1.45, 3.9, 0.6, 0.85, BROWN, 0.06, DARK, LINE)           # chimney
    s.rect(1.35, 4.6, 0.8, 0.18, BROWN_D, 0.05, DARK, LINE)
    s.poly([(-2.75, 3.75), (2.75, 3.75), (2.4, 4.4), (-2.4, 4.4)], BROWN_D, DARK, LINE)  # roof
    for i in range(6):
        x = -2.0 + i * 0.8
        s.rect(x - 0.16, 3.85, 0.32, 0.42, "#8E5B42", 0.12)
    s.rect(-2.8, 0, 5.6, 3.6, CREAM, 0.05, DARK, LINE)              # walls
    s.rect(-2.8, 0, 5.6, 0.35, BROWN, 0.05, DARK, LINE)             # plinth
    s.rect(-3.0, 3.45, 6.0, 0.38, BROWN, 0.12, DARK, LINE)          # cornice
    for x in (-2.55, 2.55):
        s.rect(x - 0.12, 0.35, 0.24, 3.1, CREAM_D)                  # pilasters
    for cx in (-1.55, 1.55):                                        # ground windows' frames
        s.crect(cx, 1.28, 1.55, 1.5, BROWN, 0.1, DARK, LINE)
        s.crect(cx, 0.42, 1.75, 0.16, BROWN_D, 0.05, DARK, 0.04)
    s.crect(0, 1.06, 1.35, 2.12, BROWN, 0.12, DARK, LINE)           # door frame
    for cx in (-1.55, 1.55):                                        # upper windows' boxes
        s.crect(cx, 3.0, 1.05, 0.95, BROWN, 0.08, DARK, LINE)
        s.crect(cx, 2.45, 1.2, 0.22, COCOA, 0.06, DARK, 0.04)
        for k in range(4):
            s.circle(cx - 0.42 + k * 0.28, 2.62, 0.11, (PINK, RED, YELLOW, PINK)[k], DARK, 0.03)
    s.rect(2.78, 3.05, 0.72, 0.09, DARK, 0.04)                       # the sign's bracket
    sk.part("body", body, s)
    sk.notes["body"] = "walls -2.8..2.8 x 0..3.6, cornice to 3.85, roof to 4.4, chimney top (1.75, 4.75)"
    ground = windows(sk, body, "win", 1.35, 1.3, BROWN_D, [(-1.55, 1.28), (1.55, 1.28)])
    upper = windows(sk, body, "up", 0.85, 0.75, BROWN_D, [(-1.55, 3.02), (1.55, 3.02)])
    d = door(sk, body, "door", 0, 1.1, 1.95, COCOA)
    # the striped awning over the windows, hung at its top edge
    aw = sk.bone("awning", body, y=2.6)
    s = Svg(-2.65, -0.62, 2.65, 0.08)
    n = 9
    for i in range(n):
        x0 = -2.55 + 5.1 * i / n
        x1 = -2.55 + 5.1 * (i + 1) / n
        fill = COCOA if i % 2 == 0 else "#FFF6E5"
        s.path(P("M", (x0, 0), "L", (x1, 0), "L", (x1, -0.42), "Q", ((x0 + x1) / 2, -0.62), (x0, -0.42), "Z"), fill)
    s.path(P("M", (-2.55, 0), "L", (2.55, 0), "L", (2.55, -0.42), "L", (-2.55, -0.42), "Z"), None, DARK, LINE)
    s.rect(-2.62, -0.04, 5.24, 0.12, BROWN_D, 0.06)
    sk.part("awning", aw, s)
    # a round cup sign on its bracket
    sg = sk.bone("sign", body, x=3.2, y=3.1)
    s = Svg(-0.5, -1.05, 0.5, 0.05)
    s.line([(-0.22, 0), (-0.22, -0.25)], DARK, 0.04)
    s.line([(0.22, 0), (0.22, -0.25)], DARK, 0.04)
    s.circle(0, -0.62, 0.4, "#FFF6E5", DARK, LINE)
    s.circle(0, -0.62, 0.32, BROWN)
    s.path(P("M", (-0.17, -0.5), "L", (0.13, -0.5), "L", (0.09, -0.82), "L", (-0.13, -0.82), "Z"), WHITE)
    s.path(P("M", (0.12, -0.56), "Q", (0.26, -0.6), (0.11, -0.74)), None, WHITE, 0.05)
    s.path(P("M", (-0.06, -0.36), "Q", (0.02, -0.3), (-0.04, -0.22)), None, WHITE, 0.035)
    sk.part("sign", sg, s)
    steam = puffs(sk, body, "steam", 1.75, 4.8, 3, 0.4)

    idle = sk.animation("idle", IDLE)
    idle.rotate(sg, wave(IDLE, 4, 2))
    idle.scale(aw, wave2(IDLE, 0, 0.03, 2, 0.25, 1, 1))
    puff_keys(idle, steam, IDLE, 2.0, 1.0, 0.3, 0.8, 0.7)
    idle.attach(upper[1], [(0, upper[1]), (1.2, upper[1] + "Lit"), (2.6, upper[1])])
    live = sk.animation("interactive", LIVELY)
    live.rotate(sg, wave(LIVELY, 16, 4))
    live.scale(aw, wave2(LIVELY, 0, 0.12, 8, 0, 1, 1))
    puff_keys(live, steam, LIVELY, 1.0, 1.3, 0.4, 1.0, 0.9)
    light_up(live, ground + upper)
    open_door(live, d)
    way_lit(live, "door")
    breathe(live, body, LIVELY, 4, 0.025)
    sk.notes.update(door=(0, 0, 1.1, 1.95), light=(0, 1.1),
                    parts="awning (top edge at y 2.6) flaps; cup sign at (3.2, 3.1) swings; steam rises from the chimney; windows light")
    return sk


def make_kidgarden():
    sk = Skeleton("kidgarden")
    WALL, ROOF, ROOF_D, TRIM, DOOR = "#FFD93D", "#FF6B6B", "#E04F5F", "#4DA3FF", "#58C26B"
    sk.bone("root")
    shadow(sk, 6.8)
    body = sk.bone("body")
    s = Svg(-3.3, -0.05, 3.3, 4.7)
    s.rect(-2.9, 0, 5.8, 3.1, WALL, 0.08, DARK, LINE)
    s.rect(-2.9, 0, 5.8, 0.4, TRIM, 0.08, DARK, LINE)
    # a roof of rounded red tiles
    s.path(smooth_closed([(-3.25, 2.95), (0, 4.6), (3.25, 2.95), (3.25, 2.85), (-3.25, 2.85)]), ROOF, DARK, LINE)
    for row, y in enumerate((3.15, 3.55, 3.95)):
        half = 2.9 - (y - 2.95) * 1.75
        k = int(half * 2 / 0.55)
        for i in range(k):
            x = -half + 0.3 + i * (2 * half - 0.6) / max(1, k - 1)
            s.circle(x, y, 0.13, ROOF_D)
    s.circle(0, 3.55, 0.42, WHITE, DARK, LINE)                         # the clock face
    s.line([(0, 3.55), (0, 3.8)], DARK, 0.06)
    s.line([(0, 3.55), (0.17, 3.55)], DARK, 0.06)
    # a rainbow over the door
    for i, c in enumerate((RED, ORANGE, YELLOW, GREEN, TRIM, PURPLE)):
        rad = 1.05 - i * 0.1
        s.path(P("M", (-rad, 1.75), *[q for p in arc_points(0, 1.75, rad, rad, 180, 0, 14) for q in ("L", p)]),
               None, c, 0.1)
    s.rect(-0.75, 0, 1.5, 1.95, "#2F7FD9", 0.1, DARK, LINE)           # door frame
    # crayon pickets along the front
    for i, x in enumerate((-2.55, -2.2, 2.2, 2.55)):
        c = (RED, GREEN, TRIM, PURPLE)[i]
        s.poly([(x - 0.13, 0.4), (x + 0.13, 0.4), (x + 0.13, 1.0), (x, 1.22), (x - 0.13, 1.0)], c, DARK, 0.04)
    sk.part("body", body, s)
    round_w = windows(sk, body, "port", 0.95, 0.95, TRIM, [(-1.85, 1.55), (1.85, 1.55)], "round")
    d = door(sk, body, "door", 0, 1.25, 1.8, DOOR, arch=True)
    # a pinwheel on the roof's top
    pw = sk.bone("pinwheel", body, x=0, y=4.95)
    s = Svg(-0.1, -0.9, 0.1, 0.02)
    s.rect(-0.045, -0.9, 0.09, 0.9, DARK, 0.04)
    sk.part("stick", body, s)
    sk.attachments["stick"]["stick"]["y"] = num(4.95 - 0.44)
    s = Svg(-0.55, -0.55, 0.55, 0.55)
    for i, c in enumerate((RED, TRIM, GREEN, YELLOW)):
        a = math.radians(90 * i)
        pts = [(0, 0), (0.5 * math.cos(a), 0.5 * math.sin(a)),
               (0.5 * math.cos(a + math.radians(60)) * 0.9, 0.5 * math.sin(a + math.radians(60)) * 0.9)]
        s.poly(pts, c, DARK, 0.035)
    s.circle(0, 0, 0.07, WHITE, DARK, 0.03)
    sk.part("pinwheel", pw, s)
    # bunting across the front, hung at its middle
    bt = sk.bone("bunting", body, y=2.95)
    s = Svg(-2.8, -0.5, 2.8, 0.06)
    s.path(P("M", (-2.75, 0), "Q", (0, -0.35), (2.75, 0)), None, DARK, 0.035)
    for i in range(11):
        t = (i + 0.5) / 11
        x = -2.75 + 5.5 * t
        y = -0.7 * (1 - t) * t  # on the string's curve
        c = (RED, YELLOW, TRIM, GREEN, PURPLE, ORANGE)[i % 6]
        s.poly([(x - 0.17, y + 0.02), (x + 0.17, y + 0.02), (x, y - 0.34)], c, DARK, 0.03)
    sk.part("bunting", bt, s)

    idle = sk.animation("idle", IDLE)
    idle.rotate(pw, [(0, 0), (IDLE / 4, -90), (IDLE / 2, -180), (3 * IDLE / 4, -270), (IDLE, -360)])
    idle.rotate(bt, wave(IDLE, 1.2, 1))
    idle.attach(round_w[0], [(0, round_w[0]), (2.0, round_w[0] + "Lit"), (3.2, round_w[0])])
    live = sk.animation("interactive", LIVELY)
    live.rotate(pw, [(LIVELY * i / 16, -360 * i / 4) for i in range(17)])
    live.rotate(bt, wave(LIVELY, 3.5, 4))
    live.scale(bt, wave2(LIVELY, 0, 0.1, 4, 0.25, 1, 1))
    light_up(live, round_w)
    open_door(live, d)
    way_lit(live, "door")
    breathe(live, body, LIVELY, 4, 0.03)
    sk.notes.update(door=(0, 0, 1.25, 1.8), light=(0, 1.0),
                    parts="pinwheel on the roof top (0, 4.95) spins; bunting (y 2.95) sways; round windows light")
    return sk


def make_museum():
    sk = Skeleton("museum")
    STONE, STONE_D, STONE_L, ROOFC, DOORC = "#E8E1D3", "#CFC5B2", "#F7F3EA", "#B9AE98", "#7A5A43"
    sk.bone("root")
    shadow(sk, 7.2)
    body = sk.bone("body")
    s = Svg(-3.45, -0.05, 3.45, 4.7)
    for i, (w, h) in enumerate(((6.8, 0.18), (6.4, 0.18), (6.0, 0.18))):   # steps
        s.crect(0, h / 2 + i * 0.18, w, h, STONE_D if i % 2 == 0 else STONE, 0.04, DARK, 0.04)
    s.rect(-2.8, 0.54, 5.6, 2.7, STONE, 0.04, DARK, LINE)
    s.rect(-3.0, 3.2, 6.0, 0.35, STONE_D, 0.08, DARK, LINE)               # architrave
    s.poly([(-3.2, 3.55), (3.2, 3.55), (0, 4.6)], ROOFC, DARK, LINE)       # pediment
    s.poly([(-2.5, 3.7), (2.5, 3.7), (0, 4.35)], STONE_L)
    for x in (-2.45, -1.45, 1.45, 2.45):                                   # columns
        s.rect(x - 0.24, 0.54, 0.48, 2.66, STONE_L, 0.04, DARK, 0.04)
        for k in (-0.1, 0.1):
            s.line([(x + k, 0.75), (x + k, 3.0)], STONE_D, 0.04)
        s.crect(x, 3.12, 0.66, 0.16, STONE_D, 0.04, DARK, 0.04)
        s.crect(x, 0.62, 0.62, 0.16, STONE_D, 0.04, DARK, 0.04)
    s.crect(0, 1.55, 1.75, 2.05, "#5E4535", 0.06, DARK, LINE)             # door frame
    s.crect(0, 2.75, 2.1, 0.28, STONE_D, 0.06, DARK, 0.04)
    sk.part("body", body, s)
    tall = windows(sk, body, "win", 0.48, 1.35, "#8C8270", [(-1.95, 1.75), (1.95, 1.75)], "arch", cross=False)
    rose = windows(sk, body, "rose", 0.6, 0.6, "#8C8270", [(0, 4.0)], "round")
    doorway(sk, body, "door", 0, 1.6, 1.85, 0.54)
    ld = leaf(sk, body, "doorL", -0.4, 0.8, 1.85, DOORC, 0.54, "left")
    rd = leaf(sk, body, "doorR", 0.4, 0.8, 1.85, DOORC, 0.54, "right")
    # a flag on a pole on the pediment
    s = Svg(-0.05, 0, 0.05, 0.95)
    s.rect(-0.035, 0, 0.07, 0.95, DARK, 0.03)
    sk.part("pole", body, s)
    sk.attachments["pole"]["pole"]["y"] = num(4.55 + 0.475)
    fl = sk.bone("flag", body, x=0.03, y=5.38)
    s = Svg(0, -0.42, 0.85, 0.04)
    s.path(P("M", (0, 0), "Q", (0.4, 0.06), (0.8, -0.04), "L", (0.72, -0.2), "L", (0.8, -0.38), "Q", (0.4, -0.3), (0, -0.38), "Z"),
           RED, DARK, 0.035)
    sk.part("flag", fl, s)
    # banners between the columns
    bl = sk.bone("bannerL", body, x=-1.95, y=3.15)
    br = sk.bone("bannerR", body, x=1.95, y=3.15)
    for name, b, c in (("bannerL", bl, BLUE), ("bannerR", br, BLUE)):
        s = Svg(-0.22, -0.68, 0.22, 0.02)
        s.path(P("M", (-0.18, 0), "L", (0.18, 0), "L", (0.18, -0.62), "L", (0, -0.5), "L", (-0.18, -0.62), "Z"), c, DARK, 0.035)
        s.circle(0, -0.25, 0.08, YELLOW)
        sk.part(name, b, s)
    idle = sk.animation("idle", IDLE)
    idle.scale(fl, wave2(IDLE, 0.06, 0.03, 2, 0, 1, 1))
    idle.rotate(fl, wave(IDLE, 3, 2, 0.25))
    idle.rotate(bl, wave(IDLE, 2, 1))
    idle.rotate(br, wave(IDLE, 2, 1, 0.5))
    idle.attach(rose[0], [(0, rose[0]), (2.4, rose[0] + "Lit"), (3.4, rose[0])])
    live = sk.animation("interactive", LIVELY)
    live.scale(fl, wave2(LIVELY, 0.18, 0.1, 8, 0, 1, 1))
    live.rotate(fl, wave(LIVELY, 6, 8, 0.25))
    live.rotate(bl, wave(LIVELY, 7, 4))
    live.rotate(br, wave(LIVELY, 7, 4, 0.5))
    light_up(live, tall + rose)
    open_door(live, ld)
    open_door(live, rd)
    way_lit(live, "door")
    breathe(live, body, LIVELY, 2, 0.02)
    sk.notes.update(door=(0, 0.54, 1.6, 1.85), light=(0, 1.5),
                    parts="double door on the top step (y 0.54); flag on the pediment (pole top (0, 5.4)) flaps; banners sway; windows light")
    return sk


def tree_crown(s, cx, cy, rad, base=LEAF, dark=LEAF_DARK, light=LEAF_LIGHT, fruit=None):
    s.circle(cx, cy, rad, dark, DARK, LINE)
    s.circle(cx - rad * 0.12, cy + rad * 0.1, rad * 0.86, base)
    for dx, dy, rr in ((-0.35, 0.3, 0.22), (0.3, 0.4, 0.18), (0.1, -0.2, 0.2)):
        s.circle(cx + dx * rad, cy + dy * rad, rr * rad, light)
    if fruit:
        for dx, dy in ((-0.5, -0.1), (0.45, 0.05), (0.0, 0.55), (0.25, -0.5), (-0.2, -0.45)):
            s.circle(cx + dx * rad, cy + dy * rad, 0.1, fruit, DARK, 0.025)


def make_park():
    sk = Skeleton("park")
    HEDGE, HEDGE_D, GATE, GATE_D, SIGN = "#58B05A", "#3F8F48", "#2E7D4F", "#1F5E3A", "#7ED06B"
    sk.bone("root")
    shadow(sk, 7.4)
    body = sk.bone("body")
    # trees behind the pillars, each swaying about its trunk's foot
    for name, x, rad, fruit in (("treeL", -2.35, 1.25, RED), ("treeR", 2.45, 1.1, None)):
        b = sk.bone(name, body, x=x, y=0.3)
        s = Svg(-rad - 0.1, 0, rad + 0.1, 2.35 + rad + 0.1)
        s.path(P("M", (-0.2, 0), "L", (-0.12, 2.2), "L", (0.12, 2.2), "L", (0.2, 0), "Z"), WOOD_DARK, DARK, LINE)
        tree_crown(s, 0, 2.35, rad, fruit=fruit)
        sk.part(name, b, s)
    s = Svg(-3.5, -0.05, 3.5, 4.45)
    # the path and the grass seen through the gate
    s.rect(-1.5, 0, 3.0, 2.6, "#9BD98D")
    s.poly([(-0.7, 0), (0.7, 0), (0.25, 1.2), (-0.25, 1.2)], "#F4D58D")
    s.circle(-0.9, 1.4, 0.45, LEAF)
    s.circle(0.95, 1.55, 0.5, LEAF_DARK)
    # hedge walls to both sides
    for x0, x1 in ((-3.4, -1.9), (1.9, 3.4)):
        s.path(smooth_closed([(x0, 0), (x0, 1.35), (x0 + 0.3, 1.55), ((x0 + x1) / 2, 1.45), (x1 - 0.3, 1.55), (x1, 1.35), (x1, 0)]),
               HEDGE, DARK, LINE)
        for k in range(3):
            s.circle(x0 + 0.35 + k * 0.45, 0.9 - (k % 2) * 0.35, 0.12, (PINK, YELLOW, WHITE)[k])
    # brick pillars with round lamps on top
    for x in (-1.75, 1.75):
        s.rect(x - 0.32, 0, 0.64, 2.95, "#E98A6B", 0.06, DARK, LINE)
        for k in range(1, 6):
            s.line([(x - 0.32, k * 0.5), (x + 0.32, k * 0.5)], "#C96A4E", 0.04)
        s.crect(x, 3.0, 0.82, 0.16, "#C96A4E", 0.05, DARK, LINE)
        s.circle(x, 3.3, 0.22, YELLOW, DARK, LINE)
    # the arch with its leaf sign
    s.path(P("M", (-1.6, 2.6), *[q for p in arc_points(0, 2.6, 1.6, 1.1, 180, 0, 14) for q in ("L", p)],
             "L", (1.6, 2.6)), None, GATE_D, 0.22)
    s.path(P("M", (-1.6, 2.6), *[q for p in arc_points(0, 2.6, 1.6, 1.1, 180, 0, 14) for q in ("L", p)],
             "L", (1.6, 2.6)), None, GATE, 0.12)
    sk.part("body", body, s)
    sg = sk.bone("sign", body, y=3.75)
    s = Svg(-0.65, -0.5, 0.65, 0.45)
    s.path(smooth_closed([(-0.6, 0.4), (0.6, 0.4), (0.6, -0.45), (-0.6, -0.45)]), SIGN, DARK, LINE)
    s.path(P("M", (0, -0.3), "Q", (-0.35, 0.0), (0, 0.3), "Q", (0.35, 0.0), (0, -0.3), "Z"), "#3F8F48")
    s.line([(0, -0.3), (0, 0.22)], SIGN, 0.04)
    for dx in (-0.35, 0.35):
        s.circle(dx, 0.05, 0.1, (PINK if dx < 0 else YELLOW), DARK, 0.025)
    sk.part("sign", sg, s)
    # two gate leaves of green bars
    leaves = []
    for key, hinge in (("gateL", "left"), ("gateR", "right")):
        sign = 1 if hinge == "left" else -1
        b = sk.bone(key, body, x=-sign * 1.42, y=0.05)
        s = Svg(-0.72, -0.02, 0.72, 2.05)
        s.rect(-0.7, 0.1, 1.4, 0.12, GATE, 0.05, DARK, 0.035)
        s.rect(-0.7, 1.55, 1.4, 0.12, GATE, 0.05, DARK, 0.035)
        for k in range(5):
            x = -0.6 + k * 0.3
            top = 1.85 + 0.12 * math.sin(math.pi * (k + 0.5) / 5) * (1 if hinge == "left" else 1)
            s.line([(x, 0.02), (x, top)], GATE_D, 0.08)
            s.circle(x, top + 0.04, 0.07, YELLOW, DARK, 0.025)
        s.circle(sign * 0.45, 0.88, 0.18, None, GATE_D, 0.06)
        sk.slot(key, b, {key: at(sk.svg(key, s), sign * 0.71, 1.0)})
        leaves.append(b)
    idle = sk.animation("idle", IDLE)
    idle.rotate("treeL", wave(IDLE, 1.5, 1))
    idle.rotate("treeR", wave(IDLE, 1.5, 1, 0.3))
    idle.rotate(sg, wave(IDLE, 3, 2))
    live = sk.animation("interactive", LIVELY)
    live.rotate("treeL", wave(LIVELY, 4, 4))
    live.rotate("treeR", wave(LIVELY, 4, 4, 0.3))
    live.scale("treeL", wave2(LIVELY, 0.03, 0.05, 4, 0.25, 1, 1))
    live.scale("treeR", wave2(LIVELY, 0.03, 0.05, 4, 0.55, 1, 1))
    live.rotate(sg, wave(LIVELY, 8, 4))
    live.translate(sg, wave2(LIVELY, 0, 0.08, 8, 0, 0, 0))
    for b in leaves:
        open_door(live, b, wide=0.2)
    breathe(live, body, LIVELY, 2, 0.015)
    sk.notes.update(door=(0, 0.05, 2.85, 2.0), light=(0, 1.2),
                    parts="two gate leaves (hinges at x -1.42 and 1.42) open; trees at x -2.35 and 2.45 sway; leaf sign at (0, 3.75) swings")
    return sk


def make_playground():
    sk = Skeleton("playground")
    GRN, GRN_D, RED_D, POST = "#58C26B", "#3E9A52", "#D94A4A", "#FF6B6B"
    sk.bone("root")
    shadow(sk, 7.0)
    body = sk.bone("body")
    s = Svg(-3.4, -0.05, 3.4, 4.85)
    s.rect(-3.2, 0, 6.4, 0.25, "#E2BC6C", 0.08, DARK, 0.04)           # sand strip
    # the tower on the left: red posts, green deck, red roof
    for x in (-3.0, -1.6):
        s.rect(x - 0.1, 0.2, 0.2, 3.1, POST, 0.05, DARK, 0.04)
    s.rect(-3.15, 1.7, 1.7, 0.22, GRN, 0.06, DARK, LINE)
    for k in range(5):
        s.line([(-3.0 + k * 0.35, 1.92), (-3.0 + k * 0.35, 2.55)], GRN_D, 0.07)
    s.rect(-3.15, 2.5, 1.7, 0.12, GRN, 0.05, DARK, 0.04)
    s.poly([(-3.35, 3.25), (-1.25, 3.25), (-2.3, 4.25)], POST, DARK, LINE)
    s.poly([(-2.9, 3.35), (-1.7, 3.35), (-2.3, 3.95)], RED_D)
    # a ladder and a slide from the deck down to the middle
    for k in range(4):
        s.line([(-3.35, 0.3 + k * 0.4), (-3.15, 0.3 + k * 0.4)], DARK, 0.05)
    s.path(P("M", (-1.5, 1.85), "C", (-1.0, 1.8), (-0.95, 0.35), (-0.45, 0.3), "L", (-0.45, 0.15), "C", (-1.05, 0.2),
             (-1.1, 1.6), (-1.5, 1.62), "Z"), YELLOW, DARK, LINE)
    # the fence with its gate frame in the middle
    for x0, x1 in ((-1.3, -0.65), (0.65, 3.25)):
        s.rect(x0, 0.45, x1 - x0, 0.1, GRN_D, 0.04)
        s.rect(x0, 0.95, x1 - x0, 0.1, GRN_D, 0.04)
        x = x0 + 0.1
        while x < x1 - 0.05:
            s.poly([(x - 0.09, 0.15), (x + 0.09, 0.15), (x + 0.09, 1.2), (x, 1.32), (x - 0.09, 1.2)], GRN, DARK, 0.035)
            x += 0.3
    for x in (-0.62, 0.62):
        s.rect(x - 0.1, 0.1, 0.2, 2.25, POST, 0.05, DARK, 0.04)
        s.circle(x, 2.42, 0.15, YELLOW, DARK, 0.04)
    s.path(P("M", (-0.62, 2.05), "Q", (0, 2.55), (0.62, 2.05)), None, POST, 0.16)
    # the swing frame on the right
    s.line([(1.4, 0.2), (1.75, 3.0), (2.1, 0.2)], RED_D, 0.14)
    s.line([(2.8, 0.2), (3.1, 3.0), (3.35, 0.2)], RED_D, 0.14)
    s.line([(1.7, 3.0), (3.15, 3.0)], POST, 0.18)
    sk.part("body", body, s)
    sw = sk.bone("swing", body, x=2.43, y=2.95)
    s = Svg(-0.4, -2.1, 0.4, 0.05)
    s.line([(-0.28, 0), (-0.28, -1.95)], DARK, 0.04)
    s.line([(0.28, 0), (0.28, -1.95)], DARK, 0.04)
    s.crect(0, -1.98, 0.74, 0.14, YELLOW, 0.05, DARK, 0.04)
    sk.part("swing", sw, s)
    fl = sk.bone("flag", body, x=-2.3, y=4.7)
    s = Svg(-0.05, -0.55, 0.05, 0.02)
    s.rect(-0.035, -0.5, 0.07, 0.52, DARK, 0.03)
    sk.part("pole", body, s)
    sk.attachments["pole"]["pole"].update(x=-2.3, y=num(4.7 - 0.24))
    s = Svg(0, -0.38, 0.75, 0.04)
    s.path(P("M", (0, 0), "Q", (0.35, 0.05), (0.7, -0.05), "L", (0.58, -0.18), "L", (0.7, -0.32), "Q", (0.35, -0.28), (0, -0.34), "Z"),
           GRN, DARK, 0.035)
    sk.part("flag", fl, s)
    gl = leaf(sk, body, "gate", 0, 1.05, 1.25, GRN, 0.12, "left", knob=YELLOW, panel="#8DDB98")
    idle = sk.animation("idle", IDLE)
    idle.rotate(sw, wave(IDLE, 5, 1))
    idle.rotate(fl, wave(IDLE, 4, 2))
    idle.scale(fl, wave2(IDLE, 0.06, 0.03, 2, 0.25, 1, 1))
    live = sk.animation("interactive", LIVELY)
    live.rotate(sw, wave(LIVELY, 28, 2))
    live.rotate(fl, wave(LIVELY, 7, 8))
    live.scale(fl, wave2(LIVELY, 0.18, 0.1, 8, 0.25, 1, 1))
    open_door(live, gl)
    breathe(live, body, LIVELY, 4, 0.02)
    sk.notes.update(door=(0, 0.12, 1.05, 1.25), light=(0, 1.0),
                    parts="gate in the fence (hinge x -0.525) opens; swing seat (pivot (2.43, 2.95)) swings; flag on the tower (pole top (-2.3, 4.7)) flaps")
    return sk


def make_room():
    sk = Skeleton("room")
    WALL, WALL_D, ROOF, ROOF_D, DOOR_C, TRIM = "#FFC8DD", "#F5B0CB", "#B79CED", "#9B7FDB", "#9DE0C8", "#FFFFFF"
    sk.bone("root")
    shadow(sk, 6.2)
    body = sk.bone("body")
    s = Svg(-3.05, -0.05, 3.05, 5.2)
    s.rect(1.2, 3.6, 0.6, 1.45, "#E98A6B", 0.06, DARK, LINE)           # chimney
    s.rect(1.1, 4.95, 0.8, 0.18, "#C96A4E", 0.05, DARK, LINE)
    s.rect(-2.6, 0, 5.2, 3.1, WALL, 0.06, DARK, LINE)
    s.rect(-2.6, 0, 5.2, 0.3, WALL_D, 0.06, DARK, 0.04)
    s.poly([(-3.0, 2.95), (0, 4.9), (3.0, 2.95)], ROOF, DARK, LINE)
    s.poly([(-2.3, 3.1), (0, 4.55), (2.3, 3.1)], ROOF_D)
    # the child's round window frame in the gable, with a star sticker
    s.circle(0, 3.55, 0.62, TRIM, DARK, LINE)
    s.rect(-1.95, 0.55, 1.3, 1.3, TRIM, 0.1, DARK, LINE)               # the ground window's frame
    s.rect(-2.05, 0.42, 1.5, 0.18, "#9DE0C8", 0.06, DARK, 0.04)
    for k in range(4):
        s.circle(-1.85 + k * 0.36, 0.68, 0.12, (YELLOW, PINK, WHITE, YELLOW)[k], DARK, 0.03)
    s.rect(0.95, 1.55, 1.3, 1.1, TRIM, 0.1, DARK, LINE)
    s.rect(0.95, 0, 1.3, 0.0, TRIM)
    s.poly([(-0.8, 2.17), (0.8, 2.17), (0, 2.57)], ROOF, DARK, 0.04)     # the door's little roof
    sk.part("body", body, s)
    low = windows(sk, body, "win", 1.1, 1.1, "#B79CED", [(-1.3, 1.2), (1.6, 2.1)])
    # inside the gable window: a teddy that waves, then curtains in front of it
    sk.slot("nook", body, {"nook": circle(1.1, 0, 3.55, "#7FA8E8"), "nookLit": circle(1.1, 0, 3.55, "#FFE08A")})
    te = sk.bone("teddy", body, x=0.05, y=3.15)
    s = Svg(-0.42, -0.02, 0.42, 0.75)
    s.ellipse(0, 0.25, 0.3, 0.28, "#C98B52", DARK, 0.035)
    s.circle(0, 0.58, 0.2, "#C98B52", DARK, 0.035)
    for dx in (-0.15, 0.15):
        s.circle(dx, 0.73, 0.07, "#C98B52", DARK, 0.03)
    s.circle(-0.07, 0.6, 0.025, DARK)
    s.circle(0.07, 0.6, 0.025, DARK)
    s.circle(0, 0.53, 0.05, "#9C6B3F")
    sk.part("teddy", te, s)
    arm = sk.bone("arm", te, x=0.2, y=0.32, rotation=40)
    s = Svg(-0.1, -0.04, 0.1, 0.36)
    s.crect(0, 0.15, 0.13, 0.34, "#C98B52", 0.065, DARK, 0.03)
    s.circle(0, 0.27, 0.04, "#F4D5A8")
    sk.part("arm", arm, s)
    curtains = []
    for key, sign in (("curtainL", 1), ("curtainR", -1)):
        # hung at the window's side, drawn toward the middle: scale x to draw it open
        b = sk.bone(key, body, x=-sign * 0.5, y=3.55)
        s = Svg(-0.5, -0.42, 0.5, 0.42)
        s.poly([(sign * x, y) for x, y in [(0, 0.38), (0.47, 0.38), (0.34, 0.0), (0.47, -0.38), (0, -0.38)]],
               "#FF8FAB", DARK, 0.03)
        s.poly([(sign * x, y) for x, y in [(0.05, 0.3), (0.14, 0.3), (0.1, -0.3), (0.05, -0.3)]], "#FFB3C8")
        sk.part(key, b, s)
        curtains.append(b)
    s = Svg(-0.7, -0.7, 0.7, 0.7)
    s.path(P("M", (-0.64, 0), *[q for p in arc_points(0, 0, 0.64, 0.64, 180, -180, 28) for q in ("L", p)],
             "L", (-0.64, 0), "L", (-0.5, 0), *[q for p in arc_points(0, 0, 0.5, 0.5, 180, 540, 28) for q in ("L", p)], "Z"),
           TRIM, DARK, 0.04)
    s.poly(star_points(0.13, 0.06, 5, 90, 0.3, 0.3), YELLOW, DARK, 0.02)
    sk.slot("ring", body, {"ring": at(sk.svg("ring", s), 0, 3.55)})
    d = door(sk, body, "door", 0, 1.0, 2.15, DOOR_C, arch=True)
    steam = puffs(sk, body, "smoke", 1.5, 5.15, 3, 0.42)
    idle = sk.animation("idle", IDLE)
    puff_keys(idle, steam, IDLE, 2.0, 1.0, 0.35, 0.8, 0.7)
    idle.attach("nook", [(0, "nook"), (1.0, "nookLit"), (2.8, "nook")])
    idle.scale(curtains[0], wave2(IDLE, 0.06, 0, 1, 0, 1, 1))
    idle.scale(curtains[1], wave2(IDLE, 0.06, 0, 1, 0.5, 1, 1))
    live = sk.animation("interactive", LIVELY)
    puff_keys(live, steam, LIVELY, 1.0, 1.3, 0.45, 1.0, 0.9)
    live.attach("nook", [(0, "nookLit")])
    for b in curtains:
        live.scale(b, [(0, 0.65, 1, "e"), (0.45, 0.3, 1, "e"), (LIVELY - 0.45, 0.3, 1, "e"), (LIVELY, 0.65, 1)])
    live.rotate(arm, wave(LIVELY, 35, 8, 0, 40))
    live.translate(te, wave2(LIVELY, 0, 0.05, 4, 0, 0, 0))
    light_up(live, low)
    open_door(live, d)
    way_lit(live, "door")
    breathe(live, body, LIVELY, 4, 0.025)
    sk.notes.update(door=(0, 0, 1.0, 2.15), light=(0, 1.1),
                    parts="the child's round window in the gable (centre (0, 3.55), r 0.62): curtains open, the teddy waves; chimney smoke from (1.5, 5.15); windows light")
    return sk


def make_toyshop():
    sk = Skeleton("toyshop")
    WALL, STRIPE, ROOF, MINT, DOOR_C = "#FFF0F6", "#FFC2DA", "#FF7EB6", "#8FE3CF", "#7EC8F2"
    sk.bone("root")
    shadow(sk, 6.6)
    body = sk.bone("body")
    s = Svg(-3.2, -0.05, 3.2, 4.3)
    s.rect(-2.8, 0, 5.6, 3.3, WALL, 0.06, DARK, LINE)
    for k in range(9):
        x = -2.6 + k * 0.65
        s.rect(x - 0.12, 0.35, 0.24, 2.9, STRIPE)
    s.rect(-2.8, 0, 5.6, 0.35, MINT, 0.06, DARK, LINE)
    # a scalloped candy roof edge
    s.rect(-3.0, 3.2, 6.0, 0.45, ROOF, 0.12, DARK, LINE)
    for k in range(10):
        x = -2.7 + k * 0.6
        s.circle(x, 3.2, 0.3, (ROOF, WHITE)[k % 2], DARK, 0.04)
    s.rect(-3.0, 3.25, 6.0, 0.3, ROOF, 0.1)
    s.poly([(-2.4, 3.65), (2.4, 3.65), (1.6, 4.2), (-1.6, 4.2)], MINT, DARK, LINE)
    s.circle(-1.75, 1.45, 0.98, "#FFD93D", DARK, LINE)                  # the round shop window's frame
    s.crect(1.85, 1.3, 1.3, 1.45, "#FFD93D", 0.12, DARK, LINE)
    s.crect(0, 1.05, 1.3, 2.1, ROOF, 0.12, DARK, LINE)
    sk.part("body", body, s)
    # the shop window: glass, lit with toys
    out = {}
    for name, glass in (("shop", GLASS), ("shopLit", LIT)):
        w = Svg(-0.9, -0.9, 0.9, 0.9)
        w.circle(0, 0, 0.82, glass)
        w.crect(0, -0.5, 1.5, 0.12, "#FFFFFF", 0.04, opacity=0.7)
        w.ellipse(-0.3, -0.12, 0.22, 0.2, "#C98B52", DARK, 0.03)      # a teddy on the shelf
        w.circle(-0.3, 0.18, 0.15, "#C98B52", DARK, 0.03)
        w.circle(0.32, -0.25, 0.2, RED, DARK, 0.03)                    # a ball
        w.path(P("M", (0.12, -0.25), "L", (0.52, -0.25)), None, WHITE, 0.05)
        w.crect(0.3, 0.3, 0.3, 0.3, BLUE, 0.05, DARK, 0.03)            # a block
        w.poly([(-0.55, 0.4), (-0.45, 0.15), (-0.35, 0.4)], PURPLE)
        w.poly([(-0.12, 0.62), (0.0, 0.42), (0.12, 0.62)], YELLOW)
        if glass == GLASS:
            w.poly([(-0.62, 0.1), (-0.5, 0.45), (-0.3, 0.55), (-0.45, 0.15)], WHITE, opacity=0.6)
        out[name] = at(sk.svg(name, w), -1.75, 1.45)
    sk.slot("shop", body, out)
    small = windows(sk, body, "win", 1.1, 1.25, "#F2B51D", [(1.85, 1.3)])
    d = door(sk, body, "door", 0, 1.05, 1.9, DOOR_C, arch=True, knob=YELLOW)
    # a spring toy that pops up in the shop window
    jk = sk.bone("jack", body, x=-1.75, y=0.8)
    s = Svg(-0.24, -0.05, 0.24, 0.75)
    for k in range(4):
        s.ellipse(0, 0.05 + k * 0.1, 0.12, 0.04, None, DARK, 0.03)
    s.circle(0, 0.52, 0.18, "#FFE0C2", DARK, 0.035)
    s.poly([(-0.16, 0.62), (0.16, 0.62), (0, 0.78)], RED, DARK, 0.03)
    s.circle(-0.06, 0.54, 0.022, DARK)
    s.circle(0.06, 0.54, 0.022, DARK)
    sk.slot("jack", jk, {"jack": sk.svg("jack", s)}, setup=None)
    # a lollipop sign on the roof and an awning over the door
    lp = sk.bone("lolly", body, x=0, y=4.2)
    s = Svg(-0.1, -0.02, 0.1, 0.7)
    s.rect(-0.05, 0, 0.1, 0.7, WHITE, 0.04, DARK, 0.03)
    sk.part("lollyStick", lp, s)
    sk.attachments["lollyStick"]["lollyStick"]["y"] = num(0.34)
    ls = sk.bone("lollyTop", lp, y=1.05)
    s = Svg(-0.5, -0.5, 0.5, 0.5)
    s.circle(0, 0, 0.45, WHITE, DARK, LINE)
    for k in range(3):
        s.path(P("M", (0, 0), *[q for p in [(0.42 * (i / 24) * math.cos(math.radians(k * 120 + i * 22)),
                                             0.42 * (i / 24) * math.sin(math.radians(k * 120 + i * 22))) for i in range(1, 25)]
                                for q in ("L", p)]), None, (ROOF, MINT, YELLOW)[k], 0.1)
    sk.part("lollyTop", ls, s)
    aw = sk.bone("awning", body, y=2.35)
    s = Svg(-1.05, -0.5, 1.05, 0.06)
    for i in range(6):
        x0 = -0.95 + 1.9 * i / 6
        x1 = -0.95 + 1.9 * (i + 1) / 6
        s.path(P("M", (x0, 0), "L", (x1, 0), "L", (x1, -0.3), "Q", ((x0 + x1) / 2, -0.48), (x0, -0.3), "Z"),
               (MINT, WHITE)[i % 2])
    s.path(P("M", (-0.95, 0), "L", (0.95, 0), "L", (0.95, -0.3), "L", (-0.95, -0.3), "Z"), None, DARK, 0.04)
    s.rect(-1.0, -0.03, 2.0, 0.09, "#4FBFA5", 0.04)
    sk.part("awning", aw, s)
    idle = sk.animation("idle", IDLE)
    idle.rotate(ls, [(0, 0), (IDLE / 4, -90), (IDLE / 2, -180), (3 * IDLE / 4, -270), (IDLE, -360)])
    idle.rotate(lp, wave(IDLE, 3, 1))
    idle.scale(aw, wave2(IDLE, 0, 0.04, 2, 0, 1, 1))
    idle.attach("shop", [(0, "shop"), (1.6, "shopLit"), (2.8, "shop")])
    live = sk.animation("interactive", LIVELY)
    live.rotate(ls, [(LIVELY * i / 16, -360 * i / 4) for i in range(17)])
    live.rotate(lp, wave(LIVELY, 8, 4))
    live.scale(aw, wave2(LIVELY, 0, 0.15, 8, 0, 1, 1))
    live.attach("shop", [(0, "shopLit")])
    live.attach("jack", [(0, None), (0.3, "jack"), (LIVELY - 0.3, None)])
    live.translate(jk, [(0, 0, -0.4), (0.3, 0, -0.4)] + [(0.3 + (LIVELY - 0.6) * i / 12, 0, 0.12 * abs(math.sin(math.pi * i / 3)))
                                                      for i in range(1, 13)] + [(LIVELY - 0.3, 0, -0.4), (LIVELY, 0, -0.4)])
    light_up(live, small)
    open_door(live, d)
    way_lit(live, "door")
    breathe(live, body, LIVELY, 4, 0.03)
    sk.notes.update(door=(0, 0, 1.05, 1.9), light=(0, 1.05),
                    parts="round shop window (centre (-1.75, 1.45)) lights and a spring toy pops up in it; lollipop on the roof (0, 5.25) spins; door awning (y 2.35) flaps")
    return sk


# --- decorations and lights --------------------------------------------------------------------
# Separate sprites that the scene slides, stretches or pulses while the bird is near. Each
# is drawn about its centre (a sprite's pivot); DECOR lists them for the manifest.

DECOR = {}  # entrance -> [(file, what, (w, h), suggested position, suggested motion)]


def deco(entrance, name, svg, what, where, motion):
    rel = "art/city/%s/%s.svg" % (entrance, name)
    write_file(rel, svg.text())
    DECOR.setdefault(entrance, []).append((rel, what, svg.size(), where, motion))


def balloon(color, string=1.1):
    s = Svg(-0.42, -0.52 - string, 0.42, 0.55)
    s.path(P("M", (0, -0.5), "Q", (0.1, -0.5 - string * 0.33), (-0.06, -0.5 - string * 0.66), "Q", (-0.16, -0.5 - string * 0.85),
             (0.02, -0.5 - string)), None, DARK, 0.03)
    s.ellipse(0, 0, 0.38, 0.48, color, DARK, 0.04)
    s.poly([(-0.07, -0.56), (0.07, -0.56), (0, -0.46)], color, DARK, 0.03)
    s.ellipse(-0.15, 0.16, 0.08, 0.14, WHITE, opacity=0.7, rotation=-25)
    return s


def star_sprite(color, outer=0.45, face=True):
    s = Svg(-outer - 0.05, -outer - 0.05, outer + 0.05, outer + 0.05)
    s.path(smooth_closed(star_points(outer, outer * 0.5, 5, 90)), color, DARK, 0.04)
    if face:
        s.circle(-0.09 * outer / 0.45, 0.02, 0.035, DARK)
        s.circle(0.09 * outer / 0.45, 0.02, 0.035, DARK)
        s.path(P("M", (-0.07, -0.07), "Q", (0, -0.13), (0.07, -0.07)), None, DARK, 0.03)
    return s


def puff_sprite(w=1.0, h=0.6, color=WHITE):
    s = Svg(-w / 2 - 0.1, -h / 2 - 0.05, w / 2 + 0.1, h / 2 + 0.15)
    s.path(cloud_path(0, -h * 0.1, w, h * 0.7, 3), color, DARK, 0.035)
    return s


def pennants(colors, w=2.6, sag=0.22):
    s = Svg(-w / 2 - 0.05, -sag - 0.42, w / 2 + 0.05, 0.06)
    s.path(P("M", (-w / 2, 0), "Q", (0, -2 * sag), (w / 2, 0)), None, DARK, 0.035)
    n = int(w / 0.36)
    for i in range(n):
        t = (i + 0.5) / n
        x = -w / 2 + w * t
        y = -4 * sag * (1 - t) * t  # on the quadratic curve of the string
        s.poly([(x - 0.14, y + 0.02), (x + 0.14, y + 0.02), (x, y - 0.32)], colors[i % len(colors)], DARK, 0.03)
    return s


def light_sprite(w, h, color="#FFE7A0"):
    """A warm glow: soft rings, clear outside."""
    s = Svg(-w / 2, -h / 2, w / 2, h / 2)
    for k in range(5):
        f = 1 - k * 0.17
        s.ellipse(0, 0, w / 2 * f, h / 2 * f, color, opacity=0.16)
    return s


def make_decorations():
    # Cafe
    c = Svg(-0.5, -0.5, 0.5, 0.6)
    c.path(P("M", (-0.36, -0.45), "L", (0.36, -0.45), "L", (0.44, 0.0), "L", (-0.44, 0.0), "Z"), "#F2B8C6", DARK, 0.04)
    for k in range(4):
        c.line([(-0.27 + k * 0.18, -0.4), (-0.3 + k * 0.2, -0.04)], "#E59AAD", 0.04)
    c.path(smooth_closed([(-0.48, 0.02), (-0.4, 0.3), (-0.1, 0.42), (0.1, 0.48), (0.4, 0.32), (0.48, 0.02)]), "#FFF6E5", DARK, 0.04)
    c.circle(0, 0.48, 0.1, RED, DARK, 0.03)
    for x, y, col in ((-0.2, 0.2, PINK), (0.18, 0.15, YELLOW), (0.0, 0.3, BLUE)):
        c.crect(x, y, 0.1, 0.04, col, 0.02)
    deco("cafe", "cupcake", c, "a cupcake on the roof's edge", "(-2.2, 4.75) on the cornice, order 22", "InfinityBounce (pulse)")
    deco("cafe", "pennants", pennants(["#C9773F", "#FFF6E5", PINK], 1.9), "bunting under the cornice, between the upper windows; its ends 0.28 above its centre",
         "(0, 3.17), order 23", "ScaleAnimation X (stretch) or MoveAnimation Y")
    deco("cafe", "steam", puff_sprite(0.9, 0.55), "a big coffee-steam puff", "(1.75, 5.3) over the chimney, order 19",
         "MoveAnimation Y up 0.6")
    # KidGarden
    k = Svg(-0.62, -0.62, 0.62, 0.62)
    for i in range(12):
        a = math.radians(i * 30)
        k.poly([(0.42 * math.cos(a - 0.2), 0.42 * math.sin(a - 0.2)), (0.6 * math.cos(a), 0.6 * math.sin(a)),
                (0.42 * math.cos(a + 0.2), 0.42 * math.sin(a + 0.2))], ORANGE, DARK, 0.03)
    k.circle(0, 0, 0.44, YELLOW, DARK, 0.04)
    k.circle(-0.14, 0.06, 0.045, DARK)
    k.circle(0.14, 0.06, 0.045, DARK)
    k.path(P("M", (-0.15, -0.1), "Q", (0, -0.24), (0.15, -0.1)), None, DARK, 0.035)
    k.circle(-0.26, -0.07, 0.06, PINK, opacity=0.8)
    k.circle(0.26, -0.07, 0.06, PINK, opacity=0.8)
    deco("kidgarden", "sun", k, "a smiling sun", "(2.6, 4.3) by the roof, order 22", "InfinityBounce (pulse)")
    deco("kidgarden", "balloon", balloon(RED), "a red balloon on a string (the string's end at y -1.6)",
         "(-2.9, 3.4), order 22", "MoveAnimation Y up 0.5")
    b = Svg(-0.5, -0.65, 0.5, 0.65)
    for i, (x, y, col) in enumerate(((-0.22, -0.4, BLUE), (0.22, -0.4, RED), (0, 0.22, GREEN))):
        b.crect(x, y, 0.44, 0.44, col, 0.06, DARK, 0.04)
        b.crect(x, y, 0.3, 0.3, None, 0.04, WHITE, 0.03)
    b.poly([(-0.32, -0.55), (-0.22, -0.25), (-0.12, -0.55), (-0.16, -0.55), (-0.22, -0.37), (-0.28, -0.55)], WHITE)  # an A
    b.circle(0.22, -0.4, 0.1, None, WHITE, 0.045)                                                                      # an O
    b.poly(star_points(0.11, 0.05, 5, 90, 0, 0.22), WHITE)
    deco("kidgarden", "blocks", b, "three toy blocks, stacked (a letter A, an O and a star)",
         "(2.95, 0.65) on the pavement by the wall, order 24", "ScaleAnimation Y (stretch) or InfinityBounce")
    # Museum
    d = Svg(-0.75, -0.55, 0.75, 0.65)
    d.path(smooth_closed([(-0.7, -0.55), (-0.55, 0.1), (-0.2, 0.45), (0.35, 0.6), (0.72, 0.35), (0.7, 0.05),
                          (0.3, -0.05), (0.1, -0.55)]), "#7ED06B", DARK, 0.04)
    d.circle(0.35, 0.32, 0.06, DARK)
    d.circle(0.37, 0.34, 0.02, WHITE)
    d.path(P("M", (0.45, 0.08), "Q", (0.58, 0.04), (0.66, 0.12)), None, DARK, 0.03)
    for i in range(4):
        d.poly([(-0.5 + i * 0.16, 0.05 + i * 0.12), (-0.58 + i * 0.16, 0.25 + i * 0.13), (-0.4 + i * 0.16, 0.14 + i * 0.12)],
               ORANGE, DARK, 0.025)
    deco("museum", "dino", d, "a friendly dinosaur head (peeks from behind the roof)",
         "(2.2, 3.75), order 19 (behind the building): slides up to show", "MoveAnimation Y up 0.7")
    deco("museum", "star", star_sprite(YELLOW, 0.42), "a gold star", "(-2.9, 4.3) by the pediment's corner, order 22",
         "InfinityBounce (pulse)")
    f = Svg(-0.55, -0.45, 0.55, 0.45)
    f.crect(0, 0, 1.0, 0.8, "#F2B51D", 0.06, DARK, 0.04)
    f.crect(0, 0, 0.8, 0.6, "#BDE6FA")
    f.poly([(-0.4, -0.3), (-0.12, 0.05), (0.05, -0.12), (0.22, 0.08), (0.4, -0.3)], "#7ED06B")
    f.circle(0.22, 0.17, 0.08, ORANGE)
    deco("museum", "picture", f, "a framed painting", "(-3.05, 0.75) at the left end of the steps, order 24",
         "ScaleAnimation Both 1.15 or InfinityBounce")
    # Park
    deco("park", "balloon", balloon(GREEN), "a green balloon (string's end at y -1.6)", "(2.75, 3.9) tied to the right pillar, order 22",
         "MoveAnimation Y up 0.5")
    bf = Svg(-0.45, -0.35, 0.45, 0.35)
    for sx in (-1, 1):
        bf.ellipse(sx * 0.2, 0.08, 0.2, 0.22, PINK, DARK, 0.03, rotation=sx * 20)
        bf.ellipse(sx * 0.15, -0.17, 0.13, 0.13, "#FFB3C8", DARK, 0.03)
    bf.ellipse(0, 0, 0.05, 0.22, DARK)
    bf.path(P("M", (0, 0.2), "Q", (-0.08, 0.32), (-0.14, 0.3)), None, DARK, 0.02)
    bf.path(P("M", (0, 0.2), "Q", (0.08, 0.32), (0.14, 0.3)), None, DARK, 0.02)
    deco("park", "butterfly", bf, "a pink butterfly", "(-0.9, 3.2) inside the arch, order 22", "InfinityBounce or MoveAnimation Both 0.3")
    fw = Svg(-0.6, -0.05, 0.6, 0.8)
    for i, (x, h, col) in enumerate(((-0.4, 0.5, YELLOW), (-0.12, 0.68, PINK), (0.16, 0.55, WHITE), (0.42, 0.45, RED))):
        fw.line([(x, 0), (x + 0.03, h)], LEAF_DARK, 0.04)
        for a in range(5):
            ang = math.radians(a * 72 + 90)
            fw.circle(x + 0.03 + 0.07 * math.cos(ang), h + 0.07 * math.sin(ang), 0.06, col, DARK, 0.02)
        fw.circle(x + 0.03, h, 0.04, ORANGE)
    fw.path(smooth_closed([(-0.58, 0), (-0.4, 0.22), (-0.15, 0.12), (0.1, 0.25), (0.35, 0.14), (0.58, 0.2), (0.58, 0)]), LEAF, DARK, 0.03)
    deco("park", "flowers", fw, "a clump of flowers; its bottom edge is the ground (y -0.05 of the sprite's box)",
         "(-2.7, 0.4) and (2.7, 0.4) on the hedges' foot, order 24", "ScaleAnimation Y 1.25 (stretch)")
    # Playground
    bl = Svg(-0.42, -0.42, 0.42, 0.42)
    for i, col in enumerate((RED, WHITE, YELLOW, WHITE, BLUE, WHITE)):
        a0, a1 = i * 60, (i + 1) * 60
        bl.poly([(0, 0)] + arc_points(0, 0, 0.4, 0.4, a0, a1, 4), col)
    bl.circle(0, 0, 0.4, None, DARK, 0.04)
    bl.circle(0, 0, 0.08, WHITE, DARK, 0.025)
    deco("playground", "ball", bl, "a beach ball", "(-0.9, 0.55) by the gate, order 24", "MoveAnimation Y up 0.4 or InfinityBounce")
    kt = Svg(-0.5, -1.35, 0.5, 0.65)
    kt.poly([(0, 0.6), (0.42, 0.05), (0, -0.55), (-0.42, 0.05)], YELLOW, DARK, 0.04)
    kt.poly([(0, 0.6), (0.42, 0.05), (0, 0.05)], ORANGE)
    kt.poly([(0, -0.55), (-0.42, 0.05), (0, 0.05)], ORANGE)
    kt.poly([(0, 0.6), (0.42, 0.05), (0, -0.55), (-0.42, 0.05)], None, DARK, 0.04)
    kt.path(P("M", (0, -0.55), "Q", (0.2, -0.8), (0, -1.0), "Q", (-0.2, -1.2), (0.05, -1.3)), None, DARK, 0.03)
    for y, col in ((-0.8, RED), (-1.1, BLUE)):
        kt.poly([(0.0, y), (0.16, y + 0.08), (0.16, y - 0.08)], col)
    deco("playground", "kite", kt, "a kite with a ribbon tail", "(1.0, 4.4) over the fence, order 22", "MoveAnimation Both 0.4")
    deco("playground", "pennants", pennants([GREEN, RED, YELLOW], 1.9), "bunting between the tower and the gate",
         "(-1.35, 2.55), order 23", "ScaleAnimation X (stretch)")
    # Room
    deco("room", "puff", puff_sprite(1.0, 0.62), "a chimney puff", "(1.5, 5.7) over the chimney, order 19", "MoveAnimation Y up 0.6")
    deco("room", "star", star_sprite("#FFE08A", 0.32), "a little star (a night-light star)", "(-1.2, 4.2) by the roof, order 22",
         "InfinityBounce (pulse)")
    pl = Svg(-0.5, -0.3, 0.5, 0.3)
    pl.poly([(-0.45, -0.05), (0.45, 0.2), (-0.2, -0.25)], WHITE, DARK, 0.035)
    pl.poly([(-0.45, -0.05), (0.45, 0.2), (-0.1, 0.05)], "#E8ECF7", DARK, 0.035)
    deco("room", "plane", pl, "a paper plane", "(-2.6, 3.0), order 22", "MoveAnimation Both 0.5")
    # ToyShop
    deco("toyshop", "balloon", balloon("#FF7EB6"), "a pink balloon (string's end at y -1.6)", "(2.95, 3.6), order 22",
         "MoveAnimation Y up 0.5")
    td = Svg(-0.55, -0.55, 0.55, 0.55)
    td.circle(0, 0, 0.5, "#8FE3CF", DARK, 0.04)
    for dx in (-0.2, 0.2):
        td.circle(dx, 0.22, 0.11, "#C98B52", DARK, 0.03)
    td.circle(0, 0, 0.3, "#C98B52", DARK, 0.035)
    td.ellipse(0, -0.08, 0.13, 0.09, "#F4D5A8")
    td.circle(0, -0.05, 0.04, DARK)
    td.circle(-0.1, 0.07, 0.03, DARK)
    td.circle(0.1, 0.07, 0.03, DARK)
    deco("toyshop", "teddy", td, "a round teddy-bear sign", "(-3.15, 2.9) on the left corner, order 22", "InfinityBounce (pulse)")
    tp = Svg(-0.4, -0.45, 0.4, 0.45)
    tp.path(P("M", (-0.38, 0.05), "Q", (0, 0.35), (0.38, 0.05), "L", (0, -0.4), "Z"), PURPLE, DARK, 0.04)
    tp.path(P("M", (-0.3, 0.08), "Q", (0, 0.26), (0.3, 0.08), "L", (0.22, -0.02), "Q", (0, 0.14), (-0.22, -0.02), "Z"), YELLOW)
    tp.rect(-0.04, 0.2, 0.08, 0.22, RED, 0.03, DARK, 0.03)
    deco("toyshop", "top", tp, "a spinning top", "(2.95, 0.5) by the door on the pavement, order 24",
         "ScaleAnimation Y or InfinityBounce")
    # the lights: one warm glow for each entrance, centred where its notes say
    for name, (w, h) in (("cafe", (3.2, 3.0)), ("kidgarden", (3.4, 3.0)), ("museum", (3.6, 3.2)), ("park", (4.2, 3.2)),
                         ("playground", (3.0, 2.4)), ("room", (3.0, 3.2)), ("toyshop", (3.2, 3.0))):
        rel = "art/city/%s/light.svg" % name
        write_file(rel, light_sprite(w, h).text())
        LIGHTS[name] = (rel, (w, h))


LIGHTS = {}


# --- buttons, icons, panel and covers ----------------------------------------------------------
# Drawn at 100 pixels a unit like the rest: their natural size in pixels is their size on the
# 1920x1080 reference canvas, and in world units when a SpriteRenderer shows them.

UI = []  # (file, what, (w, h))
BUTTON, BUTTON_D, BUTTON_L, RING = "#FF9F43", "#E07F22", "#FFC27A", "#FFFFFF"


def ui(name, svg, what):
    rel = "art/city/ui/%s.svg" % name
    write_file(rel, svg.text())
    UI.append((rel, what, svg.size()))


def round_button(fill=BUTTON, dark=BUTTON_D, light=BUTTON_L, r=0.75):
    s = Svg(-r - 0.05, -r - 0.05, r + 0.05, r + 0.05)
    s.circle(0, -0.06, r - 0.02, dark)
    s.circle(0, 0, r - 0.06, fill, RING, 0.1)
    s.circle(0, 0, r - 0.06, None, DARK, 0.05)
    s.ellipse(-r * 0.32, r * 0.4, r * 0.26, r * 0.14, light, opacity=0.9, rotation=25)
    return s


def door_symbol(s, scale=1.0, color=WHITE):
    """A door with an arrow going into it."""
    w, h = 0.5 * scale, 0.72 * scale
    s.path(arch_d(w, h, -h / 2 - 0.02, 0.12 * scale), color)
    s.circle(0.24 * scale, -0.06 * scale, 0.04 * scale, BUTTON_D)
    k = scale
    s.poly([(-0.5 * k, 0.07 * k), (-0.24 * k, 0.07 * k), (-0.24 * k, 0.18 * k), (-0.02 * k, -0.02 * k),
            (-0.24 * k, -0.22 * k), (-0.24 * k, -0.11 * k), (-0.5 * k, -0.11 * k)], "#FFE08A", DARK, 0.03 * k)


def icon_base(r=0.5, fill=WHITE):
    s = Svg(-r, -r, r, r)
    s.circle(0, 0, r - 0.03, fill, DARK, 0.04)
    return s


def make_ui():
    b = round_button()
    door_symbol(b, 1.3)
    ui("enter_button", b, "the enter button: a round orange button with a door and an arrow going in")
    ui("enter_button_blank", round_button(), "the same button without its symbol, for a location icon on top (icon at 0.7 of the button's width)")
    b = round_button("#58C26B", "#3E9A52", "#9BE3A6")
    w, h = 0.65, 0.94
    b.path(arch_d(w, h, -h / 2 - 0.02, -0.16), WHITE)
    b.circle(-0.02, -0.08, 0.05, "#3E9A52")
    b.poly([(0.0, 0.09), (0.26, 0.09), (0.26, 0.23), (0.5, 0.0), (0.26, -0.23), (0.26, -0.09), (0.0, -0.09)], "#FFE08A", DARK, 0.04)
    ui("exit_button", b, "a location's exit back to the City: a round green button with a door and an arrow coming out")
    # a signpost for a location that is still being built: its location's icon goes on the board
    p = Svg(-0.85, -1.25, 0.85, 1.25)
    p.rect(-0.09, -1.25, 0.18, 1.5, WOOD_DARK, 0.05, DARK, 0.04)
    p.ellipse(0, -1.2, 0.45, 0.07, SHADOW[:7], opacity=0.18)
    p.circle(0, 0.4, 0.8, WOOD, DARK, 0.05)
    p.circle(0, 0.4, 0.66, "#E2AC72")
    for k in range(3):
        p.circle(-0.5 + k * 0.5, -0.55, 0.09, (PINK, YELLOW, WHITE)[k], DARK, 0.025)
    p.path(smooth_closed([(-0.7, -1.25), (-0.6, -0.95), (-0.2, -0.85), (0.2, -0.95), (0.6, -0.85), (0.72, -1.25)]), LEAF, DARK, 0.035)
    ui("signpost", p, "a round wooden signpost (1.7 x 2.5 units, pivot its centre, its foot 1.25 below); a location icon at 1.2 scale fits its board, centred 0.4 above the pivot")
    # one icon for each location
    i = icon_base(fill="#FFF1D6")
    i.path(P("M", (-0.22, 0.12), "L", (0.18, 0.12), "L", (0.13, -0.22), "L", (-0.17, -0.22), "Z"), "#8B5A3C", DARK, 0.03)
    i.path(P("M", (0.16, 0.06), "Q", (0.32, 0.02), (0.15, -0.12)), None, "#8B5A3C", 0.05)
    i.crect(-0.02, -0.27, 0.5, 0.07, "#C9773F", 0.03)
    for dx in (-0.1, 0.04):
        i.path(P("M", (dx, 0.18), "Q", (dx + 0.06, 0.26), (dx, 0.34)), None, "#C9773F", 0.035)
    ui("icon_cafe", i, "Cafe: a steaming cup")
    i = icon_base(fill="#FFF7C2")
    for (x, y, col) in ((-0.14, -0.14, "#4DA3FF"), (0.14, -0.14, "#FF6B6B"), (0, 0.14, "#58C26B")):
        i.crect(x, y, 0.26, 0.26, col, 0.04, DARK, 0.03)
    i.poly(star_points(0.07, 0.03, 5, 90, 0, 0.14), WHITE)
    ui("icon_kidgarden", i, "KidGarden: three toy blocks")
    i = icon_base(fill="#F7F3EA")
    i.poly([(-0.3, 0.12), (0.3, 0.12), (0, 0.32)], "#B9AE98", DARK, 0.03)
    for x in (-0.2, 0, 0.2):
        i.crect(x, -0.06, 0.1, 0.32, "#E8E1D3", 0.02, DARK, 0.025)
    i.crect(0, -0.27, 0.6, 0.07, "#CFC5B2", 0.02, DARK, 0.025)
    ui("icon_museum", i, "Museum: a building of columns")
    i = icon_base(fill="#E2F6DA")
    i.rect(-0.04, -0.32, 0.08, 0.3, "#9C6B3F", 0.02)
    i.circle(0, 0.06, 0.24, "#58B05A", DARK, 0.03)
    i.circle(-0.07, 0.11, 0.09, "#8FDB7E")
    i.circle(0.1, -0.02, 0.04, RED)
    ui("icon_park", i, "Park: a round tree")
    i = icon_base(fill="#E6F7E9")
    i.line([(-0.22, -0.3), (-0.22, 0.2)], "#FF6B6B", 0.06)
    i.line([(-0.3, 0.2), (0.05, 0.2)], "#FF6B6B", 0.06)
    i.path(P("M", (-0.18, 0.12), "C", (0.0, 0.1), (0.05, -0.3), (0.3, -0.3)), None, "#FFD93D", 0.09)
    i.line([(-0.1, 0.2), (-0.1, -0.05)], DARK, 0.02)
    i.line([(0.02, 0.2), (0.02, -0.05)], DARK, 0.02)
    i.crect(-0.04, -0.07, 0.18, 0.05, "#58C26B", 0.02)
    ui("icon_playground", i, "Playground: a slide and a swing")
    i = icon_base(fill="#FFE3EE")
    i.poly([(-0.3, 0.02), (0, 0.3), (0.3, 0.02)], "#B79CED", DARK, 0.03)
    i.crect(0, -0.14, 0.44, 0.34, "#FFC8DD", 0.03, DARK, 0.03)
    i.crect(-0.1, -0.1, 0.13, 0.13, "#FFE08A", 0.02)
    i.path(arch_d(0.12, 0.2, -0.31, 0.11), "#9DE0C8")
    ui("icon_room", i, "Room: a little house with a lit window")
    i = icon_base(fill="#FFF0F6")
    i.circle(0, -0.06, 0.2, "#C98B52", DARK, 0.03)
    for dx in (-0.15, 0.15):
        i.circle(dx, 0.13, 0.07, "#C98B52", DARK, 0.025)
    i.ellipse(0, -0.12, 0.08, 0.06, "#F4D5A8")
    i.circle(-0.07, -0.01, 0.025, DARK)
    i.circle(0.07, -0.01, 0.025, DARK)
    i.circle(0, -0.1, 0.025, DARK)
    ui("icon_toyshop", i, "ToyShop: a teddy bear's head")
    # menu buttons
    g = round_button("#4DA3FF", "#2F7FD9", "#9CCBFF", 0.65)
    g.poly([(-0.3, 0.0), (0, 0.28), (0.3, 0.0)], WHITE)
    g.crect(0, -0.14, 0.4, 0.3, WHITE, 0.04)
    g.path(arch_d(0.13, 0.2, -0.29, 0), "#2F7FD9")
    ui("button_home", g, "the main-menu button: a house")
    g = round_button("#9B7BF7", "#7A5BD9", "#C7B5FF", 0.65)
    teeth = []
    for k in range(16):
        ang = math.radians(k * 22.5 + 11.25)
        rad = 0.34 if k % 2 == 0 else 0.25
        teeth.append((rad * math.cos(ang - 0.2), rad * math.sin(ang - 0.2)))
        teeth.append((rad * math.cos(ang + 0.2), rad * math.sin(ang + 0.2)))
    g.poly(teeth, WHITE)
    g.circle(0, 0, 0.1, "#9B7BF7")
    ui("button_settings", g, "the settings button: a gear")
    g = round_button("#58C26B", "#3E9A52", "#9BE3A6", 0.65)
    g.path(P("M", (0, -0.22), "Q", (-0.15, -0.12), (-0.34, -0.16), "L", (-0.34, 0.2), "Q", (-0.15, 0.25), (0, 0.16), "Z"), WHITE)
    g.path(P("M", (0, -0.22), "Q", (0.15, -0.12), (0.34, -0.16), "L", (0.34, 0.2), "Q", (0.15, 0.25), (0, 0.16), "Z"), "#F0FFF2")
    g.line([(0, -0.22), (0, 0.16)], "#3E9A52", 0.03)
    g.poly(star_points(0.08, 0.035, 5, 90, 0.17, 0.03), "#FFD93D")
    ui("button_journal", g, "the journal button: an open book with a star")
    g = round_button("#FF6B6B", "#D94A4A", "#FFA3A3", 0.45)
    g.line([(-0.14, -0.14), (0.14, 0.14)], WHITE, 0.1)
    g.line([(-0.14, 0.14), (0.14, -0.14)], WHITE, 0.1)
    ui("button_close", g, "the close button: a cross")
    p = Svg(-5.0, -3.5, 5.0, 3.5)
    p.rect(-4.9, -3.45, 9.8, 6.8, "#E7D9F7", 0.6)
    p.rect(-4.9, -3.35, 9.8, 6.8, "#FFF8EE", 0.6, "#FFFFFF", 0.12)
    p.rect(-4.9, -3.35, 9.8, 6.8, None, 0.6, DARK, 0.06)
    p.rect(-4.5, 2.35, 9.0, 0.6, "#FFE9C7", 0.3)
    ui("panel", p, "an empty panel: soft cream, rounded, a lilac shadow below and a pale band for a title at the top")
    c = Svg(-2.1, -1.55, 2.1, 1.55)
    c.path(smooth_closed([(-2.0, -0.6), (-1.9, 0.4), (-1.2, 0.6), (-1.0, 1.3), (-0.1, 1.5), (0.5, 1.05), (1.2, 1.35),
                          (1.9, 0.7), (2.0, -0.3), (1.6, -1.3), (0.6, -1.4), (0.0, -1.5), (-0.8, -1.35), (-1.7, -1.3)]), "#FFF6E5")
    ui("cover_cloud", c, "the transition cover: a big round cloud, one flat cream colour (grows to cover the screen)")
    c = Svg(-2.0, -2.0, 2.0, 2.0)
    c.path(smooth_closed(star_points(2.0, 1.1, 5, 90)), "#FFD93D")
    ui("cover_star", c, "another transition cover: a soft yellow star, one flat colour")


# --- the street ----------------------------------------------------------------------------------

STREET_DIR = "art/city/street"
SLOTS = [("Cafe", "cafe", -27), ("KidGarden", "kidgarden", -18), ("Museum", "museum", -9), ("Park", "park", 0),
         ("Playground", "playground", 9), ("Room", "room", 18), ("ToyShop", "toyshop", 27)]
BASE = -0.8          # where the buildings meet the pavement (their origin's y)
KERB = -3.3          # the pavement's front edge
ROAD_LINE = -4.85
WALK_WEST, WALK_EAST = -34.0, 34.0
SKY_BOTTOM = 0.4     # taps above this do not move the bird
WALK_BOTTOM = -4.7  # the road's near half; the camera's suggested bottom is -5.1
LEFT, RIGHT, TOP, BOTTOM = -46.0, 46.0, 14.0, -12.0
ORDER = {"sky": 0, "cloud": 2, "skyline": 3, "skylineNear": 4, "lawn": 5, "trees": 13, "paving": 7, "joints": 8,
         "kerb": 9, "road": 9, "roadLines": 10, "benches": 16, "planters": 16, "lamps": 17, "buildings": 20,
         "light": 21, "decor": 22, "front": 60}
STREET_ART = {}  # file -> (world w, h), what


def street_art(name, svg, what):
    svg.density = ART_DENSITY
    rel = "%s/%s.svg" % (STREET_DIR, name)
    write_file(rel, svg.text())
    STREET_ART[rel] = (svg.size(), what)
    return rel


def make_street_art():
    # far skylines: pale lilac and blue houses, towers and a dome, standing on y 0
    for name, col, col2, seed in (("skyline_a", "#C9D3F2", "#B7C3EC", 1), ("skyline_b", "#D3DDF5", "#C2CFF0", 2)):
        r = random.Random(seed)
        s = Svg(-6.0, 0, 6.0, 4.6)
        x = -6.0
        while x < 5.6:
            w = r.uniform(1.0, 1.9)
            h = r.uniform(1.6, 3.6)
            kind = r.random()
            x1 = min(6.0, x + w)
            s.rect(x, 0, x1 - x, h, col if r.random() < 0.5 else col2, 0.08)
            if kind < 0.3:
                s.poly([(x - 0.05, h - 0.02), ((x + x1) / 2, h + 0.7), (x1 + 0.05, h - 0.02)], col2)
            elif kind < 0.45:
                s.circle((x + x1) / 2, h, (x1 - x) * 0.42, col2)
                s.rect((x + x1) / 2 - 0.03, h + (x1 - x) * 0.4, 0.06, 0.35, col2)
            for wy in range(1, int(h / 0.7)):
                for wx in range(int((x1 - x) / 0.5)):
                    if r.random() < 0.55:
                        s.rect(x + 0.2 + wx * 0.5, wy * 0.7 - 0.1, 0.22, 0.3, "#E6ECFA", 0.05)
            x = x1 + r.uniform(-0.1, 0.25)
        street_art(name, s, "a far skyline, 12 wide; its bottom edge is y 0 of the art")
    # a round street tree and a tall one, standing on y 0
    s = Svg(-1.35, 0, 1.35, 3.9)
    s.path(P("M", (-0.16, 0), "L", (-0.1, 2.1), "L", (0.1, 2.1), "L", (0.16, 0), "Z"), WOOD_DARK, DARK, 0.05)
    tree_crown(s, 0, 2.55, 1.25)
    s.ellipse(0, 0.02, 0.5, 0.1, "#8C7E6E")
    tree_round = street_art("tree_round", s, "a round street tree in its grate")
    s = Svg(-1.0, 0, 1.0, 4.4)
    s.path(P("M", (-0.14, 0), "L", (-0.08, 1.2), "L", (0.08, 1.2), "L", (0.14, 0), "Z"), WOOD_DARK, DARK, 0.05)
    s.path(smooth_closed([(0, 4.35), (0.85, 2.4), (0.9, 1.2), (-0.9, 1.2), (-0.85, 2.4)]), "#4FAE5E", DARK, 0.05)
    s.path(smooth_closed([(-0.2, 3.8), (0.3, 2.8), (-0.1, 1.6), (-0.6, 2.3)]), "#6CC35E")
    s.ellipse(0, 0.02, 0.45, 0.09, "#8C7E6E")
    street_art("tree_tall", s, "a tall poplar-like tree")
    # a lamp post with a round warm lantern
    s = Svg(-0.45, 0, 0.45, 3.4)
    s.rect(-0.18, 0, 0.36, 0.28, "#3D4A6B", 0.06)
    s.rect(-0.06, 0.2, 0.12, 2.6, "#3D4A6B", 0.04)
    s.path(P("M", (0, 2.8), "Q", (0, 3.05), (0.0, 3.05)), None, "#3D4A6B", 0.08)
    s.rect(-0.26, 2.75, 0.52, 0.1, "#3D4A6B", 0.04)
    s.circle(0, 3.05, 0.24, "#FFE08A", DARK, 0.04)
    s.circle(-0.07, 3.12, 0.07, WHITE, opacity=0.8)
    s.rect(-0.12, 3.27, 0.24, 0.08, "#3D4A6B", 0.04)
    street_art("lamp", s, "a lamp post with a warm round lantern")
    # a bench
    s = Svg(-1.0, 0, 1.0, 1.05)
    for x in (-0.75, 0.75):
        s.rect(x - 0.06, 0, 0.12, 0.5, "#3D4A6B", 0.03)
    s.rect(-0.95, 0.42, 1.9, 0.14, WOOD, 0.05, DARK, 0.035)
    s.rect(-0.95, 0.68, 1.9, 0.13, WOOD, 0.05, DARK, 0.035)
    s.rect(-0.95, 0.88, 1.9, 0.13, WOOD, 0.05, DARK, 0.035)
    for x in (-0.75, 0.75):
        s.rect(x - 0.05, 0.5, 0.1, 0.5, "#3D4A6B", 0.03)
    street_art("bench", s, "a wooden bench")
    # a flower planter
    s = Svg(-0.75, 0, 0.75, 0.95)
    s.path(smooth_closed([(-0.7, 0.45), (-0.45, 0.8), (-0.1, 0.7), (0.2, 0.85), (0.55, 0.72), (0.7, 0.45)]), LEAF, DARK, 0.035)
    for x, y, c in ((-0.4, 0.62, PINK), (-0.05, 0.74, YELLOW), (0.3, 0.7, RED), (0.5, 0.55, WHITE), (-0.58, 0.5, YELLOW)):
        s.circle(x, y, 0.08, c, DARK, 0.02)
    s.path(P("M", (-0.62, 0.48), "L", (0.62, 0.48), "L", (0.5, 0), "L", (-0.5, 0), "Z"), "#E98A6B", DARK, 0.04)
    s.rect(-0.66, 0.4, 1.32, 0.12, "#C96A4E", 0.04)
    street_art("planter", s, "a flower planter")
    # a hedge for the street's two ends
    s = Svg(-1.6, 0, 1.6, 1.5)
    s.path(smooth_closed([(-1.55, 0), (-1.55, 1.1), (-1.0, 1.45), (-0.2, 1.3), (0.5, 1.48), (1.2, 1.3), (1.55, 1.0), (1.55, 0)]),
           "#58B05A", DARK, 0.05)
    for x, y in ((-0.9, 0.8), (0.1, 1.0), (0.9, 0.7), (-0.3, 0.45)):
        s.circle(x, y, 0.14, "#7ED06B")
    street_art("hedge", s, "a hedge (the street's ends)")


class Street:
    def __init__(self):
        self.objects = []

    def add(self, obj):
        self.objects.append(obj)
        return obj


def shape(kind, order, color, **fields):
    f = {"shape": kind, "color": color, "sortingOrder": order}
    f.update(fields)
    return {"type": "ShapeRenderer", "fields": f}


def r(v, n=3):
    v = round(v, n)
    return int(v) if v == int(v) else v


def sprite(st, id_, name, rel, x, y_ground, order, s=1.0, flip=False):
    """A street sprite standing on y_ground (its art's bottom edge)."""
    (w, h), _ = STREET_ART[rel]
    st.add({"id": id_, "name": name, "position": [r(x), r(y_ground + h * s / 2), 0],
            "scale": [r(UP * s * (-1 if flip else 1), 5), r(UP * s, 5), 1],
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": rel, "sortingOrder": order}}]})


def build_street():
    st = Street()
    O = st.add
    # the sky, lighter toward the rooftops
    bands = 8
    for i in range(bands):
        y0 = 0.0 + i * 1.2
        y1 = TOP if i == bands - 1 else y0 + 1.2
        O({"id": "sky%d" % i, "name": "Sky %d" % i, "position": [0, r((y0 + y1) / 2), 0],
           "components": [shape("Rectangle", ORDER["sky"], mix("#C4E8FA", "#9AD7F5", i / (bands - 1)),
                                size=[RIGHT - LEFT, r(y1 - y0 + 0.02)])]})
    # The City's clouds drift (prefabs/city/Backdrop.json, from make-city-backdrop.py); the ten
    # draws the still clouds took stay, so the rest of the street keeps its seeded places.
    for _ in range(10):
        rng.random()
    k = 0
    for x in range(-42, 46, 11):
        rel = "%s/skyline_%s.svg" % (STREET_DIR, "a" if k % 2 == 0 else "b")
        sprite(st, "skyline%d" % k, "Skyline %d" % k, rel, x + rng.uniform(-1, 1), 0.55 if k % 2 else 0.75,
               ORDER["skyline"] if k % 2 else ORDER["skylineNear"], rng.uniform(0.85, 1.0), k % 3 == 0)
        # far away: it keeps most of the camera's motion
        st.objects[-1]["components"].append({"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "ParallaxSkyline"}})
        k += 1
    # a lawn behind the pavement, seen between the buildings
    O({"id": "lawn", "name": "Lawn", "position": [0, r((BASE + 1.0) / 2 + 0.1), 0],
       "components": [shape("Rectangle", ORDER["lawn"], "#9BD98D", size=[RIGHT - LEFT, r(1.0 - BASE + 0.2)])]})
    O({"id": "lawnEdge", "name": "Lawn Edge", "position": [0, 1.0, 0],
       "components": [shape("Rectangle", ORDER["lawn"], "#B7E5B4", size=[RIGHT - LEFT, 0.25])]})
    # trees in the gaps between the buildings, and at both ends
    gaps = [-31.5, -22.5, -13.5, -4.5, 4.5, 13.5, 22.5, 31.5]
    for i, x in enumerate(gaps):
        rel = "%s/%s.svg" % (STREET_DIR, "tree_round" if i % 2 == 0 else "tree_tall")
        sprite(st, "tree%d" % i, "Tree %d" % i, rel, x, BASE + 0.15, ORDER["trees"], rng.uniform(0.9, 1.05), i % 3 == 1)
    for i, (x, s) in enumerate(((-35.2, 1.1), (-38.5, 0.95), (-42, 1.0), (35.2, 1.1), (38.5, 0.95), (42, 1.0))):
        rel = "%s/%s.svg" % (STREET_DIR, "tree_round" if i % 2 == 0 else "tree_tall")
        sprite(st, "endTree%d" % i, "End Tree %d" % i, rel, x, BASE + 0.1, ORDER["trees"], s, i >= 3)
    # the pavement: flat paving, a shade under the buildings, joints, the kerb
    O({"id": "pavement", "name": "Pavement", "position": [0, r((BASE + KERB) / 2), 0],
       "components": [shape("Rectangle", ORDER["paving"], "#EFE6D6", size=[RIGHT - LEFT, r(BASE - KERB + 0.04)])]})
    O({"id": "pavementShade", "name": "Pavement Shade", "position": [0, r(BASE - 0.12), 0],
       "components": [shape("Rectangle", ORDER["joints"], "#E3D8C4", size=[RIGHT - LEFT, 0.24])]})
    O({"id": "pavementJoint", "name": "Pavement Joint", "position": [0, r((BASE + KERB) / 2 - 0.1), 0],
       "components": [shape("Rectangle", ORDER["joints"], "#E3D8C4", size=[RIGHT - LEFT, 0.05])]})
    j = 0
    x = LEFT + 0.8
    while x < RIGHT:
        O({"id": "joint%d" % j, "name": "Joint %d" % j, "position": [r(x), r((BASE + KERB) / 2 - 0.05), 0],
           "components": [shape("Rectangle", ORDER["joints"], "#E3D8C4", size=[0.05, r(BASE - KERB - 0.5)])]})
        x += 1.6
        j += 1
    O({"id": "kerb", "name": "Kerb", "position": [0, r(KERB - 0.14), 0],
       "components": [shape("Rectangle", ORDER["kerb"], "#CFC6B8", size=[RIGHT - LEFT, 0.28])]})
    O({"id": "kerbTop", "name": "Kerb Top", "position": [0, r(KERB - 0.03), 0],
       "components": [shape("Rectangle", ORDER["roadLines"], "#FFFFFF", size=[RIGHT - LEFT, 0.06])]})
    # the road, its dashes and a crossing in front of the Park's gate
    O({"id": "road", "name": "Road", "position": [0, r((KERB - 0.28 + BOTTOM) / 2), 0],
       "components": [shape("Rectangle", ORDER["road"], "#8A90A8", size=[RIGHT - LEFT, r(KERB - 0.28 - BOTTOM)])]})
    d = 0
    x = LEFT + 1.5
    while x < RIGHT:
        if abs(x) > 2.2:
            O({"id": "dash%d" % d, "name": "Dash %d" % d, "position": [r(x), ROAD_LINE, 0],
               "components": [shape("RoundedRectangle", ORDER["roadLines"], "#F4F1EA", size=[1.3, 0.14], cornerRadius=0.07)]})
            d += 1
        x += 3.0
    for i in range(6):
        O({"id": "crossing%d" % i, "name": "Crossing %d" % i, "position": [r(-1.5 + i * 0.6), r((KERB - 0.28 + WALK_BOTTOM) / 2), 0],
           "components": [shape("Rectangle", ORDER["roadLines"], "#F4F1EA", size=[0.34, r(KERB - 0.28 - WALK_BOTTOM - 0.1)])]})
    # lamps at the kerb, benches and planters by the wall
    for i, x in enumerate((-31.5, -22.5, -13.5, -4.5, 4.5, 13.5, 22.5, 31.5)):
        sprite(st, "lamp%d" % i, "Lamp %d" % i, "%s/lamp.svg" % STREET_DIR, x, KERB + 0.15, ORDER["lamps"])
    for i, x in enumerate((-22.5, 13.5, 31.5)):
        sprite(st, "bench%d" % i, "Bench %d" % i, "%s/bench.svg" % STREET_DIR, x, BASE - 0.55, ORDER["benches"])
    for i, x in enumerate((-31.5, -13.5, -4.5, 22.5)):
        sprite(st, "planter%d" % i, "Planter %d" % i, "%s/planter.svg" % STREET_DIR, x, BASE - 0.45, ORDER["planters"])
    for i, x in enumerate((-36.3, 36.3)):
        sprite(st, "endHedge%d" % i, "End Hedge %d" % i, "%s/hedge.svg" % STREET_DIR, x, KERB + 0.3, ORDER["front"], 1.2, i == 1)
    # taps here do not move the bird: the sky and the buildings' upper floors, beyond both
    # ends, and below the road's near half
    def box(id_, name, x0, x1, y0, y1):
        O({"id": id_, "name": name, "layer": "Blocking", "position": [r((x0 + x1) / 2), r((y0 + y1) / 2), 0],
           "components": [{"type": "BoxCollider2D", "fields": {"size": [r(x1 - x0), r(y1 - y0)], "isTrigger": True}}]})
    box("skyBand", "Sky Band", LEFT - 16, RIGHT + 16, SKY_BOTTOM, 40)
    box("westEdge", "West Edge", LEFT - 16, WALK_WEST, -40, 40)
    box("eastEdge", "East Edge", WALK_EAST, RIGHT + 16, -40, 40)
    box("bottomEdge", "Bottom Edge", LEFT - 16, RIGHT + 16, -40, WALK_BOTTOM)
    return st


def write_street(st):
    lines = ['{\n  "id": "street", "name": "City Street",\n  "children": [\n']
    for i, obj in enumerate(st.objects):
        lines.append("    " + json.dumps(obj, separators=(", ", ": ")) + ("," if i + 1 < len(st.objects) else "") + "\n")
    lines.append("  ]\n}\n")
    write_file("prefabs/city/Street.json", "".join(lines))


# --- the manifest ----------------------------------------------------------------------------------

def fmt_pt(x, y):
    return "(%s, %s)" % (fmt(x), fmt(y))


def bounds(sk):
    """The box of every attachment in the setup pose (bones only moved, as all are here)."""
    at_ = {}
    for b in sk.bones:
        px, py = at_.get(b.get("parent"), (0.0, 0.0))
        at_[b["name"]] = (px + b.get("x", 0), py + b.get("y", 0))
    xs, ys = [], []
    for slot in sk.slots:
        if slot["name"] == "shadow" or slot["name"][:-1] in ("steam", "smoke"):
            continue
        bx, by = at_[slot["bone"]]
        for a in sk.attachments[slot["name"]].values():
            ox, oy = bx + a.get("x", 0), by + a.get("y", 0)
            if a["type"] == "polygon":
                pts = [(ox + px, oy + py) for px, py in a["points"]]
            else:
                w, h = a["size"]
                pts = [(ox - w / 2, oy - h / 2), (ox + w / 2, oy + h / 2)]
            xs += [p[0] for p in pts]
            ys += [p[1] for p in pts]
    return round(min(xs), 2), round(min(ys), 2), round(max(xs), 2), round(max(ys), 2)


def write_manifest(skeletons):
    L = []
    A = L.append
    A("# City art")
    A("")
    A("Written by `scripts/make-city.py` (run it again after changing it; do not edit these files by hand).")
    A("World units: +y up, 1 unit = 100 pixels of an SVG's natural size. Every sprite's pivot is its centre.")
    A("Skeleton parts and decorations are drawn at their world size (scale 1). Street scenery")
    A("(`art/city/street/`) is written at 0.8 of its size: its objects in `prefabs/city/Street.json` are scaled")
    A("by 1.25, as the Park's scenery is. Button, icon, panel and cover art: natural pixels = their size on")
    A("the 1920x1080 reference canvas (the same art works as a world sprite at 100 pixels a unit).")
    A("")
    A("## The street: `prefabs/city/Street.json`")
    A("")
    A("Scenery only (sky, far skylines that follow the camera by ParallaxSkyline, a lawn, trees, pavement, kerb, road with a")
    A("crossing at x 0, lamps, benches, planters, end hedges) and the blocking areas. Place it at the origin.")
    A("")
    A("| what | value |")
    A("|---|---|")
    A("| building slots (x) | " + ", ".join("%s %s" % (loc, fmt(x)) for loc, _, x in SLOTS) + " |")
    A("| buildings' base (their origin's y) | %s |" % fmt(BASE))
    A("| pavement (the bird walks here) | y %s to %s; kerb to %s; road below (dashes at y %s) |" % (
        fmt(BASE), fmt(KERB), fmt(KERB - 0.28), fmt(ROAD_LINE)))
    A("| walkable area (outside the Blocking boxes) | x %s to %s, y %s to %s |" % (
        fmt(WALK_WEST), fmt(WALK_EAST), fmt(WALK_BOTTOM), fmt(SKY_BOTTOM)))
    A("| Blocking boxes (layer `Blocking`, trigger colliders) | `skyBand` (y above %s), `westEdge`, `eastEdge`, `bottomEdge` (below %s) |" % (
        fmt(SKY_BOTTOM), fmt(WALK_BOTTOM)))
    A("| suggested follow-camera bounds | min (-36, -5.1), max (36, 40): at size 5 the view then shows y -5.1 to 4.9, rooftops included |")
    A("| suggested bird start | (0, -2.3) |")
    A("")
    A("Sorting orders used: " + ", ".join("%s %d" % (k, v) for k, v in sorted(ORDER.items(), key=lambda kv: kv[1])) +
      "; the bird draws at 50. Gaps between the slots (x ±4.5, ±13.5, ±22.5, ±31.5) hold a tree, a lamp at")
    A("the kerb and a bench or planter, so interactive objects fit best on the pavement in front of a")
    A("building's side, or at the gaps nearer the kerb (y -2.6 to -3.0).")
    A("")
    A("## Entrances")
    A("")
    A("Each building is a skeleton; place it with a `SkeletonAnimator` (`animation` `idle`, sortingOrder 20)")
    A("at (slot x, %s). Both animations loop and start and end on the same pose. `interactive` starts with" % fmt(BASE))
    A("the door(s) ajar (so the switch from `idle` shows at once), swings them wide open over 0.45 s and back")
    A("to ajar over its last 0.45 s; its windows are lit all along. Positions below are relative to the")
    A("building's origin (add slot x and %s). Light: a `SpriteRenderer` (order 21) in front of the door;" % fmt(BASE))
    A("decorations: one `SpriteRenderer` each at the given spot. Suggested: the enter button just over the door,")
    A("the spawn point and the trigger area in front of it.")
    A("")
    for loc, name, x in SLOTS:
        sk = skeletons[name]
        n = sk.notes
        dx, dy, dw, dh = n["door"]
        fx0, fy0, fx1, top = bounds(sk)
        A("### %s: `skeletons/city/%s.json`" % (loc, name))
        A("")
        A("- animations: %s" % ", ".join("`%s` %s s (loop)" % (a, fmt(anim.duration)) for a, anim in sk.animations.items()))
        A("- footprint (every part at rest, lit or not; puffs and shadow aside): x %s to %s, y %s to %s; suggested slot x %s" % (
            fmt(fx0), fmt(fx1), fmt(fy0), fmt(top), fmt(x)))
        A("- door: %s wide, %s high, its bottom middle at %s" % (fmt(dw), fmt(dh), fmt_pt(dx, dy)))
        A("- moving parts: %s" % n["parts"])
        rel, (lw, lh) = LIGHTS[name]
        A("- light: `%s`, %s x %s, centre at %s" % (rel, fmt(lw), fmt(lh), fmt_pt(*n["light"])))
        A("- enter button: suggested centre %s (just over the door, at a scale of 0.8); icon `art/city/ui/icon_%s.svg`" % (
            fmt_pt(dx, dy + dh + 0.4), name))
        A("- spawn point: suggested %s; trigger area: a box 4.2 x 2.6 centred at %s" % (
            fmt_pt(dx, -1.5), fmt_pt(dx, -1.2)))
        A("- decorations (pivot: centre):")
        for drel, what, (w, h), where, motion in DECOR[name]:
            A("  - `%s`: %s; %s x %s; at %s; %s" % (drel, what, fmt(w), fmt(h), where, motion))
        A("")
    A("## Buttons, icons, panel and covers: `art/city/ui/`")
    A("")
    A("| file | what | size (px at 1920x1080; /100 = world units) |")
    A("|---|---|---|")
    for rel, what, (w, h) in UI:
        A("| `%s` | %s | %d x %d |" % (rel, what, round(w * PX), round(h * PX)))
    A("")
    A("The covers are one flat colour each. `cover_cloud.svg` is 4.2 x 3.1 units: a local scale of 9 covers a")
    A("1920x1080 canvas (or a size-5 camera view at 21:9) from a start scale near 0; `cover_star.svg` (4 x 4)")
    A("needs about 10. The panel keeps its corners only at its own aspect (10:7): scale it evenly.")
    A("")
    A("## Street art: `art/city/street/`")
    A("")
    A("| file | what | size in the world (at the prefab's scale 1.25) | anchor |")
    A("|---|---|---|---|")
    for rel, ((w, h), what) in STREET_ART.items():
        A("| `%s` | %s | %s x %s | centre; its bottom edge stands on the ground |" % (rel, what, fmt(w), fmt(h)))
    A("")
    A("## Building parts")
    A("")
    A("`art/city/<building>/` also holds the skeletons' own parts (body, doors, windows dark and lit,")
    A("signs, ...); the skeletons name them, a scene need not.")
    write_file("art/city/MANIFEST.md", "\n".join(L) + "\n")


def main():
    skeletons = {}
    for make in (make_cafe, make_kidgarden, make_museum, make_park, make_playground, make_room, make_toyshop):
        sk = make()
        sk.write()
        skeletons[sk.name] = sk
    make_decorations()
    make_ui()
    make_street_art()
    write_street(build_street())
    write_manifest(skeletons)


if __name__ == "__main__":
    main()
