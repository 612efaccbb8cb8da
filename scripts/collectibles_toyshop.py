"""The ToyShop's stickers in journal order, each named "toyshop_<thing>", and which toy hands
out which (prefab name under content/prefabs/toyshop/: the object inside it that plays, and its
stickers). Read by make-collectible-assets.py (through collectible_table.py), make-toyshop.py
and make-toyshop-stickers.py."""

STICKERS = ["toyshop_train", "toyshop_jack", "toyshop_top", "toyshop_rocket", "toyshop_house", "toyshop_doll",
            "toyshop_coin", "toyshop_horse", "toyshop_drum", "toyshop_bear", "toyshop_balloon", "toyshop_star"]

OBJECTS = {
    "DollHouse": [("dollhouse", ["toyshop_house", "toyshop_doll"])],
    "JackInTheBox": [("jack", ["toyshop_jack", "toyshop_star"])],
    "Train": [("train", ["toyshop_train", "toyshop_balloon"])],
    "Rocket": [("rocket", ["toyshop_rocket", "toyshop_star"])],
    "Till": [("till", ["toyshop_coin", "toyshop_balloon"])],
    "RockingHorse": [("horse", ["toyshop_horse", "toyshop_doll"])],
    "Drum": [("drum", ["toyshop_drum", "toyshop_coin"])],
    "Teddy": [("teddy", ["toyshop_bear", "toyshop_top"])],
    "Tops": [("tops", ["toyshop_top", "toyshop_horse"])],
}
