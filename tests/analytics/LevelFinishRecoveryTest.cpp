/*
 * Checks how a level finish is stored as text, reported at the next start, and kept up to date by
 * the autosave. The BootRun tests imitate an interrupted run by writing PlayerPrefs after a start
 * and calling Restart, so the startup code finds those values. LevelStartSent marks an open level,
 * LevelCount numbers it, and the text under kKey holds the event's parameters. Closing the level
 * lowers the flag and raises the count.
 */
#include "startup/BootRun.h"

#include "analytics/GlobalData.h"
#include "analytics/OnQuitLevelFinishSender.h"
#include "platform/Log.h"

namespace {

using Analytics::EventSender;
using Analytics::GlobalData;
using Analytics::OnQuitLevelFinishSender;
using Platform::AnalyticsParams;
using Platform::AnalyticsValue;
using Platform::PlayerPrefs;

constexpr std::string_view kKey = OnQuitLevelFinishSender::Key;

TEST(LevelFinishText, IsCompactOrderedAndReadBackAs64BitIntegers) {
    AnalyticsParams params;
    params.Set("level_name", "Park").Set("level_count", 3).Set("time", 9);
    EXPECT_EQ(OnQuitLevelFinishSender::ToText(params), R"({"level_name":"Park","level_count":3,"time":9})");
    AnalyticsParams quoted;
    quoted.Set("level_name", "A \"B\"");
    EXPECT_EQ(OnQuitLevelFinishSender::ToText(quoted), R"({"level_name":"A \"B\""})");

    AnalyticsParams back;
    ASSERT_TRUE(OnQuitLevelFinishSender::Parse(R"({"level_name":"Park","level_count":3,"time":9})", back));
    // Equality of variants compares the held type as well as the number, so the expected values
    // are spelled as 64-bit integers.
    AnalyticsParams expected;
    expected.Set("level_name", "Park")
        .Set("level_count", AnalyticsValue(std::int64_t{3}))
        .Set("time", AnalyticsValue(std::int64_t{9}));
    EXPECT_EQ(back, expected);
    // Too big for 32 bits, whose signed limit is 2147483647. The old time of 9 is still in back,
    // so it must be replaced too.
    ASSERT_TRUE(OnQuitLevelFinishSender::Parse(R"({"time": 9000000000})", back));
    EXPECT_EQ(back.Find("time") ? std::get<std::int64_t>(*back.Find("time")) : 0, 9000000000);

