/*
 * Keeps typed key-value pairs in a std::map and mirrors them to an SQLite table through prepared
 * statements. Opening loads every readable row into the map, and reads are then answered from
 * memory alone. Setters change the map first and then the file, while deletes change the file
 * first. The public calls share one State and hold its mutex while they use it. Log checkpoints
 * run either on the caller's thread or on a worker thread with its own connection, which is
 * stopped before the main connection closes.
 */
#include "platform/PlayerPrefs.h"

#include <sqlite3.h>

#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/BrowserStorage.h"
#include "platform/Log.h"
#include "platform/SqliteFile.h"

namespace Platform {

namespace {

using Value = std::variant<int, float, std::string>;
using Cache = std::map<std::string, Value, std::less<>>;

// Stored in the type column: never renumber.
constexpr int kTagInt = 0;
constexpr int kTagFloat = 1;
constexpr int kTagString = 2;

// The value column has no declared type on purpose: SQLite then keeps what was bound. With an
// integer affinity a float 2.0 would be stored as the integer 2, and Decode, which wants
// SQLITE_FLOAT for a float, would drop the row.
constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)";

// The database handle and the statements prepared on it. It has no destructor, so copying it only
// copies the pointers, and exactly one holder must call Close.
struct Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;

    // Statements go first, because sqlite3_close refuses a connection that still has some.
    // Finalizing or closing null does nothing, so this also works on a half-built connection, and
    // resetting the members makes a second call harmless.
    void Close() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        sqlite3_finalize(eraseAll);
        sqlite3_close(db);
        *this = {};
    }
};

