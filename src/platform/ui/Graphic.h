#pragma once

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

class DrawContext;

// Something a canvas draws in an object's rectangle, and what the pointer hits. One per
// object: a second graphic on the same object is neither drawn nor hit.
class Graphic : public Component {
public:
    Color color;  // alpha is used
    // False lets the pointer through to what lies under it.
    bool raycastTarget = true;

    static void Describe(auto& t) {
        t.Field("color", &Graphic::color);
        t.Field("raycastTarget", &Graphic::raycastTarget);
    }

    // Multiplies the colour when drawn (a button's pressed or disabled look); not saved in
    // the colour, so fades of the colour and the button's state do not fight.
    void SetTint(Color tint) { _tint = tint; }
    Color tint() const { return _tint; }
    Color drawColor() const { return color * _tint; }

    // `at` is where the object's rectangle is on the screen: a graphic works in the upright
    // rectangle and places its vertices with at.Place. `scale` is drawable pixels per canvas
    // unit.
    virtual void DrawUI(DrawContext& ctx, const UIPlacement& at, float scale) = 0;
    // `pixel` is already in the upright rectangle.
    virtual bool Hits(const UIRect& upright, Vector2 pixel) const { return upright.Contains(pixel); }

protected:
    Graphic() = default;

private:
    Color _tint{1, 1, 1, 1};
};

}  // namespace Platform
