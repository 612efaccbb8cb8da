"""The KidGarden's stickers in journal order, each named "kidgarden_<thing>"."""

STICKERS = []
