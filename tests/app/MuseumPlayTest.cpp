#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "PlayRun.h"

using TestSupport::RunProcess;

namespace {

// The real game, headless: the Museum on its own, or reached from the City as a child would.
class MuseumPlay : public PlayRun {};

// From the City's Museum door: three exhibits played (the telescope, the dinosaur in its two
// phases, the painting), a sticker earned and counted, then out through the way back: the
// bird is at the Museum entrance's spawn point in the City.
TEST_F(MuseumPlay, AVisitFromTheCityEarnsAStickerAndEndsAtTheMuseumDoor) {
    auto r = Play(std::string(IntoTheCity) + "wait 0.3\n" + ThroughTheDoor("Museum") +
                  "wait 0.3\n"
                  "tap-object Telescope\n"
                  "within 8 expect-event stage_start level_name=Museum stage_name=Telescope stage_count_all=1\n"
                  "within 10 expect-event stage_finish level_name=Museum stage_name=Telescope\n"
                  "within 3 expect-gate open\n"
                  "tap-object Dinosaur\n"
                  "within 8 expect-event stage_start stage_name=Dinosaur stage_count_all=2\n"
                  "within 8 expect-animation Dinosaur roar\n"
                  "within 10 expect-event stage_finish stage_name=Dinosaur\n"
                  "within 3 expect-gate open\n"
                  "tap-object Painting\n"
                  "within 8 expect-event stage_start stage_name=Painting stage_count_all=3\n"
                  "within 10 expect-event stage_finish stage_name=Painting\n"
                  "within 3 expect-gate open\n"
                  "wait 1\n"
                  "click exit/exitButton\n"
                  "within 3 expect-scene City\n"
                  "expect-event level_finish level_name=Museum\n"
                  "within 1 expect-event level_start level_name=City\n"
                  "within 0.2 expect-near Bird -9 -2.3 0.05\n"
                  "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;

    auto prefs = RunProcess({PIPIT_BINARY, "prefs", "get", "sticker_museum_telescope", "--data-dir",
                             DataDir()});
    EXPECT_EQ(prefs.exitCode, 0) << prefs.err;
    EXPECT_NE(prefs.out.find('1'), std::string::npos) << prefs.out;
    auto all = RunProcess({PIPIT_BINARY, "prefs", "list", "--data-dir", DataDir()});
    for (const char* key : {"sticker_museum_dino", "sticker_museum_palette"})
        EXPECT_NE(all.out.find(key), std::string::npos) << key << "\n" << all.out;
}

// Every exhibit that reports a stage, along the hall and part of the way back: each plays when
// tapped (no start point leaves the bird in a neighbour's trigger, also after the bicycle's
// ride), each visit is one stage, counted per exhibit and in order, and the egg hatches once.
TEST_F(MuseumPlay, ATourOfTheHall) {
    const std::vector<std::string> tour = {"Telescope", "Dinosaur", "Painting", "Suit of Armour", "Gong",
                                           "Portrait", "Bicycle", "Orrery", "Dinosaur Egg", "Bicycle",
                                           "Portrait", "Gong", "Portrait", "Dinosaur"};
    std::string script = "wait 0.3\n";
    std::map<std::string, int> visits;
    int all = 0;
    for (const std::string& name : tour) {
        std::string stage = name;
        std::replace(stage.begin(), stage.end(), ' ', '_');
        const std::string counts = " stage_name=" + stage + " stage_count=" + std::to_string(++visits[name]) +
                                   " stage_count_all=" + std::to_string(++all) + "\n";
        script += "tap-object \"" + name + "\"\n";
        script += "within 12 expect-event stage_start" + counts;
        script += "within 20 expect-event stage_finish" + counts;
        script += "within 5 expect-gate open\n";
    }
    script += "tap-object \"Dinosaur Egg\"\n"
              "wait 6\n"
              "expect-no-event stage_start\n";
    auto r = Play(script + "quit\n", "Museum");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// On the carpet down the middle of the hall the bird walks; up off it, it flies again.
TEST_F(MuseumPlay, TheBirdWalksOnTheCarpet) {
    auto r = Play("wait 0.5\n"
                  "tap 640 540\n"
                  "within 3 expect-animation Bird walk\n"
                  "tap 640 250\n"
                  "within 3 expect-animation Bird fly\n"
                  "quit\n", "Museum");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
