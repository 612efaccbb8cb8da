/*
 * Tests PlayerPrefs, a static store that answers from a cache and saves to the SQLite file
 * prefs.db. Tests write through its interface and then call Reopen, which drops the cache, so that
 * the same reads must be served from disk. A second connection, hand-made files and a killed child
 * process supply the failures. The fixture collects log lines through the sink, since what the
 * store reports is part of what is checked.
 */
#include "platform/PlayerPrefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/Log.h"

namespace fs = std::filesystem;
using Platform::Log;
using Platform::PlayerPrefs;
using ::testing::HasSubstr;

namespace {

using TestSupport::TempDir;

using TestSupport::ReadFile;

void WriteFile(const fs::path& p, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // when the function returns.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

void Sql(const fs::path& db, const char* sql) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(h, sql, nullptr, nullptr, &error);
    // The message is copied and the handle closed before the result is asserted, because a failing
    // ASSERT returns at once.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(h);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Directory order is unspecified, so callers rely on the number of files or on there being just
// one.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with("prefs.db.corrupt-")) out.push_back(e.path());
    return out;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ResetForTests();
        Log::SetEcho(false);
        // The sink is set after the reset, so the reset cannot take it away.
        Log::SetSink([this](std::string_view line) { logLines.emplace_back(line); });
        PlayerPrefs::ResetForTests();
    }
    void TearDown() override {
        // PlayerPrefs goes first, while the log and its sink still work. Both are reset before dir
        // is destroyed, since members outlive TearDown.
        PlayerPrefs::ResetForTests();
        Log::ResetForTests();
    }

    // Drops the cache so what follows reads what is on disk.
    void Reopen() {
        PlayerPrefs::ResetForTests();
        ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    }

    std::vector<std::string> LogLinesWith(std::string_view part) const {
        std::vector<std::string> out;
        for (const auto& l : logLines)
            if (l.find(part) != std::string::npos) out.push_back(l);
        return out;
    }

    fs::path DbPath() const { return dir.path() / "prefs.db"; }

    TempDir dir;
    std::vector<std::string> logLines;
};

TEST_F(PlayerPrefsTest, ValuesOfEachTypeRoundTripAndSurviveReopen) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    // Given with its length, since a plain literal would stop at the NUL and store only "a".
    const std::string withNul("a\0b", 3);
    PlayerPrefs::SetInt("coins", -42);
    PlayerPrefs::SetInt("max", INT_MAX);
    PlayerPrefs::SetInt("min", INT_MIN);
    // A float widens to SQLite's double without loss, so even the smallest and largest values are
    // compared exactly.
    PlayerPrefs::SetFloat("volume", 0.3f);
    PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetFloat("big", -std::numeric_limits<float>::max());
    PlayerPrefs::SetString("name", "P\xC3\xAFp\tand\nmore");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("nul", withNul);
    PlayerPrefs::SetString("", "empty key");

    // Run twice, first against the cache and then against the reopened file.
    auto check = [&] {
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), -42);
        EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
        EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
        EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.3f);
        EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
        EXPECT_EQ(PlayerPrefs::GetFloat("big"), -std::numeric_limits<float>::max());
        EXPECT_EQ(PlayerPrefs::GetString("name"), "P\xC3\xAFp\tand\nmore");
        EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
        // The default differs from "", so a stored empty string can be told from a missing key.
        EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
        EXPECT_EQ(PlayerPrefs::GetString("nul"), withNul);
        EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    };
    check();
    PlayerPrefs::Close();
    Reopen();
    check();

    std::vector<std::string> listed;
    // Entries are expected in key order, the empty key first. The index shows which alternative
    // the value holds, so a tag that disagrees with its value is seen.
    for (const auto& e : PlayerPrefs::List())
        listed.push_back(e.key + ":" + std::to_string(static_cast<int>(e.type)) + ":" +
                         std::to_string(e.value.index()));
    // key:type:alternative, with Int, Float, String = 0, 1, 2 in both
    EXPECT_THAT(listed, ::testing::ElementsAre(":2:2", "big:1:1", "coins:0:0", "empty:2:2", "max:0:0", "min:0:0",
                                               "name:2:2", "nul:2:2", "tiny:1:1", "volume:1:1"));
    // The message is built only when the check fails, so front() is not called on an empty vector.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

