#include "platform/analytics/AnalyticsSink.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/fetch.h>
#else
#include <curl/curl.h>
#include <dlfcn.h>
#endif
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_set>

#include "platform/FaultPoint.h"
#include "platform/Log.h"

namespace Platform {

namespace {

using Json = nlohmann::ordered_json;

Json EventJson(const AnalyticsEvent& e) {
    Json params = Json::object();
    for (const auto& [key, value] : e.params) std::visit([&params, &k = key](const auto& v) { params[k] = v; }, value);
    return {{"id", e.id}, {"time", e.time}, {"event", e.name}, {"params", std::move(params)}};
}

std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

SendResult Failed(std::string reason, int status = 0) { return {SendResult::Kind::Failed, status, std::move(reason)}; }

// A collector's answer: 2xx takes the batch, a client error other than 408 and 429 refuses it
// for good, anything else is tried again later.
SendResult Answer(int code) {
    if (code >= 200 && code < 300) return {SendResult::Kind::Accepted, code, {}};
    const std::string reason = "HTTP " + std::to_string(code);
    if (code >= 400 && code < 500 && code != 408 && code != 429) return {SendResult::Kind::Refused, code, reason};
    return Failed(reason, code);
}

std::string Body(const std::vector<AnalyticsEvent>& events) {
    Json list = Json::array();
    for (const auto& e : events) list.push_back(EventJson(e));
    return Dump(Json{{"events", std::move(list)}});
}

// Each event's id reaches the file once, across kills at any moment: the queue forgets a
// batch only after this took it, so the batch a killed run was writing is sent again. Before
// its first append in a run the sink cuts what an unfinished write left at the end, then
// keeps the ids of the last lines and skips those events when they come again.
class FileSink final : public AnalyticsSink {
public:
    FileSink(std::filesystem::path file, std::size_t recentLines) : _file(std::move(file)), _recentLines(recentLines) {}

    SendResult Send(const std::vector<AnalyticsEvent>& events, Clock::time_point) override {
        const int fd = ::open(_file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return Failed(Name() + ": " + std::strerror(errno));
        if (!_recovered) {
            if (const int error = Recover(fd); error != 0) {
                ::close(fd);
                return Failed(Name() + ": " + std::strerror(error));
            }
            _recovered = true;
        }
        // The events already there come first and in a row: the first new one ends them.
        std::string text;
        std::size_t skipped = 0;
        for (const auto& e : events) {
            if (text.empty() && _held.contains(e.id)) {
                ++skipped;
                continue;
            }
            text += Dump(EventJson(e)) + '\n';
        }
        if (skipped > 0)
            Log::Write("analytics: " + Name() + " already held " + std::to_string(skipped) +
                       " event(s) of an interrupted delivery; not written again");
        if (text.empty()) {
            ::close(fd);
            return {};
        }
        struct stat before {};
        const bool sized = ::fstat(fd, &before) == 0;
        if (FaultPoint::Due("analytics-sink-mid-write")) {
            std::size_t half = text.size() / 2;
            if (text[half - 1] == '\n') ++half;  // inside a line, not between two
            WriteAll(fd, std::string_view(text).substr(0, half));
            FaultPoint::Kill();
        }
        int error = WriteAll(fd, text);
        FaultPoint::Reach("analytics-sink-before-fsync");
        if (error == 0 && ::fsync(fd) != 0) error = errno;
        // A batch cut short is taken back whole, so the retry does not leave half a line.
        if (error != 0 && sized) {
            [[maybe_unused]] const int cut = ::ftruncate(fd, before.st_size);
        }
        ::close(fd);
        if (error != 0) return Failed(Name() + ": " + std::strerror(error));
        _held.clear();
        // A new file's name must reach the disk too.
        if (sized && before.st_size == 0) SyncDirectory();
        return {};
    }

private:
    std::string Name() const { return _file.filename().string(); }

    static int WriteAll(int fd, std::string_view text) {
        std::size_t written = 0;
        while (written < text.size()) {
            const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return n < 0 ? errno : EIO;
            written += static_cast<std::size_t>(n);
        }
        return 0;
    }

    static bool IdOf(std::string_view line, std::string& id) {
        const Json j = Json::parse(line, nullptr, false);
        if (!j.is_object()) return false;
        const auto it = j.find("id");
        if (it == j.end() || !it->is_string()) return false;
        id = it->get<std::string>();
        return true;
    }

    // Reads the file's end back, never more than the last `_recentLines` lines and the
    // block they start in. A last line without its newline, or one that does not parse, is
    // what a killed write leaves: it is cut, as are broken lines before it. 0 or an errno.
    int Recover(int fd) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) return errno;
        constexpr off_t kBlock = 64 * 1024;
        std::vector<std::string> blocks;  // from the end backwards
        off_t start = st.st_size;
        std::size_t newlines = 0;
        while (start > 0 && newlines <= _recentLines + 1) {
            const off_t n = std::min(kBlock, start);
            start -= n;
            std::string block(static_cast<std::size_t>(n), '\0');
            std::size_t got = 0;
            while (got < block.size()) {
                const ssize_t r = ::pread(fd, block.data() + got, block.size() - got, start + static_cast<off_t>(got));
                if (r < 0 && errno == EINTR) continue;
                if (r < 0) return errno;
                if (r == 0) return EIO;  // shrunk while read
                got += static_cast<std::size_t>(r);
            }
            newlines += static_cast<std::size_t>(std::count(block.begin(), block.end(), '\n'));
            blocks.push_back(std::move(block));
        }
        std::string tail;
        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) tail += *it;

