#!/usr/bin/env python3
"""Draws and animates the first set of Park objects: swing, boat, fountain, duck, bench with
its cat, and slide. Writes content/skeletons/park/<name>.json and the SVG parts under
content/art/park/<name>/.

Standard library only, and seeded, so running it again writes the same files. World units:
+y up, +x right, the origin where the object meets the ground (or the water), facing right.
SVG parts are drawn in their bone's frame and wrapped so the file has y down at 100 pixels a
unit, which keeps a sprite's natural size equal to its size in the world.
"""

import json

import sound_cues
import math
import os
import random
import shutil

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
PX = 100  # pixels per world unit in the SVG files


def r4(v):
    v = round(float(v), 4)
    return 0.0 if v == 0 else v


def num(v):
    """A number for JSON: ints stay ints, floats are rounded."""
    v = r4(v)
    return int(v) if v == int(v) and abs(v) < 1e6 else v


def fmt(v):
    """A number for SVG text."""
    s = "%.4f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def rgba(hex_color, alpha=1.0):
    """#RRGGBB with an alpha of 0..1 as #RRGGBBAA."""
    base = hex_color[:7]
    a = max(0, min(255, int(round(alpha * 255))))
    return "%s%02X" % (base.upper(), a)


# --- attachments -------------------------------------------------------------------------

def _place(d, x, y, rotation, color):
    if x:
        d["x"] = num(x)
    if y:
        d["y"] = num(y)
    if rotation:
        d["rotation"] = num(rotation)
    if color:
        d["color"] = color
    return d


def circle(diameter, x=0, y=0, color=None):
    return _place({"type": "circle", "size": [num(diameter), num(diameter)]}, x, y, 0, color)


def ellipse(w, h, x=0, y=0, rotation=0, color=None):
    return _place({"type": "ellipse", "size": [num(w), num(h)]}, x, y, rotation, color)


def rrect(w, h, radius, x=0, y=0, rotation=0, color=None):
    d = {"type": "roundedRect", "size": [num(w), num(h)], "cornerRadius": num(radius)}
    return _place(d, x, y, rotation, color)


def polygon(points, x=0, y=0, rotation=0, color=None):
    d = {"type": "polygon", "points": [[num(px), num(py)] for px, py in points]}
    return _place(d, x, y, rotation, color)


def star_points(outer, inner, n=5, turn=90):
    pts = []
    for i in range(2 * n):
        a = math.radians(turn + i * 180.0 / n)
        rad = outer if i % 2 == 0 else inner
        pts.append((rad * math.cos(a), rad * math.sin(a)))
    return pts


def arc_band(cx, cy, radius, width, a0, a1, steps=8):
    """A curved stroke as a polygon: an arc from a0 to a1 degrees, `width` thick."""
    outer, inner = [], []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        outer.append((cx + (radius + width / 2) * math.cos(a), cy + (radius + width / 2) * math.sin(a)))
        inner.append((cx + (radius - width / 2) * math.cos(a), cy + (radius - width / 2) * math.sin(a)))
    return outer + inner[::-1]


# --- SVG parts ---------------------------------------------------------------------------

class Svg:
    """An SVG drawn in bone coordinates inside the box (x0, y0)-(x1, y1)."""

    def __init__(self, x0, y0, x1, y1):
        self.box = (x0, y0, x1, y1)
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
        extra = ""
        if rotation:
            extra = ' transform="rotate(%s %s %s)"' % (fmt(rotation), fmt(x + w / 2), fmt(y + h / 2))
        return self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (
            fmt(x), fmt(y), fmt(w), fmt(h), fmt(rx), self.style(fill, stroke, width, opacity, extra)))

    def text(self):
        x0, y0, x1, y1 = self.box
        w, h = (x1 - x0) * PX, (y1 - y0) * PX
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n' % (
            fmt(w), fmt(h), fmt(w), fmt(h))
        # World units, y up, inside the box.
        group = '<g transform="translate(%s %s) scale(%s %s)">\n' % (fmt(-x0 * PX), fmt(y1 * PX), PX, -PX)
        return head + group + "\n".join("  " + i for i in self.items) + "\n</g>\n</svg>\n"

    def attachment(self, content_path):
        x0, y0, x1, y1 = self.box
        d = {"type": "sprite", "path": content_path, "size": [num(x1 - x0), num(y1 - y0)]}
        return _place(d, (x0 + x1) / 2, (y0 + y1) / 2, 0, None)


def P(*parts):
    """Path data from commands and points: P("M", (0, 0), "L", (1, 0), "Z")."""
    out = []
    for p in parts:
        if isinstance(p, str):
            out.append(p)
        else:
            out.append("%s %s" % (fmt(p[0]), fmt(p[1])))
    return " ".join(out)


def smooth_closed(points):
    """A closed path through `points` with soft corners (quadratic curves through midpoints)."""
    n = len(points)
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
            for i in range(n)]
    parts = ["M", mids[-1]]
    for i in range(n):
        parts += ["Q", points[i], mids[i]]
    parts.append("Z")
    return P(*parts)


def smooth_open(points, move=True):
    """An open path through the first and last of `points`, bending softly at the others
    (without the first "M" when `move` is false, to go on from a path's end)."""
    if len(points) < 3:
        return P("M", points[0], "L", points[-1]) if move else P("L", points[-1])
    parts = ["M", points[0]] if move else []
    for i in range(1, len(points) - 1):
        mid = ((points[i][0] + points[i + 1][0]) / 2, (points[i][1] + points[i + 1][1]) / 2)
        end = points[-1] if i == len(points) - 2 else mid
        parts += ["Q", points[i], end]
    return P(*parts)


# --- skeletons ---------------------------------------------------------------------------

def _curve(c):
    return {"e": "easeInOut", "s": "stepped", None: None, "l": None}.get(c, c)


class Animation:
    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.slots = {}

    def _bone(self, bone, prop, keys):
        self.bones.setdefault(bone, {})[prop] = keys
        return self

    def rotate(self, bone, keys):
        """keys: (time, angle[, curve])"""
        out = []
        for k in keys:
            d = {"time": num(k[0]), "angle": num(k[1])}
            if len(k) > 2 and _curve(k[2]):
                d["curve"] = _curve(k[2])
            out.append(d)
        return self._bone(bone, "rotate", out)

    def _xy(self, bone, prop, keys):
        out = []
        for k in keys:
            d = {"time": num(k[0]), "x": num(k[1]), "y": num(k[2])}
            if len(k) > 3 and _curve(k[3]):
                d["curve"] = _curve(k[3])
            out.append(d)
        return self._bone(bone, prop, out)

    def translate(self, bone, keys):
        """keys: (time, x, y[, curve])"""
        return self._xy(bone, "translate", keys)

    def scale(self, bone, keys):
        """keys: (time, sx, sy[, curve])"""
        return self._xy(bone, "scale", keys)

    def attach(self, slot, keys):
        """keys: (time, name or None)"""
        self.slots.setdefault(slot, {})["attachment"] = [{"time": num(t), "name": n} for t, n in keys]
        return self

    def color(self, slot, keys):
        """keys: (time, '#RRGGBBAA'[, curve])"""
        out = []
        for k in keys:
            d = {"time": num(k[0]), "color": k[1]}
            if len(k) > 2 and _curve(k[2]):
                d["curve"] = _curve(k[2])
            out.append(d)
        self.slots.setdefault(slot, {})["color"] = out
        return self

    def json(self):
        d = {"duration": num(self.duration)}
        if self.bones:
            d["bones"] = self.bones
        if self.slots:
            d["slots"] = self.slots
        return d


class Skeleton:
    def __init__(self, name, folder="park"):
        self.name = name
        self.folder = folder
        self.bones = []
        self.slots = []
        self.attachments = {}
        self.animations = {}

    def bone(self, name, parent="root", x=0, y=0, rotation=0, sx=1, sy=1):
        d = {"name": name}
        if parent and name != "root":
            d["parent"] = parent
        for key, v, default in (("x", x, 0), ("y", y, 0), ("rotation", rotation, 0), ("scaleX", sx, 1),
                                ("scaleY", sy, 1)):
            if v != default:
                d[key] = num(v)
        self.bones.append(d)
        return name

    def slot(self, name, bone, attachments, setup="first", color=None):
        """attachments: {attachment name: attachment}; setup: the one shown (None: nothing)."""
        d = {"name": name, "bone": bone}
        if setup == "first":
            setup = next(iter(attachments)) if attachments else None
        if setup:
            d["attachment"] = setup
        if color:
            d["color"] = color
        self.slots.append(d)
        self.attachments[name] = dict(attachments)
        return name

    def svg(self, part, svg):
        """Writes an SVG part under content/art/<folder>/<skeleton>/ and answers its attachment."""
        rel = "art/%s/%s/%s.svg" % (self.folder, self.name, part)
        full = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(svg.text())
        return svg.attachment(rel)

    def animation(self, name, duration):
        a = Animation(duration)
        self.animations[name] = a
        return a

    def write(self):
        rel = "skeletons/%s/%s.json" % (self.folder, self.name)
        full = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        one = lambda v: json.dumps(v, separators=(", ", ": "))
        lines = ["{", '  "bones": [']
        lines.append(",\n".join("    " + one(b) for b in self.bones))
        lines += ["  ],", '  "slots": [']
        lines.append(",\n".join("    " + one(s) for s in self.slots))
        lines += ["  ],", '  "skins": {', '    "default": {', '      "attachments": {']
        slot_lines = []
        for slot, atts in self.attachments.items():
            if not atts:
                continue
            inner = ",\n".join("          %s: %s" % (one(n), one(a)) for n, a in atts.items())
            slot_lines.append("        %s: {\n%s\n        }" % (one(slot), inner))
        lines.append(",\n".join(slot_lines))
        lines += ["      }", "    }", "  },", '  "animations": {']
        anim_lines = []
        for name, anim in self.animations.items():
            a = anim.json()
            parts = ['    %s: {\n      "duration": %s' % (one(name), one(a["duration"]))]
            for group in ("bones", "slots"):
                if group not in a:
                    continue
                entries = []
                for target, props in a[group].items():
                    timelines = ",\n".join("          %s: %s" % (one(p), one(k)) for p, k in props.items())
                    entries.append("        %s: {\n%s\n        }" % (one(target), timelines))
                parts.append('      "%s": {\n%s\n      }' % (group, ",\n".join(entries)))
            anim_lines.append(",\n".join(parts) + "\n    }")
        lines.append(",\n".join(anim_lines))
        lines += ["  }", "}"]
        text = "\n".join(lines) + "\n"
        json.loads(text)  # a slip in the writer shows here, not in the game
        with open(full, "w") as f:
            f.write(text)
        return rel


# --- key helpers -------------------------------------------------------------------------

def sample(duration, fn, steps):
    """Keys (t, *fn(t)) at `steps` equal intervals, both ends included."""
    out = []
    for i in range(steps + 1):
        t = duration * i / steps
        v = fn(t)
        out.append((t,) + (tuple(v) if isinstance(v, (tuple, list)) else (v,)))
    return out


def wave(duration, amp, cycles=1, phase=0.0, base=0.0, steps_per_cycle=16):
    """A sine about `base` that loops over `duration` (phase in cycles)."""
    return sample(duration, lambda t: base + amp * math.sin(2 * math.pi * (cycles * t / duration + phase)),
                  int(steps_per_cycle * cycles))


def cycle(period, phase, fn, steps=10, start=0.0, end=None, timed=False):
    """Keys for something that runs fn(s), s from 0 to 1, once per `period`, and starts over at
    once: two keys at the same time make the jump. Values are tuples or numbers. With `timed`,
    fn(s, t) also gets the time (to fade a whole stream in or out)."""
    end = period if end is None else end

    def val(s, t):
        v = fn(s, t) if timed else fn(s)
        return tuple(v) if isinstance(v, (tuple, list)) else (v,)

    grid = [start + i * period / steps for i in range(int(round((end - start) / period * steps)) + 1)]
    wraps = []
    k = math.floor(start / period + phase)
    while (k - phase) * period <= end + 1e-9:
        tw = (k - phase) * period
        if tw >= start - 1e-9:
            wraps.append(tw)
        k += 1
    times = sorted(set(round(t, 6) for t in grid + wraps + [end]))
    out = []
    for t in times:
        if any(abs(t - w) < 1e-6 for w in wraps):
            if t > start + 1e-9:
                out.append((t,) + val(1.0, t))
            out.append((t,) + val(0.0, t))
        else:
            out.append((t,) + val((t / period + phase) % 1.0, t))
    return out


# --- palette -----------------------------------------------------------------------------

DARK = "#3D3B5C"
LINE = 0.045  # outline width
WOOD, WOOD_DARK, WOOD_LIGHT = "#C98B52", "#9C6B3F", "#E2AC72"
RED, RED_LIGHT, RED_DARK = "#FF6B6B", "#FF9A9A", "#E04F5F"
PINK, YELLOW, YELLOW_DARK, ORANGE = "#FF8FAB", "#FFD93D", "#F2B51D", "#FF9F43"
PURPLE, WHITE = "#9B7BF7", "#FFFFFF"
WATER, WATER_DEEP, WATER_LIGHT = "#5EC8E5", "#3FA9D6", "#BDEBF7"
ROPE, ROPE_DARK = "#F4D58D", "#B98A4E"
SHADOW = "#3D3B5C2E"
BLUE, BLUE_DARK = "#4DA3FF", "#2F7FD9"


def eye(skel, name, bone, x, y, w=0.11, h=0.14, shine=0.045):
    """An open eye with a white shine, and a closed one (a soft arc) to blink with."""
    closed = polygon(arc_band(0, h * 0.35, w * 0.69, 0.028, 200, 340), x=x, y=y - h * 0.1, color=DARK)
    skel.slot(name, bone, {name: ellipse(w, h, x, y, 0, DARK), name + "Shut": closed})
    skel.slot(name + "Shine", bone, {name + "Shine": circle(shine, x + w * 0.18, y + h * 0.2, WHITE)})


