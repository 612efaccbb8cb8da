/*
 * Turns scene and prefab JSON into game objects and hands back either the objects or an error. One
 * Builder serves one load: it parses the text, builds objects depth first, expands prefab
 * instances in place and lays their overrides on top. Created objects wait in a staging list, with
 * an id map beside it, and a failure noted in the shared context ends the building. Finish then
 * resolves references, or drops everything staged. Run-time copies of prefabs take the same path
 * and enter the world only through Place.
 */
#include "platform/SceneLoader.h"

#include <algorithm>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/AssetDatabase.h"
#include "platform/Content.h"
#include "platform/FieldCodecs.h"
#include "platform/JsonFile.h"
#include "platform/JsonTree.h"
#include "platform/Log.h"
#include "platform/ProjectSettings.h"
#include "platform/World.h"
#include "platform/skeleton/SkeletonData.h"

namespace Platform {

namespace {

// The keys accepted at each level. Another key fails the load, so a misspelt one is reported
// rather than ignored.
constexpr const char* ObjectKeys[] = {"id", "name", "active", "layer", "position", "rotation",
                                      "scale", "components", "children", "prefab", "overrides"};
constexpr const char* ComponentKeys[] = {"type", "id", "enabled", "fields"};
constexpr const char* OverrideKeys[] = {"name", "active", "layer", "position", "rotation", "scale", "components"};

template <std::size_t N>
bool Allowed(std::string_view key, const char* const (&keys)[N]) {
    return std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return key == k; });
}

// A prefab's file, parsed once per load; the tree points into the text.
struct PrefabDocument {
    std::string text;
    JsonTree tree;
};

// Holds the working state of a single load and answers the id lookups made for its fields. It is
// good for one build only, since Finish moves the staged objects out.
class Builder final : public ReferenceResolver {
public:
    explicit Builder(World& world) : _world(world) {
        _ctx.resolver = this;
        _ctx.layerIndex = [](std::string_view name) { return ProjectSettings::LayerIndex(name); };
    }

    GameObject* FindObject(std::string_view id) override {
        auto it = _byId.find(std::string(id));
        return it == _byId.end() ? nullptr : it->second;
    }
    DataAsset* FindAsset(std::string_view id, std::string& error) override { return AssetDatabase::Load(id, error); }

    // The root may hold nothing but 'objects'. An empty list is valid and gives a result without
    // objects, while a missing list is an error.
    SceneLoader::Result BuildScene(const std::string& text, const std::string& file) {
        _ctx.where = {file, "", "", ""};
        JsonTree tree;
        if (Parse(text, file, tree)) {
            const JsonNode& j = tree.root();
            if (!j.is_object()) {
                _ctx.Fail("expected an object with an 'objects' list");
            } else {
                for (auto it = j.begin(); it != j.end(); ++it)
                    if (it.key() != "objects") return Fail("unknown key '" + std::string(it.key()) + "'");
                auto objects = j.find("objects");
                if (objects == j.end() || !objects->is_array()) {
                    _ctx.Fail("expected an 'objects' list");
                } else {
                    for (const JsonNode& o : *objects) {
                        if (_ctx.failed()) break;
                        BuildObject(o, nullptr, "", file);
                    }
                }
            }
        }
        return Finish();
    }

    // Treats the prefab as an instance that sets nothing, so a prefab loaded alone gets its ids,
    // name and nested prefabs exactly as one placed in a scene does.
    SceneLoader::Result BuildPrefab(std::string_view prefab, std::string_view instanceId) {
        const JsonNode instance;  // nothing set at the instance
        _ctx.where = {"content/prefabs/" + std::string(prefab) + ".json", "", "", ""};
        BuildInstance(instance, std::string(prefab), std::string(instanceId), nullptr, "", _ctx.where.file);
        return Finish();
    }

private:
    void FailAt(const char* field, std::string message) {
        _ctx.where.field = field;
        _ctx.Fail(std::move(message));
    }

