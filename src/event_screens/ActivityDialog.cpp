/*
 * Shows a message with one confirm button over the event HUD and runs the caller's action once the
 * box has closed. OnCreate finds the widgets and binds both buttons to CloseDialog; ShowDialog
 * stores the action, raises the mask and opens the window. The mask is not lowered here, so the
 * action has to see to it.
 */
#include "event_screens/ActivityDialog.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "event_screens/ActivityUIManager.h"
#include "foundation/services/Tools.h"
#include "foundation/widgets/UIManagerBase.h"

namespace ladle {

ActivityDialog* ActivityDialog::Instance() {
    return CachedPanel(instance_, ActivityUIManager::Instance(), "ActivityDialog",
                       "Get Panel Instance Is Null: ActivityDialog");
}

void ActivityDialog::OnCreate() {
    engine::Node& root = GetNode();
    mClose = Tools::Find<engine::Button>(&root, "Close");
    mConfirmBtn = Tools::Find<engine::Button>(&root, "Confirm");
    mMessage = Tools::Find<engine::Text>(&root, "Message");
    // Only Confirm is seen and pressed.
    if (engine::Button* b = mClose.Get()) {
        b->GetNode().SetLocalScale(engine::vec3{0, 0, 1});
        window_.Bind(b, *this, [this] { OnCloseClick(); });
    }
    if (engine::Button* b = mConfirmBtn.Get()) window_.Bind(b, *this, [this] { OnConfirmClick(); });
}

void ActivityDialog::ShowDialog(const std::string& msg, std::function<void()> action) {
    finishAction = std::move(action);
    engine::Node& root = GetNode();
    if (ActivityUIManager* ui = ActivityUIManager::Instance()) {
        ui->ShowMask();
        // The index is taken from the dialog's own, one lower, so the dialog stays in front.
        ui->SetSiblingIndex(root.SiblingIndex() - 1);
    }
    window_.Open(root);
    if (engine::Text* t = mMessage.Get()) t->SetText(msg);
    if (engine::Button* b = mConfirmBtn.Get()) b->GetNode().SetActive(true);
}

void ActivityDialog::CloseDialog() {
    // A second press while the window is closing is dropped, so the action runs once per closing.
    if (window_.Closing()) return;
    window_.Close(GetNode(), [this] {
        if (finishAction) finishAction();
    });
}

void ActivityDialog::OnCloseClick() {
    CloseDialog();
}

void ActivityDialog::OnConfirmClick() {
    CloseDialog();
}

}  // namespace ladle
