#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/ProjectSettings.h"

namespace TestSupport {

// A temporary folder removed at the end of the test.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        _path = std::filesystem::temp_directory_path() /
                ("pipit-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& path() const { return _path; }
    void Write(const std::string& relative, const std::string& text) const {
        auto p = _path / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

private:
    std::filesystem::path _path;
};

// A content root of its own for a test, with a project file.
class TempContent : public TempDir {
public:
    TempContent() {
        Write("project.json", R"({"scenes": ["Main", "Other"], "layers": ["Default", "Blocking", "Player"]})");
        _previous = Platform::Content::Root();
        Platform::Content::SetRoot(path());
        std::string error;
        Platform::ProjectSettings::Load(error);
    }
    ~TempContent() { Platform::Content::SetRoot(_previous); }

    // An engine on this content: headless, drawing nothing, seeded, its data in data/.
    Platform::EngineOptions HeadlessOptions() const {
        Platform::EngineOptions o;
        o.headless = true;
        o.nullRenderer = true;
        o.dataDir = path() / "data";
        o.contentDir = path();
        o.settingsFile = path() / "settings.json";
        o.seed = 1;
        return o;
    }

private:
    std::filesystem::path _previous;
};

}  // namespace TestSupport
