#include <gtest/gtest.h>

#include "BirdWorld.h"

using namespace Platform;
using Input::InputFolder;

namespace {

class Click : public BirdTest::BirdWorld {
protected:
    void SetUp() override {
        BirdWorld::SetUp();
        Load();
        Frame();
        click->ClickEnded.Subscribe(&ended, [](void* n) { ++*static_cast<int*>(n); });
    }
    int ended = 0;
};

TEST_F(Click, AHeldPressRetargetsTheBirdEveryFrameExceptOverABlockingCollider) {
    Press({-2, 1});
    Frame();
    EXPECT_TRUE(click->IsMoving());
    EXPECT_TRUE(mover->IsMoving());
    EXPECT_EQ(mover->currentPosition(), Vector3(-2, 1, 0));
    Drag({-2.5f, 2});
    Frame();
    EXPECT_EQ(mover->currentPosition(), Vector3(-2.5f, 2, 0));
    // The wall's box (3, 0) ± 0.5 keeps the last target.
    Drag({3.2f, 0.3f});
    Frames(3);
    EXPECT_EQ(mover->currentPosition(), Vector3(-2.5f, 2, 0));
    Release({3.2f, 0.3f});
    Frame();
    EXPECT_FALSE(click->IsMoving());
    EXPECT_EQ(ended, 1);
    Land();
    EXPECT_EQ(bird->transform().position(), Vector3(-2.5f, 2, 0));
}

TEST_F(Click, APressThatBeginsOnABlockingColliderStillCounts) {
    Press({3, 0});
    Frames(2);
    EXPECT_TRUE(click->IsMoving());
    EXPECT_FALSE(mover->IsMoving());
    Drag({3, 2});
    Frame();
    EXPECT_TRUE(mover->IsMoving());
    EXPECT_EQ(mover->currentPosition(), Vector3(3, 2, 0));
    Release({3, 2});
    Frame();
    EXPECT_EQ(ended, 1);
}

TEST_F(Click, APressEndsOnceWhoeverEndsIt) {
    struct Case {
        const char* what;
        void (*end)();
        int ended;
    };
    const Case cases[] = {
        {"lifted", [] { Release({-1, -1}); }, 1},
        // The gate says so, and so does the press its closing cuts off.
        {"the gate closed under the finger", [] { InputFolder::Disable(); }, 1},
        {"the gate latched under the finger", [] { InputFolder::DisableInfinity(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputFolder::EnableInfinity();
        ended = 0;
        Press({-1, -1});
        Frame();
        ASSERT_TRUE(click->IsMoving());
        c.end();
        Frame();
        EXPECT_FALSE(click->IsMoving());
        EXPECT_EQ(ended, c.ended);
        Release({-1, -1});
        Frame();
        EXPECT_EQ(ended, c.ended);
    }
    // Ends without a followed press tell nothing.
    ended = 0;
    InputFolder::ClickEnded.Raise();
    InputFolder::Disable();
    EXPECT_EQ(ended, 0);
    // A press while the gate is closed is not followed.
    Press({2, 2});
    Frame();
    EXPECT_FALSE(click->IsMoving());
}

TEST_F(Click, EveryActivationOpensTheGateAndStartsALevel) {
    int levels = 0;
    Analytics::EventSender::LevelStart = [&levels] { ++levels; };
    InputFolder::Disable();
    click->SetEnabled(false);
    click->SetEnabled(true);
    EXPECT_EQ(levels, 1);
    EXPECT_TRUE(InputFolder::IsEnable());
    world->FindBySceneId("controls")->SetActive(false);
    world->FindBySceneId("controls")->SetActive(true);
    EXPECT_EQ(levels, 2);
    // Switched off, it still hears the gate: a press is followed, though nothing moves.
    click->SetEnabled(false);
    Press({-2, 2});
    Frames(2);
    EXPECT_TRUE(click->IsMoving());
    EXPECT_FALSE(mover->IsMoving());
    Release({-2, 2});
    Frame();
    EXPECT_EQ(ended, 1);
    // Without a hook an activation only opens the gate.
    Analytics::EventSender::LevelStart = nullptr;
    click->SetEnabled(true);
    EXPECT_EQ(levels, 2);
}

TEST_F(Click, TheFirstFrameClearsALatchLeftByAnEarlierScene) {
    world->UnloadScenes();
    InputFolder::DisableInfinity();
    Load();
    // Waking opened nothing: the latch holds until the first frame.
    EXPECT_FALSE(InputFolder::IsEnable());
    Frame();
    EXPECT_TRUE(InputFolder::IsEnable());
    EXPECT_FALSE(InputFolder::isLatched());
    Press({-2, 1});
    Frame();
    EXPECT_TRUE(mover->IsMoving());
}

}  // namespace
