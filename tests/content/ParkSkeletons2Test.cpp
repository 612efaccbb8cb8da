#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Content.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPose.h"

using namespace Platform;

namespace {

// What the Park's scenes rely on: the names they play, the timings interactions are built
// around, and poses that do not jump when an animation starts over or hands over to idle.
struct Animation {
    const char* name;
    float duration;
    bool exact;        // scene timings depend on it to the frame
    bool loop;         // its last pose is its first
    bool endsInIdle;   // a one-shot that stops where the idle starts
};

struct Skeleton {
    const char* file;
    std::vector<Animation> animations;
};

const std::vector<Skeleton>& Table() {
    static const std::vector<Skeleton> table = {
        {"skeletons/park/nesttree.json", {{"idle", 3.0f, false, true, false}, {"hatch", 3.0f, true, false, false}}},
        {"skeletons/park/kite.json",
         {{"idle", 2.0f, false, true, false},
          {"loop", 2.0f, false, false, true},
          {"zigzag", 2.0f, false, false, true},
          {"dive", 2.0f, false, false, true}}},
        {"skeletons/park/ball.json",
         {{"idle", 2.0f, false, true, false}, {"bounce", 1.5f, false, false, true}, {"spin", 1.5f, false, false, true}}},
        {"skeletons/park/sandpit.json",
         {{"idle", 2.0f, false, true, false},
          {"dig", 1.5f, false, false, false},
          {"build", 1.5f, false, false, false},
          {"flag", 1.0f, false, false, false}}},
        {"skeletons/park/flowerbed.json",
         {{"idle", 2.5f, false, true, false},
          {"bloom", 1.5f, false, false, true},
          {"sway", 1.5f, false, false, true},
          {"pollen", 1.5f, false, false, true}}},
        {"skeletons/park/butterfly.json",
         {{"rest", 1.0f, false, false, false}, {"flutter", 2.0f, false, false, false}, {"loop", 2.0f, false, false, false}}},
        {"skeletons/park/booth.json", {{"idle", 2.5f, false, true, false}, {"change", 2.4f, true, false, true}}},
    };
    return table;
}

// Where every bone is and what every slot shows at one moment of an animation.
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

// Compares what is drawn: a slot that shows nothing (no attachment, no alpha, or a bone scaled
// to nothing) matches any other such slot, and placements compare in world space, so a whole
// extra turn reads as the same pose.
void ExpectSamePose(const SkeletonData& data, const Snapshot& a, const Snapshot& b) {
    constexpr float Near = 2e-3f;
    auto shows = [&](const Snapshot& s, std::size_t slot) {
        const Affine2& w = s.world[static_cast<std::size_t>(data.slots()[slot].bone)];
        return s.slots[slot].attachment >= 0 && s.slots[slot].color.a > Near && std::abs(w.a * w.d - w.b * w.c) > 1e-6f;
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
        EXPECT_LT(std::max({std::abs(v.a - w.a), std::abs(v.b - w.b), std::abs(v.c - w.c), std::abs(v.d - w.d), std::abs(v.x - w.x),
                            std::abs(v.y - w.y)}),
                  Near)
            << "bone " << data.bones()[bone].name;
    }
}

TEST(ParkSkeletons2, AnimationsTimingsAndSeams) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    for (const Skeleton& s : Table()) {
        SCOPED_TRACE(s.file);
        std::string error;
        const SkeletonData* data = SkeletonData::LoadResource(s.file, error);
        ASSERT_TRUE(data) << error;
        const AnimationData* idle = data->FindAnimation("idle");
        for (const Animation& expected : s.animations) {
            SCOPED_TRACE(expected.name);
            const AnimationData* anim = data->FindAnimation(expected.name);
            ASSERT_TRUE(anim);
            EXPECT_NEAR(anim->duration, expected.duration, expected.exact ? 1e-4f : 0.1f);
            if (expected.loop) ExpectSamePose(*data, PoseAt(*data, *anim, 0), PoseAt(*data, *anim, anim->duration));
            if (expected.endsInIdle) {
                ASSERT_TRUE(idle);
                ExpectSamePose(*data, PoseAt(*data, *idle, 0), PoseAt(*data, *anim, anim->duration));
            }
        }
    }
}

// Animations played one after another hand over without a jump: the sandpit's dig, build and
// flag, and the butterfly's flights, its rest, and the next flight from that rest.
TEST(ParkSkeletons2, ChainedAnimationsMeet) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    struct Seam {
        const char* file;
        const char* before;
        const char* after;
    };
    for (const Seam& seam : {Seam{"skeletons/park/sandpit.json", "dig", "build"}, Seam{"skeletons/park/sandpit.json", "build", "flag"},
                             Seam{"skeletons/park/butterfly.json", "flutter", "rest"},
                             Seam{"skeletons/park/butterfly.json", "loop", "rest"},
                             Seam{"skeletons/park/butterfly.json", "rest", "flutter"},
                             Seam{"skeletons/park/butterfly.json", "rest", "loop"}}) {
        SCOPED_TRACE(std::string(seam.file) + ": " + seam.before + " -> " + seam.after);
        std::string error;
        const SkeletonData* data = SkeletonData::LoadResource(seam.file, error);
        ASSERT_TRUE(data) << error;
        const AnimationData* before = data->FindAnimation(seam.before);
        const AnimationData* after = data->FindAnimation(seam.after);
        ASSERT_TRUE(before && after);
        ExpectSamePose(*data, PoseAt(*data, *before, before->duration), PoseAt(*data, *after, 0));
    }
}

}  // namespace
