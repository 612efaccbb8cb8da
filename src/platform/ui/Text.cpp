/*
 * Keeps one rendered surface per text and draws it as a quad. DrawUI converts the font size and
 * rectangle width to pixels and hands them to Refresh, which renders again only if they or its
 * other inputs differ from the last attempt. Colour, vertical alignment and turn are applied to
 * the quad, so changing them keeps the surface.
 */
#include "platform/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/render/DrawContext.h"

namespace Platform {

namespace {

// Column and Row rely on the enum listing three columns per row: MiddleRight is 5, so column 2,
// row 1.
int Column(TextAlignment a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAlignment a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

Text::~Text() {
    if (_surface) SDL_FreeSurface(_surface);
}

void Text::SetText(std::string_view value) {
    if (text != value) text.assign(value.data(), value.size());
}

int Text::renderedWidth() const { return _surface ? _surface->w : 0; }
int Text::renderedHeight() const { return _surface ? _surface->h : 0; }

bool Text::Refresh(int pixelSize, int wrapWidth) {
    const Font* f = font ? font : Fonts::Default();
    // A failed or empty attempt is remembered too, so it is not repeated every frame with the same
    // inputs. Only the alignment's column matters here, as it places the lines within the surface.
    if (_rendered && text == _renderedText && f == _renderedFont && pixelSize == _renderedSize &&
        wrapWidth == _renderedWrap && Column(alignment) == Column(_renderedAlignment))
        return _surface != nullptr;
    _rendered = true;
    _renderedText = text;
    _renderedFont = f;
    _renderedSize = pixelSize;
    _renderedWrap = wrapWidth;
    _renderedAlignment = alignment;
    // Cleared before the early return below, so a failure leaves no stale picture and the rendered
    // sizes read 0.
    if (_surface) SDL_FreeSurface(_surface);
    _surface = nullptr;
    ++_version;
    TTF_Font* ttf = f && !text.empty() ? f->AtSize(pixelSize) : nullptr;
    if (!ttf) return false;
    const int align[3] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(ttf, align[Column(alignment)]);
    // White, so the colour (and a button's tint) can change without rendering again. A line
    // that fits is rendered alone: a wrapped rendering is as wide as the wrap.
    const SDL_Color white{255, 255, 255, 255};
    int w = 0, h = 0;
    // A line break always needs the wrapped renderer, even when the text is narrow.
    const bool oneLine = text.find('\n') == std::string::npos && TTF_SizeUTF8(ttf, text.c_str(), &w, &h) == 0 &&
                         w <= wrapWidth;
    _surface = oneLine ? TTF_RenderUTF8_Blended(ttf, text.c_str(), white)
                       : TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), white, static_cast<Uint32>(wrapWidth));
    ++_renders;
    return _surface != nullptr;
}

void Text::DrawUI(DrawContext& ctx, const UIPlacement& at, float scale) {
    const UIRect& r = at.rect;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    // At least 1, since SDL_ttf takes a wrap width of 0 as breaking at newlines only.
    const int wrap = std::max(1, static_cast<int>(std::floor(r.size().x)));
    if (!Refresh(pixelSize, wrap)) return;
    const Color c = drawColor();
    if (!(c.a > 0)) return;
    if (!ctx.UseSurface(Id(), _surface, _version)) return;
    ctx.SetColor(c);
    const float w = static_cast<float>(_surface->w), h = static_cast<float>(_surface->h);
    // The left edge for each column: a 50-wide text in a rectangle from 0 to 200 starts at 0, 75
    // or 150.
    const float xs[3] = {r.min.x, r.centre().x - w * 0.5f, r.max.x - w};
    const float ys[3] = {r.min.y, r.centre().y - h * 0.5f, r.max.y - h};
    // Whole pixels keep upright glyphs sharp.
    float x = xs[Column(alignment)], y = ys[Row(alignment)];
    if (!at.turned()) {
        x = std::round(x);
        y = std::round(y);
    }
    const int a = ctx.AddVertex(at.Place({x, y}), {0, 0});
    const int b = ctx.AddVertex(at.Place({x + w, y}), {1, 0});
    const int d = ctx.AddVertex(at.Place({x + w, y + h}), {1, 1});
    const int e = ctx.AddVertex(at.Place({x, y + h}), {0, 1});
    ctx.AddTriangle(a, b, d);
    ctx.AddTriangle(a, d, e);
}

}  // namespace Platform
