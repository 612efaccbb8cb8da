/*
 * Checks the sticker data from two sides: what the gameplay scenes hand out, and what the
 * journal's folder asset lists. The scene test gathers components from a whole scene first and
 * only then matches toys to handouts, because a match may come from any object in the scene. The
 * folder test compares the list with the asset files on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/GameTypes.h"
#include "city/LocationTravel.h"
#include "collectibles/Collectible.h"
#include "collectibles/Collecting.h"
#include "contracts/IInteractive.h"
#include "interactive/OneTimeInteractives.h"
#include "interactive/SimpleInteractives.h"
#include "content/GameplayScenes.h"
#include "platform/AssetDatabase.h"
#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/ProjectSettings.h"
#include "platform/SceneLoader.h"
#include "platform/TypeInfo.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/World.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// The screen overlay's parts, once in every gameplay scene.
constexpr std::array<const char*, 6> OverlayParts = {
    "CollectiblesSpriteMover", "CollectCollectiblesAnimation", "CollectibleViewScreenButton",
    "CollectiblesCloseButton", "CollectibleViewScreen",       "CollectibleViewSpawner"};

// Tests build their own worlds as locals, so these are gone before TearDown clears the assets.
class CollectiblesContent : public ::testing::Test {
protected:
    void SetUp() override {
        App::RegisterGameTypes();
        Content::SetRoot(PIPIT_SOURCE_CONTENT);
        std::string error;
        ASSERT_TRUE(ProjectSettings::Load(error)) << error;
    }
    void TearDown() override { AssetDatabase::Clear(); }
};

// Kinds whose interactions never announce an end: a handout there would never run.
bool NeverEnds(const Component* c) {
    // A null pointer matches none of the casts and gives false.
    return dynamic_cast<const Interactive::SimpleInteractive::SimpleOneTimeInteractive*>(c) || dynamic_cast<const Interactive::SimpleInteractive::FallInteractive*>(c) ||
           dynamic_cast<const Interactive::SimpleInteractive::RotateInteractuve*>(c);
}

// Adds one object's components to the caller's totals, so it is called once per object with the
// same containers. The stored pointers do not own anything and are valid only while the loaded
// objects live.
void Collect(const GameObject& object, std::map<std::string, int>& counts,
             std::vector<const Collectibles::InteractCollectible*>& handouts, std::vector<const Component*>& interactives) {
    for (const auto& c : object.components()) {
        ++counts[c->Type().shortName];
        if (auto* h = dynamic_cast<const Collectibles::InteractCollectible*>(c.get())) handouts.push_back(h);
        // The way out of a location is not a toy.
        if (dynamic_cast<const Interactive::IInteractive*>(c.get()) && !dynamic_cast<const City::LocationExit*>(c.get()))
            interactives.push_back(c.get());
    }
}

// Every gameplay scene carries the overlay; every object the bird plays with hands out 2-4
// stickers, each of them a real collectible.
TEST_F(CollectiblesContent, EveryGameplaySceneHasTheOverlayAndEveryToyHandsOutTwoToFourStickers) {
    for (const char* name : GameplayScenes) {
        SCOPED_TRACE(name);
        // Each scene gets its own world, declared before the result so that the objects, destroyed
        // in reverse order, go before the world does.
        World world;
        SceneLoader::Result r = SceneLoader::LoadScene(world, name);
        ASSERT_TRUE(r.ok()) << r.error;
        std::map<std::string, int> counts;
        std::vector<const Collectibles::InteractCollectible*> handouts;
        std::vector<const Component*> interactives;
        for (const auto& object : r.objects) Collect(*object, counts, handouts, interactives);
        // A part that was never counted is created here with 0, so a missing part fails just as a
        // doubled one does.
        for (const char* part : OverlayParts) EXPECT_EQ(counts[part], 1) << part;
        for (const auto* h : handouts) {
            SCOPED_TRACE(h->gameObject().name());
            EXPECT_GE(h->Collectibles().size(), 2u);
            EXPECT_LE(h->Collectibles().size(), 4u);
            for (const auto& c : h->Collectibles()) EXPECT_TRUE(c.get()) << "an empty entry";
            // InteractiveBase gives the interface, so a cast across to Component is needed before
            // the concrete kinds can be tested.
            EXPECT_FALSE(NeverEnds(dynamic_cast<const Component*>(h->InteractiveBase())))
                << "its object never ends an interaction";
        }
        for (const Component* c : interactives) {
            // These kinds may not carry a handout, as checked above, so none is demanded of them.
            if (NeverEnds(c)) continue;
            const bool rewarded = std::any_of(handouts.begin(), handouts.end(), [&](const auto* h) {
                // Both sides are compared as IInteractive pointers, since a component's own
                // address may differ from that of its interface part.
                return h->InteractiveBase() == dynamic_cast<const Interactive::IInteractive*>(c);
            });
            EXPECT_TRUE(rewarded) << "'" << c->gameObject().name() << "' hands out nothing";
        }
    }
}

// The folder lists every collectible asset once, each with a picture, a sound of its own (its
// key) and both files present.
TEST_F(CollectiblesContent, TheFolderListsEveryCollectibleOnceWithItsOwnKey) {
    std::string error;
    auto* folder = dynamic_cast<Collectibles::CollectibleFolder*>(AssetDatabase::Load("collectibles/CollectibleFolder", error));
    ASSERT_TRUE(folder) << error;
    std::set<std::string> listed, keys;
    for (const auto& ref : folder->GetCollectibles()) {
        const Collectibles::Collectible* c = ref.get();
        ASSERT_TRUE(c);
        SCOPED_TRACE(c->assetId());
        // The set comparison at the end cannot see duplicates, so they are caught here: insert
        // reports false for an id already present.
        EXPECT_TRUE(listed.insert(c->assetId()).second) << "listed twice";
        EXPECT_TRUE(keys.insert(c->Key()).second) << "shares its key, and so its counts";
        EXPECT_TRUE(c->Key().starts_with("sticker_"));
        ASSERT_TRUE(c->GetSprite() && c->GetAudioClip());
        EXPECT_FALSE(c->GetAudioClip()->isPlaceholder());
    }
    // A lower bound only, so adding stickers does not break the test.
    EXPECT_GE(listed.size(), 40u);
    std::set<std::string> onDisk;
    // A file's stem is turned back into an asset id, so a file with stem cafe_donut becomes
    // collectibles/cafe_donut. The folder asset lives in the same directory and is left out
    // because it does not list itself.
    for (const auto& entry : fs::directory_iterator(fs::path(PIPIT_SOURCE_CONTENT) / "assets" / "collectibles"))
        if (entry.path().stem() != "CollectibleFolder") onDisk.insert("collectibles/" + entry.path().stem().string());
    // Equality works both ways: a file missing from the list fails, and so does a listed id
    // without a file.
    EXPECT_EQ(listed, onDisk) << "a collectible the journal never shows";
}

}  // namespace