// Checkpoints asked for during play run here, on a connection of its own, so the game's
// thread never waits for the disk's syncs. Started on first use, stopped when the store closes.
class Folder {
public:
    // Only marks the work as wanted and wakes the thread, so requests made while a checkpoint runs
    // merge: three of them lead to one more pass, not three. A different file stops the old thread
    // first, since Run reads the path once, when it starts.
    void Request(const std::filesystem::path& file) {
        std::lock_guard lock(_mutex);
        if (file != _file) {
            StopLocked();
            _file = file;
        }
        // Has to come after StopLocked, which clears this flag.
        _wanted = true;
        if (!_thread.joinable()) {
            // Still true from the last stop; left so, the new thread would leave its loop at once.
            _stop = false;
            _thread = std::thread([this] { Run(); });
        }
        _wake.notify_one();
    }
    void Stop() {
        std::lock_guard lock(_mutex);
        StopLocked();
    }

private:
    // Expects _mutex to be held and returns with it held, but lets it go in between: Run needs it
    // to wake from its wait and to take it again after a checkpoint, so joining under the lock
    // would hang. A checkpoint already under way is waited for.
    void StopLocked() {
        if (!_thread.joinable()) return;
        _stop = true;
        _wake.notify_one();
        // Run takes the mutex only to wait; it is let go while joining.
        std::thread t = std::move(_thread);
        _mutex.unlock();
        t.join();
        _mutex.lock();
        _wanted = false;
    }
    // The thread's body. Its connections are opened on the first request, kept for later ones and
    // closed here before the thread ends, so once StopLocked has joined, none of them is left on
    // the file.
    void Run() {
        sqlite3* db = nullptr;
        sqlite3* pin = nullptr;
        std::unique_lock lock(_mutex);
        const std::filesystem::path file = _file;
        for (;;) {
            _wake.wait(lock, [this] { return _stop || _wanted; });
            // Stopping wins over a pending request. Nothing is lost by that: the writes are
            // already in the log, and CloseLocked runs a checkpoint itself afterwards.
            if (_stop) break;
            // Cleared before the lock is released, so a request that arrives during the checkpoint
            // sets it again and gets its own pass.
            _wanted = false;
            lock.unlock();
            // Without SQLITE_OPEN_CREATE a file that has gone is not made anew. NOMUTEX fits
            // because this thread alone uses the handle. The timeout lets it wait up to 1000 ms
            // for a lock held by another connection.
            if (!db && sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK)
                sqlite3_busy_timeout(db, 1000);
            if (db && !pin) pin = Sqlite::OpenPin(file);
            std::string error;
            if (db && !Sqlite::CheckpointAndRestart(db, pin, error)) Log::Write("prefs: checkpoint failed: " + error);
            lock.lock();
        }
        lock.unlock();
        sqlite3_close(pin);
        sqlite3_close(db);
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::thread _thread;
    std::filesystem::path _file;
    bool _wanted = false;
    bool _stop = false;
};

// The mutex guards the other members, and the helpers that take a State& expect it to be held. The
// order is this mutex first, then the Folder's own. The folder thread never takes this one, so it
// can be joined while this one is held.
struct State {
    std::mutex mutex;
    Cache cache;
    Connection conn;
    std::filesystem::path file;
    bool writeFailing = false;
    // Keys whose last write did not reach the file: the same value is written again.
    std::set<std::string, std::less<>> unsaved;
    Folder folder;
};

// Allocated once and never destroyed, so calls from other static destructors at exit still find it
// valid. It also means that nothing closes the store by itself: Close has to be called.
State& S() {
    static State& s = *new State;
    return s;
}

using Sqlite::Attempt;
using Sqlite::ColumnText;
using Sqlite::Failure;
using Sqlite::Outcome;

// Turns a row into a value only if the tag and the stored SQL type agree; anything else gives
// nullopt, which Load counts as damaged. There is no conversion: a row tagged as an int that holds
// the text "5" is refused.
std::optional<Value> Decode(sqlite3_stmt* st, int tagCol, int valueCol) {
    if (sqlite3_column_type(st, tagCol) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 tag = sqlite3_column_int64(st, tagCol);
    const int sqlType = sqlite3_column_type(st, valueCol);
    switch (tag) {
    case kTagInt: {
        if (sqlType != SQLITE_INTEGER) return std::nullopt;
        sqlite3_int64 v = sqlite3_column_int64(st, valueCol);
        // A stored 3000000000 exceeds the int maximum of 2147483647 and is refused rather than cut
        // down to some other number.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return Value{static_cast<int>(v)};
    }
    case kTagFloat: {
        if (sqlType != SQLITE_FLOAT) return std::nullopt;
        double v = sqlite3_column_double(st, valueCol);
        // Casting a double beyond the float range, such as 1e300, is undefined behaviour, so the
        // range is checked first.
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
        return Value{static_cast<float>(v)};
    }
    case kTagString:
        if (sqlType != SQLITE_TEXT) return std::nullopt;
        return Value{ColumnText(st, valueCol)};
    default:
        return std::nullopt;
    }
}

// Reads every row into the cache. A damaged row is skipped and does not fail the load; only an
// SQLite error does, and by then the cache may be partly filled, so callers pass a temporary one.
Attempt Load(sqlite3* db, Cache& cache) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) return Failure(db, rc);
    std::vector<std::string> damaged;
    std::size_t damagedCount = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::optional<Value> v;
        if (sqlite3_column_type(st, 0) == SQLITE_TEXT) v = Decode(st, 1, 2);
        if (v) {
            cache.insert_or_assign(ColumnText(st, 0), std::move(*v));
            continue;
        }
        // All damaged rows are counted but at most ten are named: with 12 of them the log says 12
        // and lists ten keys. A key that is not text is counted without a name.
        ++damagedCount;
        if (damaged.size() < 10 && sqlite3_column_type(st, 0) == SQLITE_TEXT) damaged.push_back(ColumnText(st, 0));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return Failure(db, rc);
    if (damagedCount > 0) {
        // Key names only: values stay out of the log.
        std::string line = "prefs: ignored " + std::to_string(damagedCount) + " damaged entr" +
                           (damagedCount == 1 ? "y" : "ies");
        for (std::size_t i = 0; i < damaged.size(); ++i) line += (i == 0 ? ": \"" : ", \"") + damaged[i] + "\"";
        Log::Write(line);
    }
    return {};
}

