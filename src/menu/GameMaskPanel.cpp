#include "menu/GameMaskPanel.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "foundation/widgets/Layers.h"
#include "foundation/widgets/Popup.h"
#include "foundation/widgets/RewardPopup.h"
#include "menu/MenuPanels.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace ladle {

namespace {

/// An open pop-up of the kind that lays the mask under itself as it opens.
bool DimmingPopup(const engine::Node& panel) {
    const Popup* popup = panel.Get<Popup>();
    return popup && popup->IsOpen() && popup->Dims();
}

/// A panel popping down: it takes the dim no more.
bool Leaving(const engine::Node& panel) {
    if (const Popup* popup = panel.Get<Popup>()) return popup->IsClosing();
    if (const RewardPopup* reward = panel.Get<RewardPopup>()) return reward->IsClosing();
    return Layers::Leaving(panel);
}

}  // namespace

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

void GameMaskPanel::FadeTo(int alpha) {
    alpha_ = alpha;
    shown_ = true;
    if (engine::Graphic* image = maskImage()) fade_ = engine::Tw::Fade(*image, alpha / 255.0f, Fade);
}

engine::Node* GameMaskPanel::Above() const {
    const engine::Node& mask = GetNode();
    engine::Node* parent = mask.Parent();
    const int next = mask.SiblingIndex() + 1;
    return parent && next < parent->ChildCount() ? &parent->Child(next) : nullptr;
}

void GameMaskPanel::Hold(const engine::Node& panel, int alpha) {
    if (panel.Parent() != GetNode().Parent() || &panel == &GetNode()) return;
    std::erase_if(holders_, [&panel](const Holder& h) { return h.panel.Get() == &panel; });
    holders_.push_back({const_cast<engine::Node&>(panel), alpha});
}

void GameMaskPanel::HoldAbove(int alpha) {
    engine::Node* above = Above();
    if (!above) return;
    for (const Holder& h : holders_)
        if (h.panel.Get() == above) return;
    Hold(*above, alpha);
}

bool GameMaskPanel::Prune() {
    const engine::Node* parent = GetNode().Parent();
    return std::erase_if(holders_, [parent](const Holder& h) {
               const engine::Node* panel = h.panel.Get();
               return !panel || panel->Parent() != parent || !panel->ActiveInHierarchy();
           }) > 0;
}

const GameMaskPanel::Holder* GameMaskPanel::Recorded(const engine::Node& panel) const {
    for (const Holder& h : holders_)
        if (h.panel.Get() == &panel) return &h;
    return nullptr;
}

std::optional<GameMaskPanel::Holder> GameMaskPanel::TopOpen() const {
    // The recorded holders, and every open pop-up that dims as it opens: those ask through the menu's manager
    // and let go once hidden, so an open one always keeps a claim on the dim.
    const engine::Node* parent = GetNode().Parent();
    for (int i = parent ? parent->ChildCount() - 1 : -1; i >= 0; --i) {
        const engine::Node& panel = parent->Child(i);
        if (&panel == &GetNode() || !panel.ActiveInHierarchy() || Leaving(panel)) continue;
        if (const Holder* h = Recorded(panel)) return *h;
        if (DimmingPopup(panel)) return Holder{const_cast<engine::Node&>(panel), StandardAlpha};
    }
    return std::nullopt;
}

std::vector<const engine::Node*> GameMaskPanel::Holders() const {
    std::vector<const engine::Node*> out;
    for (const Holder& h : holders_)
        if (const engine::Node* panel = h.panel.Get()) out.push_back(panel);
    std::sort(out.begin(), out.end(),
              [](const engine::Node* a, const engine::Node* b) { return a->SiblingIndex() < b->SiblingIndex(); });
    return out;
}

void GameMaskPanel::Settle() {
    if (const std::optional<Holder> top = TopOpen(); top && top->panel.Get() != Above()) {
        Layers::PlaceBelow(GetNode(), *top->panel.Get());
        FadeTo(top->alpha);
    }
}

