#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Platform {

class Engine;
class World;

// The state of the running game as JSON, for tools and scripted checks:
// {"scene", "time", "camera": {"position", "orthographicSize"}, "objects": [...], "prefs": {...}}.
nlohmann::json DumpState(World& world);
bool WriteStateDump(Engine& engine, const std::filesystem::path& file, std::string& error);

}  // namespace Platform
