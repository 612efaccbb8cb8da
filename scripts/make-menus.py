#!/usr/bin/env python3
"""Writes the menus: their art (content/art/menus/: the settings screen's sound and link
buttons, the parental gate's keys and slots, the rate-us screen's stars and button) and their
prefabs (content/prefabs/ui/: SettingsButton, SettingsPanel, ParentalGate, RateUs), placed on a
canvas of 1920x1080 reference units. Run it again after changing it. The art has the same
flat look as the City's buttons: a darker base below, a white rim, a dark outline and a soft
highlight. Every picture is drawn in units (100 pixels each), y up, about its centre."""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_parts import BUTTON, image, rect, stretch  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "content/art/menus")
DARK = "#3D3B5C"
WHITE = "#FFFFFF"


def f(v):
    return ("%.4f" % v).rstrip("0").rstrip(".") or "0"


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


class Svg:
    def __init__(self, w, h):
        self.w, self.h, self.parts = w, h, []

    def add(self, text):
        self.parts.append("  " + text)

    @staticmethod
    def style(fill, stroke=None, width=None, opacity=None):
        s = 'fill="%s"' % fill
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(width))
        if opacity is not None:
            s += ' opacity="%s"' % f(opacity)
        return s

    def circle(self, cx, cy, r, fill, stroke=None, width=None, opacity=None):
        self.add('<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), self.style(fill, stroke, width, opacity)))

    def rect(self, cx, cy, w, h, rx, fill, stroke=None, width=None, opacity=None):
        self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
            f(cx - w / 2), f(cy - h / 2), f(w), f(h), f(rx), self.style(fill, stroke, width, opacity)))

    def ellipse(self, cx, cy, rx, ry, fill, opacity=None, rotation=0):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s transform="rotate(%s %s %s)"/>' % (
            f(cx), f(cy), f(rx), f(ry), self.style(fill, opacity=opacity), f(rotation), f(cx), f(cy)))

    def poly(self, points, fill, stroke=None, width=None):
        self.add('<polygon points="%s" %s/>' % (pts(points), self.style(fill, stroke, width)))

    def line(self, points, color, width):
        d = "M " + " L ".join("%s %s" % (f(x), f(y)) for x, y in points)
        self.add('<path d="%s" %s/>' % (d, self.style("none", color, width)))

    def path(self, d, fill, stroke=None, width=None):
        self.add('<path d="%s" %s/>' % (d, self.style(fill, stroke, width)))

    def text(self):
        px_w, px_h = int(round(self.w * 100)), int(round(self.h * 100))
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (px_w, px_h, px_w, px_h)
        head += '<g transform="translate(%s %s) scale(100 -100)">\n' % (f(px_w / 2), f(px_h / 2))
        return head + "\n".join(self.parts) + "\n</g>\n</svg>\n"


def write(name, svg):
    with open(os.path.join(OUT, name), "w") as out:
        out.write(svg.text())


def round_button(size, base, face, light):
    """A round button like the City's: base, face with a white rim, outline, highlight."""
    r = size / 2 - 0.07
    s = Svg(size, size)
    s.circle(0, -0.06, r, base)
    s.circle(0, 0, r - 0.04, face, WHITE, 0.1)
    s.circle(0, 0, r - 0.04, "none", DARK, 0.05)
    s.ellipse(-r * 0.35, r * 0.44, r * 0.29, r * 0.15, light, 0.9, 25)
    return s


def square_button(w, h, base, face, light, radius=0.22):
    s = Svg(w, h)
    bw, bh = w - 0.14, h - 0.18
    s.rect(0, -0.05, bw, bh, radius, base)
    s.rect(0, 0.02, bw, bh, radius, face, WHITE, 0.08)
    s.rect(0, 0.02, bw, bh, radius, "none", DARK, 0.045)
    s.ellipse(-bw * 0.22, bh * 0.3, bw * 0.18, bh * 0.08, light, 0.9, 12)
    return s


