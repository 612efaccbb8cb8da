/*
 * Turns a shape in local units into triangles for the draw context, the fill first and the outline
 * over it. Draw finds the shape's bounds, leaves early when they miss the view, then builds a
 * closed counter-clockwise path in the context's scratch vector. Curved shapes are filled as a fan
 * and polygons by ear clipping, whose triangles are kept until the points change. The outline
 * walks the same path again, so the scratch vector must keep its points until Draw ends.
 */
#include "platform/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"
#include "platform/render/DrawContext.h"

namespace Platform {

namespace {

constexpr float CurveTolerancePixels = 0.25f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, positive for a counter-clockwise path: the unit square gives 1, its reverse -1.
// With n = 0 the loop does not run, so the wrapped j is not used.
float SignedArea(const Vector2* p, std::size_t n) {
    float area = 0;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) area += Cross(p[j], p[i]);
    return area * 0.5f;
}

void PushPoint(std::vector<Vector2>& path, Vector2 p) {
    if (!path.empty() && std::fabs(path.back().x - p.x) < 1e-6f && std::fabs(path.back().y - p.y) < 1e-6f) return;
    path.push_back(p);
}

}  // namespace

void ShapeRenderer::FillFan(DrawContext& ctx, const ScreenMap& map, const std::vector<Vector2>& path) {
    const int n = static_cast<int>(path.size());
    // The centre takes an index of its own, so first is read after it is added. The modulo below
    // closes the fan.
    int centre = ctx.AddVertex(map.Apply({0, 0}));
    int first = ctx.vertexCount();
    for (const Vector2& p : path) ctx.AddVertex(map.Apply(p));
    for (int i = 0; i < n; ++i) ctx.AddTriangle(centre, first + i, first + (i + 1) % n);
}

namespace {

// A band of `width` inside a closed path; `inward` is +1 for a counter-clockwise path.
void Outline(DrawContext& ctx, const ScreenMap& map, const Vector2* path, int n, float width, float inward) {
    if (n < 3) return;
    const int first = ctx.vertexCount();
    for (int i = 0; i < n; ++i) {
        Vector2 prev = path[(i + n - 1) % n], here = path[i], next = path[(i + 1) % n];
        Vector2 d1 = here - prev, d2 = next - here;
        float l1 = d1.Magnitude(), l2 = d2.Magnitude();
        // Left-hand normals of the edges before and after the corner. A zero-length edge gets a
        // zero normal, so the other edge alone sets the direction.
        Vector2 n1 = l1 > 1e-9f ? Vector2{-d1.y, d1.x} / l1 : Vector2{};
        Vector2 n2 = l2 > 1e-9f ? Vector2{-d2.y, d2.x} / l2 : Vector2{};
        Vector2 m = n1 + n2;
        float ml = m.Magnitude();
        m = ml > 1e-6f ? m / ml : n1;
        // Miter length, held to a few widths at sharp corners.
        float cosHalf = std::max(Vector2::Dot(m, l1 > 1e-9f ? n1 : n2), 0.25f);
        // At a right angle cosHalf is 0.707, so a width of 1 moves the inner corner 1.414 along
        // the diagonal, which is 1 in from both edges. The floor of 0.25 holds the move to 4
        // widths.
        Vector2 inner = here + m * (inward * width / cosHalf);
        ctx.AddVertex(map.Apply(here));
        ctx.AddVertex(map.Apply(inner));
    }
    for (int i = 0; i < n; ++i) {
        int o0 = first + 2 * i, i0 = o0 + 1;
        int o1 = first + 2 * ((i + 1) % n), i1 = o1 + 1;
        ctx.AddTriangle(o0, o1, i1);
        ctx.AddTriangle(o0, i1, i0);
    }
}

// Expects a, b, c counter-clockwise; a point on an edge counts as inside.
bool InsideOrOn(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

}  // namespace

int ShapeRenderer::CircleSegments(float radiusPixels) {
    constexpr int MinSegments = 8, MaxSegments = 1024;
    // Written as a negation so that NaN also takes the minimum.
    if (!(radiusPixels > CurveTolerancePixels)) return MinSegments;
    // A chord of angle t strays r(1 - cos(t/2)) from the arc.
    float half = std::acos(1.0f - CurveTolerancePixels / radiusPixels);
    // For a radius of 100 pixels half is about 0.0707, so Pi / half is 44.4 and the circle gets 45
    // segments. A huge radius can round half to 0; the infinite n then meets the cap below.
    float n = std::ceil(Pi / half);
    if (!(n < static_cast<float>(MaxSegments))) return MaxSegments;
    return std::max(MinSegments, static_cast<int>(n));
}

void ShapeRenderer::EllipsePath(std::vector<Vector2>& path, Vector2 radii, int segments) {
    path.clear();
    const float step = 2.0f * Pi / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        float a = step * static_cast<float>(i);
        path.push_back({radii.x * std::cos(a), radii.y * std::sin(a)});
    }
}

