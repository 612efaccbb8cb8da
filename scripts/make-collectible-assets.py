#!/usr/bin/env python3
"""Writes the collectibles' data and the journal's prefabs:

- content/assets/collectibles/<name>.json: one Collectible per sticker (picture and sound from
  scripts/make-stickers.py; the sound's name is the storage key);
- content/assets/collectibles/CollectibleFolder.json: all of them in journal order;
- content/prefabs/CollectiblesOverlay.json: the game-screen overlay placed in every gameplay
  scene: the journal button, the flying picture and the flash at the button (the counter), with
  the journal window (content/prefabs/Journal.json) inside it;
- the InteractCollectible of every hand-written Park object prefab (scripts/collectible_table.py
  says which stickers; the prefabs of make-park-objects-3.py get theirs when it writes them).

Standard library only; running it again writes the same files.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import collectible_table  # noqa: E402
from ui_parts import BUTTON, image, rect, stretch  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
# Written by make-park-objects-3.py, which adds the component itself.
GENERATED = {"Storybook", "Hedgehog", "Rabbit"}

HUD_ORDER = 110      # under the menu canvas (120): its modal panels cover the journal button
JOURNAL_ORDER = 140  # over every other canvas while open
MOVE_TIME = 0.8
FLASH_TIME = 0.6
FLASH_SPEED = 420
PER_PAGE = 8


def write(rel, text):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)


def one_line(value):
    return json.dumps(value, separators=(", ", ": "))


def assets():
    for name in collectible_table.ALL_STICKERS:
        write("assets/%s.json" % collectible_table.asset_id(name), one_line({
            "type": "Collectibles.Collectible",
            "fields": {"_audioClip": "sounds/collectibles/sticker_%s.wav" % name,
                       "_sprite": "art/collectibles/%s.svg" % name}}) + "\n")
    ids = [collectible_table.asset_id(n) for n in collectible_table.ALL_STICKERS]
    lines = ['{"type": "Collectibles.CollectibleFolder", "fields": {"_collectibles": [']
    lines += ["  " + json.dumps(i) + ("," if k + 1 < len(ids) else "") for k, i in enumerate(ids)]
    lines += ["]}}", ""]
    write("assets/collectibles/CollectibleFolder.json", "\n".join(lines))




def journal():
    cell = {"id": "cellTemplate", "name": "Cell Template", "active": False,
            "components": [rect([0.5, 0.5], [0, 0], [220, 220]), image("art/journal/cell.svg"), BUTTON,
                           {"type": "CollectibleViewCell", "fields": {
                               "_image": "cellSticker", "_button": "cellTemplate", "_lightImage": "cellLight"}}],
            "children": [
                {"id": "cellLight", "name": "New Light", "active": False,
                 "components": [rect([0.5, 0.5], [0, 0], [300, 300]), image("art/journal/cell_new_light.svg", raycast=False),
                                {"type": "UI.UiBounce", "fields": {"_punch": [0.1, 0.1, 0], "_duration": 1.0, "_vibrato": 2, "_elasticity": 1}}]},
                {"id": "cellSticker", "name": "Sticker",
                 "components": [rect([0.5, 0.5], [0, 0], [176, 176]), image(raycast=False)]}]}
    book = {"id": "book", "name": "Book",
            "components": [rect([0.5, 0.5], [0, -10], [1400, 900]), image("art/journal/book.svg")],
            "children": [
                {"id": "grid", "name": "Cells",
                 "components": [rect([0.5, 0.5], [0, -10], [1048, 480]),
                                {"type": "GridLayout", "fields": {"cellSize": [220, 220], "spacing": [56, 40], "columns": 4}},
                                {"type": "CollectibleViewSpawner", "fields": {
                                    "_content": "grid", "_collectibleFolder": "collectibles/CollectibleFolder",
                                    "_audioSource": "stickerSound", "_collectibleViewCell": "cellTemplate"}}]},
                {"id": "leftArrow", "name": "Left Arrow",
                 "components": [rect([0, 0.5], [95, -10], [150, 150]), image("art/journal/arrow_left.svg"), BUTTON]},
                {"id": "rightArrow", "name": "Right Arrow",
                 "components": [rect([1, 0.5], [-95, -10], [150, 150]), image("art/journal/arrow_right.svg"), BUTTON]},
                {"id": "close", "name": "Close Button",
                 "components": [rect([1, 1], [-40, -40], [130, 130]), image("art/journal/button_close.svg"), BUTTON,
                                {"type": "CollectiblesCloseButton", "fields": {
                                    "_button": "close", "_collectibleViewScreen": "journal"}}]},
                {"id": "stickerSound", "name": "Sticker Sound",
                 "components": [{"type": "AudioSource", "fields": {"playOnAwake": False, "mixerGroup": "Master"}}]},
                cell]}
    return {"id": "journal", "name": "Journal", "active": False,
            "components": [{"type": "Canvas", "fields": {"referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                                                         "sortingOrder": JOURNAL_ORDER}},
                           {"type": "CollectibleViewScreen", "fields": {
                               "_collectibleViewSpawner": "grid", "_leftButton": "leftArrow", "_rightButton": "rightArrow",
                               "_maxCountonOneScreen": PER_PAGE}}],
            "children": [{"id": "shade", "name": "Shade", "components": [stretch(), image(color="#2B2F5599")]}, book]}


def overlay():
    hud = {"id": "hud", "name": "Collectibles HUD",
           "components": [{"type": "Canvas", "fields": {"referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5,
                                                        "sortingOrder": HUD_ORDER}},
                          {"type": "CollectiblesSpriteMover", "fields": {
                              "_collectCollectiblesAnimation": "counter", "_moveTime": MOVE_TIME, "_image": "flying"}}],
           "children": [
               {"id": "journalButton", "name": "Journal Button",
                "components": [rect([1, 1], [-110, -110], [140, 140]), image("art/journal/button_journal.svg"), BUTTON,
                               {"type": "CollectibleViewScreenButton", "fields": {
                                   "_button": "journalButton", "_collectibleViewScreen": "journalWindow"}}],
                "children": [
                    {"id": "counter", "name": "Counter",
                     "components": [rect([0.5, 0.5], [0, 0], [10, 10]),
                                    {"type": "CollectCollectiblesAnimation", "fields": {
                                        "_image": "flash", "_time": FLASH_TIME, "_rotateSpeed": FLASH_SPEED}}],
                     "children": [{"id": "flash", "name": "Flash", "active": False,
                                   "components": [rect([0.5, 0.5], [0, 0], [240, 240]), image("art/journal/flash.svg", raycast=False)]}]}]},
               {"id": "flying", "name": "Flying Sticker", "active": False,
                "components": [rect([0.5, 0.5], [0, 0], [150, 150]), image(raycast=False)]}]}
    return {"id": "collectibles", "name": "Collectibles",
            "children": [hud, {"prefab": "Journal", "id": "journalWindow",
                               "overrides": {"close": {"components": {"CollectiblesCloseButton": {
                                   "_collectibleViewScreenButton": "journalButton"}}}}}]}


def prefab_text(obj):
    return json.dumps(obj, indent=1) + "\n"


def hand_written_prefabs():
    for name, objects in sorted(collectible_table.OBJECTS.items()):
        if name in GENERATED:
            continue
        (target, stickers), = objects
        rel = "prefabs/park/objects/%s.json" % name
        with open(os.path.join(ROOT, rel)) as f:
            lines = f.read().split("\n")
        root = json.loads("\n".join(lines))
        if root.get("id") != target:
            raise SystemExit("%s: the stickers' object '%s' is not the prefab's root" % (rel, target))
        start = lines.index('  "components": [')
        end = next(i for i in range(start, len(lines)) if lines[i] in ("  ],", "  ]"))
        body = [line for line in lines[start + 1:end] if '"type": "InteractCollectible"' not in line]
        body[-1] = body[-1].rstrip(",") + ","
        body.append("    " + one_line(collectible_table.component(stickers, target)))
        lines[start + 1:end] = body
        write(rel, "\n".join(lines))


def main():
    assets()
    write("prefabs/Journal.json", prefab_text(journal()))
    write("prefabs/CollectiblesOverlay.json", prefab_text(overlay()))
    hand_written_prefabs()


if __name__ == "__main__":
    main()
