// The start-up sequence: the persistent managers in their order, then the repairs of what the last run left.
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SaveNotice.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/GlableKeys.h"
#include "foundation/tutorial/GuideManager.h"
#include "platform_bridge/NimSDK.h"

#include <cmath>

namespace ladle {

namespace {

/// Seconds already counted towards the first missing-order query, so that it comes 40 s after start.
constexpr float MissingOrderHeadStart = 50;

int GlobalInt(const char* key) {
    return static_cast<int>(ParseNumber(GameData::Instance().GetGlableDateValue(key)).value_or(0));
}

bool IsPhone(PlatformType platform) {
    return platform == PlatformType::Android || platform == PlatformType::iOS;
}

}  // namespace

bool GameManager::Init() {
    // Touch, screen sleep and the frame rate are the engine's: one pointer, always awake, 60 frames a second.
    GameData& data = GameData::Instance();
    if (!data.Init()) {
        startError_ = data.LoadError();
        return false;
    }
    NimSDK::Instance().Init();
    PlayerInfo& player = PlayerInfo::Instance();
    player.Init();
    ChefManager::Instance().Init();
    TaskManager::Instance().Init();
    ResourcesManager::Instance().Init();
    // On the desktop the game keeps running in the background; the engine never stops it there.
    InitLift();
    GuideManager::Instance().Init();
    PoolManager::Instance().Init(true);
    SoundManager::Instance().Init();
    HolidayManager::Instance().Init();
    InitNoviceTime();
    player.SetGuideFireBaseEvent("UserOpen_New");
    ChargeKilledLevel();
    // A reward pop-up that was on screen when the game was killed pays its reward now.
    player.GrantPendingReward();
    currPiggyBank = data.GetPiggyDataById(player.FinishedId);
    ReadBurnTimes();
    NimSDK& sdk = NimSDK::Instance();
    if (IsPhone(sdk.platformType)) sdk.IsDebug();
    if (sdk.platformType == PlatformType::iOS) sdk.ValidateProductIds();
    CatchUpChefTrial();
    MissingOrderTimer = MissingOrderHeadStart;
    MissingOrdersAsked = false;
    ResetInterruptedActivityShop();
    developedShops_ = GlobalInt(GlableKey::DevelopedMaxShops);
    CatchUpOpenedShops();
    Failure_Guide_number = GlobalInt(GlableKey::FailureGuideNumber);
    SaveNotice::Instance();  // from here on the player hears of what the save took back or cannot keep
    return true;
}

void GameManager::ChargeKilledLevel() {
    PlayerInfo& player = PlayerInfo::Instance();
    if (!player.isTaskKill) return;
    // Cleared first, in the same frame as the life is taken, so that a second crash cannot charge it again.
    player.isTaskKill = false;
    ReduceLife(1);
}

void GameManager::ReadBurnTimes() {
    const std::vector<std::string> parts =
        Tools::StringSplit(GameData::Instance().GetGlableDateValue(GlableKey::BurnUpDur), ",");
    if (parts.size() != 2) {
        engine::Log::Error("The global setting {} is not two numbers", GlableKey::BurnUpDur);
        return;
    }
    gameBurnUpDur = static_cast<float>(ParseNumber(parts[0]).value_or(0));
    activityBurnUpDur = static_cast<float>(ParseNumber(parts[1]).value_or(0));
}

void GameManager::CatchUpChefTrial() {
    if (!Tools::IsUnlockTargetChapter(GameData::Instance().GetGlableDateValue(GlableKey::ChefTrialOpen))) return;
    const double since = std::abs(engine::app().DeviceNow() - PlayerInfo::Instance().ChefTrialTime.Get());
    ChefTrialTimer = GlobalInt(GlableKey::ChefTrialTimer) - static_cast<int>(since);
    if (ChefTrialTimer <= 0) ChefTrialDownTimeZero();
}

void GameManager::ResetInterruptedActivityShop() {
    PlayerInfo& player = PlayerInfo::Instance();
    const int shop = player.CurrentPlayActivityShopId;
    if (shop == 0) return;
    if (IsDebug) engine::Log::Debug("上次活动店铺进行中强退   重置店铺 ==> {0} 数据", shop);
    RestActivityShopProgess(shop);
    player.CurrentPlayActivityShopId = 0;
}

void GameManager::CatchUpOpenedShops() {
    // A player who finished the last restaurant of an older build with fewer opens the new ones.
    const int opened = OpenedShop();
    if (opened >= developedShops_) return;
    GameData& data = GameData::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    const ShopData* shop = data.GetShopData(opened);
    if (!shop || player.GetAllKey(opened) < shop->key_max) return;
    const auto& chapters = data.GetChapter(opened);
    if (chapters.empty() || player.GetUnLockGroup(opened) <= chapters.back()->Group) return;
    SetOpenedShop(developedShops_);
}

}  // namespace ladle
