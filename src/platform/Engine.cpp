#include "platform/Engine.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <emscripten/html5.h>

#include <nlohmann/json.hpp>
#endif

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <vector>

#include "platform/Application.h"
#include "platform/BrowserStorage.h"
#include "platform/Content.h"
#include "platform/InputDevices.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProjectSettings.h"
#include "platform/PublisherSettings.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/StateDump.h"
#include "platform/ScriptRunner.h"
#include "platform/inputactions/InputActions.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ads/AdvertisingSdk.h"
#include "platform/ads/SimulatedAdvertisingSdk.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSystem.h"
#include "platform/followcamera/VirtualCamera.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Font.h"
#include "platform/ui/UIEventSystem.h"

namespace Platform {

namespace {

Engine* g_engine = nullptr;
volatile std::sig_atomic_t g_interrupted = 0;

void OnSignal(int) { g_interrupted = 1; }

// How many fingers SDL holds on the device, this one included; -1 for a device SDL does not
// know (events pushed by tests and scripts), where only our own table can tell.
int SystemFingersDown(SDL_TouchID device) {
    for (int i = 0, n = SDL_GetNumTouchDevices(); i < n; ++i)
        if (SDL_GetTouchDevice(i) == device) return SDL_GetNumTouchFingers(device);
    return -1;
}

// Mouse positions arrive in window coordinates; the game works in drawable pixels.
void FeedMouse(PointerEvent::Kind kind, int x, int y) {
    PointerEvent p;
    p.kind = kind;
    p.device = PointerEvent::Device::Mouse;
    p.position = Screen::WindowToDrawable({static_cast<float>(x), static_cast<float>(y)});
    InputDevices::Feed(p);
}

}  // namespace

Engine::Engine() { g_engine = this; }

Engine::~Engine() {
    Shutdown();
    if (g_engine == this) g_engine = nullptr;
}

Engine* Engine::Current() { return g_engine; }

int ExitCodeOf(StartFailure failure) {
    switch (failure) {
        case StartFailure::None:
            return 0;
        case StartFailure::BrokenScript:
            return ExitScriptFailed;
        case StartFailure::Usage:
            return 2;
        case StartFailure::NoDisplay:
            return 3;
        case StartFailure::BrokenContent:
        case StartFailure::BrokenSettings:
            return 4;
    }
    return 4;
}

bool Engine::Init(const EngineOptions& options, std::string& error) {
    StartFailure failure = StartFailure::None;
    return Init(options, error, failure);
}

bool Engine::Init(const EngineOptions& options, std::string& error, StartFailure& failure) {
    auto fail = [&failure](StartFailure kind) {
        failure = kind;
        return false;
    };
    failure = StartFailure::None;
#if defined(__GLIBC__)
    // Rasters, textures and parse buffers are mapped apart and given back whole when freed;
    // glibc's own threshold would grow to them and leave their holes in the heap.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
    _options = options;
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    Log::Open(options.dataDir);
    Content::SetRoot(options.contentDir);
    if (!PublisherSettings::Load(options.settingsFile, error)) return fail(StartFailure::BrokenSettings);
    if (!ProjectSettings::Load(error)) return fail(StartFailure::BrokenContent);
    AnalyticsClient::Config analytics;
    if (!AnalyticsClient::ConfigFromSettings(options.dataDir, analytics, error))
        return fail(StartFailure::BrokenSettings);
    SimulatedAdvertisingSdk::Config ads;
    if (!SimulatedAdvertisingSdk::ConfigFromSettings(ads, error)) return fail(StartFailure::BrokenSettings);
    std::string scene = options.scene.empty() ? ProjectSettings::Scenes().front() : options.scene;
    if (ProjectSettings::SceneIndex(scene) < 0) {
        error = "no scene '" + scene + "' in the scene list; the scenes are";
        const char* separator = ": ";
        for (const std::string& name : ProjectSettings::Scenes()) {
            error += separator + name;
            separator = ", ";
        }
        return fail(StartFailure::Usage);
    }
    PlayerPrefs::Open(options.dataDir);  // logs why when it falls back to memory
    Random::Seed(options.seed ? *options.seed
                              : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Time::Reset();
    InputDevices::Reset();
    Application::SetOpenURLEnabled(!options.headless);  // a test run opens no browser

    // One finger must never arrive twice, once as a touch and once as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // kept off only while in front, below
    // A phone: landscape either way up, and the back key comes to the game instead of closing it.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    Uint32 subsystems = SDL_INIT_EVENTS | SDL_INIT_TIMER;
    if (!options.headless && !options.nullRenderer) subsystems |= SDL_INIT_VIDEO;
#if defined(__linux__) && !defined(__ANDROID__)
    // Probing for a display that is not there makes the system libraries print their own
    // complaints; with none named there is nothing to probe.
    if ((subsystems & SDL_INIT_VIDEO) && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display available (no X11 or Wayland display found)";
        return fail(StartFailure::NoDisplay);
    }
#endif
    if (SDL_Init(subsystems) != 0) {
        error = std::string("no display available (") + SDL_GetError() + ")";
        return fail(StartFailure::NoDisplay);
    }
    _sdlInitialised = true;
    AudioDevice::Open(options.headless || options.nullRenderer);  // silent, with a log line, if none opens
    if (subsystems & SDL_INIT_VIDEO) {
        // With no display SDL falls back to drivers that draw nowhere; a window there is
        // only wanted when asked for by name (tests, CI).
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        std::string name = driver ? driver : "";
        if ((name == "offscreen" || name == "dummy") && !(asked && name == asked)) {
            error = "no display available (no X11 or Wayland display found)";
            return fail(StartFailure::NoDisplay);
        }
    }

    _render = std::make_unique<RenderSystem>();
    bool rendered;
    if (options.nullRenderer)
        rendered = (_render->InitNull(options.width, options.height), true);
    else if (options.headless)
        rendered = _render->InitHeadless(options.width, options.height, error);
    else
        rendered = _render->InitWindow("Pipit", options.width, options.height, error);
    if (!rendered) {
        if (!options.headless) error = "no display available (" + error + ")";
        return fail(StartFailure::NoDisplay);
    }

    _world = std::make_unique<World>();
    _scenes = std::make_unique<SceneManager>(*_world);

    if (!options.scriptFile.empty()) {
        _script = std::make_unique<ScriptRunner>(*this);
        if (!_script->Load(options.scriptFile, error)) return fail(StartFailure::BrokenScript);
    }

    // Everything that can refuse the start is checked before the persistent prefabs wake:
    // they report the run's first analytics event. Built here, nothing wakes yet.
    std::vector<SceneLoader::Result> persistent;
    for (const std::string& prefab : ProjectSettings::PersistentPrefabs()) {
        persistent.push_back(SceneLoader::LoadPrefabCopy(*_world, prefab));
        if (!persistent.back().ok()) {
            error = persistent.back().error;
            return fail(StartFailure::BrokenContent);
        }
    }
    if (!_scenes->Stage(scene, error)) return fail(StartFailure::BrokenContent);

    AnalyticsClient::Open(analytics);  // as the store: logs why when nothing is kept
    AdvertisingSdk::Install(std::make_unique<SimulatedAdvertisingSdk>(std::move(ads)));
    AdvertisingSdk::CheckPublisherIds();
    // Made before the first scene whichever scene the run starts in, so what they hold
    // exists before any scene's components run.
    for (SceneLoader::Result& copy : persistent)
        _world->DontDestroyOnLoad(SceneLoader::Place(*_world, std::move(copy), nullptr));
    _scenes->ActivateStaged();
    _initialised = true;
    if (!_paused) SDL_DisableScreenSaver();
    Log::Write("Started in scene " + scene);
    return true;
}

void Engine::AddHook(FrameStep step, FrameHook* hook) { _hooks[static_cast<std::size_t>(step)].push_back(hook); }

void Engine::RemoveHook(FrameStep step, FrameHook* hook) {
    auto& list = _hooks[static_cast<std::size_t>(step)];
    std::replace(list.begin(), list.end(), hook, static_cast<FrameHook*>(nullptr));
}

void Engine::RunHooks(FrameStep step) {
    auto& list = _hooks[static_cast<std::size_t>(step)];
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]) list[i]->Step();
}

