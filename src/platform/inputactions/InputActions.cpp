/*
 * Turns pointer events into the started, performed and canceled notifications of input actions. An
 * asset builds its set from a definition, resolves binding paths to device controls and registers
 * the set. Step then hands the frame's events to the registered sets, which pass them through
 * their maps to the actions, where bindings update their held state and decide what listeners
 * hear. A listener may switch maps, change the binding mask or dispose the set while it is being
 * called. For that, notifications go out inside a NotifyScope, which delays destruction, and the
 * callers check the set's disposed flag and the map's epoch before going on.
 */
#include "platform/inputactions/InputActions.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/Log.h"

namespace Platform {

// Heap state behind an InputActionAsset, kept apart so it can outlive the asset: after Dispose it
// may wait in the registry's retired list while a listener further up the stack is still running.
// Maps and actions point back into it, so its address has to stay put.
struct InputActionSetState {
    std::string name;
    std::vector<std::unique_ptr<InputActionMap>> maps;
    // Non-owning list of the actions of all maps, in map order; the maps own them.
    std::vector<InputAction*> actions;
    std::vector<InputControlScheme> schemes;
    std::string mask;
    bool disposed = false;

    // A map returns false only when the set was disposed, so a listener that switches off one map
    // doesn't keep the event from the others.
    void HandleEvent(const PointerEvent& e) {
        for (auto& m : maps)
            if (!m->HandleEvent(e)) return;
    }
};

namespace {

constexpr Vector2 Zero{};

// The size check has to come first, because this form of std::equal reads as many characters from
// b as a has. tolower is undefined for most negative values, hence the casts to unsigned char.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Everything a set's actions are doing happens inside one of these; sets destroyed by a
// listener wait here until the outermost scope is left.
struct Registry {
    // While depth is above zero, the slot of a retired set becomes null instead of being erased,
    // so the indexes Step is walking stay valid.
    std::vector<InputActionSetState*> sets;
    std::vector<std::unique_ptr<InputActionSetState>> retired;
    // Number of open NotifyScopes; they nest when a listener calls Disable or SetBindingMask.
    int depth = 0;
    // Tells the outermost scope that sets may hold nulls to squeeze out.
    bool dirty = false;
    // Separate from depth, since Disable and SetBindingMask open scopes too without an event step
    // being under way.
    bool stepping = false;
};
// Never destroyed: a set kept in a static may be destroyed after any other static.
Registry& TheRegistry() {
    static Registry* r = new Registry;
    return *r;
}

// A binding to an absent device is normal (no touch screen on a desktop); a path nothing
// knows may be a typo, or a device this platform lacks: a debug line per path and process.
void ReportUnknown(const std::string& set, const std::vector<std::string>& paths) {
    // Shared by all sets, so a path used in several of them is named only for the first.
    static std::set<std::string> reported;
    std::string line;
    for (const auto& p : paths)
        if (reported.insert(p).second) {
            if (!line.empty()) line.append(", ");
            line.append(p);
        }
    if (line.empty()) return;
    std::string text = "Input actions '";
    text.append(set).append("': bound to nothing (no such control): ").append(line);
    Log::Debug(text);
}

InputBinding::Part PartOf(std::string_view name) {
    if (EqualsNoCase(name, "up")) return InputBinding::Part::Up;
    if (EqualsNoCase(name, "down")) return InputBinding::Part::Down;
    if (EqualsNoCase(name, "left")) return InputBinding::Part::Left;
    if (EqualsNoCase(name, "right")) return InputBinding::Part::Right;
    return InputBinding::Part::None;
}

const PointerDevice* DeviceOf(const InputControlPath& c) {
    switch (c.device) {
        case InputControlPath::Device::Mouse:
            return &InputDevices::mouse();
        case InputControlPath::Device::Touch:
            return &InputDevices::touch(c.touch);
        case InputControlPath::Device::Pointer:
            // A generic pointer is the mouse where one is present, otherwise the first touch.
            return InputDevices::mouse().present ? &InputDevices::mouse() : &InputDevices::touch(0);
        case InputControlPath::Device::None:
            break;
    }
    return nullptr;
}

}  // namespace

// ---- control paths ----

InputControlPath InputControlPath::Parse(std::string_view path) {
    // Device is filled in only after the control was recognized, so a path that fails anywhere
    // comes back without a device. For "<Mouse>/leftButton" the '>' is at 6, which gives device
    // "Mouse" and, once the slash is dropped, rest "leftButton".
    InputControlPath c;
    auto close = path.find('>');
    if (path.size() < 3 || path.front() != '<' || close == std::string_view::npos) return c;
    std::string_view device = path.substr(1, close - 1);
    std::string_view rest = path.substr(close + 1);
    if (rest.empty() || rest.front() != '/') return c;
    rest.remove_prefix(1);

    auto controlOf = [](std::string_view name, bool mouse) {
        if (EqualsNoCase(name, "position")) return Control::Position;
        // leftButton is accepted for the mouse alone; for Pointer or Touchscreen it yields None.
        if (EqualsNoCase(name, "press") || (mouse && EqualsNoCase(name, "leftButton"))) return Control::Press;
        return Control::None;
    };
    if (EqualsNoCase(device, "Mouse") || EqualsNoCase(device, "Pointer")) {
        bool mouse = EqualsNoCase(device, "Mouse");
        c.control = controlOf(rest, mouse);
        if (c.control != Control::None) c.device = mouse ? Device::Mouse : Device::Pointer;
        return c;
    }
    if (!EqualsNoCase(device, "Touchscreen")) return c;
    // Without a touch segment the path means touch 0, so "<Touchscreen>/press" and
    // "<Touchscreen>/primaryTouch/press" parse alike. "<Touchscreen>/touch3/press" sets touch to 3
    // and leaves "press" in rest. Just one digit is accepted, so "touch10" is not recognized.
    int touch = 0;
    if (auto slash = rest.find('/'); slash != std::string_view::npos) {
        std::string_view which = rest.substr(0, slash);
        rest = rest.substr(slash + 1);
        if (EqualsNoCase(which, "primaryTouch")) {
            touch = 0;
        } else if (which.size() == 6 && EqualsNoCase(which.substr(0, 5), "touch") && which[5] >= '0' && which[5] <= '9') {
            touch = which[5] - '0';
        } else {
            return c;
        }
    }
    c.control = controlOf(rest, false);
    if (c.control != Control::None) {
        c.device = Device::Touch;
        c.touch = touch;
    }
    return c;
}

bool InputControlPath::Matches(const PointerEvent& e) const {
    switch (device) {
        case Device::Mouse:
            return e.device == PointerEvent::Device::Mouse;
        case Device::Touch:
            return e.device == PointerEvent::Device::Touch && e.finger == touch;
        case Device::Pointer:
            // Wider than DeviceOf, which picks a single device for the starting position: events
            // of the mouse and of finger 0 both count here.
            return e.device == PointerEvent::Device::Mouse || e.finger == 0;
        case Device::None:
            break;
    }
    return false;
}

// An empty mask lets every binding through; a non-empty one needs an exact, case-sensitive match
// with one entry, so a binding without groups is then left out. For groups "Desk;Touch" and group
// "Touch", the first pass compares "Desk", removes five characters and matches the remainder.
bool InputBinding::InGroup(std::string_view group) const {
    if (group.empty()) return true;
    std::string_view rest = groups;
    while (!rest.empty()) {
        auto semi = rest.find(';');
        if (rest.substr(0, semi) == group) return true;
        if (semi == std::string_view::npos) break;
        rest.remove_prefix(semi + 1);
    }
    return false;
}

// ---- actions ----

InputAction::InputAction(InputActionMap& map, const InputActionDefinitionEntry& def)
    : _map(&map),
      _name(def.name),
      _type(def.type),
      _expectedControlType(def.expectedControlType),
      _interactions(def.interactions),
      _press(def.press) {}

bool InputAction::enabled() const { return _map->_enabled; }

bool InputAction::IsPressed() const {
    if (!enabled()) return false;
    // OnButton lowers _held before it notifies, so a button already reads as released inside its
    // own canceled callback.
    return _type == InputActionType::Button ? _held > 0 : _value != Zero;
}

template <>
Vector2 InputAction::ReadValue<Vector2>() const {
    return enabled() ? _value : Zero;
}
template <>
float InputAction::ReadValue<float>() const {
    if (!enabled()) return 0;
    // A press sets a button's value to (1, 0), so x is enough. Other types give the vector's
    // length: a composite at (1, 1) reads about 1.41.
    return _type == InputActionType::Button ? _value.x : _value.Magnitude();
}
template <>
Vector2 InputAction::CallbackContext::ReadValue<Vector2>() const {
    // The value captured when the notification was raised; the action's own may have been reset
    // since by another listener.
    return value;
}
template <>
float InputAction::CallbackContext::ReadValue<float>() const {
    return action && action->type() == InputActionType::Button ? value.x : value.Magnitude();
}

// Enable and Disable each raise the map's epoch. An event that started at epoch 5 finds 7 after a
// listener switched the map off and on again, and so stops, although the map is enabled.
bool InputAction::Current(std::uint32_t epoch) const { return !_map->_set->disposed && _map->_epoch == epoch; }

// Returns false once a listener has disposed the set. Reading _map after Raise relies on a
// NotifyScope opened further up, which keeps a retired set in memory.
bool InputAction::Notify(Notification& which, InputActionPhase phase) {
    CallbackContext ctx;
    ctx.action = this;
    ctx.phase = phase;
    ctx.value = _value;
    which.Raise(ctx);
    return !_map->_set->disposed;
}

// Drops all holds without telling listeners; Disable sends the cancels itself afterwards.
void InputAction::Reset(InputActionPhase phase) {
    _phase = phase;
    _value = Zero;
    _held = 0;
    for (auto& b : _bindings) b.down = false;
}

// Has to run after Reset, which would wipe the value again. Position bindings remember their
// device's position even when masked out, while the action's value comes from the first active one
// whose device is present. The phase stays Waiting, so the first change still sends started.
void InputAction::TakeInitialState() {
    // Positions count as changed only when they move from what the device shows now.
    bool taken = _type == InputActionType::Button;
    for (auto& b : _bindings) {
        if (b.control.control != InputControlPath::Control::Position) continue;
        const PointerDevice* d = DeviceOf(b.control);
        if (!d) continue;
        b.value = d->position;
        if (!taken && b.active && d->present) {
            _value = d->position;
            taken = true;
        }
    }
}

// Sums the held parts of the composite at that index in _bindings. Opposite directions cancel out:
// Left and Right together give x = 0. Up and Right give (1, 1), which is not scaled to length one.
Vector2 InputAction::CompositeValue(int composite) const {
    Vector2 v;
    for (const auto& b : _bindings) {
        if (b.composite != composite || !b.active || !b.down) continue;
        switch (b.part) {
            case InputBinding::Part::Up: v.y += 1; break;
            case InputBinding::Part::Down: v.y -= 1; break;
            case InputBinding::Part::Left: v.x -= 1; break;
            case InputBinding::Part::Right: v.x += 1; break;
            case InputBinding::Part::None: break;
        }
    }
    return v;
}

// Parts of a composite have an index of 0 or more and are left out; their holds count through
// CompositeValue.
bool InputAction::DirectPressHeld() const {
    return std::any_of(_bindings.begin(), _bindings.end(),
                       [](const InputBinding& b) { return b.composite < 0 && b.active && b.down; });
}

// False once the set is gone or the map was switched since `epoch`: the rest of the
// event is not this action's any more.
bool InputAction::Feed(const PointerEvent& e, InputControlPath::Control pass, std::uint32_t epoch) {
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        InputBinding& b = _bindings[i];
        if (!b.active || b.control.control != pass || !b.control.Matches(e)) continue;
        if (pass == InputControlPath::Control::Position) {
            // b.value is the position last sent or the one seen by TakeInitialState, so a press
            // without movement sends no new value.
            if (b.isPartOfComposite || e.position == b.value) continue;
            b.value = e.position;
            if (!OnValue(e.position, epoch)) return false;
            continue;
        }
        if (e.kind == PointerEvent::Kind::Move) continue;
        const bool down = e.kind == PointerEvent::Kind::Down;
        // A release of a press this binding never saw begin (it began while the map was
        // off) is nobody's business.
        if (down == b.down) continue;
        if (b.composite >= 0) {
            // Read from the parts, before and after, so a cut-off hold leaves nothing stale.
            const Vector2 before = CompositeValue(b.composite);
            b.down = down;
            // With an unrecognized composite type the parts still track their down state, but
            // nothing is sent.
            if (!_bindings[static_cast<std::size_t>(b.composite)].vectorComposite) continue;
            const Vector2 v = CompositeValue(b.composite);
            if (v == before) continue;
            // A button only cares whether the composite leaves zero or returns to it. With Up
            // held, adding Right goes from (0, 1) to (1, 1) and is skipped; adding Down instead
            // gives (0, 0) and counts as a release.
            if (_type == InputActionType::Button) {
                const bool now = v != Zero;
                if (now == (before != Zero)) continue;
                if (!OnButton(now, epoch)) return false;
            } else if (!OnValue(v, epoch)) {
                return false;
            }
            continue;
        }
        if (_type == InputActionType::Button) {
            b.down = down;
            if (!OnButton(down, epoch)) return false;
            continue;
        }
        // A value held by several controls is 1 from the first press to the last release; a
        // pass-through tells each control's change.
        const bool before = DirectPressHeld();
        b.down = down;
        // With two controls on a Value action, the second press and the first release leave
        // DirectPressHeld at true and are skipped. A PassThrough would send (1, 0) twice, then
        // zero twice.
        if (_type == InputActionType::Value && DirectPressHeld() == before) continue;
        if (!OnValue(down ? Vector2{1, 0} : Zero, epoch)) return false;
    }
    return Current(epoch);
}

