/*
 * Checks how a camera turns drawable pixels into world points and back, and which camera counts as
 * the main one, without drawing a frame. Expected values are worked out by hand from the view's
 * half height and the screen's aspect ratio, then compared with what the camera returns. Screen is
 * static state that outlives a test, so the fixture copies it when constructed and puts it back in
 * TearDown.
 */
#include <gtest/gtest.h>

#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

using namespace Platform;

namespace {

class RenderCamera : public ::testing::Test {
protected:
    void TearDown() override { Screen::Set(savedW, savedH, savedScale); }

    Camera* MakeCamera(const char* name, Vector3 position, float size) {
        GameObject* go = world.CreateGameObject(name);
        go->transform().SetPosition(position);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = size;
        return cam;
    }

    int savedW = Screen::width(), savedH = Screen::height();
    Vector2 savedScale = Screen::windowScale();
    World world;
};

void ExpectNear(Vector3 a, Vector3 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(RenderCamera, ScreenAndWorldPointsConvertBothWays) {
    struct Case {
        int width, height;
        Vector3 cameraPosition;
        float orthographicSize;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, -10}, 5},   // landscape
        {720, 1280, {3, -2, -10}, 5},  // portrait phone
        {2560, 1440, {-40, 12.5f, -1}, 0.5f},
        {640, 640, {1000, 0, 0}, 20},
        {2436, 1125, {0.25f, 0.75f, -10}, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " size " +
                     std::to_string(c.orthographicSize));
        Screen::Set(c.width, c.height);
        Camera* cam = MakeCamera("cam", c.cameraPosition, c.orthographicSize);
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        // The orthographic size is half the view's height, and the width follows from the aspect
        // ratio: 1280x720 at size 5 gives halfH 5 and halfW 5 * 1280 / 720 = 8.89.
        const float halfH = c.orthographicSize, halfW = c.orthographicSize * w / h;
        const Vector3 eye = c.cameraPosition;
        // Float error grows with the size of the coordinates, so the tolerance does too: 0.006 for
        // the first case.
        const float eps = 1e-3f * (1 + c.orthographicSize + std::fabs(eye.x) + std::fabs(eye.y));

        // The view centre is the middle of the drawable; its corners are the view's corners.
        ExpectNear(cam->ScreenToWorldPoint({w / 2, h / 2, 0}), {eye.x, eye.y, 0}, eps);
        ExpectNear(cam->ScreenToWorldPoint({0, 0, 0}), {eye.x - halfW, eye.y + halfH, 0}, eps);
        ExpectNear(cam->ScreenToWorldPoint({w, h, 0}), {eye.x + halfW, eye.y - halfH, 0}, eps);
        // Screen y runs downwards, so the view's top right corner is (w, 0). The z that comes back
        // is the depth in front of the camera: 10 for an eye at z = -10.
        ExpectNear(cam->WorldToScreenPoint({eye.x + halfW, eye.y + halfH, 0}), {w, 0, -eye.z}, 1e-2f);

        const Vector3 worldPoints[] = {{eye.x + 1, eye.y + 2, 0}, {eye.x - 3.5f, eye.y + 0.25f, 0}, {eye.x, eye.y - halfH, 0}};
        for (Vector3 p : worldPoints) {
            Vector3 s = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(s), p, eps);
        }
        const Vector3 screenPoints[] = {{10, 20, 0}, {w - 1, 3, 0}, {w / 3, h * 0.9f, 0}};
        for (Vector3 s : screenPoints) ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), {s.x, s.y, -eye.z}, 1e-2f);
        world.Destroy(&cam->gameObject());
        world.FlushDestroyed();
    }
}

TEST_F(RenderCamera, AWindowPointOnAHighDensityScreenReachesTheSameWorldPoint) {
    // 1280x720 window points drawn on 2560x1440 pixels.
    Screen::Set(2560, 1440, {2, 2});
    Camera* cam = MakeCamera("cam", {0, 0, -10}, 5);
    // The window scale of 2 turns (1280, 0) into drawable pixel (2560, 0), the top right corner.
    Vector2 drawable = Screen::WindowToDrawable({1280, 0});
    ExpectNear(cam->ScreenToWorldPoint({drawable.x, drawable.y, 0}), {5 * 16.0f / 9.0f, 5, 0}, 1e-3f);
    drawable = Screen::WindowToDrawable({640, 360});
    ExpectNear(cam->ScreenToWorldPoint({drawable.x, drawable.y, 0}), {0, 0, 0}, 1e-3f);
}

TEST_F(RenderCamera, MainIsTheLastEnabledCameraMarkedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = MakeCamera("a", {}, 5);
    Camera* b = MakeCamera("b", {}, 5);
    EXPECT_EQ(Camera::main(), b);
    b->isMain = false;
    EXPECT_EQ(Camera::main(), a);
    b->isMain = true;
    // Enabling again moves a behind b in the enable order, so a wins although both are marked
    // main.
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(Camera::main(), a);
    a->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), b);
    world.Destroy(&b->gameObject());
    world.FlushDestroyed();
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