namespace {

// The world's part of a frame, in order; `after` runs where each step's hooks go.
template <class After>
void WorldSteps(World& world, double realDelta, After&& after) {
    Time::BeginFrame(realDelta);
    world.BeginFrame();
    InputDevices::BeginFrame();
    InputSystem::Step();
    after(FrameStep::Input);
    // After the input actions, so gameplay has seen this frame's presses before any button.
    if (auto* ui = world.FindService<UIEventSystem>()) ui->Step();
    after(FrameStep::UIEvents);
    world.RunStarts();
    after(FrameStep::FirstFrame);
    world.RunUpdates();
    after(FrameStep::Update);
    world.RunRoutinesAndInvokes();
    AdvertisingSdk::Step();  // its notifications reach the game on this thread
    AnalyticsClient::Pump();  // delivery where it has no thread of its own
    after(FrameStep::Routines);
    if (auto* tweens = world.FindService<TweenManager>()) tweens->Step();
    after(FrameStep::Tweens);
    if (auto* physics = world.FindService<PhysicsSystem>()) physics->Step(Time::deltaTime());
    after(FrameStep::Physics);
    world.RunLateUpdates();
    if (auto* cameras = world.FindService<VirtualCameraSystem>()) cameras->Step(Time::deltaTime());
    after(FrameStep::Late);
    if (auto* audio = world.FindService<AudioSystem>()) audio->Step();
    world.FlushDestroyed();
    after(FrameStep::Destroy);
}

}  // namespace

