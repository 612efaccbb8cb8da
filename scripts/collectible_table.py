"""Which Park object hands out which stickers (2-4 each, every sticker somewhere), shared by
make-collectible-assets.py (the hand-written object prefabs) and make-park-objects-3.py (the
prefabs it writes). Keys are prefab names under content/prefabs/park/objects/; the value lists
the objects inside the prefab that carry an interactive component (by id), each with its
stickers. The pinwheel, the dandelion and the apples are left out: their interactions never
announce an end, so nothing would ever be handed out."""

# The Park's stickers in journal order (content/art/collectibles/<name>.svg).
STICKERS = ["fox", "owl", "frog", "turtle", "ladybug", "butterfly", "whale", "penguin", "elephant", "giraffe",
            "lion", "panda", "strawberry", "banana", "cherry", "pear", "watermelon", "orange", "grapes", "pineapple",
            "teddy", "ball", "kite", "yoyo", "duck", "blocks", "robot", "top",
            "car", "bus", "train", "plane", "boat", "rocket",
            "drum", "trumpet", "guitar", "xylophone", "maracas", "tambourine"]

OBJECTS = {
    "Ball": [("ball", ["ball", "blocks", "robot"])],
    "Bench": [("bench", ["teddy", "yoyo"])],
    "Boat": [("boat", ["boat", "whale", "turtle"])],
    "Booth": [("booth", ["drum", "trumpet", "tambourine", "xylophone"])],
    "Duck": [("duck", ["duck", "frog"])],
    "FlowerBed": [("flowers", ["butterfly", "ladybug", "strawberry"])],
    "Fountain": [("fountain", ["penguin", "watermelon"])],
    "Kite": [("kite", ["kite", "plane", "rocket"])],
    "NestTree": [("tree", ["owl", "cherry", "pear"])],
    "Sandpit": [("sandpit", ["bus", "car", "train"])],
    "Slide": [("slide", ["top", "giraffe"])],
    "Swing": [("swing", ["elephant", "lion"])],
    "Storybook": [("storybook", ["guitar", "fox", "maracas"])],
    "Hedgehog": [("hedgehog", ["orange", "grapes", "banana"])],
    "Rabbit": [("rabbit", ["panda", "pineapple"])],
}


# Each other location lists its own stickers in scripts/collectibles_<location>.py (names start
# with the location, so two places never claim one storage key); the journal shows the Park's
# first, then the locations in this order.
import collectibles_cafe  # noqa: E402
import collectibles_kidgarden  # noqa: E402
import collectibles_museum  # noqa: E402
import collectibles_room  # noqa: E402
import collectibles_playground  # noqa: E402
import collectibles_toyshop  # noqa: E402

ALL_STICKERS = (STICKERS + collectibles_cafe.STICKERS + collectibles_kidgarden.STICKERS
                + collectibles_museum.STICKERS + collectibles_room.STICKERS
                + collectibles_playground.STICKERS + collectibles_toyshop.STICKERS)
if len(set(ALL_STICKERS)) != len(ALL_STICKERS):
    raise SystemExit("collectible_table: a sticker name is listed twice")


def asset_id(name):
    return "collectibles/" + name


def component(stickers, interactive_id):
    """The InteractCollectible of one object: it listens to the object's own interactive."""
    return {"type": "InteractCollectible",
            "fields": {"_collectibles": [asset_id(n) for n in stickers], "_interactiveBase": interactive_id}}


def add_to(prefab_name, prefab):
    """Adds (or replaces) the InteractCollectible on each of the prefab's interactive objects."""
    for target, stickers in OBJECTS.get(prefab_name, []):
        def walk(o):
            if o.get("id") == target:
                comps = [c for c in o.get("components", []) if c.get("type") != "InteractCollectible"]
                comps.append(component(stickers, target))
                o["components"] = comps
                return True
            return any(walk(c) for c in o.get("children", []))

        if not walk(prefab):
            raise SystemExit("%s: no object '%s' to hand out stickers" % (prefab_name, target))
    return prefab
