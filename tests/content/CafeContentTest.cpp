#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameTypes.h"
#include "collectibles/Collectible.h"
#include "collectibles/Collecting.h"
#include "platform/AssetDatabase.h"
#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/ProjectSettings.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

using namespace Platform;

namespace {

// Every one of the Cafe's stickers in the journal is handed out by something in the Cafe: one
// nobody gives could never be earned, and its page would stay faint for good.
TEST(CafeContent, EveryCafeStickerIsHandedOutInTheCafe) {
    App::RegisterGameTypes();
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    std::string error;
    ASSERT_TRUE(ProjectSettings::Load(error)) << error;
    auto* folder = dynamic_cast<Collectibles::CollectibleFolder*>(AssetDatabase::Load("collectibles/CollectibleFolder", error));
    ASSERT_TRUE(folder) << error;
    std::set<std::string> listed;
    for (const auto& ref : folder->GetCollectibles())
        if (ref.get() && ref->assetId().starts_with("collectibles/cafe_")) listed.insert(ref->assetId());
    EXPECT_FALSE(listed.empty());

    std::set<std::string> handedOut;
    {
        World world;
        SceneLoader::Result r = SceneLoader::LoadScene(world, "Cafe");
        ASSERT_TRUE(r.ok()) << r.error;
        for (const auto& object : r.objects)
            for (const auto& c : object->components())
                if (auto* h = dynamic_cast<const Collectibles::InteractCollectible*>(c.get()))
                    for (const auto& sticker : h->Collectibles())
                        if (sticker.get()) handedOut.insert(sticker->assetId());
    }
    for (const std::string& sticker : listed) EXPECT_TRUE(handedOut.contains(sticker)) << sticker << " is never handed out";
    AssetDatabase::Clear();
}

}  // namespace