// Values are not converted between types: the int 5 is not read as 5.0 and the string "7" is not
// parsed.
TEST_F(PlayerPrefsTest, ReadingWithTheWrongGetterGivesTheDefault) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "7");
    // Changing a key's type must replace the stored type too, not only the value.
    PlayerPrefs::SetInt("changed", 1);
    PlayerPrefs::SetString("changed", "one");

    // The Reopen at the end of the first pass makes the second one read the same answers from
    // disk.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "cached" : "reopened");
        EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetInt("changed", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("changed"), "one");
        EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
        EXPECT_EQ(PlayerPrefs::GetFloat("missing", 9.5f), 9.5f);
        EXPECT_EQ(PlayerPrefs::GetString("missing", "nine"), "nine");
        Reopen();
    }
}

TEST_F(PlayerPrefsTest, DeletesAreSavedToo) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("c", "3");
    PlayerPrefs::DeleteKey("b");
    // Deleting a key that does not exist must leave the others alone.
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("b", -1), -1);

    Reopen();
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));

    PlayerPrefs::DeleteAll();
    // Checked before and after reopening: clearing only the cache would pass here and fail below.
    EXPECT_TRUE(PlayerPrefs::List().empty());
    Reopen();
    EXPECT_TRUE(PlayerPrefs::List().empty());
}

// Another writer holds the file: writes say they failed, are written again once it lets go,
// and a failed delete leaves the key where it was.
TEST_F(PlayerPrefsTest, WritesThatDidNotReachTheFileAreSaidSoAndRetried) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    ASSERT_TRUE(PlayerPrefs::SetInt("seed", 1));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().string().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything, so the store's
    // own writes are refused until the COMMIT.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(PlayerPrefs::SetInt("coins", 5));
    EXPECT_FALSE(PlayerPrefs::DeleteKey("seed"));
    // The key must stay visible, since the file still holds it and it would come back at the next
    // open.
    EXPECT_TRUE(PlayerPrefs::HasKey("seed"));
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(PlayerPrefs::SetInt("other", 1));
    // Setting a value equal to one whose write failed must not be skipped as unchanged; the Reopen
    // below shows whether it reached the file.
    EXPECT_TRUE(PlayerPrefs::SetInt("coins", 5));  // the same value, written this time
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("seed"), 1);
}

// A refused write changes nothing: "speed" keeps its 1.5 and "other" is never created, in the
// cache and on disk alike.
TEST_F(PlayerPrefsTest, NonFiniteFloatsAreRefused) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    PlayerPrefs::SetFloat("speed", 1.5f);
    PlayerPrefs::SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("other", std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 1.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("other"));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 1.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("other"));
}

TEST_F(PlayerPrefsTest, WithoutAStoreTheCacheStillWorks) {
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("a", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);

    // A data dir that cannot exist: its parent is a file.
    WriteFile(dir.path() / "file", "x");
    EXPECT_FALSE(PlayerPrefs::Open(dir.path() / "file" / "data"));
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    // The earlier SetInt without a store was silent, and the failed Open is reported once.
    EXPECT_EQ(LogLinesWith("working in memory only").size(), 1u);
    PlayerPrefs::SetString("s", "kept in memory");
    EXPECT_EQ(PlayerPrefs::GetString("s"), "kept in memory");
}

TEST_F(PlayerPrefsTest, WritesWaitInTheWalUntilCheckpoint) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    const auto dbSize = fs::file_size(DbPath());
    // Past SQLite's default threshold of 1000 pages, where it would checkpoint on its own.
    for (int i = 0; i < 1100; ++i) PlayerPrefs::SetInt("n", i);
    // The main file must not have grown: the writes sit in the write-ahead log.
    EXPECT_EQ(fs::file_size(DbPath()), dbSize);
    EXPECT_GT(fs::file_size(dir.path() / "prefs.db-wal"), 0u);

    PlayerPrefs::Checkpoint();
    // The checkpoint must also cut the log to zero length; SQLite's gentler modes copy the pages
    // but leave the file at its size.
    EXPECT_EQ(fs::file_size(dir.path() / "prefs.db-wal"), 0u);
    EXPECT_GT(fs::file_size(DbPath()), dbSize);
    Reopen();
    // The loop runs from 0 to 1099, so the last write is the one that must survive.
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 1099);
}