// _held counts the direct controls and composites holding the button: two presses take it to 1 and
// 2, two releases to 1 and 0, and listeners hear only the first press and the last release.
// PressOnly sends started and performed on press, canceled on release. ReleaseOnly sends started
// on press, then performed and canceled on release. PressAndRelease sends performed both times.
bool InputAction::OnButton(bool down, std::uint32_t epoch) {
    using P = InputActionPhase;
    _held += down ? 1 : -1;
    if (down && _held != 1) return true;   // another control already holds it
    if (!down && _held != 0) return true;  // another control still holds it
    if (down) {
        _value = {1, 0};
        _phase = P::Started;
        if (!Notify(started, P::Started) || !Current(epoch)) return false;
        if (_press == PressBehavior::ReleaseOnly || _phase != P::Started) return true;
        _phase = P::Performed;
        return Notify(performed, P::Performed) && Current(epoch);
    }
    // Cleared before any notification, so a performed sent on release carries zero.
    _value = Zero;
    if (_phase != P::Started && _phase != P::Performed) return true;
    if (_press != PressBehavior::PressOnly) {
        _phase = P::Performed;
        if (!Notify(performed, P::Performed) || !Current(epoch)) return false;
        if (_phase != P::Performed) return true;
    }
    _phase = P::Canceled;
    if (!Notify(canceled, P::Canceled) || !Current(epoch)) return false;
    if (_phase == P::Canceled) _phase = P::Waiting;
    return true;
}

