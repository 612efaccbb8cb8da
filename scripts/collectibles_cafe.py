"""The Cafe's stickers in journal order, each named "cafe_<thing>"."""

STICKERS = ["cafe_cupcake", "cafe_coffee", "cafe_croissant", "cafe_donut", "cafe_icecream", "cafe_teapot",
            "cafe_muffin", "cafe_cookie", "cafe_milkshake", "cafe_pancakes", "cafe_lemonade", "cafe_macaron"]
