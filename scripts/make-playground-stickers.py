#!/usr/bin/env python3
"""Draws the Playground's stickers and synthesises their sounds: content/art/collectibles/
playground_<thing>.svg and content/sounds/collectibles/sticker_playground_<thing>.wav, in the
die-cut style and with the helpers of make-stickers.py. The journal order is that of
scripts/collectibles_playground.py, which this script checks against its own list.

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

import collectibles_playground  # noqa: E402

P, snd, city = st.P, st.snd, st.city
DARK, WHITE = st.DARK, st.WHITE
ORANGE, TURQ, PURPLE = "#FF8C2B", "#1FC8B8", "#8E5BE8"
ORANGE_DARK, TURQ_DARK, PURPLE_DARK = "#E06A12", "#12A394", "#6C3FC4"
YELLOW, RED, PINK, GREEN = st.YELLOW, st.RED, st.PINK, st.GREEN
shine, eye, smile, cheeks = st.shine, st.eye, st.smile, st.cheeks


def bouncyball(s):
    s.circle(0, 0, 0.9, PURPLE)
    s.details()
    s.path(P("M", (-0.9, 0.05), "Q", (0, -0.55), (0.9, 0.05)), None, YELLOW, 0.16)
    s.poly(st.star_points(0.3, 0.13, 5, 90, 0, 0.3), YELLOW)
    shine(s, -0.38, 0.45, 0.2, 0.1, 40)


def whistle(s):
    s.circle(-0.25, -0.15, 0.62, ORANGE)
    s.crect(0.38, 0.22, 0.9, 0.42, ORANGE, rx=0.12)
    s.circle(-0.55, 0.55, 0.16, None, DARK, 0.07)
    s.details()
    s.circle(-0.25, -0.15, 0.3, ORANGE_DARK)
    s.crect(0.7, 0.22, 0.2, 0.3, DARK, rx=0.06)
    shine(s, -0.5, 0.1, 0.14, 0.07, 30)


def icecream(s):
    s.poly([(-0.42, 0.05), (0.42, 0.05), (0, -0.92)], "#F2B66D")
    s.circle(0, 0.28, 0.5, PINK)
    s.circle(0, 0.72, 0.3, "#FFF4DC")
    s.details()
    for y in (-0.12, -0.32, -0.52):
        w = 0.42 * (y + 0.92) / 0.97 - 0.06
        s.line([(-w, y), (w, y - 0.08)], "#D48E45", 0.04)
        s.line([(-w, y - 0.08), (w, y)], "#D48E45", 0.04)
    s.circle(0.05, 1.0, 0.08, RED)
    smile(s, 0, 0.18, 0.24)
    eye(s, -0.16, 0.36, 0.07)
    eye(s, 0.16, 0.36, 0.07)


def balloon(s):
    s.ellipse(0, 0.22, 0.58, 0.7, TURQ)
    s.poly([(-0.1, -0.52), (0.1, -0.52), (0, -0.42)], TURQ_DARK)
    s.path(P("M", (0, -0.52), "Q", (-0.25, -0.72), (0.05, -0.95)), None, DARK, 0.05)
    s.details()
    shine(s, -0.22, 0.5, 0.12, 0.2, 20)


def leaf(s):
    pts = [(0, 0.95), (0.35, 0.55), (0.7, 0.5), (0.55, 0.15), (0.85, -0.15), (0.35, -0.25), (0.1, -0.55),
           (-0.1, -0.55), (-0.35, -0.25), (-0.85, -0.15), (-0.55, 0.15), (-0.7, 0.5), (-0.35, 0.55)]
    s.path(st.smooth_closed(pts), ORANGE)
    s.line([(0, -0.55), (0, -0.95)], "#A8693D", 0.09)
    s.details()
    s.line([(0, -0.5), (0, 0.75)], ORANGE_DARK, 0.06)
    s.line([(0, 0.0), (0.5, 0.3)], ORANGE_DARK, 0.045)
    s.line([(0, 0.0), (-0.5, 0.3)], ORANGE_DARK, 0.045)


def acorn(s):
    s.ellipse(0, -0.2, 0.5, 0.62, "#D79A55")
    s.path(P("M", (-0.62, 0.2), "Q", (0, 0.85), (0.62, 0.2), "Z"), "#8A5A34")
    s.crect(0, 0.7, 0.1, 0.3, "#8A5A34", rx=0.04)
    s.details()
    eye(s, -0.17, -0.12, 0.08)
    eye(s, 0.17, -0.12, 0.08)
    smile(s, 0, -0.35, 0.2)
    cheeks(s, 0.3, -0.3, 0.06)


def sneaker(s):
    s.path(P("M", (-0.9, -0.35), "L", (-0.85, 0.35), "Q", (-0.55, 0.5), (-0.3, 0.35), "L", (0.35, -0.05),
             "Q", (0.9, -0.05), (0.92, -0.35), "Z"), TURQ)
    s.crect(0, -0.45, 1.9, 0.22, WHITE, rx=0.1)
    s.details()
    for i in range(3):
        s.line([(-0.55 + i * 0.2, 0.2 - i * 0.1), (-0.3 + i * 0.2, 0.3 - i * 0.12)], WHITE, 0.06)
    s.crect(0, -0.45, 1.9, 0.05, "#C9D1DE")
    s.circle(-0.7, 0.05, 0.07, ORANGE)


def skippingrope(s):
    s.path(P("M", (-0.6, 0.35), "Q", (0, -1.5), (0.6, 0.35)), None, PURPLE, 0.08)
    s.crect(-0.6, 0.62, 0.2, 0.58, ORANGE, rx=0.09)
    s.crect(0.6, 0.62, 0.2, 0.58, TURQ, rx=0.09)
    s.details()
    shine(s, -0.64, 0.72, 0.04, 0.15)
    shine(s, 0.56, 0.72, 0.04, 0.15)


def bucket(s):
    s.poly([(-0.62, 0.4), (0.62, 0.4), (0.45, -0.75), (-0.45, -0.75)], ORANGE)
    s.path(P("M", (-0.6, 0.4), "Q", (0, 1.2), (0.6, 0.4)), None, DARK, 0.06)
    s.details()
    s.crect(0, 0.35, 1.24, 0.12, ORANGE_DARK, rx=0.05)
    s.poly(st.star_points(0.22, 0.1, 5, 90, 0, -0.2), YELLOW)


def medal(s):
    s.poly([(-0.45, 0.95), (-0.1, 0.95), (0.1, 0.2), (-0.2, 0.2)], TURQ)
    s.poly([(0.45, 0.95), (0.1, 0.95), (-0.1, 0.2), (0.2, 0.2)], PURPLE)
    s.circle(0, -0.25, 0.58, st.GOLD)
    s.details()
    s.circle(0, -0.25, 0.42, st.GOLD_DARK)
    s.poly(st.star_points(0.3, 0.13, 5, 90, 0, -0.25), st.GOLD)


def lollipop(s):
    s.crect(0, -0.5, 0.12, 0.9, WHITE, rx=0.05)
    s.circle(0, 0.35, 0.6, PINK)
    s.details()
    for r, c in ((0.45, YELLOW), (0.3, PINK), (0.16, YELLOW)):
        s.circle(0, 0.35, r, None, c, 0.09)
    shine(s, -0.25, 0.6, 0.12, 0.07, 40)


def cap(s):
    s.path(P("M", (-0.75, -0.05), "Q", (-0.7, 0.75), (0, 0.75), "Q", (0.7, 0.75), (0.75, -0.05), "Z"), PURPLE)
    s.path(P("M", (0.1, -0.05), "L", (0.95, -0.05), "Q", (0.95, -0.3), (0.5, -0.3), "L", (0.1, -0.25), "Z"), ORANGE)
    s.circle(0, 0.78, 0.08, ORANGE)
    s.details()
    s.line([(0, 0.75), (0, 0.0)], PURPLE_DARK, 0.05)
    s.ellipse(-0.3, 0.3, 0.18, 0.14, YELLOW)


DRAW = {f.__name__: f for f in (bouncyball, whistle, icecream, balloon, leaf, acorn, sneaker, skippingrope, bucket,
                                medal, lollipop, cap)}

# Each a little tune of its own: (start, frequency, length) notes on one timbre.
tone, mix, at, faded, envelope = snd.tone, snd.mix, snd.at, snd.faded, snd.envelope
partials, hiss = st.partials, st.hiss


def notes(seq, amps, decay):
    return faded(mix(*[at(t0, partials(n, lambda t, f=f: f, amps, decay, 0.005, 0.06)) for t0, f, n in seq]),
                 0.003, 0.08)


def glide(length, f0, f1, amps=(1.0, 0.3)):
    return faded(mix(*[tone(length, lambda t, k=k: k * (f0 + (f1 - f0) * snd.smooth(t / length)),
                            lambda t, a=a: a * envelope(t, length, 0.01, 0.1)) for k, a in enumerate(amps, 1)]),
                 0.003, 0.06)


def sounds():
    rng = random.Random(2112)
    return {
        "bouncyball": mix(glide(0.2, 300, 700), at(0.22, glide(0.18, 280, 600)), at(0.42, glide(0.14, 260, 520))),
        "whistle": mix(glide(0.35, 700, 1050, (1.0, 0.1)), at(0.38, glide(0.25, 1000, 650, (1.0, 0.1)))),
        "icecream": notes([(0, 523.3, 0.25), (0.15, 659.3, 0.25), (0.3, 784.0, 0.35)], [1.0, 0.2, 0.05], 3.0),
        "balloon": mix(glide(0.55, 250, 620, (1.0, 0.5, 0.2)),
                       at(0.5, hiss(0.2, rng, lambda t: 2500, 1.0, lambda t: envelope(t, 0.2, 0.01, 0.1)))),
        "leaf": mix(hiss(0.5, rng, lambda t: 900 + 1500 * t, 1.2, lambda t: 0.7 * envelope(t, 0.5, 0.1, 0.2)),
                    at(0.1, notes([(0, 880.0, 0.3)], [1.0, 0.1], 6.0))),
        "acorn": notes([(0, 392.0, 0.18), (0.16, 392.0, 0.18), (0.32, 587.3, 0.3)], [1.0, 0.5, 0.2], 8.0),
        "sneaker": mix(*[at(0.12 * i, hiss(0.08, rng, lambda t: 1800, 2.0, lambda t: envelope(t, 0.08, 0.005, 0.05)))
                         for i in range(4)], at(0.1, notes([(0, 440.0, 0.3)], [1.0, 0.3], 5.0))),
        "skippingrope": mix(*[at(0.2 * i, glide(0.16, 350 + 60 * i, 250 + 60 * i, (1.0, 0.4))) for i in range(3)]),
        "bucket": notes([(0, 330.0, 0.4), (0.2, 495.0, 0.4)], [1.0, 0.6, 0.4, 0.2], 4.0),
        "medal": notes([(0, 523.3, 0.2), (0.12, 659.3, 0.2), (0.24, 784.0, 0.2), (0.36, 1046.5, 0.3)],
                       [1.0, 0.15], 4.5),
        "lollipop": mix(glide(0.3, 600, 900, (1.0, 0.2)), at(0.3, glide(0.3, 900, 500, (1.0, 0.2)))),
        "cap": notes([(0, 293.7, 0.22), (0.2, 440.0, 0.35)], [1.0, 0.4, 0.1], 3.5),
    }


def main():
    names = ["playground_" + n for n in DRAW]
    if names != collectibles_playground.STICKERS:
        raise SystemExit("make-playground-stickers: collectibles_playground.STICKERS is not this script's list")
    made = sounds()
    for thing, draw in DRAW.items():
        name = "playground_" + thing
        city.write_file("art/collectibles/%s.svg" % name, st.sticker_svg(draw))
        snd.write("collectibles/sticker_" + name, made[thing])


if __name__ == "__main__":
    main()
