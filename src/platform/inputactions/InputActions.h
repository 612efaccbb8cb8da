#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "platform/InputDevices.h"
#include "platform/Math.h"
#include "platform/inputactions/InputActionDefinition.h"

namespace Platform {

class InputAction;
class InputActionMap;
class InputActionAsset;
struct InputActionSetState;

// Disabled: its map is off. Waiting: on, nothing in progress. Started, Performed: an
// interaction is in progress. Canceled: only while the canceled notification runs.
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// A control named by a binding path, on the devices of InputDevices. Known paths:
// <Mouse>/leftButton|press|position, <Touchscreen>/touchN/press|position (N 0-9),
// <Touchscreen>/primaryTouch/... and <Touchscreen>/press|position (the first finger),
// <Pointer>/press|position (the mouse or the first finger). Anything else binds nothing.
struct InputControlPath {
    enum class Device : std::uint8_t { None, Mouse, Touch, Pointer };
    enum class Control : std::uint8_t { None, Press, Position };
    Device device = Device::None;
    Control control = Control::None;
    int touch = 0;

    static InputControlPath Parse(std::string_view path);
    bool known() const { return device != Device::None; }
    bool Matches(const PointerEvent& e) const;
};

struct InputBinding {
    enum class Part : std::uint8_t { None, Up, Down, Left, Right };
    std::string name;
    std::string path;
    std::string groups;
    bool isComposite = false;
    bool isPartOfComposite = false;

    // Resolved once when the set is built.
    InputControlPath control;
    Part part = Part::None;
    int composite = -1;  // a part's composite, as an index into its action's bindings
    bool vectorComposite = false;

    // Live state.
    bool active = true;  // inside the binding mask
    bool down = false;   // a press this binding saw begin while its map was on
    Vector2 value;       // last value of a position control

    bool InGroup(std::string_view group) const;
};

class InputAction {
public:
    // What a listener is told. `value` is the action's value at the notification: 1 or 0
    // (in x) for a button, the position for a 2D value.
    struct CallbackContext {
        InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        Vector2 value;

        template <class T>
        T ReadValue() const;
        bool ReadValueAsButton() const { return value.x != 0 || value.y != 0; }
    };
    using Notification = Event<const CallbackContext&>;

    // A Button with "Press(behavior=2)" tells, per press, in this order:
    //   press:   started, performed (value 1)
    //   release: performed (value 0), canceled
    //   cut off (its map switched off mid-press): canceled alone.
    // So `started` is always "a press begins" and `canceled` always "that press is over",
    // exactly once per started. Without an interaction (or behavior=0) the release gives
    // canceled alone; behavior=1 gives started at the press and performed, canceled at
    // the release. A Value action starts and performs on its first change, performs on
    // every change and is canceled when it goes back to zero or is cut off; a
    // PassThrough action performs on every change and is canceled when cut off.
    Notification started;
    Notification performed;
    Notification canceled;

    const std::string& name() const { return _name; }
    InputActionType type() const { return _type; }
    const std::string& expectedControlType() const { return _expectedControlType; }
    const std::string& interactions() const { return _interactions; }
    InputActionMap& actionMap() const { return *_map; }
    InputActionPhase phase() const { return _phase; }
    bool enabled() const;
    // A button held down (a press that began while the map was on); a value away from zero.
    bool IsPressed() const;
    // The current value; zero while the map is off. float: 1/0 for a button, the length of
    // a 2D value. Vector2: the 2D value (a button reads as (1, 0)).
    template <class T>
    T ReadValue() const;
    std::span<const InputBinding> bindings() const { return _bindings; }

    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

private:
    friend class InputActionMap;
    friend class InputActionAsset;
    friend struct InputActionSetState;
    InputAction(InputActionMap& map, const InputActionDefinitionEntry& def);

    bool Feed(const PointerEvent& e, InputControlPath::Control pass, std::uint32_t epoch);
    bool OnButton(bool down, std::uint32_t epoch);
    bool OnValue(Vector2 v, std::uint32_t epoch);
    bool Notify(Notification& which, InputActionPhase phase);
    bool Current(std::uint32_t epoch) const;
    void Reset(InputActionPhase phase);
    void TakeInitialState();
    Vector2 CompositeValue(int composite) const;
    // Some press bound straight to the action (not through a composite) is held.
    bool DirectPressHeld() const;

