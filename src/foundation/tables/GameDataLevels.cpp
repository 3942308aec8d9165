// The restaurants' levels and customers (loaded per restaurant on first use), dishes, upgrade levels and the
// holiday checkpoints.
#include "engine/core/Log.h"
#include "foundation/tables/GameData.h"

namespace ladle {

namespace {

void LogMissingFood(int id) {
    engine::Log::Error("Get FoodData By ID：{} is Null", id);
}

void LogMissingUpgrade(int groupId, int level) {
    engine::Log::Error("Get Shop Upgrade Data Group：{} And Level:{} is Null", groupId, level);
}

// A restaurant without dishes and a dish missing from its list end in the same log message, which
// names the dish id but not the restaurant.
const FoodData* FoodIn(const OrderedMap<int, std::vector<const FoodData*>>& groups, int key, int id) {
    if (const auto* list = groups.Find(key))
        if (const FoodData* row = RowWith(*list, &FoodData::id, id)) return row;
    LogMissingFood(id);
    return nullptr;
}

// Both the group and its level must match within the one restaurant's list. The log names these
// two but not the restaurant key.
const ShopUpgradeData* UpgradeIn(const OrderedMap<int, std::vector<const ShopUpgradeData*>>& groups, int key,
                                 int groupId, int level) {
    if (const auto* list = groups.Find(key))
        if (const ShopUpgradeData* row = FirstRow(*list, [groupId, level](const ShopUpgradeData& r) {
                return r.group_id == groupId && r.level == level;
            }))
            return row;
    LogMissingUpgrade(groupId, level);
    return nullptr;
}

}  // namespace

const GameData::List<Chapter>& GameData::GetChapter(int chapterId) {
    // Must run before at(): it leaves an entry for the restaurant even when its table is missing,
    // and without that entry at() would throw. Being a std::map, the container does not move this
    // list when another restaurant is loaded later.
    GetChapterData(chapterId);
    return chapterDic.at(chapterId).list;
}

// Gives null without logging when the ID is absent, unlike the dish and upgrade lookups below.
const Chapter* GameData::GetChapter(int chapterId, int id) {
    return RowWith(GetChapter(chapterId), &Chapter::ID, id);
}

const Chapter* GameData::GetChapter(int chapterId, int group, int orde) {
    return FirstRow(GetChapter(chapterId),
                    [group, orde](const Chapter& r) { return r.Group == group && r.Orde == orde; });
}

GameData::List<Chapter> GameData::GetChapterList(int chapterId, int groupId) {
    return RowsWhere(GetChapter(chapterId), [groupId](const Chapter& r) { return r.Group == groupId; });
}

// Takes every level up to and including the given one: level 5 keeps rows with Level 5 or lower,
// in table order.
GameData::List<Chapter> GameData::GetLastChapter(int chapterId, int level) {
    return RowsWhere(GetChapter(chapterId), [level](const Chapter& r) { return r.Level <= level; });
}

GameData::List<Chapter> GameData::GetChapterByLv(int chapterId, int level) {
    return RowsWhere(GetChapter(chapterId), [level](const Chapter& r) { return r.Level == level; });
}

// This is the number of rows, not a search through their IDs, and a restaurant whose table could
// not be loaded gives 0.
int GameData::GetMaxChapterId(int chapterId) {
    return static_cast<int>(GetChapter(chapterId).size());
}

GameData::List<Mission> GameData::GetMissionS(int shopLevel, int id, int orde) {
    // The same load-then-read order as for the Chapter rows; at() depends on the entry this call
    // leaves.
    GetMissionData(shopLevel);
    return RowsWhere(missionDic.at(shopLevel).list,
                     [id, orde](const Mission& r) { return r.id == id && r.orde == orde; });
}

// If two restaurants share a dish id, the one with the lower key wins; pass the restaurant as well
// when that matters. The miss is logged once, after all the lists have been tried.
const FoodData* GameData::GetFoodDataBy(int id) const {
    for (const auto& [chapter, list] : foodDataDic)
        if (const FoodData* row = RowWith(list, &FoodData::id, id)) return row;
    LogMissingFood(id);
    return nullptr;
}

const FoodData* GameData::GetFoodDataBy(int chapter, int id) const {
    return FoodIn(foodDataDic, chapter, id);
}

const FoodData* GameData::GetActivityFoodBy(int activityShop, int id) const {
    return FoodIn(activityFoodDic, activityShop, id);
}

const FoodData* GameData::GetHolidayFoodDataBy(int holidayShop, int id) const {
    return FoodIn(HolidayFoodDic, holidayShop, id);
}

const ShopUpgradeData* GameData::GetShopUpgradeData(int chapter, int groupId, int level) const {
    return UpgradeIn(shopUpgradeDataDic, chapter, groupId, level);
}

const ShopUpgradeData* GameData::GetActivityUpgradeData(int activityShop, int groupId, int level) const {
    return UpgradeIn(activityUpgradeDataDic, activityShop, groupId, level);
}

const ShopUpgradeData* GameData::GetHolidayUpgradeData(int holidayShop, int groupId, int level) const {
    return UpgradeIn(holidayUpgradeDataDic, holidayShop, groupId, level);
}

const GameData::List<Holiday_CheckpointData>& GameData::GetHoliday_CheckpointDatasByGroupId(int id) {
    if (!holiday_CheckpointDatas) {
        // Loaded on first use; a missing table is logged once and kept as empty.
        holiday_CheckpointDatas.emplace();
        if (auto rows = GetJsonTable<Holiday_CheckpointData>()) holiday_CheckpointDatas->Assign(std::move(*rows));
    }
    // The list holds rows of one holiday only, so checking the first is enough. A repeated request
    // leaves the list as it is, while a holiday without rows leaves it empty and is filtered again
    // each time.
    if (!cur_Holiday_CheckpointDatas.empty() && cur_Holiday_CheckpointDatas.front()->groupid == id)
        return cur_Holiday_CheckpointDatas;
    // Overwrites the shared list in place, so a loop over the previous answer must not ask for
    // another holiday: its iterators would become invalid.
    cur_Holiday_CheckpointDatas =
        RowsWhere(holiday_CheckpointDatas->list, [id](const Holiday_CheckpointData& r) { return r.groupid == id; });
    return cur_Holiday_CheckpointDatas;
}

// This lookup also switches the shared list to the given holiday. The row it returns outlasts
// later switches, since it belongs to the loaded table and not to the list.
const Holiday_CheckpointData* GameData::GetHoliday_CheckpointDatasByGroupId(int holidayId, int levelId) {
    return RowWith(GetHoliday_CheckpointDatasByGroupId(holidayId), &Holiday_CheckpointData::id, levelId);
}

// Switches the shared list in the same way, then needs both the chapter and the level to match.
const Holiday_CheckpointData* GameData::GetHoliday_CheckpointData(int holidayid, int chapterid, int level) {
    return FirstRow(
        GetHoliday_CheckpointDatasByGroupId(holidayid),
        [chapterid, level](const Holiday_CheckpointData& r) { return r.Chapter == chapterid && r.Level == level; });
}

}  // namespace ladle
