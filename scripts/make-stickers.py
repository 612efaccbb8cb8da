#!/usr/bin/env python3
"""Draws the collectible stickers and the journal's art, and synthesises each sticker's sound.
Writes content/art/collectibles/<name>.svg, content/sounds/collectibles/sticker_<name>.wav,
content/art/journal/*.svg and content/art/collectibles/MANIFEST.md; with --sheet it also renders
everything through SDL_image (the game's own rasteriser) into docs/stickers.png.

Standard library only (SDL through ctypes for the sheet), and seeded, so running it again
writes the same files. A sticker is drawn in units of 100 pixels, +y up, centred in a 256-pixel
square; its picture keeps within about one unit of the centre so the die-cut border and the
shadow fit. The unearned sticker is this picture at opacity 0.1, so every sticker must read
by its outline alone.

Run from anywhere: python3 scripts/make-stickers.py [--sheet]
"""

import math
import os
import random
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from script_modules import load  # noqa: E402

city = load("make-city.py")
snd = load("make-sounds.py")

ROOT = city.ROOT
P, fmt, smooth_closed, star_points, arc_points = city.P, city.fmt, city.smooth_closed, city.star_points, city.arc_points
mix_color = city.mix
RATE = snd.RATE

# --- palette --------------------------------------------------------------------------------

DARK = city.DARK
WHITE = city.WHITE
RED, PINK, YELLOW, ORANGE = city.RED, city.PINK, city.YELLOW, city.ORANGE
BLUE, GREEN, PURPLE = city.BLUE, city.GREEN, city.PURPLE
LEAF, LEAF_DARK, LEAF_LIGHT = city.LEAF, city.LEAF_DARK, city.LEAF_LIGHT
WOOD, WOOD_DARK = city.WOOD, city.WOOD_DARK
CREAM = "#FFF4DC"
BROWN, BROWN_LIGHT = "#A8693D", "#E3B57E"
GREY, GREY_LIGHT = "#8E9AAF", "#C9D1DE"
SKY = "#8FD3FF"
GOLD, GOLD_DARK = "#FFC93C", "#E89B1A"
FOX = "#FF8A3D"
CHEEK = "#FF8FAB"

HALF = 1.28     # half the sticker's side, in units
BORDER = 0.11   # the die-cut border around the picture
SHADOW = [(0.055, 0.07, 0.10), (0.04, 0.035, 0.14), (0.03, 0.0, 0.16)]  # (drop, grow, opacity)


# --- drawing --------------------------------------------------------------------------------

class Layer(city.Svg):
    """One pass over a sticker's drawing. Plain, it draws the picture; as an outline it draws
    every shape before details() in one colour, grown by `grow` all round: the die-cut border
    and the shadow are the picture's own silhouette."""

    def __init__(self, outline=None, grow=0.0):
        super().__init__(-HALF, -HALF, HALF, HALF)
        self.outline, self.grow, self.inside = outline, grow, False

    def add(self, text):
        if self.outline and self.inside:
            return self
        return super().add(text)

    def raw(self, text):
        """Group tags, kept in every pass so the file stays balanced."""
        self.items.append(text)
        return self

    def style(self, fill, stroke=None, width=None, opacity=None, extra=""):
        if not self.outline:
            return city.Svg.style(fill, stroke, width, opacity, extra)
        w = (width if stroke else 0) + self.grow
        s = ' fill="%s"' % (self.outline if fill else "none")
        if w > 0:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (self.outline, fmt(w))
        return s + extra

    def details(self):
        """What follows lies inside the silhouette drawn so far."""
        self.inside = True
        return self

    def turned(self, degrees, cx=0.0, cy=0.0):
        return self.raw('<g transform="rotate(%s %s %s)">' % (fmt(degrees), fmt(cx), fmt(cy)))

    def end(self):
        return self.raw("</g>")


def sticker_svg(draw):
    out = city.Svg(-HALF, -HALF, HALF, HALF)
    for drop, grow, opacity in SHADOW:
        layer = Layer(DARK, 2 * (BORDER + grow))
        draw(layer)
        out.add('<g transform="translate(0 %s)" opacity="%s">' % (fmt(-drop), fmt(opacity)))
        out.items += layer.items
        out.add("</g>")
    layer = Layer(WHITE, 2 * BORDER)
    draw(layer)
    out.items += layer.items
    layer = Layer()
    draw(layer)
    out.items += layer.items
    return out.text()


def eye(s, x, y, r, look=(0.0, -0.1)):
    """A big friendly eye: white, a dark pupil looking a little down, two glints."""
    s.circle(x, y, r, WHITE)
    s.circle(x + look[0] * r, y + look[1] * r, 0.68 * r, DARK)
    s.circle(x + (look[0] + 0.22) * r, y + (look[1] + 0.25) * r, 0.24 * r, WHITE)
    s.circle(x + (look[0] - 0.2) * r, y + (look[1] - 0.25) * r, 0.1 * r, WHITE)


def smile(s, x, y, w, h=None, width=0.05, color=DARK):
    h = w * 0.5 if h is None else h
    s.path(P("M", (x - w / 2, y), "Q", (x, y - h), (x + w / 2, y)), None, color, width)


def cheeks(s, x, y, r=0.09):
    s.ellipse(-x, y, r * 1.3, r, CHEEK, opacity=0.75)
    s.ellipse(x, y, r * 1.3, r, CHEEK, opacity=0.75)


def shine(s, x, y, rx, ry, rotation=0, opacity=0.55):
    s.ellipse(x, y, rx, ry, WHITE, opacity=opacity, rotation=rotation)


def wheel(s, x, y, r):
    s.circle(x, y, r, DARK)
    s.circle(x, y, r * 0.5, GREY_LIGHT)
    s.circle(x, y, r * 0.18, DARK)


# --- animals ----------------------------------------------------------------------------------

def fox(s):
    for k in (-1, 1):
        s.poly([(k * 0.82, 0.28), (k * 0.68, 0.98), (k * 0.18, 0.5)], FOX)
    head = [(-0.7, 0.52), (0, 0.6), (0.7, 0.52), (0.98, -0.05), (0.42, -0.5), (0, -0.72), (-0.42, -0.5),
            (-0.98, -0.05)]
    s.path(smooth_closed(head), FOX)
    s.details()
    for k in (-1, 1):
        s.poly([(k * 0.7, 0.42), (k * 0.64, 0.8), (k * 0.36, 0.5)], DARK, opacity=0.85)
    s.path(smooth_closed([(-0.98, -0.05), (-0.35, -0.05), (0, -0.25), (0.35, -0.05), (0.98, -0.05),
                          (0.42, -0.5), (0, -0.72), (-0.42, -0.5)]), CREAM)
    eye(s, -0.34, 0.12, 0.19)
    eye(s, 0.34, 0.12, 0.19)
    s.ellipse(0, -0.5, 0.13, 0.09, DARK)
    smile(s, -0.08, -0.62, 0.16, 0.06, 0.035)
    smile(s, 0.08, -0.62, 0.16, 0.06, 0.035)


def owl(s):
    for k in (-1, 1):
        s.poly([(k * 0.62, 0.55), (k * 0.72, 1.0), (k * 0.25, 0.72)], BROWN)
    for k in (-1, 1):
        s.ellipse(k * 0.78, -0.3, 0.16, 0.42, WOOD_DARK, rotation=k * 12)
        for dx in (-0.07, 0, 0.07):
            s.ellipse(k * 0.24 + dx, -0.9, 0.05, 0.07, ORANGE)
    s.path(smooth_closed([(-0.75, 0.75), (0.75, 0.75), (0.85, -0.2), (0.55, -0.88), (-0.55, -0.88),
                          (-0.85, -0.2)]), BROWN)
    s.details()
    s.path(smooth_closed([(-0.45, -0.05), (0.45, -0.05), (0.55, -0.5), (0.3, -0.82), (-0.3, -0.82),
                          (-0.55, -0.5)]), BROWN_LIGHT)
    for x, y in [(-0.2, -0.35), (0.2, -0.35), (0, -0.55), (-0.25, -0.62), (0.25, -0.62), (0, -0.22)]:
        s.path(P("M", (x - 0.07, y + 0.02), "Q", (x, y - 0.06), (x + 0.07, y + 0.02)), None, BROWN, 0.04)
    for k in (-1, 1):
        s.circle(k * 0.33, 0.32, 0.3, CREAM)
        s.circle(k * 0.33, 0.32, 0.3, None, GOLD, 0.08)
        eye(s, k * 0.33, 0.32, 0.2, (0.0, 0.0))
    s.poly([(-0.1, 0.15), (0.1, 0.15), (0, -0.05)], ORANGE)


def frog(s):
    for k in (-1, 1):
        s.circle(k * 0.42, 0.5, 0.32, GREEN)
    s.path(smooth_closed([(-0.9, 0.3), (0, 0.5), (0.9, 0.3), (0.95, -0.35), (0.5, -0.62), (-0.5, -0.62),
                          (-0.95, -0.35)]), GREEN)
    for k in (-1, 1):
        s.path(smooth_closed([(k * 0.35, -0.55), (k * 0.95, -0.62), (k * 1.0, -0.85), (k * 0.3, -0.82)]), GREEN)
        for dx in (0.0, 0.14, 0.28):
            s.circle(k * (0.62 + dx), -0.86, 0.06, LEAF_DARK)
    s.details()
    s.path(smooth_closed([(-0.55, -0.2), (0.55, -0.2), (0.62, -0.5), (0, -0.62), (-0.62, -0.5)]), LEAF_LIGHT)
    for k in (-1, 1):
        eye(s, k * 0.42, 0.52, 0.22)
    s.path(P("M", (-0.5, -0.02), "Q", (0, -0.3), (0.5, -0.02)), None, DARK, 0.06)
    cheeks(s, 0.62, -0.12, 0.1)
    s.circle(-0.06, 0.18, 0.025, LEAF_DARK)
    s.circle(0.06, 0.18, 0.025, LEAF_DARK)


def turtle(s):
    for x in (-0.62, 0.22):
        s.crect(x, -0.44, 0.28, 0.36, LEAF_LIGHT, rx=0.12)
    s.poly([(-0.9, -0.18), (-1.05, -0.3), (-0.86, -0.34)], LEAF_LIGHT)
    s.path(smooth_closed([(0.4, -0.2), (0.5, 0.2), (0.78, 0.5), (1.04, 0.3), (1.0, -0.05), (0.7, -0.22)]), LEAF_LIGHT)
    s.path(P("M", (-0.98, -0.28), "Q", (-0.92, 0.68), (-0.22, 0.68), "Q", (0.5, 0.68), (0.56, -0.28), "Z"), GREEN)
    s.details()
    s.crect(-0.21, -0.27, 1.62, 0.16, LEAF_DARK, rx=0.08)
    for x, y in [(-0.21, 0.24), (-0.62, 0.04), (0.2, 0.04), (-0.42, 0.46), (0.0, 0.46)]:
        s.poly([(x + 0.16 * math.cos(math.radians(a)), y + 0.14 * math.sin(math.radians(a)))
                for a in range(0, 360, 60)], LEAF_DARK, opacity=0.7)
    eye(s, 0.8, 0.24, 0.14)
    smile(s, 0.86, 0.0, 0.16, 0.05, 0.035)
    s.ellipse(0.66, 0.04, 0.07, 0.045, CHEEK, opacity=0.8)