def blink(anim, eyes, at, length=0.14):
    """Closes `eyes` (names made by eye()) at `at` for `length` seconds."""
    for e in eyes:
        anim.attach(e, [(0, e), (at, e + "Shut"), (at + length, e)])
        anim.attach(e + "Shine", [(0, e + "Shine"), (at, None), (at + length, e + "Shine")])


def hold_like(anim, idle, at, skel):
    """Ends every timeline at the idle's first value, at `at`, so the one-shot hands over
    without a jump: the idle's timelines the one-shot lacks hold that value throughout, and
    the one-shot's own timelines the idle lacks end at the setup pose."""
    def plain(key):
        return {k: v for k, v in key.items() if k != "curve"}

    def finish(keys, end):
        if keys[-1]["time"] > at:
            raise ValueError("keys after %s" % at)
        if plain(keys[-1]) != end:
            keys.append(end)

    for bone, props in idle.bones.items():
        for prop, keys in props.items():
            first = dict(plain(keys[0]), time=num(at))
            mine = anim.bones.setdefault(bone, {})
            if prop in mine:
                finish(mine[prop], first)
            else:
                mine[prop] = [dict(first, time=0)]
    setup_bone = {"rotate": {"angle": 0}, "translate": {"x": 0, "y": 0}, "scale": {"x": 1, "y": 1}}
    for bone, props in anim.bones.items():
        for prop, keys in props.items():
            if prop not in idle.bones.get(bone, {}):
                finish(keys, dict(setup_bone[prop], time=num(at)))
    for slot, props in idle.slots.items():
        for prop, keys in props.items():
            first = dict(plain(keys[0]), time=num(at))
            mine = anim.slots.setdefault(slot, {})
            if prop in mine:
                finish(mine[prop], first)
            else:
                mine[prop] = [dict(first, time=0)]
    slots = {d["name"]: d for d in skel.slots}
    for slot, props in anim.slots.items():
        for prop, keys in props.items():
            if prop in idle.slots.get(slot, {}):
                continue
            if prop == "attachment":
                finish(keys, {"time": num(at), "name": slots[slot].get("attachment")})
            else:
                finish(keys, {"time": num(at), "color": slots[slot].get("color", "#FFFFFFFF")})


def alpha_of(color):
    return int(color[7:9], 16) / 255.0 if len(color) == 9 else 1.0


def window(t, t0, t1, ramp):
    """1 inside [t0, t1], easing to 0 over `ramp` outside it."""
    return smoothstep((t - t0 + ramp) / ramp) * smoothstep((t1 - t + ramp) / ramp) if ramp > 0 else float(t0 <= t <= t1)


def smoothstep(f):
    f = max(0.0, min(1.0, f))
    return f * f * (3 - 2 * f)


def eased(table, t):
    """The value of an easeInOut key table [(time, value)] at t, as the game samples it."""
    if t <= table[0][0]:
        return table[0][1]
    for (t0, v0), (t1, v1) in zip(table, table[1:]):
        if t <= t1:
            return v0 + (v1 - v0) * smoothstep((t - t0) / (t1 - t0))
    return table[-1][1]


# --- swing -------------------------------------------------------------------------------

SWING_TABLE = [(0, 0), (0.5, 24), (1.0, -24), (1.5, 24), (2.0, -24), (2.5, 24), (3.0, 0)]
SWING_PIVOT = 3.0
SWING_DROP = 2.1  # pivot to the seat's top


def make_swing():
    s = Skeleton("swing")
    s.bone("root")
    s.bone("shadow", x=0, y=0.02)
    s.bone("frame")
    s.bone("seat", x=0, y=SWING_PIVOT)
    rope_top, rope_bottom = (0.05, -0.12), (0.4, -SWING_DROP - 0.02)
    bow_at = 0.36
    bx = rope_top[0] + (rope_bottom[0] - rope_top[0]) * bow_at
    by = rope_top[1] + (rope_bottom[1] - rope_top[1]) * bow_at
    s.bone("bow", "seat", x=bx, y=by)
    s.bone("tailA", "bow", x=0, y=-0.03, rotation=-15)
    s.bone("tailB", "bow", x=0, y=-0.03, rotation=20)

    s.slot("shadow", "shadow", {"shadow": ellipse(1.15, 0.16, color=SHADOW)})

    # The A-frame seen from the side: the swing moves in the picture's plane.
    f = Svg(-1.4, -0.08, 1.4, 3.25)
    spread, leg_w = 1.1, 0.2
    brace_y = 1.5
    for sx in (-1, 1):
        top, foot = (sx * 0.05, SWING_PIVOT), (sx * spread, 0.06)
        f.path(P("M", top, "L", foot), None, DARK, leg_w + 2 * LINE)
    bx0 = spread * (1 - brace_y / SWING_PIVOT)
    f.path(P("M", (-bx0, brace_y), "L", (bx0, brace_y)), None, DARK, 0.14 + 2 * LINE)
    f.path(P("M", (-bx0, brace_y), "L", (bx0, brace_y)), None, WOOD_DARK, 0.14)
    for sx in (-1, 1):
        top, foot = (sx * 0.05, SWING_PIVOT), (sx * spread, 0.06)
        f.path(P("M", top, "L", foot), None, WOOD, leg_w)
        # a lighter edge catches the sun
        f.path(P("M", (top[0] - 0.045, top[1] - 0.2), "L", (foot[0] - 0.045 + sx * 0.0, foot[1] + 0.25)),
               None, WOOD_LIGHT, 0.05)
    for sx in (-1, 1):
        f.rect(sx * spread - 0.2, -0.04, 0.4, 0.14, WOOD_DARK, rx=0.06, stroke=DARK, width=LINE)
        f.circle(sx * (spread * (1 - 0.6 / SWING_PIVOT)), 0.6, 0.035, WOOD_DARK)
    f.circle(-bx0 + 0.08, brace_y, 0.035, DARK)
    f.circle(bx0 - 0.08, brace_y, 0.035, DARK)
    s.slot("frame", "frame", {"frame": s.svg("frame", f)})

    # Ropes and seat hang from the pivot.
    w = Svg(-0.62, -SWING_DROP - 0.3, 0.62, 0.12)
    for sx in (-1, 1):
        a, b = (sx * rope_top[0], rope_top[1]), (sx * rope_bottom[0], rope_bottom[1])
        w.path(P("M", a, "L", b), None, ROPE_DARK, 0.1)
        w.path(P("M", a, "L", b), None, ROPE, 0.055)
        # twist marks along the rope
        for i in range(1, 9):
            f0 = i / 9.0
            px, py = a[0] + (b[0] - a[0]) * f0, a[1] + (b[1] - a[1]) * f0
            w.path(P("M", (px - 0.025, py + 0.02), "L", (px + 0.025, py - 0.02)), None, ROPE_DARK, 0.018)
    top = -SWING_DROP - 0.02
    w.rect(-0.52, top - 0.2, 1.04, 0.2, RED, rx=0.08, stroke=DARK, width=LINE)
    w.rect(-0.44, top - 0.07, 0.88, 0.045, RED_LIGHT, rx=0.02)
    w.rect(-0.44, top - 0.17, 0.88, 0.035, RED_DARK, rx=0.017, opacity=0.6)
    for sx in (-1, 1):
        w.circle(sx * 0.4, top + 0.02, 0.06, ROPE, ROPE_DARK, 0.025)
    w.circle(0, 0, 0.07, None, DARK, 0.035)
    s.slot("swing", "seat", {"swing": s.svg("swing", w)})

    # A little pink bow on the right rope.
    s.slot("tailA", "tailA", {"tailA": polygon([(-0.025, 0), (0.025, 0), (0.045, -0.2), (0.0, -0.17), (-0.03, -0.21)],
                                               color=PINK)})
    s.slot("tailB", "tailB", {"tailB": polygon([(-0.025, 0), (0.025, 0), (0.035, -0.18), (0.0, -0.15), (-0.04, -0.19)],
                                               color=PINK)})
    bow = Svg(-0.17, -0.09, 0.17, 0.09)
    for sx in (-1, 1):
        bow.path(P("M", (0, 0), "Q", (sx * 0.1, 0.13), (sx * 0.15, 0.04), "Q", (sx * 0.16, -0.06), (0, 0), "Z"),
                 PINK, DARK, 0.025)
    bow.circle(0, 0, 0.04, "#FF6F95", DARK, 0.025)
    s.slot("bow", "bow", {"bow": s.svg("bow", bow)})

    # The bar's end in front of the ropes.
    cap = Svg(-0.24, SWING_PIVOT - 0.24, 0.24, SWING_PIVOT + 0.24)
    cap.circle(0, SWING_PIVOT, 0.2, RED, DARK, LINE)
    cap.circle(0, SWING_PIVOT, 0.11, RED_LIGHT)
    cap.circle(0, SWING_PIVOT, 0.045, DARK)
    s.slot("cap", "frame", {"cap": s.svg("cap", cap)})

    idle = s.animation("idle", 2.0)
    idle.rotate("seat", wave(2.0, 4, steps_per_cycle=16))
    idle.rotate("tailA", wave(2.0, 6, cycles=2, phase=0.5, steps_per_cycle=8))
    idle.rotate("tailB", wave(2.0, 6, cycles=2, steps_per_cycle=8))
    idle.translate("shadow", sample(2.0, lambda t: (SWING_DROP * math.sin(math.radians(
        4 * math.sin(2 * math.pi * t / 2.0))), 0), 16))

    swing = s.animation("swing", 3.0)
    swing.rotate("seat", [(t, a, "e") for t, a in SWING_TABLE])
    swing.translate("shadow", [(t, SWING_DROP * math.sin(math.radians(a)) * 0.9, 0, "e") for t, a in SWING_TABLE])
    swing.scale("shadow", [(t, 1 - abs(a) / 24 * 0.25, 1 - abs(a) / 24 * 0.2, "e") for t, a in SWING_TABLE])
    # The bow's tails trail behind the seat.
    lag = lambda t: -0.9 * eased(SWING_TABLE, t - 0.15) * smoothstep((3.0 - t) / 0.25)
    swing.rotate("tailA", sample(3.0, lambda t: lag(t) * 1.2, 30))
    swing.rotate("tailB", sample(3.0, lag, 30))
    swing.rotate("bow", sample(3.0, lambda t: 0.35 * lag(t), 30))
    hold_like(swing, idle, 3.0, s)
    return s.write()


# --- boat --------------------------------------------------------------------------------

BOAT_DECK = 0.35  # where the bird sits, above the waterline centre


def drop_path(x0, y0, x1, y1, height):
    """s from 0 to 1 along a thrown drop's arc from (x0, y0) to (x1, y1), `height` above the start."""
    def at(s):
        return (x0 + (x1 - x0) * s, y0 + (y1 - y0) * s + 4 * height * s * (1 - s))
    return at


def drop_color(color, fade_in=0.1, fade_out=0.75):
    def at(s):
        a = min(1.0, s / fade_in) if fade_in > 0 else 1.0
        if s > fade_out:
            a *= max(0.0, 1 - (s - fade_out) / (1 - fade_out))
        return rgba(color, a)
    return at


def ripple(skel, name, bone, x, y, width, color=WHITE):
    """A flat ring on the water (a bone scaled flat), seen from the side as two arcs."""
    skel.bone(name, bone, x=x, y=y, sy=0.28)
    skel.slot(name, name, {name: polygon(arc_band(0, 0, width / 2, 0.09, 185, 355, 12), color=color)},
              color=rgba(WHITE, 0))
    return name


def ripple_keys(anim, name, period, phase, end, grow=(0.6, 1.3), alpha=0.8):
    anim.scale(name, [(t, sx, sy) for t, sx, sy in
                      cycle(period, phase, lambda s: (grow[0] + (grow[1] - grow[0]) * s,) * 2, 6, end=end)])
    anim.color(name, cycle(period, phase, lambda s: rgba(WHITE, alpha * math.sin(math.pi * s)), 6, end=end))


def drop_sprite(skel, size=0.12):
    """A round water drop with a rim and a shine, as a sprite every drop slot shares."""
    d = Svg(-0.1, -0.1, 0.1, 0.1)
    d.circle(0, 0, 0.078, "#9BE3F5", WATER_DEEP, 0.024)
    d.circle(0.025, 0.025, 0.022, WHITE)
    a = skel.svg("drop", d)
    a["size"] = [num(size), num(size)]
    return a


def water_front(skel, x0, x1, depth=0.3):
    """A strip of water over the object's foot, so it sits in the water whatever is behind.
    It is the Park's water colour, so on that water only its crest shows."""
    wf = Svg(x0, -depth, x1, 0.06)
    n = int(round((x1 - x0) / 0.2))
    crest = [(x0, 0.0)] + [(x0 + (x1 - x0) * (i + 0.5) / n, 0.03 if i % 2 == 0 else -0.01) for i in range(n)] + [(x1, 0.0)]
    wf.path(" ".join([P("M", (x0, -depth), "L", crest[0]), smooth_open(crest, False), P("L", (x1, -depth), "Z")]), WATER)
    wf.path(smooth_open(crest[1:-1]), None, WATER_LIGHT, 0.04)
    skel.slot("water", "root", {"water": skel.svg("water", wf)})


