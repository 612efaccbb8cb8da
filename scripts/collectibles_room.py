"""The Room's stickers in journal order, each named "room_<thing>"."""

STICKERS = ["room_moon", "room_star", "room_pillow", "room_bulb", "room_sock", "room_shirt", "room_note",
            "room_globe", "room_planet", "room_goldfish", "room_shell", "room_jack", "room_abc", "room_engine",
            "room_book"]
