/*
 * Draws indexed triangles into a 32-bit pixel buffer on the CPU, blending over an opaque picture.
 * Begin sets the target and the clip, and must come before Fill or Draw. Draw takes six indices at
 * a time and offers them to Rectangle, which samples textures linearly; what it refuses goes to
 * Triangle, which walks the rows between two edges and takes single texels. Textured rows are
 * mostly gathered in short runs, tinted and then blended by the SoftBlend row functions. Those
 * work on four pixels at once and finish the remainder one by one.
 */
#include "platform/render/SoftRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Platform {

namespace {

using u32 = std::uint32_t;

// Straight-alpha source over an opaque destination, each channel rounded as x / 255.
inline u32 Over(u32 d, u32 s) {
    // The two shortcuts are exact: a clear source leaves the destination untouched, alpha byte
    // included, and an opaque one replaces it.
    const u32 a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const u32 ia = 255 - a;
    // Red and blue share one word, 16 bits apart. The weights a and ia add up to 255, so each sum
    // is at most 255 * 255 = 65025 and cannot spill into its neighbour, even with the rounding
    // terms added below.
    u32 rb = (s & 0xFF00FFu) * a + (d & 0xFF00FFu) * ia;
    u32 g = (s & 0x00FF00u) * a + (d & 0x00FF00u) * ia;
    // Divides by 255 without a division: for source 255 over 0 at alpha 128 the sum is 32640, and
    // (32640 + 128 + 127) >> 8 gives 128.
    rb = ((rb + 0x800080u + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    g = ((g + 0x8000u + ((g >> 8) & 0xFF00u)) >> 8) & 0xFF00u;
    return 0xFF000000u | rb | g;
}

inline u32 Lerp(u32 a, u32 b, u32 w) {  // w in 0..256
    const u32 iw = 256 - w;
    // The weights add up to 256, so a channel's sum is at most 65280 and stays in its 16 bits.
    // Weight 0 returns a and 256 returns b exactly; between them the result is cut, not rounded: 0
    // and 255 at weight 128 give 127.
    const u32 rb = (((a & 0xFF00FFu) * iw + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    // Alpha and green are moved down to make room for the product. Their results then already
    // stand in the right bytes, so no shift back is needed.
    const u32 ag = (((a >> 8) & 0xFF00FFu) * iw + ((b >> 8) & 0xFF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

// Product of two 8-bit values scaled back to 0..255, so 255 acts as one: 255 with c gives c, and
// 128 with 128 gives 64.
inline u32 Mul8(u32 x, u32 c) {
    const u32 t = x * c + 128;
    return (t + (t >> 8)) >> 8;
}

// A texel tinted by a colour (0xAARRGGBB); white leaves it as it is.
inline u32 Tint(u32 p, u32 c) {
    if (c == 0xFFFFFFFFu) return p;
    return Mul8(p >> 24, c >> 24) << 24 | Mul8((p >> 16) & 0xFF, (c >> 16) & 0xFF) << 16 |
           Mul8((p >> 8) & 0xFF, (c >> 8) & 0xFF) << 8 | Mul8(p & 0xFF, c & 0xFF);
}

// Four pixels at a time with the compilers' vector extensions (SSE2 on x86-64, NEON on ARM);
// the same integer steps as the one-pixel versions, so the results are the same bits.
typedef u32 U4 __attribute__((vector_size(16)));
// Signed lanes, the type that comparing two U4 values yields: all bits set where true, zero where
// false.
typedef std::int32_t M4 __attribute__((vector_size(16)));

// Copying through memcpy lets p point at any pixel; a direct vector load would need 16-byte
// alignment.
inline U4 Load4(const u32* p) {
    U4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void Store4(u32* p, U4 v) { std::memcpy(p, &v, sizeof v); }

// Works because a mask lane is all ones or all zeros, so each result lane comes whole from one
// side.
inline U4 Select4(M4 mask, U4 yes, U4 no) {
    U4 m;  // the browser's standard library has no std::bit_cast
    std::memcpy(&m, &mask, sizeof m);
    return (yes & m) | (no & ~m);
}

inline U4 Over4(U4 d, U4 s) {
    const U4 a = s >> 24u;
    const U4 ia = 255u - a;
    U4 rb = (s & 0xFF00FFu) * a + (d & 0xFF00FFu) * ia;
    U4 g = (s & 0x00FF00u) * a + (d & 0x00FF00u) * ia;
    rb = ((rb + 0x800080u + ((rb >> 8u) & 0xFF00FFu)) >> 8u) & 0xFF00FFu;
    g = ((g + 0x8000u + ((g >> 8u) & 0xFF00u)) >> 8u) & 0xFF00u;
    // Lanes cannot branch on their own, so the blend is computed for all four, and those with
    // alpha 255 or 0 are then replaced to match the shortcuts in Over.
    const U4 out = Select4(a == 255u, s, 0xFF000000u | rb | g);
    return Select4(a == 0u, d, out);
}

inline U4 Mul8x4(U4 x, u32 c) {
    const U4 t = x * c + 128u;
    return (t + (t >> 8u)) >> 8u;
}

inline U4 Tint4(U4 p, u32 c) {
    return Mul8x4(p >> 24u, c >> 24) << 24u | Mul8x4((p >> 16u) & 0xFFu, (c >> 16) & 0xFF) << 16u |
           Mul8x4((p >> 8u) & 0xFFu, (c >> 8) & 0xFF) << 8u | Mul8x4(p & 0xFFu, c & 0xFF);
}

// Texels gathered for a stretch of a row before they are blended together.
constexpr int Run = 256;

inline u32 Argb(const SDL_Color& c) {
    return static_cast<u32>(c.a) << 24 | static_cast<u32>(c.r) << 16 | static_cast<u32>(c.g) << 8 | c.b;
}

inline bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Where a pixel's coverage is sampled: its centre.
constexpr double Sample = 0.5;

// The first pixel whose sample point lies at or past `x`, kept within integer reach.
inline int FirstPixel(double x) { return static_cast<int>(std::ceil(std::clamp(x, -1e7, 1e7) - Sample)); }

// The two texture rows a linear sample of pixel row `y` mixes, and the second's weight (0..256).
struct SampledRows {
    const u32* first;
    const u32* second;
    u32 weight;
};

// A texture 2 rows high drawn 4 high has sy = 0.5 and oy = -0.5. The second pixel row gives s =
// 0.25: rows 0 and 1 with weight 64. The first gives s = -0.25, where both rows clamp to 0 and the
// weight no longer matters.
SampledRows RowsAt(const SoftRaster::Image& texture, double oy, double sy, int ry, int y) {
    const double s = oy + (y + Sample - ry) * sy;
    const double f = std::floor(s);
    const int i = static_cast<int>(f);
    const int last = texture.height - 1;
    return {texture.pixels + static_cast<std::ptrdiff_t>(std::clamp(i, 0, last)) * texture.pitch,
            texture.pixels + static_cast<std::ptrdiff_t>(std::clamp(i + 1, 0, last)) * texture.pitch,
            static_cast<u32>((s - f) * 256.0 + 0.5)};
}

}  // namespace

namespace SoftBlend {

// The qualified name is needed: a plain Over here would find this function itself and recurse
// without end.
u32 Over(u32 dst, u32 src) { return Platform::Over(dst, src); }

u32 Tint(u32 texel, u32 color) { return Platform::Tint(texel, color); }

// The ranges must not overlap, as opaque groups go through memcpy.
void OverRow(u32* dst, const u32* src, int n) {
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        // The AND of four alphas is 255 only if all are 255, and the OR is 0 only if all are 0, so
        // one test settles the whole group.
        const u32 all = src[x] & src[x + 1] & src[x + 2] & src[x + 3];
        const u32 any = src[x] | src[x + 1] | src[x + 2] | src[x + 3];
        if ((any >> 24) == 0) continue;  // transparent: nothing to do
        if ((all >> 24) == 255) {        // opaque: a copy
            std::memcpy(dst + x, src + x, 4 * sizeof(u32));
            continue;
        }
        Store4(dst + x, Over4(Load4(dst + x), Load4(src + x)));
    }
    for (; x < n; ++x) dst[x] = Platform::Over(dst[x], src[x]);
}

void OverColorRow(u32* dst, u32 color, int n) {
    const u32 a = color >> 24;
    if (a == 0) return;
    if (a == 255) {
        std::fill(dst, dst + n, color);
        return;
    }
    // Adding a scalar to a zero vector copies the colour into all four lanes.
    const U4 s = U4{} + color;
    int x = 0;
    for (; x + 4 <= n; x += 4) Store4(dst + x, Over4(Load4(dst + x), s));
    for (; x < n; ++x) dst[x] = Platform::Over(dst[x], color);
}

// out may be the same array as a or b, as in OneToOneRows: each group is read in full before its
// own place is written.
void LerpRow(u32* out, const u32* a, const u32* b, u32 w, int n) {
    const u32 iw = 256 - w;
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const U4 p = Load4(a + x), q = Load4(b + x);
        const U4 rb = (((p & 0xFF00FFu) * iw + (q & 0xFF00FFu) * w) >> 8u) & 0xFF00FFu;
        const U4 ag = (((p >> 8u) & 0xFF00FFu) * iw + ((q >> 8u) & 0xFF00FFu) * w) & 0xFF00FF00u;
        Store4(out + x, rb | ag);
    }
    for (; x < n; ++x) out[x] = Platform::Lerp(a[x], b[x], w);
}

void TintRow(u32* pixels, u32 color, int n) {
    if (color == 0xFFFFFFFFu) return;
    int x = 0;
    for (; x + 4 <= n; x += 4) Store4(pixels + x, Tint4(Load4(pixels + x), color));
    for (; x < n; ++x) pixels[x] = Platform::Tint(pixels[x], color);
}

}  // namespace SoftBlend

// Three ints a column, so rectangles up to 4096 pixels wide need no further allocation.
SoftRaster::SoftRaster() { _columns.reserve(3 * 4096); }

// Cuts the clip to the target, so the loops that stay within these bounds need no check per pixel.
// The right and bottom bounds are exclusive. Without an overlap a lower bound meets or passes its
// upper one, which Draw tests first.
void SoftRaster::Begin(const Image& target, const SDL_Rect& clip) {
    _target = target;
    _x0 = std::max(clip.x, 0);
    _y0 = std::max(clip.y, 0);
    _x1 = std::min(clip.x + clip.w, target.width);
    _y1 = std::min(clip.y + clip.h, target.height);
}

void SoftRaster::Fill(u32 argb) {
    for (int y = _y0; y < _y1; ++y) {
        u32* row = _target.pixels + static_cast<std::ptrdiff_t>(y) * _target.pitch;
        // Alpha is forced to 255 because the blending takes its destination as opaque.
        std::fill(row + _x0, row + _x1, argb | 0xFF000000u);
    }
}

void SoftRaster::Draw(const Image* texture, const SDL_Vertex* v, const int* indices, int indexCount) {
    if (_x0 >= _x1 || _y0 >= _y1) return;
    if (texture && (!texture->pixels || texture->width <= 0 || texture->height <= 0)) return;
    // Two pixels of slack, because drawing moves corners to whole pixels and can widen a rectangle
    // by one: a shape just outside the clip may still reach into it.
    const float loX = static_cast<float>(_x0 - 2), hiX = static_cast<float>(_x1 + 2);
    const float loY = static_cast<float>(_y0 - 2), hiY = static_cast<float>(_y1 + 2);
    for (int i = 0; i + 2 < indexCount;) {
        // Most triangles of a renderer that reaches a dirty rectangle lie outside it: two at a
        // time, so a rectangle's halves stay together.
        if (i + 5 < indexCount) {
            // Each flag survives only if all six corners lie beyond the same side. Corners beyond
            // different sides prove nothing, since the shape between them may cross the clip.
            bool left = true, right = true, above = true, below = true;
            for (int k = 0; k < 6; ++k) {
                const SDL_FPoint& p = v[indices[i + k]].position;
                left = left && p.x < loX;
                right = right && p.x > hiX;
                above = above && p.y < loY;
                below = below && p.y > hiY;
            }
            if (left || right || above || below) {
                i += 6;
                continue;
            }
        }
        // A refusal uses up only the first triangle, so the next try starts with the second and
        // can still find a rectangle behind a lone triangle.
        if (i + 5 < indexCount && Rectangle(texture, v, indices + i)) {
            i += 6;
            continue;
        }
        Triangle(texture, v[indices[i]], v[indices[i + 1]], v[indices[i + 2]]);
        i += 3;
    }
}

// Returns true when the six corners are dealt with, even if nothing was inside the clip, and false
// when Triangle must draw them. A rectangle qualifies if it is upright, has one colour, and has a
// texture that is at most stretched or mirrored.
bool SoftRaster::Rectangle(const Image* texture, const SDL_Vertex* v, const int* tri) {
    const SDL_Vertex* p[6];
    for (int k = 0; k < 6; ++k) p[k] = &v[tri[k]];
    float loX = p[0]->position.x, hiX = loX, loY = p[0]->position.y, hiY = loY;
    for (const SDL_Vertex* q : p) {
        loX = std::min(loX, q->position.x);
        hiX = std::max(hiX, q->position.x);
        loY = std::min(loY, q->position.y);
        hiY = std::max(hiY, q->position.y);
    }
    // Also refuses NaN, for which both comparisons are false.
    if (!(hiX > loX) || !(hiY > loY)) return false;
    // Every corner where its texture coordinate and colour say it is, and the two triangles
    // the two halves on either side of one diagonal.
    float uLo = 0, uHi = 0, vLo = 0, vHi = 0;
    bool haveU[2] = {false, false}, haveV[2] = {false, false};
    // Corners are numbered 0 to 3 as right + 2 * bottom, which adds up to 6. Taking a triangle's
    // three corners away from 6 leaves the number of the one it lacks.
    int missing[2] = {6, 6};
    for (int k = 0; k < 6; ++k) {
        const SDL_Vertex& q = *p[k];
        const bool right = q.position.x == hiX, bottom = q.position.y == hiY;
        if ((!right && q.position.x != loX) || (!bottom && q.position.y != loY)) return false;
        if (!SameColor(q.color, p[0]->color)) return false;
        float& u = right ? uHi : uLo;
        float& w = bottom ? vHi : vLo;
        bool& hu = haveU[right ? 1 : 0];
        bool& hv = haveV[bottom ? 1 : 0];
        // One edge with two different texture coordinates means the texture is turned or skewed,
        // which the row and column sampling below cannot express.
        if (hu && u != q.tex_coord.x) return false;
        if (hv && w != q.tex_coord.y) return false;
        u = q.tex_coord.x;
        w = q.tex_coord.y;
        hu = hv = true;
        missing[k / 3] -= (right ? 1 : 0) + (bottom ? 2 : 0);
    }
    // Each triangle must have three different corners, or the subtraction above would not name a
    // missing one.
    for (int t = 0; t < 2; ++t) {
        const int a = (p[3 * t]->position.x == hiX) + 2 * (p[3 * t]->position.y == hiY);
        const int b = (p[3 * t + 1]->position.x == hiX) + 2 * (p[3 * t + 1]->position.y == hiY);
        const int c = (p[3 * t + 2]->position.x == hiX) + 2 * (p[3 * t + 2]->position.y == hiY);
        if (a == b || b == c || a == c) return false;
    }
    // Opposite corners add up to 3 (0 and 3, or 1 and 2). Triangles 0 1 3 and 0 3 2 lack 2 and 1,
    // so they share a diagonal and cover the rectangle once.
    if (missing[0] + missing[1] != 3) return false;

    // Whole pixels from the truncated corner, as SDL's software renderer lays out a copy.
    auto whole = [](double x) { return static_cast<int>(std::clamp(x, -1e7, 1e7)); };
    const int rx = whole(loX), ry = whole(loY);
    // The size is cut from the difference, not from the cut corners: from 10.6 to 20.4 the start
    // is 10 and the width 9.
    int rw = whole(static_cast<double>(hiX) - loX), rh = whole(static_cast<double>(hiY) - loY);
    if (texture) {
        // Art rasterised for the size it is drawn at lands within a pixel of it: drawn at
        // exactly its own size it is copied texel for texel, not blurred by a stretch of a
        // fraction of a pixel. (The renderers' boxes leave a pixel of slack for this.)
        auto own = [](int drawn, double texels) {
            return texels == std::floor(texels) && std::fabs(drawn - texels) <= 1 ? static_cast<int>(texels) : drawn;
        };
        // In that example a texture span of 10 texels is within one pixel of 9, so the width
        // becomes 10 and the art is copied without a stretch.
        rw = own(rw, std::fabs(static_cast<double>(uHi) - uLo) * texture->width);
        rh = own(rh, std::fabs(static_cast<double>(vHi) - vLo) * texture->height);
    }
    const int x0 = std::max(_x0, rx), x1 = std::min(_x1, rx + rw);
    const int y0 = std::max(_y0, ry), y1 = std::min(_y1, ry + rh);
    // Must stay ahead of the divisions by rw and rh: a rectangle with a width or height of 0
    // leaves here.
    if (x0 >= x1 || y0 >= y1) return true;
    const u32 color = Argb(p[0]->color);

    if (!texture) {
        for (int y = y0; y < y1; ++y) {
            u32* row = _target.pixels + static_cast<std::ptrdiff_t>(y) * _target.pitch;
            SoftBlend::OverColorRow(row + x0, color, x1 - x0);
        }
        return true;
    }

    // Linear sampling: texel centres at half-texel positions, edges clamped.
    const int tw = texture->width, th = texture->height;
    // Texels per pixel, negative when the art is mirrored. With 64 texels over 128 pixels sx is
    // 0.5 and ox is -0.5, so the first pixel samples at -0.25.
    const double sx = static_cast<double>(uHi - uLo) * tw / rw, sy = static_cast<double>(vHi - vLo) * th / rh;
    const double ox = static_cast<double>(uLo) * tw - 0.5, oy = static_cast<double>(vLo) * th - 0.5;
    // Art drawn at the size it was rasterised at (maybe mirrored) samples whole texels along a
    // row: no gathering, and each pixel blends at most two texels of a column.
    const double first = ox + (x0 + Sample - rx) * sx;
    // For 64 texels on 64 pixels the first sample is -0.5 + 0.5 = 0; mirrored, it is 63.5 - 0.5 =
    // 63. Both are whole, so no mixing along the row is needed.
    if ((sx == 1.0 || sx == -1.0) && first == std::floor(first)) {
        const int step = sx > 0 ? 1 : -1;
        const int i0 = static_cast<int>(first), iLast = i0 + step * (x1 - x0 - 1);
        // OneToOneRows does not clamp columns, so both ends must lie inside the texture; otherwise
        // the general path below takes over.
        if (std::min(i0, iLast) >= 0 && std::max(i0, iLast) < tw) {
            OneToOneRows(*texture, color, i0, step, oy, sy, ry, x0, x1, y0, y1);
            return true;
        }
    }
    // Left texel, right texel and weight for each column, worked out once because they are the
    // same in every row.
    _columns.resize(static_cast<std::size_t>(3 * (x1 - x0)));
    for (int x = x0; x < x1; ++x) {
        const double s = ox + (x + 0.5 - rx) * sx;
        const double f = std::floor(s);
        const int i = static_cast<int>(f);
        int* col = &_columns[static_cast<std::size_t>(3 * (x - x0))];
        col[0] = std::clamp(i, 0, tw - 1);
        col[1] = std::clamp(i + 1, 0, tw - 1);
        col[2] = static_cast<int>((s - f) * 256.0 + 0.5);
    }
    for (int y = y0; y < y1; ++y) {
        const auto [r0, r1, fy] = RowsAt(*texture, oy, sy, ry, y);
        u32* row = _target.pixels + static_cast<std::ptrdiff_t>(y) * _target.pitch;
        // Reset for each row only: the pointer runs on from one run to the next.
        const int* col = _columns.data();
        u32 run[Run];
        for (int start = x0; start < x1; start += Run) {
            const int n = std::min(Run, x1 - start);
            for (int k = 0; k < n; ++k, col += 3) {
                const u32 a = r0[col[0]], b = r0[col[1]], c = r1[col[0]], d = r1[col[1]];
                // With all four alphas 0 the mix would be clear too, whatever colours the texels
                // hold, and OverRow leaves the pixel alone.
                if (((a | b | c | d) >> 24) == 0) {
                    run[k] = 0;
                    continue;
                }
                if (a == b && a == c && a == d) {  // inside a flat area of the art
                    run[k] = a;
                    continue;
                }
                const u32 fx = static_cast<u32>(col[2]);
                const u32 top = fx ? Lerp(a, b, fx) : a;
                const u32 bottom = fx ? Lerp(c, d, fx) : c;
                run[k] = fy ? Lerp(top, bottom, fy) : top;
            }
            SoftBlend::TintRow(run, color, n);
            SoftBlend::OverRow(row + start, run, n);
        }
    }
    return true;
}

// i0 is the texel column under x0 and step is 1 or -1 for mirrored art. The caller has checked
// that every column from x0 to x1 lies in the texture.
void SoftRaster::OneToOneRows(const Image& texture, u32 color, int i0, int step, double oy, double sy, int ry, int x0,
                              int x1, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
        const auto [r0, r1, fy] = RowsAt(texture, oy, sy, ry, y);
        u32* row = _target.pixels + static_cast<std::ptrdiff_t>(y) * _target.pitch;
        u32 run[Run];
        for (int start = x0; start < x1; start += Run) {
            const int n = std::min(Run, x1 - start);
            const int at = i0 + step * (start - x0);
            // Nothing to mix, tint or reverse, so the texture row is blended straight from its own
            // memory.
            if (step > 0 && fy == 0 && color == 0xFFFFFFFFu) {
                SoftBlend::OverRow(row + start, r0 + at, n);
                continue;
            }
            // Blending a texel with itself gives it back, and two clear ones stay clear: the
            // general path's shortcuts give the same picture.
            if (fy == 0) {
                for (int k = 0; k < n; ++k) run[k] = r0[at + step * k];
            } else if (step > 0) {
                SoftBlend::LerpRow(run, r0 + at, r1 + at, fy, n);
            } else {
                // LerpRow reads forwards, so mirrored texels of both rows are first gathered in
                // drawing order.
                u32 below[Run];
                for (int k = 0; k < n; ++k) {
                    run[k] = r0[at - k];
                    below[k] = r1[at - k];
                }
                SoftBlend::LerpRow(run, run, below, fy, n);
            }
            SoftBlend::TintRow(run, color, n);
            SoftBlend::OverRow(row + start, run, n);
        }
    }
}

void SoftRaster::Triangle(const Image* texture, const SDL_Vertex& a0, const SDL_Vertex& b0, const SDL_Vertex& c0) {
    // Corners on whole pixels, truncated, as SDL's software renderer places them.
    auto whole = [](SDL_Vertex v) {
        v.position = {WholePixel(v.position.x), WholePixel(v.position.y)};
        return v;
    };
    const SDL_Vertex a = whole(a0), b = whole(b0), c = whole(c0);
    const SDL_Vertex* s[3] = {&a, &b, &c};
    // Sorted by y then x, so an edge two triangles share is walked alike in both.
    std::sort(s, s + 3, [](const SDL_Vertex* p, const SDL_Vertex* q) {
        return p->position.y != q->position.y ? p->position.y < q->position.y : p->position.x < q->position.x;
    });
    // The planes start from corner a in the order given; the sorted pointers serve only the edges.
    const double ax = a.position.x, ay = a.position.y;
    const double e1x = b.position.x - ax, e1y = b.position.y - ay;
    const double e2x = c.position.x - ax, e2y = c.position.y - ay;
    // Twice the signed area. Zero means the corners lie on a line, which covers no pixel and would
    // make the planes divide by zero.
    const double det = e1x * e2y - e1y * e2x;
    if (!(std::fabs(det) > 0) || !std::isfinite(det)) return;
    const double loX = std::min({ax, static_cast<double>(b.position.x), static_cast<double>(c.position.x)});
    const double hiX = std::max({ax, static_cast<double>(b.position.x), static_cast<double>(c.position.x)});
    if (FirstPixel(hiX) <= _x0 || FirstPixel(loX) >= _x1) return;
    // A pixel belongs to the triangle if its centre is at or past the start and before the end:
    // from 10 to 20 that is rows 10 to 19. Triangles that meet at 20 therefore do not draw a row
    // twice.
    const int y0 = std::max(_y0, FirstPixel(s[0]->position.y));
    const int y1 = std::min(_y1, FirstPixel(s[2]->position.y));
    if (y0 >= y1) return;

    // Each attribute as a plane over the screen: f0 + dx * (x - ax) + dy * (y - ay).
    struct Plane {
        double f0 = 0, dx = 0, dy = 0;
        double At(double x, double y, double x0, double y0) const { return f0 + dx * (x - x0) + dy * (y - y0); }
    };
    auto plane = [&](float fa, float fb, float fc) {
        // Solves for the slopes that reproduce the values at b and c. Corners (0,0), (10,0),
        // (0,10) with values 0, 10, 0 give det = 100, dx = 1 and dy = 0.
        const double d1 = static_cast<double>(fb) - fa, d2 = static_cast<double>(fc) - fa;
        return Plane{fa, (d1 * e2y - d2 * e1y) / det, (d2 * e1x - d1 * e2x) / det};
    };
    const bool uniform = SameColor(a.color, b.color) && SameColor(a.color, c.color);
    const u32 flat = Argb(a.color);
    Plane pr, pg, pb, pa, pu, pv;
    if (!uniform) {
        pr = plane(a.color.r, b.color.r, c.color.r);
        pg = plane(a.color.g, b.color.g, c.color.g);
        pb = plane(a.color.b, b.color.b, c.color.b);
        pa = plane(a.color.a, b.color.a, c.color.a);
    }
    const int tw = texture ? texture->width : 0, th = texture ? texture->height : 0;
    if (texture) {
        // Scaled to texels without the half-texel shift Rectangle uses, because a triangle takes
        // the one texel its sample falls in instead of mixing neighbours.
        pu = plane(a.tex_coord.x * static_cast<float>(tw), b.tex_coord.x * static_cast<float>(tw),
                   c.tex_coord.x * static_cast<float>(tw));
        pv = plane(a.tex_coord.y * static_cast<float>(th), b.tex_coord.y * static_cast<float>(th),
                   c.tex_coord.y * static_cast<float>(th));
    }

    struct Edge {
        double x, y, slope;
        double At(double yc) const { return x + (yc - y) * slope; }
    };
    auto edge = [](const SDL_Vertex* p, const SDL_Vertex* q) {
        const double py = p->position.y, qy = q->position.y;
        // A horizontal edge has no slope to divide out; 0 keeps the value finite.
        return Edge{p->position.x, py, qy == py ? 0.0 : (static_cast<double>(q->position.x) - p->position.x) / (qy - py)};
    };
    // The edge from top to bottom bounds every row on one side. The other side follows the upper
    // short edge until the middle corner and the lower one from there.
    const Edge e02 = edge(s[0], s[2]), e01 = edge(s[0], s[1]), e12 = edge(s[1], s[2]);
    const double midY = s[1]->position.y;
    for (int y = y0; y < y1; ++y) {
        const double yc = y + Sample;
        const double xl = e02.At(yc);
        const double xs = yc < midY ? e01.At(yc) : e12.At(yc);
        // The middle corner may lie left or right of the long edge, so the two crossings are put
        // in order here.
        const int x0 = std::max(_x0, FirstPixel(std::min(xl, xs)));
        const int x1 = std::min(_x1, FirstPixel(std::max(xl, xs)));
        if (x0 >= x1) continue;
        u32* row = _target.pixels + static_cast<std::ptrdiff_t>(y) * _target.pitch;
        const double xc = x0 + Sample;
        if (!texture && uniform) {
            SoftBlend::OverColorRow(row + x0, flat, x1 - x0);
            continue;
        }
        if (texture && uniform) {
            // The common case (a sprite or a skeleton's part): texel coordinates in 16.16.
            auto fixed = [](double t) { return static_cast<std::int64_t>(std::clamp(t, -1e9, 1e9) * 65536.0); };
            // Integer steps do not drift the way repeated float additions do. One texel is 65536,
            // and the clamp in fixed keeps the scaled values well inside 64 bits.
            std::int64_t u = fixed(pu.At(xc, yc, ax, ay)), w = fixed(pv.At(xc, yc, ax, ay));
            const std::int64_t du = fixed(pu.dx), dw = fixed(pv.dx);
            // The start of the last texel, not its end. With 64 texels a coordinate of 63.5 is
            // past it, so that run takes the clamped loop, which still picks texel 63.
            const std::int64_t uMax = static_cast<std::int64_t>(tw - 1) << 16, wMax = static_cast<std::int64_t>(th - 1) << 16;
            u32 run[Run];
            for (int start = x0; start < x1; start += Run) {
                const int n = std::min(Run, x1 - start);
                // Coordinates move in a line, so a stretch whose ends are inside needs no clamps.
                const std::int64_t uEnd = u + du * (n - 1), wEnd = w + dw * (n - 1);
                if (std::min(u, uEnd) >= 0 && std::max(u, uEnd) <= uMax && std::min(w, wEnd) >= 0 && std::max(w, wEnd) <= wMax) {
                    const u32* texels = texture->pixels;
                    const std::ptrdiff_t pitch = texture->pitch;
                    for (int k = 0; k < n; ++k, u += du, w += dw)
                        run[k] = texels[static_cast<std::ptrdiff_t>(w >> 16) * pitch + static_cast<std::ptrdiff_t>(u >> 16)];
                } else {
                    // Both loops must move u and w on by n steps, as the next run starts from
                    // where they stop.
                    for (int k = 0; k < n; ++k, u += du, w += dw) {
                        const auto tx = static_cast<std::ptrdiff_t>(std::clamp<std::int64_t>(u, 0, uMax) >> 16);
                        const auto ty = static_cast<std::ptrdiff_t>(std::clamp<std::int64_t>(w, 0, wMax) >> 16);
                        run[k] = texture->pixels[ty * texture->pitch + tx];
                    }
                }
                SoftBlend::TintRow(run, flat, n);
                SoftBlend::OverRow(row + start, run, n);
            }
            continue;
        }
        // Corners of different colours come here, textured or not; colour and texel position are
        // stepped along the row pixel by pixel.
        float r = 0, g = 0, bl = 0, al = 0, u = 0, w = 0;
        const float dr = static_cast<float>(pr.dx), dg = static_cast<float>(pg.dx), db = static_cast<float>(pb.dx),
                    da = static_cast<float>(pa.dx), du = static_cast<float>(pu.dx), dw = static_cast<float>(pv.dx);
        if (!uniform) {
            r = static_cast<float>(pr.At(xc, yc, ax, ay));
            g = static_cast<float>(pg.At(xc, yc, ax, ay));
            bl = static_cast<float>(pb.At(xc, yc, ax, ay));
            al = static_cast<float>(pa.At(xc, yc, ax, ay));
        }
        if (texture) {
            u = static_cast<float>(pu.At(xc, yc, ax, ay));
            w = static_cast<float>(pv.At(xc, yc, ax, ay));
        }
        // Adding 0.5 rounds to the nearest step, and the clamp holds values that the stepping
        // carries slightly out of range.
        auto channel = [](float f) { return static_cast<u32>(std::clamp(f + 0.5f, 0.0f, 255.0f)); };
        for (int x = x0; x < x1; ++x) {
            u32 color = flat;
            if (!uniform) {
                color = channel(al) << 24 | channel(r) << 16 | channel(g) << 8 | channel(bl);
                r += dr;
                g += dg;
                bl += db;
                al += da;
            }
            if (texture) {
                const int tx = static_cast<int>(std::clamp(u, 0.0f, static_cast<float>(tw - 1)));
                const int ty = static_cast<int>(std::clamp(w, 0.0f, static_cast<float>(th - 1)));
                // Moved on before the skip below, or the pixels after a clear texel would read
                // that same texel again.
                u += du;
                w += dw;
                const u32 texel = texture->pixels[static_cast<std::ptrdiff_t>(ty) * texture->pitch + tx];
                if ((texel >> 24) == 0) continue;
                color = Tint(texel, color);
            }
            row[x] = Over(row[x], color);
        }
    }
}

}  // namespace Platform