def burst(anim, name, shots, steps=6, base=(0.0, 0.0)):
    """A drop thrown once or more: shots are (start, end, path); hidden between them.
    Translations are made relative to the bone's setup place `base`."""
    moves, colors = [], []
    first = shots[0][2](0.0)
    moves.append((0, first[0] - base[0], first[1] - base[1]))
    colors.append((0, rgba(WHITE, 0)))
    for t0, t1, path in shots:
        for i in range(steps + 1):
            q = i / steps
            x, y = path(q)
            moves.append((t0 + (t1 - t0) * q, x - base[0], y - base[1]))
        colors += [(t0, rgba(WHITE, 0)), (t0 + 0.03, rgba(WHITE, 1)), (t0 + (t1 - t0) * 0.7, rgba(WHITE, 1)),
                   (t1, rgba(WHITE, 0))]
    anim.translate(name, moves)
    anim.color(name, colors)


def make_boat():
    s = Skeleton("boat")
    s.bone("root")
    s.bone("hull")
    s.bone("wing", "hull", x=0.12, y=0.19)
    s.bone("wheel", "hull", x=-0.6, y=0.08)
    s.bone("neck", "hull", x=0.55, y=0.28)
    s.bone("head", "neck", x=0.15, y=0.52)
    s.bone("jaw", "head", x=0.15, y=-0.02)

    # S-shaped neck, behind the body it rises from.
    n = Svg(-0.22, -0.14, 0.46, 0.72)
    neck_line = P("M", (0.0, 0.0), "C", (0.42, 0.12), (0.0, 0.32), (0.14, 0.5))
    n.path(neck_line, None, DARK, 0.23 + 2 * LINE)
    n.path(neck_line, None, WHITE, 0.23)
    s.slot("neck", "neck", {"neck": s.svg("neck", n)})

    # Hull: a swan's body, the rear rising into a tail, the deck low in the middle for the bird.
    h = Svg(-1.2, -0.25, 0.9, 0.85)
    outline = [(-0.8, -0.1), (0.0, -0.14), (0.66, -0.1), (0.94, 0.12), (0.8, 0.4), (0.5, 0.41),
               (0.3, BOAT_DECK), (-0.3, BOAT_DECK), (-0.62, 0.42), (-0.92, 0.6), (-1.1, 0.74),
               (-1.12, 0.5), (-1.06, 0.1)]
    h.path(smooth_closed(outline), WHITE, DARK, LINE)
    # soft shade along the bottom
    h.path(P("M", (-0.98, 0.08), "Q", (-0.2, -0.06), (0.8, 0.06), "Q", (0.7, -0.12), (0.0, -0.12),
             "Q", (-0.75, -0.1), (-0.98, 0.08), "Z"), "#DCE3F5")
    # Under the waterline the hull is water coloured: whatever shows through the water in
    # front (a seam, a bob too high) is then water too.
    h.rect(-1.2, -0.25, 2.1, 0.24, WATER)
    # red trim along the deck, where the bird sits
    h.path(P("M", (-0.5, 0.39), "Q", (-0.32, BOAT_DECK - 0.02), (0, BOAT_DECK - 0.02), "Q", (0.32, BOAT_DECK - 0.02),
             (0.62, 0.38)), None, RED, 0.07)
    # feather marks on the tail
    for i, (x, y) in enumerate([(-0.98, 0.5), (-0.88, 0.42), (-0.78, 0.36)]):
        h.path(P("M", (x, y), "q", (0.06, -0.02), (0.1, -0.08)), None, "#C9D2EE", 0.035)
    s.slot("hull", "hull", {"hull": s.svg("hull", h)})

    # Seat back behind the bird.
    seat = Svg(-0.72, 0.22, -0.2, 0.74)
    cx, top = -0.46, 0.62
    seat.path(P("M", (cx, 0.3), "C", (cx - 0.08, 0.38), (cx - 0.24, 0.48), (cx - 0.22, 0.6),
                "C", (cx - 0.2, 0.7), (cx - 0.06, 0.71), (cx, top),
                "C", (cx + 0.06, 0.71), (cx + 0.2, 0.7), (cx + 0.22, 0.6),
                "C", (cx + 0.24, 0.48), (cx + 0.08, 0.38), (cx, 0.3), "Z"), RED, DARK, LINE)
    seat.path(P("M", (cx - 0.15, 0.6), "Q", (cx - 0.13, 0.66), (cx - 0.07, 0.65)), None, RED_LIGHT, 0.04)
    s.slot("seatBack", "hull", {"seatBack": s.svg("seatback", seat)})

    # Wing on the side, scalloped feathers.
    w = Svg(-0.42, -0.24, 0.55, 0.2)
    wing = [(-0.36, 0.12), (0.05, 0.12), (0.45, -0.0), (0.5, -0.1), (0.36, -0.11), (0.38, -0.17),
            (0.16, -0.15), (0.16, -0.21), (-0.06, -0.16), (-0.1, -0.2), (-0.3, -0.12), (-0.4, 0.0)]
    w.path(smooth_closed(wing), "#F3F6FF", DARK, LINE)
    for x in (-0.16, 0.06, 0.26):
        w.path(P("M", (x, 0.05), "Q", (x + 0.08, -0.03), (x + 0.06, -0.1)), None, "#C9D2EE", 0.03)
    s.slot("wing", "wing", {"wing": s.svg("wing", w)})

    # Paddle wheel: six round blades on spokes.
    wh = Svg(-0.32, -0.32, 0.32, 0.32)
    for i in range(6):
        a = i * 60 + 30
        c, sn = math.cos(math.radians(a)), math.sin(math.radians(a))
        wh.path(P("M", (0, 0), "L", (0.2 * c, 0.2 * sn)), None, DARK, 0.08)
        wh.path(P("M", (0, 0), "L", (0.2 * c, 0.2 * sn)), None, ORANGE, 0.035)
        bx, by = 0.22 * c, 0.22 * sn
        wh.rect(bx - 0.08, by - 0.05, 0.16, 0.1, YELLOW, rx=0.045, stroke=DARK, width=0.035, rotation=a)
    wh.circle(0, 0, 0.15, None, DARK, 0.075)
    wh.circle(0, 0, 0.15, None, ORANGE, 0.035)
    wh.circle(0, 0, 0.065, ORANGE, DARK, 0.035)
    wh.circle(0, 0, 0.025, YELLOW)
    s.slot("wheel", "wheel", {"wheel": s.svg("wheel", wh)})

    s.slot("jaw", "jaw", {"jaw": polygon([(0, 0.0), (0.22, -0.01), (0.03, -0.07)], color="#F08A2C")})
    hd = Svg(-0.24, -0.24, 0.44, 0.3)
    hd.path(P("M", (0.12, 0.06), "Q", (0.34, 0.06), (0.4, -0.01), "Q", (0.3, -0.05), (0.13, -0.04), "Z"),
            ORANGE, DARK, 0.035)
    hd.circle(0, 0, 0.2, WHITE, DARK, LINE)
    hd.path(P("M", (-0.06, 0.19), "Q", (0.0, 0.29), (0.08, 0.24), "Q", (0.04, 0.2), (0.03, 0.19)),
            YELLOW, DARK, 0.03)
    s.slot("head", "head", {"head": s.svg("head", hd)})
    s.bone("cheek", "head", x=0.0, y=-0.08)
    s.slot("cheek", "cheek", {"cheek": ellipse(0.11, 0.065, color=rgba(PINK, 0.8))})
    eye(s, "eye", "head", 0.06, 0.05, w=0.09, h=0.12, shine=0.038)
    s.slot("happy", "head", {"happy": polygon(arc_band(0.06, 0.02, 0.05, 0.03, 20, 160), color=DARK)}, setup=None)

    water_front(s, -1.3, 1.1, depth=0.45)
    for name, x, width in (("rippleBow", 0.8, 0.5), ("rippleStern", -1.05, 0.6), ("rippleMid", -0.2, 0.8)):
        ripple(s, name, "root", x, 0.0, width)

    drops = []
    for i in range(6):
        name = "drop%d" % i
        s.bone(name, "root", x=-0.8, y=0.0)
        s.slot(name, name, {name: drop_sprite(s, 0.13 if i % 2 else 0.1)}, color=rgba(WHITE, 0))
        drops.append(name)

    idle = s.animation("idle", 2.4)
    idle.rotate("hull", wave(2.4, 3, steps_per_cycle=16))
    idle.translate("hull", [(t, 0, y) for t, y in wave(2.4, 0.05, phase=0.25, steps_per_cycle=16)])
    idle.rotate("neck", wave(2.4, 2.5, phase=0.6, steps_per_cycle=12))
    idle.rotate("head", wave(2.4, 4, phase=0.4, steps_per_cycle=12))
    idle.rotate("wheel", wave(2.4, 6, phase=0.5, steps_per_cycle=8))
    blink(idle, ["eye"], 1.8)
    for name, phase in (("rippleBow", 0.0), ("rippleStern", 0.5), ("rippleMid", 0.25)):
        ripple_keys(idle, name, 1.2, phase, 2.4, grow=(0.7, 1.2), alpha=0.7)

    paddle = s.animation("paddle", 2.0)
    paddle.rotate("wheel", [(0, 0, "e"), (0.3, -60), (1.7, -660, "e"), (2.0, -720)])
    bob = 0.5
    paddle.rotate("hull", sample(2.0, lambda t: 3 * math.sin(2 * math.pi * t / bob) * smoothstep(t / 0.2)
                                 * smoothstep((2.0 - t) / 0.2), 40))
    paddle.translate("hull", sample(2.0, lambda t: (0, 0.05 * math.sin(2 * math.pi * (t / bob + 0.25))
                                                    * smoothstep(t / 0.2) * smoothstep((2.0 - t) / 0.3)), 40))
    paddle.rotate("neck", [(0, 0, "e"), (0.25, -8, "e"), (0.6, 4, "e"), (1.0, -6, "e"), (1.4, 4, "e"), (1.75, -4, "e")])
    paddle.rotate("head", [(0, 0, "e"), (0.25, 12, "e"), (0.5, 4, "e"), (0.75, 12, "e"), (1.0, 4, "e"),
                           (1.25, 12, "e"), (1.5, 4, "e"), (1.75, 10, "e")])
    paddle.rotate("wing", [(0, 0, "e")] + [(0.15 + 0.2 * i, 8 if i % 2 == 0 else -2, "e") for i in range(9)])
    paddle.rotate("jaw", [(0, 0), (0.2, 0, "e"), (0.35, -22, "e"), (1.6, -22, "e"), (1.8, 0)])
    paddle.attach("happy", [(0, None), (0.2, "happy"), (1.75, None)])
    paddle.attach("eye", [(0, "eye"), (0.2, None), (1.75, "eye")])
    paddle.attach("eyeShine", [(0, "eyeShine"), (0.2, None), (1.75, "eyeShine")])
    paddle.scale("cheek", [(0, 1, 1, "e"), (0.3, 1.35, 1.35), (1.6, 1.35, 1.35, "e"), (1.9, 1, 1)])
    for i, name in enumerate(drops):
        x1 = -1.3 - 0.14 * (i % 3)
        path = drop_path(-0.82, 0.12, x1, -0.02, 0.4 + 0.12 * (i % 3))
        paddle.translate(name, [(t, x + 0.8, y) for t, x, y in cycle(0.5, i / 6.0, path, 8, end=2.0)])
        fade = drop_color(WHITE)
        paddle.color(name, cycle(0.5, i / 6.0, lambda q, t: rgba(fade(q), alpha_of(fade(q)) * window(t, 0.2, 1.8, 0.15)),
                                 8, end=2.0, timed=True))
    for name, phase in (("rippleBow", 0.0), ("rippleStern", 0.5), ("rippleMid", 0.25)):
        ripple_keys(paddle, name, 0.5, phase, 2.0, grow=(0.7, 1.45), alpha=0.85)
    hold_like(paddle, idle, 2.0, s)
    return s.write()


# --- fountain ----------------------------------------------------------------------------

STONE, STONE_DARK, STONE_LIGHT = "#D8D3F0", "#B3ACDD", "#EEEBFA"
BASIN_W, BASIN_RIM, BASIN_RY = 1.5, 0.78, 0.16  # half width, rim height, the rim's perspective
BOWL_Y, BOWL_R = 1.72, 0.56
SPOUT_Y = 1.86


def parabola(x0, y0, x1, y1, peak):
    """s from 0 to 1 along a throw from (x0, y0) to (x1, y1) that tops out at height `peak`."""
    # y = y0 + a s - b s^2 with a top of `peak` and y(1) = y1.
    h, d = peak - y0, y1 - y0
    # a^2 / 4b = h and a - b = d give b^2 - 2b(2h - d) + d^2 = 0 (the larger root bends over)
    b = (2 * h - d) + math.sqrt(max((2 * h - d) ** 2 - d * d, 0))
    a = d + b

    def at(s):
        return (x0 + (x1 - x0) * s, y0 + a * s - b * s * s)
    return at


def tapered_band(path, w0, w1, steps=24, s0=0.0, s1=1.0):
    """A stream's outline along path(s), from width w0 at s0 to w1 at s1."""
    pts = [path(s0 + (s1 - s0) * i / steps) for i in range(steps + 1)]
    left, right = [], []
    for i, (px, py) in enumerate(pts):
        ax, ay = pts[max(i - 1, 0)]
        bx, by = pts[min(i + 1, steps)]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy) or 1.0
        w = (w0 + (w1 - w0) * i / steps) / 2
        left.append((px - dy / length * w, py + dx / length * w))
        right.append((px + dy / length * w, py - dx / length * w))
    return left + right[::-1]


def sparkle(skel, name, x, y, size=0.26, color="#FFF3A0"):
    """A four-pointed twinkle, hidden until an animation shows it."""
    skel.bone(name, "root", x=x, y=y)
    skel.slot(name, name, {name: polygon(star_points(size / 2, size * 0.14, 4), color=color)}, setup=None)
    return name


