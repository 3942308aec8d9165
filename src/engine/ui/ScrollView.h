#pragma once
// A scrolling area: content larger than its viewport, moved by dragging (with inertia) or the wheel.
//
//     <Node name="List" size="600,400"><ScrollView content="Viewport/Content" viewport="Viewport"
//     verticalScrollbar="Bar"/>
//       <Node name="Viewport" anchors="0,0,1,1"><Node name="Content" anchors="0,1,1,1" pivot="0.5,1"/></Node>
//       <Image name="Bar" ...><Scrollbar handle="Handle"/>...</Image>
//     </Node>
//
// It takes drags and the wheel but not clicks, so a button inside still gets its tap unless the pointer
// moved past the drag threshold first. Its viewport gets a ViewportClip so that the content is cut at its edge.
// Positions and velocities are in canvas pixels; normalized positions are 0 at the left or bottom, 1 at the
// right or top.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Scrollbar;

class ScrollView final : public Component, public PointerHandler {
public:
    /// Elastic: the content may be pulled past its edges and springs back. Clamped: it stops at them.
    enum class Movement { Unrestricted, Elastic, Clamped };
    /// Canvas pixels one wheel step scrolls, times the sensitivity.
    static constexpr float WheelStep = 40;
    /// Below this speed (canvas pixels a second) a glide stops.
    static constexpr float StopSpeed = 1;

    Node* Content() const { return content_.Get(); }
    void SetContent(Node* content) { content_ = content; }
    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetDirections(bool horizontal, bool vertical);
    Movement GetMovement() const { return movement_; }
    void SetMovement(Movement m) { movement_ = m; }
    /// Seconds an elastic pull takes to spring back, roughly.
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    /// The share of its speed a glide keeps after a second.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = std::clamp(rate, 0.0f, 1.0f); }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
    /// The bars that show and set the position (nullptr: none).
    void SetHorizontalScrollbar(Scrollbar* bar) { SetScrollbar(0, bar); }
    void SetVerticalScrollbar(Scrollbar* bar) { SetScrollbar(1, bar); }

    vec2 NormalizedPosition() const;
    void SetNormalizedPosition(vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedOnAxis(0, x); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedOnAxis(1, y); }
    vec2 Velocity() const { return velocity_; }
    void SetVelocity(vec2 v) { velocity_ = v; }
    /// Stops a glide at once.
    void StopMovement() { velocity_ = {0, 0}; }
    bool Dragging() const { return dragging_; }

    /// The normalized position, each time the content moved or the sizes changed.
    Event<vec2> ValueChanged;

    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnScroll(PointerEvent& e) override;
    bool TakesClicks() const override { return false; }
    bool TakesDrags() const override { return true; }
    bool TakesScroll() const override { return true; }

    /// Glides, springs back, and keeps the scroll bars in step; once a frame.
    void OnFrame(float dt) override;
    void Fields(FieldVisitor& f) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bounds {
        vec2 min{0, 0}, max{0, 0};
        vec2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    Node& Viewport() const;
    /// The viewport's rectangle and the content's bounds, both in the viewport's space; content smaller than
    /// the viewport counts as the viewport's size, around the content's pivot.
    void MeasureBounds(Bounds& view, Bounds& content) const;
    /// What must be added to the content's position, after moving it by `delta`, to bring it inside the viewport.
    vec2 Offset(vec2 delta) const;
    vec2 PointerInViewport(const PointerEvent& e) const;
    void MoveContent(vec2 anchoredPosition);
    void SetNormalizedOnAxis(int axis, float value);
    void UpdateScrollbars();
    void SetScrollbar(int axis, Scrollbar* bar);
    void Listen(int axis);
    Scrollbar* Bar(int axis) const;

    Ref<Node> content_;
    Ref<Node> viewport_;  ///< default: this node
    Ref<Node> scrollbars_[2];
    bool horizontal_ = false;
    bool vertical_ = true;
    Movement movement_ = Movement::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;

    vec2 velocity_{0, 0};
    bool dragging_ = false;
    vec2 pointerStart_{0, 0};
    vec2 contentStart_{0, 0};
    // What the last frame saw, to tell when something moved.
    bool seen_ = false;
    vec2 lastPosition_{0, 0};
    Bounds lastView_, lastContent_;
};

}  // namespace engine
