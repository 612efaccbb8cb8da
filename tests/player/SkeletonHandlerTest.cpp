#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BirdWorld.h"
#include "platform/physics/Collider2D.h"

using namespace Platform;

namespace {

class Skeleton : public BirdTest::BirdWorld {
protected:
    void Start(const BirdTest::Options& o = {}) {
        Load(o);
        Frame();
    }
    static AnimationReference Anim(const char* name) {
        AnimationReference r;
        std::string error;
        EXPECT_TRUE(AnimationReference::Resolve("skeletons/testbird.json", name, r, error)) << error;
        return r;
    }
    // Fidgets 3 s apart, as many as the default allows.
    static BirdTest::Options SlowFidgets() {
        BirdTest::Options o;
        o.skeletonFields = R"(, "_time": 3)";
        return o;
    }
    void RunTo(double from, double seconds) { Until(from + seconds); }
};

TEST_F(Skeleton, FidgetsStopAtTheLimitUntilAStopStartOrOneShot) {
    // _time 0.5, at most 3 fidgets.
    const AnimationReference hop = Anim("hop");  // 1 s
    using Handler = Move::Animation::SkeletonHandler;
    struct Case {
        const char* what;
        std::function<void(Handler&)> reset;
        int countAfter;  // 1.8 s after the reset
    };
    const Case cases[] = {
        {"a stop starts them again", [](Handler& s) { s.StopMoving(); }, 3},
        {"a one-shot starts them again after its length", [&hop](Handler& s) { s.SetAnimation(hop, 1); }, 1},
        {"a start ends them", [](Handler& s) { s.StartMoving(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world->UnloadScenes();
        Start();
        skeleton->StartMoving();
        skeleton->StopMoving();
        const double stopped = Time::time();
        RunTo(stopped, 0.45);
        EXPECT_EQ(skeleton->inactionCount(), 0);
        RunTo(stopped, 0.55);
        EXPECT_EQ(skeleton->inactionCount(), 1);
        // Queued behind the fly loop: it plays once the loop's cycle is over.
        RunTo(stopped, 1.05);
        EXPECT_EQ(Playing(), "fidget");
        RunTo(stopped, 1.6);
        EXPECT_EQ(Playing(), "fly");
        RunTo(stopped, 6);
        EXPECT_EQ(skeleton->inactionCount(), 3) << "no fourth fidget";

        c.reset(*skeleton);
        EXPECT_EQ(skeleton->inactionCount(), 0);
        const double reset = Time::time();
        RunTo(reset, 1.8);
        EXPECT_EQ(skeleton->inactionCount(), c.countAfter);
    }
}

TEST_F(Skeleton, AOneShotDelaysTheFirstFidgetByItsOwnLengthWhateverItsSpeed) {
    struct Case {
        const char* what;
        float scale;
    };
    for (const Case& c : {Case{"at half speed", 0.5f}, Case{"at double speed", 2}, Case{"at its speed", 1}}) {
        SCOPED_TRACE(c.what);
        world->UnloadScenes();
        Start(SlowFidgets());
        skeleton->SetAnimation(Anim("trick"), c.scale);  // 2 s long
        const double shot = Time::time();
        EXPECT_EQ(Playing(), "trick");
        EXPECT_FLOAT_EQ(animator->Current(0).timeScale(), c.scale);
        // It plays its own time, then the fly loop queued behind it.
        RunTo(shot, 2 / c.scale - 0.05);
        EXPECT_EQ(Playing(), "trick");
        RunTo(shot, 2 / c.scale + 0.05);
        EXPECT_EQ(Playing(), "fly");
        RunTo(shot, 4.95);
        EXPECT_EQ(skeleton->inactionCount(), 0);
        RunTo(shot, 5.05);
        EXPECT_EQ(skeleton->inactionCount(), 1);
    }
}

TEST_F(Skeleton, ASecondOneShotReplacesTheFirstAndSetsTheDelay) {
    Start(SlowFidgets());
    skeleton->SetAnimation(Anim("trick"), 1);
    const double first = Time::time();
    RunTo(first, 0.5);
    skeleton->SetAnimation(Anim("hop"), 1);  // 1 s long
    EXPECT_EQ(Playing(), "hop");
    const double second = Time::time();
    RunTo(second, 3.95);
    EXPECT_EQ(skeleton->inactionCount(), 0);
    RunTo(second, 4.05);
    EXPECT_EQ(skeleton->inactionCount(), 1);
}

TEST_F(Skeleton, MovingStylesAndLoops) {
    Start();
    EXPECT_FALSE(skeleton->isMoving());

    // Walking while idle changes nothing now; the next start walks, a stop flies.
    skeleton->Walk();
    Frame();
    EXPECT_EQ(Playing(), "fly");
    skeleton->StartMoving();
    EXPECT_EQ(Playing(), "walk");
    skeleton->StopMoving();
    EXPECT_EQ(Playing(), "fly");
    EXPECT_FALSE(skeleton->isMoving());
    skeleton->StartMoving();
    EXPECT_EQ(Playing(), "walk");

    // A second start neither restarts the loop nor resets the fidgets a one-shot began:
    // the one-shot (0.5 s) goes back to the fly loop, and its first fidget comes 1 s after.
    skeleton->SetAnimation(Anim("fidget"), 1);
    RunTo(Time::time(), 1.05);
    ASSERT_EQ(skeleton->inactionCount(), 1);
    ASSERT_EQ(Playing(), "fly");
    const TrackEntry playing = animator->Current(0);
    skeleton->StartMoving();
    EXPECT_EQ(animator->Current(0), playing);
    EXPECT_EQ(skeleton->inactionCount(), 1);

    // While moving, the style switches the loop at once.
    skeleton->Walk();
    EXPECT_EQ(Playing(), "walk");
    skeleton->Fly();
    EXPECT_EQ(Playing(), "fly");
    skeleton->Walk();
    EXPECT_EQ(Playing(), "walk");

    // Idle plays the fly loop and leaves the moving state alone.
    skeleton->PlayIdle();
    EXPECT_EQ(Playing(), "fly");
    EXPECT_TRUE(skeleton->isMoving());
    facade->PlayIdle();
    EXPECT_EQ(Playing(), "fly");
}

TEST_F(Skeleton, TheDefaultLayerIsTheOneOfTheFirstFrame) {
    Load();
    animator->sortingOrder = 7;  // before the first frame: this is the default
    Frame();
    skeleton->SetLayer(12);
    EXPECT_EQ(animator->sortingOrder, 12);
    animator->sortingOrder = 9;
    skeleton->SetLayer(3);
    skeleton->SetDefaultLayer();
    EXPECT_EQ(animator->sortingOrder, 7);
}

TEST_F(Skeleton, TheFacadeHandsOutTheHandlerAndItsSkins) {
    Start();
    Move::Animation::ISkeletonHandler* handle = facade->GetSceletonHandler();
    ASSERT_EQ(handle, skeleton);
    EXPECT_EQ(&handle->GetTransform(), &world->FindBySceneId("skeleton")->transform());
    EXPECT_EQ(handle->GetSkinHandler(), skins);
    EXPECT_EQ(Player::PlayerFacade::Of(*bird->GetComponent<CircleCollider2D>()), facade);
    EXPECT_EQ(Player::PlayerFacade::Of(*world->FindBySceneId("wall")->GetComponent<BoxCollider2D>()), nullptr);
}

}  // namespace