def sparkle_keys(anim, name, period, phase, end, spin=90):
    anim.attach(name, [(0, name)])
    anim.scale(name, [(t, v, v) for t, v in cycle(period, phase, lambda s: max(0.0, math.sin(math.pi * min(1, s / 0.5))), 8,
                                                   end=end)])
    anim.rotate(name, [(t, v) for t, v in cycle(period, phase, lambda s: spin * s, 4, end=end)])


def make_fountain():
    s = Skeleton("fountain")
    s.bone("root")
    s.bone("basin")
    s.bone("column")
    s.bone("bowlWater", x=0, y=BOWL_Y + 0.02)
    s.bone("burble", x=0, y=SPOUT_Y - 0.02)
    s.bone("jet", x=0, y=SPOUT_Y)
    s.bone("arcs")

    s.slot("shadow", "root", {"shadow": ellipse(3.3, 0.3, 0, 0.02, 0, SHADOW)})

    # Basin: the back of the rim and the water inside, the front wall after the column.
    back = Svg(-1.62, 0.55, 1.62, 1.02)
    back.ellipse(0, BASIN_RIM, BASIN_W, BASIN_RY + 0.02, STONE_DARK, DARK, LINE)
    back.ellipse(0, BASIN_RIM + 0.005, BASIN_W - 0.13, BASIN_RY - 0.05, WATER, WATER_DEEP, 0.03)
    back.ellipse(-0.5, BASIN_RIM + 0.04, 0.35, 0.025, WATER_LIGHT, opacity=0.8)
    back.ellipse(0.7, BASIN_RIM - 0.02, 0.22, 0.02, WATER_LIGHT, opacity=0.8)
    s.slot("basinBack", "basin", {"basinBack": s.svg("basin-back", back)})

    col = Svg(-0.68, 0.6, 0.68, 2.02)
    col.path(P("M", (-0.17, 0.62), "L", (-0.13, 1.38), "Q", (-0.3, 1.46), (-0.24, 1.52), "L", (0.24, 1.52),
               "Q", (0.3, 1.46), (0.13, 1.38), "L", (0.17, 0.62), "Z"), STONE, DARK, LINE)
    col.rect(-0.22, 0.98, 0.44, 0.12, STONE_DARK, rx=0.06, stroke=DARK, width=0.035)
    col.path(P("M", (-0.06, 0.7), "L", (-0.04, 1.3)), None, STONE_LIGHT, 0.04)
    # the bowl, its rim seen a little from above
    col.path(P("M", (-BOWL_R, BOWL_Y), "Q", (-0.42, 1.5), (0, 1.5), "Q", (0.42, 1.5), (BOWL_R, BOWL_Y), "Z"),
             STONE, DARK, LINE)
    col.path(P("M", (-0.4, 1.62), "Q", (-0.2, 1.55), (0.1, 1.56)), None, STONE_LIGHT, 0.035)
    col.ellipse(0, BOWL_Y, BOWL_R, 0.09, STONE_DARK, DARK, LINE)
    col.ellipse(0, BOWL_Y + 0.005, BOWL_R - 0.08, 0.05, WATER, WATER_DEEP, 0.025)
    col.path(P("M", (-0.06, BOWL_Y), "L", (-0.05, SPOUT_Y - 0.02), "Q", (0, SPOUT_Y + 0.04), (0.05, SPOUT_Y - 0.02),
               "L", (0.06, BOWL_Y), "Z"), STONE_DARK, DARK, 0.035)
    s.slot("column", "column", {"column": s.svg("column", col)})
    s.slot("bowlWater", "bowlWater", {"bowlWater": ellipse(0.7, 0.07, color=rgba(WATER_LIGHT, 0.9))})

    front = Svg(-1.62, -0.06, 1.62, 0.9)
    rim_front = lambda x: BASIN_RIM - BASIN_RY * math.sqrt(max(0.0, 1 - (x / BASIN_W) ** 2))
    arc = [(x / 10.0 * BASIN_W, rim_front(x / 10.0 * BASIN_W)) for x in range(-10, 11)]
    wall = [(-1.38, 0.0)] + [(-BASIN_W, BASIN_RIM)] + arc[1:-1] + [(BASIN_W, BASIN_RIM), (1.38, 0.0)]
    front.path(P("M", wall[0], "L", wall[1]) + " " + smooth_open(wall[1:-1], False) + " " +
               P("L", wall[-1], "Q", (0, -0.05), wall[0], "Z"), STONE, DARK, LINE)
    # a lip along the front of the rim
    lip = [(x, y - 0.12) for x, y in arc[2:-2]]
    front.path(smooth_open(lip), None, STONE_DARK, 0.04)
    # stones of the wall
    rnd = random.Random(7)
    for row, y in enumerate((0.16, 0.42)):
        x = -1.3 + (0.22 if row else 0.0)
        while True:
            x += 0.42 + rnd.random() * 0.12
            if x > 1.2:
                break
            front.path(P("M", (x, y - 0.09), "L", (x, y + 0.09)), None, STONE_DARK, 0.035)
    front.path(P("M", (-1.36, 0.3), "Q", (0, 0.24), (1.36, 0.3)), None, STONE_DARK, 0.035)
    front.path(P("M", (-1.2, 0.62), "Q", (-0.8, 0.56), (-0.5, 0.55)), None, STONE_LIGHT, 0.045)
    s.slot("basinFront", "basin", {"basinFront": s.svg("basin-front", front)})

    # Spray: a tall jet, an umbrella of arcs from its top, and two low side jets.
    top = 3.45
    jet = Svg(-0.22, -0.05, 0.22, top - SPOUT_Y + 0.2)
    jet.path(P("M", (-0.13, 0.0), "C", (-0.09, 0.6), (-0.06, 1.2), (-0.08, top - SPOUT_Y - 0.05),
               "Q", (0, top - SPOUT_Y + 0.18), (0.08, top - SPOUT_Y - 0.05),
               "C", (0.06, 1.2), (0.09, 0.6), (0.13, 0.0), "Z"), WATER, WATER_DEEP, 0.025, opacity=0.85)
    jet.path(P("M", (-0.03, 0.1), "C", (-0.02, 0.7), (-0.01, 1.1), (-0.02, top - SPOUT_Y - 0.2)), None, WHITE, 0.03,
             opacity=0.9)
    s.slot("jet", "jet", {"jet": s.svg("jet", jet)}, setup=None)

    arcs = Svg(-1.5, 0.7, 1.5, 3.7)
    umbrella = [parabola(0, top - 0.05, sx * 1.22, 0.79, top + 0.12) for sx in (-1, 1)]
    side = [parabola(sx * 0.12, SPOUT_Y, sx * 1.0, 0.79, 2.55) for sx in (-1, 1)]
    for p in umbrella:
        arcs.poly(tapered_band(p, 0.14, 0.07, 30, 0.02, 1.0), WATER, WATER_DEEP, 0.02, opacity=0.7)
        arcs.path(smooth_open([p(0.05 + 0.06 * i) for i in range(10)]), None, WHITE, 0.025, opacity=0.8)
    for p in side:
        arcs.poly(tapered_band(p, 0.11, 0.06, 24, 0.0, 1.0), WATER, WATER_DEEP, 0.02, opacity=0.7)
    s.slot("arcs", "arcs", {"arcs": s.svg("arcs", arcs)}, setup=None)

    # Overflow from the bowl into the basin.
    curtain = Svg(-0.9, 0.76, 0.9, 1.8)
    for sx in (-1, 1):
        p = parabola(sx * (BOWL_R - 0.02), BOWL_Y - 0.01, sx * 0.78, 0.82, BOWL_Y + 0.02)
        curtain.poly(tapered_band(p, 0.1, 0.18, 16), WATER, WATER_DEEP, 0.02, opacity=0.7)
        curtain.path(smooth_open([p(0.1 + 0.08 * i) for i in range(6)]), None, WHITE, 0.022, opacity=0.7)
    s.slot("curtain", "root", {"curtain": s.svg("curtain", curtain)})

    s.slot("burble", "burble", {"burble": s.svg("burble", Svg(-0.16, -0.02, 0.16, 0.2)
                                                 .path(P("M", (-0.14, 0), "Q", (-0.12, 0.17), (0, 0.17),
                                                         "Q", (0.12, 0.17), (0.14, 0), "Z"),
                                                       WATER, WATER_DEEP, 0.025)
                                                 .circle(-0.04, 0.1, 0.03, WHITE))})

    drop = drop_sprite(s, 0.12)
    small = dict(drop, size=[0.09, 0.09])
    # Drops: (name, path, size, idle?, spray?)
    streams = []
    for sx, side_name in ((-1, "L"), (1, "R")):
        for i in range(3):
            streams.append(("fall%s%d" % (side_name, i),
                            parabola(sx * (BOWL_R - 0.02), BOWL_Y - 0.01, sx * (0.8 + 0.05 * i), 0.82, BOWL_Y + 0.04),
                            small, 1.0, i / 3.0 + (0.15 if sx > 0 else 0)))
        for i in range(5):
            streams.append(("arc%s%d" % (side_name, i),
                            parabola(0, top, sx * (1.05 + 0.08 * (i % 3)), 0.8, top + 0.14 + 0.04 * (i % 2)),
                            drop if i % 2 == 0 else small, None, i / 5.0 + (0.1 if sx > 0 else 0)))
        for i in range(3):
            streams.append(("side%s%d" % (side_name, i), parabola(sx * 0.12, SPOUT_Y, sx * 1.02, 0.8, 2.6),
                            small, None, i / 3.0 + (0.2 if sx > 0 else 0)))
    for i in range(4):
        sx = -1 if i % 2 else 1
        streams.append(("hop%d" % i, parabola(sx * 0.04, SPOUT_Y + 0.08, sx * (0.22 + 0.08 * i), BOWL_Y + 0.03,
                                              SPOUT_Y + 0.3 + 0.05 * i), small, 1.0, i / 4.0))
    for name, path, att, _, _ in streams:
        s.bone(name, "root")
        s.slot(name, name, {name: dict(att)}, color=rgba(WHITE, 0))

    for name, x in (("ringL", -0.78), ("ringR", 0.78), ("ringFarL", -1.15), ("ringFarR", 1.15)):
        ripple(s, name, "root", x, 0.82, 0.34)
    sparkles = [sparkle(s, "spark%d" % i, x, y) for i, (x, y) in enumerate(
        [(-0.5, 3.3), (0.55, 3.1), (-0.95, 2.2), (1.0, 2.4), (0.2, 3.7), (-0.3, 2.7), (0.75, 1.9)])]

    def stream_keys(anim, period, end, which, fade=(0.08, 0.82)):
        for name, path, _, idle_period, _ in streams:
            phase = [p for n, _, _, _, p in streams if n == name][0]
            if which == "idle" and idle_period is None:
                continue
            per = period if which == "spray" or idle_period is None else idle_period * period
            anim.translate(name, [(t, x, y) for t, x, y in cycle(per, phase, path, 12, end=end)])
            anim.color(name, cycle(per, phase, drop_color(WHITE, *fade), 12, end=end))

    idle = s.animation("idle", 2.0)
    stream_keys(idle, 1.0, 2.0, "idle")
    idle.scale("burble", [(0, 1, 1, "e"), (0.25, 1.2, 1.35, "e"), (0.5, 0.95, 0.9, "e"), (0.75, 1.15, 1.25, "e"),
                          (1.0, 1, 1, "e"), (1.3, 1.25, 1.4, "e"), (1.6, 0.95, 0.9, "e"), (2.0, 1, 1)])
    idle.scale("bowlWater", [(t, 1 + v, 1) for t, v in wave(2.0, 0.05, cycles=2, steps_per_cycle=8)])
    idle.color("curtain", [(0, WHITE, "e"), (0.5, "#E6F8FF", "e"), (1.0, WHITE, "e"), (1.5, "#E6F8FF", "e"), (2.0, WHITE)])
    for name, phase in (("ringL", 0.0), ("ringR", 0.5)):
        ripple_keys(idle, name, 1.0, phase, 2.0, grow=(0.5, 1.4), alpha=0.8)

    spray = s.animation("spray", 1.0)
    spray.attach("jet", [(0, "jet")])
    spray.attach("arcs", [(0, "arcs")])
    stream_keys(spray, 1.0, 1.0, "spray", fade=(0.05, 0.85))
    spray.scale("jet", [(0, 1, 1, "e"), (0.25, 0.9, 1.04, "e"), (0.5, 1.08, 0.97, "e"), (0.75, 0.92, 1.03, "e"), (1.0, 1, 1)])
    spray.scale("arcs", [(0, 1, 1, "e"), (0.5, 1.04, 0.98, "e"), (1.0, 1, 1)])
    spray.color("arcs", [(0, WHITE, "e"), (0.25, "#DDF6FF", "e"), (0.5, WHITE, "e"), (0.75, "#DDF6FF", "e"), (1.0, WHITE)])
    spray.scale("burble", [(0, 1.3, 1.3, "e"), (0.5, 1.45, 1.2, "e"), (1.0, 1.3, 1.3)])
    for i, name in enumerate(sparkles):
        sparkle_keys(spray, name, 1.0, i / len(sparkles) * 1.0 + 0.07 * i, 1.0)
    for name, phase in (("ringL", 0.0), ("ringR", 0.5), ("ringFarL", 0.3), ("ringFarR", 0.8)):
        ripple_keys(spray, name, 0.5, phase, 1.0, grow=(0.5, 1.5), alpha=0.9)
    return s.write()


# --- duck --------------------------------------------------------------------------------

DUCK_BODY = ["body", "wing", "tail", "head", "tuft", "beak", "jaw", "eye", "eyeShine", "cheek"]


