#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/World.h"

namespace Platform {

class Transform;

struct LensSettings {
    float orthographicSize = 5;  // half the visible height, in world units

    static void Describe(auto& t) { t.Field("orthographicSize", &LensSettings::orthographicSize); }
};

// A world rectangle the view never leaves, so a scene can keep what the camera shows inside
// where play happens. An axis on which the view is larger than the rectangle is centred on it.
struct ViewBounds {
    bool enabled = false;
    Vector2 min;
    Vector2 max;

    static void Describe(auto& t) {
        t.Field("enabled", &ViewBounds::enabled);
        t.Field("min", &ViewBounds::min);
        t.Field("max", &ViewBounds::max);
    }

    // The nearest centre whose view of `halfExtents` stays inside (the centre itself when off).
    Vector2 Confine(Vector2 centre, Vector2 halfExtents) const;
};

// Where the followed object sits on the screen: fractions of the screen from the top left
// (0.5, 0.5 is the centre), reached with a damping in seconds (0 snaps).
class FramingBody final : public Component {
public:
    float screenX = 0.5f;
    float screenY = 0.5f;
    float xDamping = 0.5f;
    float yDamping = 0.5f;

    static void Describe(auto& t) {
        t.Field("screenX", &FramingBody::screenX);
        t.Field("screenY", &FramingBody::screenY);
        t.Field("xDamping", &FramingBody::xDamping);
        t.Field("yDamping", &FramingBody::yDamping);
    }
};

// Follows a target and drives the main camera: its lens sets the camera's size, its framing
// body on the same object places the target on the screen. The live one is the enabled
// camera of highest priority (the latest enabled among equals).
class VirtualCamera final : public Component {
public:
    Ref<Transform> follow;
    LensSettings lens;
    int priority = 10;
    ViewBounds bounds;

    static void Describe(auto& t) {
        t.Field("follow", &VirtualCamera::follow);
        t.Field("lens", &VirtualCamera::lens);
        t.Field("priority", &VirtualCamera::priority);
        t.Field("bounds", &VirtualCamera::bounds);
    }

    FramingBody* framingBody() const;
    // Where the camera heads for a view of `halfExtents`: the target placed by the framing
    // body (without a target, this object's own position), kept inside the bounds.
    Vector2 Goal(Vector2 halfExtents) const;
    // The next step puts the camera at its goal at once instead of gliding there.
    void Snap() { _snap = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class VirtualCameraSystem;
    bool _snap = true;
    std::uint64_t _enabledOrder = 0;
};

// Moves the main camera after every LateUpdate, so it sees where the target ended the frame.
class VirtualCameraSystem final : public WorldService {
public:
    explicit VirtualCameraSystem(World&) {}
    void Step(float deltaTime);
    VirtualCamera* live() const;

private:
    friend class VirtualCamera;
    std::vector<VirtualCamera*> _cameras;
    std::uint64_t _order = 0;
};

}  // namespace Platform
