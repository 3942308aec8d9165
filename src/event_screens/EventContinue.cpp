/*
 * Lets a continue query and change the event level by passing each call to the driver, the guest
 * manager or the HUD. The three pointers are fetched once, in the constructor, so one that was
 * null then stays null for this object's life; the methods that need it then do nothing or answer
 * false. The clock is the exception, as it is looked up through the HUD's instance on each read.
 */
#include "event_screens/EventContinue.h"

#include "engine/ui/Text.h"
#include "event_kitchen/ActivityGuestManager.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityUIManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/LevelRecords.h"

namespace ladle {

EventContinue::EventContinue()
    : driver_(ActivityManager::Instance()),
      guests_(ActivityGuestManager::Instance()),
      hud_(ActivityUIManager::Instance()) {}

bool EventContinue::TargetReached() const {
    return driver_ && driver_->chapter && driver_->targetNum >= driver_->chapter->Target_1_Num;
}

int EventContinue::HudClock() {
    ActivityUIManager* hud = ActivityUIManager::Instance();
    engine::Text* clock = hud ? hud->timerNum.Get() : nullptr;
    // Text that does not parse as a number reads as 0, the same as a missing clock.
    return clock ? ParseInt(clock->GetText()).value_or(0) : 0;
}

int EventContinue::ClockNumber() const {
    return HudClock();
}

void EventContinue::RefillPatience() {
    if (guests_) guests_->CanntLeave();
}

void EventContinue::ResetBurntFood() {
    if (driver_) driver_->RetryBurnUp();
}

void EventContinue::Resume() {
    if (!driver_) return;
    driver_->ChangeGameStatus(false);
    driver_->GamePauseRestart(false);
}

void EventContinue::CheckGameWin() {
    if (driver_) driver_->CheckGameWin();
}

void EventContinue::AddTime(float seconds) {
    if (driver_) driver_->AddGameRestTime(seconds);
}

void EventContinue::AddCustomers(int count) {
    if (guests_) guests_->IncreaseCustomer(count);
}

void EventContinue::HideMask() {
    if (hud_) hud_->HideMask();
}

}  // namespace ladle
