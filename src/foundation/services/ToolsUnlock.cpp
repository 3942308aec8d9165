// Unlock tests on the tables' conditions and the player's progress.
#include "engine/core/Log.h"
#include "foundation/services/LiveState.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"

namespace ladle {

bool Tools::IsUnlockTargetChapter(std::string_view condition) {
    // Supplies the live count of finished orders for a shop and level; how it is weighed against
    // the condition is up to ConditionPasses.
    return ConditionPasses(condition, [](int shop, int level) { return Live().player.GetFinishOrde(shop, level); });
}

bool Tools::IsUnlockTargetActivityChapter(std::string_view condition) {
    if (condition.empty()) return false;
    std::optional<Condition> fields = ParseCondition(condition);
    if (!fields) {
        engine::Log::Error("Event condition \"{}\" is not shop,level,order", condition);
        return false;
    }
    // Shop and level are compared separately and the order field is not read: "2,5,1" passes at
    // shop 2, level 6, and fails at shop 2, level 4.
    return Live().player.ActivityShop() >= fields->shop && Live().player.ActivityLevel() >= fields->level;
}

bool Tools::IsUnlockHolidayShop(std::string_view number) {
    std::optional<int> needed = ParseInt(number);
    if (!needed) {
        engine::Log::Error("Holiday progress \"{}\" is not a number", number);
        return false;
    }
    const HolidayData* holiday = Live().holiday.CurrentHolidayData();
    // Without a current holiday the answer is no, even when the needed progress is 0.
    return holiday && Live().player.GetHolidayShopProgess(holiday->id) >= *needed;
}

bool Tools::IsUnlockActivityShop(int activityShop) {
    // Comes before the table lookup, so the switch opens ids without a row too.
    if (Live().game.UnlockAllActivity()) return true;
    const ShopActivityData* shop = GameData::Instance().GetShopActivityDataById(activityShop);
    if (!shop) return false;
    // A restaurant level still to reach, or a condition that cannot be read (logged there), keeps it closed.
    if (ActivityShopWaitsFor(activityShop) || (!IsNone(shop->condition) && !ParseCondition(shop->condition)))
        return false;
    return ActivityShopPreviousDone(activityShop);
}

// Relies on consecutive ids. With no row at the id before, there is nothing to finish and the
// answer is yes; otherwise the score there has to reach that row's maxLevel.
bool Tools::ActivityShopPreviousDone(int activityShop) {
    const ShopActivityData* previous = GameData::Instance().GetShopActivityDataById(activityShop - 1);
    return !previous || Live().player.GetActivityScore(activityShop - 1) >= previous->maxLevel;
}

// Returns the whole condition while any part of it is unmet. Nothing can mean that it is met, that
// there is none, that the shop is unknown or that the cell is unreadable; IsUnlockActivityShop
// therefore looks up the row and parses the cell itself.
std::optional<Condition> Tools::ActivityShopWaitsFor(int activityShop) {
    const ShopActivityData* shop = GameData::Instance().GetShopActivityDataById(activityShop);
    if (!shop || IsNone(shop->condition)) return std::nullopt;
    std::optional<Condition> needs = ParseCondition(shop->condition);
    if (!needs) {
        engine::Log::Error("ShopActivityData {}: condition \"{}\" is not shop,level,order", shop->id, shop->condition);
        return std::nullopt;
    }
    // One shortfall is enough to wait: too few finished orders in that level, a lower opened level
    // in that shop, or a lower opened shop.
    if (Live().player.GetFinishOrde(needs->shop, needs->level) < needs->orde ||
        Live().player.GetOpenedLv(needs->shop) < needs->level || Live().game.OpenedShop() < needs->shop)
        return needs;
    return std::nullopt;
}

// True at the very point where the upgrade opens, not afterwards: the comparisons are equalities.
// In a normal game a row with condition 4 answers yes while the shop's opened level is 4 and no at
// 5. Other game types than the two handled answer no.
bool Tools::CurIsUnlock(int group, int level) {
    GameData& tables = GameData::Instance();
    switch (Live().game.CurrentGameType()) {
        case GameType::NormalGame: {
            const int shop = Live().game.ShopLevel();
            const Chapter* chapter = tables.GetChapter(shop, Live().game.Checkpoint());
            // Chapters of level 1 never report an unlock, whatever the row says.
            if (!chapter || chapter->Level == 1) return false;
            const ShopUpgradeData* row = tables.GetShopUpgradeData(shop, group, level);
            return row && row->unlock_conditions == Live().player.GetOpenedLv(shop);
        }
        case GameType::Holiday: {
            const int shop = Live().holiday.HolidayShopLevel();
            const int order = Live().holiday.HolidayShopOrder();
            const Chapter* chapter = tables.GetChapter(shop, order);
            if (!chapter || chapter->Level == 1) return false;
            const ShopUpgradeData* row = tables.GetHolidayUpgradeData(shop, group, level);
            // Holidays compare with the current order, where the normal game compares with the
            // opened level.
            return row && row->unlock_holiday_conditions == order;
        }
        default:
            return false;
    }
}

bool Tools::CurIsActivityUnlock(int group, int level) {
    const ShopUpgradeData* row =
        GameData::Instance().GetActivityUpgradeData(Live().player.ActivityShop(), group, level);
    if (!row) return false;
    const int from = row->unlock_activity_conditions;
    // True while the row's level is still ahead of the player: 5 answers yes at event level 3 and
    // no at 5. A row set to 1 never counts.
    return from != 1 && from > Live().player.ActivityLevel();
}

bool Tools::IsThroughAllOrderByShop(int shopId) {
    // The rows of a level sit together and count orders from 1, so the last finished orders of every level
    // add up to the row count exactly when all are finished.
    const std::vector<const Chapter*>& rows = GameData::Instance().GetChapter(shopId);
    int sum = 0;
    int last = 0;
    for (const Chapter* row : rows) {
        // Takes one count per level, at its first row; this is where the rows of a level have to
        // sit together.
        if (row->Level == last) continue;
        const int finished = Live().player.GetFinishOrde(shopId, row->Level);
        if (finished <= 0) break;
        sum += finished;
        last = row->Level;
    }
    // With levels of 3 and 4 orders there are 7 rows: 3 + 4 finished passes, 3 + 2 does not. A
    // shop without rows counts as finished.
    return sum >= static_cast<int>(rows.size());
}

int Tools::GetAllKey() {
    int keys = 0;
    // Shops are numbered from 1, and the last developed one is included.
    for (int shop = 1; shop <= Live().game.DevelopedShops(); ++shop)
        keys += Live().player.GetAllKey(shop);
    return keys;
}

}  // namespace ladle
