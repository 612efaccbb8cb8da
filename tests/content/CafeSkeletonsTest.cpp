#include <gtest/gtest.h>

#include <string>

#include "SkeletonLoops.h"
#include "platform/Content.h"
#include "platform/skeleton/SkeletonData.h"

using namespace Platform;
using SkeletonLoops::ExpectSamePose;
using SkeletonLoops::PoseAt;

namespace {

// Where one of the Cafe's animations ends, the next one starts: a loop into itself, a one-shot
// into the idle its folder plays after it (or the pose its folder holds next), so nothing
// jumps when a play begins, repeats or ends.
TEST(CafeSkeletons, EveryHandOverMeets) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    struct Seam {
        const char* skeleton;
        const char* before;
        const char* after;
    };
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
    for (const Seam& seam : seams) {
        const std::string file = std::string("skeletons/cafe/") + seam.skeleton + ".json";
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
