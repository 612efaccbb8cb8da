#include <gtest/gtest.h>

#include "SkeletonLoops.h"

namespace {

using SkeletonLoops::Clip;

// The lengths given are those the Room's folders and the bird's own animations are timed
// against: the bed's nap is the bird's rest, the lamp's switch its pull, the train's chug the
// ride's time. The piano's tunes and the toy box's surprises are not followed by an idle of
// their own, so they end in the idle's first pose.
constexpr Clip Clips[] = {
    {"wardrobe", "idle", 0, 0, true, nullptr},     {"wardrobe", "open", 1.5f, 0, false, "change"},
    {"wardrobe", "change", 0, 0, false, "idle"},   {"bed", "idle", 0, 0, true, nullptr},
    {"bed", "nap", 5.0f, 0, false, "idle"},        {"lamp", "idle", 0, 0, true, nullptr},
    {"lamp", "switch", 2.5f, 0, false, "idle"},    {"piano", "idle", 0, 0, true, nullptr},
    {"piano", "low", 0, 0, false, "idle"},         {"piano", "middle", 0, 0, false, "idle"},
    {"piano", "high", 0, 0, false, "idle"},        {"globe", "idle", 0, 0, true, nullptr},
    {"globe", "spin", 0, 0, false, "idle"},        {"fishbowl", "idle", 0, 0, true, nullptr},
    {"fishbowl", "jump", 0, 0, false, "idle"},     {"toybox", "idle", 0, 0, true, nullptr},
    {"toybox", "jack", 0, 0, false, "idle"},       {"toybox", "ball", 0, 0, false, "idle"},
    {"train", "idle", 0, 0, true, nullptr},        {"train", "chug", 2.4f, 0, false, "idle"},
    {"blocks", "idle", 0, 0, true, nullptr},       {"blocks", "tumble", 0, 0, false, "idle"},
    {"drum", "idle", 0, 0, true, nullptr},         {"drum", "beat", 0, 0, true, nullptr},
    {"teddy", "idle", 0, 0, true, nullptr},        {"teddy", "wave", 0, 0, false, "idle"},
    {"balloon", "idle", 0, 0, true, nullptr},      {"curtain", "idle", 0, 0, true, nullptr},
    {"mobile", "idle", 0, 0, true, nullptr},
};

TEST(RoomSkeletons, AnimationsHaveTheirLengthsAndSeams) { SkeletonLoops::ExpectClips("skeletons/room/", Clips); }

}  // namespace
