#include <gtest/gtest.h>

#include <cmath>

#include "AllocationCount.h"
#include "BirdWorld.h"

using namespace Platform;

namespace {

using SteadyFrame = BirdTest::BirdWorld;

// A finger circling and lifted now and then: the click handler follows it, the mover flies
// and lands, the skeleton handler switches loops and fidgets, the blocking query runs.
TEST_F(SteadyFrame, AFlyingBirdAllocatesNothing) {
#if !PIPIT_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "counts allocations through the address sanitiser's hooks";
#else
    ASSERT_TRUE(TestSupport::InstallAllocationCounter());
    Load();
    int fidgetsSeen = 0, landings = 0;
    mover->MoveEnded.Subscribe(&landings, [](void* n) { ++*static_cast<int*>(n); });
    auto frame = [&](int k) {
        const int phase = k % 240;
        const float a = static_cast<float>(k) * 0.05f;
        const Vector2 at{3 * std::cos(a), 2.5f * std::sin(a)};  // crosses the wall at (3, 0)
        if (phase == 0) Press(at);
        if (phase > 0 && phase < 100) Drag(at);
        if (phase == 100) Release(at);
        Frame();
        if (skeleton->inactionCount() > 0) ++fidgetsSeen;
    };
    for (int k = 0; k < 480; ++k) frame(k);
    TestSupport::StartCountingAllocations();
    for (int k = 480; k < 1200; ++k) frame(k);
    EXPECT_EQ(TestSupport::StopCountingAllocations(), 0);
    EXPECT_GE(landings, 5);
    EXPECT_GT(fidgetsSeen, 0);
#endif
}

}  // namespace
