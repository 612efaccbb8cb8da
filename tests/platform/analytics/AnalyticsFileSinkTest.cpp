/*
 * Tests that delivery to a file survives a process death at awkward moments and a file with a
 * broken end. Events wait in analytics.db, are appended to analytics.jsonl in batches, and are
 * deleted from the queue only after that, so a death in between leaves them in both places. The
 * next run cuts off an unfinished end and does not write again what already arrived. Child
 * processes are really killed, and the parent then inspects both files and opens the client on the
 * same folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>

#include "AnalyticsTestSupport.h"
#include "platform/analytics/AnalyticsClient.h"

namespace fs = std::filesystem;
using AnalyticsTesting::AnalyticsTest;
using AnalyticsTesting::Count;
using AnalyticsTesting::Lines;
using ::testing::HasSubstr;

namespace {


using TestSupport::ReadFile;

// Reads the ids straight from the database, oldest first. Opening the client instead would start
// the recovery and change the state under inspection. A failure gives an empty list, so callers
// that depend on the content check for that.
std::vector<std::string> QueuedIds(const fs::path& db) {
    std::vector<std::string> out;
    sqlite3* h = nullptr;
    if (sqlite3_open(db.c_str(), &h) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        // If the statement cannot be prepared, `st` stays null: the loop is skipped, and
        // sqlite3_finalize accepts null.
        sqlite3_prepare_v2(h, "SELECT id FROM events ORDER BY seq", -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    // Closed even when opening failed, since SQLite normally hands back a handle that must be
    // released in that case too.
    sqlite3_close(h);
    return out;
}

// Runs `body` in a child process; true when the child was killed by SIGKILL.
bool KilledInChild(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        body();
        // Reached only if the body returned without being killed. Leaving here keeps the child
        // from running the rest of the tests, and the parent gets false.
        _exit(4);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Every line parses; the ids are unique; the counts in file order.
std::vector<int> SoundCounts(const fs::path& file) {
    std::vector<int> counts;
    std::set<std::string> ids;
    for (const auto& line : Lines(file)) {
        // With exceptions turned off, a broken line yields a value that is not an object. It is
        // recorded as a failure and the remaining lines are still checked.
        const auto j = nlohmann::ordered_json::parse(line, nullptr, false);
        EXPECT_TRUE(j.is_object()) << "broken line: " << line;
        if (!j.is_object()) continue;
        EXPECT_TRUE(ids.insert(j["id"].get<std::string>()).second) << "twice: " << line;
        counts.push_back(j["params"]["n"].get<int>());
    }
    return counts;
}

TEST_F(AnalyticsTest, AKillAtAnyStepOfAFileDeliveryLeavesEveryEventInTheFileOnce) {
    const struct {
        const char* fault;
        int batchSize;          // of the killed run
        int recoveryBatchSize;  // of the next
    } cases[] = {
        {"analytics-sink-mid-write", 3, 3},
        {"analytics-sink-mid-write@2", 3, 3},
        {"analytics-sink-before-fsync", 3, 3},
        {"analytics-before-delete", 3, 3},
        {"analytics-before-delete@2", 3, 3},
        {"analytics-before-delete", 5, 2},  // the next run reads smaller batches
    };
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fault) + " batch " + std::to_string(c.batchSize));
        TestSupport::TempDir data;
        const fs::path file = data.path() / "analytics.jsonl";
        // One run queues the events and dies before delivering; the next dies delivering them.
        ASSERT_TRUE(KilledInChild([&] {
            Config config = FileConfig(data.path());
            // Seven events do not fill a batch of 100, so they are all still in the queue when the
            // kill comes.
            config.batchSize = 100;
            if (!Client::Open(config)) _exit(3);
            for (int n : all) Client::ReportEvent("stage_finish", Count(n));
            ::kill(::getpid(), SIGKILL);
        }));
        // The fault is set in the child's environment, so neither the parent nor a later case
        // inherits it. If it never strikes, the child exits normally and this assertion fails.
        ASSERT_TRUE(KilledInChild([&] {
            ::setenv("PIPIT_FAULT", c.fault, 1);
            Config config = FileConfig(data.path());
            config.batchSize = c.batchSize;
            if (Client::Open(config)) Client::WaitUntilDelivered(30);
        }));

        // The kill met the hazard: half a line, or lines of events still queued.
        const bool halfLine = std::string(c.fault).starts_with("analytics-sink-mid-write");
        const std::string left = ReadFile(file);
        ASSERT_FALSE(left.empty());
        const auto queued = QueuedIds(data.path() / "analytics.db");
        if (halfLine) {
            EXPECT_NE(left.back(), '\n');
        } else {
            ASSERT_FALSE(queued.empty());
            // The oldest event still queued is already in the file. Without a check on the next
            // run it would be written a second time.
            EXPECT_THAT(left, HasSubstr(R"({"id":")" + queued.front() + '"'));
        }

        Config config = FileConfig(data.path());
        // In the last case five lines were written but not deleted, and the next run reads two
        // events at a time. What it has to skip therefore spans several batches.
        config.batchSize = c.recoveryBatchSize;
        const std::size_t cuts = Logged("byte(s) of an unfinished write").size();
        const std::size_t skips = Logged("of an interrupted delivery; not written again").size();
        ASSERT_TRUE(Client::Open(config));
        ASSERT_TRUE(Client::WaitUntilDelivered(30));
        Client::Close();
        EXPECT_EQ(SoundCounts(file), all);
        EXPECT_EQ(Logged("byte(s) of an unfinished write").size(), cuts + (halfLine ? 1 : 0));
        // Each kill leaves at least one whole line of a batch still queued.
        EXPECT_GT(Logged("of an interrupted delivery; not written again").size(), skips);

        // Nothing is left to come twice later.
        ASSERT_TRUE(Client::Open(config));
        // One more run with a new event would expose leftovers: anything still queued would show
        // up in the file a second time.
        Client::ReportEvent("stage_finish", Count(7));
        ASSERT_TRUE(Client::WaitUntilDelivered(30));
        Client::Close();
        EXPECT_EQ(SoundCounts(file), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    }
}

TEST_F(AnalyticsTest, TheFileSinkRepairsABrokenEndBeforeItsFirstAppend) {
    const std::string earlier = R"({"id":"earlier","time":"2026-05-01T09:30:00.250Z","event":"tick","params":{"n":-1}})";
    // `cut` counts from the end of the file. Four zero bytes and their newline make 5; "{" with
    // its newline and the six bytes after it make 8. The repair thus goes back over several lines
    // until it meets one that parses.
    const struct {
        const char* what;
        std::string onDisk;
        std::size_t cut;  // bytes
    } cases[] = {
        {"a sound file", earlier + "\n", 0},
        {"half a line", earlier + "\n" + R"({"id":"x","ti)", 13},
        {"nothing but half a line", R"({"id":"x","ti)", 13},
        {"a last line that does not parse", earlier + "\n" + std::string(4, '\0') + "\n", 5},
        {"two broken lines", earlier + "\n" + "{\n" + R"({"id":)", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir data;
        const fs::path file = data.path() / "analytics.jsonl";
        // The temporary stream closes at the end of this statement, so the whole content is on
        // disk before the client opens the file.
        std::ofstream(file, std::ios::binary) << c.onDisk;
        const std::size_t cuts = Logged("byte(s) of an unfinished write").size();
        ASSERT_TRUE(Client::Open(FileConfig(data.path())));
        Client::ReportEvent("tick", Count(0));
        Client::ReportEvent("tick", Count(1));
        ASSERT_TRUE(Client::WaitUntilDelivered(30));
        Client::Close();

        // Whatever precedes the cut must survive byte for byte. When nothing does, the -1 of the
        // earlier line is missing from the expected counts.
        const std::string kept = c.onDisk.substr(0, c.onDisk.size() - c.cut);
        EXPECT_EQ(ReadFile(file).substr(0, kept.size()), kept);
        const std::vector<int> counts = kept.empty() ? std::vector<int>{0, 1} : std::vector<int>{-1, 0, 1};
        EXPECT_EQ(SoundCounts(file), counts);
        const auto logged = Logged("byte(s) of an unfinished write");
        // One repair logs one line, even when it removes two broken lines, and a sound file logs
        // none.
        ASSERT_EQ(logged.size(), cuts + (c.cut > 0 ? 1 : 0));
        if (c.cut > 0) {
            EXPECT_THAT(logged.back(), HasSubstr("analytics.jsonl: cut " + std::to_string(c.cut) + " byte(s)"));
        }
    }
}

}  // namespace
