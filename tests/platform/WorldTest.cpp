/*
 * Checks what a world promises about its objects: the order of lifecycle calls, when destruction
 * takes effect, which handles and look-ups stay valid, and how trees are copied, unloaded and
 * switched on and off. Most tests build a few objects, run a frame and compare the shared call log
 * with an exact list, so an extra call fails just as a missing one does. Destroying only marks an
 * object; it is freed at the end of a frame or by an explicit flush, and tests hold a Ref wherever
 * a raw pointer could dangle in between.
 */
#include <gtest/gtest.h>

#include "AllocationCount.h"
#include "TestSupport.h"
#include "platform/TestComponents.h"
#include "platform/Time.h"
#include "platform/World.h"

using namespace Platform;
using TestTypes::Calls;
using TestTypes::Probe;

namespace {

// The members are public because the table's lambdas reach them through a plain WorldTest
// reference, which protected access would not allow from a derived test class.
class WorldTest : public ::testing::Test {
public:
    void SetUp() override {
        TestTypes::Register();
        // Time and the call log are global, so without a reset a test would start with what the
        // one before it left behind.
        Time::Reset();
        Calls().clear();
    }

    Probe* AddProbe(GameObject* go, const std::string& label) {
        TestTypes::NextLabel() = label;
        auto* p = go->AddComponent<Probe>();
        // Put back at once, or a probe added later without this helper would carry the same label.
        TestTypes::NextLabel() = "probe";
        return p;
    }
    void Frame() { TestSupport::StepFrame(world); }
    // Empties the log as it reads it, so the next comparison sees only calls made after this one.
    std::vector<std::string> TakeCalls() {
        auto out = Calls();
        Calls().clear();
        return out;
    }

