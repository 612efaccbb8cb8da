/*
 * Checks when routines start, resume and end, counted in frames of 1/60 s. The fixture puts one
 * Waiter on an object in a fresh world; its routines note the frame at which they pass a step, and
 * the tests step the world and compare those notes. Frame numbers count from Time::Reset, so the
 * clock is reset before the routines start. Time is static and outlives the fixture's world.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/TestComponents.h"
#include "platform/Time.h"
#include "platform/World.h"

using namespace Platform;

namespace {

// Records the frame at which each step of its routines ran.
class Waiter : public Component {
public:
    // A mark may occur several times, as "frame" does; FrameOf gives the first one.
    std::vector<std::pair<std::string, std::uint64_t>> marks;

    Routine Scaled(double seconds) {
        marks.emplace_back("start", Time::frameCount());
        co_await WaitForSeconds{seconds};
        marks.emplace_back("scaled", Time::frameCount());
    }
    Routine Real(double seconds) {
        co_await WaitForSecondsRealtime{seconds};
        marks.emplace_back("real", Time::frameCount());
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame{};
            marks.emplace_back("frame", Time::frameCount());
        }
    }
    Routine Child() {
        co_await WaitForSeconds{0.1};
        marks.emplace_back("child", Time::frameCount());
    }
    Routine Parent() {
        co_await Child();
        marks.emplace_back("parent", Time::frameCount());
    }
    Routine StopsItself() {
        co_await NextFrame{};
        marks.emplace_back("before", Time::frameCount());
        gameObject().SetActive(false);  // ends this very routine
        co_await NextFrame{};
        marks.emplace_back("after", Time::frameCount());
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestTypes::Register();
        // SetUp runs before each test in the same process, so registration has to bear being
        // repeated.
        TestTypes::RegisterOnce<Waiter>("Tests.Waiter");
        Time::Reset();
        go = world.CreateGameObject("w");
        w = go->AddComponent<Waiter>();
    }
    void Frames(int n) { TestSupport::StepFrames(world, n); }
    // Returns 0 for a mark that was not recorded, which is also the number of the frame before the
    // first step. The tests that read 0 as "did not get there" look at steps placed behind a wait.
    std::uint64_t FrameOf(const std::string& mark) {
        for (auto& [m, f] : w->marks)
            if (m == mark) return f;
        return 0;
    }

    World world;
    GameObject* go = nullptr;
    Waiter* w = nullptr;
};

TEST_F(RoutineTest, WaitsInScaledAndRealTime) {
    struct Case {
        float timeScale;
        double seconds;
        bool real;
        std::uint64_t expectedFrame;  // 1/60 s frames
    };
    // Scaled waits end after seconds / timeScale: 0.5 s at scale 2 takes 0.25 s, or 15 frames, and
    // at 0.5 takes 1 s, or 60. Real waits take 30 frames at either scale.
    const Case cases[] = {
        {1, 0.5, false, 30},  // 30 steps of 1/60 fall just short of 0.5 in doubles
        {2, 0.5, false, 15},
        {0.5f, 0.5, false, 60},
        {0, 0.5, true, 30},  // real time goes on when the game is stopped
        {2, 0.5, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << (c.real ? " real" : " scaled"));
        Time::Reset();
        w->marks.clear();
        Time::SetTimeScale(c.timeScale);
        world.BeginFrame();
        w->StartCoroutine(c.real ? w->Real(c.seconds) : w->Scaled(c.seconds));
        // The longest case needs 60 frames, so 80 let each routine finish before the next case
        // clears the marks.
        Frames(80);
        EXPECT_EQ(FrameOf(c.real ? "real" : "scaled"), c.expectedFrame);
    }
    // The scale is static state and would otherwise stay at the last case's 2.
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, StartsAtOnceAndResumesOncePerFrame) {
    world.BeginFrame();
    w->StartCoroutine(w->Scaled(0));
    EXPECT_EQ(FrameOf("start"), 0u);  // ran up to its first wait inside the call
    w->StartCoroutine(w->Frames(3));
    Frames(3);
    std::vector<std::uint64_t> frames;
    for (auto& [m, f] : w->marks)
        if (m == "frame") frames.push_back(f);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(FrameOf("scaled"), 1u);
}

TEST_F(RoutineTest, AwaitedSubRoutineRunsFirst) {
    world.BeginFrame();
    w->StartCoroutine(w->Parent());
    Frames(10);
    EXPECT_EQ(FrameOf("child"), 6u);
    // 0.1 s is 6 frames, and the parent goes on in the frame its child ends, not one later.
    EXPECT_EQ(FrameOf("parent"), 6u);
}

TEST_F(RoutineTest, StopByHandleDeactivationAndDestruction) {
    world.BeginFrame();
    RoutineHandle h = w->StartCoroutine(w->Scaled(0.1));
    EXPECT_TRUE(world.routines().IsRunning(h));
    w->StopCoroutine(h);
    // Stopping also empties the handle that was passed in.
    EXPECT_FALSE(h);
    Frames(10);
    EXPECT_EQ(FrameOf("scaled"), 0u);

    w->StartCoroutine(w->Scaled(0.1));
    go->SetActive(false);
    go->SetActive(true);
    Frames(10);
    EXPECT_EQ(FrameOf("scaled"), 0u);  // deactivation ended it for good

    RoutineHandle late = w->StartCoroutine(w->Scaled(0.1));
    world.Destroy(go);
    Frames(10);
    // After Destroy the test asks only the world's routine list and leaves go and w alone.
    EXPECT_FALSE(world.routines().IsRunning(late));
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsObjectEndsSafely) {
    world.BeginFrame();
    w->StartCoroutine(w->StopsItself());
    Frames(5);
    EXPECT_NE(FrameOf("before"), 0u);
    EXPECT_EQ(FrameOf("after"), 0u);
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AnInactiveObjectStartsNoRoutine) {
    go->SetActive(false);
    RoutineHandle h = w->StartCoroutine(w->Scaled(0));
    EXPECT_FALSE(h);
    // Calling Scaled only creates the routine; no mark appears, so its body waits for
    // StartCoroutine to run it.
    EXPECT_TRUE(w->marks.empty());
}

}  // namespace
