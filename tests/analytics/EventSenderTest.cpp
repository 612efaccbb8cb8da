/*
 * Drives the event sender and the technical funnel in a headless game run, then checks the
 * recorded events, the stored preferences and the log lines. A level start opens a level, stages
 * are counted inside it, and the finish reports its time, closes it and moves the level count on.
 * The open flag and the level count lie in the preference store, so Restart() shows what the next
 * run finds. The event list belongs to the fixture and keeps growing across restarts until a test
 * clears it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AnalyticsRun.h"
#include "analytics/GlobalData.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"

using Analytics::EventSender;
using Analytics::GlobalData;
using Analytics::TechnicalFunnelEvents;
using Platform::AnalyticsClient;
using Platform::AnalyticsParams;
using Platform::PlayerPrefs;

namespace {

using EventSenderRun = AnalyticsRun;

// Each event of the catalogue, built from its trigger on a fresh device in scene "Main":
// the name, every key in order with its type and value, and whether it asks for a send.
TEST_F(EventSenderRun, EachEventCarriesItsKeysInOrderWithTheirTypes) {
    struct Case {
        const char* what;
        std::function<void()> trigger;
        const char* name;
        AnalyticsParams params;
        bool flush;
    };
    // A finish given ready-made parameters reports them unchanged: Cafe, 7 and 41 come back
    // although the run is in Main. Its numbers are 64-bit, and that type has to survive as well.
    AnalyticsParams carried;
    carried.Set("level_name", "Cafe").Set("level_count", std::int64_t{7}).Set("time", std::int64_t{41});
    // The cases share one run and depend on their order. The stage end needs the stage start
    // before it, and the finish measures from the level start in the first case: 2.5 s, reported
    // as 2. The funnel step is number 02 because appLaunch took 01 when the run started.
    const std::vector<Case> cases = {
        {"level start", [] { EventSender::LevelStart(); }, "level_start",
         AnalyticsParams().Set("level_name", "Main").Set("level_count", 1), true},
        {"stage start", [] { EventSender::SendStageStart("Red Car"); }, "stage_start",
         AnalyticsParams().Set("level_name", "Main").Set("level_count", 1).Set("stage_name", "Red_Car")
             .Set("stage_count", 1).Set("stage_count_all", 1), true},
        {"stage end", [] { EventSender::SendStageEnd("Red Car"); }, "stage_finish",
         AnalyticsParams().Set("level_name", "Main").Set("level_count", 1).Set("stage_name", "Red_Car")
             .Set("stage_count", 1).Set("stage_count_all", 1), true},
        {"level finish after 2.5 s", [this] { Play(2.5); EventSender::SendLevelFinish(); }, "level_finish",
         AnalyticsParams().Set("level_name", "Main").Set("level_count", 1).Set("time", 2), true},
        {"carried-over finish", [&] { EventSender::LevelStart(); EventSender::SendLevelFinish(carried); },
         "level_finish", carried, true},
        {"technical step", [] { TechnicalFunnelEvents::SendTechnicalEvent("velaSdkInit"); }, "technical",
         AnalyticsParams().Set("step_name", "02_velaSdkInit").Set("first_start", true), true},
        {"settings closed", [] { EventSender::SendSettingsClose(); }, "settings",
         AnalyticsParams().Set("music", true), false},
        {"rate us, third star", [] { EventSender::SendRateUs(2); }, "rate_us",
         AnalyticsParams().Set("show_reason", "iap_window").Set("rate_result", 3), false},
    };
    ASSERT_EQ(events.size(), 1u);  // appLaunch
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        // The request counter is compared with its value before the trigger, as earlier cases have
        // already raised it.
        const auto flushes = AnalyticsClient::FlushRequests();
        c.trigger();
        ASSERT_FALSE(events.empty());
        // The last event is the one under test: the carried-over case raises a level_start before
        // its level_finish.
        EXPECT_EQ(events.back().name, c.name);
        EXPECT_EQ(events.back().params, c.params);  // order and value types are part of it
        EXPECT_EQ(AnalyticsClient::FlushRequests() > flushes, c.flush);
    }
}

TEST(EventSenderRounding, HalvesGoToTheEvenNeighbour) {
    // 0.5 and 2.5 go down to 0 and 2, while 1.5 and 3.5 go up to 2 and 4. The values 2.4999 and
    // 2.5001 show that only an exact half counts as a tie.
    const std::vector<std::pair<double, int>> cases = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.4999, 2}, {2.5001, 3}, {0, 0}, {7.75, 8}};
    for (auto [value, expected] : cases) EXPECT_EQ(Analytics::RoundHalfEven(value), expected) << value;
}

TEST_F(EventSenderRun, LevelTimesAreRoundedHalfToEvenAndStoredUnrounded) {
    // Both times are exact halves, reached in steps of 0.0625 s: 40 steps make 2.5 and 56 make
    // 3.5. Rounding halves up would report 3 for the first, and cutting off the fraction would
    // report 3 for the second.
    for (auto [seconds, reported] : std::vector<std::pair<double, int>>{{2.5, 2}, {3.5, 4}}) {
        EventSender::LevelStart();
        Play(seconds);
        EventSender::SendLevelFinish();
        EXPECT_EQ(Int(Named("level_finish").back(), "time"), reported) << seconds;
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("TimeOnLocation"), static_cast<float>(seconds));
    }
}

TEST_F(EventSenderRun, LevelsAreCountedAcrossRunsAndAnOpenLevelIsFinishedInTheNext) {
    EventSender::LevelStart();
    EXPECT_TRUE(EventSender::LevelStartSent());
    EXPECT_EQ(Int(Named("level_start").back(), "level_count"), 1);

    Restart();  // the game was closed with the level still open
    EXPECT_TRUE(EventSender::LevelStartSent());
    EventSender::SendLevelFinish();
    ASSERT_EQ(Named("level_finish").size(), 1u);
    EXPECT_EQ(Int(Named("level_finish").back(), "level_count"), 1);
    EXPECT_FALSE(EventSender::LevelStartSent());
    // The finish moves the stored count, not the start: level 1 was started and finished as 1, and
    // the 2 left here is the number the next start reports.
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCount"), 2);

    Restart();
    EventSender::LevelStart();
    EXPECT_EQ(Int(Named("level_start").back(), "level_count"), 2);
}

TEST_F(EventSenderRun, AFinishWithoutAnOpenLevelReportsNothingAndCountsNothing) {
    // Five calls go out around one level start, and only the first finish after it counts. The
    // count of 2 at the end is the initial 1 moved once; ready-made parameters do not get past the
    // check for an open level either.
    EventSender::SendLevelFinish();  // fresh device: no level was started
    EventSender::LevelStart();
    EventSender::SendLevelFinish();
    EventSender::SendLevelFinish();  // a second click on an exit
    EventSender::SendLevelFinish(AnalyticsParams().Set("level_name", "Cafe"));
    EXPECT_EQ(Named("level_finish").size(), 1u);
    EXPECT_EQ(GlobalData::LevelCount(), 2);
}

TEST_F(EventSenderRun, EveryLevelStartMovesTheStartTime) {
    EventSender::LevelStart();
    Play(3);
    EventSender::LevelStart();  // a second activation without a finish starts the level again
    Play(1);
    EventSender::SendLevelFinish();
    // The time runs from the second start, so it is 1 and not the 4 seconds since the first.
    EXPECT_EQ(Int(Named("level_finish").back(), "time"), 1);
    EXPECT_EQ(Named("level_start").size(), 2u);
}

TEST_F(EventSenderRun, FinishParametersAreOfNowAndChangeNoCounter) {
    EventSender::LevelStart();
    EventSender::SendStageStart("Swing");
    EventSender::SendStageEnd("Swing");
    Play(1.5);
    events.clear();
    // Asking for the parameters stores the elapsed 1.5 s and reports it as 2, but sends no event
    // and leaves the level open.
    const AnalyticsParams p = EventSender::GetFinishParametrs();
    EXPECT_EQ(p, AnalyticsParams().Set("level_name", "Main").Set("level_count", 1).Set("time", 2));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("TimeOnLocation"), 1.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(EventSender::LevelStartSent());
    EventSender::SendStageStart("Swing");
    // Swing was finished once before the call, so its next start is number 2; a reset of the stage
    // counters would have made it 1.
    EXPECT_EQ(Int(Named("stage_start").back(), "stage_count"), 2);
}

TEST_F(EventSenderRun, StagesAreCountedPerNameAndInTheOrderTheyFinish) {
    EventSender::LevelStart();
    for (const char* name : {"Red Car", "Blue Kite", "Red Car"}) {
        EventSender::SendStageStart(name);
        EventSender::SendStageEnd(name);
    }
    EventSender::SendStageStart("Bench");  // started, never ended
    EventSender::SendStageStart("Duck");

    // The defaulted comparison covers all three values, so comparing two lists checks names, both
    // counts and their order.
    struct Seen {
        std::string name;
        int count, all;
        bool operator==(const Seen&) const = default;
    };
    // Reads the stage numbers out of the recorded events of one name. A count that is absent or
    // not a 32-bit integer comes out as -1000 and so fails the comparison.
    auto seen = [this](const char* event) {
        std::vector<Seen> out;
        for (const auto& e : Named(event))
            out.push_back({std::get<std::string>(*e.params.Find("stage_name")), Int(e, "stage_count"),
                           Int(e, "stage_count_all")});
        return out;
    };
    // The first count is per name and the second runs over all stages: the second Red Car is the
    // 2nd of its name and the 3rd finished in the level.
    const std::vector<Seen> finished = {{"Red_Car", 1, 1}, {"Blue_Kite", 1, 2}, {"Red_Car", 2, 3}};
    EXPECT_EQ(seen("stage_finish"), finished);
    // A start already carries the numbers its end will report, so the three finished stages look
    // the same in both lists.
    std::vector<Seen> started = finished;
    started.push_back({"Bench", 1, 4});
    started.push_back({"Duck", 1, 4});  // the unfinished bench did not move the count
    EXPECT_EQ(seen("stage_start"), started);

    EventSender::SendLevelFinish();
    EventSender::LevelStart();
    EventSender::SendStageStart("Red Car");
    EXPECT_EQ(seen("stage_start").back(), (Seen{"Red_Car", 1, 1}));  // a new level counts afresh
}

TEST_F(EventSenderRun, AStageEndWithoutAStartIsLoggedAndNotSent) {
    std::vector<std::string> log;
    // The sink writes into the local log, so it is replaced by an empty one before the test
    // returns and the vector goes away.
    Platform::Log::SetSink([&](std::string_view line) { log.emplace_back(line); });
    EventSender::LevelStart();
    EventSender::SendStageStart("Kite");
    // Finishing the level drops the pending stage start, which leaves the end in the next level
    // with nothing to match.
    EventSender::SendLevelFinish();  // the level ended while the kite was flying
    EventSender::LevelStart();
    EventSender::SendStageEnd("Kite");
    Platform::Log::SetSink({});
    EXPECT_TRUE(Named("stage_finish").empty());
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& l) { return l.find("Kite") != std::string::npos &&
                                                             l.find("not sent") != std::string::npos; }),
              log.end());
    EventSender::SendStageStart("Kite");
    EventSender::SendStageEnd("Kite");
    ASSERT_EQ(Named("stage_finish").size(), 1u);
    // The refused end moved no counter: the first proper pair after it is still number 1 in both
    // counts.
    EXPECT_EQ(Int(Named("stage_finish").back(), "stage_count"), 1);
    EXPECT_EQ(Int(Named("stage_finish").back(), "stage_count_all"), 1);
}

TEST_F(EventSenderRun, TheLogLinesCarryTheirNumbersAndNames) {
    std::vector<std::string> log;
    Platform::Log::SetSink([&](std::string_view line) { log.emplace_back(line); });
    // Time before the level start separates the two clocks. The level starts at 2.5, logged as 2,
    // and ends at 6, while its own duration is 3.5, logged as 4.
    Play(2.5);
    EventSender::LevelStart();
    EventSender::SendStageStart("Red Car");
    EventSender::SendStageEnd("Red Car");
    Play(3.5);
    EventSender::SendLevelFinish();
    EventSender::SendRateUs(4);
    Platform::Log::SetSink({});
    // Each text has to equal a whole log line, so a changed prefix or an added space fails the
    // test.
    for (const char* line : {"StartTime2", "StageStart:Red Car", "StageEnd:Red Car", "Time since level load:6",
                             "Level duration4", "RateUs_sent"})
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
}

TEST_F(EventSenderRun, TheFunnelNumbersStepsAndKnowsTheFirstRun) {
    TechnicalFunnelEvents::SendTechnicalEvent("velaSdkInit");
    Restart("Other");
    TechnicalFunnelEvents::SendTechnicalEvent("velaSdkInit");
    struct Step {
        std::string name;
        bool first;
        bool operator==(const Step&) const = default;
    };
    // The list holds the steps of both runs. Numbering begins again at 01 after the restart, while
    // first_start turns false because the stored mark outlives the run.
    std::vector<Step> steps;
    for (const auto& e : Named("technical"))
        steps.push_back({std::get<std::string>(*e.params.Find("step_name")), std::get<bool>(*e.params.Find("first_start"))});
    const std::vector<Step> expected = {
        {"01_appLaunch", true}, {"02_velaSdkInit", true}, {"01_appLaunch", false}, {"02_velaSdkInit", false}};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(PlayerPrefs::GetInt("TechnicalFunnelFirstStart"), 1);
    // Numbers are padded to at least two digits: 1 gives 01, while 12 and 100 stay as they are.
    EXPECT_EQ(TechnicalFunnelEvents::StepName(12, "x"), "12_x");
    EXPECT_EQ(TechnicalFunnelEvents::StepName(100, "x"), "100_x");
    EXPECT_EQ(TechnicalFunnelEvents::StepName(1, "x"), "01_x");
}

TEST_F(EventSenderRun, AppLaunchIsTheFirstEventOfEveryRunWhicheverSceneItStartsIn) {
    for (const char* scene : {"", "Other"}) {
        SCOPED_TRACE(scene);
        // Events of the previous run are still in the list; without clearing them front() would
        // not belong to the new run.
        events.clear();
        Restart(scene);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front().name, "technical");
        EXPECT_EQ(std::get<std::string>(*events.front().params.Find("step_name")), "01_appLaunch");
        EXPECT_EQ(events.size(), 1u);
    }
}

TEST_F(EventSenderRun, SettingsReportTheSoundSwitch) {
    // The switch changes between two sends, so the events show that its state is read at the
    // moment of sending.
    GameSystems::VolumeLisener::DisableVolume();
    EventSender::SendSettingsClose();
    GameSystems::VolumeLisener::EnableVolume();
    EventSender::SendSettingsClose();
    auto settings = Named("settings");
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(settings[0].params, AnalyticsParams().Set("music", false));
    EXPECT_EQ(settings[1].params, AnalyticsParams().Set("music", true));
}

TEST_F(EventSenderRun, ADamagedCounterCountsAsAbsent) {
    // Text, zero and a negative number are each read as no counter at all, which gives level
    // number 1 as on a fresh device.
    for (auto damage : std::vector<std::function<void()>>{
             [] { PlayerPrefs::SetString("LevelCount", "three"); }, [] { PlayerPrefs::SetInt("LevelCount", 0); },
             [] { PlayerPrefs::SetInt("LevelCount", -4); }}) {
        damage();
        EXPECT_EQ(GlobalData::LevelCount(), 1);
        EventSender::LevelStart();
        EXPECT_EQ(Int(Named("level_start").back(), "level_count"), 1);
        PlayerPrefs::SetInt("LevelStartSent", 7);  // anything but 1 is "no level open"
        EXPECT_FALSE(EventSender::LevelStartSent());
    }
}

TEST_F(EventSenderRun, ConsentIsKeptOnTheDevice) {
    EXPECT_FALSE(GlobalData::IsGDPRAccepted());
    GlobalData::AcceptGDPR();
    // The restart drops the preferences held in memory, so the acceptance seen afterwards was read
    // back from the data dir.
    Restart();
    EXPECT_TRUE(GlobalData::IsGDPRAccepted());
    EXPECT_EQ(PlayerPrefs::GetInt("IsGDPRAccepted"), 1);
}

}  // namespace
