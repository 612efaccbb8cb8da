#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SkeletonLoops.h"

using namespace Platform;

namespace {

using SkeletonLoops::Seam;

// Every idle of the shop's toys and its ambient motion loops without a jump.
TEST(ToyShopSkeletons, EveryIdleLoops) {
    const auto folder = std::filesystem::path(PIPIT_SOURCE_CONTENT) / "skeletons" / "toyshop";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = "skeletons/toyshop/" + entry.path().filename().string();
        SCOPED_TRACE(file);
        const SkeletonData* data = SkeletonLoops::Load(file);
        if (!data) continue;
        const AnimationData* idle = data->FindAnimation("idle");
        ASSERT_TRUE(idle) << "no idle";
        SkeletonLoops::ExpectMeets(*data, *idle, *idle);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// Animations the scene plays one after another hand over without a jump: a toy's play ends
// where its idle (or the next play of its round) starts, and the rocking horse's timed loop
// closes on itself.
TEST(ToyShopSkeletons, PlaysHandOverWithoutAJump) {
    const Seam seams[] = {
        {"jack", "idle", "pop"},          {"jack", "pop", "idle"},
        {"train", "idle", "ride"},        {"train", "ride", "idle"},
        {"rocket", "idle", "countdown"},  {"rocket", "countdown", "launch"}, {"rocket", "launch", "idle"},
        {"dollhouse", "idle", "lights"},  {"dollhouse", "lights", "doors"},  {"dollhouse", "doors", "smoke"},
        {"dollhouse", "smoke", "lights"}, {"till", "idle", "ring"},          {"till", "ring", "print"},
        {"till", "print", "bell"},        {"till", "bell", "ring"},          {"horse", "idle", "rock"},
        {"horse", "rock", "rock"},        {"horse", "rock", "idle"},         {"drum", "idle", "bang"},
        {"drum", "bang", "idle"},         {"drum", "idle", "roll"},          {"drum", "roll", "idle"},
        {"drum", "idle", "hop"},          {"drum", "hop", "idle"},           {"teddy", "idle", "wave"},
        {"teddy", "wave", "idle"},        {"tops", "idle", "spin"},          {"tops", "spin", "idle"},
        {"gift", "open", "opened"},
    };
    SkeletonLoops::ExpectSeamsMeet("skeletons/toyshop/", seams);
}

}  // namespace
