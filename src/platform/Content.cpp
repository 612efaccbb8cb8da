#include "platform/Content.h"

#include <SDL.h>

namespace Platform {

namespace {
std::filesystem::path g_root = PIPIT_SOURCE_CONTENT;
}

void Content::SetRoot(std::filesystem::path root) { g_root = std::move(root); }
const std::filesystem::path& Content::Root() { return g_root; }
std::filesystem::path Content::PathOf(std::string_view relative) { return g_root / std::filesystem::path(relative); }

bool Content::IsSafeRelative(std::string_view relative) {
    if (relative.empty()) return false;
    std::filesystem::path p(relative);
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

bool Content::Exists(std::string_view relative) {
    std::error_code ec;
    return IsSafeRelative(relative) && std::filesystem::is_regular_file(PathOf(relative), ec);
}

bool Content::ReadText(std::string_view relative, std::string& out, std::string& error) {
    if (!IsSafeRelative(relative)) {
        error = "content path '" + std::string(relative) + "' leaves the content folder";
        return false;
    }
    return ReadFile(PathOf(relative), out, error);
}

bool Content::ReadFile(const std::filesystem::path& file, std::string& out, std::string& error) {
    const std::string path = file.string();
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = "cannot open " + path + ": " + SDL_GetError();
        return false;
    }
    Sint64 size = SDL_RWsize(rw);
    out.clear();
    // A folder reads as an absurd size; no content file is anywhere near this.
    constexpr Sint64 MaxContentFile = Sint64{256} << 20;
    if (size < 0 || size > MaxContentFile) {
        SDL_RWclose(rw);
        error = "cannot read " + path + ": not a readable file";
        return false;
    }
    if (size > 0) {
        out.resize(static_cast<std::size_t>(size));
        std::size_t got = SDL_RWread(rw, out.data(), 1, out.size());
        out.resize(got);
    }
    SDL_RWclose(rw);
    return true;
}

}  // namespace Platform
