#include <gtest/gtest.h>

#include <string>

#include "PlayRun.h"

namespace {

// The real game, headless, in the Park, on one data dir across runs. The fountain hands out
// the penguin, then the watermelon.
class JournalPlay : public PlayRun {
protected:
    TestSupport::ProcessResult Play(const std::string& script) { return PlayRun::Play(script, "Park"); }
};

constexpr const char* PlayTheFountain = "wait 0.3\n"
                                        "tap-object Fountain\n"
                                        "within 8 expect-active \"Flying Sticker\" true\n"
                                        "within 2 expect-active Flash true\n"
                                        "within 4 expect-gate open\n";

// Earn a sticker, open the journal and see it lit, close it: the bird flies again.
TEST_F(JournalPlay, AStickerEarnedInTheParkIsLitInTheJournalAndTheBirdIsFreeAfterClosing) {
    auto r = Play(std::string(PlayTheFountain) +
                  "expect-active Journal false\n"
                  "tap-object \"Journal Button\"\n"
                  "within 1 expect-active Journal true\n"
                  "expect-gate latched\n"
                  "within 1 expect-active \"New Light\" true\n"
                  "tap 640 600\n"
                  "wait 0.5\n"
                  "expect-gate latched\n"
                  "expect-position Bird -5.15 -1.15 0.05\n"
                  "tap-object \"Close Button\"\n"
                  "within 1 expect-active Journal false\n"
                  "expect-gate open\n"
                  "press 150 400\n"
                  "wait 0.8\n"
                  "expect-facing Bird left\n"
                  "expect-animation Bird fly\n"
                  "release\n"
                  "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto prefs = Prefs("int");
    EXPECT_EQ(prefs["sticker_penguin"], "1");
    EXPECT_EQ(prefs["sticker_penguinLastCount"], "1") << "seen in the journal";
}

// A second run on the same data reads the counts back: the fountain's next sticker is the one
// it has not handed out yet, and the journal does not light the one already seen.
TEST_F(JournalPlay, CountsSurviveARestart) {
    auto first = Play(std::string(PlayTheFountain) + "quit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(Prefs("int")["sticker_penguin"], "1");

    auto second = Play(std::string(PlayTheFountain) + "quit\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    auto prefs = Prefs("int");
    EXPECT_EQ(prefs["sticker_penguin"], "1");
    EXPECT_EQ(prefs["sticker_watermelon"], "1");
    EXPECT_EQ(prefs.count("sticker_penguinLastCount"), 0u) << "never shown in the journal";
}

}  // namespace