// Starts at the bottom right corner.
void ShapeRenderer::RoundedRectPath(std::vector<Vector2>& path, Vector2 half, float radius, int perCorner) {
    path.clear();
    const Vector2 centres[4] = {{half.x - radius, -half.y + radius},
                                {half.x - radius, half.y - radius},
                                {-half.x + radius, half.y - radius},
                                {-half.x + radius, -half.y + radius}};
    const float step = 0.5f * Pi / static_cast<float>(perCorner);
    for (int c = 0; c < 4; ++c) {
        float start = -0.5f * Pi + 0.5f * Pi * static_cast<float>(c);
        for (int i = 0; i <= perCorner; ++i) {
            float a = start + step * static_cast<float>(i);
            PushPoint(path, centres[c] + Vector2{radius * std::cos(a), radius * std::sin(a)});
        }
    }
    // When radius equals half.x the last arc ends where the first began. PushPoint compares only
    // neighbours, so the closing repeat is removed here.
    if (path.size() > 1 && std::fabs(path.back().x - path.front().x) < 1e-6f &&
        std::fabs(path.back().y - path.front().y) < 1e-6f)
        path.pop_back();
}

bool ShapeRenderer::Triangulate(const std::vector<Vector2>& polygon, std::vector<int>& out) {
    out.clear();
    const int n = static_cast<int>(polygon.size());
    if (n < 3) return false;
    std::vector<int> ring(static_cast<std::size_t>(n));
    bool ccw = SignedArea(polygon.data(), polygon.size()) > 0;
    // The ring runs counter-clockwise whatever the input's winding, so a convex corner has a
    // positive cross product below. It holds indices, so the output still refers to the caller's
    // order.
    for (int i = 0; i < n; ++i) ring[static_cast<std::size_t>(i)] = ccw ? i : n - 1 - i;
    auto at = [&](int k) { return polygon[static_cast<std::size_t>(ring[static_cast<std::size_t>(k)])]; };

    int left = n;
    // Tries left without finding an ear; each clipped ear sets it anew.
    int guard = 2 * left;
    for (int v = left - 1; left > 2;) {
        if (guard-- <= 0) {
            // Not simple: fan what is left rather than draw nothing.
            for (int k = 1; k + 1 < left; ++k) {
                out.push_back(ring[0]);
                out.push_back(ring[static_cast<std::size_t>(k)]);
                out.push_back(ring[static_cast<std::size_t>(k + 1)]);
            }
            return false;
        }
        // Three neighbours on the ring, wrapped at its end. For a square 0 1 2 3 the first ear is
        // 3 0 1; erasing corner 0 leaves 1 2 3, the second triangle.
        int u = v < left ? v : 0;
        v = u + 1 < left ? u + 1 : 0;
        int w = v + 1 < left ? v + 1 : 0;
        Vector2 a = at(u), b = at(v), c = at(w);
        if (Cross(b - a, c - a) <= 1e-9f) continue;  // reflex or flat: not an ear
        bool ear = true;
        for (int k = 0; k < left && ear; ++k) {
            if (k == u || k == v || k == w) continue;
            Vector2 p = at(k);
            // Another corner at the same position as one of the ear's would count as inside and
            // block it.
            if (p == a || p == b || p == c) continue;
            if (InsideOrOn(p, a, b, c)) ear = false;
        }
        if (!ear) continue;
        out.push_back(ring[static_cast<std::size_t>(u)]);
        out.push_back(ring[static_cast<std::size_t>(v)]);
        out.push_back(ring[static_cast<std::size_t>(w)]);
        ring.erase(ring.begin() + v);
        --left;
        guard = 2 * left;
    }
    return true;
}

