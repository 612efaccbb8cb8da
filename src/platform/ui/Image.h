#pragma once

#include <string_view>
#include <utility>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Platform {

enum class ImageShape { Rectangle, RoundedRectangle, Circle };
enum class ImageType { Simple, Filled };
enum class FillOrigin { Left, Right };

template <>
struct EnumNames<ImageShape> {
    static constexpr std::pair<std::string_view, ImageShape> values[] = {
        {"Rectangle", ImageShape::Rectangle},
        {"RoundedRectangle", ImageShape::RoundedRectangle},
        {"Circle", ImageShape::Circle},
    };
};
template <>
struct EnumNames<ImageType> {
    static constexpr std::pair<std::string_view, ImageType> values[] = {
        {"Simple", ImageType::Simple},
        {"Filled", ImageType::Filled},
    };
};
template <>
struct EnumNames<FillOrigin> {
    static constexpr std::pair<std::string_view, FillOrigin> values[] = {
        {"Left", FillOrigin::Left},
        {"Right", FillOrigin::Right},
    };
};

// A sprite stretched over the rectangle, or, with no sprite, a flat shape filling it (a
// circle is the ellipse inside the rectangle). Filled shows only fillAmount of the width,
// from fillOrigin: a progress bar.
class Image final : public Graphic {
public:
    const Sprite* sprite = nullptr;
    ImageShape shape = ImageShape::Rectangle;
    float cornerRadius = 0;  // canvas units
    ImageType type = ImageType::Simple;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;  // 0..1

    static void Describe(auto& t) {
        Graphic::Describe(t);
        t.Field("sprite", &Image::sprite);
        t.Field("shape", &Image::shape);
        t.Field("cornerRadius", &Image::cornerRadius);
        t.Field("type", &Image::type);
        t.Field("fillOrigin", &Image::fillOrigin);
        t.Field("fillAmount", &Image::fillAmount);
    }

    void DrawUI(DrawContext& ctx, const UIPlacement& at, float scale) override;
    bool Hits(const UIRect& screen, Vector2 pixel) const override;

private:
    void DrawShape(DrawContext& ctx, const UIPlacement& at, float scale, float fillMinX, float fillMaxX);
};

}  // namespace Platform
