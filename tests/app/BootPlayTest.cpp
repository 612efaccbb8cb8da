/*
 * Starts the game as a separate process, feeds it a play script and judges the run by its exit
 * code, with the process's error output as the failure message. The script carries the actual
 * checks: scenes, events and active objects, some with a time limit. Runs within one test share a
 * data directory, so a second run starts from what the first one saved.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "ProcessRunner.h"
#include "TestSupport.h"

using TestSupport::RunProcess;

namespace {

// The real game from its boot scene, headless, with the simulated SDK answering as `consent`
// says ("applies", "doesNotApply", "unknown").
class BootPlay : public ::testing::Test {
protected:
    // Patches the consent state into a copy of the shipped settings, leaving the source file
    // untouched. The script and settings are overwritten on a repeated call, but the data
    // directory is kept. A settings file that can't be read makes the JSON parser throw, which
    // fails the test.
    TestSupport::ProcessResult Play(const std::string& script, const std::string& consent = "doesNotApply") {
        std::ifstream in(std::string(PIPIT_SOURCE_CONTENT) + "/settings.json");
        auto settings = nlohmann::json::parse(in);
        settings["advertising"]["simulation"]["consentDialogState"] = consent;
        dir.Write("settings.json", settings.dump());
        dir.Write("play.txt", script);
        return RunProcess({PIPIT_BINARY, "--headless", "--script", (dir.path() / "play.txt").string(), "--data-dir",
                           (dir.path() / "data").string(), "--settings", (dir.path() / "settings.json").string(),
                           "--size", "1280x720"});
    }

    // GoogleTest builds a new fixture for each test, so saved data is not carried from one test to
    // another.
    TestSupport::TempDir dir;
};

TEST_F(BootPlay, TheConsentWindowAsksOnceAndItsButtonLeadsIntoTheCity) {
    auto first = Play("expect-scene Boot\n"
                      "expect-event technical step_name=01_appLaunch\n"
                      "within 2 expect-event technical step_name=02_velaSdkInit\n"
                      "wait 3\n"
                      "within 1 expect-active consentWindow true\n"
                      "wait 2\n"
                      "expect-scene Boot\n"
                      "click acceptButton\n"
                      "within 1 expect-scene City\n"
                      "wait 0.5\ntap 640 660\n"
                      "within 4 expect-event level_start level_name=City\n"
                      "quit\n",
                      "applies");
    // Fatal, as the second run only means something once the first has accepted and saved.
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Consent still "applies", yet the window must stay away and the City must come without a
    // click: the answer was remembered from the first run.
    auto second = Play("wait 5.1\n"
                       "expect-active consentWindow false\n"
                       "within 1 expect-scene City\n"
                       "quit\n",
                       "applies");
    EXPECT_EQ(second.exitCode, 0) << second.err;
}

// The start button is the other way out; the City's main-menu button comes back to the boot
// scene, which starts no second SDK.
TEST_F(BootPlay, TheStartButtonAndTheWayBackThroughTheMainMenu) {
    // The first Boot visit is left by a click, the second by itself within 7 s. Both technical
    // steps are expected early on, so the closing expect-no-event covers the return to Boot.
    auto r = Play("wait 0.5\n"
                  "click startButton\n"
                  "within 2.5 expect-scene City\n"
                  "expect-event technical step_name=01_appLaunch\n"
                  "expect-event technical step_name=02_velaSdkInit\n"
                  "wait 1\n"
                  // The rate-us screen is modal over an unrated run.
                  "click \"Rate Close\"\n"
                  "within 0.5 expect-active \"Rate Us\" false\n"
                  "click menuButton\n"
                  "wait 0.2\n"
                  "click menuButton\n"
                  "within 1 expect-scene Boot\n"
                  "within 7 expect-scene City\n"
                  "expect-no-event technical\n"
                  "quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
