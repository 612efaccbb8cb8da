#pragma once

#include "platform/InputDevices.h"
#include "platform/Math.h"

namespace Platform {

// What a UI pointer notification carries. Positions are drawable pixels, origin top left.
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;  // where the press that this belongs to began
    PointerEvent::Device device = PointerEvent::Device::Mouse;
};

// Components implement these to hear the UI event system about their object (see
// UIEventSystem for which object is told). Every enabled component of that object that
// implements one is called, in component order.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
// Down and up on the same object.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

}  // namespace Platform
