#pragma once
// The holiday's seven-day sign-in: one reward a day, taken in order, at most one claim a calendar day of the
// web clock. Missed days are not lost: the next claim always takes the next day.

#include "engine/core/CivilTime.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "holiday/HolidayPanelWindow.h"

#include <array>

namespace engine {
class Button;
class Node;
class Tween;
}  // namespace engine

namespace ladle {

struct Holiday_SignIn;

class HalloweenSignPanel final : public engine::Component {
public:
    static constexpr int Days = 7;
    static constexpr int NoWebClockText = 11010;
    /// A day button's look.
    static constexpr int Claimed = 1, Claimable = 2, Waiting = 3;

    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenSignPanel* Instance();
    /// The state of day index `day` (0 to 6) after `claimed` claims, the last at `lastClaim`, seen at `now`.
    static int DayState(int day, int claimed, engine::CivilTime lastClaim, engine::CivilTime now);

    /// Opens the panel and marks each day claimed, claimable or waiting (the hub's sign-in button).
    void Show();
    void SetItemShowType(engine::Button& btn, int type);
    /// The claim, bound to every day button.
    void OnSignBtnClick(engine::Button& btn);

    engine::Ref<engine::Button> btn_Close;
    std::array<engine::Ref<engine::Button>, Days> trans_SignDays;
    engine::Ref<engine::Node> trans_Backgroud;
    /// The day that can be claimed now, or null.
    const Holiday_SignIn* curSignData = nullptr;
    engine::Ref<engine::Tween> receiveTips;
    engine::Ref<engine::Node> trans_CurTips;

private:
    void OnCreate() override;
    void Bind();
    void FillDays();
    void OnClose();
    void StopPulse();

    bool bound_ = false;
    bool filled_ = false;
    HolidayPanelWindow window_;
    static inline engine::Ref<HalloweenSignPanel> instance_;
};

}  // namespace ladle
