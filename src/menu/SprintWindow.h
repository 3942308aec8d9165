#pragma once
// What the cooking sprint's panel and the holiday sprint's panel do alike: the main page and its help page, the
// goal shown on both, the countdown, the gift tip and the start, claim and display buttons. Each panel wires its
// own buttons, since what starting, claiming and closing lead to is its own.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace ladle {

class SprinAwardTips;
struct Sprint;

/// A sprint panel's main and help pages, its goal, countdown, gift tip and the three buttons under the bar.
class SprintWindow : public engine::Component {
public:
    /// Which of the three buttons stands under the bar.
    static constexpr int ShowStart = 1, ShowReceive = 2, ShowDisplay = 3;
    static constexpr int TimeBackText = 12055;  // "Ends in {0}"

    /// The countdown as the panels write it, hours not wrapped into days.
    static std::string SprintCountdown(int hour, int min, int seconds);

    void ChangeSprintBackTime(int hour, int min, int seconds);
    void OnGiftItemClick(const std::string& award, engine::Node* item);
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
    engine::Ref<engine::Button> btn_HelpClose;
    engine::Ref<engine::Image> img_HelpTaget;
    engine::Ref<engine::Text> txt_HelpTargetDes;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Node> obj_DisPlay;
    engine::Ref<SprinAwardTips> sprinAwardTips;

protected:
    /// Binds the nodes both panels have, once.
    void BindPages();
    /// The goal of `step` on the main page.
    void ShowTarget(const Sprint& step);
    /// The goal of `step` on the main page and on the help page.
    void ShowGoal(const Sprint& step);
    void HideGiftTip();
    /// The page `from` pops down and goes; `to` pops up in its place.
    static void SwapPages(engine::Node* from, engine::Node* to);

private:
    bool pagesBound_ = false;
};

}  // namespace ladle
