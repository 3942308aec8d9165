#pragma once
// Small text helpers of the bridge's messages and command bodies.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ladle {

/// The fields of `text` between the separators, empty ones kept ("a,,b" gives three).
std::vector<std::string> SplitFields(const std::string& text, char separator);
/// A whole decimal integer, or nothing.
std::optional<int> ParseInt(const std::string& text);
/// "True" or "False" in any letter case, or nothing.
std::optional<bool> ParseBool(const std::string& text);
/// A JSON object of text members, in the given order.
std::string JsonBody(const std::vector<std::pair<std::string, std::string>>& members);

}  // namespace ladle