        // `good`: where the sound part of `tail` ends.
        const std::size_t lastNewline = tail.rfind('\n');
        std::size_t good = lastNewline == std::string::npos ? 0 : lastNewline + 1;
        bool trailing = true;
        std::size_t seen = 0;
        std::string id;
        for (std::size_t end = good; end > 0 && seen < _recentLines;) {
            const std::size_t newline = end - 1;
            const std::size_t before = newline == 0 ? std::string::npos : tail.rfind('\n', newline - 1);
            if (before == std::string::npos && start > 0) break;  // may begin in an earlier block
            const std::size_t begin = before == std::string::npos ? 0 : before + 1;
            const bool ok = IdOf(std::string_view(tail).substr(begin, newline - begin), id);
            if (!ok && trailing) {
                good = begin;
            } else {
                trailing = false;
                ++seen;
                if (ok) _held.insert(id);
            }
            end = begin;
        }
        const off_t keep = start + static_cast<off_t>(good);
        if (keep < st.st_size) {
            if (::ftruncate(fd, keep) != 0 || ::fsync(fd) != 0) {
                _held.clear();
                return errno;
            }
            Log::Write("analytics: " + Name() + ": cut " + std::to_string(st.st_size - keep) +
                       " byte(s) of an unfinished write from its end");
        }
        return 0;
    }

    void SyncDirectory() const {
        const auto dir = _file.has_parent_path() ? _file.parent_path() : std::filesystem::path(".");
        const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return;
        ::fsync(fd);
        ::close(fd);
    }

    std::filesystem::path _file;
    std::size_t _recentLines;
    bool _recovered = false;
    std::unordered_set<std::string> _held;  // ids of the last lines, until a new event comes
};

#if defined(__EMSCRIPTEN__)

// The browser's fetch: the page never waits for it, so it is only started (frame delivery).
// The collector must allow the page's origin (CORS), or every send fails.
class HttpSink final : public AnalyticsSink {
public:
    HttpSink(std::string url, const std::atomic<std::int64_t>&) : _url(std::move(url)) {}
    ~HttpSink() override {
        if (_fetch) {
            _fetch->userData = nullptr;
            emscripten_fetch_close(_fetch);
        }
    }
    HttpSink(const HttpSink&) = delete;
    HttpSink& operator=(const HttpSink&) = delete;

    SendResult Send(const std::vector<AnalyticsEvent>&, Clock::time_point) override {
        return Failed("a page sends from the frame loop only");
    }

    void Start(const std::vector<AnalyticsEvent>& events, Clock::time_point deadline) override {
        _answer.reset();
        _body = Body(events);
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "POST");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        static const char* const headers[] = {"Content-Type", "application/json", nullptr};
        attr.requestHeaders = headers;
        attr.requestData = _body.data();
        attr.requestDataSize = _body.size();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        attr.timeoutMSecs = static_cast<unsigned long>(std::max<long long>(1, left));
        attr.userData = this;
        attr.onsuccess = &Done;
        attr.onerror = &Done;
        _fetch = emscripten_fetch(&attr, _url.c_str());
        if (!_fetch) _answer = Failed("the browser refused the request");
    }

private:
    static void Done(emscripten_fetch_t* fetch) {
        auto* self = static_cast<HttpSink*>(fetch->userData);
        if (self) {
            // Status 0: no answer at all (offline, a timeout, or a collector that does not allow
            // this page's origin); the browser tells the page nothing more.
            self->_answer = fetch->status == 0 ? Failed("no answer from the collector (offline, timed out or not allowed)")
                                               : Answer(fetch->status);
            self->_fetch = nullptr;
        }
        emscripten_fetch_close(fetch);
    }

    std::string _url;
    std::string _body;  // the fetch reads it until it is done
    emscripten_fetch_t* _fetch = nullptr;
};

void InitHttp() {}

#else

// libcurl is opened on first use: only the http sink needs it, and linking it would load
// its TLS, LDAP, SSH ... libraries into every start of the game.
struct CurlApi {
    CURLcode (*globalInit)(long);
    CURL* (*init)();
    void (*cleanup)(CURL*);
    void (*reset)(CURL*);
    CURLcode (*setopt)(CURL*, CURLoption, ...);
    CURLcode (*perform)(CURL*);
    CURLcode (*getinfo)(CURL*, CURLINFO, ...);
    const char* (*strerror)(CURLcode);
    curl_slist* (*slistAppend)(curl_slist*, const char*);
    void (*slistFreeAll)(curl_slist*);
};

template <class F>
bool Bind(void* lib, const char* name, F& out) {
    out = reinterpret_cast<F>(::dlsym(lib, name));
    return out != nullptr;
}

