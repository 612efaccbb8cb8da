#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"

struct SDL_Surface;

namespace Platform {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

template <>
struct EnumNames<TextAlignment> {
    static constexpr std::pair<std::string_view, TextAlignment> values[] = {
        {"UpperLeft", TextAlignment::UpperLeft},     {"UpperCenter", TextAlignment::UpperCenter},
        {"UpperRight", TextAlignment::UpperRight},   {"MiddleLeft", TextAlignment::MiddleLeft},
        {"MiddleCenter", TextAlignment::MiddleCenter}, {"MiddleRight", TextAlignment::MiddleRight},
        {"LowerLeft", TextAlignment::LowerLeft},     {"LowerCenter", TextAlignment::LowerCenter},
        {"LowerRight", TextAlignment::LowerRight},
    };
};

// A string drawn in the rectangle, wrapped at its width, placed by the alignment. The
// string is rendered (white; the colour tints it) only when the string, font, pixel size
// or wrap width changed since the last draw, so a steady frame renders and allocates
// nothing.
class Text final : public Graphic {
public:
    std::string text;
    const Font* font = nullptr;  // none: the bundled default
    float fontSize = 48;         // canvas units
    TextAlignment alignment = TextAlignment::MiddleCenter;

    static void Describe(auto& t) {
        Graphic::Describe(t);
        t.Field("text", &Text::text);
        t.Field("font", &Text::font);
        t.Field("fontSize", &Text::fontSize);
        t.Field("alignment", &Text::alignment);
    }

    // Keeps the old buffer when it fits, so a per-frame label does not allocate.
    void SetText(std::string_view value);

    void DrawUI(DrawContext& ctx, const UIPlacement& at, float scale) override;

    // How often the string was rendered, and the last rendering's size in pixels.
    int renderCount() const { return _renders; }
    int renderedWidth() const;
    int renderedHeight() const;

    ~Text() override;

private:
    // Renders again when something the picture depends on changed; false when there is
    // nothing to draw.
    bool Refresh(int pixelSize, int wrapWidth);

    SDL_Surface* _surface = nullptr;
    std::string _renderedText;
    const Font* _renderedFont = nullptr;
    int _renderedSize = 0;
    int _renderedWrap = 0;
    TextAlignment _renderedAlignment = TextAlignment::MiddleCenter;
    bool _rendered = false;
    std::uint32_t _version = 0;
    int _renders = 0;
};

}  // namespace Platform
