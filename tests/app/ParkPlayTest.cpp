#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

// What one visit of the Park reports: the funnel's first step, the level start when the
// bird is given to the player, and one stage per interaction, with their counts; all of it
// is in analytics.jsonl when the run is over, and the counters are in the preference store.
TEST_F(ParkPlay, AVisitReportsTheLevelAndItsStages) {
    auto r = Play("expect-event technical step_name=01_appLaunch first_start=true\n"
                  "within 1 expect-event level_start level_name=Park level_count=1\n"
                  "expect-no-event stage_start\n"
                  "tap-object Fountain\n"
                  "within 5 expect-event stage_start level_name=Park level_count=1 stage_name=Fountain stage_count=1 stage_count_all=1\n"
                  "within 8 expect-event stage_finish stage_name=Fountain stage_count=1 stage_count_all=1\n"
                  "within 3 expect-gate open\n"
                  "tap 640 200\n"
                  "wait 2\n"
                  "tap-object \"Flower Bed\"\n"
                  "within 6 expect-event stage_start stage_name=Flower_Bed stage_count=1 stage_count_all=2\n"
                  "within 8 expect-event stage_finish stage_name=Flower_Bed stage_count=1 stage_count_all=2\n"
                  "expect-no-event level_finish\n"
                  "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;

    std::ifstream in(dir.path() / "data" / "analytics.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::ordered_json::parse(line);
        EXPECT_EQ(event.begin().key(), "id");
        names.push_back(event["event"].get<std::string>());
    }
    const std::vector<std::string> expected = {"technical", "level_start", "stage_start", "stage_finish",
                                               "stage_start", "stage_finish"};
    EXPECT_EQ(names, expected);

    auto prefs = RunProcess({PIPIT_BINARY, "prefs", "--data-dir", (dir.path() / "data").string(), "list"});
    ASSERT_EQ(prefs.exitCode, 0) << prefs.err;
    for (const char* key : {"LevelStartSent", "TechnicalFunnelFirstStart"})
        EXPECT_NE(prefs.out.find(key), std::string::npos) << key << "\n" << prefs.out;
}

// Every object, one after the other, right to the end of the park and back to its other end:
// each plays when tapped (the bird never stands in a neighbour's trigger when it is done),
// and each visit is one stage, counted per object and in order.
TEST_F(ParkPlay, ATourOfThePark) {
    const std::vector<std::string> tour = {"Flower Bed", "Bench", "Swan Boat", "Duck", "Ball", "Kite",
                                           "Dress-up Booth", "Ball", "Duck", "Swan Boat", "Bench", "Flower Bed",
                                           "Fountain", "Sandpit", "Slide", "Swing", "Nest Tree"};
    std::string script = "wait 0.3\n";
    std::map<std::string, int> visits;
    int all = 0;
    for (const std::string& name : tour) {
        std::string stage = name;
        std::replace(stage.begin(), stage.end(), ' ', '_');
        const std::string counts = " stage_name=" + stage + " stage_count=" + std::to_string(++visits[name]) +
                                   " stage_count_all=" + std::to_string(++all) + "\n";
        script += "tap-object \"" + name + "\"\n";
        script += "within 10 expect-event stage_start" + counts;
        script += "within 20 expect-event stage_finish" + counts;
        script += "within 5 expect-gate open\n";
    }
    auto r = Play(script + "quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
