#include "platform/Log.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Platform {

namespace {

// A page's log file is out of sight: its console is where the developer looks.
#if defined(PIPIT_DEBUG) || defined(__EMSCRIPTEN__)
constexpr bool kEchoByDefault = true;
#else
constexpr bool kEchoByDefault = false;
#endif

// Enough for start-up; past it the earliest lines are the ones worth keeping.
constexpr std::size_t kMaxBuffered = 256;
// A log bigger than this at Open is moved to pipit.log.old so it cannot grow forever.
constexpr std::uintmax_t kRotateBytes = 2u * 1024u * 1024u;

struct State {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::vector<std::string> buffered;  // complete lines, newline included
    std::size_t dropped = 0;
    bool echo = kEchoByDefault;
    std::function<void(std::string_view)> sink;
};

// Never destroyed, so a static destructor elsewhere may still log at exit.
State& S() {
    static State& s = *new State;
    return s;
}

std::string Timestamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    if (ms < 0) ms += 1000;
    std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}

// Length of the well-formed UTF-8 sequence at text[i], 0 if there is none (a stray or
// missing continuation byte, an overlong form, a surrogate, past U+10FFFF).
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // bounds of the second byte
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return n;
}

// One entry is one line of text a terminal shows as it is: each line break ("\n", "\r" or
// "\r\n") becomes a single space, and bytes that are not UTF-8 or are control characters
// other than the tab are written as \xNN.
std::string OneLine(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r' || c == '\n') {
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            out += ' ';
            continue;
        }
        const std::size_t n = Utf8Length(text, i);
        if (n == 0 || (n == 1 && ((u < 0x20 && c != '\t') || u == 0x7F))) {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
            ++i;
            continue;
        }
        out.append(text, i, n);
        i += n;
    }
    return out;
}

void PutLine(std::FILE* f, const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), f);
    std::fflush(f);
}

}  // namespace

void Log::Open(const std::filesystem::path& dataDir) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    const auto path = dataDir / "pipit.log";
    auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > kRotateBytes) {
        auto old = path;
        old += ".old";
        std::filesystem::rename(path, old, ec);
    }
    s.file = std::fopen(path.c_str(), "a");
    if (!s.file) {
        std::fprintf(stderr, "log: cannot open %s\n", path.c_str());
        return;
    }
    for (const auto& line : s.buffered) std::fwrite(line.data(), 1, line.size(), s.file);
    if (s.dropped > 0) {
        std::string note = Timestamp() + "\tlog: " + std::to_string(s.dropped) +
                           " lines written before the log was opened were dropped\n";
        std::fwrite(note.data(), 1, note.size(), s.file);
    }
    std::fflush(s.file);
    s.buffered.clear();
    s.buffered.shrink_to_fit();
    s.dropped = 0;
}

void Log::Close() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
}

bool Log::IsOpen() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.file != nullptr;
}

void Log::Write(std::string_view text) {
    const std::string body = OneLine(text);
    std::string line = Timestamp();
    line += '\t';
    line += body;
    line += '\n';

    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.file) {
        PutLine(s.file, line);
    } else if (s.buffered.size() < kMaxBuffered) {
        s.buffered.push_back(line);
    } else {
        ++s.dropped;
    }
    if (s.echo) PutLine(stderr, line);
    if (s.sink) s.sink(body);
}

void Log::Debug(std::string_view text) {
    const std::string body = "debug: " + OneLine(text);
    State& s = S();
    std::lock_guard lock(s.mutex);
#ifdef PIPIT_DEBUG
    if (s.echo) PutLine(stderr, Timestamp() + "\t" + body + "\n");
#endif
    if (s.sink) s.sink(body);
}

void Log::SetEcho(bool on) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.echo = on;
}

bool Log::IsEchoing() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.echo;
}

void Log::SetSink(std::function<void(std::string_view)> sink) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::ResetForTests() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    s.buffered.clear();
    s.dropped = 0;
    s.echo = kEchoByDefault;
    s.sink = {};
}

}  // namespace Platform
