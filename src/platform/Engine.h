#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/DrawPacer.h"
#include "platform/Event.h"

namespace Platform {

class World;
class SceneManager;
class RenderSystem;
class ScriptRunner;

struct EngineOptions {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::filesystem::path settingsFile;
    std::filesystem::path scriptFile;
    std::optional<std::uint64_t> seed;
    std::string scene;  // empty: build index 0
    bool nullRenderer = false;  // benchmarks: build draw lists, submit nothing
};

// Why a start failed, said by the step that found it.
enum class StartFailure {
    None,
    Usage,           // the options ask for something the content does not have (an unknown scene)
    NoDisplay,       // no display, or nothing to draw on
    BrokenContent,   // project, scene or prefab files
    BrokenSettings,  // the publisher settings
    BrokenScript,    // the --script file
};

// Process exit codes, in one place: 0 done, 1 a script failed, 2 bad options, 3 no display,
// 4 broken content or settings.
inline constexpr int ExitScriptFailed = 1;
int ExitCodeOf(StartFailure failure);

// The fixed steps of a frame, in order. Services that are not components (tweens,
// physics, input actions, UI events) hook into their step.
enum class FrameStep {
    Input,
    UIEvents,
    FirstFrame,
    Update,
    Routines,
    Tweens,
    Physics,
    Late,
    Destroy,
    SceneChange,
    Draw,
    Count
};

class FrameHook {
public:
    virtual ~FrameHook() = default;
    virtual void Step() = 0;
};

class Engine {
public:
    static constexpr double FixedStep = 1.0 / 60.0;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // The whole application: set-up, the loop, shutdown. Returns the process exit code.
    int Run(const EngineOptions& options);

    // Pieces of Run, for tests and benchmarks. A start that fails does so before the
    // persistent prefabs wake, so it reports no analytics event and changes no preference
    // they keep.
    bool Init(const EngineOptions& options, std::string& error, StartFailure& failure);
    bool Init(const EngineOptions& options, std::string& error);
    // Turns SDL's queued events into input and lifecycle changes; the loops call it before
    // each frame.
    void PumpEvents();
    void Frame(double realDelta);
    // Frame's steps up to its destroy step on a world without an engine: no hooks, scene
    // changes or drawing. `afterStep`, when set, runs where each step's hooks would.
    static void StepWorld(World& world, double realDelta, const std::function<void(FrameStep)>& afterStep = {});
    void Shutdown();

    World& world() { return *_world; }
    SceneManager& scenes() { return *_scenes; }
    RenderSystem& render() { return *_render; }
    const EngineOptions& options() const { return _options; }

    void AddHook(FrameStep step, FrameHook* hook);
    void RemoveHook(FrameStep step, FrameHook* hook);

    // True while the app is in the background: no frames run, sound is off.
    bool paused() const { return _paused; }
    void SetPaused(bool paused);
    Event<bool> ApplicationPaused;
    Event<> ApplicationQuitting;

    void Quit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

private:
    void OnLowMemory();
    void RunHooks(FrameStep step);
    int RunWindowed();
#if defined(__EMSCRIPTEN__)
    int RunInPage(const EngineOptions& options);
    static void PageFrame(void*);
#endif
    int RunHeadless();

    EngineOptions _options;
    std::unique_ptr<World> _world;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<RenderSystem> _render;
    std::unique_ptr<ScriptRunner> _script;
    std::array<std::vector<FrameHook*>, static_cast<std::size_t>(FrameStep::Count)> _hooks;
    bool _paused = false;
    bool _quitRequested = false;
    bool _sawFocus = false;
    bool _initialised = false;
    bool _sdlInitialised = false;
    DrawPacer _pacer;
};

}  // namespace Platform
