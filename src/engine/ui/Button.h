#pragma once
// A button: raises onClick when tapped, and tints its graphic while pressed or disabled.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Graphic;

/// Whether every canvas group at or above the node lets its widgets be used.
bool GroupsAllowInteraction(const Node& node);

class Button final : public Component, public PointerHandler {
public:
    /// Raised on a click while interactable. A listener may destroy the button or change the scene.
    Event<> onClick;
    /// Raised with true when a pointer goes down on the button (interactable or not) and false when it is
    /// released, for press feedback.
    Event<bool> onPress;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// Interactable, and no canvas group above says otherwise.
    bool IsInteractable() const;
    bool Pressed() const { return pressed_; }

    /// The graphic that is tinted: the `target` node's, or this node's own.
    Graphic* TargetGraphic() const;
    void SetTarget(Node* node) { target_ = node; }
    /// Colours multiplied into the target graphic (its own colour is left alone). `tint` off leaves it as it is.
    Color normalColor = Color::White();
    Color pressedColor = Color::Bytes(200, 200, 200);
    Color disabledColor = Color::Bytes(200, 200, 200, 128);
    bool tint = true;

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerClick(PointerEvent& e) override;

    void Fields(FieldVisitor& f) override;
    void OnFrame(float) override { UpdateTint(); }

protected:
    void OnEnable() override { UpdateTint(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateTint();

    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Node> target_;
};

}  // namespace engine
