/*
 * Pushes the events a phone or desktop system sends into SDL's queue and checks how the engine
 * reacts: lost touches, the back key, termination, low memory and going to the background. An
 * event has no effect until engine.PumpEvents() takes it from the queue, and input actions are
 * then seen through engine.Frame(). Most tests therefore push, pump, perhaps step a frame, and
 * then look at the engine, its log or its files. The fixture writes a minimal project, and each
 * test starts the engine itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/inputactions/FirstTouchClicks.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/InputDevices.h"
#include "platform/PlayerPrefs.h"
#include "platform/World.h"
#include "platform/inputactions/InputActions.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace fs = std::filesystem;
using namespace Platform;

namespace {

// What the system sends, pushed into SDL's queue as a driver would.
void Push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error, so anything but 1 means the engine would never see it.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushWindow(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(what);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushKey(SDL_Scancode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = key;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// A headless engine, 320x200, on an empty scene; SDL's queue starts empty.
class DeviceLifecycle : public ::testing::Test {
protected:
    // Only writes the files. The engine is started by the test, so that one can ask for a real
    // renderer and another can call Run with its own options.
    void SetUp() override {
        content.Write("scenes/Main.json", R"({"objects": []})");
        content.Write("settings.json", "{}");
        InputDevices::Reset();
    }
    void Start(bool draws = false) {
        EngineOptions o = content.HeadlessOptions();
        o.nullRenderer = !draws;
        o.width = 320;
        o.height = 200;
        o.scene = "Main";
        std::string error;
        ASSERT_TRUE(engine.Init(o, error)) << error;
        // Starting up may queue events of its own. They are dropped so that the first pump handles
        // just what the test pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        engine.Shutdown();
        InputDevices::Reset();
    }
    std::string LogText() const {
        std::ifstream in(content.path() / "data" / "pipit.log");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    TestSupport::TempContent content;
    Engine engine;
};

// A finger whose lift never came must not leave the next finger as a second one: the
// gameplay action (bound to the first touch) ends the old press and follows the new finger.
TEST_F(DeviceLifecycle, ALostLiftEndsAtFocusLossOrPauseAndTheNextFingerDrives) {
    Start();
    TestSupport::FirstTouchClicks seen;

    const struct {
        const char* name;
        // Each entry is a step on the way out and back, pushed and pumped on its own, so the
        // engine handles leaving before it hears of returning.
        std::vector<void (*)()> away;
    } cases[] = {
        {"focus lost", {[] { PushWindow(SDL_WINDOWEVENT_FOCUS_LOST); }}},
        {"sent to the background",
         {[] { Push(SDL_APP_WILLENTERBACKGROUND); }, [] { Push(SDL_APP_DIDENTERFOREGROUND); }}},
        {"minimised", {[] { PushWindow(SDL_WINDOWEVENT_MINIMIZED); }, [] { PushWindow(SDL_WINDOWEVENT_RESTORED); }}},
    };
    // Each case uses two new fingers: 3 and 5, then 13 and 15, then 23 and 25. No id comes back,
    // so a press left over from one case cannot pass for a press in the next.
    SDL_FingerID id = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seen.log.clear();
        PushFinger(SDL_FINGERDOWN, id, 0.5f, 0.25f);
        engine.PumpEvents();
        engine.Frame(Engine::FixedStep);
        for (auto push : c.away) {
            push();
            engine.PumpEvents();
        }
        // Where the case paused the engine, the return event has undone it. Losing focus alone
        // must not leave it paused, or the next finger would not be heard.
        EXPECT_FALSE(engine.paused());
        PushFinger(SDL_FINGERDOWN, id + 2, 0.1f, 0.1f);
        engine.PumpEvents();
        engine.Frame(Engine::FixedStep);
        // The old press ends where it began, at 160,50, though no lift was sent for it. The new
        // finger at 0.1,0.1 then starts at 32,20 as the first touch.
        EXPECT_EQ(seen.log, (std::vector<std::string>{"start 160,50", "end 160,50", "start 32,20"}));
        // Lifts the second finger so the next case starts with none down. The entry this adds to
        // the log is cleared at the top of the loop.
        PushFinger(SDL_FINGERUP, id + 2, 0.1f, 0.1f);
        engine.PumpEvents();
        engine.Frame(Engine::FixedStep);
        id += 10;
    }
}

TEST_F(DeviceLifecycle, TheBackKeyGoesToTheNewestHandlerAndNeverQuits) {
    Start();
    struct Screen {
        const char* name;
        std::vector<std::string>* heard;
        // Handlers are a plain function and a void pointer, so the object has to be cast back here
        // and must stay alive until its handler is removed.
        static void Back(void* self) {
            auto* s = static_cast<Screen*>(self);
            s->heard->push_back(s->name);
        }
    };
    std::vector<std::string> heard;
    Screen journal{"journal", &heard}, gate{"gate", &heard};

    PushKey(SDL_SCANCODE_AC_BACK);
    PushKey(SDL_SCANCODE_ESCAPE);
    engine.PumpEvents();
    EXPECT_FALSE(engine.quitRequested()) << "in play the back key does nothing";

    const unsigned first = Application::PushBackHandler(&journal, &Screen::Back);
    const unsigned second = Application::PushBackHandler(&gate, &Screen::Back);
    EXPECT_NE(first, second);
    PushKey(SDL_SCANCODE_AC_BACK);
    PushKey(SDL_SCANCODE_AC_BACK, true);  // held down: heard once
    engine.PumpEvents();
    Application::RemoveBackHandler(second);
    // With the gate's handler removed, the journal's is the newest again and hears this press.
    PushKey(SDL_SCANCODE_ESCAPE);
    engine.PumpEvents();
    Application::RemoveBackHandler(first);
    // With no handler left the call returns false, which tells the caller that nobody took the
    // press.
    EXPECT_FALSE(Application::PressBack());
    EXPECT_EQ(heard, (std::vector<std::string>{"gate", "journal"}));
    EXPECT_FALSE(engine.quitRequested());

    // Closing the window still quits.
    Push(SDL_QUIT);
    engine.PumpEvents();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(DeviceLifecycle, AScriptPressesBackWithoutLeaving) {
    int heard = 0;
    // Registered before the engine starts, so the count also shows that starting up keeps handlers
    // already there. The lambda captures nothing, as it must to serve as a function pointer; the
    // counter travels as the void pointer.
    const unsigned handle = Application::PushBackHandler(&heard, [](void* n) { ++*static_cast<int*>(n); });
    content.Write("play.txt", "back\nwait 0.05\nback\n");
    EngineOptions o = content.HeadlessOptions();
    o.scene = "Main";
    o.scriptFile = content.path() / "play.txt";
    EXPECT_EQ(engine.Run(o), 0);
    Application::RemoveBackHandler(handle);
    EXPECT_EQ(heard, 2);
}

TEST_F(DeviceLifecycle, TerminatingSavesAndQuits) {
    Start();
    ASSERT_TRUE(PlayerPrefs::SetInt("Kept", 7));
    const fs::path wal = content.path() / "data" / "prefs.db-wal";
    // Without this check, an empty log at the end would prove nothing.
    ASSERT_GT(fs::file_size(wal), 0u) << "the write waits in the log";
    Push(SDL_APP_TERMINATING);
    engine.PumpEvents();
    EXPECT_TRUE(engine.quitRequested());
    // The file must still exist, since file_size throws on a missing one: the log is expected to
    // be cut to zero length, not deleted.
    EXPECT_EQ(fs::file_size(wal), 0u) << "checkpointed into the store";
    EXPECT_THAT(LogText(), ::testing::HasSubstr("Application terminating"));
}

// Textures all go; of the rasters only those of art not drawn lately. Both come back when drawn.
TEST_F(DeviceLifecycle, LowMemoryDropsTexturesAndIdleRastersThatComeBackWhenDrawn) {
    fs::create_directories(content.path() / "art");
    // One picture under two names gives two sprites, each with its own raster and texture, so one
    // can go idle while the other stays in use.
    fs::copy_file(fs::path(PIPIT_TEST_DATA) / "render" / "halves.svg", content.path() / "art" / "shown.svg");
    fs::copy_file(fs::path(PIPIT_TEST_DATA) / "render" / "halves.svg", content.path() / "art" / "idle.svg");
    Start(true);
    GameObject* eye = engine.world().CreateGameObject("camera");
    eye->transform().SetPosition({0, 0, -10});
    eye->AddComponent<Camera>();
    std::string error;
    auto place = [&](const char* path, float x) {
        const Sprite* art = Sprites::Load(path, error);
        EXPECT_TRUE(art) << error;
        GameObject* go = engine.world().CreateGameObject(path);
        go->transform().SetPosition({x, 0, 0});
        go->transform().SetLocalScale({10, 10, 1});
        SpriteRenderer* r = go->AddComponent<SpriteRenderer>();
        r->sprite = art;
        return r;
    };
    const Sprite* shown = place("art/shown.svg", -2.5f)->sprite;
    SpriteRenderer* idle = place("art/idle.svg", 2.5f);
    TestSupport::TempDir shots;
    auto draw = [&] { ASSERT_TRUE(engine.render().Screenshot(shots.path() / "frame.png", error)) << error; };
    auto pixel = [&](int x) {
        Color c;
        EXPECT_TRUE(engine.render().ReadPixel(x, 100, c));
        return std::to_string(c.R8()) + "," + std::to_string(c.G8()) + "," + std::to_string(c.B8());
    };
    draw();
    // The columns lie on either side of the middle of the window, 160: 100 on the shown sprite and
    // 200 on the idle one.
    const std::string shownBefore = pixel(100), idleBefore = pixel(200);
    // Two frames without the idle sprite make its raster count as not drawn lately. Its texture is
    // still there, so two textures are held when memory runs low.
    idle->gameObject().SetActive(false);
    draw();
    draw();
    ASSERT_EQ(engine.render().textureCount(), 2);
    ASSERT_TRUE(idle->sprite->surface());

    Push(SDL_APP_LOWMEMORY);
    engine.PumpEvents();
    EXPECT_EQ(engine.render().textureCount(), 0);
    EXPECT_TRUE(shown->surface()) << "drawn a frame ago: kept";
    EXPECT_FALSE(idle->sprite->surface());
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_THAT(LogText(), ::testing::HasSubstr("Low memory: 2 textures and 1 rasters dropped"));

    // The count is taken after the drop, so exactly one more means that drawing again made the
    // raster once.
    const int rasterised = idle->sprite->rasterizations();
    idle->gameObject().SetActive(true);
    draw();
    EXPECT_EQ(engine.render().textureCount(), 2);
    EXPECT_EQ(idle->sprite->rasterizations(), rasterised + 1);
    EXPECT_EQ(pixel(100), shownBefore);
    EXPECT_EQ(pixel(200), idleBefore);
}

// A phone window: landscape only, and the screen kept awake only while the game is in front.
TEST(PhoneWindow, LandscapeAndAwakeWhileInFront) {
    // The last argument 0 keeps a video driver that is already set. Otherwise the dummy driver
    // gives a window without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    TestSupport::TempContent content;
    content.Write("scenes/Main.json", R"({"objects": []})");
    content.Write("settings.json", "{}");
    EngineOptions o = content.HeadlessOptions();
    o.headless = false;
    o.nullRenderer = false;
    o.width = 320;
    o.height = 200;
    o.scene = "Main";
    Engine engine;
    std::string error;
    ASSERT_TRUE(engine.Init(o, error)) << error;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ASSERT_TRUE(SDL_GetHint(SDL_HINT_ORIENTATIONS));
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_ORIENTATIONS), "LandscapeLeft LandscapeRight");
    // SDL's screen saver setting stands for sleep here: disabled means that the screen stays
    // awake.
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    Push(SDL_APP_DIDENTERBACKGROUND);
    engine.PumpEvents();
    EXPECT_TRUE(engine.paused());
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    Push(SDL_APP_DIDENTERFOREGROUND);
    engine.PumpEvents();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    engine.Shutdown();
}

}  // namespace
