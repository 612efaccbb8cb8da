/*
 * Starts a headless engine on a small temporary content tree and checks how test scripts and the
 * engine's shutdown deal with reported events. Run feeds a script to the engine while a per-frame
 * callback reports three events at fixed frames, and returns the script's failure message for
 * comparison. The last test runs no script: it shuts the engine down and reads the delivered file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AnalyticsTestSupport.h"
#include "TestSupport.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/TestComponents.h"
#include "platform/analytics/AnalyticsClient.h"

using namespace Platform;
using ::testing::HasSubstr;

namespace {

// Reports while the world goes: shutdown must still queue and deliver it.
class GoodbyeReporter : public Component {
protected:
    void OnDestroy() override { AnalyticsClient::ReportEvent("goodbye", AnalyticsParams().Set("from", "OnDestroy")); }
};

class AnalyticsScript : public ::testing::Test {
protected:
    void SetUp() override {
        // The type is registered before Init because Main.json names it as a component.
        TestTypes::RegisterOnce<GoodbyeReporter>("Tests.GoodbyeReporter");
        content.Write("scenes/Main.json", R"({"objects": [{"name": "Reporter", "components": [{"type": "GoodbyeReporter"}]}]})");
        content.Write("scenes/Other.json", R"({"objects": []})");
        content.Write("settings.json", "{}");
        std::string error;
        ASSERT_TRUE(engine.Init(content.HeadlessOptions(), error)) << error;
    }

    // Plays the script while the game reports: a level at frame 2, a stage at 4, another level at 6.
    std::string Run(const std::string& text) {
        // Starts at zero for each Run and is raised before the switch, so the first frame is 1 and
        // every script gets the same three events again.
        int frame = 0;
        return TestSupport::RunScript(engine, text, [&frame] {
            switch (++frame) {
                case 2:
                    AnalyticsClient::ReportEvent("level_start",
                                                 AnalyticsParams().Set("level_name", "Central Park").Set("level_count", 1));
                    break;
                case 4:
                    AnalyticsClient::ReportEvent("stage_start", AnalyticsParams().Set("stage_name", "swing").Set("first", true));
                    break;
                case 6:
                    // 5'000'000'000 does not fit 32 bits, so matching it in a script needs the
                    // 64-bit type to survive.
                    AnalyticsClient::ReportEvent("level_start", AnalyticsParams()
                                                                    .Set("level_name", "The City")
                                                                    .Set("level_count", 2)
                                                                    .Set("play_ms", std::int64_t{5'000'000'000}));
                    break;
                default:
                    break;
            }
        });
    }

    // Declared before the engine, so it is destroyed after it and the files outlive the engine
    // that uses them.
    TestSupport::TempContent content;
    Engine engine;
};

TEST_F(AnalyticsScript, ExpectEventMatchesInReportOrderAndExpectNoEventLooksPastTheLastMatch) {
    EXPECT_EQ(Run("expect-no-event level_start\n"
                  "within 1 expect-event level_start \"level_name=Central Park\" level_count=1\n"
                  "expect-no-event level_finish\n"
                  "within 1 expect-event stage_start stage_name=swing first=true  # values compare as text\n"
                  "within 1 expect-event level_start level_name=\"The City\" play_ms=5000000000\n"
                  "expect-no-event stage_start\n"
                  "expect-event level_start  # nothing left to match\n"),
              "line 7: expect-event: no 'level_start' event after the last one matched (nothing reported since)");
}

TEST_F(AnalyticsScript, AFailureShowsWhatTheEventHad) {
    // All scripts run on the same engine, yet the expected lists name only the three events of the
    // current run, so matching must start afresh with each script. The 0.2 s waits have to reach
    // frame 6, since the lists include its level_start.
    const std::pair<const char*, const char*> cases[] = {
        {"within 1 expect-event level_start level_name=Park",
         "within 1 s: expect-event: the next 'level_start' event has level_name=\"Central Park\", not Park "
         "(it had level_name=\"Central Park\" level_count=1)"},
        {"within 1 expect-event level_start level_kind=park", "the next 'level_start' event has no 'level_kind'"},
        {"within 0.2 expect-event level_finish",
         "expect-event: no 'level_finish' event (reported: level_start stage_start level_start)"},
        {"within 1 expect-event stage_start\nwithin 0.2 expect-event stage_start",
         "line 2: within 0.2 s: expect-event: no 'stage_start' event after the last one matched (reported since: "
         "level_start)"},
        {"wait 0.2\nexpect-no-event stage_start", "line 2: expect-no-event: 'stage_start' was reported (stage_name=swing first=true)"},
        {"expect-event level_start level_count", "expected key=value, got 'level_count'"},
        {"expect-event level_start \"level_name=Central Park", "1: a double quote is not closed"},
    };
    for (const auto& [script, message] : cases) {
        SCOPED_TRACE(script);
        EXPECT_THAT(Run(std::string(script) + "\n"), HasSubstr(message));
    }
}

TEST_F(AnalyticsScript, TheEngineQueuesUpToTheLastOnDestroyAndItsShutdownDelivers) {
    AnalyticsClient::ReportEvent("hello", {});
    // Shut down by hand, so that the delivered file can be read while the content directory still
    // exists.
    engine.Shutdown();
    EXPECT_FALSE(AnalyticsClient::IsOpen());
    std::vector<std::string> names;
    const auto data = content.path() / "data";
    for (const auto& e : AnalyticsTesting::Delivered(data)) names.push_back(e["event"].get<std::string>());
    // The reporter's event comes from OnDestroy during Shutdown, so the objects must go before the
    // client closes; otherwise only "hello" would arrive.
    EXPECT_EQ(names, (std::vector<std::string>{"hello", "goodbye"}));
    EXPECT_TRUE(std::filesystem::exists(data / "analytics.db"));
}

}  // namespace
