/*
 * Maps a tween's progress to its eased value, with one formula for each curve, after clamping the
 * input so that times outside 0 to 1 give the curve's end value.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace Platform {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            // The halves meet in the middle: at 0.5 the second gives 1 - 4 · 0.125 = 0.5, as the
            // first would.
            if (t < 0.5f) return 4 * t * t * t;
            float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * Pi)) / 2;
    }
    return t;
}

}  // namespace Platform
