#pragma once
// The holiday sprint: the current window's goal, its countdown, the bar of points with three gifts claimed
// strictly in order, and a help page. The window arithmetic and the saved points are HolidayManager's.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "holiday/HolidayPanelWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

class SprinAwardTips;
struct Sprint;

/// The sprint bar of the holiday window: the points and the three gifts.
class HalloweenSprintProgess final : public engine::Component {
public:
    /// Fills the bar from the window's list and the saved points, then draws the gifts.
    void Show();
    /// Marks the gifts claimed or waiting, and offers the next one once its target is reached.
    void FreshView();
    /// Claims the next gift, only while the saved points reach it.
    void ReceiveAward();
    void OnItemClick(const Sprint& sprint, engine::Node* item);

    /// The next unclaimed gift of `list` when `points` reach it after `claimed` claims, else null.
    static const Sprint* ClaimableGift(const std::vector<const Sprint*>& list, int claimed, int points);

    engine::Ref<engine::Node> rect_FullBg;
    engine::Ref<engine::Image> img_Progess;
    engine::Ref<engine::Node> trans_CurProgess;
    engine::Ref<engine::Text> txt_CurProgess;
    std::vector<const Sprint*> Cur_Sprints;
    std::string Cur_Award;
    engine::Ref<engine::Node> cur_ReceiveItem;
    int maxNum = 0;
    engine::Ref<engine::Tween> seq_ReceiveTips;

private:
    void OnCreate() override;
    void Bind();
    void StopPulse();
    bool bound_ = false;
};

class HalloweenSprintPanel final : public engine::Component {
public:
    static constexpr int TimeBackText = 12055;  // "Ends in {0}"
    static constexpr float MainMaskAlpha = 0.5688889f;
    static constexpr float HelpMaskAlpha = 0.8888889f;
    static constexpr int ShowStart = 1, ShowReceive = 2, ShowDisplay = 3;

    /// The sprint panel of the holiday scene, or null (with an error) outside it.
    static HalloweenSprintPanel* Instance();
    /// The countdown as the panel writes it, hours not wrapped into days.
    static std::string SprintCountdown(int hour, int min, int seconds);

    /// Opens the panel (the hub's sprint button).
    void InitPanel();
    void ChangeSprintBackTime(int hour, int min, int seconds);
    /// After a claim: the window's step again, and the hub's glow.
    void ReceiveAwardComplete();
    void OnGiftItemClick(const std::string& award, engine::Node* item);
    void OnClose();
    /// The sprint window turned under the open panel: its points, gifts and goal are drawn again.
    void OnWindowTurned();
    /// 1 start, 2 claim, 3 the greyed start; other values change nothing.
    void SetBtn_Type(int type);

    engine::Ref<engine::Node> trans_SprintHelp;
    engine::Ref<engine::Node> trans_SprintPanel;
    engine::Ref<engine::Text> txt_TimeBack;
    engine::Ref<engine::Image> SprintTarget;
    engine::Ref<engine::Text> txt_TargetInfo;
    engine::Ref<engine::Button> btn_Help;
    engine::Ref<engine::Button> btn_Start;
    engine::Ref<engine::Button> btn_Receive;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Node> obj_DisPlay;
    engine::Ref<engine::Image> img_HelpTaget;
    engine::Ref<engine::Text> txt_HelpTargetDes;
    engine::Ref<engine::Button> btn_HelpClose;
    engine::Ref<SprinAwardTips> sprinAwardTips;
    engine::Ref<HalloweenSprintProgess> sprintProgess;
    engine::Ref<engine::Image> mask;

private:
    void OnCreate() override;
    void Bind();
    void ShowGoal();
    void ShowCountdown();
    void SetMaskAlpha(float alpha);
    void OnClickStart();
    /// Pops the main window down; once it is down the panel goes, the hub follows and `then` runs.
    void CloseWindow(std::function<void()> then);
    void SwapPages(engine::Node* from, engine::Node* to, float maskAlpha);

    bool bound_ = false;
    HolidayPanelWindow window_;
    static inline engine::Ref<HalloweenSprintPanel> instance_;
};

}  // namespace ladle
