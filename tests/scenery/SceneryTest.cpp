/*
 * Loads small JSON scenes and steps them frame by frame to check the moving scenery: parallax
 * layers, city cells and clouds moved by triggers, a touring camera, a bee and some small motions.
 * Each test hands its own objects to Load, and SceneOf adds them to a common camera, bird and
 * stranger. The test then places objects with Put, runs Frames or Seconds so that the components
 * react, and reads the positions back. The fixture resets the time, the random seed and the asset
 * database, so the order of the tests does not matter to these.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "MathAsserts.h"
#include "TestSupport.h"
#include "app/GameTypes.h"
#include "platform/AssetDatabase.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "scenery/Ambient.h"

namespace {

using Platform::Vector3;

// A 1 x 1 unit picture; cells get their widths from their scale.
constexpr const char* Square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><rect width="100" height="100" fill="#8FBF6A"/></svg>)";

// The bird (a facade on a kinematic trigger body) and whatever objects a test adds, with
// the main camera first so layers find it when they wake.
std::string SceneOf(const std::string& objects) {
    // The extra objects are pasted straight after the stranger, so a non-empty text must begin
    // with a comma. The bird and the stranger wait at x = -50, far from the triggers the tests
    // add, and have the same collider and body; only the bird has the facade.
    return R"({"objects": [
        {"id": "camera", "position": [0, 0, -10], "components": [{"type": "Platform.Camera", "fields": {"orthographicSize": 5}}]},
        {"id": "bird", "position": [-50, 0, 0], "components": [
            {"type": "Player.PlayerFacade"},
            {"type": "Platform.CircleCollider2D", "fields": {"radius": 0.3, "isTrigger": true}},
            {"type": "Platform.Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]},
        {"id": "stranger", "position": [-50, 10, 0], "components": [
            {"type": "Platform.CircleCollider2D", "fields": {"radius": 0.3, "isTrigger": true}},
            {"type": "Platform.Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]})" +
           objects + "]}";
}

class Scenery : public ::testing::Test {
protected:
    void SetUp() override {
        App::RegisterGameTypes();
        Platform::AssetDatabase::Clear();
        Platform::Time::Reset();
        // A fixed seed makes the random draws repeat from run to run.
        Platform::Random::Seed(7);
        // Written before any scene loads, because the scenes' fields name these assets as Half and
        // Speed.
        content.Write("assets/Half.json", R"({"type": "Move.ParallaxEffect", "fields": {"_effect": 0.5}})");
        content.Write("assets/Speed.json", R"({"type": "Move.MoveSpeed", "fields": {"_speed": 2}})");
        content.Write("art/scenery-test-square.svg", Square);
    }
    void TearDown() override {
        // The scenes go before the assets, since their components refer to assets such as Half and
        // Speed.
        world.UnloadScenes();
        Platform::AssetDatabase::Clear();
    }

    // LoadInto returns an error text, empty on success. A failed assertion here leaves only Load,
    // not the test that called it.
    void Load(const std::string& objects) { ASSERT_EQ(TestSupport::LoadInto(world, SceneOf(objects)), ""); }
    void Frames(int n) { TestSupport::StepFrames(world, n); }
    void Seconds(double s) { TestSupport::StepSeconds(world, s); }
    // The lookup is dereferenced at once, so the id must be in the loaded scene.
    Platform::GameObject& Object(const char* id) { return *world.FindBySceneId(id); }
    Vector3 Position(const char* id) { return Object(id).transform().position(); }
    void Put(const char* id, Vector3 p) { Object(id).transform().SetPosition(p); }

    // Declared before the world, so the temporary files outlive it: members are destroyed in
    // reverse order.
    TestSupport::TempContent content;
    Platform::World world;
};

TEST_F(Scenery, ParallaxLayersShareTheirEffectOfTheCamerasTravel) {
    Load(R"(,
        {"id": "both", "position": [1, 2, 3], "components": [{"type": "Move.Parallax", "fields": {"_parallaxEffect": "Half"}}]},
        {"id": "alongX", "position": [1, 2, 3], "components": [{"type": "Move.ParallaxX", "fields": {"_parallaxEffect": "Half"}}]})");
    // Each expected position is the start plus half the camera's travel. With the camera at (-6,
    // -2), x is 1 - 3 = -2 for both layers, and y is 2 - 1 = 1 for the one that follows both axes.
    // Both layers start at z = 3 and are expected at z = 0.
    const struct {
        Vector3 camera;
        Vector3 both, alongX;
    } cases[] = {
        {{0, 0, -10}, {1, 2, 0}, {1, 2, 0}},
        // 10 to the right: the layer is 5 right of where it started.
        {{10, 0, -10}, {6, 2, 0}, {6, 2, 0}},
        {{10, 4, -10}, {6, 4, 0}, {6, 2, 0}},
        {{-6, -2, -10}, {-2, 1, 0}, {-2, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera at " << c.camera.x << ", " << c.camera.y);
        Put("camera", c.camera);
        Frames(1);
        TestSupport::ExpectNear(Position("both"), c.both, 1e-4f);
        TestSupport::ExpectNear(Position("alongX"), c.alongX, 1e-4f);
    }
    // Only the x-only layer leaves a y written by other code alone.
    Put("both", {0, -7, 0});
    Put("alongX", {0, -7, 0});
    Frames(1);
    // The camera is still at y = -2 from the last case, so this layer returns to 2 - 1 = 1: its y
    // comes from its start, not from where it stood a frame ago.
    EXPECT_FLOAT_EQ(Position("both").y, 1);
    EXPECT_FLOAT_EQ(Position("alongX").y, -7);
}

TEST_F(Scenery, ALayerWithoutEffectStaysInTheWorld) {
    Load(R"(, {"id": "fixed", "position": [1, 2, 0], "components": [{"type": "Move.ParallaxX"}]})");
    // With the Half effect this travel would shift the layer by 15 units; without an effect it
    // must not move at all.
    Put("camera", {30, 0, -10});
    Frames(2);
    TestSupport::ExpectNear(Position("fixed"), Vector3(1, 2, 0), 1e-5f);
}

// Cells of 20 and 30 units; the triggers sit where the bird can reach them one at a time.
constexpr const char* Cells = R"(,
    {"id": "cellA", "position": [0, 1, 2], "scale": [20, 1, 1], "components": [
        {"type": "Platform.SpriteRenderer", "fields": {"sprite": "art/scenery-test-square.svg"}},
        {"type": "Move.TeleportableObject", "fields": {"_spriteRenderer": "cellA"}}]},
    {"id": "cellB", "position": [100, 5, 7], "scale": [30, 1, 1], "components": [
        {"type": "Platform.SpriteRenderer", "fields": {"sprite": "art/scenery-test-square.svg"}},
        {"type": "Move.TeleportableObject", "fields": {"_spriteRenderer": "cellB"}}]},
    {"id": "toRight", "position": [8, -20, 0], "components": [
        {"type": "Platform.BoxCollider2D", "fields": {"size": [1, 1], "isTrigger": true}},
        {"type": "Move.TeleportCityCellTrigger", "fields": {"_currentObject": "cellA", "_nextObject": "cellB", "_scale": 1}}]},
    {"id": "toLeft", "position": [-8, -20, 0], "components": [
        {"type": "Platform.BoxCollider2D", "fields": {"size": [1, 1], "isTrigger": true}},
        {"type": "Move.TeleportCityCellTrigger", "fields": {"_currentObject": "cellA", "_nextObject": "cellB", "_scale": -1}}]})";

TEST_F(Scenery, TheBirdPutsTheNextCellBesideTheCurrentOneOverlappingByATenth) {
    Load(Cells);
    Frames(1);
    EXPECT_NEAR(Object("cellA").GetComponent<Move::TeleportableObject>()->Lenght(), 20, 1e-4);
    EXPECT_NEAR(Object("cellB").GetComponent<Move::TeleportableObject>()->Lenght(), 30, 1e-4);

    // This is the spot of the toRight trigger. The stranger could set it off by its collider and
    // body, so the missing facade is what must keep cellB in place.
    Put("stranger", {8, -20, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(Position("cellB").x, 100) << "only the bird moves cells";

    // The half widths 10 and 15 add up to 25, and 0.1 of overlap leaves 24.9 from cellA's centre
    // at x = 0. The trigger's _scale of 1 or -1 chooses the side.
    const struct {
        float x;
        float cellX;
    } cases[] = {{8, 24.9f}, {-8, -24.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Put("bird", {c.x, -20, 0});
        Frames(2);
        {
        SCOPED_TRACE("y kept, z of the current cell");
        TestSupport::ExpectNear(Position("cellB"), Vector3(c.cellX, 5, 2), 1e-4f);
    }
        // Takes the bird off the trigger, with frames to notice it, before the next case.
        Put("bird", {-50, 0, 0});
        Frames(2);
    }
}

TEST_F(Scenery, CloudsDriftRightAndWrapAtTheTrigger) {
    Load(R"(,
        {"id": "wrapPoint", "position": [-4, 0, 0]},
        {"id": "edge", "position": [4, 3, 0], "components": [
            {"type": "Platform.BoxCollider2D", "fields": {"size": [0.5, 20], "isTrigger": true}},
            {"type": "Move.CloudTrigger", "fields": {"_teleportPoint": "wrapPoint"}}]},
        {"id": "cloud", "position": [0, 3, 1], "components": [
            {"type": "Move.Cloud", "fields": {"_minSpeed": 4, "_maxSpeed": 3}},
            {"type": "Platform.CircleCollider2D", "fields": {"radius": 0.5, "isTrigger": true}},
            {"type": "Platform.Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]})");
    const float speed = Object("cloud").GetComponent<Move::Cloud>()->speed();
    EXPECT_GE(speed, 3);
    EXPECT_LE(speed, 4) << "the bounds may come in either order";

    int wraps = 0, turned = 0;
    float lastX = Position("cloud").x;
    float lastTurn = 0;
    // These are 200 s at 60 frames a second. From x = -4 the cloud meets the edge's box at about
    // 3.25, which is 4 less the half width 0.25 and the radius 0.5. At 3 to 4 units a second,
    // those 7.25 units take about 1.8 to 2.4 s, so well over 60 wraps fit in.
    for (int i = 0; i < 60 * 200; ++i) {
        Frames(1);
        const Vector3 p = Position("cloud");
        // A cloud that drifts right can only lose x by being wrapped, so a drop in x marks a wrap.
        if (p.x < lastX) {
            ++wraps;
            EXPECT_NEAR(p.x, -4, 1e-4) << "placed at the teleport point's x";
            EXPECT_FLOAT_EQ(p.y, 3);
            EXPECT_FLOAT_EQ(p.z, 1);
            const float turn = Object("cloud").transform().localEulerAngles().z;
            // Compared with the angle at the previous wrap, so a cloud that merely stays upside
            // down does not count as turned again.
            if (std::fabs(turn - lastTurn) > 90) ++turned;
            lastTurn = turn;
        } else {
            EXPECT_GT(p.x, lastX) << "it keeps drifting right, upside down or not";
        }
        lastX = p.x;
    }
    ASSERT_GT(wraps, 60);
    EXPECT_GT(turned, wraps / 4) << "about half the wraps turn it";
    EXPECT_LT(turned, wraps * 3 / 4);
}

TEST_F(Scenery, TheTourCameraVisitsItsPointsInTurnAndKeepsItsZ) {
    Load(R"(,
        {"id": "p0", "position": [0, 0, 5]}, {"id": "p1", "position": [3, 0, -5]}, {"id": "p2", "position": [3, 4, 9]},
        {"id": "tour", "position": [0, 0, -10], "components": [
            {"type": "Move.MainMenuCameraMover", "fields": {"_points": ["p0", "p1", "p2"], "_speed": 6}}]})");
    auto* tour = Object("tour").GetComponent<Move::MainMenuCameraMover>();
    std::vector<int> visited;
    for (int i = 0; i < 60 * 5; ++i) {
        Frames(1);
        // Notes a number only when it changes, so the list holds the order of the targets and not
        // one entry a frame. Five entries take 15 units of travel: legs of 3, 4, 5 and 3.
        if (visited.empty() || visited.back() != tour->pointNumber()) visited.push_back(tour->pointNumber());
        // The points have z values of 5, -5 and 9, so a camera that took over their z would fail
        // here.
        ASSERT_FLOAT_EQ(Position("tour").z, -10);
    }
    ASSERT_GE(visited.size(), 5u);
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 5), (std::vector<int>{1, 2, 0, 1, 2}))
        << "it starts heading for 0 and is there at once";
}

TEST_F(Scenery, TheBeeFliesToItsFirstPointOnlyAndStops) {
    Load(R"(,
        {"id": "hive", "position": [0, 0, 0], "children": [
            {"id": "bee", "components": [
                {"type": "Move.MoverToPoints", "fields": {"_points": ["first", "second"], "_moveSpeed": "Speed", "_rotationSpeed": 0.2}}],
             "children": [{"id": "first", "position": [-3, 4, 0]}, {"id": "second", "position": [6, 0, 0]}]}]})");
    auto* bee = Object("bee").GetComponent<Move::MoverToPoints>();
    Frames(1);
    // Both points were loaded as children of the bee, below the hive. Had they stayed so, this
    // move would carry the first one up to a y of about 14.
    Put("hive", {0, 10, 0});
    {
        SCOPED_TRACE("its points stay where they were");
        TestSupport::ExpectNear(Position("first"), Vector3(-3, 4, 0), 1e-4f);
    }
    Frames(1);
    Put("bee", {0, 0, 0});
    // From the origin the first point is 5 units away (3 across, 4 up), which takes 2.5 s at the
    // Speed asset's 2 units a second, half the time allowed.
    ASSERT_TRUE(TestSupport::StepUntil(world, [&] { return !bee->enabled(); }, 5));
    // The bee may stop short of the point by up to one frame's travel, 2 / 60 of a unit.
    EXPECT_LT(Vector3::Distance(Position("bee"), Vector3(-3, 4, 0)), 2.0f / 60 + 1e-4f);
    // The up axis points at the point it flew to: up-left.
    const Vector3 up = Object("bee").transform().rotation() * Vector3(0, 1, 0);
    // The direction (-3, 4) divided by its length 5 is (-0.6, 0.8).
    TestSupport::ExpectNear(up, Vector3(-0.6f, 0.8f, 0), 1e-3f);
    const Vector3 stopped = Position("bee");
    Seconds(1);
    {
        SCOPED_TRACE("it never goes on to the second point");
        TestSupport::ExpectNear(Position("bee"), stopped, 1e-6f);
    }
}

TEST_F(Scenery, SmallMotions) {
    content.Write("art/scenery-test-other.svg", Square);
    Load(R"(,
        {"id": "arrow", "position": [0, 6, 2], "components": [{"type": "Move.UpArrow", "fields": {"_pleyer": "bird"}}]},
        {"id": "pick", "components": [
            {"type": "Platform.SpriteRenderer"},
            {"type": "Move.RandomSpriteSetter", "fields": {"_sprites": ["art/scenery-test-square.svg", "art/scenery-test-other.svg"]}}]},
        {"id": "nothingToPick", "components": [{"type": "Platform.SpriteRenderer", "fields": {"sprite": "art/scenery-test-square.svg"}},
            {"type": "Move.RandomSpriteSetter"}]},
        {"id": "pulse", "scale": [2, 2, 1], "components": [
            {"type": "Move.Animation.ScaleAnimation", "fields": {"_maxScale": 1.5, "_minScale": 0.5, "_time": 0.5}}]},
        {"id": "mover", "components": [{"type": "Move.Movable"}]})");
    Put("bird", {7, -3, 0});
    Frames(1);
    {
        SCOPED_TRACE("the marker follows the bird along x only");
        TestSupport::ExpectNear(Position("arrow"), Vector3(7, 6, 2), 1e-5f);
    }

    const Platform::Sprite* picked = Object("pick").GetComponent<Platform::SpriteRenderer>()->sprite;
    // The object was loaded without a sprite, so having one shows that the setter picked it.
    ASSERT_NE(picked, nullptr);
    EXPECT_TRUE(picked->path() == "art/scenery-test-square.svg" || picked->path() == "art/scenery-test-other.svg");
    EXPECT_EQ(Object("nothingToPick").GetComponent<Platform::SpriteRenderer>()->sprite->path(), "art/scenery-test-square.svg")
        << "an empty list leaves the sprite it had";

    // Both begin outside the range of the pulse, so the first sample replaces them.
    float low = 10, high = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        low = std::min(low, Object("pulse").transform().localScale().x);
        high = std::max(high, Object("pulse").transform().localScale().x);
    }
    // The start scale 2 times 0.5 is 1, and times 1.5 is 3. The tolerance is there because frames
    // sample the motion and can miss its exact turning point.
    EXPECT_NEAR(low, 1, 0.02) << "half the start scale";
    EXPECT_NEAR(high, 3, 0.02) << "one and a half times it, and on again";

    Object("mover").GetComponent<Move::Movable>()->Move({4, 2, 0}, 0.5f);
    // Half of the 0.5 s has passed, so x must be well between 0 and 4; the wide bounds leave the
    // easing open.
    Seconds(0.25);
    EXPECT_GT(Position("mover").x, 0.5f);
    EXPECT_LT(Position("mover").x, 3.5f);
    // This brings the total to 0.55 s, just past the end, so the object must also have stopped at
    // its target.
    Seconds(0.3);
    {
        SCOPED_TRACE("the 'direction' is the end point, the 'speed' a duration");
        TestSupport::ExpectNear(Position("mover"), Vector3(4, 2, 0), 1e-4f);
    }
}

}  // namespace
