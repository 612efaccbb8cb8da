/*
 * Drives the process-wide Log against a temporary directory and reads the written file back to see
 * what landed in it. Log is static state, so the fixture resets it around every test and turns
 * echo off. A test usually opens the log, writes, closes it and only then parses the file through
 * ReadLog and Texts. The sink and a captured stderr are the other two places where entries are
 * observed.
 */
#include "platform/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"

namespace fs = std::filesystem;
using Platform::Log;

namespace {

using TestSupport::TempDir;

struct Line {
    std::string stamp;
    std::string text;
};

// Splits the log into entries, failing on any line not of the form "<stamp>\t<text>".
std::vector<Line> ReadLog(const fs::path& file) {
    // The stamp needs exactly three digits of milliseconds and a closing Z. It holds no tab, so
    // the first tab ends it and later tabs belong to the text. A '.' matches neither '\r' nor
    // '\n', so a carriage return left in an entry makes the line malformed.
    static const std::regex kLine(R"((\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)\t(.*))");
    std::ifstream in(file, std::ios::binary);
    std::vector<Line> out;
    std::string raw;
    while (std::getline(in, raw)) {
        std::smatch m;
        if (!std::regex_match(raw, m, kLine)) {
            ADD_FAILURE() << "malformed log line: " << raw;
            continue;
        }
        out.push_back({m[1], m[2]});
    }
    return out;
}

std::vector<std::string> Texts(const std::vector<Line>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.text);
    return out;
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset on both sides of a test, so neither an earlier suite nor this test can leave state
        // in Log for the next one.
        Log::ResetForTests();
        Log::SetEcho(false);
    }
    void TearDown() override { Log::ResetForTests(); }

    fs::path LogFile() const { return dir.path() / "pipit.log"; }

    TempDir dir;
};