// A pass-through has no start or end: each change, zero included, is one performed. A Value action
// runs in cycles: from Waiting, (0, 1) sends started and performed, a change to (1, 1) sends
// performed alone, and zero sends canceled and leads back to Waiting.
bool InputAction::OnValue(Vector2 v, std::uint32_t epoch) {
    using P = InputActionPhase;
    _value = v;
    if (_type == InputActionType::PassThrough) {
        _phase = P::Performed;
        return Notify(performed, P::Performed) && Current(epoch);
    }
    if (v == Zero) {
        if (_phase != P::Started && _phase != P::Performed) return true;
        _phase = P::Canceled;
        if (!Notify(canceled, P::Canceled) || !Current(epoch)) return false;
        if (_phase == P::Canceled) _phase = P::Waiting;
        return true;
    }
    if (_phase == P::Waiting) {
        _phase = P::Started;
        if (!Notify(started, P::Started) || !Current(epoch)) return false;
        if (_phase != P::Started) return true;
    } else if (_phase != P::Started && _phase != P::Performed) {
        return true;
    }
    _phase = P::Performed;
    return Notify(performed, P::Performed) && Current(epoch);
}

// ---- maps ----

InputActionMap::InputActionMap(InputActionSetState& set, const InputActionMapDefinition& def)
    : _set(&set), _name(def.name) {
    _actions.reserve(def.actions.size());
    for (const auto& a : def.actions) _actions.push_back(std::unique_ptr<InputAction>(new InputAction(*this, a)));
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& a : _actions)
        if (a->_name == name) return a.get();
    return nullptr;
}

