/*
 * Tests the analytics client from report to delivery. Reported events are stored in a queue on
 * disk, leave it in batches for a file or an HTTP collector, and are removed once accepted or
 * refused for good. The client is used through static calls: Open starts a run, Close ends it, and
 * opening the same folder again stands for the next start of the program. Queued shows what is
 * still waiting, and WaitUntilDelivered blocks until nothing is or its time runs out. Where order
 * or loss matters, events carry a number n that the Counts helpers read back.
 */
#include "platform/analytics/AnalyticsClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <set>

#include "AnalyticsTestSupport.h"

namespace fs = std::filesystem;
using AnalyticsTesting::AnalyticsTest;
using AnalyticsTesting::Count;
using AnalyticsTesting::Lines;
using AnalyticsTesting::TinyCollector;
using Platform::AnalyticsEvent;
using Platform::AnalyticsParams;
using ::testing::HasSubstr;

namespace {


std::vector<int> Counts(const std::vector<nlohmann::ordered_json>& events) {
    std::vector<int> out;
    for (const auto& e : events) out.push_back(e["params"]["n"].get<int>());
    return out;
}

// The same numbers from events still in typed form. The n has to be present, since the result of
// Find is dereferenced directly, and has to be an int32, since std::get throws for any other type.
std::vector<int> Counts(const std::vector<AnalyticsEvent>& events) {
    std::vector<int> out;
    for (const auto& e : events) out.push_back(std::get<std::int32_t>(*e.params.Find("n")));
    return out;
}

TEST_F(AnalyticsTest, AnEventReportedJustBeforeAKillIsDeliveredOnceByTheNextRun) {
    // The client is opened only after the fork, inside the child, because an SQLite connection
    // must not be carried over into a forked process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Nobody listens on that port, so nothing leaves before the kill.
        const std::string url = "http://127.0.0.1:" + std::to_string(AnalyticsTesting::ClosedPort()) + "/collect";
        // _exit ends the child without running the test framework's cleanup, which belongs to the
        // parent. Codes 3 and 4 tell a failed Open from a kill that did not take effect, and the
        // parent prints the status.
        if (!Client::Open(HttpConfig(url))) _exit(3);
        Client::ReportEvent("level_start", AnalyticsParams().Set("level_name", "Park").Set("level_count", 1));
        Client::SendBufferedEvents();
        ::kill(::getpid(), SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    ASSERT_TRUE(Client::Open(FileConfig()));
    // Taken before the wait, which empties the queue. Comparing the id later shows that the stored
    // event itself was delivered, not a new one made from it.
    const std::vector<AnalyticsEvent> queued = Client::Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].name, "level_start");
    EXPECT_EQ(queued[0].params, AnalyticsParams().Set("level_name", "Park").Set("level_count", 1));
    ASSERT_TRUE(Client::WaitUntilDelivered(30));
    Client::Close();
    ASSERT_EQ(Delivered().size(), 1u);
    EXPECT_EQ(Delivered()[0]["id"], queued[0].id);

    // A third run proves that delivery also removed the event from the queue: nothing is waiting,
    // and the file does not grow.
    ASSERT_TRUE(Client::Open(FileConfig()));
    EXPECT_TRUE(Client::Queued().empty());
    Client::Close();
    EXPECT_EQ(Delivered().size(), 1u);
}

TEST_F(AnalyticsTest, CloseLeavesWhatCouldNotBeDeliveredForTheNextRun) {
    const std::string url = "http://127.0.0.1:" + std::to_string(AnalyticsTesting::ClosedPort()) + "/collect";
    ASSERT_TRUE(Client::Open(HttpConfig(url)));
    for (int n = 0; n < 3; ++n) Client::ReportEvent("tick", Count(n));
    Client::Close();
    // However many tries failed during the run, the outage is reported in a single line.
    EXPECT_EQ(Logged("analytics: delivery failing").size(), 1u);

    // The queue was filled under an HTTP configuration and is now drained into a file, so stored
    // events do not depend on the sink they were first meant for.
    ASSERT_TRUE(Client::Open(FileConfig()));
    EXPECT_EQ(Counts(Client::Queued()), (std::vector<int>{0, 1, 2}));
    ASSERT_TRUE(Client::WaitUntilDelivered(30));
    EXPECT_EQ(Counts(Delivered()), (std::vector<int>{0, 1, 2}));
}

