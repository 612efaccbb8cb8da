#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class InputActionType { Button, Value, PassThrough };

// What "Press(behavior=N)" asks for. Without an interaction a button behaves as PressOnly.
enum class PressBehavior { PressOnly = 0, ReleaseOnly = 1, PressAndRelease = 2 };

struct InputBindingDefinition {
    std::string name;  // a composite part's role ("up"), else free
    std::string path;  // "<Mouse>/leftButton"; a composite's type ("2DVector") when isComposite
    std::string groups;  // binding groups, ';'-separated
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

struct InputActionDefinitionEntry {
    std::string name;
    InputActionType type = InputActionType::Button;
    std::string expectedControlType;
    std::string interactions;
    PressBehavior press = PressBehavior::PressOnly;
};

struct InputActionMapDefinition {
    std::string name;
    std::vector<InputActionDefinitionEntry> actions;
    std::vector<InputBindingDefinition> bindings;
};

struct InputDeviceRequirement {
    std::string devicePath;  // "<Mouse>"
    bool isOptional = false;
    bool isOr = false;
};

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<InputDeviceRequirement> devices;
};

// The parsed, checked JSON description of an action set: maps of actions with their
// bindings, and the control schemes. Immutable; live sets (InputActionAsset) are built
// from it, each with its own state. Shape:
//   {"name": "...", "maps": [{"name", "actions": [{"name", "type", "expectedControlType",
//    "interactions"}], "bindings": [{"name", "path", "groups", "action", "isComposite",
//    "isPartOfComposite"}]}], "controlSchemes": [{"name", "bindingGroup",
//    "devices": [{"devicePath", "isOptional", "isOr"}]}]}
// Composite parts follow their composite binding, as in a flat list.
class InputActionDefinition {
public:
    // Content files name a set by path ("input/DemoInput.json"); the cache owns it.
    static constexpr std::string_view ResourceKind = "input action set";
    static const InputActionDefinition* LoadResource(std::string_view path, std::string& error);

    // nullptr with `error` saying where the description is wrong ("maps[0] 'Main':
    // actions[1] 'Click': type: ..."). Never throws.
    static std::unique_ptr<InputActionDefinition> Parse(std::string_view json, std::string& error);

    const std::string& path() const { return _path; }
    const std::string& name() const { return _name; }
    const std::vector<InputActionMapDefinition>& maps() const { return _maps; }
    const std::vector<InputControlScheme>& controlSchemes() const { return _schemes; }

private:
    std::string _path;
    std::string _name;
    std::vector<InputActionMapDefinition> _maps;
    std::vector<InputControlScheme> _schemes;
};

}  // namespace Platform