    SceneLoader::Result Fail(std::string message) {
        _ctx.Fail(std::move(message));
        return Finish();
    }

    SceneLoader::Result Finish() {
        // References wait until here because a field may name an object that is built later.
        // Resolving can fail as well, hence the second check below.
        if (!_ctx.failed()) _ctx.ResolveReferences();
        SceneLoader::Result r;
        if (_ctx.failed()) {
            r.error = _ctx.error();
            _staged.clear();  // never woken: no lifecycle calls
        } else {
            r.objects = std::move(_staged);
            // Missing resources do not fail a load; they are logged and returned with the objects.
            // After an error they are left out, and only the error is reported.
            for (const auto& m : _missing) Log::Write(m.message);
            r.missing = std::move(_missing);
        }
        return r;
    }

    // Called through _listen while the load runs, so the current location tells which object
    // wanted the resource. The same path is noted once per object, but again for another object.
    void NoteMissing(std::string_view kind, std::string_view path, std::string_view why) {
        for (const auto& m : _missing)
            if (m.object == _ctx.where.object && m.path == path) return;
        std::string message = _ctx.where.Describe();
        message.append(": ").append(kind).append(" '").append(path).append("' ").append(why);
        _missing.push_back({std::string(kind), std::string(path), _ctx.where.object, std::move(message)});
    }

    // `text` must outlive `tree`.
    bool Parse(const std::string& text, const std::string& file, JsonTree& tree) {
        try {
            tree.Parse(text);
            return true;
        } catch (const JsonTooBig& e) {
            _ctx.where = {file, "", "", ""};
            _ctx.Fail(e.what());
            return false;
        } catch (const Json::exception& e) {  // a syntax error, or a number too big for a double
            std::string what = e.what();
            // The library starts its messages with a bracketed exception name; only the text after
            // it is kept.
            auto pos = what.find("] ");
            _ctx.where = {file, "", "", ""};
            _ctx.Fail("not valid JSON: " + (pos == std::string::npos ? what : what.substr(pos + 2)));
            return false;
        }
    }

    // Returns the root node of a prefab, owned by _prefabs, or null with the error noted. A second
    // instance of the same prefab reuses the parsed tree.
    const JsonNode* LoadPrefabJson(const std::string& name) {
        auto it = _prefabs.find(name);
        if (it != _prefabs.end()) return &it->second->tree.root();
        auto document = std::make_unique<PrefabDocument>();
        std::string& text = document->text;
        std::string error;
        const std::string relative = "prefabs/" + name + ".json";
        if (!Content::IsSafeRelative(name) || !Content::ReadText(relative, text, error, Content::MaxJsonBytes)) {
            // A file that exists but cannot be read is reported at its own path. A name that is
            // absent or not allowed is reported at the instance that asked for it.
            if (Content::IsSafeRelative(name) && Content::Present(relative)) {
                _ctx.where = {"content/" + relative, "", "", ""};
                _ctx.Fail(error);
            } else {
                _ctx.Fail("no prefab '" + name + "'");
            }
            return nullptr;
        }
        LoadLocation saved = _ctx.where;
        if (!Parse(text, "content/prefabs/" + name + ".json", document->tree)) return nullptr;
        _ctx.where = saved;
        if (!document->tree.root().is_object()) {
            _ctx.where = {"content/prefabs/" + name + ".json", "", "", ""};
            _ctx.Fail("expected one object");
            return nullptr;
        }
        return &(_prefabs[name] = std::move(document))->tree.root();
    }

