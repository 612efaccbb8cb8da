/*
 * Stores analytics events as rows of a SQLite table and hands them back in the order they went in,
 * with a second table for marks. Open checks or creates the tables through TryOpen, while Attach
 * expects them to exist; both end in Prepare, which compiles the statements the other calls reuse.
 * Parameters pass through EncodeAnalyticsParams on the way in and DecodeAnalyticsParams on the way
 * out. A batch leaves in two steps, Read and then DeleteThrough with its last seq, so reading
 * alone loses nothing.
 */
#include "platform/analytics/AnalyticsQueue.h"

#include <charconv>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/JsonFile.h"
#include "platform/Log.h"

namespace Platform {

namespace {

using Sqlite::Attempt;
using Sqlite::Outcome;
using Json = nlohmann::ordered_json;

// AUTOINCREMENT keeps SQLite from reusing a seq, even after the newest rows are deleted, so a
// position remembered from Read stays valid. UNIQUE makes a second insert of the same id fail.
constexpr const char* kCreateTable =
    "CREATE TABLE events(seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, time TEXT NOT NULL, "
    "name TEXT NOT NULL, params TEXT NOT NULL)";
// Must match kCreateTable: CheckSchema compares an existing file's table with this list.
constexpr Sqlite::Column kColumns[] = {{"seq", "INTEGER", true},
                                       {"id", "TEXT", false},
                                       {"time", "TEXT", false},
                                       {"name", "TEXT", false},
                                       {"params", "TEXT", false}};

// Stored in the params column: never rename.
constexpr const char* kText = "text";
constexpr const char* kInt32 = "int32";
constexpr const char* kInt64 = "int64";
constexpr const char* kBool = "bool";

// Takes the result of a step that has already run, then readies the statement for its next use.
// The reset also ends the statement's hold on the database, and clearing leaves no binding behind
// for the next call.
bool Done(sqlite3_stmt* st, int rc) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE;
}

}  // namespace

namespace {

template <class Int>
void AppendInt(std::string& out, Int value) {
    // The longest value, the smallest int64, takes 20 characters with its sign, so to_chars cannot
    // run out of room and its error code is not looked at.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

}  // namespace

// Written by hand into a buffer the caller keeps, so queueing an event on the main thread
// builds no document.
void EncodeAnalyticsParams(const AnalyticsParams& params, std::string& out) {
    out.clear();
    out += '{';
    for (const auto& [key, value] : params) {
        // Only the opening brace is there before the first parameter (size 1), so that one gets no
        // comma. Two parameters give {"a":{"int32":1},"b":{"bool":true}}.
        if (out.size() > 1) out += ',';
        AppendJsonString(out, key);
        out += ":{";
        struct V {
            std::string& out;
            void Tag(const char* tag) const {
                AppendJsonString(out, tag);
                out += ':';
            }
            void operator()(const std::string& s) const { Tag(kText), AppendJsonString(out, s); }
            void operator()(std::int32_t i) const { Tag(kInt32), AppendInt(out, i); }
            void operator()(std::int64_t i) const { Tag(kInt64), AppendInt(out, i); }
            void operator()(bool b) const { Tag(kBool), out += b ? "true" : "false"; }
        };
        std::visit(V{out}, value);
        out += '}';
    }
    out += '}';
}

// All or nothing: one unknown tag, mismatched type or number out of range rejects the whole text,
// and `out` is left as it was. Text that does not parse yields a discarded value, which is no
// object, so it fails the first check.
bool DecodeAnalyticsParams(std::string_view text, AnalyticsParams& out) {
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    AnalyticsParams params;
    for (const auto& [key, tagged] : j.items()) {
        if (!tagged.is_object() || tagged.size() != 1) return false;
        const auto only = tagged.begin();
        const std::string& tag = only.key();
        const Json& v = only.value();
        if (tag == kText && v.is_string()) {
            params.Set(key, AnalyticsValue(v.get<std::string>()));
        } else if (tag == kBool && v.is_boolean()) {
            params.Set(key, AnalyticsValue(v.get<bool>()));
        } else if (tag == kInt64 && v.is_number_integer() && !v.is_number_unsigned()) {
            // The parser keeps negative integers as signed and the others as unsigned, so -5 comes
            // here and 5 takes the next branch. 9223372036854775808 fits neither and is rejected.
            params.Set(key, AnalyticsValue(v.get<std::int64_t>()));
        } else if (tag == kInt64 && v.is_number_unsigned() &&
                   v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            params.Set(key, AnalyticsValue(static_cast<std::int64_t>(v.get<std::uint64_t>())));
        } else if (tag == kInt32 && v.is_number_integer()) {
            // Unsigned values are compared as unsigned: 18446744073709551615 turned into an int64
            // first would be -1 and seem to fit. 2147483648 is rejected, -2147483648 is accepted.
            const bool fits = v.is_number_unsigned()
                                  ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                                  : (v.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                     v.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max());
            if (!fits) return false;
            params.Set(key, AnalyticsValue(static_cast<std::int32_t>(v.get<std::int64_t>())));
        } else {
            return false;
        }
    }
    out = std::move(params);
    return true;
}

Attempt AnalyticsQueue::TryOpen(const std::filesystem::path& file) {
    // The Attempt is built before this runs, so its reason is read from the connection while that
    // is still open.
    auto fail = [this](Attempt a) {
        Close();
        return a;
    };
    if (Attempt a = Sqlite::OpenChecked(file, _db); a.outcome != Outcome::Ok) return a;
    bool needsTable = false;
    if (Attempt a = Sqlite::CheckSchema(_db, "events", kColumns, needsTable); a.outcome != Outcome::Ok) return fail(a);
    if (Attempt a = Sqlite::UseWal(_db); a.outcome != Outcome::Ok) return fail(a);
    if (int rc = needsTable ? sqlite3_exec(_db, kCreateTable, nullptr, nullptr, nullptr) : SQLITE_OK; rc != SQLITE_OK)
        return fail(Sqlite::Failure(_db, rc));
    // Marks the game sets together with an event, in one transaction (see InsertWithMark).
    if (int rc = sqlite3_exec(_db, "CREATE TABLE IF NOT EXISTS marks(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                              nullptr, nullptr, nullptr);
        rc != SQLITE_OK)
        return fail(Sqlite::Failure(_db, rc));
    // Only after both tables exist: SQLite cannot compile a statement that names a missing table.
    if (Attempt a = Prepare(); a.outcome != Outcome::Ok) return fail(a);
    // The worker's deletes are short, but a frame may meet one.
    sqlite3_busy_timeout(_db, 1000);
    return {};
}

Attempt AnalyticsQueue::Prepare() {
    // In the trim statement max(0, ...) matters: SQLite takes a negative LIMIT as no limit, so a
    // queue shorter than `keep` would be emptied.
    const struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&_insert, "INSERT INTO events(id, time, name, params) VALUES(?1, ?2, ?3, ?4)"},
        {&_count, "SELECT count(*) FROM events"},
        {&_trim,
         "DELETE FROM events WHERE seq IN (SELECT seq FROM events ORDER BY seq "
         "LIMIT max(0, (SELECT count(*) FROM events) - ?1))"},
        {&_read, "SELECT seq, id, time, name, params FROM events WHERE seq > ?1 ORDER BY seq LIMIT ?2"},
        {&_delete, "DELETE FROM events WHERE seq <= ?1"},
        {&_setMark, "INSERT OR REPLACE INTO marks(key, value) VALUES(?1, ?2)"},
        {&_getMark, "SELECT value FROM marks WHERE key = ?1"},
    };
    // A failure midway leaves the earlier statements prepared and the later ones null; the callers
    // then run Close, which copes with both.
    for (const auto& s : statements)
        if (int rc = sqlite3_prepare_v3(_db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr); rc != SQLITE_OK)
            return Sqlite::Failure(_db, rc);
    return {};
}

