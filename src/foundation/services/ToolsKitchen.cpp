// Which dish a set of machine and ingredient groups makes.
#include "engine/core/Log.h"
#include "foundation/services/LiveState.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/LevelRecords.h"

#include <algorithm>

namespace ladle {

namespace {

/// The integers of a list cell; "-1" adds nothing.
bool AppendGroups(const std::string& cell, std::vector<int>& into) {
    // Checked before parsing, since "-1" would itself read as a list holding the group -1.
    if (IsNone(cell)) return true;
    std::optional<std::vector<int>> groups = ParseIntList(cell);
    if (!groups) return false;
    into.insert(into.end(), groups->begin(), groups->end());
    return true;
}

// Finds the first dish whose needs are exactly the distinct groups of the rows. Rows of groups 3,
// 3 and 5 give {3, 5}: a dish needing 5 and 3 matches, one needing 3, 5 and 7 lacks a group, and
// one needing just 3 fails on the size. When two dishes fit, the earlier in the list wins.
const FoodData* MatchRecipe(const std::vector<const FoodData*>& dishes,
                            const std::vector<const ShopUpgradeData*>& rows) {
    std::vector<int> groups;
    for (const ShopUpgradeData* row : rows)
        if (std::find(groups.begin(), groups.end(), row->group_id) == groups.end()) groups.push_back(row->group_id);

    for (const FoodData* dish : dishes) {
        std::vector<int> needs;
        if (!AppendGroups(dish->group_container, needs) || !AppendGroups(dish->ingredients_group1, needs) ||
            !AppendGroups(dish->ingredients_group2, needs)) {
            // A bad cell drops this dish alone. The needs may be half filled by then, but they are
            // local to this turn of the loop.
            engine::Log::Error("FoodData {}: its groups are not lists of integers", dish->id);
            continue;
        }
        const bool allThere = std::all_of(needs.begin(), needs.end(), [&groups](int g) {
            return std::find(groups.begin(), groups.end(), g) != groups.end();
        });
        if (allThere && needs.size() == groups.size()) return dish;
    }
    return nullptr;
}

// Compares as text, so a piece has to be the plain decimal form: 1 is not found in "12", nor 12 in
// "012".
bool Among(const std::vector<std::string>& pieces, int group) {
    return std::find(pieces.begin(), pieces.end(), std::to_string(group)) != pieces.end();
}

}  // namespace

const FoodData* Tools::IsFoodProducts(const std::vector<const ShopUpgradeData*>& rows) {
    return MatchRecipe(Live().kitchen.ShopFoodDatas(), rows);
}

const FoodData* Tools::IsActivityFoodProducts(const std::vector<const ShopUpgradeData*>& rows) {
    return MatchRecipe(Live().kitchen.ActivityFoodDatas(), rows);
}

// A subset test, not an exact match: with the list "3,5,8" and group 5, rows of groups 3 and 8
// pass, while a row of group 4 fails. Without rows the answer rests on group_id alone.
bool Tools::IsContainsItem(std::string_view list, int group_id, const std::vector<const ShopUpgradeData*>& rows) {
    if (list.empty()) return false;
    const std::vector<std::string> pieces = SplitCell(list, ",");
    if (!Among(pieces, group_id)) return false;
    return std::all_of(rows.begin(), rows.end(),
                       [&pieces](const ShopUpgradeData* r) { return Among(pieces, r->group_id); });
}

// The same subset test against both ingredient cells joined. The group_container cell is left out,
// so a container's group fails here unless an ingredient cell names it too.
bool Tools::IsContains(const FoodData& food, const std::vector<const ShopUpgradeData*>& rows, int group_id) {
    std::vector<std::string> pieces;
    for (const std::string* cell : {&food.ingredients_group1, &food.ingredients_group2}) {
        if (IsNone(*cell)) continue;
        std::vector<std::string> more = SplitCell(*cell, ",");
        pieces.insert(pieces.end(), more.begin(), more.end());
    }
    if (!Among(pieces, group_id)) return false;
    return std::all_of(rows.begin(), rows.end(),
                       [&pieces](const ShopUpgradeData* r) { return Among(pieces, r->group_id); });
}

}  // namespace ladle
