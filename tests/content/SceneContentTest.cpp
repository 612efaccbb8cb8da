#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "animation/AnimationFolder.h"
#include "animation/EffectFolders.h"
#include "app/GameTypes.h"
#include "contracts/IInteractive.h"
#include "interactive/DropInputBase.h"
#include "interactive/InteractiveIconCollider.h"
#include "interactive/OneTimeInteractives.h"
#include "interactive/SimpleInteractives.h"
#include "content/GameplayScenes.h"
#include "platform/AssetDatabase.h"
#include "platform/Content.h"
#include "platform/ProjectSettings.h"
#include "platform/SceneLoader.h"
#include "platform/TypeInfo.h"
#include "platform/followcamera/VirtualCamera.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "player/ClickHandler.h"
#include "player/PlayerFacade.h"
#include "player/PlayerMover.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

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

// A start switches every icon trigger of the scene off until some interaction ends. Objects
// whose start may never be followed by an end (a spin that runs out, a book's first pass, a
// fall, a one-time object) would leave the scene without icons, so they must carry none.
bool MayLeaveItsStartOpen(const Interactive::IInteractive* interactive) {
    using namespace Interactive::SimpleInteractive;
    return dynamic_cast<const RotateInteractuve*>(interactive) || dynamic_cast<const BookInteractiveFolder*>(interactive) ||
           dynamic_cast<const SimpleOneTimeInteractive*>(interactive);
}

// Every other interactive object of a gameplay scene is watched by exactly one icon trigger,
// which has its icon and a trigger of its own, and names the stage analytics reports, uniquely.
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
        EXPECT_EQ(watchers[interactive], MayLeaveItsStartOpen(interactive) ? 0 : 1)
            << "icon triggers watching '" << name << "'";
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

// A child's hand rests on the lower screen: wherever the screen shows ground, a touch must
// move the bird. The world is looked at on a grid of cells; a cell answers a touch when no
// collider of the click handler's layers lies under its centre. The bird can reach the cells
// joined to its start by such cells; with the bird at each edge of that area, at a TV's and
// a phone's shape and the camera's steady size, every cell the camera shows must answer a
// touch or be sky: above every cell of its column the bird can reach.
class TouchMap {
public:
    static constexpr float Cell = 0.25f;
    static constexpr int Reach = 400;  // cells each way from the start: 100 units

    TouchMap(PhysicsSystem& physics, LayerMask mask) : _physics(physics), _mask(mask) {}

    static int Index(float world) { return static_cast<int>(std::floor(world / Cell)); }
    static float Centre(int index) { return (static_cast<float>(index) + 0.5f) * Cell; }

    bool Answers(int x, int y) {
        const auto [it, added] = _answers.try_emplace(Key(x, y), false);
        if (added) it->second = _physics.OverlapPoint({Centre(x), Centre(y)}, _mask) == nullptr;
        return it->second;
    }

    // The cells the bird can reach from `start`, and the highest of them in each column.
    void Explore(Vector2 start) {
        const int sx = Index(start.x), sy = Index(start.y);
        std::queue<std::pair<int, int>> open;
        if (Answers(sx, sy)) open.push({sx, sy});
        while (!open.empty()) {
            const auto [x, y] = open.front();
            open.pop();
            if (!_reachable.insert(Key(x, y)).second) continue;
            auto [top, fresh] = _top.try_emplace(x, y);
            if (!fresh) top->second = std::max(top->second, y);
            constexpr std::array<std::pair<int, int>, 4> Steps = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
            for (const auto& [dx, dy] : Steps) {
                const int nx = x + dx, ny = y + dy;
                if (std::abs(nx - sx) > Reach || std::abs(ny - sy) > Reach) continue;
                if (!_reachable.count(Key(nx, ny)) && Answers(nx, ny)) open.push({nx, ny});
            }
        }
    }

    // Reachable cells with a neighbour the bird cannot reach: where it can go furthest.
    std::vector<Vector2> Edges() const {
        std::vector<Vector2> out;
        for (long long key : _reachable) {
            const int x = static_cast<int>(key >> 32), y = static_cast<std::int32_t>(static_cast<std::uint32_t>(key));
            const bool inner = _reachable.count(Key(x + 1, y)) && _reachable.count(Key(x - 1, y)) &&
                               _reachable.count(Key(x, y + 1)) && _reachable.count(Key(x, y - 1));
            if (!inner) out.push_back({Centre(x), Centre(y)});
        }
        return out;
    }

    bool Sky(int x, int y) const {
        const auto it = _top.find(x);
        return it != _top.end() && y > it->second;
    }

private:
    static long long Key(int x, int y) {
        return (static_cast<long long>(x) << 32) | static_cast<long long>(static_cast<std::uint32_t>(y));
    }

