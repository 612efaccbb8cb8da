/*
 * Drives a scene with a bird, a stranger and the object under test frame by frame and checks what
 * a touch leaves behind: a fall, a removal, a walking style, a played folder or a mirrored scale.
 * Scene text goes into Load or Reload, which builds the world and steps one frame; MoveTo then
 * places a mover and steps one more, so that physics reports the touch before the checks run.
 * References taken from a world end with the next Reload, so loops fetch them again, while the
 * fixture's start and end counters carry on across reloads unless a test sets them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "interactive/OneTimeInteractives.h"
#include "interactive/SimpleInteractives.h"
#include "interactive/SimpleTestSupport.h"
#include "platform/Log.h"
#include "platform/physics/Rigidbody2D.h"

using namespace SimpleTests;
using namespace Interactive::SimpleInteractive;
using DropInputTests::DelayFolder;
using DropInputTests::Near;

namespace {

// An apple hanging without gravity at (0, 0), with a lamp standing in for what moves it with
// the background.
const char* const Apple = R"(
    {"id": "lamp", "position": [30, 30, 0], "components": [{"type": "InfinityRotation"}]},
    {"id": "apple", "position": [0, 0, 0], "components": [
        {"type": "CircleCollider2D", "fields": {"radius": 0.3, "isTrigger": true}},
        {"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic", "gravityScale": 0}},
        {"type": "FallInteractive", "enabled": false, "fields": {"_rigidbody": "apple", "_parallax": "lamp#InfinityRotation"}}]})";

// The apple loads with its fall component disabled and a gravity scale of 0, so the thirty still
// frames show that nothing moves it before the bird comes. The single touching frame must then
// mark the fall, announce one start, enable the component, disable the rotation named by _parallax
// and set the gravity scale to 1.
TEST_F(SimpleFixture, AFallingObjectDropsOnceWithAPushDownGravityAndASpin) {
    Load(Apple);
    auto& fall = Get<FallInteractive>("apple");
    auto& body = Get<Platform::Rigidbody2D>("apple");
    Count(fall);
    Frames(30);
    EXPECT_TRUE(Near(Object("apple").transform().position(), {0, 0, 0}));  // it hangs

    MoveTo("bird", 0, 0);
    ASSERT_TRUE(fall.isFall());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(fall.enabled());
    EXPECT_FALSE(Get<InfinityRotation>("lamp").enabled());
    EXPECT_EQ(body.gravityScale(), 1);
    // The scene gives no value for the spin, so the limit of 3 is the component's default. The
    // value is kept here to show later that a second touch does not draw a new one.
    const float spin = fall.rotateValue();
    EXPECT_LE(std::fabs(spin), 3);
    // The push of 2 down, then gravity.
    Frames(1);
    // One step of gravity is expected, not two, because the gravity scale was still 0 when the
    // touching frame began. With a mass of 1 the sum would be -2 - 0.1635, about -2.16.
    EXPECT_NEAR(body.velocity().y, -2 / body.mass() - 9.81f / 60, 0.02f);
    EXPECT_NEAR(body.velocity().x, 0, 1e-4);

    // A second touch: no new push, no new spin, no second start.
    MoveTo("bird", -20, 10);
    // The speed is read before the bird is put back, and the bird goes to the apple's current
    // position because the apple has left (0, 0) by now. A second push would show as a further 2 /
    // mass on top of gravity's 0.1635.
    const float before = body.velocity().y;
    Object("bird").transform().SetPosition(Object("apple").transform().position());
    Frames(1);
    EXPECT_NEAR(body.velocity().y, before - 9.81f / 60, 0.02f);
    EXPECT_EQ(fall.rotateValue(), spin);
    EXPECT_EQ(starts, 1);

    // Sixty frames are one second, so the difference between the two angles can be compared
    // directly with the spin in degrees a second.
    const float angle = Object("apple").transform().localEulerAngles().z;
    Frames(60);
    float turned = Object("apple").transform().localEulerAngles().z - angle;
    // A reading that wraps past a full circle puts the difference off by 360: from 1 to 359 gives
    // 358, which becomes -2. This is unambiguous because the apple turns by 3 degrees at most in
    // the second.
    if (turned > 180) turned -= 360;
    if (turned < -180) turned += 360;
    EXPECT_NEAR(turned, spin, 0.05f);
}

TEST_F(SimpleFixture, AFallsParallaxNamingAnObjectIsReportedAndLeftAlone) {
    std::vector<std::string> logged;
    Platform::Log::SetSink([&](std::string_view line) { logged.emplace_back(line); });
    std::string apple = Apple;
    // 21 is the length of the full reference with its component part, so the bare object id takes
    // its place. The lamp's own id entry does not match the longer search text.
    apple.replace(apple.find("lamp#InfinityRotation"), 21, "lamp");
    Load(apple);
    MoveTo("bird", 0, 0);
    // The sink refers to the local vector and must come off before that goes out of scope. By now
    // it has heard both the load and the touch, which together may log one line.
    Platform::Log::SetSink({});
    EXPECT_TRUE(Get<FallInteractive>("apple").isFall());
    // A bare id names the object and not its rotation. The fall must still happen, but it may not
    // switch off something else it finds there, such as the transform.
    EXPECT_TRUE(Object("lamp").transform().enabled());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("'apple'"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("_parallax"), std::string::npos) << logged[0];
}

TEST_F(SimpleFixture, AFallsSpinHasARandomDirectionAndSpeedUpToItsValue) {
    bool left = false, right = false;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Reload(Apple);
        // Seeding comes after the reload and right before the touch, so the draw depends on this
        // seed and not on what was drawn earlier. Twelve fixed seeds keep the test repeatable and
        // give both directions a chance to come up.
        Platform::Random::Seed(seed);
        MoveTo("bird", 0, 0);
        const float spin = Get<FallInteractive>("apple").rotateValue();
        EXPECT_LE(std::fabs(spin), 3) << seed;
        left |= spin < 0;
        right |= spin > 0;
    }
    EXPECT_TRUE(left && right);
}

TEST_F(SimpleFixture, DestroyerZonesRemoveOnlyWhatTheyShould) {
    // Everything drops through a zone at y = -5: a fallen apple, a playing animal and a plain
    // ball; the bird flies through it.
    const std::string droppers = R"(
        {"id": "apple", "position": [0, 0, 0], "components": [
            {"type": "CircleCollider2D", "fields": {"radius": 0.3, "isTrigger": true}},
            {"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic"}},
            {"type": "FallInteractive", "enabled": false, "fields": {"_rigidbody": "apple"}}]},
        {"id": "animal", "position": [2, 0, 0], "components": [
            {"type": "CircleCollider2D", "fields": {"radius": 0.3, "isTrigger": true}},
            {"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic"}},
            {"type": "SimpleSkeletonAnimator"}]},
        {"id": "ball", "position": [4, 0, 0], "components": [
            {"type": "CircleCollider2D", "fields": {"radius": 0.3, "isTrigger": true}},
            {"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic"}}]})";
    struct Case {
        const char* zone;
        bool apple, animal, ball;  // still there afterwards
    };
    // The rows differ in the zone's reach: the first takes what has a FallInteractive, the second
    // also what has a SimpleSkeletonAnimator. The ball has neither and shows that falling in is
    // not enough to be removed.
    const Case cases[] = {
        {"FallInteractiveDestroyer", false, true, true},
        {"DestroybleFallItems", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // The zone covers x from -8 to 12 and y from -5.5 to -4.5, so it lies under the droppers
        // at x 0, 2 and 4. The apple's body leaves out gravityScale here and falls without being
        // touched.
        Reload(droppers + R"(,
            {"id": "zone", "position": [2, -5, 0], "components": [
                {"type": "BoxCollider2D", "fields": {"size": [20, 1], "isTrigger": true}},
                {"type": ")" + c.zone + R"("}]})");
        MoveTo("bird", 6, -5);
        // Two seconds of free fall at 9.81 cover about 19.6 units, so the droppers have met the
        // zone well before the checks. The bird stays inside it the whole time.
        Frames(120);
        EXPECT_EQ(Exists("apple"), c.apple);
        EXPECT_EQ(Exists("animal"), c.animal);
        EXPECT_EQ(Exists("ball"), c.ball);
        EXPECT_TRUE(Exists("bird"));
    }
}

TEST_F(SimpleFixture, AFloorMakesTheBirdWalkWhileItTouchesIt) {
    Load(R"({"id": "floor", "position": [0, -3, 0], "components": [
            {"type": "BoxCollider2D", "fields": {"size": [10, 2], "isTrigger": true}},
            {"type": "Floor"}]},
        {"id": "walker", "position": [0, 5, 0], "components": [
            {"type": "Tests.FakeMovement"},
            {"type": "CircleCollider2D", "fields": {"radius": 0.2}},
            {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]})");
    auto& walker = Get<FakeMovement>("walker");
    // The stranger has no moving style, so the floor meets a visitor it can tell nothing. It must
    // not count as a walk for the walker either.
    MoveTo("stranger", 0, -3);
    MoveTo("walker", 0, -3);
    EXPECT_EQ(walker.walks, 1);
    MoveTo("walker", 3, -3);  // about on the floor: no news
    EXPECT_EQ(walker.walks, 1);
    EXPECT_EQ(walker.flies, 0);
    MoveTo("walker", 0, 5);
    EXPECT_EQ(walker.flies, 1);
    // The floor reaches from y -4 to -2, so -2.5 is inside it. This second visit shows that
    // leaving makes the floor ready to report again.
    MoveTo("walker", 0, -2.5f);
    MoveTo("walker", 0, 5);
    EXPECT_EQ(walker.walks, 2);
    EXPECT_EQ(walker.flies, 2);
}

TEST_F(SimpleFixture, AOneTimeObjectRunsItsFoldersOnceAndIsNeverTouchedAgain) {
    Load(R"({"id": "dandelion", "components": [
            {"type": "CircleCollider2D", "fields": {"radius": 1, "isTrigger": true}},
            {"type": "SimpleOneTimeInteractiveWithFolder", "fields": {"_animationFolders": ["folders#a", "folders#b"]}}]},
        {"id": "folders", "components": [
            {"type": "Tests.DelayFolder", "id": "a"}, {"type": "Tests.DelayFolder", "id": "b"}]})");
    Count(Get<SimpleOneTimeInteractiveWithFolder>("dandelion"));
    // The stranger goes first to show that its touch does not use the object up. The bird then
    // enters, leaves and enters again, and the 60 frames give an unwanted second run time to show.
    MoveTo("stranger", 0, 0);
    MoveTo("bird", 0, 0);
    MoveTo("bird", -20, 10);
    MoveTo("bird", 0, 0);
    Frames(60);
    // Both folders sit on one object, where Get would return a single component, so the list is
    // walked and filtered by type.
    for (const auto& c : Object("folders").components())
        if (auto* f = dynamic_cast<DelayFolder*>(c.get())) {
            EXPECT_EQ(f->animateCount, 1);
            EXPECT_EQ(f->lastHandler, Object("bird").GetComponent<Move::Animation::ISkeletonHandler>());
        }
    EXPECT_FALSE(Get<Platform::CircleCollider2D>("dandelion").enabled());
    // The counters only go up, so a sum of 0 means that neither event was raised: the folders run
    // without a start or an end being announced.
    EXPECT_EQ(starts + ends, 0);
}

// A template with two marks for AnimalWith to fill. None of the scene scales is 1, so a later
// reading of 1 on an axis shows that the touch wrote it.
const char* const Animal = R"(
    {"id": "animal", "position": [0, 0, 0], "scale": [1.25, 2, 3], "components": [
        {"type": "CircleCollider2D", "fields": {"radius": 1, "isTrigger": true}},
        {"type": "%TYPE%", "fields": {"_animationFolder": "folders#play"%FLAG%}}]},
    {"id": "folders", "components": [{"type": "Tests.DelayFolder", "id": "play", "fields": {"_delay": 1}}]})";

// Both marks are six characters long, hence the two sixes. A flag must bring its own leading
// comma, since it follows another field; the empty default just removes the mark.
std::string AnimalWith(const std::string& type, const std::string& flag = "") {
    std::string s = Animal;
    s.replace(s.find("%TYPE%"), 6, type);
    s.replace(s.find("%FLAG%"), 6, flag);
    return s;
}

TEST_F(SimpleFixture, AnAnimalPlaysOnATouchAndIgnoresTouchesWhileItPlays) {
    for (const char* type : {"SimpleSkeletonAnimator", "SimpleAnimationWithRotate"}) {
        SCOPED_TRACE(type);
        // Reload builds a new world but leaves the counters alone, so they are cleared by hand,
        // and Count subscribes again to the new animal.
        starts = ends = 0;
        Reload(AnimalWith(type));
        auto& animal = Get<SimpleSkeletonAnimator>("animal");
        auto& folder = dynamic_cast<DelayFolder&>(*animal.Folder());
        Count(animal);
        MoveTo("stranger", 0, 0);
        EXPECT_EQ(folder.animateCount, 0);
        MoveTo("bird", 0, 0.5f);
        EXPECT_EQ(folder.animateCount, 1);
        EXPECT_EQ(folder.lastHandler, Object("bird").GetComponent<Move::Animation::ISkeletonHandler>());
        EXPECT_EQ(starts, 1);
        MoveTo("bird", -20, 10);
        MoveTo("bird", 0, 0.5f);  // still playing
        EXPECT_EQ(folder.animateCount, 1);
        EXPECT_EQ(starts, 1);
        // The folder's delay is one second, 60 frames, and two moves have already passed since the
        // touch, so the play is over after these. The bird is still inside then, and the later
        // count of 2 shows that staying there does not start another play.
        Frames(60);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(animal.isPlay());
        MoveTo("bird", -20, 10);
        MoveTo("bird", 0, 0.5f);  // over: it plays again
        EXPECT_EQ(folder.animateCount, 2);
        EXPECT_EQ(starts, 2);
    }
}

TEST_F(SimpleFixture, AnAnimalTurnsToFaceTheBirdByMirroringOnly) {
    struct Case {
        bool rightSideFlag;
        float birdDx;
        float scaleX;
    };
    // With the flag true a bird on the right mirrors the animal, with it false a bird on the left
    // does. A bird straight above, at dx 0, mirrors it in neither case.
    const Case cases[] = {
        {true, 0, 1}, {true, 0.1f, -1}, {true, -0.5f, 1},
        {false, 0, 1}, {false, 0.5f, 1}, {false, -0.1f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rightSideFlag ? "right" : "left") + " flag, bird at dx " + std::to_string(c.birdDx));
        Reload(AnimalWith("SimpleAnimationWithRotate", std::string(R"(, "_isCurrentAnimationStartByRighteSidePlayer": )") +
                                                           (c.rightSideFlag ? "true" : "false")));
        MoveTo("bird", c.birdDx, 0.5f);
        EXPECT_TRUE(Near(Object("animal").transform().localScale(), {c.scaleX, 1, 1}));
    }
}

// Frames where areas spin and swell, a pinwheel turns, a row of books turns its pages and an
// apple falls and is removed ask the heap for nothing once each has been seen once.
TEST_F(SimpleFixture, SpinningTurningAndFallingFramesAllocateNothing) {
    // Counting needs hooks that not every build has; without them the test is skipped, since a
    // count of 0 would prove nothing.
    const bool installed = TestSupport::InstallAllocationCounter();
    if (!installed) GTEST_SKIP() << "no allocation hooks in this build";
    std::string apples;
    // Two apples, at x 20 and 22, because a tour uses one up: the first is spent on the warm-up
    // and the second is left for the counted run.
    for (int i = 0; i < 2; ++i) {
        const std::string x = std::to_string(20 + 2 * i);
        apples += R"(,
            {"id": "apple)" + std::to_string(i) + R"(", "position": [)" + x + R"(, 0, 0], "components": [
                {"type": "CircleCollider2D", "fields": {"radius": 0.3, "isTrigger": true}},
                {"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic", "gravityScale": 0}},
                {"type": "FallInteractive", "enabled": false, "fields": {"_rigidbody": "apple)" + std::to_string(i) + R"("}}]})";
    }
    Load(R"({"id": "area", "components": [
            {"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
            {"type": "AreaInteractive", "fields": {"_component": ["flower", "bush"]}}]},
        {"id": "flower", "position": [0, 5, 0], "components": [{"type": "InfinityRotation", "enabled": false, "fields": {"_rotateSpeed": 90}}]},
        {"id": "bush", "position": [0, 6, 0], "components": [{"type": "BounceSimpleInteractivecs", "fields": {"_maxScale": 1.5, "_duration": 0.5}}]},
        {"id": "mill", "position": [5, 0, 0], "components": [
            {"type": "CircleCollider2D", "fields": {"radius": 0.5, "isTrigger": true}},
            {"type": "RotateInteractuve", "enabled": false, "fields": {"_time": 0.5, "_rotatePower": 90}}]},
        {"id": "row", "position": [10, 0, 0], "components": [
            {"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
            {"type": "BookInteractiveFolder", "fields": {"_bookMovements": ["book"], "_timeForOneBook": 0.2}}]},
        {"id": "book", "position": [10, 3, 0], "components": [{"type": "BookMovement", "fields": {
            "_position": [[10, 3, 0], [10, 4, 0]], "_rotations": [[0, 0, 0], [0, 180, 0]]}}]},
        {"id": "basket", "position": [21, -6, 0], "components": [
            {"type": "BoxCollider2D", "fields": {"size": [8, 1], "isTrigger": true}},
            {"type": "FallInteractiveDestroyer"}]})" + apples);
    // Everything once: the bird through the area, past the pinwheel and the book (forward and
    // back), and into the first apple.
    auto tour = [&](float appleX) {
        // A stop takes 41 frames, one in MoveTo and 40 after it, which outlasts the half-second
        // spin and bounce and the 0.2 s book. The stops at -20 take the bird out so that the next
        // arrival is a new touch, and the last one also gives the apple time to reach the basket.
        for (float x : {0.0f, -20.0f, 5.0f, -20.0f, 10.0f, -20.0f, 10.0f, -20.0f, appleX, -20.0f}) {
            MoveTo("bird", x, x < -10 ? 10.0f : 0.0f);
            Frames(40);
        }
    };
    tour(20);
    // The warm-up counts only if the removal really happened, so the test stops here if the first
    // apple is still there.
    ASSERT_FALSE(Exists("apple0"));
    TestSupport::StartCountingAllocations();
    tour(22);
    // Counting ends before the checks, so that whatever the test framework or the lookup allocates
    // is left out.
    const int allocations = TestSupport::StopCountingAllocations();
    EXPECT_FALSE(Exists("apple1"));
    EXPECT_EQ(allocations, 0);
}

}  // namespace