// Does nothing on a map that is already on, so holds in progress survive a repeated call. It
// raises no notification and therefore needs no scope.
void InputActionMap::Enable() {
    if (_enabled || _set->disposed) return;
    _enabled = true;
    ++_epoch;
    for (auto& a : _actions) {
        a->Reset(InputActionPhase::Waiting);
        a->TakeInitialState();
    }
}

void InputActionMap::Disable() {
    if (!_enabled) return;
    // A listener may dispose the set and with it this map; the scope keeps both in memory until
    // the loop below has checked set->disposed.
    InputSystem::NotifyScope scope;
    InputActionSetState* set = _set;
    _enabled = false;
    const std::uint32_t epoch = ++_epoch;
    // The whole map is off before anyone hears of it, so a listener sees it consistent.
    for (auto& a : _actions) {
        bool inProgress = a->_phase == InputActionPhase::Started || a->_phase == InputActionPhase::Performed;
        // An action in progress shows Canceled until its own notification has gone out, then
        // Disabled. Reset has already zeroed the value, so canceled carries zero.
        a->Reset(inProgress ? InputActionPhase::Canceled : InputActionPhase::Disabled);
        if (inProgress) a->_cutPending = true;
    }
    // Owed even if a listener switches the map back on meanwhile: every start gets its end.
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        InputAction& a = *_actions[i];
        if (!a._cutPending) continue;
        // Cleared before the call: if the listener enables and disables the map again, the nested
        // Disable delivers the cancels still pending but can't repeat this one.
        a._cutPending = false;
        a.Notify(a.canceled, InputActionPhase::Canceled);
        if (set->disposed) return;
        // If a listener switched the map back on, the phase belongs to the new epoch and is left
        // alone.
        if (_epoch == epoch && a._phase == InputActionPhase::Canceled) a._phase = InputActionPhase::Disabled;
    }
}

