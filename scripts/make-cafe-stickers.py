#!/usr/bin/env python3
"""Draws the Cafe's stickers and synthesises each one's sound, in the style of the Park's
(the drawing and sound helpers of make-stickers.py): content/art/collectibles/cafe_<name>.svg
and content/sounds/collectibles/sticker_cafe_<name>.wav, in the order of collectibles_cafe.py.

Standard library only, and seeded, so running it again writes the same files.
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from script_modules import load  # noqa: E402

st = load("make-stickers.py")

import collectibles_cafe  # noqa: E402

P, smooth_closed = st.P, st.smooth_closed
WHITE, CREAM = st.WHITE, st.CREAM
eye, smile, cheeks, shine = st.eye, st.smile, st.cheeks, st.shine
snd = st.snd
tone, mix, at, faded, envelope, smooth = st.tone, st.mix, st.at, st.faded, st.envelope, st.smooth
hiss, partials = st.hiss, st.partials

PEACH, PEACH_DARK = "#FFB997", "#F2906B"
MINT, MINT_DARK = "#8FE3C8", "#57C2A2"
CHOC, CHOC_LIGHT = "#7A4A33", "#A26A48"
CARAMEL, CARAMEL_LIGHT = "#D99A5E", "#EDBB84"
BERRY, BERRY_LIGHT = "#FF6F91", "#FFA3B9"
LEMON = "#FFE27A"
COFFEE = "#8A5236"


def face(s, y, r=0.13, gap=0.3):
    eye(s, -gap, y, r)
    eye(s, gap, y, r)
    smile(s, 0, y - 0.22, 0.22, 0.1, 0.05)
    cheeks(s, gap + 0.12, y - 0.18)


# --- pictures (about one unit around the centre) -----------------------------------------

def cupcake(s):
    s.poly([(-0.62, -0.05), (0.62, -0.05), (0.45, -0.95), (-0.45, -0.95)], PEACH_DARK)
    s.path(smooth_closed([(-0.75, -0.05), (-0.7, 0.35), (-0.35, 0.55), (0, 0.82), (0.35, 0.55), (0.7, 0.35),
                          (0.75, -0.05)]), BERRY_LIGHT)
    s.circle(0, 0.95, 0.17, BERRY)
    s.details()
    for x in (-0.3, 0, 0.3):
        s.line([(x * 1.1, -0.1), (x * 0.8, -0.9)], "#E07D5A", 0.06)
    for x, y, c in ((-0.4, 0.3, LEMON), (0.35, 0.4, MINT), (0.05, 0.6, WHITE), (-0.1, 0.2, MINT), (0.45, 0.1, LEMON)):
        s.crect(x, y, 0.14, 0.05, c, 0.025, rotation=35)
    face(s, -0.4, 0.11, 0.22)
    shine(s, 0.05, 0.98, 0.05, 0.03, 30)


def coffee(s):
    s.path(P("M", (0.55, 0.05), "C", (1.05, 0.05), (1.05, -0.55), (0.45, -0.5)), None, WHITE, 0.16)
    s.poly([(-0.7, 0.25), (0.7, 0.25), (0.5, -0.7), (-0.5, -0.7)], WHITE)
    s.ellipse(0, -0.78, 0.95, 0.16, MINT)
    for x in (-0.25, 0.2):
        s.path(P("M", (x, 0.45), "Q", (x - 0.15, 0.65), (x, 0.8), "Q", (x + 0.15, 0.95), (x, 1.05)), None, WHITE, 0.1)
    s.details()
    s.ellipse(0, 0.25, 0.7, 0.12, COFFEE)
    s.path(P("M", (0, 0.18), "C", (-0.16, 0.3), (-0.08, 0.36), (0, 0.28), "C", (0.08, 0.36), (0.16, 0.3), (0, 0.18),
             "Z"), CREAM)
    s.crect(0, -0.3, 1.2, 0.1, MINT_DARK, 0.05)
    face(s, -0.05, 0.11, 0.24)


def croissant(s):
    s.path(smooth_closed([(-1.0, -0.35), (-0.7, 0.2), (-0.3, 0.5), (0.3, 0.5), (0.7, 0.2), (1.0, -0.35),
                          (0.6, -0.2), (0, -0.25), (-0.6, -0.2)]), CARAMEL)
    s.details()
    for x in (-0.55, -0.2, 0.2, 0.55):
        s.path(P("M", (x, 0.42 - abs(x) * 0.3), "Q", (x * 1.1, 0.0), (x * 0.9, -0.22)), None, "#B8743F", 0.06)
    s.path(smooth_closed([(-0.3, 0.46), (0, 0.52), (0.3, 0.46), (0.1, 0.35), (-0.1, 0.35)]), CARAMEL_LIGHT)
    face(s, 0.05, 0.1, 0.2)


def donut(s):
    s.circle(0, 0, 0.95, CARAMEL)
    s.details()
    s.path(smooth_closed([(-0.85, 0.1), (-0.6, 0.65), (0, 0.85), (0.6, 0.65), (0.85, 0.1), (0.7, -0.3), (0.4, -0.2),
                          (0.1, -0.5), (-0.3, -0.3), (-0.7, -0.35)]), BERRY_LIGHT)
    s.circle(0, 0, 0.28, WHITE)
    for x, y, c in ((-0.5, 0.4, LEMON), (0.4, 0.5, MINT), (0.6, 0.1, WHITE), (-0.15, 0.65, MINT), (-0.6, 0.0, WHITE),
                    (0.2, 0.3, LEMON)):
        s.crect(x, y, 0.15, 0.05, c, 0.025, rotation=(x * 90))
    shine(s, -0.3, 0.55, 0.12, 0.05, 30)


def icecream(s):
    s.poly([(-0.45, -0.05), (0.45, -0.05), (0, -1.05)], CARAMEL)
    s.circle(-0.25, 0.2, 0.38, BERRY_LIGHT)
    s.circle(0.28, 0.2, 0.38, MINT)
    s.circle(0, 0.6, 0.4, CREAM)
    s.circle(0.05, 1.02, 0.13, BERRY)
    s.details()
    for i in range(3):
        s.line([(-0.25 + 0.25 * i, -0.12), (-0.06 + 0.06 * i, -0.55)], "#B8743F", 0.05)
    face(s, 0.6, 0.1, 0.17)


def teapot(s):
    s.path(P("M", (0.55, 0.0), "L", (1.05, 0.45), "L", (0.95, 0.55), "L", (0.5, 0.3), "Z"), PEACH_DARK)
    s.path(P("M", (-0.6, 0.3), "C", (-1.1, 0.35), (-1.1, -0.45), (-0.6, -0.35)), None, PEACH_DARK, 0.16)
    s.ellipse(0, -0.05, 0.75, 0.6, PEACH)
    s.ellipse(0, 0.55, 0.4, 0.1, PEACH_DARK)
    s.circle(0, 0.7, 0.13, MINT_DARK)
    s.ellipse(0, -0.68, 0.55, 0.08, PEACH_DARK)
    s.details()
    for x, y in ((-0.45, 0.2), (0.4, 0.25), (-0.35, -0.4), (0.45, -0.35)):
        s.circle(x, y, 0.08, WHITE)
    face(s, -0.05, 0.11, 0.22)


def muffin(s):
    s.poly([(-0.65, -0.05), (0.65, -0.05), (0.48, -0.95), (-0.48, -0.95)], MINT)
    s.path(smooth_closed([(-0.85, -0.05), (-0.75, 0.45), (-0.3, 0.75), (0.3, 0.75), (0.75, 0.45), (0.85, -0.05)]),
           CHOC_LIGHT)
    s.details()
    for x, y in ((-0.45, 0.3), (0.1, 0.55), (0.45, 0.25), (-0.1, 0.2), (0.3, 0.05), (-0.55, 0.05)):
        s.ellipse(x, y, 0.07, 0.05, CHOC)
    for x in (-0.3, 0, 0.3):
        s.line([(x * 1.1, -0.1), (x * 0.85, -0.9)], MINT_DARK, 0.06)
    face(s, -0.45, 0.1, 0.22)


def cookie(s):
    s.path(smooth_closed([(-0.9, 0.1), (-0.7, 0.65), (-0.1, 0.92), (0.6, 0.72), (0.92, 0.1), (0.7, -0.6),
                          (0.05, -0.92), (-0.65, -0.65)]), CARAMEL_LIGHT)
    s.details()
    for x, y in ((-0.5, 0.45), (0.45, 0.5), (0.6, -0.25), (-0.55, -0.3), (0.05, 0.65), (0.1, -0.65)):
        s.poly([(x - 0.09, y), (x, y + 0.08), (x + 0.1, y - 0.02), (x + 0.02, y - 0.09)], CHOC)
    face(s, 0.0, 0.13, 0.28)


def milkshake(s):
    s.line([(0.15, 0.5), (0.45, 1.1)], BERRY, 0.1)
    s.path(smooth_closed([(-0.6, 0.45), (-0.35, 0.7), (0, 0.62), (0.35, 0.72), (0.6, 0.45)]), WHITE)
    s.poly([(-0.6, 0.45), (0.6, 0.45), (0.38, -0.85), (-0.38, -0.85)], BERRY_LIGHT)
    s.ellipse(0, -0.9, 0.5, 0.1, MINT)
    s.circle(-0.2, 0.8, 0.14, BERRY)
    s.details()
    s.crect(0, 0.2, 1.05, 0.1, WHITE, 0.05, opacity=0.7)
    face(s, -0.2, 0.1, 0.2)


def pancakes(s):
    for i, y in enumerate((-0.6, -0.3, 0.0, 0.3)):
        s.ellipse(0, y, 0.95 - 0.03 * i, 0.24, CARAMEL if i % 2 == 0 else CARAMEL_LIGHT)
    s.ellipse(0, -0.82, 1.05, 0.14, MINT)
    s.details()
    s.path(smooth_closed([(-0.6, 0.35), (0, 0.5), (0.6, 0.35), (0.5, 0.1), (0.35, 0.2), (0.2, -0.05), (0, 0.2),
                          (-0.3, 0.05), (-0.5, 0.2)]), "#C9742E")
    s.crect(0, 0.5, 0.3, 0.16, LEMON, 0.05)
    face(s, -0.35, 0.09, 0.22)


def lemonade(s):
    s.poly([(-0.55, 0.6), (0.55, 0.6), (0.42, -0.9), (-0.42, -0.9)], "#FFF6C8")
    s.circle(0.55, 0.62, 0.28, LEMON)
    s.line([(-0.15, 0.5), (-0.35, 1.1)], MINT_DARK, 0.1)
    s.details()
    s.poly([(-0.5, 0.35), (0.5, 0.35), (0.42, -0.85), (-0.42, -0.85)], LEMON)
    s.circle(0.55, 0.62, 0.2, "#FFF1A8")
    for a in range(0, 360, 60):
        r = math.radians(a)
        s.line([(0.55, 0.62), (0.55 + 0.18 * math.cos(r), 0.62 + 0.18 * math.sin(r))], "#F2C94C", 0.03)
    for x, y in ((-0.2, -0.5), (0.15, -0.2), (-0.1, 0.1)):
        s.circle(x, y, 0.06, WHITE, opacity=0.8)
    face(s, -0.25, 0.09, 0.2)


def macaron(s):
    s.ellipse(0, 0.35, 0.9, 0.38, MINT)
    s.ellipse(0, -0.35, 0.9, 0.38, MINT)
    s.crect(0, 0, 1.6, 0.3, CREAM, 0.15)
    s.details()
    s.crect(0, 0.02, 1.5, 0.18, CREAM, 0.09)
    s.ellipse(0, 0.47, 0.6, 0.13, "#B5F0DC", opacity=0.8)
    face(s, -0.38, 0.09, 0.24)


def fitted(draw, scale=0.86):
    """The picture drawn a little smaller, so its border and shadow stay inside the square."""
    def inner(s):
        s.raw('<g transform="scale(%s)">' % scale)
        draw(s)
        s.end()
    inner.__name__ = draw.__name__
    return inner


DRAWINGS = {"cafe_" + f.__name__: fitted(f) for f in (cupcake, coffee, croissant, donut, icecream, teapot, muffin,
                                                      cookie, milkshake, pancakes, lemonade, macaron)}


# --- sounds: short, friendly, under 1.5 kHz or gliding -----------------------------------

def ding(f, n=0.45, level=1.0):
    return partials(n, lambda t: f, [level, 0.3 * level, 0.08 * level], 6)


def s_cupcake():
    return faded(mix(ding(659.25), at(0.12, ding(987.77, 0.5))), 0.003, 0.12)


def s_coffee():
    rng = random.Random(301)
    slurp = hiss(0.3, rng, lambda t: 900 + 1200 * t / 0.3, 3.0, lambda t: envelope(t, 0.3, 0.03, 0.1))
    return faded(mix(slurp, at(0.3, tone(0.3, lambda t: 400 + 200 * smooth(t / 0.3),
                                        lambda t: 0.6 * envelope(t, 0.3, 0.01, 0.15)))), 0.003, 0.1)


def s_croissant():
    rng = random.Random(303)
    crunch = [at(0.09 * i, hiss(0.07, rng, lambda t: 2500, 1.5, lambda t: envelope(t, 0.07, 0.002, 0.04)))
              for i in range(4)]
    return faded(mix(*crunch), 0.002, 0.05)


def s_donut():
    n = 0.5
    return faded(tone(n, lambda t: 250 + 450 * smooth(t / n), lambda t: envelope(t, n, 0.01, 0.2)), 0.003, 0.1)


def s_icecream():
    return faded(mix(*[at(0.08 * i, ding(f, 0.4, 0.8)) for i, f in enumerate((783.99, 659.25, 523.25))]), 0.003, 0.1)


def s_teapot():
    n = 0.7
    return faded(tone(n, lambda t: 600 + 500 * smooth(t / n) + 30 * math.sin(2 * math.pi * 9 * t),
                      lambda t: envelope(t, n, 0.05, 0.2)), 0.005, 0.1)


def s_muffin():
    n = 0.35
    return faded(mix(tone(n, lambda t: 180 + 120 * math.exp(-t * 20), lambda t: envelope(t, n, 0.003, 0.2)),
                     at(0.1, ding(880, 0.3, 0.5))), 0.003, 0.1)


def s_cookie():
    rng = random.Random(307)
    snap = hiss(0.12, rng, lambda t: 3000, 1.0, lambda t: smooth(t / 0.006) * math.exp(-t * 40))
    return faded(mix(snap, at(0.12, ding(1046.5, 0.35, 0.6))), 0.006, 0.1)


def s_milkshake():
    rng = random.Random(309)
    bubbles = [at(0.06 * i, tone(0.06, lambda t, f=rng.uniform(300, 520): f + 3000 * t,
                                 lambda t: envelope(t, 0.06, 0.005, 0.03))) for i in range(8)]
    return faded(mix(*bubbles), 0.002, 0.08)


def s_pancakes():
    rng = random.Random(311)
    flip = hiss(0.25, rng, lambda t: 800 + 2000 * t, 1.2, lambda t: envelope(t, 0.25, 0.05, 0.1))
    plop = tone(0.2, lambda t: 200 * math.exp(-t * 5), lambda t: envelope(t, 0.2, 0.003, 0.1))
    return faded(mix(flip, at(0.25, plop)), 0.003, 0.08)


def s_lemonade():
    rng = random.Random(313)
    fizz = hiss(0.6, rng, lambda t: 3500, 0.8, lambda t: 0.5 * envelope(t, 0.6, 0.02, 0.3))
    return faded(mix(fizz, at(0.05, ding(783.99, 0.4, 0.7))), 0.003, 0.15)


def s_macaron():
    return faded(mix(ding(523.25, 0.3), at(0.1, ding(659.25, 0.3)), at(0.2, ding(783.99, 0.4))), 0.003, 0.1)


def main():
    names = collectibles_cafe.STICKERS
    if sorted(names) != sorted(DRAWINGS):
        raise SystemExit("make-cafe-stickers: collectibles_cafe.py and the drawings list different stickers")
    os.makedirs(os.path.join(snd.OUT, "collectibles"), exist_ok=True)
    for name in names:
        st.city.write_file("art/collectibles/%s.svg" % name, st.sticker_svg(DRAWINGS[name]))
        snd.write("collectibles/sticker_" + name, globals()["s_" + name[len("cafe_"):]]())


if __name__ == "__main__":
    main()
