#!/usr/bin/env python3
"""Draws the title screen's art and writes the boot scene: content/art/boot/*.svg and
content/scenes/Boot.json (edit this script, not the scene file).

The screen: a sky (the camera's background), a sun, two clouds and rolling hills, and the
bird sitting on a hill (world shapes), under the game's name (UI); a round start button; the loading bar; the consent window (hidden until the
consent step shows it) and the cover both roads out fade in.

Standard library only; running it again writes the same files.
Run from anywhere: python3 scripts/make-boot.py
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
ART = os.path.join(ROOT, "content", "art", "boot")

SKY = "#8FD3F4"
INK = "#3B3F6B"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + "".join(body) + "</svg>\n")


def art():
    files = {}
    files["title_ribbon.svg"] = svg(1000, 240, [
        '<path d="M0 60 L90 40 L90 200 L0 220 L40 140 Z" fill="#E8475B"/>',
        '<path d="M1000 60 L910 40 L910 200 L1000 220 L960 140 Z" fill="#E8475B"/>',
        '<rect x="70" y="10" width="860" height="200" rx="40" fill="#FF6B6B"/>',
    ])
    files["button_play.svg"] = svg(240, 240, [
        '<circle cx="120" cy="126" r="112" fill="#3D9B35"/>',
        '<circle cx="120" cy="114" r="112" fill="#5CC94A"/>',
        '<path d="M92 64 L178 114 L92 164 Z" fill="#FFFFFF"/>',
    ])
    files["panel.svg"] = svg(1100, 700, [
        '<rect x="0" y="12" width="1100" height="688" rx="60" fill="#E0C9A6"/>',
        '<rect x="0" y="0" width="1100" height="680" rx="60" fill="#FFF6E5"/>',
    ])
    files["button_ok.svg"] = svg(320, 140, [
        '<rect x="0" y="10" width="320" height="130" rx="65" fill="#3D9B35"/>',
        '<rect x="0" y="0" width="320" height="128" rx="64" fill="#5CC94A"/>',
    ])
    return files


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=None):
    fields = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "anchoredPosition": list(pos),
              "sizeDelta": list(size)}
    if pivot:
        fields["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": fields}


def image(sprite=None, **fields):
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def text(value, size, color, **fields):
    return {"type": "Text", "fields": dict(text=value, fontSize=size, color=color, raycastTarget=False, **fields)}


def ui(oid, name, components, children=None, active=True):
    o = {"id": oid, "name": name}
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = children
    return o


def r4(v):
    return round(v, 4)


def shape(oid, name, at, order, color, kind, size=None, points=None, children=None):
    fields = {"shape": kind, "color": color, "sortingOrder": order}
    if size:
        fields["size"] = [r4(size[0]), r4(size[1])]
    if points:
        fields["points"] = [[r4(x), r4(y)] for x, y in points]
    o = {"id": oid, "name": name, "position": [r4(at[0]), r4(at[1]), 0],
         "components": [{"type": "ShapeRenderer", "fields": fields}]}
    if children:
        o["children"] = children
    return o


def cubic(p0, p1, p2, p3, steps=12):
    out = []
    for i in range(1, steps + 1):
        t = i / steps
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0], a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def path(start, curves):
    """A closed outline from a start point and cubic segments (three points each, as in SVG)."""
    pts, at = [start], start
    for c in curves:
        pts += cubic(at, *c)
        at = c[2]
    return pts


def backdrop():
    """The sun, two clouds, the hills and the bird, as shapes: nothing to rasterise at load,
    and the software renderer keeps the world's picture between frames (UI layers it draws
    again every frame). Drawn in 100ths of a unit, y down, then placed."""
    def place(points, scale, ox, oy):
        return [((x - ox) * scale, -(y - oy) * scale) for x, y in points]

    # Hills: two bands 24 units wide (a 19.5:9 screen shows 21.7), from y -1.1 down past the
    # bottom of the screen.
    hills = []
    for oid, colour, start, curves in [
        ("hillsFar", "#9BD67A", (0, 140), [((375, 37), (700, 37), (1075, 130)), ((1450, 223), (1775, 56), (2400, 111))]),
        ("hillsNear", "#6CC04A", (0, 241), [((325, 158), (775, 158), (1125, 232)), ((1500, 306), (1950, 176), (2400, 223))]),
    ]:
        outline = path(start, curves) + [(2400, 450), (0, 450)]
        hills.append(shape(oid, oid, (0, -1.1), len(hills), colour, "Polygon", points=place(outline, 0.01, 1200, 0)))
    flowers = [shape("flower%d" % i, "Flower", (x, y), 2, c, "Circle", size=(d, d))
               for i, (x, y, d, c) in enumerate([(-6.0, -4.07, 0.2, "#FFE066"), (-5.63, -4.26, 0.16, "#FF8FA3"),
                                                 (5.9, -4.16, 0.2, "#FFFFFF"), (6.4, -4.0, 0.16, "#FFE066")])]
    sun = shape("sun", "Sun", (-6.7, 3.1), 3, "#FFE9A3", "Circle", size=(2.61, 2.61),
                children=[shape("sunCore", "Sun Core", (0, 0), 4, "#FFD23F", "Circle", size=(1.87, 1.87))])

    def cloud(oid, at):
        k = 2.8 / 360
        return shape(oid, "Cloud", at, 5, "#FFFFFF", "Ellipse", size=(320 * k, 100 * k), children=[
            shape(oid + "Puff", "Puff", (-55 * k, 30 * k), 5, "#FFFFFF", "Circle", size=(120 * k, 120 * k)),
            shape(oid + "Top", "Puff", (35 * k, 45 * k), 5, "#FFFFFF", "Circle", size=(140 * k, 140 * k))])

    # The bird, on the flat colours of its "Classic" skin, its origin the middle of its body.
    k = 3.9 / 420

    def part(oid, x, y, order, colour, kind, w=0, h=0, points=None):
        return shape("bird" + oid, "Bird " + oid, ((x - 210) * k, -(y - 180) * k), 10 + order, colour, kind,
                     size=(w * k, h * k) if w else None,
                     points=place(points, k, x, y) if points else None)

    wing = path((120, 200), [((150, 150), (230, 170), (230, 230)), ((190, 260), (140, 250), (120, 200))])[:-1]
    bird = {"id": "bird", "name": "Bird", "position": [-3.05, -1.0, 0], "children": [
        part("Shadow", 210, 335, 0, "#4E9E3680", "Ellipse", 300, 44),
        part("Tail", 45, 185, 1, "#2F80C9", "Polygon", points=[(70, 190), (20, 150), (40, 215)]),
        part("Body", 200, 195, 2, "#3FA2F0", "Circle", 280, 280),
        part("Belly", 225, 245, 3, "#FFF3D6", "Ellipse", 190, 150),
        part("Wing", 175, 210, 4, "#2F80C9", "Polygon", points=wing),
        part("Eye", 265, 140, 5, "#FFFFFF", "Circle", 60, 60),
        part("Pupil", 273, 143, 6, INK, "Circle", 30, 30),
        part("Beak", 345, 185, 5, "#FF9F1C", "Polygon", points=[(320, 160), (390, 185), (320, 210)]),
        part("LegLeft", 170, 315, 7, "#FF9F1C", "Rectangle", 12, 42),
        part("LegRight", 240, 315, 7, "#FF9F1C", "Rectangle", 12, 42),
    ]}
    return hills + flowers + [sun, cloud("cloudLeft", (-5.8, 1.2)), cloud("cloudRight", (6.9, 2.3)), bird]


def scene():
    centre = (0.5, 0.5)
    title = [
        ui("ribbon", "Title Ribbon", [rect((0.5, 1), (0.5, 1), (0, -190), (1000, 240)),
                                      image("art/boot/title_ribbon.svg", raycastTarget=False)],
           [ui("title", "Title", [rect((0, 0), (1, 1), (0, 14), (-200, -40)), text("Pipit", 150, "#FFFFFF")])]),
        ui("startButton", "Start Button", [rect(centre, centre, (200, -90), (240, 240)), image("art/boot/button_play.svg"),
                                           {"type": "Button", "fields": {"pressedTint": "#D9D9D9"}},
                                           {"type": "UI.StartGameButton",
                                            "fields": {"_imageColorChanger": "cover", "_button": "startButton"}}]),
        # The bar hides its frame too once full.
        ui("loadingFrame", "Loading Frame", [rect((0.5, 0), (0.5, 0), (0, 110), (780, 70)),
                                             image(shape="RoundedRectangle", cornerRadius=35, color="#FFFFFFB0",
                                                   raycastTarget=False),
                                             {"type": "InitScene.LoadingBar",
                                              "fields": {"_time": 5, "_loading": "loadingBar"}}],
           [ui("loadingBar", "Loading Bar", [rect((0, 0), (1, 1), (0, 0), (-20, -20)),
                                             image(shape="RoundedRectangle", cornerRadius=25, color="#FF9F1C",
                                                   type="Filled", fillOrigin="Left", fillAmount=0,
                                                   raycastTarget=False)])]),
    ]
    # Its backdrop is clear: it only keeps taps from the start button behind it.
    consent = ui("consentWindow", "Consent Window", [rect((0, 0), (1, 1)), image(color="#2B2F5500")], [
        ui("consentPanel", "Consent Panel", [rect(centre, centre, (0, 0), (1100, 700)),
                                             image("art/boot/panel.svg", raycastTarget=False)], [
            ui("consentTitle", "Consent Title", [rect((0, 1), (1, 1), (0, -60), (-160, 110), (0.5, 1)),
                                                 text("Hello, grown-ups!", 72, INK)]),
            ui("consentText", "Consent Text", [rect((0, 0), (1, 1), (0, 10), (-180, -360)),
                                               text("Pipit is free to play. We use your device's data to keep "
                                                    "it running well and to show ads suited to children. "
                                                    "Press OK to agree and start playing.", 40, INK)]),
            ui("acceptButton", "Accept Button", [rect((0.5, 0), (0.5, 0), (0, 120), (320, 140)),
                                                 image("art/boot/button_ok.svg"),
                                                 {"type": "Button", "fields": {
                                                     "pressedTint": "#D9D9D9",
                                                     "onClick": [{"target": "boot#Analytics.GDPROnVelaInit",
                                                                  "method": "AcceptGDPR"}]}}],
               [ui("acceptLabel", "Accept Label", [rect((0, 0), (1, 1), (0, 8), (0, 0)), text("OK", 64, "#FFFFFF")])]),
        ]),
    ], active=False)
    cover = ui("cover", "Cover", [rect((0, 0), (1, 1)), image(color="#FFFFFF00", raycastTarget=False),
                                  {"type": "UI.ImageColorChanger", "fields": {"_image": "cover", "_time": 1.5}}])
    return {"objects": [
        {"id": "camera", "name": "Main Camera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": SKY}}]},
        {"id": "boot", "name": "Boot", "components": [
            {"type": "InitScene.InitScene", "fields": {"_startAnimationState": "StartAnimationState", "_currentLocation": "CurrentLocation"}},
            {"type": "Analytics.GDPROnVelaInit", "fields": {"GDPRWindow": "consentWindow", "_screening": "cover"}}]},
        {"prefab": "Advertising", "id": "advertising"},
        *backdrop(),
        {"id": "titleScreen", "name": "Title Screen",
         "components": [{"type": "Canvas", "fields": {"referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                                                      "sortingOrder": 100}}],
         "children": title + [consent, cover]},
    ]}


def main():
    os.makedirs(ART, exist_ok=True)
    for name, body in art().items():
        with open(os.path.join(ART, name), "w") as f:
            f.write(body)
    with open(os.path.join(ROOT, "content", "scenes", "Boot.json"), "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
