#!/usr/bin/env python3
"""Writes content/scenes/City.json: the street (prefabs/city/Street.json, from make-city.py), its
moving layers (prefabs/city/Backdrop.json, from make-city-backdrop.py), the gameplay rig, seven
entrances placed on the art's slots, three Park objects, the camera zones, the intro of the first
visit and the menu canvas.
Run it again after changing it; the scene file is not edited by hand."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_parts import BUTTON, image, rect, stretch  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
BASE_Y = -0.8  # the buildings' origin, on the pavement's back edge

# location, slot x, light (size, centre), decorations: (art, position, sorting order, kind, fields)
MOVE_Y = lambda power: ("City.MoveAnimation", {"_animationTime": 0.4, "_movePower": power, "_side": "Y"})
MOVE_BOTH = lambda power: ("City.MoveAnimation", {"_animationTime": 0.5, "_movePower": power, "_side": "Both"})
STRETCH = lambda side, value: ("City.ScaleAnimation", {"_side": side, "_timeToAnimate": 0.3, "_scaleValue": value})
PULSE = ("City.InfinityBounce", {"_duration": 0.8, "_vibrato": 2, "_scale": 0.12})

ENTRANCES = [
    ("Cafe", -27, (0, 1.1), [("cupcake", (-2.2, 4.75), 22, PULSE),
                             ("pennants", (-1.2, 3.35), 23, STRETCH("X", 1.15)),
                             ("steam", (1.75, 5.3), 19, MOVE_Y(0.6))]),
    ("KidGarden", -18, (0, 1.0), [("sun", (2.6, 4.3), 22, PULSE),
                                  ("balloon", (-2.9, 3.4), 22, MOVE_Y(0.5)),
                                  ("blocks", (2.95, 0.65), 24, STRETCH("Y", 1.15))]),
    ("Museum", -9, (0, 1.5), [("dino", (2.2, 3.75), 19, MOVE_Y(0.7)),
                              ("star", (0, 5.9), 22, PULSE),
                              ("picture", (-3.7, 1.1), 24, STRETCH("Both", 1.15))]),
    ("Park", 0, (0, 1.2), [("balloon", (2.75, 3.9), 22, MOVE_Y(0.5)),
                           ("butterfly", (-0.9, 3.2), 22, MOVE_BOTH(0.3)),
                           ("flowers", (-2.7, 0.4), 24, STRETCH("Y", 1.25))]),
    ("Playground", 9, (0, 1.0), [("ball", (-0.9, 0.55), 24, PULSE),
                                 ("kite", (1.0, 4.4), 22, MOVE_BOTH(0.4)),
                                 ("pennants", (-1.35, 2.55), 23, STRETCH("X", 1.15))]),
    ("Room", 18, (0, 1.1), [("puff", (1.5, 5.7), 19, MOVE_Y(0.6)),
                            ("star", (-1.2, 4.2), 22, PULSE),
                            ("plane", (-2.6, 3.0), 22, MOVE_BOTH(0.5))]),
    ("ToyShop", 27, (0, 1.05), [("balloon", (2.95, 3.6), 22, MOVE_Y(0.5)),
                                ("teddy", (-3.15, 2.9), 22, PULSE),
                                ("top", (2.95, 0.5), 24, STRETCH("Y", 1.2))]),
]

# Park objects along the street, at the gaps between the buildings, nearer the kerb.
OBJECTS = [("park/objects/Kite", "kite", (-22.5, -2.6)),
           ("park/objects/Ball", "ball", (-5.3, -2.9)),
           ("park/objects/FlowerBed", "flowerBed", (13.5, -3.0))]

BIRD_START = (4.5, -1.9)  # between the Park and the Playground, in no entrance's area
CAMERA_BOUNDS = {"enabled": True, "min": [-34, -4.7], "max": [34, 40]}  # the walkable street: no blocked ground on screen

# The intro of a run's first visit: a closer view with the bird low on the screen, the bird's
# intro animation on the first tap, then the bee flies to the flower bed.
INTRO_ZOOM, INTRO_SCREEN_Y = 3.6, 0.74
BEE_START, BEE_FLOWER = (6.2, -0.5), (13.5, -2.1)
MARKER_Y = 1.9  # the marker over the bird rides along the top of the walkable street

# Camera zones: around the Museum the bird slides left on the screen (the view looks ahead) and
# back; flying up near the rooftops lowers it on the screen to show more sky. A zone's start
# lies half a unit outside its trigger, where the bird's circle (radius 0.45) leaves it, so
# leaving on that side leaves the framing where it was.
# (id, trigger from x, to x, start x, end x, screen x at the end)
ZONES_X = [("zoneMuseumIn", -14, -9, -14.5, -9, 0.42), ("zoneMuseumOut", -9, -4, -3.5, -9, 0.42)]
# (id, trigger bottom y, start y, end y, screen y at the end)
ZONE_Y = ("zoneHigh", 0, -1.05, 0.3, 0.7)


def point(pid, x, y):
    return {"id": pid, "name": pid[0].upper() + pid[1:], "position": [x, y, 0]}


def camera_zones():
    objects, ids = [], []
    for zid, lo, hi, start, end, target in ZONES_X:
        objects += [point(zid + "Start", start, -2), point(zid + "End", end, -2),
                    {"id": zid, "name": zid[0].upper() + zid[1:], "position": [(lo + hi) / 2, 0, 0],
                     "components": [{"type": "BoxCollider2D", "fields": {"size": [hi - lo, 16], "isTrigger": True}},
                                    {"type": "CameraSystems.CameraTriggerHandler"},
                                    {"type": "CameraSystems.CameraFixatorX", "fields": {
                                        "_startPosition": zid + "Start", "_endPosition": zid + "End",
                                        "_cameraTriggerHandler": zid, "_targetOffcet": target}}]}]
        ids.append(zid)
    zid, bottom, start, end, target = ZONE_Y
    # The trigger starts above where the bird waits for the intro, so it does not undo its framing.
    objects += [point(zid + "Start", BIRD_START[0], start), point(zid + "End", BIRD_START[0], end),
                {"id": zid, "name": "Zone High", "position": [0, bottom + 3, 0],
                 "components": [{"type": "BoxCollider2D", "fields": {"size": [72, 6], "isTrigger": True}},
                                {"type": "CameraSystems.CameraTriggerHandler"},
                                {"type": "CameraSystems.CameraFixatorY", "fields": {
                                    "_startPosition": zid + "Start", "_endPosition": zid + "End",
                                    "_cameraTriggerHandler": zid, "_targetOffcet": target}}]}]
    ids.append(zid)
    # Before the intro: the zones take the framing the scene was made with.
    objects.append({"id": "cameraZones", "name": "Camera Zones",
                    "components": [{"type": "CameraSystems.VirtualCameraSetter", "fields": {
                        "_virtualCamera": "gameplay/followCamera", "_cameraFixators": ids}}]})
    return objects


def intro():
    bird = "skeletons/bird/bird.json"
    bee = {"id": "bee", "name": "Bee", "position": [BEE_START[0], BEE_START[1], 0], "rotation": -60,
           "components": [{"type": "SpriteRenderer", "fields": {"sprite": "art/city/parallax/bee.svg", "sortingOrder": 53}},
                          {"type": "Move.MoverToPoints", "enabled": False, "fields": {
                              "_points": ["beeFlower"], "_moveSpeed": "MoveSpeed", "_rotationSpeed": 0.5}}],
           "children": [{"id": "beeWings", "name": "Bee Wings", "position": [0, 0.1, 0],
                         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "art/city/parallax/bee_wing.svg", "sortingOrder": 52}},
                                        {"type": "Move.Animation.ScaleAnimation", "fields": {"_maxScale": 1.0, "_minScale": 0.55, "_time": 0.07}}]},
                        point("beeFlower", BEE_FLOWER[0] - BEE_START[0], BEE_FLOWER[1] - BEE_START[1])]}
    marker = {"id": "birdMarker", "name": "Bird Marker", "position": [BIRD_START[0], MARKER_Y, 0],
              "components": [{"type": "SpriteRenderer", "fields": {"sprite": "art/city/parallax/marker.svg", "sortingOrder": 55}},
                             {"type": "Move.UpArrow", "fields": {"_pleyer": "gameplay/bird"}},
                             {"type": "Move.Animation.ScaleAnimation", "fields": {"_maxScale": 1.1, "_minScale": 0.85, "_time": 0.6}}]}
    rig = {"id": "intro", "name": "City Intro",
           "components": [{"type": "City.StartCameraOffcetAnimation", "fields": {"_virtualCamera": "gameplay/followCamera", "_offcetY": INTRO_SCREEN_Y}},
                          {"type": "City.StartZoomSetter", "fields": {"_zoomValue": INTRO_ZOOM}},
                          {"type": "City.FirstInputLisener", "fields": {
                              "_startAnimationState": "StartAnimationState", "_clickHandler": "gameplay",
                              "_skeletonHandler": "gameplay/bird", "_startCameraOffcetAnimation": "intro", "_startZoomSetter": "intro",
                              "_animationRef": bird + "#intro", "_flyAnimationRef": bird + "#fly", "_bee": "bee"}}]}
    return [bee, marker, rig]


def white_screen():
    return {"id": "whiteScreen", "name": "White Screen",
            "components": [stretch(),
                           image(color="#FFFFFF", raycast=False),
                           {"type": "UI.ImageColorChanger", "fields": {"_image": "whiteScreen", "_time": 1.0}},
                           {"type": "City.UiWhiteScreen", "fields": {"_imageColorChanger": "whiteScreen"}}]}


def entrance(name, x, light, decorations):
    low = name[0].lower() + name[1:]
    area = "area" + name
    lower = name.lower()
    skeleton = "skeletons/city/%s.json" % lower
    children = [
        {"id": "light" + name, "name": name + " Light", "position": [light[0], light[1], 0],
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "art/city/%s/light.svg" % lower, "sortingOrder": 21}},
                        {"type": "City.LocationLight", "fields": {"_lockationTrigger": area}}]},
        {"id": "building" + name, "name": name + " Building Skeleton",
         "components": [{"type": "SkeletonAnimator", "fields": {"skeleton": skeleton, "animation": "idle", "loop": True, "sortingOrder": 20}},
                        {"type": "City.LocationsEnterAnimation", "fields": {
                            "_lockationTrigger": area, "_skeletonAnimator": "building" + name,
                            "_idle": skeleton + "#idle", "_animation": skeleton + "#interactive"}}]},
    ]
    for art, (dx, dy), order, (kind, fields) in decorations:
        f = {"_lockationTrigger": area}
        f.update(fields)
        children.append({"id": "%s%s" % (low, art.capitalize()), "name": "%s %s" % (name, art.capitalize()),
                         "position": [dx, dy, 0],
                         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "art/city/%s/%s.svg" % (lower, art), "sortingOrder": order}},
                                        {"type": kind, "fields": f}]})
    return {"id": "entrance" + name, "name": name + " Entrance", "position": [x, BASE_Y, 0],
            "components": [{"type": "City.CityLockationEnterer", "fields": {
                "_spawnPosition": "spawn" + name, "_animationTime": 1.2, "_changeLevelAnimation": "cover",
                "_currentLocation": "CurrentLocation", "_locations": name}}],
            "children": [
                {"id": "spawn" + name, "name": name + " Spawn Point", "position": [0, -1.5, 0]},
                # The building grows with the trigger's object, so the area (in front of the door) is its parent.
                {"id": area, "name": name + " Building",
                 "components": [{"type": "BoxCollider2D", "fields": {"size": [4.2, 2.6], "offset": [0, -1.2], "isTrigger": True}},
                                {"type": "City.LockationTrigger", "fields": {"_locationExitButton": "enterButton" + name}},
                                {"type": "City.LocationScale", "fields": {"_scaleValue": 1.06, "_timeToScale": 0.3}}],
                 "children": children}]}


def enter_button(name):
    lower = name.lower()
    return {"id": "enterButton" + name, "name": name + " Enter Button",
            "components": [rect([1, 0], [-200, 200], [260, 260]), image("art/city/ui/enter_button_blank.svg"), BUTTON,
                           {"type": "City.CityExitButtonBounce", "fields": {"_startScaleTime": 0.25, "_scaleTime": 0.45, "_scaleValue": 1.08}},
                           {"type": "City.LocationExitButton", "fields": {
                               "_button": "enterButton" + name, "_cityLockationEnterer": "entrance" + name,
                               "_cityExitButtonBounce": "enterButton" + name}}],
            "children": [{"id": "enterIcon" + name, "name": name + " Enter Icon",
                          "components": [rect([0.5, 0.5], [0, 0], [182, 182]), image("art/city/ui/icon_%s.svg" % lower, raycast=False),
                                         {"type": "UI.UiBounce", "fields": {"_punch": [0.08, 0.08, 0], "_duration": 1.2, "_vibrato": 2, "_elasticity": 1}}]}]}


# The rate-us screen under the menu's panels, the settings button and panel, and the parental
# gate above every panel (prefabs/ui/, written by make-menus.py).
RATE_US = [{"prefab": "ui/RateUs", "id": "rateUs",
            "overrides": {"": {"components": {"UI.Popup.StarRate.StarButtonLisener": {"_kapchaScreen": "parentalGate"}}}}}]
SETTINGS = [
    {"prefab": "ui/SettingsButton", "id": "settingsButton",
     "overrides": {"": {"components": {"UI.OpenButton": {"_panel": "settingsPanel"}}}}},
    {"prefab": "ui/SettingsPanel", "id": "settingsPanel",
     "overrides": {link: {"components": {"UI.VolumeSettingS.WebLink": {"_kapchaScreen": "parentalGate"}}}
                   for link in ("linkSite", "linkPrivacy", "linkGames")}},
]
OVER_THE_MENU = [{"prefab": "ui/ParentalGate", "id": "parentalGate"}]


def scene():
    objects = [
        {"id": "camera", "name": "Main Camera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": "#9AD7F5"}}]},
        {"prefab": "city/Street", "id": "street"},
        {"prefab": "city/Backdrop", "id": "backdrop"},
        {"prefab": "Gameplay", "id": "gameplay", "overrides": {
            "": {"components": {"ClickHandler": {"enabled": False}}},  # the intro switches it on
            "bird": {"position": [BIRD_START[0], BIRD_START[1], 0]},
            "followCamera": {"components": {"VirtualCamera": {"bounds": CAMERA_BOUNDS}}}}},
    ]
    objects += [entrance(*e) for e in ENTRANCES]
    objects.append({"id": "spawner", "name": "Spawn Position",
                    "components": [{"type": "City.CitySpawnPosition", "fields": {
                        "_playerFacade": "gameplay/bird", "_currentLocation": "CurrentLocation",
                        "_cityLockationEnterers": ["entrance" + e[0] for e in ENTRANCES]}}]})
    objects += [{"prefab": prefab, "id": oid, "position": [x, y, 0]} for prefab, oid, (x, y) in OBJECTS]
    objects += camera_zones()
    objects += intro()  # after the spawner: a later visit's fly loop replaces its idle pose
    menu = [{"id": "menuButton", "name": "Main Menu Button",
             "components": [rect([0, 1], [110, -110], [140, 140]), image("art/city/ui/button_home.svg"), BUTTON,
                            {"type": "UI.MainMenuButton", "fields": {"_button": "menuButton", "_delay": 1.5}}]}]
    menu += [enter_button(e[0]) for e in ENTRANCES]
    menu += RATE_US
    menu += SETTINGS
    menu += OVER_THE_MENU
    menu.append(white_screen())
    menu.append({"id": "cover", "name": "Transition Cover", "active": False, "scale": [0, 0, 1],
                 "components": [rect([0.5, 0.5], [0, 0], [420, 310]), image("art/city/ui/cover_cloud.svg", raycast=False),
                                {"type": "City.ChangeLevelAnimation", "fields": {"_endScale": [9.5, 9.5, 1]}}]})
    # The journal button sits left of the settings button.
    objects.append({"prefab": "CollectiblesOverlay", "id": "collectibles", "overrides": {
        "journalButton": {"components": {"RectTransform": {"anchoredPosition": [-270, -110]}}}}})
    objects.append({"id": "menu", "name": "Menu",
                    "components": [{"type": "Canvas", "fields": {"referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5, "sortingOrder": 120}}],
                    "children": menu})
    return {"objects": objects}


def main():
    lines = ["{", '  "objects": [']
    objects = scene()["objects"]
    for i, o in enumerate(objects):
        lines.append("    " + json.dumps(o) + ("," if i + 1 < len(objects) else ""))
    lines += ["  ]", "}", ""]
    with open(os.path.join(ROOT, "content/scenes/City.json"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
