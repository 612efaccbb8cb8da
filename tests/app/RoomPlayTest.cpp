#include <gtest/gtest.h>

#include <string>

#include "PlayRun.h"

namespace {

// The real game, headless, from its first scene: a visit of the Room from the City and back.
class RoomPlay : public PlayRun {};

// One play with a thing the bird walks to: its stage opens and closes, and the bird is free again.
std::string PlayWith(const std::string& object, const std::string& stage, int seconds) {
    return "wait 0.3\n"
           "tap-object \"" + object + "\"\n"
           "within 5 expect-event stage_start level_name=Room stage_name=" + stage + "\n"
           "within " + std::to_string(seconds) + " expect-event stage_finish level_name=Room stage_name=" + stage + "\n"
           "within 3 expect-gate open\n";
}

// Fly along the street to the Room's door, go in, ride the train, knock the blocks over and
// change clothes in the wardrobe, then leave: the bird is back at the Room's entrance, the
// levels and stages were reported in order, each thing's first sticker was earned and the
// bird wears other clothes.
TEST_F(RoomPlay, AVisitOfTheRoomEndsAtItsEntranceInTheCity) {
    auto r = Play(std::string(IntoTheCity) +
                  "wait 0.3\n"
                  // the Room's door is off screen to the east: hold the finger at the right edge first
                  "press 1250 560\n"
                  "within 10 expect-near Bird 12 -2.3 2\n"
                  "release\n"
                  "press-object spawnRoom\n"
                  "within 5 expect-active enterButtonRoom true\n"
                  "release\n"
                  "wait 0.5\n"
                  "click enterButtonRoom\n"
                  "within 0.2 expect-gate closed\n"
                  "within 3 expect-scene Room\n"
                  "expect-event level_finish level_name=City\n"
                  "within 1 expect-event level_start level_name=Room\n" +
                  PlayWith("Toy Train", "Toy_Train", 6) + PlayWith("Blocks", "Blocks", 6) +
                  PlayWith("Wardrobe", "Wardrobe", 9) +
                  "click exit/exitButton\n"
                  "within 0.2 expect-gate closed\n"
                  "within 3 expect-scene City\n"
                  "expect-event level_finish level_name=Room\n"
                  "within 1 expect-event level_start level_name=City\n"
                  "within 0.2 expect-near Bird 18 -2.3 0.05\n"
                  "within 1 expect-active enterButtonRoom true\n"
                  "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto prefs = Prefs();
    EXPECT_EQ(prefs.count("sticker_room_engine") ? prefs.at("sticker_room_engine") : "", "1") << "the train's first sticker";
    EXPECT_EQ(prefs.count("sticker_room_abc") ? prefs.at("sticker_room_abc") : "", "1") << "the blocks' first sticker";
    EXPECT_EQ(prefs.count("sticker_room_sock") ? prefs.at("sticker_room_sock") : "", "1") << "the wardrobe's first sticker";
    ASSERT_TRUE(prefs.count("SkinName")) << "the wardrobe changed the bird's clothes";
    EXPECT_NE(prefs.at("SkinName"), "Classic");
}

}  // namespace
