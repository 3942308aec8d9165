/*
 * Turns civil dates into one count of seconds from 0001-01-01 and back, with std::chrono doing the
 * calendar arithmetic. Parsing cuts fields off the front of a string view, checks their ranges and
 * only then builds the count. The getters derive each field from the count on demand, and both
 * formatters are built on them.
 */
#include "engine/core/CivilTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t EpochDays = 719162;

// chrono counts days from 1970-01-01, so the offset moves day zero back: 1970-01-01 gives 0 +
// 719162.
std::int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    const sys_days days = year_month_day{year{y}, month{m}, day{d}};
    return days.time_since_epoch().count() + EpochDays;
}

year_month_day Civil(std::int64_t dayNumber) {
    return year_month_day{sys_days{days{dayNumber - EpochDays}}};
}

// Takes exactly `digits` decimal digits off the front, with no sign or space allowed. On failure
// the view stays where it was, though `out` may hold part of the number.
bool ReadInt(std::string_view& s, int digits, int& out) {
    if (s.size() < static_cast<std::size_t>(digits)) return false;
    out = 0;
    for (int i = 0; i < digits; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    s.remove_prefix(digits);
    return true;
}

bool Expect(std::string_view& s, char c) {
    if (s.empty() || s[0] != c) return false;
    s.remove_prefix(1);
    return true;
}

std::optional<CivilTime> Checked(int y, int mo, int d, int h, int mi, int se) {
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 59)
        return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The ranges above set no upper bound for the day; the calendar does it here, so 2023-02-29 is
    // refused and 2024-02-29 passes.
    if (!ymd.ok()) return std::nullopt;
    return CivilTime::FromFields(y, mo, d, h, mi, se);
}

}  // namespace

// Checks nothing itself, so parsed text passes through Checked first. The 64-bit day number keeps
// the product by 86400 from overflowing an int.
CivilTime CivilTime::FromFields(int y, int mo, int d, int h, int mi, int se) {
    return {DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + se};
}

std::optional<CivilTime> CivilTime::ParseIso(std::string_view s) {
    int y, mo, d, h = 0, mi = 0, se = 0;
    if (!ReadInt(s, 4, y) || !Expect(s, '-') || !ReadInt(s, 2, mo) || !Expect(s, '-') || !ReadInt(s, 2, d))
        return std::nullopt;
    // A date alone means midnight; once anything follows it, the whole time must be there and end
    // the text.
    if (!s.empty()) {
        if (!Expect(s, ' ') || !ReadInt(s, 2, h) || !Expect(s, ':') || !ReadInt(s, 2, mi) || !Expect(s, ':') ||
            !ReadInt(s, 2, se) || !s.empty())
            return std::nullopt;
    }
    return Checked(y, mo, d, h, mi, se);
}

std::optional<CivilTime> CivilTime::ParseUs(std::string_view s) {
    int y, mo, d, h, mi, se;
    if (!ReadInt(s, 2, mo) || !Expect(s, '/') || !ReadInt(s, 2, d) || !Expect(s, '/') || !ReadInt(s, 4, y) ||
        !Expect(s, ' ') || !ReadInt(s, 2, h) || !Expect(s, ':') || !ReadInt(s, 2, mi) || !Expect(s, ':') ||
        !ReadInt(s, 2, se) || !s.empty())
        return std::nullopt;
    return Checked(y, mo, d, h, mi, se);
}

CivilTime CivilTime::HostNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return FromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

int CivilTime::Year() const {
    return static_cast<int>(Civil(DayNumber()).year());
}
int CivilTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(DayNumber()).month()));
}
int CivilTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(DayNumber()).day()));
}
// At 13:45:10 the day's remainder is 49510, and 49510 / 3600 gives 13.
int CivilTime::Hour() const {
    return static_cast<int>(seconds % 86400 / 3600);
}
int CivilTime::Minute() const {
    return static_cast<int>(seconds % 3600 / 60);
}
int CivilTime::Second() const {
    return static_cast<int>(seconds % 60);
}
int CivilTime::DayOfWeek() const {
    return static_cast<int>(weekday{sys_days{days{DayNumber() - EpochDays}}}.c_encoding());
}

std::string CivilTime::FormatIso() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
    return buf;
}

std::string CivilTime::FormatUs() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", Month(), Day(), Year(), Hour(), Minute(), Second());
    return buf;
}

}  // namespace engine
