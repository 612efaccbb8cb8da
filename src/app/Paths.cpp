/*
 * Finds the folder for the player's data and the folder the game's content is read from. The
 * Choose functions and ContentRootCandidates hold the rules and get the environment, the SDL
 * folder and the file check as arguments; the Default functions feed them the real values of this
 * process.
 */
#include "app/Paths.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace App {

DataConvention PlatformDataConvention() {
#if (defined(__linux__) && !defined(__ANDROID__)) || defined(__FreeBSD__) || defined(__NetBSD__) || \
    defined(__OpenBSD__) || defined(__DragonFly__)
    return DataConvention::Xdg;
#else
    return DataConvention::PrefPath;
#endif
}

std::filesystem::path ChooseDataDir(DataConvention convention, std::string_view xdgDataHome, std::string_view home,
                                    const std::function<std::filesystem::path()>& prefPath) {
    if (convention == DataConvention::Xdg) {
        // Relative values are to be ignored.
        const std::filesystem::path xdg(xdgDataHome);
        // An unset variable arrives as an empty string, which is not an absolute path, so unset
        // and relative values take the same way on to the next choice.
        if (xdg.is_absolute()) return xdg / "pipit";
        const std::filesystem::path homeDir(home);
        if (homeDir.is_absolute()) return homeDir / ".local" / "share" / "pipit";
    }
    // Reached with the PrefPath convention, or under Xdg when neither variable is absolute. The
    // loop below keeps the last character, so a lone "/" stays the root, and an empty path falls
    // through to the check for an absolute one.
    std::string pref = prefPath().string();
    // SDL ends the path with a separator.
    while (pref.size() > 1 && (pref.back() == '/' || pref.back() == '\\')) pref.pop_back();
    std::filesystem::path dir(pref);
    return dir.is_absolute() ? dir : std::filesystem::path();
}

std::filesystem::path DefaultDataDir() {
    auto env = [](const char* name) {
        const char* v = std::getenv(name);
        // getenv returns null for an unset name, and a string_view must not be built from null.
        return std::string_view(v ? v : "");
    };
    return ChooseDataDir(PlatformDataConvention(), env("XDG_DATA_HOME"), env("HOME"), [] {
        std::filesystem::path path;
        // SDL hands over a string that the caller must free, so it is copied into the path first.
        // On null the path stays empty.
        if (char* pref = SDL_GetPrefPath("pipit", "pipit")) {
            path = pref;
            SDL_free(pref);
        }
        return path;
    });
}

std::vector<std::filesystem::path> ContentRootCandidates(const std::optional<std::filesystem::path>& exeDir,
                                                         const std::filesystem::path& sourceContent) {
    if (!exeDir) return {"content"};
    // With the executable in /usr/bin the first candidate is /usr/share/pipit/content;
    // lexically_normal folds the ".." away by text alone, without looking at the disk.
    return {(*exeDir / ".." / "share" / "pipit" / "content").lexically_normal(), *exeDir / "content", sourceContent};
}

std::filesystem::path ChooseContentRoot(const std::vector<std::filesystem::path>& candidates,
                                        const std::function<bool(const std::filesystem::path&)>& hasProject) {
    for (const auto& root : candidates)
        if (hasProject(root)) return root;
    // An empty list gives an empty path, since back() on it would be undefined.
    return candidates.empty() ? std::filesystem::path() : candidates.back();
}

std::filesystem::path DefaultContentDir() {
    std::optional<std::filesystem::path> exeDir;
    const char* relative = std::getenv("PIPIT_RELATIVE_CONTENT");
    // Just the value "1" switches the lookup off. If SDL knows no base path, exeDir stays empty
    // too and the relative root is used.
    if (!(relative && std::string_view(relative) == "1")) {
        if (char* base = SDL_GetBasePath()) {
            exeDir = std::filesystem::path(base);
            SDL_free(base);
        }
    }
    // Through SDL's file layer, which is the only one that sees into a phone's app bundle.
    return ChooseContentRoot(ContentRootCandidates(exeDir, PIPIT_SOURCE_CONTENT), [](const std::filesystem::path& root) {
        // Being able to open the file is the whole test: nothing is read from it, and the handle
        // is closed at once.
        SDL_RWops* rw = SDL_RWFromFile((root / "project.json").string().c_str(), "rb");
        if (rw) SDL_RWclose(rw);
        return rw != nullptr;
    });
}

}  // namespace App
