/*
 * Tests what the UI looks like once drawn. The fixtures put a pixel-unit canvas on a 320x180
 * headless screen, change components, draw frames and read pixels back at probe points or over
 * whole rectangles. Text tests also rely on counters, since a picture alone cannot show whether a
 * string was rendered again or how much of the screen was redrawn. Many tables reuse the same
 * objects from case to case, so the order of their rows matters. The last test needs no screen and
 * checks only how font loading reports errors.
 */
#include <SDL.h>

#include <atomic>
#include <functional>


#include "AllocationCount.h"
#include "TestSupport.h"
#include "UITestSupport.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/InputDevices.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventSystem.h"

using namespace Platform;
using namespace RenderTest;

namespace {

// The render fixture's 320x180 screen, with a canvas whose units are its pixels.
class UIDraw : public Scene {
protected:
    void SetUp() override {
        UITest::RegisterTypes();
        Scene::SetUp();
        canvas = UITest::PixelCanvas(world, "canvas", 320, 180);
    }
    Color Pixel(int x, int y) {
        // Starts as magenta, which no probe expects, so a failed read cannot pass for a wanted
        // colour by accident.
        Color c{1, 0, 1, 1};
        EXPECT_TRUE(render.ReadPixel(x, y, c)) << x << ", " << y;
        return c;
    }
    Canvas* canvas = nullptr;
};

TEST_F(UIDraw, FillAmountDrawsPartOfTheImage) {
    std::string error;
    const Sprite* halves = Sprites::Load("render/halves.svg", error);  // blue left, yellow right
    ASSERT_TRUE(halves) << error;
    struct Probe {
        int x;
        Color want;
    };
    struct Case {
        const char* name;
        const Sprite* sprite;
        ImageShape shape;
        FillOrigin origin;
        float amount;
        std::vector<Probe> probes;
    } cases[] = {
        {"a quarter from the left", nullptr, ImageShape::Rectangle, FillOrigin::Left, 0.25f, {{40, Red}, {120, Sky}, {300, Sky}}},
        {"a quarter from the right", nullptr, ImageShape::Rectangle, FillOrigin::Right, 0.25f, {{20, Sky}, {200, Sky}, {300, Red}}},
        {"empty", nullptr, ImageShape::Rectangle, FillOrigin::Left, 0, {{5, Sky}, {160, Sky}}},
        {"full", nullptr, ImageShape::Rectangle, FillOrigin::Left, 1, {{5, Red}, {315, Red}}},
        {"past full is full", nullptr, ImageShape::Rectangle, FillOrigin::Left, 3, {{315, Red}}},
        {"a rounded bar, half", nullptr, ImageShape::RoundedRectangle, FillOrigin::Left, 0.5f, {{20, Red}, {150, Red}, {170, Sky}}},
        // The picture is cut, not squeezed: the right half shows the yellow half only.
        {"a sprite, half from the right", halves, ImageShape::Rectangle, FillOrigin::Right, 0.5f,
         {{100, Sky}, {170, Yellow}, {310, Yellow}}},
        {"a sprite, half from the left", halves, ImageShape::Rectangle, FillOrigin::Left, 0.5f,
         {{10, Blue}, {150, Blue}, {200, Sky}}},
    };
    // The box is centred at 160, 90 and spans x 0 to 320 and y 70 to 110, so a fill amount maps
    // straight to x. A quarter from the left ends at x 80; a quarter from the right starts at x
    // 240. The probes all read row 90, the middle of the bar.
    Image* bar = UITest::BoxImage(world, canvas->transform(), "bar", {160, 90}, {320, 40});
    bar->color = Red;
    bar->type = ImageType::Filled;
    bar->cornerRadius = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->sprite = c.sprite;
        // A sprite is tinted by the image's colour, so white is needed to see its own blue and
        // yellow. Nothing sets the bar back to red, so rows without a sprite must come before the
        // rows with one.
        if (c.sprite) bar->color = {1, 1, 1, 1};
        bar->shape = c.shape;
        bar->fillOrigin = c.origin;
        bar->fillAmount = c.amount;
        render.DrawFrame();
        for (const Probe& p : c.probes) EXPECT_TRUE(SameColor(Pixel(p.x, 90), p.want)) << "at x " << p.x;
    }
}

