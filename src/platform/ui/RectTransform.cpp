#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"

namespace Platform {

namespace {

Canvas* RootCanvasOn(const GameObject& object) {
    Canvas* c = object.GetComponent<Canvas>();
    return c && c->isRoot() ? c : nullptr;
}

// Where the pivot of a laid-out rectangle is.
Vector2 PivotPoint(const UIRect& r, Vector2 pivot) {
    return {r.min.x + r.size().x * pivot.x, r.min.y + r.size().y * pivot.y};
}

// The turn of a transform about z, radians counterclockwise (a 2D UI has no other).
float TurnOf(const Transform& t) {
    const Quaternion q = t.localRotation();
    return q.z == 0 ? 0.0f : 2.0f * std::atan2(q.z, q.w);
}

struct Chain {
    Vector2 point;
    Vector2 scale{1, 1};
    float turn = 0;

    // One rectangle's scale and turn about its pivot `pv`.
    void Through(const Transform& t, Vector2 pv) {
        const Vector3 s = t.localScale();
        const float rectTurn = TurnOf(t);
        Vector2 d{(point.x - pv.x) * s.x, (point.y - pv.y) * s.y};
        if (rectTurn != 0) {
            const float c = std::cos(rectTurn), n = std::sin(rectTurn);
            d = {d.x * c - d.y * n, d.x * n + d.y * c};
        }
        point = pv + d;
        scale = {scale.x * s.x, scale.y * s.y};
        turn += rectTurn;
    }
};

// A point of `object`'s own (unscaled) layout space to canvas units: each rectangle's scale
// and turn about its pivot, from the object up to its canvas; with the scale and turn met.
Chain ToCanvas(const GameObject& object, Vector2 p) {
    Chain chain{p};
    for (const GameObject* o = &object; o && !RootCanvasOn(*o);) {
        const RectTransform* rt = o->GetComponent<RectTransform>();
        if (!rt) break;
        UIRect r;
        if (!rt->LayoutRect(r)) break;
        chain.Through(o->transform(), PivotPoint(r, rt->pivot));
        const Transform* parent = o->transform().parent();
        o = parent ? &parent->gameObject() : nullptr;
    }
    return chain;
}

Canvas* CanvasAbove(const GameObject& object) {
    Canvas* c = nullptr;
    for (const Transform* t = &object.transform(); t && !c; t = t->parent()) c = RootCanvasOn(t->gameObject());
    return c;
}

}  // namespace

Canvas* RectTransform::canvas() const { return CanvasAbove(gameObject()); }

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
    LayoutIn(p, out);
    return true;
}

void RectTransform::LayoutIn(const UIRect& p, UIRect& out) const {
    const Vector2 ps = p.size();
    const Vector2 a0{p.min.x + ps.x * anchorMin.x, p.min.y + ps.y * anchorMin.y};
    const Vector2 a1{p.min.x + ps.x * anchorMax.x, p.min.y + ps.y * anchorMax.y};
    const Vector2 size = (a1 - a0) + sizeDelta;
    const Vector2 at{a0.x + (a1.x - a0.x) * pivot.x + anchoredPosition.x,
                     a0.y + (a1.y - a0.y) * pivot.y + anchoredPosition.y};
    out.min = {at.x - size.x * pivot.x, at.y - size.y * pivot.y};
    out.max = out.min + size;
}

namespace {

// The object and the rectangles above it up to its canvas, walked once: each rectangle is
// laid out once, top down, instead of again for every level below it.
struct Path {
    static constexpr int MaxDepth = 16;
    const Canvas* canvas = nullptr;
    int depth = 0;  // rectangles below the canvas, the object first
    const RectTransform* rects[MaxDepth];
    UIRect laid[MaxDepth];
};

// False when the object is not laid out under a canvas, or lies too deep (then the caller
// takes the long way).
bool Walk(const GameObject& object, Path& path, bool& tooDeep) {
    // The root canvas is the topmost object with a canvas; those below it are parts.
    const GameObject* nodes[Path::MaxDepth + 1];
    int count = 0, top = -1;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (count == Path::MaxDepth + 1) {
            tooDeep = true;
            return false;
        }
        nodes[count] = &t->gameObject();
        if (nodes[count]->GetComponent<Canvas>()) top = count;
        ++count;
    }
    if (top < 0) return false;
    path.canvas = nodes[top]->GetComponent<Canvas>();
    path.depth = top;
    for (int i = 0; i < top; ++i)
        if (!(path.rects[i] = nodes[i]->GetComponent<RectTransform>())) return false;
    UIRect parent = path.canvas->rect();
    for (int i = top - 1; i >= 0; --i) {
        path.rects[i]->LayoutIn(parent, path.laid[i]);
        parent = path.laid[i];
    }
    return true;
}

