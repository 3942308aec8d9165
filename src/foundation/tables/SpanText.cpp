/*
 * Fills the two numbers of a countdown into a format. The versions that take a text id fetch the
 * format in the current tables and hand it to the Fill versions, which do all the work.
 */
#include "foundation/tables/SpanText.h"

#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"

#include <fmt/format.h>

namespace ladle::SpanText {

namespace {

// Two digits is a minimum width: 8 gives "08", 123 stays "123".
std::string Number(std::int64_t value, bool twoDigits) {
    return twoDigits ? fmt::format("{:02}", value) : std::to_string(value);
}

std::string Fill(std::string_view format, const std::string& first, const std::string& second) {
    return FillPlaceholder(FillPlaceholder(format, "{0}", first), "{1}", second);
}

}  // namespace

std::string FillDaysHours(std::string_view format, std::int64_t days, std::int64_t hours) {
    if (days == 0) {
        const std::size_t from = format.find("{0}");
        const std::size_t to = format.find("{1}");
        // The cut needs both placeholders with the days first; any other format falls through and
        // shows its zero. With "{0}d {1}h left" and 23 hours, "{0}d " goes and "23h left" remains.
        if (from != std::string_view::npos && to != std::string_view::npos && from < to) {
            std::string shorter(format.substr(0, from));
            shorter += format.substr(to);
            return Fill(shorter, "", std::to_string(hours));
        }
    }
    return Fill(format, std::to_string(days), std::to_string(hours));
}

// The flag pads both numbers: 5 and 8 give "05h 08m".
std::string FillHoursMinutes(std::string_view format, std::int64_t hours, std::int64_t minutes, bool twoDigits) {
    return Fill(format, Number(hours, twoDigits), Number(minutes, twoDigits));
}

std::string DaysHours(int formatText, std::int64_t days, std::int64_t hours) {
    return FillDaysHours(GameData::Instance().GetLanguage(formatText), days, hours);
}

std::string HoursMinutes(int formatText, std::int64_t hours, std::int64_t minutes, bool twoDigits) {
    return FillHoursMinutes(GameData::Instance().GetLanguage(formatText), hours, minutes, twoDigits);
}

}  // namespace ladle::SpanText
