#include "menu/GameMaskPanel.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "foundation/widgets/Layers.h"
#include "menu/MenuPanels.h"

#include <utility>

namespace ladle {

GameMaskPanel* GameMaskPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::GameMaskPanel);
}

void GameMaskPanel::OnCreate() {
    btnClick = GetNode().Get<engine::Button>();
    if (engine::Button* button = btnClick.Get()) {
        // The mask's darkness is its alpha alone: a button's disabled tint would halve it while no tap is armed.
        button->tint = false;
        if (engine::Graphic* image = maskImage()) image->SetTint(engine::Color::White());
        button->SetInteractable(false);
        button->onClick.Add(*this, [this] { OnMaskClick(); });
    }
}

engine::Graphic* GameMaskPanel::maskImage() const {
    return GetNode().Get<engine::Graphic>();
}

void GameMaskPanel::Cover() {
    GetNode().SetSize(engine::app().GetScreen().CanvasSize() + engine::vec2(Overreach, Overreach));
    GetNode().SetActive(true);
}

void GameMaskPanel::StopFade() {
    // A fade-out that ran on would hide the mask under a pop-up that has just asked for it.
    if (engine::Tween* fading = fade_.Get()) fading->Kill();
    fade_ = nullptr;
}

void GameMaskPanel::ShowMask(int alpha) {
    StopFade();
    Cover();
    if (engine::Graphic* image = maskImage()) fade_ = engine::Tw::Fade(*image, alpha / 255.0f, Fade);
}

void GameMaskPanel::ShowMaskClick() {
    StopFade();
    Cover();
    Layers::Cover(GetNode());
    if (engine::Graphic* image = maskImage()) image->SetColor(engine::Color::Black().WithAlpha(ClickAlpha / 255.0f));
}

void GameMaskPanel::ChangeMaskaApha(int alpha) {
    StopFade();
    if (engine::Graphic* image = maskImage()) image->SetColor(engine::Color::Black().WithAlpha(alpha / 225.0f));
}

void GameMaskPanel::HideMask() {
    StopFade();
    engine::Graphic* image = maskImage();
    if (!image || !GetNode().ActiveSelf()) {
        GetNode().SetActive(false);
        return;
    }
    fade_ = engine::Tw::Fade(*image, 0, Fade).OnComplete([self = engine::Ref<GameMaskPanel>(*this)] {
        if (GameMaskPanel* mask = self.Get()) mask->GetNode().SetActive(false);
    });
}

void GameMaskPanel::SetSiblingIndex(int index) {
    Layers::MovePanel(GetNode(), index);
}

void GameMaskPanel::PlaceBelow(const engine::Node& node) {
    Layers::PlaceBelow(GetNode(), node);
}

void GameMaskPanel::SetMaskParent(engine::Node* target) {
    if (target) GetNode().SetParent(target);
}

void GameMaskPanel::SetClickAction(std::function<void()> clickTagretAction) {
    if (engine::Button* button = btnClick.Get()) button->SetInteractable(true);
    clickHostAction = std::move(clickTagretAction);
}

void GameMaskPanel::ClearClickAction() {
    if (engine::Button* button = btnClick.Get()) button->SetInteractable(false);
    clickHostAction = nullptr;
}

void GameMaskPanel::OnMaskClick() {
    // Cleared before it runs, so that an action which arms a new one keeps it.
    std::function<void()> action = std::move(clickHostAction);
    ClearClickAction();
    if (action) action();
}

}  // namespace ladle
