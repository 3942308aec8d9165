/*
 * Moves a content node behind a viewport by drag, wheel, scrollbar or code. Everything rests on
 * MeasureBounds, which expresses both rectangles in the viewport's space, and on Offset, which
 * says how far the content must move to cover the view again. Drags place the content directly,
 * while OnFrame runs the glide and the spring back, measures the drag speed, and refreshes the
 * bars and listeners when something moved. Scrollbars and code come in through
 * SetNormalizedOnAxis.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/App.h"
#include "engine/scene/EnumField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ViewportClip.h"

#include <cmath>

namespace engine {

namespace {

constexpr std::array<std::pair<ScrollView::Movement, std::string_view>, 3> MovementNames{{
    {ScrollView::Movement::Unrestricted, "Unrestricted"},
    {ScrollView::Movement::Elastic, "Elastic"},
    {ScrollView::Movement::Clamped, "Clamped"},
}};

/// Differences smaller than this (canvas pixels) are rounding, not a content out of place.
constexpr float Slack = 0.001f;
/// How quickly the measured drag speed follows the pointer: the share of a second it lags.
constexpr float DragSpeedFollow = 10;
/// Below this scale the view counts as shrunk to nothing.
constexpr float MinScale = 0.001f;

/// How far an elastic pull of `over` pixels past an edge shows: ever less, never past the viewport's size.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result nears viewSize without reaching it: in a view of 400, a pull of 400 shows about
    // 142 and one of 800 about 210.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring from `current` toward `target`, carrying `velocity` from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for a positive step, so a long frame does not
    // make the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Compares the direction of travel with the side the result landed on; moving down, a result
    // at or below the target also counts as arrived.
    if ((target - current > 0) == (out > target)) {  // overshot: stop on the target
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

void ScrollView::OnCreate() {
    // The viewport falls back to this node before the content is looked up, since the search for
    // "Content" starts there.
    if (!viewport_) viewport_ = &GetNode();
    if (!content_) content_ = Viewport().Find("Content");
    Viewport().GetOrAdd<ViewportClip>();
    for (int axis = 0; axis < 2; ++axis)
        Listen(axis);
}

void ScrollView::Listen(int axis) {
    // The listener is registered under this view, which lets SetScrollbar remove it again when the
    // bar is replaced.
    if (Scrollbar* bar = Bar(axis))
        bar->ValueChanged.Add(*this, [this, axis](float value) { SetNormalizedOnAxis(axis, value); });
}

void ScrollView::SetScrollbar(int axis, Scrollbar* bar) {
    if (Scrollbar* old = Bar(axis)) old->ValueChanged.Remove(*this);
    scrollbars_[axis] = bar ? &bar->GetNode() : nullptr;
    // Before creation the bar is only stored, because OnCreate subscribes to it; doing so here as
    // well would add the listener twice.
    if (IsCreated()) Listen(axis);
    seen_ = false;  // show the new bar where things are
}

void ScrollView::OnEnable() {
    // The next frame refreshes the bars without raising ValueChanged, as if seeing the content for
    // the first time.
    seen_ = false;
}

void ScrollView::OnDisable() {
    // A drag cut short by disabling must not carry on once the view is enabled again.
    dragging_ = false;
    StopMovement();
}

void ScrollView::SetDirections(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

Node& ScrollView::Viewport() const {
    return viewport_ ? *viewport_ : GetNode();
}

Scrollbar* ScrollView::Bar(int axis) const {
    return scrollbars_[axis] ? scrollbars_[axis]->Get<Scrollbar>() : nullptr;
}

void ScrollView::MeasureBounds(Bounds& view, Bounds& content) const {
    const Node& viewport = Viewport();
    const Rect r = viewport.LocalRect();
    view = {{r.x, r.y}, {r.x + r.w, r.y + r.h}};
    if (!content_) {
        // Without content the bounds equal the view, so no offset arises and nothing counts as
        // hidden.
        content = view;
        return;
    }
    vec2 corners[4];
    content_->WorldCorners(corners);
    // Starts inside out so that the first corner replaces both limits.
    content = {{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const vec2& c : corners) {
        const vec2 p = viewport.InverseTransformPoint(c);
        content.min = glm::min(content.min, p);
        content.max = glm::max(content.max, p);
    }
    const vec2 pivot = content_->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Content shorter than the view is treated as filling it, grown around its pivot. With a
        // view of 400, content of 100 and pivot y 1, the lower edge drops by 300 and the top
        // stays, so a short list rests at the top.
        const float shortBy = view.Size()[axis] - content.Size()[axis];
        if (shortBy <= 0) continue;
        content.min[axis] -= shortBy * pivot[axis];
        content.max[axis] += shortBy * (1 - pivot[axis]);
    }
}

// Gives the correction needed after the content has moved by `delta`, zero on axes that do not
// scroll. With a view of 0 to 400 and content of 0 to 1000, a delta of 50 leaves a gap at the low
// edge and gives -50.
vec2 ScrollView::Offset(vec2 delta) const {
    vec2 offset{0, 0};
    if (movement_ == Movement::Unrestricted) return offset;
    Bounds view, content;
    MeasureBounds(view, content);
    const bool moves[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves[axis]) continue;
        const float lo = content.min[axis] + delta[axis], hi = content.max[axis] + delta[axis];
        if (lo > view.min[axis] + Slack) {
            offset[axis] = view.min[axis] - lo;
        } else if (hi < view.max[axis] - Slack) {
            // The padded content is at least as long as the view, so a gap opens on one side at a
            // time and one branch is enough.
            offset[axis] = view.max[axis] - hi;
        }
    }
    return offset;
}

vec2 ScrollView::PointerInViewport(const PointerEvent& e) const {
    return Viewport().InverseTransformPoint(e.worldPosition);
}

void ScrollView::MoveContent(vec2 position) {
    if (!content_) return;
    const vec2 now = content_->AnchoredPosition();
    // A locked axis keeps its present coordinate, whatever the caller worked out for it.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    content_->SetAnchoredPosition(position);
}

// --- pointer

void ScrollView::OnBeginDrag(PointerEvent& e) {
    if (!content_ || !IsLive()) return;
    // Grabbing the content ends a glide. The pointer and content positions stored below belong
    // together: the drag is measured from this pair.
    StopMovement();
    dragging_ = true;
    pointerStart_ = PointerInViewport(e);
    contentStart_ = content_->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& e) {
    if (!dragging_ || !content_) return;
    // Measured from the start of the drag rather than the last event, so rounding does not add up
    // and the content returns with the pointer.
    vec2 position = contentStart_ + (PointerInViewport(e) - pointerStart_);
    // Offset measures the content where it is now, so it takes the step from there and not from
    // the drag start.
    const vec2 offset = Offset(position - content_->AnchoredPosition());
    position += offset;
    if (movement_ == Movement::Elastic) {
        Bounds view, content;
        MeasureBounds(view, content);
        // The content is already back at the edge, and the softened pull is put on top. A pull of
        // 400 past the low edge of a 400 view has offset -400, and subtracting about -142 leaves
        // it 142 past.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view.Size()[axis]);
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnScroll(PointerEvent& e) {
    if (!content_ || !IsLive()) return;
    // Wheel up shows what is above: the content moves down. A one-way view takes either wheel axis.
    vec2 move = -e.scrollDelta;
    if (vertical_ && !horizontal_) {
        // The stronger wheel axis wins, so a sideways wheel can scroll a vertical view. A step of
        // (0, 1) gives (0, -1), and (2, 1) gives (0, 2).
        move = {0, std::fabs(e.scrollDelta.x) > std::fabs(e.scrollDelta.y) ? e.scrollDelta.x : -e.scrollDelta.y};
    } else if (horizontal_ && !vertical_) {
        move = {std::fabs(e.scrollDelta.y) > std::fabs(e.scrollDelta.x) ? e.scrollDelta.y : -e.scrollDelta.x, 0};
    }
    vec2 position = content_->AnchoredPosition() + move * WheelStep * scrollSensitivity_;
    // The wheel stops at the edge in Elastic mode too; only a drag or a glide goes past it.
    if (movement_ != Movement::Unrestricted) position += Offset(position - content_->AnchoredPosition());
    MoveContent(position);
    e.used = true;
}

// --- each frame

void ScrollView::OnFrame(float) {
    if (!content_) return;
    // Shrunk to nothing (a panel popping up or down) the view has no space to measure in: a glide worked out
    // there would fling the content away.
    const vec2 scale = Viewport().LossyScale();
    if (std::fabs(scale.x) < MinScale || std::fabs(scale.y) < MinScale) return;
    const float dt = app().GetTime().unscaledDelta;  // lists scroll in a paused game too
    const vec2 offset = Offset({0, 0});
    vec2 position = content_->AnchoredPosition();
    // A content at rest and in place skips the motion code, and a paused clock step of zero avoids
    // needless work and division.
    if (!dragging_ && dt > 0 && (offset != vec2(0, 0) || velocity_ != vec2(0, 0))) {
        Bounds view, content;
        MeasureBounds(view, content);
        const bool moves[2] = {horizontal_, vertical_};
        for (int axis = 0; axis < 2; ++axis) {
            if (!moves[axis]) {
                velocity_[axis] = 0;
            } else if (movement_ == Movement::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                // The target is the edge itself, worked out again on each frame, so the spring
                // still lands correctly if the content or view changes size meanwhile.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, dt);
                velocity_[axis] = std::fabs(speed) < StopSpeed ? 0 : speed;
            } else if (inertia_) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // 0.25 leaves half after half a second. The cut-off below ends the glide, which
                // decay alone would only bring near zero.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[axis]) < StopSpeed) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movement_ == Movement::Clamped) {
            // A glide may have crossed the edge in this step, so the new position is corrected
            // before it is applied.
            const vec2 clamp = Offset(position - content_->AnchoredPosition());
            position += clamp;
            for (int axis = 0; axis < 2; ++axis)
                if (clamp[axis] != 0) velocity_[axis] = 0;  // stopped by the edge
        }
        MoveContent(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // Speed comes from how far the content really moved since the last frame, so a pull
        // softened at the edge counts for less. Blending evens out jerky input: a frame of 0.02
        // seconds takes over a fifth of the difference. After release the glide starts from this
        // velocity.
        const vec2 speed = (content_->AnchoredPosition() - lastPosition_) / dt;
        velocity_ += (speed - velocity_) * std::min(1.0f, dt * DragSpeedFollow);
    }

    Bounds view, content;
    MeasureBounds(view, content);
    const vec2 now = content_->AnchoredPosition();
    // Comparing bounds as well as position also catches a resized view or content, which changes
    // the handle size without a scroll.
    if (seen_ && now == lastPosition_ && view == lastView_ && content == lastContent_) return;
    UpdateScrollbars();
    if (seen_) ValueChanged.Invoke(NormalizedPosition());
    seen_ = true;
    // These values were measured before the listeners ran, so content moved by a listener counts
    // as a change on the next frame.
    lastPosition_ = now;
    lastView_ = view;
    lastContent_ = content;
}

void ScrollView::UpdateScrollbars() {
    Bounds view, content;
    MeasureBounds(view, content);
    const vec2 offset = Offset({0, 0});
    const vec2 position = NormalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = Bar(axis);
        if (!bar) continue;
        // The handle's share is visible length over content length: 400 of 1000 gives 0.4, and a
        // pull of 100 past the edge gives 0.3.
        const float length = content.Size()[axis];
        // A pulled content shrinks the handle, as a page does when pulled past its end.
        bar->SetHandleSize(length > 0 ? (view.Size()[axis] - std::fabs(offset[axis])) / length : 1);
        // A notification would come back through SetNormalizedOnAxis and could move the content or
        // end its glide.
        bar->SetValueWithoutNotify(position[axis]);
    }
}

// --- normalized position

vec2 ScrollView::NormalizedPosition() const {
    Bounds view, content;
    MeasureBounds(view, content);
    vec2 out{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        // Content that fits has no range to divide by, so the answer is one end or the other.
        if (hidden <= Slack) {
            out[axis] = view.min[axis] > content.min[axis] + Slack ? 1.0f : 0.0f;
        } else {
            // The share of hidden length below the view's low edge: 0 shows the left or bottom
            // end, 1 the right or top. With a view of 0 to 400 and content of -150 to 850, 150 of
            // 600 gives 0.25.
            out[axis] = (view.min[axis] - content.min[axis]) / hidden;
        }
    }
    return out;
}

void ScrollView::SetNormalizedPosition(vec2 position) {
    SetNormalizedOnAxis(0, position.x);
    SetNormalizedOnAxis(1, position.y);
}

void ScrollView::SetNormalizedOnAxis(int axis, float value) {
    if (!content_) return;
    Bounds view, content;
    MeasureBounds(view, content);
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // Reverses NormalizedPosition: 0.25 of 600 hidden pixels puts the content's low edge at -150.
    // The value is not clamped here, so one outside 0 to 1 places the content past an edge.
    const float wantedMin = view.min[axis] - value * hidden;
    const float delta = wantedMin - content.min[axis];
    // A value already in place returns before the velocity is cleared, so it does not stop a
    // running glide.
    if (std::fabs(delta) <= Slack) return;
    vec2 position = content_->AnchoredPosition();
    position[axis] += delta;
    content_->SetAnchoredPosition(position);  // also on an axis the player cannot drag
    velocity_[axis] = 0;
}

void ScrollView::Fields(FieldVisitor& f) {
    f("content", content_);
    f("viewport", viewport_);
    f("horizontal", horizontal_);
    f("vertical", vertical_);
    EnumField(f, "movementType", movement_, MovementNames);
    f("elasticity", elasticity_);
    f("inertia", inertia_);
    f("decelerationRate", decelerationRate_);
    f("scrollSensitivity", scrollSensitivity_);
    f("horizontalScrollbar", scrollbars_[0]);
    f("verticalScrollbar", scrollbars_[1]);
}

}  // namespace engine
