#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Platform {

// An orthographic view looking down +z from its transform's x, y (the camera's rotation is
// not used). Screen points are drawable pixels, origin top left, y down.
class Camera : public Component {
public:
    float orthographicSize = 5;  // half the visible height, in world units
    Color backgroundColor{0.60f, 0.84f, 0.96f, 1.0f};
    bool isMain = true;

    static void Describe(auto& t) {
        t.Field("orthographicSize", &Camera::orthographicSize);
        t.Field("backgroundColor", &Camera::backgroundColor);
        t.Field("isMain", &Camera::isMain);
    }

    // The most recently enabled active camera marked isMain, or nullptr.
    static Camera* main();

    float aspect() const;
    // Drawable pixels per world unit at the current screen size.
    float pixelsPerUnit() const;
    Vector2 viewCentre() const;
    // Half the visible width and height, in world units.
    Vector2 halfExtents() const;

    // z of the result is the world point's distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of the result is 0.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    ~Camera() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Camera*>& Enabled();
    void Unlist();
    bool _listed = false;
};

}  // namespace Platform
