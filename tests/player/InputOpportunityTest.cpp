/*
 * Checks how an object offered to the bird turns into an interaction. An offer or a withdrawal
 * goes through the facade to the injection's listener, which holds at most one object; the end of
 * a press or of a move then starts the walk to that object's start point, and arrival calls its
 * Interact. The tests drive this either directly through the facade or with real presses and
 * trigger overlaps. FakeDrop plays the object and counts what it receives, and the fixture
 * rebuilds world, bird and both objects for each run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BirdWorld.h"
#include "contracts/IDropInputBase.h"
#include "platform/FieldCodecs.h"
#include "platform/physics/Collider2D.h"

using namespace Platform;
using Input::InputFolder;

namespace {

// An object the bird walks to: it offers itself while the bird overlaps its trigger, and
// notes what it was handed.
class FakeDrop final : public Component, public Interactive::DropInputInteractive::IDropInputBase {
public:
    // Binds the JSON names to the members; the "start" and "lookAt" fields in the fixture's scene
    // text must match these names.
    static void Describe(auto& t) {
        t.Field("start", &FakeDrop::start);
        t.Field("lookAt", &FakeDrop::lookAt);
    }

    // Hands out the event itself, so whoever subscribes through the interface shows up in
    // listeners() and hears End().
    Event<>& EndInteracting() override { return _endInteracting; }
    Vector2 GetStartPosition() override { return start; }
    Vector2 GetLookAtPosition() override { return lookAt; }
    void Interact(Move::Animation::ISkeletonHandler& skeletonHandler) override {
        ++interactions;
        handedTo = &skeletonHandler;
    }
    void End() { _endInteracting.Raise(); }
    std::size_t listeners() const { return _endInteracting.SubscriberCount(); }

    Vector2 start;
    Vector2 lookAt;
    int interactions = 0;
    Move::Animation::ISkeletonHandler* handedTo = nullptr;

protected:
    void OnTriggerEnter2D(Collider2D& other) override {
        // Of gives null for a collider that has no facade, and such an overlap offers nothing.
        if (auto* f = Player::PlayerFacade::Of(other)) f->SetInteractOpportunity(this);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        if (auto* f = Player::PlayerFacade::Of(other)) f->RemoveInteractOpportunity(this);
    }

private:
    Event<> _endInteracting;
};

// Two objects: A's trigger is the box (-3, 2) ± 1, its start point (-3.5, 1.5), facing
// (-2, 1.5); B has no trigger and is only offered by hand.
class Opportunity : public BirdTest::BirdWorld {
protected:
    void SetUp() override {
        BirdWorld::SetUp();
        // SetUp runs once per test and again for each row of StateTable, while the registry
        // outlives them, so the type is registered only if it is not there yet.
        if (!TypeRegistry::Instance().Find("Tests.FakeDrop")) TypeRegistry::Instance().Register<FakeDrop>("Tests.FakeDrop");
        BirdTest::Options o;
        // The text starts with a comma because Scene appends it right after the wall, inside the
        // same JSON array.
        o.objects = R"(,
          {"id": "A", "position": [-3, 2, 0], "components": [
            {"type": "Platform.BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
            {"type": "Tests.FakeDrop", "fields": {"start": [-3.5, 1.5], "lookAt": [-2, 1.5]}}]},
          {"id": "B", "position": [4, -3, 0], "components": [
            {"type": "Tests.FakeDrop", "fields": {"start": [4, -2], "lookAt": [5, -2]}}]})";
        Load(o);
        Frame();
        a = world->FindBySceneId("A")->GetComponent<FakeDrop>();
        b = world->FindBySceneId("B")->GetComponent<FakeDrop>();
    }
    // Valid only while the injection is enabled: once it is switched off inputOpportunity() is
    // null, and this would dereference it.
    Player::InputOpportunityLisener& listener() { return *injection->inputOpportunity(); }
    // "?" stands for a held object that is neither A nor B, so a wrong pointer shows up in the
    // failure text instead of passing as "none".
    std::string Held() {
        auto* held = listener().dropInputBase();
        return held == a ? "A" : held == b ? "B" : held ? "?" : "none";
    }
    // A press and a release where the bird already is: a press ends, nothing moves.
    void Tap() {
        // The mover refuses a target less than 0.5 from its last accepted one, which is why
        // pressing on the bird's own spot ends a press without starting a flight. At the origin
        // the press lands on screen pixel (400, 300).
        const Vector2 here = bird->transform().position().xy();
        Press(here);
        Frame();
        Release(here);
        Frame();
    }

    FakeDrop* a = nullptr;
    FakeDrop* b = nullptr;
};

// Replays each row's events on a fresh world and compares the final state only. The bird starts at
// the origin, outside A's box, so the offers come from the listed calls until a walk brings it
// there.
TEST_F(Opportunity, StateTable) {
    enum class Ev { OfferA, OfferB, WithdrawA, WithdrawB, Tap, Arrive, EndA, EndB };
    struct Case {
        const char* what;
        std::vector<Ev> events;
        const char* held;
        bool interactive;
        int interactions = 0;
    };
    using enum Ev;
    const Case cases[] = {
        {"an offer is held", {OfferA}, "A", false},
        {"the latest offer replaces", {OfferA, OfferB}, "B", false},
        {"leaving any trigger withdraws what is on offer", {OfferA, OfferB, WithdrawA}, "none", false},
        {"a withdrawal then a tap: nothing", {OfferA, WithdrawA, Tap}, "none", false},
        {"the end of a press takes the offer: the walk begins", {OfferA, Tap}, "A", true},
        {"walking ignores offers", {OfferA, Tap, OfferB}, "A", true},
        {"walking ignores withdrawals", {OfferA, Tap, WithdrawA, WithdrawB}, "A", true},
        {"arrival hands the object the bird", {OfferA, Tap, Arrive}, "A", true, 1},
        {"another object's end is not heard", {OfferA, Tap, Arrive, EndB}, "A", true, 1},
        {"the object's end forgets it", {OfferA, Tap, Arrive, EndA}, "none", false, 1},
        {"after the end a new offer is held", {OfferA, Tap, Arrive, EndA, OfferB}, "B", false, 1},
        {"an end while only offered forgets it too", {OfferA, EndA}, "none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once, so each row first tears that world down. SetUp
        // refreshes a, b, facade and injection, so no pointer may be kept from one row to the
        // next; the last world is left for the framework's own TearDown.
        TearDown();
        SetUp();
        for (Ev e : c.events) {
            switch (e) {
                case OfferA: facade->SetInteractOpportunity(a); break;
                case OfferB: facade->SetInteractOpportunity(b); break;
                case WithdrawA: facade->RemoveInteractOpportunity(a); break;
                case WithdrawB: facade->RemoveInteractOpportunity(b); break;
                // Inside this function the enumerator Tap hides the fixture's method of the same
                // name, hence the explicit this.
                case Tap: this->Tap(); break;
                case Arrive: Land(); break;
                case EndA: a->End(); break;
                case EndB: b->End(); break;
            }
        }
        EXPECT_EQ(Held(), c.held);
        EXPECT_EQ(listener().isInteractive(), c.interactive);
        EXPECT_EQ(a->interactions, c.interactions);
        // B's offer is never taken by a walk in these rows, so it must not be interacted with.
        EXPECT_EQ(b->interactions, 0);
        // Only the object on offer is listened to.
        EXPECT_EQ(a->listeners(), Held() == "A" ? 1u : 0u);
        EXPECT_EQ(b->listeners(), Held() == "B" ? 1u : 0u);
    }
}

TEST_F(Opportunity, TheWalkClosesTheGateAndEndsFacingTheObject) {
    facade->SetInteractOpportunity(a);
    Frames(20);
    EXPECT_FALSE(listener().isInteractive()) << "an idle offer waits for the end of a press or a move";
    Tap();
    EXPECT_FALSE(InputFolder::IsEnable());
    EXPECT_TRUE(mover->IsMoving());
    // The target is A's start point, not the centre of its box at (-3, 2).
    EXPECT_EQ(mover->currentPosition(), Vector3(-3.5f, 1.5f, 0));
    // No tap interrupts the walk.
    Press({3, 3});
    Frames(5);
    EXPECT_EQ(mover->currentPosition(), Vector3(-3.5f, 1.5f, 0));
    Release({3, 3});
    Land();
    EXPECT_EQ(bird->transform().position(), Vector3(-3.5f, 1.5f, 0));
    // The walk from the origin to x = -3.5 turns the bird left. The look-at point (-2, 1.5) lies
    // to the right of the start point, so the bird has to turn back on arrival.
    EXPECT_GT(bird->transform().right().x, 0.99f) << "turned toward the look-at point";
    EXPECT_EQ(a->interactions, 1);
    EXPECT_EQ(a->handedTo, facade->GetSceletonHandler());
    a->End();
    // Reopening the gate is the object's part.
    EXPECT_FALSE(InputFolder::IsEnable());
}

// The press is inside A's box, so the flight itself ends on an offer. While the finger stays down
// the end of the move does not take it; the lift does.
TEST_F(Opportunity, TheFingerStillDownOnArrivalWaitsForTheLift) {
    Press({-3, 2});
    Frame();
    Land();
    ASSERT_EQ(Held(), "A");
    Frames(20);
    EXPECT_FALSE(listener().isInteractive());
    Release({-3, 2});
    Frame();
    EXPECT_TRUE(listener().isInteractive());
    EXPECT_FALSE(InputFolder::IsEnable());
    EXPECT_EQ(mover->currentPosition(), Vector3(-3.5f, 1.5f, 0));
}

// The lift comes when the bird has barely left the origin and nothing is on offer, so only the end
// of the move can take the offer. One Land covers both moves because the walk starts in the frame
// the flight ends; an idle frame between them would end its loop early.
TEST_F(Opportunity, TheFingerLiftedInFlightStartsTheWalkWhenTheBirdStopsInside) {
    Press({-3, 2});
    Frame();
    Release({-3, 2});
    Frame();
    EXPECT_FALSE(listener().isInteractive());
    Land();  // stops in A, walks to its start, and interacts
    EXPECT_EQ(a->interactions, 1);
    EXPECT_EQ(bird->transform().position(), Vector3(-3.5f, 1.5f, 0));
}

TEST_F(Opportunity, FlyingThroughATriggerGivesNothing) {
    // Straight across A's box, to beyond it.
    Press({-6, 4});
    Frame();
    Release({-6, 4});
    std::vector<std::string> seen;
    // The i == 0 term guarantees one frame, in which the release is handled; the cap of 600 frames
    // keeps a bird that never arrives from hanging the test.
    for (int i = 0; i < 600 && (i == 0 || mover->IsMoving()); ++i) {
        Frame();
        // Only changes are stored, so the many frames spent over the box collapse into a single
        // "A".
        if (seen.empty() || seen.back() != Held()) seen.push_back(Held());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"none", "A", "none"}));
    EXPECT_FALSE(listener().isInteractive());
    EXPECT_EQ(bird->transform().position(), Vector3(-6, 4, 0));
}

// The press ends before the latch is set, which leaves the end of the move as the only event that
// could take the offer. The offer survives the refusal and is taken by a later tap.
TEST_F(Opportunity, ALatchedGateBlocksTheInteraction) {
    Press({-3, 2});
    Frame();
    Release({-3, 2});
    Frame();
    InputFolder::DisableInfinity();  // a modal screen opens while the bird flies
    Land();
    EXPECT_EQ(Held(), "A");
    EXPECT_FALSE(listener().isInteractive());
    EXPECT_EQ(a->interactions, 0);
    // Closing the screen opens the gate; the next end of a press takes the offer.
    InputFolder::EnableInfinity();
    Frames(5);
    EXPECT_FALSE(listener().isInteractive());
    Tap();
    EXPECT_TRUE(listener().isInteractive());
}

TEST_F(Opportunity, SwitchingTheInjectionOffDetachesEverythingAndLeavesTheGateClosed) {
    facade->SetInteractOpportunity(a);
    Tap();
    Land();
    ASSERT_EQ(a->interactions, 1);
    // Done in the middle of an interaction, when the listener is attached to the bird's events and
    // to A as well, so the zero counts below cover each of those subscriptions.
    injection->SetEnabled(false);
    EXPECT_EQ(injection->inputOpportunity(), nullptr);
    EXPECT_EQ(a->listeners(), 0u);
    EXPECT_EQ(mover->MoveEnded.SubscriberCount(), 0u);
    EXPECT_EQ(mover->ReachedPosition.SubscriberCount(), 0u);
    EXPECT_EQ(facade->SettedInteractOpportunity.SubscriberCount(), 0u);
    EXPECT_EQ(facade->DropedInteractOpportunity.SubscriberCount(), 0u);
    EXPECT_EQ(click->ClickEnded.SubscriberCount(), 0u);
    EXPECT_FALSE(InputFolder::IsEnable());
    a->End();  // reaches nobody
    facade->SetInteractOpportunity(b);
    EXPECT_EQ(b->listeners(), 0u);
    // A second switch-off, with no listener left, is nothing.
    injection->SetEnabled(true);
    injection->SetEnabled(false);
}

TEST_F(Opportunity, AnObjectGoneDuringTheWalkGivesTheBirdBack) {
    facade->SetInteractOpportunity(a);
    Tap();
    ASSERT_TRUE(listener().isInteractive());
    // Nothing may read through a after this. Held() is still fine, as it only compares the
    // address.
    world->Destroy(&a->gameObject());
    Land();
    EXPECT_FALSE(listener().isInteractive());
    EXPECT_EQ(Held(), "none");
    EXPECT_TRUE(InputFolder::IsEnable());
}

}  // namespace
