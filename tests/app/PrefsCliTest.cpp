/*
 * Drives the preferences command line in-process through RunPrefsCommand, with string streams
 * standing in for the terminal, and checks exit codes, printed text and what is left on disk. Most
 * cases go through Run, which points the command at a folder inside the test's own temp dir; calls
 * within one test share that folder, so a value set by one command is read by the next. The codes
 * checked are 0 for success, 1 for a missing key or an unreadable store, and 2 for bad usage or a
 * bad value. A second fixture checks how the default data folder follows from the environment.
 */
#include "app/PrefsCli.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace fs = std::filesystem;
using Platform::Log;
using Platform::PlayerPrefs;
using App::RunPrefsCommand;
using ::testing::HasSubstr;

namespace {

using TestSupport::TempDir;

struct Result {
    int code;
    std::string out, err;
};

class PrefsCliTest : public ::testing::Test {
protected:
    // Log and PlayerPrefs are used through static calls, so state left by an earlier test would
    // otherwise carry over into this one.
    void SetUp() override {
        Log::ResetForTests();
        Log::SetEcho(false);
        PlayerPrefs::ResetForTests();
    }
    // Runs before the fixture's members are destroyed, so a store that a test opened under `data`
    // is reset while `dir` still exists.
    void TearDown() override {
        PlayerPrefs::ResetForTests();
        Log::ResetForTests();
    }

    static Result RunRaw(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        int code = RunPrefsCommand(args, out, err);
        return {code, out.str(), err.str()};
    }
    // Runs against the test's data dir.
    Result Run(std::vector<std::string> args) const {
        // Added at the end so that the words under test keep their positions: {"get"} is still a
        // get without its key.
        args.push_back("--data-dir");
        args.push_back(data.string());
        return RunRaw(args);
    }