// Reads one acknowledgement; false at end of stream or after a long silence.
bool ReadAck(int fd, int& ack) {
    char* p = reinterpret_cast<char*>(&ack);
    std::size_t got = 0;
    while (got < sizeof ack) {
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, 10'000) <= 0) return false;
        ssize_t n = read(fd, p + got, sizeof ack - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// The child sends a number only after both writes for it have returned, so every number the parent
// receives stands for data that must be found after the kill. Killing the process leaves the
// system's file cache intact, so this says nothing about power loss.
TEST_F(PlayerPrefsTest, AcknowledgedWritesSurviveTheProcessBeingKilled) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        // The child leaves through _exit, so it runs none of the parent's cleanup, such as the
        // removal of the shared directory. The codes 3 and 4 tell a failed open from a failed pipe
        // write.
        if (!PlayerPrefs::Open(dir.path())) _exit(3);
        for (int i = 0;; ++i) {
            const std::string n = std::to_string(i);
            PlayerPrefs::SetInt("int." + n, i);
            PlayerPrefs::SetString("str." + n, "value " + n);
            if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
        }
    }
    // With the parent's own write end still open, the pipe would not end when the child dies and
    // the second ReadAck loop would wait for its timeout.
    close(fds[1]);
    int last = -1;
    int ack = 0;
    while (last < 300 && ReadAck(fds[0], ack)) last = ack;
    kill(child, SIGKILL);
    // Acknowledgements already in the pipe count too.
    while (ReadAck(fds[0], ack)) last = ack;
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure the child was still writing when it was killed and had not left early with one of
    // its own codes.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    ASSERT_GE(last, 300);

    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    int lost = 0;
    // Runs up to and including last. The child may have been halfway through a later write, which
    // was not acknowledged and is not checked.
    for (int i = 0; i <= last; ++i) {
        const std::string n = std::to_string(i);
        if (PlayerPrefs::GetInt("int." + n, -1) != i || PlayerPrefs::GetString("str." + n) != "value " + n) {
            // Only the first loss is described; the rest are just counted, so a broken store does
            // not flood the output.
            if (lost++ == 0) ADD_FAILURE() << "acknowledged write " << i << " of " << last << " was lost";
        }
    }
    EXPECT_EQ(lost, 0);
    // A store left behind by a killed process must be recovered, not treated as damaged.
    EXPECT_TRUE(LogLinesWith("moved aside").empty());
}

// Makes a real store holding many rows, flushed into the main file.
void MakeBigStore(const fs::path& dir) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    // 200 values of 200 bytes make 40,000 bytes, so the table spans many pages and cutting the
    // file in half takes real data with it.
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(200, 'v'));
    PlayerPrefs::ResetForTests();
    // With a write-ahead log left over, SQLite could restore pages that a test is about to damage.
    ASSERT_FALSE(fs::exists(dir / "prefs.db-wal"));
}

// One kind of damage and what Open should do about it. make starts with the store closed and must
// leave it closed, so that Open in the test is the first to meet the damage.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path& dir)> make;
    bool movedAside;
    const char* reason;  // part of the log line, when moved aside
};

