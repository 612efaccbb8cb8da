/*
 * Converts between canvas units and drawable pixels, and draws the canvas's graphics over the
 * world. The conversions, the canvas rectangle and the drawing share one scale from scaleFactor,
 * so layout and picture agree. Enabling lists the canvas as a screen layer and disabling takes it
 * off.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIEventSystem.h"

namespace Platform {

float Canvas::ScaleFor(Vector2 reference, Vector2 screen, float match) {
    // Written as a negated test so that NaN fails it too; a zero size would otherwise reach the
    // division or the logarithm.
    if (!(reference.x > 0 && reference.y > 0 && screen.x > 0 && screen.y > 0)) return 1;
    const float m = Clamp01(match);
    // For a 1920x1080 reference on a 3840x1080 screen, logW is 1 and logH is 0: match 0 gives
    // scale 2, match 1 gives 1, and 0.5 gives 2^0.5, about 1.41.
    const float logW = std::log2(screen.x / reference.x), logH = std::log2(screen.y / reference.y);
    return std::exp2(logW + (logH - logW) * m);
}

float Canvas::scaleFactor() const {
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // Asked for several times for every rectangle placed: the logarithms are kept.
    ScaleMemo& m = _scaleMemo;
    // The memo is compared with every input, so the public fields can be written directly without
    // invalidating anything.
    if (!m.valid || m.reference.x != referenceResolution.x || m.reference.y != referenceResolution.y ||
        m.screen.x != screen.x || m.screen.y != screen.y || m.match != matchWidthOrHeight) {
        m = {referenceResolution, screen, matchWidthOrHeight, ScaleFor(referenceResolution, screen, matchWidthOrHeight), true};
    }
    return m.value;
}

UIRect Canvas::rect() const {
    const float s = scaleFactor();
    return {{0, 0}, {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s}};
}

Vector2 Canvas::ToScreen(Vector2 p) const {
    const float s = scaleFactor();
    // On a screen 2160 high at scale 2, y 100 becomes 2160 - 200 = 1960; FromScreen takes it back
    // to 100.
    return {p.x * s, static_cast<float>(Screen::height()) - p.y * s};
}

Vector2 Canvas::FromScreen(Vector2 pixel) const {
    const float s = scaleFactor();
    return {pixel.x / s, (static_cast<float>(Screen::height()) - pixel.y) / s};
}

bool Canvas::isRoot() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Graphic* Canvas::GraphicOn(const GameObject& object) {
    Graphic* first = object.GetComponent<Graphic>();  // remembered by the object
    // At most one graphic per object is drawn; the others are searched only when the first is
    // disabled.
    if (!first || first->enabled()) return first;
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) return g;
    return nullptr;
}

void Canvas::DrawScreen(DrawContext& ctx) {
    // The root's walk already descends into nested canvases, so drawing here as well would draw
    // their graphics twice.
    if (!isRoot()) return;
    const float scale = scaleFactor();
    ForEachGraphic([&ctx, scale](Graphic& g) {
        UIPlacement at;
        if (RectTransform::PlacementOf(g.gameObject(), at)) g.DrawUI(ctx, at, scale);
    });
}

void Canvas::Awake() {
    // The canvas brings the pointer notifications of its world with it.
    gameObject().world().Service<UIEventSystem>();
}

void Canvas::OnEnable() { ListLayer(); }

void Canvas::OnDisable() { UnlistLayer(); }

}  // namespace Platform
