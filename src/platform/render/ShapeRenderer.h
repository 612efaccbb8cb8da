#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/Fields.h"
#include "platform/render/Renderer.h"

namespace Platform {

struct ScreenMap;

enum class ShapeKind { Circle, Ellipse, Rectangle, RoundedRectangle, Polygon };

template <>
struct EnumNames<ShapeKind> {
    static constexpr std::pair<std::string_view, ShapeKind> values[] = {
        {"Circle", ShapeKind::Circle},
        {"Ellipse", ShapeKind::Ellipse},
        {"Rectangle", ShapeKind::Rectangle},
        {"RoundedRectangle", ShapeKind::RoundedRectangle},
        {"Polygon", ShapeKind::Polygon},
    };
};

// A flat-coloured shape centred on the object, in local units, drawn with the object's
// full placement (turns, scale, mirroring). Curves get as many segments as their size on
// the screen needs, so they stay smooth at any zoom.
class ShapeRenderer : public Renderer {
public:
    ShapeKind shape = ShapeKind::Rectangle;
    Vector2 size{1, 1};  // width, height; a circle's diameter is size.x
    float cornerRadius = 0;
    // Polygon corners in order, either winding. Any simple polygon (edges do not cross),
    // convex or not.
    std::vector<Vector2> points;
    // Drawn inside the edge, in local units, so the shape keeps its size.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    static void Describe(auto& t) {
        Renderer::Describe(t);
        t.Field("shape", &ShapeRenderer::shape);
        t.Field("size", &ShapeRenderer::size);
        t.Field("cornerRadius", &ShapeRenderer::cornerRadius);
        t.Field("points", &ShapeRenderer::points);
        t.Field("outlineWidth", &ShapeRenderer::outlineWidth);
        t.Field("outlineColor", &ShapeRenderer::outlineColor);
    }

    void Draw(DrawContext& ctx) override;

    // Segments of a full circle of this radius in drawable pixels: the chord of a segment
    // strays under a quarter pixel from the true curve.
    static int CircleSegments(float radiusPixels);
    // Outlines about the origin, counterclockwise, in place of what `path` held. A rounded
    // rectangle (radius > 0) has `perCorner` segments on each corner.
    static void EllipsePath(std::vector<Vector2>& path, Vector2 radii, int segments);
    static void RoundedRectPath(std::vector<Vector2>& path, Vector2 half, float radius, int perCorner);
    // A convex outline around its origin, filled with one triangle per edge.
    static void FillFan(DrawContext& ctx, const ScreenMap& map, const std::vector<Vector2>& path);
    // Ear clipping: triangles as index triples into `polygon`. False when the polygon is
    // not simple; `out` then holds a best effort.
    static bool Triangulate(const std::vector<Vector2>& polygon, std::vector<int>& out);

private:
    void FillPolygon(DrawContext& ctx, const ScreenMap& map);

    // The last triangulation, and the corners it was made for.
    std::vector<Vector2> _triangulated;
    std::vector<int> _triangles;
};

}  // namespace Platform
