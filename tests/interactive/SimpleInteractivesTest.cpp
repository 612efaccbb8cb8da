/*
 * Runs rows of books, spinners, bouncing objects and the areas that start and stop them through
 * small scenes, and pins down their timing in frames of 1/60 s. Count hooks the fixture's counters
 * to an object's start and end events, and moving the bird in or out of a trigger sets things
 * going; the bounce test calls Interact and StopInteract directly instead. MoveTo steps a frame of
 * its own, which the exact frame numbers have to include.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "interactive/SimpleInteractives.h"
#include "interactive/SimpleTestSupport.h"
#include "platform/SceneLoader.h"

using namespace SimpleTests;
using namespace Interactive::SimpleInteractive;
using DropInputTests::Near;
using Platform::Vector3;

namespace {

// Three books of a row at (0, 0): each lifts by one and turns a quarter at its second pose.
const char* const BookRow = R"(
    {"id": "row", "position": [0, 0, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
        {"type": "BookInteractiveFolder", "fields": {"_bookMovements": ["book0", "book1", "book2"], "_timeForOneBook": 0.4}}]},
    {"id": "book0", "position": [-1, 0, 0], "components": [{"type": "BookMovement", "fields": {
        "_position": [[-1, 0, 0], [-1, 1, 0]], "_rotations": [[0, 0, 0], [0, 0, 90]]}}]},
    {"id": "book1", "position": [0, 0, 0], "components": [{"type": "BookMovement", "fields": {
        "_position": [[0, 0, 0], [0, 1, 0]], "_rotations": [[0, 0, 0], [0, 0, 90]]}}]},
    {"id": "book2", "position": [1, 0, 0], "components": [{"type": "BookMovement", "fields": {
        "_position": [[1, 0, 0], [1, 1, 0]], "_rotations": [[0, 0, 0], [0, 0, 90]]}}]})";

// Adds a recorder to the fixture, because the order and spacing of the page turns cannot be read
// from the end state.
class BookRowTest : public SimpleFixture {
protected:
    // Steps frame by frame, noting in which frame (counted from the call) each book moved and
    // the row started or ended.
    std::vector<std::string> Watch(int frames) {
        std::vector<std::string> seen;
        // Recording begins from the present totals and poses, so events of an earlier pass do not
        // turn up in the result.
        int seenStarts = starts, seenEnds = ends;
        int numbers[3];
        for (int b = 0; b < 3; ++b) numbers[b] = Book(b).currentNumber();
        for (int f = 0; f < frames; ++f) {
            Frames(1);
            // Within a frame the books are listed by index, then the starts, then the ends,
            // whatever their real order was. So book0@0 standing before start says only that both
            // fell in the first frame.
            for (int b = 0; b < 3; ++b)
                if (Book(b).currentNumber() != numbers[b]) {
                    numbers[b] = Book(b).currentNumber();
                    seen.push_back("book" + std::to_string(b) + "@" + std::to_string(f));
                }
            for (; seenStarts < starts; ++seenStarts) seen.push_back("start");
            for (; seenEnds < ends; ++seenEnds) seen.push_back("end@" + std::to_string(f));
        }
        return seen;
    }
    BookMovement& Book(int i) { return Get<BookMovement>("book" + std::to_string(i)); }
};

TEST_F(BookRowTest, TurnsForwardThenBackAndIgnoresTouchesDuringAPass) {
    Load(BookRow);
    Count(Get<BookInteractiveFolder>("row"));

    // The touch lands in the first watched frame; a book every 0.4 s (24 frames).
    Object("bird").transform().SetPosition({0, 0, 0});
    // The bird was placed without MoveTo, whose own frame would have swallowed the first turn. The
    // 80 frames outlast the 72 of three books, so the missing end shows that a forward pass
    // announces none.
    EXPECT_EQ(Watch(80), (std::vector<std::string>{"book0@0", "start", "book1@24", "book2@48"}));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(Near(Object("book0").transform().localPosition(), {-1, 1, 0}));
    EXPECT_NEAR(Object("book2").transform().localEulerAngles().z, 90, 0.01);

    // Out and in again: the return pass, last book first, ends 1.2 s (72 frames) after it began.
    MoveTo("bird", -20, 10);
    Object("bird").transform().SetPosition({0, 0, 0});
    const auto back = Watch(40);
    EXPECT_EQ(back, (std::vector<std::string>{"book2@0", "start", "book1@24"}));
    // A touch during the pass is ignored.
    MoveTo("bird", -20, 10);
    MoveTo("bird", 0, 0);
    EXPECT_EQ(starts, 2);
    // The pass has used 40 watched frames and 2 in the moves, 42 in all. So book0, due at frame
    // 48, shows at 6, and the end, due at 72, shows at 30; a restart by the ignored touch would
    // have shifted both.
    EXPECT_EQ(Watch(40), (std::vector<std::string>{"book0@6", "end@30"}));
    EXPECT_EQ(ends, 1);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(Book(b).currentNumber(), 0);
    EXPECT_TRUE(Near(Object("book0").transform().localPosition(), {-1, 0, 0}));
    EXPECT_NEAR(Object("book0").transform().localEulerAngles().z, 0, 0.01);
}

TEST_F(BookRowTest, AnAreaStartsAPassEvenWhileOneRuns) {
    Load(std::string(BookRow) + R"(,
        {"id": "area", "position": [10, 0, 0], "components": [
            {"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
            {"type": "AreaInteractive", "fields": {"_component": ["row"]}}]})");
    Count(Get<BookInteractiveFolder>("row"));
    MoveTo("bird", 0, 0);
    MoveTo("bird", 10, 0);  // straight into the area while the forward pass runs
    // The area's call is not turned away by the running pass, unlike a direct touch, hence the
    // second start. Since a forward pass announces no end, the single end below fits a second pass
    // that runs back.
    EXPECT_EQ(starts, 2);
    Frames(120);
    EXPECT_EQ(ends, 1);
}

TEST_F(SimpleFixture, ASpinTouchedTwiceASecondApartLastsTheTimeFromTheSecondTouch) {
    Load(R"({"id": "mill", "components": [
        {"type": "CircleCollider2D", "fields": {"radius": 1, "isTrigger": true}},
        {"type": "RotateInteractuve", "enabled": false, "fields": {"_time": 2, "_rotatePower": 30}}]})");
    auto& mill = Get<RotateInteractuve>("mill");
    Count(mill);
    int spinning = 0;
    // Counts the frames after which the mill is still enabled. The frames stepped by MoveTo bypass
    // it and are made up for in the final sum.
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            if (mill.enabled()) ++spinning;
        }
    };
    MoveTo("bird", 0, 0);
    EXPECT_TRUE(mill.enabled());
    MoveTo("bird", -20, 10);
    step(58);  // the second touch comes a second after the first
    MoveTo("bird", 0, 0);
    // Five seconds are enough to tell the outcomes apart: in frames from the first touch, an
    // ignored second touch would stop the mill at 120, a restarted time at 180 and an added time
    // at 240.
    step(300);
    // The second touch announces a start although the mill is already turning, and running out of
    // time raises no end.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(mill.enabled());
    // 3 s in all (180 frames, the two touching frames counted here) at 30 degrees a second.
    EXPECT_NEAR(spinning + 2, 180, 1);
    // Three seconds at 30 degrees make 90; the two seconds of a single touch would give 60.
    const float turned = std::fabs(Object("mill").transform().localEulerAngles().z);
    EXPECT_NEAR(turned, 90, 1);
}

TEST_F(SimpleFixture, ASpinnerInAnAreaIsAnnouncedOnlyAndStopsWhenTheBirdLeaves) {
    Load(R"({"id": "mill", "position": [10, 0, 0], "components": [
            {"type": "CircleCollider2D", "fields": {"radius": 1, "isTrigger": true}},
            {"type": "RotateInteractuve", "enabled": false, "fields": {"_time": 5, "_rotatePower": 30}}]},
        {"id": "area", "components": [
            {"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
            {"type": "AreaInteractive", "fields": {"_component": ["mill"]}}]})");
    auto& mill = Get<RotateInteractuve>("mill");
    Count(mill);
    MoveTo("bird", 0, 0);
    // The area's call raises the start event but leaves the spinner disabled; only a touch on the
    // spinner itself makes it turn.
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(mill.enabled());
    // This one frame holds both the exit from the area, which stops its objects, and the touch on
    // the spinner. The spinner must come out of it running.
    MoveTo("bird", 10, 0);  // out of the area, onto the spinner: it spins ...
    EXPECT_TRUE(mill.enabled());
    MoveTo("bird", 0, 0);
    MoveTo("bird", -20, 10);  // ... and leaving the area stops it, its 5 s notwithstanding
    // Two frames have passed since the touch on the spinner, far fewer than the 300 of its own
    // time, so the stop comes from the area.
    EXPECT_FALSE(mill.enabled());
}

TEST_F(SimpleFixture, AnAreaStartsItsObjectsWhenTheBirdComesAndStopsThemWhenItGoes) {
    Load(R"({"id": "area", "components": [
            {"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
            {"type": "AreaInteractive", "fields": {"_component": ["flower", "bush"]}}]},
        {"id": "flower", "position": [5, 5, 0], "components": [
            {"type": "InfinityRotation", "enabled": false, "fields": {"_rotateSpeed": 90}}]},
        {"id": "bush", "position": [-5, 5, 0], "scale": [2, 2, 1], "components": [
            {"type": "BounceSimpleInteractivecs", "fields": {"_maxScale": 1.5, "_duration": 0.5}}]})");
    auto& flower = Get<InfinityRotation>("flower");
    auto& bush = Object("bush").transform();
    // The stranger stays in the area for a second without effect, and is still inside when the
    // bird arrives.
    MoveTo("stranger", 0, 0);
    Frames(60);
    EXPECT_FALSE(flower.enabled());
    EXPECT_TRUE(Near(bush.localScale(), {2, 2, 1}));

    MoveTo("bird", 0, 0);
    EXPECT_TRUE(flower.enabled());
    Frames(60);
    // The factor of 1.5 applies to the scene scale on three axes: 2, 2, 1 becomes 3, 3, 1.5. Sixty
    // frames are twice the duration, so the growth must also have stopped there.
    EXPECT_TRUE(Near(bush.localScale(), {3, 3, 1.5f}));
    EXPECT_GT(std::fabs(Object("flower").transform().localEulerAngles().z), 1);

    MoveTo("stranger", -20, -10);  // another collider leaving changes nothing
    EXPECT_TRUE(flower.enabled());
    MoveTo("bird", -20, 10);
    EXPECT_FALSE(flower.enabled());
    const float angle = Object("flower").transform().localEulerAngles().z;
    Frames(60);
    // Compared exactly, because a disabled rotation must leave the angle untouched.
    EXPECT_EQ(Object("flower").transform().localEulerAngles().z, angle);
    EXPECT_TRUE(Near(bush.localScale(), {2, 2, 1}));
}

TEST_F(SimpleFixture, ABounceLeftHalfWayShrinksFromTheReachedSize) {
    Load(R"({"id": "bush", "components": [
        {"type": "BounceSimpleInteractivecs", "fields": {"_maxScale": 2, "_duration": 1}}]})");
    auto& bounce = Get<BounceSimpleInteractivecs>("bush");
    auto& t = Object("bush").transform();
    bounce.Interact();
    Frames(30);
    // Half of the one-second growth has run. The wide range from 1.2 to 1.9 leaves the easing open
    // and only makes sure that the stop comes midway.
    const float reached = t.localScale().x;
    ASSERT_GT(reached, 1.2f);
    ASSERT_LT(reached, 1.9f);

    bounce.StopInteract();
    Frames(1);
    // From where it was, down at once: the grow tween is gone.
    EXPECT_LT(t.localScale().x, reached);
    EXPECT_GT(t.localScale().x, 1.0f);
    Frames(58);
    EXPECT_GT(t.localScale().x, 1.0f);  // the whole duration, not less
    // This is frame 1 + 58 + 1 = 60 after the stop, the full second, although there was less than
    // the whole way to shrink.
    Frames(1);
    EXPECT_TRUE(Near(t.localScale(), {1, 1, 1}));
    // A grow tween that was still alive would pull the size up again, so one more second is
    // watched.
    Frames(60);
    EXPECT_TRUE(Near(t.localScale(), {1, 1, 1}));
}

TEST_F(SimpleFixture, AnAreaListingSomethingElseIsRefusedNamingTheFileObjectAndField) {
    // LoadInto is called directly because the fixture's Load asserts that the error text is empty,
    // and here the load has to fail.
    const std::string error = TestSupport::LoadInto(world, Scene(R"(
        {"id": "area", "name": "Flower Area", "components": [
            {"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
            {"type": "AreaInteractive", "fields": {"_component": ["flower", "lamp"]}}]},
        {"id": "flower", "components": [{"type": "InfinityRotation"}]},
        {"id": "lamp", "components": [{"type": "BoxCollider2D"}]})"));
    EXPECT_NE(error.find("content/scenes/T.json"), std::string::npos) << error;
    EXPECT_NE(error.find("object 'area'"), std::string::npos) << error;
    // The index counts from 0, so the entry at fault is the lamp, which carries just a box
    // collider. The flower before it is accepted.
    EXPECT_NE(error.find("_component[1]"), std::string::npos) << error;
    EXPECT_NE(error.find("ISimpleInteractive"), std::string::npos) << error;
}

}  // namespace
