#include <gtest/gtest.h>

#include <string>

#include "PlayRun.h"

namespace {

// The real game, headless, from its first scene: a visit of the KidGarden from the City and
// back. The easel hands out the crayons first; the KidGarden's door in the City puts the bird
// at (-18, -2.3).
class KidGardenPlay : public PlayRun {};

// In through the City's door, three things played in a row (each one stage, counted in
// order), a sticker earned, out through the way back: the bird stands at the KidGarden's
// door and the City's level starts again.
TEST_F(KidGardenPlay, AVisitPlaysThreeThingsEarnsAStickerAndEndsAtItsDoor) {
    auto r = Play(std::string(IntoTheCity) + "wait 0.3\n" + ThroughTheDoor("KidGarden") +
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
