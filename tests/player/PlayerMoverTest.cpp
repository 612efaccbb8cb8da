/*
 * Checks how the mover accepts a target, flies to it, turns the bird and reports the end. Free
 * moves and moves to an interactive position share the flight but differ in their ending: the
 * second kind also raises ReachedPosition. Tests set a target, step frames until the mover stops,
 * and watch the events, the bird's transform and the skeleton handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BirdWorld.h"

using namespace Platform;

namespace {

class Mover : public BirdTest::BirdWorld {
protected:
    void SetUp() override {
        BirdWorld::SetUp();
        Load();
        Frame();  // first frame: the mover's completion is set
    }
    // Facing is a half turn about the y axis, so the bird's right vector points to -x when it
    // looks left.
    bool FacesLeft() const { return bird->transform().right().x < -0.99f; }
    bool FacesRight() const { return bird->transform().right().x > 0.99f; }
};

TEST_F(Mover, ATargetTooCloseToTheLastAcceptedOneStartsNoMove) {
    struct Op {
        enum { Tap, ToInteractive, Fly } kind;
        Vector3 at{};
    };
    struct Case {
        const char* what;
        std::vector<Op> ops;
        bool moving;  // after the last op
    };
    // The limit is 0.5 and is itself accepted. From the origin (0.3, -0.35) is 0.46 away and
    // refused, while (0, 0.5) starts a move. From (2, 1) the point (2.3, 1.3) is 0.42 away and
    // refused, and (2.3, 1.45) is 0.54 away and accepted.
    const Case cases[] = {
        {"the first tap within 0.5 of the origin", {{Op::Tap, {0.3f, -0.35f}}}, false},
        {"the first tap 0.5 from the origin", {{Op::Tap, {0, 0.5f}}}, true},
        {"a tap near the last accepted target, after arriving", {{Op::Tap, {2, 1}}, {Op::Fly}, {Op::Tap, {2.3f, 1.3f}}}, false},
        {"a tap far enough from it", {{Op::Tap, {2, 1}}, {Op::Fly}, {Op::Tap, {2.3f, 1.45f}}}, true},
        {"a move to an interactive position keeps the reference point",
         {{Op::Tap, {2, 1}}, {Op::Fly}, {Op::ToInteractive, {-2, -1}}, {Op::Fly}, {Op::Tap, {2.2f, 1}}}, false},
        {"the distance is planar: depth does not count", {{Op::Tap, {2, 1}}, {Op::Fly}, {Op::Tap, {2, 1.4f, -9}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene gives a new mover whose reference point is the origin again; without it a
        // row would be measured from the previous row's target. Load also refreshes the mover and
        // skeleton pointers.
        world->UnloadScenes();
        Load();
        Frame();
        Vector3 last;
        for (const Op& op : c.ops) {
            if (op.kind == Op::Tap) {
                // Only taps update last, so a row has to finish with a tap for the currentPosition
                // check below to hold.
                last = op.at;
                mover->MoveToPosition(last);
            } else if (op.kind == Op::ToInteractive) {
                mover->MoveToInteractiblePosition(op.at.xy());
            } else {
                Land();
            }
        }
        EXPECT_EQ(mover->IsMoving(), c.moving);
        // A refused target is still remembered as the one to fly to.
        EXPECT_EQ(mover->currentPosition(), last);
        EXPECT_EQ(skeleton->isMoving(), c.moving);
    }
}

TEST_F(Mover, ArrivesInTheFrameTheStepCoversTheRestExactlyOnTheTarget) {
    const Vector2 target{1.7f, -0.9f};
    std::vector<std::uint64_t> endedAt;
    Vector3 whereEnded;
    // The callback takes a single void pointer and captures nothing, so all it needs is bundled
    // here. The bundle must stay alive as long as moves can end.
    struct Seen {
        std::vector<std::uint64_t>* frames;
        Vector3* where;
        Move::PlayerMover* mover;
    } seen{&endedAt, &whereEnded, mover};
    mover->MoveEnded.Subscribe(&seen, [](void* s) {
        auto* see = static_cast<Seen*>(s);
        see->frames->push_back(Time::frameCount());
        *see->where = see->mover->transform().position();
    });
    mover->MoveToPosition({target.x, target.y, 0});
    const float speed = 3, dt = 1.0f / 60;
    float before = Vector2::Distance(bird->transform().position().xy(), target);
    for (int i = 0; i < 600 && mover->IsMoving(); ++i) {
        // Speed grows with the remaining distance: 3 units a second close to the target, twice
        // that at 30 units. The first frame here starts about 1.92 away, which gives a step of
        // about 0.053 instead of 0.05.
        const float step = (before + 30) / 30 * speed * dt;
        Frame();
        const float after = Vector2::Distance(bird->transform().position().xy(), target);
        // When less than one step is left the mover lands on the target instead of passing it, and
        // reports the end in that same frame.
        if (before < step) {
            // This frame: on the target, stopped, told.
            EXPECT_EQ(bird->transform().position(), Vector3(target, 0));
            EXPECT_FALSE(mover->IsMoving());
            EXPECT_EQ(endedAt, std::vector<std::uint64_t>{Time::frameCount()});
            EXPECT_EQ(whereEnded, Vector3(target, 0));
        } else {
            EXPECT_TRUE(mover->IsMoving()) << "still " << before << " to go";
            EXPECT_NEAR(before - after, step, 1e-4f);
        }
        before = after;
    }
    EXPECT_EQ(endedAt.size(), 1u);
    EXPECT_EQ(Playing(), "fly");
    Frames(30);
    EXPECT_EQ(endedAt.size(), 1u) << "an idle mover tells nothing more";
}

TEST_F(Mover, IsTwiceAsFastThirtyUnitsAwayAndFliesInThePlane) {
    bird->transform().SetPosition({0, 0, 2});
    mover->MoveToPosition({30, 0, 5});
    Frame();
    // At 30 units the factor is (30 + 30) / 30 = 2, so one frame covers 0.1. The depths 2 and 5
    // play no part, and the bird is put back to z = 0.
    EXPECT_NEAR(bird->transform().position().x, 2 * 3.0f / 60, 1e-4f);
    EXPECT_EQ(bird->transform().position().z, 0);
}

TEST_F(Mover, FacesTheTargetsSideOnly) {
    struct Case {
        const char* what;
        Vector2 target;
        bool left;
    };
    // The rows share one bird and depend on their order: straight above expects left only because
    // the row before turned it left, and straight below expects right for the same reason.
    const Case cases[] = {
        {"right and up: unturned", {2, 3}, false},
        {"left and level: mirrored", {-2, 0}, true},
        {"straight above: no side, the facing stays", {0, 3}, true},
        {"right and down", {1, -3}, false},
        {"straight below: stays", {0, -3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mover->LookAt(c.target);
        EXPECT_EQ(FacesLeft(), c.left);
        EXPECT_EQ(FacesRight(), !c.left);
        EXPECT_NEAR(bird->transform().eulerAngles().y, c.left ? 180 : 0, 1e-3f);
    }
    // A move faces its target when it starts.
    mover->MoveToPosition({-3, 0, 0});
    EXPECT_TRUE(FacesLeft());
    mover->MoveToInteractiblePosition({4, 2});
    EXPECT_TRUE(FacesRight());
}

TEST_F(Mover, AnInteractiveMoveEndsThenReachesAndStopsTheSkeletonTwice) {
    std::vector<std::string> log;
    struct Seen {
        std::vector<std::string>* log;
        Move::Animation::SkeletonHandler* skeleton;
    } seen{&log, skeleton};
    // A listener of the end that sets the bird moving again: the reach stops it once more.
    mover->MoveEnded.Subscribe(&seen, [](void* s) {
        auto* see = static_cast<Seen*>(s);
        see->log->push_back("ended");
        // Restarting the skeleton here makes the second stop visible: the reach can log "skeleton
        // stopped" only if the mover stopped it again after this call.
        see->skeleton->StartMoving();
    });
    mover->ReachedPosition.Subscribe(&seen, [](void* s) {
        auto* see = static_cast<Seen*>(s);
        see->log->push_back(see->skeleton->isMoving() ? "reached, skeleton moving" : "reached, skeleton stopped");
    });

    mover->MoveToInteractiblePosition({1, 1});
    Land();
    EXPECT_EQ(log, (std::vector<std::string>{"ended", "reached, skeleton stopped"}));
    EXPECT_EQ(bird->transform().position(), Vector3(1, 1, 0));

    // A free move ends once and stops once: the listener's restart holds.
    log.clear();
    mover->MoveToPosition({3, -1, 0});
    Land();
    EXPECT_EQ(log, std::vector<std::string>{"ended"});
    EXPECT_TRUE(skeleton->isMoving());
    // The listener's restart left the skeleton moving, so it is stopped by hand before the next
    // part.
    skeleton->StopMoving();

    // A free target during an interactive move retargets it, with the plain ending.
    log.clear();
    mover->MoveToInteractiblePosition({0, 0});
    Frame();
    // The earlier free target was (3, -1), far from (-2, 2), so this one is accepted in
    // mid-flight. It also drops the interactive ending, which is why no "reached" entry follows.
    mover->MoveToPosition({-2, 2, 0});
    Land();
    EXPECT_EQ(log, std::vector<std::string>{"ended"});
    EXPECT_EQ(bird->transform().position(), Vector3(-2, 2, 0));
}

}  // namespace
