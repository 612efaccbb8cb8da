#include <gtest/gtest.h>

#include "SkeletonLoops.h"

namespace {

using SkeletonLoops::Seam;

// Where one of the Cafe's animations ends, the next one starts: a loop into itself, a one-shot
// into the idle its folder plays after it (or the pose its folder holds next), so nothing
// jumps when a play begins, repeats or ends.
TEST(CafeSkeletons, EveryHandOverMeets) {
    const Seam seams[] = {
        {"fridge", "idle", "idle"},        {"fridge", "open", "close"},    {"fridge", "close", "idle"},
        {"oven", "idle", "idle"},          {"coffee", "idle", "idle"},     {"till", "idle", "idle"},
        {"till", "ring", "idle"},          {"till", "receipt", "idle"},    {"cakestand", "idle", "idle"},
        {"cakestand", "wobble", "idle"},   {"cakestand", "hop", "idle"},   {"blender", "idle", "idle"},
        {"blender", "whirl", "whirl"},     {"teapot", "idle", "idle"},     {"teapot", "pour", "idle"},
        {"stool", "idle", "idle"},         {"stool", "twirl", "idle"},     {"trolley", "idle", "idle"},
        {"trolley", "roll", "idle"},       {"mouse", "idle", "idle"},      {"mouse", "play", "idle"},
        {"popper", "idle", "idle"},        {"popper", "popped", "popped"}, {"popper", "pop", "popped"},
        {"lamp", "idle", "idle"},          {"clock", "idle", "idle"},      {"urn", "idle", "idle"},
    };
    SkeletonLoops::ExpectSeamsMeet("skeletons/cafe/", seams);
}

}  // namespace
