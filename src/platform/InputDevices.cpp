#include "platform/InputDevices.h"

#include <algorithm>

#include "platform/Application.h"

namespace Platform {

void InputDevices::Feed(const PointerEvent& e) {
    if (e.device == PointerEvent::Device::Touch && e.finger > 0 && !Application::multiTouchEnabled()) return;
    // Moves in a row from one pointer fold into the newest: within a frame only the last
    // position counts, and presses and releases keep their room.
    if (e.kind == PointerEvent::Kind::Move && s_queued > 0) {
        PointerEvent& last = s_queue[s_queued - 1];
        if (last.kind == PointerEvent::Kind::Move && last.device == e.device && last.finger == e.finger) {
            last = e;
            return;
        }
    }
    if (s_queued < QueueCapacity) {
        s_queue[s_queued++] = e;
        return;
    }
    // Full (a long stall): make room by dropping the oldest move, so the newest event is kept.
    for (std::size_t i = 0; i < s_queued; ++i)
        if (s_queue[i].kind == PointerEvent::Kind::Move) {
            for (std::size_t k = i + 1; k < s_queued; ++k) s_queue[k - 1] = s_queue[k];
            s_queue[s_queued - 1] = e;
            return;
        }
}

void InputDevices::BeginFrame() {
    auto clearEdges = [](PointerDevice& d) {
        d.button.wasPressedThisFrame = false;
        d.button.wasReleasedThisFrame = false;
    };
    clearEdges(s_mouse);
    for (auto& t : s_touches) clearEdges(t);
    for (std::size_t i = 0; i < s_queued; ++i) {
        const PointerEvent& e = s_queue[i];
        PointerDevice* d = nullptr;
        if (e.device == PointerEvent::Device::Mouse)
            d = &s_mouse;
        else if (e.finger >= 0 && e.finger < MaxTouches)
            d = &s_touches[static_cast<std::size_t>(e.finger)];
        if (!d) continue;
        d->present = true;
        d->position = e.position;
        if (e.kind == PointerEvent::Kind::Down && !d->button.isPressed) {
            d->button.isPressed = true;
            d->button.wasPressedThisFrame = true;
        } else if (e.kind == PointerEvent::Kind::Up && d->button.isPressed) {
            d->button.isPressed = false;
            d->button.wasReleasedThisFrame = true;
        }
    }
    std::copy_n(s_queue.begin(), s_queued, s_frame.begin());
    s_frameCount = s_queued;
    s_queued = 0;
}

void InputDevices::Reset() {
    s_queued = 0;
    s_mouse = {};
    s_touches = {};
    s_frameCount = 0;
}

}  // namespace Platform