bool InputActionMap::HandleEvent(const PointerEvent& e) {
    if (!_enabled) return true;
    const std::uint32_t epoch = _epoch;
    // Positions first: a listener of a press reads where the press is.
    for (auto pass : {InputControlPath::Control::Position, InputControlPath::Control::Press}) {
        if (pass == InputControlPath::Control::Press && e.kind == PointerEvent::Kind::Move) break;
        for (auto& a : _actions) {
            // Feed also returns false when only the map was switched. The remaining actions then
            // miss the event, but other maps still get it unless the set is gone.
            if (!a->Feed(e, pass, epoch)) return !_set->disposed;
        }
    }
    return true;
}

// ---- sets ----

InputActionAsset::InputActionAsset(const InputActionDefinition& definition)
    : _state(std::make_unique<InputActionSetState>()) {
    InputActionSetState& s = *_state;
    s.name = definition.name();
    s.schemes = definition.controlSchemes();
    std::vector<std::string> unknown;
    s.maps.reserve(definition.maps().size());
    for (const auto& md : definition.maps()) {
        // Maps and actions are held through unique_ptr, so the raw pointers in s.actions and the
        // back pointers to the map stay valid when vectors grow.
        s.maps.push_back(std::unique_ptr<InputActionMap>(new InputActionMap(s, md)));
        InputActionMap& map = *s.maps.back();
        for (auto& a : map._actions) {
            s.actions.push_back(a.get());
            int composite = -1;
            for (const auto& bd : md.bindings) {
                // Bindings are gathered per action, so composite indexes count within that
                // action's own list, and entries of other actions in between don't separate parts
                // from their composite.
                if (bd.action != a->_name) continue;
                InputBinding b;
                b.name = bd.name;
                b.path = bd.path;
                b.groups = bd.groups;
                b.isComposite = bd.isComposite;
                b.isPartOfComposite = bd.isPartOfComposite;
                if (bd.isComposite) {
                    // The index this entry gets when pushed below. For 2DVector, up, down,
                    // 2DVector, up, the parts receive 0, 0 and 3.
                    composite = static_cast<int>(a->_bindings.size());
                    std::string_view type = bd.path;
                    // Cuts off parameters: "2DVector(mode=1)" becomes "2DVector". Without a
                    // parenthesis find returns npos and the whole text is kept.
                    type = type.substr(0, type.find('('));
                    b.vectorComposite = EqualsNoCase(type, "2DVector") || EqualsNoCase(type, "Dpad");
                    if (!b.vectorComposite) unknown.push_back(bd.path);
                } else if (bd.isPartOfComposite) {
                    b.composite = composite;
                    b.part = PartOf(bd.name);
                    b.control = InputControlPath::Parse(bd.path);
                    // A part counts by being held down, which a position can't be, so such a
                    // control is blanked.
                    if (b.control.control == InputControlPath::Control::Position) b.control = {};
                    if (!b.control.known() && !bd.path.empty()) unknown.push_back(bd.path);
                    if (b.part == InputBinding::Part::None) unknown.push_back(bd.path + " as '" + bd.name + "'");
                } else {
                    composite = -1;
                    b.control = InputControlPath::Parse(bd.path);
                    if (!b.control.known() && !bd.path.empty()) unknown.push_back(bd.path);
                }
                a->_bindings.push_back(std::move(b));
            }
        }
    }
    ReportUnknown(s.name, unknown);
    InputSystem::Register(&s);
}

