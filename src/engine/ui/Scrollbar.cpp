/*
 * Turns a value and a size share into anchors for the handle, and pointer positions back into a
 * value. PlaceHandle does the first and ValueAt the second, so a change to the formula in one
 * needs its inverse in the other. A press sets the grab offset that the drags after it subtract,
 * so a drag relies on the press before it.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/scene/EnumField.h"

namespace engine {

namespace {
constexpr std::array<std::pair<Scrollbar::Direction, std::string_view>, 4> DirectionNames{{
    {Scrollbar::Direction::LeftToRight, "LeftToRight"},
    {Scrollbar::Direction::RightToLeft, "RightToLeft"},
    {Scrollbar::Direction::BottomToTop, "BottomToTop"},
    {Scrollbar::Direction::TopToBottom, "TopToBottom"},
}};
}  // namespace

int Scrollbar::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

// Compares after clamping, so dragging on past the end of the track raises no further events.
void Scrollbar::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == value_) return;
    SetValueWithoutNotify(value);
    ValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    PlaceHandle();
}

void Scrollbar::SetHandleSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    PlaceHandle();
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    PlaceHandle();
}

void Scrollbar::PlaceHandle() {
    if (!handle_) return;
    const int axis = Axis();
    // The value runs over the part of the track the handle leaves free. With size 0.2, value 0.5
    // spans 0.4 to 0.6; reversed, value 0 starts at 0.8.
    const float start = (Reversed() ? 1 - value_ : value_) * (1 - size_);
    vec2 anchorMin = handle_->AnchorMin(), anchorMax = handle_->AnchorMax();
    anchorMin[axis] = start;
    anchorMax[axis] = start + size_;
    anchorMin[1 - axis] = 0;
    anchorMax[1 - axis] = 1;
    handle_->SetAnchors(anchorMin, anchorMax);
    vec2 anchored = handle_->AnchoredPosition();
    // An offset left on this axis would shift the handle away from its anchors.
    anchored[axis] = 0;
    handle_->SetAnchoredPosition(anchored);
}

// Needs a handle with a parent, which both callers check. The result may lie outside 0..1;
// SetValue clamps it.
float Scrollbar::ValueAt(vec2 world) const {
    const Node* track = handle_->Parent();
    const int axis = Axis();
    const Rect r = track->LocalRect();
    const float p = track->InverseTransformPoint(world)[axis] - grab_;
    const float lo = axis == 0 ? r.x : r.y, length = axis == 0 ? r.w : r.h;
    const float travel = length * (1 - size_);
    // A handle that fills its track cannot move: the value stays, and nothing is divided by zero.
    if (travel <= 0) return value_;
    // On a track from 0 to 400 with size 0.2 the travel is 320, so a centre at 200 gives (200 -
    // 40) / 320 = 0.5.
    const float t = (p - lo - length * size_ / 2) / travel;
    return Reversed() ? 1 - t : t;
}

void Scrollbar::OnPointerDown(PointerEvent& e) {
    if (!handle_ || !handle_->Parent()) return;
    const Node* track = handle_->Parent();
    const int axis = Axis();
    const vec2 local = track->InverseTransformPoint(e.worldPosition);
    // The handle's rectangle in the track's space.
    vec2 corners[4];
    handle_->WorldCorners(corners);
    const float a = track->InverseTransformPoint(corners[0])[axis], b = track->InverseTransformPoint(corners[2])[axis];
    const float lo = std::min(a, b), hi = std::max(a, b);
    if (local[axis] >= lo && local[axis] <= hi) {
        grab_ = local[axis] - (lo + hi) / 2;  // taken where it was: it does not jump
        return;
    }
    grab_ = 0;
    SetValue(ValueAt(e.worldPosition));
}

void Scrollbar::OnDrag(PointerEvent& e) {
    if (!handle_ || !handle_->Parent()) return;
    SetValue(ValueAt(e.worldPosition));
}

void Scrollbar::Fields(FieldVisitor& f) {
    f("handle", handle_);
    EnumField(f, "direction", direction_, DirectionNames);
    f("value", value_);
    f("handleSize", size_);
}

}  // namespace engine