def ladybug(s):
    for k in (-1, 1):
        s.path(P("M", (k * 0.12, 0.55), "Q", (k * 0.2, 0.9), (k * 0.42, 0.92)), None, DARK, 0.06)
        s.circle(k * 0.44, 0.92, 0.07, DARK)
        for y in (-0.05, -0.35, -0.6):
            s.line([(k * 0.6, y), (k * 0.92, y - 0.08)], DARK, 0.07)
    s.circle(0, 0.4, 0.38, DARK)
    s.path(smooth_closed([(-0.7, 0.25), (0, 0.35), (0.7, 0.25), (0.82, -0.3), (0.4, -0.85), (-0.4, -0.85),
                          (-0.82, -0.3)]), RED)
    s.details()
    s.line([(0, 0.3), (0, -0.84)], DARK, 0.05)
    for x, y, r in [(-0.4, 0.0, 0.13), (0.4, 0.0, 0.13), (-0.35, -0.45, 0.11), (0.35, -0.45, 0.11),
                    (-0.13, -0.25, 0.07), (0.13, -0.25, 0.07)]:
        s.circle(x, y, r, DARK)
    eye(s, -0.15, 0.5, 0.12)
    eye(s, 0.15, 0.5, 0.12)
    shine(s, -0.45, 0.12, 0.1, 0.05, 30)


def butterfly(s):
    for k in (-1, 1):
        s.path(P("M", (k * 0.05, 0.6), "Q", (k * 0.15, 0.95), (k * 0.35, 0.95)), None, DARK, 0.05)
        s.circle(k * 0.36, 0.95, 0.06, DARK)
        s.path(smooth_closed([(k * 0.08, 0.1), (k * 0.35, 0.85), (k * 1.0, 0.8), (k * 0.9, 0.15)]), PURPLE)
        s.path(smooth_closed([(k * 0.08, -0.05), (k * 0.85, -0.1), (k * 0.8, -0.8), (k * 0.25, -0.7)]), PINK)
    s.ellipse(0, 0.0, 0.12, 0.62, DARK)
    s.details()
    for k in (-1, 1):
        s.circle(k * 0.6, 0.5, 0.15, YELLOW)
        s.circle(k * 0.5, -0.38, 0.12, YELLOW)
        s.circle(k * 0.32, 0.3, 0.06, WHITE, opacity=0.8)
    eye(s, -0.055, 0.42, 0.06, (0, 0))
    eye(s, 0.055, 0.42, 0.06, (0, 0))


def whale(s):
    s.path(P("M", (-0.55, 0.0), "Q", (-0.85, 0.05), (-0.95, 0.45), "Q", (-0.8, 0.3), (-0.7, 0.35),
             "Q", (-0.72, 0.1), (-0.55, -0.2), "Z"), BLUE)
    s.path(P("M", (-0.7, -0.2), "Q", (-0.6, 0.45), (0.15, 0.45), "Q", (0.95, 0.45), (0.95, -0.15),
             "Q", (0.95, -0.6), (0.1, -0.6), "Q", (-0.45, -0.6), (-0.7, -0.2), "Z"), BLUE)
    for x in (-0.12, 0.18):
        s.path(P("M", (0.32, 0.48), "Q", (0.32 + x, 0.72), (0.32 + 1.6 * x, 0.92)), None, SKY, 0.09)
    s.circle(0.32, 0.62, 0.07, SKY)
    s.details()
    s.path(P("M", (-0.25, -0.32), "Q", (0.4, -0.2), (0.95, -0.15), "Q", (0.95, -0.6), (0.1, -0.6),
             "Q", (-0.25, -0.6), (-0.4, -0.45), "Z"), SKY)
    for x in (0.2, 0.4, 0.6):
        s.line([(x, -0.4), (x + 0.05, -0.52)], BLUE, 0.035)
    eye(s, 0.55, 0.05, 0.14)
    smile(s, 0.8, -0.16, 0.2, 0.06, 0.04)
    s.ellipse(0.78, -0.02, 0.08, 0.055, CHEEK, opacity=0.8)


def penguin(s):
    for k in (-1, 1):
        s.ellipse(k * 0.25, -0.9, 0.2, 0.09, ORANGE)
        s.ellipse(k * 0.62, -0.1, 0.14, 0.42, DARK, rotation=k * 20)
    s.path(smooth_closed([(-0.45, 0.85), (0.45, 0.85), (0.65, -0.2), (0.5, -0.85), (-0.5, -0.85),
                          (-0.65, -0.2)]), DARK)
    s.details()
    s.path(smooth_closed([(-0.28, 0.55), (0, 0.4), (0.28, 0.55), (0.45, 0.2), (0.45, -0.45), (0.3, -0.8),
                          (-0.3, -0.8), (-0.45, -0.45), (-0.45, 0.2)]), WHITE)
    eye(s, -0.2, 0.38, 0.13)
    eye(s, 0.2, 0.38, 0.13)
    s.poly([(-0.12, 0.22), (0.12, 0.22), (0, 0.05)], ORANGE)
    cheeks(s, 0.32, 0.16, 0.07)


def elephant(s):
    for k in (-1, 1):
        s.path(smooth_closed([(k * 0.35, 0.55), (k * 0.95, 0.7), (k * 1.02, 0.0), (k * 0.75, -0.35),
                              (k * 0.35, -0.1)]), GREY)
    s.circle(0, 0.18, 0.52, GREY)
    s.path(P("M", (-0.15, -0.05), "Q", (-0.22, -0.6), (0.1, -0.85), "Q", (0.4, -0.9), (0.42, -0.68),
             "Q", (0.2, -0.7), (0.17, -0.55), "Q", (0.15, -0.3), (0.15, -0.05), "Z"), GREY)
    s.details()
    for k in (-1, 1):
        s.path(smooth_closed([(k * 0.45, 0.45), (k * 0.82, 0.55), (k * 0.86, 0.05), (k * 0.68, -0.18),
                              (k * 0.45, 0.0)]), PINK, opacity=0.8)
        eye(s, k * 0.22, 0.3, 0.13)
    for y in (-0.3, -0.45, -0.6):
        s.line([(-0.17 + 0.03 * (y + 0.3), y), (0.13, y - 0.02)], GREY_LIGHT, 0.03)
    cheeks(s, 0.36, 0.05, 0.07)


def giraffe(s):
    for k in (-1, 1):
        s.line([(k * 0.18, 0.6), (k * 0.22, 0.88)], GOLD_DARK, 0.08)
        s.circle(k * 0.22, 0.9, 0.07, BROWN)
        s.ellipse(k * 0.45, 0.52, 0.18, 0.08, GOLD, rotation=k * -20)
    s.poly([(-0.32, 0.2), (0.18, 0.2), (0.28, -1.0), (-0.42, -1.0)], GOLD)
    s.path(smooth_closed([(-0.38, 0.7), (0.38, 0.7), (0.48, 0.15), (0.3, -0.2), (-0.3, -0.2),
                          (-0.48, 0.15)]), GOLD)
    s.details()
    s.path(smooth_closed([(-0.3, 0.05), (0.3, 0.05), (0.34, -0.18), (0, -0.28), (-0.34, -0.18)]), BROWN_LIGHT)
    s.circle(-0.1, -0.1, 0.035, BROWN)
    s.circle(0.1, -0.1, 0.035, BROWN)
    for x, y, r in [(-0.18, -0.45, 0.1), (0.08, -0.62, 0.09), (-0.2, -0.82, 0.08), (0.15, -0.9, 0.07),
                    (-0.02, -0.35, 0.06), (0.22, 0.58, 0.06), (-0.25, 0.55, 0.05)]:
        s.circle(x, y, r, BROWN, opacity=0.75)
    eye(s, -0.17, 0.32, 0.13)
    eye(s, 0.17, 0.32, 0.13)
    smile(s, 0, -0.18, 0.18, 0.05, 0.035)


def lion(s):
    s.poly(star_points(0.98, 0.8, 12, 90), ORANGE)
    s.circle(0, 0, 0.84, ORANGE)
    s.details()
    for k in (-1, 1):
        s.circle(k * 0.42, 0.42, 0.17, GOLD)
        s.circle(k * 0.42, 0.42, 0.09, PINK, opacity=0.8)
    s.circle(0, -0.02, 0.6, GOLD)
    s.ellipse(0, -0.28, 0.3, 0.2, CREAM)
    eye(s, -0.24, 0.1, 0.14)
    eye(s, 0.24, 0.1, 0.14)
    s.poly([(-0.1, -0.15), (0.1, -0.15), (0, -0.26)], BROWN)
    smile(s, -0.07, -0.32, 0.14, 0.05, 0.035)
    smile(s, 0.07, -0.32, 0.14, 0.05, 0.035)


def panda(s):
    for k in (-1, 1):
        s.circle(k * 0.6, 0.62, 0.26, DARK)
    s.path(smooth_closed([(-0.8, 0.55), (0.8, 0.55), (0.92, -0.3), (0.5, -0.78), (-0.5, -0.78),
                          (-0.92, -0.3)]), WHITE)
    s.details()
    for k in (-1, 1):
        s.ellipse(k * 0.32, 0.05, 0.22, 0.3, DARK, rotation=k * -35)
        eye(s, k * 0.3, 0.07, 0.12, (0, 0))
    s.ellipse(0, -0.28, 0.12, 0.08, DARK)
    smile(s, -0.07, -0.42, 0.14, 0.05, 0.035)
    smile(s, 0.07, -0.42, 0.14, 0.05, 0.035)
    cheeks(s, 0.55, -0.3, 0.08)


# --- fruit ------------------------------------------------------------------------------------

def seeds(s, spots, color, r=0.035):
    for x, y in spots:
        s.ellipse(x, y, r * 0.7, r, color)


def strawberry(s):
    s.path(smooth_closed([(-0.55, 0.62), (0.55, 0.62), (0.82, 0.3), (0.55, -0.4), (0, -0.92), (-0.55, -0.4),
                          (-0.82, 0.3)]), RED)
    s.poly(star_points(0.5, 0.18, 6, 90, 0, 0.62), LEAF)
    s.crect(0, 0.92, 0.08, 0.2, LEAF_DARK, rx=0.04)
    s.details()
    seeds(s, [(-0.4, 0.25), (0, 0.3), (0.4, 0.25), (-0.2, 0.0), (0.2, 0.0), (-0.45, -0.1), (0.45, -0.1),
              (0, -0.25), (-0.22, -0.45), (0.22, -0.45), (0, -0.65)], YELLOW, 0.045)
    shine(s, -0.48, 0.28, 0.14, 0.07, 60)


def banana(s):
    s.path(P("M", (-0.85, 0.45), "Q", (-0.45, -0.85), (0.75, -0.45), "Q", (0.95, -0.3), (0.9, -0.1),
             "Q", (-0.25, -0.45), (-0.6, 0.55), "Z"), YELLOW)
    s.crect(-0.73, 0.58, 0.12, 0.22, BROWN, rx=0.05, rotation=-20)
    s.details()
    s.path(P("M", (-0.8, 0.35), "Q", (-0.4, -0.6), (0.7, -0.4)), None, GOLD_DARK, 0.05)
    s.circle(0.9, -0.2, 0.05, BROWN)
    shine(s, -0.45, 0.0, 0.05, 0.2, -25)


def cherry(s):
    s.path(P("M", (-0.45, -0.3), "Q", (-0.3, 0.4), (0.1, 0.85)), None, LEAF_DARK, 0.08)
    s.path(P("M", (0.45, -0.4), "Q", (0.4, 0.4), (0.1, 0.85)), None, LEAF_DARK, 0.08)
    s.path(smooth_closed([(0.1, 0.85), (0.45, 1.02), (0.85, 0.75), (0.45, 0.62)]), LEAF)
    s.circle(-0.45, -0.45, 0.42, RED)
    s.circle(0.45, -0.52, 0.42, RED)
    s.details()
    s.line([(0.15, 0.83), (0.75, 0.78)], LEAF_DARK, 0.03)
    shine(s, -0.6, -0.3, 0.12, 0.07, 40)
    shine(s, 0.3, -0.37, 0.12, 0.07, 40)


