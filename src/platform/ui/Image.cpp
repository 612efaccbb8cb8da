/*
 * Draws a sprite quad or a flat convex outline into the DrawContext and answers pointer hits.
 * DrawUI first reduces a Filled image to a horizontal span, x0 to x1. The sprite path narrows the
 * quad and its texture coordinates to that span, while DrawShape builds the whole outline about
 * the rectangle's centre and cuts it afterwards. Both work in the upright rectangle, and at.Place
 * turns each vertex as it is added.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/DrawContext.h"
#include "platform/render/ShapeRenderer.h"

namespace Platform {

namespace {

// Keeps the part of a convex outline (path[from, from + n)) with x in [lo, hi]; the result is
// appended to the same vector and its start returned. Indices, not iterators: appending may
// move the storage.
std::size_t ClipX(std::vector<Vector2>& path, std::size_t from, std::size_t n, float limit, float sign) {
    const std::size_t out = path.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 p = path[from + i], q = path[from + (i + 1) % n];
        // Sign 1 keeps x up to the limit, -1 keeps x from the limit on; a distance of 0 or less is
        // inside.
        const float dp = sign * (p.x - limit), dq = sign * (q.x - limit);
        if (dp <= 0) path.push_back(p);
        if ((dp <= 0) != (dq <= 0)) {
            // Runs only when the edge crosses the limit, so dp and dq differ and the division is
            // defined: -2 and 6 give t = 0.25.
            const float t = dp / (dp - dq);
            path.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
        }
    }
    return out;
}

// The outline is about `centre` of the upright rectangle.
void Fan(DrawContext& ctx, const UIPlacement& at, Vector2 centre, const std::vector<Vector2>& path, std::size_t from,
         std::size_t n) {
    // Clipping can leave fewer than three points, which enclose no area.
    if (n < 3) return;
    const int first = ctx.vertexCount();
    for (std::size_t i = 0; i < n; ++i) ctx.AddVertex(at.Place(centre + path[from + i]));
    for (int i = 1; i + 1 < static_cast<int>(n); ++i) ctx.AddTriangle(first, first + i, first + i + 1);
}

}  // namespace

void Image::DrawUI(DrawContext& ctx, const UIPlacement& at, float scale) {
    const UIRect& r = at.rect;
    const Color c = drawColor();
    const Vector2 size = r.size();
    // The negated comparisons also turn away NaN sizes and alpha.
    if (!(c.a > 0) || !(size.x > 0 && size.y > 0)) return;
    float x0 = r.min.x, x1 = r.max.x;
    if (type == ImageType::Filled) {
        const float f = Clamp01(fillAmount);
        if (!(f > 0)) return;
        if (fillOrigin == FillOrigin::Left)
            x1 = r.min.x + size.x * f;
        else
            x0 = r.max.x - size.x * f;
    }
    if (!sprite) return DrawShape(ctx, at, scale, x0, x1);

    // The more stretched axis decides: a 100x50 sprite over 200x200 pixels gives max(2, 4) = 4.
    const float spriteScale = std::max(size.x / static_cast<float>(std::max(sprite->width(), 1)),
                                       size.y / static_cast<float>(std::max(sprite->height(), 1)));
    if (!ctx.UseSprite(*sprite, spriteScale)) return;
    ctx.SetColor(c);
    // Texture coordinates follow the span, so a partial fill uncovers the sprite instead of
    // squeezing it: a quarter filled from the right samples 0.75 to 1.
    const float u0 = (x0 - r.min.x) / size.x, u1 = (x1 - r.min.x) / size.x;
    const int a = ctx.AddVertex(at.Place({x0, r.min.y}), {u0, 0});
    const int b = ctx.AddVertex(at.Place({x1, r.min.y}), {u1, 0});
    const int d = ctx.AddVertex(at.Place({x1, r.max.y}), {u1, 1});
    const int e = ctx.AddVertex(at.Place({x0, r.max.y}), {u0, 1});
    ctx.AddTriangle(a, b, d);
    ctx.AddTriangle(a, d, e);
}

void Image::DrawShape(DrawContext& ctx, const UIPlacement& at, float scale, float x0, float x1) {
    const UIRect& r = at.rect;
    ctx.UsePlain();
    ctx.SetColor(drawColor());
    std::vector<Vector2>& path = ctx.scratch();
    const Vector2 half = r.size() * 0.5f, centre = r.centre();
    switch (shape) {
        case ImageShape::Circle:
            ShapeRenderer::EllipsePath(path, half, ShapeRenderer::CircleSegments(std::max(half.x, half.y)));
            break;
        case ImageShape::RoundedRectangle: {
            // cornerRadius is in canvas units and the outline in pixels; half the shorter side is
            // the most that two corners can share.
            const float radius = std::clamp(cornerRadius * scale, 0.0f, std::min(half.x, half.y));
            if (radius > 0) {
                // A quarter of the circle's segments, rounded up: 10 become 3 per corner.
                const int perCorner = std::max(2, (ShapeRenderer::CircleSegments(radius) + 3) / 4);
                ShapeRenderer::RoundedRectPath(path, half, radius, perCorner);
                break;
            }
            [[fallthrough]];
        }
        case ImageShape::Rectangle:
            path.assign({-half, {half.x, -half.y}, half, {-half.x, half.y}});
            break;
    }
    std::size_t from = 0, n = path.size();
    if (x0 > r.min.x) {
        // The outline is centred on 0, so the limit is too. ClipX appends its result, so from and
        // n must move to it before the next cut or the fan.
        from = ClipX(path, from, n, x0 - centre.x, -1);
        n = path.size() - from;
    }
    if (x1 < r.max.x) {
        const std::size_t next = ClipX(path, from, n, x1 - centre.x, 1);
        from = next;
        n = path.size() - next;
    }
    Fan(ctx, at, centre, path, from, n);
}

// The whole rectangle counts even when Filled shows only part of it, and a sprite is hit as a
// rectangle whatever the shape. A bare circle uses the ellipse equation, with the offset divided
// by the half sizes.
bool Image::Hits(const UIRect& r, Vector2 p) const {
    if (!r.Contains(p)) return false;
    if (shape != ImageShape::Circle || sprite) return true;
    const Vector2 half = r.size() * 0.5f, d = p - r.centre();
    if (!(half.x > 0 && half.y > 0)) return false;
    const float x = d.x / half.x, y = d.y / half.y;
    return x * x + y * y <= 1.0f;
}

}  // namespace Platform
