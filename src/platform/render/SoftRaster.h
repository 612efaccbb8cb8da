#pragma once

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace Platform {

// Draws triangles into a 32-bit ARGB picture on the processor, blended over what is there
// (the picture stays opaque). It draws what SDL's software renderer draws, several times
// faster, with its placing: triangle corners truncated to whole pixels and a pixel drawn
// when its centre lies inside, so triangles sharing an edge meet without gaps or double
// blending; axis-aligned rectangles cover whole pixels from their truncated corner and are
// sampled linearly, other textured triangles take the nearest texel.
class SoftRaster {
public:
    struct Image {
        std::uint32_t* pixels = nullptr;
        int pitch = 0;  // in pixels
        int width = 0, height = 0;
    };

    SoftRaster();

    // Where a slanted triangle's corner coordinate is drawn from: truncated to a whole pixel,
    // as SDL's software renderer places it. Corners that agree here draw the same pixels.
    static float WholePixel(float x) { return std::fabs(x) < 1e7f ? std::trunc(x) : x; }

    // Where the following calls draw, and the rectangle they may touch.
    void Begin(const Image& target, const SDL_Rect& clip);
    void Fill(std::uint32_t argb);
    // `texture` null: plain colour. Indices refer to `vertices`; texture coordinates run 0..1.
    void Draw(const Image* texture, const SDL_Vertex* vertices, const int* indices, int indexCount);

private:
    void Triangle(const Image* texture, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
    // The pair of triangles at `tri` as one axis-aligned rectangle, if they are one.
    bool Rectangle(const Image* texture, const SDL_Vertex* vertices, const int* tri);
    // A rectangle whose row samples texels i0, i0 + step, ... exactly (step 1 or -1).
    void OneToOneRows(const Image& texture, std::uint32_t color, int i0, int step, double oy, double sy, int ry, int x0,
                      int x1, int y0, int y1);

    Image _target;
    int _x0 = 0, _y0 = 0, _x1 = 0, _y1 = 0;  // the clip, half-open
    std::vector<int> _columns;               // per column of a rectangle: texels and weight
};

// The blends the rasteriser runs over stretches of a row (0xAARRGGBB, the destination opaque),
// several pixels at a time, and the one-pixel forms they agree with bit for bit.
namespace SoftBlend {
std::uint32_t Over(std::uint32_t dst, std::uint32_t src);
std::uint32_t Tint(std::uint32_t texel, std::uint32_t color);
void OverRow(std::uint32_t* dst, const std::uint32_t* src, int n);
void OverColorRow(std::uint32_t* dst, std::uint32_t color, int n);
void TintRow(std::uint32_t* pixels, std::uint32_t color, int n);
// out = a + (b - a) * w / 256 per channel, w in 0..256 (out may be a).
void LerpRow(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, std::uint32_t w, int n);
}  // namespace SoftBlend

}  // namespace Platform
