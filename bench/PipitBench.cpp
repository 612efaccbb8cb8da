// Frame cost, draw load, allocations, scene load, start-up and memory of every scene.
// Reports only: nothing here passes or fails.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <new>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PeakMemory.h"
#include "app/GameTypes.h"
#include "app/Options.h"
#include "city/FirstEntry.h"
#include "interactive/DropInputBase.h"
#include "platform/World.h"
#include "player/PlayerFacade.h"
#include "platform/AssetDatabase.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/InputDevices.h"
#include "platform/PlayerPrefs.h"
#include "platform/Log.h"
#include "platform/ProjectSettings.h"
#include "platform/SceneManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/Transform.h"
#include "platform/analytics/AnalyticsClient.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PIPIT_HAS_CALLGRIND 1
#endif

// Counts the main thread's heap allocations while `g_counting` is on. The analytics worker's
// own allocations cost the frame nothing and are left out.
namespace {
std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocations{0};
const std::thread::id g_mainThread = std::this_thread::get_id();
}  // namespace

// Not inlined, or GCC takes the malloc() and free() inside for a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed) && std::this_thread::get_id() == g_mainThread)
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// Out of line: inlined, GCC takes the free() for a mismatch with the operator new it cannot see through.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

// Counts the main thread's disk syncs and WAL checkpoints while `g_countingSyncs` is on; they
// are looked up past this definition, so SQLite's own calls come through here too.
namespace {
std::atomic<bool> g_countingSyncs{false};
std::atomic<long long> g_mainSyncs{0};
template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
// PIPIT_BENCH_SYNC_TRACE set: each counted call prints its stack, to find where it came from.
void CountSync() {
    if (!g_countingSyncs.load(std::memory_order_relaxed) || std::this_thread::get_id() != g_mainThread) return;
    g_mainSyncs.fetch_add(1, std::memory_order_relaxed);
    static const bool trace = std::getenv("PIPIT_BENCH_SYNC_TRACE") != nullptr;
    if (!trace) return;
    void* frames[48];
    backtrace_symbols_fd(frames, backtrace(frames, 48), 2);
}
}  // namespace

extern "C" int fsync(int fd) {
    CountSync();
    static auto real = Next<int (*)(int)>("fsync");
    return real(fd);
}
extern "C" int fdatasync(int fd) {
    CountSync();
    static auto real = Next<int (*)(int)>("fdatasync");
    return real(fd);
}
extern "C" int sqlite3_wal_checkpoint_v2(void* db, const char* name, int mode, int* log, int* done) {
    CountSync();
    static auto real = Next<int (*)(void*, const char*, int, int*, int*)>("sqlite3_wal_checkpoint_v2");
    return real(db, name, mode, log, done);
}

