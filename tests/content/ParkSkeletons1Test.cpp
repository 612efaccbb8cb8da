/*
 * Checks the park skeleton files against fixed tables. One test passes the clip table to shared
 * helpers, which compare lengths and the poses where a clip loops or hands over. The other reads
 * the swing's seat bone and its rotation keys directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "SkeletonLoops.h"

using namespace Platform;

namespace {

// A failed load is reported inside Load but still returns null, so callers must assert before
// using the result.
const SkeletonData* LoadPark(const std::string& name) { return SkeletonLoops::Load("skeletons/park/" + name + ".json"); }

using SkeletonLoops::Clip;

// Lengths given exactly are the ones scenes and the bird's own animations are timed against.
constexpr Clip Clips[] = {
    {"swing", "idle", 2.0f, 0.1f + 1e-4f, true, nullptr},
    {"swing", "swing", 3.0f, 0, false, "idle"},
    {"boat", "idle", 2.4f, 0.1f + 1e-4f, true, nullptr},
    {"boat", "paddle", 2.0f, 0.1f + 1e-4f, false, "idle"},
    {"fountain", "idle", 2.0f, 0.1f + 1e-4f, true, nullptr},
    {"fountain", "spray", 1.0f, 0, true, nullptr},
    {"duck", "idle", 2.0f, 0.1f + 1e-4f, true, nullptr},
    {"duck", "quack", 1.2f, 0.1f + 1e-4f, false, "idle"},
    {"duck", "dive", 2.0f, 0.1f + 1e-4f, false, "idle"},
    {"duck", "flap", 1.5f, 0.1f + 1e-4f, false, "idle"},
    {"bench", "idle", 2.0f, 0.1f + 1e-4f, true, nullptr},
    {"cat", "sleep", 3.0f, 0.1f + 1e-4f, true, nullptr},
    {"cat", "wake", 5.0f, 0, false, "sleep"},
    {"slide", "idle", 2.0f, 0.1f + 1e-4f, true, nullptr},
    {"slide", "wobble", 1.4f, 0, false, nullptr},
    {"slide", "whoosh", 1.0f, 0.1f + 1e-4f, false, "idle"},
};

// A tolerance of 0 demands float equality, while 2.0 with 0.1001 accepts 1.9 to 2.1. A missing
// animation ends the whole run, leaving later rows unchecked.
TEST(ParkSkeletons1, AnimationsHaveTheirNamesLengthsAndSeams) { SkeletonLoops::ExpectClips("skeletons/park/", Clips); }

// The bird rides the seat with its own copy of this table, about a pivot 2.1 above its feet.
TEST(ParkSkeletons1, SwingSeatFollowsTheBirdsTable) {
    const SkeletonData* data = LoadPark("swing");
    ASSERT_TRUE(data);
    const int seat = data->FindBone("seat");
    // A negative index cast to size_t would become huge and read far outside the bones.
    ASSERT_GE(seat, 0);
    EXPECT_FLOAT_EQ(data->bones()[static_cast<std::size_t>(seat)].setup.x, 0.0f);
    EXPECT_FLOAT_EQ(data->bones()[static_cast<std::size_t>(seat)].setup.y, 3.0f);
    const AnimationData* swing = data->FindAnimation("swing");
    ASSERT_TRUE(swing);
    const BoneTimeline* rotate = nullptr;
    // Iterates by reference because rotate keeps the address after the loop; the last match wins.
    for (const BoneTimeline& t : swing->bones)
        if (t.bone == seat && t.property == BoneProperty::Rotate) rotate = &t;
    ASSERT_TRUE(rotate);
    const std::pair<float, float> table[] = {{0, 0}, {0.5f, 24}, {1, -24}, {1.5f, 24}, {2, -24}, {2.5f, 24}, {3, 0}};
    // Must stop here on a mismatch, since the loop indexes both lists by the table's size.
    ASSERT_EQ(rotate->keys.size(), std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(rotate->keys[i].time, table[i].first);
        EXPECT_FLOAT_EQ(rotate->keys[i].a, table[i].second);
        EXPECT_EQ(rotate->keys[i].curve, CurveKind::EaseInOut);
    }
}

}  // namespace
