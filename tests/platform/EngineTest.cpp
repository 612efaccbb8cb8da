/*
 * Steps the engine one frame at a time and checks what happens in which order, how time advances,
 * and what survives a scene change. Components and frame hooks write their names into one shared
 * list, g_order, which is compared with the whole expected sequence. Scene loads and object
 * destruction are requested between frames and take effect at fixed steps inside the next one, so
 * a test must step a frame before it looks at the result. Later tests cover script commands,
 * pausing, and prefabs that outlive scenes.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/ScriptRunner.h"
#include "platform/TestComponents.h"
#include "platform/Time.h"
#include "platform/World.h"

using namespace Platform;

namespace {

// Shared by every recorder in the file, so a test clears it just before the part it measures.
std::vector<std::string> g_order;
// Indexed by the value of FrameStep, so the names must stay in the order of that enum, with one
// for each step before Count.
const char* const StepNames[] = {"Input",   "UIEvents", "FirstFrame", "Update",      "Routines", "Tweens",
                                 "Physics", "Late",     "Destroy",    "SceneChange", "Draw"};

class FrameRecorder : public Component {
protected:
    void Start() override { g_order.push_back("Start"); }
    void Update() override {
        g_order.push_back("Update");
        // Start the routine just once. Without the flag each Update would add another, and
        // "Routine" would appear more often every frame.
        if (!_routineStarted) {
            _routineStarted = true;
            StartCoroutine(Tick());
        }
    }
    void LateUpdate() override { g_order.push_back("LateUpdate"); }
    void OnDestroy() override { g_order.push_back("OnDestroy"); }

private:
    // Never returns by itself. It stops when its object is destroyed, which is why the third frame
    // of the tests below has no "Routine".
    Routine Tick() {
        for (;;) {
            co_await NextFrame{};
            g_order.push_back("Routine");
        }
    }
    bool _routineStarted = false;
};

// A hook runs after the step's own work: "Update" comes before "hook:Update" in the expected
// lists.
struct StepRecorder : FrameHook {
    std::string name;
    explicit StepRecorder(std::string n) : name(std::move(n)) {}
    void Step() override { g_order.push_back(name); }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Types are registered before Init because Init loads the first scene, and that scene
        // names FrameRecorder.
        TestTypes::Register();
        TestTypes::RegisterOnce<FrameRecorder>("Tests.FrameRecorder");
        content.Write("scenes/Main.json", R"({"objects": [{"id": "r", "name": "R", "components": [{"type": "FrameRecorder"}]}]})");
        content.Write("scenes/Other.json", R"({"objects": []})");
        content.Write("settings.json", R"({"parentalGate": {"minYear": 1930}})");
        EngineOptions o = content.HeadlessOptions();
        o.width = 320;
        o.height = 200;
        std::string error;
        ASSERT_TRUE(engine.Init(o, error)) << error;
    }

    TestSupport::TempContent content;
    Engine engine;
};

TEST_F(EngineTest, StepsRunInTheDocumentedOrder) {
    // The engine is given raw pointers. Holding each hook by unique_ptr keeps its address fixed
    // while the vector grows.
    std::vector<std::unique_ptr<StepRecorder>> hooks;
    for (int i = 0; i < static_cast<int>(FrameStep::Count); ++i) {
        hooks.push_back(std::make_unique<StepRecorder>(std::string("hook:") + StepNames[i]));
        engine.AddHook(static_cast<FrameStep>(i), hooks.back().get());
    }
    g_order.clear();
    engine.Frame(Engine::FixedStep);
    engine.Frame(Engine::FixedStep);
    // Both calls only make a request. In the next frame the object gets no Update or LateUpdate,
    // OnDestroy comes at the destroy step, and the new scene is loaded after that.
    engine.world().Destroy(engine.world().Find("R"));
    SceneManager::LoadScene("Other");
    engine.Frame(Engine::FixedStep);
    // Headless frames do not draw.
    const std::vector<std::string> expected = {
        "hook:Input", "hook:UIEvents", "Start", "hook:FirstFrame", "Update", "hook:Update", "hook:Routines",
        "hook:Tweens", "hook:Physics", "LateUpdate", "hook:Late", "hook:Destroy", "hook:SceneChange",
        // second frame: the routine started in the first frame's Update resumes after Update
        "hook:Input", "hook:UIEvents", "hook:FirstFrame", "Update", "hook:Update", "Routine", "hook:Routines",
        "hook:Tweens", "hook:Physics", "LateUpdate", "hook:Late", "hook:Destroy", "hook:SceneChange",
        // third frame: the destroyed object takes no step, goes at the destroy step, then the scene changes
        "hook:Input", "hook:UIEvents", "hook:FirstFrame", "hook:Update", "hook:Routines", "hook:Tweens",
        "hook:Physics", "hook:Late", "OnDestroy", "hook:Destroy", "hook:SceneChange"};
    EXPECT_EQ(g_order, expected);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Other");
    // The engine belongs to the fixture and outlives this vector, so the hooks are taken out
    // before they are freed.
    for (int i = 0; i < static_cast<int>(FrameStep::Count); ++i)
        engine.RemoveHook(static_cast<FrameStep>(i), hooks[static_cast<std::size_t>(i)].get());
}

// Tests step bare worlds: they must see the same order, only without scene changes.
TEST_F(EngineTest, ABareWorldStepsInTheEngineOrder) {
    World world;
    GameObject* r = world.CreateGameObject("R");
    r->AddComponent<FrameRecorder>();
    g_order.clear();
    // StepFrame calls this after each step, in the place where the engine would run its hooks, so
    // both lists can be compared entry by entry.
    auto record = [&](FrameStep step) { g_order.push_back(std::string("hook:") + StepNames[static_cast<int>(step)]); };
    TestSupport::StepFrame(world, Engine::FixedStep, record);
    TestSupport::StepFrame(world, Engine::FixedStep, record);
    world.Destroy(r);
    TestSupport::StepFrame(world, Engine::FixedStep, record);
    const std::vector<std::string> expected = {
        "hook:Input", "hook:UIEvents", "Start", "hook:FirstFrame", "Update", "hook:Update", "hook:Routines",
        "hook:Tweens", "hook:Physics", "LateUpdate", "hook:Late", "hook:Destroy",
        "hook:Input", "hook:UIEvents", "hook:FirstFrame", "Update", "hook:Update", "Routine", "hook:Routines",
        "hook:Tweens", "hook:Physics", "LateUpdate", "hook:Late", "hook:Destroy",
        "hook:Input", "hook:UIEvents", "hook:FirstFrame", "hook:Update", "hook:Routines", "hook:Tweens",
        "hook:Physics", "hook:Late", "OnDestroy", "hook:Destroy"};
    EXPECT_EQ(g_order, expected);
}

TEST_F(EngineTest, ACommandAddedBeforeAnyScriptKeepsTheBuiltIns) {
    // Static, so that a lambda without captures can reach it.
    static int counted = 0;
    ScriptRunner::AddCommand("count", {0, 0, [](ScriptRunner&, const ScriptRunner::Line&, std::string&) {
                                           ++counted;
                                           return true;
                                       }});
    ScriptRunner runner(engine);
    std::string error;
    // The text uses wait and quit beside the new command. It loads only if adding a command first
    // did not keep the built-in ones from being registered.
    ASSERT_TRUE(runner.LoadText("wait 0.05\ncount\nquit\n", error)) << error;
    ScriptRunner::Status status = ScriptRunner::Status::Running;
    // The condition stores the status as well as testing it, so the last value is still there to
    // check after the loop.
    TestSupport::StepUntil(engine, [&] { return (status = runner.Advance()) != ScriptRunner::Status::Running; }, 1.0);
    EXPECT_EQ(status, ScriptRunner::Status::Finished) << runner.error();
    EXPECT_EQ(counted, 1);
}

TEST_F(EngineTest, AStallNeverTeleports) {
    // A five second stall is cut to MaxDeltaTime, so game code moves by one bounded step and not
    // by five seconds.
    engine.Frame(5.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(Time::MaxDeltaTime));
    Time::SetTimeScale(0.5f);
    engine.Frame(1.0 / 60);
    // At half speed a frame of 1/60 s gives a delta of about 0.0083 s, while the unscaled delta
    // stays at about 0.0167 s.
    EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(0.5 / 60));
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), static_cast<float>(1.0 / 60));
    // The scale is static and not tied to this engine, so it is put back for the tests that
    // follow.
    Time::SetTimeScale(1);
}

TEST_F(EngineTest, PauseIsALifecycleEvent) {
    struct Seen {
        std::vector<bool> states;
        void On(bool p) { states.push_back(p); }
    } seen;
    engine.ApplicationPaused.Subscribe<&Seen::On>(&seen);
    engine.SetPaused(true);
    // Asking for the state it is already in raises no event, so three calls give two entries.
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_EQ(seen.states, (std::vector<bool>{true, false}));
    // The listener is a local and is gone before the fixture's engine, so it must leave the event
    // first.
    engine.ApplicationPaused.Unsubscribe<&Seen::On>(&seen);
}

TEST_F(EngineTest, TimeSinceSceneLoadStartsAgainAtEachLoad) {
    // Thirty frames of 1/60 s make 0.5 s.
    TestSupport::StepFrames(engine, 30);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5, 1e-4);
    SceneManager::LoadScene("Other");
    engine.Frame(Engine::FixedStep);
    // The scene changes at the end of the frame, after time has advanced, so the clock reads zero
    // here and 1/60 s only after one more frame.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0, 1e-6);
    engine.Frame(Engine::FixedStep);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0 / 60, 1e-4);
}

}  // namespace

namespace {

// Notes, when it wakes, whether the persistent object was there already.
class SeesPersistent : public Component {
public:
    // -1 means that no such component woke, 0 that it woke without the Keeper, and 1 that the
    // Keeper was already there.
    static inline int seen = -1;

protected:
    void Awake() override { seen = World::Current()->Find("Keeper") != nullptr ? 1 : 0; }
};

TEST(PersistentPrefabs, ExistBeforeTheFirstSceneWhicheverItIsAndSurviveLoads) {
    TestTypes::Register();
    TestTypes::RegisterOnce<SeesPersistent>("Tests.SeesPersistent");
    for (const char* start : {"", "Other"}) {
        SCOPED_TRACE(start);
        TestSupport::TempContent content;
        content.Write("project.json",
                      R"({"scenes": ["Main", "Other"], "layers": ["Default"], "persistentPrefabs": ["Keeper"]})");
        content.Write("prefabs/Keeper.json", R"({"name": "Keeper"})");
        content.Write("scenes/Main.json", R"({"objects": [{"id": "s", "components": [{"type": "SeesPersistent"}]}]})");
        content.Write("scenes/Other.json", R"({"objects": [{"id": "s", "components": [{"type": "SeesPersistent"}]}]})");
        content.Write("settings.json", "{}");
        // Reset on each pass, or the result of the first start would satisfy the second.
        SeesPersistent::seen = -1;
        Engine engine;
        EngineOptions o = content.HeadlessOptions();
        o.scene = start;
        std::string error;
        ASSERT_TRUE(engine.Init(o, error)) << error;
        // Checked right after Init with no frame stepped: the persistent prefabs are made and the
        // first scene is awake by the time Init returns.
        EXPECT_EQ(SeesPersistent::seen, 1);
        SceneManager::LoadScene("Main");
        engine.Frame(Engine::FixedStep);
        GameObject* keeper = engine.world().Find("Keeper");
        ASSERT_NE(keeper, nullptr);
        // The Keeper belongs to the persistent scene and not to a loaded one, which is why
        // changing scene leaves it alive.
        EXPECT_EQ(keeper->sceneHandle(), PersistentScene);
        engine.Shutdown();
    }
}

TEST(PersistentPrefabs, ABrokenPrefabStopsTheStartWithItsName) {
    TestSupport::TempContent content;
    content.Write("project.json", R"({"scenes": ["Main"], "persistentPrefabs": ["Missing"], "layers": ["Default"]})");
    content.Write("scenes/Main.json", R"({"objects": []})");
    content.Write("settings.json", "{}");
    Engine engine;
    std::string error;
    EXPECT_FALSE(engine.Init(content.HeadlessOptions(), error));
    EXPECT_NE(error.find("Missing"), std::string::npos) << error;
    // Called after a failed Init too, so Shutdown has to cope with an engine that is only partly
    // started.
    engine.Shutdown();
}

}  // namespace
