#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SqliteFile.h"
#include "platform/analytics/AnalyticsClient.h"

namespace Platform {

// One connection to the durable queue (analytics.db): the main thread's puts events in, the
// worker's takes them out. Every call is one statement, so one short transaction.
class AnalyticsQueue {
public:
    struct Row {
        std::int64_t seq = 0;
        AnalyticsEvent event;
        bool damaged = false;  // not readable as an event: goes with its batch, unsent
    };

    AnalyticsQueue() = default;
    ~AnalyticsQueue() { Close(); }
    AnalyticsQueue(const AnalyticsQueue&) = delete;
    AnalyticsQueue& operator=(const AnalyticsQueue&) = delete;

    // Opens the file, creating it; a damaged one is set aside and a fresh one started. False
    // with a log line when nothing could be opened.
    bool Open(const std::filesystem::path& file);
    // A second connection on a file Open has checked (the worker's).
    bool Attach(const std::filesystem::path& file, std::string& error);
    void Close();
    bool isOpen() const { return _db != nullptr; }
    std::string error() const;

    bool Insert(const AnalyticsEvent& event);
    // The event and a mark (key, value) in one transaction: both are kept or neither.
    bool InsertWithMark(const AnalyticsEvent& event, std::string_view key, std::string_view value);
    std::optional<std::string> Mark(std::string_view key);
    std::int64_t Count();
    // Deletes the oldest rows beyond `keep`; how many went, -1 on an error.
    std::int64_t Trim(std::int64_t keep);
    // At most `limit` rows (negative: all) after `afterSeq`, oldest first.
    bool Read(std::int64_t afterSeq, std::int64_t limit, std::vector<Row>& out);
    // Deletes every row up to `seq`; how many went, -1 on an error.
    std::int64_t DeleteThrough(std::int64_t seq);
    void Checkpoint(bool truncate);

private:
    Sqlite::Attempt TryOpen(const std::filesystem::path& file);
    Sqlite::Attempt Prepare();
    std::int64_t Changes(sqlite3_stmt* st);

    sqlite3* _db = nullptr;
    sqlite3* _pin = nullptr;  // the worker's, for its checkpoints (see Sqlite::CheckpointAndRestart)
    sqlite3_stmt* _insert = nullptr;
    sqlite3_stmt* _count = nullptr;
    sqlite3_stmt* _trim = nullptr;
    sqlite3_stmt* _read = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _setMark = nullptr;
    sqlite3_stmt* _getMark = nullptr;
    std::string _paramsText;  // kept between inserts
};

// The parameters as the queue keeps them: a JSON object in insertion order, each value
// tagged with its type ({"level_count":{"int32":1}}), so int32 and int64 come back apart.
void EncodeAnalyticsParams(const AnalyticsParams& params, std::string& out);
bool DecodeAnalyticsParams(std::string_view text, AnalyticsParams& out);

}  // namespace Platform
