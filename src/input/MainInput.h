#pragma once

#include <memory>
#include <vector>

#include "platform/inputactions/InputActions.h"

namespace Input {

// Typed view of the "GameplayInput" map.
class GameplayInputActions {
public:
    explicit GameplayInputActions(Platform::InputActionAsset& asset);
    Platform::InputAction& Click;
    Platform::InputAction& Position;
    Platform::InputActionMap& Get() { return _map; }
    void Enable() { _map.Enable(); }
    void Disable() { _map.Disable(); }

private:
    Platform::InputActionMap& _map;
};

// The game's input action set, built from the description below held in the program:
// the gameplay map (the primary pointer's press and position) and the ordinary UI map,
// which is carried and never switched on.
class MainInput {
public:
    static const char* const Json;

    MainInput();
    ~MainInput();
    MainInput(const MainInput&) = delete;
    MainInput& operator=(const MainInput&) = delete;

    Platform::InputActionAsset& asset() { return *_asset; }
    GameplayInputActions& GameplayInput() { return *_gameplay; }
    Platform::InputActionMap& UI() { return *_ui; }
    // Every action of the set, map by map.
    const std::vector<Platform::InputAction*>& actions() const { return _actions; }
    void Dispose();

private:
    std::unique_ptr<Platform::InputActionAsset> _asset;
    std::unique_ptr<GameplayInputActions> _gameplay;
    Platform::InputActionMap* _ui = nullptr;
    std::vector<Platform::InputAction*> _actions;
};

}  // namespace Input
