/*
 * Gives game code the current local time, from the device or from a set moment that moves on with
 * the engine's unscaled time, and converts such moments to and from ISO 8601 text. A moment is
 * held as UTC seconds with its offset beside them: formatting adds the offset, parsing takes it
 * away. Both directions use a pair of integer conversions between calendar dates and days since
 * 1970-01-01.
 */
#include "platform/Clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/Time.h"

namespace Platform {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from 1 March, so January and February belong to the year before and a
    // leap day comes last.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Months run from March as 0 to February as 11, and the 153 days of five months give the
    // lengths: 1 May is month 2, (306 + 2) / 5 = 61 days after 1 March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The divisions take out the leap days before dividing by 365. On the last day of an era, doe
    // 146096, this gives 145999 / 365 = 399, not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March, so 10 and 11 are January and February, and the next line moves those
    // to the following calendar year.
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

// Takes exactly `count` digits, with no sign or space, and fails when the text is too short. `out`
// may hold a partial value after a failure.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// `month` must be 1 to 12, as it indexes the table; ParseIso8601 tests it before calling.
unsigned DaysIn(int year, int month) {
    static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::string LocalDateTime::ToIso8601() const {
    const std::int64_t local = utcSeconds + std::int64_t{offsetMinutes} * 60;
    std::int64_t days = local / 86400, secs = local % 86400;
    // Division rounds towards zero, so a time before 1970 leaves a negative remainder: -1 becomes
    // day -1, second 86399, which is 1969-12-31T23:59:59.
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    std::int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    // The sign is printed on its own, since -30 / 60 is 0 and would lose it; -30 gives "-00:30".
    const int off = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02d:%02d:%02d%c%02d:%02d", static_cast<long long>(y), m, d,
                  static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60),
                  offsetMinutes < 0 ? '-' : '+', off / 60, off % 60);
    return buffer;
}

bool LocalDateTime::ParseIso8601(std::string_view t, LocalDateTime& out) {
    int year, month, day, hour, minute, second;
    // The length test comes before the direct indexing, which reaches up to t[16].
    if (!Digits(t, 0, 4, year) || t.size() < 19 || t[4] != '-' || !Digits(t, 5, 2, month) || t[7] != '-' ||
        !Digits(t, 8, 2, day) || t[10] != 'T' || !Digits(t, 11, 2, hour) || t[13] != ':' || !Digits(t, 14, 2, minute) ||
        t[16] != ':' || !Digits(t, 17, 2, second))
        return false;
    if (month < 1 || month > 12 || day < 1 || static_cast<unsigned>(day) > DaysIn(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return false;
    std::size_t at = 19;
    if (at < t.size() && t[at] == '.') {
        // Digits of the fraction are checked and then dropped: "10:00:00.9" is read as 10:00:00.
        const std::size_t first = ++at;
        while (at < t.size() && t[at] >= '0' && t[at] <= '9') ++at;
        if (at == first) return false;
    }
    int offset = 0;
    if (at < t.size() && t[at] == 'Z') {
        ++at;
    } else if (at < t.size() && (t[at] == '+' || t[at] == '-')) {
        int oh, om;
        if (!Digits(t, at + 1, 2, oh) || at + 3 >= t.size() || t[at + 3] != ':' || !Digits(t, at + 4, 2, om) || oh > 23 ||
            om > 59)
            return false;
        // "+05:30" gives 330 and "-05:30" gives -330; the six characters of the offset are then
        // skipped.
        offset = (oh * 60 + om) * (t[at] == '-' ? -1 : 1);
        at += 6;
    } else {
        return false;  // a time without its offset is not a moment
    }
    if (at != t.size()) return false;
    const std::int64_t local =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 + minute * 60 + second;
    // 1970-01-01T01:00:00+01:00 has 3600 local seconds and offset 60, so utcSeconds is 0. `out` is
    // first written here, after every check has passed.
    out.utcSeconds = local - std::int64_t{offset} * 60;
    out.offsetMinutes = offset;
    return true;
}

LocalDateTime Clock::Now() {
    if (s_set) {
        LocalDateTime now = s_base;
        // Without this the elapsed time would be negative and show a moment earlier than the one
        // set.
        if (Time::unscaledTime() < s_baseRealTime) s_baseRealTime = Time::unscaledTime();  // an engine restarted
        now.utcSeconds += static_cast<std::int64_t>(std::floor(Time::unscaledTime() - s_baseRealTime));
        return now;
    }
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {static_cast<std::int64_t>(t), static_cast<int>(local.tm_gmtoff / 60)};
}

void Clock::Set(const LocalDateTime& now) {
    s_set = true;
    s_base = now;
    s_baseRealTime = Time::unscaledTime();
}

void Clock::Reset() { s_set = false; }

}  // namespace Platform
