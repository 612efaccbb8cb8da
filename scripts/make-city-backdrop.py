#!/usr/bin/env python3
"""Draws the layers that move around the City's street and the places' scenery, and writes
their prefabs:

- content/art/city/parallax/*.svg: far hills, two rows of mid rooftops (one strip cell each),
  near bushes, a drifting cloud, the bee of the intro and its wing, the marker over the bird;
- content/assets/Parallax*.json: how much of the camera's motion each layer shares;
- content/prefabs/city/Backdrop.json: the City's hills, drifting clouds, rooftop strip (three
  cells that leapfrog as the bird travels) and bushes;
- content/prefabs/park/Ambient.json: drifting clouds and a far band of hills for the Park and
  the places that borrow its scenery.

Standard library only; no randomness, so running it again writes the same files. Art is
drawn in world units (+y up) and written at 0.8 of its drawing size, scaled back by 1.25 in
the prefabs, as the street's. Run from anywhere: python3 scripts/make-city-backdrop.py
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ART = "art/city/parallax"
DENSITY = 0.8
UP = 1.25
DARK = "#3D3B5C"

# share of the camera's motion: 1 rides with the camera, 0 stays with the street
EFFECTS = {"ParallaxSkyline": 0.7, "ParallaxHills": 0.85, "ParallaxClouds": 0.9, "ParallaxRooftops": 0.35,
           "ParallaxBushes": -0.25}

CELL = 16.0  # width of one rooftop cell, in world units
# The walkable street is x -34..34; seen from there the rooftop layer (effect 0.35) travels
# about 30 units, so its four cells leapfrog along it.


def n(v):
    v = round(v, 3)
    return str(int(v)) if v == int(v) else str(v)


class Svg:
    """Shapes in world units over a box of w x h, with y up from the box's bottom edge."""

    def __init__(self, w, h):
        self.w, self.h, self.parts = w, h, []

    def pt(self, x, y):
        return "%s %s" % (n(x * 100), n((self.h - y) * 100))

    def poly(self, points, fill, stroke=None, width=0.05):
        d = "M" + " L".join(self.pt(x, y) for x, y in points) + " Z"
        self.path(d, fill, stroke, width)

    def path(self, d, fill, stroke=None, width=0.05):
        s = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, n(width * 100)) if stroke else ""
        self.parts.append('<path d="%s" fill="%s"%s/>' % (d, fill, s))

    def rect(self, x, y, w, h, fill, rx=0, stroke=None, width=0.05):
        s = ' stroke="%s" stroke-width="%s"' % (stroke, n(width * 100)) if stroke else ""
        self.parts.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s/>' % (
            n(x * 100), n((self.h - y - h) * 100), n(w * 100), n(h * 100), n(rx * 100), fill, s))

    def circle(self, x, y, r, fill, stroke=None, width=0.05):
        s = ' stroke="%s" stroke-width="%s"' % (stroke, n(width * 100)) if stroke else ""
        self.parts.append('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (n(x * 100), n((self.h - y) * 100), n(r * 100), fill, s))

    def ellipse(self, x, y, rx, ry, fill, stroke=None, width=0.05):
        s = ' stroke="%s" stroke-width="%s"' % (stroke, n(width * 100)) if stroke else ""
        self.parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>' % (
            n(x * 100), n((self.h - y) * 100), n(rx * 100), n(ry * 100), fill, s))

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n%s\n</svg>\n' % (
            n(self.w * 100 * DENSITY), n(self.h * 100 * DENSITY), n(self.w * 100), n(self.h * 100), "\n".join(self.parts)))


def write(rel, text):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)


def hills():
    s = Svg(16, 3)
    # two soft ridges, the far one paler; flat bottoms so the lawn hides the seam
    s.path("M0 300 L0 %s Q400 40 800 140 Q1200 240 1600 90 L1600 300 Z" % n(300 - 190), "#C9E4D6")
    s.path("M0 300 L0 180 Q300 120 650 170 Q1050 230 1350 120 Q1500 80 1600 130 L1600 300 Z", "#B2D9C2")
    return s


def rooftops(variant):
    s = Svg(CELL, 2.8)
    walls = ["#F4C9A8", "#F7DDB5", "#EFB9A6", "#F2D2C0", "#F6C9B8", "#EEDCB8"]
    roofs = ["#D9776B", "#C7866A", "#B86F7A", "#D98E5F", "#C46E6E", "#B9805F"]
    houses = [(0.0, 2.9, 1.5), (2.9, 2.3, 1.9), (5.2, 3.1, 1.4), (8.3, 2.5, 2.0), (10.8, 2.9, 1.6), (13.7, 2.3, 1.8)]
    if variant == "b":
        houses = [(0.0, 2.4, 1.8), (2.4, 3.2, 1.4), (5.6, 2.2, 2.0), (7.8, 3.0, 1.5), (10.8, 2.6, 1.9), (13.4, 2.6, 1.5)]
    for i, (x, w, h) in enumerate(houses):
        k = (i + (1 if variant == "b" else 0)) % len(walls)
        s.rect(x, 0, w, h, walls[k])
        s.poly([(x - 0.1, h), (x + w / 2, h + 0.75), (x + w + 0.1, h)], roofs[k])
        if i % 2 == 0:
            s.rect(x + w * 0.7, h + 0.15, 0.28, 0.55, roofs[k])
        for j in range(2):
            s.rect(x + w * (0.22 + 0.38 * j), h * 0.45, w * 0.2, h * 0.3, "#FFF3D6", rx=0.06)
    return s


