/*
 * Checks how moments are read from and written as ISO 8601 text, and how a clock set by hand runs
 * on with the engine's time until it is reset. The set clock is static state, so a test that sets
 * it must also reset it.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "platform/Clock.h"
#include "platform/Time.h"

using Platform::Clock;
using Platform::LocalDateTime;

namespace {

TEST(Clock, ReadsAndWritesIso8601WithTheOffset) {
    // 10:00 at +01:00 and 03:30 at -05:30 are both 09:00 UTC, hence one utc value with offsets of
    // 60 and -330 minutes. A fraction of a second is accepted but dropped.
    const struct {
        const char* text;
        long long utc;  // -1: refused
        int offset;
        const char* written;  // how it is written back
    } cases[] = {
        {"1970-01-01T00:00:00Z", 0, 0, "1970-01-01T00:00:00+00:00"},
        {"2026-12-26T10:00:00+01:00", 1798275600, 60, "2026-12-26T10:00:00+01:00"},
        {"2026-12-26T03:30:00-05:30", 1798275600, -330, "2026-12-26T03:30:00-05:30"},
        {"2024-02-29T23:59:59.250+00:00", 1709251199, 0, "2024-02-29T23:59:59+00:00"},
        {"2026-12-26T10:00:00", -1, 0, nullptr},  // no offset: not a moment
        {"2023-02-29T10:00:00Z", -1, 0, nullptr},
        {"2026-13-01T10:00:00Z", -1, 0, nullptr},
        {"2026-12-26T24:00:00Z", -1, 0, nullptr},
        {"2026-12-26T10:00:00+1:00", -1, 0, nullptr},
        {"2026-12-26T10:00:00Zjunk", -1, 0, nullptr},
        {"2026-12-26 10:00:00Z", -1, 0, nullptr},
        {"\"2026-12-26T10:00:00Z\"", -1, 0, nullptr},
        {"", -1, 0, nullptr},
        {"yesterday", -1, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LocalDateTime t{42, 7};
        const bool read = LocalDateTime::ParseIso8601(c.text, t);
        EXPECT_EQ(read, c.utc >= 0);
        if (!read) {
            EXPECT_EQ(t.utcSeconds, 42) << "a refused text changes nothing";
            continue;
        }
        EXPECT_EQ(t.utcSeconds, c.utc);
        EXPECT_EQ(t.offsetMinutes, c.offset);
        EXPECT_EQ(t.ToIso8601(), c.written);
    }
}

// A set clock goes on with the engine's real time, and a reset gives the device's clock back.
TEST(Clock, ASetClockMovesWithTheEngineAndResetsToTheDevice) {
    Platform::World world;
    Platform::Time::Reset();
    LocalDateTime start;
    ASSERT_TRUE(LocalDateTime::ParseIso8601("2026-12-26T10:00:00+01:00", start));
    Clock::Set(start);
    EXPECT_EQ(Clock::Now().utcSeconds, start.utcSeconds);
    // The time passes in 40 steps of 0.0625 s, a value exact in binary, so no rounding builds up.
    // Of the 2.5 s only the 2 whole seconds show.
    TestSupport::StepSeconds(world, 2.5, 0.0625);
    EXPECT_EQ(Clock::Now().utcSeconds, start.utcSeconds + 2);
    EXPECT_EQ(Clock::Now().offsetMinutes, 60);
    Clock::Reset();
    EXPECT_GT(Clock::Now().utcSeconds, start.utcSeconds - 400LL * 24 * 3600) << "the device's clock";
    // The bound above is loose enough for the set time to meet it too, so this check is what shows
    // that the set clock is gone.
    EXPECT_FALSE(Clock::isSet());
}

}  // namespace
