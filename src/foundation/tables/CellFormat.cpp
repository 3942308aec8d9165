/*
 * Reads the text of table cells into small values. The readers build on each other: SplitCell cuts
 * a cell into fields, ParseInt and ParseNumber accept a field only as a whole, and the pair,
 * reward, condition and range readers combine these. One bad field that a reader needs makes its
 * whole result nothing, so callers never get a half-read value. The remaining functions apply such
 * values: they test conditions, draw from ranges and fill placeholders.
 */
#include "foundation/tables/CellFormat.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <charconv>
#include <tuple>

namespace ladle {

namespace {

// The result is a view into the caller's text, not a copy, so it must not outlive that text.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<std::string> SplitCell(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (separators.find(text[i]) == std::string_view::npos) continue;
        pieces.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    // The rest after the last separator is added even when empty, so the result has one piece more
    // than there are separators. The empty text gives one empty piece, not an empty list.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a leading minus but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reaching the end of the text is required, because from_chars stops quietly at the first
    // character it cannot use: "12a" would otherwise read as 12. A number too large for int fails
    // through ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    // The fixed format leaves exponents unread, so "1e3" stops at the "e" and fails the end check
    // below.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
    std::vector<int> values;
    // The empty text gives one empty piece, which ParseInt refuses, so the answer is nothing and
    // not an empty list.
    for (const std::string& piece : SplitCell(text, ",")) {
        std::optional<int> value = ParseInt(piece);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<std::pair<int, int>> ParseIntPair(std::string_view text) {
    const std::vector<std::string> fields = SplitCell(text, ",");
    // Only the first two fields are looked at, so "3,5,x" still reads as 3 and 5.
    if (fields.size() < 2) return std::nullopt;
    std::optional<int> first = ParseInt(fields[0]);
    std::optional<int> second = ParseInt(fields[1]);
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

bool ParseIntPair(std::string_view text, int& first, int& second) {
    const std::optional<std::pair<int, int>> pair = ParseIntPair(text);
    if (pair) std::tie(first, second) = *pair;
    return pair.has_value();
}

std::optional<Reward> ParsePropPair(std::string_view text) {
    const std::optional<std::pair<int, int>> pair = ParseIntPair(text);
    if (!pair) return std::nullopt;
    return Reward{pair->first, pair->second};
}

std::optional<std::vector<Reward>> ParseRewards(std::string_view text) {
    std::vector<Reward> rewards;
    // Must come before the split: "-1" has a single field and would fail as a pair.
    if (IsNone(text)) return rewards;
    for (const std::string& entry : SplitCell(text, ";")) {
        // Lets a closing ";" pass: "1,5;" gives one reward. The empty text gives an empty list.
        if (Trimmed(entry).empty()) continue;
        std::optional<Reward> reward = ParsePropPair(entry);
        if (!reward) return std::nullopt;
        rewards.push_back(*reward);
    }
    return rewards;
}

std::optional<Condition> ParseCondition(std::string_view text) {
    const std::vector<std::string> fields = SplitCell(text, ",");
    if (fields.size() < 3) return std::nullopt;
    std::optional<int> shop = ParseInt(fields[0]), level = ParseInt(fields[1]), orde = ParseInt(fields[2]);
    if (!shop || !level || !orde) return std::nullopt;
    return Condition{*shop, *level, *orde};
}

bool ConditionPasses(std::string_view text, const std::function<int(int shop, int level)>& finishOrde) {
    if (text.empty()) return false;
    // Tested before parsing, since ParseCondition answers nothing for "-1" and the cell would be
    // logged as malformed.
    if (IsNone(text)) return true;
    std::optional<Condition> condition = ParseCondition(text);
    if (!condition) {
        engine::Log::Error("Condition \"{}\" is not shop,level,order", text);
        return false;
    }
    // For "2,3,5" this calls finishOrde(2, 3) and passes on a result of 5 or more.
    return finishOrde(condition->shop, condition->level) >= condition->orde;
}

std::optional<int> ParseConditionWeight(std::string_view text) {
    const std::vector<std::string> fields = SplitCell(text, ",");
    if (fields.size() < 4) return std::nullopt;
    return ParseInt(fields[3]);
}

std::optional<Range> ParseRange(std::string_view text) {
    const std::vector<std::string> fields = SplitCell(text, ",");
    if (fields.size() < 2) return std::nullopt;
    std::optional<int> min = ParseInt(fields[0]), max = ParseInt(fields[1]);
    if (!min || !max) return std::nullopt;
    return Range{*min, *max};
}

int DrawFromRange(const Range& range, engine::Random& random) {
    // An empty or reversed range gives min without drawing, so the random sequence does not
    // advance.
    if (range.max <= range.min) return range.min;
    // The added 1 makes max itself reachable, as the upper bound of Random::Range is left out.
    return random.Range(range.min, range.max + 1);
}

std::optional<AdRate> ParseAdRate(std::string_view text) {
    if (text.empty()) return AdRate{};
    const std::size_t first = text.find('_');
    // With no first "_" this stays npos, which also keeps the search from starting at a wrapped
    // position.
    const std::size_t second = first == std::string_view::npos ? first : text.find('_', first + 1);
    std::optional<int> percent = ParseInt(text.substr(0, first));
    // For "20_3_1,2,5" first is 2 and second is 4, so this reads the one character "3" and the
    // condition becomes "1,2,5". For "20_3" second is npos, the length is huge, and substr clips
    // it to the end of the text. Without any "_" there is no count and the result is nothing.
    std::optional<int> maxCount =
        first == std::string_view::npos ? std::nullopt : ParseInt(text.substr(first + 1, second - first - 1));
    if (!percent || !maxCount) return std::nullopt;
    AdRate rate{*percent, *maxCount, {}};
    if (second != std::string_view::npos) rate.condition = std::string(text.substr(second + 1));
    return rate;
}

std::optional<engine::vec2> ParsePosition(std::string_view text) {
    const std::vector<std::string> fields = SplitCell(text, ",");
    if (fields.size() < 2) return std::nullopt;
    std::optional<double> x = ParseNumber(fields[0]), y = ParseNumber(fields[1]);
    if (!x || !y) return std::nullopt;
    return engine::vec2(static_cast<float>(*x), static_cast<float>(*y));
}

std::optional<std::vector<GroupLevel>> ParseMachineLevels(std::string_view text) {
    std::vector<GroupLevel> pairs;
    if (IsNone(text)) return pairs;
    // Empty entries are not skipped here as they are in ParseRewards: "1,2;" gives nothing.
    for (const std::string& entry : SplitCell(text, ";")) {
        std::optional<Reward> pair = ParsePropPair(entry);
        if (!pair) return std::nullopt;
        pairs.push_back({pair->id, pair->count});
    }
    return pairs;
}

std::string FillPlaceholder(std::string_view text, std::string_view placeholder, std::string_view value) {
    std::string out;
    std::size_t start = 0;
    // The search runs over the source text and resumes after each match, so a value that itself
    // contains the placeholder is not filled again. The placeholder must have at least one
    // character, because start advances by its size.
    for (std::size_t at = text.find(placeholder); at != std::string_view::npos; at = text.find(placeholder, start)) {
        out.append(text.substr(start, at - start)).append(value);
        start = at + placeholder.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string FillSpritePattern(std::string_view pattern, int level) {
    return FillPlaceholder(pattern, "{0}", std::to_string(level));
}

std::optional<engine::CivilTime> ParseDateText(std::string_view text) {
    text = Trimmed(text);
    if (auto iso = engine::CivilTime::ParseIso(text)) return iso;
    if (auto us = engine::CivilTime::ParseUs(text)) return us;
    // A date without a time fails the US form above, so it is tried once more with midnight added.
    return engine::CivilTime::ParseUs(std::string(text) + " 00:00:00");
}

}  // namespace ladle
