#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "ProcessRunner.h"
#include "TestSupport.h"

using TestSupport::RunProcess;

namespace {

// The real game, headless, from its first scene: a visit of the KidGarden from the City and
// back. The easel hands out the crayons first; the KidGarden's door in the City puts the bird
// at (-18, -2.3).
class KidGardenPlay : public ::testing::Test {
protected:
    TestSupport::ProcessResult Play(const std::string& script) {
        dir.Write("play.txt", script);
        return RunProcess({PIPIT_BINARY, "--headless", "--script", (dir.path() / "play.txt").string(), "--data-dir",
                           (dir.path() / "data").string(), "--seed", "3", "--size", "1280x720"});
    }
    std::map<std::string, std::string> Prefs() {
        auto r = RunProcess({PIPIT_BINARY, "prefs", "--data-dir", (dir.path() / "data").string(), "list"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::map<std::string, std::string> values;
        std::istringstream in(r.out);
        for (std::string key, type, value; std::getline(in, key, '\t') && std::getline(in, type, '\t') && std::getline(in, value);)
            values[key] = value;
        return values;
    }

    TestSupport::TempDir dir;
};

// In through the City's door, three things played in a row (each one stage, counted in
// order), a sticker earned, out through the way back: the bird stands at the KidGarden's
// door and the City's level starts again.
TEST_F(KidGardenPlay, AVisitPlaysThreeThingsEarnsAStickerAndEndsAtItsDoor) {
    auto r = Play("within 7 expect-scene City\n"
                  "wait 0.2\n"
                  "tap 640 360\n"
                  "within 4 expect-event level_start level_name=City\n"
                  "wait 0.3\n"
                  "press-object spawnKidGarden\n"
                  "within 6 expect-active enterButtonKidGarden true\n"
                  "release\n"
                  "wait 0.5\n"
                  "click enterButtonKidGarden\n"
                  "within 3 expect-scene KidGarden\n"
                  "expect-event level_finish level_name=City\n"
                  "within 1 expect-event level_start level_name=KidGarden\n"
                  "wait 0.3\n"
                  "tap-object Easel\n"
                  "within 5 expect-event stage_start level_name=KidGarden stage_name=Easel stage_count=1 stage_count_all=1\n"
                  "within 4 expect-active \"Flying Sticker\" true\n"
                  "within 8 expect-event stage_finish stage_name=Easel stage_count=1 stage_count_all=1\n"
                  "within 3 expect-gate open\n"
                  "tap-object Xylophone\n"
                  "within 6 expect-event stage_start stage_name=Xylophone stage_count=1 stage_count_all=2\n"
                  "within 8 expect-event stage_finish stage_name=Xylophone stage_count=1 stage_count_all=2\n"
                  "within 3 expect-gate open\n"
                  "tap-object \"Rocking Horse\"\n"
                  "within 6 expect-event stage_start stage_name=Rocking_Horse stage_count=1 stage_count_all=3\n"
                  "within 8 expect-event stage_finish stage_name=Rocking_Horse stage_count=1 stage_count_all=3\n"
                  "within 3 expect-gate open\n"
                  "click exit/exitButton\n"
                  "within 3 expect-scene City\n"
                  "expect-event level_finish level_name=KidGarden\n"
                  "within 1 expect-event level_start level_name=City\n"
                  "within 0.2 expect-near Bird -18 -2.3 0.05\n"
                  "within 1 expect-active enterButtonKidGarden true\n"
                  "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto prefs = Prefs();
    EXPECT_EQ(prefs["sticker_kidgarden_crayons"], "1") << "the easel's first sticker";
    EXPECT_EQ(prefs["sticker_kidgarden_note"], "1") << "the xylophone's first sticker";
    EXPECT_EQ(prefs["sticker_kidgarden_horse"], "1") << "the rocking horse's first sticker";
    EXPECT_EQ(prefs["CurrentLocation"], "1") << "the KidGarden was the place last entered";
}

}  // namespace
