#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Content.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPose.h"

using namespace Platform;

namespace {

// The Playground's skeletons: the lengths its interactions are timed by (the bird's own
// animation beside it, the zip line's ride), and poses that do not jump when an idle starts
// over or a play hands back to it.
struct Animation {
    const char* name;
    float duration;  // 0: any
    bool loop;       // its last pose is its first
    bool endsInIdle; // it stops where the idle starts
};

struct Skeleton {
    const char* file;
    std::vector<Animation> animations;
};

const std::vector<Skeleton>& Table() {
    static const std::vector<Skeleton> table = {
        {"skeletons/playground/tyreswing.json", {{"idle", 0, true, false}, {"swing", 3.0f, false, true}}},
        {"skeletons/playground/roundabout.json", {{"idle", 0, true, false}, {"spin", 2.4f, false, true}}},
        {"skeletons/playground/seesaw.json",
         {{"idle", 0, true, false}, {"hopLeft", 1.5f, false, true}, {"hopRight", 1.5f, false, true}}},
        {"skeletons/playground/climbingframe.json",
         {{"idle", 0, true, false},
          {"perchLow", 0, false, true},
          {"perchMid", 0, false, true},
          {"perchTop", 0, false, true}}},
        {"skeletons/playground/trampoline.json",
         {{"idle", 0, true, false}, {"hop", 1.0f, false, true}, {"bounce", 1.0f, false, true}}},
        {"skeletons/playground/zipline_trolley.json", {{"idle", 0, true, false}, {"ride", 2.5f, false, true}}},
        {"skeletons/playground/hoop.json",
         {{"idle", 0, true, false}, {"shoot", 0, false, true}, {"bounce", 0, false, true}}},
        {"skeletons/playground/chimes.json",
         {{"idle", 0, true, false}, {"ring0", 1.5f, false, true}, {"ring1", 1.5f, false, true}, {"ring2", 1.5f, false, true}}},
        {"skeletons/playground/springwhale.json", {{"idle", 0, true, false}, {"rock", 0, false, true}}},
        {"skeletons/playground/balloon.json", {{"idle", 0, true, false}, {"away", 3.0f, false, false}}},
        {"skeletons/playground/leaf.json", {{"idle", 0, true, false}}},
        {"skeletons/playground/autumntree.json", {{"idle", 0, true, false}}},
    };
    return table;
}

struct Snapshot {
    std::vector<Affine2> world;
    std::vector<SlotPose> slots;
};

Snapshot PoseAt(const SkeletonData& data, const AnimationData& animation, float time) {
    SkeletonPose pose;
    pose.SetData(&data);
    pose.SetBonesToSetupPose();
    pose.SetSlotsToSetupPose();
    pose.Apply(animation, time);
    pose.UpdateWorld();
    return {pose.world(), pose.slots()};
}

// What is drawn, compared in world space: a slot showing nothing matches any other such slot.
void ExpectSamePose(const SkeletonData& data, const Snapshot& a, const Snapshot& b) {
    constexpr float Near = 2e-3f;
    auto shows = [&](const Snapshot& s, std::size_t slot) {
        const Affine2& w = s.world[static_cast<std::size_t>(data.slots()[slot].bone)];
        return s.slots[slot].attachment >= 0 && s.slots[slot].color.a > Near && std::abs(w.a * w.d - w.b * w.c) > 1e-4f;
    };
    for (std::size_t i = 0; i < data.slots().size(); ++i) {
        SCOPED_TRACE("slot " + data.slots()[i].name);
        ASSERT_EQ(shows(a, i), shows(b, i));
        if (!shows(a, i)) continue;
        EXPECT_EQ(a.slots[i].attachment, b.slots[i].attachment);
        const Color &p = a.slots[i].color, &q = b.slots[i].color;
        EXPECT_LT(std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)}), Near);
        const std::size_t bone = static_cast<std::size_t>(data.slots()[i].bone);
        const Affine2 &v = a.world[bone], &w = b.world[bone];
        EXPECT_LT(std::max({std::abs(v.a - w.a), std::abs(v.b - w.b), std::abs(v.c - w.c), std::abs(v.d - w.d),
                            std::abs(v.x - w.x), std::abs(v.y - w.y)}),
                  Near)
            << "bone " << data.bones()[bone].name;
    }
}

TEST(PlaygroundSkeletons, TimingsAndSeams) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    for (const Skeleton& s : Table()) {
        SCOPED_TRACE(s.file);
        std::string error;
        const SkeletonData* data = SkeletonData::LoadResource(s.file, error);
        ASSERT_TRUE(data) << error;
        const AnimationData* idle = data->FindAnimation("idle");
        ASSERT_TRUE(idle);
        for (const Animation& expected : s.animations) {
            SCOPED_TRACE(expected.name);
            const AnimationData* anim = data->FindAnimation(expected.name);
            ASSERT_TRUE(anim);
            if (expected.duration > 0) {
                EXPECT_NEAR(anim->duration, expected.duration, 1e-4f);
            }
            if (expected.loop) ExpectSamePose(*data, PoseAt(*data, *anim, 0), PoseAt(*data, *anim, anim->duration));
            if (expected.endsInIdle) ExpectSamePose(*data, PoseAt(*data, *idle, 0), PoseAt(*data, *anim, anim->duration));
        }
    }
}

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
