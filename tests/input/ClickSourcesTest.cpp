/*
 * Feeds mouse events through the device layer and the UI event system and counts the clicks that
 * two kinds of input source report. Each Send plays one whole frame, so a press and its release
 * fall in different frames. The pointer source reports at the press and again at the click, the
 * button source at the release alone, and a shut gameplay gate does not silence the pointer
 * source.
 */
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "input/InputFolder.h"
#include "input/InputHandler.h"
#include "platform/Fields.h"
#include "platform/InputDevices.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/SceneLoader.h"
#include "platform/ui/UITestSupport.h"

using namespace Platform;

namespace {

using Kind = PointerEvent::Kind;

// One box on a pixel canvas at (200, 200), 100 x 100, with the source under test.
class ClickSources : public ::testing::Test {
protected:
    void SetUp() override {
        App::RegisterGameTypes();
        UITest::RegisterTypes();
        InputDevices::Reset();
        world = std::make_unique<World>();
        Canvas* canvas = UITest::PixelCanvas(*world, "canvas", 1280, 720);
        box = &UITest::BoxImage(*world, canvas->transform(), "box", {200, 200}, {100, 100})->gameObject();
    }
    void TearDown() override {
        // The sources go with the world while the counter they point to still lives.
        world.reset();
        InputDevices::Reset();
    }
    void Send(Kind kind, Vector2 at) {
        PointerEvent e;
        e.kind = kind;
        e.position = at;
        e.device = PointerEvent::Device::Mouse;
        // Feed comes first, so that BeginFrame takes the event into this frame and Step can hand
        // it to the UI.
        InputDevices::Feed(e);
        InputDevices::BeginFrame();
        world->FindService<UIEventSystem>()->Step();
    }
    void Listen(Input::InputHandler& source) {
        source.Clicked().Subscribe(&clicks, [](void* n) { ++*static_cast<int*>(n); });
    }

    std::unique_ptr<World> world;
    GameObject* box = nullptr;
    int clicks = 0;
};

TEST_F(ClickSources, PointerSourceClicksAtThePressAndAgainAtTheClick) {
    Listen(*box->AddComponent<Input::PointerInputHandler>());
    Send(Kind::Down, {200, 200});
    EXPECT_EQ(clicks, 1);
    Send(Kind::Up, {200, 200});
    EXPECT_EQ(clicks, 2);
    // Dragged off before the release: only the press counts.
    Send(Kind::Down, {200, 200});
    Send(Kind::Move, {600, 500});
    Send(Kind::Up, {600, 500});
    EXPECT_EQ(clicks, 3);
}

TEST_F(ClickSources, ButtonSourceClicksOncePerClickAndNotWhileOff) {
    // This replaces the world of SetUp, so box no longer points to a live object and the button is
    // found by its scene id.
    world = std::make_unique<World>();
    // Anchored to the top left corner with y upwards, (200, -200) is the spot the pointer calls
    // (200, 200).
    auto r = SceneLoader::LoadSceneText(*world, R"({"objects": [
        {"id": "canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
         "children": [{"id": "b", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [200, -200], "sizeDelta": [100, 100]}},
            {"type": "Image"}, {"type": "Button"},
            {"type": "ButtonInputHandler", "fields": {"_button": "b"}}]}]}]})",
                                        "buttons.json");
    ASSERT_TRUE(r.ok()) << r.error;
    world->Adopt(std::move(r.objects), world->activeScene());
    GameObject* b = world->FindBySceneId("b");
    auto* source = b->GetComponent<Input::ButtonInputHandler>();
    Send(Kind::Down, {200, 200});
    Send(Kind::Up, {200, 200});
    EXPECT_EQ(clicks, 0) << "nobody listens: nothing happens";
    Listen(*source);
    Send(Kind::Down, {200, 200});
    EXPECT_EQ(clicks, 0) << "a button clicks at the release";
    Send(Kind::Up, {200, 200});
    EXPECT_EQ(clicks, 1);
    // A click made while the source is off is dropped, not kept: once it is on again the count
    // goes from 1 to 2, not to 3.
    source->SetEnabled(false);
    Send(Kind::Down, {200, 200});
    Send(Kind::Up, {200, 200});
    EXPECT_EQ(clicks, 1);
    source->SetEnabled(true);
    Send(Kind::Down, {200, 200});
    Send(Kind::Up, {200, 200});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ClickSources, KeepWorkingWhileTheGameplayGateIsShut) {
    Input::InputFolder::DisableInfinity();
    Listen(*box->AddComponent<Input::PointerInputHandler>());
    Send(Kind::Down, {200, 200});
    Send(Kind::Up, {200, 200});
    EXPECT_EQ(clicks, 2);
    // The latch is static and would stay shut for later tests.
    Input::InputFolder::ResetForTests();
}

}  // namespace
