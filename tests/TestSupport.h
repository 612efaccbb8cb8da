#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/ProjectSettings.h"
#include "platform/SceneLoader.h"
#include "platform/ScriptRunner.h"
#include "platform/World.h"

namespace TestSupport {

// Builds a scene from text and gives it to the world as a scene of its own. Answers the
// loader's message, empty when it loaded.
inline std::string LoadInto(Platform::World& world, const std::string& text) {
    auto r = Platform::SceneLoader::LoadSceneText(world, text, "content/scenes/T.json");
    if (!r.ok()) return r.error;
    world.Adopt(std::move(r.objects), world.NewSceneHandle());
    return {};
}

// The whole file, byte for byte; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

// A WAV file of these samples: `bits` 8 (unsigned, 128 is silence) or 16 (signed), interleaved
// when there is more than one channel.
inline std::string WavOf(const std::vector<int>& samples, int rate, int channels = 1, int bits = 16) {
    const int bytesPerSample = bits / 8;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * static_cast<std::size_t>(bytesPerSample));
    std::string out;
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    u32(36 + dataSize);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * bytesPerSample));
    u16(static_cast<std::uint16_t>(channels * bytesPerSample));
    u16(static_cast<std::uint16_t>(bits));
    out += "data";
    u32(dataSize);
    for (int v : samples) {
        if (bits == 8)
            out.push_back(static_cast<char>(static_cast<std::uint8_t>(v)));
        else
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

// A WAV file of a 440 Hz tone at `amplitude` of full scale (0: silence): `bits` 8 (unsigned)
// or 16 (signed), any rate and channels.
inline std::string Wav(double seconds, int rate = 22050, int channels = 1, int bits = 16, double amplitude = 0.3) {
    const int frames = static_cast<int>(std::lround(seconds * rate));
    std::vector<int> samples;
    samples.reserve(static_cast<std::size_t>(frames * channels));
    for (int f = 0; f < frames; ++f) {
        const double s = amplitude * std::sin(2 * 3.14159265 * 440.0 * f / rate);
        const int v = bits == 8 ? static_cast<int>(128 + std::lround(s * 127)) : static_cast<int>(std::lround(s * 32767));
        for (int c = 0; c < channels; ++c) samples.push_back(v);
    }
    return WavOf(samples, rate, channels, bits);
}

// Frames for tests, in the engine's own frame order at a fixed step. On an Engine a frame is
// Engine::Frame; on a bare World it is the same steps without hooks, scene changes and
// drawing. `afterStep` runs where a step's hooks would, for a test that acts inside a frame.
inline void StepFrame(Platform::World& world, double dt = Platform::Engine::FixedStep,
                      const std::function<void(Platform::FrameStep)>& afterStep = {}) {
    Platform::Engine::StepWorld(world, dt, afterStep);
}
inline void StepFrame(Platform::Engine& engine, double dt = Platform::Engine::FixedStep) { engine.Frame(dt); }

template <class Stepped>
void StepFrames(Stepped& stepped, int frames, double dt = Platform::Engine::FixedStep) {
    for (int i = 0; i < frames; ++i) StepFrame(stepped, dt);
}

// The whole number of frames nearest `seconds`.
template <class Stepped>
void StepSeconds(Stepped& stepped, double seconds, double dt = Platform::Engine::FixedStep) {
    StepFrames(stepped, static_cast<int>(std::lround(seconds / dt)), dt);
}

// Frames until `done()` holds, checked before each frame; false when `maxSeconds` of frames
// passed without it.
template <class Stepped, class Done>
bool StepUntil(Stepped& stepped, Done&& done, double maxSeconds, double dt = Platform::Engine::FixedStep) {
    const auto frames = static_cast<int>(std::lround(maxSeconds / dt));
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        StepFrame(stepped, dt);
    }
    return done();
}

// Plays a script on an engine to its end (at most 600 frames); `eachFrame` runs before every
// frame. The runner's error, empty when the script passed.
template <class F>
std::string RunScript(Platform::Engine& engine, const std::string& text, F&& eachFrame) {
    Platform::ScriptRunner runner(engine);
    std::string error;
    if (!runner.LoadText(text, error)) return error;
    for (int frame = 0; frame < 600; ++frame) {
        Platform::ScriptRunner::Status s = runner.Advance();
        if (s == Platform::ScriptRunner::Status::Failed) return runner.error();
        if (s != Platform::ScriptRunner::Status::Running) return {};
        eachFrame();
        StepFrame(engine);
    }
    return "the script did not end";
}

inline std::string RunScript(Platform::Engine& engine, const std::string& text) {
    return RunScript(engine, text, [] {});
}

}  // namespace TestSupport