void ShapeRenderer::FillPolygon(DrawContext& ctx, const ScreenMap& map) {
    // The points are public and can change between frames, so they are compared in full. Triangles
    // depend on local corners only: moving or scaling the object needs no new ones.
    if (_triangulated != points) {
        _triangulated = points;
        Triangulate(points, _triangles);
    }
    const int first = ctx.vertexCount();
    for (const Vector2& p : points) ctx.AddVertex(map.Apply(p));
    for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3)
        ctx.AddTriangle(first + _triangles[i], first + _triangles[i + 1], first + _triangles[i + 2]);
}

void ShapeRenderer::Draw(DrawContext& ctx) {
    ScreenMap map = ctx.MapOf(transform());
    const Vector2 half = shape == ShapeKind::Circle ? Vector2{size.x, size.x} * 0.5f : size * 0.5f;
    Vector2 lo = -half, hi = half;
    if (shape == ShapeKind::Polygon) {
        if (points.size() < 3) return;
        lo = hi = points.front();
        for (const Vector2& p : points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    } else if (!(half.x > 0 && half.y > 0)) {
        return;
    }
    if (!ctx.Touches(map, lo, hi)) return;

    ctx.UsePlain();
    ctx.SetColor(color);
    std::vector<Vector2>& path = ctx.scratch();
    path.clear();
    const float pxX = map.ex.Magnitude(), pxY = map.ey.Magnitude();
    switch (shape) {
        case ShapeKind::Circle:
        case ShapeKind::Ellipse:
            EllipsePath(path, half, CircleSegments(std::max(half.x * pxX, half.y * pxY)));
            FillFan(ctx, map, path);
            break;
        case ShapeKind::RoundedRectangle: {
            float r = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
            if (r > 0) {
                // A quarter of the circle's segments, rounded up: 45 gives 12 for each corner.
                int perCorner = std::max(2, (CircleSegments(r * std::max(pxX, pxY)) + 3) / 4);
                RoundedRectPath(path, half, r, perCorner);
                FillFan(ctx, map, path);
                break;
            }
            [[fallthrough]];
        }
        case ShapeKind::Rectangle: {
            // A rounded rectangle without a radius also lands here. The corners go through path
            // because the outline reads them from it.
            path.assign({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
            int first = ctx.vertexCount();
            for (const Vector2& p : path) ctx.AddVertex(map.Apply(p));
            ctx.AddTriangle(first, first + 1, first + 2);
            ctx.AddTriangle(first, first + 2, first + 3);
            break;
        }
        case ShapeKind::Polygon:
            FillPolygon(ctx, map);
            break;
    }

    if (outlineWidth > 0 && outlineColor.a > 0) {
        ctx.SetColor(outlineColor);
        if (shape == ShapeKind::Polygon) {
            float inward = SignedArea(points.data(), points.size()) > 0 ? 1.0f : -1.0f;
            Outline(ctx, map, points.data(), static_cast<int>(points.size()), outlineWidth, inward);
        } else {
            // A wider band would run past the centre into the one from the opposite side.
            float width = std::min(outlineWidth, std::min(half.x, half.y));
            Outline(ctx, map, path.data(), static_cast<int>(path.size()), width, 1.0f);
        }
    }
}

}  // namespace Platform