def star(outer, inner, cx=0.0, cy=0.0, n=5):
    out = []
    for i in range(2 * n):
        a = math.radians(90 + i * 180 / n)
        r = outer if i % 2 == 0 else inner
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def speaker(s, muted):
    s.poly([(-0.34, 0.12), (-0.2, 0.12), (0.0, 0.3), (0.0, -0.3), (-0.2, -0.12), (-0.34, -0.12)], WHITE, WHITE, 0.06)
    if muted:
        s.line([(0.1, 0.14), (0.34, -0.14)], WHITE, 0.09)
        s.line([(0.1, -0.14), (0.34, 0.14)], WHITE, 0.09)
    else:
        for r in (0.16, 0.3):
            a = [(r * math.cos(math.radians(t)), r * math.sin(math.radians(t))) for t in range(-45, 50, 15)]
            s.line([(x + 0.04, y) for x, y in a], WHITE, 0.07)


def lock_badge():
    """The grown-ups' mark on a link: a padlock on a yellow coin."""
    s = Svg(0.7, 0.7)
    s.circle(0, -0.03, 0.3, "#E0A21B")
    s.circle(0, 0, 0.28, "#FFD15C", WHITE, 0.06)
    s.circle(0, 0, 0.28, "none", DARK, 0.035)
    s.path("M -0.075 -0.02 L -0.075 0.09 A 0.075 0.075 0 0 1 0.075 0.09 L 0.075 -0.02", "none", DARK, 0.05)
    s.rect(0, -0.08, 0.3, 0.2, 0.045, DARK)
    s.circle(0, -0.06, 0.035, "#FFD15C")
    s.rect(0, -0.11, 0.025, 0.06, 0.01, "#FFD15C")
    return s


def main():
    os.makedirs(OUT, exist_ok=True)
    # The sound switch: on is green with sound waves, off is grey with a cross.
    on = round_button(2.4, "#3FA34D", "#5CC86A", "#A6EBAE")
    speaker(on, False)
    write("sound_on.svg", on)
    off = round_button(2.4, "#8A8AA3", "#ABABC4", "#D7D7E6")
    speaker(off, True)
    write("sound_off.svg", off)

    # Links: the studio's site (a house), the privacy policy (a shield), other games (a star).
    site = round_button(2.0, "#2F86C9", "#4FA8EE", "#A7D6FA")
    site.poly([(-0.36, 0.02), (0, 0.34), (0.36, 0.02)], WHITE, WHITE, 0.08)
    site.rect(0, -0.16, 0.5, 0.38, 0.04, WHITE)
    site.rect(0, -0.24, 0.14, 0.22, 0.03, "#4FA8EE")
    write("link_site.svg", site)
    privacy = round_button(2.0, "#7A5BD9", "#9B7BF7", "#C7B5FF")
    privacy.path("M 0 0.38 L 0.32 0.26 L 0.3 -0.04 Q 0.22 -0.28 0 -0.38 Q -0.22 -0.28 -0.3 -0.04 L -0.32 0.26 Z", WHITE)
    privacy.line([(-0.14, -0.01), (-0.03, -0.12), (0.16, 0.1)], "#9B7BF7", 0.08)
    write("link_privacy.svg", privacy)
    games = round_button(2.0, "#E0762B", "#FF9A4D", "#FFCFA3")
    games.poly(star(0.38, 0.17), WHITE, WHITE, 0.05)
    write("link_games.svg", games)
    write("lock_badge.svg", lock_badge())

    # The parental gate: cream keys (the digit is a text over them), a clear key with a back
    # arrow, and the year's slots, empty or filled with a dot.
    write("key.svg", square_button(1.5, 1.5, "#E7D9F7", "#FFFDF8", "#FFFFFF"))
    clear = square_button(1.5, 1.5, "#E0762B", "#FF9A4D", "#FFCFA3")
    clear.poly([(-0.42, 0.02), (-0.18, 0.26), (0.36, 0.26), (0.36, -0.22), (-0.18, -0.22)], WHITE, WHITE, 0.06)
    clear.line([(-0.04, 0.12), (0.2, -0.1)], "#FF9A4D", 0.08)
    clear.line([(-0.04, -0.1), (0.2, 0.12)], "#FF9A4D", 0.08)
    write("key_clear.svg", clear)
    empty = Svg(1.1, 1.3)
    empty.rect(0, 0, 0.96, 1.16, 0.2, "#EFE8F8", DARK, 0.045)
    empty.rect(0, -0.36, 0.5, 0.06, 0.03, "#C9BDE0")
    write("slot_empty.svg", empty)
    filled = Svg(1.1, 1.3)
    filled.rect(0, 0, 0.96, 1.16, 0.2, "#FFF1C9", DARK, 0.045)
    filled.circle(0, 0, 0.24, "#9B7BF7", DARK, 0.04)
    write("slot_filled.svg", filled)

    # The rate-us screen: a gold star, a pale one, and a green button under its text.
    gold = Svg(1.5, 1.5)
    gold.poly(star(0.68, 0.3, 0, -0.05), "#E0A21B")
    gold.poly(star(0.66, 0.29), "#FFD15C", WHITE, 0.08)
    gold.poly(star(0.66, 0.29), "none", DARK, 0.045)
    gold.ellipse(-0.14, 0.2, 0.12, 0.06, "#FFF0B8", 0.9, 25)
    write("star_on.svg", gold)
    pale = Svg(1.5, 1.5)
    pale.poly(star(0.66, 0.29), "#E9E4F2", WHITE, 0.08)
    pale.poly(star(0.66, 0.29), "none", "#9C98B8", 0.045)
    write("star_off.svg", pale)
    write("rate_button.svg", square_button(4.2, 1.4, "#3FA34D", "#5CC86A", "#A6EBAE", radius=0.6))

    write_prefabs()


