#include <gtest/gtest.h>

#include <string>

#include "SkeletonLoops.h"

using namespace Platform;

namespace {

using SkeletonLoops::Clip;

// The Playground's skeletons: the lengths its interactions are timed by (the bird's own
// animation beside it, the zip line's ride), and poses that do not jump when an idle starts
// over or a play hands back to it.
constexpr Clip Clips[] = {
    {"tyreswing", "idle", 0, 0, true, nullptr},
    {"tyreswing", "swing", 3.0f, 1e-4f, false, "idle"},
    {"roundabout", "idle", 0, 0, true, nullptr},
    {"roundabout", "spin", 2.4f, 1e-4f, false, "idle"},
    {"seesaw", "idle", 0, 0, true, nullptr},
    {"seesaw", "hopLeft", 1.5f, 1e-4f, false, "idle"},
    {"seesaw", "hopRight", 1.5f, 1e-4f, false, "idle"},
    {"climbingframe", "idle", 0, 0, true, nullptr},
    {"climbingframe", "perchLow", 0, 0, false, "idle"},
    {"climbingframe", "perchMid", 0, 0, false, "idle"},
    {"climbingframe", "perchTop", 0, 0, false, "idle"},
    {"trampoline", "idle", 0, 0, true, nullptr},
    {"trampoline", "hop", 1.0f, 1e-4f, false, "idle"},
    {"trampoline", "bounce", 1.0f, 1e-4f, false, "idle"},
    {"zipline_trolley", "idle", 0, 0, true, nullptr},
    {"zipline_trolley", "ride", 2.5f, 1e-4f, false, "idle"},
    {"hoop", "idle", 0, 0, true, nullptr},
    {"hoop", "shoot", 0, 0, false, "idle"},
    {"hoop", "bounce", 0, 0, false, "idle"},
    {"chimes", "idle", 0, 0, true, nullptr},
    {"chimes", "ring0", 1.5f, 1e-4f, false, "idle"},
    {"chimes", "ring1", 1.5f, 1e-4f, false, "idle"},
    {"chimes", "ring2", 1.5f, 1e-4f, false, "idle"},
    {"springwhale", "idle", 0, 0, true, nullptr},
    {"springwhale", "rock", 0, 0, false, "idle"},
    {"balloon", "idle", 0, 0, true, nullptr},
    {"balloon", "away", 3.0f, 1e-4f, false, nullptr},
    {"leaf", "idle", 0, 0, true, nullptr},
    {"autumntree", "idle", 0, 0, true, nullptr},
};

TEST(PlaygroundSkeletons, TimingsAndSeams) { SkeletonLoops::ExpectClips("skeletons/playground/", Clips, SkeletonLoops::Hidden::AlsoWhenFlat); }

// A turn lasts as long as the object's animation (the seesaw's seats, the frame's perches, the
// chimes' tubes take turns); the bird's part in it must fit, or the bird is given back mid-move.
TEST(PlaygroundSkeletons, TheBirdsPartFitsEachTurn) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    std::string error;
    const SkeletonData* bird = SkeletonData::LoadResource("skeletons/bird/bird.json", error);
    ASSERT_TRUE(bird) << error;
    struct Turn {
        const char* file;
        const char* animation;
        const char* birdAnimation;
    };
    for (const Turn& t : {Turn{"skeletons/playground/seesaw.json", "hopLeft", "happy"},
                          Turn{"skeletons/playground/seesaw.json", "hopRight", "happy"},
                          Turn{"skeletons/playground/climbingframe.json", "perchLow", "jump"},
                          Turn{"skeletons/playground/climbingframe.json", "perchMid", "clap"},
                          Turn{"skeletons/playground/climbingframe.json", "perchTop", "wave"},
                          Turn{"skeletons/playground/tyreswing.json", "swing", "swing"},
                          Turn{"skeletons/playground/roundabout.json", "spin", "spin"},
                          Turn{"skeletons/playground/chimes.json", "ring0", "headbutt"},
                          Turn{"skeletons/playground/chimes.json", "ring1", "clap"},
                          Turn{"skeletons/playground/chimes.json", "ring2", "jump"}}) {
        SCOPED_TRACE(std::string(t.file) + "#" + t.animation);
        const SkeletonData* data = SkeletonData::LoadResource(t.file, error);
        ASSERT_TRUE(data) << error;
        const AnimationData* anim = data->FindAnimation(t.animation);
        const AnimationData* part = bird->FindAnimation(t.birdAnimation);
        ASSERT_TRUE(anim && part);
        EXPECT_GE(anim->duration + 1e-4f, part->duration) << "the bird is cut off";
    }
}

}  // namespace
