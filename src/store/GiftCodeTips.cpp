#include "store/GiftCodeTips.h"

#include "engine/ui/Button.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TipsSystem.h"
#include "foundation/services/Tools.h"

namespace ladle {

void GiftCodeTips::OnCreate() {
    trans_Background = GetNode().Find("Background");
    Bind(Tools::Find<engine::Button>(&GetNode(), "Background/btnOk"), [this] { OnOk(); });
}

engine::Node& GiftCodeTips::PopTarget() {
    if (engine::Node* box = trans_Background.Get()) return *box;
    return GetNode();
}

// The store work writes the answer's text and the product's reward into the pop-up.
void GiftCodeTips::SetData(const std::string&, const InAppPurchase*) {
    Open();
}

void GiftCodeTips::OnOk() {
    SoundManager::Instance().Close();
    Close([] { TipsSystem::isShowGiftCodeTip = false; });
}

}  // namespace ladle
