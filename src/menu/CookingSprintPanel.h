#pragma once
// The cooking sprint's pop-up: the current target, the countdown to the period's end, the bar of points with its
// three gifts, a help page, and the start, claim and display buttons. The period itself is GameManager's.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"
#include "menu/SprintWindow.h"

#include <string>

namespace ladle {

class SprintProgess;

class CookingSprintPanel final : public SprintWindow {
public:
    /// The panel under the menu's UI manager, or null.
    static CookingSprintPanel* Instance();
    /// The analytics parameter of a counted event kind; empty for a kind the sprint does not count.
    static std::string EventParameter(int type);

    /// Opens the panel; false (and nothing opens) when there is no period to show.
    bool InitPanel();
    /// After a claim: the next gift's target.
    void ReceiveAwardComplete();
    /// The close button and the back key.
    void OnClose();

    engine::Ref<SprintProgess> sprintProgess;

private:
    void OnCreate() override;
    void OnFrame(float dt) override;
    void Bind();
    /// The start button: to the levels of the highest opened restaurant.
    void OnClickStart();
    bool bound_ = false;
    PopWindow window_;
};

}  // namespace ladle
