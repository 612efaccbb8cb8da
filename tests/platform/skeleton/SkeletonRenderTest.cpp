/*
 * Draws skeletons through SkeletonAnimator and checks the resulting pixels, the posing of
 * skeletons that are out of view, and the memory cost of steady frames. A test adds an animator to
 * an object in the scene's world, gives it skeleton data, steps the world where time matters and
 * then draws. Stepping and drawing are separate calls, and the off-screen test depends on that
 * split. The allocation test uses a null renderer and is skipped in builds that cannot count
 * allocations.
 */
#include <atomic>

#include "AllocationCount.h"
#include "TestSupport.h"
#include "platform/TestComponents.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/RenderTestSupport.h"
#include "SkeletonTestSupport.h"
#include "platform/skeleton/SkeletonAnimator.h"

using namespace Platform;
using namespace RenderTest;

namespace {

// Adds nothing to Scene; it only gives these tests a suite name of their own.
class SkeletonRender : public Scene {};

TEST_F(SkeletonRender, SlotsDrawInOrderWithTheirColoursAndFollowAMirror) {
    std::string error;
    const SkeletonData* data = SkeletonData::LoadResource("skeleton/overlap.json", error);
    ASSERT_TRUE(data) << error;
    GameObject* go = world.CreateGameObject("rig");
    auto* animator = go->AddComponent<SkeletonAnimator>();
    animator->SetSkeleton(data);
    // Colours multiply: a yellow slot under a cyan renderer is green, red under it black.
    animator->color = {0, 1, 1, 1};

    struct Case {
        const char* what;
        Vector3 euler, scale;
        float side;  // +1 as authored, -1 mirrored
    };
    // Half a turn about y takes (x, y) to (-x, y), just as a negative x scale does. Both must give
    // the same mirrored picture, with the slots still in their order.
    const Case cases[] = {
        {"as authored", {0, 0, 0}, {1, 1, 1}, 1},
        {"half a turn about y", {0, 180, 0}, {1, 1, 1}, -1},
        {"negative x scale", {0, 0, 0}, {-1, 1, 1}, -1},
    };
    struct Probe {
        Vector2 at;
        Color expected;
    };
    const Probe probes[] = {
        {{0.5f, 0}, Blue},      // the later slot covers the earlier one
        {{-0.7f, 0.5f}, Black},  // only the earlier one, red
        {{0, 1.3f}, Sky},
        {{-3, 0}, Green},
        {{3.5f, 0}, Blue},  // the sprite's halves on the arm: blue, then yellow
        {{4.5f, 0}, Green},
        {{5.3f, 0}, Sky},
    };
    for (const Case& c : cases) {
        go->transform().SetLocalEulerAngles(c.euler);
        go->transform().SetLocalScale(c.scale);
        render.DrawFrame();
        for (const Probe& p : probes) {
            // The probe is mirrored along with the object, so (0.5, 0) is looked up at (-0.5, 0)
            // for a side of -1.
            EXPECT_TRUE(SameColor(At({p.at.x * c.side, p.at.y}), p.expected))
                << c.what << " at " << p.at.x * c.side << ", " << p.at.y;
        }
    }
}

// The late step only moves time; a skeleton far off screen is posed when it is drawn again or
// read, and then shows the same pose as one posed every frame. Its notices keep coming.
TEST_F(SkeletonRender, ASkeletonOffScreenIsPosedWhenSeenOrRead) {
    TestSupport::TempContent content;
    content.Write("skeletons/rig.json", SkeletonTest::Rig);
    std::string error;
    const SkeletonData* data = SkeletonData::LoadResource("skeletons/rig.json", error);
    ASSERT_TRUE(data) << error;
    // Builds two rigs that differ only in name and place. Both start "spin" before the first step,
    // so their animation times stay equal.
    auto make = [&](const char* name, Vector3 at) {
        GameObject* go = world.CreateGameObject(name);
        go->transform().SetPosition(at);
        auto* a = go->AddComponent<SkeletonAnimator>();
        a->SetSkeleton(data);
        a->SetAnimation(0, "spin", true);
        return a;
    };
    SkeletonAnimator* seen = make("seen", {0, 0, 0});
    SkeletonAnimator* away = make("away", {100, 0, 0});
    int completed = 0;
    away->AnimationCompleted.Subscribe(&completed, [](void* n, TrackEntry) { ++*static_cast<int*>(n); });
    // At 60 frames a second, 75 frames are 1.25 seconds: one whole loop of "spin" and a quarter of
    // the next, hence exactly one completion.
    for (int i = 0; i < 75; ++i) {
        TestSupport::StepFrame(world);
        render.DrawFrame();
    }
    EXPECT_EQ(completed, 1) << "a loop of one second completes off screen too";
    Vector3 a, b;
    ASSERT_TRUE(seen->BoneWorldPosition("arm", a));
    // This read brings the far skeleton's pose up to date, as drawing has had no need to.
    ASSERT_TRUE(away->BoneWorldPosition("arm", b));
    EXPECT_NEAR(b.x - 100, a.x, 1e-4f);
    EXPECT_NEAR(b.y, a.y, 1e-4f);

    // One more step makes the pose just read out of date. The move into view then leaves it to
    // DrawFrame to pose the skeleton again.
    TestSupport::StepFrame(world);
    away->transform().SetPosition({-3, 0, 0});
    render.DrawFrame();
    ASSERT_TRUE(seen->BoneWorldPosition("arm", a));
    // The other rig stands at x 0, so its arm at (1, 0.5) corresponds to (-2, 0.5) here. The hand
    // has no colour of its own and is expected white.
    const Vector3 hand{a.x - 3, a.y, 0};
    EXPECT_TRUE(SameColor(At({hand.x, hand.y}), {1, 1, 1, 1})) << "the hand where the pose of this frame puts it";
}

TEST_F(SkeletonRender, SteadyFramesDoNotAllocateEvenWhileSettingAndQueueing) {
#if !PIPIT_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "counts allocations through the address sanitiser's hooks";
#else
    const bool installed = TestSupport::InstallAllocationCounter();
    ASSERT_TRUE(installed);
    render.InitNull(320, 180);  // the game's own cost, not the software rasteriser's
    std::string error;
    const SkeletonData* data = SkeletonData::LoadResource("skeleton/overlap.json", error);
    ASSERT_TRUE(data) << error;
    auto* animator = world.CreateGameObject("rig")->AddComponent<SkeletonAnimator>();
    animator->SetSkeleton(data);
    int completions = 0;
    animator->AnimationCompleted.Subscribe(&completions, [](void* n, TrackEntry) { ++*static_cast<int*>(n); });
    animator->SetAnimation(0, "bob", true);
    // Each 40th frame cuts to "flash" at double speed and queues "bob" behind it, so setting and
    // queueing fall inside the measured stretch too.
    auto frame = [&](int k) {
        if (k % 40 == 0) {
            animator->SetAnimation(0, "flash", false).SetTimeScale(2);
            animator->AddAnimation(0, "bob", true);
        }
        TestSupport::StepFrame(world);
        render.DrawFrame();
    };
    // Warm-up: frames 40 and 80 go through the set and queue path twice, so storage that grows on
    // first use has grown before counting starts.
    for (int k = 1; k <= 80; ++k) frame(k);
    TestSupport::StartCountingAllocations();
    // Includes frames 120, 160 and 200, so three more rounds of setting and queueing are counted.
    for (int k = 81; k <= 200; ++k) frame(k);
    const int allocations = TestSupport::StopCountingAllocations();
    EXPECT_EQ(allocations, 0);
    // Shows that the animations really ran. "flash" is started five times without looping, so more
    // than five completions need loops of "bob" as well.
    EXPECT_GT(completions, 5);
#endif
}

}  // namespace
