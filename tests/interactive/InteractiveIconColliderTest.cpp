/*
 * Checks when icon triggers show their icons and how an interaction on one object affects the
 * triggers of the others. The scene has two objects, "a" and "b", each with a trigger and an icon
 * as children; a trigger watches its own object, and the static events of InteractiveMediator
 * carry starts and ends to all triggers. Tests move the bird with MoveTo, raise events through
 * Fake and compare the State text. The mediator and the analytics event outlive a test, so
 * whatever subscribes to them here must also unsubscribe.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllocationCount.h"
#include "analytics/EventSender.h"
#include "interactive/FeedbackTestSupport.h"
#include "interactive/InteractiveMediator.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/physics/Collider2D.h"

using namespace FeedbackTests;
using Interactive::InteractiveMediator;

namespace {

// An interactive object at (x, 0) with its icon trigger (3x3) and its icon (with a flower) as children.
std::string Thing(const std::string& id, float x, const std::string& triggerFields) {
    // Starts with a comma because it is appended to a list of objects. The child ids are built
    // from the parent's, so "a" gives "aTrigger", "aIcon" and "aFlower", and the fixture's helpers
    // count on those endings. triggerFields follows a comma and so must not be empty.
    return R"(,
    {"id": ")" + id + R"(", "position": [)" + std::to_string(x) + R"(, 0, 0], "components": [{"type": "Tests.FakeInteractive"}],
     "children": [
        {"id": ")" + id + R"(Trigger", "components": [
            {"type": "BoxCollider2D", "fields": {"size": [3, 3], "isTrigger": true}},
            {"type": "Interactive.InteractiveIconCollider", "fields": {"_interactiveIcon": ")" + id + R"(Icon",
                "_interactiveBase": ")" + id + R"(", )" + triggerFields + R"(}}]},
        {"id": ")" + id + R"(Icon", "position": [0, 2, 0], "components": [{"type": "Interactive.InteractiveIcon",
            "fields": {"_startScaleTime": 0.1, "_scaleTime": 0.2, "_scaleValue": 1.2, "_flower": ")" + id + R"(Flower"}}],
         "children": [{"id": ")" + id + R"(Flower"}]}]})";
}

// The bird (a facade on a small circle with a kinematic body, so triggers meet it) and a
// stranger just like it minus the facade, both far from objects "a" at (0, 0) and "b" at (6, 0).
std::string Scene(const std::string& aFields, const std::string& bFields = R"("Name": "Swing")") {
    // The triggers reach 1.5 to each side, so a's covers x from -1.5 to 1.5 and b's from 4.5 to
    // 7.5. With its radius of 0.2, a bird at x = 1 touches only a's and one at x = 6 only b's.
    return R"({"objects": [
        {"id": "bird", "position": [-10, 0, 0], "components": [
            {"type": "Player.PlayerFacade"},
            {"type": "CircleCollider2D", "fields": {"radius": 0.2}},
            {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic", "gravityScale": 0}}]},
        {"id": "stranger", "position": [-10, 5, 0], "components": [
            {"type": "CircleCollider2D", "fields": {"radius": 0.2}},
            {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic", "gravityScale": 0}}]})" +
           Thing("a", 0, aFields) + Thing("b", 6, bFields) + "]}";
}

class IconTrigger : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        Analytics::EventSender::ResetForTests();
        Platform::AnalyticsClient::Reported().Subscribe(this, &Note);
    }
    void TearDown() override {
        // Unsubscribing comes first, so events sent while the scene unloads are not recorded, and
        // the static event keeps no pointer to a fixture that is about to be destroyed.
        Platform::AnalyticsClient::Reported().Unsubscribe(this, &Note);
        FeedbackFixture::TearDown();
        Analytics::EventSender::ResetForTests();
    }
    void LoadScene(const std::string& aFields, const std::string& bFields = R"("Name": "Swing")") {
        Load(Scene(aFields, bFields));
        Frames(1);
    }

    // Sets the position outright and steps one frame, because contacts change in the physics step
    // and not when the transform is set.
    void MoveTo(const char* id, float x, float y = 0) {
        Object(id).transform().SetPosition({x, y, 0});
        Frames(1);
    }
    bool IconShown(const std::string& thing) { return Object(thing + "Icon").activeInHierarchy(); }
    // Reads the collider's own flag, whereas the icon is judged by its object being active. A
    // trigger that is switched off therefore still has an active object and can hear the end of
    // the interaction.
    bool TriggerOn(const std::string& thing) { return Get<Platform::BoxCollider2D>(thing + "Trigger").enabled(); }
    // "a: icon on, trigger off" for each of the two objects.
    std::string State() {
        std::string s;
        for (const char* t : {"a", "b"}) {
            if (!s.empty()) s += "; ";
            s += std::string(t) + ": icon " + (IconShown(t) ? "on" : "off") + ", trigger " + (TriggerOn(t) ? "on" : "off");
        }
        return s;
    }

    static void Note(void* f, const Platform::AnalyticsEvent& e) { static_cast<IconTrigger*>(f)->reported.push_back(e); }

    std::vector<Platform::AnalyticsEvent> reported;
};

TEST_F(IconTrigger, OnlyTheBirdShowsTheIconAndLeavingHidesIt) {
    LoadScene(R"("Name": "Fountain")");
    EXPECT_EQ(State(), "a: icon off, trigger on; b: icon off, trigger on");
    // The stranger stands inside a's trigger with the same collider and body as the bird, so the
    // missing facade is the one thing that can keep the icon hidden.
    MoveTo("stranger", 0, 1);
    Frames(20);
    EXPECT_FALSE(IconShown("a"));

    MoveTo("bird", 1, 0);
    EXPECT_EQ(State(), "a: icon on, trigger on; b: icon off, trigger on");
    MoveTo("bird", -10, 0);
    // With MoveTo's own frame this is 6 frames, or 0.1 s, after leaving, when the icon must still
    // be there; 5 more make about 0.18 s, by which time it must be gone.
    Frames(5);
    EXPECT_TRUE(IconShown("a")) << "it shrinks first";
    Frames(5);
    EXPECT_EQ(State(), "a: icon off, trigger on; b: icon off, trigger on");
}

TEST_F(IconTrigger, WhileOneObjectPlaysNoTriggerShowsAnIcon) {
    LoadScene(R"("Name": "Fountain")");
    MoveTo("bird", 1, 0);
    Fake("a").Begin();
    // Switched off with the bird inside, a's trigger ends that contact, which hides its icon.
    Frames(10);
    EXPECT_EQ(State(), "a: icon off, trigger off; b: icon off, trigger off");
    MoveTo("bird", 6, 0);
    // The bird spends half a second within b's area, to show that an icon does not come up late
    // while a is still playing.
    Frames(30);
    EXPECT_EQ(State(), "a: icon off, trigger off; b: icon off, trigger off");

    Fake("a").Finish();
    // Both are checked before another frame is stepped, so the triggers must come back on during
    // Finish itself.
    EXPECT_TRUE(TriggerOn("a"));
    EXPECT_TRUE(TriggerOn("b"));
    Frames(1);  // the bird meets b's trigger again at the next physics step
    EXPECT_EQ(State(), "a: icon off, trigger on; b: icon on, trigger on");
}

TEST_F(IconTrigger, AOneTimeObjectsTriggerStaysOffWhileTheOthersComeBack) {
    LoadScene(R"("Name": "Nest Tree", "_isOneTimeInteract": true)");
    MoveTo("bird", 1, 0);
    Fake("a").Begin();
    Frames(30);
    Fake("a").Finish();
    Frames(10);
    EXPECT_EQ(State(), "a: icon off, trigger off; b: icon off, trigger on");

    MoveTo("bird", -10, 0);
    // Leaving and coming back would make a fresh contact if the trigger were on, so a hidden icon
    // is not just due to the bird having been inside all along.
    MoveTo("bird", 0, 0);
    Frames(10);
    EXPECT_FALSE(IconShown("a"));

    // Another object's interaction switches every trigger off and on again, but not a's.
    Fake("b").Begin();
    Fake("b").Finish();
    MoveTo("bird", 6, 0);
    MoveTo("bird", 0.5f, 0);
    Frames(10);
    EXPECT_EQ(State(), "a: icon off, trigger off; b: icon off, trigger on");
}

TEST_F(IconTrigger, ALocationExitSendsNoStageEventsButStillSwitchesTheTriggers) {
    LoadScene(R"("Name": "Exit", "_locationExit": true)");
    Fake("a").Begin();
    EXPECT_EQ(State(), "a: icon off, trigger off; b: icon off, trigger off");
    Fake("a").Finish();
    EXPECT_EQ(State(), "a: icon off, trigger on; b: icon off, trigger on");
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(reported.empty()) << reported.front().name;
}

TEST_F(IconTrigger, EachInteractionIsReportedAsAStageUnderItsName) {
    LoadScene(R"("Name": "Nest Tree")");
    Fake("a").Begin();
    Fake("a").Finish();
    std::vector<std::string> stages;
    for (const auto& e : reported) {
        // Other analytics events may be reported as well and are passed over; just the two stage
        // events and their order matter.
        if (e.name != "stage_start" && e.name != "stage_finish") continue;
        // A missing parameter becomes readable text, so the comparison below fails with a clear
        // message instead of following a null pointer. The expected values also show that the
        // space in "Nest Tree" is reported as an underscore.
        const Platform::AnalyticsValue* name = e.params.Find("stage_name");
        stages.push_back(e.name + " " + (name ? Platform::ToText(*name) : "(no stage_name)"));
    }
    EXPECT_EQ(stages, (std::vector<std::string>{"stage_start Nest_Tree", "stage_finish Nest_Tree"}));
}

// A trigger destroyed while the mediator raises is not switched any more, and once gone it
// has left both of the mediator's events; one whose object went first unsubscribes safely.
TEST_F(IconTrigger, DestroyedTriggersLeaveTheMediator) {
    // Heard before every trigger, since it subscribes before the scene loads.
    struct Destroyer {
        explicit Destroyer(Platform::World& w) : world(w) { InteractiveMediator::InteractStarted.Subscribe(this, &Destroy); }
        // The destroyer is local to the test while the event is static, so it has to take itself
        // off before it goes out of scope.
        ~Destroyer() { InteractiveMediator::InteractStarted.Unsubscribe(this, &Destroy); }
        static void Destroy(void* d) {
            auto* self = static_cast<Destroyer*>(d);
            if (Platform::GameObject* go = self->world.FindBySceneId("bTrigger")) self->world.Destroy(go);
        }
        Platform::World& world;
    } destroyer(world);
    LoadScene(R"("Name": "Fountain")");
    // Three are the two triggers and the destroyer; the destroyer does not listen for the end,
    // which leaves two there.
    ASSERT_EQ(InteractiveMediator::InteractStarted.SubscriberCount(), 3u);
    ASSERT_EQ(InteractiveMediator::InteractEnded.SubscriberCount(), 2u);

    // Taken before the start because the collider is read once more after its object has been
    // marked for destruction. The object goes away in the next frame, and the reference must not
    // be used after that.
    const Platform::BoxCollider2D& bCollider = Get<Platform::BoxCollider2D>("bTrigger");
    Fake("a").Begin();
    EXPECT_FALSE(TriggerOn("a"));
    EXPECT_TRUE(bCollider.enabled()) << "a trigger being destroyed was still switched";
    Frames(1);
    EXPECT_EQ(world.FindBySceneId("bTrigger"), nullptr);
    EXPECT_EQ(InteractiveMediator::InteractStarted.SubscriberCount(), 2u);
    EXPECT_EQ(InteractiveMediator::InteractEnded.SubscriberCount(), 1u);
    Fake("a").Finish();
    EXPECT_TRUE(TriggerOn("a"));

    // The watched object and its trigger go in one frame.
    world.Destroy(&Object("a"));
    Frames(1);
    // The one left is the destroyer, so both triggers have gone from the event.
    EXPECT_EQ(InteractiveMediator::InteractStarted.SubscriberCount(), 1u);
    EXPECT_FALSE(InteractiveMediator::InteractEnded.HasSubscribers());
    // Object b still exists but its trigger does not, so neither its start nor an end raised by
    // hand may reach a destroyed trigger.
    Fake("b").Begin();
    InteractiveMediator::NotifyEnd();
}

}  // namespace

namespace {

TEST_F(IconTrigger, ComingAndGoingAllocatesNothingOnceWarm) {
#if !PIPIT_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "counts allocations through the address sanitiser's hooks";
#else
    // Stops the test on failure, since a count of zero would prove nothing if the counter were not
    // in place.
    ASSERT_TRUE(TestSupport::InstallAllocationCounter());
    LoadScene(R"("Name": "Fountain")");
    auto visit = [&] {
        // Each stay lasts 40 frames, about 0.67 s, which is longer than the icon's scale times, so
        // every visit begins from the same settled state.
        MoveTo("bird", 1, 0);
        Frames(40);
        MoveTo("bird", -10, 0);
        Frames(40);
    };
    // One uncounted visit comes first, so that memory set aside once and then reused does not
    // count against the three that follow.
    visit();
    TestSupport::StartCountingAllocations();
    for (int i = 0; i < 3; ++i) visit();
    EXPECT_EQ(TestSupport::StopCountingAllocations(), 0);
#endif
}

}  // namespace
