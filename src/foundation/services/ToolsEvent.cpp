// Event restaurants and cooking sprints.
#include "foundation/services/LiveState.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/GameData.h"

#include <algorithm>
#include <climits>

namespace ladle {

namespace {

constexpr int FirstActivityShop = 101;
constexpr int LastActivityScene = 108;
constexpr const char* ActivityScenePrefix = "005-ActivityShop";
constexpr int ClaimedAllTiers = 3;

/// The first tier whose star is above the tiers claimed; after the third, the last tier again.
const Sprint* TierAfter(const std::vector<const Sprint*>& sprints, int claimed) {
    // Returns the first match in list order, so the rows must come in rising star order. With
    // stars 1, 2, 3 and one claimed it gives star 2; with three claimed the test becomes "at least
    // 3", which keeps star 3 instead of null.
    for (const Sprint* sprint : sprints)
        if (claimed == ClaimedAllTiers ? sprint->star >= ClaimedAllTiers : sprint->star > claimed) return sprint;
    return nullptr;
}

}  // namespace

std::string Tools::GetActivitySceneName(int activityShop) {
    if (activityShop < FirstActivityShop || activityShop > LastActivityScene) return {};
    // 103 becomes 103 - 101 + 1 = 3, giving "005-ActivityShop3".
    return ActivityScenePrefix + std::to_string(activityShop - FirstActivityShop + 1);
}

int Tools::GetActityShopGroup(int activityShop, int level) {
    GameData& tables = GameData::Instance();
    const ShopActivityData* shop = tables.GetShopActivityDataById(activityShop);
    // Levels past the last one share its group: with maxLevel 30, level 35 reads row 30. An
    // unknown restaurant keeps the level as given.
    const int id = shop ? std::min(level, shop->maxLevel) : level;
    const Chapter* row = tables.GetChapter(activityShop, id);
    return row ? row->Group : 0;
}

// If level 8 is in a group holding levels 6 to 10, the answer is 6.
int Tools::GetResurrectionLevel(int activityShop, int level) {
    const int group = GetActityShopGroup(activityShop, level);
    // Doubles as the mark for "no row found", which is returned as 0.
    int first = INT_MAX;
    for (const Chapter* row : GameData::Instance().GetChapter(activityShop))
        if (row->Group == group) first = std::min(first, row->Level);
    return first == INT_MAX ? 0 : first;
}

// The first row with this level decides; a level without a row is not one.
bool Tools::IsResurrectionLevel(int activityShop, int level) {
    for (const SkillChooseData* row : GameData::Instance().GetChooseDatasGroup(activityShop))
        if (row->Level == level) return row->is_resurrection == 1;
    return false;
}

bool Tools::IsLastRewardLevel(int activityShop, int level) {
    const SkillChooseData* last = nullptr;
    // Finds the row with the highest level without relying on table order; on a tie the later row
    // wins.
    for (const SkillChooseData* row : GameData::Instance().GetChooseDatasGroup(activityShop))
        if (!last || row->Level >= last->Level) last = row;
    return last && last->Level == level && last->is_reward == 1;
}

const Sprint* Tools::GetCurrentSprintData(const std::vector<const Sprint*>& sprints) {
    if (sprints.empty()) return nullptr;
    return TierAfter(sprints, Live().player.CookingSprintReceiveCount());
}

const Sprint* Tools::GetCurHolidaySprintData(const std::vector<const Sprint*>& sprints) {
    if (sprints.empty()) return nullptr;
    // Claimed tiers are kept per holiday id, so without a current holiday there is no tier to
    // offer.
    const HolidayData* holiday = Live().holiday.CurrentHolidayData();
    if (!holiday) return nullptr;
    return TierAfter(sprints, Live().player.GetHolidaySprintReceived(holiday->id));
}

int Tools::GetMaxTargetNum(const std::vector<const Sprint*>& sprints) {
    int most = 0;
    // The first entry is taken whatever its value, so 0 comes back for an empty list and not in
    // place of negative targets.
    for (std::size_t i = 0; i < sprints.size(); ++i)
        if (i == 0 || sprints[i]->target_Arg2 > most) most = sprints[i]->target_Arg2;
    return most;
}

}  // namespace ladle
