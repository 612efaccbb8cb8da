#include "platform/SceneLoader.h"

#include <algorithm>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/AssetDatabase.h"
#include "platform/Content.h"
#include "platform/FieldCodecs.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"
#include "platform/ProjectSettings.h"
#include "platform/World.h"

namespace Platform {

namespace {

constexpr const char* ObjectKeys[] = {"id", "name", "active", "layer", "position", "rotation",
                                      "scale", "components", "children", "prefab", "overrides"};
constexpr const char* ComponentKeys[] = {"type", "id", "enabled", "fields"};
constexpr const char* OverrideKeys[] = {"name", "active", "layer", "position", "rotation", "scale", "components"};

template <std::size_t N>
bool Allowed(const std::string& key, const char* const (&keys)[N]) {
    return std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return key == k; });
}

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

    SceneLoader::Result BuildScene(const std::string& text, const std::string& file) {
        _ctx.where = {file, "", "", ""};
        Json j = Parse(text, file);
        if (!_ctx.failed()) {
            if (!j.is_object()) {
                _ctx.Fail("expected an object with an 'objects' list");
            } else {
                for (auto it = j.begin(); it != j.end(); ++it)
                    if (it.key() != "objects") return Fail("unknown key '" + it.key() + "'");
                if (!j.contains("objects") || !j.at("objects").is_array()) {
                    _ctx.Fail("expected an 'objects' list");
                } else {
                    for (const Json& o : j.at("objects")) {
                        if (_ctx.failed()) break;
                        BuildObject(o, nullptr, "", file);
                    }
                }
            }
        }
        return Finish();
    }

    SceneLoader::Result BuildPrefab(std::string_view prefab, std::string_view instanceId) {
        Json instance = Json::object();
        const Json name = std::string(prefab);
        _ctx.where = {"content/prefabs/" + std::string(prefab) + ".json", "", "", ""};
        BuildInstance(instance, name, std::string(instanceId), nullptr, "", _ctx.where.file);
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
        if (!_ctx.failed()) _ctx.ResolveReferences();
        SceneLoader::Result r;
        if (_ctx.failed()) {
            r.error = _ctx.error();
            _staged.clear();  // never woken: no lifecycle calls
        } else {
            r.objects = std::move(_staged);
            for (const auto& m : _missing) Log::Write(m.message);
            r.missing = std::move(_missing);
        }
        return r;
    }

    void NoteMissing(std::string_view kind, std::string_view path, std::string_view why) {
        for (const auto& m : _missing)
            if (m.object == _ctx.where.object && m.path == path) return;
        std::string message = _ctx.where.Describe();
        message.append(": ").append(kind).append(" '").append(path).append("' ").append(why);
        _missing.push_back({std::string(kind), std::string(path), _ctx.where.object, std::move(message)});
    }

    Json Parse(const std::string& text, const std::string& file) {
        try {
            Json j;
            ParseJson(text, j);
            return j;
        } catch (const JsonTooBig& e) {
            _ctx.where = {file, "", "", ""};
            _ctx.Fail(e.what());
            return {};
        } catch (const Json::exception& e) {  // a syntax error, or a number too big for a double
            std::string what = e.what();
            auto pos = what.find("] ");
            _ctx.where = {file, "", "", ""};
            _ctx.Fail("not valid JSON: " + (pos == std::string::npos ? what : what.substr(pos + 2)));
            return {};
        }
    }

    const Json* LoadPrefabJson(const std::string& name) {
        auto it = _prefabs.find(name);
        if (it != _prefabs.end()) return &it->second;
        std::string text, error;
        const std::string relative = "prefabs/" + name + ".json";
        if (!Content::IsSafeRelative(name) || !Content::ReadText(relative, text, error, Content::MaxJsonBytes)) {
            if (Content::IsSafeRelative(name) && Content::Present(relative)) {
                _ctx.where = {"content/" + relative, "", "", ""};
                _ctx.Fail(error);
            } else {
                _ctx.Fail("no prefab '" + name + "'");
            }
            return nullptr;
        }
        LoadLocation saved = _ctx.where;
        Json j = Parse(text, "content/prefabs/" + name + ".json");
        if (_ctx.failed()) return nullptr;
        _ctx.where = saved;
        if (!j.is_object()) {
            _ctx.where = {"content/prefabs/" + name + ".json", "", "", ""};
            _ctx.Fail("expected one object");
            return nullptr;
        }
        return &(_prefabs[name] = std::move(j));
    }

    bool ReadTransform(const Json& j, Transform& t) {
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
            if (r->is_number() && InFloatRange(r->get<double>()))
                v = {0, 0, r->get<float>()};
            else
                FieldCodec<Vector3>::Read(v, *r, _ctx);
            t.SetLocalEulerAngles(v);
        }
        if (auto s = j.find("scale"); s != j.end() && !_ctx.failed()) {
            _ctx.where.field = "scale";
            Vector3 v{1, 1, 1};
            if (s->is_number() && InFloatRange(s->get<double>()))
                v = {s->get<float>(), s->get<float>(), 1};
            else
                FieldCodec<Vector3>::Read(v, *s, _ctx);
            t.SetLocalScale(v);
        }
        if (!_ctx.failed()) _ctx.where.field = savedField;
        return !_ctx.failed();
    }

    bool ReadCommon(const Json& j, GameObject& go) {
        auto fail = [&](const char* field, std::string message) {
            FailAt(field, std::move(message));
            return false;
        };
        if (auto n = j.find("name"); n != j.end()) {
            if (!n->is_string()) return fail("name", "expected a text");
            go.SetName(n->get<std::string>());
        }
        if (auto a = j.find("active"); a != j.end()) {
            if (!a->is_boolean()) return fail("active", "expected true or false");
            go.SetActive(a->get<bool>());
        }
        if (auto l = j.find("layer"); l != j.end()) {
            int index = l->is_string() ? ProjectSettings::LayerIndex(l->get<std::string>()) : -1;
            if (index < 0) return fail("layer", "unknown layer " + l->dump());
            go.SetLayer(index);
        }
        return ReadTransform(j, go.transform());
    }

    void ReadComponents(const Json& list, GameObject& go, const std::string& prefix) {
        if (!list.is_array()) return FailAt("components", "expected a list");
        for (const Json& cj : list) {
            if (_ctx.failed()) return;
            _ctx.where.component.clear();
            _ctx.where.field.clear();
            if (!cj.is_object()) return FailAt("components", "expected an object per component");
            for (auto it = cj.begin(); it != cj.end(); ++it)
                if (!Allowed(it.key(), ComponentKeys)) return _ctx.Fail("unknown key '" + it.key() + "' of a component");
            auto typeIt = cj.find("type");
            if (typeIt == cj.end() || !typeIt->is_string()) return _ctx.Fail("a component without a 'type'");
            const std::string typeName = typeIt->get<std::string>();
            _ctx.where.component = typeName;
            const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
            if (!type || type->kind != TypeKind::Component) return _ctx.Fail("unknown component type");
            if (!type->create) return _ctx.Fail("the component type is abstract");
            if (type == TypeSlot<Transform>::info) return _ctx.Fail("the transform is given by position/rotation/scale");
            Component* c = go.AddComponent(*type);
            if (auto id = cj.find("id"); id != cj.end()) {
                if (!id->is_string()) return FailAt("id", "expected a text");
                c->SetComponentId(id->get<std::string>());
            }
            if (auto en = cj.find("enabled"); en != cj.end()) {
                if (!en->is_boolean()) return FailAt("enabled", "expected true or false");
                c->SetEnabled(en->get<bool>());
            }
            if (auto f = cj.find("fields"); f != cj.end()) {
                std::string savedPrefix = _ctx.idPrefix;
                _ctx.idPrefix = prefix;
                ReadFields(*type, c, *f, _ctx);
                _ctx.idPrefix = savedPrefix;
            }
        }
        if (!_ctx.failed()) _ctx.where.component.clear();
    }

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
    GameObject* BuildObject(const Json& j, Transform* parent, const std::string& prefix, const std::string& file,
                            bool instanceRoot = false) {
        _ctx.where = {file, "", "", ""};
        if (!j.is_object()) return _ctx.Fail("expected an object"), nullptr;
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
                return _ctx.Fail("unknown key '" + it.key() + "'"), nullptr;
            }
        std::string id;
        if (auto idIt = instanceRoot ? j.end() : j.find("id"); idIt != j.end()) {
            if (!idIt->is_string() || idIt->get<std::string>().empty() ||
                idIt->get<std::string>().find_first_of("#/@~") != std::string::npos) {
                _ctx.where.object = Label(j, prefix, instanceRoot);
                return FailAt("id", "expected a text without '#', '/', '@' or '~'"), nullptr;
            }
            id = idIt->get<std::string>();
        }
        if (auto p = j.find("prefab"); p != j.end()) return BuildInstance(j, *p, id, parent, prefix, file);
        if (j.contains("overrides")) return _ctx.Fail("'overrides' belong to a prefab instance"), nullptr;

        std::string name = id.empty() ? std::string("Object") : id;
        if (auto n = j.find("name"); n != j.end() && n->is_string()) name = n->get<std::string>();
        const std::string fullId = id.empty() ? "" : prefix + id;
        _ctx.where.object = fullId.empty() ? name : fullId;
        GameObject* go = NewObject(fullId, name, parent);
        if (!go || !ReadCommon(j, *go)) return nullptr;
        if (auto comps = j.find("components"); comps != j.end()) ReadComponents(*comps, *go, prefix);
        if (_ctx.failed()) return nullptr;
        if (auto children = j.find("children"); children != j.end()) {
            if (!children->is_array()) return FailAt("children", "expected a list"), nullptr;
            for (const Json& c : *children) {
                if (!BuildObject(c, &go->transform(), prefix, file)) return nullptr;
            }
        }
        return go;
    }

    GameObject* BuildInstance(const Json& j, const Json& prefabName, std::string id, Transform* parent,
                              const std::string& prefix, const std::string& file) {
        if (!prefabName.is_string()) return FailAt("prefab", "expected a prefab name"), nullptr;
        const std::string name = prefabName.get<std::string>();
        _ctx.where.object = id.empty() ? name : prefix + id;
        if (std::find(_prefabStack.begin(), _prefabStack.end(), name) != _prefabStack.end()) {
            std::string chain;
            for (const auto& p : _prefabStack) chain += p + " -> ";
            return _ctx.Fail("prefab '" + name + "' includes itself (" + chain + name + ")"), nullptr;
        }
        if (j.contains("components") || j.contains("children"))
            return _ctx.Fail("a prefab instance changes its objects through 'overrides'"), nullptr;
        const Json* prefab = LoadPrefabJson(name);
        if (!prefab) return nullptr;
        if (id.empty()) id = name + "~" + std::to_string(++_anonymousInstances);
        const std::string instanceId = prefix + id;
        const std::string innerPrefix = instanceId + "/";
        const std::string prefabFile = "content/prefabs/" + name + ".json";

        // The prefab's root becomes the instance: its own id is replaced by the instance id.
        std::string rootLocalId;
        if (auto rid = prefab->find("id"); rid != prefab->end() && rid->is_string()) rootLocalId = rid->get<std::string>();
        _prefabStack.push_back(name);
        GameObject* go = BuildObject(*prefab, parent, innerPrefix, prefabFile, true);
        _prefabStack.pop_back();
        if (!go) return nullptr;
        // Register the root under the instance id.
        if (_byId.count(instanceId)) return _ctx.Fail("duplicate object id '" + instanceId + "'"), nullptr;
        go->SetSceneId(instanceId);
        _byId[instanceId] = go;
        // Inside the prefab its root keeps its own name too.
        if (!rootLocalId.empty()) _byId[innerPrefix + rootLocalId] = go;

        _ctx.where = {file, instanceId, "", ""};
        if (!j.contains("name")) {
            auto n = prefab->find("name");
            go->SetName(n != prefab->end() && n->is_string() ? n->get<std::string>() : name);
        }
        if (!ReadCommon(j, *go)) return nullptr;
        if (auto o = j.find("overrides"); o != j.end()) {
            if (!o->is_object()) return FailAt("overrides", "expected an object"), nullptr;
            for (auto it = o->begin(); it != o->end(); ++it) {
                const std::string targetId = it.key().empty() ? instanceId : innerPrefix + it.key();
                _ctx.where = {file, targetId, "", ""};
                GameObject* target = FindObject(targetId);
                if (!target || !target->transform().IsChildOf(go->transform()))
                    return _ctx.Fail("no object '" + it.key() + "' in prefab '" + name + "'"), nullptr;
                if (!ApplyOverride(it.value(), *target, prefix)) return nullptr;
            }
        }
        return go;
    }

    bool ApplyOverride(const Json& o, GameObject& target, const std::string& prefix) {
        if (!o.is_object()) return _ctx.Fail("expected an object of overrides"), false;
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!Allowed(it.key(), OverrideKeys)) return _ctx.Fail("unknown key '" + it.key() + "' of an override"), false;
        if (!ReadCommon(o, target)) return false;
        auto comps = o.find("components");
        if (comps == o.end()) return true;
        if (!comps->is_object()) return FailAt("components", "expected an object keyed by component"), false;
        for (auto it = comps->begin(); it != comps->end(); ++it) {
            _ctx.where.component = it.key();
            Component* c = nullptr;
            for (const auto& comp : target.components())
                if (comp->componentId() == it.key() || comp->Type().name == it.key() ||
                    comp->Type().shortName == it.key()) {
                    c = comp.get();
                    break;
                }
            if (!c || c == &target.transform()) return _ctx.Fail("no such component on the object"), false;
            // Beside the fields, "enabled" is the component's own switch, never a field.
            const Json* fields = &it.value();
            Json rest;
            if (auto en = fields->is_object() ? fields->find("enabled") : fields->end(); en != fields->end()) {
                if (!en->is_boolean()) return FailAt("enabled", "expected true or false"), false;
                c->SetEnabled(en->get<bool>());
                rest = *fields;
                rest.erase("enabled");
                fields = &rest;
            }
            // Values given at the instance name objects of the scene around it.
            std::string savedPrefix = _ctx.idPrefix;
            _ctx.idPrefix = prefix;
            ReadFields(c->Type(), c, *fields, _ctx);
            _ctx.idPrefix = savedPrefix;
            if (_ctx.failed()) return false;
        }
        _ctx.where.component.clear();
        return true;
    }

    static std::string Label(const Json& j, const std::string& prefix, bool instanceRoot = false) {
        if (!instanceRoot && j.contains("id") && j["id"].is_string()) return prefix + j["id"].get<std::string>();
        if (j.contains("name") && j["name"].is_string()) return j["name"].get<std::string>();
        return "?";
    }

    World& _world;
    LoadContext _ctx;
    std::vector<std::unique_ptr<GameObject>> _staged;
    std::unordered_map<std::string, GameObject*> _byId;
    std::unordered_map<std::string, Json> _prefabs;
    std::vector<std::string> _prefabStack;
    int _anonymousInstances = 0;
    int _depth = 0;
    static constexpr int MaxDepth = 256;
    std::vector<SceneLoader::MissingResource> _missing;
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
        SceneLoader::Result r;
        r.error = file + ": cannot be read (" + e.what() + ")";
        return r;
    }
}

