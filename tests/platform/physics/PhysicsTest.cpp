/*
 * Checks collisions, trigger contacts, point queries and falling bodies of the physics system, in
 * a world stepped by fixed frames. A logging component writes each contact it hears into one
 * shared list; tests build objects, step, then drain that list sorted and compare it with the
 * expected entries. Cases in a loop end by destroying their objects and emptying the list, so that
 * nothing carries over. Free fall is compared with a bare Box2D world given the same inputs, and
 * scenes given as JSON check loading and error reports.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "TestSupport.h"
#include "platform/Log.h"
#include "platform/ProjectSettings.h"
#include "platform/SceneLoader.h"
#include "platform/TestComponents.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"


using namespace Platform;

namespace {

// One list for all ContactLog components, including those a scene file creates, which no test
// could hand a list to. It outlives each test, so SetUp, Take and Clear empty it.
std::vector<std::string>& Contacts() {
    static std::vector<std::string> log;
    return log;
}

// Writes "self+other" on a contact's beginning and "self-other" on its end, then runs the
// test's handler, if any.
class ContactLog : public Component {
public:
    // Runs after the beginning has been logged, so the entry is there even if the handler destroys
    // one of the two objects.
    std::function<void(ContactLog&, Collider2D&)> onEnter;

protected:
    void OnTriggerEnter2D(Collider2D& other) override {
        Contacts().push_back(gameObject().name() + "+" + other.gameObject().name());
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        Contacts().push_back(gameObject().name() + "-" + other.gameObject().name());
    }
};

using Log = std::vector<std::string>;

// Contacts of one step come in Box2D's order; what a test pins is who heard what.
Log Sorted(Log log) {
    // '+' sorts before '-', so for one pair the beginnings come before the ends, and expected logs
    // are written in that order: "a+bird", "a-bird", "b+bird".
    std::sort(log.begin(), log.end());
    return log;
}

// Every end a receiver hears follows its beginning.
bool EndsFollowBeginnings(const Log& log) {
    // For each "x-y" it looks for "x+y" among the earlier entries: {"a+bird", "a-bird"} passes,
    // {"a-bird", "a+bird"} fails at the first entry. It needs the log in the order heard, because
    // sorting would put beginnings first whatever happened. One beginning is enough for several
    // ends of the same pair.
    for (std::size_t i = 0; i < log.size(); ++i) {
        std::string enter = log[i];
        // The first dash is taken as the sign, so object names in these tests must not contain
        // one.
        auto sign = enter.find('-');
        if (sign == std::string::npos) continue;
        enter[sign] = '+';
        if (std::find(log.begin(), log.begin() + static_cast<long>(i), enter) == log.begin() + static_cast<long>(i))
            return false;
    }
    return true;
}

// A collider and, unless `body` is empty, a weightless rigid body of that type.
struct Rig {
    // Goes only into the trace of a failing case; the objects get their names from the test.
    const char* name;
    std::optional<RigidbodyType2D> body;
    bool trigger;
    bool circle;
};

// Holds one world per test and the helpers to fill it. The usual round is Make, then Equip or
// AddCollider, Frame to let contacts arise, Take to read them, and Clear before the next case.
class PhysicsTest : public ::testing::Test {
public:
    void SetUp() override {
        TestTypes::Register();
        // The name under which a scene file can ask for the logging component, as the scene test
        // at the end does.
        TestTypes::RegisterOnce<ContactLog>("Tests.ContactLog");
        Time::Reset();
        Contacts().clear();
    }

    void Frame() { TestSupport::StepFrame(world); }
    void Frames(int n) { TestSupport::StepFrames(world, n); }
    // Hands out what was heard since the last call and empties the list, so each check covers only
    // the steps between two calls.
    Log Take() {
        Log out = Contacts();
        Contacts().clear();
        return Sorted(out);
    }
    void Clear() {
        // Destroy only marks an object, so the list being walked does not change until the flush.
        for (const auto& o : world.objects()) world.Destroy(o.get());
        world.FlushDestroyed();
        // Must come after the flush: objects destroyed while touching still report ends to the
        // survivors, and those would show up in the next case.
        Contacts().clear();
    }

    // Objects made here listen to contacts. A test that wants a silent one creates it from the
    // world directly.
    GameObject* Make(const std::string& name, Vector2 at) {
        GameObject* go = world.CreateGameObject(name);
        go->transform().SetPosition({at.x, at.y, 0});
        go->AddComponent<ContactLog>();
        return go;
    }
    // A bird moved by its transform carries a weightless kinematic body, so zones meet it.
    static GameObject* Flying(GameObject* go) {
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Kinematic);
        rb->SetGravityScale(0);
        return go;
    }
    template <class C>
    C* AddCollider(GameObject* go, bool trigger) {
        // Returns the collider so that the caller can set its size or radius in the same
        // statement.
        C* c = go->AddComponent<C>();
        c->SetTrigger(trigger);
        return c;
    }
    void Equip(GameObject* go, const Rig& rig);

    World world;
};

// Runs each kind of moving bird against each kind of trigger zone, through going in, resting
// inside and leaving. A transform written to a sleeping body must still reach Box2D and produce
// the contact at the next step.
TEST_F(PhysicsTest, TransformMovedBirdMeetsStaticZoneEvenAfterSleeping) {
    // The bird is moved only by setting its transform; it rests long enough for Box2D to
    // put a body to sleep, before going in and after.
    const Rig birds[] = {
        {"kinematic body, solid circle", RigidbodyType2D::Kinematic, false, true},
        {"kinematic body, trigger box", RigidbodyType2D::Kinematic, true, false},
        {"weightless dynamic body, solid box", RigidbodyType2D::Dynamic, false, false},
    };
    const Rig zones[] = {
        {"plain trigger", std::nullopt, true, false},
        {"static body trigger", RigidbodyType2D::Static, true, false},
        {"kinematic body trigger", RigidbodyType2D::Kinematic, true, true},
        {"weightless dynamic body trigger", RigidbodyType2D::Dynamic, true, false},
    };
    for (const Rig& b : birds)
        for (const Rig& z : zones) {
            SCOPED_TRACE(std::string(b.name) + " in " + z.name);
            GameObject* bird = world.CreateGameObject("bird");
            GameObject* zone = world.CreateGameObject("zone");
            bird->transform().SetPosition({-5, 0, 0});
            bird->AddComponent<ContactLog>();
            zone->AddComponent<ContactLog>();
            Equip(bird, b);
            Equip(zone, z);
            // Steps only the physics, not the whole world, at 60 steps a second.
            auto frames = [&](int n) {
                for (int i = 0; i < n; ++i) {
                    Time::BeginFrame(1.0 / 60);
                    world.Service<PhysicsSystem>().Step(Time::deltaTime());
                }
            };
            // 1.5 s without motion, well past the half second after which Box2D lets a body sleep.
            frames(90);
            EXPECT_EQ(Take(), Log{});
            // A jump from 5 units away straight to the inside: the contact must come from the
            // overlap after the move, not from a path swept on the way.
            bird->transform().SetPosition({0.2f, 0.1f, 0});
            frames(1);
            EXPECT_EQ(Take(), (Log{"bird+zone", "zone+bird"}));
            frames(90);
            // A small move that stays inside, after the body has had time to fall asleep again; it
            // must neither end nor repeat the contact.
            bird->transform().SetPosition({0.3f, 0.1f, 0});
            frames(90);
            EXPECT_EQ(Take(), Log{}) << "resting inside reports nothing";
            // The pair still counts as touching although nothing was reported, so the silence does
            // not come from a lost contact.
            EXPECT_EQ(world.Service<PhysicsSystem>().touchingTriggerPairs(), 1);
            bird->transform().SetPosition({5, 0, 0});
            frames(1);
            EXPECT_EQ(Take(), (Log{"bird-zone", "zone-bird"}));
            // Compared exactly, because the step must not write back a position that differs from
            // the one that was set.
            EXPECT_EQ(bird->transform().position().x, 5) << "a weightless body stays where it was put";
            Clear();
        }
}

void PhysicsTest::Equip(GameObject* go, const Rig& rig) {
    if (rig.body) {
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(*rig.body);
        // Without this a dynamic body would fall out of the zone during the long rests.
        rb->SetGravityScale(0);
    }
    // Both branches need the same pointer type for the conditional, hence the casts to the common
    // base.
    Collider2D* c = rig.circle ? static_cast<Collider2D*>(go->AddComponent<CircleCollider2D>())
                               : static_cast<Collider2D*>(go->AddComponent<BoxCollider2D>());
    c->SetTrigger(rig.trigger);
}

TEST_F(PhysicsTest, AContactNeedsASideThatMoves) {
    // Zones that only stand in the scene never meet each other or the scenery: a zone that
    // reacts to anything (or destroys what it touches) must not act on its neighbours.
    struct Case {
        Rig a, b;
        bool meet;
    };
    // Two things are needed for a meeting: at least one trigger, and at least one side with a
    // kinematic or dynamic body. The last case has a moving body but two solids, so it reports
    // nothing; a static body counts the same as no body at all.
    const Case cases[] = {
        {{"plain trigger", std::nullopt, true, false}, {"plain trigger", std::nullopt, true, true}, false},
        {{"plain trigger", std::nullopt, true, false}, {"plain solid", std::nullopt, false, false}, false},
        {{"static body trigger", RigidbodyType2D::Static, true, false}, {"plain trigger", std::nullopt, true, true}, false},
        {{"static body trigger", RigidbodyType2D::Static, true, false}, {"static body solid", RigidbodyType2D::Static, false, true}, false},
        {{"kinematic body trigger", RigidbodyType2D::Kinematic, true, false}, {"plain trigger", std::nullopt, true, true}, true},
        {{"kinematic body solid", RigidbodyType2D::Kinematic, false, true}, {"plain trigger", std::nullopt, true, false}, true},
        {{"kinematic body trigger", RigidbodyType2D::Kinematic, true, true}, {"plain solid", std::nullopt, false, false}, true},
        {{"kinematic body trigger", RigidbodyType2D::Kinematic, true, true}, {"kinematic body solid", RigidbodyType2D::Kinematic, false, false}, true},
        {{"weightless dynamic body solid", RigidbodyType2D::Dynamic, false, false}, {"static body trigger", RigidbodyType2D::Static, true, true}, true},
        {{"kinematic body solid", RigidbodyType2D::Kinematic, false, true}, {"plain solid", std::nullopt, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a.name) + " with " + c.b.name);
        GameObject* a = Make("a", {0, 0});
        // Close enough for the default shapes to overlap from the start, so only the kinds of the
        // two decide.
        GameObject* b = Make("b", {0.3f, 0});
        Equip(a, c.a);
        Equip(b, c.b);
        // A second frame would bring out a contact that comes late or is told twice.
        Frames(2);
        EXPECT_EQ(Take(), (c.meet ? Log{"a+b", "b+a"} : Log{}));
        Clear();
    }

    // What moves can change while the two overlap: the contact follows at the next step.
    struct Change {
        const char* name;
        std::function<void(Rigidbody2D&)> act;
        bool meetAfter;
    };
    // The zone has no body, so the bird's is the only thing that moves. Taking it away in any
    // manner must end the contact, while going from kinematic to dynamic keeps a moving side and
    // must report nothing.
    const Change changes[] = {
        {"the body turns static", [](Rigidbody2D& rb) { rb.SetBodyType(RigidbodyType2D::Static); }, false},
        {"the body is switched off", [](Rigidbody2D& rb) { rb.SetEnabled(false); }, false},
        {"the body is destroyed", [](Rigidbody2D& rb) { rb.gameObject().world().Destroy(&rb); }, false},
        {"the body turns dynamic", [](Rigidbody2D& rb) { rb.SetBodyType(RigidbodyType2D::Dynamic); }, true},
    };
    for (const Change& c : changes) {
        for (bool trigger : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (trigger ? ", a trigger on it" : ", a solid collider on it"));
            GameObject* bird = Make("bird", {0, 0});
            Equip(bird, {"", RigidbodyType2D::Kinematic, trigger, true});
            GameObject* zone = Make("zone", {0.3f, 0});
            Equip(zone, {"", std::nullopt, true, false});
            Frame();
            ASSERT_EQ(Take(), (Log{"bird+zone", "zone+bird"}));
            c.act(*bird->GetComponent<Rigidbody2D>());
            // Two frames, because a component destroyed through the world goes only when the
            // destruction takes effect.
            Frames(2);
            EXPECT_EQ(Take(), (c.meetAfter ? Log{} : Log{"bird-zone", "zone-bird"}));
            Clear();
        }
    }
    // And back: a standing collider that gets a moving body meets what it stands in.
    GameObject* bird = Make("bird", {0, 0});
    Equip(bird, {"", RigidbodyType2D::Static, true, true});
    GameObject* zone = Make("zone", {0.3f, 0});
    Equip(zone, {"", std::nullopt, true, false});
    Frames(2);
    // Static body against a bare trigger: they overlap but neither side moves.
    EXPECT_EQ(Take(), Log{});
    // Only the body type changes, not the position, and that alone must make the standing overlap
    // count.
    bird->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Frame();
    EXPECT_EQ(Take(), (Log{"bird+zone", "zone+bird"}));
}

// Each case ends a contact in its own way and checks who hears the end straight away, that nothing
// follows while it is off, and, where it can be undone, that the contact begins again at the next
// step.
TEST_F(PhysicsTest, SwitchingOffEndsTheContactAtOnceAndOnAgainBeginsIt) {
    struct Case {
        const char* name;
        std::function<void(PhysicsTest&, GameObject* bird, GameObject* zone)> off;
        Log atOnce;  // reported inside the switch, before any step
        std::function<void(PhysicsTest&, GameObject* bird, GameObject* zone)> on;  // null: gone for good
    };
    auto colliderOf = [](GameObject* go) { return go->GetComponent<Collider2D>(); };
    // Switching off or destroying just a collider leaves both objects alive, so both hear the end.
    // An object that is itself deactivated, destroyed or unloaded hears nothing, and only the
    // other side reports.
    const Case cases[] = {
        {"the zone's collider switched off", [&](PhysicsTest&, GameObject*, GameObject* z) { colliderOf(z)->SetEnabled(false); },
         {"bird-zone", "zone-bird"}, [&](PhysicsTest&, GameObject*, GameObject* z) { colliderOf(z)->SetEnabled(true); }},
        {"the bird's collider switched off", [&](PhysicsTest&, GameObject* b, GameObject*) { colliderOf(b)->SetEnabled(false); },
         {"bird-zone", "zone-bird"}, [&](PhysicsTest&, GameObject* b, GameObject*) { colliderOf(b)->SetEnabled(true); }},
        {"the zone deactivated: only the bird hears", [](PhysicsTest&, GameObject*, GameObject* z) { z->SetActive(false); },
         {"bird-zone"}, [](PhysicsTest&, GameObject*, GameObject* z) { z->SetActive(true); }},
        {"the bird's parent deactivated", [](PhysicsTest&, GameObject* b, GameObject*) { b->transform().parent()->gameObject().SetActive(false); },
         {"zone-bird"}, [](PhysicsTest&, GameObject* b, GameObject*) { b->transform().parent()->gameObject().SetActive(true); }},
        {"the zone destroyed (at the end of the frame)",
         [](PhysicsTest& t, GameObject*, GameObject* z) {
             // Destroy by itself changes nothing yet, so the list must still be empty; the end is
             // told during the flush.
             t.world.Destroy(z);
             EXPECT_EQ(t.Take(), Log{}) << "not before the destruction takes effect";
             t.world.FlushDestroyed();
         },
         {"bird-zone"}, nullptr},
        {"the bird's collider component destroyed",
         [&](PhysicsTest& t, GameObject* b, GameObject*) {
             t.world.Destroy(colliderOf(b));
             t.world.FlushDestroyed();
         },
         {"bird-zone", "zone-bird"}, nullptr},
        {"the bird's scene unloaded while the zone survives",
         [](PhysicsTest& t, GameObject*, GameObject* z) {
             // Keeps the zone out of the unloading, so that one side is left to hear the end.
             t.world.DontDestroyOnLoad(z);
             t.world.UnloadScenes();
         },
         {"zone-bird"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A parent for the bird, so that one case can switch the bird off from above without
        // touching the bird itself.
        GameObject* nest = world.CreateGameObject("nest");
        GameObject* bird = Flying(Make("bird", {0, 0}));
        bird->transform().SetParent(&nest->transform());
        AddCollider<CircleCollider2D>(bird, false);
        GameObject* zone = Make("zone", {0.5f, 0});
        AddCollider<BoxCollider2D>(zone, true);
        Frame();
        ASSERT_EQ(Take(), (Log{"bird+zone", "zone+bird"}));
        c.off(*this, bird, zone);
        // No frame lies between the switch and this check: the end must come from the switch, not
        // from a later step.
        EXPECT_EQ(Take(), c.atOnce);
        Frames(2);
        EXPECT_EQ(Take(), Log{}) << "nothing more while off";
        // Cases that destroy something have no way back and stop here.
        if (c.on) {
            c.on(*this, bird, zone);
            EXPECT_EQ(Take(), Log{}) << "a beginning waits for the step";
            // Nothing has moved since, so the beginning must come from the colliders being on
            // again, not from a new position.
            Frame();
            EXPECT_EQ(Take(), (Log{"bird+zone", "zone+bird"}));
        }
        Clear();
    }
}

TEST_F(PhysicsTest, ChangesThatKeepTheShapesOverlappingReportNothing) {
    // Shapes are rebuilt when the placement's scale changes; the rebuild must not look like
    // leaving and coming back (a trigger object that grows while the bird is inside).
    struct Case {
        const char* name;
        std::function<void(GameObject* bird, GameObject* zone)> change;
    };
    // Every change alters shape, body or kind while the two go on overlapping. A rebuild that
    // dropped the old contact would show as an end followed by a beginning.
    const Case cases[] = {
        {"the zone grows", [](GameObject*, GameObject* z) { z->transform().SetLocalScale({1.5f, 1.5f, 1}); }},
        {"the bird is mirrored", [](GameObject* b, GameObject*) { b->transform().SetLocalEulerAngles({0, 180, 0}); }},
        {"the zone turns", [](GameObject*, GameObject* z) { z->transform().Rotate({0, 0, 30}); }},
        {"the zone's size changes", [](GameObject*, GameObject* z) { z->GetComponent<BoxCollider2D>()->SetSize({2, 3}); }},
        {"the bird's body turns dynamic", [](GameObject* b, GameObject*) { b->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic); }},
        {"the zone's kinematic body is switched off",
         [](GameObject*, GameObject* z) {
             // Builds the body inside the change, so the collider passes from no body to a
             // kinematic one and back. The zone turns solid as well, and contact then rests on the
             // bird being both a trigger and the side that moves.
             auto* rb = z->AddComponent<Rigidbody2D>();
             rb->SetBodyType(RigidbodyType2D::Kinematic);
             z->GetComponent<Collider2D>()->SetTrigger(false);
             ASSERT_EQ(z->GetComponent<Collider2D>()->attachedRigidbody(), rb);
             rb->SetEnabled(false);
         }},
        {"the zone becomes solid", [](GameObject*, GameObject* z) { z->GetComponent<Collider2D>()->SetTrigger(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* bird = Flying(Make("bird", {0, 0}));
        // The bird is a trigger itself, so the pair still has one when a case makes the zone
        // solid.
        AddCollider<CircleCollider2D>(bird, true);
        GameObject* zone = Make("zone", {0.3f, 0});
        AddCollider<BoxCollider2D>(zone, true);
        Frame();
        ASSERT_EQ(Take(), (Log{"bird+zone", "zone+bird"}));
        c.change(bird, zone);
        // Enough frames for an end and a new beginning to arrive one after the other, if the
        // rebuild caused them.
        Frames(3);
        EXPECT_EQ(Take(), Log{});
        // Leaving must give exactly one end on each side, which shows that the contact was kept
        // through the change and not silently lost.
        bird->transform().SetPosition({20, 0, 0});
        Frame();
        EXPECT_EQ(Take(), (Log{"bird-zone", "zone-bird"}));
        Clear();
    }
}

TEST_F(PhysicsTest, HandlersThatDestroyOrSwitchThingsOffAreSafe) {
    // The bird enters two zones in one step; zone a's handler changes the world while the
    // other contact is still to be told. Only the zones listen.
    struct Case {
        const char* name;
        std::function<void(PhysicsTest&, ContactLog& self, Collider2D& other)> act;
        Log expected;  // the whole story, up to the bird flying away
    };
    // Zone b hears its beginning and its end even if a's handler has already switched off or
    // destroyed the bird. So a contact found in the step is still told to its receivers, and no
    // beginning is left without an end unless the receiver itself is dying.
    const Case cases[] = {
        {"switches the bird's collider off", [](PhysicsTest&, ContactLog&, Collider2D& other) { other.SetEnabled(false); },
         {"a+bird", "a-bird", "b+bird", "b-bird"}},
        {"switches its own collider off",
         [](PhysicsTest&, ContactLog& self, Collider2D&) { self.GetComponent<Collider2D>()->SetEnabled(false); },
         {"a+bird", "a-bird", "b+bird", "b-bird"}},
        {"destroys the bird", [](PhysicsTest& t, ContactLog&, Collider2D& other) { t.world.Destroy(&other.gameObject()); },
         {"a+bird", "a-bird", "b+bird", "b-bird"}},
        {"deactivates the bird", [](PhysicsTest&, ContactLog&, Collider2D& other) { other.gameObject().SetActive(false); },
         {"a+bird", "a-bird", "b+bird", "b-bird"}},
        {"destroys itself: a dying object hears no end",
         [](PhysicsTest& t, ContactLog& self, Collider2D&) { t.world.Destroy(&self.gameObject()); },
         {"a+bird", "b+bird", "b-bird"}},
        {"destroys the bird's collider and makes a new one",
         [](PhysicsTest& t, ContactLog&, Collider2D& other) {
             // The object is fetched first, while the collider is surely still there to ask.
             GameObject& bird = other.gameObject();
             // The old collider lives on until the end of the frame and the new one touches both
             // zones too. Each zone therefore hears two beginnings and two ends, which look alike
             // because the log holds only object names.
             t.world.Destroy(&other);
             bird.AddComponent<BoxCollider2D>();
         },
         {"a+bird", "a+bird", "a-bird", "a-bird", "b+bird", "b+bird", "b-bird", "b-bird"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The inner edges of the zones lie at -0.6 + 0.25 = -0.35 and 0.6 - 0.25 = 0.35, so the
        // bird placed at 0 reaches both in the same step.
        GameObject* a = Make("a", {-0.6f, 0});
        AddCollider<BoxCollider2D>(a, true)->SetSize({0.5f, 0.5f});
        GameObject* b = Make("b", {0.6f, 0});
        AddCollider<CircleCollider2D>(b, true)->SetRadius(0.25f);
        // Made without a ContactLog, so only the zones write to the log.
        GameObject* bird = Flying(world.CreateGameObject("bird"));
        bird->transform().SetPosition({-10, 0, 0});
        AddCollider<CircleCollider2D>(bird, false);
        // Lets the bodies and shapes come into being while the bird is far away, so that the move
        // below is the only cause of contact.
        Frame();
        // Keeps the handler to one run. The case that adds a collider would otherwise add another
        // one each time the new collider begins a contact.
        bool once = false;
        // Captures this loop's locals by reference, which holds because Clear destroys the zone
        // before they go out of scope.
        a->GetComponent<ContactLog>()->onEnter = [&](ContactLog& self, Collider2D& other) {
            if (once) return;
            once = true;
            c.act(*this, self, other);
        };
        bird->transform().SetPosition({0, 0, 0});
        Frames(2);
        // In the case that destroys the bird there is nothing left to fly away, and its ends have
        // been told already.
        if (GameObject* still = world.Find("bird")) {
            still->transform().SetPosition({10, 0, 0});
            Frame();
        }
        // Must run before Take, which sorts the log and empties it.
        EXPECT_TRUE(EndsFollowBeginnings(Contacts())) << ::testing::PrintToString(Contacts());
        EXPECT_EQ(Take(), c.expected);
        Clear();
    }
}

TEST_F(PhysicsTest, PointQueryTestsTheShapeOnTheMaskedLayers) {
    TestSupport::TempContent content;  // layers Default, Blocking, Player
    // Bit n of a mask stands for layer n, so this selects layer 1 alone and the next one layers 0
    // and 1.
    const LayerMask blocking{1u << 1};
    const LayerMask both{(1u << 0) | (1u << 1)};
    GameObject* wall = Make("wall", {0, 0});
    wall->SetLayer(1);
    AddCollider<BoxCollider2D>(wall, false)->SetSize({2, 2});
    GameObject* ball = Make("ball", {5, 0});
    // Stays on layer 0, unlike the other shapes, so the mask alone decides whether it is found.
    AddCollider<CircleCollider2D>(ball, false)->SetRadius(1);
    GameObject* diamond = Make("diamond", {0, 5});
    diamond->SetLayer(1);
    // Turned by 45 degrees, a box of side 2 reaches 1.41 from its centre along the axes. A point
    // 1.3 above the centre is inside, while (0.9, 0.9) from it is outside although the upright box
    // around the shape covers it.
    diamond->transform().SetLocalEulerAngles({0, 0, 45});
    AddCollider<BoxCollider2D>(diamond, false)->SetSize({2, 2});
    GameObject* zone = Make("zone", {-5, 0});
    zone->SetLayer(1);
    AddCollider<BoxCollider2D>(zone, true);
    GameObject* wide = Make("wide", {0, -5});
    wide->SetLayer(1);
    wide->transform().SetLocalScale({3, 1, 1});
    auto* wideBox = AddCollider<BoxCollider2D>(wide, false);
    // The scale of 3 applies to the offset too, which puts the centre at 1.5; a box one unit wide
    // then spans x from 0 to 3 and holds the point at 2.9. With the offset left unscaled it would
    // end at 2.
    wideBox->SetOffset({0.5f, 0});
    GameObject* star = Make("star", {10, 0});
    star->SetLayer(1);
    // A star with four notches. Box2D polygons are convex, so a shape like this cannot be one
    // fixture. The point (0.9, 0.9) from its centre lies in a notch but inside the hull, whose
    // edge runs where x + y = 2.
    AddCollider<PolygonCollider2D>(star, false)->SetPoints({{0, 2}, {0.5f, 0.5f}, {2, 0}, {0.5f, -0.5f}, {0, -2}, {-0.5f, -0.5f}, {-2, 0}, {-0.5f, 0.5f}});

    struct Case {
        const char* name;
        Vector2 point;
        LayerMask mask;
        const char* expected;  // null: nothing
    };
    const Case cases[] = {
        {"inside a blocking box", {0.9f, -0.9f}, blocking, "wall"},
        {"just outside it", {1.05f, 0}, blocking, nullptr},
        {"a circle on a masked-out layer", {5, 0}, blocking, nullptr},
        {"the same circle with its layer in the mask", {5, 0}, both, "ball"},
        {"inside the circle's box, outside the circle", {5.8f, 0.8f}, both, nullptr},
        {"inside the turned box's box, outside the turned box", {0.9f, 5.9f}, blocking, nullptr},
        {"inside the turned box", {0, 6.3f}, blocking, "diamond"},
        {"a trigger counts", {-5, 0.4f}, blocking, "zone"},
        {"scaled and offset: the offset scales too", {2.9f, -5}, blocking, "wide"},
        {"left of the scaled box", {-1.1f, -5}, blocking, nullptr},
        {"in a point of a concave polygon", {10, 1.8f}, blocking, "star"},
        {"between two points of it, inside their hull", {10.9f, 0.9f}, blocking, nullptr},
        {"an empty mask", {0, 0}, LayerMask{}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No frame has run since the objects were made, so the query itself must bring the shapes
        // up to date.
        Collider2D* hit = world.Service<PhysicsSystem>().OverlapPoint(c.point, c.mask);
        // The message is built only if the check fails, that is when there is a hit to take the
        // name from.
        if (!c.expected)
            EXPECT_EQ(hit, nullptr) << hit->gameObject().name();
        else
            EXPECT_TRUE(hit && hit->gameObject().name() == c.expected);
    }

    // Moved or switched off this frame, before any step.
    wall->transform().SetPosition({0, 20, 0});
    EXPECT_EQ(world.Service<PhysicsSystem>().OverlapPoint({0, 0}, blocking), nullptr);
    // The same wall is found at its new place, which shows that it was moved and not merely
    // dropped.
    EXPECT_EQ(world.Service<PhysicsSystem>().OverlapPoint({0, 20.5f}, blocking), wall->GetComponent<Collider2D>());
    wall->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(world.Service<PhysicsSystem>().OverlapPoint({0, 20.5f}, blocking), nullptr);

    // Moved only through its parents after a query synced it: a sync skipped as unmoved
    // would keep it where it was.
    GameObject* top = Make("top", {30, 0});
    GameObject* mid = Make("mid", {0, 0});
    // False keeps the local values, so mid and leaf take on the parent's position and stand at x =
    // 30.
    mid->transform().SetParent(&top->transform(), false);
    GameObject* leaf = Make("leaf", {0, 0});
    leaf->SetLayer(1);
    leaf->transform().SetParent(&mid->transform(), false);
    auto* leafBox = AddCollider<BoxCollider2D>(leaf, false);
    PhysicsSystem& physics = world.Service<PhysicsSystem>();
    // This first query syncs the leaf at its old place and so sets up the check that follows.
    EXPECT_EQ(physics.OverlapPoint({30, 0}, blocking), leafBox);
    // The leaf's own local values do not change here; only its place in the world does.
    top->transform().SetPosition({40, 0, 0});
    EXPECT_EQ(physics.OverlapPoint({30, 0}, blocking), nullptr);
    EXPECT_EQ(physics.OverlapPoint({40, 0}, blocking), leafBox);
    mid->transform().SetLocalScale({4, 1, 1});
    // 1.5 from the centre, inside only because the parent's scale has widened the leaf's box to 2
    // on either side.
    EXPECT_EQ(physics.OverlapPoint({41.5f, 0}, blocking), leafBox);
    // Steps once, then moves the topmost object again: the step must not leave the leaf marked as
    // up to date for good.
    Frame();
    top->transform().SetPosition({50, 0, 0});
    EXPECT_EQ(physics.OverlapPoint({51.5f, 0}, blocking), leafBox);
}

// Runs the same fall through the components and through a bare Box2D world and compares mass,
// velocity, position and angle, then checks the velocity against the formula as well.
TEST_F(PhysicsTest, AFallingBodyMovesAsBox2DSays) {
    struct Case {
        const char* name;
        float gravityScale;
        Vector2 impulse;
        float degreesPerSecond;
        int restFrames;  // weightless and untouched first, long enough to fall asleep
    };
    const Case cases[] = {
        {"full gravity and a push down", 1, {0, -2}, 0, 0},
        {"no gravity, only the push", 0, {0, -2}, 0, 0},
        {"half gravity, sideways, spinning", 0.5f, {1.5f, 0}, 90, 0},
        {"asleep, then gravity alone", 1, {0, 0}, 0, 90},
        {"asleep, then gravity and a push down", 1, {0, -2}, 0, 90},
    };
    constexpr int Steps = 45;
    constexpr float Dt = 1.0f / 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* apple = world.CreateGameObject("apple");
        apple->transform().SetPosition({1, 4, 0});
        auto* shape = apple->AddComponent<CircleCollider2D>();
        shape->SetRadius(0.25f);
        auto* rb = apple->AddComponent<Rigidbody2D>();
        if (c.restFrames > 0) {
            // Without weight and motion the body falls asleep, as the assertion confirms. The
            // reference world is created only later, so both start their fall from the same place
            // at the same moment.
            rb->SetGravityScale(0);
            for (int i = 0; i < c.restFrames; ++i) world.Service<PhysicsSystem>().Step(Dt);
            ASSERT_FALSE(rb->isAwake());
        }
        // In the case with gravity alone this is the only call that can wake the body: no impulse
        // is given and the spin is zero.
        rb->SetGravityScale(c.gravityScale);
        // A zero impulse is left out, since it would wake the body and hide whether the change of
        // gravity does.
        if (c.impulse.x != 0 || c.impulse.y != 0) rb->AddImpulse(c.impulse);  // an impulse wakes a body
        rb->SetAngularVelocity(c.degreesPerSecond);

        b2World plain({0, -9.81f});
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {1, 4};
        def.gravityScale = c.gravityScale;
        b2Body* body = plain.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.25f;
        b2FixtureDef fd;
        fd.shape = &circle;
        // These values have to match what the collider uses by default, or the masses and with
        // them the effect of the impulse would differ.
        fd.density = 1;
        fd.friction = 0.2f;
        body->CreateFixture(&fd);
        body->ApplyLinearImpulseToCenter({c.impulse.x, c.impulse.y}, true);
        // The component takes degrees per second, Box2D radians.
        body->SetAngularVelocity(c.degreesPerSecond * Deg2Rad);

        float lastY = apple->transform().position().y;
        for (int i = 0; i < Steps; ++i) {
            world.Service<PhysicsSystem>().Step(Dt);
            // 8 velocity and 3 position iterations.
            plain.Step(Dt, 8, 3);
            // Checks that the fall starts with the very first step and never pauses, as it would
            // if the body stayed asleep for a while. The case pushed sideways is left out.
            if (c.impulse.y < 0 || c.restFrames > 0) {
                EXPECT_LT(apple->transform().position().y, lastY) << "step " << i;
            }
            lastY = apple->transform().position().y;
        }
        EXPECT_NEAR(rb->mass(), body->GetMass(), 1e-6f);
        EXPECT_NEAR(rb->velocity().x, body->GetLinearVelocity().x, 1e-4f);
        EXPECT_NEAR(rb->velocity().y, body->GetLinearVelocity().y, 1e-4f);
        EXPECT_NEAR(apple->transform().position().x, body->GetPosition().x, 1e-4f);
        EXPECT_NEAR(apple->transform().position().y, body->GetPosition().y, 1e-4f);
        // Euler angles are compared in the range from 0 to 360, so the angle from Box2D is brought
        // there too. At 90 degrees a second, 0.75 s give 67.5.
        EXPECT_NEAR(apple->transform().eulerAngles().z, std::fmod(body->GetAngle() * Rad2Deg + 360, 360), 1e-2f);
        // v = impulse / m + g * scale * t, up to Box2D's order of integration.
        const float t = Steps * Dt;
        // With the circle's mass of 0.196, a push of -2 gives -10.19 and 0.75 s of full gravity
        // another -7.36, together -17.54.
        EXPECT_NEAR(rb->velocity().y, c.impulse.y / body->GetMass() - 9.81f * c.gravityScale * t, 1e-3f);
        world.Destroy(apple);
        world.FlushDestroyed();
    }
}

TEST_F(PhysicsTest, DisabledComponentsStillHearContacts) {
    // So a component kept off until something touches it can switch itself on.
    GameObject* zone = Make("zone", {0, 0});
    AddCollider<BoxCollider2D>(zone, true);
    // Switches off the listening component, not the collider, so contacts still arise and the
    // question is only whether it hears them.
    zone->GetComponent<ContactLog>()->SetEnabled(false);
    // Has no ContactLog, so the zone's entry is the only one expected.
    GameObject* bird = Flying(world.CreateGameObject("bird"));
    AddCollider<CircleCollider2D>(bird, false);
    Frame();
    EXPECT_EQ(Take(), Log{"zone+bird"});
}

TEST_F(PhysicsTest, SteadyFramesDoNotAllocate) {
#if !PIPIT_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "counts allocations through the address sanitiser's hooks";
#else
    const bool installed = TestSupport::InstallAllocationCounter();
    ASSERT_TRUE(installed);
    // A bird flying to and fro through a growing zone and a star, over balls bouncing on a floor:
    // contacts begin and end, shapes are rebuilt, bodies written back, every frame.
    GameObject* floor = Make("floor", {0, -3});
    AddCollider<BoxCollider2D>(floor, false)->SetSize({20, 1});
    for (int i = 0; i < 6; ++i) {
        GameObject* ball = Make("ball", {static_cast<float>(i) - 3, 2});
        AddCollider<CircleCollider2D>(ball, false)->SetRadius(0.3f);
        ball->AddComponent<Rigidbody2D>();
        ball->GetComponent<Collider2D>()->SetTrigger(false);
    }
    GameObject* zone = Make("zone", {-1, 0});
    AddCollider<BoxCollider2D>(zone, true);
    GameObject* star = Make("star", {1.5f, 0});
    AddCollider<PolygonCollider2D>(star, true)->SetPoints({{0, 1}, {0.3f, 0.3f}, {1, 0}, {0.3f, -0.3f}, {0, -1}, {-0.3f, -0.3f}, {-1, 0}, {-0.3f, 0.3f}});
    GameObject* bird = Flying(Make("bird", {-4, 0}));
    AddCollider<CircleCollider2D>(bird, false);
    // One frame of the scene: the bird swings between -4 and 4 while the zone's width goes from
    // 0.7 to 1.3 of its size, which forces a rebuild. The point query is included because it syncs
    // shapes as well.
    auto fly = [&](int frame) {
        bird->transform().SetPosition({4 * std::sin(static_cast<float>(frame) * 0.1f), 0, 0});
        zone->transform().SetLocalScale({1 + 0.3f * std::sin(static_cast<float>(frame) * 0.2f), 1, 1});
        Frame();
        world.Service<PhysicsSystem>().OverlapPoint({1.5f, 0.5f}, LayerMask{1});
    };
    // Warm-up: buffers inside the physics and the contact log itself grow to the size they need
    // before anything is counted.
    for (int i = 0; i < 240; ++i) fly(i);
    // Empties the log but keeps its storage, so that writing entries in the counted part need not
    // grow it.
    Take();
    TestSupport::StartCountingAllocations();
    // 126 frames at 0.1 radians each are two full swings of the bird, so it passes through the
    // zone and the star several times.
    for (int i = 0; i < 126; ++i) fly(i);
    // Stops before Take, which copies the log and so allocates.
    const int allocations = TestSupport::StopCountingAllocations();
    Log seen = Take();
    EXPECT_EQ(allocations, 0);
    // Without contacts the zero above would prove little.
    EXPECT_GT(seen.size(), 8u) << "the bird went in and out";
#endif
}

TEST_F(PhysicsTest, BrokenShapesInASceneAreSafeAndReported) {
    // Content mistakes: each shape is kept as far as it goes (or as a speck), steps and point
    // queries go on, and a polygon that is no polygon is named once in the developer log,
    // with its object and field, however often it is rebuilt.
    struct Case {
        const char* name;
        const char* component;
        bool logged;
    };
    // The flag says whether a line in the log is expected. Only polygons can have points that make
    // no shape; boxes and circles with zero or negative sizes are accepted without a word.
    const Case cases[] = {
        {"two points", R"({"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 0]], "isTrigger": true}})", true},
        {"no points", R"({"type": "PolygonCollider2D", "fields": {"points": [], "isTrigger": true}})", true},
        {"edges that cross", R"({"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 1], [1, 0], [0, 1]], "isTrigger": true}})", true},
        {"every point the same", R"({"type": "PolygonCollider2D", "fields": {"points": [[0.2, 0.2], [0.2, 0.2], [0.2, 0.2]], "isTrigger": true}})", true},
        {"points on a line", R"({"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [0.5, 0], [1, 0]], "isTrigger": true}})", true},
        {"a box turned inside out", R"({"type": "BoxCollider2D", "fields": {"size": [-2, -1], "isTrigger": true}})", false},
        {"a flat box", R"({"type": "BoxCollider2D", "fields": {"size": [3, 0], "isTrigger": true}})", false},
        {"a circle of no size", R"({"type": "CircleCollider2D", "fields": {"radius": 0, "isTrigger": true}})", false},
        {"a circle of negative size", R"({"type": "CircleCollider2D", "fields": {"radius": -0.5, "isTrigger": true}})", false},
    };
    std::vector<std::string> lines;
    // The sink writes into a local list, so it is taken out again at the end of the test, before
    // that list is gone.
    Platform::Log::SetSink([&](std::string_view text) { lines.emplace_back(text); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        // Wraps the component into a scene with one object. Its name holds a space and is searched
        // for in the log lines below.
        std::string text = R"({"objects": [{"id": "zone", "name": "odd zone", "components": [)";
        text.append(c.component).append("]}]}");
        ASSERT_EQ(TestSupport::LoadInto(world, text), "");
        GameObject* bird = Flying(Make("bird", {-3, 0}));
        AddCollider<CircleCollider2D>(bird, false)->SetRadius(0.2f);
        for (int i = 0; i < 40; ++i) {
            // Carries the bird in steps of 0.15 from x = -3 to 2.85, right across the odd shape,
            // so contacts with it can begin and end.
            bird->transform().SetPosition({-3 + 0.15f * static_cast<float>(i), 0.2f, 0});
            // The scale goes through 1, 1.1 and 1.2, so the shape is rebuilt in every frame; a
            // report made at each rebuild would show up as many lines.
            world.FindBySceneId("zone")->transform().SetLocalScale({1 + 0.1f * static_cast<float>(i % 3), 1, 1});
            Frame();
            // All layers, at a point near the shapes, so that the query has to deal with the odd
            // shape too.
            world.Service<PhysicsSystem>().OverlapPoint({0.2f, 0.2f}, LayerMask{~0u});
        }
        EXPECT_TRUE(EndsFollowBeginnings(Contacts()));
        // Counts only lines that name both the object and the field, so other messages do not
        // disturb the result.
        const auto named = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("odd zone") != std::string::npos && l.find("points") != std::string::npos;
        });
        EXPECT_EQ(named, c.logged ? 1 : 0) << ::testing::PrintToString(lines);
        // Removes the object that came from the scene; the Clear that follows takes care of the
        // bird made by the test.
        world.UnloadScenes();
        Clear();
        // Even a shape that could not be built properly must leave no body behind.
        EXPECT_EQ(world.Service<PhysicsSystem>().bodyCount(), 0);
    }
    Platform::Log::SetSink({});
}

// Builds a whole scene from text, lets a ball fall through a trigger onto a floor, then unloads it
// and checks that nothing stays in the physics. The component types appear both with and without
// their namespace, as both spellings must work.
TEST_F(PhysicsTest, ScenesSetCollidersAndBodies) {
    // Supplies the layer names, without which "Player" in the scene would have no meaning.
    TestSupport::TempContent content;
    auto r = SceneLoader::LoadSceneText(world, R"({"objects": [
        {"id": "ball", "name": "ball", "layer": "Player", "position": [0, 5, 0], "components": [
            {"type": "CircleCollider2D", "fields": {"radius": 0.5, "restitution": 0.2}},
            {"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic", "gravityScale": 1}}]},
        {"id": "floor", "position": [0, -1, 0], "components": [
            {"type": "Platform.BoxCollider2D", "fields": {"size": [10, 1]}}]},
        {"id": "zone", "name": "zone", "position": [0, 2.5, 0], "components": [
            {"type": "PolygonCollider2D", "fields": {"points": [[-1, -1], [1, -1], [0, 1]], "isTrigger": true}},
            {"type": "Tests.ContactLog"}]}
    ]})", "content/scenes/T.json");
    ASSERT_TRUE(r.ok()) << r.error;
    // Loading only builds the objects; they enter the world and take part in its frames from here
    // on.
    world.Adopt(std::move(r.objects), world.NewSceneHandle());
    // 3 s. The fall of 5 units takes about 1 s, and with a restitution of 0.2 the ball rebounds
    // only about 0.2, far below the zone's lower edge at 1.5. So the zone hears one beginning and
    // one end.
    for (int i = 0; i < 180; ++i) Frame();
    GameObject* ball = world.FindBySceneId("ball");
    // Fell through the zone, bounced on the floor and came to rest on it.
    EXPECT_EQ(Take(), (Log{"zone+ball", "zone-ball"}));
    // The floor's top is at -1 + 0.5 = -0.5 and the ball's radius is 0.5, which puts its centre at
    // 0.
    EXPECT_NEAR(ball->transform().position().y, -0.5f + 0.5f, 0.02f);

    world.UnloadScenes();
    EXPECT_EQ(world.Service<PhysicsSystem>().bodyCount(), 0);
    // The pairs must go together with the bodies, or a later scene would start with contacts of
    // objects that are gone.
    EXPECT_EQ(world.Service<PhysicsSystem>().touchingTriggerPairs(), 0);

    // A wrong enum value fails the load, and the message must lead a content author to the place:
    // file, object, component, field and the value that was not understood.
    auto bad = SceneLoader::LoadSceneText(world, R"({"objects": [{"id": "b", "components": [
        {"type": "Rigidbody2D", "fields": {"bodyType": "Floating"}}]}]})", "content/scenes/T.json");
    EXPECT_EQ(bad.error, "content/scenes/T.json: object 'b', component 'Rigidbody2D', field 'bodyType': 'Floating' is not a RigidbodyType2D value");
}

}  // namespace
