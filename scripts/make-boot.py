#!/usr/bin/env python3
"""Draws the title screen's art and writes the boot scene: content/art/boot/*.svg and
content/scenes/Boot.json (edit this script, not the scene file).

The screen: a sky (the camera's background), a sun, two clouds and rolling hills, and the
bird sitting on a hill (world sprites), under the game's name (UI); a round start button; the loading bar; the consent window (hidden until the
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
HILLS_WIDE = 24  # world units; the camera shows 10 units top to bottom
INK = "#3B3F6B"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + "".join(body) + "</svg>\n")


def world_svg(w, h, units_wide, body):
    """A drawing of w x h whose natural size is `units_wide` world units (100 pixels a unit)."""
    px = round(units_wide * 100)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{px}" height="{round(px * h / w)}" '
            f'viewBox="0 0 {w} {h}">' + "".join(body) + "</svg>\n")


def art():
    files = {}
    # The backdrop is world sprites, not UI: the software renderer keeps the world's picture
    # between frames, while UI layers are drawn again every frame.
    # Hills: two bands, the far one lighter, wide enough for a 19.5:9 screen; few shapes, as
    # the rasteriser likes.
    files["hills.svg"] = world_svg(2400, 390, HILLS_WIDE, [
        '<path d="M0 140 C375 37 700 37 1075 130 C1450 223 1775 56 2400 111 L2400 390 L0 390 Z" fill="#9BD67A"/>',
        '<path d="M0 241 C325 158 775 158 1125 232 C1500 306 1950 176 2400 223 L2400 390 L0 390 Z" fill="#6CC04A"/>',
        '<circle cx="600" cy="297" r="10" fill="#FFE066"/><circle cx="637" cy="316" r="8" fill="#FF8FA3"/>',
        '<circle cx="1790" cy="306" r="10" fill="#FFFFFF"/><circle cx="1840" cy="290" r="8" fill="#FFE066"/>',
    ])
    files["sun.svg"] = world_svg(300, 300, 2.8, [
        '<circle cx="150" cy="150" r="140" fill="#FFE9A3"/>',
        '<circle cx="150" cy="150" r="100" fill="#FFD23F"/>',
    ])
    files["cloud.svg"] = world_svg(360, 180, 2.8, [
        '<ellipse cx="180" cy="125" rx="160" ry="50" fill="#FFFFFF"/>',
        '<circle cx="125" cy="95" r="60" fill="#FFFFFF"/>',
        '<circle cx="215" cy="80" r="70" fill="#FFFFFF"/>',
    ])
    # The bird: round body, belly, wing, eye and beak, on the flat colours of its "Classic" skin.
    files["bird.svg"] = world_svg(420, 360, 3.9, [
        '<ellipse cx="210" cy="335" rx="150" ry="22" fill="#4E9E36" opacity="0.5"/>',
        '<path d="M70 190 L20 150 L40 215 Z" fill="#2F80C9"/>',
        '<circle cx="200" cy="195" r="140" fill="#3FA2F0"/>',
        '<ellipse cx="225" cy="245" rx="95" ry="75" fill="#FFF3D6"/>',
        '<path d="M120 200 C150 150 230 170 230 230 C190 260 140 250 120 200 Z" fill="#2F80C9"/>',
        '<circle cx="265" cy="140" r="30" fill="#FFFFFF"/><circle cx="273" cy="143" r="15" fill="' + INK + '"/>',
        '<path d="M320 160 L390 185 L320 210 Z" fill="#FF9F1C"/>',
        '<path d="M170 330 L170 300 M240 330 L240 300" stroke="#FF9F1C" stroke-width="12" stroke-linecap="round"/>',
    ])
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


def sprite(oid, name, at, path, order):
    return {"id": oid, "name": name, "position": [at[0], at[1], 0],
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": path, "sortingOrder": order}}]}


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
            {"type": "InitScene.InitScene", "fields": {"_currentLocation": "CurrentLocation"}},
            {"type": "Analytics.GDPROnVelaInit", "fields": {"GDPRWindow": "consentWindow", "_screening": "cover"}}]},
        {"prefab": "Advertising", "id": "advertising"},
        sprite("hills", "Hills", (0, -5 + 1.95), "art/boot/hills.svg", 0),
        sprite("sun", "Sun", (-6.7, 3.1), "art/boot/sun.svg", 1),
        sprite("cloudLeft", "Cloud Left", (-5.8, 1.2), "art/boot/cloud.svg", 2),
        sprite("cloudRight", "Cloud Right", (6.9, 2.3), "art/boot/cloud.svg", 2),
        sprite("bird", "Bird", (-3.05, -1.0), "art/boot/bird.svg", 3),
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