def pear(s):
    s.path(smooth_closed([(-0.15, 0.72), (0.15, 0.72), (0.3, 0.2), (0.7, -0.25), (0.55, -0.85), (-0.55, -0.85),
                          (-0.7, -0.25), (-0.3, 0.2)]), LEAF_LIGHT)
    s.path(P("M", (0, 0.55), "Q", (0.02, 0.8), (0.12, 0.95)), None, BROWN, 0.08)
    s.path(smooth_closed([(0.08, 0.78), (0.35, 0.98), (0.65, 0.85), (0.35, 0.72)]), LEAF)
    s.details()
    s.path(smooth_closed([(0.3, -0.2), (0.5, -0.35), (0.45, -0.7), (0.15, -0.75)]), LEAF, opacity=0.6)
    shine(s, -0.35, -0.25, 0.09, 0.2, -20)
    for x, y in [(-0.1, 0.1), (0.2, -0.1), (-0.25, -0.55), (0.1, -0.45)]:
        s.circle(x, y, 0.022, LEAF_DARK)


def watermelon(s):
    rim = arc_points(0, 0.35, 1.0, 1.0, 180, 360, 24)
    s.poly(rim, LEAF_DARK)
    s.details()
    s.poly(arc_points(0, 0.35, 0.9, 0.9, 180, 360, 24), LEAF_LIGHT)
    s.poly(arc_points(0, 0.35, 0.82, 0.82, 180, 360, 24), RED)
    for x, y in [(-0.5, 0.12), (-0.2, 0.12), (0.1, 0.12), (0.4, 0.12), (-0.35, -0.15), (0.25, -0.15),
                 (-0.05, -0.15), (-0.15, -0.42), (0.15, -0.42)]:
        s.ellipse(x, y, 0.04, 0.065, DARK)
    s.crect(0, 0.33, 1.9, 0.04, RED)
    shine(s, -0.5, 0.28, 0.2, 0.03)


def orange(s):
    s.circle(0, -0.1, 0.85, ORANGE)
    s.path(smooth_closed([(0.0, 0.72), (0.35, 1.0), (0.75, 0.85), (0.4, 0.65)]), LEAF)
    s.crect(0, 0.75, 0.08, 0.14, BROWN, rx=0.04)
    s.details()
    for x, y in [(-0.3, 0.3), (0.3, 0.25), (0.45, -0.2), (-0.5, -0.3), (0.1, -0.55), (-0.1, 0.0), (0.25, -0.6),
                 (-0.3, -0.65), (0.55, 0.2)]:
        s.circle(x, y, 0.03, GOLD_DARK, opacity=0.6)
    s.line([(0.1, 0.72), (0.6, 0.84)], LEAF_DARK, 0.03)
    shine(s, -0.45, 0.2, 0.17, 0.09, 40)


def grapes(s):
    berries = [(x, y + 0.1) for x, y in [(-0.5, 0.32), (0, 0.35), (0.5, 0.32), (-0.27, 0.02), (0.27, 0.02),
                                           (-0.54, 0.0), (0.54, 0.0), (0, -0.3), (-0.26, -0.55), (0.26, -0.55),
                                           (-0.3, -0.28), (0.3, -0.28), (0, -0.78)]]
    s.path(P("M", (0, 0.6), "Q", (0.05, 0.8), (-0.1, 1.0)), None, BROWN, 0.09)
    s.path(smooth_closed([(0.02, 0.68), (0.4, 1.0), (0.9, 0.82), (0.5, 0.58)]), LEAF)
    for x, y in berries:
        s.circle(x, y, 0.26, PURPLE)
    s.details()
    for x, y in sorted(berries, key=lambda b: b[1]):  # the top of the bunch in front
        s.circle(x, y, 0.26, mix_color(PURPLE, DARK, 0.3))
        s.circle(x - 0.015, y + 0.015, 0.235, PURPLE)
        shine(s, x - 0.09, y + 0.09, 0.06, 0.04, 35, 0.7)


def inside_ellipse(point, direction, cx, cy, rx, ry):
    """The part of the line through `point` along `direction` that lies inside an ellipse."""
    (px, py), (dx, dy) = point, direction
    ux, uy, vx, vy = (px - cx) / rx, (py - cy) / ry, dx / rx, dy / ry
    a, b, c = vx * vx + vy * vy, 2 * (ux * vx + uy * vy), ux * ux + uy * uy - 1
    root = math.sqrt(max(0.0, b * b - 4 * a * c))
    return [(px + dx * t, py + dy * t) for t in ((-b - root) / (2 * a), (-b + root) / (2 * a))]


def pineapple(s):
    for a, l in [(0, 0.62), (-28, 0.55), (28, 0.55), (-55, 0.45), (55, 0.45)]:
        s.turned(a, 0, 0.35)
        s.path(P("M", (-0.12, 0.35), "Q", (-0.08, 0.35 + l * 0.7), (0, 0.35 + l), "Q", (0.08, 0.35 + l * 0.7),
                 (0.12, 0.35), "Z"), LEAF if a else LEAF_DARK)
        s.end()
    s.ellipse(0, -0.3, 0.62, 0.7, GOLD)
    s.details()
    for d in (-0.9, -0.6, -0.3, 0.0, 0.3, 0.6, 0.9):
        for slope in (1, -1):
            s.line(inside_ellipse((d, -0.3), (1, slope), 0, -0.3, 0.58, 0.64), GOLD_DARK, 0.04, opacity=0.8)
    shine(s, -0.3, -0.1, 0.06, 0.25, -15)


# --- toys -------------------------------------------------------------------------------------

def teddy(s):
    for k in (-1, 1):
        s.circle(k * 0.42, 0.78, 0.2, BROWN)
        s.ellipse(k * 0.62, -0.3, 0.18, 0.28, BROWN, rotation=k * 30)
        s.circle(k * 0.36, -0.75, 0.22, BROWN)
    s.ellipse(0, -0.45, 0.5, 0.45, BROWN)
    s.circle(0, 0.38, 0.5, BROWN)
    s.details()
    for k in (-1, 1):
        s.circle(k * 0.42, 0.78, 0.1, BROWN_LIGHT)
        s.circle(k * 0.36, -0.78, 0.12, BROWN_LIGHT)
    s.ellipse(0, -0.5, 0.3, 0.26, BROWN_LIGHT)
    s.ellipse(0, 0.2, 0.22, 0.16, BROWN_LIGHT)
    s.ellipse(0, 0.27, 0.08, 0.055, DARK)
    smile(s, 0, 0.17, 0.14, 0.05, 0.035)
    eye(s, -0.2, 0.5, 0.1)
    eye(s, 0.2, 0.5, 0.1)
    s.poly([(-0.22, 0.05), (0, -0.02), (0.22, 0.05), (0.22, -0.13), (0, -0.06), (-0.22, -0.13)], RED)
    s.circle(0, -0.04, 0.06, RED)


def ball(s):
    s.circle(0, 0, 0.92, WHITE)
    s.details()
    r = 0.92

    def meridian(longitude, downward):
        ys = [r * math.cos(math.pi * i / 16) for i in range(17)]
        pts = [(r * math.sqrt(max(0.0, 1 - (y / r) ** 2)) * math.sin(math.radians(longitude)), y) for y in ys]
        return pts if downward else pts[::-1]

    s.turned(-20)
    for (a, b), c in zip([(-90, -54), (-54, -18), (18, 54), (54, 90)], [RED, YELLOW, BLUE, GREEN]):
        s.poly(meridian(a, True) + meridian(b, False), c)
    s.ellipse(0, 0.86, 0.14, 0.05, mix_color(WHITE, DARK, 0.12))
    s.end()
    s.circle(0, 0, r, None, mix_color(WHITE, DARK, 0.1), 0.02)
    shine(s, -0.4, 0.42, 0.2, 0.1, 45)


def kite(s):
    cx, cy = -0.12, 0.32
    top, right, bottom, left = (cx, 1.0), (cx + 0.6, cy), (cx, -0.45), (cx - 0.6, cy)
    s.path(P("M", bottom, "Q", (0.5, -0.5), (0.38, -0.7), "Q", (0.22, -0.92), (0.75, -0.92)), None, DARK, 0.045)
    for x, y, c in [(0.36, -0.6, RED), (0.42, -0.88, GREEN)]:
        s.poly([(x - 0.17, y + 0.1), (x, y), (x - 0.17, y - 0.1)], c)
        s.poly([(x + 0.17, y + 0.1), (x, y), (x + 0.17, y - 0.1)], c)
        s.circle(x, y, 0.045, c)
    s.poly([top, right, bottom, left], YELLOW)
    s.details()
    middle = (cx, cy)
    s.poly([top, right, middle], RED)
    s.poly([bottom, left, middle], RED)
    s.poly([top, left, middle], BLUE)
    s.poly([bottom, right, middle], BLUE)
    s.line([top, bottom], WOOD_DARK, 0.035)
    s.line([left, right], WOOD_DARK, 0.035)
    eye(s, cx - 0.16, cy + 0.13, 0.09)
    eye(s, cx + 0.16, cy + 0.13, 0.09)
    smile(s, cx, cy - 0.09, 0.16, 0.06, 0.035)


def yoyo(s):
    s.line([(0.05, 0.1), (0.05, 0.8)], DARK, 0.04)
    s.circle(0.05, 0.92, 0.12, None, DARK, 0.05)
    s.circle(0, -0.15, 0.78, RED)
    s.details()
    s.circle(0, -0.15, 0.58, mix_color(RED, WHITE, 0.25))
    s.poly(star_points(0.34, 0.15, 5, 90, 0, -0.15), YELLOW)
    s.circle(0, -0.15, 0.08, DARK)
    shine(s, -0.42, 0.22, 0.15, 0.07, 40)


def duck(s):
    s.path(smooth_closed([(-0.95, 0.05), (-0.6, -0.05), (-0.2, 0.05), (0.1, -0.15), (0.5, 0.1),
                          (0.9, -0.1), (0.7, -0.8), (-0.6, -0.8), (-0.9, -0.4)]), YELLOW)
    s.circle(0.3, 0.35, 0.45, YELLOW)
    s.path(smooth_closed([(0.62, 0.38), (1.02, 0.32), (1.0, 0.12), (0.6, 0.12)]), ORANGE)
    s.details()
    s.path(smooth_closed([(-0.55, -0.2), (-0.1, -0.05), (0.2, -0.3), (-0.1, -0.6), (-0.5, -0.55)]), GOLD)
    eye(s, 0.42, 0.48, 0.13)
    s.ellipse(0.22, 0.2, 0.09, 0.06, CHEEK, opacity=0.8)
    shine(s, 0.1, 0.62, 0.12, 0.06, 30)


def blocks(s):
    def cube(x, y, w, c, sign):
        d = 0.16 * w / 0.8
        s.poly([(x - w / 2, y + w / 2), (x - w / 2 + d, y + w / 2 + d), (x + w / 2 + d, y + w / 2 + d),
                (x + w / 2 + d, y - w / 2 + d), (x + w / 2, y - w / 2), (x - w / 2, y - w / 2)], c)
        if s.outline:
            return
        s.poly([(x - w / 2, y + w / 2), (x - w / 2 + d, y + w / 2 + d), (x + w / 2 + d, y + w / 2 + d),
                (x + w / 2, y + w / 2)], mix_color(c, WHITE, 0.35))
        s.poly([(x + w / 2, y + w / 2), (x + w / 2 + d, y + w / 2 + d), (x + w / 2 + d, y - w / 2 + d),
                (x + w / 2, y - w / 2)], mix_color(c, DARK, 0.25))
        m = w * 0.3
        if sign == "star":
            s.poly(star_points(m, m * 0.45, 5, 90, x, y), WHITE)
        elif sign == "heart":
            s.path(P("M", (x, y - m), "C", (x - 1.6 * m, y + 0.2 * m), (x - 0.6 * m, y + 1.2 * m), (x, y + 0.45 * m),
                     "C", (x + 0.6 * m, y + 1.2 * m), (x + 1.6 * m, y + 0.2 * m), (x, y - m), "Z"), WHITE)
        else:
            s.poly([(x - m, y - 0.8 * m), (x + m, y - 0.8 * m), (x, y + m)], WHITE)

    cube(-0.45, -0.5, 0.8, BLUE, "star")
    cube(0.43, -0.5, 0.8, RED, "heart")
    cube(0.0, 0.35, 0.8, GREEN, "tri")


