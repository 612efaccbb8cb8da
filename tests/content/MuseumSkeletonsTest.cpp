#include <gtest/gtest.h>

#include <string>

#include "SkeletonLoops.h"
#include "platform/Content.h"
#include "platform/skeleton/SkeletonData.h"

using namespace Platform;

namespace {

// The Museum's animations meet where the game joins them: an idle starts over where it ends,
// a one-shot the folders follow with the idle ends where the idle starts, and the dinosaur's
// second phase starts where its bones have assembled. A seam that jumps shows as a twitch.
TEST(MuseumSkeletons, AnimationsMeetWhereTheyAreJoined) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    struct Seam {
        const char* skeleton;
        const char* before;
        const char* after;
    };
    const Seam seams[] = {
        {"telescope", "idle", "idle"}, {"telescope", "look", "idle"},  {"dino", "idle", "idle"},
        {"dino", "assemble", "roar"},  {"dino", "roar", "idle"},       {"painting", "idle", "idle"},
        {"painting", "play", "idle"},  {"armour", "idle", "idle"},     {"armour", "wave", "idle"},
        {"gong", "idle", "idle"},      {"gong", "ring", "idle"},       {"portrait", "idle", "idle"},
        {"bicycle", "idle", "idle"},   {"bicycle", "ride", "idle"},    {"orrery", "idle", "idle"},
        {"orrery", "spin", "idle"},    {"egg", "idle", "idle"},        {"chandelier", "idle", "idle"},
    };
    for (const Seam& seam : seams) {
        const std::string file = std::string("skeletons/museum/") + seam.skeleton + ".json";
        SCOPED_TRACE(file + ": " + seam.before + " -> " + seam.after);
        std::string error;
        const SkeletonData* data = SkeletonData::LoadResource(file, error);
        ASSERT_TRUE(data) << error;
        const AnimationData* before = data->FindAnimation(seam.before);
        const AnimationData* after = data->FindAnimation(seam.after);
        ASSERT_TRUE(before && after);
        SkeletonLoops::ExpectSamePose(*data, SkeletonLoops::PoseAt(*data, *before, before->duration),
                                      SkeletonLoops::PoseAt(*data, *after, 0));
    }
}

}  // namespace
