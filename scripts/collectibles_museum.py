"""The Museum's stickers in journal order, each named "museum_<thing>"."""

STICKERS = ["museum_dino", "museum_bone", "museum_ammonite", "museum_egg",
            "museum_palette", "museum_vase", "museum_telescope", "museum_star",
            "museum_planet", "museum_helmet", "museum_shield", "museum_crown",
            "museum_gem", "museum_coin", "museum_bicycle", "museum_mask"]
