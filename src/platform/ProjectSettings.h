#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// content/project.json: the ordered scene list (index 0 is the boot scene) and the named
// layers (at most 32) that objects and layer masks use.
class ProjectSettings {
public:
    static bool Load(std::string& error);
    static void Set(std::vector<std::string> scenes, std::vector<std::string> layers);
    static const std::vector<std::string>& Scenes();
    static int SceneIndex(std::string_view name);  // -1 when not in the list
    static int LayerIndex(std::string_view name);  // -1 when unknown
    static const std::string& LayerName(int index);
};

}  // namespace Platform
