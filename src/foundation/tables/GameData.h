#pragma once
// The configuration tables of the game: read-only rows loaded from "Table/<Record>" at start (the per-restaurant
// Chapter and Mission tables and the holiday checkpoints on first use), a few lookup maps over them, and the
// language texts. Every lookup hands out the shared rows themselves: the same row object for the whole run,
// found by walking the table in table order and taking the first match.

#include "engine/core/CivilTime.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tables/OrderedMap.h"
#include "foundation/tables/RowTable.h"
#include "foundation/tables/TableReader.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ladle {

class GameData final : public engine::Component {
public:
    template <class T>
    using List = std::vector<const T*>;

    /// The single GameData, on the persistent root; reads as gone once its App has ended.
    static GameData& Instance();

    // --- loading (GameData.cpp)

    /// Loads every table read at start, in a fixed order, and builds the maps. False at the first missing or
    /// malformed table; LoadError() then names the file and the row, and start-up shows it and stops.
    [[nodiscard]] bool Init();
    /// The first table problem of the run (empty when there was none).
    const std::string& LoadError() const { return loadError_; }
    /// Logs a problem of a table (naming its file and row); the first of the run becomes LoadError(). False.
    bool ReportTableError(const std::string& message);

    /// The rows of "Table/<T>" (or of the resource `_name`), or nothing, logged, when the table is missing or
    /// malformed.
    template <class T>
    std::optional<std::deque<T>> GetJsonTable() {
        return GetJsonTable<T>(std::string(TablePrefix) + T::TableName);
    }
    template <class T>
    std::optional<std::deque<T>> GetJsonTable(const std::string& _name);

    /// Builds the defaults of the remote switches and ad rates from AdData; the last step of Init.
    [[nodiscard]] bool SetRemoteConfigDefValue();

    /// Loads a restaurant's Chapter (or Mission) table unless it is loaded already; a missing one is logged once
    /// and kept as empty.
    void GetChapterData(int chapterId);
    void GetMissionData(int level);

    // --- whole tables (GameDataLookups.cpp): the held lists themselves

    const List<InAppPurchase>& GetAllAppPurchases() const { return appPurchases.list; }
    const List<RetentionLogin>& GetAllRetentionLogins() const { return retentionLogins.list; }
    const List<Achievement>& GetAchievements() const { return achievements.list; }
    const List<Daytask>& GetDailyTask() const { return dailyTask.list; }
    const List<AdData>& GetAdDatas() const { return mAdDatas.list; }
    const List<PiggyBankData>& GetAllPiggyDatas() const { return mPiggyDatas.list; }
    const List<OpeniconData>& GetOpeniconDatas() const { return openIconDatas.list; }
    const List<ResourcesData>& GetAllResourcesDatas() const { return resourcesDatas.list; }
    const List<ChefData>& GetAllChefData() const { return chefDatas.list; }
    const List<ObjectPoolData>& GetPoolObjectDatas() const { return poolDatas.list; }
    const List<FundData>& GetFundDatas() const { return fundDatas.list; }
    const List<GamblingData>& GetGamblingDatas() const { return gamblingDatas.list; }
    const List<ShopActivityData>& GetAllActivityDatas() const { return shopActivityDatas.list; }
    const List<Holiday_ExchangeData>& GetHoliday_ExchangeDatas() const { return holiday_ExchangeDatas.list; }
    const List<Holiday_SignIn>& GetHoliday_SignIns() const { return holiday_SignInDatas.list; }
    /// Tutorial group -> its steps in table order.
    const OrderedMap<int, List<GuideData>>& GetAllGuides() const { return guideDic; }
    /// Remote-configuration key -> its default text.
    const OrderedMap<std::string, std::string>& GetRemoteConfigetgDefValueDic() const { return FirebaseDefValueDic; }
    /// The holiday ids that have trophies.
    const std::vector<int>& TrophyDataGroupIds() const { return trophyDataGroupIds_; }
    void SetTrophyDataGroupIds(std::vector<int> ids) { trophyDataGroupIds_ = std::move(ids); }

