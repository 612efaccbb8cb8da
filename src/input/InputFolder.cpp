/*
 * Opens and closes gameplay input and passes its presses on as static events. Awake builds the
 * input actions, publishes the instance and asks for the gate to open; the static methods then act
 * on that instance, and without one they only update the flags. The latch flag ranks above the
 * plain state, so Enable does nothing while it is set.
 */
#include "input/InputFolder.h"

#include "platform/LiveState.h"
#include "platform/World.h"

namespace Input {

void InputFolder::Awake() {
    _mainInput = std::make_unique<MainInput>();
    s_inputFolder = this;
    Platform::InputAction& click = _mainInput->GameplayInput().Click;
    click.started.Subscribe<&InputFolder::OnClickStarted>(this);
    // Canceled is the end of every press: a release, or the map switched off mid-press.
    click.canceled.Subscribe<&InputFolder::OnClickEnded>(this);
    Enable();
    if (auto* world = Platform::World::Current()) world->DontDestroyOnLoad(&gameObject());
}

void InputFolder::OnDestroy() {
    if (_mainInput) _mainInput->Dispose();
    _mainInput.reset();
}

void InputFolder::DumpLive(Platform::LiveStateWriter& out) const { out.Text("gate", StateName()); }

void InputFolder::OnClickStarted(const Platform::InputAction::CallbackContext&) { Clicked.Raise(); }

void InputFolder::OnClickEnded(const Platform::InputAction::CallbackContext&) { ClickEnded.Raise(); }

void InputFolder::Enable() {
    if (s_isMainDisable) return;
    if (InputFolder* gate = s_inputFolder.get(); gate && gate->_mainInput) gate->_mainInput->GameplayInput().Enable();
    s_isEnable = true;
}

void InputFolder::Disable() {
    // Raised before the map closes, so listeners see a held press end. It comes even with no press
    // under way, and closing the map mid-press may raise it again through canceled, so listeners
    // must accept an end without a start.
    ClickEnded.Raise();
    if (InputFolder* gate = s_inputFolder.get(); gate && gate->_mainInput) gate->_mainInput->GameplayInput().Disable();
    s_isEnable = false;
}

void InputFolder::EnableInfinity() {
    // The latch has to drop first, or Enable would return at once.
    s_isMainDisable = false;
    Enable();
}

void InputFolder::DisableInfinity() {
    s_isMainDisable = true;
    Disable();
}

Platform::Vector2 InputFolder::GetInputPosition() {
    InputFolder* gate = s_inputFolder.get();
    if (!gate || !gate->_mainInput) return {};
    return gate->_mainInput->GameplayInput().Position.ReadValue<Platform::Vector2>();
}

void InputFolder::ResetForTests() {
    s_inputFolder.Reset();
    s_isMainDisable = false;
    s_isEnable = false;
    Clicked.Clear();
    ClickEnded.Clear();
}

}  // namespace Input
