/*
 * Loads the whole Park scene for each test and checks that the bird's area stays open and visible.
 * One test probes points on the blocking layer; the other reads the bounds of the scenery drawn in
 * front. The walk limits below serve the drawing test, while the probe points are written out as
 * numbers, so a change to the walk has to be made in both places.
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

// Where the bird may walk and fly; the objects of the park stand inside it.
constexpr float WalkLeft = -26.5f, WalkRight = 30.5f, WalkBottom = -5.8f;

// The scene is adopted into the world before a test body runs, so queries and renderer lookups see
// it in place without a frame being run.
class ParkScenery : public ::testing::Test {
public:
    // The settings are loaded before the scene, and the tests also need them to look up the layer
    // by name.
    void SetUp() override {
        App::RegisterGameTypes();
        Content::SetRoot(PIPIT_SOURCE_CONTENT);
        std::string error;
        ASSERT_TRUE(ProjectSettings::Load(error)) << error;
        Time::Reset();
        SceneLoader::Result r = SceneLoader::LoadScene(world, "Park");
        ASSERT_TRUE(r.ok()) << r.error;
        world.Adopt(std::move(r.objects), world.NewSceneHandle());
    }
    void TearDown() override {
        // Objects go before the assets they use; the world itself is destroyed only after
        // TearDown.
        world.UnloadScenes();
        AssetDatabase::Clear();
    }

    World world;
};

TEST_F(ParkScenery, TapsOnTheSkyTheEndsAndBelowTheWalkAreBlocked) {
    const int layer = ProjectSettings::LayerIndex("Blocking");
    ASSERT_GE(layer, 0);
    // The mask has one bit per layer, so index 3 would give 8 and colliders on other layers are
    // ignored.
    const LayerMask blocking{1u << layer};
    struct Case {
        const char* name;
        Vector2 point;
        const char* blockedBy;  // null: the bird may go there; "*": any blocking area
    };
    // The points pin the edges closely: x -26.6 is blocked and -26.4 is free, y 1.6 is sky and 1.4
    // is still open. The points marked "*" lie outside the walk in both directions, where it does
    // not matter which area answers.
    const Case cases[] = {
        {"sky over the middle", {0, 1.6f}, "Sky Band"},
        {"high sky over the west end of the walk", {-26.4f, 39}, "Sky Band"},
        {"high sky over the east end of the walk", {30.4f, 39}, "Sky Band"},
        {"sky past the west end", {-59, 39}, "*"},
        {"sky past the east end", {63, 39}, "*"},
        {"just past the west end", {-26.6f, 0}, "West Edge"},
        {"far west, low", {-59, -5}, "West Edge"},
        {"just past the east end", {30.6f, -2}, "East Edge"},
        {"far east, low", {63, -5}, "East Edge"},
        {"just under the walk", {0, -5.9f}, "Bottom Edge"},
        {"below the walk past the east end", {40, -10.5f}, "*"},
        {"the nest tree", {-22, -1.2f}, nullptr},
        {"the booth", {26, -2}, nullptr},
        {"the pond", {12, -3.2f}, nullptr},
        {"the kite's reel", {22, -1.6f}, nullptr},
        {"the nest on its branch", {-21, 1.4f}, nullptr},
        {"the west end of the walk, low", {-26.4f, -5.7f}, nullptr},
        {"the east end of the walk, high", {30.4f, 1.4f}, nullptr},
    };
    PhysicsSystem& physics = world.Service<PhysicsSystem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Collider2D* hit = physics.OverlapPoint(c.point, blocking);
        if (c.blockedBy) {
            ASSERT_NE(hit, nullptr);
            // The conversion to std::string makes this compare text; two plain char pointers would
            // compare addresses.
            if (std::string(c.blockedBy) != "*") {
                EXPECT_EQ(hit->gameObject().name(), c.blockedBy);
            }
            // The blocking areas must be triggers, so a solid collider on this layer fails even
            // under the right name.
            EXPECT_TRUE(hit->isTrigger());
        } else {
            EXPECT_EQ(hit, nullptr) << hit->gameObject().name();
        }
    }
}

// Scenery leaves the orders 20..59 to the park's objects and the bird; what is drawn in
// front of them lies outside where the bird goes, so it never hides an object or the bird.
TEST_F(ParkScenery, DrawsBehindTheObjectsOrInFrontOnlyOutsideTheWalk) {
    int front = 0;
    for (Renderer* renderer : Renderer::enabledRenderers()) {
        // The list of enabled renderers is not limited to scenery, so the name of the root object
        // picks out what belongs to it.
        if (renderer->transform().root().gameObject().name() != "Park Scenery") continue;
        const std::string& name = renderer->gameObject().name();
        SCOPED_TRACE(name);
        EXPECT_TRUE(renderer->sortingOrder < 20 || renderer->sortingOrder >= 60) << renderer->sortingOrder;
        if (renderer->sortingOrder < 60) continue;
        ++front;
        auto* sprite = dynamic_cast<SpriteRenderer*>(renderer);
        ASSERT_TRUE(sprite && sprite->sprite) << "only sprites are in front";
        const Transform& t = renderer->transform();
        const Vector3 scale = t.lossyScale();
        // Half sizes use the absolute scale, because a flipped sprite has a negative one, and they
        // treat the position as the sprite's centre.
        const float halfW = sprite->sprite->size().x * std::abs(scale.x) / 2;
        const float halfH = sprite->sprite->size().y * std::abs(scale.y) / 2;
        const Vector3 at = t.position();
        const bool below = at.y + halfH <= WalkBottom;
        const bool beyond = at.x + halfW <= WalkLeft || at.x - halfW >= WalkRight;
        // One of the two is enough. A sprite 2 high centred at y -7 has its top at -6, under -5.8,
        // and passes at any x; centred at -6.5 its top is -5.5, so it must lie past an end. Being
        // above the walk is no excuse.
        EXPECT_TRUE(below || beyond) << "covers x " << at.x - halfW << ".." << at.x + halfW << ", y "
                                     << at.y - halfH << ".." << at.y + halfH;
    }
    // Guards against a pass with nothing checked, as when no scenery is in front or the root has
    // another name.
    EXPECT_GT(front, 0);
}

}  // namespace
