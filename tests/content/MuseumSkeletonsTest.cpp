#include <gtest/gtest.h>

#include "SkeletonLoops.h"

namespace {

using SkeletonLoops::Seam;

// The Museum's animations meet where the game joins them: an idle starts over where it ends,
// a one-shot the folders follow with the idle ends where the idle starts, and the dinosaur's
// second phase starts where its bones have assembled. A seam that jumps shows as a twitch.
TEST(MuseumSkeletons, AnimationsMeetWhereTheyAreJoined) {
    const Seam seams[] = {
        {"telescope", "idle", "idle"}, {"telescope", "look", "idle"},  {"dino", "idle", "idle"},
        {"dino", "assemble", "roar"},  {"dino", "roar", "idle"},       {"painting", "idle", "idle"},
        {"painting", "play", "idle"},  {"armour", "idle", "idle"},     {"armour", "wave", "idle"},
        {"gong", "idle", "idle"},      {"gong", "ring", "idle"},       {"portrait", "idle", "idle"},
        {"bicycle", "idle", "idle"},   {"bicycle", "ride", "idle"},    {"orrery", "idle", "idle"},
        {"orrery", "spin", "idle"},    {"egg", "idle", "idle"},        {"chandelier", "idle", "idle"},
    };
    SkeletonLoops::ExpectSeamsMeet("skeletons/museum/", seams);
}

}  // namespace
