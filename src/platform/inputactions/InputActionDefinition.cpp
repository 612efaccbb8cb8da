/*
 * Turns the JSON description of input maps, actions, bindings and control schemes into an
 * InputActionDefinition, refusing unknown fields. Parse reads the text into a JSON tree, then
 * walks it from maps to schemes, while Reader checks the fields' types and writes the error text.
 * The first fault ends the walk: Parse returns null and the half-built definition is dropped.
 * Within a map the actions are read before the bindings, since a binding names its action.
 * LoadResource puts a cache by path in front of Parse, and callers get pointers that the cache
 * keeps.
 */
#include "platform/inputactions/InputActionDefinition.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/FloatText.h"
#include "platform/JsonFile.h"

namespace Platform {

namespace {

using Json = nlohmann::json;

// Worded to follow "got " in an error, as in "expected a list, got a number".
std::string Kind(const Json& j) {
    if (j.is_object()) return "an object";
    if (j.is_array()) return "a list";
    if (j.is_string()) return "a text";
    if (j.is_boolean()) return "true or false";
    if (j.is_number()) return "a number";
    return "null";
}

std::string Quoted(std::string_view s) {
    std::string out = "'";
    out.append(s);
    out.append("'");
    return out;
}

// Reads one description; the first fault wins and says where it is.
class Reader {
public:
    // Keeps a reference to the caller's string, which must outlive the Reader.
    explicit Reader(std::string& error) : _error(error) {}

    // The result is always false, so a check can report and leave in one statement. A first map
    // without a name gives "maps[0]: name: missing"; at the root, where the place is empty, the
    // text starts with the key, as in "maps: missing".
    bool Fail(const std::string& where, std::string_view message) {
        _error = where;
        if (!where.empty()) _error.append(": ");
        _error.append(message);
        return false;
    }

    static std::string At(const std::string& where, std::string_view key) {
        std::string s = where;
        if (!s.empty()) s.append(": ");
        s.append(key);
        return s;
    }

    // Needs an object, because the iterator's key() throws on a list. Callers therefore run Object
    // first.
    bool Keys(const Json& j, const std::string& where, std::initializer_list<std::string_view> allowed) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key == "id") continue;  // editors stamp ids; they mean nothing here
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                return Fail(At(where, key), "unknown field");
        }
        return true;
    }

    bool String(const Json& j, const std::string& where, const char* key, std::string& out, bool required) {
        auto it = j.find(key);
        // Null counts as absent. An optional field that is absent leaves `out` untouched, so the
        // caller's default stands.
        if (it == j.end() || it->is_null()) return required ? Fail(At(where, key), "missing") : true;
        if (!it->is_string()) return Fail(At(where, key), "expected a text, got " + Kind(*it));
        out = it->get<std::string>();
        if (required && out.empty()) return Fail(At(where, key), "must not be empty");
        return true;
    }

    bool Bool(const Json& j, const std::string& where, const char* key, bool& out) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return true;
        if (!it->is_boolean()) return Fail(At(where, key), "expected true or false, got " + Kind(*it));
        out = it->get<bool>();
        return true;
    }

    // Null means a fault has been reported. An absent optional list comes back as a shared empty
    // array instead, so the caller's loop just makes no turns. Otherwise the pointer leads into
    // `j` and holds as long as that tree does.
    const Json* List(const Json& j, const std::string& where, const char* key, bool required) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) {
            if (required) Fail(At(where, key), "missing");
            return required ? nullptr : &Empty();
        }
        if (!it->is_array()) {
            Fail(At(where, key), "expected a list, got " + Kind(*it));
            return nullptr;
        }
        return &*it;
    }

    bool Object(const Json& j, const std::string& where) {
        return j.is_object() ? true : Fail(where, "expected an object, got " + Kind(j));
    }

    // Parameters of "Press(behavior=2)" and the like; none is needed beyond Press yet.
    bool Interactions(const std::string& text, const std::string& where, InputActionType type, PressBehavior& press) {
        std::string_view s = Trim(text);
        // Blank text is accepted and leaves `press` at its default.
        if (s.empty()) return true;
        if (s.find(';') != std::string_view::npos) return Fail(where, "one interaction per action at most");
        std::string_view name = s, params;
        if (auto open = s.find('('); open != std::string_view::npos) {
            if (s.back() != ')') return Fail(where, "expected Name(param=value,...), got " + Quoted(s));
            name = Trim(s.substr(0, open));
            // For "Press(behavior=2)", 17 characters with '(' at 5, this takes the 10 characters
            // from 6 on: "behavior=2". The last character is known to be ')' here, so the 2 stands
            // for the two brackets.
            params = s.substr(open + 1, s.size() - open - 2);
        }
        if (name != "Press") return Fail(where, "unknown interaction " + Quoted(name) + " (only Press is known)");
        if (type != InputActionType::Button) return Fail(where, "Press needs a Button action");
        // Takes one item per turn, up to the next comma. "Press" and "Press()" both skip the loop;
        // an empty item before a comma fails for want of '='; a behavior given twice keeps the
        // later value.
        while (!params.empty()) {
            auto comma = params.find(',');
            std::string_view item = Trim(params.substr(0, comma));
            params = comma == std::string_view::npos ? std::string_view() : params.substr(comma + 1);
            auto eq = item.find('=');
            if (eq == std::string_view::npos) return Fail(where, "expected param=value, got " + Quoted(item));
            std::string_view key = Trim(item.substr(0, eq)), value = Trim(item.substr(eq + 1));
            if (key == "behavior") {
                int b = -1;
                auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), b);
                // from_chars stops at the first character that is no digit, so the end must be
                // checked too: "2x" reads as 2 but is refused. The range test keeps the cast below
                // to 0, 1 or 2.
                if (ec != std::errc() || end != value.data() + value.size() || b < 0 || b > 2)
                    return Fail(where, "behavior must be 0 (press), 1 (release) or 2 (press and release), got " +
                                           Quoted(value));
                press = static_cast<PressBehavior>(b);
            } else if (key == "pressPoint") {
                // Our pointer buttons are either down or up: any threshold gives the same edges.
                std::optional<float> p = ParseFloat(value);
                // The negated test also refuses NaN. The value is only checked, not stored.
                if (!p || !(*p > 0 && *p <= 1))
                    return Fail(where, "pressPoint must be a number in (0, 1], got " + Quoted(value));
            } else {
                return Fail(where, "unknown Press parameter " + Quoted(key));
            }
        }
        return true;
    }

    // The result is a view into the caller's text and holds no longer than that text. The casts
    // matter because isspace is undefined for a negative char, which a byte beyond ASCII can be.
    static std::string_view Trim(std::string_view s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
        return s;
    }

