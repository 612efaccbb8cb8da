#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "ProcessRunner.h"
#include "TestSupport.h"

using TestSupport::RunProcess;

namespace {

// The real game, headless, as separate processes on one data dir: a run that dies inside a
// level, and the runs after it.
class Recovery : public ::testing::Test {
protected:
    TestSupport::ProcessResult Run(const std::string& script,
                                   const std::map<std::string, std::optional<std::string>>& env = {}) {
        dir.Write("play.txt", script);
        return RunProcess({PIPIT_BINARY, "--headless", "--script", (dir.path() / "play.txt").string(), "--data-dir",
                           (dir.path() / "data").string(), "--seed", "5"},
                          env);
    }
    // Every "level_finish" delivered so far, oldest first.
    std::vector<nlohmann::json> Finishes() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir.path() / "data" / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            if (auto e = nlohmann::json::parse(line); e["event"] == "level_finish") out.push_back(e["params"]);
        return out;
    }

    // Into the Park through the boot scene and the City, the level started.
    static constexpr const char* kIntoThePark =
        "within 7 expect-scene City\n"
        "wait 0.5\ntap 640 660\n"  // the run's first visit opens with the intro
        "within 4 expect-event level_start level_name=City\n"
        "load-scene Park\n"
        "within 1 expect-event level_start level_name=Park\n";
    // A start that only passes the boot scene: it opens no level of its own.
    static constexpr const char* kShortStart = "wait 1\nquit\n";

    TestSupport::TempDir dir;
};

TEST_F(Recovery, KilledInTheParkTheNextStartReportsItsFinishOnce) {
    auto killed = Run(std::string(kIntoThePark) + "wait 10\nkill\n");
    ASSERT_EQ(killed.signal, SIGKILL) << killed.err;
    ASSERT_TRUE(Finishes().empty());

    ASSERT_EQ(Run(kShortStart).exitCode, 0);
    auto finishes = Finishes();
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0]["level_name"], "Park");
    EXPECT_GE(finishes[0]["time"].get<int>(), 7);
    EXPECT_LE(finishes[0]["time"].get<int>(), 10);

    ASSERT_EQ(Run(kShortStart).exitCode, 0);
    EXPECT_EQ(Finishes().size(), 1u);
}

// Killed again right after the carried-over finish was queued, before its level was closed.
TEST_F(Recovery, AKillWhileReportingTheCarriedFinishDoesNotReportItTwice) {
    ASSERT_EQ(Run(std::string(kIntoThePark) + "wait 5\nkill\n").signal, SIGKILL);
    auto dying = Run(kShortStart, {{"PIPIT_FAULT", "carried-level-finish-before-close"}});
    ASSERT_EQ(dying.signal, SIGKILL) << dying.err;
    ASSERT_EQ(Run(kShortStart).exitCode, 0);
    ASSERT_EQ(Run(kShortStart).exitCode, 0);
    auto finishes = Finishes();
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0]["level_name"], "Park");
}

TEST_F(Recovery, LeavingTheParkNormallyLeavesNothingToReport) {
    auto left = Run(std::string(kIntoThePark) +
                    "wait 4\n"
                    "click exit/exitButton\n"
                    "within 3 expect-event level_finish level_name=Park\n"
                    "kill\n");
    ASSERT_EQ(left.signal, SIGKILL) << left.err;
    ASSERT_EQ(Run(kShortStart).exitCode, 0);
    auto finishes = Finishes();
    ASSERT_EQ(finishes.size(), 1u) << "only the finish of the visit itself";
}

}  // namespace
