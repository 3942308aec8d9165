/*
 * Tweens the target's scale on each press event. Both end scales derive from the rest scale read
 * once at creation, so interrupted tweens never add up.
 */
#include "engine/ui/ButtonPress.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"

namespace engine {

void ButtonPress::Fields(FieldVisitor& f) {
    f("pressTarget", target_);
    f("pressedScale", pressed_);
    f("pressDuration", duration_);
    f("showPressed", showPressed_);
}

void ButtonPress::OnCreate() {
    button_ = Get<Button>();
    if (!target_) target_ = &GetNode();
    restScale_ = target_->LocalScale();
    if (button_) button_->onPress.Add(*this, [this](bool down) { OnPress(down); });
}

void ButtonPress::OnDisable() {
    if (Tween* t = tween_.Get()) t->Kill();
    // Killing the tween alone would leave the node partly shrunk.
    if (Node* n = target_.Get()) n->SetLocalScale(restScale_);
}

void ButtonPress::OnPress(bool down) {
    Node* node = target_.Get();
    if (!node || !showPressed_ || !IsLive()) return;
    // Only presses are filtered: a button disabled while held must still grow back.
    if (down && (!button_ || !button_->IsInteractable())) return;
    if (Tween* t = tween_.Get()) t->Kill();
    const vec3 to = down ? restScale_ * pressed_ : restScale_;
    tween_ = &Tw::Scale(*node, to, duration_).SetEase(Ease::InOutQuad);
}

}  // namespace engine
