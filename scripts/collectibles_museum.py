"""The Museum's stickers in journal order, each named "museum_<thing>"."""

STICKERS = []