InputActionAsset::~InputActionAsset() { Dispose(); }

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json, std::string& error) {
    auto def = InputActionDefinition::Parse(json, error);
    if (!def) return nullptr;
    return std::make_unique<InputActionAsset>(*def);
}

// Can be called again without effect, since _state is empty afterwards. Listeners are dropped
// first, so an action in progress sends them no canceled; Disable beforehand does.
void InputActionAsset::Dispose() {
    if (!_state) return;
    _state->disposed = true;
    for (InputAction* a : _state->actions) {
        a->started.Clear();
        a->performed.Clear();
        a->canceled.Clear();
    }
    InputSystem::Retire(std::move(_state));
}

const std::string& InputActionAsset::name() const {
    // Gives callers something to refer to once the set is disposed.
    static const std::string none;
    return _state ? _state->name : none;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    if (!_state) return nullptr;
    for (const auto& m : _state->maps)
        if (m->_name == name) return m.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view name) const {
    if (!_state) return nullptr;
    // "Main/Click" looks for Click in map Main alone. A name without a slash goes through the maps
    // in order, and the first match wins.
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        InputActionMap* m = FindActionMap(name.substr(0, slash));
        return m ? m->FindAction(name.substr(slash + 1)) : nullptr;
    }
    for (const auto& m : _state->maps)
        if (InputAction* a = m->FindAction(name)) return a;
    return nullptr;
}

std::span<const std::unique_ptr<InputActionMap>> InputActionAsset::actionMaps() const {
    if (!_state) return {};
    return _state->maps;
}

std::span<InputAction* const> InputActionAsset::allActions() const {
    if (!_state) return {};
    return _state->actions;
}