private:
    static const Json& Empty() {
        // Static, because List hands out its address.
        static const Json empty = Json::array();
        return empty;
    }
    std::string& _error;
};

bool ReadType(Reader& r, const std::string& text, const std::string& where, InputActionType& out) {
    // An absent type arrives as empty text and means Button.
    if (text.empty() || text == "Button") out = InputActionType::Button;
    else if (text == "Value") out = InputActionType::Value;
    else if (text == "PassThrough") out = InputActionType::PassThrough;
    else return r.Fail(where, "expected Button, Value or PassThrough, got " + Quoted(text));
    return true;
}

// Index 0 in "maps" with the name Walk gives "maps[0] 'Walk'"; without a name the index stands
// alone.
std::string Indexed(std::string_view list, std::size_t i, const std::string& name) {
    std::string s(list);
    s.append("[").append(std::to_string(i)).append("]");
    if (!name.empty()) s.append(" ").append(Quoted(name));
    return s;
}

// The largest size_t, which no index into the bindings can reach.
constexpr std::size_t NoComposite = static_cast<std::size_t>(-1);

// Used for error places before the entry has been checked, so it must take any JSON: find gives
// end() on anything but an object, and a name that is no text counts as none.
std::string NameOf(const Json& j) {
    auto it = j.find("name");
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::unique_ptr<InputActionDefinition> InputActionDefinition::Parse(std::string_view json, std::string& error) {
    Json root;
    try {
        // parse_error derives from Json::exception, so its handler must stay ahead of the general
        // one.
        ParseJson(json, root);
    } catch (const JsonTooBig& e) {
        error = e.what();
        return nullptr;
    } catch (const Json::parse_error& e) {
        // Say where and why, not what was last read: that may be anything in the file.
        std::string what = e.what();
        // The library's message has a bracketed tag in front and the last text read at its end;
        // only the part between is kept.
        auto at = what.find("parse error");
        auto end = what.find("; last read");
        error = "not valid JSON";
        if (at != std::string::npos) error.append(": ").append(what.substr(at, end == std::string::npos ? end : end - at));
        return nullptr;
    } catch (const Json::exception& e) {
        // The parser refuses some texts with other errors, such as a number too big for a double.
        std::string what = e.what();
        // Drops the bracketed tag in front and keeps the rest of the message.
        auto tag = what.find("] ");
        error = "not valid JSON: ";
        error.append(tag == std::string::npos ? what : what.substr(tag + 2));
        return nullptr;
    }
    Reader r(error);
    auto def = std::make_unique<InputActionDefinition>();
    if (!r.Object(root, "")) return nullptr;
    // "version" is let through here, but its value is not read.
    if (!r.Keys(root, "", {"name", "maps", "controlSchemes", "version"})) return nullptr;
    if (!r.String(root, "", "name", def->_name, false)) return nullptr;

    const Json* maps = r.List(root, "", "maps", true);
    if (!maps) return nullptr;
    for (std::size_t m = 0; m < maps->size(); ++m) {
        const Json& jm = (*maps)[m];
        std::string where = Indexed("maps", m, NameOf(jm));
        InputActionMapDefinition map;
        // The || chain stops at the first fault, so its order matters: Object must pass before
        // Keys walks the entry.
        if (!r.Object(jm, where) || !r.Keys(jm, where, {"name", "actions", "bindings"}) ||
            !r.String(jm, where, "name", map.name, true))
            return nullptr;
        // This map is not in the list yet, so it is compared only with those before it.
        for (const auto& other : def->_maps)
            if (other.name == map.name) return r.Fail(where, "a second map of this name"), nullptr;

        const Json* actions = r.List(jm, where, "actions", false);
        if (!actions) return nullptr;
        for (std::size_t a = 0; a < actions->size(); ++a) {
            const Json& ja = (*actions)[a];
            std::string at = where;
            at.append(": ").append(Indexed("actions", a, NameOf(ja)));
            InputActionDefinitionEntry action;
            std::string type;
            // Checked to be true or false and then dropped; the definition stores nothing from it.
            bool initialStateCheck = false;
            if (!r.Object(ja, at) ||
                !r.Keys(ja, at, {"name", "type", "expectedControlType", "interactions", "processors", "initialStateCheck"}) ||
                !r.String(ja, at, "name", action.name, true) || !r.String(ja, at, "type", type, false) ||
                !r.String(ja, at, "expectedControlType", action.expectedControlType, false) ||
                !r.String(ja, at, "interactions", action.interactions, false) ||
                !r.Bool(ja, at, "initialStateCheck", initialStateCheck))
                return nullptr;
            if (action.name.find('/') != std::string::npos)
                return r.Fail(Reader::At(at, "name"), "must not hold '/' (it splits map and action)"), nullptr;
            for (const auto& other : map.actions)
                if (other.name == action.name) return r.Fail(at, "a second action of this name in the map"), nullptr;
            if (!ReadType(r, type, Reader::At(at, "type"), action.type)) return nullptr;
            std::string processors;
            if (!r.String(ja, at, "processors", processors, false)) return nullptr;
            if (!Reader::Trim(processors).empty()) return r.Fail(Reader::At(at, "processors"), "not supported"), nullptr;
            // Needs action.type, so ReadType has to run first: Press on a Value action is a fault.
            if (!r.Interactions(action.interactions, Reader::At(at, "interactions"), action.type, action.press))
                return nullptr;
            map.actions.push_back(std::move(action));
        }

        const Json* bindings = r.List(jm, where, "bindings", false);
        if (!bindings) return nullptr;
        // An index, not a pointer, because push_back may move the bindings.
        std::size_t composite = NoComposite;  // the composite binding parts now belong to
        for (std::size_t b = 0; b < bindings->size(); ++b) {
            const Json& jb = (*bindings)[b];
            std::string at = where;
            at.append(": ").append(Indexed("bindings", b, std::string()));
            InputBindingDefinition binding;
            std::string interactions, processors;
            if (!r.Object(jb, at) ||
                !r.Keys(jb, at,
                        {"name", "path", "groups", "action", "interactions", "processors", "isComposite",
                         "isPartOfComposite"}) ||
                !r.String(jb, at, "name", binding.name, false) || !r.String(jb, at, "path", binding.path, false) ||
                !r.String(jb, at, "groups", binding.groups, false) ||
                !r.String(jb, at, "action", binding.action, true) ||
                !r.String(jb, at, "interactions", interactions, false) ||
                !r.String(jb, at, "processors", processors, false) ||
                !r.Bool(jb, at, "isComposite", binding.isComposite) ||
                !r.Bool(jb, at, "isPartOfComposite", binding.isPartOfComposite))
                return nullptr;
            if (!Reader::Trim(interactions).empty())
                return r.Fail(Reader::At(at, "interactions"), "not supported on a binding; put it on the action"),
                       nullptr;
            if (!Reader::Trim(processors).empty()) return r.Fail(Reader::At(at, "processors"), "not supported"), nullptr;
            if (binding.isComposite && binding.isPartOfComposite)
                return r.Fail(at, "a binding is a composite or a part of one, not both"), nullptr;
            // The map's actions are complete by now, so the order of the two lists in the file
            // does not matter.
            bool known = std::any_of(map.actions.begin(), map.actions.end(),
                                     [&](const auto& a) { return a.name == binding.action; });
            if (!known) return r.Fail(Reader::At(at, "action"), "no action " + Quoted(binding.action) + " in the map"), nullptr;
            if (binding.isPartOfComposite) {
                // Parts follow their composite directly. With a composite at 0 and parts at 1 and
                // 2, `composite` stays 0 for both; a plain binding at 3 clears it, so a part at 4
                // fails here.
                if (composite == NoComposite)
                    return r.Fail(at, "a composite part with no composite binding before it"), nullptr;
                const std::string& owner = map.bindings[composite].action;
                if (binding.action != owner)
                    return r.Fail(Reader::At(at, "action"), "a part must drive its composite's action " + Quoted(owner)),
                           nullptr;
                if (binding.name.empty()) return r.Fail(Reader::At(at, "name"), "a composite part needs its role"), nullptr;
            } else {
                // The size is the index this binding gets from the push_back below. A new
                // composite replaces the one before, and a plain binding ends the group.
                composite = binding.isComposite ? map.bindings.size() : NoComposite;
            }
            map.bindings.push_back(std::move(binding));
        }
        def->_maps.push_back(std::move(map));
    }

    const Json* schemes = r.List(root, "", "controlSchemes", false);
    if (!schemes) return nullptr;
    for (std::size_t s = 0; s < schemes->size(); ++s) {
        const Json& js = (*schemes)[s];
        std::string where = Indexed("controlSchemes", s, NameOf(js));
        InputControlScheme scheme;
        if (!r.Object(js, where) || !r.Keys(js, where, {"name", "bindingGroup", "devices"}) ||
            !r.String(js, where, "name", scheme.name, true) ||
            !r.String(js, where, "bindingGroup", scheme.bindingGroup, false))
            return nullptr;
        // A scheme without a group of its own uses its name, which is required, so bindingGroup is
        // never empty after this.
        if (scheme.bindingGroup.empty()) scheme.bindingGroup = scheme.name;
        for (const auto& other : def->_schemes)
            if (other.name == scheme.name) return r.Fail(where, "a second control scheme of this name"), nullptr;
        const Json* devices = r.List(js, where, "devices", false);
        if (!devices) return nullptr;
        for (std::size_t d = 0; d < devices->size(); ++d) {
            const Json& jd = (*devices)[d];
            std::string at = where;
            at.append(": ").append(Indexed("devices", d, std::string()));
            InputDeviceRequirement device;
            if (!r.Object(jd, at) || !r.Keys(jd, at, {"devicePath", "isOptional", "isOr"}) ||
                !r.String(jd, at, "devicePath", device.devicePath, true) ||
                !r.Bool(jd, at, "isOptional", device.isOptional) || !r.Bool(jd, at, "isOr", device.isOr))
                return nullptr;
            scheme.devices.push_back(std::move(device));
        }
        def->_schemes.push_back(std::move(scheme));
    }
    return def;
}

const InputActionDefinition* InputActionDefinition::LoadResource(std::string_view path, std::string& error) {
    static ContentCache<InputActionDefinition> cache;
    const InputActionDefinition* found = nullptr;
    // Returns early both when Find fails and when it has the definition; only a true result with
    // `found` still null goes on to read the file.
    if (!cache.Find(path, found, error) || found) return found;
    std::string text, readError;
    if (!Content::ReadText(path, text, readError, Content::MaxJsonBytes)) {
        error = readError;
        return nullptr;
    }
    auto def = Parse(text, error);  // the field codec names the path
    if (!def) return nullptr;
    def->_path = std::string(path);
    // The cache takes ownership, so callers must not delete the pointer. _path has to be set
    // before this, since `def` is moved away here.
    return cache.Keep(path, std::move(def));
}

}  // namespace Platform
