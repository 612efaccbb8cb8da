/*
 * Gives render tests a small world, a camera and a renderer that draws without a window, plus
 * helpers to add content and judge colours. A test adds shapes or sprites, calls
 * render.DrawFrame() and then reads the result with At(), which reflects the last frame drawn. The
 * content root is shared outside the fixture, so SetUp saves it and TearDown puts it back.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/Content.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace RenderTest {

using namespace Platform;

inline constexpr Color Sky{0.6f, 0.8f, 1.0f, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 1, 0, 1};
inline constexpr Color Black{0, 0, 0, 1};

inline std::string Describe(Color c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", c.R8(), c.G8(), c.B8(), c.A8());
    return buf;
}

// Compares red, green and blue but not alpha. With the default tolerance a channel may be off by 3
// of 255; a difference of 4 fails.
inline ::testing::AssertionResult SameColor(Color actual, Color expected, int tolerance = 3) {
    auto off = [tolerance](std::uint8_t a, std::uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (off(actual.R8(), expected.R8()) || off(actual.G8(), expected.G8()) || off(actual.B8(), expected.B8()))
        return ::testing::AssertionFailure() << "got " << Describe(actual) << ", expected " << Describe(expected);
    return ::testing::AssertionSuccess();
}

// A world with one camera drawn by a render system. 320x180 pixels and the default
// orthographic size of 5 make 18 pixels a unit.
class Scene : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the root is replaced, or TearDown would restore the test folder.
        previousRoot = Content::Root();
        Content::SetRoot(PIPIT_TEST_DATA);
        std::string error;
        ASSERT_TRUE(render.InitHeadless(320, 180, error)) << error;
        GameObject* eye = world.CreateGameObject("camera");
        // Set back along z, so that content placed at z = 0 lies in front of the camera.
        eye->transform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->backgroundColor = Sky;
    }
    void TearDown() override { Content::SetRoot(previousRoot); }

    ShapeRenderer* AddShape(const char* name, ShapeKind kind, Vector3 position, Vector2 size, Color color, int order = 0) {
        GameObject* go = world.CreateGameObject(name);
        go->transform().SetPosition(position);
        auto* shape = go->AddComponent<ShapeRenderer>();
        shape->shape = kind;
        shape->size = size;
        shape->color = color;
        shape->sortingOrder = order;
        return shape;
    }

    // A failed load is recorded as a test failure but does not stop the test: the renderer comes
    // back with a null sprite. The scale applies to x and y, and z stays 1.
    SpriteRenderer* AddSprite(const char* name, const char* path, Vector3 position, float scale, int order = 0) {
        std::string error;
        const Sprite* sprite = Sprites::Load(path, error);
        EXPECT_TRUE(sprite) << error;
        GameObject* go = world.CreateGameObject(name);
        go->transform().SetPosition(position);
        go->transform().SetLocalScale({scale, scale, 1});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        r->sortingOrder = order;
        return r;
    }

    // The colour drawn at a world point in the last frame.
    Color At(Vector2 worldPoint) {
        Vector3 s = camera->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0});
        // Starts as magenta, which is none of the colours named above, so an unread pixel does not
        // pass for a drawn one.
        Color c{1, 0, 1, 1};
        // floor keeps a point just outside the left or top edge outside: -0.5 becomes -1, where a
        // plain cast would give pixel 0.
        EXPECT_TRUE(render.ReadPixel(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)), c))
            << "no pixel at world " << worldPoint.x << ", " << worldPoint.y;
        return c;
    }

    std::filesystem::path previousRoot;
    // Declared before the renderer, so it is destroyed after it.
    World world;
    RenderSystem render;
    // Set in SetUp to the component created there; the fixture does not delete it.
    Camera* camera = nullptr;
};

}  // namespace RenderTest