bool AnalyticsQueue::Open(const std::filesystem::path& file) {
    Close();
    std::error_code ec;
    // The error code is not checked: if the directory cannot be made, opening the file in it fails
    // next.
    std::filesystem::create_directories(file.parent_path(), ec);
    const bool ok = Sqlite::OpenSettingAside(file, {"analytics", "queue", "events are not kept"}, true,
                                             [&] { return TryOpen(file); });
    // The log a clean close left empty starts here, at the start, not in a frame's insert.
    if (ok && _db) Sqlite::RestartLog(_db);
    return ok;
}

bool AnalyticsQueue::Attach(const std::filesystem::path& file, std::string& error) {
    Close();
    // Without the CREATE flag a missing file is an error, not a new empty queue. NOMUTEX means two
    // threads must not use this connection at the same time.
    int rc = sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    Attempt a;
    if (rc != SQLITE_OK)
        a = Sqlite::Failure(_db, rc);
    else if (rc = sqlite3_exec(_db, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
             rc != SQLITE_OK)
        a = Sqlite::Failure(_db, rc);
    else
        a = Prepare();
    // SQLite usually hands out a connection even when opening fails, so this path has to close it
    // too. The reason is copied out first.
    if (a.outcome != Outcome::Ok) {
        error = a.reason;
        Close();
        return false;
    }
    sqlite3_busy_timeout(_db, 5000);
    _pin = Sqlite::OpenPin(file);
    return true;
}

void AnalyticsQueue::Close() {
    // Statements go before their connection, since sqlite3_close refuses while one is left.
    // Finalizing null does nothing, so a half-opened queue or a repeated Close is fine. A
    // statement added to Prepare belongs in this list as well.
    for (sqlite3_stmt** st : {&_insert, &_count, &_trim, &_read, &_delete, &_setMark, &_getMark}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    sqlite3_close(_pin);
    _pin = nullptr;
    sqlite3_close(_db);
    _db = nullptr;
}

std::string AnalyticsQueue::error() const { return _db ? sqlite3_errmsg(_db) : "the queue is not open"; }

// Commits by itself, unless InsertWithMark has a transaction open; then it becomes part of that
// one.
bool AnalyticsQueue::Insert(const AnalyticsEvent& e) {
    if (!_db) return false;
    EncodeAnalyticsParams(e.params, _paramsText);
    Sqlite::BindText(_insert, 1, e.id);
    Sqlite::BindText(_insert, 2, e.time);
    Sqlite::BindText(_insert, 3, e.name);
    Sqlite::BindText(_insert, 4, _paramsText);
    return Done(_insert, sqlite3_step(_insert));
}

bool AnalyticsQueue::InsertWithMark(const AnalyticsEvent& e, std::string_view key, std::string_view value) {
    if (!_db) return false;
    // IMMEDIATE takes the write lock now, so a busy database is met here, before anything is
    // written.
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    bool ok = Insert(e);
    if (ok) {
        Sqlite::BindText(_setMark, 1, key);
        Sqlite::BindText(_setMark, 2, value);
        ok = Done(_setMark, sqlite3_step(_setMark));
    }
    ok = ok && sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Also needed after a failed COMMIT, which can leave the transaction open and make the next
    // BEGIN fail. If SQLite has already rolled back, this only returns an error, which is ignored.
    if (!ok) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

std::optional<std::string> AnalyticsQueue::Mark(std::string_view key) {
    if (!_db) return std::nullopt;
    Sqlite::BindText(_getMark, 1, key);
    std::optional<std::string> value;
    if (sqlite3_step(_getMark) == SQLITE_ROW) {
        // The text belongs to the statement and is gone after the reset, so it is copied before
        // that.
        const auto* text = sqlite3_column_text(_getMark, 0);
        value = std::string(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_reset(_getMark);
    sqlite3_clear_bindings(_getMark);
    return value;
}

// 0 also stands for a closed queue or a failed query, so it does not prove that the queue is
// empty.
std::int64_t AnalyticsQueue::Count() {
    if (!_db) return 0;
    std::int64_t n = sqlite3_step(_count) == SQLITE_ROW ? sqlite3_column_int64(_count, 0) : 0;
    sqlite3_reset(_count);
    return n;
}

std::int64_t AnalyticsQueue::Changes(sqlite3_stmt* st) {
    const bool ok = Done(st, sqlite3_step(st));
    // sqlite3_changes64 reports the last statement that completed, so after a failure it would
    // give an older count; -1 is returned instead.
    return ok ? sqlite3_changes64(_db) : -1;
}

// With 10050 rows and `keep` 10000 the 50 lowest seqs go; with 10000 or fewer none do, and the
// result is 0.
std::int64_t AnalyticsQueue::Trim(std::int64_t keep) {
    if (!_db) return -1;
    sqlite3_bind_int64(_trim, 1, keep);
    return Changes(_trim);
}

// If Read returned seqs 4, 5 and 7, passing 7 removes those three, while an event queued meanwhile
// has a higher seq and stays.
std::int64_t AnalyticsQueue::DeleteThrough(std::int64_t seq) {
    if (!_db) return -1;
    sqlite3_bind_int64(_delete, 1, seq);
    return Changes(_delete);
}

// Appends to `out` without clearing it. On false it may already hold the rows read before the
// error.
bool AnalyticsQueue::Read(std::int64_t afterSeq, std::int64_t limit, std::vector<Row>& out) {
    if (!_db) return false;
    sqlite3_bind_int64(_read, 1, afterSeq);
    sqlite3_bind_int64(_read, 2, limit);
    int rc;
    while ((rc = sqlite3_step(_read)) == SQLITE_ROW) {
        Row row;
        row.seq = sqlite3_column_int64(_read, 0);
        bool texts = true;
        // A TEXT column can still hold a blob, so each type is checked. Such a row keeps its seq
        // and is returned as damaged, so a caller can delete past it and it does not block the
        // queue.
        for (int col = 1; col <= 4; ++col) texts = texts && sqlite3_column_type(_read, col) == SQLITE_TEXT;
        if (texts) {
            row.event.id = Sqlite::ColumnText(_read, 1);
            row.event.time = Sqlite::ColumnText(_read, 2);
            row.event.name = Sqlite::ColumnText(_read, 3);
        }
        row.damaged = !texts || !DecodeAnalyticsParams(Sqlite::ColumnText(_read, 4), row.event.params);
        out.push_back(std::move(row));
    }
    // `rc` already holds the loop's outcome. Without the reset, a read stopped by an error could
    // keep its snapshot open and hold back checkpoints.
    sqlite3_reset(_read);
    return rc == SQLITE_DONE;
}

void AnalyticsQueue::Checkpoint(bool truncate) {
    if (!_db) return;
    std::string error;
    if (!truncate) {
        // The log's restart is taken here too, so the game's next insert does not sync.
        if (!Sqlite::CheckpointAndRestart(_db, _pin, error)) Log::Write("analytics: checkpoint failed: " + error);
        return;
    }
    // TRUNCATE copies the whole log into the database and cuts the log file to zero bytes. BUSY is
    // not logged: another connection was in the way, and what was not copied stays in the log for
    // a later checkpoint.
    int rc = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) Log::Write(std::string("analytics: checkpoint failed: ") + sqlite3_errmsg(_db));
}

}  // namespace Platform