namespace {

namespace fs = std::filesystem;
constexpr double Step = Platform::Engine::FixedStep;
constexpr int WarmUpFrames = 120;
constexpr int CountedFrames = 600;

std::string g_self;

struct Row {
    double nullFrameUs = NAN, softwareFrameUs = NAN, loadMs = NAN, startMs = NAN, peakRssMb = NAN;
    double drawCalls = NAN, triangles = NAN, allocsPerFrame = NAN;
};
std::map<std::string, Row> g_rows;

// Instructions per steady frame (callgrind) and the main thread's disk syncs over a stretch
// of play, by row; printed as a table of their own.
struct CostRow {
    double gameK = NAN, withDrawK = NAN, mainSyncs = NAN, frames = NAN;
};
std::map<std::string, CostRow> g_costRows;
constexpr int ObjectCopies = 4;  // the "xN" row: every interactive object of the scene N times
const std::string CopiesSuffix = " x" + std::to_string(ObjectCopies);

// Per process: a child's folder carries its own pid, and the child removes it.
fs::path DataDirPath(const std::string& tag) {
    return fs::temp_directory_path() / ("pipit-bench-" + std::to_string(::getpid()) + "-" + tag);
}

fs::path DataDir(const std::string& tag) {
    fs::path dir = DataDirPath(tag);
    fs::create_directories(dir);
    return dir;
}

bool MakeOptions(const std::string& scene, const std::string& tag, bool headless, bool nullRenderer,
                 Platform::EngineOptions& out) {
    std::vector<std::string> args = {"--data-dir", DataDir(tag).string(), "--seed", "7", "--size", "1280x720"};
    if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
    if (headless) args.push_back("--headless");
    if (const char* settings = std::getenv("PIPIT_BENCH_SETTINGS")) args.insert(args.end(), {"--settings", settings});
    std::string error;
    if (!App::ParseOptions(args, out, error)) {
        std::cerr << error << "\n";
        return false;
    }
    out.nullRenderer = nullRenderer;
    return true;
}

// A finger held down and circling, so followers fly and everything that reacts to input runs.
void FeedFinger(int frame) {
    const double a = frame * 0.05;
    Platform::PointerEvent e;
    e.device = Platform::PointerEvent::Device::Mouse;
    e.kind = frame == 0 ? Platform::PointerEvent::Kind::Down : Platform::PointerEvent::Kind::Move;
    e.position = {static_cast<float>(640 + 300 * std::cos(a)), static_cast<float>(360 + 180 * std::sin(a))};
    Platform::InputDevices::Feed(e);
}

struct RunningScene {
    Platform::Engine engine;
    int frame = 0;
    bool ok = false;
    RunningScene(const std::string& scene, bool headless, bool nullRenderer) {
        Platform::EngineOptions options;
        std::string error;
        if (!MakeOptions(scene, scene + (nullRenderer ? "-null" : "-sw"), headless, nullRenderer, options)) return;
        if (!engine.Init(options, error)) {
            std::cerr << scene << ": " << error << "\n";
            return;
        }
        ok = true;
        // The City is measured as it plays after its intro, the rest of a run.
        if (auto* intro = dynamic_cast<City::StartAnimationState*>(Platform::AssetDatabase::Find("StartAnimationState")))
            intro->SetIsPlayed(true);
        for (int i = 0; i < WarmUpFrames; ++i) Next();
    }
    void Next() {
        FeedFinger(frame++);
        engine.Frame(Step);
    }
};

// Every interactive object of the scene placed `copies - 1` more times, each set higher up
// than the last (out of the bird's way, so only the objects' own steady cost is added).
int AddObjectCopies(Platform::World& world, int copies) {
    std::vector<Platform::GameObject*> originals;
    world.ForEachComponent([&originals](Platform::Component* c) {
        if (dynamic_cast<Interactive::DropInputInteractive::DropInputBase*>(c))
            originals.push_back(&c->transform().root().gameObject());
    });
    for (int k = 1; k < copies; ++k)
        for (Platform::GameObject* original : originals) {
            Platform::GameObject* copy = world.Instantiate(*original, nullptr);
            if (!copy) continue;
            const Platform::Vector3 at = original->transform().position();
            copy->transform().SetPosition({at.x, at.y + 12.0f * static_cast<float>(k), at.z});
        }
    return static_cast<int>(originals.size());
}

void NullFrame(benchmark::State& state, std::string scene, int copies) {
    RunningScene run(scene, false, true);
    if (!run.ok) return state.SkipWithError("scene did not start");
    if (copies > 1) {
        if (AddObjectCopies(run.engine.world(), copies) == 0) return state.SkipWithError("no interactive objects");
        scene += CopiesSuffix;
        for (int i = 0; i < WarmUpFrames; ++i) run.Next();
    }
    if (!run.ok) return state.SkipWithError("scene did not start");
    for (auto _ : state) run.Next();
    Row& row = g_rows[scene];
    row.drawCalls = run.engine.render().drawCalls();
    row.triangles = static_cast<double>(run.engine.render().triangles());
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < CountedFrames; ++i) run.Next();
    g_counting = false;
    row.allocsPerFrame = static_cast<double>(g_allocations.load()) / CountedFrames;
}

// Keeps one interaction running on the bird: whenever none runs, the next object of the
// scene starts one where the bird would stand, so skeletons, folders, zoom and tweens all work.
struct Interactions {
    using DropInputBase = Interactive::DropInputInteractive::DropInputBase;
    std::vector<DropInputBase*> objects;
    Move::Animation::ISkeletonHandler* bird = nullptr;
    DropInputBase* running = nullptr;
    std::size_t next = 0;

    explicit Interactions(Platform::World& world) {
        world.ForEachComponent([this](Platform::Component* c) {
            if (auto* d = dynamic_cast<DropInputBase*>(c)) objects.push_back(d);
            if (auto* f = dynamic_cast<Player::PlayerFacade*>(c)) bird = f->GetSceletonHandler();
        });
    }
    bool ok() const { return bird && !objects.empty(); }
    void Tick() {
        if (running || !ok()) return;
        running = objects[next++ % objects.size()];
        running->EndInteracting().Subscribe(this, &Ended);
        Platform::Vector2 at = running->GetStartPosition();
        bird->GetTransform().SetPosition({at.x, at.y, 0});
        running->Interact(*bird);
    }
    static void Ended(void* self) {
        auto* me = static_cast<Interactions*>(self);
        me->running->EndInteracting().Unsubscribe(self, &Ended);
        me->running = nullptr;
    }
};

