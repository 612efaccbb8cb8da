#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// content/project.json: the ordered scene list (index 0 is the boot scene) and the named
// layers (at most 32) that objects and layer masks use, and the persistent prefabs.
class ProjectSettings {
public:
    static bool Load(std::string& error);
    static void Set(std::vector<std::string> scenes, std::vector<std::string> layers);
    static const std::vector<std::string>& Scenes();
    // Prefabs made once at start-up, before the first scene, that survive every scene load
    // (optional "persistentPrefabs"): what must exist before any scene's components run.
    static const std::vector<std::string>& PersistentPrefabs();
    static void SetPersistentPrefabs(std::vector<std::string> prefabs);
    static int SceneIndex(std::string_view name);  // -1 when not in the list
    static int LayerIndex(std::string_view name);  // -1 when unknown
    static const std::string& LayerName(int index);
};

}  // namespace Platform
