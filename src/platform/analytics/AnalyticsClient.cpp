#include "platform/analytics/AnalyticsClient.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>

#include "platform/BrowserStorage.h"
#include "platform/FaultPoint.h"
#include "platform/Log.h"
#include "platform/PublisherSettings.h"
#include "platform/analytics/AnalyticsQueue.h"
#include "platform/analytics/AnalyticsSink.h"

namespace Platform {

AnalyticsParams& AnalyticsParams::Set(std::string_view key, AnalyticsValue value) {
    auto it = std::find_if(_items.begin(), _items.end(), [&](const Item& i) { return i.first == key; });
    if (it != _items.end()) {
        it->second = std::move(value);
    } else {
        if (_items.empty()) _items.reserve(8);  // events carry up to five: one block, not four
        _items.emplace_back(std::string(key), std::move(value));
    }
    return *this;
}

const AnalyticsValue* AnalyticsParams::Find(std::string_view key) const {
    auto it = std::find_if(_items.begin(), _items.end(), [&](const Item& i) { return i.first == key; });
    return it == _items.end() ? nullptr : &it->second;
}

std::string ToText(const AnalyticsValue& value) {
    struct V {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
    };
    return std::visit(V{}, value);
}

namespace {

using Clock = std::chrono::steady_clock;

Clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

std::int64_t Nanoseconds(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// Event ids: random, from a generator of their own. The game's Random is seeded for
// repeatable play, so it would hand out the same ids run after run.
class EventIds {
public:
    void Seed() {
        try {
            std::random_device device;
            std::array<std::uint32_t, 8> words{};
            for (auto& w : words) w = device();
            std::seed_seq seq(words.begin(), words.end());
            _engine.seed(seq);
        } catch (const std::exception&) {
            const auto now = static_cast<std::uint64_t>(Nanoseconds(Clock::now()));
            std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                              static_cast<std::uint32_t>(::getpid())};
            _engine.seed(seq);
        }
        _seeded = true;
    }

    // A version 4 UUID in its text form.
    std::string Next() {
        if (!_seeded) Seed();
        std::uint64_t hi = _engine(), lo = _engine();
        hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
        lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
        char text[37];
        std::snprintf(text, sizeof text, "%08llx-%04llx-%04llx-%04llx-%012llx",
                      static_cast<unsigned long long>(hi >> 32), static_cast<unsigned long long>((hi >> 16) & 0xFFFF),
                      static_cast<unsigned long long>(hi & 0xFFFF), static_cast<unsigned long long>(lo >> 48),
                      static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
        return text;
    }

private:
    std::mt19937_64 _engine;
    bool _seeded = false;
};

std::string UtcNow() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000 - (ms % 1000 < 0 ? 1 : 0));
    const int milli = static_cast<int>((ms % 1000 + 1000) % 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char date[24];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &tm);
    char text[32];
    std::snprintf(text, sizeof text, "%s.%03dZ", date, milli);
    return text;
}

// What the main thread and the worker share.
struct Shared {
    std::mutex mutex;
    std::condition_variable wake;       // the worker waits on it
    std::condition_variable delivered;  // WaitUntilDelivered waits on it
    bool stop = false;
    bool requested = false;
    std::atomic<std::int64_t> queued{0};
    std::atomic<std::int64_t> abortAt{std::numeric_limits<std::int64_t>::max()};

    void Request() {
        {
            std::lock_guard lock(mutex);
            requested = true;
        }
        wake.notify_one();
    }
    void Removed(std::int64_t n) {
        {
            std::lock_guard lock(mutex);
            queued -= n;
        }
        delivered.notify_all();
    }
};

// Delivery: takes the queue's events in order, in batches, to the sink, and deletes them
// once it took them. Holds no transaction while a batch is out.
class Worker {
public:
    Worker(const AnalyticsClient::Config& config, Shared& shared, std::unique_ptr<AnalyticsSink> sink)
        : _config(config), _shared(shared), _sink(std::move(sink)) {}

    AnalyticsQueue& queue() { return _queue; }

