// The menu bar's counters and countdowns (lives, coins, gems, the piggy bank, the beginner pack, the daily tasks
// and the sprint) and the badges on its buttons.
#include "menu/MainMenuPanel.h"

#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/TaskManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/SpanText.h"
#include "foundation/widgets/JumpingNumber.h"
#include "foundation/widgets/Shown.h"
#include "menu/DailyTask.h"
#include "menu/RigClips.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ladle {

namespace {

constexpr int FullLivesText = 8016;    // "Full"
constexpr int NoviceTimeText = 11019;  // "{0}d {1}h"
constexpr int SprintTimeText = 12056;  // "{0}h {1}m"

}  // namespace

// --- counters

void MainMenuPanel::ChangePlayerLift(const std::string& liftStr, const std::string& timer, bool isInfinite) {
    const PlayerInfo& player = PlayerInfo::Instance();
    SetShown(loveIcon, !isInfinite);
    SetShown(loveCount, !isInfinite);
    SetShown(infiniteLove, isInfinite);
    if (!isInfinite) SetText(loveCount, liftStr);
    // Only a finite count below the maximum is short. The timer text is shown then and while lives
    // are infinite; at the maximum the "Full" wording replaces it.
    const bool short_ = !isInfinite && player.Life < PlayerInfo::MaxLife;
    SetShown(lovePlus, short_ && LeadsSomewhere("PhysicalPanel"));
    SetText(loveTime, isInfinite || short_ ? timer : Language(FullLivesText));
}

void MainMenuPanel::ChangePlayerCoin() {
    if (JumpingNumber* coins = coinNum.Get()) coins->Change(PlayerInfo::Instance().PlayerGold);
}

void MainMenuPanel::ChangePlayerGem() {
    if (JumpingNumber* gems = diamondsNum.Get()) gems->Change(PlayerInfo::Instance().PlayerGem);
}

void MainMenuPanel::ChangePiggyHasGem() {
    PlayerInfo& player = PlayerInfo::Instance();
    // Until the piggy bank has started, its text and its effect are left untouched.
    if (!player.CheckPiggyStarting) return;
    const double seconds = engine::app().DeviceNow() - player.PiggyHasTime.Get();
    // Whole hours and the minutes of the span, as a fraction of an hour.
    const double elapsed = std::floor(seconds / 3600) + std::floor(std::fmod(seconds, 3600) / 60) / 60;
    // The count starts over once more than 72 hours have passed, or when the device clock reads
    // earlier than the stored start. Seconds are dropped, so 72 h 0 min 59 s still keeps the
    // savings while 72 h 1 min clears them. This runs before the count is read below, so the text
    // shows the cleared value at once.
    if (elapsed > 72 || elapsed < 0) {
        player.PiggyHasTime = engine::app().DeviceNow();
        player.SetNumberPiggyHas(player.FinishedId, 0);
    }
    const PiggyBankData* piggy = GameManager::Instance().currPiggyBank;
    if (!piggy) return;
    const int saved = player.GetNumberPiggyHas(player.FinishedId);
    // The shown number is capped at the ceiling: 130 saved with a ceiling of 100 reads "100/100",
    // and the full effect is on.
    SetText(mPiggyHasNum, fmt::format("{}/{}", std::min(saved, piggy->ceiling_max), piggy->ceiling_max));
    SetShown(effect_PiggyBack, saved >= piggy->ceiling_max);
}

// The bank counts as finished only while its button is shown as well; with no current bank the
// answer is false.
bool MainMenuPanel::CheckPiggyHasFinish() const {
    const PlayerInfo& player = PlayerInfo::Instance();
    const PiggyBankData* piggy = GameManager::Instance().currPiggyBank;
    return piggy && player.GetNumberPiggyHas(player.FinishedId) >= piggy->ceiling_max && IsShown(piggyBank);
}

void MainMenuPanel::ChangeNoviceTime(int day, int hour) {
    // A -1 in either argument is the signal to hide the pack. Other values only rewrite the text
    // and do not show the pack again.
    if (day == -1 || hour == -1) {
        SetShown(beginnersPackage, false);
        return;
    }
    SetText(txtBeginners, SpanText::DaysHours(NoviceTimeText, day, hour));
}