void Engine::Frame(double realDelta) {
    WorldSteps(*_world, realDelta, [this](FrameStep step) { RunHooks(step); });
    const bool sceneChanged = _scenes->ProcessRequests();
    RunHooks(FrameStep::SceneChange);
    // A scene activated just now has not run its Starts (spawn points, first poses): the last
    // picture, the old scene's cover, stays up one frame more instead.
    if (!_options.headless && !sceneChanged) {
        RunHooks(FrameStep::Draw);  // last changes to what is drawn, then draw and present
        if (!InputDevices::FrameEvents().empty()) _pacer.Touched();
        const bool processor = _render->mode() == RenderSystem::Mode::Window && _render->drawsOnTheProcessor();
        if (_pacer.Draws(realDelta, processor)) _render->DrawFrame();
    }
}

void Engine::StepWorld(World& world, double realDelta, const std::function<void(FrameStep)>& afterStep) {
    WorldSteps(world, realDelta, [&afterStep](FrameStep step) {
        if (afterStep) afterStep(step);
    });
}

void Engine::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    Log::Write(paused ? "Application paused" : "Application resumed");
    if (paused) {
        // Lifts made while away never arrive.
        InputDevices::ReleaseAll();
        PlayerPrefs::Checkpoint();
        // The system may end a backgrounded app without a word.
        AnalyticsClient::SendBufferedEvents();
    }
    // The screen stays on while the game is in front, and may sleep once it is not.
    if (paused)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
    if (_world)
        if (auto* audio = _world->FindService<AudioSystem>()) audio->SetPaused(paused);
    ApplicationPaused.Raise(paused);
}

void Engine::OnLowMemory() {
    RenderSystem::Dropped dropped;
    if (_render) dropped = _render->DropCaches();
    Log::Write("Low memory: " + std::to_string(dropped.textures) + " textures and " + std::to_string(dropped.rasters) +
               " rasters dropped, made again when drawn");
}

