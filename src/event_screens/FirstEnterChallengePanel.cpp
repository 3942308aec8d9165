/*
 * Shows a pop-up that leaves by one of two ways, to the event restaurants or on to the next
 * pop-up. OnCreate finds the widgets and wires the buttons, Show opens the window over the mask,
 * and either click hides the mask, fades the background and finishes in a callback. The leaving_
 * flag ties these together: Show clears it and the first click sets it, so one showing is left
 * once.
 */
#include "event_screens/FirstEnterChallengePanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/widgets/AnimTween.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "platform_bridge/AnalyticsNames.h"
#include "platform_bridge/NimSDK.h"

namespace ladle {

FirstEnterChallengePanel* FirstEnterChallengePanel::Instance() {
    return MenuPanel(_instance, MenuPanels::FirstEnterChallengePanel);
}

void FirstEnterChallengePanel::OnCreate() {
    _instance = this;
    engine::Node& root = GetNode();
    btn_Challenge = Tools::Find<engine::Button>(&root, "Window/Btn_Challenge");
    btn_Close = Tools::Find<engine::Button>(&root, "Window/Btn_Close");
    img_Bg = Tools::Find<engine::Image>(&root, "BG");
    if (engine::Button* button = btn_Challenge.Get()) button->onClick.Add(*this, [this] { OnChallengeClick(); });
    if (engine::Button* button = btn_Close.Get()) button->onClick.Add(*this, [this] { OnCloseClick(); });
}

void FirstEnterChallengePanel::Show(bool) {
    // The same panel object can be shown again, so the flag from the last exit has to be cleared
    // or both buttons would stay dead.
    leaving_ = false;
    GetNode().SetActive(true);
    NimSDK::Instance().FireBaseEvent(AnalyticsEvent::MagicOpen, "");
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
        mask->PlaceBelow(GetNode());
        mask->ShowMask(GameMaskPanel::StandardAlpha);
    }
    // The exit fades this image, so its colour is restored before the window appears again.
    if (engine::Image* bg = img_Bg.Get()) bg->SetColor(engine::Color::White());
    AnimTween::WindowPopUp(GetNode(), [] {
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
    });
}

void FirstEnterChallengePanel::OnChallengeClick() {
    // The panel stays active while the background fades, so a second click on either button can
    // still arrive and must be ignored.
    if (leaving_) return;
    leaving_ = true;
    SoundManager::Instance().Click();
    NimSDK::Instance().FireBaseEvent(AnalyticsEvent::MagicClick, "");
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    // Entering the event restaurants ends this visit's pop-ups.
    GameManager::Instance().Que_GameShowPopView.clear();
    // The callback may run after the fade, when the panel could be gone. It therefore holds a Ref
    // and tests it, while the menu bar's step runs either way.
    auto done = [self = engine::Ref<FirstEnterChallengePanel>(this)] {
        if (FirstEnterChallengePanel* panel = self.Get()) panel->GetNode().SetActive(false);
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ShowActivityShop(true, false);
    };
    if (engine::Image* bg = img_Bg.Get())
        AnimTween::WindowBGHidle(*bg).OnComplete(done);
    else
        done();
}

void FirstEnterChallengePanel::OnCloseClick() {
    if (leaving_) return;
    leaving_ = true;
    SoundManager::Instance().Close();
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    auto done = [self = engine::Ref<FirstEnterChallengePanel>(this)] {
        if (FirstEnterChallengePanel* panel = self.Get()) panel->GetNode().SetActive(false);
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
        // Runs after the panel is inactive, so the next pop-up does not open on top of this one.
        if (MenuUIManager* menu = MenuUIManager::Instance()) menu->ShowGamePopView(false);
    };
    if (engine::Image* bg = img_Bg.Get())
        AnimTween::WindowBGHidle(*bg).OnComplete(done);
    else
        done();
}

}  // namespace ladle
