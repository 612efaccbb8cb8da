#include <gtest/gtest.h>

#include <string>

#include "ProcessRunner.h"
#include "TestSupport.h"

using TestSupport::RunProcess;

namespace {

// The real game, headless, in the Park: the bird starts between the fountain (to its left)
// and the flower bed (to its right), with the fountain's rim at (-5.15, -1.15).
class ParkPlay : public ::testing::Test {
protected:
    TestSupport::ProcessResult Play(const std::string& script) {
        dir.Write("play.txt", script);
        return RunProcess({PIPIT_BINARY, "--headless", "--scene", "Park", "--script", (dir.path() / "play.txt").string(),
                           "--data-dir", (dir.path() / "data").string(), "--seed", "3", "--size", "1280x720"});
    }
    std::string Shot(const char* name) const { return (dir.path() / name).string(); }

    TestSupport::TempDir dir;
};

TEST_F(ParkPlay, AHeldPressFliesTheBirdAndTurnsIt) {
    auto r = Play("expect-position Bird -1.6 -2.4\n"
                  "expect-animation Bird fly\n"
                  "press 1000 400\n"
                  "wait 0.6\n"
                  "expect-facing Bird right\n"
                  "move 150 400\n"
                  "wait 0.8\n"
                  "expect-facing Bird left\n"
                  "expect-animation Bird fly\n"
                  "release\n"
                  "within 6 expect-gate open\n"
                  "quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST_F(ParkPlay, ATapOnTheSkyDoesNotMoveTheBird) {
    auto r = Play("wait 0.3\n"
                  "tap 640 30\n"
                  "wait 1\n"
                  "expect-position Bird -1.6 -2.4\n"
                  "press 640 25\n"
                  "wait 0.5\n"
                  "expect-position Bird -1.6 -2.4\n"
                  "release\n"
                  "quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// Touch the fountain and lift the finger: the bird walks to the rim with the gate shut,
// turns to the fountain, the camera closes in to the fountain's size, the fountain sprays,
// then the camera goes back and the gate opens.
TEST_F(ParkPlay, TouchingAnObjectPlaysItsWholeInteraction) {
    auto r = Play("wait 0.3\n"
                  "tap-object Fountain\n"
                  "within 2 expect-gate closed\n"
                  "within 4 expect-position Bird -5.15 -1.15 0.01\n"
                  "expect-facing Bird right\n"
                  "expect-animation Fountain spray\n"
                  "expect-animation Bird splash\n"
                  "within 1.5 expect-camera-size 3.8\n"
                  "expect-gate closed\n"
                  "screenshot " + Shot("fountain.png") + "\n"
                  "within 3 expect-gate open\n"
                  "within 1.5 expect-camera-size 5\n"
                  "quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// The flower bed answers each interaction with the next pair of its circle; a new one needs
// the bird to leave the bed and come back.
TEST_F(ParkPlay, ASecondInteractionPlaysTheNextCell) {
    auto r = Play("wait 0.3\n"
                  "tap-object \"Flower Bed\"\n"
                  "within 4 expect-animation \"Flower Bed\" bloom\n"
                  "expect-animation Bird sniff\n"
                  "within 4 expect-gate open\n"
                  "tap 640 200\n"
                  "wait 2\n"
                  "tap-object \"Flower Bed\"\n"
                  "within 5 expect-animation \"Flower Bed\" sway\n"
                  "expect-animation Bird clap\n"
                  "within 4 expect-gate open\n"
                  "quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