TEST_F(AnalyticsTest, HttpBatchesAreRetriedUntilAcceptedAndArriveOnceInOrder) {
    // The answers are given in turn and the last one repeats: 503, 503, then 200 for every later
    // request.
    TinyCollector collector({503, 503, 200});
    Config config = HttpConfig(collector.Url("/collect?key=SECRET-KEY-42"));
    // Seven events at three a batch leave as 3, 3 and 1. Three batches and two refusals make the
    // five requests expected below.
    config.batchSize = 3;
    ASSERT_TRUE(Client::Open(config));
    for (int n = 0; n < 7; ++n) Client::ReportEvent("stage_start", Count(n));
    Client::SendBufferedEvents();
    ASSERT_TRUE(Client::WaitUntilDelivered(30));
    Client::Close();

    // The first batch twice refused, then it and the two after it.
    const auto requests = collector.requests();
    ASSERT_EQ(requests.size(), 5u);
    for (const auto& r : requests) {
        EXPECT_EQ(r.requestLine, "POST /collect?key=SECRET-KEY-42 HTTP/1.1");
        EXPECT_EQ(r.contentType, "application/json");
    }
    // A retry sends the same bytes, ids included, which lets a collector recognise a batch it has
    // already taken.
    EXPECT_EQ(requests[0].body, requests[2].body);
    EXPECT_EQ(requests[1].body, requests[2].body);
    const auto accepted = collector.Accepted();
    EXPECT_EQ(Counts(accepted), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    std::set<std::string> ids;
    for (const auto& e : accepted) ids.insert(e["id"].get<std::string>());
    EXPECT_EQ(ids.size(), accepted.size());

    // Two refusals give one line and the recovery gives one more: the log records the change
    // between failing and working, not each try.
    EXPECT_EQ(Logged("analytics: delivery failing").size(), 1u);
    EXPECT_THAT(Logged("analytics: delivery failing").front(), HasSubstr("HTTP 503"));
    EXPECT_EQ(Logged("analytics: delivery works again").size(), 1u);
    for (const auto& line : AllLogged()) {
        EXPECT_THAT(line, ::testing::Not(HasSubstr("SECRET"))) << line;
        EXPECT_THAT(line, ::testing::Not(HasSubstr("127.0.0.1"))) << line;
    }
}

TEST_F(AnalyticsTest, ABatchRefusedForGoodIsDroppedAndLaterEventsStillArrive) {
    // 400 and 404 will not change on a retry, so the batch is given up to let later events
    // through. 408, 429 and 500 may pass, so there the same batch is sent again and nothing is
    // lost.
    const struct {
        int status;
        bool dropped;
    } cases[] = {{400, true}, {404, true}, {408, false}, {429, false}, {500, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        TestSupport::TempDir data;
        TinyCollector collector({c.status, 200});
        Config config = HttpConfig(collector.Url("/collect"));
        config.dataDir = data.path();
        // The captured log carries over from one case to the next, so each case compares against
        // the count it started with.
        const std::size_t refusedBefore = Logged("refused").size();
        ASSERT_TRUE(Client::Open(config));
        Client::ReportEvent("tick", Count(0));
        Client::ReportEvent("tick", Count(1));
        // Waiting here keeps events 0 and 1 apart from event 2, which must come after the refusal.
        // The wait succeeds for a dropped batch too, since nothing is left in the queue.
        ASSERT_TRUE(Client::WaitUntilDelivered(30));
        Client::ReportEvent("tick", Count(2));
        ASSERT_TRUE(Client::WaitUntilDelivered(30));
        Client::Close();

        const auto refused = Logged("refused");
        if (c.dropped) {
            EXPECT_EQ(Counts(collector.Accepted()), (std::vector<int>{2}));
            ASSERT_EQ(refused.size(), refusedBefore + 1);
            EXPECT_THAT(refused.back(), HasSubstr("HTTP " + std::to_string(c.status)));
            EXPECT_THAT(refused.back(), HasSubstr("dropped 2 event(s)"));
        } else {
            EXPECT_EQ(Counts(collector.Accepted()), (std::vector<int>{0, 1, 2}));
            EXPECT_EQ(refused.size(), refusedBefore);
        }
    }
}

TEST_F(AnalyticsTest, AFullQueueDropsTheOldestEventsFirst) {
    Config config = FileConfig();
    config.maxQueued = 3;
    config.batchSize = 100;  // nothing leaves before Close
    ASSERT_TRUE(Client::Open(config));
    for (int n = 0; n < 5; ++n) Client::ReportEvent("tick", Count(n));
    // Each report beyond the cap of 3 removes one event: 3 pushes out 0 and 4 pushes out 1. That
    // leaves 2, 3 and 4, with two lines in the log.
    EXPECT_EQ(Counts(Client::Queued()), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Logged("analytics: queue full, dropped 1 oldest event(s)").size(), 2u);
    Client::Close();
    EXPECT_EQ(Counts(Delivered()), (std::vector<int>{2, 3, 4}));

    // A later run with a smaller cap trims what an earlier one left.
    fs::remove(dir.path() / "analytics.jsonl");
    fs::create_directory(dir.path() / "analytics.jsonl");  // the file sink cannot write: events stay
    ASSERT_TRUE(Client::Open(config));
    for (int n = 10; n < 13; ++n) Client::ReportEvent("tick", Count(n));
    Client::Close();
    config.maxQueued = 2;
    ASSERT_TRUE(Client::Open(config));
    // Opening alone trims the queue, before anything new is reported: with a cap of 2, event 10
    // goes and adds the third log line.
    EXPECT_EQ(Counts(Client::Queued()), (std::vector<int>{11, 12}));
    EXPECT_EQ(Logged("analytics: queue full, dropped 1 oldest event(s)").size(), 3u);
}

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWithItsParamsInOrderAndTyped) {
    std::vector<AnalyticsEvent> seen;
    auto record = [](void* into, const AnalyticsEvent& e) { static_cast<std::vector<AnalyticsEvent>*>(into)->push_back(e); };
    // Observers can subscribe before the client is open. The pair of pointer and function names
    // the subscription, so Unsubscribe is given the same two.
    Client::Reported().Subscribe(&seen, record);
    ASSERT_TRUE(Client::Open(FileConfig()));
    // The values cover quotes that need escaping, a two-byte UTF-8 letter, an int64 beyond the
    // int32 limit of 2,147,483,647, and a small int64 that must keep its wider type in the queue.
    AnalyticsParams params;
    params.Set("level_name", "Park \"North\" \xC3\xA9")
        .Set("level_count", 1)
        .Set("play_ms", std::int64_t{5'000'000'000})
        .Set("stages", std::int64_t{7})
        .Set("first_time", true)
        .Set("level_count", -2);  // a second Set keeps the key's place
    Client::ReportEvent("level_start", params);
    Client::ReportEvent("settings_close", {});
    Client::Reported().Unsubscribe(&seen, record);

    const auto queued = Client::Queued();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].params, params);  // compares the types too: int32 and int64 stay apart
    ASSERT_TRUE(Client::WaitUntilDelivered(30));
    Client::Close();

    ASSERT_EQ(seen.size(), 2u);
    // The id must be a version 4 UUID: the third group starts with 4 and the fourth with 8, 9, a
    // or b. The time must be UTC with milliseconds.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const std::regex utc(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)");
    for (const auto& e : seen) {
        EXPECT_TRUE(std::regex_match(e.id, uuid)) << e.id;
        EXPECT_TRUE(std::regex_match(e.time, utc)) << e.time;
    }
    EXPECT_NE(seen[0].id, seen[1].id);
    const auto lines = Lines(dir.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // Compared as text rather than parsed, so key order, spacing and raw UTF-8 bytes all count.
    // level_count stands second, where it was first set, but with its later value -2.
    EXPECT_EQ(lines[0], R"({"id":")" + seen[0].id + R"(","time":")" + seen[0].time +
                            R"(","event":"level_start","params":{"level_name":"Park \"North\" )" + "\xC3\xA9" +
                            R"(","level_count":-2,"play_ms":5000000000,"stages":7,"first_time":true}})");
    EXPECT_EQ(lines[1], R"({"id":")" + seen[1].id + R"(","time":")" + seen[1].time +
                            R"(","event":"settings_close","params":{}})");
}

