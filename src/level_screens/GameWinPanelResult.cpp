// What a win settles before the panel animates: the streaks, the pop-ups the menu shows next, and the saved result
// of a restaurant or holiday level.
#include "level_screens/GameWinPanel.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/services/Tools.h"
#include "foundation/services/WeightRandomHelper.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "kitchen/ShopManager.h"
#include "platform_bridge/AnalyticsNames.h"
#include "platform_bridge/NimSDK.h"

#include <fmt/format.h>

namespace ladle {

namespace {

// Settles a win in saved progress without touching the panel's nodes. UpdateStreaks passes the
// level's outcome to the achievements, FillPopViewQueue queues pop-ups in GameManager, and then
// SaveChapter or SaveHolidayChapter stores the progress and pays the rewards. The queue is filled
// before the win is saved, so its conditions see the progress as it stood before this win.
// SaveHolidayChapter depends on the reward map already being filled.
constexpr int HolidayInvitationId = 1;
constexpr int HolidayInvitationChance = 30;  // in 100
constexpr int PopViewLimit = 2;
constexpr const char* PopViewCandidates[] = {"FirstPurchaes_open", "GrowthFund_open", "NovicePack_open", "Rate_open"};
constexpr const char* RateConditions = "Rate_conditions";
constexpr const char* HolidayInvitation = "Holiday_Halloween";

// Must stay ascending, since SaveChapter stops at the first milestone not reached. The index is
// shared with MilestoneFlag, AdjustToken::KeysReached and AnalyticsEvent::CompleteKeysEvents, so
// all four change together.
constexpr int KeyMilestones[] = {20, 50, 90, 130, 151};

Saved<bool>* MilestoneFlag(PlayerInfo& player, int index) {
    switch (index) {
        case 0:
            return &player.AdjustEvent_Key_20;
        case 1:
            return &player.AdjustEvent_Key_50;
        case 2:
            return &player.AdjustEvent_Key_90;
        case 3:
            return &player.AdjustEvent_Key_130;
        default:
            return &player.AdjustEvent_Key_151;
    }
}

}  // namespace

// Without a shop nothing is counted, and the saved day is left as it was.
void GameWinPanel::UpdateStreaks() {
    ShopManager* shop = ShopManager::Instance();
    if (!shop) return;
    shop->CheckAchievementData(7, shop->gameRunGuest);
    shop->CheckAchievementData(8, shop->gameNotBurnFood);
    shop->CheckAchievementData(9, shop->gameNotDiscard);
    shop->CheckAchievementData(10, false);

    PlayerInfo& player = PlayerInfo::Instance();
    const engine::CivilTime today = engine::app().DeviceNow().Date();
    // On the first win ever, today is stored before it is read back, so the same-day branch below
    // runs and the win counts once.
    if (std::string(player.DayWinDateTime).empty()) player.DayWinDateTime = today.FormatUs();
    const std::string saved = player.DayWinDateTime;
    std::optional<engine::CivilTime> day = engine::CivilTime::ParseUs(saved);
    // The saved date may be in either of two formats. If neither parses, the day stays empty and
    // the win is handled like one on a different day.
    if (!day) day = engine::CivilTime::ParseIso(saved);
    if (day && day->DayNumber() == today.DayNumber()) {
        shop->CheckAchievementData(11, false);
        return;
    }
    // The first win of a later day starts the streak again and counts itself, as the first win ever does.
    shop->CheckAchievementData(11, true);
    shop->CheckAchievementData(11, false);
    player.DayWinDateTime = today.FormatUs();
}

void GameWinPanel::FillPopViewQueue() {
    GameManager& game = GameManager::Instance();
    // Cleared before the holiday check, so a holiday win leaves the queue empty instead of keeping
    // the entries of an earlier win.
    popGlableDatalist.clear();
    game.Que_GameShowPopView.clear();
    game.PopViewLimitCount = PopViewLimit;
    if (IsHoliday()) return;

    engine::Random& random = engine::app().Rand();
    if (const HolidayData* holiday = Tools::GetHolidayDataByLocalTime();
        holiday && holiday->id == HolidayInvitationId && random.Range(1, 101) <= HolidayInvitationChance)
        game.Que_GameShowPopView.emplace_back(HolidayInvitation);

    PlayerInfo& player = PlayerInfo::Instance();
    const GameData& data = GameData::Instance();
    // Runs parallel to PopViewCandidates: open[i] says whether candidate i is still of use to the
    // player, so both lists must keep the same order and length.
    const bool open[] = {!player.IsGetFirst, !player.IsBuyFund, player.NoviceState != 1, player.Rate == 0};
    for (size_t i = 0; i < std::size(PopViewCandidates); ++i) {
        if (!open[i]) continue;
        temp_GlableData = data.GetGlableDataByKey(PopViewCandidates[i]);
        if (!temp_GlableData) continue;
        const std::optional<Condition> condition = ParseCondition(temp_GlableData->value);
        if (!condition) continue;
        // A candidate needs its order finished and the countdown run out. One with no row or an
        // unreadable condition was already skipped above.
        if (player.GetFinishOrde(condition->shop, condition->level) >= condition->orde && player.RateShowConditions < 1)
            popGlableDatalist.push_back(temp_GlableData);
    }
    // At most one candidate is drawn, so with the invitation the queue holds no more than two
    // entries.
    if (auto drawn = WeightRandomHelper::RandomGlobeDataByWeight(popGlableDatalist, 1); drawn && !drawn->empty()) {
        engine::Log::Info("获取到的界面名称： {}", drawn->front()->key);
        game.Que_GameShowPopView.push_back(drawn->front()->key);
    }
    // Counts down ordinary wins between pop-ups. If 3 is drawn, the next three wins take it to 2,
    // 1 and 0 and queue no candidate; the fourth may queue one and draws again. An unreadable
    // range gives 0, so the next win qualifies too.
    if (player.RateShowConditions < 1) {
        const std::optional<Range> range = ParseRange(data.GetGlableDateValue(RateConditions));
        player.RateShowConditions = range ? DrawFromRange(*range, random) : 0;
    } else {
        player.RateShowConditions = player.RateShowConditions - 1;
    }
}

void GameWinPanel::SaveChapter() {
    // The flag is set before anything is stored, so a repeated call cannot pay the coins, gems and
    // keys twice.
    if (isSaveChapter) return;
    isSaveChapter = true;
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    NimSDK& sdk = NimSDK::Instance();
    const int shopLevel = game.ShopLevel();
    const Chapter* row = GameData::Instance().GetChapter(shopLevel, game.Checkpoint);
    if (!row) {
        engine::Log::Error("The won level {} of restaurant {} has no row; nothing is saved", game.Checkpoint,
                           shopLevel);
        return;
    }
    // Keys are added to what the level's group already holds, and -1 means that the level gives
    // none.
    if (row->CanGetkey != -1) {
        const int keys = player.GetGroupKey(shopLevel, row->Group);
        game.CollectionShop = shopLevel;
        game.CollectionKey = row->Level;
        player.SetGroupKey(shopLevel, row->Group, keys + row->CanGetkey);
        TaskManager::Instance().CheckDailyTask(17, -1, 1);
    }
    player.SetFinishOrde(shopLevel, row->Level, row->Orde);

    // Asked after SetFinishOrde, so that this win is part of the stored progress. The bounds check
    // comes first because the restaurant number is used as an index: restaurant 3 reads entry 2.
    if (shopLevel >= 1 && shopLevel <= static_cast<int>(AdjustToken::OrderCleared.size()) &&
        Tools::IsThroughAllOrderByShop(shopLevel)) {
        engine::Log::Info("通关店铺{}==> ", shopLevel);
        const AdjustToken::Pair& tokens = AdjustToken::OrderCleared[shopLevel - 1];
        sdk.AdjustEvent(tokens.event, "0");
        player.SetAdjustOnlyEvent(tokens.once);
    }

    const int total = Tools::GetAllKey();
    engine::Log::Info("当前获得的总钥匙数量====>  {}", total);
    for (size_t i = 0; i < std::size(KeyMilestones); ++i) {
        // With 95 keys the loop passes 20, 50 and 90 and stops at 130. Milestones already flagged
        // are skipped, and one win that crosses several reports each of them.
        if (total < KeyMilestones[i]) break;
        Saved<bool>* flag = MilestoneFlag(player, static_cast<int>(i));
        if (*flag) continue;
        sdk.AdjustEvent(AdjustToken::KeysReached[i].event, "0");
        player.SetAdjustOnlyEvent(AdjustToken::KeysReached[i].once);
        sdk.FireBaseEvent(AnalyticsEvent::CompleteKeysEvents[i], "");
        *flag = true;
    }

    const ShopManager* shop = ShopManager::Instance();
    const int coins = shop ? shop->GetEarn() : 0;
    // Taken from the shop's chapter, the same source as the gem slot, so the amount paid matches
    // the amount shown; the table row serves only without a shop or chapter.
    const int gems = shop && shop->chapter ? shop->chapter->Gems : row->Gems;
    player.PlayerGold = player.PlayerGold + coins;
    player.PlayerGem = player.PlayerGem + gems;
    game.EarnGold = coins;
    game.EarnGem = gems;

    sdk.UMGameLevel(UMENGLEVELTYPE::FINISH, fmt::format("{}_{}_{}", shopLevel, row->Level, row->Orde));
    sdk.FireBaseEventByParam(AnalyticsEvent::WinLevel, {shopLevel, row->Level, row->Orde});
}

void GameWinPanel::SaveHolidayChapter() {
    HolidayManager& holiday = HolidayManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    const Holiday_CheckpointData* checkpoint = holiday.CurHoliday_CheckpointData;
    if (checkpoint) {
        const int id = checkpoint->id;
        player.FirebaseParamOnlyEvent(AnalyticsEvent::FinishLevelFestivals, std::to_string(id), false);
        if (id == 10 || id == 25)
            player.GAOnlyEvent(fmt::format(fmt::runtime(AnalyticsEvent::FinishLevelFestivalsGa), id));
        if (const HolidayData* running = holiday.CurrentHolidayData) player.SetHolidayShopProgess(running->id, id);
    }
    GameManager& game = GameManager::Instance();
    // Rewards are granted even when there is no checkpoint to record. Each call adds the whole map
    // again, so it belongs once in a settlement. Only gems are also noted in EarnGem.
    for (const auto& [prop, count] : holiday.CurRewardDic) {
        if (prop == PropGems) game.EarnGem = count;
        player.ChangePropCount(prop, count);
    }
}

}  // namespace ladle
