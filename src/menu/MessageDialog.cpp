#include "menu/MessageDialog.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/widgets/ClauseLines.h"
#include "foundation/widgets/Layers.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/RewardPanel.h"

namespace ladle {

namespace {
constexpr const char* ClosePath = "Close";
constexpr const char* ConfirmPath = "BtnPanel/Confirm";
constexpr const char* CancelPath = "BtnPanel/Cancel";
constexpr const char* MessagePath = "Message";

/// The panel object at `at` under the menu's root when it is open, without asking its class.
engine::Node* OpenMenuNode(const MenuPanelPath& at) {
    MenuUIManager* menu = MenuUIManager::Instance();
    engine::Node* node = menu ? menu->GetNode().Find(at.path) : nullptr;
    return node && node->ActiveSelf() ? node : nullptr;
}

/// The panel still open under the dialog, such as the restaurant info panel or the settings; null for none.
engine::Node* OpenPanelBelow(const engine::Node& dialog) {
    MenuUIManager* menu = MenuUIManager::Instance();
    return menu ? menu->TopOpenPanel(&dialog) : nullptr;
}
}  // namespace

MessageDialog* MessageDialog::Instance() {
    return MenuPanel(_instance, MenuPanels::MessageDialog);
}

void MessageDialog::OnCreate() {
    BindChildren();
}

void MessageDialog::BindChildren() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    mClose = Tools::Find<engine::Button>(&root, ClosePath);
    mConfirmBtn = Tools::Find<engine::Button>(&root, ConfirmPath);
    mCancelBtn = Tools::Find<engine::Button>(&root, CancelPath);
    mMessage = Tools::Find<engine::Text>(&root, MessagePath);
    Bind(mClose.Get(), [this] { OnCloseClick(); });
    Bind(mConfirmBtn.Get(), [this] { OnConfirmClick(); });
    Bind(mCancelBtn.Get(), [this] { OnCancelClick(); });
}

void MessageDialog::ShowDialog(DialogType type, const std::string& msg) {
    ShowDialog(type, PlainPanel, msg);
}

void MessageDialog::ShowDialog(DialogType type, int shownPanelType, const std::string& msg) {
    BindChildren();
    panelType = shownPanelType;
    // The dialog goes on top first and the mask right below it, so that nothing comes between them.
    Layers::Raise(GetNode());
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
        mask->PlaceBelow(GetNode());
        mask->ShowMask(GameMaskPanel::StandardAlpha);
    }
    ClauseLines::Set(mMessage.Get(), msg);
    if (type == DialogType::TYPEONE || type == DialogType::TYPETWO) {
        if (engine::Button* confirm = mConfirmBtn.Get()) confirm->GetNode().SetActive(true);
        if (engine::Button* cancel = mCancelBtn.Get()) cancel->GetNode().SetActive(type == DialogType::TYPETWO);
    }
    Open();
    MainMenuPanel::RecheckHold();
}

void MessageDialog::OnCloseClick() {
    SoundManager::Instance().Click();
    CloseDialog(CloseCode);
}

void MessageDialog::OnConfirmClick() {
    SoundManager::Instance().Click();
    CloseDialog(ConfirmCode);
}

void MessageDialog::OnCancelClick() {
    SoundManager::Instance().Click();
    CloseDialog(CancelCode);
}

void MessageDialog::CloseDialog(int returnType) {
    // The type is taken now: a dialog shown again before this one is down brings its own.
    const int closedType = panelType;
    Close([this, closedType, returnType] { FollowUp(closedType, returnType); });
}

void MessageDialog::FollowUp(int closedType, int returnType) {
    GameMaskPanel* mask = GameMaskPanel::Instance();
    if (closedType == ChefTrialPanelType) {
        if (engine::Node* offer = OpenMenuNode(MenuPanels::ChefTrialPanel); offer && mask) mask->PlaceBelow(*offer);
        return;
    }
    engine::Node* below = OpenPanelBelow(GetNode());
    if (closedType == RewardPanelType) {
        // The reward pop-up comes back with its reward, the mask below it.
        if (RewardPanel* reward = RewardPanel::Instance()) {
            reward->OnShowPanel(std::function<void()>{});
            return;
        }
        if (below && mask) mask->PlaceBelow(*below);
        return;
    }
    if (closedType != PlainPanel && closedType != ChallengePanel) return;
    // A panel still open under the dialog that dims (the restaurant info panel, the settings) gets the mask back,
    // so that the map and the bar behind it take no taps; a page that does not dim (the store) is left as it was.
    if (mask) mask->HideMask();
    if (!below) MainMenuPanel::RecheckHold();
    if (closedType == ChallengePanel) GameManager::Instance().ActivityReturnCode(returnType);
}

}  // namespace ladle
