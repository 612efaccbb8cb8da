/*
 * Reads the project's scene, layer and persistent prefab names from JSON into lists shared by the
 * whole process, and answers lookups between names and indices. Load checks the whole file before
 * it stores anything, while Set and SetPersistentPrefabs store lists without checks. The lists
 * have no lock, and the references handed out show the new contents after the next Load or Set.
 */
#include "platform/ProjectSettings.h"

#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/JsonFile.h"

namespace Platform {

namespace {
std::vector<std::string> g_scenes;
// Starts with one layer, so index 0 has a name even before anything is loaded.
std::vector<std::string> g_layers{"Default"};
std::vector<std::string> g_persistent;
const std::string g_empty;
}  // namespace

bool ProjectSettings::Load(std::string& error) {
    const char* file = "project.json";
    std::string text;
    const std::string where = "content/" + std::string(file);
    if (!Content::ReadText(file, text, error, Content::MaxJsonBytes)) {
        // The path is put in front only when the file is there but could not be read; for an
        // absent file the reader's own message is passed on as it is.
        if (Content::Present(file)) error = where + ": " + error;
        return false;
    }
    nlohmann::json j;
    try {
        ParseJson(text, j);
    } catch (const JsonTooBig& e) {
        error = where + ": " + e.what();
        return false;
    } catch (const nlohmann::json::exception&) {
        // Syntax errors join the check below, which gives one message for bad JSON and for a top
        // level that is not an object.
        j = nlohmann::json::value_t::discarded;
    }
    if (j.is_discarded() || !j.is_object()) {
        error = where + ": not a valid JSON object";
        return false;
    }
    // Collected in locals, so a file refused halfway leaves the current settings in place.
    std::vector<std::string> scenes, layers;
    for (const char* key : {"scenes", "layers"}) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_array()) {
            error = where + ": field '" + key + "': expected a list of names";
            return false;
        }
        for (const auto& e : *it) {
            if (!e.is_string() || e.get<std::string>().empty()) {
                error = where + ": field '" + key + "': expected a list of names";
                return false;
            }
            (std::string(key) == "scenes" ? scenes : layers).push_back(e.get<std::string>());
        }
    }
    if (scenes.empty()) {
        error = where + ": field 'scenes': the scene list is empty";
        return false;
    }
    if (layers.size() > 32) {
        error = where + ": field 'layers': at most 32 layers";
        return false;
    }
    std::vector<std::string> persistent;
    // Optional, unlike the two lists above: without the key the list stays empty and replaces any
    // earlier one.
    if (auto it = j.find("persistentPrefabs"); it != j.end()) {
        if (!it->is_array()) {
            error = where + ": field 'persistentPrefabs': expected a list of prefab names";
            return false;
        }
        for (const auto& e : *it) {
            if (!e.is_string() || e.get<std::string>().empty()) {
                error = where + ": field 'persistentPrefabs': expected a list of prefab names";
                return false;
            }
            persistent.push_back(e.get<std::string>());
        }
    }
    Set(std::move(scenes), std::move(layers));
    g_persistent = std::move(persistent);
    return true;
}

void ProjectSettings::Set(std::vector<std::string> scenes, std::vector<std::string> layers) {
    g_scenes = std::move(scenes);
    g_layers = std::move(layers);
    // An empty layer list passes Load, and here it becomes the single layer "Default".
    if (g_layers.empty()) g_layers.push_back("Default");
}

const std::vector<std::string>& ProjectSettings::Scenes() { return g_scenes; }

const std::vector<std::string>& ProjectSettings::PersistentPrefabs() { return g_persistent; }

void ProjectSettings::SetPersistentPrefabs(std::vector<std::string> prefabs) { g_persistent = std::move(prefabs); }

// Exact, case-sensitive match; if a name is listed twice, the first index wins.
int ProjectSettings::SceneIndex(std::string_view name) {
    for (std::size_t i = 0; i < g_scenes.size(); ++i)
        if (g_scenes[i] == name) return static_cast<int>(i);
    return -1;
}

int ProjectSettings::LayerIndex(std::string_view name) {
    for (std::size_t i = 0; i < g_layers.size(); ++i)
        if (g_layers[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& ProjectSettings::LayerName(int index) {
    // An index out of range, such as the -1 from LayerIndex, gives a reference to a lasting empty
    // string, never a dangling one.
    if (index < 0 || static_cast<std::size_t>(index) >= g_layers.size()) return g_empty;
    return g_layers[static_cast<std::size_t>(index)];
}

}  // namespace Platform
