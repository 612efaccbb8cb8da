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

// Poses that must not jump: a loop's last pose is its first, and an animation followed by
// another (a play and the idle after it, or the parts of one play) ends where the next starts.
struct Seam {
    const char* skeleton;  // under skeletons/kidgarden/
    const char* before;
    const char* after;     // the same as `before` for a loop
};

const Seam Seams[] = {
    {"horse", "idle", "idle"},        {"horse", "rock", "idle"},
    {"xylophone", "up", "idle"},      {"xylophone", "down", "idle"},     {"xylophone", "tune", "idle"},
    {"blocks", "stack", "idle"},      {"blocks", "topple", "idle"},      {"blocks", "spin", "idle"},
    {"sandbox", "idle", "idle"},      {"sandbox", "dig", "build"},       {"sandbox", "build", "flag"},
    {"ballpit", "splash", "settle"},  {"ballpit", "settle", "idle"},
    {"train", "idle", "idle"},        {"train", "chug", "idle"},
    {"goldfish", "idle", "idle"},     {"goldfish", "swim", "idle"},      {"goldfish", "bubbles", "idle"},
    {"goldfish", "jump", "idle"},
    {"napmats", "idle", "idle"},      {"napmats", "sleep", "idle"},
    {"chest", "idle", "idle"},        {"chest", "open", "openIdle"},     {"chest", "openIdle", "openIdle"},
    {"jack", "pop", "idle"},
    {"balloon", "idle", "idle"},      {"clock_hands", "idle", "idle"},   {"mobile", "idle", "idle"},
};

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

// What is drawn: a slot hidden by its colour or a bone scaled to nothing matches any other
// hidden slot; placements compare in world space, so a whole turn is no change.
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

TEST(KidGardenSkeletons, LoopsCloseAndPlaysHandOverWithoutAJump) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    for (const Seam& seam : Seams) {
        const std::string file = std::string("skeletons/kidgarden/") + seam.skeleton + ".json";
        SCOPED_TRACE(file + ": " + seam.before + " -> " + seam.after);
        std::string error;
        const SkeletonData* data = SkeletonData::LoadResource(file, error);
        ASSERT_TRUE(data) << error;
        const AnimationData* before = data->FindAnimation(seam.before);
        const AnimationData* after = data->FindAnimation(seam.after);
        ASSERT_TRUE(before && after);
        ExpectSamePose(*data, PoseAt(*data, *before, before->duration), PoseAt(*data, *after, 0));
    }
}

}  // namespace
