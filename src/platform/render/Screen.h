#pragma once

#include "platform/Math.h"

namespace Platform {

// The drawable, in pixels (origin top left, y down). On a high-DPI display the window is
// measured in points and the drawable in pixels; pointer positions arrive in window
// coordinates and go through WindowToDrawable.
class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    static float aspect() { return _height > 0 ? static_cast<float>(_width) / static_cast<float>(_height) : 1.0f; }
    // Drawable pixels per window coordinate (2 on a typical high-DPI screen).
    static Vector2 windowScale() { return _windowScale; }
    static Vector2 WindowToDrawable(Vector2 window) { return {window.x * _windowScale.x, window.y * _windowScale.y}; }

    // Set by the render system (and by tests that need a given size).
    static void Set(int width, int height, Vector2 windowScale = {1, 1});

private:
    static inline int _width = 0;
    static inline int _height = 0;
    static inline Vector2 _windowScale{1, 1};
};

}  // namespace Platform