    // Absent keys leave the transform as it is, so an instance can change the position alone. On
    // failure the field name stays in the location, where the error message needs it.
    bool ReadTransform(const JsonNode& j, Transform& t) {
        std::string savedField = _ctx.where.field;
        if (auto p = j.find("position"); p != j.end()) {
            _ctx.where.field = "position";
            Vector3 v;
            FieldCodec<Vector3>::Read(v, *p, _ctx);
            t.SetLocalPosition(v);
        }
        if (auto r = j.find("rotation"); r != j.end() && !_ctx.failed()) {
            _ctx.where.field = "rotation";
            Vector3 v;
            // A single number turns about z: 90 becomes (0, 0, 90). One beyond the float range is
            // not cast but goes to the vector reader.
            if (r->is_number() && InFloatRange(r->number()))
                v = {0, 0, static_cast<float>(r->number())};
            else
                FieldCodec<Vector3>::Read(v, *r, _ctx);
            t.SetLocalEulerAngles(v);
        }
        if (auto s = j.find("scale"); s != j.end() && !_ctx.failed()) {
            _ctx.where.field = "scale";
            Vector3 v{1, 1, 1};
            // A single number scales x and y and leaves z at 1, so 2 becomes (2, 2, 1).
            if (s->is_number() && InFloatRange(s->number()))
                v = {static_cast<float>(s->number()), static_cast<float>(s->number()), 1};
            else
                FieldCodec<Vector3>::Read(v, *s, _ctx);
            t.SetLocalScale(v);
        }
        if (!_ctx.failed()) _ctx.where.field = savedField;
        return !_ctx.failed();
    }

    // Shared by plain objects, prefab instances and overrides. Only keys that are present are
    // applied, which is what lets a later layer change some values and keep the rest.
    bool ReadCommon(const JsonNode& j, GameObject& go) {
        auto fail = [&](const char* field, std::string message) {
            FailAt(field, std::move(message));
            return false;
        };
        if (auto n = j.find("name"); n != j.end()) {
            if (!n->is_string()) return fail("name", "expected a text");
            go.SetName(std::string(n->text()));
        }
        if (auto a = j.find("active"); a != j.end()) {
            if (!a->is_boolean()) return fail("active", "expected true or false");
            go.SetActive(a->boolean());
        }
        if (auto l = j.find("layer"); l != j.end()) {
            // A layer that is not a text takes the same path as an unknown name, through -1.
            int index = l->is_string() ? ProjectSettings::LayerIndex(l->text()) : -1;
            if (index < 0) return fail("layer", "unknown layer " + l->ToJson().dump());
            go.SetLayer(index);
        }
        return ReadTransform(j, go.transform());
    }

    // Adds the listed components in order. The location is cleared for each one, so an error in
    // the second does not carry the name or field of the first.
    void ReadComponents(const JsonNode& list, GameObject& go, const std::string& prefix) {
        if (!list.is_array()) return FailAt("components", "expected a list");
        for (const JsonNode& cj : list) {
            if (_ctx.failed()) return;
            _ctx.where.component.clear();
            _ctx.where.field.clear();
            if (!cj.is_object()) return FailAt("components", "expected an object per component");
            for (auto it = cj.begin(); it != cj.end(); ++it)
                if (!Allowed(it.key(), ComponentKeys))
                    return _ctx.Fail("unknown key '" + std::string(it.key()) + "' of a component");
            auto typeIt = cj.find("type");
            if (typeIt == cj.end() || !typeIt->is_string()) return _ctx.Fail("a component without a 'type'");
            const std::string_view typeName = typeIt->text();
            _ctx.where.component = typeName;
            const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
            if (!type || type->kind != TypeKind::Component) return _ctx.Fail("unknown component type");
            if (!type->create) return _ctx.Fail("the component type is abstract");
            if (type == TypeSlot<Transform>::info) return _ctx.Fail("the transform is given by position/rotation/scale");
            // The component is created before its id, switch and fields are read, so on failure it
            // goes away with its staged object.
            Component* c = go.AddComponent(*type);
            if (auto id = cj.find("id"); id != cj.end()) {
                if (!id->is_string()) return FailAt("id", "expected a text");
                c->SetComponentId(std::string(id->text()));
            }
            if (auto en = cj.find("enabled"); en != cj.end()) {
                if (!en->is_boolean()) return FailAt("enabled", "expected true or false");
                c->SetEnabled(en->boolean());
            }
            if (auto f = cj.find("fields"); f != cj.end()) {
                std::string savedPrefix = _ctx.idPrefix;
                // Object ids inside the fields are meant within the file that lists the component,
                // so they are read under that file's prefix.
                _ctx.idPrefix = prefix;
                ReadFields(*type, c, *f, _ctx);
                _ctx.idPrefix = savedPrefix;
            }
        }
        if (!_ctx.failed()) _ctx.where.component.clear();
    }

