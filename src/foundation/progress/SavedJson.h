#pragma once
// Saved collections as compact JSON: dictionaries as objects in insertion order, lists as arrays, achievement
// records as objects with "Id", "Progress" and "Status". A reader answers false for a text of another shape.

#include "foundation/progress/OrderedDict.h"
#include "foundation/tables/AchievementData.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ladle::SavedJson {

std::string Write(const OrderedDict<int>& value);
std::string Write(const OrderedDict<std::string>& value);
std::string Write(const std::vector<int>& value);
std::string Write(const std::vector<std::string>& value);
std::string Write(const std::vector<AchievementData>& value);
template <std::size_t N>
std::string Write(const std::array<int, N>& value) {
    return Write(std::vector<int>(value.begin(), value.end()));
}

bool Read(std::string_view text, OrderedDict<int>& out);
bool Read(std::string_view text, OrderedDict<std::string>& out);
bool Read(std::string_view text, std::vector<int>& out);
bool Read(std::string_view text, std::vector<std::string>& out);
bool Read(std::string_view text, std::vector<AchievementData>& out);
/// A fixed array keeps its length: a saved list that is shorter is padded with zeros, a longer one cut.
template <std::size_t N>
bool Read(std::string_view text, std::array<int, N>& out) {
    std::vector<int> items;
    if (!Read(text, items)) return false;
    out.fill(0);
    for (std::size_t i = 0; i < N && i < items.size(); ++i)
        out[i] = items[i];
    return true;
}

}  // namespace ladle::SavedJson