// Builds the connection and the cache in locals and hands them over only when every step has
// worked. After a failure, out and cache are as they were, and the fail helper has closed what was
// opened.
Attempt TryOpen(const std::filesystem::path& path, Connection& out, Cache& cache) {
    Connection c;
    auto fail = [&c](Attempt a) {
        c.Close();
        return a;
    };
    if (Attempt a = Sqlite::OpenChecked(path, c.db); a.outcome != Outcome::Ok) return a;
    static constexpr Sqlite::Column kColumns[] = {{"key", "TEXT", true}, {"type", "INTEGER", false}, {"value", "", false}};
    bool needsTable = false;
    if (Attempt a = Sqlite::CheckSchema(c.db, "prefs", kColumns, needsTable); a.outcome != Outcome::Ok) return fail(a);
    // Automatic checkpoints stall a frame; see Checkpoint().
    if (Attempt a = Sqlite::UseWal(c.db); a.outcome != Outcome::Ok) return fail(a);
    int rc = SQLITE_OK;
    if (needsTable && (rc = sqlite3_exec(c.db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(Failure(c.db, rc));

    Cache loaded;
    if (Attempt a = Load(c.db, loaded); a.outcome != Outcome::Ok) return fail(a);

    const struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&c.upsert,
         "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&c.erase, "DELETE FROM prefs WHERE key = ?1"},
        {&c.eraseAll, "DELETE FROM prefs"},
    };
    // The statements live as long as the connection, which is what the PERSISTENT hint tells
    // SQLite. They are prepared after the table exists, since preparing against a missing table
    // fails.
    for (const auto& s : statements) {
        rc = sqlite3_prepare_v3(c.db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
        if (rc != SQLITE_OK) return fail(Failure(c.db, rc));
    }
    // The pointers change owner here; c must not be closed after this.
    out = c;
    cache = std::move(loaded);
    return {};
}

// Steps a write; reports the first failure of a run of them, and the recovery.
bool Run(State& s, sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) {
        if (s.writeFailing) Log::Write("prefs: saving works again");
        s.writeFailing = false;
        BrowserStorage::FlushSoon();
    } else {
        if (!s.writeFailing) Log::Write(std::string("prefs: cannot save: ") + sqlite3_errmsg(s.conn.db));
        s.writeFailing = true;
    }
    // Needed after success and failure alike: SQLite rejects new bindings on a statement that was
    // stepped and not reset. Clearing them keeps one write's values from reaching the next.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE;
}

// Updates the cache, then the file. If the write fails the cache keeps the new value and the key
// goes into unsaved, so setting the same value again is not taken for a no-op.
bool Store(State& s, std::string_view key, Value value) {
    auto it = s.cache.find(key);
    if (it != s.cache.end()) {
        // Variants compare by type as well as value, so replacing the int 1 with the float 1.0
        // counts as a change and is written.
        if (it->second == value && !s.unsaved.contains(key)) return true;
        it->second = std::move(value);
    } else {
        it = s.cache.emplace(std::string(key), std::move(value)).first;
    }
    if (!s.conn.db) return true;  // in memory only, as asked
    sqlite3_stmt* st = s.conn.upsert;
    Sqlite::BindText(st, 1, key);
    const Value& v = it->second;
    if (const int* i = std::get_if<int>(&v)) {
        sqlite3_bind_int(st, 2, kTagInt);
        sqlite3_bind_int(st, 3, *i);
    } else if (const float* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(st, 2, kTagFloat);
        sqlite3_bind_double(st, 3, static_cast<double>(*f));
    } else {
        sqlite3_bind_int(st, 2, kTagString);
        Sqlite::BindText(st, 3, std::get<std::string>(v));
    }
    bool ok = Run(s, st);
    if (ok) {
        if (auto u = s.unsaved.find(key); u != s.unsaved.end()) s.unsaved.erase(u);
    } else {
        s.unsaved.emplace(key);
    }
    return ok;
}

// Returns nullptr for a missing key and also for one held as another type, so GetInt on a key set
// with SetFloat gives the default. The pointer is good only while the mutex is held.
template <typename T>
const T* Find(const State& s, std::string_view key) {
    auto it = s.cache.find(key);
    return it == s.cache.end() ? nullptr : std::get_if<T>(&it->second);
}

// TRUNCATE copies the log into the database and cuts the log file to zero length. SQLITE_BUSY
// means another connection was in the way; it is not logged, because the changes stay in the log
// for a later checkpoint.
void CheckpointLocked(State& s) {
    if (!s.conn.db) return;
    int rc = sqlite3_wal_checkpoint_v2(s.conn.db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        Log::Write(std::string("prefs: checkpoint failed: ") + sqlite3_errmsg(s.conn.db));
}

// The worker goes first, so its connections are closed and cannot block the last checkpoint. The
// cache is left alone; callers that want it empty clear it themselves.
void CloseLocked(State& s) {
    s.folder.Stop();
    if (!s.conn.db) return;
    CheckpointLocked(s);
    s.conn.Close();
}

// A store that cannot be written (read-only, a full disk) may still be read: its values are
// kept in memory rather than lost. The main file only, as it was last checkpointed.
void ReadWhatCanBeRead(const std::filesystem::path& path, Cache& cache) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    sqlite3* db = nullptr;
    // With immutable=1 SQLite takes no locks and ignores the log, so it needs no write access to
    // the folder.
    const std::string uri = "file:" + path.string() + "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        Cache loaded;
        if (Load(db, loaded).outcome == Outcome::Ok) cache = std::move(loaded);
    }
    // Outside the if because a failed open can still leave a handle that must be closed.
    sqlite3_close(db);
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& dataDir, Recovery recovery) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);
    s.cache.clear();
    s.writeFailing = false;

    std::error_code ec;
    // An error here is ignored; if the folder is really missing, opening the file fails and
    // reports it.
    std::filesystem::create_directories(dataDir, ec);
    const auto path = dataDir / "prefs.db";
    // A tool beside a running game leaves a damaged file alone: the game may have it open.
    const bool ok = Sqlite::OpenSettingAside(path, {"prefs", "store", "working in memory only"},
                                             recovery == Recovery::SetAside,
                                             [&] { return TryOpen(path, s.conn, s.cache); });
    if (!ok) ReadWhatCanBeRead(path, s.cache);
    s.file = path;
    // The game's: the log starts now, at the start, rather than syncing in a frame's first write.
    if (ok && s.conn.db && recovery == Recovery::SetAside) Sqlite::RestartLog(s.conn.db);
    return ok;
}