    // Stages a new object and enters it under its full id. With an empty id there is no duplicate
    // check and no entry, so nothing can refer to the object, unless it is a prefab's root, which
    // BuildInstance enters afterwards.
    GameObject* NewObject(const std::string& fullId, const std::string& name, Transform* parent) {
        if (!fullId.empty() && _byId.count(fullId)) {
            _ctx.Fail("duplicate object id '" + fullId + "'");
            return nullptr;
        }
        auto go = std::make_unique<GameObject>(_world, name);
        GameObject* raw = go.get();
        raw->SetSceneId(fullId);
        if (parent) raw->transform().SetParent(parent, false);
        if (!fullId.empty()) _byId[fullId] = raw;
        _staged.push_back(std::move(go));
        return raw;
    }

    // `instanceRoot`: a prefab's root read in place of its instance, whose id it takes.
    GameObject* BuildObject(const JsonNode& j, Transform* parent, const std::string& prefix, const std::string& file,
                            bool instanceRoot = false) {
        _ctx.where = {file, "", "", ""};
        if (!j.is_object()) return _ctx.Fail("expected an object"), nullptr;
        // Counts nesting for as long as the call lasts, whichever return ends it. An instance
        // counts twice, once for itself and once for its prefab's root, so prefabs within prefabs
        // use up the limit faster.
        struct Depth {
            int& d;
            explicit Depth(int& v) : d(++v) {}
            ~Depth() { --d; }
        } depth(_depth);
        if (_depth > MaxDepth) {
            _ctx.where.object = Label(j, prefix, instanceRoot);
            return _ctx.Fail("objects nested more than " + std::to_string(MaxDepth) + " deep"), nullptr;
        }
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!Allowed(it.key(), ObjectKeys)) {
                _ctx.where.object = Label(j, prefix, instanceRoot);
                return _ctx.Fail("unknown key '" + std::string(it.key()) + "'"), nullptr;
            }
        std::string id;
        // These characters are kept out of written ids because some of them build ids here: '/'
        // joins an instance to its inner objects, '~' numbers instances without an id and '@'
        // marks run-time copies. A prefab root's own id is passed over, as the instance supplies
        // it.
        if (auto idIt = instanceRoot ? j.end() : j.find("id"); idIt != j.end()) {
            if (!idIt->is_string() || idIt->text().empty() || idIt->text().find_first_of("#/@~") != std::string_view::npos) {
                _ctx.where.object = Label(j, prefix, instanceRoot);
                return FailAt("id", "expected a text without '#', '/', '@' or '~'"), nullptr;
            }
            id = idIt->text();
        }
        if (auto p = j.find("prefab"); p != j.end()) {
            if (!p->is_string()) return FailAt("prefab", "expected a prefab name"), nullptr;
            return BuildInstance(j, std::string(p->text()), id, parent, prefix, file);
        }
        if (j.contains("overrides")) return _ctx.Fail("'overrides' belong to a prefab instance"), nullptr;