def robot(s):
    s.line([(0, 0.62), (0, 0.88)], GREY, 0.06)
    s.circle(0, 0.92, 0.09, RED)
    for k in (-1, 1):
        s.crect(k * 0.72, 0.28, 0.14, 0.28, GREY, rx=0.06)
        s.crect(k * 0.72, -0.48, 0.16, 0.42, GREY, rx=0.08)
        s.crect(k * 0.22, -0.85, 0.22, 0.18, GREY, rx=0.06)
    s.crect(0, 0.28, 1.3, 0.72, GREY_LIGHT, rx=0.2)
    s.crect(0, -0.45, 0.9, 0.64, BLUE, rx=0.14)
    s.details()
    for k in (-1, 1):
        s.circle(k * 0.3, 0.33, 0.18, WHITE)
        s.circle(k * 0.3, 0.33, 0.1, DARK)
        s.circle(k * 0.3 + 0.035, 0.37, 0.035, WHITE)
    s.crect(0, 0.06, 0.44, 0.1, DARK, rx=0.05)
    for x in (-0.1, 0.0, 0.1):
        s.line([(x, 0.02), (x, 0.1)], GREY_LIGHT, 0.02)
    s.crect(0, -0.42, 0.5, 0.3, mix_color(BLUE, WHITE, 0.4), rx=0.08)
    for x, c in [(-0.13, RED), (0.0, YELLOW), (0.13, GREEN)]:
        s.circle(x, -0.42, 0.05, c)
    cheeks(s, 0.5, 0.12, 0.06)


def top(s):
    s.crect(0, 0.68, 0.14, 0.36, WOOD_DARK, rx=0.06)
    s.path(smooth_closed([(-0.1, 0.62), (0.1, 0.62), (0.85, 0.2), (0.7, -0.1), (0.05, -0.88), (-0.05, -0.88),
                          (-0.7, -0.1), (-0.85, 0.2)]), PURPLE)
    s.details()
    s.path(P("M", (-0.84, 0.08), "Q", (0, -0.15), (0.84, 0.08), "L", (0.72, -0.08), "Q", (0, -0.3),
             (-0.72, -0.08), "Z"), YELLOW)
    s.path(P("M", (-0.55, 0.42), "Q", (0, 0.28), (0.55, 0.42), "L", (0.4, 0.5), "Q", (0, 0.4),
             (-0.4, 0.5), "Z"), PINK)
    s.path(P("M", (-0.45, -0.42), "Q", (0, -0.6), (0.45, -0.42), "L", (0.3, -0.6), "Q", (0, -0.7),
             (-0.3, -0.6), "Z"), SKY)
    shine(s, -0.45, 0.2, 0.15, 0.06, 20)


# --- vehicles ---------------------------------------------------------------------------------

def car(s):
    s.path(smooth_closed([(-0.95, -0.05), (-0.6, 0.05), (-0.4, 0.5), (0.35, 0.5), (0.6, 0.05), (0.98, -0.02),
                          (0.98, -0.45), (-0.95, -0.45)]), RED)
    for x in (-0.52, 0.52):
        s.circle(x, -0.45, 0.25, DARK)
    s.details()
    s.path(smooth_closed([(-0.45, 0.05), (-0.32, 0.4), (-0.05, 0.4), (-0.05, 0.05)]), SKY)
    s.path(smooth_closed([(0.05, 0.05), (0.05, 0.4), (0.28, 0.4), (0.46, 0.05)]), SKY)
    for x in (-0.52, 0.52):
        wheel(s, x, -0.45, 0.25)
    s.crect(0.88, -0.12, 0.14, 0.1, YELLOW, rx=0.04)
    s.crect(0.05, -0.12, 0.18, 0.04, DARK, rx=0.02, opacity=0.5)
    shine(s, -0.6, -0.12, 0.15, 0.04)


def bus(s):
    s.crect(0, 0.05, 1.95, 0.95, YELLOW, rx=0.18)
    for x in (-0.55, 0.55):
        s.circle(x, -0.45, 0.22, DARK)
    s.details()
    for x in (-0.68, -0.32, 0.04):
        s.crect(x, 0.25, 0.28, 0.3, SKY, rx=0.06)
    s.crect(0.58, 0.02, 0.3, 0.66, SKY, rx=0.06)
    s.line([(0.58, -0.28), (0.58, 0.32)], YELLOW, 0.03)
    s.crect(-0.2, -0.2, 1.5, 0.08, ORANGE, rx=0.03)
    s.crect(0.92, -0.3, 0.1, 0.1, RED, rx=0.03)
    s.crect(-0.92, -0.3, 0.1, 0.1, RED, rx=0.03)
    for x in (-0.55, 0.55):
        wheel(s, x, -0.45, 0.22)


def train(s):
    for x, y, r in [(0.35, 0.75, 0.13), (0.55, 0.88, 0.1), (0.1, 0.85, 0.09)]:
        s.circle(x, y, r, GREY_LIGHT)
    s.crect(0.35, 0.45, 0.2, 0.32, DARK, rx=0.04)
    s.crect(-0.5, 0.15, 0.7, 0.8, RED, rx=0.08)
    s.crect(-0.5, 0.58, 0.86, 0.12, DARK, rx=0.05)
    s.crect(0.2, -0.05, 0.92, 0.5, BLUE, rx=0.12)
    s.crect(-0.05, -0.4, 1.9, 0.25, DARK, rx=0.06)
    s.poly([(0.78, -0.25), (1.0, -0.55), (0.7, -0.55)], RED)
    for x, r in [(-0.55, 0.27), (0.05, 0.2), (0.5, 0.2)]:
        s.circle(x, -0.5, r, DARK)
    s.details()
    s.crect(-0.5, 0.28, 0.36, 0.26, SKY, rx=0.05)
    s.crect(0.2, 0.12, 0.92, 0.06, YELLOW, rx=0.03)
    s.circle(0.62, 0.06, 0.09, YELLOW)
    for x, r in [(-0.55, 0.27), (0.05, 0.2), (0.5, 0.2)]:
        s.circle(x, -0.5, r * 0.72, RED)
        s.circle(x, -0.5, r * 0.25, DARK)
    s.line([(-0.55, -0.5), (0.5, -0.5)], GREY_LIGHT, 0.05)


def plane(s):
    s.path(smooth_closed([(-0.95, 0.1), (-0.7, 0.22), (0.7, 0.22), (1.0, 0.0), (0.7, -0.22), (-0.8, -0.15)]), WHITE)
    s.poly([(-0.95, 0.1), (-0.85, 0.65), (-0.65, 0.65), (-0.5, 0.15)], RED)
    s.poly([(-0.1, 0.0), (0.25, 0.0), (-0.2, -0.75), (-0.4, -0.75)], BLUE)
    s.poly([(-0.05, 0.1), (0.25, 0.1), (-0.1, 0.6), (-0.3, 0.6)], mix_color(BLUE, WHITE, 0.3))
    s.details()
    for x in (-0.4, -0.15, 0.1, 0.35):
        s.circle(x, 0.06, 0.07, SKY)
    s.path(P("M", (0.72, 0.2), "Q", (0.9, 0.15), (0.97, 0.02), "L", (0.72, 0.02), "Z"), SKY)
    s.path(smooth_closed([(-0.85, -0.02), (0.9, -0.02), (0.7, -0.2), (-0.78, -0.14)]), mix_color(WHITE, GREY, 0.25))
    s.crect(-0.1, -0.02, 1.5, 0.05, RED, rx=0.02)


def boat(s):
    s.path(P("M", (-0.95, -0.35), "L", (0.95, -0.35), "Q", (0.75, -0.85), (0.5, -0.85), "L", (-0.55, -0.85),
             "Q", (-0.8, -0.85), (-0.95, -0.35), "Z"), RED)
    s.crect(0.0, 0.25, 0.07, 1.2, WOOD_DARK)
    s.poly([(0.06, 0.82), (0.06, -0.22), (0.8, -0.22)], WHITE)
    s.poly([(-0.06, 0.68), (-0.06, -0.22), (-0.68, -0.22)], YELLOW)
    s.poly([(0.04, 0.85), (0.04, 1.0), (0.34, 0.92)], BLUE)
    s.path(P("M", (-0.95, -0.8), "Q", (-0.72, -0.65), (-0.48, -0.8), "Q", (-0.24, -0.95), (0, -0.8),
             "Q", (0.24, -0.65), (0.48, -0.8), "Q", (0.72, -0.95), (0.95, -0.8), "L", (0.95, -0.95),
             "L", (-0.95, -0.95), "Z"), BLUE)
    s.details()
    s.crect(0, -0.5, 1.7, 0.08, WHITE, rx=0.04)
    for x in (-0.45, -0.05, 0.35):
        s.circle(x, -0.67, 0.06, SKY)


def rocket(s):
    s.turned(-35)
    s.path(smooth_closed([(-0.18, -0.62), (0, -1.0), (0.18, -0.62)]), ORANGE)
    s.path(P("M", (-0.22, -0.58), "L", (-0.5, -0.75), "L", (-0.44, -0.25), "L", (-0.3, -0.15), "Z"), RED)
    s.path(P("M", (0.22, -0.58), "L", (0.5, -0.75), "L", (0.44, -0.25), "L", (0.3, -0.15), "Z"), RED)
    s.path(P("M", (0, 1.0), "Q", (0.45, 0.55), (0.33, -0.6), "L", (-0.33, -0.6), "Q", (-0.45, 0.55), (0, 1.0),
             "Z"), WHITE)
    s.details()
    s.path(smooth_closed([(-0.1, -0.62), (0, -0.85), (0.1, -0.62)]), YELLOW)
    s.path(P("M", (0, 1.0), "Q", (0.28, 0.75), (0.34, 0.5), "L", (-0.34, 0.5), "Q", (-0.28, 0.75), (0, 1.0),
             "Z"), RED)
    s.circle(0, 0.12, 0.2, BLUE)
    s.circle(0, 0.12, 0.13, SKY)
    s.crect(0, -0.58, 0.66, 0.08, GREY_LIGHT, rx=0.03)
    s.crect(0, -0.72, 0.05, 0.3, RED, rx=0.025)
    s.end()


# --- instruments ------------------------------------------------------------------------------

def drum(s):
    s.line([(-0.55, 0.95), (0.15, 0.35)], WOOD, 0.08)
    s.line([(0.55, 0.95), (-0.15, 0.35)], WOOD, 0.08)
    s.circle(-0.55, 0.95, 0.09, WOOD_DARK)
    s.circle(0.55, 0.95, 0.09, WOOD_DARK)
    s.path(P("M", (-0.85, 0.25), "L", (-0.85, -0.55), "Q", (0, -0.95), (0.85, -0.55), "L", (0.85, 0.25), "Z"), RED)
    s.ellipse(0, 0.25, 0.85, 0.3, CREAM)
    s.details()
    s.path(P("M", (-0.85, -0.45), "Q", (0, -0.85), (0.85, -0.45), "L", (0.85, -0.55), "Q", (0, -0.95),
             (-0.85, -0.55), "Z"), GOLD)
    s.path(P("M", (-0.85, 0.15), "Q", (0, -0.25), (0.85, 0.15), "L", (0.85, 0.25), "Q", (0, -0.15),
             (-0.85, 0.25), "Z"), GOLD)
    zig = []
    for i in range(7):
        x = -0.75 + i * 0.25
        y = -0.05 - 0.22 * (1 - (x / 0.85) ** 2) if i % 2 == 0 else -0.52 - 0.25 * (1 - (x / 0.85) ** 2)
        zig.append((x, y + 0.05))
    s.line(zig, WHITE, 0.05)
    s.ellipse(0, 0.25, 0.85, 0.3, None, GOLD, 0.06)
    s.line([(-0.55, 0.95), (0.15, 0.35)], WOOD, 0.08)
    s.line([(0.55, 0.95), (-0.15, 0.35)], WOOD, 0.08)
    s.circle(0.15, 0.35, 0.07, WOOD_DARK)
    s.circle(-0.15, 0.35, 0.07, WOOD_DARK)