def make_duck():
    s = Skeleton("duck")
    s.bone("root")
    s.bone("body")
    s.bone("tail", "body", x=-0.44, y=0.33)
    s.bone("farWing", "body", x=0.02, y=0.24)
    s.bone("wing", "body", x=0.02, y=0.2)
    s.bone("footL", "body", x=-0.06, y=-0.04)
    s.bone("footR", "body", x=0.1, y=-0.04)
    s.bone("head", "body", x=0.2, y=0.36)
    s.bone("beak", "head", x=0.19, y=0.12)
    s.bone("jaw", "head", x=0.18, y=0.1)
    s.bone("bottom", x=0.02, y=0.0)
    s.bone("kickA", "bottom", x=-0.14, y=0.4)
    s.bone("kickB", "bottom", x=0.16, y=0.38)

    s.slot("shadowRing", "root", {"shadowRing": ellipse(1.0, 0.12, 0, -0.02, 0, rgba(WATER_DEEP, 0.5))})
    fw = Svg(-0.45, -0.14, 0.06, 0.14)
    fw.path(smooth_closed([(0.02, 0.06), (-0.2, 0.08), (-0.42, 0.02), (-0.3, -0.06), (-0.08, -0.08), (0.03, -0.03)]),
            "#E8A718", DARK, LINE)
    s.slot("farWing", "farWing", {"farWing": s.svg("far-wing", fw)}, setup=None)
    foot = Svg(-0.12, -0.2, 0.14, 0.02)
    foot.path(P("M", (0, 0), "L", (0.0, -0.1)), None, DARK, 0.05 + 2 * 0.02)
    foot.path(P("M", (0, 0), "L", (0.0, -0.1)), None, ORANGE, 0.05)
    foot.path(smooth_closed([(-0.04, -0.09), (0.12, -0.12), (0.1, -0.17), (-0.04, -0.17), (-0.1, -0.15)]), ORANGE, DARK, 0.03)
    s.slot("footL", "footL", {"footL": s.svg("foot", foot)}, setup=None)
    s.slot("footR", "footR", {"footR": s.svg("foot", foot)}, setup=None)

    b = Svg(-0.6, -0.16, 0.46, 0.48)
    body = [(-0.54, 0.42), (-0.34, 0.26), (0.0, 0.32), (0.34, 0.24), (0.42, 0.04), (0.26, -0.11), (-0.24, -0.11),
            (-0.46, 0.0), (-0.5, 0.2)]
    b.path(smooth_closed(body), YELLOW, DARK, LINE)
    b.path(P("M", (-0.3, -0.06), "Q", (0.05, -0.04), (0.36, 0.06), "Q", (0.34, -0.08), (0.2, -0.1),
             "Q", (-0.1, -0.12), (-0.3, -0.06), "Z"), "#FFE98A")
    s.slot("body", "body", {"body": s.svg("body", b)})
    s.slot("tail", "tail", {"tail": polygon([(0.04, -0.06), (-0.04, 0.1), (-0.06, 0.02), (-0.12, 0.06), (-0.08, -0.04)],
                                            color=YELLOW_DARK)})
    wg = Svg(-0.45, -0.14, 0.06, 0.14)
    wg.path(smooth_closed([(0.02, 0.06), (-0.2, 0.08), (-0.42, 0.03), (-0.32, -0.02), (-0.36, -0.06), (-0.2, -0.08),
                           (-0.06, -0.08), (0.04, -0.02)]), YELLOW_DARK, DARK, LINE)
    wg.path(P("M", (-0.12, 0.02), "Q", (-0.2, 0.0), (-0.26, -0.03)), None, "#D99A0E", 0.025)
    s.slot("wing", "wing", {"wing": s.svg("wing", wg)})

    hd = Svg(-0.26, -0.12, 0.26, 0.42)
    hd.circle(0.02, 0.14, 0.21, YELLOW, DARK, LINE)
    hd.ellipse(-0.06, 0.22, 0.08, 0.05, "#FFF1A6", rotation=20)
    s.slot("head", "head", {"head": s.svg("head", hd)})
    tf = Svg(-0.1, 0.28, 0.14, 0.48)
    tf.path(P("M", (-0.02, 0.33), "Q", (-0.06, 0.46), (0.04, 0.45), "Q", (0.0, 0.4), (0.04, 0.34), "Z"), YELLOW, DARK, 0.03)
    tf.path(P("M", (0.04, 0.33), "Q", (0.1, 0.42), (0.13, 0.38), "Q", (0.1, 0.35), (0.08, 0.32), "Z"), YELLOW, DARK, 0.03)
    s.slot("tuft", "head", {"tuft": s.svg("tuft", tf)})
    s.slot("jaw", "jaw", {"jaw": polygon([(-0.02, 0.0), (0.13, -0.02), (0.11, -0.045), (-0.02, -0.06)], color="#F08A2C")})
    bk = Svg(-0.04, -0.06, 0.22, 0.08)
    bk.path(P("M", (-0.02, 0.055), "C", (0.1, 0.07), (0.19, 0.05), (0.18, 0.0), "Q", (0.1, -0.035), (-0.02, -0.03), "Z"),
            ORANGE, DARK, 0.03)
    s.slot("beak", "beak", {"beak": s.svg("beak", bk)})
    eye(s, "eye", "head", 0.1, 0.17, w=0.075, h=0.1, shine=0.032)
    s.slot("happy", "head", {"happy": polygon(arc_band(0.1, 0.14, 0.042, 0.026, 20, 160), color=DARK)}, setup=None)
    s.slot("cheek", "head", {"cheek": ellipse(0.09, 0.055, 0.08, 0.07, 0, rgba(PINK, 0.75))})

    # Bottoms up: the rear half, tail to the sky, feet kicking.
    bt = Svg(-0.4, -0.06, 0.4, 0.62)
    bt.path(P("M", (-0.3, -0.02), "C", (-0.36, 0.22), (-0.18, 0.44), (-0.04, 0.48),
              "L", (-0.1, 0.58), "L", (0.04, 0.5), "L", (0.08, 0.6), "L", (0.1, 0.47),
              "C", (0.26, 0.4), (0.36, 0.2), (0.3, -0.02), "Z"), YELLOW, DARK, LINE)
    bt.path(P("M", (-0.18, 0.26), "Q", (0.0, 0.36), (0.18, 0.26)), None, YELLOW_DARK, 0.035)
    bt.ellipse(-0.14, 0.3, 0.05, 0.08, "#FFF1A6", rotation=30)
    s.slot("bottom", "bottom", {"bottom": s.svg("bottom", bt)}, setup=None)
    big_foot = dict(s.svg("foot", foot), size=[0.34, 0.29])
    s.slot("kickA", "kickA", {"kickA": dict(big_foot, rotation=155, x=-0.04, y=0.1)}, setup=None)
    s.slot("kickB", "kickB", {"kickB": dict(big_foot, rotation=205, x=0.04, y=0.1)}, setup=None)

    water_front(s, -0.75, 0.75, depth=0.55)
    ripple(s, "rippleA", "root", 0.0, 0.0, 1.1)
    ripple(s, "rippleB", "root", 0.0, 0.0, 0.8)
    s.bone("quack", "head", x=0.4, y=0.14)
    for i, a in enumerate((32, 0, -32)):
        s.slot("quack%d" % i, "quack", {"quack%d" % i: rrect(0.2, 0.045, 0.022, 0.14 * math.cos(math.radians(a)),
                                                               0.14 * math.sin(math.radians(a)), a, DARK)}, setup=None)
    drop = drop_sprite(s, 0.11)
    drops = ["drop%d" % i for i in range(8)]
    for name in drops:
        s.bone(name, "root")
        s.slot(name, name, {name: dict(drop)}, color=rgba(WHITE, 0))

    idle = s.animation("idle", 2.0)
    idle.translate("body", [(t, 0, y) for t, y in wave(2.0, 0.03, steps_per_cycle=12)])
    idle.rotate("body", wave(2.0, 2, phase=0.25, steps_per_cycle=12))
    idle.rotate("head", wave(2.0, 3, phase=0.6, steps_per_cycle=12))
    idle.rotate("tail", [(0, 0), (0.6, 0, "e"), (0.72, 18, "e"), (0.84, -8, "e"), (0.96, 14, "e"), (1.1, 0), (2.0, 0)])
    blink(idle, ["eye"], 1.45)
    ripple_keys(idle, "rippleA", 2.0, 0.0, 2.0, grow=(0.6, 1.2), alpha=0.6)
    ripple_keys(idle, "rippleB", 2.0, 0.5, 2.0, grow=(0.6, 1.2), alpha=0.6)

    quack = s.animation("quack", 1.2)
    quack.rotate("head", [(0, 0, "e"), (0.12, -8, "e"), (0.25, 18, "e"), (0.5, 12, "e"), (0.6, 20, "e"), (0.85, 14, "e"),
                          (1.05, 0, "e")])
    quack.translate("head", [(0, 0, 0, "e"), (0.12, 0, -0.02, "e"), (0.25, 0, 0.05, "e"), (0.85, 0, 0.04, "e"), (1.05, 0, 0)])
    quack.scale("body", [(0, 1, 1, "e"), (0.12, 1.06, 0.94, "e"), (0.25, 0.96, 1.06, "e"), (0.45, 1.02, 0.98, "e"),
                         (0.6, 0.97, 1.05, "e"), (0.8, 1.02, 0.98, "e"), (1.05, 1, 1)])
    quack.rotate("jaw", [(0, 0), (0.2, 0, "e"), (0.28, -32, "e"), (0.42, 0, "e"), (0.56, 0, "e"), (0.64, -32, "e"),
                         (0.8, 0)])
    quack.rotate("beak", [(0, 0), (0.2, 0, "e"), (0.28, 8, "e"), (0.42, 0, "e"), (0.56, 0, "e"), (0.64, 8, "e"), (0.8, 0)])
    quack.rotate("tail", [(0, 0), (0.25, 0, "e"), (0.35, 16, "e"), (0.5, -6, "e"), (0.65, 14, "e"), (0.8, 0)])
    for i in range(3):
        quack.attach("quack%d" % i, [(0, None), (0.26, "quack%d" % i), (0.46, None), (0.62, "quack%d" % i), (0.84, None)])
    quack.scale("quack", [(0, 0.5, 0.5), (0.26, 0.5, 0.5, "e"), (0.36, 1.25, 1.25), (0.46, 1, 1), (0.62, 0.5, 0.5, "e"),
                          (0.72, 1.25, 1.25), (0.84, 1, 1)])
    quack.attach("eye", [(0, "eye"), (0.25, None), (0.82, "eye")])
    quack.attach("eyeShine", [(0, "eyeShine"), (0.25, None), (0.82, "eyeShine")])
    quack.attach("happy", [(0, None), (0.25, "happy"), (0.82, None)])
    hold_like(quack, idle, 1.2, s)

    dive = s.animation("dive", 2.0)
    dive.rotate("body", [(0, 0, "e"), (0.28, 10, "e"), (0.58, -58, "s"), (1.4, 0, "e"), (1.9, 0)])
    dive.translate("body", [(0, 0, 0, "e"), (0.28, -0.03, 0.04, "e"), (0.58, 0.1, -0.06, "s"), (1.4, 0, -0.25, "e"),
                            (1.55, 0, 0.14, "e"), (1.72, 0, -0.03, "e"), (1.9, 0, 0)])
    dive.scale("body", [(0, 1, 1), (1.4, 0.9, 1.16, "e"), (1.55, 0.95, 1.08, "e"), (1.72, 1.1, 0.9, "e"), (1.88, 1, 1)])
    dive.rotate("head", [(0, 0, "e"), (0.28, 10, "e"), (0.58, -25, "s"), (1.4, 10, "e"), (1.6, -12, "e"), (1.7, 12, "e"),
                         (1.8, -8, "e"), (1.9, 0)])
    dive.rotate("tail", [(0, 0, "e"), (0.45, 25, "e"), (0.58, 0)])
    for slot in DUCK_BODY:
        dive.attach(slot, [(0, slot), (0.6, None), (1.4, slot)])
    dive.attach("bottom", [(0, None), (0.6, "bottom"), (1.4, None)])
    dive.attach("kickA", [(0, None), (0.6, "kickA"), (1.4, None)])
    dive.attach("kickB", [(0, None), (0.6, "kickB"), (1.4, None)])
    wig = [(0.6, -25, "e"), (0.72, 6, "e")] + [(0.72 + 0.13 * (i + 1), 12 if i % 2 else -12, "e") for i in range(4)] + [(1.4, 0)]
    dive.rotate("bottom", wig)
    dive.translate("bottom", [(0.6, 0, -0.2, "e"), (0.72, 0, 0.0), (1.3, 0, 0.0, "e"), (1.4, 0, -0.2)])
    dive.rotate("kickA", [(0.6, 0)] + [(0.65 + 0.09 * i, 25 if i % 2 else -20) for i in range(8)] + [(1.4, 0)])
    dive.rotate("kickB", [(0.6, 0)] + [(0.65 + 0.09 * i, -20 if i % 2 else 25) for i in range(8)] + [(1.4, 0)])
    dive.attach("eye", [(0, "eye"), (0.4, "eyeShut"), (0.6, None), (1.4, "eyeShut"), (1.62, "eye")])
    dive.attach("eyeShine", [(0, "eyeShine"), (0.4, None), (1.62, "eyeShine")])
    dive.scale("rippleA", [(0, 0.6, 0.6), (0.58, 0.6, 0.6, "e"), (1.0, 1.5, 1.5), (1.4, 0.6, 0.6, "e"), (1.9, 1.6, 1.6)])
    dive.color("rippleA", [(0, rgba(WHITE, 0)), (0.58, rgba(WHITE, 0.9)), (1.0, rgba(WHITE, 0)), (1.4, rgba(WHITE, 0.9)),
                           (1.9, rgba(WHITE, 0))])
    dive.scale("rippleB", [(0, 0.5, 0.5), (0.62, 0.5, 0.5), (0.66, 0.7, 0.7), (1.35, 1.0, 1.0), (1.4, 0.5, 0.5, "e"),
                           (2.0, 1.3, 1.3)])
    dive.color("rippleB", [(0, rgba(WHITE, 0)), (0.62, rgba(WHITE, 0)), (0.7, rgba(WHITE, 0.8)), (1.35, rgba(WHITE, 0.8)),
                           (1.4, rgba(WHITE, 0.9)), (2.0, rgba(WHITE, 0))])
    for i, name in enumerate(drops):
        side = -1 if i % 2 else 1
        reach = 0.35 + 0.12 * (i // 2)
        shots = []
        if i < 4:
            shots.append((0.56, 0.95, drop_path(0.3, 0.0, 0.3 + side * reach * 0.8, -0.02, 0.3 + 0.06 * i)))
        shots.append((1.4, 1.9, drop_path(side * 0.15, 0.05, side * (0.2 + reach), -0.02, 0.45 + 0.07 * (i // 2))))
        burst(dive, name, shots)
    hold_like(dive, idle, 2.0, s)

    flap = s.animation("flap", 1.5)
    flap.translate("body", [(0, 0, 0, "e"), (0.16, 0, -0.04, "e"), (0.38, 0, 0.22, "e"), (0.6, 0, 0.17, "e"),
                            (0.8, 0, 0.22, "e"), (1.0, 0, 0.17, "e"), (1.12, 0, 0.2, "e"), (1.3, 0, -0.04, "e"),
                            (1.42, 0, 0)])
    flap.rotate("body", [(0, 0, "e"), (0.16, -4, "e"), (0.38, 38, "e"), (1.12, 36, "e"), (1.3, -3, "e"), (1.42, 0)])
    flap.scale("body", [(0, 1, 1, "e"), (0.16, 1.08, 0.92, "e"), (0.32, 0.94, 1.08, "e"), (0.5, 1, 1, "e"), (1.22, 1, 1, "e"),
                        (1.32, 1.06, 0.94, "e"), (1.42, 1, 1)])
    flaps = [(0.3, 0, "e")]
    for i in range(4):
        flaps += [(0.4 + 0.2 * i, -80, "e"), (0.5 + 0.2 * i, 15, "e")]
    flaps += [(1.2, 0)]
    flap.rotate("wing", flaps)
    flap.rotate("farWing", [(k[0], k[1] * 0.85) + tuple(k[2:]) for k in flaps])
    flap.attach("farWing", [(0, None), (0.3, "farWing"), (1.2, None)])
    for name, phase in (("footL", 0.0), ("footR", 0.5)):
        flap.attach(name, [(0, None), (0.3, name), (1.2, None)])
        flap.rotate(name, [(0.3, 0)] + [(0.36 + 0.1 * i, 30 if (i + int(phase * 2)) % 2 else -25, "e") for i in range(8)]
                    + [(1.2, 0)])
    flap.rotate("head", [(0, 0, "e"), (0.4, -30, "e"), (0.7, -24, "e"), (1.0, -32, "e"), (1.12, -28, "e"), (1.3, 4, "e"),
                         (1.42, 0)])
    flap.rotate("tail", [(0, 0), (0.4, 0, "e"), (0.5, -14, "e"), (0.6, 10, "e"), (0.7, -10, "e"), (0.8, 0)])
    flap.attach("eye", [(0, "eye"), (0.35, None), (1.15, "eye")])
    flap.attach("eyeShine", [(0, "eyeShine"), (0.35, None), (1.15, "eyeShine")])
    flap.attach("happy", [(0, None), (0.35, "happy"), (1.15, None)])
    flap.rotate("jaw", [(0, 0), (0.35, 0, "e"), (0.45, -20, "e"), (1.0, -20, "e"), (1.15, 0)])
    flap.scale("rippleA", [(0, 0.6, 0.6), (0.3, 0.6, 0.6, "e"), (0.8, 1.4, 1.4), (0.8, 0.6, 0.6, "e"), (1.3, 1.4, 1.4)])
    flap.color("rippleA", [(0, rgba(WHITE, 0)), (0.3, rgba(WHITE, 0.9)), (0.8, rgba(WHITE, 0)), (0.8, rgba(WHITE, 0.9)),
                           (1.3, rgba(WHITE, 0))])
    flap.scale("rippleB", [(0, 0.5, 0.5), (0.55, 0.5, 0.5, "e"), (1.05, 1.3, 1.3), (1.28, 0.5, 0.5, "e"), (1.5, 1.0, 1.0)])
    flap.color("rippleB", [(0, rgba(WHITE, 0)), (0.55, rgba(WHITE, 0.8)), (1.05, rgba(WHITE, 0)), (1.28, rgba(WHITE, 0.9)),
                           (1.5, rgba(WHITE, 0))])
    for i, name in enumerate(drops):
        side = -1 if i % 2 else 1
        t0 = 0.35 + 0.1 * i
        burst(flap, name, [(t0, t0 + 0.4, drop_path(side * 0.05, 0.02, side * (0.35 + 0.05 * i), -0.02, 0.25 + 0.04 * (i % 3)))])
    hold_like(flap, idle, 1.5, s)
    return s.write()


# --- bench and cat -----------------------------------------------------------------------

BENCH_SEAT = 0.75
CAT_ORANGE, CAT_STRIPE, CAT_CREAM, CAT_DARK = "#FFA552", "#E57F2A", "#FFE6C7", "#D96F1E"


def make_bench():
    s = Skeleton("bench")
    s.bone("root")
    s.bone("leaf", x=0.16, y=1.5, rotation=-8)
    s.slot("shadow", "root", {"shadow": ellipse(3.0, 0.22, 0, 0.02, 0, SHADOW)})

    b = Svg(-1.55, -0.06, 1.55, 1.66)
    # posts and legs behind the slats
    for sx in (-1, 1):
        x = sx * 1.08
        b.rect(x - 0.07, 0.0, 0.14, 1.58, WOOD_DARK, rx=0.05, stroke=DARK, width=LINE)
        b.rect(x - 0.13, -0.03, 0.26, 0.09, WOOD_DARK, rx=0.04, stroke=DARK, width=LINE)
    # back rest
    for y in (1.02, 1.3):
        b.rect(-1.38, y, 2.76, 0.2, WOOD, rx=0.09, stroke=DARK, width=LINE)
        b.rect(-1.28, y + 0.12, 2.56, 0.035, WOOD_LIGHT, rx=0.017)
        for x in (-1.2, 1.18):
            b.circle(x, y + 0.1, 0.025, WOOD_DARK)
    # seat: its top, seen a little from above, then the front edge
    b.path(P("M", (-1.42, BENCH_SEAT - 0.06), "L", (-1.36, BENCH_SEAT + 0.05), "L", (1.36, BENCH_SEAT + 0.05),
             "L", (1.42, BENCH_SEAT - 0.06), "Z"), WOOD_LIGHT, DARK, LINE)
    b.path(P("M", (-1.3, BENCH_SEAT + 0.0), "L", (1.3, BENCH_SEAT + 0.0)), None, WOOD, 0.025)
    b.rect(-1.44, BENCH_SEAT - 0.22, 2.88, 0.17, WOOD, rx=0.08, stroke=DARK, width=LINE)
    b.rect(-1.34, BENCH_SEAT - 0.11, 2.68, 0.03, WOOD_LIGHT, rx=0.015)
    # arm rests with a friendly curl
    for sx in (-1, 1):
        x = sx * 1.36
        b.path(P("M", (x, BENCH_SEAT - 0.05), "C", (x, BENCH_SEAT + 0.25), (x - sx * 0.02, BENCH_SEAT + 0.32),
                 (x - sx * 0.2, BENCH_SEAT + 0.34)), None, DARK, 0.09 + 2 * LINE)
        b.path(P("M", (x, BENCH_SEAT - 0.05), "C", (x, BENCH_SEAT + 0.25), (x - sx * 0.02, BENCH_SEAT + 0.32),
                 (x - sx * 0.2, BENCH_SEAT + 0.34)), None, WOOD_DARK, 0.09)
        b.circle(x - sx * 0.22, BENCH_SEAT + 0.34, 0.07, WOOD_DARK, DARK, LINE)
    s.slot("bench", "root", {"bench": s.svg("bench", b)})

    lf = Svg(-0.05, -0.1, 0.36, 0.12)
    lf.path(P("M", (0.0, 0.0), "C", (0.08, 0.1), (0.24, 0.1), (0.32, 0.02), "C", (0.24, -0.07), (0.08, -0.07), (0.0, 0.0),
              "Z"), ORANGE, DARK, 0.03)
    lf.path(P("M", (-0.04, -0.01), "L", (0.26, 0.015)), None, "#D9772A", 0.025)
    s.slot("leaf", "leaf", {"leaf": s.svg("leaf", lf)})

    idle = s.animation("idle", 2.0)
    idle.rotate("leaf", [(0, 0), (0.9, 0, "e"), (1.0, 14, "e"), (1.1, 3, "e"), (1.2, 11, "e"), (1.32, 0, "e"), (2.0, 0)])
    idle.scale("leaf", [(0, 1, 1), (0.9, 1, 1, "e"), (1.05, 0.92, 1.1, "e"), (1.32, 1, 1), (2.0, 1, 1)])
    return s.write()


def z_points(size):
    h, t = size / 2, size * 0.2
    return [(-h, h), (h, h), (h, h - t), (-h + t * 1.3, -h + t), (h, -h + t), (h, -h), (-h, -h), (-h, -h + t),
            (h - t * 1.3, h - t), (-h, h - t)]


def heart_path(cx, cy, size):
    w, h = size / 2, size / 2
    return P("M", (cx, cy - h), "C", (cx - w * 0.3, cy - h * 0.6), (cx - w * 1.1, cy - h * 0.1), (cx - w, cy + h * 0.35),
             "C", (cx - w * 0.9, cy + h * 0.95), (cx - w * 0.2, cy + h), (cx, cy + h * 0.45),
             "C", (cx + w * 0.2, cy + h), (cx + w * 0.9, cy + h * 0.95), (cx + w, cy + h * 0.35),
             "C", (cx + w * 1.1, cy - h * 0.1), (cx + w * 0.3, cy - h * 0.6), (cx, cy - h), "Z")


def _cat_stand_body():
    st = Svg(-0.45, 0.12, 0.4, 0.56)
    st.path(smooth_closed([(-0.36, 0.28), (-0.34, 0.46), (0.0, 0.5), (0.3, 0.46), (0.36, 0.3), (0.26, 0.2),
                           (-0.2, 0.2)]), CAT_ORANGE, DARK, LINE)
    for x in (-0.2, -0.06, 0.08):
        st.path(P("M", (x, 0.49), "Q", (x + 0.02, 0.43), (x - 0.01, 0.38)), None, CAT_STRIPE, 0.04)
    st.path(P("M", (0.16, 0.22), "Q", (0.32, 0.24), (0.34, 0.34), "Q", (0.26, 0.36), (0.18, 0.3), "Z"), CAT_CREAM)
    return st


def _cat_wake(s, curl_head, stand_head):
    """Wakes, stands, stretches low then high with a yawn, purrs, turns round and curls up."""
    w = s.animation("wake", 5.0)
    up = (stand_head[0] - curl_head[0], stand_head[1] - curl_head[1])
    stand_at, curl_at = 1.2, 4.42
    w.attach("body", [(0, "curl"), (stand_at, "stand"), (curl_at, "curl")])
    w.attach("tailTip", [(0, "tailTip"), (stand_at, None), (curl_at, "tailTip")])
    for name in ("legBack", "legFront", "legBackNear", "legFrontNear", "tail1", "tail2", "tail3", "tail1Line",
                 "tail2Line", "tail3Line"):
        w.attach(name, [(0, None), (stand_at, name), (curl_at, None)])
    w.scale("body", [(0, 1, 1), (1.02, 1, 1, "e"), (1.18, 1.08, 0.88, "e"), (1.3, 0.94, 1.1, "e"), (1.45, 1, 1),
                     (2.0, 1, 1, "e"), (2.3, 0.95, 1.1, "e"), (2.85, 0.95, 1.1, "e"), (3.05, 1, 1), (3.75, 1, 1, "e"),
                     (3.95, -1, 1, "e"), (4.05, -1, 1, "e"), (4.25, 1, 1), (4.3, 1, 1, "e"), (4.42, 1.1, 0.86, "e"),
                     (4.56, 0.97, 1.04, "e"), (4.72, 1, 1)])
    w.rotate("body", [(0, 0), (1.5, 0, "e"), (1.75, -12, "e"), (2.0, -12, "e"), (2.3, 6, "e"), (2.85, 6, "e"),
                      (3.05, 0)])
    purr = [(3.05 + 0.05 * i, 0.012 if i % 2 == 0 else -0.012, 0) for i in range(13)]
    w.translate("body", [(0, 0, 0), (3.0, 0, 0)] + purr + [(3.7, 0, 0), (3.75, 0, 0, "e"), (3.9, 0, 0.05, "e"),
                                                          (4.1, 0, 0.0, "e"), (4.2, 0, 0.04, "e"), (4.3, 0, 0)])
    w.rotate("legFront", [(0, 0), (1.5, 0, "e"), (1.75, 38, "e"), (2.0, 38, "e"), (2.3, 0)]
             + [(3.75 + 0.1 * i, 14 if i % 2 else -10) for i in range(5)] + [(4.3, 0)])
    w.rotate("legFrontNear", [(0, 0), (1.5, 0, "e"), (1.75, 44, "e"), (2.0, 44, "e"), (2.3, 0)]
             + [(3.75 + 0.1 * i, -10 if i % 2 else 14) for i in range(5)] + [(4.3, 0)])
    w.rotate("legBack", [(0, 0), (3.75, 0)] + [(3.8 + 0.1 * i, -12 if i % 2 else 10) for i in range(5)] + [(4.3, 0)])
    w.rotate("legBackNear", [(0, 0), (3.75, 0)] + [(3.8 + 0.1 * i, 10 if i % 2 else -12) for i in range(5)] + [(4.3, 0)])
    # the tail waves while it is up, and stands tall in the big stretch
    def tail(amp, lag, tall):
        keys = [(0, 0)]
        for k in range(int((curl_at - stand_at) / 0.1) + 1):
            t = stand_at + 0.1 * k
            a = amp * math.sin(2 * math.pi * (t - stand_at - lag) / 1.1)
            if 2.05 <= t <= 2.95:
                a = tall + 3 * math.sin(2 * math.pi * t * 6)
            keys.append((t, a))
        return keys
    w.rotate("tail1", tail(18, 0.0, 18))
    w.rotate("tail2", tail(22, 0.12, 10))
    w.rotate("tail3", tail(28, 0.24, 22))

    w.translate("head", [(0, 0, 0), (0.55, 0, 0, "e"), (0.9, 0, 0.07, "e"), (1.1, 0, 0.05, "e"),
                         (1.32, up[0], up[1] + 0.04, "e"), (1.45, up[0], up[1], "e"), (1.5, up[0], up[1], "e"),
                         (1.75, up[0] + 0.04, up[1] - 0.12, "e"), (2.0, up[0] + 0.04, up[1] - 0.12, "e"),
                         (2.3, up[0] - 0.02, up[1] + 0.08, "e"), (2.85, up[0] - 0.02, up[1] + 0.08, "e"),
                         (3.05, up[0], up[1], "e"), (4.3, up[0], up[1], "e"), (4.44, up[0], up[1] - 0.08, "e"),
                         (4.62, 0.0, -0.02, "e"), (4.78, 0, 0)])
    w.rotate("head", [(0, 0), (0.55, 0, "e"), (0.9, 12, "e"), (1.1, 10, "e"), (1.35, 0, "e"), (1.75, -6, "e"),
                      (2.0, -6, "e"), (2.3, 18, "e"), (2.85, 18, "e"), (3.05, 0, "e"), (3.3, 8, "e"), (3.55, -4, "e"),
                      (3.75, 0), (4.5, 0, "e"), (4.7, 0)])
    w.rotate("earR", [(0, 0), (0.22, 0, "e"), (0.3, -22, "e"), (0.38, 0, "e"), (0.45, -16, "e"), (0.55, 0, "e"),
                      (2.2, 0, "e"), (2.35, -18, "e"), (2.8, -18, "e"), (2.95, 0)])
    w.rotate("earL", [(0, 0), (2.2, 0, "e"), (2.35, 18, "e"), (2.8, 18, "e"), (2.95, 0)])
    eyes = [(0, "sleep"), (0.55, "open"), (0.95, "sleep"), (1.03, "open"), (2.2, "happy"), (3.72, "open"), (4.55, "sleep")]
    for side in ("L", "R"):
        w.attach("eye" + side, [(t, n + side) for t, n in eyes])
        w.attach("shine" + side, [(t, "shine" + side if n == "open" else None) for t, n in eyes])
    w.attach("mouth", [(0, "smile"), (2.25, "yawn"), (2.9, "smile")])
    w.attach("tongue", [(0, None), (2.3, "tongue"), (2.85, None)])
    w.scale("mouth", [(0, 1, 1), (2.25, 0.5, 0.4, "e"), (2.45, 1.2, 1.3, "e"), (2.7, 1.05, 1.15, "e"), (2.9, 0.6, 0.5),
                      (2.95, 1, 1)])
    w.attach("heart", [(0, None), (3.1, "heart"), (3.95, None)])
    w.translate("heart", [(0, 0, 0), (3.1, 0, 0, "e"), (3.95, 0.12, 0.42)])
    w.scale("heart", [(0, 0.3, 0.3), (3.1, 0.3, 0.3, "e"), (3.3, 1.15, 1.15, "e"), (3.45, 0.95, 0.95, "e"), (3.95, 0.9, 0.9)])
    w.color("heart", [(0, WHITE), (3.7, WHITE), (3.95, rgba(WHITE, 0))])
    return w


def make_cat():
    s = Skeleton("cat")
    curl_head = (0.27, 0.2)
    stand_head = (0.33, 0.5)
    s.bone("root")
    s.bone("body")
    s.bone("tail1", "body", x=-0.27, y=0.4, rotation=70)
    s.bone("tail2", "tail1", x=0.14, rotation=-20)
    s.bone("tail3", "tail2", x=0.14, rotation=-25)
    s.bone("tailTip", "body", x=0.0, y=0.04)
    for name, x in (("legBack", -0.2), ("legFront", 0.18), ("legBackNear", -0.25), ("legFrontNear", 0.13)):
        s.bone(name, "body", x=x, y=0.24)
    s.bone("head", "body", x=curl_head[0], y=curl_head[1])
    s.bone("earL", "head", x=-0.11, y=0.12, rotation=12)
    s.bone("earR", "head", x=0.11, y=0.12, rotation=-12)
    s.bone("mouth", "head", x=0, y=-0.075)
    s.bone("heart", "root", x=0.45, y=0.9)
    for i in range(3):
        s.bone("z%d" % i, "root", x=0.34, y=0.44)

    s.slot("shadow", "root", {"shadow": ellipse(0.95, 0.1, 0.0, 0.01, 0, SHADOW)})
    # Standing tail, behind the body: outlines first, then fills, so the joints do not show.
    tail_w = 0.095
    for part in ("Line", ""):
        for i, name in enumerate(("tail1", "tail2", "tail3")):
            grow = 2 * 0.035 if part else 0.0
            color = DARK if part else (CAT_ORANGE if i < 2 else CAT_STRIPE)
            s.slot(name + part, name, {name + part: rrect(0.2 + grow, tail_w + grow, (tail_w + grow) / 2, x=0.07,
                                                          color=color)}, setup=None)

    def leg(near):
        lg = Svg(-0.07, -0.27, 0.07, 0.03)
        lg.rect(-0.05, -0.25, 0.1, 0.26, CAT_ORANGE if near else CAT_DARK, rx=0.05, stroke=DARK, width=0.035)
        lg.ellipse(0.005, -0.22, 0.05, 0.03, CAT_CREAM)
        return lg
    far_leg, near_leg = leg(False), leg(True)
    for name in ("legBack", "legFront"):
        s.slot(name, name, {name: s.svg("leg-far", far_leg)}, setup=None)

    # curled asleep: a round loaf with its paws under its chin and the tail round the front
    c = Svg(-0.5, -0.03, 0.48, 0.5)
    c.path(smooth_closed([(-0.44, 0.02), (-0.48, 0.3), (-0.2, 0.46), (0.14, 0.42), (0.36, 0.2), (0.4, 0.02)]),
           CAT_ORANGE, DARK, LINE)
    for x, y, a in ((-0.3, 0.36, -30), (-0.16, 0.41, -10), (-0.02, 0.41, 10), (-0.4, 0.24, -60)):
        c.ellipse(x, y, 0.025, 0.06, CAT_STRIPE, rotation=a)
    tail_curve = P("M", (-0.43, 0.12), "Q", (-0.4, 0.0), (-0.15, 0.02), "L", (0.02, 0.04))
    c.path(tail_curve, None, DARK, 0.1 + 0.07)
    c.path(tail_curve, None, CAT_ORANGE, 0.1)
    c.path(P("M", (-0.24, 0.0), "L", (-0.22, 0.08)), None, CAT_STRIPE, 0.03)
    for sx in (0.16, 0.34):
        c.ellipse(sx, 0.04, 0.08, 0.045, CAT_CREAM, DARK, 0.03)
    s.slot("body", "body", {"curl": s.svg("curl", c), "stand": s.svg("stand", _cat_stand_body())})
    tip = Svg(-0.06, -0.08, 0.22, 0.08)
    tip_curve = P("M", (-0.02, 0.0), "Q", (0.1, -0.01), (0.16, 0.04))
    tip.path(tip_curve, None, DARK, 0.1 + 0.07)
    tip.path(tip_curve, None, CAT_STRIPE, 0.1)
    s.slot("tailTip", "tailTip", {"tailTip": s.svg("tail-tip", tip)})
    for name in ("legBackNear", "legFrontNear"):
        s.slot(name, name, {name: s.svg("leg-near", near_leg)}, setup=None)

    ear = Svg(-0.08, -0.04, 0.08, 0.13)
    ear.path(P("M", (-0.07, 0.0), "Q", (-0.04, 0.1), (0.0, 0.12), "Q", (0.04, 0.1), (0.07, 0.0), "Z"), CAT_ORANGE, DARK,
             0.035)
    ear.path(P("M", (-0.035, 0.01), "Q", (-0.02, 0.07), (0.0, 0.08), "Q", (0.02, 0.07), (0.035, 0.01), "Z"), PINK)
    s.slot("earL", "earL", {"earL": s.svg("ear", ear)})
    s.slot("earR", "earR", {"earR": s.svg("ear", ear)})
    hd = Svg(-0.25, -0.22, 0.25, 0.2)
    hd.path(smooth_closed([(-0.2, 0.12), (0.0, 0.17), (0.2, 0.12), (0.23, -0.06), (0.12, -0.17), (-0.12, -0.17),
                           (-0.23, -0.06)]), CAT_ORANGE, DARK, LINE)
    for x in (-0.04, 0.0, 0.04):
        hd.path(P("M", (x, 0.155), "L", (x * 1.2, 0.1)), None, CAT_STRIPE, 0.025)
    hd.ellipse(0, -0.09, 0.1, 0.065, CAT_CREAM)
    hd.path(P("M", (-0.02, -0.045), "L", (0.02, -0.045), "L", (0, -0.07), "Z"), PINK, DARK, 0.015)
    for sx in (-1, 1):
        for dy in (0.0, -0.03):
            hd.path(P("M", (sx * 0.1, -0.07 + dy), "L", (sx * 0.2, -0.06 + dy * 1.6)), None, DARK, 0.012)
    s.slot("head", "head", {"head": s.svg("head", hd)})
    for side, x in (("L", -0.08), ("R", 0.08)):
        s.slot("cheek" + side, "head", {"cheek" + side: ellipse(0.07, 0.04, x * 1.35, -0.055, 0, rgba(PINK, 0.7))})
    for side, x in (("L", -0.08), ("R", 0.08)):
        s.slot("eye" + side, "head", {
            "sleep" + side: polygon(arc_band(x, 0.03, 0.04, 0.022, 200, 340), color=DARK),
            "open" + side: ellipse(0.065, 0.085, x, 0.0, 0, DARK),
            "happy" + side: polygon(arc_band(x, -0.025, 0.04, 0.022, 25, 155), color=DARK)})
        s.slot("shine" + side, "head", {"shine" + side: circle(0.028, x + 0.013, 0.018, WHITE)}, setup=None)
    s.slot("mouth", "mouth", {
        "smile": polygon(arc_band(-0.018, 0.012, 0.018, 0.012, 200, 340, 6) + [], color=DARK),
        "yawn": ellipse(0.09, 0.11, 0, -0.04, 0, "#8C3B4E")})
    s.slot("tongue", "mouth", {"tongue": ellipse(0.05, 0.035, 0, -0.08, 0, PINK)}, setup=None)

    hs = Svg(-0.1, -0.1, 0.1, 0.1)
    hs.path(heart_path(0, 0, 0.16), PINK, DARK, 0.025)
    s.slot("heart", "heart", {"heart": s.svg("heart", hs)}, setup=None)
    for i in range(3):
        s.slot("z%d" % i, "z%d" % i, {"z%d" % i: polygon(z_points(0.11 + 0.03 * i), color=PURPLE)}, color=rgba(WHITE, 0))

    sleep = s.animation("sleep", 3.0)
    breath = [(0, 1, 1, "e"), (0.7, 1.02, 1.06, "e"), (1.5, 1, 1, "e"), (2.2, 1.02, 1.06, "e"), (3.0, 1, 1)]
    sleep.scale("body", breath)
    sleep.translate("head", [(0, 0, 0, "e"), (0.7, 0, 0.018, "e"), (1.5, 0, 0, "e"), (2.2, 0, 0.018, "e"), (3.0, 0, 0)])
    sleep.rotate("tailTip", [(0, 0), (1.7, 0, "e"), (1.85, 28, "e"), (2.0, 4, "e"), (2.15, 22, "e"), (2.35, 0), (3.0, 0)])
    sleep.rotate("earR", [(0, 0), (0.9, 0, "e"), (0.98, -16, "e"), (1.08, 0), (3.0, 0)])
    # Three z's drift up in turn and are all gone before the loop starts again.
    for i in range(3):
        name = "z%d" % i
        t0, t1 = 0.1 + 0.7 * i, 1.5 + 0.7 * i
        path = lambda q, i=i: (0.05 * math.sin(2 * math.pi * q + i) + 0.42 * q, 0.66 * q)
        sleep.translate(name, [(0, 0, 0), (t0, 0, 0)] + [(t0 + (t1 - t0) * k / 8,) + path(k / 8) for k in range(9)]
                        + [(t1, 0, 0), (3.0, 0, 0)])
        sleep.scale(name, [(0, 0.6, 0.6), (t0, 0.6, 0.6), (t1, 1.3, 1.3), (t1, 0.6, 0.6), (3.0, 0.6, 0.6)])
        sleep.color(name, [(0, rgba(WHITE, 0)), (t0, rgba(WHITE, 0)), (t0 + 0.25, rgba(WHITE, 1)),
                           (t1 - 0.35, rgba(WHITE, 1)), (t1, rgba(WHITE, 0)), (3.0, rgba(WHITE, 0))])

    wake = _cat_wake(s, curl_head, stand_head)
    hold_like(wake, sleep, 5.0, s)
    return s.write()


# --- slide -------------------------------------------------------------------------------

SLIDE_TOP = 2.2
RUNG_STEP = SLIDE_TOP / 6  # the bird hops two rungs at a time
CHUTE_SLOPE = -0.75  # the bird slides from (0.5, 2.2) to (3.3, 0.1)
CHUTE_DIP = 0.225  # the chute's bed lies this far under its rim


def rail_x(h, right):
    """Where a ladder rail is at height h: the foot spans x 0..0.5, the top 0.25..0.75."""
    return (0.5 if right else 0.0) + 0.25 * h / SLIDE_TOP


def rim_y(x):
    return SLIDE_TOP + CHUTE_SLOPE * (x - 0.8)


def make_slide():
    s = Skeleton("slide")
    s.bone("root")
    s.bone("frame")
    s.bone("flag", "frame", x=0.31, y=3.24)
    s.bone("streaks")
    s.slot("shadow", "root", {"shadow": ellipse(1.3, 0.18, 0.45, 0.02, 0, SHADOW)})
    s.slot("shadowEnd", "root", {"shadowEnd": ellipse(1.8, 0.16, 3.0, 0.02, 0, SHADOW)})

    f = Svg(-0.2, -0.08, 4.0, 3.32)
    # blue posts under the platform and the chute
    f.rect(0.66, 0.0, 0.14, SLIDE_TOP - 0.05, BLUE_DARK, rx=0.05, stroke=DARK, width=LINE)
    leg_x = 2.3
    f.rect(leg_x - 0.07, 0.0, 0.14, rim_y(leg_x) - 0.25, BLUE_DARK, rx=0.05, stroke=DARK, width=LINE)
    for x in (0.73, leg_x):
        f.rect(x - 0.13, -0.03, 0.26, 0.08, BLUE_DARK, rx=0.04, stroke=DARK, width=LINE)
    # the chute: rim on top, the bed (where the bird slides) a little lower inside
    x_end = 3.12
    top = [(0.78, SLIDE_TOP + 0.02), (x_end, rim_y(x_end))]
    run_out = P("Q", (3.42, 0.29), (3.72, 0.27), "Q", (3.86, 0.26), (3.88, 0.34), "Q", (3.94, 0.2), (3.82, 0.12),
                "Q", (3.5, 0.0), (3.1, 0.14))
    band = P("M", top[0], "L", top[1]) + " " + run_out + " " + P("L", (0.8, SLIDE_TOP - 0.34), "Q", (0.66, SLIDE_TOP - 0.2),
                                                                 top[0], "Z")
    f.path(band, RED, DARK, LINE)
    bed = P("M", (0.86, rim_y(0.86) - CHUTE_DIP + 0.02), "L", (x_end - 0.05, rim_y(x_end - 0.05) - CHUTE_DIP + 0.02),
            "Q", (3.3, 0.14), (3.7, 0.13))
    f.path(bed, None, RED_DARK, 0.05)
    f.path(P("M", (0.9, rim_y(0.9) - 0.05), "L", (x_end - 0.1, rim_y(x_end - 0.1) - 0.05)), None, RED_LIGHT, 0.05)
    # the platform
    f.rect(0.12, SLIDE_TOP - 0.16, 0.76, 0.16, BLUE, rx=0.06, stroke=DARK, width=LINE)
    f.rect(0.18, SLIDE_TOP - 0.06, 0.64, 0.035, "#8CC4FF", rx=0.017)
    # rungs, then the rails over their ends (the rails reach up past the platform as handles)
    for k in range(1, 6):
        h = RUNG_STEP * k
        x0, x1 = rail_x(h, False), rail_x(h, True)
        f.rect(x0, h - 0.09, x1 - x0, 0.09, BLUE, rx=0.04, stroke=DARK, width=0.035)
    handle = 2.68
    for right in (False, True):
        a, b = (rail_x(0, right), 0.0), (rail_x(handle, right), handle)
        f.path(P("M", a, "L", b), None, DARK, 0.12 + 2 * LINE)
        f.path(P("M", a, "L", b), None, YELLOW, 0.12)
        f.path(P("M", (a[0] - 0.025, 0.1), "L", (b[0] - 0.025, handle - 0.1)), None, "#FFE98A", 0.035)
        f.circle(b[0], b[1], 0.09, RED, DARK, LINE)
    f.path(P("M", (0.31, handle + 0.05), "L", (0.31, 3.28)), None, DARK, 0.05 + 2 * 0.03)
    f.path(P("M", (0.31, handle + 0.05), "L", (0.31, 3.28)), None, WHITE, 0.05)
    f.circle(0.31, 3.29, 0.05, YELLOW, DARK, 0.03)
    s.slot("frame", "frame", {"frame": s.svg("frame", f)})

    # A flash on what the bird lands on.
    glows = {}
    for name, k in (("glowLow", 2), ("glowHigh", 4)):
        h = RUNG_STEP * k
        x0, x1 = rail_x(h, False), rail_x(h, True)
        glows[name] = s.slot(name, "frame", {name: rrect(x1 - x0 - 0.1, 0.12, 0.06, (x0 + x1) / 2, h - 0.045, 0, WHITE)},
                             color=rgba(WHITE, 0))
    s.slot("glowTop", "frame", {"glowTop": rrect(0.4, 0.14, 0.07, 0.5, SLIDE_TOP - 0.08, 0, WHITE)}, color=rgba(WHITE, 0))
    pops = []
    for i in range(2):
        name = "pop%d" % i
        s.bone(name, "frame")
        s.slot(name, name, {name: polygon(star_points(0.15, 0.07), color=PINK if i else YELLOW)}, setup=None)
        pops.append(name)

    flags = {}
    for i in range(3):
        wave_pts = []
        for j in range(9):
            q = j / 8.0
            wave_pts.append((0.5 * q, 0.03 * math.sin(2 * math.pi * (q - i / 3.0)) * q * 1.5))
        top_edge = [(x, y + 0.16 * (1 - x / 0.5 * 0.85)) for x, y in wave_pts]
        bottom_edge = [(x, y - 0.16 * (1 - x / 0.5 * 0.85)) for x, y in wave_pts]
        flags["flag%d" % i] = polygon(top_edge + bottom_edge[::-1], y=-0.16, color=PINK)
    s.slot("flag", "flag", flags)
    s.slot("flagStripe", "flag", {"flagStripe": circle(0.1, 0.16, -0.16, WHITE)})

    # Speed streaks along the chute and stars where it ends.
    angle = math.degrees(math.atan(CHUTE_SLOPE))
    streaks = []
    for i in range(4):
        name = "streak%d" % i
        s.bone(name, "streaks", x=0.9, y=rim_y(0.9) + (-0.1, 0.14, 0.0, 0.26)[i], rotation=angle)
        s.slot(name, name, {name: rrect(0.75 - 0.15 * (i % 2), 0.08, 0.04, color=WHITE)}, color=rgba(WHITE, 0))
        streaks.append(name)
    stars = []
    colors = [YELLOW, PINK, WHITE, ORANGE, PURPLE]
    for i in range(5):
        name = "star%d" % i
        s.bone(name, "root", x=3.45, y=0.35)
        s.slot(name, name, {name: polygon(star_points(0.17, 0.08), color=colors[i])}, setup=None)
        stars.append(name)

    idle = s.animation("idle", 2.0)
    flutter = [(0.25 * k, "flag%d" % (k % 3)) for k in range(8)] + [(2.0, "flag0")]
    idle.attach("flag", flutter)
    idle.rotate("flag", wave(2.0, 4, cycles=2, steps_per_cycle=8))
    idle.scale("flag", [(t, 1 + v, 1) for t, v in wave(2.0, 0.06, cycles=1, phase=0.25, steps_per_cycle=8)])

    def landing(anim, t, glow, strength=1.0, peak_late=0.03):
        """The frame jolts and the glow flashes as the bird lands at t."""
        anim.color(glow, [(0, rgba(WHITE, 0)), (t - 0.06, rgba(WHITE, 0)), (t + peak_late, rgba(WHITE, 0.9 * strength)),
                          (t + 0.3, rgba(WHITE, 0))])

    wobble = s.animation("wobble", 1.4)
    landing(wobble, 0.45, "glowLow")
    landing(wobble, 0.9, "glowHigh")
    # little stars pop out beside the rung the bird lands on
    for i, name in enumerate(pops):
        wobble.attach(name, [(0, None), (0.45, name), (0.75, None), (0.9, name), (1.2, None)])
        spots = []
        for t, k in ((0.45, 2), (0.9, 4)):
            h = RUNG_STEP * k
            x = rail_x(h, True) + 0.22 if i else rail_x(h, False) - 0.22
            spots.append((t, x, h + 0.02 + 0.1 * i))
        wobble.translate(name, [(0, spots[0][1], spots[0][2], "s")] + [(t, x, y, "s") for t, x, y in spots])
        sc = [(0, 0, 0)]
        for t, _, _ in spots:
            sc += [(t, 0, 0, "e"), (t + 0.1, 1.2, 1.2, "e"), (t + 0.28, 0, 0)]
        wobble.scale(name, sc)
        wobble.rotate(name, [(0, 0), (0.45, 0), (0.75, 120), (0.9, 0), (1.2, 120)])
    wobble.color("glowTop", [(0, rgba(WHITE, 0)), (1.32, rgba(WHITE, 0)), (1.4, rgba(WHITE, 0.9))])
    shake = [(0, 0, "e")]
    for t in (0.45, 0.9):
        shake += [(t - 0.02, 0, "e"), (t + 0.04, -1.4, "e"), (t + 0.11, 0.9, "e"), (t + 0.18, -0.4, "e"), (t + 0.26, 0, "e")]
    shake += [(1.36, 0, "e"), (1.4, -1.2)]
    wobble.rotate("frame", shake)
    squash = [(0, 1, 1, "e")]
    for t in (0.45, 0.9):
        squash += [(t - 0.02, 1, 1, "e"), (t + 0.04, 1.01, 0.975, "e"), (t + 0.14, 0.995, 1.01, "e"), (t + 0.26, 1, 1, "e")]
    squash += [(1.36, 1, 1, "e"), (1.4, 1.01, 0.975)]
    wobble.scale("frame", squash)
    wobble.attach("flag", [(t, n) for t, n in flutter if t <= 1.4])
    wobble.rotate("flag", [(0, 0)] + [(t + d, a) for t in (0.45, 0.9) for d, a in ((0.0, 0), (0.06, 12), (0.16, -8), (0.28, 0))]
                  + [(1.4, 0)])

    whoosh = s.animation("whoosh", 1.1)
    whoosh.attach("flag", [(t, n) for t, n in flutter if t < 1.1])
    # the last landing settles as the bird pushes off
    whoosh.color("glowTop", [(0, rgba(WHITE, 0.9)), (0.3, rgba(WHITE, 0))])
    whoosh.rotate("frame", [(0, -1.2, "e"), (0.08, 0.9, "e"), (0.16, -0.4, "e"), (0.26, 0, "e"), (0.9, 0, "e"),
                            (0.95, 0.6, "e"), (1.02, -0.3, "e"), (1.1, 0)])
    whoosh.scale("frame", [(0, 1.01, 0.975, "e"), (0.12, 0.995, 1.01, "e"), (0.26, 1, 1)])
    length = math.hypot(2.8, 2.1)
    for i, name in enumerate(streaks):
        t0 = 0.05 + 0.06 * i
        t1 = t0 + 0.8
        def at(q, i=i):
            d = 0.2 + (length - 0.5) * q
            return (d * 0.8, d * CHUTE_SLOPE * 0.8)
        keys = [(0, 0, 0), (t0, 0, 0)] + [(t0 + (t1 - t0) * k / 4,) + at(k / 4) for k in range(5)] + [(1.1,) + at(1.0)]
        whoosh.translate(name, keys)
        whoosh.color(name, [(0, rgba(WHITE, 0)), (t0, rgba(WHITE, 0)), (t0 + 0.1, rgba(WHITE, 0.9)), (t1 - 0.15, rgba(WHITE, 0.8)),
                            (t1, rgba(WHITE, 0))])
        whoosh.scale(name, [(0, 0.5, 1), (t0, 0.5, 1, "e"), (t0 + 0.3, 1.4, 1, "e"), (t1, 0.6, 1)])
    for i, name in enumerate(stars):
        a = math.radians(150 - i * 30)
        t0, t1 = 0.82 + 0.02 * i, 1.08
        whoosh.attach(name, [(0, None), (t0, name), (t1, None)])
        whoosh.translate(name, [(0, 0, 0), (t0, 0, 0, "e"), (t1, 0.85 * math.cos(a), 0.6 * math.sin(a) + 0.15)])
        whoosh.scale(name, [(0, 0.2, 0.2), (t0, 0.2, 0.2, "e"), (t0 + 0.1, 1.3, 1.3, "e"), (t1, 0.5, 0.5)])
        whoosh.rotate(name, [(0, 0), (t0, 0), (t1, 160 if i % 2 else -160)])
    hold_like(whoosh, idle, 1.1, s)
    return s.write()


def main():
    random.seed(20240611)
    # Parts from an earlier run that are no longer drawn would linger otherwise.
    for name in ("swing", "boat", "fountain", "duck", "bench", "cat", "slide"):
        shutil.rmtree(os.path.join(ROOT, "art", "park", name), ignore_errors=True)
    for make in (make_swing, make_boat, make_fountain, make_duck, make_bench, make_cat, make_slide):
        print("wrote", make())
    sound_cues.apply()  # the sounds keyed to moments of the animations


if __name__ == "__main__":
    main()
