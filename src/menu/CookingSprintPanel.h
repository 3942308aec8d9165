#pragma once
// The cooking sprint's pop-up: the current target, the countdown to the period's end, the bar of points with its
// three gifts, a help page, and the start, claim and display buttons. The period itself is GameManager's.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"

#include <string>

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace ladle {

class SprinAwardTips;
class SprintProgess;

class CookingSprintPanel final : public engine::Component {
public:
    /// The panel under the menu's UI manager, or null.
    static CookingSprintPanel* Instance();
    /// The analytics parameter of a counted event kind; empty for a kind the sprint does not count.
    static std::string EventParameter(int type);

    /// Opens the panel; false (and nothing opens) when there is no period to show.
    bool InitPanel();
    void ChangeSprintBackTime(int hour, int min, int seconds);
    /// After a claim: the next gift's target.
    void ReceiveAwardComplete();
    void OnGiftItemClick(const std::string& award, engine::Node* item);
    /// The close button and the back key.
    void OnClose();
    /// 1 the start button, 2 the claim button, 3 the display button; other values change nothing.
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
    engine::Ref<SprintProgess> sprintProgess;

private:
    void OnCreate() override;
    void OnFrame(float dt) override;
    void Bind();
    void ShowTarget();
    /// The start button: to the levels of the highest opened restaurant.
    void OnClickStart();
    void SwapPages(engine::Node* from, engine::Node* to);
    bool bound_ = false;
    PopWindow window_;
};

}  // namespace ladle
