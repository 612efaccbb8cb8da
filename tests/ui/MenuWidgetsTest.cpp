/*
 * Checks the small menu widgets in two settings. MenuButtons boots an engine with three buttons in
 * a row and sends pointer events at fixed positions, then looks at the scene, the panel and the
 * gameplay input state. Fades needs no engine: it loads one image into a bare world, calls the
 * fader directly and reads the image's alpha as frames are stepped. Input devices, gameplay input
 * and time are static, so the fixtures reset what they use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/GameTypes.h"
#include "input/InputFolder.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/InputDevices.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"
#include "ui/MenuWidgets.h"

namespace {

using Kind = Platform::PointerEvent::Kind;

// A real engine in the second scene of the list, with a canvas of screen pixels: the
// main-menu button at (100, 100), an open button at (300, 100) and a close button at
// (500, 100) for a panel that starts hidden.
class MenuButtons : public ::testing::Test {
protected:
    void SetUp() override {
        App::RegisterGameTypes();
        Platform::InputDevices::Reset();
        Input::InputFolder::ResetForTests();
        content.Write("settings.json", "{}");
        content.Write("scenes/Main.json", R"({"objects": []})");
        // The reference resolution equals the window size set below, so one canvas unit is one
        // pixel and the button positions can serve as pointer positions.
        content.Write("scenes/Other.json", R"({"objects": [
            {"id": "canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
             "children": [
                {"id": "menu", "components": [)" + Box(100) + R"(,
                    {"type": "UI.MainMenuButton", "fields": {"_button": "menu", "_delay": 1}}]},
                {"id": "open", "components": [)" + Box(300) + R"(,
                    {"type": "UI.OpenButton", "fields": {"_button": "open", "_panel": "panel"}}]},
                {"id": "panel", "active": false, "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}], "children": [{"id": "close", "components": [)" + Box(500) + R"(,
                    {"type": "UI.CloseButton", "fields": {"_button": "close", "_panel": "panel"}}]}]}]}]})");
        auto o = content.HeadlessOptions();
        o.scene = "Other";
        o.width = 1280;
        o.height = 720;
        std::string error;
        ASSERT_TRUE(engine.Init(o, error)) << error;
        // Opened explicitly, so a closed state seen later was caused by a button.
        Input::InputFolder::Enable();
    }
    void TearDown() override {
        engine.Shutdown();
        Platform::InputDevices::Reset();
        Input::InputFolder::ResetForTests();
    }
    // The box hangs from the top left corner, so -100 in the canvas matches the pointer's y of 100
    // in Send. Boxes are 80 wide and 200 apart and do not overlap.
    static std::string Box(int x) {
        return R"({"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [)" +
               std::to_string(x) + R"(, -100], "sizeDelta": [80, 80]}}, {"type": "Image"}, {"type": "Button"})";
    }
    // One frame per event, so the release in Click is handled after the press and not together
    // with it.
    void Send(Kind kind, float x) {
        Platform::PointerEvent e;
        e.kind = kind;
        e.position = {x, 100};
        e.device = Platform::PointerEvent::Device::Mouse;
        Platform::InputDevices::Feed(e);
        engine.Frame(Platform::Engine::FixedStep);
    }
    void Click(float x) {
        Send(Kind::Down, x);
        Send(Kind::Up, x);
    }
    const std::string& Scene() const { return Platform::SceneManager::ActiveSceneName(); }

    TestSupport::TempContent content;
    Platform::Engine engine;
};

TEST_F(MenuButtons, OnePressOnlyArmsTheMainMenuButtonAndTwoWithinTheDelayLeave) {
    Click(100);
    TestSupport::StepSeconds(engine, 0.5);
    EXPECT_EQ(Scene(), "Other") << "the press that arms never also leaves";
    // 0.5 + 0.6 = 1.1 s since the first press, past the delay of 1 s, so the next press arms the
    // button anew. The third press comes 0.5 s after that one and leaves.
    TestSupport::StepSeconds(engine, 0.6);
    Click(100);
    TestSupport::StepSeconds(engine, 0.5);
    EXPECT_EQ(Scene(), "Other") << "after the delay a press only arms again";
    Click(100);
    // The scene change is given two frames to take effect after the press.
    TestSupport::StepFrames(engine, 2);
    EXPECT_EQ(Scene(), "Main") << "the second press within the delay goes to the first scene of the list";
}

TEST_F(MenuButtons, APointerDownOnAButtonShutsGameplayInputUntilItLeavesOrLifts) {
    // x = 900 lies outside the three buttons, so a move there counts as leaving the pressed one.
    const struct {
        float x;
        Kind last;
        float lastX;
        bool openAfter;
        const char* why;
    } cases[] = {
        {100, Kind::Move, 900, true, "main menu: the pointer leaves"},
        {300, Kind::Up, 300, true, "open: the pointer lifts"},
        {300, Kind::Move, 900, true, "open: the pointer leaves"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Send(Kind::Down, c.x);
        EXPECT_FALSE(Input::InputFolder::IsEnable());
        Send(c.last, c.lastX);
        EXPECT_EQ(Input::InputFolder::IsEnable(), c.openAfter);
        // The rows that moved away still hold the button down; the release lets the next row start
        // with the pointer up.
        if (c.last != Kind::Up) Send(Kind::Up, c.lastX);
    }
}

TEST_F(MenuButtons, OpenShowsThePanelAndCloseHidesItAndClearsTheLatch) {
    Platform::GameObject* panel = engine.world().FindBySceneId("panel");
    Click(300);
    EXPECT_TRUE(panel->activeSelf());
    Input::InputFolder::DisableInfinity();  // what a modal screen does
    Click(500);
    EXPECT_FALSE(panel->activeSelf());
    // The close button has to release the latch itself, since a plain Enable does not get past it.
    EXPECT_FALSE(Input::InputFolder::isLatched());
    EXPECT_TRUE(Input::InputFolder::IsEnable());
}

class Fades : public ::testing::Test {
protected:
    void SetUp() override {
        App::RegisterGameTypes();
        Platform::Time::Reset();
        // LoadInto returns its error as text, so a scene that fails to load stops the setup with
        // that message. The last two digits of the colour are its alpha: the image starts fully
        // transparent.
        ASSERT_EQ(TestSupport::LoadInto(world, R"({"objects": [
            {"id": "canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
             "children": [{"id": "cover", "components": [
                {"type": "RectTransform"}, {"type": "Image", "fields": {"color": "#20406000"}},
                {"type": "UI.ImageColorChanger", "fields": {"_image": "cover", "_time": 1}}]}]}]})"),
                  "");
        // One frame passes before the tests call the fader, so the components have been started.
        TestSupport::StepFrame(world);
        image = world.FindBySceneId("cover")->GetComponent<Platform::Image>();
        fader = world.FindBySceneId("cover")->GetComponent<UI::ImageColorChanger>();
    }
    void TearDown() override { world.UnloadScenes(); }

    Platform::World world;
    // Both pointers belong to objects in `world` and end with UnloadScenes.
    Platform::Image* image = nullptr;
    UI::ImageColorChanger* fader = nullptr;
};

TEST_F(Fades, ShowReachesAlphaOneAfterItsTimeWithTheColourKept) {
    fader->Show();
    EXPECT_GT(image->color.a, 0) << "the first step runs in the frame of the call";
    TestSupport::StepSeconds(world, 0.5);
    // Half of the one-second fade gives 0.5; the tolerance leaves room for the step already taken
    // inside Show.
    EXPECT_NEAR(image->color.a, 0.5f, 0.03f);
    TestSupport::StepSeconds(world, 0.5);
    EXPECT_EQ(image->color.a, 1.0f);
    // 0x40 is 64, so green stays at 64 / 255, about 0.25, while the alpha changes.
    EXPECT_FLOAT_EQ(image->color.g, 0x40 / 255.0f);
    image->color.a = 0.3f;  // the fade has ended: it writes no more
    TestSupport::StepFrames(world, 3);
    EXPECT_EQ(image->color.a, 0.3f);
}

TEST_F(Fades, HideOnATransparentImageWritesZeroForItsWholeTime) {
    fader->Hide();
    // The image is transparent already, so without the 0.7 written each time the check would pass
    // even if the fade did nothing. The loop stops short of the fade's end, after which a written
    // alpha would stay.
    for (int frame = 0; frame < 55; ++frame) {
        image->color.a = 0.7f;  // overwritten by every step of the fade
        TestSupport::StepFrame(world);
        ASSERT_EQ(image->color.a, 0.0f) << "frame " << frame;
    }
}

}  // namespace
