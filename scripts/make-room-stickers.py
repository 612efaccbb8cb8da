#!/usr/bin/env python3
"""Draws the Room's stickers and synthesises each one's sound, in the style of the Park's:
content/art/collectibles/room_<thing>.svg and content/sounds/collectibles/sticker_room_<thing>.wav,
in the order of scripts/collectibles_room.py.

Standard library only, and seeded, so running it again writes the same files. Drawing helpers,
the die-cut border and the sound writer are those of make-stickers.py.
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from script_modules import load  # noqa: E402

st = load("make-stickers.py")

import collectibles_room  # noqa: E402

city, snd = st.city, st.snd
P, star_points = st.P, st.star_points
eye, smile, cheeks, shine = st.eye, st.smile, st.cheeks, st.shine
DARK, WHITE, RED, PINK, YELLOW, ORANGE = st.DARK, st.WHITE, st.RED, st.PINK, st.YELLOW, st.ORANGE
BLUE, GREEN, PURPLE, CREAM = st.BLUE, st.GREEN, st.PURPLE, st.CREAM
GOLD, GOLD_DARK, SKY = st.GOLD, st.GOLD_DARK, st.SKY
LILAC, LILAC_DARK = "#C9B6F2", "#9F86DB"
PASTEL_BLUE = "#A9D8FF"
BUTTER = "#FFE58A"
WOOD, WOOD_DARK = "#D9A066", "#B07A45"
TEAL = "#5CC9B5"

tone, mix, at, faded, envelope, smooth = snd.tone, snd.mix, snd.at, snd.faded, snd.envelope, snd.smooth
partials, hiss = st.partials, st.hiss
RATE = snd.RATE


# --- pictures ---------------------------------------------------------------------------------

def moon(s):
    # A sleepy crescent with a night cap's star beside it.
    outer = st.arc_points(0, 0, 0.82, 0.82, 60, 300, 24)
    inner = st.arc_points(0.38, 0.1, 0.62, 0.62, 250, 110, 24)
    s.poly(outer + inner, BUTTER)
    s.poly(star_points(0.26, 0.12, 5, 90, 0.55, 0.55), YELLOW)
    s.details()
    s.path(P("M", (-0.52, 0.12), "Q", (-0.42, 0.03), (-0.32, 0.12)), None, DARK, 0.05)
    smile(s, -0.38, -0.18, 0.2, 0.08, 0.045)
    s.ellipse(-0.56, -0.12, 0.08, 0.05, PINK, opacity=0.75)
    shine(s, -0.5, 0.45, 0.14, 0.06, 50)


def pillow(s):
    s.path(st.smooth_closed([(-0.95, 0.62), (0, 0.48), (0.95, 0.62), (0.8, 0), (0.95, -0.62), (0, -0.48),
                             (-0.95, -0.62), (-0.8, 0)]), PASTEL_BLUE)
    s.details()
    for x in (-0.45, 0.0, 0.45):
        for y in (-0.22, 0.22):
            s.circle(x + (0.22 if y > 0 else 0), y, 0.07, WHITE)
    eye(s, -0.22, 0.05, 0.08)
    eye(s, 0.22, 0.05, 0.08)
    smile(s, 0, -0.14, 0.16, 0.06, 0.04)
    cheeks(s, 0.38, -0.1, 0.06)


def star(s):
    s.poly(star_points(0.98, 0.46, 5, 90, 0, -0.05), GOLD)
    s.details()
    s.poly(star_points(0.7, 0.33, 5, 90, 0, -0.05), YELLOW)
    eye(s, -0.18, 0.02, 0.09)
    eye(s, 0.18, 0.02, 0.09)
    smile(s, 0, -0.2, 0.2, 0.09, 0.045)
    cheeks(s, 0.33, -0.18, 0.06)


def sock(s):
    s.path(P("M", (-0.3, 0.9), "L", (0.3, 0.9), "L", (0.3, -0.2), "Q", (0.3, -0.5), (0.55, -0.55), "L", (0.75, -0.6),
             "Q", (0.95, -0.7), (0.85, -0.88), "Q", (0.75, -0.98), (0.45, -0.95), "L", (-0.05, -0.85),
             "Q", (-0.3, -0.8), (-0.3, -0.5), "Z"), RED)
    s.details()
    for y in (0.65, 0.35, 0.05):
        s.crect(0, y, 0.6, 0.13, WHITE)
    s.crect(0, 0.85, 0.6, 0.12, PINK)
    s.ellipse(0.66, -0.8, 0.2, 0.14, WHITE)
    s.ellipse(-0.12, -0.72, 0.16, 0.12, WHITE)


def shirt(s):
    s.poly([(-0.35, 0.8), (-0.95, 0.45), (-0.7, 0.05), (-0.5, 0.15), (-0.5, -0.85), (0.5, -0.85), (0.5, 0.15),
            (0.7, 0.05), (0.95, 0.45), (0.35, 0.8), (0.18, 0.65), (-0.18, 0.65)], TEAL)
    s.details()
    s.path(P("M", (-0.35, 0.8), "Q", (0, 0.45), (0.35, 0.8)), None, WHITE, 0.09)
    s.poly(star_points(0.3, 0.14, 5, 90, 0, -0.12), YELLOW)
    s.crect(0, -0.75, 1.0, 0.1, "#4AAE9C")


def note(s):
    s.path(P("M", (-0.35, -0.55), "L", (-0.35, 0.62), "L", (0.62, 0.88), "L", (0.62, -0.35)), None, DARK, 0.14)
    s.ellipse(-0.55, -0.58, 0.3, 0.22, PURPLE, rotation=-20)
    s.ellipse(0.42, -0.38, 0.3, 0.22, PINK, rotation=-20)
    s.details()
    shine(s, -0.62, -0.5, 0.1, 0.05, -20, 0.7)
    shine(s, 0.35, -0.3, 0.1, 0.05, -20, 0.7)


def bulb(s):
    s.path(P("M", (-0.3, -0.35), "Q", (-0.3, -0.05), (-0.5, 0.2), "Q", (-0.72, 0.5), (-0.6, 0.75),
             "Q", (-0.4, 1.0), (0, 1.0), "Q", (0.4, 1.0), (0.6, 0.75), "Q", (0.72, 0.5), (0.5, 0.2),
             "Q", (0.3, -0.05), (0.3, -0.35), "Z"), BUTTER)
    s.crect(0, -0.55, 0.62, 0.42, "#B9C3D6", rx=0.08)
    s.crect(0, -0.85, 0.3, 0.16, DARK, rx=0.06)
    s.details()
    for y in (-0.48, -0.62):
        s.crect(0, y, 0.62, 0.05, "#8E9AAF")
    s.path(P("M", (-0.15, -0.3), "L", (-0.15, 0.2), "L", (0, 0.35), "L", (0.15, 0.2), "L", (0.15, -0.3)),
           None, ORANGE, 0.06)
    shine(s, -0.3, 0.62, 0.14, 0.07, 40, 0.8)


def globe(s):
    s.crect(0, -0.88, 0.8, 0.14, WOOD_DARK, rx=0.06)
    s.crect(0, -0.72, 0.12, 0.3, WOOD_DARK)
    s.path(P("M", (-0.72, 0.55), "Q", (-0.95, -0.1), (-0.45, -0.55)), None, GOLD_DARK, 0.09)
    s.circle(0, 0.1, 0.68, BLUE)
    s.details()
    s.path(st.smooth_closed([(-0.45, 0.45), (-0.1, 0.55), (0.05, 0.3), (-0.15, 0.1), (-0.4, 0.0), (-0.55, 0.2)]),
           GREEN)
    s.path(st.smooth_closed([(0.15, -0.05), (0.45, 0.05), (0.55, -0.2), (0.3, -0.42), (0.1, -0.3)]), GREEN)
    s.ellipse(0.35, 0.5, 0.12, 0.06, WHITE, opacity=0.8)
    shine(s, -0.3, 0.5, 0.16, 0.07, 40)


def planet(s):
    s.ellipse(0, 0, 1.0, 0.3, GOLD, rotation=-18)
    s.circle(0, 0, 0.58, PURPLE)
    s.poly(star_points(0.16, 0.07, 4, 90, 0.72, 0.7), YELLOW)
    s.details()
    s.path(P("M", (-0.56, -0.15), "Q", (0, -0.05), (0.56, 0.15)), None, LILAC, 0.12)
    s.path(P("M", (-0.52, -0.12), "Q", (0, -0.3), (0.52, 0.12)), None, GOLD, 0.12)
    eye(s, -0.18, 0.2, 0.08)
    eye(s, 0.18, 0.24, 0.08)
    smile(s, 0.02, 0.02, 0.14, 0.05, 0.04)


def goldfish(s):
    s.path(P("M", (0.45, 0), "L", (0.95, 0.45), "Q", (0.8, 0), (0.95, -0.45), "Z"), ORANGE)
    s.ellipse(-0.1, 0, 0.62, 0.45, ORANGE)
    s.poly([(-0.2, 0.38), (0.15, 0.62), (0.25, 0.35)], ORANGE)
    for x, y, r in ((-0.72, 0.55, 0.1), (-0.55, 0.78, 0.07), (-0.8, 0.85, 0.05)):
        s.circle(x, y, r, PASTEL_BLUE)
    s.details()
    s.path(P("M", (0.5, 0), "L", (0.85, 0.3)), None, "#FFC07A", 0.05)
    s.path(P("M", (0.5, 0), "L", (0.85, -0.3)), None, "#FFC07A", 0.05)
    s.ellipse(0.05, -0.12, 0.3, 0.14, "#FFC07A")
    eye(s, -0.38, 0.1, 0.11)
    smile(s, -0.58, -0.12, 0.1, 0.04, 0.035)
    for x, y, r in ((-0.72, 0.55, 0.1), (-0.55, 0.78, 0.07), (-0.8, 0.85, 0.05)):
        s.circle(x - 0.25 * r, y + 0.25 * r, 0.3 * r, WHITE)


def shell(s):
    pts = [(0.0, -0.75)]
    for i in range(13):
        a = math.radians(180 - i * 15)
        r = 0.9 if i % 2 == 0 else 0.8
        pts.append((r * math.cos(a), 0.02 + r * math.sin(a) * 0.9))
    s.poly(pts, "#FFB3C6")
    s.crect(0, -0.72, 0.42, 0.16, "#F58BA8", rx=0.07)
    s.details()
    for k in range(-2, 3):
        s.path(P("M", (0, -0.6), "L", (k * 0.3, 0.65 - abs(k) * 0.12)), None, "#F58BA8", 0.06)
    shine(s, -0.35, 0.45, 0.14, 0.06, 40)


def jack(s):
    # A jack-in-the-box: a clown head on a spring out of a striped box.
    s.crect(0, -0.55, 1.2, 0.75, BLUE, rx=0.08)
    s.path(P("M", (0, -0.2), "L", (-0.18, -0.08), "L", (0.18, 0.04), "L", (-0.18, 0.16), "L", (0.18, 0.28),
             "L", (0, 0.36)), None, "#8E9AAF", 0.07)
    s.circle(0, 0.58, 0.34, "#FFE0C2")
    s.poly([(-0.3, 0.78), (0, 1.1), (0.3, 0.78)], RED)
    s.details()
    s.crect(0, -0.55, 1.2, 0.16, YELLOW)
    s.poly(star_points(0.14, 0.06, 5, 90, -0.35, -0.55), RED)
    s.poly(star_points(0.14, 0.06, 5, 90, 0.35, -0.55), RED)
    s.circle(0, 1.1, 0.08, YELLOW)
    eye(s, -0.12, 0.64, 0.07)
    eye(s, 0.12, 0.64, 0.07)
    s.circle(0, 0.52, 0.07, RED)
    smile(s, 0, 0.44, 0.16, 0.06, 0.035)


def abc(s):
    # A toy letter block, seen a little from above.
    s.poly([(-0.75, 0.45), (0.05, 0.75), (0.85, 0.45), (0.85, -0.5), (0.05, -0.85), (-0.75, -0.5)], RED)
    s.details()
    s.poly([(-0.75, 0.45), (0.05, 0.75), (0.85, 0.45), (0.05, 0.15)], "#FF9A9A")
    s.poly([(0.05, 0.15), (0.85, 0.45), (0.85, -0.5), (0.05, -0.85)], "#E04F5F")
    s.path(P("M", (-0.55, -0.45), "L", (-0.35, 0.05), "L", (-0.15, -0.45)), None, WHITE, 0.09)
    s.path(P("M", (-0.47, -0.25), "L", (-0.23, -0.25)), None, WHITE, 0.07)
    s.circle(0.45, -0.15, 0.18, None, YELLOW, 0.08)
    s.poly(star_points(0.14, 0.06, 5, 90, 0.08, 0.45), YELLOW)


def engine(s):
    # A wooden toy engine.
    s.crect(-0.05, -0.25, 1.5, 0.5, RED, rx=0.1)
    s.crect(-0.45, 0.25, 0.6, 0.6, BLUE, rx=0.08)
    s.crect(0.35, 0.15, 0.22, 0.36, DARK, rx=0.05)
    s.crect(-0.45, 0.6, 0.78, 0.12, YELLOW, rx=0.05)
    for x in (-0.5, 0.05, 0.5):
        s.circle(x, -0.6, 0.2, DARK)
    s.details()
    s.crect(-0.45, 0.27, 0.32, 0.3, PASTEL_BLUE, rx=0.05)
    for x in (-0.5, 0.05, 0.5):
        s.circle(x, -0.6, 0.09, YELLOW)
    s.circle(0.32, 0.65, 0.09, WHITE, opacity=0.8)
    s.circle(0.45, 0.85, 0.12, WHITE, opacity=0.7)
    shine(s, -0.55, 0.42, 0.1, 0.05, 40)


def book(s):
    s.path(P("M", (0, -0.6), "Q", (-0.45, -0.4), (-0.95, -0.55), "L", (-0.95, 0.55), "Q", (-0.45, 0.7), (0, 0.5),
             "Q", (0.45, 0.7), (0.95, 0.55), "L", (0.95, -0.55), "Q", (0.45, -0.4), (0, -0.6), "Z"), PURPLE)
    s.details()
    s.path(P("M", (0, -0.48), "Q", (-0.42, -0.3), (-0.84, -0.42), "L", (-0.84, 0.45), "Q", (-0.42, 0.58), (0, 0.42),
             "Z"), CREAM)
    s.path(P("M", (0, -0.48), "Q", (0.42, -0.3), (0.84, -0.42), "L", (0.84, 0.45), "Q", (0.42, 0.58), (0, 0.42),
             "Z"), WHITE)
    s.circle(-0.42, 0.12, 0.18, YELLOW)
    for y in (-0.15, -0.27):
        s.crect(-0.42, y, 0.5, 0.05, "#C9BFA8")
    s.poly(star_points(0.2, 0.09, 5, 90, 0.42, 0.05), PINK)
    s.crect(0.0, 0.1, 0.04, 0.95, "#7A5CC9")


# --- sounds -------------------------------------------------------------------------------------

def bell(f, n, level=1.0, decay=5.0):
    return partials(n, lambda t: f, [level, 0.3 * level, 0.08 * level], decay, 0.004, 0.12)


def s_moon():
    # A lullaby's three falling notes, soft and round.
    return mix(*[at(0.16 * i, bell(f, 0.5 - 0.05 * i, 1.0, 3.0)) for i, f in enumerate((784, 659, 523))])


def s_pillow():
    # A soft flump: low, muffled noise that puffs and settles.
    rng = random.Random(501)
    n = 0.45
    return mix(hiss(n, rng, lambda t: 300 + 200 * smooth(t / n), 1.2, lambda t: envelope(t, n, 0.03, 0.3)),
               tone(0.3, lambda t: 110 - 30 * t, lambda t: 0.5 * envelope(t, 0.3, 0.01, 0.2)))


def s_star():
    # A sparkle that runs up: quick bells climbing.
    return mix(*[at(0.07 * i, bell(f, 0.35, 0.8, 8.0)) for i, f in enumerate((880, 1046.5, 1318.5, 1568))])


def s_sock():
    # A sock pulled on: a rising stretch of cloth.
    rng = random.Random(503)
    n = 0.4
    return hiss(n, rng, lambda t: 700 + 1500 * smooth(t / n), 2.5, lambda t: envelope(t, n, 0.05, 0.12))


def s_shirt():
    # A shirt shaken out: two quick flaps.
    rng = random.Random(505)
    return mix(*[at(0.18 * i, hiss(0.16, rng, lambda t: 1200 - 600 * t, 1.5, lambda t: envelope(t, 0.16, 0.01, 0.1)))
                 for i in range(2)])


def s_note():
    # Do-mi-sol on a toy piano.
    return mix(*[at(0.13 * i, bell(f, 0.45, 1.0, 6.0)) for i, f in enumerate((523.3, 659.3, 784))])


def s_bulb():
    # The click of a switch, and a warm glow humming up.
    click = tone(0.04, lambda t: 2000, lambda t: envelope(t, 0.04, 0.006, 0.025))
    n = 0.5
    glow = tone(n, lambda t: 220 + 220 * smooth(t / n), lambda t: 0.6 * envelope(t, n, 0.1, 0.2))
    return mix(click, at(0.05, glow))


def s_globe():
    # A whirr that spins down, with a little tick each turn.
    n = 0.7
    whirr = tone(n, lambda t: 300 - 150 * t / n, lambda t: 0.5 * envelope(t, n, 0.03, 0.25)
                 * (0.7 + 0.3 * math.sin(2 * math.pi * (14 - 8 * t) * t)))
    ticks = [at(t, tone(0.02, lambda u: 1400, lambda u: 0.4 * envelope(u, 0.02, 0.002, 0.015)))
             for t in (0.05, 0.15, 0.27, 0.41, 0.58)]
    return mix(whirr, *ticks)


def s_planet():
    # A wobbling space tone that glides up and down.
    n = 0.7
    return tone(n, lambda t: 400 + 250 * math.sin(math.pi * t / n) + 30 * math.sin(2 * math.pi * 7 * t),
                lambda t: envelope(t, n, 0.05, 0.25))


def s_goldfish():
    # Three bubbles rising.
    def bubble(f):
        return tone(0.08, lambda t: f * (1 + 2.5 * t / 0.08), lambda t: envelope(t, 0.08, 0.004, 0.04))
    return mix(*[at(0.12 * i, bubble(f)) for i, f in enumerate((300, 380, 460))])


def s_shell():
    # The sea in a shell: a slow swell of soft noise.
    rng = random.Random(507)
    n = 0.8
    return hiss(n, rng, lambda t: 500 + 300 * math.sin(math.pi * t / n), 0.8, lambda t: envelope(t, n, 0.3, 0.35))


def s_jack():
    # Boing! A spring that shoots up and wobbles.
    n = 0.6
    return tone(n, lambda t: 200 + 500 * smooth(t / 0.1) * (1 + 0.25 * math.sin(2 * math.pi * 9 * t) * math.exp(-t * 5)),
                lambda t: envelope(t, n, 0.005, 0.3) * math.exp(-t * 2))


def s_abc():
    # Two wooden blocks knocked together.
    def knock(f):
        return tone(0.12, lambda t: f, lambda t: envelope(t, 0.12, 0.006, 0.1) * math.exp(-t * 30))
    return mix(knock(700), at(0.12, knock(820)), at(0.24, knock(760)))


def s_engine():
    # A toy engine's "choo-choo": two puffs of breathy noise, pitched, then a toot.
    rng = random.Random(509)
    puffs = [at(0.16 * i, hiss(0.13, rng, lambda t: 900, 1.5, lambda t: envelope(t, 0.13, 0.01, 0.09))) for i in range(2)]
    toot = at(0.34, partials(0.35, lambda t: 440 + 20 * smooth(t / 0.05), [0.8, 0.4, 0.2], 1.5, 0.02, 0.12))
    return mix(*puffs, toot)


def s_book():
    # A page flipped: a quick swish.
    rng = random.Random(511)
    n = 0.35
    return hiss(n, rng, lambda t: 2500 - 1600 * smooth(t / n), 1.8, lambda t: envelope(t, n, 0.02, 0.2))


PICTURES = {f.__name__: f for f in (moon, pillow, star, sock, shirt, note, bulb, globe, planet, goldfish, shell, jack,
                                    abc, engine, book)}


def main():
    os.makedirs(os.path.join(snd.OUT, "collectibles"), exist_ok=True)
    for name in collectibles_room.STICKERS:
        thing = name[len("room_"):]
        city.write_file("art/collectibles/%s.svg" % name, st.sticker_svg(PICTURES[thing]))
        snd.write("collectibles/sticker_" + name, globals()["s_" + thing]())


if __name__ == "__main__":
    main()
