#include <gtest/gtest.h>

#include <string>

#include "PlayRun.h"

namespace {

// The real game, headless, from its first scene: into the Toy Shop from the City, three toys
// played, and back.
class ToyShopPlay : public PlayRun {};

// Each toy is played from where the last left the bird; the train carries it along its track,
// so the bird is checked to have ridden there. Every toy hands out its first sticker.
TEST_F(ToyShopPlay, AVisitPlaysThreeToysEarnsStickersAndEndsAtTheEntrance) {
    auto r = Play(std::string(IntoTheCity) + "wait 0.3\n" + ThroughTheDoor("ToyShop") +
                  "wait 0.3\n"
                  "tap-object jackInTheBox\n"
                  "within 6 expect-event stage_start level_name=ToyShop stage_name=Jack_In_The_Box stage_count=1\n"
                  "within 1 expect-animation jackInTheBox pop\n"
                  "within 6 expect-event stage_finish level_name=ToyShop stage_name=Jack_In_The_Box\n"
                  "within 2 expect-active \"Flying Sticker\" true\n"
                  "within 3 expect-gate open\n"
                  "tap-object train\n"
                  "within 6 expect-event stage_start stage_name=Toy_Train\n"
                  "within 1 expect-animation train ride\n"
                  "within 6 expect-event stage_finish stage_name=Toy_Train\n"
                  "expect-near train -2.1 -3.25 0.1\n"
                  "expect-near Bird -2.72 -2.53 0.1\n"
                  "within 3 expect-gate open\n"
                  "tap-object till\n"
                  "within 6 expect-event stage_start stage_name=Till stage_count_all=3\n"
                  "within 1 expect-animation till ring\n"
                  "within 6 expect-event stage_finish stage_name=Till\n"
                  "within 3 expect-gate open\n"
                  "click exit/exitButton\n"
                  "within 0.2 expect-gate closed\n"
                  "within 3 expect-scene City\n"
                  "expect-event level_finish level_name=ToyShop\n"
                  "within 1 expect-event level_start level_name=City\n"
                  "within 0.2 expect-near Bird 27 -2.3 0.05\n"
                  "within 1 expect-active enterButtonToyShop true\n"
                  "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto prefs = Prefs("int");
    for (const char* key : {"sticker_toyshop_jack", "sticker_toyshop_train", "sticker_toyshop_coin"})
        EXPECT_EQ(prefs[key], "1") << key;
}

}  // namespace
