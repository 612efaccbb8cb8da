#pragma once

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/render/ScreenLayer.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

class Graphic;

// The root of a screen-space UI: its rectangle is the whole drawable, measured in canvas
// units that scale with the screen against a reference resolution. matchWidthOrHeight 0
// follows the width, 1 the height, between them a blend of the two (geometric, so a screen
// twice as wide and half as tall keeps the scale of the reference). Drawn over the world,
// canvases among themselves by sortingOrder; inside a canvas, parents before children and
// children in order, so a later sibling is drawn, and hit, on top.
// A canvas inside another one is only a part of it.
class Canvas final : public Component, public ScreenLayer {
public:
    Vector2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0;
    int sortingOrder = 0;

    static void Describe(auto& t) {
        t.Field("referenceResolution", &Canvas::referenceResolution);
        t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
        t.Field("sortingOrder", &Canvas::sortingOrder);
    }

    static float ScaleFor(Vector2 reference, Vector2 screen, float match);
    // Drawable pixels per canvas unit on the current screen.
    float scaleFactor() const;
    // The whole canvas in canvas units: origin bottom left, y up.
    UIRect rect() const;
    // Canvas units (y up) to drawable pixels (y down), and back.
    Vector2 ToScreen(Vector2 canvasPoint) const;
    Vector2 FromScreen(Vector2 pixel) const;

    // No canvas above it in the tree.
    bool isRoot() const;

    // Every active, enabled graphic of the canvas in draw order (the last is on top).
    template <class F>
    void ForEachGraphic(F&& visit) const {
        VisitTree(transform(), visit);
    }

    int screenOrder() const override { return sortingOrder; }
    void DrawScreen(DrawContext& ctx) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class F>
    static void VisitTree(const Transform& node, F& visit);
    static Graphic* GraphicOn(const GameObject& object);

    struct ScaleMemo {
        Vector2 reference, screen;
        float match = 0, value = 1;
        bool valid = false;
    };
    mutable ScaleMemo _scaleMemo;
};

template <class F>
void Canvas::VisitTree(const Transform& node, F& visit) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy() || object.isBeingDestroyed()) return;
    if (Graphic* g = GraphicOn(object)) visit(*g);
    for (const Transform* child : node.children()) VisitTree(*child, visit);
}

}  // namespace Platform
