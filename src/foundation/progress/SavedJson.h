#pragma once
// Saved collections as compact JSON: dictionaries as objects in insertion order, lists as arrays, achievement
// records as objects with "Id", "Progress" and "Status". A reader answers false for a text of another shape, or
// one of which no entry reads; otherwise an entry that does not read is dropped (a fixed array's item reads as 0),
// and the others are kept. Reading and writing take time in proportion to the text.

#include "foundation/progress/OrderedDict.h"
#include "foundation/tables/AchievementData.h"

#include <array>
#include <optional>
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

/// What a reader dropped: the keys of a dictionary's entries, or the places of a list's items.
struct Dropped {
    std::vector<std::string> keys;
    std::vector<std::size_t> places;
    bool Empty() const { return keys.empty() && places.empty(); }
};

bool Read(std::string_view text, OrderedDict<int>& out, Dropped* dropped = nullptr);
bool Read(std::string_view text, OrderedDict<std::string>& out, Dropped* dropped = nullptr);
bool Read(std::string_view text, std::vector<int>& out, Dropped* dropped = nullptr);
bool Read(std::string_view text, std::vector<std::string>& out, Dropped* dropped = nullptr);
bool Read(std::string_view text, std::vector<AchievementData>& out, Dropped* dropped = nullptr);
/// Each item of a list of integers in its place; nothing where an item does not read.
bool ReadItems(std::string_view text, std::vector<std::optional<int>>& out);
/// A fixed array keeps its length: a saved list that is shorter is padded with zeros, a longer one cut.
template <std::size_t N>
bool Read(std::string_view text, std::array<int, N>& out, Dropped* dropped = nullptr) {
    std::vector<std::optional<int>> items;
    if (!ReadItems(text, items)) return false;
    out.fill(0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i] && dropped) dropped->places.push_back(i);
        if (i < N && items[i]) out[i] = *items[i];
    }
    return true;
}

}  // namespace ladle::SavedJson
