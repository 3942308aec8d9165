/*
 * Turns pointer events into press and click events and keeps the target graphic's tint in step.
 * Handlers change a flag and then call UpdateTint, which also runs each frame, so a canvas group
 * changing above the button shows without any notification.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Graphic.h"

namespace engine {

bool GroupsAllowInteraction(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        // A disabled group blocks nothing; a group on the node itself counts too.
        const auto* group = n->Get<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable()) return false;
    }
    return true;
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    UpdateTint();
}

bool Button::IsInteractable() const {
    return interactable_ && GroupsAllowInteraction(GetNode());
}

Graphic* Button::TargetGraphic() const {
    if (Node* t = target_.Get()) return t->Get<Graphic>();
    return GetNode().Get<Graphic>();
}

void Button::OnPointerDown(PointerEvent&) {
    pressed_ = IsInteractable();
    UpdateTint();
    onPress.Invoke(true);
}

void Button::OnPointerUp(PointerEvent&) {
    pressed_ = false;
    UpdateTint();
    onPress.Invoke(false);
}

void Button::OnPointerClick(PointerEvent& e) {
    if (!IsInteractable()) return;
    e.used = true;
    // Stays last: a listener may destroy the button, so no member may be touched afterwards.
    onClick.Invoke();
}

void Button::UpdateTint() {
    if (!tint) return;
    Graphic* g = TargetGraphic();
    if (!g) return;
    // Disabled wins over pressed, so a group switched off mid-press shows at once.
    g->SetTint(!IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Button::OnDisable() {
    pressed_ = false;
    UpdateTint();
}

void Button::OnDestroy() {
    // White multiplies to no change, so a target on another node is not left tinted.
    if (Graphic* g = TargetGraphic(); g && tint) g->SetTint(Color::White());
}

void Button::Fields(FieldVisitor& f) {
    f("interactable", interactable_);
    f("target", target_);
    f("tint", tint);
    f("normalColor", normalColor);
    f("pressedColor", pressedColor);
    f("disabledColor", disabledColor);
}

}  // namespace engine
