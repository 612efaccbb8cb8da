"""The UI pieces the scene and prefab writers share: a rect transform, an image, a button."""

BUTTON = {"type": "Button", "fields": {"pressedTint": "#D9D9D9"}}


def rect(anchor, position, size, pivot=None):
    """A rect anchored at one point of its parent."""
    f = {"anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": position, "sizeDelta": size}
    if pivot:
        f["pivot"] = pivot
    return {"type": "RectTransform", "fields": f}


def stretch():
    """A rect that fills its parent."""
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}


def image(sprite=None, color=None, raycast=True, **extra):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    if not raycast:
        f["raycastTarget"] = False
    f.update(extra)
    return {"type": "Image", "fields": f}