        // Without a name the object is called by its id, or "Object" if it has none. A name that
        // is not a text is passed over here and refused by ReadCommon.
        std::string name = id.empty() ? std::string("Object") : id;
        if (auto n = j.find("name"); n != j.end() && n->is_string()) name = n->text();
        const std::string fullId = id.empty() ? "" : prefix + id;
        _ctx.where.object = fullId.empty() ? name : fullId;
        GameObject* go = NewObject(fullId, name, parent);
        if (!go || !ReadCommon(j, *go)) return nullptr;
        if (auto comps = j.find("components"); comps != j.end()) ReadComponents(*comps, *go, prefix);
        if (_ctx.failed()) return nullptr;
        if (auto children = j.find("children"); children != j.end()) {
            if (!children->is_array()) return FailAt("children", "expected a list"), nullptr;
            // Children share the prefix of their parent: ids are flat within one file, and only a
            // prefab instance opens a new level.
            for (const JsonNode& c : *children) {
                if (!BuildObject(c, &go->transform(), prefix, file)) return nullptr;
            }
        }
        return go;
    }

    GameObject* BuildInstance(const JsonNode& j, const std::string& name, std::string id, Transform* parent,
                              const std::string& prefix, const std::string& file) {
        _ctx.where.object = id.empty() ? name : prefix + id;
        // The stack holds the prefabs now being expanded. If A contains B and B contains A, the
        // second A is refused with the chain "A -> B -> A"; without this the expansion would run
        // on until the depth limit. Using one prefab twice side by side is fine, as its name is
        // popped in between.
        if (std::find(_prefabStack.begin(), _prefabStack.end(), name) != _prefabStack.end()) {
            std::string chain;
            for (const auto& p : _prefabStack) chain += p + " -> ";
            return _ctx.Fail("prefab '" + name + "' includes itself (" + chain + name + ")"), nullptr;
        }
        if (j.contains("components") || j.contains("children"))
            return _ctx.Fail("a prefab instance changes its objects through 'overrides'"), nullptr;
        const JsonNode* prefab = LoadPrefabJson(name);
        if (!prefab) return nullptr;
        // Instances without an id are numbered across the whole load, whatever their prefab:
        // "Coin~1", then "Tree~2". Written ids cannot contain '~', so the two kinds do not clash.
        if (id.empty()) id = name + "~" + std::to_string(++_anonymousInstances);
        // Ids grow by one level per instance: "door" placed inside the instance "house" becomes
        // "house/door", and the object "handle" in it "house/door/handle".
        const std::string instanceId = prefix + id;
        const std::string innerPrefix = instanceId + "/";
        const std::string prefabFile = "content/prefabs/" + name + ".json";

        // The prefab's root becomes the instance: its own id is replaced by the instance id.
        std::string rootLocalId;
        if (auto rid = prefab->find("id"); rid != prefab->end() && rid->is_string()) rootLocalId = rid->text();
        _prefabStack.push_back(name);
        // The root may itself be an instance of another prefab. It is then entered under a
        // generated id first and takes this instance's id below.
        GameObject* go = BuildObject(*prefab, parent, innerPrefix, prefabFile, true);
        _prefabStack.pop_back();
        if (!go) return nullptr;
        // Register the root under the instance id.
        if (_byId.count(instanceId)) return _ctx.Fail("duplicate object id '" + instanceId + "'"), nullptr;
        go->SetSceneId(instanceId);
        _byId[instanceId] = go;
        // Inside the prefab its root keeps its own name too.
        if (!rootLocalId.empty()) _byId[innerPrefix + rootLocalId] = go;

        // Building the prefab moved the location into its file. The values from here on are
        // written at the instance, so errors must name that file again.
        _ctx.where = {file, instanceId, "", ""};
        // The name comes from the instance, else from the prefab's root, else it is the prefab's
        // own name. Built without an id, the root could otherwise be left as "Object".
        if (!j.contains("name")) {
            auto n = prefab->find("name");
            go->SetName(n != prefab->end() && n->is_string() ? std::string(n->text()) : name);
        }
        // Runs after the prefab's own values were applied, so those given at the instance win.
        if (!ReadCommon(j, *go)) return nullptr;
        if (auto o = j.find("overrides"); o != j.end()) {
            if (!o->is_object()) return FailAt("overrides", "expected an object"), nullptr;
            for (auto it = o->begin(); it != o->end(); ++it) {
                // An empty key means the instance's root. A path such as "lamp/bulb" reaches into
                // a nested instance, because its objects are entered under the same joined ids.
                const std::string targetId = it.key().empty() ? instanceId : innerPrefix + std::string(it.key());
                _ctx.where = {file, targetId, "", ""};
                GameObject* target = FindObject(targetId);
                if (!target || !target->transform().IsChildOf(go->transform()))
                    return _ctx.Fail("no object '" + std::string(it.key()) + "' in prefab '" + name + "'"), nullptr;
                if (!ApplyOverride(*it, *target, prefix)) return nullptr;
            }
        }
        return go;
    }

    // Changes an object that is already built, so whatever the override leaves out keeps the
    // prefab's value. Components can be changed here but not added.
    bool ApplyOverride(const JsonNode& o, GameObject& target, const std::string& prefix) {
        if (!o.is_object()) return _ctx.Fail("expected an object of overrides"), false;
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!Allowed(it.key(), OverrideKeys))
                return _ctx.Fail("unknown key '" + std::string(it.key()) + "' of an override"), false;
        if (!ReadCommon(o, target)) return false;
        auto comps = o.find("components");
        if (comps == o.end()) return true;
        if (!comps->is_object()) return FailAt("components", "expected an object keyed by component"), false;
        for (auto it = comps->begin(); it != comps->end(); ++it) {
            _ctx.where.component = std::string(it.key());
            Component* c = nullptr;
            // The key may be a component id, a full type name or a short one, and the first
            // component that matches any of them is taken. With two components of one type, the
            // type name reaches only the first; the second needs its id.
            for (const auto& comp : target.components())
                if (comp->componentId() == it.key() || comp->Type().name == it.key() ||
                    comp->Type().shortName == it.key()) {
                    c = comp.get();
                    break;
                }
            // The transform is refused here because its values are set by position, rotation and
            // scale.
            if (!c || c == &target.transform()) return _ctx.Fail("no such component on the object"), false;
            // Beside the fields, "enabled" is the component's own switch, never a field.
            const JsonNode& fields = *it;
            if (auto en = fields.find("enabled"); en != fields.end()) {
                if (!en->is_boolean()) return FailAt("enabled", "expected true or false"), false;
                c->SetEnabled(en->boolean());
            }
            // Values given at the instance name objects of the scene around it.
            std::string savedPrefix = _ctx.idPrefix;
            _ctx.idPrefix = prefix;
            ReadFields(c->Type(), c, fields, _ctx, "enabled");
            _ctx.idPrefix = savedPrefix;
            if (_ctx.failed()) return false;
        }
        _ctx.where.component.clear();
        return true;
    }

    // Names an object in errors raised before its id has been accepted: prefixed id, then name,
    // then "?". For a prefab's root the written id is skipped, since the instance replaces it.
    static std::string Label(const JsonNode& j, const std::string& prefix, bool instanceRoot = false) {
        if (auto id = j.find("id"); !instanceRoot && id != j.end() && id->is_string()) return prefix + std::string(id->text());
        if (auto name = j.find("name"); name != j.end() && name->is_string()) return std::string(name->text());
        return "?";
    }

    World& _world;
    LoadContext _ctx;
    // Owns the objects in creation order, a parent before its children. For a prefab the first one
    // is therefore its root, which Place relies on.
    std::vector<std::unique_ptr<GameObject>> _staged;
    // Points into _staged. One object can stand under several ids, such as an instance's root
    // under the instance id and its id inside the prefab.
    std::unordered_map<std::string, GameObject*> _byId;
    // Documents are held by pointer, so a rehash while a nested prefab loads moves neither a text
    // nor the nodes still being read.
    std::unordered_map<std::string, std::unique_ptr<PrefabDocument>> _prefabs;
    std::vector<std::string> _prefabStack;
    int _anonymousInstances = 0;
    int _depth = 0;
    static constexpr int MaxDepth = 256;
    std::vector<SceneLoader::MissingResource> _missing;
    // Declared last, so it is created after the members NoteMissing uses and destroyed before
    // them.
    MissingContent::Listen _listen{
        [this](std::string_view kind, std::string_view path, std::string_view why) { NoteMissing(kind, path, why); }};
};

}  // namespace

