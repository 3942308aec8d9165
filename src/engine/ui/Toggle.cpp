/*
 * Keeps an on/off state, shows it by activating a checkmark node, and reports it to a group and to
 * listeners. Taps and both setters end in Set, which returns early when nothing changes. The group
 * is held as a reference to its node, so the component is looked up anew at each use.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Button.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ShowCheckmark();
    // Only turning on tells the group, so the SetIsOn(false) calls it makes on the others do not
    // lead back to it. Those toggles raise their events before this one does, even when notify is
    // false.
    ToggleGroup* group = on ? Group() : nullptr;
    if (group) group->TurnedOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

bool Toggle::IsInteractable() const {
    return interactable_ && GroupsAllowInteraction(GetNode());
}

void Toggle::SetCheckmark(Node* node) {
    checkmark_ = node;
    ShowCheckmark();
}

ToggleGroup* Toggle::Group() const {
    Node* n = group_.Get();
    return n ? n->Get<ToggleGroup>() : nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = Group()) old->Unregister(*this);
    group_ = group ? &group->GetNode() : nullptr;
    if (group) {
        group->Register(*this);
        if (isOn_) group->TurnedOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEvent& e) {
    if (!IsInteractable()) return;
    e.used = true;
    ToggleGroup* g = Group();
    // The tap is already marked used here, so it is consumed even when the toggle stays on.
    if (isOn_ && g && !g->AllowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::ShowCheckmark() {
    if (Node* c = checkmark_.Get()) c->SetActive(isOn_);
}

void Toggle::OnCreate() {
    if (ToggleGroup* g = Group()) {
        g->Register(*this);
        // A state set through Fields has not passed through Set, so the group hears of it here;
        // this toggle's own onValueChanged is not raised.
        if (isOn_) g->TurnedOn(*this);
    }
    ShowCheckmark();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = Group()) g->Unregister(*this);
}

void Toggle::Fields(FieldVisitor& f) {
    f("isOn", isOn_);
    f("interactable", interactable_);
    f("checkmark", checkmark_);
    f("group", group_);
}

}  // namespace engine
