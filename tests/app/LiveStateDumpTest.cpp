/*
 * Plays one scripted visit to the Park and checks the run-time values that the state dump records
 * for single components. The script writes three dumps, at rest, in flight and during the
 * fountain's interaction, and the test reads them back after the program has ended. Each check
 * picks a component by object name and class, then compares its live values with what the script
 * has just caused.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProcessRunner.h"
#include "TestSupport.h"

using TestSupport::RunProcess;

namespace {

// The live part of the dump, beside the scene-set fields, while the bird flies and while it
// plays with the fountain (the bird starts at (-1.6, -2.4), the fountain's rim is at
// (-5.15, -1.15)).
class LiveStateDump : public ::testing::Test {
protected:
    nlohmann::json Dump(const char* file) const {
        std::ifstream in(dir.path() / file);
        return nlohmann::json::parse(in);
    }
    // The "live" block of the first component of class `type` on the object named `object`.
    static nlohmann::json Live(const nlohmann::json& state, const char* object, const char* type) {
        // A component that has no live block gives null without a failure of its own.
        for (const auto& o : state["objects"])
            if (o["name"] == object)
                for (const auto& c : o["components"])
                    if (c["class"] == type) return c.value("live", nlohmann::json());
        // ADD_FAILURE records the problem but does not end the test, so a value still has to be
        // returned; the empty braces make it null.
        ADD_FAILURE() << "no " << type << " on " << object;
        return {};
    }

    TestSupport::TempDir dir;
};

TEST_F(LiveStateDump, ShowsWhatPlaysWhereTheBirdHeadsTheGateAndTheInteraction) {
    const auto path = [&](const char* name) { return (dir.path() / name).string(); };
    // The first two dumps are placed by time, the third by events: it is written as soon as the
    // bird has reached the rim and splash is playing, while the interaction still runs. Waiting
    // for an open gate before the tap keeps the flight from getting in its way.
    dir.Write("play.txt", "wait 0.3\n"
                          "dump " + path("still.json") + "\n"
                          "press 1000 400\n"
                          "wait 0.2\n"
                          "dump " + path("flying.json") + "\n"
                          "release\n"
                          "within 3 expect-gate open\n"
                          "tap-object Fountain\n"
                          "within 4 expect-position Bird -5.15 -1.15 0.01\n"
                          "within 1 expect-animation Bird splash\n"
                          "dump " + path("playing.json") + "\n"
                          "quit\n");
    // The press at x 1000 is right of the middle only at this width of 1280, so the size belongs
    // to the script.
    auto r = RunProcess({PIPIT_BINARY, "--headless", "--scene", "Park", "--script", path("play.txt"), "--data-dir",
                         path("data"), "--seed", "3", "--size", "1280x720"});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const nlohmann::json still = Dump("still.json");
    const nlohmann::json birdStill = Live(still, "Bird", "SkeletonAnimator");
    EXPECT_EQ(birdStill["animation"], "fly");
    EXPECT_EQ(birdStill["loop"], true);
    // The scene has run for 0.3 seconds by this dump, so the animation's clock must have left
    // zero.
    EXPECT_GT(birdStill["time"].get<double>(), 0);
    EXPECT_TRUE(birdStill["queue"].is_array());
    EXPECT_EQ(Live(still, "Bird", "PlayerMover")["moving"], false);
    EXPECT_EQ(Live(still, "Gameplay", "PlayerInjection")["interaction"], nullptr);

    const nlohmann::json flying = Dump("flying.json");
    const nlohmann::json mover = Live(flying, "Bird", "PlayerMover");
    EXPECT_EQ(mover["moving"], true);
    // The bird starts at x -1.6, so any larger target lies to its right.
    EXPECT_GT(mover["target"][0].get<double>(), -1.6) << "heads right, to the finger";
    EXPECT_EQ(Live(flying, "Game Services", "InputFolder")["gate"], "open");

    const nlohmann::json playing = Dump("playing.json");
    const nlohmann::json bird = Live(playing, "Bird", "SkeletonAnimator");
    EXPECT_EQ(bird["animation"], "splash") << "the animation that plays, not the scene's";
    EXPECT_EQ(bird["loop"], false);
    for (const auto& o : playing["objects"])
        if (o["name"] == "Bird") {
            EXPECT_EQ(o["components"][0]["fields"]["animation"], "fly") << "the scene-set field stays";
        }
    EXPECT_EQ(Live(playing, "Fountain", "SkeletonAnimator")["animation"], "spray");
    // After arrival the target is kept rather than cleared, so it still gives the fountain's rim
    // although the bird no longer moves.
    const nlohmann::json arrived = Live(playing, "Bird", "PlayerMover");
    EXPECT_EQ(arrived["moving"], false);
    EXPECT_NEAR(arrived["target"][0].get<double>(), -5.15, 0.01);
    EXPECT_NEAR(arrived["target"][1].get<double>(), -1.15, 0.01);
    // The gate was open in flight and is closed here because the fountain's interaction is
    // running; the next check ties the two together by name.
    EXPECT_EQ(Live(playing, "Game Services", "InputFolder")["gate"], "closed");
    EXPECT_EQ(Live(playing, "Gameplay", "PlayerInjection")["interaction"], "Fountain");
}

}  // namespace
