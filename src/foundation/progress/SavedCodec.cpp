/*
 * Turns single values into the text that gets encrypted, and back. Numbers share one strict reader
 * that takes the whole text or nothing, so a damaged value falls to its default instead of being
 * read in part. The int reader also serves SaveCheck when it measures bounded values.
 */
#include "foundation/progress/SavedCodec.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace ladle {

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// A whole text as a number: an optional sign, digits, nothing after.
template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars accepts a minus sign but no plus, so "+5" needs its sign removed to read as 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    N value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12abc" stops at the "a" and is refused by the end test; 2147483648 read as an int is
    // refused by the error test, not clipped.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters by hand, so the device's locale has no say in what counts as "true".
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string SavedCodec<int>::Format(int value) {
    return std::to_string(value);
}

std::optional<int> SavedCodec<int>::Parse(std::string_view text) {
    return ParseNumber<int>(text);
}

std::string SavedCodec<bool>::Format(bool value) {
    return value ? "True" : "False";
}

std::optional<bool> SavedCodec<bool>::Parse(std::string_view text) {
    text = Trimmed(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

std::string SavedCodec<float>::Format(float value) {
    // Gives the shortest text that reads back as the same float, with a point in any locale: 0.1f
    // becomes "0.1".
    return fmt::format("{}", value);
}

std::optional<float> SavedCodec<float>::Parse(std::string_view text) {
    const auto value = ParseNumber<float>(text);
    // from_chars also reads "inf" and "nan"; they are turned away here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string SavedCodec<engine::CivilTime>::Format(engine::CivilTime value) {
    return value.FormatUs();
}

std::optional<engine::CivilTime> SavedCodec<engine::CivilTime>::Parse(std::string_view text) {
    return engine::CivilTime::ParseUs(Trimmed(text));
}

std::string SavedCodec<std::vector<int>>::Format(const std::vector<int>& value) {
    std::string out;
    // The ids 3 and 7 become "3,7,", and an empty list becomes an empty text, which Parse reads as
    // an empty list again.
    for (int id : value)
        out += std::to_string(id) + ",";
    return out;
}

std::optional<std::vector<int>> SavedCodec<std::vector<int>>::Parse(std::string_view text) {
    std::vector<int> out;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // The last item may lack a comma. npos + 1 wraps to 0, so without this test the same text
        // would be cut again and the loop would not end.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (Trimmed(item).empty()) continue;
        const auto id = ParseNumber<int>(item);
        // One unreadable item refuses the whole list: "3,,7," gives 3 and 7, but "3,x,7," gives
        // none.
        if (!id) return std::nullopt;
        out.push_back(*id);
    }
    return out;
}

int SaturatingAdd(int a, int b) {
    // Added in the wider type, since overflow in int is undefined: 2147483647 + 1 is held at
    // 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace ladle