    PhysicsSystem& _physics;
    LayerMask _mask;
    std::unordered_map<long long, bool> _answers;
    std::set<long long> _reachable;
    std::map<int, int> _top;
};

void CheckGroundAnswersTouches(World& world) {
    Move::ClickHandler* click = nullptr;
    Move::PlayerMover* mover = nullptr;
    VirtualCamera* camera = nullptr;
    for (const auto& object : world.objects()) {
        if (auto* c = object->GetComponent<Move::ClickHandler>()) click = c;
        if (auto* m = object->GetComponent<Move::PlayerMover>()) mover = m;
        if (auto* v = object->GetComponent<VirtualCamera>(); v && (!camera || v->priority > camera->priority)) camera = v;
    }
    ASSERT_TRUE(click && mover && camera) << "a click handler needs a mover and a follow camera";
    Transform& bird = mover->transform();
    TouchMap map(world.Service<PhysicsSystem>(), click->layerMask());
    map.Explore(bird.position().xy());
    const std::vector<Vector2> edges = map.Edges();
    ASSERT_FALSE(edges.empty()) << "the bird starts where a touch cannot send it";

    struct Shape {
        const char* name;
        float aspect;
    };
    for (const Shape shape : {Shape{"16:9", 16.0f / 9}, Shape{"19.5:9", 19.5f / 9}}) {
        SCOPED_TRACE(shape.name);
        const float size = camera->lens.orthographicSize;
        const Vector2 half{size * shape.aspect, size};
        int dead = 0;
        std::string example;
        for (Vector2 at : edges) {
            bird.SetPosition({at.x, at.y, 0});
            const Vector2 centre = camera->Goal(half);
            // The cells whose centre is on screen: the view is checked to within half a cell.
            const auto first = [](float low) { return static_cast<int>(std::ceil(low / TouchMap::Cell - 0.5f)); };
            const auto last = [](float high) { return static_cast<int>(std::floor(high / TouchMap::Cell - 0.5f)); };
            for (int x = first(centre.x - half.x); x <= last(centre.x + half.x); ++x)
                for (int y = first(centre.y - half.y); y <= last(centre.y + half.y); ++y) {
                    if (map.Answers(x, y) || map.Sky(x, y)) continue;
                    if (dead++ == 0) {
                        example = testing::PrintToString(TouchMap::Centre(x)) + ", " + testing::PrintToString(TouchMap::Centre(y)) +
                                " with the bird at " + testing::PrintToString(at.x) + ", " + testing::PrintToString(at.y);
                    }
                }
        }
        EXPECT_EQ(dead, 0) << "screen points over ground that ignore a touch, the first at world " << example;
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
// Loads every scene file of the content in its own world and hands it to `check`; a scene
// that does not load, or names art or sound that is not there, fails here.
template <typename Check>
int ForEachShippedScene(Check check) {
    int scenes = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(PIPIT_SOURCE_CONTENT) / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        World world;
        SceneLoader::Result r = SceneLoader::LoadScene(world, name);
        EXPECT_TRUE(r.ok()) << r.error;
        if (!r.ok()) continue;
        for (const auto& m : r.missing) ADD_FAILURE() << m.message;  // shipped art and sounds are all there
        ++scenes;
        check(name, world, r);
    }
    return scenes;
}

TEST_F(SceneContent, EverySceneFileLoadsAndGameplayScenesAreComplete) {
    const int scenes = ForEachShippedScene([](const std::string& name, World&, SceneLoader::Result& r) {
        std::map<std::string, int> counts;
        for (const auto& object : r.objects) {
            CountComponents(*object, counts);
            CheckFolderLists(name, *object);
        }
        if (!IsGameplayScene(name)) return;
        for (const char* type : OncePerGameplayScene) EXPECT_EQ(counts[type], 1) << type;
        CheckIconTriggers(r.objects);
        CheckTriggerSpacing(r.objects);
        EXPECT_GE(ProjectSettings::SceneIndex(name), 0) << "a gameplay scene missing from the scene list";
    });
    EXPECT_GT(scenes, 0);
}

// Scenes with a click handler: every screen point that shows ground moves the bird.
TEST_F(SceneContent, EveryGroundPointOnScreenAnswersATouch) {
    int checked = 0;
    ForEachShippedScene([&](const std::string&, World& world, SceneLoader::Result& r) {
        const bool played = std::any_of(r.objects.begin(), r.objects.end(),
                                        [](const auto& o) { return o->template GetComponent<Move::ClickHandler>() != nullptr; });
        if (!played) return;
        world.Adopt(std::move(r.objects), world.NewSceneHandle());
        CheckGroundAnswersTouches(world);
        world.UnloadScenes();
        ++checked;
    });
    EXPECT_GT(checked, 0) << "no scene with a click handler";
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