# ---- prefabs ----

INK = "#3B3F6B"
PANEL = "art/city/ui/panel.svg"
CLOSE = "art/city/ui/button_close.svg"
SHADE = "#2B2F55AA"


def label(oid, name, text, position, size, font_size, color=INK):
    return {"id": oid, "name": name,
            "components": [rect([0.5, 0.5], position, size),
                           {"type": "Text", "fields": {"text": text, "fontSize": font_size, "color": color, "raycastTarget": False}}]}


def calls(*targets):
    return {"type": "Button", "fields": {"pressedTint": "#D9D9D9",
                                         "onClick": [{"target": t, "method": m} for t, m in targets]}}


def close_control(oid, name, panel, extra_calls=()):
    """The red cross in the panel's top right corner."""
    components = [rect([1, 1], [-80, -80], [130, 130]), image(CLOSE)]
    components.append(calls(*extra_calls) if extra_calls else BUTTON)
    if panel:
        components.append({"type": "UI.CloseButton", "fields": {"_button": oid, "_panel": panel}})
    return {"id": oid, "name": name, "components": components}


def settings_button():
    # The City's top-right menu button, beside the journal's; the scene names its panel.
    return {"id": "settingsButton", "name": "Settings Button",
            "components": [rect([1, 1], [-110, -110], [140, 140]), image("art/city/ui/button_settings.svg"), BUTTON,
                           {"type": "UI.OpenButton", "fields": {"_button": "settingsButton"}}]}


LINKS = [("linkSite", "Studio Site Link", "Our site", "art/menus/link_site.svg", "settings:webLinks.studioSite"),
         ("linkPrivacy", "Privacy Policy Link", "Privacy", "art/menus/link_privacy.svg", "settings:webLinks.privacyPolicy"),
         ("linkGames", "More Games Link", "Games", "art/menus/link_games.svg", "settings:webLinks.moreGames")]


