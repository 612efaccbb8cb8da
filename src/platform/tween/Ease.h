#pragma once

#include <string_view>
#include <utility>

namespace Platform {

// Shapes of a tween's progress over its duration. OutQuad is the default of every tween:
// quick off the mark, gentle on arrival. None overshoots, so a rotation or an alpha never
// leaves the range between its start and end values.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine };

constexpr Ease DefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1]: 0 at 0, 1 at 1, monotonic.
float Evaluate(Ease ease, float t);

template <class E>
struct EnumNames;

template <>
struct EnumNames<Ease> {
    static constexpr std::pair<std::string_view, Ease> values[] = {
        {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InSine", Ease::InSine},     {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},
    };
};

}  // namespace Platform
