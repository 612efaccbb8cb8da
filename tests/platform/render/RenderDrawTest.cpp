/*
 * Draws small scenes and compares single pixels, or whole pictures, with the colours the geometry
 * calls for. Shapes and sprites go into the fixture's world, DrawFrame paints them, and world
 * points are mapped through the camera to the pixels that are read back. A RenderSystem draws
 * whatever the world holds, so some tests start a second one, in a window or headless, and have it
 * draw the same scene. Changes to a component show only after the next DrawFrame. At 320x180 with
 * a half height of 5, one world unit is 18 pixels.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "RenderTestSupport.h"
#include "TestSupport.h"
#include "platform/render/Screen.h"

using namespace Platform;
using namespace RenderTest;

namespace {

class RenderDraw : public Scene {};

TEST_F(RenderDraw, ScreenshotShowsCircleTurnedRectangleAndSprite) {
    AddShape("ball", ShapeKind::Circle, {-5, 0, 0}, {2, 2}, Red);
    ShapeRenderer* bar = AddShape("bar", ShapeKind::Rectangle, {0, 0, 0}, {4, 1}, Green);
    // The quarter turn makes the 4x1 bar 1 wide and 4 tall, so (0, 1.7) is green and (1.6, 0) is
    // sky.
    bar->transform().SetLocalEulerAngles({0, 0, 90});
    AddSprite("halves", "render/halves.svg", {5, 0, 0}, 10);  // 40x20 pixels: 4x2 units at scale 10

    TestSupport::TempDir dir;
    const auto file = dir.path() / "scene.png";
    std::string error;
    ASSERT_TRUE(render.Screenshot(file, error)) << error;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    // Converting to one known format lets the probe below take the channels apart by fixed shifts,
    // whatever layout the PNG loaded with.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->w, 320);
    EXPECT_EQ(image->h, 180);

    auto pixel = [&](Vector2 worldPoint) {
        Vector3 s = camera->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0});
        int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        // The pitch is the length of a row in bytes, padding included, so dividing by 4 gives the
        // step between rows in pixels.
        Uint32 p = static_cast<const Uint32*>(image->pixels)[y * (image->pitch / 4) + x];
        return Color{static_cast<float>((p >> 16) & 0xFF) / 255, static_cast<float>((p >> 8) & 0xFF) / 255,
                     static_cast<float>(p & 0xFF) / 255, 1};
    };
    struct Probe {
        Vector2 at;
        Color expected;
    };
    // The sprite spans x 3 to 7 and y -1 to 1, with blue left of x = 5 and yellow right of it.
    // Each shape has probes just inside and just outside its edge, so a wrong size or place shows
    // as well as a missing shape.
    const Probe probes[] = {
        {{-5, 0}, Red},       {{-5, 0.85f}, Red},  {{-5.6f, -0.6f}, Red}, {{-5, 1.2f}, Sky},
        {{-3.8f, 0}, Sky},    {{0, 1.7f}, Green},  {{0, -1.7f}, Green},   {{0.35f, 0}, Green},
        {{0.8f, 0}, Sky},     {{1.6f, 0}, Sky},    {{0, 2.3f}, Sky},      {{3.5f, 0.5f}, Blue},
        {{4.5f, -0.8f}, Blue}, {{6.5f, 0.8f}, Yellow}, {{5.5f, 0}, Yellow}, {{5, 1.3f}, Sky},
        {{7.3f, 0}, Sky},     {{0, 4.5f}, Sky},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(SameColor(pixel(p.at), p.expected)) << "at " << p.at.x << ", " << p.at.y;
    SDL_FreeSurface(image);
}

TEST_F(RenderDraw, ShapesCoverTheirOwnArea) {
    struct Case {
        const char* name;
        ShapeKind kind;
        Vector2 size;
        float cornerRadius;
        std::vector<Vector2> points;
        std::vector<Vector2> inside, outside;
    };
    // Some outside points lie within the shape's bounding box, to catch a plain box being filled.
    // For the ellipse with half axes 3 and 1, (2.7, 0.6) gives 0.81 + 0.36 = 1.17, just over 1.
    // For the rounded rectangle, (2.85, 1.85) is 1.91 from the corner arc's centre at (1.5, 0.5),
    // beyond the radius of 1.5.
    const Case cases[] = {
        {"ellipse", ShapeKind::Ellipse, {6, 2}, 0, {}, {{2.7f, 0}, {0, 0.9f}, {-2.7f, 0}}, {{2.7f, 0.6f}, {0, 1.1f}}},
        {"rounded", ShapeKind::RoundedRectangle, {6, 4}, 1.5f, {}, {{2.9f, 0}, {0, 1.9f}, {2.0f, 1.4f}},
         {{2.85f, 1.85f}, {-2.85f, -1.85f}, {3.1f, 0}}},
        // An arrow pointing right, concave at the back: a fan from the first corner would
        // fill the notch.
        {"arrow", ShapeKind::Polygon, {}, 0, {{-3, 2}, {3, 0}, {-3, -2}, {-1, 0}},
         {{2, 0}, {-2.5f, 1.5f}, {-2.5f, -1.5f}, {-0.5f, 0}}, {{-2, 0}, {-2.8f, 0}, {0, 1.5f}}},
        // The same arrow wound the other way, with its corners starting elsewhere.
        {"arrow reversed", ShapeKind::Polygon, {}, 0, {{-1, 0}, {-3, -2}, {3, 0}, {-3, 2}},
         {{2, 0}, {-2.5f, 1.5f}, {-0.5f, 0}}, {{-2, 0}, {0, 1.5f}}},
        // A U shape.
        {"cup", ShapeKind::Polygon, {}, 0, {{-3, -2}, {3, -2}, {3, 2}, {1, 2}, {1, 0}, {-1, 0}, {-1, 2}, {-3, 2}},
         {{-2, 1.5f}, {2, 1.5f}, {0, -1}}, {{0, 1}, {0, 1.9f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeRenderer* s = AddShape(c.name, c.kind, {0, 0, 0}, c.size, Red);
        s->cornerRadius = c.cornerRadius;
        s->points = c.points;
        render.DrawFrame();
        for (Vector2 p : c.inside) EXPECT_TRUE(SameColor(At(p), Red)) << "inside " << p.x << ", " << p.y;
        for (Vector2 p : c.outside) EXPECT_TRUE(SameColor(At(p), Sky)) << "outside " << p.x << ", " << p.y;
        // All cases draw at the origin, so a shape left behind would cover the next one's outside
        // points.
        world.Destroy(&s->gameObject());
        world.FlushDestroyed();
    }
}

TEST_F(RenderDraw, OutlineLiesInsideTheEdge) {
    ShapeRenderer* ball = AddShape("ball", ShapeKind::Circle, {-4, 0, 0}, {4, 4}, Yellow);
    // With a radius of 2 the outline fills the ring from 1.6 to 2: a point 1.8 from the centre is
    // blue, 1.5 is still yellow and 2.2 is sky.
    ball->outlineWidth = 0.4f;
    ball->outlineColor = Blue;
    ShapeRenderer* box = AddShape("box", ShapeKind::Polygon, {4, 0, 0}, {}, Yellow);
    // The winding must not decide which side the outline falls on: it still has to lie between 1.6
    // and 2 from the centre, corners included.
    box->points = {{-2, -2}, {-2, 2}, {2, 2}, {2, -2}};  // clockwise
    box->outlineWidth = 0.4f;
    box->outlineColor = Blue;
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At({-4, 0}), Yellow));
    EXPECT_TRUE(SameColor(At({-4, 1.8f}), Blue));
    EXPECT_TRUE(SameColor(At({-4 - 1.8f, 0}), Blue));
    EXPECT_TRUE(SameColor(At({-4, 1.5f}), Yellow));
    EXPECT_TRUE(SameColor(At({-4, 2.2f}), Sky));
    EXPECT_TRUE(SameColor(At({4, 0}), Yellow));
    EXPECT_TRUE(SameColor(At({4, 1.8f}), Blue));
    EXPECT_TRUE(SameColor(At({5.8f, -1.8f}), Blue));
    EXPECT_TRUE(SameColor(At({4, 2.2f}), Sky));
}

TEST_F(RenderDraw, HigherSortingOrderDrawsOverAndTiesFollowEnableOrder) {
    ShapeRenderer* front = AddShape("front", ShapeKind::Rectangle, {0, 0, 0}, {2, 2}, Red, 5);
    ShapeRenderer* back = AddShape("back", ShapeKind::Rectangle, {0, 0, 0}, {2, 2}, Blue, -3);
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At({0, 0}), Red));

    back->sortingOrder = 5;  // a tie: the later enabled one is over
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At({0, 0}), Blue));

    // Switching a renderer off and on puts it last in the enable order, so it now wins the tie at
    // order 5.
    front->SetEnabled(false);
    front->SetEnabled(true);
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At({0, 0}), Red));

    // A higher sorting order beats a later enable.
    back->sortingOrder = 6;
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At({0, 0}), Blue));
}

TEST_F(RenderDraw, HalfTurnAboutYMirrorsShapesAndSprites) {
    struct Case {
        const char* name;
        Vector3 euler;
        Vector3 scale;
        bool flipX;
        // Whether the sprite ends up mirrored. A half turn and flipX together cancel out.
        bool mirrored;
    };
    const Case cases[] = {
        {"plain", {0, 0, 0}, {1, 1, 1}, false, false},
        {"facing left", {0, 180, 0}, {1, 1, 1}, false, true},
        {"flipX", {0, 0, 0}, {1, 1, 1}, true, true},
        {"facing left and flipX", {0, 180, 0}, {1, 1, 1}, true, false},
        {"negative scale", {0, 0, 0}, {-1, 1, 1}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A wedge pointing right: wide at the back, a point at the front.
        ShapeRenderer* wedge = AddShape("wedge", ShapeKind::Polygon, {-4, 0, 0}, {}, Red);
        wedge->points = {{-2, -2}, {2, 0}, {-2, 2}};
        wedge->transform().SetLocalEulerAngles(c.euler);
        wedge->transform().SetLocalScale(c.scale);
        SpriteRenderer* sprite = AddSprite("halves", "render/halves.svg", {4, 0, 0}, 10);
        sprite->transform().SetLocalEulerAngles(c.euler);
        // This replaces the scale AddSprite set, so the factor of 10 has to be multiplied back in
        // to keep the sprite 4 units wide.
        sprite->transform().SetLocalScale(Vector3::Scale(c.scale, {10, 10, 1}));
        sprite->flipX = c.flipX;
        render.DrawFrame();

        // Taking flipX back out of the sprite's result leaves the mirroring due to the transform
        // alone. For "facing left and flipX" the sprite looks plain but the wedge is still
        // mirrored, so side is -1.
        const float side = c.mirrored != c.flipX ? -1.0f : 1.0f;  // flipX is for sprites only
        // At 1.8 units towards the wide end the wedge reaches 1.9 up, so a height of 1.5 is inside
        // it; the same distance towards the point it reaches 0.1.
        EXPECT_TRUE(SameColor(At({-4 - 1.8f * side, 1.5f}), Red));
        EXPECT_TRUE(SameColor(At({-4 + 1.8f * side, 1.5f}), Sky));
        EXPECT_TRUE(SameColor(At({3.2f, 0}), c.mirrored ? Yellow : Blue));
        EXPECT_TRUE(SameColor(At({4.8f, 0}), c.mirrored ? Blue : Yellow));
        world.Destroy(&wedge->gameObject());
        world.Destroy(&sprite->gameObject());
        world.FlushDestroyed();
    }
}

TEST_F(RenderDraw, ParentPlacementAppliesToChildren) {
    GameObject* parent = world.CreateGameObject("parent");
    parent->transform().SetPosition({-2, 1, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    GameObject* child = world.CreateGameObject("child", &parent->transform());
    // The offset is scaled to (2, 0), turned to (0, 2) and moved by the parent's (-2, 1), which
    // puts the centre at (-2, 3).
    child->transform().SetLocalPosition({1, 0, 0});  // two units up in the world
    auto* s = child->AddComponent<ShapeRenderer>();
    s->size = {1, 0.25f};  // 2 x 0.5 in the world, turned upright
    s->color = Green;
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At({-2, 3}), Green));
    EXPECT_TRUE(SameColor(At({-2, 3.8f}), Green));
    // The upright bar covers x -2.25 to -1.75 and y 2 to 4. This point and the next would be green
    // if the parent's turn moved the child without turning its shape.
    EXPECT_TRUE(SameColor(At({-2.4f, 3}), Sky));
    EXPECT_TRUE(SameColor(At({-1.2f, 3}), Sky));
}

TEST_F(RenderDraw, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    GameObject* parent = world.CreateGameObject("parent");
    ShapeRenderer* a = AddShape("a", ShapeKind::Rectangle, {-4, 0, 0}, {2, 2}, Red);
    ShapeRenderer* b = AddShape("b", ShapeKind::Rectangle, {0, 0, 0}, {2, 2}, Red);
    ShapeRenderer* c = AddShape("c", ShapeKind::Rectangle, {4, 0, 0}, {2, 2}, Red);
    c->transform().SetParent(&parent->transform());
    // Three ways to hide a shape: its component is off, its own object is inactive, or a parent is
    // inactive.
    a->SetEnabled(false);
    b->gameObject().SetActive(false);
    parent->SetActive(false);
    render.DrawFrame();
    // Each shape is checked at its own place, so the message names the one that was drawn by
    // mistake.
    for (float x : {-4.0f, 0.0f, 4.0f}) EXPECT_TRUE(SameColor(At({x, 0}), Sky)) << x;

    a->SetEnabled(true);
    b->gameObject().SetActive(true);
    parent->SetActive(true);
    render.DrawFrame();
    for (float x : {-4.0f, 0.0f, 4.0f}) EXPECT_TRUE(SameColor(At({x, 0}), Red)) << x;

    world.Destroy(&b->gameObject());
    world.FlushDestroyed();
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At({0, 0}), Sky));
}

TEST_F(RenderDraw, TheMainCameraChoosesViewAndBackground) {
    AddShape("a", ShapeKind::Rectangle, {10, 0, 0}, {2, 2}, Red);
    GameObject* other = world.CreateGameObject("other camera");
    other->transform().SetPosition({10, 0, -10});
    // Enabled after the fixture's camera, so it takes over as the main one. The shape at x = 10
    // lies past the first camera's right edge at 8.89 but in the middle of this view.
    auto* second = other->AddComponent<Camera>();
    second->backgroundColor = Black;
    render.DrawFrame();
    Color c;
    ASSERT_TRUE(render.ReadPixel(160, 90, c));
    EXPECT_TRUE(SameColor(c, Red));
    ASSERT_TRUE(render.ReadPixel(5, 5, c));
    EXPECT_TRUE(SameColor(c, Black));

    other->SetActive(false);
    // With no camera left the frame must still be cleared, to black, or the last picture would
    // stay on screen.
    camera->SetEnabled(false);
    render.DrawFrame();
    ASSERT_TRUE(render.ReadPixel(160, 90, c));
    EXPECT_TRUE(SameColor(c, Black));
    EXPECT_EQ(render.drawCalls(), 0);
}

TEST_F(RenderDraw, TintAndAlphaApply) {
    AddShape("under", ShapeKind::Rectangle, {0, 0, 0}, {6, 2}, Blue);
    // Half of red over half of blue gives (0.5, 0, 0.5). 0.5 is 127.5 in a byte, so the tolerance
    // of 4 leaves room for rounding.
    AddShape("glass", ShapeKind::Rectangle, {2, 0, 0}, {2, 2}, {1, 0, 0, 0.5f}, 1);
    SpriteRenderer* s = AddSprite("halves", "render/halves.svg", {-3, 0, 0}, 10, 2);
    s->color = {1, 0, 0, 1};  // yellow times red is red, blue times red is black
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At({2, 0}), {0.5f, 0, 0.5f, 1}, 4));
    EXPECT_TRUE(SameColor(At({-2.2f, 0}), Red, 4));
    EXPECT_TRUE(SameColor(At({-3.8f, 0}), Black, 4));
}

TEST_F(RenderDraw, WindowModeDrawsAndReadsBack) {
    RenderSystem windowed;
    std::string error;
    // A machine without a display can't open a window, which says nothing about the renderer, so
    // the test is skipped rather than failed.
    if (!windowed.InitWindow("Pipit test", 320, 180, error)) GTEST_SKIP() << "no display: " << error;
    EXPECT_EQ(windowed.DrawableSize(), (Vector2{320, 180}));
    AddShape("a", ShapeKind::Rectangle, {0, 0, 0}, {2, 2}, Red);
    windowed.DrawFrame();
    TestSupport::TempDir dir;
    ASSERT_TRUE(windowed.Screenshot(dir.path() / "w.png", error)) << error;
    SDL_Surface* image = IMG_Load((dir.path() / "w.png").string().c_str());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->w, 320);
    SDL_FreeSurface(image);
    Color c;
    ASSERT_TRUE(windowed.ReadPixel(160, 90, c));
    EXPECT_TRUE(SameColor(c, Red));
    ASSERT_TRUE(windowed.ReadPixel(2, 2, c));
    EXPECT_TRUE(SameColor(c, Sky));
}

// After a resize the picture fills the new window: the same world height, a wider view.
TEST_F(RenderDraw, AResizedWindowKeepsThePictureRight) {
    RenderSystem windowed;
    std::string error;
    if (!windowed.InitWindow("Pipit test", 320, 180, error)) GTEST_SKIP() << "no display: " << error;
    // This has to come after InitWindow: SDL returns null here until a video driver is running,
    // and a string_view can't be made from null.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        GTEST_SKIP() << "the offscreen driver never resizes its surface";
    AddShape("a", ShapeKind::Rectangle, {0, 0, 0}, {2, 2}, Red);
    AddShape("b", ShapeKind::Rectangle, {7, 0, 0}, {1, 1}, Blue);  // beyond the first view's edge
    SDL_SetWindowSize(windowed.window(), 640, 180);
    // A real display resizes asynchronously: run frames as the game loop does until the
    // resize has arrived.
    for (int i = 0; i < 100; ++i) {
        bool resized = false;
        SDL_Event e;
        // The queue is drained fully on each pass, and several size events in one pass lead to one
        // call of OnWindowResized.
        while (SDL_PollEvent(&e))
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized = true;
        if (resized) windowed.OnWindowResized();
        windowed.DrawFrame();
        // Waits about a second at most. If the resize never arrives, the size check after the loop
        // fails.
        if (windowed.DrawableSize().x == 640) break;
        SDL_Delay(10);
    }
    windowed.DrawFrame();
    EXPECT_EQ(windowed.DrawableSize(), (Vector2{640, 180}));
    // The half height stays 5 while the half width becomes 5 * 640 / 180 = 17.8.
    EXPECT_NEAR(camera->halfExtents().y, 5, 1e-4);  // the height in world units stays
    // A screenshot draws afresh and reads before presenting, as a real GL back buffer needs.
    TestSupport::TempDir dir;
    ASSERT_TRUE(windowed.Screenshot(dir.path() / "r.png", error)) << error;
    SDL_Surface* loaded = IMG_Load((dir.path() / "r.png").string().c_str());
    ASSERT_TRUE(loaded);
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->w, 640);
    auto pixel = [&](Vector2 at) {
        Vector3 p = camera->WorldToScreenPoint({at.x, at.y, 0});
        Uint32 v = static_cast<const Uint32*>(image->pixels)[static_cast<int>(p.y) * (image->pitch / 4) +
                                                             static_cast<int>(p.x)];
        return Color{static_cast<float>((v >> 16) & 0xFF) / 255.0f, static_cast<float>((v >> 8) & 0xFF) / 255.0f,
                     static_cast<float>(v & 0xFF) / 255.0f, 1};
    };
    EXPECT_TRUE(SameColor(pixel({0, 0}), Red));
    // At 18 pixels a unit this point is pixel column 320 + 126 = 446, which a picture 320 wide
    // doesn't have.
    EXPECT_TRUE(SameColor(pixel({7, 0}), Blue));
    SDL_FreeSurface(image);
}

}  // namespace

// The software renderer's integer arithmetic breaks on big triangles (textured ones read
// outside their texture): zoomed-in art must still draw.
TEST_F(RenderDraw, ArtFarBiggerThanTheScreenStillDraws) {
    struct Case {
        const char* name;
        float spriteScale, turn, orthographicSize;
    };
    // The art is 0.4 units wide at scale 1, so scale 220 makes it 88 units, or 1584 pixels at half
    // height 5.
    const Case cases[] = {
        {"sprite 1600 pixels wide, turned", 220, 10, 5},
        {"sprite 40 screens wide", 2000, 0, 5},
        {"sprite 40 screens wide, turned", 2000, 30, 5},
        {"close up", 10, 45, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->orthographicSize = c.orthographicSize;
        SpriteRenderer* s = AddSprite("halves", "render/halves.svg", {0, 0, 0}, c.spriteScale);
        s->transform().SetLocalEulerAngles({0, 0, c.turn});
        // Right of the middle line of the sprite, turned with it.
        const float a = c.turn * Deg2Rad, d = c.orthographicSize * 0.2f;
        render.DrawFrame();
        EXPECT_TRUE(SameColor(At({d * std::cos(a), d * std::sin(a)}), Yellow));
        EXPECT_TRUE(SameColor(At({-d * std::cos(a), -d * std::sin(a)}), Blue));
        world.Destroy(&s->gameObject());
        world.FlushDestroyed();
    }
    // The view is now 0.002 units high. The ball's left edge is at x = -0.1, far outside it, so
    // the whole screen must be red.
    camera->orthographicSize = 0.001f;
    AddShape("ball", ShapeKind::Circle, {0.4f, 0, 0}, {1, 1}, Red);  // 90000 pixels across
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At({0, 0}), Red));
    EXPECT_TRUE(SameColor(At({0.0008f, 0.0005f}), Red));
}

// The software path cuts triangles at the screen's edges; an edge two triangles share must
// be cut at the same point in both, or a hairline of background shows along it.
TEST_F(RenderDraw, ShapesFarBiggerThanTheScreenLeaveNoSeams) {
    struct Case {
        ShapeKind kind;
        Vector2 size;
        Vector3 position;
        float turn;
    };
    // The shapes reach past the screen on purpose. The circle's centre is 42.4 units from the
    // middle of the view and its radius is 40, so its edge runs across the picture.
    const Case cases[] = {
        {ShapeKind::Rectangle, {60, 40}, {0, 0, 0}, 33},
        {ShapeKind::Rectangle, {90, 14}, {-20, 3, 0}, -17},
        {ShapeKind::Ellipse, {48, 10}, {-9, -6, 0}, 0},
        {ShapeKind::Ellipse, {24, 5}, {-5, -4.2f, 0}, 0},
        {ShapeKind::Circle, {80, 80}, {30, 30, 0}, 0},
    };
    std::string error;
    // Starts the renderer again with a larger picture of 72 pixels a unit, which gives a thin seam
    // more pixels to show in.
    ASSERT_TRUE(render.InitHeadless(1280, 720, error)) << error;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(c.kind) << " turned " << c.turn);
        ShapeRenderer* shape = AddShape("big", c.kind, c.position, c.size, Red);
        shape->transform().SetLocalEulerAngles({0, 0, c.turn});
        render.DrawFrame();
        int seams = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) {
                // The half pixel takes the sample at the pixel's centre.
                Vector3 w = camera->ScreenToWorldPoint({x + 0.5f, y + 0.5f, 0});
                Color pixel;
                ASSERT_TRUE(render.ReadPixel(x, y, pixel));
                // Only pixels well inside the shape count; its own rim may blend.
                Vector3 local = shape->transform().InverseTransformPoint(w);
                // InverseTransformPoint undoes position and turn but knows nothing of the shape's
                // size, so dividing by the half size puts the edge at 1. In the 60x40 rectangle, a
                // local x of 27 gives 0.9 and counts as inside.
                const float ex = local.x / (c.size.x / 2), ey = local.y / (c.size.y / 2);
                const bool inside = c.kind == ShapeKind::Rectangle ? std::fabs(ex) < 0.98f && std::fabs(ey) < 0.98f
                                                                   : ex * ex + ey * ey < 0.95f;
                if (inside && !SameColor(pixel, Red, 8)) ++seams;
            }
        EXPECT_EQ(seams, 0);
        world.Destroy(&shape->gameObject());
        world.FlushDestroyed();
    }
}

namespace {

// Every pixel of the last frame, as 0xAARRGGBB.
std::vector<Uint32> Pixels(RenderSystem& r) {
    // The buffer is sized from Screen, not from the renderer passed in, so r must have been
    // started at the size Screen now holds.
    std::vector<Uint32> out(static_cast<std::size_t>(Screen::width() * Screen::height()));
    SDL_RenderReadPixels(r.sdlRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), Screen::width() * 4);
    return out;
}

// Pixels whose channels differ by more than a rounding step.
int Differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    // Both pictures must have the same size, as the loop runs over the length of the first. Alpha
    // is left out, and a pixel counts once however many of its channels differ: a gap of 3 passes,
    // a gap of 4 counts.
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((a[i] >> shift) & 0xFFu) - static_cast<int>((b[i] >> shift) & 0xFFu)) > 3) {
                ++n;
                break;
            }
    return n;
}

}  // namespace

// The software renderer keeps its picture and redraws only where something changed: frames
// drawn that way match a picture drawn from scratch, and a change anywhere in the kept part shows.
TEST_F(RenderDraw, AKeptPictureMatchesOneDrawnAfreshAndShowsEveryChange) {
    ShapeRenderer* ground = AddShape("ground", ShapeKind::Rectangle, {0, -3, 0}, {30, 4}, Green, -10);
    AddShape("sun", ShapeKind::Circle, {-5, 3, 0}, {2, 2}, Yellow, -9);
    AddSprite("sprite", "render/halves.svg", {4, 2, 0}, 1, -8);
    ShapeRenderer* bird = AddShape("bird", ShapeKind::Ellipse, {0, 0, 0}, {1.5f, 1}, Red, 5);
    for (int i = 0; i < 40; ++i) {
        // The bird flies; the camera follows by fractions of a pixel and, now and then, past its margin.
        bird->transform().SetPosition({std::sin(static_cast<float>(i) * 0.3f) * 4, std::cos(static_cast<float>(i) * 0.2f), 0});
        // In the first 20 frames the camera moves 0.017 units, about 0.3 pixels, at a time. At
        // frame 20 it jumps from 0.32 to 8, and from then on moves 7.2 pixels a frame.
        camera->transform().SetPosition({static_cast<float>(i) * (i < 20 ? 0.017f : 0.4f), 0, -10});
        render.DrawFrame();
        // Compares frames 6, 13, 20, 27 and 34, so the slow drift, the jump itself and the fast
        // part are all covered.
        if (i % 7 != 6) continue;
        SCOPED_TRACE("frame " + std::to_string(i));
        const std::vector<Uint32> kept = Pixels(render);
        // A new renderer has no kept picture, so it has to paint the whole scene from the same
        // world and serves as the reference.
        RenderSystem fresh;
        std::string error;
        ASSERT_TRUE(fresh.InitHeadless(320, 180, error)) << error;
        fresh.DrawFrame();
        EXPECT_LE(Differing(kept, Pixels(fresh)), 180) << "at most a few edge pixels in 57,600";
    }
    camera->transform().SetPosition({15.6f, 0, -10});  // the last frame's, stepped for steady frames
    render.DrawFrame();
    render.DrawFrame();
    // With the camera at 15.6 the view runs from x = 6.7 to 24.5, and the ground ends at x = 15,
    // so this point is on screen and inside the ground.
    const Vector2 inGround{12, -4};
    EXPECT_TRUE(SameColor(At(inGround), Green));
    // Nothing moves here, so the renderer has to notice a change of colour alone.
    ground->color = Blue;  // a layer kept for many frames
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At(inGround), Blue));
    // The ground now spans y -12 to -8, wholly below the view, so nothing drawn at its new place
    // could cover the old one.
    ground->transform().SetPosition({0, -10, 0});
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At(inGround), Sky)) << "where it was is cleared";
    RenderSystem fresh;
    std::string error;
    ASSERT_TRUE(fresh.InitHeadless(320, 180, error)) << error;
    // Catches leftovers of the two changes anywhere in the picture, not just at the probed point.
    const std::vector<Uint32> kept = Pixels(render);
    fresh.DrawFrame();
    EXPECT_LE(Differing(kept, Pixels(fresh)), 180);
}

// A slow sway moves a part's corners by fractions of a pixel: frames where no corner crossed a
// pixel draw nothing again, and every frame still matches one drawn from scratch.
TEST_F(RenderDraw, ASlowTurnRedrawsOnlyWhenItsCornersCrossAPixel) {
    AddShape("ground", ShapeKind::Rectangle, {0, -3, 0}, {30, 4}, Green, -10);
    SpriteRenderer* tree = AddSprite("tree", "render/halves.svg", {-2, 0, 0}, 1.5f, 1);
    int quiet = 0;
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        // The sprite's corners are 6 pixels from its centre, so a step of 0.02 degrees moves them
        // about 0.002 pixels, and all 29 steps together about 0.06.
        tree->transform().SetLocalEulerAngles({0, 0, 3.0f + 0.02f * static_cast<float>(i)});
        render.DrawFrame();
        // The first frame is left out because there is no earlier picture to keep.
        if (i > 0 && render.redrawnPixels() == 0) ++quiet;
        RenderSystem fresh;
        std::string error;
        ASSERT_TRUE(fresh.InitHeadless(320, 180, error)) << error;
        const std::vector<Uint32> kept = Pixels(render);
        fresh.DrawFrame();
        const std::vector<Uint32> drawn = Pixels(fresh);
        int differing = 0;
        // Unlike Differing, this allows no rounding at all: skipping a redraw is right only if a
        // fresh picture would be the same bit for bit.
        for (std::size_t p = 0; p < kept.size(); ++p) differing += kept[p] != drawn[p] ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
    // Without this, a renderer that painted everything on each frame would pass too.
    EXPECT_GT(quiet, 5) << "most steps move the corners by less than a pixel";
}