def settings_panel():
    """The shade over the screen is the panel's root: it keeps taps from the buttons behind it,
    and its VolumeSettingScreen latches gameplay input off while it is shown."""
    children = [
        label("settingsTitle", "Settings Title", "Settings", [0, 350], [900, 110], 76),
        {"id": "soundButton", "name": "Sound Button",
         "components": [rect([0.5, 0.5], [-380, 10], [300, 300]), image("art/menus/sound_on.svg"), BUTTON]},
        label("soundLabel", "Sound Label", "Sound", [-380, -190], [340, 80], 52),
    ]
    for i, (oid, name, caption, art, url) in enumerate(LINKS):
        x = -20 + i * 230
        children.append({"id": oid, "name": name,
                         "components": [rect([0.5, 0.5], [x + 60, 30], [200, 200]), image(art),
                                        calls(("%s#UI.VolumeSettingS.WebLink" % oid, "Open")),
                                        {"type": "UI.VolumeSettingS.WebLink", "fields": {"_url": url, "needKapcha": True}}],
                         "children": [{"id": oid + "Lock", "name": name + " Lock",
                                       "components": [rect([1, 1], [-22, -22], [70, 70]), image("art/menus/lock_badge.svg", raycast=False)]}]})
        children.append(label(oid + "Label", name + " Label", caption, [x + 60, -120], [230, 70], 40))
    children.append(label("linksHint", "Links Hint", "The links ask a grown-up first", [230, -270], [720, 70], 38, "#6A6E99"))
    children.append(close_control("settingsClose", "Settings Close", "settingsPanel",
                                  [("settingsPanel#UI.VolumeSettingS.SettingsCloseEventSender", "SendEvent")]))
    return {"id": "settingsPanel", "name": "Settings Panel", "active": False,
            "components": [stretch(), image(color=SHADE),
                           {"type": "UI.VolumeSettingScreen", "fields": {
                               "_button": "soundButton", "_enableVolume": "art/menus/sound_on.svg",
                               "_disableVolume": "art/menus/sound_off.svg"}},
                           {"type": "UI.VolumeSettingS.SettingsCloseEventSender"}],
            "children": [{"id": "settingsBoard", "name": "Settings Board",
                          "components": [rect([0.5, 0.5], [0, -10], [1320, 880]), image(PANEL)],
                          "children": children}]}


KEYS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 0]  # on the screen, phone order; the list below is by digit


def parental_gate():
    """Placed active in its scene: the gate numbers its keys at load and hides itself."""
    children = [
        label("gateTitle", "Gate Title", "For grown-ups", [0, 360], [900, 100], 72),
        label("gatePrompt", "Gate Prompt", "Type the year you were born", [0, 270], [1100, 80], 52),
        label("gateExample", "Gate Example", "four digits, like 1 9 8 5", [0, 200], [1100, 70], 44, "#6A6E99"),
    ]
    for i in range(4):
        children.append({"id": "slot%d" % i, "name": "Year Slot %d" % (i + 1),
                         "components": [rect([0.5, 0.5], [-255 + i * 150, 70], [120, 142]), image("art/menus/slot_empty.svg", raycast=False)]})
    children.append({"id": "gateClear", "name": "Gate Clear",
                     "components": [rect([0.5, 0.5], [420, 70], [150, 150]), image("art/menus/key_clear.svg"), BUTTON,
                                    {"type": "Input.ButtonInputHandler", "fields": {"_button": "gateClear"}}]})
    for place, digit in enumerate(KEYS):
        row, col = divmod(place, 5)
        oid = "key%d" % digit
        children.append({"id": oid, "name": "Gate Key %d" % digit,
                         "components": [rect([0.5, 0.5], [-360 + col * 180, -120 - row * 180], [160, 160]), image("art/menus/key.svg"), BUTTON,
                                        {"type": "UI.Kapcha.NumberButton", "fields": {"_text": oid + "Text", "_button": oid}}],
                         "children": [{"id": oid + "Text", "name": "Gate Key %d Text" % digit,
                                       "components": [rect([0.5, 0.5], [0, 4], [150, 150]),
                                                      {"type": "Text", "fields": {"text": str(digit), "fontSize": 84, "color": INK, "raycastTarget": False}}]}]})
    children.append({"id": "gateClose", "name": "Gate Close",
                     "components": [rect([1, 1], [-80, -80], [130, 130]), image(CLOSE),
                                    calls(("parentalGate#UI.Kapcha.KapchaScreen", "InvokeCloseEvent"),
                                          ("parentalGate#UI.Kapcha.KapchaScreen", "Hide"))]})
    return {"id": "parentalGate", "name": "Parental Gate",
            "components": [stretch(), image(color=SHADE),
                           {"type": "UI.Kapcha.ButtonSetter", "fields": {"_numberButtons": ["key%d" % d for d in range(10)]}},
                           {"type": "UI.Kapcha.KapchaScreen", "fields": {
                               "_buttonSetter": "parentalGate", "_clearButton": "gateClear",
                               "_images": ["slot%d" % i for i in range(4)],
                               "_selected": "art/menus/slot_filled.svg", "_defult": "art/menus/slot_empty.svg"}}],
            "children": [{"id": "gateBoard", "name": "Gate Board",
                          "components": [rect([0.5, 0.5], [0, -10], [1320, 900]), image(PANEL)],
                          "children": children}]}


