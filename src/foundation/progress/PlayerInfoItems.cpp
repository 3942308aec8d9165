// Coins, gems, items, chef fragments and the one operation that grants every reward.
#include "engine/core/Log.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/progress/RewardIds.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/startup/GameManager.h"
#include "menu/MainMenuPanel.h"
#include "platform_bridge/NimSDK.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace ladle {

namespace {

constexpr double SecondsPerMinute = 60;

// Sent when gems are spent: the first every time, the other two once per install.
constexpr const char* GemsSpentToken = "ug5cy3";
constexpr const char* GemsSpentOnceToken = "9kx2mo";
constexpr const char* GemsSpentEvent = "Usegems_User";

/// Items kept in the item dictionary: the boosters, the continue items and the holiday currencies.
bool IsStockItem(int id) {
    return (id >= Reward::Thermostat && id <= Reward::AutomaticService) ||
           (id >= Reward::MoreTime && id <= Reward::SecondChance) || id == HolidayManager::Halloween_Ticket ||
           id == HolidayManager::Halloween_Integral;
}

/// The integer of a whole field, or nothing.
std::optional<int> Whole(std::string_view field) {
    int value = 0;
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

void PlayerInfo::GrantReward(std::string_view reward) {
    while (!reward.empty()) {
        const size_t cut = reward.find(';');
        std::string_view entry = reward.substr(0, cut);
        reward = cut == std::string_view::npos ? std::string_view() : reward.substr(cut + 1);
        if (entry.empty()) continue;
        const size_t comma = entry.find(',');
        if (comma == std::string_view::npos) continue;
        std::string_view countField = entry.substr(comma + 1);
        countField = countField.substr(0, countField.find(','));
        const std::optional<int> id = Whole(entry.substr(0, comma));
        const std::optional<int> count = Whole(countField);
        if (!id || !count) {
            engine::Log::Warning("Reward entry not granted: {}", entry);
            continue;
        }
        ChangePropCount(*id, *count);
    }
}

void PlayerInfo::GrantPendingReward() {
    const std::string reward = PendingReward;
    if (reward.empty() || reward == NoPendingReward) return;
    // Cleared in the same frame as the grant, so the store never holds both.
    PendingReward = std::string(NoPendingReward);
    GrantReward(reward);
}

void PlayerInfo::ChangePropCount(int propType, int propCount) {
    // Every claim, purchase and level's reward comes through here: the save keeps a copy of what it gave.
    RequestSaveCopy();
    if (propType == Reward::Coins) {
        PlayerGold = SaturatingAdd(PlayerGold, propCount);
    } else if (propType == Reward::Gems) {
        PlayerGem = SaturatingAdd(PlayerGem, propCount);
    } else if (IsStockItem(propType)) {
        SetPropNum(propType, propCount);
    } else if (propType == Reward::UnlimitedLivesMinutes) {
        InfiniteStrength += propCount * SecondsPerMinute;
        // Stored at once, so that a kill cannot take the bought time back.
        GameManager::Instance().SaveLifeState();
    } else {
        SetChefDebris(propType, propCount);
    }
}

void PlayerInfo::SetGemsReported(const Saved<int>& gems, const int& value) {
    const int old = gems;
    gems.Store(std::max(value, 0));
    if (gems >= old) return;
    engine::Log::Info("钻石减少 =====> ");
    NimSDK::Instance().AdjustEvent(GemsSpentToken, "0");
    PlayerInfo& self = Instance();
    self.SetAdjustOnlyEvent(GemsSpentOnceToken);
    self.SetGuideFireBaseEvent(GemsSpentEvent);
}

int PlayerInfo::GetPropNum(int id) const {
    return GamePropDic->GetOr(std::to_string(id), 0);
}

void PlayerInfo::SetPropNum(int id, int num) {
    const std::string key = std::to_string(id);
    GamePropDic->Set(key, std::max(SaturatingAdd(GamePropDic->GetOr(key, 0), num), 0));
    GamePropDic.Save();
}

int PlayerInfo::GetChefDebris(int chefDataId) const {
    return ChefDebrisDic->GetOr(std::to_string(chefDataId), 0);
}

void PlayerInfo::SetChefDebris(int chefDataId, int debrisCount) {
    const std::string key = std::to_string(chefDataId);
    ChefDebrisDic->Set(key, SaturatingAdd(ChefDebrisDic->GetOr(key, 0), debrisCount));
    ChefDebrisDic.Save();
    GameManager& game = GameManager::Instance();
    if (debrisCount > 0) game.ChefId_CurrentTips = chefDataId;
    if (!game.CheckMainScene()) return;
    if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ChangeChefHint();
}

}  // namespace ladle
