/*
 * Checks what a frame costs: draw calls, triangles, and heap allocations once the scene has
 * settled. The fixture fills a scene, draws it in null mode and reads the counters the renderer
 * keeps for the last frame, so most checks need no picture. One test starts the software renderer
 * on the same scene and expects equal counts. The allocation tests need the counter installed
 * before counting starts.
 */
#include <atomic>
#include <cmath>

#include "AllocationCount.h"
#include "RenderTestSupport.h"


using namespace Platform;
using namespace RenderTest;

namespace {

// Null mode on the scene fixture: the same scene, nothing submitted.
class RenderCount : public Scene {
protected:
    void SetUp() override {
        Scene::SetUp();
        render.InitNull(320, 180);
    }
};

TEST_F(RenderCount, PlainShapesShareADrawCallUntilASpriteComesBetween) {
    // In sorting order the calls are a+b, s1, c+d and s2+s3. Each rectangle or sprite is two
    // triangles, which makes 4 + 2 + 4 + 4 = 14.
    AddShape("a", ShapeKind::Rectangle, {-6, 0, 0}, {1, 1}, Red, 0);
    AddShape("b", ShapeKind::Rectangle, {-4, 0, 0}, {1, 1}, Red, 1);
    AddSprite("s1", "render/halves.svg", {-2, 0, 0}, 1, 2);
    AddShape("c", ShapeKind::Rectangle, {0, 0, 0}, {1, 1}, Red, 3);
    AddShape("d", ShapeKind::Rectangle, {2, 0, 0}, {1, 1}, Red, 4);
    AddSprite("s2", "render/halves.svg", {4, 0, 0}, 1, 5);
    AddSprite("s3", "render/halves.svg", {6, 0, 0}, 1, 6);  // the same art: one call with s2
    // This one and "away" share order 3 with c, so drawing them would just lengthen that batch:
    // the call count would stay 4 and the triangle count alone would give them away.
    ShapeRenderer* off = AddShape("off", ShapeKind::Rectangle, {0, 0, 0}, {1, 1}, Red, 3);
    off->SetEnabled(false);
    AddShape("away", ShapeKind::Rectangle, {40, 0, 0}, {1, 1}, Red, 3);  // off screen
    render.DrawFrame();
    EXPECT_EQ(render.drawCalls(), 4);
    EXPECT_EQ(render.triangles(), 14);

    // The software renderer counts the same.
    std::string error;
    ASSERT_TRUE(render.InitHeadless(320, 180, error)) << error;
    render.DrawFrame();
    EXPECT_EQ(render.drawCalls(), 4);
    EXPECT_EQ(render.triangles(), 14);
}

TEST_F(RenderCount, NothingIsDrawnWithoutACamera) {
    AddShape("a", ShapeKind::Rectangle, {0, 0, 0}, {1, 1}, Red);
    camera->SetEnabled(false);
    render.DrawFrame();
    EXPECT_EQ(render.drawCalls(), 0);
    EXPECT_EQ(render.triangles(), 0);
}

TEST_F(RenderCount, CirclesStaySmoothAtAnyZoom) {
    // 100 pixels a unit.
    camera->orthographicSize = 0.9f;
    struct Case {
        float diameter, scale, radiusPixels;
    };
    // Sorted by radius on screen, as the segment count must not fall from one case to the next.
    // Size and scale multiply: 0.2 across at scale 10 is 2 units, the same 100 pixel radius as the
    // case before it.
    const Case cases[] = {
        {0.02f, 1, 1}, {0.1f, 1, 5}, {0.5f, 1, 25}, {2, 1, 100}, {0.2f, 10, 100}, {8, 1, 400}, {40, 1, 2000}, {200, 1, 10000},
    };
    int previous = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radiusPixels);
        ShapeRenderer* s = AddShape("ball", ShapeKind::Circle, {0, 0, 0}, {c.diameter, c.diameter}, Red);
        s->transform().SetLocalScale({c.scale, c.scale, 1});
        render.DrawFrame();
        // A plain circle has one triangle per segment. At a radius of 100 pixels, 32 segments
        // stray 0.48 pixels from the true circle and pass; 31 stray 0.51 and fail.
        const auto segments = static_cast<int>(render.triangles());
        EXPECT_GE(segments, 8);
        EXPECT_GE(segments, previous);
        // How far the middle of a segment's chord is from the true circle.
        EXPECT_LE(c.radiusPixels * (1 - std::cos(Pi / static_cast<float>(segments))), 0.5f) << segments << " segments";
        previous = segments;
        world.Destroy(&s->gameObject());
        world.FlushDestroyed();
    }
}

TEST_F(RenderCount, SteadyFramesDoNotAllocate) {
#if !PIPIT_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "counts allocations through the address sanitiser's hooks";
#else
    const bool installed = TestSupport::InstallAllocationCounter();
    ASSERT_TRUE(installed);
    for (int i = 0; i < 20; ++i) {
        ShapeRenderer* s = AddShape("s", static_cast<ShapeKind>(i % 4), {static_cast<float>(i % 7) - 3, 0, 0},
                                    {1.5f, 1}, Red, i % 3);
        s->cornerRadius = 0.3f;
        s->outlineWidth = i % 2 ? 0.1f : 0;
    }
    ShapeRenderer* cup = AddShape("cup", ShapeKind::Polygon, {0, 2, 0}, {}, Green, 1);
    cup->points = {{-3, -2}, {3, -2}, {3, 2}, {1, 2}, {1, 0}, {-1, 0}, {-1, 2}, {-3, 2}};
    cup->outlineWidth = 0.1f;
    AddSprite("sprite", "render/halves.svg", {2, -2, 0}, 5, 2);
    // Two frames before counting let the renderer's buffers grow to the size this scene needs.
    render.DrawFrame();
    render.DrawFrame();

    TestSupport::StartCountingAllocations();
    for (int i = 0; i < 3; ++i) {
        // Turning the concave outlined shape keeps the counted frames from being plain repeats of
        // the last one.
        cup->transform().Rotate({0, 0, 10});
        render.DrawFrame();
    }
    // Counting stops before the checks, whose own messages could allocate.
    const int allocations = TestSupport::StopCountingAllocations();
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(render.triangles(), 0);
#endif
}

}  // namespace

// The steady-frame checks above are only as good as the counter: it must see an allocation.
TEST(AllocationCount, SeesAnAllocation) {
#if !PIPIT_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "counts allocations through the address sanitiser's hooks";
#else
    ASSERT_TRUE(TestSupport::InstallAllocationCounter());
    TestSupport::StartCountingAllocations();
    // The size is known only at run time and the vector is read afterwards, so the allocation
    // can't be optimised away; the 16 keeps it above zero for a seed of 0.
    std::vector<int> made(static_cast<std::size_t>(::testing::UnitTest::GetInstance()->random_seed() + 16));
    const int allocations = TestSupport::StopCountingAllocations();
    EXPECT_GE(allocations, 1);
    EXPECT_FALSE(made.empty());
#endif
}
