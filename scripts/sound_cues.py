#!/usr/bin/env python3
"""Sound cues of the skeletons: event keys that play a sound at a moment of an animation.

The skeleton generators call apply() after writing, so cues live in one table and survive a
regeneration; run alone it (re)applies every cue. A cue is (time, sound, volume).
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

CUES = {
    "skeletons/bird/bird.json": {
        "intro": [(1.1, "chirp", 0.8)],
        "fidget": [(0.35, "chirp", 0.45)],
        "happy": [(0.15, "chirp", 0.7)],
        "jump": [(0.1, "boing", 0.5)],
        "clap": [(0.25, "pop", 0.5), (0.55, "pop", 0.5), (0.85, "pop", 0.5)],
        "wave": [(0.2, "chirp", 0.7)],
        "pull": [(0.3, "chirp", 0.5)],
        "dig": [(0.3, "scrape", 0.7), (1.3, "scrape", 0.6)],
        "sniff": [(0.4, "chime", 0.4)],
        "sneeze": [(0.85, "achoo", 0.9)],
        "climb": [(0.45, "pop", 0.4), (0.9, "pop", 0.4), (1.4, "pop", 0.4)],
        "rest": [(4.6, "chirp", 0.5)],
        "spin": [(2.0, "twinkle", 0.7)],
    },
    "skeletons/park/swing.json": {"swing": [(0.5, "creak", 0.5), (1.5, "creak", 0.5), (2.5, "creak", 0.5)]},
    "skeletons/park/hedgehog.json": {"play": [(0.2, "pop", 0.5), (1.95, "boing", 0.6)]},
    "skeletons/park/rabbit.json": {"hop": [(0.15, "boing", 0.5), (1.05, "boing", 0.4)]},
    "skeletons/park/dandelion.json": {"blow": [(0.05, "whoosh", 0.7), (0.5, "twinkle", 0.4)]},
    "skeletons/park/boat.json": {"paddle": [(0.0, "paddle", 0.7), (1.0, "plop", 0.4)]},
    "skeletons/park/cat.json": {"wake": [(0.9, "purr", 0.6), (2.6, "purr", 0.8)]},
    "skeletons/park/nesttree.json": {
        "hatch": [(0.9, "pop", 0.6), (1.3, "pop", 0.6), (1.7, "pop", 0.6), (1.2, "cheep", 0.8), (2.1, "cheep", 0.8)]},
    "skeletons/park/kite.json": {
        "loop": [(0.1, "wind", 0.7)], "zigzag": [(0.1, "wind", 0.7)], "dive": [(0.1, "wind", 0.7)]},
    "skeletons/park/sandpit.json": {"dig": [(0.1, "scrape", 0.7)], "build": [(0.2, "scrape", 0.5)],
                                    "flag": [(0.3, "twinkle", 0.7)]},
    "skeletons/park/flowerbed.json": {"bloom": [(0.2, "chime", 0.8)], "sway": [(0.2, "twinkle", 0.6)],
                                      "pollen": [(0.3, "whoosh", 0.4)]},
    "skeletons/park/butterfly.json": {"flutter": [(0.1, "twinkle", 0.35)], "loop": [(0.1, "twinkle", 0.35)]},
    "skeletons/park/booth.json": {"change": [(0.0, "swish", 0.8), (1.85, "swish", 0.8), (2.0, "tada", 0.9)]},
    "skeletons/park/slide.json": {"wobble": [(0.45, "ding", 0.35), (0.9, "ding", 0.35)],
                                  "whoosh": [(0.4, "twinkle", 0.6)]},
}


def apply(only=None):
    """Writes the cues into the skeleton files (all, or the one path given)."""
    for rel, animations in CUES.items():
        if only and os.path.normpath(only) != os.path.normpath(rel):
            continue
        path = os.path.join(ROOT, rel)
        with open(path) as f:
            skeleton = json.load(f)
        for name, cues in animations.items():
            animation = skeleton["animations"][name]  # a cue for a missing animation is a slip
            keys = sorted(cues)
            animation["events"] = [
                {"time": t, "name": sound, "sound": "sounds/%s.wav" % sound, "volume": volume}
                for t, sound, volume in keys]
        with open(path) as f:
            original = f.read()
        text = insert_events(original, skeleton)
        json.loads(text)
        with open(path, "w") as f:
            f.write(text)


def insert_events(text, skeleton):
    """Re-serialises only what changed: the file keeps the generator's layout elsewhere."""
    data = json.loads(text)
    if data == skeleton:
        return text
    for name, animation in skeleton["animations"].items():
        if "events" in animation:
            data["animations"][name]["events"] = animation["events"]
    lines = ["{"]
    keys = list(data.keys())
    for i, key in enumerate(keys):
        comma = "," if i < len(keys) - 1 else ""
        if key != "animations":
            lines.append("  %s: %s%s" % (json.dumps(key), json.dumps(data[key], separators=(", ", ": ")), comma))
            continue
        lines.append('  "animations": {')
        names = list(data["animations"].keys())
        for j, name in enumerate(names):
            c = "," if j < len(names) - 1 else ""
            lines.append("    %s: %s%s" % (json.dumps(name), json.dumps(data["animations"][name], separators=(", ", ": ")), c))
        lines.append("  }" + comma)
    lines.append("}")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    apply()