// Found by GoogleTest through the argument's namespace; without it a failure would show the struct
// as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedStoreTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, OpenStillGivesAWorkingStore) {
    const DamageCase& c = GetParam();
    c.make(dir.path());
    // Some cases build their file with PlayerPrefs, so lines from that stage are dropped before
    // counting.
    logLines.clear();
    // Taken before Open, so the file moved aside can be compared byte for byte.
    const std::string before = ReadFile(DbPath());

    EXPECT_TRUE(PlayerPrefs::Open(dir.path()));
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    const auto aside = AsideFiles(dir.path());
    if (c.movedAside) {
        ASSERT_EQ(aside.size(), 1u);
        // Written as a plain == so that a failure does not print two binary files.
        EXPECT_TRUE(ReadFile(aside[0]) == before) << "the file moved aside is not the one found";
        EXPECT_TRUE(PlayerPrefs::List().empty());
        const auto lines = LogLinesWith("moved aside");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], HasSubstr(aside[0].string()));
        EXPECT_THAT(lines[0], HasSubstr(c.reason));
    } else {
        EXPECT_TRUE(aside.empty());
        EXPECT_TRUE(LogLinesWith("moved aside").empty());
    }

    PlayerPrefs::SetInt("after", 1);
    // The second open must find the replacement good: the write is still there and no further file
    // has been moved aside.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
    EXPECT_EQ(AsideFiles(dir.path()).size(), aside.size());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(
        DamageCase{"garbage",
                   [](const fs::path& d) {
                       // The fixed seed gives the same bytes on each run.
                       std::mt19937 rng(7);
                       std::string bytes(8192, '\0');
                       for (char& ch : bytes) ch = static_cast<char>(rng());
                       WriteFile(d / "prefs.db", bytes);
                   },
                   true, "file is not a database"},
        DamageCase{"text", [](const fs::path& d) { WriteFile(d / "prefs.db", "volume=3\nname=Pip\n"); }, true,
                   "file is not a database"},
        DamageCase{"truncated",
                   [](const fs::path& d) {
                       MakeBigStore(d);
                       fs::resize_file(d / "prefs.db", fs::file_size(d / "prefs.db") / 2);
                   },
                   true, "malformed"},
        DamageCase{"header only",
                   [](const fs::path& d) {
                       MakeBigStore(d);
                       // SQLite's file header is 100 bytes long, so 60 keep its opening signature
                       // but not the rest. That is why this case is reported as malformed, unlike
                       // random bytes, which are not a database at all.
                       fs::resize_file(d / "prefs.db", 60);
                   },
                   true, "malformed"},
        DamageCase{"other tables",
                   [](const fs::path& d) { Sql(d / "prefs.db", "CREATE TABLE scores(level INTEGER, best REAL)"); },
                   true, "unexpected schema"},
        DamageCase{"prefs table of other columns",
                   [](const fs::path& d) { Sql(d / "prefs.db", "CREATE TABLE prefs(name TEXT, v)"); }, true,
                   "unexpected schema"},
        DamageCase{"empty file", [](const fs::path& d) { WriteFile(d / "prefs.db", ""); }, false, ""},
        DamageCase{"garbage write-ahead log beside a good store",
                   [](const fs::path& d) {
                       ASSERT_TRUE(PlayerPrefs::Open(d));
                       // Stored as 0 here, so the 1 read back at the end of the test can only come
                       // from the write made after the damage.
                       PlayerPrefs::SetInt("after", 0);
                       PlayerPrefs::ResetForTests();
                       // The reset left the rows in the main file. SQLite ignores a log whose
                       // header is not valid, so the store counts as good and stays in place.
                       WriteFile(d / "prefs.db-wal", std::string(5000, '\x5a'));
                   },
                   false, ""}),
    [](const auto& param) {
        // GoogleTest allows only letters, digits and underscores in these names, so "header only"
        // becomes "header_only".
        std::string name;
        for (const char* p = param.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST_F(PlayerPrefsTest, DamagedValuesReadAsAbsent) {
    // The table has the expected columns but mostly bad rows. The value column has no declared
    // type, so SQLite keeps each value as given and the 3 in 'float.int' stays an integer.
    // 4294967296 is 2^32, which would become 0 if cut to 32 bits; 9e999 overflows to infinity, and
    // 1e300 fits a double but not a float. Other rows have an unknown or non-integer type tag, and
    // the last has a blob for its key.
    Sql(DbPath(),
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
        "INSERT INTO prefs VALUES"
        " ('good.int', 0, 7), ('good.float', 1, 2.5), ('good.string', 2, 'hi'),"
        " ('int.text', 0, 'abc'), ('int.real', 0, 1.5), ('int.too.big', 0, 4294967296), ('int.null', 0, NULL),"
        " ('float.inf', 1, 9e999), ('float.nan.text', 1, 'nan'), ('float.huge', 1, 1e300), ('float.int', 1, 3),"
        " ('string.blob', 2, x'00ff'), ('string.int', 2, 5),"
        " ('tag.unknown', 9, 1), ('tag.negative', -1, 1), ('tag.text', 'int', 1), ('tag.real', 0.5, 1),"
        " (x'626c6f62', 0, 1);");

    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    // Bad rows alone do not condemn the file, so the three good values next to them stay readable.
    EXPECT_TRUE(AsideFiles(dir.path()).empty());
    EXPECT_EQ(PlayerPrefs::GetInt("good.int"), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("good.float"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("good.string"), "hi");
    for (const char* key : {"int.text", "int.real", "int.too.big", "int.null", "float.inf", "float.nan.text",
                            "float.huge", "float.int", "string.blob", "string.int", "tag.unknown", "tag.negative",
                            "tag.text", "tag.real", "blob"}) {
        SCOPED_TRACE(key);
        // A damaged row must look the same as a missing one through every getter, not only through
        // the one its tag names.
        EXPECT_FALSE(PlayerPrefs::HasKey(key));
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat(key, -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString(key, "d"), "d");
    }
    EXPECT_EQ(PlayerPrefs::List().size(), 3u);
    // All bad rows share one log line, so a badly damaged store does not fill the log.
    EXPECT_EQ(LogLinesWith("damaged entr").size(), 1u);

    // A damaged entry is simply replaced by the next write of its key.
    PlayerPrefs::SetInt("int.text", 3);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("int.text"), 3);
}

}  // namespace
