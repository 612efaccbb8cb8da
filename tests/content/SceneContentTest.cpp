#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "animation/AnimationFolder.h"
#include "animation/EffectFolders.h"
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
#include "platform/Transform.h"
#include "platform/World.h"
#include "player/PlayerFacade.h"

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

// Leaving any object's trigger withdraws whatever is on offer, and offers that arrive during an
// interaction are ignored. So the bird must be out of one object's trigger before it touches the
// next (more than its collider's width and a frame's flight between them), and no place it is put at (a start point,
// where a ride ends) may be inside another object's trigger: it would stand in an object that
// never offered itself, and tapping it would do nothing.
struct Area {
    std::string name;
    float x0, x1, y0, y1;
    // How far apart two areas are (negative when they overlap).
    float Gap(const Area& o) const { return std::max({o.x0 - x1, x0 - o.x1, o.y0 - y1, y0 - o.y1}); }
    bool Touches(Vector2 centre, float radius) const {
        const float dx = std::max({x0 - centre.x, 0.0f, centre.x - x1});
        const float dy = std::max({y0 - centre.y, 0.0f, centre.y - y1});
        return dx * dx + dy * dy < radius * radius;
    }
};

// A frame's flight at full speed and the physics' skin: leaving and entering in one step would
// leave the order of the two to chance.
constexpr float kStepMargin = 0.25f;

void CheckTriggerSpacing(const std::vector<std::unique_ptr<GameObject>>& objects) {
    const CircleCollider2D* bird = nullptr;
    for (const auto& object : objects)
        if (object->GetComponent<Player::PlayerFacade>()) bird = object->GetComponent<CircleCollider2D>();
    ASSERT_NE(bird, nullptr) << "no bird with a circle collider";
    const float r = bird->radius();
    struct Object {
        Area trigger;
        std::vector<Vector2> spots;  // where the bird's feet are put
    };
    std::vector<Object> interactive;
    for (const auto& object : objects) {
        auto* drop = object->GetComponent<Interactive::DropInputInteractive::DropInputBase>();
        auto* box = object->GetComponent<BoxCollider2D>();
        if (!drop || !box) continue;
        const Vector2 centre = object->transform().position().xy() + box->offset();
        Object o{{object->name(), centre.x - box->size().x / 2, centre.x + box->size().x / 2,
                  centre.y - box->size().y / 2, centre.y + box->size().y / 2}, {}};
        for (int i = 0; i < 4; ++i) o.spots.push_back(drop->GetStartPosition());  // some take turns
        if (auto* ride = object->GetComponent<Interactive::Animation::MoveAnimationFolder>()) {
            o.trigger.x1 += ride->travel();  // it carries its trigger and the bird there and back
            const std::size_t n = o.spots.size();
            for (std::size_t i = 0; i < n; ++i) o.spots.push_back(o.spots[i] + Vector2{ride->travel(), 0});
        }
        interactive.push_back(o);
    }
    for (const Object& a : interactive)
        for (const Object& b : interactive) {
            if (&a == &b) continue;
            if (&a < &b) {
                EXPECT_GT(a.trigger.Gap(b.trigger), 2 * r + kStepMargin) << "the triggers of " << a.trigger.name << " and "
                                                           << b.trigger.name << " are closer than the bird is wide";
            }
            for (Vector2 spot : a.spots)
                EXPECT_FALSE(b.trigger.Touches(spot + bird->offset(), r))
                    << "the bird put at " << a.trigger.name << " (" << spot.x << ", " << spot.y << ") stands in "
                    << b.trigger.name << "'s trigger";
        }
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
        for (const auto& m : r.missing) ADD_FAILURE() << m.message;  // shipped art and sounds are all there
        ++scenes;
        std::map<std::string, int> counts;
        for (const auto& object : r.objects) {
            CountComponents(*object, counts);
            CheckFolderLists(name, *object);
        }
        if (!IsGameplayScene(name)) continue;
        for (const char* type : OncePerGameplayScene) EXPECT_EQ(counts[type], 1) << type;
        CheckIconTriggers(r.objects);
        CheckTriggerSpacing(r.objects);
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
        for (const auto& m : r.missing) ADD_FAILURE() << m.message;
        for (const auto& object : r.objects) CheckFolderLists("prefab " + name, *object);
    }
}

}  // namespace
