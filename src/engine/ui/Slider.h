#pragma once
// A horizontal slider from left (min) to right (max): a fill that stretches to the value and a handle that
// sits on it. Pressing the track jumps to that point; dragging follows the pointer.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Slider final : public Component, public PointerHandler {
public:
    /// Raised with the new value whenever it changes (by the pointer or by SetValue).
    Event<float> onValueChanged;

    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetRange(float min, float max);
    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as 0..1 between min and max.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    /// Values snap to whole numbers.
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IsInteractable() const;

    /// The fill's right anchor follows the value; the handle's anchors sit on it. Both are optional.
    void SetFill(Node* node);
    void SetHandle(Node* node);

    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    bool TakesDrags() const override { return true; }

    void Fields(FieldVisitor& f) override;

protected:
    void OnCreate() override { UpdateVisuals(); }
    void OnEnable() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    /// The node the handle slides across: the handle's parent, else the fill's, else this one.
    Node& Track() const;
    void FollowPointer(const PointerEvent& e);

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    Ref<Node> fill_, handle_;
    float grabOffset_ = 0;  // where on the handle it was grabbed, in the track's units
};

}  // namespace engine
