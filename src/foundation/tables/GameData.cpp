/*
 * Loads the game's tables at startup and keeps them in one shared instance. Init() empties the old
 * state, then runs the loading steps in a fixed order and stops at the first that fails; the
 * message of the first reported error stays in `loadError_`. Each step fills row tables through
 * Load() and, where lookups need it, builds maps whose entries point at those rows, so tables and
 * maps have to be rebuilt together. The tables of single chapters and missions are read later, on
 * first request, and then kept.
 */
#include "foundation/tables/GameData.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "foundation/services/SoundData.h"
#include "foundation/startup/Persistent.h"
#include "foundation/tables/CellFormat.h"

#include <charconv>

namespace ladle {

engine::Ref<GameData> GameData::instance_;

namespace {

/// Every row under the value of its key field, keys in the order they first occur.
template <class T>
void Group(const RowTable<T>& table, OrderedMap<int, std::vector<const T*>>& into, int T::*key) {
    // Emptied first, so loading again replaces the groups instead of appending to lists of old row
    // pointers.
    into.Clear();
    for (const T* row : table.list)
        into.GetOrAdd(row->*key).push_back(row);
}

/// "30" for 30 or 30.0, "12.5" for 12.5: the shortest text that reads back as the number.
std::string ShortestNumber(double value) {
    // The longest text this conversion gives for a double has 24 characters, as in
    // "-2.2250738585072014e-308", so 32 are enough. No terminating zero is written, hence the
    // string built from the range. Large round values may come out in exponent form: 100000 gives
    // "1e+05".
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace

GameData& GameData::Instance() {
    return PersistentInstance(instance_);
}

bool GameData::Init() {
    // Has to come first: LoadSettings() would take keys left from an earlier run for repeats and
    // fail.
    Clear();
    // The && chain skips the remaining steps after a failure. SetRemoteConfigDefValue() must come
    // after LoadGuidesAndMenu(), which loads the ad rows it reads.
    return SoundData::Init() && LoadCustomers() && LoadSettings() && LoadKitchen() && LoadStoreAndTasks() &&
           LoadGuidesAndMenu() && LoadChefsAndEvents() && LoadHolidayRewards() && SetRemoteConfigDefValue();
}

bool GameData::LoadCustomers() {
    return Load(chapterDatas) && Load(customerDatas);
}

bool GameData::LoadSettings() {
    // The keyed tables hold unique keys; a repeat is a mistake in the data.
    const auto repeated = [this](const char* table, std::size_t row, const std::string& key) {
        // Rows are counted from 1 in the message, so index 0 is reported as row 1. The result is
        // always false, which lets the callers return it directly.
        return ReportTableError(
            fmt::format("{}{}.json row {}: the key \"{}\" repeats", TablePrefix, table, row + 1, key));
    };
    if (!Load(glableDatas_)) return false;
    for (std::size_t i = 0; i < glableDatas_.list.size(); ++i)
        if (!glableDataDic.emplace(glableDatas_.list[i]->key, glableDatas_.list[i]).second)
            return repeated(GlableData::TableName, i, glableDatas_.list[i]->key);

    if (!Load(holidayGlableDatas_)) return false;
    for (std::size_t i = 0; i < holidayGlableDatas_.list.size(); ++i)
        if (!Holiday_GlableDataDic.emplace(holidayGlableDatas_.list[i]->key, holidayGlableDatas_.list[i]).second)
            return repeated(Holiday_GlableData::TableName, i, holidayGlableDatas_.list[i]->key);

    // A local table will do, because the map is given the version text and number rather than a
    // pointer to the row, as the other maps here are.
    RowTable<VersionCodeData> versions;
    if (!Load(versions)) return false;
    for (std::size_t i = 0; i < versions.list.size(); ++i)
        if (!VersionCodeDic.emplace(versions.list[i]->Version, versions.list[i]->ID).second)
            return repeated(VersionCodeData::TableName, i, versions.list[i]->Version);

    if (!Load(shopBgDatas_)) return false;
    for (std::size_t i = 0; i < shopBgDatas_.list.size(); ++i)
        if (!ShopBgDataDic.emplace(shopBgDatas_.list[i]->id, shopBgDatas_.list[i]).second)
            return repeated(ShopBgData::TableName, i, std::to_string(shopBgDatas_.list[i]->id));
    return true;
}

bool GameData::LoadKitchen() {
    if (!Load(foodDatas_)) return false;
    // The same rows are grouped three times by different members, so a food with chapter 3 and
    // chapter_activity 101 is found under 3 in the first map and under 101 in the second. No value
    // is filtered out: rows with 0 form a group of their own.
    Group(foodDatas_, foodDataDic, &FoodData::chapter);
    Group(foodDatas_, activityFoodDic, &FoodData::chapter_activity);
    Group(foodDatas_, HolidayFoodDic, &FoodData::chapter_holiday);
    if (!Load(resourcesDatas) || !Load(shopUpgradeDatas_)) return false;
    Group(shopUpgradeDatas_, shopUpgradeDataDic, &ShopUpgradeData::chapter_id);
    Group(shopUpgradeDatas_, activityUpgradeDataDic, &ShopUpgradeData::chapter_activity_id);
    Group(shopUpgradeDatas_, holidayUpgradeDataDic, &ShopUpgradeData::chapter_holiday_id);
    return true;
}

bool GameData::LoadStoreAndTasks() {
    return Load(appPurchases) && Load(retentionLogins) && Load(propDatas) && Load(failureProcesses) &&
           Load(achievements) && Load(combo);
}

bool GameData::LoadGuidesAndMenu() {
    if (!Load(guideDatas_)) return false;
    Group(guideDatas_, guideDic, &GuideData::group);
    if (!Load(mapDatas) || !Load(dailyTask) || !Load(shopDatas) || !Load(languageInfos)) return false;
    // Unlike in LoadSettings(), the result of emplace isn't checked, so a repeated text id raises
    // no error.
    for (const LanguageInfo* row : languageInfos.list)
        languageIndex_.emplace(row->id, row);
    return Load(mAdDatas) && Load(mPiggyDatas) && Load(openIconDatas);
}

bool GameData::LoadChefsAndEvents() {
    if (!Load(chefDatas) || !Load(skillDatas) || !Load(chefSkillBuffDatas) || !Load(shopActivityDatas) ||
        !Load(poolDatas) || !Load(levelActivityDatas) || !Load(fundDatas) || !Load(skillChooseDatas) ||
        !Load(gamblingDatas) || !Load(chapter_Targets) || !Load(SprintList) || !Load(holidayDatas) ||
        !Load(trophyDatas))
        return false;
    // Works on `trophyDatas`, so it runs only once that table, the last of the chain, is loaded.
    BuildTrophyGroups();
    return true;
}

void GameData::BuildTrophyGroups() {
    // One entry per run of equal consecutive holiday ids: the rows of a holiday sit together.
    trophyDataGroupIds_.clear();
    // Compares with the last id only: holiday ids 1, 1, 2, 2 give the list 1, 2, while 1, 2, 1
    // would give 1, 2, 1.
    for (const TrophyData* row : trophyDatas.list)
        if (trophyDataGroupIds_.empty() || trophyDataGroupIds_.back() != row->holiday_id)
            trophyDataGroupIds_.push_back(row->holiday_id);
}

bool GameData::LoadHolidayRewards() {
    return Load(holiday_ExchangeDatas) && Load(holiday_SignInDatas);
}

bool GameData::SetRemoteConfigDefValue() {
    FirebaseDefValueDic.Clear();
    for (std::size_t i = 0; i < mAdDatas.list.size(); ++i) {
        const AdData& ad = *mAdDatas.list[i];
        // A switch key and a rate key are independent; one ad row can add both, either or neither.
        if (!IsNone(ad.PointSwitch)) FirebaseDefValueDic.Add(ad.PointSwitch, ad.DefValue);
        if (IsNone(ad.ParameterSwitch)) continue;
        // Parsed and written again so that "30" and "30.0" give the same text. With 30.0, a
        // `num_max` of 5 and the condition "-1", the default becomes "30_5_-1".
        std::optional<double> percent = ParseNumber(ad.percentage_ordinary);
        if (!percent)
            return ReportTableError(fmt::format("{}{}.json row {}: `percentage_ordinary` is not a number", TablePrefix,
                                                AdData::TableName, i + 1));
        // The first row of a rate key wins.
        FirebaseDefValueDic.Add(ad.ParameterSwitch,
                                fmt::format("{}_{}_{}", ShortestNumber(*percent), ad.num_max, ad.condition));
    }
    return true;
}

void GameData::GetChapterData(int chapterId) {
    // A table already held is left untouched, so repeated calls cost one lookup and don't replace
    // its rows.
    if (chapterDic.contains(chapterId)) return;
    auto rows = GetJsonTable<Chapter>(ChapterPrefix + std::to_string(chapterId));
    // A table that can't be read is stored as an empty one. Callers find an entry either way, and
    // the read isn't tried again until Clear().
    chapterDic[chapterId].Assign(rows ? std::move(*rows) : std::deque<Chapter>{});
}

void GameData::GetMissionData(int level) {
    // Same scheme as GetChapterData(), keyed by level, with an empty table standing for a failed
    // read.
    if (missionDic.contains(level)) return;
    auto rows = GetJsonTable<Mission>(MissionPrefix + std::to_string(level));
    missionDic[level].Assign(rows ? std::move(*rows) : std::deque<Mission>{});
}

// Defined in this source file, so only code here can instantiate it for a new row type.
template <class T>
bool GameData::Load(RowTable<T>& into) {
    std::optional<std::deque<T>> rows = GetJsonTable<T>();
    // Leaves before Assign(), so a failed read doesn't touch what `into` held.
    if (!rows) return false;
    into.Assign(std::move(*rows));
    return true;
}

bool GameData::ReportTableError(const std::string& message) {
    // The message goes in as an argument, not as the format string, so braces in a key or path are
    // printed as they are.
    engine::Log::Error("{}", message);
    // Later errors are logged but don't replace the first.
    if (loadError_.empty()) loadError_ = message;
    return false;
}

std::optional<std::string> GameData::ReadTable(const std::string& path, const std::string& name) {
    std::optional<std::string> text = engine::app().GetAssets().ReadText(path);
    if (!text) ReportTableError(fmt::format("Can not {} Data: {}.json is missing", name, path));
    return text;
}

void GameData::Clear() {
    loadError_.clear();
    // These maps are filled with emplace and don't empty themselves on loading. The grouped maps,
    // trophy ids and remote defaults are absent here because the steps that build them clear them.
    glableDataDic.clear();
    Holiday_GlableDataDic.clear();
    VersionCodeDic.clear();
    ShopBgDataDic.clear();
    languageIndex_.clear();
    // Dropping the chapters and missions makes the next request read them again.
    chapterDic.clear();
    missionDic.clear();
    holiday_CheckpointDatas.reset();
    cur_Holiday_CheckpointDatas.clear();
}

}  // namespace ladle