    /// The dishes (or upgrade rows) of a restaurant, event restaurant or holiday restaurant; empty for an id
    /// that has none.
    const List<FoodData>& GetAllFoodData(int chapter) const;
    const List<FoodData>& GetActivityFoodDatas(int activityShop) const;
    const List<FoodData>& GetHolidayFoodDatas(int holidayShop) const;
    const List<ShopUpgradeData>& GetShopUpgradeDatas(int chapter) const;
    const List<ShopUpgradeData>& GetActivityUpgradeDatas(int activityShop) const;
    const List<ShopUpgradeData>& GetHolidayUpgradeDatas(int holidayShop) const;

    // --- single rows by key (GameDataLookups.cpp): first match or null, nothing logged

    const Daytask* GetDailyTaskBy(int id) const;
    const ChefData* GetChefData(int chefId) const;
    const SkillData* GetSkillData(int skillId) const;
    const AdData* GetAdDataBy(int type) const;
    const ShopActivityData* GetShopActivityDataById(int id) const;
    const CustomerShopData* GetChapterGuests(int chapter) const;
    const CustomerData* GetCustomerBy(int id) const;
    const InAppPurchase* GetAppPurchaseBy(int id) const;
    /// By the product id of the platform in use; rows without one are skipped.
    const InAppPurchase* GetInAppPurchaseDataBySku(const std::string& sku) const;
    const PropData* GetProp(int id) const;
    const FailureProcess* GetFailureProcessById(int id) const;
    const FailureProcess* GetFailureProcess(int propId, int type) const;
    const Achievement* GetAchievementById(int id) const;
    const Combo* GetComboBy(int id) const;
    const ShopData* GetShopData(int id) const;
    const PiggyBankData* GetPiggyDataById(int id) const;
    const OpeniconData* GetOpeniconDataById(int id) const;
    const BuffData* GetBuffData(int buffId) const;
    const Chapter_target* GetChapter_TargetBy(int id) const;
    const TrophyData* GetTrophyDataById(int id) const;
    const Holiday_ExchangeData* GetHoliday_ExchangeDataById(int id) const;
    const Holiday_SignIn* GetHolidaySininDataById(int id) const;
    const LevelActivityData* GetActivityData(int activityShopId, int level) const;

    // --- keyed settings (GameDataLookups.cpp)

    /// The value of a global setting; the empty text when the key is absent.
    std::string GetGlableDateValue(const std::string& key) const;
    const GlableData* GetGlableDataByKey(const std::string& key) const;
    std::string GetHolidayGlableDateValue(const std::string& key) const;
    /// The number of a version text; 0 when absent.
    int GetVersionCodeIdByKey(const std::string& key) const;
    const ShopBgData* GetShopBgDataById(int id) const;

    /// The text of an id in the current language; the empty text, logged, when there is no such row.
    std::string GetLanguage(int id) const;

    // --- filtered lists (GameDataLookups.cpp): new lists of the shared rows, in table order

    List<Daytask> GetDailyTask(int group) const;
    List<SkillChooseData> GetChooseDatasGroup(int activityShop) const;
    List<Sprint> GetSprintGroup(int group) const;
    List<Sprint> GetSprintDataByHoliday() const;
    List<TrophyData> GetTrophyDatasByHolidayId(int holidayId) const;

    // --- restaurants' levels, dishes and upgrades (GameDataLevels.cpp)

    /// A restaurant's Chapter rows, loaded on first use (the same list on every call).
    const List<Chapter>& GetChapter(int chapterId);
    const Chapter* GetChapter(int chapterId, int id);
    const Chapter* GetChapter(int chapterId, int group, int orde);
    List<Chapter> GetChapterList(int chapterId, int groupId);
    List<Chapter> GetLastChapter(int chapterId, int level);
    List<Chapter> GetChapterByLv(int chapterId, int level);
    int GetMaxChapterId(int chapterId);
    /// The customers of one order of a level.
    List<Mission> GetMissionS(int shopLevel, int id, int orde);

