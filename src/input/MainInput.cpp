/*
 * Builds the input actions from a JSON text embedded in the program and gives checked access to
 * them. The constructor parses the text into an asset, binds the gameplay actions as a group,
 * finds the UI map and checks that the UI actions it names exist; a miss is logged and aborts the
 * program. The maps and actions all come from the asset, so Dispose drops what refers to them
 * before the asset itself.
 */
#include "input/MainInput.h"

#include <cstdlib>
#include <string>

#include "platform/Log.h"

namespace Input {

// Only the first touch is bound in the gameplay map: a second finger neither presses nor
// moves. The UI map keeps the ordinary actions, but binds only the pointer: a phone has no
// gamepad, keyboard, pen or XR controller, and a binding to one would bind nothing.
const char* const MainInput::Json = R"json({
  "name": "MainInput",
  "maps": [
    {
      "name": "GameplayInput",
      "actions": [
        {"name": "Click", "type": "Button", "expectedControlType": "Button", "interactions": "Press(behavior=2)"},
        {"name": "Position", "type": "Value", "expectedControlType": "Vector2"}
      ],
      "bindings": [
        {"path": "<Mouse>/leftButton", "groups": "Mouse", "action": "Click"},
        {"path": "<Touchscreen>/touch0/press", "groups": "Mobile", "action": "Click"},
        {"path": "<Mouse>/position", "groups": "Mouse", "action": "Position"},
        {"path": "<Touchscreen>/touch0/position", "groups": "Mobile", "action": "Position"}
      ]
    },
    {
      "name": "UI",
      "actions": [
        {"name": "Navigate", "type": "PassThrough", "expectedControlType": "Vector2"},
        {"name": "Submit", "type": "Button", "expectedControlType": "Button"},
        {"name": "Cancel", "type": "Button", "expectedControlType": "Button"},
        {"name": "Point", "type": "PassThrough", "expectedControlType": "Vector2"},
        {"name": "Click", "type": "PassThrough", "expectedControlType": "Button"},
        {"name": "ScrollWheel", "type": "PassThrough", "expectedControlType": "Vector2"},
        {"name": "MiddleClick", "type": "PassThrough", "expectedControlType": "Button"},
        {"name": "RightClick", "type": "PassThrough", "expectedControlType": "Button"},
        {"name": "TrackedDevicePosition", "type": "PassThrough", "expectedControlType": "Vector3"},
        {"name": "TrackedDeviceOrientation", "type": "PassThrough", "expectedControlType": "Quaternion"}
      ],
      "bindings": [
        {"path": "<Mouse>/position", "groups": "Keyboard&Mouse", "action": "Point"},
        {"path": "<Touchscreen>/touch0/position", "groups": "Touch", "action": "Point"},
        {"path": "<Mouse>/leftButton", "groups": "Keyboard&Mouse", "action": "Click"},
        {"path": "<Touchscreen>/touch0/press", "groups": "Touch", "action": "Click"}
      ]
    }
  ],
  "controlSchemes": [
    {"name": "Mouse", "bindingGroup": "Mouse", "devices": [{"devicePath": "<Mouse>"}]},
    {"name": "Mobile", "bindingGroup": "Mobile", "devices": [{"devicePath": "<Touchscreen>"}]}
  ]
})json";

namespace {

// The description is a constant of the program: a missing map or action is a build fault.
[[noreturn]] void Fatal(const std::string& what) {
    // Logged first, because abort ends the process without running destructors.
    Platform::Log::Write("MainInput: " + what);
    std::abort();
}

// Gives a reference, so callers need no null check: when the map is missing, Fatal does not
// return.
Platform::InputActionMap& MapOrDie(Platform::InputActionAsset& asset, const char* name) {
    Platform::InputActionMap* map = asset.FindActionMap(name);
    if (!map) Fatal(std::string("no map ") + name);
    return *map;
}

// The path joins map and action with a slash, as in GameplayInput/Click, which tells that Click
// from the one in the UI map.
Platform::InputAction& ActionOrDie(Platform::InputActionAsset& asset, const std::string& path) {
    Platform::InputAction* action = asset.FindAction(path);
    if (!action) Fatal("no action " + path);
    return *action;
}

}  // namespace

// The members are bound to objects obtained from the asset, so the asset must outlive this group.
GameplayInputActions::GameplayInputActions(Platform::InputActionAsset& asset)
    : Click(ActionOrDie(asset, "GameplayInput/Click")),
      Position(ActionOrDie(asset, "GameplayInput/Position")),
      _map(MapOrDie(asset, "GameplayInput")) {}

MainInput::MainInput() {
    std::string error;
    _asset = Platform::InputActionAsset::FromJson(Json, error);
    // A failed parse shows as an empty asset with the reason in error. This has to come before the
    // lines below, which dereference the asset.
    if (!_asset) Fatal(error);
    _gameplay = std::make_unique<GameplayInputActions>(*_asset);
    _ui = &MapOrDie(*_asset, "UI");
    // The returned references are dropped: the loop only checks at start-up that these names exist
    // in the JSON. An action added to the UI map but not to this list goes unchecked.
    for (const char* name : {"Navigate", "Submit", "Cancel", "Point", "Click", "ScrollWheel", "MiddleClick",
                             "RightClick", "TrackedDevicePosition", "TrackedDeviceOrientation"})
        ActionOrDie(*_asset, std::string("UI/") + name);
    // Plain pointers into the asset, valid only until Dispose.
    for (Platform::InputAction* a : _asset->allActions()) _actions.push_back(a);
}

MainInput::~MainInput() = default;

// Clears the pointers and the gameplay group first, then disposes of the asset they refer to.
// References taken earlier from the gameplay group must not be used afterwards. A second call
// finds everything empty and does nothing more.
void MainInput::Dispose() {
    _actions.clear();
    _gameplay.reset();
    _ui = nullptr;
    if (_asset) _asset->Dispose();
    _asset.reset();
}

}  // namespace Input
