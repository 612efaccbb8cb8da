/*
 * Queues pointer events as they arrive and turns them into per-frame device state. Feed fills the
 * queue; BeginFrame applies it in order to the mouse and touch slots, publishes it as the frame's
 * events and empties it. A separate table maps the system's finger ids to touch slots. Release
 * lets go of held pointers by feeding ordinary Up events, so they show as releases at the next
 * BeginFrame.
 */
#include "platform/InputDevices.h"

#include <algorithm>

#include "platform/Application.h"

namespace Platform {

void InputDevices::Feed(const PointerEvent& e) {
    if (e.device == PointerEvent::Device::Touch && e.finger > 0 && !Application::multiTouchEnabled()) return;
    // Moves in a row from one pointer fold into the newest: within a frame only the last
    // position counts, and presses and releases keep their room.
    if (e.kind == PointerEvent::Kind::Move && s_queued > 0) {
        // Only the newest entry is compared: an event of another pointer in between starts a new
        // move, which keeps the arrival order.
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
            // Closing the gap keeps the rest in order, and the count stays at the capacity.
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
        // A finger outside the slots changes no device, yet its event still reaches the frame's
        // list below.
        if (!d) continue;
        d->present = true;
        d->position = e.position;
        // Edges come from real changes only, so a second Down while pressed adds none. Down and Up
        // in one frame leave isPressed false with both edge flags set.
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
    s_fingerUsed = {};
}

int InputDevices::FindFinger(std::int64_t id) {
    for (std::size_t i = 0; i < s_fingerIds.size(); ++i)
        if (s_fingerUsed[i] && s_fingerIds[i] == id) return static_cast<int>(i);
    return -1;
}

int InputDevices::AcquireFinger(std::int64_t id, int systemFingersDown) {
    if (const int held = FindFinger(id); held >= 0) return held;
    // With at most one finger down, older slots are stale. Their releases are queued before the
    // caller can feed the new press, and the search below then hands out slot 0.
    if (systemFingersDown >= 0 && systemFingersDown <= 1) Release(false);
    for (std::size_t i = 0; i < s_fingerUsed.size(); ++i)
        if (!s_fingerUsed[i]) {
            s_fingerUsed[i] = true;
            s_fingerIds[i] = id;
            return static_cast<int>(i);
        }
    return -1;
}

void InputDevices::ReleaseFinger(int slot) {
    if (slot >= 0 && slot < MaxTouches) s_fingerUsed[static_cast<std::size_t>(slot)] = false;
}

void InputDevices::ReleaseAll() { Release(true); }

void InputDevices::Release(bool mouseToo) {
    // Held as the queue leaves it, so a press still waiting for its frame is released too.
    auto release = [](const PointerDevice& d, PointerEvent::Device device, int finger) {
        // Starts from the last applied state and replays this pointer's queued events over it: a
        // waiting Down makes it held, a waiting Up makes it free, and the newest position is where
        // it lifts.
        bool held = d.button.isPressed;
        Vector2 at = d.position;
        for (std::size_t i = 0; i < s_queued; ++i) {
            const PointerEvent& e = s_queue[i];
            if (e.device != device || (device == PointerEvent::Device::Touch && e.finger != finger)) continue;
            at = e.position;
            if (e.kind == PointerEvent::Kind::Down) held = true;
            if (e.kind == PointerEvent::Kind::Up) held = false;
        }
        if (!held) return;
        PointerEvent up;
        up.kind = PointerEvent::Kind::Up;
        up.device = device;
        up.finger = finger;
        up.position = at;
        Feed(up);
    };
    if (mouseToo) release(s_mouse, PointerEvent::Device::Mouse, 0);
    for (int i = 0; i < MaxTouches; ++i) release(s_touches[static_cast<std::size_t>(i)], PointerEvent::Device::Touch, i);
    s_fingerUsed = {};
}

}  // namespace Platform
