/*
 * Loads each scene named in the project settings and reports what fails to resolve, then checks
 * the publisher settings for required values. The scene test needs types, content root and
 * settings set up first; the settings test reads its file by full path.
 */
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "platform/AssetDatabase.h"
#include "platform/Content.h"
#include "platform/ProjectSettings.h"
#include "platform/PublisherSettings.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

using namespace Platform;

namespace {

// Every scene of the shipped scene list loads, with every reference resolved.
TEST(Content, EverySceneOfTheListLoads) {
    App::RegisterGameTypes();
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    std::string error;
    ASSERT_TRUE(ProjectSettings::Load(error)) << error;
    // An empty list would let the loop pass without loading anything.
    ASSERT_FALSE(ProjectSettings::Scenes().empty());
    World world;
    for (const std::string& scene : ProjectSettings::Scenes()) {
        SCOPED_TRACE(scene);
        // The objects stay in r and are never adopted, so each scene is freed before the next one
        // loads.
        SceneLoader::Result r = SceneLoader::LoadScene(world, scene);
        EXPECT_TRUE(r.ok()) << r.error;
        EXPECT_FALSE(r.objects.empty());
        for (const auto& m : r.missing) ADD_FAILURE() << m.message;  // shipped art and sounds are all there
    }
    AssetDatabase::Clear();
}

TEST(Content, PublisherSettingsAreComplete) {
    std::string error;
    ASSERT_TRUE(PublisherSettings::Load(std::string(PIPIT_SOURCE_CONTENT) + "/settings.json", error)) << error;
    for (const char* key : {"advertising.sdkKey", "advertising.interstitialAdUnitId", "store.pageUrl",
                            "store.supportMailUrl", "analytics.sink"})
        EXPECT_FALSE(PublisherSettings::GetString(key).empty()) << key;
    EXPECT_EQ(PublisherSettings::GetString("advertising.sdkKey").size(), 86u);
    EXPECT_EQ(PublisherSettings::GetString("advertising.interstitialAdUnitId").size(), 16u);
    // The comparison is strict, so equal years fail as well.
    EXPECT_LT(PublisherSettings::GetInt("parentalGate.minYear"), PublisherSettings::GetInt("parentalGate.maxYear"));
}

}  // namespace
