#include "platform/StateDump.h"

#include <fstream>

#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

namespace Platform {

namespace {

Json Vec(Vector3 v) { return FieldCodec<Vector3>::Write(v); }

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
        camera["position"] = nullptr;
        camera["orthographicSize"] = nullptr;
    }
    out["camera"] = std::move(camera);
    Json objects = Json::array();
    for (const auto& o : world.objects()) {
        if (o->isBeingDestroyed()) continue;
        Json jo = Json::object();
        jo["id"] = ObjectKey(*o);
        jo["name"] = o->name();
        Transform& t = o->transform();
        jo["parent"] = t.parent() ? Json(ObjectKey(t.parent()->gameObject())) : Json(nullptr);
        jo["active"] = o->activeInHierarchy();
        jo["position"] = Vec(t.position());
        jo["scale"] = Vec(t.localScale());
        jo["rotation"] = Vec(t.eulerAngles());
        Json comps = Json::array();
        for (const auto& c : o->components()) {
            if (c.get() == &t) continue;
            Json jc = Json::object();
            jc["class"] = c->Type().shortName;
            jc["enabled"] = c->enabled();
            jc["fields"] = WriteFields(c->Type(), c.get());
            comps.push_back(std::move(jc));
        }
        jo["components"] = std::move(comps);
        objects.push_back(std::move(jo));
    }
    out["objects"] = std::move(objects);
    Json prefs = Json::object();
    for (const auto& e : PlayerPrefs::List())
        std::visit([&](const auto& v) { prefs[e.key] = v; }, e.value);
    out["prefs"] = std::move(prefs);
    return out;
}

bool WriteStateDump(Engine& engine, const std::filesystem::path& file, std::string& error) {
    std::ofstream outFile(file, std::ios::binary | std::ios::trunc);
    if (!outFile) {
        error = "cannot write " + file.string();
        return false;
    }
    outFile << DumpState(engine.world()).dump(2) << "\n";
    return static_cast<bool>(outFile) || (error = "cannot write " + file.string(), false);
}

}  // namespace Platform
