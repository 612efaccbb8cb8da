/*
 * Loads a small world from JSON, moves objects through it by hand and checks how camera zones
 * shift the follow camera's framing. A bird that enters a zone's trigger box makes the trigger
 * handler raise Entered; the zone then tracks the bird and writes screenX or screenY of the shared
 * FramingBody until Exited is raised. The trigger decides whether a zone tracks, while the start
 * and end positions decide how far it shifts. The expected numbers all follow from the positions
 * and offsets in the JSON.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "app/GameTypes.h"
#include "camera/CameraZones.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/followcamera/VirtualCamera.h"

namespace {

using Platform::Vector3;

// An x zone from 0 to 10 to screen x 0.3 and a y zone from 20 to 24 to screen y 0.8, on a
// follow camera framed at (0.5, 0.6); each zone's trigger spans its stretch and more.
constexpr const char* Zones = R"({"objects": [
    {"id": "camera", "position": [0, 0, -10], "components": [{"type": "Platform.Camera"}]},
    {"id": "follow", "components": [
        {"type": "Platform.VirtualCamera", "fields": {"follow": "bird"}},
        {"type": "Platform.FramingBody", "fields": {"screenX": 0.5, "screenY": 0.6}}]},
    {"id": "bird", "position": [-50, 0, 0], "components": [
        {"type": "Player.PlayerFacade"},
        {"type": "Platform.CircleCollider2D", "fields": {"radius": 0.3, "isTrigger": true}},
        {"type": "Platform.Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]},
    {"id": "stranger", "position": [-50, 0, 0], "components": [
        {"type": "Platform.CircleCollider2D", "fields": {"radius": 0.3, "isTrigger": true}},
        {"type": "Platform.Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]},
    {"id": "xStart", "position": [0, 0, 0]}, {"id": "xEnd", "position": [10, 0, 0]},
    {"id": "xTrigger", "position": [5, 0, 0], "components": [
        {"type": "Platform.BoxCollider2D", "fields": {"size": [30, 4], "isTrigger": true}},
        {"type": "CameraSystems.CameraTriggerHandler"}]},
    {"id": "zoneX", "components": [{"type": "CameraSystems.CameraFixatorX", "fields": {
        "_startPosition": "xStart", "_endPosition": "xEnd", "_cameraTriggerHandler": "xTrigger", "_targetOffcet": 0.3}}]},
    {"id": "yStart", "position": [100, 20, 0]}, {"id": "yEnd", "position": [100, 24, 0]},
    {"id": "yTrigger", "position": [100, 22, 0], "components": [
        {"type": "Platform.BoxCollider2D", "fields": {"size": [4, 10], "isTrigger": true}},
        {"type": "CameraSystems.CameraTriggerHandler"}]},
    {"id": "zoneY", "components": [{"type": "CameraSystems.CameraFixatorY", "fields": {
        "_startPosition": "yStart", "_endPosition": "yEnd", "_cameraTriggerHandler": "yTrigger", "_targetOffcet": 0.8}}]},
    {"id": "setter", "components": [{"type": "CameraSystems.VirtualCameraSetter", "fields": {
        "_virtualCamera": "follow", "_cameraFixators": ["zoneX", "zoneY"]}}]}]})";

class CameraZones : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before loading, because the JSON names its components by type.
        App::RegisterGameTypes();
        Platform::Time::Reset();
        ASSERT_EQ(TestSupport::LoadInto(world, Zones), "");
        TestSupport::StepFrames(world, 1);
        // Points into an object of the world, so it must not be used after TearDown unloads the
        // scenes.
        body = world.FindBySceneId("follow")->GetComponent<Platform::FramingBody>();
    }
    void TearDown() override { world.UnloadScenes(); }

    // Frames are stepped after the move so that the checks see both the trigger's reaction and the
    // framing the zone writes.
    void Put(const char* id, float x, float y) {
        world.FindBySceneId(id)->transform().SetPosition({x, y, 0});
        TestSupport::StepFrames(world, 2);
    }
    // The id must be in the JSON and carry a fixator, since both lookups are dereferenced
    // unchecked.
    CameraSystems::CameraFixator& Zone(const char* id) { return *world.FindBySceneId(id)->GetComponent<CameraSystems::CameraFixator>(); }

    Platform::World world;
    Platform::FramingBody* body = nullptr;
};

TEST_F(CameraZones, TheShiftFollowsTheDistanceFromTheStartClampedAtTheEnd) {
    // screenX goes from 0.5 to 0.3 over the 10 units from xStart. At x = 5 half the way gives 0.5
    // - 0.5 * 0.2 = 0.4, and x = -5 gives the same. The trigger reaches from x = -10 to 20, so
    // each row lies inside it, even those beyond the stretch.
    const struct {
        float x, y;
        float screenX, screenY;
    } cases[] = {
        {5, 0, 0.4f, 0.6f},
        {15, 0, 0.3f, 0.6f},   // past the end: clamped
        {-5, 0, 0.4f, 0.6f},   // distances are absolute
        {0, 0, 0.5f, 0.6f},
        {10, 0, 0.3f, 0.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Put("bird", c.x, c.y);
        EXPECT_NEAR(body->screenX, c.screenX, 1e-5);
        EXPECT_NEAR(body->screenY, c.screenY, 1e-5);
    }
    Put("bird", -50, 0);
    // One of the 4 units from yStart gives 0.6 + 0.25 * 0.2 = 0.65. The last row of the table left
    // screenX at 0.3, and the x trigger is far from here.
    Put("bird", 100, 21);
    EXPECT_NEAR(body->screenY, 0.65, 1e-5) << "a quarter of the y zone";
    EXPECT_NEAR(body->screenX, 0.3, 1e-5) << "the x zone kept its last value";
    // Past the end at 24 but still inside the trigger, which reaches up to 27, so the shift is
    // clamped instead of ended.
    Put("bird", 100, 26);
    EXPECT_NEAR(body->screenY, 0.8, 1e-5);
}

TEST_F(CameraZones, LeavingKeepsTheValueAndComingBackJumpsToTheNewOne) {
    Put("bird", 5, 0);
    EXPECT_TRUE(Zone("zoneX").isTracking());
    // The x trigger is only 4 high, so y = 30 is outside it although x has not changed.
    Put("bird", 5, 30);
    EXPECT_FALSE(Zone("zoneX").isTracking());
    EXPECT_NEAR(body->screenX, 0.4, 1e-5) << "not put back";
    Put("bird", 8, 30);
    EXPECT_NEAR(body->screenX, 0.4, 1e-5) << "outside, the bird's moves change nothing";
    Put("bird", 8, 0);
    // Eight tenths of the way gives 0.5 - 0.8 * 0.2 = 0.34. The shift is counted from the original
    // 0.5, not from the 0.4 kept on leaving, which would give 0.32.
    EXPECT_NEAR(body->screenX, 0.34, 1e-5);
}

TEST_F(CameraZones, OnlyTheBirdCountsAndASecondEntryStartsNoSecondRoutine) {
    // The stranger has the same collider and body as the bird but no PlayerFacade.
    Put("stranger", 5, 0);
    EXPECT_FALSE(Zone("zoneX").isTracking());
    EXPECT_NEAR(body->screenX, 0.5, 1e-5);

    Put("bird", 2, 0);
    auto* trigger = world.FindBySceneId("xTrigger")->GetComponent<CameraSystems::CameraTriggerHandler>();
    // A stray second entry, here with another transform: the running routine keeps the bird.
    trigger->Entered.Raise(&world.FindBySceneId("stranger")->transform());
    // The bird at 4 gives 0.5 - 0.4 * 0.2 = 0.42; tracking the stranger, which still stands at 5,
    // would give 0.4.
    Put("bird", 4, 0);
    EXPECT_NEAR(body->screenX, 0.42, 1e-5);
    // Raised by hand while the bird is still in the box, so this one call alone has to end the
    // tracking after two entries.
    trigger->Exited.Raise();
    EXPECT_FALSE(Zone("zoneX").isTracking()) << "one exit ends the one routine";
}

// Switching the zone's object off ends its routine; back on, the next entry tracks again.
TEST_F(CameraZones, AZoneSwitchedOffMidwayTracksAgainOnTheNextEntry) {
    Put("bird", 5, 0);
    world.FindBySceneId("zoneX")->SetActive(false);
    EXPECT_FALSE(Zone("zoneX").isTracking());
    world.FindBySceneId("zoneX")->SetActive(true);
    // The bird was still inside the box when the zone came back on, so it has to leave before it
    // can enter again.
    Put("bird", 5, 30);
    Put("bird", 2, 0);
    EXPECT_TRUE(Zone("zoneX").isTracking());
    // Two tenths of the way: 0.5 - 0.2 * 0.2 = 0.46.
    EXPECT_NEAR(body->screenX, 0.46, 1e-5);
}

}  // namespace
