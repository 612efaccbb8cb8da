"""The Cafe's stickers in journal order, each named "cafe_<thing>"."""

STICKERS = []
