/*
 * Runs the built game as a child process and checks its exit code, its error text and the files it
 * leaves. StartRun gives each of its tests a private copy of the content, so a case can damage one
 * thing and still compare with a start that works. The remaining tests cover an installed tree, a
 * start with no data folder to fall back on, and the help and version options. The failure codes
 * checked are 1 for a missing script, 2 for wrong usage or an unknown scene, and 4 for content or
 * settings that cannot be used.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ProcessRunner.h"
#include "TestSupport.h"

using TestSupport::RunProcess;

namespace {

namespace fs = std::filesystem;

// The real content with a few files changed, so a start has the game's persistent prefabs
// (they report the run's first analytics event) and fails where a case says.
class StartRun : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(PIPIT_SOURCE_CONTENT, Path("content"), fs::copy_options::recursive);
        std::ifstream in(Path("content/project.json"));
        nlohmann::json project = nlohmann::json::parse(in);
        // Being in the list, Broken is found and then fails on its contents, here a text where a
        // size belongs. Appending it also makes it the last name in the unknown-scene message
        // below.
        project["scenes"].push_back("Broken");
        dir.Write("content/project.json", project.dump());
        dir.Write("content/scenes/Broken.json",
                  R"({"objects": [{"id": "sun", "components": [{"type": "ShapeRenderer", "fields": {"size": "big"}}]}]})");
        dir.Write("quit.txt", "quit\n");
    }
    // The extra arguments follow the defaults, so a case can give --content again; the broken
    // prefab case needs the later one to win.
    TestSupport::ProcessResult Start(std::vector<std::string> extra) {
        std::vector<std::string> argv = {PIPIT_BINARY, "--headless", "--content", Path("content").string(), "--data-dir",
                                         Path("data").string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return RunProcess(argv);
    }
    fs::path Path(const std::string& name) const { return dir.path() / name; }
    // Either file counts as a report, so a failed start must leave neither.
    bool AnalyticsWritten() const { return fs::exists(Path("data/analytics.jsonl")) || fs::exists(Path("data/analytics.db")); }

    TestSupport::TempDir dir;
};

TEST_F(StartRun, EachFailureHasItsExitCodeAndReportsNothing) {
    // "@name": a file or folder of the test's own.
    const struct {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    } cases[] = {
        {"unknown scene", {"--scene", "Atlantis"}, 2, "no scene 'Atlantis' in the scene list; the scenes are: Boot, City, Cafe, KidGarden, Museum, Park, Playground, Room, ToyShop, Demo, Broken"},
        {"broken scene", {"--scene", "Broken"}, 4, "content/scenes/Broken.json: object 'sun', component 'ShapeRenderer', field 'size'"},
        {"broken settings", {"--settings", "@bad.json"}, 4, "bad.json: not valid JSON"},
        {"broken analytics settings", {"--settings", "@batch.json"}, 4, "batchSize"},
        {"broken prefab", {"--content", "@prefab"}, 4, "prefabs/GameServices.json"},
        {"missing script", {"--script", "@nowhere.txt"}, 1, "nowhere.txt"},
    };
    dir.Write("bad.json", "{\"advertising\": ");
    // Valid JSON with an unacceptable value, unlike bad.json, which is cut off in the middle.
    dir.Write("batch.json", R"({"analytics": {"batchSize": 0}})");
    // A second copy takes the damage, because the good start at the end still needs the first one
    // whole.
    fs::copy(Path("content"), Path("prefab"), fs::copy_options::recursive);
    dir.Write("prefab/prefabs/GameServices.json", "{\"objects\": [");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args;
        // "@bad.json" becomes the full path of bad.json in the temp dir, while "Atlantis" is
        // passed as it is.
        for (const std::string& a : c.args) args.push_back(a.starts_with("@") ? Path(a.substr(1)).string() : a);
        auto r = Start(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // All the cases share one data folder, so the good start, which does write there, has to
        // come after the loop.
        EXPECT_FALSE(AnalyticsWritten());
    }
    // The same content starts and reports when nothing is wrong.
    auto good = Start({"--scene", "Demo", "--script", Path("quit.txt").string()});
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_TRUE(AnalyticsWritten());
}

TEST_F(StartRun, RelativeContentIsReadThroughTheFileLayer) {
    // As on a phone, whose executable has no folder: the relative root, from the working directory.
    dir.Write("play.txt", "expect-scene Demo\npress 500 150\nwait 0.5\nrelease\nexpect-event technical step_name=01_appLaunch\nquit\n");
    // The cd happens in the shell, leaving the test's own working directory alone, and exec
    // replaces the shell so that the exit code is the game's own.
    const std::string run = "cd '" + dir.path().string() + "' && exec '" + PIPIT_BINARY +
                            "' --headless --scene Demo --script play.txt --data-dir data --size 640x360";
    auto r = RunProcess({"/bin/sh", "-c", run}, {{"PIPIT_RELATIVE_CONTENT", "1"}});
    EXPECT_EQ(r.exitCode, 0) << r.err;

    // With the folder gone the same command must fail, which shows that the first run read this
    // folder and no other copy.
    fs::remove_all(Path("content"));
    auto missing = RunProcess({"/bin/sh", "-c", run}, {{"PIPIT_RELATIVE_CONTENT", "1"}});
    EXPECT_EQ(missing.exitCode, 4);
    EXPECT_NE(missing.err.find("content/settings.json"), std::string::npos) << missing.err;
}

TEST(Install, TheInstalledGameFindsItsContent) {
    TestSupport::TempDir dir;
    const fs::path prefix = dir.path() / "prefix";
    auto install = RunProcess({PIPIT_CMAKE, "--install", PIPIT_BUILD_DIR, "--prefix", prefix.string()});
    ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
    const fs::path content = prefix / "share/pipit/content";
    ASSERT_TRUE(fs::is_regular_file(content / "project.json"));
    // A scene list of its own tells the installed content from the checkout's.
    std::ifstream in(content / "project.json");
    nlohmann::json project = nlohmann::json::parse(in);
    // Closed before the same file is opened again for writing below.
    in.close();
    // No --scene is given, so the first name in the list decides the start. Here that is Demo,
    // while the checkout's list begins with Boot; reading the wrong content would fail the
    // script's expect-scene.
    project["scenes"] = {"Demo", "Park"};
    std::ofstream(content / "project.json") << project.dump();
    dir.Write("play.txt", "expect-scene Demo\nquit\n");
    auto r = RunProcess({(prefix / "bin/pipit").string(), "--headless", "--script", (dir.path() / "play.txt").string(),
                         "--data-dir", (dir.path() / "data").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(CommandLine, NoDataFolderIsAUsageErrorNotARelativeFolder) {
    TestSupport::TempDir dir;
    const std::string run = "cd '" + dir.path().string() + "' && exec '" + PIPIT_BINARY + "' ";
    // Joined to the shell command unquoted, so "prefs list" arrives as two arguments.
    for (const char* args : {"--headless", "prefs list"}) {
        SCOPED_TRACE(args);
        auto r = RunProcess({"/bin/sh", "-c", run + args}, {{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("give --data-dir DIR"), std::string::npos) << r.err;
        // The temp dir is the working directory, so a data folder made relative to it would show
        // up here.
        EXPECT_TRUE(fs::is_empty(dir.path()));
    }
}

TEST(CommandLine, HelpAndVersionAnywhere) {
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--help"}, "  --scene NAME"},
        {{"--headless", "--size", "big", "-h"}, "  --data-dir DIR"},
        {{"--version"}, "pipit "},
        {{"prefs", "--help"}, "usage: pipit prefs"},
    };
    // Help wins over other arguments, even faulty ones: "big" is no size like 640x360, yet -h
    // after it still gives exit code 0 and an empty error stream.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::vector<std::string> argv = {PIPIT_BINARY};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        auto r = RunProcess(argv);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "");
    }
}

}  // namespace
