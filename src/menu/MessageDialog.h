#pragma once
// The menu's message box "MessageDialog": a text, a close button and a row with Confirm and Cancel. It opens
// above every other pop-up with the mask right below it. Its panel type says what follows once it has closed:
// 0 nothing (the mask goes), 1 the reward pop-up comes back, 3 the answer to the question whether to go on with
// an event-restaurant challenge, 4 the mask goes back under the chef trial offer. It closes only through its
// buttons, not on the back key.

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"
#include "menu/DialogType.h"

#include <string>

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace ladle {

class MessageDialog final : public Popup {
public:
    /// What closing hands on: the close button, Confirm, Cancel.
    static constexpr int CloseCode = 0;
    static constexpr int ConfirmCode = 1;
    static constexpr int CancelCode = -1;
    /// The panel types that follow a close.
    static constexpr int PlainPanel = 0;
    static constexpr int RewardPanelType = 1;
    static constexpr int ChallengePanel = 3;
    static constexpr int ChefTrialPanelType = 4;

    /// The dialog of the menu scene, or null (with an error).
    static MessageDialog* Instance();

    /// Shows `msg` with the buttons of `type`; `panelType` says what follows the close.
    void ShowDialog(DialogType type, int panelType, const std::string& msg);
    /// A plain dialog: nothing follows but the mask going.
    void ShowDialog(DialogType type, const std::string& msg);

    void OnCloseClick();
    void OnConfirmClick();
    void OnCancelClick();

    engine::Ref<engine::Button> mClose;
    engine::Ref<engine::Button> mConfirmBtn;
    engine::Ref<engine::Button> mCancelBtn;
    engine::Ref<engine::Text> mMessage;
    int panelType = PlainPanel;

protected:
    bool TakesBackKey() const override { return false; }
    bool UsesMask() const override { return false; }

private:
    void OnCreate() override;
    /// Finds the children and wires the buttons, once.
    void BindChildren();
    void CloseDialog(int returnType);
    /// What follows once the dialog is down: where the mask goes and who hears the answer.
    void FollowUp(int closedType, int returnType);

    bool bound_ = false;
    static inline engine::Ref<MessageDialog> _instance;
};

}  // namespace ladle
