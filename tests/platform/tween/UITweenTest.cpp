/*
 * Checks tweens that move, fade, fill and scale UI pictures by stepping a world frame by frame and
 * reading the result back in screen pixels. The fixture resets the static clock and screen, then
 * builds a pixel canvas. Tests start tweens on its children, step past the duration and compare
 * end values, handle state and the names that completion callbacks leave in a shared list. The
 * expected halfway values hold only if a frame advances a sixtieth of a second. The last test
 * instead runs self-restarting tweens and counts allocations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "TestSupport.h"
#include "platform/TestComponents.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UITestSupport.h"

using namespace Platform;
using namespace UITest;

namespace {

// Names of the objects whose callbacks ran, in call order. Comparing it with a one-element vector
// proves that the callback ran exactly once, not merely that it ran.
std::vector<std::string> g_heard;

// Restarts its tweens from their completion callbacks, as the game's endless pulses do:
// a two-step scale sequence, a punch, and a fade back and forth.
class Pulser : public Component {
public:
    // Must be set before Go, because Fade dereferences it at once.
    Image* image = nullptr;
    TweenHandle sequence, punch, fade;
    void Go() {
        Pulse();
        Punch();
        Fade();
    }
    void Pulse() {
        // On the first call the handle is still empty, and on later calls it refers to the
        // sequence whose completion is being reported, so Kill has to cope with both.
        sequence.Kill();
        TweenSequence s = Tweens::Sequence(gameObject().world());
        s.Append(Tweens::LocalScale(transform(), {1.2f, 1.2f, 1.2f}, 0.2f))
            .Append(Tweens::LocalScale(transform(), {0.8f, 0.8f, 0.8f}, 0.2f))
            .OnComplete<&Pulser::Pulse>(this);
        // Kept so that the next Pulse can kill it and the test can ask whether it is still
        // playing.
        sequence = s;
    }
    void Punch() {
        punch.Kill();
        punch = Tweens::PunchScale(transform(), {0.1f, 0.1f, 0.1f}, 0.3f, 4).OnComplete<&Pulser::Punch>(this);
    }
    void Fade() {
        // The direction comes from the alpha the last fade left: from 1 it heads to 0, and from 0
        // back to 1. This relies on the end value being written before the callback runs.
        fade = Tweens::Fade(*image, image->color.a > 0.5f ? 0.0f : 1.0f, 0.25f).OnComplete<&Pulser::Fade>(this);
    }
};

class Landed : public Component {
public:
    void Land() { g_heard.push_back(gameObject().name()); }
};

class UITweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        TestTypes::RegisterOnce<Pulser>("Tests.Pulser");
        TestTypes::RegisterOnce<Landed>("Tests.Landed");
        // Clock, time scale, heard names and screen size all outlive a fixture, so each test sets
        // them afresh.
        Time::Reset();
        Time::SetTimeScale(1);
        g_heard.clear();
        Screen::Set(800, 600);
        canvas = PixelCanvas(world, "canvas", 800, 600);
    }
    // The screen size is static too; zero keeps this size from leaking into later tests.
    void TearDown() override { Screen::Set(0, 0); }

    void Frame() { TestSupport::StepFrame(world); }
    void Frames(int n) { TestSupport::StepFrames(world, n); }
    Transform& root() { return canvas->transform(); }

    World world;
    Canvas* canvas = nullptr;
};

// A failed lookup is recorded but does not stop the test, so the caller goes on with whatever p
// holds.
Vector2 PivotPixel(const RectTransform& rt) {
    Vector2 p;
    EXPECT_TRUE(rt.ScreenPosition(p));
    return p;
}

TEST_F(UITweenTest, ImageValuesAndScreenPlacesReachTheirEnds) {
    // A picture in a grown, shifted panel flies to a flash in another corner of the screen,
    // so neither its anchored position nor its parent's units are pixels.
    GameObject* panel = Box(world, root(), "panel", {200, 200}, {300, 300});
    // One unit inside the panel now covers two pixels, so a flight that mixed up units and pixels
    // would miss its target.
    panel->transform().SetLocalScale({2, 2, 1});
    Image* picture = BoxImage(world, panel->transform(), "picture", {40, 60}, {20, 20});
    auto* pictureRect = picture->gameObject().GetComponent<RectTransform>();
    pictureRect->pivot = {0, 1};
    Image* flash = BoxImage(world, root(), "flash", {700, 80}, {50, 50});
    auto* flashRect = flash->gameObject().GetComponent<RectTransform>();
    auto* landed = picture->gameObject().AddComponent<Landed>();

    // Single values travel in x with y at 0, so alpha, fill and pixel places share the same
    // checks. The lambdas hold references to the locals above.
    struct Case {
        const char* name;
        std::function<void()> reset;
        std::function<TweenHandle()> make;
        std::function<Vector2()> read;
        Vector2 from, to;
    };
    const Case cases[] = {
        {"fade out",
         [&] { picture->color = {0.2f, 0.4f, 0.6f, 1}; },
         [&] { return Tweens::Fade(*picture, 0, 1); }, [&] { return Vector2{picture->color.a, 0}; }, {1, 0}, {0, 0}},
        {"fill",
         [&] { picture->fillAmount = 0.25f; },
         [&] { return Tweens::Fill(*picture, 1, 1); }, [&] { return Vector2{picture->fillAmount, 0}; }, {0.25f, 0},
         {1, 0}},
        {"to a pixel",
         [&] { pictureRect->SetScreenPosition({100, 500}); },
         [&] { return Tweens::ScreenPosition(*pictureRect, {300, 100}, 1); }, [&] { return PivotPixel(*pictureRect); },
         {100, 500}, {300, 100}},
        {"to another rectangle",
         [&] { pictureRect->SetScreenPosition({100, 500}); },
         [&] { return Tweens::ScreenPosition(*pictureRect, *flashRect, 1); },
         [&] { return PivotPixel(*pictureRect); }, {100, 500}, {700, 80}},
    };
    // The cases share one picture and run in order, so reset puts back only the value its own case
    // animates; alpha stays 0 after the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.reset();
        EXPECT_NEAR(c.read().x, c.from.x, 1e-3f);
        EXPECT_NEAR(c.read().y, c.from.y, 1e-3f);
        TweenHandle h = c.make().SetEase(Ease::Linear).OnComplete<&Landed::Land>(landed);
        Frames(30);
        // With linear easing, {100, 500} to {300, 100} passes {200, 300} after 30 of its 60
        // frames.
        const Vector2 half = c.from + (c.to - c.from) * 0.5f;
        EXPECT_NEAR(c.read().x, half.x, 2e-2f);
        EXPECT_NEAR(c.read().y, half.y, 2e-2f);
        // This makes 61 frames for a 60-frame tween; the spare one keeps rounding in the summed
        // time from leaving it unfinished.
        Frames(31);
        EXPECT_NEAR(c.read().x, c.to.x, 1e-3f);
        EXPECT_NEAR(c.read().y, c.to.y, 1e-3f);
        EXPECT_FALSE(h.IsActive());
        EXPECT_EQ(g_heard, std::vector<std::string>{"picture"});
        // Emptied so that the next case again expects exactly one name.
        g_heard.clear();
    }
    // A fade leaves the colour itself alone.
    EXPECT_EQ(picture->color.r, 0.2f);
    EXPECT_EQ(picture->color.g, 0.4f);
    EXPECT_EQ(picture->color.b, 0.6f);
    // The rectangle flown to stays where it is.
    EXPECT_NEAR(PivotPixel(*flashRect).x, 700, 1e-3f);
    EXPECT_NEAR(PivotPixel(*flashRect).y, 80, 1e-3f);
}

TEST_F(UITweenTest, TurnedRectanglesFlyFromAndToTheirPivots) {
    // A turned rectangle's pivot is not the same fraction of its screen bounds: the flight
    // starts where the pivot is and ends where the destination's pivot is.
    Image* picture = BoxImage(world, root(), "picture", {200, 400}, {100, 40});
    auto* pictureRect = picture->gameObject().GetComponent<RectTransform>();
    pictureRect->pivot = {0, 1};
    Image* flash = BoxImage(world, root(), "flash", {600, 150}, {80, 20});
    auto* flashRect = flash->gameObject().GetComponent<RectTransform>();
    flashRect->pivot = {1, 0};
    flash->transform().SetLocalRotation(Quaternion::Euler(0, 0, 30));

    struct Case {
        const char* name;
        float pictureTurn;
        bool toFlash;
    };
    const Case cases[] = {
        {"a turned picture to a pixel", 45, false},
        {"a picture to a turned rectangle", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case, so the second one undoes the first one's 45 degrees.
        picture->transform().SetLocalRotation(Quaternion::Euler(0, 0, c.pictureTurn));
        pictureRect->SetScreenPosition({200, 400});
        const Vector2 from = PivotPixel(*pictureRect);
        // The turned destination is measured before the flight starts, giving an expectation that
        // does not come from the tween.
        const Vector2 to = c.toFlash ? PivotPixel(*flashRect) : Vector2{500, 100};
        TweenHandle h = (c.toFlash ? Tweens::ScreenPosition(*pictureRect, *flashRect, 1)
                                   : Tweens::ScreenPosition(*pictureRect, to, 1))
                            .SetEase(Ease::Linear);
        Frames(30);
        const Vector2 half = from + (to - from) * 0.5f;
        EXPECT_NEAR(PivotPixel(*pictureRect).x, half.x, 2e-2f);
        EXPECT_NEAR(PivotPixel(*pictureRect).y, half.y, 2e-2f);
        Frames(31);
        EXPECT_FALSE(h.IsActive());
        EXPECT_NEAR(PivotPixel(*pictureRect).x, to.x, 1e-3f);
        EXPECT_NEAR(PivotPixel(*pictureRect).y, to.y, 1e-3f);
    }
}

TEST_F(UITweenTest, KeepsRunningWhileItsObjectIsInactive) {
    // A flight whose picture is switched off as its time runs out still lands, and its
    // callback still runs: the flash that follows must play.
    Image* picture = BoxImage(world, root(), "picture", {100, 100}, {20, 20});
    auto* rect = picture->gameObject().GetComponent<RectTransform>();
    auto* landed = picture->gameObject().AddComponent<Landed>();
    TweenHandle flight = Tweens::ScreenPosition(*rect, {500, 300}, 0.5f).OnComplete<&Landed::Land>(landed);
    TweenHandle fade = Tweens::Fade(*picture, 0, 0.5f);
    Frames(10);
    // The tweens last 30 frames: the canvas goes off after 10 and the picture after 20, so both
    // are off when the end comes.
    canvas->gameObject().SetActive(false);
    EXPECT_TRUE(flight.IsPlaying());
    Frames(10);
    picture->gameObject().SetActive(false);
    Frames(11);
    EXPECT_FALSE(flight.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(picture->color.a, 0);
    EXPECT_EQ(g_heard, std::vector<std::string>{"picture"});
    // Only the canvas comes back on; the picture stays inactive, and its place can still be read.
    canvas->gameObject().SetActive(true);
    EXPECT_NEAR(PivotPixel(*rect).x, 500, 1e-3f);
    EXPECT_NEAR(PivotPixel(*rect).y, 300, 1e-3f);
}

TEST_F(UITweenTest, AFlightUnderNoCanvasStillEnds) {
    // Bad wiring (a picture outside any canvas) moves nothing, but the callback comes on time.
    GameObject* stray = world.CreateGameObject("stray");
    auto* rect = stray->AddComponent<RectTransform>();
    auto* landed = stray->AddComponent<Landed>();
    Image* flash = BoxImage(world, root(), "flash", {700, 80}, {50, 50});
    Vector2 p;
    // Confirms the premise: without a canvas the rectangle has no pixel position to start from.
    EXPECT_FALSE(rect->ScreenPosition(p));
    // The returned handle is dropped, yet the tween must run on: handles do not keep tweens alive.
    Tweens::ScreenPosition(*rect, *flash->gameObject().GetComponent<RectTransform>(), 0.5f)
        .OnComplete<&Landed::Land>(landed);
    Frames(31);
    EXPECT_EQ(rect->anchoredPosition, Vector2{});
    EXPECT_EQ(g_heard, std::vector<std::string>{"stray"});
}

TEST_F(UITweenTest, EndlessPulsesAllocateNothingOnceWarm) {
#if !PIPIT_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "counts allocations through the address sanitiser's hooks";
#else
    // Without a working counter, a count of zero would prove nothing, so the test stops here.
    ASSERT_TRUE(TestSupport::InstallAllocationCounter());
    std::vector<Pulser*> pulsers;
    for (int i = 0; i < 8; ++i) {
        Image* image = BoxImage(world, root(), "pulser", {50.0f + 60 * static_cast<float>(i), 50}, {40, 40});
        auto* p = image->gameObject().AddComponent<Pulser>();
        p->image = image;
        p->Go();
        pulsers.push_back(p);
    }
    // Two seconds of warm-up let each kind of tween restart several times: a sequence takes 0.4
    // seconds, a punch 0.3 and a fade 0.25.
    Frames(120);
    TestSupport::StartCountingAllocations();
    // Only frame steps belong between start and stop, since allocations made by the test itself
    // could be counted as well. Four seconds cover about ten restarts of each sequence and more of
    // the shorter tweens.
    Frames(240);
    EXPECT_EQ(TestSupport::StopCountingAllocations(), 0);
    // Guards against an empty success: tweens that had stopped restarting would allocate nothing
    // either.
    for (Pulser* p : pulsers) {
        EXPECT_TRUE(p->sequence.IsPlaying());
        EXPECT_TRUE(p->punch.IsPlaying());
        EXPECT_TRUE(p->fade.IsPlaying());
    }
#endif
}

}  // namespace
