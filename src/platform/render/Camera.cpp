/*
 * Keeps enabled cameras in one shared list and converts between world units and drawable pixels.
 * Enabling appends and Unlist removes, so list order is enabling order, which main() relies on.
 * Both conversions use the same scale and eye, so they invert each other in x and y.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/Transform.h"
#include "platform/render/Screen.h"

namespace Platform {

std::vector<Camera*>& Camera::Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Camera* Camera::main() {
    const auto& list = Enabled();
    // Backwards, so the latest enabled wins; re-enabling a camera moves it to the end.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->isMain) return *it;
    return nullptr;
}

void Camera::OnEnable() {
    if (_listed) return;
    Enabled().push_back(this);
    _listed = true;
}

void Camera::OnDisable() { Unlist(); }

void Camera::Unlist() {
    // Lets the destructor call this again after OnDisable.
    if (!_listed) return;
    std::erase(Enabled(), this);
    _listed = false;
}

// A world always disables before it frees; this covers a camera freed without that.
Camera::~Camera() { Unlist(); }

float Camera::aspect() const { return Screen::aspect(); }

float Camera::pixelsPerUnit() const {
    // The floor prevents division by zero; size 5 on 600 pixels gives 60 per unit.
    float size = std::max(orthographicSize, 1e-4f);
    return static_cast<float>(std::max(Screen::height(), 1)) / (2.0f * size);
}

Vector2 Camera::viewCentre() const { return transform().position().xy(); }

Vector2 Camera::halfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 eye = transform().position();
    float ppu = pixelsPerUnit();
    // World y points up, screen y down: at 800x600, size 5, eye at the origin, (1, 2) lands on
    // (460, 180).
    return {(world.x - eye.x) * ppu + static_cast<float>(Screen::width()) * 0.5f,
            static_cast<float>(Screen::height()) * 0.5f - (world.y - eye.y) * ppu, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 eye = transform().position();
    float ppu = pixelsPerUnit();
    return {eye.x + (screen.x - static_cast<float>(Screen::width()) * 0.5f) / ppu,
            eye.y - (screen.y - static_cast<float>(Screen::height()) * 0.5f) / ppu, 0};
}

}  // namespace Platform
