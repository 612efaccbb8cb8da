"""The Playground's stickers in journal order, each named "playground_<thing>"."""

STICKERS = []
