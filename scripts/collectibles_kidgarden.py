"""The KidGarden's stickers in journal order, each named "kidgarden_<thing>"."""

STICKERS = ["kidgarden_crayons", "kidgarden_paintbrush", "kidgarden_palette", "kidgarden_note", "kidgarden_horse",
            "kidgarden_abc", "kidgarden_puzzle", "kidgarden_bucket", "kidgarden_spade", "kidgarden_pillow",
            "kidgarden_moon", "kidgarden_backpack", "kidgarden_rainbow", "kidgarden_paperplane", "kidgarden_goldfish"]