    void Run() {
        // A collector that hangs up mid-send must not end the game: the write fails instead.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

        for (;;) {
            {
                std::unique_lock lock(_shared.mutex);
                for (;;) {
                    if (_shared.stop) break;
                    const bool wanted = _shared.requested || _retrying;
                    if (wanted && (!_retrying || Clock::now() >= _retryAt)) break;
                    if (_retrying)
                        _shared.wake.wait_until(lock, _retryAt);
                    else
                        _shared.wake.wait(lock);
                }
                if (_shared.stop) break;
                _shared.requested = false;
            }
            Delivered(Deliver(false));
        }
        // The last attempt, whatever delay was running; Close bounds it.
        Deliver(true);
        _queue.Close();
    }

    // Delivery from the frame loop, where there is no thread: each call starts a batch, or
    // takes the answer to the one out and goes on with the next. Never waits for the sink.
    // False when there was nothing to do (idle, a retry delay, an answer still to come).
    bool Pump() {
        if (_out) {
            std::optional<SendResult> answer = _sink->Poll();
            if (!answer) return false;
            _out = false;
            if (!Answered(*answer)) {
                Delivered(false);
                return true;
            }
        } else {
            std::lock_guard lock(_shared.mutex);
            const bool wanted = _shared.requested || _retrying;
            if (!wanted || (_retrying && Clock::now() < _retryAt)) return false;
            _shared.requested = false;
        }
        switch (StartBatches(Clock::now() + Seconds(_config.httpTimeoutSeconds), nullptr)) {
            case Batch::Out:
                _out = true;
                break;
            case Batch::Empty:
                Delivered(true);
                break;
            case Batch::Failed:
                Delivered(false);
                break;
        }
        return true;
    }

    // Frame delivery's last attempt, whatever delay was running: what the sink answers at
    // once goes (a file); a batch still out (a fetch) stays queued for the next run.
    void Finish() {
        if (!_out) {
            _retrying = false;
            std::lock_guard lock(_shared.mutex);
            _shared.requested = true;
        }
        while (Pump()) {
        }
        _queue.Close();
    }

private:
    enum class Batch { Empty, Failed, Out };

    // After a whole delivery: a failure waits out a delay that doubles up to its cap.
    void Delivered(bool ok) {
        if (ok) {
            _retrying = false;
            _delay = std::min(_config.firstRetrySeconds, _config.maxRetrySeconds);
        } else {
            // A collector's Retry-After lengthens the wait, never beyond the longest one.
            const double wait = std::min(std::max(_delay, _retryAfter), _config.maxRetrySeconds);
            _retrying = true;
            _retryAt = Clock::now() + Seconds(wait);
            _delay = std::min(std::max(_delay * 2, wait), _config.maxRetrySeconds);
        }
        _queue.Checkpoint(false);
    }

