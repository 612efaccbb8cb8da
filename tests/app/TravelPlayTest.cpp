#include <gtest/gtest.h>

#include <string>

#include "ProcessRunner.h"
#include "TestSupport.h"

using TestSupport::RunProcess;

namespace {

// The real game, headless, from its first scene (the boot scene fades into the City on a fresh
// device once the simulated advertising SDK reports that consent does not apply): one whole
// visit of the Park and back.
class TravelPlay : public ::testing::Test {
protected:
    TestSupport::ProcessResult Play(const std::string& script) {
        dir.Write("play.txt", script);
        return RunProcess({PIPIT_BINARY, "--headless", "--script", (dir.path() / "play.txt").string(), "--data-dir",
                           (dir.path() / "data").string(), "--seed", "3", "--size", "1280x720"});
    }

    TestSupport::TempDir dir;
};

// Fly to the Park's entrance, press its enter button, play with the fountain, leave through
// the exit: the bird is back at the Park entrance's spawn point, and the levels and the stage
// were reported in order. Coming back skips the intro: the level starts at once.
TEST_F(TravelPlay, AVisitOfTheParkEndsAtItsEntranceInTheCity) {
    auto r = Play("within 7 expect-scene City\n"
                  // the run's first visit: the level starts once the intro after the first tap is over
                  "expect-no-event level_start\n"
                  "wait 0.2\n"
                  "tap 640 360\n"
                  "within 4 expect-event level_start level_name=City\n"
                  "click \"Rate Close\"\n"
                  "within 0.5 expect-active \"Rate Us\" false\n"
                  "wait 0.3\n"
                  "press-object spawnPark\n"
                  "within 4 expect-active enterButtonPark true\n"
                  "release\n"
                  "wait 0.5\n"
                  "click enterButtonPark\n"
                  "within 0.2 expect-gate closed\n"
                  "within 3 expect-scene Park\n"
                  "expect-event level_finish level_name=City\n"
                  "within 1 expect-event level_start level_name=Park\n"
                  "wait 0.3\n"
                  "tap-object Fountain\n"
                  "within 5 expect-event stage_start level_name=Park stage_name=Fountain\n"
                  "within 8 expect-event stage_finish level_name=Park stage_name=Fountain\n"
                  "within 2 expect-gate open\n"
                  "click exit/exitButton\n"
                  "within 0.2 expect-gate closed\n"
                  "within 3 expect-scene City\n"
                  "expect-event level_finish level_name=Park\n"
                  "within 1 expect-event level_start level_name=City\n"
                  "expect-no-event level_finish\n"
                  "within 0.2 expect-near Bird 0 -2.3 0.05\n"
                  "expect-animation Bird fly\n"
                  "within 1 expect-active enterButtonPark true\n"
                  "quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// The development shortcut goes straight to a scene and reports nothing on the way.
TEST_F(TravelPlay, LoadSceneBypassesTheRoads) {
    auto r = Play("within 7 expect-scene City\n"
                  "load-scene Museum\n"
                  "expect-scene Museum\n"
                  "expect-no-event level_finish\n"
                  "load-scene Atlantis\n"
                  "quit\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("line 5: load-scene: no scene 'Atlantis' in the scene list"), std::string::npos) << r.err;
}

}  // namespace