void InteractingFrame(benchmark::State& state, std::string scene) {
    RunningScene run(scene, false, true);
    if (!run.ok) return state.SkipWithError("scene did not start");
    Interactions acting(run.engine.world());
    if (!acting.ok()) return state.SkipWithError("no interactive objects");
    auto frame = [&] {
        acting.Tick();
        run.engine.Frame(Step);
    };
    // Once round every object, so every folder and its pools are warm.
    for (int i = 0; i < 60 * 60 && acting.next <= acting.objects.size(); ++i) frame();
    for (auto _ : state) frame();
    Row& row = g_rows[scene + " acting"];
    row.drawCalls = run.engine.render().drawCalls();
    row.triangles = static_cast<double>(run.engine.render().triangles());
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < CountedFrames; ++i) frame();
    g_counting = false;
    row.allocsPerFrame = static_cast<double>(g_allocations.load()) / CountedFrames;
}

// Under callgrind (a child of the bench): instructions of the steady frames only.
int ChildFrameInstructions(const std::string& scene, int copies) {
    App::RegisterGameTypes();
    Platform::Log::SetEcho(false);
    RunningScene run(scene, false, true);
    if (!run.ok) return 1;
    if (copies > 1) {
        if (AddObjectCopies(run.engine.world(), copies) == 0) std::_Exit(3);
        for (int i = 0; i < WarmUpFrames; ++i) run.Next();
    }
#ifdef PIPIT_HAS_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
#endif
    for (int i = 0; i < CountedFrames; ++i) run.Next();
#ifdef PIPIT_HAS_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
    std::error_code ec;
    fs::remove_all(DataDirPath(scene + "-null"), ec);
    std::_Exit(0);
}

// Runs the child above under callgrind when valgrind is installed; NAN otherwise. The game's
// part is Engine::Frame without the draw (the null backend still builds the draw lists).
double FrameInstructionsK(const std::string& scene, int copies, bool withDraw) {
    const fs::path out = fs::temp_directory_path() / ("pipit-bench-" + std::to_string(::getpid()) + ".callgrind");
    // Per thread: the audio and analytics threads cost no frame. The main thread's file ends in -01.
    const std::string toggles = withDraw ? ""
                                         : " '--toggle-collect=Platform::Engine::Frame(double)'"
                                           " '--toggle-collect=Platform::RenderSystem::DrawFrame()'";
    const std::string command = "valgrind --tool=callgrind --instr-atstart=no --separate-threads=yes" + toggles +
                                " --callgrind-out-file=" + out.string() + " '" + g_self +
                                "' --child-frame-instructions '" + scene + "' " +
                                std::to_string(copies) + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return NAN;
    const fs::path mainThread = out.string() + "-01";
    std::FILE* f = std::fopen(mainThread.c_str(), "r");
    if (!f) return NAN;
    double total = NAN;
    char line[512];
    while (std::fgets(line, sizeof line, f)) {
        long long n = 0;
        if (std::sscanf(line, "summary: %lld", &n) == 1 || std::sscanf(line, "totals: %lld", &n) == 1)
            total = static_cast<double>(n);
    }
    std::fclose(f);
    for (int i = 1; i < 100; ++i) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, "-%02d", i);
        fs::remove(out.string() + suffix);
    }
    return total / CountedFrames / 1000.0;
}

// A stretch of play: interactions one after another, deliveries asked for now and then and a
// scene change halfway; counts the main thread's fsync, fdatasync and WAL checkpoint calls.
void CountMainSyncs(const std::string& scene) {
    constexpr int Frames = 1800;
    RunningScene run(scene, false, true);
    if (!run.ok) return;
    // Half the frames of play, with the analytics sent now and then as a long visit does.
    auto play = [&run](Interactions& acting) {
        for (int i = 0; i < Frames / 2; ++i) {
            acting.Tick();
            if (i % 300 == 299) Platform::AnalyticsClient::SendBufferedEvents();
            run.engine.Frame(Step);
        }
    };
    long long syncs = 0;
    {
        Interactions acting(run.engine.world());
        g_mainSyncs = 0;
        g_countingSyncs = true;
        play(acting);
        Platform::SceneManager::LoadScene(scene);
        run.engine.Frame(Step);  // the load
        g_countingSyncs = false;
        syncs = g_mainSyncs.load();
    }
    Interactions acting(run.engine.world());
    g_mainSyncs = 0;
    g_countingSyncs = true;
    play(acting);
    g_countingSyncs = false;
    CostRow& row = g_costRows[scene + " play"];
    row.mainSyncs = static_cast<double>(syncs + g_mainSyncs.load());
    row.frames = Frames + 1;
}