void Engine::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                _quitRequested = true;
                break;
            case SDL_APP_TERMINATING:
                // The system ends the app: what a pause keeps is kept now, then a clean shutdown.
                Log::Write("Application terminating");
                PlayerPrefs::Checkpoint();
                AnalyticsClient::SendBufferedEvents();
                _quitRequested = true;
                break;
            case SDL_APP_LOWMEMORY:
                OnLowMemory();
                break;
            case SDL_KEYDOWN:
                // The back key never leaves the game: it closes the topmost modal screen, if any.
                if (!e.key.repeat &&
                    (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK || e.key.keysym.scancode == SDL_SCANCODE_ESCAPE))
                    Application::PressBack();
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                _render->OnTexturesLost();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                _pacer.Touched();  // the window coming back or changing shows at full rate
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        _render->OnWindowResized();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        _render->OnExposed();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Whoever has the focus now gets the lifts.
                        InputDevices::ReleaseAll();
                        // Some desktops never give focus (a bare X server): pause only once it was had.
                        if (_sawFocus) SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        _sawFocus = true;
                        SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        SetPaused(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    FeedMouse(e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                              e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) FeedMouse(PointerEvent::Kind::Move, e.motion.x, e.motion.y);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                const int slot = e.type == SDL_FINGERDOWN
                                     ? InputDevices::AcquireFinger(e.tfinger.fingerId, SystemFingersDown(e.tfinger.touchId))
                                     : InputDevices::FindFinger(e.tfinger.fingerId);
                if (slot < 0) break;
                PointerEvent p;
                p.kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                         : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                  : PointerEvent::Kind::Move;
                p.device = PointerEvent::Device::Touch;
                p.finger = slot;
                // Finger positions arrive normalised to the window.
                p.position = {e.tfinger.x * static_cast<float>(Screen::width()),
                              e.tfinger.y * static_cast<float>(Screen::height())};
                InputDevices::Feed(p);
                if (e.type == SDL_FINGERUP) InputDevices::ReleaseFinger(slot);
                break;
            }
            default:
                break;
        }
    }
}

int Engine::RunHeadless() {
    while (!_quitRequested && !g_interrupted) {
        PumpEvents();  // only what the script pushed: there is no window
        if (_script) {
            ScriptRunner::Status s = _script->Advance();
            if (s == ScriptRunner::Status::Finished) break;
            if (s == ScriptRunner::Status::Failed) {
                std::cerr << "pipit: " << _script->error() << "\n";
                return ExitScriptFailed;
            }
        }
        if (_quitRequested) break;
        Frame(FixedStep);
    }
    return 0;
}

int Engine::RunWindowed() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    SDL_DisplayMode mode{};
    int refresh = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    const auto framePeriod = std::chrono::duration<double>(1.0 / refresh);
    while (!_quitRequested && !g_interrupted) {
        PumpEvents();
        if (_paused) {
            SDL_WaitEventTimeout(nullptr, 100);
            last = Clock::now();  // the time away is not game time
            continue;
        }
        if (_script) {
            ScriptRunner::Status s = _script->Advance();
            if (s == ScriptRunner::Status::Finished) break;
            if (s == ScriptRunner::Status::Failed) {
                std::cerr << "pipit: " << _script->error() << "\n";
                return ExitScriptFailed;
            }
        }
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // A scripted run steps like the headless one, so a script means the same in both.
        Frame(_script ? FixedStep : dt);
        // Vsync paces the loop where the driver honours it; where it does not (software
        // renderers report it and do not wait), sleep out the rest of the display's period.
        auto spent = Clock::now() - now;
        if (spent + std::chrono::milliseconds(1) < framePeriod)
            SDL_Delay(static_cast<Uint32>(std::chrono::duration<double, std::milli>(framePeriod - spent).count()));
    }
    return 0;
}

#if defined(__EMSCRIPTEN__)

