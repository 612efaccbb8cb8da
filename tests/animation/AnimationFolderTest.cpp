/*
 * Drives animation folders through a small test world and checks when they raise Ended, what they
 * log, and what they ask of the bird. A test loads a scene text, subscribes with Listen, starts
 * the folder with Animate and steps frames with RunTo; the end times are then read relative to
 * that Animate. Load builds a new world and clears the recorded ends, so a folder reference must
 * be fetched again after it. The cases cover interrupted waits, overlapping starts, empty or short
 * lists, and memory use once warmed up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllocationCount.h"
#include "FolderTestSupport.h"
#include "animation/AnimationFolder.h"

using namespace FolderTest;
using Interactive::Animation::AnimationFolder;

namespace {

// The length of one test frame, used as tolerance because an end can only be noticed on a frame.
constexpr double Frame60 = 1.0 / 60;

class AnimationFolders : public Fixture {};

TEST_F(AnimationFolders, AFolderWhoseObjectIsSwitchedOffMidWaitNeverEnds) {
    const char* folders[][2] = {
        {"InteractiveFolderOnlyPlayer", R"("_animationRef": "@two")"},
        {"AnimationFolderPlayerWithCircleAnimation",
         R"("_skeletonAnimator": "prop", "_animationCells": [{"AnimationRef": "@two", "PlayerAnimation": "@one"}])"},
        {"SkeletonAnimatorFolder", R"("_skeletonAnimator": "prop", "_animationRef": "@two")"},
        {"AnimationFolderWithDropIdle", R"("_skeletonAnimator": "prop", "_indle": "@idle", "_interactive": "@two")"},
        {"LoopAnimationFolderWithIdleAndSacle",
         R"("_skeletonAnimator": "prop", "_idleAnimation": "@idle", "_interactiveAnimation": "@loop3",
            "_audioHandlers": ["sounds#pop"], "_time": 2, "_timeScales": [1])"},
    };
    for (const auto& f : folders) {
        SCOPED_TRACE(f[0]);
        Load(FolderObject(f[0], f[1]));
        auto& folder = Get<AnimationFolder>();
        Listen(folder);
        Animate(folder);
        RunTo(0.5);
        // Half a second in, the folder is still waiting; @two alone runs for 2 seconds. Switching
        // the object on again at 1 must not resume the wait, and running to 6 leaves ample time
        // for a late end to show up.
        Object("folder").SetActive(false);
        RunTo(1);
        Object("folder").SetActive(true);
        RunTo(6);
        EXPECT_TRUE(EndedSince().empty());
    }
}

TEST_F(AnimationFolders, TheBirdsStepsStopWithTheFolderObject) {
    Load(FolderObject("ChangeLayerAnimation", R"("_startDelay": 0.5, "_layerAmnimations": [{"layer": 5, "time": 1}])"));
    Animate(Get<AnimationFolder>());
    // The start delay of 0.5 is over and the layer's time of 1 is not, so the object goes off
    // between the two steps. The way back would have been due at about 1.5.
    RunTo(1);
    Object("folder").SetActive(false);
    RunTo(3);
    ASSERT_EQ(bird().calls.size(), 1u);  // the layer, but never the way back
    EXPECT_EQ(bird().calls[0].kind, BirdCall::SetLayer);
}

TEST_F(AnimationFolders, ASecondAnimateBeforeTheEndGivesASecondEnd) {
    Load(FolderObject("InteractiveFolderOnlyPlayer", R"("_animationRef": "@two")"));
    auto& folder = Get<AnimationFolder>();
    Listen(folder);
    Animate(folder);
    const double first = origin;
    RunTo(0.5);
    // Calls the folder directly, because the fixture's Animate would move the origin. Each start
    // keeps its own wait: begun at 0 and 0.5 with a 2 second animation, they end at 2 and 2.5.
    folder.Animate(bird());
    origin = first;
    RunTo(4);
    ASSERT_EQ(EndedSince().size(), 2u);
    EXPECT_NEAR(EndedSince()[0], 2, 1e-3);
    EXPECT_NEAR(EndedSince()[1], 2.5, 1e-3);
}

// The scenes always fill their lists; one that is left empty or short must not take the game
// down or hold the bird for good.
TEST_F(AnimationFolders, AnEmptyOrShortListIsSkippedAndToldOnce) {
    // One folder with a faulty list, the problem it must log, and when it must still end after
    // each Animate.
    struct Case {
        const char* type;
        const char* fields;
        const char* problem;  // in the log line
        double endedAfter;    // < 0: the folder never ends
        const char* sound;    // of the first Animate
    };
    // A missing time scale counts as 1: a _time of 1 with no scales ends after 1 second, while
    // with a scale of 2 it ends after 0.5. A missing sound does not change the timing, and a
    // missing scale does not silence the sound, hence the single row with pop.
    const Case cases[] = {
        {"AnimationFolderPlayerWithCircleAnimation", R"("_skeletonAnimator": "prop", "_animationCells": [])",
         "_animationCells is empty", 0, ""},
        {"AnimationFolderWithCircleAnimationAndAudio", R"("_skeletonAnimator": "prop", "_animationCells": [])",
         "_animationCells is empty", 0, ""},
        {"AnimationFolderWithCircleAnimationAndAudio",
         R"("_skeletonAnimator": "prop", "_animationCells": [{"AnimationRef": "@one", "PlayerAnimation": "@half"}])",
         "_audioHandlers is shorter", 1, ""},
        {"AnimationFolderWithRandomPlayerAnimation", R"("_skeletonAnimator": "prop", "_animationCells": [])",
         "_animationCells is empty", 0, ""},
        {"AnimationFolderWithRandomPlayerAnimation",
         R"("_skeletonAnimator": "prop", "_animationCells": [{"AnimationRef": "@one", "PlayerAnimation": "@half"}])",
         "_audioHandlers is shorter", 0.5, ""},
        {"SkeletonAnimatorWithRandomAnimationAndPlayerAnimation",
         R"("_playerAnimation": "@one", "_skeletonAnimator": "prop", "_animationRefs": [])", "_animationRefs is empty", 0, ""},
        {"AnimationFolderWithMultipleAnimation", R"("_skeletonAnimator": "prop", "_animationRefs": [])",
         "_animationRefs is empty", 0, ""},
        {"AnimationFolderWithRandomAnimationAndIdle", R"("_idle": "@idle", "_skeletonAnimator": "prop", "_animationRefs": [])",
         "_animationRefs is empty", 0, ""},
        {"LoopAnimationFolderWithIdleAndSacle",
         R"("_skeletonAnimator": "prop", "_idleAnimation": "@idle", "_interactiveAnimation": "@loop3",
            "_audioHandlers": ["sounds#pop"], "_time": 1, "_timeScales": [])",
         "_timeScales is empty", 1, "pop"},
        {"LoopAnimationFolderWithIdleAndSacle",
         R"("_skeletonAnimator": "prop", "_idleAnimation": "@idle", "_interactiveAnimation": "@loop3",
            "_audioHandlers": [], "_time": 1, "_timeScales": [2])",
         "_audioHandlers is shorter", 0.5, ""},
        {"MoveAnimationFolder", R"("_time": 0.5, "_speed": 1, "_timeScale": [])", "_timeScale is empty", 0.5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + ": " + c.problem);
        // MoveAnimationFolder is loaded disabled because it switches itself on for a run and off
        // again afterwards.
        Load(FolderObject(c.type, c.fields, std::string(c.type) != "MoveAnimationFolder"));
        // Drops whatever loading logged, so the count below covers the folder's own lines.
        logged.clear();
        auto& folder = Get<AnimationFolder>();
        Listen(folder);
        // Two rounds on the same loaded folder: both must end, yet the problem may be logged only
        // once over the two.
        for (int round = 0; round < 2; ++round) {
            Animate(folder);
            if (round == 0) {
                EXPECT_EQ(SoundPlaying(), c.sound);
            }
            // The extra 1.5 seconds would reveal a second, unwanted end.
            RunTo(c.endedAfter + 1.5);
            ASSERT_EQ(EndedSince().size(), 1u) << "round " << round;
            // A folder with nothing to play may end at once or up to two frames later, so 0 is
            // checked as one frame plus or minus one.
            EXPECT_NEAR(EndedSince()[0], c.endedAfter == 0 ? Frame60 : c.endedAfter, Frame60 + 1e-3);
        }
        ASSERT_EQ(logged.size(), 1u);
        // Searching backwards from position 0 makes this a test of the line's beginning; more text
        // may follow the problem.
        EXPECT_EQ(logged[0].rfind(std::string(c.type) + " on 'Swing': " + c.problem, 0), 0u) << logged[0];
    }
}

TEST_F(AnimationFolders, RunningFoldersAllocateNothingOnceWarm) {
    if (!TestSupport::InstallAllocationCounter()) GTEST_SKIP() << "needs the address sanitiser";
    // The animation names are written in full here, since this text does not pass through Expand
    // and an @ would stay as it is.
    Load(R"({"id": "circle", "components": [{"type": "Interactive.Animation.AnimationFolderWithCircleAnimationAndAudio",
                "fields": {"_skeletonAnimator": "prop", "_audioHandlers": ["sounds#pop", "sounds#ding"], "_animationCells": [
                    {"AnimationRef": "skeletons/props.json#one", "PlayerAnimation": "skeletons/props.json#half"},
                    {"AnimationRef": "skeletons/props.json#two", "PlayerAnimation": "skeletons/props.json#one"}]}}]},
            {"id": "loop", "components": [{"type": "Interactive.Animation.LoopAnimationFolderWithIdleAndSacle",
                "fields": {"_skeletonAnimator": "prop", "_idleAnimation": "skeletons/props.json#idle",
                           "_interactiveAnimation": "skeletons/props.json#loop3", "_audioHandlers": ["sounds#chirp"],
                           "_time": 1, "_timeScales": [2]}}]},
            {"id": "move", "components": [{"type": "Interactive.Animation.MoveAnimationFolder", "enabled": false,
                "fields": {"_time": 1, "_speed": 1, "_timeScale": [1, 2]}}]},
            {"id": "bounce", "components": [{"type": "Interactive.Animation.BounceAnimationFolder"}]},
            {"id": "layers", "components": [{"type": "Interactive.Animation.ChangeLayerAnimation",
                "fields": {"_startDelay": 0.1, "_layerAmnimations": [{"layer": 3, "time": 0.2}, {"layer": 4, "time": 0.2}]}}]},
            {"id": "skin", "components": [{"type": "Interactive.Animation.SkinChangerAnimationFolder"}]})");
    const char* ids[] = {"circle", "loop", "move", "bounce", "layers", "skin"};
    for (const char* id : ids) Listen(Get<AnimationFolder>(id));
    auto round = [&] {
        // Clearing keeps the reserved capacity, so recording the calls again needs no new memory.
        bird().calls.clear();
        Animate(Get<AnimationFolder>("circle"));
        // The others are started directly in the same frame, leaving the origin set by circle. Ids
        // this short fit inside std::string's own buffer in the common standard libraries, so the
        // comparison does not disturb the count.
        for (const char* id : ids)
            if (std::string(id) != "circle") Get<AnimationFolder>(id).Animate(bird());
        RunTo(3.5);
    };
    // Warming up lets buffers and caches grow before counting. The mover cycles its scales 1, 2, 1
    // here, so the two counted rounds use 2 and 1 and cover both.
    for (int i = 0; i < 3; ++i) round();
    TestSupport::StartCountingAllocations();
    round();
    round();
    EXPECT_EQ(TestSupport::StopCountingAllocations(), 0);
    // Guards against a count of zero that comes from nothing having run.
    EXPECT_FALSE(bird().calls.empty());
}

}  // namespace
