#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

// Read-only game content (scenes, assets, art, sounds), read through SDL_RWops so the same
// code reads from an app bundle on a phone. Paths are relative to the content root.
class Content {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static std::filesystem::path PathOf(std::string_view relative);
    // False with `error` set ("cannot open content/scenes/X.json: ...") when unreadable.
    static bool ReadText(std::string_view relative, std::string& out, std::string& error);
    static bool Exists(std::string_view relative);
    // Any file by path, through SDL_RWops as well (settings given on the command line).
    static bool ReadFile(const std::filesystem::path& path, std::string& out, std::string& error);
    // Rejects absolute paths and ".." so content ids cannot point outside the root.
    static bool IsSafeRelative(std::string_view relative);
};

}  // namespace Platform