// `ownRaster` false: the kept canvas drawn by SDL's own triangle routines, for comparison.
void SoftwareFrame(benchmark::State& state, std::string scene, bool ownRaster) {
    RunningScene run(scene, true, false);
    if (!run.ok) return state.SkipWithError("scene did not start");
    run.engine.render().SetOwnRaster(ownRaster);
    for (auto _ : state) {
        run.Next();
        run.engine.render().DrawFrame();
    }
}

void SceneLoad(benchmark::State& state, std::string scene) {
    RunningScene run(scene, false, true);
    if (!run.ok) return state.SkipWithError("scene did not start");
    std::string error;
    for (auto _ : state) {
        if (!run.engine.scenes().LoadNow(scene, error)) return state.SkipWithError(error.c_str());
        run.engine.Frame(Step);  // the unload of the previous copy is part of a load
    }
}

// A fresh process: the game's own start-up from exec to the end of its first frame.
int ChildFirstFrame(const std::string& scene, bool stayForRss, bool headless = true, bool drawHeadless = false) {
    App::RegisterGameTypes();
    Platform::Engine engine;
    Platform::EngineOptions options;
    std::string error;
    if (!MakeOptions(scene, scene + "-child", headless, false, options) || !engine.Init(options, error)) return 1;
    // The peak of a headless run is the game's own headless mode, which draws only for a
    // screenshot; a window (even the dummy driver's) draws every frame.
    const bool draw = !(stayForRss && headless) || drawHeadless;
    engine.Frame(Step);
    if (draw) engine.render().DrawFrame();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    if (stayForRss)
        for (int i = 0; i < WarmUpFrames + CountedFrames; ++i) {
            FeedFinger(i);
            engine.Frame(Step);
            if (draw) engine.render().DrawFrame();
        }
    std::error_code ec;
    fs::remove_all(options.dataDir, ec);
    std::printf("%lld %ld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                PeakKb());
    std::fflush(stdout);
    std::_Exit(0);  // the teardown is not part of start-up
}

[[gnu::noinline]] void PrepareConsent(const fs::path& dataDir) {
    Platform::PlayerPrefs::Open(dataDir);
    Platform::PlayerPrefs::SetInt("IsGDPRAccepted", 1);
    Platform::PlayerPrefs::Close();
}

// A fresh process that starts as a player's second start does: in the boot scene with consent
// given, through its wait and fade, to the end of the first frame the City runs (its Starts:
// the bird can be moved from there on). Prints as ChildFirstFrame does.
int ChildThroughBoot() {
    App::RegisterGameTypes();
    Platform::Engine engine;
    Platform::EngineOptions options;
    std::string error;
    if (!MakeOptions("", "boot-child", true, false, options)) return 1;
    PrepareConsent(options.dataDir);
    if (!engine.Init(options, error)) return 1;
    for (int i = 0; i < 1200 && Platform::SceneManager::ActiveSceneName() != "City"; ++i) engine.Frame(Step);
    if (Platform::SceneManager::ActiveSceneName() != "City") return 1;
    engine.Frame(Step);
    engine.render().DrawFrame();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::error_code ec;
    fs::remove_all(options.dataDir, ec);
    std::printf("%lld %ld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                PeakKb());
    std::fflush(stdout);
    std::_Exit(0);
}

// Runs argv to its end; its standard output comes back, its standard error goes to `errFile`
// (with none, to the bench's own).
bool Run(const std::vector<std::string>& args, std::string& out, const fs::path& errFile = {}) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    if (!errFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        return false;
    }
    out.clear();
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool SpawnChild(const std::string& scene, bool stayForRss, double& startMs, double& rssMb, bool headless = true) {
    std::string mode = stayForRss ? "--child-rss" : "--child-first-frame";
    if (stayForRss && !headless) mode = "--child-rss-window";
    const auto t0 = std::chrono::steady_clock::now().time_since_epoch();
    std::string out;
    long long t1 = 0;
    long rssKb = 0;
    if (!Run({g_self, mode, scene}, out) || std::sscanf(out.c_str(), "%lld %ld", &t1, &rssKb) != 2) return false;
    startMs = static_cast<double>(t1 - std::chrono::duration_cast<std::chrono::nanoseconds>(t0).count()) / 1e6;
    rssMb = static_cast<double>(rssKb) / 1024.0;
    return true;
}

// Start, cold load and memory against an empty SDL program (bench/EmptySdl.cpp) in the same
// run. Instructions are counted by callgrind, which this shared machine's timers cannot
// spoil; without valgrind those cells stay empty.
struct StartRow {
    double startInstructions = NAN, firstDrawInstructions = NAN, coldLoadMs = NAN, coldLoadInstructions = NAN;
    double peakHeadlessMb = NAN, peakWindowMb = NAN;
};
std::map<std::string, StartRow> g_startRows;
struct Baseline {
    double instructions = NAN, peakHeadlessMb = NAN, peakWindowMb = NAN;
} g_empty;

constexpr const char* EmptyScene = "BenchEmpty";


enum class Count { All, Only, AllBut };

// Instructions of a whole run (from exec, dynamic linking included), of the calls of the
// functions `pattern` matches only, or of all but those.
double Instructions(std::vector<std::string> args, Count count = Count::All, const std::string& pattern = "") {
    const fs::path log = DataDirPath("callgrind.txt");
    std::vector<std::string> cmd = {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"};
    // Several patterns are separated by spaces.
    for (std::size_t at = 0; count != Count::All && at < pattern.size();) {
        const std::size_t end = std::min(pattern.find(' ', at), pattern.size());
        cmd.push_back("--toggle-collect=" + pattern.substr(at, end - at));
        at = end + 1;
    }
    // A toggle alone would also turn collection off at the start.
    if (count != Count::All) cmd.push_back(count == Count::Only ? "--collect-atstart=no" : "--collect-atstart=yes");
    cmd.insert(cmd.end(), args.begin(), args.end());
    std::string out;
    const bool ok = Run(cmd, out, log);
    std::string text;
    {
        std::FILE* f = std::fopen(log.c_str(), "r");
        char line[512];
        while (f && std::fgets(line, sizeof line, f)) text += line;
        if (f) std::fclose(f);
    }
    fs::remove(log);
    const auto at = text.find("Collected : ");
    if (!ok || at == std::string::npos) return NAN;
    return std::strtod(text.c_str() + at + 12, nullptr);
}

// Peak resident memory in MiB of a run that prints "<anything> <peak KiB>".
double PeakMb(const std::vector<std::string>& args) {
    std::string out;
    long long ignored = 0;
    long kb = 0;
    if (!Run(args, out, "/dev/null") || std::sscanf(out.c_str(), "%lld %ld", &ignored, &kb) != 2) return NAN;
    return static_cast<double>(kb) / 1024.0;
}

// A copy of the content whose scene list also holds an empty scene: a child starts there and
// then loads the measured scene with nothing of it read before.
fs::path ColdContent(const fs::path& content) {
    const fs::path copy = DataDirPath("content");
    std::error_code ec;
    fs::remove_all(copy, ec);
    fs::copy(content, copy, fs::copy_options::recursive, ec);
    if (ec) return {};
    std::string text;
    {
        std::FILE* f = std::fopen((copy / "project.json").c_str(), "r");
        char chunk[4096];
        for (std::size_t n; f && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) text.append(chunk, n);
        if (f) std::fclose(f);
    }
    nlohmann::json project = nlohmann::json::parse(text, nullptr, false);
    if (!project.is_object() || !project["scenes"].is_array()) return {};
    project["scenes"].push_back(EmptyScene);
    std::FILE* p = std::fopen((copy / "project.json").c_str(), "w");
    std::FILE* s = std::fopen((copy / "scenes" / (std::string(EmptyScene) + ".json")).c_str(), "w");
    if (p) std::fputs(project.dump().c_str(), p);
    if (s) std::fputs("{\"objects\": []}\n", s);
    if (p) std::fclose(p);
    if (s) std::fclose(s);
    return p && s ? copy : fs::path();
}

// A fresh process in the empty scene loads `scene`: prints the load's milliseconds.
int ChildColdLoad(const std::string& scene, const std::string& content) {
    App::RegisterGameTypes();
    Platform::Engine engine;
    Platform::EngineOptions options;
    std::string error;
    if (!MakeOptions(EmptyScene, scene + "-cold", true, true, options)) return 1;
    options.contentDir = content;
    if (!engine.Init(options, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    engine.Frame(Step);
    const auto t0 = std::chrono::steady_clock::now();
    if (!engine.scenes().LoadNow(scene, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    const auto t1 = std::chrono::steady_clock::now();
    std::error_code ec;
    fs::remove_all(options.dataDir, ec);
    std::printf("%.3f\n", std::chrono::duration<double, std::milli>(t1 - t0).count());
    std::fflush(stdout);
    std::_Exit(0);
}

void MeasureStart(const std::vector<std::string>& scenes, const fs::path& content) {
    // A window on the same display as the empty program's; with none, SDL's window-less driver.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    g_empty.instructions = Instructions({PIPIT_EMPTY_SDL});
    g_empty.peakHeadlessMb = PeakMb({PIPIT_EMPTY_SDL});
    g_empty.peakWindowMb = PeakMb({PIPIT_EMPTY_SDL, "--window"});
    const fs::path cold = ColdContent(content);
    for (const std::string& scene : scenes) {
        StartRow& row = g_startRows[scene];
        // As a headless run starts: the first frame's update without its drawing, which is
        // counted on its own (a window's first frame has both).
        const std::vector<std::string> child = {g_self, "--child-first-frame", scene};
        const char* draw = "Platform::RenderSystem::DrawFrame*";
        row.startInstructions = Instructions(child, Count::AllBut, draw);
        row.firstDrawInstructions = Instructions(child, Count::Only, draw);
        row.peakHeadlessMb = g_rows[scene].peakRssMb;  // measured with the start rows above
        double ignored = NAN;
        SpawnChild(scene, true, ignored, row.peakWindowMb, false);
        if (cold.empty()) continue;
        std::vector<double> ms;
        for (int i = 0; i < 5; ++i) {
            std::string out;
            if (Run({g_self, "--child-cold-load", scene, cold.string()}, out, "/dev/null"))
                ms.push_back(std::strtod(out.c_str(), nullptr));
        }
        std::sort(ms.begin(), ms.end());
        if (!ms.empty()) row.coldLoadMs = ms[ms.size() / 2];
        row.coldLoadInstructions =
            Instructions({g_self, "--child-cold-load", scene, cold.string()}, Count::Only, "Platform::SceneManager::LoadNow*");
    }
    std::error_code ec;
    if (!cold.empty()) fs::remove_all(cold, ec);
}

// Collects the runs quietly; the table is printed once at the end.
class TableReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.benchmark_name();
            const auto slash = name.find('/');
            const std::string kind = name.substr(0, slash), scene = name.substr(slash + 1);
            const double us = run.GetAdjustedRealTime();  // in the benchmark's unit: microseconds
            Row& row = g_rows[scene];
            if (kind == "NullFrame") row.nullFrameUs = us;
            if (kind == "SoftwareFrame") row.softwareFrameUs = us;
            if (kind == "SceneLoad") row.loadMs = us / 1000;
            if (kind == "Interacting") g_rows[scene + " acting"].nullFrameUs = us;
        }
    }
};

std::string Cell(double v, int decimals) {
    if (std::isnan(v)) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

void PrintTable() {
    std::printf("\n%-16s %12s %8s %10s %14s %12s %9s %10s %9s\n", "scene", "frame us", "draws", "triangles",
                "sw 1280x720 us", "allocs/frame", "load ms", "start ms", "peak MB");
    for (const auto& [scene, r] : g_rows)
        std::printf("%-16s %12s %8s %10s %14s %12s %9s %10s %9s\n", scene.c_str(), Cell(r.nullFrameUs, 1).c_str(),
                    Cell(r.drawCalls, 0).c_str(), Cell(r.triangles, 0).c_str(), Cell(r.softwareFrameUs, 0).c_str(),
                    Cell(r.allocsPerFrame, 2).c_str(), Cell(r.loadMs, 2).c_str(), Cell(r.startMs, 1).c_str(),
                    Cell(r.peakRssMb, 1).c_str());
    std::printf("goals: frame us <= 33 (0.2%% of a 60 Hz frame), 0 allocs/frame, sw frame <= 8 ms\n");
}

// Resident memory now (not the peak, which never comes down), in MB.
double ResidentMb() {
    long pages = 0, resident = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return NAN;
    const int n = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return n == 2 ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : NAN;
}

// A fresh process travels City -> Park -> City ten times (two seconds of play in each) and
// prints its resident memory after the first trip and after the tenth.
int ChildRoundTrips() {
    App::RegisterGameTypes();
    Platform::Engine engine;
    Platform::EngineOptions options;
    std::string error;
    if (!MakeOptions("City", "trips-child", true, true, options) || !engine.Init(options, error)) return 1;
    double first = NAN;
    int frame = 0;
    for (int trip = 1; trip <= 10; ++trip) {
        for (const char* scene : {"Park", "City"}) {
            Platform::SceneManager::LoadScene(scene);
            for (int i = 0; i < 120; ++i) {
                FeedFinger(frame++);
                engine.Frame(Step);
            }
        }
        if (trip == 1) first = ResidentMb();
    }
    const double last = ResidentMb();
    std::error_code ec;
    fs::remove_all(options.dataDir, ec);
    std::printf("%.2f %.2f\n", first, last);
    std::fflush(stdout);
    std::_Exit(0);
}

void ReportRoundTrips() {
    const std::string command = g_self + " --child-trips";
    std::FILE* child = popen(command.c_str(), "r");
    double first = NAN, last = NAN;
    if (!child || std::fscanf(child, "%lf %lf", &first, &last) != 2) first = last = NAN;
    if (child) pclose(child);
    std::printf("ten City<->Park round trips: resident %s MB after the first, %s MB after the tenth (%s %%; goal within 5 %%)\n",
                Cell(first, 1).c_str(), Cell(last, 1).c_str(), Cell((last - first) / first * 100, 1).c_str());
}

void PrintStartTable() {
    const double mi = 1e6;
    std::printf("\nempty SDL program (software renderer, one present): %s M instructions, peak %s MB headless, "
                "%s MB in a window\n",
                Cell(g_empty.instructions / mi, 1).c_str(), Cell(g_empty.peakHeadlessMb, 1).c_str(),
                Cell(g_empty.peakWindowMb, 1).c_str());
    std::printf("%-16s %12s %8s %12s %12s %12s %12s %10s %12s %10s\n", "scene", "start Minstr", "x empty",
                "+draw Minstr", "cold load ms", "load Minstr", "peak MB hl", "+MB hl", "peak MB win", "+MB win");
    for (const auto& [scene, r] : g_startRows)
        std::printf("%-16s %12s %8s %12s %12s %12s %12s %10s %12s %10s\n", scene.c_str(),
                    Cell(r.startInstructions / mi, 1).c_str(), Cell(r.startInstructions / g_empty.instructions, 1).c_str(),
                    Cell(r.firstDrawInstructions / mi, 1).c_str(),
                    Cell(r.coldLoadMs, 2).c_str(), Cell(r.coldLoadInstructions / mi, 1).c_str(),
                    Cell(r.peakHeadlessMb, 1).c_str(), Cell(r.peakHeadlessMb - g_empty.peakHeadlessMb, 1).c_str(),
                    Cell(r.peakWindowMb, 1).c_str(), Cell(r.peakWindowMb - g_empty.peakWindowMb, 1).c_str());
    std::printf("goals: start <= 10x the empty SDL program (instructions from exec to the end of the first frame, "
                "its drawing apart), cold load <= 20 ms, peak memory <= 20 MB over the empty program\n");
}

// Process start to the first interactive City frame through the boot scene, consent given,
// against the empty SDL program's start in the same run.
void MeasureThroughBoot() {
    const auto wallMs = [](const std::vector<std::string>& args) {
        double best = NAN;
        for (int i = 0; i < 5; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            std::string out;
            if (!Run(args, out, "/dev/null")) continue;
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (std::isnan(best) || ms < best) best = ms;
        }
        return best;
    };
    const std::vector<std::string> child = {g_self, "--child-through-boot"};
    // As the start rows: the first City frame's drawing is counted apart.
    const char* draw = "Platform::RenderSystem::DrawFrame*";
    const double instructions = Instructions(child, Count::AllBut, std::string("*PrepareConsent* ") + draw);
    const double drawing = Instructions(child, Count::Only, draw);
    const double ms = wallMs(child), emptyMs = wallMs({PIPIT_EMPTY_SDL});
    std::printf("\nboot scene to the first City frame, consent given (5 s wait and 0.75 s fade as fixed "
                "headless steps): %s M instructions (%s x empty), +%s M its drawing; %s ms wall with the "
                "drawing (empty SDL program %s ms)\n",
                Cell(instructions / 1e6, 1).c_str(), Cell(instructions / g_empty.instructions, 1).c_str(),
                Cell(drawing / 1e6, 1).c_str(), Cell(ms, 1).c_str(), Cell(emptyMs, 1).c_str());
}

void PrintCostTable() {
    std::printf("\n%-16s %14s %16s %12s %8s\n", "scene", "game k instr", "with draw k instr", "main syncs", "frames");
    for (const auto& [scene, r] : g_costRows)
        std::printf("%-16s %14s %16s %12s %8s\n", scene.c_str(), Cell(r.gameK, 1).c_str(), Cell(r.withDrawK, 1).c_str(),
                    Cell(r.mainSyncs, 0).c_str(), Cell(r.frames, 0).c_str());
    std::printf("goals: game frame <= 100 k instructions in the Park, x%d objects <= 2.5 times the scene's, "
                "0 main-thread syncs (fsync, fdatasync, WAL checkpoint) in frames\n",
                ObjectCopies);
}

}  // namespace

int main(int argc, char** argv) {
    g_self = fs::canonical("/proc/self/exe").string();
    if (argc == 3 && std::string(argv[1]) == "--child-first-frame") return ChildFirstFrame(argv[2], false);
    if (argc == 3 && std::string(argv[1]) == "--child-rss") return ChildFirstFrame(argv[2], true);
    if (argc == 2 && std::string(argv[1]) == "--child-trips") return ChildRoundTrips();
    if (argc == 2 && std::string(argv[1]) == "--child-through-boot") return ChildThroughBoot();
    if (argc == 3 && std::string(argv[1]) == "--child-rss-window") return ChildFirstFrame(argv[2], true, false);
    if (argc == 3 && std::string(argv[1]) == "--child-rss-drawn") return ChildFirstFrame(argv[2], true, true, true);
    if (argc == 4 && std::string(argv[1]) == "--child-cold-load") return ChildColdLoad(argv[2], argv[3]);
    if (argc == 4 && std::string(argv[1]) == "--child-frame-instructions")
        return ChildFrameInstructions(argv[2], std::atoi(argv[3]));

    App::RegisterGameTypes();
    Platform::Log::SetEcho(false);
    std::string error;
    {
        // The scene list comes from the project file, so every scene is measured.
        Platform::EngineOptions options;
        if (!MakeOptions("", "project", true, true, options)) return 1;
        Platform::Content::SetRoot(options.contentDir);
        if (!Platform::ProjectSettings::Load(error)) {
            std::cerr << error << "\n";
            return 1;
        }
    }
    const std::vector<std::string> scenes = Platform::ProjectSettings::Scenes();
    fs::path contentDir;
    {
        Platform::EngineOptions options;
        if (MakeOptions("", "project", true, true, options)) contentDir = options.contentDir;
        // The advertising SDK never answers: on a fresh device the boot scene then stays, its
        // consent window up, for its rows as for a player who has not pressed OK yet.
        std::ifstream in(options.settingsFile);
        nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
        if (settings.is_object()) {
            settings["advertising"]["simulation"]["initializedAfterSeconds"] = "never";
            const fs::path file = DataDir("settings") / "settings.json";
            std::ofstream(file) << settings.dump();
            setenv("PIPIT_BENCH_SETTINGS", file.c_str(), 1);
        }
    }
    // The play row's main-thread syncs alone, to repeat it: `--main-syncs SCENE`.
    if (argc == 3 && std::string(argv[1]) == "--main-syncs") {
        CountMainSyncs(argv[2]);
        std::printf("%s: %.0f main syncs in %.0f frames\n", argv[2], g_costRows[std::string(argv[2]) + " play"].mainSyncs,
                    g_costRows[std::string(argv[2]) + " play"].frames);
        return 0;
    }
    for (const std::string& scene : scenes) {
        benchmark::RegisterBenchmark(("NullFrame/" + scene).c_str(), NullFrame, scene, 1)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("NullFrame/" + scene + CopiesSuffix).c_str(), NullFrame, scene, ObjectCopies)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("SoftwareFrame/" + scene).c_str(), SoftwareFrame, scene, true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("SoftwareFrame/" + scene + " sdl").c_str(), SoftwareFrame, scene, false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("SceneLoad/" + scene).c_str(), SceneLoad, scene)->Unit(benchmark::kMicrosecond);
        // A scene without interactive objects skips this one and gets no "acting" row.
        benchmark::RegisterBenchmark(("Interacting/" + scene).c_str(), InteractingFrame, scene)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const std::string& scene : scenes) {
        Row& row = g_rows[scene];
        double best = NAN, rss = NAN;
        for (int i = 0; i < 5; ++i) {
            double ms = NAN, mb = NAN;
            if (SpawnChild(scene, false, ms, mb) && (std::isnan(best) || ms < best)) best = ms;
        }
        double ignored = NAN;
        SpawnChild(scene, true, ignored, rss);
        row.startMs = best;
        row.peakRssMb = rss;
    }
    for (const std::string& scene : scenes) {
        for (int copies : {1, ObjectCopies}) {
            CostRow& row = g_costRows[copies == 1 ? scene : scene + CopiesSuffix];
            row.gameK = FrameInstructionsK(scene, copies, false);
            row.withDrawK = FrameInstructionsK(scene, copies, true);
        }
        CountMainSyncs(scene);
    }
    PrintTable();
    ReportRoundTrips();
    MeasureStart(scenes, contentDir);
    PrintStartTable();
    MeasureThroughBoot();
    PrintCostTable();
    fs::remove_all(DataDirPath("project"));
    fs::remove_all(DataDirPath("settings"));
    for (const std::string& scene : scenes)
        for (const char* tag : {"-null", "-sw"}) fs::remove_all(DataDirPath(scene + tag));
    return 0;
}
