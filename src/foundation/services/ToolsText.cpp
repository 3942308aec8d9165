// Texts, numbers, dates and the screen.
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "foundation/services/LiveState.h"
#include "foundation/services/TextMeasure.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace ladle {

namespace {

constexpr float WideScreenRatio = 1.6f;
constexpr float WideScreenRate = 1.0f;
constexpr float NarrowScreenRate = 0.8f;
constexpr float WidestArtRatio = 2.1944444f;  // the ratio at which wide art is drawn at full size

/// The code points of UTF-8 text; a malformed byte counts as one character.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length; 0 marks a byte that cannot start a character,
        // such as a stray continuation byte.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // Moves on by a single byte, so a character cut off at the end of the text yields one
        // replacement for each byte left.
        if (length == 0 || i + length > text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits, and each following byte adds six. E4 BD A0: 0xE4
        // & 0x0F = 4, then 0x13D, then 0x4F60.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(code);
        i += length;
    }
    return out;
}

// Two hex digits at an offset. A pair that runs past the end gives 0, and a character that is no
// hex digit counts as a 0 digit, so bad input never fails.
int HexByte(std::string_view hex, std::size_t at) {
    if (at + 2 > hex.size()) return 0;
    int value = 0;
    for (char c : hex.substr(at, 2)) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                      : 0;
        value = value * 16 + digit;
    }
    return value;
}

}  // namespace

std::vector<std::string> Tools::StringSplit(std::string_view text, std::string_view separator) {
    return SplitCell(text, separator);
}

// Unlike StringSplit it drops empty pieces: "a,,b" gives a and b, so positions may shift against
// the source text.
std::vector<std::string> Tools::StringSplitEx(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = SplitCell(text, separator);
    std::erase_if(pieces, [](const std::string& piece) { return piece.empty(); });
    return pieces;
}

int Tools::CalculateLengthOfText(std::string_view message, const engine::Graphic& text) {
    const TextMeasure& measure = CurrentTextMeasure();
    if (!measure.advance) {
        engine::Log::Error("Text width asked before the text module set its measure");
        return 0;
    }
    const auto characters = CodePoints(message);
    // The optional prepare step sees the whole text before the first advance is asked for.
    if (measure.prepare) measure.prepare(text, {characters.data(), characters.size()});
    float width = 0;
    for (char32_t character : characters)
        width += measure.advance(text, character);
    // Rounded once, after the sum: three advances of 7.4 make 22, where rounding them singly would
    // make 21.
    return static_cast<int>(std::lround(width));
}

engine::Color Tools::HexToColor(std::string_view hex) {
    // Eight digits are expected. The fourth pair has no other default than 0, which is what a
    // six-digit text gets.
    return engine::Color::Bytes(HexByte(hex, 0), HexByte(hex, 2), HexByte(hex, 4), HexByte(hex, 6));
}

int Tools::ToGem(int coins) {
    // Subtracting as double avoids int overflow and keeps the division fractional, so that a
    // started gem is rounded up.
    const double lacking = static_cast<double>(coins) - Live().player.PlayerGold();
    return static_cast<int>(std::ceil(lacking / GEMTOCOIN));
}

std::optional<std::vector<std::string>> Tools::GetPathPoint(std::string_view value, const std::string& pattern) {
    // Also true for an empty text, so blank input ends here before a pattern is compiled.
    if (std::all_of(value.begin(), value.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    try {
        const std::regex expression(pattern);
        // The iterators and matches point into this copy, so it has to outlive the loop.
        const std::string text(value);
        std::vector<std::string> matches;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator(); ++it)
            matches.push_back(it->str());
        if (matches.empty()) return std::nullopt;
        return matches;
    } catch (const std::regex_error& e) {
        engine::Log::Error("The pattern \"{}\" is not a regular expression: {}", pattern, e.what());
        return std::nullopt;
    }
}

bool Tools::CheckEmail(std::string_view text) {
    static const std::string Address = R"([A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,})";
    std::optional<std::vector<std::string>> matches = GetPathPoint(text, Address);
    // The search also finds an address inside a longer text, hence the comparison with the whole:
    // a leading blank is not part of the match and makes the check fail.
    return matches && std::find(matches->begin(), matches->end(), text) != matches->end();
}

bool Tools::IsSameDayByDataTime(engine::CivilTime a, engine::CivilTime b) {
    return a.DayNumber() == b.DayNumber();
}

int Tools::GetDateTimeInterval(engine::CivilTime current, engine::CivilTime target) {
    constexpr double SecondsPerDay = 86400;
    // Positive when current is the later one, with a started day rounded up: 36 hours give 2,
    // minus 36 hours give -1. The narrowing to float swallows tiny remainders that would otherwise
    // add a day.
    const auto days = static_cast<float>((current - target) / SecondsPerDay);
    return static_cast<int>(std::ceil(days));
}

float Tools::GetScreenRate() {
    const engine::vec2 window = engine::app().GetScreen().WindowPixels();
    // 1920 x 1080 is 1.78 and gets 1.0; 1024 x 768 is 1.33 and gets 0.8.
    return window.x / window.y >= WideScreenRatio ? WideScreenRate : NarrowScreenRate;
}

float Tools::ScreenAdjust() {
    const engine::vec2 window = engine::app().GetScreen().WindowPixels();
    // 1920 x 1080 gives 1.778 / 2.194, about 0.81; windows wider than the widest art stay at 1.
    return std::clamp(window.x / window.y / WidestArtRatio, 0.0f, 1.0f);
}

const HolidayData* Tools::GetHolidayDataByLocalTime() {
    return GameData::Instance().GetHolidayDataByCurDatatime(engine::app().DeviceNow());
}

}  // namespace ladle
