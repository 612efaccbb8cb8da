#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "animation/AnimationFolder.h"
#include "app/GameTypes.h"
#include "interactive/DropInputBase.h"
#include "interactive/IInteractive.h"
#include "interactive/InteractiveIconCollider.h"
#include "platform/AssetDatabase.h"
#include "platform/Content.h"
#include "platform/ProjectSettings.h"
#include "platform/SceneLoader.h"
#include "platform/TypeInfo.h"
#include "platform/physics/Collider2D.h"
#include "platform/World.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// The hub and the seven locations: each is played with the bird.
constexpr std::array<const char*, 8> GameplayScenes = {"City",       "Cafe", "KidGarden", "Museum",
                                                       "Park", "Playground", "Room",  "ToyShop"};
// What every gameplay scene holds exactly once.
constexpr std::array<const char*, 8> OncePerGameplayScene = {
    "ClickHandler", "PlayerMover", "PlayerFacade", "SkeletonHandler",
    "SkinHandler",  "PlayerInjection", "CameraZoom", "VirtualCamera"};

bool IsGameplayScene(const std::string& name) {
    for (const char* s : GameplayScenes)
        if (name == s) return true;
    return false;
}

void CountComponents(const GameObject& object, std::map<std::string, int>& counts) {
    for (const auto& c : object.components()) ++counts[c->Type().shortName];
}

// An interaction ends when the first folder of its list ends: a list must hold folders, all
// of them set, and not start with one that never ends.
void CheckFolderLists(const std::string& scene, const GameObject& object) {
    for (const auto& c : object.components()) {
        auto* drop = dynamic_cast<const Interactive::DropInputInteractive::DropInputBase*>(c.get());
        if (!drop) continue;
        for (const auto* list : drop->Folders()) {
            if (!list) continue;
            SCOPED_TRACE(scene + ": " + object.name() + " (" + c->Type().shortName + ")");
            ASSERT_FALSE(list->empty()) << "an empty folder list";
            for (const auto& folder : *list) EXPECT_NE(folder.get(), nullptr) << "an unset folder";
            if (const auto* first = list->front().get()) {
                EXPECT_TRUE(first->RaisesEnded()) << first->Type().shortName << " never ends, it cannot stand first";
            }
        }
    }
}

// Every interactive object of a gameplay scene is watched by exactly one icon trigger, which
// has its icon and a trigger of its own, and names the stage analytics reports, uniquely.
void CheckIconTriggers(const std::vector<std::unique_ptr<GameObject>>& objects) {
    std::map<const Interactive::IInteractive*, std::string> interactives;
    for (const auto& object : objects)
        for (const auto& c : object->components())
            if (auto* i = dynamic_cast<const Interactive::IInteractive*>(c.get())) interactives[i] = object->name();
    std::map<const Interactive::IInteractive*, int> watchers;
    std::set<std::string> names;
    for (const auto& object : objects) {
        auto* trigger = object->GetComponent<Interactive::InteractiveIconCollider>();
        if (!trigger) continue;
        SCOPED_TRACE("icon trigger '" + object->name() + "'");
        const Interactive::IInteractive* watched = trigger->GetInteractiveBase();
        EXPECT_TRUE(interactives.count(watched)) << "watches no interactive object of the scene";
        ++watchers[watched];
        EXPECT_FALSE(trigger->GetName().empty()) << "no stage name";
        EXPECT_TRUE(names.insert(trigger->GetName()).second) << "stage name '" << trigger->GetName() << "' twice";
        const auto* collider = object->GetComponent<Collider2D>();
        EXPECT_TRUE(collider && collider->isTrigger()) << "no trigger of its own";
    }
    for (const auto& [interactive, name] : interactives)
        EXPECT_EQ(watchers[interactive], 1) << "icon triggers watching '" << name << "'";
}

class SceneContent : public ::testing::Test {
protected:
    void SetUp() override {
        App::RegisterGameTypes();
        Content::SetRoot(PIPIT_SOURCE_CONTENT);
        std::string error;
        ASSERT_TRUE(ProjectSettings::Load(error)) << error;
    }
    void TearDown() override { AssetDatabase::Clear(); }
};

// Every scene file, listed or not, loads with every reference resolved; gameplay scenes hold
// their one bird, camera and controls, and an icon trigger per interactive object; folder
// lists are sound.
TEST_F(SceneContent, EverySceneFileLoadsAndGameplayScenesAreComplete) {
    int scenes = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(PIPIT_SOURCE_CONTENT) / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        World world;
        SceneLoader::Result r = SceneLoader::LoadScene(world, name);
        ASSERT_TRUE(r.ok()) << r.error;
        ++scenes;
        std::map<std::string, int> counts;
        for (const auto& object : r.objects) {
            CountComponents(*object, counts);
            CheckFolderLists(name, *object);
        }
        if (!IsGameplayScene(name)) continue;
        for (const char* type : OncePerGameplayScene) EXPECT_EQ(counts[type], 1) << type;
        CheckIconTriggers(r.objects);
        EXPECT_GE(ProjectSettings::SceneIndex(name), 0) << "a gameplay scene missing from the scene list";
    }
    EXPECT_GT(scenes, 0);
}

TEST_F(SceneContent, EveryPrefabLoads) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PIPIT_SOURCE_CONTENT) / "prefabs")) {
        if (entry.path().extension() != ".json") continue;
        std::string name = fs::relative(entry.path(), fs::path(PIPIT_SOURCE_CONTENT) / "prefabs").replace_extension().string();
        SCOPED_TRACE(name);
        World world;
        SceneLoader::Result r = SceneLoader::LoadPrefab(world, name);
        EXPECT_TRUE(r.ok()) << r.error;
        for (const auto& object : r.objects) CheckFolderLists("prefab " + name, *object);
    }
}

}  // namespace
