/*
 * Loads the street prefab into a fresh world for each test, then examines it by point queries on
 * the blocking layer and by the order and width of its renderers. Both tests measure against the
 * walk limits below, so moving the street's edges means changing those constants too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/GameTypes.h"
#include "platform/AssetDatabase.h"
#include "platform/Content.h"
#include "platform/ProjectSettings.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using namespace Platform;

namespace {

// Where the bird may go along the street, and where the entrances stand.
constexpr float WalkWest = -34, WalkEast = 34, WalkBottom = -4.7f, SkyBottom = 0.4f;
constexpr float Doors[] = {-27, -18, -9, 0, 9, 18, 27};

// A failed ASSERT in SetUp skips the test body, yet TearDown still runs, so it has to cope with a
// world that never received the street.
class CityStreet : public ::testing::Test {
public:
    void SetUp() override {
        App::RegisterGameTypes();
        Content::SetRoot(PIPIT_SOURCE_CONTENT);
        std::string error;
        ASSERT_TRUE(ProjectSettings::Load(error)) << error;
        Time::Reset();
        SceneLoader::Result r = SceneLoader::LoadPrefab(world, "city/Street");
        ASSERT_TRUE(r.ok()) << r.error;
        for (const auto& m : r.missing) ADD_FAILURE() << m.message;
        // Adopt takes the objects out of r, so anything needed from the result has to be read
        // before this line.
        world.Adopt(std::move(r.objects), world.NewSceneHandle());
    }
    void TearDown() override {
        // The world is a member and outlives TearDown, so its objects are unloaded here, before
        // the assets they use are cleared.
        world.UnloadScenes();
        AssetDatabase::Clear();
    }

    World world;
};

TEST_F(CityStreet, TheSkyAndBothEndsAreBlockedAndEveryDoorStepIsNot) {
    const int layer = ProjectSettings::LayerIndex("Blocking");
    // A negative index would make the shift below undefined, so the test stops here when the layer
    // is unknown.
    ASSERT_GE(layer, 0);
    const LayerMask blocking{1u << layer};
    PhysicsSystem& physics = world.Service<PhysicsSystem>();
    struct Case {
        const char* name;
        Vector2 point;
        const char* blockedBy;  // null: the bird may go there
    };
    // Points lie 0.1 either side of a limit: x -34.1 must hit the west edge, while -33.9 must be
    // free.
    const Case cases[] = {
        {"over a roof", {0, 4}, "Sky Band"},
        {"just over the walk", {10, SkyBottom + 0.1f}, "Sky Band"},
        {"just past the west end", {WalkWest - 0.1f, -2}, "West Edge"},
        {"just past the east end", {WalkEast + 0.1f, -2}, "East Edge"},
        {"the road's far half", {0, WalkBottom - 0.1f}, "Bottom Edge"},
        {"the west end of the walk, low", {WalkWest + 0.1f, WalkBottom + 0.1f}, nullptr},
        {"the east end of the walk, high", {WalkEast - 0.1f, SkyBottom - 0.1f}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Collider2D* hit = physics.OverlapPoint(c.point, blocking);
        if (c.blockedBy) {
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->gameObject().name(), c.blockedBy);
            EXPECT_TRUE(hit->isTrigger());
        } else {
            // The message is evaluated only when the check fails, and hit is not null then.
            EXPECT_EQ(hit, nullptr) << hit->gameObject().name();
        }
    }
    for (float x : Doors) {
        SCOPED_TRACE(x);
        for (float y : {-2.3f, -0.6f}) EXPECT_EQ(physics.OverlapPoint({x, y}, blocking), nullptr);
    }
}

// The street leaves the orders 20..59 to the buildings, the objects and the bird; what it
// draws in front of them lies beyond the ends of the walk.
TEST_F(CityStreet, DrawsBehindTheBuildingsOrInFrontOnlyBeyondTheWalk) {
    int front = 0;
    for (Renderer* renderer : Renderer::enabledRenderers()) {
        if (renderer->transform().root().gameObject().name() != "City Street") continue;
        SCOPED_TRACE(renderer->gameObject().name());
        // Order 19 or 60 passes and 35 fails; only 60 and up goes on to the position check.
        EXPECT_TRUE(renderer->sortingOrder < 20 || renderer->sortingOrder >= 60) << renderer->sortingOrder;
        if (renderer->sortingOrder < 60) continue;
        ++front;
        auto* sprite = dynamic_cast<SpriteRenderer*>(renderer);
        ASSERT_TRUE(sprite && sprite->sprite);
        // A mirrored sprite has a negative scale, hence abs: 4 units wide at scale -1.5 gives a
        // half width of 3.
        const float halfW = sprite->sprite->size().x * std::abs(renderer->transform().lossyScale().x) / 2;
        const float x = renderer->transform().position().x;
        EXPECT_TRUE(x + halfW <= WalkWest || x - halfW >= WalkEast) << x - halfW << ".." << x + halfW;
    }
    // Without this the test would pass on nothing if the root object were renamed.
    EXPECT_GT(front, 0);
}

}  // namespace