    // Until the queue is empty (true) or something fails (false).
    bool Deliver(bool last) {
        const auto closeDeadline =
            Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(_shared.abortAt.load())));
        for (;;) {
            if (last && Clock::now() >= closeDeadline) return false;
            auto deadline = Clock::now() + Seconds(_config.httpTimeoutSeconds);
            if (last) deadline = std::min(deadline, closeDeadline);
            SendResult answer;
            switch (StartBatches(deadline, &answer)) {
                case Batch::Empty:
                    return true;
                case Batch::Failed:
                    return false;
                case Batch::Out:
                    break;
            }
            if (!Answered(answer)) return false;
        }
    }

    // Removes what was delivered, then reads the next batch and hands it to the sink: sent and
    // answered into `answer` when that is given, else started (the answer comes from Poll).
    // Unreadable events are dropped on the way.
    Batch StartBatches(Clock::time_point deadline, SendResult* answer) {
        for (;;) {
            // Accepted events whose delete failed are never read again in this run.
            if (_deletedThrough < _sentThrough) {
                const std::int64_t n = _queue.DeleteThrough(_sentThrough);
                if (n < 0) {
                    Failing("cannot remove delivered events: " + _queue.error());
                    return Batch::Failed;
                }
                _deletedThrough = _sentThrough;
                _shared.Removed(n);
                BrowserStorage::FlushSoon();
            }
            _rows.clear();
            if (!_queue.Read(_sentThrough, _batchLimit, _rows)) {
                Failing("cannot read the queue: " + _queue.error());
                return Batch::Failed;
            }
            if (_rows.empty()) {
                if (_failing) Log::Write("analytics: delivery works again");
                _failing = false;
                return Batch::Empty;
            }
            _events.clear();
            for (auto& row : _rows)
                if (!row.damaged) _events.push_back(std::move(row.event));
            if (const std::size_t damaged = _rows.size() - _events.size(); damaged > 0)
                Log::Write("analytics: dropped " + std::to_string(damaged) + " unreadable queued event(s)");
            _batchThrough = _rows.back().seq;
            if (_events.empty()) {
                _sentThrough = _batchThrough;
                continue;
            }
            if (answer)
                *answer = _sink->Send(_events, deadline);
            else
                _sink->Start(_events, deadline);
            return Batch::Out;
        }
    }

    // The sink's answer to the batch out; false when it failed (the batch stays queued).
    bool Answered(const SendResult& r) {
        _retryAfter = r.retryAfterSeconds;
        if (r.kind == SendResult::Kind::Failed) return Failing(r.reason);
        if (r.kind == SendResult::Kind::Refused && r.status == 413 && _rows.size() > 1) {
            // Too large for the collector: halves from now on, in the same order (the batch
            // stays unsent and is read again in the smaller size).
            _batchLimit = std::max<std::int64_t>(1, static_cast<std::int64_t>(_rows.size()) / 2);
            Log::Write("analytics: the collector found a batch too large (HTTP 413); batches of " +
                       std::to_string(_batchLimit) + " from now on");
            return true;
        }
        FaultPoint::Reach("analytics-before-delete");
        if (r.kind == SendResult::Kind::Refused)
            Log::Write("analytics: the collector refused a batch for good (HTTP " + std::to_string(r.status) +
                       "): dropped " + std::to_string(_events.size()) + " event(s)");
        _sentThrough = _batchThrough;
        return true;
    }

    // The first failure of a run is logged; the events stay queued.
    bool Failing(const std::string& reason) {
        if (!_failing) Log::Write("analytics: delivery failing, events kept for later: " + reason);
        _failing = true;
        return false;
    }

    AnalyticsClient::Config _config;
    Shared& _shared;
    std::unique_ptr<AnalyticsSink> _sink;
    AnalyticsQueue _queue;
    std::int64_t _sentThrough = 0;
    std::int64_t _deletedThrough = 0;
    std::int64_t _batchThrough = 0;  // the last row of the batch out
    std::vector<AnalyticsQueue::Row> _rows;
    std::vector<AnalyticsEvent> _events;
    bool _failing = false;
    bool _retrying = false;  // a failed delivery waits for _retryAt
    bool _out = false;       // frame delivery: a batch is with the sink
    Clock::time_point _retryAt{};
    double _delay = std::min(_config.firstRetrySeconds, _config.maxRetrySeconds);
    std::int64_t _batchLimit = _config.batchSize;  // halved by a collector's 413
    double _retryAfter = 0;                        // of the last answer
};

struct State {
    AnalyticsClient::Config config;
    AnalyticsQueue queue;  // the main thread's connection
    std::unique_ptr<Shared> shared;
    std::thread worker;
    std::unique_ptr<Worker> framed;  // frame delivery: the worker without its thread
    EventIds ids;
    bool insertFailing = false;
    std::int64_t lost = 0;
};

State& S() {
    static State& s = *new State;
    return s;
}

// Deletes the oldest events beyond the cap.
void Trim(State& s) {
    const std::int64_t dropped = s.queue.Trim(s.config.maxQueued);
    if (dropped <= 0) return;
    s.shared->Removed(dropped);
    Log::Write("analytics: queue full, dropped " + std::to_string(dropped) + " oldest event(s)");
}

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

