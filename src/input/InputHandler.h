#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandlers.h"

namespace Input {

// A click source for game code that does not care where the click came from. Fed by the
// UI event handling, so it keeps working while the gameplay gate is closed.
class InputHandler : public Platform::Component {
public:
    // Subscribing goes through the source, so the scene decides which kind feeds a control.
    virtual Platform::Event<>& Clicked() = 0;
};

// Clicked once per click of a UI button, and not at all while deactivated.
class ButtonInputHandler final : public InputHandler {
public:
    static void Describe(auto& t) { t.Field("_button", &ButtonInputHandler::_button); }

    Platform::Event<>& Clicked() override { return _clicked; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Notify() { _clicked.Raise(); }

    Platform::Ref<Platform::Button> _button;
    Platform::Event<> _clicked;
};

// Clicked at the press on its object and again at the click (press and release on it).
class PointerInputHandler final : public InputHandler,
                                  public Platform::IPointerDownHandler,
                                  public Platform::IPointerClickHandler {
public:
    Platform::Event<>& Clicked() override { return _clicked; }

    void OnPointerDown(const Platform::PointerEventData& data) override;
    void OnPointerClick(const Platform::PointerEventData& data) override;

private:
    Platform::Event<> _clicked;
};

}  // namespace Input
