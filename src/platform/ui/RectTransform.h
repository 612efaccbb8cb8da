#pragma once

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Math.h"

namespace Platform {

class Canvas;

// An axis-aligned rectangle: min is the smaller corner on both axes.
struct UIRect {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    Vector2 centre() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Where a rectangle sits on the screen: upright at its size in drawable pixels, then turned
// by its rotation about its pivot.
struct UIPlacement {
    UIRect rect;
    Vector2 pivot;
    float cos = 1, sin = 0;  // of the turn, counterclockwise as seen

    bool turned() const { return sin != 0 || cos != 1; }
    // A point of the upright rectangle to where it is drawn, and back.
    Vector2 Place(Vector2 p) const {
        const Vector2 d = p - pivot;
        return {pivot.x + d.x * cos + d.y * sin, pivot.y - d.x * sin + d.y * cos};
    }
    Vector2 Unplace(Vector2 p) const {
        const Vector2 d = p - pivot;
        return {pivot.x + d.x * cos - d.y * sin, pivot.y + d.x * sin + d.y * cos};
    }
};

// The rectangle of a UI object inside its parent's rectangle. Anchors are fractions of the
// parent rectangle (0,0 its bottom left, 1,1 its top right); with both anchors at one point
// the size is sizeDelta, with them apart the rectangle stretches between them and
// sizeDelta is added. The pivot (a fraction of this rectangle) sits at the anchors' point
// for the pivot plus anchoredPosition. Units are canvas units (reference pixels), y up.
// The object's Transform scale scales the rectangle, and its children, about the pivot, and
// its rotation about z turns them about it (a spinning flash); its position is not used.
// Under a parent scaled unevenly and turned, a child keeps its own axes (no shear).
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    static void Describe(auto& t) {
        t.Field("anchorMin", &RectTransform::anchorMin);
        t.Field("anchorMax", &RectTransform::anchorMax);
        t.Field("pivot", &RectTransform::pivot);
        t.Field("anchoredPosition", &RectTransform::anchoredPosition);
        t.Field("sizeDelta", &RectTransform::sizeDelta);
    }

    // The canvas this rectangle is laid out in, or nullptr when it is under none.
    Canvas* canvas() const;
    // In canvas units, before the scale of the transforms; false when under no canvas.
    bool LayoutRect(UIRect& out) const;
    // The same inside a given parent rectangle.
    void LayoutIn(const UIRect& parent, UIRect& out) const;
    // In drawable pixels (origin top left, y down), with the transforms' scale: the bounds
    // of the turned rectangle.
    bool ScreenRect(UIRect& out) const;
    // The pivot's drawable pixel; false when under no canvas.
    bool ScreenPosition(Vector2& out) const;
    // Moves the pivot to a drawable pixel (a picture flying to a screen point).
    void SetScreenPosition(Vector2 pixel);

    // The same for any object: a canvas object is the whole canvas, an object with a
    // RectTransform its rectangle; anything else has none.
    static bool LayoutRectOf(const GameObject& object, UIRect& out);
    static bool ScreenRectOf(const GameObject& object, UIRect& out);
    static bool PlacementOf(const GameObject& object, UIPlacement& out);
};

}  // namespace Platform
