#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Math.h"

namespace Platform {

// One pointer event at the platform boundary. SDL's mouse and finger events and the
// script runner's commands all become these, so scripted play takes the same path as a
// real hand. Positions are drawable pixels, origin top left.
struct PointerEvent {
    enum class Kind { Down, Up, Move };
    enum class Device { Mouse, Touch };
    Kind kind = Kind::Move;
    Device device = Device::Mouse;
    int finger = 0;  // touch order: 0 is the first finger down
    Vector2 position;
};

struct ButtonState {
    bool isPressed = false;
    bool wasPressedThisFrame = false;
    bool wasReleasedThisFrame = false;
};

struct PointerDevice {
    Vector2 position;
    ButtonState button;
    bool present = false;  // has sent anything yet
};

// Device state for the current frame, updated once per frame from the queued events.
class InputDevices {
public:
    static constexpr std::size_t QueueCapacity = 256;
    static constexpr int MaxTouches = 10;

    static void Feed(const PointerEvent& e);
    // Applies the events queued since the last frame. Called first in every frame.
    static void BeginFrame();
    static void Reset();

    // The system's finger ids in touch order: the first finger down is touch 0. -1 when
    // every slot is taken. `systemFingersDown` is how many fingers the system itself says
    // are down, this one included (-1: it cannot tell); at most 1 means any slot still held
    // lost its lift, so those are released first and the new finger is the first again.
    static int AcquireFinger(std::int64_t id, int systemFingersDown = -1);
    static int FindFinger(std::int64_t id);
    static void ReleaseFinger(int slot);
    // A lift that will never come (focus lost, the app paused, a cancelled gesture): every
    // held pointer gets its release queued and the finger table is emptied.
    static void ReleaseAll();

    static const PointerDevice& mouse() { return s_mouse; }
    static const PointerDevice& touch(int index) { return s_touches[static_cast<std::size_t>(index)]; }
    // The events BeginFrame applied, in arrival order, so the input actions and the UI can
    // each see presses that begin and end within one frame.
    static std::span<const PointerEvent> FrameEvents() { return {s_frame.data(), s_frameCount}; }

private:
    static void Release(bool mouseToo);

    static inline std::array<PointerEvent, QueueCapacity> s_queue{};
    static inline std::size_t s_queued = 0;
    static inline PointerDevice s_mouse{};
    static inline std::array<PointerDevice, MaxTouches> s_touches{};
    static inline std::array<PointerEvent, QueueCapacity> s_frame{};
    static inline std::size_t s_frameCount = 0;
    static inline std::array<std::int64_t, MaxTouches> s_fingerIds{};
    static inline std::array<bool, MaxTouches> s_fingerUsed{};
};

}  // namespace Platform
