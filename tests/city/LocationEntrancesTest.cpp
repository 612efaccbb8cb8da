/*
 * Drives a city entrance by moving a bird in and out of its trigger area and watches what reacts:
 * the enter button, the light, the building's scale and the sliding, stretching and pulsing
 * decorations. Tests place an object with Put, which also steps a frame so the trigger can notice
 * it, then let time run and read transforms or active flags. Some checks turn back halfway through
 * a tween, since what counts there is the scale or position the next tween starts from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TestSupport.h"
#include "app/GameTypes.h"
#include "city/LocationEntrances.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace {

// One entrance around (0, 0): its trigger area (4 x 4, with the building's scale-up), the enter
// button, a light and four decorations; the bird and a stranger without a facade wait far off.
constexpr const char* Entrance = R"({"objects": [
    {"id": "bird", "position": [-20, 0, 0], "components": [
        {"type": "Player.PlayerFacade"},
        {"type": "CircleCollider2D", "fields": {"radius": 0.3}},
        {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]},
    {"id": "stranger", "position": [-20, 10, 0], "components": [
        {"type": "CircleCollider2D", "fields": {"radius": 0.3}},
        {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]},
    {"id": "area", "components": [
        {"type": "BoxCollider2D", "fields": {"size": [4, 4], "isTrigger": true}},
        {"type": "City.LockationTrigger", "fields": {"_locationExitButton": "button"}},
        {"type": "City.LocationScale", "fields": {"_scaleValue": 1.5, "_timeToScale": 0.2}}]},
    {"id": "button", "scale": [2, 2, 1], "components": [
        {"type": "City.CityExitButtonBounce", "fields": {"_startScaleTime": 0.2, "_scaleTime": 0.25, "_scaleValue": 1.25}},
        {"type": "City.LocationExitButton", "fields": {"_cityExitButtonBounce": "button"}}]},
    {"id": "light", "components": [{"type": "City.LocationLight", "fields": {"_lockationTrigger": "area"}}]},
    {"id": "slideBoth", "position": [0, 5, 0], "components": [
        {"type": "City.MoveAnimation", "fields": {"_lockationTrigger": "area", "_animationTime": 0.4, "_movePower": 1, "_side": "Both"}}]},
    {"id": "slideX", "position": [0, 5, 0], "components": [
        {"type": "City.MoveAnimation", "fields": {"_lockationTrigger": "area", "_animationTime": 0.4, "_movePower": 1, "_side": "X"}}]},
    {"id": "stretch", "scale": [1, 1, 1], "components": [
        {"type": "City.ScaleAnimation", "fields": {"_lockationTrigger": "area", "_side": "Y", "_scaleValue": 1.4}}]},
    {"id": "pulse", "scale": [0.7, 0.7, 1], "components": [
        {"type": "City.InfinityBounce", "fields": {"_lockationTrigger": "area", "_duration": 0.3, "_vibrato": 3, "_scale": 0.2}}]}]})";

class Entrances : public ::testing::Test {
protected:
    void SetUp() override {
        App::RegisterGameTypes();
        Platform::Time::Reset();
        // LoadInto returns the error text, empty on success. The frame after it brings the scene
        // to its resting state, with the button and the light switched off.
        ASSERT_EQ(TestSupport::LoadInto(world, Entrance), "");
        Frames(1);
    }
    void TearDown() override { world.UnloadScenes(); }

    void Frames(int n) { TestSupport::StepFrames(world, n); }
    void Seconds(double s) { TestSupport::StepSeconds(world, s); }
    // The id must be one of the scene's. Switched-off objects are found too, which the checks on
    // the hidden button and light rely on.
    Platform::GameObject& Object(const char* id) { return *world.FindBySceneId(id); }
    Platform::Vector3 Scale(const char* id) { return Object(id).transform().localScale(); }
    Platform::Vector3 Position(const char* id) { return Object(id).transform().localPosition(); }
    void Put(const char* id, float x, float y) {
        Object(id).transform().SetPosition({x, y, 0});
        Frames(1);
    }
    void BirdIn() { Put("bird", 0, 0); }
    void BirdOut() { Put("bird", -20, 0); }

    Platform::World world;
};

TEST_F(Entrances, TheButtonStartsHiddenPopsInBouncesAndShrinksAway) {
    EXPECT_FALSE(Object("button").activeSelf());
    BirdIn();
    EXPECT_TRUE(Object("button").activeSelf());
    EXPECT_LT(Scale("button").x, 0.5f) << "it pops in from nothing";
    Seconds(0.2);
    // With _scaleValue 1.25 it swells to 1.25 times its designed scale (2) and shrinks to 0.8 times, over and over.
    float high = 0, low = 10;
    // Sampling starts after the 0.2 s pop-in, as its small scales would otherwise end up in low.
    // The expected ends are 2 x 1.25 = 2.5 and 2 / 1.25 = 1.6.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        high = std::max(high, Scale("button").x);
        low = std::min(low, Scale("button").x);
    }
    EXPECT_NEAR(high, 2.5f, 0.01f);
    EXPECT_NEAR(low, 1.6f, 0.01f);
    BirdOut();
    Seconds(0.25);
    EXPECT_FLOAT_EQ(Scale("button").x, 0);
    EXPECT_FALSE(Object("button").activeSelf());
}

TEST_F(Entrances, LeavingDuringThePopInShrinksFromWhereItIsAndComingBackRestartsFromNothing) {
    BirdIn();
    Frames(6);
    const float popped = Scale("button").x;
    // Both limits make sure the bird leaves in the middle of the pop-in; at 0 or at the full scale
    // of 2 the checks below would prove nothing about a killed tween.
    ASSERT_GT(popped, 0.2f);
    ASSERT_LT(popped, 2.0f);
    BirdOut();
    Frames(2);
    EXPECT_LT(Scale("button").x, popped) << "the pop-in is killed and the shrink starts from its scale";
    BirdIn();
    EXPECT_FLOAT_EQ(Scale("button").x, 0) << "the shrink is killed, the button starts again from nothing";
    // As long as a whole shrink took in the test above, so a shrink still alive would have
    // switched the button off by now.
    Seconds(0.25);
    EXPECT_TRUE(Object("button").activeSelf()) << "the killed shrink never switches it off";
}

TEST_F(Entrances, TheLightTheBuildingAndTheStretchFollowTheBird) {
    EXPECT_FALSE(Object("light").activeSelf());
    Put("stranger", 0, 0);
    Seconds(0.5);
    EXPECT_FALSE(Object("light").activeSelf()) << "a contact without a facade changes nothing";
    EXPECT_FALSE(Object("button").activeSelf());
    EXPECT_FLOAT_EQ(Scale("area").x, 1);
    Put("stranger", -20, 10);
    BirdIn();
    EXPECT_TRUE(Object("light").activeSelf());
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Scale("area").x, 1.5f);
    EXPECT_FLOAT_EQ(Scale("stretch").y, 1.4f);
    EXPECT_FLOAT_EQ(Scale("stretch").x, 1) << "Y stretches one axis";
    BirdOut();
    EXPECT_FALSE(Object("light").activeSelf());
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Scale("area").x, 1);
    EXPECT_FLOAT_EQ(Scale("stretch").y, 1);
}

// Both adds the power to where the slide is, so one re-started on its way back ends further
// out; X always ends at the same place.
TEST_F(Entrances, ASlideOnBothRestartedOnItsWayBackEndsFurtherOut) {
    BirdIn();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Position("slideBoth").x, 1);
    // From (0, 5), Both adds the power of 1 to each axis and gives (1, 6), while X leaves y at 5.
    EXPECT_FLOAT_EQ(Position("slideBoth").y, 6);
    EXPECT_FLOAT_EQ(Position("slideX").x, 1);
    BirdOut();
    Seconds(0.1);
    const float between = Position("slideBoth").x;
    ASSERT_GT(between, 0.05f);
    BirdIn();
    Seconds(0.5);
    // BirdIn steps one more frame while the slide is still going back, so the new start lies a
    // little below between. Half of it leaves room for that: with between at 0.6 the slide has to
    // end beyond 1.3.
    EXPECT_GT(Position("slideBoth").x, 1 + between / 2) << "one power past where it was turned";
    EXPECT_FLOAT_EQ(Position("slideX").x, 1);
    EXPECT_FLOAT_EQ(Position("slideX").y, 5);
    BirdOut();
    Seconds(0.5);
    // Taking the power off again would leave an offset after the restart; 0 shows that the way
    // back aims at the start position.
    EXPECT_FLOAT_EQ(Position("slideBoth").x, 0) << "back to the recorded start";
    EXPECT_FLOAT_EQ(Position("slideBoth").y, 5);
}

TEST_F(Entrances, APulseRunsWhileTheBirdStaysAndEndsOnItsExactStartScale) {
    BirdIn();
    bool movedLate = false;
    // Three pulses of 0.3 s end at 0.9 s, so the frames sampled below belong to later ones.
    Seconds(1.0);  // past three whole pulses
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        movedLate = movedLate || Scale("pulse").x != 0.7f;
    }
    EXPECT_TRUE(movedLate) << "the pulse starts again from its end";
    BirdOut();
    // An exact comparison, not EXPECT_FLOAT_EQ: the scale must be the start value itself, without
    // the rounding of a tween that ran back to it.
    EXPECT_EQ(Scale("pulse").x, 0.7f);
    EXPECT_EQ(Scale("pulse").y, 0.7f);
    Seconds(0.5);
    EXPECT_EQ(Scale("pulse").x, 0.7f) << "nothing moves it after Removed";
}

}  // namespace
