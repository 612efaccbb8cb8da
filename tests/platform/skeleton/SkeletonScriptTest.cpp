/*
 * Runs script text against a headless engine to test the commands that check an object's animation
 * and skin. SetUp writes a small content folder, with one object that has a skeleton animator and
 * one that has none, and starts the engine on it. Each check hands a script to Run and compares
 * the error that comes back, where empty means it passed.
 */
#include <gtest/gtest.h>

#include "SkeletonTestSupport.h"
#include "platform/Engine.h"
#include "platform/ScriptRunner.h"

using namespace Platform;

namespace {

class SkeletonScript : public ::testing::Test {
protected:
    // The files must exist before Init, which is handed options made from this content folder.
    void SetUp() override {
        content.Write("skeletons/rig.json", SkeletonTest::Rig);
        content.Write("scenes/Main.json", R"({"objects": [
            {"id": "r", "name": "R", "components": [{"type": "SkeletonAnimator", "fields": {
                "skeleton": "skeletons/rig.json", "skin": "Blue", "animation": "one", "loop": false}}]},
            {"id": "p", "name": "P"}]})");
        content.Write("scenes/Other.json", R"({"objects": []})");
        content.Write("settings.json", R"({})");
        EngineOptions o = content.HeadlessOptions();
        o.width = 320;
        o.height = 200;
        std::string error;
        ASSERT_TRUE(engine.Init(o, error)) << error;
    }

    // Runs the script to its end; the runner's error, empty when it passed.
    std::string Run(const std::string& text) { return TestSupport::RunScript(engine, text); }

    // Declared before the engine and so destroyed after it: the folder outlives the engine that
    // uses it.
    TestSupport::TempContent content;
    Engine engine;
};

TEST_F(SkeletonScript, ScriptsCheckWhatPlaysAndTheSkin) {
    // The track may be left out and is then 0. "one" lasts 0.5 and does not loop, yet it still
    // counts as the track's animation after the wait.
    EXPECT_EQ(Run("expect-animation R one\nexpect-skin R Blue\nwait 1\nexpect-animation R one 0\n"), "");
    const std::pair<const char*, const char*> failing[] = {
        {"expect-animation R spin", "object 'R' plays 'one' on track 0"},
        {"expect-animation R one 1", "object 'R' plays nothing on track 1"},
        {"expect-animation R one x", "the track must be a small number"},
        {"expect-skin R default", "object 'R' wears 'Blue'"},
        {"expect-skin Q Blue", "no object named 'Q'"},
        {"expect-animation P one", "object 'P' has no skeleton animator"},
    };
    for (const auto& [line, expected] : failing) {
        std::string error = Run(std::string(line) + "\n");
        // Looks for a part of the message, so what the runner puts around it is free to change.
        EXPECT_NE(error.find(expected), std::string::npos) << line << ": " << error;
    }
}

}  // namespace
