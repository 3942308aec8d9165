#pragma once
// Zone-less civil date and time, counted in seconds from 0001-01-01 00:00:00, independent of any locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct CivilTime {
    std::int64_t seconds = 0;  ///< since 0001-01-01 00:00:00

    static CivilTime FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// "yyyy-MM-dd HH:mm:ss" (the date alone is accepted too); nothing when malformed or out of range.
    static std::optional<CivilTime> ParseIso(std::string_view text);
    /// "MM/dd/yyyy HH:mm:ss"; nothing when malformed or out of range.
    static std::optional<CivilTime> ParseUs(std::string_view text);
    /// The host's clock, in local time.
    static CivilTime HostNow();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// 0 Sunday to 6 Saturday.
    int DayOfWeek() const;
    /// Whole days since 0001-01-01.
    std::int64_t DayNumber() const { return seconds / 86400; }
    CivilTime Date() const { return {DayNumber() * 86400}; }

    std::string FormatIso() const;  ///< "yyyy-MM-dd HH:mm:ss"
    std::string FormatUs() const;   ///< "MM/dd/yyyy HH:mm:ss"

    CivilTime AddSeconds(double s) const { return {seconds + static_cast<std::int64_t>(s)}; }
    CivilTime AddDays(std::int64_t d) const { return {seconds + d * 86400}; }
    friend double operator-(CivilTime a, CivilTime b) { return static_cast<double>(a.seconds - b.seconds); }
    auto operator<=>(const CivilTime&) const = default;
};

}  // namespace engine
