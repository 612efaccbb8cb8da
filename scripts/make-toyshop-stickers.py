#!/usr/bin/env python3
"""Draws the Toy Shop's stickers and synthesises their sounds, with the drawing, border and
sound helpers of make-stickers.py. Writes content/art/collectibles/toyshop_<thing>.svg and
content/sounds/collectibles/sticker_toyshop_<thing>.wav for every name of
collectibles_toyshop.STICKERS. Standard library only, and seeded: running it again writes the
same files.
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from script_modules import load  # noqa: E402

st = load("make-stickers.py")

import collectibles_toyshop  # noqa: E402

P, smooth_closed, star_points = st.P, st.smooth_closed, st.star_points
DARK, WHITE, CREAM = st.DARK, st.WHITE, st.CREAM
RED, YELLOW, BLUE, GREEN, PINK, ORANGE, PURPLE = st.RED, st.YELLOW, st.BLUE, st.GREEN, st.PINK, st.ORANGE, st.PURPLE
SKY, GOLD, GOLD_DARK, GREY_LIGHT = st.SKY, st.GOLD, st.GOLD_DARK, st.GREY_LIGHT
MINT, ROYAL, CANDY = "#7FE0B8", "#3A5BD9", "#FF4D6D"
TAN, TAN_LIGHT = "#B9784A", "#E8C39E"


def train(s):
    for x, y, r in [(0.55, 0.78, 0.12), (0.72, 0.9, 0.09)]:
        s.circle(x, y, r, GREY_LIGHT)
    s.crect(0.55, 0.42, 0.18, 0.34, DARK, rx=0.04)
    s.crect(-0.45, 0.2, 0.6, 0.75, CANDY, rx=0.08)
    s.crect(-0.45, 0.62, 0.76, 0.12, ROYAL, rx=0.05)
    s.crect(0.3, 0.0, 0.8, 0.48, ROYAL, rx=0.14)
    s.crect(0.0, -0.32, 1.8, 0.22, DARK, rx=0.06)
    for x, r in [(-0.5, 0.26), (0.15, 0.2), (0.62, 0.2)]:
        s.circle(x, -0.45, r, DARK)
    s.details()
    s.crect(-0.45, 0.32, 0.32, 0.24, SKY, rx=0.05)
    s.crect(0.3, 0.08, 0.8, 0.06, YELLOW, rx=0.03)
    for x, r in [(-0.5, 0.26), (0.15, 0.2), (0.62, 0.2)]:
        s.circle(x, -0.45, r * 0.7, YELLOW)
        s.circle(x, -0.45, r * 0.25, DARK)


def jack(s):
    s.crect(0, -0.45, 1.3, 0.9, CANDY, rx=0.1)
    s.poly([(-0.65, 0.0), (-1.0, 0.45), (-0.9, 0.52), (-0.55, 0.05)], ROYAL)
    for i in range(3):
        s.ellipse(0, 0.08 + 0.13 * i, 0.2, 0.07, GREY_LIGHT)
    s.circle(0, 0.6, 0.34, "#FFE0C2")
    s.poly([(-0.25, 0.82), (0.25, 0.82), (0, 1.1)], ROYAL)
    s.details()
    s.crect(0, -0.45, 1.3, 0.16, YELLOW)
    s.poly([(x, y) for x, y in star_points(0.16, 0.07)], WHITE)
    s.circle(0, 0.56, 0.08, CANDY)
    s.circle(-0.12, 0.68, 0.04, DARK)
    s.circle(0.12, 0.68, 0.04, DARK)
    st.smile(s, 0, 0.46, 0.2, 0.08, 0.035)
    s.circle(0, 1.1, 0.07, CANDY)


def top(s):
    s.crect(0, 0.75, 0.14, 0.3, st.WOOD_DARK, rx=0.05)
    s.path(smooth_closed([(-0.1, 0.62), (0.1, 0.62), (0.9, 0.18), (0.08, -0.9), (-0.08, -0.9), (-0.9, 0.18)]), MINT)
    s.details()
    s.path(P("M", (-0.62, 0.1), "Q", (0, -0.1), (0.62, 0.1), "L", (0.5, -0.06), "Q", (0, -0.24), (-0.5, -0.06),
             "Z"), CANDY)
    s.path(P("M", (-0.3, -0.38), "Q", (0, -0.48), (0.3, -0.38), "L", (0.2, -0.52), "Q", (0, -0.58), (-0.2, -0.52),
             "Z"), YELLOW)
    st.shine(s, -0.45, 0.25, 0.15, 0.06, 20)


def rocket(s):
    s.path(smooth_closed([(-0.16, -0.62), (0, -1.02), (0.16, -0.62)]), ORANGE)
    s.poly([(-0.3, -0.55), (-0.6, -0.75), (-0.55, -0.2), (-0.32, -0.05)], CANDY)
    s.poly([(0.3, -0.55), (0.6, -0.75), (0.55, -0.2), (0.32, -0.05)], CANDY)
    s.path(P("M", (0, 1.02), "Q", (0.48, 0.5), (0.34, -0.6), "L", (-0.34, -0.6), "Q", (-0.48, 0.5), (0, 1.02),
             "Z"), WHITE)
    s.details()
    s.path(P("M", (0, 1.02), "Q", (0.3, 0.75), (0.36, 0.5), "L", (-0.36, 0.5), "Q", (-0.3, 0.75), (0, 1.02), "Z"),
           CANDY)
    s.circle(0, 0.1, 0.2, ROYAL)
    s.circle(0, 0.1, 0.13, SKY)
    s.crect(0, -0.45, 0.64, 0.08, YELLOW, rx=0.03)


def house(s):
    s.poly([(-0.95, 0.25), (0.95, 0.25), (0, 1.0)], CANDY)
    s.crect(0, -0.35, 1.5, 1.2, PINK, rx=0.06)
    s.details()
    for x, y in [(-0.42, 0.0), (0.42, 0.0)]:
        s.crect(x, y, 0.36, 0.32, YELLOW, rx=0.05)
        s.line([(x, y - 0.16), (x, y + 0.16)], WHITE, 0.03)
    s.crect(0, -0.67, 0.34, 0.56, ROYAL, rx=0.06)
    s.circle(0.1, -0.67, 0.04, YELLOW)
    s.circle(0, 0.52, 0.14, WHITE)


def doll(s):
    s.path(smooth_closed([(-0.2, 0.2), (0.2, 0.2), (0.7, -0.85), (-0.7, -0.85)]), CANDY)
    s.circle(0, 0.5, 0.42, "#8A5A3B")
    s.circle(0.28, 0.78, 0.12, ROYAL)
    s.details()
    s.circle(0, 0.42, 0.3, "#FFE0C2")
    s.circle(-0.11, 0.45, 0.045, DARK)
    s.circle(0.11, 0.45, 0.045, DARK)
    st.smile(s, 0, 0.32, 0.14, 0.06, 0.03)
    st.cheeks(s, 0.18, 0.34, 0.05)
    s.crect(0, -0.2, 0.7, 0.08, WHITE, rx=0.03)
    for x in (-0.2, 0.2):
        s.circle(x, -0.5, 0.06, YELLOW)


def coin(s):
    s.circle(0, 0, 0.92, GOLD_DARK)
    s.details()
    s.circle(0, 0.04, 0.8, GOLD)
    s.circle(0, 0.04, 0.62, None, GOLD_DARK, 0.06)
    s.poly([(x, y + 0.04) for x, y in star_points(0.38, 0.17)], WHITE)
    st.shine(s, -0.4, 0.4, 0.16, 0.07, 40)


def horse(s):
    s.path(P("M", (-0.95, -0.75), "Q", (0, -1.05), (0.95, -0.75), "L", (0.95, -0.6), "Q", (0, -0.9), (-0.95, -0.6),
             "Z"), CANDY)
    s.crect(-0.35, -0.4, 0.12, 0.5, "#8A5A3B")
    s.crect(0.35, -0.4, 0.12, 0.5, "#8A5A3B")
    s.ellipse(0, 0.0, 0.62, 0.3, st.WOOD)
    s.poly([(0.3, 0.05), (0.55, 0.85), (0.85, 0.75), (0.6, -0.05)], st.WOOD)
    s.ellipse(0.72, 0.72, 0.32, 0.2, st.WOOD, rotation=-25)
    s.details()
    s.poly([(0.28, 0.1), (0.46, 0.85), (0.56, 0.82), (0.42, 0.05)], "#8A5A3B")
    s.circle(0.72, 0.78, 0.05, DARK)
    s.crect(0, 0.12, 0.5, 0.12, ROYAL, rx=0.05)


def drum(s):
    s.line([(-0.6, 0.95), (0.05, 0.4)], st.WOOD_DARK, 0.08)
    s.line([(0.6, 0.95), (-0.05, 0.4)], st.WOOD_DARK, 0.08)
    s.crect(0, -0.2, 1.5, 0.95, CANDY, rx=0.12)
    s.ellipse(0, 0.3, 0.76, 0.22, ROYAL)
    s.details()
    s.ellipse(0, 0.31, 0.64, 0.15, CREAM)
    for i in range(3):
        x = -0.6 + 0.4 * i
        s.poly([(x, -0.55), (x + 0.2, 0.12), (x + 0.4, -0.55)], YELLOW)
    s.crect(0, -0.62, 1.5, 0.1, ROYAL, rx=0.04)


def bear(s):
    for k in (-1, 1):
        s.circle(k * 0.5, 0.72, 0.22, TAN)
    s.ellipse(0, -0.5, 0.6, 0.45, TAN)
    s.circle(0, 0.3, 0.58, TAN)
    s.details()
    for k in (-1, 1):
        s.circle(k * 0.5, 0.72, 0.11, TAN_LIGHT)
    s.ellipse(0, -0.55, 0.35, 0.28, TAN_LIGHT)
    s.ellipse(0, 0.12, 0.24, 0.18, TAN_LIGHT)
    s.ellipse(0, 0.2, 0.09, 0.06, DARK)
    st.eye(s, -0.22, 0.42, 0.08)
    st.eye(s, 0.22, 0.42, 0.08)
    s.poly([(-0.3, -0.12), (0, -0.2), (-0.3, -0.3)], CANDY)
    s.poly([(0.3, -0.12), (0, -0.2), (0.3, -0.3)], CANDY)


def balloon(s):
    s.path(P("M", (0, -0.35), "Q", (-0.2, -0.7), (0.1, -1.0)), None, DARK, 0.04)
    s.path(smooth_closed([(0, 1.0), (0.65, 0.45), (0.45, -0.25), (0, -0.35), (-0.45, -0.25), (-0.65, 0.45)]), CANDY)
    s.poly([(-0.1, -0.45), (0.1, -0.45), (0, -0.32)], CANDY)
    s.details()
    st.shine(s, -0.28, 0.55, 0.12, 0.22, 25, 0.6)


def star(s):
    s.line([(-0.55, -0.82), (-0.05, -0.05)], ROYAL, 0.12)
    s.poly([(x + 0.12, y + 0.18) for x, y in star_points(0.66, 0.3)], YELLOW)
    s.details()
    s.poly([(x + 0.12, y + 0.18) for x, y in star_points(0.4, 0.18)], GOLD)
    st.eye(s, -0.02, 0.26, 0.07)
    st.eye(s, 0.26, 0.26, 0.07)
    st.smile(s, 0.12, 0.1, 0.16, 0.07, 0.035)


DRAW = {"toyshop_train": train, "toyshop_jack": jack, "toyshop_top": top, "toyshop_rocket": rocket,
        "toyshop_house": house, "toyshop_doll": doll, "toyshop_coin": coin, "toyshop_horse": horse,
        "toyshop_drum": drum, "toyshop_bear": bear, "toyshop_balloon": balloon, "toyshop_star": star}


# --- sounds: short, each its own ---------------------------------------------------------------

tone, mix, at, faded, envelope, smooth = st.tone, st.mix, st.at, st.faded, st.envelope, st.smooth


def notes(seq, step, wave=1.0, decay=6.0, seed=0):
    """A little tune of bell-ish notes; `wave` adds the second harmonic."""
    tracks = []
    for i, f in enumerate(seq):
        n = 0.3
        tracks.append(at(i * step, st.partials(n, lambda t, f=f: f, [1.0, 0.3 * wave, 0.1], decay)))
    return faded(mix(*tracks), 0.004, 0.08)


def sounds():
    rng = random.Random(7001)
    return {
        "toyshop_train": lambda: mix(st.horn(0.3, (392, 494), 0.8), at(0.35, st.horn(0.25, (392, 494), 0.7))),
        "toyshop_jack": lambda: mix(notes((523, 587, 659, 698), 0.08, 1.0, 8), at(0.36, tone(
            0.3, lambda t: 250 + 500 * math.exp(-t * 12), lambda t: 0.8 * envelope(t, 0.3, 0.004, 0.15)))),
        "toyshop_top": lambda: faded(tone(0.7, lambda t: 300 + 200 * math.sin(2 * math.pi * 6 * t) * (1 - t),
                                          lambda t: 0.6 * envelope(t, 0.7, 0.05, 0.3)), 0.01, 0.1),
        "toyshop_rocket": lambda: faded(st.hiss(0.75, rng, lambda t: 400 + 2200 * smooth(t / 0.75), 1.0,
                                                lambda t: envelope(t, 0.75, 0.05, 0.3), 4000), 0.01, 0.1),
        "toyshop_house": lambda: notes((392, 523, 659), 0.13, 0.5, 5),
        "toyshop_doll": lambda: st.call(0.45, lambda t: 500 + 200 * math.sin(math.pi * t / 0.45), st.AH,
                                        lambda t: envelope(t, 0.45, 0.04, 0.15)),
        "toyshop_coin": lambda: notes((988, 1319), 0.09, 0.2, 7),
        "toyshop_horse": lambda: mix(*[at(0.12 * i, st.knock(f, 0.08, 1.0, rng)) for i, f in
                                       enumerate((500, 420, 500, 420))]),
        "toyshop_drum": lambda: mix(*[at(0.15 * i, tone(0.2, lambda t: 130 + 80 * math.exp(-t * 25),
                                                        lambda t: math.exp(-t * 14) * smooth(t / 0.003)))
                                      for i in range(3)]),
        "toyshop_bear": lambda: st.call(0.6, lambda t: 260 - 90 * smooth(t / 0.6), st.OO,
                                        lambda t: envelope(t, 0.6, 0.06, 0.2)),
        "toyshop_balloon": lambda: faded(tone(0.55, lambda t: 350 + 600 * smooth(t / 0.55),
                                              lambda t: 0.6 * envelope(t, 0.55, 0.02, 0.15)), 0.01, 0.08),
        "toyshop_star": lambda: notes((1175, 1047, 1319, 1568), 0.07, 0.1, 9),
    }


def main():
    made = sounds()
    os.makedirs(os.path.join(st.snd.OUT, "collectibles"), exist_ok=True)
    for name in collectibles_toyshop.STICKERS:
        st.city.write_file("art/collectibles/%s.svg" % name, st.sticker_svg(DRAW[name]))
        st.snd.write("collectibles/sticker_" + name, made[name]())


if __name__ == "__main__":
    main()
