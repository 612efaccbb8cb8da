/*
 * Shared helpers for the analytics tests: a fixture with its own data directory and captured log,
 * and a small HTTP server on the loopback address. A test opens the client with FileConfig or
 * HttpConfig, reports events, and then reads them back with Delivered from the file or with
 * Accepted from the collector. The collector and the log sink are also used from other threads, so
 * a mutex guards what they record.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "platform/Log.h"
#include "platform/analytics/AnalyticsClient.h"

namespace AnalyticsTesting {

// An event's parameters that tell events apart: {"n": n}.
inline Platform::AnalyticsParams Count(int n) { return Platform::AnalyticsParams().Set("n", n); }

// A loopback port nobody listens on.
inline int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    // The port stays zero, so bind picks a free one and getsockname tells which. The socket never
    // listens and is closed, so a connection to that port is refused.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// An HTTP collector on 127.0.0.1 with a thread of its own. It answers the statuses it was
// given in turn, the last one for every request after them, and keeps what it was sent.
class TinyCollector {
public:
    struct Request {
        std::string requestLine;
        std::string contentType;
        std::string body;
        // The status it was answered with, filled in from the policy's reply; 0 means the
        // connection was closed without an answer.
        int status = 0;
        std::chrono::steady_clock::time_point at;  // when it arrived
    };
    // How one request is answered: a status (0 hangs up without one), after a delay.
    struct Reply {
        int status = 200;
        std::string headers;  // extra header lines, each ending in \r\n
        double delaySeconds = 0;
    };
    // Called with the request and the number of requests before it.
    using Policy = std::function<Reply(const Request&, std::size_t)>;

    explicit TinyCollector(std::vector<int> statuses)
        : TinyCollector(Policy([statuses = std::move(statuses)](const Request&, std::size_t n) {
              // With {503, 503, 200}, requests 0 and 1 get 503, and request 2 and all later ones
              // get 200, because the index stops at the last entry. An empty list answers 200.
              return Reply{statuses.empty() ? 200 : statuses[std::min(n, statuses.size() - 1)], {}, 0};
          })) {}

    explicit TinyCollector(Policy policy) : _policy(std::move(policy)) {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        socklen_t len = sizeof addr;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        // Listening starts before the thread does, so a client can connect as soon as the
        // constructor returns; the kernel holds the connection until Serve accepts it.
        EXPECT_EQ(::listen(_listen, 8), 0);
        _thread = std::thread([this] { Serve(); });
    }
    ~TinyCollector() {
        // The order matters: Serve sees the flag after its 20 ms poll at the latest, or once the
        // request in hand is done, and only after the join is the socket it polls closed.
        _stop = true;
        _thread.join();
        ::close(_listen);
    }
    TinyCollector(const TinyCollector&) = delete;
    TinyCollector& operator=(const TinyCollector&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    std::vector<Request> requests() const {
        // Returns a copy, so callers can go through it without the lock while the thread adds
        // more.
        std::lock_guard lock(_mutex);
        return _requests;
    }

    // The events of every batch it accepted, in arrival order.
    std::vector<nlohmann::ordered_json> Accepted() const {
        std::vector<nlohmann::ordered_json> out;
        for (const Request& r : requests()) {
            if (r.status < 200 || r.status >= 300) continue;
            const auto batch = nlohmann::ordered_json::parse(r.body);
            for (const auto& e : batch["events"]) out.push_back(e);
        }
        return out;
    }

private:
    // Handles one connection at a time and one request on each. The short poll timeout lets the
    // loop look at _stop again when nobody connects.
    void Serve() {
        while (!_stop) {
            pollfd p{_listen, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept(_listen, nullptr, nullptr);
            if (fd < 0) continue;
            Answer(fd);
            ::close(fd);
        }
    }

    // Appends whatever has arrived, up to 4096 bytes. False means 10 seconds of silence, a closed
    // connection or an error, and Answer then drops the request unrecorded.
    static bool ReadMore(int fd, std::string& into) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 10'000) <= 0) return false;
        char buf[4096];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) return false;
        into.append(buf, static_cast<std::size_t>(n));
        return true;
    }

    // `name` must be given in lower case. The search runs on a lowered copy, but the value is cut
    // from the original at the same offset, so it keeps its case.
    static std::string Header(const std::string& head, std::string name) {
        std::string lower = head;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        auto at = lower.find("\r\n" + name + ":");
        if (at == std::string::npos) return {};
        // Skips the line break, the name and the colon: 2 + 12 + 1 = 15 characters for
        // content-type.
        at += name.size() + 3;
        // The last header has no line break after it, since the head was cut there; end is then
        // npos and substr runs to the end of the text.
        const auto end = head.find("\r\n", at);
        std::string value = head.substr(at, end - at);
        value.erase(0, value.find_first_not_of(' '));
        return value;
    }

    void Answer(int fd) {
        std::string data;
        while (data.find("\r\n\r\n") == std::string::npos)
            if (!ReadMore(fd, data)) return;
        const auto headEnd = data.find("\r\n\r\n");
        const std::string head = data.substr(0, headEnd);
        const std::string length = Header(head, "content-length");
        const std::size_t want = length.empty() ? 0 : std::stoul(length);
        // The reads that found the end of the head may already have brought part of the body, so
        // only the rest is read below.
        std::string body = data.substr(headEnd + 4);
        while (body.size() < want)
            if (!ReadMore(fd, body)) return;
        Request r{head.substr(0, head.find("\r\n")), Header(head, "content-type"), body, 0,
                  std::chrono::steady_clock::now()};
        Reply answer;
        {
            // Held over both the policy and the push, so the count passed is exactly the number of
            // requests before this one. A policy must not call requests() or Accepted(), which
            // take the same mutex. The request is stored before the reply goes out, so a client
            // that has its answer is already on record.
            std::lock_guard lock(_mutex);
            answer = _policy(r, _requests.size());
            r.status = answer.status;
            _requests.push_back(r);
        }
        // Waits after the lock is released, so a test can read the requests while the reply is
        // held back.
        if (answer.delaySeconds > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(answer.delaySeconds));
        if (answer.status == 0) return;  // hung up
        const std::string reply = "HTTP/1.1 " + std::to_string(r.status) + " Status\r\n" + answer.headers +
                                  "Content-Length: 0\r\nConnection: close\r\n\r\n";
        // MSG_NOSIGNAL: a client that has already gone away gives an error here instead of a
        // SIGPIPE that would end the test process.
        [[maybe_unused]] const ssize_t sent = ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    Policy _policy;
    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    std::thread _thread;
};

inline std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> out;
    // A file that does not exist reads as no lines, so Delivered is simply empty before the first
    // delivery.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// What the file sink wrote to analytics.jsonl in `dataDir`.
inline std::vector<nlohmann::ordered_json> Delivered(const std::filesystem::path& dataDir) {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& line : Lines(dataDir / "analytics.jsonl")) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
}

// A data dir of its own and the log's lines (the worker writes some, from its thread).
class AnalyticsTest : public ::testing::Test {
protected:
    using Client = Platform::AnalyticsClient;
    using Config = Platform::AnalyticsClient::Config;

    void SetUp() override {
        Platform::Log::ResetForTests();
        Platform::Log::SetEcho(false);
        Platform::Log::SetSink([this](std::string_view line) {
            std::lock_guard lock(_logMutex);
            _log.emplace_back(line);
        });
    }
    void TearDown() override {
        // The client is closed first, while the sink may still be called; the sink captures this
        // fixture, so it must be taken out before the fixture is destroyed.
        Client::Close();
        Platform::Log::ResetForTests();
    }

    // Tiny retry delays: a test waits for the outcome, never for a guessed time.
    Config FileConfig(const std::filesystem::path& dataDir) const {
        Config c;
        c.dataDir = dataDir;
        c.firstRetrySeconds = 0.01;
        c.maxRetrySeconds = 0.05;
        c.httpTimeoutSeconds = 10;
        return c;
    }
    Config FileConfig() const { return FileConfig(dir.path()); }
    Config HttpConfig(const std::string& url) const {
        Config c = FileConfig();
        c.sink = Config::Sink::Http;
        c.url = url;
        return c;
    }

    std::vector<std::string> Logged(std::string_view part) const {
        std::lock_guard lock(_logMutex);
        std::vector<std::string> out;
        for (const auto& line : _log)
            if (line.find(part) != std::string::npos) out.push_back(line);
        return out;
    }
    std::vector<std::string> AllLogged() const {
        std::lock_guard lock(_logMutex);
        return _log;
    }

    std::vector<nlohmann::ordered_json> Delivered() const { return AnalyticsTesting::Delivered(dir.path()); }

    TestSupport::TempDir dir;

private:
    mutable std::mutex _logMutex;
    std::vector<std::string> _log;
};

}  // namespace AnalyticsTesting
