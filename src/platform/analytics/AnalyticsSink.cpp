#include "platform/analytics/AnalyticsSink.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <nlohmann/json.hpp>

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

class FileSink final : public AnalyticsSink {
public:
    explicit FileSink(std::filesystem::path file) : _file(std::move(file)) {}

    SendResult Send(const std::vector<AnalyticsEvent>& events, Clock::time_point) override {
        std::string text;
        for (const auto& e : events) text += Dump(EventJson(e)) + '\n';
        const int fd = ::open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return Failed(_file.filename().string() + ": " + std::strerror(errno));
        struct stat before {};
        const bool sized = ::fstat(fd, &before) == 0;
        std::size_t written = 0;
        int error = 0;
        while (written < text.size()) {
            const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error = n < 0 ? errno : EIO;
                break;
            }
            written += static_cast<std::size_t>(n);
        }
        if (error == 0 && ::fsync(fd) != 0) error = errno;
        // A batch cut short is taken back whole, so the retry does not leave half a line.
        if (error != 0 && sized) {
            [[maybe_unused]] const int cut = ::ftruncate(fd, before.st_size);
        }
        ::close(fd);
        if (error != 0) return Failed(_file.filename().string() + ": " + std::strerror(error));
        // A new file's name must reach the disk too.
        if (sized && before.st_size == 0) SyncDirectory();
        return {};
    }

private:
    void SyncDirectory() const {
        const auto dir = _file.has_parent_path() ? _file.parent_path() : std::filesystem::path(".");
        const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return;
        ::fsync(fd);
        ::close(fd);
    }

    std::filesystem::path _file;
};

class HttpSink final : public AnalyticsSink {
public:
    HttpSink(std::string url, const std::atomic<std::int64_t>& abortAt)
        : _url(std::move(url)), _abortAt(abortAt), _curl(curl_easy_init()) {
        _headers = curl_slist_append(_headers, "Content-Type: application/json");
        // No "100 continue" round trip before the body.
        _headers = curl_slist_append(_headers, "Expect:");
    }
    ~HttpSink() override {
        curl_slist_free_all(_headers);
        if (_curl) curl_easy_cleanup(_curl);
    }
    HttpSink(const HttpSink&) = delete;
    HttpSink& operator=(const HttpSink&) = delete;

    SendResult Send(const std::vector<AnalyticsEvent>& events, Clock::time_point deadline) override {
        if (!_curl || !_headers) return Failed("no HTTP client");
        Json list = Json::array();
        for (const auto& e : events) list.push_back(EventJson(e));
        const std::string body = Dump(Json{{"events", std::move(list)}});
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        const long timeoutMs = static_cast<long>(std::max<long long>(1, left));

        curl_easy_reset(_curl);
        curl_easy_setopt(_curl, CURLOPT_URL, _url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
        curl_easy_setopt(_curl, CURLOPT_PROTOCOLS_STR, "http,https");
#endif
        curl_easy_setopt(_curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_curl, CURLOPT_POST, 1L);
        curl_easy_setopt(_curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(_curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(_curl, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_curl, CURLOPT_USERAGENT, "Pipit");
        curl_easy_setopt(_curl, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(_curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        curl_easy_setopt(_curl, CURLOPT_WRITEFUNCTION, &Discard);
        curl_easy_setopt(_curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(_curl, CURLOPT_XFERINFOFUNCTION, &Progress);
        curl_easy_setopt(_curl, CURLOPT_XFERINFODATA, this);

        const CURLcode rc = curl_easy_perform(_curl);
        // curl's own words only: its error buffer would name the host.
        if (rc != CURLE_OK) return Failed(curl_easy_strerror(rc));
        long status = 0;
        curl_easy_getinfo(_curl, CURLINFO_RESPONSE_CODE, &status);
        const int code = static_cast<int>(status);
        if (code >= 200 && code < 300) return {SendResult::Kind::Accepted, code, {}};
        const std::string reason = "HTTP " + std::to_string(code);
        if (code >= 400 && code < 500 && code != 408 && code != 429) return {SendResult::Kind::Refused, code, reason};
        return Failed(reason, code);
    }

private:
    static std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

    static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
        return now >= static_cast<HttpSink*>(self)->_abortAt.load() ? 1 : 0;
    }

    std::string _url;
    const std::atomic<std::int64_t>& _abortAt;
    CURL* _curl = nullptr;
    curl_slist* _headers = nullptr;
};

}  // namespace

std::unique_ptr<AnalyticsSink> MakeFileSink(std::filesystem::path file) {
    return std::make_unique<FileSink>(std::move(file));
}

std::unique_ptr<AnalyticsSink> MakeHttpSink(std::string url, const std::atomic<std::int64_t>& abortAt) {
    return std::make_unique<HttpSink>(std::move(url), abortAt);
}

void InitHttpOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace Platform