// A reader mistake must not take the game down: any JSON exception becomes a load error.
template <class F>
SceneLoader::Result Guarded(const std::string& file, F&& build) {
    try {
        return build();
    } catch (const std::exception& e) {
        // The Builder lives inside the call, so its staged objects are already destroyed when this
        // runs.
        SceneLoader::Result r;
        r.error = file + ": cannot be read (" + e.what() + ")";
        return r;
    }
}

// Reads a scene by name from the content folder. The name is checked before any reading, and a
// read error is quoted only if the file is there; otherwise the message is a general one.
SceneLoader::Result SceneLoader::LoadScene(World& world, std::string_view sceneName) {
    const std::string relative = "scenes/" + std::string(sceneName) + ".json";
    std::string text, error;
    if (!Content::IsSafeRelative(sceneName) || !Content::ReadText(relative, text, error, Content::MaxJsonBytes)) {
        Result r;
        r.error = "content/" + relative + ": " +
                  (Content::IsSafeRelative(sceneName) && Content::Present(relative) ? error : "cannot read the scene file");
        return r;
    }
    Result built = Guarded("content/" + relative, [&] { return Builder(world).BuildScene(text, "content/" + relative); });
    // Reached after success and failure alike, since Guarded turns exceptions into results.
    SkeletonData::ReleaseReadBuffers();
    return built;
}