    World world;
};

using Steps = std::vector<std::string>;

TEST_F(WorldTest, LifecycleOrderTable) {
    struct Case {
        const char* name;
        std::function<void(WorldTest&, GameObject*, GameObject*)> act;
        Steps expected;
    };
    // Each case starts with object "a" holding probe "a", and child "b" of "a" holding probe "b"
    // (a's own probe is created before b exists, so a awakes first), then one frame has run.
    std::vector<Case> cases = {
        {"a frame runs start once, then update and late", [](WorldTest& t, GameObject*, GameObject*) { t.Frame(); },
         {"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}},
        {"deactivating the parent disables the child too",
         [](WorldTest&, GameObject* a, GameObject*) { a->SetActive(false); }, {"a.OnDisable", "b.OnDisable"}},
        {"reactivation enables without a second awake or start",
         [](WorldTest& t, GameObject* a, GameObject*) {
             // Both switches happen before a frame runs, yet each one logs its calls at once,
             // parent before child.
             a->SetActive(false);
             a->SetActive(true);
             t.Frame();
         },
         {"a.OnDisable", "b.OnDisable", "a.OnEnable", "b.OnEnable", "a.Update", "b.Update", "a.LateUpdate",
          "b.LateUpdate"}},
        {"an inactive child stays asleep while its parent wakes",
         [](WorldTest& t, GameObject*, GameObject* b) {
             b->SetActive(false);
             t.Frame();
         },
         {"b.OnDisable", "a.Update", "a.LateUpdate"}},
        {"a disabled component gets no update but keeps its object",
         [](WorldTest& t, GameObject*, GameObject* b) {
             b->GetComponent<Probe>()->SetEnabled(false);
             t.Frame();
         },
         {"b.OnDisable", "a.Update", "a.LateUpdate"}},
        {"destroy waits for the end of the frame, children go with the parent",
         [](WorldTest& t, GameObject* a, GameObject*) {
             // The whole tree is skipped by the coming frame's Update and LateUpdate; only the
             // disable and destroy calls remain, all disables before the first destroy.
             t.world.Destroy(a);
             EXPECT_TRUE(Calls().empty());
             t.Frame();
         },
         {"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}},
        {"destroying a component leaves its object",
         [](WorldTest& t, GameObject*, GameObject* b) {
             // The marked probe gets no further Update or LateUpdate, and its last two calls come
             // after the other probe's LateUpdate.
             t.world.Destroy(b->GetComponent<Probe>());
             t.Frame();
             EXPECT_EQ(b->GetComponent<Probe>(), nullptr);
         },
         {"a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calls().clear();
        GameObject* a = world.CreateGameObject("a");
        AddProbe(a, "a");
        GameObject* b = world.CreateGameObject("b", &a->transform());
        AddProbe(b, "b");
        EXPECT_EQ(TakeCalls(), (Steps{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
        Frame();
        EXPECT_EQ(TakeCalls(), (Steps{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
        // One of the cases destroys the object, which would leave the raw pointer dangling. The
        // handle then yields null, so Destroy has to accept null.
        Ref<GameObject> alive(a);
        c.act(*this, a, b);
        EXPECT_EQ(TakeCalls(), c.expected);
        world.Destroy(alive.get());
        world.FlushDestroyed();
    }
}

// Types with only one of the steps, or none: the world stops calling a step a type lacks.
class UpdateOnly : public Component {
public:
    std::string label = "u";

protected:
    void Update() override { Calls().push_back(label + ".Update"); }
};

// Its LateUpdate must keep its place among the probes' although it takes no part in the Update
// step.
class LateOnly : public Component {
public:
    std::string label = "l";

protected:
    void LateUpdate() override { Calls().push_back(label + ".LateUpdate"); }
};

class NoSteps : public Component {};

TEST_F(WorldTest, StepsKeepCreationOrderWhicheverStepsATypeHas) {
    TestTypes::RegisterOnce<UpdateOnly>("Tests.UpdateOnly");
    TestTypes::RegisterOnce<LateOnly>("Tests.LateOnly");
    TestTypes::RegisterOnce<NoSteps>("Tests.NoSteps");
    GameObject* a = world.CreateGameObject("a");
    // Components without steps stand both before and after the others: they must neither log nor
    // shift their neighbours.
    a->AddComponent<NoSteps>();
    AddProbe(a, "p");
    UpdateOnly* u = a->AddComponent<UpdateOnly>();
    a->AddComponent<LateOnly>();
    a->AddComponent<NoSteps>();
    Frame();
    EXPECT_EQ(TakeCalls(), (Steps{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "u.Update", "p.LateUpdate", "l.LateUpdate"}));
    Frame();
    EXPECT_EQ(TakeCalls(), (Steps{"p.Update", "u.Update", "p.LateUpdate", "l.LateUpdate"}));

    // Added later, after the others were sorted out: last in each step, as in creation order.
    GameObject* b = world.CreateGameObject("b");
    // Setting the label after AddComponent is early enough here, since this type logs nothing
    // before its first LateUpdate.
    b->AddComponent<LateOnly>()->label = "m";
    b->AddComponent<UpdateOnly>()->label = "v";
    AddProbe(b, "q");
    // Drops q's Awake and OnEnable, which ran while it was being added.
    TakeCalls();
    Frame();
    // The newcomer's Start comes before the first Update of the frame, even before those of older
    // components.
    EXPECT_EQ(TakeCalls(), (Steps{"q.Start", "p.Update", "u.Update", "v.Update", "q.Update", "p.LateUpdate",
                                  "l.LateUpdate", "m.LateUpdate", "q.LateUpdate"}));

    // Switched off and on again, a component keeps its place.
    u->SetEnabled(false);
    Frame();
    u->SetEnabled(true);
    Frame();
    // Two frames in one list: the first seven calls lack u, and in the second frame u is back
    // between p and v, not at the end.
    EXPECT_EQ(TakeCalls(), (Steps{"p.Update", "v.Update", "q.Update", "p.LateUpdate", "l.LateUpdate", "m.LateUpdate",
                                  "q.LateUpdate", "p.Update", "u.Update", "v.Update", "q.Update", "p.LateUpdate",
                                  "l.LateUpdate", "m.LateUpdate", "q.LateUpdate"}));

    // A destroyed one leaves no gap the next frame.
    world.Destroy(u);
    Frame();
    // The first frame already skips the marked component and frees it at its end; this one shows
    // that the rest still run in order with it gone.
    Frame();
    EXPECT_EQ(TakeCalls(), (Steps{"p.Update", "v.Update", "q.Update", "p.LateUpdate", "l.LateUpdate", "m.LateUpdate",
                                  "q.LateUpdate", "p.Update", "v.Update", "q.Update", "p.LateUpdate", "l.LateUpdate",
                                  "m.LateUpdate", "q.LateUpdate"}));
}

// On destruction, destroys what it was told to: a component of its own tree or of another.
class Chain : public Component {
public:
    Ref<Component> victim;
    Ref<GameObject> victimObject;

protected:
    // Runs in the middle of a destruction, when the victims may be marked already or about to be
    // freed by the same pass. The handles give null for whatever is gone.
    void OnDestroy() override {
        World& w = gameObject().world();
        w.Destroy(victim.get());
        w.Destroy(victimObject.get());
    }
};

// Objects remember what a look-up found, and that it found nothing: both must follow the
// components coming and going.
TEST_F(WorldTest, ComponentLookupsFollowAddedAndDestroyedComponents) {
    GameObject* o = world.CreateGameObject("o");
    // This miss may be remembered, so adding a probe afterwards has to make the object forget it.
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    Probe* first = AddProbe(o, "first");
    EXPECT_EQ(o->GetComponent<Probe>(), first);
    Probe* second = AddProbe(o, "second");
    // The look-up returns the earliest match, so adding a second probe must not change the answer.
    EXPECT_EQ(o->GetComponent<Probe>(), first);
    world.Destroy(first);
    Frame();
    // The remembered result was the freed probe; the look-up must move on to the one that is left.
    EXPECT_EQ(o->GetComponent<Probe>(), second);
    EXPECT_EQ(o->GetComponent<Transform>(), &o->transform());
}

TEST_F(WorldTest, DestroyingFromOnDestroyIsSafe) {
    TestTypes::RegisterOnce<Chain>("Tests.Chain");
    struct Case {
        const char* name;
        bool victimInSameTree;
        bool unload;
    };
    const Case cases[] = {{"same tree, end of frame", true, false},
                          {"other object, end of frame", false, false},
                          {"same tree, scene unload", true, true},
                          {"survivor, scene unload", false, true}};
    // Each case aims the Chain on object a at a probe and at a whole object, either inside a's own
    // dying tree or outside it. The tree dies by an ordinary Destroy or by a scene unload.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* a = world.CreateGameObject("a");
        GameObject* child = world.CreateGameObject("child", &a->transform());
        GameObject* other = world.CreateGameObject("other");
        // Keeps the object out of the unload itself, so a probe on it can only die through the
        // Chain.
        if (c.unload) world.DontDestroyOnLoad(other);
        GameObject* target = c.victimInSameTree ? child : other;
        Probe* p = AddProbe(target, "v");
        GameObject* extra = world.CreateGameObject("extra", c.victimInSameTree ? &a->transform() : nullptr);
        if (c.unload && !c.victimInSameTree) world.DontDestroyOnLoad(extra);
        auto* chain = a->AddComponent<Chain>();
        chain->victim = p;
        chain->victimObject = extra;
        // Both targets may be freed below, so they are watched through handles rather than the raw
        // pointers.
        Ref<Probe> victim(p);
        Ref<GameObject> extraRef(extra);
        if (c.unload) {
            world.UnloadScenes();
            // Objects that the Chain destroys among the survivors are not part of the unload, so
            // whatever is still only marked is freed here.
            world.FlushDestroyed();
        } else {
            world.Destroy(a);
            Frame();
        }
        EXPECT_FALSE(victim);
        EXPECT_FALSE(extraRef);
        Ref<GameObject> o(other);
        // This object outlives each of the four cases, losing at most its probe, so it has to be
        // removed before the next one.
        world.Destroy(o.get());
        world.FlushDestroyed();
        TakeCalls();
    }
}

// Tries to change its dying tree from OnDestroy.
class Meddler : public Component {
public:
    Ref<Transform> rescue;  // where it moves its child to
    GameObject* spawned = nullptr;

protected:
    // Tries three changes while its object is being destroyed: moving a child to another parent,
    // creating a new child, and adding a component to itself. None of them may leave anything
    // attached to freed memory.
    void OnDestroy() override {
        World& w = gameObject().world();
        if (transform().childCount() > 0 && rescue) transform().GetChild(0)->SetParent(rescue.get());
        // The parent given here is dying, so the world places the new object at the root instead.
        spawned = w.CreateGameObject("spawned", &transform());
        gameObject().AddComponent<Probe>();
    }
};

TEST_F(WorldTest, ADyingTreeCannotBeChanged) {
    TestTypes::RegisterOnce<Meddler>("Tests.Meddler");
    GameObject* safe = world.CreateGameObject("safe");
    GameObject* a = world.CreateGameObject("a");
    GameObject* child = world.CreateGameObject("child", &a->transform());
    auto* m = a->AddComponent<Meddler>();
    m->rescue = &safe->transform();
    Ref<GameObject> childRef(child);
    world.Destroy(a);
    Frame();
    EXPECT_FALSE(childRef);                    // went with its parent
    // The attempted move must leave no trace on the other side either: a child entry here would
    // point to a freed object.
    EXPECT_EQ(safe->transform().childCount(), 0);
    GameObject* spawnedLeft = world.Find("spawned");
    ASSERT_NE(spawnedLeft, nullptr);           // made at the root, not under a freed parent
    EXPECT_EQ(spawnedLeft->transform().parent(), nullptr);

    // Moving a child out of a tree that is already marked is refused too.
    GameObject* b = world.CreateGameObject("b");
    GameObject* bc = world.CreateGameObject("bc", &b->transform());
    world.Destroy(b);
    // No frame has run since Destroy, so the mark alone is enough to refuse the move.
    bc->transform().SetParent(&safe->transform());
    Ref<GameObject> bcRef(bc);
    Frame();
    EXPECT_FALSE(bcRef);
}

TEST_F(WorldTest, InstantiateUnderItsOwnTree) {
    GameObject* a = world.CreateGameObject("a");
    world.CreateGameObject("leaf", &a->transform());
    // The copy is placed inside the tree being copied, so it must not be picked up as one of the
    // children to copy. Object a ends with leaf and the copy, and the copy holds just one leaf.
    GameObject* copy = world.Instantiate(*a, &a->transform());
    EXPECT_EQ(copy->transform().parent(), &a->transform());
    EXPECT_EQ(a->transform().childCount(), 2);
    EXPECT_EQ(copy->transform().childCount(), 1);
}

TEST_F(WorldTest, ObjectCreatedInactiveWakesOnFirstActivation) {
    GameObject* go = world.CreateGameObject("late");
    go->SetActive(false);
    // Added to an inactive object, so Awake is put off. The probe took its label when it was
    // constructed and will still log as p, although the next label has been put back by then.
    AddProbe(go, "p");
    Frame();
    EXPECT_TRUE(TakeCalls().empty());
    // The first activation makes up for the missed Awake before OnEnable; Start then waits for the
    // next frame.
    go->SetActive(true);
    Frame();
    EXPECT_EQ(TakeCalls(), (Steps{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

// An icon popping up and hiding switches a small tree on and off again and again.
TEST_F(WorldTest, SwitchingATreeOnAndOffAllocatesNothingOnceWarm) {
#if !PIPIT_COUNTS_ALLOCATIONS
    // Without the hooks there is nothing to count with, so the test reports itself skipped instead
    // of passing emptily.
    GTEST_SKIP() << "counts allocations through the address sanitiser's hooks";
#else
    ASSERT_TRUE(TestSupport::InstallAllocationCounter());
    GameObject* root = world.CreateGameObject("root");
    GameObject* leaf = nullptr;
    for (int i = 0; i < 3; ++i) {
        GameObject* child = world.CreateGameObject("child");
        child->transform().SetParent(&root->transform());
        leaf = world.CreateGameObject("grandchild");
        leaf->transform().SetParent(&child->transform());
    }
    // One full cycle before counting lets any buffers that are reused grow to the size this tree
    // needs.
    root->SetActive(false);
    root->SetActive(true);
    TestSupport::StartCountingAllocations();
    for (int i = 0; i < 10; ++i) {
        root->SetActive(false);
        // Looks at the deepest level, so the switch must have reached the whole branch. The check
        // lies within the counted stretch, so it must not allocate when it passes.
        EXPECT_FALSE(leaf->activeInHierarchy());
        root->SetActive(true);
    }
    EXPECT_EQ(TestSupport::StopCountingAllocations(), 0);
    EXPECT_TRUE(leaf->activeInHierarchy());
#endif
}

TEST_F(WorldTest, HandlesGoDeadOnlyAfterTheFrame) {
    GameObject* go = world.CreateGameObject("x");
    Probe* p = AddProbe(go, "p");
    Ref<Probe> ref(p);
    Ref<GameObject> objRef(go);
    world.Destroy(go);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    // A dead handle gives null, not the old address, so callers can test the pointer they get.
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(WorldTest, GetComponentByClassAndByInterface) {
    GameObject* go = world.CreateGameObject("g");
    go->AddComponent<TestTypes::Greeter>();
    EXPECT_NE(go->GetComponent<TestTypes::Greeter>(), nullptr);
    // The interface is not a component type and was never registered; it is found through the
    // class that implements it.
    ASSERT_NE(go->GetComponent<TestTypes::IGreeter>(), nullptr);
    EXPECT_EQ(go->GetComponent<TestTypes::IGreeter>()->Greet(), "hi");
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    // A handle held by interface must notice the owner's death just as one held by class does.
    Ref<TestTypes::IGreeter> view(go->GetComponent<TestTypes::IGreeter>());
    world.Destroy(go);
    world.FlushDestroyed();
    EXPECT_FALSE(view);
}

TEST_F(WorldTest, SurvivorsStayWhenScenesUnload) {
    GameObject* keep = world.CreateGameObject("keep");
    GameObject* keepChild = world.CreateGameObject("keepChild", &keep->transform());
    GameObject* drop = world.CreateGameObject("drop");
    AddProbe(drop, "drop");
    world.DontDestroyOnLoad(keepChild);  // marks the whole tree from its root
    Ref<GameObject> k(keep), kc(keepChild), d(drop);
    TakeCalls();
    // No flush or frame follows: unloading frees the scene's objects before it returns, unlike
    // Destroy.
    world.UnloadScenes();
    EXPECT_TRUE(k);
    EXPECT_TRUE(kc);
    EXPECT_FALSE(d);
    EXPECT_EQ(TakeCalls(), (Steps{"drop.OnDisable", "drop.OnDestroy"}));
}

TEST_F(WorldTest, InstantiateCopiesTreeAndRemapsInnerReferences) {
    GameObject* tpl = world.CreateGameObject("cell");
    tpl->SetActive(false);
    GameObject* icon = world.CreateGameObject("icon", &tpl->transform());
    icon->transform().SetLocalPosition({1, 2, 0});
    GameObject* outside = world.CreateGameObject("outside");
    auto* e = tpl->AddComponent<TestTypes::Everything>();
    e->_count = 42;
    // One reference points into the template and the next one out of it; the copy has to treat the
    // two differently.
    e->_target = &icon->transform();
    e->_object = outside;
    e->_pairs = {{3, 1.5f}};

    GameObject* parent = world.CreateGameObject("grid");
    GameObject* copy = world.Instantiate(*tpl, &parent->transform());
    ASSERT_NE(copy, tpl);
    EXPECT_FALSE(copy->activeSelf());  // a template stored inactive gives inactive copies
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    ASSERT_EQ(copy->transform().childCount(), 1);
    Transform* copiedIcon = copy->transform().GetChild(0);
    EXPECT_EQ(copiedIcon->localPosition(), Vector3(1, 2, 0));
    auto* ce = copy->GetComponent<TestTypes::Everything>();
    ASSERT_NE(ce, nullptr);
    EXPECT_EQ(ce->_count, 42);
    // Had the pointer been copied as it was, the copy would act on the template's icon.
    EXPECT_EQ(ce->_target.get(), copiedIcon);  // inside the copy: the copy's own
    EXPECT_EQ(ce->_object.get(), outside);     // outside: the same object
    ASSERT_EQ(ce->_pairs.size(), 1u);
    EXPECT_EQ(ce->_pairs[0].layer, 3);
}

class Bell : public Component {
public:
    int rings = 0;
    // Ties the name to the method for Invoke. Ring is private, and its address can be taken here
    // because Describe is a member of the class.
    static void Describe(auto& t) { t.template Invokable<&Bell::Ring>("Ring"); }

private:
    void Ring() { ++rings; }
};

TEST_F(WorldTest, InvokeByNameAfterDelay) {
    TestTypes::RegisterOnce<Bell>("Tests.Bell");
    GameObject* go = world.CreateGameObject("bell");
    Bell* bell = go->AddComponent<Bell>();
    bell->Invoke("Ring", 0.5f);
    EXPECT_TRUE(bell->IsInvoking());
    // The ring falls due on frame 30, which fits steps of 1/60 s: 29 frames make about 0.483 s,
    // still short of 0.5, and the next one reaches it.
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_EQ(bell->rings, 0);
    Frame();
    EXPECT_EQ(bell->rings, 1);
    EXPECT_FALSE(bell->IsInvoking());

    bell->Invoke("Ring", 0.1f);
    bell->CancelInvoke();
    // A delay of 0.1 s is about 6 such frames, so 10 are enough to show that the cancelled call
    // never comes.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(bell->rings, 1);

    bell->Invoke("Ring", 0.1f);
    Ref<Bell> ref(bell);
    // Destroyed while the call is still pending, so the world has to drop the call along with its
    // owner.
    world.Destroy(go);
    for (int i = 0; i < 10; ++i) Frame();  // never reaches a destroyed owner
    EXPECT_FALSE(ref);
}

}  // namespace
