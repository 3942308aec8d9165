#pragma once
// Every countdown that the game words itself reads one way: a span of a day or more as days and hours ("18d 13h"),
// a shorter one as hours and minutes ("5h 08m"). The words come from the language texts, whose numbers are "{0}"
// and "{1}": days and hours, or hours and minutes.

#include <cstdint>
#include <string>
#include <string_view>

namespace ladle::SpanText {

/// `format` ("{0}d {1}h left") filled with days and hours. Under a day the days' part, from "{0}" to "{1}", is
/// left out ("23h left"): a "0d" says nothing.
std::string FillDaysHours(std::string_view format, std::int64_t days, std::int64_t hours);
/// `format` ("{0}h {1}m") filled with hours and minutes, the minutes (and hours) with two digits when asked.
std::string FillHoursMinutes(std::string_view format, std::int64_t hours, std::int64_t minutes, bool twoDigits);

/// The same with the format given by its language text id.
std::string DaysHours(int formatText, std::int64_t days, std::int64_t hours);
std::string HoursMinutes(int formatText, std::int64_t hours, std::int64_t minutes, bool twoDigits = false);

}  // namespace ladle::SpanText