// ToCanvas over a walked path.
Chain ToCanvas(const Path& path, Vector2 p) {
    Chain chain{p};
    for (int i = 0; i < path.depth; ++i) {
        const RectTransform* rt = path.rects[i];
        chain.Through(rt->transform(), PivotPoint(path.laid[i], rt->pivot));
    }
    return chain;
}

}  // namespace

bool RectTransform::PlacementOf(const GameObject& object, UIPlacement& out) {
    UIRect r;
    const Canvas* c = nullptr;
    Vector2 pivotLocal;
    Chain chain;
    Path path;
    bool tooDeep = false;
    if (Walk(object, path, tooDeep)) {
        c = path.canvas;
        r = path.depth > 0 ? path.laid[0] : c->rect();
        pivotLocal = path.depth > 0 ? PivotPoint(r, path.rects[0]->pivot) : r.min;
        chain = ToCanvas(path, pivotLocal);
    } else {
        if (!tooDeep || !LayoutRectOf(object, r)) return false;
        c = CanvasAbove(object);
        if (!c) return false;
        const RectTransform* rt = RootCanvasOn(object) ? nullptr : object.GetComponent<RectTransform>();
        pivotLocal = rt ? PivotPoint(r, rt->pivot) : r.min;
        chain = ToCanvas(object, pivotLocal);
    }
    // Upright about the pivot at the scale met, then turned there.
    const Vector2 lo{chain.point.x + (r.min.x - pivotLocal.x) * chain.scale.x,
                     chain.point.y + (r.min.y - pivotLocal.y) * chain.scale.y};
    const Vector2 hi{chain.point.x + (r.max.x - pivotLocal.x) * chain.scale.x,
                     chain.point.y + (r.max.y - pivotLocal.y) * chain.scale.y};
    const Vector2 a = c->ToScreen(lo), b = c->ToScreen(hi);
    out.rect.min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    out.rect.max = {std::max(a.x, b.x), std::max(a.y, b.y)};
    out.pivot = c->ToScreen(chain.point);
    out.cos = chain.turn == 0 ? 1.0f : std::cos(chain.turn);
    out.sin = chain.turn == 0 ? 0.0f : std::sin(chain.turn);
    return true;
}

bool RectTransform::ScreenRectOf(const GameObject& object, UIRect& out) {
    UIPlacement p;
    if (!PlacementOf(object, p)) return false;
    if (!p.turned()) {
        out = p.rect;
        return true;
    }
    const Vector2 corners[4] = {p.Place(p.rect.min), p.Place({p.rect.max.x, p.rect.min.y}), p.Place(p.rect.max),
                                p.Place({p.rect.min.x, p.rect.max.y})};
    out = {corners[0], corners[0]};
    for (const Vector2& q : corners) {
        out.min = {std::min(out.min.x, q.x), std::min(out.min.y, q.y)};
        out.max = {std::max(out.max.x, q.x), std::max(out.max.y, q.y)};
    }
    return true;
}

bool RectTransform::ScreenRect(UIRect& out) const { return ScreenRectOf(gameObject(), out); }

bool RectTransform::ScreenPosition(Vector2& out) const {
    UIPlacement p;
    if (!PlacementOf(gameObject(), p)) return false;
    out = p.pivot;
    return true;
}

void RectTransform::SetScreenPosition(Vector2 pixel) {
    const Canvas* c = canvas();
    UIRect layout;
    if (!c || !LayoutRect(layout)) return;
    // The object's own scale and turn keep its pivot in place; those above it stretch and
    // turn the move.
    const Vector2 pivotNow = ToCanvas(gameObject(), PivotPoint(layout, pivot)).point;
    Chain above;
    if (const Transform* parent = transform().parent()) above = ToCanvas(parent->gameObject(), {0, 0});
    Vector2 d = c->FromScreen(pixel) - pivotNow;
    if (above.turn != 0) {
        const float cs = std::cos(above.turn), sn = std::sin(above.turn);
        d = {d.x * cs + d.y * sn, -d.x * sn + d.y * cs};
    }
    if (above.scale.x == 0 || above.scale.y == 0) return;
    anchoredPosition.x += d.x / above.scale.x;
    anchoredPosition.y += d.y / above.scale.y;
}

}  // namespace Platform