SceneLoader::Result SceneLoader::LoadScene(World& world, std::string_view sceneName) {
    const std::string relative = "scenes/" + std::string(sceneName) + ".json";
    std::string text, error;
    if (!Content::IsSafeRelative(sceneName) || !Content::ReadText(relative, text, error, Content::MaxJsonBytes)) {
        Result r;
        r.error = "content/" + relative + ": " +
                  (Content::IsSafeRelative(sceneName) && Content::Present(relative) ? error : "cannot read the scene file");
        return r;
    }
    return Guarded("content/" + relative, [&] { return Builder(world).BuildScene(text, "content/" + relative); });
}

SceneLoader::Result SceneLoader::LoadSceneText(World& world, std::string_view text, std::string_view fileLabel) {
    return Guarded(std::string(fileLabel), [&] { return Builder(world).BuildScene(std::string(text), std::string(fileLabel)); });
}

SceneLoader::Result SceneLoader::LoadPrefab(World& world, std::string_view prefabName, std::string_view instanceId) {
    return Guarded("content/prefabs/" + std::string(prefabName) + ".json",
                   [&] { return Builder(world).BuildPrefab(prefabName, instanceId); });
}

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
    return LoadPrefab(world, prefabName, std::string(prefabName) + "@" + std::to_string(++s_placed));
}

GameObject* SceneLoader::Place(World& world, Result&& copy, Transform* parent) {
    GameObject* root = copy.objects.front().get();
    if (parent) root->transform().SetParent(parent, false);
    world.Adopt(std::move(copy.objects), parent ? parent->gameObject().sceneHandle() : world.activeScene());
    return root;
}

}  // namespace Platform
