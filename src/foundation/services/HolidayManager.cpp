/*
 * Runs the clocks of the chosen holiday and of its rotating sprint windows. ChangeHolidayDatas
 * fixes the holiday once and derives its checkpoint, end and trophies;
 * GetCurrentHolidaySprintDatas then works out the window from the web time. From there OnFixedStep
 * counts both down in seconds. When a window runs out, its points are cleared, and the next one is
 * either awaited in the holiday scene or left to a later call, with a flag raised. Init must have
 * grouped the tiers before a window is worked out.
 */
#include "foundation/services/HolidayManager.h"

#include "engine/core/App.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/LiveState.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/Persistent.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenSprintPanel.h"
#include "menu/MenuUIManager.h"

#include <cmath>

namespace ladle {

namespace {

constexpr int SecondsPerDay = 86400;
constexpr int WindowDays = 2;
constexpr int WindowKinds = 3;
/// Sprint groups 4, 5 and 6 are the windows 0, 1 and 2.
constexpr int FirstWindowGroup = 4;
/// Fixed steps of 0.02 s add up to a little under a second in floats; a tick is due this close to it.
constexpr float TickDue = 1 - 1e-4f;

}  // namespace

HolidayManager& HolidayManager::Instance() {
    return PersistentInstance(instance_);
}

void HolidayManager::OnCreate() {
    // The getters look the instance up at each call instead of capturing this one, and the level
    // and order answer 0 while no checkpoint is loaded.
    LiveState::Holiday& live = Live().holiday;
    live.CurrentHolidayData.Set([] { return Instance().CurrentHolidayData; });
    live.HolidayShopLevel.Set([] { return Instance().HolidayShopLevel(); });
    live.HolidayShopOrder.Set([] { return Instance().HolidayShopOrder(); });
}

void HolidayManager::Init() {
    // Emptied first so that a second Init does not list each tier twice.
    holodaySprintDatas_.clear();
    for (const Sprint* row : GameData::Instance().GetSprintDataByHoliday()) {
        const int key = row->group - FirstWindowGroup;
        // Group 3 would give -1 and group 7 would give 3; such rows belong to no window and are
        // left out.
        if (key < 0 || key >= WindowKinds) continue;
        holodaySprintDatas_[key].push_back(row);
    }
}

engine::CivilTime HolidayManager::WebNow() const {
    return NetWorkTime::Instance().WebDateTime;
}

engine::CivilTime HolidayManager::HolidayStart() const {
    // Needs a chosen holiday. A start date that does not parse becomes the earliest date.
    return ParseDateText(CurrentHolidayData->Holiday_starttime).value_or(engine::CivilTime{});
}

void HolidayManager::ChangeHolidayDatas(const HolidayData* holidayData) {
    if (!holidayData) return;
    if (!CurrentHolidayData) {
        // Assigned first because CurrentProgess and HolidayStart below read it.
        CurrentHolidayData = holidayData;
        const int progress = CurrentProgess();
        // Progress 7 loads checkpoint 8, while 25 stays at 25; HolidayPlayProgess instead wraps to
        // 1 there.
        const int checkpoint = progress >= CheckpointCount ? CheckpointCount : progress + 1;
        CurHoliday_CheckpointData =
            GameData::Instance().GetHoliday_CheckpointDatasByGroupId(holidayData->id, checkpoint);
        holidayEndTime = HolidayStart().AddDays(holidayData->days);
        // Negative when the holiday is already over, in which case TickHoliday does nothing.
        HolidayResidueTimer = static_cast<std::int64_t>(std::floor(holidayEndTime - WebNow()));
        CurHolidayTrophyDatas = GameData::Instance().GetTrophyDatasByHolidayId(holidayData->id);
        startDownTime = true;
    }
    if (GameManager::Instance().CheckMainScene())
        if (MenuUIManager* menu = MenuUIManager::Instance()) menu->ChangeMapBgByHoliday();
}

void HolidayManager::ResetSprint() const {
    PlayerInfo& player = PlayerInfo::Instance();
    const int id = CurrentHolidayData->id;
    // These setters take a change, not a new total, so each gets the negated current value: 40
    // points reach 0 through -40.
    player.SetHolidaSprintProgess(id, -player.GetHolidaySprintProgess(id));
    player.SetHolidaySprintReceived(id, -player.GetHolidaySprintReceived(id));
}

void HolidayManager::GetCurrentHolidaySprintDatas() {
    if (!CurrentHolidayData) return;
    PlayerInfo& player = PlayerInfo::Instance();
    const engine::CivilTime now = WebNow();
    // Whole days since the start, counted from 0, so the first day of each two-day window is even.
    const std::int64_t d = static_cast<std::int64_t>(std::floor((now - HolidayStart()) / SecondsPerDay));
    waitingForWindow_ = false;

    // An ended window gives up its points and claims before the new window's tier is chosen.
    if (!(player.HolidaySprintEndTime.Get() > now) && player.GetHolidaySprintProgess(CurrentHolidayData->id) != 0)
        ResetSprint();

    // Days 0-1, 2-3 and 4-5 use windows 0, 1 and 2, and day 6 returns to 0. A window without tiers
    // gets an empty list.
    const int key = static_cast<int>((d / WindowDays) % WindowKinds);
    auto it = holodaySprintDatas_.find(key);
    CurSprintList = it != holodaySprintDatas_.end() ? it->second : std::vector<const Sprint*>{};
    CurSprint = Tools::GetCurHolidaySprintData(CurSprintList);

    // Both days of a window must reach the same end. With a start on the 6th at midnight, the 10th
    // is day 4 and adds 2 days, the 11th is day 5 and adds 1; both end on the 11th at 23:59:59.
    const int daysLeft = d % 2 != 0 ? 1 : 2;
    const engine::CivilTime end = now.Date().AddDays(daysLeft).AddSeconds(-1);
    // Saved so that a later run can tell that the window has ended and clear its points.
    player.HolidaySprintEndTime = end;
    holidaySprintEndTime = end;
    SprintBackTime = static_cast<int>(end - now);
    // Already a full second, so the next fixed step ticks and the countdown is shown without
    // delay.
    sprintDownTimer = 1;
}

void HolidayManager::OnFixedStep(float dt) {
    TickSprint(dt);
    TickHoliday(dt);
}

void HolidayManager::TickSprint(float dt) {
    if (waitingForWindow_) {
        // The countdown ends on the window's last second; the next window begins once the web clock is past it.
        if (WebNow() > PlayerInfo::Instance().HolidaySprintEndTime.Get()) {
            GetCurrentHolidaySprintDatas();
            if (HalloweenMenuUIPanel* menu = HalloweenMenuUIPanel::Instance()) menu->CheckSprintRewardEffectShow();
            RedrawOpenSprintPanel();
        }
        return;
    }
    if (SprintBackTime <= 0) return;
    sprintDownTimer += dt;
    if (sprintDownTimer < TickDue) return;
    sprintDownTimer = 0;
    const int before = SprintBackTime;
    SprintBackTime -= 1;
    if (before <= 1) {
        if (CurrentHolidayData) ResetSprint();
        // In the holiday scene the next window starts by itself after the wait. Elsewhere only the
        // flag is raised, and the sprint countdown rests at 0 until GetCurrentHolidaySprintDatas
        // is called.
        if (GameManager::Instance().CheckHolidayHalloween()) {
            waitingForWindow_ = true;
            // An open sprint panel must not keep offering a gift of the window that just ended.
            if (HalloweenMenuUIPanel* menu = HalloweenMenuUIPanel::Instance()) menu->CheckSprintRewardEffectShow();
            RedrawOpenSprintPanel();
        } else {
            IsFreshedSprint = true;
        }
        return;
    }
    const int s = SprintBackTime;
    // Hours are not wrapped at 24, since a window spans two days: 118798 seconds show as 32:59:58.
    const int h = s / 3600;
    const int m = (s - h * 3600) / 60;
    const int sec = s - m * 60 - h * 3600;
    hour_Timer = h;
    min_Timer = m;
    second_Timer = sec;
    FreshHolidaySprintTimeBack(h, m, sec);
}

void HolidayManager::TickHoliday(float dt) {
    if (HolidayResidueTimer <= 0) return;
    backTimer += dt;
    if (backTimer < TickDue) return;
    backTimer = 0;
    // Counts down in every scene; only the display below depends on the holiday scene.
    HolidayResidueTimer -= 1;
    if (!GameManager::Instance().CheckHolidayHalloween()) return;
    if (HalloweenMenuUIPanel* menu = HalloweenMenuUIPanel::Instance()) menu->UpdateHolidayBackTime(HolidayResidueTimer);
}

void HolidayManager::RedrawOpenSprintPanel() {
    if (HalloweenSprintPanel* sprint = HalloweenSprintPanel::Instance(); sprint && sprint->IsActive())
        sprint->OnWindowTurned();
}

void HolidayManager::FreshHolidaySprintTimeBack(int hour, int min, int second) {
    if (!GameManager::Instance().CheckHolidayHalloween()) return;
    if (HalloweenSprintPanel* sprint = HalloweenSprintPanel::Instance(); sprint && sprint->IsActive())
        sprint->ChangeSprintBackTime(hour, min, second);
    if (HalloweenMenuUIPanel* menu = HalloweenMenuUIPanel::Instance()) menu->UpdateSprintDownTime(hour, min);
}

void HolidayManager::SetCanClickOtherTimer(float seconds) {
    // An earlier block must be stopped, or its end would unlock taps too soon: 2 seconds followed
    // a second later by 5 would unlock after 2 instead of 6.
    StopRoutine(clickTimer_);
    clickTimer_ = StartRoutine(_setCanClickOtherTimer(seconds));
}

engine::Routine HolidayManager::_setCanClickOtherTimer(float seconds) {
    CanClickOther = false;
    co_await engine::Seconds{seconds};
    CanClickOther = true;
}

int HolidayManager::CurrentProgess() const {
    // Dereferences the holiday without a check, so callers need one chosen first.
    return PlayerInfo::Instance().GetHolidayShopProgess(CurrentHolidayData->id);
}

int HolidayManager::HolidayPlayProgess() {
    // Progress 24 gives 25; progress 25 gives 26, which wraps to 1.
    const int next = CurrentProgess() + 1;
    playProgess = next > CheckpointCount ? 1 : next;
    return playProgess;
}

int HolidayManager::HolidayShopLevel() const {
    return CurHoliday_CheckpointData ? CurHoliday_CheckpointData->Chapter : 0;
}

int HolidayManager::HolidayShopOrder() const {
    return CurHoliday_CheckpointData ? CurHoliday_CheckpointData->Level : 0;
}

}  // namespace ladle