SceneLoader::Result SceneLoader::LoadSceneText(World& world, std::string_view text, std::string_view fileLabel) {
    // The copy of the text lasts until BuildScene returns, which the tree needs because it points
    // into it. The label serves as the file name in messages.
    return Guarded(std::string(fileLabel), [&] { return Builder(world).BuildScene(std::string(text), std::string(fileLabel)); });
}

// The instance id becomes the root's id and the prefix of the ids below it. Duplicates are looked
// for within this load only, so telling copies apart is up to the caller; an empty id gets a
// generated one.
SceneLoader::Result SceneLoader::LoadPrefab(World& world, std::string_view prefabName, std::string_view instanceId) {
    return Guarded("content/prefabs/" + std::string(prefabName) + ".json",
                   [&] { return Builder(world).BuildPrefab(prefabName, instanceId); });
}

// Loads a copy and places it in one go. On failure it returns null with the error set, and Place
// is not called, so the world adopts nothing.
GameObject* SceneLoader::InstantiatePrefab(World& world, std::string_view prefabName, Transform* parent,
                                           std::string& error) {
    Result r = LoadPrefabCopy(world, prefabName);
    if (!r.ok()) {
        error = r.error;
        return nullptr;
    }
    return Place(world, std::move(r), parent);
}

SceneLoader::Result SceneLoader::LoadPrefabCopy(World& world, std::string_view prefabName) {
    // Ids of run-time copies are their own: "Name@N" cannot be written in a scene file.
    static unsigned s_placed = 0;
    // The count is shared by all prefabs and worlds and rises even when a load fails, so a number
    // is not given out twice: "Coin@1", then "Tree@2".
    return LoadPrefab(world, prefabName, std::string(prefabName) + "@" + std::to_string(++s_placed));
}

// Needs a successful copy with its objects still in it, because the front one is read unchecked.
// The root's address stays valid when the list is moved, as only the owning pointers change hands.
GameObject* SceneLoader::Place(World& world, Result&& copy, Transform* parent) {
    GameObject* root = copy.objects.front().get();
    if (parent) root->transform().SetParent(parent, false);
    // The copy joins the scene of its parent, or the active scene when it has none.
    world.Adopt(std::move(copy.objects), parent ? parent->gameObject().sceneHandle() : world.activeScene());
    return root;
}

}  // namespace Platform