def bush(variant):
    s = Svg(3, 1.2)
    green, light = ("#5FAE63", "#79C27A") if variant == "a" else ("#4E9F62", "#6DB874")
    s.rect(0.3, 0, 2.4, 0.45, green)
    for x, y, r in ((0.65, 0.45, 0.45), (1.45, 0.62, 0.58), (2.3, 0.45, 0.5)):
        s.circle(x, y, r, green)
    s.circle(1.3, 0.78, 0.22, light)
    return s


def cloud():
    # nearly the same upside down: a wrap may turn it half way round
    s = Svg(3.2, 1.5)
    c = "#FFFFFF"
    s.ellipse(1.6, 0.75, 1.5, 0.5, c)
    for x, y, r in ((0.95, 0.85, 0.45), (1.7, 0.95, 0.55), (2.35, 0.8, 0.4), (1.35, 0.55, 0.4), (2.05, 0.55, 0.38)):
        s.circle(x, y, r, c)
    return s


def bee():
    # head up: the bee flies along its own up axis
    s = Svg(0.7, 0.9)
    s.ellipse(0.35, 0.38, 0.27, 0.34, "#FFD23F", DARK, 0.04)
    s.rect(0.1, 0.28, 0.5, 0.09, DARK)
    s.rect(0.12, 0.44, 0.46, 0.09, DARK)
    s.circle(0.35, 0.74, 0.15, DARK)
    s.circle(0.3, 0.78, 0.035, "#FFFFFF")
    s.circle(0.4, 0.78, 0.035, "#FFFFFF")
    return s


def wing():
    s = Svg(0.9, 0.5)
    s.ellipse(0.22, 0.25, 0.2, 0.14, "#E6F6FFE6", DARK, 0.03)
    s.ellipse(0.68, 0.25, 0.2, 0.14, "#E6F6FFE6", DARK, 0.03)
    return s


def marker():
    s = Svg(0.7, 0.6)
    s.path("M10 8 L60 8 Q66 8 62 15 L40 52 Q35 59 30 52 L8 15 Q4 8 10 8 Z", "#FF8FAB", "#FFFFFF", 0.05)
    return s


ARTS = {"hills": hills(), "rooftops_a": rooftops("a"), "rooftops_b": rooftops("b"), "bush_a": bush("a"),
        "bush_b": bush("b"), "cloud": cloud(), "bee": bee(), "bee_wing": wing(), "marker": marker()}


def sprite(art, order, **extra):
    f = {"sprite": "%s/%s.svg" % (ART, art), "sortingOrder": order}
    f.update(extra)
    return {"type": "SpriteRenderer", "fields": f}


def standing(art, x, ground):
    """The local position of art standing on `ground` at scale 1.25."""
    return [x, round(ground + ARTS[art].h / 2, 4), 0]


def parallax(effect):
    return {"type": "Move.ParallaxX", "fields": {"_parallaxEffect": effect}}