    // Refused are fractions, nested objects, numbers past the signed 64-bit range (here 2^64 - 1)
    // and a text cut off before its closing brace.
    for (const char* bad : {"", "not json", "[1,2]", "7", R"({"time":1.5})", R"({"level_name":{"a":1}})",
                            R"({"time":18446744073709551615})", R"({"level_name":"Park")"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(OnQuitLevelFinishSender::Parse(bad, back));
    }
}

// A run that ends inside a level leaves the flag up: the next start reports the stored finish.
TEST_F(BootRun, AStoredFinishOfAnOpenLevelIsReportedOnceAtTheNextStart) {
    Start();
    PlayerPrefs::SetInt("LevelStartSent", 1);
    PlayerPrefs::SetInt("LevelCount", 4);
    PlayerPrefs::SetString(kKey, R"({"level_name":"Park","level_count":4,"time":9})");
    Restart();
    ASSERT_EQ(Named("level_finish").size(), 1u);
    AnalyticsParams expected;
    expected.Set("level_name", "Park")
        .Set("level_count", AnalyticsValue(std::int64_t{4}))
        .Set("time", AnalyticsValue(std::int64_t{9}));
    EXPECT_EQ(Named("level_finish")[0].params, expected);
    EXPECT_EQ(events.front().name, "technical") << "after the funnel's first step, before anything else";
    EXPECT_FALSE(EventSender::LevelStartSent());
    EXPECT_EQ(GlobalData::LevelCount(), 5);

    // The flag is down now, so this start has no open level to report.
    Restart();
    EXPECT_TRUE(Named("level_finish").empty());
}

// The event and the mark go into the queue in one write; a process killed after it but before
// the level was closed finds the mark and only closes the level.
TEST_F(BootRun, AFinishQueuedByARunKilledBeforeClosingTheLevelIsNotSentAgain) {
    const struct {
        const char* name;
        int levelCountLeft;  // what the killed run had written
    } cases[] = {{"killed before counting the level", 4}, {"killed after counting it", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stop();
        // Wiped while the game is stopped, so the second case does not find what the first one
        // left behind.
        std::filesystem::remove_all(content.path() / "data");
        Restart();
        PlayerPrefs::SetInt("LevelStartSent", 1);
        PlayerPrefs::SetInt("LevelCount", 4);
        PlayerPrefs::SetString(kKey, R"({"level_name":"Park","level_count":4,"time":9})");
        Restart();
        ASSERT_EQ(Named("level_finish").size(), 1u);
        // The restart above sent the finish and closed the level; these writes put back what a
        // killed run would leave. A count of 4 must go to 5, and 5 must stay, not reach 6.
        PlayerPrefs::SetInt("LevelStartSent", 1);
        PlayerPrefs::SetInt("LevelCount", c.levelCountLeft);
        Restart();
        EXPECT_TRUE(Named("level_finish").empty());
        EXPECT_FALSE(EventSender::LevelStartSent());
        EXPECT_EQ(GlobalData::LevelCount(), 5);
    }
}

TEST_F(BootRun, AStoredTextThatIsNotAnObjectSendsNothingAndTheSenderLivesOn) {
    for (const char* stored : {"{broken", "[1,2]", R"({"level_name":"Park","time":9.5})"}) {
        SCOPED_TRACE(stored);
        Start();
        PlayerPrefs::SetInt("LevelStartSent", 1);
        PlayerPrefs::SetString(kKey, stored);
        std::vector<std::string> log;
        // A lambda without captures can reach a static but not a local. The static is initialised
        // once while log is new in each pass, so the pointer is set again; the sink goes before
        // log does.
        static std::vector<std::string>* out = nullptr;
        out = &log;
        Platform::Log::SetSink([](std::string_view text) { out->emplace_back(text); });
        Restart();
        Platform::Log::SetSink(nullptr);
        EXPECT_TRUE(Named("level_finish").empty());
        EXPECT_TRUE(EventSender::LevelStartSent());
        EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                                [](const std::string& l) { return l.find("last_level_finish_parametrs") != std::string::npos; }));
        Play(6);
        ASSERT_EQ(Scene(), "City");
        EXPECT_NE(OnQuitLevelFinishSender::Instance(), nullptr);
        Stop();
    }
}

// Saves come every three real seconds whatever the time scale, and never in the boot scene.
TEST_F(BootRun, TheAutosaveSkipsTheBootSceneAndKeepsItsRealTimeRhythm) {
    for (float scale : {1.0f, 0.25f}) {
        SCOPED_TRACE(scale);
        Restart();
        // A marker: if it is still there when City is reached, the boot scene saved nothing.
        PlayerPrefs::SetString(kKey, "before");
        Platform::Time::SetTimeScale(scale);
        ASSERT_TRUE(PlayUntil([] { return Scene() == "City"; }, 30));
        EXPECT_EQ(PlayerPrefs::GetString(kKey), "before");
        std::vector<double> saves;
        float last = PlayerPrefs::GetFloat("TimeOnLocation", -1);
        for (int frame = 0; frame < 16 * 10; ++frame) {
            Play(Step);
            // A save shows as a changed TimeOnLocation, looked up once a frame, so a gap may be
            // off by one Step. Tied to game time, a scale of 0.25 would stretch the gaps from 3 to
            // 12 real seconds.
            if (const float now = PlayerPrefs::GetFloat("TimeOnLocation", -1); now != last) {
                last = now;
                saves.push_back(Platform::Time::unscaledTime());
            }
        }
        ASSERT_GE(saves.size(), 3u);
        for (std::size_t i = 1; i < saves.size(); ++i) EXPECT_NEAR(saves[i] - saves[i - 1], 3, Step + 1e-6);
        EXPECT_NE(PlayerPrefs::GetString(kKey).find(R"("level_name":"City")"), std::string::npos);
        Platform::Time::SetTimeScale(1);
    }
}

TEST_F(BootRun, ACitySaveBeforeItsFirstLevelStartIsNeverSent) {
    Start();
    Play(10);
    ASSERT_EQ(Scene(), "City");
    ASSERT_TRUE(PlayerPrefs::HasKey(kKey));
    // The stored text alone must not be enough: unlike the tests above, nothing here raises
    // LevelStartSent by hand.
    Restart();
    EXPECT_TRUE(Named("level_finish").empty());
}

}  // namespace