bool AnalyticsClient::ConfigFromSettings(const std::filesystem::path& dataDir, Config& out, std::string& error) {
    using Kind = PublisherSettings::Kind;
    const std::string file =
        PublisherSettings::File().empty() ? std::string("publisher settings") : PublisherSettings::File().string();
    auto fail = [&](const std::string& key, const std::string& what) {
        error = file + ": analytics." + key + ": " + what;
        return false;
    };
    Config c;
    c.dataDir = dataDir;
    const Kind section = PublisherSettings::KindOf("analytics");
    if (section == Kind::Missing) {
        out = c;
        return true;
    }
    if (section != Kind::Object) {
        error = file + ": analytics: expected an object";
        return false;
    }

    auto text = [&](const char* key, std::string& into) {
        const std::string path = std::string("analytics.") + key;
        const Kind kind = PublisherSettings::KindOf(path);
        if (kind == Kind::Missing) return true;
        if (kind != Kind::Text) return fail(key, "expected a text");
        into = PublisherSettings::GetString(path);
        return true;
    };
    std::string sink = "file";
    if (!text("sink", sink)) return false;
    if (sink == "file")
        c.sink = Config::Sink::File;
    else if (sink == "http")
        c.sink = Config::Sink::Http;
    else
        return fail("sink", "unknown sink '" + sink + "' (expected file or http)");
    if (!text("file", c.file)) return false;
    if (!IsPlainFileName(c.file)) return fail("file", "expected a plain file name (no folder, no \"..\")");
    if (!text("url", c.url)) return false;
    // The address may carry a key: no message quotes it.
    if (c.sink == Config::Sink::Http) {
        if (c.url.empty()) return fail("url", "the http sink needs an address");
        if (!c.url.starts_with("http://") && !c.url.starts_with("https://"))
            return fail("url", "expected an http:// or https:// address");
    }

    auto number = [&](const char* key, double& into, double low, double high, bool whole) {
        const std::string path = std::string("analytics.") + key;
        const Kind kind = PublisherSettings::KindOf(path);
        if (kind == Kind::Missing) return true;
        const double v = PublisherSettings::GetDouble(path, std::nan(""));
        char range[96];
        std::snprintf(range, sizeof range, whole ? "expected a whole number from %.0f to %.0f" : "expected a number from %g to %g",
                      low, high);
        if (kind != Kind::Number || !std::isfinite(v) || v < low || v > high || (whole && v != std::floor(v)))
            return fail(key, range);
        into = v;
        return true;
    };
    double batch = c.batchSize, maxQueued = c.maxQueued;
    if (!number("batchSize", batch, 1, Config::kMaxBatchSize, true)) return false;
    if (!number("maxQueued", maxQueued, 1, 1000000, true)) return false;
    c.batchSize = static_cast<int>(batch);
    c.maxQueued = static_cast<int>(maxQueued);
    if (!number("firstRetrySeconds", c.firstRetrySeconds, 0.001, 86400, false)) return false;
    if (!number("maxRetrySeconds", c.maxRetrySeconds, c.firstRetrySeconds, 86400, false)) return false;
    if (!number("httpTimeoutSeconds", c.httpTimeoutSeconds, 0.1, 600, false)) return false;
    out = c;
    return true;
}

bool AnalyticsClient::Open(const Config& config) {
    Close();
    State& s = S();
    s.ids.Seed();  // a forked process must not repeat its parent's ids
    s.config = config;
    s.insertFailing = false;
    s.lost = 0;
    const auto file = config.dataDir / "analytics.db";
    if (!s.queue.Open(file)) return false;

    auto shared = std::make_unique<Shared>();
    if (config.sink == Config::Sink::Http) InitHttpOnce();
    auto sink = config.sink == Config::Sink::Http ? MakeHttpSink(config.url, shared->abortAt)
                                                  : MakeFileSink(config.dataDir / config.file,
                                                                 std::max(config.batchSize, Config::kMaxBatchSize));
    auto worker = std::make_unique<Worker>(config, *shared, std::move(sink));
    std::string error;
    if (!worker->queue().Attach(file, error)) {
        Log::Write("analytics: cannot open " + file.string() + " for delivery: " + error + "; events are not kept");
        s.queue.Close();
        return false;
    }
    s.shared = std::move(shared);
    s.shared->queued = s.queue.Count();
    if (s.shared->queued > config.maxQueued) Trim(s);
    // Whatever an earlier run left goes out now.
    s.shared->requested = s.shared->queued > 0;
    if (config.delivery == Config::Delivery::Frames) {
        s.framed = std::move(worker);
        return true;
    }
    try {
        s.worker = std::thread([w = std::move(worker)] { w->Run(); });
    } catch (const std::system_error& e) {
        Log::Write(std::string("analytics: cannot start delivery: ") + e.what() + "; events are not kept");
        s.shared.reset();
        s.queue.Close();
        return false;
    }
    return true;
}