    InputActionMap* _map;
    std::string _name;
    InputActionType _type;
    std::string _expectedControlType;
    std::string _interactions;
    PressBehavior _press;
    std::vector<InputBinding> _bindings;
    InputActionPhase _phase = InputActionPhase::Disabled;
    Vector2 _value;
    int _held = 0;  // button bindings down
    bool _cutPending = false;
};

template <>
float InputAction::ReadValue<float>() const;
template <>
Vector2 InputAction::ReadValue<Vector2>() const;
template <>
float InputAction::CallbackContext::ReadValue<float>() const;
template <>
Vector2 InputAction::CallbackContext::ReadValue<Vector2>() const;

class InputActionMap {
public:
    const std::string& name() const { return _name; }
    bool enabled() const { return _enabled; }
    // Switching on starts nothing: a button already held starts only with a new press;
    // a value takes the device's current state without a notification.
    void Enable();
    // Ends every action in progress: canceled fires for each, synchronously, from here.
    // Careful when calling it from a notification: listeners of that notification that
    // come later hear the canceled before the notification that caused it.
    void Disable();
    InputAction* FindAction(std::string_view name) const;
    std::span<const std::unique_ptr<InputAction>> actions() const { return _actions; }

    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

private:
    friend class InputAction;
    friend class InputActionAsset;
    friend struct InputActionSetState;
    InputActionMap(InputActionSetState& set, const InputActionMapDefinition& def);
    bool HandleEvent(const PointerEvent& e);

    InputActionSetState* _set;
    std::string _name;
    std::vector<std::unique_ptr<InputAction>> _actions;
    bool _enabled = false;
    std::uint32_t _epoch = 0;  // moves on every switch, so work begun before one stops
};

// A live action set built from a description; every map starts switched off. It takes
// this frame's pointer events from InputSystem::Step. Listeners may switch maps off or
// destroy the set from inside a notification: what a notification runs on stays alive
// until the notification returns. Pointers to maps and actions die with the set.
class InputActionAsset {
public:
    explicit InputActionAsset(const InputActionDefinition& definition);
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    // nullptr with `error` set when the JSON is not a valid description.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json, std::string& error);

    const std::string& name() const;
    InputActionMap* FindActionMap(std::string_view name) const;
    // "Map/Action", or an action name looked up in every map in order.
    InputAction* FindAction(std::string_view name) const;
    std::span<const std::unique_ptr<InputActionMap>> actionMaps() const;
    std::span<InputAction* const> allActions() const;
    const std::vector<InputControlScheme>& controlSchemes() const;
    const InputControlScheme* FindControlScheme(std::string_view name) const;

    void Enable();   // every map
    void Disable();  // every map
    // Only bindings of this group take part ("" for all). Ends what is in progress on
    // the maps that are on, then they go on with the new bindings.
    void SetBindingMask(std::string_view group);
    const std::string& bindingMask() const;

    // Unregisters everything and drops every listener; no notification fires from here
    // or from the destructor. The set is empty afterwards.
    void Dispose();
    bool disposed() const { return _state == nullptr; }

private:
    std::unique_ptr<InputActionSetState> _state;
};

// Feeds the frame's pointer events, in arrival order, to every live action set, so a
// press and a release within one frame still give start and end, in order. Process-wide:
// the devices are, and a set may outlive any one scene. The engine calls Step in the
// input step of every frame, right after InputDevices::BeginFrame.
class InputSystem {
public:
    static void Step();  // the engine's; does nothing when called from a listener
    static std::size_t liveSets();

private:
    friend class InputActionAsset;
    friend class InputActionMap;
    friend struct InputActionSetState;
    // While one is alive, a set destroyed by a listener is kept until the outermost ends.
    class NotifyScope {
    public:
        NotifyScope();
        ~NotifyScope();
        NotifyScope(const NotifyScope&) = delete;
        NotifyScope& operator=(const NotifyScope&) = delete;
    };
    static void Register(InputActionSetState* set);
    static void Retire(std::unique_ptr<InputActionSetState> set);
};

}  // namespace Platform
