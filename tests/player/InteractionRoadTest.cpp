/*
 * Runs one whole interaction with a real bench, from the tap to the moment the bird is free again,
 * and then checks what it takes to start a second one. The fixture puts the bench into the scene,
 * with its seat as a child object, and counts interactions through the bench's own event.
 */
#include <gtest/gtest.h>

#include "BirdWorld.h"
#include "interactive/DropInputBase.h"

using namespace Platform;
using Input::InputFolder;

namespace {

// The bird and a real bench: touching it offers it, sitting plays the bird's 2 s trick.
class Road : public BirdTest::BirdWorld {
protected:
    void SetUp() override {
        BirdWorld::SetUp();
        BirdTest::Options o;
        // The seat is a child, so its position is relative to the bench: (-3, 2) plus (-0.5, -0.5)
        // gives the world point (-3.5, 1.5) the test expects the bird to stop at.
        o.objects = R"(,
          {"id": "bench", "position": [-3, 2, 0], "components": [
            {"type": "Platform.BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
            {"type": "Interactive.DropInputInteractive.DropInputMultipleAnimation",
             "fields": {"_interactivePosition": "seat", "_animationFolder": ["bench"]}},
            {"type": "Interactive.Animation.InteractiveFolderOnlyPlayer",
             "fields": {"_animationRef": "skeletons/testbird.json#trick"}}],
           "children": [{"id": "seat", "position": [-0.5, -0.5, 0]}]})";
        Load(o);
        Frame();
        bench = world->FindBySceneId("bench")->GetComponent<Interactive::DropInputInteractive::DropInputBase>();
        bench->Interacting().Subscribe(&interactions, [](void* n) { ++*static_cast<int*>(n); });
    }
    void TapAt(Vector2 at) {
        Press(at);
        Frame();
        Release(at);
        Frame();
    }
    Interactive::DropInputInteractive::DropInputBase* bench = nullptr;
    int interactions = 0;
};

TEST_F(Road, OneInteractionFromTheTapToTheFreeBird) {
    TapAt({-3, 2});
    Land();  // into the bench's trigger, then to the seat
    EXPECT_EQ(interactions, 1);
    EXPECT_EQ(bird->transform().position(), Vector3(-3.5f, 1.5f, 0));
    EXPECT_GT(bird->transform().right().x, 0.99f) << "facing the bench";
    EXPECT_EQ(Playing(), "trick");
    EXPECT_FALSE(InputFolder::IsEnable());

    // The trick lasts 2 s; the extra 0.1 s leaves room for the frames in which its end is noticed.
    Until(Time::time() + 2.1);
    EXPECT_TRUE(InputFolder::IsEnable()) << "the bench gave the bird back";
    EXPECT_EQ(injection->inputOpportunity()->dropInputBase(), nullptr);
    EXPECT_FALSE(injection->inputOpportunity()->isInteractive());
    EXPECT_EQ(Playing(), "fly");

    // Still on the bench: no offer until the bird leaves and comes back.
    TapAt({-2.5f, 2.5f});
    Land();
    EXPECT_EQ(interactions, 1);
    TapAt({2, -2});
    Land();
    TapAt({-3, 2.5f});
    Land();
    EXPECT_EQ(interactions, 2);
}

}  // namespace
