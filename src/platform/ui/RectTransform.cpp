#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"

namespace Platform {

namespace {

const Canvas* RootCanvasOn(const GameObject& object) {
    const Canvas* c = object.GetComponent<Canvas>();
    return c && c->isRoot() ? c : nullptr;
}

// Where the pivot of a laid-out rectangle is.
Vector2 PivotPoint(const UIRect& r, Vector2 pivot) {
    return {r.min.x + r.size().x * pivot.x, r.min.y + r.size().y * pivot.y};
}

// A point of `object`'s own (unscaled) layout space to canvas units: each rectangle's scale
// about its pivot, from the object up to its canvas.
Vector2 ScaledToCanvas(const GameObject& object, Vector2 p) {
    for (const GameObject* o = &object; o && !RootCanvasOn(*o);) {
        const RectTransform* rt = o->GetComponent<RectTransform>();
        if (!rt) break;
        UIRect r;
        if (!rt->LayoutRect(r)) break;
        const Vector3 s = o->transform().localScale();
        const Vector2 pv = PivotPoint(r, rt->pivot);
        p = {pv.x + (p.x - pv.x) * s.x, pv.y + (p.y - pv.y) * s.y};
        const Transform* parent = o->transform().parent();
        o = parent ? &parent->gameObject() : nullptr;
    }
    return p;
}

}  // namespace

Canvas* RectTransform::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->isRoot()) return c;
    return nullptr;
}

bool RectTransform::LayoutRectOf(const GameObject& object, UIRect& out) {
    if (const Canvas* c = RootCanvasOn(object)) {
        out = c->rect();
        return true;
    }
    const RectTransform* rt = object.GetComponent<RectTransform>();
    return rt && rt->LayoutRect(out);
}

bool RectTransform::LayoutRect(UIRect& out) const {
    if (const Canvas* c = RootCanvasOn(gameObject())) {
        out = c->rect();
        return true;
    }
    const Transform* parent = transform().parent();
    UIRect p;
    if (!parent || !LayoutRectOf(parent->gameObject(), p)) return false;
    const Vector2 ps = p.size();
    const Vector2 a0{p.min.x + ps.x * anchorMin.x, p.min.y + ps.y * anchorMin.y};
    const Vector2 a1{p.min.x + ps.x * anchorMax.x, p.min.y + ps.y * anchorMax.y};
    const Vector2 size = (a1 - a0) + sizeDelta;
    const Vector2 at{a0.x + (a1.x - a0.x) * pivot.x + anchoredPosition.x,
                     a0.y + (a1.y - a0.y) * pivot.y + anchoredPosition.y};
    out.min = {at.x - size.x * pivot.x, at.y - size.y * pivot.y};
    out.max = out.min + size;
    return true;
}

bool RectTransform::ScreenRectOf(const GameObject& object, UIRect& out) {
    UIRect r;
    if (!LayoutRectOf(object, r)) return false;
    const Canvas* c = nullptr;
    for (const Transform* t = &object.transform(); t && !c; t = t->parent()) c = RootCanvasOn(t->gameObject());
    if (!c) return false;
    const Vector2 a = c->ToScreen(ScaledToCanvas(object, r.min));
    const Vector2 b = c->ToScreen(ScaledToCanvas(object, r.max));
    out.min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    out.max = {std::max(a.x, b.x), std::max(a.y, b.y)};
    return true;
}

bool RectTransform::ScreenRect(UIRect& out) const { return ScreenRectOf(gameObject(), out); }

void RectTransform::SetScreenPosition(Vector2 pixel) {
    const Canvas* c = canvas();
    UIRect layout;
    if (!c || !LayoutRect(layout)) return;
    // The object's own scale keeps its pivot in place; the scales above it stretch the move.
    const Vector2 pivotNow = c->ToScreen(ScaledToCanvas(gameObject(), PivotPoint(layout, pivot)));
    Vector2 unit{1, 1};
    if (const Transform* parent = transform().parent()) {
        const Vector2 o = ScaledToCanvas(parent->gameObject(), {0, 0});
        const Vector2 e = ScaledToCanvas(parent->gameObject(), {1, 1});
        unit = e - o;
    }
    const float sx = unit.x * c->scaleFactor(), sy = unit.y * c->scaleFactor();
    if (sx == 0 || sy == 0) return;
    anchoredPosition.x += (pixel.x - pivotNow.x) / sx;
    anchoredPosition.y -= (pixel.y - pivotNow.y) / sy;
}

}  // namespace Platform