def clouds(prefix, places, span, order):
    """Drifting clouds under one layer, wrapping from x +span back to -span (local)."""
    kids = [{"id": prefix + "WrapPoint", "name": "Cloud Wrap Point", "position": [-span, 0, 0]},
            {"id": prefix + "Edge", "name": "Cloud Edge", "position": [span, 5, 0],
             # only as tall as the clouds' band: it sends back whatever touches it, the bird too
             "components": [{"type": "BoxCollider2D", "fields": {"size": [0.5, 5], "isTrigger": True}},
                            {"type": "Move.CloudTrigger", "fields": {"_teleportPoint": prefix + "WrapPoint"}}]}]
    for i, (x, y, scale, low, high) in enumerate(places):
        kids.append({"id": "%s%d" % (prefix, i), "name": "Cloud %d" % i, "position": [x, y, 0],
                     "scale": [round(UP * scale, 4), round(UP * scale, 4), 1],
                     "components": [sprite("cloud", order),
                                    {"type": "Move.Cloud", "fields": {"_minSpeed": low, "_maxSpeed": high}},
                                    {"type": "CircleCollider2D", "fields": {"radius": 0.4, "isTrigger": True}},
                                    {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]})
    return kids


def rooftop_cells():
    """Four cells in a ring: entering a cell from the left puts the next one on its right,
    entering from the right puts the one before on its left, so the strip never ends. The cell
    that goes is two cells off: at the street's ends the camera stops and the bird may reach
    the screen's edge, so one cell of margin would show the gap."""
    ids = ["roofCell%d" % i for i in range(4)]
    cells = []
    for i, cid in enumerate(ids):
        nxt, prev = ids[(i + 1) % len(ids)], ids[(i - 1) % len(ids)]
        cells.append({
            "id": cid, "name": "Rooftop Cell %d" % i, "position": standing("rooftops_a", (i - 1.5) * CELL, 0), "scale": [UP, UP, 1],
            "components": [sprite("rooftops_a", 4),
                           {"type": "Move.RandomSpriteSetter", "fields": {"_sprites": ["%s/rooftops_a.svg" % ART, "%s/rooftops_b.svg" % ART]}},
                           {"type": "Move.TeleportableObject", "fields": {"_spriteRenderer": cid}}],
            "children": [
                # children of a cell scaled 1.25: local x 5.6 is 7 units from its centre
                {"id": cid + "FromLeft", "name": "Entered From Left", "position": [round(-(CELL / 2 - 1) / UP, 4), 0, 0],
                 "components": [{"type": "BoxCollider2D", "fields": {"size": [0.8, 24], "isTrigger": True}},
                                {"type": "Move.TeleportCityCellTrigger", "fields": {"_currentObject": cid, "_nextObject": nxt, "_scale": 1}}]},
                {"id": cid + "FromRight", "name": "Entered From Right", "position": [round((CELL / 2 - 1) / UP, 4), 0, 0],
                 "components": [{"type": "BoxCollider2D", "fields": {"size": [0.8, 24], "isTrigger": True}},
                                {"type": "Move.TeleportCityCellTrigger", "fields": {"_currentObject": cid, "_nextObject": prev, "_scale": -1}}]}]})
    return cells


def backdrop():
    hills_layer = {"id": "hills", "name": "Far Hills", "position": [0, 0.55, 0], "components": [parallax("ParallaxHills")],
                   "children": [{"id": "hills%d" % i, "name": "Hills %d" % i, "position": standing("hills", x, 0),
                                 "scale": [UP * (-1 if i % 2 else 1), UP, 1], "components": [sprite("hills", 1)]}
                                for i, x in enumerate((-24, -8, 8, 24))]}
    cloud_layer = {"id": "skyClouds", "name": "Drifting Clouds", "position": [0, 0, 0], "components": [parallax("ParallaxClouds")],
                   "children": clouds("cloud", [(-16, 4.6, 1.0, 0.25, 0.45), (-9, 5.3, 0.8, 0.35, 0.6), (-2, 4.3, 1.1, 0.2, 0.4),
                                                (5, 5.1, 0.9, 0.3, 0.5), (11, 4.5, 0.75, 0.4, 0.65), (17, 5.4, 1.0, 0.25, 0.45)], 21, 2)}
    roof_layer = {"id": "rooftops", "name": "Mid Rooftops", "position": [0, 0.55, 0], "components": [parallax("ParallaxRooftops")],
                  "children": rooftop_cells()}
    bushes = []
    for i, x in enumerate(range(-48, 49, 6)):
        art = "bush_a" if i % 2 == 0 else "bush_b"
        bushes.append({"id": "bush%d" % i, "name": "Bush %d" % i, "position": standing(art, x + (0.8 if i % 3 == 0 else 0), 0),
                       "scale": [UP * (-1 if i % 3 == 1 else 1), UP * (0.85 if i % 2 else 1.0), 1], "components": [sprite(art, 45)]})
    bush_layer = {"id": "bushes", "name": "Near Bushes", "position": [0, -4.95, 0], "components": [parallax("ParallaxBushes")],
                  "children": bushes}
    return {"id": "backdrop", "name": "City Backdrop", "children": [hills_layer, cloud_layer, roof_layer, bush_layer]}


def park_ambient():
    cloud_layer = {"id": "parkClouds", "name": "Drifting Clouds", "position": [0, 0, 0], "components": [parallax("ParallaxClouds")],
                   "children": clouds("parkCloud", [(-15, 3.9, 0.9, 0.25, 0.45), (-6, 4.5, 0.7, 0.35, 0.6), (3, 3.7, 1.0, 0.2, 0.4),
                                                    (12, 4.4, 0.8, 0.3, 0.5)], 20, 2)}
    return {"id": "ambient", "name": "Ambient Motion", "children": [cloud_layer]}


def prefab_text(obj, depth=0):
    """One line per object, children indented under their parent."""
    pad = "  " * depth
    head = {k: v for k, v in obj.items() if k != "children"}
    text = json.dumps(head)[:-1]
    if "children" not in obj:
        return pad + text + "}"
    kids = ",\n".join(prefab_text(c, depth + 1) for c in obj["children"])
    return pad + text + ', "children": [\n' + kids + "]}"


def main():
    for name, svg in ARTS.items():
        write("content/%s/%s.svg" % (ART, name), svg.text())
    for asset, effect in EFFECTS.items():
        write("content/assets/%s.json" % asset, json.dumps({"type": "Move.ParallaxEffect", "fields": {"_effect": effect}}) + "\n")
    write("content/prefabs/city/Backdrop.json", prefab_text(backdrop()) + "\n")
    write("content/prefabs/park/Ambient.json", prefab_text(park_ambient()) + "\n")


if __name__ == "__main__":
    main()
