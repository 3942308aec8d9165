/*
 * Turns the bridge's message texts into fields, numbers and booleans, and builds JSON command
 * bodies; unparsable text gives nullopt, leaving the fallback to the caller.
 */
#include "platform_bridge/BridgeText.h"

#include "foundation/tables/CellFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ladle {

std::vector<std::string> SplitFields(const std::string& text, char separator) {
    return SplitCell(text, std::string_view(&separator, 1));
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12" gives 12, while "12a", " 12" and numbers too large for
    // int give nothing.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

std::string JsonBody(const std::vector<std::pair<std::string, std::string>>& members) {
    // The ordered type keeps insertion order, where plain json would sort by name.
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    for (const auto& [name, value] : members)
        body[name] = value;
    return body.dump();
}

}  // namespace ladle
