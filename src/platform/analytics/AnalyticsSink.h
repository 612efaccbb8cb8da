#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/AnalyticsClient.h"

namespace Platform {

struct SendResult {
    enum class Kind {
        Accepted,
        Failed,   // try again later: the events stay queued
        Refused,  // the collector will never take this batch
    } kind = Kind::Accepted;
    int status = 0;      // the HTTP status, when there was one
    std::string reason;  // for the log: never holds the address
    double retryAfterSeconds = 0;  // the collector's Retry-After, when it gave one
};

// Where delivered events go. Runs on the worker thread only.
class AnalyticsSink {
public:
    using Clock = std::chrono::steady_clock;
    virtual ~AnalyticsSink() = default;
    // One batch, in order; gives up at `deadline`.
    virtual SendResult Send(const std::vector<AnalyticsEvent>& events, Clock::time_point deadline) = 0;
    // Frame delivery: Start hands a batch over without waiting, Poll gives its answer once
    // it is in (nothing until then). A sink that answers at once sends in Start.
    virtual void Start(const std::vector<AnalyticsEvent>& events, Clock::time_point deadline) {
        _answer = Send(events, deadline);
    }
    virtual std::optional<SendResult> Poll() { return std::exchange(_answer, std::nullopt); }

protected:
    std::optional<SendResult> _answer;
};

// JSON lines appended to `file`, flushed to the disk before Send returns. Each event once:
// an event still queued that one of the last `recentLines` lines already holds (a run was
// killed before the queue let it go) is not written again. `recentLines` must cover the
// largest batch any run may have sent.
std::unique_ptr<AnalyticsSink> MakeFileSink(std::filesystem::path file, std::size_t recentLines);

// A POST of {"events":[...]} to `url`. A transfer still running when the clock passes
// `abortAt` (nanoseconds of the steady clock, set by Close) is cut off.
std::unique_ptr<AnalyticsSink> MakeHttpSink(std::string url, const std::atomic<std::int64_t>& abortAt);

// Once, on the main thread, before any worker runs.
void InitHttpOnce();

}  // namespace Platform
