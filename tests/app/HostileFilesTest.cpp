/*
 * Starts the program on files that are damaged, unreadable or of the wrong kind, and checks which
 * of them stop it and which it plays through. Unreadable settings or scenes must end the start
 * with exit code 4; a bad preference store or analytics queue must still allow a full run with
 * exit code 0. For the second group one clean run makes seed data, then each table case copies it,
 * harms the copy and replays the script. The level count expected in that script shows whether the
 * stored counters were read, and the error text shows what was reported.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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
    // mkfifo neither creates parent directories nor replaces an existing file, so the directory is
    // made first and no Demo.json is written.
    std::filesystem::create_directories(dir.path() / "content/scenes");
    const std::string scene = (dir.path() / "content/scenes/Demo.json").string();
    const std::string settings = (dir.path() / "pipe-settings.json").string();
    ASSERT_EQ(::mkfifo(scene.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);
    // When the time runs out, timeout kills the program and exits with 124, so a hang shows up as
    // a wrong exit code instead of the expected 4.
    auto run = [&](std::vector<std::string> extra) {
        std::vector<std::string> argv = {"/usr/bin/timeout", "60", PIPIT_BINARY, "--headless", "--content",
                                         (dir.path() / "content").string(), "--data-dir", (dir.path() / "data").string(),
                                         "--script", (dir.path() / "play.txt").string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return RunProcess(argv);
    };
    // The scene is a FIFO in this run too, so the message also shows that the settings are checked
    // first.
    auto badSettings = run({"--settings", settings});
    EXPECT_EQ(badSettings.exitCode, 4) << badSettings.err;
    EXPECT_NE(badSettings.err.find(settings + ": cannot read the settings file (not a regular file)"), std::string::npos)
        << badSettings.err;

    // Without --settings the second FIFO is out of play and the start gets as far as the scene.
    auto badScene = run({});
    EXPECT_EQ(badScene.exitCode, 4) << badScene.err;
    EXPECT_NE(badScene.err.find("content/scenes/Demo.json: not a regular file"), std::string::npos) << badScene.err;
}

// The preference store and the analytics queue damaged in every way a device can manage: the
// game still plays from its first scene with defaults for what it cannot read, says so in one
// line naming the file, and nothing crashes. The files come from a real run.
class DamagedData : public ::testing::Test {
protected:
    // Serves the seeding run as it stands. Each case uses a copy with a level count added to the
    // level_start line, so the text level_name=City has to stay in it.
    static constexpr const char* kPlay =
        "within 7 expect-scene City\n"
        "wait 0.3\ntap 640 360\n"
        "within 4 expect-event level_start level_name=City\n"
        "wait 3.5\n"  // one level-finish save
        "quit\n";

    // Runs once, before the first test of the suite, so the cost of a full play is paid a single
    // time.
    static void SetUpTestSuite() {
        s_seed = new TestSupport::TempDir;
        s_seed->Write("play.txt", kPlay);
        auto r = RunProcess({PIPIT_BINARY, "--headless", "--script", (s_seed->path() / "play.txt").string(),
                             "--data-dir", (s_seed->path() / "data").string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // A copied log could still be opened for writing inside a read-only directory, and the
        // case for that directory expects the log to fail to open.
        std::filesystem::remove(s_seed->path() / "data" / "pipit.log");
    }
    static void TearDownTestSuite() {
        delete s_seed;
        s_seed = nullptr;
    }

    // Returns whole lines, so the caller can both count the matches and look for a file name on
    // the same line.
    static std::vector<std::string> LinesWith(const std::string& text, const std::string& part) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.find(part) != std::string::npos) out.push_back(line);
        return out;
    }

    // Static because the suite-wide setup has no fixture object to store it in. Tests must treat
    // the directory as read-only, since every case starts from a copy of it.
    static inline TestSupport::TempDir* s_seed = nullptr;
};

// How the program is run. Owner uses the current user. Other needs a user bound by permission
// bits, so a root run switches to uid 65534 and a plain user stays as is. FullDisk mounts a small
// file system and needs root.
enum class As { Owner, Other, FullDisk };

void FlipBits(const std::filesystem::path& file) {
    std::string bytes = TestSupport::ReadFile(file);
    // Flips one bit in every 97th byte and moves to another bit each time: byte 0 loses or gains
    // bit 0, byte 97 bit 1, byte 194 bit 2. The file keeps its size, so length alone does not give
    // the damage away.
    for (std::size_t i = 0; i < bytes.size(); i += 97) bytes[i] = static_cast<char>(bytes[i] ^ (1 << (i % 8)));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void ChownTree(const std::filesystem::path& root, uid_t uid) {
    // The iterator visits only what lies below the root, so the root needs its own call. In the
    // loop lchown changes a symbolic link itself, not its target.
    ASSERT_EQ(::chown(root.c_str(), uid, uid), 0);
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        ASSERT_EQ(::lchown(e.path().c_str(), uid, uid), 0);
}

TEST_F(DamagedData, EachDamagedFileMeansDefaultsAndOneLineNamingIt) {
    namespace fs = std::filesystem;
    using Damage = std::function<void(const fs::path& file)>;
    const Damage empty = [](const fs::path& f) { std::ofstream(f, std::ios::trunc); };
    // A file of 8192 bytes becomes 4097: the cut falls one byte past the half.
    const Damage truncated = [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2 + 1); };
    const Damage garbage = [](const fs::path& f) {
        // The fixed seed gives the same bytes on every run, so a failure can be repeated.
        std::mt19937 rng(11);
        std::string bytes(16384, '\0');
        for (char& c : bytes) c = static_cast<char>(rng());
        std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
    };
    const Damage headerOnly = [](const fs::path& f) { fs::resize_file(f, 100); };
    // The directory is given content because a plain remove deletes an empty directory but fails
    // on one with something in it.
    const Damage directory = [](const fs::path& f) {
        fs::remove(f);
        fs::create_directories(f / "inside");
    };
    const Damage readOnlyFile = [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read); };
    // Takes write permission from the directory holding the file: existing files can still be
    // opened, but none can be created, renamed or deleted there.
    const Damage readOnlyDir = [](const fs::path& f) {
        fs::permissions(f.parent_path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                             fs::perms::others_exec);
    };
    const Damage none = [](const fs::path&) {};
    const char* const prefsAside = "prefs: damaged store moved aside to";
    const char* const prefsMemory = "prefs: cannot open";
    const char* const queueAside = "analytics: damaged queue moved aside to";
    const char* const queueMemory = "analytics: cannot open";
    // Harm to analytics.db leaves prefs.db whole, so the count goes on to 2. Harm to prefs.db
    // resets it to 1, except where the store is merely unwritable and its old values can still be
    // read.
    const struct {
        const char* what;
        const char* file;
        Damage damage;
        As as;
        std::vector<const char*> logged;  // each on exactly one line, which names the file
        int levelCount;                   // 2: the stored counters were read (if only read); 1: defaults
    } cases[] = {
        {"empty store", "prefs.db", empty, As::Owner, {}, 1},  // what a fresh store is
        {"truncated store", "prefs.db", truncated, As::Owner, {prefsAside}, 1},
        {"store with bit flips", "prefs.db", FlipBits, As::Owner, {prefsAside}, 1},
        {"garbage store", "prefs.db", garbage, As::Owner, {prefsAside}, 1},
        {"store header only", "prefs.db", headerOnly, As::Owner, {prefsAside}, 1},
        {"directory for the store", "prefs.db", directory, As::Owner, {prefsMemory}, 1},
        {"read-only store", "prefs.db", readOnlyFile, As::Other, {prefsMemory}, 2},
        {"empty queue", "analytics.db", empty, As::Owner, {}, 2},
        {"truncated queue", "analytics.db", truncated, As::Owner, {queueAside}, 2},
        {"queue with bit flips", "analytics.db", FlipBits, As::Owner, {queueAside}, 2},
        {"garbage queue", "analytics.db", garbage, As::Owner, {queueAside}, 2},
        {"queue header only", "analytics.db", headerOnly, As::Owner, {queueAside}, 2},
        {"directory for the queue", "analytics.db", directory, As::Owner, {queueMemory}, 2},
        {"read-only queue", "analytics.db", readOnlyFile, As::Other, {queueMemory}, 2},
        {"read-only data dir", "prefs.db", readOnlyDir, As::Other, {prefsMemory, queueMemory, "log: cannot open"}, 2},
        {"full disk", "prefs.db", none, As::FullDisk, {prefsMemory, queueMemory}, 2},
    };
    const bool root = ::geteuid() == 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir caseDir;
        const fs::path seedData = s_seed->path() / "data";
        const fs::path data = caseDir.path() / "data";
        fs::copy(seedData, data, fs::copy_options::recursive);
        // The side files of the seed run go, so that the program meets the damaged main file
        // alone.
        for (const char* side : {"-wal", "-shm"}) fs::remove(data / (std::string(c.file) + side));
        std::vector<std::string> argv = {PIPIT_BINARY, "--headless", "--script", (caseDir.path() / "play.txt").string(),
                                         "--data-dir", data.string()};
        if (c.as == As::Other && root) {
            // Permissions bind only someone else: the run is nobody's, the files its own.
            ChownTree(data, 65534);
            argv.insert(argv.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
        }
        // Root may still be refused a mount namespace, so a harmless command tries it first, and
        // continue skips this one case where GTEST_SKIP would leave the whole test. In the shell
        // line $0 is the data directory and $1 the seed. dd is meant to run out of space, hence
        // the true after it. shift then drops the seed path, leaving the program's own command
        // line for exec.
        if (c.as == As::FullDisk) {
            if (!root || RunProcess({"/usr/bin/unshare", "-m", "/bin/true"}).exitCode != 0) {
                std::printf("[ SKIPPED  ] full disk: a tmpfs of its own needs root and mount namespaces\n");
                continue;
            }
            // A full file system of its own over the data dir, holding the seeded files.
            argv.insert(argv.begin(),
                        {"/usr/bin/unshare", "-m", "/bin/sh", "-c",
                         "mount -t tmpfs -o size=512k tmpfs \"$0\" && cp -a \"$1\"/. \"$0\"/ && "
                         "{ dd if=/dev/zero of=\"$0/filler\" bs=4096 2>/dev/null; true; } && shift && exec \"$@\"",
                         data.string(), seedData.string()});
        }
        c.damage(data / c.file);
        // The 15 is the length of level_name=City, which becomes, for example, level_name=City
        // level_count=2. A different count makes the script fail, so the exit code below covers
        // this check as well.
        const std::string play = std::string(kPlay).replace(std::string(kPlay).find("level_name=City"), 15,
                                                           "level_name=City level_count=" + std::to_string(c.levelCount));
        caseDir.Write("play.txt", play);
        auto r = RunProcess(argv);
        if (c.as == As::Other && root) fs::permissions(data, fs::perms::owner_all);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // The undefined behaviour sanitizer can print its report and let the program go on, so
        // exit code 0 alone would not reveal it.
        EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("AddressSanitizer"), std::string::npos) << r.err;
        for (const char* part : c.logged) {
            const auto lines = LinesWith(r.err, part);
            // ASSERT rather than EXPECT, because lines[0] is read next and must exist.
            ASSERT_EQ(lines.size(), 1u) << part << "\n" << r.err;
            EXPECT_TRUE(lines[0].find((data / "prefs.db").string()) != std::string::npos ||
                        lines[0].find((data / "analytics.db").string()) != std::string::npos ||
                        lines[0].find((data / "pipit.log").string()) != std::string::npos)
                << lines[0];
        }
        // Cases with nothing to report must be silent about both stores, not just about the file
        // that was changed.
        if (c.logged.empty()) {
            EXPECT_TRUE(LinesWith(r.err, "prefs:").empty()) << r.err;
            EXPECT_TRUE(LinesWith(r.err, "analytics: ").empty()) << r.err;
        }
    }
}

}  // namespace
