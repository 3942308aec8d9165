/*
 * Plays the celebration after the last checkpoint and then hands control back to the caller.
 * Show() stores the callback, pops the window up and, once it is up, fires the salutes and grows
 * the button; CloseView() pops the window down and runs the callback. The button's scale doubles
 * as the gate: it is 0 on opening, and a close is refused until it is exactly 1.
 */
#include "holiday/HalloweenThroughPanel.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/widgets/AnimTween.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenUIManager.h"

namespace ladle {

namespace {
// Called after the panel has been switched on and again after it has been switched off, so the hub
// checks against the panel's new state.
void ToggleHubGroups() {
    if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->CheckHoldPanel();
}
}  // namespace

HalloweenThroughPanel* HalloweenThroughPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenThroughPanel", [] {});
}

void HalloweenThroughPanel::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    trans_Background = root.Find("Background");
    ske_SaluteSpineLeft = Tools::Find<engine::Rig>(&root, "Background/SaluteSpineLeft");
    ske_SaluteSpineRight = Tools::Find<engine::Rig>(&root, "Background/SaluteSpineRight");
    part_Left = Tools::Find<engine::Particles>(&root, "Background/SaluteSpineLeft/effect");
    part_Right = Tools::Find<engine::Particles>(&root, "Background/SaluteSpineRight/effect");
    btn_Challenge = Tools::Find<engine::Button>(&root, "Background/Btn_Challenge");
    salutes_.Bind(ske_SaluteSpineLeft.Get(), ske_SaluteSpineRight.Get());
    salutes_.Reset(CannonSkin);
    if (engine::Button* b = btn_Challenge.Get()) {
        // Zero scale hides the button and also makes CloseView refuse until OnPoppedUp has grown
        // it.
        b->GetNode().SetLocalScale(0.0f);
        b->onClick.Add(*this, [this] { CloseView(); });
    }
}

void HalloweenThroughPanel::OnCreate() {
    instance_ = *this;
    Bind();
}

void HalloweenThroughPanel::Show(std::function<void()> closed) {
    Bind();
    // A close still running from the last showing would hide the reopened panel when it ended, and
    // would take the new callback with it.
    if (engine::Tween* running = tween_Close.Get()) running->Kill();
    tween_Close = nullptr;
    callback = std::move(closed);
    if (engine::Button* b = btn_Challenge.Get()) {
        // A grow left over from before would otherwise keep enlarging the button and open the gate
        // too early.
        engine::Tw::Kill(b->GetNode());
        b->GetNode().SetLocalScale(0.0f);
    }
    GetNode().SetActive(true);
    ToggleHubGroups();
    Salutes::PlayMusic();
    engine::Ref<HalloweenThroughPanel> self = *this;
    const auto poppedUp = [self] {
        if (HalloweenThroughPanel* panel = self.Get()) panel->OnPoppedUp();
    };
    if (engine::Node* window = trans_Background.Get()) {
        engine::Tw::Kill(*window);
        AnimTween::WindowPopUp(*window, poppedUp);
    } else {
        // With no window node to animate, the next step runs at once, so the button still grows
        // and the panel can be closed.
        poppedUp();
    }
}

void HalloweenThroughPanel::OnPoppedUp() {
    if (IsClosing()) return;
    salutes_.Fire();
    salutes_.Burst();
    // OutBack overshoots 1 before settling. CloseView compares for equality, so a tap at a scale
    // of 0.8 or 1.05 is ignored.
    if (engine::Button* b = btn_Challenge.Get())
        engine::Tw::Scale(b->GetNode(), 1.0f, ButtonGrow).SetEase(engine::Ease::OutBack).SetOwner(*this);
}

bool HalloweenThroughPanel::IsClosing() const {
    const engine::Tween* running = tween_Close.Get();
    return running && running->IsActive();
}

void HalloweenThroughPanel::CloseView() {
    const engine::Button* b = btn_Challenge.Get();
    if (!b || b->GetNode().LocalScale() != engine::vec3(1, 1, 1) || IsClosing()) return;
    SoundManager::Instance().Close();
    engine::Ref<HalloweenThroughPanel> self = *this;
    const auto closed = [self] {
        HalloweenThroughPanel* panel = self.Get();
        if (!panel) return;
        panel->GetNode().SetActive(false);
        // Shut again, so that a later press cannot close the panel a second time.
        if (engine::Button* button = panel->btn_Challenge.Get()) button->GetNode().SetLocalScale(0.0f);
        ToggleHubGroups();
        // Taken out first, so that it runs once even if it opens the panel again.
        std::function<void()> then = std::move(panel->callback);
        panel->callback = nullptr;
        if (then) then();
    };
    if (engine::Node* window = trans_Background.Get())
        tween_Close = AnimTween::WindowPopDown(*window, closed);
    else
        closed();
}

void HalloweenThroughPanel::OnFrame(float) {
    // A press on the button can arrive here and through onClick as well; whichever comes second is
    // stopped by the checks in CloseView.
    if (GetNode().ActiveInHierarchy() && engine::app().Events().PointerPressedThisFrame()) CloseView();
}

}  // namespace ladle
