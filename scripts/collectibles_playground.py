"""The Playground's stickers in journal order, each named "playground_<thing>"."""

STICKERS = ["playground_bouncyball", "playground_whistle", "playground_icecream", "playground_balloon",
            "playground_leaf", "playground_acorn", "playground_sneaker", "playground_skippingrope",
            "playground_bucket", "playground_medal", "playground_lollipop", "playground_cap"]
