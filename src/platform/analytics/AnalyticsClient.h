#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Event.h"

namespace Platform {

// A parameter value of an analytics event.
using AnalyticsValue = std::variant<std::string, std::int32_t, std::int64_t, bool>;

// An event's parameters, kept in insertion order (the order is part of what is reported).
class AnalyticsParams {
public:
    using Item = std::pair<std::string, AnalyticsValue>;

    // Setting a key that is already there replaces its value and keeps its place.
    AnalyticsParams& Set(std::string_view key, AnalyticsValue value);
    AnalyticsParams& Set(std::string_view key, const char* text) { return Set(key, AnalyticsValue(std::string(text))); }
    const AnalyticsValue* Find(std::string_view key) const;

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    bool operator==(const AnalyticsParams&) const = default;

private:
    std::vector<Item> _items;
};

// A value as a script or a log shows it: text as it is, integers in decimal, true/false.
std::string ToText(const AnalyticsValue& value);

struct AnalyticsEvent {
    std::string id;    // unique across devices and runs: collectors drop duplicates by it
    std::string time;  // UTC, ISO 8601 with milliseconds
    std::string name;
    AnalyticsParams params;
};

// The analytics client. ReportEvent writes the event into a durable queue (SQLite,
// analytics.db in the data dir) before it returns; delivery to the configured sink runs on a
// worker thread (or from the frame loop, see Config::delivery), in order and in batches, and removes events only once the sink accepted
// them. Main thread only, except for the worker it owns.
class AnalyticsClient {
public:
    struct Config {
        static constexpr int kMaxBatchSize = 1000;  // the largest batchSize the settings allow
        enum class Sink { File, Http } sink = Sink::File;
        std::filesystem::path dataDir;
        std::string file = "analytics.jsonl";  // a plain file name inside dataDir
        std::string url;                       // the HTTP sink's endpoint; never logged
        int batchSize = 50;
        int maxQueued = 10000;           // the oldest go first beyond this
        double firstRetrySeconds = 2;    // doubled after each failed delivery ...
        double maxRetrySeconds = 300;    // ... up to this
        double httpTimeoutSeconds = 10;
        // Thread: a worker of its own delivers. Frames: Pump, called once a frame, does (a
        // page has no threads), never waiting for the sink.
        enum class Delivery { Thread, Frames };
#if defined(__EMSCRIPTEN__)
        Delivery delivery = Delivery::Frames;
#else
        Delivery delivery = Delivery::Thread;
#endif
    };

    AnalyticsClient() = delete;

    // Reads the "analytics.*" publisher settings. False with a message naming the field.
    static bool ConfigFromSettings(const std::filesystem::path& dataDir, Config& out, std::string& error);

    // Opens the queue and starts the worker. A damaged queue file is set aside and a fresh
    // one started. False (with a log line) if no queue could be opened: events are then
    // still seen by observers but not kept.
    static bool Open(const Config& config);
    // One last delivery attempt (bounded by the HTTP timeout), then stops the worker.
    // Whatever was not delivered stays queued for the next run.
    static void Close();
    static bool IsOpen();

    // Queues one event; it is durable when this returns.
    static void ReportEvent(std::string_view name, const AnalyticsParams& params);
    // The same, and sets a mark in the queue's file in the same transaction, so a process
    // killed at any moment leaves both or neither. False when neither was kept.
    static bool ReportEventWithMark(std::string_view name, const AnalyticsParams& params, std::string_view markKey,
                                    std::string_view markValue);
    // The value of a mark set with an event (kept across runs; empty when none or no queue).
    static std::optional<std::string> Mark(std::string_view key);
    // Asks the worker to deliver what is queued now (it still honours a retry delay).
    static void SendBufferedEvents();

    // One step of frame delivery (the engine calls it each frame); nothing with a thread.
    static void Pump();

    // How many times SendBufferedEvents was called in this process (tests).
    static std::uint64_t FlushRequests();

    // Every reported event, on the main thread, in order (scripts and tests watch this).
    static Event<const AnalyticsEvent&>& Reported();

    // Events waiting in the queue, oldest first (tests, tools).
    static std::vector<AnalyticsEvent> Queued();
    // Asks for a delivery as SendBufferedEvents does, then blocks until the queue is empty or
    // `seconds` have passed (tests, shutdown of tools). True when it emptied.
    static bool WaitUntilDelivered(double seconds);

private:
    static bool Report(std::string_view name, const AnalyticsParams& params, std::string_view markKey,
                       std::string_view markValue);
};

}  // namespace Platform
