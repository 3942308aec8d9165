#pragma once
// The holiday's three trophies, won with the holiday points. The points are never spent: every trophy whose
// threshold they reach can be claimed, in any order, once per holiday. A claim shows the trophy-won window with
// the cup dropping in; the panel also shows the points and the time left until the holiday ends.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "holiday/HolidayPanelWindow.h"

#include <array>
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

struct TrophyData;

class HalloweenTrophyPanel final : public engine::Component {
public:
    static constexpr int Places = 3;
    static constexpr int PointsText = 12081;  // "Holiday points: " before the points
    static constexpr int NeededText = 12082;  // "Points needed"
    static constexpr float RefreshSeconds = 60;
    static constexpr float CloseGrowSeconds = 0.3f;

    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenTrophyPanel* Instance();
    /// The skin of the trophy-won cup for a trophy id: "1" gold for 3, "2" silver for 2, "3" bronze for 1.
    static std::string HintSkin(int trophyId);
    /// The time left as written: hours and minutes, below 0 as 0, without leading zeros.
    static std::string DownTimeText(int hour, int min);
    /// Hours and minutes of a number of seconds left.
    static void SplitResidue(std::int64_t seconds, int& hour, int& min);

    /// Opens the panel (the hub's trophy button).
    void Show();
    /// Each place: its name, claimed or claimable or not yet, and the points against its threshold.
    void OnFresh();
    /// Records the trophy as won for its holiday and shows the trophy-won window.
    void OnReceiveBtnClick(const TrophyData& trophy);
    void ShowTrophyHint(const TrophyData& trophy);
    /// Closes the trophy-won window, once its cup has landed and its button has grown.
    void ClosTrophyHint();
    void UpDateDownTime(int hour, int min);

    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Text> txt_Integral;
    engine::Ref<engine::Text> txt_DownTime;
    std::array<engine::Ref<engine::Node>, Places> trans_TrophyInfos;
    int cur_Integral = 0;
    std::int64_t holidayResidue = 0;
    engine::Ref<engine::Node> trans_Backgroud;
    engine::Ref<engine::Node> trans_TrophyHint;
    engine::Ref<engine::Text> txt_TrophyName;
    engine::Ref<engine::Button> btn_TrophyHint_Close;
    engine::Ref<engine::Rig> Ske_TrophyHint;
    engine::Ref<engine::Tween> hintCloseTween;
    int hour_Timer = 0, min_Timer = 0;
    float timer = 0;

    /// The trophy-won window is up.
    bool HintShown() const;

    void OnFixedStep(float dt) override;

private:
    void OnCreate() override;
    void Bind();
    void OnClose();
    void OnHintShown(const TrophyData& trophy);

    bool bound_ = false;
    HolidayPanelWindow window_;
    /// The main window is going down for the trophy-won window.
    bool hintOpening_ = false;
    static inline engine::Ref<HalloweenTrophyPanel> instance_;
};

}  // namespace ladle