namespace {

// A page has no loop of its own to block in: the browser calls PageFrame once per display frame.
struct PageLoop {
    Engine* engine = nullptr;
    EngineOptions options;
    bool storageRead = false;
    bool started = false;
    bool drawn = false;
    std::chrono::steady_clock::time_point last;
};
PageLoop g_page;

}  // namespace

// The page's own tools and its test read the running game through this: the state dump that
// scripts write, as text ("{}" before the start).
extern "C" EMSCRIPTEN_KEEPALIVE const char* PipitStateDump() {
    static std::string& text = *new std::string;
    text = g_page.started ? DumpState(g_page.engine->world()).dump() : "{}";
    return text.c_str();
}

void Engine::PageFrame(void*) {
    PageLoop& page = g_page;
    Engine& engine = *page.engine;
    if (!page.storageRead) return;  // the saved state is still on its way
    const auto now = std::chrono::steady_clock::now();
    if (!page.started) {
        std::string error;
        StartFailure failure = StartFailure::None;
        if (!engine.Init(page.options, error, failure)) {
            std::cerr << "pipit: " << error << "\n";
            Log::Write("Start failed: " + error);
            engine.Shutdown();
            emscripten_cancel_main_loop();
            return;
        }
        page.started = true;
        page.last = now;
        return;
    }
    engine.PumpEvents();
    if (engine._quitRequested) {
        engine.Shutdown();
        emscripten_cancel_main_loop();
        return;
    }
    const double dt = std::chrono::duration<double>(now - page.last).count();
    page.last = now;
    if (engine._paused) return;  // the time away is not game time
    engine.Frame(dt);
    if (!page.drawn) {
        // For the page and its test: when the first picture went up, from the page's start.
        page.drawn = true;
        EM_ASM({ Module["firstFrameMs"] = performance.now(); });
    }
}

// The browser's frame callback drives the engine; this call does not come back (the runtime
// leaves main without unwinding it), so the engine lives on with the page.
int Engine::RunInPage(const EngineOptions& options) {
    g_page.engine = this;
    g_page.options = options;
    BrowserStorage::Mount(options.dataDir, [](bool) { g_page.storageRead = true; });
    // A hidden page gets no frames: what a pause keeps is kept now, not at the next frame.
    emscripten_set_visibilitychange_callback(nullptr, false, [](int, const EmscriptenVisibilityChangeEvent* e, void*) {
        if (e->hidden && g_page.started) g_page.engine->SetPaused(true);
        return EM_FALSE;
    });
    emscripten_set_main_loop_arg(&Engine::PageFrame, nullptr, 0, 1);
    return 0;
}

#endif

int Engine::Run(const EngineOptions& options) {
#if defined(__EMSCRIPTEN__)
    return RunInPage(options);
#endif
    std::string error;
    StartFailure failure = StartFailure::None;
    if (!Init(options, error, failure)) {
        std::cerr << "pipit: " << error << "\n";
        bool echo = Log::IsEchoing();
        Log::SetEcho(false);  // said on stderr already
        Log::Write("Start failed: " + error);
        Log::SetEcho(echo);
        Shutdown();
        return ExitCodeOf(failure);
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    int code = options.headless ? RunHeadless() : RunWindowed();
    Shutdown();
    return code;
}

void Engine::Shutdown() {
    if (_initialised) {
        ApplicationQuitting.Raise();
        Log::Write("Shut down");
    }
    _initialised = false;
    _script.reset();
    _scenes.reset();
    _world.reset();
    AudioDevice::Close();
    _render.reset();
    Fonts::CloseAll();
    // After the world: components may report from OnDestroy.
    AnalyticsClient::Close();
    AdvertisingSdk::Install(nullptr);
    PlayerPrefs::Close();
    Log::Close();
    if (_sdlInitialised) {
        SDL_Quit();
        _sdlInitialised = false;
    }
}

}  // namespace Platform
