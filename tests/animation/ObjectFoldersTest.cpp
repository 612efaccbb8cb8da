/*
 * Drives animation folders that act on the object called prop, and checks what the prop plays and
 * when the folder reports its end. A case loads a scene from a folder type and its JSON fields,
 * attaches a listener, calls Animate and then steps the clock with RunTo. Times passed to RunTo
 * and read from EndedSince count from the latest Animate, so the expected numbers are plain sums
 * of animation lengths. Listen comes before Animate so that no end can slip by unrecorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FolderTestSupport.h"
#include "animation/ObjectFolders.h"

using namespace FolderTest;
using Interactive::Animation::AnimationFolder;

namespace {

// One frame at 60 per second. A check this long before the expected end must still find nothing,
// which pins the end to a single frame.
constexpr double Frame60 = 1.0 / 60;

class ObjectFolders : public Fixture {};

TEST_F(ObjectFolders, EachSetsOrQueuesOnTheObjectEndsOnTimeAndLeavesItAsItShould) {
    struct Case {
        const char* type;
        const char* fields;
        const char* before;     // what the prop plays before Animate
        const char* rightAway;  // and in the first frame after: a set shows at once, a queue waits
        double endedAfter;
        std::vector<PropCheck> afterwards;
    };
    // Here "one" lasts 1 s, "two" 2 s, "three" 3 s, "half" 0.5 s and an idle cycle 2 s. The
    // multiple-animation row thus plays one until 1 s, two until 3 s and three until 6 s, so 1.5,
    // 3.5 and 6.5 find two, three and a finished three. In the InteractiveFolderWithIdle row the
    // end comes at 1 s although the idle holds until 2 s and "one" plays from 2 to 3 s.
    const Case cases[] = {
        {"SkeletonAnimatorFolder", R"("_skeletonAnimator": "prop", "_animationRef": "@two")", "rest", "two", 2,
         {{3, "two", false, true}}},
        {"AnimationFolderWithFinalIdle", R"("_skeletonAnimator": "prop", "_animationReference": "@one", "_idle": "@idle")",
         "rest", "one", 1, {{1.5, "idle", true}}},
        {"AnimationFolderWithDropIdle", R"("_skeletonAnimator": "prop", "_indle": "@idle", "_interactive": "@one")",
         "idle", "one", 1, {{1.5, "idle", true}}},
        // The interaction waits for the end of the idle cycle.
        {"InteractiveFolderWithIdle", R"("_skeletonAnimator": "prop", "_indle": "@idle", "_interactive": "@one")",
         "idle", "idle", 1, {{1.5, "idle", true}, {2.5, "one", false}, {3.5, "idle", true}}},
        // Ends with the first animation alone; the others follow it in a row.
        {"AnimationFolderWithMultipleAnimation", R"("_skeletonAnimator": "prop", "_animationRefs": ["@one", "@two", "@three"])",
         "rest", "one", 1, {{1.5, "two", false}, {3.5, "three", false}, {6.5, "three", false, true}}},
        {"AnimationFolderWithRandomAnimationAndIdle", R"("_idle": "@half", "_skeletonAnimator": "prop", "_animationRefs": ["@two"])",
         "rest", "two", 2, {{2.25, "half", false}, {3, "half", false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Load(FolderObject(c.type, c.fields));
        EXPECT_EQ(PropPlays(), c.before);
        auto& folder = Get<AnimationFolder>();
        Listen(folder);
        Animate(folder);
        Frame();
        EXPECT_EQ(PropPlays(), c.rightAway);
        RunTo(c.endedAfter - Frame60);
        EXPECT_TRUE(EndedSince().empty());
        RunTo(c.endedAfter);
        // Fatal, because the next line indexes the first element and would read past the end of an
        // empty vector.
        ASSERT_EQ(EndedSince().size(), 1u);
        EXPECT_NEAR(EndedSince()[0], c.endedAfter, 1e-3);
        for (const PropCheck& check : c.afterwards) ExpectProp(check);
        // Still one after the later checks: going over to the idle or to the next animation must
        // not report a second end.
        EXPECT_EQ(EndedSince().size(), 1u);
        EXPECT_TRUE(bird().calls.empty());
    }
}

TEST_F(ObjectFolders, InteractiveFolderWithIdleStartedMidCycleEndsBeforeItsAnimationIsOver) {
    Load(FolderObject("InteractiveFolderWithIdle", R"("_skeletonAnimator": "prop", "_indle": "@idle", "_interactive": "@one")"));
    auto& folder = Get<AnimationFolder>();
    Listen(folder);
    // Half-way through the 2 s idle cycle.
    RunTo(1);
    ASSERT_NEAR(prop().Current(0).trackTime(), 1, 1e-3);
    // The idle has 1 s of its cycle left, so "one" starts 1 s after Animate and runs until 2 s,
    // while the end, due one length of "one" after Animate, falls at 1 s too.
    Animate(folder);
    RunTo(1 - Frame60);
    EXPECT_EQ(PropPlays(), "idle");
    EXPECT_TRUE(EndedSince().empty());
    RunTo(1);
    ASSERT_EQ(EndedSince().size(), 1u);
    EXPECT_NEAR(EndedSince()[0], 1, 1e-3);
    RunTo(1 + 3 * Frame60);
    EXPECT_EQ(PropPlays(), "one");
    EXPECT_LT(prop().Current(0).trackTime(), 0.1);  // the interaction has only just begun
    RunTo(2 + 3 * Frame60);
    EXPECT_EQ(PropPlays(), "idle");
    EXPECT_TRUE(prop().Current(0).loop());
}

TEST_F(ObjectFolders, TheLoopRunsAtEachSpeedInTurnWithItsSoundAndIdlesAtTheCycleEnd) {
    Load(FolderObject("LoopAnimationFolderWithIdleAndSacle", R"("_skeletonAnimator": "prop", "_idleAnimation": "@idle",
        "_interactiveAnimation": "@loop3", "_audioHandlers": ["sounds#pop", "sounds#ding"], "_time": 4, "_timeScales": [1, 2])"));
    EXPECT_EQ(PropPlays(), "idle");
    EXPECT_EQ(prop().Current(0).timeScale(), 1);
    auto& folder = Get<AnimationFolder>();
    Listen(folder);
    struct Run {
        float scale;
        const char* sound;
        double ended;     // 4 s of the loop's own time
        double idleBack;  // the end of the loop's cycle running at that moment
    };
    // At speed s the 4 s last 4 / s seconds: 4 at speed 1, 2 at speed 2. The 3 s loop is then in
    // its second cycle, which closes at 6 / s: 6 and 3. The third row repeats the first because
    // two speeds and two sounds wrap around.
    const Run runs[] = {{1, "pop", 4, 6}, {2, "ding", 2, 3}, {1, "pop", 4, 6}};
    // The runs share one Load, since the folder's place among its speeds and sounds has to carry
    // over from one Animate to the next.
    for (const Run& r : runs) {
        SCOPED_TRACE(r.scale);
        Animate(folder);
        EXPECT_EQ(SoundPlaying(), r.sound);
        EXPECT_EQ(PropPlays(), "loop3");
        EXPECT_TRUE(prop().Current(0).loop());
        EXPECT_EQ(prop().Current(0).timeScale(), r.scale);
        RunTo(r.ended - Frame60);
        EXPECT_TRUE(EndedSince().empty());
        RunTo(r.ended);
        ASSERT_EQ(EndedSince().size(), 1u);
        EXPECT_NEAR(EndedSince()[0], r.ended, 1e-3);
        // Two frames of slack on either side of the cycle end keep the check from depending on the
        // exact frame of the switch.
        RunTo(r.idleBack - 2 * Frame60);
        EXPECT_EQ(PropPlays(), "loop3");
        RunTo(r.idleBack + 2 * Frame60);
        EXPECT_EQ(PropPlays(), "idle");
        EXPECT_TRUE(prop().Current(0).loop());
        EXPECT_EQ(prop().Current(0).timeScale(), 1);
        RunTo(r.idleBack + 1);
        EXPECT_EQ(EndedSince().size(), 1u);
    }
}

}  // namespace
