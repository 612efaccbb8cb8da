#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Sqlite {

// What opening a store found: a damaged file is set aside by its owner, anything else
// (no permission, a full disk, a lock) leaves the file alone.
enum class Outcome { Ok, Damaged, Unavailable };

struct Attempt {
    Outcome outcome = Outcome::Ok;
    std::string reason;
};

bool IsDamage(int rc);
Attempt Failure(sqlite3* db, int rc);

std::string ColumnText(sqlite3_stmt* st, int col);
// Runs a statement and collects the first column of every row as text.
int Query(sqlite3* db, const char* sql, std::vector<std::string>& rows);
// An empty view may have no data pointer, and a null pointer would bind SQL NULL.
int BindText(sqlite3_stmt* st, int index, std::string_view text);

// Opens read-write (creating the file), refuses a read-only one and runs the quick
// integrity check, which is also the first read of the file: a non-database shows there.
// Nothing is written, so a file that fails is as it was found. On failure db is closed.
Attempt OpenChecked(const std::filesystem::path& path, sqlite3*& db);

struct Column {
    std::string_view name, type;
    bool primaryKey;
};
// Accepts an empty database (needsTable is then set) or one holding `table` with exactly
// these columns; other tables are left alone.
Attempt CheckSchema(sqlite3* db, std::string_view table, std::span<const Column> columns, bool& needsTable);

// WAL (the rollback journal if WAL cannot be had: as safe, only slower), synchronous NORMAL
// (a commit is in the OS's hands when it returns, which is what surviving a killed process
// needs), and no automatic checkpoints: the owner checkpoints where a stall does no harm.
Attempt UseWal(sqlite3* db);
// The first write after a fully folded (or empty) write-ahead log starts the log again and
// syncs its new header. One small write here takes that sync on this connection, so the
// next writer, on another connection or thread, only appends.
void RestartLog(sqlite3* db);
// A passive checkpoint, then RestartLog if it folded the whole log; false with SQLite's
// message when the checkpoint failed (busy is no failure: it is tried again later).
// `pin` (from OpenPin, may be null) reads across the fold, so a write on another connection
// that lands between the fold and the restart appends to the log instead of restarting it
// and syncing its header itself; the restart's write lock is taken before the pin goes.
// `afterFold` runs between the fold and the restart (tests force a write there).
bool CheckpointAndRestart(sqlite3* db, sqlite3* pin, std::string& error,
                          const std::function<void()>& afterFold = {});
// A connection on a store's file for CheckpointAndRestart's pin (it only reads); null on failure.
sqlite3* OpenPin(const std::filesystem::path& file);

// Renames the file and its -wal/-shm to <name>.corrupt-<stamp>[-wal|-shm], so the set can
// still be opened together for a look.
bool MoveAside(const std::filesystem::path& db, std::filesystem::path& aside, std::string& error);

// How a store names itself in the log: "prefs: damaged store ...; working in memory only".
struct Role {
    const char* area;      // "prefs"
    const char* noun;      // "store"
    const char* fallback;  // what happens when it cannot be opened
};
// Opens through `tryOpen`. A damaged file is moved aside and `tryOpen` runs once more on a
// fresh one, unless `setAside` is false (another process may have it open: moving it would
// lose that one's writes). Every way it goes is logged once; true when the store is open.
bool OpenSettingAside(const std::filesystem::path& file, const Role& role, bool setAside,
                      const std::function<Attempt()>& tryOpen);

}  // namespace Platform::Sqlite
