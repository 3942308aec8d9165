/*
 * Maps a value in a range to the horizontal anchors of a fill and a handle, and a pointer position
 * back to a value. Setters and the pointer both change the value through Set, which clamps,
 * updates the nodes and then notifies. A press measures the grab offset that the drags after it
 * reuse.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Button.h"

#include <cmath>

namespace engine {

// Raises the event if the new range moves the value: 8 in a range changed to 0..5 becomes 5.
void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    // std::clamp needs ordered bounds, and min_ may be greater than max_ (a slider that falls to
    // the right).
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    value = std::clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    value = Clamp(value);
    if (value == value_) {
        // The same value can sit elsewhere after a range change: 5 moves from 0.5 to 0.25 when
        // 0..10 becomes 0..20.
        UpdateVisuals();
        return;
    }
    value_ = value;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    return max_ == min_ ? 0 : std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

bool Slider::IsInteractable() const {
    return interactable_ && GroupsAllowInteraction(GetNode());
}

void Slider::SetFill(Node* node) {
    fill_ = node;
    UpdateVisuals();
}

void Slider::SetHandle(Node* node) {
    handle_ = node;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (Node* fill = fill_.Get()) fill->SetAnchors({0, fill->AnchorMin().y}, {t, fill->AnchorMax().y});
    if (Node* handle = handle_.Get()) handle->SetAnchors({t, handle->AnchorMin().y}, {t, handle->AnchorMax().y});
}

Node& Slider::Track() const {
    if (Node* h = handle_.Get(); h && h->Parent()) return *h->Parent();
    if (Node* f = fill_.Get(); f && f->Parent()) return *f->Parent();
    return GetNode();
}

void Slider::OnPointerDown(PointerEvent& e) {
    if (!IsInteractable()) return;
    grabOffset_ = 0;
    if (Node* handle = handle_.Get(); handle && handle->ActiveInHierarchy()) {
        const vec2 onHandle = handle->InverseTransformPoint(e.worldPosition);
        if (handle->LocalRect().Contains(onHandle)) {
            // Grabbed on the handle: it keeps its place under the pointer instead of jumping.
            const Node& track = Track();
            // With the handle's centre at 100 and the press at 106 the offset is 6, which
            // FollowPointer takes off again.
            grabOffset_ = track.InverseTransformPoint(e.worldPosition).x -
                          track.InverseTransformPoint(handle->TransformPoint(handle->LocalRect().Center())).x;
        }
    }
    FollowPointer(e);
}

void Slider::OnDrag(PointerEvent& e) {
    // Checked on each drag, so a slider disabled while held stops following.
    if (IsInteractable()) FollowPointer(e);
}

void Slider::FollowPointer(const PointerEvent& e) {
    const Node& track = Track();
    const Rect r = track.LocalRect();
    if (r.w <= 0) return;
    const float x = track.InverseTransformPoint(e.worldPosition).x - grabOffset_;
    // On a track from -100, 200 wide, x = 50 gives 0.75; in a range 0..10 that is 7.5, or 8 with
    // whole numbers.
    SetNormalizedValue((x - r.x) / r.w);
}

void Slider::Fields(FieldVisitor& f) {
    f("min", min_);
    f("max", max_);
    f("value", value_);
    f("wholeNumbers", wholeNumbers_);
    f("interactable", interactable_);
    f("fill", fill_);
    f("handle", handle_);
    // Clamped last, since the limits and the rounding are fields too; no event is raised.
    value_ = Clamp(value_);
}

}  // namespace engine
