#pragma once
// The small structured values that table cells hold as text, and how each is read. Plain functions over
// plain values (no scene, no tables), so every rule can be tried on its own. A reader that gets a malformed
// cell answers nothing; the caller decides what that costs.
//
// Forms: "-1" is the none marker of every cell; lists are joined by ","; a reward string is entries
// "id,count" joined by ";"; a condition string is "shop,level,order"; a weighted condition adds a fourth
// field, the weight; a range string is "min,max"; an ad-rate string is "percent_max_condition".

#include "engine/core/CivilTime.h"
#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Random;
}

namespace ladle {

inline constexpr std::string_view NoneCell = "-1";

/// The none marker, compared as the whole text.
inline bool IsNone(std::string_view cell) {
    return cell == NoneCell;
}

/// Cuts at every character of `separators`, keeping empty pieces ("1,,2" gives three).
std::vector<std::string> SplitCell(std::string_view text, std::string_view separators);

/// A decimal integer (surrounding blanks allowed), or nothing.
std::optional<int> ParseInt(std::string_view text);
/// A decimal number with "." as the point, or nothing.
std::optional<double> ParseNumber(std::string_view text);
/// Integers joined by ","; nothing when any piece is not one.
std::optional<std::vector<int>> ParseIntList(std::string_view text);

/// One grant of a reward string or a prop pair.
struct Reward {
    int id = 0;
    int count = 0;
    bool operator==(const Reward&) const = default;
};
/// "id,count" (a third field is allowed and ignored).
/// The first two of the integers joined by "," (more may follow), or nothing.
std::optional<std::pair<int, int>> ParseIntPair(std::string_view text);
/// The same into two integers, which keep their values when it fails.
bool ParseIntPair(std::string_view text, int& first, int& second);
std::optional<Reward> ParsePropPair(std::string_view text);
/// Entries "id,count" joined by ";"; "-1" is no reward; empty entries are skipped.
std::optional<std::vector<Reward>> ParseRewards(std::string_view text);

/// "shop,level,order": passes once the player's last finished order of that level is at least the order.
struct Condition {
    int shop = 0;
    int level = 0;
    int orde = 0;
    bool operator==(const Condition&) const = default;
};
/// The first three fields; further fields are ignored. Nothing for "-1", the empty text or a malformed one.
std::optional<Condition> ParseCondition(std::string_view text);
/// The condition test: empty fails, "-1" passes, otherwise finishOrde(shop, level) >= order. A malformed
/// text fails and is logged.
bool ConditionPasses(std::string_view text, const std::function<int(int shop, int level)>& finishOrde);
/// The weight of a weighted condition string: its fourth field.
std::optional<int> ParseConditionWeight(std::string_view text);

/// "min,max", both included.
struct Range {
    int min = 0;
    int max = 0;
    bool operator==(const Range&) const = default;
};
std::optional<Range> ParseRange(std::string_view text);
/// An integer drawn uniformly from min to max, both included.
int DrawFromRange(const Range& range, engine::Random& random);

/// "percent_max_condition", as the remote configuration carries a placement's ad rate.
struct AdRate {
    int percent = 0;
    int maxCount = 0;
    std::string condition;  ///< everything after the second "_"
    bool operator==(const AdRate&) const = default;
};
/// The empty text is 0, 0 and no condition; nothing when the numbers are not integers.
std::optional<AdRate> ParseAdRate(std::string_view text);

/// "x,y" as numbers.
std::optional<engine::vec2> ParsePosition(std::string_view text);

/// One pair of `Chapter::ShopUpgrade_level`.
struct GroupLevel {
    int group = 0;
    int level = 0;
    bool operator==(const GroupLevel&) const = default;
};
/// "group,level" pairs joined by ";"; "-1" is none.
std::optional<std::vector<GroupLevel>> ParseMachineLevels(std::string_view text);

/// A sprite name from a pattern: every "{0}" replaced by the level.
/// `text` with every `placeholder` ("{0}", "{1}") replaced by `value`.
std::string FillPlaceholder(std::string_view text, std::string_view placeholder, std::string_view value);
std::string FillSpritePattern(std::string_view pattern, int level);

/// A date text: "yyyy-MM-dd HH:mm:ss" or "MM/dd/yyyy HH:mm:ss" (a date alone is midnight).
std::optional<engine::CivilTime> ParseDateText(std::string_view text);

}  // namespace ladle
