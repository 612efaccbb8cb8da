/*
 * Checks how transforms combine local and world placement, and how parenting affects both
 * placement and activation. Each test builds a small tree in its own world, changes local or world
 * values on one object and reads the outcome from another, since errors in cached matrices show up
 * in descendants rather than in the object that was moved. Expected positions follow one order: a
 * local point is scaled by the parent, then rotated, then moved.
 */
#include <gtest/gtest.h>

#include "MathAsserts.h"

#include "platform/TestComponents.h"
#include "platform/World.h"

using namespace Platform;

namespace {

using TestSupport::ExpectNear;

class TransformTest : public ::testing::Test {
protected:
    void SetUp() override { TestTypes::Register(); }
    World world;
};

TEST_F(TransformTest, WorldPlacementThroughAHierarchy) {
    struct Case {
        Vector3 parentPos, parentEuler, parentScale, childLocal, expectedWorld;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 0}, {1, 2, 0}},
        {{5, -1, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 0}, {6, 1, 0}},
        {{0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 0}, {0, 0, 0}, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
        {{1, 1, 0}, {0, 180, 0}, {1, 1, 1}, {2, 0, 0}, {-1, 1, 0}},  // facing left mirrors x
        {{0, 0, 0}, {0, 0, 90}, {2, 1, 1}, {1, 0, 0}, {0, 2, 0}},
    };
    // The last case fixes the order of the steps: (1, 0, 0) scaled by 2 in x is (2, 0, 0), and
    // turned by 90 degrees is (0, 2, 0). Rotating before scaling would give (0, 1, 0).
    for (const Case& c : cases) {
        GameObject* p = world.CreateGameObject("p");
        GameObject* ch = world.CreateGameObject("c", &p->transform());
        p->transform().SetLocalPosition(c.parentPos);
        p->transform().SetLocalEulerAngles(c.parentEuler);
        p->transform().SetLocalScale(c.parentScale);
        ch->transform().SetLocalPosition(c.childLocal);
        ExpectNear(ch->transform().position(), c.expectedWorld);
        // Setting the world position back gives the same local one.
        ch->transform().SetPosition(c.expectedWorld);
        ExpectNear(ch->transform().localPosition(), c.childLocal);
        world.Destroy(p);
        // Destroy only marks the objects, and this frees them, so the next case starts without
        // them.
        world.FlushDestroyed();
    }
}

TEST_F(TransformTest, MovingTheParentMovesCachedChildren) {
    GameObject* p = world.CreateGameObject("p");
    GameObject* c = world.CreateGameObject("c", &p->transform());
    GameObject* g = world.CreateGameObject("g", &c->transform());
    g->transform().SetLocalPosition({1, 0, 0});
    ExpectNear(g->transform().position(), {1, 0, 0});  // caches the world matrices
    p->transform().SetLocalPosition({0, 5, 0});
    ExpectNear(g->transform().position(), {1, 5, 0});
    c->transform().SetLocalEulerAngles({0, 0, 90});
    // Only the middle object turned: its child's offset (1, 0, 0) becomes (0, 1, 0), added to the
    // inherited (0, 5, 0).
    ExpectNear(g->transform().position(), {0, 6, 0});
}

