#include <gtest/gtest.h>

#include "SkeletonLoops.h"

namespace {

using SkeletonLoops::Seam;

// Poses that must not jump: a loop's last pose is its first, and an animation followed by
// another (a play and the idle after it, or the parts of one play) ends where the next starts.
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

TEST(KidGardenSkeletons, LoopsCloseAndPlaysHandOverWithoutAJump) {
    SkeletonLoops::ExpectSeamsMeet("skeletons/kidgarden/", Seams, SkeletonLoops::Hidden::AlsoWhenFlat);
}

}  // namespace
