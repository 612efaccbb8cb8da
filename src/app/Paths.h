#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace App {

// How a platform says where an app keeps its data.
enum class DataConvention {
    Xdg,       // Linux and BSD desktops: $XDG_DATA_HOME, else ~/.local/share
    PrefPath,  // everywhere else: the folder SDL_GetPrefPath gives (on a phone, the app's own)
};
DataConvention PlatformDataConvention();

// The data folder: "pipit" under an absolute $XDG_DATA_HOME, else under an absolute
// $HOME/.local/share, else the pref path. `prefPath` is asked only when needed (SDL creates the
// folder it names) and gives an empty path when the system has none. Empty when there is no
// absolute place at all: a relative folder would move with the working directory.
std::filesystem::path ChooseDataDir(DataConvention convention, std::string_view xdgDataHome, std::string_view home,
                                    const std::function<std::filesystem::path()>& prefPath);
// The same for this process and platform; empty when there is none.
std::filesystem::path DefaultDataDir();
// What the game and `pipit prefs` say when DefaultDataDir is empty.
inline constexpr const char* NoDataDirMessage = "the system names no folder for the game's data: give --data-dir DIR";

// Content roots in the order they are tried: the installed layout (<exe dir>/../share/pipit/content),
// beside the executable, the checkout's. With no executable folder known (an app bundle on a
// phone) only the relative root "content", which SDL's file layer reads from the bundle.
std::vector<std::filesystem::path> ContentRootCandidates(const std::optional<std::filesystem::path>& exeDir,
                                                         const std::filesystem::path& sourceContent);
// The first candidate holding a project.json; the last one when none does, so the error that
// follows names a path.
std::filesystem::path ChooseContentRoot(const std::vector<std::filesystem::path>& candidates,
                                        const std::function<bool(const std::filesystem::path&)>& hasProject);
// The same for this executable. PIPIT_RELATIVE_CONTENT=1 in the environment acts as if the
// executable's folder were unknown, so a desktop run takes the phone's path.
std::filesystem::path DefaultContentDir();

}  // namespace App
