#pragma once

#include <memory>

#include "input/MainInput.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Input {

// The one gate through which gameplay taps reach the game. A plain close (Disable) is undone
// by any plain open; a latched close (DisableInfinity, modal screens) only by EnableInfinity.
// One gate per run: it is made before the first gameplay scene and survives scene loads.
class InputFolder final : public Platform::Component {
public:
    static inline Platform::Event<> Clicked;
    static inline Platform::Event<> ClickEnded;

    static bool IsEnable() { return s_isEnable; }
    static void Enable();
    static void Disable();
    static void EnableInfinity();
    static void DisableInfinity();
    // The pointer's position in screen pixels: the cursor, or the first finger.
    static Platform::Vector2 GetInputPosition();

    static bool isLatched() { return s_isMainDisable; }
    static const char* StateName() { return s_isMainDisable ? "latched" : (s_isEnable ? "open" : "closed"); }
    static InputFolder* live() { return s_inputFolder.get(); }
    // Tests only: back to the state before any gate existed.
    static void ResetForTests();

    // "gate": open, closed or latched.
    void DumpLive(Platform::LiveStateWriter& out) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClickStarted(const Platform::InputAction::CallbackContext& c);
    void OnClickEnded(const Platform::InputAction::CallbackContext& c);

    static inline Platform::Ref<InputFolder> s_inputFolder;
    static inline bool s_isMainDisable = false;
    static inline bool s_isEnable = false;

    std::unique_ptr<MainInput> _mainInput;
};

}  // namespace Input
