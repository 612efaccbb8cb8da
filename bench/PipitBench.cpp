// Frame cost, draw load, allocations, scene load, start-up and memory of every scene.
// Reports only: nothing here passes or fails.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/Options.h"
#include "interactive/DropInputBase.h"
#include "platform/World.h"
#include "player/PlayerFacade.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/InputDevices.h"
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
void CountSync() {
    if (g_countingSyncs.load(std::memory_order_relaxed) && std::this_thread::get_id() == g_mainThread)
        g_mainSyncs.fetch_add(1, std::memory_order_relaxed);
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
    long long syncs = 0;
    {
        Interactions acting(run.engine.world());
        g_mainSyncs = 0;
        g_countingSyncs = true;
        for (int i = 0; i < Frames / 2; ++i) {
            acting.Tick();
            if (i % 300 == 299) Platform::AnalyticsClient::SendBufferedEvents();
            run.engine.Frame(Step);
        }
        Platform::SceneManager::LoadScene(scene);
        run.engine.Frame(Step);  // the load
        g_countingSyncs = false;
        syncs = g_mainSyncs.load();
    }
    Interactions acting(run.engine.world());
    g_mainSyncs = 0;
    g_countingSyncs = true;
    for (int i = 0; i < Frames / 2; ++i) {
        acting.Tick();
        if (i % 300 == 299) Platform::AnalyticsClient::SendBufferedEvents();
        run.engine.Frame(Step);
    }
    g_countingSyncs = false;
    CostRow& row = g_costRows[scene + " play"];
    row.mainSyncs = static_cast<double>(syncs + g_mainSyncs.load());
    row.frames = Frames + 1;
}

void SoftwareFrame(benchmark::State& state, std::string scene) {
    RunningScene run(scene, true, false);
    if (!run.ok) return state.SkipWithError("scene did not start");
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
int ChildFirstFrame(const std::string& scene, bool stayForRss) {
    App::RegisterGameTypes();
    Platform::Engine engine;
    Platform::EngineOptions options;
    std::string error;
    if (!MakeOptions(scene, scene + "-child", true, false, options) || !engine.Init(options, error)) return 1;
    engine.Frame(Step);
    engine.render().DrawFrame();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    if (stayForRss)
        for (int i = 0; i < WarmUpFrames + CountedFrames; ++i) {
            FeedFinger(i);
            engine.Frame(Step);
            engine.render().DrawFrame();
        }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::error_code ec;
    fs::remove_all(options.dataDir, ec);
    std::printf("%lld %ld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                usage.ru_maxrss);
    std::fflush(stdout);
    std::_Exit(0);  // the teardown is not part of start-up
}

bool SpawnChild(const std::string& scene, bool stayForRss, double& startMs, double& rssMb) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string mode = stayForRss ? "--child-rss" : "--child-first-frame";
    std::vector<char*> argv = {g_self.data(), mode.data(), const_cast<char*>(scene.c_str()), nullptr};
    const auto t0 = std::chrono::steady_clock::now().time_since_epoch();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, g_self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        return false;
    }
    char buffer[128] = {};
    ssize_t n = read(pipeFds[0], buffer, sizeof buffer - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long t1 = 0;
    long rssKb = 0;
    if (n <= 0 || std::sscanf(buffer, "%lld %ld", &t1, &rssKb) != 2) return false;
    startMs = static_cast<double>(t1 - std::chrono::duration_cast<std::chrono::nanoseconds>(t0).count()) / 1e6;
    rssMb = static_cast<double>(rssKb) / 1024.0;
    return true;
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
    std::printf("goals: frame us <= 167 (1%% of a 60 Hz frame), 0 allocs/frame, load <= 50 ms, start <= 150 ms\n");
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
    for (const std::string& scene : scenes) {
        benchmark::RegisterBenchmark(("NullFrame/" + scene).c_str(), NullFrame, scene, 1)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("NullFrame/" + scene + CopiesSuffix).c_str(), NullFrame, scene, ObjectCopies)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("SoftwareFrame/" + scene).c_str(), SoftwareFrame, scene)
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
    PrintCostTable();
    fs::remove_all(DataDirPath("project"));
    for (const std::string& scene : scenes)
        for (const char* tag : {"-null", "-sw"}) fs::remove_all(DataDirPath(scene + tag));
    return 0;
}