def guard(oid):
    """An OpenButton with no panel: the menu buttons' rule that a press on them shuts gameplay
    input until it lifts or leaves, so tapping the rate-us screen does not send the bird there."""
    return {"type": "UI.OpenButton", "fields": {"_button": oid}}


def rate_us():
    """Placed active: at load it decides whether to stay. Its root is a shade over the whole
    screen with the guard on it: while it shows, a tap beside the board reaches no gameplay."""
    children = [label("rateTitle", "Rate Title", "Do you like Pipit?", [0, 250], [900, 100], 70),
                label("rateHint", "Rate Hint", "Tap the stars", [0, 170], [900, 70], 44, "#6A6E99")]
    for i in range(5):
        oid = "star%d" % (i + 1)
        children.append({"id": oid, "name": "Rate Star %d" % (i + 1),
                         "components": [rect([0.5, 0.5], [-360 + i * 180, 20], [165, 165]), image("art/menus/star_off.svg"), BUTTON, guard(oid),
                                        {"type": "UI.Popup.StarRate.StarButton", "fields": {"_image": oid, "_button": oid}}]})
    children.append({"id": "rateButton", "name": "Rate Button",
                     "components": [rect([0.5, 0.5], [0, -200], [460, 150]), image("art/menus/rate_button.svg"), BUTTON, guard("rateButton")],
                     "children": [label("rateButtonText", "Rate Button Text", "Rate", [0, 6], [420, 120], 64, "#FFFFFF")]})
    close = close_control("rateClose", "Rate Close", "rateUs")
    close["components"].append(guard("rateClose"))
    children.append(close)
    return {"id": "rateUs", "name": "Rate Us",
            "components": [stretch(), image(color=SHADE), {"type": "UI.OpenButton"},
                           {"type": "UI.Popup.StarRate.StarButtonLisener", "fields": {
                               "_playMarketPageUrl": "settings:store.pageUrl", "_rateUsButton": "rateButton",
                               "_starButtons": ["star%d" % (i + 1) for i in range(5)],
                               "_selectedSprite": "art/menus/star_on.svg"}}],
            "children": [{"id": "rateBoard", "name": "Rate Board",
                          "components": [rect([0.5, 0.5], [0, -10], [1100, 720]), image(PANEL)],
                          "children": children}]}


def write_prefabs():
    folder = os.path.join(ROOT, "content/prefabs/ui")
    os.makedirs(folder, exist_ok=True)
    for name, tree in (("SettingsButton", settings_button()), ("SettingsPanel", settings_panel()),
                       ("ParentalGate", parental_gate()), ("RateUs", rate_us())):
        with open(os.path.join(folder, name + ".json"), "w") as out:
            out.write(json.dumps(tree, indent=1) + "\n")


if __name__ == "__main__":
    main()