    /// A dish of any restaurant (lists in key order), or of one; null, logged, when there is none.
    const FoodData* GetFoodDataBy(int id) const;
    const FoodData* GetFoodDataBy(int chapter, int id) const;
    const FoodData* GetActivityFoodBy(int activityShop, int id) const;
    const FoodData* GetHolidayFoodDataBy(int holidayShop, int id) const;
    /// One level of a group; null, logged, when there is none.
    const ShopUpgradeData* GetShopUpgradeData(int chapter, int groupId, int level) const;
    const ShopUpgradeData* GetActivityUpgradeData(int activityShop, int groupId, int level) const;
    const ShopUpgradeData* GetHolidayUpgradeData(int holidayShop, int groupId, int level) const;

    /// A holiday's checkpoints. The answer is one list reused by every call: asking for another holiday
    /// empties and refills the list an earlier caller holds.
    const List<Holiday_CheckpointData>& GetHoliday_CheckpointDatasByGroupId(int id);
    const Holiday_CheckpointData* GetHoliday_CheckpointDatasByGroupId(int holidayId, int levelId);
    const Holiday_CheckpointData* GetHoliday_CheckpointData(int holidayid, int chapterid, int level);

    // --- derived answers (GameDataDerived.cpp)

    /// The path of a tutorial target; the empty text when none.
    std::string GetUIMapPath(int mapId) const;
    /// Whether a booster may be used: its restaurant's opened level has reached the prop's level.
    bool CheckPropUnlock(int propId) const;
    /// A chef's fragments, and those needed to acquire it (not owned) or to advance its skill (owned).
    void GetChefCurrentAndMaxDebris(int chefId, int& current, int& max) const;
    /// The skill ids offered at one milestone of an event restaurant.
    std::vector<int> GetActivitySkill(int activityShop, int activityLevel) const;
    int GetActivityMaxLevel(int activityShopId) const;
    /// Whether the first-purchase gem bonus of a store item is still open.
    bool IsFirstPurchased(int iapId) const;
    /// Closes that bonus in the saved list.
    void FirstPurchasedId(int iapId) const;
    /// A chef to lend on trial, drawn from those the player does not own; 0 when none is left.
    int GetChefTrialId() const;
    bool HasTrialRanmdoChef() const;
    /// The sprint contest of a weekday (1 Monday to 7 Sunday); nothing when none runs that day.
    std::optional<List<Sprint>> GetCurrentGroupByWeeks(int weeks) const;
    /// The holiday running at a moment (start < moment < start + days) whose condition passes; null when none.
    const HolidayData* GetHolidayDataByCurDatatime(engine::CivilTime dateTime) const;

    static constexpr const char* TablePrefix = "Table/";
    static constexpr const char* ChapterPrefix = "Table/Chapter_";
    static constexpr const char* MissionPrefix = "Table/Mission_";

private:
    template <class T>
    [[nodiscard]] bool Load(RowTable<T>& into);
    std::optional<std::string> ReadTable(const std::string& path, const std::string& name);
    void Clear();

    // The named steps of Init, in order.
    bool LoadCustomers();
    bool LoadSettings();
    bool LoadKitchen();
    bool LoadStoreAndTasks();
    bool LoadGuidesAndMenu();
    bool LoadChefsAndEvents();
    bool LoadHolidayRewards();
    void BuildTrophyGroups();

    std::vector<int> ChefTrialCandidates() const;

