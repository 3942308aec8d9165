// Whole tables, single rows, keyed settings, texts and filtered lists.
#include "engine/core/Log.h"
#include "foundation/services/LiveState.h"
#include "foundation/tables/GameData.h"

namespace ladle {

namespace {

// Backs the six list getters below, which return references. The fallback therefore has to be a
// static object: a local empty list would be gone by the time the caller read it. There is one
// such list per row type, shared by all missing keys.
template <class T>
const std::vector<const T*>& GroupOf(const OrderedMap<int, std::vector<const T*>>& groups, int key) {
    // A restaurant without rows has an empty list.
    static const std::vector<const T*> none;
    const std::vector<const T*>* list = groups.Find(key);
    return list ? *list : none;
}

}  // namespace

const GameData::List<FoodData>& GameData::GetAllFoodData(int chapter) const {
    return GroupOf(foodDataDic, chapter);
}
const GameData::List<FoodData>& GameData::GetActivityFoodDatas(int activityShop) const {
    return GroupOf(activityFoodDic, activityShop);
}
const GameData::List<FoodData>& GameData::GetHolidayFoodDatas(int holidayShop) const {
    return GroupOf(HolidayFoodDic, holidayShop);
}
const GameData::List<ShopUpgradeData>& GameData::GetShopUpgradeDatas(int chapter) const {
    return GroupOf(shopUpgradeDataDic, chapter);
}
const GameData::List<ShopUpgradeData>& GameData::GetActivityUpgradeDatas(int activityShop) const {
    return GroupOf(activityUpgradeDataDic, activityShop);
}
const GameData::List<ShopUpgradeData>& GameData::GetHolidayUpgradeDatas(int holidayShop) const {
    return GroupOf(holidayUpgradeDataDic, holidayShop);
}

// The key is num here, as it is for achievements, not an id field.
const Daytask* GameData::GetDailyTaskBy(int id) const {
    return RowWith(dailyTask.list, &Daytask::num, id);
}
const ChefData* GameData::GetChefData(int chefId) const {
    return RowWith(chefDatas.list, &ChefData::id, chefId);
}
const SkillData* GameData::GetSkillData(int skillId) const {
    return RowWith(skillDatas.list, &SkillData::id, skillId);
}
// Looks up by type, so if several rows share a type only the first can be reached this way.
const AdData* GameData::GetAdDataBy(int type) const {
    return RowWith(mAdDatas.list, &AdData::type, type);
}
const ShopActivityData* GameData::GetShopActivityDataById(int id) const {
    return RowWith(shopActivityDatas.list, &ShopActivityData::id, id);
}
// Despite the member's name, these are the customer rows of each restaurant, not its Chapter
// levels, which are loaded separately.
const CustomerShopData* GameData::GetChapterGuests(int chapter) const {
    return RowWith(chapterDatas.list, &CustomerShopData::id, chapter);
}
const CustomerData* GameData::GetCustomerBy(int id) const {
    return RowWith(customerDatas.list, &CustomerData::id, id);
}
// The key is the voucher number, the same kind of number that the saved list of open
// first-purchase bonuses holds.
const InAppPurchase* GameData::GetAppPurchaseBy(int id) const {
    return RowWith(appPurchases.list, &InAppPurchase::voucher, id);
}
const InAppPurchase* GameData::GetInAppPurchaseDataBySku(const std::string& sku) const {
    return FirstRow(appPurchases.list, [&sku](const InAppPurchase& r) {
        const std::string& product = r.product_Id();
        // Without the empty test, an empty sku would match the first row that has no product on
        // this platform and return an unrelated store item.
        return !product.empty() && product == sku;
    });
}
const PropData* GameData::GetProp(int id) const {
    return RowWith(propDatas.list, &PropData::id, id);
}
const FailureProcess* GameData::GetFailureProcessById(int id) const {
    return RowWith(failureProcesses.list, &FailureProcess::id, id);
}
// A prop can have one row per type, so the prop id alone does not settle the answer; both must
// match.
const FailureProcess* GameData::GetFailureProcess(int propId, int type) const {
    return FirstRow(failureProcesses.list,
                    [propId, type](const FailureProcess& r) { return r.prop_id == propId && r.type == type; });
}
const Achievement* GameData::GetAchievementById(int id) const {
    return RowWith(achievements.list, &Achievement::num, id);
}
const Combo* GameData::GetComboBy(int id) const {
    return RowWith(combo.list, &Combo::id, id);
}
const ShopData* GameData::GetShopData(int id) const {
    return RowWith(shopDatas.list, &ShopData::id, id);
}
const PiggyBankData* GameData::GetPiggyDataById(int id) const {
    return RowWith(mPiggyDatas.list, &PiggyBankData::id, id);
}
const OpeniconData* GameData::GetOpeniconDataById(int id) const {
    return RowWith(openIconDatas.list, &OpeniconData::id, id);
}
const BuffData* GameData::GetBuffData(int buffId) const {
    return RowWith(chefSkillBuffDatas.list, &BuffData::id, buffId);
}
const Chapter_target* GameData::GetChapter_TargetBy(int id) const {
    return RowWith(chapter_Targets.list, &Chapter_target::id, id);
}
const TrophyData* GameData::GetTrophyDataById(int id) const {
    return RowWith(trophyDatas.list, &TrophyData::id, id);
}
const Holiday_ExchangeData* GameData::GetHoliday_ExchangeDataById(int id) const {
    return RowWith(holiday_ExchangeDatas.list, &Holiday_ExchangeData::id, id);
}
const Holiday_SignIn* GameData::GetHolidaySininDataById(int id) const {
    return RowWith(holiday_SignInDatas.list, &Holiday_SignIn::id, id);
}
// Levels are matched exactly, with no fallback to a nearby one. A level below the restaurant's
// highest still gives null if the table has no row for it.
const LevelActivityData* GameData::GetActivityData(int activityShopId, int level) const {
    return FirstRow(levelActivityDatas.list, [activityShopId, level](const LevelActivityData& r) {
        return r.activityShopId == activityShopId && r.level == level;
    });
}

// An absent key and a key with an empty value look the same here; use the row lookup below to tell
// them apart.
std::string GameData::GetGlableDateValue(const std::string& key) const {
    const GlableData* row = GetGlableDataByKey(key);
    return row ? row->value : std::string();
}
// Goes through the hash map built at start instead of walking the table, so it suits settings that
// are read often.
const GlableData* GameData::GetGlableDataByKey(const std::string& key) const {
    auto it = glableDataDic.find(key);
    return it == glableDataDic.end() ? nullptr : it->second;
}
// Holiday settings live in a map of their own: a key found here need not exist among the global
// settings, and neither lookup falls back to the other.
std::string GameData::GetHolidayGlableDateValue(const std::string& key) const {
    auto it = Holiday_GlableDataDic.find(key);
    return it == Holiday_GlableDataDic.end() ? std::string() : it->second->value;
}
// A stored number of 0 cannot be told from an absent key.
int GameData::GetVersionCodeIdByKey(const std::string& key) const {
    auto it = VersionCodeDic.find(key);
    return it == VersionCodeDic.end() ? 0 : it->second;
}
// An unknown id gives null without a log entry, so the caller has to check.
const ShopBgData* GameData::GetShopBgDataById(int id) const {
    auto it = ShopBgDataDic.find(id);
    return it == ShopBgDataDic.end() ? nullptr : it->second;
}

// The language is read at each call and the text is returned as a copy. Text already shown does
// not follow a later change of language; a panel has to ask again.
std::string GameData::GetLanguage(int id) const {
    auto it = languageIndex_.find(id);
    if (it == languageIndex_.end()) {
        // A missing text is logged and shows as blank, so the panel asking for it carries on.
        engine::Log::Error("Get Language Id is Null:{}", id);
        return {};
    }
    // Chinese is the only language tested for; every other setting falls to the English column.
    return Live().game.languageType() == LanguageType::Chinese ? it->second->chinese : it->second->english;
}

// Unlike the overload without arguments, which hands out the held list, this builds a new vector
// on each call. The vector belongs to the caller, but the rows in it are still the shared ones.
GameData::List<Daytask> GameData::GetDailyTask(int group) const {
    return RowsWhere(dailyTask.list, [group](const Daytask& r) { return r.group == group; });
}
// Returns the rows of all milestones of the event restaurant with their skill cells unparsed;
// GetActivitySkill narrows to one milestone and reads the ids.
GameData::List<SkillChooseData> GameData::GetChooseDatasGroup(int activityShop) const {
    return RowsWhere(skillChooseDatas.list,
                     [activityShop](const SkillChooseData& r) { return r.activityShopId == activityShop; });
}
// Also supplies the weekday contest: GetCurrentGroupByWeeks picks the group and this collects its
// rows.
GameData::List<Sprint> GameData::GetSprintGroup(int group) const {
    return RowsWhere(SprintList.list, [group](const Sprint& r) { return r.group == group; });
}
GameData::List<Sprint> GameData::GetSprintDataByHoliday() const {
    // As a constexpr, the value can be used inside the lambda without being captured.
    constexpr int HolidaySprint = 2;
    return RowsWhere(SprintList.list, [](const Sprint& r) { return r.tasktype == HolidaySprint; });
}
// A holiday without trophies gives an empty list, not an error.
GameData::List<TrophyData> GameData::GetTrophyDatasByHolidayId(int holidayId) const {
    return RowsWhere(trophyDatas.list, [holidayId](const TrophyData& r) { return r.holiday_id == holidayId; });
}

}  // namespace ladle
