/*
 * Runs short text scripts against a headless engine and checks the string each run returns: empty
 * when the script succeeds, otherwise a message telling which expectation failed and why. SetUp
 * writes a small scene into temporary content and starts the engine on it. Run hands a script to
 * the shared test runner with a callback that moves the object by the frame's delta time. Since
 * one engine serves a whole test, the object drifts further right with each script.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ScriptRunner.h"
#include "platform/Time.h"
#include "platform/World.h"

using namespace Platform;

namespace {

// A camera and an object that moves right at 1 unit/s, turned to face left.
class ScriptExpect : public ::testing::Test {
protected:
    void SetUp() override {
        content.Write("scenes/Main.json", R"({"objects": [
            {"id": "cam", "name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "fields": {"orthographicSize": 4}}]},
            {"id": "m", "name": "Mover", "position": [1, 2, 0], "rotation": [0, 180, 0]}]})");
        content.Write("scenes/Other.json", R"({"objects": []})");
        content.Write("settings.json", "{}");
        std::string error;
        ASSERT_TRUE(engine.Init(content.HeadlessOptions(), error)) << error;
        mover = engine.world().Find("Mover");
    }

    // Runs the script to its end, the mover going right at 1 unit a second meanwhile.
    std::string Run(const std::string& text) {
        return TestSupport::RunScript(engine, text, [this] {
            mover->transform().Translate({static_cast<float>(Time::deltaTime()), 0, 0});
        });
    }

    // Declared before the engine, so it is destroyed after it: the content outlives the engine
    // that was started on it.
    TestSupport::TempContent content;
    Engine engine;
    GameObject* mover = nullptr;
};

TEST_F(ScriptExpect, PositionFacingAndCameraSize) {
    EXPECT_EQ(Run("expect-position Mover 1 2\nexpect-facing Mover left\nexpect-camera-size 4\n"), "");
    const std::pair<const char*, const char*> failing[] = {
        {"expect-position Mover 3 2", "object 'Mover' is at ("},
        {"expect-position Mover 1 2 x", "expected world coordinates"},
        {"expect-position Nobody 1 2", "no object named 'Nobody'"},
        {"expect-facing Mover right", "object 'Mover' faces left"},
        {"expect-facing Mover up", "expected left or right"},
        {"expect-camera-size 5", "the camera's size is 4.00"},
    };
    // The object may drift between these runs, so the position message is matched only up to the
    // opening bracket, without coordinates.
    for (const auto& [line, expected] : failing) {
        std::string error = Run(std::string(line) + "\n");
        EXPECT_NE(error.find(expected), std::string::npos) << line << ": " << error;
    }
}

TEST_F(ScriptExpect, WithinRetriesEachFrameUntilTrueOrTheTimeIsUp) {
    // The mover reaches x = 2 after about a second.
    const double before = Time::time();
    // The window from 1.98 to 2.02 is 0.04 wide, so a frame shorter than 0.04 s cannot step over
    // it.
    EXPECT_EQ(Run("within 2 expect-position Mover 2 2 0.02\n"), "");
    EXPECT_NEAR(Time::time() - before, 1.0, 0.05) << "passes in the frame it comes true";
    // Moving right from about x = 2, the object never comes to -5, so the time runs out.
    std::string error = Run("within 0.5 expect-position Mover -5 2\n");
    EXPECT_NE(error.find("line 1: within 0.5 s: expect-position: object 'Mover' is at ("), std::string::npos) << error;
    EXPECT_NE(Run("within 1 wait 1\n").find("only an expect- command can wait"), std::string::npos);
    EXPECT_NE(Run("within 1 expect-nothing\n").find("unknown command 'expect-nothing'"), std::string::npos);
}

}  // namespace