// Null when no libcurl can be opened; then the http sink fails its deliveries and the events wait.
const CurlApi* Curl() {
    static const CurlApi* api = [] () -> const CurlApi* {
        void* lib = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            Log::Write("analytics: libcurl.so.4 cannot be opened; the http sink cannot deliver");
            return nullptr;
        }
        static CurlApi a{};
        if (!Bind(lib, "curl_global_init", a.globalInit) || !Bind(lib, "curl_easy_init", a.init) ||
            !Bind(lib, "curl_easy_cleanup", a.cleanup) || !Bind(lib, "curl_easy_reset", a.reset) ||
            !Bind(lib, "curl_easy_setopt", a.setopt) || !Bind(lib, "curl_easy_perform", a.perform) ||
            !Bind(lib, "curl_easy_getinfo", a.getinfo) || !Bind(lib, "curl_easy_strerror", a.strerror) ||
            !Bind(lib, "curl_slist_append", a.slistAppend) || !Bind(lib, "curl_slist_free_all", a.slistFreeAll)) {
            Log::Write("analytics: libcurl.so.4 lacks a function the http sink needs; it cannot deliver");
            return nullptr;
        }
        a.globalInit(CURL_GLOBAL_DEFAULT);
        return &a;
    }();
    return api;
}

void InitHttp() { Curl(); }

class HttpSink final : public AnalyticsSink {
public:
    HttpSink(std::string url, const std::atomic<std::int64_t>& abortAt)
        : _url(std::move(url)), _abortAt(abortAt), _api(Curl()) {
        if (!_api) return;
        _curl = _api->init();
        _headers = _api->slistAppend(_headers, "Content-Type: application/json");
        // No "100 continue" round trip before the body.
        _headers = _api->slistAppend(_headers, "Expect:");
    }
    ~HttpSink() override {
        if (!_api) return;
        _api->slistFreeAll(_headers);
        if (_curl) _api->cleanup(_curl);
    }
    HttpSink(const HttpSink&) = delete;
    HttpSink& operator=(const HttpSink&) = delete;

    SendResult Send(const std::vector<AnalyticsEvent>& events, Clock::time_point deadline) override {
        if (!_curl || !_headers) return Failed("no HTTP client");
        const std::string body = Body(events);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        const long timeoutMs = static_cast<long>(std::max<long long>(1, left));

        _api->reset(_curl);
        _api->setopt(_curl, CURLOPT_URL, _url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
        _api->setopt(_curl, CURLOPT_PROTOCOLS_STR, "http,https");
#endif
        _api->setopt(_curl, CURLOPT_NOSIGNAL, 1L);
        _api->setopt(_curl, CURLOPT_POST, 1L);
        _api->setopt(_curl, CURLOPT_POSTFIELDS, body.c_str());
        _api->setopt(_curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        _api->setopt(_curl, CURLOPT_HTTPHEADER, _headers);
        _api->setopt(_curl, CURLOPT_USERAGENT, "Pipit");
        _api->setopt(_curl, CURLOPT_TIMEOUT_MS, timeoutMs);
        _api->setopt(_curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        _api->setopt(_curl, CURLOPT_WRITEFUNCTION, &Discard);
        _api->setopt(_curl, CURLOPT_NOPROGRESS, 0L);
        _api->setopt(_curl, CURLOPT_XFERINFOFUNCTION, &Progress);
        _api->setopt(_curl, CURLOPT_XFERINFODATA, this);

        const CURLcode rc = _api->perform(_curl);
        // curl's own words only: its error buffer would name the host.
        if (rc != CURLE_OK) return Failed(_api->strerror(rc));
        long status = 0;
        _api->getinfo(_curl, CURLINFO_RESPONSE_CODE, &status);
        SendResult answer = Answer(static_cast<int>(status));
#if LIBCURL_VERSION_NUM >= 0x074200
        curl_off_t retryAfter = 0;
        if (answer.kind == SendResult::Kind::Failed && _api->getinfo(_curl, CURLINFO_RETRY_AFTER, &retryAfter) == CURLE_OK &&
            retryAfter > 0)
            answer.retryAfterSeconds = static_cast<double>(retryAfter);
#endif
        return answer;
    }

private:
    static std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

    static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
        return now >= static_cast<HttpSink*>(self)->_abortAt.load() ? 1 : 0;
    }

    std::string _url;
    const std::atomic<std::int64_t>& _abortAt;
    const CurlApi* _api;
    CURL* _curl = nullptr;
    curl_slist* _headers = nullptr;
};

#endif

}  // namespace

std::unique_ptr<AnalyticsSink> MakeFileSink(std::filesystem::path file, std::size_t recentLines) {
    return std::make_unique<FileSink>(std::move(file), recentLines);
}

std::unique_ptr<AnalyticsSink> MakeHttpSink(std::string url, const std::atomic<std::int64_t>& abortAt) {
    return std::make_unique<HttpSink>(std::move(url), abortAt);
}

void InitHttpOnce() { InitHttp(); }

}  // namespace Platform
