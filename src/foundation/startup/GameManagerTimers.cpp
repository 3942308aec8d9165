// The clocks that run whatever scene is active, and what the app's pause, return and quit do.
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityUIManager.h"
#include "event_screens/AvtivityPausePanel.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/GlableKeys.h"
#include "foundation/tables/TextIds.h"
#include "foundation/tutorial/GuideManager.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/ShopManager.h"
#include "level_screens/PauseGamePanel.h"
#include "menu/CookingSprintPanel.h"
#include "menu/DailyTask.h"
#include "menu/MainMenuPanel.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/RemoteConfigKeys.h"
#include "store/PiggyPanel.h"

#include <fmt/format.h>
#include <cmath>

namespace ladle {

namespace {

constexpr float CheckPeriod = 60;  // seconds between the daily-task, piggy-bank and beginner-pack checks
constexpr float RecheckSoon = 59;  // outside the menu the checks run again a second later
constexpr float MissingOrderPeriod = 90;
constexpr double PiggyCycleHours = 72;
constexpr const char* FreeChefSwitch = RemoteKey::FreeChef;
constexpr const char* MainVideoPage = "main";

// Reads a whole number from the global table. Empty text, text without a leading number and a
// value too large for int all give 0, while "40.5" gives 40 because std::stoi stops at the first
// character it cannot use.
int GlobalInt(const char* key) {
    const std::string text = GameData::Instance().GetGlableDateValue(key);
    try {
        return text.empty() ? 0 : std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

bool ChefTrialUnlocked() {
    return Tools::IsUnlockTargetChapter(GameData::Instance().GetGlableDateValue(GlableKey::ChefTrialOpen));
}

engine::CivilTime Now() {
    return engine::app().DeviceNow();
}

}  // namespace

// Steps the clocks in turn; each keeps its own accumulator, so their periods are independent of
// one another. Lives are stepped only while StartRenewPlayerLift is set.
void GameManager::OnFixedStep(float dt) {
    if (StartRenewPlayerLift) RenewPlayerLift(dt);
    mTimerSixSecond += dt;
    if (mTimerSixSecond >= CheckPeriod) {
        // Zeroed before the checks run, because CheckDailyTask may set it to RecheckSoon; a reset
        // after the call would wipe out that earlier retry.
        mTimerSixSecond = 0;
        CheckDailyTask();
        CheckPiggyTime();
        CheckNoviceTime();
    }
    StepChefTrial(dt);
    StepChefTrialCooldown(dt);
    StepMissingOrders(dt);
    StepRemoteConfig(dt);
    StepSprint(dt);
}

// ------------------------------------------------------------------ the 60-second checks

void GameManager::CheckDailyTask() {
    PlayerInfo& player = PlayerInfo::Instance();
    if (!player.CheckDailyStarting) return;
    if (!CheckMainScene()) {
        // At 59 the next check is due after one more second, so the menu gets its text soon after
        // it opens. The piggy-bank and beginner-pack checks share this timer and run at the faster
        // pace too.
        mTimerSixSecond = RecheckSoon;
        return;
    }
    const engine::CivilTime now = Now();
    // Seconds left until the next midnight of the device clock. At 22:30:00 this is 5400, which
    // gives 1 hour and 30 minutes and shows as "01 : 30".
    const double rest = now.Date().AddDays(1) - now;
    const int hours = static_cast<int>(rest / 3600);
    const int minutes = static_cast<int>((rest - hours * 3600.0) / 60);
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (!menu) return;
    menu->ChangeDailyTimer(fmt::format("{:02} : {:02}", hours, minutes));
    // The checks are a minute apart, so one of them falls in the last two minutes however they lie against the
    // clock (one at 23:59:00 sharp is followed by one at midnight, when the day already looks whole again); the
    // task waits there for the date to change.
    if (rest < 2 * CheckPeriod)
        if (DailyTask* daily = menu->GetDailyTask()) daily->ChangeTwoDay();
}

void GameManager::CheckPiggyTime() {
    PlayerInfo& player = PlayerInfo::Instance();
    if (!player.CheckPiggyStarting) return;
    // Hours since the cycle began, counted in whole minutes: 5430 seconds are 1 hour and 30
    // minutes, so 1.5, and the last 30 seconds are dropped.
    auto hoursSinceStart = [&player] {
        const double seconds = Now() - player.PiggyHasTime.Get();
        const double wholeHours = std::trunc(seconds / 3600);
        const double minutes = std::trunc((seconds - wholeHours * 3600) / 60);
        return wholeHours + minutes / 60;
    };
    double h = hoursSinceStart();
    MainMenuPanel* menu = CheckMainScene() ? MainMenuPanel::Instance() : nullptr;
    // A cycle past 72 hours restarts, and so does one whose start lies in the future after the
    // clock was set back. Exactly 72.0 does not restart yet. Only the bank of FinishedId is
    // emptied here, and h is measured again so that the countdown below works from the new start.
    if (h > PiggyCycleHours || h < 0) {
        player.PiggyHasTime = Now();
        player.SetNumberPiggyHas(player.FinishedId, 0);
        if (menu) menu->ChangePiggyHasGem();
        h = hoursSinceStart();
    }
    // With no current bank the countdown counts as 0. A countdown of 48 with h at 1.5 leaves 46.5
    // hours.
    const double rest = (currPiggyBank ? currPiggyBank->countdown : 0) - h;
    if (rest >= 0) {
        PiggyPanel* piggy = menu ? PiggyPanel::Instance() : nullptr;
        if (!piggy || !piggy->IsActive()) return;
        piggy->ChangeHasTimer(PiggyPanel::LeftText(rest));
        return;
    }
    // The countdown has run out: unlike the cycle restart above, this empties the banks of all ids
    // before a new cycle starts.
    for (const PiggyBankData* piggy : GameData::Instance().GetAllPiggyDatas())
        player.SetNumberPiggyHas(piggy->id, 0);
    if (menu) menu->ChangePiggyHasGem();
    player.PiggyHasTime = Now();
}

// Settles at start-up whether the beginner pack's time has already passed. State 0 means it is
// still running; 1 means it is over, and neither this method nor CheckNoviceTime sets it back.
void GameManager::InitNoviceTime() {
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.NoviceState != 0) return;
    if (player.NoviceShow.Get() - Now() < 0) player.NoviceState = 1;
}

void GameManager::CheckNoviceTime() {
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.NoviceState != 0) return;
    const double rest = player.NoviceShow.Get() - Now();
    // 100000 seconds left give 1 day, and the remaining 13600 seconds give 3 hours.
    int days = static_cast<int>(rest / 86400);
    int hours = static_cast<int>((rest - days * 86400.0) / 3600);
    if (rest < 0) {
        // The state changes before the scene is checked, so the pack expires during a level as
        // well. The menu, if it is open, is told by -1 for both days and hours.
        player.NoviceState = 1;
        days = hours = -1;
    }
    if (!CheckMainScene()) return;
    if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ChangeNoviceTime(days, hours);
}

// ------------------------------------------------------------------ the chef trial

void GameManager::StepChefTrial(float dt) {
    // ChefTrialTimer holds whole seconds, and anything below 1 means no trial is counting down.
    // trialTimer collects the step times until they make up a second.
    if (ChefTrialTimer < 1) return;
    trialTimer += dt;
    if (trialTimer < 1) return;
    --ChefTrialTimer;
    trialTimer = 0;
    if (ChefTrialTimer > 0) return;
    // The trial ends only in the menu; elsewhere it holds at its last second.
    if (CheckMainScene())
        ChefTrialDownTimeZero();
    else
        ChefTrialTimer = 1;
}

void GameManager::StepChefTrialCooldown(float dt) {
    if (!chefTrialStarCD) return;
    cd_Timer += dt;
    if (cd_Timer < 1) return;
    --ChefTrialShow_CDTimer;
    cd_Timer = 0;
    // Outside the menu, or while the tips are already up, the flag stays set and the count runs on
    // below zero; the tips then appear on a later one-second tick that finds the menu ready.
    if (ChefTrialShow_CDTimer > 0 || !CheckMainScene()) return;
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (!menu || menu->ChefTrialTipsShown()) return;
    chefTrialStarCD = false;
    menu->ShowChefTrialTips(true);
}

// Arms or disarms the cooldown that StepChefTrialCooldown counts. It is armed only if the trial is
// unlocked, uses remain under the limit, the remote switch reads exactly "true" and a video is
// available; otherwise the flag is cleared.
void GameManager::CheckCanDownChefTrialShowTime() {
    PlayerInfo& player = PlayerInfo::Instance();
    const int perDay = GlobalInt(GlableKey::ChefTrialNumber);
    if (ChefTrialUnlocked() && player.UsedChefTrialCount < perDay) {
        // A cooldown already running keeps its own count. A new one starts with what is left since
        // the last showing: a setting of 300 with 120 seconds gone leaves 180. Zero or less brings
        // the tips up at the next tick that finds the menu.
        if (!chefTrialStarCD) {
            const auto since = static_cast<int>(Now() - player.LastShowChefTrialTimeDate.Get());
            ChefTrialShow_CDTimer = GlobalInt(GlableKey::ChefTrialCD) - since;
        }
        NimSDK& sdk = NimSDK::Instance();
        if (sdk.TrygetConfigValue(FreeChefSwitch) == "true" && sdk.HasVideoAD(MainVideoPage)) {
            chefTrialStarCD = true;
            return;
        }
    }
    chefTrialStarCD = false;
}

void GameManager::ChefTrialDownTimeZero() {
    if (IsDebug) engine::Log::Debug("厨师试用时间到了更换厨师==========>");
    PlayerInfo& player = PlayerInfo::Instance();
    const int previous = player.LastChooseChefId;
    // Zero means there is no earlier chef to return to. As the id is cleared below, a repeated
    // call does nothing, which matters because the start-up catch-up, the countdown and the return
    // from the background can all end a trial.
    if (previous == 0) return;
    player.ChefTrialId = 0;
    // The chef in use before the trial is current again.
    ChefManager::Instance().ChangeChefDate(previous);
    player.LastChooseChefId = 0;
    if (!CheckMainScene()) return;
    if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ChangeChefGraphic(false);
}

// ------------------------------------------------------------------ the platform's retries

void GameManager::StepMissingOrders(float dt) {
    MissingOrderTimer += dt;
    // The timer is not reset while nothing is pending, so once it has passed the period a newly
    // recorded purchase is queried at the next step instead of after another 90 seconds.
    if (MissingOrderTimer < MissingOrderPeriod) return;
    // The first query of a run comes even with nothing pending: the store may own an order paid just before the
    // app was closed, whose payment report never arrived.
    if (PlayerInfo::Instance().GetHistoryPurchaseInfos().empty() && MissingOrdersAsked) return;
    MissingOrderTimer = 0;
    MissingOrdersAsked = true;
    NimSDK::Instance().QueryHistoryInApp();
}

void GameManager::StepRemoteConfig(float dt) {
    if (!IsRerequestRemoteConfig) return;
    requestRemoteConfigTimer += dt;
    if (requestRemoteConfigTimer < requestRemoteConfigTimerLimit) return;
    if (IsDebug) engine::Log::Debug("重新拉取远程配置数据=====> ");
    // Lowered before the request goes out, so one raising of the flag leads to one request.
    IsRerequestRemoteConfig = false;
    requestRemoteConfigTimer = 0;
    NimSDK::Instance().GetRemoteConfigValue();
}

// ------------------------------------------------------------------ the cooking sprint

void GameManager::StepSprint(float dt) {
    // Zero or less means no sprint is counting down, until GetCurrentSprintData sets a new value.
    if (SprintBackTime <= 0) return;
    sprintTimer += dt;
    if (sprintTimer < 1) return;
    sprintTimer = 0;
    SprintBackTime -= 1;
    if (SprintBackTime > 0) {
        // 3725 seconds split into 1 hour, 2 minutes and 5 seconds.
        sprint_Hour = static_cast<int>(std::floor(SprintBackTime / 3600));
        sprint_Min = static_cast<int>(std::floor((SprintBackTime - 3600.0f * sprint_Hour) / 60));
        sprint_Scenced = static_cast<int>(std::floor(SprintBackTime - 3600.0f * sprint_Hour - 60.0f * sprint_Min));
        ChangeSprintBackTime(sprint_Hour, sprint_Min, sprint_Scenced);
        return;
    }
    PlayerInfo& player = PlayerInfo::Instance();
    // Progress is cleared even without network time. The next period is looked up only when that
    // time is working, since GetCurrentSprintData derives the week day and the end from it.
    player.CookingSprintProgess = 0;
    player.CookingSprintReceiveCount = 0;
    if (!NetWorkTime::Instance().CheckWork()) return;
    if (IsDebug) engine::Log::Debug("刷新美食冲刺=====>");
    GetCurrentSprintData();
}

// The menu shows hours and minutes only; the open sprint panel gets the seconds as well.
void GameManager::ChangeSprintBackTime(int hour, int min, int seconds) {
    if (!CheckMainScene()) return;
    if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ChangeSprintBackTime(hour, min);
    if (CookingSprintPanel* sprint = CookingSprintPanel::Instance(); sprint && sprint->IsActive())
        sprint->ChangeSprintBackTime(hour, min, seconds);
}

// ------------------------------------------------------------------ pause, return and quit

void GameManager::OnAppPause(bool paused) {
    engine::App& app = engine::app();
    if (paused) {
        // Lives are saved first, before any of the early returns in PauseLevel can matter, so the
        // stored exit time marks the moment of the pause.
        SaveLifeInfo();
        if (IsEnterMap) time_Background = app.GetTime().realtime;
        PauseLevel();
        return;
    }
    // Reads the saved exit time back and clears runTimer. If lives are limited and not full, the
    // next RenewPlayerLift then goes through CheckRecoveryTime, which credits the time away.
    ResumeLifeInfo();
    if (!IsEnterMap) return;
    // Whole seconds from the engine's running time, not the device clock, so changing the date
    // while away has no effect here: 90.7 seconds count as 90.
    const auto away = static_cast<long long>(app.GetTime().realtime - time_Background);
    NetWorkTime& web = NetWorkTime::Instance();
    web.WebDateTime = web.WebDateTime.AddSeconds(static_cast<double>(away));
    if (!ChefTrialUnlocked() || !CheckMainScene()) return;
    if (ChefTrialTimer > 0) {
        // With 100 seconds left and 130 away the timer becomes -30 and the trial ends at once;
        // StepChefTrial ignores the negative value.
        ChefTrialTimer -= static_cast<int>(away);
        if (IsDebug) engine::Log::Debug("游戏从后台进入减少厨师试用时间====> {0}", ChefTrialTimer);
        if (ChefTrialTimer <= 0) ChefTrialDownTimeZero();
    }
    if (chefTrialStarCD) {
        ChefTrialShow_CDTimer -= static_cast<int>(away);
        if (IsDebug) engine::Log::Debug("游戏从后台进入减少厨师CD试用时间====> {0}", ChefTrialShow_CDTimer);
        if (ChefTrialShow_CDTimer <= 0) {
            chefTrialStarCD = false;
            if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ShowChefTrialTips(true);
        }
    }
}

void GameManager::PauseLevel() {
    // A level with a panel open (the win panel, say) or a tutorial step showing is left as it is.
    if (GuideManager::Instance().CheckGuideNode()) return;
    if (CheckPlayGame()) {
        // A HUD its level driver has not set up yet has no level to pause.
        const GameUIManager* ui = GameUIManager::Instance();
        if (!ui || !ui->isInit || ui->HadPanelShow()) return;
        if (ShopManager* shop = ShopManager::Instance()) shop->GamePauseRestart(true);
        if (PauseGamePanel* panel = PauseGamePanel::Instance()) panel->InitGamePause(true);
    } else if (CheckActivityGame()) {
        // The event restaurant has its own managers and pause panel, but follows the same order:
        // leave an open panel alone, stop the kitchen, then show the pause panel.
        const ActivityUIManager* ui = ActivityUIManager::Instance();
        if (!ui || ui->HadPanelShow()) return;
        if (ActivityManager* shop = ActivityManager::Instance()) shop->GamePauseRestart(true);
        if (AvtivityPausePanel* panel = AvtivityPausePanel::Instance()) panel->InitAvtivityPause();
    }
}

void GameManager::OnQuit() {
    // The exit time stored here is what InitLift reads at the next start, and the time away is
    // counted from it.
    SaveLifeInfo();
}

}  // namespace ladle
