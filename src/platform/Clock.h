#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// A moment as the device's wall clock shows it: seconds since 1970-01-01T00:00:00Z and the
// local offset from UTC in effect then.
struct LocalDateTime {
    std::int64_t utcSeconds = 0;
    int offsetMinutes = 0;

    // ISO 8601 with the offset: "2026-12-26T10:00:00+01:00" ("Z" for UTC).
    std::string ToIso8601() const;
    // Strict: YYYY-MM-DDTHH:MM:SS, optional fraction, then Z or +HH:MM / -HH:MM; every field
    // in range. False (out untouched) for anything else.
    static bool ParseIso8601(std::string_view text, LocalDateTime& out);
};

// The wall clock game code reads. Tests and scripts can set it (`set-clock`); a set clock
// goes on with the engine's real time from there, so a script that waits sees it move.
class Clock {
public:
    static LocalDateTime Now();
    static void Set(const LocalDateTime& now);
    // Back to the device's clock.
    static void Reset();
    static bool isSet() { return s_set; }

private:
    static inline bool s_set = false;
    static inline LocalDateTime s_base;
    static inline double s_baseRealTime = 0;
};

}  // namespace Platform