TEST_F(UIDraw, UIIsOverTheWorldAndAlphaBlends) {
    AddShape("world", ShapeKind::Rectangle, {0, 0, 0}, {100, 100}, Green, 1000);
    Image* half = UITest::BoxImage(world, canvas->transform(), "half", {80, 90}, {60, 60});
    half->color = {1, 0, 0, 0.5f};
    Image* solid = UITest::BoxImage(world, canvas->transform(), "solid", {240, 90}, {60, 60});
    solid->color = Blue;
    render.DrawFrame();
    EXPECT_TRUE(SameColor(Pixel(240, 90), Blue));
    // Half-transparent red over green gives half of each: 0.5 * red + 0.5 * green is (0.5, 0.5,
    // 0). The extra argument leaves room for rounding in the blend.
    EXPECT_TRUE(SameColor(Pixel(80, 90), {0.5f, 0.5f, 0, 1}, 4));
    EXPECT_TRUE(SameColor(Pixel(160, 20), Green));

    // A disabled button's tint fades its picture.
    solid->gameObject().AddComponent<Button>()->SetInteractable(false);
    render.DrawFrame();
    EXPECT_FALSE(SameColor(Pixel(240, 90), Blue));

    // With no camera there is no world to draw, but the UI still is.
    camera->SetEnabled(false);
    render.DrawFrame();
    EXPECT_TRUE(SameColor(Pixel(160, 20), Black));
    EXPECT_TRUE(SameColor(Pixel(80, 90), {0.5f, 0, 0, 1}, 4));
}

// A spinning flash: the picture or shape turns with its transform about its pivot.
TEST_F(UIDraw, ATurnedImageIsDrawnTurned) {
    std::string error;
    const Sprite* halves = Sprites::Load("render/halves.svg", error);  // blue left, yellow right
    ASSERT_TRUE(halves) << error;
    struct Probe {
        int x, y;
        Color want;
    };
    struct Case {
        const char* name;
        const Sprite* sprite;
        std::vector<Probe> probes;
    } cases[] = {
        {"a shape", nullptr, {{160, 20, Red}, {160, 160, Red}, {40, 90, Sky}, {280, 90, Sky}}},
        // A quarter counterclockwise takes the left half down and the right half up.
        {"a sprite", halves, {{160, 150, Blue}, {160, 30, Yellow}, {40, 90, Sky}}},
    };
    // Unturned, the 200x40 bar would cover only y 70 to 110. Turned a quarter about its centre it
    // covers x 140 to 180 and runs past the top and bottom of the screen, so the probes at x 160
    // near both edges find colour only if the turn was applied.
    Image* bar = UITest::BoxImage(world, canvas->transform(), "bar", {160, 90}, {200, 40});
    bar->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->sprite = c.sprite;
        bar->color = c.sprite ? Color{1, 1, 1, 1} : Red;
        render.DrawFrame();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(SameColor(Pixel(p.x, p.y), p.want)) << "at " << p.x << ", " << p.y;
    }
}

// Counts the pixels in a rectangle that differ clearly from the sky. The wide tolerance of 40
// leaves out the faintest edge pixels of the letters. The max edges are exclusive, fractions are
// cut off, and a pixel that cannot be read counts as no ink.
int InkPixels(RenderSystem& render, UIRect r) {
    int ink = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y)
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) {
            Color c;
            if (render.ReadPixel(x, y, c) && !SameColor(c, Sky, 40)) ++ink;
        }
    return ink;
}

