// Services of the global state that several screens use: purchase rewards, the cooking-sprint period and the
// reset of an event restaurant's run.
#include "engine/core/Log.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"

namespace ladle {

namespace {
// Reward::Gems of progress/RewardIds.h, whose namespace clashes with the Reward record of the cell formats.
constexpr int GemsId = 2;
}  // namespace

void GameManager::PruchaseCompleteReward(const std::string& gemBase, int iapId, bool isGameCode) {
    const std::optional<std::vector<Reward>> rewards = ParseRewards(gemBase);
    if (!rewards) {
        engine::Log::Error("The purchase reward \"{}\" is not id,count;id,count", gemBase);
        return;
    }
    GameData& data = GameData::Instance();
    for (const Reward& reward : *rewards) {
        int count = reward.count;
        // The first-purchase bonus doubles the gems once; using it closes it.
        if (iapId != 0 && reward.id == GemsId && !isGameCode && data.IsFirstPurchased(iapId)) {
            data.FirstPurchasedId(iapId);
            count *= 2;
        }
        PlayerInfo::Instance().ChangePropCount(reward.id, count);
    }
}

void GameManager::GetCurrentSprintData() {
    NetWorkTime& web = NetWorkTime::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    const int today = web.CurrentTimeInWeek();
    std::optional<GameData::List<Sprint>> group = GameData::Instance().GetCurrentGroupByWeeks(today);
    CurSprintList = group ? *group : std::vector<const Sprint*>{};
    if (player.CookingSprintEndTime.Get() <= web.WebDateTime && player.CookingSprintProgess != 0) {
        player.CookingSprintProgess = 0;
        player.CookingSprintReceiveCount = 0;
    }
    CurSprintData = group ? Tools::GetCurrentSprintData(*group) : nullptr;
    if (!CurSprintData) return;
    const std::vector<std::string> days = Tools::StringSplitEx(CurSprintData->weeks, ",");
    int last = today;
    try {
        if (!days.empty()) last = std::stoi(days.back());
    } catch (const std::exception&) {
        engine::Log::Error("The sprint weeks \"{}\" are not a list of week days", CurSprintData->weeks);
    }
    // 23:59:59 on the group's last week day of this week.
    const engine::CivilTime end = web.WebDateTime.Date().AddDays(last - today + 1).AddSeconds(-1);
    player.CookingSprintEndTime = end;
    SprintBackTime = static_cast<float>(end - web.WebDateTime);
}

void GameManager::RestActivityShopProgess(int ActivityShop) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.RestActivityShopProgess(ActivityShop);
    player.RestActivityShopAwardReceive(ActivityShop);
    player.SetActivityShop_Resurrection_Exp(ActivityShop, 0);
    player.SetActivityShop_Resurrection_Level(ActivityShop, 1);
    player.SetActivityShopResurrectionPlayerLevel(ActivityShop, 1);
    player.SetActivityShop_Resurrection_Skill(ActivityShop, {});
    player.SetActivityShop_IsResurrection(ActivityShop, false);
    player.SetActivityShopSkill(ActivityShop, {});
    player.SetActivityPlayerEnterExp(ActivityShop, 0);
    player.SetActivityPlayerEnterPlayerLevel(ActivityShop, 1);
    player.ClearActivityMateriaLv(ActivityShop);
}

// Nothing depends on these two; the event screens call them when a run starts.
void GameManager::ResetActivityData() {}
void GameManager::GetCurrentActivityShopAward() {
    // The milestone awards of the event restaurant in play: each level with an award, its goods by prop id.
    ActivityShopAwardDic.clear();
    for (const Chapter* chapter : GameData::Instance().GetChapter(PlayerInfo::Instance().ActivityShop)) {
        if (!chapter || chapter->Award == "-1") continue;
        const std::optional<std::vector<Reward>> rewards = ParseRewards(chapter->Award);
        if (!rewards) continue;
        std::map<int, int>& awards = ActivityShopAwardDic[chapter->Level];
        for (const Reward& reward : *rewards)
            awards[reward.id] += reward.count;
    }
}

}  // namespace ladle