def trumpet(s):
    s.turned(15)
    s.path(P("M", (0.35, 0.06), "L", (0.6, 0.1), "Q", (0.85, 0.25), (0.98, 0.42), "L", (0.98, -0.42),
             "Q", (0.85, -0.25), (0.6, -0.1), "L", (0.35, -0.06), "Z"), GOLD)
    s.crect(-0.2, 0.0, 1.15, 0.14, GOLD, rx=0.05)
    s.crect(-0.85, 0.0, 0.16, 0.22, GOLD_DARK, rx=0.06)
    s.path(P("M", (-0.5, -0.05), "L", (-0.5, -0.38), "Q", (-0.5, -0.5), (-0.35, -0.5), "L", (0.35, -0.5),
             "Q", (0.5, -0.5), (0.5, -0.38), "L", (0.5, -0.05)), None, GOLD, 0.12)
    for x in (-0.25, 0.0, 0.25):
        s.crect(x, 0.22, 0.12, 0.34, GOLD_DARK, rx=0.04)
        s.crect(x, 0.42, 0.2, 0.08, GOLD, rx=0.04)
    s.details()
    s.ellipse(0.98, 0.0, 0.06, 0.4, GOLD_DARK)
    s.line([(-0.7, 0.03), (0.6, 0.05)], WHITE, 0.03, opacity=0.6)
    s.path(P("M", (0.62, 0.08), "Q", (0.82, 0.2), (0.92, 0.32)), None, WHITE, 0.03, opacity=0.6)
    s.end()


def guitar(s):
    s.turned(-40)
    s.crect(0, 0.45, 0.16, 0.8, WOOD_DARK, rx=0.04)
    s.crect(0, 0.95, 0.26, 0.24, WOOD_DARK, rx=0.07)
    s.path(smooth_closed([(-0.32, 0.1), (0.32, 0.1), (0.35, -0.12), (0.5, -0.35), (0.5, -0.75), (0.2, -0.98),
                          (-0.2, -0.98), (-0.5, -0.75), (-0.5, -0.35), (-0.35, -0.12)]), ORANGE)
    s.details()
    s.circle(0, -0.33, 0.14, DARK)
    s.crect(0, -0.7, 0.3, 0.07, WOOD_DARK, rx=0.03)
    for k in (-1, 1):
        for y in (0.9, 1.0):
            s.circle(k * 0.16, y, 0.035, GOLD)
    for x in (-0.045, -0.015, 0.015, 0.045):
        s.line([(x, 0.92), (x, -0.7)], CREAM, 0.012)
    for y in (0.7, 0.5, 0.3, 0.15):
        s.line([(-0.08, y), (0.08, y)], GOLD, 0.015)
    shine(s, -0.3, -0.55, 0.07, 0.16, 0, 0.4)
    s.end()


def xylophone(s):
    s.line([(-0.9, 0.3), (0.9, 0.0)], WOOD_DARK, 0.1)
    s.line([(-0.9, -0.55), (0.9, -0.3)], WOOD_DARK, 0.1)
    colors = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
    for i, c in enumerate(colors):
        x = -0.75 + i * 0.3
        top_y, bottom_y = 0.5 - i * 0.065, -0.75 + i * 0.06
        s.crect(x, (top_y + bottom_y) / 2, 0.24, top_y - bottom_y, c, rx=0.06)
    for k, (x, y) in enumerate([(0.1, 0.95), (0.75, 0.78)]):
        s.line([(x, y), (x - 0.28 + 0.1 * k, y - 0.5)], WOOD, 0.05)
        s.circle(x, y, 0.1, PINK)
    s.details()
    for i in range(6):
        x = -0.75 + i * 0.3
        top_y, bottom_y = 0.5 - i * 0.065, -0.75 + i * 0.06
        s.circle(x, top_y - 0.17, 0.03, GREY_LIGHT)
        s.circle(x, bottom_y + 0.16, 0.03, GREY_LIGHT)
        shine(s, x - 0.05, (top_y + bottom_y) / 2, 0.025, (top_y - bottom_y) * 0.3, 0, 0.4)


def maracas(s):
    for k, c, stripe in ((-1, RED, YELLOW), (1, GREEN, PINK)):
        s.turned(k * -28, 0, -0.9)
        s.crect(0, -0.55, 0.14, 0.65, WOOD, rx=0.06)
        s.ellipse(0, 0.3, 0.38, 0.5, c)
        s.end()
    s.details()
    for k, c, stripe in ((-1, RED, YELLOW), (1, GREEN, PINK)):
        s.turned(k * -28, 0, -0.9)
        s.path(P("M", (-0.37, 0.25), "Q", (0, 0.1), (0.37, 0.25), "L", (0.37, 0.4), "Q", (0, 0.25), (-0.37, 0.4),
                 "Z"), stripe)
        for x in (-0.18, 0.0, 0.18):
            s.circle(x, 0.58, 0.04, WHITE)
        shine(s, -0.15, 0.5, 0.06, 0.14, 0, 0.5)
        s.crect(0, -0.85, 0.16, 0.08, WOOD_DARK, rx=0.04)
        s.end()


def tambourine(s):
    for k in (-1, 1):
        s.path(P("M", (k * 0.12, -0.7), "Q", (k * 0.42, -0.82), (k * 0.34, -0.94)), None, PINK if k < 0 else SKY,
               0.08)
    s.circle(0, 0, 0.85, WOOD)
    s.details()
    s.circle(0, 0, 0.68, CREAM)
    for i in range(6):
        a = math.radians(90 + i * 60)
        x, y = 0.77 * math.cos(a), 0.77 * math.sin(a)
        s.crect(x, y, 0.3, 0.2, WOOD_DARK, rx=0.05, rotation=math.degrees(a) + 90)
        s.circle(x, y, 0.1, GOLD)
        s.circle(x, y, 0.04, GOLD_DARK)
    s.poly(star_points(0.3, 0.14, 5, 90, 0, 0), RED, opacity=0.8)
    shine(s, -0.35, 0.35, 0.16, 0.06, 45, 0.6)


STICKERS = [
    ("animals", [(fox, "a fox's face with pointed ears and a cream muzzle"),
                 (owl, "a brown owl with ear tufts, ringed eyes and an orange beak"),
                 (frog, "a green frog with eyes on top and a wide smile"),
                 (turtle, "a turtle from the side, its green shell in hexagons"),
                 (ladybug, "a red ladybug with black spots, seen from above"),
                 (butterfly, "a butterfly with purple and pink wings and yellow spots"),
                 (whale, "a blue whale with a spout and a pale belly"),
                 (penguin, "a penguin, black with a white front and orange feet"),
                 (elephant, "an elephant's face with big ears and a curled trunk"),
                 (giraffe, "a giraffe's head and neck with brown patches"),
                 (lion, "a lion's face in a round orange mane"),
                 (panda, "a panda's face with black ears and eye patches")]),
    ("fruit", [(strawberry, "a red strawberry with yellow seeds and a green crown"),
               (banana, "a curved yellow banana"),
               (cherry, "two red cherries on stems with a leaf"),
               (pear, "a green pear with a stem and a leaf"),
               (watermelon, "a half-round slice of watermelon with black seeds"),
               (orange, "an orange with a leaf"),
               (grapes, "a bunch of purple grapes with a leaf"),
               (pineapple, "a pineapple with a spiky green crown")]),
    ("toys", [(teddy, "a brown teddy bear sitting, with a red bow"),
              (ball, "a beach ball in six colours"),
              (kite, "a diamond kite with a smile and a tail of bows"),
              (yoyo, "a red yo-yo with a star on a string"),
              (duck, "a yellow rubber duck"),
              (blocks, "three toy blocks stacked, with a star, a heart and a triangle"),
              (robot, "a friendly toy robot with an antenna"),
              (top, "a purple spinning top with stripes")]),
    ("vehicles", [(car, "a small red car from the side"),
                  (bus, "a yellow bus with windows and a door"),
                  (train, "a steam engine puffing smoke"),
                  (plane, "a white plane with a red tail and blue wings"),
                  (boat, "a sailing boat with white and yellow sails on a wave"),
                  (rocket, "a white rocket with red fins, flying up with a flame")]),
    ("instruments", [(drum, "a red drum with two sticks"),
                     (trumpet, "a golden trumpet"),
                     (guitar, "an orange guitar"),
                     (xylophone, "a xylophone with six rainbow bars and two mallets"),
                     (maracas, "two maracas, red and green, crossed"),
                     (tambourine, "a tambourine with golden jingles and ribbons")]),
]


# --- sounds -------------------------------------------------------------------------------------
# Each built from the game's own synthesis helpers and levelled by its writer, so a sticker's
# sound is as loud as every other sound. Pitches stay under 1.5 kHz or glide: a steady high
# whistle is shrill on a phone.

tone, voice, mix, at, faded = snd.tone, snd.voice, snd.mix, snd.at, snd.faded
noise, lowpass, bandpass, envelope, smooth = snd.noise, snd.lowpass, snd.bandpass, snd.envelope, snd.smooth


def partials(length, freq_at, amps, decay, attack=0.005, release=0.1):
    """Harmonics k × f with amplitudes `amps`, each dying at decay × (1 + k / 3) per second."""
    return mix(*[tone(length, lambda t, k=k: k * freq_at(t),
                      lambda t, k=k, a=a: a * math.exp(-t * decay * (1 + k / 3)) * envelope(t, length, attack, release))
                 for k, a in enumerate(amps, 1)])


def shaped(track, amp_at):
    return [s * amp_at(i / RATE) for i, s in enumerate(track)]


def hiss(length, rng, centre_at, q, amp_at, top=6000.0):
    return shaped(lowpass(bandpass(noise(length, rng), centre_at, q), lambda t: top), amp_at)


def pluck(length, freq, brightness, rng):
    """A plucked string (a delay line averaging itself), softened at its start."""
    n = int(RATE / freq)
    line = [rng.uniform(-1, 1) for _ in range(n)]
    out = []
    for i in range(int(length * RATE)):
        a, b = line[i % n], line[(i + 1) % n]
        line[i % n] = brightness * 0.5 * (a + b) + (1 - brightness) * a * 0.996
        out.append(a)
    return faded(lowpass(out, lambda t: 3500), 0.004, 0.08)


def call(length, f0_at, formants, amp_at, tilt=0.9):
    return voice(length, f0_at, lambda t: formants, amp_at, tilt=tilt)


AH = [(800, 120, 1.0), (1200, 140, 0.6), (2600, 220, 0.2)]
OO = [(380, 80, 1.0), (900, 120, 0.4), (2400, 200, 0.1)]
EE = [(300, 80, 0.7), (2200, 200, 0.8), (3000, 260, 0.3)]
NASAL = [(600, 120, 1.0), (1500, 160, 0.8), (2800, 260, 0.6)]


def s_fox():
    # Two bright yips, each leaping up and falling back.
    tracks = []
    for start, peak in ((0.0, 980), (0.2, 1100)):
        n = 0.16
        tracks.append(at(start, call(n, lambda t, p=peak: 600 + (p - 600) * math.sin(math.pi * min(t / n, 1)) ** 0.7,
                                     AH, lambda t: envelope(t, n, 0.01, 0.07))))
    return mix(*tracks)


def s_owl():
    # "Hoo-hoo": soft round notes, the second a little lower and longer.
    tracks = []
    for start, f, n in ((0.0, 420, 0.25), (0.33, 390, 0.42)):
        tracks.append(at(start, partials(n, lambda t, f=f: f * (1 + 0.04 * smooth(t / 0.08) - 0.06 * smooth(t / n)),
                                         [1.0, 0.18, 0.05], 1.0, 0.04, 0.14)))
    return mix(*tracks)


