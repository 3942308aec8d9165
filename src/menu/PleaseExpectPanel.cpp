/*
 * Puts up a short notice over the dimming mask and takes it down again. InitPleaseExpect does the
 * full set-up on every call: it shows the mask, opens the pop-up, sets the text and wires the
 * buttons. The buttons and the back key meet in HideExpectPanel and differ in the sound played
 * before it.
 */
#include "menu/PleaseExpectPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"

namespace ladle {

namespace {
/// "The next restaurant is on its way".
constexpr int NoticeText = 10104;

}  // namespace

PleaseExpectPanel* PleaseExpectPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::PleaseExpectPanel);
}

void PleaseExpectPanel::OnCreate() {
    BindChildren();
}

void PleaseExpectPanel::BindChildren() {
    engine::Node& root = GetNode();
    text = Tools::Find<engine::Text>(&root, "BackGround/Text");
    btnOk = Tools::Find<engine::Button>(&root, "btnOk");
    btnClose = Tools::Find<engine::Button>(&root, "btnClose");
}

void PleaseExpectPanel::InitPleaseExpect() {
    // The widgets are looked up again if one is missing, so an opening does not rely on OnCreate
    // having found them.
    if (!text.Get() || !btnOk.Get() || !btnClose.Get()) BindChildren();
    SetActive(true);
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
        mask->PlaceBelow(GetNode());
        mask->ShowMask(GameMaskPanel::StandardAlpha);
    }
    MainMenuPanel::RecheckHold();
    Open();
    if (engine::Text* line = text.Get()) line->SetText(GameData::Instance().GetLanguage(NoticeText));
    // Every opening wires the buttons afresh, so a notice opened many times still closes once a press.
    for (engine::Button* button : {btnOk.Get(), btnClose.Get()}) {
        if (!button) continue;
        button->onClick.Clear();
        Bind(button, [this] { OnOkClick(); });
    }
}

void PleaseExpectPanel::OnFrame(float) {
    // Once the close has begun the back key is ignored; otherwise it would start HideExpectPanel a
    // second time.
    if (IsClosing()) return;
    if (MenuUIManager::BackKeyFor(GetNode())) OnCloseClick();
}

void PleaseExpectPanel::OnOkClick() {
    SoundManager::Instance().Click();
    HideExpectPanel();
}

// Reached from the back key in OnFrame; the close button runs OnOkClick instead.
void PleaseExpectPanel::OnCloseClick() {
    SoundManager::Instance().Close();
    HideExpectPanel();
}

void PleaseExpectPanel::HideExpectPanel() {
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    // The mask is told to go before the pop-up closes, while the menu bar is rechecked from the
    // close's callback.
    Close([] { MainMenuPanel::RecheckHold(); });
}

}  // namespace ladle
