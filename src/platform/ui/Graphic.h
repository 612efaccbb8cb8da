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
    Color drawColor() const { return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a}; }

    // `screen` is the object's rectangle in drawable pixels; `scale` drawable pixels per
    // canvas unit.
    virtual void DrawUI(DrawContext& ctx, const UIRect& screen, float scale) = 0;
    virtual bool Hits(const UIRect& screen, Vector2 pixel) const { return screen.Contains(pixel); }

protected:
    Graphic() = default;

private:
    Color _tint{1, 1, 1, 1};
};

}  // namespace Platform