def s_frog():
    # "Rib-bit": a throaty buzz pulsed by the croak's ribs, two syllables.
    tracks = []
    for start, n, f in ((0.0, 0.2, 150), (0.26, 0.24, 130)):
        body = call(n, lambda t, f=f: f * (1 + 0.2 * t / n), [(400, 100, 1.0), (1100, 160, 0.6), (2300, 240, 0.3)],
                    lambda t, n=n: envelope(t, n, 0.01, 0.06), tilt=0.5)
        tracks.append(at(start, [b * (0.35 + 0.65 * abs(math.sin(math.pi * 28 * i / RATE)))
                                 for i, b in enumerate(body)]))
    return mix(*tracks)


def s_turtle():
    # A slow, sleepy "mm-bloop": a low hum that opens and a drop into water.
    n = 0.4
    hum = call(n, lambda t: 180 + 40 * smooth(t / n), OO, lambda t: envelope(t, n, 0.08, 0.15))
    drop = at(0.42, tone(0.2, lambda t: 300 + 450 * smooth(t / 0.08),
                         lambda t: envelope(t, 0.2, 0.005, 0.08) * math.exp(-t * 12)))
    return mix(hum, drop)


def s_ladybug():
    # Tiny wings lifting off: a buzz trembling about forty times a second, rising as it goes.
    n = 0.5
    buzz = call(n, lambda t: 200 + 80 * smooth(t / n), [(1200, 300, 1.0), (2500, 400, 0.5)],
                lambda t: envelope(t, n, 0.04, 0.15) * (0.6 + 0.4 * math.sin(2 * math.pi * 40 * t)), tilt=0.6)
    return buzz


def s_butterfly():
    # Wings fluttering: soft puffs of air, then a little sparkle.
    rng = random.Random(101)
    n = 0.5
    flutter = hiss(n, rng, lambda t: 1500, 0.8,
                   lambda t: envelope(t, n, 0.02, 0.15) * max(0.0, math.sin(2 * math.pi * 11 * t)) ** 2)
    sparkle = [at(0.12 + 0.07 * i, tone(0.18, lambda t, f=f: f, lambda t: 0.25 * envelope(t, 0.18, 0.005, 0.12)
                                        * math.exp(-t * 12)))
               for i, f in enumerate((1046.5, 1318.5, 1568.0))]
    return mix(flutter, *sparkle)


def s_whale():
    # A low song that swoops up and sighs down.
    n = 0.85
    return call(n, lambda t: 260 + 220 * math.sin(math.pi * min(t / 0.6, 1)) - 60 * smooth((t - 0.5) / 0.35),
                OO, lambda t: envelope(t, n, 0.1, 0.25), tilt=1.1)


def s_penguin():
    # Two honks through the beak, the second higher.
    tracks = []
    for start, f in ((0.0, 420), (0.22, 500)):
        n = 0.17
        tracks.append(at(start, call(n, lambda t, f=f: f * (1 + 0.1 * math.sin(math.pi * t / n)), NASAL,
                                     lambda t, n=n: envelope(t, n, 0.01, 0.06), tilt=0.6)))
    return mix(*tracks)


def s_elephant():
    # A little trumpeting: a bright, rasping toot rising to its top.
    n = 0.55
    body = call(n, lambda t: 420 + 300 * smooth(t / 0.25) + 15 * math.sin(2 * math.pi * 9 * t),
                [(900, 150, 1.0), (1600, 200, 0.9), (2800, 300, 0.5)], lambda t: envelope(t, n, 0.03, 0.2), tilt=0.5)
    return [b * (1 + 0.3 * math.sin(2 * math.pi * 55 * i / RATE)) for i, b in enumerate(body)]


def s_giraffe():
    # A giraffe hums: a soft, low "mm-hmm".
    tracks = []
    for start, n, a, b in ((0.0, 0.22, 200, 230), (0.28, 0.32, 240, 190)):
        tracks.append(at(start, call(n, lambda t, a=a, b=b, n=n: a + (b - a) * smooth(t / n),
                                     [(250, 60, 1.0), (1100, 150, 0.3), (2500, 250, 0.1)],
                                     lambda t, n=n: envelope(t, n, 0.04, 0.1), tilt=1.0)))
    return mix(*tracks)


def s_lion():
    # A small, friendly roar: a growling "rawr" opening and falling, with a breathy edge.
    rng = random.Random(103)
    n = 0.7
    growl = call(n, lambda t: 170 + 60 * math.sin(math.pi * min(t / 0.5, 1)) - 40 * smooth(t / n),
                 [(500, 120, 1.0), (1100, 160, 0.7), (2500, 260, 0.3)],
                 lambda t: envelope(t, n, 0.06, 0.25), tilt=0.6)
    growl = [g * (0.7 + 0.3 * math.sin(2 * math.pi * 32 * i / RATE)) for i, g in enumerate(growl)]
    breath = hiss(n, rng, lambda t: 900, 0.7, lambda t: 0.25 * envelope(t, n, 0.06, 0.25))
    return mix(growl, breath)


def s_panda():
    # A high little bleat, up and down, shaking.
    n = 0.4
    return call(n, lambda t: (560 + 200 * math.sin(math.pi * t / n)) * (1 + 0.04 * math.sin(2 * math.pi * 14 * t)),
                EE, lambda t: envelope(t, n, 0.02, 0.12), tilt=0.8)


def crunch(length, rng, density, centre, level=1.0, decay=8.0):
    """A bite: a cloud of tiny cracks thinning out."""
    out = [0.0] * int(length * RATE)
    for _ in range(int(density * length)):
        t = rng.uniform(0, length) ** 1.5 / length ** 0.5
        first, glen = int(t * RATE), int(rng.uniform(0.001, 0.004) * RATE)
        g = level * math.exp(-t * decay) * rng.uniform(0.3, 1.0)
        for n in range(min(glen, len(out) - first)):
            out[first + n] += g * rng.uniform(-1, 1) * smooth(2 * n / glen) * smooth(2 * (glen - n) / glen)
    return faded(lowpass(bandpass(out, lambda t: centre, 0.8), lambda t: 6000), 0.003, 0.05)


def juicy_pop(f0, f1, n=0.12, level=1.0):
    return tone(n, lambda t: f0 + (f1 - f0) * smooth(t / n), lambda t: level * envelope(t, n, 0.004, 0.05)
                * math.exp(-t * 14))


def s_strawberry():
    # A juicy bite: a soft crunch and a wet little pop.
    rng = random.Random(107)
    return mix(crunch(0.3, rng, 700, 2200, 1.0, 10), at(0.05, juicy_pop(350, 800, 0.15)))


def s_banana():
    # A peel pulled down: a zip of soft tearing that slides up.
    rng = random.Random(109)
    n = 0.4
    tear = hiss(n, rng, lambda t: 900 + 1800 * smooth(t / n), 2.0, lambda t: envelope(t, n, 0.03, 0.1))
    fibres = crunch(n, rng, 300, 1500, 0.6, 2)
    return mix(tear, fibres)


def s_cherry():
    # Two small pops, one for each cherry.
    return mix(juicy_pop(400, 950, 0.14), at(0.17, juicy_pop(480, 1100, 0.16)))


def s_pear():
    # A crisp bite, then chewing.
    rng = random.Random(113)
    return mix(crunch(0.22, rng, 900, 2600, 1.0, 12), at(0.28, crunch(0.16, rng, 500, 2000, 0.6, 14)))


def s_watermelon():
    # A big juicy chomp: a low thock, a wet crunch and drips.
    rng = random.Random(127)
    thock = tone(0.15, lambda t: 160 + 120 * math.exp(-t * 30), lambda t: envelope(t, 0.15, 0.004, 0.06)
                 * math.exp(-t * 18))
    drips = [at(0.3 + 0.12 * i, juicy_pop(600 + 150 * i, 1200 + 150 * i, 0.07, 0.4)) for i in range(3)]
    return mix(thock, crunch(0.35, rng, 900, 1600, 0.9, 7), *drips)


def s_orange():
    # A squeeze: a spritz of juice and a plop.
    rng = random.Random(131)
    n = 0.28
    spritz = hiss(n, rng, lambda t: 3200, 1.2, lambda t: envelope(t, n, 0.01, 0.15) * math.exp(-t * 6))
    return mix(spritz, at(0.22, juicy_pop(250, 700, 0.18)))


def s_grapes():
    # Five little grapes popping, each a step higher.
    return mix(*[at(0.09 * i, juicy_pop(330 + 60 * i, 800 + 90 * i, 0.1, 0.8)) for i in range(5)])


def s_pineapple():
    # A rough, crunchy chunk: two bites and a tropical rising bloop.
    rng = random.Random(137)
    return mix(crunch(0.18, rng, 1200, 1800, 1.0, 14), at(0.2, crunch(0.18, rng, 1100, 2100, 0.9, 14)),
               at(0.42, juicy_pop(300, 1000, 0.2, 0.8)))


def s_teddy():
    # A hug: a soft bear's growler, "mmmh", sinking.
    n = 0.6
    return call(n, lambda t: 330 - 130 * smooth(t / n), [(500, 120, 1.0), (900, 150, 0.4), (2200, 300, 0.1)],
                lambda t: envelope(t, n, 0.06, 0.2), tilt=0.9)


def s_ball():
    # A bounce, bounce, bounce, each lower and quicker.
    tracks = []
    t, gap, level = 0.0, 0.26, 1.0
    for _ in range(4):
        n = 0.12
        tracks.append(at(t, tone(n, lambda u: 140 + 220 * math.exp(-u * 40),
                                 lambda u, l=level: l * envelope(u, n, 0.003, 0.05) * math.exp(-u * 20))))
        tracks.append(at(t, tone(n, lambda u: 2 * (140 + 220 * math.exp(-u * 40)),
                                 lambda u, l=level: 0.4 * l * envelope(u, n, 0.003, 0.05) * math.exp(-u * 30))))
        t, gap, level = t + gap, gap * 0.65, level * 0.7
    return mix(*tracks)


def s_kite():
    # A gust catching the sail: rushing air and a flapping cloth.
    rng = random.Random(139)
    n = 0.7
    rush = hiss(n, rng, lambda t: 500 + 700 * math.sin(math.pi * t / n), 0.9, lambda t: envelope(t, n, 0.15, 0.3))
    flap = hiss(n, rng, lambda t: 1800, 1.0, lambda t: 0.6 * envelope(t, n, 0.1, 0.3)
                * max(0.0, math.sin(2 * math.pi * 13 * t)) ** 3)
    return mix(rush, flap)


def s_yoyo():
    # Zzzip down and zzzip back up: a whirring tone falling, then rising.
    n = 0.7
    return partials(n, lambda t: (250 + 250 * abs(1 - 2 * t / n)) * (1 + 0.05 * math.sin(2 * math.pi * 35 * t)),
                    [1.0, 0.4, 0.2], 0.3, 0.02, 0.12)


def s_duck():
    # Squeak-squeak: air through a rubber duck's whistle, up and back down.
    tracks = []
    for start in (0.0, 0.2):
        n = 0.15
        tracks.append(at(start, call(n, lambda t: 900 + 300 * math.sin(math.pi * t / n),
                                     [(1200, 250, 1.0), (2400, 300, 0.4)], lambda t: envelope(t, n, 0.01, 0.05),
                                     tilt=1.2)))
    return mix(*tracks)


def knock(f, n=0.1, level=1.0, rng=None):
    click = lowpass(noise(0.012, rng), lambda t: 3000)
    body = tone(n, lambda t: f, lambda t: envelope(t, n, 0.004, 0.05) * math.exp(-t * 40))
    over = tone(n, lambda t: 2.7 * f, lambda t: 0.3 * envelope(t, n, 0.004, 0.03) * math.exp(-t * 60))
    return [level * s for s in mix(body, over, shaped(click, lambda t: 0.4 * envelope(t, 0.012, 0.004, 0.006)))]


def s_blocks():
    # Three wooden blocks stacked: clack, clack, clack, each a little higher.
    rng = random.Random(149)
    return mix(*[at(0.14 * i, knock(f, 0.14, 1.0, rng)) for i, f in enumerate((620, 700, 820))])