// All cases go through one open log and are compared as one ordered list, so an entry that is
// lost, split in two or added shifts the rest and fails.
TEST_F(LogTest, EachEntryIsOneLineOfStampTabAndTheTextAsGiven) {
    // A "\r\n" pair counts as one break and gives one space, while "\n\n" gives two. Control
    // characters other than tab, and bytes that are not valid UTF-8, come out as \xNN, one escape
    // per byte: a three-byte sequence cut after \xE2\x82 gives two. The string with a NUL is built
    // with its length, 6, because a plain literal would end at the NUL.
    const struct {
        std::string written, logged;
    } cases[] = {
        {"plain", "plain"},
        {"tab\tinside", "tab\tinside"},
        {"  spaces kept  ", "  spaces kept  "},
        {"two\nlines", "two lines"},
        {"crlf\r\nend", "crlf end"},
        {"cr\rend", "cr end"},
        {"a\n\nb", "a  b"},
        {"trailing\n", "trailing "},
        {"", ""},
        {"P\xC3\xAFp", "P\xC3\xAFp"},
        {"four bytes \xF0\x9F\x90\xA6 kept", "four bytes \xF0\x9F\x90\xA6 kept"},
        {"latin-1 caf\xE9!", "latin-1 caf\\xE9!"},
        {"stray \x80\xBF continuation", "stray \\x80\\xBF continuation"},
        {"cut short \xE2\x82", "cut short \\xE2\\x82"},
        {"overlong \xC0\xAF slash", "overlong \\xC0\\xAF slash"},
        {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
        {"past the last \xF4\x90\x80\x80", "past the last \\xF4\\x90\\x80\\x80"},
        {std::string("nul\0in", 6), "nul\\x00in"},
        {"escape \x1B[31mred", "escape \\x1B[31mred"},
        {"bell\a del\x7F", "bell\\x07 del\\x7F"},
    };
    Log::Open(dir.path());
    for (const auto& c : cases) Log::Write(c.written);
    Log::Close();

    std::vector<std::string> expected;
    for (const auto& c : cases) expected.push_back(c.logged);
    EXPECT_EQ(Texts(ReadLog(LogFile())), expected);
}

// The sink gets debug text whether or not echo is on, stderr gets it only with PIPIT_DEBUG defined
// and echo on, and the file never gets it.
TEST_F(LogTest, DebugLinesNeverReachTheFile) {
    std::vector<std::string> seen;
    Log::SetSink([&seen](std::string_view text) { seen.emplace_back(text); });
    Log::Open(dir.path());
    ::testing::internal::CaptureStderr();
    // Echo is on for the first Debug only. The pattern below must match the whole capture, so "not
    // echoed" turning up on stderr would fail it too.
    Log::SetEcho(true);
    Log::Debug("for a developer\n\xFF");
    Log::SetEcho(false);
    Log::Debug("not echoed");
    const std::string err = ::testing::internal::GetCapturedStderr();
    Log::Write("kept");
    Log::Close();
    EXPECT_THAT(Texts(ReadLog(LogFile())), ::testing::ElementsAre("kept"));
    EXPECT_THAT(seen, ::testing::ElementsAre("debug: for a developer \\xFF", "debug: not echoed", "kept"));
#ifdef PIPIT_DEBUG
    EXPECT_TRUE(std::regex_match(err, std::regex(R"(\d{4}-\d{2}-\d{2}T[0-9:.]+Z\tdebug: for a developer \\xFF\n)"))) << err;
#else
    EXPECT_EQ(err, "");
#endif
}

TEST_F(LogTest, StampIsUtcNow) {
    // The value is copied before setenv, which may invalidate the pointer getenv gave. After that
    // oldTz serves only to tell an unset TZ from an empty one.
    const char* oldTz = std::getenv("TZ");
    const std::string savedTz = oldTz ? oldTz : "";
    // Five hours ahead of UTC, so a local-time stamp would be far off.
    setenv("TZ", "PIP-5", 1);
    // In a POSIX TZ string the number is what must be added to local time to reach UTC, so -5 lies
    // east of it. tzset makes the C library take up the new value.
    tzset();
    Log::Open(dir.path());
    // The clock the log reads: time() runs on a coarse clock that may still show the last second.
    auto now = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
    // Both bounds are whole seconds, so the stamp can be compared without its milliseconds and
    // still lie between them.
    const std::time_t before = now();
    Log::Write("now");
    const std::time_t after = now();
    Log::Close();
    if (oldTz)
        setenv("TZ", savedTz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    const auto lines = ReadLog(LogFile());
    ASSERT_EQ(lines.size(), 1u);
    std::tm tm{};
    int ms = 0;
    // Seven conversions prove that every field is there; ms is read for that count alone.
    ASSERT_EQ(std::sscanf(lines[0].stamp.c_str(), "%d-%d-%dT%d:%d:%d.%dZ", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                          &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &ms),
              7);
    // std::tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2. timegm reads
    // the fields as UTC, whatever TZ is by now.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    const std::time_t stamped = timegm(&tm);
    EXPECT_GE(stamped, before);
    EXPECT_LE(stamped, after);
}

TEST_F(LogTest, LinesWrittenBeforeOpenLandFirstAndTheFileIsAppended) {
    Log::Write("early one");
    Log::Write("early two");
    // Writing before Open must not create the file; the lines wait in memory.
    EXPECT_FALSE(fs::exists(LogFile()));
    Log::Open(dir.path());
    Log::Write("running");
    Log::Close();
    // A closed log buffers again just as one never opened does, so this line heads the second run.
    Log::Write("between runs");
    Log::Open(dir.path());
    Log::Write("second run");
    Log::Close();
    EXPECT_THAT(Texts(ReadLog(LogFile())),
                ::testing::ElementsAre("early one", "early two", "running", "between runs", "second run"));
}

TEST_F(LogTest, TheBufferBeforeOpenStaysSmallAndKeepsTheEarliestLines) {
    constexpr int kWritten = 5000;
    for (int i = 0; i < kWritten; ++i) Log::Write("line " + std::to_string(i));
    Log::Open(dir.path());
    Log::Close();
    const auto texts = Texts(ReadLog(LogFile()));
    ASSERT_GE(texts.size(), 2u);
    // The exact limit is left open: the kept lines and the closing note together must stay under
    // 1000.
    EXPECT_LT(texts.size(), 1000u);
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) EXPECT_EQ(texts[i], "line " + std::to_string(i));
    // The last entry is a note, not a kept line, and must give the exact number lost. With 100
    // lines kept there are 101 texts, so it has to say 5000 - 100 = "4900 lines".
    EXPECT_THAT(texts.back(), ::testing::HasSubstr(std::to_string(kWritten - (texts.size() - 1)) + " lines"));
    EXPECT_THAT(texts.back(), ::testing::HasSubstr("dropped"));
}

TEST_F(LogTest, SinkReceivesEachEntrysTextUntilRemoved) {
    std::vector<std::string> seen;
    // The sink gets the cleaned text without a stamp, and gets it at the time of the write even
    // while no file is open.
    Log::SetSink([&seen](std::string_view text) { seen.emplace_back(text); });
    Log::Write("before open\nstill one entry");
    Log::Open(dir.path());
    Log::Write("after open");
    Log::SetSink({});
    Log::Write("not seen");
    EXPECT_THAT(seen, ::testing::ElementsAre("before open still one entry", "after open"));
}

TEST_F(LogTest, EchoCopiesEntriesToStderr) {
    Log::Open(dir.path());
    ::testing::internal::CaptureStderr();
    Log::SetEcho(true);
    Log::Write("echoed");
    Log::SetEcho(false);
    Log::Write("quiet");
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The echo has the file's own form, stamp, tab and text, and the match covers the whole
    // capture, so "quiet" must be absent.
    EXPECT_TRUE(std::regex_match(err, std::regex(R"(\d{4}-\d{2}-\d{2}T[0-9:.]+Z\techoed\n)"))) << err;
}

TEST_F(LogTest, EntriesFromManyThreadsStayWhole) {
    constexpr int kThreads = 8, kEach = 200;
    Log::Open(dir.path());
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value, since the loop variable moves on while the threads run.
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) Log::Write("thread " + std::to_string(t) + " entry " + std::to_string(i));
        });
    }
    for (auto& th : threads) th.join();
    Log::Close();

    const auto texts = Texts(ReadLog(LogFile()));
    // The count of 8 * 200 = 1600 catches lost or split entries and the set catches repeated ones,
    // while ReadLog fails on lines whose form was broken.
    const std::set<std::string> unique(texts.begin(), texts.end());
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(unique.size(), static_cast<std::size_t>(kThreads * kEach));
}

TEST_F(LogTest, AnOversizedLogIsSetAsideAtOpen) {
    {
        // The inner block closes the stream, so the four bytes are on disk before Open looks at
        // the file.
        std::ofstream big(LogFile(), std::ios::binary);
        big << "old\n";
    }
    Log::Open(dir.path());
    Log::Close();
    EXPECT_FALSE(fs::exists(dir.path() / "pipit.log.old")) << "a small log is kept";

    const auto bigSize = 3u * 1024u * 1024u;
    // Growing the file fills it with zeros up to 3 MiB, enough to pass the limit without writing
    // that much log. The size also identifies the file set aside as this one.
    fs::resize_file(LogFile(), bigSize);
    Log::Open(dir.path());
    Log::Write("fresh");
    Log::Close();
    EXPECT_EQ(fs::file_size(dir.path() / "pipit.log.old"), bigSize);
    EXPECT_THAT(Texts(ReadLog(LogFile())), ::testing::ElementsAre("fresh"));
}

}  // namespace
