#pragma once
// The event level as a continue sees it: its driver, its customers and its HUD answer what a continue item asks.

#include "kitchen/ContinueOffer.h"

namespace ladle {

class ActivityManager;
class ActivityGuestManager;
class ActivityUIManager;

class EventContinue final : public ContinueLevel {
public:
    EventContinue();
    bool TargetReached() const override;
    int ClockNumber() const override;
    void RefillPatience() override;
    void ResetBurntFood() override;
    void Resume() override;
    void CheckGameWin() override;
    void AddTime(float seconds) override;
    void AddCustomers(int count) override;
    void HideMask() override;

    /// The number on the event HUD's clock, 0 when there is none.
    static int HudClock();

private:
    ActivityManager* driver_;
    ActivityGuestManager* guests_;
    ActivityUIManager* hud_;
};

}  // namespace ladle
