/*
 * Opens SQLite stores, judges whether they are usable, folds their write-ahead logs and swaps a
 * damaged file for a fresh one. Failure sorts result codes into damaged or merely unavailable, and
 * OpenSettingAside acts on that: a Damaged attempt can lead to MoveAside and a second try.
 * CheckpointAndRestart works on two connections to one file, the owner's and the optional pin from
 * OpenPin. Nothing is kept between calls except what the connections themselves hold.
 */
#include "platform/SqliteFile.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>

#include "platform/Log.h"

namespace Platform::Sqlite {

namespace {

// Folds ASCII letters only, so the locale has no say. CheckSchema needs it because SQLite keeps a
// column's type as it was declared: "integer" and "INTEGER" are the same type.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string UtcStamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// += extends the file name itself, where / would add a path component: store.db becomes
// store.db-wal.
std::filesystem::path WithSuffix(std::filesystem::path p, std::string_view suffix) {
    p += std::string(suffix);
    return p;
}

}  // namespace

bool IsDamage(int rc) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// Must run before db is closed, because the message belongs to the connection; reason takes a
// copy. A null db, left when SQLite could not allocate a handle, gets the general text for rc.
Attempt Failure(sqlite3* db, int rc) {
    return {IsDamage(rc) ? Outcome::Damaged : Outcome::Unavailable, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

std::string ColumnText(sqlite3_stmt* st, int col) {
    const auto* text = sqlite3_column_text(st, col);
    // Asked for after the text, since fetching the text may convert the value and change its
    // length. A NULL column comes back as an empty string.
    int bytes = sqlite3_column_bytes(st, col);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes));
}

// Rows are appended to what the vector already holds, and those read before a failure stay in it.
// Only the first statement in sql runs.
int Query(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    // Nothing to finalize here: a failed prepare leaves st null.
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) rows.push_back(ColumnText(st, 0));
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int BindText(sqlite3_stmt* st, int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive the
    // statement's use of it. Parameter indexes start at 1.
    return sqlite3_bind_text64(st, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Attempt OpenChecked(const std::filesystem::path& path, sqlite3*& db) {
    db = nullptr;
    // The Attempt is built before the close, so its message is already copied. Closing is needed
    // even when the open failed, as SQLite may still have handed back a handle; closing null does
    // nothing.
    auto fail = [&db](Attempt a) {
        sqlite3_close(db);
        db = nullptr;
        return a;
    };
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) return fail(Failure(db, rc));
    // SQLite can fall back to a read-only open and still report success, so the mode has to be
    // asked for.
    if (sqlite3_db_readonly(db, "main") == 1) return fail({Outcome::Unavailable, "the file is read-only"});
    // Waits up to 100 ms for a lock. After that the check fails with SQLITE_BUSY, which counts as
    // Unavailable, so a busy file is not taken for a damaged one.
    sqlite3_busy_timeout(db, 100);
    std::vector<std::string> rows;
    rc = Query(db, "PRAGMA quick_check", rows);
    if (rc != SQLITE_OK) return fail(Failure(db, rc));
    if (rows.empty() || rows.front() != "ok") {
        const std::string found = rows.empty() ? std::string("no result") : rows.front();
        return fail({Outcome::Damaged, "integrity check failed: " + found});
    }
    return {};
}

Attempt CheckSchema(sqlite3* db, std::string_view table, std::span<const Column> columns, bool& needsTable) {
    std::vector<std::string> tables;
    // SQLite's own tables, such as sqlite_sequence, are left out, so a database holding nothing
    // else counts as empty. substr is used because _ is a wildcard in LIKE.
    int rc = Query(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_'",
                   tables);
    if (rc != SQLITE_OK) return Failure(db, rc);
    bool found = false;
    for (const auto& t : tables) found = found || t == table;
    needsTable = !found;
    if (!found)
        return tables.empty() ? Attempt{}
                              : Attempt{Outcome::Damaged, "unexpected schema: no " + std::string(table) + " table"};

    sqlite3_stmt* st = nullptr;
    // The table name goes between the quotes as it stands, so it must be a plain name without
    // quote marks.
    const std::string sql = "SELECT name, type, pk FROM pragma_table_info('" + std::string(table) + "') ORDER BY cid";
    rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    if (rc != SQLITE_OK) return Failure(db, rc);
    std::size_t n = 0;
    bool matches = true;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (n < columns.size()) {
            const Column& want = columns[n];
            // pk is the column's place in the primary key counted from 1, or 0 outside it, so any
            // nonzero value means a key column. Names must match exactly, types in any case.
            matches = matches && ColumnText(st, 0) == want.name && EqualsNoCase(ColumnText(st, 1), want.type) &&
                      (sqlite3_column_int(st, 2) != 0) == want.primaryKey;
        }
        // Counts past the expected columns too: with three wanted and four found, n ends at 4 and
        // the size test rejects the table.
        ++n;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return Failure(db, rc);
    if (!matches || n != columns.size())
        return {Outcome::Damaged, "unexpected schema of the " + std::string(table) + " table"};
    return {};
}

Attempt UseWal(sqlite3* db) {
    std::vector<std::string> rows;
    int rc = Query(db, "PRAGMA journal_mode=WAL", rows);
    if (rc != SQLITE_OK) return Failure(db, rc);
    // Both settings belong to the connection, not the file, so each connection that writes needs
    // them.
    rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(db, rc);
    return {};
}

// Reads the value first so that the write leaves it unchanged. Failures are ignored: the log is
// then simply not restarted here.
void RestartLog(sqlite3* db) {
    std::vector<std::string> rows;
    if (Query(db, "PRAGMA user_version", rows) != SQLITE_OK || rows.empty()) return;
    // The same value: only the write matters.
    const std::string sql = "PRAGMA user_version=" + std::to_string(std::atoll(rows.front().c_str()));
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

bool CheckpointAndRestart(sqlite3* db, sqlite3* pin, std::string& error, const std::function<void()>& afterFold) {
    // A writer that finds the log wholly folded restarts it only when no reader is left in it.
    const bool pinned =
        pin && sqlite3_exec(pin, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
    // BEGIN can succeed and the SELECT after it fail, which leaves a transaction open that unpin
    // would not end, as pinned is false.
    if (pin && !pinned && !sqlite3_get_autocommit(pin)) sqlite3_exec(pin, "ROLLBACK", nullptr, nullptr, nullptr);
    auto unpin = [pin, pinned] {
        if (pinned) sqlite3_exec(pin, "COMMIT", nullptr, nullptr, nullptr);
    };
    // A connection that has read nothing has not opened the log yet, and its checkpoint
    // would do nothing at all.
    sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // log receives the frames in the log and folded those copied into the database. With 12 and 12
    // the restart goes ahead; with 12 and 9 some frames are still needed, and the function returns
    // true without it.
    int log = -1, folded = -1;
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &folded);
    if (afterFold) afterFold();
    if (rc != SQLITE_OK || log <= 0 || folded != log) {
        // The pin must go on this path too, or its open read would keep later writers from
        // restarting the log.
        unpin();
        if (rc == SQLITE_BUSY || rc == SQLITE_OK) return true;
        error = sqlite3_errmsg(db);
        return false;
    }
    if (!pinned) {
        RestartLog(db);
        return true;
    }
    // No other write may come between the pin going and the restart.
    const bool locked = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    unpin();
    if (!locked) return true;  // tried again at the next checkpoint
    RestartLog(db);
    // A failed COMMIT can leave the transaction open, and with it the write lock that shuts out
    // other writers.
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return true;
}

sqlite3* OpenPin(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file gives null instead of a new empty database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 1000);
    return db;
}

bool MoveAside(const std::filesystem::path& db, std::filesystem::path& aside, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string stamp = UtcStamp();
    aside = WithSuffix(db, ".corrupt-" + stamp);
    // Names taken within the same second get a counter, from -2 up to -999.
    for (int n = 2; fs::exists(aside, ec) && n < 1000; ++n)
        aside = WithSuffix(db, ".corrupt-" + stamp + "-" + std::to_string(n));
    // The main file goes first, so a failure here leaves the whole set where it was.
    fs::rename(db, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const auto from = WithSuffix(db, suffix);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, WithSuffix(aside, suffix), ec);
        // A stale WAL left beside the fresh database would be replayed into it.
        if (ec) fs::remove(from, ec);
    }
    return true;
}

// Calls tryOpen at most twice. It must leave no connection open when it reports damage, because
// the file is renamed before the second call. If the fresh file fails as well, that is logged and
// nothing more is moved.
bool OpenSettingAside(const std::filesystem::path& file, const Role& role, bool setAside,
                      const std::function<Attempt()>& tryOpen) {
    const std::string area = role.area, noun = role.noun;
    Attempt a = tryOpen();
    if (a.outcome == Outcome::Damaged && !setAside) {
        Log::Write(area + ": damaged " + noun + " " + file.string() + " left in place: " + a.reason);
        return false;
    }
    if (a.outcome == Outcome::Damaged) {
        std::filesystem::path aside;
        std::string error;
        if (!MoveAside(file, aside, error)) {
            Log::Write(area + ": damaged " + noun + " " + file.string() + " could not be moved aside (" + error +
                       "): " + a.reason + "; " + role.fallback);
            return false;
        }
        Log::Write(area + ": damaged " + noun + " moved aside to " + aside.string() + ": " + a.reason);
        a = tryOpen();
    }
    if (a.outcome != Outcome::Ok) {
        Log::Write(area + ": cannot open " + file.string() + ": " + a.reason + "; " + role.fallback);
        return false;
    }
    return true;
}

}  // namespace Platform::Sqlite