// Layers set their place every frame: the same placement must leave the versions (what
// colliders and caches go by) alone, and a real move must still reach the kept inverse.
TEST_F(TransformTest, TheSamePlacementChangesNothingAndAMoveReachesTheInverse) {
    GameObject* p = world.CreateGameObject("p");
    GameObject* c = world.CreateGameObject("c", &p->transform());
    Transform& pt = p->transform();
    Transform& ct = c->transform();
    pt.SetLocalPosition({1, 2, 0});
    pt.SetLocalEulerAngles({0, 0, 30});
    ct.SetPosition({3, 4, 0});
    // Taken after the set-up moves, so any later difference comes from the calls below.
    const std::uint32_t pv = pt.version(), cv = ct.version();
    pt.SetLocalPosition(pt.localPosition());
    pt.SetLocalRotation(pt.localRotation());
    pt.SetLocalScale(pt.localScale());
    ct.SetLocalPosition(ct.localPosition());
    EXPECT_EQ(pt.version(), pv);
    EXPECT_EQ(ct.version(), cv);
    ExpectNear(ct.position(), {3, 4, 0});

    pt.SetLocalEulerAngles({0, 0, 0});
    pt.SetLocalPosition({10, 0, 0});
    EXPECT_NE(pt.version(), pv);
    // The child's own local values were not set here; its version changes because its parent
    // moved.
    EXPECT_NE(ct.version(), cv);
    ct.SetPosition({3, 4, 0});
    ExpectNear(ct.localPosition(), {-7, 4, 0});
    pt.SetLocalEulerAngles({0, 0, 90});
    // From the parent at (10, 0, 0) the point lies at (-7, 4, 0); undoing the 90 degree turn gives
    // (4, 7, 0). An inverse kept from before the turn would still answer (-7, 4, 0).
    ExpectNear(pt.InverseTransformPoint({3, 4, 0}), {4, 7, 0});
    ct.SetPosition({3, 4, 0});
    ExpectNear(ct.localPosition(), {4, 7, 0});
    ExpectNear(ct.position(), {3, 4, 0});
}

TEST_F(TransformTest, SetParentKeepsOrResetsWorldPlacement) {
    GameObject* a = world.CreateGameObject("a");
    GameObject* b = world.CreateGameObject("b");
    a->transform().SetLocalPosition({10, 0, 0});
    a->transform().SetLocalEulerAngles({0, 0, 90});
    b->transform().SetLocalPosition({1, 1, 0});

    // Keeping the world placement means new local values: the offset (-9, 1, 0) from the parent,
    // turned back by 90 degrees, is (1, 9, 0).
    b->transform().SetParent(&a->transform(), true);
    ExpectNear(b->transform().position(), {1, 1, 0});
    ExpectNear(b->transform().eulerAngles(), {0, 0, 0}, 1e-3f);

    b->transform().SetParent(nullptr, true);
    // Here the local values stay and the world ones change: (1, 1, 0) turned by 90 degrees is (-1,
    // 1, 0), plus the parent's (10, 0, 0) makes (9, 1, 0).
    b->transform().SetParent(&a->transform(), false);
    ExpectNear(b->transform().localPosition(), {1, 1, 0});
    ExpectNear(b->transform().position(), {9, 1, 0});
}

TEST_F(TransformTest, RightAxisAndEulerRoundTrip) {
    GameObject* a = world.CreateGameObject("a");
    a->transform().SetLocalEulerAngles({0, 180, 0});
    ExpectNear(a->transform().right(), {-1, 0, 0});
    ExpectNear(a->transform().localEulerAngles(), {0, 180, 0}, 1e-3f);
    a->transform().SetLocalEulerAngles({0, 0, 30});
    // Adds to the present rotation: 30 and 15 make 45 degrees, where the right axis has equal x
    // and y of sqrt(0.5).
    a->transform().Rotate({0, 0, 15});
    ExpectNear(a->transform().localEulerAngles(), {0, 0, 45}, 1e-3f);
    ExpectNear(a->transform().right(), {std::sqrt(0.5f), std::sqrt(0.5f), 0});
    a->transform().SetLocalEulerAngles({0, 0, -90});
    // Negative angles do not come back as they were set: -90 reads as 270.
    ExpectNear(a->transform().localEulerAngles(), {0, 0, 270}, 1e-3f);
}

TEST_F(TransformTest, ReparentingIntoAnInactiveParentDeactivates) {
    TestTypes::Calls().clear();
    GameObject* off = world.CreateGameObject("off");
    off->SetActive(false);
    GameObject* child = world.CreateGameObject("child");
    TestTypes::NextLabel() = "c";
    child->AddComponent<TestTypes::Probe>();
    TestTypes::NextLabel() = "probe";
    // The child itself was never switched off; an inactive ancestor is enough. No frame has run,
    // so the log holds no Start.
    child->transform().SetParent(&off->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(TestTypes::Calls(), (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable"}));
}

TEST_F(TransformTest, AParentCannotBecomeItsOwnDescendant) {
    GameObject* a = world.CreateGameObject("a");
    GameObject* b = world.CreateGameObject("b", &a->transform());
    // The request would close a loop, so it is refused without an error and both parent links stay
    // as they were.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
}

}  // namespace
