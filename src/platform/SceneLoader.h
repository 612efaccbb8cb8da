#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace Platform {

class World;

// Builds the objects of a scene file (content/scenes/<name>.json) or a prefab file
// (content/prefabs/<name>.json) without waking them. A broken file gives one message naming
// the file, the object and the field, and no objects at all: nothing half-built reaches the
// world. Missing art or sound is no broken file: it is logged and the load goes on.
class SceneLoader {
public:
    // Art or sound named by the file that is missing or unreadable: a placeholder stands in.
    struct MissingResource {
        std::string kind;     // "sprite", "audio clip"
        std::string path;     // content path, as the file names it
        std::string object;   // id (or name) of the object that names it
        std::string message;  // the log line: file, object, component, field and what is missing
    };
    struct Result {
        std::vector<std::unique_ptr<GameObject>> objects;  // parents before children
        std::vector<MissingResource> missing;  // each logged once per object; none when refused
        std::string error;
        bool ok() const { return error.empty(); }
    };

    static Result LoadScene(World& world, std::string_view sceneName);
    static Result LoadPrefab(World& world, std::string_view prefabName, std::string_view instanceId = {});
    // A prefab placed at run time under `parent` (or at the root), woken at once;
    // nullptr with `error` set when the file is broken.
    static GameObject* InstantiatePrefab(World& world, std::string_view prefabName, Transform* parent,
                                         std::string& error);
    // InstantiatePrefab in two halves: a run-time copy built without waking anything, then
    // placed (and woken); `Place` takes a result that is ok().
    static Result LoadPrefabCopy(World& world, std::string_view prefabName);
    static GameObject* Place(World& world, Result&& copy, Transform* parent);
    // For tests and tools: a scene given as JSON text, reported under `fileLabel`.
    static Result LoadSceneText(World& world, std::string_view text, std::string_view fileLabel);
};

}  // namespace Platform