void PlayerPrefs::Close() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);
}

bool PlayerPrefs::IsOpen() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.conn.db != nullptr;
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return Store(s, key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    const int* v = Find<int>(s, key);
    return v ? *v : defaultValue;
}

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    // SQLite turns a NaN into NULL, and Decode refuses infinities, so such a value would come back
    // as a damaged row.
    if (!std::isfinite(value)) {
        Log::Write("prefs: refused a non-finite float for \"" + std::string(key) + "\"");
        return false;
    }
    State& s = S();
    std::lock_guard lock(s.mutex);
    return Store(s, key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    const float* v = Find<float>(s, key);
    return v ? *v : defaultValue;
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return Store(s, key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    const std::string* v = Find<std::string>(s, key);
    // Returns a copy, since another thread may change the cached string once the lock is released.
    return v ? *v : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.cache.find(key) != s.cache.end();
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Runs even for a key not in the cache: it may be a damaged row on disk. The copy in
    // memory goes only once the file has let it go, so a failed delete does not come back.
    if (s.conn.db) {
        Sqlite::BindText(s.conn.erase, 1, key);
        if (!Run(s, s.conn.erase)) return false;
    }
    if (auto it = s.cache.find(key); it != s.cache.end()) s.cache.erase(it);
    if (auto u = s.unsaved.find(key); u != s.unsaved.end()) s.unsaved.erase(u);
    return true;
}

bool PlayerPrefs::DeleteAll() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // As in DeleteKey, the file goes first: if the delete fails, memory keeps its values and still
    // matches what the next load will find.
    if (s.conn.db && !Run(s, s.conn.eraseAll)) return false;
    s.cache.clear();
    s.unsaved.clear();
    return true;
}

void PlayerPrefs::Save() {}

void PlayerPrefs::Checkpoint() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    CheckpointLocked(s);
    BrowserStorage::Flush();
}

void PlayerPrefs::CheckpointInBackground() {
    State& s = S();
    std::lock_guard lock(s.mutex);
#if defined(__EMSCRIPTEN__)
    // No threads in a page; the file is in memory until the browser's storage takes it.
    CheckpointLocked(s);
    BrowserStorage::Flush();
#else
    if (s.conn.db) s.folder.Request(s.file);
#endif
}

std::vector<PlayerPrefs::Entry> PlayerPrefs::List() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    std::vector<Entry> out;
    out.reserve(s.cache.size());
    // The map is ordered by key, which gives the result its order. Entries are copies, so later
    // changes to the store do not reach them.
    for (const auto& [key, value] : s.cache) {
        Entry::Type type = std::holds_alternative<int>(value)     ? Entry::Type::Int
                           : std::holds_alternative<float>(value) ? Entry::Type::Float
                                                                  : Entry::Type::String;
        out.push_back({key, type, value});
    }
    return out;
}

void PlayerPrefs::ResetForTests() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);
    s.cache.clear();
    s.writeFailing = false;
}

}  // namespace Platform
