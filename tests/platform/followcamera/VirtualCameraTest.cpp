/*
 * Checks how virtual cameras steer the real one: framing a target at a chosen screen position,
 * gliding after it, choosing which virtual camera is live, and keeping the view inside bounds.
 * Each test builds virtual cameras in a bare world, steps the camera system by hand, and reads the
 * result from the real camera's position and size. The first step after a virtual camera is
 * enabled snaps, and later ones glide, so the number of steps before a check matters. The screen
 * size is global state, since framing and bounds depend on the aspect.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Fields.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/followcamera/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

using namespace Platform;

namespace {

class FollowCamera : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Set(1280, 720);
        GameObject* camObject = world.CreateGameObject("Main Camera");
        camObject->transform().SetPosition({0, 0, -10});
        camera = camObject->AddComponent<Camera>();
        target = &world.CreateGameObject("Bird")->transform();
    }
    // Puts the global screen back, so that tests elsewhere do not inherit this size.
    void TearDown() override { Screen::Set(savedW, savedH, savedScale); }

    // Follows the shared target, with the same damping on both axes. The component belongs to the
    // world; tests that make one per case destroy it again so that it cannot stay live in the
    // next.
    VirtualCamera* MakeVirtual(const char* name, float size, float sx, float sy, float damping) {
        GameObject* go = world.CreateGameObject(name);
        auto* v = go->AddComponent<VirtualCamera>();
        v->follow = target;
        v->lens.orthographicSize = size;
        auto* body = go->AddComponent<FramingBody>();
        body->screenX = sx;
        body->screenY = sy;
        body->xDamping = body->yDamping = damping;
        return v;
    }
    Vector3 TargetOnScreen() const { return camera->WorldToScreenPoint(target->position()); }
    void Step(float dt) { world.Service<VirtualCameraSystem>().Step(dt); }

    // Member initialisers run during construction, before SetUp calls Screen::Set, so these hold
    // the values from before the test.
    int savedW = Screen::width(), savedH = Screen::height();
    Vector2 savedScale = Screen::windowScale();
    World world;
    Camera* camera = nullptr;
    Transform* target = nullptr;
};

TEST_F(FollowCamera, PlacesTheTargetAtTheFramingScreenPosition) {
    struct Case {
        Vector3 target;
        float size, screenX, screenY;
    };
    // Screen positions are fractions with y growing downwards. In the third case the target
    // belongs at pixel 384, 504. The size is half the view's height, so the view is 6 units high
    // and the target lies 0.2 * 6 = 1.2 below the centre, which puts the camera at y -1.8.
    const Case cases[] = {
        {{0, 0, 0}, 5, 0.5f, 0.5f},
        {{12, -3, 0}, 5, 0.5f, 0.5f},
        {{12, -3, 0}, 3, 0.3f, 0.7f},  // target left of centre and below it
        {{-40, 8, 0}, 8, 0.8f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screenX << "," << c.screenY << " size " << c.size);
        target->SetPosition(c.target);
        VirtualCamera* v = MakeVirtual("vcam", c.size, c.screenX, c.screenY, 0.5f);
        Step(1.0f / 60);  // the first step after enabling snaps
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.size);
        Vector3 onScreen = TargetOnScreen();
        EXPECT_NEAR(onScreen.x, c.screenX * 1280, 0.01f);
        EXPECT_NEAR(onScreen.y, c.screenY * 720, 0.01f);
        EXPECT_FLOAT_EQ(camera->transform().position().z, -10) << "the camera keeps its depth";
        world.Destroy(&v->gameObject());
        // Completes the destruction now, so the next case's camera is the only one and its first
        // step snaps again.
        world.FlushDestroyed();
    }
}

TEST_F(FollowCamera, DampingGlidesAtTheSamePaceWhateverTheFrameRate) {
    for (float dt : {1.0f / 30, 1.0f / 60, 1.0f / 144}) {
        SCOPED_TRACE(dt);
        target->SetPosition({0, 0, 0});
        VirtualCamera* v = MakeVirtual("vcam", 5, 0.5f, 0.5f, 0.5f);
        Step(dt);
        target->SetPosition({10, 4, 0});
        Step(dt);
        // The step before the move was the snap; this is the first damped one.
        const float afterOne = camera->transform().position().x;
        EXPECT_GT(afterOne, 0);
        EXPECT_LT(afterOne, 10) << "a damped camera does not jump";
        // Starts at dt because one step has already been taken since the move. The small margin
        // keeps rounding in the sum from adding a step: at 1/60 there are 30 in all.
        for (float t = dt; t < 0.5f - 1e-4f; t += dt) Step(dt);
        // After the damping time, 0.5 s, a hundredth of the distance is left: 9.9 of 10. The
        // tolerance allows a tenth of that remainder, so all three frame rates must agree closely.
        EXPECT_NEAR(camera->transform().position().x, 10 * (1 - 0.01f), 0.01f * 10 * 0.1f);
        EXPECT_NEAR(camera->transform().position().y, 4 * (1 - 0.01f), 0.01f * 4 * 0.1f);
        world.Destroy(&v->gameObject());
        world.FlushDestroyed();
    }
}

TEST_F(FollowCamera, TheLiveCameraIsTheHighestPriorityThenTheLatestEnabled) {
    // The two lens sizes, 4 and 6, tell which camera is live; with no damping the result shows in
    // a single step.
    VirtualCamera* a = MakeVirtual("a", 4, 0.5f, 0.5f, 0);
    VirtualCamera* b = MakeVirtual("b", 6, 0.5f, 0.5f, 0);
    Step(0.016f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6) << "equal priority: the latest enabled";
    a->priority = 20;
    Step(0.016f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4);
    a->gameObject().SetActive(false);
    Step(0.016f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6);
    b->lens.orthographicSize = 2.5f;  // a zoom writes the lens; the next step shows it
    Step(0.016f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.5f);
}

TEST_F(FollowCamera, ALostTargetLeavesTheCameraWhereItIs) {
    // Away from the origin and undamped, so a lost target read as zero would show as an immediate
    // jump.
    target->SetPosition({7, 1, 0});
    MakeVirtual("vcam", 5, 0.5f, 0.5f, 0);
    Step(0.016f);
    world.Destroy(&target->gameObject());
    world.FlushDestroyed();
    Step(0.016f);
    EXPECT_NEAR(camera->transform().position().x, 7, 1e-4f);
    EXPECT_NEAR(camera->transform().position().y, 1, 1e-4f);
}

TEST_F(FollowCamera, WithoutATargetTheCameraGoesWhereGameCodeMovesTheVirtualCamera) {
    // A camera that tours points moves the virtual camera itself; the glide must not pull it back.
    VirtualCamera* v = MakeVirtual("tour", 5, 0.5f, 0.5f, 0.5f);
    v->follow = nullptr;
    Step(1.0f / 60);
    for (int i = 0; i < 120; ++i) {
        v->transform().Translate({0.05f, 0, 0});  // 3 units a second, from where it is
        Step(1.0f / 60);
    }
    // 120 moves of 0.05 make 6. Had the glide written its lagging position back to the virtual
    // camera, each move would start from behind and the sum would fall short.
    EXPECT_NEAR(v->transform().position().x, 6, 1e-4f);
    // With a hundredth left after 0.5 s, the lag settles near 0.3 units, so the camera ends around
    // 5.7.
    EXPECT_GT(camera->transform().position().x, 5) << "the camera trails the tour by its glide";
    EXPECT_LT(camera->transform().position().x, 6);
}

// The view stays inside the bounds whatever the target, the size or the aspect, also while it
// glides back from a zoom; an axis too short for the view is centred; off, nothing is kept.
TEST_F(FollowCamera, BoundsKeepTheViewInside) {
    struct Case {
        const char* name;
        int width, height;
        Vector3 target;
        float size;
        Vector2 centre;  // where the camera looks after the snap
    };
    // Bounds x -20..30, y -6..40; the framing puts the target a tenth of the height below the centre.
    const Case cases[] = {
        {"inside, unchanged", 1280, 720, {0, 0, 0}, 5, {0, 1}},
        {"low: the bottom edge stops the view", 1280, 720, {0, -5.8f, 0}, 5, {0, -1}},
        {"far left, 16:9", 1280, 720, {-19, 0, 0}, 5, {-20 + 5 * 16.0f / 9, 1}},
        {"far right, 19.5:9", 2340, 1080, {29, 0, 0}, 5, {30 - 5 * 19.5f / 9, 1}},
        {"zoomed out, low and left", 1560, 720, {-19, -5, 0}, 6, {-20 + 6 * 19.5f / 9, 0}},
        {"wider than the bounds: centred across", 1280, 720, {-19, 0, 0}, 20, {5, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::Set(c.width, c.height);
        target->SetPosition(c.target);
        VirtualCamera* v = MakeVirtual("vcam", c.size, 0.5f, 0.6f, 0.5f);
        // The allowed centre lies half a view inside each edge. In the low case framing asks for
        // -5.8 + 1 = -4.8, but the bottom edge needs at least -6 + 5 = -1. At size 20 the view is
        // about 71 wide against 50, so x goes to the middle, 5, while y still fits and stops at -6
        // + 20 = 14.
        v->bounds = {true, {-20, -6}, {30, 40}};
        Step(1.0f / 60);
        EXPECT_NEAR(camera->transform().position().x, c.centre.x, 1e-4f);
        EXPECT_NEAR(camera->transform().position().y, c.centre.y, 1e-4f);
        world.Destroy(&v->gameObject());
        world.FlushDestroyed();
    }

    // Zoomed in by the bottom edge, then the lens grows back: no frame shows below it.
    Screen::Set(1280, 720);
    target->SetPosition({0, -5.8f, 0});
    VirtualCamera* v = MakeVirtual("vcam", 3, 0.5f, 0.6f, 0.9f);
    v->bounds = {true, {-20, -6}, {30, 40}};
    Step(1.0f / 60);
    // At size 3 the camera rests at y -3. At size 5 it must be at -1 or higher, so the limit has
    // to be applied to the position of every glided frame, not just to the glide's goal.
    v->lens.orthographicSize = 5;
    for (int i = 0; i < 60; ++i) {
        Step(1.0f / 60);
        EXPECT_GE(camera->transform().position().y - camera->orthographicSize, -6 - 1e-4f) << "frame " << i;
    }
    // Framing now asks for y -4.8, so a single damped step down from the limit already shows space
    // below the edge.
    v->bounds.enabled = false;
    Step(1.0f / 60);
    EXPECT_LT(camera->transform().position().y - camera->orthographicSize, -6) << "unbounded, it follows on down";
}

}  // namespace