class UIText : public UIDraw {
protected:
    void SetUp() override {
        // Must come first, because the label below is made as a child of the canvas this call
        // creates.
        UIDraw::SetUp();
        Content::SetRoot(PIPIT_SOURCE_CONTENT);  // the bundled font
        // Centred at 160, 90 with size 300x60, the label's box spans x 10 to 310 and y 60 to 120.
        // The ink rectangles in the tests below are taken from these edges.
        GameObject* go = UITest::Box(world, canvas->transform(), "label", {160, 90}, {300, 60});
        label = go->AddComponent<Text>();
        label->text = "Taps: 1";
        label->fontSize = 32;
        label->color = Black;
    }
    Text* label = nullptr;
};

TEST_F(UIText, RendersOnlyWhenItChanges) {
    render.DrawFrame();
    render.DrawFrame();
    // Two frames were drawn but the string was rendered once. The counts in the table go on from
    // this 1, so it has to hold before they mean anything.
    ASSERT_EQ(label->renderCount(), 1);
    UIRect r{{10, 60}, {310, 120}};
    const int ink = InkPixels(render, r);
    EXPECT_GT(ink, 50);
    EXPECT_GT(label->renderedWidth(), 40);
    EXPECT_LT(label->renderedWidth(), 300);

    struct Case {
        const char* name;
        void (*change)(Text&);
        // A running total since the label was made, not the number for this row. The rows build on
        // each other: the new string makes it 2, the new size 3, the empty string adds nothing,
        // and the last string makes it 4. Inserting a row that renders shifts all the totals after
        // it.
        int renders;  // after the change
    } cases[] = {
        {"the same string again", [](Text& t) { t.SetText("Taps: 1"); }, 1},
        {"a new colour tints, no new picture", [](Text& t) { t.color = Blue; }, 1},
        {"moved to another alignment row", [](Text& t) { t.alignment = TextAlignment::UpperCenter; }, 1},
        {"a new string", [](Text& t) { t.SetText("Taps: 2"); }, 2},
        {"a new size", [](Text& t) { t.fontSize = 20; }, 3},
        {"empty draws nothing", [](Text& t) { t.SetText(""); }, 3},
        {"and back", [](Text& t) { t.SetText("Taps: 3"); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*label);
        render.DrawFrame();
        // The second frame shows that a change is paid for once: a label that stayed marked as
        // changed would raise the count again here.
        render.DrawFrame();
        EXPECT_EQ(label->renderCount(), c.renders);
    }
    // The table ends with a visible string, so emptying it here checks that the picture already
    // rendered is no longer drawn, which the render count alone would not show.
    label->SetText("");
    render.DrawFrame();
    EXPECT_EQ(InkPixels(render, r), 0);
}

TEST_F(UIText, AlignmentPlacesTheString) {
    struct Case {
        TextAlignment alignment;
        // Both rectangles stay within the label's box. For the upper row the ink must reach above
        // y 90 and leave everything from y 105 down empty, which text centred on y 90 is meant to
        // fail.
        UIRect inked;  // where the ink must be
        UIRect clear;  // where there must be none
    } cases[] = {
        {TextAlignment::MiddleLeft, {{10, 60}, {120, 120}}, {{220, 60}, {310, 120}}},
        {TextAlignment::MiddleRight, {{200, 60}, {310, 120}}, {{10, 60}, {100, 120}}},
        {TextAlignment::UpperCenter, {{100, 60}, {220, 90}}, {{10, 105}, {310, 120}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        label->alignment = c.alignment;
        render.DrawFrame();
        EXPECT_GT(InkPixels(render, c.inked), 20);
        EXPECT_EQ(InkPixels(render, c.clear), 0);
    }
}

TEST_F(UIText, ATextGoneTakesItsTextureWithIt) {
    render.DrawFrame();
    // The label pointer must not be used after the flush. The second half of the test therefore
    // makes a text of its own.
    world.Destroy(&label->gameObject());
    world.FlushDestroyed();
    render.DrawFrame();  // sweeps the texture; nothing reaches the freed text
    EXPECT_EQ(InkPixels(render, {{10, 60}, {310, 120}}), 0);

    // Lost textures come back from the surface the text keeps.
    GameObject* go = UITest::Box(world, canvas->transform(), "again", {160, 90}, {300, 60});
    auto* again = go->AddComponent<Text>();
    again->text = "Hello";
    again->color = Black;
    render.DrawFrame();
    render.OnTexturesLost();
    render.DrawFrame();
    // Still 1 after the textures were lost: the texture was made again without rendering the
    // string a second time, and the ink check after it shows that it really is drawn.
    EXPECT_EQ(again->renderCount(), 1);
    EXPECT_GT(InkPixels(render, {{10, 60}, {310, 120}}), 20);
}

namespace {

// Reads the whole screen as one 32-bit value per pixel, hence the row length of width * 4 bytes.
// The buffer is sized from Screen, so the renderer passed in must have been set up with that same
// size.
std::vector<Uint32> Frame(RenderSystem& r) {
    std::vector<Uint32> out(static_cast<std::size_t>(Screen::width() * Screen::height()));
    SDL_RenderReadPixels(r.sdlRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), Screen::width() * 4);
    return out;
}

}  // namespace

// The screen layers are kept with the world's picture: after any run of changes the kept
// screen is what a fresh frame draws, and a frame where nothing changed draws nothing again.
TEST_F(UIText, AKeptScreenMatchesOneDrawnAfreshAndRedrawsOnlyWhatChanged) {
    // All the pixels of the screen, 57600. The limits in the steps are fractions of it. The panel
    // is 120x70, or 8400 pixels, so recolouring it fits within a quarter (14400), and moving it,
    // old place plus new, is 16800 and fits within a half (28800).
    constexpr std::int64_t Whole = 320 * 180;
    AddShape("ground", ShapeKind::Rectangle, {0, -3, 0}, {30, 4}, Green);
    ShapeRenderer* bird = AddShape("bird", ShapeKind::Ellipse, {0, 0, 0}, {1.5f, 1}, Red, 5);
    Image* panel = UITest::BoxImage(world, canvas->transform(), "panel", {100, 100}, {120, 70});
    panel->color = {1, 1, 1, 0.6f};
    // Filled in by one step and destroyed by a later one, so the step that makes the badge has to
    // stay ahead of the step that removes it.
    Image* badge = nullptr;
    struct Step {
        const char* name;
        std::function<void()> change;
        std::int64_t mostRedrawn;  // pixels the frame after the change may draw again
    };
    // Once the camera has moved, the kept world lies on whole pixels where a fresh frame lies
    // on fractions: a few edge pixels may differ.
    int mostDiffering = 0;
    const Step steps[] = {
        {"first frame", [] {}, Whole},
        {"nothing changed", [] {}, 0},
        {"the bird moves under the panel", [&] { bird->transform().SetPosition({-3, -0.5f, 0}); }, Whole / 8},
        {"a new string", [&] { label->SetText("Taps: 22"); }, Whole / 2},
        {"the panel turns blue", [&] { panel->color = {0, 0, 1, 0.5f}; }, Whole / 4},
        {"the panel moves", [&] { panel->gameObject().GetComponent<RectTransform>()->anchoredPosition = {150, -40}; }, Whole / 2},
        {"a badge appears", [&] { badge = UITest::BoxImage(world, canvas->transform(), "badge", {280, 30}, {30, 30}); badge->color = Yellow; }, Whole},
        {"nothing changed again", [] {}, 0},
        {"the badge goes", [&] { world.Destroy(&badge->gameObject()); world.FlushDestroyed(); }, Whole},
        {"the camera moves a little", [&] { camera->transform().SetPosition({0.3f, 0, -10}); mostDiffering = 60; }, Whole},
        {"the label goes", [&] { world.Destroy(&label->gameObject()); world.FlushDestroyed(); }, Whole},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        render.DrawFrame();
        EXPECT_LE(render.redrawnPixels(), step.mostRedrawn);
        // A new renderer has no kept picture, so its first frame has to draw everything from the
        // world as it now stands. That makes it the reference for the kept screen, and a new one
        // is needed for each step.
        RenderSystem fresh;
        std::string error;
        ASSERT_TRUE(fresh.InitHeadless(320, 180, error)) << error;
        fresh.DrawFrame();
        const std::vector<Uint32> kept = Frame(render), drawn = Frame(fresh);
        int differing = 0;
        for (std::size_t i = 0; i < kept.size(); ++i) differing += kept[i] != drawn[i] ? 1 : 0;
        EXPECT_LE(differing, mostDiffering);
    }
}

TEST_F(UIText, SteadyFramesWithPointerTrafficDoNotAllocate) {
#if !PIPIT_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "counts allocations through the address sanitiser's hooks";
#else
    const bool installed = TestSupport::InstallAllocationCounter();
    ASSERT_TRUE(installed);
    // The game's own cost: SDL's software rasteriser allocates for tinted textures.
    render.InitNull(320, 180);
    Image* button = UITest::BoxImage(world, canvas->transform(), "button", {60, 30}, {100, 40});
    button->shape = ImageShape::RoundedRectangle;
    button->cornerRadius = 12;
    int clicks = 0;
    button->gameObject().AddComponent<Button>()->onClick.Subscribe(&clicks, [](void* n) { ++*static_cast<int*>(n); });
    Image* bar = UITest::BoxImage(world, canvas->transform(), "bar", {160, 160}, {300, 20});
    bar->type = ImageType::Filled;
    UIEventSystem& ui = world.Service<UIEventSystem>();
    InputDevices::Reset();
    // One frame of a six-frame round: down, up and move over the button at 60, 30, then the same
    // three at 200, 100, off the button. Frames 1 and 7 therefore end a click. The fill amount
    // differs from one frame to the next, so the bar has to be drawn again each time.
    auto frame = [&](int i) {
        PointerEvent e;
        e.kind = i % 3 == 0 ? PointerEvent::Kind::Down : i % 3 == 1 ? PointerEvent::Kind::Up : PointerEvent::Kind::Move;
        e.position = i % 6 < 3 ? Vector2{60, 30} : Vector2{200, 100};
        InputDevices::Feed(e);
        InputDevices::BeginFrame();
        ui.Step();
        bar->fillAmount = static_cast<float>(i % 10) / 10;
        render.DrawFrame();
    };
    // Two full rounds before counting, so that buffers which grow on first use have reached their
    // size. The counted loop then replays exactly the same twelve frames.
    for (int i = 0; i < 12; ++i) frame(i);

    TestSupport::StartCountingAllocations();
    for (int i = 0; i < 12; ++i) frame(i);
    const int allocations = TestSupport::StopCountingAllocations();
    EXPECT_EQ(allocations, 0);
    // Guards against an empty result: zero allocations would prove little if the pointer events
    // had never reached the button.
    EXPECT_GT(clicks, 0);
    EXPECT_EQ(label->renderCount(), 1);
    InputDevices::Reset();
#endif
}

// Each bad path must give a null font and an error that tells the cases apart: a file that is not
// there is named, one that exists but holds no font is called unreadable, and a path that climbs
// out of the content folder is refused for that reason.
TEST(UIFont, BadFontFilesAreReportedNotFatal) {
    TestSupport::TempContent content;
    content.Write("fonts/empty.ttf", "");
    content.Write("fonts/junk.ttf", "this is not a font");
    struct Case {
        const char* path;
        const char* says;
    } cases[] = {
        {"fonts/missing.ttf", "missing.ttf"},
        {"fonts/empty.ttf", "not a readable font"},
        {"fonts/junk.ttf", "not a readable font"},
        {"../outside.ttf", "inside the content folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_EQ(Fonts::Load(c.path, error), nullptr);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
