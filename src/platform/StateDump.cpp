/*
 * Takes a JSON snapshot of the running game: scene, time, main camera, the world's objects with
 * their components, and the player prefs. DumpState walks the world and lets each component add
 * its own values through a JsonLiveWriter, and WriteStateDump saves the result to a file.
 */
#include "platform/StateDump.h"

#include <fstream>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/LiveState.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

namespace Platform {

namespace {

Json Vec(Vector3 v) { return FieldCodec<Vector3>::Write(v); }

// Writes into the innermost open list, or into the root object when none is open. Keys are dropped
// inside a list: BeginList("a"), Number("x", 1), Number("y", 2), EndList gives "a": [1, 2].
class JsonLiveWriter final : public LiveStateWriter {
public:
    explicit JsonLiveWriter(Json& root) : _root(root) {}

    void Bool(std::string_view key, bool value) override { Put(key, Json(value)); }
    void Number(std::string_view key, double value) override { Put(key, Json(value)); }
    void Text(std::string_view key, std::string_view value) override { Put(key, Json(std::string(value))); }
    void Null(std::string_view key) override { Put(key, Json(nullptr)); }
    void Vector(std::string_view key, Vector3 value) override { Put(key, Vec(value)); }
    void BeginList(std::string_view key) override {
        Put(key, Json::array());
        Json& top = Top();
        // Points at the array now stored in its parent, so it has to come after Put. The pointer
        // stays good because writes go only to the innermost list, and a parent does not grow
        // until that list is closed.
        _open.push_back(top.is_array() ? &top.back() : &top[std::string(key)]);
    }
    void EndList() override {
        // An EndList with no list open is ignored.
        if (!_open.empty()) _open.pop_back();
    }

private:
    Json& Top() { return _open.empty() ? _root : *_open.back(); }
    void Put(std::string_view key, Json value) {
        Json& top = Top();
        if (top.is_array())
            top.push_back(std::move(value));
        else
            top[std::string(key)] = std::move(value);
    }

    Json& _root;
    std::vector<Json*> _open;
};

}  // namespace

Json DumpState(World& world) {
    Json out = Json::object();
    out["scene"] = SceneManager::ActiveSceneName();
    out["time"] = Time::time();
    Json camera = Json::object();
    if (Camera* cam = Camera::main()) {
        camera["position"] = Vec(cam->transform().position());
        camera["orthographicSize"] = FloatJson(cam->orthographicSize);
    } else {
        // Without a main camera both keys are still written, as null, so a reader finds the same
        // shape every time.
        camera["position"] = nullptr;
        camera["orthographicSize"] = nullptr;
    }
    out["camera"] = std::move(camera);
    Json objects = Json::array();
    for (const auto& o : world.objects()) {
        // Objects already marked for destruction can still be in the world's list.
        if (o->isBeingDestroyed()) continue;
        Json jo = Json::object();
        jo["id"] = ObjectKey(*o);
        jo["name"] = o->name();
        Transform& t = o->transform();
        // Made by ObjectKey just like id, so a reader can rebuild the hierarchy by matching the
        // two; null marks an object without a parent.
        jo["parent"] = t.parent() ? Json(ObjectKey(t.parent()->gameObject())) : Json(nullptr);
        jo["active"] = o->activeInHierarchy();
        jo["position"] = Vec(t.position());
        jo["scale"] = Vec(t.localScale());
        jo["rotation"] = Vec(t.eulerAngles());
        Json comps = Json::array();
        for (const auto& c : o->components()) {
            // The transform is one of the components, but its values are already on the object
            // itself.
            if (c.get() == &t) continue;
            Json jc = Json::object();
            jc["class"] = c->Type().shortName;
            jc["enabled"] = c->enabled();
            jc["fields"] = WriteFields(c->Type(), c.get());
            Json live = Json::object();
            // The writer holds a reference to live, so live may be moved away only after DumpLive
            // has returned. A component that writes nothing gets no "live" key.
            JsonLiveWriter writer(live);
            c->DumpLive(writer);
            if (!live.empty()) jc["live"] = std::move(live);
            comps.push_back(std::move(jc));
        }
        jo["components"] = std::move(comps);
        objects.push_back(std::move(jo));
    }
    out["objects"] = std::move(objects);
    Json prefs = Json::object();
    // Visiting the variant stores each pref under the JSON type of the value it holds, not as
    // text.
    for (const auto& e : PlayerPrefs::List())
        std::visit([&](const auto& v) { prefs[e.key] = v; }, e.value);
    out["prefs"] = std::move(prefs);
    return out;
}

bool WriteStateDump(Engine& engine, const std::filesystem::path& file, std::string& error) {
    // Opened before the dump is built, so a path that cannot be written fails without walking the
    // world. Truncating drops whatever an earlier dump left there.
    std::ofstream outFile(file, std::ios::binary | std::ios::trunc);
    if (!outFile) {
        error = "cannot write " + file.string();
        return false;
    }
    outFile << DumpState(engine.world()).dump(2) << "\n";
    // The comma expression runs only when the stream has failed: it sets error, then yields false.
    return static_cast<bool>(outFile) || (error = "cannot write " + file.string(), false);
}

}  // namespace Platform
