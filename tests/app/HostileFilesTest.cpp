#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ProcessRunner.h"
#include "TestSupport.h"

using TestSupport::RunProcess;

namespace {

// A FIFO where the settings or the first scene should be: the game must say so and stop,
// not wait for a writer. The timeout only keeps a broken build from hanging the suite.
TEST(HostileFiles, AFifoForSettingsOrSceneStopsTheStartWithItsName) {
    TestSupport::TempDir dir;
    dir.Write("content/project.json", R"({"scenes": ["Demo"], "layers": ["Default"]})");
    dir.Write("content/settings.json", "{}");
    dir.Write("play.txt", "quit\n");
    std::filesystem::create_directories(dir.path() / "content/scenes");
    const std::string scene = (dir.path() / "content/scenes/Demo.json").string();
    const std::string settings = (dir.path() / "pipe-settings.json").string();
    ASSERT_EQ(::mkfifo(scene.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);
    auto run = [&](std::vector<std::string> extra) {
        std::vector<std::string> argv = {"/usr/bin/timeout", "60", PIPIT_BINARY, "--headless", "--content",
                                         (dir.path() / "content").string(), "--data-dir", (dir.path() / "data").string(),
                                         "--script", (dir.path() / "play.txt").string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return RunProcess(argv);
    };
    auto badSettings = run({"--settings", settings});
    EXPECT_EQ(badSettings.exitCode, 4) << badSettings.err;
    EXPECT_NE(badSettings.err.find(settings + ": cannot read the settings file (not a regular file)"), std::string::npos)
        << badSettings.err;

    auto badScene = run({});
    EXPECT_EQ(badScene.exitCode, 4) << badScene.err;
    EXPECT_NE(badScene.err.find("content/scenes/Demo.json: not a regular file"), std::string::npos) << badScene.err;
}

}  // namespace
