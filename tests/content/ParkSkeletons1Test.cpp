#include <gtest/gtest.h>

#include <string>

#include "SkeletonLoops.h"
#include "platform/Content.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPose.h"

using namespace Platform;

namespace {

const SkeletonData* LoadPark(const std::string& name) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    std::string error;
    const SkeletonData* data = SkeletonData::LoadResource("skeletons/park/" + name + ".json", error);
    EXPECT_TRUE(data) << error;
    return data;
}

using SkeletonLoops::ExpectSamePose;
using SkeletonLoops::PoseAt;

struct Clip {
    const char* skeleton;
    const char* animation;
    float duration;
    bool exact;        // the game's timing is built on this length
    bool loop;         // the last pose is the first
    const char* into;  // a one-shot ends in this loop's first pose, so the hand-over does not jump
};

// Lengths marked exact are the ones scenes and the bird's own animations are timed against.
constexpr Clip Clips[] = {
    {"swing", "idle", 2.0f, false, true, nullptr},
    {"swing", "swing", 3.0f, true, false, "idle"},
    {"boat", "idle", 2.4f, false, true, nullptr},
    {"boat", "paddle", 2.0f, false, false, "idle"},
    {"fountain", "idle", 2.0f, false, true, nullptr},
    {"fountain", "spray", 1.0f, true, true, nullptr},
    {"duck", "idle", 2.0f, false, true, nullptr},
    {"duck", "quack", 1.2f, false, false, "idle"},
    {"duck", "dive", 2.0f, false, false, "idle"},
    {"duck", "flap", 1.5f, false, false, "idle"},
    {"bench", "idle", 2.0f, false, true, nullptr},
    {"cat", "sleep", 3.0f, false, true, nullptr},
    {"cat", "wake", 5.0f, true, false, "sleep"},
    {"slide", "idle", 2.0f, false, true, nullptr},
    {"slide", "wobble", 1.4f, true, false, nullptr},
    {"slide", "whoosh", 1.0f, false, false, "idle"},
};

TEST(ParkSkeletons1, AnimationsHaveTheirNamesLengthsAndSeams) {
    for (const Clip& clip : Clips) {
        SCOPED_TRACE(std::string(clip.skeleton) + "#" + clip.animation);
        const SkeletonData* data = LoadPark(clip.skeleton);
        ASSERT_TRUE(data);
        const AnimationData* animation = data->FindAnimation(clip.animation);
        ASSERT_TRUE(animation);
        if (clip.exact)
            EXPECT_FLOAT_EQ(animation->duration, clip.duration);
        else
            EXPECT_NEAR(animation->duration, clip.duration, 0.1f + 1e-4f);
        const SkeletonPose end = PoseAt(*data, *animation, animation->duration);
        if (clip.loop) ExpectSamePose(*data, PoseAt(*data, *animation, 0), end);
        if (clip.into) {
            const AnimationData* next = data->FindAnimation(clip.into);
            ASSERT_TRUE(next);
            ExpectSamePose(*data, PoseAt(*data, *next, 0), end);
        }
    }
}

// The bird rides the seat with its own copy of this table, about a pivot 2.1 above its feet.
TEST(ParkSkeletons1, SwingSeatFollowsTheBirdsTable) {
    const SkeletonData* data = LoadPark("swing");
    ASSERT_TRUE(data);
    const int seat = data->FindBone("seat");
    ASSERT_GE(seat, 0);
    EXPECT_FLOAT_EQ(data->bones()[static_cast<std::size_t>(seat)].setup.x, 0.0f);
    EXPECT_FLOAT_EQ(data->bones()[static_cast<std::size_t>(seat)].setup.y, 3.0f);
    const AnimationData* swing = data->FindAnimation("swing");
    ASSERT_TRUE(swing);
    const BoneTimeline* rotate = nullptr;
    for (const BoneTimeline& t : swing->bones)
        if (t.bone == seat && t.property == BoneProperty::Rotate) rotate = &t;
    ASSERT_TRUE(rotate);
    const std::pair<float, float> table[] = {{0, 0}, {0.5f, 24}, {1, -24}, {1.5f, 24}, {2, -24}, {2.5f, 24}, {3, 0}};
    ASSERT_EQ(rotate->keys.size(), std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(rotate->keys[i].time, table[i].first);
        EXPECT_FLOAT_EQ(rotate->keys[i].a, table[i].second);
        EXPECT_EQ(rotate->keys[i].curve, CurveKind::EaseInOut);
    }
}

}  // namespace
