/*
 * Checks the software rasteriser by drawing small scenes into plain arrays of ARGB pixels and
 * comparing them with colours worked out by hand, with a second drawing route or with SDL's own
 * output. The raster tests follow one path: a Picture lends its pixels to a SoftRaster, Begin
 * fixes the target and the clip, Draw takes indexed triangles, and the pixels are read back. Begin
 * has to come before Draw. The scene test compares whole rendered frames instead, and the last
 * test holds the row blends against their one-pixel forms.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/render/Screen.h"
#include "platform/render/SoftRaster.h"

using namespace Platform;
using namespace RenderTest;

namespace {

constexpr std::uint32_t Back = 0xFF204060u;

struct Picture {
    int width, height;
    std::vector<std::uint32_t> pixels;
    Picture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), Back) {}
    // Rows lie end to end, which is why the width is passed twice. The image points into the
    // vector, so the Picture must outlive the drawing and its vector must not be reallocated
    // meanwhile.
    SoftRaster::Image image() { return {pixels.data(), width, width, height}; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

SDL_Vertex V(float x, float y, SDL_Color c, float u = 0, float v = 0) { return {{x, y}, c, {u, v}}; }

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFFu); }

bool Near(std::uint32_t a, std::uint32_t b, int tolerance = 2) {
    for (int shift : {0, 8, 16, 24})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
    return true;
}

// Half-transparent red over Back.
constexpr SDL_Color HalfRed{255, 0, 0, 128};
// Source * 128/255 plus Back * 127/255 in each channel: red 128 + 15.9 gives 0x90, green 64 *
// 127/255 gives 0x20, blue 96 * 127/255 gives 0x30.
constexpr std::uint32_t HalfRedOverBack = 0xFF902030u;

}  // namespace

// Triangles that share edges tile their area: every pixel inside is blended exactly once
// (no seam, no doubled edge) and nothing outside is touched, whatever the split or the clip.
TEST(SoftRaster, TrianglesSharingEdgesBlendEachPixelOnce) {
    struct Case {
        const char* name;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        SDL_Rect clip;
        SDL_Rect covered;  // the pixels whose centres lie inside
    };
    // The covered areas are worked out by hand. In the fan the corners 2.3 and 11.7 truncate to 2
    // and 11, so columns 2 to 10 are covered, nine of them. In the clipped case columns 2 to 11
    // meet clip columns 5 to 7 and rows 2 to 7 meet clip rows 0 to 4, which leaves {5, 2, 3, 3}.
    const Case cases[] = {
        {"a rectangle as two triangles", {V(2, 2, HalfRed), V(12, 2, HalfRed), V(12, 8, HalfRed), V(2, 8, HalfRed)},
         {0, 1, 2, 0, 2, 3}, {0, 0, 16, 16}, {2, 2, 10, 6}},
        {"the same split along the other diagonal", {V(2, 2, HalfRed), V(12, 2, HalfRed), V(12, 8, HalfRed), V(2, 8, HalfRed)},
         {0, 1, 3, 1, 2, 3}, {0, 0, 16, 16}, {2, 2, 10, 6}},
        // Corners fall on whole pixels, truncated.
        {"a fan of four around a centre off the pixel grid",
         {V(2.3f, 2.6f, HalfRed), V(11.7f, 2.6f, HalfRed), V(11.7f, 9.4f, HalfRed), V(2.3f, 9.4f, HalfRed),
          V(6.9f, 5.1f, HalfRed)},
         {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}, {0, 0, 16, 16}, {2, 2, 9, 7}},
        {"clipped", {V(2, 2, HalfRed), V(12, 2, HalfRed), V(12, 8, HalfRed), V(2, 8, HalfRed)},
         {0, 1, 2, 0, 2, 3}, {5, 0, 3, 5}, {5, 2, 3, 3}},
        {"far bigger than the picture", {V(-1e6f, -1e6f, HalfRed), V(1e6f, -1e6f, HalfRed), V(0, 1e6f, HalfRed)},
         {0, 1, 2}, {0, 0, 16, 16}, {0, 0, 16, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture(16, 16);
        SoftRaster raster;
        raster.Begin(picture.image(), c.clip);
        raster.Draw(nullptr, c.vertices.data(), c.indices.data(), static_cast<int>(c.indices.size()));
        int wrong = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool inside = x >= c.covered.x && x < c.covered.x + c.covered.w && y >= c.covered.y &&
                                    y < c.covered.y + c.covered.h;
                // A pixel blended twice would have red near 200 instead of 144, and a missed one
                // keeps 32. Both are far beyond the tolerance of 2, so overlaps and gaps are both
                // counted.
                if (!Near(picture.at(x, y), inside ? HalfRedOverBack : Back)) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(SoftRaster, DegenerateTrianglesDrawNothing) {
    const float nan = std::nanf("");
    const std::vector<SDL_Vertex> vertices = {V(1, 1, HalfRed), V(9, 9, HalfRed), V(5, 5, HalfRed),
                                              V(nan, 1, HalfRed), V(3, 3, HalfRed), V(3, 12, HalfRed)};
    // Three points on one diagonal, a triangle with a NaN coordinate, and one that names the same
    // vertex twice, all in a single Draw call.
    const int indices[] = {0, 1, 2, 3, 4, 5, 0, 0, 1};
    Picture picture(16, 16);
    SoftRaster raster;
    raster.Begin(picture.image(), {0, 0, 16, 16});
    raster.Draw(nullptr, vertices.data(), indices, 9);
    for (std::uint32_t p : picture.pixels) ASSERT_EQ(p, Back);
}

// Texels as drawn: straight alpha blended over, a tint multiplying, transparent texels
// leaving the picture alone, and a mirrored or turned texture sampled the right way round.
TEST(SoftRaster, TexturesAreSampledTintedAndBlended) {
    // 2x1: opaque blue, then fully transparent white.
    std::uint32_t texels[2] = {0xFF0000FFu, 0x00FFFFFFu};
    // The clear texel has white colour bits, so a blend that ignored alpha would turn its half
    // white instead of leaving Back.
    const SoftRaster::Image texture{texels, 2, 2, 1};
    constexpr SDL_Color White{255, 255, 255, 255}, HalfWhite{255, 255, 255, 128}, GreenTint{0, 255, 0, 255};
    struct Case {
        const char* name;
        SDL_Color color;
        bool mirrored, turned;
        std::uint32_t left, right;  // what the picture shows under each half
    };
    // Half see-through: blue is 255 * 128/255 + 96 * 127/255 = 0xB0, while the red and green of
    // Back are halved to 0x10 and 0x20. The green tint multiplies blue by 0 and leaves alpha at
    // 255, hence opaque black.
    const Case cases[] = {
        {"plain", White, false, false, 0xFF0000FFu, Back},
        {"mirrored", White, true, false, Back, 0xFF0000FFu},
        {"half see-through", HalfWhite, false, false, 0xFF1020B0u, Back},
        {"tinted green", GreenTint, false, false, 0xFF000000u, Back},
        {"turned a little", White, false, true, 0xFF0000FFu, Back},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture(20, 10);
        const float u0 = c.mirrored ? 1.0f : 0.0f, u1 = 1.0f - u0;
        // A turn by a hair makes the pair a general quad instead of an axis-aligned one.
        const float t = c.turned ? 0.01f : 0.0f;
        const std::vector<SDL_Vertex> vertices = {V(0, 0 + t, c.color, u0, 0), V(20, 0 - t, c.color, u1, 0),
                                                  V(20 + t, 10, c.color, u1, 1), V(0 - t, 10, c.color, u0, 1)};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        SoftRaster raster;
        raster.Begin(picture.image(), {0, 0, 20, 10});
        raster.Draw(&texture, vertices.data(), indices, 6);
        // Each texel spans ten columns, so columns 3 and 16 lie well inside their halves, away
        // from the change at column 10.
        EXPECT_TRUE(Near(picture.at(3, 5), c.left)) << std::hex << picture.at(3, 5);
        EXPECT_TRUE(Near(picture.at(16, 5), c.right)) << std::hex << picture.at(16, 5);
    }
}

// Art drawn at the size it was rasterised at takes a shorter way through the rectangle code;
// a copy of the same rectangle nudged off whole texels by a hair takes the general one, and
// both must give the same bits: mirrored, stretched upright, tinted, clipped.
TEST(SoftRaster, ArtDrawnAtItsOwnSizeMatchesTheGeneralSampling) {
    std::mt19937 random(11);
    constexpr int Tw = 37, Th = 23;
    std::vector<std::uint32_t> texels(Tw * Th);
    // Clear and opaque are listed twice to come up more often. 1 and 254 are their neighbours,
    // where a shortcut that took nearly clear or nearly opaque for the real thing would show.
    const std::uint32_t alphas[] = {0, 0, 255, 255, 128, 1, 254};
    for (std::uint32_t& t : texels) t = (static_cast<std::uint32_t>(random()) & 0xFFFFFFu) | alphas[random() % 7] << 24;
    // Flat patches and clear runs, as art has.
    for (int y = 5; y < 12; ++y)
        for (int x = 3; x < 20; ++x) texels[static_cast<std::size_t>(y * Tw + x)] = y < 8 ? 0xFF3080C0u : 0x00000000u;
    const SoftRaster::Image texture{texels.data(), Tw, Tw, Th};
    struct Case {
        const char* name;
        bool mirrored;
        int rowsDrawn;  // Th: upright at its own size too
        SDL_Color color;
        SDL_Rect clip;
    };
    const Case cases[] = {
        {"at its own size", false, Th, {255, 255, 255, 255}, {0, 0, 64, 48}},
        {"mirrored", true, Th, {255, 255, 255, 255}, {0, 0, 64, 48}},
        {"stretched upright", false, 31, {255, 255, 255, 255}, {0, 0, 64, 48}},
        {"squashed upright and mirrored", true, 17, {255, 255, 255, 255}, {0, 0, 64, 48}},
        {"tinted", false, Th, {255, 128, 40, 200}, {0, 0, 64, 48}},
        {"clipped on every side", true, 29, {200, 255, 255, 255}, {9, 8, 20, 15}},
    };
    // A power of two that a float still resolves next to 1, so 1 + Hair differs from 1. Over 37
    // texels it shifts the sampling by about 0.00004 of a texel, which must change no pixel.
    constexpr float Hair = 1.0f / (1 << 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> back(64 * 48);
        for (std::uint32_t& p : back) p = static_cast<std::uint32_t>(random()) | 0xFF000000u;
        auto draw = [&](float nudge) {
            Picture picture(64, 48);
            // Assigned before image() is called below, because the assignment may move the storage
            // that the image points to.
            picture.pixels = back;
            // The width is exactly Tw in each case, one column per texel; only the height varies,
            // with rowsDrawn. Even the tallest ends at 4.5 + 31 = 35.5, inside the 48 rows, so
            // only the last case is cut by its clip.
            const float x0 = 5.25f, y0 = 4.5f, x1 = x0 + Tw, y1 = y0 + static_cast<float>(c.rowsDrawn);
            const float uLeft = (c.mirrored ? 1.0f : 0.0f) + nudge, uRight = (c.mirrored ? 0.0f : 1.0f) + nudge;
            const std::vector<SDL_Vertex> vertices = {V(x0, y0, c.color, uLeft, 0), V(x1, y0, c.color, uRight, 0),
                                                      V(x1, y1, c.color, uRight, 1), V(x0, y1, c.color, uLeft, 1)};
            const int indices[] = {0, 1, 2, 0, 2, 3};
            SoftRaster raster;
            raster.Begin(picture.image(), c.clip);
            raster.Draw(&texture, vertices.data(), indices, 6);
            return picture.pixels;
        };
        const std::vector<std::uint32_t> whole = draw(0), nudged = draw(Hair);
        int differing = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) differing += whole[i] != nudged[i] ? 1 : 0;
        EXPECT_EQ(differing, 0);
        // Two draws that both left the backdrop untouched would agree as well; this rules out such
        // an empty match.
        EXPECT_NE(whole, back) << "something was drawn";
    }
}

namespace {

// Adds nothing to Scene. GoogleTest names a suite after its fixture class, so this gives the test
// a suite of its own.
class OwnRaster : public Scene {};

std::vector<Uint32> Frame(RenderSystem& r) {
    std::vector<Uint32> out(static_cast<std::size_t>(Screen::width() * Screen::height()));
    SDL_RenderReadPixels(r.sdlRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), Screen::width() * 4);
    return out;
}

}  // namespace

// The kept picture drawn by our rasteriser looks like the one SDL's own triangle routines
// draw: shapes, sprites scaled, turned, mirrored and tinted; only edge pixels differ.
TEST_F(OwnRaster, MatchesSdlsSoftwareRendererBarEdgePixels) {
    AddShape("ground", ShapeKind::Rectangle, {0, -3, 0}, {30, 4}, Green, -10);
    AddShape("sun", ShapeKind::Circle, {-5, 3, 0}, {2.5f, 2.5f}, Yellow, -9);
    ShapeRenderer* glass = AddShape("glass", ShapeKind::RoundedRectangle, {-1, 1, 0}, {5, 3}, {0, 0, 1, 0.5f}, 2);
    glass->cornerRadius = 0.8f;
    glass->outlineWidth = 0.2f;
    glass->outlineColor = Black;
    ShapeRenderer* bar = AddShape("bar", ShapeKind::Rectangle, {3, -1, 0}, {4, 0.7f}, Red, 3);
    bar->transform().SetLocalEulerAngles({0, 0, 30});
    AddSprite("big", "render/halves.svg", {4, 2, 0}, 1.37f, 1);
    SpriteRenderer* turned = AddSprite("turned", "render/halves.svg", {-5, -2, 0}, 0.8f, 4);
    turned->transform().SetLocalEulerAngles({0, 0, -20});
    SpriteRenderer* mirrored = AddSprite("mirrored", "render/halves.svg", {0.3f, -2.2f, 0}, 0.61f, 5);
    mirrored->flipX = true;
    mirrored->color = {1, 0.5f, 0.5f, 0.7f};

    render.DrawFrame();
    const std::vector<Uint32> own = Frame(render);
    // The scene itself stays unchanged between the two frames, so any difference comes from the
    // switch of rasteriser.
    render.SetOwnRaster(false);
    render.DrawFrame();
    const std::vector<Uint32> sdl = Frame(render);
    int differing = 0;
    // Alpha is left out, and the break makes a pixel that is off in several channels count once.
    for (std::size_t i = 0; i < own.size(); ++i)
        for (int shift : {0, 8, 16})
            if (std::abs(Channel(own[i], shift) - Channel(sdl[i], shift)) > 3) {
                ++differing;
                break;
            }
    EXPECT_LE(differing, 60) << "of 57,600 pixels; a few on edges at most";
}

// The row blends take several pixels at a time and skip or copy whole groups; each must give
// the bits the one-pixel blend gives, whatever mix of alphas a group holds and wherever a row ends.
TEST(SoftBlend, RowsMatchThePixelByPixelBlend) {
    std::mt19937 random(7);
    auto any = [&] { return static_cast<std::uint32_t>(random()); };
    auto withAlpha = [&](std::uint32_t a) { return (any() & 0xFFFFFFu) | a << 24; };
    const std::uint32_t edgeAlphas[] = {0, 1, 254, 255};
    struct Case {
        const char* name;
        std::function<std::uint32_t(int)> texel;  // by position in the row
    };
    // The runs are four pixels long. In "opaque runs" pixels 0 to 3 and 12 to 15 are certain to be
    // opaque and those between are mixed; in "clear runs" 4 to 7 and 12 to 15 are clear.
    const Case cases[] = {
        {"random", [&](int) { return any(); }},
        {"edge alphas", [&](int) { return withAlpha(edgeAlphas[random() % 4]); }},
        {"opaque runs", [&](int x) { return withAlpha((x / 4) % 3 == 0 ? 255u : edgeAlphas[random() % 4]); }},
        {"clear runs", [&](int x) { return (x / 4) % 2 ? withAlpha(0) : withAlpha(edgeAlphas[random() % 4]); }},
        {"all opaque", [&](int) { return withAlpha(255); }},
        {"all clear", [&](int) { return withAlpha(0); }},
    };
    const std::uint32_t tints[] = {0xFFFFFFFFu, 0xFF000000u, 0x00FFFFFFu, 0x80FF8040u, 0x01FEFF00u, any(), any()};
    for (const Case& c : cases)
        for (int n : {0, 1, 3, 4, 5, 8, 13, 259}) {
            std::vector<std::uint32_t> src(static_cast<std::size_t>(n)), dst(src.size());
            for (int x = 0; x < n; ++x) {
                src[static_cast<std::size_t>(x)] = c.texel(x);
                dst[static_cast<std::size_t>(x)] = any() | 0xFF000000u;
            }
            for (std::uint32_t tint : tints) {
                SCOPED_TRACE(::testing::Message() << c.name << ", " << n << " pixels, tint " << std::hex << tint);
                // Fresh copies for each tint: the row functions write in place, and src and dst
                // are needed unchanged below.
                std::vector<std::uint32_t> tinted = src, over = dst, overColor = dst;
                // TintRow has to run first, since OverRow blends the tinted row and the check
                // passes the tinted pixel to Over.
                SoftBlend::TintRow(tinted.data(), tint, n);
                SoftBlend::OverRow(over.data(), tinted.data(), n);
                SoftBlend::OverColorRow(overColor.data(), tint, n);
                for (std::size_t x = 0; x < src.size(); ++x) {
                    const std::uint32_t t = SoftBlend::Tint(src[x], tint);
                    ASSERT_EQ(tinted[x], t) << "tint at " << x;
                    ASSERT_EQ(over[x], SoftBlend::Over(dst[x], t)) << "over at " << x;
                    ASSERT_EQ(overColor[x], SoftBlend::Over(dst[x], tint)) << "colour over at " << x;
                }
            }
        }
}
