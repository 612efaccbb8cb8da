/*
 * Checks the bird's skeleton file against what the game expects of it: animation lengths, matching
 * start and end poses, the swing's rotation keys, and the skins. The fixture loads the data from
 * the source content folder, and `PoseAt` turns an animation and a time into a pose. `Differences`
 * compares two such poses and describes each mismatch in text. No scene or engine runs here; a
 * failure points to the data or to the code that loads and poses it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Content.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPose.h"

using namespace Platform;

namespace {

// The bird's skeleton as the game uses it: animation names and lengths, skins, and poses
// that hand over to one another without a jump.
class BirdSkeleton : public ::testing::Test {
protected:
    // The content root is shared by the whole process, so the old one is kept and put back in
    // `TearDown`. The fixture holds a plain pointer to the loaded skeleton and does not free it.
    void SetUp() override {
        _previous = Content::Root();
        Content::SetRoot(PIPIT_SOURCE_CONTENT);
        std::string error;
        bird = SkeletonData::LoadResource("skeletons/bird/bird.json", error);
        ASSERT_NE(bird, nullptr) << error;
    }
    void TearDown() override { Content::SetRoot(_previous); }

    // A null animation leaves the pose as `SetData` made it, which the tests use as the standing
    // pose.
    SkeletonPose PoseAt(const AnimationData* animation, float time) const {
        SkeletonPose pose;
        pose.SetData(bird);
        if (animation) pose.Apply(*animation, time);
        return pose;
    }

    // The differences between two poses, bone by bone and slot by slot; `skipRoot` leaves
    // the root's travel out.
    std::string Differences(const SkeletonPose& a, const SkeletonPose& b, bool skipRoot) const {
        // Equal poses give an empty string. Tests compare the result with "" so that a failure
        // prints the bones and values that differ.
        std::string out;
        auto note = [&](const std::string& what, float x, float y) {
            if (std::fabs(x - y) > 1e-3f) out += what + " " + std::to_string(x) + " vs " + std::to_string(y) + "; ";
        };
        for (std::size_t i = 0; i < bird->bones().size(); ++i) {
            const std::string& name = bird->bones()[i].name;
            const BonePose &p = a.bones()[i], &q = b.bones()[i];
            if (!(skipRoot && name == "root")) {
                note(name + ".x", p.x, q.x);
                note(name + ".y", p.y, q.y);
            }
            // Rotations are compared as plain numbers, so 360 against 0 counts as a difference. An
            // animation that turns the bird right round must come back to the standing value
            // itself.
            note(name + ".rotation", p.rotation, q.rotation);
            note(name + ".scaleX", p.scaleX, q.scaleX);
            note(name + ".scaleY", p.scaleY, q.scaleY);
        }
        for (std::size_t i = 0; i < bird->slots().size(); ++i) {
            const std::string& name = bird->slots()[i].name;
            // Attachments and colours must match exactly; the tolerance above applies to bone
            // values only.
            if (a.slots()[i].attachment != b.slots()[i].attachment) out += name + " attachment; ";
            if (!(a.slots()[i].color == b.slots()[i].color)) out += name + " colour; ";
        }
        return out;
    }

    const SkeletonData* bird = nullptr;

private:
    std::filesystem::path _previous;
};

TEST_F(BirdSkeleton, AnimationsHaveTheirLengthsAndMeetTheStandingPose) {
    struct Case {
        const char* name;
        float duration;
        bool loop;
        std::optional<Vector2> startsAt;  // the root's place at the start; none: not standing
        Vector2 endsAt;
    };
    // Climb ends at the ladder top and slide starts there, so the two can follow one another
    // without the bird jumping.
    const Vector2 home{0, 0}, ladderTop{0.5f, 2.2f};
    // The loops leave both places empty, as they are checked only against themselves. Intro has an
    // end but no start, because it does not begin from standing.
    const Case cases[] = {
        {"fly", 0.6f, true, {}, {}},        {"walk", 0.5f, true, {}, {}},
        {"fidget", 1.2f, false, home, home}, {"intro", 2.5f, false, {}, home},
        {"happy", 1.5f, false, home, home},  {"swing", 3.0f, false, home, home},
        {"climb", 1.4f, false, home, ladderTop}, {"slide", 1.8f, false, ladderTop, home},
        {"rest", 5.0f, false, home, home},   {"splash", 2.0f, false, home, home},
        {"jump", 1.0f, false, home, home},   {"clap", 1.2f, false, home, home},
        {"wave", 1.5f, false, home, home},   {"pull", 2.5f, false, home, home},
        {"kick", 1.0f, false, home, home},   {"headbutt", 1.0f, false, home, home},
        {"dig", 2.5f, false, home, home},    {"sniff", 1.5f, false, home, home},
        {"sneeze", 1.5f, false, home, home}, {"spin", 2.4f, false, home, home},
    };
    const int root = bird->FindBone("root");
    const SkeletonPose standing = PoseAt(nullptr, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AnimationData* animation = bird->FindAnimation(c.name);
        ASSERT_NE(animation, nullptr);
        EXPECT_NEAR(animation->duration, c.duration, 1e-4f);
        const SkeletonPose first = PoseAt(animation, 0), last = PoseAt(animation, animation->duration);
        if (c.loop) {
            // The root is compared as well, so a loop may not drift: its last frame must fall
            // exactly on its first.
            EXPECT_EQ(Differences(first, last, false), "");
            continue;
        }
        if (c.startsAt) {
            // The root's place is left out here and checked on its own below, since climb and
            // slide stand at the ladder top at one end.
            EXPECT_EQ(Differences(first, standing, true), "");
            EXPECT_NEAR(first.bones()[root].x, c.startsAt->x, 1e-4f);
            EXPECT_NEAR(first.bones()[root].y, c.startsAt->y, 1e-4f);
        }
        EXPECT_EQ(Differences(last, standing, true), "");
        EXPECT_NEAR(last.bones()[root].x, c.endsAt.x, 1e-4f);
        EXPECT_NEAR(last.bones()[root].y, c.endsAt.y, 1e-4f);
    }
}

// The swing seat turns by the same table, so bird and seat move as one.
TEST_F(BirdSkeleton, SwingTurnsThePivotBySharedTable) {
    const AnimationData* swing = bird->FindAnimation("swing");
    ASSERT_NE(swing, nullptr);
    const int pivot = bird->FindBone("pivot");
    EXPECT_NEAR(bird->bones()[pivot].setup.y, 2.1f, 1e-4f);
    const BoneTimeline* turn = nullptr;
    // Any timeline on the pivot must be a rotation, so the pivot turns but is not moved or scaled
    // by the swing.
    for (const BoneTimeline& t : swing->bones) {
        if (t.bone != pivot) continue;
        EXPECT_EQ(t.property, BoneProperty::Rotate);
        turn = &t;
    }
    ASSERT_NE(turn, nullptr);
    // Pairs of time in seconds and angle in degrees. The swing leaves rest, changes sides every
    // half second and is back at 0 after 3 s, the animation's full length.
    const float table[][2] = {{0, 0}, {0.5f, 24}, {1, -24}, {1.5f, 24}, {2, -24}, {2.5f, 24}, {3, 0}};
    // The sizes must agree before the loop, which uses the key's index to read the table.
    ASSERT_EQ(turn->keys.size(), std::size(table));
    for (std::size_t i = 0; i < turn->keys.size(); ++i) {
        EXPECT_FLOAT_EQ(turn->keys[i].time, table[i][0]) << i;
        EXPECT_FLOAT_EQ(turn->keys[i].a, table[i][1]) << i;
        EXPECT_EQ(turn->keys[i].curve, CurveKind::EaseInOut) << i;
    }
}

// Each skin has its own colour; the dresses bring an accessory, the classic bird wears none
// (nor does the default skin it falls back to).
TEST_F(BirdSkeleton, SkinsDifferAndOnlyTheDressesWearAnAccessory) {
    const int accessory = bird->FindSlot("accessory"), body = bird->FindSlot("body");
    ASSERT_GE(accessory, 0);
    ASSERT_GE(body, 0);
    const std::pair<const char*, bool> skins[] = {{"Classic", false}, {"Dress_1", true}, {"Dress_2", true}};
    std::vector<Color> bodies;
    for (const auto& [skin, wears] : skins) {
        SCOPED_TRACE(skin);
        const SkinData* data = bird->FindSkin(skin);
        ASSERT_NE(data, nullptr);
        SkeletonPose pose = PoseAt(nullptr, 0);
        pose.SetSkin(data);
        EXPECT_EQ(pose.AttachmentOf(accessory) != nullptr, wears);
        // Compares with each earlier skin, so the three skins are checked in all three pairs.
        for (const Color& other : bodies) EXPECT_FALSE(pose.TintOf(body) == other);
        bodies.push_back(pose.TintOf(body));
    }
}

}  // namespace