def s_robot():
    # Beep-boop-bip: bright buzzy tones that hop about.
    tracks = []
    for start, f, n in ((0.0, 660, 0.12), (0.15, 440, 0.14), (0.33, 880, 0.1)):
        tracks.append(at(start, partials(n, lambda t, f=f: f, [1.0, 0.0, 0.33, 0.0, 0.2], 2.0, 0.005, 0.03)))
    return mix(*tracks)


def s_top():
    # A top spinning up: a whirr whose wobble quickens, then winding down.
    n = 0.85

    def f(t):
        return 300 + 150 * math.sin(math.pi * t / n)

    whirr = partials(n, f, [1.0, 0.5, 0.25], 0.1, 0.05, 0.25)
    return [w * (0.7 + 0.3 * math.sin(2 * math.pi * (12 + 10 * math.sin(math.pi * i / RATE / n)) * i / RATE))
            for i, w in enumerate(whirr)]


def horn(n, freqs, level=1.0, bend=0.0):
    return mix(*[call(n, lambda t, f=f: f * (1 - bend * smooth(t / n)), [(700, 200, 1.0), (1500, 300, 0.6)],
                      lambda t: level * envelope(t, n, 0.015, 0.05), tilt=0.4) for f in freqs])


def s_car():
    # Beep beep!
    return mix(horn(0.14, (400, 500)), at(0.22, horn(0.18, (400, 500))))


def s_bus():
    # A deep honk, then the brakes' hiss.
    rng = random.Random(151)
    brake = hiss(0.35, rng, lambda t: 3000, 0.9, lambda t: 0.5 * envelope(t, 0.35, 0.01, 0.25))
    return mix(horn(0.35, (220, 277)), at(0.42, brake))


def s_train():
    # Chuff-chuff and a whistle: "choo-choo".
    rng = random.Random(157)
    tracks = []
    for start in (0.0, 0.14):
        tracks.append(at(start, hiss(0.12, rng, lambda t: 1200, 0.8, lambda t: 0.7 * envelope(t, 0.12, 0.005, 0.08))))
    for start, n in ((0.3, 0.2), (0.55, 0.3)):
        for f in (587, 740, 880):
            tracks.append(at(start, tone(n, lambda t, f=f: f * (1 - 0.03 * smooth((t - n + 0.1) / 0.1)),
                                         lambda t, n=n: 0.3 * envelope(t, n, 0.03, 0.08))))
        tracks.append(at(start, hiss(n, rng, lambda t: 800, 3, lambda t, n=n: 0.3 * envelope(t, n, 0.03, 0.08))))
    return mix(*tracks)


def s_plane():
    # A plane flying past: a rush of air and an engine hum that falls as it goes by.
    rng = random.Random(163)
    n = 0.85
    rush = hiss(n, rng, lambda t: 700 + 500 * math.sin(math.pi * t / n), 0.7,
                lambda t: envelope(t, n, 0.25, 0.35), top=3000)
    hum = partials(n, lambda t: 230 - 60 * smooth(t / n), [0.4, 0.3, 0.2, 0.1], 0.2, 0.25, 0.35)
    return mix(rush, hum)


def s_boat():
    # A ship's low "toot" and a slap of water.
    rng = random.Random(167)
    toot = horn(0.5, (180, 270), 1.0, 0.03)
    lap = at(0.55, hiss(0.25, rng, lambda t: 900, 0.8, lambda t: 0.4 * envelope(t, 0.25, 0.02, 0.15)))
    return mix(toot, lap)


def s_rocket():
    # Lift-off: a rumbling whoosh that rises and rises.
    rng = random.Random(173)
    n = 0.85
    roar = hiss(n, rng, lambda t: 300 + 1800 * smooth(t / n), 0.9, lambda t: envelope(t, n, 0.1, 0.25), top=4000)
    rise = partials(n, lambda t: 200 + 500 * smooth(t / n), [0.25, 0.1], 0.0, 0.1, 0.25)
    return mix(roar, rise)


def s_drum():
    # Boom, ta-tap: the big drum and two taps of the sticks on its rim.
    rng = random.Random(179)
    boom = tone(0.35, lambda t: 110 + 90 * math.exp(-t * 25), lambda t: envelope(t, 0.35, 0.005, 0.15)
                * math.exp(-t * 9))
    boom2 = tone(0.35, lambda t: 2 * (110 + 90 * math.exp(-t * 25)),
                 lambda t: 0.4 * envelope(t, 0.35, 0.005, 0.15) * math.exp(-t * 14))
    skin = hiss(0.08, rng, lambda t: 1500, 0.7, lambda t: 0.4 * envelope(t, 0.08, 0.005, 0.05))
    taps = [at(start, knock(900, 0.08, 0.5, rng)) for start in (0.35, 0.48)]
    return mix(boom, boom2, skin, *taps)


def s_trumpet():
    # "Ta-daa": two brassy notes, the second held with a little vibrato.
    tracks = []
    for start, f, n in ((0.0, 392.0, 0.14), (0.16, 523.25, 0.5)):
        tracks.append(at(start, call(n, lambda t, f=f: f * (1 + 0.012 * smooth(t / 0.2) * math.sin(2 * math.pi * 6 * t)),
                                     [(1200, 300, 1.0), (2400, 400, 0.6)],
                                     lambda t, n=n: envelope(t, n, 0.025, 0.1), tilt=0.3)))
    return mix(*tracks)


def s_guitar():
    # A strum down a bright chord.
    rng = random.Random(181)
    return mix(*[at(0.025 * i, pluck(0.85 - 0.025 * i, f, 0.5, rng))
                 for i, f in enumerate((196.0, 246.9, 293.7, 392.0, 493.9))])


def s_xylophone():
    # Up the wooden bars: four bright, quickly dying notes.
    tracks = []
    for i, f in enumerate((523.25, 659.25, 783.99, 1046.5)):
        n = 0.35
        tracks.append(at(0.09 * i, mix(tone(n, lambda t, f=f: f, lambda t: envelope(t, n, 0.002, 0.1) * math.exp(-t * 10)),
                                       tone(n, lambda t, f=f: 3.9 * f,
                                            lambda t: 0.2 * envelope(t, n, 0.002, 0.05) * math.exp(-t * 30)))))
    return mix(*tracks)


def s_maracas():
    # Shaka-shak: two shakes of seeds.
    rng = random.Random(191)
    tracks = []
    for start, n, level in ((0.0, 0.16, 0.8), (0.22, 0.22, 1.0)):
        tracks.append(at(start, faded(hiss(n, rng, lambda t: 5000, 1.0, lambda t, n=n: level * math.sin(
            math.pi * min(t / n, 1)) ** 0.5 * math.exp(-t * 6)), 0.005, 0.05)))
    return mix(*tracks)


def s_tambourine():
    # A shake of jingles: a slap on the skin and little metal discs ringing.
    rng = random.Random(193)
    slap = tone(0.1, lambda t: 260 + 150 * math.exp(-t * 40), lambda t: 0.6 * envelope(t, 0.1, 0.002, 0.05)
                * math.exp(-t * 25))
    jingles = []
    for _ in range(26):
        start = rng.uniform(0, 0.35) ** 1.3
        n = 0.2
        f = rng.uniform(3000, 6000)
        jingles.append(at(start, hiss(n, rng, lambda t, f=f: f, 6, lambda t: 0.4 * envelope(t, n, 0.002, 0.1)
                                      * math.exp(-t * 15))))
    return faded(mix(slap, *jingles), 0.002, 0.1)


SOUNDS = {name: globals()["s_" + name] for name in [
    "fox", "owl", "frog", "turtle", "ladybug", "butterfly", "whale", "penguin", "elephant", "giraffe", "lion",
    "panda", "strawberry", "banana", "cherry", "pear", "watermelon", "orange", "grapes", "pineapple", "teddy",
    "ball", "kite", "yoyo", "duck", "blocks", "robot", "top", "car", "bus", "train", "plane", "boat", "rocket",
    "drum", "trumpet", "guitar", "xylophone", "maracas", "tambourine"]}


# --- journal art --------------------------------------------------------------------------------

def radial(svg, gid, radius, stops):
    """A radial gradient about the origin; `stops` are (offset, colour, opacity)."""
    svg.add('<defs><radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="%s">%s'
            '</radialGradient></defs>' % (gid, fmt(radius), "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(a))
                     for o, c, a in stops)))


def book():
    # The album open flat: a warm cover, the edges of the pages under it, two cream pages and
    # the fold. Few big shapes: the rasteriser pays for every row a big shape spans.
    s = city.Svg(0, 0, 14, 9)
    COVER, COVER_DARK = "#E8684A", "#C24F37"
    s.crect(7, 4.5, 13.8, 8.8, COVER_DARK, rx=0.5)
    s.crect(7, 4.6, 13.6, 8.6, COVER, rx=0.45)
    s.crect(7, 4.52, 12.9, 8.0, "#E9DCC0", rx=0.28)
    for k in (-1, 1):
        s.crect(7 + k * 3.25, 4.6, 6.3, 7.9, CREAM, rx=0.25)
    s.crect(7, 4.6, 0.5, 7.9, "#EADBBB")
    s.crect(7, 4.6, 0.14, 7.9, "#D9C6A0")
    s.poly([(11.0, 1.2), (11.36, 1.2), (11.36, 0.02), (11.18, 0.2), (11.0, 0.02)], RED)
    for cx in (3.75, 10.25):
        for i in range(16):
            s.circle(cx - 2.85 + i * 0.38, 8.2, 0.05, "#E3CFA8")
            s.circle(cx - 2.85 + i * 0.38, 1.0, 0.05, "#E3CFA8")
    for x, y, c in [(0.9, 8.3, YELLOW), (13.1, 8.3, SKY), (0.9, 0.9, GREEN), (13.1, 0.9, PINK)]:
        s.poly(star_points(0.28, 0.12, 5, 90, x, y), c)
    return s.text()


def cell():
    # A slot on the page: a soft paper square with a dashed edge, waiting for its sticker.
    s = city.Svg(-1.1, -1.1, 1.1, 1.1)
    s.crect(0, -0.03, 2.1, 2.1, "#E9DCC0", rx=0.34)
    s.crect(0, 0.02, 2.08, 2.08, "#FFFBF0", rx=0.33)
    s.add('<rect x="-0.9" y="-0.88" width="1.8" height="1.8" rx="0.25" fill="none" stroke="#E3CFA8" '
          'stroke-width="0.05" stroke-dasharray="0.14 0.1" stroke-linecap="round"/>')
    return s.text()


def cell_new_light():
    # The glow behind a newly earned sticker: a warm halo and soft rays.
    s = city.Svg(-1.5, -1.5, 1.5, 1.5)
    radial(s, "halo", 1.3, [(0, "#FFF6B0", 1), (0.55, "#FFE066", 0.7), (1, "#FFD93D", 0)])
    for i in range(12):
        a = i * 30
        s.add('<polygon points="0,0 %s,%s %s,%s" fill="#FFE066" opacity="0.45"/>' % (
            fmt(1.5 * math.cos(math.radians(a - 7))), fmt(1.5 * math.sin(math.radians(a - 7))),
            fmt(1.5 * math.cos(math.radians(a + 7))), fmt(1.5 * math.sin(math.radians(a + 7)))))
    s.add('<circle cx="0" cy="0" r="1.3" fill="url(#halo)"/>')
    return s.text()


def round_button(s, color, rim):
    s.circle(0, -0.08, 0.74, DARK, opacity=0.18)
    s.circle(0, -0.04, 0.72, rim)
    s.circle(0, 0.02, 0.7, WHITE)
    s.circle(0, 0.02, 0.6, color)
    shine(s, -0.22, 0.3, 0.22, 0.1, 35, 0.45)