    TempDir dir;
    // Declared after `dir` because its initializer reads dir.path(). The folder is not created
    // here; ReadingAMissingStoreCreatesNothing depends on that.
    fs::path data = dir.path() / "data";
};

TEST_F(PrefsCliTest, SetGetListDeleteRoundTrip) {
    EXPECT_EQ(Run({"set", "coins", "int", "12"}).code, 0);
    EXPECT_EQ(Run({"set", "debt", "int", "-5"}).code, 0);
    EXPECT_EQ(Run({"set", "volume", "float", "0.25"}).code, 0);
    EXPECT_EQ(Run({"set", "name", "string", "Pip the Bird"}).code, 0);
    EXPECT_EQ(Run({"set", "blank", "string", ""}).code, 0);

    EXPECT_EQ(Run({"get", "coins"}).out, "12\n");
    EXPECT_EQ(Run({"get", "debt"}).out, "-5\n");
    EXPECT_EQ(Run({"get", "volume"}).out, "0.25\n");
    EXPECT_EQ(Run({"get", "name"}).out, "Pip the Bird\n");
    EXPECT_EQ(Run({"get", "blank"}).out, "\n");

    const Result list = Run({"list"});
    EXPECT_EQ(list.code, 0);
    // Rows come sorted by key, not in the order they were set: coins went in first and blank last.
    // An empty value still gets its column, hence the trailing tab after blank's type.
    EXPECT_EQ(list.out,
              "blank\tstring\t\n"
              "coins\tint\t12\n"
              "debt\tint\t-5\n"
              "name\tstring\tPip the Bird\n"
              "volume\tfloat\t0.25\n");

    EXPECT_EQ(Run({"delete", "coins"}).code, 0);
    // Deleting a key that is already gone succeeds as well; it is the get below that reports the
    // absence with code 1.
    EXPECT_EQ(Run({"delete", "coins"}).code, 0);
    const Result gone = Run({"get", "coins"});
    EXPECT_EQ(gone.code, 1);
    EXPECT_EQ(gone.out, "");
    EXPECT_THAT(gone.err, HasSubstr("coins"));

    // What the game reads back, with the types the command line gave.
    ASSERT_TRUE(PlayerPrefs::Open(data));
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(PlayerPrefs::GetInt("debt"), -5);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Pip the Bird");
}

TEST_F(PrefsCliTest, FloatsPrintBackToTheSameValue) {
    // These sit at the edges of float: 16777216 is 2^24, above which not every integer fits,
    // 3.4028235e38 is the largest finite value, and 1e-45 rounds to the smallest subnormal.
    for (const char* text : {"0.1", "3.14159274", "-2.5e-7", "16777216", "3.4028235e38", "1e-45"}) {
        SCOPED_TRACE(text);
        ASSERT_EQ(Run({"set", "f", "float", text}).code, 0);
        std::string printed = Run({"get", "f"}).out;
        ASSERT_FALSE(printed.empty());
        // Drops the newline that get prints after the value; with it the check that the whole text
        // was parsed would fail.
        printed.pop_back();
        float want = 0, got = 0;
        // Both texts are parsed to float and compared by value, since the printed digits may
        // differ from those typed as long as they read back the same.
        std::from_chars(text, text + std::char_traits<char>::length(text), want);
        auto [end, ec] = std::from_chars(printed.data(), printed.data() + printed.size(), got);
        EXPECT_TRUE(ec == std::errc{} && end == printed.data() + printed.size()) << printed;
        EXPECT_EQ(got, want) << printed;
    }
}

TEST_F(PrefsCliTest, ListKeepsOneLinePerKey) {
    ASSERT_EQ(Run({"set", "a\tb", "string", "line1\nline2\\end"}).code, 0);
    // List escapes tab, newline and backslash so that a key or value cannot break its row.
    // Doubling the backslash keeps a literal backslash followed by n apart from an escaped
    // newline. Get prints the raw value.
    EXPECT_EQ(Run({"list"}).out, "a\\tb\tstring\tline1\\nline2\\\\end\n");
    EXPECT_EQ(Run({"get", "a\tb"}).out, "line1\nline2\\end\n");
}

TEST_F(PrefsCliTest, DataDirMayComeAnywhere) {
    const std::string d = data.string();
    ASSERT_EQ(RunRaw({"--data-dir", d, "set", "k", "int", "1"}).code, 0);
    for (const auto& args : std::vector<std::vector<std::string>>{{"--data-dir", d, "get", "k"},
                                                                   {"get", "--data-dir", d, "k"},
                                                                   {"get", "k", "--data-dir", d},
                                                                   {"--data-dir=" + d, "get", "k"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const Result r = RunRaw(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, "1\n");
    }
}

TEST_F(PrefsCliTest, ValuesThatDoNotParseAsTheTypeAreRejected) {
    // 2147483648 is one more than the largest 32-bit int, and 1e39 is beyond float's range.
    // Trailing characters as in 12abc and 1.5f are refused rather than cut off, and type names are
    // case sensitive.
    const struct {
        const char *type, *value;
    } cases[] = {
        {"int", "abc"},   {"int", "1.5"},   {"int", "12abc"}, {"int", ""},        {"int", "2147483648"},
        {"int", " 1"},    {"float", "x"},   {"float", ""},    {"float", "nan"},   {"float", "inf"},
        {"float", "1e39"}, {"float", "1.5f"}, {"double", "1"}, {"bool", "true"}, {"Int", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.value);
        const Result r = Run({"set", "k", c.type, c.value});
        EXPECT_EQ(r.code, 2);
        // For int and float the message has to quote the value; for an unknown type it has to
        // quote the type. Int with a capital falls in the second group.
        EXPECT_THAT(r.err, HasSubstr(c.type[0] == 'i' || c.type[0] == 'f' ? c.value : c.type));
    }
    // A refused value must not bring a store into being, so parsing has to come before the file is
    // created.
    EXPECT_FALSE(fs::exists(data / "prefs.db"));
}

TEST_F(PrefsCliTest, UsageErrors) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"frobnicate"}, {"get"}, {"get", "a", "b"}, {"set", "k", "int"}, {"list", "extra"}, {"delete"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const Result r = Run(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_THAT(r.err, HasSubstr("usage"));
    }
    // RunRaw, because Run would append a second --data-dir and hide the missing folder name.
    EXPECT_EQ(RunRaw({"list", "--data-dir"}).code, 2);
    EXPECT_EQ(RunRaw({"list", "--data-dir="}).code, 2);
    const Result help = RunRaw({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_THAT(help.out, HasSubstr("usage"));
}

TEST_F(PrefsCliTest, ReadingAMissingStoreCreatesNothing) {
    EXPECT_EQ(Run({"list"}).code, 0);
    EXPECT_EQ(Run({"get", "k"}).code, 1);
    EXPECT_EQ(Run({"delete", "k"}).code, 0);
    EXPECT_FALSE(fs::exists(data));
}

// The game may have the file open, so the tool reports a damaged store and leaves it for
// the game to set aside; moving it under a running game would lose the game's writes.
TEST_F(PrefsCliTest, ADamagedStoreIsReportedAndLeftForTheGame) {
    fs::create_directories(data);
    const std::string garbage = "not a database at all, just some text that is long enough";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // command runs.
    std::ofstream(data / "prefs.db") << garbage;
    const Result r = Run({"list"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, HasSubstr("left in place"));
    EXPECT_EQ(Run({"set", "k", "int", "3"}).code, 1);
    std::ifstream in(data / "prefs.db");
    std::string left((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(left, garbage);
    // A single entry means that no renamed copy or side file was put next to prefs.db.
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1);
}

class DefaultDataDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& [name, value] : saved_) {
            // Copied into a string because a later setenv may invalidate getenv's pointer. A
            // variable that was not set stays empty in saved_, so TearDown unsets it instead of
            // setting it to "".
            const char* v = std::getenv(name);
            if (v) value = v;
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) Set(name, value ? value->c_str() : nullptr);
    }
    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    std::pair<const char*, std::optional<std::string>> saved_[2] = {{"XDG_DATA_HOME", {}}, {"HOME", {}}};
};

TEST_F(DefaultDataDirTest, FollowsXdgThenHome) {
    // Only an absolute XDG_DATA_HOME counts; unset, empty and relative values all fall back to
    // .local/share under HOME. A null here means unset, as Set takes it.
    const struct {
        const char *xdg, *home, *expected;
    } cases[] = {
        {"/x/data", "/home/pip", "/x/data/pipit"},
        {nullptr, "/home/pip", "/home/pip/.local/share/pipit"},
        {"", "/home/pip", "/home/pip/.local/share/pipit"},
        {"relative/data", "/home/pip", "/home/pip/.local/share/pipit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Set("XDG_DATA_HOME", c.xdg);
        Set("HOME", c.home);
        EXPECT_EQ(App::DefaultDataDir(), fs::path(c.expected));
    }
}

}  // namespace
