#include <gtest/gtest.h>

#include "SkeletonLoops.h"

namespace {

using SkeletonLoops::Clip;
using SkeletonLoops::Seam;

// What the Park's scenes rely on: the names they play, the timings interactions are built
// around (to 1e-4 where scene timings depend on it to the frame), and poses that do not jump
// when an animation starts over or hands over to idle.
constexpr Clip Clips[] = {
    {"nesttree", "idle", 3.0f, 0.1f, true, nullptr},
    {"nesttree", "hatch", 3.0f, 1e-4f, false, nullptr},
    {"kite", "idle", 2.0f, 0.1f, true, nullptr},
    {"kite", "loop", 2.0f, 0.1f, false, "idle"},
    {"kite", "zigzag", 2.0f, 0.1f, false, "idle"},
    {"kite", "dive", 2.0f, 0.1f, false, "idle"},
    {"ball", "idle", 2.0f, 0.1f, true, nullptr},
    {"ball", "bounce", 1.5f, 0.1f, false, "idle"},
    {"ball", "spin", 1.5f, 0.1f, false, "idle"},
    {"sandpit", "idle", 2.0f, 0.1f, true, nullptr},
    {"sandpit", "dig", 1.5f, 0.1f, false, nullptr},
    {"sandpit", "build", 1.5f, 0.1f, false, nullptr},
    {"sandpit", "flag", 1.0f, 0.1f, false, nullptr},
    {"flowerbed", "idle", 2.5f, 0.1f, true, nullptr},
    {"flowerbed", "bloom", 1.5f, 0.1f, false, "idle"},
    {"flowerbed", "sway", 1.5f, 0.1f, false, "idle"},
    {"flowerbed", "pollen", 1.5f, 0.1f, false, "idle"},
    {"butterfly", "rest", 1.0f, 0.1f, false, nullptr},
    {"butterfly", "flutter", 2.0f, 0.1f, false, nullptr},
    {"butterfly", "loop", 2.0f, 0.1f, false, nullptr},
    {"booth", "idle", 2.5f, 0.1f, true, nullptr},
    {"booth", "change", 2.4f, 1e-4f, false, "idle"},
};

TEST(ParkSkeletons2, AnimationsTimingsAndSeams) { SkeletonLoops::ExpectClips("skeletons/park/", Clips, SkeletonLoops::Hidden::AlsoWhenFlat); }

// Animations played one after another hand over without a jump: the sandpit's dig, build and
// flag, and the butterfly's flights, its rest, and the next flight from that rest.
TEST(ParkSkeletons2, ChainedAnimationsMeet) {
    const Seam seams[] = {
        {"sandpit", "dig", "build"},    {"sandpit", "build", "flag"},    {"butterfly", "flutter", "rest"},
        {"butterfly", "loop", "rest"},  {"butterfly", "rest", "flutter"}, {"butterfly", "rest", "loop"},
    };
    SkeletonLoops::ExpectSeamsMeet("skeletons/park/", seams, SkeletonLoops::Hidden::AlsoWhenFlat);
}

}  // namespace
