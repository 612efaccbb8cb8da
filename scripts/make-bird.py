#!/usr/bin/env python3
"""Writes the bird: its SVG parts into content/art/bird/ and its skeleton into
content/skeletons/bird/bird.json.

Standard library only and seeded, so running it again writes the same files.

The rig, in world units, origin at the feet, facing right:
  root             travels (intro, climb, slide)
  pivot (0, 2.1)   swings the whole bird about a point above its head (swing only)
  body  (0, -2.1)  back at the feet: hops, leans about the feet, flips for the spin
    footF, footB   legs, not squashed with the torso
    torso          squash and stretch about the bottom of the round body
      tail, wingB, wingF, head (tuft, hat, face)

Parts that change with the skin (body, head, wings, tail, tuft, belly) are drawn in white and
greys and coloured by slot tints, so one set of drawings serves every skin.
"""

import json

import sound_cues
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
ART = "art/bird"
SKELETON = "skeletons/bird/bird.json"

random.seed(1307)

# Drawn in the tinted parts: the tint makes these the part's own shade and line colour.
SHADE = "#D3DAE8"
SOFT = "#E6EBF3"
LINE = "#5A5A80"
DARK = "#3D3B5C"
CHEVRON = "#E8E4EC"  # near white, so it stays a soft feather line on any chest


# --- art -------------------------------------------------------------------------------------

def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body.strip("\n") + "\n</svg>\n")


OPEN_WING = f"""
  <path d="M22 5 C10 6 4 18 5 32 C6 46 10 58 16 67 Q22 69 24 61 Q31 65 33 56 Q41 58 41 49 Q49 49 47 39
           Q52 32 47 24 C44 12 34 4 22 5 Z" fill="#FFFFFF" stroke="{LINE}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M10 22 Q18 28 27 21 Q35 27 43 22" fill="none" stroke="{SOFT}" stroke-width="3" stroke-linecap="round"/>
  <path d="M17 38 L20 58 M25 36 L29 54 M32 32 L38 46" fill="none" stroke="{SHADE}" stroke-width="3" stroke-linecap="round"/>
"""

ARTWORK = {
    # The round body; shade on the lower back.
    "body.svg": svg(100, 80, f"""
  <ellipse cx="50" cy="40" rx="50" ry="40" fill="{SHADE}"/>
  <ellipse cx="54" cy="35" rx="45.5" ry="34.5" fill="#FFFFFF"/>
  <path d="M14 30 Q20 25 26 30 Q32 25 38 30" fill="none" stroke="{SOFT}" stroke-width="3" stroke-linecap="round"/>
  <path d="M20 42 Q26 37 32 42" fill="none" stroke="{SOFT}" stroke-width="3" stroke-linecap="round"/>
"""),
    "head.svg": svg(74, 74, f"""
  <circle cx="37" cy="37" r="37" fill="{SHADE}"/>
  <circle cx="40" cy="34" r="33.5" fill="#FFFFFF"/>
  <ellipse cx="50" cy="15" rx="9" ry="5" fill="#FFFFFF" transform="rotate(-20 50 15)"/>
"""),
    # Chest feathers: a soft egg with two little chevrons.
    "belly.svg": svg(62, 50, f"""
  <ellipse cx="31" cy="25" rx="31" ry="25" fill="#FFFFFF"/>
  <path d="M20 22 L24 26 L28 22" fill="none" stroke="{CHEVRON}" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M32 30 L36 34 L40 30" fill="none" stroke="{CHEVRON}" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M26 38 L30 42 L34 38" fill="none" stroke="{CHEVRON}" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>
"""),
    # A folded wing hanging from the shoulder (top centre), feather tips at the bottom.
    "wing.svg": svg(46, 62, f"""
  <path d="M23 3 C37 3 44 15 42 29 C40 43 32 54 22 59 C15 51 6 41 4 29 C2 15 10 3 23 3 Z"
        fill="#FFFFFF" stroke="{LINE}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M8 22 Q15 28 23 22 Q31 28 38 22" fill="none" stroke="{SOFT}" stroke-width="3" stroke-linecap="round"/>
  <path d="M13 35 Q19 45 22 53" fill="none" stroke="{SHADE}" stroke-width="3" stroke-linecap="round"/>
  <path d="M24 33 Q30 41 32 47" fill="none" stroke="{SHADE}" stroke-width="3" stroke-linecap="round"/>
"""),
    # Spread for flight: the fingers of the feathers on the right, which faces down once raised.
    "wing-open.svg": svg(52, 70, OPEN_WING),
    "wing-open-back.svg": svg(52, 70, '<g transform="translate(52 0) scale(-1 1)">' + OPEN_WING + "</g>"),
    # Three feathers fanning up and back from the attach point at the lower right.
    "tail.svg": svg(44, 40, f"""
  <g stroke="{LINE}" stroke-width="2.6" fill="#FFFFFF">
    <ellipse cx="0" cy="0" rx="17" ry="6.5" transform="translate(38 32) rotate(52) translate(-15 0)"/>
    <ellipse cx="0" cy="0" rx="19" ry="7" transform="translate(38 32) rotate(14) translate(-17 0)"/>
    <ellipse cx="0" cy="0" rx="18" ry="7" transform="translate(38 32) rotate(32) translate(-17 0)"/>
  </g>
  <path d="M14 22 L30 29" stroke="{SHADE}" stroke-width="2.4" stroke-linecap="round"/>
"""),
    # Two curly feathers on the crown; the base (bottom centre) hides under the head.
    "tuft.svg": svg(32, 32, f"""
  <g fill="#FFFFFF" stroke="{LINE}" stroke-width="2.4" stroke-linejoin="round">
    <path d="M16 30 C23 22 27 15 30 11 C24 11 18 16 14 24 Z"/>
    <path d="M15 30 C8 22 7 10 13 2 C19 9 20 20 15 30 Z"/>
  </g>
"""),
    # Round eye with two white shines.
    "eye.svg": svg(20, 24, f"""
  <ellipse cx="10" cy="12" rx="9.5" ry="11.5" fill="{DARK}"/>
  <circle cx="13" cy="7.5" r="3.8" fill="#FFFFFF"/>
  <circle cx="6.5" cy="16" r="1.7" fill="#FFFFFF"/>
"""),
    # Sleepy, pleased: a smile-shaped lid.
    "eye-closed.svg": svg(22, 14, f"""
  <path d="M3 4 Q11 14 19 4" fill="none" stroke="{DARK}" stroke-width="3.4" stroke-linecap="round"/>
"""),
    # Laughing: an upturned arc.
    "eye-happy.svg": svg(22, 14, f"""
  <path d="M3 11 Q11 0 19 11" fill="none" stroke="{DARK}" stroke-width="3.4" stroke-linecap="round"/>
"""),
    # Beak, attach point on the left (inside the head), tip to the right.
    "beak.svg": svg(28, 22, """
  <path d="M3 12 Q14 13 23 12 Q14 20 4 18 Z" fill="#F08A2C" stroke="#C8652A" stroke-width="1.6" stroke-linejoin="round"/>
  <path d="M3 4 Q16 2 27 11 Q15 14 3 12 Z" fill="#FFB347" stroke="#C8652A" stroke-width="1.6" stroke-linejoin="round"/>
"""),
    "beak-open.svg": svg(28, 26, """
  <path d="M4 10 Q14 13 23 17 Q14 20 4 18 Z" fill="#B4405A"/>
  <path d="M3 14 Q14 16 23 17 Q14 25 4 23 Z" fill="#F08A2C" stroke="#C8652A" stroke-width="1.6" stroke-linejoin="round"/>
  <path d="M3 3 Q16 0 27 7 Q15 11 3 11 Z" fill="#FFB347" stroke="#C8652A" stroke-width="1.6" stroke-linejoin="round"/>
"""),
    # A leg from the hip (top) to three toes forward and one back; an outline under the fill.
    "foot.svg": svg(28, 22, """
  <g fill="none" stroke-linecap="round" stroke-linejoin="round">
    <path d="M11 2 L11 16 M11 17 L24 18 M11 17 L19 20.5 M11 17 L4 19" stroke="#C8652A" stroke-width="5.4"/>
    <path d="M11 2 L11 16 M11 17 L24 18 M11 17 L19 20.5 M11 17 L4 19" stroke="#FF9F43" stroke-width="3"/>
  </g>
"""),
}


