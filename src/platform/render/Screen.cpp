/*
 * Stores the drawable's size and window scale, turning negative sizes into 0 and non-positive
 * scales into 1.
 */
#include "platform/render/Screen.h"

namespace Platform {

void Screen::Set(int width, int height, Vector2 windowScale) {
    _width = width > 0 ? width : 0;
    _height = height > 0 ? height : 0;
    _windowScale = {windowScale.x > 0 ? windowScale.x : 1.0f, windowScale.y > 0 ? windowScale.y : 1.0f};
}

}  // namespace Platform