void GameMaskPanel::OnFrame(float) {
    // A holder hidden or gone without letting the mask go (a hint that opens its list, a panel that hands over
    // to the one it opens) is forgotten, and the mask moves below the next holder still open; with none left it
    // goes, rather than dim the menu with nothing on it.
    if (!Prune() || !shown_) return;
    if (TopOpen())
        Settle();
    else
        Release();
}

void GameMaskPanel::ShowMask(int alpha) {
    StopFade();
    Cover();
    Prune();
    // The panel that asks is the one the mask was put right under, open already or about to open.
    engine::Node* asking = Above();
    if (asking) Hold(*asking, alpha);
    // A panel opening behind a holder still open is dimmed with it: the mask stays below the top-most one.
    if (const std::optional<Holder> top = TopOpen();
        top && asking && top->panel.Get()->SiblingIndex() > asking->SiblingIndex()) {
        Layers::PlaceBelow(GetNode(), *top->panel.Get());
        alpha = top->alpha;
    }
    FadeTo(alpha);
}

void GameMaskPanel::ShowMaskClick() {
    StopFade();
    Cover();
    Layers::Cover(GetNode());
    // Over everything it belongs to no panel.
    holders_.clear();
    shown_ = true;
    alpha_ = ClickAlpha;
    if (engine::Graphic* image = maskImage()) image->SetColor(engine::Color::Black().WithAlpha(ClickAlpha / 255.0f));
}

void GameMaskPanel::ChangeMaskaApha(int alpha) {
    StopFade();
    if (engine::Graphic* image = maskImage()) image->SetColor(engine::Color::Black().WithAlpha(alpha / 225.0f));
}

void GameMaskPanel::HideMask() {
    LetGo(true);
}

void GameMaskPanel::Release() {
    LetGo(false);
}

void GameMaskPanel::LetGo(bool byHolder) {
    StopFade();
    engine::Graphic* image = maskImage();
    if (!image || !GetNode().ActiveSelf()) {
        holders_.clear();
        shown_ = false;
        GetNode().SetActive(false);
        return;
    }
    // Who lets go: a panel that has just been hidden is gone from the holders already; one that lets go before
    // its pop-down is the first holder above the mask (an open pop-up lets go only by closing).
    if (!Prune() && byHolder) {
        const engine::Node* parent = GetNode().Parent();
        for (int i = GetNode().SiblingIndex() + 1; parent && i < parent->ChildCount(); ++i) {
            const engine::Node& sibling = parent->Child(i);
            if (!sibling.ActiveSelf() || !Recorded(sibling) || (DimmingPopup(sibling) && !Leaving(sibling))) continue;
            std::erase_if(holders_, [&sibling](const Holder& h) { return h.panel.Get() == &sibling; });
            break;
        }
    }
    if (const std::optional<Holder> top = TopOpen()) {
        if (top->panel.Get() != Above()) Layers::PlaceBelow(GetNode(), *top->panel.Get());
        FadeTo(top->alpha);
        return;
    }
    holders_.clear();
    shown_ = false;
    fade_ = engine::Tw::Fade(*image, 0, Fade).OnComplete([self = engine::Ref<GameMaskPanel>(*this)] {
        if (GameMaskPanel* mask = self.Get()) mask->GetNode().SetActive(false);
    });
}

void GameMaskPanel::SetSiblingIndex(int index) {
    Layers::MovePanel(GetNode(), index);
    if (shown_ && GetNode().ActiveSelf()) HoldAbove(alpha_);
}

void GameMaskPanel::PlaceBelow(const engine::Node& node) {
    // Asked to lie under a panel of another parent (the mask left inside a panel that took it in), it follows.
    if (node.Parent() && node.Parent() != GetNode().Parent()) GetNode().SetParent(node.Parent());
    Layers::PlaceBelow(GetNode(), node);
    if (shown_ && GetNode().ActiveSelf()) HoldAbove(alpha_);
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
