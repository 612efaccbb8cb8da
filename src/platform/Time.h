#pragma once

#include <cstdint>

namespace Platform {

// The game clock. deltaTime is the scaled frame time; a long stall is clamped to
// MaxDeltaTime so nothing jumps across the screen after it.
class Time {
public:
    static constexpr double MaxDeltaTime = 0.1;

    static float deltaTime() { return static_cast<float>(s_delta); }
    static float unscaledDeltaTime() { return static_cast<float>(s_unscaledDelta); }
    static float timeScale() { return s_timeScale; }
    static void SetTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }
    // Scaled seconds since the game started.
    static double time() { return s_time; }
    // Real seconds since the game started (frame-clamped, never paused time).
    static double unscaledTime() { return s_unscaledTime; }
    static float timeSinceLevelLoad() { return static_cast<float>(s_time - s_levelLoadTime); }
    static std::uint64_t frameCount() { return s_frame; }

    // Engine side: start a frame that lasted `realDelta` seconds.
    static void BeginFrame(double realDelta);
    static void MarkSceneLoaded() { s_levelLoadTime = s_time; }
    static void Reset();

private:
    static inline double s_delta = 0, s_unscaledDelta = 0, s_time = 0, s_unscaledTime = 0, s_levelLoadTime = 0;
    static inline float s_timeScale = 1;
    static inline std::uint64_t s_frame = 0;
};

}  // namespace Platform