// Runs SQL on a database file through a connection of its own. A failed ASSERT returns from this
// helper only; the calling test carries on, marked as failed.
void Sql(const fs::path& db, const char* sql) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(h, sql, nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it, and the connection is closed before
    // the last ASSERT, which returns early on failure.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(h);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

TEST_F(AnalyticsTest, ADamagedQueueIsSetAsideAndReportingGoesOn) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> damage;
    } cases[] = {
        {"not a database", [](const fs::path& db) { std::ofstream(db, std::ios::binary) << std::string(4096, '\x5a'); }},
        {"another schema", [](const fs::path& db) { Sql(db, "CREATE TABLE events(seq INTEGER PRIMARY KEY, body BLOB)"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir data;
        // The damage is in place before the client first opens the folder. One file is not a
        // database at all; the other is a valid one whose events table has different columns.
        c.damage(data.path() / "analytics.db");
        const std::size_t before = Logged("analytics: damaged queue moved aside to").size();
        ASSERT_TRUE(Client::Open(FileConfig(data.path())));
        EXPECT_EQ(Logged("analytics: damaged queue moved aside to").size(), before + 1);
        // The old file must be kept under a new name, not deleted. Only the start of that name is
        // checked, as the rest may vary.
        bool aside = false;
        for (const auto& e : fs::directory_iterator(data.path()))
            aside = aside || e.path().filename().string().starts_with("analytics.db.corrupt-");
        EXPECT_TRUE(aside);
        // Reporting must work at once on a fresh queue, without another Open.
        Client::ReportEvent("tick", Count(5));
        ASSERT_TRUE(Client::WaitUntilDelivered(30));
        Client::Close();
        EXPECT_EQ(Counts(AnalyticsTesting::Delivered(data.path())), (std::vector<int>{5}));
    }
}

TEST_F(AnalyticsTest, WithNothingOnDiskEventsAreOnlySeenByObservers) {
    // A regular file occupies the path of the data folder, so no queue can be created inside it
    // and Open has to fail.
    dir.Write("blocked", "a file where the data folder should be");
    EXPECT_FALSE(Client::Open(FileConfig(dir.path() / "blocked")));
    EXPECT_FALSE(Client::IsOpen());
    EXPECT_EQ(Logged("analytics: cannot open").size(), 1u);
    std::vector<AnalyticsEvent> seen;
    auto record = [](void* into, const AnalyticsEvent& e) { static_cast<std::vector<AnalyticsEvent>*>(into)->push_back(e); };
    Client::Reported().Subscribe(&seen, record);
    Client::ReportEvent("tick", Count(1));
    Client::Reported().Unsubscribe(&seen, record);
    ASSERT_EQ(seen.size(), 1u);
    // Id and time are filled in even without a queue, so observers see a complete event.
    EXPECT_FALSE(seen[0].id.empty());
    EXPECT_FALSE(seen[0].time.empty());
    EXPECT_TRUE(Client::Queued().empty());
    // With no queue nothing is waiting, so this reports success instead of running into its limit.
    EXPECT_TRUE(Client::WaitUntilDelivered(1));
    Client::Close();
    // The failed Open accounts for the only line. Reporting, waiting and closing without a queue
    // add nothing.
    EXPECT_EQ(Logged("analytics:").size(), 1u);
}

// A mark is kept with its event, across runs and after the event was delivered.
TEST_F(AnalyticsTest, AMarkSetWithAnEventOutlivesTheRunAndTheDelivery) {
    ASSERT_TRUE(Client::Open(FileConfig()));
    EXPECT_FALSE(Client::Mark("carried").has_value());
    EXPECT_TRUE(Client::ReportEventWithMark("level_finish", AnalyticsParams().Set("n", 1), "carried", "first"));
    // The second call replaces the value of the mark but not the first event: both events are
    // delivered, and "second" is what remains.
    EXPECT_TRUE(Client::ReportEventWithMark("level_finish", AnalyticsParams().Set("n", 2), "carried", "second"));
    EXPECT_EQ(Client::Mark("carried"), "second");
    ASSERT_TRUE(Client::WaitUntilDelivered(30));
    Client::Close();
    EXPECT_EQ(Counts(Delivered()), (std::vector<int>{1, 2}));

    ASSERT_TRUE(Client::Open(FileConfig()));
    EXPECT_EQ(Client::Mark("carried"), "second");
    EXPECT_FALSE(Client::Mark("other").has_value());
    Client::Close();
    EXPECT_FALSE(Client::Mark("carried").has_value()) << "no queue, no marks";
}

}  // namespace
