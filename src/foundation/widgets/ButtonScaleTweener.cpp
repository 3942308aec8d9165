/*
 * Hooks into its button's press event on creation and answers each press and release with a scale
 * tween on the target.
 */
#include "foundation/widgets/ButtonScaleTweener.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"

namespace ladle {

void ButtonScaleTweener::OnCreate() {
    button = Get<engine::Button>();
    // `initialization` keeps a repeated call from subscribing twice and from taking a shrunken
    // scale as the resting one.
    if (!button || !button->Interactable() || initialization) return;
    initialization = true;
    button->tint = false;
    if (!tweenTarget) tweenTarget = GetNode();
    initScale = tweenTarget->LocalScale();
    button->onPress.Add(*this, [this](bool down) { OnPress(down); });
}

void ButtonScaleTweener::OnPress(bool isPressed) {
    engine::Node* target = tweenTarget.Get();
    engine::Button* own = button.Get();
    if (!target || !own) return;
    // A release always brings the button back, even one that was not interactable.
    if (isPressed && !own->IsInteractable()) return;
    if (!IsLive() || !showPressed) return;
    // Both ends derive from the stored resting scale, so quick taps cannot add up: 1 goes to 0.92
    // and back to 1.
    const engine::vec3 to = isPressed ? initScale * pressed : initScale;
    engine::Tw::Scale(*target, to, pressedDuration).SetEase(engine::Ease::InOutQuad);
}

void ButtonScaleTweener::Fields(engine::FieldVisitor& f) {
    f("tweenTarget", tweenTarget);
    f("showPressed", showPressed);
    f("pressed", pressed);
    f("pressedDuration", pressedDuration);
}

}  // namespace ladle
