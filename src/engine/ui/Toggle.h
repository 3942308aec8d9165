#pragma once
// A toggle: tapping it flips isOn; its checkmark shows while it is on.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class ToggleGroup;

class Toggle final : public Component, public PointerHandler {
public:
    /// Raised with the new state whenever it changes (by a tap or by SetIsOn).
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IsInteractable() const;

    /// The node shown while on (active) and hidden while off.
    Node* Checkmark() const { return checkmark_.Get(); }
    void SetCheckmark(Node* node);
    /// The group, on another node, that keeps one toggle on; null for none.
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEvent& e) override;
    void Fields(FieldVisitor& f) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowCheckmark();

    bool isOn_ = false;
    bool interactable_ = true;
    Ref<Node> checkmark_;
    Ref<Node> group_;
};

}  // namespace engine
