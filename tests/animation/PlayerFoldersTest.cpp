/*
 * Checks folders that involve the bird, alone or together with the prop. The bird records the
 * calls made to it, with their kind, arguments and time, and the tests compare that record with
 * what the prop plays and with the moment the folder reports its end. Which of the two animations
 * decides that moment differs between folder types, so the tables pair animations of different
 * lengths to tell them apart. Two folder types are expected to report no end at all, and the last
 * test removes the bird while a folder is still waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FolderTestSupport.h"
#include "animation/PlayerFolders.h"

using namespace FolderTest;
using Interactive::Animation::AnimationFolder;

namespace {

// One frame at 60 per second, the margin by which an end or a call must not come early.
constexpr double Frame60 = 1.0 / 60;

class PlayerFolders : public Fixture {};

TEST_F(PlayerFolders, EachPlaysTheBirdAndTheObjectAndEndsOnItsClock) {
    struct Case {
        const char* type;
        const char* fields;
        const char* before;  // what the prop plays before Animate
        const char* birdPlays;
        double endedAfter;
        std::vector<PropCheck> prop;
    };
    // Unequal lengths show whose clock counts. With "two" on the bird and "three" on the prop, an
    // end at 2 s is the bird's and the prop plays on until 3 s. The last row is the other way
    // round: the bird's "one" is over at 1 s, but the end waits for the prop's "two" at 2 s.
    const Case cases[] = {
        {"InteractiveFolderOnlyPlayer", R"("_animationRef": "@two")", "rest", "two", 2,
         {{2, "rest", true}}},
        {"AnimationFolderWithPlayerInteractive",
         R"("_skeletonAnimator": "prop", "_playerAnimation": "@two", "_animationReference": "@three")", "rest", "two", 2,
         {{2, "three", false}, {3.5, "three", false, true}}},
        {"AnimationFolderWithPlayerInteractiveAndIdle",
         R"("_skeletonAnimator": "prop", "_playerAnimation": "@two", "_animationReference": "@one", "_idle": "@idle")",
         "idle", "two", 2, {{0.5, "one", false}, {1.5, "idle", true}}},
        // The circle folders end with the object's animation, not the bird's.
        {"AnimationFolderPlayerWithCircleAnimation",
         R"("_skeletonAnimator": "prop", "_animationCells": [{"AnimationRef": "@three", "PlayerAnimation": "@one"}])",
         "rest", "one", 3, {{3.5, "three", false, true}}},
        {"AnimationFolderWithCircleAnimationAndAudio",
         R"("_skeletonAnimator": "prop", "_animationCells": [{"AnimationRef": "@three", "PlayerAnimation": "@one"}],
            "_audioHandlers": ["sounds#pop"])",
         "rest", "one", 3, {{3.5, "three", false, true}}},
        // The random pair ends with the bird's animation while the object plays on.
        {"AnimationFolderWithRandomPlayerAnimation",
         R"("_skeletonAnimator": "prop", "_animationCells": [{"AnimationRef": "@three", "PlayerAnimation": "@one"}],
            "_audioHandlers": ["sounds#pop"])",
         "rest", "one", 1, {{1, "three", false}, {3.5, "three", false, true}}},
        {"SkeletonAnimatorWithRandomAnimationAndPlayerAnimation",
         R"("_playerAnimation": "@one", "_skeletonAnimator": "prop", "_animationRefs": ["@two"])", "rest", "one", 2,
         {{2.5, "two", false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Load(FolderObject(c.type, c.fields));
        EXPECT_EQ(PropPlays(), c.before);
        auto& folder = Get<AnimationFolder>();
        Listen(folder);
        Animate(folder);
        // No frame has run since Animate, so this also demands that the bird is told within the
        // call itself and not on a later update.
        ASSERT_EQ(bird().calls.size(), 1u);
        EXPECT_EQ(bird().calls[0].kind, BirdCall::SetAnimation);
        EXPECT_EQ(bird().calls[0].animation, c.birdPlays);
        EXPECT_EQ(bird().calls[0].scale, 1);

        // The index is shared by two loops because the clock runs forward: prop checks due before
        // the end are made on the way there, the rest after it. The rows must therefore be sorted
        // by time. With an end at 2 s, checks at 0.5 and 1.5 belong to the first loop, while one
        // at exactly 2 is kept for the second by the small tolerance.
        std::size_t next = 0;
        for (; next < c.prop.size() && c.prop[next].at < c.endedAfter - 1e-6; ++next) {
            RunTo(c.prop[next].at);
            EXPECT_EQ(PropPlays(), c.prop[next].playing) << "at " << c.prop[next].at;
        }
        RunTo(c.endedAfter - Frame60);
        EXPECT_TRUE(EndedSince().empty());
        RunTo(c.endedAfter);
        ASSERT_EQ(EndedSince().size(), 1u);
        EXPECT_NEAR(EndedSince()[0], c.endedAfter, 1e-3);
        for (; next < c.prop.size(); ++next) ExpectProp(c.prop[next]);
        EXPECT_EQ(EndedSince().size(), 1u);
        // The bird gets its one animation and nothing more, even after the folder has ended and
        // the prop has moved on.
        EXPECT_EQ(bird().calls.size(), 1u);
    }
}

TEST_F(PlayerFolders, AScaleSpeedsUpObjectAndBirdAndEndsSooner) {
    const char* folders[][2] = {
        {"AnimationFolderWithPlayerInteractive", ""},
        {"AnimationFolderWithPlayerInteractiveAndIdle", R"(, "_idle": "@idle")"},
    };
    for (const auto& f : folders) {
        SCOPED_TRACE(f[0]);
        // The second string starts with a comma because it is spliced in behind the last common
        // field; an empty one leaves the JSON valid as it is.
        Load(FolderObject(f[0], std::string(R"("_skeletonAnimator": "prop", "_playerAnimation": "@two",
                                   "_animationReference": "@three", "_animationScale": 2)") + f[1]));
        auto& folder = Get<AnimationFolder>();
        Listen(folder);
        Animate(folder);
        ASSERT_EQ(bird().calls.size(), 1u);
        EXPECT_EQ(bird().calls[0].animation, "two");
        EXPECT_EQ(bird().calls[0].scale, 2);
        // At double speed "three" takes 1.5 s, so the prop is still in it at 0.5 s, and its track
        // has advanced by about 0.97 s.
        RunTo(0.5);
        EXPECT_EQ(PropPlays(), "three");
        EXPECT_EQ(prop().Current(0).timeScale(), 2);
        // Set between frames, the entry shows its first frame in the next one.
        EXPECT_NEAR(prop().Current(0).trackTime(), 2 * (0.5 - Frame60), 1e-3);
        RunTo(1 - Frame60);
        EXPECT_TRUE(EndedSince().empty());
        // The bird's "two" takes 2 / 2 = 1 s and sets the end, half a second before the prop is
        // through.
        RunTo(1);
        ASSERT_EQ(EndedSince().size(), 1u);
        EXPECT_NEAR(EndedSince()[0], 1, 1e-3);
    }
}

TEST_F(PlayerFolders, CircleFoldersStepThroughTheirCellsAndWrapAround) {
    const char* cells = R"("_skeletonAnimator": "prop", "_animationCells": [
        {"AnimationRef": "@one", "PlayerAnimation": "@half"},
        {"AnimationRef": "@two", "PlayerAnimation": "@one"},
        {"AnimationRef": "@three", "PlayerAnimation": "@two"}])";
    struct Step {
        const char* prop;
        const char* bird;
        double ended;
        const char* sound;
    };
    // The ends 1, 2 and 3 are the lengths of the prop's animations; the bird's are shorter at 0.5,
    // 1 and 2. The fourth row equals the first, which is the wrap-around after three cells.
    const Step steps[] = {{"one", "half", 1, "pop"},
                          {"two", "one", 2, "ding"},
                          {"three", "two", 3, "chirp"},
                          {"one", "half", 1, "pop"}};
    for (bool withAudio : {false, true}) {
        SCOPED_TRACE(withAudio ? "with audio" : "without audio");
        std::string fields = cells;
        if (withAudio) fields += R"(, "_audioHandlers": ["sounds#pop", "sounds#ding", "sounds#chirp"])";
        Load(FolderObject(withAudio ? "AnimationFolderWithCircleAnimationAndAudio" : "AnimationFolderPlayerWithCircleAnimation",
                          fields));
        auto& folder = Get<AnimationFolder>();
        Listen(folder);
        for (const Step& s : steps) {
            // Emptied before each step so that the count below covers this Animate alone.
            bird().calls.clear();
            Animate(folder);
            ASSERT_EQ(bird().calls.size(), 1u);
            EXPECT_EQ(bird().calls[0].animation, s.bird);
            EXPECT_EQ(PropPlays(), s.prop);
            EXPECT_EQ(SoundPlaying(), withAudio ? s.sound : "");
            // Half a second past the end, so that a second end would be counted and the next step
            // starts from a finished animation.
            RunTo(s.ended + 0.5);
            ASSERT_EQ(EndedSince().size(), 1u);
            EXPECT_NEAR(EndedSince()[0], s.ended, 1e-3);
        }
    }
}

TEST_F(PlayerFolders, TheRandomPairPlaysItsOwnSoundAndEndsWithTheBird) {
    Load(FolderObject("AnimationFolderWithRandomPlayerAnimation", R"("_skeletonAnimator": "prop", "_animationCells": [
        {"AnimationRef": "@three", "PlayerAnimation": "@one"},
        {"AnimationRef": "@two", "PlayerAnimation": "@half"}],
        "_audioHandlers": ["sounds#pop", "sounds#ding"])"));
    auto& folder = Get<AnimationFolder>();
    Listen(folder);
    int seen[2] = {0, 0};
    // Both pairs must turn up in these rounds. If the choice were an even, independent one, a pair
    // would be missing in 2 of 4096 runs, about 1 in 2048.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        bird().calls.clear();
        Animate(folder);
        ASSERT_EQ(bird().calls.size(), 1u);
        // The choice can't be known beforehand, so the bird's animation tells which cell was
        // taken, and the prop, the sound and the end must then all match that same cell.
        const bool first = bird().calls[0].animation == "one";
        ++seen[first ? 0 : 1];
        EXPECT_EQ(PropPlays(), first ? "three" : "two");
        EXPECT_EQ(SoundPlaying(), first ? "pop" : "ding");
        const double end = first ? 1 : 0.5;
        RunTo(end);
        ASSERT_EQ(EndedSince().size(), 1u);
        EXPECT_NEAR(EndedSince()[0], end, 1e-3);
        // The object is still in the middle of its own, longer animation.
        EXPECT_EQ(PropPlays(), first ? "three" : "two");
        // For the first pair the track is near 1 s against a limit of 3 - 0.4 = 2.6, for the
        // second near 0.5 s against 2 - 0.4 = 1.6.
        EXPECT_LT(prop().Current(0).trackTime(), prop().Current(0).animation()->duration - 0.4);
        // Beyond the longest prop animation of 3 s, so no round begins in the middle of the last
        // one.
        RunTo(3.5);
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

TEST_F(PlayerFolders, ChangeLayerStepsThroughItsLayersThenRestoresAndNeverEnds) {
    struct Expected {
        BirdCall::Kind kind;
        double at;
        int layer;
    };
    struct Case {
        const char* what;
        const char* fields;
        std::vector<Expected> calls;
    };
    // A step's time is how long its layer stays. In the first row the delay ends at 0.5 and sets
    // layer 5, 1.0 s later comes layer 2 at 1.5, and 0.5 s after that the default layer at 2.0.
    const Case cases[] = {
        {"two steps", R"("_startDelay": 0.5, "_layerAmnimations": [{"layer": 5, "time": 1.0}, {"layer": 2, "time": 0.5}])",
         {{BirdCall::SetLayer, 0.5, 5}, {BirdCall::SetLayer, 1.5, 2}, {BirdCall::SetDefaultLayer, 2.0, 0}}},
        {"no steps: the default layer right after the delay", R"("_startDelay": 0.5, "_layerAmnimations": [])",
         {{BirdCall::SetDefaultLayer, 0.5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(FolderObject("ChangeLayerAnimation", c.fields));
        auto& folder = Get<AnimationFolder>();
        Listen(folder);
        Animate(folder);
        RunTo(4);
        const auto& calls = bird().calls;
        // Fatal, because the loop indexes the expected calls by the position of the recorded ones.
        ASSERT_EQ(calls.size(), c.calls.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].kind, c.calls[i].kind) << i;
            EXPECT_NEAR(Since(calls[i].at), c.calls[i].at, 1e-3) << i;
            // The default-layer call is not compared by layer; the 0 in its rows only fills the
            // field.
            if (c.calls[i].kind == BirdCall::SetLayer) {
                EXPECT_EQ(calls[i].layer, c.calls[i].layer) << i;
            }
        }
        EXPECT_TRUE(EndedSince().empty());
    }
}

TEST_F(PlayerFolders, TheSkinChangesAfterTheDefaultDelayAndTheFolderNeverEnds) {
    // With no fields given the delay is the folder's own default, which the checks below place at
    // 1 s.
    Load(FolderObject("SkinChangerAnimationFolder", ""));
    auto& folder = Get<AnimationFolder>();
    Listen(folder);
    Animate(folder);
    RunTo(1 - Frame60);
    EXPECT_TRUE(bird().calls.empty());
    // Running on to 3 s shows that the skin is changed once and not at every further delay.
    RunTo(3);
    ASSERT_EQ(bird().calls.size(), 1u);
    EXPECT_EQ(bird().calls[0].kind, BirdCall::SetRandomSkin);
    EXPECT_NEAR(Since(bird().calls[0].at), 1, 1e-3);
    EXPECT_TRUE(EndedSince().empty());
}

TEST_F(PlayerFolders, ABirdDestroyedMidWaitIsNeverReached) {
    // The bird goes at 0.25 s. The 0.5 s delays are then still running, whereas the 0.1 s delay is
    // over and layer 5 is set, so that row is caught waiting for the layer's time to pass.
    const char* folders[][2] = {
        {"ChangeLayerAnimation", R"("_startDelay": 0.5, "_layerAmnimations": [{"layer": 5, "time": 1.0}])"},
        {"ChangeLayerAnimation", R"("_startDelay": 0.1, "_layerAmnimations": [{"layer": 5, "time": 1.0}])"},
        {"SkinChangerAnimationFolder", R"("_startDelay": 0.5)"},
    };
    for (const auto& f : folders) {
        SCOPED_TRACE(std::string(f[0]) + " " + f[1]);
        Load(FolderObject(f[0], f[1]));
        Animate(Get<AnimationFolder>());
        RunTo(0.25);
        world().Destroy(&Object("bird"));
        // Past the last moment at which a row would have called the bird: 0.5 + 1.0 = 1.5 s for
        // the first.
        RunTo(3);  // the sanitiser fails the test on any touch of the freed bird
        EXPECT_EQ(world().FindBySceneId("bird"), nullptr);
    }
}

}  // namespace
