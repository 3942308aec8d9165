/*
 * Pops the invitation up over the mask, lets its buttons grow in, and leads either into the
 * holiday scene or back to the menu's queue of pop-ups. leaving_ ties the two click handlers
 * together: once one of them has taken effect, both ignore taps until Show clears it.
 */
#include "holiday/Holiday_HalloweenPanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/widgets/AnimTween.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"

namespace ladle {

namespace {
constexpr float ButtonGrow = 0.3f;  // each button's growth after the pop-up

// A missing button passes straight on to `then`, so the chain of animations does not break off.
void Grow(engine::Button* button, std::function<void()> then) {
    if (!button) {
        if (then) then();
        return;
    }
    engine::Tw::Scale(button->GetNode(), 1.0f, ButtonGrow).OnComplete(std::move(then));
}
}  // namespace

Holiday_HalloweenPanel* Holiday_HalloweenPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::Holiday_HalloweenPanel);
}

void Holiday_HalloweenPanel::OnCreate() {
    _instance = this;
    engine::Node& root = GetNode();
    btn_EnterHalloween = Tools::Find<engine::Button>(&root, "Window/Btn_Enter");
    btn_Close = Tools::Find<engine::Button>(&root, "Window/Btn_Close");
    if (engine::Button* b = btn_EnterHalloween.Get()) b->onClick.Add(*this, [this] { OnEnterClick(); });
    if (engine::Button* b = btn_Close.Get()) b->onClick.Add(*this, [this] { OnCloseClick(); });
}

void Holiday_HalloweenPanel::Show() {
    leaving_ = false;
    GetNode().SetActive(true);
    // Both buttons start at zero size before the pop-up begins, or they would be seen at full size
    // while the window opens.
    for (engine::Button* b : {btn_EnterHalloween.Get(), btn_Close.Get()})
        if (b) b->GetNode().SetLocalScale(engine::vec3{0, 0, 1});
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
        mask->PlaceBelow(GetNode());
        mask->ShowMask(GameMaskPanel::StandardAlpha);
    }
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
    engine::Ref<Holiday_HalloweenPanel> self = *this;
    AnimTween::WindowPopUp(GetNode(), [self] {
        Holiday_HalloweenPanel* panel = self.Get();
        if (!panel) return;
        // The close button starts when the enter button is done, so the two take 0.3 + 0.3 = 0.6
        // seconds after the pop-up.
        Grow(panel->btn_EnterHalloween.Get(), [self] {
            if (Holiday_HalloweenPanel* p = self.Get()) Grow(p->btn_Close.Get(), {});
        });
    });
}

void Holiday_HalloweenPanel::OnEnterClick() {
    if (leaving_) return;
    SoundManager::Instance().Click();
    // Entering ends this visit's pop-ups, whether or not the holiday can start.
    GameManager::Instance().Que_GameShowPopView.clear();
    // Set only when entering succeeds; after a refusal the buttons keep working and the player can
    // still close the pop-up.
    if (MainMenuPanel::EnterHoliday(GetNode())) leaving_ = true;
}

void Holiday_HalloweenPanel::OnCloseClick() {
    if (leaving_) return;
    leaving_ = true;
    SoundManager::Instance().Click();
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    engine::Ref<Holiday_HalloweenPanel> self = *this;
    AnimTween::WindowPopDown(GetNode(), [self] {
        // The panel goes off before the menu bar checks for open panels and the queue moves on.
        // Those two steps run even if the panel has been destroyed.
        if (Holiday_HalloweenPanel* panel = self.Get()) panel->GetNode().SetActive(false);
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
        if (MenuUIManager* menu = MenuUIManager::Instance()) menu->ShowGamePopView(false);
    });
}

}  // namespace ladle
