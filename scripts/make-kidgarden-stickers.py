#!/usr/bin/env python3
"""Draws the KidGarden's stickers and synthesises their sounds: the pictures go to
content/art/collectibles/kidgarden_<thing>.svg and the sounds to
content/sounds/collectibles/sticker_kidgarden_<thing>.wav, in the order of
scripts/collectibles_kidgarden.py.

The die-cut border, the shadow and the levelling are those of make-stickers.py. Standard
library only, seeded, so running it again writes the same files.
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from script_modules import load  # noqa: E402

st = load("make-stickers.py")

import collectibles_kidgarden  # noqa: E402

P, star_points, smooth_closed = st.P, st.star_points, st.smooth_closed
DARK, WHITE, CREAM = st.DARK, st.WHITE, st.CREAM
RED, YELLOW, ORANGE, BLUE, GREEN, PURPLE, PINK = st.RED, st.YELLOW, st.ORANGE, st.BLUE, st.GREEN, st.PURPLE, st.PINK
WOOD, WOOD_DARK, GREY, GREY_LIGHT, SKY = st.WOOD, st.WOOD_DARK, st.GREY, st.GREY_LIGHT, st.SKY
eye, smile, cheeks, shine = st.eye, st.smile, st.cheeks, st.shine
TOMATO, SUNNY, GRASS = "#FF6F59", "#FFD54A", "#7CCF6B"


def crayons(s):
    for i, (c, a) in enumerate([(TOMATO, 18), (SUNNY, 0), (BLUE, -18)]):
        s.turned(a, 0, -0.6)
        x = 0.0
        s.crect(x, -0.1, 0.34, 1.2, c, rx=0.06)
        s.poly([(x - 0.17, 0.5), (x + 0.17, 0.5), (x, 0.9)], CREAM)
        s.poly([(x - 0.07, 0.74), (x + 0.07, 0.74), (x, 0.9)], c)
        s.end()
    s.details()
    for a, c in [(18, TOMATO), (0, SUNNY), (-18, BLUE)]:
        s.turned(a, 0, -0.6)
        s.crect(0, 0.05, 0.34, 0.1, DARK, rx=0.03, opacity=0.35)
        s.crect(0, -0.45, 0.34, 0.1, DARK, rx=0.03, opacity=0.35)
        s.end()


def paintbrush(s):
    s.circle(0.55, -0.55, 0.22, BLUE)
    s.circle(0.2, -0.8, 0.14, SUNNY)
    s.turned(-35)
    s.crect(0, -0.35, 0.2, 1.1, WOOD, rx=0.08)
    s.crect(0, 0.28, 0.26, 0.22, GREY_LIGHT, rx=0.04)
    s.path(P("M", (-0.15, 0.38), "Q", (-0.2, 0.75), (0, 0.98), "Q", (0.2, 0.75), (0.15, 0.38), "Z"), RED)
    s.end()
    s.details()
    s.turned(-35)
    s.crect(0, 0.28, 0.26, 0.05, GREY, rx=0.02)
    shine(s, -0.04, -0.4, 0.03, 0.35, 0, 0.5)
    s.end()


def palette(s):
    s.path(smooth_closed([(-0.9, 0.1), (-0.6, 0.7), (0.2, 0.85), (0.85, 0.45), (0.9, -0.3), (0.4, -0.8),
                          (-0.1, -0.55), (-0.35, -0.75), (-0.85, -0.5)]), "#F3C98B")
    s.details()
    s.ellipse(-0.25, -0.45, 0.18, 0.13, CREAM)
    for (x, y), c in zip([(-0.5, 0.25), (-0.05, 0.5), (0.42, 0.4), (0.55, -0.05), (0.25, -0.4)],
                         [TOMATO, SUNNY, GRASS, BLUE, PURPLE]):
        s.circle(x, y, 0.16, c)
        shine(s, x - 0.05, y + 0.05, 0.05, 0.03, 30, 0.6)


def note(s):
    s.crect(-0.3, 0.15, 0.12, 1.2, PURPLE, rx=0.05)
    s.crect(0.5, 0.3, 0.12, 1.2, PURPLE, rx=0.05)
    s.poly([(-0.36, 0.7), (0.56, 0.9), (0.56, 0.62), (-0.36, 0.42)], PURPLE)
    s.ellipse(-0.52, -0.45, 0.3, 0.22, PURPLE, rotation=-20)
    s.ellipse(0.28, -0.3, 0.3, 0.22, PURPLE, rotation=-20)
    s.details()
    shine(s, -0.6, -0.38, 0.1, 0.05, -20, 0.5)
    shine(s, 0.2, -0.23, 0.1, 0.05, -20, 0.5)


def horse(s):
    s.path(P("M", (-0.95, -0.65), "Q", (0, -1.0), (0.95, -0.65), "L", (0.95, -0.5), "Q", (0, -0.85), (-0.95, -0.5),
             "Z"), TOMATO)
    s.crect(-0.45, -0.45, 0.14, 0.4, WOOD_DARK, rx=0.05)
    s.crect(0.35, -0.45, 0.14, 0.4, WOOD_DARK, rx=0.05)
    s.ellipse(-0.05, -0.05, 0.62, 0.32, SUNNY)
    s.path(P("M", (0.35, 0.05), "L", (0.55, 0.65), "L", (0.95, 0.55), "L", (0.9, 0.3), "L", (0.6, 0.3), "L", (0.55, 0.0),
             "Z"), SUNNY)
    s.path(P("M", (-0.65, 0.05), "Q", (-0.95, 0.0), (-0.9, -0.35), "Q", (-0.75, -0.1), (-0.6, -0.1), "Z"), TOMATO)
    s.details()
    s.path(P("M", (0.4, 0.2), "L", (0.52, 0.68), "L", (0.62, 0.62), "L", (0.5, 0.15), "Z"), TOMATO)
    s.circle(0.75, 0.5, 0.05, DARK)
    s.crect(0.0, 0.25, 0.4, 0.08, BLUE, rx=0.03)
    shine(s, -0.2, 0.1, 0.2, 0.06, 0, 0.5)


def abc(s):
    for x, y, c, letter in [(-0.45, -0.45, TOMATO, "A"), (0.45, -0.45, BLUE, "B"), (0.0, 0.42, GRASS, "C")]:
        s.crect(x, y, 0.8, 0.8, c, rx=0.1)
    s.details()
    for x, y, c, letter in [(-0.45, -0.45, TOMATO, "A"), (0.45, -0.45, BLUE, "B"), (0.0, 0.42, GRASS, "C")]:
        s.crect(x, y, 0.62, 0.62, None, rx=0.06, stroke=WHITE, width=0.05)
        if letter == "A":
            s.line([(x - 0.17, y - 0.2), (x, y + 0.2), (x + 0.17, y - 0.2)], WHITE, 0.09)
            s.line([(x - 0.09, y - 0.04), (x + 0.09, y - 0.04)], WHITE, 0.07)
        elif letter == "B":
            s.line([(x - 0.12, y - 0.2), (x - 0.12, y + 0.2)], WHITE, 0.09)
            s.path(P("M", (x - 0.12, y + 0.2), "Q", (x + 0.22, y + 0.2), (x + 0.15, y + 0.02), "Q", (x + 0.22, y - 0.2),
                     (x - 0.12, y - 0.2)), None, WHITE, 0.08)
        else:
            s.path(P("M", (x + 0.15, y + 0.15), "Q", (x - 0.02, y + 0.28), (x - 0.15, y + 0.08), "Q", (x - 0.2, y - 0.18),
                     (x + 0.15, y - 0.16)), None, WHITE, 0.09)


def puzzle(s):
    s.path(P("M", (-0.7, -0.7), "L", (-0.7, -0.12), "Q", (-1.0, -0.3), (-1.0, 0.0), "Q", (-1.0, 0.3), (-0.7, 0.12),
             "L", (-0.7, 0.7), "L", (-0.12, 0.7), "Q", (-0.3, 1.0), (0.0, 1.0), "Q", (0.3, 1.0), (0.12, 0.7),
             "L", (0.7, 0.7), "L", (0.7, -0.7), "Z"), GRASS)
    s.details()
    shine(s, -0.35, 0.4, 0.2, 0.08, 30, 0.45)
    eye(s, -0.22, 0.05, 0.12)
    eye(s, 0.22, 0.05, 0.12)
    smile(s, 0, -0.25, 0.3)


def bucket(s):
    s.path(P("M", (-0.75, 0.55), "L", (-0.55, -0.8), "L", (0.55, -0.8), "L", (0.75, 0.55), "Z"), BLUE)
    s.path(P("M", (-0.72, 0.5), "Q", (0, 1.25), (0.72, 0.5)), None, DARK, 0.07)
    s.details()
    s.crect(0, 0.52, 1.56, 0.16, "#4FA8F0", rx=0.06)
    s.path(P("M", (-0.6, 0.42), "Q", (0, 0.62), (0.6, 0.42), "L", (0.6, 0.52), "L", (-0.6, 0.52), "Z"), SUNNY)
    s.poly(star_points(0.22, 0.1, 5, 90, 0, -0.15), SUNNY)
    shine(s, -0.45, -0.1, 0.05, 0.3, -8, 0.45)


def spade(s):
    s.turned(30)
    s.crect(0, 0.35, 0.16, 1.0, TOMATO, rx=0.06)
    s.crect(0, 0.9, 0.42, 0.16, TOMATO, rx=0.08)
    s.path(P("M", (-0.4, -0.15), "L", (0.4, -0.15), "Q", (0.42, -0.7), (0, -0.98), "Q", (-0.42, -0.7), (-0.4, -0.15),
             "Z"), SUNNY)
    s.details()
    shine(s, -0.15, -0.45, 0.06, 0.22, 0, 0.5)
    s.end()


def pillow(s):
    s.path(smooth_closed([(-0.95, 0.55), (0, 0.75), (0.95, 0.55), (0.85, 0), (0.95, -0.55), (0, -0.75), (-0.95, -0.55),
                          (-0.85, 0)]), SKY)
    s.details()
    for x, y in [(-0.45, 0.25), (0.15, 0.35), (0.5, -0.15), (-0.2, -0.3)]:
        s.poly(star_points(0.12, 0.05, 5, 90, x, y), WHITE, opacity=0.85)
    s.circle(-0.05, 0.0, 0.07, SUNNY)
    shine(s, -0.5, 0.45, 0.2, 0.06, 8, 0.5)


def crescent(r_out, cx, cy, r_in, steps=48):
    """A crescent: the circle of r_out at the origin less the circle of r_in at (cx, cy)."""
    inside = lambda x, y, ox, oy, r: (x - ox) ** 2 + (y - oy) ** 2 < r * r
    out = [(r_out * math.cos(math.radians(a)), r_out * math.sin(math.radians(a)))
           for a in [i * 360 / steps for i in range(steps)]]
    k = next(i for i in range(steps) if inside(*out[i - 1], cx, cy, r_in) and not inside(*out[i], cx, cy, r_in))
    outer = [p for p in out[k:] + out[:k] if not inside(*p, cx, cy, r_in)]
    a0 = math.atan2(outer[-1][1] - cy, outer[-1][0] - cx)
    a1 = math.atan2(outer[0][1] - cy, outer[0][0] - cx)
    if a1 > a0:
        a1 -= 2 * math.pi
    inner = [(cx + r_in * math.cos(a0 + (a1 - a0) * i / steps), cy + r_in * math.sin(a0 + (a1 - a0) * i / steps))
             for i in range(1, steps)]
    return outer + inner


def moon(s):
    s.poly(crescent(0.9, 0.45, 0.25, 0.72), SUNNY)
    s.poly(star_points(0.2, 0.08, 5, 90, 0.55, 0.3), SUNNY)
    s.details()
    s.circle(-0.5, 0.05, 0.06, DARK)
    smile(s, -0.45, -0.25, 0.18)
    s.ellipse(-0.62, -0.12, 0.08, 0.05, PINK, opacity=0.7)


def backpack(s):
    s.crect(0, -0.1, 1.3, 1.55, TOMATO, rx=0.35)
    s.path(P("M", (-0.3, 0.65), "Q", (-0.3, 0.98), (0, 0.98), "Q", (0.3, 0.98), (0.3, 0.65)), None, DARK, 0.08)
    s.details()
    s.crect(0, -0.4, 0.9, 0.6, "#FF9478", rx=0.18)
    s.crect(0, -0.17, 0.9, 0.08, SUNNY, rx=0.03)
    s.circle(0, -0.3, 0.06, SUNNY)
    shine(s, -0.4, 0.35, 0.08, 0.2, 10, 0.45)


def rainbow(s):
    for r, c in [(0.95, TOMATO), (0.8, ORANGE), (0.65, SUNNY), (0.5, GRASS), (0.35, BLUE)]:
        s.poly(st.arc_points(0, -0.25, r, r, 0, 180, 24), c)
    s.circle(-0.72, -0.32, 0.32, WHITE)
    s.circle(-0.45, -0.35, 0.22, WHITE)
    s.circle(0.72, -0.32, 0.32, WHITE)
    s.circle(0.45, -0.35, 0.22, WHITE)
    s.poly(st.arc_points(0, -0.25, 0.2, 0.2, 0, 180, 12), WHITE)
    s.crect(0, -0.4, 1.2, 0.3, WHITE, rx=0.12)


def paperplane(s):
    s.poly([(-0.95, 0.05), (0.95, 0.6), (-0.2, -0.2)], WHITE)
    s.poly([(-0.2, -0.2), (0.95, 0.6), (0.0, -0.75)], "#D6ECFF")
    s.poly([(-0.95, 0.05), (-0.2, -0.2), (-0.45, -0.1)], GREY_LIGHT)
    s.details()
    s.line([(-0.2, -0.2), (0.95, 0.6)], SKY, 0.04)
    s.line([(-0.85, -0.55), (-0.55, -0.5), (-0.35, -0.7)], SKY, 0.05, opacity=0.8)


def goldfish(s):
    s.circle(0, 0, 0.92, "#BFE8FF")
    s.details()
    s.path(P("M", (-0.88, -0.2), "Q", (0, -0.35), (0.88, -0.2), "L", (0.7, -0.58), "Q", (0, -1.0), (-0.7, -0.58), "Z"),
           "#9ED7F5")
    s.ellipse(0.05, 0.12, 0.42, 0.3, ORANGE)
    s.poly([(-0.3, 0.12), (-0.65, 0.4), (-0.65, -0.16)], ORANGE)
    s.circle(0.25, 0.18, 0.06, DARK)
    s.circle(0.5, 0.55, 0.07, WHITE, opacity=0.8)
    s.circle(0.62, 0.72, 0.05, WHITE, opacity=0.8)
    shine(s, -0.45, 0.5, 0.22, 0.08, 35, 0.5)


DRAW = {f.__name__: f for f in (crayons, paintbrush, palette, note, horse, abc, puzzle, bucket, spade, pillow, moon,
                                backpack, rainbow, paperplane, goldfish)}

# --- sounds: short tunes of plucked and struck notes, each its own ----------------------------

tone, mix, at, envelope, faded = st.tone, st.mix, st.at, st.envelope, st.faded
NOTE = {n: 261.63 * 2 ** (k / 12) for k, n in enumerate("C C# D D# E F F# G G# A A# B".split())}


def hz(name):
    octave = int(name[-1])
    return NOTE[name[:-1]] * 2 ** (octave - 4)


def bell(f, length, bright):
    return mix(*[tone(length, lambda t, k=k: k * f,
                      lambda t, k=k, a=a: a * envelope(t, length, 0.004, 0.08) * math.exp(-t * (6 + 5 * k)))
                 for k, a in [(1, 1.0), (2, 0.3 * bright), (3, 0.12 * bright)]])


def tune(notes, step, timbre, seed):
    rng = random.Random(seed)
    tracks = []
    for i, n in enumerate(notes):
        f = hz(n)
        if timbre == "pluck":
            tracks.append(at(i * step, st.pluck(0.32, f, 0.5, rng)))
        elif timbre == "wood":
            tracks.append(at(i * step, mix(tone(0.25, lambda t, f=f: f, lambda t: envelope(t, 0.25, 0.002, 0.08)
                                                * math.exp(-t * 14)),
                                           tone(0.25, lambda t, f=f: 3.9 * f, lambda t: 0.15 * envelope(t, 0.25, 0.002, 0.05)
                                                * math.exp(-t * 30)))))
        else:
            tracks.append(at(i * step, bell(f, 0.4, 1.0 if timbre == "bell" else 0.4)))
    return faded(mix(*tracks), 0.004, 0.06)


TUNES = {
    "crayons": (["C5", "E5", "G5"], 0.1, "wood"),
    "paintbrush": (["G4", "C5", "E5", "C5"], 0.09, "pluck"),
    "palette": (["E4", "G4", "B4", "E5"], 0.08, "bell"),
    "note": (["C5", "D5", "E5", "G5"], 0.1, "bell"),
    "horse": (["G4", "E4", "G4", "E4"], 0.12, "wood"),
    "abc": (["C4", "C4", "G4", "G4"], 0.12, "soft"),
    "puzzle": (["D5", "A4", "D5"], 0.12, "pluck"),
    "bucket": (["A4", "E5"], 0.14, "wood"),
    "spade": (["E5", "C5"], 0.14, "pluck"),
    "pillow": (["E5", "C5", "G4"], 0.16, "soft"),
    "moon": (["A4", "C5", "E5"], 0.16, "soft"),
    "backpack": (["F4", "A4", "C5", "F5"], 0.08, "wood"),
    "rainbow": (["C5", "E5", "G5", "C6"], 0.08, "bell"),
    "paperplane": (["G4", "B4", "D5", "G5"], 0.07, "pluck"),
    "goldfish": (["B4", "G4", "E4"], 0.11, "bell"),
}


def main():
    names = [n.split("_", 1)[1] for n in collectibles_kidgarden.STICKERS]
    for name in names:
        st.city.write_file("art/collectibles/kidgarden_%s.svg" % name, st.sticker_svg(DRAW[name]))
        notes, step, timbre = TUNES[name]
        st.snd.write("collectibles/sticker_kidgarden_" + name, tune(notes, step, timbre, len(name) * 31 + 7))


if __name__ == "__main__":
    main()