void MainMenuPanel::ChangeNoviceState() {
    const PlayerInfo& player = PlayerInfo::Instance();
    if (player.NoviceState == 1) {
        ChangeNoviceTime(-1, -1);
        return;
    }
    // The seconds left are split into whole days and whole hours of the rest: 100000 s gives 1
    // day, and the remaining 13600 s give 3 hours.
    const auto left = static_cast<std::int64_t>(player.NoviceShow.Get() - engine::app().DeviceNow());
    ChangeNoviceTime(static_cast<int>(left / 86400), static_cast<int>(left % 86400 / 3600));
}

void MainMenuPanel::ChangeDailyTimer(const std::string& text) {
    SetText(mDailyTaskTimer, text);
}

void MainMenuPanel::RefreshDaliyTaskSchedule(int current, int target) {
    engine::Image* fill = slider_Daliy.Get();
    if (!fill) return;
    const DailyTask* daily = GetDailyTask();
    // A finished task fills the bar whatever the numbers say. Otherwise 2 of 5 gives 0.4, and a
    // target of 0 is treated as 1 to avoid dividing by zero.
    fill->SetFillAmount(
        daily && daily->Finished() ? 1.0f : static_cast<float>(current) / static_cast<float>(std::max(1, target)));
}

// Null when the node is gone or carries no DailyTask component, so callers must check.
DailyTask* MainMenuPanel::GetDailyTask() {
    engine::Node* node = dailyTask.Get();
    return node ? node->Get<DailyTask>() : nullptr;
}

void MainMenuPanel::ChangeSprintBackTime(int hour, int min) {
    SetText(txt_CookingSprintTimeBack, SpanText::HoursMinutes(SprintTimeText, hour, min, true));
}

void MainMenuPanel::ShowCookingSprintEffect(bool show) {
    SetShown(effect_CookingSprint, show);
}

// Visibility follows the network clock's check and not the argument. The text's parent is
// switched, so whatever else sits under it goes along.
void MainMenuPanel::ShowCookingSprintDownTime(bool) {
    if (engine::Text* text = txt_CookingSprintTimeBack.Get())
        SetShown(text->GetNode().Parent(), NetWorkTime::Instance().CheckWork());
}

// --- badges

void MainMenuPanel::ChangeStoreIcon() {
    SetShown(storeDaily, false);
    const bool freeBox = PlayerInfo::Instance().NormalBoxNumAD > 0;
    SetShown(freeLottery, freeBox);
    // The VIP button moves left to x -213 while the free box is shown, and goes back to -62 when
    // it isn't.
    if (engine::Button* vip = btnMenuVip.Get())
        vip->GetNode().SetLocalPosition(freeBox ? engine::vec3(-213, -2, 0) : engine::vec3(-62, -2, 0));
    SetShown(freeDiamond, false);
}

void MainMenuPanel::CheckAchievementHint() {
    SetShown(acHintObj, TaskManager::Instance().CheckAchievementHint());
}

void MainMenuPanel::CheckSigninHint() {
    const NetWorkTime& clock = NetWorkTime::Instance();
    const PlayerInfo& player = PlayerInfo::Instance();
    bool shown = false;
    // Without a working network clock the hint stays hidden. With one, the last award must fall on
    // a different day from the web date, and the interval since RetentionTime must have reached
    // RetentionCount.
    if (clock.CheckWork()) {
        const engine::CivilTime web = clock.WebDateTime;
        shown = web.DayNumber() != player.LastGetDaliyAwardTime.Get().DayNumber() &&
                Tools::GetDateTimeInterval(web, player.RetentionTime.Get()) >= player.RetentionCount;
    }
    SetShown(signin_hint, shown);
}

void MainMenuPanel::RefreshFirstPurchBtnShow() {
    engine::Button* button = btnFirstPurch.Get();
    if (!button) return;
    const PlayerInfo& player = PlayerInfo::Instance();
    SetShown(button->GetNode().Find("Bubble"), !player.IsFirstPurch);
    // Waiting means the first purchase is made but its reward is not yet taken. The bubble above
    // is shown only before that purchase.
    const bool waiting = player.IsFirstPurch && !player.IsGetFirst;
    PlayClipOrIdle(anim_FirstPurch.Get(), waiting ? "lingqu" : "idle", waiting);
}

}  // namespace ladle
