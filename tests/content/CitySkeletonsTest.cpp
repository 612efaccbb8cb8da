#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SkeletonLoops.h"
#include "platform/Content.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPose.h"

using namespace Platform;

namespace {

// One building for each location's entrance; the scene switches between these two loops.
constexpr const char* Buildings[] = {"cafe", "kidgarden", "museum", "park", "playground", "room", "toyshop"};
constexpr const char* Loops[] = {"idle", "interactive"};

using SkeletonLoops::ExpectSamePose;
using SkeletonLoops::PoseAt;

TEST(CitySkeletons, EachBuildingLoopsIdleAndInteractiveWithoutASeam) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    for (const char* building : Buildings) {
        SCOPED_TRACE(building);
        std::string error;
        const SkeletonData* data = SkeletonData::LoadResource(std::string("skeletons/city/") + building + ".json", error);
        ASSERT_TRUE(data) << error;
        for (const char* loop : Loops) {
            SCOPED_TRACE(loop);
            const AnimationData* animation = data->FindAnimation(loop);
            ASSERT_TRUE(animation);
            EXPECT_GT(animation->duration, 1.0f);
            ExpectSamePose(*data, PoseAt(*data, *animation, 0), PoseAt(*data, *animation, animation->duration));
        }
        for (const SkinData::Entry& entry : data->skins()[0].attachments) {
            const AttachmentData& a = entry.attachment;
            if (a.kind != AttachmentKind::Sprite) continue;
            ASSERT_TRUE(a.sprite);
            EXPECT_FALSE(a.sprite->isPlaceholder()) << a.sprite->path();
        }
    }
}

// Decorations, lights, buttons and covers are placed by scenes one at a time; a slip in the
// script that draws them shows here as art that does not decode, before any scene names it.
TEST(CitySkeletons, EveryPieceOfCityArtDecodes) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    const std::filesystem::path root = std::filesystem::path(PIPIT_SOURCE_CONTENT) / "art" / "city";
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        if (file.path().extension() != ".svg") continue;
        const std::string path = "art/city/" + std::filesystem::relative(file.path(), root).generic_string();
        SCOPED_TRACE(path);
        std::string error;
        const Sprite* sprite = Sprite::LoadResource(path, error);
        ASSERT_TRUE(sprite) << error;
        EXPECT_FALSE(sprite->isPlaceholder());
        EXPECT_GT(sprite->width(), 0);
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
