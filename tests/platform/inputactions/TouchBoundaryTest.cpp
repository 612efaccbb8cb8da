#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "FirstTouchClicks.h"
#include "platform/Engine.h"
#include "platform/ScriptRunner.h"
#include "platform/inputactions/InputActions.h"

using namespace Platform;

namespace {

// SDL's finger events, normalised to the window, reach the actions in drawable pixels:
// pushed as a driver would, in a real (dummy-driver) window loop.
TEST(TouchBoundary, FingersReachTheActionsInDrawablePixels) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    TestSupport::TempContent content;
    content.Write("scenes/Main.json", R"({"objects": []})");
    content.Write("settings.json", "{}");
    Engine engine;
    { ScriptRunner builtinsFirst(engine); }  // a command added before any runner existed would hide them
    // "finger down|motion|up ID X Y" with X, Y normalised, as SDL reports them.
    ScriptRunner::AddCommand("test-finger", {4, 4, [](ScriptRunner&, const ScriptRunner::Line& l, std::string&) {
                                                 SDL_Event e{};
                                                 e.type = l.args[0] == "down" ? SDL_FINGERDOWN
                                                          : l.args[0] == "up" ? SDL_FINGERUP
                                                                              : SDL_FINGERMOTION;
                                                 e.tfinger.touchId = 1;
                                                 e.tfinger.fingerId = std::atoi(l.args[1].c_str());
                                                 e.tfinger.x = std::strtof(l.args[2].c_str(), nullptr);
                                                 e.tfinger.y = std::strtof(l.args[3].c_str(), nullptr);
                                                 return SDL_PushEvent(&e) == 1;
                                             }});
    content.Write("play.txt",
                  "test-finger down 42 0.5 0.25\nwait 0.05\n"
                  "test-finger down 43 0.1 0.1\ntest-finger motion 43 0.2 0.2\nwait 0.05\n"
                  "test-finger motion 42 0.75 0.5\nwait 0.05\n"
                  "test-finger up 42 0.75 0.5\nwait 0.05\nquit\n");

    TestSupport::FirstTouchClicks seen;

    EngineOptions o;
    o.width = 640;
    o.height = 360;
    o.dataDir = content.path() / "data";
    o.contentDir = content.path();
    o.settingsFile = content.path() / "settings.json";
    o.scriptFile = content.path() / "play.txt";
    o.scene = "Main";
    ASSERT_EQ(engine.Run(o), 0);
    // The second finger neither started a click nor moved the position.
    EXPECT_EQ(seen.log, (std::vector<std::string>{"start 320,90", "end 480,180"}));
}

}  // namespace
