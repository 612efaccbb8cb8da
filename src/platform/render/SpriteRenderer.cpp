/*
 * Turns a sprite into two textured triangles centred on its object, and measures the world box
 * around the same quad from the object's world matrix.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/Transform.h"
#include "platform/render/DrawContext.h"

namespace Platform {

void SpriteRenderer::Draw(DrawContext& ctx) {
    if (!sprite || sprite->width() <= 0 || sprite->height() <= 0) return;
    ScreenMap map = ctx.MapOf(transform());
    Vector2 half = sprite->size() * 0.5f;
    if (!ctx.Touches(map, -half, half)) return;
    // Drawable pixels per sprite pixel along the sprite's own axes.
    float scale = std::max(map.ex.Magnitude(), map.ey.Magnitude()) / sprite->pixelsPerUnit();
    // The longer axis decides: at 100 pixels per unit, axes of 250 and 100 drawable pixels give
    // scale 2.5.
    if (!ctx.UseSprite(*sprite, scale)) return;
    // A flip swaps texture coordinates, not corners, so the quad and its bounds stay put.
    float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    float v0 = flipY ? 1.0f : 0.0f, v1 = 1.0f - v0;
    ctx.SetColor(color);
    // Texture rows run down, local y runs up.
    int a = ctx.AddVertex(map.Apply({-half.x, half.y}), {u0, v0});
    int b = ctx.AddVertex(map.Apply({half.x, half.y}), {u1, v0});
    int c = ctx.AddVertex(map.Apply({half.x, -half.y}), {u1, v1});
    int d = ctx.AddVertex(map.Apply({-half.x, -half.y}), {u0, v1});
    ctx.AddTriangle(a, b, c);
    ctx.AddTriangle(a, c, d);
}

Bounds2 SpriteRenderer::worldBounds() const {
    const Matrix4& m = transform().WorldMatrix();
    const Vector2 half = sprite ? sprite->size() * 0.5f : Vector2{};
    const Vector3 corners[] = {{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}};
    Vector3 first = m.MultiplyPoint(corners[0]);
    // Starting from a real corner keeps the world origin from stretching the box.
    Bounds2 box{first.xy(), first.xy()};
    // Once turned, any corner can be the extreme: a 1 by 1 quad at 45 degrees spans about 1.41.
    for (const Vector3& c : corners) {
        const Vector3 p = m.MultiplyPoint(c);
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

}  // namespace Platform
