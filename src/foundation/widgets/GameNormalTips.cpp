/*
 * Shows a message in a box whose parts are looked up once at creation. SetData opens the pop-up
 * and sets the text broken at its clauses; the OK button and the back action both end in OnOk.
 */
#include "foundation/widgets/GameNormalTips.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/widgets/ClauseLines.h"

namespace ladle {

void GameNormalTips::OnCreate() {
    btn_Ok = Tools::Find<engine::Button>(&GetNode(), "Background/btnOk");
    txt_Info = Tools::Find<engine::Text>(&GetNode(), "Background/PropInfo");
    trans_Background = GetNode().Find("Background");
    Bind(btn_Ok.Get(), [this] { OnOk(); });
}

// Without the background box the whole pop-up node is animated instead.
engine::Node& GameNormalTips::PopTarget() {
    if (engine::Node* box = trans_Background.Get()) return *box;
    return GetNode();
}

void GameNormalTips::SetData(const std::string& msg) {
    Open();
    ClauseLines::Set(txt_Info.Get(), msg);
}

void GameNormalTips::OnOk() {
    SoundManager::Instance().Close();
    Close();
}

}  // namespace ladle
