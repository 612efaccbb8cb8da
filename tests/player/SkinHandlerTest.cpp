/*
 * Checks which skin the bird wears on a first run, after random changes, with an unknown stored
 * name, and across scene loads and a reopened store. The tests compare the handler's current skin,
 * the animator's skin and the stored SkinName. Scene() rebuilds the scene so that the stored name
 * is read again, so a test that sets the name does so before calling it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "BirdWorld.h"
#include "platform/Log.h"

using namespace Platform;

namespace {

class Skins : public BirdTest::BirdWorld {
protected:
    // A fresh scene, its first frame run: the skin is loaded and worn.
    void Scene() {
        world->UnloadScenes();
        Load();
        Frame();
    }
};

TEST_F(Skins, TheFirstRunWearsClassicAndStoresNothing) {
    Scene();
    EXPECT_EQ(skins->currentSkin(), "Classic");
    EXPECT_EQ(animator->skin, "Classic");
    EXPECT_FALSE(PlayerPrefs::HasKey("SkinName"));
}

TEST_F(Skins, ARandomSkinIsNeverTheOneWornAndEitherOtherComesUp) {
    Scene();
    std::map<std::pair<std::string, std::string>, int> changes;
    for (int i = 0; i < 300; ++i) {
        const std::string before = skins->currentSkin();
        skins->SetRandomSkin();
        const std::string after = skins->currentSkin();
        ASSERT_NE(after, before);
        EXPECT_EQ(animator->skin, after);
        EXPECT_EQ(PlayerPrefs::GetString("SkinName"), after);
        ++changes[{before, after}];
    }
    // Six ways to change among three skins, each taken about equally often from its start.
    EXPECT_EQ(changes.size(), 6u);
    // 300 changes over six pairs average 50 each, so a floor of 25 allows for chance but fails
    // when one pair is hardly ever taken.
    for (const auto& [change, count] : changes) EXPECT_GT(count, 25) << change.first << " -> " << change.second;
}

TEST_F(Skins, AStoredNameThatIsNoSkinIsWornAsStoredAndLeadsToAnyOfTheThree) {
    std::vector<std::string> logged;
    // The sink refers to the local list, so it is reset before the test ends.
    Log::SetSink([&](std::string_view line) { logged.emplace_back(line); });
    std::set<std::string> picked;
    // With three equal chances, forty picks miss one of the skins about three times in ten
    // million.
    for (int i = 0; i < 40; ++i) {
        PlayerPrefs::SetString("SkinName", "Party");
        Scene();
        EXPECT_EQ(skins->currentSkin(), "Party");
        skins->SetRandomSkin();
        picked.insert(skins->currentSkin());
    }
    Log::ResetForTests();
    EXPECT_EQ(picked, (std::set<std::string>{"Classic", "Dress_1", "Dress_2"}));
    EXPECT_FALSE(logged.empty()) << "the skeleton names the skin it lacks";
}

TEST_F(Skins, ASkinChosenInOneSceneIsWornInTheNext) {
    Scene();
    skins->SetRandomSkin();
    const std::string chosen = skins->currentSkin();
    Scene();
    EXPECT_EQ(skins->currentSkin(), chosen);
    EXPECT_EQ(animator->skin, chosen);
    // And after a restart: the store is read again.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(content.path() / "data"));
    Scene();
    EXPECT_EQ(animator->skin, chosen);
}

}  // namespace