def arrow(direction):
    # A big round page-turn button; the arrow points the way the pages go.
    s = city.Svg(-0.8, -0.8, 0.8, 0.8)
    round_button(s, ORANGE, "#D97A25")
    k = 1 if direction > 0 else -1
    s.poly([(k * 0.38, 0.02), (k * -0.02, 0.38), (k * -0.02, 0.16), (k * -0.34, 0.16), (k * -0.34, -0.12),
            (k * -0.02, -0.12), (k * -0.02, -0.34)], WHITE, WHITE, 0.06)
    return s.text()


def button_close():
    s = city.Svg(-0.7, -0.7, 0.7, 0.7)
    s.circle(0, -0.07, 0.66, DARK, opacity=0.18)
    s.circle(0, -0.03, 0.64, "#C94A4A")
    s.circle(0, 0.02, 0.62, WHITE)
    s.circle(0, 0.02, 0.53, RED)
    shine(s, -0.19, 0.27, 0.19, 0.085, 35, 0.45)
    for a in (45, -45):
        s.crect(0, 0.02, 0.62, 0.15, WHITE, rx=0.075, rotation=a)
    return s.text()


def button_journal():
    # The overlay's way into the journal: a round button with a little open album on it.
    s = city.Svg(-0.8, -0.8, 0.8, 0.8)
    round_button(s, BLUE, "#2F7FD6")
    s.crect(0, -0.02, 0.84, 0.6, "#E8684A", rx=0.08)
    s.path(P("M", (-0.38, 0.24), "Q", (-0.2, 0.3), (0, 0.22), "L", (0, -0.28), "Q", (-0.2, -0.2), (-0.38, -0.26),
             "Z"), CREAM)
    s.path(P("M", (0.38, 0.24), "Q", (0.2, 0.3), (0, 0.22), "L", (0, -0.28), "Q", (0.2, -0.2), (0.38, -0.26),
             "Z"), CREAM)
    s.poly(star_points(0.11, 0.05, 5, 90, -0.19, 0.0), YELLOW)
    s.circle(0.19, 0.0, 0.08, PINK)
    s.poly([(0.22, 0.3), (0.3, 0.3), (0.3, 0.06), (0.26, 0.1), (0.22, 0.06)], RED)
    return s.text()


def flash():
    # The burst at the counter; round enough that spinning it reads as a twinkle, not a wheel.
    s = city.Svg(-1.28, -1.28, 1.28, 1.28)
    radial(s, "glow", 1.25, [(0, "#FFFFFF", 0.9), (0.5, "#FFE066", 0.5), (1, "#FFD93D", 0)])
    s.add('<circle cx="0" cy="0" r="1.25" fill="url(#glow)"/>')
    s.poly(star_points(1.15, 0.42, 8, 90), YELLOW)
    s.poly(star_points(0.75, 0.3, 8, 112.5), "#FFF3A6")
    s.poly(star_points(0.42, 0.2, 4, 90), WHITE)
    for a in (45, 135, 225, 315):
        x, y = 0.95 * math.cos(math.radians(a)), 0.95 * math.sin(math.radians(a))
        s.poly(star_points(0.16, 0.06, 4, 90, x, y), WHITE)
    return s.text()


JOURNAL = [
    ("book", book, "the journal window's background: an open album with a warm red cover, two cream pages, "
                   "a red ribbon and a star in each corner; pages x 60-690 and 710-1340, y 45-835 from the top"),
    ("cell", cell, "a sticker slot: a soft paper square with a dashed edge"),
    ("cell_new_light", cell_new_light, "the glow behind a newly earned sticker: a warm halo with soft rays"),
    ("arrow_left", lambda: arrow(-1), "the previous-page button: a big orange round button with a white arrow"),
    ("arrow_right", lambda: arrow(1), "the next-page button: the same, pointing right"),
    ("button_close", button_close, "the journal's close button: a red round button with a white cross"),
    ("button_journal", button_journal, "the overlay's journal button: a blue round button with a little album"),
    ("flash", flash, "the star burst that spins at the counter when a sticker arrives"),
]


# --- writing ------------------------------------------------------------------------------------

def svg_size(text):
    head = text.split(">", 1)[0]
    grab = lambda key: int(head.split(key + '="', 1)[1].split('"', 1)[0])
    return grab("width"), grab("height")


def wav_length(path):
    with wave.open(path) as w:
        return w.getnframes() / w.getframerate()


def main():
    manifest = ["# Collectible stickers and journal art", "",
                "Written by `scripts/make-stickers.py`; do not edit by hand. Sizes are the SVGs' natural "
                "pixels. Every sticker is a 256 x 256 square: the picture with a white die-cut border and a "
                "soft shadow below, centred and at most about 230 pixels across. Its sound is "
                "`sounds/collectibles/sticker_<name>.wav` (mono, 16-bit, %d Hz, levelled as every other "
                "sound of the game); the clip's name, `sticker_<name>`, is the key its counts are stored under." % RATE, "",
                "These are the Park's stickers. Each other place draws its own, named after it "
                "(`cafe_cupcake.svg`), with `scripts/make-<place>-stickers.py`, and lists them in "
                "`scripts/collectibles_<place>.py`; the journal shows them after these.", "",
                "## The Park's stickers, in journal order", "",
                "| # | group | sticker | size | shows | sound |", "|---|---|---|---|---|---|"]
    os.makedirs(os.path.join(ROOT, "art", "collectibles"), exist_ok=True)
    os.makedirs(os.path.join(snd.OUT, "collectibles"), exist_ok=True)
    n = 0
    for group, items in STICKERS:
        for draw, what in items:
            n += 1
            name = draw.__name__
            text = sticker_svg(draw)
            city.write_file("art/collectibles/%s.svg" % name, text)
            snd.write("collectibles/sticker_" + name, SOUNDS[name]())
            length = wav_length(os.path.join(snd.OUT, "collectibles", "sticker_%s.wav" % name))
            w, h = svg_size(text)
            manifest.append("| %d | %s | `%s.svg` | %d x %d | %s | `sticker_%s.wav`, %.2f s |" % (
                n, group, name, w, h, what, name, length))
    manifest += ["", "## Journal", "", "In `content/art/journal/`.", "", "| file | size | shows |", "|---|---|---|"]
    for name, make, what in JOURNAL:
        text = make()
        city.write_file("art/journal/%s.svg" % name, text)
        w, h = svg_size(text)
        manifest.append("| `%s.svg` | %d x %d | %s |" % (name, w, h, what))
    city.write_file("art/collectibles/MANIFEST.md", "\n".join(manifest) + "\n")


class SdlImage:
    """Just enough of SDL and SDL_image, through ctypes, to rasterise SVGs as the game does and
    lay them out on one PNG."""

    def __init__(self):
        import ctypes
        import ctypes.util
        self.c = ctypes
        self.sdl = ctypes.CDLL(ctypes.util.find_library("SDL2") or "libSDL2-2.0.so.0")
        self.img = ctypes.CDLL(ctypes.util.find_library("SDL2_image") or "libSDL2_image-2.0.so.0")
        vp = ctypes.c_void_p
        for lib, name, args, res in [
                (self.sdl, "SDL_RWFromConstMem", [vp, ctypes.c_int], vp),
                (self.img, "IMG_LoadSizedSVG_RW", [vp, ctypes.c_int, ctypes.c_int], vp),
                (self.img, "IMG_SavePNG", [vp, ctypes.c_char_p], ctypes.c_int),
                (self.sdl, "SDL_CreateRGBSurfaceWithFormat", [ctypes.c_uint32, ctypes.c_int, ctypes.c_int,
                                                              ctypes.c_int, ctypes.c_uint32], vp),
                (self.sdl, "SDL_FillRect", [vp, vp, ctypes.c_uint32], ctypes.c_int),
                (self.sdl, "SDL_UpperBlit", [vp, vp, vp, vp], ctypes.c_int),
                (self.sdl, "SDL_SetSurfaceAlphaMod", [vp, ctypes.c_uint8], ctypes.c_int),
                (self.sdl, "SDL_SetSurfaceBlendMode", [vp, ctypes.c_int], ctypes.c_int),
                (self.sdl, "SDL_FreeSurface", [vp], None),
                (self.sdl, "SDL_GetError", [], ctypes.c_char_p)]:
            f = getattr(lib, name)
            f.argtypes, f.restype = args, res

    def rect(self, x, y, w, h):
        c = self.c

        class R(c.Structure):
            _fields_ = [("x", c.c_int), ("y", c.c_int), ("w", c.c_int), ("h", c.c_int)]
        return R(x, y, w, h)

    def load(self, path, w, h):
        data = open(path, "rb").read()
        buf = self.c.create_string_buffer(data, len(data))
        surface = self.img.IMG_LoadSizedSVG_RW(self.sdl.SDL_RWFromConstMem(buf, len(data)), w, h)
        if not surface:
            raise RuntimeError("%s: %s" % (path, self.sdl.SDL_GetError().decode()))
        return surface

    def sheet(self, w, h, color):
        surface = self.sdl.SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, 0x16362004)  # ARGB8888
        self.sdl.SDL_FillRect(surface, None, color)
        return surface

    def draw(self, sheet, path, x, y, w, h, alpha=255):
        surface = self.load(path, w, h)
        self.sdl.SDL_SetSurfaceBlendMode(surface, 1)
        self.sdl.SDL_SetSurfaceAlphaMod(surface, alpha)
        r = self.rect(x, y, w, h)
        self.sdl.SDL_UpperBlit(surface, None, sheet, self.c.byref(r))
        self.sdl.SDL_FreeSurface(surface)


def contact_sheet(out):
    """Every sticker at 160 pixels on its journal cell, in journal order eight to a row; the
    first row again as silhouettes (opacity 0.1); then the journal's art, scaled down."""
    sdl = SdlImage()
    names = [d.__name__ for _, items in STICKERS for d, _ in items]
    art = lambda rel: os.path.join(ROOT, "art", rel)
    cols, cell_px, gap = 8, 200, 16
    rows = (len(names) + cols - 1) // cols
    width = cols * (cell_px + gap) + gap
    book_w, book_h = width - 2 * gap - 220, int((width - 2 * gap - 220) * 9 / 14)
    height = gap + (rows + 1) * (cell_px + gap) + book_h + gap
    sheet = sdl.sheet(width, height, 0xFFF6EEDD)

    def slot(i, row):
        x, y = gap + (i % cols) * (cell_px + gap), gap + row * (cell_px + gap)
        sdl.draw(sheet, art("journal/cell.svg"), x, y, cell_px, cell_px)
        return x + (cell_px - 160) // 2, y + (cell_px - 160) // 2

    for i, name in enumerate(names):
        x, y = slot(i, i // cols)
        sdl.draw(sheet, art("collectibles/%s.svg" % name), x, y, 160, 160)
    for i, name in enumerate(names[:cols]):
        x, y = slot(i, rows)
        sdl.draw(sheet, art("collectibles/%s.svg" % name), x, y, 160, 160, alpha=26)
    y = gap + (rows + 1) * (cell_px + gap)
    sdl.draw(sheet, art("journal/book.svg"), gap, y, book_w, book_h)
    x = 2 * gap + book_w
    for k, (name, size) in enumerate([("cell_new_light", 200), ("flash", 180)]):
        sdl.draw(sheet, art("journal/%s.svg" % name), x + (200 - size) // 2, y + k * 210, size, size)
    for k, name in enumerate(["arrow_left", "arrow_right", "button_close", "button_journal"]):
        sdl.draw(sheet, art("journal/%s.svg" % name), x + (k % 2) * 100, y + 420 + (k // 2) * 100, 96, 96)
    if sdl.img.IMG_SavePNG(sheet, out.encode()) != 0:
        raise RuntimeError(sdl.sdl.SDL_GetError().decode())
    sdl.sdl.SDL_FreeSurface(sheet)
    print("wrote", os.path.normpath(out))


if __name__ == "__main__":
    main()
    if "--sheet" in sys.argv:
        contact_sheet(os.path.join(ROOT, "..", "docs", "stickers.png"))
