/*
 * Launches the built program as a child process with a text script and judges the run from
 * outside, by exit code, error text and the JSON dumps, screenshots and log it leaves behind. The
 * fixture's helper writes the script, adds fixed options and starts the program; the test then
 * reads the results from the same temporary directory. Commands in a script run in order, so a
 * dump shows the state after the waits above it. Runs within one test share a data directory,
 * which lets one process see what another stored.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ProcessRunner.h"
#include "TestSupport.h"

using TestSupport::RunProcess;

namespace {

class HeadlessRun : public ::testing::Test {
protected:
    // Each call overwrites play.txt but keeps the data directory, so preferences and log from an
    // earlier run in the same test are there for the next one. Seed and window size are fixed
    // because the scripts give pointer positions in pixels and some tests compare exact state.
    TestSupport::ProcessResult Run(const std::string& script, std::vector<std::string> extra = {}) {
        dir.Write("play.txt", script);
        // The showroom, whatever the first scene of the list; a later --scene wins.
        std::vector<std::string> argv = {PIPIT_BINARY, "--headless", "--scene", "Demo", "--script", (dir.path() / "play.txt").string(),
                                         "--data-dir", (dir.path() / "data").string(), "--seed", "7", "--size",
                                         "640x360"};
        // Extras go last so that they can override a default: with {"--seed", "8"} the program
        // receives --seed 7 first and --seed 8 after it, and the later one has to win.
        argv.insert(argv.end(), extra.begin(), extra.end());
        return RunProcess(argv);
    }
    std::filesystem::path Path(const std::string& name) const { return dir.path() / name; }

    TestSupport::TempDir dir;
};

TEST_F(HeadlessRun, DemoLanternLightsWhileTheBallFallsThroughIt) {
    // The waits add up, so the dumps are taken at 0.45 and 0.9 seconds of game time.
    auto r = Run("wait 0.45\ndump " + Path("before.json").string() + "\nwait 0.45\ndump " + Path("inside.json").string() +
                 "\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Parses the file anew on each call and returns a copy of the first object with that name, or
    // null. Indexing into that null gives null again, so a missing object fails the colour
    // comparison, while reading its position as a float throws.
    auto find = [&](const char* file, const char* name) {
        std::ifstream in(Path(file));
        nlohmann::json state = nlohmann::json::parse(in);
        for (const auto& o : state["objects"])
            if (o["name"] == name) return o;
        return nlohmann::json();
    };
    EXPECT_EQ(find("before.json", "Lantern")["components"][0]["fields"]["color"], "#D9D2B8FF");
    EXPECT_EQ(find("inside.json", "Lantern")["components"][0]["fields"]["color"], "#FFE14DFF");
    const float before = find("before.json", "Ball")["position"][1].get<float>();
    const float inside = find("inside.json", "Ball")["position"][1].get<float>();
    EXPECT_LT(inside, before);
    // The tolerance is 1.1 in total, so a height from -0.3 to 1.9 passes.
    EXPECT_NEAR(inside, 0.8f, 0.8f + 0.3f);
}

// The preference is written by a separate process that ends before the game starts. It can reach
// the dump only through the data directory, so both commands have to name the same one.
TEST_F(HeadlessRun, DemoScriptFliesTheBirdAndDumpsState) {
    const std::string dump = Path("state.json").string();
    const std::string shot = Path("demo.png").string();
    // What support sets from the command line is what the game sees.
    ASSERT_EQ(RunProcess({PIPIT_BINARY, "prefs", "set", "SkinName", "string", "Dress_1", "--data-dir",
                          Path("data").string()})
                  .exitCode,
              0);
    // The press is at x 560 of 640, well right of the middle. Waits of 1.0 and 0.2 seconds give
    // the time of 1.2 checked below.
    auto r = Run("# the bird follows a held press to the right\n"
                 "expect-scene Demo\n"
                 "expect-active Bird true\n"
                 "press 560 180\n"
                 "wait 1.0\n"
                 "release\n"
                 "wait 0.2\n"
                 "screenshot " + shot + "\n"
                 "dump " + dump + "\n"
                 "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(dump);
    nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["scene"], "Demo");
    EXPECT_NEAR(state["time"].get<double>(), 1.2, 0.05);
    EXPECT_EQ(state["camera"]["orthographicSize"], 5);
    // Points into state rather than copying, so state must stay alive and its object list
    // unchanged while bird is in use.
    const nlohmann::json* bird = nullptr;
    for (const auto& o : state["objects"])
        if (o["name"] == "Bird") bird = &o;
    ASSERT_NE(bird, nullptr);
    EXPECT_GT((*bird)["position"][0].get<double>(), 3.0);  // flew right
    // Components are addressed by position: putting another one before PointerFollower on the Bird
    // in the scene shifts the index and breaks these two checks.
    EXPECT_EQ((*bird)["components"][1]["class"], "PointerFollower");
    EXPECT_EQ((*bird)["components"][1]["fields"]["_speed"], 5);
    EXPECT_TRUE(std::filesystem::file_size(shot) > 1000);
    EXPECT_EQ(state["prefs"]["SkinName"], "Dress_1");
    // The log of the run is in the data dir.
    EXPECT_TRUE(std::filesystem::exists(Path("data") / "pipit.log"));
}

TEST_F(HeadlessRun, SameSeedSameScriptSameState) {
    const std::string script = "press 100 100\nwait 0.5\nmove 600 300\nwait 0.5\nrelease\ndump " +
                               Path("a.json").string() + "\nquit\n";
    ASSERT_EQ(Run(script).exitCode, 0);
    std::string again = script;
    // Only the name of the dump file changes; the commands and their timing stay identical, so a
    // difference in the objects cannot come from the script.
    again.replace(again.find("a.json"), 6, "b.json");
    ASSERT_EQ(Run(again).exitCode, 0);
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        return nlohmann::json::parse(in);
    };
    // Compares the whole object list, with every field in it, but not the other parts of the dump.
    EXPECT_EQ(read(Path("a.json"))["objects"], read(Path("b.json"))["objects"]);

    // Another seed: the clouds drift at other speeds.
    std::string other = script;
    other.replace(other.find("a.json"), 6, "c.json");
    ASSERT_EQ(Run(other, {"--seed", "8"}).exitCode, 0);
    // Looks the cloud up by id, not by name. With no such object it returns 0.0, so if both dumps
    // lacked the cloud the values would be equal and the check below would fail.
    auto cloudX = [&](const char* file) {
        const nlohmann::json state = read(Path(file));
        for (const auto& o : state["objects"])
            if (o["id"] == "cloud") return o["position"][0].get<double>();
        return 0.0;
    };
    EXPECT_NE(cloudX("a.json"), cloudX("c.json"));
}

TEST_F(HeadlessRun, FailuresNameTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 0.1\nexpect-scene City\n", "line 2: expect-scene: expected scene 'City', the active scene is 'Demo'"},
        {"# comment\n\nexpect-active Bird false\n", "line 3: expect-active: 'Bird' is active"},
        {"expect-active Nobody true\n", "line 1: expect-active: no object named 'Nobody'"},
        {"wait 1\nfly 3 4\n", "2: unknown command 'fly'"},
        {"tap 10\n", "1: wrong number of arguments for 'tap'"},
        {"press a b\n", "line 1: press: expected pixel coordinates X Y"},
        {"expect-url https://pipit.example\n", "line 1: expect-url: the last address opened is ''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto r = Run(c.script);
        EXPECT_NE(r.exitCode, 0);
        // A substring search, so the program may put other text around the message. The full error
        // text is printed when the match fails.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST_F(HeadlessRun, ADamagedStoreIsSetAsideAndTheGameStarts) {
    // The file has to be in place before the program starts, because the store is opened by the
    // run itself.
    dir.Write("data/prefs.db", std::string(4096, '\x5a'));
    auto r = Run("expect-scene Demo\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    bool setAside = false;
    // Searching backwards from position 0 makes rfind a starts-with test. The part of the name
    // after the dash is left open, so only the prefix is compared.
    for (const auto& e : std::filesystem::directory_iterator(Path("data")))
        if (e.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) setAside = true;
    EXPECT_TRUE(setAside);
    std::ifstream log(Path("data") / "pipit.log");
    std::stringstream ss;
    ss << log.rdbuf();
    EXPECT_NE(ss.str().find("prefs: damaged store moved aside"), std::string::npos) << ss.str();
}

TEST_F(HeadlessRun, KillEndsAtOnceWithoutShutdown) {
    // The last command can never be met. If kill did not stop the process there, the script would
    // go on to fail at that line and the run would end with an exit code instead of a signal.
    auto r = Run("wait 0.1\nkill\nexpect-scene Nowhere\n");
    EXPECT_EQ(r.signal, SIGKILL);
    std::ifstream log(Path("data") / "pipit.log");
    std::stringstream ss;
    ss << log.rdbuf();
    EXPECT_EQ(ss.str().find("Shut down"), std::string::npos);
}

TEST_F(HeadlessRun, OptionsAreCheckedAndBrokenSettingsNamed) {
    // Bypasses the helper, since no script is needed: the size is rejected with exit code 2,
    // whereas broken content further down gives 4.
    auto bad = RunProcess({PIPIT_BINARY, "--headless", "--size", "big"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--size needs WIDTHxHEIGHT"), std::string::npos);

    // The JSON breaks off after the colon, so parsing fails before any setting can be looked at.
    dir.Write("settings.json", "{\"advertising\": ");
    auto r = Run("quit\n", {"--settings", Path("settings.json").string()});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find(Path("settings.json").string() + ": not valid JSON"), std::string::npos) << r.err;

    // A broken scene at start: one message naming file, object and field; no game.
    dir.Write("content/project.json", R"({"scenes": ["Demo"], "layers": ["Default"]})");
    // The project and the settings are valid on purpose: the string given as size in the scene is
    // then the one thing left to complain about.
    dir.Write("content/settings.json", "{}");
    dir.Write("content/scenes/Demo.json",
              R"({"objects": [{"id": "sun", "components": [{"type": "ShapeRenderer", "fields": {"size": "big"}}]}]})");
    auto broken = Run("quit\n", {"--content", Path("content").string()});
    EXPECT_EQ(broken.exitCode, 4);
    EXPECT_NE(broken.err.find("content/scenes/Demo.json: object 'sun', component 'ShapeRenderer', field 'size'"),
              std::string::npos)
        << broken.err;

    // This --scene follows the helper's own --scene Demo and replaces it, so the error has to name
    // Atlantis.
    auto scene = Run("quit\n", {"--scene", "Atlantis"});
    EXPECT_NE(scene.exitCode, 0);
    EXPECT_NE(scene.err.find("Atlantis"), std::string::npos) << scene.err;
}

// Builds its own command line because the fixture's helper always passes --headless. SDL's dummy
// video driver lets the windowed path run on a machine without a display.
TEST(WindowRun, AScriptPlaysTheSameInAWindow) {
    TestSupport::TempDir dir;
    dir.Write("play.txt", "press 600 200\nwait 0.5\nrelease\nscreenshot " + (dir.path() / "w.png").string() +
                              "\ndump " + (dir.path() / "w.json").string() + "\nquit\n");
    auto r = RunProcess({PIPIT_BINARY, "--script", (dir.path() / "play.txt").string(), "--data-dir",
                         (dir.path() / "data").string(), "--size", "640x360"},
                        {{"SDL_VIDEODRIVER", "dummy"}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(dir.path() / "w.json");
    auto state = nlohmann::json::parse(in);
    EXPECT_NEAR(state["time"].get<double>(), 0.5, 0.02);  // fixed steps, as headless
    EXPECT_GT(std::filesystem::file_size(dir.path() / "w.png"), 1000u);
}

TEST(WindowRun, NoDisplaySaysSoInOneLine) {
    TestSupport::TempDir dir;
    auto r = RunProcess({PIPIT_BINARY, "--data-dir", dir.path().string()},
                        {{"SDL_VIDEODRIVER", std::nullopt}, {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
    EXPECT_EQ(r.exitCode, 3);
    // Counting newlines holds the program to exactly one finished line, and the next check
    // requires the message to be at its very start, with nothing printed before it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("pipit: no display available", 0), 0u) << r.err;
}

}  // namespace

// One scripted visit of the showroom: every engine service is seen at work in one run.
TEST_F(HeadlessRun, DemoShowsEveryServiceAtWork) {
    const std::string shot = Path("showroom.png").string();
    // The expect commands check at once, so the waits place them: idle at 0.5 seconds, the click
    // at 2.0, jump at 2.6, and idle again at 4.2. The press at x 1180 lies beyond the 640 pixel
    // width, which sends the bird as far right as its area allows.
    auto r = Run("wait 0.5\n"
                 "expect-animation critter idle\n"
                 "dump " + Path("early.json").string() + "\n"
                 "press 1180 300\n"
                 "wait 1.5\n"
                 "release\n"
                 "click \"Tap Button\"\n"
                 "wait 0.6\n"
                 "expect-animation critter jump\n"
                 "wait 1.6\n"
                 "expect-animation critter idle\n"
                 "screenshot " + shot + "\n"
                 "dump " + Path("late.json").string() + "\n"
                 "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto load = [&](const char* file) {
        std::ifstream in(Path(file));
        return nlohmann::json::parse(in);
    };
    const nlohmann::json early = load("early.json"), late = load("late.json");
    auto object = [](const nlohmann::json& state, const char* name) {
        for (const auto& o : state["objects"])
            if (o["name"] == name) return o;
        return nlohmann::json();
    };
    // A missing component class gives null, which fails the comparison. A missing object makes the
    // lookup on the const null value throw instead, which also fails the test.
    auto field = [&](const nlohmann::json& state, const char* name, const char* cls, const char* key) {
        const nlohmann::json o = object(state, name);
        for (const auto& c : o["components"])
            if (c["class"] == cls) return c["fields"][key];
        return nlohmann::json();
    };
    // The camera followed the bird to the right, and the bird kept to its area.
    EXPECT_GT(late["camera"]["position"][0].get<double>(), 3.0);
    EXPECT_NEAR(object(late, "Bird")["position"][0].get<double>(), 4.5, 1e-3);
    // The tap counted once, and the tween sequence moved the kite.
    EXPECT_EQ(field(late, "Tap Count", "Text", "text"), "Taps: 1");
    // The early dump is taken before the click, so it holds the kite's place before the tap.
    EXPECT_NE(object(early, "Kite")["position"], object(late, "Kite")["position"]);
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}