def polka_bow():
    """A big yellow bow with white dots scattered on its loops (seeded)."""
    dots = []
    for cx, cy in ((13, 14), (20, 24), (10, 25), (21, 11)):
        for mirror in (False, True):
            x = 64 - cx if mirror else cx
            x += random.uniform(-1, 1)
            y = cy + random.uniform(-1, 1)
            dots.append(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{random.uniform(2.4, 3.0):.1f}" fill="#FFFFFF"/>')
    return svg(64, 40, """
  <g stroke="#D99A12" stroke-width="2.4" stroke-linejoin="round">
    <path d="M29 22 L22 38 L28 35 L31 39 Z" fill="#F5C02C"/>
    <path d="M35 22 L42 38 L36 35 L33 39 Z" fill="#F5C02C"/>
    <path d="M32 20 C22 4 4 2 3 14 C2 27 18 34 32 20 Z" fill="#FFD93D"/>
    <path d="M32 20 C42 4 60 2 61 14 C62 27 46 34 32 20 Z" fill="#FFD93D"/>
  </g>
""" + "\n".join(dots) + """
  <ellipse cx="32" cy="20" rx="7" ry="8" fill="#F5C02C" stroke="#D99A12" stroke-width="2.4"/>
  <ellipse cx="30" cy="17" rx="2.4" ry="2" fill="#FFF3B0"/>
""")


ARTWORK["bow.svg"] = polka_bow()
# A little red cap, brim to the front (right), a button on top and a white badge.
ARTWORK["cap.svg"] = svg(60, 38, """
  <path d="M40 28 Q58 25 59 31 Q52 36 36 33 Z" fill="#E04E4E" stroke="#A8343C" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="M5 31 C4 12 16 5 28 5 C41 5 49 14 48 31 Q27 35 5 31 Z" fill="#FF6B6B" stroke="#A8343C" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="M12 14 Q16 9 22 8" fill="none" stroke="#FFA3A3" stroke-width="2.6" stroke-linecap="round"/>
  <circle cx="30" cy="19" r="6" fill="#FFFFFF"/>
  <path d="M30 15 L31.3 17.8 L34.2 18 L32 20 L32.7 23 L30 21.4 L27.3 23 L28 20 L25.8 18 L28.7 17.8 Z" fill="#FFD93D"/>
  <circle cx="28" cy="5" r="3.2" fill="#FFD93D" stroke="#A8343C" stroke-width="1.6"/>
""")


# --- rig -------------------------------------------------------------------------------------

BONES = [
    {"name": "root"},
    {"name": "pivot", "parent": "root", "y": 2.1},
    {"name": "body", "parent": "pivot", "y": -2.1},
    {"name": "footB", "parent": "body", "x": -0.12, "y": 0.2},
    {"name": "footF", "parent": "body", "x": 0.13, "y": 0.2},
    {"name": "torso", "parent": "body", "y": 0.12},
    {"name": "tail", "parent": "torso", "x": -0.38, "y": 0.34, "rotation": 4},
    {"name": "wingB", "parent": "torso", "x": 0.2, "y": 0.6, "rotation": -12},
    {"name": "wingF", "parent": "torso", "x": -0.06, "y": 0.5, "rotation": -28},
    {"name": "head", "parent": "torso", "x": 0.08, "y": 0.62},
    {"name": "tuft", "parent": "head", "x": -0.02, "y": 0.52},
    {"name": "hat", "parent": "head", "x": 0.02, "y": 0.5},
]

HEAD_C = (0.04, 0.2)  # head centre, in the head bone's frame
HEAD_D = 0.74
BODY_C = (0.0, 0.4)   # body centre, in the torso's frame
BODY_S = (1.0, 0.8)
OUTLINE = 0.04

# Slots in draw order, back to front.
SLOTS = [
    ("wingB", "wingB", "wing"),
    ("tail", "tail", "tail"),
    ("footB", "footB", "foot"),
    ("footF", "footF", "foot"),
    ("tuft", "tuft", "tuft"),
    ("bodyLine", "torso", "line"),
    ("headLine", "head", "line"),
    ("body", "torso", "body"),
    ("belly", "torso", "belly"),
    ("head", "head", "head"),
    ("cheekB", "head", "cheek"),
    ("cheekF", "head", "cheek"),
    ("eyeB", "head", "eye"),
    ("eyeF", "head", "eye"),
    ("beak", "head", "beak"),
    ("wingF", "wingF", "wing"),
    ("accessory", "hat", "hat"),
]


def sprite(name, w, h, x=0.0, y=0.0, rotation=0.0):
    a = {"type": "sprite", "path": f"{ART}/{name}", "size": [w, h]}
    if x:
        a["x"] = x
    if y:
        a["y"] = y
    if rotation:
        a["rotation"] = rotation
    return a


EYE_F = (0.1, 0.29)
EYE_B = (0.31, 0.3)


def eye_parts(at, scale):
    x, y = at
    return {
        "eye": sprite("eye.svg", 0.17 * scale, 0.205 * scale, x, y),
        "closed": sprite("eye-closed.svg", 0.19 * scale, 0.12 * scale, x, y - 0.03),
        "happy": sprite("eye-happy.svg", 0.19 * scale, 0.12 * scale, x, y + 0.01),
    }


DEFAULT_ATTACHMENTS = {
    "wingB": {"wing": sprite("wing.svg", 0.4, 0.54, 0, -0.245),
              "open": sprite("wing-open-back.svg", 0.46, 0.62, 0.03, -0.26)},
    "wingF": {"wing": sprite("wing.svg", 0.44, 0.6, 0, -0.27),
              "open": sprite("wing-open.svg", 0.5, 0.67, -0.03, -0.28)},
    "tail": {"tail": sprite("tail.svg", 0.44, 0.4, -0.16, 0.12)},
    "footB": {"foot": sprite("foot.svg", 0.26, 0.205, 0.02, -0.1)},
    "footF": {"foot": sprite("foot.svg", 0.28, 0.22, 0.02, -0.107)},
    "tuft": {"tuft": sprite("tuft.svg", 0.3, 0.3, 0.01, 0.12)},
    "bodyLine": {"line": {"type": "ellipse", "size": [BODY_S[0] + 2 * OUTLINE, BODY_S[1] + 2 * OUTLINE],
                          "x": BODY_C[0], "y": BODY_C[1]}},
    "headLine": {"line": {"type": "circle", "size": [HEAD_D + 2 * OUTLINE, HEAD_D + 2 * OUTLINE],
                          "x": HEAD_C[0], "y": HEAD_C[1]}},
    "body": {"body": sprite("body.svg", BODY_S[0], BODY_S[1], BODY_C[0], BODY_C[1])},
    "belly": {"belly": sprite("belly.svg", 0.58, 0.46, 0.17, 0.3)},
    "head": {"head": sprite("head.svg", HEAD_D, HEAD_D, HEAD_C[0], HEAD_C[1])},
    "cheekF": {"cheek": {"type": "ellipse", "size": [0.15, 0.09], "x": 0.05, "y": 0.13, "color": "#FF8FABD0"}},
    "cheekB": {"cheek": {"type": "ellipse", "size": [0.1, 0.08], "x": 0.37, "y": 0.15, "color": "#FF8FABB0"}},
    "eyeF": eye_parts(EYE_F, 1.0),
    "eyeB": eye_parts(EYE_B, 0.86),
    "beak": {"beak": sprite("beak.svg", 0.27, 0.21, 0.35, 0.14),
             "beakOpen": sprite("beak-open.svg", 0.27, 0.25, 0.35, 0.13)},
}


def darker(colour, f):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


def multiply(a, b):
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % (x * y // 255) for x, y in zip(pa, pb))


def tints(body, wing, belly, cheek="#FFFFFF", tuft=None):
    """Slot tints of a skin; the outline behind body and head matches the wings' lines."""
    line = multiply(LINE, wing)
    return {"body": body, "head": body, "wingF": wing, "wingB": darker(wing, 0.9), "tail": wing,
            "tuft": tuft or wing, "belly": belly, "bodyLine": line, "headLine": line, "cheekF": cheek, "cheekB": cheek}


CLASSIC = tints("#5BB8F5", "#3E9BE6", "#FFFFFF")
DRESS_1 = tints("#FF8FA0", "#F2667E", "#FFF1E8", cheek="#E8607A")
# The cap covers the crown, so the tuft is hidden.
DRESS_2 = tints("#7ED06B", "#4FA851", "#F6FFE0", tuft="#00000000")

SKINS = {
    "default": {"attachments": DEFAULT_ATTACHMENTS, "colors": CLASSIC},
    "Classic": {"colors": CLASSIC},
    "Dress_1": {"attachments": {"accessory": {"hat": sprite("bow.svg", 0.56, 0.35, -0.16, 0.0, 22)}},
                "colors": DRESS_1},
    "Dress_2": {"attachments": {"accessory": {"hat": sprite("cap.svg", 0.6, 0.38, 0.04, 0.06, -4)}},
                "colors": DRESS_2},
}


# --- animation helpers ------------------------------------------------------------------------

EASE = "easeInOut"


def r3(v):
    v = round(v, 3)
    return int(v) if v == int(v) else v


class Anim:
    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.slots = {}

    def _bone(self, bone, prop, keys):
        out = []
        for i, k in enumerate(keys):
            t, values, curve = k[0], k[1:], EASE
            if values and isinstance(values[-1], str):
                values, curve = values[:-1], values[-1]
            key = {"time": r3(t)}
            if prop == "rotate":
                key["angle"] = r3(values[0])
            else:
                key["x"], key["y"] = r3(values[0]), r3(values[1])
            if curve != "linear":
                key["curve"] = curve
            out.append(key)
        assert all(a["time"] <= b["time"] for a, b in zip(out, out[1:])), (bone, prop, keys)
        assert out[-1]["time"] <= self.duration + 1e-6, (bone, prop)
        self.bones.setdefault(bone, {})[prop] = out
        return self

    def rot(self, bone, *keys):
        return self._bone(bone, "rotate", keys)

    def move(self, bone, *keys):
        return self._bone(bone, "translate", keys)

    def scale(self, bone, *keys):
        return self._bone(bone, "scale", keys)

    def show(self, slot, *keys):
        """Attachment keys (time, name or None)."""
        self.slots.setdefault(slot, {})["attachment"] = [{"time": r3(t), "name": n} for t, n in keys]
        return self

    def eyes(self, *keys):
        """Both eyes: (time, 'eye' | 'closed' | 'happy')."""
        self.show("eyeF", *keys)
        return self.show("eyeB", *keys)

    def beak(self, *keys):
        return self.show("beak", *[(t, "beakOpen" if n == "open" else "beak") for t, n in keys])

    def tint(self, slot, *keys):
        self.slots.setdefault(slot, {})["color"] = [
            dict({"time": r3(t), "color": c}, **({"curve": EASE} if i + 1 < len(keys) else {}))
            for i, (t, c) in enumerate(keys)]
        return self

    def json(self):
        out = {"duration": self.duration, "bones": self.bones}
        if self.slots:
            out["slots"] = self.slots
        return out


def wiggle(t0, t1, step, amplitude, jitter=0.0, end=0.0):
    """Keys swinging ±amplitude between t0 and t1, back to `end` at t1 (for shakes)."""
    keys, t, sign = [(t0, end)], t0 + step, 1
    while t < t1 - step * 0.5:
        keys.append((t, sign * amplitude * (1 + random.uniform(-jitter, jitter))))
        t += step
        sign = -sign
    keys.append((t1, end))
    return keys


# Wings thrown up: the front one up and back, the far one up and forward behind the head.
UP_F = -100
UP_B = 147


def open_wings(anim, *spans):
    """Shows the spread wings over the given (start, end) spans."""
    keys = [(0, "wing")]
    for t0, t1 in spans:
        keys += [(t0, "open"), (t1, "wing")]
    anim.show("wingF", *keys)
    anim.show("wingB", *keys)


def blink(at, length=0.12):
    return [(at, "closed"), (at + length, "eye")]


ANIMS = {}

# Hover: two flaps a cycle, a bob that rises on each down-stroke, feet tucked back.
fly = Anim(0.6)
fly.rot("wingF", (0, UP_F), (0.15, 35), (0.3, UP_F), (0.45, 35), (0.6, UP_F))
fly.rot("wingB", (0, UP_B), (0.15, 30), (0.3, UP_B), (0.45, 30), (0.6, UP_B))
fly.show("wingF", (0, "open"))
fly.show("wingB", (0, "open"))
fly.move("body", (0, 0, 0.0), (0.15, 0, 0.05), (0.3, 0, 0.0), (0.45, 0, 0.05), (0.6, 0, 0.0))
fly.scale("torso", (0, 1, 1), (0.15, 0.97, 1.04), (0.3, 1, 1), (0.45, 0.97, 1.04), (0.6, 1, 1))
fly.rot("footF", (0, -38), (0.3, -44), (0.6, -38))
fly.rot("footB", (0, -34), (0.3, -40), (0.6, -34))
fly.rot("tail", (0, 6), (0.15, -4), (0.3, 6), (0.45, -4), (0.6, 6))
fly.rot("tuft", (0, -6), (0.3, 8), (0.6, -6))
fly.rot("head", (0, 2), (0.3, -2), (0.6, 2))
ANIMS["fly"] = fly

# Steps: one hop a cycle, the legs swapping, a squash on landing.
walk = Anim(0.5)
walk.move("body", (0, 0, 0), (0.1, 0, 0.02), (0.25, 0, 0.11), (0.42, 0, 0.01), (0.5, 0, 0))
walk.scale("torso", (0, 1.06, 0.94), (0.1, 0.96, 1.05), (0.25, 1, 1), (0.44, 1.02, 0.98), (0.5, 1.06, 0.94))
walk.rot("torso", (0, 0), (0.25, -4), (0.5, 0))
walk.rot("footF", (0, -20), (0.25, 22), (0.5, -20))
walk.rot("footB", (0, 22), (0.25, -20), (0.5, 22))
walk.rot("head", (0, -3), (0.25, 3), (0.5, -3))
walk.rot("tail", (0, -6), (0.25, 8), (0.5, -6))
walk.rot("tuft", (0, 6), (0.25, -8), (0.5, 6))
walk.rot("wingF", (0, 0), (0.25, -8), (0.5, 0))
ANIMS["walk"] = walk

# Looks up and about, blinks, then fluffs and shakes its feathers.
fidget = Anim(1.2)
fidget.rot("head", (0, 0), (0.18, 14), (0.38, 14), (0.5, -12), (0.66, -12), (0.74, 0),
           *wiggle(0.78, 1.05, 0.045, 7)[1:], (1.2, 0))
fidget.rot("torso", (0, 0), (0.74, 0), *wiggle(0.78, 1.08, 0.05, 5, 0.2)[1:], (1.2, 0))
fidget.scale("torso", (0, 1, 1), (0.7, 1, 1), (0.8, 1.08, 1.06), (1.05, 1.06, 1.04), (1.2, 1, 1))
fidget.rot("wingF", (0, 0), (0.74, 0), *wiggle(0.78, 1.05, 0.045, 16)[1:], (1.2, 0))
fidget.rot("wingB", (0, 0), (0.74, 0), *wiggle(0.78, 1.05, 0.045, 12)[1:], (1.2, 0))
fidget.rot("tail", (0, 0), (0.2, 10), (0.5, -6), (0.74, 0), *wiggle(0.78, 1.05, 0.045, 14)[1:], (1.2, 0))
fidget.rot("tuft", (0, 0), (0.2, -10), (0.5, 12), (0.74, 0), *wiggle(0.78, 1.1, 0.05, 18)[1:], (1.2, 0))
fidget.eyes((0, "eye"), *blink(0.44), (0.82, "closed"), (1.04, "eye"))
ANIMS["fidget"] = fidget

# Drops in from above flapping, lands with a squash, shakes and beams.
intro = Anim(2.5)
intro.move("root", (0, 0, 3.0), (0.8, 0, 0, "linear"), (2.5, 0, 0))
intro.rot("wingF", *[(i * 0.1, UP_F if i % 2 == 0 else 35, "linear") for i in range(9)],
          (0.95, -60), (1.1, 0), *wiggle(1.2, 1.6, 0.05, 14)[1:], (1.75, UP_F), (2.15, UP_F - 10), (2.5, 0))
intro.rot("wingB", *[(i * 0.1, UP_B if i % 2 == 0 else 30, "linear") for i in range(9)],
          (0.95, 60), (1.1, 0), *wiggle(1.2, 1.6, 0.05, 10)[1:], (1.75, UP_B), (2.15, UP_B + 8), (2.5, 0))
open_wings(intro, (0, 0.95), (1.7, 2.3))
intro.rot("footF", (0, -30), (0.6, 10), (0.8, 0), (2.5, 0))
intro.rot("footB", (0, -26), (0.6, 8), (0.8, 0), (2.5, 0))
intro.move("body", (0, 0, 0), (0.8, 0, 0), (1.0, 0, 0.06), (1.1, 0, 0), (1.7, 0, 0), (1.85, 0, 0.12), (2.0, 0, 0),
           (2.5, 0, 0))
intro.scale("torso", (0, 0.94, 1.06), (0.78, 0.95, 1.07, "linear"), (0.86, 1.26, 0.72), (1.0, 0.92, 1.1),
            (1.12, 1, 1), (1.7, 1, 1), (1.8, 0.94, 1.08), (2.0, 1.06, 0.95), (2.15, 1.03, 1.03), (2.5, 1, 1))
intro.rot("torso", (0, 0), (1.15, 0), *wiggle(1.2, 1.6, 0.05, 7, 0.25)[1:], (2.5, 0))
intro.rot("head", (0, 6), (0.8, 0), (0.9, -10), (1.1, 0), *wiggle(1.2, 1.6, 0.05, 10)[1:], (1.8, 10), (2.2, 10),
          (2.5, 0))
intro.rot("tuft", (0, 22), (0.8, 0), (0.9, -20), (1.1, 10), *wiggle(1.2, 1.65, 0.05, 20)[1:], (2.5, 0))
intro.rot("tail", (0, 12), (0.8, 0), (0.9, -14), (1.1, 0), *wiggle(1.2, 1.6, 0.05, 14)[1:], (1.85, 14), (2.5, 0))
intro.eyes((0, "eye"), (0.84, "closed"), (1.05, "eye"), (1.2, "closed"), (1.62, "eye"), (1.74, "happy"),
           (2.36, "eye"))
intro.beak((0, "beak"), (1.76, "open"), (2.3, "beak"))
ANIMS["intro"] = intro

# Two hops with the wings thrown up.
happy = Anim(1.5)
happy.move("body", (0, 0, 0), (0.12, 0, 0), (0.32, 0, 0.42), (0.52, 0, 0, "linear"), (0.62, 0, 0),
           (0.82, 0, 0.42), (1.02, 0, 0, "linear"), (1.5, 0, 0))
happy.scale("torso", (0, 1, 1), (0.12, 1.14, 0.86), (0.22, 0.9, 1.12), (0.42, 1, 1), (0.52, 1.02, 0.98, "linear"),
            (0.58, 1.16, 0.84), (0.7, 0.9, 1.12), (0.9, 1, 1), (1.02, 1.02, 0.98, "linear"), (1.1, 1.16, 0.84),
            (1.28, 0.97, 1.03), (1.5, 1, 1))
happy.rot("wingF", (0, 0), (0.14, 16), *[(0.28 + i * 0.12, UP_F if i % 2 == 0 else UP_F + 28) for i in range(7)],
          (1.25, -30), (1.5, 0))
happy.rot("wingB", (0, 0), (0.14, -8), *[(0.28 + i * 0.12, UP_B if i % 2 == 0 else UP_B - 28) for i in range(7)],
          (1.25, 40), (1.5, 0))
open_wings(happy, (0.2, 1.16))
happy.rot("footF", (0, 0), (0.2, -18), (0.45, 0), (0.7, -18), (0.95, 0))
happy.rot("footB", (0, 0), (0.2, -24), (0.45, 0), (0.7, -24), (0.95, 0))
happy.rot("head", (0, 0), (0.3, 10), (0.55, -4), (0.8, 10), (1.05, -4), (1.5, 0))
happy.rot("tuft", (0, 0), (0.3, -18), (0.55, 14), (0.8, -18), (1.05, 14), (1.3, -6), (1.5, 0))
happy.rot("tail", (0, 0), (0.3, 16), (0.55, -8), (0.8, 16), (1.05, -8), (1.5, 0))
happy.eyes((0, "eye"), (0.12, "happy"), (1.32, "eye"))
happy.beak((0, "beak"), (0.2, "open"), (1.2, "beak"))
ANIMS["happy"] = happy

# Swinging: the arc is the swing seat's own table, shared with the swing object.
SWING = [(0, 0), (0.5, 24), (1.0, -24), (1.5, 24), (2.0, -24), (2.5, 24), (3.0, 0)]
swing = Anim(3.0)
swing.rot("pivot", *SWING)
swing.rot("wingF", (0, 0), (0.4, -38), (2.6, -38), (3.0, 0))
swing.rot("wingB", (0, 0), (0.4, 40), (2.6, 40), (3.0, 0))
swing.eyes((0, "eye"), (0.2, "happy"), (2.8, "eye"))
swing.beak((0, "beak"), (0.3, "open"), (2.7, "beak"))
ANIMS["swing"] = swing

# Up a ladder in three hops: the root climbs rung by rung, the body arcs over each one.
climb = Anim(1.4)
climb.move("root", (0, 0, 0), (0.45, 0.17, 0.73), (0.9, 0.33, 1.47), (1.4, 0.5, 2.2))
climb.move("body", (0, 0, 0), (0.22, 0, 0.16), (0.45, 0, 0), (0.67, 0, 0.16), (0.9, 0, 0), (1.15, 0, 0.16),
           (1.4, 0, 0))
climb.scale("torso", (0, 1, 1), (0.08, 1.1, 0.9), (0.2, 0.94, 1.08), (0.45, 1.08, 0.92), (0.53, 1.08, 0.92),
            (0.65, 0.94, 1.08), (0.9, 1.08, 0.92), (0.98, 1.08, 0.92), (1.12, 0.94, 1.08), (1.4, 1, 1))
climb.rot("wingF", (0, 0), (0.2, -70), (0.45, 10), (0.67, -70), (0.9, 10), (1.15, -70), (1.4, 0))
climb.rot("wingB", (0, 0), (0.2, 80), (0.45, 0), (0.67, 80), (0.9, 0), (1.15, 80), (1.4, 0))
climb.rot("footF", (0, 0), (0.2, 30), (0.45, 0), (0.67, 30), (0.9, 0), (1.15, 30), (1.4, 0))
climb.rot("footB", (0, 0), (0.2, -10), (0.45, 0), (0.67, -10), (0.9, 0), (1.15, -10), (1.4, 0))
climb.rot("head", (0, 0), (0.2, 8), (0.45, 0), (0.67, 8), (0.9, 0), (1.15, 8), (1.4, 0))
ANIMS["climb"] = climb

# Down the slide with the wings up, then a flutter home, turned to fly back left.
slide = Anim(1.8)
slide.move("root", (0, 0.5, 2.2), (0.12, 0.62, 2.12), (0.9, 3.3, 0.1, "linear"), (1.05, 3.2, 0.35),
           (1.4, 1.5, 0.75), (1.8, 0, 0))
slide.rot("body", (0, 0), (0.12, 14), (0.85, 14), (1.0, -6), (1.7, -4), (1.8, 0))
slide.scale("body", (0, 1, 1), (0.95, 1, 1), (1.08, -1, 1), (1.62, -1, 1), (1.8, 1, 1))
slide.rot("wingF", (0, 0), (0.15, UP_F), (0.85, UP_F),
          *[(0.9 + i * 0.09, 35 if i % 2 == 0 else UP_F) for i in range(10)], (1.8, 0))
slide.rot("wingB", (0, 0), (0.15, UP_B), (0.85, UP_B),
          *[(0.9 + i * 0.09, 30 if i % 2 == 0 else UP_B) for i in range(10)], (1.8, 0))
open_wings(slide, (0.1, 1.72))
slide.rot("footF", (0, 0), (0.12, 60), (0.85, 60), (1.0, -35), (1.65, -35), (1.8, 0))
slide.rot("footB", (0, 0), (0.12, 52), (0.85, 52), (1.0, -30), (1.65, -30), (1.8, 0))
slide.rot("tuft", (0, 0), (0.3, 22), (0.85, 22), (1.1, -10), (1.8, 0))
slide.rot("tail", (0, 0), (0.3, -10), (0.85, -10), (1.1, 10), (1.8, 0))
slide.eyes((0, "eye"), (0.12, "happy"), (1.0, "eye"))
slide.beak((0, "beak"), (0.12, "open"), (0.95, "beak"))
ANIMS["slide"] = slide

# Sits, dozes with slow breaths and a nodding head, wakes with a stretch.
rest = Anim(5.0)
rest.move("torso", (0, 0, 0), (0.5, 0, -0.1), (4.1, 0, -0.1), (4.35, 0, 0.04), (4.7, 0, 0), (5.0, 0, 0))
breaths = [(0.9 + i * 0.8, (1.14, 0.86) if i % 2 == 0 else (1.18, 0.83)) for i in range(4)]
rest.scale("torso", (0, 1, 1), (0.5, 1.14, 0.86), *[(t, x, y) for t, (x, y) in breaths], (4.1, 1.14, 0.86),
           (4.35, 0.9, 1.12), (4.7, 1.03, 0.98), (5.0, 1, 1))
rest.rot("head", (0, 0), (0.6, -6), *[(1.3 + i * 0.8, -14 if i % 2 == 0 else -8) for i in range(4)],
         (4.1, -10), (4.3, 12), (4.7, 0), (5.0, 0))
rest.rot("wingF", (0, 0), (0.5, 10), (4.1, 10), (4.3, UP_F), (4.55, UP_F - 6), (4.85, 0), (5.0, 0))
rest.rot("wingB", (0, 0), (0.5, -4), (4.1, -4), (4.3, UP_B), (4.55, UP_B + 6), (4.85, 0), (5.0, 0))
open_wings(rest, (4.22, 4.68))
rest.rot("tuft", (0, 0), (0.6, -24), (4.1, -24), (4.35, 16), (4.7, -6), (5.0, 0))
rest.rot("tail", (0, 0), (0.5, -12), (4.1, -12), (4.35, 10), (5.0, 0))
rest.eyes((0, "eye"), *blink(0.3, 0.1), (0.75, "closed"), (4.0, "eye"), *blink(4.5, 0.1))
rest.beak((0, "beak"), (4.15, "open"), (4.45, "beak"))
ANIMS["rest"] = rest

# Ducks its head into the water, then shakes off from top to tail.
splash = Anim(2.0)
splash.rot("torso", (0, 0), (0.35, -22), (0.6, -22), (0.72, 0), *wiggle(0.76, 1.5, 0.06, 10, 0.2)[1:], (2.0, 0))
splash.rot("head", (0, 0), (0.35, -30), (0.6, -30), (0.72, 0), *wiggle(0.76, 1.5, 0.06, 16, 0.2)[1:], (1.7, 8),
           (2.0, 0))
splash.scale("torso", (0, 1, 1), (0.35, 1.08, 0.92), (0.6, 1.08, 0.92), (0.74, 0.94, 1.08), (1.5, 1.04, 1.02),
             (1.75, 1, 1), (2.0, 1, 1))
splash.rot("wingF", (0, 0), (0.35, -20), (0.6, -20), *wiggle(0.72, 1.5, 0.05, 40, 0.2, -40)[1:],
           (1.75, -30), (2.0, 0))
splash.rot("wingB", (0, 0), (0.35, 16), (0.6, 16), *wiggle(0.72, 1.5, 0.05, 50, 0.2, 60)[1:],
           (1.75, 30), (2.0, 0))
splash.rot("tail", (0, 0), (0.35, 22), (0.6, 22), *wiggle(0.72, 1.5, 0.05, 20, 0.2)[1:], (2.0, 0))
splash.rot("tuft", (0, 0), (0.35, 20), (0.6, 20), *wiggle(0.72, 1.55, 0.05, 26, 0.2)[1:], (2.0, 0))
open_wings(splash, (0.72, 1.5))
splash.eyes((0, "eye"), (0.25, "closed"), (1.55, "happy"), (1.9, "eye"))
ANIMS["splash"] = splash

# One high jump: crouch, stretch up, tuck, land with a squash.
jump = Anim(1.0)
jump.move("body", (0, 0, 0), (0.16, 0, 0), (0.45, 0, 1.35), (0.74, 0, 0, "linear"), (1.0, 0, 0))
jump.scale("torso", (0, 1, 1), (0.16, 1.2, 0.8), (0.26, 0.86, 1.18), (0.45, 1, 1), (0.72, 0.95, 1.06, "linear"),
           (0.8, 1.2, 0.8), (0.92, 0.97, 1.04), (1.0, 1, 1))
jump.rot("wingF", (0, 0), (0.16, 20), (0.3, UP_F), (0.45, UP_F + 30), (0.6, UP_F), (0.76, -20), (1.0, 0))
jump.rot("wingB", (0, 0), (0.16, -8), (0.3, UP_B), (0.45, UP_B - 30), (0.6, UP_B), (0.76, 20), (1.0, 0))
open_wings(jump, (0.24, 0.72))
jump.rot("footF", (0, 0), (0.2, 0), (0.4, -45), (0.65, -10), (0.74, 0))
jump.rot("footB", (0, 0), (0.2, 0), (0.4, -40), (0.65, -10), (0.74, 0))
jump.rot("head", (0, 0), (0.16, -8), (0.4, 12), (0.8, -6), (1.0, 0))
jump.rot("tuft", (0, 0), (0.16, 10), (0.35, -22), (0.6, 10), (0.82, 18), (1.0, 0))
jump.rot("tail", (0, 0), (0.16, -10), (0.4, 18), (0.82, -10), (1.0, 0))
jump.eyes((0, "eye"), (0.3, "happy"), (0.82, "eye"))
jump.beak((0, "beak"), (0.3, "open"), (0.7, "beak"))
ANIMS["jump"] = jump

# Wings come forward and pat together three times.
clap = Anim(1.2)
clap_f = [(0, 0), (0.15, 60)]
clap_b = [(0, 0), (0.15, 36)]
for i in range(3):
    t = 0.25 + i * 0.25
    clap_f += [(t, 112, "linear"), (t + 0.13, 66)]
    clap_b += [(t, 92, "linear"), (t + 0.13, 48)]
clap.rot("wingF", *clap_f, (1.2, 0))
clap.rot("wingB", *clap_b, (1.2, 0))
clap.move("body", (0, 0, 0), *[(0.25 + i * 0.25 + dt, 0, y) for i in range(3) for dt, y in ((0, 0), (0.12, 0.07))],
          (1.0, 0, 0), (1.2, 0, 0))
clap.scale("torso", (0, 1, 1), *[(0.25 + i * 0.25 + dt, x, y) for i in range(3)
                                 for dt, x, y in ((0, 1.06, 0.95), (0.12, 0.98, 1.03))], (1.2, 1, 1))
clap.rot("head", (0, 0), (0.2, 8), *[(0.25 + i * 0.25 + dt, a) for i in range(3) for dt, a in ((0, 4), (0.12, 9))],
         (1.0, 8), (1.2, 0))
clap.eyes((0, "eye"), (0.2, "happy"), (1.05, "eye"))
clap.beak((0, "beak"), (0.2, "open"), (1.0, "beak"))
ANIMS["clap"] = clap

# The front wing goes up behind the head and waves.
wave = Anim(1.5)
wave.rot("wingF", (0, 0), (0.25, UP_F), *[(0.45 + i * 0.2, UP_F + 34 if i % 2 == 0 else UP_F) for i in range(4)],
         (1.5, 0))
wave.show("wingF", (0, "wing"), (0.18, "open"), (1.3, "wing"))
wave.rot("torso", (0, 0), (0.25, 5), (1.25, 5), (1.5, 0))
wave.rot("head", (0, 0), (0.25, 10), (0.55, 4), (0.85, 10), (1.15, 4), (1.5, 0))
wave.rot("tail", (0, 0), (0.45, 8), (0.85, -4), (1.25, 8), (1.5, 0))
wave.eyes((0, "eye"), (0.2, "happy"), (1.3, "eye"))
wave.beak((0, "beak"), (0.25, "open"), (1.25, "beak"))
wave.tint("cheekF", (0, "#FFFFFF"), (0.35, "#FFC2D0"), (1.2, "#FFC2D0"), (1.5, "#FFFFFF"))
ANIMS["wave"] = wave

# Leans back on a string held in front, two hard tugs.
pull = Anim(2.5)
pull.rot("body", (0, 0), (0.35, 12), (0.7, 12), (0.85, 26), (1.05, 14), (1.35, 14), (1.5, 28), (1.7, 14),
         (2.1, 12), (2.5, 0))
pull.move("body", (0, 0, 0), (0.7, 0, 0), (0.85, -0.1, 0), (1.05, -0.03, 0), (1.35, -0.03, 0), (1.5, -0.14, 0),
          (1.7, -0.04, 0), (2.5, 0, 0))
pull.scale("torso", (0, 1, 1), (0.35, 1.04, 0.97), (0.7, 1.04, 0.97), (0.85, 1.12, 0.9), (1.05, 1.03, 0.98),
           (1.35, 1.03, 0.98), (1.5, 1.14, 0.88), (1.7, 1.03, 0.98), (2.5, 1, 1))
pull.rot("wingF", (0, 0), (0.35, 92), (0.85, 82), (1.05, 92), (1.5, 80), (1.7, 92), (2.1, 92), (2.5, 0))
pull.rot("wingB", (0, 0), (0.35, 80), (0.85, 70), (1.05, 80), (1.5, 68), (1.7, 80), (2.1, 80), (2.5, 0))
pull.rot("footF", (0, 0), (0.35, 22), (2.1, 22), (2.5, 0))
pull.rot("footB", (0, 0), (0.35, -8), (2.1, -8), (2.5, 0))
pull.rot("head", (0, 0), (0.35, -10), (0.85, -16), (1.05, -10), (1.5, -18), (1.7, -10), (2.5, 0))
pull.rot("tuft", (0, 0), (0.85, 16), (1.05, -8), (1.5, 18), (1.7, -8), (2.5, 0))
pull.eyes((0, "eye"), (0.78, "closed"), (1.1, "eye"), (1.43, "closed"), (1.78, "eye"), (1.95, "happy"),
          (2.4, "eye"))
ANIMS["pull"] = pull

# Winds a foot back, kicks it forward, sets it down.
kick = Anim(1.0)
kick.rot("footF", (0, 0), (0.28, -30), (0.4, 62, "linear"), (0.58, 56), (0.85, 0), (1.0, 0))
kick.scale("footF", (0, 1, 1), (0.3, 1, 1), (0.4, 1.2, 1.6, "linear"), (0.58, 1.15, 1.5), (0.85, 1, 1))
kick.rot("body", (0, 0), (0.28, -4), (0.4, 12), (0.58, 10), (0.85, 0), (1.0, 0))
kick.move("body", (0, 0, 0), (0.28, 0, 0.02), (0.4, -0.06, 0.12), (0.6, -0.05, 0.1), (0.85, 0, 0), (1.0, 0, 0))
kick.scale("torso", (0, 1, 1), (0.28, 1.06, 0.95), (0.42, 0.95, 1.06), (0.7, 1, 1), (1.0, 1, 1))
kick.rot("wingF", (0, 0), (0.28, -30), (0.42, -90), (0.7, -60), (1.0, 0))
kick.rot("wingB", (0, 0), (0.28, 22), (0.42, 112), (0.7, 72), (1.0, 0))
kick.rot("head", (0, 0), (0.28, -6), (0.42, 8), (1.0, 0))
kick.rot("tail", (0, 0), (0.28, 10), (0.42, -12), (1.0, 0))
kick.eyes((0, "eye"), (0.4, "happy"), (0.82, "eye"))
ANIMS["kick"] = kick

# Rears back, then bumps forward head first.
headbutt = Anim(1.0)
headbutt.rot("torso", (0, 0), (0.35, 16), (0.47, -24, "linear"), (0.58, -20), (0.7, 4), (1.0, 0))
headbutt.rot("head", (0, 0), (0.35, 12), (0.47, -18, "linear"), (0.6, -14), (0.75, 4), (1.0, 0))
headbutt.move("body", (0, 0, 0), (0.35, -0.08, 0), (0.47, 0.14, 0, "linear"), (0.6, 0.12, 0), (0.8, 0, 0),
              (1.0, 0, 0))
headbutt.scale("torso", (0, 1, 1), (0.35, 0.94, 1.07), (0.47, 1.1, 0.92), (0.62, 1.02, 0.98), (1.0, 1, 1))
headbutt.rot("wingF", (0, 0), (0.35, -50), (0.47, 20), (0.7, -10), (1.0, 0))
headbutt.rot("wingB", (0, 0), (0.35, 50), (0.47, -6), (0.7, 10), (1.0, 0))
headbutt.rot("tuft", (0, 0), (0.35, -16), (0.5, 26), (0.7, -10), (1.0, 0))
headbutt.rot("tail", (0, 0), (0.35, -12), (0.5, 16), (1.0, 0))
headbutt.eyes((0, "eye"), (0.42, "closed"), (0.72, "eye"))
ANIMS["headbutt"] = headbutt

# Tips forward and pecks the ground four times.
dig = Anim(2.5)
pecks = [0.45 + i * 0.42 for i in range(4)]
dig.rot("torso", (0, 0), (0.3, -24), *[(t + dt, a) for t in pecks for dt, a in ((0, -34), (0.14, -22))],
        (2.2, -20), (2.5, 0))
dig.rot("head", (0, 0), (0.3, -20), *[(t + dt, a) for t in pecks for dt, a in ((-0.08, -14), (0, -44), (0.14, -22))],
        (2.2, -10), (2.5, 0))
dig.scale("torso", (0, 1, 1), (0.3, 1.02, 0.98), *[(t + dt, x, y) for t in pecks
                                                   for dt, x, y in ((0, 1.06, 0.94), (0.14, 0.99, 1.01))],
          (2.5, 1, 1))
dig.rot("tail", (0, 0), (0.3, 20), *[(t + dt, a) for t in pecks for dt, a in ((0, 30), (0.14, 18))], (2.5, 0))
dig.rot("wingF", (0, 0), (0.3, -12), (2.2, -12), (2.5, 0))
dig.rot("tuft", (0, 0), *[(t + dt, a) for t in pecks for dt, a in ((0, 18), (0.14, -8))], (2.5, 0))
dig.eyes((0, "eye"), *[k for t in pecks for k in ((t - 0.02, "closed"), (t + 0.1, "eye"))])
ANIMS["dig"] = dig

# Leans in, little sniffs, then a long happy breath with the eyes closed.
sniff = Anim(1.5)
sniff.rot("torso", (0, 0), (0.3, -10), (0.8, -10), (1.05, 4), (1.3, 4), (1.5, 0))
sniff.rot("head", (0, 0), (0.3, -6), *[(0.38 + i * 0.12 + dt, a) for i in range(4) for dt, a in ((0, 2), (0.06, -6))],
          (1.05, 16), (1.3, 14), (1.5, 0))
sniff.scale("torso", (0, 1, 1), (0.3, 1, 1), (0.8, 0.98, 1.02), (1.05, 0.94, 1.1), (1.3, 0.96, 1.07), (1.5, 1, 1))
sniff.rot("tuft", (0, 0), (0.3, 10), (0.8, 10), (1.05, -18), (1.3, -12), (1.5, 0))
sniff.rot("wingF", (0, 0), (0.8, 0), (1.05, -25), (1.3, -25), (1.5, 0))
sniff.eyes((0, "eye"), (0.86, "closed"), (1.4, "eye"))
sniff.tint("cheekF", (0, "#FFFFFF"), (0.9, "#FFFFFF"), (1.1, "#FFC2D0"), (1.5, "#FFFFFF"))
sniff.tint("cheekB", (0, "#FFFFFF"), (0.9, "#FFFFFF"), (1.1, "#FFC2D0"), (1.5, "#FFFFFF"))
ANIMS["sniff"] = sniff

# "Ah... ah... achoo!": leans back with the head up, snaps, shakes its head.
sneeze = Anim(1.5)
sneeze.rot("head", (0, 0), (0.25, 12), (0.35, 8), (0.6, 22), (0.7, -22, "linear"), (0.8, -16),
           *wiggle(0.9, 1.3, 0.06, 14)[1:], (1.5, 0))
sneeze.rot("torso", (0, 0), (0.25, 6), (0.35, 4), (0.6, 10), (0.7, -10, "linear"), (0.85, -4), (1.5, 0))
sneeze.move("body", (0, 0, 0), (0.68, 0, 0), (0.76, -0.16, 0.04), (0.95, -0.14, 0), (1.3, -0.02, 0), (1.5, 0, 0))
sneeze.scale("torso", (0, 1, 1), (0.25, 0.96, 1.05), (0.35, 0.98, 1.02), (0.6, 0.92, 1.1), (0.72, 1.14, 0.86),
             (0.85, 0.97, 1.03), (1.0, 1, 1), (1.5, 1, 1))
sneeze.rot("wingF", (0, 0), (0.6, -20), (0.72, -90), (0.9, -20), (1.5, 0))
sneeze.rot("wingB", (0, 0), (0.6, 20), (0.72, 110), (0.9, 20), (1.5, 0))
sneeze.rot("tuft", (0, 0), (0.6, -12), (0.72, 30), (0.9, -16), (1.1, 10), (1.5, 0))
sneeze.rot("tail", (0, 0), (0.6, -8), (0.72, 24), (0.9, -6), (1.5, 0))
sneeze.eyes((0, "eye"), (0.2, "closed"), (0.3, "eye"), (0.5, "closed"), (1.3, "eye"))
sneeze.beak((0, "beak"), (0.2, "open"), (0.3, "beak"), (0.5, "open"), (0.6, "beak"), (0.7, "open"), (0.9, "beak"))
ANIMS["sneeze"] = sneeze

# Two quick twirls in a hop (the body flips about its feet), then a proud puffed chest.
spin = Anim(2.4)
spin.scale("body", (0, 1, 1), (0.15, 1, 1), (0.35, -1, 1), (0.55, 1, 1), (0.75, -1, 1), (0.95, 1, 1), (2.4, 1, 1))
spin.move("body", (0, 0, 0), (0.15, 0, 0), (0.55, 0, 0.34), (0.95, 0, 0), (2.4, 0, 0))
spin.scale("torso", (0, 1, 1), (0.1, 1.12, 0.88), (0.25, 0.94, 1.07), (0.9, 1, 1), (1.0, 1.14, 0.86),
           (1.15, 0.98, 1.03), (1.3, 1.07, 1.06), (2.05, 1.07, 1.06), (2.4, 1, 1))
spin.rot("wingF", (0, 0), (0.15, -80), (0.95, -80), (1.1, 0), (1.3, 40), (2.05, 40), (2.4, 0))
spin.rot("wingB", (0, 0), (0.15, 100), (0.95, 100), (1.1, 0), (1.3, -10), (2.05, -10), (2.4, 0))
open_wings(spin, (0.12, 1.0))
spin.rot("head", (0, 0), (0.95, 0), (1.3, 16), (2.05, 16), (2.4, 0))
spin.rot("torso", (0, 0), (1.1, 0), (1.3, 5), (2.05, 5), (2.4, 0))
spin.rot("tuft", (0, 0), (0.35, -24), (0.75, 24), (1.05, -16), (1.3, 8), (2.4, 0))
spin.rot("tail", (0, 0), (0.35, 14), (0.75, -14), (1.05, 0), (1.3, 18), (2.05, 18), (2.4, 0))
spin.eyes((0, "eye"), (0.12, "happy"), (1.0, "eye"), (1.25, "happy"), (2.1, "eye"))
spin.beak((0, "beak"), (1.25, "open"), (1.5, "beak"))
ANIMS["spin"] = spin


def skeleton():
    return {
        "bones": BONES,
        "slots": [{"name": n, "bone": b, "attachment": a} for n, b, a in SLOTS],
        "skins": SKINS,
        "animations": {name: a.json() for name, a in ANIMS.items()},
    }


def dump(value, indent="", used=0):
    """JSON with anything short on one line, so a key reads as a row."""
    flat = json.dumps(value)
    if len(indent) + used + len(flat) <= 112 or not isinstance(value, (dict, list)) or not value:
        return flat
    inner = indent + "  "
    if isinstance(value, dict):
        items = []
        for k, v in value.items():
            key = json.dumps(k) + ": "
            items.append(inner + key + dump(v, inner, len(key)))
        return "{\n" + ",\n".join(items) + "\n" + indent + "}"
    return "[\n" + ",\n".join(inner + dump(v, inner) for v in value) + "\n" + indent + "]"


def main():
    art = os.path.join(ROOT, ART)
    os.makedirs(art, exist_ok=True)
    for name, text in ARTWORK.items():
        with open(os.path.join(art, name), "w") as f:
            f.write(text)
    path = os.path.join(ROOT, SKELETON)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dump(skeleton()) + "\n")
    sound_cues.apply()  # the sounds keyed to moments of the animations


if __name__ == "__main__":
    main()
