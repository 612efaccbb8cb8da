#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessRunner.h"
#include "TestSupport.h"

// The real game as a process of its own, headless, playing a script on a data dir of the
// test's own; later runs in the same test keep that dir, as a child's next start would.
class PlayRun : public ::testing::Test {
protected:
    // From the first scene (the boot, then the City) unless `scene` names where to start.
    TestSupport::ProcessResult Play(const std::string& script, const std::string& scene = "") {
        dir.Write("play.txt", script);
        std::vector<std::string> args = {PIPIT_BINARY, "--headless", "--script", (dir.path() / "play.txt").string(),
                                         "--data-dir", DataDir(), "--seed", "3", "--size", "1280x720"};
        if (!scene.empty()) args.insert(args.begin() + 2, {"--scene", scene});
        return TestSupport::RunProcess(args);
    }
    std::string DataDir() const { return (dir.path() / "data").string(); }

    // The preference store by key, as `prefs list` prints it; a `type` keeps only values of it.
    std::map<std::string, std::string> Prefs(const std::string& type = "") {
        auto r = TestSupport::RunProcess({PIPIT_BINARY, "prefs", "--data-dir", DataDir(), "list"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::map<std::string, std::string> values;
        std::istringstream in(r.out);
        for (std::string key, kind, value; std::getline(in, key, '\t') && std::getline(in, kind, '\t') && std::getline(in, value);)
            if (type.empty() || kind == type) values[key] = value;
        return values;
    }

    // The boot into the City and the first tap, which starts the City's level.
    static constexpr const char* IntoTheCity = "within 7 expect-scene City\n"
                                               "wait 0.2\n"
                                               "tap 640 360\n"
                                               "within 4 expect-event level_start level_name=City\n"
                                               // The modal rate-us screen greets an unrated run.
                                               "click \"Rate Close\"\n"
                                               "within 0.5 expect-active \"Rate Us\" false\n";

    // From where the bird stands in the City, in through a location's door (`door` is the
    // scene's name: spawn<door>, enterButton<door>) until that location's level starts.
    static std::string ThroughTheDoor(const std::string& door) {
        return "press-object spawn" + door + "\n"
               "within 6 expect-active enterButton" + door + " true\n"
               "release\n"
               "wait 0.5\n"
               "click enterButton" + door + "\n"
               "within 3 expect-scene " + door + "\n"
               "expect-event level_finish level_name=City\n"
               "within 1 expect-event level_start level_name=" + door + "\n";
    }

    TestSupport::TempDir dir;
};
