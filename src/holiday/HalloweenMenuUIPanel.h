#pragma once
// The holiday hub over the map: the gem balance, the time left of the holiday and of the sprint window, and the
// buttons to the holiday's features and back to the menu. The sprint and trophy buttons glow while a gift waits,
// the sign-in button calls while a day waits, and the left and right groups slide off screen while a holiday
// panel is open. Reward effects fly onto its counter and buttons.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Node;
class Rig;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

class JumpingNumber;

class HalloweenMenuUIPanel final : public engine::Component {
public:
    static constexpr int HolidayTimeBackText = 12102;  // "Ends in " before the countdown
    static constexpr int DaysHoursText = 12106;        // {0} days {1} hours
    static constexpr int HoursMinutesText = 12107;     // {0} hours {1} minutes
    static constexpr float SlideSeconds = 0.3f;
    /// viewEnterType: the side groups in place, or slid away.
    static constexpr int GroupsIn = 1;
    static constexpr int GroupsAway = 2;

    /// The hub panel of the holiday scene, or null (with an error) outside it.
    static HalloweenMenuUIPanel* Instance();

    /// The gem counter follows the balance (at once the first time, rolling after).
    void ChangePlayerGem();
    /// The holiday countdown: days and hours, or hours and minutes on the last day.
    void UpdateHolidayBackTime(std::int64_t seconds);
    /// The sprint window's countdown, hours not wrapped into days.
    void UpdateSprintDownTime(int hour, int min);
    /// The sign-in button calls while today's day waits.
    void SetSignState();
    /// The sprint button glows while the current step's gift can be claimed.
    void CheckSprintRewardEffectShow();
    /// The trophy button glows while a trophy is reached and not claimed.
    void CheckTrophyCanReceived();
    /// Slides the side groups away while a holiday panel is open and back once none is. Panels call it when
    /// they open and once their close has ended; a call during a slide is answered when the slide ends.
    void CheckHoldPanel();
    /// Moves the groups in (true) or out; returns the right group's tween.
    engine::Tween* ChangeHoldPanel(bool isShow);

    /// The countdown texts as they would be written, for a number of seconds left.
    static std::string HolidayCountdown(std::int64_t seconds);
    static std::string SprintCountdown(int hour, int min);

    engine::Ref<engine::Node> trans_TopContent;
    engine::Ref<engine::Node> trans_LeftContent;
    engine::Ref<engine::Node> trans_RightContent;
    engine::Ref<engine::Button> btn_EnterNormalShop;
    engine::Ref<engine::Button> btn_Package;
    engine::Ref<engine::Button> btn_Sprint;
    engine::Ref<engine::Text> txt_SprintBackTime;
    engine::Ref<engine::Node> obj_SprintRewardEffect;
    engine::Ref<engine::Button> btn_Trophy;
    engine::Ref<engine::Node> obj_TrophyReceived;
    engine::Ref<engine::Button> btn_Sinin;
    engine::Ref<engine::Button> btn_Exchange;
    engine::Ref<JumpingNumber> Num_Gem;
    engine::Ref<engine::Node> GemPoint;
    engine::Ref<engine::Rig> Ske_Btn_Trophy;
    engine::Ref<engine::Rig> Ske_Btn_Exchange;
    engine::Ref<engine::Rig> Ske_Btn_Sprint;
    engine::Ref<engine::Rig> Ske_Btn_Package;
    engine::Ref<engine::Rig> Ske_Btn_Sign;
    engine::Ref<engine::Text> txt_HolidayBackTime;
    engine::Ref<engine::Button> btn_HolidayTipsl;

    std::string HolidayTimeBack;
    int day_timer = 0, hour_Timer = 0, min_Timer = 0;
    /// A slide of the side groups is running.
    bool isAnim = false;
    int viewEnterType = GroupsIn;

private:
    void OnCreate() override;
    void Bind();
    void WireButtons();
    void OnSlideDone();

    /// A CheckHoldPanel came during a slide.
    bool recheckHold_ = false;
    static inline engine::Ref<HalloweenMenuUIPanel> instance_;
};

}  // namespace ladle
