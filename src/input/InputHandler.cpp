/*
 * Forwards UI clicks and pointer events to each handler's own event. The button kind is subscribed
 * only while enabled; the pointer kind raises at the press and at the click, so one full tap gives
 * two events.
 */
#include "input/InputHandler.h"

#include "platform/Log.h"

namespace Input {

void ButtonInputHandler::OnEnable() {
    if (auto* b = _button.get()) b->onClick.Subscribe<&ButtonInputHandler::Notify>(this);
}

void ButtonInputHandler::OnDisable() {
    if (auto* b = _button.get()) b->onClick.Unsubscribe<&ButtonInputHandler::Notify>(this);
}

void PointerInputHandler::OnPointerDown(const Platform::PointerEventData&) {
    Platform::Log::Write("PointerDown");
    _clicked.Raise();
}

void PointerInputHandler::OnPointerClick(const Platform::PointerEventData&) {
    Platform::Log::Write("PointerDown");
    _clicked.Raise();
}

}  // namespace Input
