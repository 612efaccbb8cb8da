"""The Room's stickers in journal order, each named "room_<thing>"."""

STICKERS = []
