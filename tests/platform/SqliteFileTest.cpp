#include "platform/SqliteFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestSupport.h"

namespace fs = std::filesystem;
namespace Sqlite = Platform::Sqlite;

namespace {

// The log's checkpoint sequence and salts: a restart of the log changes them.
std::string LogHeader(const fs::path& db) {
    std::ifstream in(db.string() + "-wal", std::ios::binary);
    std::string header(16, '\0');
    in.seekg(12);
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    return in ? header : std::string();
}

// The connections of a store: the game's (writes on the main thread) and a background
// thread's, which checkpoints with a pin of its own.
struct Store {
    explicit Store(const fs::path& path) : file(path) {
        EXPECT_EQ(Sqlite::OpenChecked(file, game).outcome, Sqlite::Outcome::Ok);
        EXPECT_EQ(Sqlite::UseWal(game).outcome, Sqlite::Outcome::Ok);
        Write("CREATE TABLE t(x)");
        Sqlite::RestartLog(game);
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &folder, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr), SQLITE_OK);
        pin = Sqlite::OpenPin(file);
        EXPECT_NE(pin, nullptr);
    }
    ~Store() {
        sqlite3_close(pin);
        sqlite3_close(folder);
        sqlite3_close(game);
    }
    void Write(const char* sql = "INSERT INTO t VALUES(1)") {
        EXPECT_EQ(sqlite3_exec(game, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(game);
    }
    // Whether the game's next write restarts the log (and so syncs its header on its thread).
    bool WriteRestarts() {
        const std::string before = LogHeader(file);
        Write();
        return LogHeader(file) != before;
    }

    fs::path file;
    sqlite3* game = nullptr;
    sqlite3* folder = nullptr;
    sqlite3* pin = nullptr;
};

TEST(SqliteCheckpointTest, TheBackgroundCheckpointTakesTheLogRestartEvenWhenAWriteComesBetween) {
    TestSupport::TempDir dir;
    Store store(dir.path() / "store.db");
    store.Write();
    std::string error;

    // A write of the game between the fold and the restart: it only appends.
    bool restartedBetween = true;
    ASSERT_TRUE(Sqlite::CheckpointAndRestart(store.folder, store.pin, error,
                                             [&] { restartedBetween = store.WriteRestarts(); }))
        << error;
    EXPECT_FALSE(restartedBetween);
    EXPECT_FALSE(store.WriteRestarts());

    // Undisturbed, the background connection restarts the log; the game's next write appends.
    const std::string before = LogHeader(store.file);
    ASSERT_TRUE(Sqlite::CheckpointAndRestart(store.folder, store.pin, error)) << error;
    EXPECT_NE(LogHeader(store.file), before);
    EXPECT_FALSE(store.WriteRestarts());

    // Everything written is there.
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(store.game, "SELECT count(*) FROM t", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 4);
    sqlite3_finalize(st);
}

}  // namespace