    RowTable<CustomerShopData> chapterDatas;
    RowTable<CustomerData> customerDatas;
    RowTable<GlableData> glableDatas_;
    std::unordered_map<std::string, const GlableData*> glableDataDic;
    RowTable<Holiday_GlableData> holidayGlableDatas_;
    std::unordered_map<std::string, const Holiday_GlableData*> Holiday_GlableDataDic;
    std::unordered_map<std::string, int> VersionCodeDic;
    RowTable<ShopBgData> shopBgDatas_;
    std::unordered_map<int, const ShopBgData*> ShopBgDataDic;
    RowTable<FoodData> foodDatas_;
    OrderedMap<int, List<FoodData>> foodDataDic;
    OrderedMap<int, List<FoodData>> activityFoodDic;
    OrderedMap<int, List<FoodData>> HolidayFoodDic;
    RowTable<ResourcesData> resourcesDatas;
    RowTable<ShopUpgradeData> shopUpgradeDatas_;
    OrderedMap<int, List<ShopUpgradeData>> shopUpgradeDataDic;
    OrderedMap<int, List<ShopUpgradeData>> activityUpgradeDataDic;
    OrderedMap<int, List<ShopUpgradeData>> holidayUpgradeDataDic;
    RowTable<InAppPurchase> appPurchases;
    RowTable<RetentionLogin> retentionLogins;
    RowTable<PropData> propDatas;
    RowTable<FailureProcess> failureProcesses;
    RowTable<Achievement> achievements;
    RowTable<Combo> combo;
    RowTable<GuideData> guideDatas_;
    OrderedMap<int, List<GuideData>> guideDic;
    RowTable<UIMapData> mapDatas;
    RowTable<Daytask> dailyTask;
    RowTable<ShopData> shopDatas;
    RowTable<LanguageInfo> languageInfos;
    std::unordered_map<int, const LanguageInfo*> languageIndex_;  // first row of each id
    RowTable<AdData> mAdDatas;
    RowTable<PiggyBankData> mPiggyDatas;
    RowTable<OpeniconData> openIconDatas;
    RowTable<ChefData> chefDatas;
    RowTable<SkillData> skillDatas;
    RowTable<BuffData> chefSkillBuffDatas;
    RowTable<ShopActivityData> shopActivityDatas;
    RowTable<ObjectPoolData> poolDatas;
    RowTable<LevelActivityData> levelActivityDatas;
    RowTable<FundData> fundDatas;
    RowTable<SkillChooseData> skillChooseDatas;
    RowTable<GamblingData> gamblingDatas;
    RowTable<Chapter_target> chapter_Targets;
    RowTable<Sprint> SprintList;
    RowTable<HolidayData> holidayDatas;
    RowTable<TrophyData> trophyDatas;
    std::vector<int> trophyDataGroupIds_;
    RowTable<Holiday_ExchangeData> holiday_ExchangeDatas;
    RowTable<Holiday_SignIn> holiday_SignInDatas;
    OrderedMap<std::string, std::string> FirebaseDefValueDic;

    std::map<int, RowTable<Chapter>> chapterDic;
    std::map<int, RowTable<Mission>> missionDic;
    std::optional<RowTable<Holiday_CheckpointData>> holiday_CheckpointDatas;
    List<Holiday_CheckpointData> cur_Holiday_CheckpointDatas;

    std::string loadError_;
    static engine::Ref<GameData> instance_;
};

template <class T>
std::optional<std::deque<T>> GameData::GetJsonTable(const std::string& _name) {
    // The message names the record for "Table/<Record>" and the whole path for the per-restaurant tables.
    const bool standard = _name == std::string(TablePrefix) + T::TableName;
    std::optional<std::string> text = ReadTable(_name, standard ? T::TableName : _name);
    if (!text) return std::nullopt;
    std::string error;
    std::optional<std::deque<T>> rows = ParseTableRows<T>(_name + ".json", *text, error);
    if (!rows) ReportTableError(error);
    return rows;
}

/// The text of a language id in the current language: `GameData::Instance().GetLanguage(id)`, for panels that
/// write many.
inline std::string Language(int id) {
    return GameData::Instance().GetLanguage(id);
}

}  // namespace ladle
