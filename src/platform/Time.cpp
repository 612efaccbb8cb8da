/*
 * Advances the static game clock once per frame; the clamped real step feeds the unscaled totals
 * and, multiplied by the scale, the scaled ones.
 */
#include "platform/Time.h"

#include <algorithm>

namespace Platform {

void Time::BeginFrame(double realDelta) {
    // A stall of 0.5 s counts as 0.1 s, and a negative step as 0.
    double dt = std::clamp(realDelta, 0.0, MaxDeltaTime);
    s_unscaledDelta = dt;
    s_delta = dt * s_timeScale;
    s_unscaledTime += dt;
    s_time += s_delta;
    ++s_frame;
}

void Time::Reset() {
    s_delta = s_unscaledDelta = s_time = s_unscaledTime = s_levelLoadTime = 0;
    s_timeScale = 1;
    s_frame = 0;
}

}  // namespace Platform