void AnalyticsClient::Close() {
    State& s = S();
    if (s.shared) {
        {
            std::lock_guard lock(s.shared->mutex);
            s.shared->stop = true;
            s.shared->abortAt = Nanoseconds(Clock::now() + Seconds(s.config.httpTimeoutSeconds));
        }
        s.shared->wake.notify_one();
        if (s.worker.joinable()) s.worker.join();
        if (s.framed) s.framed->Finish();
        s.framed.reset();
        s.shared.reset();
    }
    if (s.lost > 0) Log::Write("analytics: " + std::to_string(s.lost) + " event(s) could not be queued and were lost");
    s.lost = 0;
    s.queue.Checkpoint(true);
    s.queue.Close();
}

bool AnalyticsClient::IsOpen() { return S().queue.isOpen(); }

void AnalyticsClient::ReportEvent(std::string_view name, const AnalyticsParams& params) {
    Report(name, params, {}, {});
}

bool AnalyticsClient::ReportEventWithMark(std::string_view name, const AnalyticsParams& params,
                                          std::string_view markKey, std::string_view markValue) {
    return Report(name, params, markKey, markValue);
}

std::optional<std::string> AnalyticsClient::Mark(std::string_view key) { return S().queue.Mark(key); }

bool AnalyticsClient::Report(std::string_view name, const AnalyticsParams& params, std::string_view markKey,
                             std::string_view markValue) {
    State& s = S();
    AnalyticsEvent e{s.ids.Next(), UtcNow(), std::string(name), params};
    bool kept = false;
    if (s.queue.isOpen()) {
        kept = markKey.empty() ? s.queue.Insert(e) : s.queue.InsertWithMark(e, markKey, markValue);
        if (kept) {
            BrowserStorage::FlushSoon();  // a page's queue is durable once its storage has it
            if (s.insertFailing)
                Log::Write("analytics: queueing works again, " + std::to_string(s.lost) + " event(s) were lost");
            s.insertFailing = false;
            s.lost = 0;
            s.shared->queued += 1;
            if (s.shared->queued > s.config.maxQueued) Trim(s);
            if (s.shared->queued >= s.config.batchSize) s.shared->Request();
        } else {
            if (!s.insertFailing) Log::Write("analytics: cannot queue '" + e.name + "': " + s.queue.error());
            s.insertFailing = true;
            ++s.lost;
        }
    }
    Reported().Raise(e);
    return kept;
}
namespace {
std::uint64_t g_flushRequests = 0;  // main thread only
}

void AnalyticsClient::SendBufferedEvents() {
    ++g_flushRequests;
    State& s = S();
    if (s.shared) s.shared->Request();
}

std::uint64_t AnalyticsClient::FlushRequests() { return g_flushRequests; }

void AnalyticsClient::Pump() {
    if (State& s = S(); s.framed) s.framed->Pump();
}

Event<const AnalyticsEvent&>& AnalyticsClient::Reported() {
    static Event<const AnalyticsEvent&> event;
    return event;
}

std::vector<AnalyticsEvent> AnalyticsClient::Queued() {
    std::vector<AnalyticsQueue::Row> rows;
    S().queue.Read(0, -1, rows);
    std::vector<AnalyticsEvent> out;
    for (auto& row : rows)
        if (!row.damaged) out.push_back(std::move(row.event));
    return out;
}

bool AnalyticsClient::WaitUntilDelivered(double seconds) {
    State& s = S();
    if (!s.shared) return true;
    s.shared->Request();
    if (s.framed) {
        const auto until = Clock::now() + Seconds(seconds);
        while (s.shared->queued.load() > 0 && Clock::now() < until)
            if (!s.framed->Pump()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return s.shared->queued.load() <= 0;
    }
    std::unique_lock lock(s.shared->mutex);
    return s.shared->delivered.wait_for(lock, std::chrono::duration<double>(seconds),
                                        [&] { return s.shared->queued.load() <= 0; });
}

}  // namespace Platform
