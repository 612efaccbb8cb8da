#include <gtest/gtest.h>

#include <string>

#include "SkeletonLoops.h"
#include "platform/Content.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPose.h"

using namespace Platform;

namespace {

using SkeletonLoops::ExpectSamePose;
using SkeletonLoops::PoseAt;

struct Clip {
    const char* skeleton;
    const char* animation;
    float duration;    // 0: any length
    bool loop;         // the last pose is the first
    const char* into;  // it hands over to this one without a jump
};

// The lengths given are those the Room's folders and the bird's own animations are timed
// against: the bed's nap is the bird's rest, the lamp's switch its pull, the train's chug the
// ride's time. The piano's tunes and the toy box's surprises are not followed by an idle of
// their own, so they end in the idle's first pose.
constexpr Clip Clips[] = {
    {"wardrobe", "idle", 0, true, nullptr},     {"wardrobe", "open", 1.5f, false, "change"},
    {"wardrobe", "change", 0, false, "idle"},   {"bed", "idle", 0, true, nullptr},
    {"bed", "nap", 5.0f, false, "idle"},        {"lamp", "idle", 0, true, nullptr},
    {"lamp", "switch", 2.5f, false, "idle"},    {"piano", "idle", 0, true, nullptr},
    {"piano", "low", 0, false, "idle"},         {"piano", "middle", 0, false, "idle"},
    {"piano", "high", 0, false, "idle"},        {"globe", "idle", 0, true, nullptr},
    {"globe", "spin", 0, false, "idle"},        {"fishbowl", "idle", 0, true, nullptr},
    {"fishbowl", "jump", 0, false, "idle"},     {"toybox", "idle", 0, true, nullptr},
    {"toybox", "jack", 0, false, "idle"},       {"toybox", "ball", 0, false, "idle"},
    {"train", "idle", 0, true, nullptr},        {"train", "chug", 2.4f, false, "idle"},
    {"blocks", "idle", 0, true, nullptr},       {"blocks", "tumble", 0, false, "idle"},
    {"drum", "idle", 0, true, nullptr},         {"drum", "beat", 0, true, nullptr},
    {"teddy", "idle", 0, true, nullptr},        {"teddy", "wave", 0, false, "idle"},
    {"balloon", "idle", 0, true, nullptr},      {"curtain", "idle", 0, true, nullptr},
    {"mobile", "idle", 0, true, nullptr},
};

TEST(RoomSkeletons, AnimationsHaveTheirLengthsAndSeams) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    for (const Clip& clip : Clips) {
        SCOPED_TRACE(std::string(clip.skeleton) + "#" + clip.animation);
        std::string error;
        const SkeletonData* data = SkeletonData::LoadResource(std::string("skeletons/room/") + clip.skeleton + ".json", error);
        ASSERT_TRUE(data) << error;
        const AnimationData* animation = data->FindAnimation(clip.animation);
        ASSERT_TRUE(animation);
        if (clip.duration > 0) {
            EXPECT_FLOAT_EQ(animation->duration, clip.duration);
        }
        const SkeletonPose end = PoseAt(*data, *animation, animation->duration);
        if (clip.loop) {
            ExpectSamePose(*data, PoseAt(*data, *animation, 0), end);
        }
        if (clip.into) {
            const AnimationData* next = data->FindAnimation(clip.into);
            ASSERT_TRUE(next);
            ExpectSamePose(*data, PoseAt(*data, *next, 0), end);
        }
    }
}

}  // namespace
