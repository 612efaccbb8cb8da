#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Content.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPose.h"

using namespace Platform;

namespace {

// One building for each location's entrance; the scene switches between these two loops.
constexpr const char* Buildings[] = {"cafe", "kidgarden", "museum", "park", "playground", "room", "toyshop"};
constexpr const char* Loops[] = {"idle", "interactive"};

SkeletonPose PoseAt(const SkeletonData& data, const AnimationData& animation, float time) {
    SkeletonPose pose;
    pose.SetData(&data);
    pose.Apply(animation, time);
    pose.UpdateWorld();
    return pose;
}

bool Shows(const SlotPose& slot) { return slot.attachment >= 0 && slot.color.a > 1e-3f; }

// What every shown slot shows and where it is drawn (a whole turn is no change).
void ExpectSamePose(const SkeletonData& data, const SkeletonPose& a, const SkeletonPose& b) {
    constexpr float near = 1e-3f;
    for (std::size_t i = 0; i < data.slots().size(); ++i) {
        const SlotPose &s = a.slots()[i], &t = b.slots()[i];
        if (!Shows(s) && !Shows(t)) continue;
        SCOPED_TRACE("slot " + data.slots()[i].name);
        EXPECT_EQ(s.attachment, t.attachment);
        EXPECT_NEAR(s.color.a, t.color.a, near);
        const std::size_t bone = static_cast<std::size_t>(data.slots()[i].bone);
        const Affine2 &p = a.world()[bone], &q = b.world()[bone];
        EXPECT_NEAR(p.a, q.a, near);
        EXPECT_NEAR(p.b, q.b, near);
        EXPECT_NEAR(p.c, q.c, near);
        EXPECT_NEAR(p.d, q.d, near);
        EXPECT_NEAR(p.x, q.x, near);
        EXPECT_NEAR(p.y, q.y, near);
    }
}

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