const std::vector<InputControlScheme>& InputActionAsset::controlSchemes() const {
    static const std::vector<InputControlScheme> none;
    return _state ? _state->schemes : none;
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
    for (const auto& s : controlSchemes())
        if (s.name == name) return &s;
    return nullptr;
}

void InputActionAsset::Enable() {
    if (!_state) return;
    for (auto& m : _state->maps) m->Enable();
}

void InputActionAsset::Disable() {
    if (!_state) return;
    InputSystem::NotifyScope scope;
    // Held as a raw pointer because a listener may call Dispose, which empties _state; the scope
    // keeps the object itself alive.
    InputActionSetState* s = _state.get();
    for (std::size_t i = 0; i < s->maps.size() && !s->disposed; ++i) s->maps[i]->Disable();
}

// Maps are switched off under the old mask, so actions in progress are canceled before their
// bindings change. Those that were on are then enabled again with fresh state: a button held
// throughout has to be released and pressed anew.
void InputActionAsset::SetBindingMask(std::string_view group) {
    if (!_state) return;
    InputSystem::NotifyScope scope;
    InputActionSetState* s = _state.get();
    s->mask = std::string(group);
    std::vector<bool> wasOn;
    for (auto& m : s->maps) wasOn.push_back(m->_enabled);
    for (std::size_t i = 0; i < s->maps.size() && !s->disposed; ++i) s->maps[i]->Disable();
    if (s->disposed) return;
    for (InputAction* a : s->actions)
        for (auto& b : a->_bindings) b.active = b.InGroup(s->mask);
    for (std::size_t i = 0; i < s->maps.size(); ++i)
        if (wasOn[i]) s->maps[i]->Enable();
}

const std::string& InputActionAsset::bindingMask() const {
    static const std::string none;
    return _state ? _state->mask : none;
}

// ---- the system ----

InputSystem::NotifyScope::NotifyScope() { ++TheRegistry().depth; }

InputSystem::NotifyScope::~NotifyScope() {
    Registry& r = TheRegistry();
    // Only the outermost scope cleans up. When a listener calls Disable during Step, depth goes
    // from 2 back to 1 there, and retired sets wait until Step's own scope closes.
    if (--r.depth > 0) return;
    if (r.dirty) {
        std::erase(r.sets, nullptr);
        r.dirty = false;
    }
    r.retired.clear();
}

void InputSystem::Register(InputActionSetState* set) {
    Registry& r = TheRegistry();
    if (r.sets.capacity() == 0) r.sets.reserve(8);
    r.sets.push_back(set);
}

void InputSystem::Retire(std::unique_ptr<InputActionSetState> set) {
    Registry& r = TheRegistry();
    auto it = std::find(r.sets.begin(), r.sets.end(), set.get());
    if (r.depth > 0) {
        // A listener of this set may be running: its action and map must outlive it.
        if (it != r.sets.end()) *it = nullptr;
        r.dirty = true;
        r.retired.push_back(std::move(set));
    } else if (it != r.sets.end()) {
        // No scope is open, so nothing is walking the list: the slot is removed at once and the
        // set is destroyed on return.
        r.sets.erase(it);
    }
}

// Each event reaches all sets before the next event is looked at, so sets stay in step with each
// other.
void InputSystem::Step() {
    Registry& r = TheRegistry();
    if (r.stepping) return;  // a listener stepping again would hear the frame twice
    r.stepping = true;
    NotifyScope scope;
    // Sets made by a listener meanwhile start with the next frame.
    const std::size_t count = r.sets.size();
    for (const PointerEvent& e : InputDevices::FrameEvents())
        for (std::size_t i = 0; i < count; ++i)
            if (InputActionSetState* s = r.sets[i]) s->HandleEvent(e);
    r.stepping = false;
}

std::size_t InputSystem::liveSets() {
    const Registry& r = TheRegistry();
    // Leaves out disposed sets whose slots still await removal.
    return static_cast<std::size_t>(std::count_if(r.sets.begin(), r.sets.end(), [](auto* s) { return s != nullptr; }));
}

}  // namespace Platform
