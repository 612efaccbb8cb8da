#include "platform/followcamera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

namespace Platform {

namespace {

// After `damping` seconds about 1 % of the gap is left, whatever the frame rate.
float Approach(float from, float to, float damping, float dt) {
    if (damping <= 0) return to;
    return to + (from - to) * std::exp(-4.6f * dt / damping);
}

}  // namespace

Vector2 ViewBounds::Confine(Vector2 centre, Vector2 halfExtents) const {
    if (!enabled) return centre;
    const auto axis = [](float c, float half, float lo, float hi) {
        if (hi - lo <= 2 * half) return (lo + hi) / 2;
        return std::clamp(c, lo + half, hi - half);
    };
    return {axis(centre.x, halfExtents.x, min.x, max.x), axis(centre.y, halfExtents.y, min.y, max.y)};
}

Vector2 VirtualCamera::Goal(Vector2 halfExtents) const {
    Vector2 goal = transform().position().xy();
    if (Transform* target = follow.get()) {
        float sx = 0.5f, sy = 0.5f;
        if (const FramingBody* body = framingBody()) {
            sx = body->screenX;
            sy = body->screenY;
        }
        // Screen fractions run from the top left; world y runs up.
        const Vector3 t = target->position();
        goal = {t.x + (0.5f - sx) * 2 * halfExtents.x, t.y + (sy - 0.5f) * 2 * halfExtents.y};
    }
    return bounds.Confine(goal, halfExtents);
}

FramingBody* VirtualCamera::framingBody() const { return gameObject().GetComponent<FramingBody>(); }

void VirtualCamera::OnEnable() {
    auto& system = gameObject().world().Service<VirtualCameraSystem>();
    _enabledOrder = ++system._order;
    _snap = true;
    if (std::find(system._cameras.begin(), system._cameras.end(), this) == system._cameras.end())
        system._cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    auto& cams = gameObject().world().Service<VirtualCameraSystem>()._cameras;
    cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
}

VirtualCamera* VirtualCameraSystem::live() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : _cameras)
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->_enabledOrder > best->_enabledOrder))
            best = c;
    return best;
}

void VirtualCameraSystem::Step(float deltaTime) {
    VirtualCamera* vcam = live();
    Camera* camera = Camera::main();
    if (!vcam || !camera) return;
    camera->orthographicSize = std::max(vcam->lens.orthographicSize, 0.01f);
    Transform& cam = camera->transform();
    Vector3 position = cam.position();
    float dx = 0, dy = 0;
    if (const FramingBody* body = vcam->framingBody()) {
        dx = body->xDamping;
        dy = body->yDamping;
    }
    const Vector2 half = camera->halfExtents();
    const Vector2 goal = vcam->Goal(half);
    if (vcam->_snap) {
        position.x = goal.x;
        position.y = goal.y;
        vcam->_snap = false;
    } else {
        position.x = Approach(position.x, goal.x, dx, deltaTime);
        position.y = Approach(position.y, goal.y, dy, deltaTime);
    }
    // A view that grew on its way back (a zoom out) may not glide past the bounds either.
    const Vector2 kept = vcam->bounds.Confine(position.xy(), half);
    position.x = kept.x;
    position.y = kept.y;
    cam.SetPosition(position);
    // While following, the virtual camera's own transform shows where it looks, as a rig
    // would; without a target that transform is the goal, and game code owns it.
    if (vcam->follow.get())
        vcam->transform().SetPosition({position.x, position.y, vcam->transform().position().z});
}

}  // namespace Platform
